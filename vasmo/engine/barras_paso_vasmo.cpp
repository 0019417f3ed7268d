// Global stiffness blocks, equivalent node loads and section forces of the bars in one step.
//
// The loads are worked out on the bar cantilevered from its start node, in the frame of its
// centroid line with the rotation φ positive from x towards y (the opposite of the stiffness's
// rotation θ). At a section x the loads beyond it give the axial force n(x) and the moment m(x)
// about the section; with the section terms fb = A/D and fa = (I - e S)/D, the free end moves
//   u2 = ∫ n fa,   v2 = ∫ m (L - x) fb,   φ2 = ∫ m fb,
// and the free-end flexibility is [[∫fa, 0, 0], [0, ∫(L-x)² fb, ∫(L-x) fb], [0, ∫(L-x) fb, ∫fb]].
// On a stretch [a, b] the moment is a cubic in s = x - a, which the terms f1, f13, f12, f19 (and
// f3, f15, f14, f17 with the factor L - x) integrate; before the stretch it is linear in s.

#include "vasmo/engine/barras_paso_vasmo.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "vasmo/engine/integrales_vasmo.hpp"
#include "vasmo/engine/lineas_paso_vasmo.hpp"
#include "vasmo/engine/trapecios_vasmo.hpp"
#include "vasmo/engine/vectores_paso_vasmo.hpp"

std::unique_ptr<rigidez_barra> RigidecesGlobalesBarras;

