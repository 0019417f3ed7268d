// Diagrams and the deformed shape of the frame, checked on the recorded display list of the canvas
// against values worked by hand: tips = base + S·k·y·(cos θ, sin θ), the joining of neighbouring
// tips (same angle, join-all, intermediate points), the deformed points weighted by their angle,
// the automatic scale of the force diagrams (one fifth of the model's size over the values'
// range, one tenth of the size without a range, never below 0.001), the scale edit read back, and
// the envelope's two curves at one scale with the dataset's filter given back.
//
// Frames lie in the XZ plane, seen in view 'Y' (X across, Z up). Every picture is 400 x 300
// pixels; the fit of the model box (margin 0.2) is worked out in each fixture.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "frame/estructura.hpp"
#include "frame/tests/ayuda_portico.hpp"
#include "ui/controles.hpp"
#include "ui/dataset.hpp"
#include "ui/lienzo.hpp"

namespace {

constexpr ui::TColor Color = 0x123456;

struct Linea {
  ui::Punto a, b;
  bool operator==(const Linea&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Linea& l) {
  return os << "(" << l.a.X << "," << l.a.Y << ")-(" << l.b.X << "," << l.b.Y << ")";
}

// The lines drawn in a colour, in order.
std::vector<Linea> lineas(ui::Image& imagen, ui::TColor color) {
  std::vector<Linea> r;
  for (const ui::Trazo& t : imagen.Canvas()->trazos())
    if (t.orden == ui::Orden::LineTo && t.pluma.Color == color)
      r.push_back({t.puntos[0], t.puntos[1]});
  return r;
}

Arreglo<double> reales(std::initializer_list<double> v) { return Arreglo<double>(v); }

class Diagramas : public ::testing::Test {
 protected:
  void SetUp() override {
    imagen.Width = 400;
    imagen.Height = 300;
  }

  void barra(double x1, double z1, double x2, double z2) {
    TBarra b = prueba_portico::barra_plano(x1, z1, x2, z2);
    b.CalculaGeometria();
    e.Barras.push_back(b);
    e.NumBarras = e.Barras.longitud();
  }

  // A portal 6 m wide and 4 m high: box X 0..6, Z 0..4, s = 0.6 · min(400 / 6, 300 / 4) = 40
  // pixels a metre, centred: pixel (40 x + 80, 230 - 40 z).
  void portico() {
    barra(0, 0, 0, 4);
    barra(0, 4, 6, 4);
    barra(6, 4, 6, 0);
  }
  static ui::Punto pixel_portico(double x, double z) {
    return ui::Point(static_cast<int>(std::lround(40 * x + 80)),
                     static_cast<int>(std::lround(230 - 40 * z)));
  }

  // DibujaDiagrama with no intermediate points and no widening.
  void diagrama(double S, const Arreglo<double>& bh, const Arreglo<double>& bv,
                const Arreglo<double>& ang, const Arreglo<double>& y,
                const Arreglo<std::int32_t>& k, bool ordenadas, bool contorno, bool une_todos) {
    e.DibujaDiagrama(imagen, 'Y', S, bh, bv, ang, y, k, Color, ordenadas, contorno, ph, pv, bh_out,
                     bv_out, Arreglo<std::int32_t>{}, vacia, vacia, vacia, 0, 0, 0, 0, une_todos);
  }

