/*
 * Decides which SLS steps of the open job can be offered, lists the files a run will read, and
 * runs the steps chosen. disponibles_els_bj tests only tables of the frame program and drives the
 * boxes through aplica_disponibles; necesarios_els_bj also covers the pre-processor's files and is
 * enforced at the start of a run, so a box on offer does not guarantee that the run goes ahead.
 * Both build their paths from the job's globals at each call and so follow the job open at that
 * moment.
 */
#include "bridges/twin_girder/ventanas/ventana_els_bj.hpp"

#include <initializer_list>
#include <string>
#include <vector>

#include "bridges/twin_girder/contraflechas_els_bj.hpp"
#include "bridges/twin_girder/fisuracion_els_bj.hpp"
#include "bridges/twin_girder/listado_datos_bj.hpp"
#include "bridges/twin_girder/plastificacion_els_bj.hpp"
#include "bridges/twin_girder/rigideces_km_bj.hpp"
#include "bridges/twin_girder/secciones_els_bj.hpp"
#include "bridges/twin_girder/secciones_mixtas_bj.hpp"
#include "bridges/twin_girder/ventanas/ventana_elu_bj.hpp"
#include "common/archivos.hpp"
#include "common/lstcondp.hpp"

namespace bridges::twin_girder {

TFichaELS* FichaELS = nullptr;

DisponiblesElsBJ disponibles_els_bj() {
  const std::string salida = CarpetaKalmor + "/" + NombreObra + ".K4P/OUT/";
  // Each file of a group is looked at only when the ones before it exist.
  auto existen = [&salida](std::initializer_list<const char*> archivos) {
    for (const char* a : archivos)
      if (!existe_archivo(salida + a)) return false;
    return true;
  };
  DisponiblesElsBJ d;
  d.plastificaciones = existen({"Vz_ELSFR0F.txt", "My_ELSFR0F.txt", "Vz_ELSFRIF.txt",
                                "My_ELSFRIF.txt", "Vz_ELSPP0F.txt", "My_ELSPP0F.txt",
                                "Vz_ELSPPIF.txt", "My_ELSPPIF.txt"});
  d.fisuracion = existen({"My_ELSCP.txt"});
  // Dz_ELSSCFR.txt is not tested here although necesarios_els_bj demands it: the box can be
  // offered and the run still stop, naming that table.
  d.deformaciones =
      existen({"DESPLAZAMIENTOS_FlechasTcero.txt", "DESPLAZAMIENTOS_FlechasTinfinito.txt"});
  return d;
}

TFichaELS::TFichaELS() : TFichaPasosBJ("FichaELS", "Posproceso. Cálculo de ELS", 300, 250, 240) {
  CheckBox5 = casilla("CheckBox5", "Verificar cálculo de Kalmor4", 12);
  CheckBox5->Checked = true;
  const std::vector<ui::CheckBox*> pasos =
      crea_pasos(44, {"Plastificaciones locales", "Fisuración", "Deformaciones"}, 108, 154);
  // The boxes come back in the order of the captions above. That order must match the steps passed
  // to ejecuta_pasos in Button1Click, or a box would start another box's step.
  CheckBox2 = pasos[0];
  CheckBox3 = pasos[1];
  CheckBox4 = pasos[2];
}

// The order of the entries matters, since the first one missing is the one named to the user. With
// only `fisuracion` true and no ".MET", the section tables are followed by ".TEM", ".TNS", ".FAS",
// KMB_PPropio1_Recovery.LIN, MOMENTOS_PPropio1.txt and My_ELSCP.txt; with ".MET" on disk the three
// before the last drop out.
std::vector<ArchivoNecesarioBJ> necesarios_els_bj(bool verificar, bool plastificaciones,
                                                  bool fisuracion, bool deformaciones) {
  std::vector<ArchivoNecesarioBJ> r;
  if (verificar) r = necesarios_rigideces_bj();
  // The section-property tables of the run are made from the pre-processor's.
  for (const ArchivoNecesarioBJ& t : tablas_secciones_bj({".S0F", ".S0N", ".SFF", ".SFN"}))
    r.push_back(t);
  if (plastificaciones) r.push_back({BaseObra + ".CDG", kEscribeSeccionesBJ});
  if (plastificaciones || fisuracion) {
    r.push_back({BaseObra + ".TEM", kEscribeHipotesisBJ});
    r.push_back({BaseObra + ".TNS", kEscribeDiferidosBJ});
    // The steel moments of the ULS bending step, or the results they are made from.
    if (!existe_archivo(BaseObra + ".MET")) {
      r.push_back({BaseObra + ".FAS", kEscribeModeloBJ});
      r.push_back(
          {carpeta_kalmor_obra_bj() + "INP/KMB_PPropio1_Recovery.LIN", kEscribeHipotesisBJ});
      r.push_back({salida_kalmor_bj("MOMENTOS_PPropio1.txt"), kEscribeKalmorBJ});
    }
  }
  if (plastificaciones)
    for (const char* t : {"Vz_ELSFR0F.txt", "My_ELSFR0F.txt", "Vz_ELSFRIF.txt", "My_ELSFRIF.txt",
                          "Vz_ELSPP0F.txt", "My_ELSPP0F.txt", "Vz_ELSPPIF.txt", "My_ELSPPIF.txt"})
      r.push_back({salida_kalmor_bj(t), kEscribeKalmorBJ});
  if (fisuracion) r.push_back({salida_kalmor_bj("My_ELSCP.txt"), kEscribeKalmorBJ});
  if (deformaciones)
    for (const char* t : {"DESPLAZAMIENTOS_FlechasTcero.txt",
                          "DESPLAZAMIENTOS_FlechasTinfinito.txt", "Dz_ELSSCFR.txt"})
      r.push_back({salida_kalmor_bj(t), kEscribeKalmorBJ});
  return r;
}

void TFichaELS::aplica_disponibles() {
  const DisponiblesElsBJ d = disponibles_els_bj();
  CheckBox2->Enabled = d.plastificaciones && !CheckBox1->Checked;
  CheckBox3->Enabled = d.fisuracion && !CheckBox1->Checked;
  CheckBox4->Enabled = d.deformaciones && !CheckBox1->Checked;
  CheckBox1->Enabled = d.plastificaciones && d.fisuracion && d.deformaciones;
}

void TFichaELS::Muestra() {
  aplica_disponibles();
  ShowModal();
}

void TFichaELS::Button1Click() {
  const SalidasFichaBJ salidas = salidas_ficha_general_bj();
  SalidaEstado* paso = salidas.paso;
  SalidaEstado* accion = salidas.accion;
  ejecuta_orden_bj(*this, kOrdenElsBJ, paso, accion, [&] {
    const bool todo = CheckBox1->Checked;
    exige_archivos_bj(kOrdenElsBJ,
                      necesarios_els_bj(CheckBox5->Checked, todo || CheckBox2->Checked,
                                        todo || CheckBox3->Checked, todo || CheckBox4->Checked));
    // Nothing is written before the file check above has passed. The `true` asks for the SLS form
    // of the mixed-section files, which the ULS window requests with `false`.
    prepara_comprobaciones_bj(salidas, CheckBox5->Checked, true, kEstadoSeccionesElsBJ);
    calcula_secciones_els_bj(accion);

    ejecuta_pasos({[&] { posproceso_plastificacion_bj(paso, accion); },
                   [&] { posproceso_fisuracion_bj(paso, accion); },
                   [&] { posproceso_contraflechas_bj(paso, accion); }});
  });
  aplica_disponibles();
}

}  // namespace bridges::twin_girder
