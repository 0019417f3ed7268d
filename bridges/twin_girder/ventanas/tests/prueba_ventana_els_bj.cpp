// The twin-girder SLS window after the program's own start-up ("golt bijacena") and a job opened
// from the main window: the offer of each step by the files of the frame program present, its
// check-box rules, and the driver on the job of the window tests (the preparation before every
// run, a single step, the three steps in order).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/inicio.hpp"
#include "app/programas.hpp"
#include "bridges/twin_girder/paso_secciones_bj.hpp"
#include "bridges/twin_girder/tests/ayuda_resultados_bj.hpp"
#include "bridges/twin_girder/ventanas/tests/ayuda_lista_pasos_bj.hpp"
#include "bridges/twin_girder/ventanas/tests/ayuda_ventanas_bj.hpp"
#include "bridges/twin_girder/ventanas/ventana_bijacena.hpp"
#include "bridges/twin_girder/ventanas/ventana_els_bj.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"
#include "ui/servicios.hpp"

namespace {

namespace fs = std::filesystem;
using bridges::twin_girder::FichaELS;
using bridges::twin_girder::TFichaELS;
using bridges::twin_girder::TFichaGeneralDIdOD;

// The eight envelopes of local plastification, in the order they are looked at.
const char* const kElsvPlastificaciones[] = {
    "Vz_ELSFR0F.txt", "My_ELSFR0F.txt", "Vz_ELSFRIF.txt", "My_ELSFRIF.txt",
    "Vz_ELSPP0F.txt", "My_ELSPP0F.txt", "Vz_ELSPPIF.txt", "My_ELSPPIF.txt"};
const char* const kElsvFlechas[] = {"DESPLAZAMIENTOS_FlechasTcero.txt",
                                    "DESPLAZAMIENTOS_FlechasTinfinito.txt"};

// A displacement text of the frame program for the job's deck (girders 1 and 2, bars 1 to 4 of
// 10 m): a still deck, per bar a start and an end line and `separacion` empty lines.
std::string elsv_desplazamientos(int separacion) {
  std::string t = "DESPLAZAMIENTOS\r\nBarra Caso x ux uy uz rx ry rz\r\n\r\n";
  for (int g = 1; g <= 2; ++g)
    for (int b = 1; b <= 4; ++b) {
      t += " " + std::to_string(100000 + 1000 * g + b) +
           " CASO 0.000 0.0000 0.0000 0.0000 0.0000 0.0000 0.0000\r\n";
      t += " CASO 10.000 0.0000 0.0000 0.0000 0.0000 0.0000 0.0000\r\n";
      for (int i = 0; i < separacion; ++i) t += "\r\n";
    }
  return t;
}

class elsv_Ventana : public PruebaAppArrancada {
 protected:
  // "golt bijacena" with the job of the window tests opened from the main window.
  TFichaGeneralDIdOD* elsv_arranca() {
    TFichaGeneralDIdOD* v = arranca_bijacena_bj();
    if (v == nullptr) return nullptr;
    obra_ = carpeta_ / "obra";
    ui::servicios_registrados().archivos.push_back(
        escribe_obra_ventanas_bj(obra_, "obra.RUd").string());
    v->Abrir1->Click();
    salida_ = ruta_host(CarpetaKalmor + "/obra.K4P") / "OUT";
    return v;
  }

  // "Plastificaciones locales", "Fisuración" and "Deformaciones", and whether each is enabled.
  static std::vector<ui::CheckBox*> elsv_casillas(const TFichaELS& e) {
    return {e.CheckBox2, e.CheckBox3, e.CheckBox4};
  }
  static std::vector<bool> elsv_pasos(const TFichaELS& e) {
    return habilitadas_bj(elsv_casillas(e));
  }

  static std::vector<std::string> elsv_avisos() { return ui::servicios_registrados().avisos(); }

  fs::path obra_, salida_;
};

// The window as created, and the offer of each step by its files, made when the main window's
// "ELS" item or tool button shows it: a file of a group counts only with all the others, and
// "Ejecutar Todo" only with the files of the three steps; the checked states, "Verificar cálculo
// de Kalmor4" and "Ejecutar" are left alone.
TEST_F(elsv_Ventana, OfreceCadaPasoPorSusArchivos) {
  TFichaGeneralDIdOD* v = elsv_arranca();
  ASSERT_NE(v, nullptr);
  TFichaELS* e = FichaELS;
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Caption, "Posproceso. Cálculo de ELS");
  std::vector<std::string> titulos;
  for (ui::CheckBox* c : {e->CheckBox1, e->CheckBox2, e->CheckBox3, e->CheckBox4, e->CheckBox5})
    titulos.push_back(c->Caption + (c->Checked ? "+" : "-") + (c->Enabled ? "" : "x"));
  EXPECT_EQ(titulos, (std::vector<std::string>{"Ejecutar Todo-", "Plastificaciones locales-",
                                               "Fisuración-", "Deformaciones-",
                                               "Verificar cálculo de Kalmor4+"}));
  EXPECT_EQ(e->Button1->Caption, "Ejecutar");
  EXPECT_FALSE(e->Button1->Enabled);
  EXPECT_EQ(e->Salir1->Caption, "Salir");

