// The structure file of deck and piers, against a file written by hand for the job of
// data/km/estructura_obra.CPA and .re1: two spans of two bars, all azimuths 100 grads (so the
// setting-out is not turned), a pier of two rectangular shafts 5 m apart at support 2 whose base
// type (2 x 1 m) and top type (1.5 x 1 m) differ, an elastomeric bearing at each abutment and a
// type-5 bearing on the pier, concrete model 1 with a pier strength of 400 kg/cm2 (Ec =
// 190000 x 20 t/m2). The bar-end sections are set by the test: centroid ordinates -0.8 .. -1.5 m
// varying bar end to bar end, so that every node level is a mean of two different values; depth
// 2 m but 2.5 m at the end of the last bar. Variants change single lines of the data file: a deck
// without piers, a pier on the last support, a missing block. Also the ultimate-limit-state
// sections of the deck by zones, against the zone table worked out for d = 10 and d = 4.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bridges/composite/arrastre_tablero.hpp"
#include "bridges/composite/estructura_km.hpp"
#include "bridges/composite/modelo_tablero.hpp"
#include "bridges/composite/pesos_tablero.hpp"
#include "bridges/composite/seccion_tablero.hpp"
#include "common/cp1252.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"

namespace {

class estructura_Prueba : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_modelo_tablero();
    CarpetaProyecto = sistema() + "\\";
    NombreObra = "estructura_obra";
    BaseObra = sistema("estructura_obra");
    CarpetaPrograma = ruta_sistema(std::filesystem::path(RAIZ_FUENTES) / "data");
    ArchivoDatos = sistema("estructura_obra.CPA");
    usa();
    ModuloAcero = 2100000.0;
    NumeroFases = 3;
    for (int k = 1; k <= 5; ++k) {
      XReplanteo[k] = 10.0 * (k - 1);
      YReplanteo[k] = k <= 3 ? 0.0 : k - 3.0;
    }
    // Centroid ordinates -0.8, -0.9 | -1.0, -1.1 | -1.2, -1.3 | -1.4, -1.5 along the deck.
    double c = -0.8;
    for (int i = 1; i <= 2; ++i) {
      for (int j = 1; j <= 2; ++j) {
        SeccionInicioBarra[i][j] = fila(0.5, c, 2.0);
        SeccionFinBarra[i][j] = fila(0.6, c - 0.1, 2.0);
        TorsionInicioBarra[i][j] = TorsionFinBarra[i][j] = 0.01;
        c -= 0.2;
      }
    }
    SeccionFinBarra[2][2][6] = 2.5;
  }
  void TearDown() override {
    reinicia_modelo_tablero();
    NumeroFases = 0;
    HayPilas = false;
    PruebaConCarpeta::TearDown();
  }
  static TablaFija<double, 1, 6> fila(double area, double c, double canto) {
    TablaFija<double, 1, 6> v;
    v[1] = area;
    v[2] = 0.0;
    v[3] = c;
    v[4] = 0.25;
    v[5] = 2.0;
    v[6] = canto;
    return v;
  }
  void usa(const Cambios& datos = {}, const Cambios& re1 = {}) {
    copia_fixture("km/estructura_obra.CPA", datos);
    copia_fixture("km/estructura_obra.re1", re1);
  }
  void escribe(bool dinamica = false, const std::string& titulo = "Estructura de prueba") {
    escribe_estructura_km(NumeroFases, sistema(), "kms.inp", titulo, dinamica, XReplanteo,
                          YReplanteo);
  }
  // The written lines, in UTF-8 as the texts of the tests.
  std::vector<std::string> lineas() const {
    std::vector<std::string> l = lineas_host(host("kms.inp"));
    for (auto& t : l) t = cp1252_a_utf8(t);
    return l;
  }
  static std::string esperado() {
    std::ifstream f(std::filesystem::path(DATOS_PRUEBA) / "km" / "estructura_kms.inp",
                    std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
};

// Index of the first line equal to `texto` (-1 when none).
int estructura_busca(const std::vector<std::string>& l, const std::string& texto) {
  for (std::size_t k = 0; k < l.size(); ++k)
    if (l[k] == texto) return static_cast<int>(k);
  return -1;
}

TEST_F(estructura_Prueba, EscribeElArchivoDeEstructuraByteAByte) {
  escribe();
  EXPECT_EQ(lee_bytes("kms.inp"), esperado());
}

TEST_F(estructura_Prueba, NoCambiaLasCoordenadasDeReplanteoNiElNombreDeLaObra) {
  // Azimuths of 150 grads turn the copies by 50 grads; the caller's tables stay as they were.
  TituloObra = "obra";
  usa({}, {{"1 0 0 0 100 20 0 12.0", "1 0 0 0 150 20 0 12.0"},
           {"2 0 10 0 100 0 0 12.0", "2 0 10 0 150 0 0 12.0"},
           {"3 0 20 0 100 10 0 12.0", "3 0 20 0 150 10 0 12.0"},
           {"4 0 30 1 100 0 0 12.0", "4 0 30 1 150 0 0 12.0"},
           {"5 0 40 2 100 40 0 12.0", "5 0 40 2 150 40 0 12.0"}});
  escribe();
  EXPECT_EQ(XReplanteo[2], 10.0);
  EXPECT_EQ(YReplanteo[2], 0.0);
  EXPECT_EQ(TituloObra, "obra");
  // Point 2 (10, 0) turned by 50 grads: (10 cos 45°, 10 sin 45°); the support directions lose
  // the same 50 grads (20 - 50 = -30 grads, 0.9 x -30 = -27 degrees).
  const auto l = lineas();
  EXPECT_NE(estructura_busca(l, "K 7.071 7.071 99.050  K 2"), -1);
  EXPECT_NE(estructura_busca(l, "O -27.00 S 2001"), -1);
}

TEST_F(estructura_Prueba, LaEstructuraDinamicaSoloCambiaElTituloYLasCondicionesSismicas) {
  escribe(true, "Estructura dinamica");
  std::vector<std::string> estatica =
      lineas_host(std::filesystem::path(DATOS_PRUEBA) / "km" / "estructura_kms.inp");
  for (auto& t : estatica) t = cp1252_a_utf8(t);
  std::vector<std::string> dinamica = lineas();
  ASSERT_EQ(dinamica.size(), estatica.size());
  EXPECT_EQ(dinamica[1], "Estructura dinamica");
  dinamica[1] = estatica[1];
  EXPECT_EQ(dinamica, estatica);  // no seismic condition marked

  // Both conditions of support 1 restrain Y and Z of its bearing.
  CondicionesApoyoSismo[1] = {1, 1};
  escribe(true, "Estructura de prueba");
  dinamica = lineas();
  const int k = estructura_busca(estatica, "G  A V Y 240.00 A V Z 240.00 A R X  A R Y  A R Z  S 2001");
  ASSERT_NE(k, -1);
  EXPECT_EQ(dinamica[k], "G  A R X  A R Y  A R Z  S 2001");
  dinamica[k] = estatica[k];
  EXPECT_EQ(dinamica, estatica);
}

TEST_F(estructura_Prueba, UnTableroSinPilasNoLlevaElHormigonDePilasNiCambiaLaMarcaDePilas) {
  usa({{"108 2", "100 2"}});  // the pier's two sections at one level: no height
  for (const bool marca : {false, true}) {
    HayPilas = marca;
    escribe();
    EXPECT_EQ(HayPilas, marca);
    const auto l = lineas();
    const int m = estructura_busca(l, "M 21000000.0 8100000.0 S 1 - 4 2001 - 2002");
    ASSERT_NE(m, -1);
    // Two empty lines, then the deck sections: no pier material line, bare or not.
    EXPECT_EQ(l[m + 1], "");
    EXPECT_EQ(l[m + 2], "");
    EXPECT_EQ(l[m + 3], "/ definición secciones del tablero");
    for (const auto& t : l) {
      EXPECT_NE(t.rfind("K 20.000 0.000 98.000", 0), 0u) << t;  // no pier node
      EXPECT_NE(t.rfind("I 100", 0), 0u) << t;                 // no pier bar
    }
  }
}

TEST_F(estructura_Prueba, UnaPilaEnElUltimoApoyoTomaElCantoDelFinalDeLaUltimaBarra) {
  // The pier moves from support 2 to support 3 (one shaft of the 1.5 x 1 type, 8 m high).
  usa({{"1.5 1.0\r\n0 0\r\n6 4 0.025\r\n2\r\n5.0", "1.5 1.0\r\n0 0\r\n6 4 0.025\r\n1"},
       {"2\r\n100 1\r\n108 2\r\n0", "0\r\n2\r\n100 2\r\n108 2"}});
  HayPilas = false;  // a pier on the last support does not set it
  escribe();
  const auto l = lineas();
  // The depth of the end of bar (2, 2), 2.5 m, not of a third span that is not there.
  EXPECT_NE(estructura_busca(l, "K 40.000 2.000 97.500  K 1003"), -1);
  EXPECT_NE(estructura_busca(l, "K 40.000 2.000 89.500  K 12031"), -1);
  EXPECT_EQ(estructura_busca(l, "I 5 2002 S 2002"), -1);
  EXPECT_NE(estructura_busca(l, "I 1 2001 S 2001"), -1);
  // One shaft: the deck node rests on it, no joint bars, no shaft hinges.
  EXPECT_NE(estructura_busca(l, "I 5 10031  S 1003"), -1);
  EXPECT_EQ(estructura_busca(l, "/articulación de fustes para Mz"), -1);
  // The pier concrete is written for it, with its link and shaft bars.
  const int m = estructura_busca(l, "M 3800000.0 1583333.3 S      /");
  ASSERT_NE(m, -1);
  EXPECT_EQ(l[m + 1], "                        1003 /");
  EXPECT_EQ(l[m + 2], "                        10031");
  EXPECT_EQ(l[m + 3], "");
  EXPECT_FALSE(HayPilas);
}

TEST_F(estructura_Prueba, UnBloqueQueFaltaDetieneAntesDeCrearElArchivo) {
  struct Caso {
    const char* bloque;
    bool en_replanteo;
  };
  for (const Caso& c : {Caso{"**DEFINICION_PILAS", false}, Caso{"**PILAS_SECCIONES_TIPO", false},
                        Caso{"**REPLANTEO_EN_PLANTA", true}}) {
    if (c.en_replanteo)
      usa({}, {{c.bloque, "**OTRO_BLOQUE"}});
    else
      usa({{c.bloque, "**OTRO_BLOQUE"}});
    const std::string mensaje = detencion([&] { escribe(); });
    EXPECT_NE(mensaje.find(c.bloque), std::string::npos) << mensaje;
    EXPECT_FALSE(std::filesystem::exists(host("kms.inp"))) << c.bloque;
  }
}

// ---- Sections of the ultimate-limit-state deck ---------------------------------------------------

class estructura_SeccionesElu : public ::testing::Test {
 protected:
  void SetUp() override {
    // Type 1 gross: area 100 cm2 (half), cracked: 40; type 2 gross 300.
    SeccionesBrutas[1] = registro(100.0);
    SeccionesBrutasFisuradas[1] = registro(40.0);
    SeccionesBrutas[2] = registro(300.0);
    SeccionesBrutasFisuradas[2] = registro(120.0);
  }
  void TearDown() override { reinicia_modelo_tablero(); }
  static seccion_mixta registro(double area) {
    seccion_mixta s;
    s.area = area;
    s.cdg = 80.0;
    s.inercia_y = 5.0e7;
    s.inercia_z = 3.0e8;
    s.inercia_torsion = 2.0e6;
    s.n_partes = 2;
    s.partes[1].cota = 0.0;
    s.partes[1].altura = 25.0;
    s.partes[2].cota = 25.0;
    s.partes[2].altura = 175.0;  // the deepest point at 200 cm
    return s;
  }
  // "G" or "F" of every bar end of span i, start and end of each bar in turn.
  static std::string zonas(int i, int d) {
    std::string t;
    for (int j = 1; j <= d; ++j) {
      t += SeccionInicioBarra[i][j][1] > 0.015 ? 'G' : 'F';
      t += SeccionFinBarra[i][j][1] > 0.015 ? 'G' : 'F';
      t += ' ';
    }
    t.pop_back();
    return t;
  }
  static void prepara(int n, int d) {
    NumeroVanos = n;
    DivisionesVano = d;
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= d; ++j) TipoSeccionInicioBarra[i][j] = TipoSeccionFinBarra[i][j] = 1;
  }
};

