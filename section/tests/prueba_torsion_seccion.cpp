// St Venant torsion constant of sections, against closed forms and published values: the solid
// circle and the ring (pi (D^4 - d^4) / 32), the equilateral triangle, the rectangle table (J =
// beta a b^3), Bredt's formula for a thin-walled box and the hollow-section formula of EN 10210-2
// for a thick one, the It column of the suite's own rolled-profile tables, and the beam-bridge
// example's precast beam against the sum of its rectangles (a lower bound) and the estimate for
// thick open sections. Then several materials and overlapping parts, degenerate outlines and the
// values kept from one call to the next.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <iomanip>
#include <limits>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "section/lectura_seccion.hpp"
#include "section/seccion.hpp"
#include "section/tests/ayuda_torsion.hpp"
#include "section/tests/ayuda_seccion.hpp"
#include "section/tests/ayuda_tablas_perfiles.hpp"
#include "section/torsion_seccion.hpp"

namespace {

using prueba_seccion::anade_parte;
using prueba_seccion::anade_rectangulo;
using prueba_seccion::fija_ley;

constexpr double kPi = std::numbers::pi;

class TorsionSeccion : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_lectura_seccion();
    reinicia_torsion_seccion();
  }
  void TearDown() override {
    reinicia_torsion_seccion();
    reinicia_lectura_seccion();
    PruebaConCarpeta::TearDown();
  }
  // Reads a section file of the temporary folder, its laws from there too.
  TSeccion lee_torsion(const std::string& nombre) const {
    TSeccion s;
    s.carpeta_seccion = sistema();
    s.materiales.carpeta = sistema() + "\\";
    s.nombre_archivo = nombre;
    EXPECT_TRUE(s.LeeArchivoSec(false, "", false, false));
    return s;
  }
  // Copies a file of the repository into the temporary folder.
  void copia_torsion(const std::filesystem::path& desde) const {
    std::filesystem::copy_file(desde, host(desde.filename().string()),
                               std::filesystem::copy_options::overwrite_existing);
  }
};

// A section of one law of modulus 30 GPa (kN/m2).
TSeccion seccion_torsion() {
  TSeccion s;
  fija_ley(s, 1, 30e6);
  return s;
}

// A rectangle as a one-trapezoid stack, b wide and h deep, top at z = 0, centred on y = 0.
void anade_pila_torsion(TSeccion& s, int ley, double b, double h) {
  parte& p = anade_parte(s, u'T', ley, {});
  p.num_trapecios = 1;
  p.b_sup[1] = p.b_inf[1] = b;
  p.canto[1] = h;
  s.GeneraPuntosParte(s.datos.num_partes);
}

// The torsion constant of a rectangle a x b (a >= b) from the rectangle table: beta a b^3.
double rectangulo_tabla(double beta, double a, double b) { return beta * a * b * b * b; }

// ---------------------------------------------------------------------------------------------
// Closed forms

// A circle of 360 sides (the polygon's own constant is within 0.01 % of the circle's) and a ring
// of 240 sides a circle (within 0.03 %) read from a section file: the ring's outline runs round
// the outer circle, along a slit to the inner one, round it the other way and back, so the slit
// must neither cut nor add.
TEST_F(TorsionSeccion, CirculoMacizoYAnilloComoPiD4Entre32) {
  const double D = 0.8, d = 0.5;
  TSeccion circulo = seccion_torsion();
  parte& c = anade_parte(circulo, u'C', 1, {});
  c.num_puntos = 360;
  c.radio = D / 2;
  circulo.GeneraPuntosParte(1);
  circulo.InvierteOrdenadas();
  const double macizo = kPi * std::pow(D, 4) / 32;
  EXPECT_NEAR(circulo.CalculaConstanteTorsion() / macizo, 1.0, 0.005);

  copia_torsion(std::filesystem::path(DATOS_PRUEBA) / "S355.MAT");
  std::ostringstream area;
  area << std::setprecision(17) << kPi * (D * D - d * d) / 4;
  escribe_bytes("Anillo.sec", "**SECCION\r\nAnillo\r\nCir\r\n1 partes\r\nA 0.00\r\n0 anillo\r\n" +
                                  std::to_string(D / 2) + "\r\n0.0\r\n240\r\n240\r\n0.0 0.0\r\n" +
                                  area.str() + "\r\n0 0 Predeformaciones\r\nS355\r\n");
  const TSeccion anillo = lee_torsion("Anillo");
  ASSERT_EQ(anillo.datos.partes[1].num_puntos, 483);
  const double hueco = kPi * (std::pow(D, 4) - std::pow(d, 4)) / 32;
  EXPECT_NEAR(anillo.CalculaConstanteTorsion() / hueco, 1.0, 0.005);
}

