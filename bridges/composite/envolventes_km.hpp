#pragma once
// The envelope and combination files of the frame program (kmr<N>.inp) of the composite bridge,
// with their trace files (.crt), and the envelope sets each file set of the model asks for.
//
// An envelope file takes the most unfavourable of up to ten alternatives of a combination set; a
// combination file adds the load cases of one alternative. Both list, load case by load case,
// the case numbers of the set with their factors, grouped by the character of each load case
// (P permanent, C compatible, R reversible, E exclusive, A exclusive by lanes), and end with the
// lines that choose the force components and bars to keep. The case records they read (included,
// code, cases, numbering of each load case and alternative) are those prepared in
// CasosCombinacion; the factors are written by escribe_factor_envolvente and
// escribe_factor_combinacion (width 5, 3 decimals and a blank).
//
// Files. carpeta + "\kmr" + N + ".inp" (N left out when 0) and the trace
// CarpetaProyecto + <set> + "kmr" + N + ".crt", where <set> is the set's own part of the folder's
// name: its last component without its extension and without a leading NombreObra ("TAB", "PL",
// "S2", "svf", ...), so that the traces of different sets never replace one another. Both files
// are written whole (escribe_archivo_km): a failure removes the half-written file. A trace with no
// line (no hypothesis met) is not written, and one an earlier run left under its name is removed.
//
// An envelope whose alternatives all include the seismic hypothesis, in a job that does not
// consider the seismic action, is written without alternatives and says so, once for all such
// envelopes of a run (AvisosAgrupados): kEnvolventeSinAlternativas, its code, its file and
// "): todas sus combinaciones incluyen el sismo y la obra no lo considera (**CONSIDERA_SISMO)."
//
// Bar numbers: deck bars 1 .. n·d, skew bars 2001 and 2002, link bar 1000 + i of support i and
// shaft bars 10000 + 10·i + s, s = 1 .. the shafts of the section type of the pier's first
// section (Pilas, SeccionesTipoPila). A support has a pier when its height is above 0.

#include <cstdint>
#include <string>

#include "bridges/composite/modelo_tablero.hpp"
#include "common/archivo_texto.hpp"
#include "common/tabla.hpp"

class SalidaEstado;

inline constexpr const char* kEnvolventeSinAlternativas = "Envolvente sin alternativas: ";

// A selection or list-code vector: entry k = 1 .. 12. Entries 1 to 6 stand for N, VY, VZ, MX, MY,
// MZ; 7 to 12 are 0. Selection: 1 keeps the component. List code: the bar list of the component,
//   1 "1 - " + n·d                     4 "1 " + n·d
//   2 the piers (escribe_barras_pila_km of every support with a pier; "2001 - 2002" when none
//     has one or the deck has a single span)
//   3 "1 - " + n·d + " " and the intermediate piers (escribe_barras_pilas_intermedias_km)
//   5 "2001 - 2002"                    6 escribe_barras_vanos_y_pilas_km
//   7 (combination files only) "1 - " + n·d + " /", "2001 - 2002 /" and the intermediate piers.
using VectorEnvolventeKm = TablaFija<std::uint8_t, 1, 12>;
// The factor type of each alternative of a set: 1 serviceability factors, 2 ultimate factors.
using TiposEnvolventeKm = TablaFija<std::uint8_t, 1, kMaxCombinacionesTablero>;

// The vectors of the envelope sets (components selected, list code of the selected ones):
//   V1 N VY VZ MY MZ (5)    V2 N VZ MY MZ (2)    V3 VZ MX (4)      V4 N VY VZ MY MZ (2)
//   V5 N VZ MX MY MZ (1)    V6 VZ MX MY (1)      V7 N VY VZ MY MZ, every list code 7
struct VectoresEnvolventeKm {
  VectorEnvolventeKm selecciones;
  VectorEnvolventeKm listas;
};
VectoresEnvolventeKm vector_envolvente_km(int v);  // v = 1 .. 7

// ---- Bar lists of the selection lines (into an open file) ------------------------------------

