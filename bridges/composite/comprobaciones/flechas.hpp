#pragma once
// Two serviceability results of the deck, span by span: the live-load deflection check and the
// camber of the permanent loads, with the least-squares parabola the camber is smoothed by.
//
// Deck (modelo_tablero.hpp): S = NumeroVanos spans of lengths L(v) = LongitudVano[v] (m), each of
// d = DivisionesVano bars (even), h = d div 2.
//   Frame-program nodes: d per span from 1 at the start of the deck; the mid-span node of span v
//     is (v − 1)·d + h + 1. Displacement table of a model and load case c:
//     "SVF.$KM\!DDESP.<ccc>" (cracked) or "SVNF.$KM\!DDESP.<ccc>" (uncracked), c in three digits;
//     case 2v is the uniform live load on span v, case 2v + 2S the vehicle on span v.
//   Time-dependent model nodes: h bars per span, so the nodes of span v are
//     (v − 1)·h + 1 .. (v − 1)·h + h + 1, at x_i = (i − 1)·L(v)/h from the start of the span.
//
// Units: lengths and deflections in m; the camber listing, the camber table and the chart in mm
// (values × 1000). Deflections are compared and listed as magnitudes; the time-dependent model's
// displacements FlechasVasmoT0 / FlechasVasmoTinf (resultados_vasmo.hpp) are fitted with their
// sign and listed as magnitudes; a camber is a magnitude (upward preset), never negative.
//
// Files (BaseObra = project folder + job name), Windows-1252 and CR LF:
//   BaseObra + "F.DEF" / "N.DEF"  the listing header (module 10, margin 5, TituloProyecto), the
//       deformation head (escribe_cabecera_deformaciones), then per span an empty line and
//       3 blanks, v (3), L (10, 2 dec.), L/D (10, 3), fSC (11, 3), fCarro (13, 3), f (13, 3), and
//       the mark " \u00AD!" when f > L/D (D = 1000 road bridge, 1200 footbridge).
//   BaseObra + ".CON"  the listing header; then, each after 3 blanks: "CONTRAFLECHAS EN LA
//       ESTRUCTURA", "Modelo con cargas permanentes", "", "LEYENDA:",
//       "         !: Factor_r < 0.50", "", the dashed rule (76 "-"), the column heads
//       "Vano   Luz       x       flecha t=0   flecha t=inf. Factor_r  Contraflecha",
//       "       [m]      [m]        [mm]           [mm]                    [mm]   ", the rule again
//       (empty lines carry no margin). Per span: an empty line, 3 blanks, v (3), L (9, 2); per
//       abscissa x_j = (j − 1)·L/d, j = 1 .. d + 1: 3 blanks, x_j (18, 2), |y0(x_j)| (11, 2),
//       |y∞(x_j)| (14, 2), r (11, 2), c_j (13, 2) and the span's mark "\u00AD! " when r ≤ 0.5.
//   BaseObra + ".CTF"  per span "**VANO<v>", "x       y", then per abscissa x_j (no width,
//       2 dec.) and c_j (10, 2).
//   BaseObra + ".CON.DPL"  chart data (puntos_calculo.hpp), column line "[x,ContraFlecha mm]";
//       per span d + 1 rows of the deck abscissa (10, 2) and c_j (13, 2): the last row of a span
//       and the first of the next share one abscissa; S·(d + 1) + 1 lines.
//
// Camber of span v: y0 and y∞ are the least-squares parabolas of the span's h + 1 node
// displacements at the dead-load time and at the calculation time; Δ = |y0 − y∞| at mid-span
// (j = h + 1); r = (L/K)/Δ, K = 1500, 900 or 600 for track kinds 1, 2, 3, taken as 1 when it
// exceeds 1 by more than 1e-5 and when Δ = 0; the reduction
//   a_j = min((1 − |L/2 − x_j|/(L/2))·(1 − r)·Δ, |y∞(x_j)|)
// is full at mid-span and 0 at both supports, and never larger than the long-term deflection
// itself; c_j = |y∞(x_j)| − a_j, and c_j = 0 at both ends of the span.

#include <array>
#include <vector>

inline constexpr int kGradoMaximoAjuste = 2;

// A least-squares fit by polynomials orthogonal over the points x_i (unit weights):
//   p_0 = 1,  q_{k+1}(x) = (x − alfa[k])·p_k(x) − beta[k]·p_{k−1}(x),  p_{k+1} = q_{k+1}/escala[k+1]
// with escala the largest |q_{k+1}(x_i)| (so every p_k has the largest magnitude 1 over the
// points), alfa[k] = Σ x·p_k²/Σ p_k², beta[k] = Σ x·p_k·p_{k−1}/Σ p_{k−1}² (beta[0] = 0), and
// the fit Σ coeficiente[k]·p_k(x), coeficiente[k] = Σ y·p_k/Σ p_k².
struct ajuste_ortogonal {
  int grado = 0;  // degree reached: the requested one, at most the point count − 1
  std::array<double, kGradoMaximoAjuste + 1> alfa{};
  std::array<double, kGradoMaximoAjuste + 1> beta{};
  std::array<double, kGradoMaximoAjuste + 1> escala{};
  std::array<double, kGradoMaximoAjuste + 1> coeficiente{};
};

// The fit of degree `grado` (0 .. kGradoMaximoAjuste) of the points (x[i], y[i]); x and y of one
// size, at least one point. The degree stops where the points allow no further polynomial: at
// the point count − 1, or where a polynomial vanishes at every point (points that share one
// abscissa fit a constant, their mean).
ajuste_ortogonal ajusta_polinomio_minimos_cuadrados(const std::vector<double>& x,
                                                    const std::vector<double>& y, int grado);
// The fit in powers of x: a[0] + a[1]·x + a[2]·x² (the terms above its degree 0).
std::array<double, kGradoMaximoAjuste + 1> coeficientes_polinomio(const ajuste_ortogonal& ajuste);

// The deflection check of one model (fisurado: the cracked one, file "F.DEF"; else "N.DEF") with
// the limit kind 1 (L/1000) or 2 (L/1200). Per span: fSC and fCarro, the magnitudes of the
// mid-span node's displacement in the tables of cases 2v and 2v + 2S; f = fSC + fCarro, marked
// when f > L/D. A missing table shows the opener's message and its read throws ErrorES; a node
// missing from a table halts (lee_desplazamiento_nudo_kalmor); the listing keeps what was written
// before. A listing that cannot be created, or a failed write, throws ErrorES.
void comprueba_flechas(bool fisurado, int tipo_limite);

// The camber of every span from FlechasVasmoT0 and FlechasVasmoTinf (read before, by
// lee_flechas_vasmo), the track kind read from ArchivoDatos (lee_tipo_via_contraflechas): writes
// ".CON", ".CTF" and ".CON.DPL". A chart file that cannot be created halts; a listing or table
// that cannot be created, or a failed write, throws ErrorES.
void calcula_contraflechas();
