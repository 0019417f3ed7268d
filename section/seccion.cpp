// The section object: lifecycle, point generation of parametric parts, limits and widths, fibre
// levels of a rotated section, the reader's coordinate changes, part lists and the thickness
// adjustment of plate laws.

#include "section/seccion.hpp"

#include "section/rutinas_seccion.hpp"

#include <cmath>
#include <numbers>

#include "common/avisos.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "section/chapas.hpp"
#include "section/geometria_seccion.hpp"
#include "section/lectura_seccion.hpp"
#include "section/plano_deformacion.hpp"

using namespace geometria_seccion;

TSeccion::TSeccion() { materiales.archivo_log = "RUd.log"; }

// ---------------------------------------------------------------------------------------------
// Point generation

namespace {

constexpr double kDosPi = 2.0 * std::numbers::pi;

// Refuses, before anything is changed, a generation that would pass the 500 points of a part.
void comprueba_puntos_generados(const TSeccion& s, int n, long long puntos) {
  if (puntos >= 1 && puntos <= kMaxPuntos) return;
  muestra_error_ok("La parte " + entero_a_texto(n) + " de la sección " + s.datos.nombre +
                   " necesitaría " + entero_a_texto(puntos) +
                   " puntos; una parte admite de 1 a 500.");
  detiene_programa();
}

}  // namespace

void TSeccion::GeneraPuntosParte(int n) {
  parte& p = datos.partes[n];
  switch (p.tipo) {
    case u'T': {
      if (p.num_trapecios < 0 || p.num_trapecios > kMaxTrapecios)
        lanza_fuera_de_rango(p.num_trapecios, 0, kMaxTrapecios);
      // The arrays are cleared first: a polygon's last edge reads the point after its count.
      p.y.llena(0.0);
      p.z.llena(0.0);
      coloca_contorno_trapecios(p);
      break;
    }
    case u'C': {
      const int m = p.num_puntos;
      comprueba_puntos_generados(*this, n, static_cast<long long>(m) + 1);
      p.y.llena(0.0);
      p.z.llena(0.0);
      coloca_contorno_circulo(p, m, p.radio, kDosPi, PuntosConZHaciaArriba());
      p.num_puntos = m + 1;
      break;
    }
    case u'A': {
      const int m = p.num_puntos;
      const int q = p.num_lados_interior;
      if (m < 1 || q < 1) {
        muestra_error_ok("El anillo de la parte " + entero_a_texto(n) + " de la sección " +
                         datos.nombre + " necesita al menos un lado en cada círculo.");
        detiene_programa();
      }
      comprueba_puntos_generados(*this, n, static_cast<long long>(m) + q + 3);
      const double r_ext = p.radio - p.reduccion_radio;
      const double r2_int = r_ext * r_ext - p.area_anillo / std::numbers::pi;
      if (!(r_ext > 0.0) || !(r2_int >= 0.0) || !(p.area_anillo >= 0.0)) {
        muestra_error_ok("El área del anillo de la parte " + entero_a_texto(n) +
                         " de la sección " + datos.nombre + " (" +
                         formatea_general(p.area_anillo) +
                         " m2) no es posible con un radio exterior de " +
                         formatea_general(r_ext) + " m.");
        detiene_programa();
      }
      const double r_int = std::sqrt(r2_int);
      p.y.llena(0.0);
      p.z.llena(0.0);
      p.radio = r_int;
      coloca_contorno_anillo(p, m, q, r_ext, r_int, kDosPi, PuntosConZHaciaArriba());
      break;
    }
    default:
      break;
  }
  // Saved outline: a copy of the points 1..num_puntos.
  const int cuenta = p.num_puntos < 0 ? 0 : p.num_puntos;
  p.num_puntos_contorno = p.num_puntos;
  p.contorno_y.fija_longitud(cuenta);
  p.contorno_z.fija_longitud(cuenta);
  for (int i = 1; i <= cuenta; ++i) {
    p.contorno_y[i - 1] = p.y[i];
    p.contorno_z[i - 1] = p.z[i];
  }
}

bool TSeccion::PuntosConZHaciaArriba() const {
  const OrigenPuntos& o = origen_puntos;
  const bool convenio = o.leidos ? o.archivo_invertido : tipo_con_z_hacia_arriba(datos.tipo);
  return convenio != o.invertida;
}

// ---------------------------------------------------------------------------------------------
// Extreme coordinates and widths

void TSeccion::CalculaLimitesParte(int n, double& ymin, double& ymax, double& zmin,
                                   double& zmax) const {
  Giro sin_giro(0.0);
  limites_parte(datos, n, sin_giro, ymin, ymax, zmin, zmax);
}

