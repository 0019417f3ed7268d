// The twin-girder ULS window after the program's own start-up ("golt bijacena") and a job opened
// from the main window: the offer of each step by the files present, its check-box rules, and the
// driver on the small deck of the shared results fixture (the steps in order within one run, the
// offer made again after a run of single steps, "Ejecutar Todo"), and a step that could not
// create one of its files ending as stopped, not as done.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/inicio.hpp"
#include "app/programas.hpp"
#include "bridges/twin_girder/tests/ayuda_resultados_bj.hpp"
#include "bridges/twin_girder/ventanas/tests/ayuda_lista_pasos_bj.hpp"
#include "bridges/twin_girder/ventanas/tests/ayuda_ventanas_bj.hpp"
#include "bridges/twin_girder/ventanas/ventana_bijacena.hpp"
#include "bridges/twin_girder/ventanas/ventana_elu_bj.hpp"
#include "common/archivos_calculo.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_sin_escritura.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"
#include "ui/servicios.hpp"

namespace {

namespace fs = std::filesystem;
using bridges::twin_girder::FichaELU;
using bridges::twin_girder::TFichaELU;
using bridges::twin_girder::TFichaGeneralDIdOD;

class elv_Ventana : public PruebaAppArrancada {
 protected:
  // "golt bijacena" with the job of the window tests opened from the main window; the vertical
  // stiffeners of the span (3) put in the diaphragm block that the girder steps read.
  TFichaGeneralDIdOD* elv_arranca() {
    TFichaGeneralDIdOD* v = arranca_bijacena_bj();
    if (v == nullptr) return nullptr;
    obra_ = carpeta_ / "obra";
    k4p_ = abre_obra_rigidizada_bj(*v, obra_);
    return v;
  }

  // "Flexión", "Cortante", "Interacción Momento-Cortante" and "Diafragmas", and whether each is
  // enabled.
  static std::vector<ui::CheckBox*> elv_casillas(const TFichaELU& e) {
    return {e.CheckBox2, e.CheckBox3, e.CheckBox4, e.CheckBox5};
  }
  static std::vector<bool> elv_pasos(const TFichaELU& e) { return habilitadas_bj(elv_casillas(e)); }

  // An empty file: "OUT/<name>" in the job folder of the frame program, any other in the
  // project's folder.
  void elv_escribe(const std::string& nombre) const {
    const fs::path r = nombre.rfind("OUT/", 0) == 0 ? k4p_ / nombre : obra_ / nombre;
    fs::create_directories(r.parent_path());
    std::ofstream(r, std::ios::binary) << "\r\n";
  }

  static std::vector<std::string> elv_avisos() { return ui::servicios_registrados().avisos(); }

  fs::path obra_, k4p_;
};

// The window as created, and the offer of each step by its files, made when the main window's
// "ELU" item or tool button shows it: each file of a group counts only with the others, and
// "Ejecutar Todo" only with the frame program's tables of bending, shear and diaphragms; the
// checked states, "Verificar cálculo de Kalmor4" and "Ejecutar" are left alone.
TEST_F(elv_Ventana, OfreceCadaPasoPorSusArchivos) {
  TFichaGeneralDIdOD* v = elv_arranca();
  ASSERT_NE(v, nullptr);
  TFichaELU* e = FichaELU;
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Caption, "Posproceso Cálculo ELU");
  std::vector<std::string> titulos;
  for (ui::CheckBox* c :
       {e->CheckBox6, e->CheckBox1, e->CheckBox2, e->CheckBox3, e->CheckBox4, e->CheckBox5})
    titulos.push_back(c->Caption + (c->Checked ? "+" : "-") + (c->Enabled ? "" : "x"));
  EXPECT_EQ(titulos, (std::vector<std::string>{
                         "Verificar cálculo de Kalmor4+", "Ejecutar Todo-", "Flexión-",
                         "Cortante-", "Interacción Momento-Cortante-", "Diafragmas-x"}));
  EXPECT_EQ(e->Button1->Caption, "Ejecutar");
  EXPECT_FALSE(e->Button1->Enabled);