namespace {

constexpr int kN = kSubintervalosCargas;  // subintervals of every load integral

using Vector3 = std::array<double, 3>;
using Matriz6x6 = std::array<std::array<double, 6>, 6>;

double excentricidad_o_cero(int b) {
  const barra& bb = std::as_const(Barras)[b];
  return bb.Ah[1] == 0.0 ? 0.0 : bb.Bh[1] / bb.Ah[1];
}

// What a load does to the cantilevered bar (centroid frame, φ sense): the free-end movements, the
// resultants (x, y and the moment about the start node) and the change of the section forces at
// mid-length from the mean of the end sections.
struct efecto_carga {
  Vector3 d{};
  Vector3 resultante{};
  Vector3 centro{};
};

// A moment m(s) = c0 + c1 s + c2 s² + c3 s³, s = x - a, over x0..x1: adds ∫ m fb to φ2 and
// ∫ m (L - x) fb to v2.
void suma_flexion(int b, double a, double x0, double x1, const std::array<double, 4>& c,
                  efecto_carga& e) {
  if (x1 <= x0) return;
  e.d[2] += c[0] * integra_f1(b, kN, x0, x1) + c[1] * integra_f13(b, kN, a, 0.0, x0, x1) +
            c[2] * integra_f12(b, kN, a, x0, x1) + c[3] * integra_f19(b, kN, a, x0, x1);
  e.d[1] += c[0] * integra_f3(b, kN, x0, x1) + c[1] * integra_f15(b, kN, a, 0.0, x0, x1) +
            c[2] * integra_f14(b, kN, a, x0, x1) + c[3] * integra_f17(b, kN, a, x0, x1);
}

// An axial force n(s) = c0 + c1 s, s = x - a, over x0..x1: adds ∫ n fa to u2.
void suma_axil(int b, double a, double x0, double x1, double c0, double c1, efecto_carga& e) {
  if (x1 <= x0) return;
  const double ex = excentricidad_o_cero(b);
  const double i0 = integra_f9(b, kN, x0, x1) - ex * integra_f6(b, kN, x0, x1);
  const double i1 = integra_f10(b, kN, x0, x1) - ex * integra_f7(b, kN, x0, x1);
  e.d[0] += c0 * i0 + c1 * (i1 - a * i0);
}

// Force and moment about xm of q0 + q1 (ξ - a) over [a, min(b, xm)].
void tramo_izquierdo(double a, double b, double q0, double q1, double xm, double& fuerza,
                     double& momento) {
  const double fin = std::min(b, xm);
  fuerza = 0.0;
  momento = 0.0;
  if (fin <= a) return;
  const double c = fin - a;
  fuerza = q0 * c + q1 * c * c / 2;
  // ∫ q (ξ - xm) dξ with ξ - xm = s + a - xm.
  momento = q0 * (c * c / 2 + (a - xm) * c) + q1 * (c * c * c / 3 + (a - xm) * c * c / 2);
}

// Transverse load q0 + q1 (ξ - a) along +y over [a, b] (b > a).
void carga_transversal(int b, double L, double a, double fin, double q0, double q1,
                       efecto_carga& e) {
  const double c = fin - a;
  if (!(c > 0.0)) return;
  const double R = q0 * c + q1 * c * c / 2;
  const double Ma = q0 * c * c / 2 + q1 * c * c * c / 3;  // moment of the load about a
  suma_flexion(b, a, 0.0, a, {Ma, -R, 0.0, 0.0}, e);
  suma_flexion(b, a, a, fin, {Ma, -q0 * c - q1 * c * c / 2, q0 / 2, q1 / 6}, e);
  e.resultante[1] += R;
  e.resultante[2] += Ma + a * R;
  double f = 0.0;
  double m = 0.0;
  tramo_izquierdo(a, fin, q0, q1, L / 2, f, m);
  e.centro[1] += R / 2 - f;
  e.centro[2] += -m + (Ma + (a - L) * R) / 2;
}

// Point force F along +y at a.
void carga_puntual(int b, double L, double a, double F, efecto_carga& e) {
  suma_flexion(b, a, 0.0, a, {0.0, -F, 0.0, 0.0}, e);
  e.resultante[1] += F;
  e.resultante[2] += a * F;
  const bool en_mitad_izquierda = a <= L / 2;
  e.centro[1] += F / 2 - (en_mitad_izquierda ? F : 0.0);
  e.centro[2] += -(en_mitad_izquierda ? (a - L / 2) * F : 0.0) + (a - L) * F / 2;
}

// Axial load p along +x over [a, fin].
void carga_axial(int b, double L, double a, double fin, double p, efecto_carga& e) {
  const double c = fin - a;
  if (!(c > 0.0)) return;
  suma_axil(b, a, 0.0, a, p * c, 0.0, e);
  suma_axil(b, a, a, fin, p * c, -p, e);
  e.resultante[0] += p * c;
  const double izquierda = p * std::max(0.0, std::min(fin, L / 2) - a);
  e.centro[0] += p * c / 2 - izquierda;
}

// Distributed moment μ (φ sense) over [a, fin].
void momento_repartido(int b, double L, double a, double fin, double mu, efecto_carga& e) {
  const double c = fin - a;
  if (!(c > 0.0)) return;
  suma_flexion(b, a, 0.0, a, {mu * c, 0.0, 0.0, 0.0}, e);
  suma_flexion(b, a, a, fin, {mu * c, -mu, 0.0, 0.0}, e);
  e.resultante[2] += mu * c;
  const double izquierda = mu * std::max(0.0, std::min(fin, L / 2) - a);
  e.centro[2] += -izquierda + mu * c / 2;
}

// Reactions of the fixed ends (centroid frame, φ sense) from the cantilever's free-end movements
// and the resultants.
void reacciones_empotramiento(int b, double L, const efecto_carga& e, Vector3& X1, Vector3& X2) {
  const double ex = excentricidad_o_cero(b);
  const double fa = integra_f9(b, kN, 0.0, L) - ex * integra_f6(b, kN, 0.0, L);
  const double fvv = integra_f16(b, kN, 0.0, L);
  const double fvp = integra_f3(b, kN, 0.0, L);
  const double fpp = integra_f1(b, kN, 0.0, L);
  const double det = fvv * fpp - fvp * fvp;
  if (fa == 0.0 || det == 0.0)
    detiene_con_mensaje("Flexibilidad nula en la barra " + std::to_string(b));
  X2[0] = -e.d[0] / fa;
  X2[1] = -(fpp * e.d[1] - fvp * e.d[2]) / det;
  X2[2] = -(-fvp * e.d[1] + fvv * e.d[2]) / det;
  X1[0] = -e.resultante[0] - X2[0];
  X1[1] = -e.resultante[1] - X2[1];
  X1[2] = -e.resultante[2] - X2[2] - L * X2[1];
}

// Centroid frame (φ) to the stiffness's frame on the reference line (θ).
Vector3 a_referencia(const Vector3& v, double ex) { return {v[0], v[1], -v[2] - ex * v[0]}; }

Matriz6x6 a_6x6_paso(const rigidez_barra& m) {
  Matriz6x6 k{};
  const Matriz3x3* bloques[2][2] = {{&m.K11, &m.K12}, {&m.K21, &m.K22}};
  for (int fn = 0; fn < 2; ++fn)
    for (int cn = 0; cn < 2; ++cn)
      for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c) k[3 * fn + r - 1][3 * cn + c - 1] = (*bloques[fn][cn])[r][c];
  return k;
}

