#pragma once
// Serviceability check of local plastification of a twin-girder deck: the stresses of the
// worst girder summed over four stages (steel alone, bottom slab, composite at time zero and the
// increment to time infinity), the web shear, the comparison stress √(σ² + 3τ²) against
// 0.75·fy (frequent) or 0.90·fy (rare) and the concrete stresses against −0.5·fck or
// −0.625·fck; the listings BaseObra + "F.FR0", "F.FRI", "F.PP0", "F.PPI" and their reader.
//
// Units: moments in t·m, forces in t, lengths in m, second moments in m⁴; the stresses are
// computed in kp/cm² as 0.1·M·y/I (y measured downward from the top face of the top slab) and
// listed divided by 10 under [MPa]; the isostatic stresses (".TEM", ".TNS") are in MPa and enter
// the sums multiplied by 10.
//
// Listing record, one per bar, side and envelope (My then Vz), values /10 with 2 decimals:
//   1  the left part of the listing lines (span number only on the My record of the first bar
//      of a span at side 1; abscissa and "    der "/"    izq " only for My, 16 blanks for Vz),
//      "M"/"V" + "min", a_sup, a_inf, τ, co_sup, co_inf (10 each), steel flag (" + " or blanks)
//   2  3 blanks, c_sup (33), c_inf, b_sup, b_inf (10 each), 13 blanks, concrete flag (" * ")
//   3  3 + 19 blanks, "M"/"V" + "max", the five steel values, steel flag
//   4  as 2 for the maximum row
//   5  empty

#include <string>

#include "bridges/composite/listados_seccion_mixta.hpp"
#include "common/archivo_texto.hpp"

class SalidaEstado;

// The parameters of one combination: 1 frequent, 2 rare.
struct CombinacionPlastificacionBJ {
  int codigo = 1;
  std::string etiqueta_estado;  // "Calculando combinación   FRECUENTE   " ...
  std::string tabla_cero;       // "GSVFR0" / "GSVPP0"
  std::string tabla_infinito;   // "GSVFRI" / "GSVPPI"
  double factor_acero = 0.75;   // σlim,a = factor·fy
  double factor_hormigon = -0.5;  // σlim,c = factor·fck (deck concrete, for both slabs)
  double psi = 0.2;             // temperature factor
};
CombinacionPlastificacionBJ combinacion_plastificacion_bj(int codigo);

// Stresses of one row (kp/cm²): steel top/bottom fibre, web shear, comparison stresses, top slab
// top/bottom fibre, bottom slab top/bottom fibre.
struct TensionesPlastificacionBJ {
  double a_sup = 0.0, a_inf = 0.0, tau = 0.0, co_sup = 0.0, co_inf = 0.0;
  double c_sup = 0.0, c_inf = 0.0, b_sup = 0.0, b_inf = 0.0;
};

// The geometry of a section side (m): depth h, underside of the top slab y_s, web thickness
// t_w and total web height h_w, bottom plate t_bf; the bottom slab (thickness f_b) when a
// definition holds there; whether the section lies in a support zone.
struct GeometriaPlastificacionBJ {
  double h = 0.0, ys = 0.0, tw = 0.0, hw = 0.0, tbf = 0.0;
  bool con_losa_inferior = false;
  double fb = 0.0;
  bool zona_apoyo = false;
};

// What the stages before the composite section leave at a section side: the steel stresses of
// stages 1 and 2 and the bottom-slab concrete stresses of stage 2 (kp/cm²), the stage moments
// M_a and M_b (t·m), and the isostatic stresses T (temperature) and R (rheological), MPa, in the
// order c_sup, c_inf, a_sup, a_inf, b_sup, b_inf ([1] .. [6]).
struct PreviasPlastificacionBJ {
  double sa_sup = 0.0, sa_inf = 0.0, sb_sup = 0.0, sb_inf = 0.0;
  double Ma = 0.0, Mb = 0.0;
  double T[7] = {0, 0, 0, 0, 0, 0, 0};
  double R[7] = {0, 0, 0, 0, 0, 0, 0};
};

// Over the girder columns of station s of a steel table ("SME", "SLO"): the greatest and the least
// centroid depth (m) and the least second moment (m⁴). Only the columns the table holds are read:
// min(vigas, 3). A malformed value halts with "Error al leer el cdg en archivo <BaseObra>.<ext>
// en la sección <s>" or "Error al leer la inercia en archivo ...".
struct ExtremosTablaAceroBJ {
  double z_max = 0.0, z_min = 0.0, I_min = 0.0;
};
ExtremosTablaAceroBJ extremos_tabla_acero_bj(const std::string& extension, int s, int vigas);

