// Result graphs along the deck: one frame (axes, grid, labels, legend, limits, title) shared by
// six sets of series.

#include "bridges/composite/ventanas/graficos_tablero_zevu.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "bridges/composite/dibujo_escala.hpp"
#include "bridges/composite/modelo_tablero.hpp"
#include "bridges/composite/ventanas/resultados_zevu.hpp"
#include "common/numeros.hpp"

// The model ranges of the window (x in metres, y in the unit of the values) of the last graph that
// ended with escala(true). The four-band graph ends with escala(false) and leaves here the ranges
// of an earlier graph.
double RangoEscalaX = 0.0;
double RangoEscalaY = 0.0;

namespace bridges::composite {

// Read anew for each graph, so a graph follows the spans as they stand when it is drawn.
// LongitudVano counts from 1, the vector from 0. Spans of 30 and 40 m with 10 divisions give N =
// 20 bars and a mean bar u = 3.5 m. With no spans the constructor raises ErrorCalculo.
EstacionesTablero estaciones_tablero_zevu() {
  std::vector<double> longitudes;
  for (int v = 1; v <= NumeroVanos; ++v) longitudes.push_back(LongitudVano[v]);
  return EstacionesTablero(longitudes, DivisionesVano);
}

namespace {

// Alignment of escribe_texto_escala that puts the text's start at the point.
constexpr int kAlineacionInicio = 1;

// A curve of a series: its value at the start side and at the end side of point i.
struct CurvaPuntos {
  // Both functions take a bar number i from 1 to N. inicio(i) belongs at station i − 1 and fin(i)
  // at station i, so at an interior station fin(i) and inicio(i + 1) share one abscissa and may
  // differ: that is a jump of the curve.
  std::function<double(int)> inicio;
  std::function<double(int)> fin;
};

// The functions hold references to the arrays, not copies, so a curve must not outlive its arrays.
// The drawing functions below keep to this by building curves from their own parameters and
// dropping them on return.
CurvaPuntos curva(const TValoresGrafico& inicio, const TValoresGrafico& fin) {
  return {[&inicio](int i) { return inicio[i]; }, [&fin](int i) { return fin[i]; }};
}
// One array holds both sides: element i is the start value of bar i, element i +
// kDesplazamientoFinGrafico its end value. N must not exceed that offset, or the start values
// would run into the end ones.
CurvaPuntos curva(const TTablaGraficoPuntos& t) {
  return {[&t](int i) { return t[i]; }, [&t](int i) { return t[i + kDesplazamientoFinGrafico]; }};
}
// The side names are those of the station, not of the bar: what lies to the right (der) of station
// i − 1 is the start of bar i, and what lies to the left (izq) of station i is its end.
CurvaPuntos curva(const TablaPuntos& t, double signo = 1.0) {
  return {[&t, signo](int i) { return signo * t[i].der; },
          [&t, signo](int i) { return signo * t[i].izq; }};
}
// The sign is applied after the maximum is taken, so with signo = −1 a maximum of 300 is plotted
// at −300 and a minimum of −100 at 100: the curve of the maxima then runs below that of the
// minima.
CurvaPuntos curva_maximos(const TExtremosPuntos& inicio, const TExtremosPuntos& fin,
                          double signo = 1.0) {
  return {[&inicio, signo](int i) { return signo * inicio[i].maximo; },
          [&fin, signo](int i) { return signo * fin[i].maximo; }};
}
CurvaPuntos curva_minimos(const TExtremosPuntos& inicio, const TExtremosPuntos& fin,
                          double signo = 1.0) {
  return {[&inicio, signo](int i) { return signo * inicio[i].minimo; },
          [&fin, signo](int i) { return signo * fin[i].minimo; }};
}
CurvaPuntos curva(const TZonasGrafico& inicio, const TZonasGrafico& fin) {
  return {[&inicio](int i) { return static_cast<double>(inicio[i]); },
          [&fin](int i) { return static_cast<double>(fin[i]); }};
}

// A legend text: its colour and its height factor.
struct Leyenda {
  std::string texto;
  ui::TColor color;
  // Places the text between the ends of the value axis: 0 would be −BASE, 1 the middle and 2 TOPE.
  double factor;
};

// The frame of one graph: its extent, its axes (ejes_tablero.hpp) and its image. Abscissas are the
// deck's stations in metres; offsets given in bars are taken in the mean bar u.
class MarcoGrafico {
 public:
  explicit MarcoGrafico(ui::Image& imagen)
      : ejes_(imagen, estaciones_tablero_zevu()), imagen_(imagen), n_(ejes_.barras()) {}

