// Pictures of the frame model, read back from the canvas's display list: the support symbols by
// stiffness class and view, the bars with the exclusion list and the widened box, the arrows of
// reactions and loads (direction, length, head, label) worked by hand in pixels, the moment arcs
// and their arrowheads, the cut of a load at its group's end, and the label offsets of the force
// arrow for its nine position codes.
//
// Most pictures use a portal 8 m wide and 4 m high in view 'Y' on a 400 x 200 image:
// s = 0.6 min(400 / 8, 200 / 4) = 30 pixels a metre, ox = 80, oy = 160 (a model point (h, v) is
// the pixel (80 + 30 h, 160 - 30 v)), D = 8 m.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "frame/dibujo_estructura.hpp"
#include "frame/estructura.hpp"
#include "frame/tests/ayuda_portico.hpp"
#include "section/dibujo_seccion.hpp"
#include "ui/lienzo.hpp"

namespace {

using prueba_portico::anade;
using prueba_portico::barra;
using prueba_portico::Lamina;
using prueba_portico::nudo;

using ui::Punto;


// Six values of a node's tables (ux uy uz rx ry rz).
TSeisReales seis(std::array<double, 6> v) {
  TSeisReales t;
  for (int j = 0; j < 6; ++j) t[j] = v[j];
  return t;
}

struct Segmento {
  Punto a, b;
};

// The LineTo entries drawn in a colour.
std::vector<Segmento> segmentos(const ui::Canvas& c, ui::TColor color) {
  std::vector<Segmento> s;
  for (const ui::Trazo& t : c.trazos())
    if (t.orden == ui::Orden::LineTo && t.pluma.Color == color)
      s.push_back({t.puntos[0], t.puntos[1]});
  return s;
}

int cuenta(const ui::Canvas& c, ui::Orden orden, ui::TColor color = -1) {
  return static_cast<int>(
      std::count_if(c.trazos().begin(), c.trazos().end(), [&](const ui::Trazo& t) {
        return t.orden == orden && (color == -1 || t.pluma.Color == color);
      }));
}

bool tiene_segmento(const std::vector<Segmento>& s, Punto a, Punto b) {
  return std::any_of(s.begin(), s.end(), [&](const Segmento& g) {
    return (g.a == a && g.b == b) || (g.a == b && g.b == a);
  });
}

std::vector<const ui::Trazo*> entradas(const ui::Canvas& c, ui::Orden orden, ui::TColor color) {
  std::vector<const ui::Trazo*> r;
  for (const ui::Trazo& t : c.trazos())
    if (t.orden == orden && t.pluma.Color == color) r.push_back(&t);
  return r;
}

double largo(Punto a, Punto b) { return std::hypot(b.X - a.X, b.Y - a.Y); }

// An arrow drawn in the colour: its shaft from `cola` to `punta`, and two head strokes leaving
// the tip backwards, each about `cabeza` pixels long.
void espera_flecha(const ui::Canvas& c, ui::TColor color, Punto cola, Punto punta, double cabeza) {
  const std::vector<Segmento> s = segmentos(c, color);
  ASSERT_TRUE(std::any_of(s.begin(), s.end(),
                          [&](const Segmento& g) { return g.a == cola && g.b == punta; }))
      << "shaft (" << cola.X << "," << cola.Y << ") -> (" << punta.X << "," << punta.Y << ")";
  int trazos = 0;
  for (const Segmento& g : s) {
    if (!(g.a == punta) || g.b == cola) continue;
    const double dx = g.b.X - g.a.X, dy = g.b.Y - g.a.Y;
    const double sx = punta.X - cola.X, sy = punta.Y - cola.Y;
    EXPECT_LT(dx * sx + dy * sy, 0) << "a head stroke goes back along the shaft";
    EXPECT_NEAR(largo(g.a, g.b), cabeza, 1.0);
    ++trazos;
  }
  EXPECT_EQ(trazos, 2);
}

// Portal 8 x 4 m: nodes 1 (0,0), 2 (0,4), 3 (8,4), 4 (8,0); bars 1-2, 2-3, 3-4; groups: the beam
// (group 1, direction 0) and the left column (group 2, upwards).
class DibujoPortico : public ::testing::Test {
 protected:
  void SetUp() override {
    e.Nudos = {nudo(0, 0, 0, 1), nudo(0, 0, 4, 2), nudo(8, 0, 4, 3), nudo(8, 0, 0, 4)};
    e.NumNudos = 4;
    anade(e, barra(e.Nudos[0], e.Nudos[1]));
    anade(e, barra(e.Nudos[1], e.Nudos[2]));
    anade(e, barra(e.Nudos[2], e.Nudos[3]));
    TBarrasAlfa viga;
    viga.XIni = 0;
    viga.ZIni = 4;
    viga.XFin = 8;
    viga.ZFin = 4;
    TBarrasAlfa pilar;
    pilar.XFin = 0;
    pilar.ZFin = 4;
    pilar.AlfaGrupo = std::numbers::pi / 2;
    e.Grupos = {viga, pilar};
    e.NumGrupos = 2;
  }
  static Punto px(double h, double v) {
    return ui::Point(static_cast<int>(std::lround(80 + 30 * h)),
                     static_cast<int>(std::lround(160 - 30 * v)));
  }
  TEstructura e;
  Lamina im{400, 200};
};

TCargaP carga(char tipo, double x, double z, double angulo, double v1, double v2 = 0,
              double longitud = 0, int grupo = 1) {
  TCargaP c;
  c.Tipo = tipo;
  c.XCarga = x;
  c.ZCarga = z;
  c.AnguloDibujo = angulo;
  c.ValorInicial = v1;
  c.ValorFinal = v2;
  if (tipo == 'q') {
    c.Qz1 = v1;
    c.Qz2 = v2;
  } else if (tipo == 'M' || tipo == 'm') {
    c.My1 = v1;
    c.My2 = v2;
  }
  c.LongitudTabla = longitud;
  c.GrupoCarga = grupo;
  return c;
}

}  // namespace