// sgn(a)·√(a² + 3τ²); √(3τ²) when a = 0.
double tension_comparacion_bj(double a, double tau);

// Time zero: a row (M0, V0) on the composite section of least inertia (z0, I0) at ratio n0;
// rc = Ec,b/Ec; psi the temperature factor.
TensionesPlastificacionBJ tensiones_tiempo_cero_bj(double M0, double V0, double n0, double rc,
                                                    double psi, double z0, double I0,
                                                    const GeometriaPlastificacionBJ& g,
                                                    const PreviasPlastificacionBJ& p);

// Time infinity: adds to the time-zero stresses `t` of the same row the rheological stresses and
// the increments M∞ − M0, |V∞ − V0| on the section (zinf, Iinf) at ratio ninf, and recomputes the
// comparison stresses.
void suma_tiempo_infinito_bj(TensionesPlastificacionBJ& t, double Minf, double Vinf, double M0,
                             double V0, double ninf, double rc, double zinf, double Iinf,
                             const GeometriaPlastificacionBJ& g, const PreviasPlastificacionBJ& p);

// " + " when a comparison stress exceeds |σlim,a| in magnitude, else three blanks.
std::string marca_acero_plastificacion_bj(const TensionesPlastificacionBJ& t, double limite_acero);
// " * " when a concrete stress lies below σlim,c, else three blanks.
std::string marca_hormigon_plastificacion_bj(const TensionesPlastificacionBJ& t,
                                             double limite_hormigon);

// Writes the five lines of one record. `izquierda` is the left part of the first line (already
// with the blanks that replace the abscissa for Vz); `letra` "M" or "V".
void escribe_registro_plastificacion_bj(TArchivoTexto& f, const std::string& izquierda,
                                        const std::string& letra,
                                        const TensionesPlastificacionBJ& minimo,
                                        const TensionesPlastificacionBJ& maximo,
                                        double limite_acero, double limite_hormigon);

// Creates BaseObra + ("F" cracked, "N" otherwise) + (".FR" type 1, ".PP" type 2) + ("0" time 0,
// "I" time 1) and writes its head: the listing header (TituloProyecto, module 11, margin 5) and
// 23 lines of legend and column heads. The file is left open for the caller. A file that cannot
// be created halts with its message.
void escribe_cabecera_plastificacion_bj(TArchivoTexto& f, int tipo, bool fisurado, int tiempo);

// Reads a listing back for the charts: material "AE" (steel comparison stresses co_sup, co_inf)
// or "HMG" (top slab s_sup, s_inf); combination "FR" or "PP"; time "CERO" or "INFINITO". The eight
// series: upper and lower value of the My minimum, My maximum, Vz minimum, Vz maximum; [n][1]
// start, [n][2] end of bar n. A value that is not a number halts with
// "Error al leer de barra <b> en archivo <file>"; a missing file with the open error.
void lee_plastificaciones_bj(int vanos, int divisiones, const std::string& material, bool fisurado,
                             const std::string& combinacion, const std::string& tiempo,
                             TValoresBarraSeccion& m_min_sup, TValoresBarraSeccion& m_min_inf,
                             TValoresBarraSeccion& m_max_sup, TValoresBarraSeccion& m_max_inf,
                             TValoresBarraSeccion& v_min_sup, TValoresBarraSeccion& v_min_inf,
                             TValoresBarraSeccion& v_max_sup, TValoresBarraSeccion& v_max_inf);

// The whole step: reads the job, builds the eight Kalmor2 tables (set "svf"), the stage moments
// (".MET", written when missing; ".INF"), the section tables (".SME", ".SLO", ".S0F", ".SFF"),
// the isostatic tables (".TEM", ".TNS") and the mixed sections, and writes the four cracked
// listings. The step title and "Posproceso acabado" go to `barra_paso` (nowhere when nullptr),
// the progress texts to `barra_accion` (the principal status sink when nullptr). Only the girder
// columns the section tables hold (at most three) are read.
void posproceso_plastificacion_bj(SalidaEstado* barra_paso = nullptr,
                                  SalidaEstado* barra_accion = nullptr);
