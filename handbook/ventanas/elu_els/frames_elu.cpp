// The ULS and SLS result frames and the pointer read-outs.
//
// The read-outs convert a pixel with the same fit the section pictures are drawn with, so the
// ordinate shown is the one under the pointer whatever the picture's size.

#include "handbook/ventanas/elu_els/frames_elu.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "common/lectura_numeros.hpp"
#include "common/numericos.hpp"
#include "common/numeros.hpp"
#include "ventanas_comunes/ayudas_controles.hpp"
#include "ventanas_comunes/dibujo_imagen.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/ventanas/ayudas_rejillas.hpp"
#include "handbook/ventanas/elu_els/resultados_elu.hpp"
#include "handbook/ventanas/mensajes_golt.hpp"
#include "handbook/ventanas/modulo_datos1.hpp"
#include "handbook/ventanas/secciones/clase_seccion.hpp"
#include "handbook/ventanas/secciones/tabla_chapas.hpp"
#include "handbook/ventanas/textos_idioma.hpp"
#include "ui/campos_tabla.hpp"
#include "section/dibujo_seccion.hpp"
#include "section/dibujo_soldaduras.hpp"
#include "section/materiales.hpp"
#include "section/seccion.hpp"
#include "section/soldaduras.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/controles.hpp"
#include "ui/dataset.hpp"
#include "ui/dbgrid.hpp"
#include "ui/grafico.hpp"
#include "ui/lienzo.hpp"

