// The twin-girder main window after the program's own start-up ("golt bijacena"): its menus, keys
// and buttons, opening a job from the dialog (the job's names from a name with two dots, "ZIR.LOG"
// byte for byte, the option block and the folder of the frame program's jobs), editing and saving,
// the enabled flags before and after, the conversion loop's message, the items that depend on
// files, and the pre-processor window: its check-box rules, the offer of the time-dependent step
// by its marker, and the whole pre-processor run on a small job.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/inicio.hpp"
#include "app/programas.hpp"
#include "bridges/twin_girder/ventanas/preproceso_bijacena.hpp"
#include "bridges/twin_girder/ventanas/tests/ayuda_lista_pasos_bj.hpp"
#include "bridges/twin_girder/ventanas/tests/ayuda_ventanas_bj.hpp"
#include "bridges/twin_girder/ventanas/ventana_bijacena.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"
#include "ui/servicios.hpp"

namespace {

namespace fs = std::filesystem;
using bridges::twin_girder::FichaGeneralDIdOD;
using bridges::twin_girder::FichaPreproceso;
using bridges::twin_girder::TFichaGeneralDIdOD;
using bridges::twin_girder::TFichaPreproceso;

class bjv_Ventana : public PruebaAppArrancada {
 protected:
  // The start-up of "golt bijacena" with the program folder the start-up set before it: its
  // window, shown.
  TFichaGeneralDIdOD* bjv_arranca() { return arranca_bijacena_bj(); }

  // "Archivo / Abrir" answered with `respuesta` (nothing: cancelled).
  static void bjv_abre(TFichaGeneralDIdOD& v, std::optional<std::string> respuesta) {
    ui::servicios_registrados().archivos.push_back(std::move(respuesta));
    v.Abrir1->Click();
  }

  static std::vector<std::string> bjv_avisos() { return ui::servicios_registrados().avisos(); }

  // Whether the step menus and buttons are enabled, each one.
  static std::vector<bool> bjv_pasos(const TFichaGeneralDIdOD& v) {
    return {v.Preproceso1->Enabled,  v.Posproceso1->Enabled,  v.PruebadeCarga1->Enabled,
            v.Resultados2->Enabled,  v.ToolButton5->Enabled,  v.ToolButton7->Enabled,
            v.ToolButton9->Enabled,  v.ToolButton10->Enabled, v.ToolButton11->Enabled,
            v.ToolButton13->Enabled, v.ToolButton14->Enabled};
  }
  static std::vector<bool> bjv_guardar(const TFichaGeneralDIdOD& v) {
    return {v.Guardar1->Enabled, v.Guardarcomo1->Enabled, v.ToolButton3->Enabled};
  }
};

// "golt bijacena" shows the second instance of the window, with its menus, keys and buttons; the
// creation leaves the program folder of the start-up as it was.
TEST_F(bjv_Ventana, GoltBijacenaAbreLaVentanaConSusMenus) {
  TFichaGeneralDIdOD* v = bjv_arranca();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v, FichaGeneralDIdOD);
  EXPECT_NE(app::instancias_creadas()[26], v);  // the first creation lives on, hidden
  EXPECT_NE(FichaPreproceso, nullptr);
  EXPECT_EQ(CarpetaPrograma, ruta_sistema(fs::path(RAIZ_FUENTES) / "data"));
  EXPECT_EQ(v->Caption, "SISTEMA RUd - ZIZIZODU RApBJ ED 1.03 - Fecha: 25.05.2005");
  EXPECT_EQ(v->WindowState, ui::EstadoVentana::wsMaximized);
  EXPECT_EQ(prueba_app::titulos(v->MainMenu1->Items),
            (std::vector<std::string>{"Archivo", "Preproceso", "Posproceso", "Prueba de Carga",
                                      "Resultados", "Ayuda"}));

