#pragma once
// Shared fixture of the detailing-chain tests: a small project (the data file with the anchorage
// and bend tables, the point file with the materials and the cover) and a bar-definition file
// Med1.tMp1 of three positions, with the builders of its lines.
//
// Project tables (values in metres; the anchorage rows are lb,rqd = (Ø/4)(fyd/fbd) with
// fyd = 500/1.15 MPa, fbd = 2.25·η1·fctd, fctd = fctk,0.05/1.5, η1 = 1 for bond position I and
// 0.7 for position II, rounded up to the centimetre; the mandrels are 4Ø up to 16 mm, 7Ø above):
//   concrete 250 kp/cm² (fctk,0.05 = 1.8 MPa, fbd = 2.7 MPa) and 300 kp/cm² (2.0 MPa, 3.0 MPa).
//   Point file: abutment concrete (EST) 300, foundation concrete (CIM) 250, steel 5100 kp/cm².
//   Cover 0.05 m.
// So the laps of the chain (twice the anchorage) are, for instance: Ø16 CIM INF 2 × 0.65 = 1.30,
// Ø12 CIM INF 2 × 0.49 = 0.98, Ø12 EST SUP 2 × 0.63 = 1.26, Ø8 EST INF 2 × 0.29 = 0.58.
//
// Positions of Med1.tMp1 (all final lines are the 1000 m placeholder, so every bar of a position
// has the initial line's length; hooks 0):
//   #1 foundation bottom bar, straight, 15 m (guide points collinear with it), "CIM" "INF",
//      family 1 Ø16 at 0.20 and family 2 Ø12 at 0.40 over a transversal line of 3 m, side "+"
//      (the bar rises by the cover: y = 0.05).
//   #2 abutment L bar, (0,0)-(0,1)-(4,1), Ø12 at 0.25 over 2 m, "EST" "SUP", side "-".
//   #3 stirrup, the rectangle 0.40 × 0.60 closed on its first corner, Ø8 at 0.15 over 1.5 m,
//      "EST" "INF", VECES 2, side "+" (each corner moves inwards by the cover).

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "common/texto.hpp"
#include "drawings/detailing/replanteo_barras.hpp"
#include "drawings/shell/menu_planos.hpp"

// A point of a point-list line: coordinates, or a polar step "L>a" when `polar`.
struct PuntoDespiece {
  double x = 0.0;
  double y = 0.0;
  bool polar = false;
};

// "PHI1" (width 5) and the titles of the bar-definition file, width 20, one blank between.
inline std::string titulos_definicion_barras() {
  std::string l = alinea_derecha("PHI1", 5);
  for (const char* t : {"S1", "N1", "L", "CAPAS", "SEP_V", "INF", "PHI2", "S2", "N2", "VECES", "H",
                        "Tipo", "+/-", "+/-"}) {
    l += " " + alinea_derecha(t, 20);
  }
  return l;
}

// A bar data line as the generators write it: field 1 width 5, the others width 20, reals 20:3.
struct DatosBarraDespiece {
  int phi1 = -1000;
  double s1 = -1000.0;
  int n1 = -1000;
  double l = -1000.0;
  int capas = 1;
  double sep_v = -1000.0;
  std::string inf = "INF";
  int phi2 = -1000;
  double s2 = -1000.0;
  int n2 = -1000;
  int veces = 1;
  std::string h = "EST";
  int tipo = 100;
  std::string lado_inicial = "+";
  std::string lado_final = "+";

  std::string linea() const {
    const auto e = [](int v) { return " " + alinea_derecha(std::to_string(v), 20); };
    const auto r = [](double v) { return " " + formatea_fijo(v, 3, 20); };
    const auto t = [](const std::string& v) { return " " + alinea_derecha(v, 20); };
    return alinea_derecha(std::to_string(phi1), 5) + r(s1) + e(n1) + r(l) + e(capas) + r(sep_v) +
           t(inf) + e(phi2) + r(s2) + e(n2) + e(veces) + t(h) + e(tipo) + t(lado_inicial) +
           t(lado_final);
  }
};

// A point-list line: the tag 1 (width 5), then each point as a comma and x, y (20:3 each) or a
// comma and a polar step "L>a" with two decimals.
inline std::string linea_puntos_despiece(const std::vector<PuntoDespiece>& puntos, int marca = 1) {
  std::string l = alinea_derecha(std::to_string(marca), 5);
  for (const PuntoDespiece& p : puntos) {
    l += ",";
    l += p.polar ? formatea_fijo(p.x, 2) + ">" + formatea_fijo(p.y, 2)
                 : formatea_fijo(p.x, 3, 20) + formatea_fijo(p.y, 3, 20);
  }
  return l;
}

