// The beam-bridge window: a file that is not a model is not opened (the two-span deck of
// tests/data/puente); a factor typed in "Coeficientes de Mayoración" is refused by its cell when
// it is no number and reaches the envelope when it is one (a single span under a midspan load);
// the hypothesis box keeps naming the hypothesis of the forces table through "Calcular todas" and
// the envelopes.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "bridges/beam/ventanas/marco_envolventes.hpp"
#include "bridges/beam/ventanas/tabla_envolvente.hpp"
#include "bridges/beam/ventanas/tests/ayuda_calculo_vigas.hpp"
#include "bridges/beam/ventanas/tests/ayuda_ventana_puente.hpp"
#include "common/ruta.hpp"
#include "ui/aplicacion.hpp"
#include "ventanas_comunes/tests/ayuda_campos_tecleados.hpp"

namespace prueba_puente {
namespace {

class AbrirYCajaPuente : public VentanaPuente {
 protected:
  void SetUp() override {
    VentanaPuente::SetUp();
    std::filesystem::create_directories(host("Resultados"));
    escribe_bytes("obra.dat", "Obra\r\n**DATOS_GENERALES\r\n2 vanos\r\n"
                              "**DEFINICION_TABLERO_VIGAS\r\nvano 1\r\nvano 2\r\napoyos\r\n"
                              "Isostatico 1\r\n");
    ArchivoDatos = sistema("obra.dat");
  }
  void TearDown() override {
    ArchivoDatos.clear();
    VentanaPuente::TearDown();
  }
};

// The single span of tests/data/calculo/vano, opened, with the ".CPA" of tests/data/puente.
class FactoresEnvolvente : public prueba_calculo::VentanaCalculo {
 protected:
  void SetUp() override {
    VentanaCalculo::SetUp();
    prepara("vano");
    escribe_datos_tablero(false);
    abre("Vano.eDAT");
    std::filesystem::copy_file(std::filesystem::path(DATOS_PRUEBA) / "puente" / "Puente.CPA",
                               host("Puente.CPA"));
    ventana->ComboBoxEx2->Items.Add("Puente");
    ventana->ComboBoxEx2->Text = "Puente";
  }
  // My of the row (bar 1, end F, "Max") of the "Envol. ELU" table.
  double envolvente_maxima() const {
    ui::DataSet& t = *ventana->TablaEnvolELU->ClientDataSetEnvol1;
    t.SetFiltered(false);
    EXPECT_TRUE(t.Locate("Barra;Seccion;Valor", {1, "F", "Max"}));
    return std::stod(t.FieldByName("My_kNm").AsString());
  }
};

// A hypothesis or a project file chosen in "Abrir": said, not read (no listing of incidences
// beside it), and the model open stays; the model's own extension in any case is taken.
TEST_F(AbrirYCajaPuente, SoloSeAbreUnModeloDeEstructura) {
  const struct {
    const char* nombre;
    bool modelo;
  } nombres[] = {{"TableroV.eDAT", true}, {"T.EDAT", true},      {"t.edat", true},
                 {"1.HIP", false},        {"Puente.CPA", false}, {"1.HIP.Incidencias", false},
                 {"eDAT", false},         {"TableroV.eDAT.bak", false}};
  for (const auto& n : nombres) EXPECT_EQ(es_modelo_estructura(n.nombre), n.modelo) << n.nombre;

  // Before any model: still none.
  registro().archivos.push_back(sistema("DATOS\\1.HIP"));
  ventana->ToolButton1Click();
  EXPECT_FALSE(ventana->Estructura);
  EXPECT_EQ(ultimo_aviso(), "El archivo " + host("DATOS/1.HIP").string() +
                                " no es un modelo de estructura (*.eDAT): no se abre. El modelo "
                                "abierto no cambia.");

  abre_modelo();
  for (const char* otro : {"DATOS\\1.HIP", "Puente.CPA"}) {
    SCOPED_TRACE(otro);
    avisos_registrados().limpia();
    registro().archivos.push_back(sistema(otro));
    ventana->ToolButton1Click();
    EXPECT_NE(ultimo_aviso().find("no es un modelo de estructura"), std::string::npos);
    EXPECT_EQ(ventana->Estructura->NombreArchivo, "TableroV.eDAT");
    EXPECT_EQ(ventana->Estructura->NumBarras, 7);
    EXPECT_EQ(ventana->ClientDataSetProp1->RecordCount(), 14);
  }
  EXPECT_FALSE(std::filesystem::exists(host("DATOS/1.HIP.Incidencias")));
  EXPECT_FALSE(std::filesystem::exists(host("Puente.CPA.Incidencias")));
}

// A single span of 10 m with 100 kN at midspan (tests/data/calculo/vano), the basis of design of
// tests/data/puente: the envelope "Envol. ELU" (My) at the second end of bar 1 (midspan, My1 =
// 100 x 10 / 4 = 250 kNm in hypothesis 1, self weight) takes My1 by 1.35 (GammaDesfELU of "Peso
// Propio" as read) when positive. "abc" typed for a factor is refused naming its cell and leaves
// the envelope; 2.00 / 2.00 give 2 My1.
TEST_F(FactoresEnvolvente, LosFactoresTecleadosSeCompruebanYLleganALaEnvolvente) {
  ventana->ToolButton8Click();
  ventana->ToolButton5Click();
  const double my1 = prueba_calculo::decodifica_esf(lee_bytes("Resultados/1.ESF"))[10];
  ASSERT_NEAR(std::fabs(my1), 250.0, 1.0);
  ventana->ToolButton25Click();
  EXPECT_NEAR(envolvente_maxima(), (my1 > 0 ? 1.35 : 1.0) * my1, 2e-3);

  ui::instala_servicios(nullptr);
  ui::ServiciosRegistrados& servicios = ui::servicios_registrados();
  ui::DBGrid& g = *ventana->DBGridBC1;
  // Columns: IdNum, NombreHip, Caracter, GammaFavELU (3), GammaDesfELU (4); rows by IdNum.
  const auto escribe = [&](int fila, int columna, const std::string& texto) {
    ui::despacha([&] {
      g.escribe_celda(fila, columna, texto);
      g.confirma();
    });
  };
  const double antes = envolvente_maxima();
  const std::string factor = "un número mayor o igual que 0";
  const struct {
    int fila, columna;
    const char* texto;
    std::string aviso;
  } malos[] = {
      {0, 4, "abc", prueba_campos::rechazo("GammaDesfELU, fila 1", "abc", factor)},
      {2, 3, "-1", prueba_campos::rechazo("GammaFavELU, fila 3", "-1", factor)},
      {2, 3, "2 .0", prueba_campos::rechazo("GammaFavELU, fila 3", "2 .0", factor)},
  };
  for (const auto& m : malos) {
    SCOPED_TRACE(m.texto);
    escribe(m.fila, m.columna, m.texto);
    servicios.limpia();
    ui::despacha([&] { ventana->ToolButton25Click(); });
    EXPECT_EQ(servicios.avisos(), std::vector<std::string>{m.aviso});
    EXPECT_DOUBLE_EQ(envolvente_maxima(), antes);
    escribe(m.fila, m.columna, m.columna == 3 ? "1.00" : "1.35");
  }

  const struct {
    int fila, columna;
    const char* texto;
  } buenos[] = {{0, 3, "2.00"}, {0, 4, "2"}};
  for (const auto& b : buenos) escribe(b.fila, b.columna, b.texto);
  servicios.limpia();
  ventana->ToolButton25Click();
  EXPECT_EQ(servicios.avisos(), std::vector<std::string>{});
  EXPECT_NEAR(envolvente_maxima(), 2.0 * my1, 2e-3);
  // The definition shows the product it was computed with.
  ui::DataSet& d = *ventana->DefCombELU->ClientDataSet1;
  ASSERT_TRUE(d.Locate("Alt.;IdNum", {1, 1}));
  EXPECT_EQ(d.FieldByName("PsixGd").AsString(), "2.000");
}

// "Calcular" on hypothesis 1, then "Calcular todas" and an envelope, which walk and relist the
// box: it still names 1, the hypothesis of the forces table. A hypothesis chosen without
// "Calcular" stays chosen.
TEST_F(AbrirYCajaPuente, LaCajaSigueNombrandoLaHipotesisDeLaTabla) {
  abre_modelo();
  ventana->ToolButton8Click();
  ui::ComboBox& caja = *ventana->ComboBoxEx1;
  ASSERT_EQ(caja.Items.Count(), 2);
  caja.ItemIndex = 0;
  caja.Text = "1";
  ventana->ToolButton4Click();
  const std::string tabla = columna(*modulo->ClientDataSetHip1, "My_kNm");

  ventana->ToolButton5Click();
  EXPECT_EQ(caja.Text, "1");
  EXPECT_EQ(caja.ItemIndex, 0);
  ventana->ToolButton25Click();
  EXPECT_EQ(caja.Text, "1");
  EXPECT_EQ(columna(*modulo->ClientDataSetHip1, "My_kNm"), tabla);

  caja.ItemIndex = 1;
  caja.Text = "3";
  ventana->ToolButton5Click();
  ventana->ToolButton25Click();
  EXPECT_EQ(caja.Text, "3");
  EXPECT_EQ(caja.ItemIndex, 1);
}

}  // namespace
}  // namespace prueba_puente