  struct Item {
    ui::MenuItem* item;
    const char* titulo;
    const char* tecla;
    bool habilitado;
  };
  const Item items[] = {
      {v->Abrir1, "&Abrir", "Ctrl+A", true},
      {v->Guardar1, "&Guardar", "Ctrl+G", false},
      {v->Guardarcomo1, "Guardar como", "", false},
      {v->Salir1, "&Salir", "Ctrl+S", true},
      {v->Preproceso1, "Preproceso", "", false},
      {v->Ejecutar1, "Ejecutar", "F5", true},
      {v->ConvertirRTFaTXT1, "Convertir RTF a TXT", "F4", true},
      {v->Posproceso1, "Posproceso", "", false},
      {v->ELU1, "ELU", "F6", true},
      {v->ELS1, "ELS", "F7", true},
      {v->RUd31, "VIv3", "F8", true},
      {v->PruebadeCarga1, "Prueba de Carga", "", false},
      {v->Resultados2, "Resultados", "", false},
      {v->Resultados1, "Mostrar", "Ctrl+R", true},
      {v->Cuantas1, "&Cuantías", "Ctrl+C", true},
      {v->Ayuda2, "Ayuda", "F1", true},
      {v->Copiar1, "Copiar", "", false},
      {v->Pegar1, "Pegar", "", false},
      {v->Copiar2, "Copiar", "", false},
  };
  for (const Item& i : items) {
    SCOPED_TRACE(i.titulo);
    EXPECT_EQ(i.item->Caption, i.titulo);
    EXPECT_EQ(i.item->ShortCut, i.tecla);
    EXPECT_EQ(i.item->Enabled, i.habilitado);
  }
  EXPECT_TRUE(v->Concargamuerta2->Checked);
  EXPECT_FALSE(v->Sincargamuerta2->Checked);

  std::vector<std::string> botones;
  for (ui::ToolButton* b : v->ToolBar1->Buttons())
    botones.push_back(b->Style == ui::ToolButton::Estilo::tbsSeparator
                          ? "|"
                          : b->Caption + (b->Enabled ? "+" : "-"));
  EXPECT_EQ(botones, (std::vector<std::string>{"Abrir+", "Guardar-", "|", "RTF a TXT-", "|",
                                               "Preproceso-", "|", "ELU-", "ELS-", "VIv3-", "|",
                                               "Cuantías-", "Resultados-", "|", "Ayuda+"}));
  // The layout of the client area: the two memos side by side above the pictures, within it.
  const int ancho = v->Width - bridges::twin_girder::kMarcoAnchoBJ;
  const int alto = v->Height - bridges::twin_girder::kMarcoAltoBJ;
  EXPECT_EQ(v->Memo1->Width, ancho / 2 - 5);
  EXPECT_EQ(v->Memo2->Left, v->Memo1->Width + 10);
  EXPECT_LE(v->Memo2->Left + v->Memo2->Width, ancho);
  EXPECT_EQ(v->Image2->Height, alto / 8);
  EXPECT_EQ(v->Memo2->Top + v->Memo2->Height + 5, v->Image2->Top);
  EXPECT_EQ(v->Image2->Top + v->Image2->Height + 5, v->StatusBar2->Top);
}

// Opening a job sets the globals from the name chosen (up to its first "."), creates "ZIR.LOG"
// anew, reads the option block (the frame program's folder with its last separator doubled or
// not), clears a title left by another program and enables the steps; a cancelled dialog changes
// nothing.
TEST_F(bjv_Ventana, AbrirFijaLaObraYHabilitaLosPasos) {
  TFichaGeneralDIdOD* v = bjv_arranca();
  ASSERT_NE(v, nullptr);
  bjv_abre(*v, std::nullopt);
  EXPECT_TRUE(ArchivoDatos.empty());
  EXPECT_EQ(bjv_pasos(*v), std::vector<bool>(11, false));

  const fs::path obras = carpeta_ / "obras";
  const std::string k = ruta_sistema(obras / "k");
  struct Caso {
    const char* kalmor;  // the option block's folder line
    std::string esperado;
  };
  const Caso casos[] = {{"", ruta_sistema(obras / "k4") + "\\"},
                        {"k\\", k + "\\"},
                        {"k", k + "\\"},
                        {"k\\\\", k}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.kalmor);
    ui::servicios_registrados().limpia();
    TituloProyecto = "Obra de otro programa";
    TrazaZir = false;
    const fs::path obra = escribe_obra_ventanas_bj(
        obras, "puente.rev2.RUd", *c.kalmor == '\0' ? "" : ruta_sistema(obras) + "\\" + c.kalmor);
    prueba_app::escribe(obras / "ZIR.LOG", "de una obra anterior\r\n");
    bjv_abre(*v, obra.string());
    EXPECT_EQ(bjv_avisos(), std::vector<std::string>{});

    const std::string carpeta = ruta_sistema(obras) + "\\";
    EXPECT_EQ(ArchivoDatos, ruta_sistema(obra));
    EXPECT_EQ(CarpetaProyecto, carpeta);
    EXPECT_EQ(BaseObra, carpeta + "puente");
    EXPECT_EQ(NombreObra, "puente");
    EXPECT_EQ(TituloObra, "puente");
    EXPECT_EQ(CarpetaListado, carpeta);
    EXPECT_EQ(TituloProyecto, "");
    EXPECT_EQ(prueba_app::lee(obras / "ZIR.LOG"), "Zizizodu RApBJ \r\n\r\n");
    EXPECT_EQ(ArchivoCpa, ruta_sistema(obras / "proyecto.CPA"));
    EXPECT_EQ(ArchivoCpaZir, ArchivoCpa);
    EXPECT_EQ(CarpetaKalmor, c.esperado);
    EXPECT_EQ(CarpetaTrabajoKalmor, CarpetaKalmor);
    EXPECT_TRUE(TrazaZir);
    EXPECT_EQ(v->Label1->Caption, "Obra: " + ruta_pantalla(ruta_sistema(obra)));
    ASSERT_GT(v->Memo1->Lines.Count(), 0);
    EXPECT_EQ(v->Memo1->Lines[0], "Obra de prueba de secciones");
    EXPECT_EQ(bjv_pasos(*v), std::vector<bool>(11, true));
    EXPECT_EQ(bjv_guardar(*v), std::vector<bool>(3, false));
  }

  // A cancelled dialog keeps the job.
  bjv_abre(*v, std::nullopt);
  EXPECT_EQ(NombreObra, "puente");
  EXPECT_EQ(bjv_pasos(*v), std::vector<bool>(11, true));
}

