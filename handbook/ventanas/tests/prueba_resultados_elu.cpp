// The result tables of the ULS checks, against hand values for a welded I in memory: bottom
// flange (part 1, z 0 to 0.01 m), web (part 2, z 0.01 to 0.39), top flange (part 3, z 0.39 to
// 0.40), h 400, b 200, tw 6, tf 10 mm, all S355 thin plates (elastic-plastic law, E 200 GPa), and a
// solid part 4 that is not a plate. z points downwards. Interface texts 83 and 84 are "Sí" and
// "No", the others "t<n>".

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "estado_prontuario/estado_golt.hpp"
#include "handbook/ventanas/elu_els/resultados_elu.hpp"
#include "handbook/ventanas/secciones/clase_seccion.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"
#include "handbook/ventanas/tests/ayuda_secciones.hpp"
#include "section/seccion.hpp"
#include "section/tests/ayuda_estados_ultimos.hpp"
#include "section/tests/ayuda_seccion.hpp"
#include "ui/dataset.hpp"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double sv = app::kSinValor;

class ResultadosElu : public PruebaApp {
 protected:
  void SetUp() override {
    PruebaApp::SetUp();
    prueba_app::textos_numerados(90, "t");
    app::TextosIdioma[83] = "Sí";
    app::TextosIdioma[84] = "No";
    prueba_secciones::SeccionI i;
    i.anchos_libres = true;
    i.maciza = "S355";
    prueba_secciones::anade_i_soldada(s, i);
    app::define_tablas_resultado_elu(tensiones, anchos, resultado);
  }

  TSeccion s;
  ui::DataSet tensiones, anchos, resultado;
};

TEST_F(ResultadosElu, LaFilaDeResultadoDejaVaciosLosValoresNoDadosYNoEscribeNuncaNaN) {
  struct Caso {
    bool pandeo;
    double r, curv, x, my, mz, l0, alfa, ksi;
    std::string fila;
  };
  const Caso casos[] = {
      // Bending: curvature and depth given, no buckling data, My not given.
      {false, 1234.567, 0.0123456, 0.15, sv, 3.456, 1.0, 0.34, 0.9, "1234.57|12.346|15.00||3.46|||"},
      // Compression with buckling: no plane.
      {true, 800.0, sv, sv, 12.3, 0.0, 1.0, 0.34, 0.9123, "800.00|||12.30|0.00|1.00|0.34|0.91"},
      // Values that are not finite show "-".
      {true, kNaN, kInf, 0.1, -kInf, 1.0, kNaN, 0.49, 1.0, "-|-|10.00|-|1.00|-|0.49|1.00"},
  };
  for (const Caso& c : casos) {
    // Written twice: each run leaves a single row.
    for (int vez = 0; vez < 2; ++vez)
      app::escribe_resultado_resistencia(resultado, c.pandeo, c.r, c.curv, c.x, c.my, c.mz, c.l0,
                                         c.alfa, c.ksi);
    EXPECT_EQ(prueba_app::filas(resultado), std::vector<std::string>{c.fila}) << c.fila;
  }
}