// ------------------------------------------------------------------------------------------------
// The model

// One bar from (0, 0, 0) to (4, 0, 0), its first end supported. In view 'Y' the box is 4 x 0
// (counted 1): s = 60, the end at (80, 100). With the size factor 1 a symbol is 20 pixels: d = 1/3
// m; the line under the node lies 15 pixels below it, the line beside it 15 pixels to the left.
TEST(DibujoEstructura, CadaApoyoTieneSuSimboloPorClaseDeRigidez) {
  struct Caso {
    const char* nombre;
    char vista;
    std::array<double, 6> muelles;  // ux uy uz rx ry rz
    Punto nudo;           // pixel of the supported end
    int lineas, elipses, rellenos;
    bool debajo, izquierda;
    char zigzag;  // 'Y' upright, 'X' level, 0 none
  };
  constexpr double F = 1e30;
  const Caso casos[] = {
      {"empotrado", 'Y', {F, 0, F, 0, F, 0}, {80, 100}, 1 + 4 + 2, 0, 1, true, true, 0},
      {"articulado", 'Y', {F, 0, F, 0, 0, 0}, {80, 100}, 1 + 2, 1, 0, true, true, 0},
      {"apoyo movil sobre muelle",
       'Y',
       {0, 0, 5000, 0, 0, 0},
       {80, 100},
       1 + 6,
       1,
       0,
       false,
       false,
       'Y'},
      {"muelle horizontal",
       'Y',
       {800, 0, F, 0, 0, 0},
       {80, 100},
       1 + 1 + 6,
       1,
       0,
       true,
       false,
       'X'},
      {"muelle de giro", 'Y', {F, 0, F, 0, 500, 0}, {80, 100}, 1 + 29 + 2, 0, 0, true, true, 0},
      {"giro negativo", 'Y', {0, 0, 0, 0, -5, 0}, {80, 100}, 1 + 29, 0, 0, false, false, 0},
      {"vertical negativo", 'Y', {0, 0, -3, 0, 0, 0}, {80, 100}, 1, 1, 0, false, false, 0},
      // View 'X' shows uy, uz and rz: a support in ux alone is a bare circle. The bar is a point
      // there (s = 120, the end at the centre).
      {"solo ux en X", 'X', {F, 0, 0, 0, 0, 0}, {200, 100}, 1, 1, 0, false, false, 0},
      {"empotrado en X", 'X', {0, F, F, 0, 0, F}, {200, 100}, 1 + 4 + 2, 0, 1, true, true, 0},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    TEstructura e;
    anade(e, barra(nudo(0, 0, 0, 1), nudo(4, 0, 0, 2)));
    e.Barras[0].NudoI.Muelles = seis(caso.muelles);
    Lamina im{400, 200};
    e.DibujaEstructura(im, caso.vista, 2, 1, true, 0, 0, 0, 0, 1.0, false, {});
    const ui::Canvas& c = *im.Canvas();
    const int x = caso.nudo.X, y = caso.nudo.Y;
    EXPECT_EQ(cuenta(c, ui::Orden::LineTo), caso.lineas);
    EXPECT_EQ(cuenta(c, ui::Orden::Ellipse), caso.elipses);
    EXPECT_EQ(cuenta(c, ui::Orden::FillRect), caso.rellenos);
    if (caso.elipses == 1) {
      EXPECT_EQ(entradas(c, ui::Orden::Ellipse, ui::clBlack)[0]->puntos,
                (std::vector<Punto>{{x - 10, y - 10}, {x + 10, y + 10}}));
    }
    const std::vector<Segmento> s = segmentos(c, ui::clBlack);
    if (caso.rellenos == 1) {  // the square about the node
      EXPECT_TRUE(tiene_segmento(s, {x - 10, y - 10}, {x + 10, y - 10}));
      EXPECT_TRUE(tiene_segmento(s, {x - 10, y + 10}, {x + 10, y + 10}));
    }
    EXPECT_EQ(tiene_segmento(s, {x - 10, y + 15}, {x + 10, y + 15}), caso.debajo);
    EXPECT_EQ(tiene_segmento(s, {x - 15, y - 10}, {x - 15, y + 10}), caso.izquierda);
    if (caso.zigzag != 0) {
      // The zigzag: the segments other than the bar and the lines.
      int x0 = 1 << 20, x1 = -x0, y0 = x0, y1 = -x0;
      for (const Segmento& g : s) {
        if (g.a.Y == g.b.Y && (g.a.Y == y || g.a.Y == y + 15)) continue;  // bar, line below
        for (Punto p : {g.a, g.b}) {
          x0 = std::min(x0, p.X);
          x1 = std::max(x1, p.X);
          y0 = std::min(y0, p.Y);
          y1 = std::max(y1, p.Y);
        }
      }
      if (caso.zigzag == 'Y')
        EXPECT_GT(y1 - y0, x1 - x0);
      else
        EXPECT_GT(x1 - x0, y1 - y0);
    }
    // Supports in their own pen width, bars in theirs.
    EXPECT_EQ(c.trazos().back().pluma.Width, 1);
  }
}

