#pragma once
// Readers of the post-processor's own result files: the row readers that fetch the MIN and MAX
// rows of one section from a serviceability stress table (CarpetaProyecto + "T" + AES/HMG/PSV +
// combination + envelope + ".RF"/".RNF"), and the graph readers that load a summed stress file
// ("AE"/"HM" … ".RES") or the phase listing BaseObra + "PC.RES" into per-section tables.
//
// Every reader works on a file its caller opened for reading. The row readers read it from the
// start (they rewind it) and leave it closed; the graph readers read it from where it stands and
// leave it open. Stresses in kg/cm2.
//
// Sections: point n (1-based) has a start section ("ini") and an end section ("fin"). A row of a
// stress table is found by its first 5 characters, which hold n, and the next field (10
// characters for steel and reinforcement, 9 for concrete), which trimmed is "ini" or "fin":
//   steel          "<n:5>      ini  MIN " then σsup, the bottom stress of each bottom plate (none,
//                  one or more) and τ; then "                MAX " and the same values
//   concrete       "<n:5>      ini  MIN " then pairs of 10-character fields (top, bottom stress)
//                  of parts 1, 2, 3 (a blank field: no value); then "                MAX " and
//                  the MAX pairs
//   reinforcement  "<n:5>      ini " then lines of a 20-character label and one stress (the MIN
//                  list), a line whose label trimmed is ".", the MAX list, a "." line
// Values stand in 10-character fields from column 21 and are read field by field, so a value
// that fills its field keeps its sign. Graph tables (TTablaGraficoPuntos): the start section of
// point n at index n, its end section at n + 1290; a point number beyond 1290 ends the request
// (ErrorRango).

#include <string>

#include "bridges/composite/proceso_constructivo.hpp"
#include "common/archivo_texto.hpp"
#include "common/tabla.hpp"

inline constexpr int kMaxValoresFilaArmadura = 6;
inline constexpr int kDesplazamientoFinGrafico = kMaxBarrasProceso;  // 1290

using TTablaGraficoPuntos = TablaFija<double, 1, 2 * kMaxBarrasProceso>;
// The stresses of one reinforcement row: `numero` values, at most 6.
struct lista_tensiones_armadura {
  int numero = 0;
  TablaFija<double, 1, kMaxValoresFilaArmadura> valores;
};
// The concrete stresses of one row: [part 1..3][1] top, [part][2] bottom.
using TFilaTensionesHormigon = TablaFija<TablaFija<double, 1, 2>, 1, 3>;

// The larger in magnitude: a when |a| > |b|, else b.
double maximo_absoluto(double a, double b);

// The MIN row's σsup, σinf, τ ([1] .. [3]) and the MAX row's of section (n, inicio) of the steel
// table `f` named `nombre`: σsup the first value of the row, τ the last, σinf the bottom-plate
// value of the greatest magnitude between them (0 when the row has none). Not found: "Barra no
// encontrada en fichero<nombre> - Barra: <n> posicion: ini|fin", false, the rows unchanged.
bool lee_filas_tensiones_acero(TArchivoTexto& f, const std::string& nombre, int n, bool inicio,
                               TablaFija<double, 1, 3>& minimos, TablaFija<double, 1, 3>& maximos);
// The MIN and MAX lists of layer stresses of section (n, inicio) of the reinforcement table `f`.
// A section, or a list's closing "." line, not found before the end of the file: "Fin de archivo
// en <file> buscando la sección|el final de la lista MIN|MAX - Barra: <n> posicion: ini|fin",
// false; what was read stays read.
// More than 6 values in a list ends the request (ErrorRango).
bool lee_filas_tensiones_armadura(TArchivoTexto& f, int n, bool inicio,
                                  lista_tensiones_armadura& minimos,
                                  lista_tensiones_armadura& maximos);
// The MIN and MAX rows of section (n, inicio) of the concrete table `f` named `nombre`; a blank
// field leaves its value as the caller set it. `losa_inferior` and `cartela` tell whether the MAX
// row had part 2 (bottom slab) and part 3 (haunch over the pier): they start false and true; in
// the MAX row part 1 clears both, part 2 sets the first, part 3 the second. Not found:
// "Lectura Tensiones Hormigón en fichero <nombre>:  Barra <n>, porision ini|fin no encontrada",
// false, everything unchanged but the two flags' start values.
bool lee_filas_tensiones_hormigon(TArchivoTexto& f, const std::string& nombre, int n, bool inicio,
                                  TFilaTensionesHormigon& minimos, TFilaTensionesHormigon& maximos,
                                  bool& losa_inferior, bool& cartela);

// Summed steel file: 4 head lines skipped; per point the start MIN and MAX rows, the end MIN and
// MAX rows (empty lines between passed over), to the end of the file. MIN row: the point number,
// then σco_sup and σco_inf from their fields at columns 46 and 56; MAX row: the same two fields.
void lee_tensiones_comparacion_acero(TArchivoTexto& f, TTablaGraficoPuntos& minimo_superior,
                                     TTablaGraficoPuntos& minimo_inferior,
                                     TTablaGraficoPuntos& maximo_superior,
                                     TTablaGraficoPuntos& maximo_inferior);
// Summed concrete file: 4 head lines skipped; per point start MIN, start MAX, end MIN, end MAX.
// MIN row: the point number, then four reals a b c d from their fields at columns 16, 26, 36
// and 46; MAX row: the same four fields. Stored: maximo_absoluto(a, b) (top slab) as superior and
// maximo_absoluto(c, d) (bottom slab) as inferior.
void lee_tensiones_hormigon_res(TArchivoTexto& f, TTablaGraficoPuntos& minimo_superior,
                                TTablaGraficoPuntos& minimo_inferior,
                                TTablaGraficoPuntos& maximo_superior,
                                TTablaGraficoPuntos& maximo_inferior);
// Phase listing "PC.RES": the block head "   FASE: <k>" (first 8 characters trimmed "FASE:",
// then the integer k), one line skipped, then per point its start and end lines and an empty
// line, up to point NumeroVanos × DivisionesVano: the point number, then σco_sup and σco_inf
// from their fields at columns 45 and 55. No block k, or the file ending before the last point:
// "Fin de archivo en <file> buscando <what>", and what was read stays read.
void lee_tensiones_fase_pc(int k, TArchivoTexto& f, TTablaGraficoPuntos& superior,
                           TTablaGraficoPuntos& inferior);
// Summed concrete file: both tables cleared, 4 head lines skipped, then for the P =
// NumeroVanos × DivisionesVano points: start MIN, start MAX, end MIN, end MAX; MIN row: the point
// number and the field at column 16; MAX row: the field at column 16 (the top slab's top
// stress). The file ending first: "Fin de archivo en <file> buscando <what>".
void lee_tensiones_losa_superior(TArchivoTexto& f, TTablaGraficoPuntos& minimos,
                                 TTablaGraficoPuntos& maximos);
// The same rows, taking the field at column 26 (the top slab's bottom stress).
void lee_tensiones_losa_superior_inf(TArchivoTexto& f, TTablaGraficoPuntos& minimos,
                                     TTablaGraficoPuntos& maximos);
