// Time steps, run state and environment history of the step-by-step analysis.
//
// The steps are logarithmic in the time elapsed since the reference time tr: the first step is ct1
// (PrimerIncrementoTiempo), each later one multiplies the elapsed time by 10^(1/ct2)
// (PasosPorDecada), so that ct2 steps make a decade. A step is pulled back onto the next hypothesis
// time when it passes it or falls short of it by at most 0.01 days, and onto the final time when it
// passes that; with VuelveAEmpezar the series starts again from each hypothesis.

#include "vasmo/engine/tiempos_vasmo.hpp"

#include <cmath>
#include <string>
#include <utility>

#include "common/archivo_texto.hpp"
#include "common/avisos.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "vasmo/engine/banda_vasmo.hpp"
#include "vasmo/engine/fisuracion_vasmo.hpp"
#include "vasmo/engine/fluencia_dirichlet_vasmo.hpp"
#include "vasmo/engine/lectores_vasmo.hpp"
#include "vasmo/engine/lineas_seccion_vasmo.hpp"
#include "vasmo/engine/utilidades_vasmo.hpp"

namespace {

// Time of hypothesis k (1..350, else ErrorRango).
double tiempo_hipotesis(int k) { return std::as_const(Hipotesis)[k][1]; }

double factor_logaritmico() { return std::pow(10.0, 1.0 / PasosPorDecada); }

void borra_si_existe(const std::string& nombre) {
  if (!existe_archivo_comun_vasmo(nombre)) return;
  borra_fichero(nombre);
  escribe_mensaje_estado_vasmo("borrando archivo auxiliar " + ruta_pantalla(nombre));
}

}  // namespace

void inicializa_calculo_vasmo() {
  TiempoActual = 0.0;
  NumPasos = 0;
  DeformacionAcumulada.llena(0.0);
  CurvaturaAcumulada.llena(0.0);
  for (int s = 1; s <= NumSecciones; ++s) {
    auto& historia = HistoriaPartesSeccion[s];
    historia = {};
  }
  HipotesisSiguiente = 1;
  PrimeraActualizacionSeccion = true;
  PrimerListadoReologico = true;
}

void comprueba_modelo_tiempo() {
  if (ModeloTiempo != 2)
    detiene_con_mensaje("Modelo de tiempo " + entero_a_texto(ModeloTiempo) +
                        " no disponible: el cálculo paso a paso sólo admite el modelo 2 "
                        "(incrementos logarítmicos).");
  // A step that does not grow would never reach the final time.
  if (!(PrimerIncrementoTiempo > 0.0) || !(PasosPorDecada > 0.0))
    detiene_con_mensaje(
        "Datos de **TIEMPO no válidos: el primer incremento de tiempo y el número de pasos por "
        "década deben ser mayores que 0.");
}

void calcula_tiempos_discretizacion() {
  const int k = HipotesisSiguiente;
  escribe_mensaje_estado_vasmo("Cálculo de los tiempos de la discretización");
  EsTiempoDeCarga = false;

  // First step of the run: the time of hypothesis 1. Only before any hypothesis has been applied,
  // so that a first hypothesis at time 0 does not hold the run at 0.
  if (TiempoActual <= 0.0 && k <= 1) {
    comprueba_modelo_tiempo();
    TiempoActual = TiempoPrimeraCarga;
    EsTiempoDeCarga = true;
    return;
  }

  const double tr = VuelveAEmpezar == 1 && k >= 2 ? tiempo_hipotesis(k - 1) : TiempoPrimeraCarga;
  if (ModeloTiempo == 2) avanza_tiempo_logaritmico(tr);

  if (k <= NumHipotesis) {
    const double Tk = tiempo_hipotesis(k);
    if (TiempoActual >= Tk || std::fabs(TiempoActual - Tk) <= kToleranciaTiempoCarga) {
      TiempoActual = Tk;
      EsTiempoDeCarga = true;
    }
  }
  if (TiempoActual >= TiempoFinal) TiempoActual = TiempoFinal;
}

void avanza_tiempo_logaritmico(double tr) {
  if (TiempoActual == tr)
    TiempoActual = tr + PrimerIncrementoTiempo;
  else
    TiempoActual = tr + (TiempoActual - tr) * factor_logaritmico();
}