// The final line that stands for the initial one (a bar of 1000 m).
inline std::string linea_final_repetida_despiece() {
  return linea_puntos_despiece({{0, 0}, {0, 0}, {1000, 0, true}, {1000, 0}, {0, 0}});
}

inline std::string linea_patillas_despiece(double l1 = 0, double a1 = 0, double l2 = 0,
                                           double a2 = 0) {
  return formatea_fijo(l1, 3, 20) + " " + formatea_fijo(a1, 3, 20) + " " +
         formatea_fijo(l2, 3, 20) + " " + formatea_fijo(a2, 3, 20);
}

// One position of a bar-definition file: "#" line, bar data line, its groups of four lines
// (transversal, initial, final, hooks) and ".".
inline std::vector<std::string> posicion_despiece(
    int numero, const DatosBarraDespiece& datos,
    const std::vector<std::vector<std::string>>& grupos) {
  std::vector<std::string> l = {"#" + std::to_string(numero), datos.linea()};
  for (const auto& g : grupos) l.insert(l.end(), g.begin(), g.end());
  l.push_back(".");
  return l;
}

// The head of one position of a cutting schedule (".des") as the chain writes it, from "BARRA"
// to "MED": the bar data line, a 1 m transversal line and `replanteo` as every longitudinal line
// (setting-out and geometry, initial and final), no hooks. The caller adds the MED records.
inline std::vector<std::string> cabecera_posicion_des_prueba(int posicion,
                                                             const DatosBarraDespiece& datos,
                                                             const std::string& replanteo) {
  return {"BARRA",
          "#" + std::to_string(posicion),
          "DATOS",
          titulos_definicion_barras(),
          datos.linea(),
          "DATOS TRANSVERSALES",
          "    1,  0.000 0.000,  1.000 0.000",
          "PTOS LONGITUDINALES INICIALES, REPLANTEO",
          replanteo,
          "PTOS LONGITUDINALES INICIALES, GEOMETRIA",
          replanteo,
          "DISTANCIAS Y PENDIENTES DEFINIDAS GEOMETRICAMENTE",
          "  1.000  0.000,",
          "PTOS LONGITUDINALES FINALES, REPLANTEO",
          replanteo,
          "PTOS LONGITUDINALES FINALES, GEOMETRIA",
          replanteo,
          "DISTANCIAS Y PENDIENTES DEFINIDAS GEOMETRICAMENTE",
          "  1.000  0.000,",
          "  LONGITUD PATILLA 1     ANGULO PATILLA 1",
          "  0.000  0.000  0.000  0.000",
          "MED"};
}

// One position block of the schedule: its head, the data line, the transversal lines, "MED" and
// one segment record carrying the number of pieces.
inline std::vector<std::string> posicion_des_corte_prueba(int posicion, int phi1, double s1, int n1,
                                                          int piezas = 1) {
  DatosBarraDespiece d;
  d.phi1 = phi1;
  d.s1 = s1;
  d.n1 = n1;
  const auto e = [](int v) { return alinea_derecha(entero_a_texto(v), 5); };
  return {"BARRA",
          "#" + entero_a_texto(posicion),
          "DATOS",
          titulos_definicion_barras(),
          d.linea(),
          "DATOS TRANSVERSALES",
          linea_puntos_despiece({{0, 0}, {3, 0}}),
          "LONGITUDINALES",
          "MED",
          e(posicion) + "     A " + e(piezas) + "     0 " + e(phi1) + "     0      3.000     0.000",
          "0"};
}

