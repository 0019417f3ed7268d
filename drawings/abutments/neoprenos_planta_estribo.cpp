// The bearings of an abutment in its plan. Every bearing of the abutment shares the type and the
// sizes of its bearing record, so those are read once; the positions are read bearing by bearing.

#include "drawings/abutments/neoprenos_planta_estribo.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <optional>
#include <string>

#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "drawings/shell/cotas_dxf.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// Spacing of the hatch lines of a rectangular pad and the widening of its bedding, metres.
constexpr double kPasoRayadoPlanta = 0.05;
constexpr double kAsientoPlanta = 0.05;
// A hatch of more lines than this belongs to a pad of nonsensical size (500 m at 0.05).
constexpr int kMaxLineasRayadoPlanta = 10000;

struct PuntoPlanta {
  double x, y;
};

enum class ClaseApoyoPlanta { Rectangular, Circular, Catalogo };

// The shared values of the abutment's bearings, in metres.
struct ApoyoPlanta {
  ClaseApoyoPlanta clase = ClaseApoyoPlanta::Rectangular;
  double largo = 0.0, ancho = 0.0;          // pads
  double da = 0.0, d0 = 0.0, di = 0.0;      // catalogue bearing
  double ls = 0.0, bp = 0.0;
};

std::string nombre_apoyo_planta(int k, int i) {
  return "Apoyo " + entero_a_texto(i) + " del estribo " + entero_a_texto(k);
}

void avisa_apoyo_planta(int k, int i, const std::string& motivo) {
  escribe_mensaje_menu(nombre_apoyo_planta(k, i) + " no dibujado en planta: " + motivo);
}

std::optional<double> real_planta(const std::string& texto) {
  double v = 0.0;
  if (!intenta_real_sistema(recorta(texto), v) || !std::isfinite(v)) return std::nullopt;
  return v;
}

// The type and sizes of the abutment's bearings, or the reason they cannot be drawn.
std::optional<ApoyoPlanta> lee_apoyo_planta(const datos_geometria_apoyos& a, std::string& motivo) {
  const std::optional<double> tipo = real_planta(a.tipo_definitivo);
  if (!tipo) {
    motivo = "tipo de apoyo \"" + a.tipo_definitivo + "\" no es un número";
    return std::nullopt;
  }
  struct Campo {
    const std::string* texto;
    const char* nombre;
    double* valor;
  };
  ApoyoPlanta r;
  auto lee = [&](std::initializer_list<Campo> campos) {
    for (const Campo& c : campos) {
      const std::optional<double> v = real_planta(*c.texto);
      if (!v) {
        motivo = std::string(c.nombre) + " \"" + *c.texto + "\" no es un número";
        return false;
      }
      *c.valor = *v / 1000.0;
    }
    return true;
  };
  if (*tipo < 2.0) {
    if (!lee({{&a.largo, "largo", &r.largo}, {&a.ancho, "ancho", &r.ancho}})) return std::nullopt;
    r.clase = r.largo == 0.0 ? ClaseApoyoPlanta::Circular : ClaseApoyoPlanta::Rectangular;
    if (!(r.ancho > 0.0) || r.largo < 0.0) {
      motivo = "neopreno sin dimensiones (" + a.largo + " x " + a.ancho + ")";
      return std::nullopt;
    }
    return r;
  }
  r.clase = ClaseApoyoPlanta::Catalogo;
  if (!lee({{&a.da, "da", &r.da},
            {&a.d0, "d0", &r.d0},
            {&a.di, "di", &r.di},
            {&a.ls, "ls", &r.ls},
            {&a.bp, "bp", &r.bp}})) {
    return std::nullopt;
  }
  // A bearing whose row the catalogue did not have keeps the cleared "0" sizes.
  if (!(r.da > 0.0) || !(r.d0 > 0.0) || !(r.di > 0.0) || !(r.ls > 0.0)) {
    motivo = "apoyo sin su fila del catálogo (" + a.deno + ")";
    return std::nullopt;
  }
  return r;
}

class NeoprenosPlanta {
 public:
  explicit NeoprenosPlanta(datos_hoja_estribo& hoja)
      : h_(hoja), f_(hoja.entidades), r_(hoja.atributos), p_(hoja.puntos) {}

