// The graphic results window of the deck checks: its controls and menu, the graph frame (model
// window, axes, value labels, stress limits, legends) and the eight graphs read from their tables.
//
// Reading follows the text file's own rules: a fixed text field takes that many characters and
// never passes the line's end, a real skips blanks and line ends, a line is finished with
// salta_linea. So a record is read field by field as it stands in the table.

#include "bridges/composite/ventanas/resultados_graficos_zevu.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bridges/composite/dibujo_escala.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "ui/servicios.hpp"

namespace bridges::composite {

// Draws graphs of the deck checks on one canvas, with abscissas 0 to n, n being spans times
// divisions. A menu click or a track bar move checks the context and clears the image; the graph
// function then sets the model window with marco_grafico, opens its table and hands
// recorre_registros a reader that returns one record per call. These globals must be set before a
// graph is drawn, since n fixes both the horizontal scale and how many records are read. The
// canvas pen is shared state too: it keeps its last colour and style, so each graph ends by
// putting it back to black.
int NumTramosGrafico = 0;
int NumDivisionesGrafico = 0;
double FckGrafico = 0.0;
double GammaGrafico = 0.0;
int NumFasesGrafico = 0;
double DesplazamientoEtiquetas = 0.0;
// Shared by the graphs that read R.TAB; the stress graphs and the section limits open a file of
// their own.
TArchivoTexto ArchivoGrafico;

TResRUd2* ResRUd2 = nullptr;

// Puts n back to 0, so comprueba_contexto_graficos refuses every graph until the spans and
// divisions are set again. Closing the table also covers a graph that stopped by an exception
// before its own cierra.
void reinicia_resultados_graficos() {
  NumTramosGrafico = 0;
  NumDivisionesGrafico = 0;
  FckGrafico = 0.0;
  GammaGrafico = 0.0;
  NumFasesGrafico = 0;
  DesplazamientoEtiquetas = 0.0;
  ArchivoGrafico.cierra();
}

namespace {

// Head lines of the tables and the characters before their values.
constexpr int kCabezaTabla = 31;         // R.TAB, to line 1 of the first record
constexpr int kCabezaTablaLinea3 = 33;   // to its line 3
constexpr int kCabezaTablaLinea5 = 35;   // to its line 5
constexpr int kEtiquetaTabla = 10;
constexpr int kAntesInteraccion = 55;    // lines 3 and 5 of R.TAB
constexpr int kCampoFuerzaUltima = 10;   // Vu1, Tu1
constexpr int kCampoArmaduraCortante = 38;  // At90, line 4
constexpr int kCampoSeparador = 3;
constexpr int kCabezaFase = 19;
constexpr int kEtiquetaFase = 43;
constexpr int kAnchoNumeroEtiqueta = 5;
// The first power of ten tried by the label search.
constexpr double kPrimeraPotenciaEtiquetas = 1e10;

// Horizontal unit for margins and legends, so that they grow with the number of spans: 1 for three
// spans, 2 for six. The division is by 3.0 to keep the fraction; four spans give 1.333.
double unidad_grafico() { return NumTramosGrafico / 3.0; }
int intervalos_grafico() { return NumTramosGrafico * NumDivisionesGrafico; }

// Up to `n` characters of the current line.
std::string lee_campo_texto(TArchivoTexto& f, int n) {
  std::string s;
  // The line end is tested before each character and is not consumed, so a short line gives a
  // shorter field and the caller still has to call salta_linea.
  for (int k = 0; k < n && !f.fin_linea(); ++k) s += f.lee_caracter();
  return s;
}

// A text field holding a number right-aligned; anything else counts as 0.
double real_de_campo(const std::string& campo) {
  double x = 0.0;
  // A blank field or one filled with marks instead of digits is plotted as 0 and does not stop the
  // graph, which a direct lee_real could not offer.
  return convierte_real(recorta(campo), x) ? x : 0.0;
}

// Changes the canvas's own pen, which stays so until the next call; lines drawn without a call of
// their own take whatever the previous drawing left.
void fija_pluma(TResRUd2& v, ui::TColor color, ui::EstiloPluma estilo) {
  ui::Canvas& c = *v.Image1->Canvas();
  c.Pen.Color = color;
  c.Pen.Style = estilo;
}

void pluma_final(TResRUd2& v) { fija_pluma(v, ui::clBlack, ui::EstiloPluma::psSolid); }

// The model window of a graph with extents yp, yn, with its axes.
struct Marco {
  double u = 0.0;
  int n = 0;
  double rx = 0.0, ry = 0.0;
};

Marco marco_grafico(TResRUd2& v, double yp, double yn) {
  Marco m;
  m.u = unidad_grafico();
  m.n = intervalos_grafico();
  // The margins hold the value labels, titles and legends: 7 units at each side, 0.4·yn below and
  // 0.2·yp above. With 3 spans of 10 divisions, u = 1 and n = 30, so x runs from −7 to 37. The
  // scale has to come before the axes, which are the first thing drawn with it.
  calcula_escala_grafico(v, -7.0 * m.u, -1.4 * yn, m.n + 7.0 * m.u, 1.2 * yp, m.rx, m.ry);
  dibuja_ejes_grafico(v, yp, yn, m.rx, m.ry);
  return m;
}

// One segment of a series from record to record: from value `desde` of the previous record to
// value `hasta` of the end record (the same index for a curve, two for a diagonal).
struct TrazoSerie {
  ui::TColor color;
  ui::EstiloPluma estilo;
  int desde;
  int hasta;
};

using Registro = std::vector<double>;

// Reads the records in their order and draws every segment; a curve (desde == hasta) also gets
// its jump at each interior abscissa. `al_final` draws extra lines at each end record.
void recorre_registros(TResRUd2& v, const Marco& m, const std::function<Registro()>& lee,
                       const std::vector<TrazoSerie>& trazos,
                       const std::function<void(int, const Registro&)>& al_final = {}) {
  // A table holds two records per interior abscissa, the end of one interval and the start of the
  // next, so that a value may jump there. The calls to `lee` come to 2n + 1: for n = 2 they are
  // start 0, end 1, start 1, end 2 and one more. Every index in `trazos` must exist in the record
  // that `lee` returns.
  Registro anterior = lee();
  for (int i = 1; i <= m.n; ++i) {
    const Registro fin = lee();
    for (const TrazoSerie& t : trazos) {
      fija_pluma(v, t.color, t.estilo);
      v.DibujaLinea(i - 1, anterior[t.desde], i, fin[t.hasta], m.rx, m.ry);
    }
    // Called before the next record is read, and with the pen of the last segment still set, so
    // the callback has to choose its own pen.
    if (al_final) al_final(i, fin);
    // The start record of the next interval (after the last end record, read and not used).
    const Registro siguiente = lee();
    if (i < m.n) {
      for (const TrazoSerie& t : trazos) {
        // A diagonal joins two different values, so it has no jump of its own to draw at an
        // abscissa.
        if (t.desde != t.hasta) continue;
        fija_pluma(v, t.color, t.estilo);
        v.DibujaLinea(i, fin[t.desde], i, siguiente[t.desde], m.rx, m.ry);
      }
    }
    // The next interval starts from the start record and not from `fin`, otherwise the jump just
    // drawn would be smeared over the whole interval as a slope.
    anterior = siguiente;
  }
}

// A legend: its line from x1 to x2 at height y in the pen given (the current one when
// `con_pluma` is false), its text at xt.
void leyenda(TResRUd2& v, const Marco& m, bool con_pluma, ui::TColor color, ui::EstiloPluma estilo,
             double x1, double x2, double xt, double y, const std::string& texto) {
  if (con_pluma) fija_pluma(v, color, estilo);
  v.DibujaLinea(x1, y, x2, y, m.rx, m.ry);
  escribe_texto_grafico(v, texto, 1, xt, y, m.rx, m.ry);
}

// The legend at its usual place: line from N/2 − 8u to N/2 − 3u, text at N/2 − 2u.
void leyenda_centrada(TResRUd2& v, const Marco& m, bool con_pluma, ui::TColor color,
                      ui::EstiloPluma estilo, double y, const std::string& texto) {
  // Halved as a real, so an odd n still centres the legend: n = 15 gives 7.5.
  const double medio = m.n / 2.0;
  leyenda(v, m, con_pluma, color, estilo, medio - 8.0 * m.u, medio - 3.0 * m.u, medio - 2.0 * m.u,
          y, texto);
}

// The three stress limits of a strength c: value, colour, label.
struct LimiteTension {
  double valor;
  ui::TColor color;
  const char* etiqueta;
};

std::vector<LimiteTension> limites_tension(double c) {
  // For c = 250, c23 is 39.69 and the limits are 17.86, 26.99 and −156.25. Tension is positive and
  // compression negative, the same signs as the plotted stresses. The order of the three is relied
  // on by the phase graph, which appends them to its record.
  const double c23 = potencia_dos_tercios(c);
  return {{0.45 * c23, ui::clRed, "max trac"},
          {0.68 * c23, ui::clNavy, "fis (BS)"},
          {-c / 1.6, ui::clTeal, "max comp"}};
}

// A stress table of two lines per record: label, top stress, 3 characters, bottom stress on each;
// `con_resistencia` also reads the concrete strength after the bottom stress of line 1.
Registro lee_registro_tensiones(TArchivoTexto& f, int etiqueta, bool con_resistencia) {
  // The strength gets a fifth place only when it is asked for, so the four fibre indices used by
  // trazos_fibras are the same in both kinds of table.
  Registro r(con_resistencia ? 5 : 4);
  for (int linea = 0; linea < 2; ++linea) {
    // The label is skipped by its width and not by its content, since it may hold digits that
    // lee_real would take for the stress.
    lee_campo_texto(f, etiqueta);
    const double superior = f.lee_real();
    lee_campo_texto(f, kCampoSeparador);
    const double inferior = f.lee_real();
    if (linea == 0 && con_resistencia) {
      lee_campo_texto(f, kCampoSeparador);
      r[4] = f.lee_real();
    }
    f.salta_linea();
    r[linea] = superior;      // [0] top bound 1, [1] top bound 2
    r[2 + linea] = inferior;  // [2] bottom bound 1, [3] bottom bound 2
  }
  return r;
}

// Top fibre green, solid, with both diagonals; bottom fibre silver, dash, with one diagonal.
std::vector<TrazoSerie> trazos_fibras() {
  using ui::EstiloPluma;
  // Indices 0 and 1 are the two bounds of the top fibre, 2 and 3 those of the bottom one, as
  // lee_registro_tensiones fills them. The order matters as well: the last entry is the pen left
  // on the canvas when the records end, and the service graphs draw their first legend with it.
  return {{ui::clGreen, EstiloPluma::psSolid, 0, 0},  {ui::clGreen, EstiloPluma::psSolid, 1, 1},
          {ui::clGreen, EstiloPluma::psSolid, 0, 1},  {ui::clGreen, EstiloPluma::psSolid, 1, 0},
          {ui::clSilver, EstiloPluma::psDash, 2, 2},  {ui::clSilver, EstiloPluma::psDash, 3, 3},
          {ui::clSilver, EstiloPluma::psDash, 2, 3}};
}

// The three service stress graphs: frame, limits of FckGrafico, title, fibres, legends.
void dibuja_grafico_servicio(TResRUd2& v, const std::string& sufijo, int cabeza, int etiqueta,
                             const std::string& titulo) {
  // The lower extent equals the compression limit, so that line falls exactly on −yn: with a
  // strength of 250 both are 156.25. The legends go below it, at 1.1 and 1.18 times yn, inside the
  // window that ends at 1.4·yn.
  const double yp = 60.0, yn = FckGrafico / 1.6;
  const Marco m = marco_grafico(v, yp, yn);
  dibuja_limites_tension(v, FckGrafico, m.rx, m.ry);
  escribe_texto_grafico(v, titulo, kAlineacionCentro, m.n / 2.0, yp, m.rx, m.ry);
  escribe_texto_grafico(v, "[kg/cm2]", kAlineacionDerecha, -4.0 * m.u, 1.1 * yp, m.rx, m.ry);
  TArchivoTexto f;
  abre_lectura_zir(f, TituloObra + sufijo);
  f.salta_lineas(cabeza);
  recorre_registros(
      v, m, [&] { return lee_registro_tensiones(f, etiqueta, false); }, trazos_fibras());
  // Drawn without setting a pen: the last segment of the series was a bottom-fibre one, so its
  // silver dashed pen is still current. This legend therefore has to come before the green one.
  leyenda_centrada(v, m, false, 0, ui::EstiloPluma::psSolid, -1.1 * yn,
                   "Env. tensión fibra inferior");
  leyenda_centrada(v, m, true, ui::clGreen, ui::EstiloPluma::psSolid, -1.18 * yn,
                   "Env. tensión fibra superior");
  f.cierra();
  pluma_final(v);
}

// Opens R.TAB on ArchivoGrafico and skips its head up to the first line read.
void abre_tabla(int cabeza) {
  // The title of the job with no folder before it forms the name, which is why an empty title is
  // refused before any graph starts.
  abre_lectura_zir(ArchivoGrafico, TituloObra + "R.TAB");
  ArchivoGrafico.salta_lineas(cabeza);
}

}  // namespace

// ------------------------------------------------------------------------------------------------
// The window

TResRUd2::TResRUd2() {
  Name = "ResRUd2";
  Caption = "ZIR3-V3 - RESULTADOS GRAFICOS";
  WindowState = ui::EstadoVentana::wsMaximized;
  Position = ui::PosicionVentana::poDefault;
  SetBounds(0, 0, 880, 460);

  Panel1 = crea<ui::Panel>("Panel1", nullptr, 8, 8, 625, 313);
  Panel1->Caption = "";
  Image1 = crea<ui::Image>("Image1", Panel1, 8, 8, 609, 297);
  TrackBar1 = crea<ui::TrackBar>("TrackBar1", nullptr, 8, 329, 625, 32);
  // Set before OnChange is attached, so building the window cannot start a phase graph while there
  // is no job yet.
  TrackBar1->Position = 1;
  TrackBar1->Visible = false;
  TrackBar1->OnChange = [this] { TrackBar1Change(); };
  Button1 = crea<ui::Button>("Button1", nullptr, 8, 369, 130, 25);
  Button1->Caption = "Imprimir gráfico";
  Button1->OnClick = [this] { Button1Click(); };

  MainMenu1 = crea_componente<ui::MainMenu>("MainMenu1");
  Menu = MainMenu1;
  Procesoconstructivo1 = MainMenu1->Items.Add("Procesoconstructivo1", "Proceso constructivo");
  Servicioatiempocero2 = MainMenu1->Items.Add("Servicioatiempocero2", "Servicio a tiempo cero");
  CargasCuasipermanentes1 =
      MainMenu1->Items.Add("CargasCuasipermanentes1", "Cargas Cuasi-permanentes");
  Servicioatiempoinfinito1 =
      MainMenu1->Items.Add("Servicioatiempoinfinito1", "Servicio a tiempo infinito");
  ELUTablero1 = MainMenu1->Items.Add("ELUTablero1", "ELU Tablero");
  Cortante1 = MainMenu1->Items.Add("Cortante1", "Cortante");
  Torsin1 = MainMenu1->Items.Add("Torsin1", "Torsión");
  InteraccinVdTd1 = MainMenu1->Items.Add("InteraccinVdTd1", "Interacción Vd-Td");
  Procesoconstructivo1->OnClick = [this] { Procesoconstructivo1Click(); };
  Servicioatiempocero2->OnClick = [this] { Servicioatiempocero2Click(); };
  CargasCuasipermanentes1->OnClick = [this] { CargasCuasipermanentes1Click(); };
  Servicioatiempoinfinito1->OnClick = [this] { Servicioatiempoinfinito1Click(); };
  ELUTablero1->OnClick = [this] { ELUTablero1Click(); };
  Cortante1->OnClick = [this] { Cortante1Click(); };
  Torsin1->OnClick = [this] { Torsin1Click(); };
  InteraccinVdTd1->OnClick = [this] { InteraccinVdTd1Click(); };
}

// Draws no phase itself: it clears the image and offers the bar with one position per phase, and
// TrackBar1Change draws the phase chosen.
void TResRUd2::Procesoconstructivo1Click() {
  if (!comprueba_contexto_graficos()) return;
  borra_grafico(*this);
  TrackBar1->Min = 1;
  TrackBar1->Max = NumFasesGrafico;
  TrackBar1->Visible = true;
}

void TResRUd2::Servicioatiempocero2Click() {
  // The check goes before the clearing, so a refused click leaves the previous graph on view. The
  // clearing goes before the drawing because the graph functions only add strokes to what is
  // there.
  if (!comprueba_contexto_graficos()) return;
  borra_grafico(*this);
  TrackBar1->Visible = false;
  dibuja_grafico_servicio_t0(*this);
}

void TResRUd2::CargasCuasipermanentes1Click() {
  if (!comprueba_contexto_graficos()) return;
  borra_grafico(*this);
  TrackBar1->Visible = false;
  dibuja_grafico_permanentes_tinf(*this);
}

void TResRUd2::Servicioatiempoinfinito1Click() {
  if (!comprueba_contexto_graficos()) return;
  borra_grafico(*this);
  dibuja_grafico_servicio_tinf(*this);
}

void TResRUd2::ELUTablero1Click() {
  if (!comprueba_contexto_graficos()) return;
  borra_grafico(*this);
  TrackBar1->Visible = false;
  dibuja_grafico_flectores(*this);
}

void TResRUd2::Cortante1Click() {
  if (!comprueba_contexto_graficos()) return;
  borra_grafico(*this);
  TrackBar1->Visible = false;
  dibuja_grafico_cortantes(*this);
}

void TResRUd2::Torsin1Click() {
  if (!comprueba_contexto_graficos()) return;
  borra_grafico(*this);
  TrackBar1->Visible = false;
  dibuja_grafico_torsores(*this);
}

void TResRUd2::InteraccinVdTd1Click() {
  if (!comprueba_contexto_graficos()) return;
  borra_grafico(*this);
  TrackBar1->Visible = false;
  dibuja_grafico_interaccion(*this);
}

void TResRUd2::TrackBar1Change() {
  if (!comprueba_contexto_graficos()) return;
  borra_grafico(*this);
  // The bar's position is the phase number itself, counted from 1, and becomes the end of the
  // table's name: position 3 reads "R.F3".
  dibuja_grafico_fase(*this, TrackBar1->Position);
}

void TResRUd2::Button1Click() {
  ui::Figura figura;
  figura.formato = ui::FormatoImagen::BMP;
  figura.dibujo = std::make_shared<ui::Dibujo>(Image1->Canvas()->dibujo());
  figura.titulo = Caption;
  // A print that reports failure is turned into an exception, so it cannot pass unnoticed.
  if (!ui::servicios().imprime(figura)) throw ui::ErrorImagen("No se pudo imprimir el gráfico");
}

void TResRUd2::DibujaLinea(double x1, double y1, double x2, double y2, double rx, double ry) {
  dibuja_linea_escala(*Image1, x1, y1, x2, y2, rx, ry);
}

bool comprueba_contexto_graficos() {
  // Trimmed first, so a title made only of blanks counts as no job.
  if (recorta(TituloObra).empty()) {
    muestra_mensaje(kMensajeSinObraGraficos);
    return false;
  }
  // Without spans both the unit and n are 0 and the model window would have no width, from −7·0 to
  // 0 + 7·0, which leaves no horizontal scale to divide by.
  if (intervalos_grafico() <= 0) {
    muestra_mensaje(kMensajeSinTramosGraficos);
    return false;
  }
  return true;
}

// ------------------------------------------------------------------------------------------------
// Frame

void borra_grafico(TResRUd2& v) {
  ui::Canvas& c = *v.Image1->Canvas();
  const ui::Rectangulo todo = ui::Rect(0, 0, v.Image1->Width, v.Image1->Height);
  // Whiteness paints the target white whatever the source holds, so copying the canvas onto itself
  // clears it. The mode is put back afterwards because it would turn any later copy white too.
  c.CopyMode = ui::cmWhiteness;
  c.CopyRect(todo, c, todo);
  c.CopyMode = ui::cmSrcCopy;
}

void calcula_escala_grafico(TResRUd2& v, double x_min, double y_min, double x_max, double y_max,
                            double& rx, double& ry) {
  // The ratio is required by the call but not used here. The offsets are the shared
  // DesplazamientoX and DesplazamientoY, which escribe_numero_grafico reads later, so a graph must
  // fix its scale before it writes numbers.
  double relacion = 0.0;
  calcula_escala_imagen(DesplazamientoX, DesplazamientoY, rx, x_min, y_min, x_max, y_max, ry,
                        relacion, *v.Image1);
}

void escribe_texto_grafico(TResRUd2& v, const std::string& texto, int alineacion, double x,
                           double y, double rx, double ry) {
  escribe_texto_escala(texto, alineacion, *v.Image1, x, y, rx, ry);
}

void escribe_numero_grafico(TResRUd2& v, long long valor, int ancho, int alineacion, double x,
                            double y, double rx, double ry) {
  // Drops a number whose position reaches the right or top edge of the window. With an offset of 7
  // and rx = 44, x = 36 gives 43/44 and is written, while x = 37 gives 1 and is not. Written as a
  // negated "less than", the test also rejects a position that is not a number.
  if (!((x + DesplazamientoX) / rx < 1.0 && (y + DesplazamientoY) / ry < 1.0)) return;
  escribe_texto_grafico(v, alinea_derecha(entero_a_texto(valor), ancho), alineacion, x, y, rx, ry);
}

void dibuja_ejes_grafico(TResRUd2& v, double yp, double yn, double rx, double ry) {
  const int n = intervalos_grafico();
  // Half the height of a tick, 1 % of the whole extent, so ticks look alike whatever the unit:
  // 0.02 for extents of 1.5 and 0.5.
  const double marca = (yp + yn) / 100.0;
  for (int i = 0; i <= n; ++i) v.DibujaLinea(i, -marca, i, marca, rx, ry);
  v.DibujaLinea(n, -1.1 * yn, n, 1.1 * yp, rx, ry);
  v.DibujaLinea(0, -1.1 * yn, 0, 1.1 * yp, rx, ry);
}

double paso_etiquetas_grafico(double extension, double& desde) {
  const double e = std::fabs(extension);
  // A zero, infinite or undefined extent gives step 0, which escribe_lado_escala takes as "no
  // labels".
  if (!(e > 0.0) || !std::isfinite(e)) return 0.0;
  // The power falls by tens until the extent holds it at least once after rounding. For 1234 from
  // 1e10, 10000 gives 0.12, rounded to 0, and 1000 gives 1.23, rounded to 1, so the step is 500.
  // For 6000, 10000 already gives 0.6, rounded to 1, and the step is 5000.
  double r = desde;
  while (r > 0.0 && redondea_par(e / r) == 0) r /= 10.0;
  if (!(r > 0.0)) return 0.0;
  // Handed back so that a second side can go on from this power. Its step can then be finer than
  // the first side's but not coarser.
  desde = r;
  // Half the power, rounded; a power of 1 or less would give a step of 0 and labels without end.
  return std::max(static_cast<double>(redondea_par(r / 2.0)), 1.0);
}

namespace {

// One side of value labels: ticks and labels at t = paso, 2·paso, … while t < extension, each at
// height signo·t·escala, labelled signo_etiqueta·t.
void escribe_lado_escala(TResRUd2& v, double u, double extension, double paso, double signo,
                         double escala, double signo_etiqueta, double rx, double ry) {
  // A step of 0 would never advance t and the loop would not end.
  if (paso <= 0.0) return;
  for (double t = 0.0; t < extension;) {
    // Advancing before drawing leaves out the label at 0 and lets the last one reach or pass the
    // extent: 1234 with step 500 gives 500, 1000 and 1500.
    t += paso;
    const double y = signo * t * escala;
    v.DibujaLinea(-0.2 * u, y, 0.2 * u, y, rx, ry);
    escribe_numero_grafico(v, static_cast<long long>(signo_etiqueta * t), kAnchoNumeroEtiqueta,
                           kAlineacionDerecha, -4.0 * u, y, rx, ry);
  }
}

}  // namespace

void escribe_escala_momentos(TResRUd2& v, double u, double yp, double yn, double rx, double ry) {
  double r = kPrimeraPotenciaEtiquetas;
  // Moments are plotted with their sign changed, so the upper side carries negative labels and the
  // lower side positive ones. Both sides share `r`, hence equal extents get equal steps.
  escribe_lado_escala(v, u, yp, paso_etiquetas_grafico(yp, r), 1.0, 1.0, -1.0, rx, ry);
  escribe_lado_escala(v, u, yn, paso_etiquetas_grafico(yn, r), -1.0, 1.0, 1.0, rx, ry);
}

void escribe_escala_doble(TResRUd2& v, double u, double s, double yp, double yn, double rx,
                          double ry) {
  double r = kPrimeraPotenciaEtiquetas;
  escribe_lado_escala(v, u, yp, paso_etiquetas_grafico(yp, r), 1.0, 1.0, 1.0, rx, ry);
  // The scale s is a fraction of the force extent, so it is 0 when that extent is; the
  // reinforcement side is then left out and yn / s is not evaluated.
  if (s == 0.0) return;
  // The reinforcement side in its own unit: its extent is yn/s (cm2/m).
  double ra = kPrimeraPotenciaEtiquetas;
  // The search starts again from the first power because this side has another unit. With s = cota
  // / 150 the extent is about 150, the power 100 and the step 50; s converts each label back to a
  // height on the force scale.
  const double armadura = yn / s;
  escribe_lado_escala(v, u, armadura, paso_etiquetas_grafico(armadura, ra), -1.0, s, 1.0, rx, ry);
}

// Cube root of the square, through logarithms. Squaring first keeps the logarithm's argument from
// being negative, so c and −c give the same result; 250 gives 39.69, and 0 gives 0 because the
// logarithm is minus infinity.
double potencia_dos_tercios(double c) { return std::exp(std::log(c * c) / 3.0); }

void dibuja_limites_tension(TResRUd2& v, double c, double rx, double ry) {
  const int n = intervalos_grafico();
  for (const LimiteTension& l : limites_tension(c)) {
    fija_pluma(v, l.color, ui::EstiloPluma::psSolid);
    v.DibujaLinea(0, l.valor, n, l.valor, rx, ry);
    // The labels stand to the right of the last abscissa, moved by the shared
    // DesplazamientoEtiquetas.
    escribe_texto_grafico(v, l.etiqueta, 1, n + DesplazamientoEtiquetas, l.valor, rx, ry);
  }
}

// Labels without lines, for the phase graph: there the limits follow the strength of each point
// and are drawn as series of their own.
void escribe_limites_tension(TResRUd2& v, double c, double rx, double ry) {
  const int n = intervalos_grafico();
  for (const LimiteTension& l : limites_tension(c))
    escribe_texto_grafico(v, l.etiqueta, 1, n + DesplazamientoEtiquetas, l.valor, rx, ry);
}

double minimo_real_graficos(double a, double b) { return a < b ? a : b; }

cotas_seccion_int lee_cotas_seccion_int() {
  TArchivoTexto f;
  abre_lectura_zir(f, BaseObra + ".INT");
  f.salta_linea();
  // Each maximum is taken on its own over the n + 1 rows, so the three may come from different
  // sections. The results only size a graph's frame and are not the resistance of one section.
  double bmax = 0.0, hmax = 0.0, wmax = 0.0;
  const int n = intervalos_grafico();
  for (int k = 0; k <= n; ++k) {
    // One place more than the nine columns, so that the index is the column number; c[0] is not
    // used.
    double c[10];
    for (int j = 1; j <= 9; ++j) c[j] = f.lee_real();
    f.salta_linea();
    bmax = std::max(bmax, c[1]);
    hmax = std::max(hmax, c[5] + c[8]);
    wmax = std::max(wmax, c[7] + 2.0 * c[8] * c[9]);
  }
  f.cierra();
  // A real division by zero would give infinity without stopping, and the graph would get an
  // infinite frame; the exception stops it before anything is drawn.
  if (GammaGrafico == 0.0) throw ErrorCalculo("División por cero");
  const double fd = FckGrafico / GammaGrafico;
  cotas_seccion_int cotas;
  // With hmax = 2, bmax = 10, wmax = 1, strength 250 and coefficient 1.5, fd is 166.67: the moment
  // is 8333, the shear 1000 and the torsion 2 · 60 · 4 · 1 = 480. The minimum in the torsion holds
  // 0.36·fd down to 90, which it reaches at fd = 250.
  cotas.momento = 0.25 * hmax * bmax * fd * 10.0;
  cotas.cortante = 0.3 * fd * 10.0 * wmax * hmax;
  cotas.torsor = 2.0 * minimo_real_graficos(0.36 * fd, 90.0) * hmax * hmax * wmax;
  return cotas;
}

// ------------------------------------------------------------------------------------------------
// Graphs

void dibuja_grafico_flectores(TResRUd2& v) {
  using ui::EstiloPluma;
  const double cota = lee_cotas_seccion_int().momento;
  const double yp = cota, yn = cota;
  const Marco m = marco_grafico(v, yp, yn);
  escribe_texto_grafico(v, "MOMENTOS FLECTORES", kAlineacionCentro, m.n / 2.0, 1.1 * yp, m.rx,
                        m.ry);
  escribe_texto_grafico(v, "[mt]", kAlineacionDerecha, -m.u, 1.1 * yp, m.rx, m.ry);
  escribe_escala_momentos(v, m.u, yp, yn, m.rx, m.ry);
  abre_tabla(kCabezaTabla);
  TArchivoTexto& f = ArchivoGrafico;
  bool primero = true;
  // Line 1: the factored envelopes a, b and the ultimate moments a, b; plotted −a, −b, −ua, +ub.
  auto lee = [&] {
    if (!primero) f.salta_lineas(6);
    primero = false;
    lee_campo_texto(f, kEtiquetaTabla);
    // Declared one after another, the reads happen in the order of the columns; as arguments of a
    // single call their order would not be fixed.
    const double a = f.lee_real(), b = f.lee_real(), ua = f.lee_real(), ub = f.lee_real();
    f.salta_linea();
    return Registro{-a, -b, -ua, ub};
  };
  recorre_registros(v, m, lee,
                    {{ui::clSilver, EstiloPluma::psSolid, 0, 0},
                     {ui::clSilver, EstiloPluma::psSolid, 1, 1},
                     {ui::clRed, EstiloPluma::psSolid, 2, 2},
                     {ui::clRed, EstiloPluma::psSolid, 3, 3}},
                    [&](int i, const Registro& fin) {
                      // Joins the two factored envelopes with a vertical at each end record;
                      // without setting the pen it would come out in the red of the ultimate
                      // moments drawn just before.
                      fija_pluma(v, ui::clSilver, EstiloPluma::psSolid);
                      v.DibujaLinea(i, fin[0], i, fin[1], m.rx, m.ry);
                    });
  leyenda_centrada(v, m, true, ui::clRed, EstiloPluma::psSolid, -1.05 * yp,
                   "Env. Momentos Ultimos");
  leyenda_centrada(v, m, true, ui::clSilver, EstiloPluma::psSolid, -1.15 * yp,
                   "Env. Momentos Mayorados");
  f.cierra();
  pluma_final(v);
}

void dibuja_grafico_fase(TResRUd2& v, int n) {
  using ui::EstiloPluma;
  const double yp = 80.0, yn = FckGrafico;
  const Marco m = marco_grafico(v, yp, yn);
  const std::string numero = entero_a_texto(n);
  escribe_texto_grafico(v, "CONTROL DE TENSIONES FASE " + numero + " DEL PROCESO CONSTRUCTIVO",
                        kAlineacionCentro, m.n / 2.0, yp, m.rx, m.ry);
  escribe_texto_grafico(v, "[kg/cm2]", kAlineacionDerecha, -4.0 * m.u, 1.1 * yp, m.rx, m.ry);
  TArchivoTexto f;
  abre_lectura_zir(f, TituloObra + "R.F" + numero);
  f.salta_lineas(kCabezaFase);
  bool primero = true;
  // [0..3] the fibres; [4..6] the limits of the point's concrete strength (0 read as 0.01).
  auto lee = [&] {
    Registro r = lee_registro_tensiones(f, kEtiquetaFase, true);
    double c = r[4];
    // A point without concrete strength gets limits next to the axis, about 0.02, 0.03 and −0.006,
    // so its limit lines drop to zero there.
    if (c == 0.0) c = 0.01;
    // Drops the strength, so the three limits take places 4 to 6, the indices the black series
    // use.
    r.resize(4);
    for (const LimiteTension& l : limites_tension(c)) r.push_back(l.valor);
    // Only once, at the heights of the first record; repeated for each record, the labels would
    // pile up at the right end of the graph.
    if (primero) escribe_limites_tension(v, c, m.rx, m.ry);
    primero = false;
    return r;
  };
  std::vector<TrazoSerie> trazos = trazos_fibras();
  for (int k = 4; k <= 6; ++k) trazos.push_back({ui::clBlack, EstiloPluma::psSolid, k, k});
  recorre_registros(v, m, lee, trazos);
  leyenda_centrada(v, m, false, 0, EstiloPluma::psSolid, -1.1 * yn, "Tensión fibra inferior");
  leyenda_centrada(v, m, true, ui::clGreen, EstiloPluma::psSolid, -1.18 * yn,
                   "Tensión fibra superior");
  f.cierra();
  pluma_final(v);
}

void dibuja_grafico_servicio_t0(TResRUd2& v) {
  // The two numbers are the head lines of this table and the width of its label; they differ
  // between the service tables and must follow the layout of each one.
  dibuja_grafico_servicio(v, "R.STO", 20, 46, "TENSIONES ESTADO LIMITE DE SERVICIO A TIEMPO CERO");
}

void dibuja_grafico_permanentes_tinf(TResRUd2& v) {
  dibuja_grafico_servicio(v, "R.CP", 19, 43,
                          "TENSIONES PARA CARGAS PERMANENTES A TIEMPO INFINITO");
}

void dibuja_grafico_servicio_tinf(TResRUd2& v) {
  dibuja_grafico_servicio(v, "R.ELS", 19, 46,
                          "TENSIONES ESTADO LIMITE DE SERVICIO A TIEMPO INFINITO");
}

void dibuja_grafico_interaccion(TResRUd2& v) {
  const double yp = 1.5, yn = 0.5;
  const Marco m = marco_grafico(v, yp, yn);
  // These lines are drawn before any series, with the black pen the previous graph left. The value
  // 1.0 is where the summed interaction ratio reaches its limit.
  const double referencias[5] = {1.0, 0.5, 0.75, 1.25, 0.25};
  const char* const rotulos[5] = {"1.0", "0.5", "0.75", "1.25", "0.25"};
  for (int k = 0; k < 5; ++k) {
    v.DibujaLinea(0, referencias[k], m.n, referencias[k], m.rx, m.ry);
    escribe_texto_grafico(v, rotulos[k], 1, m.n + 1.0, referencias[k], m.rx, m.ry);
  }
  escribe_texto_grafico(v, "INTERACCION CORTANTE-TORSION", kAlineacionCentro, m.n / 2.0, 1.1 * yp,
                        m.rx, m.ry);
  abre_tabla(kCabezaTablaLinea3);
  TArchivoTexto& f = ArchivoGrafico;
  bool primero = true;
  // The interaction values after character 55 of lines 3 and 5; the greater is plotted.
  auto lee = [&] {
    if (!primero) f.salta_lineas(4);
    primero = false;
    lee_campo_texto(f, kAntesInteraccion);
    const double cortante = f.lee_real();
    f.salta_linea();
    f.salta_linea();
    lee_campo_texto(f, kAntesInteraccion);
    const double torsor = f.lee_real();
    f.salta_linea();
    return Registro{std::max(cortante, torsor)};
  };
  recorre_registros(v, m, lee, {{ui::clGreen, ui::EstiloPluma::psSolid, 0, 0}});
  const double d = NumDivisionesGrafico;
  // Placed by the divisions of a span and not by the centre: with 10 divisions and u = 1 the line
  // goes from 11 to 13 and the text starts at 14. It takes the green pen of the only series.
  leyenda(v, m, false, 0, ui::EstiloPluma::psSolid, (d + 1.0) * m.u, (d + 3.0) * m.u,
          (d + 4.0) * m.u, -0.5, "Vrd/Vu1+Td/Tu1");
  f.cierra();
  pluma_final(v);
}

void dibuja_grafico_cortantes(TResRUd2& v) {
  using ui::EstiloPluma;
  const double cota = lee_cotas_seccion_int().cortante;
  // The lower half also carries reinforcement, and s is the height of 1 cm2/m, chosen so that 150
  // cm2/m reaches −yn. With a bound of 1000, s is 6.67 and 30 cm2/m is plotted at −200.
  const double yp = cota, yn = cota, s = cota / 150.0;
  const Marco m = marco_grafico(v, yp, yn);
  const double u = m.u;
  escribe_texto_grafico(v, "ESFUERZOS CORTANTES", kAlineacionCentro, m.n / 2.0, 1.1 * yp, m.rx,
                        m.ry);
  escribe_texto_grafico(v, "[t]", kAlineacionDerecha, -u, 1.1 * yp, m.rx, m.ry);
  escribe_texto_grafico(v, "[cm2/m]", kAlineacionDerecha, -u, -1.25 * yn, m.rx, m.ry);
  escribe_escala_doble(v, u, s, yp, yn, m.rx, m.ry);
  abre_tabla(kCabezaTablaLinea3);
  TArchivoTexto& f = ArchivoGrafico;
  bool primero = true;
  // Line 3: Vrd, a real not used, Vu1 (text), 3 characters, Vcu; line 4: At90 (text).
  auto lee = [&] {
    if (!primero) f.salta_lineas(5);
    primero = false;
    lee_campo_texto(f, kEtiquetaTabla);
    const double vrd = f.lee_real();
    // The value is thrown away, but the read has to stay: it moves the position to where the fixed
    // field of Vu1 begins.
    f.lee_real();
    const double vu1 = real_de_campo(lee_campo_texto(f, kCampoFuerzaUltima));
    lee_campo_texto(f, kCampoSeparador);
    const double vcu = f.lee_real();
    f.salta_linea();
    const double at90 = real_de_campo(lee_campo_texto(f, kCampoArmaduraCortante));
    f.salta_linea();
    return Registro{vu1, std::fabs(vrd), vcu, -at90 * s};
  };
  recorre_registros(v, m, lee,
                    {{ui::clGreen, EstiloPluma::psDashDot, 0, 0},
                     {ui::clRed, EstiloPluma::psSolid, 1, 1},
                     {ui::clSilver, EstiloPluma::psDash, 2, 2},
                     {ui::clBlue, EstiloPluma::psSolid, 3, 3}});
  // The series end with the blue pen, which would make the reference lines look like reinforcement
  // results.
  fija_pluma(v, ui::clBlack, EstiloPluma::psSolid);
  for (int a : {50, 100, 150}) {
    v.DibujaLinea(0, -a * s, m.n, -a * s, m.rx, m.ry);
    escribe_texto_grafico(v, entero_a_texto(a) + " cm2", kAlineacionDerecha, -u, -a * s, m.rx,
                          m.ry);
  }
  const double y = -1.1 * yp;
  leyenda(v, m, true, ui::clGreen, EstiloPluma::psDashDot, 2 * u, 4 * u, 5 * u, y, " Vu1 ");
  leyenda(v, m, true, ui::clRed, EstiloPluma::psSolid, 9 * u, 11 * u, 12 * u, y, " Vrd ");
  leyenda(v, m, true, ui::clSilver, EstiloPluma::psSolid, 16 * u, 18 * u, 19 * u, y, " Vcu ");
  leyenda(v, m, true, ui::clBlue, EstiloPluma::psSolid, 23 * u, 25 * u, 26 * u, y, " At90 ");
  f.cierra();
  pluma_final(v);
}

void dibuja_grafico_torsores(TResRUd2& v) {
  using ui::EstiloPluma;
  const double cota = lee_cotas_seccion_int().torsor;
  // Here 30 cm2/m reaches −yn, so the largest reference, 24.55, still falls inside the frame.
  const double yp = cota, yn = cota, s = cota / 30.0;
  const Marco m = marco_grafico(v, yp, yn);
  const double u = m.u;
  // Area of the bars per metre of width: a 12 mm bar has 1.131 cm2, and one every 0.20 m gives
  // 1.131 / 0.20 = 5.65 cm2/m. Each value must keep the same place as its label in `rotulos`.
  const double armaduras[5] = {5.65, 10.05, 15.7, 20.94, 24.55};
  const char* const rotulos[5] = {"Ø12/0.20", "Ø16/0.20", "Ø20/0.20", "Ø20/0.15", "Ø25/0.20"};
  for (int k = 0; k < 5; ++k) {
    const double y = -armaduras[k] * s;
    v.DibujaLinea(0, y, m.n, y, m.rx, m.ry);
    escribe_texto_grafico(v, rotulos[k], kAlineacionDerecha, -u, y, m.rx, m.ry);
  }
  escribe_texto_grafico(v, "MOMENTOS TORSORES", kAlineacionCentro, m.n / 2.0, 1.1 * yp, m.rx,
                        m.ry);
  escribe_texto_grafico(v, "[t]", kAlineacionDerecha, -u, 1.1 * yp, m.rx, m.ry);
  escribe_texto_grafico(v, "[cm2/m]", kAlineacionDerecha, -u, -1.25 * yn, m.rx, m.ry);
  escribe_escala_doble(v, u, s, yp, yn, m.rx, m.ry);
  abre_tabla(kCabezaTablaLinea5);
  TArchivoTexto& f = ArchivoGrafico;
  bool primero = true;
  // Line 5: a real not used, Td, Tu1 (text), 3 characters, Tc; lines 6 and 7: AtEH88, AtACI.
  auto lee = [&] {
    if (!primero) f.salta_lineas(4);
    primero = false;
    lee_campo_texto(f, kEtiquetaTabla);
    f.lee_real();
    const double td = f.lee_real();
    const double tu1 = real_de_campo(lee_campo_texto(f, kCampoFuerzaUltima));
    lee_campo_texto(f, kCampoSeparador);
    const double tc = f.lee_real();
    f.salta_linea();
    const double at_eh = f.lee_real();
    f.salta_linea();
    const double at_aci = f.lee_real();
    f.salta_linea();
    // Td is plotted by its magnitude to compare it with the resistances above the axis; the two
    // reinforcement values change sign and take the scale s to go below it.
    return Registro{tu1, std::fabs(td), tc, -at_eh * s, -at_aci * s};
  };
  recorre_registros(v, m, lee,
                    {{ui::clGreen, EstiloPluma::psDashDot, 0, 0},
                     {ui::clSilver, EstiloPluma::psSolid, 1, 1},
                     {ui::clRed, EstiloPluma::psDash, 2, 2},
                     {ui::clBlue, EstiloPluma::psSolid, 3, 3},
                     {ui::clMaroon, EstiloPluma::psDash, 4, 4}});
  // Five legends share this line, so they are set by hand in units of u and closer together than
  // the four of the shear graph.
  const double y = -1.1 * yp;
  leyenda(v, m, true, ui::clGreen, EstiloPluma::psDashDot, 0.5 * u, 2.5 * u, 3 * u, y, " Tu1 ");
  leyenda(v, m, true, ui::clSilver, EstiloPluma::psSolid, 6 * u, 8 * u, 8.5 * u, y, " Td ");
  leyenda(v, m, true, ui::clRed, EstiloPluma::psDash, 11.5 * u, 13.5 * u, 14 * u, y, " Tc ");
  leyenda(v, m, true, ui::clBlue, EstiloPluma::psSolid, 17 * u, 19 * u, 19.5 * u, y, " AtEH88 ");
  leyenda(v, m, true, ui::clMaroon, EstiloPluma::psDash, 23.5 * u, 25.5 * u, 26 * u, y,
          " AtACI ");
  f.cierra();
  pluma_final(v);
}

}  // namespace bridges::composite