// An equilateral triangle of side a, J = sqrt(3) a^4 / 80 (exact), within 0.5 %: its sides are
// slanted, so the points the mesher adds along them are rounded off the sides.
TEST_F(TorsionSeccion, TrianguloEquilateroComoRaiz3A4Entre80) {
  const double a = 0.5;
  TSeccion s = seccion_torsion();
  anade_parte(s, u'X', 1, {{0, 0}, {a / 2, a * std::sqrt(3.0) / 2}, {a, 0}, {0, 0}});
  EXPECT_NEAR(s.CalculaConstanteTorsion() / (std::sqrt(3.0) * std::pow(a, 4) / 80), 1.0, 0.005);
}

// The rectangle table (beta to three figures) within 1 %, lying and standing.
TEST_F(TorsionSeccion, RectangulosSegunLaTablaDeBeta) {
  struct Caso {
    double relacion, beta;
    bool de_pie;  // the long side vertical
  };
  const Caso casos[] = {{1, 0.141, false}, {2, 0.229, true}, {5, 0.291, false}, {10, 0.312, true}};
  const double b = 0.2;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.relacion);
    const double a = c.relacion * b;
    TSeccion s = seccion_torsion();
    if (c.de_pie)
      anade_pila_torsion(s, 1, b, a);
    else
      anade_pila_torsion(s, 1, a, b);
    EXPECT_NEAR(s.CalculaConstanteTorsion() / rectangulo_tabla(c.beta, a, b), 1.0, 0.01);
  }
}

// Boxes as an outer outline and a hole run the other way. A thin box (walls of 15 and 25 mm in a
// 2 x 1 m box) by Bredt, J = 4 Am^2 / (integral of ds / t) on the mid-line, within 3 %. A thick
// square one (1 m, walls of 0.1 m, sharp corners) by the formula of EN 10210-2 for hollow
// sections, It = t^3 hp / 3 + 2 K Ah with hp = 2 ((b - t) + (h - t)), Ah = (b - t)(h - t),
// K = 2 t Ah / hp: that is Bredt on the mid-line plus the walls' own open-section term, and it
// leaves out the stiffness of thick corners, so it falls short here, by 4 %. A finite-difference
// solution of the stress function on grids of 1/200, 1/400 and 1/800 of the side (phi = 0 outside,
// one unknown constant over the hole), extrapolated, gives 0.07709 m4: within 0.5 %.
TEST_F(TorsionSeccion, CajonesSegunBredtYSegunLaNormaDePerfilesHuecos) {
  const auto cajon = [](double B, double H, double tw, double tf) {
    TSeccion s = seccion_torsion();
    anade_rectangulo(s, 1, 0, 0, B, H);
    anade_parte(s, u'H', 1, {{tw, tf}, {B - tw, tf}, {B - tw, H - tf}, {tw, H - tf}, {tw, tf}});
    return s.CalculaConstanteTorsion();
  };
  {
    const double B = 2.0, H = 1.0, tw = 0.015, tf = 0.025;
    const double am = (B - tw) * (H - tf);
    const double bredt = 4 * am * am / (2 * (B - tw) / tf + 2 * (H - tf) / tw);
    EXPECT_NEAR(cajon(B, H, tw, tf) / bredt, 1.0, 0.03);
  }
  {
    const double b = 1.0, t = 0.1;
    const double hp = 4 * (b - t), ah = (b - t) * (b - t), k = 2 * t * ah / hp;
    const double norma = t * t * t * hp / 3 + 2 * k * ah;
    const double J = cajon(b, b, t, t);
    EXPECT_GT(J, norma);
    EXPECT_LT(J, 1.05 * norma);
    EXPECT_NEAR(J / 0.07709, 1.0, 0.005);
  }
}

