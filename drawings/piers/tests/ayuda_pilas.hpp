#pragma once
// Shared fixture of the pier tests: a temporary project folder (also the current folder) holding,
// in Windows-1252 with CR LF, a bridge of one span (4 deck sections a span, so supports 1 and 2
// and deck sections 1 to 5) whose support 1 stands on a footing and support 2 on a pile cap:
//   obra       the data file and the job's point file (ArchivoDatos = BaseObra = folder + "\obra";
//              BaseObra + "." names it too);
//   obra.RE1   **REPLANTEO_EN_PLANTA, 5 deck sections; azimuths (5th, 6th): section 1 140 / 50
//              (skew +10 grads), sections 2-4 150 / 50, section 5 160 / 50 (skew -10 grads);
//   obra.RE3   "     REPLANTEO DE LOS APOYOS", five lines, then the three bearings (support 1: two,
//              support 2: one) in the running program's layout (see escribe_re3_pilas), three levels
//              x (the bearing level), y (the bearing's top), z (the plinth's bottom): 102.450
//              102.600 102.350 / 102.500 102.650 102.400 / 102.000 102.150 101.900;
//   obra.re6   "     REPLANTEO EJE DE PILAS Y ESTRIBOS", four heading lines, one line a support:
//              a 10-character label, then PK, offset, X, Y, azimuth: support 1 0.000 0.000
//              1000.000 2000.000 140.0000; support 2 20.000 0.000 1020.000 2000.000 160.0000;
//   obra.INT   **GEOMETRIA_SEC_INT, 3 lines of nine values (sections 2, 3, 4; first values
//              11.00, 11.10, 11.20);
//   obra.RIO   **GEOMETRIA_RIOSTRAS, 2 lines of nine values (sections 1 and 5; first values 12.00
//              and 12.10);
//   secciones\PILA_A.sec, secciones\PILA_B.sec  polygonal pier sections (lineas_seccion_pilas);
//   LSTPOTS.DB a copy of the program folder's catalogue (data/LSTPOTS.DB);
//   obra.cpa   ArchivoCpa (lineas_cpa_pilas): **RECUBRIMIENTO_ARMADURA 0.05, **PATILLA_ESPERAS
//              0.30, **ANCLAJES_TOLVEX with concrete 250 and concrete 300, diameters 8 to 32,
//              lengths (bottom / top) 250: 8 0.40/0.56, 10 0.45/0.63, 12 0.50/0.70, 16 0.65/0.91,
//              20 0.80/1.12, 25 1.00/1.40, 32 1.30/1.82; 300: 8 0.35/0.49, 10 0.40/0.56,
//              12 0.45/0.63, 16 0.60/0.84, 20 0.75/1.05, 25 0.95/1.33, 32 1.20/1.68.
//
// Data file blocks (see lineas_datos_pilas for the lines):
//   **DATOS_GENERALES 1 span, 4 divisions.
//   **APOYOS_DEFINITIVOS support 1: 2 elastomeric bearings, type 1, "300 400 50 42", positions
//     2.500 7.500; support 2: 1 pot bearing, type 3 (PF), catalogue number 1000, "650 650 95",
//     position 5.000.
//   **CIMENTACION support 1: footing (kind 0), terrain 1; support 2: piles (kind 1), terrain 2,
//     2 x 3 piles, spacings 3.00 2.50, diameter 1.00.
//   **COTAS_CIMENTACION -2.00, -3.50.
//   **DEFINICION_PILAS support 1: 2 sections (4.00 type 1, 8.00 type 2); support 2: 2 sections
//     (5.00 type 3, 6.50 type 4).
//   **PILAS_SECCIONES_TIPO 4 types: 1 circular, diameter 1.20 solid, 24 bars, 3 shafts 5.00
//     apart; 2 rectangular 2.00 x 1.20 with a 1.20 x 0.60 void, bars 10 6 / 8 4, 2 shafts 6.00
//     apart; 3 polygonal PILA_A (0.85 0.40 1.10), 1 shaft; 4 polygonal PILA_B (1.20 0.50 1.40),
//     2 shafts 4.00 apart.
//   **DEFINICION_ZAPATAS support 1: 2 steps (1.50 type 1, 1.00 type 2); support 2: 1 step (1.80
//     type 3).
//   **ZAPATAS_SECCIONES_TIPO 3 types: 6.00 x 4.00, 5.00 x 3.00, 8.00 x 5.50 (kinds 1, 1, 2).
//   **TERRENO 2 terrain types: 1 with one layer; 2 with 3 layers 2.00 3.50 4.00.
//   **DIBUJO_PILAS 2 piers: pier 0 (support 1) listing 0; pier 1 (support 2) listing 1.
//   **DIBUJO_PILAS_ARMADURAS 2 drawings: drawing 1 pier 1 (support 2) with items "1 0"; drawing 2
//     pier 0 (support 1) with item "0".
//   **ARMADURA_LONGITUDINAL_PILAS_DIBUJOS pier 1: "í25 12.50 exterior", "í16 8.00 interior";
//     pier 2: "í20 9.25 exterior".
//   **ARMADURA_TRANSV_PILAS_DIBUJOS pier 1: 2 stretches (counts 2 and 1, length 3.00); pier 2: 1
//     stretch (count 2). The entries are hoop types: drawing 1's stretch 1 holds types 1 and 2,
//     its stretch 2 type 3; drawing 2's stretch holds type 1 twice.
//   **TIPO_ARMADURA_CIMENTACION 2 types: kind 0 (five bars), kind 1 (thirteen lines).
//     Kind 0 texts 1-5: í16a0.20 í12a0.20 í16a0.15 í10a0.25 í10a0.20. Kind 1 in reading order:
//     í20a0.15, 4, í16a0.20, 2, í12a0.25, í12a0.20, í10a0.30, 3, í16a0.15, í12a0.15,
//     í10a0.20, í10a0.25, í8a0.30 (texts 1-10 and integers 1-3 of GSC.TMP).
//   **CIMBRA 0.50, 0.75.   **RECUBRIMIENTO_ARMADURA 0.05.
//   **ARMADURA_CIMENTACION support 1: type 1 (footing), support 2: type 2 (pile cap).
//   **CARACTERISTICAS_MATERIALES line 2 "1.50 1.15 250 300": shaft and pile bars in concrete
//     250, footing bars in concrete 300 (both in obra.cpa's **ANCLAJES_TOLVEX).
//   **ARMADURA_TRANSV_TIPO 3 hoop types, each point a (contour face, bar) pair of the section's
//     bars below: type 1 "2 cercos í12 0.15": stirrup 1 round the four corners of PILA_A (1 1,
//     2 1, 3 1, 4 1), stirrup 2 a tie between the middle bars of faces 1 and 3 (1 3, 3 3); type 2
//     "1 cerco í10 0.20": round the six corners of PILA_B (1 1 … 6 1); type 3 "1 cerco í8 0.30":
//     a tie 1 1 – 3 1 (the type of pier 1's last stretch, which **ARMADURA_TRANSV_PILAS_DIBUJOS
//     names: its stretches hold the hoop types 1 2 and 3).
//
// Polygonal section file (lineas_seccion_pilas): line 5 holds the outline point count from
// column 37; after it three heading lines; then one line a point: its number, x, y; then
// "CARACTERISTICAS MECANICAS", five lines and a line with two reals.
//   PILA_A: 4 points (-1.00 -0.50) (1.00 -0.50) (1.00 0.50) (-1.00 0.50); values 1.250 0.480.
//   PILA_B: 6 points (-1.50 -0.60) (1.50 -0.60) (1.80 0.00) (1.50 0.60) (-1.50 0.60)
//     (-1.80 0.00); values 2.400 0.950.
// After those values the exterior contour's bars: "ARMADURA CONTORNO EXTERIOR", four heading
// lines, one line a face ("CARA n" in 10 characters, then its bar count); then
// "**XY_ARMADURAS_CONTORNO_EXTERIOR", one line a bar ("BARRA" in 8 characters, number, X, Y),
// numbered from 1 face after face (a face's bars start at its first corner):
//   PILA_A: faces 4 2 4 2 (12 bars): 1 (-0.95 -0.45) 2 (-0.475 -0.45) 3 (0.00 -0.45)
//     4 (0.475 -0.45) | 5 (0.95 -0.45) 6 (0.95 0.00) | 7 (0.95 0.45) 8 (0.475 0.45) 9 (0.00 0.45)
//     10 (-0.475 0.45) | 11 (-0.95 0.45) 12 (-0.95 0.00).
//   PILA_B: faces 3 1 1 3 1 1 (10 bars): 1 (-1.45 -0.55) 2 (-0.50 -0.55) 3 (0.50 -0.55) |
//     4 (1.45 -0.55) | 5 (1.75 0.00) | 6 (1.45 0.55) 7 (0.50 0.55) 8 (-0.50 0.55) |
//     9 (-1.45 0.55) | 10 (-1.75 0.00).

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/cp1252.hpp"
#include "common/lstcondp.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "drawings/piers/archivos_cimentacion_pilas.hpp"
#include "drawings/piers/archivos_pilas.hpp"
#include "drawings/piers/cdl_pilas.hpp"
#include "drawings/piers/elementos_pilas.hpp"
#include "drawings/piers/modelo_pilas.hpp"
#include "drawings/piers/programa_pilas.hpp"
#include "drawings/shell/menu_planos.hpp"