  struct Caso {
    std::vector<std::string> archivos;
    std::vector<bool> ofrecidos;
  };
  // The offer of the four step boxes, then of "Ejecutar Todo".
  const Caso casos[] = {
      {{}, {false, false, false, false, false}},
      {{"OUT/My_ELU.txt"}, {true, false, false, false, false}},
      {{"OUT/Vz_ELU.txt"}, {false, true, false, false, false}},
      {{"obra.FLX"}, {false, false, false, false, false}},
      {{"obra.COR"}, {false, false, false, false, false}},
      {{"obra.FLX", "obra.COR"}, {false, false, true, false, false}},
      {{"OUT/Nx_ELU.txt", "OUT/My_ELUDISTORSION.txt"}, {false, false, false, false, false}},
      {{"OUT/Vz_ELU.txt", "OUT/My_ELUDISTORSION.txt"}, {false, true, false, false, false}},
      {{"OUT/Nx_ELU.txt", "OUT/Vz_ELU.txt", "OUT/My_ELUDISTORSION.txt"},
       {false, true, false, true, false}},
      {{"OUT/My_ELU.txt", "OUT/Nx_ELU.txt", "OUT/Vz_ELU.txt", "OUT/My_ELUDISTORSION.txt"},
       {true, true, false, true, true}},
  };
  e->CheckBox4->Checked = true;
  bool item = true;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.archivos.empty() ? "ninguno" : c.archivos.back());
    for (const char* n : {"OUT/My_ELU.txt", "OUT/Vz_ELU.txt", "OUT/Nx_ELU.txt",
                          "OUT/My_ELUDISTORSION.txt"})
      fs::remove(k4p_ / n);
    fs::remove(obra_ / "obra.FLX");
    fs::remove(obra_ / "obra.COR");
    for (const std::string& n : c.archivos) elv_escribe(n);
    EXPECT_EQ(ofrecidos_al_mostrar_bj(*e, elv_casillas(*e),
                                      [&] { item ? v->ELU1->Click() : v->ToolButton9->Click(); }),
              c.ofrecidos);
    item = !item;
  }
  EXPECT_EQ(elv_avisos(), std::vector<std::string>{});
}

// "Ejecutar Todo" disables the four step boxes and unchecking it gives them their offer (none,
// without the frame program's tables); a step box's click looks at the step boxes only.
TEST_F(elv_Ventana, CasillasYBotonEjecutar) {
  ASSERT_NE(elv_arranca(), nullptr);
  TFichaELU* e = FichaELU;
  ASSERT_NE(e, nullptr);
  comprueba_casillas_pasos_bj(*e, elv_casillas(*e), {false, false, false, false});
}

// Single steps on the fixture deck: bending alone writes the general data listing, the ULS
// mixed-section files and ".FLX", leaves the main window's log as it was, and leaves the
// interaction unoffered until ".COR" exists; the three girder steps checked together run in
// order within one run (the interaction reads what the two before it write) and the offer is
// made again after it.
TEST_F(elv_Ventana, PasosSueltosEnOrden) {
  TFichaGeneralDIdOD* v = elv_arranca();
  ASSERT_NE(v, nullptr);
  TFichaELU* e = FichaELU;
  ASSERT_NE(e, nullptr);
  escribe_secciones_y_modelo_bj();
  const DatosResultadosBJ d;
  escribe_envolventes_km4_bj(k4p_, d, {5});
  escribe_peso_propio_km4_bj(k4p_, d, 1, "Fase 1 del metal", 1.0);
  ui::Application().acciones_modales.push_back([](ui::Form& f) { f.Close(); });
  v->ELU1->Click();
  EXPECT_EQ(elv_pasos(*e), (std::vector<bool>{true, false, false, false}));

  e->CheckBox6->marca(false);  // no results listing of the frame program to compare with
  e->CheckBox2->marca(true);
  v->Memo2->Clear();
  v->Memo2->Lines.Add("Archivo KMS0. Sección ELUVIGA1SEC1: relación = 1.00");
  e->Button1->Click();
  EXPECT_EQ(elv_avisos(), std::vector<std::string>{});
  for (const char* f : {"obra.DAT", "SECELUINI.MIX", "SECELUFIN.MIX", "obra.FLX"})
    EXPECT_TRUE(fs::exists(obra_ / f)) << f;
  // The log keeps what was written in it (the stiffness comparison's lines), not 201 blank lines.
  EXPECT_EQ(v->Memo2->Text(), "Archivo KMS0. Sección ELUVIGA1SEC1: relación = 1.00\r\n");
  for (const char* f : {"obra.COR", "SECINIEF.MIX"}) EXPECT_FALSE(fs::exists(obra_ / f)) << f;
  EXPECT_FALSE(e->CheckBox2->Checked);
  EXPECT_FALSE(e->Button1->Enabled);
  EXPECT_EQ(elv_pasos(*e), (std::vector<bool>{true, false, false, false}));
  EXPECT_EQ(v->StatusBar2->SimpleText, "Posproceso acabado");
  EXPECT_FALSE(e->CheckBox6->Checked);

  fs::remove(obra_ / "obra.FLX");
  fs::remove(obra_ / "obra.DAT");
  escribe_envolventes_km4_bj(k4p_, d, {3});
  e->CheckBox4->Enabled = true;
  for (ui::CheckBox* c : {e->CheckBox2, e->CheckBox3, e->CheckBox4}) c->marca(true);
  e->Button1->Click();
  EXPECT_EQ(elv_avisos(), std::vector<std::string>{});
  for (const char* f : {"obra.DAT", "obra.FLX", "obra.COR", "obra.ITR"})
    EXPECT_TRUE(fs::exists(obra_ / f)) << f;
  for (ui::CheckBox* c : {e->CheckBox2, e->CheckBox3, e->CheckBox4})
    EXPECT_FALSE(c->Checked) << c->Caption;
  EXPECT_FALSE(e->Button1->Enabled);
  EXPECT_EQ(elv_pasos(*e), (std::vector<bool>{true, true, true, false}));
}

