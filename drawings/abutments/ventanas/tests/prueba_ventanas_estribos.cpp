// The abutment program's windows after the suite's own start-up: the data window mirrors what the
// reading sequence took from the hand-written two-abutment project of ayuda_estribos.hpp (grids
// and edits, bearing grids of either kind, a grid grown to fit), hands its settings to the run,
// and runs its handlers; the auxiliary files window opens each item's own file in the editor; the
// menu's abutment entries reach both windows.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "app/inicio.hpp"
#include "app/programas.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "drawings/abutments/apoyos_estribos.hpp"
#include "drawings/abutments/lectura_estribos.hpp"
#include "drawings/abutments/tests/ayuda_estribos.hpp"
#include "drawings/abutments/ventanas/archivos_estribos_ventana.hpp"
#include "drawings/abutments/ventanas/datos_estribos_ventana.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "drawings/shell/ventanas/menu_planos_ventana.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"
#include "report/ventanas/editor_texto.hpp"
#include "common/tests/ayuda_solo_lectura.hpp"
#include "ui/campos_numericos.hpp"
#include "ventanas_comunes/tests/ayuda_campos_tecleados.hpp"

namespace {

class ve_Ventanas : public PruebaAppArrancada {
 protected:
  void SetUp() override {
    PruebaAppArrancada::SetUp();
    reinicia_menu_planos();
    AjustesEstribos = AjustesDatosEstribos{};
    CarpetaPrograma = ruta_sistema(std::filesystem::path(RAIZ_FUENTES) / "data");
    app::arranca_programa();
  }
  void TearDown() override {
    PruebaAppArrancada::TearDown();
    VentanaEstribos = nullptr;
    AjustesEstribos = AjustesDatosEstribos{};
    reinicia_ajustes_dxf();
    reinicia_menu_planos();
  }

