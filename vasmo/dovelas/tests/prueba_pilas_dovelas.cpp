// Readers of the piers, the pier section types and the construction process.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "vasmo/dovelas/pilas_dovelas.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"

namespace {

// Runs the three readers of pier data (piers, pier section types, construction process) on a
// copied fixture file or on short texts written by the test. The readers find their input through
// the global ArchivoVmr, which SetUp points at obra.VMR, and the process reader also needs the
// deck layout in definicion to spread casting days over the bars. Unknown type letters only leave
// a notice, malformed values stop with Detencion, and a missing file or an overfull table raises
// other error types.
const std::filesystem::path kDatos = std::filesystem::path(DATOS_PRUEBA) / "pilas";

class PilasDovelas : public PruebaConCarpeta {
 protected:
  // The globals are set before obra.VMR exists; each test then creates the file it needs, and the
  // missing-file test relies on its absence.
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    ArchivoVmr = sistema("obra.VMR");
    CarpetaVmr = sistema() + "\\";
    NombreVmr = "obra";
    // Two T's of 3 segments a half span, 3 falsework bars before and 2 after: 17 deck bars.
    definicion.num_pilas = 2;
    definicion.num_dovelas = 3;
    definicion.barras_cimbra_1 = 3;
    definicion.barras_cimbra_2 = 2;
  }
  void usa_fixture() const { std::filesystem::copy_file(kDatos / "puente.VMR", host("obra.VMR")); }

  definicion_dovelas definicion;
  TablaPilasDovelas pilas;
  TablaDovelas dovelas;
  // Both start at -1, a value no test expects, so a result of 0 proves that the reader assigned
  // it.
  double carga_1 = -1.0;
  double carga_2 = -1.0;
};

TEST_F(PilasDovelas, ReadsPiersSectionsAndCastingTimes) {
  usa_fixture();
  lee_pilas_pte_dovelas(2, pilas);
  EXPECT_DOUBLE_EQ(pilas[1].altura, 30.0);
  EXPECT_EQ(pilas[1].seccion_arranque, 1);
  EXPECT_EQ(pilas[1].seccion_superior, 2);
  EXPECT_EQ(pilas[1].tipologia, 'D');
  EXPECT_EQ(pilas[1].numero_barras, 3);
  EXPECT_DOUBLE_EQ(pilas[2].altura, 25.5);
  // The letter is stored as typed: lower case is accepted without a notice and is not converted.
  EXPECT_EQ(pilas[2].tipologia, 's');
  EXPECT_EQ(pilas[2].numero_barras, 2);

  int num = 0;
  TablaSeccionesPilaDovelas secciones;
  lee_secciones_tipo_pilas(num, secciones);
  ASSERT_EQ(num, 2);
  const seccion_pila_dovelas& r = secciones[1];
  EXPECT_EQ(r.tipo, 'R');
  EXPECT_DOUBLE_EQ(r.canto, 4.0);
  EXPECT_DOUBLE_EQ(r.ancho, 6.0);
  // Two words on the outer line: no tapers; four on the void line: both.
  EXPECT_DOUBLE_EQ(r.talud_canto, 0.0);
  EXPECT_DOUBLE_EQ(r.talud_ancho, 0.0);
  EXPECT_DOUBLE_EQ(r.canto_aligeramiento, 3.0);
  EXPECT_DOUBLE_EQ(r.ancho_aligeramiento, 5.0);
  EXPECT_DOUBLE_EQ(r.talud_canto_aligeramiento, 0.01);
  EXPECT_DOUBLE_EQ(r.talud_ancho_aligeramiento, 0.02);
  EXPECT_DOUBLE_EQ(r.armadura_canto, 10.0);
  EXPECT_DOUBLE_EQ(r.armadura_ancho, 12.0);
  EXPECT_DOUBLE_EQ(r.armadura_canto_aligeramiento, 8.0);
  EXPECT_DOUBLE_EQ(r.armadura_ancho_aligeramiento, 9.0);
  const seccion_pila_dovelas& h = secciones[2];
  EXPECT_EQ(h.tipo, 'h');
  // A third word alone; an unreadable third word reads as 0 and the fourth is still taken.
  EXPECT_DOUBLE_EQ(h.talud_canto, 0.02);
  EXPECT_DOUBLE_EQ(h.talud_ancho, 0.0);
  EXPECT_DOUBLE_EQ(h.talud_canto_aligeramiento, 0.0);
  EXPECT_DOUBLE_EQ(h.talud_ancho_aligeramiento, 0.03);
  EXPECT_DOUBLE_EQ(h.armadura_ancho_aligeramiento, 4.0);

  // Needs the piers read above, because the lifts of each pier are timed as well as the deck bars.
  lee_proceso_constructivo_dovelas(definicion, pilas, dovelas, carga_1, carga_2);
  // Zone 1 every 2 days from 10; T1 from 100 every 7 (pier head 6-7, tips 4 and 9); T2 from 120
  // every 3; zone 2 all on day 200 with its loading interval.
  const std::vector<double> esperados = {10,  12,  14,  114, 107, 100, 100, 107, 114,
                                         126, 123, 120, 120, 123, 126, 200, 200};
  // The table counts from 1 and the vector from 0. In each T the day grows by one interval per
  // segment away from the pier head: T1 has bars 4 to 9, so its tips are cast on 100 + 2 * 7 =
  // 114, and T2 reaches 120 + 2 * 3 = 126.
  for (int k = 1; k <= 17; ++k) EXPECT_DOUBLE_EQ(dovelas[k].tiempo, esperados[k - 1]) << k;
  // Zone 1 is cast in steps, so it has no loading interval and gets 0; zone 2 is cast in one go
  // and takes its own from the file.
  EXPECT_DOUBLE_EQ(carga_1, 0.0);
  EXPECT_DOUBLE_EQ(carga_2, 9.0);
  // Pier lifts follow the same rule, start day plus one interval per lift: 20, 25 and 30 for the
  // three bars of pier 1.
  EXPECT_DOUBLE_EQ(pilas[1].tiempos[1], 20.0);
  EXPECT_DOUBLE_EQ(pilas[1].tiempos[2], 25.0);
  EXPECT_DOUBLE_EQ(pilas[1].tiempos[3], 30.0);
  EXPECT_DOUBLE_EQ(pilas[2].tiempos[2], 44.0);
  EXPECT_TRUE(avisos().textos().empty());
}

