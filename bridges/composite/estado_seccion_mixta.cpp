// Strain-plane solvers of the composite section and the runs built on them.
//
// Method. The section answers, for a strain-plane increment (Δε, Δχ) added to the accumulated
// plane of every active part, its axial force ΣN and its moment ΣM about the top fibre
// (calcula_esfuerzos_seccion). At a fixed Δχ, ΣN grows with Δε, and the admissible range of Δε
// (every part within its strain limits) is an interval; so:
//  - the strain increment for an axial force is a root of ΣN(Δε) − N in that interval, found by
//    regula falsi with the Illinois correction (the end that stays is halved in f, so the
//    interval shrinks from both sides);
//  - the ultimate curvature is the largest Δχ for which that root still exists: steps of 0.0001
//    forward while it exists, and back by half the step whenever it does not, until the step is
//    below 1e-7 on the admissible side;
//  - the equilibrium curvature for a moment is found by Newton steps on the elastic stiffness
//    Es·I of the compressed section, each step solving the axial force at its curvature.
//
// Every trial of the resultants writes each active part's forces, state code and effective
// limits. What a converged solve leaves is the state of its root; a failed solve and the ultimate-
// curvature search put back what the parts held before (EstadoPartes), so a later ΣN of the parts
// (suma_axiles_partes) is the loaded state's, never a trial's.

#include "bridges/composite/estado_seccion_mixta.hpp"

#include <array>
#include <cmath>
#include <string>

#include "bridges/composite/leyes_seccion_mixta.hpp"
#include "bridges/composite/listados_seccion_mixta.hpp"
#include "bridges/composite/modelo_tablero.hpp"
#include "bridges/composite/propiedades_seccion_mixta.hpp"
#include "bridges/composite/ventanas_motor_mixta.hpp"
#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/listados.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/salida_estado.hpp"

namespace {

using EstadoPartes = EstadoPartesMixta;

bool rango_vacio(const rango_deformacion& r) { return r.superior == kRangoVacioSuperior; }

void muestra_estado_principal(const std::string& texto) {
  if (SalidaEstado* salida = salida_estado_principal()) salida->muestra_estado(texto);
}

// A sink for the boxes of windows that are not there.
class ProgresoNulo final : public SalidaProgreso {
 public:
  void limpia_progreso() override {}
  void anade_linea_progreso(const std::string&) override {}
  void cambia_linea_progreso(int, const std::string&) override {}
};

void blanquea_lineas(SalidaProgreso& caja, int primera, int ultima) {
  for (int i = primera; i <= ultima; ++i) caja.cambia_linea_progreso(i, "");
}

// Stiffness Es·I of the active parts; a section without any ends the request.
double rigidez_seccion(const seccion_mixta& s) {
  const double rigidez = ModuloAcero * s.inercia_y;
  if (!(rigidez > 0.0) || !std::isfinite(rigidez))
    detiene_con_mensaje("La sección no tiene partes activas con rigidez a flexión (E·I = 0)");
  return rigidez;
}

}  // namespace

void EstadoPartesMixta::guarda(const seccion_mixta& s) {
  n_ = s.n_partes;
  for (int i = 1; i <= n_; ++i) {
    const parte_mixta& p = s.partes[i];
    Guardado& g = partes_[i - 1];
    g.axil = p.axil;
    g.momento = p.momento;
    g.inferior = p.limite_eficaz_inferior;
    g.superior = p.limite_eficaz_superior;
    g.estado = p.estado;
  }
}

void EstadoPartesMixta::restituye(seccion_mixta& s) const {
  for (int i = 1; i <= n_; ++i) {
    parte_mixta& p = s.partes[i];
    const Guardado& g = partes_[i - 1];
    p.axil = g.axil;
    p.momento = g.momento;
    p.limite_eficaz_inferior = g.inferior;
    p.limite_eficaz_superior = g.superior;
    p.estado = g.estado;
  }
}

