// Load factors and built-in combination sets of the fifteen hypotheses: the rheology factor from
// its formula, rows of the built-in tables (road and railway) against the tables written by hand,
// the sets' flags and codes per condition, the conditions read from a small data file (sliding
// bearings for every bridge type), and the factor pairs worked by hand.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridges/composite/combinaciones_km.hpp"
#include "bridges/composite/lectores_combinaciones.hpp"
#include "bridges/composite/tests/ayuda_obra.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/texto.hpp"

namespace {

// Groups as the tables print them: Gf, Gd, psi0, psi1, psi2, psiaux.
struct Grupo {
  double gf, gd, psi0, psi1, psi2, aux;
};

// The printed order and the slot order differ: psi2 sits in slot 3 and psi0 in slot 5. A row
// printed as 0, 1.5, 0.6, 0.5, 0.2, 1 is therefore expected in the slots as 0, 1.5, 0.2, 0.5, 0.6,
// 1.
void comprueba_grupo(const TablaFija<double, 1, 6>& g, const Grupo& e, const std::string& donde) {
  EXPECT_NEAR(g[1], e.gf, 1e-12) << donde << " Gf";
  EXPECT_NEAR(g[2], e.gd, 1e-12) << donde << " Gd";
  EXPECT_NEAR(g[3], e.psi2, 1e-12) << donde << " psi2";
  EXPECT_NEAR(g[4], e.psi1, 1e-12) << donde << " psi1";
  EXPECT_NEAR(g[5], e.psi0, 1e-12) << donde << " psi0";
  EXPECT_NEAR(g[6], e.aux, 1e-12) << donde << " psiaux";
}

class combinaciones_km_Obra : public obra_EnCarpeta {
 protected:
  // The first line is the project title, which the conditions test expects back as "Obra"; the
  // blocks follow it. A test names only the blocks it needs, and those left out exercise the
  // defaults.
  void datos(const std::string& bloques) { escribe_bytes("obra.CPA", "Obra\r\n" + bloques); }
};

// Writes a blank after each number, the last one included, so the expected strings must end in a
// blank too, as in "3 7 ".
std::string incluidas_texto(const combinaciones_tablero& c, int a) {
  std::string s;
  for (int h = 1; h <= kNumHipotesisTablero; ++h)
    if (c.incluidas[a][h]) s += std::to_string(h) + " ";
  return s;
}

// Gives a letter for each hypothesis, included or not, so the text has fifteen characters. The
// cast to char is enough because the codes compared here are plain ASCII letters.
std::string codigos_texto(const combinaciones_tablero& c, int a) {
  std::string s;
  for (int h = 1; h <= kNumHipotesisTablero; ++h) s += static_cast<char>(c.codigos[a][h]);
  return s;
}

}  // namespace

TEST(combinaciones_km_Nombres, SonQuinceTextosDeVeintiunCaracteres) {
  // The length is counted in characters and not in bytes: "reológicas" has an accented letter that
  // takes two bytes in UTF-8, so size() would give 22 for a name of 21 characters.
  for (int h = 1; h <= kNumHipotesisTablero; ++h)
    EXPECT_EQ(longitud(NombresHipotesis[h]), 21) << h;
  EXPECT_EQ(NombresHipotesis[1], "peso propio          ");
  EXPECT_EQ(NombresHipotesis[7], "gradiente temperatura");
  EXPECT_EQ(NombresHipotesis[8], "reológicas           ");
  EXPECT_EQ(NombresHipotesis[15], "fuerza teflones ct   ");
}

TEST(combinaciones_km_Reologia, ElFactorEsUnoEntreUnoMasChiPorFi) {
  // By hand: 1/(1 + 0.8·2.5) = 1/3 and 1/(1 + 0.5·2.0) = 0.5. With a first argument of 0 the
  // product vanishes and the factor is exactly 1.
  EXPECT_NEAR(factor_reologico(2.5, 0.8), 1.0 / 3.0, 1e-15);
  EXPECT_NEAR(factor_reologico(2.0, 0.5), 0.5, 1e-15);
  EXPECT_DOUBLE_EQ(factor_reologico(0.0, 0.8), 1.0);
}

