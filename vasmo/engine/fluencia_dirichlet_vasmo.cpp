#include "vasmo/engine/fluencia_dirichlet_vasmo.hpp"

#include <cmath>
#include <cstdint>
#include <utility>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "vasmo/engine/datos_leyes_vasmo.hpp"
#include "vasmo/engine/leyes_hormigon_vasmo.hpp"
#include "vasmo/engine/utilidades_vasmo.hpp"

const std::string kMensajeModuloNuloDirichlet =
    "Error de Datos en el tiempo de actuación de la losa Ec=0\r"
    "La parte de hormigón que actúa antes debe ser la parte 1";
const std::string kMensajeMatrizSingularDirichlet =
    "Matriz singular. No es posible determinar los Coef. a[i]";

namespace {

// Beyond this exponent a term has fully decayed (or fully acted) within the interval.
constexpr double kExponenteLimite = 80.0;
// Entries at or below this size are taken as zero by the elimination.
constexpr double kPivoteMinimo = 1e-35;
// A part not older than this (days) at the start of the interval gets no fit.
constexpr double kEdadMinimaAjuste = 0.5;

using ValoresAjuste = TablaFija<double, 1, kMaxPuntosDirichlet>;
using BaseAjuste = TablaFija<TablaFija<double, 1, kMaxTerminosDirichlet>, 1, kMaxPuntosDirichlet>;

std::string texto(double x) { return formatea_general_sistema(x); }

// The runtime's real written in 10 characters: sign or blank, one digit, one decimal, exponent
// with sign and four digits (" 1.5E-0004").
std::string cientifico_10(double x) {
  std::string s = formatea_exponente(x, 2, 4);
  if (!s.empty() && s[0] != '-') s = " " + s;
  return s;
}

double tiempo_colado(const parte_hormigon& parte, double t_activacion) {
  return t_activacion + parte.retraso_hormigonado;
}

// Targets y(k), k = 1..m: the creep coefficient of the law referred to the modulus at loading.
void calcula_puntos_fluencia(ValoresAjuste& y, const TiemposAjusteDirichlet& tau, int m, int p,
                             double t_colado) {
  const parte_hormigon& parte = std::as_const(SeccionTipoActual.partes)[p];
  const composicion_hormigon& comp = std::as_const(ComposicionesHormigon)[parte.composicion];
  const double tau0 = std::as_const(tau)[0];
  datos_fluencia d = datos_fluencia_parte(p, 0.0, tau0, 0.0);
  const auto modelo_modulo = static_cast<std::int16_t>(ModeloModulo);
  double E0 = 0.0;
  if (comp.q1 == 0.0) {
    double E28 = d.E28;
    E0 = calcula_modulo_hormigon_edad(modelo_modulo, E28, comp.tipo_cemento, d.fck, tau0, 0,
                                      d.coef_modulo_1, d.coef_modulo_2, FlexibilidadInstantanea);
  }
  for (int k = 1; k <= m; ++k) {
    const double tk = std::as_const(tau)[k];
    d.t = tk;
    d.humedad = humedad_media_parte(t_colado, t_colado + tk);
    const double J = fi(ModeloFluencia, comp.tipo_cemento, modelo_modulo, d);
    y[k] = comp.q1 != 0.0 ? J / comp.q1 - 1.0 : E0 * J * 1e-6 - 1.0;
  }
}

void calcula_funciones_dirichlet(BaseAjuste& B, const TiemposAjusteDirichlet& tau, int m, int n) {
  const double tau0 = std::as_const(tau)[0];
  for (int k = 1; k <= m; ++k) {
    for (int j = 1; j <= n; ++j) {
      const double x = std::as_const(ParametrosModeloCalculo)[j] * (std::as_const(tau)[k] - tau0);
      B[k][j] = x >= kExponenteLimite ? 1.0 : 1.0 - std::exp(-x);
    }
  }
}

void calcula_termino_independiente(MatrizNormalDirichlet& N, const BaseAjuste& B,
                                   const ValoresAjuste& y, int m, int n) {
  for (int j = 1; j <= n; ++j) {
    double r = 0.0;
    for (int k = 1; k <= m; ++k) r += y[k] * B[k][j];
    N[j][n + 1] = r;
  }
}

void calcula_matriz_normal(MatrizNormalDirichlet& N, const BaseAjuste& B, int m, int n) {
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      double s = 0.0;
      for (int k = 1; k <= m; ++k) s += B[k][i] * B[k][j];
      N[i][j] = s;
    }
  }
}

using Marcas = TablaFija<bool, 1, kMaxTerminosDirichlet>;
using Pivotes = TablaFija<int, 1, kMaxTerminosDirichlet>;

// Row not yet used with the largest |N(row, c)| above kPivoteMinimo (first on a tie); 0: none.
int busca_pivote(const MatrizNormalDirichlet& N, const Marcas& usada, int n, int c) {
  int pivote = 0;
  double mayor = kPivoteMinimo;
  for (int i = 1; i <= n; ++i) {
    if (usada[i]) continue;
    const double v = std::fabs(N[i][c]);
    if (v > mayor) {
      mayor = v;
      pivote = i;
    }
  }
  return pivote;
}

