#include "bridges/twin_girder/ventanas/ventana_els_bj.hpp"

#include <functional>
#include <initializer_list>

#include "bridges/twin_girder/contraflechas_els_bj.hpp"
#include "bridges/twin_girder/fisuracion_els_bj.hpp"
#include "bridges/twin_girder/listado_datos_bj.hpp"
#include "bridges/twin_girder/plastificacion_els_bj.hpp"
#include "bridges/twin_girder/rigideces_km_bj.hpp"
#include "bridges/twin_girder/secciones_els_bj.hpp"
#include "bridges/twin_girder/secciones_mixtas_bj.hpp"
#include "bridges/twin_girder/ventanas/preproceso_bijacena.hpp"
#include "bridges/twin_girder/ventanas/ventana_bijacena.hpp"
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
  d.deformaciones =
      existen({"DESPLAZAMIENTOS_FlechasTcero.txt", "DESPLAZAMIENTOS_FlechasTinfinito.txt"});
  return d;
}

TFichaELS::TFichaELS() {
  Name = "FichaELS";
  Caption = "Posproceso. Cálculo de ELS";
  SetBounds(0, 0, 300, 250);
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
  CheckBox5 = casilla("CheckBox5", "Verificar cálculo de Kalmor4", 12);
  CheckBox5->Checked = true;
  CheckBox1 = casilla("CheckBox1", "Ejecutar Todo", 44);
  CheckBox2 = casilla("CheckBox2", "Plastificaciones locales", 72);
  CheckBox3 = casilla("CheckBox3", "Fisuración", 94);
  CheckBox4 = casilla("CheckBox4", "Deformaciones", 116);
  Button1 = crea<ui::Button>("Button1", nullptr, 108, 154, 75, 25);
  Button1->Caption = "Ejecutar";
  Button1->Enabled = false;

  Salir1->OnClick = [this] { Salir1Click(); };
  CheckBox1->OnClick = [this] { CheckBox1Click(); };
  for (ui::CheckBox* c : {CheckBox2, CheckBox3, CheckBox4})
    c->OnClick = [this] { CheckBoxPasoClick(); };
  Button1->OnClick = [this] { Button1Click(); };
}

void TFichaELS::Muestra() {
  const DisponiblesElsBJ d = disponibles_els_bj();
  CheckBox2->Enabled = d.plastificaciones;
  CheckBox3->Enabled = d.fisuracion;
  CheckBox4->Enabled = d.deformaciones;
  ShowModal();
}

void TFichaELS::CheckBox1Click() {
  pulsa_ejecutar_todo_bj(*CheckBox1, {CheckBox2, CheckBox3, CheckBox4}, *Button1);
}

void TFichaELS::CheckBoxPasoClick() {
  pulsa_casilla_paso_bj({CheckBox2, CheckBox3, CheckBox4}, *Button1);
}

void TFichaELS::Salir1Click() { Close(); }

void TFichaELS::Button1Click() {
  const SalidasFichaBJ salidas = salidas_ficha_general_bj();
  SalidaEstado* paso = salidas.paso;
  SalidaEstado* accion = salidas.accion;
  prepara_comprobaciones_bj(salidas, CheckBox5->Checked, true, kEstadoSeccionesElsBJ);
  calcula_secciones_els_bj(accion);

  ejecuta_pasos_marcados_bj(
      *CheckBox1, {{CheckBox2, [&] { posproceso_plastificacion_bj(paso, accion); }},
                   {CheckBox3, [&] { posproceso_fisuracion_bj(paso, accion); }},
                   {CheckBox4, [&] { posproceso_contraflechas_bj(paso, accion); }}});
}

}  // namespace bridges::twin_girder
