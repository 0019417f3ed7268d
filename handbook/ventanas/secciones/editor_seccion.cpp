// The section editor's controls and the section files (see editor_seccion.hpp): the handlers of
// TGOLTF1 declared in its region editor_seccion, and the binding of the editor links that the
// section pages call.

#include "handbook/ventanas/secciones/editor_seccion.hpp"

#include <string>
#include <vector>

#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/proyectos.hpp"
#include "handbook/ventanas/ayudas_dialogos.hpp"
#include "handbook/ventanas/ayudas_rejillas.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/secciones/clase_seccion.hpp"
#include "handbook/ventanas/secciones/enlaces_secciones.hpp"
#include "handbook/ventanas/secciones/formulario_parte.hpp"
#include "handbook/ventanas/secciones/seccion_generica.hpp"
#include "handbook/ventanas/secciones/secciones_golt.hpp"
#include "section/dibujo_seccion.hpp"
#include "section/registros.hpp"
#include "section/seccion.hpp"
#include "section/ventanas/listas_seccion.hpp"
#include "ui/componentes.hpp"
#include "ui/servicios.hpp"

namespace app {

namespace {

// Radio items of "Crear Sec. Gen." and their help pictures.
constexpr const char* kImagenesAyuda[] = {"SecTrapecios.gif", "SecYZ.gif", "Armaduras.gif",
                                          "SecExistente.gif", "ChapaDelgada.gif"};
constexpr int kNumeroImagenesAyuda = static_cast<int>(std::size(kImagenesAyuda));

// Columns 1 to 6 of the section-file grid follow the items 0 to 5 of the column chooser.
constexpr int kColumnasElegibles = 6;

// The window whose handlers the editor links call (nullptr when none is bound).
TGOLTF1* ventana_enlazada = nullptr;

// Part `parte` of the section (0: the whole section) drawn on the image, axes as asked.
void dibuja_parte_editor(TSeccion& s, ui::Image& imagen, int parte, bool ejes) {
  dibuja_seccion_ejes_propios(s, imagen, parte, ejes, true, kMargenDibujoEditor);
}

// The dataset's controls disabled while the object lives.
class ControlesSuspendidos {
 public:
  explicit ControlesSuspendidos(ui::DataSet& d) : d_(d) { d_.DisableControls(); }
  ~ControlesSuspendidos() { d_.EnableControls(); }
  ControlesSuspendidos(const ControlesSuspendidos&) = delete;
  ControlesSuspendidos& operator=(const ControlesSuspendidos&) = delete;

