// Load-case numbering and the factor beside each case: counts per family worked by hand from the
// count rule for several span counts, the case numbers of an elevation alternative, numbering by
// the cases a set recorded as written, and factors by hand from the IAP table (permanent,
// reversible with its negative second item, seismic, AASHTO).

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "bridges/composite/casos_carga_km.hpp"
#include "bridges/composite/combinaciones_km.hpp"
#include "bridges/composite/numeracion_km.hpp"
#include "bridges/composite/tests/ayuda_obra.hpp"
#include "common/archivo_texto.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"

namespace {

class numeracion_Obra : public obra_EnCarpeta {
 protected:
  void SetUp() override {
    obra_EnCarpeta::SetUp();
    reinicia_numeracion_km();
  }
  void TearDown() override {
    reinicia_numeracion_km();
    reinicia_modelo_tablero();
    PruebaConCarpeta::TearDown();
  }
  // n spans, K of them without live load, settlement, a sliding bearing at support 2, modes.
  static void tablero(int n, int k, bool descenso, bool teflon, int modos) {
    NumeroVanos = n;
    NumeroVanosSinSobrecarga = k;
    DescensoApoyos = descenso ? 0.01 : 0.0;
    for (int i = 1; i <= n + 1; ++i) ApoyosTablero.tipo[i] = 0;
    if (teflon) ApoyosTablero.tipo[2] = 2;
    NumeroValoresPropios = modos;
  }
  static std::array<int, 15> cuentas(int familia, bool viento, bool sismo) {
    std::array<int, 15> r{};
    for (int h = 1; h <= 15; ++h) r[h - 1] = numero_casos_hipotesis(h, familia, viento, sismo);
    return r;
  }
};

TablaFija<bool, 1, kNumHipotesisTablero> todas_incluidas() {
  TablaFija<bool, 1, kNumHipotesisTablero> t;
  for (int h = 1; h <= kNumHipotesisTablero; ++h) t[h] = true;
  return t;
}

TablaFija<char32_t, 1, kNumHipotesisTablero> codigos(const std::string& s) {
  TablaFija<char32_t, 1, kNumHipotesisTablero> t;
  for (int h = 1; h <= kNumHipotesisTablero; ++h) t[h] = static_cast<char32_t>(s[h - 1]);
  return t;
}

}  // namespace

// Counts of hypotheses 1 .. 15 worked by hand: m = n − K loaded spans (K counts only above 10).
TEST_F(numeracion_Obra, LaReglaDeCuentaDaLosCasosDeCadaFamilia) {
  struct Caso {
    int n, k;
    bool descenso, teflon;
    int modos;
    int familia;
    bool viento, sismo;
    std::array<int, 15> esperado;
  };
  const std::vector<Caso> casos = {
      // Three spans, nothing else: deck ULS, elevation, deck SLS.
      {3, 0, false, false, 0, 2, true, false, {1, 1, 1, 6, 18, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0}},
      {3, 0, false, false, 0, 3, false, false, {1, 1, 1, 6, 8, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0}},
      {3, 0, false, false, 0, 4, false, false, {1, 1, 1, 6, 18, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0}},
      // A K given with at most 10 spans does not count.
      {10, 3, false, false, 0, 2, false, false, {1, 1, 1, 20, 60, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0}},
      // Twelve spans, two without live load.
      {12, 2, false, false, 0, 2, false, false, {1, 1, 1, 20, 60, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0}},
      {12, 2, false, false, 0, 4, true, false, {1, 1, 1, 20, 60, 1, 0, 1, 1, 1, 1, 0, 0, 0, 0}},
      {12, 2, false, false, 0, 3, false, false, {1, 1, 1, 24, 26, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0}},
      // Settlement, a sliding bearing and seismic action with 6 modes; SLS never has seismic
      // cases.
      {2, 0, true, true, 6, 3, false, true, {1, 1, 1, 4, 6, 1, 1, 1, 1, 1, 1, 3, 6, 1, 1}},
      {2, 0, true, true, 6, 2, false, true, {1, 1, 1, 4, 12, 1, 1, 1, 1, 0, 0, 3, 6, 1, 1}},
      {2, 0, true, true, 6, 4, false, true, {1, 1, 1, 4, 12, 1, 0, 1, 1, 0, 0, 3, 0, 1, 1}},
      // The seismic switch off gives no seismic case whatever the modes.
      {2, 0, false, false, 6, 3, false, false, {1, 1, 1, 4, 6, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0}},
      // 43 loaded spans: 258 vehicle cases, past what a byte holds.
      {43, 0, false, false, 0, 2, false, false, {1, 1, 1, 86, 258, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0}},
  };
  for (const Caso& c : casos) {
    tablero(c.n, c.k, c.descenso, c.teflon, c.modos);
    EXPECT_EQ(cuentas(c.familia, c.viento, c.sismo), c.esperado)
        << "n=" << c.n << " K=" << c.k << " familia " << c.familia;
  }
  EXPECT_THROW(numero_casos_hipotesis(1, 5, true, false), ErrorRango);
  EXPECT_THROW(numero_casos_hipotesis(16, 3, true, false), ErrorRango);
}

