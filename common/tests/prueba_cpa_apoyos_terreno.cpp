// Readers of "**APOYOS_DEFINITIVOS" (with the pot-bearing catalogue) and "**TERRENO": the values of
// the hand-written fixtures in data/cpa (Windows-1252, CR LF) for every bearing type, what each
// type leaves unchanged, the catalogue's last line, the program folder's own catalogue, and for
// every field and bound its exact message and the halt.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "common/avisos.hpp"
#include "common/cpa_apoyos.hpp"
#include "common/cpa_terreno.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"

namespace {

const std::string kApoyos = " en **APOYOS_DEFINITIVOS en Lee_Geometria_apoyos - Unidad lstleedp";
// Entries a reader leaves alone keep this.
constexpr double kPrevio = 7.0;
constexpr int kTipoPrevio = 77;

class ApoyosTerrenoCpa : public PruebaConCarpeta {
 protected:
  // Copies a fixture of data/cpa into the temporary folder as the project data file.
  void usa(const std::string& fixture, const Cambios& cambios = {}) {
    copia_fixture("cpa/" + fixture, cambios);
    ArchivoDatos = sistema(fixture);
  }
  // The test catalogue as the program folder's LSTPOTS.DB (the temporary folder).
  void catalogo(const Cambios& cambios = {}) {
    copia_fixture("cpa/apoyos_catalogo.DB", cambios);
    std::filesystem::rename(host("apoyos_catalogo.DB"), host("LSTPOTS.DB"));
    CarpetaPrograma = sistema();
  }
  // Every entry at kPrevio (kTipoPrevio for the provisional type).
  static TApoyosCpa apoyos_previos() {
    TApoyosCpa a;
    for (int i = 1; i <= kMaxApoyos; ++i) {
      a.tipo_provisional[i] = kTipoPrevio;
      for (auto* t : {&a.dimension_longitudinal, &a.dimension_transversal, &a.altura,
                      &a.altura_neta, &a.l1, &a.l2, &a.ws})
        (*t)[i] = kPrevio;
      for (int j = 1; j <= kMaxNeoprenosApoyo; ++j) a.coordenadas[i][j] = kPrevio;
    }
    return a;
  }
};

struct ApoyoEsperado {
  int n, tipo, provisional;
  double longitudinal, transversal, altura, altura_neta, l1, l2, ws;
  std::vector<double> coordenadas;
};

void comprueba_apoyo(const TApoyosCpa& a, int i, const ApoyoEsperado& e) {
  SCOPED_TRACE("apoyo " + std::to_string(i));
  EXPECT_EQ(a.num_neoprenos[i], e.n);
  EXPECT_EQ(a.tipo[i], e.tipo);
  EXPECT_EQ(a.tipo_provisional[i], e.provisional);
  EXPECT_DOUBLE_EQ(a.dimension_longitudinal[i], e.longitudinal);
  EXPECT_DOUBLE_EQ(a.dimension_transversal[i], e.transversal);
  EXPECT_DOUBLE_EQ(a.altura[i], e.altura);
  EXPECT_DOUBLE_EQ(a.altura_neta[i], e.altura_neta);
  EXPECT_DOUBLE_EQ(a.l1[i], e.l1);
  EXPECT_DOUBLE_EQ(a.l2[i], e.l2);
  EXPECT_DOUBLE_EQ(a.ws[i], e.ws);
  for (int j = 1; j <= kMaxNeoprenosApoyo; ++j)
    EXPECT_EQ(a.coordenadas[i][j], j <= int(e.coordenadas.size()) ? e.coordenadas[j - 1] : kPrevio)
        << j;
}

constexpr double P = kPrevio;

// apoyos_completo.CPA with apoyos_catalogo.DB: one support of each type, in order 0, 1, 2 (PL
// 1500), 3 (PF 2500, the catalogue's last line: L1 = L2 = 0.34 / 2), 4 (PU 3500.0004, within
// 0.001 of 3500), 5 (no bearings, empty coordinate line), 6 (extra fields), 9 (any other type).
const std::vector<ApoyoEsperado> kCompleto = {
    {2, 0, 0, 0.30, 0.40, 0.05, 0.042, P, P, P, {-1.5, 1.5}},
    {3, 1, 1, 0.35, 0.45, 0.063, 0.048, P, P, P, {-3.0, 0.0, 3.0}},
    {2, 2, 1, 0.45, 0.0, 0.080, P, 0.10, 0.12, 0.03, {-2.0, 2.0}},
    {2, 3, 3, 0.42, 0.0, 0.090, P, 0.17, 0.17, 0.07, {-2.5, 2.5}},
    {1, 4, 0, 0.56, 0.0, 0.095, P, 0.20, 0.25, 0.04, {0.0}},
    {0, 5, 5, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, {}},
    {2, 6, 6, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, {-1.0, 1.0}},
    {1, 9, kTipoPrevio, P, P, P, P, P, P, P, {0.25}},
};

}  // namespace

