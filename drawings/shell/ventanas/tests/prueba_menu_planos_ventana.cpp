// The drawing suite after the program's own start-up ("golt planos"): the intro window and the
// menu it enables, every radio entry calling its driver with its code (recording drivers), the
// entries that run once until another is chosen and those that can be repeated, a driver not
// built yet, the page change, "Salir", the memo bound to the memo services, and the job-list
// change: the work chosen opening its point file, the command line's job shown chosen, and every
// run's end in the memo (its files removed when it stopped).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/inicio.hpp"
#include "app/programas.hpp"
#include "common/archivo_texto.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "dxf/entidades_dxf.hpp"
#include "drawings/shell/directorios_planos.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "drawings/shell/ventanas/menu_planos_ventana.hpp"
#include "drawings/shell/ventanas/propiedades_dxf_ventana.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"

namespace {

using Lineas = std::vector<std::string>;

class mpv_Menu : public PruebaAppArrancada {
 protected:
  void SetUp() override {
    PruebaAppArrancada::SetUp();
    reinicia_menu_planos();
    conductores_ = ConductoresPlanos;
    ConductoresPlanos = {};
  }
  void TearDown() override {
    ConductoresPlanos = conductores_;
    PruebaAppArrancada::TearDown();
    reinicia_menu_planos();
  }

  // "golt planos": the intro window, shown, and the menu window behind it.
  TIntroForm1* mpv_arranca() {
    CarpetaPrograma = ruta_sistema(std::filesystem::path(RAIZ_FUENTES) / "data");
    app::arranca_programa();
    const app::PeticionPrograma p = app::interpreta_argumentos({"planos"});
    EXPECT_TRUE(p.error.empty()) << p.error;
    auto* intro = dynamic_cast<TIntroForm1*>(app::ventana_programa(p.programa));
    EXPECT_NE(intro, nullptr);
    if (intro != nullptr) intro->Show();
    return intro;
  }

  // Recording drivers: one line per call, the driver's name and what it was given.
  void mpv_graba() {
    auto& c = ConductoresPlanos;
    auto con_codigo = [this](const char* n) {
      return [this, n](int x) { llamadas.push_back(std::string(n) + " " + std::to_string(x)); };
    };
    auto con_referencia = [this](const char* n) {
      return [this, n](int& x) { llamadas.push_back(std::string(n) + " " + std::to_string(x)); };
    };
    c.crea_cdl_pretensado_tablero = con_codigo("pretensado");
    c.crea_cdl_armadura_tablero = con_codigo("armadura");
    c.crea_cdl_geometria_tablero = con_codigo("geometria");
    c.crea_cdl_armadura_planta_tablero = con_codigo("planta");
    c.crea_cdl_geometria_pilas = con_referencia("pilas");
    c.crea_cdl_armadura_pilas = con_codigo("armadura_pilas");
    c.crea_despiece_tablero = con_referencia("despiece");
    c.crea_dxf_estribos = [this](const std::string& b, const std::string& p,
                                 const std::string& v, const std::string& t, int, bool armadura) {
      llamadas.push_back("estribos " + b + "|" + p + "|" + v + "|" + t + "|" +
                         (armadura ? "1" : "0"));
    };
    c.crea_muros_estribo = [this](const std::string& b, const std::string&, const std::string&,
                                  const std::string&, int modo) {
      llamadas.push_back("muros " + b + " " + std::to_string(modo));
    };
    c.lee_datos_paso_inferior = [this](std::string& n, std::string& p, std::string&,
                                       std::string&) {
      llamadas.push_back("paso " + n + "|" + p);
    };
    c.genera_replanteo_paso_inferior = [this] { llamadas.push_back("replanteo"); };
    c.crea_muros_tipo = con_referencia("tipo");
  }

  Lineas llamadas;