// Elevation, three spans, settlement and a sliding bearing: uniform temperature 4n + 6,
// rheology 4n + 8, transverse wind 4n + 11, settlements 4n + 12 .. 5n + 12; without seismic
// action hypothesis 14 follows the settlements directly, with 5 modes it comes after them.
TEST_F(numeracion_Obra, LosNumerosDelAlzadoSiguenLaReglaDeCuenta) {
  tablero(3, 0, true, true, 5);
  const auto cods = codigos("KFKKKRRRKEEPIKI");
  struct Caso {
    bool sismo;
    std::array<int, 15> primero, casos;
  };
  const std::vector<Caso> casos = {
      {false,
       {1, 2, 3, 4, 10, 18, 19, 20, 21, 22, 23, 24, 28, 28, 29},
       {1, 1, 1, 6, 8, 1, 1, 1, 1, 1, 1, 4, 0, 1, 1}},
      {true,
       {1, 2, 3, 4, 10, 18, 19, 20, 21, 22, 23, 24, 28, 33, 34},
       {1, 1, 1, 6, 8, 1, 1, 1, 1, 1, 1, 4, 5, 1, 1}},
  };
  for (const Caso& c : casos) {
    prepara_casos_alternativa(2, todas_incluidas(), cods, kFamiliaAlzado, c.sismo);
    for (int h = 1; h <= 15; ++h) {
      const caso_hipotesis& r = CasosCombinacion[2][h];
      EXPECT_EQ(r.casos, c.casos[h - 1]) << h;
      EXPECT_EQ(r.numeracion, c.casos[h - 1]) << h;
      if (r.casos > 0) {
        EXPECT_EQ(r.primero, c.primero[h - 1]) << h;
      }
      EXPECT_EQ(r.incluida, 1);
      EXPECT_EQ(r.codigo, cods[h]);
    }
  }
  EXPECT_EQ(numero_caso(2, 12, 4), 27);
  EXPECT_THROW(numero_caso(2, 12, 5), ErrorRango);
  libera_casos_alternativa(2);
  EXPECT_EQ(CasosCombinacion[2][12].casos, 0);
  EXPECT_EQ(CasosCombinacion[2][12].incluida, 0);
}

