// The load-case factor and combination-table readers against the CPA fixture
// data/combinaciones/obra.cpa (fifteen load cases, the number of modes and every combination
// block the readers ask for, ESPL twice with different content), and the letter-line failures on
// small files written here.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridges/composite/lectores_combinaciones.hpp"
#include "bridges/composite/modelo_tablero.hpp"
#include "bridges/composite/tests/ayuda_seccion.hpp"
#include "common/errores.hpp"

namespace {

// Sets the globals the readers depend on before each test: ArchivoCpa says which file they read,
// TituloObra supplies the job name shown in the letter-line message, and the expected second ULS
// factors rest on MatLinea1a. Tests on broken blocks only repoint ArchivoCpa.
class combinaciones_Prueba : public seccion_Prueba {
 protected:
  void SetUp() override {
    seccion_Prueba::SetUp();
    copia_fixture("combinaciones/obra.cpa");
    ArchivoCpa = sistema("obra.cpa");
    TituloObra = "OBRA";
    MatLinea1a = 1.35;
  }
  // The 15 flags and the 15 letters of one combination.
  static std::vector<int> combinaciones_flags(const combinaciones_tablero& t, int i) {
    // The table counts load cases from 1 and the vector from 0, so element 14 of the result is
    // load case 15.
    std::vector<int> v;
    for (int j = 1; j <= kNumHipotesisTablero; ++j) v.push_back(t.incluidas[i][j] ? 1 : 0);
    return v;
  }
  // Builds a char32_t string so that a whole row compares with one U"" literal; a skipped or
  // repeated letter shifts the rest of the row and shows in the failure message.
  static std::u32string combinaciones_letras(const combinaciones_tablero& t, int i) {
    std::u32string s;
    for (int j = 1; j <= kNumHipotesisTablero; ++j) s += t.codigos[i][j];
    return s;
  }
};

// Copies the 1-based slots into a 0-based vector, so that one EXPECT_EQ compares all six and
// prints them together.
std::vector<double> combinaciones_slots(const TablaFija<double, 1, 6>& c) {
  return {c[1], c[2], c[3], c[4], c[5], c[6]};
}

TEST_F(combinaciones_Prueba, FactorsGoToTheirSlotsWithTheSecondUlsFactorRescaled) {
  lee_materiales_elu_els_zevu(CabecerasHipotesisTablero);
  const hipotesis_tablero& peso = HipotesisTablero[1];
  EXPECT_EQ(peso.letra, U'C');
  // 1.5 / 1.5 × 1.35; not 'P': slot 6 is 1.0 whatever follows the five factors.
  EXPECT_EQ(combinaciones_slots(peso.elu), (std::vector<double>{1.35, 1.35, 1.0, 1.0, 1.0, 1.0}));
  EXPECT_EQ(combinaciones_slots(peso.els), (std::vector<double>{1.0, 1.0, 1.0, 1.0, 1.0, 1.0}));
  // The prestress keeps its second factor; 'P' reads a sixth, on the line or after it.
  const hipotesis_tablero& pretensado = HipotesisTablero[2];
  EXPECT_EQ(pretensado.letra, U'P');
  EXPECT_EQ(combinaciones_slots(pretensado.elu),
            (std::vector<double>{1.0, 1.2, 0.7, 0.8, 0.9, 1.1}));
  EXPECT_EQ(combinaciones_slots(pretensado.els),
            (std::vector<double>{1.0, 1.1, 0.4, 0.5, 0.6, 1.05}));
  // Read order 1, 2, 5, 4, 3 for every other case; only the ULS is rescaled.
  const hipotesis_tablero& sismo = HipotesisTablero[13];
  EXPECT_EQ(sismo.letra, U'E');
  const std::vector<double> elu = combinaciones_slots(sismo.elu);
  // The third, fourth and fifth numbers of the line go to slots 5, 4 and 3, so 0.5, 0.4, 0.3 here
  // stand for 0.3, 0.4, 0.5 in reading order.
  const std::vector<double> esperada = {1.13, 1.35, 0.5, 0.4, 0.3, 1.0};
  // A tolerance is needed because slot 2 comes out of a division and a product; the ELS values are
  // not rescaled and are compared exactly.
  for (std::size_t k = 0; k < 6; ++k) EXPECT_NEAR(elu[k], esperada[k], 1e-15) << k;
  EXPECT_EQ(combinaciones_slots(sismo.els), (std::vector<double>{1.13, 0.9, 0.5, 0.4, 0.3, 1.0}));
  // The same call also has to leave the number of modes behind; no other step of this test sets
  // it.
  EXPECT_EQ(NumeroValoresPropios, 12);
}

TEST_F(combinaciones_Prueba, TheCheckTablesReadFlagsAndLettersSkippingBlanks) {
  lee_combinaciones_comprobacion_zevu();
  // Stops the test here if the count is wrong, since the rows read below mean nothing without both
  // combinations.
  ASSERT_EQ(CombinacionesTFLX.numero, 2);
  EXPECT_EQ(CombinacionesTFLX.tipos[1], 2);
  EXPECT_EQ(CombinacionesTFLX.tipos[2], 1);
  // A flag other than 1 (the 2 of the last case) leaves the case out.
  EXPECT_EQ(combinaciones_flags(CombinacionesTFLX, 1),
            (std::vector<int>{1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(combinaciones_letras(CombinacionesTFLX, 1), U"PPCVVTTRFWWDSXY");
  EXPECT_EQ(combinaciones_letras(CombinacionesTFLX, 2), U"ABCDEFGHIJKLMNO");
  EXPECT_EQ(combinaciones_letras(CombinacionesTCOR, 1), U"abcdefghijklmno");
  // A block without combinations is valid input and leaves the count at 0.
  EXPECT_EQ(CombinacionesINT.numero, 0);
}

TEST_F(combinaciones_Prueba, TheServiceTablesAreTheMxBlocks) {
  lee_combinaciones_servicio_mx_zevu();
  EXPECT_EQ(combinaciones_letras(CombinacionesSVCP, 1), U"ABCDEFGHIJKLMNO");
  EXPECT_EQ(combinaciones_letras(CombinacionesSVFR, 1), U"PPCVVTTRFWWDSXY");
  // Index 14 is load case 15 and index 0 is load case 1: the two ends of a row, where an offset by
  // one would show.
  EXPECT_EQ(combinaciones_flags(CombinacionesSVFR, 1)[14], 1);
  EXPECT_EQ(combinaciones_flags(CombinacionesSVPP, 1)[0], 1);
}

TEST_F(combinaciones_Prueba, BothBearingSetsReceiveTheFirstEsplBlock) {
  lee_combinaciones_especiales_zevu();
  // Both sets must hold the letters of the first ESPL block, so a reader that carried on to the
  // second block for ESPL2 would fail here.
  for (const combinaciones_tablero* t : {&CombinacionesESPL, &CombinacionesESPL2}) {
    EXPECT_EQ(t->numero, 1);
    EXPECT_EQ(t->tipos[1], 1);
    EXPECT_EQ(combinaciones_letras(*t, 1), U"PPCVVTTRFWWDSXY");
  }
  EXPECT_EQ(combinaciones_letras(CombinacionesECIM, 1), U"ABCDEFGHIJKLMNO");
  ASSERT_EQ(CombinacionesELUP.numero, 2);
  EXPECT_EQ(combinaciones_letras(CombinacionesELUP, 2), U"ABCDEFGHIJKLMNO");
}

TEST_F(combinaciones_Prueba, ABadLetterLineEndsTheRequestNamingTheBlockAndTheJob) {
  const std::string flags = "1 1 1 1 1 1 1 1 1 1 1 1 1 1 1";
  struct Caso {
    const char* nombre;
    std::string letras;
  };
  // The first line does have its fifteen letters and fails only through its 40 + 40 blanks, which
  // shows that blanks add up over the line and not per gap. The second has seven letters for
  // fifteen cases.
  const std::vector<Caso> casos = {
      {"80 blanks", std::string(40, ' ') + "A" + std::string(40, ' ') + "BCDEFGHIJKLMNO"},
      {"a line short of letters", "A B C D E F G"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    seccion_escribe("malo.cpa", {"**COMBINACION_X", "1 1", flags, c.letras, "1 1 1"});
    ArchivoCpa = sistema("malo.cpa");
    combinaciones_tablero t;
    // The file read is malo.cpa, yet the message says OBRA.CPA: the name comes from TituloObra,
    // not from the path.
    EXPECT_EQ(detencion([&] { lee_tabla_combinacion("**COMBINACION_X", t); }),
              "Error en lectura de cabecera **COMBINACION_X en OBRA.CPA");
  }
  // 79 blanks are still read.
  seccion_escribe("justo.cpa", {"**COMBINACION_X", "1 1", flags,
                                std::string(79, ' ') + "ABCDEFGHIJKLMNO"});
  ArchivoCpa = sistema("justo.cpa");
  combinaciones_tablero t;
  lee_tabla_combinacion("**COMBINACION_X", t);
  EXPECT_EQ(combinaciones_letras(t, 1), U"ABCDEFGHIJKLMNO");
}

TEST_F(combinaciones_Prueba, MoreThanTenCombinationsOrAMissingBlockEndTheRequest) {
  // The count 11 is followed by eleven types, so the line itself is complete and only the limit of
  // ten is exceeded.
  seccion_escribe("once.cpa", {"**COMBINACION_X", "11 1 1 1 1 1 1 1 1 1 1 1"});
  ArchivoCpa = sistema("once.cpa");
  combinaciones_tablero t;
  EXPECT_THROW(lee_tabla_combinacion("**COMBINACION_X", t), ErrorRango);
  // A missing block ends in a message with the full path of the file, unlike the range error
  // above, which is an exception of its own.
  EXPECT_EQ(detencion([&] { lee_tabla_combinacion("**COMBINACION_Y", t); }),
            "No se encontró **COMBINACION_Y en " + ruta_pantalla(sistema("once.cpa")));
}

}  // namespace