TEST_F(DibujoPortico, LosSimbolosVanPorExtremoDeBarraYSoloConApoyos) {
  // Node 2 pinned in both bars that meet there: two circles on the same pixel; node 1 fixed.
  const TSeisReales articulado = seis({1e30, 0, 1e30, 0, 0, 0});
  e.Barras[0].NudoF.Muelles = articulado;
  e.Barras[1].NudoI.Muelles = articulado;
  e.Barras[0].NudoI.Muelles.llena(1e30);
  e.DibujaEstructura(im, 'Y', 2, 1, true, 0, 0, 0, 0, 0.5, false, {});
  const ui::Canvas& c = *im.Canvas();
  const auto elipses = entradas(c, ui::Orden::Ellipse, ui::clBlack);
  ASSERT_EQ(elipses.size(), 2u);
  // Size factor 0.5: 10 pixels across.
  EXPECT_EQ(elipses[0]->puntos, (std::vector<Punto>{{75, 35}, {85, 45}}));
  EXPECT_EQ(elipses[1]->puntos, elipses[0]->puntos);
  EXPECT_EQ(cuenta(c, ui::Orden::FillRect), 1);

  e.DibujaEstructura(im, 'Y', 2, 1, false, 0, 0, 0, 0, 0.5, false, {});
  EXPECT_EQ(cuenta(*im.Canvas(), ui::Orden::LineTo), 3);  // the bars alone
}

