#pragma once
// The composite-section engine's text listings: the characteristics of a section, its state after
// a load step, the ".VIZ" view of that state and the per-bar value line.
//
// Units in the listings: strains in per mille, stresses kg/cm2, forces Mp (t) and moments m·Mp;
// the record's part forces (kg, kg·cm) are divided by 1000 and 100000. Indented lines begin with
// 11 blanks. A number written (w:d) is right-aligned in w columns with d decimals (wider when it
// does not fit). Parts are numbered from 1 in record order.

#include <string>

#include "bridges/composite/seccion_mixta.hpp"
#include "common/archivo_texto.hpp"
#include "common/tabla.hpp"

inline constexpr int kSangriaListadoMixta = 11;
inline constexpr int kMaxBarrasValorSeccion = 1290;

// Characteristics listing: materials of every part, then the geometry of the "HO", "AE" and "RP"
// parts (every part, active or not):
//   (empty) "Caracter¡sticas de la sección:" (empty) "Materiales" (empty)
//   "Sección     Material     fk     gamma "
//   per part: i(4:0) "           " code fk(10:0) gamma(10:2)
//   (empty) "Geometr¡a" "Hormigón" heads; per "HO": i(4:0) b1(11:2) b2..xo (7:2)
//   (empty) "Acero estructural" heads; per "AE": i(4:0) b/e(13:2) h(7:2) angle°(7:2) yo(7:2)
//           kind(7:0) count(10:0)
//   (empty) "Armadura" heads; per "RP": i(4:0) area×bars(12:2) yo(7:2)
//   two empty lines.
// The material code is the part's code ("AE", "HO", "RP", "PR").
void escribe_caracteristicas_seccion(TArchivoTexto& f, const seccion_mixta& seccion);

// State listing: the forces introduced (N t, M m·t about the centroid, centroid cm), then either
// the exhausted message with 91 "*", or one line per part (strains at the part's bottom yo + h and
// top yo from its accumulated plane, stresses by the concrete law for "HO" and the steel law
// otherwise — which writes the state code of steel parts), and the accumulated totals.
// `parte_referencia` must lie in 1 to 20 (ErrorRango otherwise) and is not otherwise used.
void escribe_estado_seccion(TArchivoTexto& f, seccion_mixta& seccion, int parte_referencia,
                            bool agotada, double momento, double axil, double cdg);

// The ".VIZ" view: ArchivoDatos + ".VIZ" is created (crea_archivo_zir), written, closed and loaded
// into the results panel's listing text box (salida_vista_seccion()). "PR" parts are left out,
// the others keep their record number. Returns the file's path.
std::string escribe_estado_seccion_viz(const seccion_mixta& seccion);
// The same view written into an open file (the body of escribe_estado_seccion_viz).
void escribe_vista_estado_seccion(TArchivoTexto& f, const seccion_mixta& seccion);

// The per-bar values of the post-processor: per bar n (1 to 1290) two reals, [n][1] for the first
// end and [n][2] for the second.
using TValoresBarraSeccion = TablaFija<TablaFija<double, 1, 2>, 1, kMaxBarrasValorSeccion>;
// Per-bar value line: b = valores[n][1] (extremo_inicial) or [n][2]; when b > 0.001,
// seccion.valor_barra := x·1000/2/b; then the line n(3:0) b(10:2) valor_barra(10:2).
// n outside 1 to 1290: ErrorRango.
void escribe_valor_barra_seccion(TArchivoTexto& f, int barra, bool extremo_inicial, double x,
                                 seccion_mixta& seccion, const TValoresBarraSeccion& valores);
