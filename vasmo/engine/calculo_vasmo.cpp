// The step-by-step calculation run: preparation, the load-step/creep-step loop and the end.
//
// Times: the engine's TiempoActual is always the end of the step being computed (t_siguiente);
// t_actual is the start of the interval and t_anterior the calculation time before it, kept here
// and handed to the section updates (TiempoActualPaso, TiempoAnteriorPaso).

#include "vasmo/engine/calculo_vasmo.hpp"

#include <cmath>
#include <string>
#include <utility>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "vasmo/engine/actualizacion_secciones_vasmo.hpp"
#include "vasmo/engine/anadidos_vasmo.hpp"
#include "vasmo/engine/archivos_calculo_vasmo.hpp"
#include "vasmo/engine/cabeceras_vasmo.hpp"
#include "vasmo/engine/caracteristicas_vasmo.hpp"
#include "vasmo/engine/cargas_impuestas_vasmo.hpp"
#include "vasmo/engine/fisuracion_vasmo.hpp"
#include "vasmo/engine/fluencia_dirichlet_vasmo.hpp"
#include "vasmo/engine/hipotesis_vasmo.hpp"
#include "vasmo/engine/lectura_vmr.hpp"
#include "vasmo/engine/lineas_seccion_vasmo.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/pretensado_vasmo.hpp"
#include "vasmo/engine/relajacion_vasmo.hpp"
#include "vasmo/engine/tiempos_vasmo.hpp"
#include "vasmo/engine/utilidades_vasmo.hpp"

namespace {

// The flag of a family entry that never counts in the homogenised section (cuenta_familia_seccion).
constexpr int kFamiliaFueraDeSeccion = 2;

// Line of the log that shows the time of the creep step (the third).
constexpr int kLineaTiempoProgreso = 2;

// The differences between the two ways in.
struct destinos_calculo {
  bool menu = false;                   // thermal strains, Temperaturas.TMP, .des.corr
  SalidaProgreso* memo = nullptr;      // cleared at every creep step
  SalidaProgreso* registro = nullptr;  // "Tiempo: " line and the closing text
  SalidaEstado* barra = nullptr;       // status texts
};

// Empty routine kept where the run marks its progress for debugging.
void marca_depuracion_vasmo() {}

// State of one run.
class CalculoVasmo {
 public:
  explicit CalculoVasmo(const destinos_calculo& d) : d_(d) {}
  void ejecuta();
  // The warning of creep series that strayed from their law, for the closing line ("" if none).
  const std::string& aviso() const { return aviso_; }

 private:
  destinos_calculo d_;
  double t_anterior_ = 0.0;
  double t_actual_ = 0.0;
  double t_hip1_ = 0.0;
  std::string aviso_;

