// The twin-girder ULS window after the program's own start-up ("golt bijacena") and a job opened
// from the main window: the offer of each step by the files present, its check-box rules, and the
// driver on the small deck of the shared results fixture (the steps in order within one run, the
// offer made again after a run of single steps, "Ejecutar Todo").

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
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
// "ELU" item or tool button shows it: each file of a group counts only with the others; the
// checked states, "Ejecutar Todo", "Verificar cálculo de Kalmor4" and "Ejecutar" are left alone.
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
  const Caso casos[] = {
      {{}, {false, false, false, false}},
      {{"OUT/My_ELU.txt"}, {true, false, false, false}},
      {{"OUT/Vz_ELU.txt"}, {false, true, false, false}},
      {{"obra.FLX"}, {false, false, false, false}},
      {{"obra.COR"}, {false, false, false, false}},
      {{"obra.FLX", "obra.COR"}, {false, false, true, false}},
      {{"OUT/Nx_ELU.txt", "OUT/My_ELUDISTORSION.txt"}, {false, false, false, false}},
      {{"OUT/Vz_ELU.txt", "OUT/My_ELUDISTORSION.txt"}, {false, true, false, false}},
      {{"OUT/Nx_ELU.txt", "OUT/Vz_ELU.txt", "OUT/My_ELUDISTORSION.txt"},
       {false, true, false, true}},
  };
  e->CheckBox4->Checked = true;
  e->CheckBox1->Enabled = false;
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

// "Ejecutar Todo" disables the four step boxes and unchecking it enables them all, whatever
// their files; a step box's click looks at the step boxes only.
TEST_F(elv_Ventana, CasillasYBotonEjecutar) {
  ASSERT_NE(elv_arranca(), nullptr);
  TFichaELU* e = FichaELU;
  ASSERT_NE(e, nullptr);
  comprueba_casillas_pasos_bj(*e, elv_casillas(*e));
}

// Single steps on the fixture deck: bending alone writes the general data listing, the ULS
// mixed-section files and ".FLX", and leaves the interaction unoffered until ".COR" exists; the
// three girder steps checked together run in order within one run (the interaction reads what
// the two before it write) and the offer is made again after it.
TEST_F(elv_Ventana, PasosSueltosEnOrden) {
  TFichaGeneralDIdOD* v = elv_arranca();
  ASSERT_NE(v, nullptr);
  TFichaELU* e = FichaELU;
  ASSERT_NE(e, nullptr);
  const DatosResultadosBJ d;
  escribe_envolventes_km4_bj(k4p_, d, {5});
  escribe_peso_propio_km4_bj(k4p_, d, 1, "Fase 1 del metal", 1.0);
  ui::Application().acciones_modales.push_back([](ui::Form& f) { f.Close(); });
  v->ELU1->Click();
  EXPECT_EQ(elv_pasos(*e), (std::vector<bool>{true, false, false, false}));

  e->CheckBox6->marca(false);  // no results listing of the frame program to compare with
  e->CheckBox2->marca(true);
  e->Button1->Click();
  EXPECT_EQ(elv_avisos(), std::vector<std::string>{});
  for (const char* f : {"obra.DAT", "SECELUINI.MIX", "SECELUFIN.MIX", "obra.FLX"})
    EXPECT_TRUE(fs::exists(obra_ / f)) << f;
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

// "Ejecutar Todo" runs the four steps whatever their offer, the diaphragms last, and then gives
// the four step boxes back enabled, "Ejecutar" disabled.
TEST_F(elv_Ventana, EjecutarTodo) {
  ASSERT_NE(elv_arranca(), nullptr);
  TFichaELU* e = FichaELU;
  ASSERT_NE(e, nullptr);
  const DatosResultadosBJ d;
  escribe_envolventes_km4_bj(k4p_, d, {5, 3});
  escribe_peso_propio_km4_bj(k4p_, d, 1, "Fase 1 del metal", 1.0);
  e->CheckBox6->marca(false);
  e->CheckBox1->marca(true);
  e->Button1->Click();
  for (const char* f : {"obra.DAT", "obra.FLX", "obra.COR", "obra.ITR", "obra.DFG"})
    EXPECT_TRUE(fs::exists(obra_ / f)) << f;
  EXPECT_FALSE(e->CheckBox1->Checked);
  for (ui::CheckBox* c : {e->CheckBox2, e->CheckBox3, e->CheckBox4, e->CheckBox5})
    EXPECT_TRUE(c->Enabled && !c->Checked) << c->Caption;
  EXPECT_FALSE(e->Button1->Enabled);
}

// "Verificar cálculo de Kalmor4" checked compares the stiffnesses before anything is checked:
// without the frame program's results listing the opening's message ends the run after the
// general data listing, and the chosen step stays checked for another run.
TEST_F(elv_Ventana, VerificarSinListadoDeKalmor4DetieneLaEjecucion) {
  ASSERT_NE(elv_arranca(), nullptr);
  TFichaELU* e = FichaELU;
  ASSERT_NE(e, nullptr);
  const DatosResultadosBJ d;
  escribe_envolventes_km4_bj(k4p_, d, {5});
  escribe_peso_propio_km4_bj(k4p_, d, 1, "Fase 1 del metal", 1.0);
  comprueba_verificar_sin_listado_bj(*e, *e->CheckBox6, *e->CheckBox2, obra_,
                                     {"SECELUINI.MIX", "obra.FLX"});
}

// "VIv3", item and tool button, writes the tables of the pier program: on the one-span job
// without results of the frame program the displacement tables keep their head and the first
// missing envelope ends the action with its message.
TEST_F(elv_Ventana, VIv3AdaptaLosResultadosParaPilas) {
  TFichaGeneralDIdOD* v = elv_arranca();
  ASSERT_NE(v, nullptr);
  const fs::path desplazamientos = ruta_host(CarpetaKalmor + "/ZIR.$SG/obrapl.$KM/!DDESP.002");
  const std::string falta =
      "No se encuentra archivo " + CarpetaKalmor + "/obra.K4P/OUT/Nx_ELSPPIF.txt";
  for (const bool item : {true, false}) {
    SCOPED_TRACE(item);
    ui::servicios_registrados().limpia();
    fs::remove(desplazamientos);
    if (item)
      v->RUd31->Click();
    else
      v->ToolButton11->Click();
    EXPECT_EQ(v->StatusBar2->SimpleText, "Ejecutando Adaptación para el cálculo de pilas");
    ASSERT_FALSE(elv_avisos().empty());
    EXPECT_EQ(elv_avisos().back(), falta);
    EXPECT_TRUE(fs::exists(desplazamientos));
  }
}

}  // namespace


