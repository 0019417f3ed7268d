// The "Posproceso" menu of the composite-bridge main window: the calculation sequence along the
// deck and its single items, and the single-section analysis (ventana_zevu.hpp).

#include <exception>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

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
#include "bridges/composite/ventanas/preproceso_zevu.hpp"
#include "bridges/composite/ventanas/resultados_zevu.hpp"
#include "bridges/composite/ventanas/ventana_zevu.hpp"
#include "common/archivos_calculo.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/cpa_generales.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/salida_estado.hpp"
#include "ventanas_comunes/mensajes_progreso.hpp"
#include "ventanas_comunes/pantalla_rud.hpp"
#include "ui/aplicacion.hpp"
#include "ui/ejecucion_ventana.hpp"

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

// The files a post-process item may write: those of the job's folder and of the listing folder,
// but the data files it only reads and the readers' trace, noted as they are when it starts.
ArchivosCalculo archivos_posproceso_zevu() {
  namespace fs = std::filesystem;
  std::vector<fs::path> carpetas;
  for (const std::string& c : {CarpetaProyecto, CarpetaListado})
    if (!c.empty() && existe_carpeta(c)) carpetas.push_back(ruta_host(c));
  const fs::path datos = ruta_host(ArchivoDatos);
  const fs::path cpa = ruta_host(ArchivoCpa);
  return ArchivosCalculo(carpetas, [datos, cpa](const fs::path& archivo) {
    return archivo != datos && archivo != cpa &&
           mayusculas_ascii(archivo.filename().string()) != "ZIR.LOG";
  });
}

// Why an item stopped, for its status line: the user's stop says so; a halt, the first line of
// the last message the user was shown; else the exception's own text (an I/O error names its
// file as the user reads it).
std::string motivo_posproceso_zevu(const std::string& ultimo_aviso) {
  std::string motivo;
  try {
    throw;
  } catch (const DetencionPedida& e) {
    motivo = e.what();
  } catch (const Detencion& e) {
    // A halt comes right after the message that says why.
    motivo = ultimo_aviso.empty() ? std::string(e.what()) : ultimo_aviso;
  } catch (const ErrorES& e) {
    motivo =
        escritura_tras_apertura_fallida_zevu(e, ultimo_aviso) ? ultimo_aviso : motivo_error_es(e);
  } catch (const std::bad_alloc&) {
    motivo = ui::MensajeMemoriaInsuficiente;
  } catch (const std::exception& e) {
    motivo = e.what();
  } catch (...) {
    motivo = "error interno";
  }
  return motivo.substr(0, motivo.find('\n'));
}

// The one message of an item that lacks what other steps write: a line per step.
std::string texto_faltas_posproceso(const std::string& elemento,
                                    const std::vector<std::string>& faltas) {
  std::string texto = "No se puede ejecutar " + elemento + ":";
  for (const std::string& f : faltas) texto += "\n- " + f;
  return texto;
}

}  // namespace

void TQVpZEVU1Form1::ejecuta_posproceso(const std::string& elemento,
                                        const std::vector<GrupoPosproceso>& grupos,
                                        const std::function<void()>& pasos,
                                        const std::string& fin) {
  SalidaEstadoInstalada barra(StatusBar2);
  // "Detener" and the close box stop it at its next bar or station.
  const ui::EjecucionEnVentana paso(*this, "Posproceso", Detener);
  // The item resolves each folder once and reads each input once (the data file, the deck
  // model's and the frame program's tables), from memory after the first time.
  const AmbitoRutasEnMemoria rutas;
  const AmbitoLecturasEnMemoria lecturas;
  // Every item starts here: without a job there is nothing to read.
  if (!obra_abierta_) detiene_con_mensaje(kMensajeSinObraZevu);
  // None of an earlier run's texts stays in the bars.
  StatusBar2->muestra_estado("");
  StatusBar1->muestra_estado("");
  // The last message shown tells why a run stopped; alike messages of many elements show once.
  UltimoAviso ultimo;
  AvisosAgrupados agrupados;
  // Its scratch files go as it ends, well or not.
  const AuxiliaresZevu auxiliares;
  const ArchivosCalculo archivos = archivos_posproceso_zevu();
  std::string motivo;
  try {
    const std::vector<std::string> faltas = faltas_posproceso(grupos);
    if (!faltas.empty()) {
      motivo = faltas.front();
      detiene_con_mensaje(texto_faltas_posproceso(elemento, faltas));
    }
    lee_datos();
    pasos();
    agrupados.muestra();
  } catch (...) {
    if (motivo.empty()) motivo = motivo_posproceso_zevu(ultimo.ultimo);
    archivos.descarta();
    escribe_mensaje_estado(
        "Posproceso detenido en " + elemento + " (" + motivo + "): " + kSinArchivosEjecucion,
        *StatusBar2);
    // A file that could not be made has told the user why: no second box for it.
    try {
      throw;
    } catch (const ErrorES& e) {
      if (escritura_tras_apertura_fallida_zevu(e, ultimo.ultimo)) throw Detencion(motivo);
      throw;
    }
  }
  if (!fin.empty()) escribe_mensaje_estado(fin, *StatusBar2);
}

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
  using G = GrupoPosproceso;
  ejecuta_posproceso(
      Clculo1->Caption,
      {G::Flexion, G::CortanteTorsion, G::Tensiones, G::Fisuracion, G::Deformaciones,
       G::Contraflechas},
      [this] {
        paso_momentos_construccion();
        paso_secciones_barras(true);
        paso_flexion();
        paso_cortante_torsion();
        paso_tensiones(*StatusBar2);
        paso_fisuracion();
        paso_deformaciones();
        paso_contraflechas();
      },
      kMensajeFinPosprocesoZevu + ruta_pantalla(CarpetaProyecto));
}