// The three positions of the fixture, with the file's two first lines.
inline std::vector<std::string> lineas_definicion_despiece() {
  std::vector<std::string> l = {"[nro_posi]", titulos_definicion_barras()};
  const auto anade = [&](const std::vector<std::string>& p) {
    l.insert(l.end(), p.begin(), p.end());
  };

  DatosBarraDespiece recta;
  recta.phi1 = 16;
  recta.s1 = 0.20;
  recta.l = 15.0;
  recta.inf = "INF";
  recta.phi2 = 12;
  recta.s2 = 0.40;
  recta.h = "CIM";
  recta.lado_inicial = recta.lado_final = "+";
  anade(posicion_despiece(1, recta,
                          {{linea_puntos_despiece({{0, 0}, {3, 0}}),
                            linea_puntos_despiece({{-1, 0}, {0, 0}, {15, 0}, {16, 0}}),
                            linea_final_repetida_despiece(), linea_patillas_despiece()}}));

  DatosBarraDespiece ele;
  ele.phi1 = 12;
  ele.s1 = 0.25;
  ele.l = 5.0;
  ele.inf = "SUP";
  ele.h = "EST";
  ele.lado_inicial = ele.lado_final = "-";
  anade(posicion_despiece(2, ele,
                          {{linea_puntos_despiece({{0, 0}, {2, 0}}),
                            linea_puntos_despiece({{0, -1}, {0, 0}, {0, 1}, {4, 1}, {5, 1}}),
                            linea_final_repetida_despiece(), linea_patillas_despiece()}}));

  DatosBarraDespiece cerco;
  cerco.phi1 = 8;
  cerco.s1 = 0.15;
  cerco.l = 2.0;
  cerco.inf = "INF";
  cerco.veces = 2;
  cerco.h = "EST";
  cerco.lado_inicial = cerco.lado_final = "+";
  anade(posicion_despiece(
      3, cerco,
      {{linea_puntos_despiece({{0, 0}, {1.5, 0}}),
        linea_puntos_despiece(
            {{-0.1, 0}, {0, 0}, {0.4, 0}, {0.4, 0.6}, {0, 0.6}, {0, 0}, {0, -0.1}}),
        linea_final_repetida_despiece(), linea_patillas_despiece()}}));
  return l;
}

// The labels of the three positions (BaseObra + n + "Barra.Aux").
inline std::vector<std::string> lineas_rotulos_despiece() {
  return {"1          datos_armadura[n_secc].armadura_zapatas.principal_inferior",
          "2          datos_armadura[n_secc].armadura_alzado.trasdos",
          "3          datos_armadura[n_secc].armadura_alzado.cercos"};
}

// The project data file (ArchivoCpa) with the anchorage and bend tables.
inline std::vector<std::string> lineas_tablas_despiece() {
  return {"**DATOS_PUENTE",
          "prueba del despiece",
          "**ANCLAJES_TOLVEX",
          "250",
          "8 0.33 0.47",
          "10 0.41 0.58",
          "12 0.49 0.70",
          "16 0.65 0.93",
          "20 0.81 1.16",
          "25 1.01 1.44",
          "300",
          "8 0.29 0.42",
          "10 0.37 0.52",
          "12 0.44 0.63",
          "16 0.58 0.83",
          "20 0.73 1.04",
          "25 0.91 1.30",
          "**DOBLADO_TOLVEX",
          "8 0.032",
          "10 0.040",
          "12 0.048",
          "16 0.064",
          "20 0.140",
          "25 0.175",
          "**FIN"};
}

// The point file (ArchivoDatos) with the materials (abutment 300, foundation 250, steel 5100) and
// the cover.
inline std::vector<std::string> lineas_puntos_despiece() {
  return {"**CARACTERISTICAS_MATERIALES",
          "HA EST HA CIM ACERO",
          "1 300 300 250",
          "5100",
          "**RECUBRIMIENTO",
          "0.05",
          "**FIN"};
}

// The fixture: a temporary folder with the project files, BaseObra = folder + "\obra", the
// tables in ArchivoCpa and ArchivoDatos, the cover of every structure in `armaduras`, a clean memo.
class PruebaDespiece : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_menu_planos();
    escribe_lineas_despiece("obra.cpa", lineas_tablas_despiece());
    escribe_lineas_despiece("obra.dat", lineas_puntos_despiece());
    ArchivoCpa = sistema("obra.cpa");
    ArchivoDatos = sistema("obra.dat");
    BaseObra = sistema("obra");
    for (int i = 1; i <= 10; ++i) armaduras[i].recubrimiento = 0.05;
  }
  void TearDown() override {
    reinicia_menu_planos();
    PruebaConCarpeta::TearDown();
  }

  // Writes lines ended by CR LF to a file of the folder.
  void escribe_lineas_despiece(const std::string& nombre, const std::vector<std::string>& lineas) {
    std::string bytes;
    for (const auto& l : lineas) bytes += l + "\r\n";
    escribe_bytes(nombre, bytes);
  }
  // Writes Med<n>.tMp1 (the fixture's three positions by default) and <n>Barra.Aux.
  void escribe_definicion_despiece(
      int n = 1, const std::vector<std::string>& lineas = lineas_definicion_despiece()) {
    escribe_lineas_despiece("obraMed" + std::to_string(n) + ".tMp1", lineas);
    escribe_lineas_despiece("obra" + std::to_string(n) + "Barra.Aux", lineas_rotulos_despiece());
  }
  // The lines of a chain file of structure n: "obraMed" + n + extension.
  std::vector<std::string> lineas_despiece(int n, const std::string& extension) const {
    return lineas_host(host("obraMed" + std::to_string(n) + extension));
  }

  TArmadurasEstribos armaduras;
};
