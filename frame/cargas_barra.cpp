// Loads on a bar: intensities, partial and total resultants, the fixed-end load vector from the
// flexibility integrals of the loads, internal forces along the bar, and the distribution of a row
// of the load table onto the bars of its group.
//
// The flexibility integrals of a load run along the bar by the Simpson rule of the element
// (IntervalosSimpson intervals), the same points and properties as the bar's own stiffness. Where
// a load's integrands jump (the axial force, torsion and moments past a concentrated load) or kink
// (a concentrated force, the ends of a partial stretch), the Simpson panels that hold such a point
// are integrated piece by piece between the points instead, each piece by a three-point Gauss rule
// at the section properties there: on a prismatic bar every integrand is a polynomial of degree 4
// at most between those points, so the fixed-end forces are the closed forms'. A load over the
// whole bar has no such point and is integrated as before.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/avisos.hpp"
#include "frame/barra.hpp"
#include "frame/estructura.hpp"

namespace {

// One force component with its moment partner, as the resultants pair them: the force along z
// gives moments about y together with the distributed moment my, the force along y moments about
// z together with mz.
struct Componentes {
  double q1, q2;  // force
  double m1, m2;  // moment
};

Componentes flexion_y(const TCargaP& c) { return {c.Qz1, c.Qz2, c.My1, c.My2}; }
Componentes flexion_z(const TCargaP& c) { return {c.Qy1, c.Qy2, c.Mz1, c.Mz2}; }

// Value at d = x - a of a component that varies linearly from v1 to v2 over the length c.
double lineal(double v1, double v2, double d, double c) { return v1 + (v2 - v1) * d / c; }

// Moment at x of the distributed part before x, for a ≤ x ≤ a + c.
double momento_tramo(const Componentes& k, double d, double c) {
  const double qx = lineal(k.q1, k.q2, d, c);
  const double mx = lineal(k.m1, k.m2, d, c);
  return -k.q1 * d * d / 2.0 - (qx - k.q1) * d * d / 6.0 + k.m1 * d + (mx - k.m1) * d / 2.0;
}

// The totals of a load (TCargaP::Resultantes), which the moments after x start from.
struct Totales {
  double rx = 0.0, ry = 0.0, rz = 0.0, t = 0.0, mya = 0.0, mza = 0.0;
};

Totales totales(const TCargaP& q) {
  Totales r;
  q.Resultantes(r.rx, r.ry, r.rz, r.t, r.mya, r.mza);
  return r;
}

// TCargaP::FuerzasDesdeX into r (zeroed by the caller).
void fuerzas_desde(const TCargaP& q, double x, double (&r)[3]) {
  const double a = q.PosicionInicial, c = q.LongitudCargada, d = x - a;
  const double v1[3] = {q.Qx1, q.Qy1, q.Qz1};
  const double v2[3] = {q.Qx2, q.Qy2, q.Qz2};
  if (c != 0.0) {
    if (x >= a && x <= a + c)
      for (int i = 0; i < 3; ++i)
        r[i] = c * (v1[i] + v2[i]) / 2.0 - (v1[i] + lineal(v1[i], v2[i], d, c)) / 2.0 * d;
    else if (x < a)
      for (int i = 0; i < 3; ++i) r[i] = c * (v1[i] + v2[i]) / 2.0;
  } else if (x <= a) {
    for (int i = 0; i < 3; ++i) r[i] = v1[i];
  }
}

// TCargaP::MomentosDesdeX into r (zeroed by the caller), with the load's totals given.
void momentos_desde(const TCargaP& q, const Totales& tot, double x, double (&r)[3]) {
  const double a = q.PosicionInicial, c = q.LongitudCargada, d = x - a;
  if (c != 0.0) {
    if (x > a + c) return;
    r[0] = tot.t;
    r[1] = x * tot.rz + tot.mya;
    r[2] = x * tot.ry + tot.mza;
    if (x >= a) {  // within the stretch: the total less the part already passed
      r[0] += q.Mx1 * d + (lineal(q.Mx1, q.Mx2, d, c) - q.Mx1) * d / 2.0;
      r[1] += momento_tramo(flexion_y(q), d, c);
      r[2] += momento_tramo(flexion_z(q), d, c);
    }
  } else if (x <= a) {
    r[0] = q.Mx1;
    r[1] = -(a - x) * q.Qz1 + q.My1;
    r[2] = -(a - x) * q.Qy1 + q.Mz1;
  }
}

TTresReales tres_reales(const double (&v)[3]) {
  TTresReales r;
  for (int i = 0; i < 3; ++i) r[i] = v[i];
  return r;
}

// A stretch that ends closer than this share of the bar's length to one of its ends ends there:
// a row of the load table clipped to a whole bar may miss its length by the last digits.
constexpr double ToleranciaQuiebro = 1e-9;

// The abscissae in [0, L], in increasing order, where the integrands of a load jump or kink: a
// concentrated load's abscissa (also at an end of the bar, where the integrand of the whole bar
// must take the side of the load that lies on it, which a Simpson point need not), and the ends
// of a distributed stretch that lie inside the bar. Empty for a load over the whole bar or none.
std::vector<double> puntos_de_quiebro(const TCargaP& q, double l) {
  const double tolerancia = ToleranciaQuiebro * l;
  std::vector<double> puntos;
  const double a = q.PosicionInicial, c = q.LongitudCargada;
  if (c == 0.0) {
    if (a >= -tolerancia && a <= l + tolerancia) puntos.push_back(std::clamp(a, 0.0, l));
  } else {
    for (const double x : {a, a + c})
      if (x > tolerancia && x < l - tolerancia) puntos.push_back(x);
    std::sort(puntos.begin(), puntos.end());
  }
  return puntos;
}

// The part of load `q` that lies on a bar of length l: `q` itself when it lies on the bar (a
// concentrated load within the tolerance of its ends, a stretch that does not pass them by more
// than it), `copia` filled with the stretch clipped to [0, l] and the values where the load's
// linear variation reaches its new ends, or nullptr when nothing of it lies on the bar (a
// concentrated load off it, a stretch wholly off it or of negative length).
const TCargaP* parte_en_barra(const TCargaP& q, double l, TCargaP& copia) {
  const double tolerancia = ToleranciaQuiebro * l;
  const double a = q.PosicionInicial, c = q.LongitudCargada;
  if (c == 0.0) return a >= -tolerancia && a <= l + tolerancia ? &q : nullptr;
  if (c < 0.0) return nullptr;
  if (a >= -tolerancia && a + c <= l + tolerancia) return &q;
  const double inicio = std::max(a, 0.0), fin = std::min(a + c, l);
  if (!(fin > inicio)) return nullptr;
  copia = q;
  const double t1 = (inicio - a) / c, t2 = (fin - a) / c;
  const auto recorta = [&](double v1, double v2, double& r1, double& r2) {
    r1 = v1 + (v2 - v1) * t1;
    r2 = v1 + (v2 - v1) * t2;
  };
  recorta(q.Qx1, q.Qx2, copia.Qx1, copia.Qx2);
  recorta(q.Qy1, q.Qy2, copia.Qy1, copia.Qy2);
  recorta(q.Qz1, q.Qz2, copia.Qz1, copia.Qz2);
  recorta(q.Mx1, q.Mx2, copia.Mx1, copia.Mx2);
  recorta(q.My1, q.My2, copia.My1, copia.My2);
  recorta(q.Mz1, q.Mz2, copia.Mz1, copia.Mz2);
  copia.PosicionInicial = inicio;
  copia.LongitudCargada = fin - inicio;
  return &copia;
}

// True when the position, the length and every value of the load are finite numbers.
bool carga_finita(const TCargaP& q) {
  for (const double v : {q.PosicionInicial, q.LongitudCargada, q.Qx1, q.Qx2, q.Qy1, q.Qy2, q.Qz1,
                         q.Qz2, q.Mx1, q.Mx2, q.My1, q.My2, q.Mz1, q.Mz2})
    if (!std::isfinite(v)) return false;
  return true;
}

// The four section properties at one abscissa.
struct PropiedadesEnX {
  double area, inercia_y, inercia_z, torsion;
};

// The points and weights of the Gauss-Legendre rule of three points on [-1, 1] (exact up to
// degree 5). None of them lies on an end of the piece, so no value is ever asked on a break.
constexpr double AbscisaGauss3 = 0.774596669241483377;  // √(3/5)
constexpr double PuntosGauss3[3] = {-AbscisaGauss3, 0.0, AbscisaGauss3};
constexpr double PesosGauss3[3] = {5.0 / 9.0, 8.0 / 9.0, 5.0 / 9.0};

// The six flexibility integrals of one load along the bar: integrando(x, propiedades, valores)
// writes the six integrands at x. Without break points, the Simpson rule of the element over the
// whole bar; with them, each panel of two intervals that holds none by the same Simpson rule, and
// each one that does (an end included) by pieces between them, three Gauss points a piece.
template <class Integrando>
void integra_carga(const TBarra& b, const PropiedadesEnPuntos& p,
                   const std::vector<double>& quiebros, Integrando&& integrando,
                   double (&integrales)[6]) {
  const double l = b.Longitud;
  auto en_punto = [&](int i) {
    return PropiedadesEnX{p.area[i], p.inercia_y[i], p.inercia_z[i], p.torsion[i]};
  };
  if (quiebros.empty()) {
    integra_simpson_varias<6>(
        l, IntervalosSimpson,
        [&](int i, double x, double (&v)[6]) { integrando(x, en_punto(i), v); }, integrales);
    return;
  }

  // The abscissae of the Simpson points as the rule makes them, the last one the bar's end.
  constexpr int n = IntervalosSimpson;
  const double h = l / n;
  double x[n + 1];
  x[0] = 0.0;
  for (int i = 1; i <= n; ++i) x[i] = x[i - 1] + h;
  x[n] = l;

  for (double& s : integrales) s = 0.0;
  double v[3][6];
  std::size_t siguiente = 0;  // first break point not before the panel
  for (int i = 0; i < n; i += 2) {
    const double desde = x[i], hasta = x[i + 2];
    while (siguiente < quiebros.size() && quiebros[siguiente] < desde) ++siguiente;
    if (siguiente == quiebros.size() || quiebros[siguiente] > hasta) {
      for (int k = 0; k < 3; ++k) integrando(x[i + k], en_punto(i + k), v[k]);
      for (int j = 0; j < 6; ++j) integrales[j] += h / 3.0 * (v[0][j] + 4.0 * v[1][j] + v[2][j]);
      continue;
    }
    // Pieces between the panel's ends and the break points in it (those at its ends give pieces
    // of no length, which add nothing).
    double inicio = desde;
    for (std::size_t k = siguiente; inicio < hasta; ++k) {
      const double fin = k < quiebros.size() && quiebros[k] < hasta ? quiebros[k] : hasta;
      const double centro = (inicio + fin) / 2.0, semi = (fin - inicio) / 2.0;
      for (int g = 0; g < 3 && semi > 0.0; ++g) {
        const double xg = centro + semi * PuntosGauss3[g];
        integrando(xg,
                   PropiedadesEnX{b.AreaEnX(xg), b.InerciaEnX('y', xg), b.InerciaEnX('z', xg),
                                  b.InerciaTorsionEnX(xg)},
                   v[0]);
        for (int j = 0; j < 6; ++j) integrales[j] += semi * PesosGauss3[g] * v[0][j];
      }
      inicio = fin;
    }
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TCargaP: intensities and resultants

TSeisReales TCargaP::IntensidadesEnX(double x) const {
  TSeisReales r;
  const double a = PosicionInicial, c = LongitudCargada;
  const double v1[6] = {Qx1, Qy1, Qz1, Mx1, My1, Mz1};
  const double v2[6] = {Qx2, Qy2, Qz2, Mx2, My2, Mz2};
  if (c != 0.0) {
    if (x >= a && x <= a + c)
      for (int i = 0; i < 6; ++i) r[i] = lineal(v1[i], v2[i], x - a, c);
  } else if (x == a) {
    for (int i = 0; i < 6; ++i) r[i] = v1[i];
  }
  return r;
}

TTresReales TCargaP::FuerzasHastaX(double x) const {
  TTresReales r;
  const double a = PosicionInicial, c = LongitudCargada, d = x - a;
  const double v1[3] = {Qx1, Qy1, Qz1};
  const double v2[3] = {Qx2, Qy2, Qz2};
  if (c != 0.0) {
    if (x >= a && x <= a + c)
      for (int i = 0; i < 3; ++i) r[i] = (v1[i] + lineal(v1[i], v2[i], d, c)) / 2.0 * d;
    else if (x > a + c)
      for (int i = 0; i < 3; ++i) r[i] = c * (v1[i] + v2[i]) / 2.0;
  } else if (x >= a) {
    for (int i = 0; i < 3; ++i) r[i] = v1[i];
  }
  return r;
}

TTresReales TCargaP::MomentosHastaX(double x) const {
  TTresReales r;
  const double a = PosicionInicial, c = LongitudCargada, d = x - a;
  if (c != 0.0) {
    if (x >= a && x <= a + c) {
      r[0] = (Mx1 + lineal(Mx1, Mx2, d, c)) / 2.0 * d;
      r[1] = momento_tramo(flexion_y(*this), d, c);
      r[2] = momento_tramo(flexion_z(*this), d, c);
    } else if (x > a + c) {
      r[0] = c * (Mx1 + Mx2) / 2.0;
      const Componentes ks[2] = {flexion_y(*this), flexion_z(*this)};
      for (int i = 0; i < 2; ++i) {
        const Componentes& k = ks[i];
        r[1 + i] = c * (k.m1 + k.m2) / 2.0 - c * k.q1 * (x - a - c / 2.0) -
                   (k.q2 - k.q1) * (c / 2.0) * (x - a - 2.0 * c / 3.0);
      }
    }
  } else if (x > a) {
    r[0] = Mx1;
    r[1] = -(x - a) * Qz1 - My1;
    r[2] = -(x - a) * Qy1 - Mz1;
  }
  return r;
}

TTresReales TCargaP::FuerzasDesdeX(double x) const {
  double r[3] = {};
  fuerzas_desde(*this, x, r);
  return tres_reales(r);
}

TTresReales TCargaP::MomentosDesdeX(double x) const {
  double r[3] = {};
  // The totals only enter a distributed load.
  momentos_desde(*this, LongitudCargada != 0.0 ? totales(*this) : Totales{}, x, r);
  return tres_reales(r);
}

void TCargaP::Resultantes(double& Rx, double& Ry, double& Rz, double& T, double& MyA,
                          double& MzA) const {
  const double a = PosicionInicial, c = LongitudCargada;
  if (c != 0.0) {
    Rx = c * (Qx1 + Qx2) / 2.0;
    Ry = c * Qy1 + c * (Qy2 - Qy1) / 2.0;
    Rz = c * Qz1 + c * (Qz2 - Qz1) / 2.0;
    T = -c * (Mx1 + Mx2) / 2.0;
    MyA = -(c * Qz1 * (a + c / 2.0) + c * (Qz2 - Qz1) / 2.0 * (a + 2.0 * c / 3.0)) -
          c * (My1 + My2) / 2.0;
    MzA = -(c * Qy1 * (a + c / 2.0) + c * (Qy2 - Qy1) / 2.0 * (a + 2.0 * c / 3.0)) -
          c * (Mz1 + Mz2) / 2.0;
  } else {
    Rx = Qx1;
    Ry = Qy1;
    Rz = Qz1;
    T = Mx1;
    MyA = -Qz1 * a + My1;
    MzA = -Qy1 * a + Mz1;
  }
}

// ---------------------------------------------------------------------------------------------
// TBarra: fixed-end load vector and internal forces

void TBarra::CalculaCargasEquivalentes() {
  PropiedadesEnPuntos p;
  propiedades_comprobadas(*this, p);
  const double l = Longitud;

  // Displacements of the free second end of the bar taken as a cantilever clamped at its first
  // end, and the totals of the loads.
  double delta[12] = {};
  double sRx = 0.0, sRy = 0.0, sRz = 0.0, sT = 0.0, sMyA = 0.0, sMzA = 0.0;
  for (int n = 0; n < NumCargas; ++n) {
    if (!carga_finita(Cargas[n]))
      detiene_con_mensaje("Error en la barra " + Nombre + ": la carga " + std::to_string(n + 1) +
                          " tiene una posición, una longitud o un valor que no es un número "
                          "finito; la barra no puede calcularse.");
    // Only the part of the load that lies on the bar acts on it.
    TCargaP recortada;
    const TCargaP* en_barra = parte_en_barra(Cargas[n], l, recortada);
    if (en_barra == nullptr) continue;
    const TCargaP& q = *en_barra;
    const Totales tot = totales(q);
    sRx += tot.rx;
    sRy += tot.ry;
    sRz += tot.rz;
    sT += tot.t;
    sMyA += tot.mya;
    sMzA += tot.mza;
    // The six integrals of the load in one pass along the bar: axial force, the moments about z
    // and y times (L - x), torsion, the moments about y and z, over the stiffnesses.
    double i[6];
    integra_carga(
        *this, p, puntos_de_quiebro(q, l),
        [&](double x, const PropiedadesEnX& s, double (&f)[6]) {
          double fuerzas[3] = {}, momentos[3] = {};
          fuerzas_desde(q, x, fuerzas);
          momentos_desde(q, tot, x, momentos);
          const double ei_y = E * s.inercia_y, ei_z = E * s.inercia_z;
          f[0] = -fuerzas[0] / (E * s.area);
          f[1] = momentos[2] * (l - x) / ei_z;
          f[2] = momentos[1] * (l - x) / ei_y;
          f[3] = momentos[0] / (G * s.torsion);
          f[4] = momentos[1] / ei_y;
          f[5] = momentos[2] / ei_z;
        },
        i);
    for (int k = 0; k < 6; ++k) delta[6 + k] += i[k];
  }

  // End forces of the bar rigidly joined at both ends. The element's own matrix serves when both
  // connections are rigid; otherwise the rigid one is rebuilt, and the elastic connections are
  // condensed out of the load vector exactly as they were out of the stiffness.
  const double k4 = RigidezUniones[4] > 0.0 ? RigidezUniones[4] : 0.0;
  const double k10 = RigidezUniones[10] > 0.0 ? RigidezUniones[10] : 0.0;
  const bool rigida = k4 >= RigidezUnionRigida && k10 >= RigidezUnionRigida;
  Matriz12 k;
  if (rigida && RigidezLocal.filas == 12 && RigidezLocal.columnas == 12 &&
      RigidezLocal.datos[0][0] > 0.0) {  // computed (a bar always has axial stiffness)
    for (int i = 0; i < 12; ++i)
      for (int j = 0; j < 12; ++j) k[i][j] = RigidezLocal.datos[i][j];
  } else {
    rigidez_local_sin_uniones(*this, p, k);
  }

  Vector12 f;
  for (int i = 0; i < 12; ++i) {
    double s = 0.0;
    for (int j = 0; j < 12; ++j) s += k[i][j] * delta[j];
    f[i] = s;
  }
  f[0] -= sRx;
  f[1] -= sRy;
  f[2] -= sRz;
  f[3] += sT;
  f[4] += sMyA;
  f[5] += sMzA;

  if (k4 < RigidezUnionRigida) condensa_union(k, &f, 4, k4);
  if (k10 < RigidezUnionRigida) condensa_union(k, &f, 10, k10);

  dimensiona_matriz(CargasEquivalentes, 12, 1, 0.0);
  for (int i = 0; i < 12; ++i) CargasEquivalentes.datos[i][0] = f[i];
  // Local to global: the transposes of the diagonal blocks of MatrizGiro12.
  if (MatrizGiro12.filas != 12) CalculaMatrizGiro();
  dimensiona_matriz(CargasEquivalentesG, 12, 1, 0.0);
  for (int b = 0; b < 2; ++b)
    for (int i = 0; i < 6; ++i) {
      double s = 0.0;
      for (int j = 0; j < 6; ++j) s += MatrizGiro12.datos[6 * b + j][6 * b + i] * f[6 * b + j];
      CargasEquivalentesG.datos[6 * b + i][0] = s;
    }
}

double TBarra::CalculaEsfuerzoEnX(int componente, double x) const {
  if (componente < 0 || componente > 5) lanza_fuera_de_rango(componente, 0, 5);
  // The bar's length from its ends (its geometry need not have been worked out).
  const double dx = NudoF.X - NudoI.X, dy = NudoF.Y - NudoI.Y, dz = NudoF.Z - NudoI.Z;
  const double longitud = std::sqrt(dx * dx + dy * dy + dz * dz);
  double suma = 0.0;
  for (int n = 0; n < NumCargas; ++n) {
    TCargaP recortada;
    const TCargaP* q = parte_en_barra(Cargas[n], longitud, recortada);
    if (q == nullptr) continue;
    suma +=
        componente < 3 ? q->FuerzasHastaX(x)[componente] : q->MomentosHastaX(x)[componente - 3];
  }
  const auto& s = Esfuerzos.datos;
  switch (componente) {
    case 0: return s[0][0] + suma;
    case 1: return s[1][0] + suma;
    case 2: return s[2][0] - suma;
    case 3: return s[3][0] + suma;
    case 4: return s[4][0] + x * s[2][0] + suma;
    default: return s[5][0] + x * s[1][0] + suma;
  }
}

// ---------------------------------------------------------------------------------------------
// TEstructura: rows of the load table

void TEstructura::AsignaCargaABarra(std::int32_t num_barra, const TBarrasAlfa& grupo,
                                    TBarra& barra, const TCargaP& fila) {
  bool en_grupo = false;
  const int n = std::min<int>(grupo.NumBarrasGrupo, grupo.BarrasGrupo.longitud());
  for (int i = 0; i < n && !en_grupo; ++i) en_grupo = grupo.BarrasGrupo[i] == num_barra;
  if (!en_grupo) return;

  // Abscissae along the group, as distances in the XZ plane from its start point.
  auto abscisa = [&](double x, double z) {
    return std::sqrt((x - grupo.XIni) * (x - grupo.XIni) + (z - grupo.ZIni) * (z - grupo.ZIni));
  };
  const double bs = abscisa(barra.NudoI.X, barra.NudoI.Z);
  const double be = bs + barra.Longitud;
  double ls = abscisa(fila.XCarga, fila.ZCarga);
  double le = ls + fila.LongitudTabla;
  if (std::fabs(bs - ls) < 1e-10 && std::fabs(le - ls) < 1e-10) ls = le = 1e-4;

  const bool toca = (bs >= ls && be <= le) || (bs >= ls && bs < le) || (be > ls && be <= le) ||
                    (bs < ls && be > le) || (bs < ls && be == le);
  if (!toca) return;

  TCargaP carga;
  const double Lr = fila.LongitudTabla;
  const char t = fila.Tipo;
  RecortaCarga(bs, be, ls, le, Lr, fila.Qx1, fila.Qx2, t, carga.PosicionInicial,
               carga.LongitudCargada, carga.Qx1, carga.Qx2);
  RecortaCarga(bs, be, ls, le, Lr, fila.Qy1, fila.Qy2, t, carga.PosicionInicial,
               carga.LongitudCargada, carga.Qy1, carga.Qy2);
  RecortaCarga(bs, be, ls, le, Lr, fila.Qz1, fila.Qz2, t, carga.PosicionInicial,
               carga.LongitudCargada, carga.Qz1, carga.Qz2);
  RecortaCarga(bs, be, ls, le, Lr, fila.Mx1, fila.Mx2, t, carga.PosicionInicial,
               carga.LongitudCargada, carga.Mx1, carga.Mx2);
  RecortaCarga(bs, be, ls, le, Lr, fila.My1, fila.My2, t, carga.PosicionInicial,
               carga.LongitudCargada, carga.My1, carga.My2);
  RecortaCarga(bs, be, ls, le, Lr, fila.Mz1, fila.Mz2, t, carga.PosicionInicial,
               carga.LongitudCargada, carga.Mz1, carga.Mz2);

  barra.Cargas.fija_longitud(barra.NumCargas + 1);
  barra.Cargas[barra.NumCargas] = carga;
  ++barra.NumCargas;
}

void TEstructura::RecortaCarga(double bs, double be, double ls, double le, double longitud_fila,
                               double q1, double q2, char tipo, double& posicion,
                               double& longitud, double& valor1, double& valor2) {
  const double lb = be - bs;
  const double lr = longitud_fila;
  // Slope of the row; only the cases of a row with length use it.
  auto valor_en = [&](double abscisa) { return q1 + (q2 - q1) / lr * (abscisa - ls); };
  const bool distribuida = tipo == 'm' || tipo == 'q';

  if (bs >= ls && be <= le) {  // the bar lies within the row
    if (std::fabs(lr) <= 1e-10) {
      muestra_mensaje("Error Asignando Cargas. Esto no debería pasar nunca...");
      detiene_programa();
    }
    posicion = 0.0;
    longitud = lb;
    valor1 = valor_en(bs);
    valor2 = valor_en(bs + lb);
    return;
  }
  if (ls < be && bs < le && (bs >= ls || be > le)) {
    if (bs > ls && be >= le) {  // the row starts before the bar and ends on it
      posicion = 0.0;
      longitud = le - bs;
      valor1 = valor_en(bs);
      valor2 = q2;
    } else if (!distribuida) {
      posicion = ls - bs;
      longitud = 0.0;
      valor1 = valor2 = q1;
    } else {  // a distributed row that lies on the bar
      posicion = ls - bs;
      longitud = le - ls;
      valor1 = q1;
      valor2 = q2;
    }
    return;
  }
  if (ls < be && bs < le) {  // the row starts on the bar and goes beyond its end
    posicion = ls - bs;
    longitud = be - ls;
    valor1 = q1;
    valor2 = valor_en(be);
    return;
  }
  // No overlap; a concentrated row at either end of the bar still falls on it.
  posicion = longitud = valor1 = valor2 = 0.0;
  if (distribuida) return;
  if (std::fabs(be - ls) < 1e-5) {
    posicion = lb;
    valor1 = valor2 = q1;
  }
  if (std::fabs(bs - ls) < 1e-5) {
    posicion = 1e-4;
    valor1 = valor2 = q1;
  }
}