// Typing enables the save items; "Guardar" writes the text, disables them and reads the options
// again; "Guardar como" makes the new file the job. Text typed before any job is saved under a
// name asked for.
TEST_F(bjv_Ventana, EditarYGuardar) {
  TFichaGeneralDIdOD* v = bjv_arranca();
  ASSERT_NE(v, nullptr);
  int tecla = 'x';
  v->Memo1->Lines.Add("Obra nueva");
  v->Memo1->OnKeyPress(tecla);
  const fs::path nueva = carpeta_ / "nueva" / "nueva.RUd";
  fs::create_directories(nueva.parent_path());
  ui::servicios_registrados().archivos.push_back(nueva.string());
  v->Guardar1->Click();
  EXPECT_EQ(lineas_host(nueva), std::vector<std::string>{"Obra nueva"});
  EXPECT_EQ(NombreObra, "nueva");
  EXPECT_EQ(bjv_guardar(*v), std::vector<bool>(3, false));

  const fs::path obra = escribe_obra_ventanas_bj(carpeta_ / "obra", "obra.RUd");
  bjv_abre(*v, obra.string());
  v->Memo1->OnKeyPress(tecla);
  EXPECT_EQ(bjv_guardar(*v), std::vector<bool>(3, true));

  // The option block names another folder of the frame program's jobs.
  ui::Cadenas& l = v->Memo1->Lines;
  ASSERT_EQ(l[l.Count() - 3], "**OPC");
  const std::string otra = ruta_sistema(carpeta_ / "otra") + "\\";
  l[l.Count() - 1] = otra;
  prueba_app::escribe(carpeta_ / "obra" / "ZIR.LOG", "lineas de antes\r\n");
  v->Guardar1->Click();
  EXPECT_EQ(bjv_guardar(*v), std::vector<bool>(3, false));
  EXPECT_EQ(lineas_host(obra).back(), otra);
  EXPECT_EQ(CarpetaKalmor, otra);
  EXPECT_EQ(CarpetaTrabajoKalmor, otra);
  // The log is created anew, and the option block's reading traced to it now.
  EXPECT_EQ(prueba_app::lee(carpeta_ / "obra" / "ZIR.LOG"),
            "Zizizodu RApBJ \r\n\r\nAbriendo archivo " + ruta_sistema(obra) + "...\r\n");
  EXPECT_EQ(NombreObra, "obra");

  v->Memo1->OnKeyPress(tecla);
  const fs::path copia = carpeta_ / "copia" / "viaducto.v2.RUd";
  fs::create_directories(copia.parent_path());
  ui::servicios_registrados().archivos.push_back(copia.string());
  v->Guardarcomo1->Click();
  EXPECT_EQ(bjv_guardar(*v), std::vector<bool>(3, false));
  EXPECT_EQ(lineas_host(copia), lineas_host(obra));
  EXPECT_EQ(ArchivoDatos, ruta_sistema(copia));
  EXPECT_EQ(BaseObra, ruta_sistema(carpeta_ / "copia") + "\\viaducto");
  EXPECT_EQ(NombreObra, "viaducto");
  EXPECT_EQ(prueba_app::lee(carpeta_ / "copia" / "ZIR.LOG"),
            "Zizizodu RApBJ \r\n\r\nAbriendo archivo " + ruta_sistema(copia) + "...\r\n");
  EXPECT_EQ(v->Label1->Caption, "Obra: " + ruta_pantalla(ruta_sistema(copia)));
}