TEST_F(ApoyosTerrenoCpa, CadaTipoDeApoyoLeeSusCamposYDejaLosDemas) {
  usa("apoyos_completo.CPA");
  catalogo();
  TApoyosCpa a = apoyos_previos();
  Lee_Geometria_apoyos(ArchivoDatos, 7, a);
  EXPECT_TRUE(avisos().avisos.empty());
  for (int i = 1; i <= 8; ++i) comprueba_apoyo(a, i, kCompleto[i - 1]);
  EXPECT_EQ(a.tipo_provisional[9], kTipoPrevio);
}

TEST_F(ApoyosTerrenoCpa, LaUltimaLineaDelCatalogoSinSaltoSeEncuentra) {
  usa("apoyos_completo.CPA");
  catalogo();
  std::string bytes = lee_bytes("LSTPOTS.DB");
  ASSERT_TRUE(bytes.ends_with(" 400\r\n"));
  bytes.resize(bytes.size() - 2);
  escribe_bytes("LSTPOTS.DB", bytes);
  TApoyosCpa a = apoyos_previos();
  Lee_Geometria_apoyos(ArchivoDatos, 7, a);
  comprueba_apoyo(a, 4, kCompleto[3]);
}

// A row that runs over two lines is one row: its values come from both lines and its second line
// is no row of its own.
TEST_F(ApoyosTerrenoCpa, UnaFilaEnDosLineasEsUnaFila) {
  usa("apoyos_completo.CPA", {{"2 2 1500 0.10 0.12 0.03 1", "2 2 2000 0.10 0.12 0.03 1"}});
  catalogo();
  TApoyosCpa a = apoyos_previos();
  Lee_Geometria_apoyos(ArchivoDatos, 7, a);
  comprueba_apoyo(a, 3, {2, 2, 1, 0.48, 0.0, 0.085, P, 0.10, 0.12, 0.03, {-2.0, 2.0}});

  // "480 ..." starts the row's second line: no denomination 480.
  usa("apoyos_completo.CPA", {{"2 2 1500 0.10 0.12 0.03 1", "2 2 480 0.10 0.12 0.03 1"}});
  EXPECT_EQ(detencion([&] { Lee_Geometria_apoyos(ArchivoDatos, 7, a); }),
            "Pues ahora me apago!!");
}

// The catalogue of the program folder (data/), the one the abutments and piers read too: the last
// row of each table, the guided one being the file's last line, its millimetres as metres, and
// the file stored as CR LF.
TEST_F(ApoyosTerrenoCpa, ElCatalogoDeLaCarpetaDelProgramaDaSusUltimasFilas) {
  const auto datos =
      std::filesystem::path(DATOS_PRUEBA).parent_path().parent_path().parent_path() / "data";
  CarpetaPrograma = ruta_sistema(datos);
  escribe_bytes("cat.CPA",
                "Catalogo\r\n**APOYOS_DEFINITIVOS\r\n1 2 30000 0.1 0.1 0.05 2\r\n0\r\n"
                "1 3 30000\r\n0\r\n1 4 30000 0.1 0 0.05 3\r\n0\r\n");
  TApoyosCpa a = apoyos_previos();
  Lee_Geometria_apoyos(sistema("cat.CPA"), 2, a);
  // PL 30000: da 1350, th 205; PF 30000: da 1190, ws 100, ls 1080, th 175; PU 30000: da 1350,
  // th 210.
  comprueba_apoyo(a, 1, {1, 2, 2, 1.350, 0.0, 0.205, P, 0.1, 0.1, 0.05, {0.0}});
  comprueba_apoyo(a, 2, {1, 3, 3, 1.190, 0.0, 0.175, P, 0.540, 0.540, 0.100, {0.0}});
  comprueba_apoyo(a, 3, {1, 4, 3, 1.350, 0.0, 0.210, P, 0.1, 0.0, 0.05, {0.0}});

  std::ifstream f(datos / "LSTPOTS.DB", std::ios::binary);
  const std::string bytes(std::istreambuf_iterator<char>(f), {});
  EXPECT_TRUE(bytes.ends_with("\r\n"));
  std::size_t lf = 0, crlf = 0;
  for (std::size_t p = 0; p < bytes.size(); ++p)
    if (bytes[p] == '\n') {
      ++lf;
      if (p > 0 && bytes[p - 1] == '\r') ++crlf;
    }
  EXPECT_EQ(lf, crlf);
}

