// The generic section page: the part grid turned into parts (polygon orientation and closing, bar
// rows, the thin-plate outline, refused grids) against geometry worked out by hand, the store of
// a part with the messages of its failed checks, its typed numbers refused by name before it is
// stored, "Auxiliar.SEC" written and read back, and the layouts of the two pages. Lengths in m;
// the plate's data in mm.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "handbook/ventanas/secciones/seccion_generica.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"
#include "section/materiales.hpp"
#include "section/seccion.hpp"
#include "section/ventanas/listas_seccion.hpp"
#include "ui/aplicacion.hpp"
#include "ui/campos_numericos.hpp"
#include "ventanas_comunes/tests/ayuda_campos_tecleados.hpp"

namespace {

using ui::ClasePedido;

// A part grid holding one row per entry: the texts of columns 1 and 2 (and 3 when given).
void anade_filas(ui::DataSet& d, const std::vector<std::vector<std::string>>& valores) {
  for (const auto& v : valores) {
    d.Append();
    for (std::size_t i = 0; i < v.size(); ++i)
      d.Fields[static_cast<int>(i) + 1].SetAsString(v[i]);
    d.Post();
  }
}

class PruebaRejillaParte : public PruebaApp {
 protected:
  void SetUp() override {
    PruebaApp::SetUp();
    app::crea_campos_rejilla_parte(rejilla);
    prueba_app::textos_numerados(300, "T");
    s.datos.num_partes = 1;
  }
  parte& p() { return s.datos.partes[1]; }
  bool convierte(char16_t tipo) {
    p().tipo = tipo == u'D' ? u'X' : tipo;
    return app::carga_parte_desde_rejilla(rejilla, tipo, 1, s, z0);
  }

