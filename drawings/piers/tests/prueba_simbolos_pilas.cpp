// The reinforcement views' symbols: the bar mark in both text directions, plain and ticked
// dimensions (absolute length, restored height), the call-out placement of the pile labels, the
// two direction symbols, the arrow strokes, the bar-text parsers and the plane helpers.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "drawings/piers/cdl_pilas.hpp"
#include "drawings/piers/lectura_pilas.hpp"
#include "drawings/piers/programa_pilas.hpp"
#include "drawings/piers/simbolos_pilas.hpp"
#include "drawings/piers/tests/ayuda_pilas.hpp"

namespace {

// One script line split into its command word and its comma-separated fields (the text of a
// TEXT line holds no comma here).
struct LineaSimbolosPilas {
  std::string orden;
  std::vector<std::string> campos;
  double real(std::size_t i) const { return std::stod(campos.at(i)); }
};

LineaSimbolosPilas parte_linea_simbolos(const std::string& l) {
  LineaSimbolosPilas r;
  const auto blanco = l.find(' ');
  r.orden = l.substr(0, blanco);
  std::stringstream s(l.substr(blanco + 1));
  for (std::string c; std::getline(s, c, ',');) r.campos.push_back(c);
  return r;
}

class SimbolosPilas : public PruebaObraPilas {
 protected:
  void SetUp() override {
    PruebaObraPilas::SetUp();
    fija_programa_pilas(ProgramaPilas::Armadura);
    inicializa_atributos_pilas(atrib);
  }

  template <class Dibujo>
  std::vector<LineaSimbolosPilas> dibuja(Dibujo d) {
    std::vector<LineaSimbolosPilas> r;
    for (const auto& l : lineas_guion_pilas(BaseObra + "A1", host("obraA1.cdl"), d))
      r.push_back(parte_linea_simbolos(l));
    return r;
  }

  Reg_AtribDXF atrib;
};

TEST_F(SimbolosPilas, MarcaDeBarraConRadioDeLaAlturaEnAmbasDirecciones) {
  double cx = 0, cy = 0;
  auto l = dibuja([&](TArchivoTexto& f) { dibuja_marca_barra_pilas(f, atrib, 12, 10, 5, cx, cy); });
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0].orden, "CIRCLE");
  EXPECT_DOUBLE_EQ(cx, 10 - 0.27);
  EXPECT_DOUBLE_EQ(cy, 5.09);
  EXPECT_EQ(l[0].campos[0], "9.7300");
  EXPECT_EQ(l[0].campos[1], "5.0900");
  EXPECT_EQ(l[0].campos[3], "0.1800");  // radius = text height
  EXPECT_EQ(l[1].orden, "TEXT");
  EXPECT_EQ(l[1].campos[2], "\"12\"");
  EXPECT_EQ(l[1].campos[0], "9.5500");  // centred: cx - 2 * 0.18 / 2
  EXPECT_EQ(l[1].campos[1], "5.0000");

  atrib.AnguloTexto = 90;
  l = dibuja([&](TArchivoTexto& f) { dibuja_marca_barra_pilas(f, atrib, 7, 10, 5, cx, cy); });
  EXPECT_DOUBLE_EQ(cx, 9.91);
  EXPECT_DOUBLE_EQ(cy, 5 - 0.27);
  EXPECT_EQ(l[1].campos[0], "10.0000");
  EXPECT_EQ(l[1].campos[1], "4.6400");
}