 private:
  ui::DataSet& d_;
};

}  // namespace

// ------------------------------------------------------------------------------------------------
// Texts and names

std::string archivo_ayuda_seccion(int item) {
  if (item < 0 || item >= kNumeroImagenesAyuda) return {};
  return std::string("\\BitMaps\\AyudaSeccionGen\\") + kImagenesAyuda[item];
}

std::string texto_borrado_secciones(const std::vector<std::string>& nombres) {
  std::string texto = "Se van a borrar los siguientes archivos: \r\r";
  for (const std::string& n : nombres) texto += n + "\r";
  return texto;
}

std::string texto_fallo_borrado(const std::string& ruta) {
  return "No se puede borrar el fichero: \r" + ruta;
}

// ------------------------------------------------------------------------------------------------
// Binding

TGOLTF1::LiberaEnlacesEditor::~LiberaEnlacesEditor() {
  if (ventana == nullptr || ventana_enlazada != ventana) return;
  EnlacesPaginasSeccion& e = enlaces_paginas_seccion();
  e.CheckInput1Click = nullptr;
  e.ToolButtonAyuda1Click = nullptr;
  e.ToolButton18Click = nullptr;
  e.DesprotegerClick = nullptr;
  ventana_enlazada = nullptr;
}

void TGOLTF1::DisenaEditorSeccion() {
  EnlacesPaginasSeccion& e = enlaces_paginas_seccion();
  e.CheckInput1Click = [this] { CheckInput1Click(); };
  e.ToolButtonAyuda1Click = [this] { ToolButtonAyuda1Click(); };
  e.ToolButton18Click = [this] { ToolButton18Click(); };
  e.DesprotegerClick = [this] { DesprotegerClick(); };
  ventana_enlazada = this;
  EnlacesEditorSeccion.ventana = this;

  CheckBoxEditSec1->OnClick = [this] { CheckBoxEditSec1Click(); };
  CheckBoxVerSec1->OnClick = [this] { CheckBoxVerSec1Click(); };
  ToolButton109->OnClick = [this] { ToolButton109Click(); };

  // "Gestor Secs.": the delete button after "CargaSecciones".
  ToolButton10 = crea_con_titulo<ui::ToolButton>(*this, "ToolButton10", ToolBarSecs1,
                                                 ToolButton9->Left + ToolButton9->Width,
                                                 ToolButton9->Top, 60, ToolButton9->Height,
                                                 "Borrar");
  ToolButton10->Hint = "Borrar Secciones";
  ToolButton10->ShowHint = true;
  ToolButton10->OnClick = [this] { ToolButton10Click(); };
  DBGridSecs->OnTitleClick = [this](ui::Columna& c) { DBGridSecsTitleClick(c); };
  // Shift and a click select the range of files from the row clicked before.
  DBGridSecs->OnMouseUp = [this](ui::BotonRaton, ui::EstadoTeclas estado, int, int) {
    marca_fila_seleccion(*DBGridSecs, estado);
  };
  CheckListBox1->OnClickCheck = [this] { CheckListBox1ClickCheck(); };
}

// ------------------------------------------------------------------------------------------------
// "Crear Sec. Gen."

void TGOLTF1::DesprotegerClick() {
  AyudaSeccionVisible = false;
  if (SeccionGenerica == nullptr) return;
  TSeccion& s = *SeccionGenerica;
  if (s.datos.num_partes < 1) {
    muestra_error_ok(texto_idioma(kTextoSinPartes));
    return;
  }
  dibuja_parte_editor(s, *Image3, 0, CheckBoxEditSec1->Checked);
  ModoEdicionParte = true;
  CheckInput1->Enabled = true;
  Desproteger->Enabled = false;
  activa_columnas_rejilla(*this, *DBGrid6, "1-12");
}

void TGOLTF1::CheckInput1Click() {
  AyudaSeccionVisible = false;
  if (SeccionGenerica == nullptr) return;
  TSeccion& s = *SeccionGenerica;
  const bool nueva = !ModoEdicionParte;
  if (!nueva && (s.datos.num_partes < 1 || ParteEdicion < 1)) {
    muestra_error_ok(texto_idioma(kTextoSinPartes));
    return;
  }

  // A new part takes the next place; it is given back unless it is stored (also when the grid
  // ends the request), so a refused part never stays in the section.
  const int partes_antes = s.datos.num_partes;
  const int parte_antes = ParteEdicion;
  bool guardada = !nueva;
  struct Devuelve {
    TSeccion& s;
    const int partes, parte;
    const bool& guardada;
    ~Devuelve() {
      if (guardada) return;
      s.datos.num_partes = partes;
      ParteEdicion = parte;
    }
  } devuelve{s, partes_antes, parte_antes, guardada};
  if (nueva) {
    if (s.datos.num_partes >= kMaxPartes) {
      muestra_error_ok(texto_idioma(kTextoSinPartes));
      return;
    }
    s.datos.num_partes = s.datos.num_partes + 1;
    ParteEdicion = s.datos.num_partes;
  }

  bool datos_ok = false, material_ok = false, area_ok = false;
  CargaNuevaParteAMemoriayDibuja(ParteEdicion, datos_ok, material_ok, area_ok);
  const bool correcta = datos_ok && material_ok && area_ok;
  if (correcta) guardada = true;

  if (correcta && nueva) {
    s.EscribeSeccionGolt(false, false);
    llena_tabla_propiedades(s, *ClientDataSetProp1, false, false);
    carga_formulario_parte(s, ParteEdicion, CheckBoxEditSec1->Checked, false);
  }
  if (correcta) {
    s.LeeArchivoSec(false, "", false, true);
    llena_tabla_propiedades(s, *ClientDataSetProp1, false, false);
    for (ui::ToolButton* b : {ToolButton65, BorrarParte1, cdg1, Desproteger}) b->Enabled = true;
    CheckInput1->Enabled = false;
    ModoEdicionParte = false;
    protege_columnas_rejilla(*this, *DBGrid6, "1-F");
  }
  Desproteger->Enabled = true;
}

void TGOLTF1::CheckBoxEditSec1Click() {
  if (SeccionGenerica == nullptr || SeccionGenerica->datos.num_partes < 1) return;
  const bool ejes = CheckBoxEditSec1->Checked;
  dibuja_parte_editor(*SeccionGenerica, *Image4, ParteEdicion, ejes);
  dibuja_parte_editor(*SeccionGenerica, *Image3, 0, ejes);
}

void TGOLTF1::CheckBoxVerSec1Click() {
  if (SeccionPrincipal == nullptr || SeccionPrincipal->datos.num_partes < 1) return;
  const bool ejes = CheckBoxVerSec1->Checked;
  dibuja_parte_editor(*SeccionPrincipal, *ImageVerSec2, ParteActual, ejes);
  dibuja_parte_editor(*SeccionPrincipal, *ImageVerSec1, 0, ejes);
}

void TGOLTF1::ToolButtonAyuda1Click() {
  if (AyudaSeccionVisible) {
    AyudaSeccionVisible = false;
    Image3->Proportional = false;
    Image3->Center = false;
    if (SeccionGenerica != nullptr && SeccionGenerica->datos.num_partes >= 1)
      dibuja_parte_editor(*SeccionGenerica, *Image3, 0, CheckBoxEditSec1->Checked);
    else
      Image3->Picture.Clear();
    return;
  }
  const std::string archivo = archivo_ayuda_seccion(RadioGroup1->ItemIndex);
  if (archivo.empty()) return;  // no part type chosen: nothing to explain
  // The picture first: a missing file ends the request with the section still shown.
  Image3->Picture.LoadFromFile(CarpetaPrograma + archivo);
  AyudaSeccionVisible = true;
  Image3->Proportional = true;
  Image3->Center = true;
}

namespace {

// The materials folder of the project a section file belongs to: the parent of the file's folder
// (its "Secciones\" folder) followed by "Materiales\".
std::string carpeta_materiales_de_seccion(const std::string& archivo_seccion) {
  std::string archivo, carpeta;
  separa_ruta_archivo(archivo_seccion, archivo, carpeta);
  if (!carpeta.empty() && carpeta.back() == '\\') carpeta.pop_back();
  const std::size_t barra = carpeta.rfind('\\');
  const std::string obra = barra == std::string::npos ? std::string() : carpeta.substr(0, barra + 1);
  return obra + "Materiales\\";
}

}  // namespace

void TGOLTF1::ToolButton18Click() {
  ui::OpenDialog dialogo;
  dialogo.InitialDir = CarpetaProyectoActual + "Secciones";
  dialogo.FileName = "*.sec";
  if (SeccionGenerica != nullptr && dialogo.Execute()) {
    TSeccion& s = *SeccionGenerica;
    std::string archivo, carpeta;
    separa_ruta_archivo(dialogo.FileName, archivo, carpeta);
    CarpetaProyecto = CarpetaProyectoActual;
    // The section read and worked out on a copy first: one that cannot be opened leaves the
    // editor as it was.
    std::string nombre;
    bool perfil = false;
    abre_seccion_comprobada(s, dialogo.FileName, [&](TSeccion& leida) {
      leida.carpeta_seccion = carpeta;
      leida.nombre_archivo = archivo;
      // The laws of the section are those of its own project, whichever section is active.
      leida.materiales.carpeta = carpeta_materiales_de_seccion(dialogo.FileName);
      leida.LeeArchivoSec(false, "", false, true);
      nombre = leida.datos.nombre;
      perfil = leida.datos.tipo == "PMet";
      if (perfil) {
        // A rolled profile is edited through its shear-area variant.
        leida.datos.nombre += "-V";
        leida.nombre_archivo = leida.datos.nombre + ".SEC";
        leida.LeeArchivoSec(false, "", true, true);
      }
    });
    // The page's working file, in the project's auxiliary folder, starts as the section opened.
    const std::string trabajo =
        carpeta_trabajo_proyecto() + std::string(kSeccionTrabajoGenerica) + ".SEC";
    if (ruta_host(carpeta + archivo) != ruta_host(trabajo))
      copia_archivo(carpeta + archivo, trabajo);
    LabeledEdit4->Text = nombre;
    if (perfil) ReconstruirTablaChapas = 1;

    ModoEdicionParte = false;
    SeccionAbiertaEnEditor = true;
    estado_parte_cargada_gen(*this);
    Desproteger->Enabled = true;

    llena_combo_materiales(s.materiales.carpeta, *ComboBoxEx2, "ALL", "", {}, true);
    ParteEdicion = 1;
    llena_tabla_propiedades(s, *ClientDataSetProp1, false, perfil);
    carga_formulario_parte(s, ParteEdicion, CheckBoxEditSec1->Checked, true);
    s.LeeArchivoSec(false, "", perfil, true);

    for (int i = 1; i < DBGrid6->Columns.Count(); ++i) {
      DBGrid6->Columns[i].ReadOnly = true;
      DBGrid6->Columns[i].Color = ui::clMenuBar;
    }
    for (ui::Control* c : std::initializer_list<ui::Control*>{Label7, ComboBoxEx2,
                                                             LabeledEditGrp1})
      c->Enabled = false;
    RecuerdaSeccionGenerica();  // as opened: nothing for the question before closing
  }
  protege_columnas_rejilla(*this, *DBGrid6, "1-F");
}

// ------------------------------------------------------------------------------------------------
// "Ver Sección" and "Gestor Secs."

void TGOLTF1::ToolButton109Click() { ImprimeSec(); }

void TGOLTF1::DBGridSecsTitleClick(ui::Columna& columna) {
  ordena_por_columna(*ClientDataSetSecs, columna, *DBGridSecs);
  ClientDataSetSecs->First();
}

void TGOLTF1::CheckListBox1ClickCheck() {
  for (int i = 1; i <= kColumnasElegibles && i < DBGridSecs->Columns.Count(); ++i) {
    const bool visible = CheckListBox1->Checked(i - 1);
    if (DBGridSecs->Columns[i].Visible != visible) DBGridSecs->Columns[i].Visible = visible;
  }
}

void TGOLTF1::ToolButton10Click() {
  ui::DataSet& t = *ClientDataSetSecs;
  ControlesSuspendidos suspendidos(t);
  std::vector<std::string> nombres;
  ui::FilasSeleccionadas& filas = DBGridSecs->SelectedRows;
  for (int i = 0; i < filas.Count(); ++i) {
    t.GotoBookmark(filas[i]);
    nombres.push_back(t.Fields[0].AsString() + ".SEC");
  }
  if (ui::servicios().dialogo_mensaje(texto_borrado_secciones(nombres), ui::TipoMensaje::mtWarning,
                                      ui::mbOKCancel) != ui::mrOk)
    return;
  // The project folder ends with its separator already.
  std::string carpeta = CarpetaProyectoActual;
  if (!carpeta.empty() && carpeta.back() != '\\') carpeta += '\\';
  carpeta += "secciones\\";
  for (const std::string& n : nombres) {
    const std::string ruta = carpeta + n;
    if (!borra_fichero(ruta)) muestra_mensaje(texto_fallo_borrado(ruta_pantalla(ruta)));
  }
  filas.Clear();
}

}  // namespace app
