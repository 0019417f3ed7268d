// The sketches of shape types 20 to 34 read back from the entity file they
// write: the bar with an end leg and an inclined part point by point, the
// entity counts of every type, the frame's extent and the label rules
// (anchorage, cut to 8 characters, angles, values a type does not read).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "drawings/detailing/formas_barras.hpp"
#include "drawings/detailing/formas_marco_barras.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "dxf/entidades_dxf.hpp"
#include "dxf/tests/ayuda_entidades_dxf.hpp"

namespace {

// Values 1.5, 0.25, 0.35, 0.45, 0.55, 0.65 … in v[1] … v[20].
ValoresForma fmb_valores() {
  ValoresForma v;
  v[1] = 1.5;
  for (int i = 2; i <= 20; ++i)
    v[i] = 0.05 + 0.1 * i;
  return v;
}

class FormasMarcoBarras : public PruebaConCarpeta {
protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_ajustes_dxf();
    reinicia_contador_entidades_dxf();
    atrib_.Capa = "CUADRO_DE_DESPIECE";
  }
  void TearDown() override {
    reinicia_ajustes_dxf();
    reinicia_contador_entidades_dxf();
    PruebaConCarpeta::TearDown();
  }

  // The bytes the sketch of `tipo` at (2, 3) with the table's sizes writes to a
  // fresh file.
  std::string bytes_forma(int tipo, const ValoresForma &v, double anclaje) {
    TArchivoTexto f;
    f.asigna("forma.dxf");
    EXPECT_TRUE(f.crea());
    dibuja_forma_marco_dxf(f, atrib_, tipo, v, 2.0, 3.0, 0.5, 0.15, anclaje);
    f.cierra();
    return lee_bytes("forma.dxf");
  }
  std::vector<EntidadDxfLeida> forma(int tipo, const ValoresForma &v,
                                     double anclaje = 0.0) {
    return lee_entidades_dxf(bytes_forma(tipo, v, anclaje));
  }

  Reg_AtribDXF atrib_;
};

constexpr double kFmbTol = 1e-4;

