// The wall positions of a panel entry drawn in its views, on a cutting schedule written by hand:
// every position is one straight bar per bar of its set along +x from its origin, bar b of
// position p b + p/100 long (1.41, 2.41 ... for position 41), so the line drawn tells which
// position was placed where, which bar of its set was drawn and how wide it was drawn. The
// outline points are set apart by view and number.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "drawings/culverts/crea_murotipo.hpp"
#include "drawings/culverts/dibujo_barras_murotipo.hpp"
#include "drawings/culverts/tests/ayuda_murotipo.hpp"
#include "drawings/detailing/tablas_despiece.hpp"
#include "drawings/detailing/tests/ayuda_ajustes_etiquetas.hpp"
#include "drawings/detailing/tests/ayuda_despiece.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "dxf/entidades_dxf.hpp"
#include "dxf/tests/ayuda_entidades_dxf.hpp"

namespace {

// Point k of view v (1 front, 2 side, 3 other face, 4 sections E) stands at (1000 v + k, 500 v +
// 2 k).
double dbm_x(int v, int k) { return 1000.0 * v + k; }
double dbm_y(int v, int k) { return 500.0 * v + 2.0 * k; }

void dbm_fija_contorno(ContornoVistaMurotipo& c, int v) {
  for (int k = 0; k <= 150; ++k) {
    c.x[k] = dbm_x(v, k);
    c.y[k] = dbm_y(v, k);
  }
}

// The length of bar b (1 the first) of position p.
double dbm_largo(int p, int b) { return b + p / 100.0; }

// The block of position `pos` (Ø`phi`): `barras` bars, straight along +x.
std::vector<std::string> dbm_bloque(int pos, int phi, int barras) {
  DatosBarraDespiece d;
  d.phi1 = phi;
  d.s1 = 0.2;
  const std::string replanteo = "    1,  -1.000 0.000,  0.000 0.000,  9.000 9.000";
  std::vector<std::string> l = cabecera_posicion_des_prueba(pos, d, replanteo);
  const int n = barras - 1;
  for (int b = 0; b <= n; ++b) {
    const std::string pre = std::to_string(pos) + " A 1 " + std::to_string(b) + " " +
                            std::to_string(phi) + " " + std::to_string(n) + " ";
    l.push_back(pre + formatea_fijo(0.0, 3, 10) + " " + formatea_fijo(0.0, 3, 10));
    const std::string largo = formatea_fijo(dbm_largo(pos, b + 1), 3, 10);
    l.push_back(pre + largo + " " + formatea_fijo(0.0, 3, 10));
    l.push_back("MED," + std::to_string(pos) + ",    A," + largo);
  }
  l.push_back("0");
  return l;
}

class DibujoBarrasMurotipo : public PruebaMurotipo {
 protected:
  void SetUp() override {
    PruebaMurotipo::SetUp();
    reinicia_ajustes_dxf();
    reinicia_contador_entidades_dxf();
    AtributosDXF = Reg_AtribDXF{};
    fija_ajustes_dibujo_barras_prueba();
    dbm_fija_contorno(contorno_vista_1, 1);
    dbm_fija_contorno(contorno_vista_2, 2);
    dbm_fija_contorno(contorno_vista_3, 3);
    dbm_fija_contorno(contorno_vista_4, 4);
    armadura.recubrimiento_1 = 0.05;
    armadura.recubrimiento_2 = 0.03;
    armadura.recubrimiento_3 = 0.04;
  }
  void TearDown() override {
    reinicia_ajustes_dxf();
    PruebaMurotipo::TearDown();
  }

  // The schedule of wall 1: each position with its bar count (Ø10).
  void escribe_despiece(const std::map<int, int>& posiciones) {
    std::vector<std::string> l;
    for (const auto& [p, barras] : posiciones) {
      const auto b = dbm_bloque(p, 10, barras);
      l.insert(l.end(), b.begin(), b.end());
    }
    l.emplace_back("fin");
    escribe_lineas_murotipo("obraMed1.des", l);
  }