namespace app {

namespace {

// Builds two result frames in code, with their tables, grids, pictures and chart, and fills them
// with results passed in by callers. In the first frame, moving the pointer over a picture or
// pressing a key in the ordinate box converts to a height z. The strain plane kept in EjeNeutro
// and Curvatura then gives the strain and stress there. The second frame is first put in one of
// three modes, which pick the visible columns and the two diagram columns that act as axes. Points
// are then added to its table and chart, and the check reads those columns back to rate each load
// point typed by the user.
constexpr int kAnchoTexto = 20;


// Fields are defined in the order of `campos`, and that order matters: grid columns and
// FactorInteraccion address them by position from 0. The first `enteros_iniciales` fields and the
// one at index `entero_en` are integers, the rest text. With 1 and 6, fields 0 and 6 are integers;
// the default -1 matches no index.
void define_campos_con_enteros(ui::DataSet& d, int enteros_iniciales,
                               const std::vector<const char*>& campos, int entero_en = -1) {
  // Cleared first so that defining a table again does not add the same fields twice; the table is
  // created only once the whole list is in place.
  d.FieldDefs.Clear();
  for (int i = 0; i < static_cast<int>(campos.size()); ++i) {
    if (i < enteros_iniciales || i == entero_en)
      d.FieldDefs.Add(campos[i], ui::TipoCampo::ftInteger, admite_columna_entera(campos[i]));
    else
      d.FieldDefs.Add(campos[i], ui::TipoCampo::ftString, kAnchoTexto);
  }
  d.CreateDataSet();
}

// The table is created through `dueno`, which is why the frames keep plain pointers to it and do
// not delete it here.
ui::DataSet* crea_tabla(ui::Contenedor& dueno, const char* nombre, int enteros_iniciales,
                        const std::vector<const char*>& campos, int entero_en = -1) {
  ui::DataSet* d = dueno.crea_componente<ui::DataSet>(nombre);
  define_campos_con_enteros(*d, enteros_iniciales, campos, entero_en);
  return d;
}

// Strain (x 1000) and stress (MPa) of the plane at ordinate z written into the two edits.
void muestra_en_cota(double z, ui::LabeledEdit& deformacion, ui::LabeledEdit& tension,
                     const TSeccion& seccion, double eje_neutro, double curvatura) {
  // The four limits are first those of the whole section and are then overwritten part by part in
  // the loop, so the strain has to be worked out before the loop starts.
  double ymin = 0, ymax = 0, zmin = 0, zmax = 0;
  seccion.CalculaLimites(ymin, ymax, zmin, zmax);
  // Outside the section's height the strain stays 0. No part contains such a z either, so both
  // edits show zero values instead of an extrapolated plane.
  double eps = 0.0;
  if (z >= zmin && z <= zmax) eps = calcula_deformacion_fibra(eje_neutro, curvatura, z);
  double sigma = 0.0;
  // Parts are numbered from 1. The first part whose height range contains z gives the stress
  // through its own material law, so where several parts share a height the lowest number wins. At
  // a height inside the section but between two parts the strain is shown and the stress stays 0.
  for (int n = 1; n <= seccion.datos.num_partes; ++n) {
    seccion.CalculaLimitesParte(n, ymin, ymax, zmin, zmax);
    if (z >= zmin && z <= zmax) {
      sigma = interpola_tabla_lineal(seccion.materiales, seccion.datos.partes[n].ley, eps);
      break;
    }
  }
  // Strain is scaled by 1000 and stress divided by 1000: a strain of 0.002 shows as 2.000, and a
  // table value of 235000 shows as 235.00 MPa.
  deformacion.Text = formatea_fijo_o_guion(eps * 1000.0, 3);
  tension.Text = formatea_fijo_o_guion(sigma / 1000.0, 2);
}

// Remembers the grid last clicked in the shared data module; without that module the click has no
// effect.
void anota_rejilla(ui::DBGrid& rejilla) {
  if (DMGolt1 != nullptr) DMGolt1->RejillaActiva = &rejilla;
}

// Centred titles, one width and the menu-bar colour on the columns of `coloreadas` (all when
// `todas`).
void formatea_columnas(ui::DBGrid& rejilla, int ancho, bool todas,
                       const ConjuntoColumnas& coloreadas = {}) {
  for (int i = 0; i < rejilla.Columns.Count(); ++i) {
    ui::Columna& c = rejilla.Columns[i];
    c.Title.Alignment = ui::AlineacionTexto::taCenter;
    c.Width = ancho;
    // Only the chosen columns are coloured. The others keep the colour they already had, so a call
    // with a smaller set does not undo an earlier colouring.
    if (todas || en_conjunto_columnas(i, coloreadas)) c.Color = ui::clMenuBar;
  }
}

// An index past the last column is ignored, so a mode can title columns that a grid does not have.
// Negative indices are not filtered.
void titula_columna(ui::DBGrid& rejilla, int i, const std::string& titulo) {
  if (i < rejilla.Columns.Count()) rejilla.Columns[i].Title.Caption = titulo;
}

// Hides or shows a column of the grid only: the field stays in the table and can still be written
// and read. An index past the last column is ignored.
void muestra_columna(ui::DBGrid& rejilla, int i, bool visible) {
  if (i < rejilla.Columns.Count()) rejilla.Columns[i].Visible = visible;
}

}  // namespace

// ------------------------------------------------------------------------------------------------
// Read-outs

void muestra_tensiones_seccion_en_punto(ui::Image& imagen, int x, int y, ui::LabeledEdit& cota,
                                        ui::LabeledEdit& deformacion, ui::LabeledEdit& tension,
                                        const TSeccion& seccion, double eje_neutro,
                                        double curvatura) {
  // Only the height of the converted point is used; moving sideways at one height changes nothing.
  // The height is in metres and shown in centimetres, so 0.125 reads 12.50.
  double ym = 0, z = 0;
  ConviertePixelAMundo(seccion, imagen, x, y, ym, z);
  cota.Text = formatea_fijo_o_guion(z * 100.0, 2);
  muestra_en_cota(z, deformacion, tension, seccion, eje_neutro, curvatura);
}

// Reads the height typed in centimetres and shows strain and stress there. Text that is not a
// number blanks both results and marks the box, so no values of an earlier height stay beside it.
// `confirmada` tells a finished entry from one still being typed.
void muestra_tensiones_seccion_en_cota(ui::LabeledEdit& cota, ui::LabeledEdit& deformacion,
                                       ui::LabeledEdit& tension, const TSeccion& seccion,
                                       double eje_neutro, double curvatura, bool confirmada) {
  const ui::Admite admite = ui::Admite::cualquiera();
  double valor = 0.0;
  if (ui::interpreta_campo(cota.Text, admite, valor) != ui::LecturaCampo::Valida) {
    deformacion.Text.clear();
    tension.Text.clear();
    ui::marca_campo(cota);
    // Only a confirmed entry is read again through lee_campo, under the name taken from the box's
    // label; during typing the mark alone is enough. Blanking and marking come first, so they hold
    // even if this call does not return.
    if (confirmada) ui::lee_campo(cota, ui::nombre_campo(cota.EditLabel.Caption), admite);
    return;
  }
  ui::desmarca_campo(cota);
  // The box holds centimetres and the section works in metres: 12.5 typed becomes 0.125.
  muestra_en_cota(valor / 100.0, deformacion, tension, seccion, eje_neutro, curvatura);
}

// ------------------------------------------------------------------------------------------------
// TFrameELU1

TFrameELU1::TFrameELU1() {
  // The child controls are placed by hand on a width of 849, which is three picture panels of 283
  // side by side.
  Name = "FrameELU1";
  ToolBar1 = crea<ui::ToolBar>("ToolBar1", nullptr, 0, 0, 849, 29);
  ToolButton1 = crea<ui::ToolButton>("ToolButton1", ToolBar1, 0, 2, 23, 22);
  ToolButton2 = crea<ui::ToolButton>("ToolButton2", ToolBar1, 23, 2, 23, 22);
  ToolButton3 = crea<ui::ToolButton>("ToolButton3", ToolBar1, 46, 2, 23, 22);

  // Fields 0 and 6, "Parte" and "Clase", are integers; the strains, stresses and material between
  // them are text.
  ClientDataSetELU2 =
      crea_tabla(*this, "ClientDataSetELU2", 1,
                 {"Parte", "eps,sup [x1000]", "eps,inf [x1000]", "Sigma,sup [MPa]",
                  "Sigma,inf [MPa]", "Material", "Clase"},
                 6);
  ClientDataSetELU3 = crea_tabla(*this, "ClientDataSetELU3", 1,
                                 {"Parte", "zmin [cm]", "zmax [cm]", "Pos. Aboll.?", "b,eff [mm]",
                                  "b,eff/b", "c1,eff/c1", "b1,eff/b1", "c2,eff/c2"});
  ClientDataSetELU4 = crea_tabla(*this, "ClientDataSetELU4", 0,
                                 {"NRd (-) [kN]", "1/r [km-1]", "x [cm]", "My [kNm]", "Mz [kNm]",
                                  "l0 [m]", "alpha", "ksi"});
  DBGridELU4 = crea<ui::DBGrid>("DBGridELU4", nullptr, 0, 29, 849, 45);
  DBGridELU2 = crea<ui::DBGrid>("DBGridELU2", nullptr, 0, 74, 849, 120);
  DBGridELU3 = crea<ui::DBGrid>("DBGridELU3", nullptr, 0, 194, 849, 120);
  DBGridELU2->EnlazaConjunto(ClientDataSetELU2);
  DBGridELU3->EnlazaConjunto(ClientDataSetELU3);
  DBGridELU4->EnlazaConjunto(ClientDataSetELU4);
  // `g` is captured by value, so each grid's handler keeps its own grid after the loop moves on; a
  // reference to the loop variable would be left dangling.
  for (ui::DBGrid* g : {DBGridELU2, DBGridELU3, DBGridELU4})
    g->OnMouseActivate = [this, g](ui::BotonRaton, ui::EstadoTeclas, int, int) {
      DBGridELU2MouseActivate(*g);
    };

  // The three columns of controls are built in one loop and then copied to the named members. The
  // edits are numbered from 3, so index 0 is LabeledEditELU3, the height, followed by strain and
  // stress.
  ui::Panel* paneles[3];
  ui::Image* imagenes[3];
  ui::LabeledEdit* edits[3];
  const char* titulos[3] = {"z [cm]", "eps [mm/m]", "Sigma [MPa]"};
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    paneles[i] = crea<ui::Panel>("PanelELUN" + n, nullptr, 283 * i, 314, 283, 283);
    imagenes[i] = crea<ui::Image>("ImageELUN" + n, paneles[i], 1, 1, 281, 240);
    edits[i] = crea<ui::LabeledEdit>("LabeledEditELU" + std::to_string(i + 3), paneles[i], 8,
                                     257, 120, 21);
    edits[i]->EditLabel.Caption = titulos[i];
    edits[i]->Text = "0.00";
    ui::Image* im = imagenes[i];
    im->OnMouseActivate = [this, im](ui::BotonRaton, ui::EstadoTeclas, int, int) {
      ImageELUN1MouseActivate(*im);
    };
  }
  PanelELUN1 = paneles[0];
  PanelELUN2 = paneles[1];
  PanelELUN3 = paneles[2];
  ImageELUN1 = imagenes[0];
  ImageELUN2 = imagenes[1];
  ImageELUN3 = imagenes[2];
  LabeledEditELU3 = edits[0];
  LabeledEditELU4 = edits[1];
  LabeledEditELU5 = edits[2];
  // The handlers reach the pictures and edits through the members when the event comes, so the
  // members must have been assigned from the arrays by then.
  ImageELUN1->OnMouseMove = [this](ui::EstadoTeclas, int x, int y) { ImageELUN1MouseMove(x, y); };
  ImageELUN2->OnMouseMove = [this](ui::EstadoTeclas, int x, int y) { ImageELUN2MouseMove(x, y); };
  ImageELUN3->OnMouseMove = [this](ui::EstadoTeclas, int x, int y) { ImageELUN3MouseMove(x, y); };
  LabeledEditELU3->OnKeyPress = [this](int& tecla) { LabeledEditELU3KeyPress(tecla); };
}

