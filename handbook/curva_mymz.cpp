/*
 * Samples neutral-axis directions over a full turn and rotates each one's moments back to My and
 * Mz.
 */
#include "handbook/curva_mymz.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace app {

int direcciones_interaccion(int n) { return std::max(n, 2); }

// The second loop's k falls but its angles rise: n = 3 gives 0, π/2, π, π, 3π/2, 2π.
std::vector<double> angulos_interaccion_mymz(int n) {
  n = direcciones_interaccion(n);
  const double pi = std::numbers::pi;
  const double paso = pi / static_cast<double>(n - 1);
  std::vector<double> angulos;
  angulos.reserve(2 * static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k) angulos.push_back(paso * k);
  for (int k = n - 1; k >= 0; --k) angulos.push_back(pi + paso * (n - 1 - k));
  return angulos;
}

// At θ = π/2, My = −R and Mz = M.
void resuelve_momentos_mymz(double theta, double M, double R, double& My, double& Mz) {
  const double c = std::cos(theta), s = std::sin(theta);
  My = c * M - s * R;
  Mz = s * M + c * R;
}

bool axil_dentro_interaccion(double N, double N_c, double N_t) { return N > N_c && N < N_t; }

}  // namespace app
