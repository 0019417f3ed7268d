// Opening, saving and listing sections in the main window, the section manager page and the
// active section sent to the report or shown in the parametric box frame (conventions in
// secciones_golt.hpp).

#include "handbook/ventanas/secciones/secciones_golt.hpp"

#include <string>
#include <vector>

#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/errores.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "ventanas_comunes/ayudas_controles.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/filas_propiedades.hpp"
#include "handbook/proyectos.hpp"
#include "handbook/ventanas/arranque_golt.hpp"
#include "handbook/ventanas/ayudas_dialogos.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/informe/piezas_informe.hpp"
#include "handbook/ventanas/secciones/clase_seccion.hpp"
#include "handbook/ventanas/secciones/enlaces_secciones.hpp"
#include "report/ventanas/arbol_memoria.hpp"
#include "report/ventanas/editor_texto.hpp"
#include "report/ventanas/html_rejillas.hpp"
#include "section/contornos_seccion.hpp"
#include "section/dibujo_seccion.hpp"
#include "section/seccion.hpp"
#include "section/ventanas/listas_seccion.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/componentes.hpp"
#include "ui/servicios.hpp"

namespace app {

bool SeccionCargada = false;

std::function<void()>& calculo_general_elu() {
  static std::function<void()> enlace;
  return enlace;
}

void reinicia_secciones_golt() {
  SeccionCargada = false;
  calculo_general_elu() = nullptr;
}

namespace {

// Interface texts.
constexpr int kTextoFaltaNombre = 8;
constexpr int kTextoSeccion = 60, kTextoGuardada = 61;
constexpr int kTextoArchivoExiste = 72, kTextoSustituir = 73;
constexpr int kTextoApartadoSeccion = 231;
constexpr int kTextoDefinicion = 247, kTextoPropiedades = 248;

// Section files the window's list leaves out: the plotting sections of the strain plane and the
// stresses, and the provisional parametric section.
const TextosExcluidos kSeccionesAuxiliares = {"PLDEFOR", "PTENSION", "X-Provisional"};

// The length of "Secciones\": a section's folder less it, plus "Materiales\", is its materials
// folder.
constexpr int kLargoCarpetaSecciones = 10;

// The image the side-image button shows while Panel8 is shown.
constexpr int kImagenLateralesVisibles = 519;

// Grids of "Ver Sección".
constexpr int kAltoRejillaVerSec = 96;
constexpr int kAnchoColumnaParte = 80;

// The section manager table's fields and grid titles, in order.
constexpr const char* kCamposSecs[] = {
    "Nombre Seccion", "Tipo", "Ancho", "Canto", "Diametro", "n. barras ancho", "n. barras canto"};
constexpr const char* kTitulosSecs[] = {
    "Nombre Seccion", "Tipo", "Ancho", "Canto", "Diámetro", "nº barras ancho", "nº barras canto"};
constexpr const char* kFiltroSecs = "x/-/-";

// The text a control shows: an edit's or a combo's text, else its caption.
std::string texto_control(const ui::Control& c) {
  if (const auto* e = dynamic_cast<const ui::Edit*>(&c)) return e->Text;
  if (const auto* cb = dynamic_cast<const ui::ComboBox*>(&c)) return cb->Text;
  return c.Caption;
}

// Column groups of a frame type: the bar groups that are columns.
bool es_grupo_pilar(int tipo_portico, int grupo) {
  switch (tipo_portico) {
    case 0:
    case 1:
      return grupo == 1;
    case 2:
    case 3:
    case 4:
    case 5:
      return grupo == 1 || grupo == 3;
    case 7:
      return grupo == 1 || grupo == 4;
    default:
      return false;
  }
}

// The fields of `texto` between the separator characters, empty fields kept.
std::vector<std::string> trozos(const std::string& texto, char separador) {
  std::vector<std::string> r(1);
  for (char c : texto) {
    if (c == separador)
      r.emplace_back();
    else
      r.back() += c;
  }
  return r;
}

double real_o_fallo(const std::string& texto) {
  double v = 0.0;
  bool ok = false;
  lee_real_flag(texto, v, ok);
  return v;
}

int entero_o_fallo(const std::string& texto) {
  int v = 0;
  bool ok = false;
  lee_entero_flag(texto, v, ok);
  return v;
}

// Field k (from 1) of `texto` split at `separador` (separa_campos: "x" past the last field).
std::string campo_separado(const std::string& texto, char separador, int k) {
  int n = 0;
  TCampos campos;
  separa_campos(texto, separador, n, campos);
  return campos[k];
}

// Columns of a read-only grid of "Ver Sección": every column read-only on the menu-bar colour.
void protege_rejilla(ui::DBGrid& rejilla) {
  rejilla.Height = kAltoRejillaVerSec;
  for (int i = 0; i < rejilla.Columns.Count(); ++i) {
    rejilla.Columns[i].ReadOnly = true;
    rejilla.Columns[i].Color = ui::clMenuBar;
  }
}

// The properties table of "Ver Sección" refilled, and part n shown in the viewer's controls.
void muestra_parte_vista(TGOLTF1& v, TSeccion& s, int n) {
  llena_tabla_propiedades(s, *v.ClientDataSetVerSec1, false, false);
  carga_formulario_parte(s, n, v.CheckBoxVerSec1->Checked, true);
}

}  // namespace

// ------------------------------------------------------------------------------------------------
// Opening a section file only when the pages can show it

void abre_seccion_comprobada(TSeccion& seccion, const std::string& archivo,
                             const std::function<void(TSeccion&)>& lee) {
  TSeccion leida = seccion;
  try {
    lee(leida);
    comprueba_area_seccion(leida);
    // The rows of the properties table, on a copy of their own (each row leaves every part
    // active).
    TSeccion filas = leida;
    for (int r = 1; r <= filas.datos.num_partes + 1; ++r) calcula_fila_propiedades(filas, r);
  } catch (const ErrorCalculo& e) {
    // A computation that cannot be done on the section: the file is named once.
    const std::string ruta = ruta_pantalla(archivo);
    const std::string causa = e.what();
    if (causa.find(ruta) != std::string::npos) throw;
    throw ErrorCalculo("No se puede abrir la sección del archivo " + ruta + ": " + causa);
  }
  seccion = std::move(leida);
}

// ------------------------------------------------------------------------------------------------
// Name helpers of the section manager

bool filtra_nombre_seccion(const std::string& nombre, const std::string& filtro) {
  const std::vector<std::string> f = trozos(filtro, '/');
  std::string resto = nombre;
  for (std::size_t i = 0; i < 3; ++i) {
    const std::string buscado = i < f.size() ? f[i] : std::string();
    const std::size_t p = resto.find(buscado);
    if (p == std::string::npos) return false;
    // What follows the first character of the occurrence (a whole character, accents included).
    std::size_t siguiente = p + 1;
    while (siguiente < resto.size() &&
           (static_cast<unsigned char>(resto[siguiente]) & 0xC0) == 0x80)
      ++siguiente;
    resto = p < resto.size() ? resto.substr(siguiente) : std::string();
  }
  return true;
}

NombreSeccionRectangular lee_nombre_seccion_rectangular(const std::string& nombre) {
  NombreSeccionRectangular r;
  int n = 0;
  TCampos campos;
  separa_campos(nombre, 'R', n, campos);
  const std::string medidas = campos[n];
  double ancho = 0.0;
  bool ok = false;
  lee_real_defecto(campo_separado(medidas, 'x', 1), ancho, ok, 0.0);
  r.ancho = ancho;
  const std::string resto = campo_separado(medidas, 'x', 2);
  r.canto = real_o_fallo(campo_separado(resto, '-', 1));
  const std::string barras = campo_separado(resto, '-', 2);
  r.barras_ancho = entero_o_fallo(campo_separado(barras, '_', 1));
  r.barras_canto = entero_o_fallo(campo_separado(barras, '_', 2));
  r.diametro = real_o_fallo(campo_separado(campo_separado(resto, '-', 3), '.', 1));
  return r;
}

// ------------------------------------------------------------------------------------------------
// Design of "Gestor Secs." and of the active-section panel

void TGOLTF1::DisenaGestorSecciones() {
  const int ancho = TabSheet5->Width;
  const int alto = TabSheet5->Height;
  ToolBarSecs1 = crea_barra_titulada(*this, "ToolBarSecs1", TabSheet5, 0, ancho);
  crea_botones_barra(*this, *ToolBarSecs1, {{&ToolButton9, "ToolButton9", "CargaSecciones", 100}});
  ToolButton9->OnClick = [this] { ToolButton9Click(); };

  CheckListBox1 = crea<ui::CheckListBox>("CheckListBox1", TabSheet5, 0, 31, 150, 120);
  for (const char* t : {"Tipo", "Ancho", "Canto", "Diámetro", "nº barras ancho", "nº barras canto"})
    CheckListBox1->Items.Add(t);
  for (int i = 0; i < CheckListBox1->Items.Count(); ++i) CheckListBox1->SetChecked(i, true);
  LabeledEditSeparadores1 = crea_edit_etiquetado(*this, "LabeledEditSeparadores1", 0, 175, 150,
                                                 "Separadores", kFiltroSecs, TabSheet5);
  LabeledEditSeparadores1->Visible = false;

  ClientDataSetSecs = crea_componente<ui::DataSet>("ClientDataSetSecs");
  ClientDataSetSecs->FieldDefs.Add(kCamposSecs[0], ui::TipoCampo::ftString, 20);
  ClientDataSetSecs->FieldDefs.Add(kCamposSecs[1], ui::TipoCampo::ftString, 4);
  // What each column admits as it is typed: the rectangle's width and depth above 0 [cm], its
  // bars' diameter [mm] and counts from 0 (a rectangle without bars).
  ui::DefinicionesCampos& campos = ClientDataSetSecs->FieldDefs;
  for (int i = 2; i <= 3; ++i)
    campos.Add(kCamposSecs[i], ui::TipoCampo::ftFloat, ui::Admite::positivo());
  campos.Add(kCamposSecs[4], ui::TipoCampo::ftFloat, ui::Admite::no_negativo());
  for (int i = 5; i <= 6; ++i)
    campos.Add(kCamposSecs[i], ui::TipoCampo::ftInteger, ui::Admite::entero_desde(0));
  ClientDataSetSecs->CreateDataSet();
  DataSourceSecs = crea_componente<ui::DataSource>("DataSourceSecs");
  DataSourceSecs->SetDataSet(ClientDataSetSecs);
  DBGridSecs = crea<ui::DBGrid>("DBGridSecs", TabSheet5, 156, 31, ancho - 156, alto - 31);
  DBGridSecs->Options.dgMultiSelect = true;
  DBGridSecs->SetDataSource(DataSourceSecs);
  DBGridSecs->Columns.Clear();
  for (int i = 0; i < 7; ++i) {
    ui::Columna& c = DBGridSecs->Columns.Add();
    c.FieldName = kCamposSecs[i];
    c.Title.Caption = kTitulosSecs[i];
    c.Title.Alignment = ui::AlineacionTexto::taCenter;
    c.Width = i == 0 ? 140 : 90;
  }

  // The side panel of the side-image button: the active section.
  StaticTextSeccionActiva1 = crea_con_titulo<ui::Label>(*this, "StaticTextSeccionActiva1", Panel8,
                                                        4, 8, 112, 32, "Sección Activa:");
  StaticTextSeccionActiva1->WordWrap = true;
  ImageSeccionActiva1 = crea<ui::Image>("ImageSeccionActiva1", Panel8, 4, 44, 112, 112);

  // The section menu, "Visualizar" and the buttons of the section pages that lead here.
  Seccin1->OnClick = [this] { Seccin1Click(); };
  Abrir1->OnClick = [this] { Abrir1Click(); };
  Visualizar3->OnClick = [this] { Visualizar3Click(); };
  if (AbreSeccionVerSec1 != nullptr && !AbreSeccionVerSec1->OnClick)
    AbreSeccionVerSec1->OnClick = [this] { AbreSeccionVerSec1Click(); };
  if (GrabaSec1 != nullptr && !GrabaSec1->OnClick)
    GrabaSec1->OnClick = [this] { GrabaSec1Click(); };
  if (ToolButton109 != nullptr && !ToolButton109->OnClick)
    ToolButton109->OnClick = [this] { ImprimeSec(); };
}

// ------------------------------------------------------------------------------------------------
// Opening a section

void TGOLTF1::AbreSeccionVerSec1Click() { Abrir1Click(); }

void TGOLTF1::MuestraSeccionActiva() {
  if (SeccionPrincipal == nullptr) return;
  TSeccion& s = *SeccionPrincipal;
  // The check pages show nothing of the section that was active before.
  OlvidaResultadosSeccion();
  // "Ver Sección": name, part stepping, materials, part 1 and the properties.
  LabeledEditVerSec3->Text = s.datos.nombre;
  ParteSiguienteVerSec1->Enabled = s.datos.num_partes != 1;
  ParteAnteriorVerSec1->Enabled = false;
  llena_combo_materiales(s.materiales.carpeta, *ComboBoxExVerSec1, "ALL", "", {}, true);
  ParteActual = 1;
  muestra_parte_vista(*this, s, ParteActual);
  // The active section beside the pages.
  StaticTextSeccionActiva1->Caption = "Sección Activa: " + mayusculas(s.datos.nombre);
  dibuja_seccion_ejes_propios(s, *ImageSeccionActiva1, 0, true, true, 0.2);
}

void TGOLTF1::Abrir1Click() {
  ui::OpenDialog dialogo;
  dialogo.InitialDir = CarpetaProyectoActual + "Secciones";
  dialogo.FileName = "*.sec";
  if (dialogo.Execute() && SeccionPrincipal != nullptr) {
    TSeccion& s = *SeccionPrincipal;
    std::string archivo, carpeta;
    separa_ruta_archivo(dialogo.FileName, archivo, carpeta);
    // The section read and worked out on a copy first: one that cannot be opened leaves the
    // active section and the pages as they were.
    abre_seccion_comprobada(s, dialogo.FileName, [&](TSeccion& leida) {
      leida.carpeta_seccion = carpeta;
      leida.nombre_archivo = archivo;
      leida.materiales.carpeta =
          copia(carpeta, 1, longitud(carpeta) - kLargoCarpetaSecciones) + "Materiales\\";
      leida.LeeArchivoSec(true, "", false, true);
    });
    SeccionCargada = true;
    ActivaMenus2();
    CarpetaProyecto = CarpetaProyectoActual;

    MuestraSeccionActiva();
    VerSec1->TabVisible = true;
    PageControl1->SetActivePageIndex(IndicePagina::VerSec1);
    s.LeeArchivoSec(true, "", false, true);
    // The pages work on a copy in the project's auxiliary folder, never on the file opened.
    if (es_perfil(s))
      lleva_perfil_al_proyecto(s);
    else
      relee_seccion_clase(s);

    // Grids of the page, and the generic page's material and group.
    protege_rejilla(*DBGridVerSec2);
    for (int i = 0; i < DBGridVerSec2->Columns.Count(); ++i) {
      ui::Columna& c = DBGridVerSec2->Columns[i];
      c.Width = kAnchoColumnaParte;
      c.Alignment = i == 0 ? ui::AlineacionTexto::taCenter : ui::AlineacionTexto::taRightJustify;
    }
    protege_rejilla(*DBGridVerSec1);
    for (int i = 0; i < DBGridVerSec1->Columns.Count(); ++i)
      DBGridVerSec1->Columns[i].Title.Alignment = ui::AlineacionTexto::taCenter;
    ComboBoxEx2->Clear();
    LabeledEditGrp1->Text = "1";
    ActivaMenus3();
    RadioGroupVerSec1->Enabled = false;
    ComboBoxExVerSec1->Enabled = false;
    LabeledEditVerSecGrp1->Enabled = false;

    Panel8->Visible = true;
    ToolButton41->ImageIndex = kImagenLateralesVisibles;
    ReconstruirTablaChapas = 1;
    MarcaPestana(CodigoMarcas::PageControl1, *VerSec1);
  }

  // One block, the active section's: the file is rewritten, not appended to.
  if (!CarpetaProyectoActual.empty() && SeccionPrincipal != nullptr) {
    fija_carpeta_actual(CarpetaProyectoActual);
    escribe_compacidad_proyecto(*SeccionPrincipal);
  }
}

// ------------------------------------------------------------------------------------------------
// Saving the generic section

void avisa_seccion_grabada(const std::string& nombre) {
  ui::servicios().dialogo_mensaje(
      texto_idioma(kTextoSeccion) + " " + nombre + " " + texto_idioma(kTextoGuardada),
      ui::TipoMensaje::mtInformation, ui::mbOK);
}

int pregunta_sustitucion_archivo(const std::string& carpeta, const std::string& archivo,
                                 const std::string& nota) {
  const std::string ruta =
      carpeta.empty() || carpeta.back() == '\\' ? carpeta + archivo : carpeta + "\\" + archivo;
  if (!existe_fichero(ruta)) return ui::mrYes;
  // The host found the file without regard to case: the question names it as it is on disk.
  std::string nombre, carpeta_ruta;
  separa_ruta_archivo(report::nombre_como_en_disco(ruta), nombre, carpeta_ruta);
  std::string pregunta = texto_idioma(kTextoArchivoExiste) + ruta_pantalla(nombre) +
                         texto_idioma(kTextoSustituir);
  if (!nota.empty()) pregunta += "\n" + nota;
  return ui::servicios().dialogo_mensaje(pregunta, ui::TipoMensaje::mtInformation,
                                         ui::mbYesNoCancel);
}

bool confirma_sustitucion_seccion(const std::string& carpeta, const std::string& archivo) {
  return pregunta_sustitucion_archivo(carpeta, archivo) == ui::mrYes;
}

void TGOLTF1::GrabaSec1Click() {
  if (CheckInput1->Enabled)
    llama_enlace(enlaces_paginas_seccion().CheckInput1Click, "CheckInput1Click");
  if (!ErrorCargaParte && SeccionGenerica != nullptr) {
    const std::string nombre = LabeledEdit4->Text;
    if (nombre.empty()) {
      ui::servicios().dialogo_mensaje(texto_idioma(kTextoFaltaNombre), ui::TipoMensaje::mtError,
                                      ui::mbOK);
    } else {
      TSeccion& s = *SeccionGenerica;
      s.datos.tipo = "GEN";
      s.materiales.carpeta = CarpetaProyectoActual + "MATERIALES";
      s.carpeta_seccion = CarpetaProyectoActual + "SECCIONES\\";
      s.nombre_archivo = nombre + ".SEC";
      s.datos.nombre = nombre;
      if (confirma_sustitucion_seccion(s.carpeta_seccion, s.nombre_archivo)) {
        s.EscribeSeccionGolt(true, false);
        RecuerdaSeccionGenerica();  // saved: nothing for the question before closing
        avisa_seccion_grabada(nombre);
      }
    }
  }
  ActualizaListaDeSecciones();
  if (SeccionGenerica != nullptr) ActualizaSeccionesDisponibles(SeccionGenerica->datos.nombre);
}

// ------------------------------------------------------------------------------------------------
// Lists of sections

void TGOLTF1::ActualizaListaDeSecciones() {
  llena_lista_archivos(CarpetaProyectoActual + "Secciones\\", "*.SEC", ListaSeccionesProyecto,
                       kSeccionesAuxiliares);
}

void TGOLTF1::ActualizaSeccionesDisponibles(const std::string& nombre) {
  if (ComboBoxExSecs1 != nullptr) anade_a_combo_sin_repetir(nombre, *ComboBoxExSecs1);
  if (ComboBoxExSecs2 != nullptr) anade_a_combo_sin_repetir(nombre, *ComboBoxExSecs2);
  if (DBGridGeom1 != nullptr && DBGridGeom1->Columns.Count() > 3)
    anade_a_lista_columna(nombre, 3, *DBGridGeom1);
}

void TGOLTF1::LeeSecciones(std::vector<std::string>& secciones) {
  secciones.clear();
  if (ClientDataSetGeom1 == nullptr || ClientDataSetGeom1->IsEmpty()) return;
  ui::DataSet& t = *ClientDataSetGeom1;
  for (t.First(); !t.Eof(); t.Next()) secciones.push_back(t.FieldByName("Seccion").AsString());
}

void TGOLTF1::AsignaSeccionesGrupos(const ui::Control& control, char letra) {
  if (ClientDataSetGeom1 == nullptr || ClientDataSetGeom1->IsEmpty()) return;
  const bool pilares = letra == 'P' || letra == 'p';
  const bool dinteles = letra == 'D' || letra == 'd';
  if (!pilares && !dinteles) return;
  const std::string seccion = recorta(texto_control(control));
  ui::DataSet& t = *ClientDataSetGeom1;
  for (t.First(); !t.Eof(); t.Next()) {
    const bool pilar = es_grupo_pilar(TipoPortico, t.FieldByName("GrupoBarras").AsInteger());
    if (pilar != pilares) continue;
    t.Edit();
    t.FieldByName("Seccion").SetAsString(seccion);
    t.Post();
  }
}

// ------------------------------------------------------------------------------------------------
// The shear-area variant of a rolled profile

void TGOLTF1::DividePerfilesMetalicos(ui::Control* sender) {
  (void)sender;
  if (SeccionPrincipal == nullptr) return;
  TSeccion& s = *SeccionPrincipal;
  const bool perfil = s.datos.tipo == "PMet";
  if (perfil && !contiene(s.datos.nombre, "-V")) {
    s.datos.nombre += "-V";
    s.nombre_archivo = s.datos.nombre + ".SEC";
    ReconstruirTablaChapas = 1;
  }
  s.LeeArchivoSec(true, "", perfil, true);
  llama_enlace(calculo_general_elu(), "TFrameELU_0.ToolButton2Click");
}

// ------------------------------------------------------------------------------------------------
// Section manager

void TGOLTF1::ToolButton9Click() {
  ui::DataSet& t = *ClientDataSetSecs;
  vacia_dataset(t);
  const std::string carpeta = CarpetaProyectoActual + "\\Secciones\\";
  for (const EntradaCarpeta& e : lista_carpeta(carpeta, "*.SEC", faAnyFile)) {
    if ((e.atributos & faDirectory) != 0) continue;
    if (!filtra_nombre_seccion(e.nombre, LabeledEditSeparadores1->Text)) continue;
    const NombreSeccionRectangular m = lee_nombre_seccion_rectangular(e.nombre);
    t.Append();
    t.FieldByName("Nombre Seccion")
        .SetAsString(recorta(copia(e.nombre, 1, longitud(e.nombre) - 4)));
    t.FieldByName("Tipo").SetAsString("Rec2");
    t.FieldByName("Ancho").SetAsFloat(m.ancho);
    t.FieldByName("Canto").SetAsFloat(m.canto);
    t.FieldByName("Diametro").SetAsFloat(m.diametro);
    t.FieldByName("n. barras ancho").SetAsInteger(m.barras_ancho);
    t.FieldByName("n. barras canto").SetAsInteger(m.barras_canto);
    t.Post();
  }
  t.First();
}

// ------------------------------------------------------------------------------------------------
// "Ver Sección" to the report

void TGOLTF1::ImprimeSec() {
  if (SeccionPrincipal == nullptr) return;
  const std::string nombre = SeccionPrincipal->datos.nombre;
  if (!existe_carpeta(CarpetaProyectoActual + "Memoria"))
    crea_carpeta(CarpetaProyectoActual + "MEMORIA");
  const std::string memoria = CarpetaProyectoActual + "Memoria\\";
  const std::string apartado = texto_idioma(kTextoApartadoSeccion) + " " + nombre;

  // The drawing of the section, as a JPEG.
  const std::string dibujo = memoria + nombre + ".DefSec.jpg";
  guarda_imagen_jpeg(ImageVerSec1->Picture, dibujo);
  registra_en_informe({apartado, texto_idioma(kTextoDefinicion), texto_idioma(kTextoDefinicion)},
                      dibujo, texto_idioma(kTextoSeccion), GroupBox1);

  // The properties grid, as an HTML page with its style inside.
  const std::string pagina = memoria + nombre + ".PropSec.html";
  escribe_rejilla_html(*DBGridVerSec1, pagina, nombre + ".PropSec");
  registra_en_informe({apartado, texto_idioma(kTextoPropiedades), texto_idioma(kTextoPropiedades)},
                      pagina, "", GroupBox1);
}

// ------------------------------------------------------------------------------------------------
// "Visualizar" (the frame step is with the frames, cajon_mixto_param.cpp) and the section menu

void TGOLTF1::Visualizar1Click() { Visualizar3Click(); }

void TGOLTF1::Seccin1Click() { Anlisis1->Enabled = true; }

}  // namespace app
