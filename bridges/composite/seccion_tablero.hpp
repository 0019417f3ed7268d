#pragma once
// The composite section types of the deck and their placing along it: reading the types and the
// bar assignment of the job's data file, the characteristics tables of every type (gross, gross
// cracked, steel), its section script for the frame program, and the interior-geometry files of
// the drawings.
//
// Deck numbering: NumeroVanos spans (at most 43) of DivisionesVano bars (at most 30); bar j of
// span i is bar (i − 1)·DivisionesVano + j. Section types are numbered from 1. Tables are 1-based
// and live until the next run.
//
// Blocks read from the data file (ArchivoDatos):
//   **SECCIONES_TIPO_MIXTA   next line: the number of section types
//   *SEC_MIX_<n>             one section type (seccion_mixta.hpp)
//   **SECCIONES_EN_BARRAS    per span in order: a line "c m" (c assignment lines, m the count of
//                            transverse stiffeners of the span), then c lines
//                            "first_bar last_bar start_type end_type" (bars within the span; a
//                            line whose last bar precedes its first assigns nothing; a later line
//                            overwrites an earlier one)
//
// Files written (CarpetaProyecto + NombreObra + name, BaseObra + extension):
//   "SECB.RES", "SECF.RES", "SECM.RES": the listing header (module 1, margin 5, TituloProyecto),
//     then after the 5-blank margin: 74 "_"; the title; 74 "_";
//     "Sección   cdg        Ar        Iy       Iz        Ix";
//     "           m         m2      E-02 m4  E-02 m4   E-02 m4"; 74 "_"; then per type an empty line
//     and its row (escribe_caracteristicas_seccion_res, escritos_seccion_mixta.hpp).
//   ".INT": "**GEOMETRIA_SEC_INT", then per span i and bar j = 2 .. DivisionesVano the nine
//     interior-geometry values of type TipoSeccionInicioBarra[i][j];
//   ".RIO": "**GEOMETRIA_RIOSTRAS", then per span i the values of TipoSeccionInicioBarra[i][1],
//     and last those of TipoSeccionFinBarra[NumeroVanos][DivisionesVano] (NumeroVanos + 1 lines).
//     Each value (10, 4), m, in the order of calcula_geometria_seccion_intermedia, nothing between.
//   CarpetaKalmor + "ZIR.$SG\" + NombreObra + "tab.$KM\SXB<n>.qs": the section script of type n.

#include <functional>
#include <string>
#include <vector>

#include "bridges/composite/seccion_mixta.hpp"
#include "bridges/composite/modelo_tablero.hpp"
#include "common/archivo_texto.hpp"
#include "common/tabla.hpp"

inline constexpr int kMaxSeccionesTipoTablero = 1291;
inline constexpr int kMaxDivisionesVano = 30;

// Per span and bar (1-based both).
using TTablaBarrasVano = TablaFija<TablaFija<int, 1, kMaxDivisionesVano>, 1, kMaxVanosTablero>;

extern int NumeroSeccionesTipo;
// Each type as read, every part active, with its gross characteristics (cdg, area, Iy, Iz, Ix).
extern TablaFija<seccion_mixta, 1, kMaxSeccionesTipoTablero> SeccionesBrutas;
// Each type without its top slab (the cracked section), with its characteristics.
extern TablaFija<seccion_mixta, 1, kMaxSeccionesTipoTablero> SeccionesBrutasFisuradas;
// The section type at the start and at the end of every bar; 0 when none is assigned.
extern TTablaBarrasVano TipoSeccionInicioBarra;
extern TTablaBarrasVano TipoSeccionFinBarra;
// Per span: the spacing of its transverse stiffeners, LongitudVano/(m + 1) (m).
extern TablaFija<double, 1, kMaxVanosTablero> SeparacionRigidizadores;

// Reads the section types and their assignment from `archivo` and writes the three tables, the
// section scripts and the geometry files. First it makes the folders the run writes into (an
// existing one is no error): CarpetaKalmor itself, its "ZIR.$SG" and there NombreObra + "tab.$KM",
// "pl.$KM", "svf.$KM", "crf.$KM", "svnf.$KM", "crnf.$KM"; CarpetaProyecto + NombreObra + "F.$VM"
// and + "NF.$VM", the folders of the deck's time-dependent models. `modo` does not change the run. A bar left without a
// start or end type ends the request with "Vano: <i> Barra: <b> Secci¢n_tipo no asignada".
void lee_secciones_mixtas_zevu(const std::string& archivo, int modo);
// One line of **SECCIONES_EN_BARRAS: bars first .. last of the span get the section types
// inicio (start) and fin (end).
struct asignacion_secciones {
  int primera = 0, ultima = 0, inicio = 0, fin = 0;
};
// Reads **SECCIONES_EN_BARRAS of `archivo` and hands each span in order to `vano`: its number, its
// count of transverse stiffeners and its lines as written. Shows nothing (the model's reading shows
// "Lectura de asignación de secciones tipo..." before it; the general data listing nothing).
void lee_secciones_en_barras(
    const std::string& archivo,
    const std::function<void(int, int, const std::vector<asignacion_secciones>&)>& vano);
// Writes ".INT" and ".RIO" from SeccionesBrutas and the assignment tables.
void escribe_geometria_secciones_int_rio();

// The head of a composite-bridge table: the listing header (module 1, margin 5,
// TituloProyecto), then, each after the margin, 74 "_", `titulo`, 74 "_", the column heads one a
// line, 74 "_".
void escribe_cabeza_tabla_tablero(TArchivoTexto& f, const std::string& titulo,
                                  std::initializer_list<const char*> columnas);