// The actions of the released freedoms carried to the others, as the stiffness is condensed.
void condensa_acciones(int b, AccionesExtremos& X) {
  const barra& bb = std::as_const(Barras)[b];
  bool alguna = false;
  for (int k = 1; k <= 3; ++k)
    alguna = alguna || bb.articulacion_nudo1[k] || bb.articulacion_nudo2[k];
  if (!alguna) return;
  rigidez_barra m;
  calcula_rigidez_local_barra(b, m);
  Matriz6x6 K = a_6x6_paso(m);
  for (int r = 0; r < 6; ++r) {
    const bool liberada = r < 3 ? bb.articulacion_nudo1[r + 1] : bb.articulacion_nudo2[r - 2];
    if (!liberada) continue;
    const double krr = K[r][r];
    if (krr == 0.0) {
      X[r] = 0.0;
      continue;
    }
    const Matriz6x6 K0 = K;
    const double xr = X[r];
    for (int f = 0; f < 6; ++f) {
      X[f] -= K0[f][r] * xr / krr;
      for (int c = 0; c < 6; ++c) K[f][c] = K0[f][c] - K0[f][r] * K0[r][c] / krr;
    }
  }
}

// The records of RigidecesBarras in order, while a walk over every bar or load that reads them
// goes on (the list does not change meanwhile): bar b's matrix without going down the list from
// its head each time.
std::vector<const rigidez_barra*> IndiceRigideces;

class AmbitoIndiceRigideces {
 public:
  AmbitoIndiceRigideces() : anterior_(std::move(IndiceRigideces)) {
    IndiceRigideces.clear();
    for (const rigidez_barra* r = RigidecesBarras.get(); r != nullptr; r = r->siguiente.get())
      IndiceRigideces.push_back(r);
  }
  ~AmbitoIndiceRigideces() { IndiceRigideces = std::move(anterior_); }
  AmbitoIndiceRigideces(const AmbitoIndiceRigideces&) = delete;
  AmbitoIndiceRigideces& operator=(const AmbitoIndiceRigideces&) = delete;

 private:
  std::vector<const rigidez_barra*> anterior_;
};

const rigidez_barra& rigidez_local(int b) {
  const rigidez_barra* r = nullptr;
  if (!IndiceRigideces.empty()) {
    const std::size_t k = b < 1 ? 0 : static_cast<std::size_t>(b - 1);  // as down the list
    if (k < IndiceRigideces.size()) r = IndiceRigideces[k];
  } else {
    r = RigidecesBarras.get();
    for (int i = 1; i < b && r != nullptr; ++i) r = r->siguiente.get();
  }
  if (r == nullptr) throw ErrorRango("Rigidez de la barra " + std::to_string(b) + " no calculada");
  return *r;
}

// K d for the local matrix of bar b.
AccionesExtremos producto_rigidez(int b, const AccionesExtremos& d) {
  const Matriz6x6 K = a_6x6_paso(rigidez_local(b));
  AccionesExtremos f{};
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 6; ++c) f[r] += K[r][c] * d[c];
  return f;
}

// The imposed local end displacements of a load of kind 1 or 2 (zeros otherwise).
AccionesExtremos deformacion_impuesta(int b, const carga_tipo& ct) {
  const double L = std::as_const(LongitudBarra)[b];
  const double p1 = ct.valores[1], p2 = ct.valores[2], p3 = ct.valores[3];
  AccionesExtremos d{};
  if (ct.tipo == 1) {
    d[3] = L * (p1 + 4 * p2 + p3) / 6;
  } else if (ct.tipo == 2) {
    const double ex = excentricidad_o_cero(b);
    d[2] = L * (p1 + 2 * p2) / 6;
    d[5] = -L * (2 * p2 + p3) / 6;
    d[0] = ex * d[2];
    d[3] = ex * d[5];
  }
  return d;
}