// The shafts of support `apoyo`, each followed by a blank, with " /" and a new line after every
// fifth (also after the last when their count is a multiple of 5); then 1000 + apoyo and a blank;
// then, unless `ultimo`, " /" and a new line.
void escribe_barras_pila_km(TArchivoTexto& f, int apoyo, bool ultimo);
// The shafts and the link bar of the supports 2 .. n, broken with " /", a new line and eight
// blanks; the list ends with two ends of line.
void escribe_barras_pilas_intermedias_km(TArchivoTexto& f);
// The first, middle and last bars of every span, then the shafts of every support with a pier;
// the list ends with two ends of line.
void escribe_barras_vanos_y_pilas_km(TArchivoTexto& f);

// ---- Envelope and combination files ---------------------------------------------------------

// The envelope file kmr<numero>.inp and its trace of the alternatives 1 .. `alternativas`
// prepared in CasosCombinacion: head "R '" + codigo + "'", "G '" + titulo + "' /", every
// alternative (one that includes the seismic load case is left out when `sismo` is off)
// separated by " A /", then the selection lines of the selected components (" M " after the
// component with `m`) at level `nivel` (3 elevation, 2 deck). With `z` the prestress cases carry
// " Z " whatever the factor type (they always do with ultimate factors).
void escribe_envolvente_km(int numero, const std::string& carpeta, const std::string& codigo,
                           bool m, bool sismo, bool z, int nivel, const TiposEnvolventeKm& tipos,
                           const VectorEnvolventeKm& listas,
                           const VectorEnvolventeKm& selecciones, int alternativas,
                           const std::string& titulo);

// The combination file kmr<numero>.inp and its trace of alternative 1 of CasosCombinacion with
// factor type `tipo`; the seismic load case is named "sismo " + palabra_sismo ("longitudinal",
// "transversal", "vertical"); one selection line " S I " + nivel + " S " and the bar list of list
// code listas[2]. The alternative is left out, as in an envelope, when it includes the seismic
// load case and the seismic action is not considered.
void escribe_combinacion_km(int numero, const std::string& carpeta, const std::string& codigo,
                            const std::string& palabra_sismo, bool z, int nivel, int tipo,
                            const VectorEnvolventeKm& listas, const std::string& titulo);

// ---- Envelope sets --------------------------------------------------------------------------
// Each file is written from its combination set, its case records prepared with the family of
// the file set (2 deck at infinite time, 3 elevation, 4 serviceability) and released after it.
// The case numbers are those the set's load-case writers give (a load case with no file has no
// number); a file that would name a case that is not written is left out.
// With CpaImbricado the elevation sets are rebuilt from the built-in tables (the factor table
// with "IAP", then the set's builder) before they are written, and keep that content after.
// The seismic action is ConsideraSismo (generacion_km.hpp).
// `barra` (may be nullptr) shows the bridge type read with the combination conditions.

// Elevation: kmr.inp (ESPL), kmr8 (ECIM), kmr13 (ECIS, seismic), kmr3 (E2PL).
void escribe_envolventes_neoprenos_cimentacion(const std::string& carpeta, SalidaEstado* barra);
// Elevation: kmr5 (ESES) and kmr12 (SISM, seismic).
void escribe_envolventes_estribos(const std::string& carpeta, SalidaEstado* barra);
// Elevation: kmr6 (EUES).
void escribe_envolvente_elu_estribos(const std::string& carpeta, SalidaEstado* barra);
// The whole elevation set: the three above, the seismic combinations kmr20, kmr21, kmr22, kmr1
// (ELUP), kmr14 (ELUS, seismic) and the result selections kmr2 and kmr4, in the set's order.
void escribe_envolventes_pilas(const std::string& carpeta, SalidaEstado* barra);
// Deck at infinite time: kmr2 (TCOR, with the vehicle's ultimate Gd times the first value of
// **TENSIONES_TANGENCIALES_MIXTAS), kmr1 (INT) and kmr.inp (TFLX, with the self-weight's ultimate
// Gf 0); both changes of the factor table are undone once their file is written.
void escribe_envolventes_tablero_elu(const std::string& carpeta);
// Serviceability: kmr.inp (SVCP), kmr1 (SVFR) and the frequent displacements kmr3.
void escribe_envolventes_servicio(const std::string& carpeta);
// Serviceability: kmr2 (SVPP).
void escribe_envolvente_poco_probable(const std::string& carpeta);

// The second value of **TENSIONES_TANGENCIALES_MIXTAS, read with the first by
// escribe_envolventes_tablero_elu.
extern double SegundoValorTensionesTangenciales;
