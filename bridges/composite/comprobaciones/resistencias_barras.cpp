#include "bridges/composite/comprobaciones/resistencias_barras.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "bridges/composite/comprobaciones/datos_posproceso.hpp"
#include "bridges/composite/comprobaciones/puntos_calculo.hpp"
#include "bridges/composite/comprobaciones/resultados_vasmo.hpp"
#include "bridges/composite/estado_seccion_mixta.hpp"
#include "bridges/composite/interaccion_seccion_mixta.hpp"
#include "bridges/composite/leyes_seccion_mixta.hpp"
#include "bridges/composite/modelo_tablero.hpp"
#include "bridges/composite/proceso_constructivo.hpp"
#include "bridges/composite/propiedades_seccion_mixta.hpp"
#include "bridges/composite/seccion_mixta.hpp"
#include "common/archivo_texto.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"

namespace {

// The section records describe half of the deck cross-section.
constexpr double kFactorSeccionCompleta = 2.0;
// Slab factor of the section loader for these steps.
constexpr double kFactorLosaCalculo = 2.0;
// A point is cast at a phase time when its casting time exceeds it by more than this, or equals it.
constexpr double kToleranciaHormigonado = 1e-15;
// Lines of the rich-text log blanked before the permanent moments are read.
constexpr int kUltimaLineaProgresoPermanentes = 50;

constexpr LadoPunto kLados[] = {LadoPunto::Der, LadoPunto::Izq};

void muestra_estado(SalidaEstado* estado, const std::string& texto) {
  if (estado != nullptr) estado->muestra_estado("Mensaje: " + texto);
}

// A sink for a log that is not there.
class ProgresoAusente final : public SalidaProgreso {
 public:
  void limpia_progreso() override {}
  void anade_linea_progreso(const std::string&) override {}
  void cambia_linea_progreso(int, const std::string&) override {}
};

// The value of a side of point n in a table of the time-dependent model (bar, station 1..3).
double valor_estacion_punto(const TTablaEstacionesVasmo& tabla, int n, LadoPunto lado) {
  const int s = estacion_vasmo_punto(n, lado);
  return tabla[(s - 1) / 3 + 1][(s - 1) % 3 + 1];
}

void copia_estaciones_punto(TablaPuntos& destino, int n) {
  for (LadoPunto lado : kLados) destino[n][lado] = valor_estacion_punto(MomentoVasmo, n, lado);
}

void crea_listado(TArchivoTexto& f, const std::string& nombre) {
  f.asigna(nombre);
  if (!f.crea()) throw ErrorES(resultado_es(), nombre);
}

// n (4), der and izq (10, 2 decimals), then an empty line, for every point; closes the listing.
void escribe_momentos_puntos(TArchivoTexto& f, const TablaPuntos& momentos) {
  const int p = numero_puntos_calculo();
  for (int n = 1; n <= p; ++n) {
    f.escribe_linea(formatea_fijo(n, 0, 4) + formatea_fijo(momentos[n].der, 2, 10) +
                    formatea_fijo(momentos[n].izq, 2, 10));
    f.escribe_linea();
  }
  f.cierra();
}

int tipo_seccion_punto(int n, LadoPunto lado) {
  return lado == LadoPunto::Der ? SeccionBarraInicio[n] : SeccionBarraFin[n];
}

// Sets the panel length of the point's span and loads the section of one side.
void carga_seccion_punto(seccion_mixta& seccion, int n, LadoPunto lado) {
  LongitudPanel = LongitudPanelVano[vano_punto(n)] * 100.0;
  lee_seccion_mixta_tipo_calculo(ArchivoDatos, seccion, tipo_seccion_punto(n, lado),
                                 kFactorLosaCalculo);
}

void muestra_barra(SalidaEstado* estado, int n, LadoPunto lado, const char* inicio) {
  muestra_estado(estado, "BARRA: " + std::to_string(n) +
                             (lado == LadoPunto::Der ? inicio : "   fin"));
}

// The ultimate moment of the whole deck in one sense from the section's present state (m·t).
double momento_ultimo(seccion_mixta& s, bool positiva, SalidaProgreso& caja) {
  escribe_resultado_agotamiento(s, positiva, caja, 0.0);
  return kFactorSeccionCompleta * s.momento_ultimo;
}

// The composite section (with or without its webs) after the steel parts have carried the deck
// moment S; its ultimate moment in one sense.
double momento_ultimo_tras_acero(seccion_mixta& s, double momento_acero, bool sin_almas,
                                 bool positiva, SalidaProgreso& caja) {
  anula_estado_tensional_seccion(s);
  activa_partes_metalicas(s);
  if (sin_almas) anula_almas_seccion(s);
  calcula_estado_tensional_mixta(s, true, caja, momento_acero / kFactorSeccionCompleta, 0.0);
  activa_todas_partes(s);
  if (sin_almas) anula_almas_seccion(s);
  return momento_ultimo(s, positiva, caja);
}

}  // namespace

