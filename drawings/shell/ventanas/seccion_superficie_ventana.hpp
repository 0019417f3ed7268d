#pragma once
// Two small DXF tools of the drawing suite, created at start-up and shown by their own way in:
//  - TVerSeccion ("VerSeccion"): a section file ".sec" chosen in the open dialog is written as a
//    DXF drawing beside it (same name, ".dxf"), with two fixed sample dimensions;
//  - TSupCurvVar ("Superfice de Curvatura Variable apoyada en 2 Rectas"): the ruled surface of
//    variable curvature of seccion_superficie_dxf.hpp from the ten values of its list.

#include <string>

#include "drawings/shell/seccion_superficie_dxf.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/componentes.hpp"
#include "ui/controles.hpp"
#include "ui/form.hpp"

// Writes the section file `ruta` (system form) as folder + name + ".dxf" beside it: the section
// read with its materials from the folder "Materiales" of the section folder's parent, drawn in
// colour 1 on layer "SECCIONES" with its bars (handles from 1000), and two aligned dimensions on
// layer "COTASOBL" with the style "STANDARD": (1, 2, 0)-(2, 7, 0) at 0.3 without text and
// (-1, -2, 0)-(-2, -3, 0) at 0.5 with the text "pONGO UN TEXTO". The drawing templates come from
// the program folder. The drawing's path. A section or drawing that cannot be read or written
// ends the request with the file helpers' message; a half-written drawing is removed.
std::string exporta_seccion_dxf(const std::string& ruta);

class TVerSeccion : public ui::Form {
 public:
  TVerSeccion();

  ui::Label* Label1;             // "GENERA UN ARCHIVO .DXF"
  ui::BitBtn* BitBtn1;           // "EJECUTAR"
  ui::OpenDialog* OpenDialog1;   // "*.sec", from "RUdExeDir"

  // Asks for the section file and exports it; a cancelled dialog does nothing.
  void BitBtn1Click();
};

// The most divisions of the surface in each direction: a drawing of up to a million points.
inline constexpr int kMaxDivisionesSuperficie = 1000;

class TSupCurvVar : public ui::Form {
 public:
  TSupCurvVar();

  ui::Label* Label1;                       // "1. DATOS"
  ui::ValueListEditor* ValueListEditor1;   // "Parámetro" / "Valor": the ten values
  ui::BitBtn* BitBtn1;                     // "Go"
  ui::LabeledEdit* LabeledEdit1;           // "Directorio DXF": the drawing's folder
  ui::LabeledEdit* LabeledEdit2;           // "NombreDXF": the drawing's file name

  // The ten values of the list, each within what the surface admits: the angle alpha between -90
  // and 90 degrees (both excluded: its tangent gives the first edge), the length L and the radii
  // Ri and Rf > 0, the edge points (y, z) any number, the divisions nSecLong and nSecTransv whole
  // numbers from 1 to kMaxDivisionesSuperficie. Each row is read as every value list's row
  // (ui::lee_fila_lista): refused by its key ("L[m]"), the list marked, when it is not one number
  // within its range.
  DatosSuperficieCurvatura lee_datos();
  // Reads the values (a refused one ends the request before anything is made), creates the folder
  // when missing, completes both fields (a final "\" for the folder, ".DXF" for the name) and
  // writes the drawing folder + name. Data with no real circle show their message and write
  // nothing.
  void BitBtn1Click();
};

// The windows' instances (created with the suite's windows; nullptr until then).
extern TVerSeccion* VerSeccion;
extern TSupCurvVar* SupCurvVar;
