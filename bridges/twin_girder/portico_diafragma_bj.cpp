#include "bridges/twin_girder/portico_diafragma_bj.hpp"

// Moment distribution with sway correction.
//
// Picture the post with the height upward and H and w acting to the right; member-end moments are
// positive clockwise on the member. The members meeting at node k are profile k, the lower end of
// segment k and (k < np) the upper end of segment k + 1; segment 1 is pinned at its top, so only
// its lower end is ever loaded. A node is balanced when the moments of its members add up to
// minus the external moment there (M0 at the lowest node: the cantilever's moment, anticlockwise
// on the node).
//
// State 0 carries the loads with every node held against sway; state j is a unit sway of node j
// alone. Each state is distributed on its own. The force that the node below a segment exerts on
// the segment's lower end is then Msum / L − w·L / 2 (Msum the sum of the segment's two end
// moments, w only in state 0), and the amplitudes xj make it H in every segment. The lateral load
// acting below a segment is not added to its shear (the model of the check).

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/avisos.hpp"
#include "common/numeros.hpp"

namespace {

// End moments of one state: profiles, upper and lower ends of the segments (1-based, np entries).
struct EstadoPorticoBJ {
  std::vector<double> perfil, superior, inferior;
  explicit EstadoPorticoBJ(int np)
      : perfil(np + 1, 0.0), superior(np + 1, 0.0), inferior(np + 1, 0.0) {}
  double maximo_absoluto() const {
    double m = 0.0;
    for (std::size_t k = 1; k < perfil.size(); ++k)
      m = std::max({m, std::fabs(perfil[k]), std::fabs(superior[k]), std::fabs(inferior[k])});
    return m;
  }
};

struct RepartoPorticoBJ {
  int np = 0;
  std::vector<double> longitud;  // Lk
  // Shares at node k: profile k, segment k + 1 (its upper end), segment k (its lower end).
  std::vector<double> f_perfil, f_superior, f_inferior;
};

void portico_singular_bj(const PorticoDiafragmaBJ& p) {
  muestra_mensaje("No se puede resolver el pórtico de " + p.nombre + " (sistema singular)");
}

// Distributes the unbalances of `e` (external moment `m0` at the lowest node) until the largest
// unbalance falls below `tolerancia` times the largest member-end moment. False after
// kMaxCiclosPorticoBJ cycles, with the moments reached left in `e`.
bool distribuye_portico_bj(const RepartoPorticoBJ& r, double tolerancia, double m0,
                           EstadoPorticoBJ& e) {
  const int np = r.np;
  std::vector<double> desequilibrio(np + 1, 0.0);
  for (int k = 1; k <= np; ++k) {
    double suma = e.perfil[k] + e.inferior[k];
    if (k < np) suma += e.superior[k + 1];
    desequilibrio[k] = -suma - (k == np ? m0 : 0.0);
  }
  for (int ciclo = 1; ciclo <= kMaxCiclosPorticoBJ; ++ciclo) {
    std::vector<double> siguiente(np + 1, 0.0);
    for (int k = 1; k <= np; ++k) {
      const double u = desequilibrio[k];
      e.perfil[k] += r.f_perfil[k] * u;
      const double abajo = r.f_inferior[k] * u;  // lower end of segment k
      e.inferior[k] += abajo;
      if (k >= 2) {  // carried to the upper end of segment k, at node k − 1
        e.superior[k] += 0.5 * abajo;
        siguiente[k - 1] -= 0.5 * abajo;
      }
      if (k < np) {
        const double arriba = r.f_superior[k] * u;  // upper end of segment k + 1
        e.superior[k + 1] += arriba;
        e.inferior[k + 1] += 0.5 * arriba;  // carried to its lower end, at node k + 1
        siguiente[k + 1] -= 0.5 * arriba;
      }
    }
    desequilibrio = siguiente;
    double maximo = 0.0;
    for (int k = 1; k <= np; ++k) maximo = std::max(maximo, std::fabs(desequilibrio[k]));
    if (maximo == 0.0 || maximo / e.maximo_absoluto() < tolerancia) return true;
  }
  return false;
}

// Force of the node below on the lower end of segment k.
double cortante_segmento_bj(const RepartoPorticoBJ& r, const EstadoPorticoBJ& e, int k, double w) {
  const double l = r.longitud[k];
  return (e.superior[k] + e.inferior[k]) / l - w * l / 2.0;
}

}  // namespace