TEST_F(SimbolosPilas, CotasConLongitudAbsolutaYMarcasDeClaseUno) {
  atrib.AlturaTexto = 0.25;
  auto l = dibuja([&](TArchivoTexto& f) { acota_vertical_simple_pilas(f, atrib, 2, 3, -1.5); });
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0].orden, "LINE");
  EXPECT_DOUBLE_EQ(l[0].real(4), 1.5);  // upwards by a negative length: below the start
  EXPECT_EQ(l[0].campos[6], "6");
  EXPECT_EQ(l[1].campos[2], "\"1.50\"");
  EXPECT_EQ(l[1].campos[3], "90.0000");
  EXPECT_EQ(l[1].campos[4], "0.1000");
  EXPECT_DOUBLE_EQ(l[1].real(0), 1.93);
  EXPECT_DOUBLE_EQ(l[1].real(1), 2.25 - 0.2);
  EXPECT_DOUBLE_EQ(atrib.AlturaTexto, 0.25);

  atrib.AlturaTexto = 0.18;
  l = dibuja([&](TArchivoTexto& f) { acota_horizontal_pilas(f, atrib, 0, 1, 4, 1.5, 2); });
  ASSERT_EQ(l.size(), 6u);
  // The first tick: a stroke of half length 0.3 along the dimension, a slash of 0.06 at 45 deg.
  EXPECT_DOUBLE_EQ(l[0].real(0), 4.3);
  EXPECT_DOUBLE_EQ(l[0].real(3), 3.7);
  EXPECT_DOUBLE_EQ(l[0].real(1), 2.0);
  const double c = 0.06 * std::cos(std::numbers::pi / 4);
  EXPECT_NEAR(l[1].real(0) - 4, c, 1e-4);
  EXPECT_NEAR(l[1].real(1) - 2, c, 1e-4);
  EXPECT_EQ(l[1].campos[6], "5");
  EXPECT_EQ(l[4].campos[2], "\"2.50\"");
  EXPECT_NEAR(l[4].real(0), 2.75 - 0.36, 1e-9);
  EXPECT_DOUBLE_EQ(l[4].real(1), 2.07);
  EXPECT_EQ(l[5].orden, "LINE");
  // Given right to left, the line still reaches 0.2 past both ticks.
  EXPECT_DOUBLE_EQ(l[5].real(0), 4.2);
  EXPECT_DOUBLE_EQ(l[5].real(3), 1.3);
  EXPECT_EQ(l[5].campos[6], "1");

  l = dibuja([&](TArchivoTexto& f) { acota_vertical_pilas(f, atrib, 0, 2, 1, 3, 5); });
  ASSERT_EQ(l.size(), 6u);
  EXPECT_DOUBLE_EQ(l[0].real(0), 5.15);  // class 2: half length 0.15
  EXPECT_EQ(l[4].campos[3], "90.0000");
  EXPECT_DOUBLE_EQ(l[4].real(0), 4.93);
  EXPECT_DOUBLE_EQ(l[5].real(1), 0.8);
  EXPECT_DOUBLE_EQ(l[5].real(4), 3.2);
}

TEST_F(SimbolosPilas, RotulosDePilotesEnLaBarraHorizontal) {
  struct Caso {
    std::string rotulo;
    std::string sentido;
    double x_segundo, y_segundo;  // the second label
    double x_fin, y_fin;          // the leader's end
  };
  // Stretch from (1, 2) of length 4, yb = 10, d = 0.5, h = 0.18, view "ALZADO".
  const std::vector<Caso> casos = {
      {"E/PILOTES", "I", 5.5, 9.6 - 0.95, 4.5, 10.5},
      {"S/PILOTES", "I", 5.5, 9.6 - 1.5, 4.4, 10.5},
      // Both: placed by the "S/PILOTES" rule, the leader by the "E/PILOTES" one.
      {"E/PILOTES S/PILOTES", "I", 5.5, 9.6 - 1.5, 4.5, 10.5},
      // Sense "S" outside the plan: at the stretch's end less 2 h, above yb.
      {"X", "S", 5 - 0.36, 10.2, 5 - 0.36 - 0.27, 9.5},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo + " " + c.sentido);
    inicializa_atributos_pilas(atrib);
    auto l = dibuja([&](TArchivoTexto& f) {
      acota_barra_horizontal_pilas(f, atrib, 3, 1, 2, 4, c.rotulo, 10, 0.5, c.sentido,
                                   "ALZADO", true);
    });
    // Stretch, label, mark (circle, number), label, mark, leader, length.
    ASSERT_EQ(l.size(), 9u);
    EXPECT_EQ(l[0].campos[6], "6");
    EXPECT_EQ(l[4].orden, "TEXT");
    EXPECT_NEAR(l[4].real(0), c.x_segundo, 1e-9);
    EXPECT_NEAR(l[4].real(1), c.y_segundo, 1e-9);
    EXPECT_EQ(l[7].orden, "LINE");
    EXPECT_NEAR(l[7].real(3), c.x_fin, 1e-9);
    EXPECT_NEAR(l[7].real(4), c.y_fin, 1e-9);
    EXPECT_EQ(l[8].campos[2], "\"4.00\"");
    EXPECT_DOUBLE_EQ(atrib.AlturaTexto, 0.18);
  }
  // Without the call-out only the stretch and its (absolute) length.
  auto l = dibuja([&](TArchivoTexto& f) {
    acota_barra_horizontal_izquierda_pilas(f, atrib, 3, 1, 2, -2.345, "X", 10, 0.5, "I", 0,
                                           false);
  });
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[1].campos[2], "\"2.35\"");
}