// Clears what belongs to the section last calculated. `tecleados` names the columns of
// ClientDataSetELU4 that hold typed values and are to be kept; the other two tables have no such
// columns.
void TFrameELU1::OlvidaResultados(std::initializer_list<std::string_view> tecleados) {
  olvida_resultados_tabla(*ClientDataSetELU2);
  olvida_resultados_tabla(*ClientDataSetELU3);
  olvida_resultados_tabla(*ClientDataSetELU4, tecleados);
  for (ui::Image* imagen : {ImageELUN1, ImageELUN2, ImageELUN3}) pinta_blanco_imagen(*imagen);
  for (ui::LabeledEdit* lectura : {LabeledEditELU3, LabeledEditELU4, LabeledEditELU5})
    lectura->Text = "0.00";
  // The read-outs take the strain plane from these two fields on each pointer move, so leaving
  // them would apply the old section's plane to the new one.
  Curvatura = EjeNeutro = 0.0;
}

// ClientDataSetELU2's grid takes its titles from the "[DBGridELS1]" section of the text file. In
// DBGridELU4 columns 5 to 7, "l0 [m]", "alpha" and "ksi", are hidden, while their fields remain in
// the table.
void TFrameELU1::ActualizaTitulosDBGrids() {
  lee_tabla_a_dbgrid(ArchivoTextos, "[DBGridELS1]", *DBGridELU2);
  lee_tabla_a_dbgrid(ArchivoTextos, "[DBGridELU3]", *DBGridELU3);
  oculta_columnas_rejilla(*DBGridELU4, {5, 6, 7});
  colorea_columnas_rejilla({0}, {1, 2, 3, 4, 5, 6, 7, 8}, *DBGridELU3);
}