void calcula_estado_deformacion(seccion_mixta& seccion, double incremento_curvatura, double axil,
                                double& momento, double& incremento_deformacion, bool& fallo) {
  fallo = false;
  const rango_deformacion rango = calcula_rango_deformacion_seccion(seccion, incremento_curvatura);
  if (rango_vacio(rango)) {
    muestra_mensaje(kMensajeRangoVacio);
    momento = 0.0;
    fallo = true;
    return;
  }
  EstadoPartes previo;
  previo.guarda(seccion);

  double a = rango.inferior, b = rango.superior;
  double fa = calcula_esfuerzos_seccion(seccion, a, incremento_curvatura).axil - axil;
  double fb = calcula_esfuerzos_seccion(seccion, b, incremento_curvatura).axil - axil;
  if (fa * fb > 0.0) {
    previo.restituye(seccion);
    muestra_estado_principal(kMensajeAxilGrande);
    momento = 0.0;
    fallo = true;
    muestra_estado_principal(kMensajeAgotan);
    return;
  }

  bool convergido = false;
  double x = a, mx = 0.0;
  for (int intento = 1; intento <= kIntentosMaximosDeformacion + 1; ++intento) {
    // Both ends on the root (fa = fb = 0) would give 0/0: the root is a.
    x = fb != fa ? a - (b - a) * fa / (fb - fa) : a;
    const esfuerzos_seccion e = calcula_esfuerzos_seccion(seccion, x, incremento_curvatura);
    const double fx = e.axil - axil;
    mx = e.momento;
    if (intento <= kIntentosMaximosDeformacion && std::abs(fx) < kToleranciaAxilDeformacion) {
      convergido = true;
      break;
    }
    if (fx * fa > 0.0) {
      fb *= 0.5;
    } else {
      b = a;
      fb = fa;
    }
    a = x;
    fa = fx;
  }
  momento = mx;
  incremento_deformacion = x;
  if (!convergido) {
    previo.restituye(seccion);
    muestra_estado_principal(kMensajeAgotan);
    fallo = true;
    return;
  }
  for (int i = 1; i <= seccion.n_partes; ++i) {
    if (seccion.activa[i] != 1) continue;
    parte_mixta& p = seccion.partes[i];
    calcula_esfuerzos_parte(p, x, incremento_curvatura);
    p.deformacion_inicial += x;
    p.curvatura_inicial += incremento_curvatura;
  }
}

namespace {

// Whether the axial force lies between the forces at the ends of the admissible range at κ.
// A product of exactly 0 counts as "not beyond" for the step and as "not inside" for the stop,
// as the search is defined.
struct PruebaCurvatura {
  bool vacio = false;
  double producto = 0.0;
};

PruebaCurvatura prueba_curvatura(seccion_mixta& s, double curvatura, double axil) {
  PruebaCurvatura r;
  const rango_deformacion rango = calcula_rango_deformacion_seccion(s, curvatura);
  if (rango_vacio(rango)) {
    r.vacio = true;
    return r;
  }
  const double n_inf = calcula_esfuerzos_seccion(s, rango.inferior, curvatura).axil;
  const double n_sup = calcula_esfuerzos_seccion(s, rango.superior, curvatura).axil;
  r.producto = (n_inf - axil) * (n_sup - axil);
  return r;
}

}  // namespace

double calcula_curvatura_agotamiento(seccion_mixta& seccion, bool flexion_positiva, double axil) {
  EstadoPartes previo;
  previo.guarda(seccion);
  double curvatura = 0.0;
  double paso = kPasoInicialCurvatura;
  const PruebaCurvatura inicial = prueba_curvatura(seccion, curvatura, axil);
  if (inicial.vacio || inicial.producto > 0.0) {
    previo.restituye(seccion);
    muestra_mensaje(kMensajeAxilAgota);
    return 0.0;
  }
  VentanasMotorMixta* ventanas = ventanas_motor_mixta();
  const char* etiqueta1 = flexion_positiva
                                    ? "Flexión positiva: Calculando Estado Límite Último"
                                    : "Flexión negativa: Calculando Estado Límite Último";
  for (int pasos = 1;; ++pasos) {
    if (pasos > kPasosMaximosCurvatura) {
      previo.restituye(seccion);
      muestra_mensaje(kMensajeAxilAgota);
      return 0.0;
    }
    if (ventanas)
      ventanas->muestra_progreso_agotamiento(
          etiqueta1, "1/r = " + formatea_general_sistema(curvatura * 100000.0) + " E-03 m-1");
    curvatura += flexion_positiva ? paso : -paso;
    const PruebaCurvatura p = prueba_curvatura(seccion, curvatura, axil);
    paso = (p.vacio || p.producto > 0.0) ? -std::abs(paso) / 2.0 : std::abs(paso);
    if (std::abs(paso) < kPasoMinimoCurvatura && !p.vacio && p.producto < 0.0) break;
  }
  previo.restituye(seccion);
  return curvatura;
}

