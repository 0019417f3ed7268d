// Part selections, material laws and section constants of the composite-section engine.

#include "bridges/composite/leyes_seccion_mixta.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "bridges/composite/geometria_seccion_mixta.hpp"
#include "bridges/composite/modelo_tablero.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/errores.hpp"
#include "common/lectura_numeros.hpp"
#include "ui/servicios.hpp"

// Selects which parts of a composite section count in a calculation, computes its transverse
// inertia and Bredt torsion constant, and turns strains into stresses for concrete and steel. The
// selection routines write the activa flags, which the inertia sum obeys and the torsion sums here
// do not consult. Both constants first run a check that stops on parts with zero divisors, then
// store their result in the section. The stress functions take one part at a time; LeyHormigon
// picks the concrete diagram and also decides whether the steel yield stress is divided by gamma.
char32_t LeyHormigon = U'P';
double LongitudPanel = 0.0;
seccion_mixta SeccionMixtaActual;
int NumeroSeccionActual = 0;

namespace {

// Returns a reference to the one static pointer, so the getter and the installer share the same
// slot. It starts as nullptr, which callers must allow for.
SalidaVistaSeccion*& vista_instalada() {
  static SalidaVistaSeccion* salida = nullptr;
  return salida;
}

// The parts of a section, checked against the 20 places of the record.
int numero_partes(const seccion_mixta& s) {
  if (s.n_partes > kMaxPartesSeccionMixta || s.n_partes < 0)
    throw ErrorRango("Número de partes de la sección fuera de rango: " +
                     std::to_string(s.n_partes));
  return s.n_partes;
}

// The width b3 tells the two slabs apart: a top slab has one, a bottom slab has practically none.
bool es_losa_superior(const parte_mixta& p) { return p.tipo == "HO" && p.b3 > 0.01; }
bool es_losa_inferior(const parte_mixta& p) { return p.tipo == "HO" && p.b3 < 0.01; }

}  // namespace

SalidaVistaSeccion* salida_vista_seccion() { return vista_instalada(); }
// Only the pointer is stored and nothing here deletes it, so the object must outlive its
// installation or be replaced by nullptr.
void instala_salida_vista_seccion(SalidaVistaSeccion* salida) { vista_instalada() = salida; }

// ---- Checks of the parts -----------------------------------------------------------------------

namespace {

// Why a part cannot be computed with, or nullptr when it can: the check runs at every call of the
// engine, so it builds no text for a sound part.
// `con_coeficiente`: whether the material factor counts (the strength routines divide by it, the
// elastic constants do not).
const char* motivo_defecto_parte(const parte_mixta& p, bool con_coeficiente = true) {
  // Plate geometry is tested first, then the divisors common to the four known types. A part of
  // any other type gets no reason and passes.
  if (p.tipo == "AE") {
    if (std::abs(std::cos(p.angulo)) < kCosenoMinimoChapa) return "chapa a 90 grados de la vertical";
    if (p.espesor == 0.0) return "espesor de chapa nulo";
    if (p.altura == 0.0) return "canto de chapa nulo";
  }
  if (p.tipo == "AE" || p.tipo == "HO" || p.tipo == "RP" || p.tipo == "PR") {
    if (p.modulo == 0.0) return "módulo de elasticidad nulo";
    // Kept as the last test: a part rejected without the factor is then rejected for the same
    // reason with it, so comprueba_partes_constantes_mixta can reuse the text of
    // defecto_parte_mixta.
    if (con_coeficiente && p.gamma == 0.0) return "coeficiente de minoración nulo";
  }
  return nullptr;
}

}  // namespace

std::string defecto_parte_mixta(const parte_mixta& p, int i) {
  const char* motivo = motivo_defecto_parte(p);
  if (motivo == nullptr) return {};
  return "Sección parcial número " + std::to_string(i) + ": " + motivo;
}

// For strength calculations, where a zero gamma is also refused. The message is built only once a
// fault is found.
void comprueba_partes_seccion_mixta(const seccion_mixta& s) {
  for (int i = 1; i <= numero_partes(s); ++i)
    if (motivo_defecto_parte(s.partes[i]) != nullptr)
      detiene_con_mensaje(defecto_parte_mixta(s.partes[i], i));
}