TEST_F(SimbolosPilas, SimbolosDeSentidoEspejados) {
  auto directo = dibuja([&](TArchivoTexto& f) {
    dibuja_simbolo_sentido_pilas(f, 0, 0, std::numbers::pi / 2, 10, 20, atrib);
  });
  auto inverso = dibuja([&](TArchivoTexto& f) {
    dibuja_simbolo_sentido_inverso_pilas(f, 0, 0, 0, 0, 0, atrib);
  });
  ASSERT_EQ(directo.size(), 17u);
  ASSERT_EQ(inverso.size(), 17u);
  // Turned a quarter left and moved: (0, 0.8426) goes to (10 - 0.8426, 20).
  EXPECT_NEAR(directo[0].real(3), 10 - 0.8426, 1e-4);
  EXPECT_NEAR(directo[0].real(4), 20, 1e-4);
  // The mirror lists the strokes backwards: its first is the last one, y negated.
  EXPECT_EQ(inverso[0].campos[0], "0.3893");
  EXPECT_EQ(inverso[0].campos[1], "-0.6900");
  EXPECT_EQ(inverso[0].campos[4], "-0.6650");
  EXPECT_EQ(inverso[16].campos[4], "-0.8426");
  // The hatch stroke from (0.7005, -0.69) ends at -0.3559, not the mirrored -0.3539.
  EXPECT_EQ(inverso[11].campos[0], "0.7005");
  EXPECT_EQ(inverso[11].campos[4], "-0.3559");
  for (const auto& s : inverso) EXPECT_EQ(s.campos[6], "1");
}

TEST_F(SimbolosPilas, FlechasDevuelvenSusPuntos) {
  FlechasPilas p;
  auto l = dibuja([&](TArchivoTexto& f) {
    p = dibuja_flechas_pilas(f, atrib, 1, 1, 3, 1, 0, 0, 0, 2);
  });
  ASSERT_EQ(l.size(), 2u);
  // u = 0, v = pi/2: B1 = (1.08, 1), B2 = (1, 0.92), strokes along (-cos(-pi/4), sin(-pi/4)).
  EXPECT_DOUBLE_EQ(p.bx1, 1.08);
  EXPECT_NEAR(p.by2, 0.92, 1e-12);
  const double c = 0.08 * std::sqrt(0.5);
  EXPECT_NEAR(p.ex1, 1.08 - c, 1e-12);
  EXPECT_NEAR(p.ey1, 1 - c, 1e-12);
  EXPECT_NEAR(p.ex2 - p.bx2, -c, 1e-12);
}

