#pragma once
// The graphic results window of the deck checks, "ZIR3-V3 - RESULTADOS GRAFICOS" (TResRUd2): graphs
// along the deck of a check run, each read from one result table and drawn on Image1.
//
// Context. The graph globals below start at zero and nothing of the program sets them: whoever
// opens the window sets them first (the tests do it directly). Opened without a job (TituloObra
// empty) or without the deck's intervals (N = 0), every graph item says so and draws nothing
// (comprueba_contexto_graficos): there would be no table to open (".INT", "R.STO" alone) and no
// abscissa to lay the graph on. With N = NumTramosGrafico ×
// NumDivisionesGrafico intervals the abscissa runs from 0 to N, one unit per interval, and
// u = NumTramosGrafico/3 is the horizontal layout unit. Every graph frames the model window
// x from −7u to N + 7u and y from −1.4·Yn to 1.2·Yp, Yp and Yn being its positive and negative
// extents (t, m·t, kg/cm2 or a pure ratio, as its table has them).
//
// Tables (each opened with abre_lectura_zir, so a missing one shows that routine's message and ends
// the request; an unreadable number ends it with the I/O error 106):
//   TituloObra + "R.TAB"     31 head lines, then 7 lines per record: moments (line 1), shear with
//                            its interaction value after character 55 (line 3), shear
//                            reinforcement (line 4), torsion with its interaction value (line 5),
//                            torsion reinforcement of two codes (lines 6 and 7)
//   TituloObra + "R.F" + n   phase n: 19 head lines, 2 lines per record (43-character labels):
//                            top and bottom stresses of bound 1 and the concrete strength, then
//                            those of bound 2
//   TituloObra + "R.STO"     20 head lines, 46-character labels; "R.CP" 19 and 43; "R.ELS" 19 and 46:
//                            2 lines per record, top and bottom stress of bound 1, then of bound 2
//   BaseObra + ".INT"        one head line, then N + 1 lines of nine reals (section geometry)
// Record order: the record of abscissa 0; then for each interval i the record of its end (at i)
// and the record of the start of interval i + 1 (also at i). A curve goes from each record to the
// next end record; at an interior abscissa the change from the end record to the next start
// record is a vertical jump. Text fields holding a number (Vu1, Tu1, At90) count as 0 when they
// hold anything else (blanks, asterisks, dashes).
//
// Value labels. The label step is half the first power of ten r (10^10, 10^9, …) that divides
// the extent into at least one rounded unit, rounded half to even, and never less than 1: small
// extents (r ≤ 1) are labelled in units. A zero extent has no labels.
//
// Drawing goes to the window's Image1 in the pen and font the previous drawing left; every graph
// leaves the pen black and solid. The model origin offsets are DesplazamientoX/DesplazamientoY of
// dibujo_escala.hpp, shared with the other drawings of the program.

#include <string>

#include "common/archivo_texto.hpp"
#include "ui/controles.hpp"
#include "ui/form.hpp"
#include "ui/lienzo.hpp"
#include "ui/menu.hpp"

namespace bridges::composite {

// Context of the graphs (all zero at start).
extern int NumTramosGrafico;        // first factor of N; u = NumTramosGrafico/3
extern int NumDivisionesGrafico;    // second factor of N
extern double FckGrafico;           // concrete characteristic strength, kg/cm2
extern double GammaGrafico;         // concrete partial factor (divides FckGrafico)
extern int NumFasesGrafico;         // construction phases offered by the track bar and the dialog
extern double DesplazamientoEtiquetas;  // added to N where the stress-limit labels stand
extern TArchivoTexto ArchivoGrafico;    // the file of the R.TAB graphs
// The context back to zero, ArchivoGrafico closed (tests).
void reinicia_resultados_graficos();

class TResRUd2 : public ui::Form {
 public:
  TResRUd2();

  ui::Panel* Panel1;
  ui::Image* Image1;  // 609 × 297, the drawing surface
  ui::TrackBar* TrackBar1;  // the phase of "Proceso constructivo"; hidden at start, position 1
  ui::Button* Button1;      // "Imprimir gráfico"
  ui::MainMenu* MainMenu1;
  ui::MenuItem* Procesoconstructivo1;
  ui::MenuItem* Servicioatiempocero2;
  ui::MenuItem* CargasCuasipermanentes1;
  ui::MenuItem* Servicioatiempoinfinito1;
  ui::MenuItem* ELUTablero1;
  ui::MenuItem* Cortante1;
  ui::MenuItem* Torsin1;
  ui::MenuItem* InteraccinVdTd1;