void TFrameELU1::DBGridELU2MouseActivate(ui::DBGrid& rejilla) { anota_rejilla(rejilla); }

void TFrameELU1::ImageELUN1MouseActivate(ui::Image& imagen) {
  if (DMGolt1 != nullptr) DMGolt1->ImagenActiva = &imagen;
}

// The three move handlers write to the same three edits and differ only in the picture passed. It
// must be the one under the pointer, because the conversion from pixels depends on it. Without an
// active section they do nothing.
void TFrameELU1::ImageELUN1MouseMove(int x, int y) {
  if (SeccionPrincipal == nullptr) return;
  muestra_tensiones_seccion_en_punto(*ImageELUN1, x, y, *LabeledEditELU3, *LabeledEditELU4,
                                     *LabeledEditELU5, *SeccionPrincipal, EjeNeutro, Curvatura);
}

void TFrameELU1::ImageELUN2MouseMove(int x, int y) {
  if (SeccionPrincipal == nullptr) return;
  muestra_tensiones_seccion_en_punto(*ImageELUN2, x, y, *LabeledEditELU3, *LabeledEditELU4,
                                     *LabeledEditELU5, *SeccionPrincipal, EjeNeutro, Curvatura);
}

void TFrameELU1::ImageELUN3MouseMove(int x, int y) {
  if (SeccionPrincipal == nullptr) return;
  muestra_tensiones_seccion_en_punto(*ImageELUN3, x, y, *LabeledEditELU3, *LabeledEditELU4,
                                     *LabeledEditELU5, *SeccionPrincipal, EjeNeutro, Curvatura);
}

// Key 13 is Enter and confirms the entry; with other keys a text that is not a number is only
// marked.
void TFrameELU1::LabeledEditELU3KeyPress(int& tecla) {
  if (SeccionPrincipal == nullptr) return;
  muestra_tensiones_seccion_en_cota(*LabeledEditELU3, *LabeledEditELU4, *LabeledEditELU5,
                                    *SeccionPrincipal, EjeNeutro, Curvatura, tecla == 13);
}

// ------------------------------------------------------------------------------------------------
// TFrameELU_2