TEST_F(DibujoPortico, LasBarrasSeExcluyenPorSeccionYLaCajaSeAmplia) {
  e.Barras[1].Secciones.fija_longitud(2);
  e.Barras[1].Secciones[1].nombre_archivo = "VIGA-AUX.SEC";
  const Arreglo<std::string> exclusion{"PILAR", "AUX"};
  e.DibujaEstructura(im, 'Y', 3, 1, false, 0, 0, 0, 0, 0.5, true, exclusion);
  const ui::Canvas& c = *im.Canvas();
  EXPECT_EQ(c.trazos().front().orden, ui::Orden::CopyRect);  // painted white first
  EXPECT_EQ(c.trazos().front().modo_copia, ui::cmWhiteness);
  const std::vector<Segmento> s = segmentos(c, ui::clBlack);
  ASSERT_EQ(s.size(), 2u);  // the columns; their sections have no second entry
  EXPECT_TRUE(tiene_segmento(s, px(0, 0), px(0, 4)));
  EXPECT_EQ(entradas(c, ui::Orden::LineTo, ui::clBlack)[0]->pluma.Width, 3);
  e.DibujaEstructura(im, 'Y', 3, 1, false, 0, 0, 0, 0, 0.5, false, exclusion);
  EXPECT_EQ(segmentos(*im.Canvas(), ui::clBlack).size(), 3u);

  // Widened: right by the whole width (h 0..16), then up by half the height (v 0..6):
  // s = 0.6 min(400/16, 200/6) = 15, ox = 200 - 15·8 = 80, oy = 100 + 15·3 = 145.
  e.DibujaEstructura(im, 'Y', 1, 1, false, 0.5, 0, 0, 1, 0.5, false, {});
  EXPECT_TRUE(tiene_segmento(segmentos(*im.Canvas(), ui::clBlack), {80, 85}, {200, 85}));

  // No bars: the white picture alone; the bitmap takes the control's size.
  TEstructura vacia;
  Lamina otra{300, 120};
  vacia.DibujaEstructura(otra, 'Y', 1, 1, true, 0, 0, 0, 0, 0.5, false, {});
  EXPECT_EQ(otra.Canvas()->trazos().size(), 1u);
  EXPECT_EQ(otra.Picture.Width(), 300);
  EXPECT_EQ(otra.Picture.Height(), 120);
}

// ------------------------------------------------------------------------------------------------
// Reactions: La = 0.1 · 1.25 · 8 = 1 m (30 pixels); force heads 0.2 m (6 pixels).

