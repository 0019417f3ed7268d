#pragma once
// Opening, saving and listing the handbook's sections: the active section opened from a file and
// shown on "Ver Sección", the generic section saved under its name, the window's list of the
// project's section files and the frame pages' section choices, the section manager
// "Gestor Secs.", the active section sent to the report and shown in the parametric box frame.
// The handlers are members of TGOLTF1 (golt_f1.hpp, region "secciones"); here are the module's
// state and the two name helpers of the section manager. The part shown on "Ver Sección" is
// ParteActual (estado_golt.hpp).
//
// Section files live in the project's "Secciones\" folder (CarpetaProyectoActual ends in "\"),
// their materials in "Materiales\", the report pieces in "Memoria\". Part numbers count from 1.
//
// The compactness file "SECCIONES\AUXILIAR\COMPACIDAD.ACT" of the project holds one block: every
// open (also a cancelled one) rewrites it with the active section's compactness, so the reader,
// which takes the first block, always finds the active section's choices.

#include <functional>
#include <string>

class TSeccion;

namespace app {

// True once a section has been opened into SeccionPrincipal; "Visualizar" does nothing before.
extern bool SeccionCargada;

// The first calculation button of the general limit-state frame, which the limit-state checks
// bind; DividePerfilesMetalicos runs it once the active section has been re-read. Unbound, the
// request ends with the message that the function is not available yet.
std::function<void()>& calculo_general_elu();

// Back to a program that has just started: no section opened, the link unbound.
void reinicia_secciones_golt();

// Opening a section file into one of the handbook's section objects (the generic editor's "Abrir"
// and "Sección" > "Abrir"): `lee` sets the folders and name of a copy of `seccion` and reads it
// as the page reads it; what the pages show of it at once is then worked out on the copy: the
// area check and every row of the properties table (one a part, holes included, and the total
// row). Only a section that passes replaces `seccion`. One that does not leaves the object, the
// window and the project's files as they were and ends the request: after the reader's own
// message (it names the file), or with
//   No se puede abrir la sección del archivo <file>: <cause>
// (`archivo`, in the host's form) when the cause does not name the file itself.
void abre_seccion_comprobada(TSeccion& seccion, const std::string& archivo,
                             const std::function<void(TSeccion&)>& lee);

// Tells the user that the section `nombre` has been saved: interface text 60, the name, interface
// text 61, in an information box.
void avisa_seccion_grabada(const std::string& nombre);
// The question before a file `archivo` of `carpeta` is replaced: ui::mrYes at once when there is
// no such file; otherwise the answer (Yes, No, Cancel) to
//   <interface text 72><name><interface text 73>
// followed by a line with `nota` when one is given, <name> the file's name as it is on disk
// (the host finds it whatever the case of the name given).
int pregunta_sustitucion_archivo(const std::string& carpeta, const std::string& archivo,
                                 const std::string& nota = {});
// Whether a section may be saved as `archivo` in `carpeta`: a file there already (whatever the
// case of its name) is replaced only after Yes to the question that names it.
bool confirma_sustitucion_seccion(const std::string& carpeta, const std::string& archivo);

// Filter of the section manager: `filtro` split at "/" into f1, f2, f3; the name passes when f1
// occurs in it, f2 occurs after the first character of that occurrence and f3 after the first
// character of the occurrence of f2 ("x/-/-": an "x" followed later by two "-"). Missing parts
// are empty and always occur.
bool filtra_nombre_seccion(const std::string& nombre, const std::string& filtro);

// The dimensions a generated rectangular section carries in its file name,
// [prefix]R<width cm>x<depth cm>-<bars along the width>_<bars along the depth>-<diameter mm>.SEC.
// A width that is not a number reads 0; any other field that is not a number reads -1000.
struct NombreSeccionRectangular {
  double ancho = 0.0;
  double canto = 0.0;
  double diametro = 0.0;
  int barras_ancho = 0;
  int barras_canto = 0;
};
NombreSeccionRectangular lee_nombre_seccion_rectangular(const std::string& nombre);

}  // namespace app
