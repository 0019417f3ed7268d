// M-N interaction diagram, ultimate shear of webs and flanges, and the torsion cell.
//
// The diagram runs over the axial force between the two ends of the admissible range at zero
// curvature increment (the whole section at its compression limit, and at its tension limit);
// between them, at ten equal steps, the ultimate curvature under that force gives the section's
// resistance in each sense. The search finds a curvature at which an admissible state still
// exists; of the two ends of the range at that curvature, the one whose axial force is nearer the
// target is taken as the point.
//
// The shear of the webs is the critical shear at the least post-buckling strength τb of the webs,
// plus, when buckling governs, the tension field of the panel between transverse stiffeners
// (inclination φ = ⅔ of the panel diagonal, anchored over 0.9 of the band's width).

#include "bridges/composite/interaccion_seccion_mixta.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "bridges/composite/estado_seccion_mixta.hpp"
#include "bridges/composite/leyes_seccion_mixta.hpp"
#include "bridges/composite/listados_seccion_mixta.hpp"
#include "bridges/composite/modelo_tablero.hpp"
#include "bridges/composite/propiedades_seccion_mixta.hpp"
#include "bridges/composite/ventanas_motor_mixta.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/listados.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"

namespace {

const double kRaizTres = std::sqrt(3.0);

void linea_sangrada(TArchivoTexto& f, const std::string& texto) {
  if (texto.empty()) {
    f.escribe_linea();
    return;
  }
  escribe_blancos(f, kSangriaListadoMixta);
  f.escribe_linea(texto);
}

void muestra_estado_resultados(const std::string& texto) {
  if (VentanasMotorMixta* v = ventanas_motor_mixta()) v->estado_resultados().muestra_estado(texto);
}

bool es_chapa(const parte_mixta& p) { return p.tipo == "AE"; }

// σbb of the tension field for the strength f and the shear stress τ at the inclination φ. The
// root's argument is positive while τ is below f/√3 (the only case the callers reach, with
// gamma ≥ 1); a τ beyond it leaves no tension field.
double tension_banda(double resistencia, double tau, double phi) {
  const double s2 = std::sin(2.0 * phi);
  const double radicando = resistencia * resistencia - tau * tau * (3.0 - std::pow(1.5 * s2, 2));
  if (radicando <= 0.0) return 0.0;
  return std::max(0.0, std::sqrt(radicando) - 1.5 * tau * s2);
}

// Tension-field shear over a band of width D (cm) in a panel of length L.
double cortante_banda(double espesor, double ancho_banda, double resistencia, double tau) {
  const double longitud = LongitudPanel;
  if (!(longitud > 0.0) || !(ancho_banda > 0.0)) return 0.0;  // no transverse stiffeners
  if (!(GammaAcero > 0.0))
    detiene_con_mensaje("Coeficiente de minoración del acero nulo: no se puede calcular el "
                        "cortante postcrítico");
  const double phi = 2.0 / 3.0 * std::atan(ancho_banda / longitud);
  const double sbb = tension_banda(resistencia, tau, phi);
  return espesor * 0.9 * (ancho_banda * std::cos(phi) - longitud * std::sin(phi)) * sbb *
         std::sin(phi) / GammaAcero;
}

}  // namespace

// ---- M-N interaction --------------------------------------------------------------------------

void escribe_diagrama_interaccion(TArchivoTexto& f, bool positiva, const rama_interaccion& rama) {
  linea_sangrada(f, positiva ? "Diagrama de interacción para flexión positiva"
                             : "Diagrama de interacción para flexión negativa");
  linea_sangrada(f, "");
  linea_sangrada(f, "  Punto     Inc Axil   Msup tot  Inc Mcdg     hoel      f.n. ");
  linea_sangrada(f, "              [Mp]      [m.Mp]    [m.Mp]      [m]       [m]  ");
  for (int i = 0; i < kPuntosInteraccion; ++i) {
    linea_sangrada(f, formatea_fijo(i + 1, 0, 5) +
                          formatea_fijo(rama.incremento_axil[i] / 1000.0, 3, 15) +
                          formatea_fijo(rama.momento_superior[i] / 100000.0, 3, 10) +
                          formatea_fijo(rama.incremento_momento_cdg[i] / 100000.0, 3, 10) +
                          formatea_fijo(rama.altura_nucleo_elastico[i] / 100.0, 3, 10) +
                          formatea_fijo(rama.profundidad_neutra[i] / 100.0, 3, 10));
  }
  linea_sangrada(f, "");
}

