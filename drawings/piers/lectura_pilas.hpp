#pragma once
// The pier programs' readers of the project data: the exact-line header search, the opening of
// the job's files with their messages, and the small readers that each fetch one value of a block
// of the data file ArchivoDatos, of the job's setting-out files (BaseObra + ".RE1", ".RE3",
// ".re6") or of the pot-bearing catalogue "LSTPOTS.DB".
//
// Every reader opens its file, finds its block from the start, reads and closes the file again,
// so the readers may be called in any order and any number of times. Both pier programs share
// them; where the two programs behave differently the run setting (programa_pilas.hpp) chooses:
//  - the missing-header memo line opens with "NO se encontró " (geometry) or "NO se encontr¢ "
//    (reinforcement);
//  - a skew below 0.001 grads is 0 in both; a negative skew is kept by the geometry program and
//    taken as 0 by the reinforcement program;
//  - the bearing lines of ".RE3": the geometry program reads one line per bearing (a label, then
//    the numbers, the last three being z, y and x); the reinforcement program two lines per
//    bearing (a label line, then a line starting with x, y and z);
//  - a data file or ".RE1" that does not open: the geometry program shows "Archivo NO encontrado
//    :" + the file and ends the run; the reinforcement program ends it through the listing-aware
//    open, with that open's message.
//  - the drawing list is **DIBUJO_PILAS in the geometry program and **DIBUJO_PILAS_ARMADURAS in
//    the reinforcement program.
//
// Data file blocks (values blank-separated; s = support number from 1; supports are spans + 1):
//   **DATOS_GENERALES            spans, divisions (deck sections) per span
//   **APOYOS_DEFINITIVOS         two lines a support: m t then by type (0-1 four reals, 2-4 the
//                                pot's catalogue number and three integers, 5-6 nothing); the
//                                bearings' transverse positions
//   **CIMENTACION                a line a support: kind (0 footing) and terrain type; for any other
//                                kind three more lines: NPY NPZ, the spacings, the pile diameter
//   **TERRENO, **DIBUJO_PILAS, **DIBUJO_PILAS_ARMADURAS  first integer: a count; the drawing lists
//                                then hold three lines a drawing: a count c, the pier number
//                                (support - 1), c integers
//   **ARMADURA_LONGITUDINAL_PILAS_DIBUJOS  per pier a line count k and k text lines
//   **ARMADURA_TRANSV_PILAS_DIBUJOS        per pier a stretch count r and two lines a stretch
//   **CIMBRA                     one line a support, its falsework value first
//
// A number that does not read is reported by escribe_error_formato_menu with the block's header
// (the memo is cleared, then "Formato numerico no valido" and "En " + header); the value is 0
// and reading goes on. A missing block gives the header search's memo line; its numbers read 0.

#include <array>
#include <string>

#include "common/archivo_texto.hpp"

// ---------------------------------------------------------------------------------------------
// Text-file routines

// Leaves the open file just after the first following line equal to `cabecera` (whole line, case
// and blanks included). At the end of the file without a match (also when the header is the
// file's last line) the memo is cleared and gets one line: the first 66 characters of the
// program's "NO se encontr… " + cabecera + " en " + the file as the user reads it + 20 blanks.
// The run goes on; the caller's reads meet the end of the file.
void busca_cabecera_pilas(const std::string& cabecera, TArchivoTexto& f);

// Opens BaseObra + nombre for reading ("." is the job's point file, the job name without
// extension: a trailing dot names the file without it). On failure the memo is cleared and gets,
// by the error code: 2 "No existe Fichero: " + path; 3 "Path no encontrado"; 4 "Varios ficheros
// abiertos,ultimo: " + path; 5 "Acceso al fichero " + path + "Negado"; 6 "Uso de fichero " +
// path + "No valida"; other codes nothing. The file then stays closed.
void abre_lectura_obra_pilas(TArchivoTexto& f, const std::string& nombre);

// Opens ArchivoDatos for reading. When it does not open the run ends (Detencion or ErrorES) after
// the program's message.
void abre_datos_pilas(TArchivoTexto& f);
// Opens ArchivoDatos at the line after `cabecera` (a missing block is reported by the search and
// leaves the file at its end, where every number reads as 0).
void abre_bloque_datos_pilas(TArchivoTexto& f, const std::string& cabecera);