// ---------------------------------------------------------------------------------------------
// Published values

// The rolled profiles as the suite builds them (one outline, each root and toe fillet drawn with
// six chords) against the It column of data/DatosPerfiles: the generator works the column out by
// finite differences of Prandtl's stress function on the outline with its fillets drawn fine, a
// method of its own, so the two solutions check each other. Within 2 %: the six chords add a
// little to every fillet and the finite elements stand a little above the exact value, so the
// model comes out 0.1 to 1.4 % above the column, most for the HP piles and the lightest HD,
// whose fillets are large beside their walls. Every kind of outline, the sizes where the
// catalogues' closed formula strays most among them: the smallest IPE, the HP and the lightest
// HD (the formula 4 to 30 % high), the tapered flanges of IPN and UPN and the channels (the
// thin-walled sum of flanges and web, 11 to 19 % low).
TEST_F(TorsionSeccion, PerfilesLaminadosSegunLaColumnaItDeSusTablas) {
  struct Caso {
    const char* tabla;
    const char* designacion;
    int tipo;  // the section model's kind: 0 I, 1 tapered I, 2 U, 3 tapered U
  };
  const Caso casos[] = {
      {"IPE.TXT", "IPE 80", 0},         {"IPE.TXT", "IPE 200", 0},
      {"IPE.TXT", "IPE 300", 0},        {"IPE.TXT", "IPE 600", 0},
      {"HEB.TXT", "HE 200 A", 0},       {"HEB.TXT", "HE 300 B", 0},
      {"HEB.TXT", "HE 1000 B", 0},      {"HEB.TXT", "HE 1000 M", 0},
      {"HP.TXT", "HP 220x57", 0},       {"HP.TXT", "HP 320x88", 0},
      {"HD.TXT", "HD 320x74.2", 0},     {"HD.TXT", "HD 400x1086", 0},
      {"UC.TXT", "UC 152x152x23", 0},   {"IPN.TXT", "IPN 80", 1},
      {"IPN.TXT", "IPN 600", 1},        {"UPE.TXT", "UPE 80", 2},
      {"UPE.TXT", "UPE 400", 2},        {"UPN.TXT", "UPN 50", 3},
      {"UPN.TXT", "UPN 200", 3},        {"UPN.TXT", "UPN 400", 3},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.designacion);
    const prueba_perfiles::FilaPerfil f(c.tabla, c.designacion);
    TSeccion s;
    s.materiales.carpeta = ruta_sistema(DATOS_PRUEBA);
    s.CreaPerfilMetalico(c.designacion, "S355", f["h"], f["b"], f["tw"], f["tf"], f["r"], f["d"],
                         c.tipo == 1 || c.tipo == 3 ? f["r2"] : 0.0, c.tipo);
    EXPECT_NEAR(s.CalculaConstanteTorsion() * 1e8 / f["It"], 1.0, 0.02);
  }
}

