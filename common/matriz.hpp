#pragma once
// Small dense matrix of reals and its algebra: sizing and filling, copy, transpose, sum,
// difference, product, row echelon form and the least-squares solution of an overdetermined
// system through the normal equations.
//
// The operations are free routines. A routine that produces a matrix resizes its target and sets
// its two counts; the target may even be one of the operands (the result is built apart and moved
// in at the end). Elements are checked: an index beyond a matrix's rows or columns throws
// ErrorRango instead of touching memory outside it.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/tabla.hpp"

// One row of a matrix as seen through `datos[i]`: its entries, each checked against the row's
// length. A view: it stays valid until the matrix is sized again.
template <class T>
class FilaMatriz {
 public:
  FilaMatriz(T* p, std::int32_t n) : p_(p), n_(n) {}
  T& operator[](long long j) const {
    if (j < 0 || j >= n_) lanza_fuera_de_rango(j, 0, static_cast<long long>(n_) - 1);
    return p_[j];
  }
  T* data() const { return p_; }
  std::size_t size() const { return static_cast<std::size_t>(n_); }
  int longitud() const { return n_; }
  T* begin() const { return p_; }
  T* end() const { return p_ + n_; }

 private:
  T* p_;
  std::int32_t n_;
};

// The entries of a matrix, row after row in one block: sizing a matrix costs one allocation,
// not one a row.
class DatosMatriz {
 public:
  FilaMatriz<double> operator[](long long i) {
    comprueba_fila(i);
    return {v_.data() + i * columnas_, columnas_};
  }
  FilaMatriz<const double> operator[](long long i) const {
    comprueba_fila(i);
    return {v_.data() + i * columnas_, columnas_};
  }
  // Number of rows.
  int longitud() const { return filas_; }
  int columnas() const { return columnas_; }
  // filas x columnas entries, every one `valor` (negative counts give none).
  void dimensiona(int filas, int columnas, double valor);
  void intercambia_filas(long long a, long long b);

 private:
  void comprueba_fila(long long i) const {
    if (i < 0 || i >= filas_) lanza_fuera_de_rango(i, 0, static_cast<long long>(filas_) - 1);
  }
  std::vector<double> v_;
  std::int32_t filas_ = 0;
  std::int32_t columnas_ = 0;
};

class TMatriz {
 public:
  std::int32_t columnas = 0;
  std::int32_t filas = 0;
  // datos[i][j]: row i = 0 .. filas - 1, column j = 0 .. columnas - 1.
  DatosMatriz datos;
};

// filas x columnas elements, every one set to `valor`.
void dimensiona_matriz(TMatriz& m, int filas, int columnas, double valor);
// b = a.
void copia_matriz(const TMatriz& a, TMatriz& b);
// b = transpose of a.
void traspone_matriz(const TMatriz& a, TMatriz& b);
// c = a + b and c = a - b. Operands of different sizes throw ErrorRango.
void suma_matrices(const TMatriz& a, const TMatriz& b, TMatriz& c);
void resta_matrices(const TMatriz& a, const TMatriz& b, TMatriz& c);
// c = a·b. When a.columnas differs from b.filas, shows the message "No se pueden multiplicar..."
// and leaves c as an a.filas x b.columnas zero matrix.
void multiplica_matrices(const TMatriz& a, const TMatriz& b, TMatriz& c);
// b = row echelon form of a (Gaussian elimination with partial pivoting, below the pivots only;
// a column whose candidates are all exactly zero has no pivot and is skipped).
void escalona_matriz(const TMatriz& a, TMatriz& b);
// Least-squares solution of a·x = y (a: m x n, y: m x 1) through the normal equations. The caller
// sizes x as n x 1 (at least); only its column 0, rows 0 .. n - 1 are written. Returns false, with
// those entries 0 and no message, when the normal matrix is singular (the columns of a are linearly
// dependent, some column has no pivot) or when y's rows do not match a's (the product shows its
// message).
bool minimos_cuadrados_matriz(const TMatriz& a, const TMatriz& y, TMatriz& x);