namespace {

void guarda_punto(rama_interaccion& rama, int i, const esfuerzos_seccion& e, double n0, double m0,
                  double cdg) {
  const double dn = e.axil - n0;
  rama.incremento_axil[i] = dn;
  rama.momento_superior[i] = e.momento;
  rama.incremento_momento_cdg[i] = e.momento - dn * cdg - m0;
  rama.altura_nucleo_elastico[i] = e.altura_nucleo_elastico;
  rama.profundidad_neutra[i] = e.profundidad_neutra;
}

}  // namespace

void calcula_diagrama_interaccion(seccion_mixta& seccion, bool fisurada) {
  LeyHormigon = U'P';
  TArchivoTexto f;
  crea_archivo(f, BaseObra + (fisurada ? ".MNF" : ".MNB"));
  linea_sangrada(f, "Diagrama de interacción M - N");
  linea_sangrada(f, "");
  linea_sangrada(f, fisurada ? "Sección fisurada" : "Sección bruta");
  linea_sangrada(f, "");

  muestra_estado_resultados("Calculando características de sección");
  if (fisurada)
    activa_partes_sin_losa_superior(seccion);
  else
    activa_todas_partes(seccion);
  comprueba_partes_seccion_mixta(seccion);

  calcula_propiedades_seccion_mixta(seccion, true, 0.0, 0.0);
  const double cdg = seccion.cdg;
  escribe_caracteristicas_seccion(f, seccion);
  linea_sangrada(f, "");
  linea_sangrada(f, "Cdg: " + formatea_fijo(cdg / 100.0, 4, 10) + "  m desde fibra superior");
  linea_sangrada(f, "");

  const double n0 = suma_axiles_partes(seccion);
  const double m0 = suma_momentos_partes(seccion);
  linea_sangrada(f, "Estado previo de la sección");
  linea_sangrada(f, "");
  linea_sangrada(f, "Axil                     : " + formatea_fijo(n0 / 1000.0, 3, 10) + " Mp");
  linea_sangrada(f, "Momento en fibra superior: " + formatea_fijo(m0 / 100000.0, 3, 10) + " m.Mp");
  linea_sangrada(f, "");

  EstadoPartesMixta previo;
  previo.guarda(seccion);
  const rango_deformacion rango = calcula_rango_deformacion_seccion(seccion, 0.0);
  if (rango.superior == kRangoVacioSuperior) {
    // The present state is already beyond the section's strain limits: no diagram.
    muestra_mensaje(kMensajeRangoVacio);
    f.cierra();
    return;
  }
  const esfuerzos_seccion inferior = calcula_esfuerzos_seccion(seccion, rango.inferior, 0.0);
  const esfuerzos_seccion superior = calcula_esfuerzos_seccion(seccion, rango.superior, 0.0);
  const double paso = (superior.axil - inferior.axil) / kIntervalosInteraccion;

  for (bool positiva : {true, false}) {
    rama_interaccion rama;
    guarda_punto(rama, 0, inferior, n0, m0, cdg);
    guarda_punto(rama, kPuntosInteraccion - 1, superior, n0, m0, cdg);
    for (int i = 1; i < kPuntosInteraccion - 1; ++i) {
      const double objetivo = inferior.axil + i * paso;
      const double curvatura = calcula_curvatura_agotamiento(seccion, positiva, objetivo);
      const rango_deformacion r = calcula_rango_deformacion_seccion(seccion, curvatura);
      const esfuerzos_seccion a = calcula_esfuerzos_seccion(seccion, r.inferior, curvatura);
      const esfuerzos_seccion b = calcula_esfuerzos_seccion(seccion, r.superior, curvatura);
      const bool toma_superior = std::abs(b.axil - objetivo) <= std::abs(a.axil - objetivo);
      guarda_punto(rama, i, toma_superior ? b : a, n0, m0, cdg);
    }
    previo.restituye(seccion);
    escribe_diagrama_interaccion(f, positiva, rama);
  }
  f.cierra();
  muestra_estado_resultados(
      fisurada ? "Diagrama de interacción M-N para sección fisurada finalizado - archivo .MNF"
               : "Diagrama de interacción M-N para sección bruta finalizado - archivo .MNB");
}