  std::vector<std::string> plastificaciones(std::begin(kElsvPlastificaciones),
                                            std::end(kElsvPlastificaciones));
  std::vector<std::string> sin_ultima = plastificaciones;
  sin_ultima.pop_back();
  std::vector<std::string> sin_primera(plastificaciones.begin() + 1, plastificaciones.end());
  std::vector<std::string> todos = plastificaciones;
  todos.insert(todos.end(), {"My_ELSCP.txt", kElsvFlechas[0], kElsvFlechas[1]});
  struct Caso {
    const char* nombre;
    std::vector<std::string> archivos;
    std::vector<bool> ofrecidos;
  };
  // The offer of the three step boxes, then of "Ejecutar Todo".
  const Caso casos[] = {
      {"ninguno", {}, {false, false, false, false}},
      {"plastificaciones", plastificaciones, {true, false, false, false}},
      {"sin My_ELSPPIF", sin_ultima, {false, false, false, false}},
      {"sin Vz_ELSFR0F", sin_primera, {false, false, false, false}},
      {"fisuracion", {"My_ELSCP.txt"}, {false, true, false, false}},
      {"Tcero", {kElsvFlechas[0]}, {false, false, false, false}},
      {"Tinfinito", {kElsvFlechas[1]}, {false, false, false, false}},
      {"flechas", {kElsvFlechas[0], kElsvFlechas[1]}, {false, false, true, false}},
      {"todos", todos, {true, true, true, true}},
  };
  e->CheckBox3->Checked = true;
  bool item = true;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    fs::remove_all(salida_);
    fs::create_directories(salida_);
    for (const std::string& n : c.archivos) std::ofstream(salida_ / n, std::ios::binary) << "\r\n";
    EXPECT_EQ(ofrecidos_al_mostrar_bj(*e, elsv_casillas(*e),
                                      [&] { item ? v->ELS1->Click() : v->ToolButton10->Click(); }),
              c.ofrecidos);
    item = !item;
  }
  EXPECT_EQ(elsv_avisos(), std::vector<std::string>{});
}

// "Ejecutar Todo" disables the three step boxes and unchecking it gives them their offer (none,
// without the frame program's tables); a step box's click looks at the step boxes only.
TEST_F(elsv_Ventana, CasillasYBotonEjecutar) {
  ASSERT_NE(elsv_arranca(), nullptr);
  TFichaELS* e = FichaELS;
  ASSERT_NE(e, nullptr);
  comprueba_casillas_pasos_bj(*e, elsv_casillas(*e), {false, false, false});
}

// "Verificar cálculo de Kalmor4" checked compares the stiffnesses first: without the frame
// program's results listing one message names it and what writes it, nothing is written, the
// step bar says the run stopped, and the chosen step stays checked for another run.
TEST_F(elsv_Ventana, VerificarSinListadoDeKalmor4DetieneLaEjecucion) {
  TFichaGeneralDIdOD* v = elsv_arranca();
  ASSERT_NE(v, nullptr);
  TFichaELS* e = FichaELS;
  ASSERT_NE(e, nullptr);
  v->StatusBar2->muestra_estado("antes");
  const std::string detenido = comprueba_verificar_sin_listado_bj(
      *e, *e->CheckBox5, *e->CheckBox3, obra_, {"SECINIEF.MIX", "obra.S0F", "obra.FIS"},
      "Posproceso ELS");
  EXPECT_EQ(v->StatusBar2->SimpleText, detenido);
  EXPECT_EQ(v->StatusBar1->SimpleText, " ");
}

