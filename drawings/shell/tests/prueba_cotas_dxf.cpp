// The linear dimensions: lines, ticks and value texts against hand-computed positions.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/errores.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "dxf/cabecera_dxf.hpp"
#include "drawings/shell/cotas_dxf.hpp"
#include "dxf/entidades_dxf.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "dxf/tests/ayuda_auditoria_dxf.hpp"
#include "dxf/tests/ayuda_entidades_dxf.hpp"

namespace {

// One entity read back from the file: its type, colour and the values of the groups we check.
constexpr double kCtaTol = 1e-4;

// Compares the ends in the order they were written, so a line drawn from its other end fails. The
// checks are non-fatal and carry que, so one bad entity reports each wrong coordinate with its
// name. Colour is not checked here; the callers do that where it matters.
void cta_linea(const EntidadDxfLeida& e, double x1, double y1, double x2, double y2,
               const std::string& que) {
  EXPECT_EQ(e.tipo, "LINE") << que;
  EXPECT_NEAR(e.x1, x1, kCtaTol) << que;
  EXPECT_NEAR(e.y1, y1, kCtaTol) << que;
  EXPECT_NEAR(e.x2, x2, kCtaTol) << que;
  EXPECT_NEAR(e.y2, y2, kCtaTol) << que;
}

// The dimension functions read global state (AjustesDXF, EscalaDibujo and, for the sloping bar,
// AtributosDXF). SetUp gives every test the same known values and TearDown puts the globals back,
// so no test depends on what ran before it. The expected coordinates below hold only for these
// settings.
class CotasDXF : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_ajustes_dxf();
    reinicia_contador_entidades_dxf();
    EscalaDibujo = 1.0;
    // A0 0.10, A1 0.05, A2 0.04, SP_0 0.50, A3 0.02, h 0.10; colours 1, 2, 3.
    const char* valores[] = {"0.10", "0.05", "0.04", "0.50", "0.02", "0.10", "1", "2", "3"};
    // The position in the array chooses the key: index 0 goes to Edit414, index 5 (the text height
    // 0.10) to Edit419 and index 8 to Edit422. Inserting or reordering a value would shift all
    // those after it.
    for (int i = 0; i < 9; ++i) AjustesDXF.FijaTexto("Edit" + std::to_string(414 + i), valores[i]);
    AtributosDXF = Reg_AtribDXF{};
  }
  void TearDown() override {
    reinicia_ajustes_dxf();
    reinicia_contador_entidades_dxf();
    EscalaDibujo = 1.0;
    AtributosDXF = Reg_AtribDXF{};
    PruebaConCarpeta::TearDown();
  }

  // Runs the drawing callback on a newly created file, closes it and parses what was written, so
  // the tests check the file's contents and not values in memory. The file holds bare entities
  // without a header. An exception from the callback passes straight out to the caller, before the
  // close and the read-back.
  std::vector<EntidadDxfLeida> dibuja(const std::function<void(TArchivoTexto&)>& e) {
    TArchivoTexto f;
    f.asigna("cotas.dxf");
    // A non-fatal check, because the ASSERT macros need a function returning void and this one
    // returns the entities.
    EXPECT_TRUE(f.crea());
    e(f);
    f.cierra();
    return lee_entidades_dxf(lee_bytes("cotas.dxf"));
  }
};

using CtaMiembro =
    std::function<void(TArchivoTexto&, Reg_AtribDXF&, double L, double X, double Y, int fila)>;