TFrameELU_2::TFrameELU_2() {
  Name = "FrameELU_2";
  Panel1 = crea<ui::Panel>("Panel1", nullptr, 0, 0, 849, 200);
  // Positions matter here: 1 to 3 are the axial force and the two moments, from which the modes
  // choose their axes, 8 is the integer class and 9 is beta.
  ClientDataSetIntNM1 = crea_tabla(*this, "ClientDataSetIntNM1", 1,
                                   {"Punto", "NRd [kN]", "My,Rd [kNm]", "Mz,Rd [kNm]",
                                    "1/r [km-1]", "x [cm]", "eps,sup [mm/m]", "eps,inf [mm/m]",
                                    "Clase (EN1993)", "beta [rad]"},
                                   8);
  ClientDataSetIntNM2 = crea_tabla(*this, "ClientDataSetIntNM2", 1,
                                   {"Punto", "NSd [kN]", "My,Sd [kNm]", "gamma (ek)"});
  ClientDataSet2 = crea_tabla(*this, "ClientDataSet2", 0,
                              {"Signo Momento", "VRd [kN]", "Vbw,Rd [kN]", "MRd [kNm]",
                               "Mf,Rd [kNm]"});
  ClientDataSet3 = crea_tabla(*this, "ClientDataSet3", 0, {"a [m]", "l0 [m]", "alpha", "ksi"});

  DBGridIntNM1 = crea<ui::DBGrid>("DBGridIntNM1", Panel1, 0, 0, 560, 200);
  DBGridIntNM1->EnlazaConjunto(ClientDataSetIntNM1);
  ToolBar1 = crea<ui::ToolBar>("ToolBar1", Panel1, 560, 0, 289, 45);
  ToolBar1->Align = ui::Alineacion::alNone;  // beside the diagram table, over the load points
  ToolBar1->ShowCaptions = true;
  ToolButton1 = crea<ui::ToolButton>("ToolButton1", ToolBar1, 0, 2, 45, 22);
  ToolButton2 = crea<ui::ToolButton>("ToolButton2", ToolBar1, 45, 2, 45, 22);
  ToolButton3 = crea<ui::ToolButton>("ToolButton3", ToolBar1, 90, 2, 75, 22);
  ToolButton1->Caption = "+Punto";
  ToolButton2->Caption = "-Punto";
  ToolButton3->Caption = "Comprobar";
  ToolButton1->OnClick = [this] { ToolButton1Click(); };
  ToolButton2->OnClick = [this] { ToolButton2Click(); };
  ToolButton3->OnClick = [this] { ToolButton3Click(); };
  // Low enough in the tool bar's row for its caption above it to stay inside the panel.
  LabeledEdit1 = crea<ui::LabeledEdit>("LabeledEdit1", Panel1, 740, 21, 100, 21);
  LabeledEdit1->EditLabel.Caption = "NSd [kN] ";
  LabeledEdit1->Text = "0";
  DBGridIntNM2 = crea<ui::DBGrid>("DBGridIntNM2", Panel1, 560, 45, 289, 155);
  DBGridIntNM2->EnlazaConjunto(ClientDataSetIntNM2);

  Panel2 = crea<ui::Panel>("Panel2", nullptr, 0, 200, 849, 90);
  DBGrid1 = crea<ui::DBGrid>("DBGrid1", Panel2, 0, 0, 849, 90);
  // Must follow the creation of DBGrid1, which the call links and titles. The table belongs to the
  // data module and is only borrowed.
  if (DataModule1 != nullptr) EnlazaTablaAlmas(DataModule1->ClientDataSetAlmas1);
  Panel3 = crea<ui::Panel>("Panel3", nullptr, 0, 290, 849, 90);
  DBGrid2 = crea<ui::DBGrid>("DBGrid2", Panel3, 0, 0, 500, 90);
  DBGrid2->EnlazaConjunto(ClientDataSet2);
  DBGrid3 = crea<ui::DBGrid>("DBGrid3", Panel3, 500, 0, 349, 90);
  DBGrid3->EnlazaConjunto(ClientDataSet3);
  for (ui::DBGrid* g : {DBGridIntNM1, DBGridIntNM2, DBGrid1, DBGrid2, DBGrid3})
    g->OnMouseActivate = [this, g](ui::BotonRaton, ui::EstadoTeclas, int, int) {
      DBGrid1MouseActivate(*g);
    };

  ChartNM1 = crea<ui::Chart>("ChartNM1", nullptr, 0, 380, 849, 400);
  // One colour for each of the nine series, in index order. PreparaGrafico leaves series 0 and 1
  // active, and the check draws the load points in 2 and 3.
  const ui::TColor colores[9] = {ui::clTeal,   ui::clGreen, ui::clBlack,
                                 ui::clBlack,  ui::clSilver, ui::clOlive,
                                 ui::rgb(128, 255, 128), ui::clAqua, ui::clRed};
  for (int i = 0; i < 9; ++i)
    ChartNM1->AddSeries(ui::TipoSerie::Linea, "Series" + std::to_string(i + 1))->SeriesColor =
        colores[i];
  ChartNM1->OnMouseDown = [this](ui::BotonRaton, ui::EstadoTeclas, int, int) {
    ChartNM1MouseDown(*ChartNM1);
  };
  // The tables stacked at the top (a hidden one leaves no gap), the chart filling the rest.
  for (ui::Panel* p : {Panel1, Panel2, Panel3}) p->Align = ui::Alineacion::alTop;
  ChartNM1->Align = ui::Alineacion::alClient;
}

// The load points are typed by the user, so their number and two coordinates are kept and only
// "gamma (ek)" is blanked, as it was worked out against the diagram being removed. The chart's
// series are emptied but not deleted, since other methods address them by index.
void TFrameELU_2::OlvidaResultados() {
  for (ui::DataSet* tabla : {ClientDataSetIntNM1, ClientDataSet2, ClientDataSet3})
    olvida_resultados_tabla(*tabla);
  olvida_resultados_tabla(*ClientDataSetIntNM2, {"Punto", "NSd [kN]", "My,Sd [kNm]"});
  for (int i = 0; i < ChartNM1->SeriesCount(); ++i) ChartNM1->Series(i)->Clear();
}

// Keeps the table so that PreparaModoMyVz can empty it. Linking again does not rebuild columns
// that are already persistent. The Greek title goes last because it needs column 8 to exist.
void TFrameELU_2::EnlazaTablaAlmas(ui::DataSet* tabla) {
  TablaAlmas = tabla;
  DBGrid1->EnlazaConjunto(tabla);
  // The columns in the order of the grid's titles (the table keeps another field order), so a
  // title read by position stands over its own values.
  if (!DBGrid1->Columns.persistentes()) columnas_rejilla_chapas(*DBGrid1, 10);
  titula_letra_griega(*DBGrid1, 8, "η");
}

