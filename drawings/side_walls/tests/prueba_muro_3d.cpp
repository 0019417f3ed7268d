// The 3D wall builders against outlines worked out by hand: a point-file wall (one piece along +X)
// and a two-piece table wall turning 90 degrees to the left, vertex by vertex; the right wall as
// the mirror of the left; the footing question; the reading of the table (skipped pairs, its
// end, its errors); the footing variants of the end outline; the element writer's arguments.
//
// Axes: plan x, y and level z in metres; directions in degrees from +X, counter-clockwise. The
// left wall has its battered (earth) face on the left of the direction of travel.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "dxf/entidades_dxf.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "drawings/side_walls/muro_3d.hpp"
#include "ui/servicios.hpp"

namespace {

// A LINE entity of the entity file: its colour (0 without the group) and both ends.
struct LineaMuro3dPrueba {
  int color = 0;
  double x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
};

// One row of a hand-written wall geometry table (columns 1 to 14).
struct FilaDtoMuro3dPrueba {
  double X, Y, Zsup, Zinf, h, Lt, Lp, Bs, P, Hz, dir;
};

std::string fila_m3d(const FilaDtoMuro3dPrueba& f) {
  auto r = [](double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%10.3f", v);
    return std::string(b);
  };
  return "  1,  1," + r(f.X) + "," + r(f.Y) + "," + r(f.Zsup) + "," + r(f.Zinf) + "," + r(f.h) +
         "," + r(0.0) + "," + r(f.Lt) + "," + r(f.Lp) + "," + r(f.Bs) + "," + r(f.P) + "," +
         r(f.Hz) + "," + r(f.dir);
}

const double kR2Muro3d = std::sqrt(0.5);

class PruebaMuro3d : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_menu_planos();
    reinicia_contador_entidades_dxf();
    ui::servicios_registrados().limpia();
    AlEscribirMensajeMenu = [this](const std::string& l) { memo.push_back(l); };
    BaseObra = sistema("obra");
    puntos = puntos_muro{};
    muro = MURO{};
    AtributosDXF = Reg_AtribDXF{};
  }
  void TearDown() override {
    reinicia_menu_planos();
    ui::servicios_registrados().limpia();
    PruebaConCarpeta::TearDown();
  }

  // The point-file wall of the worked example: Longitud 20, Hmax 8, Hmin 5, Bs 0.30, P 10, Lt 5,
  // Lp 1, Hz 1.5, as entry 1.
  void muro_archivo_punto() {
    muro.desde_archivo_punto = true;
    auto& g = muro.muros[1];
    g.Longitud = 20;
    g.Hmax = 8;
    g.Hmin = 5;
    g.Bs = 0.30;
    g.P = 10;
    g.Lt = 5;
    g.Lp = 1;
    g.Hz = 1.5;
  }

  void escribe_dto(int n, const std::vector<std::string>& filas) {
    std::string bytes =
        "Tolvex -DATOS\r\n\r\nGEOMETRIA DE MUROS\r\n\r\nmuro,tipo,            X,              "
        "Y,     Z SUP,     Z INF,        h,        d,       Lt,       Lp,       Bs,        P,"
        "         Hz\r\n.\r\n";
    for (const auto& f : filas) bytes += f + "\r\n";
    escribe_bytes("obra" + std::to_string(n) + "m.dto", bytes);
  }

  // Runs a builder with the answer given to its question; the files are closed afterwards.
  void construye(bool izquierdo, int respuesta, int n = 1) {
    ui::servicios_registrados().respuestas.push_back(respuesta);
    TArchivoTexto ent, ele;
    ent.asigna(sistema("obra1izq.tmf"));
    ent.crea();
    ele.asigna(sistema("obra1l.a"));
    ele.crea();
    try {
      if (izquierdo)
        crea_muro_izquierdo_3d(ent, ele, atrib, puntos, 0.0, 0.0, n, muro, armadura);
      else
        crea_muro_derecho_3d(ent, ele, atrib, puntos, 0.0, 0.0, n, muro, armadura);
    } catch (...) {
      ent.cierra();
      ele.cierra();
      throw;
    }
    ent.cierra();
    ele.cierra();
  }

  std::vector<LineaMuro3dPrueba> lineas() const {
    const auto l = lineas_host(host("obra1izq.tmf"));
    std::vector<LineaMuro3dPrueba> r;
    for (std::size_t i = 0; i + 1 < l.size(); i += 2) {
      const std::string codigo = l[i].substr(l[i].find_first_not_of(' '));
      const double v = codigo == "0" || codigo == "8" || codigo == "5" ? 0.0 : std::stod(l[i + 1]);
      if (codigo == "0") r.push_back({});
      else if (codigo == "62") r.back().color = static_cast<int>(v);
      else if (codigo == "10") r.back().x1 = v;
      else if (codigo == "20") r.back().y1 = v;
      else if (codigo == "30") r.back().z1 = v;
      else if (codigo == "11") r.back().x2 = v;
      else if (codigo == "21") r.back().y2 = v;
      else if (codigo == "31") r.back().z2 = v;
    }
    return r;
  }

  void espera_punto(int i, double x, double y, double z) const {
    EXPECT_NEAR(puntos.x[i], x, 1e-9) << "punto " << i;
    EXPECT_NEAR(puntos.y[i], y, 1e-9) << "punto " << i;
    EXPECT_NEAR(puntos.z[i], z, 1e-9) << "punto " << i;
  }

  puntos_muro puntos;
  MURO muro;
  MURO_armadura armadura;
  // The driver hands the shared record to the builders, as the element writer uses it too.
  Reg_AtribDXF& atrib = AtributosDXF;
  std::vector<std::string> memo;
};