  // Every handler first checks the context (comprueba_contexto_graficos), then clears the image.
  void Procesoconstructivo1Click();  // shows the track bar (1 … NumFasesGrafico); draws nothing
  void Servicioatiempocero2Click();
  void CargasCuasipermanentes1Click();
  void Servicioatiempoinfinito1Click();  // leaves the track bar as it was
  void ELUTablero1Click();
  void Cortante1Click();
  void Torsin1Click();
  void InteraccinVdTd1Click();
  void TrackBar1Change();  // the phase graph of the track bar's position
  // Prints the image's picture on one page of the printer; ErrorImagen when it cannot.
  void Button1Click();

  // A line between two model points of the window (rx, ry) set by calcula_escala_grafico.
  void DibujaLinea(double x1, double y1, double x2, double y2, double rx, double ry);
};

// The window's one instance (created with the program's windows; nullptr until then).
extern TResRUd2* ResRUd2;

inline constexpr const char* kMensajeSinObraGraficos =
    "No hay ninguna obra abierta: los gráficos de resultados leen las tablas de una obra.";
inline constexpr const char* kMensajeSinTramosGraficos =
    "No se conocen los tramos y divisiones del tablero de la obra: no hay gráfico que dibujar.";
// True when a graph can be drawn: a job is open and N > 0. Otherwise shows why (the first of the
// two messages above that applies) and answers false.
bool comprueba_contexto_graficos();

// Paints the image white (a whiteness copy of the whole image onto itself).
void borra_grafico(TResRUd2& v);
// The model window of the image: as calcula_escala_imagen (dibujo_escala.hpp) on Image1.
void calcula_escala_grafico(TResRUd2& v, double x_min, double y_min, double x_max, double y_max,
                            double& rx, double& ry);
// A text at a model point: alineacion 2 centres it, 3 moves it right by half its width, any
// other value starts it there; raised by half its height; only written when the point lies
// before the right and the top edge.
void escribe_texto_grafico(TResRUd2& v, const std::string& texto, int alineacion, double x,
                           double y, double rx, double ry);
// An integer right-aligned in `ancho` characters, placed as escribe_texto_grafico.
void escribe_numero_grafico(TResRUd2& v, long long valor, int ancho, int alineacion, double x,
                            double y, double rx, double ry);
// Ticks at every abscissa 0 … N of half-height (yp + yn)/100, and the verticals at 0 and at N from
// −1.1·yn to 1.1·yp, in the current pen.
void dibuja_ejes_grafico(TResRUd2& v, double yp, double yn, double rx, double ry);
// The label step of an extent (see the head): 0 for a zero extent. `desde` is the first power of
// ten to try and receives the one found (unchanged when none).
double paso_etiquetas_grafico(double extension, double& desde);
// Value labels of the moment graph: above the axis the moment values −t, below it t (moments are
// plotted with their sign reversed), written at x = −4u.
void escribe_escala_momentos(TResRUd2& v, double u, double yp, double yn, double rx, double ry);
// Value labels of the shear and torsion graphs: the forces above the axis (label t at height t),
// the reinforcement below it, plotted as −value·s: label a (cm2/m) at height −a·s.
void escribe_escala_doble(TResRUd2& v, double u, double s, double yp, double yn, double rx,
                          double ry);
// The concrete stress limits of a strength c (kg/cm2): red "max trac" at 0.45·c^(2/3), navy
// "fis (BS)" at 0.68·c^(2/3), teal "max comp" at −c/1.6, lines from 0 to N with their labels at
// N + DesplazamientoEtiquetas; escribe_limites_tension writes the labels only.
void dibuja_limites_tension(TResRUd2& v, double c, double rx, double ry);
void escribe_limites_tension(TResRUd2& v, double c, double rx, double ry);
// c^(2/3), as exp(ln(c²)/3).
double potencia_dos_tercios(double c);

// Extents from BaseObra + ".INT" (f = FckGrafico/GammaGrafico): moment 0.25·hmax·bmax·f·10,
// shear 0.3·f·10·wmax·hmax, torsion 2·min(0.36·f, 90)·hmax²·wmax, with bmax the greatest c1, hmax
// the greatest c5 + c8 and wmax the greatest c7 + 2·c8·c9 (each from 0).
struct cotas_seccion_int {
  double momento = 0.0;
  double cortante = 0.0;
  double torsor = 0.0;
};
cotas_seccion_int lee_cotas_seccion_int();
double minimo_real_graficos(double a, double b);

// The graphs.
void dibuja_grafico_flectores(TResRUd2& v);
void dibuja_grafico_fase(TResRUd2& v, int n);
void dibuja_grafico_servicio_t0(TResRUd2& v);
void dibuja_grafico_permanentes_tinf(TResRUd2& v);
void dibuja_grafico_servicio_tinf(TResRUd2& v);
void dibuja_grafico_interaccion(TResRUd2& v);
void dibuja_grafico_cortantes(TResRUd2& v);
void dibuja_grafico_torsores(TResRUd2& v);

}  // namespace bridges::composite
