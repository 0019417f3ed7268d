#pragma once
// The class of the active section and the plate-buckling switches of the ULS pages: the page
// "Clase de la Sección" with its class table (one row a part: plate data, yield strength,
// centroid, buckling position and class), the boxes "Considerar abolladura de chapas delgadas"
// that turn the buckling of the thin plates on or off for a run, with the notice beside each of
// what the run left out, and the active section's working copy the pages read and write.

#include <string>
#include <string_view>
#include <vector>

#include "ui/dataset.hpp"

class TSeccion;
namespace ui {
class CheckBox;
}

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
// laws), written as "X-Provisional" beside its working copy, and its own name kept. Afterwards
// only the column "Pos. Aboll.?" of DBGridELU1 can be edited.
int ClasificaSeccion(TGOLTF1& ventana, TSeccion& seccion, ui::DataSet& tabla);

// The pages work on the active section's working copy, in the project's auxiliary folder
// (carpeta_auxiliar_proyecto), and never write the user's section files. A rolled profile
// ("PMet") of the project's section folder has its copy already: its shear-area variant, in the
// "Auxiliar\" folder beside the profile's file, which is the project's auxiliary folder. A
// profile opened from any other folder moves onto copies of its file and its variant in the
// auxiliary folder (the variant in its "Auxiliar\" sub-folder; lleva_perfil_al_proyecto), so that
// nothing is read from or written beside the folder it came from. Any other section, from the
// project or from any other folder, moves onto its copy "<name>.SEC" of the project's auxiliary
// folder (carpeta_seccion becomes that folder, nombre_archivo "<name>.SEC") the first time a page
// reads or writes it, so that every later reading of the section by its own folder and name (the
// section engine's included) reads the copy.
bool es_perfil(const TSeccion& seccion);
void lleva_perfil_al_proyecto(TSeccion& seccion);
bool en_copia_trabajo(const TSeccion& seccion);
// Where a working copy and what the pages derive from it (the provisional and effective sections)
// are written: the project's auxiliary folder; a rolled profile's variant folder for a profile.
std::string carpeta_auxiliar_seccion(const TSeccion& seccion);
// A page's own working file `nombre`.SEC (the generic section's "Auxiliar", the parametric
// page's "X-Provisional"): the section named so and pointed at the project's auxiliary folder
// (made when missing), where it is written and read back, never among the user's sections.
void nombra_archivo_trabajo(TSeccion& seccion, const std::string& nombre);
// The open project's auxiliary folder (carpeta_auxiliar_proyecto), made when missing.
std::string carpeta_trabajo_proyecto();
// Reads the section again from its working copy (the user's file the first time, which is then
// copied); writes it to its working copy.
void relee_seccion_clase(TSeccion& seccion);
void escribe_seccion_clase(TSeccion& seccion);
// The project's compactness file, "SECCIONES\AUXILIAR\COMPACIDAD.ACT" of the project folder, and
// its writing: one block, the section's (its shear-area variant's for a rolled profile whose
// variant is there), the folder made when missing.
std::string archivo_compacidad_proyecto();
void escribe_compacidad_proyecto(const TSeccion& seccion);

// The class check run as a step of another check: its page stays where it is (MostrarClase off
// for the call, on again afterwards, also when the check fails).
void clasifica_sin_mostrar(TGOLTF1& ventana);

// A check or diagram applies its buckling box to the working copy for its run alone: the section's
// own marks (the copy's when the outermost run starts: the file's, or the buckling choices saved
// on the class page) go back into the copy when that run ends, however it ends, and, when it ends
// normally, the class page is filled again from them. The class shown is then the section's, not
// the box's of the last run. Runs started inside a run (the axial checks of the diagrams) leave
// this to the outer one.
class AbolladuraDeEjecucion {
 public:
  explicit AbolladuraDeEjecucion(TGOLTF1& ventana);
  ~AbolladuraDeEjecucion();
  AbolladuraDeEjecucion(const AbolladuraDeEjecucion&) = delete;
  AbolladuraDeEjecucion& operator=(const AbolladuraDeEjecucion&) = delete;

 private:
  // Counts the run among those under way until it ends (termina) or its start throws.
  struct Cuenta {
    Cuenta();
    ~Cuenta() { termina(); }
    Cuenta(const Cuenta&) = delete;
    Cuenta& operator=(const Cuenta&) = delete;
    void termina();
    bool exterior;  // no other run under way when this one started
    bool activa = true;
  };
  Cuenta cuenta_;
  TGOLTF1& ventana_;
  TSeccion* seccion_ = nullptr;  // null: an inner run, or none to restore
  std::string archivo_;
  std::vector<bool> compactas_;
  int excepciones_ = 0;
};

// What a result computed on the section as it stands says about local buckling: "" when every
// thin plate may buckle (or there is none), else that buckling was left out, of every plate or of
// the parts it names.
std::string aviso_abolladura(const TSeccion& seccion);
// The notice beside a buckling box: a label named "Aviso" + the box's name in the box's parent,
// right of the box (below it with `debajo`), empty until a run of its page writes there what it
// left out (aviso_abolladura of the section as the run computes it).
void crea_aviso_abolladura(TGOLTF1& ventana, const ui::CheckBox& casilla, bool debajo = false);
void muestra_aviso_abolladura(TGOLTF1& ventana, const ui::CheckBox& casilla,
                              const TSeccion& seccion);
// The notice emptied: the result it spoke of is no longer shown.
void borra_aviso_abolladura(TGOLTF1& ventana, const ui::CheckBox& casilla);

// MostrarPaginaELU off while a check runs as a step of another (its page stays behind), on again
// however the step ends.
struct PaginaELUOculta {
  PaginaELUOculta();
  ~PaginaELUOculta();
  PaginaELUOculta(const PaginaELUOculta&) = delete;
  PaginaELUOculta& operator=(const PaginaELUOculta&) = delete;
};

// The effective section a check leaves in memory, written as "SecEficaz" in the auxiliary section
// folder; the section keeps its names.
void escribe_seccion_eficaz(TSeccion& seccion);

}  // namespace app