TEST_F(PilasDovelas, FalseworkWithoutIntervalCastsAtOnceAndReadsItsLoadingInterval) {
  definicion.num_pilas = 1;
  definicion.barras_cimbra_2 = 0;  // no zone 2: nothing is written past the deck
  // An interval of 0 in the first line makes the third word, 3, the loading interval. The single T
  // starts on day 50 with one day per segment, so bar 9, its right tip, is cast on 50 + 2 * 1 =
  // 52.
  escribe_bytes("obra.VMR", "[PROCESO CONSTRUCTIVO DIAS]\r\n10 0 3\r\n0 0 50 1\r\n60 1\r\n");
  // Bar 10 is the first one past the 3 + 6 bars of this deck; the mark must survive the reading.
  dovelas[10].tiempo = -1.0;
  lee_proceso_constructivo_dovelas(definicion, pilas, dovelas, carga_1, carga_2);
  for (int k = 1; k <= 3; ++k) EXPECT_DOUBLE_EQ(dovelas[k].tiempo, 10.0);
  EXPECT_DOUBLE_EQ(carga_1, 3.0);
  EXPECT_DOUBLE_EQ(carga_2, 0.0);
  EXPECT_DOUBLE_EQ(dovelas[9].tiempo, 52.0);
  EXPECT_DOUBLE_EQ(dovelas[10].tiempo, -1.0);
}

TEST_F(PilasDovelas, UnknownTypologyOnlyWarnsWithThePierNumberAfterPila) {
  escribe_bytes("obra.VMR", "[PILAS PTE DOVELAS M]\r\n12 1 1 X 4\r\n");
  lee_pilas_pte_dovelas(1, pilas);
  EXPECT_EQ(avisos().textos(), std::vector<std::string>{"Error al definir tipología de pila1. "
                                                        "Debe ser D (doble) o S (simple)"});
  // The letter is kept and the rest of the line is still read, so the notice does not interrupt
  // the command.
  EXPECT_EQ(pilas[1].tipologia, 'X');
  EXPECT_EQ(pilas[1].numero_barras, 4);

  escribe_bytes("obra.VMR", "[SECCIONES TIPO PILAS M]\r\n1\r\nT\r\n1 2\r\n0 0\r\n0 0\r\n0 0\r\n");
  int num = 0;
  TablaSeccionesPilaDovelas secciones;
  lee_secciones_tipo_pilas(num, secciones);
  EXPECT_EQ(ultimo_aviso(), "Error leyendo el tipo de pila. Debe ser Rectangular (R) o en H (H)");
  EXPECT_EQ(secciones[1].tipo, 'T');
  EXPECT_DOUBLE_EQ(secciones[1].ancho, 2.0);
}