void busca_curvatura_equilibrio(seccion_mixta& seccion, SalidaProgreso& caja, double momento,
                                double axil, double& incremento_deformacion,
                                double& incremento_curvatura, bool& fallo) {
  blanquea_lineas(caja, 0, 50);
  fallo = false;
  incremento_deformacion = 0.0;
  incremento_curvatura = 0.0;
  calcula_propiedades_seccion_mixta(seccion, true, 0.0, 0.0);
  const double rigidez = rigidez_seccion(seccion);
  const double cdg = seccion.cdg;
  const double inercia = seccion.inercia_y;
  const double n0 = suma_axiles_partes(seccion);
  const double m0 = suma_momentos_partes(seccion);

  const double momento_superior = axil * cdg + momento;
  double paso = momento / rigidez;
  double residuo = momento_superior + m0;
  for (int j = 1;; ++j) {
    caja.cambia_linea_progreso(1, "Búsqueda de curvatura de equilibrio");
    caja.cambia_linea_progreso(2, "-----------------------------------");
    caja.cambia_linea_progreso(3, "Iteración número: " + std::to_string(j));
    caja.cambia_linea_progreso(5, "Inercia =   " + formatea_fijo(inercia, 3) + " cm4");
    caja.cambia_linea_progreso(7, "Inc(1/r)= " + formatea_fijo(paso * 10000000.0, 3) + " E-05 m-1");
    caja.cambia_linea_progreso(9, "Error = " + formatea_fijo(residuo / 100000.0, 3) + " m.t");
    double suma_momentos = 0.0, deformacion = 0.0;
    calcula_estado_deformacion(seccion, paso, axil + n0, suma_momentos, deformacion, fallo);
    if (!fallo) {
      // The totals are what was applied: this step's curvature and its strain.
      incremento_curvatura += paso;
      incremento_deformacion += deformacion;
    }
    residuo = momento_superior + m0 - suma_momentos;
    paso = residuo / rigidez;
    if (std::abs(residuo) < kToleranciaMomentoEquilibrio || j >= kIteracionesMaximasEquilibrio ||
        fallo)
      break;
  }
  caja.cambia_linea_progreso(10, "Error = " + formatea_fijo(residuo / 100000.0, 3) + " m.t");
}

void calcula_estado_tensional_mixta(seccion_mixta& seccion, bool elastoplastico,
                                    SalidaProgreso& caja, double momento, double axil) {
  comprueba_partes_seccion_mixta(seccion);
  const double n = axil * 1000.0;
  const double m = momento * 100000.0;
  calcula_propiedades_seccion_mixta(seccion, false, 0.0, 0.0);
  const double rigidez = rigidez_seccion(seccion);
  const double curvatura = m / rigidez;
  if (elastoplastico) {
    LeyHormigon = U'P';
    double deformacion = 0.0, curvatura_total = 0.0;
    bool fallo = false;
    busca_curvatura_equilibrio(seccion, caja, m, n, deformacion, curvatura_total, fallo);
    return;
  }
  LeyHormigon = U'L';
  const double deformacion = n / (ModuloAcero * seccion.area) - curvatura * seccion.cdg;
  for (int i = 1; i <= seccion.n_partes; ++i) {
    if (seccion.activa[i] != 1) continue;
    parte_mixta& p = seccion.partes[i];
    p.deformacion_inicial += deformacion;
    p.curvatura_inicial += curvatura;
    calcula_tensiones_extremas_parte(p);
  }
}

void escribe_resultado_agotamiento(seccion_mixta& seccion, bool flexion_positiva,
                                   SalidaProgreso& caja, double axil) {
  comprueba_partes_seccion_mixta(seccion);
  blanquea_lineas(caja, 0, 200);
  const double ni = axil * 1000.0;
  calcula_propiedades_seccion_mixta(seccion, false, 0.0, 0.0);
  const double cdg = seccion.cdg;
  const double n0 = suma_axiles_partes(seccion);
  const double m0 = suma_momentos_partes(seccion);
  const double curvatura = calcula_curvatura_agotamiento(seccion, flexion_positiva, ni + n0);
  double suma_momentos = 0.0, deformacion = 0.0;
  bool fallo = false;
  calcula_estado_deformacion(seccion, curvatura, ni + n0, suma_momentos, deformacion, fallo);
  seccion.momento_ultimo = (suma_momentos - ni * cdg) / 100000.0;
  const std::string asteriscos(37, '*');
  caja.cambia_linea_progreso(1, asteriscos);
  caja.cambia_linea_progreso(
      2, "Curvatura en agotamiento :" + formatea_fijo(curvatura * 100000.0, 2) + " E-03 m-1");
  caja.cambia_linea_progreso(
      3, "Incremento de Momento    : " +
             formatea_fijo((suma_momentos - m0 - ni * cdg) / 100000.0, 2) + " m.t");
  caja.cambia_linea_progreso(4, "Axil total               : " +
                                    formatea_fijo((ni + n0) / 1000.0, 2) + "  t");
  caja.cambia_linea_progreso(5, asteriscos);
}

