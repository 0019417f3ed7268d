// The readers of the national parameters and steel grades, against the small program folder of
// tests/data/normas (blocks present, values unreadable) and against a folder without the files
// (blocks missing): the values, lists, combos and tables each code gives, and the messages; the
// durability tables also against their logged header search (log line, halt when missing).

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "estado_prontuario/tablas_normas.hpp"
#include "handbook/ventanas/modulo_datos1.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"
#include "ui/servicios.hpp"
#include "common/tests/con_depuracion.hpp"

namespace fs = std::filesystem;

namespace {

using prueba_app::codigo;
using prueba_app::filas;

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
    prueba_app::abre_tabla_texto(tabla, {"A", "B", "C", "D", "E"});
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
  prueba_app::abre_tabla_texto(ehe, {"1", "2", "3", "4", "5", "6", "7", "8"});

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

// ---------------------------------------------------------------------------------------------
// Bolt and concrete factors

TEST_F(TablasNormas, LosFactoresDeTornillosSoloCuentanSiSonNumerosPositivosConPunto) {
  struct Caso {
    const char* nombre;
    int espanol, eae, cte;
    bool con_archivo;
    const char* contenido;  // the file instead of the fixture's ("" keeps the fixture)
    double alfa_v, k2;
  };
  const std::vector<Caso> casos = {
      // "K2 = abc": the default.
      {"eurocodigos", 0, 0, 0, true, "", 0.5, 0.9},
      // "AlphaV =" is empty, "K2 = 0,8" has a comma: both defaults.
      {"CTE", 1, 0, 1, true, "", 0.6, 0.9},
      {"sin archivo", 0, 0, 0, false, "", 0.6, 0.9},
      {"EAE lee la seccion de los eurocodigos", 1, 1, 0, true,
       "[1993-1-8:2005 Table 3.4]\r\nAlphaV = 0.55\r\nK2 = 0.63\r\nEOCab\r\n", 0.55, 0.63},
      {"cero y negativo", 0, 0, 0, true,
       "[1993-1-8:2005 Table 3.4]\r\nAlphaV = 0\r\nK2 = -0.9\r\nEOCab\r\n", 0.6, 0.9},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    if (*c.contenido != '\0')
      prueba_app::escribe(raiz / "programa" / "Normas" / "NDPs.txt", c.contenido);
    codigo(c.espanol, c.eae, c.cte);
    double alfa_v = -1, k2 = -1;
    app::lee_coeficientes_tornillos(c.con_archivo ? programa : vacio, alfa_v, k2);
    EXPECT_DOUBLE_EQ(alfa_v, c.alfa_v);
    EXPECT_DOUBLE_EQ(k2, c.k2);
  }
}

TEST_F(TablasNormas, LosCoeficientesDelHormigonCaenEnUnoOConservanLosDelLlamador) {
  double cc = 0.5, ct = 0.5;
  app::lee_coeficientes_hormigon(programa, cc, ct);
  EXPECT_DOUBLE_EQ(cc, 0.85);
  EXPECT_DOUBLE_EQ(ct, 1.0) << "an unreadable value gives 1.0";

  // The Spanish codes read "[EHE-08 39.4]", which the fixture lacks: the caller's values stay.
  codigo(1, 1, 0);
  cc = ct = 0.5;
  app::lee_coeficientes_hormigon(programa, cc, ct);
  EXPECT_DOUBLE_EQ(cc, 0.5);
  EXPECT_DOUBLE_EQ(ct, 0.5);
  // A block that ends with the file after one line.
  prueba_app::escribe(raiz / "programa" / "Normas" / "NDPs.txt", "[EHE-08 39.4]\r\na = 0.9\r\n");
  app::lee_coeficientes_hormigon(programa, cc, ct);
  EXPECT_DOUBLE_EQ(cc, 0.9);
  EXPECT_DOUBLE_EQ(ct, 1.0);

  codigo(0, 0, 0);
  cc = ct = 0.5;
  app::lee_coeficientes_hormigon(vacio, cc, ct);
  EXPECT_DOUBLE_EQ(cc, 0.5);
  EXPECT_DOUBLE_EQ(ct, 0.5);
}

// ---------------------------------------------------------------------------------------------
// Durability tables

class TablasDurabilidad : public TablasNormas {
 protected:
  void SetUp() override {
    TablasNormas::SetUp();
    app::DataModule1 = &modulo;
  }
  void TearDown() override {
    app::DataModule1 = nullptr;
    TablasNormas::TearDown();
  }
  std::string log() const { return prueba_app::lee(raiz / "RUd.LOG"); }
  void escribe_ndps(const std::string& texto) {
    prueba_app::escribe(raiz / "programa" / "Normas" / "NDPs.txt", texto);
  }

