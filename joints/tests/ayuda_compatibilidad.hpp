#pragma once
// Builders and checks for the joint force-distribution solver: the program of a compatibility
// matrix read for a joint type (A, w, b), the load factor of a solution, its residual, synthetic
// feasible programs of a joint type's size, and the comparison with an independent solution of
// the same program (scipy's linprog, "highs", through joints/tests/data/referencia_pl.py).
//
// The program is: maximise lambda subject to A·x = w + lambda·b, x >= 0. Lines of the matrix:
// "Lambda" (b) first, then the m variables (the columns of A), then "w". Equation slots per joint
// type are listed here again, on purpose apart from the solver's own table.
//
// No GoogleTest here: the benchmark uses the builders too. The comparison returns what it found and
// the test decides (GTEST_SKIP when the reference cannot run).

#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "joints/matriz_compatibilidad.hpp"

namespace prueba_compatibilidad {

struct TamanoPL {
  int K = 0, n = 0, m = 0;
  std::vector<int> slots;  // equation slots in the order of the rows of A
};

inline TamanoPL tamano_del_tipo(int tipo) {
  auto tramos = [](std::initializer_list<std::pair<int, int>> t) {
    std::vector<int> v;
    for (const auto& [d, h] : t)
      for (int k = d; k <= h; ++k) v.push_back(k);
    return v;
  };
  switch (tipo) {
    case 101: return {40, 27, 48, tramos({{1, 27}})};
    case 102: case 103: return {27, 25, 44, tramos({{1, 25}})};
    case 104: case 105: return {40, 26, 46, tramos({{1, 26}})};
    case 106: case 107: return {40, 17, 28, tramos({{1, 7}, {12, 15}, {20, 25}})};
    case 201: return {25, 55, 74, tramos({{1, 28}, {33, 59}})};
    case 211: return {35, 66, 96, tramos({{1, 28}, {33, 59}, {73, 83}})};
    default: return {};
  }
}

// The program of a matrix for a joint type; x is the Solucion of the variables.
struct ProgramaPL {
  int n = 0, m = 0;
  std::vector<double> A, w, b, x;  // A row-major n by m
  double a(int l, int j) const { return A[static_cast<size_t>(l) * m + j]; }
};

inline ProgramaPL lee_programa(const joints::TMat_Compatibilidad& mat, int tipo) {
  const TamanoPL t = tamano_del_tipo(tipo);
  ProgramaPL p;
  p.n = t.n;
  p.m = t.m;
  const auto* lb = mat.BuscaLinea("Lambda");
  const auto* lw = mat.BuscaLinea("w");
  for (int l = 0; l < t.n; ++l) {
    const int k = t.slots[static_cast<size_t>(l)];
    p.w.push_back(lw->Slot[k]);
    p.b.push_back(lb->Slot[k]);
  }
  p.A.resize(static_cast<size_t>(t.n) * t.m);
  for (int j = 0; j < t.m; ++j) {
    const auto* v = mat.GetItem(j + 1);
    p.x.push_back(v->Slot[29]);
    for (int l = 0; l < t.n; ++l)
      p.A[static_cast<size_t>(l) * t.m + j] = v->Slot[t.slots[static_cast<size_t>(l)]];
  }
  return p;
}

// The load factor that best fits a solution x: lambda = b·(A·x - w)/(b·b).
inline double lambda_de_la_solucion(const ProgramaPL& p, const std::vector<double>& x) {
  double num = 0, den = 0;
  for (int l = 0; l < p.n; ++l) {
    double ax = 0;
    for (int j = 0; j < p.m; ++j) ax += p.a(l, j) * x[static_cast<size_t>(j)];
    num += p.b[l] * (ax - p.w[l]);
    den += p.b[l] * p.b[l];
  }
  return num / den;
}

// max|A·x - w - lambda·b| over the equations, relative to 1 + max|w| + |lambda|·max|b|.
inline double residuo_relativo(const ProgramaPL& p, const std::vector<double>& x, double lambda) {
  double r = 0, escala = 1;
  for (int l = 0; l < p.n; ++l) {
    double ax = 0;
    for (int j = 0; j < p.m; ++j) ax += p.a(l, j) * x[static_cast<size_t>(j)];
    r = std::max(r, std::fabs(ax - p.w[l] - lambda * p.b[l]));
    escala = std::max(escala, 1 + std::fabs(p.w[l]) + std::fabs(lambda * p.b[l]));
  }
  return r / escala;
}

#ifdef DATOS_PRUEBA
struct ComparacionPL {
  bool disponible = false;  // false: the reference could not run (motivo says why)
  std::string motivo;
  double lambda_referencia = 0, lambda_solucion = 0;
  double hueco_relativo = 0;   // |lambda_solucion - lambda_referencia| / lambda_referencia
  double residuo_solucion = 0;  // residuo_relativo of the solver's x and lambda
};

// Compares the solved matrix (Solucion of the variables) with linprog's optimum of the same
// program. `carpeta` is a writable folder for the exchange files.
inline ComparacionPL compara_con_linprog(const joints::TMat_Compatibilidad& mat, int tipo,
                                         const std::filesystem::path& carpeta) {
  ComparacionPL c;
  const ProgramaPL p = lee_programa(mat, tipo);
  const auto script = std::filesystem::path(DATOS_PRUEBA) / "referencia_pl.py";
  if (!std::filesystem::exists("/usr/bin/python3")) {
    c.motivo = "no hay /usr/bin/python3 para la solución de referencia";
    return c;
  }
  const auto entrada = carpeta / "programa_pl.txt", salida = carpeta / "referencia_pl.txt";
  {
    std::ofstream f(entrada);
    f.precision(17);
    f << p.n << ' ' << p.m << '\n';
    for (int l = 0; l < p.n; ++l) {
      for (int j = 0; j < p.m; ++j) f << p.a(l, j) << ' ';
      f << '\n';
    }
    for (double v : p.w) f << v << ' ';
    f << '\n';
    for (double v : p.b) f << v << ' ';
    f << '\n';
  }
  const std::string orden = "/usr/bin/python3 '" + script.string() + "' '" + entrada.string() +
                            "' '" + salida.string() + "' 2>/dev/null";
  const int estado = std::system(orden.c_str());
  if (WIFEXITED(estado) && WEXITSTATUS(estado) == 3) {
    c.motivo = "python3 no tiene scipy: sin solución de referencia";
    return c;
  }
  std::ifstream f(salida);
  std::string palabra;
  if (estado != 0 || !(f >> palabra) || palabra != "optimo") {
    c.motivo = "la solución de referencia no terminó en un óptimo (" + palabra + ")";
    return c;
  }
  f >> c.lambda_referencia;
  c.disponible = true;
  c.lambda_solucion = lambda_de_la_solucion(p, p.x);
  c.hueco_relativo =
      std::fabs(c.lambda_solucion - c.lambda_referencia) / std::fabs(c.lambda_referencia);
  c.residuo_solucion = residuo_relativo(p, p.x, c.lambda_solucion);
  return c;
}
#endif

// Deterministic numbers in [0, 1).
class Aleatorio {
 public:
  explicit Aleatorio(std::uint64_t semilla) : estado_(semilla * 2862933555777941757ULL + 1) {}
  double siguiente() {
    estado_ = estado_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(estado_ >> 11) / 9007199254740992.0;
  }

