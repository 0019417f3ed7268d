// The setting-out of the underpass box: box ends, their straightening, box elevations, check
// values and distances, and the listing base.RES; then the wing walls, which start from the box
// ends, and their listing base.ALE.
//
// The box end: along the lower road, outward from the end crossing, the embankment surface falls
// at |cos φ|/n per metre (φ the skew of the two roads, n the embankment slope) while the box top
// Z2 + espesor follows the box's grade; the end is where the fill over the box top has come down
// to the clearance h - descuento_resguardo. When the fill at the crossing is already that small
// the end stays at the crossing.

#include "drawings/culverts/replanteo_paso_inferior.hpp"

#include <cmath>
#include <numbers>
#include <string>

#include "common/avisos.hpp"
#include "common/listados.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "drawings/shell/menu_planos.hpp"

using namespace paso_inferior;

namespace paso_inferior {
TComprobacionPi ValoresComprobacion;
}

namespace {

constexpr double kGradosPi = std::numbers::pi / 180.0;

TPuntosPi& tabla_pi(int t) {
  return t == 1 ? PuntosCentral : (t == 2 ? PuntosDerecho : PuntosIzquierdo);
}

punto_plano_pi punto_pi(const punto_cruce& p) { return {p.x, p.y}; }
punto_plano_pi resta_pi(punto_plano_pi a, punto_plano_pi b) { return {a.x - b.x, a.y - b.y}; }
double distancia_pi(punto_plano_pi a, punto_plano_pi b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}
// The unit vector of a math angle in degrees.
punto_plano_pi direccion_pi(double grados) {
  return {std::cos(grados * kGradosPi), std::sin(grados * kGradosPi)};
}
// Forward along the lower road of azimuth az (grads): math angle 90 - 0.9·az.
punto_plano_pi adelante_pi(double az) { return direccion_pi(90.0 - 0.9 * az); }
// Left of the lower road of azimuth az: math angle 180 - 0.9·az.
punto_plano_pi izquierda_pi(double az) { return direccion_pi(180.0 - 0.9 * az); }

// The cross-section construction of P against its centre-line partner C.
struct seccion_pi {
  punto_plano_pi q;
  double B = 0.0, s1 = 0.0, s2 = 0.0;
};

seccion_pi seccion_transversal_pi(const punto_cruce& p, const punto_cruce& c) {
  seccion_pi s;
  const punto_plano_pi pc = punto_pi(c), pp = punto_pi(p);
  s.q = pc;
  if (pp.x != pc.x || pp.y != pc.y) {
    // The square to the road at C meets the road line at P; parallel lines (a road that turns
    // square between the two points) leave Q at C.
    const punto_plano_pi l = izquierda_pi(c.az_inf);
    interseca_rectas_pi(pc, l, pp, adelante_pi(p.az_inf), s.q);
  }
  s.B = distancia_pi(pc, s.q);
  s.s1 = s.B * signo_proyeccion_pi(resta_pi(s.q, pc), izquierda_pi(c.az_inf));
  s.s2 = distancia_pi(pp, s.q) * signo_proyeccion_pi(resta_pi(s.q, pp), adelante_pi(p.az_inf));
  return s;
}

// The cross slopes of the box surfaces on the side of table t (none on the centre line).
double transversal_z2_pi(int t) {
  return t == 2 ? DatosCajon.transversal_z2_der : (t == 3 ? DatosCajon.transversal_z2_izq : 0.0);
}
double transversal_z4_pi(int t) {
  return t == 2 ? DatosCajon.transversal_z4_der : (t == 3 ? DatosCajon.transversal_z4_izq : 0.0);
}

// Distance along the lower road from the first crossing to the partner C(k).
double delta_pk_pi(std::int32_t k) { return PuntosCentral[k].pk_inf - PuntosCentral[2].pk_inf; }

// The box surfaces at a point of table t by the cross-section construction against C(k).
double cota_z2_pi(std::int32_t k, int t, const seccion_pi& s) {
  const datos_cajon& c = DatosCajon;
  return c.cota_z2_ref + delta_pk_pi(k) * c.pendiente_z2 - s.s1 * transversal_z2_pi(t) -
         s.s2 * c.pendiente_z2;
}
double cota_z4_pi(std::int32_t k, int t, const seccion_pi& s) {
  const datos_cajon& c = DatosCajon;
  return c.cota_z4_ref + delta_pk_pi(k) * c.pendiente_z4 - s.s1 * transversal_z4_pi(t) -
         s.s2 * c.pendiente_z4;
}

// s1, s2, g and Hl of entry j of table t.
void calcula_comprobacion_pi(int t, std::int32_t j) {
  const punto_cruce& p = tabla_pi(t)[j];
  valores_comprobacion& v = ValoresComprobacion[t][j];
  v.s1 = p.cota_sup - p.cota_z2 - DatosCajon.espesor_superior;
  v.s2 = p.cota_inf - p.cota_z4;
  v.g = p.cota_z2 - p.cota_inf;
  v.Hl = p.cota_z2 - p.cota_z4;
}

// Ends the request after the memo line `linea`; the reason names the job's data file.
[[noreturn]] void rechaza_replanteo_pi(const std::string& linea) {
  escribe_mensaje_menu(linea);
  detiene_programa(linea + " (datos de " + ruta_pantalla(BaseObra) + ")");
}

std::string extremo_texto_pi(std::int32_t a) {
  return a == 1 ? "Extremo inicial del cajón" : "Extremo final del cajón";
}

// A face point T of table t moved along its own lower road to the line through C(a) along u.
void mueve_borde_pi(std::int32_t a, int t, punto_plano_pi u) {
  const datos_cajon& c = DatosCajon;
  const std::int32_t n = NumPuntos;
  TPuntosPi& tabla = tabla_pi(t);
  punto_cruce& pt = tabla[a];
  const punto_cruce& pc = PuntosCentral[a];
  const punto_plano_pi viejo = punto_pi(pt);
  punto_plano_pi nuevo;
  if (!interseca_rectas_pi(punto_pi(pc), u, viejo, adelante_pi(pt.az_inf), nuevo))
    rechaza_replanteo_pi(extremo_texto_pi(a) +
                         ": el eje inferior es paralelo a la línea de bordes");
  pt.x = nuevo.x;
  pt.y = nuevo.y;
  const seccion_pi s = seccion_transversal_pi(pt, pc);
  ValoresComprobacion[t][a].B = s.B;
  // The lower road's grade on this side, from its first to its last crossing.
  const double dpk = tabla[n + 1].pk_inf - tabla[2].pk_inf;
  const double gamma = dpk != 0.0 ? (tabla[n + 1].cota_inf - tabla[2].cota_inf) / dpk : 0.0;
  const double delta = s.s2 >= 0.0 ? distancia_pi(viejo, nuevo) : -distancia_pi(viejo, nuevo);
  const double dk = delta_pk_pi(a);
  pt.cota_z2 = c.cota_z2_ref + dk * c.pendiente_z2 - s.s1 * transversal_z2_pi(t) +
               s.s2 * c.pendiente_z2;
  if (pt.cota_sup < pt.cota_z2 + c.espesor_superior) pt.cota_sup = pt.cota_z2 + c.espesor_superior;
  pt.cota_z4 = c.cota_z4_ref + dk * c.pendiente_z4 - s.s1 * transversal_z4_pi(t) +
               s.s2 * c.pendiente_z4;
  pt.cota_inf += t == 2 ? delta * gamma : -delta * gamma;
  calcula_comprobacion_pi(t, a);
}

}  // namespace