// The effect on the cantilevered bar of one load type (kinds 3..8, 10, 11, 20). Kinds 4 and 7 keep
// the angle they use in p2.
efecto_carga efecto_de_carga(int b, carga_tipo& ct) {
  const double L = std::as_const(LongitudBarra)[b];
  const double p1 = ct.valores[1], p3 = ct.valores[3], p4 = ct.valores[4];
  efecto_carga e;
  switch (ct.tipo) {
    case 3:
      carga_transversal(b, L, p3, p3 + p4, -p1, 0.0, e);
      break;
    case 4:
    case 7: {
      const double alfa = std::as_const(AnguloBarra)[b] * 180.0 / std::numbers::pi;
      ct.valores[2] = ct.tipo == 4 ? 90.0 - alfa : alfa;
      const double angulo = ct.valores[2] * std::numbers::pi / 180.0;
      // Kind 4 acts along -Y and kind 7 along -X whatever the slope of the bar: the transverse part
      // of a horizontal load changes sign with the sine.
      const double transversal = (ct.tipo == 4 ? 1.0 : -1.0) * p1 * std::sin(angulo);
      carga_transversal(b, L, 0.0, L, -transversal, 0.0, e);
      carga_axial(b, L, 0.0, L, -p1 * std::cos(angulo), e);
      break;
    }
    case 5:
      carga_transversal(b, L, 0.0, L, -p1, 0.0, e);
      break;
    case 6:
    case 11: {
      const bool en_extremo = ct.tipo == 11 && std::fabs(p3 - L) <= 1e-10;
      carga_puntual(b, L, en_extremo ? L : p3, -p1, e);
      break;
    }
    case 8:
      carga_axial(b, L, 0.0, L, p1, e);
      break;
    case 10:
      if (p4 > 0.0) carga_transversal(b, L, p3, p3 + p4, -p1, -(ct.valores[2] - p1) / p4, e);
      break;
    case 20:
      carga_transversal(b, L, 0.0, L / 2, -p1, 0.0, e);
      carga_transversal(b, L, L / 2, L, -p3, 0.0, e);
      momento_repartido(b, L, 0.0, L, -ct.valores[2], e);
      carga_axial(b, L, 0.0, L, p4, e);
      break;
    default:
      break;
  }
  return e;
}

bool tiene_carga(int tipo) {
  return tipo == 3 || tipo == 4 || tipo == 5 || tipo == 6 || tipo == 7 || tipo == 8 || tipo == 10 ||
         tipo == 11 || tipo == 20;
}

// The fixed-end actions (stiffness frame, condensed) and the mid-length change of the section
// forces (stored convention) of one load.
void acciones_y_centro(int b, carga_tipo& ct, AccionesExtremos& X, Vector3& centro) {
  X = {};
  centro = {};
  if (!tiene_carga(ct.tipo)) return;
  comprueba_longitud_barra(b);
  const double L = std::as_const(LongitudBarra)[b];
  const double ex = excentricidad_o_cero(b);
  const efecto_carga e = efecto_de_carga(b, ct);
  Vector3 X1{}, X2{};
  reacciones_empotramiento(b, L, e, X1, X2);
  const Vector3 r1 = a_referencia(X1, ex);
  const Vector3 r2 = a_referencia(X2, ex);
  X = {r1[0], r1[1], r1[2], r2[0], r2[1], r2[2]};
  condensa_acciones(b, X);
  centro = {e.centro[0], e.centro[1], e.centro[2] + ex * e.centro[0]};
}

void suma_a_cargas_paso(int b, const std::array<double, 3>& f1, const std::array<double, 3>& f2) {
  const barra& bb = std::as_const(Barras)[b];
  double x1 = 0, y1 = 0, m1 = 0, x2 = 0, y2 = 0, m2 = 0;
  suma_cargas_extremos(b, f1, f2, x1, y1, m1, x2, y2, m2);
  CargasPaso[1][bb.nudo1] += x1;
  CargasPaso[2][bb.nudo1] += y1;
  CargasPaso[3][bb.nudo1] += m1;
  CargasPaso[1][bb.nudo2] += x2;
  CargasPaso[2][bb.nudo2] += y2;
  CargasPaso[3][bb.nudo2] += m2;
}