 private:
  std::uint64_t estado_;
};

// A feasible, bounded program of the joint type's size: p = m/2 forces f with a capacity equation
// each (f + s = cap) and n - p equilibrium equations mixing the forces with coefficients of either
// sign, w and b chosen so that f = g is feasible at lambda 0 and f = g + f* at lambda 1. The
// equilibrium equations take the first equation slots (so slot 1 of every force is not 0).
// `nombres` names the first forces; the others are "f<j>" and the capacities "s<j>".
inline std::unique_ptr<joints::TMat_Compatibilidad> matriz_sintetica(
    int tipo, std::uint64_t semilla, const std::vector<std::string>& nombres = {}) {
  const TamanoPL t = tamano_del_tipo(tipo);
  const int p = t.m / 2, ne = t.n - p;
  Aleatorio r(semilla);
  auto mat = std::make_unique<joints::TMat_Compatibilidad>();
  auto lambda = std::make_unique<joints::TLnCompatibilidad>();
  lambda->Nombre = "Lambda";
  auto w = std::make_unique<joints::TLnCompatibilidad>();
  w->Nombre = "w";
  std::vector<std::unique_ptr<joints::TLnCompatibilidad>> f(static_cast<size_t>(p)), s(f.size());
  for (int j = 0; j < p; ++j) {
    f[j] = std::make_unique<joints::TLnCompatibilidad>();
    s[j] = std::make_unique<joints::TLnCompatibilidad>();
    f[j]->Nombre = j < static_cast<int>(nombres.size()) ? nombres[j] : "f" + std::to_string(j + 1);
    s[j]->Nombre = "s" + std::to_string(j + 1);
    const double cap = 50 + 250 * r.siguiente();
    const double g = cap * (0.05 + 0.2 * r.siguiente());
    const double fe = cap * (0.05 + 0.3 * r.siguiente());
    const int k_cap = t.slots[static_cast<size_t>(ne + j)];
    f[j]->Slot[k_cap] = 1;
    s[j]->Slot[k_cap] = 1;
    w->Slot[k_cap] = cap;
    for (int l = 0; l < ne; ++l) {
      const int k = t.slots[static_cast<size_t>(l)];
      double c = 0;
      if (l == 0 || r.siguiente() < 0.5) c = 2 * r.siguiente() - 1;
      if (l == 0 && std::fabs(c) < 0.05) c = 0.5;
      f[j]->Slot[k] = c;
      w->Slot[k] += c * g;
      lambda->Slot[k] += c * fe;
    }
  }
  mat->Add(std::move(lambda));
  for (auto& v : f) mat->Add(std::move(v));
  for (auto& v : s) mat->Add(std::move(v));
  mat->Add(std::move(w));
  return mat;
}

}  // namespace prueba_compatibilidad
