#pragma once
// Bounds-checked tables. The original's fixed arrays (often 1-based) become TablaFija with the same
// bounds; its dynamic arrays (indexed from 0) become Arreglo. An index out of range throws
// ErrorRango, which ends the request with its message, never a write outside the table.

#include <string>
#include <vector>

#include "common/errores.hpp"

[[noreturn]] void lanza_fuera_de_rango(long long indice, long long minimo, long long maximo);

template <class T, int Min, int Max>
class TablaFija {
  static_assert(Max >= Min, "a table needs at least one entry");

 public:
  static constexpr int minimo = Min;
  static constexpr int maximo = Max;
  static constexpr int tamano = Max - Min + 1;

  TablaFija() : datos_(tamano) {}
  explicit TablaFija(const T& valor) : datos_(tamano, Celda{valor}) {}

  T& operator[](long long i) {
    if (i < Min || i > Max) lanza_fuera_de_rango(i, Min, Max);
    return datos_[static_cast<std::size_t>(i - Min)].v;
  }
  const T& operator[](long long i) const {
    if (i < Min || i > Max) lanza_fuera_de_rango(i, Min, Max);
    return datos_[static_cast<std::size_t>(i - Min)].v;
  }
  void llena(const T& valor) { datos_.assign(tamano, Celda{valor}); }
  bool operator==(const TablaFija&) const = default;

 private:
  // Each entry in a cell of its own, so that a table of booleans holds real booleans.
  struct Celda {
    T v{};
    bool operator==(const Celda&) const = default;
  };
  std::vector<Celda> datos_;
};

// Dynamic array indexed from 0 with checked indexing; the rest is std::vector's.
template <class T>
class Arreglo : public std::vector<T> {
 public:
  using std::vector<T>::vector;
  T& operator[](long long i) {
    if (i < 0 || i >= static_cast<long long>(this->size()))
      lanza_fuera_de_rango(i, 0, static_cast<long long>(this->size()) - 1);
    return std::vector<T>::operator[](static_cast<std::size_t>(i));
  }
  const T& operator[](long long i) const {
    if (i < 0 || i >= static_cast<long long>(this->size()))
      lanza_fuera_de_rango(i, 0, static_cast<long long>(this->size()) - 1);
    return std::vector<T>::operator[](static_cast<std::size_t>(i));
  }
  // The platform's Length and SetLength (new entries are zero / empty).
  int longitud() const { return static_cast<int>(this->size()); }
  void fija_longitud(long long n) { this->resize(n < 0 ? 0 : static_cast<std::size_t>(n)); }
};

// Booleans: the same checked indexing over std::vector<bool>'s references.
template <>
class Arreglo<bool> : public std::vector<bool> {
 public:
  using std::vector<bool>::vector;
  std::vector<bool>::reference operator[](long long i) {
    if (i < 0 || i >= static_cast<long long>(size()))
      lanza_fuera_de_rango(i, 0, static_cast<long long>(size()) - 1);
    return std::vector<bool>::operator[](static_cast<std::size_t>(i));
  }
  bool operator[](long long i) const {
    if (i < 0 || i >= static_cast<long long>(size()))
      lanza_fuera_de_rango(i, 0, static_cast<long long>(size()) - 1);
    return std::vector<bool>::operator[](static_cast<std::size_t>(i));
  }
  int longitud() const { return static_cast<int>(size()); }
  void fija_longitud(long long n) { resize(n < 0 ? 0 : static_cast<std::size_t>(n)); }
};

// The dynamic arrays passed between the engines.
using TReales = Arreglo<double>;
using TRealArray = Arreglo<double>;
using TIntArray = Arreglo<int>;
using TEnteros = Arreglo<int>;
using TAlfaNum = Arreglo<std::string>;
using TDoubleMatrix = Arreglo<Arreglo<double>>;
using TMatrizX = Arreglo<double>;
// A string list (the platform's TStringList as the Parts use it: lines in order).
using TListaTextos = std::vector<std::string>;
