#pragma once
// A stochastic variable of the crack database: a sample of reals read from one column of an
// analysis table, its mean and standard deviation, its empirical cumulative distribution and the
// fitted normal distribution, written to two files (the selection window plots them:
// cracks/ventanas/grafico_variable_estocastica.hpp).
//
// Conventions:
//  - Columns count from 1 (1 to 80), as the fields of the blank-separated data lines.
//  - The standard deviation is the sample one, over n - 1.
//  - A sample with no value has mean 0; one with fewer than two values has deviation 0. The
//    normal density and distribution of a deviation that is not positive are 0 (the curve is not
//    defined), and no curve points are written for it.
//  - Files, both in the folder of the table read (Windows-1252, CR LF):
//      "VariableEsto.STS": "."; then per sorted value x: x and F(x), each width 10 with 5
//        decimals, joined by one blank. An empty sample writes the "." line alone.
//      "Normal.DAT": "[Función de Distribución Normal - Media = <mean> - Desv. Típica = <dev>"
//        (2 decimals), "."; then 200 lines x and Phi(x) as above, x from mean - 9.9 dev to
//        mean + 10 dev in steps of dev / 10. With a deviation of 0 only the two first lines.

#include <string>
#include <vector>

namespace cracks {

class TVarEstocastica {
 public:
  std::vector<double> Valores;    // the sample, in file order
  int NumValores = 0;             // its length
  std::vector<double> Ordenados;  // sorted copy of Valores (Ordena)

  // Reads column `columna` of the data lines after the header `cabecera` of `archivo` (the search
  // is traced to "RUd.LOG" with GOLT_DEPURACION=1; a missing header halts). The sample ends at the
  // first line with fewer fields, and the line read at the end of the file is not taken (the tables
  // end with "EOD"); a field that is not a number enters as 0.
  void LeeVariable(const std::string& archivo, const std::string& cabecera, int columna);

  double Media() const;
  double DesviacionTipica() const;

  // Ordenados becomes Valores sorted by exchanges (equal values are never swapped).
  void Ordena(bool ascendente);

  // Share of the values of Ordenados (ascending) not greater than x; 0 for an empty sample.
  double FrecuenciaAcumulada(double x) const;

  // Normal density and distribution (Simpson's rule, 100 panels from mu - 10 sigma to x).
  static double DensidadNormal(double sigma, double mu, double x);
  static double DistribucionNormal(double sigma, double mu, double x);

  // Reads the sample from column `columna` of the table `ruta_tabla` (LeeVariable), sorts it
  // ascending and writes "VariableEsto.STS" beside the table; returns that file.
  std::string EscribeDistribucionMuestra(const std::string& ruta_tabla, const std::string& cabecera,
                                         int columna);
  // Writes "Normal.DAT" of the sample beside the table `ruta_tabla`; returns that file.
  std::string EscribeDistribucionNormal(const std::string& ruta_tabla) const;
};

}  // namespace cracks