  ui::DataSet rejilla;
  TSeccion s;
  std::string z0 = "0";
};

TEST_F(PruebaRejillaParte, UnPoligonoSeGuardaAntihorarioYCerrado) {
  struct Caso {
    const char* nombre;
    std::vector<std::vector<std::string>> puntos;
    int puntos_guardados;
  };
  const Caso casos[] = {
      // Clockwise (negative area): reversed, then closed by a copy of the first point.
      {"cuadrado horario", {{"0", "0"}, {"1", "0"}, {"1", "1"}, {"0", "1"}}, 5},
      {"cuadrado antihorario", {{"0", "0"}, {"0", "1"}, {"1", "1"}, {"1", "0"}}, 5},
      // Closed within 1e-10: not closed again.
      {"ya cerrado", {{"0", "0"}, {"0", "1"}, {"1", "1"}, {"1", "0"}, {"0.00000000001", "0"}}, 5},
      // Far from the origin the orientation is that of the closed outline, not of the open chain.
      {"triangulo lejano", {{"0", "10"}, {"1", "10"}, {"1", "11"}}, 4},
      {"triangulo lejano invertido", {{"0", "10"}, {"1", "11"}, {"1", "10"}}, 4},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    vacia_dataset(rejilla);
    p() = parte{};
    anade_filas(rejilla, c.puntos);
    EXPECT_TRUE(convierte(u'X'));
    EXPECT_EQ(p().num_puntos, c.puntos_guardados);
    EXPECT_GT(s.CalculaAreaParte(1), 0.0);
    const int n = p().num_puntos;
    EXPECT_NEAR(p().y[n], p().y[1], 1e-10);
    EXPECT_NEAR(p().z[n], p().z[1], 1e-10);
  }
  // The clockwise square runs the other way: its last point comes first.
  vacia_dataset(rejilla);
  p() = parte{};
  anade_filas(rejilla, {{"0", "0"}, {"1", "0"}, {"1", "1"}, {"0", "1"}});
  convierte(u'X');
  EXPECT_DOUBLE_EQ(p().y[1], 0.0);
  EXPECT_DOUBLE_EQ(p().z[1], 1.0);
  EXPECT_DOUBLE_EQ(p().y[2], 1.0);
  EXPECT_DOUBLE_EQ(p().z[2], 1.0);
  EXPECT_DOUBLE_EQ(s.CalculaAreaParte(1), 1.0);
}

TEST_F(PruebaRejillaParte, CeldasVaciasYTablaSinFilasNoSonDatosValidos) {
  EXPECT_FALSE(convierte(u'X'));  // a polygon without points
  anade_filas(rejilla, {{"0.3", "0.2", ""}});
  EXPECT_FALSE(convierte(u'T'));  // an empty h, as an empty b1 or b2
  vacia_dataset(rejilla);
  anade_filas(rejilla, {{"0.3", "0.2", "0.5"}});
  z0 = "abc";
  EXPECT_TRUE(convierte(u'T'));
  EXPECT_EQ(z0, "0.000");
  EXPECT_EQ(p().num_trapecios, 1);
  EXPECT_DOUBLE_EQ(p().b_inf[1], 0.2);
  EXPECT_DOUBLE_EQ(p().canto[1], 0.5);
}

TEST_F(PruebaRejillaParte, UnaFilaDeBarrasRepartePorIgualEntreSusExtremos) {
  anade_filas(rejilla, {{"0", "0.1"}, {"0.4", "0.5"}});
  struct Caso {
    int barras;
    std::vector<double> y;
  };
  for (const Caso& c : {Caso{1, {0.0}}, Caso{2, {0.0, 0.4}}, Caso{5, {0.0, 0.1, 0.2, 0.3, 0.4}}}) {
    SCOPED_TRACE(c.barras);
    p() = parte{};
    p().num_barras = c.barras;
    p().diametro = 0.012;
    EXPECT_TRUE(convierte(u'P'));
    for (int k = 1; k <= c.barras; ++k) {
      EXPECT_NEAR(p().y[k], c.y[k - 1], 1e-12);
      EXPECT_NEAR(p().z[k], c.y[k - 1] + 0.1, 1e-12);
    }
    if (c.barras == 1) {
      EXPECT_EQ(p().y[2], 0.0);
    }
  }
}

TEST_F(PruebaRejillaParte, ChapaDelgadaSegunSuContornoYSuAnchoLibre) {
  anade_filas(rejilla, {{}});
  rejilla.First();
  rejilla.Edit();
  for (auto [campo, texto] : std::vector<std::pair<const char*, const char*>>{
           {"bt [mm]", "100"}, {"e1 [mm]", "10"}, {"b1 [mm]", "100"}, {"c1 [mm]", "0"},
           {"c2 [mm]", "0"}, {"eInt1 [mm]", "0"}, {"y0 [m]", "0"}, {"z0 [m]", "0"},
           {"alpha [º]", "0"}})
    rejilla.FieldByName(campo).SetAsString(texto);
  rejilla.Post();
  EXPECT_TRUE(convierte(u'D'));
  // theta = 2 pi: the outline by hand.
  const double y[] = {-0.05, -0.05, 0.05, 0.05, -0.05};
  const double z[] = {0.0, 0.01, 0.01, 0.0, 0.0};
  ASSERT_EQ(p().num_puntos, 5);
  for (int i = 1; i <= 5; ++i) {
    EXPECT_NEAR(p().y[i], y[i - 1], 1e-12) << i;
    EXPECT_NEAR(p().z[i], z[i - 1], 1e-12) << i;
  }
  EXPECT_DOUBLE_EQ(p().chapa_bt, 0.1);
  EXPECT_DOUBLE_EQ(p().chapa_e1, 0.01);
  EXPECT_EQ(rejilla.FieldByName("eInt2 [mm]").AsString(), "0.0");
  EXPECT_TRUE(ui::servicios_registrados().pedidos.empty());

  rejilla.Edit();
  rejilla.FieldByName("b1 [mm]").SetAsString("120");
  rejilla.Post();
  EXPECT_FALSE(convierte(u'D'));
  EXPECT_EQ(rejilla.FieldByName("eInt2 [mm]").AsString(), "-20.0");
  const auto avisos = ui::servicios_registrados().de_clase(ClasePedido::DialogoMensaje);
  ASSERT_EQ(avisos.size(), 1u);
  EXPECT_EQ(avisos[0].texto, "T251");
  EXPECT_EQ(avisos[0].tipo, ui::TipoMensaje::mtWarning);

  // A field that is not a number takes its default after the warning of text 250.
  rejilla.Edit();
  rejilla.FieldByName("b1 [mm]").SetAsString("x");
  rejilla.FieldByName("e1 [mm]").SetAsString("");
  rejilla.Post();
  ui::servicios_registrados().limpia();
  EXPECT_TRUE(convierte(u'D'));
  EXPECT_DOUBLE_EQ(p().chapa_b1, 0.1);
  EXPECT_DOUBLE_EQ(p().chapa_e1, 0.01);
  EXPECT_EQ(ui::servicios_registrados().de_clase(ClasePedido::DialogoMensaje).at(0).texto, "T250");
}

TEST_F(PruebaRejillaParte, UnaTablaMasLargaQueLaParteSeRechazaSinEscribirla) {
  const parte antes = p();
  for (int i = 0; i < 11; ++i) anade_filas(rejilla, {{"0.1", "0.1", "0.1"}});
  EXPECT_FALSE(convierte(u'T'));
  EXPECT_EQ(p().num_trapecios, antes.num_trapecios);

  vacia_dataset(rejilla);
  for (int i = 0; i < 501; ++i) anade_filas(rejilla, {{std::to_string(i), "0"}});
  EXPECT_FALSE(convierte(u'X'));
  EXPECT_EQ(p().num_puntos, 0);
  // 500 open points leave no room for the closing one.
  rejilla.Last();
  rejilla.Delete();
  EXPECT_FALSE(convierte(u'X'));
  EXPECT_LE(p().num_puntos, 500);

  p().num_barras = 501;
  EXPECT_FALSE(convierte(u'P'));
  EXPECT_EQ(ui::servicios_registrados().avisos().size(), 4u);
}

// The main window over a project raiz/obra with its template materials and a generic section.
class PruebaPaginaGenerica : public PruebaAppObra {
 protected:
  void SetUp() override {
    PruebaAppObra::SetUp();
    escribe_materiales_plantilla(sistema(raiz / "obra" / "MATERIALES"));
    std::filesystem::create_directories(raiz / "obra" / "Secciones");
    app::SeccionGenerica = new TSeccion;
    app::SeccionGenerica->carpeta_seccion = app::CarpetaProyectoActual + "Secciones\\";
    app::SeccionGenerica->materiales.carpeta = app::CarpetaProyectoActual + "Materiales\\";
    for (int i = 0; i < 240; ++i) app::MensajesUniones.Add("M" + std::to_string(i));
  }
  void TearDown() override {
    app::MensajesUniones.Clear();
    PruebaAppObra::TearDown();
  }
  // The page's working file, in the project's auxiliary folder.
  std::filesystem::path auxiliar() const {
    return raiz / "obra" / "Secciones" / "Auxiliar" / "Auxiliar.SEC";
  }
  // Stores the grid as a new part, as the store button does.
  void guarda_parte(bool& d, bool& m, bool& a) {
    TSeccion& s = *app::SeccionGenerica;
    s.datos.num_partes += 1;
    app::ParteEdicion = s.datos.num_partes;
    v.CargaNuevaParteAMemoriayDibuja(app::ParteEdicion, d, m, a);
  }

