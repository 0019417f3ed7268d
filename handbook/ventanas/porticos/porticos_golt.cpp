// The "Análisis" page of the main window: its design, the template buttons and menu entries, the
// supports and loads tables as the user edits them, the page layouts and the redraws of the frame
// pictures. The template, supports and load rules themselves live in plantillas_portico.*,
// apoyos_cargas_portico.* and archivo_portico.*; this file wires them to the page's controls.
//
// The frame lies in the X-Z plane (X to the right, Z upwards, metres); every picture draws it in
// view 'Y'.

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "ventanas_comunes/ayudas_controles.hpp"
#include "frame/estructura.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/proyectos.hpp"
#include "handbook/ventanas/arranque_golt.hpp"
#include "handbook/ventanas/ayudas_dialogos.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/porticos/apoyos_cargas_portico.hpp"
#include "handbook/ventanas/porticos/archivo_portico.hpp"
#include "handbook/ventanas/porticos/plantillas_portico.hpp"
#include "handbook/ventanas/secciones/secciones_golt.hpp"
#include "ui/campos_tabla.hpp"
#include "ui/campos_numericos.hpp"

namespace app {

namespace {

// The image index of the help toggle while the model is shown, and while the help is.
constexpr int kImagenModelo = 416;
constexpr int kImagenAyuda = 417;
// The hand-point cursor of the supports drawing while a support is being placed.
constexpr int kCursorMano = -21;
// Picture heights of every page of "Análisis".
constexpr int kAltoImagen = 420;
// A support record names the node nearest to its coordinates when it lies this close [m]: the
// records hold the coordinates to 3 decimals, so only that rounding separates them.
constexpr double kDistanciaNudoApoyo = 0.01;

// Fields of the loads table, in order.
const char* const kCamposCargas[] = {"Carga n.",     "Fila de Barras",      "x [m]",
                                     "Tipo Carga",   "P/M  o q1/m1 [kN,m]", "q2/m2 [kN,m]",
                                     "Angulo",       "L [m]",               "Global"};

// The number columns take, as they are typed, what their quantity allows whatever the frame
// (apoyos_cargas_portico.hpp): the load's number and its bar row whole from 1, its start and its
// length along the row from 0, its values of either sign, its angle within a turn either way.
// What depends on the frame on screen (the rows it has, the length of each) is read by "Calcular"
// and "Grabar" (ExigeCargasTabla), which also read the cells a file filled.
void define_tabla_cargas(ui::DataSet& t) {
  t.FieldDefs.Add(kCamposCargas[0], ui::TipoCampo::ftInteger, ui::Admite::entero_desde(1));
  t.FieldDefs.Add(kCamposCargas[1], ui::TipoCampo::ftInteger, ui::Admite::entero_desde(1));
  t.FieldDefs.Add(kCamposCargas[2], ui::TipoCampo::ftFloat,
                  ui::Admite::no_negativo(kMaxLongitudCargaPortico));
  t.FieldDefs.Add(kCamposCargas[3], ui::TipoCampo::ftString, 1);
  t.FieldDefs.Add(kCamposCargas[4], ui::TipoCampo::ftFloat, AdmiteCargaPortico());
  t.FieldDefs.Add(kCamposCargas[5], ui::TipoCampo::ftFloat, AdmiteCargaPortico());
  t.FieldDefs.Add(kCamposCargas[6], ui::TipoCampo::ftFloat, AdmiteAnguloCarga());
  t.FieldDefs.Add(kCamposCargas[7], ui::TipoCampo::ftFloat, AdmiteLongitudCarga());
  t.FieldDefs.Add(kCamposCargas[8], ui::TipoCampo::ftString, 20);
  t.CreateDataSet();
}

// A picture of the page: white, redrawn from the model.
ui::Image* crea_imagen(ui::Contenedor& dueno, std::string_view nombre, ui::Control* padre,
                       int arriba, int ancho) {
  ui::Image* im = dueno.crea<ui::Image>(nombre, padre, 0, arriba, ancho, kAltoImagen);
  im->Align = ui::Alineacion::alTop;
  return im;
}

// A column per field of the grid's dataset, centred titles.
void columnas_de_campos(ui::DBGrid& rejilla, const std::vector<std::string>& campos, int ancho) {
  rejilla.Columns.Clear();
  for (const std::string& c : campos) {
    ui::Columna& col = rejilla.Columns.Add();
    col.FieldName = c;
    col.Title.Alignment = ui::AlineacionTexto::taCenter;
    col.Width = ancho;
  }
}

// Read-only columns (background clMenuBar) and editable ones (clWindow), by the set.
void fija_solo_lectura(ui::DBGrid& rejilla, const ConjuntoColumnas& solo_lectura) {
  for (int i = 0; i < rejilla.Columns.Count(); ++i) {
    ui::Columna& c = rejilla.Columns[i];
    c.Title.Alignment = ui::AlineacionTexto::taCenter;
    c.ReadOnly = en_conjunto_columnas(i, solo_lectura);
    c.Color = c.ReadOnly ? ui::clMenuBar : ui::clWindow;
  }
}

}  // namespace

// ------------------------------------------------------------------------------------------------
// Design

void TGOLTF1::DisenaPaginasAnalisis() {
  // The frame-type tool bar above the inner pages.
  ToolBar6 = crea_barra_titulada(*this, "ToolBar6", TabSheet6, 0, TabSheet6->Width);
  PageControl2->Align = ui::Alineacion::alNone;
  PageControl2->SetBounds(0, ALTO_BARRA, TabSheet6->Width, TabSheet6->Height - ALTO_BARRA);
  crea_botones_barra(*this, *ToolBar6,
                     {{&AbreEstructura1, "AbreEstructura1", "Abrir", 50},
                      {&ToolButton44, "ToolButton44", "PV", 30, "Pilar+Viga"},
                      {&ToolButton45, "ToolButton45", "A", 30, "Pórtico en A"},
                      {&ToolButton46, "ToolButton46", "PD", 30,
                       "Pórtico Plano con soportes Desiguales"},
                      {&TBPorticoPlano_2, "TBPorticoPlano_2", "PP", 30, "Pórtico Plano"},
                      {&ToolButton53, "ToolButton53", "T", 30, "Pórtico Trapecial"},
                      {&ToolButton13, "ToolButton13", "2A", 30, "Pórtico a dos aguas"},
                      {&ToolButton47, "ToolButton47", "1", 30, "Viga de un vano"},
                      {&ToolButton48, "ToolButton48", "2", 30, "Viga de dos vanos"},
                      {&ToolButton49, "ToolButton49", "3", 30, "Viga de tres vanos"},
                      {&ToolButton50, "ToolButton50", "4", 30, "Viga de cuatro vanos"},
                      {&ToolButton51, "ToolButton51", "5", 30, "Viga de cinco vanos"},
                      {&ToolButton52, "ToolButton52", "6", 30, "Viga de seis vanos"}});
  const int izquierda_calculo = ToolButton52->Left + ToolButton52->Width + 8;
  ToolButton43 = crea<ui::ToolButton>("ToolButton43", ToolBar6, izquierda_calculo,
                                      ARRIBA_BOTON_BARRA, 60, ALTO_BOTON_BARRA);
  ToolButton43->Caption = "Calcular";
  GrabaEstructura1 = crea<ui::ToolButton>("GrabaEstructura1", ToolBar6, izquierda_calculo + 60,
                                          ARRIBA_BOTON_BARRA, 60, ALTO_BOTON_BARRA);
  GrabaEstructura1->Caption = "Grabar";
  PanelAnalisisXY1 = crea<ui::Panel>("PanelAnalisisXY1", ToolBar6, izquierda_calculo + 130, 2,
                                     TabSheet6->Width - izquierda_calculo - 134, 24);
  PanelAnalisisXY1->ShowHint = true;

  const struct {
    ui::ToolButton* boton;
    ui::MenuItem* opcion;
    int codigo;
  } tipos[] = {{ToolButton44, PilarMasViga1, 0},
               {ToolButton45, PrticoenA1, 1},
               {ToolButton46, PrticoPlanoconsoportesDesiguales1, 3},
               {TBPorticoPlano_2, PrticoPlano1, 2},
               {ToolButton53, PrticoTrapecial1, 5},
               {ToolButton13, Prticoadosaguas1, 7},
               {ToolButton47, Vigadeunvano1, 9},
               {ToolButton48, Vigadedosvanos1, 10},
               {ToolButton49, Vigadetresvanos1, 11},
               {ToolButton50, Vigadecuatrovanos1, 12},
               {ToolButton51, Vigadecincovanos1, 13},
               {ToolButton52, Vigadeseisvanos1, 14}};
  for (const auto& t : tipos) {
    ui::ToolButton* boton = t.boton;
    const int codigo = t.codigo;
    boton->OnClick = [this, codigo, boton] { EligeTipoPortico(codigo, *boton); };
    t.opcion->OnClick = [this, codigo, boton] { EligeTipoPorticoMenu(codigo, *boton); };
  }
  Anlisis1->OnClick = [this] { Anlisis1Click(); };

  // "Geometría".
  const int ancho = Parametros1->Width;
  ImageGeom0 = crea_imagen(*this, "ImageGeom0", Parametros1, 0, ancho);
  ImageGeom1 = crea_imagen(*this, "ImageGeom1", Parametros1, 0, ancho);
  ImageGeom1->Visible = false;
  ImageGeom1->Stretch = ImageGeom1->Proportional = true;
  // The two value lists share a strip under the picture: spans on the left, heights the rest.
  ui::Panel* valores = crea<ui::Panel>("PanelValoresGeom1", Parametros1, 0, 420, ancho, 110);
  ValueListEditorLi1 = crea<ui::ValueListEditor>("ValueListEditorLi1", valores, 0, 0, 381, 110);
  ValueListEditorhi1 =
      crea<ui::ValueListEditor>("ValueListEditorhi1", valores, 381, 0, ancho - 381, 110);
  for (ui::ValueListEditor* v : {ValueListEditorLi1, ValueListEditorhi1}) {
    v->TitleCaptions = ui::Cadenas{"Variable", "Valor"};
    v->KeyReadOnly = true;
  }
  StaticText1 = crea_con_titulo<ui::Label>(*this, "StaticText1", Parametros1, 0, 530, 200, 17,
                                           "Seccion Pilares");
  StaticText2 = crea_con_titulo<ui::Label>(*this, "StaticText2", Parametros1, 381, 530, 200, 17,
                                           "Sección Vigas");
  ComboBoxExSecs1 = crea<ui::ComboBoxEx>("ComboBoxExSecs1", Parametros1, 0, 550, 200, 21);
  ComboBoxExSecs2 = crea<ui::ComboBoxEx>("ComboBoxExSecs2", Parametros1, 381, 550, 200, 21);
  ToolBarGeom0 = crea_barra_titulada(*this, "ToolBarGeom0", Parametros1, 582, 762, 22);
  crea_botones_barra(*this, *ToolBarGeom0,
                     {{&ActualizaGeom0, "ActualizaGeom0", "Actualizar", 80},
                      {&TBGeometriaHelp1, "TBGeometriaHelp1", "Ayuda", 60}});
  TBGeometriaHelp1->ImageIndex = kImagenModelo;
  TBGeometriaHelp1->OnClick = [this] { TBGeometriaHelp1Click(); };

  // "Apoyos/Secciones".
  Image2 = crea_imagen(*this, "Image2", TabSheet7, 0, TabSheet7->Width);
  PopupMenuImage2 = crea_componente<ui::PopupMenu>("PopupMenuImage2");
  GrabarMetaFile2 = PopupMenuImage2->Items.Add("GrabarMetaFile2", "Grabar MetaFile");
  GrabarMetaFile2->OnClick = [this] { GrabarMetaFile2Click(); };
  Image2->PopupMenuControl = PopupMenuImage2;
  ClientDataSetGeom1 = crea_componente<ui::DataSet>("ClientDataSetGeom1");
  DefineTablaGeometria(*ClientDataSetGeom1);
  DataSourceGeom1 = crea_componente<ui::DataSource>("DataSourceGeom1");
  DataSourceGeom1->SetDataSet(ClientDataSetGeom1);
  DBGridGeom1 = crea<ui::DBGrid>("DBGridGeom1", TabSheet7, 0, 440, 762, 71);
  DBGridGeom1->SetDataSource(DataSourceGeom1);
  columnas_de_campos(*DBGridGeom1,
                     {"GrupoBarras", "Inc. X [m]", "Inc. Z [m]", "Seccion", "EI [kNm2]"}, 80);
  ClientDataSetApoyos1 = crea_componente<ui::DataSet>("ClientDataSetApoyos1");
  DefineTablaApoyos(*ClientDataSetApoyos1);
  DataSourceApoyos1 = crea_componente<ui::DataSource>("DataSourceApoyos1");
  DataSourceApoyos1->SetDataSet(ClientDataSetApoyos1);
  DBGridApoyos1 = crea<ui::DBGrid>("DBGridApoyos1", TabSheet7, 0, 511, 762, 70);
  DBGridApoyos1->SetDataSource(DataSourceApoyos1);
  columnas_de_campos(*DBGridApoyos1,
                     {"Apoyo", "X [m]", "Z [m]", "KX [kN/m]", "KZ [kN/m]", "KR [kNm/rad]"}, 80);
  ToolBarGeom1 = crea_barra_titulada(*this, "ToolBarGeom1", TabSheet7, 582, 762, 22);
  crea_botones_barra(*this, *ToolBarGeom1,
                     {{&ToolButton16, "ToolButton16", "+Apoyo", 60},
                      {&ToolButton17, "ToolButton17", "-Apoyo", 60},
                      {&ActualizaGeom1, "ActualizaGeom1", "Actualizar", 80}});
  ToolButton16->OnClick = [this] { ToolButton16Click(); };
  ToolButton17->OnClick = [this] { ToolButton17Click(); };

  // "Cargas": the loads tool bar exists already.
  ToolBar8->ShowCaptions = true;
  crea_botones_barra(*this, *ToolBar8,
                     {{&ToolButtonLoadsMas1, "ToolButtonLoadsMas1", "+CRG", 45, "Añadir Carga"},
                      {&ToolButtonMenos1, "ToolButtonMenos1", "-CRG", 45, "Eliminar Carga"},
                      {&TBCargaUniforme1, "TBCargaUniforme1", "q", 30},
                      {&TBMomentoDistr1, "TBMomentoDistr1", "m", 30},
                      {&TBCargaPuntual1, "TBCargaPuntual1", "P", 30},
                      {&TBMomPuntual, "TBMomPuntual", "M", 30}});
  ToolButtonLoadsMas1->OnClick = [this] { ToolButtonLoadsMas1Click(); };
  ToolButtonMenos1->OnClick = [this] { ToolButtonMenos1Click(); };
  TBCargaUniforme1->OnClick = [this] { TBCargaUniforme1Click(); };
  TBMomentoDistr1->OnClick = [this] { TBMomentoDistr1Click(); };
  TBCargaPuntual1->OnClick = [this] { TBCargaPuntual1Click(); };
  TBMomPuntual->OnClick = [this] { TBMomPuntualClick(); };
  ImageLoads1 = crea_imagen(*this, "ImageLoads1", TabSheet8, ToolBar8->Height, TabSheet8->Width);
  ClientDataSetLoads1 = crea_componente<ui::DataSet>("ClientDataSetLoads1");
  define_tabla_cargas(*ClientDataSetLoads1);
  DataSourceLoads1 = crea_componente<ui::DataSource>("DataSourceLoads1");
  DataSourceLoads1->SetDataSet(ClientDataSetLoads1);
  DBGridLoads1 = crea<ui::DBGrid>("DBGridLoads1", TabSheet8, 0, ToolBar8->Height + kAltoImagen,
                                  TabSheet8->Width,
                                  TabSheet8->Height - ToolBar8->Height - kAltoImagen);
  // Between the picture and the tool bar, which the start puts at the bottom of the page.
  DBGridLoads1->Align = ui::Alineacion::alClient;
  DBGridLoads1->SetDataSource(DataSourceLoads1);
  columnas_de_campos(*DBGridLoads1, {std::begin(kCamposCargas), std::end(kCamposCargas)}, 80);
  DBGridLoads1->OnColExit = [this] { DBGridLoads1ColExit(); };

  // The result pages: tool bar, picture, grid over its table, scale and value edits.
  const struct {
    ui::TabSheet* hoja;
    ui::ToolBar** barra;
    const char* nombre_barra;
    ui::Image** imagen;
    const char* nombre_imagen;
    ui::DataSet** tabla;
    const char* nombre_tabla;
    ui::DBGrid** rejilla;
    const char* nombre_rejilla;
    ui::LabeledEdit** escala;
    const char* nombre_escala;
  } resultados[] = {
      {TabSheet12, &ToolBarEsf1, "ToolBarEsf1", &ImageEsf1, "ImageEsf1", &ClientDataSetEsf1,
       "ClientDataSetEsf1", &DBEsf1, "DBEsf1", &EscalaEsf1, "EscalaEsf1"},
      {TabSheet15, &ToolBarDespl1, "ToolBarDespl1", &ImageDespl1, "ImageDespl1",
       &ClientDataSetDespl1, "ClientDataSetDespl1", &DBDespl1, "DBDespl1", &EscalaDespl1,
       "EscalaDespl1"},
      {TabSheet13, &ToolBarRea1, "ToolBarRea1", &ImageRea1, "ImageRea1", &ClientDataSetRea1,
       "ClientDataSetRea1", &DBRea1, "DBRea1", &EscalaRea1, "EscalaRea1"}};
  for (const auto& r : resultados) {
    const int w = r.hoja->Width;
    *r.barra = crea_barra_titulada(*this, r.nombre_barra, r.hoja, r.hoja->Height - ALTO_BARRA, w);
    (*r.barra)->Align = ui::Alineacion::alBottom;
    *r.imagen = crea_imagen(*this, r.nombre_imagen, r.hoja, 0, w);
    *r.tabla = crea_componente<ui::DataSet>(r.nombre_tabla);
    *r.rejilla = crea<ui::DBGrid>(r.nombre_rejilla, r.hoja, 0, kAltoImagen, w,
                                  r.hoja->Height - kAltoImagen - ALTO_BARRA);
    (*r.rejilla)->EnlazaConjunto(*r.tabla);
    *r.escala = crea_edit_etiquetado(*this, r.nombre_escala, 638, 394, 121, "Escala", "1",
                                     r.hoja);
  }
  LabeledEditEsf2 = crea_edit_etiquetado(*this, "LabeledEditEsf2", 3, 394, 75, "", "", TabSheet12);
  LabeledEditDespl2 =
      crea_edit_etiquetado(*this, "LabeledEditDespl2", 3, 394, 75, "", "", TabSheet15);

  DisenaGeometriaPortico();
  DisenaResultadosPortico();
  DisenaRatonPortico();
}

// ------------------------------------------------------------------------------------------------
// Templates

void TGOLTF1::EligeTipoPortico(int codigo, const ui::ToolButton& boton) {
  // The frame on the page keeps its type when the template is not loaded.
  const int anterior = TipoPortico;
  TipoPortico = codigo;
  if (!CargaEstructura(codigo)) {
    TipoPortico = anterior;
    return;
  }
  PanelAnalisisXY1->Hint = boton.Hint;
}

void TGOLTF1::EligeTipoPorticoMenu(int codigo, const ui::ToolButton& boton) {
  EligeTipoPortico(codigo, boton);
  PageControl2->SetActivePage(Parametros1);
  MarcaPestana(CodigoMarcas::PageControl2, *Parametros1);
}

bool TGOLTF1::CargaEstructura(int codigo) {
  if (EstructuraPrincipal == nullptr) return false;
  std::string carpeta;
  if (!CarpetaTrabajoPlantilla(codigo, carpeta)) return false;
  Arreglo<std::string> secciones;
  if (!app::CargaEstructura(codigo, *EstructuraPrincipal,
                            {ValueListEditorLi1->Strings, ValueListEditorhi1->Strings,
                             *ClientDataSetGeom1, *ClientDataSetApoyos1, EstructuraNueva, carpeta},
                            &secciones))
    return false;

  // The model shown, the help picture behind the toggle, the section combos hidden.
  MuestraGeometria();
  TBGeometriaHelp1->ImageIndex = kImagenModelo;
  for (ui::Control* c : std::initializer_list<ui::Control*>{ComboBoxExSecs1, StaticText1,
                                                            ComboBoxExSecs2, StaticText2})
    c->Visible = false;
  const std::string ayuda =
      CarpetaPrograma + "\\BitMaps\\AyudaAnalisis\\PORTICO" + std::to_string(codigo) + ".svg";
  if (existe_archivo(ayuda)) ImageGeom1->Picture.LoadFromFile(ayuda);

  LlenaComboSecciones(*ComboBoxExSecs1);
  LlenaComboSecciones(*ComboBoxExSecs2);
  if (secciones.longitud() > 0) ComboBoxExSecs2->Text = secciones[0];

  RecuerdaGeometriaAplicada();
  RecuerdaApoyosAplicados();

  // The window's blocks follow the bar lines the template wrote.
  GrabaDatosAdicionales();
  TEstructura& e = *EstructuraPrincipal;
  e.LeeEstructura(e.Carpeta + e.NombreArchivo, CarpetaProyectoActual);
  ActualizaTodosLosGraficosEstructura();
  RepresentacionEstructura();
  LlenaListasApoyosGeometria();
  return true;
}

bool TGOLTF1::CarpetaTrabajoPlantilla(int codigo, std::string& carpeta) {
  carpeta = CarpetaModeloPlantilla();
  const PlantillaPortico* plantilla = busca_plantilla_portico(codigo);
  if (plantilla == nullptr) return true;  // refused by the load itself
  // The frame on the page works on the type's model file already: it was written by a template
  // in this session and the page discards its frame on a template, as always.
  const TEstructura& e = *EstructuraPrincipal;
  if (!e.NombreArchivo.empty() &&
      ruta_host(e.Carpeta + e.NombreArchivo) == ruta_host(carpeta + plantilla->archivo))
    return true;
  // Any other file of that name is a frame saved or opened by the user: replaced after Yes only.
  const std::string copias = carpeta_auxiliar_proyecto(CarpetaProyectoActual);
  const std::string nota =
      "Con «No» el archivo se conserva y la plantilla se carga en la carpeta auxiliar del "
      "proyecto, " +
      ruta_pantalla(copias) + "; «Grabar» la guarda con el nombre que se elija.";
  switch (pregunta_sustitucion_archivo(carpeta, plantilla->archivo, nota)) {
    case ui::mrYes:
      return true;
    case ui::mrNo:
      carpeta = copias;
      if (!existe_carpeta(carpeta)) crea_ruta_carpetas(carpeta);
      return true;
    default:
      return false;
  }
}

void TGOLTF1::GrabaDatosAdicionales() {
  if (EstructuraPrincipal == nullptr) return;
  app::GrabaDatosAdicionales(EstructuraPrincipal->Carpeta + EstructuraPrincipal->NombreArchivo,
                             TipoPortico, FilasGeometriaDeTabla(*ClientDataSetGeom1),
                             FilasCargasDeTabla(*ClientDataSetLoads1));
}

void TGOLTF1::LlenaComboSecciones(ui::ComboBoxEx& combo) {
  combo.Items.Clear();
  for (int i = 0; i < ListaSeccionesProyecto.Count(); ++i)
    combo.Items.Add(ListaSeccionesProyecto[i]);
}

// ------------------------------------------------------------------------------------------------
// Drawing

void TGOLTF1::ActualizaTodosLosGraficosEstructura() {
  if (EstructuraPrincipal == nullptr || EstructuraPrincipal->Barras.longitud() == 0) return;
  for (ui::Image* im : {ImageGeom0, Image2, ImageLoads1, ImageEsf1, ImageRea1, ImageDespl1})
    EstructuraPrincipal->DibujaEstructura(*im, 'Y', 2, 1, true, 0, 0, 0, 0, 1.75, false, {});
}

void TGOLTF1::RepresentacionEstructura() {
  if (EstructuraPrincipal == nullptr) return;
  for (ui::Image* im : {ImageLoads1, ImageDespl1, ImageRea1, ImageEsf1}) {
    im->Align = ui::Alineacion::alTop;
    if (EstructuraPrincipal->Barras.longitud() > 0)
      EstructuraPrincipal->DibujaEstructura(*im, 'Y', 2, 1, true, 0, 0, 0, 0, 1.75, false, {});
  }
  EstructuraPrincipal->AgrupaBarrasAlfa();
  ui::Cadenas& filas = DBGridLoads1->Columns[1].PickList;
  filas.Clear();
  for (int i = 1; i <= EstructuraPrincipal->NumGrupos; ++i) filas.Add(std::to_string(i));
  ui::Cadenas& tipos = DBGridLoads1->Columns[3].PickList;
  tipos.Clear();
  for (const char* t : {"P", "M", "q", "m"}) tipos.Add(t);
  ui::Cadenas& ejes = DBGridLoads1->Columns[8].PickList;
  ejes.Clear();
  ejes.Add("G");
  ejes.Add("L");
}

// ------------------------------------------------------------------------------------------------
// Supports

void TGOLTF1::ActualizaTablaApoyos() {
  ui::DataSet& t = *ClientDataSetApoyos1;
  t.EmptyDataSet();
  if (EstructuraPrincipal == nullptr) return;
  const TEstructura& e = *EstructuraPrincipal;
  std::set<std::int32_t> listados;
  for (int b = 0; b < e.Barras.longitud(); ++b)
    for (bool inicial : {true, false}) {
      if (!e.ExtremoBarraApoyado(b, inicial)) continue;
      const TNudo& n = inicial ? e.Barras[b].NudoI : e.Barras[b].NudoF;
      if (!listados.insert(n.Numero).second) continue;
      t.Append();
      t.FieldByName("Apoyo").SetAsInteger(static_cast<int>(listados.size()));
      t.FieldByName("X [m]").SetAsString(formatea_fijo(n.X, 3));
      t.FieldByName("Z [m]").SetAsString(formatea_fijo(n.Z, 3));
      t.FieldByName("KX [kN/m]").SetAsString(TextoRigidezApoyo(n.Muelles[0]));
      t.FieldByName("KZ [kN/m]").SetAsString(TextoRigidezApoyo(n.Muelles[2]));
      t.FieldByName("KR [kNm/rad]").SetAsString(TextoRigidezApoyo(n.Muelles[4]));
      t.Post();
    }
}

void TGOLTF1::LlenaListasApoyosGeometria() {
  ui::Cadenas& secciones = DBGridGeom1->Columns[3].PickList;
  secciones.Clear();
  for (int i = 0; i < ListaSeccionesProyecto.Count(); ++i) secciones.Add(ListaSeccionesProyecto[i]);
  for (int c = 3; c <= 5; ++c) {
    ui::Cadenas& lista = DBGridApoyos1->Columns[c].PickList;
    lista.Clear();
    for (const std::string* p : {&TextoApoyoDefecto, &TextoApoyoLibre, &TextoApoyoMuelle})
      lista.Add(*p);
  }
}

void TGOLTF1::ToolButton16Click() {
  Image2->Cursor = kCursorMano;
  ColocandoApoyo = true;
  anade_registro_numerado(*ClientDataSetApoyos1);
}

void TGOLTF1::ToolButton17Click() {
  ui::DataSet& t = *ClientDataSetApoyos1;
  if (EstructuraPrincipal == nullptr || t.IsEmpty()) return;
  TEstructura& e = *EstructuraPrincipal;
  t.CheckBrowseMode();
  // The node of the record: nearest to its coordinates, and close to them. A record not yet
  // placed (or naming no node) goes from the table and leaves the model as it was.
  bool ok_x = false, ok_z = false;
  double x = 0.0, z = 0.0;
  lee_real_flag(t.FieldByName("X [m]").AsString(), x, ok_x);
  lee_real_flag(t.FieldByName("Z [m]").AsString(), z, ok_z);
  std::int32_t numero = -1;
  double distancia = 0.0;
  if (ok_x && ok_z) e.BuscaNudoCercano('Y', x, z, numero, distancia);
  const int nudo = indice_nudo(e, numero);
  if (nudo >= 0 && distancia <= kDistanciaNudoApoyo) {
    for (int j = 0; j < 6; ++j) e.Nudos[nudo].Muelles[j] = 0.0;
    // Each bar end takes the springs of its own node (by number, whatever the order of the bars).
    CopiaApoyosABarras(e);
  }
  renumera_registros(t);
  // A support being placed has lost its record: the placement ends.
  ColocandoApoyo = false;
  Image2->Cursor = 0;
  if (e.Barras.longitud() > 0)
    e.DibujaEstructura(*Image2, 'Y', 2, 1, true, 0, 0, 0, 0, 1.75, false, {});
  ActualizaTodosLosGraficosEstructura();
}

void TGOLTF1::ExigeApoyosTabla() {
  ui::DataSet& t = *ClientDataSetApoyos1;
  ui::DBGrid& g = *DBGridApoyos1;
  t.CheckBrowseMode();
  if (t.IsEmpty()) return;
  const ui::Marca actual = t.GetBookmark();
  for (t.First(); !t.Eof(); t.Next()) {
    // A record "+Apoyo" appended and no click placed on a node yet.
    for (const char* campo : {"X [m]", "Z [m]"}) {
      const std::string texto = t.FieldByName(campo).AsString();
      bool ok = false;
      double valor = 0.0;
      lee_real_flag(texto, valor, ok);
      if (ok) continue;
      const std::string nombre = ui::nombre_celda_tabla(g, campo);
      ui::rechaza_celda_tabla(
          g, campo, nombre,
          ui::mensaje_rechazo(nombre, texto,
                              "el apoyo no está colocado en ningún nudo: pulse un nudo del "
                              "dibujo para colocarlo o bórrelo con \"-Apoyo\""));
    }
    for (const char* campo : {"KX [kN/m]", "KZ [kN/m]", "KR [kNm/rad]"}) {
      const std::string texto = t.FieldByName(campo).AsString();
      if (RigidezApoyoValida(texto)) continue;
      const std::string nombre = ui::nombre_celda_tabla(g, campo);
      ui::rechaza_celda_tabla(g, campo, nombre,
                              ui::mensaje_rechazo(nombre, texto, AdmiteRigidezApoyo(texto)));
    }
  }
  g.desmarca_celda();
  t.GotoBookmark(actual);
}

// ------------------------------------------------------------------------------------------------
// Loads

void TGOLTF1::ExigeCargasTabla() {
  ui::DataSet& t = *ClientDataSetLoads1;
  ui::DBGrid& g = *DBGridLoads1;
  t.CheckBrowseMode();
  if (t.IsEmpty() || EstructuraPrincipal == nullptr) return;
  TEstructura& e = *EstructuraPrincipal;
  // The bar rows a load row may name are those of the model on screen.
  if (e.NumGrupos == 0 && e.NumBarras > 0) e.AgrupaBarrasAlfa();
  const ui::Marca actual = t.GetBookmark();
  // A cell the load update would otherwise default is not looked at here.
  const auto lee = [&](const char* campo, const ui::Admite& admite) {
    if (!t.FieldByName(campo).IsNull()) ui::lee_celda_tabla(g, campo, admite);
  };
  for (t.First(); !t.Eof(); t.Next()) {
    const char* campo_fila = "Fila de Barras";
    if (e.Grupos.longitud() < 1) {
      const std::string nombre = ui::nombre_celda_tabla(g, campo_fila);
      ui::rechaza_celda_tabla(
          g, campo_fila, nombre,
          ui::mensaje_rechazo(nombre, t.FieldByName(campo_fila).AsString(), MotivoSinFilasBarras));
    }
    const int fila = ui::lee_celda_tabla_entera(g, campo_fila, AdmiteFilaBarras(e));
    char tipo = 'X';
    // A row of no valid type is refused by the load update, with its own message.
    if (!TipoCargaAceptado(t, tipo)) continue;
    // The row's length as the geometry table shows it (3 decimals).
    const double largo = std::round(LongitudFilaBarras(e, fila) * 1000.0) / 1000.0;
    lee("x [m]", ui::Admite::entre(0.0, largo));
    lee("P/M  o q1/m1 [kN,m]", AdmiteCargaPortico());
    const bool repartida = tipo == 'q' || tipo == 'm';
    if (repartida) lee("q2/m2 [kN,m]", AdmiteCargaPortico());
    lee("Angulo", AdmiteAnguloCarga());
    if (repartida) lee("L [m]", AdmiteLongitudCarga());
  }
  g.desmarca_celda();
  t.GotoBookmark(actual);
}

// ------------------------------------------------------------------------------------------------
// Edits of "Geometría" not applied

namespace {

// Row `fila` (from 0) of a value list as a number ("" or no number: NaN, which equals nothing).
double valor_lista(const ui::Cadenas& lista, int fila) {
  double v = std::numeric_limits<double>::quiet_NaN();
  if (fila >= lista.Count()) return v;
  const std::string& linea = lista[fila];
  const std::size_t igual = linea.find('=');
  if (igual == std::string::npos) return v;
  double leido = 0.0;
  if (ui::interpreta_campo(linea.substr(igual + 1),
                           ui::Admite::cualquiera(std::numeric_limits<double>::max()), leido) ==
      ui::LecturaCampo::Valida)
    v = leido;
  return v;
}

// The first row (from 0) of `lista` whose value is not the one of `aplicados`; -1 when none.
int fila_cambiada(const ui::Cadenas& lista, const Arreglo<double>& aplicados) {
  for (int i = 0; i < aplicados.longitud(); ++i)
    if (!(valor_lista(lista, i) == aplicados[i])) return i;
  return -1;
}

}  // namespace

void TGOLTF1::RecuerdaGeometriaAplicada() {
  GeometriaAplicada = {};
  Arreglo<double> l, h;
  try {
    if (!LeeVanosAlturas(TipoPortico, ValueListEditorLi1->Strings, ValueListEditorhi1->Strings,
                         l, h))
      return;
  } catch (const ui::CampoRechazado&) {
    return;  // lists that are not a frame's describe none
  }
  GeometriaAplicada = {TipoPortico, std::move(l), std::move(h)};
}

bool TGOLTF1::GeometriaSinAplicar() {
  const GeometriaPortico& a = GeometriaAplicada;
  if (a.tipo < 0 || a.tipo != TipoPortico) return false;
  return fila_cambiada(ValueListEditorLi1->Strings, a.vanos) >= 0 ||
         fila_cambiada(ValueListEditorhi1->Strings, a.alturas) >= 0;
}

void TGOLTF1::ExigeGeometriaAplicada() {
  const GeometriaPortico& a = GeometriaAplicada;
  if (a.tipo < 0 || a.tipo != TipoPortico) return;
  // Every value a number the template takes, refused by its key otherwise...
  Arreglo<double> l, h;
  LeeVanosAlturas(TipoPortico, ValueListEditorLi1->Strings, ValueListEditorhi1->Strings, l, h,
                  ValueListEditorLi1, ValueListEditorhi1);
  // ...and the one the model was built from.
  const struct {
    ui::ValueListEditor* lista;
    const Arreglo<double>* aplicados;
    char letra;
  } listas[] = {{ValueListEditorLi1, &a.vanos, 'L'}, {ValueListEditorhi1, &a.alturas, 'H'}};
  for (const auto& x : listas) {
    const int fila = fila_cambiada(x.lista->Strings, *x.aplicados);
    if (fila < 0) continue;
    const std::string clave = ClaveFilaLista(x.lista->Strings, fila, x.letra);
    ui::rechaza_campo(*x.lista, clave,
                      "El campo \"" + clave + "\" vale " +
                          formatea_general(valor_lista(x.lista->Strings, fila)) +
                          " y el pórtico está generado con " +
                          formatea_general((*x.aplicados)[fila]) +
                          ": pulse \"Actualizar\" en \"Geometría\" para generarlo con los "
                          "valores de la pantalla, o vuelva a poner el valor anterior.");
  }
}

void TGOLTF1::DBGridLoads1ColExit() {
  ui::DataSet& t = *ClientDataSetLoads1;
  if (t.IsEmpty()) return;
  const char tipo = NormalizaTipoCarga(t);
  ui::DBGrid& g = *DBGridLoads1;
  for (int c = 5; c <= 8; ++c) {
    g.Columns[c].ReadOnly = false;
    g.Columns[c].Color = ui::clWindow;
  }
  ConjuntoColumnas sin_uso;
  for (int c : ColumnasSinUso(tipo)) {
    sin_uso.insert(c);
    g.Columns[c].ReadOnly = true;
    g.Columns[c].Color = ui::clMenuBar;
  }
  ConjuntoColumnas resaltadas;
  for (int c : ColumnasResaltadas(tipo)) resaltadas.insert(c);
  // Grey: the number column and the unused ones (a distributed moment keeps its number white).
  ConjuntoColumnas grises = sin_uso;
  if (tipo != 'm') grises.insert(0);
  colorea_columnas_rejilla(resaltadas, grises, g);
}

void TGOLTF1::ToolButtonLoadsMas1Click() { AnadeFilaCarga(*ClientDataSetLoads1, TipoPortico); }

void TGOLTF1::ToolButtonMenos1Click() { BorraFilaCarga(*ClientDataSetLoads1); }

void TGOLTF1::TBCargaUniforme1Click() {
  if (EstructuraPrincipal)
    AnadeFilaCargaTipo(*ClientDataSetLoads1, *EstructuraPrincipal, TipoPortico, 'q');
}

void TGOLTF1::TBMomentoDistr1Click() {
  if (EstructuraPrincipal)
    AnadeFilaCargaTipo(*ClientDataSetLoads1, *EstructuraPrincipal, TipoPortico, 'm');
}

void TGOLTF1::TBCargaPuntual1Click() {
  if (EstructuraPrincipal)
    AnadeFilaCargaTipo(*ClientDataSetLoads1, *EstructuraPrincipal, TipoPortico, 'P');
}

void TGOLTF1::TBMomPuntualClick() {
  if (EstructuraPrincipal)
    AnadeFilaCargaTipo(*ClientDataSetLoads1, *EstructuraPrincipal, TipoPortico, 'M');
}

void TGOLTF1::TBGeometriaHelp1Click() {
  if (TBGeometriaHelp1->ImageIndex == kImagenModelo) {
    TBGeometriaHelp1->ImageIndex = kImagenAyuda;
    MuestraAyuda();
  } else {
    TBGeometriaHelp1->ImageIndex = kImagenModelo;
    MuestraGeometria();
  }
}

void TGOLTF1::MuestraGeometria() {
  ImageGeom1->Visible = false;
  ImageGeom0->Visible = true;
}

void TGOLTF1::MuestraAyuda() {
  ImageGeom0->Visible = false;
  ImageGeom1->Visible = true;
}

// ------------------------------------------------------------------------------------------------
// Layouts

void TGOLTF1::Anlisis1Click() {
  MarcaPestanasPagina(CodigoMarcas::PageControl2);
  DisponeVistaGeometria();
  DisponeVistaParametros();
  DisponeVistaResultados(*ToolBarEsf1, *ImageEsf1, *DBEsf1, LabeledEditEsf2, *EscalaEsf1);
  DisponeVistaResultados(*ToolBarDespl1, *ImageDespl1, *DBDespl1, LabeledEditDespl2,
                         *EscalaDespl1);
  DisponeVistaResultados(*ToolBarRea1, *ImageRea1, *DBRea1, nullptr, *EscalaRea1);
  TabSheet6->TabVisible = true;
  LabeledEditEsf2->Visible = false;
  // The result kind the pictures read back and their picking states.
  TipoDiagramaEsfuerzos = 0;
  DiagramaDesplazamientosVisible = DiagramaEsfuerzosVisible = false;
  TipoPortico = 2;
  PageControl1->SetActivePageIndex(IndicePagina::TabSheet6);
  for (int i = 5; i >= 0; --i) PageControl2->SetActivePageIndex(i);
  LlenaListasApoyosGeometria();
  MarcaPestanasPagina(CodigoMarcas::PageControl1);
  if (ui::TabSheet* activa = PageControl1->ActivePage())
    activa->ImageIndex = IMAGEN_PESTANA_MARCADA;
}

void TGOLTF1::DisponeVistaGeometria() {
  Image2->SetBounds(0, 0, TabSheet7->Width, kAltoImagen);
  Image2->Align = ui::Alineacion::alTop;
  Image2->Visible = true;
  DBGridGeom1->Align = ui::Alineacion::alNone;
  DBGridGeom1->SetBounds(0, 440, 762, 71);
  DBGridApoyos1->Align = ui::Alineacion::alNone;
  DBGridApoyos1->SetBounds(0, 511, 762, 70);
  ToolBarGeom1->Align = ui::Alineacion::alNone;
  ToolBarGeom1->SetBounds(0, 582, 762, 22);
  for (int i = 0; i < DBGridGeom1->Columns.Count(); ++i)
    DBGridGeom1->Columns[i].Width = i == 3 ? 120 : 80;
  for (int i = 0; i < DBGridApoyos1->Columns.Count(); ++i)
    DBGridApoyos1->Columns[i].Width = i <= 2 ? 80 : 100;
  fija_solo_lectura(*DBGridGeom1, {0, 1, 2, 4});
  fija_solo_lectura(*DBGridApoyos1, {0, 1, 2});
  colorea_columnas_rejilla({3}, {0, 1, 2, 4}, *DBGridGeom1);
  colorea_columnas_rejilla({3, 4, 5}, {0, 1, 2}, *DBGridApoyos1);
}

void TGOLTF1::DisponeVistaParametros() {
  ImageGeom0->Height = kAltoImagen;
  ImageGeom0->Align = ui::Alineacion::alTop;
  ImageGeom0->Visible = true;
  ImageGeom1->Height = kAltoImagen;
  ImageGeom1->Align = ui::Alineacion::alTop;
  ImageGeom1->Visible = false;
  ValueListEditorLi1->Top = 0;
  ValueListEditorLi1->Width = 381;
  ValueListEditorLi1->Align = ui::Alineacion::alLeft;
  ValueListEditorhi1->Top = 0;
  ValueListEditorhi1->Align = ui::Alineacion::alClient;
  StaticText1->SetBounds(0, 530, StaticText1->Width, StaticText1->Height);
  StaticText2->SetBounds(381, 530, StaticText2->Width, StaticText2->Height);
  ComboBoxExSecs1->SetBounds(0, 550, ComboBoxExSecs1->Width, ComboBoxExSecs1->Height);
  ComboBoxExSecs2->SetBounds(381, 550, ComboBoxExSecs2->Width, ComboBoxExSecs2->Height);
  ToolBarGeom0->Align = ui::Alineacion::alNone;
  ToolBarGeom0->SetBounds(0, 582, 762, 22);
}

void TGOLTF1::DisponeVistaResultados(ui::ToolBar& barra, ui::Image& imagen, ui::DBGrid& rejilla,
                                     ui::LabeledEdit* valor, ui::LabeledEdit& escala) {
  barra.Align = ui::Alineacion::alBottom;
  barra.Refresh();
  imagen.Height = kAltoImagen;
  imagen.Align = ui::Alineacion::alTop;
  imagen.Visible = true;
  rejilla.Align = ui::Alineacion::alClient;
  ConjuntoColumnas todas;
  for (int i = 0; i <= 20; ++i) todas.insert(i);
  for (int i = 0; i < rejilla.Columns.Count(); ++i) rejilla.Columns[i].Width = 80;
  fija_solo_lectura(rejilla, todas);
  escala.SetBounds(638, 394, 121, 21);
  if (valor) valor->SetBounds(3, 394, 75, 21);
}

void TGOLTF1::GrabarMetaFile2Click() {
  const std::string ruta = CarpetaProyectoActual + "RESULTADOS\\Estructura.bmp";
  Image2->Picture.SaveToFile(ruta, ui::FormatoImagen::BMP);
  muestra_mensaje("Archivo " + ruta_pantalla(ruta) + " grabado");
}

}  // namespace app