ResultadoPorticoBJ analiza_portico_diafragma_bj(const PorticoDiafragmaBJ& p, double H, double w) {
  ResultadoPorticoBJ res;
  const int np = p.num_perfiles;
  if (np < 1 || np > kMaxPerfilesDiafragmaBJ) {
    portico_singular_bj(p);
    return res;
  }
  RepartoPorticoBJ r;
  r.np = np;
  r.longitud.assign(np + 1, 0.0);
  r.f_perfil.assign(np + 1, 0.0);
  r.f_superior.assign(np + 1, 0.0);
  r.f_inferior.assign(np + 1, 0.0);

  std::vector<double> z(np + 1, 0.0);
  for (int k = 1; k <= np; ++k)
    z[k] = p.canto - p.perfiles[k].posicion / 1000.0 + p.perfiles[k].altura_cdg / 1000.0;
  for (int k = 1; k <= np; ++k) r.longitud[k] = k == 1 ? z[1] - p.ts : z[k] - z[k - 1];
  const double a = p.perfiles[np].posicion / 1000.0 - p.perfiles[np].altura_cdg / 1000.0;
  for (int k = 1; k <= np; ++k) {
    if (r.longitud[k] == 0.0 || !std::isfinite(r.longitud[k])) {
      portico_singular_bj(p);
      return res;
    }
  }

  const double ei_montante = p.modulo * 100.0 * p.inercia_montante / 1e12;
  std::vector<double> rigidez(np + 1, 0.0);  // segments
  for (int k = 1; k <= np; ++k)
    rigidez[k] = (k == 1 ? 3.0 : 4.0) * ei_montante / r.longitud[k];
  for (int k = 1; k <= np; ++k) {
    const double kb = 6.0 * p.modulo * 100.0 * p.perfiles[k].inercia / 1e12 / p.separacion;
    const double suma = kb + rigidez[k] + (k < np ? rigidez[k + 1] : 0.0);
    r.f_perfil[k] = kb / suma;
    r.f_inferior[k] = rigidez[k] / suma;
    r.f_superior[k] = 1.0 - r.f_perfil[k] - r.f_inferior[k];
    if (k == np) {
      r.f_inferior[k] = 1.0 - r.f_perfil[k];
      r.f_superior[k] = 0.0;
    }
    if (!std::isfinite(r.f_perfil[k]) || !std::isfinite(r.f_inferior[k]) ||
        !std::isfinite(r.f_superior[k])) {
      portico_singular_bj(p);
      return res;
    }
  }

  // State 0: the loads.
  res.momento_voladizo = std::fabs(a * H) + w * a * a / 2.0;
  std::vector<EstadoPorticoBJ> estados(np + 1, EstadoPorticoBJ(np));
  for (int k = 1; k <= np; ++k) {
    const double l = r.longitud[k];
    if (k == 1) {
      estados[0].inferior[1] = -w * l * l / 8.0;
    } else {
      estados[0].superior[k] = w * l * l / 12.0;
      estados[0].inferior[k] = -w * l * l / 12.0;
    }
  }
  // State j: unit sway of node j (to the left in the picture).
  for (int j = 1; j <= np; ++j) {
    EstadoPorticoBJ& e = estados[j];
    const double l = r.longitud[j];
    if (j == 1) {
      e.inferior[1] = -3.0 * ei_montante / (l * l);
    } else {
      e.superior[j] = e.inferior[j] = -6.0 * ei_montante / (l * l);
    }
    if (j < np) {
      const double l2 = r.longitud[j + 1];
      e.superior[j + 1] = e.inferior[j + 1] = 6.0 * ei_montante / (l2 * l2);
    }
  }
  for (int j = 0; j <= np; ++j) {
    if (!distribuye_portico_bj(r, p.tolerancia, j == 0 ? res.momento_voladizo : 0.0, estados[j])) {
      res.convergido = false;
      muestra_mensaje("Iteraciones máximas alcanzadas. solución con error " +
                      formatea_cientifico(estados[j].maximo_absoluto()));
    }
  }

  // Sway amplitudes: segment k carries H.
  std::vector<std::vector<double>> m(np + 1, std::vector<double>(np + 1, 0.0));
  std::vector<double> b(np + 1, 0.0);
  for (int k = 1; k <= np; ++k) {
    for (int j = 1; j <= np; ++j) m[k][j] = cortante_segmento_bj(r, estados[j], k, 0.0);
    b[k] = H - cortante_segmento_bj(r, estados[0], k, w);
  }
  for (int k = 1; k <= np; ++k) {
    const double pivote = m[k][k];
    if (pivote == 0.0 || !std::isfinite(pivote)) {
      portico_singular_bj(p);
      return ResultadoPorticoBJ{};
    }
    for (int i = k + 1; i <= np; ++i) {
      const double f = m[i][k] / pivote;
      for (int j = k; j <= np; ++j) m[i][j] -= f * m[k][j];
      b[i] -= f * b[k];
    }
  }
  std::vector<double> x(np + 1, 0.0);
  for (int k = np; k >= 1; --k) {
    double s = b[k];
    for (int j = k + 1; j <= np; ++j) s -= m[k][j] * x[j];
    x[k] = s / m[k][k];
  }

  // Final moments.
  res.momento_montante = std::fabs(res.momento_voladizo);
  for (int k = 1; k <= np; ++k) {
    double perfil = estados[0].perfil[k];
    double superior = estados[0].superior[k];
    double inferior = estados[0].inferior[k];
    for (int j = 1; j <= np; ++j) {
      perfil += x[j] * estados[j].perfil[k];
      superior += x[j] * estados[j].superior[k];
      inferior += x[j] * estados[j].inferior[k];
    }
    res.momentos_perfiles[k] = perfil;
    res.momentos_superiores[k] = superior;
    res.momentos_inferiores[k] = inferior;
    res.momento_montante =
        std::max({res.momento_montante, std::fabs(superior), std::fabs(inferior)});
  }
  res.calculado = true;
  return res;
}