// End forces of the bars being recovered (stiffness frame), by bar.
TablaFija<AccionesExtremos, 1, kMaxBarrasVasmo> FuerzasExtremos;

// Walks the loads of the active loaded bars: an imposed strain or curvature (codes 1 and 2) goes
// to `impuesta`, every other load that acts to `carga` with its fixed-end actions and the effect
// at mid-length.
void recorre_cargas_barras(
    const std::function<void(int b, const carga_tipo& ct)>& impuesta,
    const std::function<void(int b, const AccionesExtremos& X, const Vector3& centro)>& carga) {
  const auto& cargas_barra = std::as_const(CargasBarra);
  for (int r = 1; r <= NumBarrasCargadas; ++r) {
    const carga_barra& cb = cargas_barra[r];
    const int b = cb.barra;
    if (b < 1 || b > NumBarras || !esta_barra_activa_paso(b)) continue;
    for (int j = 1; j <= cb.num_cargas; ++j) {
      carga_tipo& ct = CargasTipo[cb.cargas[j]];
      if (ct.tipo == 1 || ct.tipo == 2) {
        impuesta(b, ct);
      } else if (tiene_carga(ct.tipo)) {
        AccionesExtremos X{};
        Vector3 c{};
        acciones_y_centro(b, ct, X, c);
        carga(b, X, c);
      }
    }
  }
}

}  // namespace

void libera_rigideces_globales() {
  while (RigidecesGlobalesBarras)
    RigidecesGlobalesBarras = std::move(RigidecesGlobalesBarras->siguiente);
}

void transforma_rigideces_barras() {
  libera_rigideces_globales();
  RigidecesGlobalesBarras = std::make_unique<rigidez_barra>();
  rigidez_barra* g = RigidecesGlobalesBarras.get();
  const rigidez_barra* k = RigidecesBarras.get();
  for (int i = 1; i <= NumBarras; ++i) {
    if (k == nullptr)
      throw ErrorRango("Rigidez de la barra " + std::to_string(i) + " no calculada");
    const Matriz3x3& T = std::as_const(TransformacionesBarras.T)[i];
    const Matriz3x3& Tt = std::as_const(TransformacionesBarras.traspuesta)[i];
    multiplica_matrices_3x3(T, k->K11, g->K11);
    multiplica_matrices_3x3(g->K11, Tt, g->K11);
    multiplica_matrices_3x3(T, k->K12, g->K12);
    multiplica_matrices_3x3(g->K12, Tt, g->K12);
    multiplica_matrices_3x3(T, k->K21, g->K21);
    multiplica_matrices_3x3(g->K21, Tt, g->K21);
    multiplica_matrices_3x3(T, k->K22, g->K22);
    multiplica_matrices_3x3(g->K22, Tt, g->K22);
    g->siguiente = std::make_unique<rigidez_barra>();
    g = g->siguiente.get();
    k = k->siguiente.get();
  }
}

AccionesExtremos acciones_empotramiento(int barra, int tipo_carga) {
  carga_tipo& ct = CargasTipo[tipo_carga];
  AccionesExtremos X{};
  Vector3 centro{};
  acciones_y_centro(barra, ct, X, centro);
  return X;
}

void suma_cargas_extremos(int b, const std::array<double, 3>& f1, const std::array<double, 3>& f2,
                          double& x1, double& y1, double& m1, double& x2, double& y2, double& m2) {
  const Matriz3x3& T = std::as_const(TransformacionesBarras.T)[b];
  const auto gira = [&T](const std::array<double, 3>& f, int r) {
    return T[r][1] * f[0] + T[r][2] * f[1] + T[r][3] * f[2];
  };
  x1 += gira(f1, 1);
  y1 += gira(f1, 2);
  m1 += gira(f1, 3);
  x2 += gira(f2, 1);
  y2 += gira(f2, 2);
  m2 += gira(f2, 3);
}

void suma_cargas_deformacion_impuesta(int b, const AccionesExtremos& d) {
  const AccionesExtremos f = producto_rigidez(b, d);
  suma_a_cargas_paso(b, {f[0], f[1], f[2]}, {f[3], f[4], f[5]});
}

