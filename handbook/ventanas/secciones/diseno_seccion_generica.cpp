// The design of the pages "Crear Sec. Gen." and "Ver Sección" of the main window: the two pages
// share one layout (the part panel on the left below the tool bar, the part's and the whole
// section's pictures beside it, the part grid and the properties grid below), built here once
// for each page's controls. The handlers are in seccion_generica.cpp; the editor's buttons go
// through the links of enlaces_secciones.hpp.

#include <initializer_list>

#include "handbook/ventanas/ayudas_dialogos.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/secciones/enlaces_secciones.hpp"
#include "handbook/ventanas/secciones/seccion_generica.hpp"
#include "ui/componentes.hpp"

namespace app {

namespace {

// Layout of a page of parts, pixels: below the tool bar, the part panel (left), the part's
// picture, the whole section's picture (to the right edge), then the part grid and the
// properties grid across the page.
constexpr int kArribaPaneles = 31;
// The part panel ends at 31 + 330 = 361, and the second tool bar of "Crear Sec. Gen." starts at
// 365, so a taller panel runs under that bar unless its position moves too.
constexpr int kAnchoPanelParte = 300, kAltoPanelParte = 330;
// Each column starts 5 pixels after the one before: the part panel ends at 300 and this picture
// starts at 305; it ends at 305 + 320 = 625 and the section's picture starts at 630.
constexpr int kIzquierdaDibujoParte = 305, kAnchoDibujoParte = 320;
constexpr int kIzquierdaDibujoSeccion = 630;
// With the top at 31 the pictures end at 394, 6 pixels above the part grid at 400.
constexpr int kAltoDibujos = 363;
constexpr int kArribaRejillaParte = 400, kAltoRejillaParte = 200;
// 606 is the part grid's top plus its height plus a gap of 6 (400 + 200 + 6); the grid ends at
// 702. These positions are written out, not derived, so changing one height means moving what lies
// below it.
constexpr int kArribaRejillaPropiedades = 606, kAltoRejillaPropiedades = 96;

// A control of the window and its name: the member that keeps it.
template <class T>
struct Hueco {
  // A reference to the window's own pointer member, not a copy of it. Assigning through a const
  // Hueco therefore still sets the member, and that is how the helpers below hand back what they
  // create.
  T*& control;
  const char* nombre;
};

// The part panel of a page: the part kinds (`items`, `alto_tipos` high), the Z0, diameter and
// bar-count edits, the part's material and group (starting with `texto_grupo`), the section's
// name and the axes box (checked).
struct PanelParte {
  // The pages fill this struct by position, so the order of the fields is the order of the braces
  // in both calls. Several neighbours share a type, and swapping two of those would compile and
  // mix up the controls.
  Hueco<ui::Panel> panel;
  Hueco<ui::RadioGroup> tipos;
  int alto_tipos;
  // Does not own its array, which lasts only until the end of the call that builds the struct. Use
  // it during the call and do not store it.
  std::initializer_list<const char*> items;
  Hueco<ui::LabeledEdit> z0, diametro, barras;
  Hueco<ui::Label> rotulo_material;
  Hueco<ui::ComboBoxEx> material;
  Hueco<ui::LabeledEdit> grupo;
  const char* texto_grupo;
  // The hole of the edit that shows the section's name; its own control name is therefore read as
  // p.nombre.nombre.
  Hueco<ui::LabeledEdit> nombre;
  Hueco<ui::CheckBox> ejes;
};

// The pictures of a page, each filling its panel, and its two grids, each over its own dataset
// (part fields, property fields) and source, one column a field.
struct DibujosYRejillas {
  // Part first, then section, in both the pictures and the grids. Filled by position like
  // PanelParte, with the same risk when two holes of one type are swapped.
  Hueco<ui::Panel> marco_parte;
  Hueco<ui::Image> dibujo_parte;
  Hueco<ui::Panel> marco_seccion;
  Hueco<ui::Image> dibujo_seccion;
  Hueco<ui::DataSet> datos_parte;
  Hueco<ui::DataSource> fuente_parte;
  Hueco<ui::DBGrid> rejilla_parte;
  Hueco<ui::DataSet> datos_propiedades;
  Hueco<ui::DataSource> fuente_propiedades;
  Hueco<ui::DBGrid> rejilla_propiedades;
};

// Persistent columns, one per field of the grid's dataset.
void columnas_persistentes(ui::DBGrid& g) {
  // The dataset is looked up from the grid, so the grid must already have its data source, and the
  // dataset its fields, when this is called.
  ui::DataSet* d = g.conjunto();
  // Cleared before the null test: a grid without a dataset ends with no columns, and a second call
  // does not double them.
  g.Columns.Clear();
  if (d == nullptr) return;
  for (int i = 0; i < d->FieldCount(); ++i) {
    ui::Columna& c = g.Columns.Add();
    // The column is tied to its field by name; the index only sets the order in which the columns
    // appear.
    c.FieldName = d->Fields[i].FieldName();
    c.Title.Alignment = ui::AlineacionTexto::taCenter;
  }
}

void disena_panel_parte(TGOLTF1& v, ui::TabSheet* hoja, const PanelParte& p) {
  // Created first because it is the parent of everything else here; the coordinates that follow
  // are relative to the panel, not to the sheet.
  ui::Panel* panel =
      v.crea<ui::Panel>(p.panel.nombre, hoja, 0, kArribaPaneles, kAnchoPanelParte, kAltoPanelParte);
  p.panel.control = panel;
  p.tipos.control = crea_con_titulo<ui::RadioGroup>(v, p.tipos.nombre, panel, 8, 4, 284,
                                                    p.alto_tipos, "Tipo de Sección Parcial");
  for (const char* t : p.items) p.tipos.control->Items.Add(t);
  // The three edits share a row with gaps of 12: 8 to 88, 100 to 180 and 192 to 272, inside the
  // panel's 300. Unlike the other creation helpers, this one takes the parent as its last
  // argument.
  p.z0.control = crea_edit_etiquetado(v, p.z0.nombre, 8, 146, 80, "Z0 [m]", {}, panel);
  p.diametro.control =
      crea_edit_etiquetado(v, p.diametro.nombre, 100, 146, 80, "fi [mm]", {}, panel);
  p.barras.control = crea_edit_etiquetado(v, p.barras.nombre, 192, 146, 80, "nº Barras", {}, panel);
  p.rotulo_material.control = crea_con_titulo<ui::Label>(v, p.rotulo_material.nombre, panel, 8, 176,
                                                         180, 13, "Material de la Parte");
  p.material.control = v.crea<ui::ComboBoxEx>(p.material.nombre, panel, 8, 192, 200, 22);
  p.grupo.control =
      crea_edit_etiquetado(v, p.grupo.nombre, 220, 192, 60, "Grp.", p.texto_grupo, panel);
  p.nombre.control =
      crea_edit_etiquetado(v, p.nombre.nombre, 8, 240, 272, "Nombre de la Sección:", {}, panel);
  p.ejes.control =
      crea_con_titulo<ui::CheckBox>(v, p.ejes.nombre, panel, 8, 276, 150, 17, "Ejes Sección");
  p.ejes.control->Checked = true;
}

void disena_dibujos_y_rejillas(TGOLTF1& v, ui::TabSheet* hoja, const DibujosYRejillas& d) {
  // The width is read once, while building, so the sheet must already have its size. It has to
  // exceed 630 for the section's picture to have any width: a sheet of 1000 leaves it 370.
  const int ancho = hoja->Width;
  const int ancho_seccion = ancho - kIzquierdaDibujoSeccion;
  auto dibujo = [&](const Hueco<ui::Panel>& marco, const Hueco<ui::Image>& imagen, int izquierda,
                    int ancho_dibujo) {
    marco.control = v.crea<ui::Panel>(marco.nombre, hoja, izquierda, kArribaPaneles, ancho_dibujo,
                                      kAltoDibujos);
    imagen.control =
        v.crea<ui::Image>(imagen.nombre, marco.control, 0, 0, ancho_dibujo, kAltoDibujos);
    // The image follows its panel from here on, so later size changes need only be made to the
    // panel.
    imagen.control->Align = ui::Alineacion::alClient;
  };
  dibujo(d.marco_parte, d.dibujo_parte, kIzquierdaDibujoParte, kAnchoDibujoParte);
  dibujo(d.marco_seccion, d.dibujo_seccion, kIzquierdaDibujoSeccion, ancho_seccion);

  auto rejilla = [&](const Hueco<ui::DataSet>& datos, void (*crea_campos)(ui::DataSet&),
                     const Hueco<ui::DataSource>& fuente, const Hueco<ui::DBGrid>& g, int arriba,
                     int alto) {
    datos.control = v.crea_componente<ui::DataSet>(datos.nombre);
    // The fields come before the grid is connected because the columns are made by walking them;
    // with the order reversed the grid would get no columns.
    crea_campos(*datos.control);
    fuente.control = v.crea_componente<ui::DataSource>(fuente.nombre);
    fuente.control->SetDataSet(datos.control);
    g.control = v.crea<ui::DBGrid>(g.nombre, hoja, 0, arriba, ancho, alto);
    g.control->SetDataSource(fuente.control);
    columnas_persistentes(*g.control);
  };
  rejilla(d.datos_parte, crea_campos_rejilla_parte, d.fuente_parte, d.rejilla_parte,
          kArribaRejillaParte, kAltoRejillaParte);
  rejilla(d.datos_propiedades, crea_campos_propiedades_partes, d.fuente_propiedades,
          d.rejilla_propiedades, kArribaRejillaPropiedades, kAltoRejillaPropiedades);
}

}  // namespace

// Builds both pages first and connects the handlers last, since those assignments go through the
// pointers the building fills in. TabSheet14, VerSec1, Genrica2 and Prue1 are not created here and
// must exist before the call.
void TGOLTF1::DisenaPaginasSeccionGenerica() {
  // --- "Crear Sec. Gen."
  ui::TabSheet* hoja = TabSheet14;
  ToolBarSecGen1 = crea_barra_titulada(*this, "ToolBarSecGen1", hoja, 0, hoja->Width);
  // Each entry gives the address of the button's member, its name, caption, width and hint. The
  // eleven widths add up to 780 pixels, which the sheet needs for the bar to show them in one row.
  crea_botones_barra(
      *this, *ToolBarSecGen1,
      {{&ToolButton18, "ToolButton18", "Abrir", 60, "Abrir Seccion"},
       {&NuevaParte1, "NuevaParte1", "Nueva Parte", 80, "Nueva Parte"},
       {&CheckInput1, "CheckInput1", "Aceptar", 70, "Aceptar Parte"},
       {&AgnadeLinea1, "AgnadeLinea1", "Añadir Línea", 80, "Añadir Línea en Tabla"},
       {&BorraLinea1, "BorraLinea1", "Eliminar Línea", 90, "Eliminar línea en tabla"},
       {&Desproteger, "Desproteger", "Editar", 60, "Editar Sección"},
       {&GrabaSec1, "GrabaSec1", "Grabar", 60, "Grabar Sección"},
       {&BorrarParte1, "BorrarParte1", "Borrar Parte", 80, "Borrar Sección Parcial"},
       {&cdg1, "cdg1", "cdg", 50, "Propiedades de la Sección"},
       {&ToolButton65, "ToolButton65", "Trasl./Rotar", 90, "Trasladar/Rotar"},
       {&ToolButtonAyuda1, "ToolButtonAyuda1", "Ayuda", 60, "Ayuda"}});

  // The order of the kinds fixes their index: the thin plate is 4 here but 3 on "Ver Sección",
  // which has no entry for an existing section. An index from one page's group cannot be used
  // unchanged on the other.
  disena_panel_parte(*this, hoja,
                     {{PanelSecGen1, "PanelSecGen1"},
                      {RadioGroup1, "RadioGroup1"},
                      120,
                      {"T - Seccion trapecial", "X - Seccion definida por puntos", "P - Armaduras",
                       "CS - Introducir Sección Existente", "SP - Chapa Delgada"},
                      {GenLabeledEdit1, "GenLabeledEdit1"},
                      {GenLabeledEdit2, "GenLabeledEdit2"},
                      {GenLabeledEdit3, "GenLabeledEdit3"},
                      {Label7, "Label7"},
                      {ComboBoxEx2, "ComboBoxEx2"},
                      {LabeledEditGrp1, "LabeledEditGrp1"},
                      "1",
                      {LabeledEdit4, "LabeledEdit4"},
                      {CheckBoxEditSec1, "CheckBoxEditSec1"}});

  // Starts 4 pixels below the part panel and is exactly as wide: six buttons of 50 fill the 300.
  // Another button needs narrower ones or a wider bar.
  ToolBarSecGen2 = crea_barra_titulada(*this, "ToolBarSecGen2", hoja, 365, kAnchoPanelParte);
  ToolBarSecGen2->Align = ui::Alineacion::alNone;  // below the part panel, not on top
  crea_botones_barra(
      *this, *ToolBarSecGen2,
      {{&ParteAnterior, "ParteAnterior", "< Parte", 50, "Sección parcial anterior"},
       {&ParteSiguiente, "ParteSiguiente", "Parte >", 50, "Sección parcial siguiente"},
       {&GrupoAnterior1, "GrupoAnterior1", "< Grupo", 50, "Grupo anterior"},
       {&GrupoSiguiente1, "GrupoSiguiente1", "Grupo >", 50, "Grupo siguiente"},
       {&ToolButton20, "ToolButton20", "Abrir", 50, "Abrir Seccion"},
       {&ToolButton25, "ToolButton25", "Editar", 50, "Editar Sección"}});

  // The numbers in the names do not follow the layout: Image4 in Panel42 is the part's picture,
  // Image3 in Panel40 the whole section's.
  disena_dibujos_y_rejillas(*this, hoja,
                            {{Panel42, "Panel42"},
                             {Image4, "Image4"},
                             {Panel40, "Panel40"},
                             {Image3, "Image3"},
                             {ClientDataSet5, "ClientDataSet5"},
                             {DataSource5, "DataSource5"},
                             {DBGrid6, "DBGrid6"},
                             {ClientDataSetProp1, "ClientDataSetProp1"},
                             {DataSourceProp1, "DataSourceProp1"},
                             {DBGridProp1, "DBGridProp1"}});

  // --- "Ver Sección"
  ui::TabSheet* vista = VerSec1;
  ToolBarVerSec1 = crea_barra_titulada(*this, "ToolBarVerSec1", vista, 0, vista->Width);
  crea_botones_barra(
      *this, *ToolBarVerSec1,
      {{&AbreSeccionVerSec1, "AbreSeccionVerSec1", "Abrir", 60, "Abrir Seccion"},
       {&ParteAnteriorVerSec1, "ParteAnteriorVerSec1", "< Parte", 60, "Sección parcial anterior"},
       {&ParteSiguienteVerSec1, "ParteSiguienteVerSec1", "Parte >", 60,
        "Sección parcial siguiente"},
       {&ToolButton109, "ToolButton109", "Informe", 60, "Enviar al Informe"}});

  // Two names differ only by an underscore: LabeledEditVerSec3_ is the bar count, while
  // LabeledEditVerSec3 is the section's name.
  disena_panel_parte(*this, vista,
                     {{PanelVerSec1, "PanelVerSec1"},
                      {RadioGroupVerSec1, "RadioGroupVerSec1"},
                      100,
                      {"T - Seccion trapecial", "X - Seccion definida por puntos", "P - Armaduras",
                       "X - Chapa Delgada"},
                      {LabeledEditVerSec1, "LabeledEditVerSec1"},
                      {LabeledEditVerSec2, "LabeledEditVerSec2"},
                      {LabeledEditVerSec3_, "LabeledEditVerSec3_"},
                      {LabelVerSec1, "LabelVerSec1"},
                      {ComboBoxExVerSec1, "ComboBoxExVerSec1"},
                      {LabeledEditVerSecGrp1, "LabeledEditVerSecGrp1"},
                      "",
                      {LabeledEditVerSec3, "LabeledEditVerSec3"},
                      {CheckBoxVerSec1, "CheckBoxVerSec1"}});
  // This page shows the kind of the current part, so the group is disabled and the user cannot
  // pick another.
  RadioGroupVerSec1->Enabled = false;
  LabeledEditVerSec3->ReadOnly = true;

  // On this page the suffix 2 marks the part's picture, dataset and grid, and the suffix 1 those
  // of the whole section.
  disena_dibujos_y_rejillas(*this, vista,
                            {{Panel36, "Panel36"},
                             {ImageVerSec2, "ImageVerSec2"},
                             {Panel37, "Panel37"},
                             {ImageVerSec1, "ImageVerSec1"},
                             {ClientDataSetVerSec2, "ClientDataSetVerSec2"},
                             {DataSourceVerSec2, "DataSourceVerSec2"},
                             {DBGridVerSec2, "DBGridVerSec2"},
                             {ClientDataSetVerSec1, "ClientDataSetVerSec1"},
                             {DataSourceVerSec1, "DataSourceVerSec1"},
                             {DBGridVerSec1, "DBGridVerSec1"}});
  for (ui::DBGrid* g : {DBGridVerSec1, DBGridVerSec2}) g->ReadOnly = true;

  // --- Handlers of this module; the editor's buttons go through the section editor's links.
  Genrica2->OnClick = [this] { Genrica2Click(); };
  // These handlers keep the bare window pointer, so the window must outlive any click on the
  // controls.
  NuevaParte1->OnClick = [this] { NuevaParte1Click(); };
  RadioGroup1->OnClick = [this] { RadioGroup1Click(); };
  RadioGroupVerSec1->OnClick = [this] { RadioGroupVerSec1Click(); };
  GrupoAnterior1->OnClick = [this] { GrupoAnterior1Click(); };
  GrupoSiguiente1->OnClick = [this] { GrupoSiguiente1Click(); };
  Prue1->OnClick = [this] { Prue1Click(); };
  // The link is looked up at each click, not now, so it may be set or replaced after the pages are
  // built. The text passed with it names the link being called.
  CheckInput1->OnClick = [] {
    llama_enlace(enlaces_paginas_seccion().CheckInput1Click, "CheckInput1Click");
  };
  ToolButtonAyuda1->OnClick = [] {
    llama_enlace(enlaces_paginas_seccion().ToolButtonAyuda1Click, "ToolButtonAyuda1Click");
  };
  // Both bars of "Crear Sec. Gen." have an open button, and the two share one link. The list
  // copies the pointers as they are now, so it must stay after the creation of both bars.
  for (ui::ToolButton* b : {ToolButton18, ToolButton20})
    b->OnClick = [] {
      llama_enlace(enlaces_paginas_seccion().ToolButton18Click, "ToolButton18Click");
    };
  for (ui::ToolButton* b : {Desproteger, ToolButton25})
    b->OnClick = [] {
      llama_enlace(enlaces_paginas_seccion().DesprotegerClick, "DesprotegerClick");
    };
  ToolButton65->OnClick = [this] { ToolButton65Click(); };
  // Takes the grids and pictures of both pages by pointer value, so all eight must have been
  // created by this point.
  OfreceMenusInforme({DBGrid6, DBGridProp1, Image3, Image4, DBGridVerSec1, DBGridVerSec2,
                      ImageVerSec1, ImageVerSec2});
  estado_inicial_botones_gen(*this);
}

}  // namespace app
