// The parametric deck section along the deck: constant, variable and linked parameters, the
// abscissae of the bars and the .SECDOV listing (tests/data/tablero).

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "vasmo/dovelas/registros_dovelas.hpp"
#include "vasmo/dovelas/seccion_parametrica_dovelas.hpp"
#include "vasmo/dovelas/tablero_dovelas.hpp"
#include "vasmo/dovelas/tests/ayuda_dovelas.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"

namespace {

TEST(SeccionParametricaDovelas, EvaluaParametroVariable) {
  // Both rows have their first two values equal, so each parabola starts at its own vertex and the
  // cases below can be worked out by hand.
  TablaTramosParametro tramos;
  tramos[1] = {10.0, 10.0, 2.0, 0.5, 2.0};  // 2 + 0.5 (x - 10)^2 from x = 10
  tramos[2] = {20.0, 20.0, 1.0, 1.0, 1.5};  // 1 + (x - 20)^1.5 from x = 20
  struct Caso {
    double x;
    int num_tramos;
    double valor;
  };
  // With two stretches x = 24 falls in the second, 1 + 4^1.5 = 9; with one stretch the first row
  // still applies, 2 + 0.5 * 14^2 = 100.
  const std::vector<Caso> casos = {
      {10.0, 2, 2.0},
      {13.0, 2, 2.0 + 0.5 * 9},
      {10.0 + 5e-7, 2, 2.0},  // within 1e-6 of xt: exactly yt
      {19.999, 2, 2.0 + 0.5 * 9.999 * 9.999},
      {20.0, 2, 1.0},  // the second stretch starts at its x0
      {24.0, 2, 1.0 + 8.0},
      {24.0, 1, 2.0 + 0.5 * 196},  // one stretch only: it covers every abscissa
      {7.0, 2, 2.0 + 0.5 * 9},     // before xt: the symmetric value, no NaN
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.x);
    const double v = evalua_parametro_variable(c.x, c.num_tramos, tramos);
    EXPECT_NEAR(v, c.valor, 1e-9);
  }
  // The loop's tolerance of 1e-9 would also accept the parabola itself, which adds only 0.5 *
  // (5e-7)^2 = 1.25e-13 here; the exact comparison proves that yt is returned.
  EXPECT_EQ(evalua_parametro_variable(10.0 + 5e-7, 2, tramos), 2.0);
}

class PruebaSeccionParametrica : public PruebaConCarpeta {
 protected:
  // The readers take no path: they find the data file through the global ArchivoVmr, so it must be
  // set before any reading. A new table for each test keeps values of one test out of the next.
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    escribe_bytes("PUENTE.DAT", lee_fixture("tablero/puente_dos_pilas.dat"));
    ArchivoVmr = sistema("PUENTE.DAT");
    tablero = std::make_unique<TablaBarrasTablero>();
  }
  // The layout goes first because the section reader needs it to place the bars. That one call
  // also reads the variable and linked blocks and writes the .SECDOV listing, as the tests below
  // rely on.
  definicion_dovelas lee_todo() {
    definicion_dovelas d;
    lee_definicion_dovelas(d);
    lee_valores_constantes(d, *tablero);
    return d;
  }
  // Replaces the block text from `cabecera` to the next empty line.
  void cambia_bloque(const std::string& cabecera, const std::string& bloque) {
    // Starts again from the fixture each time, so successive calls do not pile up their changes.
    std::string datos = lee_fixture("tablero/puente_dos_pilas.dat");
    const auto ini = datos.find(cabecera + "\r\n");
    // The match begins at the line end of the block's last row, which stays in the file; `bloque`
    // is therefore passed without a final line break. The header must exist, or replace throws on
    // the npos position.
    const auto fin = datos.find("\r\n\r\n", ini);
    datos.replace(ini, fin - ini, cabecera + "\r\n" + bloque);
    escribe_bytes("PUENTE.DAT", datos);
  }
  std::unique_ptr<TablaBarrasTablero> tablero;
};