double angulo_cruce_pi(double az1, double az2) {
  double a = std::fabs(std::fabs(az2 - az1) - 100.0) * 0.9;
  if (a >= 180.0) a -= 180.0;
  return a;
}

bool interseca_rectas_pi(punto_plano_pi p1, punto_plano_pi u1, punto_plano_pi p2,
                         punto_plano_pi u2, punto_plano_pi& corte) {
  const double det = producto_vectorial_pi(u1, u2);
  if (det == 0.0) return false;
  const double t = producto_vectorial_pi(resta_pi(p2, p1), u2) / det;
  corte = {p1.x + t * u1.x, p1.y + t * u1.y};
  return true;
}

double producto_escalar_pi(punto_plano_pi a, punto_plano_pi b) { return a.x * b.x + a.y * b.y; }
double producto_vectorial_pi(punto_plano_pi a, punto_plano_pi b) { return a.x * b.y - a.y * b.x; }
int signo_proyeccion_pi(punto_plano_pi v, punto_plano_pi u) {
  return producto_escalar_pi(v, u) >= 0.0 ? 1 : -1;
}

void copia_extremos_pi() {
  for (int t = 1; t <= 3; ++t) {
    TPuntosPi& p = tabla_pi(t);
    p[1] = p[2];
    p[NumPuntos + 2] = p[NumPuntos + 1];
  }
}