  // Raises the running maximum and lowers the running minimum with both sides of points 1 .. N.
  void abarca(const CurvaPuntos& c) {
    // Adds to what earlier calls gathered, so each series is passed once, in any order, but before
    // dibuja_ejes fixes the scale.
    for (int i = 1; i <= n_; ++i)
      for (double v : {c.inicio(i), c.fin(i)}) {
        maximo_ = std::max(maximo_, v);
        minimo_ = std::min(minimo_, v);
      }
  }
  // Replaces whatever abarca gathered, for an axis that must not follow its data; values beyond
  // these extremes do not widen it.
  void fija_extremos(double maximo, double minimo) {
    maximo_ = maximo;
    minimo_ = minimo;
  }
  // The band graphs' limits widen the extent.
  void abarca_limites(double superior, double inferior) {
    // Limits only widen the extent, the lower one being compared by magnitude: values from −120 to
    // 410 with limits 355 and −355 give −355 .. 410.
    if (maximo_ < superior) maximo_ = superior;
    if (std::abs(minimo_) < std::abs(inferior)) minimo_ = inferior;
  }

  // Step, axis ends and model window; then the axes, the grid with labels of `decimales`
  // decimals, the abscissa scale and the title of the values (negados: the curves plot −value).
  void dibuja_ejes(int decimales, const std::string& titulo_valores, bool negados = false) {
    // Must come after the extent is complete and before anything else is drawn: lines, texts and
    // legend heights all use the step and window set here.
    ejes_.fija_escala(maximo_, minimo_);
    // The window's origin also goes to these variables outside the class, on each call, whereas
    // the ranges are stored only when escala is asked to.
    DesplazamientoX = ejes_.desplazamiento_x();
    DesplazamientoY = ejes_.desplazamiento_y();
    EstiloEjesTablero estilo;
    estilo.decimales = decimales;
    estilo.valores_negados = negados;
    estilo.titulo_valores = titulo_valores;
    ejes_.dibuja_ejes(estilo);
  }

  void dibuja_leyenda(const std::vector<Leyenda>& leyenda) {
    for (const Leyenda& l : leyenda) {
      // Sets the font as well as the pen, and the last entry's colour stays in the font. Each
      // legend here ends with a blue entry, so the limit labels and the title that follow come out
      // blue.
      color(l.color);
      // With KMAX = 3, KMIN = 1 and PASO = 100, factor 1.1 gives (1.1·4/2 − 1)·100 = 120 and
      // factor 1.0 gives 100, so entries 0.1 apart keep the same spacing on the image whatever the
      // step.
      texto(l.texto, kAlineacionInicio, -0.45 * ejes_.longitud(),
            (l.factor * (ejes_.kmax() + ejes_.kmin()) / 2.0 - ejes_.kmin()) * ejes_.paso());
    }
  }

  // The limit lines of a band graph, magenta and 3 wide, with their labels.
  void dibuja_limites(double superior, double inferior) {
    const double l = ejes_.longitud(), u = ejes_.u();
    fija_color_lapiz(ui::clFuchsia);
    fija_estilo_lapiz(ui::EstiloPluma::psSolid, 3);
    // A limit of exactly zero stands for no limit: it gets neither line nor label.
    if (std::abs(superior) > 0.0) linea(0.0, superior, l, superior);
    if (std::abs(inferior) > 0.0) linea(0.0, inferior, l, inferior);
    // Only the colour changes, so the short marks beside the labels are still 3 wide; the estilo
    // call before the first series brings the width back to 1.
    fija_color_lapiz(ui::clBlue);
    // Limits of magnitude 1 on both sides are drawn without labels.
    if (std::abs(superior) == 1.0 && std::abs(inferior) == 1.0) return;
    for (double lim : {superior, inferior}) {
      if (std::abs(lim) == 0.0) continue;
      // The mark carries the line past the deck's end to its label: with L = 70 m and u = 3.5 m it
      // runs from 70 to 71.75 and the text starts at 72.45, inside the window, which reaches
      // 1.25·L = 87.5.
      linea(l, lim, l + 0.5 * u, lim);
      texto(formatea_fijo(lim, 2, 8), kAlineacionInicio, l + 0.7 * u, lim);
    }
  }

