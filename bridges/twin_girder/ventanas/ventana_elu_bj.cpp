/*
 * Offers, checks and runs the ULS steps of the open job, and holds the preparation that the SLS
 * window shares. The steps are not independent: the interaction reads the ".FLX" and ".COR"
 * listings that bending and shear write, and this shapes the offer, the list of files demanded and
 * the order of the run. Button1Click takes the boxes' states, has the files checked, calls
 * prepara_comprobaciones_bj and then runs the steps; the offer is made again afterwards.
 */
#include "bridges/twin_girder/ventanas/ventana_elu_bj.hpp"

#include <initializer_list>
#include <string>
#include <vector>

#include "bridges/twin_girder/diafragmas_elu_bj.hpp"
#include "bridges/twin_girder/listado_datos_bj.hpp"
#include "bridges/twin_girder/pasos_elu_bj.hpp"
#include "bridges/twin_girder/rigideces_km_bj.hpp"
#include "bridges/twin_girder/secciones_mixtas_bj.hpp"
#include "common/archivos.hpp"
#include "common/lstcondp.hpp"

namespace bridges::twin_girder {

TFichaELU* FichaELU = nullptr;

DisponiblesEluBJ disponibles_elu_bj() {
  const std::string salida = CarpetaKalmor + "/" + NombreObra + ".K4P/OUT/";
  // Each file of a group is looked at only when the ones before it exist.
  auto existen = [](std::initializer_list<std::string> archivos) {
    for (const std::string& a : archivos)
      if (!existe_archivo(a)) return false;
    return true;
  };
  DisponiblesEluBJ d;
  d.flexion = existen({salida + "My_ELU.txt"});
  d.cortante = existen({salida + "Vz_ELU.txt"});
  // These two lie beside the job file, not in the frame program's OUT folder, which is why
  // `existen` takes whole paths here. On a new job the box stays disabled until bending and shear
  // have both been run.
  d.interaccion = existen({BaseObra + ".FLX", BaseObra + ".COR"});
  d.diafragmas = existen(
      {salida + "Nx_ELU.txt", salida + "Vz_ELU.txt", salida + "My_ELUDISTORSION.txt"});
  return d;
}

TFichaELU::TFichaELU() : TFichaPasosBJ("FichaELU", "Posproceso Cálculo ELU", 300, 270, 240) {
  CheckBox6 = casilla("CheckBox6", "Verificar cálculo de Kalmor4", 12);
  CheckBox6->Checked = true;
  const std::vector<ui::CheckBox*> pasos = crea_pasos(
      44, {"Flexión", "Cortante", "Interacción Momento-Cortante", "Diafragmas"}, 108, 176);
  CheckBox2 = pasos[0];
  CheckBox3 = pasos[1];
  CheckBox4 = pasos[2];
  CheckBox5 = pasos[3];
  // The other step boxes are left as crea_pasos made them; the first aplica_disponibles, called by
  // Muestra before the window is seen, settles all four by their files.
  CheckBox5->Enabled = false;
}

std::vector<ArchivoNecesarioBJ> necesarios_elu_bj(bool verificar, bool flexion, bool cortante,
                                                  bool interaccion, bool diafragmas) {
  std::vector<ArchivoNecesarioBJ> r;
  if (verificar) r = necesarios_rigideces_bj();
  if (flexion) {
    r.push_back({BaseObra + ".FAS", kEscribeModeloBJ});
    r.push_back({carpeta_kalmor_obra_bj() + "INP/KMB_PPropio1_Recovery.LIN", kEscribeHipotesisBJ});
    r.push_back({salida_kalmor_bj("My_ELU.txt"), kEscribeKalmorBJ});
    r.push_back({salida_kalmor_bj("MOMENTOS_PPropio1.txt"), kEscribeKalmorBJ});
  }
  if (cortante) r.push_back({salida_kalmor_bj("Vz_ELU.txt"), kEscribeKalmorBJ});
  // The interaction reads the listings of bending and shear: those of this run, or earlier ones.
  if (interaccion && !flexion) r.push_back({BaseObra + ".FLX", kEscribeFlexionBJ});
  if (interaccion && !cortante) r.push_back({BaseObra + ".COR", kEscribeCortanteBJ});
  if (diafragmas) {
    r.push_back({BaseObra + ".CDG", kEscribeSeccionesBJ});
    for (const char* t : {"Nx_ELU.txt", "Vz_ELU.txt", "My_ELUDISTORSION.txt"})
      r.push_back({salida_kalmor_bj(t), kEscribeKalmorBJ});
  }
  return r;
}

void TFichaELU::aplica_disponibles() {
  const DisponiblesEluBJ d = disponibles_elu_bj();
  // Only Enabled changes here, so a box keeps its check mark when its files disappear.
  CheckBox2->Enabled = d.flexion && !CheckBox1->Checked;
  CheckBox3->Enabled = d.cortante && !CheckBox1->Checked;
  CheckBox4->Enabled = d.interaccion && !CheckBox1->Checked;
  CheckBox5->Enabled = d.diafragmas && !CheckBox1->Checked;
  // Every step at once needs the frame program's tables of each (the interaction reads what the
  // run itself writes).
  CheckBox1->Enabled = d.flexion && d.cortante && d.diafragmas;
}

void TFichaELU::Muestra() {
  aplica_disponibles();
  ShowModal();
}

void TFichaELU::Button1Click() {
  const SalidasFichaBJ salidas = salidas_ficha_general_bj();
  SalidaEstado* paso = salidas.paso;
  SalidaEstado* accion = salidas.accion;
  ejecuta_orden_bj(*this, kOrdenEluBJ, paso, accion, [&] {
    const bool todo = CheckBox1->Checked;
    exige_archivos_bj(kOrdenEluBJ,
                      necesarios_elu_bj(CheckBox6->Checked, todo || CheckBox2->Checked,
                                        todo || CheckBox3->Checked, todo || CheckBox4->Checked,
                                        todo || CheckBox5->Checked));
    prepara_comprobaciones_bj(salidas, CheckBox6->Checked, false, kEstadoSeccionesEluBJ);

    // The engine's progress frame of the bending step has no place in the main window's log,
    // which keeps what the stiffness comparison wrote.
    auto flexion = [&] { posproceso_flexion_elu_bj(paso, accion, nullptr); };
    auto cortante = [&] { posproceso_cortante_elu_bj(paso, accion); };
    auto interaccion = [&] { posproceso_interaccion_elu_bj(paso, accion); };
    auto diafragmas = [&] { posproceso_diafragmas_bj(paso, accion); };
    // Bending and shear must stay ahead of the interaction, which would otherwise find no listings
    // or read those of an earlier run. The positions also match the captions given to crea_pasos.
    ejecuta_pasos({flexion, cortante, interaccion, diafragmas});
  });
  // A step may just have written the inputs of another (".FLX" and ".COR" for the interaction).
  aplica_disponibles();
}

// Common start of a ULS or SLS run, called once the files have been checked. Either status bar may
// be null and is then skipped, while the files are written all the same; `s.memo` is handed on
// without a test. `esELS` selects the kind of mixed-section files, and `texto_secciones` is only
// the status text shown while they are written, so the caller must keep the two in agreement.
void prepara_comprobaciones_bj(const SalidasFichaBJ& s, bool verificar, bool esELS,
                               const std::string& texto_secciones) {
  auto muestra = [](SalidaEstado* barra, const std::string& texto) {
    if (barra != nullptr) barra->muestra_estado(texto);
  };
  muestra(s.paso, "");
  escribe_listado_datos_bj();
  if (verificar) {
    muestra(s.accion, kEstadoRigidecesEluBJ);
    comprueba_rigideces_km_bj(s.memo);
  }
  muestra(s.accion, texto_secciones);
  escribe_secciones_mixtas_bj(esELS);
}

}  // namespace bridges::twin_girder
