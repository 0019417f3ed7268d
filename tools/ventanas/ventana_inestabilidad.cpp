/*
 * Studies the buckling of a column whose section file the user picks: it writes and plots an
 * interaction table for each bar diameter, or works out the total eccentricity and moment for one
 * pair of forces. A study clears the results it replaces, reads its typed data, asks for the
 * section, loads it and only then computes and shows results. Both studies work on a local TPilar
 * and share the chart, whose nine series are addressed by index. The value lists and grids are
 * likewise addressed by row number, so the order in which the constructor fills them has to match
 * the readers. The caption of Label2 also carries state, since the track bar takes the section
 * name back from it.
 */
#include "tools/ventanas/ventana_inestabilidad.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "common/archivos.hpp"
#include "common/archivos_usuario.hpp"
#include "common/avisos.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/servicios.hpp"
#include "ventanas_comunes/llenado_graficos.hpp"

namespace tools {

TInestabilidadF* InestabilidadF = nullptr;

namespace {

// Kept as text because they go straight into cells and series titles. The eight values fill rows 1
// to 8 of StringGrid1, so a change in their number also touches its row count of 9, the loop in
// FormActivate and the nine chart series.
const char* const kEsbelteces[8] = {"30", "45", "60", "75", "90", "105", "120", "145"};
// These fill rows 1 to 6 of StringGrid2, under its heading row. The track bar's range follows from
// that grid's row count.
const char* const kDiametros[6] = {"12", "14", "16", "20", "25", "32"};

// Column 1 holds the value and column 0 the name. Data rows count from 1, so row 2 of
// ValueListEditor2 is the cover.
std::string valor(const ui::ValueListEditor& v, int fila) { return v.Cells(1, fila); }

// Ranges of the data, far beyond any column: the yield strain (per mille), the cover (m), fck
// (MPa), the creep coefficient, bar diameters (mm), slenderness, the buckling length (m).
constexpr double kMaxDeformacionPandeo = 20.0;
// A coarse limit that can be tested before any section is known. The real one, half the section's
// depth, is applied by comprueba_recubrimiento.
constexpr double kMaxRecubrimientoPandeo = 1.0;
constexpr double kMaxFckPandeo = 150.0;
constexpr double kMaxFluenciaPandeo = 10.0;
constexpr double kMaxDiametroPandeo = 100.0;
// Only bounds what may be typed. The diagram run then applies the limit of the chosen method,
// taken from esbeltez_maxima_metodo.
constexpr double kMaxEsbeltezPandeo = 1000.0;
constexpr double kMaxLongitudPandeo = 1000.0;

}  // namespace

TInestabilidadF::TInestabilidadF() {
  Name = "InestabilidadF";
  Caption = "Estudio de Inestabilidad de Soportes";
  WindowState = ui::EstadoVentana::wsMaximized;
  SetBounds(0, 0, 1024, 740);

  MainMenu1 = crea_componente<ui::MainMenu>("MainMenu1");
  Menu = MainMenu1;
  Calculo1 = MainMenu1->Items.Add("Calculo1", "Cálculo");
  AbreSeccion1 = Calculo1->Add("AbreSeccion1", "Abre Seccion");
  DiagramaInteraccin1 = Calculo1->Add("DiagramaInteraccin1", "Diagrama Interacción");
  ExcentricidadTotal1 = Calculo1->Add("ExcentricidadTotal1", "ExcentricidadTotal");
  DimensionaForte1 = Calculo1->Add("DimensionaForte1", "DimensionaForte");
  Secciones1 = MainMenu1->Items.Add("Secciones1", "Secciones");
  GeneraSecsFORTE1 = Secciones1->Add("GeneraSecsFORTE1", "GeneraSecsFORTE");
  ArmaduraSecciones1 = Secciones1->Add("ArmaduraSecciones1", "Armadura Secciones");
  AbreSeccion1->OnClick = [this] { AbreSeccion1Click(); };
  DiagramaInteraccin1->OnClick = [this] { DiagramaInteraccin1Click(); };
  ExcentricidadTotal1->OnClick = [this] { ExcentricidadTotal1Click(); };
  DimensionaForte1->OnClick = [this] { DimensionaForte1Click(); };
  GeneraSecsFORTE1->OnClick = [this] { GeneraSecsFORTE1Click(); };

  PopupImagen = crea_componente<ui::PopupMenu>("PopupImagen");
  CargarFichero1 = PopupImagen->Items.Add("CargarFichero1", "CargarFichero");
  CopiarImagen1 = PopupImagen->Items.Add("CopiarImagen1", "Copiar al Porta Papeles");
  ImprimirImagen1 = PopupImagen->Items.Add("ImprimirImagen1", "Imprimir");
  AjustesImpresora1 = PopupImagen->Items.Add("AjustesImpresora1", "Ajustes Impresora");
  CargarFichero1->OnClick = [this] { CargarFichero1Click(); };
  AjustesImpresora1->OnClick = [this] { AjustesImpresora1Click(); };
  PopupGrafico = crea_componente<ui::PopupMenu>("PopupGrafico");
  MenuItem2 = PopupGrafico->Items.Add("MenuItem2", "Copiar al Porta Papeles");
  GrabarMetaFile1 = PopupGrafico->Items.Add("GrabarMetaFile1", "Grabar MetaFile");
  MenuItem4 = PopupGrafico->Items.Add("MenuItem4", "Imprimir");
  AjustesImpresora2 = PopupGrafico->Items.Add("AjustesImpresora2", "Ajustes Impresora");
  MenuItem2->OnClick = [this] { MenuItem2Click(); };
  GrabarMetaFile1->OnClick = [this] { GrabarMetaFile1Click(); };
  MenuItem4->OnClick = [this] { MenuItem4Click(); };
  AjustesImpresora2->OnClick = [this] { AjustesImpresora1Click(); };

  Label1 = crea<ui::Label>("Label1", nullptr, 8, 8, 80, 16);
  Label1->Caption = "Raíz Archivo";
  Edit1 = crea<ui::Edit>("Edit1", nullptr, 90, 4, 160, 22);
  Edit1->Text = "FORTE50X50";
  Label2 = crea<ui::Label>("Label2", nullptr, 270, 8, 300, 16);
  Label2->Caption = "Nombre Seccion: ";
  Label3 = crea<ui::Label>("Label3", nullptr, 580, 8, 200, 16);
  Label3->Caption = "As [cm2] =";

  ValueListEditor1 = crea<ui::ValueListEditor>("ValueListEditor1", nullptr, 8, 32, 200, 100);
  // Placeholder rows: abre_seccion and muestra_propiedades later write the names ic, is and Beta,
  // with their values, over rows 1 to 3.
  for (const char* s : {"1=1", "2=2", "3=3", "4=4"}) ValueListEditor1->Strings.Add(s);
  ValueListEditor2 = crea<ui::ValueListEditor>("ValueListEditor2", nullptr, 8, 140, 200, 140);
  ValueListEditor2->TitleCaptions = ui::Cadenas{"Datos Diag Interacción", "Valor"};
  // lee_datos_diagrama reads these by position, row 1 being the yield strain and row 6 the method,
  // so inserting or moving a row means renumbering there, in comprueba_recubrimiento and in
  // RadioGroup1Click.
  for (const char* s :
       {"Def. Platif. acero [x1000] = 2.17", "Recubrimiento r [m] = 0.045", "fck [MPa] = 40",
        "Ncp/Ntot = 0.7", "Coeficiente de Fluencia = 2.0", "Modelo = 0"})
    ValueListEditor2->Strings.Add(s);
  ValueListEditor3 = crea<ui::ValueListEditor>("ValueListEditor3", nullptr, 8, 290, 200, 160);
  ValueListEditor3->TitleCaptions = ui::Cadenas{"Datos Exc. Tot", "Valor"};
  // Rows 1 to 3 are typed data, read by lee_esfuerzos. Rows 4 to 7 belong to the results and are
  // blanked by limpia_resultados.
  for (const char* s : {"Nd [kN] (Comp.<0)=-185", "Md [kN]=542", "lo [m] =16.0038",
                        "eTot [m] =", "MdTot [kNm] =", "GammaExcCte =", "Convergencia = "})
    ValueListEditor3->Strings.Add(s);

  StringGrid1 = crea<ui::StringGrid>("StringGrid1", nullptr, 216, 32, 160, 230);
  StringGrid1->SetColCount(2);
  StringGrid1->SetRowCount(9);
  StringGrid2 = crea<ui::StringGrid>("StringGrid2", nullptr, 216, 270, 80, 180);
  StringGrid2->SetColCount(1);
  StringGrid2->SetRowCount(7);

  RadioGroup1 = crea<ui::RadioGroup>("RadioGroup1", nullptr, 8, 460, 200, 90);
  RadioGroup1->Caption = "Método de cálculo efectos 2ºOrden";
  RadioGroup1->Items = ui::Cadenas{"Método General EHE", "Modelo Simplif. EHE", "Columna Modelo"};
  RadioGroup1->ItemIndex = 0;
  RadioGroup1->OnClick = [this] { RadioGroup1Click(); };
  RadioGroup2 = crea<ui::RadioGroup>("RadioGroup2", nullptr, 216, 460, 160, 110);
  RadioGroup2->Caption = "Distrib. Curvaturas";
  RadioGroup2->Items = ui::Cadenas{"Senoidal (c=pi^2)", "Triangular (c=12)", "Rectangular (c=8)",
                                   "Parabólica (c=9.6)"};
  RadioGroup2->ItemIndex = 1;
  // Disabling the group does not take it out of the calculation: ExcentricidadTotal1Click passes
  // its ItemIndex on with every method.
  RadioGroup2->Enabled = false;

  Chart1 = crea<ui::Chart>("Chart1", nullptr, 390, 32, 620, 400);
  // One series a slenderness of the grid and the section's own curve last, shown once a study has
  // put its points in.
  for (int i = 0; i < 9; ++i) {
    ui::Serie* s = Chart1->AddSeries(ui::TipoSerie::Linea, "Series" + entero_a_texto(i + 1));
    // Provisional titles: a diagram run renames the series from the slendernesses then in the
    // grid, and the model column replaces them with its own.
    s->Title = i < 8 ? std::string("lambda=") + kEsbelteces[i] : "lambda=0";
    s->Active = false;
  }
  Chart1->BottomAxis.Title.Caption = "Axil Reducido - nu";
  Chart1->LeftAxis.Title.Caption = "Momento Reducido - mu";
  Chart1->PopupMenuControl = PopupGrafico;
  Image1 = crea<ui::Image>("Image1", nullptr, 390, 440, 620, 250);
  Image1->PopupMenuControl = PopupImagen;
  TrackBar1 = crea<ui::TrackBar>("TrackBar1", nullptr, 216, 580, 160, 30);
  TrackBar1->OnChange = [this] { TrackBar1Change(); };

  OnActivate = [this] { FormActivate(); };
  // Called directly as well, so that the grids and the track bar's range are filled before the
  // window is first activated. It must follow the creation of the controls it writes to.
  FormActivate();
}

// Defined here, where TPilar is a complete type, because destroying the owned Pilar needs its full
// definition.
TInestabilidadF::~TInestabilidadF() = default;

// Runs on every activation, so column 0 of both grids goes back to the default slendernesses and
// diameters each time. The computed lengths in column 1 of StringGrid1 are left alone, apart from
// the heading.
void TInestabilidadF::FormActivate() {
  StringGrid1->SetCell(0, 0, "Lambda");
  StringGrid1->SetCell(1, 0, "l0=betaxl");
  for (int i = 0; i < 8; ++i) StringGrid1->SetCell(0, i + 1, kEsbelteces[i]);
  StringGrid2->SetCell(0, 0, "diam");
  for (int i = 0; i < 6; ++i) StringGrid2->SetCell(0, i + 1, kDiametros[i]);
  // Position p stands for row p + 1. With 7 rows the maximum is 5, which reaches row 6, the
  // diameter 32.
  TrackBar1->Max = StringGrid2->RowCount() - 2;
  ValueListEditor2->ColWidths = {150, 50};
  ValueListEditor3->ColWidths = {100, 50};
}

// Asks for a section file and ties it to pilar. False means that the dialog was cancelled or the
// file is not a section, and pilar has then not been touched. True does not mean the section is
// loaded: each caller goes on to call LeeArchivoSec itself.
bool TInestabilidadF::abre_seccion(TPilar& pilar, const std::string& patron) {
  ui::OpcionesArchivo o;
  o.nombre = patron;
  o.filtro = "Secciones (" + patron + ")|" + patron;
  const std::optional<std::string> ruta = ui::servicios().dialogo_abrir(o);
  if (!ruta) return false;
  if (!es_nombre_archivo_seccion(*ruta)) {
    muestra_mensaje("El fichero " + ruta_pantalla(*ruta) +
                    " no es un fichero de sección (.sec): el estudio se hace sobre una sección; "
                    "elija su fichero .sec.");
    return false;
  }
  asigna_archivo_seccion(pilar, *ruta);
  // TrackBar1Change takes whatever follows the first colon as the section name, so the colon must
  // stay in this caption.
  Label2->Caption = "Nombre Seccion :" + pilar.seccion->nombre_archivo;
  ValueListEditor1->SetCell(0, 1, "ic");
  return true;
}

// The radii ic and is must already be in pilar, since is appears in the divisor. Beta is the
// square of half the distance between the two reinforcement levels over is: with h = 0.5 and r =
// 0.045, d is 0.455 and d - r is 0.41, so is = 0.205 gives a Beta of 1.000.
void TInestabilidadF::muestra_propiedades(const TPilar& pilar, double h, double r) {
  const double d = h - r;
  const double beta = (d - r) * (d - r) / (4.0 * pilar.is * pilar.is);
  ValueListEditor1->SetCell(1, 1, formatea_fijo(pilar.ic, 3));
  ValueListEditor1->SetCell(0, 2, "is");
  ValueListEditor1->SetCell(1, 2, formatea_fijo(pilar.is, 3));
  ValueListEditor1->SetCell(0, 3, "Beta");
  ValueListEditor1->SetCell(1, 3, formatea_fijo(beta, 3));
  ValueListEditor1->Repaint();
}

// Loads the section into the member Pilar, created on first use and reused afterwards. The two
// studies do not take their section from it: each asks for a file of its own.
void TInestabilidadF::AbreSeccion1Click() {
  if (!Pilar) Pilar = std::make_unique<TPilar>();
  if (!abre_seccion(*Pilar, "*.sec")) return;
  Pilar->seccion->LeeArchivoSec(true, "", false, true);
}

// The callers use the values without any further test, so they depend on a refused row ending the
// run inside the reader. The strain stays in per mille, as typed.
DatosDiagrama TInestabilidadF::lee_datos_diagrama() {
  ui::ValueListEditor& v = *ValueListEditor2;
  DatosDiagrama d;
  d.eps_y = ui::lee_fila_lista(v, 1, ui::Admite::positivo(kMaxDeformacionPandeo));
  d.r = ui::lee_fila_lista(v, 2, ui::Admite::positivo(kMaxRecubrimientoPandeo));
  d.fck = ui::lee_fila_lista(v, 3, ui::Admite::positivo(kMaxFckPandeo));
  d.rho_cp = ui::lee_fila_lista(v, 4, ui::Admite::entre(0.0, 1.0));
  d.fluencia = ui::lee_fila_lista(v, 5, ui::Admite::no_negativo(kMaxFluenciaPandeo));
  // The range matches the three indices of RadioGroup1, which RadioGroup1Click copies into this
  // row. Callers still pass the value through metodo_pandeo_valido before computing.
  d.metodo = ui::lee_fila_lista_entera(v, 6, ui::Admite::entero_entre(0, 2));
  return d;
}

// Compression is negative and zero is refused, which is what allows ExcentricidadTotal1Click to
// divide Md by Nd. The moment may have either sign.
void TInestabilidadF::lee_esfuerzos(double& Nd, double& Md, double& l0) {
  ui::ValueListEditor& v = *ValueListEditor3;
  Nd = ui::lee_fila_lista(v, 1, ui::Admite::menor_que(0.0));
  Md = ui::lee_fila_lista(v, 2, ui::Admite::cualquiera());
  l0 = ui::lee_fila_lista(v, 3, ui::Admite::positivo(kMaxLongitudPandeo));
}

void TInestabilidadF::comprueba_recubrimiento(double r, double h, const std::string& seccion) {
  if (r < h / 2) return;
  limpia_resultados();
  const std::string campo = ui::nombre_fila_lista(*ValueListEditor2, 2);
  ui::rechaza_campo(*ValueListEditor2, campo,
                    ui::mensaje_rechazo(campo, valor(*ValueListEditor2, 2),
                                        "el recubrimiento debe ser menor que la mitad del canto "
                                        "de la sección " +
                                            seccion + ", " + formatea_fijo(h, 3) + " m"));
}

// Blanks only what a study computes: the typed forces and length in rows 1 to 3 of
// ValueListEditor3 stay, and so do the names in column 0 of both lists.
void TInestabilidadF::limpia_resultados() {
  for (int fila = 4; fila <= 7; ++fila) ValueListEditor3->SetCell(1, fila, "");
  for (int fila = 1; fila <= 3; ++fila) ValueListEditor1->SetCell(1, fila, "");
  Label3->Caption = "As [cm2] =";
}

// The short label takes the place of the eccentricity and the rows below are blanked, so no number
// stands beside it. The list is repainted before the full explanation appears.
void TInestabilidadF::muestra_sin_excentricidad(const SinExcentricidad& motivo) {
  ValueListEditor3->SetCell(1, 4, motivo.rotulo);
  for (int fila = 5; fila <= 7; ++fila) ValueListEditor3->SetCell(1, fila, "");
  ValueListEditor3->Repaint();
  muestra_mensaje(motivo.mensaje);
}

// Series are emptied and hidden, not removed, because both studies go on to address them by index.
void TInestabilidadF::limpia_grafico() {
  for (int i = 0; i < Chart1->SeriesCount(); ++i) {
    Chart1->Series(i)->Clear();
    Chart1->Series(i)->Active = false;
  }
  Chart1->Title.Text.Clear();
  Image1->Picture.Clear();
}

// First validates all the typed data, then loads one section and goes through the diameters, each
// giving a table, a plot and a picture. The default grid gives six of each. The window ends up
// showing the last diameter.
void TInestabilidadF::DiagramaInteraccin1Click() {
  // Every number of the run is read before a section is asked for or a table written; what an
  // earlier study showed goes first.
  for (int k = 1; k < StringGrid1->RowCount(); ++k) StringGrid1->SetCell(1, k, "");
  limpia_resultados();
  limpia_grafico();
  DatosDiagrama datos = lee_datos_diagrama();
  if (!metodo_pandeo_valido(datos.metodo)) return;
  // Entry i comes from grid row i + 1. That order lets tabla.l0[k - 1] return to row k and
  // esbelteces[i] give series i its title.
  std::vector<double> diametros, esbelteces;
  for (int fila = 1; fila < StringGrid2->RowCount(); ++fila)
    diametros.push_back(ui::lee_celda(*StringGrid2, 0, fila,
                                      ui::nombre_celda(StringGrid2->Cells(0, 0), fila),
                                      ui::Admite::positivo(kMaxDiametroPandeo)));
  for (int k = 1; k < StringGrid1->RowCount(); ++k) {
    const std::string campo = ui::nombre_celda(StringGrid1->Cells(0, 0), k);
    const double lambda =
        ui::lee_celda(*StringGrid1, 0, k, campo, ui::Admite::no_negativo(kMaxEsbeltezPandeo));
    // A slenderness the method does not cover would get a column of moments no equilibrium
    // stands behind.
    const double maxima = esbeltez_maxima_metodo(datos.metodo);
    if (lambda > maxima)
      ui::rechaza_celda(
          *StringGrid1, 0, k, campo,
          ui::mensaje_rechazo(
              campo, StringGrid1->Cells(0, k),
              "admite una esbeltez no mayor que " + formatea_fijo(maxima, 0) +
                  (datos.metodo == 1
                       ? ", la que cubre el modelo simplificado (Modelo = 1); el método general "
                         "(Modelo = 0) llega a " +
                             formatea_fijo(kEsbeltezMaximaGeneral, 0)
                       : ", la que cubre el método general (Modelo = 0); ningún método de "
                         "fórmula cubre una mayor")));
    esbelteces.push_back(lambda);
  }
  TPilar pilar;
  if (!abre_seccion(pilar, "*.sec")) return;
  pilar.seccion->LeeArchivoSec(true, "", false, true);
  // The depth comes from the loaded section, so this test cannot join the earlier ones. It still
  // comes before the first table is written.
  comprueba_recubrimiento(datos.r, pilar.Canto(), pilar.seccion->nombre_archivo);
  int tablas = 0, tablas_con_marcas = 0;
  std::string carpeta;
  for (const double phi : diametros) {
    TablaInteraccion tabla;
    // A failure ends the whole run without the closing message. Tables and pictures of the
    // diameters already done stay on disk.
    if (!escribe_tabla_interaccion(pilar, Edit1->Text, datos, phi, esbelteces, tabla)) return;
    ++tablas;
    std::string solo_nombre;
    separa_ruta_archivo(tabla.archivo, solo_nombre, carpeta);
    muestra_propiedades(pilar, tabla.h, datos.r);
    for (int k = 1; k < StringGrid1->RowCount(); ++k)
      StringGrid1->SetCell(1, k, formatea_fijo(tabla.l0[k - 1], 2));
    StringGrid1->Repaint();

    // One series a slenderness of the grid, titled with it, and the section's own curve last:
    // the reader stops at a row whose last series has no number, and the section's curve has one
    // in every row, where a slender column's may hold the mark of no moment.
    const int n = static_cast<int>(esbelteces.size()) + 1;
    // Here n is the number of slendernesses plus one, 9 with the default grid, which uses up the
    // nine series created in the constructor. A longer grid would need more series.
    for (int i = 0; i < n - 1; ++i)
      Chart1->Series(i)->Title = "lambda=" + formatea_general(esbelteces[i]);
    Chart1->Series(n - 1)->Title = "lambda=0";
    Chart1->LeftAxis.Visible = true;
    Chart1->BottomAxis.Visible = true;
    Chart1->LeftAxis.Title.Caption = "Momento Reducido - mu";
    Chart1->BottomAxis.Title.Caption = "Axil Reducido - nu";
    Chart1->Title.Text.Clear();
    Chart1->Title.Text.Add(pilar.seccion->nombre_archivo);
    TNumerosCampo cx{1}, cy{0};
    TColoresSerie colores{0};
    // Series numbers in cy start at 1, one ahead of the chart's index. Slenderness i takes field
    // 2i + 3, so the first reads field 5 and the eighth field 19, while the section's own curve,
    // last in the chart, reads field 3.
    for (int i = 1; i < n; ++i) cy[i] = 2 * i + 3;
    cy[n] = 3;
    llena_series_archivo(
        tabla.archivo, *Chart1, "...",
        "Diagrama NM fi=" + formatea_fijo(phi, 0) + " rho=" + formatea_fijo(tabla.rho, 2) + "%",
        false, 0, n, cx, cy, colores, "RUd.LOG", true);
    // Counts a table once, however many of its slendernesses have marked rows, because the closing
    // message speaks of tables.
    if (std::any_of(tabla.nu_sin_momento.begin(), tabla.nu_sin_momento.end(),
                    [](const std::vector<double>& filas) { return !filas.empty(); }))
      ++tablas_con_marcas;
    const std::string imagen = tabla.archivo + ".svg";
    // The export has to come first, since Image1 shows the picture by loading this same file.
    Chart1->exporta(imagen, ui::FormatoImagen::SVG);
    Image1->Picture.LoadFromFile(imagen);
    Chart1->Repaint();
    Image1->Repaint();
  }
  // Only a grid without diameter rows gets here: a blank diameter is refused while reading, and a
  // failed table has already left the method.
  if (tablas == 0) {
    muestra_mensaje("No se ha escrito ningún diagrama: la tabla de diámetros está vacía");
    return;
  }
  // Rows where a slender column carries no first-order moment hold a mark, not a number.
  const std::string marcas =
      tablas_con_marcas == 0
          ? ""
          : ". Filas marcadas \"" + std::string(kSinMomentoTabla) +
                "\" (sin momento: el soporte de esa esbeltez no resiste ese axil con una "
                "excentricidad de primer orden de 1 mm, o es inestable por fluencia) en " +
                entero_a_texto(tablas_con_marcas) +
                " de ellas; el gráfico no tiene punto allí y cada tabla las detalla al pie";
  muestra_mensaje("Diagramas de interacción terminados: " + entero_a_texto(tablas) +
                  (tablas == 1 ? " tabla" : " tablas") + " con su gráfico en " +
                  ruta_pantalla(carpeta) + marcas);
}

// RadioGroup1 decides the path: items 0 and 1 apply a formula to the section's reduced data, and
// item 2 follows the model column and plots it. Both leave etot in metres for the common ending,
// which checks it before showing it and the total moment.
void TInestabilidadF::ExcentricidadTotal1Click() {
  // The results of an earlier study go first: a study refused below shows none beside new data.
  // The model column also draws its lines in the chart.
  limpia_resultados();
  if (RadioGroup1->ItemIndex == 2) limpia_grafico();
  TPilar pilar;
  double Nd = 0.0, Md = 0.0, l0 = 0.0;
  lee_esfuerzos(Nd, Md, l0);
  double etot = 0.0;
  if (RadioGroup1->ItemIndex == 0 || RadioGroup1->ItemIndex == 1) {
    // The formula is chosen by the method row of this list, not by the radio index. The two agree
    // as long as the row keeps what RadioGroup1Click wrote.
    DatosDiagrama datos = lee_datos_diagrama();
    if (!metodo_pandeo_valido(datos.metodo)) return;
    if (!abre_seccion(pilar, "*.sec")) return;
    pilar.CalculaRadiosGiro(0.0);
    // Copied at this point so that e.Ic carries the value just calculated, whatever the following
    // calls do to pilar.
    const double Ic = pilar.Ic;
    pilar.seccion->LeeArchivoSec(true, "", false, true);
    const double h = pilar.Canto();
    comprueba_recubrimiento(datos.r, h, pilar.seccion->nombre_archivo);
    const double d = h - datos.r;
    muestra_propiedades(pilar, h, datos.r);
    // The same expression as in muestra_propiedades. Both must change together, or the list would
    // show a Beta other than the one used.
    pilar.Beta = (d - datos.r) * (d - datos.r) / (4.0 * pilar.is * pilar.is);
    const double Nref = pilar.AxilReferencia();
    // Nref divides Nd just below, so a zero has to stop the study here.
    if (Nref == 0.0) {
      muestra_mensaje("El axil de referencia de la sección " + pilar.seccion->nombre_archivo +
                      " es nulo: no se calcula la excentricidad.");
      return;
    }
    DatosExcentricidad e;
    e.l0 = l0;
    e.eps_y = datos.eps_y;
    // The reduced axial forces are magnitudes, without the compression sign. With Nd = -185, a
    // sustained ratio of 0.7 and an Nref of 1850, nu is 0.1, Ncp 129.5 and nu_cp 0.07.
    e.nu = std::fabs(Nd / Nref);
    e.Ncp = std::fabs(Nd * datos.rho_cp);
    e.nu_cp = e.nu * datos.rho_cp;
    e.beta = pilar.Beta;
    e.d = d;
    e.d_prima = datos.r;
    e.ic = pilar.ic;
    e.Ic = Ic;
    e.phi = datos.fluencia;
    // This strength is the section's own. The fck typed in the list is validated with the other
    // data but does not enter this calculation.
    e.fck = pilar.seccion->resistencia_parte1;
    e.c = factor_distribucion_curvaturas(RadioGroup2->ItemIndex);
    double e2 = 0.0;
    // Md / Nd is the first-order eccentricity with its sign: 542 over -185 gives -2.930 m,
    // negative because compression is.
    const SinExcentricidad motivo = excentricidad_total_columna(
        datos.metodo, e, Md / Nd, pilar.seccion->nombre_archivo, etot, e2);
    if (motivo.hay()) {
      muestra_sin_excentricidad(motivo);
      return;
    }
  } else if (RadioGroup1->ItemIndex == 2) {
    if (!abre_seccion(pilar, "*.sec")) return;
    pilar.seccion->LeeArchivoSec(true, "", false, true);
    const double c = factor_distribucion_curvaturas(RadioGroup2->ItemIndex);
    etot = columna_modelo(pilar, Nd, Md, l0, c, RadioGroup2->ItemIndex);
    // Clears the slenderness titles left by a diagram run, since only the first two series are
    // used here.
    for (int i = 0; i < Chart1->SeriesCount(); ++i) Chart1->Series(i)->Title = "";
    Chart1->Series(0)->Title = "Directriz Geométrica";
    Chart1->Series(1)->Title = "Directriz Mecánica";
    Chart1->LeftAxis.Visible = true;
    Chart1->BottomAxis.Visible = true;
    Chart1->LeftAxis.Title.Caption = "Excentricidad [m]";
    Chart1->BottomAxis.Title.Caption = "Curvatura [km-1]";
    Chart1->Title.Text.Clear();
    Chart1->Title.Text.Add(pilar.seccion->nombre_archivo);
    TNumerosCampo cx{1}, cy{0};
    TColoresSerie colores{0};
    cy[1] = 2;
    cy[2] = 3;
    colores[1] = 32768;
    colores[2] = 255;
    // Plotted before etot is examined, so a column found to have no equilibrium still shows its
    // curves beside the message.
    llena_series_archivo(nombre_columna_modelo(pilar), *Chart1, ".",
                         "Diagrama Excentricidad-Curvatura", false, 0, 2, cx, cy, colores,
                         "RUd.LOG", true);
  } else {
    // Reached when no method is selected; the results stay blank.
    return;
  }
  // Must come before the comparison below: a NaN is unequal to everything, so it would slip past
  // the marker and be printed as a result.
  exige_finito(etot, "la excentricidad total de la sección " + pilar.seccion->nombre_archivo,
               "sus propiedades y los datos del estudio no dan un valor finito");
  // An exact comparison, so columna_modelo has to hand back this very constant and not a value
  // computed close to it.
  if (etot == kSinEquilibrioColumnaModelo) {
    muestra_sin_excentricidad(
        sin_equilibrio_columna_modelo(pilar.seccion->nombre_archivo, Nd, Md, l0));
    return;
  }
  ValueListEditor3->SetCell(1, 4, formatea_fijo(etot, 3));
  // The total moment bends the column as Md does.
  ValueListEditor3->SetCell(1, 5, formatea_fijo(momento_total(Nd, Md, etot), 3));
  ValueListEditor3->Repaint();
}

// Copies the choice into the method row that lee_datos_diagrama reads. It works one way only: a
// number typed in that row does not move the radio button. The curvature group is closed for item
// 1 alone.
void TInestabilidadF::RadioGroup1Click() {
  ValueListEditor2->SetCell(1, 6, entero_a_texto(RadioGroup1->ItemIndex));
  ValueListEditor2->Repaint();
  RadioGroup2->Enabled = RadioGroup1->ItemIndex != 1;
}

// Shows the stored picture for the diameter at row position + 1 without computing anything. The
// file name is rebuilt from the root in Edit1, the section in Label2 and the diameter cell, so
// editing any of them after a run makes it look for another file.
void TInestabilidadF::TrackBar1Change() {
  const int fila = TrackBar1->Position + 1;
  if (fila < 1 || fila >= StringGrid2->RowCount()) return;
  const std::string diametro = StringGrid2->Cells(0, fila);
  const std::string& rotulo = Label2->Caption;
  // With no colon the name is empty. The starting caption has only a blank after its colon, so it
  // names no section either.
  const std::size_t p = rotulo.find(':');
  const std::string nombre = recorta(p == std::string::npos ? "" : rotulo.substr(p + 1));
  // The user's picture, or the program folder's of an older install.
  Image1->Picture.LoadFromFile(
      archivo_usuario_lectura(nombre_diagrama_pandeo(Edit1->Text, nombre, diametro) + ".svg"));
  Image1->Repaint();
}

// Replaces the picture alone: the section label, the track bar and the results keep their state.
// Cancelling leaves the current picture in place.
void TInestabilidadF::CargarFichero1Click() {
  ui::OpcionesArchivo o;
  o.nombre = "*.svg";
  o.filtro = "Imágenes (*.svg)|*.svg";
  const std::optional<std::string> ruta = ui::servicios().dialogo_abrir(o);
  if (!ruta) return;
  Image1->Picture.LoadFromFile(*ruta);
  Image1->Repaint();
}

void TInestabilidadF::AjustesImpresora1Click() { ui::servicios().configura_impresora(); }

void TInestabilidadF::MenuItem2Click() { Chart1->CopyToClipboardMetafile(true); }

void TInestabilidadF::GrabarMetaFile1Click() {
  const std::string titulo = Chart1->Title.Text.Count() > 0 ? Chart1->Title.Text[0] : "";
  Chart1->exporta(titulo + ".svg", ui::FormatoImagen::SVG);
}

void TInestabilidadF::MenuItem4Click() {
  Chart1->PrintProportional = true;
  Chart1->Print();
  muestra_mensaje("Impresión Finalizada");
}

}  // namespace tools