  // Runs steps A to D and I for entry j with K earth-face levels and N stirrup levels.
  void dibuja(int j, int K, int N) {
    armadura.armadura_muro_prefabricado.numero_h_cara_tierras = K;
    geometria.numero_cercos = N;
    memo_murotipo.clear();
    TArchivoTexto f;
    f.asigna(sistema("barras.ent"));
    ASSERT_TRUE(f.crea());
    OpcionesDibujoBarra opciones;
    EntradaArmaduraMurotipo e{f, armadura, geometria, muros, 1, 1, 1, j, opciones};
    dibuja_barras_en_vistas_murotipo(e);
    dibuja_barras_cara_oculta_murotipo(e);
    f.cierra();
    entidades = lee_entidades_dxf(lineas_dxf_leidas(lee_bytes("barras.ent")));
  }

  // Whether bar b of position p was drawn from (x, y), `escala` times as long as it is.
  bool hay_barra(int p, double x, double y, int b = 1, double escala = 1.0) const {
    const double largo = dbm_largo(p, b) * escala;
    for (const auto& en : entidades)
      if (en.tipo == "LINE" && std::fabs(en.x1 - x) < 5e-4 && std::fabs(en.y1 - y) < 5e-4 &&
          std::fabs(en.x2 - (x + largo)) < 5e-4 && std::fabs(en.y2 - y) < 5e-4)
        return true;
    return false;
  }

