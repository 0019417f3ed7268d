/*
 * Places the axles of one design vehicle on the deck bars and turns them into the text of two load
 * cases. escribe_kmb_carro fixes the impact type, obtains the impact and centrifugal coefficients,
 * then asks localiza_eje_carro for the bar and distance of each axle and composes its load lines.
 * Spans, bars and axles count from 1, and separacion[k] is the gap between axles k and k + 1.
 * TipoImpacto is global, so its override must be in place before the impact coefficient is
 * computed.
 */
#include "bridges/composite/carro_km.hpp"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "bridges/composite/cargas_km.hpp"
#include "bridges/composite/modelo_tablero.hpp"
#include "bridges/composite/ordenes_km.hpp"
#include "bridges/composite/pesos_tablero.hpp"
#include "common/avisos.hpp"
#include "common/ayudas_puentes.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"

namespace {

using Lineas = std::vector<std::string>;

std::string fijo_carro_km(double x, int decimales) { return numero_km(x, 1, decimales); }

// Sum of the spacings a_desde .. a_hasta (m).
double suma_separaciones(const camion& v, int desde, int hasta) {
  // An empty range gives 0, which the placing rules rely on: for axle 1 the range is 1 .. 0.
  double s = 0.0;
  for (int k = desde; k <= hasta; ++k) s += v.separacion[k];
  return s;
}

// TipoImpacto as it was before the call, whatever way the call ends.
class ImpactoRestaurado {
 public:
  explicit ImpactoRestaurado(bool sin_impacto) : tipo_(TipoImpacto) {
    if (sin_impacto) TipoImpacto = static_cast<std::uint8_t>(kTipoSinImpacto);
  }
  ~ImpactoRestaurado() { TipoImpacto = tipo_; }
  ImpactoRestaurado(const ImpactoRestaurado&) = delete;
  ImpactoRestaurado& operator=(const ImpactoRestaurado&) = delete;

 private:
  std::uint8_t tipo_;
};

}  // namespace

double peso_carro(const camion& vehiculo) {
  // With P_1 = 10, a_1 = −1 and a_2 = 6 the weight is 60, whatever the other axle loads.
  if (vehiculo.num_ejes >= 2 && vehiculo.separacion[1] == -1.0)
    return vehiculo.carga_eje[1] * vehiculo.separacion[2];
  double peso = 0.0;
  for (int k = 1; k <= vehiculo.num_ejes; ++k) peso += vehiculo.carga_eje[k];
  return peso;
}

int localiza_eje_carro(int eje, const camion& vehiculo, int vano, int barra, int divisiones,
                       double longitud_vano, double longitud_anterior, double longitud_siguiente,
                       double posicion, double& distancia) {
  const int D = divisiones;
  const int n = vehiculo.num_ejes;
  const double L = longitud_vano;
  const double d = L / D;
  const int j = barra - (vano - 1) * D;
  // Positions now run from the start of the span: with D = 10, L = 20, span 2, bar 13 and posicion
  // 0.5, j = 3 and x = 4.5.
  const double x = (j - 1) * d + posicion;

  double xi = 0.0;
  // Tested before the last bars, so with D of 1 or 2 the first bar still follows the first-axle
  // rule.
  if (j == 1) {
    xi = x + suma_separaciones(vehiculo, 1, eje - 1);
  } else if (j >= D - 1) {
    xi = x - suma_separaciones(vehiculo, eje, n - 1);
  } else {
    // xc is the position of axle 1: x − a_1 − a_2/2 for 4 axles, x − a_1 for 3 axles.
    const int h = n / 2;
    const double xc = (n % 2 == 0)
                          ? x - suma_separaciones(vehiculo, 1, h - 1) - vehiculo.separacion[h] / 2.0
                          : x - suma_separaciones(vehiculo, 1, h);
    xi = xc + suma_separaciones(vehiculo, 1, eje - 1);
  }

  int b = 0;
  double e = 0.0;
  if (xi > 0.0 && xi < L) {
    // A point just short of the span's end must not fall into the next span by rounding.
    const long long t = std::min<long long>(trunca(xi / d), D - 1);
    b = (vano - 1) * D + static_cast<int>(t) + 1;
    e = xi - t * d;
  } else if (xi >= L) {
    const double dp = longitud_siguiente != 0.0 ? longitud_siguiente / D : d;
    const long long t = trunca((xi - L) / dp);
    b = vano * D + static_cast<int>(t) + 1;
    e = (xi - L) - t * dp;
  } else {
    // Positions at or before the span start count back into the previous span. With D = 10, dp =
    // 2, span 2 and xi = −3, t = −1 gives bar 10 and e = −1; the step back makes it bar 9 and e =
    // 1.
    const double dp = longitud_anterior != 0.0 ? longitud_anterior / D : d;
    const long long t = trunca(xi / dp);
    b = (vano - 1) * D + static_cast<int>(t) + 1;
    e = xi - t * dp;
    if (e < 0.0 && b >= 2) {
      b -= 1;
      e += dp;
    }
    // Before the deck's first bar (bar 1 still short of its start, or no bar at all).
    if (b < 1 || e < 0.0) {
      e = kEjeFueraTablero;
      if (b < 1) b = 1;
    } else if (b == 1 && e < kDistanciaMinimaPrimeraBarra) {
      e = kDistanciaMinimaPrimeraBarra;
    }
  }
  const int barras = NumeroVanos * D;
  // An axle exactly at the far end of the deck lands here, since xi = L counts as the next span.
  // The bar stays in range, so only the negative distance marks the axle as off.
  if (b > barras) {
    b = barras;
    e = kEjeFueraTablero;
  }
  distancia = e;
  return b;
}