// The mode methods set their own titles on some of these columns, so call this before them; called
// afterwards it would replace those titles.
void TFrameELU_2::ActualizaTitulos() {
  lee_tabla_a_dbgrid(ArchivoTextos, "[DBGridNM1]", *DBGridIntNM1);
  lee_tabla_a_dbgrid(ArchivoTextos, "[DBGridNM2]", *DBGridIntNM2);
}

// The common width is set first and the four particular ones after it, otherwise they would be
// overwritten. They add up to 230, within the 289 pixels of the load point grid.
void TFrameELU_2::FormateaRejillas() {
  formatea_columnas(*DBGridIntNM1, 90, true);
  formatea_columnas(*DBGridIntNM2, 90, false, {0, 3});
  const int anchos[4] = {35, 60, 65, 70};
  for (int i = 0; i < 4 && i < DBGridIntNM2->Columns.Count(); ++i)
    DBGridIntNM2->Columns[i].Width = anchos[i];
}

// Like the other two modes, starts by emptying the diagram table so that points of different
// diagrams never mix.
void TFrameELU_2::PreparaModoNMy() {
  ClientDataSetIntNM1->EmptyDataSet();
  Panel3->Hide();
  Panel2->Hide();
  LabeledEdit1->Hide();
  titula_columna(*DBGridIntNM1, 1, "NRd [kN]");
  muestra_columna(*DBGridIntNM1, 1, true);
  muestra_columna(*DBGridIntNM1, 9, false);
  // Indices into the fields of ClientDataSetIntNM1, used later by ToolButton3Click. Normally they
  // are 1 and 2, "NRd [kN]" and "My,Rd [kNm]"; with ModoInteraccion set they are 2 and 3, the two
  // moments.
  ColumnaAbscisa = ModoInteraccion ? 2 : 1;
  ColumnaOrdenada = ModoInteraccion ? 3 : 2;
  colorea_columnas_rejilla({}, {0, 3}, *DBGridIntNM2);
}

// The axial force is a single value here, typed in LabeledEdit1, so its column in the diagram
// table is hidden and beta is shown instead.
void TFrameELU_2::PreparaModoMyMz() {
  ClientDataSetIntNM1->EmptyDataSet();
  Panel3->Hide();
  Panel2->Show();
  LabeledEdit1->Show();
  titula_columna(*DBGridIntNM1, 1, "NRd [kN]");
  muestra_columna(*DBGridIntNM1, 1, false);
  titula_columna(*DBGridIntNM1, 9, "beta [\xc2\xba]");
  muestra_columna(*DBGridIntNM1, 9, true);
  // Only the titles change. The check still reads the fields "NSd [kN]" and "My,Sd [kNm]", which
  // in this mode carry the point's first and second coordinates.
  titula_columna(*DBGridIntNM2, 1, "My,Sd [kN]");
  titula_columna(*DBGridIntNM2, 2, "Mz,Sd [kN]");
  ColumnaAbscisa = 2;
  ColumnaOrdenada = 3;
}

