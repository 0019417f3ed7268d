// The stochastic variable: reading the sample, its statistics, the empirical and the normal
// distributions and their files.

#include "cracks/variable_estocastica.hpp"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lectura_numeros.hpp"
#include "common/numeros.hpp"

namespace cracks {

namespace {

// Reads a sample, derives its statistics and writes its empirical and normal distributions.
// LeeVariable fills Valores and NumValores, Ordena copies them sorted into Ordenados, and
// FrecuenciaAcumulada counts in that copy, so the three must run in this order.
// EscribeDistribucionMuestra runs the whole chain from a table; EscribeDistribucionNormal reads no
// table and works on the sample already held, so it comes after a reading.
constexpr char kArchivoLog[] = "RUd.LOG";
constexpr char kArchivoMuestra[] = "VariableEsto.STS";
constexpr char kArchivoNormal[] = "Normal.DAT";
// The normal curve spans mean - 10 deviations to mean + 10 deviations in 200 steps.
constexpr int kPuntosNormal = 200;
constexpr int kPanelesSimpson = 100;

// "x F" with width 10 and 5 decimals each.
std::string linea_par(double x, double y) {
  return formatea_fijo(x, 5, 10) + " " + formatea_fijo(y, 5, 10);
}

}  // namespace

void TVarEstocastica::LeeVariable(const std::string& archivo, const std::string& cabecera,
                                  int columna) {
  TArchivoTexto f;
  abre_lectura(f, archivo);
  cabecera_log(cabecera, f, kArchivoLog);
  // The old sample is cleared only once the file is open and the header found; if either step
  // throws, the object keeps its previous values.
  Valores.clear();
  NumValores = 0;
  int n = 0;
  TCampos campos;
  separa_campos(f.lee_linea(), ' ', n, campos);
  // The loop tests a line already split into campos, hence one reading before it and one at the
  // end of each pass. Checking n first keeps campos[columna] from being read on a line too short
  // to have it.
  while (!f.fin_archivo() && n >= columna) {
    double valor = 0.0;
    bool ok = true;
    lee_real_flag(campos[columna], valor, ok);
    // A field that is no number still takes its place in the sample and counts in n: 0.20, 0.10,
    // 0, 0.10, 0.30 has mean 0.14, not 0.175.
    Valores.push_back(ok ? valor : 0.0);
    ++NumValores;
    separa_campos(f.lee_linea(), ' ', n, campos);
  }
  f.cierra();
}

double TVarEstocastica::Media() const {
  if (NumValores < 1) return 0.0;
  double suma = 0.0;
  for (int i = 0; i < NumValores; ++i) suma += Valores[i];
  return suma / NumValores;
}

double TVarEstocastica::DesviacionTipica() const {
  if (NumValores < 2) return 0.0;
  const double media = Media();
  double suma = 0.0;
  for (int i = 0; i < NumValores; ++i) suma += (Valores[i] - media) * (Valores[i] - media);
  return std::sqrt(suma / (NumValores - 1));
}

void TVarEstocastica::Ordena(bool ascendente) {
  // Needs NumValores no greater than the size of Valores, or the range would run past its end.
  Ordenados.assign(Valores.begin(), Valores.begin() + NumValores);
  const int n = static_cast<int>(Ordenados.size());
  // After pass j, position j holds its final value. Ascending, {3, 1, 2, 1} becomes {1, 3, 2, 1}
  // after the first pass and {1, 1, 3, 2} after the second. The comparisons grow with the square
  // of n.
  for (int j = 0; j < n; ++j) {
    for (int k = j + 1; k < n; ++k) {
      const bool fuera = ascendente ? Ordenados[j] > Ordenados[k] : Ordenados[j] < Ordenados[k];
      if (fuera) std::swap(Ordenados[j], Ordenados[k]);
    }
  }
}

double TVarEstocastica::FrecuenciaAcumulada(double x) const {
  if (NumValores < 1) return 0.0;
  int cuenta = 0;
  for (double valor : Ordenados) {
    // Stopping at the first greater value is right only in ascending order: with 3, 2, 1, 1 and x
    // = 2 it would stop at once and give 0.
    if (valor > x) break;
    ++cuenta;
  }
  return static_cast<double>(cuenta) / NumValores;
}

double TVarEstocastica::DensidadNormal(double sigma, double mu, double x) {
  // Written as a negated comparison so that a NaN sigma is also turned away, which sigma <= 0
  // would let through.
  if (!(sigma > 0.0)) return 0.0;
  const double z = x - mu;
  return std::exp(-z * z / (2.0 * sigma * sigma)) / (sigma * std::sqrt(2.0 * std::numbers::pi));
}

double TVarEstocastica::DistribucionNormal(double sigma, double mu, double x) {
  if (!(sigma > 0.0)) return 0.0;
  // Stands in for minus infinity: the area of the curve below it is far smaller than the 5
  // decimals written.
  const double a = mu - 10.0 * sigma;
  // Half a panel, as each panel also needs its middle point. For sigma 1, mu 0 and x 0, a is -10,
  // h is 0.05 and a panel is 0.1 wide.
  const double h = (x - a) / (2 * kPanelesSimpson);
  double suma = 0.0;
  for (int j = 0; j < kPanelesSimpson; ++j) {
    const double aj = a + 2.0 * h * j;
    suma += (DensidadNormal(sigma, mu, aj) + 4.0 * DensidadNormal(sigma, mu, aj + h) +
             DensidadNormal(sigma, mu, aj + 2.0 * h)) *
            (2.0 * h) / 6.0;
  }
  return suma;
}

std::string TVarEstocastica::EscribeDistribucionMuestra(const std::string& ruta_tabla,
                                                        const std::string& cabecera,
                                                        int columna) {
  std::string nombre;
  std::string carpeta;
  separa_ruta_archivo(ruta_tabla, nombre, carpeta);
  LeeVariable(ruta_tabla, cabecera, columna);
  Ordena(true);
  std::vector<std::string> lineas{"."};
  // Equal values each write a line with the same share: 25, 30, 30, 35 gives 0.25, 0.75, 0.75, 1.
  for (double x : Ordenados) lineas.push_back(linea_par(x, FrecuenciaAcumulada(x)));
  const std::string archivo_muestra = carpeta + kArchivoMuestra;
  escribe_archivo_completo(archivo_muestra, lineas);
  return archivo_muestra;
}

std::string TVarEstocastica::EscribeDistribucionNormal(const std::string& ruta_tabla) const {
  std::string nombre;
  std::string carpeta;
  separa_ruta_archivo(ruta_tabla, nombre, carpeta);
  const double media = Media();
  const double desviacion = DesviacionTipica();
  std::vector<std::string> lineas = {"[Función de Distribución Normal - Media = " +
                                         formatea_fijo(media, 2) + " - Desv. Típica = " +
                                         formatea_fijo(desviacion, 2),
                                     "."};
  // A deviation of 0 (fewer than two values, or all equal) defines no curve.
  if (desviacion > 0.0) {
    for (int i = 1; i <= kPuntosNormal; ++i) {
      // Starting at i = 1 skips the lower limit itself, where the integral is 0; i = 100 falls on
      // the mean, with a distribution of about 0.5.
      const double x = media - 10.0 * desviacion + (10.0 * desviacion / 100.0) * i;
      lineas.push_back(linea_par(x, DistribucionNormal(desviacion, media, x)));
    }
  }
  const std::string archivo_normal = carpeta + kArchivoNormal;
  escribe_archivo_completo(archivo_normal, lineas);
  return archivo_normal;
}

}  // namespace cracks
