// Abutment bars drawn cut: the set-back of a line against hand coordinates (both senses of
// horizontal and vertical lines, an inclined one, lines too short), the row of circles of a
// hand-written cutting schedule against a hand count and hand coordinates, the lines taken from
// the transversal point list, and the reports of a missing block, schedule or malformed data.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "drawings/abutments/barras_corte_estribo.hpp"
#include "drawings/detailing/tests/ayuda_ajustes_etiquetas.hpp"
#include "drawings/detailing/tests/ayuda_despiece.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "dxf/tests/ayuda_entidades_dxf.hpp"

namespace {

// The set-back by d: left to right up, right to left down, vertical upwards d to the left and d
// shorter at each end, downwards d to the right; an inclined line of slope 3/4 shifts by
// dx = |(k d + d)/m| = 3d (k = 1.25) and dy = d. A line too short for its change is undone by the
// next test; where no later test follows, the change stays (ends crossed).
TEST(RetranqueaLineaEst, TablaDeLineas) {
  struct Caso {
    const char* nombre;
    double x1, y1, x2, y2, d;
    double ex1, ey1, ex2, ey2;
  };
  const Caso casos[] = {
      {"horizontal a la derecha", 0, 0, 2, 0, 0.05, 0, 0.05, 2, 0.05},
      {"horizontal a la izquierda", 2, 0, 0, 0, 0.05, 2, -0.05, 0, -0.05},
      {"vertical subiendo", 1, 0, 1, 3, 0.05, 0.95, 0.05, 0.95, 2.95},
      {"vertical bajando", 1, 3, 1, 0, 0.05, 1.05, 2.95, 1.05, 0.05},
      {"inclinada", 0, 0, 4, 3, 0.1, 0.3, 0.1, 3.7, 3.1},
      {"vertical corta subiendo", 1, 0, 1, 0.08, 0.05, 1, 0, 1, 0.08},
      {"inclinada corta", 0, 0, 0.4, 0.3, 0.1, 0, 0, 0.4, 0.3},
      {"vertical corta bajando", 1, 0.08, 1, 0, 0.05, 1.05, 0.03, 1.05, 0.05},
      {"punto", 1, 1, 1, 1, 0.05, 1, 1, 1, 1},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    double x1 = k.x1, y1 = k.y1, x2 = k.x2, y2 = k.y2;
    retranquea_linea_est(x1, y1, x2, y2, k.d);
    EXPECT_NEAR(x1, k.ex1, 1e-9);
    EXPECT_NEAR(y1, k.ey1, 1e-9);
    EXPECT_NEAR(x2, k.ex2, 1e-9);
    EXPECT_NEAR(y2, k.ey2, 1e-9);
  }
}

// One block of the schedule, as the chain lays it out: "BARRA", the head, the data line (Ø phi,
// S1 s1, second family Ø12 every 0.40), the transversal line, "MED" and `med` after it.
std::vector<std::string> bce_bloque(int posicion, int phi, double s1,
                                    const std::string& transversal,
                                    const std::vector<std::string>& med) {
  DatosBarraDespiece d;
  d.phi1 = phi;
  d.s1 = s1;
  d.phi2 = 12;
  d.s2 = 0.40;
  std::vector<std::string> l = {"BARRA",
                                "#" + entero_a_texto(posicion),
                                "DATOS",
                                titulos_definicion_barras(),
                                d.linea(),
                                "DATOS TRANSVERSALES",
                                transversal,
                                "PTOS LONGITUDINALES INICIALES, REPLANTEO",
                                "MED"};
  l.insert(l.end(), med.begin(), med.end());
  return l;
}

// A segment record of a bar of `piezas` pieces.
std::string bce_segmento(int posicion, int piezas) {
  const auto e = [](int v) { return alinea_derecha(entero_a_texto(v), 5); };
  return e(posicion) + "     A " + e(piezas) + "     0    16     0      2.000     0.000";
}

// The schedule of the tests (all Ø16 every 0.25 unless said):
//   #1 the line (0, 0)-(2, 0); #2 two pairs in 5 fields; #3 two pairs in 7 fields (the second at
//   y = 5); #4 piece count 0; #5 a polar second point 2 m at 0°; #6 a pair that is not points;
//   #7 S1 = 0; #8 a block without segment records (the position group's closing "0");
//   #10 a data line whose PHI1 is not a number.
std::vector<std::string> bce_despiece() {
  const auto pts = [](const std::vector<PuntoDespiece>& p) { return linea_puntos_despiece(p); };
  std::vector<std::vector<std::string>> bloques = {
      bce_bloque(1, 16, 0.25, pts({{0, 0}, {2, 0}}), {bce_segmento(1, 1)}),
      bce_bloque(2, 16, 0.25, pts({{0, 0}, {2, 0}, {0, 5}, {2, 5}}), {bce_segmento(2, 1)}),
      bce_bloque(3, 16, 0.25, pts({{0, 0}, {2, 0}, {0, 5}, {2, 5}, {0, 9}, {2, 9}}),
                 {bce_segmento(3, 2)}),
      bce_bloque(4, 16, 0.25, pts({{0, 0}, {2, 0}}), {bce_segmento(4, 0)}),
      bce_bloque(5, 16, 0.25, pts({{0, 0}, {2, 0, true}}), {bce_segmento(5, 1)}),
      bce_bloque(6, 16, 0.25, "    1,abc,1 2 3", {bce_segmento(6, 1)}),
      bce_bloque(7, 16, 0.0, pts({{0, 0}, {2, 0}}), {bce_segmento(7, 1)}),
      bce_bloque(8, 16, 0.25, pts({{0, 0}, {2, 0}}), {"0"}),
      bce_bloque(10, 16, 0.25, pts({{0, 0}, {2, 0}}), {bce_segmento(10, 1)}),
  };
  bloques.back()[4].replace(0, 5, "   xx");
  std::vector<std::string> l;
  for (const auto& b : bloques) l.insert(l.end(), b.begin(), b.end());
  return l;
}

class BarrasCorteEstribo : public PruebaDespiece {
 protected:
  void SetUp() override {
    PruebaDespiece::SetUp();
    reinicia_ajustes_dxf();
    fija_ajustes_etiquetas_prueba();
    reinicia_contador_entidades_dxf();
    EscalaDibujo = 1.0;
    // Ø16 behind 0.042: d = 0.05.
    armaduras[1].recubrimiento = 0.042;
    escribe_lineas_despiece("obraMed1.des", bce_despiece());
    reinicia_menu_planos();
  }
  void TearDown() override {
    reinicia_ajustes_dxf();
    reinicia_contador_entidades_dxf();
    PruebaDespiece::TearDown();
  }

