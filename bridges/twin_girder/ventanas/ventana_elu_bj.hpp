#pragma once
// The twin-girder ULS post-processor window, "Posproceso Cálculo ELU": the girder checks in
// bending, shear and moment-shear interaction and the diaphragm check of the job open in the main
// window, all at once ("Ejecutar Todo") or the ones checked, always in that order (interaction
// reads the listings of bending and shear).
//
// A step box is offered only while the files it reads exist, tested in this order, each file of a
// group only when the ones before it exist (the job folder of the frame program is
// CarpetaKalmor + "/" + NombreObra + ".K4P"):
//   "Flexión"                        OUT/My_ELU.txt
//   "Cortante"                       OUT/Vz_ELU.txt
//   "Interacción Momento-Cortante"   BaseObra + ".FLX", BaseObra + ".COR"
//   "Diafragmas"                     OUT/Nx_ELU.txt, OUT/Vz_ELU.txt, OUT/My_ELUDISTORSION.txt
// "Ejecutar Todo" is offered only while the frame program's tables of bending, shear and
// diaphragms exist (the interaction reads what the run writes). The offer is made on every
// showing, after every run and when "Ejecutar Todo" is unchecked; it never changes a box's
// checked state.
//
// "Ejecutar" runs as every command of the program does (ejecucion_bj.hpp): it first checks the
// files the chosen steps read (the section tables, the model's stage table and the self-weight
// load files of the pre-processor, the frame program's tables, the results listing of the frame
// program when verifying, ".FLX" and ".COR" for an interaction run without bending and shear)
// and names the first one missing; then it clears StatusBar2 of the main window, writes the
// general data listing, compares the stiffnesses the frame program used with the section tables
// when "Verificar cálculo de Kalmor4" is checked (its lines go to the main window's log, which
// the steps leave as it is), writes the ULS mixed-section files and runs the steps chosen. A run
// that stops leaves none of its files and says so in StatusBar2. The check boxes follow the rules
// of the windows of steps (lista_pasos_bj.hpp): after a run "Ejecutar" is disabled again;
// "Verificar cálculo de Kalmor4" keeps its state between runs and showings.

#include <string>
#include <vector>

#include "bridges/twin_girder/ventanas/ejecucion_bj.hpp"
#include "bridges/twin_girder/ventanas/fichas_bj.hpp"
#include "bridges/twin_girder/ventanas/lista_pasos_bj.hpp"
#include "ui/controles.hpp"

namespace bridges::twin_girder {

// The command's name in its messages and in the closing line of a stop.
inline constexpr const char* kOrdenEluBJ = "Posproceso ELU";

// The status texts of the two preparations of a run.
inline constexpr const char* kEstadoRigidecesEluBJ = "Comprobando rigideces empleadas en Kalmor4";
inline constexpr const char* kEstadoSeccionesEluBJ = "Creando archivo de secciones en ELU";

// The start of a run of the ULS or SLS checks: the step bar cleared, the general data listing,
// the check of the frame program's stiffnesses when `verificar`, then `texto_secciones` and the
// mixed-section files (those of the SLS when `esELS`).
void prepara_comprobaciones_bj(const SalidasFichaBJ& s, bool verificar, bool esELS,
                               const std::string& texto_secciones);

// Whether the inputs of each step exist: bending, shear, interaction and diaphragms, in this
// order.
struct DisponiblesEluBJ {
  bool flexion = false;
  bool cortante = false;
  bool interaccion = false;
  bool diafragmas = false;
};
DisponiblesEluBJ disponibles_elu_bj();

// The files a run reads, in the order it reads them: with `verificar` the results listing of the
// frame program, the section tables, then what each chosen step reads.
std::vector<ArchivoNecesarioBJ> necesarios_elu_bj(bool verificar, bool flexion, bool cortante,
                                                  bool interaccion, bool diafragmas);

class TFichaELU : public TFichaPasosBJ {
 public:
  TFichaELU();

  ui::CheckBox* CheckBox6;  // "Verificar cálculo de Kalmor4"
  ui::CheckBox* CheckBox2;  // "Flexión"
  ui::CheckBox* CheckBox3;  // "Cortante"
  ui::CheckBox* CheckBox4;  // "Interacción Momento-Cortante"
  ui::CheckBox* CheckBox5;  // "Diafragmas"

  // Offers the step boxes by their files, then shows the window modally; returns when it is
  // closed.
  void Muestra();
  void Button1Click() override;
  // Enables each step box, and "Ejecutar Todo", by their files.
  void aplica_disponibles() override;
};

// The window's instance (nullptr until it is created at start-up).
extern TFichaELU* FichaELU;

}  // namespace bridges::twin_girder