  void ve_escribe(const std::string& nombre, const std::vector<std::string>& lineas) {
    std::ofstream f(raiz / nombre, std::ios::binary);
    for (const auto& l : lineas) f << l << "\r\n";
  }
  // The project of ayuda_estribos.hpp in the test folder, as the job "obra".
  void ve_proyecto() {
    ve_escribe("obra.dat", lineas_puntos_estribos());
    ve_escribe("obra.cpa", lineas_cpa_estribos());
    ve_escribe("obra.RE0", lineas_re0_estribos());
    ve_escribe("obra.RE1", lineas_re1_estribos());
    ve_escribe("obra.RE3", lineas_re3_estribos());
    ve_escribe("obra.RE5", lineas_re5_estribos());
    ve_escribe("obra.RE6", lineas_re6_estribos());
    ve_escribe("obra.A03", lineas_A03_estribos());
    ve_escribe("obra.INT", lineas_int_estribos());
    ve_escribe("obra.RIO", lineas_rio_estribos());
    ArchivoDatos = sistema(raiz / "obra.dat");
    ArchivoCpa = sistema(raiz / "obra.cpa");
    BaseObra = sistema(raiz / "obra");
    CarpetaProyecto = sistema(raiz) + "\\";
    AjustesDXF.FijaTexto("Edit410", "0.25");
    AjustesDXF.FijaTexto("Edit411", "0.35");
    AjustesDXF.FijaTexto("Edit412", "0.2");
    AjustesDXF.FijaTexto("Edit413", "0.5");
  }
  static std::string ve_celda(ui::StringGrid* g, int c, int f) { return g->Cells(c, f); }
};

TEST_F(ve_Ventanas, LaArrancadaCreaAmbasVentanasOcultasConSusTitulos) {
  ASSERT_NE(form_secc_bmp, nullptr);
  ASSERT_NE(QVpdForm3, nullptr);
  EXPECT_EQ(VentanaEstribos, form_secc_bmp);
  EXPECT_TRUE(ConductoresPlanos.crea_dxf_estribos);
  Tform_secc_bmp& v = *form_secc_bmp;
  EXPECT_FALSE(v.Visible);
  EXPECT_FALSE(QVpdForm3->Visible);
  // No point file read yet: the title says so (not 'Datos introducidos al archivo "."').
  EXPECT_EQ(v.Caption, "Datos introducidos al archivo (ningún archivo leído)");
  EXPECT_EQ(QVpdForm3->Caption, "Archivos Auxiliares");
  ASSERT_EQ(v.TabbedNotebook2->PageCount(), 10);
  EXPECT_EQ(v.TabbedNotebook2->Pages(9)->Caption, "Armadura");
  struct Titulo {
    ui::StringGrid* g;
    int c, f;
    const char* texto;
  };
  const Titulo titulos[] = {
      {v.StringGrid1, 1, 0, "DATOS"},     {v.StringGrid2, 0, 21, "@"},
      {v.StringGrid2, 0, 33, "alt_muro"}, {v.StringGrid6, 0, 8, "L"},
      {v.StringGrid7, 1, 0, "Estribo1"},  {v.StringGrid8, 0, 8, "d1"},
      {v.StringGrid17, 1, 0, "Estribo2"}, {v.StringGrid16, 0, 24, "d5"},
      {v.StringGrid9, 6, 0, "Az"},        {v.StringGrid10, 10, 0, "Longitud"},
      {v.StringGrid11, 3, 0, "No. Neoprenos"}, {v.StringGrid12, 0, 0, "Punto"},
      {v.StringGrid13, 0, 7, "A00"},      {v.StringGrid15, 0, 2, "INF"},
  };
  for (const Titulo& t : titulos) EXPECT_EQ(ve_celda(t.g, t.c, t.f), t.texto) << t.g->Name;
  EXPECT_EQ(v.StringGrid1->RowCount(), 35);
  EXPECT_EQ(v.StringGrid10->ColCount(), 15);
  // Initial settings.
  AjustesDatosEstribos a;
  a.forzar_esviaje = true;  // to see it copied back
  v.copia_ajustes(a);
  const AjustesDatosEstribos inicial;
  EXPECT_EQ(a.cajeado_automatico, inicial.cajeado_automatico);
  EXPECT_FALSE(a.forzar_esviaje);
  EXPECT_EQ(a.bl, "0.30");
  EXPECT_EQ(a.losa_ancla, "Ø20a1.00");
  EXPECT_EQ(a.losa_longitudinal_superior, "Ø12a0.20");
  EXPECT_TRUE(a.armado_con_cercos);
  EXPECT_FALSE(a.armado_con_barras);
  EXPECT_TRUE(a.resguardo_transversal_en_longitud);
  EXPECT_FALSE(a.resguardo_longitudinal_en_ancho);
}

TEST_F(ve_Ventanas, LaLecturaLlenaRejillasYCasillasDeLaVentana) {
  ve_proyecto();
  Tform_secc_bmp& v = *form_secc_bmp;
  DatosEstribos datos;
  bool encontrado = false;
  lee_datos_estribos(BaseObra, false, CarpetaProyecto, datos, encontrado);
  // The title names the point file read, in the host's form; a value wider than its column (a
  // level of the setting-out table) widens the column rather than showing cut off.
  EXPECT_EQ(v.Caption, "Datos introducidos al archivo \"" + (raiz / "obra.dat").string() + "\"");
  for (ui::StringGrid* g : {v.StringGrid1, v.StringGrid11, v.StringGrid12})
    for (int c = 0; c < g->ColCount(); ++c)
      for (int f = 0; f < g->RowCount(); ++f)
        EXPECT_GE(g->ColWidths(c), 7 * static_cast<int>(ve_celda(g, c, f).size()))
            << g->Name << " " << ve_celda(g, c, f);
  EXPECT_EQ(ve_celda(v.StringGrid1, 1, 1), "EC1");
  EXPECT_EQ(ve_celda(v.StringGrid1, 0, 1), "Tipo");
  EXPECT_EQ(ve_celda(v.StringGrid2, 1, 1), "EAB");
  EXPECT_EQ(ve_celda(v.StringGrid2, 1, 3), "PIL");
  EXPECT_EQ(ve_celda(v.StringGrid3, 1, 1), "ALE");
  EXPECT_EQ(ve_celda(v.StringGrid4, 1, 1), "MVL");
  // Elastomeric bearings: the pad grids shown, the pot grids hidden; abutment 2's third position.
  EXPECT_EQ(ve_celda(v.StringGrid7, 1, 1), "2");
  EXPECT_EQ(ve_celda(v.StringGrid8, 1, 1), "3");
  EXPECT_EQ(ve_celda(v.StringGrid8, 0, 11), "d3");
  EXPECT_TRUE(v.StringGrid7->Visible && v.StringGrid8->Visible);
  EXPECT_FALSE(v.StringGrid16->Visible || v.StringGrid17->Visible);
  // The edits of "Datos Generales" and the block header.
  const std::pair<ui::Edit*, const char*> edits[] = {
      {v.Edit1, "**APOYOS_DEFINITIVOS"}, {v.Edit3, "2"},      {v.Edit4, "100.500"},
      {v.Edit5, "101.250"},             {v.Edit12, "0.785"}, {v.Edit15, "0.000"},
      {v.Edit23, "Dir"},                {v.Edit24, "Pil"},   {v.Edit34, "0.850"}};
  for (const auto& [e, texto] : edits) EXPECT_EQ(e->Text, texto) << e->Name;
  // The deck files and the setting-out tables.
  struct Celda {
    ui::StringGrid* g;
    int c, f;
    const char* texto;
  };
  const Celda celdas[] = {
      {v.StringGrid9, 1, 2, "E-2"},        {v.StringGrid9, 6, 1, "50"},
      {v.StringGrid10, 2, 1, "A1"},        {v.StringGrid10, 10, 2, "11.000 (D)"},
      {v.StringGrid11, 0, 3, "ESTRIBO 2"}, {v.StringGrid11, 4, 2, "100.52"},
      {v.StringGrid12, 3, 1, "98.010"},    {v.StringGrid12, 1, 2, "1001.500"},
      {v.StringGrid14, 2, 0, "Z2"},        {v.StringGrid14, 2, 2, "98.020"},
      {v.StringGrid14, 0, 1, "SUP"}};
  for (const Celda& c : celdas)
    EXPECT_EQ(ve_celda(c.g, c.c, c.f), c.texto) << c.g->Name << " " << c.c << "," << c.f;
}

TEST_F(ve_Ventanas, ApoyosPotMuestranSuRejillaQueCreceYVaciaLaFila25) {
  Tform_secc_bmp& v = *form_secc_bmp;
  TablaFija<datos_geometria_apoyos, 1, kMaxEstribos> apoyos;
  // Abutment 1: six pot bearings; abutment 2: elastomeric pads.
  apoyos[1].numero_apoyos = "6";
  apoyos[1].tipo_definitivo = "3";
  for (int i = 1; i <= 6; ++i) apoyos[1].d[i] = std::to_string(i);
  apoyos[2].numero_apoyos = "2";
  apoyos[2].tipo_definitivo = "0";
  apoyos[2].d[1] = "-1";
  apoyos[2].d[2] = "1";
  v.StringGrid16->SetCell(1, 25, "viejo");
  muestra_datos_apoyos(apoyos);
  EXPECT_TRUE(v.StringGrid16->Visible);
  EXPECT_FALSE(v.StringGrid7->Visible);
  EXPECT_TRUE(v.StringGrid8->Visible);
  EXPECT_FALSE(v.StringGrid17->Visible);
  EXPECT_EQ(ve_celda(v.StringGrid16, 1, 2), "3");
  EXPECT_EQ(ve_celda(v.StringGrid16, 1, 24), "5");
  EXPECT_EQ(ve_celda(v.StringGrid16, 1, 25), "");  // the sixth position is not shown
  EXPECT_EQ(ve_celda(v.StringGrid8, 1, 10), "1");

  // Positions past the grid's rows: the grid grows to hold them.
  const int filas = v.StringGrid8->RowCount();
  v.pon_celda("StringGrid8", 1, filas + 4, "9.5");
  EXPECT_EQ(v.StringGrid8->RowCount(), filas + 5);
  EXPECT_EQ(ve_celda(v.StringGrid8, 1, filas + 4), "9.5");
  v.pon_celda("StringGrid9", 8, 1, "x");
  EXPECT_EQ(v.StringGrid9->ColCount(), 9);
  // Names the window does not have change nothing.
  v.pon_celda("Cimentacion", 1, 1, "x");
  v.pon_texto("Nada", "x");
  v.pon_texto("Edit12", "0.785");
  EXPECT_EQ(v.Edit12->Text, "0.785");
}

TEST_F(ve_Ventanas, CasillasDeLosaYArmadoYAjustesDeLaEjecucion) {
  Tform_secc_bmp& v = *form_secc_bmp;
  v.CheckBox7->marca(false);
  EXPECT_EQ(v.Edit36->Text, "0.00");
  v.CheckBox7->marca(true);
  EXPECT_EQ(v.Edit36->Text, "0.30");
  v.CheckBox7->marca(false);

  // Ticking one of the two reinforcement boxes unticks the other; unticking changes nothing else.
  struct Paso {
    ui::CheckBox* casilla;
    bool marca, cercos, barras;
  };
  const Paso pasos[] = {{v.CheckBox9, true, false, true},
                        {v.CheckBox8, true, true, false},
                        {v.CheckBox8, false, false, false},
                        {v.CheckBox9, true, false, true},
                        {v.CheckBox9, false, false, false}};
  for (const Paso& p : pasos) {
    p.casilla->marca(p.marca);
    EXPECT_EQ(v.CheckBox8->Checked, p.cercos) << p.casilla->Name << p.marca;
    EXPECT_EQ(v.CheckBox9->Checked, p.barras) << p.casilla->Name << p.marca;
  }
  v.CheckBox9->marca(true);

  v.CheckBox4->marca(true);
  v.Edit2->escribe("0.1");
  v.Edit35->escribe("-0.2");
  v.CheckBox6->marca(true);
  v.Edit42->escribe("Ø10a0.20");
  toma_ajustes_estribos();
  const AjustesDatosEstribos& a = AjustesEstribos;
  EXPECT_FALSE(a.losa_transicion);
  EXPECT_EQ(a.bl, "0.00");
  EXPECT_TRUE(a.forzar_esviaje);
  EXPECT_EQ(a.esviaje_forzado_1, "0.1");
  EXPECT_EQ(a.esviaje_forzado_2, "-0.2");
  EXPECT_TRUE(a.resguardo_longitudinal_en_ancho);
  EXPECT_EQ(a.piel_cargadero, "Ø10a0.20");
  EXPECT_FALSE(a.armado_con_cercos);
  EXPECT_TRUE(a.armado_con_barras);
}

// The settings a run uses typed wrong: the run from the menu is refused by the field's name before
// it reads the project, and no file of the job changes (the tracking log takes the memo's line of
// the stop, as it takes every line).
TEST_F(ve_Ventanas, UnAjusteMalEscritoNoEmpiezaLaEjecucion) {
  using namespace prueba_campos;
  ve_proyecto();
  Tform_secc_bmp& v = *form_secc_bmp;
  v.CheckBox4->marca(true);  // the forced skews are read
  v.CheckBox7->marca(true);  // and the transition slab's
  ui::ServiciosRegistrados& s = ui::servicios_registrados();
  const auto ejecuta = [&] { FormMenu->RadioGroup[8]->elige(0); };
  const auto archivos = [this] {
    auto l = listado_con_cambios(raiz);
    for (auto i = l.begin(); i != l.end();)
      i = i->first.rfind("Seguimiento", 0) == 0 ? l.erase(i) : std::next(i);
    return l;
  };
  v.Edit2->Text = "x";
  ejecuta();  // the tracking log is made by the first run's lines
  v.Edit2->Text = "0";
  const auto antes = archivos();

  const std::string esviaje = "un número mayor que -1.5707963267949 y menor que 1.5707963267949";
  for (auto [campo, nombre] :
       {std::pair{v.Edit2, "Esviajes, Estribo 1"}, std::pair{v.Edit35, "Esviajes, Estribo 2"}})
    comprueba_deslices(s, *campo, {nombre, esviaje, esviaje, true, false}, ejecuta,
                       {{"1.5708", rechazo(nombre, "1.5708", esviaje)}});
  comprueba_deslices(s, *v.Edit36, positivo("Losa de Transición"), ejecuta);
  const auto armadura = [](const std::string& campo, const std::string& texto) {
    return rechazo(campo, texto, "una armadura como \"Ø12a0.20\", \"5Ø12\" o \"5Ø12+4Ø16\"");
  };
  for (auto [campo, nombre] :
       {std::pair{v.Edit37, "Refuerzo Mensula"}, std::pair{v.Edit40, "Ancla"}}) {
    const std::string bueno = campo->Text;
    for (const char* texto : {"abc", "Ø12aX"}) {
      SCOPED_TRACE(std::string(nombre) + " = " + texto);
      campo->Text = texto;
      s.limpia();
      ejecuta();
      EXPECT_EQ(s.avisos(), std::vector<std::string>{armadura(nombre, texto)});
      EXPECT_TRUE(ui::campo_marcado(*campo));
    }
    campo->Text = bueno;
  }
  EXPECT_EQ(archivos(), antes);

  // Without the slab its length may be 0, and its bars are not read.
  v.CheckBox7->marca(false);
  v.Edit40->Text = "abc";
  AjustesDatosEstribos a;
  v.copia_ajustes(a);
  EXPECT_EQ(a.bl, "0.00");
}

TEST_F(ve_Ventanas, BotonesDelMenuYDeLaVentanaDeDatos) {
  ASSERT_NE(FormMenu, nullptr);
  Tform_secc_bmp& v = *form_secc_bmp;
  // "Ver  Datos": maximised, notebook shown filling the window.
  v.BitBtn4->Click();
  EXPECT_FALSE(v.TabbedNotebook2->Visible);
  EXPECT_EQ(v.GlifoBitBtn4, 2);
  EXPECT_TRUE(v.AutoSize);
  FormMenu->RadioGroup[8]->elige(4);
  EXPECT_TRUE(v.Visible);
  EXPECT_TRUE(v.TabbedNotebook2->Visible);
  EXPECT_EQ(v.TabbedNotebook2->Align, ui::Alineacion::alClient);
  EXPECT_EQ(v.GlifoBitBtn4, 1);
  EXPECT_FALSE(v.AutoSize);
  EXPECT_EQ(v.WindowState, ui::EstadoVentana::wsMaximized);
  EXPECT_EQ(FormMenu->RadioGroup[8]->ItemIndex, -1);
  // "DATOS ESTRIBOS" folds the notebook away and back.
  v.BitBtn4->Click();
  EXPECT_FALSE(v.TabbedNotebook2->Visible);
  EXPECT_EQ(v.TabbedNotebook2->Align, ui::Alineacion::alNone);
  v.BitBtn4->Click();
  EXPECT_TRUE(v.TabbedNotebook2->Visible);
  // "CONTINUAR" closes it.
  v.BitBtn3->Click();
  EXPECT_FALSE(v.Visible);
  // The configuration box shows it as "Ver  Datos" does and unticks itself.
  v.BitBtn4->Click();
  FormMenu->CheckBox2->marca(true);
  EXPECT_TRUE(v.Visible);
  EXPECT_TRUE(v.TabbedNotebook2->Visible);
  EXPECT_FALSE(FormMenu->CheckBox2->Checked);
  // The popup "Exit" closes the data window and nothing else.
  v.PopupMenu1->Popup(&v);
  v.Exit1->Click();
  EXPECT_FALSE(v.Visible);
  EXPECT_FALSE(ui::Application().terminada());
  // "Ver  Archivos Internos".
  FormMenu->RadioGroup[8]->elige(5);
  EXPECT_TRUE(QVpdForm3->Visible);
  QVpdForm3->Button1->Click();
  EXPECT_FALSE(QVpdForm3->Visible);
}

TEST_F(ve_Ventanas, VerPlanosAbreLosDxfConElNombreEscrito) {
  BaseObra = sistema(raiz / "obra");
  for (int k : {2, 3}) FormMenu->RadioGroup[8]->elige(k);
  std::vector<std::string> abiertos;
  for (const ui::Pedido& p : ui::servicios_registrados().pedidos)
    if (p.clase == ui::ClasePedido::AbreDocumento) abiertos.push_back(p.texto);
  ASSERT_EQ(abiertos.size(), 2u);
  EXPECT_EQ(abiertos[0], BaseObra + "-Est.dxf");
  EXPECT_EQ(abiertos[1], BaseObra + "-EstArm.dxf");
}

TEST_F(ve_Ventanas, CadaArchivoAuxiliarAbreSuPropioArchivo) {
  BaseObra = sistema(raiz / "obra");
  ArchivoDatos = sistema(raiz / "obra.dat");
  // Every file, its name as its content; the deck files with upper-case extensions.
  const std::vector<std::string> nombres = {
      "obramed1.tmp1", "obramed1.tmp", "obramed1.des", "obramed1.med", "obramed1.txt",
      "obra_1.pto",    "obramed2.tmp1", "obramed2.tmp", "obramed2.des", "obramed2.med",
      "obramed2.txt",  "obra_2.pto",    "obra.dat",     "obra.RE0",     "obra.RE1",
      "obra.RE2",      "obra.RE3",      "obra.RE4",     "obra.RE5",     "obra.RE6",
      "obra1barra.aux", "obra2barra.aux", "obra1.resum", "obra2.resum"};
  for (const std::string& n : nombres) ve_escribe(n, {n});
  TQVpdForm3& w = *QVpdForm3;
  ASSERT_NE(report::MainForm, nullptr);
  std::vector<std::string> vistos;
  const auto abierto = [&] {
    const std::vector<std::string> lineas = report::MainForm->Editor->Lines();
    vistos.push_back(report::MainForm->Visible && !lineas.empty() ? lineas[0] : std::string());
    report::MainForm->Hide();
  };
  for (int i = 0; i < 12; ++i) {
    w.RadioGroup1->elige(i);
    abierto();
  }
  for (int i = 0; i < 8; ++i) {
    w.RadioGroup2->elige(i);
    abierto();
  }
  for (ui::RadioButton* b : {w.RadioButton1, w.RadioButton2, w.RadioButton3, w.RadioButton4}) {
    b->marca(true);
    abierto();
  }
  EXPECT_EQ(vistos, nombres);
}

TEST_F(ve_Ventanas, UnArchivoAuxiliarQueFaltaAvisaYNoMuestraElEditor) {
  BaseObra = sistema(raiz / "obra");
  QVpdForm3->RadioButton3->marca(true);
  EXPECT_FALSE(report::MainForm->Visible);
  bool avisado = false;
  for (const ui::Pedido& p : ui::servicios_registrados().pedidos)
    if (p.texto.find(ruta_pantalla(BaseObra + "1.resum")) != std::string::npos) avisado = true;
  EXPECT_TRUE(avisado);
}

}  // namespace