TEST_F(ResultadosElu, LosAnchosEficacesDanLasRazonesDeCadaPanelYGuionParaLosPanelesNulos) {
  s.datos.partes[2].chapa_compacta = true;
  // Part 3 is a plate without panel sizes.
  parte& p3 = s.datos.partes[3];
  p3.chapa_c1 = p3.chapa_c2 = p3.chapa_eint1 = 0.0;
  // Written out of order into an empty table: missing rows are appended with their part.
  app::escribe_anchos_eficaces_parte(s, 2, anchos, 0.01, 0.39, 0.0, 0.38, 0.0);
  app::escribe_anchos_eficaces_parte(s, 1, anchos, 0.0, 0.01, 0.05, 0.0, 0.097);
  app::escribe_anchos_eficaces_parte(s, 3, anchos, 0.39, 0.40, 0.0, 0.0, 0.0);
  app::escribe_anchos_eficaces_parte(s, 4, anchos, 0.0, 0.02, 0.0, 0.0, 0.0);
  // Bottom flange: b,eff = 50 + 6 + 97 mm of 200; c1 50/97, no internal panel, c2 whole.
  EXPECT_EQ(prueba_app::filas(anchos),
            (std::vector<std::string>{"2|1.00|39.00|No|380.00|1.000|-|1.000|-",
                                      "1|0.00|1.00|Sí|153.00|0.765|0.515|-|1.000",
                                      "3|39.00|40.00|Sí|0.00|-|-|-|-",
                                      "4|0.00|2.00|-|-|-|-|-|-"}));
  // A second run rewrites the part's own row, found by its number.
  app::escribe_anchos_eficaces_parte(s, 1, anchos, 0.0, 0.01, 0.097, 0.0, 0.097);
  ASSERT_EQ(anchos.RecordCount(), 4);
  ASSERT_TRUE(anchos.Locate("Parte", {ui::ValorBusqueda(1)}));
  EXPECT_EQ(anchos.FieldByName("b,eff [mm]").AsString(), "200.00");
  EXPECT_EQ(anchos.FieldByName("b,eff/b").AsString(), "1.000");
  EXPECT_FALSE(anchos.Filtered());
}

TEST_F(ResultadosElu, LasTensionesDeLasPartesSiguenElPlanoYLaClaseDeLaTablaDeClases) {
  s.datos.partes[4].inactiva = true;
  ui::DataSet clases;
  app::crea_campos_clase_seccion(clases);
  // Rows out of part order; part 2 has none.
  for (auto [parte, clase] : {std::pair{"3", 2}, std::pair{"1", 4}}) {
    clases.Append();
    clases.FieldByName("Parte").SetAsString(parte);
    clases.FieldByName("Clase").SetAsInteger(clase);
    clases.Post();
  }
  // Curvature 0.005 1/m, neutral axis at mid-depth: strains -1.000 to 1.000 per mille, elastic.
  app::escribe_tensiones_partes(clases, tensiones, s, 0.2, 0.005, false);
  EXPECT_EQ(prueba_app::filas(tensiones),
            (std::vector<std::string>{"1|-1.000|-0.950|-200.00|-190.00|S355|4",
                                      "2|-0.950|0.950|-190.00|190.00|S355|",
                                      "3|0.950|1.000|190.00|200.00|S355|2"}));
  // Class 1 for every part; beyond the yield strain the stress stays at fy.
  app::escribe_tensiones_partes(clases, tensiones, s, 0.2, 0.01, true);
  EXPECT_EQ(prueba_app::filas(tensiones),
            (std::vector<std::string>{"1|-2.000|-1.900|-355.00|-355.00|S355|1",
                                      "2|-1.900|1.900|-355.00|355.00|S355|1",
                                      "3|1.900|2.000|355.00|355.00|S355|1"}));
}

TEST_F(ResultadosElu, ConListaDeClasesLasChapasTomanSuClaseYLasDemasCero) {
  TEnteros clases;
  clases.push_back(3);
  clases.push_back(4);
  app::escribe_tensiones_partes_clases(clases, tensiones, s, 0.0, 0.0);
  // Part 3 lies beyond the list; part 4 is not a plate.
  EXPECT_EQ(prueba_app::filas(tensiones, {"Parte", "eps,sup [x1000]", "Sigma,inf [MPa]", "Clase"}),
            (std::vector<std::string>{"1|0.000|0.00|3", "2|0.000|0.00|4", "3|0.000|0.00|0",
                                      "4|0.000|0.00|0"}));
}