  void lee_pintura(const std::string& carpeta) {
    app::lee_sistemas_pintura(carpeta, *modulo.DurabClientDataSet2, *modulo.DurabClientDataSet3,
                              *modulo.DurabClientDataSet4);
  }

  app::TDataModule1 modulo;
};

TEST_F(TablasDurabilidad, LasClasesDeExposicionTomanSusTextosPorNumeroYDejanSuBusquedaEnElLog) {
  const ConDepuracion depuracion;  // the header searches are traced
  ui::DataSet& t = *modulo.ClaseGenClientDataSet1;
  t.Append();
  t.FieldByName("Designacion").SetAsString("vieja");
  t.Post();
  t.SetFiltered(true);
  app::lee_clases_exposicion(programa, "[EHE-08 Tabla 8.2.2]", t);
  EXPECT_FALSE(t.Filtered());
  EXPECT_EQ(filas(t, {"Designacion", "Clase", "SubClase", "Tipo de proceso"}),
            (std::vector<std::string>{"I|T1|T4|T10", "IIa|T2|T5|T11"}));
  // The header only begins its line: the logged search finds it.
  EXPECT_EQ(log(), "Buscando cabecera [EHE-08 Tabla 8.2.2]...\r\n");
  EXPECT_TRUE(avisos().empty());

  // A block that runs into the end of the file ends there.
  escribe_ndps("[EHE-08 Tabla 8.2.3.a]\r\n3|6|Qa|12");
  app::lee_clases_exposicion(programa, "[EHE-08 Tabla 8.2.3.a]", t);
  EXPECT_EQ(filas(t, {"Designacion", "Clase"}), (std::vector<std::string>{"Qa|T3"}));
}

TEST_F(TablasDurabilidad, UnBloqueRegistradoAusenteDetieneTrasSuMensaje) {
  const ConDepuracion depuracion;  // the header searches are traced
  struct Caso {
    const char* nombre;
    bool con_archivo;
    std::function<void(const std::string&)> lee;
    const char* cabecera;
  };
  ui::DataSet& t = *modulo.ClaseEspDataSet1;
  const auto especificas = [&](const std::string& c) {
    app::lee_clases_exposicion(c, "[EHE-08 Tabla 8.2.3.a]", t);
  };
  const std::vector<Caso> casos = {
      {"clases", true, especificas, "[EHE-08 Tabla 8.2.3.a]"},
      {"clases sin archivo", false, especificas, "[EHE-08 Tabla 8.2.3.a]"},
      {"pintura sin archivo", false, [&](const std::string& c) { lee_pintura(c); },
       "[ISO 12.944-2]"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ui::servicios_registrados().limpia();
    std::filesystem::remove(raiz / "RUd.LOG");
    EXPECT_THROW(c.lee(c.con_archivo ? programa : vacio), Detencion);
    const std::vector<std::string> a = avisos();
    ASSERT_FALSE(a.empty());
    const std::string ndps = (c.con_archivo ? programa : vacio) + "\\Normas\\NDPs.txt";
    EXPECT_EQ(a.back(), std::string("No se encontró ") + c.cabecera + " en " + ruta_pantalla(ndps));
    EXPECT_EQ(log(), std::string("Buscando cabecera ") + c.cabecera + "...\r\n");
  }
  // The coating systems' block missing: the corrosivity classes, read before, stay.
  escribe_ndps("[ISO 12.944-2]\r\n"
               "C1|1|a|b|c|d|2|3\r\nC2|1|a|b|c|d|2|3\r\nC3|1|a|b|c|d|2|3\r\n"
               "C4|1|a|b|c|d|2|3\r\nC5 I|1|a|b|c|d|2|3\r\nC5 M|1|a|b|c|d|2|3\r\nEOCab\r\n");
  EXPECT_THROW(lee_pintura(programa), Detencion);
  EXPECT_EQ(modulo.DurabClientDataSet2->RecordCount(), 6);
  EXPECT_EQ(avisos().back(),
            "No se encontró [ESTRUCTURAS DE ACERO EN APARCAMIENTOS SUBTERRANEOS] en " +
                ruta_pantalla(programa + "\\Normas\\NDPs.txt"));
}

TEST_F(TablasDurabilidad, UnNumeroDeTextoIlegibleOFueraDeLaListaAbandonaLaTablaConLoYaLeido) {
  ui::DataSet& t = *modulo.ClaseGenClientDataSet1;
  escribe_ndps("[EHE-08 Tabla 8.2.2]\r\n1|4|I|10\r\n2|cinco|IIa|11\r\n3|4|IIb|11\r\nEOCab\r\n");
  EXPECT_THROW(app::lee_clases_exposicion(programa, "[EHE-08 Tabla 8.2.2]", t), ErrorConversion);
  EXPECT_EQ(filas(t, {"Designacion", "SubClase"}), (std::vector<std::string>{"I|T4"}));

  escribe_ndps("[EHE-08 Tabla 8.2.2]\r\n1|4|I|10\r\n2|300|IIa|11\r\nEOCab\r\n");
  EXPECT_THROW(app::lee_clases_exposicion(programa, "[EHE-08 Tabla 8.2.2]", t), ErrorRango);
  EXPECT_EQ(filas(t, {"Designacion"}), (std::vector<std::string>{"I"}));
  // The table is usable afterwards: nothing is left half-appended.
  t.Append();
  t.FieldByName("Designacion").SetAsString("nueva");
  t.Post();
  EXPECT_EQ(t.RecordCount(), 2);
}

TEST_F(TablasDurabilidad, LosSistemasDePinturaLlenanLasTresTablas) {
  const ConDepuracion depuracion;  // the header searches are traced
  lee_pintura(programa);
  // Six corrosivity classes, though the block holds seven.
  EXPECT_EQ(filas(*modulo.DurabClientDataSet2,
                  {"Clase", "Descrip. Clase", "PerdidaMasaACarbono [g/m2]",
                   "PerdidaEspesorACarbono [micrometros]", "PerdidaMasaZn [g/m2]",
                   "PerdidaEspesorZn [micrometros]", "TextoInteriores", "TextoExteriores"}),
            (std::vector<std::string>{"C1|T20|<= 10|<= 1.3|<= 0.7|<= 0.1|T30|T40",
                                      "C2|T21|> 10 a 200|> 1.3 a 25|> 0.7 a 5|> 0.1 a 0.7|T31|T41",
                                      "C3|T22|a|b|c|d|T32|T42", "C4|T23|a|b|c|d|T33|T43",
                                      "C5 I|T24|a|b|c|d|T34|T44", "C5 M|T25|a|b|c|d|T35|T45"}));
  // C2: two alternatives, the second with an unreadable layer count (no layers); C3: none.
  EXPECT_EQ(filas(*modulo.DurabClientDataSet4,
                  {"Clase", "Alternativa", "Espesor Total [micrometros]", "Coste Relativo",
                   "Vida util [agnos]"}),
            (std::vector<std::string>{"C2|1|120|1.0|> 15", "C2|2|160|0.9|5 a 15",
                                      "C4|1|280|1.8|> 15"}));
  EXPECT_EQ(filas(*modulo.DurabClientDataSet3,
                  {"Clase", "Alternativa", "Capa", "Descrip. Capa", "Composicion Capa",
                   "Espesor Nominal", "Manos", "Solidos (Vol) [%]", "t,rep,min [horas]",
                   "t,rep,max [dias]"}),
            (std::vector<std::string>{"C2|1|1|T50|T60|80|1|65|6|90",
                                      "C2|1|2|T51|T61|40|1|55|8|Sin límite",
                                      "C4|1|1|T52|T62|280|3|70|8|60"}));
  EXPECT_EQ(log(),
            "Buscando cabecera [ISO 12.944-2]...\r\n"
            "Buscando cabecera [ESTRUCTURAS DE ACERO EN APARCAMIENTOS SUBTERRANEOS]...\r\n");

  // Read again, the tables are refilled, not added to.
  lee_pintura(programa);
  EXPECT_EQ(modulo.DurabClientDataSet2->RecordCount(), 6);
  EXPECT_EQ(modulo.DurabClientDataSet3->RecordCount(), 3);
  EXPECT_EQ(modulo.DurabClientDataSet4->RecordCount(), 3);
}

}  // namespace