// Opens BaseObra + extension (a companion file of the job: ".re1", ".INT", ".RIO" …; the name is
// matched without regard to case). When it does not open: the geometry program shows "Archivo NO
// encontrado :" + the file and ends the run (Detencion); the reinforcement program ends it
// through the listing-aware open.
void abre_companero_pilas(TArchivoTexto& f, const std::string& extension);

void salta_lineas_pilas(TArchivoTexto& f, int n);      // reads and drops n lines
void salta_caracteres_pilas(TArchivoTexto& f, int n);  // reads and drops n characters
// The characters of `texto` before its first blank (the whole text when it has none).
std::string lee_cadena_pilas(const std::string& texto);

// A number of the open file (blanks and line breaks skipped) with the format check: a malformed
// number is reported by escribe_error_formato_menu(106, bloque) and reads 0.
int lee_entero_pilas(TArchivoTexto& f, const std::string& bloque);
double lee_real_pilas(TArchivoTexto& f, const std::string& bloque);

// The entries of a list of the data file that has at most one entry a support or a pier (section,
// footing and terrain types, drawings, reinforcement types): the supports of the largest deck the
// readers take (999 spans).
constexpr int kMaxListaPilas = 1000;
// A count of `bloque` of the data file outside 0..maximo ends the request (ErrorRango) after the
// memo lines "Error" and bloque + " de " + the file + ": " + que + " (" + count + ") fuera de
// 0.." + maximo; otherwise the count.
int cuenta_bloque_datos_pilas(const std::string& bloque, const std::string& que, int cantidad,
                              int maximo);

// The guard of every count that sizes a record table (10 sections, 10 bearings, 5 footing steps,
// 30 listed piers, 100 outline points …): true when 0 <= cantidad <= maximo; otherwise the memo
// gets "Error" and bloque + ": " + que + " (" + cantidad + ") supera el máximo de " + maximo,
// and the caller reads no further entries for it.
bool admite_cantidad_pilas(const std::string& bloque, const std::string& que, int cantidad,
                           int maximo);

// ---------------------------------------------------------------------------------------------
// Data file readers (ArchivoDatos)

int lee_numero_apoyos_pilas();     // first integer of **DATOS_GENERALES plus one
int lee_numero_vanos_pilas();      // first integer of **DATOS_GENERALES
int lee_divisiones_vano_pilas();   // second integer of **DATOS_GENERALES
// Whether deck section k lies at a support: k = 1 or k = divisions x i + 1, i = 1 .. spans.
bool es_seccion_de_apoyo_pilas(int k);

// **APOYOS_DEFINITIVOS, support s. The bearing count m; 0 when the type is below 2 and the first
// real after it is 0 (no bearings). A count above 10 is refused (memo line, result 0).
int lee_numero_apoyos_definitivos_pilas(int s);
int lee_tipo_apoyo(int s);        // the bearing type t
int lee_numero_pot_apoyo(int s);  // third value: the pot's catalogue number
int lee_dato4_apoyo(int s);       // fourth value as an integer
int lee_dato5_apoyo(int s);       // fifth value as an integer (the fourth read as a real)
int lee_dato6_apoyo(int s);       // sixth value as an integer (fourth and fifth read as reals)

// **CIMENTACION, support s: NPY x NPZ, NPY and NPZ; 0 for a support on a direct foundation.
int lee_pilotes_cimentacion_pilas(int s);
int lee_pilotes_x_pilas(int s);
int lee_pilotes_y_pilas(int s);

int lee_numero_perfiles_terreno_pilas();  // first integer of **TERRENO
int lee_numero_dibujos_pilas();           // first integer of **DIBUJO_PILAS
// The program's drawing list (see above): its count, the support of drawing i (its pier number
// plus one), its item count c and its c integers as text ("1 0 12": each at most 4 characters,
// joined by single blanks). lee_elementos_dibujo reads the job's data file (ArchivoDatos), as the
// other readers of the list do. An item count outside 0..30 (what a drawing's record holds), or a
// pier number outside 0..999 (the piers of the largest deck the readers take), ends the request,
// naming the file, the block and the value.
int lee_numero_pilas_dibujo();
int lee_pila_dibujo(int i);
int lee_numero_elementos_dibujo(int i);
void lee_elementos_dibujo(int i, std::string& elementos);