void escribe_kmb_carro(const std::string& carpeta, int caso, int vano, double posicion, int barra,
                       bool sin_impacto) {
  if (CarrosTipo.longitud() < 1) detiene_con_mensaje("No hay carro tipo definido");
  const ImpactoRestaurado impacto_restaurado(sin_impacto);

  const camion& vehiculo = CarrosTipo[0];
  const int n = vehiculo.num_ejes;
  const int D = DivisionesVano;
  const double L = LongitudVano[vano];
  const double L_anterior = vano > 1 ? LongitudVano[vano - 1] : 0.0;
  const double L_siguiente = vano < NumeroVanos ? LongitudVano[vano + 1] : 0.0;
  const double V = VelocidadMaxima;
  const double I = coeficiente_impacto(TipoImpacto, SubtipoImpacto, vano, ParametroImpacto1, V,
                                       ParametroImpacto2);
  const double c = coeficiente_centrifugo_km(PuenteFFCC, V, calcula_doble_luz_media());

  // The axle blocks of one vehicle at eccentricity `ecc`, each followed by its empty line.
  auto bloques = [&](double ecc, Lineas& l) {
    for (int i = 1; i <= n; ++i) {
      double e = 0.0;
      const int b =
          localiza_eje_carro(i, vehiculo, vano, barra, D, L, L_anterior, L_siguiente, posicion, e);
      if (e >= 0.0) {
        const double P = vehiculo.carga_eje[i];
        const double dtheta = variacion_azimut_re1(b);
        const std::string cola = " " + fijo_carro_km(e, 2) + " S " + std::to_string(b);
        if (std::fabs(dtheta) > kVariacionAzimutCurva) {
          // Radius from the bar chord: 4 m bars turning 0.4 grads give 2/sin(0.2 grads) = 637 m. R
          // keeps the sign of dtheta, which gives the force its direction.
          const double R = (L / D / 2.0) / std::sin(dtheta / 2.0 * std::numbers::pi / 200.0);
          l.push_back("S K L Y K " + fijo_carro_km(c * P * I * V * V / R / 10.0, 2) + cola);
        }
        l.push_back("S K G Z K " + fijo_carro_km(-P * I, 2) + cola);
        l.push_back("S M L X K " + fijo_carro_km(I * P * ecc, 2) + cola);
        // The nosing force shares 10 t among the axles, 2.5 t each for four, without impact
        // factor, and takes the sign of dtheta as R does.
        if (PuenteFFCC)
          l.push_back("S K L Y K " + fijo_carro_km(dtheta < 0.0 ? -10.0 / n : 10.0 / n, 2) + cola);
      }
      l.push_back("");
    }
  };

  const Lineas cabeza = {"", "L 'Carro I=" + fijo_carro_km(I, 3) + "'", "",
                         "/ Carro de " + fijo_carro_km(peso_carro(vehiculo), 0) + " t", ""};
  Lineas primero = cabeza, segundo = cabeza;
  const int m = CargasTablero.carros_vano[vano];
  const auto& ecc = CargasTablero.excentricidades[vano];
  if (m <= 2) {
    bloques(ecc[1], primero);
    bloques(ecc[2], segundo);
  } else {
    for (int k = 1; k <= m; ++k) {
      if (ecc[k] > 0.0) {
        bloques(ecc[k], primero);
        primero.push_back("");
      } else if (ecc[k] < 0.0) {
        bloques(ecc[k], segundo);
        segundo.push_back("");
      }
    }
  }
  primero.push_back("E");
  segundo.push_back("E");
  auto escribe = [&](int numero, const Lineas& l) {
    escribe_archivo_km(carpeta, "kmb" + std::to_string(numero) + ".inp", [&](TArchivoTexto& f) {
      for (const std::string& linea : l) f.escribe_linea(linea);
    });
  };
  // Both texts are complete before the first file is created, so a failure while placing axles
  // leaves neither written.
  escribe(caso, primero);
  escribe(caso + 1, segundo);
}