  TEstructura e;
  ui::Image imagen;
  TMatriz vacia;
  Arreglo<double> ph, pv, bh_out, bv_out;
};

// ---------------------------------------------------------------------------------------------
// DibujaDiagrama

TEST_F(Diagramas, LaPuntaEsLaBaseMasEscalaPorSignoPorValorEnLaDireccionDelPunto) {
  portico();
  struct Caso {
    const char* nombre;
    double S, bh, bv, ang;
    double y;
    int k;
    double h, v;  // the tip worked by hand
  };
  const double c30 = std::sqrt(3.0) / 2;
  const std::vector<Caso> casos = {
      {"hacia abajo", 0.5, 3, 4, -std::numbers::pi / 2, 2, 1, 3, 3},
      {"signo negativo", 0.5, 3, 4, -std::numbers::pi / 2, 2, -1, 3, 5},
      {"valor negativo a lo largo de X", 0.25, 0, 2, 0, -4, 1, -1, 2},
      {"oblicua", 1, 3, 0, std::numbers::pi / 6, 1, 1, 3 + c30, 0.5},
      {"escala nula: la punta en la base", 0, 6, 2, 1.0, 7, 1, 6, 2},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    imagen.Picture.Clear();
    // A single point: at most its ordinate is drawn, never an outline.
    diagrama(c.S, reales({c.bh}), reales({c.bv}), reales({c.ang}), reales({c.y}), {c.k}, true, true,
             true);
    ASSERT_EQ(ph.size(), 1u);
    EXPECT_NEAR(ph[0], c.h, 1e-12);
    EXPECT_NEAR(pv[0], c.v, 1e-12);
    EXPECT_EQ(bh_out, reales({c.bh}));
    EXPECT_EQ(bv_out, reales({c.bv}));
    EXPECT_EQ(lineas(imagen, Color),
              (std::vector<Linea>{{pixel_portico(c.bh, c.bv), pixel_portico(c.h, c.v)}}));
  }
}

TEST_F(Diagramas, LasPuntasVecinasSeUnenConElMismoAnguloOUniendoTodas) {
  portico();
  // Six points as two per bar: bars 0 and 1 in line (angle a), bar 2 turned (angle b); or four
  // points as one per node, each at another angle (a displacement diagram round a corner).
  const double a = -std::numbers::pi / 2, b = 0;
  const Arreglo<double> seis_h = reales({0, 1, 1, 2, 2, 2});
  const Arreglo<double> seis_v = reales({4, 4, 4, 4, 4, 3});
  const Arreglo<double> seis_ang = reales({a, a, a, a, b, b});
  const Arreglo<double> cuatro_h = reales({0, 0, 6, 6});
  const Arreglo<double> cuatro_v = reales({0, 4, 4, 0});
  const Arreglo<double> cuatro_ang = reales({0, 1, 2, 3});
  struct Caso {
    const char* nombre;
    bool seis, une_todos;
    std::vector<std::pair<int, int>> uniones;  // tips joined
  };
  const std::vector<Caso> casos = {
      {"por barras: el salto en la recta sí, la esquina no",
       true,
       false,
       {{0, 1}, {1, 2}, {2, 3}, {4, 5}}},
      {"por barras uniendo todas", true, true, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}}},
      {"por nudos uniendo todas, también en la esquina", false, true, {{0, 1}, {1, 2}, {2, 3}}},
      {"por nudos sin unir todas: ángulos distintos", false, false, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    imagen.Picture.Clear();
    const Arreglo<double>& h = c.seis ? seis_h : cuatro_h;
    const Arreglo<double>& v = c.seis ? seis_v : cuatro_v;
    const Arreglo<double>& ang = c.seis ? seis_ang : cuatro_ang;
    const Arreglo<double> y(h.size(), 0.5);
    const Arreglo<std::int32_t> k(h.size(), 1);
    diagrama(1, h, v, ang, y, k, false, true, c.une_todos);
    auto punta = [&](int i) {
      return pixel_portico(h[i] + 0.5 * std::cos(ang[i]), v[i] + 0.5 * std::sin(ang[i]));
    };
    std::vector<Linea> esperadas;
    for (auto [i, j] : c.uniones) esperadas.push_back({punta(i), punta(j)});
    EXPECT_EQ(lineas(imagen, Color), esperadas);
  }
}

TEST_F(Diagramas, UnaBarraConPuntosIntermediosDibujaSuCurvaYLaRepiteEnElSaltoEnRecta) {
  portico();
  // Two bars of the beam in line: bar 0 from x = 0 to 3 with a parabola-like curve through three
  // points (values 0, -2, 0 at x = 0, 1.5, 3), bar 1 from 3 to 6 without intermediate points;
  // every sign -1, so that the curve takes the sign of its bar's point.
  const double a = -std::numbers::pi / 2;
  TMatriz Y, H, V;
  dimensiona_matriz(Y, 2, 3, 0);
  dimensiona_matriz(H, 2, 3, 0);
  dimensiona_matriz(V, 2, 3, 4);
  Y.datos[0][1] = -2;
  H.datos[0][1] = 1.5;
  H.datos[0][2] = 3;
  const Arreglo<std::int32_t> cuentas = {3, 0};
  e.DibujaDiagrama(imagen, 'Y', 0.5, reales({0, 3, 3, 6}), reales({4, 4, 4, 4}),
                   reales({a, a, a, a}), reales({0, -1, -1, -2}), {-1, -1, -1, -1}, Color, false,
                   true, ph, pv, bh_out, bv_out, cuentas, Y, H, V, 0, 0, 0, 0, false);
  // Q = (1.5, 4) + 0.5 · (-1) · (-2) · (0, -1) = (1.5, 3) between the ends on the beam.
  const Linea q01{pixel_portico(0, 4), pixel_portico(1.5, 3)};
  const Linea q12{pixel_portico(1.5, 3), pixel_portico(3, 4)};
  const Linea salto{pixel_portico(3, 3.5), pixel_portico(6, 3)};
  // Point 1 has the angle of point 2: bar 0's curve is drawn again instead of the jump at x = 3.
  EXPECT_EQ(lineas(imagen, Color), (std::vector<Linea>{q01, q12, q01, q12, salto}));
}

TEST_F(Diagramas, ListasCortasOMatricesPequenasTerminanLaPeticionSinDibujar) {
  portico();
  struct Caso {
    const char* nombre;
    Arreglo<double> bh, ang;
    Arreglo<std::int32_t> signos, cuentas;
  };
  const std::vector<Caso> casos = {
      {"faltan bases", reales({0}), reales({0, 0}), {1, 1}, {}},
      {"faltan ángulos", reales({0, 1}), reales({0}), {1, 1}, {}},
      {"faltan signos", reales({0, 1}), reales({0, 0}), {1}, {}},
      {"una curva de más puntos que sus matrices", reales({0, 1}), reales({0, 0}), {1, 1}, {4}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    imagen.Picture.Clear();
    EXPECT_THROW(e.DibujaDiagrama(imagen, 'Y', 1, c.bh, reales({0, 0}), c.ang, reales({1, 1}),
                                  c.signos, Color, true, true, ph, pv, bh_out, bv_out, c.cuentas,
                                  vacia, vacia, vacia, 0, 0, 0, 0, false),
                 ErrorRango);
    EXPECT_TRUE(lineas(imagen, Color).empty());
  }
}

TEST_F(Diagramas, LaDeformadaPesaCadaComponenteConElAnguloDelNudo) {
  portico();
  e.NumNudos = 4;
  e.VectorDesplazamientos.fija_longitud(24);
  // ux and uz of each node (view 'Y': indices 0 and 2); the other components must not show.
  const double ux[4] = {0.01, 0.02, -0.03, 0.04}, uz[4] = {0.05, -0.06, 0.07, 0.08};
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 6; ++j) e.VectorDesplazamientos[6 * i + j] = 9;
    e.VectorDesplazamientos[6 * i] = ux[i];
    e.VectorDesplazamientos[6 * i + 2] = uz[i];
  }
  const double S = 10;
  const Arreglo<double> bh = reales({0, 0, 6, 6}), bv = reales({0, 4, 4, 0});
  // 0: only across; pi/2: only up; pi: across again (absolute values); pi/4: both, weighted.
  const Arreglo<double> ang = reales({0, std::numbers::pi / 2, std::numbers::pi, std::numbers::pi / 4});
  const double r = S * std::sqrt(0.5);
  const double h[4] = {0 + S * ux[0], 0, 6 + S * ux[2], 6 + r * ux[3]};
  const double v[4] = {0, 4 + S * uz[1], 4, 0 + r * uz[3]};
  Arreglo<double> dh, dv;
  e.DibujaDeformada(imagen, 'Y', S, bh, bv, ang, Color, true, true, dh, dv, 0, 0, 0, 0);
  ASSERT_EQ(dh.size(), 4u);
  std::vector<Linea> esperadas;
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(dh[i], h[i], 1e-12) << i;
    EXPECT_NEAR(dv[i], v[i], 1e-12) << i;
    esperadas.push_back({pixel_portico(bh[i], bv[i]), pixel_portico(h[i], v[i])});
    if (i < 3) esperadas.push_back({pixel_portico(h[i], v[i]), pixel_portico(h[i + 1], v[i + 1])});
  }
  EXPECT_EQ(lineas(imagen, Color), esperadas);

  // Without a solution there is nothing to draw: a clear end, no picture.
  imagen.Picture.Clear();
  e.VectorDesplazamientos.clear();
  EXPECT_THROW(
      e.DibujaDeformada(imagen, 'Y', S, bh, bv, ang, Color, true, true, dh, dv, 0, 0, 0, 0),
      ErrorRango);
  EXPECT_TRUE(lineas(imagen, Color).empty());
}