TEST_F(ApoyosTerrenoCpa, ApoyoQueNoEstaEnSuBloqueDaLosDosMensajesYSeDetiene) {
  struct Caso {
    std::string de, a;
    std::string mensaje;
  };
  // Each search ends at the next block's header or at the end of the file.
  const std::vector<Caso> casos = {
      {"2 2 1500 0.10 0.12 0.03 1", "2 2 1750 0.10 0.12 0.03 1",
       "No se encuentra el Apoyo tipo PL- 1.75000000000000E+0003"},
      {"2 3 2500", "2 3 2600", "No se encuentra el Apoyo tipo PF- 2.60000000000000E+0003"},
      {"1 4 3500.0004 0.20 0.25 0.04 0", "1 4 3500.002 0.20 0.25 0.04 0",
       "No se encuentra el Apoyo tipo PU- 3.50000200000000E+0003"},
      {"2 3 2500", "2 3 0", "No se encuentra el Apoyo tipo PF- 0.00000000000000E+0000"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.a);
    usa("apoyos_completo.CPA", {{c.de, c.a}});
    catalogo();
    TApoyosCpa a;
    EXPECT_EQ(detencion([&] { Lee_Geometria_apoyos(ArchivoDatos, 7, a); }),
              "Pues ahora me apago!!");
    EXPECT_EQ(avisos().textos(), (std::vector<std::string>{c.mensaje, "Pues ahora me apago!!"}));
  }
}

TEST_F(ApoyosTerrenoCpa, CadaCampoMalYCadaCuentaFueraDeRangoDetieneConSuMensaje) {
  struct Caso {
    Cambios cpa, cat;
    std::string mensaje;
  };
  const auto leer = [](const std::string& que) { return "Error al leer " + que + kApoyos; };
  const std::string error_catalogo = "Error al leer de archivo " +
                                     ruta_pantalla(sistema("LSTPOTS.DB")) +
                                     " en Lee_Geometria_apoyos - Unidad lstleedp";
  const std::string l0 = "2 0 0.05 0.30 0.40 0.042";
  const std::string l2 = "2 2 1500 0.10 0.12 0.03 1";
  const std::vector<Caso> casos = {
      {{{l0, "dos 0 0.05 0.30 0.40 0.042"}}, {}, leer("el número de neoprenos en el apoyo 1")},
      {{{l0, "2 cero 0.05 0.30 0.40 0.042"}}, {}, leer("el tipo de neoprenos en el apoyo 1")},
      {{{l0, "2 0 x 0.30 0.40 0.042"}}, {}, leer("la altura de neoprenos en el apoyo 1")},
      {{{l0, "2 0 0.05 x 0.40 0.042"}},
       {},
       leer("la dimensión de neoprenos según el eje del puente en el apoyo 1")},
      {{{l0, "2 0 0.05 0.30 x 0.042"}},
       {},
       leer("la dimensión de neoprenos según el eje transversal en el apoyo 1")},
      {{{l0, "2 0 0.05 0.30 0.40"}}, {}, leer("la altura neta de neoprenos en el apoyo 1")},
      {{{"-1.5 1.5", "-1.5"}}, {}, leer("la coordenada del neopreno 2 en el apoyo 1")},
      {{{l2, "2 2 mil 0.10 0.12 0.03 1"}}, {}, leer("la denominación de teflones en el apoyo 3")},
      {{{"2 3 2500", "2 3"}}, {}, leer("la denominación del apoyo fijo en el apoyo 4")},
      {{{"1 4 3500.0004 0.20 0.25 0.04 0", "1 4 x"}},
       {},
       leer("la denominación del apoyo guiado en el apoyo 5")},
      {{{l2, "2 2 1500 x 0.12 0.03 1"}}, {}, leer("la dimensión L1 en el apoyo 3")},
      {{{l2, "2 2 1500 0.10 x 0.03 1"}}, {}, leer("la dimensión L2 en el apoyo 3")},
      {{{l2, "2 2 1500 0.10 0.12 x 1"}}, {}, leer("la dimensión Ws en el apoyo 3")},
      {{{l2, "2 2 1500 0.10 0.12 0.03 1.5"}},
       {},
       leer("el tipo de apoyo provisional en el apoyo 3")},
      {{{l0, "21 0 0.05 0.30 0.40 0.042"}},
       {},
       "Número de neoprenos 21 fuera de rango (0 a 20) en el apoyo 1" + kApoyos},
      {{{l0, "-1 0 0.05 0.30 0.40 0.042"}},
       {},
       "Número de neoprenos -1 fuera de rango (0 a 20) en el apoyo 1" + kApoyos},
      // Every number of the rows read up to the match must read.
      {{},
       {{"1000 190 400 20 50 100 75 1000 180 20 20 25 170 5 15 290",
         "mil 190 400 20 50 100 75 1000 180 20 20 25 170 5 15 290"}},
       error_catalogo},
      {{},
       {{"1500 230 450 20 50 100 80 1500 210 20 20 25 200 5 15 330 campos sin leer",
         "1500 230 450 20 libre 100 80 1500 210 20 20 25 200 5 15 330"}},
       error_catalogo},
      {{},
       {{"**APOYOS_PU", "**APOYOS_GUIADOS"}},
       "No se encontró **APOYOS_PU en " + ruta_pantalla(sistema("LSTPOTS.DB"))},
      {{{"**APOYOS_DEFINITIVOS", "**APOYOS"}},
       {},
       "No se encontró **APOYOS_DEFINITIVOS en " + ruta_pantalla(sistema("apoyos_completo.CPA"))},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensaje);
    usa("apoyos_completo.CPA", c.cpa);
    catalogo(c.cat);
    TApoyosCpa a;
    EXPECT_EQ(detencion([&] { Lee_Geometria_apoyos(ArchivoDatos, 7, a); }), c.mensaje);
  }
}