// For elastic constants: a part whose only defect is a zero gamma is accepted, since these sums
// never divide by it.
void comprueba_partes_constantes_mixta(const seccion_mixta& s) {
  for (int i = 1; i <= numero_partes(s); ++i)
    if (motivo_defecto_parte(s.partes[i], false) != nullptr)
      detiene_con_mensaje(defecto_parte_mixta(s.partes[i], i));
}

// ---- Selections of parts -----------------------------------------------------------------------

void activa_todas_partes(seccion_mixta& s) {
  for (int i = 1; i <= numero_partes(s); ++i) s.activa[i] = 1;
}

void activa_partes_metalicas(seccion_mixta& s) {
  for (int i = 1; i <= numero_partes(s); ++i) s.activa[i] = s.partes[i].tipo == "AE" ? 1 : 0;
}

// Keeps plates and bottom slab and drops everything else, reinforcement included;
// activa_partes_sin_losa_superior, by contrast, keeps the bars.
void activa_partes_seccion_fisurada(seccion_mixta& s) {
  for (int i = 1; i <= numero_partes(s); ++i) {
    const parte_mixta& p = s.partes[i];
    s.activa[i] = (es_losa_inferior(p) || p.tipo == "AE") ? 1 : 0;
  }
}

void activa_partes_sin_losa_superior(seccion_mixta& s) {
  for (int i = 1; i <= numero_partes(s); ++i) {
    const parte_mixta& p = s.partes[i];
    s.activa[i] = (p.tipo == "HO" && p.b3 > 0.001) ? 0 : 1;
  }
}

// Only clears flags and never sets one, so it must follow a routine that has made the selection.
void anula_almas_seccion(seccion_mixta& s) {
  for (int i = 1; i <= numero_partes(s); ++i) {
    const parte_mixta& p = s.partes[i];
    if (p.tipo == "AE" && p.clase == kClaseAlma) s.activa[i] = 0;
  }
}

// Needs two passes because bars may be listed before the slab that decides whether they belong to
// it. With a slab at yo = 0 and h1 = 25, a bar at 5 is taken and one at 30 is not.
void activa_losa_superior(seccion_mixta& s) {
  const int n = numero_partes(s);
  double fondo = 0.0;  // yo + h1 of the last top slab
  for (int i = 1; i <= n; ++i) {
    const parte_mixta& p = s.partes[i];
    if (es_losa_superior(p)) fondo = p.cota + p.e1;
  }
  for (int i = 1; i <= n; ++i) {
    const parte_mixta& p = s.partes[i];
    s.activa[i] = (es_losa_superior(p) || (p.tipo == "RP" && p.cota < fondo)) ? 1 : 0;
  }
}

// Same two passes, but bars must lie strictly between both faces: for yo = 200 and h1 = 20, a bar
// at 210 counts and one at 220 does not. Without a bottom slab both limits stay 0 and no bar can
// satisfy them.
void activa_losa_inferior(seccion_mixta& s) {
  const int n = numero_partes(s);
  double techo = 0.0, fondo = 0.0;  // yo and yo + h1 of the last bottom slab
  for (int i = 1; i <= n; ++i) {
    const parte_mixta& p = s.partes[i];
    if (es_losa_inferior(p)) {
      techo = p.cota;
      fondo = p.cota + p.e1;
    }
  }
  for (int i = 1; i <= n; ++i) {
    const parte_mixta& p = s.partes[i];
    const bool armadura = p.tipo == "RP" && p.cota > techo && p.cota < fondo;
    s.activa[i] = (es_losa_inferior(p) || armadura) ? 1 : 0;
  }
}

void pregunta_partes_seccion(seccion_mixta& s) {
  for (int i = 1; i <= numero_partes(s); ++i) {
    // These parts are switched off without asking the user.
    if (s.partes[i].tipo == "PR") {
      s.activa[i] = 0;
      continue;
    }
    const std::string texto =
        "Se incluye la seccion parcial número " + std::to_string(i) + " (S/N)?:";
    s.activa[i] = ui::servicios().pregunta_si_no("", texto) == ui::mrYes ? 1 : 0;
  }
}

