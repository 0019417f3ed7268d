// The section's sums (area, centroid, second moments) wherever an outline stands and however small
// it is: every side counts, however short, a point repeated with a rounding difference changes
// nothing, and a section far from its origin keeps its digits. Each value is checked against the
// closed forms of rectangles and triangles written here (A = b h, I = b h^3 / 12 about the
// centroid, a triangle's b h^3 / 36, and the parallel-axis term A d^2 for a composite), on sections
// built in memory and read from files of a scratch folder as the frame reads them (not centred). A
// section whose outlines enclose no area, or one too thin for the sums, is told so, not blamed on
// the order of its points.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "common/cp1252.hpp"
#include "common/errores.hpp"
#include "section/ayudas_motor.hpp"
#include "section/contornos_seccion.hpp"
#include "section/seccion.hpp"
#include "section/tests/ayuda_lectura_seccion.hpp"
#include "section/tests/ayuda_seccion.hpp"

using namespace prueba_seccion;

// The helpers live in a namespace of their own: the tests are built in unity batches.
namespace sumas_seccion_prueba {
namespace {

using Puntos = std::vector<std::pair<double, double>>;

// A rectangle's values about its own centroid, and where that centroid stands.
struct Valores {
  double area, yg, zg, iy, iz;
};
Valores rectangulo(double y0, double z0, double b, double h) {
  return {b * h, y0 + b / 2, z0 + h / 2, b * h * h * h / 12, h * b * b * b / 12};
}
// A hole of those values.
Valores hueco(Valores v) {
  v.area = -v.area;
  v.iy = -v.iy;
  v.iz = -v.iz;
  return v;
}
// Two regions taken together (b's area negative for a hole): the parallel-axis sums.
Valores junta(const Valores& a, const Valores& b) {
  Valores r{};
  r.area = a.area + b.area;
  r.yg = (a.area * a.yg + b.area * b.yg) / r.area;
  r.zg = (a.area * a.zg + b.area * b.zg) / r.area;
  r.iy = a.iy + a.area * std::pow(a.zg - r.zg, 2) + b.iy + b.area * std::pow(b.zg - r.zg, 2);
  r.iz = a.iz + a.area * std::pow(a.yg - r.yg, 2) + b.iz + b.area * std::pow(b.yg - r.yg, 2);
  return r;
}

void espera_valores(const TSeccion& s, const Valores& v, double rel) {
  EXPECT_NEAR(s.CalculaArea(), v.area, rel * v.area);
  EXPECT_NEAR(s.CalculaYg(0, 0, 0), v.yg, rel * std::max(1.0, std::fabs(v.yg)));
  EXPECT_NEAR(s.CalculaZg(0, 0, 0), v.zg, rel * std::max(1.0, std::fabs(v.zg)));
  EXPECT_NEAR(s.CalculaInerciaY(), v.iy, rel * v.iy);
  EXPECT_NEAR(s.CalculaInerciaZ(), v.iz, rel * v.iz);
}

// 5 um: a side far shorter than any drawn on purpose, as a point repeated with a rounding
// difference leaves.
constexpr double kCorto = 5e-6;

}  // namespace
}  // namespace sumas_seccion_prueba

using namespace sumas_seccion_prueba;

