#pragma once
// Geometry files of the two-span test deck (2 spans of 3 divisions, 7 sections along a straight
// axis at 10 m steps, starting at x = 1000, y = 2000): the plan setting-out file, the section
// files, the deck setting-out listing, the box-girder file, and the geometry blocks of the data
// file. Section i of the section files has i as its first value, and 100 + i in the diaphragm file,
// so a test can tell which file a section came from.

#include <string>
#include <vector>

// "obra.re1" / "obra.Re1": point k at x = 1000 + 10 (k - 1), y = 2000; azimuths 100 + k and 200 +
// k.
inline std::vector<std::string> obra_replanteo_planta_tablero(int puntos = 7, double paso = 10.0) {
  std::vector<std::string> l = {"**REPLANTEO_EN_PLANTA"};
  for (int k = 1; k <= puntos; ++k) {
    l.push_back(std::to_string(k) + " " + std::to_string(paso * (k - 1)) + " " +
                std::to_string(1000.0 + paso * (k - 1)) + " 2000.0 " + std::to_string(100 + k) +
                " " + std::to_string(200 + k));
  }
  return l;
}

// "obra.Int": sections 2, 3, 5 and 6 (between the supports). Values 2, 7, 8, 9 of the first line
// are 12, 6, 0.4, 1.5.
inline std::vector<std::string> obra_secciones_intermedias_tablero() {
  return {"**GEOMETRIA_SEC_INT", "2 12.0 0.2 0.3 0.5 0.1 6.0 0.4 1.5",
          "3 12.0 0.2 0.3 0.5 0.1 6.0 0.4 1.5", "5 12.0 0.2 0.3 0.5 0.1 6.0 0.4 1.5",
          "6 12.0 0.2 0.3 0.5 0.1 6.0 0.4 1.5"};
}

// "obra.Rio": sections 1, 4 and 7 (at the supports).
inline std::vector<std::string> obra_secciones_riostra_tablero() {
  return {"**GEOMETRIA_RIOSTRAS", "101 12.0 0.2 0.3 0.8 0.1 6.0 1.2 1.5",
          "104 12.0 0.2 0.3 0.8 0.1 6.0 1.2 1.5", "107 12.0 0.2 0.3 0.8 0.1 6.0 1.2 1.5"};
}

// "obra.Re0": a heading, the title, five lines, then one line per section: number, station, x, y, a
// value not kept, elevation at the axis and at the two edges (value 8 = 300 + k).
inline std::vector<std::string> obra_replanteo_tablero() {
  std::vector<std::string> l = {"LISTADO DE REPLANTEO",
                                "     REPLANTEO DEL TABLERO RESPECTO DEL EJE DEL PUENTE",
                                "",
                                "  SECC    PK        X           Y",
                                "  ----------------------------------",
                                "",
                                ""};
  for (int k = 1; k <= 7; ++k) {
    const std::string s = std::to_string(k);
    l.push_back(s + " " + std::to_string(10 * (k - 1)) + " " + std::to_string(1000 + 10 * (k - 1)) +
                " 2000 9.9 5" + s + " 6" + s + " 30" + s);
  }
  return l;
}

// "obra.caj": a heading line, then the nine plan widths of the box girder.
inline std::vector<std::string> obra_cajon_tablero() {
  return {"CAJON", "6.0 3.0 2.5 2.4 0.1 6.0 5.9 2.5 2.45"};
}

// Geometry blocks of the data file: diaphragm widths, two void groups (2 and 1 voids) and two
// voided stretches, three sections to draw, the type and A-A sections.
inline std::vector<std::string> obra_bloques_geometria_tablero() {
  return {"**ANCHO_RIOSTRA",
          "1.5 2.25",
          "**ALIGERAMIENTOS",
          "2",
          "2",
          "1 -2.5 0.3 1.2 0 0",
          "1 2.5 0.3 1.2 0 0",
          "1",
          "2 0.0 0.35 0.9 0.1 0.2",
          "2",
          "5.0 25.0 1 1",
          "35.0 55.0 1 2",
          "**SECCIONES_DEFINICION_GEOMETRICA",
          "3",
          "1",
          "4",
          "7",
          "**SECCION_TIPO_DEFINICION_GEOMETRICA",
          "3",
          "**SECCION_A_A_DEFINICION_GEOMETRICA",
          "4"};
}
