#include "tools/estructuras_integrales.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/lectura_numeros.hpp"
#include "common/numericos.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"

namespace tools {

namespace {

const std::string kErrorDatos = "Error en la Entrada de Datos";
constexpr int kMaxPasadas = 100;
constexpr double kRhoMinimo = 1e-4;

// Rows 1 to 9 of the support data; false with the message on the first failure.
bool lee_valores(const std::vector<std::string>& v, DatosSoporteIntegral& x, std::string& mensaje) {
  mensaje = kErrorDatos;
  if (v.size() < 9) return false;
  bool ok = true;
  lee_entero_flag(v[0], x.n, ok);
  if (!ok) return false;
  if (x.n < 2) {
    mensaje = "El número de secciones debe ser mayor que 1";
    return false;
  }
  if (x.n % 2 == 0) {
    mensaje = "El número de secciones no es aceptable: debe ser impar";
    return false;
  }
  double* reales[] = {&x.h, &x.b, &x.Ec, &x.Nk, &x.Ktheta, &x.L};
  for (int k = 0; k < 6; ++k) {
    lee_real_flag(v[1 + k], *reales[k], ok);
    if (!ok) return false;
  }
  // "DeltaMax" or "DeltaMin-DeltaMax".
  const std::string& rango = v[7];
  const auto guion = rango.find('-');
  x.DeltaMin = 1e-8;
  if (guion == std::string::npos) {
    lee_real_flag(rango, x.DeltaMax, ok);
    if (!ok) return false;
  } else {
    std::string resto = rango.substr(guion + 1);
    resto = resto.substr(0, resto.find('-'));
    lee_real_flag(resto, x.DeltaMax, ok);
    if (!ok) return false;
    double minimo = 0;
    lee_real_flag(rango.substr(0, guion), minimo, ok);
    if (ok && minimo != 0) x.DeltaMin = minimo;
  }
  lee_entero_flag(v[8], x.nPasos, ok);
  if (!ok) return false;
  // The cracked section is solved for a compressive force, or none (a support without axial
  // load, in pure bending): a tension would be taken as the same compression, with too few cracks
  // and too low a steel stress.
  if (x.Nk > 0) {
    mensaje = "El axil Nk debe ser de compresión (negativo): el soporte no se calcula en tracción";
    return false;
  }
  if (x.nPasos < 1) {
    mensaje = "El número de pasos debe ser al menos 1";
    return false;
  }
  mensaje.clear();
  return true;
}

}  // namespace

bool lee_datos_soporte_integral(const std::vector<std::string>& valores,
                                const std::vector<std::pair<std::string, std::string>>& capas,
                                DatosSoporteIntegral& datos, std::string& mensaje) {
  if (!lee_valores(valores, datos, mensaje)) return false;
  datos.As.clear();
  datos.d.clear();
  for (const auto& [as, d] : capas) {
    double a = 0, p = 0;
    bool ok = true;
    lee_real_flag(as, a, ok);
    if (ok) lee_real_flag(d, p, ok);
    if (!ok) {
      mensaje = kErrorDatos;
      return false;
    }
    datos.As.push_back(a * 1e-4);
    datos.d.push_back(p);
  }
  if (datos.As.empty()) {
    mensaje = "Debe definirse al menos una capa de armadura";
    return false;
  }
  return true;
}

bool lee_datos_soporte_integral_sin_armadura(const std::vector<std::string>& valores,
                                             DatosSoporteIntegral& datos, std::string& mensaje) {
  return lee_valores(valores, datos, mensaje);
}

double desplazamiento_etapa(const DatosSoporteIntegral& x, int s) {
  return x.DeltaMin + (x.DeltaMax - x.DeltaMin) / x.nPasos * (s - 1);
}

double excentricidad_axil(double M, double N) {
  if (M == 0) return 0;
  if (N == 0) return std::numeric_limits<double>::infinity();
  return std::fabs(M / N);
}

double area_homogeneizada(const DatosSoporteIntegral& x, double nm) {
  double a = x.b * x.h;
  for (double as : x.As) a += nm * as;
  return a;
}

double inercia_homogeneizada(const DatosSoporteIntegral& x, double nm) {
  double i = x.b * x.h * x.h * x.h / 12;
  for (size_t j = 0; j < x.As.size(); ++j) i += nm * x.As[j] * std::pow(x.d[j] - x.h / 2, 2);
  return i;
}

SeccionFisurada analiza_seccion_fisurada(const std::vector<double>& As,
                                         const std::vector<double>& d, double b, double h,
                                         double nm, double Ec, double e, double M) {
  SeccionFisurada r;
  const size_t m = std::min(As.size(), d.size());
  if (m == 0) {
    r.ok = false;
    return r;
  }
  const double dL = d[m - 1];
  double sum_as = 0, A0 = b * h, I0 = b * h * h * h / 12;
  for (size_t j = 0; j < m; ++j) {
    sum_as += As[j];
    A0 += nm * As[j];
    I0 += nm * As[j] * std::pow(d[j] - h / 2, 2);
  }
  const bool fisurada = e > h / 6;
  if (!fisurada) {
    r.xn = e == 0 ? 100000 * dL : h / 2 + I0 / (A0 * e);
  } else if (std::isinf(e)) {
    // Pure bending, the limit of the cubic below as g grows: the concrete's force b x^2 / 2
    // balances that of the layers, nm sum As (d - x).
    const double S = nm * sum_as;
    double Sd = 0;
    for (size_t j = 0; j < m; ++j) Sd += nm * As[j] * d[j];
    r.xn = (std::sqrt(S * S + 2 * b * Sd) - S) / b;
    r.ok = r.xn >= 0 && r.xn <= h;
  } else {
    const double g = e - h / 2;
    double c1 = 0, c0 = 0;
    for (size_t j = 0; j < m; ++j) {
      const double rho = As[j] / (b * dL);
      c1 += 6 * nm * rho * (g + d[j]) / dL;
      c0 -= 6 * nm * rho * (d[j] / dL) * (g + d[j]) / dL;
    }
    double xi = 0;
    raiz_cubica_cardano(xi, r.ok, 3 * g / dL, c1, c0, h / dL);
    r.xn = xi * dL;
  }
  double Ac = 0;
  if (r.xn < h) {
    r.Ifn = b * std::pow(r.xn, 3) / 3;
    Ac = b * r.xn + nm * sum_as;
  } else {
    r.Ifn = b * h * h * h / 12 + b * h * std::pow(r.xn - h / 2, 2);
    Ac = b * h + nm * sum_as;
  }
  for (size_t j = 0; j < m; ++j) r.Ifn += nm * As[j] * std::pow(d[j] - r.xn, 2);
  r.Icg = r.Ifn - Ac * std::pow(r.xn - h / 2, 2);
  if (fisurada) {
    const double N = std::fabs(M) / e;
    r.kappa = (N * (r.xn - h / 2) + std::fabs(M)) / (Ec * 1000 * r.Ifn);
  } else {
    r.kappa = std::fabs(M) / (Ec * 1000 * I0);
  }
  return r;
}

double distribucion_momento(double gamma, double escala, double L, double x) {
  return (1 - (gamma + 1) * x / L) * escala;
}

namespace {

// Simpson's rule over the (n - 1) / 2 pairs of intervals of the sections' values f[0..n-1].
double simpson(int n, double L, const std::vector<double>& f) {
  double s = 0;
  for (int k = 1; k <= (n - 1) / 2; ++k) s += f[2 * k - 2] + 4 * f[2 * k - 1] + f[2 * k];
  return s * L / (3.0 * (n - 1));
}

double abscisa(int i, int n, double L) { return i * L / (n - 1); }

// The two unit-load integrals; `brazo` multiplies both integrands by (L - x).
void integrales(int n, const std::vector<double>& EI, double h, double L, double gamma,
                const std::vector<double>& xn, bool brazo, double& SA, double& SB) {
  std::vector<double> fa(n), fb(n);
  for (int i = 0; i < n; ++i) {
    const double x = abscisa(i, n, L);
    const double m = distribucion_momento(gamma, 1, L, x);
    const double sgn = m >= 0 ? 1 : -1;
    const double w = brazo ? L - x : 1;
    fa[i] = m * w / EI[i];
    fb[i] = (xn[i] - h / 2) * w * sgn / EI[i];
  }
  SA = simpson(n, L, fa);
  SB = simpson(n, L, fb);
}

// The ratio gamma that meets the top spring for the current stiffnesses. The top rotation is
// theta = M SA'(gamma) - N SB', and SA'(gamma) = A0 - (1 + gamma) A1 with A1 the integral of
// (x / L) / EI, so gamma M = Ktheta theta is linear in gamma. With g = Ktheta theta / M at the
// current ratio gc (relacion_momentos_extremos), its root is (g + Ktheta A1 gc) / (1 + Ktheta A1).
// Iterating gamma towards g itself, as a plain relaxation does, diverges once Ktheta L / EI
// exceeds about 14 (relaxation 0.25) or 30 (0.125): a stiff spring swings gamma from one pass to
// the next.
double relacion_momentos_muelle(int n, const std::vector<double>& EI, double h, double L,
                                double Ktheta, double N, double M, double gamma,
                                const std::vector<double>& xn) {
  const double g = relacion_momentos_extremos(n, EI, h, L, Ktheta, N, M, gamma, xn);
  std::vector<double> f(n);
  for (int i = 0; i < n; ++i) f[i] = abscisa(i, n, L) / L / EI[i];
  const double KA1 = Ktheta * simpson(n, L, f);
  return (g + KA1 * gamma) / (1 + KA1);
}

}  // namespace

double momento_por_desplazamiento(int n, const std::vector<double>& EI, double h, double L,
                                  double Delta, double N, double gamma,
                                  const std::vector<double>& xn) {
  double SA = 0, SB = 0;
  integrales(n, EI, h, L, gamma, xn, true, SA, SB);
  return std::fabs((N * SB + Delta) / SA);
}

double momento_por_desplazamiento_axil(int n, const std::vector<double>& EI, double h, double L,
                                       double Delta, double N, double gamma,
                                       const std::vector<double>& xn) {
  return momento_por_desplazamiento(n, EI, h, L, Delta, N, gamma, xn);
}

double relacion_momentos_extremos(int n, const std::vector<double>& EI, double h, double L,
                                  double Ktheta, double N, double M, double gamma,
                                  const std::vector<double>& xn) {
  double SA = 0, SB = 0;
  integrales(n, EI, h, L, gamma, xn, false, SA, SB);
  return (M * SA - N * SB) * Ktheta / M;
}

ResultadoEtapa calcula_etapa(const DatosSoporteIntegral& x, int s, const OpcionesEtapa& o) {
  ResultadoEtapa r;
  r.etapa = s;
  const int n = x.n;
  const double nm = kModuloAcero / x.Ec;
  // The layers are given from the face that the base moment compresses. Where the moment changes
  // sign (towards a restrained top) the other face is compressed, so those sections see the
  // layers from that face: depths h - d, in reverse order so that the deepest stays last. (Taking
  // the same depths on both sides, as a symmetric layout allows, gives an unsymmetric support the
  // stiffness of its base layout at the top as well.)
  std::vector<double> As_opuesta(x.As.rbegin(), x.As.rend()), d_opuesta;
  for (auto it = x.d.rbegin(); it != x.d.rend(); ++it) d_opuesta.push_back(x.h - *it);
  const double EI0 = x.Ec * inercia_homogeneizada(x, nm) * 1000;
  std::vector<double> EI(n, EI0), xn(n, x.h / 2);
  r.delta = desplazamiento_etapa(x, s);
  const double KL = x.Ktheta * x.L;
  const double LL = x.L * x.L;
  double gamma = KL / (2 * EI0 + KL);
  double M = 6 * EI0 * r.delta / LL * (2 * EI0 + KL) / (4 * EI0 + KL);
  const double dL = x.d.back();
  r.kdl = 6 * (2 * EI0 + KL) / (4 * EI0 + KL) * dL / LL * r.delta * 1000;

  double relajacion = 0.125;
  double cambio_gamma = 0;
  bool gamma_convergido = false;
  while (r.ite2 < kMaxPasadas && !gamma_convergido) {
    r.ite1 = 0;
    bool M_convergido = false;
    while (r.ite1 < kMaxPasadas && !M_convergido) {
      for (int i = 0; i < n; ++i) {
        const double Mi = distribucion_momento(gamma, M, x.L, abscisa(i, n, x.L));
        const bool opuesta = Mi < 0;
        const SeccionFisurada sec = analiza_seccion_fisurada(
            opuesta ? As_opuesta : x.As, opuesta ? d_opuesta : x.d, x.b, x.h, nm, x.Ec,
            excentricidad_axil(Mi, x.Nk), std::fabs(Mi));
        if (!sec.ok) {
          // Without its neutral axis the step cannot go on; its row shows the failure.
          r.fallo = true;
          return r;
        }
        xn[i] = sec.xn;
        EI[i] = x.Ec * sec.Ifn * 1000;
      }
      const double anterior = M;
      const double nuevo =
          momento_por_desplazamiento_axil(n, EI, x.h, x.L, r.delta, x.Nk, gamma, xn);
      M = anterior + relajacion * (nuevo - anterior);
      const double sigma = (M - x.Nk * (xn[0] - x.h / 2)) * kModuloAcero / EI[0] * (dL - xn[0]);
      r.sigma = std::max(sigma, -1000.0);
      ++r.ite1;
      r.M = M;
      r.gamma = gamma;
      r.convM = std::fabs(anterior - M);
      r.convGamma = cambio_gamma;
      M_convergido = r.convM < o.tolerancia;
    }
    if (M_convergido || relajacion < 0.01) {
      // The ratio moves towards the one that meets the spring with the stiffnesses just found.
      // (Relaxing towards relacion_momentos_extremos itself and holding gamma at 0.99999 at most
      // swings between that bound and a lower ratio for a spring stiffer than about 14 EI / L,
      // and ends after 100 passes on the bound, the moments of a fixed top; the bound also kept
      // a stiffer top from carrying more than the base.)
      const double nuevo =
          relacion_momentos_muelle(n, EI, x.h, x.L, x.Ktheta, x.Nk, M, gamma, xn);
      const double anterior = gamma;
      gamma += o.relajacion_gamma * (nuevo - gamma);
      cambio_gamma = std::fabs(gamma - anterior);
      gamma_convergido = cambio_gamma < o.tolerancia;
      ++r.ite2;
      relajacion = 0.125;
    } else {
      relajacion /= 2;
    }
    r.convergido = gamma_convergido && M_convergido;
  }
  return r;
}

std::vector<std::string> textos_etapa(const ResultadoEtapa& r) {
  std::vector<std::string> t(9);
  t[0] = entero_a_texto(r.etapa);
  if (!r.fallo) {
    t[0] += "-Ite1: " + entero_a_texto(r.ite1) + "-Ite2: " + entero_a_texto(r.ite2);
  }
  t[1] = formatea_fijo(r.delta, 4);
  t[2] = formatea_fijo(r.kdl, 4);
  if (r.fallo) {
    for (int c = 3; c <= 6; ++c) t[c] = "0.00";
  } else {
    t[3] = formatea_fijo(r.sigma, 2);
    t[4] = formatea_fijo(r.M, 2);
    t[5] = formatea_fijo(r.gamma * r.M, 2);
    t[6] = formatea_fijo(r.gamma, 3);
  }
  t[7] = formatea_fijo(r.convM, 5);
  t[8] = formatea_fijo(r.convGamma, 5);
  return t;
}

std::string aviso_etapas_sin_solucion(const std::vector<ResultadoEtapa>& etapas) {
  std::string sin_eje, sin_convergencia;
  for (const ResultadoEtapa& r : etapas) {
    std::string& lista = r.fallo ? sin_eje : sin_convergencia;
    if (r.fallo || !r.convergido) lista += (lista.empty() ? "" : ", ") + entero_a_texto(r.etapa);
  }
  std::string aviso;
  if (!sin_eje.empty())
    aviso = "Etapas sin eje neutro en alguna sección (fila a 0.00): " + sin_eje + ".";
  if (!sin_convergencia.empty()) {
    aviso += (aviso.empty() ? "" : " ") +
             std::string("Etapas sin convergencia de M y Gamma tras 100 pasadas: ") +
             sin_convergencia + "; su fila muestra la última pasada, que no es una solución.";
  }
  return aviso;
}

DatosSoporteIntegral datos_con_cuantia(const DatosSoporteIntegral& base, double dprima,
                                       double rho) {
  DatosSoporteIntegral x = base;
  const double area = 0.5 * rho * x.b * (x.h - dprima);
  x.As = {area, area};
  x.d = {dprima, x.h - dprima};
  return x;
}

double calcula_paso_cuantia(const DatosSoporteIntegral& base, int s, double dprima, double rho,
                            ResultadoEtapa& resultado) {
  resultado = calcula_etapa(datos_con_cuantia(base, dprima, rho), s, OpcionesEtapa{1e-5, 0.125});
  return resultado.sigma;
}

void dimensiona_cuantia(const std::function<double(double)>& tension, double sigma_t, int s,
                        double& rho, std::string& aviso) {
  aviso.clear();
  const double sigma_lo = tension(kRhoMinimo);
  double rho_hi = 1;
  double sigma_hi = tension(rho_hi);
  double rho_t = kRhoMinimo;
  // Lowers the upper ratio while its stress stays between the target and the lower stress.
  for (int pasada = 0; sigma_hi < sigma_lo && sigma_hi > sigma_t; ++pasada) {
    if (pasada == kMaxPasadas) {
      aviso = "Etapa " + entero_a_texto(s) +
              ": la reducción de la cuantía superior no termina tras 100 pasadas";
      break;
    }
    rho_hi = (rho_t + rho_hi) / 2;
    sigma_hi = tension(rho_hi);
    if (sigma_hi >= sigma_lo) rho_t = rho_hi;
  }
  bool repite = false;
  if (sigma_lo < sigma_t) {
    rho = kRhoMinimo;
    repite = true;
  }
  if (sigma_hi > sigma_t) {
    rho = rho_hi;
    repite = true;
  }
  if (repite) tension(rho);
  const bool acotada =
      (sigma_lo < sigma_t && sigma_t < sigma_hi) || (sigma_hi < sigma_t && sigma_t < sigma_lo);
  if (!acotada) return;
  double rho_lo = kRhoMinimo;
  for (int pasada = 0; pasada < kMaxPasadas; ++pasada) {
    const double sigma_a = tension(rho_lo);
    rho = (rho_lo + rho_hi) / 2;
    const double sigma_m = tension(rho);
    if ((sigma_m - sigma_t) * (sigma_a - sigma_t) > 0) {
      rho_lo = rho;
    } else {
      rho_hi = rho;
    }
    if (std::fabs(sigma_m - sigma_t) < 1e-5 || std::fabs(rho_lo - rho_hi) < 1e-7) break;
  }
  rho = (rho_lo + rho_hi) / 2;
}

void dimensiona_cuantia_paso(const DatosSoporteIntegral& base, int s, double& rho, double dprima,
                             double sigma_t, ResultadoEtapa& ultimo, double& rho_ultimo,
                             std::string& aviso) {
  auto tension = [&](double r) {
    rho_ultimo = r;
    return calcula_paso_cuantia(base, s, dprima, r, ultimo);
  };
  dimensiona_cuantia(tension, sigma_t, s, rho, aviso);
}

}  // namespace tools