TEST_F(PruebaMuro3d, UnMuroDelArchivoDePuntosDaDosContornosSinElemento) {
  muro_archivo_punto();
  construye(true, ui::mrNo);

  const struct {
    int punto;
    double x, y, z;
  } esperados[] = {
      {201, 100, 100, 8},     {202, 100, 100.8, 0},  {203, 100, 105.8, 0},  {204, 100, 105.8, -1.5},
      {205, 100, 100.95, -1.5}, {206, 100, 99.7, -1.5}, {207, 100, 98.7, -1.5}, {208, 100, 98.7, 0},
      {209, 100, 99.7, 0},    {210, 100, 99.7, 8},   {211, 120, 100, 5},    {212, 120, 100.5, 0},
      {213, 120, 105.5, 0},   {214, 120, 105.5, -1.5}, {215, 120, 100.65, -1.5},
      {216, 120, 99.7, -1.5}, {217, 120, 98.7, -1.5}, {218, 120, 98.7, 0},  {219, 120, 99.7, 0},
      {220, 120, 99.7, 5},
  };
  for (const auto& e : esperados) espera_punto(e.punto, e.x, e.y, e.z);
  EXPECT_EQ(puntos.x[221], 0.0);
  EXPECT_EQ(puntos.numero, 0);

  // Each edge from the new vertex back to the previous one, the tenth closing to the first.
  const auto l = lineas();
  ASSERT_EQ(l.size(), 20u);
  for (int k = 0; k < 20; ++k) {
    EXPECT_EQ(l[k].color, k < 10 ? 0 : 2) << k;
    const int base = k < 10 ? 201 : 211;
    const int j = k % 10;
    const int nuevo = j < 9 ? base + j + 1 : base + 9;
    const int previo = j < 9 ? base + j : base;
    EXPECT_NEAR(l[k].x1, puntos.x[nuevo], 1e-4) << k;
    EXPECT_NEAR(l[k].y1, puntos.y[nuevo], 1e-4) << k;
    EXPECT_NEAR(l[k].z1, puntos.z[nuevo], 1e-4) << k;
    EXPECT_NEAR(l[k].x2, puntos.x[previo], 1e-4) << k;
    EXPECT_NEAR(l[k].y2, puntos.y[previo], 1e-4) << k;
    EXPECT_NEAR(l[k].z2, puntos.z[previo], 1e-4) << k;
  }
  EXPECT_EQ(atrib.Entero2, 4);  // the element writer's colour stays for later entities
  EXPECT_TRUE(lineas_host(host("obra1l.a")).empty());
  EXPECT_EQ(muro.n_tipos, 1);  // 0 became 1
  EXPECT_FALSE(muro.zapata_rectangular);
}

TEST_F(PruebaMuro3d, ElMuroDerechoEsElReflejoDelIzquierdo) {
  muro_archivo_punto();
  construye(true, ui::mrNo);
  const puntos_muro izquierdo = puntos;
  puntos = puntos_muro{};
  muro.n_tipos = 1;
  construye(false, ui::mrNo);

  espera_punto(202, 100, 99.2, 0);
  espera_punto(210, 100, 100.3, 8);
  for (int i = 201; i <= 220; ++i) {
    EXPECT_NEAR(puntos.x[i], izquierdo.x[i], 1e-9) << i;
    EXPECT_NEAR(puntos.y[i], 200.0 - izquierdo.y[i], 1e-9) << i;
    EXPECT_NEAR(puntos.z[i], izquierdo.z[i], 1e-9) << i;
  }
}

