#pragma once
// The fields of a frame model that the structure file's reader (TEstructura::LeeEstructura) fills,
// for the rows of the structure file (".eDAT"): the counts and the groups; each bar's name and
// group, its two ends (coordinates [m], node number, support stiffnesses), its twelve connection
// stiffnesses, its section names, E and G [kN/m2] and the area and second moments of its three
// stations [m2, m4]; each node of the node table (coordinates, support stiffnesses, incidences).
// Bars and nodes are counted from 1 in the names. Coordinates are named "coordenada ..." and
// support stiffnesses "muelle ...".

#include "formatos/tests/ayuda_ida_vuelta.hpp"

class TEstructura;

namespace ida_vuelta {

Campos campos_estructura(const TEstructura& e);

}  // namespace ida_vuelta