  // The bearings go on the logical bearings layer and the record is left on the outline layer.
  // (The layer names used to be "5" and "1": colour numbers, which made layers of those names.)
  void dibuja() {
    r_.Capa = "NEOPRENOS";
    const int k = h_.k;
    const datos_geometria_apoyos& a = h_.apoyos[k];
    const std::optional<double> m = real_planta(a.numero_apoyos);
    if (!m || *m != std::floor(*m) || *m > kMaxApoyosEstribo) {
      escribe_mensaje_menu("Apoyos del estribo " + entero_a_texto(k) +
                           " no dibujados en planta: número de apoyos no válido (" +
                           a.numero_apoyos + ")");
      r_.Capa = "CONTORNO";
      return;
    }
    const int n = static_cast<int>(*m);
    std::string motivo;
    const std::optional<ApoyoPlanta> apoyo = n >= 1 ? lee_apoyo_planta(a, motivo) : std::nullopt;
    c_ = h_.re1.punto[k].cos_esvi;
    s_ = h_.re1.punto[k].sen_esvi;

    std::optional<double> anterior;  // x of the previous centre
    for (int i = 1; i <= n; ++i) {
      const std::optional<double> d = real_planta(a.d[i]);
      if (!d) {
        avisa_apoyo_planta(k, i, "posición d" + entero_a_texto(i) + " \"" + a.d[i] +
                                     "\" no es un número");
        continue;
      }
      pon(313, X(121) + *d, Y(121));
      const double desde = anterior ? *anterior : X(121);
      cota(desde, X(313), Y(313));
      anterior = X(313);
      if (!apoyo) {
        avisa_apoyo_planta(k, i, motivo);
        continue;
      }
      switch (apoyo->clase) {
        case ClaseApoyoPlanta::Rectangular:
          rectangular(*apoyo, k, i);
          break;
        case ClaseApoyoPlanta::Circular:
          circular(*apoyo);
          break;
        case ClaseApoyoPlanta::Catalogo:
          catalogo(*apoyo);
          break;
      }
    }
    // With no bearing placed there is no distance to close.
    if (anterior) cota(*anterior, X(122), Y(313));
    r_.Capa = "CONTORNO";
  }

 private:
  double X(int n) const { return p_.Ptos_x[n]; }
  double Y(int n) const { return p_.Ptos_y[n]; }
  PuntoPlanta P(int n) const { return {X(n), Y(n)}; }
  void pon(int n, double x, double y) {
    p_.Ptos_x[n] = x;
    p_.Ptos_y[n] = y;
  }
  void linea(PuntoPlanta a, PuntoPlanta b) {
    escribe_linea_dxf(f_, r_, a.x, a.y, 0.0, b.x, b.y, 0.0);
  }
  void linea(int a, int b) { linea(P(a), P(b)); }
  void circulo(PuntoPlanta c, double radio) { escribe_circulo_dxf(f_, r_, c.x, c.y, 0.0, radio); }

  // The distance from x_desde to x_hasta, above the reference y, row 1; none when it is 0.
  void cota(double x_desde, double x_hasta, double y) {
    const double L = std::fabs(x_hasta - x_desde);
    if (L == 0.0) return;
    acota_horizontal_sup(f_, 0.0, 0.0, r_, L, x_desde, y, 0.0, 0.0, 1);
  }

  // The four corners of a rectangle of half sizes a (along the bearing line) and b, turned by
  // the skew, into points n .. n + 3.
  void esquinas(int n, double a, double b) {
    const double c = c_, s = s_;
    const PuntoPlanta o = P(313);
    pon(n, o.x - std::fabs(-a * c - b * s), o.y + std::fabs(-a * s + b * c));
    pon(n + 1, o.x - std::fabs(-a * c + b * s), o.y - std::fabs(-a * s - b * c));
    pon(n + 2, o.x + std::fabs(a * c + b * s), o.y - std::fabs(a * s - b * c));
    pon(n + 3, o.x + std::fabs(a * c - b * s), o.y + std::fabs(a * s + b * c));
  }
  void cuadrilatero(int n) {
    linea(n, n + 1);
    linea(n + 1, n + 2);
    linea(n + 2, n + 3);
    linea(n + 3, n);
  }

  // Hatch lines k·0.05 (k = 1, 2 …) across a size, at least one; counted in whole steps so that
  // a size that is a multiple of the step gets its last line on the edge.
  static int lineas_rayado(double medida) {
    return std::max(1, static_cast<int>(std::floor(medida / kPasoRayadoPlanta + 1e-9)));
  }

  void rectangular(const ApoyoPlanta& ap, int k, int i) {
    const double a = ap.largo / 2.0, b = ap.ancho / 2.0;
    esquinas(314, a, b);
    esquinas(318, a + kAsientoPlanta, b + kAsientoPlanta);
    cuadrilatero(314);
    cuadrilatero(318);
    // Only a square abutment's pad is hatched.
    if (c_ != 1.0) return;
    const int nh = lineas_rayado(ap.ancho);
    const int nv = lineas_rayado(ap.largo);
    if (nh > kMaxLineasRayadoPlanta || nv > kMaxLineasRayadoPlanta) {
      escribe_mensaje_menu(nombre_apoyo_planta(k, i) + ": neopreno demasiado grande para rayarlo");
      return;
    }
    for (int j = 1; j <= nh; ++j) {
      const double t = j * kPasoRayadoPlanta;
      linea({X(314), Y(314) - t}, {X(317), Y(314) - t});
    }
    for (int j = 1; j <= nv; ++j) {
      const double t = j * kPasoRayadoPlanta;
      linea({X(314) + t, Y(314)}, {X(314) + t, Y(315)});
    }
  }

