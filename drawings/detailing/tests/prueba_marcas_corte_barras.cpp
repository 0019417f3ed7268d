// Labels of bars seen in section against hand coordinates. Settings of the tests (scale 1):
// apex A 0.2, stem B 0.3, shoulder run C 0.1, gap D 0.05, circle R 0.1, text height h 0.1,
// colours 3 (lines and texts) and 2 (circles), spacing word "a" in centimetres. So Ø16 at 0.20
// reads "Ø16a20" (6 characters, width 7 × 0.1 × 0.9 = 0.63) and the mark of position 7 of one
// piece is "7 " (width 3 × 0.1 × 0.9 = 0.27).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/cp1252.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "drawings/detailing/marcas_corte_barras.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "dxf/entidades_dxf.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "dxf/tests/ayuda_entidades_dxf.hpp"

namespace {

struct McbLinea {
  double x1, y1, x2, y2;
};

// The entities of a written entity file, texts back in UTF-8.
std::vector<EntidadDxfLeida> mcb_entidades(const std::filesystem::path& ruta) {
  auto e = lee_entidades_dxf(lineas_host(ruta));
  for (auto& u : e) u.texto = cp1252_a_utf8(u.texto);
  return e;
}

class MarcasCorteBarras : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_ajustes_dxf();
    reinicia_contador_entidades_dxf();
    EscalaDibujo = 1.0;
    for (const auto& [campo, valor] :
         {std::pair{"Edit473", "0.2"}, {"Edit474", "0.3"}, {"Edit475", "0.1"}, {"Edit476", "0.05"},
          {"Edit477", "0.1"}, {"Edit465", "0.1"}, {"Edit463", "3"}, {"Edit464", "2"},
          {"Edit456", "0.1"}, {"Edit491", "a"}, {"Edit488", "c"}, {"Edit490", "U"}}) {
      AjustesDXF.FijaTexto(campo, valor);
    }
    AjustesDXF.FijaMarcada(2, true);
    atrib.Capa = "ARMADURA";
    atrib.Entero2 = 7;
  }
  void TearDown() override {
    reinicia_ajustes_dxf();
    reinicia_contador_entidades_dxf();
    PruebaConCarpeta::TearDown();
  }

  std::vector<EntidadDxfLeida> corte(double x1, double y1, double x2, double y2, int posicion,
                                     int piezas, const std::string& codigo) {
    TArchivoTexto f;
    f.asigna(sistema("marca.ent"));
    EXPECT_TRUE(f.crea());
    dibuja_marca_barras_en_corte(f, "16", "0.20", x1, x2, y1, y2, 0.0, "5", "12", "-1.00", "0",
                                 atrib, posicion, letra, piezas, codigo, izquierda,
                                 sin_descripcion, arriba);
    f.cierra();
    return mcb_entidades(host("marca.ent"));
  }

  std::vector<EntidadDxfLeida> llave(double x1, double y1, double x2, double y2, int posicion,
                                     int piezas, bool invierte) {
    TArchivoTexto f;
    f.asigna(sistema("llave.ent"));
    EXPECT_TRUE(f.crea());
    dibuja_marca_posicion_llave(f, "16", "0.20", x1, x2, y1, y2, 0.0, "5", "12", "-1.00", "0",
                                atrib, posicion, letra, piezas, "", invierte);
    f.cierra();
    return mcb_entidades(host("llave.ent"));
  }

  static void mcb_espera_linea(const EntidadDxfLeida& e, McbLinea l) {
    EXPECT_EQ(e.tipo, "LINE");
    EXPECT_NEAR(e.x1, l.x1, 1e-9);
    EXPECT_NEAR(e.y1, l.y1, 1e-9);
    EXPECT_NEAR(e.x2, l.x2, 1e-9);
    EXPECT_NEAR(e.y2, l.y2, 1e-9);
  }

  Reg_AtribDXF atrib;
  std::string letra;
  bool izquierda = false, sin_descripcion = false, arriba = false;
};

}  // namespace