// The items that depend on files: the conversion reports how many output tables it converted
// (none here), "Cuantías" needs the section tables (an empty ".ARE" reaches the quantities, which
// report its missing area block), the results items follow their files; the
// load-test option and the edition history; the help page opens with the system's program.
TEST_F(bjv_Ventana, ElementosQueDependenDeArchivos) {
  TFichaGeneralDIdOD* v = bjv_arranca();
  ASSERT_NE(v, nullptr);
  bjv_abre(*v, escribe_obra_ventanas_bj(carpeta_ / "obra", "obra.RUd").string());

  v->ToolButton5->Click();
  EXPECT_EQ(v->Memo2->Lines.Text(), "0 archivos convertidos a formato .TXT\r\n");
  EXPECT_EQ(v->StatusBar1->SimpleText, " ");
  EXPECT_EQ(v->StatusBar2->SimpleText, "Posproceso acabado");
  // Output tables 1, 2 and 4: the loop stops at the first one missing.
  const fs::path salida = ruta_host(CarpetaKalmor) / "obra.K4P" / "OUT";
  for (const auto& [n, tabla] : {std::pair{1, "MOMENTOS"}, {2, "REACCIONES"}, {4, "CORTANTES"}})
    prueba_app::escribe(salida / ("Output_" + std::to_string(n) + ".rtf"),
                        std::string("{\\rtf1\\ansi\r\n{\\fonttbl}\r\n\\pard\r\n") + tabla +
                            "\\par\r\n\\par\r\nCASO1\\par\r\nx 1\\tab 2\\par\r\n}\r\n");
  v->ConvertirRTFaTXT2->Click();
  EXPECT_EQ(v->Memo2->Lines[1], "2 archivos convertidos a formato .TXT");
  EXPECT_TRUE(fs::exists(salida / "REACCIONES_CASO1.txt"));
  EXPECT_FALSE(fs::exists(salida / "CORTANTES_CASO1.txt"));

  ui::servicios_registrados().limpia();
  v->Cuantas1->Click();
  prueba_app::escribe(carpeta_ / "obra" / "obra.ARE", "");
  v->Cuantas1->Click();
  EXPECT_EQ(bjv_avisos(),
            (std::vector<std::string>{"No se han calculado las secciones. Imposible continuar",
                                      "No se encontró [ÁREA DE LA SECCIÓN]"}));

  for (const char* f : {"obra.FLX", "obraF.FRI", "obra.FIS"})
    prueba_app::escribe(carpeta_ / "obra" / f, "");
  std::vector<std::string> habilitados;
  for (const auto& [item, si] : bridges::twin_girder::estados_resultados_bj())
    if (si) habilitados.push_back(item);
  EXPECT_EQ(habilitados,
            (std::vector<std::string>{"SeccinMetlica1", "SeccinMixta1",
                                      "CombFrecuenteTiempoinfinito1",
                                      "CombFrecuenteTiempoinfinito2",
                                      "CombCuasipermanenteTiempoinfinito1",
                                      "ensionesArmaduraPasiva1", "AberturadeFisura1"}));

  v->Sincargamuerta2->Click();
  EXPECT_TRUE(v->sin_carga_muerta());
  EXPECT_FALSE(v->Concargamuerta2->Checked);
  v->Concargamuerta2->Click();
  EXPECT_FALSE(v->sin_carga_muerta());
  EXPECT_FALSE(v->Sincargamuerta2->Checked);

  v->RegistrodeEdiciones1->Click();
  EXPECT_EQ(v->Memo2->Lines.Count(), 14);
  EXPECT_EQ(v->Memo2->Lines[6], "Se permite que OPC tenga \\ al final o no.");

  ui::servicios_registrados().limpia();
  v->Ayuda2->Click();
  const std::vector<ui::Pedido> abiertos =
      ui::servicios_registrados().de_clase(ui::ClasePedido::AbreDocumento);
  ASSERT_EQ(abiertos.size(), 1u);
  EXPECT_TRUE(fs::exists(ruta_host(abiertos[0].texto))) << abiertos[0].texto;
  EXPECT_EQ(fs::path(ruta_host(abiertos[0].texto)).filename(), "RUdBJhelp.html");
}