// The precast beam of the beam-bridge example: a top slab 2.6 x 0.25 m, a web 0.2 m thick, a
// bottom flange 0.6 x 0.2 m, and haunches 0.15 m deep where the web meets each flange.
// - A lower bound: the slab, the web between the flanges (1.1 m) and the bottom flange, each
//   twisted on its own: with beta 0.313 (a/b = 10.4), 0.293 (5.5) and 0.263 (3) from the
//   rectangle table, 0.01656 m4. (The stress function of each vanishes on its own edges, so
//   together they are an admissible stress function of the whole beam.)
// - The estimate for thick open sections with their joints (section/tests/ayuda_torsion.hpp),
//   0.02379 m4; such estimates hold to about 10 %.
// The polar second moment that bars were given in its place is 25 times as much.
TEST_F(TorsionSeccion, VigaPrefabricadaDelPuenteDeVigas) {
  const std::filesystem::path ejemplo =
      std::filesystem::path(RAIZ_FUENTES) / "data" / "ejemplos" / "puente-vigas";
  copia_torsion(ejemplo / "SECCIONES" / "Viga1.sec");
  copia_torsion(ejemplo / "MATERIALES" / "HA-40.MAT");
  const TSeccion s = lee_torsion("Viga1.sec");

  const double rectangulos = rectangulo_tabla(0.313, 2.6, 0.25) +
                             rectangulo_tabla(0.293, 1.1, 0.2) + rectangulo_tabla(0.263, 0.6, 0.2);
  const double estimacion = torsion_viga_prefabricada_estimada();
  EXPECT_NEAR(rectangulos, 0.01656, 0.000005);
  EXPECT_NEAR(estimacion, 0.02379, 0.000005);

  const double J = s.CalculaConstanteTorsion();
  EXPECT_GT(J, rectangulos);
  EXPECT_NEAR(J / estimacion, 1.0, 0.10);
  EXPECT_NEAR(s.CalculaInerciaPolar() / J, 25.0, 1.0);
}

// ---------------------------------------------------------------------------------------------
// Materials, overlaps and separate pieces

TEST_F(TorsionSeccion, VariosMaterialesYPartesSolapadas) {
  const double a = 0.6, b = 0.2;
  // One rectangle, and the same rectangle as two halves of one law that share an edge.
  TSeccion entero = seccion_torsion();
  anade_rectangulo(entero, 1, 0, 0, a, b);
  TSeccion mitades = seccion_torsion();
  anade_rectangulo(mitades, 1, 0, 0, a / 2, b);
  anade_rectangulo(mitades, 1, a / 2, 0, a / 2, b);
  EXPECT_NEAR(mitades.CalculaConstanteTorsion() / entero.CalculaConstanteTorsion(), 1.0, 0.005);

  // Two separate pieces, the second of twice the modulus: each adds its own constant, the second
  // twice over (homogenised to part 1's law).
  TSeccion dos = seccion_torsion();
  fija_ley(dos, 2, 60e6);
  anade_rectangulo(dos, 1, 0, 0, a, b);    // a/b = 3: beta 0.263
  anade_rectangulo(dos, 2, 0, 1.0, b, b);  // a square: beta 0.141
  const double separados = rectangulo_tabla(0.263, a, b) + 2 * rectangulo_tabla(0.141, b, b);
  EXPECT_NEAR(dos.CalculaConstanteTorsion() / separados, 1.0, 0.01);

  // A square over the same square: twice the material where they overlap, as in the area.
  TSeccion doble = seccion_torsion();
  anade_rectangulo(doble, 1, 0, 0, b, b);
  anade_rectangulo(doble, 1, 0, 0, b, b);
  EXPECT_NEAR(doble.CalculaConstanteTorsion() / (2 * rectangulo_tabla(0.141, b, b)), 1.0, 0.01);

  // A hole of a stiffer law than the solid it lies in leaves a void (the weights add up to less
  // than zero there), the same as a hole of the solid's own law.
  const auto con_hueco = [&](double modulo_hueco) {
    TSeccion s = seccion_torsion();
    fija_ley(s, 2, modulo_hueco);
    anade_rectangulo(s, 1, 0, 0, 1.0, 1.0);
    anade_parte(s, u'H', 2, {{0.3, 0.3}, {0.7, 0.3}, {0.7, 0.7}, {0.3, 0.7}, {0.3, 0.3}});
    return s.CalculaConstanteTorsion();
  };
  EXPECT_NEAR(con_hueco(60e6) / con_hueco(30e6), 1.0, 1e-9);
}

