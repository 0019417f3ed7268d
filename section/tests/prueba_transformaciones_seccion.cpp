// Coordinate changes of a section move every part alike: the reader's turn-over of a "Gen" section,
// its move of the y origin, the centring on the centroid, the rotation of GiraSeccion and the
// procedural readers' own steps carry holes and the bars of every kind with the outline that holds
// them, and an outline the file leaves open is closed whatever its kind. Checked against hand
// values: area and second moments of rectangles by the parallel-axis theorem, their rotation by
// Mohr's circle, and the torsion constant of the hollow square between Bredt's thin-wall value and
// the series of the solid square.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "section/ayudas_motor.hpp"
#include "section/lectura_seccion.hpp"
#include "section/rutinas_seccion.hpp"
#include "section/seccion.hpp"
#include "section/tests/ayuda_lectura_seccion.hpp"
#include "section/tests/ayuda_seccion.hpp"
#include "section/torsion_seccion.hpp"

namespace {

using prueba_seccion::anade_parte;

// A rectangle [y0, y1] x [z0, z1] (z downwards).
struct Rectangulo {
  double y0, y1, z0, z1;
};

// Area and second moments about the centroid: Iy of (z - zg)^2, Iz of (y - yg)^2, Iyz of
// (y - yg)(z - zg).
struct Inercias {
  double area, iy, iz, iyz;
};

// A solid rectangle less a rectangular hole inside it: each b h^3 / 12 about its own centroid,
// moved to the common centroid by the parallel-axis terms.
Inercias inercias_con_hueco(const Rectangulo& macizo, const Rectangulo& hueco) {
  struct Termino {
    double a, yc, zc, b, h;
  };
  const auto termino = [](const Rectangulo& r, double signo) {
    const double b = r.y1 - r.y0, h = r.z1 - r.z0;
    return Termino{signo * b * h, (r.y0 + r.y1) / 2, (r.z0 + r.z1) / 2, b, h};
  };
  const Termino t[2] = {termino(macizo, 1.0), termino(hueco, -1.0)};
  Inercias r{0, 0, 0, 0};
  double sy = 0, sz = 0;
  for (const Termino& k : t) {
    r.area += k.a;
    sy += k.a * k.yc;
    sz += k.a * k.zc;
  }
  const double yg = sy / r.area, zg = sz / r.area;
  for (const Termino& k : t) {
    const double s = k.a > 0 ? 1.0 : -1.0;
    r.iy += s * k.b * k.h * k.h * k.h / 12 + k.a * (k.zc - zg) * (k.zc - zg);
    r.iz += s * k.h * k.b * k.b * k.b / 12 + k.a * (k.yc - yg) * (k.yc - yg);
    r.iyz += k.a * (k.yc - yg) * (k.zc - zg);
  }
  return r;
}

// The second moments of the section turned counter-clockwise by a about its centroid (GiraSeccion:
// y' = y cos a - z sin a, z' = y sin a + z cos a), by Mohr's circle.
Inercias gira_mohr(const Inercias& i, double a) {
  const double media = (i.iy + i.iz) / 2, semi = (i.iy - i.iz) / 2;
  return {i.area, media + semi * std::cos(2 * a) + i.iyz * std::sin(2 * a),
          media - semi * std::cos(2 * a) - i.iyz * std::sin(2 * a),
          -semi * std::sin(2 * a) + i.iyz * std::cos(2 * a)};
}

// St Venant constant of a solid a x b rectangle by its series:
// a b^3 / 3 [1 - (192 / pi^5)(b / a) sum over odd n of tanh(n pi a / (2 b)) / n^5], b <= a.
double torsion_rectangulo_serie(double a, double b) {
  double suma = 0;
  for (int n = 1; n < 40; n += 2)
    suma += std::tanh(n * std::numbers::pi * a / (2 * b)) / std::pow(n, 5);
  return a * b * b * b / 3 * (1 - 192 / std::pow(std::numbers::pi, 5) * (b / a) * suma);
}

enum class Lector { Objeto, Procedural, Motor };

// How the section is written and read. `tipo`: "PDef" keeps the coordinates; "RMCZ" moves the y
// origin to the highest fibre; "Gen" holds the section upside down (z upwards) and is turned over
// on reading, then moved like "RMCZ". The hole is an "H" part or a polygon "X" run the other way
// round, closed on its first point or left open.
struct Forma {
  std::string tipo;
  char16_t tipo_hueco;
  bool cerrado;
  bool centrar;
  Lector lector;
};

std::string describe(const Forma& f) {
  const char* lectores[] = {"objeto", "procedural", "motor"};
  return f.tipo + (f.tipo_hueco == u'H' ? " hueco H" : " hueco X") +
         (f.cerrado ? " cerrado" : " abierto") + (f.centrar ? " centrada" : "") + " lector " +
         lectores[static_cast<int>(f.lector)];
}

// The section's own properties, as the frame and the handbook ask them.
struct Propiedades {
  double area, iy, iz, j;
};

Propiedades propiedades(const TSeccion& s) {
  return {s.CalculaArea(), s.CalculaInerciaY(), s.CalculaInerciaZ(), s.CalculaConstanteTorsion()};
}

class TransformacionesSeccion : public PruebaLecturaSeccion {
 protected:
  static std::string materiales() { return ruta_sistema(DATOS_PRUEBA); }