TEST_F(ApoyosTerrenoCpa, SinCatalogoOConMasDe45ApoyosSeDetiene) {
  usa("apoyos_completo.CPA");
  CarpetaPrograma = sistema();
  TApoyosCpa a;
  EXPECT_EQ(detencion([&] { Lee_Geometria_apoyos(ArchivoDatos, 7, a); }),
            "Error 2 (no existe el fichero) en la apertura del fichero " +
                ruta_pantalla(sistema("LSTPOTS.DB")));
  // 44 spans fill the tables; 45 would write a 46th support.
  EXPECT_EQ(detencion([&] { Lee_Geometria_apoyos(ArchivoDatos, 45, a); }),
            "Número de apoyos 46 fuera de rango (como máximo 45)" + kApoyos);
}

// The spans come from the data file: the support after the last span is added without overflow,
// and no number of spans reads as a bridge without supports.
TEST_F(ApoyosTerrenoCpa, VanosFueraDeRangoSeDetienenSinDesbordar) {
  usa("apoyos_completo.CPA");
  catalogo();
  const std::vector<std::pair<int, std::string>> casos = {
      {std::numeric_limits<int>::max(),
       "Número de apoyos 2147483648 fuera de rango (como máximo 45)" + kApoyos},
      {-1, "Número de apoyos 0 fuera de rango (como mínimo 1)" + kApoyos},
      {std::numeric_limits<int>::min(),
       "Número de apoyos -2147483647 fuera de rango (como mínimo 1)" + kApoyos},
  };
  for (const auto& [vanos, mensaje] : casos) {
    SCOPED_TRACE(vanos);
    TApoyosCpa a;
    EXPECT_EQ(detencion([&] { Lee_Geometria_apoyos(ArchivoDatos, vanos, a); }), mensaje);
  }
}

// ---------------------------------------------------------------------------------------------
// "**TERRENO"