TEST_F(PruebaMuro3d, LaPreguntaDeLaZapataFijaLaZapataRectangular) {
  const struct {
    bool izquierdo;
    int respuesta;
    const char* texto;
    bool rectangular;
  } casos[] = {
      {true, ui::mrYes, "Quieres hacer la zapata IZQUIERDA con secciones rectangulares?", true},
      {true, ui::mrNo, "Quieres hacer la zapata IZQUIERDA con secciones rectangulares?", false},
      {false, ui::mrYes, "Quieres hacer la zapata DERECHA con secciones rectangulares?", true},
      {false, ui::mrNo, "Quieres hacer la zapata DERECHA con secciones rectangulares?", false},
  };
  for (const auto& c : casos) {
    muro_archivo_punto();
    muro.n_tipos = 1;
    muro.zapata_rectangular = !c.rectangular;
    ui::servicios_registrados().limpia();
    construye(c.izquierdo, c.respuesta);
    const auto pedidos = ui::servicios_registrados().de_clase(ui::ClasePedido::DialogoMensaje);
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].texto, c.texto);
    EXPECT_EQ(pedidos[0].botones, ui::mbYesNo);
    EXPECT_EQ(muro.zapata_rectangular, c.rectangular) << c.texto;
  }
}

// Two pieces: (10, 5) to (20, 5), then to (20, 15); h 4, P 4 (run 1), Hz 1 (run 0.25), Lt 3, Lp 1,
// Bs 0.5, crest 10, footing top 6. The end row of the first piece carries the direction of the
// second (90), so the joint's outline lies on the bisector (135 degrees) of the corner.
TEST_F(PruebaMuro3d, DosTramosEnEsquinaCompartenLaSeccionDeLaJunta) {
  const FilaDtoMuro3dPrueba a{10, 5, 10, 6, 4, 3, 1, 0.5, 4, 1, 0};
  const FilaDtoMuro3dPrueba b{20, 5, 10, 6, 4, 3, 1, 0.5, 4, 1, 90};
  const FilaDtoMuro3dPrueba c{20, 15, 10, 6, 4, 3, 1, 0.5, 4, 1, 90};
  escribe_dto(1, {fila_m3d(a), fila_m3d(b), fila_m3d(b), fila_m3d(c)});
  muro.n_tipos = 1;
  construye(true, ui::mrYes);

  const double r = kR2Muro3d;
  const struct {
    int punto;
    double x, y, z;
  } esperados[] = {
      // start of piece 1: battered side at 90, vertical side at -90
      {201, 10, 5, 10}, {202, 10, 6, 6}, {203, 10, 9, 6}, {204, 10, 9, 5}, {205, 10, 6.25, 5},
      {206, 10, 4.5, 5}, {207, 10, 3.5, 5}, {208, 10, 3.5, 6}, {209, 10, 4.5, 6},
      {210, 10, 4.5, 10},
      // joint: battered side at 135, vertical side at -45
      {211, 20, 5, 10}, {212, 20 - r, 5 + r, 6}, {213, 20 - 4 * r, 5 + 4 * r, 6},
      {214, 20 - 4 * r, 5 + 4 * r, 5}, {215, 20 - 1.25 * r, 5 + 1.25 * r, 5},
      {216, 20 + 0.5 * r, 5 - 0.5 * r, 5}, {217, 20 + 1.5 * r, 5 - 1.5 * r, 5},
      {218, 20 + 1.5 * r, 5 - 1.5 * r, 6}, {219, 20 + 0.5 * r, 5 - 0.5 * r, 6},
      {220, 20 + 0.5 * r, 5 - 0.5 * r, 10},
      // end of piece 2: battered side at 180, vertical side at 0
      {231, 20, 15, 10}, {232, 19, 15, 6}, {233, 16, 15, 6}, {234, 16, 15, 5}, {235, 18.75, 15, 5},
      {236, 20.5, 15, 5}, {237, 21.5, 15, 5}, {238, 21.5, 15, 6}, {239, 20.5, 15, 6},
      {240, 20.5, 15, 10},
  };
  for (const auto& e : esperados) espera_punto(e.punto, e.x, e.y, e.z);
  for (int k = 0; k < 10; ++k) espera_punto(221 + k, puntos.x[211 + k], puntos.y[211 + k],
                                             puntos.z[211 + k]);

  // 40 builder lines (colours 0 and 2), then the element writer's side edges (colour 4).
  const auto l = lineas();
  ASSERT_GE(l.size(), 40u);
  for (int k = 0; k < 40; ++k) EXPECT_EQ(l[k].color, (k / 10) % 2 == 0 ? 0 : 2) << k;
  // Element of 4 outlines of 10 points (L 240, C 4, F 200, R 4): N = 13·30 + 2 + 2·31, l = 32.
  const auto e = lineas_host(host("obra1l.a"));
  ASSERT_GE(e.size(), 9u);
  EXPECT_EQ(e[3], " 454.00000");
  EXPECT_EQ(e[7], "    32.000");
  EXPECT_EQ(e[8], "    10.000");
}

