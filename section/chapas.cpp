// Steel plates: dimensions, direction and the effective plate parts of slender plates.

#include "section/chapas.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "common/errores.hpp"
#include "common/numericos.hpp"
#include "section/abolladura.hpp"
#include "section/plano_deformacion.hpp"
#include "section/rutinas_seccion.hpp"

namespace {

double lado(const parte& p, int i) {
  return distancia_puntos(p.y[i], p.z[i], p.y[i + 1], p.z[i + 1]);
}

// The two ends of a plate drawn with more than four corners: the points of its long axis (the
// principal axis of its outline along which it spreads most, through its centroid) at the plate's
// total width chapa_bt apart, centred on the outline's extent along that axis; the whole extent
// when there is no total width or it is longer. The long axis of a web drawn with its root fillets
// and the flanges' core runs along the web, and its ends stand at the ends of the web's straight
// panel. A is the end up a steep axis (at the smaller z), or towards the smaller y along a flat
// one. False for an outline without area.
bool extremos_eje_largo(const parte& p, double& ya, double& za, double& yb, double& zb) {
  const int n = p.num_puntos;
  const auto momento = [&](int i, int j) {
    return calcula_momento_parte(p.tipo, n, p.y, p.diametro, p.z, i, j);
  };
  const double a = momento(0, 0);
  if (a == 0.0 || !std::isfinite(a)) return false;
  const double yg = momento(1, 0) / a, zg = momento(0, 1) / a;
  const auto centrado = [&](int i, int j) {
    return calcula_momento_parte_respecto(p.tipo, n, p.y, p.diametro, p.z, i, j, yg, zg) / a;
  };
  // Spread along y, along z and their product; the long axis makes the angle theta with y.
  const double syy = centrado(2, 0), szz = centrado(0, 2), syz = centrado(1, 1);
  const double theta = 0.5 * std::atan2(2.0 * syz, syy - szz);
  double c = std::cos(theta), s = std::sin(theta);
  // One way along the axis whatever the rounding of the spreads: down a steep axis (z growing),
  // along y a flat one.
  if (std::fabs(s) >= std::fabs(c) ? s < 0.0 : c < 0.0) {
    c = -c;
    s = -s;
  }
  double smin = 0.0, smax = 0.0;
  for (int k = 1; k <= n; ++k) {
    const double t = (p.y[k] - yg) * c + (p.z[k] - zg) * s;
    if (k == 1 || t < smin) smin = t;
    if (k == 1 || t > smax) smax = t;
  }
  const double medio = 0.5 * (smin + smax);
  const double semi =
      p.chapa_bt > 0.0 && p.chapa_bt < smax - smin ? 0.5 * p.chapa_bt : 0.5 * (smax - smin);
  ya = yg + (medio - semi) * c;
  za = zg + (medio - semi) * s;
  yb = yg + (medio + semi) * c;
  zb = zg + (medio + semi) * s;
  return true;
}

// The long axis of a plate of more than five points, from its end A towards its end B
// (extremos_eje_largo): its start, its unit direction and its length between both ends. False for
// an outline without area or length.
struct EjeChapa {
  double y0 = 0.0, z0 = 0.0, uy = 1.0, uz = 0.0, largo = 0.0;
};

bool eje_chapa(const parte& p, EjeChapa& e) {
  double ya, za, yb, zb;
  if (!extremos_eje_largo(p, ya, za, yb, zb)) return false;
  const double largo = std::hypot(yb - ya, zb - za);
  if (!(largo > 0.0)) return false;
  e = EjeChapa{ya, za, (yb - ya) / largo, (zb - za) / largo, largo};
  return true;
}

// Cuts the strips (start and end along the plate's long axis from its end A, n values) out of a
// plate of more than five points: the outline is clipped to the pieces between the strips (before
// the first, between two, after the last, each taking whatever of the outline lies beyond the
// plate's ends), and the pieces are run one after the other and closed on the first point, so
// that the sums of the outline are those of the pieces.
void corta_contorno_eje(parte& p, const EjeChapa& e, int n, const double* posiciones) {
  const int puntos = p.num_puntos;
  std::vector<double> t(static_cast<std::size_t>(puntos) + 1), w(t.size());
  double tmin = 0.0, tmax = 0.0;
  for (int i = 1; i <= puntos; ++i) {
    const double dy = p.y[i] - e.y0, dz = p.z[i] - e.z0;
    t[i] = dy * e.uy + dz * e.uz;
    w[i] = -dy * e.uz + dz * e.uy;
    tmin = i == 1 ? t[i] : std::min(tmin, t[i]);
    tmax = i == 1 ? t[i] : std::max(tmax, t[i]);
  }
  const double margen = tmax - tmin + 1.0;
  std::vector<std::pair<double, double>> piezas;
  double desde = tmin - margen;
  for (int k = 0; k + 1 < n; k += 2) {
    piezas.emplace_back(desde, posiciones[k]);
    desde = posiciones[k + 1];
  }
  piezas.emplace_back(desde, tmax + margen);

  std::vector<double> sy, sz;  // the pieces, in the part's coordinates
  TPuntosParte u, v;
  for (const auto& [inferior, superior] : piezas) {
    if (!(superior > inferior)) continue;
    int m = puntos;
    for (int i = 1; i <= puntos; ++i) {
      u[i] = w[i];
      v[i] = t[i];
    }
    recorta_parte_franja(p.tipo, m, u, v, inferior, superior);
    if (m < 3) continue;
    for (int i = 1; i <= m; ++i) {
      sy.push_back(e.y0 + v[i] * e.uy - u[i] * e.uz);
      sz.push_back(e.z0 + v[i] * e.uz + u[i] * e.uy);
    }
    if (u[m] != u[1] || v[m] != v[1]) {  // each piece closed on itself
      const std::size_t primero = sy.size() - static_cast<std::size_t>(m);
      sy.push_back(sy[primero]);
      sz.push_back(sz[primero]);
    }
  }
  if (sy.empty()) return;
  sy.push_back(sy.front());
  sz.push_back(sz.front());
  const int total = static_cast<int>(sy.size());
  if (total > kMaxPuntos) lanza_fuera_de_rango(total, 1, kMaxPuntos);
  for (int i = 1; i <= total; ++i) {
    p.y[i] = sy[static_cast<std::size_t>(i) - 1];
    p.z[i] = sz[static_cast<std::size_t>(i) - 1];
  }
  p.num_puntos = total;
}

// Moves every point one place forward so that the outline starts at its second point. A closed
// outline (more than four points) is closed again on its new first point; an open one of four
// points or fewer turns round.
void cicla_contorno(parte& p) {
  const int n = p.num_puntos;
  if (n < 2) return;
  const double y1 = p.y[1];
  const double z1 = p.z[1];
  for (int i = 1; i < n; ++i) {
    p.y[i] = p.y[i + 1];
    p.z[i] = p.z[i + 1];
  }
  p.y[n] = n > 4 ? p.y[1] : y1;
  p.z[n] = n > 4 ? p.z[1] : z1;
}

// Thickness used for the panels: the plate value, or the measured shortest side without it.
double espesor_chapa(const parte& p) {
  if (p.chapa_e1 > 0.0) return p.chapa_e1;
  double ancho, espesor, ang;
  int ic, il;
  calcula_dimensiones_chapa(p, ancho, espesor, ic, il, ang);
  return espesor;
}

// Writes into the part the outline of the plate with the strips (start and end along the plate,
// n values; a position is a distance along the side from its start) cut out. Every point is
// formed from the corners, so the part's own points may be overwritten in place.
void corta_contorno(parte& p, const Esquinas& c, int n, const double* posiciones) {
  const double y1 = c.y1, z1 = c.z1, y2 = c.y2, z2 = c.z2;
  const double y3 = c.y3, z3 = c.z3, y4 = c.y4, z4 = c.z4;
  const double ua_y = c.ua_y, ua_z = c.ua_z, ub_y = c.ub_y, ub_z = c.ub_z;
  int total = 1;
  for (int k = 0; k + 1 < n; k += 2) total += 4;
  total += 4;
  if (total > kMaxPuntos) lanza_fuera_de_rango(total, 1, kMaxPuntos);
  int i = 0;
  auto punto = [&](double y, double z) {
    ++i;
    p.y[i] = y;
    p.z[i] = z;
  };
  punto(y1, z1);
  for (int k = 0; k + 1 < n; k += 2) {
    const double s = posiciones[k];
    const double e = posiciones[k + 1];
    punto(y1 + s * ua_y, z1 + s * ua_z);
    punto(y4 + s * ub_y, z4 + s * ub_z);
    punto(y4 + e * ub_y, z4 + e * ub_z);
    punto(y1 + e * ua_y, z1 + e * ua_z);
  }
  punto(y2, z2);
  punto(y3, z3);
  punto(y4, z4);
  punto(y1, z1);
  p.num_puntos = total;
  p.tipo = u'X';
}

// Saves the outline and cuts the strips (start and end along the plate, n values) out of a slender
// plate's outline. The new outline is written straight into the part: every point of it is formed
// from the corners, which are read first, so nothing is needed on the side.
void quita_zonas(parte& p, int n, const double* posiciones) {
  p.num_puntos_contorno = p.num_puntos;
  p.contorno_y.fija_longitud(p.num_puntos);
  p.contorno_z.fija_longitud(p.num_puntos);
  for (int i = 1; i <= p.num_puntos; ++i) {
    p.contorno_y[i - 1] = p.y[i];
    p.contorno_z[i - 1] = p.z[i];
  }
  if (n < 1 || !chapa_reducible(p)) return;
  EjeChapa eje;
  if (p.num_puntos > 5 && eje_chapa(p, eje)) {
    corta_contorno_eje(p, eje, n, posiciones);
    return;
  }

  // Begin the outline with its long side.
  double ancho, espesor, angulo;
  int lado_corto, lado_largo;
  calcula_dimensiones_chapa(p, ancho, espesor, lado_corto, lado_largo, angulo);
  if (lado_largo != 1) cicla_contorno(p);
  corta_contorno(p, Esquinas(p), n, posiciones);
}

// The steps of the effective outline before the strains, on the part itself: the yield strength
// and thickness, the outline turned by the angle and begun with its long side, the depths of the
// plate's ends, which of them is its start and its length. The outline is left turned.
GeometriaChapa gira_chapa(const ecuaciones& leyes, parte& p, double angulo) {
  GeometriaChapa g = orienta_chapa(p, angulo);
  g.fy = leyes[p.ley].resistencia / 1000.0;
  g.t = espesor_chapa(p);
  return g;
}

}  // namespace