// Rows of the IAP table with the default rheology (K = 1/3), road and railway.
TEST_F(combinaciones_km_Obra, LaTablaIapDaLasFilasDeCarreteraYDeFerrocarril) {
  // There is no rheology block here, so the default K applies; among the rows below it appears as
  // psi0, psi1 and psi2 of hypotheses 8 and 12.
  datos("**DATOS_GENERALES\r\n2 4\r\n");
  const double k = 1.0 / 3.0;
  struct Fila {
    bool ffcc;
    int h;
    char32_t letra;
    Grupo elu, els;
  };
  // Hypothesis 3 shows how tight the check is: the road Gd of 2.03 is not 1.35·1.5 = 2.025, and
  // the tolerance of 1e-12 would reject the unrounded product. The railway value 1.755 is exactly
  // 1.35·1.3.
  const std::vector<Fila> filas = {
      {false, 1, U'P', {1, 1.35, 1, 0.26, 1, 1}, {1, 1, 1, 1, 1, 1}},
      {false, 2, U'P', {1, 1, 1, 0.85, 1, 1}, {0.9, 1.1, 1, 0.85, 1, 1}},
      {false, 3, U'P', {1, 2.03, 0.9, 1, 1, 1.11}, {1, 1.5, 1, 1, 1, 1}},
      {false, 4, U'C', {0, 1.5, 0.6, 0.5, 0.2, 1}, {0, 1, 0.6, 0.5, 0.2, 1}},
      {false, 5, U'E', {0, 1.5, 0.6, 0.5, 0.2, 1}, {0, 1, 0.6, 0.5, 0.2, 1}},
      {false, 8, U'C', {0, 1.35, k, k, k, 1}, {0, 1, k, k, k, 1}},
      {false, 9, U'R', {0, 1.5, 0.6, 0.5, 0.2, 1}, {0, 1, 0.6, 0.5, 0.2, 1}},
      {false, 11, U'R', {0, 1.5, 0.6, 0.5, 0.2, 0.3}, {0, 1, 0.6, 0.5, 0.2, 0.3}},
      {false, 12, U'E', {0, 1.5, k, k, k, 1}, {0, 1, k, k, k, 1}},
      {false, 13, U'R', {0, 1, 1, 1, 1, 1}, {0, 1, 1, 1, 1, 1}},
      {false, 15, U'R', {0, 1.5, 1, 1, 1, 1}, {0, 1, 1, 1, 1, 1}},
      {true, 3, U'P', {1, 1.755, 0.9, 1, 1, 1.11}, {1, 1.3, 1, 1, 1, 1}},
      {true, 4, U'C', {0, 1.5, 0.8, 0.6, 0, 0.125}, {0, 1, 0.8, 0.6, 0, 0.125}},
      {true, 5, U'A', {0, 1.5, 0.8, 0.6, 0, 0.125}, {0, 1, 0.8, 0.6, 0, 0.125}},
      {true, 9, U'R', {0, 1.5, 0.8, 0.6, 0, 1}, {0, 1, 0.8, 0.6, 0, 1}},
      {true, 10, U'R', {0, 1.5, 0.6, 0.5, 0.2, 0.3}, {0, 1, 0.6, 0.5, 0.2, 0.3}},
  };
  for (const Fila& f : filas) {
    // The flag must be set before the table is filled, because the builder picks road or railway
    // values from this global; hypothesis 5 even changes its letter, from E to A.
    PuenteFFCC = f.ffcc;
    TablaHipotesisTablero t;
    coeficientes_IAP(t);
    const std::string donde = (f.ffcc ? "FFCC " : "") + std::to_string(f.h);
    EXPECT_EQ(t[f.h].letra, f.letra) << donde;
    comprueba_grupo(t[f.h].elu, f.elu, donde + " ELU");
    comprueba_grupo(t[f.h].els, f.els, donde + " ELS");
  }
}

