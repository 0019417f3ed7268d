// The walls program window: its controls, the project data file it opens and the button that runs
// the chosen option (walls/ejecucion_muros.hpp).

#include "walls/ventanas/ventana_muros.hpp"

#include <filesystem>
#include <string>

#include "common/archivos.hpp"
#include "common/archivos_calculo.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "ui/campos_numericos.hpp"
#include "ventanas_comunes/mensajes_progreso.hpp"
#include "walls/datos_muros.hpp"
#include "walls/ejecucion_muros.hpp"

namespace walls {

// Builds the two windows of the walls program and links them to the calculation code. Opening a
// data file fills a set of global names (file, folders, job name), and the main window shows them
// in its status bar and tests them before a run. The run button takes the chosen option, reads the
// common data, passes control to the matching routine with callbacks that write to the window's
// controls, and reports the outcome. The drawing option also takes its settings from the options
// window when that window exists.
TQVpMurosForm1* QVpMurosForm1 = nullptr;
TQVpMurosForm2* QVpMurosForm2 = nullptr;

TQVpMurosForm1::TQVpMurosForm1() {
  Name = "QVpMurosForm1";
  Caption = "Programa MUROS.";
  SetBounds(0, 0, 656, 560);  // the controls fill a client area of 640 x 520

  RadioGroup1 = crea<ui::RadioGroup>("RadioGroup1", nullptr, 8, 8, 200, 120);
  RadioGroup1->Caption = "Opciones";
  // The order of these captions is a contract: Button1Click switches on ItemIndex, so position 0
  // must stay the placement, 1 the drawing, 2 the design and 3 the options window. kOpciones there
  // follows the same order.
  for (const char* item : {"Encaje muros", "Genera DXF", "Cálculo muros", "Ver opciones"})
    RadioGroup1->Items.Add(item);

  Button1 = crea<ui::Button>("Button1", nullptr, 8, 140, 200, 30);
  Button1->Caption = "Ejecutar";
  Button1->OnClick = [this] { Button1Click(); };

  Label2 = crea<ui::Label>("Label2", nullptr, 224, 8, 400, 16);
  Label3 = crea<ui::Label>("Label3", nullptr, 224, 28, 400, 16);
  Label5 = crea<ui::Label>("Label5", nullptr, 224, 48, 400, 16);
  memo1 = crea<ui::Memo>("memo1", nullptr, 224, 72, 400, 98);

  RichEdit1 = crea<ui::RichEdit>("RichEdit1", nullptr, 8, 180, 616, 250);
  RichEdit1->ReadOnly = true;
  RichEdit1->ScrollBars = ui::Memo::Barras::ssBoth;

  StatusBar2 = crea<ui::StatusBar>("StatusBar2", nullptr, 0, 438, 632, 20);
  StatusBar2->Panels.resize(1);
  StatusBar2->Panels[0].Width = 632;
  StatusBar1 = crea<ui::StatusBar>("StatusBar1", nullptr, 0, 458, 632, 20);
  // FormActivate writes to panels 0 and 1 by index, so both must exist before it runs. Their
  // widths, 316 + 316, fill the bar's 632.
  StatusBar1->Panels.resize(2);
  StatusBar1->Panels[0].Width = 316;
  StatusBar1->Panels[1].Width = 316;

  OnActivate = [this] { FormActivate(); };
}

void TQVpMurosForm1::FormActivate() {
  StatusBar1->Panels[0].Text = "Directorio Datos: " + ruta_pantalla(CarpetaListado);
  StatusBar1->Panels[1].Text = "Archivo CPA: " + ruta_pantalla(ArchivoCpa);
  StatusBar1->Repaint();
}

bool abre_archivo_datos_muros(const std::string& archivo) {
  // Cleared before the file is tested, so a failed opening leaves no trace of the project loaded
  // earlier. The argument must not be one of these globals, because it is still read after the
  // loop.
  for (std::string* nombre :
       {&ArchivoDatos, &ArchivoCpa, &CarpetaProyecto, &CarpetaListado, &BaseObra, &NombreObra})
    nombre->clear();
  const int codigo = codigo_lectura_archivo(archivo);
  if (codigo == 0) {
    // Made absolute before fija_carpeta_actual changes the current folder; a relative name
    // resolved after that would start from the wrong place.
    const std::filesystem::path absoluta = std::filesystem::absolute(archivo);
    ArchivoDatos = ruta_sistema(absoluta);
    ArchivoCpa = ArchivoDatos;
    std::string nombre;
    separa_ruta_archivo(ArchivoDatos, nombre, CarpetaProyecto);
    CarpetaListado = CarpetaProyecto;
    fija_carpeta_actual(CarpetaProyecto);
    // Works on a copy, so the full name survives. Only the last extension goes: /obras/m1.v2.dat
    // gives the base /obras/m1.v2 and the job name m1.v2.
    const std::filesystem::path base = std::filesystem::path(absoluta).replace_extension();
    BaseObra = ruta_sistema(base);
    NombreObra = base.filename().string();
  }
  // Runs after success and failure alike, so the panels show either the new names or blanks. The
  // window may not have been created yet.
  if (QVpMurosForm1 != nullptr) QVpMurosForm1->FormActivate();
  if (codigo == 0) return true;
  muestra_error_ok(mensaje_apertura_archivo(codigo, archivo));
  return false;
}

namespace {

// Why a request ended, for the status line: the message of the exception, with the file an I/O
// error names in the host's form and its cause. A plain halt, or a write or read on a file that is
// not open (after a failed opening), tells its reason in the message shown just before it (a file
// that could not be made names the file and the cause).
std::string motivo(const ErrorPeticion& e, const std::string& ultimo_aviso) {
  // Both outcomes return here, so an I/O error never reaches the halt test below. With no earlier
  // message to quote, even the three not-open codes fall back to the error's own text.
  if (const auto* es = dynamic_cast<const ErrorES*>(&e)) {
    const bool sin_abrir = es->codigo() == 103 || es->codigo() == 104 || es->codigo() == 105;
    return sin_abrir && !ultimo_aviso.empty() ? ultimo_aviso : motivo_error_es(*es);
  }
  // A plain halt says nothing of itself; one with a reason of its own (the user's stop) says it.
  const bool sin_motivo =
      dynamic_cast<const Detencion*>(&e) != nullptr && std::string(e.what()) == Detencion().what();
  return sin_motivo && !ultimo_aviso.empty() ? ultimo_aviso : std::string(e.what());
}

// The callback holds a reference to the control, not a copy, so it must not be used after the
// window is gone. The same holds for linea_estado.
AvisoTexto linea_registro(ui::RichEdit& r) {
  return [&r](const std::string& t) { anade_linea_richedit(t, r); };
}

AvisoTexto linea_estado(ui::StatusBar& b) {
  return [&b](const std::string& t) { escribe_mensaje_estado(t, b); };
}

}  // namespace

void TQVpMurosForm1::Button1Click() {
  if (ArchivoDatos.empty()) {
    // Without a data file nothing can be read; the message must not name an empty file.
    const std::string texto = "No hay archivo de datos: abra el programa con golt muros <archivo>.";
    escribe_mensaje_estado(texto, *StatusBar2);
    muestra_mensaje(texto);
    return;
  }
  static constexpr const char* kOpciones[] = {"Encaje de muros", "Generación de DXF",
                                               "Cálculo de muros"};
  const int opcion = RadioGroup1->ItemIndex;
  // Also guards the indexing of kOpciones: an index of 3 or -1 gives false, and the array is then
  // never touched.
  const bool escribe = opcion >= 0 && opcion <= 2;
  // Taken before anything is read or written, as the reference point for the run: the handler
  // discards through it and the final line counts the written files from it.
  const ArchivosCalculo antes = archivos_resultado_muros();
  // Declared outside the try block so that the handler can still read the last message shown
  // during the run.
  UltimoAviso ultimo;
  try {
    // Done for every option, even the options window or no choice, so a data error stops those
    // too.
    const std::string descripcion = lee_datos_comunes_muros();
    switch (opcion) {
      case 0: {
        ui::RichEdit& log = *RichEdit1;
        const RegistroProgreso registro{linea_registro(log), [&log] { log.borra(); }};
        encaja_muros_obra(descripcion, registro, linea_estado(*StatusBar2));
        break;
      }
      case 1: {
        // Read before the drawing routine is called, so a refused field ends the request with no
        // drawing started. Without an options window the defaults of OpcionesDibujoMuros apply.
        const OpcionesDibujoMuros dibujo =
            QVpMurosForm2 != nullptr ? QVpMurosForm2->LeeOpcionesDibujo() : OpcionesDibujoMuros{};
        genera_dxf_muros_obra(descripcion, linea_registro(*RichEdit1), linea_estado(*StatusBar2),
                              dibujo);
        break;
      }
      case 2:
        calcula_muros_obra(descripcion, MurosDetenidos);
        break;
      case 3:
        if (QVpMurosForm2 != nullptr) QVpMurosForm2->Show();
        break;
      default:
        break;  // no option chosen: the common start only
    }
  } catch (const ErrorPeticion& e) {
    if (escribe) {
      antes.descarta();
      escribe_mensaje_estado(linea_ejecucion_detenida(kOpciones[opcion], motivo(e, ultimo.ultimo)),
                             *StatusBar2);
    }
    // Rethrows the same exception, so the caller still learns of the failure, including for
    // options that leave no status line here.
    throw;
  }
  if (!escribe) return;
  std::string texto = std::string(kOpciones[opcion]) + " terminado: " +
                      entero_a_texto(ObraMuros.numero_muros) + " muros";
  // The option is tested as well because the list outlives a run: a later placement or drawing
  // would otherwise report walls stopped by an earlier design. With 5 walls and 2 and 4 stopped,
  // the text reads "Cálculo de muros terminado: 5 muros (detenidos: 2 4)".
  if (opcion == 2 && !MurosDetenidos.empty()) {
    texto += " (detenidos:";
    for (int n : MurosDetenidos) texto += " " + entero_a_texto(n);
    texto += ")";
  }
  escribe_mensaje_estado(texto + "; archivos en " + ruta_pantalla(CarpetaProyecto) + " (" +
                             cuenta_escritos(antes.escritos().size()) + ")",
                         *StatusBar2);
}

TQVpMurosForm2::TQVpMurosForm2() {
  Name = "QVpMurosForm2";
  Caption = "MUROS: OPCIONES DEL PROGRAMA";
  SetBounds(0, 0, 420, 360);

  Label1 = crea<ui::Label>("Label1", nullptr, 8, 12, 100, 16);
  Label1->Caption = "Directorio OPC";
  Edit1 = crea<ui::Edit>("Edit1", nullptr, 112, 8, 290, 22);
  Label2 = crea<ui::Label>("Label2", nullptr, 8, 44, 200, 16);
  Label2->Caption = "1: Generales";
  Label3 = crea<ui::Label>("Label3", nullptr, 16, 68, 260, 16);
  Label3->Caption = "-Altura textos guitarra de replanteo";
  Edit4 = crea<ui::Edit>("Edit4", nullptr, 282, 64, 120, 22);
  // The texts set here and in Edit2 and Edit3 are the values a drawing uses until the user edits
  // them, so each must pass the checks in LeeOpcionesDibujo.
  Edit4->Text = "0.5";
  Label4 = crea<ui::Label>("Label4", nullptr, 8, 100, 200, 16);
  Label4->Caption = "2. Dibujo DXF";
  Label5 = crea<ui::Label>("Label5", nullptr, 16, 124, 260, 16);
  Label5->Caption = "- Color Hormigón Muro: ";
  Edit2 = crea<ui::Edit>("Edit2", nullptr, 282, 120, 120, 22);
  Edit2->Text = "1";
  Label6 = crea<ui::Label>("Label6", nullptr, 16, 152, 260, 16);
  Label6->Caption = "- Color Textos Guitarra de replanteo;";
  Edit3 = crea<ui::Edit>("Edit3", nullptr, 282, 148, 120, 22);
  Edit3->Text = "2";
  RichEdit1 = crea<ui::RichEdit>("RichEdit1", nullptr, 8, 184, 394, 130);
}

OpcionesDibujoMuros TQVpMurosForm2::LeeOpcionesDibujo() {
  OpcionesDibujoMuros o;
  try {
    // Fields are read in turn and the first refusal leaves the block, so later ones are not
    // checked until the next attempt. The options are returned only when all three were accepted.
    o.altura_textos =
        ui::lee_campo(*Edit4, "Altura textos guitarra de replanteo",
                      ui::Admite::entre(kAlturaTextosMinimaMuros, kAlturaTextosMaximaMuros));
    const ui::Admite color = ui::Admite::entero_entre(kColorMinimoMuros, kColorMaximoMuros);
    o.color_hormigon = ui::lee_campo_entero(*Edit2, "Color Hormigón Muro", color);
    o.color_textos = ui::lee_campo_entero(*Edit3, "Color Textos Guitarra de replanteo", color);
  } catch (const ui::CampoRechazado&) {
    Show();  // the refused field is marked on this window
    throw;
  }
  return o;
}

}  // namespace walls
