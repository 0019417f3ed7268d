// The twin-girder main window after the program's own start-up ("golt bijacena"): its menus, keys
// and buttons, opening a job from the dialog (the job's names from a name with two dots, "ZIR.LOG"
// byte for byte, the option block and the folder of the frame program's jobs), editing and saving,
// the enabled flags before and after, the conversion loop's message, the items that depend on
// files, and the pre-processor window: its check-box rules, the offer of the time-dependent step
// by its marker, and the whole pre-processor run on a small job.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/inicio.hpp"
#include "app/programas.hpp"
#include "bridges/twin_girder/adaptacion_pilas_bj.hpp"
#include "bridges/twin_girder/contraflechas_els_bj.hpp"
#include "bridges/twin_girder/conversion_rtf_bj.hpp"
#include "bridges/twin_girder/diafragmas_elu_bj.hpp"
#include "bridges/twin_girder/efectos_diferidos_bj.hpp"
#include "bridges/twin_girder/envolventes_bj.hpp"
#include "bridges/twin_girder/fisuracion_els_bj.hpp"
#include "bridges/twin_girder/hipotesis_bj.hpp"
#include "bridges/twin_girder/modelo_3d_bj.hpp"
#include "bridges/twin_girder/paso_secciones_bj.hpp"
#include "bridges/twin_girder/pasos_elu_bj.hpp"
#include "bridges/twin_girder/plastificacion_els_bj.hpp"
#include "bridges/twin_girder/prueba_carga_bj.hpp"
#include "bridges/twin_girder/rigideces_km_bj.hpp"
#include "bridges/twin_girder/secciones_els_bj.hpp"
#include "bridges/twin_girder/ventanas/preproceso_bijacena.hpp"
#include "bridges/twin_girder/ventanas/resultados_bj.hpp"
#include "bridges/twin_girder/ventanas/tests/ayuda_lista_pasos_bj.hpp"
#include "bridges/twin_girder/ventanas/tests/ayuda_ventanas_bj.hpp"
#include "bridges/twin_girder/ventanas/ventana_bijacena.hpp"
#include "common/archivos_calculo.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/salida_estado.hpp"
#include "common/tests/ayuda_detencion.hpp"
#include "common/tests/ayuda_sin_escritura.hpp"
#include "common/tests/con_depuracion.hpp"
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
      {v->Guardar1, "&Guardar", "Ctrl+G; Ctrl+S", false},
      {v->Guardarcomo1, "Guardar como", "", false},
      {v->Salir1, "&Salir", "", true},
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
      {v->Cuantas1, "&Cuantías", "Ctrl+U", true},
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
  // No item takes the keys that copy, cut and paste the memos' text.
  std::function<void(const ui::MenuItem&)> sin_teclas_de_texto = [&](const ui::MenuItem& m) {
    for (const char* tecla : {"Ctrl+C", "Ctrl+X", "Ctrl+V"})
      EXPECT_EQ(m.ShortCut.find(tecla), std::string::npos) << m.Caption << ": " << m.ShortCut;
    for (int i = 0; i < m.Count(); ++i) sin_teclas_de_texto(*m.Items(i));
  };
  sin_teclas_de_texto(v->MainMenu1->Items);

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
// anew when the traces are asked for (and writes none otherwise), reads the option block (the frame program's folder with its last separator doubled or
// not), clears a title left by another program and enables the steps; a cancelled dialog changes
// nothing.
TEST_F(bjv_Ventana, AbrirFijaLaObraYHabilitaLosPasos) {
  TFichaGeneralDIdOD* v = bjv_arranca();
  ASSERT_NE(v, nullptr);
  bjv_abre(*v, std::nullopt);
  EXPECT_TRUE(ArchivoDatos.empty());
  EXPECT_EQ(bjv_pasos(*v), std::vector<bool>(11, false));

  // Without the debug listings no trace of the program's own steps is written.
  {
    const fs::path obra = escribe_obra_ventanas_bj(carpeta_ / "sin_traza", "puente.RUd");
    bjv_abre(*v, obra.string());
    EXPECT_FALSE(fs::exists(carpeta_ / "sin_traza" / "ZIR.LOG"));
    EXPECT_FALSE(TrazaZir);
    EXPECT_EQ(NombreObra, "puente");
  }

  const ConDepuracion depuracion;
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
  const ConDepuracion depuracion;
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
                                      "No se encontró [ÁREA DE LA SECCIÓN] en " +
                                          (carpeta_ / "obra" / "obra.ARE").string()}));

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

