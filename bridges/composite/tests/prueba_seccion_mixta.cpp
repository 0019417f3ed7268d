// The composite section reader against the fixture data/seccion/datos.dat (a section with a part
// of every material and plate kind, written by hand with its expected values below), the profile
// table of the program folder, the concrete modulus models and the concrete width law against a
// slab drawn by hand. Units kg, cm; depths downwards from the section's top fibre.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "bridges/composite/seccion_mixta.hpp"
#include "bridges/composite/tests/ayuda_seccion.hpp"
#include "common/errores.hpp"
#include "common/ruta.hpp"

namespace {

constexpr double seccion_kGrado = std::numbers::pi / 180.0;

class seccion_Lectura : public seccion_Prueba {
 protected:
  void SetUp() override {
    seccion_Prueba::SetUp();
    copia_fixture("seccion/datos.dat");
  }
  seccion_mixta seccion_lee(int n) {
    seccion_mixta s;
    lee_seccion_mixta_tipo(sistema("datos.dat"), s, n);
    return s;
  }
};

struct seccion_ParteEsperada {
  const char* tipo;
  int clase;
  double espesor, ancho, altura, cota, desplazamiento, grados, valor_adicional;
  char32_t caso;
  const char* rigidez;
};

TEST_F(seccion_Lectura, EveryPartOfTheFixtureIsReadFieldByField) {
  // clang-format off
  const std::vector<seccion_ParteEsperada> esperadas = {
      {"HO", 0, 0, 600, 30, 0, 0, 0, 0, U' ', "CO"},
      {"AE", 0, 60, 60, 2, 30, 0, 0, 0, U' ', "CO"},
      {"AE", 1, 2, 2.128355544951824, 250, 32, 190, 20, 0, U'b', "ME"},
      {"AE", 2, 200, 200, 3, 282, 0, 0, 4, U'b', "ME"},
      {"AE", 3, 40, 40, 2, 285, 0, 0, 0, U' ', "CO"},
      {"AE", 4, 40, 40, 2, 285, 50, 0, 0, U' ', "CO"},
      {"AE", 5, 30, 60, 1, 20, 0, 60, 0, U' ', "CO"},    // 60 degrees: twice b/e
      {"AE", 6, 30, 120, 1, 20, 0, 60, 4, U' ', "CO"},   // and by count/2 = 2
      {"AE", 7, 10, 10, 20, 40, 0, 0, 0, U'b', "ME"},
      {"AE", 8, 10, 10, 20, 40, 0, 0, 0, U' ', ""},      // "3 1 1" after the kind is skipped
      {"AE", 9, 10, 10, 20, 40, 0, 0, 0, U' ', ""},
      {"AE", 10, 10, 10, 20, 40, 0, 0, 0, U' ', ""},     // "x" after the kind is skipped
      {"AE", 11, 10, 10, 20, 40, 0, 0, 0, U'c', "ME"},
      {"AE", 12, 10, 10, 20, 40, 0, 0, 3, U'a', "ME"},
      {"AE", 13, 10, 10, 20, 40, 0, 0, 2, U'c', "ME"},   // blanks before the letter
      {"AE", 14, 10, 10, 20, 40, 0, 0, 1, U'b', "ME"},
      {"RP", 0, 0, 1.13, 10, 5, 0, 0, 0, U' ', "CO"},
      {"HO", 0, 0, 180, 25, 260, 0, 0, 0, U' ', "CO"},
      {"PR", 16, 0, 149.1, 1, 15, 0, 0, 4, U' ', "CO"},  // HEB300 of data/IH.PER
  };
  // clang-format on
  const seccion_mixta s = seccion_lee(1);
  ASSERT_EQ(s.n_partes, 19);
  EXPECT_EQ(s.n_almas, 3);
  for (int i = 1; i <= 19; ++i) {
    SCOPED_TRACE("parte " + std::to_string(i));
    const parte_mixta& p = s.partes[i];
    const seccion_ParteEsperada& e = esperadas[static_cast<std::size_t>(i - 1)];
    EXPECT_EQ(s.activa[i], 1);
    EXPECT_EQ(p.tipo, e.tipo);
    EXPECT_EQ(p.clase, e.clase);
    EXPECT_EQ(p.estado, "el");
    EXPECT_DOUBLE_EQ(p.espesor, e.espesor);
    EXPECT_NEAR(p.ancho, e.ancho, 1e-9);
    EXPECT_DOUBLE_EQ(p.altura, e.altura);
    EXPECT_DOUBLE_EQ(p.cota, e.cota);
    EXPECT_DOUBLE_EQ(p.desplazamiento, e.desplazamiento);
    EXPECT_NEAR(p.angulo, e.grados * seccion_kGrado, 1e-12);
    EXPECT_DOUBLE_EQ(p.valor_adicional, e.valor_adicional);
    EXPECT_EQ(p.caso_abolladura, e.caso);
    EXPECT_EQ(p.rigidez, e.rigidez);
    EXPECT_EQ(p.limite_eficaz_inferior, p.cota);
    EXPECT_EQ(p.limite_eficaz_superior, p.cota);
    EXPECT_EQ(p.axil, 0.0);
    EXPECT_EQ(p.curvatura_inicial, 0.0);
  }
  EXPECT_EQ(s.activa[20], 0);
  // Slab depths, and the profile's table values.
  const parte_mixta& losa = s.partes[1];
  EXPECT_EQ((std::vector<double>{losa.b1, losa.b2, losa.b3, losa.b4, losa.e1, losa.e2, losa.e3}),
            (std::vector<double>{600, 150, 200, 50, 30, 25, 20}));
  const parte_mixta& perfil = s.partes[19];
  EXPECT_DOUBLE_EQ(perfil.b1, 30.0);
  EXPECT_DOUBLE_EQ(perfil.e1, 30.0);
  EXPECT_DOUBLE_EQ(perfil.b2, 1.1);
  EXPECT_DOUBLE_EQ(perfil.e2, 15.0);
  // The top slab gives the full slab width, the deeper one the bottom-slab flag.
  EXPECT_DOUBLE_EQ(s.ancho_losa_superior, 1200.0);
  EXPECT_EQ(s.tiene_losa_inferior, 1);
}

TEST_F(seccion_Lectura, EachMaterialTakesTheDeckValuesAndItsStrainLimits) {
  struct Caso {
    int parte;
    double resistencia, gamma, modulo, compresion, traccion;
  };
  const std::vector<Caso> casos = {
      {1, 350, 1.5, 355457, -0.0035, 0.02},  // round(19000 √350)
      {2, 3550, 1.1, 2100000, -1.2 * 3550 / 2100000.0, 5.8 * 3550 / 2100000.0},
      {17, 5100, 1.15, 2100000, -0.004, 0.01},
      {19, 3550, 1.1, 2100000, -0.05, 0.01},
  };
  const seccion_mixta s = seccion_lee(1);
  for (const Caso& c : casos) {
    const parte_mixta& p = s.partes[c.parte];
    SCOPED_TRACE(p.tipo);
    EXPECT_DOUBLE_EQ(p.resistencia, c.resistencia);
    EXPECT_DOUBLE_EQ(p.gamma, c.gamma);
    EXPECT_DOUBLE_EQ(p.modulo, c.modulo);
    EXPECT_DOUBLE_EQ(p.deformacion_limite_compresion, c.compresion);
    EXPECT_DOUBLE_EQ(p.deformacion_limite_traccion, c.traccion);
  }
  EXPECT_DOUBLE_EQ(s.partes[1].constante_hormigon_1, 2.6);
  EXPECT_DOUBLE_EQ(s.partes[1].constante_hormigon_2, 0.65);
}

TEST_F(seccion_Lectura, ASectionNumberedAbove999IsFoundByItsWholeNumber) {
  // Block 100 stands first in the file: a head cut to three digits would find it.
  const seccion_mixta s = seccion_lee(1000);
  ASSERT_EQ(s.n_partes, 2);
  EXPECT_DOUBLE_EQ(s.partes[1].espesor, 70.0);
  EXPECT_EQ(s.partes[2].tipo, "RP");
  EXPECT_EQ(s.n_almas, 1);
  EXPECT_EQ(seccion_lee(100).partes[1].espesor, 60.0);
}

TEST_F(seccion_Lectura, TheReaderShowsItsStatusAndAMissingBlockHalts) {
  seccion_RegistroEstado barra;
  SalidaEstadoInstalada instalada(&barra);
  seccion_lee(100);
  EXPECT_EQ(barra.estados, std::vector<std::string>{"Mensaje: Lectura de seccion mixta tipo "});
  EXPECT_EQ(detencion([&] { seccion_lee(7); }),
            "No se encontró *SEC_MIX_7 en " + ruta_pantalla(sistema("datos.dat")));
}

TEST_F(seccion_Prueba, TheOptionIsTheSecondNumberOfTheCountLineOrTwo) {
  struct Caso {
    const char* linea;
    int opcion;
  };
  for (const Caso& c : {Caso{"1", 2}, Caso{"1 1", 1}, Caso{"1 x", 2}, Caso{"  1   4  ", 4}}) {
    SCOPED_TRACE(c.linea);
    const seccion_mixta s = seccion_lee_lineas({c.linea, "3 1 2 3"});
    EXPECT_EQ(s.n_partes, 1);
    EXPECT_EQ(s.n_almas, c.opcion);
  }
}

TEST_F(seccion_Prueba, ABadOrEmptyPartCountEndsTheRequestWithItsLine) {
  for (const std::string linea : {"", "tres 2", "2.5"}) {
    SCOPED_TRACE(linea);
    EXPECT_EQ(detencion([&] { seccion_lee_lineas({linea, "3 1 2 3"}); }),
              "Error leyendo el número de partes dela sección - linea: " + linea);
  }
}

TEST_F(seccion_Prueba, MoreThanTwentyPartsOrAnUnknownMaterialIsARangeError) {
  EXPECT_THROW(seccion_lee_lineas({"21"}), ErrorRango);
  EXPECT_THROW(seccion_lee_lineas({"1", "5 1 2 3"}), ErrorRango);
}

// A concrete depth of 1e24 was converted to a slice count as it was (an undefined conversion),
// 1e8 overflowed the count and 1e7 cut a slab into 100 slices a centimetre over 100 km: every
// measure of a part is bounded when it is read, and the message names the part, the measure, the
// block and the file.
TEST_F(seccion_Prueba, AMeasureBeyondTheBoundEndsTheRequestNamingPartBlockAndFile) {
  struct Caso {
    const char* linea;
    const char* medida;
  } casos[] = {
      {"1 600 190 210 80 1e24 25 22 0 0", "canto = 1E24"},
      {"1 600 190 210 80 1e8 25 22 0 0", "canto = 100000000"},
      {"1 600 190 210 80 40 1e7 22 0 0", "h2 = 10000000"},
      {"1 600 190 210 80 40 25 22 -5001 0", "ordenada = -5001"},
      {"2 80 3 0 40 5e4 0", "abscisa = 50000"},
      {"2 60 2 0 30 0 2 1e9", "número de rigidizadores o de perfiles = 1000000000"},
      {"3 2.01 1e6 5", "número de barras = 1000000"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.linea);
    const std::string archivo = seccion_escribe("obra.CPA", {"*SEC_MIX_7", "2", "3 2.01 4 6", c.linea});
    seccion_mixta s;
    EXPECT_EQ(detencion([&] { lee_seccion_mixta_tipo(archivo, s, 7); }),
              "Medida fuera de rango en la parte 2 de la sección: " + std::string(c.medida) +
                  " (hasta ±5000) en el bloque *SEC_MIX_7 del fichero " + ruta_pantalla(archivo));
  }
  // The bound itself is a section.
  const std::string archivo =
      seccion_escribe("obra.CPA", {"*SEC_MIX_7", "1", "1 5000 0 0 0 5000 5000 5000 -5000 0"});
  seccion_mixta s;
  lee_seccion_mixta_tipo(archivo, s, 7);
  EXPECT_EQ(s.partes[1].altura, 5000.0);
}

TEST_F(seccion_Prueba, AMalformedNumberOnAPartLineIsAnIOError) {
  try {
    seccion_lee_lineas({"1", "1 600 1,5 200 50 30 25 20 0 0"});
    FAIL() << "no error";
  } catch (const ErrorES& e) {
    EXPECT_EQ(e.codigo(), 106);
  }
}

TEST_F(seccion_Prueba, ASlabWithoutHaunchAtTheTopSetsNeitherWidthNorFlag) {
  const seccion_mixta s = seccion_lee_lineas({"1", "1 300 0 0 0 25 25 25 0 0"});
  EXPECT_EQ(s.ancho_losa_superior, 0.0);
  EXPECT_EQ(s.tiene_losa_inferior, 0);
}

TEST_F(seccion_Prueba, AProfileTakesItsDepthFromItsNameByKind) {
  const seccion_mixta s = seccion_lee_lineas({"2", "0 16 2 HEB300", "0 17 2   HEB300  "});
  EXPECT_DOUBLE_EQ(s.partes[1].e2, 15.0);
  EXPECT_DOUBLE_EQ(s.partes[2].e2, 30.0);
  EXPECT_DOUBLE_EQ(s.partes[1].ancho, 149.1 / 2.0);  // half profile: half the area, × 2/2
  EXPECT_DOUBLE_EQ(s.partes[2].ancho, 149.1);
}

TEST_F(seccion_Prueba, TheProfileTableOfTheCurrentFolderComesBeforeTheProgramFolders) {
  seccion_escribe("IH.PER", {"IPE300", "1 2 3 4 5", "  HEB300 ", "100 200 30 7.5 80"});
  const seccion_mixta s = seccion_lee_lineas({"1", "0 17 2 HEB300"});
  const parte_mixta& p = s.partes[1];
  EXPECT_EQ((std::vector<double>{p.b1, p.e1, p.b2, p.cota, p.ancho, p.altura}),
            (std::vector<double>{10, 20, 3, 7.5, 80, 1}));
  EXPECT_EQ(ruta_tabla_perfiles_ih(), "IH.PER");
}

TEST_F(seccion_Prueba, AMissingProfileOrTableEndsTheRequestNamingBoth) {
  seccion_escribe("IH.PER", {"IPE300", "1 2 3 4 5"});
  EXPECT_EQ(detencion([&] { seccion_lee_lineas({"1", "0 16 2 HEB999"}); }),
            "No se encontró el perfil HEB999 en el archivo IH.PER");
  std::filesystem::remove(host("IH.PER"));
  CarpetaPrograma = sistema("sin_tablas");
  EXPECT_EQ(detencion([&] { seccion_lee_lineas({"1", "0 16 2 HEB300"}); }),
            "No se encontró el archivo de perfiles IH.PER (perfil HEB300)");
}

TEST_F(seccion_Prueba, TheProfileNumberIsWhatFollowsTheThirdCharacter) {
  EXPECT_EQ(lee_numero_perfil("  HEB1000 "), 1000.0);
  EXPECT_EQ(lee_numero_perfil("IPE"), 0.0);
  EXPECT_EQ(lee_numero_perfil("HEB30A"), 0.0);
  EXPECT_EQ(quita_blancos_extremos("  a b  "), "a b");
  EXPECT_EQ(quita_blancos_extremos("\ta "), "\ta");
  EXPECT_EQ(quita_blancos_extremos("   "), "");
}

TEST(seccion_ModuloHormigon, TheThreeModelsOfTheDeckAndTheSteelModulusOtherwise) {
  EXPECT_EQ(calcula_modulo_hormigon_mixta(1, 250.0, 2100000.0), 300416.0);
  EXPECT_EQ(calcula_modulo_hormigon_mixta(2, 250.0, 2100000.0), 229265.0);
  EXPECT_EQ(calcula_modulo_hormigon_mixta(3, 250.0, 2100000.0), 272640.0);
  EXPECT_EQ(calcula_modulo_hormigon_mixta(4, 250.0, 2100000.0), 2100000.0);
}

// Half slab drawn by hand, top at yo = 10: inner slab 0..b2 of depth e2, haunch b2..b3 down to
// e1, web zone b3..b3+b4 of depth e1, cantilever to b1 thinning from e1 to e3. The half width at a
// depth is the horizontal extent of concrete on that line.
TEST(seccion_AnchoHormigon, TheWidthLawMatchesTheSlabOnEachBranch) {
  struct Caso {
    double e2, e3, y, ancho;
  };
  // b1 300, b2 100, b3 150, b4 50, e1 40.
  const std::vector<Caso> casos = {
      {20, 25, 15, 300},           // above both: the whole width
      {20, 25, 30, 300},           // level with t2 (20 + 10): still whole
      {20, 25, 32, 195},           // below t2: the haunch starts at 100 + 2/20·50 = 105
      {20, 25, 40, 141.666666667}, // below both: 125 to 266.67 (cantilever 40 → 25 over 100)
      {20, 25, 50, 50},            // bottom: the web zone alone
      {30, 10, 30, 266.666666667}, // below t3 only: cantilever cut at 200 + 20/30·100
  };
  for (const Caso& c : casos) {
    parte_mixta p;
    p.b1 = 300;
    p.b2 = 100;
    p.b3 = 150;
    p.b4 = 50;
    p.e1 = 40;
    p.e2 = c.e2;
    p.e3 = c.e3;
    p.cota = 10;
    SCOPED_TRACE(c.y);
    EXPECT_NEAR(ancho_hormigon_mixta(p, c.y), c.ancho, 1e-6);
  }
}

// The program folder's "IH.PER" and the "Perfiles" tables come from the same dimensions: every
// profile of the first is in the second with the same b, h, tw and area.
TEST(seccion_TablaPerfiles, IhPerAgreesWithTheProfileTablesOfTheProgramFolder) {
  const std::filesystem::path datos = std::filesystem::path(RAIZ_FUENTES) / "data";
  std::map<std::string, std::vector<std::string>> filas;  // designation without blanks → values
  for (const char* tabla : {"IPE.TXT", "HEB.TXT"}) {
    std::ifstream f(datos / "DatosPerfiles" / tabla);
    std::string l;
    while (std::getline(f, l)) {
      if (l.size() < 15 || (l.rfind("IPE ", 0) != 0 && l.rfind("HE ", 0) != 0)) continue;
      std::istringstream nombre(l.substr(0, 14));
      std::string serie, numero, letra;
      nombre >> serie >> numero >> letra;  // "IPE 300", "HE 300 B"
      std::istringstream resto(l.substr(14));
      std::vector<std::string> v;
      for (std::string x; resto >> x;) v.push_back(x);
      filas[serie + letra + numero] = v;
    }
  }
  std::ifstream ih(datos / "IH.PER");
  int perfiles = 0;
  for (std::string nombre, valores; std::getline(ih, nombre) && std::getline(ih, valores);) {
    if (!nombre.empty() && nombre.back() == '\r') nombre.pop_back();
    SCOPED_TRACE(nombre);
    ASSERT_TRUE(filas.count(nombre));
    const std::vector<std::string>& t = filas[nombre];  // G h b tw tf r r2 A ...
    std::istringstream c(valores);
    double b = 0, h = 0, tw = 0, c4 = 0, area = 0;
    c >> b >> h >> tw >> c4 >> area;
    EXPECT_EQ(h, std::stod(t[1]));
    EXPECT_EQ(b, std::stod(t[2]));
    EXPECT_EQ(tw, std::stod(t[3]));
    EXPECT_EQ(c4, h / 20.0);
    EXPECT_EQ(area, std::stod(t[7]));
    ++perfiles;
  }
  EXPECT_EQ(perfiles, 90);  // IPE 80 to 600 and HE 100 to 1000 A, B and M
}

}  // namespace