// Outlines run so that their area comes out positive (z downwards). Every value within 1e-12 of
// the closed form, relative (the sums keep some 15 digits of the part's own size).
TEST(SumasSeccion, CadaLadoCuentaLejosDelOrigenYEnLoPequeno) {
  const double d = kCorto;
  // The triangle (0, 100), (1, 100 - d), (1, 100): base d along z at y = 1, apex at y = 0. About
  // its centroid: Iy = 1 d^3 / 36 (base 1 along y, depth d), Iz = d 1^3 / 36.
  const Valores astilla{d / 2, 2.0 / 3, 100 - d / 3, d * d * d / 36, d / 36};
  // 2^-17 and 2^-16 m (7.6 and 15.3 um) at 100 m: coordinates that are exact doubles.
  const double e = std::ldexp(1.0, -17);
  struct Caso {
    const char* nombre;
    std::vector<Puntos> partes;  // the first is solid, the others holes 'H'
    Valores esperado;
  };
  const std::vector<Caso> casos = {
      {"cuadrado de 1 m a z 100..101 con un punto a 5 um de una esquina, sobre su lado",
       {{{0, 100}, {0, 101}, {1, 101}, {1, 100 + d}, {1, 100}, {0, 100}}},
       rectangulo(0, 100, 1, 1)},
      {"el mismo a y 100..101",
       {{{100, 0}, {100, 1}, {101, 1}, {101, d}, {101, 0}, {100, 0}}},
       rectangulo(100, 0, 1, 1)},
      {"un punto repetido con una diferencia de redondeo",
       {{{0, 100}, {0, 101}, {1, 101}, {1, 100}, {1 + 1e-12, 100}, {0, 100}}},
       rectangulo(0, 100, 1, 1)},
      {"el cierre a 5 um del primer punto (sin repetirlo)",
       {{{0, 100}, {0, 101}, {1, 101}, {1, 100}, {d, 100}}},
       rectangulo(0, 100, 1, 1)},
      {"un punto 5 um por debajo de una esquina, fuera del cuadrado: un triángulo más",
       {{{0, 100}, {0, 101}, {1, 101}, {1, 100}, {1, 100 - d}, {0, 100}}},
       junta(rectangulo(0, 100, 1, 1), astilla)},
      {"cuadrado de 2 m hueco de 1 m a 100 m",
       {{{100, 100}, {100, 102}, {102, 102}, {102, 100}, {100, 100}},
        {{100.5, 100.5}, {101.5, 100.5}, {101.5, 101.5}, {100.5, 101.5}, {100.5, 100.5}}},
       junta(rectangulo(100, 100, 2, 2), hueco(rectangulo(100.5, 100.5, 1, 1)))},
      {"rectángulo de 0.01 x 0.02 mm",
       {{{0, 0}, {0, 2e-5}, {1e-5, 2e-5}, {1e-5, 0}, {0, 0}}},
       rectangulo(0, 0, 1e-5, 2e-5)},
      {"rectángulo de 1 x 2 um",
       {{{0, 0}, {0, 2e-6}, {1e-6, 2e-6}, {1e-6, 0}, {0, 0}}},
       rectangulo(0, 0, 1e-6, 2e-6)},
      {"rectángulo de 2^-17 x 2^-16 m a 100 m",
       {{{100, 100}, {100, 100 + 2 * e}, {100 + e, 100 + 2 * e}, {100 + e, 100}, {100, 100}}},
       rectangulo(100, 100, e, 2 * e)},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    TSeccion s;
    fija_ley(s, 1, 210e6);
    for (std::size_t k = 0; k < c.partes.size(); ++k)
      anade_parte(s.datos, k == 0 ? u'X' : u'H', 1, c.partes[k]);
    espera_valores(s, c.esperado, 1e-12);
    // The ultimate searches take the centroid's depth from the same sums.
    EXPECT_NEAR(calcula_centroide_seccion_qvdc(s.datos, s.materiales.leyes), c.esperado.zg,
                1e-12 * std::max(1.0, c.esperado.zg));
    EXPECT_NO_THROW(comprueba_area_seccion(s));
  }
}

// Outlines that enclose nothing, or too little for the sums to tell from the rounding of their
// coordinates, are told so; the order of the points is blamed only for an area of the other sign.
TEST(SumasSeccion, AreaNulaOMuyDelgadaNoSeAchacaAlSentido) {
  const auto mensaje = [](const std::vector<Puntos>& partes) {
    TSeccion s;
    fija_ley(s, 1, 210e6);
    s.datos.nombre = "Prueba";
    for (const Puntos& p : partes) anade_parte(s.datos, u'X', 1, p);
    try {
      comprueba_area_seccion(s);
    } catch (const ErrorCalculo& e) {
      return std::string(e.what());
    }
    return std::string();
  };
  const std::string nula = "sus contornos no encierran área, o la que encierran es tan pequeña";
  const std::string sentido = "sus contornos van en el sentido contrario";
  // Points on one line, far from the origin.
  EXPECT_NE(mensaje({{{100, 100}, {101, 101}, {102, 102}, {100, 100}}}).find(nula),
            std::string::npos);
  // A strip of 1 m by 1e-13 m at the origin: 1e-13 m2, below 1e-11 L (L + R) = 2e-11 m2.
  EXPECT_NE(mensaje({{{0, 0}, {0, 1e-13}, {1, 1e-13}, {1, 0}, {0, 0}}}).find(nula),
            std::string::npos);
  // Run the other way: an area of -1 m2.
  const std::string al_reves = mensaje({{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}});
  EXPECT_EQ(al_reves.rfind("La sección Prueba tiene un área de -10000 cm2: " + sentido, 0), 0u)
      << al_reves;
  // A strip of 1 m by 1 um, and a section of 1 x 2 um, hold their areas.
  EXPECT_EQ(mensaje({{{0, 0}, {0, 1e-6}, {1, 1e-6}, {1, 0}, {0, 0}}}), "");
  EXPECT_EQ(mensaje({{{0, 0}, {0, 2e-6}, {1e-6, 2e-6}, {1e-6, 0}, {0, 0}}}), "");
}