TEST_F(DibujoPortico, LasReaccionesSonFlechasHaciaElNudoOArcosPorSuSigno) {
  e.Nudos[0].Reacciones = seis({10, 0, -20, 0, 5, 0});
  e.Nudos[3].Reacciones = seis({1e-5, 0, 30, 0, -7, 0});  // 1e-5 is not drawn
  e.DibujaReacciones(im, 'Y', "XZM", 2, 1, false, 0.1, true);
  const ui::Canvas& c = *im.Canvas();

  // Horizontal: positive, from the tail La to the left towards the node.
  espera_flecha(c, ui::clRed, px(-1, 0), px(0, 0), 6);
  EXPECT_EQ(segmentos(c, ui::clRed).size(), 3u);  // one arrow: shaft and two head strokes
  // Vertical: negative at node 1, from the node down to the tail; positive at node 4, upwards.
  espera_flecha(c, ui::clBlue, px(0, 0), px(0, -1), 6);
  espera_flecha(c, ui::clBlue, px(8, -1), px(8, 0), 6);
  // Bars one pixel wider than the structure pen.
  EXPECT_EQ(entradas(c, ui::Orden::LineTo, ui::clBlack)[0]->pluma.Width, 2);
  EXPECT_EQ(entradas(c, ui::Orden::LineTo, ui::clRed)[0]->pluma.Width, 2);

  // Moments: radius La / 2 = 15 pixels. Positive: the upper half from the right end to the left,
  // the head at the left end pointing down; negative: the lower half, the head pointing up.
  const auto arcos = entradas(c, ui::Orden::Arc, ui::clGreen);
  ASSERT_EQ(arcos.size(), 2u);
  EXPECT_EQ(arcos[0]->puntos, (std::vector<Punto>{{65, 145}, {95, 175}, {95, 160}, {65, 160}}));
  EXPECT_EQ(arcos[1]->puntos, (std::vector<Punto>{{305, 145}, {335, 175}, {305, 160}, {335, 160}}));
  const std::vector<Segmento> verdes = segmentos(c, ui::clGreen);
  ASSERT_EQ(verdes.size(), 8u);  // two heads: B1-B2, B2-apex, B1-apex and the axis line
  const Segmento eje1 = verdes[3], eje2 = verdes[7];
  EXPECT_EQ(eje1.a, ui::Point(65, 160));
  EXPECT_GT(eje1.b.Y, eje1.a.Y);  // down
  EXPECT_LE(std::abs(eje1.b.X - eje1.a.X), 1);
  EXPECT_EQ(eje2.a, ui::Point(305, 160));
  EXPECT_LT(eje2.b.Y, eje2.a.Y);  // up

  // Labels: code 2 centred on the horizontal arrow's middle, code 5 below the vertical one's,
  // the moment's centred across the node.
  std::vector<std::pair<std::string, Punto>> etiquetas;
  for (const ui::Trazo& t : c.trazos())
    if (t.orden == ui::Orden::TextOut) etiquetas.emplace_back(t.texto, t.puntos[0]);
  const auto tam = [&](const std::string& s) { return c.TextExtent(s); };
  const std::vector<std::pair<std::string, Punto>> esperadas{
      {"10.000", {65 - tam("10.000").cx / 2, 160 - tam("10.000").cy / 2}},
      {"-20.000", {80 - tam("-20.000").cx / 2, 175}},
      {"5.000", {80 - tam("5.000").cx / 2, 160}},
      {"30.000", {320 - tam("30.000").cx / 2, 175}},
      {"-7.000", {320 - tam("-7.000").cx / 2, 160}},
  };
  EXPECT_EQ(etiquetas, esperadas);
}

TEST_F(DibujoPortico, SoloSeDibujanLasComponentesPedidasEnMayusculas) {
  e.Nudos[0].Reacciones = seis({10, 0, -20, 0, 5, 0});
  struct Caso {
    std::string letras;
    int rojas, azules, arcos;
  };
  for (const Caso& caso : {Caso{"X", 3, 0, 0}, Caso{"XZM", 3, 3, 1}, Caso{"MZ", 0, 3, 1},
                           Caso{"xzm", 0, 0, 0}, Caso{"", 0, 0, 0}}) {
    e.DibujaReacciones(im, 'Y', caso.letras, 1, 1, true, 0.1, false);
    const ui::Canvas& c = *im.Canvas();
    EXPECT_EQ(segmentos(c, ui::clRed).size(), static_cast<std::size_t>(caso.rojas)) << caso.letras;
    EXPECT_EQ(segmentos(c, ui::clBlue).size(), static_cast<std::size_t>(caso.azules))
        << caso.letras;
    EXPECT_EQ(cuenta(c, ui::Orden::Arc), caso.arcos) << caso.letras;
    EXPECT_EQ(cuenta(c, ui::Orden::TextOut), 0) << caso.letras;  // values not shown
  }
}

// ------------------------------------------------------------------------------------------------
// Loads: f · F · D is 1 m for forces and moments (F = 1.25) and 0.6 m for distributed loads
// (F = 0.75); heads 0.25 m (7.5 pixels) and 0.15 m (4.5 pixels).

