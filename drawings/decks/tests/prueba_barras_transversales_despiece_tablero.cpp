#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/lstcondp.hpp"
#include "drawings/decks/reinforcement/barras_transversales_despiece_tablero.hpp"
#include "drawings/decks/tests/ayuda_tablero.hpp"

namespace {

struct PuntoBtdPrueba {
  double x, y;
};

// A slab deck 10 m wide: cantilevers of 2 m (0.25 at the tip, 0.45 at the root), a rectangular
// core 6 m wide and 1 m deep.
const PuntoBtdPrueba kLosaBtd[10] = {{0, 0},      {10, 0},    {10, -0.25}, {8, -0.45},
                                     {8, -1.0},   {8, -1.0},  {2, -1.0},   {2, -1.0},
                                     {2, -0.45},  {0, -0.25}};
// A deck 16 m wide with webs: 12.40 m between the cantilever roots, a bottom 12 m wide.
const PuntoBtdPrueba kAnchoBtd[10] = {{0, 0},       {16, 0},     {16, -0.25}, {14.2, -0.45},
                                      {14.0, -0.6}, {14.0, -1.6}, {2.0, -1.6}, {2.0, -0.6},
                                      {1.8, -0.45}, {0, -0.25}};

// The third field of a despiece.txt line A: the diameter.
std::string diametro_linea_btd(const std::string& linea) {
  std::istringstream in(linea);
  std::string campo;
  for (int i = 0; i < 3; ++i) in >> campo;
  return campo;
}

}  // namespace

// The anchorage table of concrete 300 (bottom / top column) and the data file naming it, plus an
// open "despiece.txt" to generate into.
class BarrasTransversalesBtd : public PruebaTablero {
 protected:
  void SetUp() override {
    PruebaTablero::SetUp();
    ArchivoCpa = sistema("obra.cpa");
    escribe_lineas_tablero("obra.cpa", {"**ANCLAJES_TOLVEX", "300", "10 0.30 0.45", "12 0.40 0.55",
                                        "16 0.58 0.83"});
    escribe_lineas_tablero("obra.dat", {"**DATOS_GENERALES", "3 10", "**CARACTERISTICAS_MATERIALES",
                                        "1.0 HP-40", "150 300 250 250 1.5", "5100 1.15"});
    usa_contorno(kLosaBtd);
    despiece.asigna(sistema("despiece.txt"));
    ASSERT_TRUE(despiece.crea());
  }
  void TearDown() override {
    if (despiece.abierto()) despiece.cierra();
    PruebaTablero::TearDown();
  }
  void usa_contorno(const PuntoBtdPrueba (&p)[10]) {
    for (int j = 1; j <= 10; ++j) {
      x[j] = p[j - 1].x;
      y[j] = p[j - 1].y;
    }
  }
  // A bar list whose group g is the given entry.
  void grupo(int g, const std::string& entrada) {
    lista[1] = "6";
    for (int i = 2; i <= 7; ++i) lista[i] = "0,í0,0";
    lista[g + 1] = entrada;
  }
  // The lines written to despiece.txt.
  std::vector<std::string> lineas() {
    despiece.cierra();
    const std::string bytes = lee_bytes("despiece.txt");
    std::vector<std::string> r;
    std::size_t i = 0;
    while (i < bytes.size()) {
      const std::size_t fin = bytes.find("\r\n", i);
      r.push_back(bytes.substr(i, fin - i));
      if (fin == std::string::npos) break;
      i = fin + 2;
    }
    return r;
  }

  Reg_ListaBarras lista;
  TContornoSeccion x, y;
  ValoresForma v;
  TArchivoTexto despiece;
};

