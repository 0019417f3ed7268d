#pragma once
// Labels of the bars of the twin-girder 3D model: the name each bar has in the frame program. The
// model step writes them into the structure file and the bar listing (BaseObra + ".CBA"); the
// load-case steps and the post-processor find a bar by its label, in the listing or in the frame
// program's result texts. Every place that makes or reads a label does it here.
//
// Indices, all from 1: s an interior support (1 .. spans - 1); g a girder (1 .. n, n <= 20), or
// the pair of girders g - 1 and g (g = 2 .. n); j a top-slab strip (1 .. n + 1: strip 1 from the
// left deck edge to girder 1, strip j from girder j - 1 to girder j, strip n + 1 from girder n to
// the right edge); k a girder element (1 .. N) or a station (1 .. N + 1), N = spans x divisions
// (at most kMaxDivisionesTableroBJ = 1290).
//
// Families, with P the stride of the girder (or strip) index and B = 100 P the family's base:
//   pier shaft j of support s              10000 + 100 s + j     j = 1 .. 3
//   lintel bar j of support s              30000 + 100 s + j     j = 1 .. 23
//   girder g, element k                    1 B + P g + k
//   top slab, strip j, station k           2 B + P j + k
//   diaphragm profile p, pair g, station k (p + 2) B + P g + k   p = 1, 2
//   bottom slab, pair g, station k         5 B + P g + k
//   connection c of girder g, station k    (c + 5) B + P g + k   c = 1 (lowest) .. 5
//
// The stride. P = 1000 while a girder has at most 999 elements (stations up to 1000): these are
// the labels the model has always had (girder 100000 + 1000 g + k, and so on), so such a deck
// writes its files as it always did. A longer deck takes P = 10000 (B = 1,000,000): with 1000,
// station 1001 of girder g would take the label of station 1 of girder g + 1. Within a family
// P g + k is unique because 1 <= k <= P, and it stays below B (g <= 21, so P g + k <= 22 P), so
// the families never meet; piers and lintels stay below 100000 <= B.
//
// The frame program's range. The structure file gives a bar its label as a text of at most 8
// characters (kLargoEtiquetaBarraBJ: the bar line keeps the first 8) and the program names the bar
// by that text in its results; the readers look for the label between blanks, whatever its width.
// The largest label is connection 5 of girder 20 at the last station: 1,020,000 + 1000 = 1,021,000
// (7 digits) with P = 1000, and 10,200,000 + 1291 = 10,201,291 (8 digits) with P = 10000 on the
// longest deck (mayor_etiqueta_bj; the structure writer checks it against the 8 characters).
//
// The model holds two diaphragm profiles (the section, model and load-case steps refuse more): a
// third would fall on the bottom slab's family, a fourth on the lowest connection's.

#include "bridges/twin_girder/datos_obra_bj.hpp"

enum class FamiliaBarraBJ {
  Ninguna,
  Pila,
  Dintel,
  Viga,
  LosaSuperior,
  Diafragma,
  LosaInferior,
  Conexion
};

// What a label names, as EtiquetasBJ::barra reads it back: the family; `numero` the profile p of a
// diaphragm or the connection c (0 otherwise); `indice` s of a pier or lintel, g of a girder, pair
// or connection, j of a top-slab strip; `posicion` the element or station k, or the shaft or lintel
// bar j.
struct BarraEtiquetadaBJ {
  FamiliaBarraBJ familia = FamiliaBarraBJ::Ninguna;
  int numero = 0;
  int indice = 0;
  int posicion = 0;
  constexpr bool operator==(const BarraEtiquetadaBJ&) const = default;
};

// The labels of one deck of N elements per girder.
class EtiquetasBJ {
 public:
  // Elements per girder above which the stride is 10000.
  static constexpr int kMaxElementosPasoCorto = 999;

  constexpr explicit EtiquetasBJ(int elementos)
      : paso_(elementos <= kMaxElementosPasoCorto ? 1000 : 10000) {}

  constexpr int paso() const { return paso_; }

  static constexpr int pila(int s, int j) { return 10000 + 100 * s + j; }
  static constexpr int dintel(int s, int j) { return 30000 + 100 * s + j; }
  constexpr int viga(int g, int k) const { return de_familia(1, g, k); }
  constexpr int losa_superior(int j, int k) const { return de_familia(2, j, k); }
  constexpr int diafragma(int p, int g, int k) const { return de_familia(p + 2, g, k); }
  constexpr int losa_inferior(int g, int k) const { return de_familia(5, g, k); }
  constexpr int conexion(int c, int g, int k) const { return de_familia(c + 5, g, k); }

  // The bar a label names; Ninguna for a number no bar of this scheme takes.
  constexpr BarraEtiquetadaBJ barra(int etiqueta) const {
    BarraEtiquetadaBJ b;
    const int base = 100 * paso_;
    if (etiqueta < base) {
      const int s = (etiqueta % 10000) / 100, j = etiqueta % 100;
      if (s < 1 || j < 1) return b;
      if (etiqueta / 10000 == 1) b.familia = FamiliaBarraBJ::Pila;
      if (etiqueta / 10000 == 3) b.familia = FamiliaBarraBJ::Dintel;
      if (b.familia != FamiliaBarraBJ::Ninguna) {
        b.indice = s;
        b.posicion = j;
      }
      return b;
    }
    const int familia = etiqueta / base, resto = etiqueta % base;
    if (familia > 10 || resto < 1) return b;
    b.indice = (resto - 1) / paso_;
    b.posicion = resto - paso_ * b.indice;
    if (familia == 1) b.familia = FamiliaBarraBJ::Viga;
    if (familia == 2) b.familia = FamiliaBarraBJ::LosaSuperior;
    if (familia == 3 || familia == 4) {
      b.familia = FamiliaBarraBJ::Diafragma;
      b.numero = familia - 2;
    }
    if (familia == 5) b.familia = FamiliaBarraBJ::LosaInferior;
    if (familia >= 6) {
      b.familia = FamiliaBarraBJ::Conexion;
      b.numero = familia - 5;
    }
    return b;
  }

 private:
  constexpr int de_familia(int familia, int indice, int k) const {
    return familia * 100 * paso_ + paso_ * indice + k;
  }
  int paso_;
};

// Connections of a girder at one station at most (six levels: girder centroid, top slab, bottom
// slab, support depth and the two profiles).
inline constexpr int kMaxConexionesBJ = 5;

// The largest label of a deck of N elements and n girders (connection 5 of girder n at station
// N + 1; the top slab's strip n + 1 is one family lower).
constexpr int mayor_etiqueta_bj(int elementos, int vigas) {
  return EtiquetasBJ(elementos).conexion(kMaxConexionesBJ, vigas, elementos + 1);
}

// Decimal digits of a label.
constexpr int cifras_etiqueta_bj(int etiqueta) {
  int n = 1;
  for (; etiqueta >= 10; etiqueta /= 10) ++n;
  return n;
}

static_assert(mayor_etiqueta_bj(EtiquetasBJ::kMaxElementosPasoCorto, kMaxVigasBJ) == 1021000);
static_assert(mayor_etiqueta_bj(kMaxDivisionesTableroBJ, kMaxVigasBJ) == 10201291);