  // n spokes of length r from the centre, the first at 0 degrees, evenly around.
  void radios(PuntoPlanta o, double r, int n) {
    for (int j = 0; j < n; ++j) {
      const double t = j * (360.0 / n) * std::numbers::pi / 180.0;
      linea(o, {o.x + r * std::cos(t), o.y + r * std::sin(t)});
    }
  }

  void circular(const ApoyoPlanta& ap) {
    const PuntoPlanta o = P(313);
    const double r = ap.ancho / 2.0;
    circulo(o, r);
    r_.Capa = "CONTORNO OCULTO";
    radios(o, r, 180);
    circulo(o, r + kAsientoPlanta);
    r_.Capa = "CONTORNO";
  }

  // A bolt: a small circle and a cross of four strokes 0.015 out along the diagonals.
  void perno(PuntoPlanta q) {
    circulo(q, 0.005);
    const double e = 0.015;
    linea(q, {q.x + e, q.y + e});
    linea(q, {q.x + e, q.y - e});
    linea(q, {q.x - e, q.y + e});
    linea(q, {q.x - e, q.y - e});
  }

  void catalogo(const ApoyoPlanta& ap) {
    const PuntoPlanta C = P(313);
    const double A = ap.da / 2.0, Lh = ap.ls / 2.0, B = ap.bp / 2.0;
    const double r0 = ap.d0 / 2.0, ri = ap.di / 2.0;
    // Pot: the inner circle with its spokes, the piston and the outer circle.
    circulo(C, ri);
    radios(C, ri, 720);
    circulo(C, r0);
    circulo(C, A);
    // Base plate: two end bands 0.03 deep and 2A + 0.03 wide joined by a middle part
    // 2A − 0.03 wide.
    pon(314, C.x - A + 0.015, C.y - Lh + 0.03);
    pon(315, C.x - A - 0.015, C.y - Lh);
    pon(316, C.x + A + 0.015, C.y - Lh);
    pon(317, C.x + A - 0.015, C.y - Lh + 0.03);
    pon(318, C.x + A - 0.015, C.y + Lh - 0.03);
    pon(319, C.x + A + 0.015, C.y + Lh);
    pon(320, C.x - A - 0.015, C.y + Lh);
    pon(321, C.x - A + 0.015, C.y + Lh - 0.03);
    const PuntoPlanta placa[] = {P(314), {X(315), Y(314)}, P(315), P(316), {X(316), Y(317)},
                                 P(317), P(318), {X(319), Y(318)}, P(319), P(320),
                                 {X(320), Y(321)}, P(321), P(314)};
    for (int j = 0; j + 1 < 13; ++j) linea(placa[j], placa[j + 1]);
    // Guide bar.
    pon(322, C.x - 0.015, C.y + Lh);
    pon(323, C.x + 0.015, C.y + Lh);
    pon(324, C.x - 0.015, C.y - Lh);
    pon(325, C.x + 0.015, C.y - Lh);
    linea(322, 324);
    linea(325, 323);
    // Bolts at the plate's corners.
    pon(326, C.x - A, C.y - Lh + 0.015);
    pon(327, C.x - A, C.y + Lh - 0.015);
    pon(328, C.x + A, C.y + Lh - 0.015);
    pon(329, C.x + A, C.y - Lh + 0.015);
    for (int n = 326; n <= 329; ++n) perno(P(n));
    // Bolts of the bp square and the ribs along the diagonals, from the di to the d0 circle's
    // corner square.
    const int cuadrantes[4][2] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
    const double u = 0.0075;
    const double c45 = std::cos(std::numbers::pi / 4.0);
    for (int j = 0; j < 4; ++j) {
      const int qx = cuadrantes[j][0], qy = cuadrantes[j][1];
      pon(330 + j, C.x + qx * B, C.y + qy * B);
      perno(P(330 + j));
      pon(334, C.x + qx * r0, C.y + qy * r0);
      pon(335, C.x + qx * ri, C.y + qy * ri);
      const double vx = -qx * qy * c45 * u, vy = c45 * u;
      const PuntoPlanta p4 = P(334), p5 = P(335);
      linea(p5, {p5.x + vx, p5.y + vy});
      linea(p5, {p5.x - vx, p5.y - vy});
      linea(p4, {p4.x + vx, p4.y + vy});
      linea(p4, {p4.x - vx, p4.y - vy});
      linea({p5.x + vx, p5.y + vy}, {p4.x + vx, p4.y + vy});
      linea({p5.x - vx, p5.y - vy}, {p4.x - vx, p4.y - vy});
    }
    // Bolts along the axis.
    perno(C);
    perno({C.x, C.y + 0.05});
    perno({C.x, C.y - 0.05});
  }

  datos_hoja_estribo& h_;
  TArchivoTexto& f_;
  Reg_AtribDXF& r_;
  Ptos& p_;
  double c_ = 1.0, s_ = 0.0;
};

}  // namespace

void dibuja_neoprenos_planta_estribo(datos_hoja_estribo& hoja) { NeoprenosPlanta(hoja).dibuja(); }