TEST_F(PruebaSeccionParametrica, ValoresDelTableroDeDosPilas) {
  const definicion_dovelas d = lee_todo();
  ASSERT_EQ(d.num_barras_tablero(), 16);
  const TablaBarrasTablero& t = *tablero;
  // Depth law of the fixture: 2.0 at the tip (x = 10) and 3.0 at the pier (x = 20).
  auto canto = [](double x) { return 2.0 + 0.01 * (x - 10.0) * (x - 10.0); };
  for (int b = 1; b <= 16; ++b)
    for (int s = 1; s <= 3; ++s) {
      SCOPED_TRACE(std::to_string(b) + "." + std::to_string(s));
      const ParametrosSeccionDovelas& p = t[b].parametros[s];
      EXPECT_EQ(p[1], 12.0);  // constants: every section of every bar
      EXPECT_EQ(p[2], 0.3);
      EXPECT_NEAR(p[4], p[1] + 2 * p[3], 1e-12);  // linked
      EXPECT_NEAR(p[5], 0.5 * p[4], 1e-12);       // linked to a linked one before it
      EXPECT_EQ(p[6], 0.0);
    }
  // Left half span of the first T, from the tip at x = 10 to the pier at x = 20.
  EXPECT_NEAR(t[3].parametros[1][3], canto(10.0), 1e-12);
  // Bar 4 runs from 14 to 17, so its centre section lies at 15.5.
  EXPECT_NEAR(t[4].parametros[2][3], canto(15.5), 1e-12);
  EXPECT_NEAR(t[5].parametros[3][3], canto(20.0), 1e-12);
  // Right half span mirrored about the pier; the second T a copy 2L = 20 m further.
  EXPECT_NEAR(t[6].parametros[1][3], canto(20.0), 1e-12);
  // Bar 6 ends at x = 23, 3 m past the pier, and so takes the depth found 3 m before it, at x =
  // 17.
  EXPECT_NEAR(t[6].parametros[3][3], canto(17.0), 1e-12);
  EXPECT_NEAR(t[8].parametros[3][3], canto(10.0), 1e-12);
  // Bars 9 to 14 repeat bars 3 to 8. The abscissae move on by 20 m while the parameters are
  // copied, hence the exact comparison.
  for (int c = 1; c <= 6; ++c) {
    EXPECT_NEAR(t[8 + c].x_inicio, t[2 + c].x_inicio + 20.0, 1e-12);
    EXPECT_EQ(t[8 + c].parametros[2][3], t[2 + c].parametros[2][3]);
  }
  // The second falsework zone starts after 10 m of the first and four half spans of 10 m: 10 + 4 *
  // 10 = 50.
  EXPECT_NEAR(t[15].x_inicio, 50.0, 1e-12);
  EXPECT_NEAR(t[16].x_centro, 57.5, 1e-12);
  EXPECT_EQ(t[16].parametros[3][3], 2.0);
  EXPECT_TRUE(avisos().textos().empty());
}

TEST_F(PruebaSeccionParametrica, ListadoSecdov) {
  lee_todo();
  const auto lineas = lineas_host(host("PUENTE.DAT.SECDOV"));
  // One line per section, three per bar: section s of bar b is at index 3 (b - 1) + s - 1, so 16
  // bars give 48 lines.
  ASSERT_EQ(lineas.size(), 48u);
  EXPECT_EQ(lineas[0],
            "    1    1    0.00   12.00    0.30    2.00   16.00    8.00    0.00"
            "    0.00    0.00");
  // Only the first section of a bar shows the bar number and abscissa; the other two leave those
  // columns blank.
  EXPECT_EQ(lineas[1],
            "         2           12.00    0.30    2.00   16.00    8.00    0.00"
            "    0.00    0.00");
  // Bar 5, end section at the pier: depth 3.
  EXPECT_EQ(lineas[14],
            "         3           12.00    0.30    3.00   18.00    9.00    0.00"
            "    0.00    0.00");
  EXPECT_EQ(lineas[45].substr(0, 18), "   16    1   55.00");
  EXPECT_NE(lee_bytes("PUENTE.DAT.SECDOV").find("\r\n"), std::string::npos);
}

