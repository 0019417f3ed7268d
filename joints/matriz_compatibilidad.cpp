#include "joints/matriz_compatibilidad.hpp"

// The solution of the compatibility program
//   maximise lambda subject to A·x = w + lambda·b, x >= 0, lambda >= 0
// by a primal-dual interior-point method with a fixed number of iterations per joint type.
//
// Every iteration forms the normal equations of the Newton step densely (order n + 1: the dual
// variables y and the step of lambda), solves them by Gaussian elimination without pivoting,
// takes 95 % of the longest step that keeps x, s and s0 positive, and floors x, s and lambda at
// ToleranciaPL. There is no convergence test: the iteration count of the joint type bounds the
// time. The method itself reports nothing; after the iterations the solution is checked (the
// primal residual and lambda away from its floor) and a program without a feasible optimum is
// reported to the user and leaves the result slots as they were.
//
// The working state is module-level and keeps the values of the last solution, so that the result
// step can be rerun on them (TMat_Compatibilidad::ActualizaResultados).

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "joints/modulo_uniones.hpp"

namespace joints {

std::unique_ptr<TMat_Compatibilidad> MatrizCompatibilidad;
bool DistribucionPorCompatibilidad = true;
double GammaMedUnion = 0;
double ZLimiteLosa = 0;
double ZFibraSuperiorLosa = 0;
double TensionLosaSuperior = 0;
double ToleranciaPL = 1e-11;
bool CompatibilidadResuelta = false;

namespace {

constexpr double Sigma = 0.3;        // centring factor
constexpr double FactorPaso = 0.95;  // fraction of the longest step that keeps the iterates positive
constexpr double GradosPorRadian = 57.295779513082320877;
// Largest primal residual max|A·x - w - lambda·b| accepted, relative to the size of the terms of
// the equations at the solution. Ordinary joints end far below it after their fixed iterations; a
// program without a feasible optimum stays near its start.
constexpr double ToleranciaResiduo = 1e-6;

// Iterations, equations, variables and the equation slots (in the order of the rows of A) of a
// joint type.
struct ProblemaTipo {
  int K = 0, n = 0, m = 0;
  std::vector<int> slots;
};

std::vector<int> tramos(std::initializer_list<std::pair<int, int>> t) {
  std::vector<int> v;
  for (const auto& [desde, hasta] : t)
    for (int k = desde; k <= hasta; ++k) v.push_back(k);
  return v;
}

bool problema_del_tipo(int tipo, ProblemaTipo& p) {
  switch (tipo) {
    case 101: p = {40, 27, 48, tramos({{1, 27}})}; return true;
    case 102:
    case 103: p = {27, 25, 44, tramos({{1, 25}})}; return true;
    case 104:
    case 105: p = {40, 26, 46, tramos({{1, 26}})}; return true;
    case 106:
    case 107: p = {40, 17, 28, tramos({{1, 7}, {12, 15}, {20, 25}})}; return true;
    case 201: p = {25, 55, 74, tramos({{1, 28}, {33, 59}})}; return true;
    case 211: p = {35, 66, 96, tramos({{1, 28}, {33, 59}, {73, 83}})}; return true;
    default: return false;
  }
}

// The working state of the last solution.
struct EstadoPL {
  TMat_Compatibilidad* matriz = nullptr;  // the matrix solved (the result step writes only into it)
  int tipo = 0;
  int K = 0, n = 0, m = 0;
  std::vector<double> A;   // n by m, row-major: A[l*m + j]
  std::vector<double> AD;  // A(l, j)·d(j), same layout
  std::vector<double> w, b, y, ry, rhs, dy;  // n (rhs and dy: n + 1)
  std::vector<double> x, s, d, rc, rd, dx, ds, u;  // m (u: work vector)
  std::vector<double> M;  // (n + 1) by (n + 1), row-major
  double lambda = 1, s0 = 1, mu = 0, alfa = 0;
};
EstadoPL E;

double& a(int l, int j) { return E.A[static_cast<size_t>(l) * E.m + j]; }

[[noreturn]] void falta_linea(const std::string& nombre) {
  throw ErrorPeticion("Falta la línea \"" + nombre + "\" de la matriz de compatibilidad de la unión");
}

TLnCompatibilidad& linea(const std::string& nombre) {
  TLnCompatibilidad* l = MatrizCompatibilidad->BuscaLinea(nombre);
  if (l == nullptr) falta_linea(nombre);
  return *l;
}

// Reads the program of MatrizCompatibilidad for the joint type into the working state.
void prepara(int tipo) {
  ProblemaTipo p;
  if (!problema_del_tipo(tipo, p))
    throw ErrorPeticion("La unión de tipo " + std::to_string(tipo) +
                        " no tiene sistema de compatibilidad que resolver");
  if (!MatrizCompatibilidad) falta_linea("Lambda");
  TMat_Compatibilidad& mat = *MatrizCompatibilidad;
  const TLnCompatibilidad& lin_b = linea("Lambda");
  const TLnCompatibilidad& lin_w = linea("w");
  // "Lambda" first, then the m variables, then "w": a line named "Lambda" or "w" among the
  // variables means the matrix was built for another joint type.
  bool tamano_correcto = mat.Count() >= p.m + 2;
  for (int j = 1; tamano_correcto && j <= p.m; ++j) {
    const std::string& nombre = mat.GetItem(j)->Nombre;
    if (nombre == "Lambda" || nombre == "w") tamano_correcto = false;
  }
  if (!tamano_correcto)
    throw ErrorPeticion("La matriz de compatibilidad de la unión no tiene las " +
                        std::to_string(p.m) + " variables que pide la unión de tipo " +
                        std::to_string(tipo));

  E.matriz = &mat;
  E.tipo = tipo;
  E.K = p.K;
  E.n = p.n;
  E.m = p.m;
  const auto n = static_cast<size_t>(p.n), m = static_cast<size_t>(p.m);
  E.A.assign(n * m, 0.0);
  E.AD.assign(n * m, 0.0);
  E.w.assign(n, 0.0);
  E.b.assign(n, 0.0);
  E.y.assign(n, 1.0);
  E.ry.assign(n, 0.0);
  E.rhs.assign(n + 1, 0.0);
  E.dy.assign(n + 1, 0.0);
  E.x.assign(m, 1.0);
  E.s.assign(m, 1.0);
  E.d.assign(m, 0.0);
  E.rc.assign(m, 0.0);
  E.rd.assign(m, 0.0);
  E.dx.assign(m, 0.0);
  E.ds.assign(m, 0.0);
  E.u.assign(m, 0.0);
  E.M.assign((n + 1) * (n + 1), 0.0);
  E.lambda = 1;
  E.s0 = 1;
  E.mu = E.alfa = 0;
  for (int l = 0; l < p.n; ++l) {
    const int k = p.slots[static_cast<size_t>(l)];
    E.w[static_cast<size_t>(l)] = lin_w.Slot[k];
    E.b[static_cast<size_t>(l)] = lin_b.Slot[k];
    for (int j = 0; j < p.m; ++j) a(l, j) = mat.GetItem(j + 1)->Slot[k];
  }
}

// Solves M·u = rhs in place by elimination without pivoting; the solution ends in rhs.
// False on a zero or non-finite pivot.
bool elimina(std::vector<double>& M, std::vector<double>& r, int orden) {
  const auto N = static_cast<size_t>(orden);
  for (size_t i = 0; i < N; ++i) {
    const double piv = M[i * N + i];
    if (piv == 0 || !std::isfinite(piv)) return false;
    for (size_t f = i + 1; f < N; ++f) {
      const double factor = M[f * N + i] / piv;
      if (factor == 0) continue;
      for (size_t c = i; c < N; ++c) M[f * N + c] -= factor * M[i * N + c];
      r[f] -= factor * r[i];
    }
  }
  for (size_t i = N; i-- > 0;) {
    double suma = r[i];
    for (size_t c = i + 1; c < N; ++c) suma -= M[i * N + c] * r[c];
    r[i] = suma / M[i * N + i];
  }
  return true;
}

// One iteration of the method; false when the normal equations cannot be solved.
bool itera() {
  const int n = E.n, m = E.m;
  const double eps = ToleranciaPL;
  // 1-2. Centring target and the diagonal scaling.
  double xs = E.lambda * E.s0;
  for (int j = 0; j < m; ++j) xs += E.x[j] * E.s[j];
  E.mu = Sigma * xs / (m + 1);
  for (int j = 0; j < m; ++j) E.d[j] = -E.x[j] / E.s[j];
  // 3. Residuals.
  double r0 = -1;
  for (int l = 0; l < n; ++l) r0 -= E.y[l] * E.b[l];
  for (int l = 0; l < n; ++l) {
    double ax = 0;
    for (int j = 0; j < m; ++j) ax += a(l, j) * E.x[j];
    E.ry[l] = E.lambda * E.b[l] + E.w[l] - ax;  // rp
  }
  for (int j = 0; j < m; ++j) {
    E.rc[j] = E.mu - E.x[j] * E.s[j];
    double aty = 0;
    for (int l = 0; l < n; ++l) aty += a(l, j) * E.y[l];
    E.rd[j] = aty - E.s[j];
  }
  // 4. Right-hand side.
  for (int j = 0; j < m; ++j) E.u[j] = E.d[j] * E.rd[j] + E.rc[j] / E.s[j];
  for (int l = 0; l < n; ++l) {
    double au = 0;
    for (int j = 0; j < m; ++j) au += a(l, j) * E.u[j];
    E.rhs[l] = E.ry[l] - au;
  }
  E.rhs[n] = -r0 + E.s0 + E.mu / E.lambda;
  // 5. Normal matrix. Each entry is the sum over j, in order, of (A(i,j)·d(j))·A(k,j); four
  // entries of a row are summed side by side, which changes no rounding.
  const auto N = static_cast<size_t>(n + 1);
  const auto mm = static_cast<size_t>(m);
  for (size_t i = 0; i < static_cast<size_t>(n); ++i)
    for (size_t j = 0; j < mm; ++j) E.AD[i * mm + j] = E.A[i * mm + j] * E.d[j];
  for (size_t i = 0; i < static_cast<size_t>(n); ++i) {
    const double* adi = &E.AD[i * mm];
    size_t k = i;
    for (; k + 4 <= static_cast<size_t>(n); k += 4) {
      const double* a0 = &E.A[k * mm];
      const double *a1 = a0 + mm, *a2 = a1 + mm, *a3 = a2 + mm;
      double s0 = 0, s1 = 0, s2 = 0, s3 = 0;
      for (size_t j = 0; j < mm; ++j) {
        s0 += adi[j] * a0[j];
        s1 += adi[j] * a1[j];
        s2 += adi[j] * a2[j];
        s3 += adi[j] * a3[j];
      }
      E.M[i * N + k] = E.M[k * N + i] = s0;
      E.M[i * N + k + 1] = E.M[(k + 1) * N + i] = s1;
      E.M[i * N + k + 2] = E.M[(k + 2) * N + i] = s2;
      E.M[i * N + k + 3] = E.M[(k + 3) * N + i] = s3;
    }
    for (; k < static_cast<size_t>(n); ++k) {
      const double* ak = &E.A[k * mm];
      double suma = 0;
      for (size_t j = 0; j < mm; ++j) suma += adi[j] * ak[j];
      E.M[i * N + k] = E.M[k * N + i] = suma;
    }
    E.M[i * N + n] = E.M[n * N + i] = -E.b[i];
  }
  E.M[n * N + n] = E.s0 / E.lambda;
  // 6. Newton step of y and lambda.
  E.dy = E.rhs;
  if (!elimina(E.M, E.dy, n + 1)) return false;
  const double dlambda = E.dy[n];
  // 7. Directions.
  for (int j = 0; j < m; ++j) {
    double atdy = 0;
    for (int l = 0; l < n; ++l) atdy += a(l, j) * E.dy[l];
    E.ds[j] = atdy + E.rd[j];
    E.dx[j] = E.d[j] * E.ds[j] + E.rc[j] / E.s[j];
  }
  const double ds0 = E.mu / E.lambda - (E.s0 / E.lambda) * dlambda;
  // 8. Step length. With nothing decreasing along the direction the full fraction is taken.
  double rho = -ds0 / E.s0;
  for (int j = 0; j < m; ++j) rho = std::max({rho, -E.dx[j] / E.x[j], -E.ds[j] / E.s[j]});
  double alfa = FactorPaso;
  if (rho > 0) alfa = std::min(FactorPaso / rho, FactorPaso);
  if (!std::isfinite(alfa) || !std::isfinite(dlambda)) return false;
  E.alfa = alfa;
  // 9. Update with the floors.
  for (int j = 0; j < m; ++j) {
    E.x[j] = std::max(E.x[j] + alfa * E.dx[j], eps);
    E.s[j] = std::max(E.s[j] + alfa * E.ds[j], eps);
  }
  for (int l = 0; l < n; ++l) E.y[l] += alfa * E.dy[l];
  E.lambda = std::max(E.lambda + alfa * dlambda, eps);
  E.s0 += alfa * ds0;
  return true;
}

// True when the last iterate is a feasible solution with lambda above its floor.
bool solucion_valida() {
  if (!(E.lambda > ToleranciaPL) || !std::isfinite(E.lambda)) return false;
  for (int l = 0; l < E.n; ++l) {
    double ax = 0, escala = 1 + std::fabs(E.w[l]) + std::fabs(E.lambda * E.b[l]);
    for (int j = 0; j < E.m; ++j) {
      ax += a(l, j) * E.x[j];
      escala += std::fabs(a(l, j) * E.x[j]);
    }
    const double residuo = std::fabs(ax - E.w[l] - E.lambda * E.b[l]);
    if (!(residuo <= ToleranciaResiduo * escala)) return false;
  }
  return true;
}

void resultados_placa_frontal() {
  const double lambda = E.lambda;
  for (int k = 1; k <= 8; ++k) {
    const std::string t = "TR(t)" + std::to_string(k);
    TLnCompatibilidad* lt = E.matriz->BuscaLinea(t);
    if (lt == nullptr) {
      if (k <= 4) falta_linea(t);
      continue;
    }
    if (lt->Slot[1] == 0) continue;
    lt->Fx() = lt->Solucion() / lambda;
    TLnCompatibilidad& lv = linea("TR(V)" + std::to_string(k));
    lv.Fx() = lv.Solucion() / lambda;
  }
  if (TLnCompatibilidad* p = E.matriz->BuscaLinea("palanca")) p->Fx() = -p->Solucion() / lambda;
  if (E.matriz->BuscaLinea("ala superior") != nullptr)
    for (const char* nombre : {"ala superior", "alma1", "alma2", "alma3", "alma4", "ala inferior"}) {
      TLnCompatibilidad& l = linea(nombre);
      l.Fx() = -l.Solucion() / lambda;
    }
  if (TLnCompatibilidad* r = E.matriz->BuscaLinea("armadura")) r->Fx() = r->Solucion() / lambda;
}

void resultados_empalme() {
  const double lambda = E.lambda;
  for (int k = 1; k <= 8; ++k) {
    const std::string sufijo = std::to_string(k);
    TLnCompatibilidad& lt = linea("TR(t)" + sufijo);
    if (lt.Slot[1] == 0) continue;
    const bool transversal = k >= 2 && k <= 7;
    if (DistribucionPorCompatibilidad) {
      lt.Flong() = (lt.Solucion() - linea("TR(V)" + sufijo).Solucion()) / lambda;
      lt.Ftrans() = transversal ? linea("TR(z)" + sufijo).Solucion() / lambda : 0.0;
    } else {
      lt.Flong() = 2 * lt.FlongElastica() * GammaMedUnion;
      lt.Ftrans() = transversal ? 2 * lt.FtransElastica() * GammaMedUnion : 0.0;
    }
    lt.My() = lt.Flong() * lt.z();
    lt.Fx() = std::sqrt(lt.Flong() * lt.Flong() + lt.Ftrans() * lt.Ftrans());
    double angulo = std::atan2(lt.Ftrans(), lt.Flong()) * GradosPorRadian;
    if (angulo < 0) angulo += 360;
    lt.Angulo() = angulo;
  }
  TLnCompatibilidad* r = E.matriz->BuscaLinea("armadura");
  if (r == nullptr) return;
  if (DistribucionPorCompatibilidad) {
    r->Fx() = r->Solucion() / lambda;
  } else {
    if (r->Slot[1] == 0)
      throw ErrorCalculo("La línea \"armadura\" de la matriz de compatibilidad no tiene área");
    r->Fx() = r->FlongElastica() * GammaMedUnion / r->Slot[1];
  }
  for (int k = 1; k <= 10; ++k) {
    const std::string nombre = "losa" + std::to_string(k);
    TLnCompatibilidad& l = linea(nombre);
    l.Fx() = l.Solucion() / lambda;
    if (!DistribucionPorCompatibilidad) continue;
    if (l.h() == 0 || l.b() == 0)
      throw ErrorCalculo("La línea \"" + nombre +
                         "\" de la matriz de compatibilidad no tiene ancho o canto");
    l.z1() = std::min(ZLimiteLosa, l.z() - l.h() / 2 / 1000);
    l.z2() = std::min(ZLimiteLosa, l.z() + l.h() / 2 / 1000);
    l.Sigma1() = l.Sigma2() = l.Fx() / l.h() / l.b() * 1000;
  }
}

}  // namespace

void TMat_Compatibilidad::ActualizaResultados() { escribe_resultados_compatibilidad(); }

void resuelve_mat_compatibilidad() {
  CompatibilidadResuelta = false;
  if (MiDM1 == nullptr) throw ErrorPeticion("No hay unión que calcular");
  prepara(MiDM1->TipoUnion());
  bool resuelta = true;
  for (int it = 0; it < E.K && resuelta; ++it) resuelta = itera();
  if (!resuelta || !solucion_valida()) {
    muestra_mensaje(
        "No se ha encontrado el reparto de esfuerzos de la unión: el sistema de compatibilidad "
        "no tiene solución");
    return;
  }
  CompatibilidadResuelta = true;
  escribe_resultados_compatibilidad();
}

void escribe_resultados_compatibilidad() {
  // Only a solved program of the matrix still in force has values to write.
  if (!CompatibilidadResuelta || E.matriz == nullptr || E.matriz != MatrizCompatibilidad.get() ||
      E.matriz->Count() < E.m + 1)
    return;
  for (int j = 1; j <= E.m; ++j) E.matriz->GetItem(j)->Solucion() = E.x[static_cast<size_t>(j - 1)];
  switch (E.tipo / 100) {
    case 1: resultados_placa_frontal(); break;
    case 2: resultados_empalme(); break;
    default: break;
  }
}

void reinicia_compatibilidad() {
  MatrizCompatibilidad.reset();
  DistribucionPorCompatibilidad = true;
  GammaMedUnion = ZLimiteLosa = ZFibraSuperiorLosa = TensionLosaSuperior = 0;
  ToleranciaPL = 1e-11;
  CompatibilidadResuelta = false;
  E = EstadoPL();
}

}  // namespace joints
