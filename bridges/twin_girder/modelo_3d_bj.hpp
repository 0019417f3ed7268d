#pragma once
// Step 2 of the twin-girder pre-processor, "Modelo 3D": the bar model of the deck for the frame
// program. Support nodes, the bars of lintels, pier shafts, girders, top slab, diaphragm profiles,
// bottom slab and the vertical connections between them go into the structure file
// (estructura_kalmor4_bj.hpp) and, with their labels, into the bar listing BaseObra + ".CBA"
// (listado_barras_bj.hpp); then the member sections, the deck surface, the bar groups, the
// construction stages and the limit-state models (secciones_modelo_bj.hpp, fases_modelo_bj.hpp).
//
// Bar labels: etiquetas_barras_bj.hpp (girder g, element k: 100000 + 1000 g + k on a deck of up to
// 999 elements). Levels: Z = 100 - depth.
// The stations of a span without intermediate diaphragms (and an interior support before it)
// have no diaphragm bar and no connection level for the profiles: their section tables hold no
// profile there.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "bridges/twin_girder/datos_obra_bj.hpp"
#include "bridges/twin_girder/estructura_kalmor4_bj.hpp"
#include "bridges/twin_girder/etiquetas_barras_bj.hpp"
#include "bridges/twin_girder/listado_barras_bj.hpp"
#include "bridges/twin_girder/modelo_tablero_bj.hpp"
#include "bridges/twin_girder/replanteo_bj.hpp"
#include "common/tabla.hpp"
#include "section/pilas_secciones_tipo.hpp"

// Lintel positions of an interior support: the transverse distances (m) from girder 1 to the
// lintel's nodes, from the plan distances of girder 1's point to each shaft's point and to every
// other girder's point (at most 24 values). The values are sorted; an entry below 0.05 m never
// starts a bar; the first entry at 0.05 m or more from its successor (a successor, not an unset
// slot) is position 1, and the successor of every further entry that differs from it follows.
// Empty when no entry qualifies as position 1: the lintel cannot be placed.
std::vector<double> calcula_posiciones_dintel_bj(const std::vector<double>& distancias);

// The step. `barra_paso` and `barra_accion` as in preproceso_secciones_bj (null: the principal
// status sink for the actions).
void preproceso_modelo_3d_bj(SalidaEstado* barra_paso = nullptr,
                             SalidaEstado* barra_accion = nullptr);
