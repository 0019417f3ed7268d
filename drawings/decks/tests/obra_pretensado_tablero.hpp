#pragma once
// The prestress of the two-span test deck (spans of 30 and 40 m, 4 divisions a span, 17 cable
// points): its blocks of the data file and its cable geometry (".PRL") and cable report
// ("r.rep") files. Family 1 runs from 0 to 30 and is continued at the same height by family 2,
// from 30 to 70; family 1 has 20 cables, family 2 has 12.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

// "**DATOS_GENERALES" and "**ENTREGA".
inline std::vector<std::string> datos_generales_pretensado_tablero() {
  return {"**DATOS_GENERALES", "2 4 0", "**ENTREGA", "0.60"};
}

// "**PRETENSADO": family 2 starts at abscisa2, cota2; family 1's end tensioning value is tesado1.
inline std::vector<std::string> familias_pretensado_tablero(const std::string& abscisa2 = "30.00",
                                                            const std::string& cota2 = "0.80",
                                                            const std::string& tesado1 = "0.0") {
  return {"**PRETENSADO",
          "2",
          "0.00 1.20 0.00",
          "2",
          "1 0.50 15.00",
          "0.30 0.10",
          "3 0.40 0.60 15.00",
          "0.80 0.20",
          "1500.0 " + tesado1 + " 19 150.0",
          abscisa2 + " " + cota2 + " 0.00",
          "2",
          "4 20.00",
          "0.80",
          "5 0.50 20.00",
          "1.20",
          "0.0 1500.0 19 150.0",
          "195000.0 1860.0 0.75"};
}

// "*ASIGNACION_CABLES_A_TIPOS": four lines a family.
inline std::vector<std::string> asignacion_cables_pretensado_tablero() {
  return {"*ASIGNACION_CABLES_A_TIPOS", "20 1", "A", "B", "C", "12 2", "A", "B", "C"};
}

// "**ORDEN_TESADO" of 30 cables; the 99 after the 20th number is not read.
inline std::vector<std::string> orden_tesado_pretensado_tablero() {
  return {"**ORDEN_TESADO", "1 2 3 4 5 6 7 8 9 10", "11 12 13 14 15 16 17 18 19 20 99",
          "21 22 23 24 25 26 27 28 29 30"};
}

inline std::vector<std::string> anclaje_pretensado_tablero() {
  return {"**ANCLAJE_PRETENSADO", "19C15", "30.0 35.0"};
}

// Two drawn sections: deck section 5 (the support, marked "E") and section 3 (marked "n").
inline std::vector<std::string> secciones_pretensado_tablero() {
  return {"**SECCIONES_PRETENSADO", "2", "5", "E", "S", "3", "n", "n"};
}

// The abscissa of cable point p of the test deck.
inline double abscisa_punto_pretensado_tablero(int p) {
  return p <= 9 ? (p - 1) * 3.75 : 30.0 + (p - 9) * 5.0;
}

// The cable geometry file: for family f, point p at abscissa x has the height f/10 + p/100, in
// lines of a 12-character point field and two reals.
inline std::vector<std::string> prl_pretensado_tablero() {
  std::vector<std::string> l = {"DEFINICION GEOMETRICA DEL PRETENSADO", "**DEF_GEOM_PRET"};
  char b[80];
  for (int f = 1; f <= 2; ++f) {
    l.push_back("Cable nº " + std::to_string(f));
    for (int p = 1; p <= 17; ++p) {
      std::snprintf(b, sizeof b, "%12d %9.3f %9.3f", p, abscisa_punto_pretensado_tablero(p),
                    f / 10.0 + p / 100.0);
      l.push_back(b);
    }
  }
  return l;
}

// The value of cable c of family f at cable point p in the cable report.
inline double valor_informe_pretensado_tablero(int f, int c, int p) {
  return f * 100 + c + p / 1000.0;
}

// The cable report: for each family, blocks of eight cables, each under the family header with
// five title lines, then one line per cable point (abscissa, then the cables' values).
inline std::vector<std::string> informe_pretensado_tablero() {
  std::vector<std::string> l = {"LISTADO DE CABLES", ""};
  const int cables[3] = {0, 20, 12};
  char b[40];
  for (int f = 1; f <= 2; ++f) {
    const std::string cabecera =
        std::string(f >= 10 ? "Cables de la familia nº" : "Cables de la familia nº ") +
        std::to_string(f);
    for (int primero = 1; primero <= cables[f]; primero += 8) {
      l.push_back(cabecera);
      for (int t = 1; t <= 5; ++t) l.push_back("  titulo " + std::to_string(t));
      for (int p = 1; p <= 17; ++p) {
        std::snprintf(b, sizeof b, "%8.2f", abscisa_punto_pretensado_tablero(p));
        std::string linea = b;
        for (int c = primero; c <= std::min(primero + 7, cables[f]); ++c) {
          std::snprintf(b, sizeof b, " %9.3f", valor_informe_pretensado_tablero(f, c, p));
          linea += b;
        }
        l.push_back(linea);
      }
    }
  }
  return l;
}

// The whole prestress part of the data file.
inline std::vector<std::string> obra_pretensado_tablero() {
  std::vector<std::string> l;
  for (const auto& bloque :
       {datos_generales_pretensado_tablero(), familias_pretensado_tablero(),
        asignacion_cables_pretensado_tablero(), orden_tesado_pretensado_tablero(),
        anclaje_pretensado_tablero(), secciones_pretensado_tablero()})
    l.insert(l.end(), bloque.begin(), bloque.end());
  l.push_back("**FIN");
  return l;
}