  void estado(const std::string& texto) { escribe_mensaje_estado_vasmo(texto, d_.barra); }
  void prepara();
  void escribe_cabeceras();
  void paso_carga();
  void paso_fluencia();
  void ciclo_descarga_recarga();
  void termina();
  // The interval handed to the section updates.
  void fija_tiempos_paso() {
    TiempoSiguientePaso = TiempoActual;
    TiempoActualPaso = t_actual_;
    TiempoAnteriorPaso = t_anterior_;
    TiempoHipotesis1Paso = t_hip1_;
  }
  void incrementos_entrantes(int b, int i, int s);
  void deformacion_termica(int b, int s);
  void actualiza_secciones_fluencia();
};

void CalculoVasmo::ejecuta() {
  prepara();
  // The test follows every step: the last one ends at or beyond the calculation time.
  do {
    if (EsTiempoDeCarga)
      paso_carga();
    else
      paso_fluencia();
  } while (TiempoActual < TiempoFinal);
  termina();
}

void CalculoVasmo::prepara() {
  FactorModulo = 10.0;
  BarraEstadoSecciones = d_.barra;
  // Neither run is the age-adjusted one: the reaction files it reads have no Trost heads.
  ModoTrost = false;
  if (d_.menu) {
    if (d_.registro) {
      d_.registro->limpia_progreso();
      for (int k = 0; k < 3; ++k) d_.registro->anade_linea_progreso("");
    }
  }
  DesplazamientosTotales = {};

  // A data file without its structure file has been reported: there is nothing to calculate.
  if (!lee_datos_vmr(TituloObra)) throw Detencion();
  comprueba_dimensiones_modelo();
  comprueba_fibras_secciones_tipo();
  borra_archivos_auxiliares(true);

  estado("Tras lectura de datos: ");
  estado("Antes de inicializar: ");
  marca_depuracion_vasmo();
  inicializa_calculo_vasmo();
  estado("Después de inicializar: ");
  marca_depuracion_vasmo();

  // Only the menu run imposes thermal strains; a run never inherits those of an earlier one.
  IncDeformacionImpuesta.llena(0.0);
  IncDeformacion1.llena(0.0);
  IncCurvatura1.llena(0.0);
  IncDeformacion2.llena(0.0);
  IncCurvatura2.llena(0.0);
  // Each bar's homogenised characteristics refer to the bar itself: a bar 1 cast late must not
  // leave the others without a reference.
  ReferenciaPropia = true;
  PrimeraFamilia = true;
  UltimaCargaTipo = NumCargasTipo;

  if (ModeloCalculo == 4) genera_tiempos_logaritmicos(NumTiemposCalculo);
  escribe_cabeceras();

  t_hip1_ = std::as_const(Hipotesis)[1][1];
  TiempoPrimeraCarga = t_hip1_;
  t_anterior_ = t_actual_;
  t_actual_ = TiempoActual;
  TiempoReferencia = 0.0;
  calcula_tiempos_discretizacion();
  t_anterior_ = 0.0;
  t_actual_ = TiempoActual;
  ++NumPasos;
  SeccionFisurada.llena(false);
}

void CalculoVasmo::escribe_cabeceras() {
  inicia_archivo_incesf();
  inicia_archivo_car();
  inicia_archivo_des();
  inicia_archivo_def();
  inicia_archivo_esf();
  inicia_archivo_rea();
  inicia_archivo_act();
  inicia_archivo_psv();
  inicia_archivo_aes();
  inicia_archivo_sig();
  inicia_archivo_rel();
  if (d_.menu) inicia_archivo_temperaturas();
  escribe_trazado_pretensado_dep(10);
}

void CalculoVasmo::paso_carga() {
  const int h = HipotesisSiguiente;
  const double t = std::as_const(Hipotesis)[h][1];
  TiempoActual = t;
  TiempoReferencia = t;  // the loads act at the hypothesis's own time
  const double t_guardado = t_actual_;
  t_actual_ = t;

  calcula_caracteristicas_secciones();
  if (es_tiempo_de_salida(t)) escribe_caracteristicas_car(true);

  lee_hipotesis_carga_vmr(h, TituloObra);
  UltimaCargaTipo = NumCargasTipo;
  const auto& familias = Familias;
  for (int f = 1; f <= NumFamilias; ++f) {
    if (familias[f].t_tesado != t) continue;
    genera_fuerzas_equiv_pretensado(f, true);
    PrimeraFamilia = false;
  }
  ++HipotesisSiguiente;

  fija_tiempos_paso();
  resuelve_paso_vasmo();
  if (CalculoFisuracion) actualiza_secciones_tiempo();
  actualiza_estado_secciones_est();

  EsTiempoDeCarga = false;
  t_actual_ = t_guardado;
}

void CalculoVasmo::paso_fluencia() {
  if (d_.memo) d_.memo->limpia_progreso();

  t_anterior_ = t_actual_;
  t_actual_ = TiempoActual;
  calcula_tiempos_discretizacion();
  if (EsTiempoDeCarga)
    TiempoActual -= kMargenAntesDeCarga;
  else if (!(TiempoActual > t_actual_))
    // Steps per decade so many that a step no longer changes the time: it would never end.
    detiene_con_mensaje("El tiempo de cálculo no avanza a partir de " +
                        formatea_general(t_actual_) + " días. Revise los datos de **TIEMPO.");
  const double t = TiempoActual;
  TiempoReferencia = t_actual_;

  if (!CalculoFisuracion) calcula_caracteristicas_secciones();

  for (int b = 1; b <= NumBarras; ++b) {
    if (!esta_barra_activa(b, t)) continue;
    const double t_ini = std::as_const(Barras)[b].t_ini;
    for (int i = 1; i <= kSeccionesPorBarra; ++i) {
      const int s = kSeccionesPorBarra * (b - 1) + i;
      if (t <= t_ini || CalculoFisuracion) {
        IncDeformacion1[s] = 0.0;
        IncCurvatura1[s] = 0.0;
      } else {
        incrementos_entrantes(b, i, s);
        if (d_.menu) deformacion_termica(b, s);
      }
    }
  }

  if (es_tiempo_de_salida(t)) escribe_caracteristicas_car(true);

  if (d_.registro)
    d_.registro->cambia_linea_progreso(kLineaTiempoProgreso, texto_tiempo_progreso(t));

  actualiza_secciones_fluencia();
  // The rheology listing (.REO) covers the sections of the first creep step only.
  PrimeraActualizacionSeccion = false;

  genera_deformaciones_impuestas();
  fija_tiempos_paso();
  resuelve_paso_vasmo();
  actualiza_estado_secciones_est();

  if (CalculoFisuracion &&
      (t_actual_ == kTiempoDescargaFisuracion1 || t_actual_ == kTiempoDescargaFisuracion2))
    ciclo_descarga_recarga();
  else
    calcula_caracteristicas_secciones();
}

// The strain and curvature that the forces of the last solution give the section. The frame
// carries every section of a bar on the bar's axis (its reference centroid c); the section's own
// centroid yg lies e = c - yg (m) from it, so the moment about the reference level is shifted by
// N e: the section then bends about its own centroid under the moment the frame has about the
// axis, as the results update of all sections does.
// A post-tensioned family tensioned by the load step that starts the interval is not bonded to the
// section yet, as it was not in that solve: the section without it carries the transfer and the
// other forces of the step, and its tendon keeps its stress (deformacion_entrante_paso).
void CalculoVasmo::incrementos_entrantes(int b, int i, int s) {
  const double N = std::as_const(AxilPaso)[s];
  const double M = std::as_const(MomentoPaso)[s];
  const double e = std::as_const(DistanciaCdgReferencia)[b][i];
  const seccion_barra& registro = registro_seccion_barra(s);
  const auto tesado_en_el_paso = [this](const familia_en_seccion& fam) {
    return fam.t_tesado < TiempoActual && postesado_en_su_tesado(fam, t_actual_);
  };
  bool sin_adherir = false;
  for (int k = 1; k <= registro.familias && !sin_adherir; ++k)
    sin_adherir = tesado_en_el_paso(std::as_const(registro.familia)[k]);
  double eps = 0.0;
  double kappa = 0.0;
  if (!sin_adherir) {
    deformacion_seccion_esfuerzos(registro, N, M - N * e, eps, kappa);
  } else {
    seccion_barra seccion = registro;
    for (int k = 1; k <= seccion.familias; ++k) {
      familia_en_seccion& fam = seccion.familia[k];
      if (tesado_en_el_paso(fam)) fam.tipo = kFamiliaFueraDeSeccion;
    }
    posiciona_registro_historia(s, seccion);
    calcula_caracteristicas_seccion(b, i, seccion, TiempoActual, std::as_const(Barras)[b].t_ini);
    deformacion_seccion_esfuerzos(seccion, N, M - N * e, eps, kappa);
  }
  IncDeformacion1[s] = eps;
  IncCurvatura1[s] = kappa;
}

// The thermal strain of the interval (1e-5 per degree of the environment history) and its line
// in Temperaturas.TMP.
void CalculoVasmo::deformacion_termica(int b, int s) {
  const double t = TiempoActual;
  const double temperatura = interpola_temperatura_ambiental(t);
  const double dT = temperatura - interpola_temperatura_ambiental(t_actual_);
  const double termica = 1e-5 * dT;
  IncDeformacionImpuesta[s] = termica;
  const double impuesta = std::as_const(IncDeformacion2)[s];
  TArchivoTexto f;
  f.asigna(CarpetaVmr + "Temperaturas.TMP");
  if (!f.abre_anadir()) {
    resultado_es();
    return;
  }
  f.escribe_linea(formatea_general(t) + " " + std::to_string(b) + " " + std::to_string(s) + " " +
                  formatea_general(temperatura) + " " + formatea_general(dT) + " " +
                  formatea_general(termica * 1e6) + " " + formatea_general(impuesta * 1e6) + " " +
                  formatea_general((impuesta + termica) * 1e6));
  f.cierra();
}

// Every section of every bar active at the end of the step, in creep-step mode.
void CalculoVasmo::actualiza_secciones_fluencia() {
  const double t = TiempoActual;
  const bool salida = es_tiempo_de_salida(t) || es_tiempo_de_salida(t_actual_);
  bool primera = true;
  // The result lines of all the sections go through one opening of each file.
  PasadaAnadidosVasmo pasada;
  for (int b = 1; b <= NumBarras; ++b) {
    if (!esta_barra_activa(b, t)) continue;
    const double t_ini = std::as_const(Barras)[b].t_ini;
    for (int i = 1; i <= kSeccionesPorBarra; ++i) {
      const int s = kSeccionesPorBarra * (b - 1) + i;
      const int codigo = 10 * b + i;
      SeccionBarraActual = registro_seccion_barra(s);
      posiciona_registro_historia(s, SeccionBarraActual);
      TiempoAnteriorPaso = t_anterior_;
      actualiza_seccion_paso(TituloObra, TituloObra + std::to_string(codigo), s,
                             ModoActualizacionSeccion::paso_fluencia, IncDeformacion2[s],
                             IncCurvatura2[s], std::as_const(IncCurvatura1)[s],
                             std::as_const(IncDeformacion1)[s], IncrementoTensionFibras[s], t,
                             t_actual_, t_hip1_, t_ini);
      const double d1 = std::as_const(IncDeformacion1)[s];
      const double k1 = std::as_const(IncCurvatura1)[s];
      const double d2 = std::as_const(IncDeformacion2)[s];
      const double k2 = std::as_const(IncCurvatura2)[s];
      if (salida)
        escribe_deformacion_seccion_def(codigo, s, primera, d1, k1, d2, k2);
      else
        acumula_deformacion_seccion_def(s, d1, k1, d2, k2);
      primera = false;
    }
  }
  pasada.termina();
}

// The accumulated loads up to the start of the step removed (996) and applied again (997).
void CalculoVasmo::ciclo_descarga_recarga() {
  const double t = TiempoActual;
  lee_hipotesis_carga_calculo(HipotesisSiguiente - 1);
  UltimaCargaTipo = NumCargasTipo;
  const auto& familias = Familias;
  for (int f = 1; f <= NumFamilias; ++f)
    if (familias[f].t_tesado <= t) genera_fuerzas_equiv_pretensado(f, false);

  invierte_signo_cargas();
  escribe_hipotesis_acumulada("996");
  fija_tiempos_paso();
  resuelve_paso_vasmo();
  actualiza_secciones_tiempo();
  calcula_caracteristicas_secciones();
  actualiza_estado_secciones_est();
  if (es_tiempo_de_salida(t)) escribe_caracteristicas_car(true);

  invierte_signo_cargas();
  escribe_hipotesis_acumulada("997");
  fija_tiempos_paso();
  resuelve_paso_vasmo();
  actualiza_estado_secciones_est();
  actualiza_secciones_tiempo();
}

void CalculoVasmo::termina() {
  // Before the run's memory goes: the fits' departures from the creep law are part of it.
  aviso_ = aviso_desviacion_ajustes_dirichlet();
  escribe_ajuste_fluencia_reo(aviso_);
  borra_archivos_auxiliares(false);
  if (d_.menu) copia_archivo(TituloObra + ".des", TituloObra + ".des.corr");
  if (d_.registro) {
    d_.registro->anade_linea_progreso(kTextoCalculoTerminado);
    if (!aviso_.empty()) d_.registro->anade_linea_progreso(aviso_);
  }
}

// A whole run, closed with its line in the status bar (and the warning of its creep series).
void ejecuta_calculo_vasmo(const destinos_calculo& d) {
  std::string aviso;
  ejecuta_calculo_con_cierre(
      "Cálculo", d.barra,
      [&] {
        CalculoVasmo calculo(d);
        calculo.ejecuta();
        aviso = calculo.aviso();
      },
      &aviso);
}

}  // namespace

std::string texto_tiempo_progreso(double t) {
  constexpr int kDigitos = 5;
  constexpr int kDecimales = 2;
  if (!std::isfinite(t)) return "Tiempo: " + formatea_general(t);
  // Rounded to the significant digits first; more integer digits than those go scientific.
  double redondeado = t;
  convierte_real(formatea_exponente(t, kDigitos, 0), redondeado);
  if (std::fabs(redondeado) >= 1e5) return "Tiempo: " + formatea_exponente(t, kDigitos, 3);
  return "Tiempo: " + formatea_fijo(redondeado, kDecimales);
}

void calcula_vasmo_menu(SalidaProgreso* memo, SalidaProgreso* registro, SalidaEstado* barra) {
  destinos_calculo d;
  d.menu = true;
  d.memo = memo;
  d.registro = registro;
  d.barra = barra;
  ejecuta_calculo_vasmo(d);
}

void calcula_vasmo_opcion(SalidaProgreso* memo, SalidaProgreso* registro) {
  destinos_calculo d;
  d.memo = memo;
  d.registro = registro;
  d.barra = salida_estado_principal();
  ejecuta_calculo_vasmo(d);
}
