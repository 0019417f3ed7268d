#pragma once
// The tables of the beam-bridge program: field definitions of the structure table, the forces,
// displacements and reactions of the computed hypothesis, the design moments per beam and the
// envelope tables, and the fillers that copy a solved model into them. Every numeric text column
// holds its value already formatted with a fixed number of decimals and the point. The number
// columns take, when typed into a grid, what they name: bars, spans ("Vano"), beams ("Viga"),
// supports and nodes whole from 1 (the reactions' "Nudo" from 0, as that table counts them), the
// bar end of the forces table ("Seccion") 1 or 2, and the design moments' "x [m]" (the distance
// from the beam's start) from 0.

#include <array>

class TEstructura;
namespace ui {
class DataSet;
}  // namespace ui

namespace bridges::beam {

// Each defines the fields and creates the (empty) dataset.
void define_tabla_estructura(ui::DataSet& tabla);
void define_tabla_esfuerzos(ui::DataSet& tabla);
void define_tabla_desplazamientos(ui::DataSet& tabla);
void define_tabla_reacciones(ui::DataSet& tabla);
void define_tabla_momentos_vigas(ui::DataSet& tabla);
void define_tabla_envolvente(ui::DataSet& tabla);  // the fields of CamposResultadosEnvolvente

// Empties the table and writes two rows a bar: its start end ("I") and its end end ("F"), with
// the area, the St Venant torsion constant ("It [m4]") and the inertias of the bar's second and
// last section entries (m2, m4); a section whose file was not read shows the bar's own values
// at stations 1 and 2 (the unit properties of a missing section).
void llena_tabla_estructura(const TEstructura& estructura, ui::DataSet& tabla);
// The end forces of every bar, two rows a bar, as the solution gives them (its torsion turns
// about each bar's own axis, so a deck in the XY plane shows the torsion it always showed here).
void llena_tabla_esfuerzos(const TEstructura& estructura, ui::DataSet& tabla);
// One row a node: coordinates and displacements (mm and mrad).
void llena_tabla_desplazamientos(const TEstructura& estructura, ui::DataSet& tabla);
// One row a supported node (restraint 1, 3 or 5 non-zero); `sumas` receives the sums of the six
// reactions.
void escribe_tabla_reacciones(const TEstructura& estructura, ui::DataSet& tabla,
                              std::array<double, 6>& sumas);

}  // namespace bridges::beam
