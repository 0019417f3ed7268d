#pragma once
// What the three serviceability steps of the twin-girder post-processor (local plastification,
// cracking, cambers and vibration) share: the bar and station numbering, abscissas and span
// lengths, the support zones, the readers of the stage moments, the isostatic stress tables, the
// result tables of the older frame-program format and the section-property tables, and the left
// part of their listing lines.
//
// Numbering: N spans of D bars; bars 1 .. N·D, stations 1 .. N·D + 1; bar n runs from station n
// to n + 1 and is treated at side 1 (station n) and side 2 (station n + 1); bar n lies in span
// (n - 1) / D + 1; the stations k·D + 1 (k = 0 .. N) are the supports. Bar n of girder g is the
// frame program's girder element of that label (etiquetas_barras_bj.hpp).
//
// Units: lengths in m; forces in t, moments in t·m; stresses are computed in kp/cm2 as
// 0.1·M·y/I (M in t·m, y in m, I in m4) and listed divided by 10 under [MPa]; the isostatic
// stress tables hold MPa and enter the sums multiplied by 10. Depths are measured downward from
// the top face of the top slab.

#include <array>
#include <string>
#include <vector>

#include "bridges/composite/listados_seccion_mixta.hpp"
#include "bridges/twin_girder/etiquetas_barras_bj.hpp"
#include "bridges/twin_girder/replanteo_bj.hpp"

// The deck of the job: spans, divisions per span and the setting-out points of the deck axis.
struct TableroElsBJ {
  int vanos = 0;
  int divisiones = 0;
  TablaReplanteo replanteo;  // heavy (1291 records): keep on the heap or in a long-lived object
  EtiquetasBJ etiquetas() const { return EtiquetasBJ(vanos * divisiones); }
};

// Reads the spans and divisions (lee_divisiones_tablero_bj) and the setting-out points
// (lee_replanteo_planta_bj of BaseObra) of the job.
void lee_tablero_els_bj(TableroElsBJ& t);

// Bar n's span; the station of bar n at side `lado` (1 start, 2 end).
inline int vano_barra_els_bj(int n, int divisiones) { return (n - 1) / divisiones + 1; }
inline int seccion_lado_els_bj(int n, int lado) { return n + lado - 1; }

// Chainage pK(s) of station s; abscissa x(s) = pK(s) - pK(1); length of span j; the abscissa
// within its span of the station of bar n at side `lado`.
double pk_seccion_els_bj(const TableroElsBJ& t, int s);
double abscisa_seccion_els_bj(const TableroElsBJ& t, int s);
double longitud_vano_els_bj(const TableroElsBJ& t, int j);
double abscisa_en_vano_els_bj(const TableroElsBJ& t, int n, int lado);
// The support-zone rule is es_zona_apoyo_bj (losa_estacion_bj.hpp).

// The stage moments of BaseObra + ".MET" ([n][1] start, [n][2] end of bar n, t·m). A missing
// file is first written by escribe_momentos_metal_bj with CarpetaKalmor + "/" + NombreObra +
// ".K4P/"; an existing one is used unchanged. "[MYMETAL]" is searched (log "ZIR.LOG"); per bar a
// line whose fields 2 and 3 are the moments, then a skipped line. A malformed value halts with
// "Error al leer de archivo <BaseObra>.MET en barra <n>".
void lee_momentos_metal_els_bj(int vanos, int divisiones, TValoresBarraSeccion& momentos);

// Six isostatic stresses (MPa) of one station: top slab top and bottom fibres, steel section top
// and bottom, bottom slab top and bottom.
using TensionesIsostaticasBJ = std::array<double, 6>;
// The table BaseObra + "." + extension ("TEM" or "TNS"): after "[TENSIONES EN LA SECCIÓN]" (log
// "ZIR.LOG") five lines are skipped, then one line per station 1 .. N·D + 1, fields 3 to
// 2 + `columnas`: 4 reads the top slab and the steel, 6 the bottom slab too (only the table of a
// deck with a bottom slab holds those columns; the others stay 0). Element s - 1 of the result is
// station s (the start of bar s, the end of bar s - 1). A malformed value halts with "Error al
// leer de archivo <BaseObra>.<extension> en sección <s>".
std::vector<TensionesIsostaticasBJ> lee_tensiones_isostaticas_els_bj(const std::string& extension,
                                                                     int vanos, int divisiones,
                                                                     int columnas);

// Least and greatest value of one component at one side of one bar of a result table.
struct ExtremosKm2ElsBJ {
  double minimo = 0.0;  // from the MIN row
  double maximo = 0.0;  // from the MAX row
};
// Bar n at side `lado` of the table "!<tabla>.00<componente>" of the set "svf"
// (ruta_tabla_km2_bj), built beforehand with traduce_envolvente_km2(componente, "svf", ...).
// Component 5 (My): field 7 of the MIN row, field 5 of the MAX row; component 3 (Vz): fields 5
// and 3. The rows are the lines after the 12 head lines (kLineasCabezaKm2BJ) plus 7 (n - 1) +
// 3 (lado - 1). The file is opened for every call. A malformed or missing value halts with
// "Error al leer de <path> en barra <n>".
ExtremosKm2ElsBJ lee_barra_km2_els_bj(const std::string& tabla, int componente, int n, int lado);

// Centroid depth (m below the top face of the top slab) and second moment (m4) of one girder
// column of a section-property table.
struct CdgInerciaElsBJ {
  double y = 0.0;
  double I = 0.0;
};
// Column c (1 left, 2 right, 3 central) of station s of BaseObra + "." + extension ("SME",
// "SLO", "S0F", "S0N", "SFF", "SFN"): fields 3c + 1 and 3c + 2 of the station's line, read with
// lee_valor_tabla_bj (its message on a malformed value).
CdgInerciaElsBJ lee_seccion_tabla_els_bj(const std::string& extension, int s, int c);
// The girder of least inertia of station s of a composite table ("S0F", "SFF"): columns 1 and 2,
// and 3 when the line has 10 fields or more; column 2 is kept when I1 >= I2, else column 1; then
// column 3 replaces the kept one only when strictly smaller. A malformed or missing value halts
// with "Error al leer de archivo <BaseObra>.<extension> en la sección <n>" (n: the bar number).
CdgInerciaElsBJ viga_menor_inercia_els_bj(const std::string& extension, int s, int n);

// The left part of a line of the plastification and cracking listings: three blanks; the span
// number in 3 characters on the first line of the first bar of a span at side 1
// (`primera_linea`), three blanks otherwise; then, with `con_abscisa`, the abscissa within the
// span (8:2) and "    der " at side 1 or "    izq " at side 2.
std::string parte_izquierda_listado_els_bj(int n, int lado, int divisiones, bool primera_linea,
                                           bool con_abscisa, double abscisa_vano);