GeometriaChapa orienta_chapa(parte& p, double angulo) {
  GeometriaChapa g;
  // A plate of more than five points runs along its long axis from its end A (eje_chapa, found
  // before the turn so that the strips are measured from the same end once the outline is turned
  // back), over the length between its ends.
  EjeChapa eje;
  if (p.num_puntos > 5 && eje_chapa(p, eje)) {
    TPuntosParte ey, ez;
    ey[1] = eje.y0;
    ez[1] = eje.z0;
    ey[2] = eje.y0 + eje.largo * eje.uy;
    ez[2] = eje.z0 + eje.largo * eje.uz;
    gira_ejes_puntos(2, ey, angulo, ez);
    gira_ejes_puntos(p.num_puntos, p.y, angulo, p.z);
    g.z1 = std::min(ez[1], ez[2]);
    g.z2 = std::max(ez[1], ez[2]);
    g.baja = ez[1] > ez[2];  // the start (end A) is the lower end
    g.largo = eje.largo;
    return g;
  }

  gira_ejes_puntos(p.num_puntos, p.y, angulo, p.z);
  double ymin, ymax;
  calcula_extremos_chapa(p, g.z1, g.z2, ymin, ymax);

  // Begin the outline with its long side; its direction tells which end is the plate's start.
  if (lado(p, 1) < lado(p, 2)) cicla_contorno(p);
  double dy = p.y[2] - p.y[1];
  if (std::fabs(dy) <= 1e-5) dy = 0.0;
  g.baja = angulo_vector(dy, -(p.z[2] - p.z[1])) <= std::numbers::pi;

  // Without a total width the long side stands for it.
  g.largo = p.chapa_bt > 0.0 ? p.chapa_bt : lado(p, 1);
  return g;
}

