#pragma once
// Result graphs along the deck on an image (the results image of resultados_zevu.hpp): ULS
// bending of the composite and of the steel section, ULS web shear, ULS interaction, and two
// stress band graphs for the serviceability results. Lines and texts are drawn in model units
// (dibujo_escala.hpp) once the routine has fixed the model window; pen colour and style are set
// on the results image, text colours on the font of the image's canvas.
//
// Abscissa: the calculation points (puntos_calculo.hpp), N = NumeroVanos × DivisionesVano; point i
// spans the stations i − 1 (its start side, "der") and i (its end side, "izq"), each at its
// distance from the first support in metres (estaciones_tablero_zevu: the spans of LongitudVano,
// each in DivisionesVano equal bars), so that the graph is drawn to scale.
//
// Common frame of every graph (ejes_tablero.hpp, the frame of the twin-girder charts too):
//   VMAX, VMIN   the largest and least plotted value over points 1 .. N, starting from 0 (the
//                bending graphs plot the negated moments; the interaction graph takes 5 and −5);
//                the band graphs with their limit flag raise VMAX to LS and VMIN to LI when the
//                limit is larger in magnitude
//   PASO         obten_paso_eje(VMAX − VMIN); KMAX = Trunc(VMAX/PASO) + 1,
//                KMIN = Trunc(|VMIN|/PASO) + 1; TOPE = KMAX·PASO, BASE = KMIN·PASO: the axis
//                reaches one step beyond each extreme
//   window       x from −0.5·L to 1.25·L (L the deck's length, so Rx = 1.75·L), y from 1.2·TOPE
//                down to −1.2·BASE or as far below the abscissa scale as its numbers need
//   axes         blue: the abscissa axis, a tick of ±TOPE/100 at every station, a tick of ±TOPE/25
//                at every interior support, the value axis from −1.1·BASE to 1.1·TOPE; under it
//                the scale in metres ("x [m]") with a triangle at every support
//   grid         for k = −KMIN .. KMAX: a tick half a mean bar long at k·PASO, a dotted sky-blue
//                line across for k ≠ 0, and the label (5 characters, no decimals; the band graphs
//                with a limit of exactly 1 give 2 decimals with the flag, 4 without) 0.7 mean bar
//                left of the axis, moved right by half its width; the bending graphs label the
//                moment itself (−k·PASO), their title saying that a sagging moment goes down
//   legend       at x = −0.45·L, each text in its colour at the height
//                (f·(KMAX + KMIN)/2 − KMIN)·PASO
//   limits       (band graphs with the flag) magenta, 3 wide: y = LS and y = LI when not 0, each
//                with a stub and its value (8:2) 0.7 mean bar after the deck's end unless both are
//                ±1 in magnitude
//   title        (ULS graphs) at (−0.45·L, TOPE + 0.5·PASO)
// The pen ends blue, solid, 1 pixel wide. Every graph but dibuja_grafico_bandas_tablero clears
// the image first; every graph but dibuja_grafico_cuatro_bandas leaves its Rx and Ry in
// RangoEscalaX and RangoEscalaY, and every graph its origin offsets in DesplazamientoX and
// DesplazamientoY (dibujo_escala.hpp).

#include <string>

#include "bridges/composite/comprobaciones/filas_resultados.hpp"
#include "bridges/composite/comprobaciones/puntos_calculo.hpp"
#include "bridges/composite/ventanas/ejes_tablero.hpp"
#include "common/tabla.hpp"
#include "ui/lienzo.hpp"

// Model ranges of the last deck graph (beside DesplazamientoX and DesplazamientoY, the origin
// offsets of dibujo_escala.hpp).
extern double RangoEscalaX;
extern double RangoEscalaY;