// The lines a Python script prints (standard output and errors together), run with the system's
// Python and the arguments given (each quoted); empty when it could not be started.
inline std::vector<std::string> salida_python_pilas(const std::filesystem::path& guion,
                                                    const std::vector<std::string>& argumentos) {
  std::string orden = "/usr/bin/python3 '" + guion.string() + "'";
  for (const std::string& a : argumentos) orden += " '" + a + "'";
  orden += " 2>&1";
  std::vector<std::string> lineas;
  if (FILE* p = popen(orden.c_str(), "r")) {
    std::array<char, 4096> buf{};
    while (fgets(buf.data(), static_cast<int>(buf.size()), p) != nullptr) {
      std::string l(buf.data());
      if (!l.empty() && l.back() == '\n') l.pop_back();
      lineas.push_back(l);
    }
    pclose(p);
  }
  return lineas;
}

// The lines `dibuja` writes into a fresh pier script `base` + ".cdl", read back from `archivo`
// (that script's path in the test folder), without the script's frame (PROMPT, VIEW, AUTO,
// REDRAW) and empty lines.
template <class Dibujo>
std::vector<std::string> lineas_guion_pilas(const std::string& base,
                                            const std::filesystem::path& archivo, Dibujo dibuja) {
  TArchivoTexto f;
  abre_archivo_cdl_pilas(base, f);
  dibuja(f);
  cierra_archivo_cdl_pilas(f);
  std::ifstream entrada(archivo, std::ios::binary);
  std::stringstream texto;
  texto << entrada.rdbuf();
  std::vector<std::string> lineas;
  for (std::string l; std::getline(texto, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    if (l.rfind("PROMPT", 0) == 0 || l.rfind("VIEW", 0) == 0 || l == "AUTO" || l == "REDRAW" ||
        l.empty())
      continue;
    lineas.push_back(l);
  }
  return lineas;
}

inline std::vector<std::string> lineas_datos_pilas() {
  return {
      "Puente de prueba de pilas",
      "**DATOS_GENERALES",
      "1 4                      vanos, divisiones por vano",
      "**APOYOS_DEFINITIVOS",
      "2 1 300 400 50 42        apoyo 1: 2 neoprenos tipo 1",
      "2.500 7.500",
      "1 3 1000 650 650 95      apoyo 2: 1 pot PF",
      "5.000",
      "**CIMENTACION",
      "0 1                      apoyo 1: zapata, terreno 1",
      "1 2                      apoyo 2: pilotes, terreno 2",
      "2 3                      NPY NPZ",
      "3.00 2.50                DPY DPZ",
      "1.00                     diametro",
      "**COTAS_CIMENTACION",
      "-2.00",
      "-3.50",
      "**DEFINICION_PILAS",
      "2                        apoyo 1",
      "4.00 1",
      "8.00 2",
      "2                        apoyo 2",
      "5.00 3",
      "6.50 4",
      "**PILAS_SECCIONES_TIPO",
      "4",
      "0                        tipo 1 circular",
      "1.20",
      "0",
      "24",
      "3",
      "5.00",
      "1                        tipo 2 rectangular",
      "2.00 1.20",
      "1.20 0.60",
      "10 6",
      "8 4",
      "2",
      "6.00",
      "2                        tipo 3 poligonal",
      "PILA_A",
      "0.85 0.40 1.10",
      "1",
      "2                        tipo 4 poligonal",
      "PILA_B",
      "1.20 0.50 1.40",
      "2",
      "4.00",
      "**DEFINICION_ZAPATAS",
      "2                        apoyo 1",
      "1.50 1",
      "1.00 2",
      "1                        apoyo 2",
      "1.80 3",
      "**ZAPATAS_SECCIONES_TIPO",
      "3",
      "1",
      "6.00 4.00",
      "1",
      "5.00 3.00",
      "2",
      "8.00 5.50",
      "**TERRENO",
      "2",
      "Terreno 1: arcillas",
      "1",
      "Terreno 2: gravas",
      "3",
      "2.00",
      "3.50",
      "4.00",
      "**DIBUJO_PILAS",
      "2",
      "1",
      "0",
      "0",
      "1",
      "1",
      "1",
      "**DIBUJO_PILAS_ARMADURAS",
      "2",
      "2",
      "1",
      "1 0",
      "1",
      "0",
      "0",
      "**ARMADURA_LONGITUDINAL_PILAS_DIBUJOS",
      "2",
      "í25 12.50 exterior",
      "í16 8.00 interior",
      "1",
      "í20 9.25 exterior",
      "**ARMADURA_TRANSV_PILAS_DIBUJOS",
      "2",
      "2 3.00",
      "1 2",
      "1",
      "3",
      "1",
      "2",
      "1 1",
      "**TIPO_ARMADURA_CIMENTACION",
      "2",
      "0",
      "í16a0.20",
      "í12a0.20",
      "í16a0.15",
      "í10a0.25",
      "í10a0.20",
      "1",
      "í20a0.15",
      "4",
      "í16a0.20",
      "2",
      "í12a0.25",
      "í12a0.20",
      "í10a0.30",
      "3",
      "í16a0.15",
      "í12a0.15",
      "í10a0.20",
      "í10a0.25",
      "í8a0.30",
      "**CIMBRA",
      "0.50",
      "0.75",
      "**RECUBRIMIENTO_ARMADURA",
      "0.05",
      "**ARMADURA_CIMENTACION",
      "1                        apoyo 1: zapata",
      "2                        apoyo 2: encepado",
      "**CARACTERISTICAS_MATERIALES",
      "GAMMA_C GAMMA_S HORMIGON_PILAS HORMIGON_CIMENTACION",
      "1.50 1.15 250 300",
      "**ARMADURA_TRANSV_TIPO",
      "2 cercos í12 0.15",
      "4",
      "1 1",
      "2 1",
      "3 1",
      "4 1",
      "2",
      "1 3",
      "3 3",
      "1 cerco í10 0.20",
      "6",
      "1 1",
      "2 1",
      "3 1",
      "4 1",
      "5 1",
      "6 1",
      "1 cerco í8 0.30",
      "2",
      "1 1",
      "3 1",
      "**FIN",
  };
}

// ArchivoCpa: covers, starter-bar hooks and the anchorage table (bottom, top) of concretes 250
// and 300.
inline std::vector<std::string> lineas_cpa_pilas() {
  return {
      "Datos de armado de prueba",
      "**RECUBRIMIENTO_ARMADURA",
      "0.05",
      "**PATILLA_ESPERAS",
      "0.30",
      "**ANCLAJES_TOLVEX",
      "250 HA-25",
      "8 0.40 0.56",
      "10 0.45 0.63",
      "12 0.50 0.70",
      "16 0.65 0.91",
      "20 0.80 1.12",
      "25 1.00 1.40",
      "32 1.30 1.82",
      "300 HA-30",
      "8 0.35 0.49",
      "10 0.40 0.56",
      "12 0.45 0.63",
      "16 0.60 0.84",
      "20 0.75 1.05",
      "25 0.95 1.33",
      "32 1.20 1.68",
      "**FIN",
  };
}

inline std::vector<std::string> lineas_re1_pilas() {
  return {
      "REPLANTEO EN PLANTA DEL TABLERO",
      "**REPLANTEO_EN_PLANTA",
      "1   0.000  1000.000  2000.000  140.0000  50.0000",
      "2   5.000  1005.000  2000.000  150.0000  50.0000",
      "3  10.000  1010.000  2000.000  150.0000  50.0000",
      "4  15.000  1015.000  2000.000  150.0000  50.0000",
      "5  20.000  1020.000  2000.000  160.0000  50.0000",
  };
}

// The bearing setting-out in the layout of `programa`: geometry, one line a bearing (a label,
// then z, y, x); reinforcement, a label line and then a line x y z.
inline std::vector<std::string> lineas_re3_pilas(ProgramaPilas programa) {
  std::vector<std::string> l = {
      "LISTADO DE REPLANTEO",
      "     REPLANTEO DE LOS APOYOS",
      "     ===========================",
      "",
      "     APOYO            COORDENADAS",
      "                      Z PLINTO   Z APOYO    Z NEOPRENO",
      "",
  };
  struct Apoyo {
    const char* etiqueta;
    const char* x;
    const char* y;
    const char* z;
  };
  const Apoyo apoyos[] = {{"APOYO 1-1", "102.450", "102.600", "102.350"},
                          {"APOYO 1-2", "102.500", "102.650", "102.400"},
                          {"APOYO 2-1", "102.000", "102.150", "101.900"}};
  for (const auto& a : apoyos) {
    if (programa == ProgramaPilas::Geometria) {
      l.push_back(std::string("     ") + a.etiqueta + "      " + a.z + "   " + a.y + "   " + a.x);
    } else {
      l.push_back(std::string("     ") + a.etiqueta);
      l.push_back(std::string("   ") + a.x + "   " + a.y + "   " + a.z + "   fin");
    }
  }
  return l;
}

inline std::vector<std::string> lineas_re6_pilas() {
  return {
      "LISTADO DE REPLANTEO",
      "     REPLANTEO EJE DE PILAS Y ESTRIBOS",
      "     =====================================",
      "     APOYO       PK      DESPL.        X            Y        AZIMUT",
      "",
      "",
      "ESTRIBO 1    0.000   0.000  1000.000  2000.000  140.0000",
      "ESTRIBO 2   20.000   0.000  1020.000  2000.000  160.0000",
  };
}

inline std::vector<std::string> lineas_int_pilas() {
  return {
      "SECCIONES INTERMEDIAS",
      "**GEOMETRIA_SEC_INT",
      "11.00 1.50 0.25 0.30 2.00 0.20 0.35 4.50 0.10",
      "11.10 1.55 0.25 0.30 2.00 0.20 0.35 4.50 0.10",
      "11.20 1.60 0.25 0.30 2.00 0.20 0.35 4.50 0.10",
  };
}

inline std::vector<std::string> lineas_rio_pilas() {
  return {
      "RIOSTRAS",
      "**GEOMETRIA_RIOSTRAS",
      "12.00 1.80 0.30 0.40 2.20 0.25 0.40 5.00 0.15",
      "12.10 1.85 0.30 0.40 2.20 0.25 0.40 5.00 0.15",
  };
}

// A polygonal section file with its points (x, y), its two mechanical values and the bars of its
// exterior contour: the bar count of each face and the bars (x, y) face after face.
inline std::vector<std::string> lineas_seccion_pilas(
    const std::string& nombre, const std::vector<std::pair<std::string, std::string>>& puntos,
    const std::string& valores, const std::vector<int>& barras_cara = {},
    const std::vector<std::pair<std::string, std::string>>& barras = {}) {
  std::string cuenta = "NUMERO DE PUNTOS DEL CONTORNO";
  cuenta.resize(36, ' ');
  std::vector<std::string> l = {"SECCION POLIGONAL " + nombre, "==========================",
                                "UNIDADES: m", "", cuenta + std::to_string(puntos.size()),
                                "", "PUNTO      X          Y", "-----------------------"};
  for (std::size_t i = 0; i < puntos.size(); ++i)
    l.push_back(std::to_string(i + 1) + "   " + puntos[i].first + "   " + puntos[i].second);
  for (const char* s : {"", "CARACTERISTICAS MECANICAS", "=========================", "",
                        "INERCIA   AREA", "(m4)      (m2)", "-----------------"})
    l.emplace_back(s);
  l.push_back(valores);
  if (barras_cara.empty()) return l;
  for (const char* s : {"", "ARMADURA CONTORNO EXTERIOR", "==========================", "",
                        "CARA      BARRAS", "----------------"})
    l.emplace_back(s);
  for (std::size_t i = 0; i < barras_cara.size(); ++i) {
    std::string cara = "CARA " + std::to_string(i + 1);
    cara.resize(10, ' ');
    l.push_back(cara + std::to_string(barras_cara[i]));
  }
  l.emplace_back("");
  l.emplace_back("**XY_ARMADURAS_CONTORNO_EXTERIOR");
  for (std::size_t i = 0; i < barras.size(); ++i)
    l.push_back("BARRA   " + std::to_string(i + 1) + "   " + barras[i].first + "   " +
                barras[i].second);
  return l;
}
inline std::vector<std::string> lineas_pila_a_pilas() {
  return lineas_seccion_pilas(
      "PILA_A", {{"-1.00", "-0.50"}, {"1.00", "-0.50"}, {"1.00", "0.50"}, {"-1.00", "0.50"}},
      "1.250   0.480", {4, 2, 4, 2},
      {{"-0.95", "-0.45"}, {"-0.475", "-0.45"}, {"0.00", "-0.45"}, {"0.475", "-0.45"},
       {"0.95", "-0.45"}, {"0.95", "0.00"}, {"0.95", "0.45"}, {"0.475", "0.45"},
       {"0.00", "0.45"}, {"-0.475", "0.45"}, {"-0.95", "0.45"}, {"-0.95", "0.00"}});
}
inline std::vector<std::string> lineas_pila_b_pilas() {
  return lineas_seccion_pilas("PILA_B",
                              {{"-1.50", "-0.60"},
                               {"1.50", "-0.60"},
                               {"1.80", "0.00"},
                               {"1.50", "0.60"},
                               {"-1.50", "0.60"},
                               {"-1.80", "0.00"}},
                              "2.400   0.950", {3, 1, 1, 3, 1, 1},
                              {{"-1.45", "-0.55"}, {"-0.50", "-0.55"}, {"0.50", "-0.55"},
                               {"1.45", "-0.55"}, {"1.75", "0.00"}, {"1.45", "0.55"},
                               {"0.50", "0.55"}, {"-0.50", "0.55"}, {"-1.45", "0.55"},
                               {"-1.75", "0.00"}});
}

// A solid of the run store with two faces of two points each: (x1, y1)-(x2, y1) and
// (x1, y2)-(x2, y2) (a footing, shaft or pile seen in an elevation).
inline std::int32_t solido_dos_caras_pilas(double x1, double x2, double y1, double y2) {
  const std::int32_t h = nuevo_solido_pila();
  Reg_SolidoPila& s = solido_pila(h);
  s.num_caras = 2;
  const double ys[] = {y1, y2};
  for (int j = 1; j <= 2; ++j) {
    Reg_CaraSolido& c = s.caras[j];
    c.visible = 1;
    c.num_puntos = 2;
    c.puntos[1] = Reg_Punto3d{1, x1, ys[j - 1], 0.0};
    c.puntos[2] = Reg_Punto3d{1, x2, ys[j - 1], 0.0};
  }
  return h;
}

// The integers written as texts of a script (the bar marks).
inline std::set<int> marcas_guion_pilas(const std::vector<std::string>& lineas) {
  std::set<int> marcas;
  for (const auto& l : lineas) {
    if (l.rfind("TEXT ", 0) != 0) continue;
    const auto a = l.find('"');
    const auto b = l.find('"', a + 1);
    const std::string t = l.substr(a + 1, b - a - 1);
    if (!t.empty() && std::all_of(t.begin(), t.end(), ::isdigit)) marcas.insert(std::stoi(t));
  }
  return marcas;
}

// Whether a script holds a LINE from (xa, ya) to (xb, yb), to the script's 4 decimals.
inline bool hay_linea_guion_pilas(const std::vector<std::string>& lineas, double xa, double ya,
                                  double xb, double yb) {
  for (const auto& l : lineas) {
    double x1, y1, z1, x2, y2;
    if (std::sscanf(l.c_str(), "LINE %lf,%lf,%lf,%lf,%lf,", &x1, &y1, &z1, &x2, &y2) != 5)
      continue;
    if (std::fabs(x1 - xa) < 6e-5 && std::fabs(y1 - ya) < 6e-5 && std::fabs(x2 - xb) < 6e-5 &&
        std::fabs(y2 - yb) < 6e-5)
      return true;
  }
  return false;
}

// A TEXT line of a script: its insertion point and its text.
struct TextoGuionPilas {
  double x = 0.0, y = 0.0;
  std::string texto;
};
// The TEXT lines of a script, in order.
inline std::vector<TextoGuionPilas> textos_guion_pilas(const std::vector<std::string>& lineas) {
  std::vector<TextoGuionPilas> t;
  for (const auto& l : lineas) {
    TextoGuionPilas x;
    if (std::sscanf(l.c_str(), "TEXT %lf,%lf,", &x.x, &x.y) != 2) continue;
    const auto a = l.find('"');
    const auto b = l.find('"', a + 1);
    x.texto = l.substr(a + 1, b - a - 1);
    t.push_back(x);
  }
  return t;
}

// Whether a script holds a LEADER from (xa, ya) to (xb, yb), to the script's 4 decimals.
inline bool hay_directriz_guion_pilas(const std::vector<std::string>& lineas, double xa, double ya,
                                      double xb, double yb) {
  for (const auto& l : lineas) {
    double x1, y1, x2, y2;
    if (std::sscanf(l.c_str(), "LEADER %lf,%lf,%lf,%lf,", &x1, &y1, &x2, &y2) != 4) continue;
    if (std::fabs(x1 - xa) < 6e-5 && std::fabs(y1 - ya) < 6e-5 && std::fabs(x2 - xb) < 6e-5 &&
        std::fabs(y2 - yb) < 6e-5)
      return true;
  }
  return false;
}

// The footing's dimensions in the lines of one elevation of the geometry drawing, against the
// footing's left and right edges in the drawing (xl, xr), its bottom `fondo` and its top at the
// foundation level 0, the pile tips `puntas` (NaN for a pier without piles), with the dimension
// text height h = 0.18:
//  - its depth "C" 3h right of the footing: the LINE from 0.2 below the bottom to 0.2 above the
//    top, an end mark (its 0.6 stroke across the line) at each, the text h right of the line and
//    centred on the depth (its foot h/2 below mid-depth);
//  - its top label "Z1" h right of its left edge, 3h (and the text 0.07 more) above the top, the
//    LEADER from there down to the top;
//  - the piles' length "L.PILOTES" on the same vertical, from the bottom, where their heads stand,
//    to their tips: the LINE from 0.2 above the bottom to 0.2 below the tips, end marks at both,
//    the text as the depth's. Without piles there is none.
inline void comprueba_cotas_zapata_alzado_pilas(const std::vector<std::string>& lineas, double xl,
                                                double xr, double fondo, double puntas) {
  const double h = 0.18, prolonga = 0.2, marca = 0.3;
  const double x = xr + 3 * h;
  const auto textos = textos_guion_pilas(lineas);
  const auto texto_en = [&](const std::string& texto, double tx, double ty) {
    return std::any_of(textos.begin(), textos.end(), [&](const TextoGuionPilas& t) {
      return t.texto == texto && std::fabs(t.x - tx) < 6e-5 && std::fabs(t.y - ty) < 6e-5;
    });
  };
  const auto marca_en = [&](double y) {
    return hay_linea_guion_pilas(lineas, x + marca, y, x - marca, y);
  };
  EXPECT_TRUE(hay_linea_guion_pilas(lineas, x, fondo - prolonga, x, prolonga)) << "C";
  EXPECT_TRUE(marca_en(fondo)) << "C";
  EXPECT_TRUE(marca_en(0.0)) << "C";
  EXPECT_TRUE(texto_en("C", x + h, fondo / 2 - h / 2));
  EXPECT_TRUE(texto_en("Z1", xl + h, 3 * h + 0.07));
  EXPECT_TRUE(hay_directriz_guion_pilas(lineas, xl + h, 3 * h, xl + h, 0.0)) << "Z1";
  const bool pilotes = !std::isnan(puntas);
  const bool rotulo = std::any_of(textos.begin(), textos.end(),
                                  [](const TextoGuionPilas& t) { return t.texto == "L.PILOTES"; });
  EXPECT_EQ(rotulo, pilotes);
  if (!pilotes) return;
  EXPECT_TRUE(hay_linea_guion_pilas(lineas, x, fondo + prolonga, x, puntas - prolonga))
      << "L.PILOTES";
  EXPECT_TRUE(marca_en(puntas)) << "L.PILOTES";
  EXPECT_TRUE(texto_en("L.PILOTES", x + h, (fondo + puntas) / 2 - h / 2));
}

class PruebaObraPilas : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_menu_planos();
    fija_programa_pilas(ProgramaPilas::Geometria);
    escribe_lineas_pilas("obra", lineas_datos_pilas());
    escribe_lineas_pilas("obra.RE1", lineas_re1_pilas());
    escribe_re3_pilas();
    escribe_lineas_pilas("obra.re6", lineas_re6_pilas());
    escribe_lineas_pilas("obra.INT", lineas_int_pilas());
    escribe_lineas_pilas("obra.RIO", lineas_rio_pilas());
    escribe_lineas_pilas("secciones/PILA_A.sec", lineas_pila_a_pilas());
    escribe_lineas_pilas("secciones/PILA_B.sec", lineas_pila_b_pilas());
    escribe_lineas_pilas("obra.cpa", lineas_cpa_pilas());
    std::filesystem::copy_file(std::filesystem::path(RAIZ_FUENTES) / "data" / "LSTPOTS.DB",
                               host("LSTPOTS.DB"),
                               std::filesystem::copy_options::overwrite_existing);
    ArchivoDatos = sistema("obra");
    ArchivoCpa = sistema("obra.cpa");
    BaseObra = sistema("obra");
    NombreObra = "obra";
    CarpetaProyecto = sistema() + "\\";
    CarpetaObraElegida = CarpetaProyecto;
    // Every memo line, also those the memo drops when it fills up.
    AlEscribirMensajeMenu = [this](const std::string& l) { memo_pilas.push_back(l); };
    AlBorrarMemoMenu = [this] { memo_pilas.clear(); };
  }
  void TearDown() override {
    reinicia_menu_planos();
    fija_programa_pilas(ProgramaPilas::Geometria);
    AlEscribirMensajeMenu = nullptr;
    AlBorrarMemoMenu = nullptr;
    ArchivoCpa.clear();
    PruebaConCarpeta::TearDown();
  }

  // Sets the running program and rewrites obra.RE3 in its layout.
  void usa_programa_pilas(ProgramaPilas programa) {
    fija_programa_pilas(programa);
    escribe_re3_pilas();
  }
  void escribe_re3_pilas() { escribe_lineas_pilas("obra.RE3", lineas_re3_pilas(programa_pilas())); }

  // Writes lines (UTF-8 here) ended by CR LF to a file of the folder, in Windows-1252.
  void escribe_lineas_pilas(const std::string& nombre, const std::vector<std::string>& lineas) {
    std::string texto;
    for (const auto& l : lineas) texto += l + "\r\n";
    escribe_bytes(nombre, utf8_a_cp1252(texto));
  }
  // Every record file of the fixture's `apoyos` supports, as the runs build them before drawing.
  // The lines of a text file of the folder (Windows-1252, CR LF) in UTF-8.
  std::vector<std::string> lineas_utf8_pilas(const std::string& nombre) const {
    std::vector<std::string> l = lineas_host(host(nombre));
    for (auto& x : l) x = cp1252_a_utf8(x);
    return l;
  }
  // The reinforcement program's state at a pier's start: the record files with the transverse
  // stretches, no solids, and an empty bar-mark register named `registro`.
  void prepara_armadura_pilas(const std::string& registro = "Nrodespi45.txt") {
    crea_intermedios_pilas();
    int dibujos = 0;
    crea_tramos_armadura_transversal_pilas(dibujos);
    vacia_solidos_pila();
    ArchivoAuxiliarDespiece = registro;
    TArchivoTexto f;
    crea_archivo_nro_despiece(f);
    cierra_archivo_nro_despiece(f);
  }
  void crea_intermedios_pilas(int apoyos = 2) {
    Creaf_f_sf(apoyos);
    Creaf_f_Gsf();
    Creaf_f_Z_pilas();
    Creaf_f_Z_Cim();
    Creaf_f_Neop();
    Creaf_Geom_Sec();
    Creaf_f_sz(apoyos);
    Creaf_f_Gsz();
    Creaf_f_PilotCim();
    Creaf_f_Terreno();
    Creaf_f_Dib_pil();
  }
  // The data file with line `de` (whole, as in lineas_datos_pilas) replaced by `a`.
  void cambia_datos_pilas(const std::string& de, const std::string& a) {
    cambia_datos_pilas({{de, a}});
  }
  // The same for several lines, each the first one equal to its `de`.
  void cambia_datos_pilas(const std::vector<std::pair<std::string, std::string>>& cambios) {
    auto l = lineas_datos_pilas();
    for (const auto& [de, a] : cambios) {
      bool hecho = false;
      for (auto& x : l)
        if (!hecho && x == de) {
          x = a;
          hecho = true;
        }
      EXPECT_TRUE(hecho) << de;
    }
    escribe_lineas_pilas("obra", l);
  }
  // Whether the memo (since it was last cleared) holds a line equal to `texto`.
  bool memo_tiene_pilas(const std::string& texto) const {
    for (const auto& l : memo_pilas)
      if (l == texto) return true;
    return false;
  }

  // The memo's lines since it was last cleared.
  std::vector<std::string> memo_pilas;
};
