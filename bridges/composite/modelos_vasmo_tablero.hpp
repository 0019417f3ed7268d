#pragma once
// The two staged plane-frame models of a composite deck for the time-dependent analysis: the
// uncracked model (fisurado = false) in CarpetaProyecto + NombreObra + "NF.$VM\", files
// NombreObra + "N" + suffix, and the cracked model (fisurado = true) in CarpetaProyecto +
// NombreObra + "F.$VM\", files NombreObra + "F" + suffix. Each is a structure file ".MTA", one
// load file per hypothesis "<n>.HIP" and a data file ".VMR". The folders are made by the section
// reader (lee_secciones_mixtas_zevu), earlier in the same run.
//
// Discretisation. D = DivisionesVano deck bars per span (even), deck bar e = (s − 1)·D + p for
// position p of span s. Vasmo bar b joins deck bars 2b − 1 and 2b; N = NumeroVanos·D/2 bars and
// N + 1 nodes, node 1 at the start of the deck, node b + 1 at the end of bar b. Supports are the
// nodes (s − 1)·D/2 + 1, s = 1 .. NumeroVanos + 1. Lengths m, loads t/m, times days, the node
// ordinate y = 100 − cdg (m; cdg the centroid depth below the deck's top).
//
// Hypotheses (both models): 1 .. S the steel phases, then one hypothesis per casting date of the
// slab phases, the dead load last (S the steel phases of proceso_constructivo.hpp). The slab
// hypotheses follow the bottom-slab phases in their order, then the deck-slab phases; a phase cast
// on the date of a phase before it (dates equal to the hundredth of a day, as the data file writes
// them) joins that phase's hypothesis, so that no two hypotheses share a time. (One hypothesis a
// phase, S + B + T + 1 in all, gave two hypotheses at one time, which the readers of results by
// time cannot tell apart.) Bar activation time: TiempoFaseMetalica of its first deck bar;
// hypothesis time of steel phase k: 0.25·k.
//
// Load types of the structure file (kind 4, a vertical load spread over the length of the bar):
//   1 PesoPropioMetalica, 2 PesoPropioLosaInferior, 3 PesoPropioLosaSuperior;
//   uniform dead load (every span the same dead loads, every point the same width): type 4;
//   otherwise one dead-load type per span s, type 3 + s, with the mean width of the span's points;
//   then, for the bars that slope (their nodes at different ordinates), those values times
//   Δx / L, Δx the bar's stretch of deck and L its length, written with 6 decimals, one type per
//   base type and value: each of these loads is given per metre of deck, and a bar carries it
//   over its stretch of deck, not over its length. More than 1800 types (what the time-dependent
//   program reads) halts, naming the structure file.
// Dead-load value of a span: CargaMuertaRepartida × width(cm)/100 + the three line dead loads.
//
// Structure file, one item a line ("(w, d)": fixed, d decimals, at least w characters):
//   "**OBRAV3.0", "NOMBRE DE LA OBRA:", "SITUACION:", "PROPIEDAD:", "FECHA:",
//   N + 1 "\t\tn_nudos", N "\t\tn_barras", NumeroVanos + 1 "\t\tn_apoyos", the load-type count
//   "\t\tn_cargas_tipo", "1\t\tn_sec_int", the hypothesis count "\t\tn_hipotesis", ""
//   "**COOR", per node x (1, 3) and y (1, 3) on two lines, ""
//   "**BARRAS", per bar b: b; b + 1; activation (2, 2) " " 1e10 (2, 2); ""
//   "**CARGASTIPO", per type: "4" (type 1: "4\t\tNúmero de cargas tipo"), value (5, 3) + its text,
//   "90", "0", "0"; ""
//   "**COACCIONES", per support: node "\t\tNudo de apoyo", "1.0E+30\t\tCx" at the restrained node
//   (the start of the span erected first; on a tie the earlier span) else "0.0E+30\t\tCx",
//   "1.0E+30\t\tCy", "0.0E+30\t\tRot".
// Load file: a title; "**NUDOSCAR", "0"; "**CARGASBAR", the count of bars listed + comment, then
// per bar: b "\t\tBarra cargada", "1", the load-type line; "**MOV_VERT_APOYOS", "0";
// "**CAMBIA_APOYO", "0".
//
// Node ordinates. Uncracked: from EFBR.RES (CarpetaProyecto + NombreObra), the mean centroid of
// the two bar ends at the node. Cracked: from the section types at the node
// (TipoSeccionFinBarra / TipoSeccionInicioBarra) looked up in SECB.RES, and at the nodes over
// the interior supports in SECF.RES (cracked). A section type missing from its table halts.
//
// Files are created anew and closed; a failing write ends the request with the I/O error.

#include <string>
#include <vector>

#include "bridges/composite/seccion_mixta.hpp"
#include "common/archivo_texto.hpp"

// Vasmo's folder of a model, ending in "\", and its job base (folder + NombreObra + "N" or "F").
std::string carpeta_modelo_vasmo(bool fisurado);
std::string base_modelo_vasmo(bool fisurado);

// ---- Structure and load files --------------------------------------------------------------