bool chapa_reducible(const parte& p) {
  return p.es_chapa && !p.chapa_compacta && !p.chapa_entera;
}

bool chapa_empieza_en_z_mayor(const parte& p) {
  parte copia = p;
  return orienta_chapa(copia, 0.0).baja;
}

namespace {

// The non-effective strips of the plate's panels for the strain plane (curvature, depth of the
// neutral axis in the turned frame): their starts and ends along the plate in `zonas` (at most one
// strip per panel), the count of values as result, and the effective lengths of the panels.
int zonas_no_eficaces(const parte& p, const GeometriaChapa& g, double curvatura, double z_neutra,
                      double zonas[6], double& r1, double& rb, double& r2) {
  const double def_z1 = (g.z1 - z_neutra) * curvatura;
  const double def_z2 = (g.z2 - z_neutra) * curvatura;
  const double def_ini = g.baja ? def_z2 : def_z1;
  const double def_fin = g.baja ? def_z1 : def_z2;
  const double largo = g.largo;
  const double t = g.t;
  const double fy = g.fy;

  // Strain at a distance x from the plate's start.
  auto def_en = [&](double x) {
    return largo > 0.0 ? def_ini + (def_fin - def_ini) * x / largo : def_ini;
  };

  int num_zonas = 0;
  auto panel = [&](double inicio, double ancho, bool voladizo, bool libre_al_inicio) {
    if (ancho == 0.0) return 0.0;
    const double di = def_en(inicio);
    const double df = def_en(inicio + ancho);
    bool al_menos = false;
    bool mas = false;
    if (voladizo && libre_al_inicio) {
      al_menos = df < di || std::fabs(df - di) <= 1e-5;
      mas = df < di;
    } else if (voladizo) {
      al_menos = di < df || std::fabs(di - df) <= 1e-5;
      mas = df >= di;
    }
    double li = 0.0, lf = 0.0;
    calcula_anchos_eficaces_chapa(voladizo, libre_al_inicio, di, df, ancho, t, fy, al_menos, mas,
                                  li, lf);
    if (li + lf < ancho - 1e-5) {
      zonas[num_zonas] = inicio + li;
      zonas[num_zonas + 1] = inicio + ancho - lf;
      num_zonas += 2;
    }
    return li + lf;
  };
  const double inicio_b1 = p.chapa_c1 + p.chapa_eint1;
  const double inicio_c2 = inicio_b1 + p.chapa_b1 + p.chapa_ancho_libre;
  r1 = panel(0.0, p.chapa_c1, true, true);
  rb = panel(inicio_b1, p.chapa_b1, false, false);
  r2 = panel(inicio_c2, p.chapa_c2, true, false);
  return num_zonas;
}

}  // namespace