// A malformed or missing value shows its own message and ends the command.
TEST_F(PilasDovelas, BadInputShowsItsMessageAndStops) {
  struct Caso {
    int lector;  // 1 piers, 2 section types, 3 process
    std::string datos;
    std::string mensaje;
  };
  const std::string secc = "[SECCIONES TIPO PILAS M]\r\n";
  const std::string proc = "[PROCESO CONSTRUCTIVO DIAS]\r\n";
  // In each case the conversions before the bad one succeed, so the message must name that exact
  // field and, where it applies, the pier, T or section type. For example, "31 1 dos" follows a
  // good line and is reported for pier 2. In "200 0" the zero interval makes a third word
  // compulsory, and its absence is the error.
  const std::vector<Caso> casos = {
      {1, "[PILAS PTE DOVELAS M]\r\n30 1 1 D 2\r\n31 1 dos D 2\r\n",
       "Error leyendo seccion tipo (Entero) en parte superior de pila 2 en "
       "[PILAS PTE DOVELAS M]"},
      {1, "[PILAS PTE DOVELAS M]\r\n30 1 1 D\r\n",
       "Error leyendo el numero de barras por pila (Entero) en pila 1 en "
       "[PILAS PTE DOVELAS M]"},
      // An empty line inside the block fails at its first conversion.
      {1, "[PILAS PTE DOVELAS M]\r\n\r\n30 1 1 D 2\r\n",
       "Error leyendo altura (Real) de pila 1 en [PILAS PTE DOVELAS M]"},
      {2, secc + "dos\r\n",
       "Error leyendo número de secciones tipo de pilas (Entero)   en "
       "[SECCIONES TIPO PILAS M]"},
      {2, secc + "1\r\nR\r\n4 6\r\n3 5\r\n1 1\r\n1\r\n",
       "Error leyendo la armadura (Real) paralela al ancho delaligeramiento la "
       "pila tipo 1 en "
       "[SECCIONES TIPO PILAS M]"},
      {2, secc + "1\r\nR\r\n4 6\r\n3 cinco\r\n",
       "Error leyendo el ancho del aligeramiento(Real) de pila tipo 1 en "
       "[SECCIONES TIPO PILAS M]"},
      {3, proc + "10 2\r\n20 5 100 7\r\n40 4 120\r\n",
       "Error leyendo el intervalo de tiemo entre dovelas de la T número "
       "2(Real)   en [PROCESO "
       "CONSTRUCTIVO DIAS]"},
      {3, proc + "10 2\r\n20 x 100 7\r\n",
       "Error leyendo el intervalo de tiemo entre trepas de la Pila número "
       "1(Real)   en [PROCESO "
       "CONSTRUCTIVO DIAS]"},
      {3, proc + "10 2\r\n20 5 100 7\r\n40 4 120 3\r\n200 0\r\n",
       "Error leyendo el intervalo de tiempo entre Hormigonado y aplicación de "
       "carga en la zona "
       "cimbrada 2 (Real)   en [PROCESO CONSTRUCTIVO DIAS]"},
      {3, proc + "diez 2\r\n",
       "Error leyendo el tiempo en que se inicia la construcción de la zona "
       "cimbrada 1 (Real)   en "
       "[PROCESO CONSTRUCTIVO DIAS]"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensaje);
    // Notices from the previous case would otherwise remain in the register, so each case starts
    // with it empty.
    avisos_registrados().limpia();
    escribe_bytes("obra.VMR", c.datos);
    // Fresh for each case, whereas pilas and dovelas keep whatever earlier cases left in them.
    int num = 0;
    TablaSeccionesPilaDovelas secciones;
    const auto lee = [&] {
      if (c.lector == 1) lee_pilas_pte_dovelas(2, pilas);
      if (c.lector == 2) lee_secciones_tipo_pilas(num, secciones);
      if (c.lector == 3)
        lee_proceso_constructivo_dovelas(definicion, pilas, dovelas, carga_1, carga_2);
    };
    EXPECT_THROW(lee(), Detencion);
    EXPECT_EQ(ultimo_aviso(), c.mensaje);
  }
}

// The exception type tells the two situations apart: ErrorES when there is no file to read from,
// Detencion when the file exists but the block does not. In both, the first problem is only
// recorded and the reader goes on until a read or a conversion fails.
TEST_F(PilasDovelas, MissingFileOrBlockIsReportedThenTheFirstReadStops) {
  // Without the data file the opening is reported and the first read fails.
  EXPECT_THROW(lee_pilas_pte_dovelas(1, pilas), ErrorES);
  // Fatal on purpose, since the next line indexes the first notice.
  ASSERT_EQ(avisos().textos().size(), 1u);
  EXPECT_NE(avisos().textos()[0].find("en la apertura del archivo"), std::string::npos);

  avisos_registrados().limpia();
  escribe_bytes("obra.VMR", "[DEFINICION DOVELAS M]\r\n1\r\n");
  EXPECT_THROW(lee_pilas_pte_dovelas(1, pilas), Detencion);
  // The whole list is compared, so the order counts as well: first the header that was not found,
  // then the conversion of the first pier's height.
  EXPECT_EQ(
      avisos().textos(),
      (std::vector<std::string>{"Cabecera [PILAS PTE DOVELAS M] no encontrada.",
                                "Error leyendo altura (Real) de pila 1 en [PILAS PTE DOVELAS M]"}));
}

TEST_F(PilasDovelas, MorePiersThanTheTableIsARangeError) {
  std::string datos = "[PILAS PTE DOVELAS M]\r\n";
  // All eleven lines are well formed, so the error can only come from the table bound and not from
  // a conversion.
  for (int p = 1; p <= 11; ++p) datos += "30 1 1 D 1\r\n";
  escribe_bytes("obra.VMR", datos);
  EXPECT_THROW(lee_pilas_pte_dovelas(11, pilas), ErrorRango);
}

}  // namespace