// The Eurocode rows that differ, and the rheology block read from the data file (K = 1/2).
TEST_F(combinaciones_km_Obra, LaTablaEurocodigoRepiteLosPsiEnAmbosGruposYLeeLaReologia) {
  // The second and third numbers give K = 1/(1 + 0.5·2.0) = 0.5, which differs from the default
  // 1/3, so row 8 fails if the block is not read.
  datos("**PARAMETROS_REOLOGICOS\r\n300 2.0 0.5\r\n");
  struct Fila {
    bool ffcc;
    int h;
    char32_t letra;
    Grupo elu, els;
  };
  // In rows 4, 5, 6, 9 and 10 psi0 and psi1 are equal, for example 0.75 and 0.75, where the IAP
  // rows for hypothesis 4 on a road bridge have 0.6 and 0.5. Row 2 keeps psi1 at 0.85 with psi0 at
  // 1.
  const std::vector<Fila> filas = {
      {false, 3, U'P', {1, 1.89, 1, 1, 1, 1}, {1, 1.4, 1, 1, 1, 1}},
      {false, 4, U'C', {0, 1.35, 0.75, 0.75, 0, 1}, {0, 1, 0.75, 0.75, 0, 1}},
      {false, 6, U'R', {0, 1.5, 0.6, 0.6, 0.5, 1}, {0, 1, 0.6, 0.6, 0.5, 1}},
      {false, 9, U'R', {0, 1.5, 0, 0, 0, 1}, {0, 1, 0, 0, 0, 1}},
      {false, 10, U'R', {0, 1.5, 0.6, 0.6, 0.5, 1}, {0, 1, 0.6, 0.6, 0.5, 1}},
      {false, 8, U'C', {0, 1.35, 0.5, 0.5, 0.5, 1}, {0, 1, 0.5, 0.5, 0.5, 1}},
      {false, 2, U'P', {1, 1, 1, 0.85, 1, 1}, {0.9, 1.1, 1, 0.85, 1, 1}},
      {true, 3, U'P', {1, 1.755, 1, 1, 1, 1}, {1, 1.3, 1, 1, 1, 1}},
      {true, 5, U'A', {0, 1.35, 0.8, 0.8, 0, 1}, {0, 1, 0.8, 0.8, 0, 1}},
  };
  for (const Fila& f : filas) {
    PuenteFFCC = f.ffcc;
    TablaHipotesisTablero t;
    coeficientes_Eurocodigo(t);
    const std::string donde = (f.ffcc ? "FFCC " : "") + std::to_string(f.h);
    EXPECT_EQ(t[f.h].letra, f.letra) << donde;
    comprueba_grupo(t[f.h].elu, f.elu, donde + " ELU");
    comprueba_grupo(t[f.h].els, f.els, donde + " ELS");
  }
}

TEST_F(combinaciones_km_Obra, LaNormaSeEligePorSuPrimeraLetra) {
  datos("");
  TablaHipotesisTablero t;
  // Marker values found in neither table, so that the unknown name "DIN" can be seen to leave the
  // table as it was, without an exception.
  t[3].letra = U'X';
  t[3].elu[2] = 9.0;
  asigna_coeficientes_norma("DIN", t);
  EXPECT_EQ(t[3].letra, U'X');
  EXPECT_EQ(t[3].elu[2], 9.0);
  // Lower case is accepted as well. The expected 1.89 and 2.03 are the road values of hypothesis
  // 3, so these checks hold with PuenteFFCC false.
  asigna_coeficientes_norma("eurocodigo", t);
  EXPECT_DOUBLE_EQ(t[3].elu[2], 1.89);
  asigna_coeficientes_norma("iap", t);
  EXPECT_DOUBLE_EQ(t[3].elu[2], 2.03);
  // An empty name has no first letter to choose by and ends in a range error, unlike an unknown
  // letter, which is passed over.
  EXPECT_THROW(asigna_coeficientes_norma("", t), ErrorRango);
}

// ---- Built-in sets ---------------------------------------------------------------------------

namespace {

using Constructor = void (*)(bool, bool, bool, bool, combinaciones_tablero&);
// One expected alternative. The two texts are independent: codigos also carries letters for
// hypotheses that incluidas leaves out, so a condition that drops a hypothesis does not change its
// code.
struct Alternativa {
  int tipo;
  std::string incluidas;
  std::string codigos;
};
struct CasoConjunto {
  const char* nombre;
  Constructor construye;
  // The first four follow the order of the bool parameters of Constructor; swapping two would
  // still compile. The last is no parameter and reaches the builder through the global PuenteFFCC.
  bool pretensado, deslizantes, sismo, descenso, ffcc;
  std::vector<Alternativa> alternativas;
};

}  // namespace

