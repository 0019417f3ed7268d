// The age-adjusted effective modulus (Trost) run: three passes over the load hypotheses.

#include "vasmo/engine/calculo_trost_vasmo.hpp"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/errores.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "vasmo/engine/archivos_calculo_vasmo.hpp"
#include "vasmo/engine/cabeceras_trost_vasmo.hpp"
#include "vasmo/engine/cabeceras_vasmo.hpp"
#include "vasmo/engine/caracteristicas_vasmo.hpp"
#include "vasmo/engine/cargas_impuestas_vasmo.hpp"
#include "vasmo/engine/esfuerzos_trost_vasmo.hpp"
#include "vasmo/engine/hipotesis_vasmo.hpp"
#include "vasmo/engine/lectura_mta.hpp"
#include "vasmo/engine/lectura_vmr.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/pretensado_vasmo.hpp"
#include "vasmo/engine/solucion_paso_vasmo.hpp"
#include "vasmo/engine/terminos_trost_vasmo.hpp"
#include "vasmo/engine/tiempos_vasmo.hpp"
#include "vasmo/engine/trost_vasmo.hpp"
#include "vasmo/engine/utilidades_vasmo.hpp"

namespace {

// A bar with this activation time takes no time-dependent terms.
constexpr double kActivacionSinTerminos = -1.0;

// ---- Run ---------------------------------------------------------------------------------------

const char* const kTituloFluencia = "EFECTO DE LA FLUENCIA Y CARGAS INSTANTANEAS :";
const char* const kTituloRetraccion = "EFECTO DE LA RETRACCION :";
const char* const kTituloRelajacion = "EFECTO DE LA RELAJACION DEL PRETENSADO :";

class CalculoTrost {
 public:
  explicit CalculoTrost(SalidaEstado* barra) : barra_(barra) {}
  void ejecuta();

 private:
  void estado(const std::string& texto) { escribe_mensaje_estado_vasmo(texto, barra_); }
  void prepara();
  void pasada_fluencia();
  void pasada_retraccion();
  void pasada_relajacion();
  void titulo(const char* texto) {
    escribe_titulo_rea_esf(texto);
    invalida_indice_esfuerzos_trost();
  }
  void resuelve() {
    resuelve_estructura_trost(barra_);
    invalida_indice_esfuerzos_trost();
  }
  double t_hip(int k) const { return std::as_const(Hipotesis)[k][1]; }
  // The end of interval k and the time whose blocks the recovery of interval k reads.
  double fin_intervalo(int k) const { return tiempo_siguiente(k) - kMargenIntervaloTrost; }
  double tiempo_siguiente(int k) const { return k < NumHipotesis ? t_hip(k + 1) : TiempoFinal; }
  // Interval k of a delayed pass, after the one that ended at t: the status line, the interval's
  // start as reference and its end as the current time; returns that end.
  double abre_intervalo(int k, double t) {
    estado("hipotesis " + std::to_string(k) + "  t = " + formatea_general(t_hip(k)));
    TiempoAnteriorTrost = t;
    TiempoReferencia = t;
    TiempoActual = fin_intervalo(k);
    HipotesisCargaTrost = k;
    return TiempoActual;
  }
  // Fn(b, s) for every section of the bars active at t, positioned.
  template <class Fn>
  void para_cada_seccion(double t, Fn&& fn);
  static void fija_terminos(int s, double ei, double ki, double ed, double kd);
  // The delayed terms work on the characteristics of the last (effective) call: the working copy
  // carries its age-adjusted sums as the section's sums.
  static void toma_sumas_efectivas() {
    SeccionBarraActual.EA = SeccionBarraActual.EA_eff;
    SeccionBarraActual.ES = SeccionBarraActual.ES_eff;
    SeccionBarraActual.EI = SeccionBarraActual.EI_eff;
  }
  void recupera(int orden, int efecto, const char* titulo, double t_lectura);
  // The delayed terms of an interval: the stresses updated with them (hypothesis h of the passes,
  // `h_hormigon` and `t_carga` of the concrete update, `relajacion` for the tendons), the frame
  // solved for the imposed strains, then the recovery (solve `orden` under `titulo`) and its
  // stress updates.
  void resuelve_intervalo(int h, int h_hormigon, double t_carga, int efecto, bool relajacion,
                          int orden, const char* titulo, double t_lectura);