void lee_momentos_metalicos_vasmo(SalidaEstado* estado) {
  const int p = numero_puntos_calculo();
  for (int n = 1; n <= p; ++n) MomentoMetalico[n] = valores_lados{};
  TArchivoTexto f;
  crea_listado(f, CarpetaProyecto + NombreObra + ".MET");
  for (int fase = 1; fase <= NumeroFasesTablero; ++fase) {
    const double t = TiempoHormigonadoFase[fase];
    lee_momentos_vasmo_fisurado(t);
    muestra_estado(estado, "Leyendo esfuerzos \"Vasmo\"");
    for (int n = 1; n <= p; ++n) {
      const double tp = TiempoHormigonadoPunto[n];
      if (tp - t > kToleranciaHormigonado || tp == t) copia_estaciones_punto(MomentoMetalico, n);
    }
  }
  escribe_momentos_puntos(f, MomentoMetalico);
}

void lee_momentos_permanentes_vasmo(SalidaEstado* estado, SalidaProgreso* progreso) {
  ProgresoAusente sin_log;
  SalidaProgreso& log = progreso != nullptr ? *progreso : sin_log;
  for (int i = 0; i <= kUltimaLineaProgresoPermanentes; ++i) log.cambia_linea_progreso(i, "");
  muestra_estado(estado, "Leyendo esfuerzos proceso constructivo");
  const int p = numero_puntos_calculo();
  for (int n = 1; n <= p; ++n) MomentoPermanenteMixta[n] = valores_lados{};
  TArchivoTexto f;
  crea_listado(f, CarpetaProyecto + NombreObra + ".PCT");
  if (NumeroFasesTablero >= 1) {
    lee_momentos_vasmo_fisurado(TiempoHormigonadoFase[NumeroFasesTablero]);
    std::string linea;
    for (int n = 1; n <= p; ++n) {
      linea += "*";
      log.cambia_linea_progreso(1, linea);
      copia_estaciones_punto(MomentoPermanenteMixta, n);
    }
  }
  escribe_momentos_puntos(f, MomentoPermanenteMixta);
}

void calcula_flectores_ultimos(SalidaProgreso* progreso, SalidaEstado* estado) {
  ProgresoAusente sin_log;
  SalidaProgreso& caja = progreso != nullptr ? *progreso : sin_log;
  const int p = numero_puntos_calculo();
  seccion_mixta s;
  for (int n = 1; n <= p; ++n) {
    for (LadoPunto lado : kLados) {
      muestra_barra(estado, n, lado, "   inicio");
      carga_seccion_punto(s, n, lado);
      const double acero = MomentoMetalico[n][lado];

      anula_estado_tensional_seccion(s);
      activa_partes_metalicas(s);
      MrdMetalPos[n][lado] = momento_ultimo(s, true, caja);
      anula_estado_tensional_seccion(s);
      activa_partes_metalicas(s);
      MrdMetalNeg[n][lado] = momento_ultimo(s, false, caja);

      MrdMixtaPos[n][lado] = momento_ultimo_tras_acero(s, acero, false, true, caja);
      MfrdPos[n][lado] = momento_ultimo_tras_acero(s, acero, true, true, caja);
      MrdMixtaNeg[n][lado] = momento_ultimo_tras_acero(s, acero, false, false, caja);
      MfrdNeg[n][lado] = momento_ultimo_tras_acero(s, acero, true, false, caja);
    }
  }
}