TEST_F(ResultadosElu, LaPosicionDeAbolladuraLeidaDeLaTablaFijaLaCompacidadDeCadaParte) {
  for (int n = 1; n <= 4; ++n) {
    anchos.Append();
    anchos.FieldByName("Parte").SetAsInteger(n);
    anchos.Post();
  }
  struct Caso {
    std::string posicion;
    bool compacta;
  };
  // The first letter of text 84 in either case marks a compact plate.
  const Caso casos[] = {{"No", true}, {"no", true},  {"N", true},  {"Sí", false},
                        {"sí", false}, {"", false},   {"-", false}};
  for (const Caso& c : casos) {
    anchos.SetRecNo(2);
    anchos.Edit();
    anchos.FieldByName("Pos. Aboll.?").SetAsString(c.posicion);
    anchos.Post();
    s.datos.partes[2].chapa_compacta = !c.compacta;
    app::aplica_posible_abolladura_parte(s, 2, anchos);
    EXPECT_EQ(s.datos.partes[2].chapa_compacta, c.compacta) << "'" << c.posicion << "'";
  }
  // A part that is not a plate becomes compact; a plate without its row keeps its switch.
  app::aplica_posible_abolladura_parte(s, 4, anchos);
  EXPECT_TRUE(s.datos.partes[4].chapa_compacta);
  app::recorta_tabla_filas(2, anchos);
  s.datos.partes[3].chapa_compacta = false;
  app::aplica_posible_abolladura_parte(s, 3, anchos);
  EXPECT_FALSE(s.datos.partes[3].chapa_compacta);
}

TEST_F(ResultadosElu, LaTablaDeAnchosAplicaSusPosicionesYEscribeLaSeccion) {
  std::filesystem::create_directories(raiz / "Secciones");
  std::filesystem::create_directories(raiz / "Materiales");
  s.materiales.carpeta = sistema(raiz / "Materiales") + "\\";
  s.materiales.EscribeMaterial(1);
  s.datos.nombre = "I";
  s.datos.tipo = "Gen";  // z upwards: the outlines run to add their area so
  prueba_seccion::invierte_contornos(s);
  s.carpeta_seccion = sistema(raiz / "Secciones") + "\\";
  s.nombre_archivo = "I.SEC";
  s.datos.partes[1].chapa_compacta = true;
  s.datos.partes[3].chapa_compacta = false;
  // Part 1 slender, part 2 left as it is by an unknown text, part 3 compact.
  for (auto [n, posicion] :
       {std::pair{1, "Sí"}, std::pair{2, "?"}, std::pair{3, "No"}, std::pair{4, "Sí"}}) {
    anchos.Append();
    anchos.FieldByName("Parte").SetAsInteger(n);
    anchos.FieldByName("Pos. Aboll.?").SetAsString(posicion);
    anchos.Post();
  }
  s.datos.partes[2].chapa_compacta = true;
  app::aplica_posible_abolladura_tabla(s, anchos);
  EXPECT_FALSE(s.datos.partes[1].chapa_compacta);
  EXPECT_TRUE(s.datos.partes[2].chapa_compacta);
  EXPECT_TRUE(s.datos.partes[3].chapa_compacta);
  EXPECT_FALSE(s.datos.partes[4].es_chapa);

  TSeccion leida;
  leida.carpeta_seccion = s.carpeta_seccion;
  leida.materiales.carpeta = s.materiales.carpeta;
  leida.nombre_archivo = "I.SEC";
  leida.LeeArchivoSec(true, "", false, true);
  EXPECT_FALSE(leida.datos.partes[1].chapa_compacta);
  EXPECT_TRUE(leida.datos.partes[3].chapa_compacta);
}

TEST_F(ResultadosElu, RecortarDejaLosPrimerosRegistrosAunConLaTablaFiltrada) {
  struct Caso {
    int n, quedan;
  };
  for (const Caso c : {Caso{3, 3}, Caso{0, 0}, Caso{7, 5}, Caso{-1, 0}}) {
    anchos.EmptyDataSet();
    for (int k = 1; k <= 5; ++k) {
      anchos.Append();
      anchos.FieldByName("Parte").SetAsInteger(k);
      anchos.Post();
    }
    anchos.SetFilter("Parte=1");
    anchos.SetFiltered(true);
    app::recorta_tabla_partes(c.n, anchos);
    ASSERT_EQ(anchos.RecordCount(), c.quedan) << c.n;
    if (c.quedan > 0) {
      anchos.Last();
      EXPECT_EQ(anchos.FieldByName("Parte").AsInteger(), c.quedan);
    }
  }
}

}  // namespace
