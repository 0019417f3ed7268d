#pragma once
// Calculation points of the checks along the deck, the per-point arrays the checks pass to one
// another and to the result windows, and the chart data files ".DPL".
//
// Points. The deck has S = NumeroVanos spans of lengths L(v) = LongitudVano[v] (m), each divided
// into d = DivisionesVano equal bars; the calculation points are the bars n = 1 .. P, P = S·d
// (at most kMaxPuntosCalculo). Point n lies in span v = (n − 1) div d + 1 with index
// j = n mod d (j = d when the remainder is 0). Its two sides: "der", the start section of the bar,
// at local abscissa (j − 1)·L(v)/d from the start of its span, and "izq", the end section, at
// j·L(v)/d. Deck abscissas run from the start of span 1.
//
// Kalmor envelopes. EnvolventeDer and EnvolventeIzq hold, for the start and the end section of
// every point, the MIN and the MAX line of the frame-program table currently loaded, six
// components each (t, m·t). Rows are numbered 1 .. 2P: point k keeps its MIN line (the first row
// read) at row 2k and its MAX line at row 2k − 1 (fila_min_envolvente, fila_max_envolvente).
//
// Per-point values (m·t for moments, t for forces, m for the torsion arm, cm²/m for
// reinforcement) are indexed by point 1 .. P and hold one value per side. Signs: sagging moments
// and the positive resistances are positive; the negative resistances are stored as negative
// numbers, so every comparison of a check is a plain signed comparison.
//
// Every array keeps its values until it is cleared or refilled; reinicia_puntos_calculo zeroes
// them all (tests, a new job).
//
// Chart data file (".DPL"). Line 1 is the column list in square brackets, the first column "x",
// the unit after the last name and one blank when the values have one ("[x,Vd,VRd,VcRd,Vpost kN]").
// Then one row per abscissa along the deck, first point to last, abscissa in m and values right
// aligned in fixed widths, one blank before each value; no empty line and no closing line. A
// quantity that jumps is written as two rows with the same abscissa; the "izq" row of point n and
// the "der" row of point n + 1 share one. A deck of P points written with one row per side has
// 2P + 1 lines. Values are in kN, kN·m (t and m·t × kKnPorTonelada) and MPa (kg/cm2 ÷
// kKgcm2PorMpa).

#include <initializer_list>
#include <string>
#include <string_view>

#include "common/archivo_texto.hpp"
#include "common/tabla.hpp"

inline constexpr int kMaxPuntosCalculo = 1290;                     // calculation points
inline constexpr int kMaxFilasEnvolvente = 2 * kMaxPuntosCalculo;  // MIN and MAX row per point
inline constexpr int kLineasInteraccionPunto = 12;  // interaction lines of one point

// Chart data units: 1 t = 10 kN, 1 MPa = 10 kg/cm2.
inline constexpr double kKnPorTonelada = 10.0;
inline constexpr double kKgcm2PorMpa = 10.0;

// ---- Points ------------------------------------------------------------------------------------

enum class LadoPunto { Der, Izq };

// P = NumeroVanos × DivisionesVano.
int numero_puntos_calculo();
// Span v and index j within the span of point n (d = DivisionesVano > 0).
int vano_punto(int n);
int indice_punto_vano(int n);
// Abscissa of a side of point n from the start of its span (m).
double abscisa_local_punto(int n, LadoPunto lado);
// Abscissa of a side of point n from the start of the deck (m): the lengths of the spans before
// its own plus its local abscissa.
double abscisa_tablero_punto(int n, LadoPunto lado);

// The station of the time-dependent deck model at a side of point n: that model has one bar per
// two points and three stations per bar (3k − 2, 3k − 1, 3k for bar k); n odd (k = (n + 1)/2):
// "der" 3k − 2, "izq" 3k − 1; n even (k = n/2): "der" 3k − 1, "izq" 3k.
int estacion_vasmo_punto(int n, LadoPunto lado);

// ---- Per-point arrays --------------------------------------------------------------------------

// The six force components of one envelope line (t, m·t).
struct esfuerzos_envolvente {
  double N = 0.0;
  double Vy = 0.0;
  double Vz = 0.0;
  double Mx = 0.0;
  double My = 0.0;
  double Mz = 0.0;
  bool operator==(const esfuerzos_envolvente&) const = default;
};

// Rows of point k in EnvolventeDer / EnvolventeIzq.
constexpr int fila_min_envolvente(int k) { return 2 * k; }
constexpr int fila_max_envolvente(int k) { return 2 * k - 1; }

