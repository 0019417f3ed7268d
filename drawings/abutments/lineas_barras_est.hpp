#pragma once
// The lines and blocks of the bar-definition files of one abutment, as the bar families build them:
// the items of a geometry line, the point table as the families read it, the data and hook lines,
// the blocks and the two open files of a generator pass (the files and the generator that writes
// them are described in definicion_barras_est.hpp).
//
// Formats: every real of a point or of the data line is fixed with 3 decimals right-aligned in 20
// characters; relative points are two-digit exponential values (" 9.6E+0000", "-1.9E+0001").

#include <string>
#include <string_view>
#include <vector>

#include "common/archivo_texto.hpp"
#include "drawings/abutments/datos_estribos.hpp"
#include "drawings/detailing/mediciones_despiece.hpp"
#include "drawings/detailing/replanteo_barras.hpp"

// ---- Items of a geometry line (each written after a ',') ----

// An absolute point: X and Y each right-aligned in 20 characters with 3 decimals (40 characters).
std::string punto_barra_est(double x, double y);
// A text item ("0.00 0.00", "1000.00>0.00", "<dimension>>0.00"): right-aligned in 20 characters,
// or as it stands when `alineado` is false.
std::string texto_barra_est(std::string_view texto, bool alineado = true);
// One value in the two-digit exponential form: sign or blank, d.d, "E", sign, four digits.
std::string exponencial_barra_est(double valor);
// A relative point: X and Y in that form with nothing between them.
std::string punto_relativo_barra_est(double x, double y);

// ---- Points of the table ----

// The point table as the families read it: Pk, mixed points (Xa, Yb) moved by a constant, the
// directions and distances between points.
class PuntosBarrasEst {
 public:
  explicit PuntosBarrasEst(const Ptos& p) : p_(p) {}
  double X(int k) const { return p_.Ptos_x[k]; }
  double Y(int k) const { return p_.Ptos_y[k]; }
  // Pk, moved by (dx, dy), as a point item.
  std::string P(int k, double dx = 0.0, double dy = 0.0) const {
    return punto_barra_est(X(k) + dx, Y(k) + dy);
  }
  // (Xa, Yb), moved by (dx, dy), as a point item.
  std::string XY(int a, int b, double dx = 0.0, double dy = 0.0) const {
    return punto_barra_est(X(a) + dx, Y(b) + dy);
  }
  // Direction in degrees from Pa to Pb.
  double ang(int a, int b) const;
  // Direction in degrees from the mixed point (Xa, Yb) to Pc.
  double ang(int a, int b, int c) const;
  double dist(int a, int b) const;

 private:
  const Ptos& p_;
};

// ---- Lines ----

// A geometry line: the kind ('1' or '4') right-aligned in 5, then "," + item for every item.
std::string linea_geometria_est(char tipo, const std::vector<std::string>& items);
// The final polyline of a family without a distinct last bar.
std::string linea_marcador_est(char tipo);
// The hook line: length and angle of hook 1, length and angle of hook 2 (m, degrees).
std::string linea_patillas_est(double longitud1, double angulo1, double longitud2, double angulo2);
// The 15-column data line of an item; `cara` is "SUP" or "INF", the sides '+' or '-'.
std::string linea_datos_est(const grupo_barras& item, std::string_view cara, char lado_inicial,
                            char lado_final);
// The two head lines of the bar-definition file.
std::string cabecera_titulos_est();   // "[nro_posi]"
std::string cabecera_columnas_est();  // the column titles

// ---- Blocks ----

// One group of four lines of a block (each a whole line without its break).
struct grupo_lineas_est {
  std::string reparto;   // distribution line
  std::string inicial;   // initial polyline
  std::string final_;    // final polyline (or linea_marcador_est)
  std::string patillas;  // hook line
};

// One bar position.
struct bloque_barras_est {
  std::string etiqueta;  // family and item, e.g. "armadura_zapatas.principal_inferior"
  grupo_barras item;     // the item's values as written into the data line
  std::string cara;      // "SUP" or "INF"
  char lado_inicial = '+';
  char lado_final = '+';
  std::vector<grupo_lineas_est> grupos;
};

// The two open files and the position counter of one generator pass.
struct salida_barras_est {
  TArchivoTexto& aux;   // BaseObra + n + "Barra.Aux"
  TArchivoTexto& tmp1;  // BaseObra + "Med" + n + ".tMp1"
  int posicion = 1;     // the number of the next block
};

// Writes the Aux line (the position, ten blanks, "datos_armadura[n_secc]." + etiqueta) and the
// block; the counter then passes the block's groups and, when `anuncia`, the memo gets
// "Generando armadura <counter>".
void escribe_bloque_barras_est(salida_barras_est& salida, const bloque_barras_est& bloque,
                               bool anuncia = true);

// The memo line "Generando armadura <posicion>".
void anuncia_posicion_barras_est(int posicion);
// A block left out that still uses its number: the counter advances and is announced.
void salta_bloque_barras_est(salida_barras_est& salida);

// The hook length 0.75 × the distance between two points, or the anchorage of `diametro` on
// `cara` when that distance is 0.
double patilla_distancia_est(double x1, double y1, double x2, double y2, int diametro,
                             std::string_view cara);
