// Correlation and class charts of the test selection window. Every menu member is one entry of a
// table (table, columns and captions, sort field, reading, titles, message) and one routine draws
// any of them: it writes the analysis table afresh from the right-hand list, makes its sorted
// copy ("<table>.ORD") for the listing and the plot, fits the weighted least-squares line on the
// unsorted table and puts R and R squared in the chart title. Class charts split the points into
// classes of a third column instead.

#include "cracks/ventanas/graficos_correlacion.hpp"

#include <array>
#include <stdexcept>
#include <string>

#include "common/avisos.hpp"
#include "common/lstcondp.hpp"
#include "common/numericos.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/tablas_columnas.hpp"
#include "cracks/lectura_ensayos.hpp"
#include "cracks/tablas_crack.hpp"
#include "cracks/ventanas/ventana_fisuras.hpp"
#include "ventanas_comunes/llenado_graficos.hpp"
#include "ventanas_comunes/mensajes_progreso.hpp"
#include "ventanas_comunes/pantalla_rud.hpp"

namespace cracks {

namespace {

// Title endings before R.
constexpr std::string_view kA = " | Correlation Factor = ";
// The endings differ in wording alone. dibuja_recta puts the number straight behind them, so the
// blank after the equals sign has to stay.
constexpr std::string_view kB = " | Correlation Factor R = ";
constexpr std::string_view kC = "| Correlation Factor = ";

// Axis captions carry the unit, while kEswSerie below is the same quantity without it, used as a
// series title.
constexpr std::string_view kEsw = "Esxw/sigmas/TS [mm]";
constexpr std::string_view kEswSerie = "Esxw/sigma/TS";
constexpr std::string_view kGoto = "Goto Cracks [mm]";

// Stands for "no data" in x as well as in y. The reading for the fit and the filling of the plot
// must get the same value, or the line would be fitted to other points than those drawn.
constexpr double kSinDatoCorrelacion = -1000.0;
// The two weight columns must follow the layout that the table writers give their files. Both are
// above 0, so the correlation charts of the menu are weighted; the unweighted case comes in
// through dibuja_correlacion_tabla, which passes 0.
constexpr int kPesos1 = 34;  // weight column of "Analisis1.DB"
constexpr int kPesos2 = 6;   // and of "Analisis2.DB"
// Counted from 1, as the filling routines receive it. ui::Chart::Series counts from 0, so
// prepara_grafico subtracts one and reaches index 9.
constexpr int kPrimeraSerie = 10;
constexpr int kClases = 10;

// Handler, table, x column and caption, y column and caption, sort field, filtered, series title,
// title lead, ending, class column and name, message.
constexpr std::array kMiembros = std::to_array<MiembroCorrelacion>({
    {"Dibujasmvsacr1Click", 1, 4, "acr [mm]", 2, kEsw, 3, false, kEswSerie, "Esxw/sigma/TS vs acr",
     kA, 0, "", 5},
    {"smvsfacr1Click", 1, 6, "f(acr) [mm] (BS 8110)", 2, kEsw, 3, false, kEswSerie,
     "Esxw/sigma/TS vs f(acr) - BS 8110", kA, 0, "", 3},
    {"T1Click", 1, 5, "ds/rho,eff [mm]", 2, kEsw, 3, false, kEswSerie,
     "Esxw/sigma/TS vs ds/rho,eff", kA, 0, "", 2},
    {"odosenuno1Click", 2, 3, "sigmas [MPa]", 2, "wm [mm]", 3, false, "wm", "wm vs sigmas", kA, 0,
     "", 0},
    {"odosenuno2Click", 1, 7, "ds [mm]", 2, kEsw, 3, false, kEswSerie, "Esxw/sigma/TS vs ds", kA, 0,
     "", 1},
    {"odosenunocmasfirho1Click", 1, 8, "2c+0.25xds/rho,eff [mm]", 2, kEsw, 2, false, kEswSerie,
     "Esxw/sigma/TS vs 2c+0.25xds/rhoeff", kA, 0, "", 1},
    {"odossmrhoeff1Click", 1, 10, "1/rho,eff [1/mm]", 2, kEsw, 10, false, kEswSerie,
     "Esxw/sigma/TS vs 1/rho,eff", kA, 0, "", 1},
    {"odossmvsAs1Click", 1, 9, "1/As [1/mm2]", 2, kEsw, 3, false, kEswSerie,
     "Esxw/sigma/TS vs 1/As", kA, 0, "", 1},
    {"wvswmax1Click", 1, 12, "wm [mm]", 13, "wmax [mm]", 3, true, "wmax", "wmax vs wm", kA, 0, "",
     1},
    {"Eswsvsc1Click", 1, 3, "c [mm]", 2, kEsw, 3, false, kEswSerie, "Esxw/sigma/TS vs c", kB, 0, "",
     1},
    {"smvsc1Click", 1, 3, "c [mm]", 11, "sm [mm]", 3, true, "sm", "sm vs c", kB, 0, "", 1},
    {"smvsfirhoeff1Click", 1, 5, "ds/rho,eff [mm]", 11, "sm [mm]", 3, true, "sm", "sm vs fi/rhoeff",
     kA, 0, "", 1},
    {"Eswsvsfcm1Click", 1, 14, "fcm [MPa]", 2, kEsw, 3, false, kEswSerie, "Esxw/sigma/TS vs fcm",
     kB, 0, "", 1},
    // Column 15 holds 1/sqrt(rho,eff): the table has no depth column, so the captions name what
    // is plotted.
    {"Eswsvsh1Click", 1, 15, "1/sqrt(rho,eff)", 2, kEsw, 3, false, kEswSerie,
     "Esxw/sigma/TS vs 1/sqrt(rho,eff)", kB, 0, "", 1},
    // Column 16 is f(acr) + 20 ds.
    {"Eswsvsfacr10ds1Click", 1, 16, "f(acr)+20ds [mm]", 2, kEsw, 3, false, kEswSerie,
     "Esxw/sigma/TS vs f(acr)+20ds", kB, 0, "", 1},
    {"AceffEC2vsAceff1Click", 1, 17, "rho,eff EC2", 18, "rho,eff Bigaj", 17, false, "rho,eff Bigaj",
     "rho,eff EC2 vs, rho, eff Bigaj", kB, 0, "", 1},
    {"smvsfi57rho371Click", 1, 20, "ds^(5/7)/rho,eff^(3/7) [mm]", 2, kEsw, 2, false, kEswSerie,
     "Esxw/sigma/TS vs ds^(5/7)/rho,eff^(3/7)", kC, 0, "", 2},
    {"smvsfi1Click", 1, 21, "(ds/rho,eff)^(1/2)", 2, kEsw, 2, false, kEswSerie,
     "Esxw/sigma/TS vs (ds^/rho,eff)^(1/2)", kC, 0, "", 2},
    {"c051Click", 1, 19, "ds^(3/2)/rho,eff/c^(1/2) [mm]", 2, kEsw, 2, false, kEswSerie,
     "Esxw/sigma/TS vs ds^(3/2)/rho,eff/c^(1/2)", kC, 0, "", 2},
    {"Eswsvsc21Click", 1, 22, "c^2 [mm]", 2, kEsw, 2, false, kEswSerie, "Esxw/sigma/TS vs c^2)", kC,
     0, "", 2},
    // Column 24 is ds/2/kblim/rho,eff,Eck (23 is the Eckfeldt ratio itself).
    {"ModeloEckfeldl1Click", 1, 24, "ds/2/kblim/rho,eff,Eck [mm]", 2, kEsw, 24, false, kEswSerie,
     "Esxw/sigma/TS vs ds/2/kblim/rho,eff,Eck", kC, 0, "", 2},
    {"AceffMC78vsAceffBigaj1Click", 1, 30, "rho,eff MC78", 18, "rho,eff Bigaj", 30, false,
     "rho,eff Bigaj", "rho,eff MC78 vs, rho, eff Bigaj", kB, 0, "", 1},
    {"Eswsvssm2Click", 1, 11, "sm [mm]", 2, kEsw, 3, true, kEswSerie, "Esxw/sigma/TS vs sm", kA, 0,
     "", 1},
    {"ExpTSvssigmasrsigmas1Click", 1, 38, "1-0.6*sigmasr/sigmas2", 37, "Exp. TS Factor", 3, true,
     "Exp. TS", "Exp. TS vs (1-0.6*sigmasr/sigmas2)", kA, 0, "", 1},
    {"ExpTSvssigmasrsigmas21Click", 1, 39, "1-(sigmasr/sigmas2)^2", 37, "Exp. TS Factor", 3, true,
     "Exp. TS", "Exp. TS vs 1-(sigmasr/Sigmas2)^2", kA, 0, "", 1},
    // The minimum estimate is column 2 (32 is the estimate of each row).
    {"SepAproxMinvsSepMedMin1Click", 1, 33, "sm - Min [mm]", 2, "Esxw/sigmas/TS - Min [mm]", 2,
     true, "Esxw/sigma/TS Min", "Esxw/sigma/TS Min vs sm Min", kA, 0, "", 4},
    {"SepAproxvsSepAProxMin1Click", 1, 32, "Esxw/sigma/TS [mm]", 2, "Esxw/sigmas/TS - Min [mm]", 32,
     true, "Esxw/sigma/TS Min", "Esxw/sigma/TS Min vs Esxw/sigma/TS", kA, 0, "", 4},
    {"Eswsindivvsc1Click", 1, 3, "c [mm]", 32, "Esxw/sigmas/TS Indiv. [mm]", 3, false, kEswSerie,
     "Esxw/sigma/TS vs c", kB, 0, "", 1},
    {"EswsTSvsSepBarras1Click", 1, 31, "Bar Spacing [mm]", 2, kEsw, 2, false, kEswSerie,
     "Esxw/sigma/TS vs Bar Spacing", kA, 0, "", 3},
    {"smvsSepBarras2Click", 1, 31, "Bar Spacing [mm]", 11, "sm [mm]", 11, false, kEswSerie,
     "sm vs Bar Spacing", kA, 0, "", 3},
    {"vsc1Click", 1, 3, "c [mm]", 35, kGoto, 3, true, "Goto Cracks", "Goto Cracks vs c", kA, 0, "",
     1},
    {"vsds1Click", 1, 7, "ds [mm]", 35, kGoto, 3, true, "Goto Cracks", "Goto Cracks vs ds", kA, 0,
     "", 1},
    {"vsdsrhoeff1Click", 1, 5, "ds/rho,eff [mm]", 35, kGoto, 3, true, "Goto Cracks",
     "Goto Cracks vs ds/rho,eff", kA, 0, "", 1},
    {"vsfcm1Click", 1, 14, "fcm [MPa]", 35, kGoto, 3, true, "Goto Cracks", "Goto Cracks vs fcm", kA,
     0, "", 1},
    {"vssigmaS1Click", 1, 29, "sigmas2 [MPa]", 35, kGoto, 1, true, "Goto Cracks",
     "Goto Cracks vs Steel Stress", kA, 0, "", 1},
    {"vssm1Click", 1, 11, "sm [mm]", 35, kGoto, 3, true, "Goto Cracks", "Goto Cracks vs sm", kA, 0,
     "", 1},
    {"vswm1Click", 1, 12, "wm [mm]", 35, kGoto, 3, true, "Goto Cracks", "Goto Cracks vs wm", kA, 0,
     "", 1},
    // Class charts.
    {"Sege1Click", 1, 5, "ds/rho,eff [mm]", 2, kEsw, 3, false, kEswSerie,
     "Esxw/sigma/TS vs ds/rho,eff", "", 3, "cmin", 1},
    {"Segmentadoporc1Click", 2, 3, "sigmas [MPa]", 2, "wm [mm]", 3, false, "wm", "wm vs sigmas", "",
     4, "cmin", 0},
    {"Segmentadopordsrhoeff1Click", 2, 3, "sigmas [MPa]", 2, "wm [mm]", 3, false, "wm",
     "wm vs sigmas", "", 5, "ds/rhoeff", 0},
});

// The position matters: the message number of a table entry less one is the index here.
// Dibujasmvsacr1Click has 5, so it shows the last text, index 4. New texts go at the end, or the
// numbers in kMiembros have to change with them.
constexpr std::array<std::string_view, 5> kMensajes = {
    "Ningún ensayo cumple con los requisitos especificados",
    "Ningún ensayo cumple con las condiciones solicitadas",
    "Ningún Ensayo cumple los requisitos solicitados",
    "Ningun ensayo cumple con los requisitos especificados",
    "Ningún ensayo cumple los criterios solicitados",
};

// Composed on each call, so it follows the current project folder. The separator is added here,
// whereas ruta_tabla expects CarpetaBaseDatos to end in one already.
std::string archivo_log() { return CarpetaProyecto + "\\ZIR.LOG"; }

// With CarpetaBaseDatos ending in a separator, table 1 gives that folder followed by
// Analisis\Analisis1.DB.
std::string ruta_tabla(int tabla) {
  return CarpetaBaseDatos + "Analisis\\" + std::string(nombre_tabla_analisis(tabla));
}

// What one correlation drawing needs once the table and its sorted copy exist.
struct Dibujo {
  // Borrowed from the window or the caller and dereferenced without a test, so it must not be
  // null.
  ui::Chart* grafico;
  std::string tabla;     // unsorted table: the regression
  std::string copia;     // sorted copy: the listing and the plot
  std::string cabecera;  // header line of the data
  int x, y;
  // A filtered drawing needs a real column here, because the filtered reading gets this number as
  // it is. That holds today: the filtered entries come from the menu table, with weights 34 or 6,
  // and the drawings without weights are unfiltered.
  int pesos;  // weight column, 0: every row weighs 1
  // Picks both the reading for the fit and the filling of the series, so that the two leave out
  // the same rows.
  bool filtrada;
  std::string titulo_x, titulo_y, titulo_serie;
  std::string titulo;  // title up to R
  ui::TColor color;
};

// Listing, axes and series title of the sorted copy (shared by the two kinds of chart).
void prepara_grafico(TDBFDataSelect& v, ui::Chart& g, const std::string& copia,
                     const std::string& titulo_x, const std::string& titulo_y,
                     const std::string& titulo_serie) {
  // The label and the listing both come from the sorted copy, so the copy must have been written
  // before this call.
  v.Label1->Caption = ruta_pantalla(copia);
  carga_archivo_richedit(copia, *v.RichEdit1);
  // Emptying comes before the settings below, so that it cannot undo the activation and the title
  // given to the series for the new chart.
  limpia_grafico_series(g);
  g.LeftAxis.Visible = true;
  g.LeftAxis.Title.Caption = titulo_y;
  g.BottomAxis.Visible = true;
  g.BottomAxis.Title.Caption = titulo_x;
  // The same series that the filling routines get as number 10, here by its index from 0.
  ui::Serie* serie = g.Series(kPrimeraSerie - 1);
  serie->Active = true;
  serie->Title = titulo_serie;
  muestra_paneles_acoplados();
}

// Weighted line of the unsorted table, listing, and the points and line of the sorted copy.
void dibuja_recta(TDBFDataSelect& v, const Dibujo& d) {
  // Three parallel vectors: position i of each belongs to the same table row, which is what the
  // weighted fit relies on.
  TMatrizX xs, ys, ws;
  if (d.filtrada)
    lee_columnas_filtradas_eod(d.tabla, d.cabecera, d.x, d.y, d.pesos, kSinDatoCorrelacion,
                               kSinDatoCorrelacion, xs, ys, ws);
  else
    lee_columnas_hasta_eod(d.tabla, d.cabecera, d.x, d.y, d.pesos > 0 ? d.pesos : d.y, xs, ys, ws);
  // Filled by the regression: y0 and m go on to the filling routine, which draws the line from
  // them, and r goes into the title.
  double y0 = 0.0, m = 0.0, r = 0.0;
  // The last argument says whether ws counts. It is false for weight column 0, where ws merely
  // holds a second reading of y.
  regresion_lineal_ponderada(xs, ys, ws, y0, m, r, d.pesos > 0);
  // The square is taken from the full r and not from its printed form. For r = 0.9126 the title
  // shows 0.913 and 0.833, although 0.913 squared would print as 0.834.
  const std::string titulo =
      d.titulo + formatea_fijo(r, 3) + " | " + "RxR =" + formatea_fijo(r * r, 3);

  prepara_grafico(v, *d.grafico, d.copia, d.titulo_x, d.titulo_y, d.titulo_serie);
  // One point set is drawn, so slot 1 alone is given its columns and colour; the slots are used
  // from 1, not from 0.
  TNumerosCampo cx(0), cy(0);
  TColoresSerie colores(ui::clWhite);
  cx[1] = d.x;
  cy[1] = d.y;
  colores[1] = d.color;
  // The same choice as in the reading above, now on the sorted copy. The fitted y0 and m are
  // passed in, so the order of the rows in the copy has no effect on the line.
  if (d.filtrada)
    llena_series_recta_filtrada(kPrimeraSerie, d.copia, *d.grafico, d.cabecera, titulo, false, 0, 1,
                                cx, cy, colores, archivo_log(), y0, m, kSinDatoCorrelacion,
                                kSinDatoCorrelacion);
  else
    llena_series_recta_ajuste(kPrimeraSerie, d.copia, *d.grafico, d.cabecera, titulo, false, 0, 1,
                              cx, cy, colores, archivo_log(), y0, m);
}

// The chart of one member of the table.
void dibuja_miembro(TDBFDataSelect& v, std::string_view manejador) {
  // Looked up before anything is written: an unknown handler name throws here and leaves the
  // tables and the chart as they were.
  const MiembroCorrelacion& c = miembro_correlacion(manejador);
  const EntradasTablas e = v.entradas_tablas();
  if (c.tabla == 1) {
    // The writer reports through n how much it wrote. With 0 the member's message is shown and the
    // routine leaves before sorting and clearing, so the previous chart stays on screen. Each
    // entry of table 1 therefore needs a message from 1 to 5, since 0 would make
    // mensaje_sin_ensayos throw.
    int n = 0;
    escribe_tabla_analisis_fisuras(e, n);
    if (n == 0) {
      muestra_mensaje(std::string(mensaje_sin_ensayos(c.mensaje)));
      return;
    }
  } else {
    // This writer hands back no count, so there is no test for an empty selection; the entries of
    // table 2 carry message 0 for that reason.
    escribe_tabla_analisis2(e);
  }
  const std::string tabla = ruta_tabla(c.tabla);
  // The sort below is not told this name. It has to match the one the sort gives its output, here
  // Analisis1.DB.ORD or Analisis2.DB.ORD.
  const std::string copia = tabla + ".ORD";
  // Must run after the table is written and before prepara_grafico loads the copy; otherwise the
  // listing and the plot would show the rows of an earlier request.
  ordena_archivo_por_campo(tabla, "..", c.campo_orden, false, false);

  // A class chart ends inside this branch: no line is fitted, the weights and the filtrada flag
  // play no part, and the title is used without an ending or R.
  if (c.columna_clase > 0) {
    prepara_grafico(v, *v.ChartDBF1, copia, std::string(c.titulo_x), std::string(c.titulo_y),
                    std::string(c.titulo_serie));
    TNumerosCampo cx(0), cy(0);
    // Each class keeps the colour of its own series.
    TColoresSerie colores(ui::clDefault);
    // The x and y columns are given once, in slot 1; the class column goes to the filling routine
    // as an argument of its own.
    cx[1] = c.columna_x;
    cy[1] = c.columna_y;
    llena_series_segmentadas(kPrimeraSerie, c.columna_clase, std::string(c.nombre_clase), copia,
                             *v.ChartDBF1, "..", std::string(c.titulo), false, 0, kClases, cx, cy,
                             colores, archivo_log());
    return;
  }
  // The entry's views are copied into strings here. For odosenuno1Click this gives weight column
  // 6, blue points and the title "wm vs sigmas | Correlation Factor = ", to which dibuja_recta
  // adds R.
  Dibujo d{v.ChartDBF1,
           tabla,
           copia,
           "..",
           c.columna_x,
           c.columna_y,
           c.tabla == 1 ? kPesos1 : kPesos2,
           c.filtrada,
           std::string(c.titulo_x),
           std::string(c.titulo_y),
           std::string(c.titulo_serie),
           std::string(c.titulo) + std::string(c.final_titulo),
           c.tabla == 1 ? ui::clWhite : ui::clBlue};
  dibuja_recta(v, d);
}

}  // namespace

// The span looks into a constant table that lives as long as the program, so callers may keep it.
// The order is that of kMiembros.
std::span<const MiembroCorrelacion> miembros_correlacion() { return kMiembros; }

// A linear search for the exact name, capitals included. The first match wins, so a handler name
// must not appear twice in the table. The reference returned stays valid for the whole run.
const MiembroCorrelacion& miembro_correlacion(std::string_view manejador) {
  for (const MiembroCorrelacion& c : kMiembros)
    if (c.manejador == manejador) return c;
  throw std::out_of_range("Gráfico desconocido: " + std::string(manejador));
}

// Numbers count from 1. The 0 that marks "no test" in the table is outside the range and throws,
// so callers must not pass it on.
std::string_view mensaje_sin_ensayos(int numero) {
  if (numero < 1 || numero > static_cast<int>(kMensajes.size()))
    throw std::out_of_range("Mensaje desconocido: " + std::to_string(numero));
  return kMensajes[static_cast<std::size_t>(numero - 1)];
}

// Any number other than 1 gives the second table, without an error. dibuja_miembro splits the same
// way when it chooses the writer, so file and writer agree.
std::string_view nombre_tabla_analisis(int tabla) {
  return tabla == 1 ? "Analisis1.DB" : "Analisis2.DB";
}

// -----------------------------------------------------------------------------------------------
// Menu handlers: each draws its entry of the table.

#define CRACKS_GRAFICO_CORRELACION(nombre) \
  void TDBFDataSelect::nombre() { dibuja_miembro(*this, #nombre); }

// The macro turns the method name into text and uses it as the search key, so the method and its
// entry in kMiembros must be spelled alike. The compiler does not check this: a name without an
// entry builds and throws std::out_of_range when the menu item is chosen.
CRACKS_GRAFICO_CORRELACION(Dibujasmvsacr1Click)
CRACKS_GRAFICO_CORRELACION(smvsfacr1Click)
CRACKS_GRAFICO_CORRELACION(T1Click)
CRACKS_GRAFICO_CORRELACION(odosenuno1Click)
CRACKS_GRAFICO_CORRELACION(odosenuno2Click)
CRACKS_GRAFICO_CORRELACION(odosenunocmasfirho1Click)
CRACKS_GRAFICO_CORRELACION(odossmrhoeff1Click)
CRACKS_GRAFICO_CORRELACION(odossmvsAs1Click)
CRACKS_GRAFICO_CORRELACION(wvswmax1Click)
CRACKS_GRAFICO_CORRELACION(Eswsvsc1Click)
CRACKS_GRAFICO_CORRELACION(smvsc1Click)
CRACKS_GRAFICO_CORRELACION(smvsfirhoeff1Click)
CRACKS_GRAFICO_CORRELACION(Eswsvsfcm1Click)
CRACKS_GRAFICO_CORRELACION(Eswsvsh1Click)
CRACKS_GRAFICO_CORRELACION(Eswsvsfacr10ds1Click)
CRACKS_GRAFICO_CORRELACION(AceffEC2vsAceff1Click)
CRACKS_GRAFICO_CORRELACION(smvsfi57rho371Click)
CRACKS_GRAFICO_CORRELACION(smvsfi1Click)
CRACKS_GRAFICO_CORRELACION(c051Click)
CRACKS_GRAFICO_CORRELACION(Eswsvsc21Click)
CRACKS_GRAFICO_CORRELACION(ModeloEckfeldl1Click)
CRACKS_GRAFICO_CORRELACION(AceffMC78vsAceffBigaj1Click)
CRACKS_GRAFICO_CORRELACION(Eswsvssm2Click)
CRACKS_GRAFICO_CORRELACION(ExpTSvssigmasrsigmas1Click)
CRACKS_GRAFICO_CORRELACION(ExpTSvssigmasrsigmas21Click)
CRACKS_GRAFICO_CORRELACION(SepAproxMinvsSepMedMin1Click)
CRACKS_GRAFICO_CORRELACION(SepAproxvsSepAProxMin1Click)
CRACKS_GRAFICO_CORRELACION(Eswsindivvsc1Click)
CRACKS_GRAFICO_CORRELACION(EswsTSvsSepBarras1Click)
CRACKS_GRAFICO_CORRELACION(smvsSepBarras2Click)
CRACKS_GRAFICO_CORRELACION(vsc1Click)
CRACKS_GRAFICO_CORRELACION(vsds1Click)
CRACKS_GRAFICO_CORRELACION(vsdsrhoeff1Click)
CRACKS_GRAFICO_CORRELACION(vsfcm1Click)
CRACKS_GRAFICO_CORRELACION(vssigmaS1Click)
CRACKS_GRAFICO_CORRELACION(vssm1Click)
CRACKS_GRAFICO_CORRELACION(vswm1Click)
CRACKS_GRAFICO_CORRELACION(Sege1Click)
CRACKS_GRAFICO_CORRELACION(Segmentadoporc1Click)
CRACKS_GRAFICO_CORRELACION(Segmentadopordsrhoeff1Click)

#undef CRACKS_GRAFICO_CORRELACION

// -----------------------------------------------------------------------------------------------
// Shared chart routines.

void TDBFDataSelect::ajusta_fuentes_grafico(ui::Chart* grafico, int titulo, int ejes, int leyenda,
                                            int pie, int& titulo_previo, int& ejes_previo,
                                            int& leyenda_previa, int& pie_previo) {
  // The old sizes are read before the new ones are set, so a caller can put them back with a
  // second call. One size is returned for both axes, taken from the bottom one.
  titulo_previo = grafico->Title.Font.Size;
  ejes_previo = grafico->BottomAxis.Title.Font.Size;
  leyenda_previa = grafico->Legend.Font.Size;
  pie_previo = grafico->Foot.Font.Size;
  grafico->Title.Font.Size = titulo;
  grafico->BottomAxis.Title.Font.Size = ejes;
  grafico->LeftAxis.Title.Font.Size = ejes;
  grafico->Legend.Font.Size = leyenda;
  grafico->Foot.Font.Size = pie;
}

void TDBFDataSelect::dibuja_correlacion_tabla(ui::Chart* grafico, const std::string& tabla,
                                              const std::string& cabecera, int columna_x,
                                              int columna_y, int n, const std::string& titulo_x,
                                              const std::string& titulo_y,
                                              const std::string& titulo_serie,
                                              const std::string& titulo) {
  // Weight column 0 is what makes this the unweighted form; the rest is passed on unchanged.
  dibuja_correlacion_tabla_pesos(grafico, tabla, cabecera, columna_x, columna_y, 0, n, titulo_x,
                                 titulo_y, titulo_serie, titulo);
}

// A weight column of 0 (the unweighted chart) gives every row the weight 1.
void TDBFDataSelect::dibuja_correlacion_tabla_pesos(
    ui::Chart* grafico, const std::string& tabla, const std::string& cabecera, int columna_x,
    int columna_y, int columna_pesos, int n, const std::string& titulo_x,
    const std::string& titulo_y, const std::string& titulo_serie, const std::string& titulo) {
  // These receive the previous font sizes and are not used again, so the chart keeps 16, 12, 11
  // and 10 after the call, also when n is below 1.
  int a = 0, b = 0, c = 0, d = 0;
  ajusta_fuentes_grafico(grafico, 16, 12, 11, 10, a, b, c, d);
  // Leaves before the sort and the clearing, so the series already on the chart remain. Message 2
  // serves all callers, as they pass no number of their own.
  if (n < 1) {
    muestra_mensaje(std::string(mensaje_sin_ensayos(2)));
    return;
  }
  // Sorted by the plotted x column, whereas a menu member names its own sort field. This must come
  // before dibuja_recta, which lists and plots the ".ORD" copy.
  ordena_bloques_eod(tabla, cabecera, columna_x, true);
  // The drawing is unfiltered, so a -1000 in a column would count as a value. The caller gives
  // just the lead of the title; the text before R is added here.
  Dibujo dibujo{grafico,    tabla,     tabla + ".ORD", cabecera,
                columna_x,  columna_y, columna_pesos,  false,
                titulo_x,   titulo_y,  titulo_serie,   titulo + " | " + "Correlation Factor = ",
                ui::clWhite};
  dibuja_recta(*this, dibujo);
}

}  // namespace cracks