TEST(combinaciones_km_Conjuntos, CadaConstructorDaSusAlternativasPorCondicion) {
  // Where a set uses them, hypothesis 2 comes in with prestress, 12 with support settlement and 14
  // with sliding bearings. ESPE and ESTI have no 2 and ELUP no 14 even when the condition holds.
  // On railway bridges ESPE loses 4 and 5, while the third ELUP alternative keeps 4, 5 and 9,
  // which the road one drops.
  const std::vector<CasoConjunto> casos = {
      {"ESTO todo", combinaciones_ESTO, true, true, false, true, false,
       {{1, "1 2 3 4 5 7 12 14 ", "KKKFFIPIIIIKIKI"}, {1, "1 2 3 4 5 7 12 14 ", "KKKPPIFIIIIKIKI"}}},
      {"ESTO nada", combinaciones_ESTO, false, false, true, false, false,
       {{1, "1 3 4 5 7 ", "KKKFFIPIIIIKIKI"}, {1, "1 3 4 5 7 ", "KKKPPIFIIIIKIKI"}}},
      {"ESPE carretera", combinaciones_ESPE, true, true, false, true, false,
       {{1, "3 4 5 7 12 14 ", "KFKPPIPIIIIPIKI"}}},
      {"ESPE ferrocarril", combinaciones_ESPE, true, false, false, false, true,
       {{1, "3 7 ", "KFKPPIPIIIIPIKI"}}},
      {"ESTI", combinaciones_ESTI, true, true, false, false, false,
       {{1, "3 4 5 7 14 ", "KFKFFIPIIIIPIKI"}, {1, "3 4 5 7 14 ", "KFKPPIFIIIIPIKI"}}},
      {"EELU", combinaciones_EELU, true, false, false, true, false,
       {{2, "1 2 3 4 5 7 12 ", "KFKKKIRIIIIPIKI"}, {2, "1 2 3 4 5 7 12 ", "KFKRRIKIIIIPIKI"}}},
      {"ELUP carretera", combinaciones_ELUP, false, true, false, true, false,
       {{2, "1 3 4 5 6 7 8 9 10 11 12 ", "KFKKKRRRKEEPIKI"},
        {2, "1 3 4 5 6 7 8 9 10 11 12 ", "KFKRRKKRRRRPIKI"},
        {2, "1 3 6 7 8 10 11 12 ", "KFKEERRREKKPIKI"}}},
      {"ELUP ferrocarril", combinaciones_ELUP, true, false, false, false, true,
       {{2, "1 2 3 4 5 6 7 8 9 10 11 ", "KFKKKRRRKEEPIKI"},
        {2, "1 2 3 4 5 6 7 8 9 10 11 ", "KFKRRKKRRRRPIKI"},
        {2, "1 2 3 4 5 6 7 8 9 10 11 ", "KFKEERRREKKPIKI"}}},
      {"ESPL", combinaciones_ESPL, false, false, false, false, false,
       {{1, "1 3 4 5 6 7 8 9 10 11 ", "KFKKKRRKKEEPIKI"},
        {1, "1 3 4 5 6 7 8 9 10 11 ", "KFKRRKKKRRRPIKI"},
        {1, "1 3 6 7 8 10 11 ", "KFKEERRKEKKPIKI"}}},
      {"ECIM", combinaciones_ECIM, false, false, false, false, true,
       {{1, "1 3 4 5 6 7 8 9 10 11 ", "KFKKKRRRKEEPIKI"},
        {1, "1 3 4 5 6 7 8 9 10 11 ", "KFKRRKKRRRRPIKI"},
        {1, "1 3 4 5 6 7 8 9 10 11 ", "KFKEERRREKKPIKI"}}},
      {"accidental", combinaciones_accidental, true, true, true, true, false,
       {{1, "1 2 3 4 5 8 12 14 ", "KFKPPIIRPIIPPKI"}}},
      {"EELU_SISMO", combinaciones_EELU_SISMO, false, false, true, false, false,
       {{1, "1 3 4 5 8 ", "KFKPPIIRPIIPPKI"}}},
  };
  for (const CasoConjunto& c : casos) {
    PuenteFFCC = c.ffcc;
    combinaciones_tablero t;
    c.construye(c.pretensado, c.deslizantes, c.sismo, c.descenso, t);
    // Must stop on a different count, because the loop below uses t.numero to index the expected
    // vector and would run past its end.
    ASSERT_EQ(t.numero, static_cast<int>(c.alternativas.size())) << c.nombre;
    for (int a = 1; a <= t.numero; ++a) {
      // Alternatives count from 1 in the table and from 0 in the vector.
      const Alternativa& e = c.alternativas[static_cast<std::size_t>(a - 1)];
      EXPECT_EQ(t.tipos[a], e.tipo) << c.nombre << " " << a;
      EXPECT_EQ(incluidas_texto(t, a), e.incluidas) << c.nombre << " " << a;
      EXPECT_EQ(codigos_texto(t, a), e.codigos) << c.nombre << " " << a;
    }
  }
  // This test has no fixture of its own to restore the global, and the last cases could leave a
  // railway value for the tests that follow.
  PuenteFFCC = false;
}