// ---------------------------------------------------------------------------------------------
// Degenerate outlines and failures

TEST_F(TorsionSeccion, ContornosDegeneradosYFallos) {
  const double a = 0.4, b = 0.2;
  const double tabla = rectangulo_tabla(0.229, a, b);

  // Nothing that encloses area: no value, but the cause (a torsion constant of 0 would make the
  // frame divide by it).
  TSeccion vacia = seccion_torsion();
  TSeccion recta = seccion_torsion();  // collinear points: no area
  anade_parte(recta, u'X', 1, {{0, 0}, {0.1, 0}, {0.3, 0}, {0, 0}});
  for (const TSeccion* s : {&vacia, &recta}) {
    try {
      s->CalculaConstanteTorsion();
      ADD_FAILURE() << "sin error";
    } catch (const ErrorCalculo& e) {
      EXPECT_NE(std::string(e.what()).find("no tiene ningún contorno que encierre área"),
                std::string::npos)
          << e.what();
    }
  }

  // The rectangle with every point repeated, a point in the middle of each side and no closing
  // point; and run the other way round.
  TSeccion sucia = seccion_torsion();
  anade_parte(sucia, u'X', 1,
              {{0, 0},
               {0, 0},
               {0, b / 2},
               {0, b},
               {0, b},
               {a / 2, b},
               {a, b},
               {a, b},
               {a, b / 2},
               {a, 0},
               {a, 0},
               {a / 2, 0}});
  EXPECT_NEAR(sucia.CalculaConstanteTorsion() / tabla, 1.0, 0.01);
  TSeccion limpia = seccion_torsion();
  anade_rectangulo(limpia, 1, 0, 0, a, b);
  TSeccion al_reves = seccion_torsion();
  anade_parte(al_reves, u'X', 1, {{0, 0}, {a, 0}, {a, b}, {0, b}, {0, 0}});
  EXPECT_NEAR(al_reves.CalculaConstanteTorsion() / limpia.CalculaConstanteTorsion(), 1.0, 1e-9);

  // Bars and inactive parts add nothing: the same outline, the same value.
  TSeccion con_barras = seccion_torsion();
  anade_rectangulo(con_barras, 1, 0, 0, a, b);
  parte& barras = anade_parte(con_barras, u'P', 1, {{0.05, 0.05}, {0.35, 0.05}});
  barras.diametro = 0.025;
  anade_rectangulo(con_barras, 1, 0, 1.0, 2.0, 2.0).inactiva = true;
  EXPECT_EQ(con_barras.CalculaConstanteTorsion(), limpia.CalculaConstanteTorsion());

  // An outline that touches itself at one point (two squares corner to corner): the point
  // carries no shear, so the two squares twist each on its own (the meshes join them at a node,
  // which the refinement makes negligible).
  TSeccion ocho = seccion_torsion();
  anade_parte(
      ocho, u'X', 1,
      {{0, 0}, {0, b}, {b, b}, {b, 2 * b}, {2 * b, 2 * b}, {2 * b, b}, {b, b}, {b, 0}, {0, 0}});
  EXPECT_NEAR(ocho.CalculaConstanteTorsion() / (2 * rectangulo_tabla(0.141, b, b)), 1.0, 0.03);

  // Failures end the request with a message.
  TSeccion sin_modulo;
  anade_rectangulo(sin_modulo, 1, 0, 0, a, b);
  EXPECT_THROW(sin_modulo.CalculaConstanteTorsion(), ErrorCalculo);
  TSeccion no_numero = seccion_torsion();
  anade_parte(no_numero, u'X', 1,
              {{0, 0}, {0, b}, {std::numeric_limits<double>::quiet_NaN(), b}, {a, 0}, {0, 0}});
  EXPECT_THROW(no_numero.CalculaConstanteTorsion(), ErrorCalculo);
  // An outline of 201 chords of a circle that cross one another some ten thousand times, many
  // of them nearly at one point: a value or a message, never a crash.
  TSeccion enredo = seccion_torsion();
  parte& cuerdas = anade_parte(enredo, u'X', 1, {});
  for (int i = 1; i <= 202; ++i) {
    const double angulo = -2 * kPi * 0.37 * ((i - 1) % 201);
    cuerdas.y[i] = std::cos(angulo);
    cuerdas.z[i] = std::sin(angulo);
  }
  cuerdas.num_puntos = 202;
  try {
    EXPECT_GT(enredo.CalculaConstanteTorsion(), 0.0);
  } catch (const ErrorCalculo& e) {
    EXPECT_NE(std::string(e.what()).find("constante de torsión"), std::string::npos) << e.what();
  }
  // A plate a millionth as thick as it is wide would need a mesh far past the bound: the
  // refinement stops there.
  TSeccion lamina = seccion_torsion();
  anade_rectangulo(lamina, 1, 0, 0, 1.0, 1e-6);
  try {
    lamina.CalculaConstanteTorsion();
    ADD_FAILURE() << "sin error";
  } catch (const ErrorCalculo& e) {
    EXPECT_NE(std::string(e.what()).find("la malla necesitaría más de"), std::string::npos)
        << e.what();
  }
}