TEST_F(estructura_SeccionesElu, LasBarrasJuntoALosApoyosInterioresTomanLaSeccionFisurada) {
  struct Caso {
    int n, d, vano;
    const char* zonas;
  };
  const Caso casos[] = {
      {3, 10, 1, "GG GG GG GG GG GG GG GG GF FF"},
      {3, 10, 2, "FF FG GG GG GG GG GG GG GF FF"},
      {3, 10, 3, "FF FG GG GG GG GG GG GG GG GG"},
      // p = 0: no cracked bar at the start of a span.
      {3, 4, 1, "GG GG GG GF"},
      {3, 4, 2, "GG GG GG GF"},
      {3, 4, 3, "GG GG GG GG"},
      // A single span follows the first-span rule.
      {1, 10, 1, "GG GG GG GG GG GG GG GG GF FF"},
  };
  for (const Caso& c : casos) {
    prepara(c.n, c.d);
    calcula_secciones_elu_tablero();
    EXPECT_EQ(zonas(c.vano, c.d), c.zonas) << c.n << " vanos, d = " << c.d << ", vano " << c.vano;
  }
}

TEST_F(estructura_SeccionesElu, ConvierteElRegistroDeMediaSeccionAMetros) {
  prepara(1, 10);
  TipoSeccionFinBarra[1][1] = 2;
  SeccionInicioBarra[1][1][2] = 7.0;  // the spare value is set to 0
  calcula_secciones_elu_tablero();
  const auto& v = SeccionInicioBarra[1][1];
  EXPECT_DOUBLE_EQ(v[1], 2 * 100.0 / 1e4);
  EXPECT_EQ(v[2], 0.0);
  EXPECT_DOUBLE_EQ(v[3], -0.8);
  EXPECT_DOUBLE_EQ(v[4], 2 * 5.0e7 / 1e8);
  EXPECT_DOUBLE_EQ(v[5], 3.0);
  EXPECT_DOUBLE_EQ(v[6], 2.0);
  EXPECT_DOUBLE_EQ(TorsionInicioBarra[1][1], 0.02);
  // The end takes the type of the end.
  EXPECT_DOUBLE_EQ(SeccionFinBarra[1][1][1], 2 * 300.0 / 1e4);
}

}  // namespace