// Without seismic action the seismic sets have no alternative, and the builders touch no
// alternative past their number.
TEST(combinaciones_km_Conjuntos, LosConstructoresNoTocanLasAlternativasSobrantes) {
  combinaciones_tablero t;
  // Fills three alternatives first, so that row 3 holds known contents when a builder with fewer
  // alternatives runs on the same table.
  combinaciones_ELUP(true, true, true, true, t);
  const combinaciones_tablero antes = t;
  // The third argument is the seismic condition. With it false the count drops to 0, but the old
  // rows stay in the table, so whoever uses it must go by numero and not by the contents.
  combinaciones_accidental(true, true, false, true, t);
  EXPECT_EQ(t.numero, 0);
  combinaciones_EELU_SISMO(true, true, false, true, t);
  EXPECT_EQ(t.numero, 0);
  // EELU writes two alternatives, so row 3 must still be the one ELUP left.
  combinaciones_EELU(false, false, false, false, t);
  EXPECT_EQ(t.numero, 2);
  EXPECT_EQ(t.tipos[3], antes.tipos[3]);
  EXPECT_EQ(incluidas_texto(t, 3), incluidas_texto(antes, 3));
  EXPECT_EQ(codigos_texto(t, 3), codigos_texto(antes, 3));
}

// ---- Conditions ------------------------------------------------------------------------------

