// The bearings in the plan read back from the entity file: line and circle counts of each kind of
// bearing against a hand count, the corners of a square and of a skewed pad, the distances along
// the bearing line, the layers, and the bad data that skips a bearing.
//
// Hand counts of one bearing (no dimensions: bearing at d = 0 on a bearing line of no length):
//   pad 400 x 300 on a square abutment: 4 + 4 outline lines, hatch 6 across (0.05 … 0.30) and
//     8 along (0.05 … 0.40): 22 lines; 450 x 300: 9 along, 23 lines; any skew: 8 lines;
//     a pad too large to hatch: 8 lines;
//   circular pad: 2 circles and 180 spokes;
//   catalogue bearing: 720 spokes, 12 plate lines, 2 guide lines, 11 bolts of 4 strokes, 4 ribs
//     of 6 lines: 802 lines; circles di, d0, da and 11 bolt circles: 14.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "drawings/abutments/neoprenos_planta_estribo.hpp"
#include "drawings/abutments/tests/ayuda_hojas_estribo.hpp"
#include "dxf/ajustes_dxf.hpp"

namespace {

class NeoprenosPlanta : public PruebaHojasEstribo {
 protected:
  void SetUp() override {
    PruebaHojasEstribo::SetUp();
    const std::pair<const char*, const char*> capas[] = {{"ComboBox1", "Layer 0"},
                                                         {"Label445", "contorno"},
                                                         {"ComboBox2", "Layer 1"},
                                                         {"Label446", "oculto"}};
    for (const auto& [campo, valor] : capas) AjustesDXF.FijaTexto(campo, valor);
  }

  // Abutment 1 with its bearing line from (2, −3) to (2 + largo_linea, −3) and `n` bearings of
  // type `tipo` at the positions given.
  datos_hoja_estribo& prepara_npe(const std::string& tipo, const std::vector<std::string>& d,
                                  double largo_linea = 0.0) {
    if (!entidades.abierto()) lee_datos_hojas();
    datos_hoja_estribo& h = hoja_estribo(1);
    h.puntos.Ptos_x[121] = 2.0;
    h.puntos.Ptos_y[121] = -3.0;
    h.puntos.Ptos_x[122] = 2.0 + largo_linea;
    h.puntos.Ptos_y[122] = -3.0;
    datos_geometria_apoyos& a = h.apoyos[1];
    a.numero_apoyos = std::to_string(d.size());
    for (std::size_t i = 0; i < d.size(); ++i) a.d[static_cast<int>(i) + 1] = d[i];
    a.tipo_definitivo = tipo;
    a.largo = "400";
    a.ancho = "300";
    a.da = "400";
    a.d0 = "300";
    a.di = "250";
    a.ls = "500";
    a.bp = "360";
    a.deno = "POT 100";
    h.atributos.Capa = "NOTAS";
    memo_estribos.clear();
    return h;
  }
  std::vector<EntidadDxfLeida> dibuja_npe(datos_hoja_estribo& h) {
    dibuja_neoprenos_planta_estribo(h);
    EXPECT_EQ(h.atributos.Capa, "CONTORNO");
    return entidades_hoja();
  }
  void espera_npe(int k, double x, double y) {
    EXPECT_NEAR(ptos_est.Ptos_x[k], x, 1e-6) << "x of point " << k;
    EXPECT_NEAR(ptos_est.Ptos_y[k], y, 1e-6) << "y of point " << k;
  }
};

std::size_t cuenta_npe(const std::vector<EntidadDxfLeida>& es, const std::string& tipo,
                       const std::string& capa = "") {
  return static_cast<std::size_t>(std::count_if(es.begin(), es.end(), [&](const auto& e) {
    return e.tipo == tipo && (capa.empty() || e.capa == capa);
  }));
}

std::vector<std::string> textos_npe(const std::vector<EntidadDxfLeida>& es) {
  std::vector<std::string> t;
  for (const auto& e : es)
    if (e.tipo == "TEXT") t.push_back(e.texto + "@" + e.capa);
  return t;
}

}  // namespace

