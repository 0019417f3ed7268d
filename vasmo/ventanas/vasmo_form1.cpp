#include "vasmo/ventanas/vasmo_form1.hpp"

#include <filesystem>
#include <utility>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/salida_estado.hpp"
#include "common/texto.hpp"
#include "ui/ejecucion_ventana.hpp"
#include "vasmo/dovelas/pte_voladizos.hpp"
#include "vasmo/engine/calculo_trost_vasmo.hpp"
#include "vasmo/engine/calculo_vasmo.hpp"
#include "vasmo/engine/exportacion_vasmo.hpp"
#include "vasmo/engine/extractores_vasmo.hpp"
#include "vasmo/engine/listado_vmr.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/totales_vasmo.hpp"
#include "vasmo/engine/trabajo_vasmo.hpp"
#include "vasmo/ventanas/campos_vasmo.hpp"
#include "vasmo/ventanas/ficha_resultados_vasmo.hpp"
#include "ventanas_comunes/pantalla_rud.hpp"

namespace vasmo_ventanas {

TVasmoForm1* VasmoForm1 = nullptr;

namespace {

constexpr int kUltimaOpcion = 13;

const char* const kOpciones[] = {
    "0.- Cálculos Vasmo",
    "1.- Genera archivos de datos (**.dat)",
    "2.- Reacciones totales (**.rat)",
    "3.- Esfuerzos totales (**.eft)",
    "4.- Resultados sección centro de vano (**.cv)",
    "5.- Resultados sección apoyo extremo (**.apo)",
    "6.- Resultados sección continuidad (**.cont)",
    "7.- Tensiones de tesado (**.tes)",
    "8.- Tensiones a tiempo infinito (**.inf)",
    "9.- Prueba",
    "10.- Tensiones  al hormigonarse las losas",
    "11.- Tensiones al hormigonarse la continuidad",
    "12.- Tensiones al aplicarse la carga muerta",
    "13.- Resultados presentaciones",
};

// Closing message of each option ("" none).
const char* const kMensajesCierre[] = {
    kTextoCalculoTerminado,
    "",
    "",
    "",
    " cálculo terminado sección centro vano",
    " cálculo terminado sección apoyo extremo",
    "cálculo terminado sección continuidad",
    " cálculo terminado tensiones tesado",
    " cálculo terminado tensiones a tiempo infinito",
    "terminado",
    " cálculo terminado tensiones hormigonado losas",
    " cálculo terminado tensiones hormigonado continuidad",
    " cálculo terminado tensiones carga muerta",
    "",
};

// The message about a data file given before the window existed, shown when it is created.
std::string MensajeArchivoPendiente;

// Why the data file cannot be opened ("" when it can), naming it as it was given.
std::string motivo_archivo_no_abierto(const std::string& archivo) {
  if (!existe_fichero(archivo)) return "No existe el archivo " + ruta_pantalla(archivo);
  resultado_es();
  TArchivoTexto f;
  f.asigna(archivo);
  const bool abierto = f.abre_lectura();
  f.cierra();
  const int codigo = resultado_es();
  if (abierto) return "";
  return "Error " + codigo_con_causa_es(codigo) + " en la apertura del archivo " +
         ruta_pantalla(archivo);
}

// The full name of a data file given with or without its folder.
std::string ruta_completa(const std::string& archivo) {
  const bool con_raiz = (!archivo.empty() && (archivo[0] == '\\' || archivo[0] == '/')) ||
                        (archivo.size() >= 2 && archivo[1] == ':');
  return con_raiz ? archivo : ruta_sistema(ruta_host(archivo));
}

// Checks the file and, when it opens, makes it the job; the message when it does not.
std::string fija_archivo_datos(const std::string& archivo) {
  std::string motivo = motivo_archivo_no_abierto(archivo);
  if (motivo.empty()) fija_trabajo_vasmo(ruta_completa(archivo));
  return motivo;
}

}  // namespace

bool abre_archivo_datos_vasmo(const std::string& archivo) {
  const std::string dado = ruta_sistema(std::filesystem::path(archivo));
  if (VasmoForm1 != nullptr && VasmoForm1->creada_) return VasmoForm1->abre_archivo_datos(dado);
  MensajeArchivoPendiente = fija_archivo_datos(dado);
  return MensajeArchivoPendiente.empty();
}

TVasmoForm1::TVasmoForm1() {
  Name = "VasmoForm1";
  Caption = " PROGRAMA VASMO";
  SetBounds(0, 0, 760, 560);
  Visible = false;

  Label1 = crea<ui::Label>("Label1", nullptr, 8, 8, 600, 13);
  Edit1 = crea<ui::Edit>("Edit1", nullptr, 8, 28, 480, 21);
  Button1 = crea<ui::Button>("Button1", nullptr, 496, 26, 120, 25);
  Button1->Caption = "Ejecutar";
  Button1->OnClick = [this] { Button1Click(); };
  // Stops a calculation running (ui/ejecucion_ventana.hpp).
  Detener = crea<ui::Button>("Detener", nullptr, 624, 26, 112, 25);
  Detener->Caption = "Detener";
  Detener->Enabled = false;
  Detener->OnClick = [this] { ui::pregunta_detencion(*this); };
  StatusBar1 = crea<ui::StatusBar>("StatusBar1", nullptr, 0, 521, 760, 19);
  StatusBar1->Panels = {{"", 500}};
  RadioGroup1 = crea<ui::RadioGroup>("RadioGroup1", nullptr, 8, 56, 360, 300);
  RadioGroup1->Caption = "Opciones";
  for (const char* item : kOpciones) RadioGroup1->Items.Add(item);
  Memo1 = crea<ui::Memo>("Memo1", nullptr, 376, 56, 360, 300);
  Memo1->ScrollBars = ui::Memo::Barras::ssBoth;
  RichEdit1 = crea<ui::RichEdit>("RichEdit1", nullptr, 8, 364, 728, 116);
  // Maximised, the data file's text takes the room; the buttons and the log follow the window's
  // sides.
  Label1->AutoSize = false;  // the data file's name ends at the window's side, however long
  Label1->Anchors = Edit1->Anchors = ui::akLeft | ui::akTop | ui::akRight;
  Button1->Anchors = Detener->Anchors = ui::akTop | ui::akRight;
  Memo1->Anchors = ui::akLeft | ui::akTop | ui::akRight | ui::akBottom;
  RichEdit1->Anchors = ui::akLeft | ui::akRight | ui::akBottom;

  MainMenu1 = crea_componente<ui::MainMenu>("MainMenu1");
  Menu = MainMenu1;
  Archivo1 = MainMenu1->Items.Add("Archivo1", "Archivo");
  Abrir1 = Archivo1->Add("Abrir1", "Abrir");
  Preproceso1 = MainMenu1->Items.Add("Preproceso1", "Preproceso");
  PteVoladizos1 = Preproceso1->Add("PteVoladizos1", "Pte Voladizos");
  Clculo1 = MainMenu1->Items.Add("Clculo1", "Cálculo");
  Vasmo1 = Clculo1->Add("Vasmo1", "Vasmo");
  rost1 = Clculo1->Add("rost1", "Trost");
  GeneracinarchivosdeDatos1 =
      Clculo1->Add("GeneracinarchivosdeDatos1", "Generación archivos de Datos");
  ReaccionesTotales1 = Clculo1->Add("ReaccionesTotales1", "Reacciones Totales");
  Esf1 = Clculo1->Add("Esf1", "Esfuerzos Totales");
  ModeloenMatricialNL1 = Clculo1->Add("ModeloenMatricialNL1", "Modelo en Matricial NL");
  Posproceso1 = MainMenu1->Items.Add("Posproceso1", "Posproceso");
  Correccinaflechasdenudosincativos1 =
      Posproceso1->Add("Correccinaflechasdenudosincativos1", "Corr. flechas nudos inactivos");
  Resultados1 = MainMenu1->Items.Add("Resultados1", "Resultados");
  N1 = MainMenu1->Items.Add("N1", "?");
  Ayuda2 = N1->Add("Ayuda2", "Ayuda");
  About1 = N1->Add("About1", "About");
  RegsitrodeEdiciones1 = N1->Add("RegsitrodeEdiciones1", "Regsitro de Ediciones");

  Abrir1->OnClick = [this] { Abrir1Click(); };
  PteVoladizos1->OnClick = [this] { PteVoladizos1Click(); };
  Vasmo1->OnClick = [this] { Vasmo1Click(); };
  rost1->OnClick = [this] { rost1Click(); };
  GeneracinarchivosdeDatos1->OnClick = [this] { GeneracinarchivosdeDatos1Click(); };
  ReaccionesTotales1->OnClick = [this] { ReaccionesTotales1Click(); };
  Esf1->OnClick = [this] { Esf1Click(); };
  ModeloenMatricialNL1->OnClick = [this] { ModeloenMatricialNL1Click(); };
  Correccinaflechasdenudosincativos1->OnClick = [this] {
    Correccinaflechasdenudosincativos1Click();
  };
  Resultados1->OnClick = [this] { Resultados1Click(); };
  Ayuda2->OnClick = [this] { Ayuda2Click(); };
  RegsitrodeEdiciones1->OnClick = [this] { RegsitrodeEdiciones1Click(); };

  OpenDialog1 = crea_componente<ui::OpenDialog>("OpenDialog1");

  OnCreate = [this] { FormCreate(); };
}

void TVasmoForm1::FormCreate() {
  Caption =
      "PROGRAMA VASMO - Cálculo paso a paso de estructuras evolutivas planas ED 2.02 - "
      "Fecha: 150404";
  HelpFile = ".\\Help\\RUdHelp.hlp";
  creada_ = true;
  // A job set before the window exists (the command line's data file) shows as opened; a data
  // file given then that could not be opened is reported now.
  if (!ArchivoVmr.empty()) muestra_trabajo();
  if (this == VasmoForm1 && !MensajeArchivoPendiente.empty()) {
    const std::string mensaje = std::move(MensajeArchivoPendiente);
    MensajeArchivoPendiente.clear();
    muestra_mensaje(mensaje);
  }
}

void TVasmoForm1::Abrir1Click() {
  OpenDialog1->DefaultExt = "VMR";
  OpenDialog1->FileName = "*.vmr";
  if (!OpenDialog1->Execute()) return;  // cancelled: the job stays as it was
  abre_archivo_datos(OpenDialog1->FileName);
}

bool TVasmoForm1::abre_archivo_datos(const std::string& archivo) {
  const std::string motivo = fija_archivo_datos(archivo);
  if (!motivo.empty()) {
    muestra_mensaje(motivo);
    return false;
  }
  muestra_trabajo();
  return true;
}

void TVasmoForm1::muestra_trabajo() {
  Label1->Caption = ruta_pantalla(ArchivoVmr);
  Memo1->Clear();
  if (!ArchivoVmr.empty() && existe_archivo(ArchivoVmr)) Memo1->Lines.LoadFromFile(ArchivoVmr);
  // "Ejecutar" runs the job just opened.
  Edit1->Text = ruta_pantalla(TituloObra);
}

void TVasmoForm1::Button1Click() {
  const int opcion = RadioGroup1->ItemIndex;
  if (opcion < 0 || opcion > kUltimaOpcion) return;
  // The field shows the job in the host's form and takes it typed in either: the job's names keep
  // the system's.
  const std::string base = ruta_sistema(std::filesystem::path(recorta(Edit1->Text)));
  if (base.empty()) {
    muestra_mensaje(kMensajeSinTrabajo);
    return;
  }
  // Every block of the model comes from the job typed: data file, folder and name follow it.
  fija_trabajo_vasmo(base + ".VMR");

  // While the engines work, their status texts go to the window's status bar.
  SalidaEstadoInstalada estado(StatusBar1);
  switch (opcion) {
    case 0: {
      olvida_resultados_vasmo();
      const ui::EjecucionEnVentana paso(*this, "Cálculo", Detener);
      calcula_vasmo_opcion(Memo1, RichEdit1);
      break;
    }
    case 1:
      genera_listado_dat();
      break;
    case 2:
      suma_reacciones_totales();
      break;
    case 3:
      suma_esfuerzos_totales();
      break;
    default:
      ejecuta_extractores_opcion(opcion);
      break;
  }
  const std::string mensaje = kMensajesCierre[opcion];
  if (!mensaje.empty()) muestra_mensaje(mensaje);
}

void TVasmoForm1::PteVoladizos1Click() { ejecuta_pte_voladizos(); }

void TVasmoForm1::Vasmo1Click() {
  olvida_resultados_vasmo();
  SalidaEstadoInstalada estado(StatusBar1);
  const ui::EjecucionEnVentana paso(*this, "Cálculo", Detener);
  if (PantallaRUd == nullptr) {
    calcula_vasmo_menu(nullptr, nullptr, StatusBar1);
    return;
  }
  // The run's log and status texts are in the shared results window: on screen while it runs,
  // and in front with "Cálculo terminado" when it ends.
  muestra_registro_compartido(*this);
  ui::RichEdit* registro = PantallaRUd->RichEditResultados;
  calcula_vasmo_menu(registro, registro, PantallaRUd->BarraEstado);
  muestra_pantalla_compartida();
}

void TVasmoForm1::rost1Click() {
  olvida_resultados_vasmo();
  FactorModulo = 10.0;
  ModoTrost = true;
  SalidaEstadoInstalada estado(StatusBar1);
  const ui::EjecucionEnVentana paso(*this, "Cálculo Trost", Detener);
  ejecuta_calculo_trost(StatusBar1);
}

void TVasmoForm1::GeneracinarchivosdeDatos1Click() {
  SalidaEstadoInstalada estado(StatusBar1);
  genera_listado_dat();
}

void TVasmoForm1::ReaccionesTotales1Click() {
  SalidaEstadoInstalada estado(StatusBar1);
  suma_reacciones_totales();
}

void TVasmoForm1::Esf1Click() {
  SalidaEstadoInstalada estado(StatusBar1);
  suma_esfuerzos_totales();
}

void TVasmoForm1::ModeloenMatricialNL1Click() {
  SalidaEstadoInstalada estado(StatusBar1);
  exporta_modelo_xmat();
}

void TVasmoForm1::Correccinaflechasdenudosincativos1Click() {}

void TVasmoForm1::Resultados1Click() {
  if (FichaResultadosVasmo != nullptr) FichaResultadosVasmo->Show();
}

void TVasmoForm1::Ayuda2Click() {}

void TVasmoForm1::RegsitrodeEdiciones1Click() {
  for (const char* linea :
       {"ED 2.02", "Se añaden salida de resultados mediante gráficos",
        "Se corrige un error en la inicialización del número de cargas tipo en vasmoaux.",
        "Este error daba lugar a resultados incorrectos al pretensar a edades mayores del primer "
        "tiempo de cálculo."})
    RichEdit1->Lines.Add(linea);
}

}  // namespace vasmo_ventanas