Esquinas::Esquinas(const parte& p)
    : y1(p.y[1]),
      z1(p.z[1]),
      y2(p.y[2]),
      z2(p.z[2]),
      y3(p.y[3]),
      z3(p.z[3]),
      y4(p.y[4]),
      z4(p.z[4]) {
  const double la = distancia_puntos(y1, z1, y2, z2);
  const double lb = distancia_puntos(y4, z4, y3, z3);
  ua_y = la > 0.0 ? (y2 - y1) / la : 0.0;
  ua_z = la > 0.0 ? (z2 - z1) / la : 0.0;
  ub_y = lb > 0.0 ? (y3 - y4) / lb : 0.0;
  ub_z = lb > 0.0 ? (z3 - z4) / lb : 0.0;
}

// ---------------------------------------------------------------------------------------------
// Effective widths of one panel (EN 1993-1-5 4.4); k_sigma and rho come from abolladura.hpp

double calcula_anchos_eficaces_chapa(bool voladizo, bool libre_al_inicio, double def_inicio,
                                     double def_fin, double b, double t, double fy,
                                     bool apoyo_al_menos_tan_comprimido, bool& apoyo_mas_comprimido,
                                     double& long_inicio, double& long_fin) {
  const double smin = std::min(def_inicio, def_fin);
  const double smax = std::max(def_inicio, def_fin);
  if (smin >= 0.0) {
    // Nothing compressed: the whole panel is effective.
    if (!voladizo) {
      long_inicio = long_fin = b / 2.0;
    } else if (libre_al_inicio) {
      long_inicio = b;
      long_fin = 0.0;
    } else {
      long_inicio = 0.0;
      long_fin = b;
    }
    return 0.0;
  }
  if (!(t > 0.0) || !(fy > 0.0))
    throw ErrorCalculo(
        "Chapa sin espesor o sin límite elástico: no se pueden calcular sus anchos "
        "eficaces");
  if (voladizo && std::fabs(def_inicio - def_fin) < 1e-5) apoyo_mas_comprimido = true;

  const double psi = smax / smin;
  const double rho = calcula_rho_chapa(voladizo, apoyo_mas_comprimido, smax, smin, b, t, fy);

  // Compressed width when the panel is partly in tension.
  const double bc = psi < 0.0 ? b * smin / (smin - smax) : b;
  const double beff = rho * bc;

  if (!voladizo) {
    const bool inicio_mas_comprimido = def_inicio <= def_fin;
    double mas, otro;  // next to the more compressed edge, next to the other one
    if (psi >= 0.0) {
      mas = 2.0 * beff / (5.0 - psi);
      otro = beff - mas;
    } else {
      mas = 0.4 * beff;
      otro = 0.6 * beff + (b - bc);
    }
    long_inicio = inicio_mas_comprimido ? mas : otro;
    long_fin = inicio_mas_comprimido ? otro : mas;
    return beff;
  }

  double apoyo, libre;  // next to the supported edge, next to the free edge
  if (psi >= 0.0) {
    apoyo = beff;
    libre = 0.0;
  } else if (apoyo_al_menos_tan_comprimido) {
    apoyo = beff;
    libre = b - bc;
  } else {
    apoyo = beff + (b - bc);
    libre = 0.0;
  }
  if (apoyo_al_menos_tan_comprimido) {
    // Within the caller's tolerance the free edge may in fact be the more compressed one.
    const double def_libre = libre_al_inicio ? def_inicio : def_fin;
    const double def_apoyo = libre_al_inicio ? def_fin : def_inicio;
    bool cambia;
    if (psi >= 0.0)
      cambia = libre_al_inicio ? def_apoyo - def_libre > 1e-8 : def_apoyo - def_libre >= 1e-7;
    else
      cambia = def_libre < def_apoyo;
    if (cambia) std::swap(apoyo, libre);
  }
  long_inicio = libre_al_inicio ? libre : apoyo;
  long_fin = libre_al_inicio ? apoyo : libre;
  return beff;
}

