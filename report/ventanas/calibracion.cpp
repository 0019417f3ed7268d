/*
 * Compares two result files line by line, with a unit factor and a percentage tolerance, and shows
 * a validation picture in a second window. Whenever a path field changes and names a readable
 * file, that file is loaded into the box on its side. The comparison takes its input from the
 * fields: it checks both files, then the numbers, and only then reads the two files in step. At
 * each differing component it shows both files up to that line and asks whether to go on. It
 * counts on detiene_con_mensaje and detiene_programa not returning.
 */
#include "report/ventanas/calibracion.hpp"

#include <algorithm>
#include <cmath>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/lstcondp.hpp"
#include "common/numericos.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/servicios.hpp"
#include "ventanas_comunes/mensajes_progreso.hpp"

namespace report {

// Neither constructor sets these pointers; they stay null until whoever creates the windows
// assigns them.
TCalibrarForm* CalibrarForm = nullptr;
TQVpValidacion* QVpValidacion = nullptr;

namespace {

// Lines that are empty once trimmed do not count as text, so blank lines at the end of the longer
// file are not reported as surplus.
bool tiene_texto(const std::string& linea) { return !recorta(linea).empty(); }

// What is wrong with the origin or final file ("origen", "final") named `nombre`: "" when it can
// be read, else the message naming it as the user reads it.
std::string aviso_archivo(const std::string& cual, const std::string& nombre) {
  // The order separates two cases: a missing file gets the first message, and one that is there
  // but fails the second test gets the other.
  if (!existe_fichero(nombre)) return "Archivo " + cual + " no existe " + ruta_pantalla(nombre);
  if (!existe_archivo(nombre))
    return "Archivo " + cual + " no se puede leer " + ruta_pantalla(nombre);
  return {};
}

// A file chosen in the dialog goes to its field when it can be read; else its message, and the
// field keeps what it held.
void elige_archivo(ui::OpenDialog& dialogo, const std::string& cual, ui::Edit& campo) {
  // Cancelling the dialog leaves the field untouched and shows no message.
  if (!dialogo.Execute()) return;
  const std::string aviso = aviso_archivo(cual, dialogo.FileName);
  if (aviso.empty())
    campo.escribe(ruta_pantalla(dialogo.FileName));
  else
    muestra_mensaje(aviso);
}

}  // namespace

TCalibrarForm::TCalibrarForm() {
  Name = "CalibrarForm";
  Caption = "Calibrar Archivos";
  SetBounds(0, 0, 780, 560);
  Visible = false;
  auto etiqueta = [this](const char* nombre, int l, int t, int w, const char* texto) {
    auto* e = crea<ui::Label>(nombre, nullptr, l, t, w, 16);
    e->Caption = texto;
    return e;
  };
  Label1 = etiqueta("Label1", 8, 8, 120, "Archivo origen");
  Edit1 = crea<ui::Edit>("Edit1", nullptr, 8, 26, 560, 21);
  Button1 = crea<ui::Button>("Button1", nullptr, 576, 24, 75, 25);
  Button1->Caption = "Buscar";
  Label2 = etiqueta("Label2", 8, 56, 120, "Archivo final");
  Edit2 = crea<ui::Edit>("Edit2", nullptr, 8, 74, 560, 21);
  Button2 = crea<ui::Button>("Button2", nullptr, 576, 72, 75, 25);
  Button2->Caption = "Buscar";
  Label3 = etiqueta("Label3", 8, 106, 110, "Tolerancia [%]");
  Edit3 = crea<ui::Edit>("Edit3", nullptr, 8, 124, 80, 21);
  // The starting values compare from the first line of each file in the same units, with a
  // tolerance of 2 %. They are plain texts, checked only when the comparison starts.
  Edit3->Text = "2";
  Label4 = etiqueta("Label4", 128, 106, 160, "Empezar a leer en línea");
  Edit4 = crea<ui::Edit>("Edit4", nullptr, 128, 124, 80, 21);
  Edit4->Text = "1";
  Label5 = etiqueta("Label5", 304, 106, 160, "Empezar a leer en línea");
  Edit5 = crea<ui::Edit>("Edit5", nullptr, 304, 124, 80, 21);
  Edit5->Text = "1";
  Label6 = etiqueta("Label6", 480, 106, 230, "Unidades: Origen x Factor = Final");
  Edit6 = crea<ui::Edit>("Edit6", nullptr, 480, 124, 80, 21);
  Edit6->Text = "1";
  Button3 = crea<ui::Button>("Button3", nullptr, 600, 120, 160, 27);
  Button3->Caption = "Comenzar Calibración";
  Label7 = etiqueta("Label7", 8, 156, 300, "");
  // The two boxes side by side inside the client area (the form's size less its frame).
  Memo1 = crea<ui::Memo>("Memo1", nullptr, 8, 176, 370, 336);
  Memo2 = crea<ui::Memo>("Memo2", nullptr, 386, 176, 370, 336);
  // Without wrapping, each line of a file takes one row, and the fixed-width font keeps columns
  // aligned, so the two boxes can be read against each other.
  for (ui::Memo* m : {Memo1, Memo2}) {
    m->ScrollBars = ui::Memo::Barras::ssBoth;
    m->WordWrap = false;
    m->Font.Name = "Courier New";
  }
  OpenDialog1 = crea_componente<ui::OpenDialog>("OpenDialog1");

  Button1->OnClick = [this] { Button1Click(); };
  Button2->OnClick = [this] { Button2Click(); };
  Button3->OnClick = [this] { Button3Click(); };
  Edit1->OnChange = [this] { Edit1Change(); };
  Edit2->OnChange = [this] { Edit2Change(); };
}

void TCalibrarForm::Button1Click() { elige_archivo(*OpenDialog1, "origen", *Edit1); }

void TCalibrarForm::Button2Click() { elige_archivo(*OpenDialog1, "final", *Edit2); }

void TCalibrarForm::Button3Click() { compara_archivos_resultados(); }

void TCalibrarForm::Edit1Change() {
  // Runs at each change of the field. A half-typed path names no readable file, and the box then
  // keeps what it showed.
  if (existe_archivo(Edit1->Text)) carga_archivo_memo(Edit1->Text, *Memo1);
}

void TCalibrarForm::Edit2Change() {
  if (existe_archivo(Edit2->Text)) carga_archivo_memo(Edit2->Text, *Memo2);
}

void TCalibrarForm::muestra_lineas_memo(const std::string& archivo, int lineas, ui::Memo& memo) {
  memo.Clear();
  TArchivoTexto f;
  abre_lectura(f, archivo);
  if (!f.abierto()) return;
  for (int i = 0; i < lineas && !f.fin_archivo(); ++i) memo.Lines.Add(f.lee_linea());
  memo.Repaint();
}

void TCalibrarForm::compara_archivos_resultados() {
  const std::string origen = Edit1->Text, final_ = Edit2->Text;
  struct Comprobacion {
    bool falla;
    std::string mensaje;
  };
  // A file that is missing or cannot be read is named in its message.
  const std::string aviso_origen = origen.empty() ? "" : aviso_archivo("origen", origen);
  const std::string aviso_final = final_.empty() ? "" : aviso_archivo("final", final_);
  // The checks run in this order and the first that fails is the one reported. An empty name is
  // not passed to aviso_archivo, since it has its own message. The window starts hidden, so it is
  // shown before the message appears.
  for (const Comprobacion& c : {Comprobacion{origen.empty(), "Archivo de origen no especificado"},
                                Comprobacion{final_.empty(), "Archivo final no especificado"},
                                Comprobacion{!aviso_origen.empty(), aviso_origen},
                                Comprobacion{!aviso_final.empty(), aviso_final}}) {
    if (!c.falla) continue;
    Show();
    detiene_con_mensaje(c.mensaje);
  }
  // The numbers of the comparison, each refused naming its field before either file is read. The
  // two start lines share their caption: the name says which file each one is.
  const std::string linea = ui::nombre_campo(Label4->Caption);
  const int inicio_o =
      ui::lee_campo_entero(*Edit4, linea + " (archivo origen)", ui::Admite::entero_desde(1));
  const int inicio_f =
      ui::lee_campo_entero(*Edit5, linea + " (archivo final)", ui::Admite::entero_desde(1));
  // A tolerance of 0 is allowed, whereas the factor must be greater than 0.
  const double tolerancia =
      ui::lee_campo(*Edit3, ui::nombre_campo(Label3->Caption), ui::Admite::no_negativo());
  const double factor =
      ui::lee_campo(*Edit6, ui::nombre_campo(Label6->Caption), ui::Admite::positivo());

  carga_archivo_memo(origen, *Memo1);
  carga_archivo_memo(final_, *Memo2);
  TArchivoTexto fo, ff;
  abre_lectura(fo, origen);
  abre_lectura(ff, final_);
  if (!fo.abierto() || !ff.abierto()) detiene_programa();

  for (int i = 1; i < inicio_o && !fo.fin_archivo(); ++i) fo.salta_linea();
  for (int i = 1; i < inicio_f && !ff.fin_archivo(); ++i) ff.salta_linea();
  int n_o = inicio_o - 1, n_f = inicio_f - 1;
  // Lines of one file read after the other one ended.
  int sobran = 0, primera_sobrante = 0;
  bool sobran_de_origen = false;

  while (!fo.fin_archivo() || !ff.fin_archivo()) {
    // Both ends are noted before reading, because reading the last line changes the answer and
    // that line would then be taken for missing.
    const bool acabado_o = fo.fin_archivo(), acabado_f = ff.fin_archivo();
    // Both counters rise on each turn, even for a file that has ended. Its counter then passes its
    // last line, and muestra_lineas_memo simply stops at the end of the file.
    ++n_o;
    ++n_f;
    const std::string lo = acabado_o ? std::string() : fo.lee_linea();
    const std::string lf = acabado_f ? std::string() : ff.lee_linea();
    if (acabado_o != acabado_f) {
      const std::string& resto = acabado_o ? lf : lo;
      if (tiene_texto(resto)) {
        if (sobran == 0) primera_sobrante = acabado_o ? n_f : n_o;
        sobran_de_origen = acabado_f;
        ++sobran;
      }
      continue;
    }
    if (lo == lf) continue;
    // The result holds one code per component of the line. Only kDistinto and kSoloUnLado stop the
    // comparison; any other code lets the component pass.
    const std::vector<int> r = compara_lineas_resultados(lo, lf, factor, tolerancia);
    for (std::size_t k = 0; k < r.size(); ++k) {
      if (r[k] != kDistinto && r[k] != kSoloUnLado) continue;
      muestra_lineas_memo(origen, n_o, *Memo1);
      muestra_lineas_memo(final_, n_f, *Memo2);
      muestra_mensaje("Error encontrado en componente " +
                      entero_a_texto(static_cast<long long>(k) + 1));
      // Asked for each differing component, so a line with three differences can ask three times.
      // Only mrYes goes on; any other answer ends the comparison.
      const int respuesta =
          ui::servicios().caja_mensaje("Error en calibracion", "¿Continuar la calibración?",
                                       ui::mbYesNo, ui::TipoMensaje::mtCustom, ui::mrNone);
      if (respuesta != ui::mrYes) detiene_programa();
    }
  }
  fo.cierra();
  ff.cierra();
  // Surplus lines are reported once, after both files have been read through, instead of stopping
  // at each one.
  if (sobran > 0) {
    muestra_lineas_memo(origen, n_o, *Memo1);
    muestra_lineas_memo(final_, n_f, *Memo2);
    const std::string largo = sobran_de_origen ? "origen" : "final";
    const std::string corto = sobran_de_origen ? "final" : "origen";
    muestra_mensaje("El archivo " + largo + " tiene " + entero_a_texto(sobran) +
                    (sobran == 1 ? " línea" : " líneas") + " más que el archivo " + corto +
                    ", desde la línea " + entero_a_texto(primera_sobrante));
  }
  // Also shown after differences that the user chose to pass over, so it means that the files were
  // read to the end, not that they agree.
  muestra_mensaje("Calibración de archivo finalizada");
}

// ------------------------------------------------------------------------------------------------

std::string archivo_imagen_validacion() { return CarpetaPrograma + "\\BitMaps\\Validacion.svg"; }

TQVpValidacion::TQVpValidacion() {
  Name = "QVpValidacion";
  Caption = "Validación";
  SetBounds(0, 0, 800, 600);
  WindowState = ui::EstadoVentana::wsMaximized;
  Visible = false;
  PopupMenu1 = crea_componente<ui::PopupMenu>("PopupMenu1");
  zoom1 = PopupMenu1->Items.Add("zoom1", "zoom");
  zoom1->OnClick = [this] { zoom1Click(); };
  TrackBar1 = crea<ui::TrackBar>("TrackBar1", nullptr, 0, 555, 800, 45);
  // The bar takes the bottom edge and the picture fills what is left, so the sizes given here stop
  // mattering once the window is maximized.
  TrackBar1->Align = ui::Alineacion::alBottom;
  Image1 = crea<ui::Image>("Image1", nullptr, 0, 0, 800, 555);
  Image1->Align = ui::Alineacion::alClient;
  Image1->Stretch = true;
  Image1->Proportional = true;
  Image1->Transparent = true;
  Image1->PopupMenuControl = PopupMenu1;
  OnShow = [this] { FormShow(); };
}

void TQVpValidacion::FormShow() {
  const std::string archivo = archivo_imagen_validacion();
  // The picture is loaded on the first showing and kept for later ones. If its file is missing the
  // window opens empty, without a message, and the next showing tries again.
  if (Image1->Picture.Empty() && existe_fichero(archivo)) Image1->Picture.LoadFromFile(archivo);
}

void TQVpValidacion::zoom1Click() {
  // With Stretch still on, dropping the proportions makes the picture fill the whole area,
  // distorted if its shape differs from the window's.
  Image1->Proportional = false;
  Image1->Repaint();
}

}  // namespace report