TEST_F(DibujoPortico, LasFlechasDeCargaTienenSuLargoYSentido) {
  const double abajo = -std::numbers::pi / 2, derecha = 0;
  struct Caso {
    const char* nombre;
    TCargasP cargas;
    ui::TColor color;
    std::vector<std::pair<Punto, Punto>> flechas;  // tail, tip
    double cabeza;
  };
  const Caso casos[] = {
      {"fuerza nula, como positiva",
       {carga('P', 4, 4, abajo, 0)},
       ui::clRed,
       {{px(4, 5), px(4, 4)}},
       7.5},
      {"fuerza negativa, hacia arriba",
       {carga('P', 4, 4, abajo, -12)},
       ui::clRed,
       {{px(4, 3), px(4, 4)}},
       7.5},
      {"fuerza tras una trapecial",
       {carga('q', 0, 4, abajo, 10, 5, 8), carga('P', 4, 4, abajo, 3)},
       ui::clRed,
       {{px(4, 5), px(4, 4)}},
       7.5},
      {"trapecial 10 y 5",
       {carga('q', 0, 4, abajo, 10, 5, 8)},
       ui::clBlue,
       {{px(0, 4.6), px(0, 4)}, {px(8, 4.3), px(8, 4)}},
       4.5},
      {"trapecial -10 y -5",
       {carga('q', 0, 4, abajo, -10, -5, 8)},
       ui::clBlue,
       {{px(0, 3.4), px(0, 4)}, {px(8, 3.7), px(8, 4)}},
       4.5},
      {"trapecial 0 y 0",
       {carga('q', 0, 4, abajo, 0, 0, 8)},
       ui::clBlue,
       {{px(0, 4.6), px(0, 4)}, {px(8, 4.6), px(8, 4)}},
       4.5},
      {"repartida en el pilar, horizontal",
       {carga('q', 0, 0, derecha, 2, 2, 4, 2)},
       ui::clBlue,
       {{px(-0.6, 0), px(0, 0)}, {px(-0.6, 4), px(0, 4)}},
       4.5},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    TCargasP cargas = caso.cargas;
    e.DibujaCargas(im, 'Y', cargas, 2, 1, true, 0.1);
    const ui::Canvas& c = *im.Canvas();
    for (const auto& [cola, punta] : caso.flechas)
      espera_flecha(c, caso.color, cola, punta, caso.cabeza);
    EXPECT_EQ(segmentos(c, caso.color).size(),
              3 * caso.flechas.size() + (caso.color == ui::clBlue ? 1 : 0));
    if (caso.color == ui::clBlue) {  // the line joining the two tails
      EXPECT_TRUE(
          tiene_segmento(segmentos(c, ui::clBlue), caso.flechas[0].first, caso.flechas[1].first));
    }
    EXPECT_EQ(cuenta(c, ui::Orden::TextOut), 0);
  }
}

TEST_F(DibujoPortico, UnaCargaQuePasaDelFinDeSuGrupoSeCortaAlli) {
  TCargasP cargas{carga('q', 4, 4, -std::numbers::pi / 2, 5, 5, 10), carga('q', 2, 4, -std::numbers::pi / 2, 5, 5, 3)};
  e.DibujaCargas(im, 'Y', cargas, 1, 1, false, 0.1);
  EXPECT_DOUBLE_EQ(cargas[0].LongitudTabla, 4.0);  // to the beam's end at (8, 4)
  EXPECT_DOUBLE_EQ(cargas[1].LongitudTabla, 3.0);  // within the group: unchanged
  espera_flecha(*im.Canvas(), ui::clBlue, px(8, 4.6), px(8, 4), 4.5);
  espera_flecha(*im.Canvas(), ui::clBlue, px(5, 4.6), px(5, 4), 4.5);

  // A load of a group that does not exist, or of another type, is left alone.
  TCargasP otras{carga('q', 4, 4, -std::numbers::pi / 2, 5, 5, 10, 7), carga('Z', 4, 4, 0, 5, 5, 10)};
  e.DibujaCargas(im, 'Y', otras, 1, 1, false, 0.1);
  EXPECT_TRUE(segmentos(*im.Canvas(), ui::clBlue).empty());
  EXPECT_EQ(otras[0].LongitudTabla, 10.0);
}

