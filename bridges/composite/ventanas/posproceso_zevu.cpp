// The "Posproceso" menu of the composite-bridge main window: the calculation sequence along the
// deck and its single items, and the single-section analysis (ventana_zevu.hpp).

#include "bridges/composite/comprobaciones/cortante_elu.hpp"
#include "bridges/composite/comprobaciones/datos_posproceso.hpp"
#include "bridges/composite/comprobaciones/fisuracion.hpp"
#include "bridges/composite/comprobaciones/flechas.hpp"
#include "bridges/composite/comprobaciones/flexion_elu.hpp"
#include "bridges/composite/comprobaciones/interaccion_elu.hpp"
#include "bridges/composite/comprobaciones/plastificaciones.hpp"
#include "bridges/composite/comprobaciones/resistencias_barras.hpp"
#include "bridges/composite/comprobaciones/resultados_vasmo.hpp"
#include "bridges/composite/comprobaciones/sumas_tensiones.hpp"
#include "bridges/composite/comprobaciones/tensiones_proceso.hpp"
#include "bridges/composite/comprobaciones/tensiones_servicio.hpp"
#include "bridges/composite/estado_seccion_mixta.hpp"
#include "bridges/composite/interaccion_seccion_mixta.hpp"
#include "bridges/composite/leyes_seccion_mixta.hpp"
#include "bridges/composite/listados_seccion_mixta.hpp"
#include "bridges/composite/propiedades_seccion_mixta.hpp"
#include "bridges/composite/ventanas/dialogos_seccion_zevu.hpp"
#include "bridges/composite/ventanas/dibujo_seccion_zevu.hpp"
#include "bridges/composite/ventanas/form3_zevu.hpp"
#include "bridges/composite/ventanas/resultados_zevu.hpp"
#include "bridges/composite/ventanas/ventana_zevu.hpp"
#include "common/avisos.hpp"
#include "common/cpa_generales.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/salida_estado.hpp"
#include "ventanas_comunes/mensajes_progreso.hpp"
#include "ventanas_comunes/pantalla_rud.hpp"
#include "ui/aplicacion.hpp"

