/*
 * Builds a job's input files as lists of lines in memory and writes them to a folder. The fields
 * are told apart by header and position, so the order in which lines are pushed is the file format
 * itself. One numbering function serves the coordinates, bars, supports and node loads, and the
 * load files name chord bars by the order in which the geometry file lists them; a change to
 * either order has to be carried through all of them.
 */
#pragma once
// The job of the run benchmarks: a girder of 550 nodes and 600 bars (two chords 3 m apart joined
// by 52 posts, 1,800 sections of one 50 x 100 concrete section type) on a pin and five rollers,
// with `hipotesis` load hypotheses at 28 + 14 (k - 1) days (a uniform load on the top chord, then
// alternately horizontal node forces), written as viga.MTA, viga.VMR and viga<k>.hip.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "vasmo/engine/modelo_vasmo.hpp"

namespace trabajo_viga {

namespace fs = std::filesystem;

// The header lines of viga.MTA hold the resulting totals as literals, so they must change with
// these two: 2 × 275 = 550 nodes and 2 × 274 + 52 = 600 bars.
constexpr int kPaneles = 275;
constexpr int kPostes = 52;

// Panel point 1 gets nodes 1 and 2, panel point 275 gets 549 and 550. A post joins consecutive
// numbers and a chord bar numbers two apart, which keeps the band narrow.
inline int nudo(int k, bool arriba) {
  return 2 * (k - 1) + (arriba ? 2 : 1);
}  // chords alternately

// Binary mode keeps the explicit CR LF as written on every platform; an existing file of that name
// is replaced.
inline void escribe(const fs::path& p, const std::vector<std::string>& lineas) {
  std::ofstream f(p, std::ios::binary);
  for (const std::string& l : lineas) f << l << "\r\n";
}

inline double t_hipotesis(int k) { return 28.0 + 14.0 * (k - 1); }

// Bars: bottom chord 1..274, top chord 275..548, posts 549..600.
inline void escribe_trabajo(const fs::path& carpeta, int hipotesis, bool fisuracion) {
  std::vector<std::string> mta = {"**OBRAV3.0",
                                  "Viga de 550 nudos",
                                  "Laboratorio",
                                  "Prueba",
                                  "13/12/2026",
                                  "550    nNudos",
                                  "600    nBarras",
                                  "6      nApoyos",
                                  "1      nCargasTipo",
                                  "1      nSeccionesIntermedias",
                                  std::to_string(hipotesis) + "      nHipotesis",
                                  "**COOR"};
  // Coordinates carry no node number, so this double loop must run in the order of nudo: bottom,
  // then top, at each panel point.
  for (int k = 1; k <= kPaneles; ++k)
    for (bool arriba : {false, true}) {
      mta.push_back(std::to_string(2.0 * (k - 1)));
      mta.push_back(arriba ? "3" : "0");
    }
  mta.push_back("**BARRAS");
  const auto barra = [&](int n1, int n2) {
    mta.push_back(std::to_string(n1));
    mta.push_back(std::to_string(n2));
    mta.push_back("0 1000000");
  };
  for (bool arriba : {false, true})
    for (int k = 1; k < kPaneles; ++k) barra(nudo(k, arriba), nudo(k + 1, arriba));
  for (int p = 0; p < kPostes; ++p) {
    // Integer division with half the divisor added rounds to the nearest panel point: post 0 falls
    // on 1, post 1 on 1 + 299 / 51 = 6 and post 51 on 275, so both ends have a post.
    const int k = 1 + (p * (kPaneles - 1) + (kPostes - 1) / 2) / (kPostes - 1);
    barra(nudo(k, false), nudo(k, true));
  }
  mta.insert(mta.end(),
             {"**CARGASTIPO", "5            carga uniforme", "3.0", "0", "0", "0", "**COACCIONES"});
  // Supports fall on panel points 1, 55, 110, 165, 220 and 275, that is, bottom nodes 1, 109, 219,
  // 329, 439 and 549.
  for (int a = 0; a < 6; ++a) {
    mta.push_back(std::to_string(nudo(1 + a * (kPaneles - 1) / 5, false)));
    mta.insert(mta.end(), {a == 0 ? "1E30" : "0", "1E30", "0"});
  }
  escribe(carpeta / "viga.MTA", mta);

  std::vector<std::string> vmr;
  std::istringstream cabeza(R"(Viga de 550 nudos hasta 10000 dias
**DATOS_GENERALES
4            tipo de modelo (serie de Dirichlet)
2            numero de terminos
1
0.1
0            y_ref
10000        tiempo de calculo
1            secciones tipo
**TIEMPO
2            modelo de tiempo
0.5 6.0      ct1 ct2
0            vuelve a empezar
**RESISTENCIA_A_TRACCION
3
**MODULO_DEFORMACION
3
**FLUENCIA
3
**RETRACCION
3
**RELAJACION
2
19000 0.78
**COMPOSICION_HORMIGON
1
400 150 1100 730 400 2 1.2
0.9 1.1 1 1
**HIPOTESIS_DE_CARGA)");
  for (std::string l; std::getline(cabeza, l);) vmr.push_back(l);
  for (int k = 1; k <= hipotesis; ++k) vmr.push_back(std::to_string(t_hipotesis(k)));
  std::istringstream cola(R"(**HISTORIA_AMBIENTAL
2
0 20 70
20000 21 81
**RESULTADOS_SI_T_CARGA
1
**RESULTADOS
1   CAR
1   DEF
0   PSV
0   AES
1   SIG
0   ACT
0   REL
0   DEP
1   DES
1   ESF
1   REA
**SECCIONES_TIPO
 *HORMIGON
1
1 350000 7 3 0 300 1
50 50 100
 *ACERO_ESTRUCTURAL
2100000
0
 *ACERO_PASIVO
2100000
0
**PRETENSADO
0
**SECCIONES)");
  for (std::string l; std::getline(cola, l);) vmr.push_back(l);
  // One line per section up to the engine's maximum, all of type 1, not just the 1800 sections the
  // girder has.
  for (int s = 1; s <= kMaxSeccionesBarra; ++s) vmr.push_back("1");
  vmr.insert(vmr.end(), {"**DATOS_NO_LINEALIDAD", "0", "**FISURACION", fisuracion ? "1" : "0"});
  escribe(carpeta / "viga.VMR", vmr);

  for (int k = 1; k <= hipotesis; ++k) {
    const fs::path hip = carpeta / ("viga" + std::to_string(k) + ".hip");
    if (k % 2 == 1) {
      std::vector<std::string> l = {"Carga uniforme en el cordon superior", "**NUDOSCAR", "0",
                                    "**CARGASBAR", std::to_string(kPaneles - 1)};
      // Top chord bars 275 to 548 by their position in viga.MTA, three lines for each.
      for (int b = kPaneles; b <= 2 * (kPaneles - 1); ++b)
        l.insert(l.end(), {std::to_string(b), "1", "1"});
      l.insert(l.end(), {"**MOV_VERT_APOYOS", "0", "**CAMBIA_APOYO", "0"});
      escribe(hip, l);
    } else {
      // The loaded point moves along the chord with k: hypothesis 2 gives panel point 27, node 54.
      // The remainder keeps it within 1 to 274.
      const int n = nudo(1 + (k * 13) % (kPaneles - 1), true);
      escribe(hip, {"Fuerza horizontal en el cordon superior", "**NUDOSCAR", "1", std::to_string(n),
                    "10 0 0", "**CARGASBAR", "0", "**MOV_VERT_APOYOS", "0", "**CAMBIA_APOYO", "0"});
    }
  }
}

}  // namespace trabajo_viga