// A point moment about (4, 4): radius 0.5 m (15 pixels), head half base 0.1875 m.
TEST_F(DibujoPortico, ElMomentoPuntualGiraSegunSuSigno) {
  struct Caso {
    double momento;
    Punto inicio, fin;   // of the arc
    int sentido_cabeza;  // +1 the head points right, -1 left
  };
  for (const Caso& caso : {Caso{3, {200, 25}, {200, 55}, 1}, Caso{-3, {200, 55}, {200, 25}, -1}}) {
    TCargasP cargas{carga('M', 4, 4, 0, caso.momento)};
    e.DibujaCargas(im, 'Y', cargas, 1, 1, false, 0.1);
    const ui::Canvas& c = *im.Canvas();
    const auto arcos = entradas(c, ui::Orden::Arc, kColorNaranja);
    ASSERT_EQ(arcos.size(), 1u) << caso.momento;
    EXPECT_EQ(arcos[0]->puntos, (std::vector<Punto>{{185, 25}, {215, 55}, caso.inicio, caso.fin}));
    const std::vector<Segmento> s = segmentos(c, kColorNaranja);
    ASSERT_EQ(s.size(), 4u);
    // The head sits at the bottom of the circle; its axis line points along the arc.
    EXPECT_EQ(s[3].a, ui::Point(200, 55));
    EXPECT_EQ((s[3].b.X - s[3].a.X) > 0 ? 1 : -1, caso.sentido_cabeza) << caso.momento;
    EXPECT_NEAR(largo(s[3].a, s[3].b), 0.1875 * 30, 1.0);
  }
}

// Distributed moments along the beam: u0 = 0.8 m, k = trunc(4 · 8 / 0.8) = 40, 41 symbols from A
// to B. On an 800 x 400 image (s = 60, ox = 160, oy = 320) the arrow length |A - tail1| is
// 0.6 · 0.5 = 0.3 m for the moments 2 and 4: radii 0.1125 · m / 4 m.
TEST_F(DibujoPortico, ElMomentoRepartidoEsUnaFilaDeSimbolosSegunSuIntensidad) {
  Lamina grande{800, 400};
  TCargasP cargas{carga('m', 0, 4, 0, 2, 4, 8)};
  e.DibujaCargas(grande, 'Y', cargas, 1, 1, false, 0.1);
  auto arcos = entradas(*grande.Canvas(), ui::Orden::Arc, kColorVerdePrimavera);
  ASSERT_EQ(arcos.size(), 41u);
  const auto centro = [](const ui::Trazo* t) {
    return ui::Point((t->puntos[0].X + t->puntos[1].X) / 2, (t->puntos[0].Y + t->puntos[1].Y) / 2);
  };
  const auto ancho = [](const ui::Trazo* t) { return t->puntos[1].X - t->puntos[0].X; };
  EXPECT_EQ(centro(arcos.front()), ui::Point(160, 80));
  EXPECT_EQ(centro(arcos.back()), ui::Point(640, 80));
  EXPECT_NEAR(ancho(arcos.front()), 2 * 60 * 0.1125 / 2, 1.0);
  EXPECT_NEAR(ancho(arcos.back()), 2 * 60 * 0.1125, 1.0);
  // All counter-clockwise: the left half, from the top.
  for (const ui::Trazo* t : arcos) EXPECT_LT(t->puntos[2].Y, centro(t).Y);

  // From -2 to 2: clockwise (from the bottom) below the middle symbol, counter-clockwise above
  // it; a negative intensity is drawn as large as a positive one of the same size.
  cargas = {carga('m', 0, 4, 0, -2, 2, 8)};
  e.DibujaCargas(grande, 'Y', cargas, 1, 1, false, 0.1);
  arcos = entradas(*grande.Canvas(), ui::Orden::Arc, kColorVerdePrimavera);
  ASSERT_EQ(arcos.size(), 41u);
  EXPECT_GT(arcos[0]->puntos[2].Y, centro(arcos[0]).Y);
  EXPECT_GT(arcos[19]->puntos[2].Y, centro(arcos[19]).Y);
  EXPECT_LT(arcos[21]->puntos[2].Y, centro(arcos[21]).Y);
  EXPECT_EQ(ancho(arcos[0]), ancho(arcos[40]));
  EXPECT_EQ(ancho(arcos[10]), ancho(arcos[30]));
}

