// Vertical alignments: grades, vertical curves and cross-falls.

#include "geometry/ejes_alzado.hpp"

#include <cmath>
#include <string>

#include "common/avisos.hpp"

namespace {

constexpr double kSinResultado = -1000.0;
constexpr double kToleranciaPendiente = 1e-10;
constexpr double kToleranciaParametro = 1e-6;

// +1 when the grade rises at the vertex (sag curve), -1 otherwise.
double signo_acuerdo(const vertice_alzado& v) {
  return v.pendiente_salida - v.pendiente_entrada > 0.0 ? 1.0 : -1.0;
}

bool sin_cambio_de_pendiente(const vertice_alzado& v) {
  return std::abs(v.pendiente_salida - v.pendiente_entrada) <= kToleranciaPendiente;
}

// Halts unless the first n chainages of the table increase strictly.
void exige_peraltes_crecientes(const TTablaPeraltes& tabla, int n, const std::string& lado,
                               const eje_alzado& eje) {
  for (int k = 2; k <= n; ++k)
    if (!(tabla[k].first > tabla[k - 1].first))
      detiene_con_mensaje("Los P.K. del peralte " + lado + " del eje en alzado \"" + eje.nombre +
                          "\" no son estrictamente crecientes");
}

}  // namespace

void prepara_eje_alzado(eje_alzado& eje) {
  const int n = eje.num_vertices;
  for (int k = 2; k <= n; ++k)
    if (!(eje.vertices[k].pk > eje.vertices[k - 1].pk))
      detiene_con_mensaje("Los P.K. de los vértices del eje en alzado \"" + eje.nombre +
                          "\" no son estrictamente crecientes");
  exige_peraltes_crecientes(eje.peraltes_izq, eje.num_peraltes_izq, "izquierdo", eje);
  exige_peraltes_crecientes(eje.peraltes_der, eje.num_peraltes_der, "derecho", eje);
  if (n < 2) return;

  for (int k = 2; k <= n; ++k) {
    vertice_alzado& v = eje.vertices[k];
    const vertice_alzado& anterior = eje.vertices[k - 1];
    v.pendiente_entrada = (v.cota - anterior.cota) / (v.pk - anterior.pk);
  }
  for (int k = 2; k <= n; ++k) {
    vertice_alzado& v = eje.vertices[k];
    if (k < n) {
      const vertice_alzado& siguiente = eje.vertices[k + 1];
      v.pendiente_salida = (siguiente.cota - v.cota) / (siguiente.pk - v.pk);
    } else {
      v.pendiente_salida = v.pendiente_entrada;
    }
    v.longitud_acuerdo = n >= 3 ? std::abs(v.pendiente_salida - v.pendiente_entrada) * v.kv : 0.0;
  }
}

void calcula_cota_pendiente_alzado(const eje_alzado& eje, double pk, double& cota,
                                   double& pendiente) {
  cota = pendiente = kSinResultado;
  const int n = eje.num_vertices;
  if (n < 2) return;  // no straight to evaluate

  int i = 1;
  while (i < n - 1 && eje.vertices[i + 1].pk < pk) ++i;
  const bool fuera = pk > eje.vertices[n].pk;

  if (i == 1) {
    // The first straight, extended backwards without limit, and the first half of the curve at
    // vertex 2.
    const vertice_alzado& v = eje.vertices[2];
    const double t = v.pk - v.longitud_acuerdo / 2.0;
    cota = v.cota + v.pendiente_entrada * (pk - v.pk);
    pendiente = v.pendiente_entrada;
    if (fuera) {
      cota = pendiente = kSinResultado;
    } else if (!(pk < t || sin_cambio_de_pendiente(v) || std::abs(v.kv) <= kToleranciaParametro)) {
      const double s = signo_acuerdo(v);
      cota += s * (pk - t) * (pk - t) / (2.0 * v.kv);
      pendiente += s * (pk - t) / v.kv;
    }
    return;
  }
  if (fuera) return;

  const vertice_alzado& vi = eje.vertices[i];
  const double e = vi.pk + vi.longitud_acuerdo / 2.0;
  // The straight out of vertex i.
  cota = vi.cota + vi.pendiente_salida * (pk - vi.pk);
  pendiente = vi.pendiente_salida;
  if (pk < e) {
    // Second half of the curve at vertex i.
    if (!sin_cambio_de_pendiente(vi)) {
      const double s = signo_acuerdo(vi);
      cota += s * (pk - e) * (pk - e) / (2.0 * vi.kv);
      pendiente += s * (pk - e) / vi.kv;
    }
    return;
  }
  if (i == n - 1) return;

  const vertice_alzado& vs = eje.vertices[i + 1];
  const double t = vs.pk - vs.longitud_acuerdo / 2.0;
  if (pk > t) {
    // First half of the curve at vertex i + 1.
    cota = vi.cota + vs.pendiente_entrada * (pk - vi.pk);
    pendiente = vs.pendiente_entrada;
    if (!sin_cambio_de_pendiente(vs)) {
      const double s = signo_acuerdo(vs);
      cota += s * (pk - t) * (pk - t) / (2.0 * vs.kv);
      pendiente += s * (pk - t) / vs.kv;
    }
  }
}

double interpola_peralte(const TTablaPeraltes& tabla, int n, double pk, bool& encontrado) {
  encontrado = false;
  if (n < 1 || pk < tabla[1].first || pk > tabla[n].first) return kSinResultado;
  encontrado = true;
  if (n == 1) return tabla[1].second * 0.01;
  int i = 1;
  while (i < n - 1 && tabla[i + 1].first < pk) ++i;
  const auto& [c1, v1] = tabla[i];
  const auto& [c2, v2] = tabla[i + 1];
  // Equal chainages are refused when the alignment is prepared; here they only give the value of
  // the point.
  if (!(c2 > c1)) return v2 * 0.01;
  return (v1 + (v2 - v1) * (pk - c1) / (c2 - c1)) * 0.01;
}
