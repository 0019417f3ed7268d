#pragma once
// The composite-section engine's part selections, material laws and section constants.
//
// Units: strengths, stresses and moduli in kg/cm2; lengths in cm; strains pure numbers. Tension
// and elongation are positive, compression and shortening negative. A part is numbered 1 to
// n_partes in record order (seccion_mixta.hpp); depths are measured downwards from the top fibre.
//
// What each routine changes:
//  - the selections change only the active marks of parts 1 to n_partes (more than 20 parts:
//    ErrorRango);
//  - tension_acero writes the part's state code ("el"/"pl") for "AE" and "RP" parts; tension_hormigon
//    changes nothing;
//  - calcula_inercia_transversal_mixta stores seccion.inercia_z, calcula_torsion_bredt_seccion
//    stores seccion.inercia_torsion; nothing else.
//
// Parts the engine cannot divide by are refused, never divided by: an "AE" plate at ±90° from the
// vertical (cos 0), an "AE" plate of zero thickness (b/e) or zero depth (h), a part of zero
// modulus or zero partial factor. comprueba_partes_seccion_mixta ends the request with a message
// naming the part; the strength routines call it before computing, the readers after each part.
// The elastic constants call comprueba_partes_constantes_mixta, which leaves the factor alone.

#include <string>

#include "bridges/composite/seccion_mixta.hpp"
#include "common/archivo_texto.hpp"

// ---- Globals of the section engine -------------------------------------------------------------

// The concrete law: 'L' linear, 'P' parabola-rectangle, 'H' hyperbolic, 'B' bilinear. 'L' also
// makes the steel laws use characteristic strengths, every other letter design strengths. Set by
// the concrete-diagram dialog and by the callers of the engine; 'P' at start.
extern char32_t LeyHormigon;
// Distance between transverse stiffeners, the panel length of plate buckling (cm).
extern double LongitudPanel;
// The section of the single-section analysis and its number in the data file.
extern seccion_mixta SeccionMixtaActual;
extern int NumeroSeccionActual;

// ---- Constants of the laws ---------------------------------------------------------------------

// Parabola-rectangle: strain at which the plateau 0.85·fcd begins.
inline constexpr double kDeformacionPicoParabola = 0.002;
inline constexpr double kFactorCansancioHormigon = 0.85;
// Hyperbolic law: strain at peak stress.
inline constexpr double kDeformacionPicoHiperbola = 0.0022;
// Bilinear law: 2·0.85·(1 − 0.002/(3·0.0035)) to four decimals; with a limit of −0.0035 the plateau
// makes the area under the bilinear diagram equal that of the parabola-rectangle. Used whatever
// the part's limit.
inline constexpr double kConstanteBilineal = 1.3762;
// Profile law: the extra strain of the knee (0.002) and of the end of the diagram (0.1).
inline constexpr double kDeformacionCodoPerfil = 0.002;
inline constexpr double kDeformacionFinalPerfil = 0.1;
// Slices of each depth interval of a concrete part in the transverse second moment; intervals
// not longer than kIntervaloMinimoInercia (cm) are skipped.
inline constexpr int kRebanadasInerciaTransversal = 100;
inline constexpr double kIntervaloMinimoInercia = 1e-5;
// Bredt constant: equivalent steel thickness of the top slab t* = 0.3·E·ts/810000; a t* not
// above kEspesorMinimoBredt (cm) means no closed cell.
inline constexpr double kFactorEspesorBredt = 0.3 / 810000.0;
inline constexpr double kEspesorMinimoBredt = 1e-5;
// |cos(angle)| below this counts as a plate at 90° from the vertical.
inline constexpr double kCosenoMinimoChapa = 1e-9;

// ---- Window hooks -------------------------------------------------------------------------------

// What the engine shows in windows: the section-kind dialog (shown without waiting) and the
// listing text box of the docked results panel. The windows implement it; tests record it.
class SalidaVistaSeccion {
 public:
  virtual ~SalidaVistaSeccion() = default;
  // Shows the section-kind dialog without waiting for it.
  virtual void muestra_ventana_seccion_parcial() = 0;
  // Loads a text file (system path) into the listing text box of the results panel.
  virtual void carga_listado_resultados(const std::string& archivo) = 0;
};
// The hook in force; nullptr (nothing shown) until a window installs one.
SalidaVistaSeccion* salida_vista_seccion();
// Installed by the window that owns it (the caller keeps it alive); nullptr removes it.
void instala_salida_vista_seccion(SalidaVistaSeccion* salida);

// ---- Checks of the parts -----------------------------------------------------------------------