// Apex Q, stem end K, free end E of the shoulder, the description text T, the mark text P and
// the circle centre O, worked out from the case table with the sizes above.
TEST_F(MarcasCorteBarras, LosSeisCasosDeLaEtiquetaEnCorte) {
  struct Caso {
    const char* nombre;
    double x1, y1, x2, y2;
    bool izquierda, arriba;
    double qx, qy, kx, ky, ex, tx, ty, px, py, ox, oy;
  };
  const Caso casos[] = {
      // 1: above, left: E = 0.5 − 0.1 − 0.63; P at E − D − w2/2 − h/2.
      {"1 horizontal de izquierda a derecha, marcas a la izquierda", 0, 0, 1, 0, true, false,
       0.5, 0.2, 0.5, 0.5, -0.23, -0.23, 0.55, -0.465, 0.45, -0.38, 0.5},
      // 2: above, right: E = 0.5 + 0.1 + 0.63; P at E + D + h/2 (narrow mark).
      {"2 horizontal de izquierda a derecha, marcas a la derecha", 0, 0, 1, 0, false, false, 0.5,
       0.2, 0.5, 0.5, 1.23, 0.6, 0.55, 1.33, 0.45, 1.38, 0.5},
      // 3: right to left is labelled below even with marca_arriba.
      {"3 horizontal de derecha a izquierda, debajo aunque se pida arriba", 1, 0, 0, 0, true,
       true, 0.5, -0.2, 0.5, -0.5, -0.23, -0.23, -0.45, -0.465, -0.55, -0.38, -0.5},
      // 4: a single bar without marca_arriba: below.
      {"4 una sola barra sin marca arriba", 2, 1, 2, 1, false, false, 2, 0.8, 2, 0.5, 2.73, 2.1,
       0.55, 2.83, 0.45, 2.88, 0.5},
      // 1 again: a single bar with marca_arriba.
      {"1 una sola barra con marca arriba", 2, 1, 2, 1, true, true, 2, 1.2, 2, 1.5, 1.27, 1.27,
       1.55, 1.035, 1.45, 1.12, 1.5},
      // 5: beside the midpoint, left; P at the circle's x − 0.09.
      {"5 vertical, marcas a la izquierda", 0, 0, 0, 1, true, false, -0.2, 0.5, -0.5, 0.5, -1.23,
       -1.23, 0.55, -1.47, 0.45, -1.38, 0.5},
      {"6 vertical, marcas a la derecha", 0, 0, 0, 1, false, false, 0.2, 0.5, 0.5, 0.5, 1.23, 0.6,
       0.55, 1.33, 0.45, 1.38, 0.5},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    izquierda = k.izquierda;
    arriba = k.arriba;
    const auto e = corte(k.x1, k.y1, k.x2, k.y2, 7, 1, "");
    ASSERT_EQ(e.size(), 7u);
    mcb_espera_linea(e[0], {k.x1, k.y1, k.qx, k.qy});
    mcb_espera_linea(e[1], {k.x2, k.y2, k.qx, k.qy});
    mcb_espera_linea(e[2], {k.qx, k.qy, k.kx, k.ky});
    mcb_espera_linea(e[3], {k.kx, k.ky, k.ex, k.ky});
    for (int i = 0; i < 4; ++i) EXPECT_EQ(e[i].color, 3);
    EXPECT_EQ(e[4].tipo, "TEXT");
    EXPECT_EQ(e[4].texto, "Ø16a20");
    EXPECT_NEAR(e[4].x1, k.tx, 1e-9);
    EXPECT_NEAR(e[4].y1, k.ty, 1e-9);
    EXPECT_NEAR(e[4].altura, 0.1, 1e-12);
    EXPECT_EQ(e[5].tipo, "TEXT");
    EXPECT_EQ(e[5].texto, "7 ");
    EXPECT_EQ(e[5].color, 3);
    EXPECT_NEAR(e[5].x1, k.px, 1e-9);
    EXPECT_NEAR(e[5].y1, k.py, 1e-9);
    EXPECT_EQ(e[6].tipo, "CIRCLE");
    EXPECT_EQ(e[6].color, 2);
    EXPECT_NEAR(e[6].x1, k.ox, 1e-9);
    EXPECT_NEAR(e[6].y1, k.oy, 1e-9);
    EXPECT_NEAR(e[6].altura, 0.1, 1e-12);
    // The flags the routine resets, and the one the caller keeps.
    EXPECT_FALSE(arriba);
    EXPECT_FALSE(sin_descripcion);
    EXPECT_EQ(izquierda, k.izquierda);
    EXPECT_EQ(atrib.Entero2, 2);
    EXPECT_NEAR(atrib.AlturaTexto, 0.1, 1e-12);
  }
}