// Type 20 at (2, 3), W 0.5, h 0.15: the end leg, the inclined part with v[1] +
// anchorage along it (angle turned to 343.30, centred on the segment and lifted
// 0.03), the drop dimension.
TEST_F(FormasMarcoBarras, Tipo20PuntoAPunto) {
  const auto e = forma(20, fmb_valores(), 0.4);
  struct Esperada {
    const char *tipo;
    int color;
    double x1, y1, x2, y2;
    const char *texto;
    double angulo;
  };
  const std::vector<Esperada> esperadas = {
      {"LINE", 5, 2.0, 3.0, 2.0, 3.15, "", 0},
      {"TEXT", 1, 1.97, 3.075 - 0.16, 0, 0, "0.25", 90.0},
      {"LINE", 5, 2.0, 3.0, 2.5, 2.85, "", 0},
      {"TEXT", 1, 2.096748, 3.000976, 0, 0, "1.90", 343.300756},
      {"LINE", 1, 1.73, 3.03, 1.73, 2.82, "", 0},
      {"TEXT", 1, 1.57, 2.82, 0, 0, "0.35", 90.0},
  };
  ASSERT_EQ(e.size(), esperadas.size());
  for (std::size_t i = 0; i < e.size(); ++i) {
    const Esperada &s = esperadas[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(e[i].tipo, s.tipo);
    EXPECT_EQ(e[i].color, s.color);
    EXPECT_NEAR(e[i].x1, s.x1, kFmbTol);
    EXPECT_NEAR(e[i].y1, s.y1, kFmbTol);
    if (e[i].tipo == "LINE") {
      EXPECT_NEAR(e[i].x2, s.x2, kFmbTol);
      EXPECT_NEAR(e[i].y2, s.y2, kFmbTol);
    } else {
      EXPECT_EQ(e[i].texto, s.texto);
      EXPECT_NEAR(e[i].angulo, s.angulo, 1e-5);
      EXPECT_NEAR(e[i].altura, 0.08, 1e-12);
    }
  }
  // The record keeps the last label's attributes; the layer stays the table's.
  EXPECT_EQ(atrib_.Entero2, 1);
  EXPECT_EQ(atrib_.Entero7, 1);
  EXPECT_NEAR(atrib_.AnguloTexto, 90.0, 1e-12);
  EXPECT_EQ(atrib_.Capa, "CUADRO_DE_DESPIECE");
}

// Every type writes its lines and labels in the order of its elements; type 26
// ends on a hook stroke and leaves the bar colour, every other type ends on a
// label.
TEST_F(FormasMarcoBarras, CuentasPorTipo) {
  struct Caso {
    int tipo, lineas, textos, color_final;
  };
  const std::vector<Caso> casos = {
      {20, 3, 3, 1}, {21, 3, 3, 1}, {22, 7, 5, 1}, {23, 7, 5, 1}, {24, 9, 7, 1},
      {25, 3, 3, 1}, {26, 6, 4, 5}, {27, 5, 4, 1}, {28, 5, 4, 1}, {29, 4, 3, 1},
      {30, 5, 3, 1}, {31, 7, 5, 1}, {32, 3, 2, 1}, {33, 4, 3, 1}, {34, 4, 3, 1},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.tipo);
    const auto e = forma(c.tipo, fmb_valores(), 0.4);
    const auto de_tipo = [&e](const char *t) {
      return std::count_if(e.begin(), e.end(), [t](const EntidadDxfLeida &x) {
        return x.tipo == t;
      });
    };
    const auto lineas = de_tipo("LINE");
    const auto textos = de_tipo("TEXT");
    EXPECT_EQ(lineas, c.lineas);
    EXPECT_EQ(textos, c.textos);
    EXPECT_EQ(static_cast<long>(e.size()), c.lineas + c.textos);
    EXPECT_EQ(atrib_.Entero2, c.color_final);
    EXPECT_EQ(atrib_.Entero7, c.color_final);
    for (const EntidadDxfLeida &x : e) {
      if (x.tipo == "TEXT") {
        EXPECT_EQ(x.color, 1) << x.texto;
        EXPECT_NEAR(x.altura, 0.08, 1e-12) << x.texto;
      } else {
        EXPECT_TRUE(x.color == 5 || x.color == 1) << x.color;
      }
    }
    // The frame kit lists exactly the frames.
    const bool marco =
        c.tipo != 20 && c.tipo != 21 && c.tipo != 25 && c.tipo != 26;
    EXPECT_EQ(elementos_marco(c.tipo).empty(), !marco);
  }
  EXPECT_TRUE(elementos_marco(19).empty());
  EXPECT_TRUE(elementos_marco(35).empty());
}