// ---------------------------------------------------------------------------------------------
// Force diagrams and envelopes from results datasets

// A beam 10 m long in two bars along X (D = 10): every ordinate is plotted downwards (angle
// -pi/2) for a positive value. Box X 0..10, Z 0..0 (a range of 0 counts as 1): s = 0.6 · 400 / 10
// = 24 pixels a metre, pixel (24 x + 80, 150 - 24 z).
class DiagramasEsfuerzo : public Diagramas {
 protected:
  void SetUp() override {
    Diagramas::SetUp();
    barra(0, 0, 5, 0);
    barra(5, 0, 10, 0);
  }
  static ui::Punto pixel_viga(double x, double z) {
    return ui::Point(static_cast<int>(std::lround(24 * x + 80)),
                     static_cast<int>(std::lround(150 - 24 * z)));
  }

  // Results (or envelope, with "Valor") fields; positions and forces as the envelope writes
  // them (fixed texts) or as reals.
  static void crea(ui::DataSet& d, bool textos) {
    const ui::TipoCampo t = textos ? ui::TipoCampo::ftString : ui::TipoCampo::ftFloat;
    d.FieldDefs.Add("Barra", ui::TipoCampo::ftInteger);
    d.FieldDefs.Add("Valor", ui::TipoCampo::ftString, 3);
    for (const char* f :
         {"X_m", "Y_m", "Z_m", "N_kN", "Vy_kN", "Vz_kN", "Mx_kNm", "My_kNm", "Mz_kNm"})
      d.FieldDefs.Add(f, t, textos ? 20 : 0);
    d.CreateDataSet();
  }
  // A record at x on the beam with `valor` in the component's field.
  static void anade(ui::DataSet& d, int barra, double x, const char* campo, double valor,
                    const char* extremo = "") {
    d.Append();
    d.FieldByName("Barra").SetAsInteger(barra);
    d.FieldByName("Valor").SetAsString(extremo);
    d.FieldByName("X_m").SetAsString(std::to_string(x));
    d.FieldByName("Y_m").SetAsString("0");
    d.FieldByName("Z_m").SetAsString("0");
    d.FieldByName(campo).SetAsString(std::to_string(valor));
    d.Post();
  }
  // Records at x = 0, 5 (bar 1) and 5, 10 (bar 2) with the four values.
  static void anade_viga(ui::DataSet& d, const char* campo, const std::vector<double>& y,
                         const char* extremo = "") {
    const double x[4] = {0, 5, 5, 10};
    for (int i = 0; i < 4; ++i) anade(d, i < 2 ? 1 : 2, x[i], campo, y[i], extremo);
  }