// Adapts a function that takes its own text to the common CtaMiembro signature, so one table can
// run them all. The two coordinates before the record and the two after X and Y are fixed at 0.
// The text is captured by value because the returned callable outlives the reference parameter.
CtaMiembro cta_con_texto(void (*m)(TArchivoTexto&, double, double, Reg_AtribDXF&,
                                   const std::string&, double, double, double, double, double, int),
                         const std::string& t) {
  return [m, t](TArchivoTexto& f, Reg_AtribDXF& a, double L, double X, double Y, int n) {
    m(f, 0, 0, a, t, L, X, Y, 0, 0, n);
  };
}
// The same adapter for the functions that build the text from the length L.
CtaMiembro cta_sin_texto(void (*m)(TArchivoTexto&, double, double, Reg_AtribDXF&, double, double,
                                   double, double, double, int)) {
  return [m](TArchivoTexto& f, Reg_AtribDXF& a, double L, double X, double Y, int n) {
    m(f, 0, 0, a, L, X, Y, 0, 0, n);
  };
}

// The whole of a left dimension: line order, colours, ticks, text and the record left behind.
TEST_F(CotasDXF, VerticalIzquierdaCompleta) {
  Reg_AtribDXF a;
  a.Capa = "COTAS";
  // A colour other than 0 on entry, so that the check for 0 at the end proves the call reset it.
  a.Entero2 = 7;
  const auto e =
      dibuja([&](TArchivoTexto& f) { acota_vertical_izq(f, 0, 0, a, 2.0, 0.0, 10.0, 0, 0, 1); });
  // Fatal, because the indexing below needs all six entities: extension, dimension line,
  // extension, two ticks, text.
  ASSERT_EQ(e.size(), 6u);
  // The extension starts at the 0.50 separation and ends at 0.50 + 0.10 + 0.05 = 0.65 from the
  // measured point.
  cta_linea(e[0], -0.5, 10, -0.65, 10, "extension arriba");
  // The line stands 0.50 + 0.10 = 0.60 to the left and overshoots both ends by 0.05: from 10.05
  // down to 10 - 2 - 0.05 = 7.95.
  cta_linea(e[1], -0.6, 10.05, -0.6, 7.95, "linea de cota");
  cta_linea(e[2], -0.5, 8, -0.65, 8, "extension abajo");
  cta_linea(e[3], -0.62, 10.02, -0.58, 9.98, "marca arriba");
  cta_linea(e[4], -0.62, 8.02, -0.58, 7.98, "marca abajo");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(e[i].color, 1) << i;
  EXPECT_EQ(e[3].color, 2);
  EXPECT_EQ(e[4].color, 2);
  EXPECT_EQ(e[5].tipo, "TEXT");
  EXPECT_EQ(e[5].color, 3);
  EXPECT_EQ(e[5].texto, "2.00");
  // The text sits 0.02 beyond the dimension line: -0.60 - 0.02.
  EXPECT_NEAR(e[5].x1, -0.62, kCtaTol);
  // Centred on the middle of the length: 9 less half the text's width. The expected values fit
  // 0.045 per character with the decimal point left out, so "2.00" counts three: 9 - 0.135 =
  // 8.865.
  EXPECT_NEAR(e[5].y1, 8.865, kCtaTol);
  EXPECT_NEAR(e[5].altura, 0.1, 1e-12);
  EXPECT_NEAR(e[5].angulo, 90.0, 1e-12);
  // The record: height h, the last rotation, colour back to 0.
  EXPECT_EQ(a.Entero2, 0);
  EXPECT_DOUBLE_EQ(a.AlturaTexto, 0.1);
  EXPECT_DOUBLE_EQ(a.AnguloTexto, 90.0);
}