// ---------------------------------------------------------------------------------------------
// Plate dimensions

bool calcula_dimensiones_chapa(const parte& p, double& ancho, double& espesor, int& lado_corto,
                               int& lado_largo, double& angulo) {
  ancho = -1000000.0;
  espesor = 1000000.0;
  lado_corto = 0;
  lado_largo = 0;
  angulo = 0.0;
  const bool acero = !p.material.empty() && (p.material[0] == 'S' || p.material[0] == 's');
  if (!p.es_chapa && !acero) return false;
  for (int i = 1; i < p.num_puntos; ++i) {
    const double d = lado(p, i);
    if (d > ancho + 1e-5) {
      ancho = d;
      lado_largo = i;
    }
    if (d < espesor - 1e-5) {
      espesor = d;
      lado_corto = i;
    }
  }
  if (lado_largo >= 1)
    angulo =
        angulo_vector(p.z[lado_largo + 1] - p.z[lado_largo], p.y[lado_largo + 1] - p.y[lado_largo]);
  if (p.num_puntos > 5) {
    ancho = p.chapa_c1 + p.chapa_b1 + p.chapa_c2;
    espesor = p.chapa_e1;
  }
  return true;
}

double calcula_angulo_chapa(const parte& p, bool& valido) {
  if (p.num_puntos > 5) {
    valido = false;
    return std::numbers::pi / 2.0;
  }
  valido = true;
  const int i = lado(p, 1) < lado(p, 2) ? 2 : 1;
  return angulo_vector(p.y[i + 1] - p.y[i], -(p.z[i + 1] - p.z[i]));
}