void calcula_extremo_cajon_pi(std::int32_t k, int t, std::int32_t extremo, double h) {
  const datos_cajon& c = DatosCajon;
  punto_cruce& p = tabla_pi(t)[extremo];
  valores_comprobacion& v = ValoresComprobacion[t][extremo];
  const double sigma = extremo == 1 ? 1.0 : -1.0;
  const double cos_phi = std::cos(angulo_cruce_pi(p.az_sup, p.az_inf) * kGradosPi);
  const seccion_pi s = seccion_transversal_pi(p, PuntosCentral[k]);
  v.B = s.B;
  const double zt = cota_z2_pi(k, t, s);
  const double caida = std::fabs(cos_phi) / c.talud_terraplen;
  const double den = caida - sigma * c.pendiente_z2;
  if (den == 0.0)
    rechaza_replanteo_pi(
        "Extremo del cajón indeterminado: la caída del terraplén es igual a la pendiente de Z2");
  const double x = (c.espesor_superior + h - c.descuento_resguardo - p.cota_sup + zt) / den;
  if (x < 0.0) {
    p.cota_z2 = zt + sigma * x * c.pendiente_z2;
    p.cota_sup += x * caida;
    const punto_plano_pi u = direccion_pi(0.9 * (100.0 - p.az_inf));
    p.x += sigma * x * u.x;
    p.y += sigma * x * u.y;
    p.cota_z4 = cota_z4_pi(k, t, s) + sigma * x * c.pendiente_z4;
    p.cota_inf += sigma * x * c.pendiente_z4;
    p.pk_inf += sigma * x;
    p.pk_sup += sigma * x * cos_phi;
    v.ext = x;
  } else {
    p.cota_z2 = zt;
    p.cota_z4 = cota_z4_pi(k, t, s);
    v.ext = 0.0;
  }
  calcula_comprobacion_pi(t, extremo);
}

void escuadra_extremo_cajon_pi(std::int32_t a) {
  const datos_cajon& cj = DatosCajon;
  punto_cruce& c = PuntosCentral[a];
  const punto_cruce& r = PuntosDerecho[a];
  const punto_cruce& l = PuntosIzquierdo[a];
  if (r.x == l.x && r.y == l.y)
    rechaza_replanteo_pi(extremo_texto_pi(a) +
                         ": los puntos de los bordes coinciden, no se puede escuadrar");
  // The line L–R by its direction, so that one parallel to the Y axis needs no slope.
  const punto_plano_pi u = resta_pi(punto_pi(r), punto_pi(l));
  double s = producto_vectorial_pi(resta_pi(punto_pi(r), punto_pi(c)), u);
  if (a == NumPuntos + 2) s = -s;

  if (s < 0.0) {
    // The centre end lies outside the line L–R: the face ends come out to it.
    mueve_borde_pi(a, 2, u);
    mueve_borde_pi(a, 3, u);
    return;
  }
  if (s > 0.0) {
    // The centre end lies inside: it goes back to the line L–R.
    const punto_plano_pi viejo = punto_pi(c);
    const punto_plano_pi adelante = adelante_pi(c.az_inf);
    punto_plano_pi nuevo;
    if (!interseca_rectas_pi(punto_pi(r), u, viejo, adelante, nuevo))
      rechaza_replanteo_pi(extremo_texto_pi(a) +
                           ": el eje inferior es paralelo a la línea de bordes");
    // Z1 interpolated between R and L on the coordinate along which they lie apart the most.
    const double f = std::fabs(l.x - r.x) >= std::fabs(l.y - r.y) ? (nuevo.x - r.x) / (l.x - r.x)
                                                                   : (nuevo.y - r.y) / (l.y - r.y);
    c.cota_sup = r.cota_sup + (l.cota_sup - r.cota_sup) * f;
    const double b = distancia_pi(viejo, nuevo);
    ValoresComprobacion[1][a].B = b;
    const double s2 = b * signo_proyeccion_pi(resta_pi(nuevo, viejo), adelante);
    const double dk = delta_pk_pi(a);
    c.cota_z2 = cj.cota_z2_ref + dk * cj.pendiente_z2 + s2 * cj.pendiente_z2;
    c.cota_z4 = cj.cota_z4_ref + dk * cj.pendiente_z4 + s2 * cj.pendiente_z4;
    c.cota_inf += s2 * cj.pendiente_z4;
    c.x = nuevo.x;
    c.y = nuevo.y;
    calcula_comprobacion_pi(1, a);
  }
}