// Deck ULS, 12 spans, 2 unloaded (m = 10), settlement: the count rule numbers the settlements
// from 8m + 8, one further for an included wind hypothesis; the deck set writes them from
// 8m + 4 and no case for hypotheses 6 to 11. Recorded, the records name what was written.
TEST_F(numeracion_Obra, LosCasosRegistradosMandanSobreLaReglaDeCuenta) {
  tablero(12, 2, true, false, 0);
  auto incl = todas_incluidas();
  incl[11] = false;
  const auto cods = codigos("KFKKKIRIIIIPIKI");
  prepara_casos_alternativa(1, incl, cods, kFamiliaTableroElu, false);
  EXPECT_EQ(CasosCombinacion[1][12].primero, 89);
  EXPECT_EQ(CasosCombinacion[1][7].primero, 85);
  EXPECT_EQ(CasosCombinacion[1][7].casos, 1);

  inicia_casos_escritos(kFamiliaTableroElu);
  registra_casos_escritos(kFamiliaTableroElu, 1, 1, 1);
  registra_casos_escritos(kFamiliaTableroElu, 3, 3, 1);
  registra_casos_escritos(kFamiliaTableroElu, 4, 4, 20);
  registra_casos_escritos(kFamiliaTableroElu, 5, 24, 60);
  registra_casos_escritos(kFamiliaTableroElu, 12, 84, 13);
  prepara_casos_alternativa(1, incl, cods, kFamiliaTableroElu, false);
  EXPECT_EQ(CasosCombinacion[1][12].primero, 84);
  EXPECT_EQ(CasosCombinacion[1][12].casos, 13);
  EXPECT_EQ(numero_caso(1, 12, 13), 96);
  EXPECT_EQ(CasosCombinacion[1][5].primero, 24);
  // The gradient wrote no file: no case to name, though the rule numbers it.
  EXPECT_EQ(CasosCombinacion[1][7].casos, 0);
  EXPECT_EQ(CasosCombinacion[1][7].numeracion, 1);
  EXPECT_THROW(numero_caso(1, 7, 1), ErrorRango);
  EXPECT_TRUE(caso_escrito(kFamiliaTableroElu, 96));
  EXPECT_FALSE(caso_escrito(kFamiliaTableroElu, 97));
  EXPECT_FALSE(caso_escrito(kFamiliaTableroElu, 2));
  // Another family is still numbered by the rule.
  EXPECT_TRUE(caso_escrito(kFamiliaTableroEls, 97));

  olvida_casos_escritos();
  prepara_casos_alternativa(1, incl, cods, kFamiliaTableroElu, false);
  EXPECT_EQ(CasosCombinacion[1][12].primero, 89);
}

// The record taken from the folder: the files present from the first case on.
TEST_F(numeracion_Obra, LosCasosDeLaCarpetaSeCuentanHastaElPrimeroQueFalta) {
  tablero(2, 0, false, true, 0);
  for (int c : {14, 15, 17}) escribe_bytes("TAB/kmb" + std::to_string(c) + ".inp", "E\r\n");
  inicia_casos_escritos(kFamiliaTableroEls);
  registra_casos_en_carpeta(kFamiliaTableroEls, 14, sistema("TAB"), 14, 1);
  registra_casos_en_carpeta(kFamiliaTableroEls, 15, sistema("TAB"), 15, 5);
  registra_casos_en_carpeta(kFamiliaTableroEls, 12, sistema("TAB"), 20, 3);
  EXPECT_EQ(CasosEscritos[kFamiliaTableroEls].hipotesis[14].casos, 1);
  EXPECT_EQ(CasosEscritos[kFamiliaTableroEls].hipotesis[15].casos, 1);
  EXPECT_EQ(CasosEscritos[kFamiliaTableroEls].hipotesis[12].casos, 0);
  combinaciones_tablero c;
  c.numero = 2;
  c.incluidas[1] = c.incluidas[2] = todas_incluidas();
  c.codigos[1] = c.codigos[2] = codigos("KFKPPIPIIIIPIKI");
  prepara_casos_conjunto(c, kFamiliaTableroEls, false);
  EXPECT_EQ(CasosCombinacion[2][14].primero, 14);
  EXPECT_EQ(CasosCombinacion[2][12].casos, 0);
}

// ---- Factors ---------------------------------------------------------------------------------