// The check boxes: "Ejecutar Todo" disables the step boxes and a step box's click looks at the
// step boxes only; the time-dependent step and "Ejecutar Todo" are offered by the marker.
TEST_F(bjv_Ventana, CasillasDelPreproceso) {
  TFichaGeneralDIdOD* v = bjv_arranca();
  ASSERT_NE(v, nullptr);
  bjv_abre(*v, escribe_obra_ventanas_bj(carpeta_ / "obra", "obra.RUd").string());
  TFichaPreproceso* p = FichaPreproceso;
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->Caption, "Preproceso");

  std::vector<bool> ofrecidos;
  auto mira = [&](ui::Form&) {
    ofrecidos = {p->CheckBox1->Enabled, p->CheckBox5->Enabled, p->Button1->Enabled};
  };
  ui::Application().acciones_modales.push_back(mira);
  v->ToolButton7->Click();
  EXPECT_EQ(ofrecidos, (std::vector<bool>{false, false, false}));
  bridges::twin_girder::FichaPreproceso->CheckBox1->Enabled = true;  // as with the marker

  comprueba_casillas_pasos_bj(
      *p, {p->CheckBox2, p->CheckBox3, p->CheckBox4, p->CheckBox5, p->CheckBox6});

  escribe_momentos_diferidos_bj(ruta_host(CarpetaKalmor + "/obra.K4P"));
  ui::Application().acciones_modales.push_back(mira);
  v->Ejecutar1->Click();
  EXPECT_EQ(ofrecidos, (std::vector<bool>{true, true, false}));
}

// The whole pre-processor on the job: steps 1 and 5 chosen run in order and leave their boxes
// unchecked and "Ejecutar" disabled; the listing is written first; then, with the creep-force
// table of a first analysis, "Ejecutar Todo" runs the five steps and gives the step boxes back.
TEST_F(bjv_Ventana, PreprocesoCompleto) {
  TFichaGeneralDIdOD* v = bjv_arranca();
  ASSERT_NE(v, nullptr);
  const fs::path obra = carpeta_ / "obra";
  bjv_abre(*v, escribe_obra_ventanas_bj(obra, "obra.RUd").string());
  TFichaPreproceso* p = FichaPreproceso;
  ASSERT_NE(p, nullptr);
  const fs::path k4p = obra / "k4" / "obra.K4P";

  p->CheckBox2->marca(true);
  p->CheckBox3->marca(true);
  p->CheckBox4->marca(true);
  p->Button1->Click();
  EXPECT_EQ(bjv_avisos(), std::vector<std::string>{});
  for (ui::CheckBox* c : {p->CheckBox2, p->CheckBox3, p->CheckBox4}) EXPECT_FALSE(c->Checked);
  EXPECT_FALSE(p->Button1->Enabled);
  EXPECT_FALSE(p->CheckBox5->Enabled);
  for (const fs::path& f : {obra / "obra.DAT", obra / "obra.CDG", obra / "obra.CBA",
                            k4p / "INP" / "STRUKTUR_Recovery1.SIN"})
    EXPECT_TRUE(fs::exists(f)) << f;
  EXPECT_EQ(v->StatusBar2->SimpleText, "Preproceso acabado");

  // The listing is written at every press, whatever is checked; step 5 after the load cases.
  fs::remove(obra / "obra.DAT");
  p->CheckBox6->marca(true);
  p->Button1->Click();
  EXPECT_TRUE(fs::exists(obra / "obra.DAT"));
  EXPECT_TRUE(fs::exists(obra / "obra.NVL"));
  EXPECT_TRUE(fs::exists(k4p / "INP" / "ELU.GBS"));
  EXPECT_FALSE(p->CheckBox6->Checked);

  escribe_momentos_diferidos_bj(k4p);
  ui::Application().acciones_modales.push_back([p](ui::Form&) {
    p->CheckBox1->marca(true);
    p->Button1->Click();
    p->Close();
  });
  v->Ejecutar1->Click();
  EXPECT_EQ(bjv_avisos(), std::vector<std::string>{});
  EXPECT_FALSE(p->CheckBox1->Checked);
  for (ui::CheckBox* c : {p->CheckBox2, p->CheckBox3, p->CheckBox4, p->CheckBox5, p->CheckBox6})
    EXPECT_TRUE(c->Enabled && !c->Checked) << c->Caption;
  EXPECT_FALSE(p->Button1->Enabled);
  EXPECT_TRUE(fs::exists(obra / "obra.TNS"));
  EXPECT_TRUE(fs::exists(k4p / "INP" / "KMB_Reolog_Recovery.LIN"));
}

}  // namespace