  datos_muros_ARMADURA_prefabricado armadura;
  geometria_panel_prefabricado geometria;
  DATOS_CANT_MURO_PREFABRICADO muros;
  std::vector<EntidadDxfLeida> entidades;
};

// The first entry of a span draws the counterfort bars and the hidden-face bar as their last bar
// and the second pass of the counterfort bars as their middle bar; a later entry draws them all
// as recorded (the first bar).
TEST_F(DibujoBarrasMurotipo, BarraElegidaSoloEnLaPrimeraEntrada) {
  escribe_despiece({{30, 3}, {31, 3}, {55, 3}});
  const double r2 = armadura.recubrimiento_2, r3 = armadura.recubrimiento_3;
  const double R = lee_radio_doblado(10);
  // Position 31 in the section of level 1 (point S0 = 21), set in by the bend allowance.
  const double x31 = dbm_x(4, 28) - 2 * r3 - 0.010;
  const double y31 = dbm_y(4, 27) - r3 + 1.25 * (R + 0.005);
  // The bar drawn (1 .. 3) of: 30 and 31 in the sections, 31 set in, the hidden face's first call.
  struct Caso {
    int j;
    int b30, b31, b31_doblado, b55;
  };
  for (const Caso& c : {Caso{1, 3, 3, 2, 3}, Caso{2, 1, 1, 1, 1}}) {
    SCOPED_TRACE(c.j);
    dibuja(c.j, 1, 1);
    EXPECT_TRUE(hay_barra(30, dbm_x(4, 1), dbm_y(4, 1) + 0.75, c.b30));
    EXPECT_TRUE(hay_barra(31, dbm_x(4, 21), dbm_y(4, 21) + 0.75, c.b31));
    EXPECT_TRUE(hay_barra(31, x31, y31, c.b31_doblado));
    // Step I: the chosen bar, then the first one, at the same place.
    EXPECT_TRUE(hay_barra(55, dbm_x(3, 1), dbm_y(3, 5) + r2, c.b55));
    EXPECT_TRUE(hay_barra(55, dbm_x(3, 1), dbm_y(3, 5) + r2, 1));
    if (c.j > 1) {
      EXPECT_FALSE(hay_barra(30, dbm_x(4, 1), dbm_y(4, 1) + 0.75, 3));
    }
  }
}

// The single bars 40 to 42 go one level down after each position drawn before them: a position
// missing from the schedule leaves its level to the next one.
TEST_F(DibujoBarrasMurotipo, BarrasSueltasBajanTrasCadaPosicionDibujada) {
  struct Caso {
    bool con_40;
    std::map<int, int> anclas;  // position -> point S0 of its section
  };
  for (const Caso& c : {Caso{true, {{40, 101}, {41, 61}, {42, 21}}},
                        Caso{false, {{41, 61}, {42, 61}}}}) {
    SCOPED_TRACE(c.con_40);
    std::map<int, int> des = {{30, 1}, {31, 1}, {32, 1}, {33, 1}, {41, 1}, {42, 1}};
    if (c.con_40) des[40] = 1;
    escribe_despiece(des);
    dibuja(2, 3, 3);
    for (const auto& [p, q] : c.anclas) {
      SCOPED_TRACE(p);
      EXPECT_TRUE(hay_barra(p, dbm_x(4, q + 1) - 0.75, dbm_y(4, q + 1)));
    }
    // Positions 31 to 33 stand in the sections of levels 3, 2 and 1.
    for (int t = 1; t <= 3; ++t) {
      const int q = 21 + 40 * (3 - t);
      EXPECT_TRUE(hay_barra(30 + t, dbm_x(4, q), dbm_y(4, q) + 0.75));
    }
  }
}

// Beside the view from the other face: the earth-face bars 1.5 apart from OCU.x(36) + 3.0 and the
// U bar drawn four times wider than its geometry.
TEST_F(DibujoBarrasMurotipo, BarrasJuntoALaVistaOculta) {
  escribe_despiece({{20, 1}, {21, 1}, {29, 1}, {52, 1}});
  dibuja(2, 1, 1);
  for (const auto& [p, dx] : std::map<int, double>{{20, 3.0}, {21, 4.5}, {29, 16.5}}) {
    SCOPED_TRACE(p);
    EXPECT_TRUE(hay_barra(p, dbm_x(3, 36) + dx, dbm_y(3, 32)));
  }
  EXPECT_TRUE(hay_barra(52, dbm_x(3, 36) + 0.5, dbm_y(3, 32), 1, 4.0));
  EXPECT_FALSE(hay_barra(52, dbm_x(3, 36) + 0.5, dbm_y(3, 32)));
}

// With more earth-face levels than stirrup levels drawn, the positions whose section was not
// drawn are left out with a memo line; the others keep the levels they have with every level
// drawn.
TEST_F(DibujoBarrasMurotipo, SinAnclajesFueraDeLosCortesDibujados) {
  escribe_despiece({{30, 1}, {31, 1}, {32, 1}, {33, 1}, {34, 1}, {35, 1}, {40, 1}, {41, 1},
                    {42, 1}, {43, 1}, {44, 1}});
  dibuja(2, 5, 3);  // sections of levels 1 to 3 drawn: points up to 131
  for (const auto& [p, punto] :
       std::map<int, int>{{31, 181}, {32, 141}, {40, 182}, {41, 142}}) {
    SCOPED_TRACE(p);
    EXPECT_TRUE(memo_tiene_murotipo("Barra " + std::to_string(p) + " no dibujada: punto " +
                                    std::to_string(punto) +
                                    " fuera de los cortes E dibujados (límite 131)"));
  }
  EXPECT_TRUE(memo_tiene_murotipo(
      "Barra 31 no dibujada: punto 188 fuera de los cortes E dibujados (límite 131)"));
  // 33 to 35 in the sections of levels 3 to 1, 42 to 44 likewise.
  for (int t = 3; t <= 5; ++t) {
    const int q = 21 + 40 * (5 - t);
    EXPECT_TRUE(hay_barra(30 + t, dbm_x(4, q), dbm_y(4, q) + 0.75));
    EXPECT_TRUE(hay_barra(39 + t, dbm_x(4, q + 1) - 0.75, dbm_y(4, q + 1)));
  }
  // Nothing drawn in the outline points past the sections drawn.
  for (const auto& en : entidades) EXPECT_LT(en.x1, dbm_x(4, 135));
}

}  // namespace
