#pragma once
// Member sections, deck surface and bar groups of the 3D model (part of the model step,
// modelo_3d_bj.hpp), written into the structure file after the bars and the releases under the
// bearings; the section rules are applied again, with other names for some members, in every
// construction stage and limit-state model (fases_modelo_bj.hpp).
//
// A section line names the start and the end section of a bar ("S O S A '<start>' U E '<end>' U
// Sn <bar>", escribe_seccion_barra_bj); each name is a section file of the section step. Numbers
// are decimal without blanks. Initial model, per member:
//   connection                    "Conexion" / "Conexion"
//   lintel bar j of support s     "Dintel" s "Seccion" j / "Dintel" s "Seccion" (j + 1)
//   pier shaft j of support s     "Pila" s "Fuste" j "Sup" / "Pila" s "Fuste" j "Inf"
//   girder g, element k           "ELST0Viga" g "Sec" k / "ELST0Viga" g "Sec" (k + 1)
//   top slab, strips 1 and n + 1  "Voladizo" k;  strips 2 .. n  "VigaTrans" k (both ends)
//   bottom slab at station k      "LosaInferior" k (both ends)
//   diaphragm profile p           "Diafragma" p "Secc" k (both ends)
// A stage replaces the girder prefix per element and may make top-slab or bottom-slab bars
// "LosaFlexible" per station (SeccionesBloqueBJ).
//
// Bars are found by label in the in-memory bar listing (ModeloTableroBJ::barras). A bar the
// listing lacks is reported (avisa_barra_ausente_bj) and its line is not written; the lintel
// labels, searched beyond the lintel's own bars, and the group members are looked up silently
// and only the bars found are named.
//
// Symbols: N elements per girder, stations k = 1 .. N + 1, n girders, m spans.

#include <functional>
#include <string>

#include "bridges/twin_girder/modelo_tablero_bj.hpp"

// Fixed name of an uncast (flexible) slab section.
inline const std::string kLosaFlexibleBJ = "LosaFlexible";

// The section names a block gives where they differ from the initial model. Empty functions keep
// the initial model's names.
struct SeccionesBloqueBJ {
  // Girder prefix of element k (1 .. N), all girders: "ELST0Viga" in the initial model.
  std::function<std::string(int k)> prefijo_viga;
  // True when the top-slab bars of station k take "LosaFlexible".
  std::function<bool(int k)> losa_superior_flexible;
  // True when the bottom-slab bars of station k take "LosaFlexible".
  std::function<bool(int k)> losa_inferior_flexible;
  // True: the bottom-slab bars are sought at every station, silently (found only); false: at the
  // stations of a bottom-slab stretch, a missing bar reported.
  bool losa_inferior_todas_estaciones = false;
};

// The section lines of a block, in the order connections, lintels, pier shafts, girders, top
// slab, bottom slab (only with bottom slab), diaphragms; the status texts of the current action.
void escribe_secciones_modelo_bj(const ModeloTableroBJ& modelo, const SeccionesBloqueBJ& nombres);

// "Creando superficie de tablero": an empty line, the plane "PlanoTablero" at the left deck edge
// of station 1 and the level Z = 100 - top-slab depth (column 12 of BaseObra + ".CDG") of station
// N + 1, an empty line and the surface with the outline: right edges of stations 1 .. N + 1, then
// left edges of stations N + 1 .. 1, all at that level. Needs ModeloTableroBJ::replanteo.
void escribe_superficie_tablero_bj(const ModeloTableroBJ& modelo);

// "Creando subsistemas": the nine bar groups ('VIGA IZQUIERDA', 'VIGA DERECHA', 'VIGA CENTRAL'
// with 3 or more girders, 'LOSA SUPERIOR', 'LOSA INFERIOR' with bottom slab, 'PERFIL 1 DE
// DIAFRAGMA' and 'PERFIL 2 DE DIAFRAGMA' by the profile count, 'PILAS Y DINTELES', 'APOYOS').
// 'VIGA CENTRAL' holds girder n div 2 + 1.
void escribe_grupos_barras_bj(const ModeloTableroBJ& modelo);

// The initial block after the bars and the bearing releases: the initial section lines, the deck
// surface, the bar groups and the end of the block (an empty line, a line of one blank, "ENDE").
void escribe_secciones_iniciales_bj(const ModeloTableroBJ& modelo);