void TSeccion::CalculaLimites(double& ymin, double& ymax, double& zmin, double& zmax) const {
  Giro sin_giro(0.0);
  limites_seccion(datos, sin_giro, ymin, ymax, zmin, zmax);
}

namespace {

// Smallest and largest y of the points within 0.00001 of the fibres zmax and zmin.
struct AnchosFibras {
  double y_min_sup = 1000.0, y_max_sup = -1000.0;  // fibre of largest z
  double y_min_inf = 1000.0, y_max_inf = -1000.0;  // fibre of smallest z
  void anade(double y, double z, double zmin, double zmax) {
    if (std::abs(z - zmax) < 0.00001) {
      if (y < y_min_sup) y_min_sup = y;
      if (y > y_max_sup) y_max_sup = y;
    }
    if (std::abs(z - zmin) < 0.00001) {
      if (y < y_min_inf) y_min_inf = y;
      if (y > y_max_inf) y_max_inf = y;
    }
  }
  void anade_parte(const parte& p, double zmin, double zmax) {
    for (int i = 1; i <= p.num_puntos; ++i) anade(p.y[i], p.z[i], zmin, zmax);
    for (int i = 1; i <= p.num_barras; ++i) anade(p.y[i], p.z[i], zmin, zmax);
  }
};

}  // namespace

void TSeccion::CalculaAnchosParte(int n, double& ancho_zmax, double& ancho_zmin) const {
  if (n < 1 || n > kMaxPartes || datos.partes[n].tipo == u'f') {
    ancho_zmax = ancho_zmin = -2000.0;
    return;
  }
  double ymin, ymax, zmin, zmax;
  CalculaLimitesParte(n, ymin, ymax, zmin, zmax);
  AnchosFibras a;
  a.anade_parte(datos.partes[n], zmin, zmax);
  // Without points both stay at their start values and give -2000.
  ancho_zmax = a.y_max_sup - a.y_min_sup;
  ancho_zmin = a.y_max_inf - a.y_min_inf;
}

void TSeccion::CalculaAnchosExtremos(double& ancho_zmax, double& ancho_zmin) const {
  double ymin, ymax, zmin, zmax;
  CalculaLimites(ymin, ymax, zmin, zmax);
  AnchosFibras a;
  for (int i = 1; i <= datos.num_partes; ++i) {
    const parte& p = datos.partes[i];
    if (!p.inactiva) a.anade_parte(p, zmin, zmax);
  }
  ancho_zmax = a.y_max_sup - a.y_min_sup;
  ancho_zmin = a.y_max_inf - a.y_min_inf;
}

int TSeccion::NumeroPuntosParte(int n) const {
  const parte& p = datos.partes[n];
  return (p.tipo == u'P' || p.tipo == u'p') ? p.num_barras : p.num_puntos;
}

// ---------------------------------------------------------------------------------------------
// Rotated section and fibre levels. The rotation is applied to each point as it is read, so the
// section itself is never moved and comes back exactly as it was.

void TSeccion::GiraYCuentaFibras(int& num_niveles, double angulo) const {
  num_niveles = 0;
  Giro giro(angulo);
  recorre_niveles(datos, giro, [&](double) { ++num_niveles; });
}

void TSeccion::CalculaLimitesGirada(double& canto, double& def_zmin, double factor,
                                    double referencia, double& def_zmax, int& num_niveles,
                                    TReales& niveles, double& nivel_max, double& nivel_min,
                                    double& zmin, double& zmax, double angulo) const {
  Giro giro(angulo);
  double ymin, ymax;
  limites_seccion(datos, giro, ymin, ymax, zmin, zmax);
  canto = std::abs(zmax - zmin);
  def_zmin = (zmin - referencia) * factor;
  def_zmax = (zmax - referencia) * factor;
  num_niveles = 0;
  recorre_niveles(datos, giro, [&](double nivel) {
    niveles[num_niveles] = nivel;  // past the caller's size: range error
    ++num_niveles;
  });
  if (num_niveles > 0) {
    nivel_min = 1000.0;
    nivel_max = -1000.0;
    for (int i = 0; i < num_niveles; ++i) {
      if (niveles[i] < nivel_min) nivel_min = niveles[i];
      if (niveles[i] > nivel_max) nivel_max = niveles[i];
    }
  } else {
    nivel_min = nivel_max = 0.0;
  }
}

// ---------------------------------------------------------------------------------------------
// Transformations used by the section reader