void calcula_diagrama_momento_curvatura(int parte_referencia, bool flexion_positiva,
                                        seccion_mixta& seccion, double axil) {
  const parte_mixta& referencia = seccion.partes[parte_referencia];  // ErrorRango outside 1..20
  comprueba_partes_seccion_mixta(seccion);
  VentanasMotorMixta* ventanas = ventanas_motor_mixta();
  ProgresoNulo sin_caja;
  SalidaProgreso& caja = ventanas ? ventanas->caja_resultados() : sin_caja;
  blanquea_lineas(caja, 0, 200);

  const double ni = axil * 1000.0;
  calcula_propiedades_seccion_mixta(seccion, false, 0.0, 0.0);
  const double cdg = seccion.cdg;
  const double n0 = suma_axiles_partes(seccion);
  const double m0 = suma_momentos_partes(seccion);
  const double curvatura_previa = referencia.curvatura_inicial;
  caja.cambia_linea_progreso(0, "ESTADO PREVIO DE LA SECCIÓN");
  caja.cambia_linea_progreso(2, "Curvatura inicial (de la sección de referencia):" +
                                    formatea_fijo(curvatura_previa * 100000.0, 3) + " E-3 m-1");
  caja.cambia_linea_progreso(3, "Axil previo                               :" +
                                    formatea_fijo(n0 / 1000.0, 3) + "  Mp");
  caja.cambia_linea_progreso(4, "Momento inicial(referido a fibra superior):" +
                                    formatea_fijo(m0 / 100000.0, 3) + "  m.Mp");

  // The ultimate curvature before any file: an axial force the section cannot carry has been told
  // (kMensajeAxilAgota), and the diagram of an earlier run stays as it was.
  const double ultima = calcula_curvatura_agotamiento(seccion, flexion_positiva, ni + n0);
  if (ultima == 0.0) return;

  TArchivoTexto mcv, mc;
  crea_archivo(mcv, CarpetaProyecto + NombreObra + ".MCV");
  crea_archivo(mc, CarpetaProyecto + NombreObra + ".MC");
  mc.escribe_linea("Diagrama momento - curvatura:");
  mc.escribe_linea("-----------------------------");
  mc.escribe_linea();
  escribe_caracteristicas_seccion(mc, seccion);
  mc.escribe_linea("          ESTADO PREVIO DE LA SECCION");
  mc.escribe_linea("          Axil previo                                   : " +
                   formatea_fijo(n0 / 1000.0, 2, 6) + " m.t");
  mc.escribe_linea("          Momento previo referido a la fibra superior   : " +
                   formatea_fijo(m0 / 100000.0, 2, 6) + " m.t");
  mc.escribe_linea("          Curvatura previa                              : " +
                   formatea_fijo(curvatura_previa * 100000.0, 2, 6) + " E-03 m-1");
  mc.escribe_linea();
  escribe_estado_seccion(mc, seccion, parte_referencia, false, 0.0, 0.0, cdg);

  double suma_momentos = 0.0, deformacion = 0.0;
  bool fallo = false;
  calcula_estado_deformacion(seccion, 0.0, ni + n0, suma_momentos, deformacion, fallo);
  double incremento = suma_momentos - m0 - ni * cdg;
  mcv.escribe_linea(formatea_fijo(std::abs(curvatura_previa * 100000.0), 8, 15) +
                    formatea_fijo(std::abs(incremento / 100000.0), 4, 15));
  seccion.incremento_momento_maximo = 0.0;
  for (int i = 1; i <= 20 && !fallo; ++i) {
    calcula_estado_deformacion(seccion, ultima / 20.0, ni + n0, suma_momentos, deformacion,
                               fallo);
    if (fallo) break;  // the parts are as before; the next steps would fail alike
    incremento = suma_momentos - m0 - ni * cdg;
    if (std::abs(incremento) > seccion.incremento_momento_maximo)
      seccion.incremento_momento_maximo = std::abs(incremento);
    std::string linea =
        formatea_fijo(std::abs((i * ultima / 20.0 + curvatura_previa) * 100000.0), 8, 15) +
        formatea_fijo(std::abs(incremento / 100000.0), 4, 15);
    if (std::abs(referencia.curvatura_inicial) > 1e-10)
      linea += formatea_fijo(referencia.deformacion_inicial / referencia.curvatura_inicial, 1, 8);
    linea += "    \"" + std::to_string(i) + "\"";
    mcv.escribe_linea(linea);

    caja.cambia_linea_progreso(4 * (i - 1) + 6, "Punto " + std::to_string(i) + " del diagrama");
    caja.cambia_linea_progreso(4 * (i - 1) + 7, "Incremento de Momento : " +
                                                    formatea_fijo(incremento / 100000.0, 2) +
                                                    " m.t");
    caja.cambia_linea_progreso(4 * (i - 1) + 8,
                               "Curvatura: " + formatea_fijo(i * ultima / 20.0 * 100000.0, 2) +
                                   " E-03 m-1");
    escribe_blancos(mc, kSangriaListadoMixta);
    mc.escribe_linea("-----------------------------------");
    escribe_blancos(mc, kSangriaListadoMixta);
    mc.escribe_linea("Punto número:" + std::to_string(i));
    mc.escribe_linea();
    escribe_estado_seccion(mc, seccion, parte_referencia, false, incremento / 100000.0,
                           ni / 1000.0, cdg);
  }
  mc.escribe_linea("\f");
  mcv.cierra();
  mc.cierra();
  muestra_mensaje("Diagrama Momento-curvatura finalizado");
}