// ---- Ultimate shear ---------------------------------------------------------------------------

double calcula_tension_cortante_minima(const seccion_mixta& seccion) {
  double tau = kTensionCortanteInicial;
  for (int i = 1; i <= seccion.n_partes; ++i)
    if (seccion.activa[i] == 1)
      tau = std::min(tau, calcula_resistencia_cortante_alma(seccion.partes[i]));
  return tau;
}

double calcula_cortante_critico_almas(const seccion_mixta& seccion, double tension_tangencial,
                                      bool& postcritico) {
  postcritico = false;
  double suma = 0.0;
  for (int i = 1; i <= seccion.n_partes; ++i) {
    if (seccion.activa[i] != 1) continue;
    const parte_mixta& p = seccion.partes[i];
    suma += calcula_cortante_parte(p, tension_tangencial);
    if (tension_tangencial < p.resistencia / p.gamma / kRaizTres) postcritico = true;
  }
  return suma;
}

double calcula_cortante_postcritico_alma(const seccion_mixta& seccion, double tension_tangencial) {
  double resistencia = kTensionCortanteInicial, espesor = kTensionCortanteInicial, canto = 0.0;
  for (int i = 1; i <= seccion.n_partes; ++i) {
    if (seccion.activa[i] != 1) continue;
    const parte_mixta& p = seccion.partes[i];
    const double c = std::cos(p.angulo);
    resistencia = std::min(resistencia, p.resistencia);
    canto += p.altura / c;
    espesor = std::min(espesor, p.espesor * c);
  }
  return cortante_banda(espesor, canto, resistencia, tension_tangencial);
}

double calcula_cortante_almas_norma(const seccion_mixta& seccion) {
  double suma = 0.0;
  for (int i = 1; i <= seccion.n_partes; ++i) {
    if (seccion.activa[i] != 1) continue;
    const parte_mixta& p = seccion.partes[i];
    const double tau = calcula_coeficiente_reduccion_cortante_norma(p) * p.resistencia / kRaizTres;
    suma += calcula_cortante_parte(p, tau);
  }
  return suma;
}

void calcula_cortante_ultimo_alma(const seccion_mixta& seccion, double& critico,
                                  double& postcritico, double& ultimo) {
  comprueba_partes_seccion_mixta(seccion);
  seccion_mixta almas = seccion;
  for (int i = 1; i <= almas.n_partes; ++i) {
    const parte_mixta& p = almas.partes[i];
    almas.activa[i] = es_chapa(p) && p.clase == kClaseAlma ? 1 : 0;
  }
  const double tau = calcula_tension_cortante_minima(almas);
  bool pandeo = false;
  critico = calcula_cortante_critico_almas(almas, tau, pandeo);
  postcritico = pandeo ? calcula_cortante_postcritico_alma(almas, tau) : 0.0;
  // The tension field overrates stocky and stiffened webs against the code's web contribution:
  // the smaller of the two governs.
  ultimo = std::min(critico + postcritico, calcula_cortante_almas_norma(almas));
  critico /= 1000.0;
  postcritico /= 1000.0;
  ultimo /= 1000.0;
}