void ensambla_cargas_paso() {
  const AmbitoIndiceRigideces indice;
  CargasPaso = TablaFija<TablaFija<double, 1, kMaxNudosVasmo>, 1, 3>();
  recorre_cargas_barras(
      [](int b, const carga_tipo& ct) {
        suma_cargas_deformacion_impuesta(b, deformacion_impuesta(b, ct));
      },
      [](int b, const AccionesExtremos& X, const Vector3&) {
        // The equivalent node loads are the fixed-end reactions reversed.
        suma_a_cargas_paso(b, {-X[0], -X[1], -X[2]}, {-X[3], -X[4], -X[5]});
      });
  const auto& nudos = std::as_const(CargasNudo);
  for (int r = 1; r <= NumCargasNudo; ++r) {
    const carga_nudo& c = nudos[r];
    CargasPaso[1][c.nudo] += c.Fx;
    CargasPaso[2][c.nudo] += c.Fy;
    CargasPaso[3][c.nudo] += c.M;
  }
}

void resta_esfuerzos_deformacion_impuesta(int b, const AccionesExtremos& d) {
  const AccionesExtremos f = producto_rigidez(b, d);
  AccionesExtremos& F = FuerzasExtremos[b];
  for (int k = 0; k < 6; ++k) F[k] -= f[k];
}

void calcula_esfuerzos_barras() {
  const AmbitoIndiceRigideces indice;
  AxilPaso = TablaFija<double, 1, kMaxSeccionesBarra>();
  CortantePaso = TablaFija<double, 1, kMaxSeccionesBarra>();
  MomentoPaso = TablaFija<double, 1, kMaxSeccionesBarra>();
  FuerzasExtremos = TablaFija<AccionesExtremos, 1, kMaxBarrasVasmo>();
  TablaFija<Vector3, 1, kMaxBarrasVasmo> centro;

  // End forces from the displacements of the step.
  const auto& x = std::as_const(DesplazamientosPaso);
  for (int b = 1; b <= NumBarras; ++b) {
    if (!esta_barra_activa_paso(b)) continue;
    const barra& bb = std::as_const(Barras)[b];
    const Matriz3x3& Tt = std::as_const(TransformacionesBarras.traspuesta)[b];
    AccionesExtremos d{};
    for (int r = 1; r <= 3; ++r)
      for (int c = 1; c <= 3; ++c) {
        d[r - 1] += Tt[r][c] * x[3 * (bb.nudo1 - 1) + c];
        d[r + 2] += Tt[r][c] * x[3 * (bb.nudo2 - 1) + c];
      }
    FuerzasExtremos[b] = producto_rigidez(b, d);
  }

  // Fixed-end actions of the loads and their effect at mid-length.
  recorre_cargas_barras(
      [](int b, const carga_tipo& ct) {
        resta_esfuerzos_deformacion_impuesta(b, deformacion_impuesta(b, ct));
      },
      [&](int b, const AccionesExtremos& X, const Vector3& c) {
        AccionesExtremos& F = FuerzasExtremos[b];
        for (int k = 0; k < 6; ++k) F[k] += X[k];
        Vector3& m = centro[b];
        for (int k = 0; k < 3; ++k) m[k] += c[k];
      });

  // Sections: the start end reversed, the far end as it is (moments in the x-to-y sense), the
  // middle from the mean of both.
  for (int b = 1; b <= NumBarras; ++b) {
    if (!esta_barra_activa_paso(b)) continue;
    const AccionesExtremos& F = std::as_const(FuerzasExtremos)[b];
    const Vector3& m = std::as_const(centro)[b];
    const int s = 3 * (b - 1);
    AxilPaso[s + 1] = -F[0];
    CortantePaso[s + 1] = -F[1];
    MomentoPaso[s + 1] = F[2];
    AxilPaso[s + 3] = F[3];
    CortantePaso[s + 3] = F[4];
    MomentoPaso[s + 3] = -F[5];
    AxilPaso[s + 2] = m[0] + (AxilPaso[s + 1] + AxilPaso[s + 3]) / 2;
    CortantePaso[s + 2] = m[1] + (CortantePaso[s + 1] + CortantePaso[s + 3]) / 2;
    MomentoPaso[s + 2] = m[2] + (MomentoPaso[s + 1] + MomentoPaso[s + 3]) / 2;
  }

  if (std::as_const(SalidaResultados)[10]) escribe_esfuerzos_esf();
}