// "Ejecutar Todo", offered once the frame program's tables of every step exist, runs the four
// steps, the diaphragms last, and then gives the step boxes their offer back (the interaction's
// too, whose listings the run wrote), "Ejecutar" disabled.
TEST_F(elv_Ventana, EjecutarTodo) {
  TFichaGeneralDIdOD* v = elv_arranca();
  ASSERT_NE(v, nullptr);
  TFichaELU* e = FichaELU;
  ASSERT_NE(e, nullptr);
  escribe_secciones_y_modelo_bj();
  DatosResultadosBJ d;
  escribe_envolventes_km4_bj(k4p_, d, {5, 3, 1});
  escribe_peso_propio_km4_bj(k4p_, d, 1, "Fase 1 del metal", 1.0);
  d.envolvente = "ELUDISTORSION";
  escribe_envolventes_km4_bj(k4p_, d, {5});
  bool ofrecido = false;
  ui::Application().acciones_modales.push_back([&](ui::Form& f) {
    ofrecido = e->CheckBox1->Enabled;
    f.Close();
  });
  v->ELU1->Click();
  EXPECT_TRUE(ofrecido);

  e->CheckBox6->marca(false);
  e->CheckBox1->marca(true);
  e->Button1->Click();
  for (const char* f : {"obra.DAT", "obra.FLX", "obra.COR", "obra.ITR", "obra.DFG"})
    EXPECT_TRUE(fs::exists(obra_ / f)) << f;
  EXPECT_EQ(v->StatusBar2->SimpleText, "Posproceso acabado");
  EXPECT_FALSE(e->CheckBox1->Checked);
  EXPECT_EQ(elv_pasos(*e), (std::vector<bool>{true, true, true, true}));
  for (ui::CheckBox* c : elv_casillas(*e)) EXPECT_FALSE(c->Checked) << c->Caption;
  EXPECT_FALSE(e->Button1->Enabled);
}

// A run that stops half-way leaves none of its files: bending writes its mixed sections, its
// table of the older layout and ".FLX", then a shear table with a value that is not a number ends
// the request; the listings of an earlier run and the job's own files stay, and the step bar
// closes with the reason.
TEST_F(elv_Ventana, EjecucionDetenidaNoDejaSusArchivos) {
  TFichaGeneralDIdOD* v = elv_arranca();
  ASSERT_NE(v, nullptr);
  TFichaELU* e = FichaELU;
  ASSERT_NE(e, nullptr);
  escribe_secciones_y_modelo_bj();
  const DatosResultadosBJ d;
  escribe_envolventes_km4_bj(k4p_, d, {5, 3});
  escribe_peso_propio_km4_bj(k4p_, d, 1, "Fase 1 del metal", 1.0);
  std::stringstream vz;
  vz << std::ifstream(k4p_ / "OUT" / "Vz_ELU.txt", std::ios::binary).rdbuf();
  std::string texto = vz.str();
  const std::size_t p = texto.find(" 101002 ");
  ASSERT_NE(p, std::string::npos);
  texto.replace(texto.find("0.000", p + 8), 5, "0.0x0");
  std::ofstream(k4p_ / "OUT" / "Vz_ELU.txt", std::ios::binary) << texto;
  std::ofstream(obra_ / "obra.ITR", std::ios::binary) << "de antes\r\n";
  const std::vector<fs::path> antes = {obra_ / "obra.RUd", obra_ / "obra.CDG", obra_ / "obra.ITR"};

  e->CheckBox6->marca(false);
  e->CheckBox2->marca(true);
  e->CheckBox3->marca(true);
  e->Button1->Click();
  ASSERT_EQ(elv_avisos().size(), 1u);
  EXPECT_EQ(elv_avisos()[0].rfind("Error al leer valor de Distancia en archivo ", 0), 0u)
      << elv_avisos()[0];
  for (const char* f : {"obra.DAT", "SECELUINI.MIX", "SECELUFIN.MIX", "obra.FLX", "obra.MET",
                        "obra.COR"})
    EXPECT_FALSE(fs::exists(obra_ / f)) << f;
  for (const char* t : {"!GTELU.005", "!GTELU.003"})
    EXPECT_FALSE(fs::exists(ruta_host(CarpetaKalmor + "/ZIR.$SG/obratab.$KM") / t)) << t;
  for (const fs::path& f : antes) EXPECT_TRUE(fs::exists(f)) << f;
  EXPECT_EQ(v->StatusBar2->SimpleText.rfind("Posproceso ELU detenido (Error al leer valor de ", 0),
            0u)
      << v->StatusBar2->SimpleText;
  EXPECT_NE(v->StatusBar2->SimpleText.find("): no queda ningún archivo de esta ejecución."),
            std::string::npos);
  EXPECT_TRUE(e->CheckBox3->Checked);  // the step that stopped stays chosen for another run
}