  // The entities one drawer call writes; the record comes in with another colour and a layer.
  template <typename Dibujo>
  std::vector<EntidadDxfLeida> entidades(Dibujo dibujo) {
    TArchivoTexto f;
    f.asigna(sistema("corte.ent"));
    EXPECT_TRUE(f.crea());
    atrib.Capa = "Def_Transversal";
    atrib.Entero2 = 1;
    dibujo(f);
    f.cierra();
    return lee_entidades_dxf(lineas_host(host("corte.ent")));
  }
  std::vector<EntidadDxfLeida> tramo(int posicion, double x1, double y1, double x2, double y2,
                                     int n = 1) {
    return entidades([&](TArchivoTexto& f) {
      dibuja_barras_en_corte_tramo(f, posicion, n, atrib, x1, y1, x2, y2, armaduras, "INT");
    });
  }
  std::vector<EntidadDxfLeida> despiece(int posicion, int n = 1) {
    return entidades([&](TArchivoTexto& f) {
      dibuja_barras_en_corte_despiece(f, posicion, n, atrib, armaduras, "");
    });
  }

  static std::vector<EntidadDxfLeida> circulos_bce(const std::vector<EntidadDxfLeida>& e) {
    std::vector<EntidadDxfLeida> c;
    for (const auto& u : e)
      if (u.tipo == "CIRCLE" && std::abs(u.altura - 0.008) < 1e-9) c.push_back(u);
    return c;
  }

