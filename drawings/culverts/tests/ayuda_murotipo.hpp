#pragma once
// Shared fixture of the precast type-wall tests: a temporary project folder holding, in
// Windows-1252 with CR LF, the point file obra.dat, two panel-type files and the bridge data file
// obra.cpa; ArchivoDatos = folder + "\obra.dat", ArchivoCpa = folder + "\obra.cpa", BaseObra =
// folder + "\obra", CarpetaProyecto = folder + "\"; a clean memo
// recorded whole in `memo_murotipo` and clean headless services.
//
// Point file obra.dat:
//   **MUROS: 2 walls.
//     wall 1, 2 spans: span 1 "3 2 PANEL_T1.dat 1 PANEL_T2.dat 2 PANEL_T1.dat 11.70" (entries
//       2 x T1, 1 x T2, 2 x T1: 2 x 2.42 + 2.02 + 2 x 2.42 = 11.70);
//       span 2 "1 4 PANEL_T2.dat 8.08" (4 x 2.02);
//     wall 2, 1 span: "2 1 PANEL_T1.dat 3 PANEL_T2.dat 8.48" (2.42 + 3 x 2.02).
//   **ARMADURA_CIMENTACION (nine notations, the sixth "4Ø12" a count without spacing),
//   **RECUBRIMIENTO_CIMENTACION "0.05 0.05 0.04",
//   **ARMADURA_MURO: 2 earth-face bars (L 1.50 / 2.50, SEP_V 0.10), 3 stirrup levels (heights
//     0.50 and 1.50 for levels 1 and 2), 3 horizontal bars, exterior left/right, counterfort
//     (0.30 0.20), side bars (allowances 0.10 0.05 0.00), legs, second legs, U bars, centre.
//   **CARACTERISTICAS_MATERIALES: concrete 300 / 250, steel 5100.
//
// Panel types (one value a line after "**DATOS", order H1 H2 H4 HZ HD B1 B2 B3 B4 B5 B6 B7 BC BD
// R1 R2 P1 P2 P3 P4 P5 Xt E Z1 Z2 resguardo):
//   PANEL_T1.dat: H1 3.00, H2 3.00, H4 0.30, HZ 0.50, HD 0.10, B1 1.00, B2 1.00, B3 0.20,
//     B4 0.20, B5 0.30, B6 0.15, B7 0.15, BC 0.40, BD 0.10, R1 0.05, R2 0.05, P1 0.80, P2 1.20,
//     P3 0.25, P4 0.30, P5 0.20, Xt 0.60, E 0.20, Z1 0.00, Z2 0.00, resguardo 0.02
//     (panel width B1 + B2 + BC + resguardo = 2.42).
//   PANEL_T2.dat: H1 4.00, H2 4.50, H4 0.30, HZ 0.60, HD 0.10, B1 0.80, B2 0.80, B3 0.25,
//     B4 0.25, B5 0.35, B6 0.20, B7 0.20, BC 0.40, BD 0.15, R1 0.05, R2 0.05, P1 1.00, P2 1.50,
//     P3 0.30, P4 0.35, P5 0.25, Xt 0.75, E 0.25, Z1 0.10, Z2 0.20, resguardo 0.02
//     (panel width 2.02).

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/cp1252.hpp"
#include "common/lstcondp.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "dxf/tests/ayuda_auditoria_dxf.hpp"
#include "drawings/culverts/datos_murotipo.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "ui/servicios.hpp"

inline std::vector<std::string> lineas_muros_murotipo() {
  return {
      "**MUROS",
      "2                  Número de muros",
      "2                  Tramos del muro 1",
      "3 2 PANEL_T1.dat 1 PANEL_T2.dat 2 PANEL_T1.dat 11.70",
      "1 4 PANEL_T2.dat 8.08",
      "1                  Tramos del muro 2",
      "2 1 PANEL_T1.dat 3 PANEL_T2.dat 8.48",
  };
}

inline std::vector<std::string> lineas_armadura_cimentacion_murotipo() {
  return {
      "**ARMADURA_CIMENTACION",
      "Ø16a0.20                principal inferior",
      "Ø12a0.20                principal superior",
      "Ø16a0.15                principal talón",
      "Ø10a0.25                reparto superior",
      "Ø10a0.20                reparto inferior",
      "4Ø12                    perimetral",
      "Ø12a0.20                principal inferior 2",
      "Ø12a0.25                principal superior 2",
      "Ø12a0.30                principal talón 2",
      "**RECUBRIMIENTO_CIMENTACION",
      "0.05 0.05 0.04          recubrimientos",
  };
}

