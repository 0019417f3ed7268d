// Strain limits of the section's laws, the structural steel parts and the section factor Am/V of
// a steel member under fire (heated on three or four faces, unprotected or encased).

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/errores.hpp"
#include "common/texto.hpp"
#include "section/seccion.hpp"

namespace {

// A law is taken for concrete by the first letter of its name.
bool es_ley_hormigon(const ecuacion_constitutiva& ley) {
  return empieza_por(ley.nombre, "C") || empieza_por(ley.nombre, "c") ||
         empieza_por(ley.nombre, "H") || empieza_por(ley.nombre, "h");
}

// The first letter of a part's member family, for the fire factor.
bool es_perfil_i(const parte& p) { return empieza_por(p.material_extra, "I"); }
bool es_tubo(const parte& p) {
  return empieza_por(p.material_extra, "T") || empieza_por(p.material_extra, "t");
}

// Two points of an outline closer than this [m] are the same point (a closed loop of the
// parametric circular tube ends at cos 2π, sin 2π, which rounding puts 1e-17 m off its start).
constexpr double kMismoPunto = 1e-9;

// The part of a hollow section that the fire reaches: the outer boundary. Its one outline runs
// round the outer and the inner boundary joined by a seam walked both ways; cut where it comes
// back to a point it has passed, it falls into closed loops (the inner boundary, the seam, the
// outer boundary), of which the outer is the one of largest area. Its perimeter is returned; an
// outline with fewer than two loops of area (one that comes back to no point before its end)
// cannot tell its boundaries apart and counts half of `perimetro`, the two boundaries of a thin
// wall being alike.
double perimetro_exterior_hueco(const parte& p, double perimetro) {
  struct Bucle {
    double area = 0.0, perimetro = 0.0;
  };
  std::vector<Bucle> bucles;
  std::vector<int> camino;  // the points walked and not yet closed into a loop
  const int n = std::min(p.num_puntos, kMaxPuntos);
  for (int i = 1; i <= n; ++i) {
    int j = static_cast<int>(camino.size()) - 1;
    while (j >= 0 && std::hypot(p.y[camino[j]] - p.y[i], p.z[camino[j]] - p.z[i]) > kMismoPunto)
      --j;
    if (j < 0) {
      camino.push_back(i);
      continue;
    }
    // The loop from the point passed back to it: the points after it on the way, then this one.
    Bucle b;
    int anterior = camino[j];
    for (std::size_t k = static_cast<std::size_t>(j) + 1; k <= camino.size(); ++k) {
      const int actual = k < camino.size() ? camino[k] : i;
      b.perimetro += std::hypot(p.y[actual] - p.y[anterior], p.z[actual] - p.z[anterior]);
      b.area += p.y[anterior] * p.z[actual] - p.y[actual] * p.z[anterior];
      anterior = actual;
    }
    b.area = std::fabs(b.area) / 2.0;
    bucles.push_back(b);
    camino.resize(static_cast<std::size_t>(j) + 1);
  }
  const auto con_area = std::count_if(bucles.begin(), bucles.end(),
                                      [](const Bucle& b) { return b.area > 0.0; });
  if (con_area < 2) return perimetro / 2.0;
  return std::max_element(bucles.begin(), bucles.end(),
                          [](const Bucle& a, const Bucle& b) { return a.area < b.area; })
      ->perimetro;
}

double divide(double a, double b) {
  if (b == 0.0) throw ErrorCalculo("División por cero");
  return a / b;
}

// Parts left out of a computation for its duration: marked inactive on construction, active again
// on destruction, also when the computation ends the request half-way.
class PartesApartadas {
 public:
  explicit PartesApartadas(seccion& s) : s_(s) {}
  PartesApartadas(const PartesApartadas&) = delete;
  PartesApartadas& operator=(const PartesApartadas&) = delete;
  void aparta(int n) {
    s_.partes[n].inactiva = true;
    apartadas_.push_back(n);
  }
  ~PartesApartadas() {
    for (int n : apartadas_) s_.partes[n].inactiva = false;
  }

 private:
  seccion& s_;
  std::vector<int> apartadas_;
};

}  // namespace

double TSeccion::DeformacionLimiteCompresion() const {
  double resultado = -1000.0;
  for (int i = 1; i <= datos.num_partes; ++i) {
    const ecuacion_constitutiva& ley = materiales.leyes[datos.partes[i].ley];
    if (!ley.rotura_compresion) continue;
    // Concrete keeps the first point of its extreme stress (the start of the plateau), any other
    // law the last one (its end).
    const bool hormigon = es_ley_hormigon(ley);
    double e = 0.0;
    double d = 0.0;
    for (int j = 0; j < ley.num_puntos_compresion; ++j) {
      const double s = ley.tensiones_compresion[j];
      if (s > d) continue;
      if (s == d && hormigon) continue;
      e = ley.deformaciones_compresion[j];
      d = s;
    }
    resultado = std::max(resultado, e);
  }
  return resultado;
}