void muestra_ventana_seccion_parcial() {
  if (SalidaVistaSeccion* v = salida_vista_seccion()) v->muestra_ventana_seccion_parcial();
}

// The first letter of the line picks the selection: B all parts, F without the top slab, M plates
// only. Any other letter leaves the flags as they were, so the previous selection remains in
// force. Axial force and moment come from fields 2 and 3.
void lee_esfuerzos_estado(TArchivoTexto& f, seccion_mixta& s, double& axil, double& momento) {
  muestra_ventana_seccion_parcial();
  const std::string linea = f.lee_linea();
  int n = 0;
  TCampos campos;
  separa_campos(linea, ' ', n, campos);
  // Guards the access to the first character below.
  if (n < 1 || campos[1].empty())
    throw ErrorRango("Línea de esfuerzos sin campos: \"" + linea + "\"");
  switch (campos[1][0]) {
    case 'B':
    case 'b':
      activa_todas_partes(s);
      break;
    case 'F':
    case 'f':
      activa_partes_sin_losa_superior(s);
      break;
    case 'M':
    case 'm':
      activa_partes_metalicas(s);
      break;
    default:
      break;
  }
  lee_real(campos[2], axil, "Error en lectura de axil");
  lee_real(campos[3], momento, "Error en lectura de momento");
}

double obten_signo(double x) {
  if (x > 0.0) return 1.0;
  if (x < 0.0) return -1.0;
  return 0.0;
}

// ---- Section constants -------------------------------------------------------------------------

void calcula_inercia_transversal_mixta(seccion_mixta& s) {
  comprueba_partes_constantes_mixta(s);
  const double es = ModuloAcero;
  if (es == 0.0) detiene_con_mensaje("Módulo de elasticidad del acero nulo");
  double suma = 0.0;
  for (int i = 1; i <= s.n_partes; ++i) {
    if (!s.activa[i]) continue;
    const parte_mixta& p = s.partes[i];
    if (p.tipo == "PR") continue;
    const double n = p.modulo / es;
    if (p.tipo != "HO") {
      const double wh = p.ancho;
      const double d = p.altura;
      if (p.desplazamiento != 0.0) {
        // Distance from the axis to the plate's centre at mid-height, for a plate that has a twin
        // on the other side. With wh = 2, d = 10, offset 100 and angle 0, g = 101 and the pair
        // adds (204020 + 6.67) × 2n.
        const double g = wh / 2.0 + p.desplazamiento - std::tan(p.angulo) * p.altura / 2.0;
        suma += (g * g * wh * d + wh * wh * wh * d / 12.0) * 2.0 * n;
      } else {
        // A plate on the axis has full width 2wh, and (2wh)³ = 8wh³. With wh = 20 and d = 2 this
        // is 40³ × 2 / 12 = 10666.67 times n.
        suma += n * 8.0 * wh * wh * wh * d / 12.0;
      }
      continue;
    }
    // Concrete: depth intervals cut into slices; `ancho` carries the width at the top of the
    // next slice from one interval to the next.
    const double yo = p.cota, b1 = p.b1, b2 = p.b2, b3 = p.b3, b4 = p.b4;
    const double h1 = p.e1, h2 = p.e2, h3 = p.e3;
    double ancho = 0.0;
    auto rebanadas = [&](double desde, double hasta, auto ancho_en, auto termino) {
      const double largo = hasta - desde;
      // Skips an interval of no depth and leaves ancho untouched, so the next interval starts from
      // the right width.
      if (largo <= kIntervaloMinimoInercia) return;
      const double dy = largo / kRebanadasInerciaTransversal;
      for (int k = 1; k <= kRebanadasInerciaTransversal; ++k) {
        const double abajo = ancho_en(desde + k * dy);
        // Each slice is a rectangle of the mean of its top and bottom widths; the bottom width
        // then becomes the top of the next slice.
        const double m = (ancho + abajo) / 2.0;
        suma += termino(m, dy);
        ancho = abajo;
      }
    };
    auto voladizo = [&](double m, double dy) {
      return ((b2 + m) * (b2 + m) * m * dy + m * m * m * dy / 12.0) * 2.0 * n;
    };
    auto central = [&](double m, double dy) { return 8.0 * m * m * m * dy / 12.0 * n; };  // (2m)³
    auto caso_4 = [&](double y) { return ancho_hormigon_mixta(p, y); };
    // The order of h2 and h3 decides the intervals: up to h2, h3 and h1 when h2 is not the deeper,
    // otherwise up to h3, h2 and h1. The first interval has constant width b1 and needs no
    // slicing.
    if (h2 - h3 <= 1e-5) {
      suma += 8.0 * b1 * b1 * b1 * h2 / 12.0 * n;
      // voladizo works with the width beyond b2, so the starting width is measured from there.
      ancho = b1 - b2;
      rebanadas(yo + h2, yo + h3,
                [&](double y) { return b1 - b2 - (b3 - b2) / (h1 - h2) * (y - yo - h2); },
                voladizo);
      rebanadas(yo + h3, yo + h1, caso_4, voladizo);
    } else {
      suma += 8.0 * b1 * b1 * b1 * h3 / 12.0 * n;
      ancho = b1;
      rebanadas(yo + h3, yo + h2,
                [&](double y) { return b1 - (b1 - (b3 + b4)) / (h1 - h3) * (y - yo - h3); },
                central);
      // The central slices carried the whole half width; the next interval counts only what lies
      // beyond b2, so the carried value is converted first.
      ancho -= b2;
      rebanadas(yo + h2, yo + h1, caso_4, voladizo);
    }
  }
  s.inercia_z = suma;
}