void calcula_cotas_cajon_pi(std::int32_t k, int t) {
  punto_cruce& p = tabla_pi(t)[k];
  const seccion_pi s = seccion_transversal_pi(p, PuntosCentral[k]);
  p.cota_z2 = cota_z2_pi(k, t, s);
  p.cota_z4 = cota_z4_pi(k, t, s);
  ValoresComprobacion[t][k].B = s.B;
  calcula_comprobacion_pi(t, k);
}

void calcula_distancia_origen_pi(int t, std::int32_t j) {
  const TPuntosPi& p = tabla_pi(t);
  ValoresComprobacion[t][j].d = distancia_pi(punto_pi(p[1]), punto_pi(p[j]));
}

void genera_puntos_replanteo_pi() {
  const datos_cajon& c = DatosCajon;
  const std::int32_t n = NumPuntos;
  if (n < 1 || n > kMaxPuntosPi)
    rechaza_replanteo_pi("Número de puntos de replanteo = " + entero_a_texto(n) +
                         ", debe estar entre 1 y " + entero_a_texto(kMaxPuntosPi));
  if (c.talud_aletas == 0.0)
    rechaza_replanteo_pi("Talud de aletas nulo: no se pueden replantear las aletas");
  for (int t = 1; t <= 3; ++t)
    for (int j = 1; j <= kMaxComprobacionPi; ++j) {
      ValoresComprobacion[t][j].ext = 0.0;
      ValoresComprobacion[t][j].d = 0.0;
    }
  copia_extremos_pi();
  for (int t = 1; t <= 3; ++t) {
    calcula_extremo_cajon_pi(2, t, 1, c.resguardo_inicio);
    calcula_extremo_cajon_pi(n + 1, t, n + 2, c.resguardo_fin);
  }
  if (c.planta == 1) {
    escuadra_extremo_cajon_pi(1);
    escuadra_extremo_cajon_pi(n + 2);
  }
  for (std::int32_t k = 2; k <= n + 1; ++k)
    for (int t = 1; t <= 3; ++t) calcula_cotas_cajon_pi(k, t);
  for (int t = 1; t <= 3; ++t)
    for (std::int32_t j = 2; j <= n + 2; ++j) calcula_distancia_origen_pi(t, j);
  escribe_replanteo_aletas_pi();
}

// ---- The listing base.RES ----

namespace {

const char* const kTitulosTablasPi[] = {"EJE CENTRAL", "BORDE DERECHO", "BORDE IZQUIERDO"};

}  // namespace

