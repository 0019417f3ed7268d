/*
 * Lays out the five step boxes and turns what is checked into one run. Button1Click hands
 * ejecuta_preproceso to ejecuta_orden_bj and afterwards renews the offer of the boxes. The run
 * goes from the check of the files to the general data, the listing and last ejecuta_pasos. A box
 * and its step are tied only by position, so the titles given to crea_pasos and the callables
 * given to ejecuta_pasos must keep the same order.
 */
#include "bridges/twin_girder/ventanas/preproceso_bijacena.hpp"

#include <initializer_list>
#include <vector>

#include "bridges/twin_girder/efectos_diferidos_bj.hpp"
#include "bridges/twin_girder/envolventes_bj.hpp"
#include "bridges/twin_girder/hipotesis_bj.hpp"
#include "bridges/twin_girder/listado_datos_bj.hpp"
#include "bridges/twin_girder/modelo_3d_bj.hpp"
#include "bridges/twin_girder/paso_secciones_bj.hpp"
#include "bridges/twin_girder/ventanas/fichas_bj.hpp"
#include "common/archivos.hpp"
#include "common/cpa_generales.hpp"
#include "common/lstcondp.hpp"

namespace bridges::twin_girder {

TFichaPreproceso* FichaPreproceso = nullptr;

// Built from the globals on each call, so the answer follows the job that is open at that moment.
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

std::vector<ArchivoNecesarioBJ> necesarios_preproceso_bj(bool secciones, bool modelo,
                                                         bool hipotesis, bool diferidos,
                                                         bool envolventes) {
  std::vector<ArchivoNecesarioBJ> r;
  // Needed whatever else is in the run, since none of the five steps is taken as its writer.
  if (secciones || modelo || hipotesis) r.push_back({BaseObra + ".RE1", kEscribeReplanteoBJ});
  // The tables each later step reads: the model the depths, the loads the areas and the girders'
  // sections, the time-dependent effects the sections at time zero and infinity.
  if (!secciones) {
    const auto anade = [&r](std::initializer_list<const char*> finales) {
      for (const ArchivoNecesarioBJ& t : tablas_secciones_bj(finales)) r.push_back(t);
    };
    // Asked for only when the sections are not in the run, as that step writes these tables
    // itself. With "Efectos Diferidos" alone the endings asked for are .CDG, .SPI, .SPD, .S0F and
    // .SFF, followed by the .CBA file and the marker.
    if (modelo || hipotesis || diferidos) anade({".CDG"});
    if (hipotesis) anade({".ARE"});
    if (hipotesis || diferidos) anade({".SPI", ".SPD", ".S0F"});
    if (diferidos) anade({".SFF"});
  }
  if (!modelo && (hipotesis || diferidos)) r.push_back({BaseObra + ".CBA", kEscribeModeloBJ});
  if (diferidos) r.push_back({marcador_diferidos_bj(), kEscribeKalmorBJ});
  if (envolventes) r.push_back({ArchivoCpa, kNombraOpcBJ});
  return r;
}

void TFichaPreproceso::aplica_disponibles() {
  const bool e = existe_archivo(marcador_diferidos_bj());
  for (ui::CheckBox* c : {CheckBox2, CheckBox3, CheckBox4, CheckBox6})
    c->Enabled = !CheckBox1->Checked;
  CheckBox5->Enabled = e && !CheckBox1->Checked;
  CheckBox1->Enabled = e;
}

void TFichaPreproceso::Muestra() {
  const bool e = existe_archivo(marcador_diferidos_bj());
  CheckBox5->Enabled = e;
  CheckBox1->Enabled = e;
  ShowModal();
}

void TFichaPreproceso::Button1Click() {
  const SalidasFichaBJ salidas = salidas_ficha_general_bj();
  ejecuta_orden_bj(*this, kOrdenPreprocesoBJ, salidas.paso, salidas.accion,
                   [&] { ejecuta_preproceso(); });
  aplica_disponibles();
}

void TFichaPreproceso::ejecuta_preproceso() {
  const bool todo = CheckBox1->Checked;
  exige_archivos_bj(kOrdenPreprocesoBJ,
                    necesarios_preproceso_bj(todo || CheckBox2->Checked, todo || CheckBox3->Checked,
                                             todo || CheckBox4->Checked, todo || CheckBox5->Checked,
                                             todo || CheckBox6->Checked));
  // A malformed "**DATOS_GENERALES" stops here, before anything is written.
  std::string titulo;
  int vanos = 0, divisor = 0;
  lee_datos_generales(titulo, vanos, divisor);
  escribe_listado_datos_bj();

  // The steps report in the main window's bars; the text of StatusBar1 is the status text the
  // structure-type readers write into.
  std::string sin_ventana;
  const SalidasFichaBJ salidas = salidas_ficha_general_bj();
  SalidaEstado* paso = salidas.paso;
  SalidaEstado* accion = salidas.accion;
  // The local string takes the status text when there is no main-window text to write into. The
  // callables hold it by reference, which works because they run before this method returns.
  std::string* estado = salidas.estado != nullptr ? salidas.estado : &sin_ventana;
  auto secciones = [&] { preproceso_secciones_bj(*estado, paso, accion); };
  auto modelo = [&] { preproceso_modelo_3d_bj(paso, accion); };
  auto hipotesis = [&] { preproceso_hipotesis_bj(*estado, paso, accion); };
  auto diferidos = [&] { preproceso_efectos_diferidos_bj(paso, accion); };
  auto envolventes = [&] { preproceso_envolventes_bj(paso, accion); };

  ejecuta_pasos({secciones, modelo, hipotesis, diferidos, envolventes});
}

}  // namespace bridges::twin_girder