// Treats the section as a closed cell of webs, bottom plate and top slab, and applies Bredt's
// formula, 4A² over the sum of length/thickness. When parts repeat, the last web gives the angle
// and the last slab with b3 gives the thickness.
void calcula_torsion_bredt_seccion(seccion_mixta& s) {
  comprueba_partes_constantes_mixta(s);
  double cota_minima = 0.0, canto = 0.0, ancho_maximo = 0.0;
  calcula_extension_seccion_mixta(s, cota_minima, canto, ancho_maximo);
  double ancho_superior = 0.0, ancho_inferior = 0.0;
  calcula_anchos_torsion_mixta(s, ancho_superior, ancho_inferior);
  const double bb = ancho_inferior * 100.0;

  double alfa = 0.0, ts = 0.0, t_equivalente = 0.0;
  for (int i = 1; i <= s.n_partes; ++i) {
    const parte_mixta& p = s.partes[i];
    if (p.tipo == "AE" && p.clase == kClaseAlma) alfa = p.angulo;
    if (p.tipo == "HO" && p.b3 != 0.0) {
      ts = p.e2;
      // Multiplying by the modulus makes a stiffer slab count as a thicker wall.
      t_equivalente = p.modulo * ts * kFactorEspesorBredt;
    }
  }
  // Without an effective top slab the cell is open: the constant is set to 0, which also avoids
  // dividing by this thickness below.
  if (t_equivalente <= kEspesorMinimoBredt) {
    s.inercia_torsion = 0.0;
    return;
  }
  // The cell height runs to the mid-depth of the slab. With bb = 300, h = 200 and tan(alfa) =
  // 0.25, bt = 350 and the area is 650 × 200 = 130000.
  const double h = canto - ts / 2.0;
  const double bt = bb + h * std::tan(alfa);
  const double area = (bb + bt) * h;
  double suma = bt / t_equivalente;
  for (int i = 1; i <= s.n_partes; ++i) {
    const parte_mixta& p = s.partes[i];
    if (p.tipo != "AE") continue;
    // Length of the inclined web, altura / cos, over its thickness.
    if (p.clase == kClaseAlma) suma += p.altura / (std::cos(alfa) * p.espesor);
    if (es_chapa_fondo(p)) suma += p.ancho / p.altura;
  }
  // The sum covers half the perimeter, so it is doubled.
  s.inercia_torsion = 4.0 * area * area / (2.0 * suma);
}

// ---- Material laws -------------------------------------------------------------------------------

double tension_hormigon_lineal(const parte_mixta& p, double e) { return p.modulo * e; }

