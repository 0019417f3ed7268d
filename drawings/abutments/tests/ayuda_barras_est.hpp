#pragma once

// Hand formatters for the expected bar-definition (.tMp1) and Aux files of the abutment bar
// families. They write the block layout column by column with snprintf or from hand-typed texts
// and never call the writer under test, so the comparisons stay an independent check:
//   "#<pos>", the data line (width 5, then 14 columns of one blank and 20 characters, reals with
//   3 decimals), groups of distribution line, initial and final polylines (kind in 5, then ","
//   and the items) and the hook line, then "."; the Aux line is the position, ten blanks and the
//   item's label. Lines end in CR LF.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/archivo_texto.hpp"
#include "drawings/abutments/definicion_barras_est.hpp"
#include "drawings/detailing/mediciones_despiece.hpp"
#include "drawings/detailing/replanteo_barras.hpp"

namespace ayuda_barras_be {

// ---- Columns ----

inline std::string f203_be(double v) {
  char b[64];
  std::snprintf(b, sizeof b, "%20.3f", v);
  return b;
}
inline std::string d20_be(int v) {
  char b[64];
  std::snprintf(b, sizeof b, "%20d", v);
  return b;
}
// A text right-aligned in 20 (or in 5, the width of the first column of the data line).
inline std::string s20_be(const std::string& t) { return std::string(20 - t.size(), ' ') + t; }
inline std::string s5_be(const std::string& t) { return std::string(5 - t.size(), ' ') + t; }

// ---- Polyline and hook lines ----

// A polyline of kind `tipo`: four blanks, the kind, then "," and each item.
inline std::string polilinea_be(const std::string& tipo, const std::vector<std::string>& items) {
  std::string l = std::string(4, ' ') + tipo;
  for (const auto& i : items) l += "," + i;
  return l;
}
inline std::string polilinea_be(char tipo, const std::vector<std::string>& items) {
  return polilinea_be(std::string(1, tipo), items);
}
inline std::string g1_be(const std::vector<std::string>& items) { return polilinea_be('1', items); }

// A point item typed by hand: X and Y each right-aligned in 20.
inline std::string pt_texto_be(const std::string& x, const std::string& y) {
  return s20_be(x) + s20_be(y);
}

// The final polyline that only carries the anchorage text `a` ("1000.00" for none).
inline std::string anclada_be(const std::string& a, char tipo = '1') {
  return polilinea_be(tipo, {s20_be("0.00 0.00"), s20_be("0.00 0.00"), s20_be(a + ">0.00"),
                             s20_be(a + " 0.00"), s20_be("0.00 0.00")});
}
// The placeholder final polyline of a bar without anchorage.
inline std::string marca_be(char tipo = '1') { return anclada_be("1000.00", tipo); }

// The hook line: length and angle at each end, %20.3f joined by one blank.
inline std::string patillas_be(double l1, double a1, double l2, double a2) {
  return f203_be(l1) + " " + f203_be(a1) + " " + f203_be(l2) + " " + f203_be(a2);
}
// The hook line with its four values typed by hand.
inline std::string patillas_texto_be(const std::string& l1, const std::string& a1,
                                     const std::string& l2, const std::string& a2) {
  return s20_be(l1) + " " + s20_be(a1) + " " + s20_be(l2) + " " + s20_be(a2);
}

// ---- Data line ----

// The columns of the data line in file order; -1000 where the data give nothing.
struct ColumnasBe {
  int phi1 = -1000;
  double s1 = -1000;
  int n1 = -1000;
  double l = -1000;
  int capas = -1000;
  double sep_v = -1000;
  std::string cara = std::string();
  int phi2 = -1000;
  double s2 = -1000;
  int n2 = -1000;
  int veces = -1000;
  char lado_inicial = '+';
  char lado_final = '+';
};
inline std::string linea_datos_be(const ColumnasBe& c) {
  char b[16];
  std::snprintf(b, sizeof b, "%5d", c.phi1);
  return std::string(b) + " " + f203_be(c.s1) + " " + d20_be(c.n1) + " " + f203_be(c.l) + " " +
         d20_be(c.capas) + " " + f203_be(c.sep_v) + " " + s20_be(c.cara) + " " + d20_be(c.phi2) +
         " " + f203_be(c.s2) + " " + d20_be(c.n2) + " " + d20_be(c.veces) + " " + s20_be("CIM") +
         " " + s20_be("100") + " " + s20_be(std::string(1, c.lado_inicial)) + " " +
         s20_be(std::string(1, c.lado_final));
}
// The data line with every column typed by hand: the first in 5, the others in 20 after a blank.
inline std::string linea_datos_texto_be(const std::vector<std::string>& columnas) {
  std::string l = s5_be(columnas.at(0));
  for (std::size_t i = 1; i < columnas.size(); ++i) l += " " + s20_be(columnas[i]);
  return l;
}

// ---- Expected files ----

using GruposBe = std::vector<std::vector<std::string>>;

// Appends one block: its Aux line (position, ten blanks, label) and its "#", data, groups and "."
// lines.
inline void agrega_bloque_be(std::vector<std::string>& tmp1, std::vector<std::string>& aux, int pos,
                             const std::string& etiqueta, const std::string& linea_datos,
                             const GruposBe& grupos) {
  aux.push_back(std::to_string(pos) + std::string(10, ' ') + etiqueta);
  tmp1.push_back("#" + std::to_string(pos));
  tmp1.push_back(linea_datos);
  for (const auto& g : grupos) tmp1.insert(tmp1.end(), g.begin(), g.end());
  tmp1.push_back(".");
}

// The expected files, built block by block; `prefijo` goes before every label.
struct EsperadoBarrasBe {
  explicit EsperadoBarrasBe(std::string prefijo_etiquetas = "datos_armadura[n_secc].")
      : prefijo(std::move(prefijo_etiquetas)) {}
  std::string prefijo;
  std::vector<std::string> tmp1, aux;
  void bloque(int pos, const std::string& etiqueta, const std::string& linea_datos,
              const GruposBe& grupos) {
    agrega_bloque_be(tmp1, aux, pos, prefijo + etiqueta, linea_datos, grupos);
  }
};

inline std::string une_crlf_be(const std::vector<std::string>& lineas) {
  std::string s;
  for (const auto& l : lineas) s += l + "\r\n";
  return s;
}

// The "#<pos>" lines of a bar-definition file.
inline std::vector<std::string> lineas_posicion_be(const std::vector<std::string>& lineas) {
  std::vector<std::string> r;
  for (const auto& l : lineas)
    if (!l.empty() && l[0] == '#') r.push_back(l);
  return r;
}

// ---- Inputs ----

inline grupo_barras barras_be(int phi, double s, double L = -1000.0) {
  grupo_barras g;
  g.PHI1 = phi;
  g.S1 = s;
  g.L = L;
  return g;
}

// The point table X[k] = k / 10, Y[k] = k / 100 (m), with some Y moved, and the expected point
// items and angles read from it.
class TablaPuntosBe {
 public:
  explicit TablaPuntosBe(std::map<int, double> y_movidas = {}) : y_movidas_(std::move(y_movidas)) {}
  double x(int k) const { return k / 10.0; }
  double y(int k) const {
    const auto i = y_movidas_.find(k);
    return i == y_movidas_.end() ? k / 100.0 : i->second;
  }
  // Pk and (Xa, Yb), moved by (dx, dy).
  std::string p(int k, double dx = 0, double dy = 0) const {
    return f203_be(x(k) + dx) + f203_be(y(k) + dy);
  }
  std::string xy(int a, int b, double dx = 0, double dy = 0) const {
    return f203_be(x(a) + dx) + f203_be(y(b) + dy);
  }
  // The direction from (x1, y1) to (x2, y2) in degrees, in [0, 360).
  static double angulo(double x1, double y1, double x2, double y2) {
    const double a = std::atan2(y2 - y1, x2 - x1) * 180.0 / std::acos(-1.0);
    return a < 0 ? a + 360.0 : a;
  }
  // θ(Pa, Pb); θ((Xa, Yb), Pc); θ(Pk, (Xa, Yb)).
  double ang(int a, int b) const { return angulo(x(a), y(a), x(b), y(b)); }
  double ang3(int a, int b, int c) const { return angulo(x(a), y(b), x(c), y(c)); }
  double ang_a_mixto(int k, int a, int b) const { return angulo(x(k), y(k), x(a), y(b)); }
  double dist(int a, int b) const { return std::hypot(x(b) - x(a), y(b) - y(a)); }
  // Fills points 1..2000 of `puntos`.
  void llena(Ptos& puntos) const {
    for (int k = 1; k <= 2000; ++k) {
      puntos.Ptos_x[k] = x(k);
      puntos.Ptos_y[k] = y(k);
    }
  }

