#include "bridges/twin_girder/ventanas/ventana_elu_bj.hpp"

#include <functional>

#include "bridges/twin_girder/diafragmas_elu_bj.hpp"
#include "bridges/twin_girder/listado_datos_bj.hpp"
#include "bridges/twin_girder/pasos_elu_bj.hpp"
#include "bridges/twin_girder/rigideces_km_bj.hpp"
#include "bridges/twin_girder/secciones_mixtas_bj.hpp"
#include "bridges/twin_girder/ventanas/preproceso_bijacena.hpp"
#include "bridges/twin_girder/ventanas/ventana_bijacena.hpp"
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
  d.interaccion = existen({BaseObra + ".FLX", BaseObra + ".COR"});
  d.diafragmas = existen(
      {salida + "Nx_ELU.txt", salida + "Vz_ELU.txt", salida + "My_ELUDISTORSION.txt"});
  return d;
}

TFichaELU::TFichaELU() {
  Name = "FichaELU";
  Caption = "Posproceso Cálculo ELU";
  SetBounds(0, 0, 300, 270);
  BorderStyle = ui::BordeVentana::bsSingle;
  Position = ui::PosicionVentana::poScreenCenter;
  Visible = false;

  MainMenu1 = crea_componente<ui::MainMenu>("MainMenu1");
  Menu = MainMenu1;
  Archivo1 = MainMenu1->Items.Add("Archivo1", "Archivo");
  Salir1 = Archivo1->Add("Salir1", "Salir");

  auto casilla = [this](const char* nombre, const char* titulo, int y) {
    ui::CheckBox* c = crea<ui::CheckBox>(nombre, nullptr, 24, y, 240, 17);
    c->Caption = titulo;
    return c;
  };
  CheckBox6 = casilla("CheckBox6", "Verificar cálculo de Kalmor4", 12);
  CheckBox6->Checked = true;
  CheckBox1 = casilla("CheckBox1", "Ejecutar Todo", 44);
  CheckBox2 = casilla("CheckBox2", "Flexión", 72);
  CheckBox3 = casilla("CheckBox3", "Cortante", 94);
  CheckBox4 = casilla("CheckBox4", "Interacción Momento-Cortante", 116);
  CheckBox5 = casilla("CheckBox5", "Diafragmas", 138);
  CheckBox5->Enabled = false;
  Button1 = crea<ui::Button>("Button1", nullptr, 108, 176, 75, 25);
  Button1->Caption = "Ejecutar";
  Button1->Enabled = false;

  Salir1->OnClick = [this] { Salir1Click(); };
  CheckBox1->OnClick = [this] { CheckBox1Click(); };
  for (ui::CheckBox* c : {CheckBox2, CheckBox3, CheckBox4, CheckBox5})
    c->OnClick = [this] { CheckBoxPasoClick(); };
  Button1->OnClick = [this] { Button1Click(); };
}

void TFichaELU::aplica_disponibles() {
  const DisponiblesEluBJ d = disponibles_elu_bj();
  CheckBox2->Enabled = d.flexion;
  CheckBox3->Enabled = d.cortante;
  CheckBox4->Enabled = d.interaccion;
  CheckBox5->Enabled = d.diafragmas;
}

void TFichaELU::Muestra() {
  aplica_disponibles();
  ShowModal();
}

void TFichaELU::CheckBox1Click() {
  pulsa_ejecutar_todo_bj(*CheckBox1, {CheckBox2, CheckBox3, CheckBox4, CheckBox5}, *Button1);
}

void TFichaELU::CheckBoxPasoClick() {
  pulsa_casilla_paso_bj({CheckBox2, CheckBox3, CheckBox4, CheckBox5}, *Button1);
}

void TFichaELU::Salir1Click() { Close(); }

void TFichaELU::Button1Click() {
  const SalidasFichaBJ salidas = salidas_ficha_general_bj();
  SalidaEstado* paso = salidas.paso;
  SalidaEstado* accion = salidas.accion;
  SalidaProgreso* memo = salidas.memo;
  prepara_comprobaciones_bj(salidas, CheckBox6->Checked, false, kEstadoSeccionesEluBJ);

  auto flexion = [&] { posproceso_flexion_elu_bj(paso, accion, memo); };
  auto cortante = [&] { posproceso_cortante_elu_bj(paso, accion); };
  auto interaccion = [&] { posproceso_interaccion_elu_bj(paso, accion); };
  auto diafragmas = [&] { posproceso_diafragmas_bj(paso, accion); };

  if (ejecuta_pasos_marcados_bj(*CheckBox1, {{CheckBox2, flexion},
                                              {CheckBox3, cortante},
                                              {CheckBox4, interaccion},
                                              {CheckBox5, diafragmas}}))
    return;
  // A step may just have written the inputs of another (".FLX" and ".COR" for the interaction).
  aplica_disponibles();
}

SalidasFichaBJ salidas_ficha_general_bj() {
  SalidasFichaBJ s;
  if (FichaGeneralDIdOD != nullptr) {
    s.paso = FichaGeneralDIdOD->StatusBar2;
    s.accion = FichaGeneralDIdOD->StatusBar1;
    s.memo = FichaGeneralDIdOD->Memo2;
  }
  return s;
}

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