// Bars along the stretch: Lz / s + 1, halves to the even count; both cantilevers double it.
TEST_F(BarrasTransversalesBtd, VoladizosSuperioresPorSeparacion) {
  grupo(1, "101,í12a0.20,10.00");
  genera_transversal_voladizos_sup(lista, x, y, 1, "SUP", despiece, v, 0, 1);
  grupo(1, "102,í12a0.50,10.25");  // 20.5 bars' spacings: 20 + 1 a side
  genera_transversal_voladizos_sup(lista, x, y, 1, "SUP", despiece, v, 0, 1);
  grupo(2, "103,3í12,10.00");  // three bars a stretch, four stretches, one cantilever
  genera_transversal_voladizo_sup(lista, x, y, 2, "SUP", despiece, v, 0, 4);
  EXPECT_EQ(lineas(), (std::vector<std::string>{
                          "101 102 12 2.65 270.30 4 0.55 2 0 0 0.00 0.00 0.00", "1.95 0.15",
                          "102 42 12 2.65 111.30 4 0.55 2 0 0 0.00 0.00 0.00", "1.95 0.15",
                          "103 12 12 2.65 31.80 5 0.55 2 0 0 0.00 0.00 0.00", "1.95 0.15"}));
  EXPECT_TRUE(memo_tablero.empty());
}

// A second group with another diameter keeps its own anchorage and length.
TEST_F(BarrasTransversalesBtd, SegundoGrupoConservaSuLongitud) {
  grupo(2, "104,í12a0.20+í16a0.25,10.00");
  genera_transversal_voladizo_sup(lista, x, y, 2, "SUP", despiece, v, 0, 1);
  EXPECT_EQ(lineas(), (std::vector<std::string>{
                          "104 51 12 2.65 135.15 5 0.55 2 41 16 2.93 120.13 0.83", "1.95 0.15"}));
}

// An empty group writes nothing; the bottom cantilever bars of both sides otherwise.
TEST_F(BarrasTransversalesBtd, VoladizosInferiores) {
  grupo(3, "0,í0,0");
  genera_transversal_voladizo_izq_inf(lista, x, y, 3, "INF", despiece, v, 0);
  grupo(3, "105,í10a0.25,10.00");
  genera_transversal_voladizo_izq_inf(lista, x, y, 3, "INF", despiece, v, 0);
  genera_transversal_voladizo_der_inf(lista, x, y, 3, "INF", despiece, v, 0);
  // Underside sqrt(2² + 0.2²) = 2.00998 less 0.05 = 1.95998 → 1.96 (up to the hundredth); drop 0.20.
  EXPECT_EQ(lineas(), (std::vector<std::string>{
                          "105 82 10 2.41 197.62 20 0.30 3 0 0 0.00 0.00 0.00", "1.96 0.15 0.20",
                          "105 82 10 2.41 197.62 21 0.30 3 0 0 0.00 0.00 0.00", "1.96 0.15 0.20"}));
}

// Top bars across the deck: between the roots with anchorages; over the whole top with hooks
// when the stretch has no cantilever bars; split in two halves with a lap beyond 12 m.
TEST_F(BarrasTransversalesBtd, CentralSuperior) {
  grupo(2, "201,í12a0.20,10.00");
  genera_transversal_central_sup(lista, x, y, 2, "SUP", despiece, v, 0, 1, true);
  genera_transversal_central_sup(lista, x, y, 2, "SUP", despiece, v, 0, 1, false);
  usa_contorno(kAnchoBtd);
  grupo(2, "202,í16a0.20,10.00");
  genera_transversal_central_sup(lista, x, y, 2, "SUP", despiece, v, 0, 1, true);
  EXPECT_EQ(lineas(), (std::vector<std::string>{
                          "201 51 12 7.10 362.10 3 0.55 2 0 0 0.00 0.00 0.00", "6.00 0.00",
                          "201 51 12 10.20 520.20 25 0.00 2 0 0 0.00 0.00 0.00", "9.90 0.15",
                          // 12.40 halved; each half: anchorage + 6.20 + lap
                          "202 102 16 7.86 801.72 3 0.83 2 0 0 0.00 0.00 0.00", "6.20 0.00"}));
  EXPECT_TRUE(memo_tablero.empty());
}

