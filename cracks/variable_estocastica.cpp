// The stochastic variable: reading the sample, its statistics, the empirical and the normal
// distributions, their files and their chart.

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
#include "ventanas_comunes/llenado_graficos.hpp"

namespace cracks {

namespace {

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

// Fills series `numero` (from 1) from the file's columns 1 and 2, after the header ".".
void dibuja_archivo(ui::Chart& grafico, int numero, const std::string& archivo,
                    const std::string& titulo, bool limpia) {
  TNumerosCampo campos_x;
  TNumerosCampo campos_y;
  TColoresSerie colores;
  campos_x[1] = 1;
  campos_y[1] = 2;
  colores[1] = grafico.Series(numero - 1)->SeriesColor;
  llena_series_desde_serie(numero, archivo, grafico, ".", titulo, false, 0, 1, campos_x, campos_y,
                           colores, kArchivoLog, limpia);
}

}  // namespace

void TVarEstocastica::LeeVariable(const std::string& archivo, const std::string& cabecera,
                                  int columna) {
  TArchivoTexto f;
  abre_lectura(f, archivo);
  cabecera_log(cabecera, f, kArchivoLog);
  Valores.clear();
  NumValores = 0;
  int n = 0;
  TCampos campos;
  separa_campos(f.lee_linea(), ' ', n, campos);
  while (!f.fin_archivo() && n >= columna) {
    double valor = 0.0;
    bool ok = true;
    lee_real_flag(campos[columna], valor, ok);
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
  Ordenados.assign(Valores.begin(), Valores.begin() + NumValores);
  const int n = static_cast<int>(Ordenados.size());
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
    if (valor > x) break;
    ++cuenta;
  }
  return static_cast<double>(cuenta) / NumValores;
}

double TVarEstocastica::DensidadNormal(double sigma, double mu, double x) {
  if (!(sigma > 0.0)) return 0.0;
  const double z = x - mu;
  return std::exp(-z * z / (2.0 * sigma * sigma)) / (sigma * std::sqrt(2.0 * std::numbers::pi));
}

double TVarEstocastica::DistribucionNormal(double sigma, double mu, double x) {
  if (!(sigma > 0.0)) return 0.0;
  const double a = mu - 10.0 * sigma;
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

void TVarEstocastica::AjustaNormal(ui::Chart& grafico, const std::string& ruta_tabla,
                                   const std::string& cabecera, const std::string& titulo_grafico,
                                   const std::string& rotulo, int columna, bool ajuste_normal) {
  std::string nombre;
  std::string carpeta;
  separa_ruta_archivo(ruta_tabla, nombre, carpeta);
  LeeVariable(ruta_tabla, cabecera, columna);
  Ordena(true);
  const double media = Media();
  const double desviacion = DesviacionTipica();

  std::vector<std::string> lineas{"."};
  for (double x : Ordenados) lineas.push_back(linea_par(x, FrecuenciaAcumulada(x)));
  const std::string archivo_muestra = carpeta + kArchivoMuestra;
  escribe_archivo_completo(archivo_muestra, lineas);

  ui::Serie& primera = *grafico.Series(0);
  primera.Active = true;
  primera.Title = rotulo;
  grafico.LeftAxis.Visible = true;
  grafico.LeftAxis.Title.Caption = "Probability Distribution";
  grafico.BottomAxis.Visible = true;
  grafico.BottomAxis.Title.Caption = rotulo;
  const std::string pie = "Mean Value = " + formatea_fijo(media, 2) +
                          "  Standard Dev. = " + formatea_fijo(desviacion, 2);
  if (grafico.Foot.Text.Count() == 0)
    grafico.Foot.Text.Add(pie);
  else
    grafico.Foot.Text[0] = pie;
  dibuja_archivo(grafico, 1, archivo_muestra, titulo_grafico, true);

  if (!ajuste_normal) return;
  lineas = {"[Función de Distribución Normal - Media = " + formatea_fijo(media, 2) +
                " - Desv. Típica = " + formatea_fijo(desviacion, 2),
            "."};
  // A deviation of 0 (fewer than two values, or all equal) defines no curve.
  if (desviacion > 0.0) {
    for (int i = 1; i <= kPuntosNormal; ++i) {
      const double x = media - 10.0 * desviacion + (10.0 * desviacion / 100.0) * i;
      lineas.push_back(linea_par(x, DistribucionNormal(desviacion, media, x)));
    }
  }
  const std::string archivo_normal = carpeta + kArchivoNormal;
  escribe_archivo_completo(archivo_normal, lineas);
  ui::Serie& gauss = *grafico.Series(21);
  gauss.Active = true;
  gauss.Title = "Gauss - Normal";
  dibuja_archivo(grafico, 22, archivo_normal, "", false);
}

}  // namespace cracks