TEST(TextosBarraPilas, DiametroSeparacionLetraYCampos) {
  struct Caso {
    std::string texto;
    int diametro;
    double separacion;
  };
  const std::vector<Caso> casos = {
      {"\u00ED16a0.20", 16, 0.20},
      {"\u00ED8a0.15", 8, 0.15},
      {"\u00ED25", 25, 0.0},
      // Not starting with the sign: the digits before the "a" are still the diameter.
      {"2\u00ED12a0.30", 12, 0.30},
      {"barra \u00ED20", 20, 0.0},  // an "a" before the sign
      {"sin signo a0.3", 0, 0.3},
      {"\u00EDxxa", 0, 0.0},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(diametro_texto_barra(c.texto), c.diametro) << c.texto;
    EXPECT_DOUBLE_EQ(separacion_texto_barra(c.texto), c.separacion) << c.texto;
  }
  EXPECT_EQ(letra_tipo_pilas(1, "-"), "A");
  EXPECT_EQ(letra_tipo_pilas(10, "-"), "J");
  EXPECT_EQ(letra_tipo_pilas(11, "-"), "-");
  EXPECT_EQ(letra_tipo_pilas(0, "Z"), "Z");

  RegistroGSC z;
  for (int k = 1; k <= kTextosZapataGSC; ++k) z.textos_zapata[k] = "z" + std::to_string(k);
  EXPECT_EQ(texto_armadura_cimentacion(5, z), "z5");
  EXPECT_EQ(texto_armadura_cimentacion(6, z), "");
  RegistroGSC e;
  e.tipo = 1;
  for (int k = 1; k <= kTextosEncepadoGSC; ++k) e.textos_encepado[k] = "e" + std::to_string(k);
  EXPECT_EQ(texto_armadura_cimentacion(3, e), "e6");
  EXPECT_EQ(texto_armadura_cimentacion(14, e), "e9");
  EXPECT_EQ(texto_armadura_cimentacion(1, e), "");
}

TEST(GeometriaSimbolosPilas, PuntoMedioEInterpolacion) {
  double x = 0, y = 0;
  punto_medio_desplazado_pilas(x, y, 0, 0, 4, 0, 1, 1);  // to the right of a rightward segment
  EXPECT_NEAR(x, 2, 1e-12);
  EXPECT_NEAR(y, -1, 1e-12);
  EXPECT_DOUBLE_EQ(interpola_pilas(10, 20, 1, 1.5, 3), 12.5);
}

TEST(GeometriaSimbolosPilas, PuntosDeSeccionInterpolados) {
  Reg_SolidoPila s;
  s.num_caras = 2;
  for (int r = 1; r <= 3; ++r) {
    s.caras[1].puntos[r] = {0, 1.0 * r, 0, 0};
    s.caras[2].puntos[r] = {0, 1.0 * r + 4, 10, 0};
  }
  CoordenadasSeccionPilas xs, ys;
  posiciona_puntos_seccion_pilas(3, s, 1, 2, 0, 0.25, 1, xs, ys);
  EXPECT_DOUBLE_EQ(xs[2], 2);
  EXPECT_DOUBLE_EQ(ys[2], 0);
  EXPECT_EQ(s.caras[1].puntos[2].visible, 1);
  EXPECT_DOUBLE_EQ(s.caras[1].puntos[2].x, 3);
  EXPECT_DOUBLE_EQ(s.caras[1].puntos[2].y, 2.5);
  EXPECT_THROW(posiciona_puntos_seccion_pilas(81, s, 1, 2, 0, 0.25, 1, xs, ys), ErrorRango);
}

TEST_F(SimbolosPilas, PrimerPiloteDeCadaFila) {
  const int por_fila = lee_pilotes_x_pilas(2);
  ASSERT_GT(por_fila, 0);
  EXPECT_EQ(primer_pilote_fila(2, 1), 1);
  EXPECT_EQ(primer_pilote_fila(2, 2), por_fila + 1);
}

}  // namespace
