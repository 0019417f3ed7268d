#pragma once
// What every sheet of an abutment does with its inputs before it draws: the texts of the records
// converted as the sheet uses them, bad data thrown as DatoHojaNoValido (saying why) so that the
// sheet reports it in one memo line of its own and draws nothing; and the small drawing steps
// over the sheet record (points stored and announced, layer, lines between points).

#include <initializer_list>
#include <string>
#include <utility>

#include "drawings/abutments/pasos_estribo.hpp"

// Bad data met while reading a sheet's inputs: why they cannot be used.
struct DatoHojaNoValido {
  std::string motivo;
};

// The real of a record text (point as decimal separator, blanks around it ignored). A text that is
// not a finite number throws DatoHojaNoValido{nombre + " no es un número (" + texto + ")"}.
double lee_real_hoja(const std::string& texto, const std::string& nombre);

// Whether a record text is a whole number of at most a million in size (a count of columns,
// piles or bearings); its value in `v`.
bool es_cuenta_hoja(const std::string& texto, double& v);

// The progress line that announces a constructed point: "Procesando:Ptos[n]".
void anuncia_punto_hoja(int n);

// The drawing steps of a sheet over its record: the point table, the layer of the next entities
// (colour by layer) and lines between stored points, on the sheet's entity file.
struct TrazoHoja {
  explicit TrazoHoja(datos_hoja_estribo& h) : hoja(h), puntos(h.puntos) {}

  double X(int n) const { return puntos.Ptos_x[n]; }
  double Y(int n) const { return puntos.Ptos_y[n]; }
  // Stores point n.
  void pon(int n, double x, double y) {
    puntos.Ptos_x[n] = x;
    puntos.Ptos_y[n] = y;
  }
  // Announces point n on the memo, then stores it.
  void anuncia(int n, double x, double y) {
    anuncia_punto_hoja(n);
    pon(n, x, y);
  }
  void capa(const char* nombre) {
    hoja.atributos.Capa = nombre;
    hoja.atributos.Entero2 = 0;
  }
  void linea(double x1, double y1, double x2, double y2);
  void linea(int a, int b) { linea(X(a), Y(a), X(b), Y(b)); }
  void lineas(std::initializer_list<std::pair<int, int>> l) {
    for (const auto& [a, b] : l) linea(a, b);
  }

  datos_hoja_estribo& hoja;
  Ptos& puntos;
};
