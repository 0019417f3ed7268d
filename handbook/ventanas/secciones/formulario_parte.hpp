#pragma once
// The part form of "Crear Sec. Gen." and "Ver Sección": the form, the part table and the drawings
// of one part, and the properties table of a section. The part stepping, deletion, table rows and redraws are handlers of the main window
// (formulario_parte.cpp).

#include <string>

#include "ui/controles.hpp"
#include "ui/dataset.hpp"
#include "ui/lienzo.hpp"

class TSeccion;

namespace app {

class TGOLTF1;

// The ten controls the part form fills, in the order the form takes them.
struct ControlesFormularioParte {
  ui::LabeledEdit* grupo = nullptr;       // "Grp."
  ui::ComboBoxEx* material = nullptr;     // material of the part
  ui::Image* imagen_parte = nullptr;      // the part's drawing
  ui::Image* imagen_seccion = nullptr;    // the whole section
  ui::DataSet* propiedades = nullptr;     // properties table
  ui::DataSet* tabla_parte = nullptr;     // part table
  ui::LabeledEdit* numero_barras = nullptr;  // "nº Barras"
  ui::LabeledEdit* diametro = nullptr;       // "fi [mm]"
  ui::LabeledEdit* z0 = nullptr;             // "Z0 [m]"
  ui::RadioGroup* tipo = nullptr;            // kind of part
};

// The editor's and the viewer's controls.
ControlesFormularioParte controles_formulario_editor(TGOLTF1& ventana);
ControlesFormularioParte controles_formulario_visor(TGOLTF1& ventana);

// Fills the form, the part table and the drawings for part n of the section (`ejes` draws the
// axes): its kind, material, group and rows, the diameter and bar count of a bar part, the Z0 of
// a trapezoid part (blank for the parts that have none). The kind handler of the radio group the
// controls hold lays the part table out. A part number outside 1 ... N leaves the form as it is.
// `ver_seccion` marks a form shown read-only.
void CargaDatosFormularioParte(TGOLTF1& ventana, TSeccion& seccion, int n, bool ejes,
                               bool ver_seccion, const ControlesFormularioParte& controles);

// Refills the properties table: the section read again from its file (`auxiliar`: centred;
// `perfil`: the rolled profile's variant of the auxiliary folder), then one row a part and the
// total row labelled with interface text 11 (no "Grupo"). The section ends with all parts
// included.
void LlenaTablaPropiedades(TSeccion& seccion, ui::DataSet& tabla, bool auxiliar, bool perfil);

// Writes the rows of the properties table from the section in memory (no file read).
void escribe_filas_propiedades(TSeccion& seccion, ui::DataSet& tabla);

// Binds the part form's and the properties table's links and the page handlers of this module.
void enlaza_formulario_parte(TGOLTF1& ventana);

}  // namespace app