// A run of "Deformaciones" alone, without the stiffness comparison, on the tables of the section
// step: the general data listing, the SLS mixed-section files (not the ULS ones) and the steel
// section-property table are written before the step's camber and vibration listings; the other
// steps do not run, the box ends unchecked and "Ejecutar" disabled, and the offer is made again.
TEST_F(elsv_Ventana, DeformacionesSolaTrasLaPreparacion) {
  TFichaGeneralDIdOD* v = elsv_arranca();
  ASSERT_NE(v, nullptr);
  TFichaELS* e = FichaELS;
  ASSERT_NE(e, nullptr);
  std::string barra;
  preproceso_secciones_bj(barra);
  fs::create_directories(salida_);
  for (const char* n : kElsvFlechas)
    std::ofstream(salida_ / n, std::ios::binary) << elsv_desplazamientos(1);
  std::ofstream(salida_ / "Dz_ELSSCFR.txt", std::ios::binary) << elsv_desplazamientos(2);
  ui::Application().acciones_modales.push_back([](ui::Form& f) { f.Close(); });
  v->ToolButton10->Click();
  ASSERT_EQ(elsv_pasos(*e), (std::vector<bool>{false, false, true}));

  e->CheckBox5->marca(false);
  e->CheckBox4->marca(true);
  e->Button1->Click();
  EXPECT_EQ(elsv_avisos(), std::vector<std::string>{});
  for (const char* f : {"obra.DAT", "SECINIEF.MIX", "SECFINEF.MIX", "obra.SME", "obra.S0F",
                        "obra.S0N", "obra.SFF", "obra.SFN", "obra.CON", "obra.VIB"})
    EXPECT_TRUE(fs::exists(obra_ / f)) << f;
  for (const char* f : {"SECELUINI.MIX", "obraF.FR0", "obra.FIS"})
    EXPECT_FALSE(fs::exists(obra_ / f)) << f;
  EXPECT_FALSE(e->CheckBox4->Checked);
  EXPECT_FALSE(e->Button1->Enabled);
  EXPECT_FALSE(e->CheckBox5->Checked);
  EXPECT_EQ(elsv_pasos(*e), (std::vector<bool>{false, false, true}));
}

// "Ejecutar Todo" on a job whose pre-processor has run (section tables, stage moments, isostatic
// stresses) and whose results the frame program has given after the window was last shown: the
// preparation and the three steps in their order, then "Ejecutar Todo" unchecked, the three step
// boxes offered by the files now present though the showing had left them disabled, and
// "Ejecutar" disabled.
TEST_F(elsv_Ventana, EjecutarTodoCorreLosTresPasosEnOrden) {
  TFichaGeneralDIdOD* v = elsv_arranca();
  ASSERT_NE(v, nullptr);
  TFichaELS* e = FichaELS;
  ASSERT_NE(e, nullptr);
  ui::Application().acciones_modales.push_back([](ui::Form& f) { f.Close(); });
  v->ELS1->Click();
  ASSERT_EQ(elsv_pasos(*e), (std::vector<bool>{false, false, false}));

  escribe_entradas_els_bj(obra_, salida_.parent_path());
  for (const char* n : kElsvFlechas)
    std::ofstream(salida_ / n, std::ios::binary) << elsv_desplazamientos(1);
  std::ofstream(salida_ / "Dz_ELSSCFR.txt", std::ios::binary) << elsv_desplazamientos(2);
  fs::remove(obra_ / "SECINIEF.MIX");

  e->CheckBox5->marca(false);
  e->CheckBox1->marca(true);
  e->Button1->Click();
  EXPECT_EQ(elsv_avisos(), std::vector<std::string>{});
  for (const char* f : {"obra.DAT", "SECINIEF.MIX", "SECFINEF.MIX", "obra.S0F", "obra.SFF"})
    EXPECT_TRUE(fs::exists(obra_ / f)) << f;
  const char* listados[] = {"obraF.FR0", "obraF.FRI", "obraF.PP0", "obraF.PPI",
                            "obra.FIS",  "obra.CON",  "obra.VIB"};
  for (const char* f : listados) ASSERT_TRUE(fs::exists(obra_ / f)) << f;
  // Plastification, cracking, then cambers and vibration.
  EXPECT_LE(fs::last_write_time(obra_ / "obraF.PPI"), fs::last_write_time(obra_ / "obra.FIS"));
  EXPECT_LE(fs::last_write_time(obra_ / "obra.FIS"), fs::last_write_time(obra_ / "obra.CON"));
  EXPECT_FALSE(e->CheckBox1->Checked);
  for (ui::CheckBox* c : {e->CheckBox2, e->CheckBox3, e->CheckBox4})
    EXPECT_TRUE(c->Enabled && !c->Checked) << c->Caption;
  EXPECT_FALSE(e->Button1->Enabled);
}

}  // namespace