// The line count k of drawing p (its group, the p-th of the block) in
// **ARMADURA_LONGITUDINAL_PILAS_DIBUJOS and the stretch count r of drawing p in
// **ARMADURA_TRANSV_PILAS_DIBUJOS (the groups of the earlier drawings skipped). A count beyond
// its table is refused naming the drawing ("líneas del dibujo p", "tramos del dibujo p").
int lee_lineas_armadura_longitudinal_pilas(int p);
int lee_tramos_armadura_transversal_pilas(int p);

// First value of line s of **CIMBRA.
double lee_cimbra(int s);

// ---------------------------------------------------------------------------------------------
// Setting-out readers

// Fifth and sixth value of the line of **REPLANTEO_EN_PLANTA (BaseObra + ".RE1") of the deck
// section at support s: line divisions x (s - 1) + 1. Azimuths in grads.
double lee_azimut_5_pilas(int s);
double lee_azimut_6_pilas(int s);
// The skew of a support line whose azimuths are a (deck axis) and b (support line), in radians:
// d = 100 - (a - b) grads, times pi / 200; 0 when |d| < 0.001, and in the reinforcement program
// also when d is negative.
double calcula_angulo_esviaje(double a, double b);
// The skew of support s: calcula_angulo_esviaje of its two ".RE1" azimuths.
double angulo_esviaje_pilas(int s);

// Third, fourth and fifth number of support s's line of BaseObra + ".re6" (block "     REPLANTEO
// EJE DE PILAS Y ESTRIBOS", four heading lines, then a line a support whose first 10 characters
// are a label): X, Y and azimuth. The rest of the line after the label goes through the one-line
// scratch file BaseObra + ".num", rewritten on every call.
double lee_cota_replanteo_re6_3(int s);
double lee_cota_replanteo_re6_4(int s);
double lee_cota_replanteo_re6_5(int s);

// Opens BaseObra + ".RE3" and leaves it at the first bearing line (after "     REPLANTEO DE LOS
// APOYOS" and five more lines). False when it does not open: the warning "Archivo NO encontrado
// :" + BaseObra + ".re3" has been shown (the geometry program then ends the run: Detencion).
bool abre_apoyos_re3_pilas(TArchivoTexto& f);
// The next bearing's x, y and z, in either layout of the listing, whichever program reads it: a
// line ending with three numbers is one bearing (z, y, x, the last field x); any other line is
// the bearing's label, and x, y, z start the next line. Geometry: a label followed by a line of
// fewer than three fields ends the run with ErrorRango, a field that is not a number with
// ErrorConversion. Reinforcement: a malformed number is reported by the format check and reads 0.
void lee_apoyo_re3_pilas(TArchivoTexto& f, double& x, double& y, double& z);

// ---------------------------------------------------------------------------------------------
// Pot-bearing catalogue

// A pot's catalogue values R0 to R15.
using TValoresPot = std::array<double, 16>;

// The bearing catalogue the pier programs read: "LSTPOTS.DB" of the current folder (the project
// folder) when it has one, CarpetaPrograma + "\LSTPOTS.DB" otherwise.
std::string archivo_lstpots_pilas();
// The values of pot `numero` of type `tipo` (2 "**APOYOS_PL", 3 "**APOYOS_PF", 4 "**APOYOS_PU")
// of the catalogue (archivo_lstpots_pilas; its layout in common/cpa_apoyos.hpp, millimetres and
// kN). A row holds the pot's number, then: six values into R2 to R7, one into R0, for PF and PU
// one into R1, four into R8 to R11, for PL and PU two into R12 and R13, two into R14 and R15. A
// value that does not read is reported by the format check and reads 0. A number not in the table
// gives all 0 and the memo line "Apoyo " + numero + " no encontrado en LSTPOTS.DB " + header. A
// catalogue that does not open: the warning "Archivo NO encontrado :lstpots.db", then the run
// ends (Detencion).
void lee_pot_lstpots(int numero, int tipo, TValoresPot& valores);