void escribe_replanteo_cajon_pi() {
  const std::int32_t n = NumPuntos;
  TArchivoTexto f;
  crea_archivo_texto_pi(f, BaseObra + ".RES");
  escribe_cabecera_listado(f, titulo_listados_pi(), 12, 5);
  f.escribe_linea();
  escribe_blancos(f, 6);
  f.escribe_linea("DATOS REPLANTEO DEL CAJON");
  f.escribe_linea();
  escribe_raya_pi(f);
  escribe_blancos(f, 6);
  f.escribe_linea("P       X           Y           Z1       Z2       Z3       Z4      d ");
  escribe_blancos(f, 6);
  f.escribe_linea("       [m]         [m]         [m]      [m]      [m]      [m]     [m]");
  escribe_raya_pi(f);
  f.escribe_linea();
  for (int t = 1; t <= 3; ++t) {
    escribe_blancos(f, 9);
    f.escribe_linea(kTitulosTablasPi[t - 1]);
    f.escribe_linea();
    const TPuntosPi& p = tabla_pi(t);
    for (std::int32_t j = 1; j <= n + 2; ++j) {
      escribe_blancos(f, 6);
      f.escribe_linea(entero_a_texto(j) + fijo_pi(p[j].x, 3, 13) + fijo_pi(p[j].y, 3, 13) +
                      fijo_pi(p[j].cota_sup, 3, 9) + fijo_pi(p[j].cota_z2, 3, 9) +
                      fijo_pi(p[j].cota_inf, 3, 9) + fijo_pi(p[j].cota_z4, 3, 9) +
                      fijo_pi(ValoresComprobacion[t][j].d, 2, 7));
    }
    f.escribe_linea();
  }

  f.escribe_linea("\f");
  escribe_cabecera_listado(f, titulo_listados_pi(), 12, 5);
  f.escribe_linea();
  escribe_blancos(f, 6);
  f.escribe_linea("DATOS COMPROBACION REPLANTEO DEL CAJON");
  f.escribe_linea();
  escribe_raya_pi(f);
  escribe_blancos(f, 6);
  f.escribe_linea("P      s1       s2       g        Hl       B");
  escribe_blancos(f, 6);
  f.escribe_linea("      [m]      [m]      [m]      [m]      [m]");
  escribe_raya_pi(f);
  f.escribe_linea();
  for (int t = 1; t <= 3; ++t) {
    escribe_blancos(f, 9);
    f.escribe_linea(kTitulosTablasPi[t - 1]);
    f.escribe_linea();
    for (std::int32_t j = 1; j <= n + 2; ++j) {
      const valores_comprobacion& v = ValoresComprobacion[t][j];
      escribe_blancos(f, 6);
      f.escribe_linea(entero_a_texto(j) + fijo_pi(v.s1, 2, 9) + fijo_pi(v.s2, 2, 9) +
                      fijo_pi(v.g, 2, 9) + fijo_pi(v.Hl, 2, 9) +
                      (t == 1 ? std::string("     0.00") : fijo_pi(v.B, 2, 9)));
    }
    f.escribe_linea();
  }
  f.escribe_linea();
  f.cierra();
}

// ---- The wing walls and base.ALE ----

double calcula_angulo_aleta_pi(int w, double az_inf, double az_sup) {
  double delta = std::fabs(az_sup - az_inf);
  if (delta > 200.0) delta = 400.0 - delta;
  const bool mas_alla = delta >= 100.0;
  const double a = DatosCajon.angulo_aleta[w] / 0.9;
  switch (w) {
    case 1:
      return mas_alla ? (delta - 100.0) + a : std::fabs((100.0 - delta) - a);
    case 2:
      return mas_alla ? (delta - 100.0) - a : (100.0 - delta) + a;
    case 3:
      return mas_alla ? a + (delta - 100.0) : a + (100.0 - delta);
    default:
      return mas_alla ? a + (100.0 - delta) : a + (delta - 100.0);
  }
}

namespace {

// The start entry of wing wall w: 1 R(1), 2 R(N+2), 3 L(1), 4 L(N+2).
const punto_cruce& inicio_aleta_pi(int w) {
  const std::int32_t extremo = (w == 1 || w == 3) ? 1 : NumPuntos + 2;
  return (w <= 2 ? PuntosDerecho : PuntosIzquierdo)[extremo];
}

// The plan direction of wing wall w, a math angle in radians.
double direccion_aleta_pi(int w) {
  const double az = inicio_aleta_pi(w).az_inf;
  const double alfa = DatosCajon.angulo_aleta[w];
  double grados = 0.0;
  switch (w) {
    case 1: grados = 90.0 - ((az - 200.0) * 0.9 - alfa); break;
    case 2: grados = (100.0 - az) * 0.9 - alfa; break;
    case 3: grados = 90.0 - ((az - 200.0) * 0.9 + alfa); break;
    default: grados = (100.0 - az) * 0.9 + alfa; break;
  }
  return grados * kGradosPi;
}

void escribe_alzado_aleta_pi(TArchivoTexto& f, int w, const punto_cruce& p) {
  const datos_cajon& c = DatosCajon;
  const double theta = calcula_angulo_aleta_pi(w, p.az_inf, p.az_sup);
  const double k = std::fabs(std::cos(theta * 0.9 * kGradosPi)) / c.talud_aletas;
  const double largo = c.longitud_aleta[w];
  const double sigma = (w == 1 || w == 3) ? -1.0 : 1.0;
  const double zt = p.cota_z2 + c.espesor_superior;
  const double zb = p.cota_z4;
  escribe_blancos(f, 8);
  f.escribe_linea(entero_a_texto(w) + fijo_pi(largo, 3, 9) + fijo_pi(zt, 3, 9) +
                  fijo_pi(zb, 3, 9) + fijo_pi(zt - largo * k, 3, 9) +
                  fijo_pi(zb + sigma * largo * c.pendiente_z4, 3, 9) +
                  fijo_pi(p.cota_inf, 3, 9) + fijo_pi(c.cota_aleta[w], 3, 9));
}

}  // namespace