// Bottom U bars by shape class; a class without a settled shape is reported and left out.
TEST_F(BarrasTransversalesBtd, InferiorPorClase) {
  grupo(4, "301,í12a0.20,10.00");
  genera_transversal_inferior(lista, x, y, 4, "SUP", despiece, v, 0, 1, 4);
  genera_transversal_inferior(lista, x, y, 4, "SUP", despiece, v, 0, 1, 2);
  // Class 6, 14.86 m whole: two halves, each a web leg and half the bottom plus the lap.
  usa_contorno(kAnchoBtd);
  grupo(6, "302,í16a0.20,10.00");
  genera_transversal_inferior(lista, x, y, 6, "INF", despiece, v, 0, 1, 6);
  // With the typology switch: one straight bar across the bottom, one shape value.
  grupo(6, "303,í12a0.20,10.00");
  genera_transversal_inferior(lista, x, y, 6, "INF", despiece, v, 1, 1, 3);
  EXPECT_EQ(lineas(),
            (std::vector<std::string>{
                "301 51 12 8.80 448.80 22 0.55 5 0 0 0.00 0.00 0.00", "0.55 5.90 0.55 0.90 0.00",
                "302 102 16 8.01 817.02 32 0.58 5 0 0 0.00 0.00 0.00", "0.58 6.53 0.58 1.48 0.00",
                "303 51 12 12.80 652.80 3 0.40 1 0 0 0.00 0.00 0.00", "12.00"}));
  EXPECT_EQ(memo_tablero, (std::vector<std::string>{
                              "Clase de sección 2 sin forma para la barra 301",
                              "la barra 303 sobrepasa la longitud de 12mts."}));
}

// Stirrups: k per position along the stretch less those the diaphragms hold; across the bottom
// width for a diaphragm stretch, times its repetitions.
TEST_F(BarrasTransversalesBtd, Cercos) {
  grupo(5, "401,2Cí10a0.20,8.00");
  v[2] = 1.455;  // the stirrup width, up to 1.46
  genera_cercos_tramo(lista, x, y, 5, "Sup", despiece, v, 0.0);
  v[2] = 1.455;
  genera_cercos_tramo(lista, x, y, 5, "Sup", despiece, v, 3.4);
  grupo(5, "402,2Cí10a0.30,1.00");
  v[2] = 1.455;
  genera_cercos_riostra(lista, x, y, 5, "Sup", despiece, v, 3);  // 5.90 / 0.30 → 20 + 1
  EXPECT_EQ(lineas(), (std::vector<std::string>{
                          "401 82 10 4.92 403.44 26 0.00 3 0 0 0.00 0.00 0.00", "0.90 1.46 0.10",
                          "401 79 10 4.92 388.68 26 0.00 3 0 0 0.00 0.00 0.00", "0.90 1.46 0.10",
                          "402 126 10 4.92 619.92 26 0.00 3 0 0 0.00 0.00 0.00", "0.90 1.46 0.10"}));
}

// With the typology switch set the cantilever bottom bars run down the web: the left one is one
// row of five values, the right one doubled with six; the second group keeps that shape.
TEST_F(BarrasTransversalesBtd, VoladizosInferioresConTipologia) {
  usa_contorno(kAnchoBtd);
  grupo(3, "106,í10a0.25+í12a0.25,10.00");
  genera_transversal_voladizo_izq_inf(lista, x, y, 3, "INF", despiece, v, 1);
  grupo(4, "107,í10a0.25,10.00");
  genera_transversal_voladizo_der_inf(lista, x, y, 4, "INF", despiece, v, 1);
  // Underside sqrt(1.8² + 0.2²) - 0.05 = 1.7611 → 1.77; root to web top 0.15; web 1.00.
  EXPECT_EQ(lineas(), (std::vector<std::string>{
                          "106 41 10 3.37 138.17 6 0.30 5 41 12 3.47 142.27 0.40",
                          "1.77 0.15 0.15 1.00 0.20",
                          "107 82 10 3.37 276.34 8 0.30 6 0 0 0.00 0.00 0.00",
                          "1.77 0.15 0.15 1.00 0.20 1.00"}));
}