// Also empties the web table and the resistance table, which the caller then has to fill again.
// When the web table is the data module's, other grids linked to it are emptied too.
void TFrameELU_2::PreparaModoMyVz() {
  ClientDataSetIntNM1->EmptyDataSet();
  if (TablaAlmas != nullptr && TablaAlmas->Active()) TablaAlmas->EmptyDataSet();
  ClientDataSet2->EmptyDataSet();
  Panel3->Show();
  Panel2->Show();
  LabeledEdit1->Show();
  // Both grids get the same titles over unchanged fields: column 1 is still the field "NRd [kN]"
  // and column 2 "My,Rd [kNm]". Points for this mode must therefore carry the moment in the first
  // and the shear in the second.
  for (ui::DBGrid* g : {DBGridIntNM1, DBGridIntNM2}) {
    titula_columna(*g, 1, "My,Rd [kNm]");
    titula_columna(*g, 2, "VRd [kN]");
    muestra_columna(*g, 1, true);
  }
  formatea_columnas(*DBGrid1, 70, false, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  opciones_rejilla_chapas(*DBGrid1);
  colorea_columnas_rejilla({0}, {1, 2, 3, 4}, *DBGrid2);
  // Wide enough for its title, "Signo Momento".
  if (DBGrid2->Columns.Count() > 0) DBGrid2->Columns[0].Width = 95;
  muestra_columna(*DBGridIntNM1, 9, false);
  ColumnaAbscisa = 1;
  ColumnaOrdenada = 2;
}

void TFrameELU_2::PreparaGrafico(const std::string& titulo_inferior,
                                 const std::string& titulo_izquierdo, const std::string& prefijo,
                                 const std::string& pie, const std::string& sufijo) {
  ui::Chart& c = *ChartNM1;
  c.Legend.Visible = false;
  c.LeftAxis.Visible = true;
  c.BottomAxis.Visible = true;
  c.BottomAxis.Title.Caption = titulo_inferior;
  c.LeftAxis.Title.Caption = titulo_izquierdo;
  if (c.Title.Text.Count() == 0) c.Title.Text.Add("");
  c.Title.Text[0] = prefijo + " " + sufijo;
  if (c.Foot.Text.Count() == 0) c.Foot.Text.Add("");
  c.Foot.Text[0] = pie;
  for (int i = 0; i < c.SeriesCount(); ++i) {
    // Empties every series and leaves only 0 and 1 active; the load point series stay off until
    // ToolButton3Click puts a point in them.
    c.Series(i)->Active = i < 2;
    c.Series(i)->Clear();
  }
  c.Visible = true;
}

// No range check: `serie` must be an existing index, 0 to 8 as the constructor creates them. A
// series that PreparaGrafico switched off is not switched on here.
void TFrameELU_2::AnadePuntoSerie(int serie, double x, double y) {
  ChartNM1->Series(serie)->AddXY(x, y);
}

// Adds one numbered row to the diagram table. The values are stored as rounded text, and
// FactorInteraccion later reads that text back, so the check works with two decimals for forces
// and moments.
void TFrameELU_2::AnadePuntoDiagrama(int clase, double N, double My, double Mz, double curvatura,
                                     double x, double eps_sup, double eps_inf, double beta) {
  ui::DataSet& d = *ClientDataSetIntNM1;
  // Counted before the new row is appended: with four rows the new point is number 5.
  const int n = d.RecordCount() + 1;
  d.Append();
  d.FieldByName("Punto").SetAsInteger(n);
  d.FieldByName("NRd [kN]").SetAsString(formatea_fijo_o_guion(N, 2));
  d.FieldByName("My,Rd [kNm]").SetAsString(formatea_fijo_o_guion(My, 2));
  d.FieldByName("Mz,Rd [kNm]").SetAsString(formatea_fijo_o_guion(Mz, 2));
  d.FieldByName("1/r [km-1]").SetAsString(formatea_fijo_o_guion(curvatura, 3));
  // The depth comes in metres and is stored in centimetres, 0.15 as 15.00. The two strains below
  // are written unscaled and must already be in mm/m.
  d.FieldByName("x [cm]").SetAsString(formatea_fijo_o_guion(x * 100.0, 2));
  d.FieldByName("eps,sup [mm/m]").SetAsString(formatea_fijo_o_guion(eps_sup, 3));
  d.FieldByName("eps,inf [mm/m]").SetAsString(formatea_fijo_o_guion(eps_inf, 3));
  d.FieldByName("Clase (EN1993)").SetAsInteger(clase);
  // beta comes in radians but is stored in degrees, whatever the field name says: pi/2 is written
  // as 90.000.
  const double grados = beta * 180.0 / std::numbers::pi;
  d.FieldByName("beta [rad]").SetAsString(formatea_fijo_o_guion(grados, 3));
  d.Post();
}

void TFrameELU_2::MuestraDatosPandeo(double a, double l0, double alpha, double ksi) {
  ui::DataSet& d = *ClientDataSet3;
  // Emptied first, so the table holds a single row however often this is called.
  d.EmptyDataSet();
  d.Append();
  d.FieldByName("a [m]").SetAsString(formatea_fijo_o_guion(a, 2));
  d.FieldByName("l0 [m]").SetAsString(formatea_fijo_o_guion(l0, 2));
  d.FieldByName("alpha").SetAsString(formatea_fijo_o_guion(alpha, 2));
  d.FieldByName("ksi").SetAsString(formatea_fijo_o_guion(ksi, 2));
  d.Post();
  formatea_columnas(*DBGrid3, 90, true);
  titula_letra_griega(*DBGrid3, 2, "α");
  titula_letra_griega(*DBGrid3, 3, "χ");
}

// Appends without emptying, so there is one row per call; PreparaModoMyVz clears the rows of an
// earlier run.
void TFrameELU_2::AnadeFilaCortante(bool momento_positivo, double vrd, double vbw_rd, double mrd,
                                    double mf_rd) {
  ui::DataSet& d = *ClientDataSet2;
  d.Append();
  d.FieldByName("Signo Momento").SetAsString(momento_positivo ? "MRd>0" : "MRd<0");
  d.FieldByName("VRd [kN]").SetAsString(formatea_fijo_o_guion(vrd, 2));
  d.FieldByName("Vbw,Rd [kN]").SetAsString(formatea_fijo_o_guion(vbw_rd, 2));
  d.FieldByName("MRd [kNm]").SetAsString(formatea_fijo_o_guion(mrd, 2));
  d.FieldByName("Mf,Rd [kNm]").SetAsString(formatea_fijo_o_guion(mf_rd, 2));
  d.Post();
}

// Rebuilds the diagram from the text of its table and has factor_diagrama_interaccion rate the
// point (N, My) against it. `columna_x` and `columna_y` are field positions, and each record keeps
// the fields in that order so the same indices serve there. `serie` returns the chart series for
// the point. The table's cursor is left at the end.
double TFrameELU_2::FactorInteraccion(int columna_x, int columna_y, double N, double My,
                                      int& serie) {
  ui::DataSet& d = *ClientDataSetIntNM1;
  std::vector<std::vector<double>> registros;
  const int campos = d.FieldCount();
  d.First();
  while (!d.Eof()) {
    // Starts at zero, so an unreadable text in a column that is not an axis counts as 0 and the
    // row is kept. Unreadable text in either axis column drops the whole row, since a false 0
    // would bend the diagram.
    std::vector<double> fila(static_cast<std::size_t>(campos), 0.0);
    bool legible = true;
    for (int i = 0; i < campos; ++i) {
      ui::Campo& c = d.Fields[i];
      if (c.DataType() == ui::TipoCampo::ftInteger) {
        fila[static_cast<std::size_t>(i)] = c.AsInteger();
        continue;
      }
      double v = 0.0;
      bool ok = false;
      lee_real_flag(c.AsString(), v, ok);
      if (ok) fila[static_cast<std::size_t>(i)] = v;
      else if (i == columna_x || i == columna_y) legible = false;
    }
    if (legible) registros.push_back(std::move(fila));
    d.Next();
  }
  const double gamma = factor_diagrama_interaccion(columna_x, columna_y, registros, N, My);
  // Exactly 1 still belongs to series 2: a factor of 0.85 or 1.0 gives 2, and 1.2 gives 3.
  serie = gamma > 1.0 ? 3 : 2;
  return gamma;
}

// Accepts a number of either sign or zero; the name for a refusal comes from the box's label.
double TFrameELU_2::LeeAxil() {
  return ui::lee_campo(*LabeledEdit1, ui::nombre_campo(LabeledEdit1->EditLabel.Caption),
                       ui::Admite::cualquiera());
}

// Only the point number is filled in. The two forces stay empty for the user, and the check reads
// both on every row.
void TFrameELU_2::ToolButton1Click() {
  ui::DataSet& d = *ClientDataSetIntNM2;
  const int n = d.RecordCount() + 1;
  d.Append();
  d.Fields[0].SetAsInteger(n);
  d.Post();
}

void TFrameELU_2::ToolButton2Click() { renumera_registros(*ClientDataSetIntNM2); }

// Works in two passes: first all typed points are read, then the old marks are cleared and the
// factors written. A refused cell in the last row thus leaves the chart and earlier factors as
// they were.
void TFrameELU_2::ToolButton3Click() {
  ui::DataSet& d = *ClientDataSetIntNM2;
  // Ends any edit still open in the grid, so the value just typed is included in the reading.
  d.CheckBrowseMode();
  struct Punto {
    ui::Marca marca;
    double N, My;
  };
  std::vector<Punto> puntos;
  for (d.First(); !d.Eof(); d.Next()) {
    const double N = ui::lee_celda_tabla(*DBGridIntNM2, "NSd [kN]", ui::Admite::cualquiera());
    const double My =
        ui::lee_celda_tabla(*DBGridIntNM2, "My,Sd [kNm]", ui::Admite::cualquiera());
    puntos.push_back({d.GetBookmark(), N, My});
  }
  // Without this, each new check would draw its points on top of those of the previous one.
  ChartNM1->Series(2)->Clear();
  ChartNM1->Series(3)->Clear();
  for (const Punto& p : puntos) {
    int serie = 2;
    // The axes come from the mode chosen last, so one of the Prepara methods for the modes must
    // have run before.
    const double gamma = FactorInteraccion(ColumnaAbscisa, ColumnaOrdenada, p.N, p.My, serie);
    ChartNM1->Series(serie)->AddXY(p.N, p.My);
    ChartNM1->Series(serie)->Active = true;
    // The reading loop left the table at its end; the bookmark returns to the row this point came
    // from before its factor is written.
    d.GotoBookmark(p.marca);
    d.Edit();
    d.FieldByName("gamma (ek)").SetAsString(formatea_fijo_o_guion(gamma, 3));
    d.Post();
  }
  d.First();
}

void TFrameELU_2::DBGrid1MouseActivate(ui::DBGrid& rejilla) { anota_rejilla(rejilla); }

// Remembers the chart as the active one in the data module, as is done for grids and pictures.
void TFrameELU_2::ChartNM1MouseDown(ui::Chart& grafico) {
  if (DMGolt1 != nullptr) DMGolt1->GraficoActivo = &grafico;
}

}  // namespace app
