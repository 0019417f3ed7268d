// The readers of the national parameters and steel grades, against the small program folder of
// tests/data/normas (blocks present, values unreadable) and against a folder without the files
// (blocks missing): the values, lists, combos and tables each code gives, and the messages.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/estado_golt.hpp"
#include "app/tablas_normas.hpp"
#include "app/tests/ayuda_app.hpp"
#include "ui/servicios.hpp"

namespace fs = std::filesystem;

namespace {

// The readers take the program folder as an argument: `programa` holds the fixture's files,
// `vacio` none. The logs of the header searches go to the current folder.
class TablasNormas : public PruebaApp {
 protected:
  void SetUp() override {
    PruebaApp::SetUp();
    fs::create_directories(raiz / "vacio");
    programa = sistema(copia_programa("normas"));
    vacio = sistema(raiz / "vacio");
    prueba_app::textos_numerados(300, "T");
    tabla.FieldDefs.Add("A", ui::TipoCampo::ftString, 20);
    tabla.FieldDefs.Add("B", ui::TipoCampo::ftString, 20);
    tabla.FieldDefs.Add("C", ui::TipoCampo::ftString, 20);
    tabla.FieldDefs.Add("D", ui::TipoCampo::ftString, 20);
    tabla.FieldDefs.Add("E", ui::TipoCampo::ftString, 20);
    tabla.CreateDataSet();
  }
  void codigo(int espanol, int eae, int cte) {
    app::CodigoEspanol = static_cast<unsigned char>(espanol);
    app::CodigoEAE = static_cast<unsigned char>(eae);
    app::CodigoCTE = static_cast<unsigned char>(cte);
  }
  std::vector<std::string> filas(ui::DataSet& t) {
    std::vector<std::string> r;
    for (t.First(); !t.Eof(); t.Next()) {
      std::string fila;
      for (int i = 0; i < t.FieldCount(); ++i) fila += (i ? "|" : "") + t.Fields[i].AsString();
      r.push_back(fila);
    }
    return r;
  }
  std::vector<std::string> avisos() { return ui::servicios_registrados().avisos(); }