TEST_F(NeoprenosPlanta, LinesAndCirclesOfEachKindAgainstAHandCount) {
  struct Caso {
    const char* nombre;
    const char* tipo;
    const char* largo;
    double angulo;  // skew, radians
    std::size_t lineas, circulos;
    bool aviso = false;  // a memo line
  };
  const Caso casos[] = {
      {"square pad, hatched", "1", "400", 0.0, 22, 0},
      {"square pad, 9 along", "0", "450", 0.0, 23, 0},
      {"skewed pad, unhatched", "1", "400", 0.3, 8, 0},
      {"circular pad", "1", "0", 0.0, 180, 2},
      {"catalogue bearing", "2", "400", 0.0, 802, 14},
      {"skewed catalogue bearing", "4", "400", 0.3, 802, 14},
      // 600 m long: 12000 hatch lines along it are too many; drawn unhatched.
      {"pad too large to hatch", "1", "600000", 0.0, 8, 0, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    datos_hoja_estribo& h = prepara_npe(c.tipo, {"0"});
    h.apoyos[1].largo = c.largo;
    if (c.angulo != 0.0) pon_esviaje_hoja(1, c.angulo);
    const std::vector<EntidadDxfLeida> es = dibuja_npe(h);
    EXPECT_EQ(cuenta_npe(es, "LINE"), c.lineas);
    EXPECT_EQ(cuenta_npe(es, "CIRCLE"), c.circulos);
    EXPECT_EQ(cuenta_npe(es, "TEXT"), 0u);  // no distance of length 0
    EXPECT_EQ(memo_estribos,
              c.aviso ? std::vector<std::string>{"Apoyo 1 del estribo 1: neopreno demasiado "
                                                 "grande para rayarlo"}
                      : std::vector<std::string>{});
    espera_npe(313, 2.0, -3.0);
  }
}

TEST_F(NeoprenosPlanta, PadCornersSquareAndSkewed) {
  // Square: the pad 0.40 x 0.30 and its bedding 0.50 x 0.40 centred on (2, −3); the hatch lines
  // 0.05 apart from the pad's top-left corner.
  datos_hoja_estribo& h = prepara_npe("1", {"0"});
  std::vector<EntidadDxfLeida> es = dibuja_npe(h);
  const double cuadrado[][3] = {{314, 1.8, -2.85},  {315, 1.8, -3.15},  {316, 2.2, -3.15},
                                {317, 2.2, -2.85},  {318, 1.75, -2.8},  {319, 1.75, -3.2},
                                {320, 2.25, -3.2},  {321, 2.25, -2.8}};
  for (const auto& p : cuadrado) espera_npe(static_cast<int>(p[0]), p[1], p[2]);
  std::vector<double> ys, xs;
  for (const auto& e : es) {
    if (e.tipo != "LINE") continue;
    if (e.y1 == e.y2 && e.x1 == 1.8 && e.x2 == 2.2) ys.push_back(e.y1);
    if (e.x1 == e.x2 && e.y1 == -2.85 && e.y2 == -3.15) xs.push_back(e.x1);
  }
  // Drawn left to right: across, the bottom edge and 6 hatch lines from 0.05 below the top, the
  // last on the bottom edge; along, the left edge and 8 lines, the last on the right edge.
  std::sort(ys.begin(), ys.end());
  EXPECT_EQ(ys, (std::vector<double>{-3.15, -3.15, -3.1, -3.05, -3.0, -2.95, -2.9}));
  ASSERT_EQ(xs.size(), 1u + 8u);
  std::sort(xs.begin(), xs.end());
  for (std::size_t j = 0; j < xs.size(); ++j) EXPECT_NEAR(xs[j], 1.8 + 0.05 * j, 1e-4);

  // Skewed 30 degrees (c = 0.866025, s = 0.5): a = 0.2, b = 0.15, a·c = 0.173205, b·s = 0.075,
  // a·s = 0.1, b·c = 0.129904; the pad turned, sides 0.3 and 0.4.
  datos_hoja_estribo& hs = prepara_npe("1", {"0"});
  pon_esviaje_hoja(1, std::numbers::pi / 6.0);
  dibuja_npe(hs);
  espera_npe(314, 2 - 0.248205, -3 + 0.029904);
  espera_npe(315, 2 - 0.098205, -3 - 0.229904);
  espera_npe(316, 2 + 0.248205, -3 - 0.029904);
  espera_npe(317, 2 + 0.098205, -3 + 0.229904);
  auto lado = [&](int a, int b) {
    return std::hypot(ptos_est.Ptos_x[a] - ptos_est.Ptos_x[b],
                      ptos_est.Ptos_y[a] - ptos_est.Ptos_y[b]);
  };
  EXPECT_NEAR(lado(314, 315), 0.3, 1e-9);
  EXPECT_NEAR(lado(315, 316), 0.4, 1e-9);
  EXPECT_NEAR(lado(318, 319), 0.4, 1e-9);
  EXPECT_NEAR(lado(319, 320), 0.5, 1e-9);
}

TEST_F(NeoprenosPlanta, DistancesAlongTheBearingLine) {
  // Three pads at 1.5, 4.0 and 6.5 on a line 8 long: 1.5, 2.5, 2.5 and the closing 1.5, all on
  // the bearings layer (rectangular pads do not change it), never a layer named by a colour.
  datos_hoja_estribo& h = prepara_npe("1", {"1.5", "4.0", "6.5"}, 8.0);
  std::vector<EntidadDxfLeida> es = dibuja_npe(h);
  EXPECT_EQ(textos_npe(es), (std::vector<std::string>{"1.50@NEOPRENOS", "2.50@NEOPRENOS", "2.50@NEOPRENOS",
                                                "1.50@NEOPRENOS"}));
  EXPECT_EQ(cuenta_npe(es, "LINE", "NEOPRENOS"), cuenta_npe(es, "LINE"));
  espera_npe(313, 8.5, -3.0);

  // A first bearing at 0 has no first distance; circular pads leave the layer on "CONTORNO",
  // where the distances after the first pad go; the spokes and bedding circles are hidden lines.
  datos_hoja_estribo& hc = prepara_npe("1", {"0", "3"}, 4.0);
  hc.apoyos[1].largo = "0";
  hc.apoyos[1].ancho = "400";
  es = dibuja_npe(hc);
  EXPECT_EQ(textos_npe(es), (std::vector<std::string>{"3.00@contorno", "1.00@contorno"}));
  EXPECT_EQ(cuenta_npe(es, "LINE", "oculto"), 2u * 180u);
  std::vector<std::string> circulos;
  for (const auto& e : es)
    if (e.tipo == "CIRCLE")
      circulos.push_back(std::to_string(static_cast<int>(std::lround(e.altura * 100))) + "@" +
                         e.capa);
  EXPECT_EQ(circulos, (std::vector<std::string>{"20@NEOPRENOS", "25@oculto", "20@contorno",
                                                "25@oculto"}));
}

TEST_F(NeoprenosPlanta, CatalogueBearingPoints) {
  // da 400, d0 300, di 250, ls 500, bp 360 at (2, −3): A = 0.2, Lh = 0.25, B = 0.18.
  datos_hoja_estribo& h = prepara_npe("3", {"0"});
  const std::vector<EntidadDxfLeida> es = dibuja_npe(h);
  EXPECT_EQ(cuenta_npe(es, "LINE", "NEOPRENOS"), 802u);
  const double puntos[][3] = {
      {314, 1.815, -3.22}, {315, 1.785, -3.25}, {316, 2.215, -3.25}, {317, 2.185, -3.22},
      {318, 2.185, -2.78}, {319, 2.215, -2.75}, {320, 1.785, -2.75}, {321, 1.815, -2.78},
      {322, 1.985, -2.75}, {323, 2.015, -2.75}, {324, 1.985, -3.25}, {325, 2.015, -3.25},
      {326, 1.8, -3.235},  {327, 1.8, -2.765},  {328, 2.2, -2.765},  {329, 2.2, -3.235},
      {330, 2.18, -2.82},  {331, 2.18, -3.18},  {332, 1.82, -3.18},  {333, 1.82, -2.82},
      // The last quadrant's rib (−, +): from the di corner to the d0 corner.
      {334, 1.85, -2.85},  {335, 1.875, -2.875}};
  for (const auto& p : puntos) espera_npe(static_cast<int>(p[0]), p[1], p[2]);
  // Every rib is 0.015 wide: its two long sides lie 0.015 apart across the diagonal.
  int costados = 0;
  for (const auto& e : es) {
    if (e.tipo != "LINE") continue;
    const double largo = std::hypot(e.x2 - e.x1, e.y2 - e.y1);
    if (std::fabs(largo - 0.025 * std::sqrt(2.0)) > 2e-4) continue;
    // A side runs along a diagonal through C = (2, −3), offset 0.0075 from it.
    const double dx = e.x1 - 2.0, dy = e.y1 + 3.0;
    const double ux = (e.x2 - e.x1) / largo, uy = (e.y2 - e.y1) / largo;
    EXPECT_NEAR(std::fabs(dx * uy - dy * ux), 0.0075, 2e-4);
    ++costados;
  }
  EXPECT_EQ(costados, 8);
}

TEST_F(NeoprenosPlanta, BadDataSkipsTheBearingWithAMemoLine) {
  struct Caso {
    const char* nombre;
    const char* tipo;
    const char* campo;  // largo, ancho, da, d2, numero
    const char* valor;
    std::vector<std::string> memo;
    std::size_t lineas;  // bearing lines drawn (22 per pad)
  };
  const std::string a1 = "Apoyo 1 del estribo 1 no dibujado en planta: ";
  const std::string a2 = "Apoyo 2 del estribo 1 no dibujado en planta: ";
  const Caso casos[] = {
      {"type not a number", "x", "", "", {a1 + "tipo de apoyo \"x\" no es un número",
                                          a2 + "tipo de apoyo \"x\" no es un número"}, 0},
      {"size not a number", "1", "largo", "4o0", {a1 + "largo \"4o0\" no es un número",
                                                  a2 + "largo \"4o0\" no es un número"}, 0},
      {"pad of no size", "1", "ancho", "0", {a1 + "neopreno sin dimensiones (400 x 0)",
                                             a2 + "neopreno sin dimensiones (400 x 0)"}, 0},
      {"no catalogue row", "2", "da", "0", {a1 + "apoyo sin su fila del catálogo (POT 100)",
                                            a2 + "apoyo sin su fila del catálogo (POT 100)"}, 0},
      {"position not a number", "1", "d2", "?", {a2 + "posición d2 \"?\" no es un número"}, 22},
      {"count not whole", "1", "numero", "2.5",
       {"Apoyos del estribo 1 no dibujados en planta: número de apoyos no válido (2.5)"}, 0},
      {"count above 50", "1", "numero", "51",
       {"Apoyos del estribo 1 no dibujados en planta: número de apoyos no válido (51)"}, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    datos_hoja_estribo& h = prepara_npe(c.tipo, {"1", "3"}, 4.0);
    datos_geometria_apoyos& a = h.apoyos[1];
    const std::string campo = c.campo;
    if (campo == "largo") a.largo = c.valor;
    if (campo == "ancho") a.ancho = c.valor;
    if (campo == "da") a.da = c.valor;
    if (campo == "d2") a.d[2] = c.valor;
    if (campo == "numero") a.numero_apoyos = c.valor;
    std::vector<EntidadDxfLeida> es;
    ASSERT_NO_THROW(es = dibuja_npe(h));
    EXPECT_EQ(memo_estribos, c.memo);
    // The dimensions of the positions that are numbers stay; only the bearings go.
    std::size_t dibujadas = 0;
    for (const auto& e : es)
      dibujadas += e.tipo == "LINE" && e.x1 >= 0.75 && e.x1 <= 3.25 && e.x2 >= 0.75 &&
                   e.x2 <= 3.25 && e.y1 <= -2.8 + 1e-9 && e.y1 >= -3.2 - 1e-9 &&
                   e.y2 <= -2.8 + 1e-9 && e.y2 >= -3.2 - 1e-9;
    EXPECT_EQ(dibujadas, c.lineas);
  }
}