  app::TGOLTF1 v;
};

TEST_F(PruebaPaginaGenerica, UnaParteQueFallaNombraSusComprobacionesYNoSeEscribe) {
  v.Genrica2Click();
  EXPECT_EQ(v.RadioGroup1->ItemIndex, -1);
  EXPECT_FALSE(v.GrabaSec1->Enabled);
  v.RadioGroup1->ItemIndex = 1;  // polygon, no point, no material
  bool d = true, m = true, a = true;
  guarda_parte(d, m, a);
  EXPECT_FALSE(d);
  EXPECT_FALSE(m);
  EXPECT_FALSE(a);
  EXPECT_EQ(ui::servicios_registrados().avisos(), (std::vector<std::string>{"T58", "T57", "T59"}));
  EXPECT_TRUE(app::ErrorCargaParte);
  EXPECT_FALSE(std::filesystem::exists(auxiliar()));
}

// The numbers typed for a part are read whole and within range before it is stored: a point's
// coordinate that is not one number, a trapezoid's depth that is not above 0, a group that is not
// a whole number from 1, are refused by their cell or label; "Auxiliar.SEC" is not written.
TEST_F(PruebaPaginaGenerica, UnNumeroMalTecleadoDeLaParteSeRechazaSinEscribirla) {
  v.Genrica2Click();
  v.ComboBoxEx2->Text = "HA-25";
  v.RadioGroup1->ItemIndex = 1;
  v.NuevaParte1Click();
  anade_filas(*v.ClientDataSet5, {{"0", "0"}, {"0", "0.5"}, {"0.3", "0.5"}});
  const std::string y = v.DBGrid6->Columns[1].titulo() + ", fila 2";
  const auto guarda = [this] {
    bool d = false, m = false, a = false;
    ui::despacha([&] { guarda_parte(d, m, a); });
    app::SeccionGenerica->datos.num_partes -= 1;
  };
  for (const auto& [texto, mensaje] : prueba_campos::deslices(prueba_campos::cualquiera(y))) {
    SCOPED_TRACE(texto);
    ui::DataSet& t = *v.ClientDataSet5;
    t.SetRecNo(2);
    t.Edit();
    t.Fields[1].SetAsString(texto);
    t.Post();
    ui::servicios_registrados().limpia();
    guarda();
    EXPECT_EQ(ui::servicios_registrados().avisos(), std::vector<std::string>{mensaje});
    EXPECT_TRUE(ui::campo_marcado(*v.DBGrid6));
    EXPECT_TRUE(app::ErrorCargaParte);
    EXPECT_FALSE(std::filesystem::exists(auxiliar()));
  }
  v.ClientDataSet5->SetRecNo(2);
  v.ClientDataSet5->Edit();
  v.ClientDataSet5->Fields[1].SetAsString("0");
  v.ClientDataSet5->Post();
  const prueba_campos::CampoTecleado grupo =
      prueba_campos::entero_desde(v.LabeledEditGrp1->EditLabel.Caption, 1);
  prueba_campos::comprueba_deslices(ui::servicios_registrados(), *v.LabeledEditGrp1, grupo, [&] {
    guarda();
    EXPECT_FALSE(std::filesystem::exists(auxiliar()));
  });

  // A trapezoid of no depth (its top ordinate Z0 typed too: an empty one is refused as well).
  v.RadioGroup1->ItemIndex = 0;
  v.NuevaParte1Click();
  v.GenLabeledEdit1->Text = "0";
  vacia_dataset(*v.ClientDataSet5);
  anade_filas(*v.ClientDataSet5, {{"0.3", "0.3", "0"}});
  ui::servicios_registrados().limpia();
  guarda();
  EXPECT_EQ(ui::servicios_registrados().avisos(),
            std::vector<std::string>{prueba_campos::rechazo(
                v.DBGrid6->Columns[3].titulo() + ", fila 1", "0", "un número mayor que 0")});
  EXPECT_FALSE(std::filesystem::exists(auxiliar()));
}

TEST_F(PruebaPaginaGenerica, UnaParteValidaSeEscribeEnAuxiliarYSeLeeDeNuevo) {
  v.Genrica2Click();
  v.RadioGroup1->ItemIndex = 1;
  v.NuevaParte1Click();
  EXPECT_TRUE(v.CheckInput1->Enabled);
  EXPECT_FALSE(v.DBGrid6->Columns[1].ReadOnly);
  anade_filas(*v.ClientDataSet5, {{"0", "0"}, {"0", "0.5"}, {"0.3", "0.5"}, {"0.3", "0"}});
  v.ComboBoxEx2->Text = "HA-25";
  v.LabeledEditGrp1->Text = "3";
  bool d = false, m = false, a = false;
  guarda_parte(d, m, a);
  EXPECT_TRUE(d && m && a);
  EXPECT_FALSE(app::ErrorCargaParte);
  EXPECT_TRUE(ui::servicios_registrados().avisos().empty());
  ASSERT_TRUE(std::filesystem::exists(auxiliar()));
  EXPECT_FALSE(std::filesystem::exists(raiz / "obra" / "Secciones" / "Auxiliar.SEC"));

  TSeccion leida;
  leida.carpeta_seccion = app::CarpetaProyectoActual + "Secciones\\Auxiliar\\";
  leida.materiales.carpeta = app::CarpetaProyectoActual + "Materiales\\";
  leida.nombre_archivo = "Auxiliar.SEC";
  leida.LeeArchivoSec(false, "", false, true);
  EXPECT_EQ(leida.datos.num_partes, 1);
  EXPECT_EQ(leida.datos.partes[1].tipo, u'X');
  EXPECT_EQ(leida.datos.partes[1].num_puntos, 5);
  EXPECT_EQ(leida.datos.partes[1].grupo, 3);
  EXPECT_EQ(leida.datos.partes[1].material, "HA-25");
  EXPECT_NEAR(leida.CalculaAreaParte(1), 0.15, 1e-9);

  // A second part, a bar row, joins the file.
  v.RadioGroup1->ItemIndex = 2;
  v.NuevaParte1Click();
  EXPECT_EQ(prueba_app::filas(*v.ClientDataSet5, {"Punto"}),
            (std::vector<std::string>{"T252", "T253"}));
  v.ClientDataSet5->First();
  v.ClientDataSet5->Edit();
  v.ClientDataSet5->FieldByName("b1 [m]").SetAsString("0.05");
  v.ClientDataSet5->FieldByName("b2 [m]").SetAsString("0.05");
  v.ClientDataSet5->Post();
  v.ClientDataSet5->Next();
  v.ClientDataSet5->Edit();
  v.ClientDataSet5->FieldByName("b1 [m]").SetAsString("0.25");
  v.ClientDataSet5->FieldByName("b2 [m]").SetAsString("0.05");
  v.ClientDataSet5->Post();
  v.GenLabeledEdit2->Text = "16";
  v.GenLabeledEdit3->Text = "3";
  guarda_parte(d, m, a);
  EXPECT_TRUE(d && m && a);
  leida.LeeArchivoSec(false, "", false, true);
  ASSERT_EQ(leida.datos.num_partes, 2);
  EXPECT_EQ(leida.datos.partes[2].num_barras, 3);
  EXPECT_NEAR(leida.datos.partes[2].y[2], 0.15, 1e-9);
  EXPECT_NEAR(leida.datos.partes[2].diametro, 0.016, 1e-9);
}

TEST_F(PruebaPaginaGenerica, SinTipoNiGruposLaPaginaLoDiceYNoCambia) {
  v.Genrica2Click();
  v.NuevaParte1Click();
  const auto cajas = ui::servicios_registrados().de_clase(ClasePedido::CajaMensaje);
  ASSERT_EQ(cajas.size(), 1u);
  EXPECT_EQ(cajas[0].titulo, "M231");
  EXPECT_EQ(cajas[0].texto, "M232");
  EXPECT_FALSE(v.CheckInput1->Enabled);

  v.GrupoAnterior1Click();
  v.GrupoSiguiente1Click();
  EXPECT_EQ(ui::servicios_registrados().avisos(), (std::vector<std::string>{"T257", "T258"}));
  EXPECT_EQ(app::ParteEdicion, 0);
}

TEST_F(PruebaPaginaGenerica, ElTipoDeVerSeccionNuncaVaciaSuRejilla) {
  ui::DataSet& d = *v.ClientDataSetVerSec2;
  anade_filas(d, {{"1", "2"}, {"3", "4"}, {"5", "6"}});
  v.RadioGroupVerSec1->ItemIndex = 0;
  v.RadioGroupVerSec1Click();
  EXPECT_EQ(d.RecordCount(), 3);
  EXPECT_TRUE(v.DBGridVerSec2->Columns[3].Visible);
  v.RadioGroupVerSec1->ItemIndex = 2;
  v.RadioGroupVerSec1Click();
  EXPECT_EQ(prueba_app::filas(d, {"Punto", "b1 [m]"}),
            (std::vector<std::string>{"T252|1", "|3", "|5"}));
  EXPECT_EQ(v.LabeledEditVerSec3_->EditLabel.Caption, "T254");
  v.RadioGroupVerSec1->ItemIndex = 3;
  v.RadioGroupVerSec1Click();
  EXPECT_EQ(prueba_app::filas(d, {"Punto", "b1 [m]"}), (std::vector<std::string>{"T252|1"}));
  EXPECT_FALSE(v.DBGridVerSec2->Columns[1].Visible);
  EXPECT_TRUE(v.DBGridVerSec2->Columns[13].Visible);
}

TEST_F(PruebaPaginaGenerica, LosRangosDeColumnasYLosBotonesDeLeyes) {
  app::protege_columnas_rejilla(v, *v.DBGrid6, "1-F");
  for (int i = 1; i < 14; ++i) EXPECT_TRUE(v.DBGrid6->Columns[i].ReadOnly) << i;
  EXPECT_FALSE(v.ComboBoxEx2->Enabled);
  app::activa_columnas_rejilla(v, *v.DBGrid6, "x-3");
  for (int i = 0; i <= 3; ++i) EXPECT_FALSE(v.DBGrid6->Columns[i].ReadOnly) << i;
  EXPECT_TRUE(v.DBGrid6->Columns[4].ReadOnly);
  EXPECT_EQ(v.DBGrid6->Columns[4].Color, ui::clMenuBar);
  EXPECT_TRUE(v.ComboBoxEx2->Enabled);

  v.EnciendeBotonesGen();
  EXPECT_TRUE(v.Gen5->Visible);
  EXPECT_FALSE(v.ToolButton1EcConst->Visible);
  v.ApagaBotonesGen();
  EXPECT_FALSE(v.Gen1->Visible);
  EXPECT_TRUE(v.ToolButton1EcConst->Visible);
}

}  // namespace