 private:
  std::map<int, double> y_movidas_;
};

// The two output files of a family run, created on construction; `creados` tells whether both
// were. The caller checks it, runs the family on `salida` and calls cierra().
struct ArchivosBarrasBe {
  TArchivoTexto aux, tmp1;
  bool aux_creado = false, tmp1_creado = false;
  salida_barras_est salida;
  ArchivosBarrasBe(const std::string& ruta_aux, const std::string& ruta_tmp1, int desde)
      : salida{aux, tmp1, desde} {
    aux.asigna(ruta_aux);
    tmp1.asigna(ruta_tmp1);
    aux_creado = aux.crea();
    tmp1_creado = tmp1.crea();
  }
  ArchivosBarrasBe(const ArchivosBarrasBe&) = delete;
  ArchivosBarrasBe& operator=(const ArchivosBarrasBe&) = delete;
  int cierra() {
    aux.cierra();
    tmp1.cierra();
    return salida.posicion;
  }
};

// Runs `familia` on fresh output files from counter `desde`, checking that both were created;
// returns the counter it leaves.
template <typename F>
int ejecuta_familia_be(const std::string& ruta_aux, const std::string& ruta_tmp1, int desde,
                       F&& familia) {
  ArchivosBarrasBe a(ruta_aux, ruta_tmp1, desde);
  EXPECT_TRUE(a.aux_creado) << ruta_aux;
  EXPECT_TRUE(a.tmp1_creado) << ruta_tmp1;
  familia(a.salida);
  return a.cierra();
}

}  // namespace ayuda_barras_be