// Position 10 of three pieces without description, marks on the right: R = 0.1 + h/2 = 0.15,
// E = 0.5 + 0.1 + 0.9 × 0.1 = 0.69, the wide text offset h/4, marks 2R + 0.05 = 0.35 apart.
TEST_F(MarcasCorteBarras, VariasPiezasSinDescripcionUnaMarcaPorLetra) {
  sin_descripcion = true;
  const auto e = corte(0, 0, 1, 0, 10, 3, "EXT");
  ASSERT_EQ(e.size(), 10u);  // four lines, then text and circle per piece
  mcb_espera_linea(e[3], {0.5, 0.5, 0.69, 0.5});
  const char* marcas[] = {"10A EXT", "10B EXT", "10C EXT"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const EntidadDxfLeida& t = e[4 + 2 * i];
    const EntidadDxfLeida& c = e[5 + 2 * i];
    EXPECT_EQ(t.texto, marcas[i]);
    EXPECT_NEAR(t.x1, 0.69 + 0.05 + 0.025 + 0.35 * i, 1e-9);
    EXPECT_NEAR(t.y1, 0.45, 1e-9);
    EXPECT_EQ(c.tipo, "CIRCLE");
    EXPECT_NEAR(c.x1, 0.69 + 0.05 + 0.15 + 0.35 * i, 1e-9);
    EXPECT_NEAR(c.altura, 0.15, 1e-12);
  }
  EXPECT_EQ(letra, "C");
  EXPECT_FALSE(sin_descripcion);
}

// A stirrup code goes into the description and is kept out of the mark.
TEST_F(MarcasCorteBarras, ElCodigoDeCercoVaEnLaDescripcionNoEnLaMarca) {
  izquierda = false;
  TArchivoTexto f;
  f.asigna(sistema("marca.ent"));
  ASSERT_TRUE(f.crea());
  dibuja_marca_barras_en_corte(f, "12", "0.15", 0, 1, 0, 0, 0.0, "5", "12", "-1.00", "0", atrib,
                               5, letra, 1, "2C", izquierda, sin_descripcion, arriba);
  f.cierra();
  const auto e = mcb_entidades(host("marca.ent"));
  ASSERT_EQ(e.size(), 7u);
  EXPECT_EQ(e[4].texto, "2cØ12a15");
  EXPECT_EQ(e[5].texto, "5 ");
}