// Writes the structure file of the model.
void escribe_estructura_vasmo_zevu(bool fisurado);
// Whether every span carries the dead loads of span 1 and every setting-out point 1 .. N·D the
// width of point 1; `valor` the uniform dead load (t/m), 0 when not uniform.
void comprueba_carga_muerta_uniforme(bool& uniforme, double& valor);
// Dead load of span s (t/m) with the mean width of its setting-out points (s − 1)·D + 1 .. s·D.
double carga_muerta_vano(int s);
// Hypotheses 1 .. S: the Vasmo bars activated in phase k (their first deck bar erected in it),
// with type 1. A bar whose second deck bar goes up in another phase (a block starting on an even
// deck bar) is thus loaded once, with its activation; the count line gives the bars listed.
void escribe_hipotesis_acero_vasmo(bool fisurado);
// The slab hypotheses, in hypothesis order (S + 1, S + 2, …): each one's date (days) and the
// bottom-slab and deck-slab phases cast on it.
struct hipotesis_losas_vasmo {
  double fecha = 0.0;
  std::vector<int> fases_inferior;
  std::vector<int> fases_tablero;
};
std::vector<hipotesis_losas_vasmo> hipotesis_losas_modelo();
// Its name, the phases separated from what they cast by `separador`: "Fase 1  del tablero",
// "Fases 1 y 2  del tablero", "Fase 1  de la losa inferior y fase 2  del tablero".
std::string nombre_hipotesis_losas(const hipotesis_losas_vasmo& h, const std::string& separador);
// The number of the dead-load hypothesis, the last one.
int hipotesis_cargas_muertas_vasmo();
// The slab hypotheses: a Vasmo bar takes the bottom slab (type 2) of a phase of the hypothesis
// that casts its first deck bar's bottom slab (FaseLosaInferiorBarra), and likewise the deck slab
// (type 3, FaseTableroBarra); a bar cast in both gets both types. The count line gives the bars
// listed.
void escribe_hipotesis_losas_vasmo(bool fisurado);
// The last hypothesis: every bar with its dead-load type.
void escribe_hipotesis_cargas_muertas_vasmo(bool fisurado);

// ---- Data file -----------------------------------------------------------------------------
//
// Fixed settings (model 4 with four terms, calculation time 10000, the material models, one
// concrete composition with FckHormigon, the result switches, the environment history), the
// hypothesis times (t0 = 0.25·(S + 1): steel phase k at 0.25·k, a slab hypothesis at t0 + its
// date, the dead load at t0 + 10 + the date of the last slab phase, the last deck-slab phase when
// there is one, else the last bottom-slab phase, else 0), the 3N section blocks and the list
// 1 .. 3N.
//
// Section blocks: bar k owns types 3k − 2 ("Inicio", start of deck bar 2k − 1, block 2k − 1 of
// CarpetaProyecto + "SECINIEF.MIX"), 3k − 1 ("Media", from block 2k of "SECFINEF.MIX" and block
// 2k of "SECINIEF.MIX") and 3k ("Fin", block 2k + 1 of "SECFINEF.MIX"). Each carries its concrete
// parts with the time they join the section, one equivalent steel profile (the "AE" parts: yG,
// twice the area and the inertia, the distances to the extreme steel fibres) and the "RP" layers.
// In the cracked model the bars next to an interior support (the last Vasmo bar of a span that is
// not the last, the first of a span that is not the first) are cracked: their three sections lose
// their top slab. The time-dependent program takes each property of a bar along the parabola
// through its three sections, so the cracked zone ends at a node: a bar cracked from its middle
// on (start uncracked, middle and end cracked, as the sections were once marked) dips, between its
// middle and its cracked end, to about three quarters of the cracked section's stiffness, softer
// than any section of the deck.

// The values of one section read for a block.
struct seccion_bloque_vasmo {
  seccion_mixta seccion;   // as read, every part kept
  double yg = 0.0;         // cm, centroid of the "AE" parts
  double area = 0.0;       // cm2 of the half section
  double inercia = 0.0;    // cm4 of the half section
  double d_sup = 0.0;      // yG − least yo of the "AE" parts
  double d_inf = 0.0;      // greatest yo + h of the "AE" parts − yG
  int partes_hormigon = 0;
  double espesor_losa = 0.0;  // h1 of the slab with b3 > 0.01
};
// Reads block n of a .MIX file and computes its values.
seccion_bloque_vasmo lee_seccion_bloque_vasmo(const std::string& archivo, int n);

// Writes the data file of the model.
void escribe_datos_vasmo_zevu(bool fisurado);
// Writes the 3N section blocks into the open data file.
void escribe_secciones_tipo_vasmo(TArchivoTexto& f, bool fisurado);
// One start or end block (nombre "Inicio" or "Fin") of bar k.
void escribe_seccion_extremo_vasmo(const seccion_bloque_vasmo& s, TArchivoTexto& f, int k,
                                   bool fisurada, const std::string& nombre, double ts, double tb,
                                   double tt);
// The middle block of bar k from the end of its first deck bar (izquierda) and the start of its
// second (derecha).
void escribe_seccion_media_vasmo(TArchivoTexto& f, const seccion_bloque_vasmo& izquierda,
                                 const seccion_bloque_vasmo& derecha, bool fisurada, int k,
                                 double ts, double tt, double tb);
