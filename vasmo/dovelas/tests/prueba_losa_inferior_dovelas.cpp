// The bottom-slab thickness along the deck and its .ESPLi listing (tests/data/tablero).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "vasmo/dovelas/losa_inferior_dovelas.hpp"
#include "vasmo/dovelas/registros_dovelas.hpp"
#include "vasmo/dovelas/seccion_parametrica_dovelas.hpp"
#include "vasmo/dovelas/tablero_dovelas.hpp"
#include "vasmo/dovelas/tests/ayuda_dovelas.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"

namespace {

// Checks the bottom-slab thickness at two levels: interpolation over hand-written stretches, then
// the reading of a whole bridge file, with its thicknesses at three sections per bar, its listing
// and its error texts. The fixture holds the file contents in a string, so a test can alter them
// before lee_todo writes the file and runs the readers in order.
TEST(LosaInferiorDovelas, InterpolaEspesor) {
  TablaTramosEspesor tramos;
  tramos[1] = {0.0, 100.0, 0.25, 0.25};
  tramos[2] = {20.0, 30.0, 0.25, 0.60};
  tramos[3] = {30.0, 30.000001, 0.70, 9.0};  // degenerate: its e_ini everywhere
  struct Caso {
    double x;
    int num_tramos;
    double espesor;
  };
  // The expected value comes from the last stretch that starts at or before x, even where an
  // earlier one also covers it. With two stretches, x = 25 lies in both and gives 0.25 + 0.35 * 5
  // / 10 = 0.425, while x = 10 falls back to stretch 1.
  const std::vector<Caso> casos = {
      {55.0, 1, 0.25}, {25.0, 2, 0.425}, {35.0, 2, 0.775},  // past the end: the same line
      {10.0, 2, 0.25}, {30.0, 3, 0.70},  {80.0, 3, 0.70},
  };
  for (const Caso& c : casos)
    EXPECT_NEAR(interpola_espesor_losa(c.x, c.num_tramos, tramos), c.espesor, 1e-12) << c.x;
}

class PruebaLosaInferior : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    datos = lee_fixture("tablero/puente_dos_pilas.dat");
    tablero = std::make_unique<TablaBarrasTablero>();
  }
  // ArchivoVmr has to name the file just written before the readers run, and d goes from the
  // definition reader to the two that follow it.
  void lee_todo() {
    escribe_bytes("PUENTE.DAT", datos);
    ArchivoVmr = sistema("PUENTE.DAT");
    lee_definicion_dovelas(d);
    lee_valores_constantes(d, *tablero);
    lee_espesor_losa_inferior(d, *tablero);
  }
  std::string datos;
  definicion_dovelas d;
  std::unique_ptr<TablaBarrasTablero> tablero;
};

TEST_F(PruebaLosaInferior, EspesoresDelTableroYReflejoDelSemivano) {
  lee_todo();
  const TablaBarrasTablero& t = *tablero;
  EXPECT_EQ(t[1].espesor_losa[1], 0.25);
  EXPECT_EQ(t[4].espesor_losa[1], 0.25);            // x = 14, first half-span stretch
  EXPECT_NEAR(t[4].espesor_losa[3], 0.39, 1e-12);   // x = 17: 0.25 + 0.35 * 2 / 5
  EXPECT_NEAR(t[5].espesor_losa[2], 0.495, 1e-12);  // x = 18.5
  EXPECT_NEAR(t[5].espesor_losa[3], 0.60, 1e-12);   // at the pier
  for (int desplazamiento : {0, 6})                 // each T: mirrored about its pier
    for (int c = 1; c <= 3; ++c)
      for (int s = 1; s <= 3; ++s)
        EXPECT_EQ(t[5 + c + desplazamiento].espesor_losa[s],
                  t[6 - c + desplazamiento].espesor_losa[4 - s]);
  EXPECT_EQ(t[12].espesor_losa[1], t[11].espesor_losa[3]);
  EXPECT_NEAR(t[15].espesor_losa[1], 0.30, 1e-12);  // E-2 from x = 50
  EXPECT_NEAR(t[16].espesor_losa[3], 0.40, 1e-12);

  // Three lines per bar, so 16 bars give 48, and section s of bar k sits at index 3 * (k - 1) + s
  // - 1: index 12 is the start of bar 5. The third section leaves the bar number and abscissa
  // columns blank.
  const auto lineas = lineas_host(host("PUENTE.DAT.ESPLi"));
  ASSERT_EQ(lineas.size(), 48u);
  EXPECT_EQ(lineas[0], "    1    1    0.00    0.25");
  EXPECT_EQ(lineas[12], "    5    1   17.00    0.39");
  EXPECT_EQ(lineas[14], "         3            0.60");
  EXPECT_TRUE(avisos().textos().empty());
}

TEST_F(PruebaLosaInferior, MensajeCompuestoDeUnRealErroneo) {
  struct Caso {
    std::string viejo, nuevo, mensaje;
  };
  const std::string cab = "(Real) en [ESPESOR LOSA INFERIOR M]";
  // Texts are compared exactly, blanks included: a bad second value of a T stretch gives two
  // blanks before the header text, a bad third value only one.
  const std::vector<Caso> casos = {
      {"15 20 0.25 0.60", "15 veinte 0.25 0.60",
       "Error en la lectura del tramo 2en zona de Ts  " + cab},
      {"15 20 0.25 0.60", "15 20 x 0.60", "Error en la lectura del tramo 2en zona de Ts " + cab},
      {"0 10 0.25 0.25", "0 10 0.25", "Error en la lectura del tramo 1en zona cimbrada 1 " + cab},
      {"50 60 0.30 0.40", "cincuenta", "Error en la lectura del tramo 1en zona cimbrada 2 " + cab},
      {"[ESPESOR LOSA INFERIOR M]\r\n1", "[ESPESOR LOSA INFERIOR M]\r\nuno",
       "Error Leyendo el número de tramos de definición espesor losa inferior (Entero) en "
       "[ESPESOR LOSA INFERIOR M]"},
  };
  const std::string original = datos;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nuevo);
    datos = original;
    // Only the first match is replaced. If the fixture stops containing c.viejo, find returns npos
    // and replace throws std::out_of_range instead of running the case on unchanged data.
    datos.replace(datos.find(c.viejo), c.viejo.size(), c.nuevo);
    EXPECT_THROW(lee_todo(), Detencion);
    EXPECT_EQ(ultimo_aviso(), c.mensaje);
  }
}

}  // namespace