// ------------------------------------------------------------------------------------------------
// The force arrow: box 0..10 on a 100 x 100 image (s = 6, ox = 20, oy = 80).

TEST(FlechaFuerza, LaEtiquetaSeColocaPorSuCodigo) {
  Lamina im{100, 100};
  const ui::Tamano t = im.Canvas()->TextExtent("1.500");
  const int w = t.cx, h = t.cy;
  struct Caso {
    int codigo, dx, dy;
  };
  const Caso casos[] = {
      {1, 0, -h / 2}, {2, -w / 2, -h / 2}, {3, -w, -h / 2}, {4, 0, 0}, {5, -w / 2, 0}, {6, -w, 0},
      {7, 0, h / 2},  {8, -w / 2, h / 2},  {9, -w, h / 2},  {0, 0, 0}, {10, 0, 0},
  };
  for (const Caso& caso : casos) {
    dibuja_flecha_fuerza(im, 1, ui::clRed, false, caso.codigo, 1.5, "S", 30, 0.2, 0, 10, 0, 10, 0,
                         5, 10, 5);
    const ui::Trazo& texto = im.Canvas()->trazos().back();
    ASSERT_EQ(texto.orden, ui::Orden::TextOut);
    EXPECT_EQ(texto.texto, "1.500");
    // The shaft runs from (20, 50) to (80, 50): the anchor is (50, 50).
    EXPECT_EQ(texto.puntos[0], ui::Point(50 + caso.dx, 50 + caso.dy)) << caso.codigo;
  }
}

TEST(FlechaFuerza, AnclaCabezaYTexto) {
  Lamina im{100, 100};
  ui::Canvas& c = *im.Canvas();
  // End pixels (-3, 50) and (0, 47): the sums halved toward zero give (-1, 48).
  dibuja_flecha_fuerza(im, 1, ui::clRed, false, 4, 2, "S", 30, 0.2, 0, 10, 0, 10, -23.0 / 6, 5,
                       -20.0 / 6, 5.5);
  EXPECT_EQ(c.trazos().back().puntos[0], ui::Point(-1, 48));

  // Head strokes: a fraction of the shaft (10 m: 2 m, 12 pixels) or of 1 m (1.2 pixels).
  struct Caso {
    bool relativa;
    double cabeza;
  };
  for (const Caso caso : {Caso{true, 12.0}, Caso{false, 1.2}}) {
    blanquea_imagen(im);
    dibuja_flecha_fuerza(im, 1, ui::clBlue, caso.relativa, 5, 0, "s", 30, 0.2, 0, 10, 0, 10, 0, 5,
                         10, 5);
    espera_flecha(c, ui::clBlue, {20, 50}, {80, 50}, caso.cabeza);
    EXPECT_EQ(cuenta(c, ui::Orden::TextOut), 0);  // value 0: no label
  }

  // Another head letter: the shaft alone, no label.
  blanquea_imagen(im);
  dibuja_flecha_fuerza(im, 1, ui::clBlue, true, 5, 3, "N", 30, 0.2, 0, 10, 0, 10, 0, 5, 10, 5);
  EXPECT_EQ(segmentos(c, ui::clBlue).size(), 1u);
  EXPECT_EQ(c.trazos().back().orden, ui::Orden::LineTo);

  // Fixed notation with three decimals, the exponent form past 18 integer digits.
  EXPECT_EQ(texto_valor_flecha(-1234.56789), "-1234.568");
  EXPECT_EQ(texto_valor_flecha(0.0004), "0.000");
  EXPECT_EQ(texto_valor_flecha(123456789012345678.0), "123456789012345680.000");
  const std::string grande = texto_valor_flecha(2.5e19);
  EXPECT_EQ(grande.substr(0, 4), "2.50");
  EXPECT_NE(grande.find("E+19"), std::string::npos) << grande;
}