  // A section of the temporary folder with its laws from the fixtures.
  TSeccion nueva(const std::string& nombre) const {
    TSeccion s;
    s.carpeta_seccion = sistema() + "\\";
    s.nombre_archivo = nombre;
    s.datos.nombre = nombre;
    s.materiales.carpeta = materiales();
    return s;
  }

  // Writes `s` with the suite's own writer (its parts' laws are read first: the writer puts the
  // section's area and second moments on its property line).
  static void escribe(TSeccion& s) {
    for (int i = 1; i <= s.datos.num_partes; ++i) {
      parte& p = s.datos.partes[i];
      p.ley = i;
      s.materiales.leyes[i].nombre = p.material;
      s.materiales.LeeMaterial(i);
    }
    s.EscribeSeccionGolt(false, false);
  }

  // The solid rectangle and its hole of concrete, written in the form `f` as file `nombre`: the
  // solid run so that its area is positive (z downwards), the hole the other way round.
  void escribe_con_hueco(const std::string& nombre, const Rectangulo& m, const Rectangulo& h,
                         const Forma& f) const {
    TSeccion s = nueva(nombre);
    s.datos.tipo = f.tipo;
    // A "Gen" file holds the section upside down about its top and bottom fibres.
    const bool al_reves = f.tipo == "Gen";
    const auto z = [&](double v) { return al_reves ? m.z0 + m.z1 - v : v; };
    anade_parte(
        s, u'X', 1,
        {{m.y0, z(m.z0)}, {m.y0, z(m.z1)}, {m.y1, z(m.z1)}, {m.y1, z(m.z0)}, {m.y0, z(m.z0)}})
        .material = "HA-30";
    parte& hueco = anade_parte(
        s, f.tipo_hueco, 2, {{h.y1, z(h.z0)}, {h.y1, z(h.z1)}, {h.y0, z(h.z1)}, {h.y0, z(h.z0)}});
    hueco.material = "HA-30";
    if (f.cerrado) {
      hueco.y[5] = hueco.y[1];
      hueco.z[5] = hueco.z[1];
      hueco.num_puntos = 5;
    }
    escribe(s);
  }