inline std::vector<std::string> lineas_armadura_muro_murotipo() {
  return {
      "**ARMADURA_MURO",
      "2                       refuerzos cara tierras",
      "Ø16a0.20 1.50 0.10      refuerzo 1",
      "Ø12a0.20 2.50 0.10      refuerzo 2",
      "3                       niveles de cercos",
      "Ø10a0.20 0.50           cerco 1",
      "Ø10a0.20 1.50           cerco 2",
      "Ø10a0.15                cerco 3",
      "Ø12a0.20                horizontal tierras 1",
      "Ø12a0.20                horizontal tierras 2",
      "Ø12a0.25                horizontal tierras 3",
      "Ø12a0.20                vertical exterior izquierda",
      "Ø12a0.20                vertical exterior derecha",
      "Ø16a0.15 0.30 0.20      contrafuerte",
      "Ø12a0.25 0.10 0.05 0.00 verticales laterales",
      "Ø12a0.20                patas",
      "Ø10a0.20                patas 2",
      "Ø12a0.30                U",
      "Ø10a0.25                vertical exterior centro",
  };
}

// The whole point file.
inline std::vector<std::string> lineas_puntos_murotipo() {
  std::vector<std::string> l = {"**DATOS_GENERALES", "1 1"};
  for (const auto& v : {lineas_muros_murotipo(), lineas_armadura_cimentacion_murotipo(),
                        lineas_armadura_muro_murotipo()})
    l.insert(l.end(), v.begin(), v.end());
  for (const char* s : {"**CARACTERISTICAS_MATERIALES", "HA EST HA CIM ACERO", "1 300 300 250",
                        "5100", "**FIN"})
    l.emplace_back(s);
  return l;
}

// The point file of a project with one wall of one span holding a single PANEL_T1 entry (2.42),
// the reinforcement blocks as in lineas_puntos_murotipo; `perimetral` replaces the footing's
// perimeter notation when given.
inline std::vector<std::string> lineas_puntos_un_panel_murotipo(
    const std::string& perimetral = "") {
  std::vector<std::string> l = {"**DATOS_GENERALES", "1 1", "**MUROS",
                                "1                  Número de muros",
                                "1                  Tramos del muro 1", "1 1 PANEL_T1.dat 2.42"};
  for (const auto& v : {lineas_armadura_cimentacion_murotipo(), lineas_armadura_muro_murotipo()})
    l.insert(l.end(), v.begin(), v.end());
  if (!perimetral.empty()) {
    for (auto& x : l)
      if (x.find("perimetral") != std::string::npos)
        x = perimetral + "                    perimetral";
  }
  for (const char* s : {"**CARACTERISTICAS_MATERIALES", "HA EST HA CIM ACERO", "1 300 300 250",
                        "5100", "**FIN"})
    l.emplace_back(s);
  return l;
}

// A panel-type file: a title, "**DATOS" and the 26 values (named after them on each line).
inline std::vector<std::string> lineas_panel_murotipo(const std::vector<std::string>& valores) {
  static const char* const nombres[26] = {"H1", "H2", "H4", "HZ", "HD", "B1", "B2", "B3", "B4",
                                          "B5", "B6", "B7", "BC", "BD", "R1", "R2", "P1", "P2",
                                          "P3", "P4", "P5", "Xt", "E",  "Z1", "Z2", "resguardo"};
  std::vector<std::string> l = {"Panel prefabricado tipo", "**DATOS"};
  for (std::size_t i = 0; i < valores.size(); ++i)
    l.push_back(valores[i] + "        " + (i < 26 ? nombres[i] : ""));
  l.emplace_back("**FIN");
  return l;
}
inline std::vector<std::string> valores_panel_t1_murotipo() {
  return {"3.00", "3.00", "0.30", "0.50", "0.10", "1.00", "1.00", "0.20", "0.20",
          "0.30", "0.15", "0.15", "0.40", "0.10", "0.05", "0.05", "0.80", "1.20",
          "0.25", "0.30", "0.20", "0.60", "0.20", "0.00", "0.00", "0.02"};
}
inline std::vector<std::string> valores_panel_t2_murotipo() {
  return {"4.00", "4.50", "0.30", "0.60", "0.10", "0.80", "0.80", "0.25", "0.25",
          "0.35", "0.20", "0.20", "0.40", "0.15", "0.05", "0.05", "1.00", "1.50",
          "0.30", "0.35", "0.25", "0.75", "0.25", "0.10", "0.20", "0.02"};
}