namespace bridges::composite {

// The stations of the deck model: NumeroVanos spans of LongitudVano m, DivisionesVano bars each
// (ErrorCalculo without them: lee_datos_posproceso reads them).
EstacionesTablero estaciones_tablero_zevu();

// The scale a graph ends with: the top of its value axis (TOPE), its step (PASO) and the model
// ranges of its window.
struct EscalaGraficoTablero {
  double tope = 0.0;
  double paso = 0.0;
  double rango_x = 0.0;
  double rango_y = 0.0;
};

// One value per point (reals; integers for the interaction zones).
using TValoresGrafico = TablaFija<double, 1, kMaxPuntosCalculo>;
using TZonasGrafico = TablaFija<int, 1, kMaxPuntosCalculo>;
// The maximum and the minimum of one side of every point.
struct extremos_punto {
  double maximo = 0.0;
  double minimo = 0.0;
};
using TExtremosPuntos = TablaFija<extremos_punto, 1, kMaxPuntosCalculo>;
// A start-side and an end-side value of every point: TablaPuntos (puntos_calculo.hpp), der the
// start and izq the end. Two rows per point: TTablaGraficoPuntos (filas_resultados.hpp), the
// start side at i and the end side at i + 1290.

// Texts of the graphs.
inline constexpr const char* kTituloFlexionMixtaElu =
    "ELU: Momentos flectores solicitantes y resistentes.Secciones mixtas";
inline constexpr const char* kTituloFlexionMetalicaElu =
    "ELU: Momentos flectores solicitantes y resistentes.Secciones metalicas";
inline constexpr const char* kTituloCortanteElu = "ELU: Cortantes solicitantes y resistentes";
inline constexpr const char* kTituloInteraccionFlectores =
    "ELU INTERACCION: Envolvente de flectores";
inline constexpr const char* kTituloInteraccionCortantes =
    "ELU INTERACCION: Envolvente de cortantes";
inline constexpr const char* kTituloInteraccionTorsores = "ELU INTERACCION: Envolvente de torsores";
// Titles of the value axes (the stress graphs: "Tensión " and the unit their caller gives).
inline constexpr const char* kTituloEjeMomentosZevu = "M [m.t], flector positivo hacia abajo";
inline constexpr const char* kTituloEjeCortantesZevu = "V [t]";
inline constexpr const char* kTituloEjeInteraccionZevu = "Zona y coeficiente [adimensional]";

// Two bands over the existing drawing (the caller clears the image): band 1 of the curves a, b of
// series 1 in green solid, band 2 of series 2 in red dash-dot; legend T1 green, T2 red, TU blue;
// no title. A band joins a.s–a.e and b.s–b.e over each point, crosses it with a.s–b.e and
// b.s–a.e, and joins each curve to the next point's start.
EscalaGraficoTablero dibuja_grafico_bandas_tablero(
    const TValoresGrafico& a1_inicio, const TValoresGrafico& a1_fin,
    const TValoresGrafico& b1_inicio, const TValoresGrafico& b1_fin,
    const TValoresGrafico& a2_inicio, const TValoresGrafico& a2_fin,
    const TValoresGrafico& b2_inicio, const TValoresGrafico& b2_fin, double limite_superior,
    double limite_inferior, const std::string& t1, const std::string& t2, const std::string& tu,
    bool con_limites, ui::Image& imagen);

// Four bands (curves a, b of each series): P1 My green solid, P2 My red dash-dot, P1 Vz lime
// dotted, P2 Vz red dashed; legend P1 + " My", P1 + " Vz", P2 + " My", P2 + " Vz", TU; no title.
// Its Rx and Ry are returned only.
EscalaGraficoTablero dibuja_grafico_cuatro_bandas(
    const TTablaGraficoPuntos& a1, const TTablaGraficoPuntos& b1, const TTablaGraficoPuntos& a2,
    const TTablaGraficoPuntos& b2, const TTablaGraficoPuntos& a3, const TTablaGraficoPuntos& b3,
    const TTablaGraficoPuntos& a4, const TTablaGraficoPuntos& b4, double limite_superior,
    double limite_inferior, const std::string& p1, const std::string& p2, const std::string& tu,
    bool con_limites, ui::Image& imagen);

// Composite bending (m·t), negated (a sagging moment below the axis, labelled with its value): the
// maxima (start pair to end pair) green solid, the minima red dotted, the positive resistances lime dash-dot and the negative ones red dashed, both
// joined between points.
EscalaGraficoTablero dibuja_grafico_flexion_mixta_elu(const TExtremosPuntos& momentos_inicio,
                                                      const TExtremosPuntos& momentos_fin,
                                                      const TablaPuntos& resistencias_positivas,
                                                      const TablaPuntos& resistencias_negativas,
                                                      ui::Image& imagen);

// Steel bending (m·t), negated as the composite's: the design moments green solid, both resistances red dashed,
// joined between points.
EscalaGraficoTablero dibuja_grafico_flexion_metalica_elu(const TablaPuntos& momentos,
                                                         const TablaPuntos& resistencias_positivas,
                                                         const TablaPuntos& resistencias_negativas,
                                                         ui::Image& imagen);

// Web shear (t): the maxima green solid, the minima red dotted, the resistance and its negative
// red dash-dot, all joined between points. The extents take every series drawn, the negated
// resistances too. (They took the resistances with their sign only, and −Vrd ran out of the
// chart.)
EscalaGraficoTablero dibuja_grafico_cortante_elu(const TExtremosPuntos& cortantes_inicio,
                                                 const TExtremosPuntos& cortantes_fin,
                                                 const TablaPuntos& resistencias,
                                                 ui::Image& imagen);

// Interaction: the axis from −6 to 6 (step 2) whatever the data; the line y = 1 magenta 3 wide;
// the zones of the maximum envelope as green bars at the point ends, those of the minimum as red
// dash-dot bars shifted by 0.1 bar; the factors of the maximum lime dotted and of the minimum red
// dashed (shifted by 0.1 bar), joined between points; the title given.
EscalaGraficoTablero dibuja_grafico_interaccion_elu(
    const TZonasGrafico& zona_minimo_inicio, const TZonasGrafico& zona_minimo_fin,
    const TZonasGrafico& zona_maximo_inicio, const TZonasGrafico& zona_maximo_fin,
    const TValoresGrafico& coef_minimo_inicio, const TValoresGrafico& coef_minimo_fin,
    const TValoresGrafico& coef_maximo_inicio, const TValoresGrafico& coef_maximo_fin,
    const std::string& titulo, ui::Image& imagen);

}  // namespace bridges::composite