// ---------------------------------------------------------------------------------------------
// Kept values

// The same section read twice is solved once; a moved point or another modulus is solved again.
TEST_F(TorsionSeccion, SeResuelveUnaVezPorGeometriaYPesos) {
  copia_torsion(std::filesystem::path(DATOS_PRUEBA) / "HA-30.MAT");
  escribe_bytes("Losa.sec",
                "**SECCION\r\nLosa\r\nGen\r\n1 partes\r\nX 0.00\r\n5 contorno\r\n"
                "-0.5 0.0\r\n0.5 0.0\r\n0.5 0.3\r\n-0.5 0.3\r\n-0.5 0.0\r\n0 0\r\nHA-30\r\n");
  TSeccion primera = lee_torsion("Losa");
  const double J = primera.CalculaConstanteTorsion();
  EXPECT_EQ(numero_soluciones_torsion(), 1);
  const TSeccion segunda = lee_torsion("Losa");
  EXPECT_EQ(segunda.CalculaConstanteTorsion(), J);
  EXPECT_EQ(numero_soluciones_torsion(), 1);

  // Turned over by the reader, points 3 and 4 are on the top face: a thinner slab.
  primera.datos.partes[1].z[3] += 0.01;
  primera.datos.partes[1].z[4] += 0.01;
  EXPECT_LT(primera.CalculaConstanteTorsion(), J);
  EXPECT_EQ(numero_soluciones_torsion(), 2);

  // Two pieces of two laws: the weight of the second is part of what was solved.
  TSeccion dos = seccion_torsion();
  fija_ley(dos, 2, 30e6);
  anade_rectangulo(dos, 1, 0, 0, 0.4, 0.2);
  anade_rectangulo(dos, 2, 0, 1.0, 0.4, 0.2);
  const double iguales = dos.CalculaConstanteTorsion();
  fija_ley(dos, 2, 60e6);
  EXPECT_NEAR(dos.CalculaConstanteTorsion() / iguales, 1.5, 0.005);
  EXPECT_EQ(numero_soluciones_torsion(), 4);

  reinicia_torsion_seccion();
  EXPECT_EQ(numero_soluciones_torsion(), 0);
  EXPECT_EQ(segunda.CalculaConstanteTorsion(), J);
  EXPECT_EQ(numero_soluciones_torsion(), 1);
}

}  // namespace
