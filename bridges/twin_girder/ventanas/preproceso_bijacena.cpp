#include "bridges/twin_girder/ventanas/preproceso_bijacena.hpp"

#include <functional>

#include "bridges/twin_girder/efectos_diferidos_bj.hpp"
#include "bridges/twin_girder/envolventes_bj.hpp"
#include "bridges/twin_girder/hipotesis_bj.hpp"
#include "bridges/twin_girder/listado_datos_bj.hpp"
#include "bridges/twin_girder/modelo_3d_bj.hpp"
#include "bridges/twin_girder/paso_secciones_bj.hpp"
#include "bridges/twin_girder/ventanas/ventana_bijacena.hpp"
#include "common/archivos.hpp"
#include "common/cpa_generales.hpp"
#include "common/lstcondp.hpp"

namespace bridges::twin_girder {

TFichaPreproceso* FichaPreproceso = nullptr;

std::string marcador_diferidos_bj() {
  return CarpetaKalmor + "/" + NombreObra + ".K4P/OUT/MOMENTOS_TrostDiferido.txt";
}

TFichaPreproceso::TFichaPreproceso() {
  Name = "FichaPreproceso";
  Caption = "Preproceso";
  SetBounds(0, 0, 260, 250);
  BorderStyle = ui::BordeVentana::bsSingle;
  Position = ui::PosicionVentana::poScreenCenter;
  Visible = false;

  MainMenu1 = crea_componente<ui::MainMenu>("MainMenu1");
  Menu = MainMenu1;
  Archivo1 = MainMenu1->Items.Add("Archivo1", "Archivo");
  Salir1 = Archivo1->Add("Salir1", "Salir");

  auto casilla = [this](const char* nombre, const char* titulo, int y) {
    ui::CheckBox* c = crea<ui::CheckBox>(nombre, nullptr, 24, y, 200, 17);
    c->Caption = titulo;
    return c;
  };
  CheckBox1 = casilla("CheckBox1", "Ejecutar Todo", 12);
  CheckBox2 = casilla("CheckBox2", "Secciones", 40);
  CheckBox3 = casilla("CheckBox3", "Modelo 3D", 62);
  CheckBox4 = casilla("CheckBox4", "Hipótesis de carga", 84);
  CheckBox5 = casilla("CheckBox5", "Efectos Diferidos", 106);
  CheckBox6 = casilla("CheckBox6", "Envolventes", 128);
  Button1 = crea<ui::Button>("Button1", nullptr, 88, 160, 75, 25);
  Button1->Caption = "Ejecutar";
  Button1->Enabled = false;

  Salir1->OnClick = [this] { Salir1Click(); };
  CheckBox1->OnClick = [this] { CheckBox1Click(); };
  for (ui::CheckBox* c : {CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6})
    c->OnClick = [this] { CheckBoxPasoClick(); };
  Button1->OnClick = [this] { Button1Click(); };
}

void TFichaPreproceso::Muestra() {
  const bool e = existe_archivo(marcador_diferidos_bj());
  CheckBox5->Enabled = e;
  CheckBox1->Enabled = e;
  ShowModal();
}

void TFichaPreproceso::CheckBox1Click() {
  pulsa_ejecutar_todo_bj(*CheckBox1, {CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6},
                         *Button1);
}

void TFichaPreproceso::CheckBoxPasoClick() {
  pulsa_casilla_paso_bj({CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6}, *Button1);
}

void TFichaPreproceso::Salir1Click() { Close(); }

void TFichaPreproceso::Button1Click() {
  // A malformed "**DATOS_GENERALES" stops here, before anything is written.
  std::string titulo;
  int vanos = 0, divisor = 0;
  lee_datos_generales(titulo, vanos, divisor);
  escribe_listado_datos_bj();

  // The steps report in the main window's bars; the text of StatusBar1 is the status text the
  // structure-type readers write into.
  std::string sin_ventana;
  SalidaEstado* paso = nullptr;
  SalidaEstado* accion = nullptr;
  std::string* estado = &sin_ventana;
  if (FichaGeneralDIdOD != nullptr) {
    paso = FichaGeneralDIdOD->StatusBar2;
    accion = FichaGeneralDIdOD->StatusBar1;
    estado = &FichaGeneralDIdOD->StatusBar1->SimpleText;
  }
  auto secciones = [&] { preproceso_secciones_bj(*estado, paso, accion); };
  auto modelo = [&] { preproceso_modelo_3d_bj(paso, accion); };
  auto hipotesis = [&] { preproceso_hipotesis_bj(*estado, paso, accion); };
  auto diferidos = [&] { preproceso_efectos_diferidos_bj(paso, accion); };
  auto envolventes = [&] { preproceso_envolventes_bj(paso, accion); };

  if (ejecuta_pasos_marcados_bj(*CheckBox1, {{CheckBox2, secciones},
                                              {CheckBox3, modelo},
                                              {CheckBox4, hipotesis},
                                              {CheckBox5, diferidos},
                                              {CheckBox6, envolventes}}))
    return;
  CheckBox5->Enabled = existe_archivo(marcador_diferidos_bj());
}

bool ejecuta_pasos_marcados_bj(ui::CheckBox& todo, const std::vector<PasoCasillaBJ>& pasos) {
  if (todo.Checked) {
    for (const PasoCasillaBJ& p : pasos) p.ejecuta();
    todo.marca(false);
    return true;
  }
  for (const PasoCasillaBJ& p : pasos) {
    if (!p.casilla->Checked) continue;
    p.ejecuta();
    p.casilla->marca(false);
  }
  return false;
}

void pulsa_ejecutar_todo_bj(ui::CheckBox& todo, const std::vector<ui::CheckBox*>& pasos,
                            ui::Button& ejecutar) {
  for (ui::CheckBox* c : pasos) c->Enabled = !todo.Checked;
  bool alguna = todo.Checked;
  for (const ui::CheckBox* c : pasos) alguna = alguna || c->Checked;
  ejecutar.Enabled = alguna;
  if (alguna) ejecutar.SetFocus();
}

void pulsa_casilla_paso_bj(const std::vector<ui::CheckBox*>& pasos, ui::Button& ejecutar) {
  bool alguna = false;
  for (const ui::CheckBox* c : pasos) alguna = alguna || c->Checked;
  ejecutar.Enabled = alguna;
  if (alguna) ejecutar.SetFocus();
}

}  // namespace bridges::twin_girder