// Run as a user the folder refuses: a suite of its own, which CTest lists as skipped where
// the machine cannot switch user.
class bjv_VentanaSinEscritura : public bjv_Ventana {};

// "RTF a TXT" where the user cannot write its tables (run as a user the folder refuses): it tries
// every output file, shows one error box for the tables it could not write, naming the first and
// the cause ("… (y N más)"), reports no conversion, and its step bar says why it stopped. When
// only one table cannot be written (a read-only table left by an earlier conversion), the tables
// it did write are taken away with it and the one it could not write stays as it was.
TEST_F(bjv_VentanaSinEscritura, RtfATxtSinPermisoDeEscrituraSeDetieneSinContarTablas) {
  TFichaGeneralDIdOD* v = bjv_arranca();
  ASSERT_NE(v, nullptr);
  bjv_abre(*v, escribe_obra_ventanas_bj(carpeta_ / "obra", "obra.RUd").string());
  const fs::path salida = ruta_host(CarpetaKalmor) / "obra.K4P" / "OUT";
  const char* tablas[] = {"MOMENTOS", "REACCIONES", "CORTANTES"};
  for (int n = 1; n <= 3; ++n)
    prueba_app::escribe(salida / ("Output_" + std::to_string(n) + ".rtf"),
                        std::string("{\\rtf1\\ansi\r\n{\\fonttbl}\r\n\\pard\r\n") + tablas[n - 1] +
                            "\\par\r\n\\par\r\nCASO1\\par\r\nx 1\\tab 2\\par\r\n}\r\n");
  const auto tabla = [&](const char* nombre) {
    return ruta_pantalla(ruta_sistema(salida / (std::string(nombre) + "_CASO1.txt")));
  };
  const auto contenido = [&salida] {
    std::vector<std::string> n;
    for (const fs::directory_entry& e : fs::directory_iterator(salida))
      n.push_back(e.path().filename().string());
    std::sort(n.begin(), n.end());
    return n;
  };
  // What the user sees: the messages, the lines the log gained and the step bar.
  const auto convierte = [&] {
    return textos_sin_escritura([&] {
      ui::servicios_registrados().limpia();
      const int lineas = v->Memo2->Lines.Count();
      v->ToolButton5->Click();
      std::vector<std::string> vistos = bjv_avisos();
      std::string nuevas;
      for (int i = lineas; i < v->Memo2->Lines.Count(); ++i) nuevas += v->Memo2->Lines[i];
      vistos.push_back(nuevas);
      vistos.push_back(v->StatusBar2->SimpleText);
      return vistos;
    });
  };

  // The whole output folder read-only.
  const std::vector<std::string> antes = contenido();
  quita_escritura(salida);
  const auto todo = convierte();
  devuelve_escritura(salida);
  if (!todo) GTEST_SKIP() << "no se puede correr como un usuario sin privilegios";
  EXPECT_EQ(*todo,
            (std::vector<std::string>{
                "No se pudo escribir la tabla " + tabla("MOMENTOS") +
                    ": acceso denegado (error 5) (y 2 más)",
                "",
                "RTF a TXT detenido (no se pudieron escribir 3 tablas; la primera, " +
                    tabla("MOMENTOS") + ": acceso denegado): " + kSinArchivosEjecucion}));
  EXPECT_EQ(contenido(), antes);

  // One table read-only in a folder the user may write: the other two are written, then taken
  // away with the stop; the read-only one keeps its bytes.
  prueba_app::escribe(salida / "REACCIONES_CASO1.txt", "de una conversión anterior\r\n");
  fs::permissions(salida / "REACCIONES_CASO1.txt",
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::permissions(salida, fs::perms::all);
  const std::vector<std::string> con_tabla = contenido();
  const auto una = convierte();
  fs::permissions(salida / "REACCIONES_CASO1.txt", fs::perms::owner_write, fs::perm_options::add);
  ASSERT_TRUE(una);
  EXPECT_EQ(
      *una,
      (std::vector<std::string>{
          "No se pudo escribir la tabla " + tabla("REACCIONES") + ": acceso denegado (error 5)", "",
          "RTF a TXT detenido (no se pudo escribir " + tabla("REACCIONES") +
              ": acceso denegado): " + kSinArchivosEjecucion}));
  EXPECT_EQ(contenido(), con_tabla);
  EXPECT_EQ(prueba_app::lee(salida / "REACCIONES_CASO1.txt"), "de una conversión anterior\r\n");
}

// The pre-processor in a job folder the user cannot write: the first file it cannot create is
// named with the cause in one box, and the step bar gives it as the reason of the stop; no second
// box repeats the same file as "not open".
TEST_F(bjv_VentanaSinEscritura, PreprocesoEnCarpetaSinPermisoDeEscrituraUnSoloMensaje) {
  TFichaGeneralDIdOD* v = bjv_arranca();
  ASSERT_NE(v, nullptr);
  const fs::path obra = carpeta_ / "obra";
  bjv_abre(*v, escribe_obra_ventanas_bj(obra, "obra.RUd").string());
  TFichaPreproceso* p = FichaPreproceso;
  ASSERT_NE(p, nullptr);
  quita_escritura(obra);
  const auto r = textos_sin_escritura([&] {
    ui::servicios_registrados().limpia();
    p->CheckBox2->marca(true);
    p->Button1->Click();
    std::vector<std::string> vistos = bjv_avisos();
    vistos.push_back(v->StatusBar2->SimpleText);
    return vistos;
  });
  devuelve_escritura(obra);
  if (!r) GTEST_SKIP() << "no se puede correr como un usuario sin privilegios";
  const std::vector<std::string> vistos = *r;
  ASSERT_EQ(vistos.size(), 2u) << testing::PrintToString(vistos);
  EXPECT_EQ(vistos[0].rfind("Error numero 5 (acceso denegado) en la creación del fichero " +
                                ruta_pantalla(ruta_sistema(obra)),
                            0),
            0u)
      << vistos[0];
  EXPECT_EQ(vistos[1], "Preproceso detenido (" + vistos[0] + "): " + kSinArchivosEjecucion);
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

  // Unchecking "Ejecutar Todo" gives "Efectos Diferidos" back its offer: none without the marker.
  comprueba_casillas_pasos_bj(
      *p, {p->CheckBox2, p->CheckBox3, p->CheckBox4, p->CheckBox5, p->CheckBox6},
      {true, true, true, false, true});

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
  for (const fs::path& f : {obra / "obra.DAT", obra / "obra.SPI", obra / "obra.CBA",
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

// A data block refused at a step ends the request: a diaphragm of three profiles, with
// "Secciones" and "Modelo 3D" chosen, shows the refusal alone (the model step never reads the
// section tables left without stations), leaves none of the run's files and closes the step bar
// with the reason; the steps stay chosen for a run on mended data.
TEST_F(bjv_Ventana, BloqueRechazadoDetieneElPreproceso) {
  TFichaGeneralDIdOD* v = bjv_arranca();
  ASSERT_NE(v, nullptr);
  const fs::path obra = carpeta_ / "obra";
  const fs::path archivo = escribe_obra_ventanas_bj(obra, "obra.RUd");
  std::string bytes;
  {
    std::ifstream f(archivo, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(f), {});
  }
  const std::string perfiles = "[DIAFRAGMA INTERMEDIO BJ mm]\r\n1\r\n2\r\n";
  const std::size_t p0 = bytes.find(perfiles);
  ASSERT_NE(p0, std::string::npos);
  bytes.replace(p0, perfiles.size(),
                "[DIAFRAGMA INTERMEDIO BJ mm]\r\n1\r\n3\r\n300 10 200 12 0 0 150/INF\r\n");
  std::ofstream(archivo, std::ios::binary) << bytes;
  bjv_abre(*v, archivo.string());
  TFichaPreproceso* p = FichaPreproceso;
  ASSERT_NE(p, nullptr);
  ui::servicios_registrados().limpia();

  p->CheckBox2->marca(true);
  p->CheckBox3->marca(true);
  p->Button1->Click();
  const std::string rechazo =
      "[DIAFRAGMA INTERMEDIO BJ mm]: el diafragma intermedio tiene 3 perfiles; las tablas de "
      "secciones admiten como máximo 2";
  const std::vector<std::string> avisos = bjv_avisos();
  ASSERT_FALSE(avisos.empty());
  EXPECT_EQ(avisos.back(), rechazo);
  for (const std::string& a : avisos) EXPECT_EQ(a.find("Error al leer"), std::string::npos) << a;
  for (const char* f : {"obra.DAT", "obra.CDG", "obra.ARE", "obra.ULF", "obra.CBA"})
    EXPECT_FALSE(fs::exists(obra / f)) << f;
  EXPECT_EQ(v->StatusBar2->SimpleText,
            "Preproceso detenido (" + rechazo + "): no queda ningún archivo de esta ejecución.");
  EXPECT_TRUE(p->CheckBox2->Checked && p->CheckBox3->Checked);
}

// The user stops the pre-processor half way, by the step window's close box or its "Archivo >
// Salir" (answered yes): it stops at its next bar, leaves the job's folder and the frame program's
// job as they were and closes the step bar with the reason; the step window stays open with its
// steps chosen, and the next run goes to its end.
TEST_F(bjv_Ventana, ElUsuarioDetieneElPreprocesoYLaVentanaSigueSirviendo) {
  TFichaGeneralDIdOD* v = bjv_arranca();
  ASSERT_NE(v, nullptr);
  const fs::path obra = carpeta_ / "obra";
  bjv_abre(*v, escribe_obra_ventanas_bj(obra, "obra.RUd").string());
  TFichaPreproceso* p = FichaPreproceso;
  ASSERT_NE(p, nullptr);
  p->Show();
  const auto contenido = [&obra] {
    std::vector<std::string> r;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(obra))
      r.push_back(fs::relative(e.path(), obra).generic_string() +
                  (e.is_regular_file() ? " " + std::to_string(e.file_size()) : ""));
    std::sort(r.begin(), r.end());
    return r;
  };
  const std::vector<std::string> antes = contenido();
  constexpr int kInforme = 30;
  for (const bool con_menu : {false, true}) {
    SCOPED_TRACE(con_menu ? "Archivo > Salir" : "cierre");
    ui::servicios_registrados().limpia();
    ui::servicios_registrados().respuestas.push_back(ui::mrYes);
    for (ui::CheckBox* c : {p->CheckBox2, p->CheckBox3, p->CheckBox4}) c->marca(true);
    std::size_t escritos = 0;
    {
      AccionDuranteEjecucion usuario(kInforme, [&] {
        escritos = contenido().size() - antes.size();
        if (con_menu)
          p->Salir1->Click();
        else
          p->Close();
      });
      p->Button1->Click();
      ASSERT_GE(usuario.informes, kInforme);
    }
    EXPECT_GT(escritos, 0u);
    EXPECT_EQ(contenido(), antes);
    EXPECT_EQ(v->StatusBar2->SimpleText,
              "Preproceso detenido (a petición del usuario): no queda ningún archivo de esta "
              "ejecución.");
    EXPECT_EQ(bjv_avisos(), std::vector<std::string>{});
    EXPECT_EQ(ui::servicios_registrados().de_clase(ui::ClasePedido::CajaMensaje).size(), 1u);
    EXPECT_TRUE(p->Visible);
    EXPECT_TRUE(p->CheckBox2->Checked && p->CheckBox3->Checked && p->CheckBox4->Checked);
  }
  AccionDuranteEjecucion contador;
  p->Button1->Click();
  EXPECT_EQ(bjv_avisos(), std::vector<std::string>{});
  EXPECT_GT(contador.informes, 2 * kInforme);
  EXPECT_TRUE(fs::exists(obra / "obra.CBA"));
  EXPECT_EQ(v->StatusBar2->SimpleText, "Preproceso acabado");
}

// Keeps every text a step shows in a status bar.
class bjv_Barra : public SalidaEstado {
 public:
  void muestra_estado(const std::string& texto) override { textos.push_back(texto); }
  std::vector<std::string> textos;
};

// A job in a folder whose names hold blanks and accents, run through the steps of the program
// (the pre-processor, the conversion, the checks, the pier tables, the load test, the quantities)
// without the frame program's results, so that many of them name a missing or unreadable file:
// every status text, message and ended request shows the names in the host's form, with no "\"
// and no mixed separators, the folder's letters as they are.
TEST_F(bjv_Ventana, LosNombresDeArchivoSeVenEnLaFormaDelSistema) {
  TFichaGeneralDIdOD* v = bjv_arranca();
  ASSERT_NE(v, nullptr);
  const fs::path obra = carpeta_ / "Puente de prueba" / "Año ñandú";
  bjv_abre(*v, escribe_obra_ventanas_bj(obra, "obra.RUd").string());
  ASSERT_EQ(NombreObra, "obra");
  const std::string carpeta = obra.string();

  bjv_Barra paso, accion;
  std::vector<std::string> textos;
  const auto ejecuta = [&](const std::function<void()>& f) {
    try {
      f();
    } catch (const ErrorPeticion& e) {
      textos.push_back(e.what());
    }
  };
  std::string estado;
  ejecuta([&] { preproceso_secciones_bj(estado, &paso, &accion); });
  ejecuta([&] { preproceso_modelo_3d_bj(&paso, &accion); });
  ejecuta([&] { preproceso_hipotesis_bj(estado, &paso, &accion); });
  ejecuta([&] { preproceso_envolventes_bj(&paso, &accion); });
  ejecuta([&] { preproceso_efectos_diferidos_bj(&paso, &accion); });
  // Output tables 1 and 3: the conversion stops at the second, naming it.
  const fs::path salida = obra / "k4" / "obra.K4P" / "OUT";
  prueba_app::escribe(salida / "Output_1.rtf",
                      "{\\rtf1\r\n{\\b FUERZAS Vy\\par\r\nCaso G1\\par\r\n");
  ejecuta([&] { convierte_salidas_rtf_bj(&accion); });
  ejecuta([&] { posproceso_flexion_elu_bj(&paso, &accion); });
  ejecuta([&] { posproceso_cortante_elu_bj(&paso, &accion); });
  ejecuta([&] { posproceso_interaccion_elu_bj(&paso, &accion); });
  ejecuta([&] { posproceso_diafragmas_bj(&paso, &accion); });
  ejecuta([&] { calcula_secciones_els_bj(&accion); });
  ejecuta([&] { posproceso_plastificacion_bj(&paso, &accion); });
  ejecuta([&] { posproceso_fisuracion_bj(&paso, &accion); });
  ejecuta([&] { posproceso_contraflechas_bj(&paso, &accion); });
  ejecuta([&] { adapta_resultados_pilas_bj(&paso, &accion); });
  ejecuta([&] { comprueba_rigideces_km_bj(); });
  ejecuta([&] { calcula_prueba_carga(&accion, false); });
  // The window's own commands, through the dispatch that ends a request after its message.
  for (ui::MenuItem* m : {v->ConvertirRTFaTXT1, v->RUd31, v->Cuantas1, v->Clculo1}) {
    m->Click();
    for (ui::StatusBar* b : {v->StatusBar1, v->StatusBar2}) textos.push_back(b->SimpleText);
  }
  const std::vector<std::string> avisos = bjv_avisos();
  for (const std::vector<std::string>& l :
       {paso.textos, accion.textos, avisos, v->Memo2->Lines.lineas()})
    textos.insert(textos.end(), l.begin(), l.end());
  textos.push_back(v->Label1->Caption);

  int con_carpeta = 0;
  for (const std::string& t : textos) {
    EXPECT_EQ(t.find('\\'), std::string::npos) << t;
    EXPECT_EQ(t.find("//"), std::string::npos) << t;
    if (t.find("Año ñandú") == std::string::npos) continue;
    ++con_carpeta;
    EXPECT_NE(t.find(carpeta + "/"), std::string::npos) << t;
  }
  EXPECT_GT(con_carpeta, 3);
  const auto muestra = [&](const std::string& texto) {
    return std::find(textos.begin(), textos.end(), texto) != textos.end();
  };
  EXPECT_TRUE(muestra("Archivo " + (salida / "Output_2.rtf").string()));
  EXPECT_TRUE(muestra("Obra: " + (obra / "obra.RUd").string()));
}

// Quitting (the menu or the close box, both Close) and opening another job with edits not saved
// ask whether to save them: Cancelar keeps the window and the text, Sí saves and goes on, No goes
// on without saving. Without edits nothing is asked. "Guardar" answers Ctrl+S as well as its own
// key, and no key quits.
TEST_F(bjv_Ventana, SalirConCambiosPreguntaSiGuardarlos) {
  TFichaGeneralDIdOD* v = bjv_arranca();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->Guardar1->ShortCut, "Ctrl+G; Ctrl+S");
  EXPECT_EQ(v->Salir1->ShortCut, "");
  const fs::path archivo = escribe_obra_ventanas_bj(carpeta_ / "obra", "obra.RUd");
  bjv_abre(*v, archivo.string());
  const std::vector<std::string> original = lineas_host(archivo);
  const std::string pregunta = "¿Guardar los cambios de " + ruta_pantalla(ArchivoDatos) + "?";
  auto& servicios = ui::servicios_registrados();
  const auto cerrada = [&] { return !v->Visible || ui::Application().terminada(); };
  int tecla = 'x';
  const auto escribe = [&](const std::string& linea) {
    v->Memo1->Lines.Add(linea);
    v->Memo1->OnKeyPress(tecla);
  };
  const auto preguntas = [&] { return servicios.de_clase(ui::ClasePedido::CajaMensaje); };

  // No edits: closing asks nothing.
  servicios.limpia();
  v->Close();
  EXPECT_TRUE(preguntas().empty());
  EXPECT_TRUE(cerrada());
  if (!ui::Application().terminada()) v->Show();

  struct Caso {
    const char* accion;
    int respuesta;
    bool abre;       // the open dialog, when it comes, answers the job again (else: cancelled)
    bool sigue;      // the command went on (closed, or the open dialog asked)
    bool guardada;   // the line typed reached the file
    bool pendiente;  // the edits are still to be saved
  };
  const Caso casos[] = {
      {"abrir", ui::mrCancel, true, false, false, true},
      {"salir", ui::mrCancel, false, false, false, true},
      {"abrir", ui::mrNo, false, true, false, true},  // the text stays as typed
      {"abrir", ui::mrNo, true, true, false, false},  // the job's text again
      {"salir", ui::mrYes, false, true, true, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.accion) + " " + std::to_string(c.respuesta));
    if (ui::Application().terminada()) break;
    if (!v->Visible) v->Show();
    const std::string linea = std::string("linea escrita para ") + c.accion;
    escribe(linea);
    servicios.limpia();
    servicios.respuestas.push_back(c.respuesta);
    if (c.abre) servicios.archivos.push_back(archivo.string());
    if (std::string(c.accion) == "abrir") {
      v->Abrir1->Click();
      EXPECT_EQ(!servicios.de_clase(ui::ClasePedido::Abrir).empty(), c.sigue);
    } else {
      v->Salir1->Click();
      EXPECT_EQ(cerrada(), c.sigue);
    }
    ASSERT_EQ(preguntas().size(), 1u);
    EXPECT_EQ(preguntas()[0].texto, pregunta);
    EXPECT_EQ(preguntas()[0].botones, ui::mbYesNoCancel);
    const std::vector<std::string> en_disco = lineas_host(archivo);
    EXPECT_EQ(en_disco, c.guardada ? v->Memo1->Lines.lineas() : original);
    EXPECT_EQ(std::find(en_disco.begin(), en_disco.end(), linea) != en_disco.end(), c.guardada);
    EXPECT_EQ(v->Guardar1->Enabled, c.pendiente);
    EXPECT_EQ(v->Memo1->Lines.IndexOf(linea) >= 0, !c.abre || !c.sigue);
    servicios.archivos.clear();
  }
}

// Quitting the suite from another main window (the handbook's, whose closing ends the program)
// with edits of the job not saved asks the same question first: Cancelar keeps the suite running
// with the edits, No quits without saving, Sí saves and quits.
TEST_F(bjv_Ventana, SalirDeLaSuiteDesdeOtraVentanaPreguntaSiGuardar) {
  struct Caso {
    int respuesta;
    bool termina;
    bool guardada;
  };
  const Caso casos[] = {
      {ui::mrCancel, false, false}, {ui::mrNo, true, false}, {ui::mrYes, true, true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.respuesta);
    ui::Application().destruye_todo();
    app::reinicia_arranque();
    TFichaGeneralDIdOD* v = bjv_arranca();
    ASSERT_NE(v, nullptr);
    const fs::path archivo = escribe_obra_ventanas_bj(carpeta_ / "obra", "obra.RUd");
    bjv_abre(*v, archivo.string());
    const std::vector<std::string> original = lineas_host(archivo);
    v->Memo1->Lines.Add("linea escrita");
    int tecla = 'x';
    v->Memo1->OnKeyPress(tecla);
    ui::Form* principal = ui::Application().MainForm();
    ASSERT_NE(principal, nullptr);
    ASSERT_NE(principal, v);
    principal->Show();

    auto& servicios = ui::servicios_registrados();
    servicios.limpia();
    servicios.respuestas.push_back(c.respuesta);
    principal->Close();
    const std::vector<ui::Pedido> preguntas = servicios.de_clase(ui::ClasePedido::CajaMensaje);
    ASSERT_EQ(preguntas.size(), 1u);
    EXPECT_EQ(preguntas[0].texto, "¿Guardar los cambios de " + ruta_pantalla(ArchivoDatos) + "?");
    EXPECT_EQ(ui::Application().terminada(), c.termina);
    EXPECT_EQ(lineas_host(archivo), c.guardada ? v->Memo1->Lines.lineas() : original);
    EXPECT_EQ(v->Guardar1->Enabled, !c.guardada);
    EXPECT_TRUE(v->Visible);
  }
}

// "Ayuda" opens the program's help page with the system's program; without the page it says
// that no help is installed, naming where it looked, and opens nothing.
TEST_F(bjv_Ventana, AyudaSinPaginaDiceQueNoHayAyudaInstalada) {
  TFichaGeneralDIdOD* v = bjv_arranca();
  ASSERT_NE(v, nullptr);
  auto& servicios = ui::servicios_registrados();
  servicios.limpia();
  v->ToolButton16->Click();
  ASSERT_EQ(servicios.de_clase(ui::ClasePedido::AbreDocumento).size(), 1u);
  EXPECT_EQ(bjv_avisos(), std::vector<std::string>{});

  fs::create_directories(carpeta_ / "sin ayuda");
  CarpetaPrograma = ruta_sistema(carpeta_ / "sin ayuda");
  servicios.limpia();
  v->Ayuda2->Click();
  EXPECT_TRUE(servicios.de_clase(ui::ClasePedido::AbreDocumento).empty());
  EXPECT_EQ(bjv_avisos(), std::vector<std::string>{
                              "No hay ayuda instalada (no se encuentra " +
                              (carpeta_ / "sin ayuda" / "HELP" / "RUdBJhelp.html").string() + ")"});
}

// Keys that leave the job's text as it was (copying the selection with Ctrl+C, selecting all,
// Escape) do not mark the job changed and reach the memo unchanged; a key that edits does.
TEST_F(bjv_Ventana, CopiarNoMarcaLaObraComoCambiada) {
  TFichaGeneralDIdOD* v = bjv_arranca();
  ASSERT_NE(v, nullptr);
  const fs::path obra = escribe_obra_ventanas_bj(carpeta_ / "obra", "obra.RUd");
  bjv_abre(*v, obra.string());
  ASSERT_EQ(bjv_guardar(*v), std::vector<bool>(3, false));
  for (int control : {3, 1, 27}) {
    int tecla = control;
    v->Memo1->OnKeyPress(tecla);
    EXPECT_EQ(tecla, control);
    EXPECT_EQ(bjv_guardar(*v), std::vector<bool>(3, false)) << control;
  }
  for (int edita : {22, 8, int{'a'}}) {
    int tecla = edita;
    v->Memo1->OnKeyPress(tecla);
    EXPECT_EQ(bjv_guardar(*v), std::vector<bool>(3, true)) << edita;
    v->Guardar1->Click();
    ASSERT_EQ(bjv_guardar(*v), std::vector<bool>(3, false));
  }
}

}  // namespace