// Sliding bearings (types 2 and 4) are found for every bridge type, not only for some.
TEST_F(combinaciones_km_Obra, LasCondicionesSeLeenYLosDeslizantesValenParaTodoTipoDePuente) {
  CarpetaPrograma = ruta_sistema(std::filesystem::path(RAIZ_FUENTES) / "data");
  // The second number of a bearing line is its type: 3 here, 2 and 4 in the two sliding ones
  // below. The neoprene line starts with a 2 but has type 0, so a reader looking at the wrong
  // column would take it for a sliding bearing, which the LOSA case would reveal.
  const std::string fijo = "1 3 30000\r\n0\r\n";
  const std::string deslizante = "1 2 30000 0.1 0.1 0.05 2\r\n0\r\n";
  const std::string guiado = "1 4 30000 0.1 0 0.05 3\r\n0\r\n";
  const std::string neopreno = "2 0 0.05 0.30 0.40 0.042\r\n-1 1\r\n";
  struct Caso {
    std::string tipo;
    std::string apoyos;
    std::string resto;
    bool deslizantes, sismo, descenso, pretensado, ffcc;
    std::string barra;
  };
  // A condition is false both when its block is missing and when the block holds 0: LOSA has no
  // prestress block, while VIGAS has one with 0. The sliding bearing stands on the last support in
  // MIXTO and on the middle one in BIJACENA and VIGAS, so the search has to cover more than one
  // position.
  const std::vector<Caso> casos = {
      {"MIXTO", neopreno + fijo + deslizante,
       "**CONSIDERA_SISMO\r\n1\r\n**DESCENSO_DE_APOYOS\r\n0.02\r\n**PRETENSADO\r\n3\r\n", true,
       true, true, true, false, "Tipo de Puente: Puente MIXTO tipo CAJÓN"},
      {"BIJACENA", neopreno + guiado + fijo, "**FFCC\r\nSi\r\n1 2.5\r\nvia\r\n", true, false,
       false, false, true, "Tipo de Puente: Puente MIXTO tipo BIJÁCENA"},
      {"VIGAS", fijo + deslizante + neopreno, "**PRETENSADO\r\n0\r\n", true, false, false, false,
       false, "Tipo de Puente: Puente de VIGAS"},
      {"LOSA 1", neopreno + fijo + neopreno, "**DESCENSO_DE_APOYOS\r\n0\r\n", false, false, false,
       false, false, "Tipo de Puente: Puente LOSA"},
  };
  for (const Caso& c : casos) {
    datos("**TIPO_DE_ESTRUCTURA\r\n" + c.tipo + "\r\n**DATOS_GENERALES\r\n2 4\r\n" +
          "**APOYOS_DEFINITIVOS\r\n" + c.apoyos + c.resto);
    // Each output starts at the opposite of what is expected, so a condition the reader forgets to
    // write fails instead of passing by chance.
    bool deslizantes = !c.deslizantes, sismo = !c.sismo, descenso = !c.descenso,
         pretensado = !c.pretensado;
    std::string barra;
    // Also an output of the reader, though a global: a file without the railway block has to set
    // it back to false.
    PuenteFFCC = !c.ffcc;
    lee_condiciones_combinaciones(deslizantes, sismo, descenso, pretensado, barra);
    EXPECT_EQ(deslizantes, c.deslizantes) << c.tipo;
    EXPECT_EQ(sismo, c.sismo) << c.tipo;
    EXPECT_EQ(descenso, c.descenso) << c.tipo;
    EXPECT_EQ(pretensado, c.pretensado) << c.tipo;
    EXPECT_EQ(PuenteFFCC, c.ffcc) << c.tipo;
    EXPECT_EQ(barra, c.barra) << c.tipo;
    EXPECT_EQ(TituloProyecto, "Obra") << c.tipo;
  }
}

// A combination block the CPA file lacks stops the reading with its message.
TEST_F(combinaciones_km_Obra, UnBloqueDeCombinacionesQueFaltaDetieneLaLectura) {
  // The table reader takes its path from ArchivoCpa, so it has to point at the job file that datos
  // writes.
  ArchivoCpa = ArchivoDatos;
  datos("**COMBINACION_ESTO\r\n0\r\n");
  combinaciones_tablero t;
  try {
    lee_tabla_combinacion("**COMBINACION_ECIM_SISMO", t);
    FAIL() << "no se detuvo";
  } catch (const Detencion&) {
    // back() on an empty list is undefined behaviour, hence the stop here before the last message
    // is searched for the block name.
    ASSERT_FALSE(avisos_registrados().textos().empty());
    EXPECT_NE(avisos_registrados().textos().back().find("**COMBINACION_ECIM_SISMO"),
              std::string::npos);
  }
}

// ---- Factor pairs ----------------------------------------------------------------------------