  ui::DataSet datos;
  ui::Edit edit;
};

TEST_F(DiagramasEsfuerzo, LaEscalaAutomaticaLlenaUnQuintoDelModeloConElRangoYTieneSuelo) {
  struct Caso {
    const char* nombre;
    std::vector<double> y;
    const char* texto;  // the scale written into the edit, which is the one drawn
    double S;
  };
  const std::vector<Caso> casos = {
      {"rango 10: 0.2 · 10 / 10", {0, 4, -6, 2}, "0.200", 0.2},
      {"rango 3: 0.2 · 10 / 3, leída con tres decimales", {0, 3, 3, 1}, "0.667", 0.667},
      {"valores iguales: 0.1 · 10", {5, 5, 5, 5}, "1.000", 1.0},
      {"rango enorme: el suelo 0.001", {0, 1e5, -1e5, 0}, "0.001", 0.001},
  };
  crea(datos, false);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    datos.EmptyDataSet();
    anade_viga(datos, "My_kNm", c.y);
    edit.Text = "99";
    e.DibujaDiagramaEsfuerzo(imagen, 'Y', datos, 5, true, edit, ph, pv, bh_out, bv_out);
    EXPECT_EQ(edit.Text, c.texto);
    ASSERT_EQ(ph.size(), 4u);
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(ph[i], bh_out[i], 1e-12);
      EXPECT_NEAR(pv[i], -c.S * c.y[i], 1e-9);
    }
    EXPECT_EQ(bh_out, reales({0, 5, 5, 10}));
    // Ordinates and outline in green; the bars (black) drawn first. The two bars are in line, so
    // the jump at x = 5 is drawn.
    const std::vector<Linea> verdes = lineas(imagen, 0x008000);
    ASSERT_EQ(verdes.size(), 7u);
    EXPECT_EQ(verdes[0], (Linea{pixel_viga(0, 0), pixel_viga(0, -c.S * c.y[0])}));
    EXPECT_EQ(verdes[1], (Linea{pixel_viga(0, -c.S * c.y[0]), pixel_viga(5, -c.S * c.y[1])}));
    EXPECT_EQ(lineas(imagen, ui::clBlack).size(), 2u);
  }
}