// Compression is negative and tension carries nothing. Strain is measured from e0; at half the
// peak strain eta = 0.5 and the stress is 0.5 × 1.5 = 0.75 of the plateau, which the curve meets
// at eta = 1.
double tension_hormigon_parabola(const parte_mixta& p, double e0, double e) {
  const double d = e - e0;
  const double fcd = p.resistencia / p.gamma;
  if (d > 0.0) return 0.0;
  if (d <= -kDeformacionPicoParabola) return -kFactorCansancioHormigon * fcd;
  const double eta = d / -kDeformacionPicoParabola;
  return -kFactorCansancioHormigon * fcd * eta * (2.0 - eta);
}

// At the peak strain eta = 1 and the fraction is (k - 1) / (k - 1), giving exactly -fcd. The
// strain is used as it comes, with no e0.
double tension_hormigon_hiperbola(const parte_mixta& p, double e) {
  if (e > 0.0) return 0.0;
  const double fcd = p.resistencia / p.gamma;
  const double eta = e / -kDeformacionPicoHiperbola;
  const double k = 1.1 * p.modulo * kDeformacionPicoHiperbola / fcd;
  return -fcd * (k * eta - eta * eta) / (1.0 + (k - 2.0) * eta);
}

double tension_hormigon_bilineal(const parte_mixta& p, double limite, double e0, double e) {
  const double d = e - e0;
  if (d > 0.0) return 0.0;
  const double fcd = p.resistencia / p.gamma;
  const double u = p.modulo * std::abs(limite) / fcd;
  // A limit too short for the equal-area plateau (u < 1.3762) keeps the diagram linear up to it.
  const double s = u - std::sqrt(std::max(0.0, u * (u - kConstanteBilineal)));
  if (std::abs(d) < s * fcd / p.modulo) return p.modulo * d;
  return -s * fcd;
}

// The linear and hyperbolic laws take no e0, so an initial strain has no effect under them. An
// unknown letter gives zero stress.
double tension_hormigon(const parte_mixta& p, double limite, double e0, double e) {
  switch (LeyHormigon) {
    case U'L':
      return tension_hormigon_lineal(p, e);
    case U'P':
      return tension_hormigon_parabola(p, e0, e);
    case U'H':
      return tension_hormigon_hiperbola(p, e);
    case U'B':
      return tension_hormigon_bilineal(p, limite, e0, e);
    default:
      return 0.0;
  }
}

// Besides returning the stress it records in the part whether it yielded, which is why p is not
// const. The state reflects the latest call only.
double tension_acero_elastoplastico(parte_mixta& p, double fluencia, double e0, double e) {
  const double d = e - e0;
  if (std::abs(d) >= fluencia / p.modulo) {
    p.estado = "pl";
    return d < 0.0 ? -fluencia : fluencia;
  }
  p.estado = "el";
  return p.modulo * d;
}

double tension_acero_perfil(const parte_mixta& p, double e0, double e) {
  const double d = e - e0;
  // This type takes no compression.
  if (d < 0.0) return 0.0;
  const double fk = p.resistencia, es = p.modulo;
  const double fpd = 0.9 * fk / p.gamma;
  const double s1 = 0.7 * fpd;
  const double e1 = s1 / es;
  const double e2 = fpd / es + kDeformacionCodoPerfil;
  if (d < e1) return es * d;
  // The straight stretch from 0.7 to 1.0 of fpd, continuous at both ends: at e1 it gives s1, at e2
  // it gives s1 + 0.3 fpd = fpd.
  if (d <= e2) return s1 + 0.3 * fpd * (d - e1) / (e2 - e1);
  // Rises from fpd at e2 towards fk, reached at a strain of 0.85 fk / E plus
  // kDeformacionFinalPerfil.
  return fpd + (d - e2) * (fk - fpd) / ((0.85 * fk / es + kDeformacionFinalPerfil) - e2);
}

double tension_acero(parte_mixta& p, double e0, double e) {
  if (p.tipo == "PR") return tension_acero_perfil(p, e0, e);
  // The linear law works with the full strength and the others with the strength divided by gamma,
  // so gamma must not be 0 for them.
  const double fluencia = LeyHormigon == U'L' ? p.resistencia : p.resistencia / p.gamma;
  return tension_acero_elastoplastico(p, fluencia, e0, e);
}