// The fault of part i (1 to n_partes) that the engine would divide by, "" when none. Message:
// "Sección parcial número <i>: " followed by "chapa a 90 grados de la vertical",
// "espesor de chapa nulo", "canto de chapa nulo", "módulo de elasticidad nulo" or
// "coeficiente de minoración nulo".
std::string defecto_parte_mixta(const parte_mixta& parte, int i);
// Ends the request (detiene_con_mensaje) at the first part, active or not, with a fault.
void comprueba_partes_seccion_mixta(const seccion_mixta& seccion);
// The same for the elastic constants (area, centroid, second moments, torsion constant), which
// weigh the parts by their moduli and never divide by a material factor: a zero factor is no
// fault there. The pre-process reads no factor of the structural steel and computes them all.
void comprueba_partes_constantes_mixta(const seccion_mixta& seccion);

// ---- Selections of parts -----------------------------------------------------------------------

// Every part (gross section).
void activa_todas_partes(seccion_mixta& seccion);
// The "AE" parts only (steel section).
void activa_partes_metalicas(seccion_mixta& seccion);
// Every "AE" part and the "HO" parts with b3 < 0.01 (the bottom slab).
void activa_partes_seccion_fisurada(seccion_mixta& seccion);
// Every part but the "HO" parts with b3 > 0.001 (the top slab): the cracked section.
void activa_partes_sin_losa_superior(seccion_mixta& seccion);
// Clears the mark of every "AE" part of kind 1 (web); never sets a mark.
void anula_almas_seccion(seccion_mixta& seccion);
// The "HO" parts with b3 > 0.01 and the "RP" parts whose yo < yo + h1 of the last such slab.
void activa_losa_superior(seccion_mixta& seccion);
// The "HO" parts with b3 < 0.01 and the "RP" parts whose yo lies strictly between yo and
// yo + h1 of the last such slab.
void activa_losa_inferior(seccion_mixta& seccion);
// One part after another: a "PR" part becomes inactive; for any other the question
// "Se incluye la seccion parcial número <i> (S/N)?:" is put as a Yes/No box through
// ui::servicios().pregunta_si_no (Yes: active, No or dismissed: inactive).
void pregunta_partes_seccion(seccion_mixta& seccion);
// Shows the section-kind dialog without waiting (through salida_vista_seccion()).
void muestra_ventana_seccion_parcial();
// Shows the section-kind dialog, reads one line of `f` and splits it at blanks: field 1 selects
// the parts by its first character ('B'/'b' all, 'F'/'f' activa_partes_sin_losa_superior,
// 'M'/'m' activa_partes_metalicas, any other leaves the marks), field 2 the axial force, field 3
// the moment (lee_real: "Error en lectura de axil", "Error en lectura de momento" stop the
// request). An empty line is a range error (ErrorRango).
void lee_esfuerzos_estado(TArchivoTexto& f, seccion_mixta& seccion, double& axil,
                          double& momento);

// 0 for exactly 0, 1 for a positive and −1 for a negative value.
double obten_signo(double x);

// ---- Section constants ---------------------------------------------------------------------------

// Transverse second moment (about the vertical axis, cm4, homogenised to ModuloAcero) of the
// active parts other than "PR", stored in seccion.inercia_z.
void calcula_inercia_transversal_mixta(seccion_mixta& seccion);
// Bredt torsion constant of the single closed cell, 4·A²/(2·S) (cm4), stored in
// seccion.inercia_torsion; 0 when there is no top slab ("HO" part with b3 ≠ 0).
void calcula_torsion_bredt_seccion(seccion_mixta& seccion);

// ---- Material laws --------------------------------------------------------------------------------

// Concrete stress (kg/cm2, compression negative) by LeyHormigon for the strain `deformacion`,
// with the part's compression strain limit (negative; used by 'B') and stress-free strain
// `deformacion_referencia`; 0 for a letter other than L, P, H, B.
double tension_hormigon(const parte_mixta& parte, double limite_compresion,
                        double deformacion_referencia, double deformacion);
// Steel stress (kg/cm2): the profile law for "PR" parts (state code unchanged); otherwise the
// elasto-plastic law with fk ('L') or fk/gamma (every other letter), writing the state code
// "pl" when yielded and "el" otherwise.
double tension_acero(parte_mixta& parte, double deformacion_referencia, double deformacion);

// The single laws, for the tests and for callers that pick the law themselves.
double tension_hormigon_lineal(const parte_mixta& parte, double deformacion);
double tension_hormigon_parabola(const parte_mixta& parte, double deformacion_referencia,
                                 double deformacion);
double tension_hormigon_hiperbola(const parte_mixta& parte, double deformacion);
double tension_hormigon_bilineal(const parte_mixta& parte, double limite_compresion,
                                 double deformacion_referencia, double deformacion);
// Elasto-plastic steel with yield stress `fluencia` (fk or fk/gamma); writes the state code.
double tension_acero_elastoplastico(parte_mixta& parte, double fluencia,
                                    double deformacion_referencia, double deformacion);
double tension_acero_perfil(const parte_mixta& parte, double deformacion_referencia,
                            double deformacion);