void elimina_columna(MatrizNormalDirichlet& N, const Marcas& usada, int n, int c, int pivote) {
  const double d = N[pivote][c];
  for (int k = c + 1; k <= n + 1; ++k) N[pivote][k] = N[pivote][k] / d;
  for (int i = 1; i <= n; ++i) {
    if (usada[i]) continue;
    const double f = N[i][c];
    if (std::fabs(f) <= kPivoteMinimo) continue;
    for (int k = c + 1; k <= n + 1; ++k) N[i][k] = N[i][k] - f * N[pivote][k];
  }
}

void sustitucion_inversa(const MatrizNormalDirichlet& N, const Pivotes& pivote, int n,
                         CoeficientesDirichlet& a) {
  for (int c = n; c >= 1; --c) {
    const int f = pivote[c];
    double s = N[f][n + 1];
    for (int i = c + 1; i <= n; ++i) s -= N[f][i] * a[i];
    a[c] = s;
  }
}

}  // namespace

void comprueba_dimensiones_dirichlet(int num_puntos, int num_terminos, int tipo, int parte) {
  if (num_puntos <= kMaxPuntosDirichlet && num_terminos <= kMaxTerminosDirichlet) return;
  detiene_con_mensaje("Sección tipo " + std::to_string(tipo) + ", parte " + std::to_string(parte) +
                      ": el ajuste de la serie de Dirichlet admite como máximo " +
                      std::to_string(kMaxPuntosDirichlet) + " puntos y " +
                      std::to_string(kMaxTerminosDirichlet) + " términos (" +
                      std::to_string(num_puntos) + " puntos, " + std::to_string(num_terminos) +
                      " términos)");
}

void calcula_tiempos_ajuste_dirichlet(TiemposAjusteDirichlet& tau, double tau0, int m, double ct1,
                                      double ct2) {
  tau[0] = tau0;
  if (m < 1) return;
  tau[1] = tau0 + ct1;
  const double razon = std::pow(10.0, 1.0 / ct2);
  for (int k = 1; k < m; ++k) tau[k + 1] = tau[k] + razon * (tau[k] - tau[k - 1]);
}

bool resuelve_sistema_gauss(MatrizNormalDirichlet& N, int n, CoeficientesDirichlet& a) {
  Marcas usada;
  Pivotes pivote;
  for (int i = 1; i <= n; ++i) usada[i] = false;
  for (int c = 1; c <= n; ++c) {
    const int f = busca_pivote(N, usada, n, c);
    if (f == 0) return false;
    usada[f] = true;
    pivote[c] = f;
    elimina_columna(N, usada, n, c, f);
  }
  sustitucion_inversa(N, pivote, n, a);
  return true;
}

bool calcula_coeficientes_dirichlet(CoeficientesDirichlet& a, int p, double tau0, double t_colado,
                                    const std::string& base_seccion, SalidaEstado* barra_estado) {
  for (int j = 1; j <= kMaxTerminosDirichlet; ++j) a[j] = 0.0;
  const int n = NumTerminos;
  const int m = NumTiemposCalculo;
  comprueba_dimensiones_dirichlet(m, n, SeccionTipoActual.numero, p);
  escribe_mensaje_estado_vasmo("Archivo de datos: " + ruta_pantalla(base_seccion + ".VMR"),
                               barra_estado);
  escribe_mensaje_estado_vasmo(
      "Calculando coeficientes serie de dirichlet parte" + std::to_string(p), barra_estado);
  escribe_mensaje_estado_vasmo("m = " + std::to_string(n), barra_estado);
  escribe_mensaje_estado_vasmo("nº de puntos : " + std::to_string(m), barra_estado);
  if (n < 1) return true;  // no series: nothing to fit

  TiemposAjusteDirichlet tau;
  calcula_tiempos_ajuste_dirichlet(tau, tau0, m, PrimerIncrementoTiempo, PasosPorDecada);
  ValoresAjuste y;
  calcula_puntos_fluencia(y, tau, m, p, t_colado);
  BaseAjuste B;
  calcula_funciones_dirichlet(B, tau, m, n);
  MatrizNormalDirichlet N;
  calcula_termino_independiente(N, B, y, m, n);
  calcula_matriz_normal(N, B, m, n);
  CoeficientesDirichlet x;
  const bool resuelto = resuelve_sistema_gauss(N, n, x);
  escribe_mensaje_estado_vasmo("a[" + std::to_string(n) + "]", barra_estado);
  if (!resuelto) {
    muestra_mensaje(kMensajeMatrizSingularDirichlet);
    return false;
  }
  for (int j = 1; j <= n; ++j) a[j] = x[j];
  return true;
}