  std::string programa, vacio;
  ui::DataSet tabla;
};

std::vector<double> factores() {
  return {app::GammaM0, app::GammaM1,    app::GammaM2, app::GammaM3, app::GammaM3ser,
          app::GammaM4, app::GammaM5,    app::GammaM6ser, app::GammaM7, app::GammaS,
          app::GammaC};
}

TEST_F(TablasNormas, LosCoeficientesParcialesSiguenElCodigoYCaenEnSusDefectos) {
  struct Caso {
    const char* nombre;
    int espanol, eae, cte;
    bool con_archivo;
    std::vector<double> esperados;  // M0 M1 M2 M3 M3ser M4 M5 M6ser M7 S C
  };
  const std::vector<Caso> casos = {
      // "gammaM1 = abc" keeps its default; the 2.2(2) block gives M3 to M7.
      {"eurocodigos", 0, 0, 0, true, {1.05, 1.0, 1.30, 1.30, 1.15, 1.0, 1.0, 1.0, 1.2, 1.20, 1.5}},
      {"EAE", 1, 1, 0, true, {1.10, 1.10, 1.25, 1.25, 1.1, 1.0, 1.0, 1.0, 1.1, 1.20, 1.5}},
      // The fifth line has no value: its own default 1.25.
      {"CTE", 1, 0, 1, true, {1.05, 1.05, 1.25, 1.25, 1.25, 1.0, 1.0, 1.0, 1.1, 1.20, 1.5}},
      {"eurocodigos sin archivo", 0, 0, 0, false,
       {1.0, 1.0, 1.25, 1.25, 1.1, 1.0, 1.0, 1.0, 1.1, 1.15, 1.5}},
      // Without the block GammaM3ser is 1.1.
      {"CTE sin archivo", 1, 0, 1, false,
       {1.05, 1.05, 1.25, 1.25, 1.1, 1.0, 1.0, 1.0, 1.1, 1.15, 1.5}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    codigo(c.espanol, c.eae, c.cte);
    app::lee_coeficientes_parciales(c.con_archivo ? programa : vacio);
    const std::vector<double> v = factores();
    ASSERT_EQ(v.size(), c.esperados.size());
    for (std::size_t i = 0; i < v.size(); ++i) EXPECT_DOUBLE_EQ(v[i], c.esperados[i]) << i;
  }
}

TEST_F(TablasNormas, UnGammaSIlegibleConservaSuDefectoEnLugarDeUnFactorNegativo) {
  prueba_app::escribe(raiz / "programa" / "Normas" / "NDPs.txt",
                      "[1992-1-1:2004 2.3.2.4 Table 2.1N]\r\nGammaS P&T = uno\r\nEOCab\r\n");
  app::lee_coeficientes_parciales(programa);
  EXPECT_DOUBLE_EQ(app::GammaS, 1.15);
}

TEST_F(TablasNormas, LasListasAnadenLaLineaFinalComoXOTomanSusDefectos) {
  std::vector<std::string> l;
  app::lee_requisitos_ductilidad(programa, l);
  EXPECT_EQ(l, (std::vector<std::string>{"1.10", "15%", "15", "x"}));
  l = {"previo"};
  app::lee_relacion_deformacion_ultima(programa, l);
  EXPECT_EQ(l, (std::vector<std::string>{"previo", "0.90", "x"}));

  l = {"previo"};
  app::lee_requisitos_ductilidad(vacio, l);
  EXPECT_EQ(l, (std::vector<std::string>{"1.10", "15%", "15"}));
  app::lee_relacion_deformacion_ultima(vacio, l);
  EXPECT_EQ(l, (std::vector<std::string>{"0.90"}));

  bool encontrado = false;
  l.clear();
  app::lee_lista_bloque(programa, "[1992-1-1:2004 2.3.2.4 Table 2.1N]", l, encontrado);
  EXPECT_TRUE(encontrado);
  EXPECT_EQ(l, (std::vector<std::string>{"1.5", "1.20", "x"}));
  l = {"queda"};
  app::lee_lista_bloque(programa, "[NO EXISTE]", l, encontrado);
  EXPECT_FALSE(encontrado);
  EXPECT_EQ(l, (std::vector<std::string>{"queda"}));

  l = {"previo"};
  app::lee_lista_bloque_aviso(programa, "[1993-1-1:2005 Table C.2N]", l);
  EXPECT_EQ(l, (std::vector<std::string>{"1.05", "2.5", "1.1", "1.2", "0.9"}));
  ui::servicios_registrados().limpia();
  app::lee_lista_bloque_aviso(programa, "[NO EXISTE]", l);
  EXPECT_TRUE(l.empty());
  EXPECT_EQ(avisos(), (std::vector<std::string>{"T46 [NO EXISTE]"}));
}

TEST_F(TablasNormas, ElComboDeNormasDependeDelCodigoYDelBloque) {
  ui::ComboBox combo;
  combo.Items.Add("vieja");
  combo.Text = "EN 10025-3";
  app::lee_normas_acero(programa, combo);
  EXPECT_EQ(combo.Items.lineas(), (std::vector<std::string>{"EN 10025-2", "EN 10025-3"}));
  EXPECT_EQ(combo.Text, "EN 10025-3");

  app::lee_normas_acero(vacio, combo);
  EXPECT_EQ(combo.Items.lineas(), (std::vector<std::string>{"EN 10025-2"}));
  EXPECT_EQ(combo.Text, "EN 10025-3");

  codigo(1, 0, 1);
  app::lee_normas_acero(programa, combo);
  EXPECT_EQ(combo.Items.lineas(), (std::vector<std::string>{"CT-SE-A Tabla 4.1"}));
  EXPECT_EQ(combo.Text, "CT-SE-A Tabla 4.1");
}

TEST_F(TablasNormas, LosGradosDeUnaNormaLlenanLaTablaPorPosicion) {
  app::lee_tipos_acero(programa, "EN 10025-2", tabla);
  EXPECT_EQ(filas(tabla), (std::vector<std::string>{"S 275|275|430|255|410",
                                                    "S 355 J2|355|490|335|470"}));
  // A standard without its block: message 35, the table as it was.
  app::lee_tipos_acero(programa, "EN 10025-9", tabla);
  EXPECT_EQ(filas(tabla).size(), 2u);
  EXPECT_EQ(avisos(), (std::vector<std::string>{"T35"}));

  // The CTE table skips its comment and empty lines.
  codigo(1, 0, 1);
  app::lee_tipos_acero(programa, "EN 10025-2", tabla);
  EXPECT_EQ(filas(tabla),
            (std::vector<std::string>{"S275|275|265|255|410", "S355|355|345|335|470"}));
  // Without it the table is emptied and nothing is said.
  ui::servicios_registrados().limpia();
  prueba_app::escribe(raiz / "programa" / "PropMat" / "SteelGrades.txt", "x\r\n");
  app::lee_tipos_acero(programa, "EN 10025-2", tabla);
  EXPECT_TRUE(filas(tabla).empty());
  EXPECT_TRUE(avisos().empty());
}

TEST_F(TablasNormas, LasArmadurasVanALaTablaDeSuCodigo) {
  ui::DataSet ehe;
  for (const char* n : {"1", "2", "3", "4", "5", "6", "7", "8"})
    ehe.FieldDefs.Add(n, ui::TipoCampo::ftString, 20);
  ehe.CreateDataSet();

  app::lee_propiedades_armaduras(programa, "(P)", tabla, ehe);
  EXPECT_EQ(filas(tabla), (std::vector<std::string>{"1|Barras(P)|B|500MPa|", "2|Barras(P)|C|500MPa|"}));
  EXPECT_TRUE(filas(ehe).empty());

  codigo(1, 1, 0);
  app::lee_propiedades_armaduras(programa, "(P)", tabla, ehe);
  EXPECT_EQ(filas(ehe), (std::vector<std::string>{"1|Barra|B 500 SD|fy500|fu575|16|1.15|9",
                                                  "2|Barra|B 400 S|fy400|fu440|14|1.05|5"}));

  ui::servicios_registrados().limpia();
  app::lee_propiedades_armaduras(vacio, "", tabla, ehe);
  codigo(0, 0, 0);
  app::lee_propiedades_armaduras(vacio, "", tabla, ehe);
  const std::vector<std::string> a = avisos();
  ASSERT_GE(a.size(), 2u);
  EXPECT_EQ(a[a.size() - 3], "T48");  // after the opener's error
  EXPECT_EQ(a.back(), "T47");
  EXPECT_EQ(filas(ehe).size(), 2u);
}

}  // namespace