TEST_F(DiagramasEsfuerzo, SinEscalaAutomaticaSeDibujaLaDelEditOUnCentesimoSiNoSeLee) {
  crea(datos, true);
  anade_viga(datos, "N_kN", {10, 10, -20, -20});
  struct Caso {
    const char* texto;
    double S;
  };
  for (const Caso& c :
       {Caso{"0.05", 0.05}, Caso{"2.5", 2.5}, Caso{"escala", 0.01}, Caso{"", 0.01}}) {
    SCOPED_TRACE(c.texto);
    edit.Text = c.texto;
    e.DibujaDiagramaEsfuerzo(imagen, 'Y', datos, 1, false, edit, ph, pv, bh_out, bv_out);
    EXPECT_EQ(edit.Text, c.texto);  // left as the user typed it
    ASSERT_EQ(pv.size(), 4u);
    EXPECT_NEAR(pv[0], -10 * c.S, 1e-12);
    EXPECT_NEAR(pv[3], 20 * c.S, 1e-12);
  }
}

TEST_F(DiagramasEsfuerzo, CadaComponenteLeeSuCampoYDibujaEnSuColor) {
  crea(datos, false);
  struct Caso {
    int codigo;
    const char* campo;
    ui::TColor color;
  };
  const std::vector<Caso> casos = {{1, "N_kN", 0x0000FF},   {2, "Vy_kN", 0xFF0000},
                                   {3, "Vz_kN", 0x327FCD},  {4, "Mx_kNm", 0x8FBC8F},
                                   {5, "My_kNm", 0x008000}, {6, "Mz_kNm", 0x1987D9}};
  // Each field holds its own code as value: the tips tell which field was read.
  for (const Caso& c : casos) anade_viga(datos, c.campo, {1.0 * c.codigo, 0, 0, 0});
  edit.Text = "1";
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.campo);
    e.DibujaDiagramaEsfuerzo(imagen, 'Y', datos, c.codigo, false, edit, ph, pv, bh_out, bv_out);
    ASSERT_EQ(pv.size(), 24u);
    EXPECT_EQ(std::count(pv.begin(), pv.end(), -c.codigo), 1);
    // 24 ordinates and three joins in each of the six copies of the beam (every point has the
    // beam's angle; the end of one copy is not joined to the start of the next).
    EXPECT_EQ(lineas(imagen, c.color).size(), 24u + 18u);
  }
  EXPECT_THROW(e.DibujaDiagramaEsfuerzo(imagen, 'Y', datos, 7, false, edit, ph, pv, bh_out, bv_out),
               ErrorRango);
}