  void estilo(ui::TColor c, ui::EstiloPluma e) {
    fija_color_lapiz(c);
    fija_estilo_lapiz(e, 1);
  }

  // Series shapes: point i from station i − 1 (its start side) to station i (its end side).
  void banda(const CurvaPuntos& a, const CurvaPuntos& b) {
    // Each bar gets its two edges and both diagonals, so the strip between the curves reads as one
    // hatched band. Where the curves coincide it shrinks to a line.
    for (int i = 1; i <= n_; ++i) {
      const double x0 = x(i - 1), x1 = x(i);
      linea(x0, a.inicio(i), x1, a.fin(i));
      linea(x0, b.inicio(i), x1, b.fin(i));
      linea(x0, a.inicio(i), x1, b.fin(i));
      linea(x0, b.inicio(i), x1, a.fin(i));
      // Upright lines close the jumps between neighbouring bars. The last bar has no neighbour,
      // and reading bar N + 1 would go beyond the deck's values.
      if (i < n_) {
        linea(x1, a.fin(i), x1, a.inicio(i + 1));
        linea(x1, b.fin(i), x1, b.inicio(i + 1));
      }
    }
  }
  void curva_simple(const CurvaPuntos& c) {
    // Neighbouring bars are not joined, so a jump at a station stays an open gap.
    for (int i = 1; i <= n_; ++i) linea(x(i - 1), c.inicio(i), x(i), c.fin(i));
  }
  // `desplazamiento` in bars.
  void curva_unida(const CurvaPuntos& c, double desplazamiento = 0.0) {
    // A small shift keeps a curve visible beside another with the same values: 0.1 bar is 0.35 m
    // when u = 3.5 m.
    const double d = desplazamiento * ejes_.u();
    for (int i = 1; i <= n_; ++i) {
      const double x0 = x(i - 1) + d, x1 = x(i) + d;
      // Joins the end of the bar before to the start of this one with an upright line at their
      // common station. Bar 1 has no bar before it.
      if (i > 1) linea(x0, c.fin(i - 1), x0, c.inicio(i));
      linea(x0, c.inicio(i), x1, c.fin(i));
    }
  }
  void barras(const CurvaPuntos& c, double desplazamiento = 0.0) {
    const double d = desplazamiento * ejes_.u();
    for (int i = 1; i <= n_; ++i) {
      const double x0 = x(i - 1) + d, x1 = x(i) + d;
      // At an interior station the end line of one bar and the start line of the next fall on the
      // same abscissa: with values of equal sign only the longer shows, with opposite signs both
      // do.
      linea(x0, 0.0, x0, c.inicio(i));
      linea(x1, 0.0, x1, c.fin(i));
    }
  }

  // The last step: the pen back to blue, solid, 1 wide; a title when one is given.
  void termina(const std::string& titulo) {
    // Leaves the canvas ready for whatever draws next. The band graphs pass an empty title.
    fija_color_lapiz(ui::clBlue);
    fija_estilo_lapiz(ui::EstiloPluma::psSolid, 1);
    if (!titulo.empty())
      texto(titulo, kAlineacionInicio, -0.45 * ejes_.longitud(),
            ejes_.tope() + 0.5 * ejes_.paso());
  }

  void linea(double x1, double y1, double x2, double y2) { ejes_.linea(x1, y1, x2, y2); }
  void texto(const std::string& t, int alineacion, double x, double y) {
    ejes_.texto(t, alineacion, x, y);
  }
  // Pen and font colour.
  void color(ui::TColor c) {
    fija_color_lapiz(c);
    imagen_.Canvas()->Font.Color = c;
  }

  double x(int k) const { return ejes_.x(k); }
  double longitud() const { return ejes_.longitud(); }
  EscalaGraficoTablero escala(bool guarda_rangos) const {
    // Storing the ranges is a side effect outside the object, which is why a const method can do
    // it.
    if (guarda_rangos) {
      RangoEscalaX = ejes_.rango_x();
      RangoEscalaY = ejes_.rango_y();
    }
    // Filled by position, so this order must match the fields of EscalaGraficoTablero.
    return {ejes_.tope(), ejes_.paso(), ejes_.rango_x(), ejes_.rango_y()};
  }