void calcula_cortantes_ultimos(SalidaEstado* estado) {
  muestra_estado(estado, "Calculando cortante último...");
  const int p = numero_puntos_calculo();
  seccion_mixta s;
  for (int n = 1; n <= p; ++n) {
    for (LadoPunto lado : kLados) {
      muestra_barra(estado, n, lado, "  inicio");
      carga_seccion_punto(s, n, lado);
      double critico = 0.0, postcritico = 0.0, ultimo = 0.0;
      calcula_cortante_ultimo_alma(s, critico, postcritico, ultimo);
      VcrdAlma[n][lado] = critico;
      VpostAlma[n][lado] = postcritico;
      VrdAlma[n][lado] = ultimo;
    }
  }
  if (p < 1) return;
  // The ends of the deck have no panel beyond them to anchor a tension field: the resistance
  // there is Vcrit, or the code's web contribution when that is smaller.
  VrdAlma[1].der = std::min(VrdAlma[1].der, VcrdAlma[1].der);
  VpostAlma[1].der = 0.0;
  VrdAlma[p].izq = std::min(VrdAlma[p].izq, VcrdAlma[p].izq);
  VpostAlma[p].izq = 0.0;
}

void calcula_armadura_torsion(double torsor, double area_celda, double& at, double& alh) {
  const double tf = kFactorTorsionArmadura * torsor;
  const double fyd = FykArmadura / GammaArmadura;
  at = tf * 1000.0 / (2.0 * area_celda * fyd);
  alh = tf * 1000.0 / (2.0 * area_celda * std::min(fyd, kFydMaximaTorsion));
}

void calcula_torsores_ultimos(SalidaEstado* estado) {
  muestra_estado(estado, "Calculando torsor último...");
  const int p = numero_puntos_calculo();
  seccion_mixta s;
  for (int n = 1; n <= p; ++n) {
    for (LadoPunto lado : kLados) {
      muestra_barra(estado, n, lado, "   inicio");
      carga_seccion_punto(s, n, lado);
      double critico = 0.0, postcritico = 0.0, vf = 0.0;
      calcula_cortante_ultimo_ala(s, critico, postcritico, vf);
      double ancho_superior = 0.0, h = 0.0, bi = 0.0, ak = 0.0;
      calcula_celda_torsion(s, ancho_superior, h, bi, ak);
      if (!(h > 0.0 && bi > 0.0 && ak > 0.0))
        detiene_con_mensaje("Sección tipo " + std::to_string(tipo_seccion_punto(n, lado)) +
                            " sin celda cerrada de torsión. Barra: " + std::to_string(n) +
                            (lado == LadoPunto::Der ? " inicio" : " fin"));
      const TablaFija<esfuerzos_envolvente, 1, kMaxFilasEnvolvente>& envolvente =
          lado == LadoPunto::Der ? EnvolventeDer : EnvolventeIzq;
      const double t = std::max(std::abs(envolvente[fila_max_envolvente(n)].Mx),
                                std::abs(envolvente[fila_min_envolvente(n)].Mx));
      calcula_armadura_torsion(t, ak, AtTorsion[n][lado], AlhTorsion[n][lado]);
      TrdSeccion[n][lado] = 2.0 * ak * std::min(VrdAlma[n][lado] / h, vf / bi);
      BrazoTorsionAlmas[n][lado] = ak / h;
      TrdFlexion[n][lado] = 2.0 * ak * vf / bi;
    }
  }
}