bool calcula_extremos_chapa(const parte& p, double& zmin, double& zmax, double& ymin,
                            double& ymax) {
  if (!p.es_chapa) {
    zmin = zmax = ymin = ymax = -99.0;
    return false;
  }
  // The ends are the midpoints of the short sides: 2-3 and 4-1 when side 1-2 is the longer of
  // the first two, else 1-2 and 3-4. An outline of more points (a web drawn with its root
  // fillets and the flanges' core) has its ends on its long axis instead (extremos_eje_largo).
  double ya, za, yb, zb;
  if (p.num_puntos > 5) {
    if (!extremos_eje_largo(p, ya, za, yb, zb)) {
      zmin = zmax = ymin = ymax = -99.0;
      return false;
    }
  } else if (lado(p, 1) > lado(p, 2)) {
    ya = (p.y[2] + p.y[3]) / 2.0;
    za = (p.z[2] + p.z[3]) / 2.0;
    yb = (p.y[4] + p.y[1]) / 2.0;
    zb = (p.z[4] + p.z[1]) / 2.0;
  } else {
    ya = (p.y[1] + p.y[2]) / 2.0;
    za = (p.z[1] + p.z[2]) / 2.0;
    yb = (p.y[3] + p.y[4]) / 2.0;
    zb = (p.z[3] + p.z[4]) / 2.0;
  }
  zmin = std::min(za, zb);
  zmax = std::max(za, zb);
  ymin = std::min(ya, yb);
  ymax = std::max(ya, yb);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Effective plate parts

void anade_zona_no_eficaz(TReales& posiciones, int& n, double inicio, double fin) {
  posiciones.fija_longitud(n + 2);
  posiciones[n] = inicio;
  posiciones[n + 1] = fin;
  n += 2;
}

void quita_zonas_no_eficaces(parte& p, int n, const TReales& posiciones) {
  // The strips read are the pairs 0..1, 2..3, ... below n.
  const int leidas = n > 0 ? n / 2 * 2 : 0;
  if (leidas > static_cast<int>(posiciones.size()))
    lanza_fuera_de_rango(leidas - 1, 0, static_cast<long long>(posiciones.size()) - 1);
  quita_zonas(p, n, posiciones.data());
}

void restaura_puntos_parte(parte& p) {
  if (p.num_puntos_contorno < 1) return;
  const int anterior = p.num_puntos;
  p.num_puntos = p.num_puntos_contorno;
  for (int i = 1; i <= p.num_puntos; ++i) {
    p.y[i] = p.contorno_y[i - 1];
    p.z[i] = p.contorno_z[i - 1];
  }
  // The points of the longer effective outline beyond the restored count are cleared, so that
  // nothing stale lies past the count.
  for (int i = p.num_puntos + 1; i <= std::min(anterior, kMaxPuntos); ++i) {
    p.y[i] = 0.0;
    p.z[i] = 0.0;
  }
}

void calcula_parte_eficaz(const ecuaciones& leyes, parte& p, double curvatura, double z_neutra,
                          double angulo, double& eficaz_c1, double& eficaz_b1, double& eficaz_c2) {
  if (!p.es_chapa) return;
  if (!chapa_reducible(p)) {
    eficaz_c1 = p.chapa_c1;
    eficaz_b1 = p.chapa_b1;
    eficaz_c2 = p.chapa_c2;
    return;
  }
  const GeometriaChapa g = gira_chapa(leyes, p, angulo);
  double zonas[6];
  double r1, rb, r2;
  const int num_zonas = zonas_no_eficaces(p, g, curvatura, z_neutra, zonas, r1, rb, r2);
  gira_ejes_puntos(p.num_puntos, p.y, -angulo, p.z);
  quita_zonas(p, num_zonas, zonas);
  eficaz_c1 = r1;
  eficaz_b1 = rb;
  eficaz_c2 = r2;
}

bool prepara_chapa_eficaz(const ecuaciones& leyes, const parte& p, double angulo, parte& trabajo,
                          ChapaPreparada& c) {
  // A plate of more than five points is cut along its long axis, plane by plane
  // (calcula_parte_eficaz).
  if (!chapa_reducible(p) || p.num_puntos < 4 || p.num_puntos > 5) return false;
  // The steps of calcula_parte_eficaz up to the strains, on a copy of the outline.
  trabajo.num_puntos = p.num_puntos;
  for (int i = 1; i <= p.num_puntos; ++i) {
    trabajo.y[i] = p.y[i];
    trabajo.z[i] = p.z[i];
  }
  trabajo.es_chapa = p.es_chapa;
  trabajo.material = p.material;
  trabajo.ley = p.ley;
  trabajo.chapa_c1 = p.chapa_c1;
  trabajo.chapa_b1 = p.chapa_b1;
  trabajo.chapa_c2 = p.chapa_c2;
  trabajo.chapa_e1 = p.chapa_e1;
  trabajo.chapa_bt = p.chapa_bt;
  c.geometria = gira_chapa(leyes, trabajo, angulo);
  gira_ejes_puntos(trabajo.num_puntos, trabajo.y, -angulo, trabajo.z);
  c.num_puntos = trabajo.num_puntos;
  c.y.resize(static_cast<std::size_t>(c.num_puntos));
  c.z.resize(static_cast<std::size_t>(c.num_puntos));
  for (int i = 1; i <= c.num_puntos; ++i) {
    c.y[i - 1] = trabajo.y[i];
    c.z[i - 1] = trabajo.z[i];
  }
  // The outline that is cut begins with its long side (quita_zonas_no_eficaces).
  double ancho, espesor, ang;
  int lado_corto, lado_largo;
  calcula_dimensiones_chapa(trabajo, ancho, espesor, lado_corto, lado_largo, ang);
  if (lado_largo != 1) cicla_contorno(trabajo);
  c.esquinas = Esquinas(trabajo);
  return true;
}

void escribe_parte_eficaz(const ChapaPreparada& c, const parte& p, double curvatura,
                          double z_neutra, parte& destino) {
  double zonas[6];
  double r1, rb, r2;
  const int num_zonas = zonas_no_eficaces(p, c.geometria, curvatura, z_neutra, zonas, r1, rb, r2);
  if (num_zonas < 1) {
    destino.num_puntos = c.num_puntos;
    for (int i = 1; i <= c.num_puntos; ++i) {
      destino.y[i] = c.y[i - 1];
      destino.z[i] = c.z[i - 1];
    }
    destino.tipo = p.tipo;
    return;
  }
  corta_contorno(destino, c.esquinas, num_zonas, zonas);
}
