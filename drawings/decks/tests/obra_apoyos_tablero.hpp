#pragma once
// Fixture of the support, pier and material readers: the blocks of a two-span deck (two
// abutments and one pier) and the pier section file "secciones\PILA1.sec".

#include <string>
#include <vector>

// "**APOYOS_DEFINITIVOS" for three supports: a kind 1 line with two bearings, a kind 2 line with
// one bearing, and a kind 6 line.
inline std::vector<std::string> obra_apoyos_definitivos_tablero() {
  return {"**APOYOS_DEFINITIVOS",
          "2 1 1500 2000 0 3",
          "-2.5 2.5",
          "1 2 4 1000 1200 1400",
          "0.35",
          "3 6",
          "-1 0 1"};
}

// "**DEFINICION_PILAS": no shafts at the abutments, two shafts of section types 1 and 2 at the
// pier.
inline std::vector<std::string> obra_definicion_pilas_tablero() {
  return {"**DEFINICION_PILAS", "0", "2", "-3.0 1", "3.0 2", "0"};
}

// "**PILAS_SECCIONES_TIPO": 1 circular (diameter 1.2, 36 points), 2 rectangular 1.5 x 3.0 with a
// variation value, 3 polygonal from "PILA1", 4 circular (diameter 2.0) with a 1.0 void.
inline std::vector<std::string> obra_pilas_secciones_tipo_tablero() {
  return {"**PILAS_SECCIONES_TIPO",
          "4",
          "0", "1.2", "0", "36", "1",
          "1", "1.5 3.0", "0 0", "1 2", "3", "0.05",
          "2", "PILA1", "0.25", "0",
          "0", "2.0", "1.0", "24", "24", "1"};
}

// "**CARACTERISTICAS_MATERIALES", "**DIAMETRO_VAINA".
inline std::vector<std::string> obra_materiales_tablero() {
  return {"**CARACTERISTICAS_MATERIALES",
          "350 kp/cm2 hormigon",
          "1 2.1 2.2 2.3 2.4",
          "250 7.5",
          "1.1 1.2 3000000",
          "**DIAMETRO_VAINA",
          "0.08"};
}

// A "**PRETENSADO" block of two families as the materials reader walks it (line A, stretch
// count, two lines per stretch, line C; the closing line last). Only for the materials tests:
// the project's own prestress block is another fixture's.
inline std::vector<std::string> obra_pretensado_materiales_tablero() {
  return {"**PRETENSADO",
          "2",
          "0.0 1.2 0",
          "1",
          "1 10.0", "0.5 0.3",
          "0 1 150 12",
          "0.0 0.8 0",
          "2",
          "1 5.0", "0.5 0.3", "2 5.0", "0.4 0.2",
          "0 0 140 19",
          "1.5 2.5 3.5"};
}

// The pier section file: a 2 x 5 rectangle (z from -2.5 to 2.5), no void, codes 1 2 1 2, and the
// five section values.
inline std::vector<std::string> obra_seccion_pila_sec_tablero() {
  const std::string rotulo = "NUMERO DE PUNTOS DEL CONTORNO      :";  // 36 characters
  const std::string rotulo_hueco = "NUMERO DE PUNTOS DEL ALIGERAMIENTO :";
  return {"SECCION PILA1", "", "DEFINICION GEOMETRICA", "",
          rotulo + " 4",
          "", "PUNTO   X     Y     Z", "", "",
          "0.0 -1.0 -2.5", "0.0 1.0 -2.5", "0.0 1.0 2.5", "0.0 -1.0 2.5",
          "", "", "",
          rotulo_hueco + " 0",
          "", "CODIGOS", "", "", "", "",
          "pto  1 1", "pto  2 2", "pto  3 1", "pto  4 2",
          "", "", "", "VALORES", "", "", "",
          "10.0 1.667 6.667 0.5 2.0"};
}