extern TablaFija<esfuerzos_envolvente, 1, kMaxFilasEnvolvente> EnvolventeDer;
extern TablaFija<esfuerzos_envolvente, 1, kMaxFilasEnvolvente> EnvolventeIzq;

// Whether the thermal action takes part in the combination of an envelope row, and its factor.
struct participacion_termica {
  bool participa = false;
  double factor = 0.0;
  bool operator==(const participacion_termica&) const = default;
};
// The MIN row's and the MAX row's participation of one section of a point.
struct participacion_termica_punto {
  participacion_termica minimo;
  participacion_termica maximo;
  bool operator==(const participacion_termica_punto&) const = default;
};
// By point 1 .. P.
extern TablaFija<participacion_termica_punto, 1, kMaxPuntosCalculo> ParticipacionTermicaDer;
extern TablaFija<participacion_termica_punto, 1, kMaxPuntosCalculo> ParticipacionTermicaIzq;

// One value for each side of a point.
struct valores_lados {
  double der = 0.0;
  double izq = 0.0;
  double& operator[](LadoPunto lado) { return lado == LadoPunto::Der ? der : izq; }
  double operator[](LadoPunto lado) const { return lado == LadoPunto::Der ? der : izq; }
  bool operator==(const valores_lados&) const = default;
};
using TablaPuntos = TablaFija<valores_lados, 1, kMaxPuntosCalculo>;

extern TablaPuntos MomentoMetalico;         // m·t, carried by the steel section alone
extern TablaPuntos MomentoPermanenteMixta;  // m·t, permanent loads on the composite section
extern TablaPuntos MrdMetalPos;             // m·t, steel section, positive (> 0)
extern TablaPuntos MrdMetalNeg;             // m·t, steel section, negative (stored < 0)
extern TablaPuntos MrdMixtaPos;             // m·t, composite section, positive
extern TablaPuntos MrdMixtaNeg;             // m·t, composite section, negative (stored < 0)
extern TablaPuntos MfrdPos;                 // m·t, composite section without its webs, positive
extern TablaPuntos MfrdNeg;                 // m·t, the same, negative (stored < 0)
extern TablaPuntos VcrdAlma;                // t, critical shear of one web
extern TablaPuntos VpostAlma;               // t, post-critical contribution of one web
extern TablaPuntos VrdAlma;                 // t, ultimate shear of one web
extern TablaPuntos TrdSeccion;              // m·t, torsion resistance of the section
extern TablaPuntos TrdFlexion;              // m·t, torsion against which bending is reduced
extern TablaPuntos BrazoTorsionAlmas;       // m, cell area / cell depth (webs lose T / it)
extern TablaPuntos AtTorsion;               // cm²/m, transverse torsion reinforcement
extern TablaPuntos AlhTorsion;              // cm²/m, longitudinal torsion reinforcement

// Zone and utilisation factor of the 12 interaction lines of a point, slots 1 .. 12: "der" Td min,
// Td max, Vd min, Vd max, Md min, Md max, then the same six for "izq".
using LineasInteraccion = TablaFija<int, 1, kLineasInteraccionPunto>;
using CoeficientesInteraccion = TablaFija<double, 1, kLineasInteraccionPunto>;
extern TablaFija<LineasInteraccion, 1, kMaxPuntosCalculo> ZonaInteraccion;
extern TablaFija<CoeficientesInteraccion, 1, kMaxPuntosCalculo> CoefInteraccion;

// Sets the MAX and MIN lines of both envelopes of every point 1 .. P to 0. Called before a
// result table is read, so a table that ends early leaves zeros for the points it misses.
void limpia_envolventes_kalmor();

// Every per-point array above back to zero, all kMaxPuntosCalculo points.
void reinicia_puntos_calculo();

// ---- Chart data files ----------------------------------------------------------------------------

// Creates (overwriting) the chart data file `nombre` with crea_archivo_zir (a file that cannot be
// created halts after its message) and writes its column line `columnas`, brackets included.
void crea_archivo_dpl(TArchivoTexto& f, const std::string& nombre, std::string_view columnas);
// One row: x in 10 characters with 2 decimals; for each value one blank and the value in `ancho`
// characters with `decimales` decimals; then `cola` (fixed text of constant columns); line end.
void escribe_fila_dpl(TArchivoTexto& f, double x, std::initializer_list<double> valores,
                      int ancho = 12, int decimales = 2, std::string_view cola = "");