TEST_F(combinaciones_km_Obra, LosParesDeFactoresSeCalculanAMano) {
  datos("");
  PuenteFFCC = false;
  TablaHipotesisTablero t;
  coeficientes_IAP(t);
  // A hand-made record of letter A (neither of the seismic letters):
  // ELU Gf 0.5, Gd 2, psi2 0.4, psi1 0.3, psi0 0.2, psiaux 0.5; ELS Gf 0.25, Gd 1.5, same psi.
  hipotesis_tablero a;
  a.letra = U'A';
  // Four different psi values make each code's choice visible, since in the IAP rows several of
  // them are equal to 1 and would hide a wrong slot.
  for (auto* g : {&a.elu, &a.els}) {
    (*g)[3] = 0.4;
    (*g)[4] = 0.3;
    (*g)[5] = 0.2;
    (*g)[6] = 0.5;
  }
  a.elu[1] = 0.5, a.elu[2] = 2.0, a.els[1] = 0.25, a.els[2] = 1.5;
  // The same record with letter P shows where the seismic factors come from. For type 2 the pair
  // is 0.25·0.4 = 0.1 and 1.5·0.4 = 0.6, with Gf and Gd of the ELS; those of the ELU would give
  // 0.2 and 0.8.
  hipotesis_tablero p = a;
  p.letra = U'P';
  p.els[3] = 0.8;  // the ELS psi2 differs from the ELU one
  struct Caso {
    const char* que;
    hipotesis_tablero h;
    char32_t codigo;
    int tipo;
    bool sismica;
    double fav, desf;
  };
  // Without the seismic flag, K takes Gf and Gd alone, F multiplies by psi1, R by psi0, E by
  // psiaux, and P by psi2 and psiaux: wind under P gives 1.5·0.2·0.3 = 0.09. With the flag the
  // letter of the record comes first: the same wind row, letter R, gives 0.6 under code E and not
  // 0.45. Letter A still follows the code, but P then leaves psiaux out.
  const std::vector<Caso> casos = {
      {"permanente K ELU", t[1], U'K', 2, false, 1.0, 1.35},
      {"carga muerta K ELU", t[3], U'K', 2, false, 1.0, 2.03},
      {"pretensado F ELS", t[2], U'F', 1, false, 0.9 * 0.85, 1.1 * 0.85},
      {"sc repartida P ELU", t[4], U'P', 2, false, 0.0, 1.5 * 0.2},
      {"viento P ELU (psiaux)", t[10], U'P', 2, false, 0.0, 1.5 * 0.2 * 0.3},
      {"viento E ELU", t[10], U'E', 2, false, 0.0, 1.5 * 0.3},
      {"temperatura R ELS", t[6], U'R', 1, false, 0.0, 0.6},
      {"sismico letra P", t[2], U'K', 1, true, 0.9, 1.1},
      {"sismico letra P: Gf, Gd de ELS, psi2 de ELU", p, U'F', 2, true, 0.25 * 0.4, 1.5 * 0.4},
      {"sismico letra P en ELS", p, U'F', 1, true, 0.25 * 0.8, 1.5 * 0.8},
      {"sismico letra R", t[10], U'E', 2, true, 0.0, 0.6},
      {"sismico letra E", t[12], U'P', 1, true, 0.0, 1.0},
      {"letra A P ELU", a, U'P', 2, false, 0.5 * 0.4 * 0.5, 2.0 * 0.4 * 0.5},
      {"letra A P ELU sismico (sin psiaux)", a, U'P', 2, true, 0.5 * 0.4, 2.0 * 0.4},
      {"letra A R ELS sismico", a, U'R', 1, true, 0.25 * 0.2, 1.5 * 0.2},
  };
  for (const Caso& c : casos) {
    // No expected factor is negative, so -9 shows whether the call wrote both results.
    double fav = -9, desf = -9;
    ASSERT_TRUE(par_factores_hipotesis(c.h, c.codigo, c.tipo, c.sismica, fav, desf)) << c.que;
    EXPECT_NEAR(fav, c.fav, 1e-12) << c.que;
    EXPECT_NEAR(desf, c.desf, 1e-12) << c.que;
  }
  // For letter K the seismic pair is the constant 0 and 1: the record has Gf 0.5 and nonzero psi
  // values, so a product of its own factors could not give 0.
  hipotesis_tablero k = a;
  k.letra = U'K';
  double fav = -9, desf = -9;
  ASSERT_TRUE(par_factores_hipotesis(k, U'E', 2, true, fav, desf));
  EXPECT_EQ(fav, 0.0);
  EXPECT_EQ(desf, 1.0);
  // No pair: code I, a type other than 1 and 2, an unknown code.
  fav = desf = -9;
  EXPECT_FALSE(par_factores_hipotesis(t[1], U'I', 2, false, fav, desf));
  EXPECT_FALSE(par_factores_hipotesis(t[1], U'K', 3, false, fav, desf));
  EXPECT_FALSE(par_factores_hipotesis(a, U'X', 1, true, fav, desf));
  EXPECT_EQ(fav, -9);
  EXPECT_EQ(desf, -9);
}
