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
// The offer is made on every showing and after every run of single steps; it never changes a
// box's checked state.
//
// "Ejecutar" clears StatusBar2 of the main window, writes the general data listing, compares the
// stiffnesses the frame program used with the section tables when "Verificar cálculo de Kalmor4"
// is checked, writes the ULS mixed-section files and then runs the steps chosen. "Ejecutar Todo"
// runs the four steps whatever their offer. The check boxes follow the rules of the windows of
// steps (lista_pasos_bj.hpp): after a run "Ejecutar" is disabled again; "Verificar cálculo de
// Kalmor4" keeps its state between runs and showings.

#include <string>

#include "bridges/twin_girder/ventanas/lista_pasos_bj.hpp"
#include "ui/controles.hpp"

class SalidaEstado;
class SalidaProgreso;

namespace bridges::twin_girder {

// The status texts of the two preparations of a run.
inline constexpr const char* kEstadoRigidecesEluBJ = "Comprobando rigideces empleadas en Kalmor4";
inline constexpr const char* kEstadoSeccionesEluBJ = "Creando archivo de secciones en ELU";

// Where the check steps report: the main window's step bar, action bar and log (null without
// the main window).
struct SalidasFichaBJ {
  SalidaEstado* paso = nullptr;
  SalidaEstado* accion = nullptr;
  SalidaProgreso* memo = nullptr;
};
SalidasFichaBJ salidas_ficha_general_bj();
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

 private:
  // Enables each step box by its files.
  void aplica_disponibles();
};

// The window's instance (nullptr until it is created at start-up).
extern TFichaELU* FichaELU;

}  // namespace bridges::twin_girder