 private:
  // Must stay declared before n_, which the constructor reads from it: members are initialised in
  // the order of declaration.
  EjesTablero ejes_;
  ui::Image& imagen_;
  int n_;
  // Starting from zero keeps the zero line in the extent, as fija_escala requires: values from 20
  // to 80 give 0 .. 80.
  double maximo_ = 0.0, minimo_ = 0.0;
};

// Decimals of the value labels of a band graph: 2 (flag) or 4 when a limit is exactly 1.
int decimales_bandas(double superior, double inferior, bool con_limites) {
  // The limits count even when they are not drawn: (1, −1) gives 2 decimals with the flag and 4
  // without it, and (355, −355) gives none either way.
  if (superior == 1.0 || inferior == 1.0) return con_limites ? 2 : 4;
  return 0;
}

// The title of the value axis of a stress graph: its unit as the caller gives it.
std::string titulo_tensiones(const std::string& unidad) { return "Tensión " + unidad; }

// The running extremes of the four-band graph over one two-row array.
void actualiza_extremos_grafico(MarcoGrafico& marco, const TTablaGraficoPuntos& t) {
  marco.abarca(curva(t));
}

}  // namespace

// Unlike the other five graphs, this one does not clear the image first: it draws over what is
// there, so clearing is left to the caller.
EscalaGraficoTablero dibuja_grafico_bandas_tablero(
    const TValoresGrafico& a1_inicio, const TValoresGrafico& a1_fin,
    const TValoresGrafico& b1_inicio, const TValoresGrafico& b1_fin,
    const TValoresGrafico& a2_inicio, const TValoresGrafico& a2_fin,
    const TValoresGrafico& b2_inicio, const TValoresGrafico& b2_fin, double limite_superior,
    double limite_inferior, const std::string& t1, const std::string& t2, const std::string& tu,
    bool con_limites, ui::Image& imagen) {
  MarcoGrafico g(imagen);
  const CurvaPuntos a1 = curva(a1_inicio, a1_fin), b1 = curva(b1_inicio, b1_fin);
  const CurvaPuntos a2 = curva(a2_inicio, a2_fin), b2 = curva(b2_inicio, b2_fin);
  for (const CurvaPuntos* c : {&a1, &b1, &a2, &b2}) g.abarca(*c);
  // Limits that will not be drawn must not stretch the axis.
  if (con_limites) g.abarca_limites(limite_superior, limite_inferior);
  g.dibuja_ejes(decimales_bandas(limite_superior, limite_inferior, con_limites),
                titulo_tensiones(tu));
  g.dibuja_leyenda({{t1, ui::clGreen, 1.1}, {t2, ui::clRed, 1.0}, {tu, ui::clBlue, 0.9}});
  if (con_limites) g.dibuja_limites(limite_superior, limite_inferior);
  g.estilo(ui::clGreen, ui::EstiloPluma::psSolid);
  g.banda(a1, b1);
  g.estilo(ui::clRed, ui::EstiloPluma::psDashDot);
  g.banda(a2, b2);
  g.termina("");
  return g.escala(true);
}

EscalaGraficoTablero dibuja_grafico_cuatro_bandas(
    const TTablaGraficoPuntos& a1, const TTablaGraficoPuntos& b1, const TTablaGraficoPuntos& a2,
    const TTablaGraficoPuntos& b2, const TTablaGraficoPuntos& a3, const TTablaGraficoPuntos& b3,
    const TTablaGraficoPuntos& a4, const TTablaGraficoPuntos& b4, double limite_superior,
    double limite_inferior, const std::string& p1, const std::string& p2, const std::string& tu,
    bool con_limites, ui::Image& imagen) {
  // Clearing comes before anything is drawn, and also before the stations are checked: if the deck
  // has no spans, the error leaves the image already cleared.
  borra_imagen_resultados();
  MarcoGrafico g(imagen);
  for (const TTablaGraficoPuntos* t : {&a1, &b1, &a2, &b2, &a3, &b3, &a4, &b4})
    actualiza_extremos_grafico(g, *t);
  if (con_limites) g.abarca_limites(limite_superior, limite_inferior);
  g.dibuja_ejes(decimales_bandas(limite_superior, limite_inferior, con_limites),
                titulo_tensiones(tu));
  // The legend goes by text (p1, then p2) but the series are drawn by quantity: pairs 1 and 3 are
  // p1's My and Vz, pairs 2 and 4 are p2's. The two red ones differ only in their line pattern.
  g.dibuja_leyenda({{p1 + " My", ui::clGreen, 1.1},
                    {p1 + " Vz", ui::clLime, 1.0},
                    {p2 + " My", ui::clRed, 0.9},
                    {p2 + " Vz", ui::clRed, 0.8},
                    {tu, ui::clBlue, 0.7}});
  if (con_limites) g.dibuja_limites(limite_superior, limite_inferior);
  g.estilo(ui::clGreen, ui::EstiloPluma::psSolid);
  g.banda(curva(a1), curva(b1));
  g.estilo(ui::clRed, ui::EstiloPluma::psDashDot);
  g.banda(curva(a2), curva(b2));
  g.estilo(ui::clLime, ui::EstiloPluma::psDot);
  g.banda(curva(a3), curva(b3));
  g.estilo(ui::clRed, ui::EstiloPluma::psDash);
  g.banda(curva(a4), curva(b4));
  g.termina("");
  return g.escala(false);
}

EscalaGraficoTablero dibuja_grafico_flexion_mixta_elu(const TExtremosPuntos& momentos_inicio,
                                                      const TExtremosPuntos& momentos_fin,
                                                      const TablaPuntos& resistencias_positivas,
                                                      const TablaPuntos& resistencias_negativas,
                                                      ui::Image& imagen) {
  borra_imagen_resultados();
  MarcoGrafico g(imagen);
  // Sagging moments below the axis: every plotted value is negated.
  const CurvaPuntos maximos = curva_maximos(momentos_inicio, momentos_fin, -1.0);
  const CurvaPuntos minimos = curva_minimos(momentos_inicio, momentos_fin, -1.0);
  const CurvaPuntos positivas = curva(resistencias_positivas, -1.0);
  const CurvaPuntos negativas = curva(resistencias_negativas, -1.0);
  for (const CurvaPuntos* c : {&maximos, &minimos, &positivas, &negativas}) g.abarca(*c);
  // The flag makes the labels undo the sign of the curves: the tick at y = −200 reads 200.
  g.dibuja_ejes(0, kTituloEjeMomentosZevu, true);
  g.dibuja_leyenda({{"Msd max.", ui::clGreen, 1.1},
                    {"Msd min.", ui::clRed, 1.0},
                    {"Mrd pos.", ui::clLime, 0.9},
                    {"Mrd neg.", ui::clRed, 0.8},
                    {"Unidades: m.t ", ui::clBlue, 0.7}});
  g.estilo(ui::clGreen, ui::EstiloPluma::psSolid);
  g.curva_simple(maximos);
  g.estilo(ui::clRed, ui::EstiloPluma::psDot);
  g.curva_simple(minimos);
  g.estilo(ui::clLime, ui::EstiloPluma::psDashDot);
  g.curva_unida(positivas);
  g.estilo(ui::clRed, ui::EstiloPluma::psDash);
  g.curva_unida(negativas);
  g.termina(kTituloFlexionMixtaElu);
  return g.escala(true);
}

EscalaGraficoTablero dibuja_grafico_flexion_metalica_elu(const TablaPuntos& momentos,
                                                         const TablaPuntos& resistencias_positivas,
                                                         const TablaPuntos& resistencias_negativas,
                                                         ui::Image& imagen) {
  borra_imagen_resultados();
  MarcoGrafico g(imagen);
  // One moment for each side of a bar, not an envelope, hence a single curve of acting moments.
  const CurvaPuntos solicitantes = curva(momentos, -1.0);
  const CurvaPuntos positivas = curva(resistencias_positivas, -1.0);
  const CurvaPuntos negativas = curva(resistencias_negativas, -1.0);
  for (const CurvaPuntos* c : {&solicitantes, &positivas, &negativas}) g.abarca(*c);
  g.dibuja_ejes(0, kTituloEjeMomentosZevu, true);
  g.dibuja_leyenda({{"Msd metal", ui::clGreen, 1.1},
                    {"Mrd metal", ui::clRed, 1.0},
                    {"Unidades: m.t", ui::clBlue, 0.9}});
  g.estilo(ui::clGreen, ui::EstiloPluma::psSolid);
  g.curva_unida(solicitantes);
  g.estilo(ui::clRed, ui::EstiloPluma::psDash);
  // Both resistances share one pen and the single legend entry "Mrd metal"; their side of the axis
  // tells them apart.
  g.curva_unida(positivas);
  g.curva_unida(negativas);
  g.termina(kTituloFlexionMetalicaElu);
  return g.escala(true);
}

EscalaGraficoTablero dibuja_grafico_cortante_elu(const TExtremosPuntos& cortantes_inicio,
                                                 const TExtremosPuntos& cortantes_fin,
                                                 const TablaPuntos& resistencias,
                                                 ui::Image& imagen) {
  borra_imagen_resultados();
  MarcoGrafico g(imagen);
  const CurvaPuntos maximos = curva_maximos(cortantes_inicio, cortantes_fin);
  const CurvaPuntos minimos = curva_minimos(cortantes_inicio, cortantes_fin);
  // The resistance is drawn on both sides of the axis, so that shears of either sign can be
  // compared with it.
  const CurvaPuntos vrd = curva(resistencias), menos_vrd = curva(resistencias, -1.0);
  // Every series lies within the axis, the negated resistances too. (The first design left them
  // out of the extent, and −Vrd ran below the chart over the piers.)
  for (const CurvaPuntos* c : {&maximos, &minimos, &vrd, &menos_vrd}) g.abarca(*c);
  g.dibuja_ejes(0, kTituloEjeCortantesZevu);
  g.dibuja_leyenda({{"Vsd max.", ui::clGreen, 1.1},
                    {"Vsd min.", ui::clRed, 1.0},
                    {"Vrd", ui::clRed, 0.9},
                    {"Unidades: t ", ui::clBlue, 0.8}});
  g.estilo(ui::clGreen, ui::EstiloPluma::psSolid);
  g.curva_unida(maximos);
  g.estilo(ui::clRed, ui::EstiloPluma::psDot);
  g.curva_unida(minimos);
  g.estilo(ui::clRed, ui::EstiloPluma::psDashDot);
  g.curva_unida(vrd);
  g.curva_unida(menos_vrd);
  g.termina(kTituloCortanteElu);
  return g.escala(true);
}

EscalaGraficoTablero dibuja_grafico_interaccion_elu(
    const TZonasGrafico& zona_minimo_inicio, const TZonasGrafico& zona_minimo_fin,
    const TZonasGrafico& zona_maximo_inicio, const TZonasGrafico& zona_maximo_fin,
    const TValoresGrafico& coef_minimo_inicio, const TValoresGrafico& coef_minimo_fin,
    const TValoresGrafico& coef_maximo_inicio, const TValoresGrafico& coef_maximo_fin,
    const std::string& titulo, ui::Image& imagen) {
  borra_imagen_resultados();
  MarcoGrafico g(imagen);
  // The axis runs from −6 to 6 whatever the zones and factors are.
  g.fija_extremos(5.0, -5.0);
  g.dibuja_ejes(0, kTituloEjeInteraccionZevu);
  fija_color_lapiz(ui::clFuchsia);
  fija_estilo_lapiz(ui::EstiloPluma::psSolid, 3);
  // The reference line for a coefficient of 1. The legend after it changes the pen's colour but
  // not its width, which the next estilo call sets back to 1.
  g.linea(0.0, 1.0, g.longitud(), 1.0);
  // With the axis from −6 to 6 a text stands at (factor − 1)·6: factor 1.4 gives 2.4, above the
  // zero line, and factor 0.3 gives −4.2, below it.
  g.dibuja_leyenda({{"Zona env. max.", ui::clGreen, 1.1},
                    {"Zona env. min.", ui::clRed, 1.0},
                    {"Coef.env. max.", ui::clLime, 0.9},
                    {"Coef.env. min.", ui::clRed, 0.8},
                    {"Coef.= 1.00", ui::clFuchsia, 0.7},
                    {"Dentro de diagrama", ui::clBlue, 1.4},
                    {"Fuera de diagrama", ui::clBlue, 0.3}});
  g.estilo(ui::clGreen, ui::EstiloPluma::psSolid);
  g.barras(curva(zona_maximo_inicio, zona_maximo_fin));
  g.estilo(ui::clRed, ui::EstiloPluma::psDashDot);
  // Shifted a tenth of a bar so that these lines stand beside those of the maximum envelope
  // instead of covering them; the coefficient curve of the minimum envelope takes the same shift.
  g.barras(curva(zona_minimo_inicio, zona_minimo_fin), 0.1);
  g.estilo(ui::clLime, ui::EstiloPluma::psDot);
  g.curva_unida(curva(coef_maximo_inicio, coef_maximo_fin));
  g.estilo(ui::clRed, ui::EstiloPluma::psDash);
  g.curva_unida(curva(coef_minimo_inicio, coef_minimo_fin), 0.1);
  g.termina(titulo);
  return g.escala(true);
}

}  // namespace bridges::composite