// Both move every part alike (mueve_puntos_seccion): a hole or a bar keeps its place in the
// outline that holds it.
void TSeccion::InvierteOrdenadas() {
  double ymin, ymax, zmin, zmax;
  CalculaLimites(ymin, ymax, zmin, zmax);
  mueve_puntos_seccion(datos, [zmax](double&, double& z) { z = zmax - z; });
  // The new z is zmax - z: the turn-over and the shift held so far compose into one of each.
  OrigenPuntos& o = origen_puntos;
  if (o.invertida) {
    o.desplazamiento_z = o.z_inversion - zmax - o.desplazamiento_z;
    o.z_inversion = 0.0;
  } else {
    o.z_inversion = zmax + o.desplazamiento_z;
    o.desplazamiento_z = 0.0;
  }
  o.invertida = !o.invertida;
}

void TSeccion::DesplazaPuntos(double dy, double dz) {
  mueve_puntos_seccion(datos, [dy, dz](double& y, double& z) {
    y -= dy;
    z -= dz;
  });
  // A trapezoid stack also takes its new top level; it has no parameter for a shift in y, which
  // its points alone hold. Every part's imposed deformation goes with its points.
  const MovimientoRigido m = traslacion(-dy, -dz);
  for (int i = 1; i <= datos.num_partes; ++i) {
    parte& p = datos.partes[i];
    const bool trapecios = p.tipo == u'T' || p.tipo == u't';
    const double ysup = trapecios ? p.ysup - dz : p.ysup;
    mueve_deformacion_impuesta(p, m, ysup);
    p.ysup = ysup;
  }
  origen_puntos.desplazamiento_y += dy;
  origen_puntos.desplazamiento_z += dz;
}

void TSeccion::CoordenadasArchivo(const std::string& tipo, double& y, double& z) const {
  const OrigenPuntos& o = origen_puntos;
  y += o.desplazamiento_y;
  z += o.desplazamiento_z;
  if (o.invertida) z = o.z_inversion - z;
  // Read from a file of the other convention: turned over once more, about the level of the
  // reader's turn-over, so that the points come back where they stand held (a "Gen" section
  // saved as "GEN" keeps its origin at its highest fibre; one read from a "GEN" file, never
  // turned, is turned about z = 0, and the reader of its "Gen" file puts its highest fibre at 0).
  if (o.leidos && o.archivo_invertido != tipo_con_z_hacia_arriba(tipo)) z = o.z_inversion - z;
}

void TSeccion::CentraAbscisas() {
  double ymin, ymax, zmin, zmax;
  CalculaLimites(ymin, ymax, zmin, zmax);
  double y0 = 0.0;
  for (int i = 1; i <= datos.num_partes; ++i) {
    const parte& p = datos.partes[i];
    if (p.inactiva) continue;  // zmin is taken over the active parts
    for (int k = 1; k <= p.num_puntos; ++k)
      if (p.z[k] == zmin) y0 = p.y[k];
  }
  DesplazaPuntos(y0, 0.0);
}

void TSeccion::AnulaPartesInactivas() {
  for (int i = 1; i <= datos.num_partes; ++i) {
    parte& p = datos.partes[i];
    if (!p.inactiva) continue;
    for (int k = 1; k <= p.num_puntos; ++k) p.y[k] = p.z[k] = 0.0;
    if (p.tipo == u'P') p.diametro = 0.0;
  }
}

// ---------------------------------------------------------------------------------------------
// Part lists

void TSeccion::AsignaGrupoPartes(int desde, int hasta, int grupo) {
  for (int i = desde; i <= hasta; ++i) datos.partes[i].grupo = grupo;
}

void TSeccion::ListaGrupos(TEnteros& lista) const {
  lista.clear();
  for (int i = 1; i <= datos.num_partes; ++i) {
    const int g = datos.partes[i].grupo;
    bool esta = false;
    for (int v : lista) esta = esta || v == g;
    if (!esta) lista.push_back(g);
  }
}

int TSeccion::PrimerGrupoLibre(const TEnteros& lista) const {
  for (int i = 1;; ++i) {
    bool esta = false;
    for (int v : lista) esta = esta || v == i;
    if (!esta) return i;
  }
}

void TSeccion::EscalaDiametros(double factor) {
  for (int i = 1; i <= datos.num_partes; ++i) {
    parte& p = datos.partes[i];
    if (p.tipo == u'P' || p.tipo == u'p') p.diametro *= factor;
  }
}

// ---------------------------------------------------------------------------------------------
// Thickness-dependent laws

void TSeccion::AjustaLeyesEspesor() {
  for (int i = 1; i <= datos.num_partes; ++i) {
    const parte& p = datos.partes[i];
    if (!p.es_chapa) continue;
    double ancho, espesor, angulo;
    int lado_corto, lado_largo;
    if (calcula_dimensiones_chapa(p, ancho, espesor, lado_corto, lado_largo, angulo))
      materiales.AjustaLeyEspesor(p.ley, espesor);
  }
}