TEST_F(PruebaSeccionParametrica, SinParametrosVariablesLasAbscisasSeFijanIgual) {
  cambia_bloque("*VALORES_VARIABLES", "0");
  lee_todo();
  const std::vector<double> inicio = {0, 5, 10, 14, 17, 20, 23, 26, 30, 34, 37, 40, 43, 46, 50, 55};
  for (int b = 1; b <= 16; ++b) EXPECT_NEAR((*tablero)[b].x_inicio, inicio[b - 1], 1e-12) << b;
  // Parameter 3 is neither constant nor linked in the fixture, so without the variable block it
  // keeps the zero of the new table.
  EXPECT_EQ((*tablero)[7].parametros[2][3], 0.0);
  const auto lineas = lineas_host(host("PUENTE.DAT.SECDOV"));
  ASSERT_EQ(lineas.size(), 48u);
  EXPECT_EQ(lineas[27].substr(0, 18), "   10    1   34.00");
}

TEST_F(PruebaSeccionParametrica, DatosErroneosYLimites) {
  struct Caso {
    std::string cabecera, bloque, mensaje;
  };
  // Each row is valid up to one bad or missing word, so the message shows how far the reading got.
  // In the fourth row the first stretch is complete and the failure comes from the definition
  // header after it; in the fifth the second governing parameter, 3, lacks its factor.
  const std::vector<Caso> casos = {
      {"*VALORES_CONSTANTES", "2\r\n1 12.0\r\n2 x",
       "Error Leyendo el valor del parametro que permanece  constante (Real) en "
       "*VALORES_CONSTANTES"},
      {"*VALORES_CONSTANTES", "dos",
       "Error Leyendo el número de valores de la sección que permanecen constantes (Entero) en "
       "*VALORES_CONSTANTES"},
      {"*VALORES_VARIABLES", "1\r\n3 1\r\n0 0 2.0 0 dos",
       "Error Leyendo el grado de la parábola (Real) en *VALORES_VARIABLES"},
      {"*VALORES_VARIABLES", "1\r\n3 1\r\n0 0 2.0 0 2\r\n3 uno",
       "Error Leyendo el número de tramos de la definición del parámetro variable (Entero) en "
       "*VALORES_VARIABLES"},
      {"*VALORES_LIGADOS", "1\r\n4 2 1 1.0 3", "Error Leyendo factor (Real) en *VALORES_LIGADOS"},
      {"*VALORES_LIGADOS", "1\r\n4 2 1 1.0 b 2.0",
       "Error Leyendo parámetro que gobierna (Entero) en *VALORES_LIGADOS"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensaje);
    cambia_bloque(c.cabecera, c.bloque);
    EXPECT_THROW(lee_todo(), Detencion);
    EXPECT_EQ(ultimo_aviso(), c.mensaje);
  }
  cambia_bloque("*VALORES_CONSTANTES", "1\r\n9 1.0");  // no parameter 9
  // The row itself reads well, so no message halts it; the index outside the parameter table
  // raises the range error instead.
  EXPECT_THROW(lee_todo(), ErrorRango);
}

TEST_F(PruebaSeccionParametrica, BloqueAusente) {
  std::string datos = lee_fixture("tablero/puente_dos_pilas.dat");
  // 16 is the length of the header text, so only the name changes and the rows below it stay.
  datos.replace(datos.find("*VALORES_LIGADOS"), 16, "*OTROS");
  escribe_bytes("PUENTE.DAT", datos);
  EXPECT_THROW(lee_todo(), Detencion);
  const auto textos = avisos().textos();
  // The missing header is reported without stopping; the halt comes with the second message, when
  // the first number of the block cannot be read.
  ASSERT_EQ(textos.size(), 2u);
  EXPECT_EQ(textos[0], "Cabecera *VALORES_LIGADOS no encontrada.");
  EXPECT_EQ(textos[1],
            "Error Leyendo el número de valores de la sección que dependen linealmente de otros "
            "parámetros (Entero) en *VALORES_Ligados");
}

}  // namespace
