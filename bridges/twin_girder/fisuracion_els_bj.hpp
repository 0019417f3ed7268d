#pragma once
// The serviceability cracking check of the top slab of a twin-girder deck: quasi-permanent
// combination at infinite time, hogging (minimum) envelope of My, at both ends of every bar, on
// the girder of least inertia of the cracked composite section at infinite time (".SFF"). The
// listing BaseObra + ".FIS" and its reader for the charts.
//
// Units: lengths m, moments t·m, stresses kp/cm2 (0.1·M·y/I, M t·m, y m, I m4), the isostatic
// stress tables (".TEM", ".TNS") MPa entering the sums ×10; the listing prints stresses / 10
// under [MPa] and crack widths in mm. Depths downward from the top face of the top slab.
//
// Reinforcement layers of the top slab: a layer whose first definition has a cover above 0 is an
// upper layer (cover down from the top face), any other a lower one (cover given negative, up
// from the bottom face); with several layers of one kind the last one gives the values.
//
// ".FIS": the listing header (module 11, TituloProyecto, margin 5: 8 lines with a title, 4
// without), 16 head lines, then per bar two data lines each followed by an empty line:
//   3 blanks; span (3) on the start line of the first bar of a span, else 3 blanks; x within the
//   span (8, 2); "    der " or "    izq "; σc,sup (9, 2), σc,inf, σs,sup, σs,inf (10, 2) in MPa;
//   wk,sup (12, 2), wk,inf (11, 2) in mm; " * " when the slab cracks (or the section lies in a
//   support zone) else 3 blanks; " + " when a width exceeds 0.30 mm else 3 blanks.

#include <string>

#include "bridges/composite/listados_seccion_mixta.hpp"
#include "bridges/twin_girder/datos_obra_bj.hpp"

class SalidaEstado;

// Crack-width limit (mm) and the factor on the temperature stresses.
inline constexpr double kAberturaFisuraLimiteBJ = 0.3;
inline constexpr double kPsiTemperaturaBJ = 0.2;

// The mean tensile strength of the deck concrete, fctm = 0.3·(fck/10)^(2/3) MPa, is
// resistencia_traccion_hormigon(fck) / 10 (that routine gives it in kp/cm2).

// One reinforcement layer at a station (m, m2): φ, spacing s = min(15·φ, spacing), depth c of
// the bar axis level used by the formulas, A = π·φ²/4.
struct CapaFisuracionBJ {
  double diametro = 0.0;
  double separacion = 0.0;
  double recubrimiento = 0.0;
  double area = 0.0;
};
// Upper layer: c = cover − φ/2; lower layer: c = −cover − φ/2 (cover given negative). A layer
// of diameter 0 (none of its kind in the deck) is all zeros.
CapaFisuracionBJ capa_fisuracion_bj(const DefinicionArmaduraBJ& d, bool superior);
// True when the layer's first definition has a cover above 0.
bool es_capa_superior_bj(const CapaArmaduraBJ& capa);

// Mean crack spacing (m) of a layer in a slab of depth h:
// A_ef = min(s·h/2, (7.5·φ + c)·s); s_m = 2·c + 0.2·s + 0.05·φ·A_ef / A; 0 for a layer without
// bars (A = 0).
double separacion_media_fisuras_bj(const CapaFisuracionBJ& capa, double h);

// Characteristic crack width (mm) of a layer under σs with the stress σsr at first cracking
// (both kp/cm2) and the steel modulus Ea (kp/cm2): ε = max(0.4, 1 − (σsr/σs)²)·σs/Ea,
// w = 1.7·s_m·ε·1000; 0 when negative or when σs is 0.
double abertura_fisura_bj(double sigma_s, double sigma_sr, double Ea, double s_m);

// Everything one section needs.
struct EntradaFisuracionBJ {
  double momento = 0.0;        // M⁻, minimum My of the envelope (t·m)
  double momento_metal = 0.0;  // M_a, construction stages on the steel (t·m)
  double T_sup = 0.0, T_inf = 0.0;  // temperature stresses of the top slab's fibres (MPa)
  double R_sup = 0.0, R_inf = 0.0;  // rheological stresses (MPa)
  double z = 0.0, I = 0.0;     // centroid depth (m) and second moment (m4) of the girder
  double h = 0.0;              // slab depth at the girder (m)
  CapaFisuracionBJ superior, inferior;
  bool zona_apoyo = false;
  double fctm = 0.0;           // MPa
  double n0 = 0.0, n_inf = 0.0;
  double Ea = 0.0;             // kp/cm2
};

// Stresses in kp/cm2, widths in mm, and the two flags of the listing.
struct ResultadoFisuracionBJ {
  double sc_sup = 0.0, sc_inf = 0.0;  // slab concrete, top and bottom fibres
  double ss_sup = 0.0, ss_inf = 0.0;  // upper and lower reinforcement layers
  double w_sup = 0.0, w_inf = 0.0;
  bool fisura_losa = false;   // " * "
  bool excede_abertura = false;  // " + "
};
// A layer without bars (diameter 0) gets stress and width 0; a centroid depth z of 0 or less
// gives σsr = 0 (ε then ruled by σs alone). The caller guarantees I > 0.
ResultadoFisuracionBJ calcula_fisuracion_seccion_bj(const EntradaFisuracionBJ& e);

// The data line of one side of a bar (without the empty line after it); `vano` 0 writes 3
// blanks in its place.
std::string linea_fisuracion_bj(int vano, double x, bool inicio, const ResultadoFisuracionBJ& r);

// The "Fisuración" step: reads the job, builds the Kalmor2 table "GSVCP" (My, set "svf") from the
// envelope "ELSCP", reads ".MET" (written first when missing), ".TEM", ".TNS", ".SFF" and writes
// BaseObra + ".FIS". `barra_paso` shows the step's title, `barra_accion` its sub-task (null:
// the principal status sink). A station where the top slab or a reinforcement layer has no
// definition halts with "No se ha definido losa superior en sección <s>" or "No se ha definido
// la capa <i> de armadura de la losa superior en sección <s>"; a girder of second moment 0 or
// less halts with the ".SFF" message.
void posproceso_fisuracion_bj(SalidaEstado* barra_paso = nullptr,
                              SalidaEstado* barra_accion = nullptr);

// Reads BaseObra + ".FIS" for bars 1 .. vanos × divisiones: `material` "HMG" the slab concrete
// stresses, "AE" the reinforcement stresses, "WK" the crack widths, into `superior` and
// `inferior` ([b][1] start, [b][2] end of bar b), as listed (MPa, mm). A missing listing reports
// the opener's message; a value that is not a number halts with "Error al leer de barra <b> en
// archivo <file>".
void lee_fisuracion_bj(int vanos, int divisiones, const std::string& material,
                       TValoresBarraSeccion& superior, TValoresBarraSeccion& inferior);
