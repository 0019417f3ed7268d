#pragma once
// "Secs. Param.": welded steel sections from a few plates (I section, built-up rectangular tube,
// section with two webs, circular tube), built into `SeccionParametrica`, written as the
// provisional section "X-Provisional" in the project's auxiliary folder, drawn, and saved under
// the proposed (or edited) name in the project's "Secciones\" folder. The handlers are methods of
// TGOLTF1 (pagina_secs_param.cpp).
//
// Plates are typed in mm in the grid and handed to the generator in m (index 0 for plate 1): b and
// e above 0, the two-web section's dx of plate 2 as an inset of its webs, each bounded by what the
// section can hold with the plates before it (pagina_secs_param.cpp), refused by cell; a dx the
// kind does not use takes 0 when it is not a number. The proposed name carries the texts as
// typed: prefix, then "b<b>e<e>-" per plate, then the steel's name.

#include <string>

#include "handbook/ventanas/secciones/chapas_secs_param.hpp"
#include "ventanas_comunes/ayudas_controles.hpp"
#include "ui/controles.hpp"
#include "ui/dataset.hpp"
#include "ui/dbgrid.hpp"

namespace app {

// The last parametric kind built: 0 I section, 1 built-up tube, 2 two webs, 3 circular tube,
// kTipoRectanguloRigidez the stiffness window's rectangle (its one plate row b x e is the
// rectangle's width and depth); -1 until one is built (rebuilding then builds nothing, saving
// saves nothing). "Grabar" builds the section of that kind again from the plate grid as it stands
// and saves it: a cell the build would refuse refuses the save.
extern int TipoSecParam;
inline constexpr int kTipoRectanguloRigidez = 4;

// Name of the provisional section every build writes (left out of the lists of sections).
inline constexpr const char* NOMBRE_SECCION_PROVISIONAL = "X-Provisional";

// What each kind uses and writes.
struct TipoSeccionParametrica {
  int chapas;          // plates the builder reads (the grid may hold no more)
  const char* prefijo;  // of the proposed name
  const char* tipo;     // kind text written into the section
};
// Kind k (0 to 3) of the table.
const TipoSeccionParametrica& tipo_seccion_parametrica(int k);

// Lays the page out, from the top down and nothing over anything else: the tool bar along the
// top (22 high), the caption at (0, 26), the combo at (0, 45), 145 wide, the name edit at
// (150, 45), 200 wide, with its label above it, the image 762 x 420 at top 72, the grid 762 x 110
// at top 500; every grid column with its title centred, width 80, cells right-aligned, the columns
// of `solo_lectura` read-only on the menu-bar colour and the others editable on the window colour,
// then the title colours. Captions: interface texts 22 and 23 when the language holds them.
void dispone_pagina_sec_param(ui::Image& imagen, ui::DBGrid& rejilla, ui::ToolBar& barra,
                              ui::ComboBoxEx& acero, ui::Label& rotulo, ui::LabeledEdit& nombre,
                              const ConjuntoColumnas& solo_lectura);

// Adjusts the plate rows for kind k: kinds 0 and 2 get rows up to plate 3, kind 1 loses the
// plates from 3 on and gets rows up to plate 2, kind 3 keeps only its first row when that is
// plate 1 (a grid left without rows gets plate 1). Rows appended: "b [mm]" "200", "e [mm]" "12",
// "alpha " "0", "dx [mm]" "0".
void ajusta_filas_chapas(ui::DataSet& chapas, int tipo);

// Back to a program that has just started (tests).
void reinicia_pagina_secs_param();

}  // namespace app