void TQVpZEVU1Form1::Flexin1Click() {
  ejecuta_posproceso(Flexin1->Caption, {GrupoPosproceso::Flexion}, [this] {
    paso_momentos_construccion();
    paso_secciones_barras(true);
    paso_flexion();
  }, "");
}

void TQVpZEVU1Form1::CortanteyTorsin1Click() {
  ejecuta_posproceso(CortanteyTorsin1->Caption, {GrupoPosproceso::CortanteTorsion},
                     [this] { paso_cortante_torsion(); }, "");
}

void TQVpZEVU1Form1::ensiones1Click() {
  // The steps show their texts in the shared results window's bar, emptied first too.
  ui::StatusBar& compartida = *pantalla_rud_zevu().BarraEstado;
  compartida.muestra_estado("");
  ejecuta_posproceso(ensiones1->Caption, {GrupoPosproceso::Tensiones},
                     [this, &compartida] { paso_tensiones(compartida); },
                     kMensajeFinTensionesZevu);
}

void TQVpZEVU1Form1::Fisuracin1Click() {
  ejecuta_posproceso(Fisuracin1->Caption, {GrupoPosproceso::Fisuracion},
                     [this] { paso_fisuracion(); }, "");
}

void TQVpZEVU1Form1::Deformaciones1Click() {
  ejecuta_posproceso(Deformaciones1->Caption, {GrupoPosproceso::Deformaciones},
                     [this] { paso_deformaciones(); }, "");
}

void TQVpZEVU1Form1::Contraflechas1Click() {
  ejecuta_posproceso(Contraflechas1->Caption, {GrupoPosproceso::Contraflechas},
                     [this] { paso_contraflechas(); }, "");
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
  ejecuta_posproceso(Cortanteltimo1->Caption, {}, [this] {
    for (int i = 0; i <= kUltimaLineaCortanteZevu; ++i) Memo1->cambia_linea_progreso(i, "");
    double cortantes[3] = {};
    calcula_cortante_ultimo_alma(SeccionMixtaActual, cortantes[0], cortantes[1], cortantes[2]);
    for (int k = 0; k < 3; ++k)
      Memo1->cambia_linea_progreso(2 + k, kTextosCortanteUltimoZevu[k] +
                                              formatea_fijo(cortantes[k], 3) + kUnidadCortanteZevu);
    activa_todas_partes(SeccionMixtaActual);
  }, kMensajeFinCortanteUltimoZevu);
}

void TQVpZEVU1Form1::InteraccinNMy1Click() {
  exige_seccion_elegida();
  // The message box that closes it says it finished; the bar keeps the last diagram's text.
  ejecuta_posproceso(InteraccinNMy1->Caption, {}, [this] {
    escribe_mensaje_estado(kMensajeInteraccionBrutaZevu, *StatusBar2);
    calcula_diagrama_interaccion(SeccionMixtaActual, false);
    escribe_mensaje_estado(kMensajeInteraccionFisuradaZevu, *StatusBar2);
    calcula_diagrama_interaccion(SeccionMixtaActual, true);
    muestra_mensaje(kMensajeFinInteraccionZevu);
  }, "");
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