// Web side bars: the side (0.10 x 0.05) carried up to the top less a cover and along its slope by
// the anchorage; the top leg v[1] is what the bottom bars left.
TEST_F(BarrasTransversalesBtd, Almas) {
  usa_contorno(kAnchoBtd);
  grupo(6, "501,í12a0.20,10.00");
  v[1] = 0.55;
  v[3] = 0.55;
  genera_transversal_almas(lista, x, y, 6, "SUP", despiece, v, 1, 5);
  // theta = atan(0.5); h = 0.40, e = 0.80, g = 0.8944; A = 0.40:
  // v4 = 0.10 + 0.4 + 0.3578 = 0.8578, v5 = 0.05 + 0.8 + 0.1789 = 1.0289;
  // L = 2 (0.55 + 1.3395) = 3.7791, cut at 3.78: 51 bars make 51 x 3.78 = 192.78 (not 51 x
  // 3.7791 = 192.73, a total that the row's quantity and length do not give).
  EXPECT_EQ(lineas(), (std::vector<std::string>{
                          "501 51 12 3.78 192.78 34 0.55 5 0 0 0.00 0.00 0.00",
                          "0.55 0.00 0.55 0.86 1.03"}));
}

// A class 4 U bar of 16.56 m whose right cantilever holds the anchorage: two halves of type 29,
// each an anchorage, a web leg and half the bottom with the lap.
TEST_F(BarrasTransversalesBtd, InferiorPartidaClase4) {
  usa_contorno(kAnchoBtd);
  grupo(4, "304,í16a0.20,10.00");
  genera_transversal_inferior(lista, x, y, 4, "SUP", despiece, v, 0, 1, 4);
  EXPECT_EQ(lineas(), (std::vector<std::string>{
                          "304 102 16 8.86 903.72 29 0.83 5 0 0 0.00 0.00 0.00",
                          "0.83 6.53 0.83 1.50 0.00"}));
  EXPECT_TRUE(memo_tablero.empty());
}

// The bar-list builder writes a typology line "1 í16 a 0.20" as "1,í16,a0.20…": the diameter is
// the two digits after the sign, not the two characters before the "a" (which hold the comma).
TEST_F(BarrasTransversalesBtd, DiametroTrasElSignoConSeparadorAntesDeLaA) {
  const std::vector<std::pair<std::string, std::string>> casos = {
      {"1,í16,a0.2020.00", "16"}, {"2,í20,a0.2020.00", "20"}, {"3,í12a0.20,20.00", "12"}};
  for (const auto& [entrada, diametro] : casos) {
    grupo(1, entrada);
    genera_transversal_voladizos_sup(lista, x, y, 1, "SUP", despiece, v, 0, 1);
  }
  grupo(5, "5,4Cí12,a0.3020.00");
  v[2] = 1.0;
  genera_cercos_tramo(lista, x, y, 5, "Sup", despiece, v, 0.0);
  const std::vector<std::string> l = lineas();
  ASSERT_EQ(l.size(), 8u);
  for (std::size_t i = 0; i < casos.size(); ++i) {
    EXPECT_EQ(diametro_linea_btd(l[2 * i]), casos[i].second) << l[2 * i];
  }
  EXPECT_EQ(diametro_linea_btd(l[6]), "12") << l[6];
}

// An outline with no web height (points 4 to 7 at one level) gives the web side bars and the
// class 3 U bars nothing to divide by: each bar is refused with a memo line, nothing is written.
TEST_F(BarrasTransversalesBtd, ContornoSinAlturaRechazaLaBarra) {
  const PuntoBtdPrueba plano[10] = {{0, 0},        {16, 0},       {16, -0.25}, {14.2, -0.45},
                                    {14.2, -0.45}, {14.0, -0.45}, {2.0, -0.45}, {1.8, -0.45},
                                    {1.8, -0.45},  {0, -0.25}};
  usa_contorno(plano);
  grupo(6, "601,í12a0.20,10.00");
  v[1] = 0.55;
  genera_transversal_almas(lista, x, y, 6, "SUP", despiece, v, 1, 5);
  grupo(6, "602,í16a0.20,10.00");
  genera_transversal_inferior(lista, x, y, 6, "INF", despiece, v, 0, 1, 3);
  EXPECT_TRUE(lineas().empty());
  EXPECT_EQ(memo_tablero,
            (std::vector<std::string>{
                "la barra 601 no se despieza: alma sin altura en la sección",
                "la barra 602 no se despieza: altura nula entre los puntos 4 y 6 de la sección"}));
}