// Every member: the dimension line, the first tick and the text, short and long, rows 1 to 3,
// centimetres on and off, scale 1 and 2, a dimension across x = 0.
TEST_F(CotasDXF, TablaDeCasos) {
  struct Caso {
    const char* nombre;
    CtaMiembro miembro;
    double L, X, Y;
    // Rows stack away from the element. At scale 1 row 1 lies at 0.60, row 2 at 0.90 and row 3 at
    // 1.20; at scale 2 these distances double.
    int fila;
    // Centimetres instead of metres: 0.5 is written "50" and not "0.50". A text given by the
    // caller stays as it is.
    bool cm;
    double escala;
    double cota[4];   // dimension line
    double marca[4];  // first tick
    std::string texto;
    // Insertion point and rotation of the text, in degrees.
    double tx, ty, giro;
  };
  // A length of 0.5 still counts as long and 0.49 as short. A short vertical dimension lays its
  // text flat beside the line; a short horizontal one turns it to 90, unless the caller supplied
  // the text, which stays at 0. The 1.125 and 1.375 cases are exact ties in centimetres (112.5 and
  // 137.5) and both go to the even number, 112 and 138. Short bottom texts of two and four
  // characters start 0.22 and 0.42 below the line, but a single character starts 0.165 below, so
  // it has a case of its own.
  const std::vector<Caso> casos = {
      {"izq larga fila 1",
       cta_sin_texto(acota_vertical_izq),
       2.0,
       0,
       10,
       1,
       false,
       1,
       {-0.6, 10.05, -0.6, 7.95},
       {-0.62, 10.02, -0.58, 9.98},
       "2.00",
       -0.62,
       8.865,
       90},
      {"izq corta fila 3",
       cta_sin_texto(acota_vertical_izq),
       0.49,
       0,
       10,
       3,
       false,
       1,
       {-1.2, 10.05, -1.2, 9.46},
       {-1.22, 10.02, -1.18, 9.98},
       "0.49",
       -1.62,
       9.705,
       0},
      {"izq escala 2",
       cta_sin_texto(acota_vertical_izq),
       2.0,
       0,
       10,
       1,
       false,
       2,
       {-1.2, 10.1, -1.2, 7.9},
       {-1.24, 10.04, -1.16, 9.96},
       "2.00",
       -1.24,
       8.73,
       90},
      {"izq escala 2 fila 3",
       cta_sin_texto(acota_vertical_izq),
       2.0,
       0,
       10,
       3,
       false,
       2,
       {-2.4, 10.1, -2.4, 7.9},
       {-2.44, 10.04, -2.36, 9.96},
       "2.00",
       -2.44,
       8.73,
       90},
      {"izq texto largo",
       cta_con_texto(acota_vertical_izq_texto, "L=1.5"),
       1.0,
       0,
       10,
       1,
       true,
       1,
       {-0.6, 10.05, -0.6, 8.95},
       {-0.62, 10.02, -0.58, 9.98},
       "L=1.5",
       -0.62,
       9.32,
       90},
      {"izq texto corto",
       cta_con_texto(acota_vertical_izq_texto, "ab"),
       0.3,
       0,
       10,
       1,
       false,
       1,
       {-0.6, 10.05, -0.6, 9.65},
       {-0.62, 10.02, -0.58, 9.98},
       "ab",
       -0.82,
       9.8,
       0},
      {"der 0.5 es larga, fila 2, cm",
       cta_sin_texto(acota_vertical_der),
       0.5,
       1,
       0,
       2,
       true,
       1,
       {1.9, 0.05, 1.9, -0.55},
       {1.88, 0.02, 1.92, -0.02},
       "50",
       1.88,
       -0.34,
       90},
      {"der corta cm",
       cta_sin_texto(acota_vertical_der),
       0.3,
       0,
       0,
       1,
       true,
       1,
       {0.6, 0.05, 0.6, -0.35},
       {0.58, 0.02, 0.62, -0.02},
       "30",
       0.68,
       -0.2,
       0},
      {"sup cruza x = 0",
       cta_sin_texto(acota_horizontal_sup),
       2.0,
       -1,
       0,
       1,
       false,
       1,
       {-1.05, 0.6, 1.05, 0.6},
       {-1.02, 0.58, -0.98, 0.62},
       "2.00",
       -0.135,
       0.62,
       0},
      {"sup corta",
       cta_sin_texto(acota_horizontal_sup),
       0.2,
       0,
       0,
       1,
       false,
       1,
       {-0.05, 0.6, 0.25, 0.6},
       {-0.02, 0.58, 0.02, 0.62},
       "0.20",
       0.15,
       0.67,
       90},
      {"sup texto corta sin giro",
       cta_con_texto(acota_horizontal_sup_texto, "A"),
       0.2,
       0,
       0,
       1,
       false,
       1,
       {-0.05, 0.6, 0.25, 0.6},
       {-0.02, 0.58, 0.02, 0.62},
       "A",
       0.055,
       0.62,
       0},
      {"inf cm 112 (par)",
       cta_sin_texto(acota_horizontal_inf),
       1.125,
       0,
       0,
       1,
       true,
       1,
       {-0.05, -0.6, 1.175, -0.6},
       {-0.02, -0.62, 0.02, -0.58},
       "112",
       0.4275,
       -0.72,
       0},
      {"inf cm 138 (par)",
       cta_sin_texto(acota_horizontal_inf),
       1.375,
       0,
       0,
       1,
       true,
       1,
       {-0.05, -0.6, 1.425, -0.6},
       {-0.02, -0.62, 0.02, -0.58},
       "138",
       0.5525,
       -0.72,
       0},
      {"inf corta 1 caracter",
       cta_sin_texto(acota_horizontal_inf),
       0.04,
       0,
       0,
       1,
       true,
       1,
       {-0.05, -0.6, 0.09, -0.6},
       {-0.02, -0.62, 0.02, -0.58},
       "4",
       0.07,
       -0.765,
       90},
      {"inf corta 2 caracteres",
       cta_sin_texto(acota_horizontal_inf),
       0.12,
       0,
       0,
       1,
       true,
       1,
       {-0.05, -0.6, 0.17, -0.6},
       {-0.02, -0.62, 0.02, -0.58},
       "12",
       0.11,
       -0.82,
       90},
      {"inf fila 2 cruza x = 0",
       cta_sin_texto(acota_horizontal_inf),
       2.0,
       -1,
       0,
       2,
       false,
       1,
       {-1.05, -0.9, 1.05, -0.9},
       {-1.02, -0.92, -0.98, -0.88},
       "2.00",
       -0.135,
       -1.02,
       0},
      {"inf texto corta sin giro",
       cta_con_texto(acota_horizontal_inf_texto, "A"),
       0.2,
       0,
       0,
       1,
       false,
       1,
       {-0.05, -0.6, 0.25, -0.6},
       {-0.02, -0.62, 0.02, -0.58},
       "A",
       0.055,
       -0.72,
       0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Both globals are set on every pass, before drawing, so no case inherits the units or scale
    // of the previous one.
    AjustesDXF.FijaMarcada(1, c.cm);
    EscalaDibujo = c.escala;
    Reg_AtribDXF a;
    const auto e = dibuja([&](TArchivoTexto& f) { c.miembro(f, a, c.L, c.X, c.Y, c.fila); });
    ASSERT_EQ(e.size(), 6u);
    cta_linea(e[1], c.cota[0], c.cota[1], c.cota[2], c.cota[3], "linea de cota");
    cta_linea(e[3], c.marca[0], c.marca[1], c.marca[2], c.marca[3], "primera marca");
    EXPECT_EQ(e[5].tipo, "TEXT");
    EXPECT_EQ(e[5].texto, c.texto);
    EXPECT_NEAR(e[5].x1, c.tx, kCtaTol);
    EXPECT_NEAR(e[5].y1, c.ty, kCtaTol);
    EXPECT_NEAR(e[5].angulo, c.giro, 1e-12);
    // The text height follows the drawing scale, like the offsets: 0.1 becomes 0.2 at scale 2.
    EXPECT_NEAR(e[5].altura, 0.1 * c.escala, 1e-12);
    EXPECT_EQ(a.Entero2, 0);
  }
}

// A horizontal bar dimensions as the bottom dimension, on the shared record and whatever the
// order of its ends; a sloping one shrinks its offsets by the cosine and turns its text.
TEST_F(CotasDXF, BarraInclinada) {
  // The reference drawing: length 2 from x = -1 at y = 3 on row 2, the same span as the bar below.
  // It uses a record of its own, while the bar function works on the shared AtributosDXF.
  const auto inf = dibuja([](TArchivoTexto& f) {
    Reg_AtribDXF a;
    acota_horizontal_inf(f, 0, 0, a, 2.0, -1.0, 3.0, 0, 0, 2);
  });
  for (const bool invertida : {false, true}) {
    SCOPED_TRACE(invertida ? "invertida" : "en orden");
    const auto e = dibuja([&](TArchivoTexto& f) {
      if (invertida) {
        acota_barra_inclinada(f, 1.0, 3.0, -1.0, 3.0, 2.0, 2);
      } else {
        acota_barra_inclinada(f, -1.0, 3.0, 1.0, 3.0, 2.0, 2);
      }
    });
    // Fatal, since the loop indexes both drawings with the same i.
    ASSERT_EQ(e.size(), inf.size());
    for (std::size_t i = 0; i < e.size(); ++i) {
      EXPECT_EQ(e[i].tipo, inf[i].tipo) << i;
      EXPECT_EQ(e[i].color, inf[i].color) << i;
      EXPECT_DOUBLE_EQ(e[i].x1, inf[i].x1) << i;
      EXPECT_DOUBLE_EQ(e[i].y1, inf[i].y1) << i;
      EXPECT_DOUBLE_EQ(e[i].x2, inf[i].x2) << i;
      EXPECT_DOUBLE_EQ(e[i].y2, inf[i].y2) << i;
      EXPECT_EQ(e[i].texto, inf[i].texto) << i;
      EXPECT_DOUBLE_EQ(e[i].angulo, inf[i].angulo) << i;
    }
    // The text centred over the bar although it crosses x = 0.
    EXPECT_NEAR(e[5].x1, -0.135, kCtaTol);
    EXPECT_EQ(AtributosDXF.Entero2, 0);
  }

  // From (0, 0) to (3, 4): k = cos θ = 0.6.
  const auto e = dibuja([](TArchivoTexto& f) { acota_barra_inclinada(f, 3, 4, 0, 0, 5.0, 1); });
  // The ends are passed right to left, yet the first extension is expected at x = 0: the function
  // starts from the end with the smaller x.
  ASSERT_EQ(e.size(), 6u);
  // The horizontal offsets times 0.6: 0.50 gives 0.30 and 0.65 gives 0.39.
  cta_linea(e[0], 0, -0.3, 0, -0.39, "primera extension");
  // 0.60 * 0.6 = 0.36 below the lower end, with the 0.05 overshoot reduced to 0.03. The line spans
  // the horizontal projection, 3, and not the length, 5.
  cta_linea(e[1], -0.03, -0.36, 3.03, -0.36, "linea de cota");
  cta_linea(e[2], 3, -0.3, 3, -0.39, "segunda extension");
  // The tick's half size shrinks as well: 0.02 * 0.6 = 0.012.
  cta_linea(e[3], -0.012, -0.372, 0.012, -0.348, "primera marca");
  cta_linea(e[4], 2.988, -0.372, 3.012, -0.348, "segunda marca");
  EXPECT_EQ(e[5].texto, "5.00");
  // The text position takes no cosine: half of the length 5 less 0.135 gives 2.365, and y is the
  // -0.72 of a horizontal dimension on row 1.
  EXPECT_NEAR(e[5].x1, 2.365, kCtaTol);
  EXPECT_NEAR(e[5].y1, -0.72, kCtaTol);
  // The bar's own slope, atan(4 / 3) in degrees.
  EXPECT_NEAR(e[5].angulo, 53.13010235415598, 1e-9);
  EXPECT_DOUBLE_EQ(AtributosDXF.AlturaTexto, 0.1);

  // Short: rotated text beside the line.
  const auto c = dibuja([](TArchivoTexto& f) { acota_barra_inclinada(f, 0, 0, 0.3, 0, 0.3, 1); });
  ASSERT_EQ(c.size(), 6u);
  EXPECT_EQ(c[5].texto, "0.30");
  EXPECT_NEAR(c[5].x1, 0.2, kCtaTol);
  // A horizontal bar, so the cosine is 1: the line is at -0.60 and the four characters of "0.30"
  // put the text 0.42 lower.
  EXPECT_NEAR(c[5].y1, -1.02, kCtaTol);
  EXPECT_NEAR(c[5].angulo, 90.0, 1e-12);
}

// Every member written into a drawing of the suite's settings (entities first, then the header):
// the reader opens it and its audit is clean.
TEST_F(CotasDXF, DibujoAuditado) {
  // Replaces the hand-picked values of SetUp, so this test checks structure, counts and layers and
  // no positions.
  AjustesDXF.Carga(ruta_sistema(std::string(CARPETA_PROGRAMA_PRUEBA) + "/formato.had"));
  EscalaDibujo = 2.0;
  {
    TArchivoTexto f;
    f.asigna("cotas.ent");
    ASSERT_TRUE(f.crea());
    Reg_AtribDXF a;
    a.Capa = "COTAS";
    // The sloping bar takes no record argument, so its layer has to be set on the shared one.
    // Without this its entities would not follow the layer given to a.
    AtributosDXF.Capa = "COTAS";
    // The same record serves all the calls: each leaves the colour at 0 but must keep the layer,
    // which the check of the used layers at the end relies on.
    acota_vertical_izq(f, 0, 0, a, 2.0, 0, 10, 0, 0, 1);
    acota_vertical_izq_texto(f, 0, 0, a, "L=1.5", 1.0, 0, 10, 0, 0, 2);
    acota_vertical_der(f, 0, 0, a, 0.3, 4, 10, 0, 0, 1);
    acota_horizontal_sup(f, 0, 0, a, 0.2, 0, 10, 0, 0, 1);
    acota_horizontal_sup_texto(f, 0, 0, a, "A", 2.0, 0, 10, 0, 0, 2);
    acota_horizontal_inf(f, 0, 0, a, 1.125, 0, 0, 0, 0, 3);
    acota_horizontal_inf_texto(f, 0, 0, a, "B", 0.2, 2, 0, 0, 0, 1);
    acota_barra_inclinada(f, 3, 4, 0, 0, 5.0, 1);
    // Closed before the drawing is assembled, because completa_archivo_dxf takes the entities from
    // this file by name.
    f.cierra();
  }
  TArchivoTexto dxf;
  escribe_cabecera_dxf(dxf, "cotas.dxf");
  completa_archivo_dxf(dxf, "cotas.ent");
  const AuditoriaDxf r = audita_dxf(host("cotas.dxf"));
  // The skip comes after the writing, so the drawing code still runs on a machine without the
  // audit tool.
  if (!r.disponible) GTEST_SKIP() << "python3-ezdxf no está instalado";
  EXPECT_TRUE(r.limpio()) << r.informe;
  // Eight dimensions, each with two extensions, one dimension line and two ticks; the text of each
  // is counted below.
  EXPECT_EQ(r.cuenta("LINE"), 8 * 5);
  EXPECT_EQ(r.cuenta("TEXT"), 8);
  EXPECT_EQ(r.capas_usadas, std::set<std::string>{"COTAS"});
}

// A setting that is not a number stops the call with the conversion error.
TEST_F(CotasDXF, AjusteNoNumerico) {
  // Edit419 is the text height, the sixth value of SetUp.
  AjustesDXF.FijaTexto("Edit419", "x");
  Reg_AtribDXF a;
  EXPECT_THROW(dibuja([&](TArchivoTexto& f) { acota_vertical_der(f, 0, 0, a, 1, 0, 0, 0, 0, 1); }),
               ErrorConversion);
}

}  // namespace