 private:
  TablaConductoresPlanos conductores_;
};

TEST_F(mpv_Menu, GoltPlanosAbreLaIntroQueHabilitaElMenu) {
  TIntroForm1* intro = mpv_arranca();
  ASSERT_NE(intro, nullptr);
  ASSERT_NE(FormMenu, nullptr);
  EXPECT_EQ(intro->Caption, "Brenal (Planos)");
  EXPECT_EQ(intro->SpeedButton4->Caption, "                                     Salir");
  TFormMenu& m = *FormMenu;
  EXPECT_EQ(m.Caption, "Brenal (Planos) ED 1.00 - 040604");
  EXPECT_FALSE(m.Enabled);
  EXPECT_EQ(ContadorEntidadesDXF, 100000);
  EXPECT_EQ(EscalaDibujo, 1.0);
  ASSERT_EQ(m.TabControl1->PageCount(), 12);
  EXPECT_EQ(m.TabControl1->Pages(9)->Caption, "Geometría y Armadura de Muros \"in situ\"   ");
  EXPECT_EQ(m.AbrirProyecto1->Caption, "     Abrir Proyecto");
  ASSERT_EQ(m.StatusBar1->Panels.size(), 3u);
  EXPECT_EQ(m.StatusBar1->Panels[2].Width, 333);
  // Only the first tab's group shows: the first tab is the active one.
  EXPECT_TRUE(m.RadioGroup[1]->Visible);
  for (int g = 2; g <= 11; ++g) EXPECT_FALSE(m.RadioGroup[g]->Visible) << g;

  CarpetaProyecto = ruta_sistema(raiz) + "\\";
  fija_carpeta_actual(ruta_sistema(raiz));
  intro->SpeedButton3->Click();
  EXPECT_TRUE(m.Enabled);
  EXPECT_TRUE(m.Visible);
  EXPECT_EQ(m.ComboBox1->Text, "Nombre de la Obra");
  EXPECT_EQ(m.StaticText1->Caption, "Seleccione la Obra");
  EXPECT_EQ(m.StatusBar1->Panels[0].Text, ruta_pantalla(ruta_sistema(raiz)));


  // "Salir" closes the drawing suite's windows only.
  ASSERT_NE(form_dxf_properties, nullptr);
  m.CheckBox3->marca(true);
  EXPECT_TRUE(form_dxf_properties->Visible);
  m.Salir1->Click();
  EXPECT_EQ(m.ComboBox1->Text, "Nombre de la Obra");
  EXPECT_FALSE(m.Visible);
  EXPECT_FALSE(intro->Visible);
  EXPECT_FALSE(form_dxf_properties->Visible);
  EXPECT_FALSE(ui::Application().terminada());
}

// The window as it first opens: the first tab's page is there before any other tab is chosen,
// and each of the five tool buttons shows a text of its own (no pictures ship for them).
TEST_F(mpv_Menu, PrimeraPestanaVisibleYBotonesConRotulo) {
  ASSERT_NE(mpv_arranca(), nullptr);
  TFormMenu& m = *FormMenu;
  EXPECT_EQ(m.TabControl1->ActivePageIndex(), 0);
  EXPECT_TRUE(m.RadioGroup[1]->Visible);
  EXPECT_EQ(m.RadioGroup[1]->Align, ui::Alineacion::alClient);
  EXPECT_EQ(m.RadioGroup[1]->Parent(), m.TabControl1->Pages(0));
  for (int g = 2; g <= 11; ++g) EXPECT_FALSE(m.RadioGroup[g]->Visible) << g;
  EXPECT_FALSE(m.GroupBox1->Visible);
  EXPECT_EQ(m.StaticText1->Caption, "Seleccione el Proyecto");

  std::vector<std::string> rotulos;
  for (ui::SpeedButton* b :
       {m.SpeedButton1, m.SpeedButton2, m.SpeedButton3, m.SpeedButton4, m.SpeedButton5}) {
    EXPECT_TRUE(!b->Caption.empty() || !b->Glyph.empty()) << b->Name;
    EXPECT_FALSE(b->Hint.empty()) << b->Name;
    // Side by side inside the panel, none over another.
    EXPECT_LE(b->Left + b->Width, m.Panel1->Width) << b->Name;
    if (!rotulos.empty()) {
      EXPECT_EQ(std::count(rotulos.begin(), rotulos.end(), b->Caption), 0);
    }
    rotulos.push_back(b->Caption);
  }
  EXPECT_EQ(m.SpeedButton2->Caption, "Salir");
}

// Every entry that runs a driver, page by page, with what it passes; the deck and pier entries
// run once until another entry is chosen, the abutment, wall and precast-wall entries at once
// again; both culvert entries make the same run.
TEST_F(mpv_Menu, CadaEntradaLlamaASuConductorConSuCodigo) {
  ASSERT_NE(mpv_arranca(), nullptr);
  TFormMenu& m = *FormMenu;
  mpv_graba();
  BaseObra = "B";
  // The job's folder, where a run begins by writing its tracking log.
  std::filesystem::create_directories(raiz / "P");
  CarpetaProyecto = "P\\";
  CarpetaTrabajoPlanos = "T\\";
  NombreObra = "N";
  unsigned n = 6;
  GeneradorAleatorioPlanos = [&] { return ++n; };

  struct Pagina {
    int pestana, grupo;
    std::vector<int> entradas;
  };
  const std::vector<Pagina> recorrido = {
      {0, 1, {0, 1, 2, 3, 4, 5, 5}}, {1, 2, {0, 1, 2, 3}},    {2, 3, {0, 1, 2, 3, 4, 5}},
      {3, 4, {0, 1, 2, 3, 4}},       {4, 5, {0, 1, 2, 3, 4, 5, 6}}, {5, 6, {0}},
      {6, 7, {0, 1, 2}},             {7, 8, {0, 1, 1}},       {9, 9, {0, 1, 2, 3, 4, 5, 5}},
      {10, 10, {0, 1}},              {11, 11, {0, 0, 1}},
  };
  m.TabControl1->elige(8);
  for (const Pagina& p : recorrido) {
    m.TabControl1->elige(p.pestana);
    ASSERT_TRUE(m.RadioGroup[p.grupo]->Visible) << p.grupo;
    for (int k : p.entradas) m.RadioGroup[p.grupo]->elige(k);
  }
  const Lineas esperadas = {
      "pretensado 21", "pretensado 22", "pretensado 24", "pretensado 25", "pretensado 26",
      "pretensado 27", "armadura 21", "armadura 22", "armadura 23", "armadura 25",
      "geometria 21", "geometria 22", "geometria 23", "geometria 26", "geometria 25",
      "geometria 24", "planta 21", "planta 22", "planta 23", "planta 24", "planta 25",
      "pilas 21", "pilas 22", "pilas 23", "pilas 24", "pilas 25", "pilas 26", "pilas 27",
      "armadura_pilas 21", "despiece 22", "despiece 23", "despiece 24",
      "estribos B|P\\||T\\|0", "estribos B|P\\||T\\|1", "estribos B|P\\||T\\|1",
      "muros B 101", "muros B 103", "muros B 104", "muros B 102", "muros B 105", "muros B 106",
      "muros B 106", "paso N|P\\", "replanteo", "paso N|P\\", "replanteo", "tipo 100",
      "tipo 100", "tipo 101"};
  EXPECT_EQ(llamadas, esperadas);
  EXPECT_EQ(ArchivoAuxiliarDespiece, "Nrodespi7.txt");
  // The groups that can be repeated give their selection back; the others keep it.
  EXPECT_EQ(m.RadioGroup[11]->ItemIndex, -1);
  EXPECT_EQ(GrupoMenuPlanos, 0);
}

// A page change clears the memo and shows the page's own group only; the memo shows the memo
// services' lines; a driver not built yet says so in the memo.
TEST_F(mpv_Menu, PaginaMemoYConductorNoConstruido) {
  ASSERT_NE(mpv_arranca(), nullptr);
  ConductoresPlanos.crea_despiece_tablero = nullptr;  // a driver not installed: its empty slot
  TFormMenu& m = *FormMenu;
  m.TabControl1->elige(1);
  EXPECT_TRUE(m.RadioGroup[2]->Visible);
  EXPECT_EQ(m.StaticText1->Caption, "Genera los planos de Armadura en alzado y secciones");
  m.TabControl1->elige(6);
  EXPECT_TRUE(m.RadioGroup[7]->Visible);
  EXPECT_FALSE(m.RadioGroup[2]->Visible);
  EXPECT_EQ(m.StaticText1->Caption, "Genera los planos de Despiece");
  m.RadioGroup[7]->elige(0);
  EXPECT_EQ(m.Memo1->Lines.Count(), 1);
  EXPECT_EQ(m.Memo1->Lines[0], "El programa crea_despiece_tablero no está construido");

  fija_color_memo_menu(0x0000FF);
  EXPECT_EQ(m.Memo1->Font.Color, 0x0000FF);

  m.TabControl1->elige(8);
  EXPECT_EQ(m.Memo1->Lines.Count(), 0);
  EXPECT_TRUE(LineasMenu.empty());
  EXPECT_TRUE(m.GroupBox1->Visible);
  EXPECT_EQ(m.GroupBox1->Parent(), m.TabControl1->Pages(8));
  for (int g = 1; g <= 11; ++g) EXPECT_FALSE(m.RadioGroup[g]->Visible) << g;
  EXPECT_EQ(m.RadioGroup[6]->ItemIndex, -1);
  EXPECT_EQ(m.StaticText1->Caption, "Configuración");
}

// The configuration page's check box sets the stirrup switch of the drawing engines, and a
// drawing program started from the menu sees it.
TEST_F(mpv_Menu, CheckBox1FijaLosCercosExtremosRectangularesQueVeElConductor) {
  ASSERT_NE(mpv_arranca(), nullptr);
  TFormMenu& m = *FormMenu;
  bool visto = false;
  ConductoresPlanos.crea_cdl_armadura_tablero = [&visto](int) {
    visto = CercosExtremosRectangularesMenu;
  };
  BaseObra = sistema(raiz / "PUENTE");  // a job: the entry runs
  EXPECT_FALSE(CercosExtremosRectangularesMenu);
  m.TabControl1->elige(8);
  m.CheckBox1->marca(true);
  EXPECT_TRUE(CercosExtremosRectangularesMenu);
  m.TabControl1->elige(1);
  m.RadioGroup[2]->elige(0);
  EXPECT_TRUE(visto);
  m.CheckBox1->marca(false);
  EXPECT_FALSE(CercosExtremosRectangularesMenu);
}

// A works folder in raiz/obras: the work PUENTE.ZIR with its point file (extension in capitals),
// its project data file and a setting-out file, and the work MURO.ZIR without a point file.
class mpv_Obras : public mpv_Menu {
 protected:
  void SetUp() override {
    mpv_Menu::SetUp();
    escribe_bytes("obras/PUENTE.ZIR/PUENTE.DAT", "PUENTE\r\n**OPC\r\nPUENTE.cpa\r\n\r\n");
    escribe_bytes("obras/PUENTE.ZIR/PUENTE.cpa", "**ANCLAJES_TOLVEX\r\n");
    escribe_bytes("obras/PUENTE.ZIR/PUENTE.re0", "replanteo\r\n");
    std::filesystem::create_directories(raiz / "obras/MURO.ZIR");
  }
  std::filesystem::path mpv_obra(const std::string& nombre = "") const {
    return raiz / "obras/PUENTE.ZIR" / nombre;
  }
  // The work list of the works folder, as the directory window fills it.
  void mpv_lista(TFormMenu& m) {
    CarpetaObrasPlanos = sistema(raiz / "obras") + "\\";
    CarpetaProyecto = CarpetaObrasPlanos;
    for (const std::string& o : lista_obras_planos(CarpetaObrasPlanos)) m.ComboBox1->Items.Add(o);
  }
};

// The work chosen in the list is the job of every tab (its point file, project data file, folder
// and name), and its tracking log takes its name; a work without its point file is told once,
// naming the file, and leaves no job.
TEST_F(mpv_Obras, ElegirUnaObraLaAbreYSinPuntoLoDiceUnaVez) {
  ASSERT_NE(mpv_arranca(), nullptr);
  TFormMenu& m = *FormMenu;
  mpv_lista(m);
  ASSERT_EQ(m.ComboBox1->Items.lineas(), (Lineas{"MURO.ZIR", "PUENTE.ZIR"}));
  m.ComboBox1->elige(1);
  EXPECT_EQ(ArchivoDatos, sistema(mpv_obra("PUENTE.DAT")));
  EXPECT_EQ(NombreObra, "PUENTE");
  EXPECT_EQ(CarpetaProyecto, sistema(mpv_obra()));
  EXPECT_EQ(BaseObra, sistema(mpv_obra("PUENTE")));
  EXPECT_EQ(ArchivoCpa, sistema(mpv_obra("PUENTE.cpa")));
  EXPECT_EQ(CarpetaTrabajoPlanos, CarpetaProyecto);
  EXPECT_EQ(CarpetaObraElegida, CarpetaProyecto);
  EXPECT_EQ(m.StatusBar1->Panels[2].Text, "PUENTE");
  escribe_mensaje_menu("Leyendo datos");
  EXPECT_EQ(lee_bytes("obras/PUENTE.ZIR/SeguimientoPUENTE.err"), "   - Leyendo datos\r\n");
  EXPECT_TRUE(ui::servicios_registrados().avisos().empty());

  m.ComboBox1->elige(0);
  const std::string texto = "Falta el archivo de puntos " +
                            ruta_pantalla(sistema(raiz / "obras/MURO.ZIR/MURO.dat")) +
                            " de la obra MURO.ZIR: no hay obra elegida.";
  EXPECT_EQ(ui::servicios_registrados().avisos(), Lineas{texto});
  EXPECT_EQ(std::count(LineasMenu.begin(), LineasMenu.end(), texto), 1);
  EXPECT_EQ(NombreObra + BaseObra + ArchivoDatos, "");
  EXPECT_EQ(CarpetaProyecto, CarpetaObrasPlanos);
  EXPECT_EQ(m.StatusBar1->Panels[2].Text, "Elige una Obra");
  EXPECT_FALSE(std::filesystem::exists(raiz / "obras/Seguimiento.err"));
}

// "golt planos <point file>": the job is the menu's chosen work from the start, with its works
// folder's list and the status panels, and the project items keep it; a "ZIR.OPC" in the folder
// the suite starts in does not drop it.
TEST_F(mpv_Obras, LaObraDeLaLineaDeOrdenesSeMuestraElegida) {
  escribe_bytes("ZIR.OPC", "**DIRECTORIO_ZIR\r\nobras\r\n");
  CarpetaPrograma = ruta_sistema(std::filesystem::path(RAIZ_FUENTES) / "data");
  const app::PeticionPrograma p =
      app::interpreta_argumentos({"planos", mpv_obra("PUENTE.DAT").string()});
  ASSERT_TRUE(p.error.empty()) << p.error;
  app::arranca_programa();
  ASSERT_NE(app::ventana_programa(p.programa), nullptr);
  ASSERT_NE(FormMenu, nullptr);
  TFormMenu& m = *FormMenu;
  EXPECT_EQ(m.ComboBox1->Items.lineas(), (Lineas{"MURO.ZIR", "PUENTE.ZIR"}));
  EXPECT_EQ(m.ComboBox1->ItemIndex, 1);
  EXPECT_EQ(m.ComboBox1->Text, "PUENTE.ZIR");
  EXPECT_EQ(m.StatusBar1->Panels[1].Text, ruta_pantalla(sistema(raiz / "obras") + "\\"));
  EXPECT_EQ(m.StatusBar1->Panels[2].Text, "PUENTE");
  IntroForm1->SpeedButton3->Click();
  EXPECT_EQ(m.ComboBox1->Text, "PUENTE.ZIR");
  EXPECT_EQ(NombreObra, "PUENTE");
  EXPECT_EQ(CarpetaTrabajoPlanos, sistema(mpv_obra()));
}

// Every run of an entry ends with one memo line. A run that stops removes every file it wrote in
// the job's folder (a drawing, a listing, a previous drawing it rewrote, a folder it made with
// what it holds) and none of the user's
// (the point, project data and setting-out files, even when the run wrote to them) nor the
// tracking log, and says why: the message it showed (shown once), or the I/O error with its file.
// A run that returns says where its files are. Without a job nothing runs.
TEST_F(mpv_Obras, CadaEjecucionTerminaConSuLineaYUnaDetenidaNoDejaArchivos) {
  namespace fs = std::filesystem;
  ASSERT_NE(mpv_arranca(), nullptr);
  TFormMenu& m = *FormMenu;
  escribe_bytes("obras/PUENTE.ZIR/PUENTEM1.dxf", "anterior");
  std::function<void()> paso;
  int llamadas_tipo = 0;
  ConductoresPlanos.crea_muros_tipo = [&](int&) {
    ++llamadas_tipo;
    escribe_mensaje_menu("Leyendo datos");
    for (const char* n : {"PUENTEM1.dxf", "PUENTEM2.dxf", "PUENTE.A02", "PUENTE.re0", "PUENTE.DAT"}) {
      TArchivoTexto f;
      f.asigna(BaseObra.substr(0, BaseObra.size() - 6) + n);
      ASSERT_TRUE(f.abre_anadir() || f.crea());
      f.escribe_linea("nuevo");
      f.cierra();
    }
    // A part schedule in the job's "Med" folder, as the side walls write them.
    fs::create_directories(mpv_obra("Med"));
    std::ofstream(mpv_obra("Med") / "PUENTE1IZQMed1.des") << "#1\n";
    paso();
  };
  m.TabControl1->elige(11);
  // No job: the stop line, a message, no run.
  paso = [] {};
  m.RadioGroup[11]->elige(0);
  EXPECT_EQ(llamadas_tipo, 0);
  EXPECT_EQ(LineasMenu,
            Lineas{"Crea Geometría detenido (no hay obra elegida): no queda ningún archivo de "
                   "esta ejecución."});
  EXPECT_EQ(ui::servicios_registrados().avisos().size(), 1u);
  ui::servicios_registrados().limpia();

  abre_obra_planos(mpv_obra("PUENTE.DAT").string());
  const auto entradas = [&] {
    Lineas r;
    for (const auto& e : fs::directory_iterator(mpv_obra())) r.push_back(e.path().filename());
    std::sort(r.begin(), r.end());
    return r;
  };
  const Lineas antes = entradas();
  const std::string fin = ": no queda ningún archivo de esta ejecución.";
  const struct {
    std::function<void()> paso;
    std::string motivo;
    std::size_t avisos;
  } paradas[] = {
      {[] { detiene_con_mensaje("Error no existe cabecera **ARMADURAS"); },
       "Error no existe cabecera **ARMADURAS", 1},
      {[] { detiene_programa(); }, "Leyendo datos", 0},
      {[this] { throw ErrorES(103, sistema(mpv_obra("PUENTE.tmf"))); },
       "error de E/S 103 (fichero no abierto) en el fichero " +
           ruta_pantalla(sistema(mpv_obra("PUENTE.tmf"))),
       1},
  };
  for (const auto& c : paradas) {
    paso = c.paso;
    m.RadioGroup[11]->elige(0);
    EXPECT_EQ(LineasMenu.back(), "Crea Geometría detenido (" + c.motivo + ")" + fin);
    EXPECT_EQ(m.RadioGroup[11]->ItemIndex, -1);
    EXPECT_EQ(ui::servicios_registrados().avisos().size(), c.avisos) << c.motivo;
    ui::servicios_registrados().limpia();
    Lineas ahora = entradas();
    // The "Med" folder the run made went with the schedule in it.
    EXPECT_EQ(ahora, (Lineas{"PUENTE.DAT", "PUENTE.cpa", "PUENTE.re0", "SeguimientoPUENTE.err"}))
        << c.motivo;
  }
  EXPECT_NE(lee_bytes("obras/PUENTE.ZIR/PUENTE.re0").find("nuevo"), std::string::npos);
  EXPECT_NE(antes, entradas());  // the previous drawing the run rewrote went with it

  paso = [] {};
  m.RadioGroup[11]->elige(1);
  // Its files: the two drawings (one rewritten), the listing and the schedule in "Med"; not the
  // user's setting-out and data files it rewrote.
  EXPECT_EQ(LineasMenu.back(), "Crea Armadura terminado: archivos en " +
                                   ruta_pantalla(sistema(raiz / "obras/PUENTE.ZIR")) +
                                   " (4 escritos)");
  EXPECT_TRUE(fs::exists(mpv_obra("PUENTEM2.dxf")));
  EXPECT_TRUE(ui::servicios_registrados().avisos().empty());

  // A driver not built yet is no run.
  ConductoresPlanos.crea_muros_tipo = nullptr;
  m.RadioGroup[11]->elige(0);
  EXPECT_EQ(LineasMenu, Lineas{mensaje_programa_no_construido("crea_muros_tipo")});
}

// A run that ends well removes the files it wrote for itself (the detailing chain's bar
// definitions, their setting-out and labels, the deck's condensed stretches, the pier run's
// bar-mark file) and counts the files it leaves; the abutments' runs keep their chain's files,
// which their window shows.
TEST_F(mpv_Obras, UnaEjecucionTerminadaBorraSusAuxiliaresYCuentaLoQueDeja) {
  namespace fs = std::filesystem;
  ASSERT_NE(mpv_arranca(), nullptr);
  TFormMenu& m = *FormMenu;
  abre_obra_planos(mpv_obra("PUENTE.DAT").string());
  const Lineas auxiliares = {"PUENTEMed1.tMp1",  "PUENTEMed1.tmp", "PUENTEMed12.tmp",
                             "PUENTE1Barra.Aux", "toto.txt",       "totorio.txt",
                             "Nrodespi7.txt"};
  const Lineas resultados = {"PUENTEMed1.des", "PUENTEMed1.txt", "PUENTEM1.dxf", "PUENTE.tmp2"};
  const auto escribe = [&] {
    for (const Lineas* l : {&auxiliares, &resultados})
      for (const std::string& n : *l) std::ofstream(mpv_obra(n)) << "x\n";
  };
  const auto hay = [&](const std::string& n) { return fs::exists(mpv_obra(n)); };
  ConductoresPlanos.crea_muros_tipo = [&](int&) { escribe(); };
  ConductoresPlanos.crea_dxf_estribos = [&](const std::string&, const std::string&,
                                            const std::string&, const std::string&, int,
                                            bool) { escribe(); };
  const std::string carpeta = ruta_pantalla(sistema(raiz / "obras/PUENTE.ZIR"));

  m.TabControl1->elige(11);
  m.RadioGroup[11]->elige(1);
  EXPECT_EQ(LineasMenu.back(), "Crea Armadura terminado: archivos en " + carpeta + " (4 escritos)");
  for (const std::string& n : auxiliares) EXPECT_FALSE(hay(n)) << n;
  for (const std::string& n : resultados) EXPECT_TRUE(hay(n)) << n;

  for (const std::string& n : resultados) fs::remove(mpv_obra(n));
  m.TabControl1->elige(7);
  m.RadioGroup[8]->elige(1);
  EXPECT_EQ(LineasMenu.back(),
            "Crear Armadura Estribos terminado: archivos en " + carpeta + " (11 escritos)");
  for (const Lineas* l : {&auxiliares, &resultados})
    for (const std::string& n : *l) EXPECT_TRUE(hay(n)) << n;
}

}  // namespace