namespace bridges::composite {

namespace {

// The lines of Memo1 that "Cortante Último" blanks first.
constexpr int kUltimaLineaCortanteZevu = 50;

// The shared results window, created when the program has none yet.
TPantallaRUd& pantalla_rud_zevu() {
  if (PantallaRUd == nullptr) ui::Application().CreateForm(PantallaRUd);
  return *PantallaRUd;
}

void muestra_si_existe(ui::Form* ventana) {
  if (ventana != nullptr) ventana->Show();
}

}  // namespace

// ---- The calculation sequence ------------------------------------------------------------------

void TQVpZEVU1Form1::paso_momentos_construccion() {
  lee_momentos_metalicos_vasmo(StatusBar2);
  lee_momentos_permanentes_vasmo(StatusBar2, RichEdit1);
}

void TQVpZEVU1Form1::paso_secciones_barras(bool con_mensaje) {
  lee_secciones_en_barras();
  if (con_mensaje) escribe_mensaje_estado(kMensajeLecturaConcluidaZevu, *StatusBar2);
}

void TQVpZEVU1Form1::paso_flexion() {
  calcula_flectores_ultimos(RichEdit1, StatusBar1);
  comprueba_flexion_elu_tablero();
  escribe_mensaje_estado(kMensajeFinFlexionZevu, *StatusBar2);
}

void TQVpZEVU1Form1::paso_cortante_torsion() {
  paso_secciones_barras(false);
  lee_listado_flexion_elu();
  calcula_cortantes_ultimos(StatusBar2);
  comprueba_cortante_elu_tablero();
  carga_envolvente_interaccion(1);
  calcula_torsores_ultimos(StatusBar2);
  comprueba_interaccion_elu_tablero(StatusBar2);
  escribe_mensaje_estado(kMensajeFinCortanteZevu, *StatusBar2);
}

void TQVpZEVU1Form1::paso_tensiones(ui::StatusBar& estado) {
  calcula_tensiones_proceso_constructivo(&estado, RichEdit1);
  calcula_tensiones_envolventes_sv(RichEdit1, &estado);
  suma_tensiones_tiempo_cero(&estado);
  suma_tensiones_tiempo_infinito(&estado);
  genera_resultados_plastificaciones_locales(StatusBar2);
  escribe_mensaje_estado(kMensajeFinTensionesZevu, estado);
}

void TQVpZEVU1Form1::paso_fisuracion() {
  comprueba_fisuracion_poco_probable(StatusBar2);
  calcula_ancho_fisura_cuasi_permanente();
  comprueba_fisuracion_losa(StatusBar2);
  escribe_mensaje_estado(kMensajeFinFisuracionZevu, *StatusBar2);
}

void TQVpZEVU1Form1::paso_deformaciones() {
  int limite = 1;
  lee_tipo_puente_flecha(ArchivoDatos, limite);
  comprueba_flechas(true, limite);
  comprueba_flechas(false, limite);
  escribe_mensaje_estado(kMensajeFinDeformacionesZevu, *StatusBar2);
}

void TQVpZEVU1Form1::paso_contraflechas() {
  lee_flechas_vasmo(TiempoCargasMuertas, TiempoCalculoVasmo);
  calcula_contraflechas();
  escribe_mensaje_estado(kMensajeFinContraflechasZevu, *StatusBar2);
}

void TQVpZEVU1Form1::Clculo1Click() {
  SalidaEstadoInstalada barra(StatusBar2);
  lee_datos();
  paso_momentos_construccion();
  paso_secciones_barras(true);
  paso_flexion();
  paso_cortante_torsion();
  paso_tensiones(*StatusBar2);
  paso_fisuracion();
  paso_deformaciones();
  paso_contraflechas();
}

void TQVpZEVU1Form1::Flexin1Click() {
  SalidaEstadoInstalada barra(StatusBar2);
  lee_datos();
  paso_momentos_construccion();
  paso_secciones_barras(true);
  paso_flexion();
}

void TQVpZEVU1Form1::CortanteyTorsin1Click() {
  SalidaEstadoInstalada barra(StatusBar2);
  lee_datos();
  paso_cortante_torsion();
}

void TQVpZEVU1Form1::ensiones1Click() {
  SalidaEstadoInstalada barra(StatusBar2);
  ui::StatusBar& compartida = *pantalla_rud_zevu().BarraEstado;
  lee_datos();
  paso_tensiones(compartida);
}

void TQVpZEVU1Form1::Fisuracin1Click() {
  SalidaEstadoInstalada barra(StatusBar2);
  lee_datos();
  paso_fisuracion();
}

void TQVpZEVU1Form1::Deformaciones1Click() {
  SalidaEstadoInstalada barra(StatusBar2);
  lee_datos();
  paso_deformaciones();
}

void TQVpZEVU1Form1::Contraflechas1Click() {
  SalidaEstadoInstalada barra(StatusBar2);
  lee_datos();
  paso_contraflechas();
}

void TQVpZEVU1Form1::DeformacionesdelAlma1Click() { muestra_mensaje(kMensajeNoImplementadaZevu); }

void TQVpZEVU1Form1::Vibraciones1Click() { muestra_mensaje(kMensajeNoImplementadaZevu); }

// ---- The single-section analysis ---------------------------------------------------------------

namespace {

// The commands that work on the chosen section need one: before it is chosen they say so once
// (the engine would stop on an empty section, message after message).
void exige_seccion_elegida() {
  if (SeccionMixtaActual.n_partes < 1) detiene_con_mensaje(kMensajeSinSeccionZevu);
}

}  // namespace

void TQVpZEVU1Form1::dibuja_seccion_actual(bool con_torsion) {
  exige_seccion_elegida();
  seccion_mixta& s = SeccionMixtaActual;
  calcula_propiedades_seccion_mixta(s, false, 0.0, 0.0);
  if (con_torsion) calcula_torsion_bredt_seccion(s);
  calcula_inercia_transversal_mixta(s);
  if (QVpZEVU2Res == nullptr) return;
  QVpZEVU2Res->Show();
  dibuja_seccion_mixta_imagen(s, *QVpZEVU2Res->Image1);
}

void TQVpZEVU1Form1::IntrroducirSeccin1Click() { muestra_si_existe(QVpZEVU8Form8); }

void TQVpZEVU1Form1::N1Click() {
  anula_estado_tensional_seccion(SeccionMixtaActual);
  muestra_mensaje(kMensajeSeccionInicializadaZevu);
}

void TQVpZEVU1Form1::Grficodelaseccin1Click() { dibuja_seccion_actual(true); }

void TQVpZEVU1Form1::Anularelalma1Click() {
  anula_almas_seccion(SeccionMixtaActual);
  dibuja_seccion_actual(false);
}

void TQVpZEVU1Form1::Seleccionarseccin1Click() {
  muestra_si_existe(QVpZEVUForm3);
  dibuja_seccion_actual(false);
}

void TQVpZEVU1Form1::SeccinEntera1Click() {
  activa_todas_partes(SeccionMixtaActual);
  dibuja_seccion_actual(false);
}

void TQVpZEVU1Form1::ClculoEstadoTensional1Click() {
  exige_seccion_elegida();
  // Each state is shown in the shared results window's text (the ".VIZ" view).
  pantalla_rud_zevu();
  calcula_estado_tensional_archivo(SeccionMixtaActual, *RichEdit1);
}

void TQVpZEVU1Form1::DiagramaMomentoCurvatura1Click() { muestra_si_existe(QVpZEVU11Form11); }

void TQVpZEVU1Form1::Cortanteltimo1Click() {
  exige_seccion_elegida();
  SalidaEstadoInstalada barra(StatusBar2);
  lee_datos();
  for (int i = 0; i <= kUltimaLineaCortanteZevu; ++i) Memo1->cambia_linea_progreso(i, "");
  double cortantes[3] = {};
  calcula_cortante_ultimo_alma(SeccionMixtaActual, cortantes[0], cortantes[1], cortantes[2]);
  for (int k = 0; k < 3; ++k)
    Memo1->cambia_linea_progreso(
        2 + k, kTextosCortanteUltimoZevu[k] + formatea_fijo(cortantes[k], 3) + kUnidadCortanteZevu);
  activa_todas_partes(SeccionMixtaActual);
}

void TQVpZEVU1Form1::InteraccinNMy1Click() {
  exige_seccion_elegida();
  SalidaEstadoInstalada barra(StatusBar2);
  lee_datos();
  escribe_mensaje_estado(kMensajeInteraccionBrutaZevu, *StatusBar2);
  calcula_diagrama_interaccion(SeccionMixtaActual, false);
  escribe_mensaje_estado(kMensajeInteraccionFisuradaZevu, *StatusBar2);
  calcula_diagrama_interaccion(SeccionMixtaActual, true);
  muestra_mensaje(kMensajeFinInteraccionZevu);
}

void TQVpZEVU1Form1::VisualizareelEstadodelaSeccin1Click() {
  exige_seccion_elegida();
  pantalla_rud_zevu();
  escribe_estado_seccion_viz(SeccionMixtaActual);
}

void TQVpZEVU1Form1::ClculodelmomentodeagotamientodelaSeccin1Click() {
  muestra_si_existe(QVpZEVU9Form9);
}

void TQVpZEVU1Form1::CambioEcConstHormign1Click() { muestra_si_existe(QVpZEVU10Form10); }

}  // namespace bridges::composite