// The channel of type 22 spans x from X − 0.2 to X + 1.1 and y from Y + 0.25 to
// Y − 0.25 with its dimension lines at X − 0.3 and X + 1.2 from Y + 0.3 to Y −
// 0.3; under the inclined sides of type 24 the runs' labels stand at Y − W −
// 0.02.
TEST_F(FormasMarcoBarras, ExtensionDelMarco) {
  const auto e22 = forma(22, fmb_valores());
  double xmin = 1e9, xmax = -1e9, ymin = 1e9, ymax = -1e9;
  std::vector<double> cotas_x;
  for (const EntidadDxfLeida &x : e22) {
    if (x.tipo != "LINE")
      continue;
    if (x.color == 5) {
      xmin = std::min({xmin, x.x1, x.x2});
      xmax = std::max({xmax, x.x1, x.x2});
      ymin = std::min({ymin, x.y1, x.y2});
      ymax = std::max({ymax, x.y1, x.y2});
    } else {
      cotas_x.push_back(x.x1);
      EXPECT_NEAR(x.x2, x.x1, kFmbTol);
      EXPECT_NEAR(x.y1, 3.3, kFmbTol);
      EXPECT_NEAR(x.y2, 2.7, kFmbTol);
    }
  }
  EXPECT_NEAR(xmin, 1.8, kFmbTol);
  EXPECT_NEAR(xmax, 3.1, kFmbTol);
  EXPECT_NEAR(ymin, 2.75, kFmbTol);
  EXPECT_NEAR(ymax, 3.25, kFmbTol);
  ASSERT_EQ(cotas_x.size(), 2u);
  EXPECT_NEAR(cotas_x[0], 1.7, kFmbTol);
  EXPECT_NEAR(cotas_x[1], 3.2, kFmbTol);

  // Type 24: the v[4] labels (0.45) of both runs at angle 0 on y = 3 − 0.5 −
  // 0.02, centred on Cx + W/2 + h/2 and Cx + 3W/2 + 3h/2 (4 characters: start
  // 0.16 before).
  std::vector<EntidadDxfLeida> recorridos;
  for (const EntidadDxfLeida &x : forma(24, fmb_valores()))
    if (x.tipo == "TEXT" && x.texto == "0.45")
      recorridos.push_back(x);
  ASSERT_EQ(recorridos.size(), 2u);
  EXPECT_NEAR(recorridos[0].y1, 2.48, kFmbTol);
  EXPECT_NEAR(recorridos[0].x1, 1.8 + 0.25 + 0.075 - 0.16, kFmbTol);
  EXPECT_NEAR(recorridos[1].y1, 2.48, kFmbTol);
  EXPECT_NEAR(recorridos[1].x1, 1.8 + 0.75 + 0.225 - 0.16, kFmbTol);
  EXPECT_NEAR(recorridos[1].angulo, 0.0, 1e-12);
}

// Labels: the anchorage joins v[1] only in 20, 21 and 25; an anchorage of 0
// shows v[1] itself; a long value is cut to 8 characters and centred as 8; type
// 21 keeps its positive angle.
TEST_F(FormasMarcoBarras, EtiquetasYAnclaje) {
  ValoresForma v = fmb_valores();
  v[1] = 1234567.89;
  const auto e25 = forma(25, v, 0.0);
  ASSERT_EQ(e25.size(), 6u);
  EXPECT_EQ(e25[3].texto, "1234567.");
  EXPECT_NEAR(e25[3].x1, 2.0 + 0.5 - 0.32,
              kFmbTol); // centred on X + W as 8 characters
  EXPECT_NEAR(e25[3].y1, 3.01, kFmbTol);

  v[1] = 0.0;
  EXPECT_EQ(forma(25, v, 0.0)[3].texto, "0.00");
  EXPECT_EQ(forma(25, v, 0.3)[3].texto, "0.30");

  v = fmb_valores();
  const auto e21 = forma(21, v, 0.0);
  ASSERT_EQ(e21.size(), 6u);
  EXPECT_EQ(e21[3].texto, "1.50");
  EXPECT_NEAR(e21[3].angulo, 16.699244, 1e-5);
  EXPECT_NEAR(e21[3].x1, 2.096748, kFmbTol);
  EXPECT_NEAR(e21[3].y1, 3.059024, kFmbTol);
  EXPECT_EQ(forma(21, v, 0.25)[3].texto, "1.75");
}

// Values and anchorage a type does not read leave its output unchanged byte for
// byte.
TEST_F(FormasMarcoBarras, ValoresNoLeidosSinEfecto) {
  struct Caso {
    int tipo;
    int valor_no_leido;
    bool lee_anclaje;
  };
  const std::vector<Caso> casos = {{26, 3, false}, {22, 5, false},
                                   {30, 1, false}, {34, 2, false},
                                   {20, 4, true},  {32, 3, false}};
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.tipo);
    const ValoresForma v = fmb_valores();
    ValoresForma otro = v;
    otro[c.valor_no_leido] = 987.0;
    otro[20] = -5.0;
    reinicia_contador_entidades_dxf();
    const std::string base = bytes_forma(c.tipo, v, 0.4);
    reinicia_contador_entidades_dxf();
    EXPECT_EQ(bytes_forma(c.tipo, otro, 0.4), base);
    reinicia_contador_entidades_dxf();
    EXPECT_EQ(bytes_forma(c.tipo, v, 0.9) == base, !c.lee_anclaje);
  }
}

} // namespace