void genera_tiempos_logaritmicos(int& n) {
  const int vuelve_a_empezar = VuelveAEmpezar;
  VuelveAEmpezar = 0;
  const double f = factor_logaritmico();
  const double tr = tiempo_hipotesis(1);
  double t = tr + PrimerIncrementoTiempo;  // t_(i-1)
  int j = 1;
  int i = 2;
  // Counting stops as soon as the table is passed: a step that does not grow would never end.
  while (t <= TiempoFinal && i <= kMaxTiemposCalculo) {
    t = tr + (t - tr) * f;
    if (j < NumHipotesis && tiempo_hipotesis(j + 1) <= t) {
      t = tiempo_hipotesis(j + 1);
      ++j;
    }
    ++i;
  }
  const long long cuenta = static_cast<long long>(i) + NumTerminos;
  if (t <= TiempoFinal || cuenta > kMaxTiemposCalculo) {
    VuelveAEmpezar = vuelve_a_empezar;
    detiene_con_mensaje("El cálculo necesita más de " + entero_a_texto(kMaxTiemposCalculo) +
                        " tiempos de cálculo. Reduzca el número de pasos por década, el tiempo de "
                        "cálculo o el número de términos.");
  }
  n = static_cast<int>(cuenta);
  VuelveAEmpezar = 1;
}

bool es_tiempo_de_salida(double t) {
  if (!ResultadosSiTCarga) return true;
  for (int k = 1; k <= NumHipotesis; ++k)
    if (std::fabs(t - tiempo_hipotesis(k)) < kToleranciaTiempoSalida) return true;
  return t >= TiempoFinal;
}

double interpola_temperatura_ambiental(double t) {
  const auto& h = std::as_const(HistoriaAmbiental);
  if (NumMedidasAmbientales < 1) return 0.0;
  for (int i = 1; i <= NumMedidasAmbientales; ++i) {
    if (t > h[i].tiempo) continue;
    // At or before the first measurement there is nothing to interpolate from.
    if (i == 1) return h[1].temperatura;
    // Here h[i-1].tiempo < t <= h[i].tiempo, so the interval is not empty.
    return h[i - 1].temperatura + (h[i].temperatura - h[i - 1].temperatura) /
                                      (h[i].tiempo - h[i - 1].tiempo) * (t - h[i - 1].tiempo);
  }
  return h[NumMedidasAmbientales].temperatura;
}

void calcula_humedad_media(double& h) {
  h = 0.0;
  TArchivoTexto f;
  abre_lectura_vasmo(f, ArchivoVmr);
  if (!f.abierto()) return;
  busca_cabecera_vasmo(f, "**HISTORIA_AMBIENTAL");
  if (f.fin_archivo()) {
    f.cierra();
    return;
  }
  const int m = f.lee_entero();
  f.salta_linea();
  if (m < 1) {
    f.cierra();
    return;
  }
  medida_ambiental primera;
  lee_medida_ambiental_vmr(f, primera);
  medida_ambiental anterior = primera;
  double suma = 0.0;
  for (int i = 2; i <= m; ++i) {
    medida_ambiental medida;
    lee_medida_ambiental_vmr(f, medida);
    suma += (anterior.humedad + medida.humedad) / 2.0 * (medida.tiempo - anterior.tiempo);
    anterior = medida;
  }
  f.cierra();
  const double intervalo = anterior.tiempo - primera.tiempo;
  // One measurement, or none of the history's time elapsed: the first humidity is the mean.
  h = intervalo != 0.0 ? suma / intervalo : primera.humedad;
}

void olvida_memoria_calculo() {
  olvida_estados_fluencia();
  olvida_matriz_mrg();
  olvida_copia_est();
  olvida_ajustes_dirichlet();
}

void borra_archivos_auxiliares(bool con_est) {
  olvida_memoria_calculo();
  for (int n = 1; n <= 3 * NumBarras; ++n) borra_si_existe(TituloObra + "AG." + entero_a_texto(n));
  borra_si_existe(TituloObra + ".MRG");
  if (con_est) borra_si_existe(TituloObra + ".EST");
}