double TSeccion::DeformacionLimiteTraccion() const {
  double resultado = 1000.0;
  for (int i = 1; i <= datos.num_partes; ++i) {
    const ecuacion_constitutiva& ley = materiales.leyes[datos.partes[i].ley];
    if (!ley.rotura_traccion) continue;
    double e = 0.0;
    double d = 0.0;
    for (int j = 0; j < ley.num_puntos_traccion; ++j) {
      const double s = ley.tensiones_traccion[j];
      if (s >= d) {
        e = ley.deformaciones_traccion[j];
        d = s;
      }
    }
    resultado = std::min(resultado, e);
  }
  return resultado;
}

bool TSeccion::EsParteAcero(int n) const {
  const ecuacion_constitutiva& ley = materiales.leyes[datos.partes[n].ley];
  // A law without a name is not steel.
  const bool nombre_acero = empieza_por(ley.nombre, "S") || empieza_por(ley.nombre, "s");
  return nombre_acero && std::fabs(ley.peso_especifico - 78.5) < 0.5;
}

int TSeccion::CuentaPartesAcero(int& ultima) const {
  int cuenta = 0;
  for (int i = 1; i <= datos.num_partes; ++i) {
    if (!EsParteAcero(i)) continue;
    ++cuenta;
    ultima = i;
  }
  return cuenta;
}

double TSeccion::CalculaFyMinimo() const {
  int ultima = 0;
  if (CuentaPartesAcero(ultima) == 0) return 235000.0;
  double fy = 1000000.0;
  for (int i = 1; i <= datos.num_partes; ++i)
    if (EsParteAcero(i)) fy = std::min(fy, materiales.leyes[datos.partes[i].ley].resistencia);
  return fy;
}

double TSeccion::CalculaAmV(bool protegido, int caras, bool contorno, bool& valido, double& V,
                            double& Am) {
  int ultima = 0;
  const int cuenta = CuentaPartesAcero(ultima);
  if (cuenta == 0) {
    valido = false;
    return 0.0;
  }
  valido = true;

  // Perimeter of the box around the steel (the face along the fibre of largest z is left out
  // when only three faces are heated), and the perimeter of the contour of the given parts (a
  // hollow section's single outline runs around both boundaries: its outer one counts).
  auto perimetro_caja = [&](double h, double b_max, double b_min) {
    double p = 2.0 * h + b_min;
    if (caras > 3) p += b_max;
    return p;
  };
  auto perimetro_contorno = [&](const std::vector<int>& partes, double b_max) {
    double p = 0.0;
    for (int n : partes) {
      const double pn = CalculaPerimetroParte(n);
      p += es_tubo(datos.partes[n]) ? perimetro_exterior_hueco(datos.partes[n], pn) : pn;
    }
    if (caras <= 3) p -= b_max;
    return p;
  };

  double ymin, ymax, zmin, zmax;
  double b_max, b_min;
  std::vector<int> partes_acero;
  int referencia;  // the part whose family decides the shadow factor

  PartesApartadas apartadas(datos);
  if (cuenta > 1) {
    // Only the steel parts are seen by the limits, the widths and the area.
    for (int i = 1; i <= datos.num_partes; ++i) {
      if (EsParteAcero(i)) {
        if (!datos.partes[i].inactiva) partes_acero.push_back(i);
      } else if (!datos.partes[i].inactiva) {
        apartadas.aparta(i);
      }
    }
    CalculaLimites(ymin, ymax, zmin, zmax);
    CalculaAnchosExtremos(b_max, b_min);
    V = CalculaArea();
    referencia = ultima;
  } else {
    CalculaLimites(ymin, ymax, zmin, zmax);
    CalculaAnchosParte(ultima, b_max, b_min);
    V = CalculaAreaParte(ultima);
    partes_acero.push_back(ultima);
    referencia = ultima;
  }
  const double h = zmax - zmin;

  if (protegido) {
    Am = contorno ? perimetro_contorno(partes_acero, b_max) : perimetro_caja(h, b_max, b_min);
    return divide(Am, V);
  }
  Am = perimetro_caja(h, b_max, b_min);
  const double factor = divide(Am, V);
  return es_perfil_i(datos.partes[referencia]) ? 0.9 * factor : factor;
}
