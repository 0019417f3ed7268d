#include "common/matriz.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "common/avisos.hpp"
#include "common/errores.hpp"

namespace {

std::string tamano(const TMatriz& m) {
  return std::to_string(m.filas) + " x " + std::to_string(m.columnas);
}

// Sum and difference need operands of the same size; anything else would read past one of them.
void comprueba_mismo_tamano(const TMatriz& a, const TMatriz& b) {
  if (a.filas != b.filas || a.columnas != b.columnas)
    throw ErrorRango("Matrices de distinto tamaño (" + tamano(a) + " y " + tamano(b) + ")");
}

// c = a + signo·b.
void combina(const TMatriz& a, const TMatriz& b, double signo, TMatriz& c) {
  comprueba_mismo_tamano(a, b);
  TMatriz r;
  dimensiona_matriz(r, a.filas, a.columnas, 0.0);
  for (int i = 0; i < a.filas; ++i)
    for (int j = 0; j < a.columnas; ++j)
      r.datos[i][j] = r.datos[i][j] + a.datos[i][j] + signo * b.datos[i][j];
  c = std::move(r);
}

}  // namespace

void dimensiona_matriz(TMatriz& m, int filas, int columnas, double valor) {
  m.filas = filas;
  m.columnas = columnas;
  m.datos.dimensiona(filas, columnas, valor);
}

void DatosMatriz::dimensiona(int filas, int columnas, double valor) {
  filas_ = std::max(filas, 0);
  columnas_ = std::max(columnas, 0);
  v_.assign(static_cast<std::size_t>(filas_) * static_cast<std::size_t>(columnas_), valor);
}

void DatosMatriz::intercambia_filas(long long a, long long b) {
  if (a == b) return;
  const FilaMatriz<double> fa = (*this)[a];
  const FilaMatriz<double> fb = (*this)[b];
  std::swap_ranges(fa.begin(), fa.end(), fb.begin());
}

void copia_matriz(const TMatriz& a, TMatriz& b) {
  TMatriz r;
  dimensiona_matriz(r, a.filas, a.columnas, 0.0);
  for (int i = 0; i < a.filas; ++i)
    for (int j = 0; j < a.columnas; ++j) r.datos[i][j] = a.datos[i][j];
  b = std::move(r);
}

void traspone_matriz(const TMatriz& a, TMatriz& b) {
  TMatriz r;
  dimensiona_matriz(r, a.columnas, a.filas, 0.0);
  for (int i = 0; i < r.filas; ++i)
    for (int j = 0; j < r.columnas; ++j) r.datos[i][j] = a.datos[j][i];
  b = std::move(r);
}

void suma_matrices(const TMatriz& a, const TMatriz& b, TMatriz& c) { combina(a, b, 1.0, c); }

void resta_matrices(const TMatriz& a, const TMatriz& b, TMatriz& c) { combina(a, b, -1.0, c); }

void multiplica_matrices(const TMatriz& a, const TMatriz& b, TMatriz& c) {
  TMatriz r;
  dimensiona_matriz(r, a.filas, b.columnas, 0.0);
  const bool compatibles = a.columnas == b.filas;
  if (compatibles) {
    for (int i = 0; i < a.filas; ++i)
      for (int j = 0; j < b.columnas; ++j)
        for (int k = 0; k < a.columnas; ++k) r.datos[i][j] += a.datos[i][k] * b.datos[k][j];
  }
  c = std::move(r);
  if (!compatibles)
    muestra_mensaje(
        "No se pueden multiplicar dos matrices si el número de columnas de la primera (" +
        std::to_string(a.columnas) + ")" + "\r" +
        "no es igual al número de filas de la segunda (" + std::to_string(b.filas) + ")");
}

void escalona_matriz(const TMatriz& a, TMatriz& b) {
  TMatriz e;
  copia_matriz(a, e);
  auto& d = e.datos;
  int r = 0;  // pivot row
  int c = 0;  // pivot column
  while (r <= e.filas - 1 && c <= e.columnas - 1) {
    // Largest absolute value in the column from row r down; the first one wins ties.
    int p = r;
    for (int i = r + 1; i < e.filas; ++i)
      if (std::fabs(d[i][c]) > std::fabs(d[p][c])) p = i;
    if (d[p][c] == 0.0) {  // no pivot in this column: same row, next column
      ++c;
      continue;
    }
    if (p != r) d.intercambia_filas(r, p);
    // Right to left, so that the pivot itself is divided (and the column cleared) last.
    const double pivote = d[r][c];
    for (int j = e.columnas - 1; j >= 0; --j) d[r][j] = d[r][j] / pivote;
    for (int i = r + 1; i < e.filas; ++i)
      for (int j = e.columnas - 1; j >= 0; --j) d[i][j] = d[i][j] - d[i][c] * d[r][j];
    ++r;
    ++c;
  }
  b = std::move(e);
}

bool minimos_cuadrados_matriz(const TMatriz& a, const TMatriz& y, TMatriz& x) {
  const int n = a.columnas;
  // Zeros first: that is what a failure leaves, and a too small x stops here, before any work.
  for (int i = 0; i < n; ++i) x.datos[i][0] = 0.0;

  TMatriz t, normal, v, e;
  traspone_matriz(a, t);
  multiplica_matrices(t, a, normal);
  multiplica_matrices(t, y, v);
  if (y.filas != a.filas) return false;  // the product has shown its message

  // Augmented system [N | -v].
  TMatriz ampliada;
  dimensiona_matriz(ampliada, n, n + 1, 0.0);
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) ampliada.datos[i][j] = normal.datos[i][j];
    ampliada.datos[i][n] = -v.datos[i][0];
  }
  escalona_matriz(ampliada, e);

  // A column without pivot leaves a zero on the diagonal (the elimination clears the entries
  // below a pivot to exact zeros): the normal matrix is singular and there is no unique solution.
  for (int i = 0; i < n; ++i)
    if (e.datos[i][i] == 0.0) return false;

  for (int i = n - 1; i >= 0; --i) {
    double suma = 0.0;
    for (int k = n - 1; k >= i + 1; --k) suma += e.datos[i][k] * x.datos[k][0];
    x.datos[i][0] = -e.datos[i][n] - suma;
  }
  return true;
}