TEST_F(ApoyosTerrenoCpa, TerrenosConUnoYVariosEstratos) {
  usa("terreno_completo.CPA");
  TTerrenosCpa t;
  t[4].gamma = kPrevio;
  t[1].pot[2] = kPrevio;  // a fresh record for every soil read
  int n = 0;
  lee_terreno("terreno_completo.CPA", n, t);
  EXPECT_TRUE(avisos().avisos.empty());
  ASSERT_EQ(n, 3);
  struct Terreno {
    double gamma, fi, sadm, rzap, pt, kv30, spun;
    std::vector<std::vector<double>> estratos;  // pot, sfus, c, nh
  };
  // Soil 1 has one stratum: spun is the fifth field of that line. Soil 3's last line has text
  // after spun.
  const std::vector<Terreno> esperados = {
      {18.0, 30.0, 250.0, 0.5, 1.0, 40000, 300.0, {{2.0, 20.0, 0.0, 5000}}},
      {19.5,
       32.5,
       300.0,
       0.6,
       1.2,
       50000,
       450.0,
       {{1.5, 18.0, 10.0, 4000}, {3.0, 22.0, 5.0, 6000}, {4.5, 25.0, 0.0, 8000}}},
      {20.0, 35.0, 400.0, 0.7, 1.5, 60000, 500.0, {{2.5, 24.0, 0.0, 7000}, {6.0, 28.0, 0.0, 9000}}},
  };
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE("terreno " + std::to_string(k));
    const Terreno& e = esperados[k - 1];
    const terreno& r = t[k];
    EXPECT_EQ(r.gamma, e.gamma);
    EXPECT_EQ(r.fi, e.fi);
    EXPECT_EQ(r.sadm, e.sadm);
    EXPECT_EQ(r.rzap, e.rzap);
    EXPECT_EQ(r.pt, e.pt);
    EXPECT_EQ(r.kv30, e.kv30);
    EXPECT_EQ(r.spun, e.spun);
    ASSERT_EQ(r.estr, int(e.estratos.size()));
    for (int j = 1; j <= kMaxEstratos; ++j) {
      const bool leido = j <= r.estr;
      EXPECT_EQ(r.pot[j], leido ? e.estratos[j - 1][0] : 0.0) << j;
      EXPECT_EQ(r.sfus[j], leido ? e.estratos[j - 1][1] : 0.0) << j;
      EXPECT_EQ(r.c[j], leido ? e.estratos[j - 1][2] : 0.0) << j;
      EXPECT_EQ(r.nh[j], leido ? e.estratos[j - 1][3] : 0.0) << j;
    }
  }
  EXPECT_EQ(t[4].gamma, kPrevio);
}

TEST_F(ApoyosTerrenoCpa, TerrenoConCampoMalOCuentaFueraDeRangoSeDetiene) {
  const std::string s2 = "19.5 32.5 300.0 0.6 1.2 50000";
  const std::vector<std::pair<Cambios, std::string>> casos = {
      {{{"3", "tres"}}, "Error al leer el número de terrenos a definir en **TERRENO"},
      {{{"3", "15"}}, "Número de terrenos 15 fuera de rango (0 a 14) en **TERRENO"},
      {{{"3", "-1"}}, "Número de terrenos -1 fuera de rango (0 a 14) en **TERRENO"},
      {{{s2, "x 32.5 300.0 0.6 1.2 50000"}}, "Error al leer el gamma en el terreno 2"},
      {{{s2, "19.5 x 300.0 0.6 1.2 50000"}}, "Error al leer el fi en el terreno 2"},
      {{{s2, "19.5 32.5 x 0.6 1.2 50000"}}, "Error al leer el sadm en el terreno 2"},
      {{{s2, "19.5 32.5 300.0 x 1.2 50000"}}, "Error al leer el rzap en el terreno 2"},
      {{{s2, "19.5 32.5 300.0 0.6 x 50000"}}, "Error al leer el pt en el terreno 2"},
      {{{s2, "19.5 32.5 300.0 0.6 1.2"}}, "Error al leer el kv30 en el terreno 2"},
      {{{"1", "uno"}}, "Error al leer el estr en el terreno 1"},
      {{{"1", "21"}}, "Número de estratos 21 fuera de rango (0 a 20) en el terreno 1 en **TERRENO"},
      {{{"3.0 22.0 5.0 6000", "x 22.0 5.0 6000"}}, "Error al leer el pot 2 en el terreno 2"},
      {{{"3.0 22.0 5.0 6000", "3.0 x 5.0 6000"}}, "Error al leer el sfus 2 en el terreno 2"},
      {{{"3.0 22.0 5.0 6000", "3.0 22.0 x 6000"}}, "Error al leer el c 2 en el terreno 2"},
      {{{"3.0 22.0 5.0 6000", "3.0 22.0 5.0"}}, "Error al leer el nh 2 en el terreno 2"},
      {{{"2.0 20.0 0.0 5000 300.0", "2.0 20.0 0.0 5000"}}, "Error al leer el spun en el terreno 1"},
      {{{"**TERRENO", "**TERRENOS"}},
       "No se encontró **TERRENO en " + ruta_pantalla(sistema("terreno_completo.CPA"))},
  };
  for (const auto& [cambios, mensaje] : casos) {
    SCOPED_TRACE(mensaje);
    usa("terreno_completo.CPA", cambios);
    TTerrenosCpa t;
    int n = 0;
    EXPECT_EQ(detencion([&] { lee_terreno("terreno_completo.CPA", n, t); }), mensaje);
  }
}
