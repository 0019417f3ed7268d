// Column section series: the bar layout and name of a list line (mechanical cover 0.025 + 0.008 +
// diameter / 2), the three generation passes with their section files and the bar-area list, lines
// without ten fields skipped with their message, and the design walk along a numbered series.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <numbers>

#include "common/tests/ayuda_pruebas.hpp"
#include "section/materiales.hpp"
#include "tools/series_pilares.hpp"

using namespace tools;

namespace {

using PruebaSeriesPilares = PruebaConCarpeta;

TEST_F(PruebaSeriesPilares, LineaDeDiezCamposColocaBarrasYNombra) {
  const std::string linea = "20,0,16,0,0,0,12\",0,0,P/50x50/1";
  int n = 0;
  TCampos campos;
  separa_campos(linea, ',', n, campos);
  seccion s;
  s.num_partes = 1;
  coloca_barras_linea_lista(linea, n, campos, 0.5, 0.5, s);
  EXPECT_EQ(s.nombre, "P-50x50-1");
  ASSERT_EQ(s.num_partes, 4);
  // Corner bars phi 20: c' = 0.043.
  const parte& esquinas = s.partes[2];
  EXPECT_EQ(esquinas.num_barras, 4);
  EXPECT_DOUBLE_EQ(esquinas.diametro, 0.020);
  const double ye[] = {-0.207, 0.207, -0.207, 0.207};
  const double ze[] = {0.457, 0.457, 0.043, 0.043};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_NEAR(esquinas.y[i], ye[i - 1], 1e-12);
    EXPECT_NEAR(esquinas.z[i], ze[i - 1], 1e-12);
  }
  // Mid-width bars phi 16 (c' = 0.041) and mid-depth bars phi 12 (c' = 0.039).
  EXPECT_EQ(s.partes[3].num_barras, 2);
  EXPECT_NEAR(s.partes[3].y[1], 0.0, 1e-12);
  EXPECT_NEAR(s.partes[3].z[1], 0.459, 1e-12);
  EXPECT_NEAR(s.partes[3].z[2], 0.041, 1e-12);
  EXPECT_EQ(s.partes[4].num_barras, 2);
  EXPECT_NEAR(s.partes[4].y[1], -0.211, 1e-12);
  EXPECT_NEAR(s.partes[4].y[2], 0.211, 1e-12);
  EXPECT_NEAR(s.partes[4].z[1], 0.25, 1e-12);

  // Duo bars across the width set in by their spacing; a bad spacing ends the request.
  const std::string duo = "0,0,0,16,100,0,0,0,0,D";
  separa_campos(duo, ',', n, campos);
  seccion s2;
  s2.num_partes = 1;
  coloca_barras_linea_lista(duo, n, campos, 0.5, 0.5, s2);
  ASSERT_EQ(s2.num_partes, 2);
  EXPECT_NEAR(s2.partes[2].y[2], 0.25 - 0.041 - 0.1, 1e-12);
  const std::string mala = "0,0,0,16,x,0,0,0,0,D";
  separa_campos(mala, ',', n, campos);
  EXPECT_EQ(detencion([&] { coloca_barras_linea_lista(mala, n, campos, 0.5, 0.5, s2); }),
            "Error leyendo la separación de la barra Duo. Linea: " + mala);
}

TEST_F(PruebaSeriesPilares, GeneraLasTresVariantesYOmiteLineasSinDiezCampos) {
  std::filesystem::create_directories(host("Secciones"));
  std::filesystem::create_directories(host("Materiales"));
  escribe_materiales_plantilla(sistema("Materiales"));
  for (const char* nombre : {"HA-40-SARGIN-ELS", "HA-40-SISMO"})
    std::filesystem::copy_file(host("Materiales/HA-40.MAT"),
                               host(std::string("Materiales/") + nombre + ".MAT"));
  for (const char* nombre : {"B-500-SD", "B-500-S-SISMO"})
    std::filesystem::copy_file(host("Materiales/B-500-S.MAT"),
                               host(std::string("Materiales/") + nombre + ".MAT"));
  escribe_bytes("Pilares_50_50.txt",
                "Lista\r\nphi1,phi2\r\n20,0,16,0,0,0,12,0,0,P/50x50/1\r\n1,2,3\r\n\r\n");

  TSeccion sec;
  genera_series_lista("Pilares_50_50.txt", sec);

  for (const char* sufijo : {"-SELS", "-ELU", "-SISMO"})
    EXPECT_TRUE(std::filesystem::exists(host(std::string("Secciones/P-50x50-1") + sufijo + ".SEC")))
        << sufijo;
  // The section file reads back: concrete, three bar parts and the fictitious part.
  TSeccion leida;
  leida.carpeta_seccion = "Secciones\\";
  leida.materiales.carpeta = "Materiales\\";
  leida.nombre_archivo = "P-50x50-1-ELU.SEC";
  ASSERT_TRUE(leida.LeeArchivoSec(false, "", false, false));
  EXPECT_EQ(leida.datos.num_partes, 5);
  EXPECT_EQ(leida.datos.partes[5].tipo, u'f');
  EXPECT_NEAR(leida.CalculaAreaArmadura(), 6 * std::numbers::pi, 1e-9);
  // As = 4 pi 2^2/4 + 2 pi 1.6^2/4 + 2 pi 1.2^2/4 = 6 pi cm2; the list holds the last pass.
  const auto lineas = lineas_host(host("50x50.CM2"));
  ASSERT_EQ(lineas.size(), 3u);
  EXPECT_EQ(lineas[0], "[Nombre|As cm2]");
  EXPECT_EQ(lineas[1], ".");
  EXPECT_EQ(lineas[2], "P-50x50-1-SISMO          18.850");
  EXPECT_NEAR(6 * std::numbers::pi, 18.850, 5e-4);

  // Each pass names the short line and the empty last line, and writes nothing for them.
  const auto textos = avisos().textos();
  int l4 = 0, l5 = 0;
  for (const auto& t : textos) {
    l4 += t.find("La línea 4 ") == 0 && t.find(": 1,2,3") != std::string::npos;
    l5 += t.find("La línea 5 ") == 0;
  }
  EXPECT_EQ(l4, 3);
  EXPECT_EQ(l5, 3);
  int secciones = 0;
  for (const auto& e : std::filesystem::directory_iterator(host("Secciones"))) {
    (void)e;
    ++secciones;
  }
  EXPECT_EQ(secciones, 3);

  // The width is the second "_"-field of the whole path: an underscore in a folder shifts it.
  std::filesystem::create_directories(host("mis_listas"));
  escribe_bytes("mis_listas/Pilares_50_50.txt", "a\r\nb\r\n");
  EXPECT_EQ(detencion([&] { genera_series_lista("mis_listas\\Pilares_50_50.txt", sec); }),
            "Error al Determinar el ancho de la sección: listas\\Pilares");
}