void escribe_alzado_aleta_derecha_pi(TArchivoTexto& f, std::int32_t extremo) {
  escribe_alzado_aleta_pi(f, extremo == 1 ? 1 : 2, PuntosDerecho[extremo]);
}

void escribe_alzado_aleta_izquierda_pi(TArchivoTexto& f, std::int32_t extremo) {
  escribe_alzado_aleta_pi(f, extremo == 1 ? 3 : 4, PuntosIzquierdo[extremo]);
}

void escribe_cabecera_aletas_planta_pi(TArchivoTexto& f) {
  escribe_cabecera_listado(f, titulo_listados_pi(), 12, 5);
  f.escribe_linea();
  escribe_blancos(f, 6);
  f.escribe_linea("REPLANTEO EN PLANTA DE ALETAS");
  f.escribe_linea();
  escribe_raya_pi(f);
  escribe_blancos(f, 6);
  f.escribe_linea("ALETA         X1          Y1           X2           Y2          AZ       ");
  escribe_blancos(f, 6);
  f.escribe_linea("             [m]         [m]          [m]          [m]         [m]       ");
  escribe_raya_pi(f);
  f.escribe_linea();
}

void escribe_cabecera_aletas_alzado_pi(TArchivoTexto& f) {
  escribe_cabecera_listado(f, titulo_listados_pi(), 12, 5);
  f.escribe_linea();
  escribe_blancos(f, 6);
  f.escribe_linea("REPLANTEO EN ALZADO DE ALETAS");
  f.escribe_linea();
  escribe_raya_pi(f);
  escribe_blancos(f, 6);
  f.escribe_linea("ALETA      L       Z1       Z2       Z3       Z4       Z5       Z6       ");
  escribe_blancos(f, 6);
  f.escribe_linea("          [m]     [m]      [m]      [m]      [m]      [m]      [m] ");
  escribe_raya_pi(f);
  f.escribe_linea();
}

void escribe_replanteo_aletas_pi() {
  const std::int32_t n = NumPuntos;
  TArchivoTexto f;
  crea_archivo_texto_pi(f, BaseObra + ".ALE");
  escribe_cabecera_aletas_planta_pi(f);
  for (int w = 1; w <= 4; ++w) {
    const punto_cruce& p = inicio_aleta_pi(w);
    const double omega = direccion_aleta_pi(w);
    const double largo = DatosCajon.longitud_aleta[w];
    const double x2 = p.x + largo * std::cos(omega);
    const double y2 = p.y + largo * std::sin(omega);
    const double az = 100.0 - omega * 180.0 / std::numbers::pi / 0.9;
    escribe_blancos(f, 8);
    f.escribe_linea(entero_a_texto(w) + " " + fijo_pi(p.x, 3, 13) + fijo_pi(p.y, 3, 13) +
                    fijo_pi(x2, 3, 13) + fijo_pi(y2, 3, 13) + fijo_pi(az, 3, 9));
  }
  f.escribe_linea();
  f.escribe_linea("\f");
  escribe_cabecera_aletas_alzado_pi(f);
  escribe_alzado_aleta_derecha_pi(f, 1);
  escribe_alzado_aleta_derecha_pi(f, n + 2);
  escribe_alzado_aleta_izquierda_pi(f, 1);
  escribe_alzado_aleta_izquierda_pi(f, n + 2);
  f.cierra();
}