TEST_F(PruebaMuro3d, SinZapataRectangularElLadoVerticalQuedaEscuadradoConElSegundoTramo) {
  const FilaDtoMuro3dPrueba a{10, 5, 10, 6, 4, 3, 1, 0.5, 4, 1, 0};
  const FilaDtoMuro3dPrueba b{20, 5, 10, 6, 4, 3, 1, 0.5, 4, 1, 90};
  escribe_dto(1, {fila_m3d(a), fila_m3d(b)});
  construye(true, ui::mrNo);
  const double r = kR2Muro3d;
  espera_punto(212, 20 - r, 5 + r, 6);  // battered side on the bisector
  espera_punto(216, 20.5, 5, 5);        // vertical side at 0 degrees
  espera_punto(217, 21.5, 5, 5);

  // The right wall: battered side square (at 0), vertical side on the bisector (135).
  puntos = puntos_muro{};
  construye(false, ui::mrNo);
  espera_punto(212, 21, 5, 6);
  espera_punto(216, 20 - 0.5 * r, 5 + 0.5 * r, 5);
}

TEST_F(PruebaMuro3d, ElPieFinalSigueLaZapataRectangularYElEscalonado) {
  // S: P 4, Lt 3, Lp 1, Bs 0.5, Z INF 2; E: P 8, Lt 2, Lp 2, Bs 1, Z INF 3; crest 10 at both.
  const FilaDtoMuro3dPrueba s{10, 5, 10, 2, 8, 3, 1, 0.5, 4, 1, 0};
  const FilaDtoMuro3dPrueba e{20, 5, 10, 3, 7, 2, 2, 1.0, 8, 1, 0};
  escribe_dto(1, {fila_m3d(s), fila_m3d(e)});
  const struct {
    bool rectangular, escalonado;
    double zb, P, Lt, Bs, Lp;
  } casos[] = {
      {true, false, 3, 8, 3, 0.5, 1},
      {true, true, 2, 4, 3, 0.5, 1},
      {false, false, 3, 4, 2, 1.0, 2},
      {false, true, 2, 4, 2, 1.0, 2},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.rectangular) + std::to_string(c.escalonado));
    puntos = puntos_muro{};
    muro.escalonado = c.escalonado;
    construye(true, c.rectangular ? ui::mrYes : ui::mrNo);
    const double hE = 10 - c.zb;
    espera_punto(212, 20, 5 + hE / c.P, c.zb);
    espera_punto(213, 20, 5 + hE / c.P + c.Lt, c.zb);
    espera_punto(214, 20, 5 + hE / c.P + c.Lt, c.zb - 1);  // Hz of S
    espera_punto(215, 20, 5 + hE / c.P + 0.25, c.zb - 1);  // Hz / P of S
    espera_punto(216, 20, 5 - c.Bs, c.zb - 1);
    espera_punto(217, 20, 5 - c.Bs - c.Lp, c.zb - 1);
    espera_punto(220, 20, 5 - c.Bs, 10);
  }
}