// The bridge data file with the anchorage and bend tables.
inline std::vector<std::string> lineas_cpa_murotipo() {
  return {"**DATOS_PUENTE", "muros tipo de prueba", "**ANCLAJES_TOLVEX", "250",
          "8 0.33 0.47",    "10 0.41 0.58",         "12 0.49 0.70",      "16 0.65 0.93",
          "20 0.81 1.16",   "25 1.01 1.44",         "300",               "8 0.29 0.42",
          "10 0.37 0.52",   "12 0.44 0.63",         "16 0.58 0.83",      "20 0.73 1.04",
          "25 0.91 1.30",   "**DOBLADO_TOLVEX",     "8 0.032",           "10 0.040",
          "12 0.048",       "16 0.064",             "20 0.140",          "25 0.175",
          "**FIN"};
}

// One TEXT entity of a DXF file read back with ezdxf.
struct TextoDxfArmaduraMurotipo {
  double x = 0.0, y = 0.0;
  std::string texto;
};

// The TEXT entities of `dxf`; empty when there is no Python with the DXF reader.
inline std::vector<TextoDxfArmaduraMurotipo> textos_dxf_armadura_murotipo(
    const std::filesystem::path& dxf) {
  std::vector<TextoDxfArmaduraMurotipo> r;
  std::string salida;
  if (!ejecuta_guion_ezdxf(dxf.parent_path(),
                           "import sys, ezdxf\n"
                           "d = ezdxf.readfile(sys.argv[1])\n"
                           "for e in d.modelspace().query('TEXT'):\n"
                           "    p = e.dxf.insert\n"
                           "    print('%.4f\\t%.4f\\t%s' % (p.x, p.y, e.dxf.text))\n",
                           {dxf.string()}, salida))
    return r;
  std::istringstream f(salida);
  for (std::string l; std::getline(f, l);) {
    const std::size_t a = l.find('\t'), b = l.find('\t', a + 1);
    if (a == std::string::npos || b == std::string::npos) continue;
    r.push_back({std::stod(l.substr(0, a)), std::stod(l.substr(a + 1, b - a - 1)),
                 l.substr(b + 1)});
  }
  return r;
}

// The row of mark `marca` of the schedule table whose origin x is x0, read from `textos`: from the
// mark to the total (the element's name before it and the shape after it apart).
inline std::vector<std::string> fila_cuadro_murotipo(
    const std::vector<TextoDxfArmaduraMurotipo>& textos, double x0, const std::string& marca) {
  double x = 1e9, y = 1e9;
  for (const auto& t : textos)
    if (t.x > x0 && t.x < x0 + 10.0 && t.texto == marca) x = t.x, y = t.y;
  std::vector<std::string> r;
  for (const auto& t : textos)
    if (t.x >= x && t.x < x0 + 7.5 && std::fabs(t.y - y) < 1e-6) r.push_back(t.texto);
  return r;
}

class PruebaMurotipo : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_menu_planos();
    ui::servicios_registrados().limpia();
    escribe_lineas_murotipo("obra.dat", lineas_puntos_murotipo());
    escribe_lineas_murotipo("obra.cpa", lineas_cpa_murotipo());
    escribe_lineas_murotipo("PANEL_T1.dat", lineas_panel_murotipo(valores_panel_t1_murotipo()));
    escribe_lineas_murotipo("PANEL_T2.dat", lineas_panel_murotipo(valores_panel_t2_murotipo()));
    ArchivoDatos = sistema("obra.dat");
    ArchivoCpa = sistema("obra.cpa");
    BaseObra = sistema("obra");
    CarpetaProyecto = sistema() + "\\";
    // Every memo line, also those the memo drops when it fills up.
    AlEscribirMensajeMenu = [this](const std::string& l) { memo_murotipo.push_back(l); };
  }
  void TearDown() override {
    reinicia_menu_planos();
    ui::servicios_registrados().limpia();
    PruebaConCarpeta::TearDown();
  }

  // The files of the project folder whose name ends with `fin`.
  std::set<std::string> archivos(const std::string& fin) const {
    std::set<std::string> r;
    for (const auto& e : std::filesystem::directory_iterator(host("obra.dat").parent_path())) {
      const std::string n = e.path().filename().string();
      if (n.size() >= fin.size() && n.compare(n.size() - fin.size(), fin.size(), fin) == 0)
        r.insert(n);
    }
    return r;
  }

  // Writes lines (UTF-8 here) ended by CR LF to a file of the folder, in Windows-1252.
  void escribe_lineas_murotipo(const std::string& nombre, const std::vector<std::string>& lineas) {
    std::string texto;
    for (const auto& l : lineas) texto += l + "\r\n";
    escribe_bytes(nombre, utf8_a_cp1252(texto));
  }
  // Whether the memo got a line equal to `texto`.
  bool memo_tiene_murotipo(const std::string& texto) const {
    for (const auto& l : memo_murotipo)
      if (l == texto) return true;
    return false;
  }

  std::vector<std::string> memo_murotipo;
};