  // Reads file `nombre` with the form's reader into a section object.
  TSeccion lee(const std::string& nombre, const Forma& f) const {
    TSeccion s = nueva(nombre);
    if (f.lector == Lector::Objeto)
      EXPECT_TRUE(s.LeeArchivoSec(f.centrar, "", false, false));
    else if (f.lector == Lector::Procedural)
      lee_seccion_y_materiales(sistema(), materiales(), nombre, s.datos, s.materiales.leyes);
    else
      lee_seccion_y_materiales_qvdc(sistema(), materiales(), nombre, s.datos, s.materiales.leyes);
    return s;
  }
};

// The hollow square of 2 x 2 m with a centred 1 x 1 m hole, and the same square with a 0.5 x 1 m
// hole off both axes (its Iy, Iz and Iyz all differ, so a hole left behind by a turn, a shift or a
// turn-over shows in them): read in every form, and turned by GiraSeccion, every form gives the
// hand values.
TEST_F(TransformacionesSeccion, SeccionConHuecoIgualEnCadaFormaYPosicion) {
  const Rectangulo macizo{-1, 1, 0, 2};
  const Rectangulo centrado{-0.5, 0.5, 0.5, 1.5};
  const Rectangulo descentrado{0.0, 0.5, 0.25, 1.25};

  // The centred hole: A = 3, Iy = Iz = (2^4 - 1^4) / 12 = 1.25, no product.
  const Inercias cuadrado = inercias_con_hueco(macizo, centrado);
  EXPECT_DOUBLE_EQ(cuadrado.area, 3.0);
  EXPECT_DOUBLE_EQ(cuadrado.iy + cuadrado.iz, 2 * (16.0 - 1.0) / 12);
  EXPECT_DOUBLE_EQ(cuadrado.iy, 1.25);
  // Its torsion constant lies between Bredt's thin-wall value on the wall's mid-line
  // (4 Am^2 t / s = 4 x 1.5^4 x 0.5 / 6 = 1.69) and that of the solid square (0.1406 a^4 = 2.25).
  const double j_bredt = 4 * std::pow(1.5 * 1.5, 2) * 0.5 / (4 * 1.5);
  const double j_macizo = torsion_rectangulo_serie(2, 2);
  EXPECT_NEAR(j_bredt, 1.6875, 1e-12);
  EXPECT_NEAR(j_macizo / 16, 0.1406, 5e-5);

  std::vector<Forma> formas;
  for (const std::string tipo : {"PDef", "RMCZ", "Gen"})
    for (const char16_t hueco : {u'H', u'X'})
      for (const bool cerrado : {true, false})
        formas.push_back({tipo, hueco, cerrado, false, Lector::Objeto});
  formas.push_back({"Gen", u'H', false, true, Lector::Objeto});
  formas.push_back({"Gen", u'H', false, false, Lector::Procedural});
  formas.push_back({"PDef", u'H', true, false, Lector::Procedural});
  formas.push_back({"Gen", u'H', false, false, Lector::Motor});

  for (const Rectangulo* hueco : {&centrado, &descentrado}) {
    const Inercias esperadas = inercias_con_hueco(macizo, *hueco);
    double j_referencia = 0;
    for (const Forma& f : formas) {
      SCOPED_TRACE(describe(f) + (hueco == &centrado ? ", hueco centrado" : ", hueco descentrado"));
      escribe_con_hueco("Hueco", macizo, *hueco, f);
      TSeccion s = lee("Hueco", f);
      // An open outline has gained its closing point; a closed one has kept its own.
      EXPECT_EQ(s.datos.partes[2].num_puntos, 5);
      const Propiedades p = propiedades(s);
      EXPECT_NEAR(p.area, esperadas.area, 1e-12);
      EXPECT_NEAR(p.iy, esperadas.iy, 1e-12);
      EXPECT_NEAR(p.iz, esperadas.iz, 1e-12);
      if (hueco == &centrado) {
        EXPECT_GT(p.j, j_bredt);
        EXPECT_LT(p.j, j_macizo);
      }
      // The same section wherever it stands: the same constant, within the solver's tolerance.
      if (j_referencia == 0) j_referencia = p.j;
      EXPECT_NEAR(p.j, j_referencia, kToleranciaTorsion * j_referencia);

      // Turned about its centroid by a right angle and by an arbitrary one: Mohr's circle, the
      // sum Iy + Iz unchanged, and the same torsion constant.
      if (f.lector != Lector::Objeto) continue;
      for (const double a : {std::numbers::pi / 2, 0.7}) {
        SCOPED_TRACE("girada " + std::to_string(a));
        s.GiraSeccion(a);
        const Inercias girada = gira_mohr(esperadas, a);
        const Propiedades q = propiedades(s);
        EXPECT_NEAR(q.area, esperadas.area, 1e-12);
        EXPECT_NEAR(q.iy, girada.iy, 1e-12);
        EXPECT_NEAR(q.iz, girada.iz, 1e-12);
        EXPECT_NEAR(q.iy + q.iz, esperadas.iy + esperadas.iz, 1e-12);
        EXPECT_NEAR(q.j, j_referencia, kToleranciaTorsion * j_referencia);
      }
    }
  }
}

// Bars of every kind stand on corners of the outline that holds them ("P" on corners 1 and 3, "p"
// on corner 2, "f" on corner 4) and stay on them through every change of coordinates: the section
// object's turn-over and move of the y origin, the procedural readers' and the engine's own, and
// a file read as "Gen" and centred, then turned by GiraSeccion.
TEST_F(TransformacionesSeccion, BarrasDeCadaTipoSiguenAlContorno) {
  struct Ancla {
    int parte, barra, esquina;
  };
  const Ancla anclas[] = {{2, 1, 1}, {2, 2, 3}, {3, 1, 2}, {4, 1, 4}};
  const auto comprueba = [&](const seccion& s, const seccion& antes) {
    const parte& c = s.partes[1];
    // The outline has moved, so bars still on its corners have moved with it.
    EXPECT_TRUE(c.y[1] != antes.partes[1].y[1] || c.z[1] != antes.partes[1].z[1]);
    for (const Ancla& a : anclas) {
      const parte& b = s.partes[a.parte];
      EXPECT_NEAR(b.y[a.barra], c.y[a.esquina], 1e-12) << "parte " << a.parte;
      EXPECT_NEAR(b.z[a.barra], c.z[a.esquina], 1e-12) << "parte " << a.parte;
    }
  };

  // The outline runs counter-clockwise with z upwards, as a "Gen" file gives a solid part.
  TSeccion base = nueva("Barras");
  anade_parte(base, u'X', 1, {{1, 0}, {3, 0}, {3, 2}, {1, 2}, {1, 0}}).material = "HA-30";
  anade_parte(base, u'P', 2, {{1, 0}, {3, 2}}).diametro = 0.02;
  anade_parte(base, u'p', 2, {{3, 0}}).diametro = 0.02;
  anade_parte(base, u'f', 3, {{1, 2}});
  base.datos.partes[2].material = base.datos.partes[3].material = "B-500-S";
  base.datos.partes[4].material = "HA-30";

  struct Paso {
    const char* nombre;
    std::function<void(TSeccion&)> aplica;
  };
  const Paso pasos[] = {
      {"InvierteOrdenadas", [](TSeccion& s) { s.InvierteOrdenadas(); }},
      {"CentraAbscisas", [](TSeccion& s) { s.CentraAbscisas(); }},
      {"invierte_seccion_vertical", [](TSeccion& s) { invierte_seccion_vertical(s.datos); }},
      {"desplaza_origen_y_seccion", [](TSeccion& s) { desplaza_origen_y_seccion(s.datos); }},
      {"invierte_seccion_vertical_qvdc",
       [](TSeccion& s) { invierte_seccion_vertical_qvdc(s.datos); }},
      {"desplaza_origen_y_seccion_qvdc",
       [](TSeccion& s) { desplaza_origen_y_seccion_qvdc(s.datos); }},
  };
  for (const Paso& paso : pasos) {
    SCOPED_TRACE(paso.nombre);
    TSeccion s = base;
    paso.aplica(s);
    comprueba(s.datos, base.datos);
  }

  // Through a file: the writer writes the bars of "P" and "f" parts ("p" bars live only in
  // memory), upside down as a "Gen" file, whose reading turns them over, moves the y origin and
  // centres them; then the turn.
  TSeccion archivo = base;
  archivo.datos.partes[3].tipo = u'P';
  archivo.datos.tipo = "Gen";
  escribe(archivo);
  TSeccion leida = nueva("Barras");
  ASSERT_TRUE(leida.LeeArchivoSec(true, "", false, false));
  comprueba(leida.datos, base.datos);
  const seccion antes = leida.datos;
  leida.GiraSeccion(0.7);
  comprueba(leida.datos, antes);
}

}  // namespace
