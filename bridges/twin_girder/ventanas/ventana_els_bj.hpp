#pragma once
// The twin-girder SLS post-processor window, "Posproceso. Cálculo de ELS": local plastification,
// cracking of the top slab, and cambers with the simplified vibration check of the job open in the
// main window, all at once ("Ejecutar Todo") or the ones checked, always in that order.
//
// A step box is offered only while the files it reads exist, tested in this order, each file of a
// group only when the ones before it exist (the job folder of the frame program is
// CarpetaKalmor + "/" + NombreObra + ".K4P"):
//   "Plastificaciones locales"  OUT/Vz_ELSFR0F.txt, OUT/My_ELSFR0F.txt, OUT/Vz_ELSFRIF.txt,
//                               OUT/My_ELSFRIF.txt, OUT/Vz_ELSPP0F.txt, OUT/My_ELSPP0F.txt,
//                               OUT/Vz_ELSPPIF.txt, OUT/My_ELSPPIF.txt
//   "Fisuración"                OUT/My_ELSCP.txt
//   "Deformaciones"             OUT/DESPLAZAMIENTOS_FlechasTcero.txt,
//                               OUT/DESPLAZAMIENTOS_FlechasTinfinito.txt
// "Ejecutar Todo" is offered only while the files of the three steps exist. The offer is made on
// every showing, after every run and when "Ejecutar Todo" is unchecked; it never changes a box's
// checked state.
//
// "Ejecutar" runs as every command of the program does (ejecucion_bj.hpp): it first checks the
// files the chosen steps read (the results listing of the frame program when verifying, the
// section tables, the temperature and time-dependent stresses of the pre-processor, the steel
// moments of the ULS bending step or, without them, the frame program's self-weight results, and
// the frame program's tables of each step, the vibration envelope included) and names the first
// one missing; then it clears StatusBar2 of the main window, writes the general data listing,
// compares the stiffnesses the frame program used with the section tables when "Verificar
// cálculo de Kalmor4" is checked, writes the SLS mixed-section files and the section-property
// tables, and runs the steps chosen. A run that stops leaves none of its files and says so in
// StatusBar2. The check boxes follow the rules of the windows of steps (lista_pasos_bj.hpp):
// after a run "Ejecutar" is disabled again; "Verificar cálculo de Kalmor4" keeps its state
// between runs and showings.

#include <vector>

#include "bridges/twin_girder/ventanas/ejecucion_bj.hpp"
#include "bridges/twin_girder/ventanas/lista_pasos_bj.hpp"
#include "ui/controles.hpp"

namespace bridges::twin_girder {

// The command's name in its messages and in the closing line of a stop.
inline constexpr const char* kOrdenElsBJ = "Posproceso ELS";

// The status text of the mixed-section files of a run (the stiffness comparison shows the ULS
// window's kEstadoRigidecesEluBJ).
inline constexpr const char* kEstadoSeccionesElsBJ = "Creando archivo de secciones en ELS";

// Whether the inputs of each step exist: local plastification, cracking and deformations, in this
// order.
struct DisponiblesElsBJ {
  bool plastificaciones = false;
  bool fisuracion = false;
  bool deformaciones = false;
};
DisponiblesElsBJ disponibles_els_bj();

// The files a run reads, in the order it reads them: with `verificar` the results listing of the
// frame program, the section tables, then what each chosen step reads.
std::vector<ArchivoNecesarioBJ> necesarios_els_bj(bool verificar, bool plastificaciones,
                                                  bool fisuracion, bool deformaciones);

class TFichaELS : public TFichaPasosBJ {
 public:
  TFichaELS();

  ui::CheckBox* CheckBox2;  // "Plastificaciones locales"
  ui::CheckBox* CheckBox3;  // "Fisuración"
  ui::CheckBox* CheckBox4;  // "Deformaciones"
  ui::CheckBox* CheckBox5;  // "Verificar cálculo de Kalmor4"

  // Offers the step boxes by their files, then shows the window modally; returns when it is
  // closed.
  void Muestra();
  void Button1Click() override;
  // Enables each step box, and "Ejecutar Todo", by their files.
  void aplica_disponibles() override;
};

// The window's instance (nullptr until it is created at start-up).
extern TFichaELS* FichaELS;

}  // namespace bridges::twin_girder