TEST_F(DiagramasEsfuerzo, SinRegistrosSoloSeDibujaElModeloYUnaBarraInexistenteNoDibujaNada) {
  crea(datos, false);
  ph = reales({1});
  edit.Text = "";
  e.DibujaDiagramaEsfuerzo(imagen, 'Y', datos, 6, true, edit, ph, pv, bh_out, bv_out);
  EXPECT_TRUE(ph.empty() && pv.empty() && bh_out.empty() && bv_out.empty());
  EXPECT_EQ(edit.Text, "1.000");  // no range: 0.1 · D
  EXPECT_EQ(lineas(imagen, ui::clBlack).size(), 2u);
  EXPECT_TRUE(lineas(imagen, 0x1987D9).empty());

  imagen.Picture.Clear();
  anade(datos, 3, 0, "Mz_kNm", 1);
  EXPECT_THROW(e.DibujaDiagramaEsfuerzo(imagen, 'Y', datos, 6, true, edit, ph, pv, bh_out, bv_out),
               ErrorRango);
  EXPECT_TRUE(imagen.Canvas()->trazos().empty());
  EXPECT_TRUE(ph.empty());
}

TEST_F(DiagramasEsfuerzo, LaEnvolventeDibujaSusDosCurvasConUnaEscalaYDevuelveElFiltro) {
  crea(datos, true);
  // Bar 1 and bar 2 at both ends, maximum and minimum; the minimum's range (30) is three times the
  // maximum's (10): drawn each by its own range, the curves would have different scales.
  anade_viga(datos, "Mz_kNm", {10, 0, 2, 4}, "Max");
  anade_viga(datos, "Mz_kNm", {-30, -20, -10, 0}, "Min");
  struct Caso {
    const char* filtro;
    bool filtrado;
    std::vector<double> x;  // stations read
    std::vector<double> max, min;
    const char* escala;  // 0.2 · 10 / (max - min of both curves)
  };
  const std::vector<Caso> casos = {
      {"", false, {0, 5, 5, 10}, {10, 0, 2, 4}, {-30, -20, -10, 0}, "0.050"},
      {"Barra=2", true, {5, 10}, {2, 4}, {-10, 0}, "0.143"},
      {"Barra=2", false, {5, 10}, {2, 4}, {-10, 0}, "0.143"},
      {"Barra=1 or Barra=2", true, {0, 5, 5, 10}, {10, 0, 2, 4}, {-30, -20, -10, 0}, "0.050"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.filtro) + (c.filtrado ? " (filtrado)" : ""));
    datos.SetFiltered(false);
    datos.SetFilter(c.filtro);
    datos.SetFiltered(c.filtrado);
    Arreglo<double> max_h, max_v, min_h, min_v;
    e.DibujaEnvolvente(imagen, 'Y', datos, 6, true, edit, max_h, max_v, min_h, min_v, bh_out,
                       bv_out);
    EXPECT_EQ(datos.Filter(), c.filtro);
    EXPECT_TRUE(datos.Filtered());
    EXPECT_EQ(edit.Text, c.escala);
    const double S = std::stod(c.escala);
    ASSERT_EQ(max_v.size(), c.x.size());
    ASSERT_EQ(min_v.size(), c.x.size());
    for (std::size_t i = 0; i < c.x.size(); ++i) {
      EXPECT_DOUBLE_EQ(bh_out[i], c.x[i]);
      EXPECT_NEAR(max_h[i], c.x[i], 1e-12);
      EXPECT_NEAR(min_h[i], c.x[i], 1e-12);
      EXPECT_NEAR(max_v[i], -S * c.max[i], 1e-12);
      EXPECT_NEAR(min_v[i], -S * c.min[i], 1e-12);
    }
    // One model, then both curves in one colour: ordinates and the joins of each curve.
    const std::size_t n = c.x.size();
    EXPECT_EQ(lineas(imagen, ui::clBlack).size(), 2u);
    EXPECT_EQ(lineas(imagen, 0x1987D9).size(), 2 * (n + n - 1));
  }
}