  Reg_AtribDXF atrib;
};

// (0, 0)-(2, 0), Ø16, cover 0.042, S1 0.25: the row at y = 0.05, c = trunc(2/0.25) + 2 = 10,
// s = Round(2/9 · 1000)/1000 = 0.222, so x = 0 … 1.998; given right to left it runs from x = 2
// at y = -0.05 down to 0.002. Everything colour 5 in the caller's layer, then the bracket label.
TEST_F(BarrasCorteEstribo, FilaDeUnTramoContraCoordenadasAMano) {
  struct Caso {
    const char* nombre;
    double x1, y1, x2, y2;
    double y, x0, paso;
  };
  const Caso casos[] = {{"a la derecha", 0, 0, 2, 0, 0.05, 0.0, 0.222},
                        {"a la izquierda", 2, 0, 0, 0, -0.05, 2.0, -0.222}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    const auto e = tramo(1, k.x1, k.y1, k.x2, k.y2);
    const auto c = circulos_bce(e);
    ASSERT_EQ(c.size(), 10u);
    for (std::size_t i = 0; i < c.size(); ++i) {
      EXPECT_NEAR(c[i].x1, k.x0 + i * k.paso, 1e-4) << i;
      EXPECT_NEAR(c[i].y1, k.y, 1e-4) << i;
    }
    bool texto = false;
    for (const auto& u : e) {
      EXPECT_EQ(u.color, 5) << u.tipo;
      EXPECT_EQ(u.capa, "Def_Transversal") << u.tipo;
      texto = texto || (u.tipo == "TEXT" && u.texto.find("16") != std::string::npos);
    }
    EXPECT_TRUE(texto);
    EXPECT_GT(e.size(), c.size() + 2);
    EXPECT_EQ(atrib.Entero2, 5);
  }
  EXPECT_EQ(TituloObra, BaseObra + "Med1");
  EXPECT_TRUE(LineasMenu.empty());
}

// The lines of the transversal list: pairs (2, 3), (4, 5) … while the second field j <= k - 1,
// the first pair always; a piece count of 0 draws nothing from the list but the given segment
// still; input the steps cannot use draws nothing for that line and never throws.
TEST_F(BarrasCorteEstribo, LineasDeLaListaTransversal) {
  struct Caso {
    const char* nombre;
    int posicion;
    std::size_t circulos;
    std::set<double> filas;  // the rows' y
  };
  const Caso casos[] = {
      {"3 campos", 1, 10, {0.05}},
      {"5 campos: solo el primer par", 2, 10, {0.05}},
      {"7 campos: dos pares", 3, 20, {0.05, 5.05}},
      {"sin piezas", 4, 0, {}},
      {"segundo punto polar", 5, 10, {0.05}},
      {"campos que no son puntos", 6, 0, {}},
      {"separacion nula", 7, 0, {}},
      {"sin registros de tramo", 8, 0, {}},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    std::vector<EntidadDxfLeida> c;
    ASSERT_NO_THROW(c = circulos_bce(despiece(k.posicion)));
    EXPECT_EQ(c.size(), k.circulos);
    std::set<double> filas;
    for (const auto& u : c) filas.insert(std::round(u.y1 * 1000.0) / 1000.0);
    EXPECT_EQ(filas, k.filas);
  }
  EXPECT_TRUE(LineasMenu.empty());

  // The segment of a position without pieces is drawn, labelled without marks.
  const auto e = tramo(4, 0, 0, 2, 0);
  EXPECT_EQ(circulos_bce(e).size(), 10u);
  EXPECT_GT(e.size(), 10u);
}

// A position missing from the schedule: the header check's line and nothing drawn; a schedule that
// does not open: nothing and no line; a data line that is not numbers: the format report.
TEST_F(BarrasCorteEstribo, EntradaQueFalta) {
  struct Caso {
    const char* nombre;
    int posicion, n;
    const char* memo;  // "" for none
  };
  const Caso casos[] = {{"posicion que falta", 9, 1, "No existe la cabecera #9"},
                        {"despiece que falta", 1, 2, ""},
                        {"PHI1 no numerico", 10, 1, "Formato numerico no valido"}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    for (int dibujo = 0; dibujo < 2; ++dibujo) {
      reinicia_menu_planos();
      const auto e = dibujo == 0 ? despiece(k.posicion, k.n) : tramo(k.posicion, 0, 0, 2, 0, k.n);
      EXPECT_TRUE(e.empty());
      if (std::string(k.memo).empty()) {
        EXPECT_TRUE(LineasMenu.empty());
      } else {
        ASSERT_FALSE(LineasMenu.empty());
        bool hallada = false;
        for (const auto& l : LineasMenu) hallada = hallada || l == k.memo;
        EXPECT_TRUE(hallada) << LineasMenu.front();
      }
    }
  }
}

}  // namespace