void calcula_estado_tensional_archivo(seccion_mixta& seccion, SalidaProgreso& caja) {
  VentanasMotorMixta* ventanas = ventanas_motor_mixta();
  ProgresoNulo sin_caja;
  SalidaProgreso& caja_resultados = ventanas ? ventanas->caja_resultados() : sin_caja;
  if (ventanas) ventanas->muestra_resultados();

  TArchivoTexto ten;
  crea_archivo(ten, CarpetaProyecto + NombreObra + ".TEN");
  escribe_blancos(ten, kSangriaListadoMixta);
  ten.escribe_linea("ESTADO TENSIONAL ELASTOPLASTICO");
  ten.escribe_linea();
  escribe_caracteristicas_seccion(ten, seccion);

  TArchivoTexto datos;
  abre_lectura_zir(datos, ArchivoDatos);
  bool encontrado = false;
  cabecera_opcional("[ESTADO TENSIONAL MXT]", datos, encontrado);
  if (!encontrado) {
    muestra_mensaje(
        "Para utilizar este módulo debe rellenar la cabecera [ESTADO TENSIONAL MXT]");
    ten.cierra();
    datos.cierra();
    return;
  }
  blanquea_lineas(caja_resultados, 0, 50);
  caja_resultados.cambia_linea_progreso(1, "Leyendo Datos de cabecera [ESTADO TENSIONAL MXT]");
  const int estados = datos.lee_entero();
  datos.salta_linea();

  for (int k = 1; k <= estados; ++k) {
    escribe_blancos(ten, kSangriaListadoMixta);
    ten.escribe_linea("Estado nº:" + formatea_fijo(k, 0, 6));
    ten.escribe_linea();
    double axil = 0.0, momento = 0.0;
    lee_esfuerzos_estado(datos, seccion, axil, momento);
    ten.escribe_linea("Esfuerzos en media sección");
    double deformacion = 0.0, curvatura = 0.0;
    bool fallo = false;
    busca_curvatura_equilibrio(seccion, caja, momento * 100000.0, axil * 1000.0, deformacion,
                               curvatura, fallo);
    escribe_estado_seccion(ten, seccion, 5, fallo, momento, axil, seccion.cdg);
    if (ventanas) {
      ventanas->muestra_resultados();
      ventanas->dibuja_estado_seccion(seccion, k, momento, curvatura);
    }
    if (fallo) {
      ten.escribe_linea("Fin del cálculo por agotamiento de la sección");
      muestra_mensaje("Fin del cálculo por agotamiento de la sección");
      break;
    }
    escribe_estado_seccion_viz(seccion);
    muestra_mensaje("Cierre esta ventana para ver él próximo estado");
  }
  ten.cierra();
  datos.cierra();
}