// The walk stops at the first section shown to carry the forces: a load factor of 1 or more whose
// search converged. A factor whose search did not converge, or a section without a total
// eccentricity (said in words, whatever factor it holds), is no such section.
TEST_F(PruebaSeriesPilares, ElRecorridoSeDetieneEnLaPrimeraSeccionQueResiste) {
  for (int i = 7; i <= 10; ++i) escribe_bytes("A-B-C-D-" + std::to_string(i) + "-X.sec", "x");
  struct Evaluacion {
    double gamma;
    bool convergido = true;
    bool sin_excentricidad = false;
  };
  struct Caso {
    std::map<int, Evaluacion> secciones;
    std::vector<int> evaluadas;
  };
  const Caso casos[] = {
      {{{7, {0.5}}, {8, {0.9}}, {9, {1.0}}, {10, {2.0}}}, {7, 8, 9}},      // stops at gamma = 1
      {{{7, {0.5}}, {8, {0.6}}, {9, {0.7}}, {10, {0.8}}}, {7, 8, 9, 10}},  // stops at the last file
      {{{7, {3.0}}}, {7}},
      {{{7, {3.0, false}}, {8, {1.5}}}, {7, 8}},
      {{{7, {3.0, true, true}}, {8, {3.0, true, true}}, {9, {0.5}}, {10, {1.2}}}, {7, 8, 9, 10}},
  };
  for (const Caso& c : casos) {
    std::vector<int> evaluadas;
    PasoSerie ultimo;
    auto evalua = [&](PasoSerie& p) {
      evaluadas.push_back(p.numero);
      EXPECT_EQ(p.nombre, "A-B-C-D-" + std::to_string(p.numero) + "-X.sec");
      const Evaluacion& e = c.secciones.at(p.numero);
      p.gamma = e.gamma;
      p.convergido = e.convergido;
      p.sin_excentricidad = e.sin_excentricidad
                                ? SinExcentricidad{"fuera de esbeltez", "no la cubre"}
                                : SinExcentricidad{};
    };
    ASSERT_TRUE(recorre_serie_secciones(sistema() + "\\", "A-B-C-D-7-X.sec", evalua, ultimo));
    EXPECT_EQ(evaluadas, c.evaluadas);
    EXPECT_EQ(ultimo.numero, c.evaluadas.back());
    EXPECT_EQ(ultimo.nombre, "A-B-C-D-" + std::to_string(c.evaluadas.back()) + "-X.sec");
  }
  // Without the number in the fifth field nothing is evaluated.
  PasoSerie ultimo;
  bool llamado = false;
  EXPECT_FALSE(recorre_serie_secciones(
      sistema() + "\\", "A-B-C-7.sec", [&](PasoSerie&) { llamado = true; }, ultimo));
  EXPECT_FALSE(llamado);
  EXPECT_EQ(ultimo_aviso(),
            "El número de seccion incial no está en la quinta posición. Nombre de la Seccion: "
            "A-B-C-7.sec");
  EXPECT_EQ(detencion([&] {
              recorre_serie_secciones(
                  sistema() + "\\", "A-B-C-D-siete-X.sec", [](PasoSerie&) {}, ultimo);
            }),
            "Error extrayendo el número de seccion inicial de :A-B-C-D-siete-X.sec");
}

}  // namespace