namespace sumas_seccion_prueba {

class SumasSeccionLeida : public PruebaSeccionesS355 {
 protected:
  // Writes a section file of one X part of the given point lines (Windows-1252, CR LF).
  void escribe(const std::string& archivo, const std::string& tipo,
               const std::vector<std::string>& puntos) const {
    std::vector<std::string> l = {"Zeb 3.0", "**SECCION", "Prueba", tipo, "1 Número de partes",
                                  "X 0.00", std::to_string(puntos.size()) + " contorno"};
    l.insert(l.end(), puntos.begin(), puntos.end());
    for (const char* resto : {" 0   0   Predeformaciones", "S355", "1.0 2.0 3.0 4.0 5.0 6.0 7.0",
                              "0 0 0 0 0 0 0 0 0"})
      l.push_back(resto);
    std::string bytes;
    for (const std::string& x : l) bytes += utf8_a_cp1252(x) + "\r\n";
    escribe_bytes(archivo, bytes);
  }
};

}  // namespace sumas_seccion_prueba

// Sections read as the frame reads one for its bars (not centred): "GEN" is taken as given (only
// "Gen" and "Cir" are turned over) and "PDef" keeps its abscissae, so the outlines stay far from
// the origin.
TEST_F(SumasSeccionLeida, SeccionesLejosDelOrigenYDiminutas) {
  // A 1 m square at z = 100..101 with one more point 5 um above its lower right corner, on its
  // side; its last point is not its first, so the reader closes it.
  escribe("Lejos.sec", "GEN", {"0 100", "0 101", "1 101", "1 100.000005", "1 100"});
  const TSeccion lejos = leida("Lejos.sec");
  EXPECT_NEAR(lejos.CalculaInerciaY(), 1.0 / 12, 1e-12 / 12);
  EXPECT_NEAR(lejos.CalculaArea(), 1.0, 1e-12);

  escribe("Derecha.sec", "PDef", {"100 0", "100 1", "101 1", "101 0.000005", "101 0"});
  const TSeccion derecha = leida("Derecha.sec");
  EXPECT_NEAR(derecha.CalculaYg(0, 0, 0), 100.5, 1e-12 * 100.5);
  EXPECT_NEAR(derecha.CalculaInerciaZ(), 1.0 / 12, 1e-12 / 12);

  // Rectangles of 0.01 x 0.02 mm and of 1 x 2 um. The reader closes the first (its ends are 0.02
  // mm apart) and takes the second as closed (they are 2 um apart, within its 0.01 mm): the sums
  // close it from its last point back to its first.
  escribe("Pequena.sec", "PDef", {"0 0.00002", "0.00001 0.00002", "0.00001 0", "0 0"});
  const TSeccion pequena = leida("Pequena.sec");
  EXPECT_EQ(pequena.datos.partes[1].num_puntos, 5);
  EXPECT_NEAR(pequena.CalculaArea(), 2e-10, 2e-10 * 1e-12);
  EXPECT_NEAR(pequena.CalculaInerciaY(), 1e-5 * std::pow(2e-5, 3) / 12, 1e-12 * 1e-5 * 8e-15 / 12);

  escribe("Diminuta.sec", "PDef", {"0 0.000002", "0.000001 0.000002", "0.000001 0", "0 0"});
  const TSeccion diminuta = leida("Diminuta.sec");
  EXPECT_EQ(diminuta.datos.partes[1].num_puntos, 4);
  EXPECT_NEAR(diminuta.CalculaArea(), 2e-12, 2e-12 * 1e-12);
  EXPECT_NO_THROW(comprueba_area_seccion(diminuta));
}