  SalidaEstado* barra_;
};

void CalculoTrost::ejecuta() {
  prepara();
  pasada_fluencia();
  pasada_retraccion();
  pasada_relajacion();
}

void CalculoTrost::prepara() {
  FactorModulo = 10.0;
  ModoTrost = true;
  ReferenciaPropia = true;
  DesplazamientosTotales = {};
  HistoriaPartesSeccion = {};
  PrimeraFamilia = true;
  reinicia_terminos_trost();
  reinicia_indice_esfuerzos_trost();

  estado("Archivo de datos: " + ruta_pantalla(TituloObra + ".VMR"));
  estado("Antes lectura de datos:");
  // A data file without its structure file has been reported: there is nothing to calculate.
  if (!lee_datos_vmr(TituloObra)) throw Detencion();
  comprueba_dimensiones_modelo();
  borra_archivos_auxiliares(true);
  estado("Tras lectura de datos: ");
  estado("Antes de inicializar: ");
  inicializa_calculo_vasmo();
  estado("Despues de inicializar:");
  // A run never inherits the strains of an earlier one.
  IncDeformacionImpuesta.llena(0.0);
  IncDeformacion1.llena(0.0);
  IncCurvatura1.llena(0.0);
  IncDeformacion2.llena(0.0);
  IncCurvatura2.llena(0.0);
  DeformacionAcumulada.llena(0.0);
  CurvaturaAcumulada.llena(0.0);
  if (ModeloCalculo == 4) genera_tiempos_logaritmicos(NumTiemposCalculo);

  // The step solution appends its partial displacements to <job>.DESPARC as well: that file gets
  // the step run's head (under the same switch as .DES), and .DES is then replaced by this run's.
  inicia_archivo_des();
  inicia_archivos_trost();
  escribe_trazado_pretensado_dep(10);
  TiempoCalculoTrost = TiempoFinal;
  estado("n_hipotesis = " + std::to_string(NumHipotesis));
}

template <class Fn>
void CalculoTrost::para_cada_seccion(double t, Fn&& fn) {
  for (int b = 1; b <= NumBarras; ++b) {
    if (!esta_barra_activa(b, t)) continue;
    for (int j = 1; j <= 3; ++j) {
      const int s = 3 * (b - 1) + j;
      posiciona_seccion_trost(s);
      SeccionActual = s;
      fn(b, s);
    }
  }
}

// The run's four terms, in the tables of the section terms and in those that the strain lines
// and the imposed-strain loads read.
void CalculoTrost::fija_terminos(int s, double ei, double ki, double ed, double kd) {
  DeformacionInstantaneaTrost[s] = ei;
  CurvaturaInstantaneaTrost[s] = ki;
  DeformacionDiferidaTrost[s] = ed;
  CurvaturaDiferidaTrost[s] = kd;
  IncDeformacion1[s] = ei;
  IncCurvatura1[s] = ki;
  IncDeformacion2[s] = ed;
  IncCurvatura2[s] = kd;
}

// Instantaneous terms of every section under the forces of the solve just made.
void CalculoTrost::recupera(int orden, int efecto, const char* titulo, double t_lectura) {
  para_cada_seccion(TiempoActual, [&](int b, int s) {
    double ei = 0.0, ki = 0.0;
    if (std::as_const(Barras)[b].t_ini != kActivacionSinTerminos) {
      double N = 0.0, M = 0.0;
      lee_esfuerzos_trost(orden, false, s, titulo, t_lectura, N, M);
      deformacion_seccion_esfuerzos_efecto(s, efecto, N, M, t_lectura, ei, ki);
    }
    fija_terminos(s, ei, ki, 0.0, 0.0);
    escribe_deformacion_seccion_trost();
  });
}

void CalculoTrost::pasada_fluencia() {
  const int n = NumHipotesis;
  TiempoAnteriorTrost = 0.0;
  TiempoReferencia = 0.0;
  titulo(kTituloFluencia);
  for (int k = 1; k <= n; ++k) {
    // The loading time is taken from the table, so that the exact tests against it (families,
    // bars removed) do not depend on the rounding of the interval ends.
    const double tk = t_hip(k);
    TiempoActual = tk;
    TiempoReferencia = tk;
    HipotesisCargaTrost = k;
    lee_hipotesis_carga_vmr(k, TituloObra);
    estado("C\u00E1lculo deformaciones por fluencia");
    estado("hipotesis " + std::to_string(k) + "  t = " + formatea_general(tk));
    calcula_caracteristicas_secciones_trost(true, k, tk);
    escribe_caracteristicas_trost();
    UltimaCargaTipo = NumCargasTipo;
    const auto& familias = Familias;
    for (int f = 1; f <= NumFamilias; ++f) {
      if (familias[f].t_tesado != tk) continue;
      genera_fuerzas_equiv_pretensado(f, true);
      PrimeraFamilia = false;
    }
    para_cada_seccion(tk, [](int, int) { inicia_tension_familias_tesadas(); });
    resuelve();
    actualiza_tensiones_acero_trost(k, true, kEfectoFluencia, barra_);
    actualiza_tensiones_activo_trost(k, true, false, barra_);
    actualiza_tensiones_hormigon_trost(false, k, k, barra_, tk, kEfectoFluencia, true);

    TiempoAnteriorTrost = tk;
    TiempoReferencia = tk;
    const double t = fin_intervalo(k);
    TiempoActual = t;
    for (int m = 1; m <= k; ++m) {
      const double tm = t_hip(m);
      HipotesisCargaTrost = m;
      calcula_caracteristicas_secciones_trost(false, m, t);
      para_cada_seccion(t, [&](int b, int s) {
        double ei = 0.0, ki = 0.0, ed = 0.0, kd = 0.0;
        const double t_a = std::as_const(Barras)[b].t_ini;
        if (t_a != kActivacionSinTerminos) {
          double N = 0.0, M = 0.0;
          lee_esfuerzos_trost(m, true, s, kTituloFluencia, tm, N, M);
          deformacion_seccion_esfuerzos_trost(s, N, M, tm, ei, ki);
          // The instantaneous sums at t_m were left in the working copy: back to the effective
          // characteristics of this section at t.
          calcula_caracteristicas_seccion_trost(b, s - 3 * (b - 1), registro_seccion_barra(s), t,
                                                t_a, m);
          posiciona_seccion_trost(s);
          toma_sumas_efectivas();
          if (SeccionTipoActual.num_partes > 0)
            deformacion_fluencia_trost(k, s, ei, ki, t, t_a, ed, kd);
          // The instantaneous strain of an earlier load is already in the frame.
          if (m != k) ei = ki = 0.0;
        }
        fija_terminos(s, ei, ki, ed, kd);
        escribe_deformacion_seccion_trost();
      });
      resuelve_intervalo(m, m, tm, kEfectoFluencia, false, m, kTituloFluencia, tiempo_siguiente(k));
    }
  }
}

void CalculoTrost::pasada_retraccion() {
  const int n = NumHipotesis;
  titulo(kTituloRetraccion);
  TiempoAnteriorTrost = 0.0;
  TiempoReferencia = 0.0;
  double t = t_hip(1);
  for (int k = 1; k <= n; ++k) {
    t = abre_intervalo(k, t);
    calcula_caracteristicas_secciones_trost(false, k, t);
    escribe_caracteristicas_trost();
    estado("C\u00E1lculo deformaciones por retracci\u00F3n");
    para_cada_seccion(t, [&](int b, int s) {
      double ed = 0.0, kd = 0.0;
      const double t_a = std::as_const(Barras)[b].t_ini;
      toma_sumas_efectivas();
      if (t_a != kActivacionSinTerminos && SeccionTipoActual.num_partes > 0)
        deformacion_retraccion_trost(n + 1, s, t, t_a, ed, kd);
      fija_terminos(s, 0.0, 0.0, ed, kd);
      escribe_deformacion_seccion_trost();
    });
    resuelve_intervalo(k, k, t, kEfectoRetraccion, false, 1, kTituloRetraccion,
                       tiempo_siguiente(k));
  }
}

void CalculoTrost::resuelve_intervalo(int h, int h_hormigon, double t_carga, int efecto,
                                      bool relajacion, int orden, const char* titulo,
                                      double t_lectura) {
  actualiza_tensiones_acero_trost(h, false, efecto, barra_);
  actualiza_tensiones_activo_trost(h, false, relajacion, barra_);
  actualiza_tensiones_hormigon_trost(false, h, h_hormigon, barra_, t_carga, efecto, false);
  genera_deformaciones_impuestas();
  resuelve();
  recupera(orden, efecto, titulo, t_lectura);
  actualiza_tensiones_acero_trost(-1, false, efecto, barra_);
  actualiza_tensiones_activo_trost(-1, false, relajacion, barra_);
  actualiza_tensiones_hormigon_trost(false, -1, h_hormigon, barra_, t_carga, efecto, false);
}

void CalculoTrost::pasada_relajacion() {
  const int n = NumHipotesis;
  TiempoAnteriorTrost = 0.0;
  TiempoReferencia = 0.0;
  double t = t_hip(1);
  if (NumFamilias > 0) titulo(kTituloRelajacion);
  for (int k = 1; k <= n; ++k) {
    t = abre_intervalo(k, t);
    for (int f = 1; f <= NumFamilias; ++f) {
      const double t_tesado = std::as_const(Familias)[f].t_tesado;
      calcula_caracteristicas_secciones_trost(false, k, t);
      escribe_caracteristicas_trost();
      estado("C\u00A0lculo deformaciones por relajaci\u00F3n");
      para_cada_seccion(t, [&](int b, int s) {
        double ed = 0.0, kd = 0.0;
        toma_sumas_efectivas();
        if (std::as_const(Barras)[b].t_ini != kActivacionSinTerminos &&
            SeccionBarraActual.familias >= f)
          deformacion_relajacion_trost(s, f, t, ed, kd);
        fija_terminos(s, 0.0, 0.0, ed, kd);
        escribe_deformacion_seccion_trost();
      });
      // The f-th solve at this time is family f's.
      resuelve_intervalo(k, k, t_tesado, kEfectoRelajacion, true, f, kTituloRelajacion,
                         tiempo_siguiente(k));
    }
  }
}

}  // namespace

void resuelve_estructura_trost(SalidaEstado* barra_estado) {
  resuelve_estructura_paso(barra_estado, false, "NLineal", ".");
}

void ejecuta_calculo_trost(SalidaEstado* barra_estado) {
  ejecuta_calculo_con_cierre("Cálculo Trost", barra_estado,
                             [&] { CalculoTrost(barra_estado).ejecuta(); });
}