TEST_F(PruebaMuro3d, LecturaDeLaTablaPorParesConSaltosYFin) {
  const FilaDtoMuro3dPrueba p1s{0, 0, 10, 6, 4, 3, 1, 0.5, 4, 1, 30};
  const FilaDtoMuro3dPrueba p1e{3, 4, 10, 6, 4, 3, 1, 0.5, 4, 1, 30};
  const FilaDtoMuro3dPrueba neg{3, -1, 10, 6, 4, 3, 1, 0.5, 4, 1, 0};
  const FilaDtoMuro3dPrueba p4s{30, 5, 9, 6, 3, 3, 1, 0.5, 4, 1, 0};
  const FilaDtoMuro3dPrueba p4e{40, 5, 9, 6, 3, 3, 1, 0.5, 4, 1, 0};
  escribe_dto(1, {fila_m3d(p1s), fila_m3d(p1e),  // built
                  fila_m3d(neg), fila_m3d(p1e),  // start with Y < 0: skipped
                  fila_m3d(p4s), "",                    // empty end row: skipped
                  fila_m3d(p4s), fila_m3d(p4e),  // built
                  "",                                          // end of the reading
                  fila_m3d(p1s), fila_m3d(p1e)});
  construye(true, ui::mrNo);

  // First row direction 30: battered side at 120, vertical side at -60.
  const double c120 = std::cos(120 * M_PI / 180), s120 = std::sin(120 * M_PI / 180);
  espera_punto(202, c120, s120, 6);
  espera_punto(210, 0.5 * std::cos(-M_PI / 3), 0.5 * std::sin(-M_PI / 3), 10);
  espera_punto(221, 30, 5, 9);  // the fourth pair follows the first
  espera_punto(231, 40, 5, 9);
  EXPECT_EQ(puntos.x[241], 0.0);
  EXPECT_EQ(lineas().size() - 2u * 30u, 40u);  // plus 30 side faces of the element, two lines each

  // Distances: 5 for the first pair; the skipped pair (dx 0) shows it divided by 10, the fourth
  // (dy 0) by 100. The empty end row reads no pair.
  const std::vector<std::string> esperado{"5", "0.5", "0.05"};
  EXPECT_EQ(memo, esperado);
}

TEST_F(PruebaMuro3d, ErroresDeLaTabla) {
  // No table: the opener's dialog, then the header search ends the call; nothing in the element.
  EXPECT_THROW(construye(true, ui::mrNo, 2), ErrorES);
  EXPECT_NE(ultimo_aviso().find("en la apertura del fichero"), std::string::npos);
  EXPECT_TRUE(lineas_host(host("obra1l.a")).empty());

  // No line ".": reported, no piece.
  escribe_bytes("obra3m.dto",
                "Tolvex -DATOS\r\n" + fila_m3d({1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 0}) + "\r\n");
  memo.clear();
  construye(true, ui::mrNo, 3);
  EXPECT_TRUE(lineas().empty());
  EXPECT_EQ(memo, (std::vector<std::string>{"Error", "Falta ."}));

  // A row short of columns: the conversion error.
  escribe_dto(4, {"  1,  1,  10.000,  5.000,  10.000",
                  fila_m3d({20, 5, 10, 6, 4, 3, 1, 0.5, 4, 1, 0})});
  EXPECT_THROW(construye(true, ui::mrNo, 4), ErrorConversion);
}

TEST_F(PruebaMuro3d, UnTaludNuloNoDaCoordenadasInfinitas) {
  muro_archivo_punto();
  muro.muros[1].P = 0;
  construye(true, ui::mrNo);
  espera_punto(202, 100, 100, 0);  // the battered face taken vertical
  espera_punto(203, 100, 105, 0);
  for (int i = 201; i <= 220; ++i) EXPECT_TRUE(std::isfinite(puntos.y[i])) << i;
}

TEST_F(PruebaMuro3d, MasDeNoventaTramosNoSalenDeLaTablaDePuntos) {
  std::vector<std::string> filas;
  for (int k = 0; k < 91; ++k) {
    filas.push_back(fila_m3d({10.0 + k, 5, 10, 6, 4, 3, 1, 0.5, 4, 1, 0}));
    filas.push_back(fila_m3d({11.0 + k, 5, 10, 6, 4, 3, 1, 0.5, 4, 1, 0}));
  }
  escribe_dto(1, filas);
  construye(false, ui::mrNo);
  espera_punto(1981, 99, 5, 10);  // piece 90 starts at x = 10 + 89
  EXPECT_EQ(memo.size(), 1u);
  const auto e = lineas_host(host("obra1l.a"));
  ASSERT_GE(e.size(), 9u);
  EXPECT_EQ(e[7], "  1792.000");  // (180 - 1)·10 + 2 faces
}

}  // namespace