TEST_F(numeracion_Obra, LosFactoresSeEscribenComoLaTablaDice) {
  escribe_bytes("obra.CPA", "Obra\r\n");
  PuenteFFCC = false;
  coeficientes_IAP(HipotesisTablero);
  struct Caso {
    const char* que;
    bool envolvente;
    int h;
    char32_t codigo;
    int tipo;
    bool sismica, aashto;
    int signo, lado;
    std::string texto;
  };
  const std::vector<Caso> casos = {
      // Permanent: ELU unfavourable and favourable, the combination file's psiaux.
      {"pp K ELU desf", false, 1, U'K', 2, false, false, 1, 0, "1.350 "},
      {"pp K ELU fav", false, 1, U'K', 2, false, false, 1, 1, "1.000 "},
      {"cm K ELU comb psiaux", false, 3, U'K', 2, false, false, 1, 0, "2.253 "},
      {"cm K ELU env", true, 3, U'K', 2, false, false, 1, 0, "2.030 "},
      {"cm K ELS", true, 3, U'K', 1, false, false, 1, 0, "1.500 "},
      {"pret F ELS fav", false, 2, U'F', 1, false, false, 1, 1, "0.765 "},
      // Variable: psi2·psiaux in a combination, Gd·psi2 / Gf·psi2·psiaux in an envelope.
      {"viento P ELU comb", false, 10, U'P', 2, false, false, 1, 0, "0.090 "},
      {"viento P ELU env desf", true, 10, U'P', 2, false, false, 1, 0, "0.300 "},
      {"cm P ELU env fav", true, 3, U'P', 2, false, false, 1, 1, "1.110 "},
      {"sc R ELU", false, 4, U'R', 2, false, false, 1, 0, "0.900 "},
      // The second item of a reversible hypothesis.
      {"temp R ELU env invertido", true, 6, U'R', 2, false, false, -1, 0, "-0.900 "},
      {"viento R ELS invertido", true, 11, U'R', 1, false, false, -1, 0, "-0.600 "},
      {"temp P fav cero invertido", true, 6, U'P', 2, false, false, -1, 1, "0.000 "},
      // Seismic alternative.
      {"pp K sismo", false, 1, U'K', 2, true, false, 1, 0, "1.000 "},
      {"sc P sismo ELU comb", false, 4, U'P', 2, true, false, 1, 0, "0.200 "},
      {"cm P sismo ELU env fav", true, 3, U'P', 2, true, false, 1, 1, "1.110 "},
      {"cm P sismo ELU env desf", true, 3, U'P', 2, true, false, 1, 0, "1.000 "},
      {"viento E sismo", false, 10, U'E', 2, true, false, 1, 0, "0.450 "},
      {"reologicas R sismo ELS", true, 8, U'R', 1, true, false, 1, 0, "0.333 "},
      {"sismo R invertido", true, 13, U'R', 2, true, false, -1, 0, "-1.000 "},
      // AASHTO: never seismic.
      {"pp K sismo AASHTO", false, 1, U'K', 2, true, true, 1, 0, "1.350 "},
      {"sc P sismo AASHTO", false, 4, U'P', 2, true, true, 1, 0, "0.300 "},
      {"cm P sismo AASHTO env", true, 3, U'P', 2, true, true, 1, 0, "2.030 "},
      // Nothing, not even the blank.
      {"codigo I", false, 1, U'I', 2, false, false, 1, 0, ""},
      {"tipo 3", true, 1, U'K', 3, false, false, 1, 0, ""},
  };
  for (const Caso& c : casos) {
    NormativaAashto = c.aashto;
    TArchivoTexto f;
    f.asigna(sistema("f.txt"));
    ASSERT_TRUE(f.crea());
    if (c.envolvente) {
      TablaFija<std::uint8_t, 1, kMaxCombinacionesTablero> tipos;
      tipos[4] = static_cast<std::uint8_t>(c.tipo);
      escribe_factor_envolvente(f, 4, c.h, c.sismica, c.signo, c.lado, c.codigo, tipos);
    } else {
      escribe_factor_combinacion(f, c.h, c.sismica, c.signo, c.lado, c.codigo, c.tipo);
    }
    f.cierra();
    EXPECT_EQ(lee_bytes("f.txt"), c.texto) << c.que;
  }
  NormativaAashto = false;
}
