#pragma once
// The class of the active section and the plate-buckling switches of the ULS pages: the page
// "Clase de la Sección" with its class table (one row a part: plate data, yield strength,
// centroid, buckling position and class), and the boxes "Considerar abolladura de chapas
// delgadas" that turn the buckling of the thin plates on or off in the section file.

#include <string_view>

#include "ui/dataset.hpp"

class TSeccion;

namespace app {

class TGOLTF1;

// Interface texts of the buckling position: a plate part whose buckling is considered, and one
// whose buckling is not (or a part that is not a plate).
inline constexpr int kTextoAbolladuraSi = 83;
inline constexpr int kTextoAbolladuraNo = 84;

// The class table's fields, in order.
inline constexpr const char* CAMPOS_CLASE_SECCION[] = {
    "Parte",  "Pos. Aboll.?", "Clase",    "c1 [mm]", "b [mm]",
    "c2 [mm]", "e [mm]",      "fy [MPa]", "yg [mm]", "zg [mm]"};
void crea_campos_clase_seccion(ui::DataSet& tabla);

// What a whole-number column of the section's grids takes when typed into: a class column
// ("Clase", "Clase (...)") the classes 1 to 4 of a plate and 0, the class the classification gives
// a part that is not a plate; any other (a part, point or bar number) a whole number from 1.
ui::Admite admite_columna_entera(std::string_view campo);

// Load case of an item of "Esfuerzo": 0 uniform compression (kind 0, angle 0); 1 to 4 bending
// (kind 1) about y-y (+) at 0, y-y (-) at pi, z-z (+) at 3 pi / 2, z-z (-) at pi / 2 (rad). An
// item outside 0..4 is taken as 0.
struct CasoClasificacion {
  int modo;
  double angulo;
};
CasoClasificacion caso_clasificacion(int item);

// Classifies `seccion` for the load case of the window's RadioGroupELU1 (plastic pass, then the
// elastic pass on the class-3 plates; no axial force, moment 10, on the failure plane), empties
// and fills `tabla` with one record a part (at most 50) and returns the section class, which
// LabelELU2 shows. The centroid of a part is that of the section with every other part left out.
// The section is re-read from its file (the classification repoints the plates at their class
// laws), written as "X-Provisional" in its "Auxiliar" folder, and its own name kept. Afterwards
// only the column "Pos. Aboll.?" of DBGridELU1 can be edited.
int ClasificaSeccion(TGOLTF1& ventana, TSeccion& seccion, ui::DataSet& tabla);

// The section's own file: a rolled profile ("PMet") lives as its shear-area variant in the
// "Auxiliar" folder.
bool es_perfil(const TSeccion& seccion);
void relee_seccion_clase(TSeccion& seccion);
void escribe_seccion_clase(TSeccion& seccion);
// The class check run as a step of another check: its page stays where it is (MostrarClase off
// for the call, on again afterwards, also when the check fails).
void clasifica_sin_mostrar(TGOLTF1& ventana);

// MostrarPaginaELU off while a check runs as a step of another (its page stays behind), on again
// however the step ends.
struct PaginaELUOculta {
  PaginaELUOculta();
  ~PaginaELUOculta();
  PaginaELUOculta(const PaginaELUOculta&) = delete;
  PaginaELUOculta& operator=(const PaginaELUOculta&) = delete;
};

// The effective section a check leaves in memory, written as "SecEficaz" (where the section's own
// file lives); the section keeps its names.
void escribe_seccion_eficaz(TSeccion& seccion);

}  // namespace app