// Run as a user the folder refuses: a suite of its own, which CTest lists as skipped where
// the machine cannot switch user.
class elv_VentanaSinEscritura : public elv_Ventana {};

// A step whose writer goes on past a file it cannot create: bending finds the mixed sections
// "SECELUINI.MIX" of its earlier run read-only (run again as a user the file refuses, in a job
// folder that user owns), and would read that old table back as if it had written it. The
// creation's box is shown once and the step does not end as done: the step bar names that box as
// the reason, the files it wrote are taken away and the old table keeps its bytes.
TEST_F(elv_VentanaSinEscritura, UnPasoQueNoPuedeCrearUnaTablaNoTerminaComoHecho) {
  TFichaGeneralDIdOD* v = elv_arranca();
  ASSERT_NE(v, nullptr);
  TFichaELU* e = FichaELU;
  ASSERT_NE(e, nullptr);
  escribe_secciones_y_modelo_bj();
  const DatosResultadosBJ d;
  escribe_envolventes_km4_bj(k4p_, d, {5});
  escribe_peso_propio_km4_bj(k4p_, d, 1, "Fase 1 del metal", 1.0);
  const auto flexion = [&] {
    ui::servicios_registrados().limpia();
    e->CheckBox6->marca(false);
    e->CheckBox2->marca(true);
    e->Button1->Click();
  };
  flexion();
  ASSERT_EQ(v->StatusBar2->SimpleText, "Posproceso acabado");
  const auto lee = [](const fs::path& f) {
    std::stringstream t;
    t << std::ifstream(f, std::ios::binary).rdbuf();
    return t.str();
  };
  const std::string tabla = lee(obra_ / "SECELUINI.MIX");
  ASSERT_FALSE(tabla.empty());
  fs::permissions(obra_ / "SECELUINI.MIX",
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // The job is the user's (the one the child runs as), but for that table.
  if (::geteuid() == 0) {
    if (::chown(obra_.c_str(), 65534, 65534) != 0) {
      if (errno == EPERM) GTEST_SKIP() << "no se puede dar la obra a un usuario sin privilegios";
      FAIL() << obra_;
    }
    for (const fs::directory_entry& f : fs::recursive_directory_iterator(obra_)) {
      if (f.path().filename() != "SECELUINI.MIX") {
        ASSERT_EQ(::chown(f.path().c_str(), 65534, 65534), 0) << f.path();
      }
    }
  }
  const auto contenido = [this] {
    std::vector<std::string> n;
    for (const fs::directory_entry& f : fs::recursive_directory_iterator(obra_))
      n.push_back(fs::relative(f.path(), obra_).generic_string());
    std::sort(n.begin(), n.end());
    return n;
  };
  // What the job holds: a stop may take away the tables it rewrote, never add one.
  const std::vector<std::string> antes = contenido();
  const auto r = textos_sin_escritura([&] {
    flexion();
    std::vector<std::string> vistos = elv_avisos();
    vistos.push_back(v->StatusBar2->SimpleText);
    return vistos;
  });
  fs::permissions(obra_ / "SECELUINI.MIX", fs::perms::owner_write, fs::perm_options::add);
  if (!r) GTEST_SKIP() << "no se puede correr como un usuario sin privilegios";
  const std::string mensaje = "Error numero 5 (acceso denegado) en la creación del fichero " +
                              ruta_pantalla(ruta_sistema(obra_ / "SECELUINI.MIX"));
  EXPECT_EQ(*r,
            (std::vector<std::string>{
                mensaje, "Posproceso ELU detenido (" + mensaje + "): " + kSinArchivosEjecucion}));
  const std::vector<std::string> despues = contenido();
  EXPECT_TRUE(std::includes(antes.begin(), antes.end(), despues.begin(), despues.end()));
  EXPECT_EQ(lee(obra_ / "SECELUINI.MIX"), tabla);
}

// "Verificar cálculo de Kalmor4" checked compares the stiffnesses before anything is checked:
// without the frame program's results listing one message names it and what writes it, nothing
// is written, the step bar says the run stopped, and the chosen step stays checked.
TEST_F(elv_Ventana, VerificarSinListadoDeKalmor4DetieneLaEjecucion) {
  TFichaGeneralDIdOD* v = elv_arranca();
  ASSERT_NE(v, nullptr);
  TFichaELU* e = FichaELU;
  ASSERT_NE(e, nullptr);
  const DatosResultadosBJ d;
  escribe_envolventes_km4_bj(k4p_, d, {5});
  escribe_peso_propio_km4_bj(k4p_, d, 1, "Fase 1 del metal", 1.0);
  const std::string detenido = comprueba_verificar_sin_listado_bj(
      *e, *e->CheckBox6, *e->CheckBox2, obra_, {"SECELUINI.MIX", "obra.FLX"}, "Posproceso ELU");
  EXPECT_EQ(v->StatusBar2->SimpleText, detenido);
}

// Each step's files looked for before the run, in order, the first missing one named once with
// what writes it (not the readers' opening errors one after another); nothing written.
TEST_F(elv_Ventana, ArchivoQueFaltaNombradoUnaVezConQuienLoEscribe) {
  TFichaGeneralDIdOD* v = elv_arranca();
  ASSERT_NE(v, nullptr);
  TFichaELU* e = FichaELU;
  ASSERT_NE(e, nullptr);
  e->CheckBox6->marca(false);
  struct Caso {
    ui::CheckBox* paso;
    std::string falta, origen;
  };
  const std::string kalmor = "Kalmor4 (convertido con RTF a TXT)";
  const Caso casos[] = {
      {e->CheckBox2, "obra.FAS", "Preproceso > Modelo 3D"},
      {e->CheckBox3, "OUT/Vz_ELU.txt", kalmor},
      {e->CheckBox4, "obra.FLX", "Posproceso > ELU > Flexión"},
      {e->CheckBox5, "obra.CDG", "Preproceso > Secciones"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.paso->Caption);
    ui::servicios_registrados().limpia();
    c.paso->marca(true);
    e->Button1->Click();
    c.paso->marca(false);
    const fs::path falta = c.falta.rfind("OUT/", 0) == 0 ? k4p_ / c.falta : obra_ / c.falta;
    EXPECT_EQ(elv_avisos(), std::vector<std::string>{"Posproceso ELU: falta el archivo " +
                                                     ruta_pantalla(ruta_sistema(falta)) +
                                                     "; lo escribe " + c.origen + "."});
    EXPECT_FALSE(fs::exists(obra_ / "obra.DAT"));
  }
}

// "VIv3", item and tool button, writes the tables of the pier program: on the one-span job
// without results of the frame program one message names the first text missing and what writes
// it, no table of the pier program is left and the step bar says the run stopped.
TEST_F(elv_Ventana, VIv3SinResultadosNoDejaTablas) {
  TFichaGeneralDIdOD* v = elv_arranca();
  ASSERT_NE(v, nullptr);
  const fs::path tablas = ruta_host(CarpetaKalmor + "/ZIR.$SG/obrapl.$KM");
  const std::string falta = ruta_pantalla(CarpetaKalmor + "/obra.K4P/OUT/Nx_ELU.txt");
  for (const bool item : {true, false}) {
    SCOPED_TRACE(item);
    ui::servicios_registrados().limpia();
    if (item)
      v->RUd31->Click();
    else
      v->ToolButton11->Click();
    EXPECT_EQ(elv_avisos(), std::vector<std::string>{"Posproceso VIv3: falta el archivo " + falta +
                                                     "; lo escribe Kalmor4 (convertido con RTF "
                                                     "a TXT)."});
    EXPECT_EQ(v->StatusBar2->SimpleText,
              "Posproceso VIv3 detenido (falta " + falta +
                  "): no queda ningún archivo de esta ejecución.");
    EXPECT_TRUE(!fs::exists(tablas) || fs::is_empty(tablas));
  }
}

}  // namespace