double calcula_cortante_postcritico_ala(const seccion_mixta& seccion, double ancho,
                                        double tension_tangencial) {
  double resistencia = kTensionCortanteInicial, espesor = kTensionCortanteInicial;
  for (int i = 1; i <= seccion.n_partes; ++i) {
    if (seccion.activa[i] != 1) continue;
    const parte_mixta& p = seccion.partes[i];
    resistencia = std::min(resistencia, p.resistencia / p.gamma);
    espesor = std::min(espesor, p.ancho);
  }
  return cortante_banda(espesor, ancho, resistencia, tension_tangencial);
}

void calcula_cortante_ultimo_ala(const seccion_mixta& seccion, double& critico,
                                 double& postcritico, double& ultimo) {
  comprueba_partes_seccion_mixta(seccion);
  seccion_mixta alas = seccion;
  double ancho = 0.0, tau = kTensionCortanteInicial;
  // Each flange plate becomes a web across the box: thickness its h, depth the width of its
  // panel (kind 2: between stiffeners), so that the shear routines of a web apply.
  auto como_alma = [](parte_mixta& p, double canto) {
    p.ancho = p.altura;
    p.espesor = p.altura;
    p.altura = canto;
  };
  for (int i = 1; i <= alas.n_partes; ++i) {
    parte_mixta& p = alas.partes[i];
    const int clase = es_chapa(p) ? p.clase : 0;
    const double w = p.ancho;
    switch (clase) {
      case 2:
        ancho += 2.0 * w;
        alas.activa[i] = 1;
        como_alma(p, 2.0 * w / (p.valor_adicional + 1.0));
        tau = std::min(tau, calcula_resistencia_cortante_alma(p));
        break;
      case 3:
        ancho += 2.0 * w;
        como_alma(p, 2.0 * w);
        tau = std::min(tau, p.resistencia / kRaizTres);
        break;
      case 4:
        ancho += 2.0 * w;
        alas.activa[i] = 1;
        como_alma(p, w);
        tau = std::min(tau, calcula_resistencia_cortante_alma(p));
        break;
      default:
        alas.activa[i] = 0;
    }
  }
  bool pandeo = false;
  critico = 0.0;
  for (int i = 1; i <= alas.n_partes; ++i) {
    if (alas.activa[i] != 1) continue;
    const parte_mixta& p = alas.partes[i];
    double v = calcula_cortante_parte(p, tau);
    if (p.clase == 2) v *= p.valor_adicional + 1.0;
    if (p.clase == 4) v *= 2.0;
    critico += v;
    if (tau < p.resistencia / p.gamma / kRaizTres) pandeo = true;
  }
  postcritico = pandeo ? calcula_cortante_postcritico_ala(alas, ancho, tau) : 0.0;
  ultimo = critico + postcritico;
  critico /= 1000.0;
  postcritico /= 1000.0;
  ultimo /= 1000.0;
}

// ---- Torsion cell -----------------------------------------------------------------------------

void calcula_celda_torsion(const seccion_mixta& seccion, double& ancho_superior, double& altura,
                           double& ancho_inferior, double& area) {
  double cota_minima = 0.0, canto = 0.0, ancho_maximo = 0.0;
  calcula_extension_seccion_mixta(seccion, cota_minima, canto, ancho_maximo);
  double mitad_superior = 0.0, mitad_inferior = 0.0;
  calcula_anchos_celda_mixta(seccion, mitad_superior, mitad_inferior);
  double espesor_losa = 0.0;
  for (int i = 1; i <= seccion.n_partes; ++i) {
    const parte_mixta& p = seccion.partes[i];
    if (p.tipo == "HO" && p.cota < 0.01) espesor_losa = p.e2;
  }
  const double h = canto - espesor_losa / 2.0;
  ancho_superior = 2.0 * mitad_superior;
  ancho_inferior = 2.0 * mitad_inferior;
  altura = h / 100.0;
  area = (mitad_superior * 100.0 + mitad_inferior * 100.0) * h * 0.0001;
}