// Two beams side by side (the deck seen in plan) and a filter that leaves out the middle bar of
// a chain: the outline joins the points of a bar and the jump at a shared node, never the end of
// one bar to the start of a bar elsewhere.
TEST_F(DiagramasEsfuerzo, ElContornoNoUneBarrasQueNoSeTocan) {
  barra(0, 4, 5, 4);  // bar 3, above bar 1
  crea(datos, true);
  anade_viga(datos, "Mz_kNm", {1, 2, 3, 4});
  for (double x : {0.0, 5.0}) {
    datos.Append();
    datos.FieldByName("Barra").SetAsInteger(3);
    datos.FieldByName("X_m").SetAsString(std::to_string(x));
    datos.FieldByName("Y_m").SetAsString("0");
    datos.FieldByName("Z_m").SetAsString("4");
    datos.FieldByName("Mz_kNm").SetAsString("5");
    datos.Post();
  }
  struct Caso {
    const char* filtro;
    std::size_t puntos, contornos;  // points drawn; outline joins
  };
  for (const Caso& c : {Caso{"", 6, 3 + 1}, Caso{"Barra<>2", 4, 1 + 1}}) {
    SCOPED_TRACE(c.filtro);
    datos.SetFilter(c.filtro);
    datos.SetFiltered(true);
    Arreglo<double> ph2, pv2;
    e.DibujaDiagramaEsfuerzo(imagen, 'Y', datos, 6, true, edit, ph2, pv2, bh_out, bv_out);
    ASSERT_EQ(ph2.size(), c.puntos);
    EXPECT_EQ(bh_out.size(), c.puntos);
    EXPECT_EQ(lineas(imagen, 0x1987D9).size(), c.puntos + c.contornos);  // ordinates and joins
  }
}

TEST_F(DiagramasEsfuerzo, LaEnvolventeDevuelveElFiltroAunqueLaLecturaFalle) {
  crea(datos, true);
  anade_viga(datos, "My_kNm", {1, 2, 3, 4}, "Max");
  anade(datos, 7, 0, "My_kNm", 1, "Min");  // a bar the model does not have
  datos.SetFilter("Barra>0");
  datos.SetFiltered(true);
  Arreglo<double> max_h, max_v, min_h, min_v;
  EXPECT_THROW(e.DibujaEnvolvente(imagen, 'Y', datos, 5, true, edit, max_h, max_v, min_h, min_v,
                                  bh_out, bv_out),
               ErrorRango);
  EXPECT_EQ(datos.Filter(), "Barra>0");
  EXPECT_TRUE(datos.Filtered());
  EXPECT_EQ(datos.RecordCount(), 5);
  EXPECT_TRUE(max_v.empty());
  EXPECT_TRUE(imagen.Canvas()->trazos().empty());
}

}  // namespace
