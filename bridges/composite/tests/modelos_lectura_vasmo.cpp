// The reading and one step of a deck model written by the composite pre-process, by the
// time-dependent engine itself (helper of prueba_modelos_vasmo.cpp and
// prueba_preproceso_cadena.cpp).

#include "bridges/composite/tests/modelos_lectura_vasmo.hpp"

#include <utility>

#include "common/avisos.hpp"
#include "vasmo/engine/banda_vasmo.hpp"
#include "vasmo/engine/cabeceras_vasmo.hpp"
#include "vasmo/engine/caracteristicas_vasmo.hpp"
#include "vasmo/engine/hipotesis_vasmo.hpp"
#include "vasmo/engine/lectura_vmr.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/rigideces_vasmo.hpp"
#include "vasmo/engine/solucion_paso_vasmo.hpp"

// Runs the deck model of one job through the engine's globals: clears them, reads the .VMR data,
// solves a single hypothesis, copies the results into a plain struct and clears them again. The
// copy has to come before that last clearing, which would otherwise take the results away.
// Hypothesis 1 follows the same path as any other, by a plain call.
modelos_resultado_paso modelos_resuelve_fase_metalica(const std::string& base) {
  return modelos_resuelve_hipotesis(base, 1);
}

modelos_resultado_paso modelos_resuelve_hipotesis(const std::string& base, int hipotesis) {
  modelos_resultado_paso r;
  reinicia_modelo_vasmo();
  reinicia_rigideces_vasmo();
  // Cleared after the two resets, so the messages copied at the end belong to the reading and the
  // step alone.
  avisos_registrados().limpia();
  ArchivoVmr = base + ".VMR";
  r.leido = lee_datos_vmr(base);
  r.nudos = NumNudos;
  r.barras = NumBarras;
  r.hipotesis = NumHipotesis;
  r.secciones_tipo = NumSeccionesTipo;
  r.tiempo_hipotesis_1 = Hipotesis[1][1];
  // The counts above are copied even after a failed reading; the step is skipped then and its
  // vectors stay empty, so leido has to be looked at first.
  if (r.leido) {
    TituloObra = base;
    TiempoActual = TiempoReferencia = Hipotesis[hipotesis][1];
    FactorModulo = 1.0;
    lee_hipotesis_carga_calculo(hipotesis);
    calcula_caracteristicas_secciones();
    for (int s = 9; s <= 11; ++s) SalidaResultados[s] = true;
    inicia_archivo_des();
    inicia_archivo_rea();
    inicia_archivo_esf();
    resuelve_estructura_paso(nullptr, false, "NLineal", ".");
    r.cortantes.assign(3 * NumBarras + 1, 0.0);
    r.momentos.assign(3 * NumBarras + 1, 0.0);
    for (int s = 1; s <= 3 * NumBarras; ++s) {
      r.cortantes[s] = CortantePaso[s];
      r.momentos[s] = MomentoPaso[s];
    }
    for (int j = 1; j <= NumApoyos; ++j) {
      const int nudo = std::as_const(Apoyos)[j].nudo;
      r.reacciones_verticales.emplace_back(nudo, std::as_const(ReaccionesPaso)[2][nudo]);
    }
  }
  r.avisos = avisos_registrados().textos();
  reinicia_modelo_vasmo();
  reinicia_rigideces_vasmo();
  return r;
}