double fluencia_fibra_dirichlet(contexto_fluencia_dirichlet& ctx, EstadoDirichlet& H, int p, int j,
                                double tension_total, double incremento_tension) {
  const parte_hormigon& parte = std::as_const(SeccionTipoActual.partes)[p];
  const composicion_hormigon& comp = std::as_const(ComposicionesHormigon)[parte.composicion];
  const int n = NumTerminos;
  comprueba_dimensiones_dirichlet(NumTiemposCalculo, n, SeccionTipoActual.numero, p);
  if (p != ctx.parte_anterior) {
    const double t_colado = tiempo_colado(parte, ctx.t_activacion);
    const double tau0 = ctx.t_actual - t_colado;
    if (tau0 > kEdadMinimaAjuste) {
      calcula_coeficientes_dirichlet(ctx.a, p, tau0, t_colado, ctx.base_seccion, ctx.barra_estado);
    } else {
      for (int k = 1; k <= kMaxTerminosDirichlet; ++k) ctx.a[k] = 0.0;
    }
    ctx.parte_anterior = p;
  }
  const double nl = factor_no_linealidad(FluenciaNoLineal, tension_total, comp.fck);
  const double E = std::as_const(SeccionBarraActual.E)[p];
  // A zero modulus (a part acting before the first one is cast) gives no new hidden value.
  const bool modulo_nulo = std::fabs(E) < 1e-6;
  if (modulo_nulo && n >= 1) muestra_mensaje(kMensajeModuloNuloDirichlet);
  const double dt1 = ctx.t_actual - ctx.t_anterior;
  const double dt2 = ctx.t_siguiente - ctx.t_actual;
  double deps = 0.0;
  for (int k = 1; k <= n; ++k) {
    const double lambda = std::as_const(ParametrosModeloCalculo)[k];
    const double nuevo = modulo_nulo ? 0.0 : std::as_const(ctx.a)[k] * nl * incremento_tension / E;
    const double anterior = std::as_const(H)[p][j][k];
    const double h =
        lambda * dt1 >= kExponenteLimite ? nuevo : std::exp(-lambda * dt1) * anterior + nuevo;
    deps += lambda * dt2 >= kExponenteLimite ? h : (1.0 - std::exp(-lambda * dt2)) * h;
    H[p][j][k] = h;
  }
  TArchivoTexto f;
  abre_anadir(f, TituloObra + ".INCESF");
  if (f.abierto()) {
    f.escribe_linea("eps_fl=" + cientifico_10(deps) + " Ecinst[parte]=" + formatea_fijo(E, 3, 10) +
                    " ");
    f.cierra();
  }
  escribe_mensaje_estado_vasmo("nl = " + texto(nl), ctx.barra_estado);
  return deps;
}

double factor_no_linealidad(bool activo, double sigma, double fck) {
  if (!activo) return 1.0;
  const TablaFija<double, 1, 6>& k = std::as_const(ParametrosFluenciaNoLineal);
  if (sigma >= 0.0) {
    const double ft = calcula_traccion_hormigon(CodigoTraccion, fck);
    if (sigma <= k[1] * ft) return 1.0;
    if (sigma <= k[2] * ft) return 1.0 + (sigma - k[1] * ft) * (k[3] - 1.0) / (k[2] - k[1]) / ft;
    return k[3];
  }
  const double s = std::fabs(sigma);
  if (s < k[4] * fck) return 1.0;
  if (s < k[5] * fck) return 1.0 + (s - k[4] * fck) * (k[6] - 1.0) / (k[5] - k[4]) / fck;
  return k[6];
}

double interpola_humedad_ambiental(double x) {
  const auto& h = std::as_const(HistoriaAmbiental);
  const int total = NumMedidasAmbientales + 1;  // with the closing entry
  if (total < 2) return h[1].humedad;
  int n = 2;
  while (n < total && h[n].tiempo < x) ++n;
  const medida_ambiental& a = h[n - 1];
  const medida_ambiental& b = h[n];
  if (b.tiempo == a.tiempo) return b.humedad;
  return a.humedad + (b.humedad - a.humedad) * (x - a.tiempo) / (b.tiempo - a.tiempo);
}

double humedad_media_parte(double t0, double t) {
  const double h0 = interpola_humedad_ambiental(t0);
  const double h1 = interpola_humedad_ambiental(t);
  if (t <= t0) return (h0 + h1) / 2.0;
  const auto& h = std::as_const(HistoriaAmbiental);
  const int total = NumMedidasAmbientales + 1;
  double suma = 0.0;
  double ta = t0;
  double ha = h0;
  for (int n = 1; n <= total; ++n) {
    const double tn = h[n].tiempo;
    if (tn <= t0) continue;
    if (tn >= t) break;
    const double hn = interpola_humedad_ambiental(tn);
    suma += (ha + hn) / 2.0 * (tn - ta);
    ta = tn;
    ha = hn;
  }
  suma += (ha + h1) / 2.0 * (t - ta);
  return suma / (t - t0);
}
