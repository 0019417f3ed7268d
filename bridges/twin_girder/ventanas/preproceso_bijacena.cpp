#include "bridges/twin_girder/ventanas/preproceso_bijacena.hpp"

#include <vector>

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

TFichaPreproceso::TFichaPreproceso()
    : TFichaPasosBJ("FichaPreproceso", "Preproceso", 260, 250, 200) {
  const std::vector<ui::CheckBox*> pasos = crea_pasos(
      12, {"Secciones", "Modelo 3D", "Hipótesis de carga", "Efectos Diferidos", "Envolventes"},
      88, 160);
  CheckBox2 = pasos[0];
  CheckBox3 = pasos[1];
  CheckBox4 = pasos[2];
  CheckBox5 = pasos[3];
  CheckBox6 = pasos[4];
}

void TFichaPreproceso::Muestra() {
  const bool e = existe_archivo(marcador_diferidos_bj());
  CheckBox5->Enabled = e;
  CheckBox1->Enabled = e;
  ShowModal();
}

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

  if (ejecuta_pasos({secciones, modelo, hipotesis, diferidos, envolventes})) return;
  CheckBox5->Enabled = existe_archivo(marcador_diferidos_bj());
}

}  // namespace bridges::twin_girder