// Bracket label with text height 0.1: "Ø16a20" gives L h = 0.6. A horizontal row: text anchor
// (Xm − 0.6 + 0.3, y − 0.25), 0.25 lower for a row shorter than 0.3; the mark anchor
// (Xm + 0.3 + 0.1, the same height); circle lifted 0.025 − h/2.
TEST_F(MarcasCorteBarras, EtiquetaDeLlaveEnFilasHorizontales) {
  struct Caso {
    const char* nombre;
    double x1, y1, x2, y2;
    bool invierte;
    std::vector<McbLinea> lineas;
    double tx, ty, px, py;
  };
  const Caso casos[] = {
      {"fila larga",
       0,
       0,
       1,
       0,
       false,
       {{0, 0, 0.25, -0.25}, {0.25, -0.25, 0.2, -0.25}, {1.1, -0.25, 0.75, -0.25},
        {0.75, -0.25, 1, 0}},
       0.2,
       -0.3,
       0.9,
       -0.3},
      {"fila larga dada al reves y con los extremos invertidos",
       1,
       0,
       0,
       0,
       true,
       {{0, 0, 0.25, -0.25}, {0.25, -0.25, 0.2, -0.25}, {1.1, -0.25, 0.75, -0.25},
        {0.75, -0.25, 1, 0}},
       0.2,
       -0.3,
       0.9,
       -0.3},
      {"fila corta: dos lineas al punto medio y 0.25 mas abajo",
       0,
       0,
       0.2,
       0,
       false,
       {{0.2, 0, 0.1, 0}, {0, 0, 0.1, 0}},
       -0.2,
       -0.55,
       0.5,
       -0.55},
      {"fila de 0.3 justos: dos lineas sin bajar",
       0,
       0,
       0.3,
       0,
       false,
       {{0.3, 0, 0.15, 0}, {0, 0, 0.15, 0}},
       -0.15,
       -0.3,
       0.55,
       -0.3},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    bool invierte = k.invierte;
    atrib.Entero2 = 7;
    TArchivoTexto f;
    f.asigna(sistema("llave.ent"));
    ASSERT_TRUE(f.crea());
    dibuja_marca_posicion_llave(f, "16", "0.20", k.x1, k.x2, k.y1, k.y2, 0.0, "5", "12", "-1.00",
                                "0", atrib, 7, letra, 1, "", invierte);
    f.cierra();
    EXPECT_EQ(invierte, k.invierte);
    const auto e = mcb_entidades(host("llave.ent"));
    ASSERT_EQ(e.size(), 1 + k.lineas.size() + 2);
    EXPECT_EQ(e[0].texto, " Ø16a20");
    EXPECT_NEAR(e[0].x1, k.tx, 1e-9);
    EXPECT_NEAR(e[0].y1, k.ty, 1e-9);
    for (std::size_t i = 0; i < k.lineas.size(); ++i) mcb_espera_linea(e[1 + i], k.lineas[i]);
    const EntidadDxfLeida& p = e[1 + k.lineas.size()];
    const EntidadDxfLeida& c = e[2 + k.lineas.size()];
    EXPECT_EQ(p.texto, "7 ");
    EXPECT_NEAR(p.x1, k.px, 1e-9);
    EXPECT_NEAR(p.y1, k.py, 1e-9);
    EXPECT_NEAR(c.x1, k.px + 0.05, 1e-9);
    EXPECT_NEAR(c.y1, k.py + 0.05 + 0.025 - 0.05, 1e-9);
    EXPECT_NEAR(c.altura, 0.11, 1e-12);
    for (const auto& u : e) EXPECT_EQ(u.color, 7);  // the record's colour throughout
  }
}

// Three pieces on a vertical row going up: the marks in height 0.06 from (x1 + L h, Ym), each
// one text width (4 × 0.06) further; the circle h further right than its text.
TEST_F(MarcasCorteBarras, EtiquetaDeLlaveConTresPiezas) {
  const auto e = llave(0, 0, 0, 1, 12, 3, false);
  ASSERT_EQ(e.size(), 1u + 4u + 6u);
  EXPECT_NEAR(e[0].x1, 0.0, 1e-9);  // text anchor: x1 on a row going up, Ym
  EXPECT_NEAR(e[0].y1, 0.45, 1e-9);
  const char* marcas[] = {"12A ", "12B ", "12C "};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const EntidadDxfLeida& t = e[5 + 2 * i];
    const EntidadDxfLeida& c = e[6 + 2 * i];
    EXPECT_EQ(t.texto, marcas[i]);
    EXPECT_NEAR(t.altura, 0.06, 1e-12);
    EXPECT_NEAR(t.x1, 0.6 + 0.24 * i, 1e-9);
    EXPECT_NEAR(t.y1, 0.5 - 0.03, 1e-9);
    EXPECT_NEAR(c.x1, 0.6 + 0.06 + 0.24 * i, 1e-9);
    EXPECT_NEAR(c.y1, 0.5 + 0.025 - 0.03, 1e-9);
  }
  EXPECT_NEAR(atrib.AlturaTexto, 0.06, 1e-12);
}
