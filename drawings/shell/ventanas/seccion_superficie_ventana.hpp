#pragma once
// Two small DXF tools of the drawing suite, created at start-up and shown by their own way in:
//  - TVerSeccion ("VerSeccion"): a section file ".sec" chosen in the open dialog is written as a
//    DXF drawing beside it (same name, ".dxf"), with two fixed sample dimensions;
//  - TSupCurvVar ("Superfice de Curvatura Variable apoyada en 2 Rectas"): the ruled surface of
//    variable curvature of seccion_superficie_dxf.hpp from the ten values of its list.

#include <string>

#include "drawings/shell/seccion_superficie_dxf.hpp"
#include "ui/componentes.hpp"
#include "ui/controles.hpp"
#include "ui/form.hpp"

inline constexpr const char* kErrorDatosSuperficie = "Error en Datos";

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

class TSupCurvVar : public ui::Form {
 public:
  TSupCurvVar();

  ui::Label* Label1;                       // "1. DATOS"
  ui::ValueListEditor* ValueListEditor1;   // "Parámetro" / "Valor": the ten values
  ui::BitBtn* BitBtn1;                     // "Go"
  ui::LabeledEdit* LabeledEdit1;           // "Directorio DXF": the drawing's folder
  ui::LabeledEdit* LabeledEdit2;           // "NombreDXF": the drawing's file name

  // The value in column `columna`, row `fila` (1 to 10) of the list; a text that is not a number
  // shows "Error en Datos" and gives -1000.
  double ValorReal(int columna, int fila);
  // The ten values of the list (rows 9 and 10 truncated to integers).
  DatosSuperficieCurvatura lee_datos();
  // Reads the values, creates the folder when missing, completes both fields (a final "\" for
  // the folder, ".DXF" for the name) and writes the drawing folder + name. Data with no real
  // circle show their message and write nothing.
  void BitBtn1Click();
};

// The windows' instances (created with the suite's windows; nullptr until then).
extern TVerSeccion* VerSeccion;
extern TSupCurvVar* SupCurvVar;
