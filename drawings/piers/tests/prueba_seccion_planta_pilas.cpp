#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "common/cp1252.hpp"
#include "drawings/piers/archivos_cimentacion_pilas.hpp"
#include "drawings/piers/archivos_pilas.hpp"
#include "drawings/piers/cdl_pilas.hpp"
#include "drawings/piers/despiece_pilas.hpp"
#include "drawings/piers/marcas_pilas.hpp"
#include "drawings/piers/modelo_pilas.hpp"
#include "drawings/piers/seccion_planta_pilas.hpp"
#include "drawings/piers/tests/ayuda_pilas.hpp"
#include "drawings/piers/vistas_pilas.hpp"

namespace {

// The fields of a script line after its command word ("TEXT 1.0,2.0,"x",..." -> 1.0, 2.0, x ...).
std::vector<std::string> campos_seccion_planta(const std::string& linea) {
  std::vector<std::string> c;
  std::string actual;
  bool comillas = false;
  for (char ch : linea.substr(linea.find(' ') + 1)) {
    if (ch == '"') {
      comillas = !comillas;
    } else if (ch == ',' && !comillas) {
      c.push_back(actual);
      actual.clear();
    } else {
      actual += ch;
    }
  }
  c.push_back(actual);
  return c;
}

bool empieza_seccion_planta(const std::string& l, const std::string& x) {
  return l.rfind(x, 0) == 0;
}

struct TextoSeccionPlanta {
  double x = 0.0, y = 0.0;
  std::string texto;
};

std::vector<TextoSeccionPlanta> textos_seccion_planta(const std::vector<std::string>& lineas) {
  std::vector<TextoSeccionPlanta> t;
  for (const auto& l : lineas)
    if (empieza_seccion_planta(l, "TEXT ")) {
      const auto c = campos_seccion_planta(l);
      t.push_back({std::stod(c[0]), std::stod(c[1]), cp1252_a_utf8(c[2])});
    }
  return t;
}

std::vector<TextoSeccionPlanta> titulos_seccion_planta(const std::vector<std::string>& lineas) {
  std::vector<TextoSeccionPlanta> t;
  for (const auto& x : textos_seccion_planta(lineas))
    if (empieza_seccion_planta(x.texto, "SECCION")) t.push_back(x);
  return t;
}

// Starts of the LINEs that end at (x, y).
std::vector<std::pair<double, double>> directrices_seccion_planta(
    const std::vector<std::string>& lineas, double x, double y) {
  std::vector<std::pair<double, double>> d;
  for (const auto& l : lineas)
    if (empieza_seccion_planta(l, "LINE ")) {
      const auto c = campos_seccion_planta(l);
      if (std::fabs(std::stod(c[3]) - x) < 1e-4 && std::fabs(std::stod(c[4]) - y) < 1e-4)
        d.emplace_back(std::stod(c[0]), std::stod(c[1]));
    }
  return d;
}

// Centres of the bar circles (radius 0.01).
std::vector<std::pair<double, double>> barras_seccion_planta(
    const std::vector<std::string>& lineas) {
  std::vector<std::pair<double, double>> b;
  for (const auto& l : lineas)
    if (empieza_seccion_planta(l, "CIRCLE ")) {
      const auto c = campos_seccion_planta(l);
      if (c[3] == "0.0100") b.emplace_back(std::stod(c[0]), std::stod(c[1]));
    }
  return b;
}

// A one-face shaft solid with the given outline.
std::int32_t solido_seccion_planta(const std::vector<std::pair<double, double>>& puntos,
                                   bool circular) {
  const std::int32_t h = nuevo_solido_pila();
  Reg_SolidoPila& s = solido_pila(h);
  s.num_caras = 1;
  Reg_CaraSolido& c = s.caras[1];
  c.visible = 1;
  c.circular = circular ? 1 : 0;
  c.num_puntos = static_cast<int>(puntos.size());
  for (std::size_t k = 0; k < puntos.size(); ++k)
    c.puntos[static_cast<int>(k) + 1] = Reg_Punto3d{1, puntos[k].first, puntos[k].second, 0.0};
  return h;
}

}  // namespace

class PruebaSeccionPlantaPilas : public PruebaObraPilas {
 protected:
  void SetUp() override {
    PruebaObraPilas::SetUp();
    usa_programa_pilas(ProgramaPilas::Armadura);
    prepara();
  }
  void TearDown() override {
    vacia_solidos_pila();
    PruebaObraPilas::TearDown();
  }
  // The record files, a register with the marks of the longitudinal stretches and the stirrup
  // marks file of the elevations.
  void prepara() {
    prepara_armadura_pilas();
    anota_marca_registro_pilas("**Z2", 7);
    anota_marca_registro_pilas("**Z3", 9);
    anota_marca_registro_pilas("**Z4", 11);
    escribe_lineas_pilas("DESCERCO.TMP", {"**DESPIECE_CERCO_TRAMO_1", "21 3.00",
                                          "**DESPIECE_CERCO_TRAMO_2", "22 3.00",
                                          "**DESPIECE_CERCO_TRAMO_3", "23 3.00"});
  }
  // The data file with lines replaced (each the first one equal to its `de`; support 2 always on
  // 2 x 2 piles) and, optionally, the `n` lines after `cabecera` (plus `salto`) replaced by
  // `nuevas`; then the record files again.
  void datos_seccion(std::vector<std::pair<std::string, std::string>> cambios,
                     const std::string& cabecera = "", int salto = 0, int n = 0,
                     const std::vector<std::string>& nuevas = {}) {
    auto l = lineas_datos_pilas();
    cambios.emplace_back("2 3                      NPY NPZ", "2 2");
    for (const auto& [de, a] : cambios) {
      const auto it = std::find(l.begin(), l.end(), de);
      ASSERT_NE(it, l.end()) << de;
      *it = a;
    }
    if (!cabecera.empty()) {
      const auto it = std::find(l.begin(), l.end(), cabecera);
      ASSERT_NE(it, l.end());
      const auto desde = l.erase(it + 1 + salto, it + 1 + salto + n);
      l.insert(desde, nuevas.begin(), nuevas.end());
    }
    escribe_lineas_pilas("obra", l);
    prepara();
  }
  // The view for support s, drawing i, over the plan model; also the ".DES" lines.
  std::vector<std::string> vista(int s, int i) {
    tabla = Reg_PilaDibujo{};
    Armar_Planta(s, tabla);
    TArchivoTexto des;
    crea_archivo_des_pilas(des);
    auto l = lineas_guion_pilas(sistema("obra") + "A1", host("obraA1.cdl"), [&](auto& f) {
      Reg_AtribDXF atrib;
      inicializa_atributos_pilas(atrib);
      dibuja_seccion_planta_cercos(f, s, tabla, des, i, atrib);
    });
    des.cierra();
    des_lineas.clear();
    for (const auto& x : lineas_host(host("obra.DES"))) des_lineas.push_back(cp1252_a_utf8(x));
    return l;
  }
  // The bars of section 1 (drawing 2: support 1, notation "í20") on a one-face solid.
  std::vector<std::string> barras(const std::vector<std::pair<double, double>>& puntos,
                                  bool circular) {
    const Reg_SolidoPila& fuste = solido_pila(solido_seccion_planta(puntos, circular));
    return lineas_guion_pilas(sistema("obra") + "A1", host("obraA1.cdl"), [&](auto& f) {
      Reg_AtribDXF atrib;
      inicializa_atributos_pilas(atrib);
      double E = 0.0;
      int J = 7;
      dibuja_armadura_seccion_tramo(f, atrib, fuste.caras, 1, 2, 0.0, 0.0, 0.0, 0.0, 1.0, E, 1,
                                    0.0, J, 1, 1);
    });
  }

  Reg_PilaDibujo tabla;
  std::vector<std::string> des_lineas;
};

TEST_F(PruebaSeccionPlantaPilas, TitulosYBarraDelRotuloCircular) {
  EXPECT_EQ(titulo_seccion_tramo(1), "SECCION A-A");
  EXPECT_EQ(titulo_seccion_tramo(3), "SECCION C-C");
  EXPECT_EQ(titulo_seccion_tramo(10), "SECCION J-J");
  EXPECT_EQ(titulo_seccion_tramo(0), "");
  EXPECT_EQ(titulo_seccion_tramo(11), "");
  // n / 4 to the nearest, halves to the even one, never below the first bar.
  struct Caso {
    int n, barra;
  };
  for (const Caso& c : {Caso{8, 2}, Caso{10, 2}, Caso{12, 3}, Caso{6, 2}, Caso{14, 4},
                        Caso{2, 1}, Caso{1, 1}, Caso{0, 1}})
    EXPECT_EQ(barra_rotulo_circular_pilas(c.n), c.barra) << c.n;
}

TEST_F(PruebaSeccionPlantaPilas, DirectricesDeLaSeccionCircular) {
  // Diameter 1.20 around (0, 0), cover 0.05: the bars on a radius of 0.55; P = bar 1 + (0.5, 0.5).
  struct Caso {
    const char* barras;
    int n, segunda;
  };
  for (const Caso& c : {Caso{"8", 8, 2}, Caso{"10", 10, 2}, Caso{"12", 12, 3}}) {
    datos_seccion({{"24", c.barras}});
    const auto l = barras({{0.6, 0.0}, {-0.6, 0.0}}, true);
    EXPECT_EQ(barras_seccion_planta(l).size(), static_cast<std::size_t>(c.n)) << c.n;
    const double t = (c.segunda - 1) * 2.0 * std::numbers::pi / c.n;
    auto d = directrices_seccion_planta(l, 1.05, 0.5);
    ASSERT_EQ(d.size(), 2u) << c.n;
    std::sort(d.begin(), d.end());
    EXPECT_NEAR(d[0].first, 0.55 * std::cos(t) + 0.01, 1e-4) << c.n;
    EXPECT_NEAR(d[0].second, 0.55 * std::sin(t), 1e-4) << c.n;
    EXPECT_NEAR(d[1].first, 0.56, 1e-4) << c.n;
    EXPECT_NEAR(d[1].second, 0.0, 1e-4) << c.n;
    // The tail, then the label (count and notation) 0.2 + 3 R2 right of P, with its mark.
    EXPECT_EQ(directrices_seccion_planta(l, 1.25, 0.5).size(), 1u);
    const auto textos = textos_seccion_planta(l);
    ASSERT_EQ(textos.size(), 2u);
    EXPECT_EQ(textos[0].texto, std::string(c.barras) + "í20");
    EXPECT_NEAR(textos[0].x, 1.79, 1e-4);
    EXPECT_NEAR(textos[0].y, 0.41, 1e-4);
    EXPECT_EQ(textos[1].texto, "7");
  }
}

TEST_F(PruebaSeccionPlantaPilas, SeccionRectangularConUnaBarraPorLado) {
  // Support 1 rectangular from its first piece: 10 bars along x, 6 along y; 2.00 x 1.20, cover
  // 0.05.
  datos_seccion({{"4.00 1", "4.00 2"}});
  const std::vector<std::pair<double, double>> rect = {{-1.0, -0.6}, {1.0, -0.6}, {1.0, 0.6},
                                                       {-1.0, 0.6}};
  auto l = barras(rect, false);
  auto b = barras_seccion_planta(l);
  EXPECT_EQ(b.size(), 2u * 10 + 2u * 6);  // the corners drawn twice
  EXPECT_NEAR(b[1].first, -0.95 + 1.9 / 9.0, 1e-4);
  EXPECT_NEAR(b[9].first, 0.95, 1e-4);
  // Bottom row: P = (0, -0.55 - 0.6), leaders from bars 1 and 10.
  EXPECT_EQ(directrices_seccion_planta(l, 0.0, -1.15).size(), 2u);
  std::vector<std::string> rotulos;
  for (const auto& t : textos_seccion_planta(l)) rotulos.push_back(t.texto);
  EXPECT_EQ(std::count(rotulos.begin(), rotulos.end(), "10í20"), 2);
  EXPECT_EQ(std::count(rotulos.begin(), rotulos.end(), "6í20"), 2);

  // One bar a side: that bar at the side's middle, one leader, no spacing.
  datos_seccion({{"4.00 1", "4.00 2"}, {"10 6", "1 1"}});
  l = barras(rect, false);
  for (const auto& x : l) {
    EXPECT_EQ(x.find("nan"), std::string::npos) << x;
    EXPECT_EQ(x.find("inf"), std::string::npos) << x;
  }
  b = barras_seccion_planta(l);
  std::sort(b.begin(), b.end());
  const std::vector<std::pair<double, double>> esperadas = {
      {-0.95, 0.0}, {0.0, -0.55}, {0.0, 0.55}, {0.95, 0.0}};
  ASSERT_EQ(b.size(), esperadas.size());
  for (std::size_t k = 0; k < b.size(); ++k) {
    EXPECT_NEAR(b[k].first, esperadas[k].first, 1e-4) << k;
    EXPECT_NEAR(b[k].second, esperadas[k].second, 1e-4) << k;
  }
  EXPECT_EQ(directrices_seccion_planta(l, 0.0, -1.15).size(), 1u);
  EXPECT_EQ(directrices_seccion_planta(l, -1.95, 0.0).size(), 1u);
}

TEST_F(PruebaSeccionPlantaPilas, TresTramosLongitudinales) {
  // Drawing 1 (support 2, PILA_A at 0.00 and PILA_B at 10.00): three stretches 4.00, 3.00, 2.00.
  datos_seccion({{"5.00 3", "0.00 3"}, {"6.50 4", "10.00 4"}},
                "**ARMADURA_LONGITUDINAL_PILAS_DIBUJOS", 0, 3,
                {"3", "í25 4.00 a", "í20 3.00 b", "í16 2.00 c"});
  Reg_PilaDibujo antes;
  Armar_Planta(2, antes);
  const Reg_CaraSolido cara1 = solido_pila(antes.fustes[1]).caras[1];
  const Reg_CaraSolido cara2 = solido_pila(antes.fustes[1]).caras[2];
  vacia_solidos_pila();

  const auto l = vista(2, 1);
  const auto t = titulos_seccion_planta(l);
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0].texto, "SECCION A-A");
  EXPECT_EQ(t[1].texto, "SECCION B-B");
  EXPECT_EQ(t[2].texto, "SECCION C-C");
  // The title starts at the least x of the outline cut at the middle of each stretch; the last
  // between the top of the stretches before it (7.00) and the lowest bearing over the foundation.
  const double techo = cota_minima_apoyos(2) - cota_cimentacion_pila(2);
  const double alturas[] = {2.0, 5.5, 7.0 + (techo - 7.0) / 2.0};
  for (int k = 0; k < 3; ++k) {
    double xmin = 1e30;
    for (int r = 1; r <= cara1.num_puntos; ++r)
      xmin = std::min(xmin, cara1.puntos[r].x +
                                alturas[k] / 10.0 * (cara2.puntos[r].x - cara1.puntos[r].x));
    EXPECT_NEAR(t[k].x, xmin, 1e-4) << k;
  }
  EXPECT_GT(t[0].y, t[1].y);
  EXPECT_GT(t[1].y, t[2].y);
  // Each section's bars labelled with its stretch's mark and notation.
  std::vector<std::string> textos;
  for (const auto& x : textos_seccion_planta(l)) textos.push_back(x.texto);
  for (const char* x : {"7", "9", "11"})
    EXPECT_NE(std::find(textos.begin(), textos.end(), x), textos.end()) << x;
  EXPECT_NE(std::find(textos.begin(), textos.end(), "4í25"), textos.end());
  EXPECT_NE(std::find(textos.begin(), textos.end(), "4í16"), textos.end());
  ASSERT_GE(des_lineas.size(), 2u);
  EXPECT_EQ(des_lineas[1], "**CERCOS");
  // The first shaft's outline comes back as it came in; no bearings left.
  const Reg_SolidoPila& fuste = solido_pila(tabla.fustes[1]);
  for (int r = 1; r <= cara1.num_puntos; ++r) {
    EXPECT_DOUBLE_EQ(fuste.caras[1].puntos[r].x, cara1.puntos[r].x) << r;
    EXPECT_DOUBLE_EQ(fuste.caras[1].puntos[r].y, cara1.puntos[r].y) << r;
  }
  EXPECT_EQ(tabla.num_apoyos, 0);
  EXPECT_EQ(fuste.color, 1);
}

TEST_F(PruebaSeccionPlantaPilas, UnTramoLongitudinalYTresDeCercosApilados) {
  // Drawing 2 (support 1, one longitudinal line) with three stirrup stretches; the shaft one
  // section from 0.00 to 200.00 so that every section is the same outline: the 1.20 circle with
  // its stirrups, and a deep 0.50 x 4.00 rectangle whose stretches name no stirrup type (its
  // labels reach further than the title lowers the drawing).
  struct Caso {
    std::vector<std::pair<std::string, std::string>> cambios;
    std::string tipo;
  };
  const Caso casos[] = {
      {{{"4.00 1", "0.00 1"}, {"8.00 2", "200.00 1"}}, "1"},
      {{{"4.00 1", "0.00 2"}, {"8.00 2", "200.00 2"}, {"2.00 1.20", "0.50 4.00"}}, "0"},
  };
  for (const Caso& c : casos) {
    datos_seccion(c.cambios, "**ARMADURA_TRANSV_PILAS_DIBUJOS", 5, 3,
                  {"3", "1 2.00", c.tipo, "1 2.00", c.tipo, "1", c.tipo});
    const auto l = vista(1, 2);
    const auto t = titulos_seccion_planta(l);
    ASSERT_EQ(t.size(), 3u) << c.tipo;
    for (const auto& x : t) EXPECT_EQ(x.texto, "SECCION A-A");
    // Each section (ended by its title): the top and bottom of its texts, bars and marks.
    std::vector<double> arriba(3, -1e30), abajo(3, 1e30);
    std::size_t k = 0;
    for (const auto& x : l) {
      if (k >= 3) break;
      double y0 = 0.0, y1 = 0.0;
      const bool texto = empieza_seccion_planta(x, "TEXT ");
      if (texto) {
        y0 = std::stod(campos_seccion_planta(x)[1]);
        y1 = y0 + 0.18;
      } else if (empieza_seccion_planta(x, "CIRCLE ")) {
        const auto f = campos_seccion_planta(x);
        if (f[3] != "0.0100" && f[3] != "0.1800") continue;
        y0 = std::stod(f[1]) - std::stod(f[3]);
        y1 = std::stod(f[1]) + std::stod(f[3]);
      } else {
        continue;
      }
      arriba[k] = std::max(arriba[k], y1);
      abajo[k] = std::min(abajo[k], y0);
      if (texto && x.find("SECCION") != std::string::npos) ++k;
    }
    for (int s = 1; s < 3; ++s)
      EXPECT_LE(arriba[s], abajo[s - 1] - 0.18 + 1e-9) << c.tipo << " " << s;
  }
}

TEST_F(PruebaSeccionPlantaPilas, PiezasALaMismaAlturaSinDivisionPorCero) {
  // Support 1's two pieces both at 4.00: the section, cut elsewhere, is piece 1's outline.
  datos_seccion({{"8.00 2", "4.00 1"}});
  const auto l = vista(1, 2);
  for (const auto& x : l) {
    EXPECT_EQ(x.find("nan"), std::string::npos) << x;
    EXPECT_EQ(x.find("inf"), std::string::npos) << x;
  }
  const auto t = titulos_seccion_planta(l);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].texto, "SECCION A-A");
  EXPECT_NEAR(t[0].x, solido_pila(tabla.fustes[1]).caras[1].puntos[2].x, 1e-4);
  EXPECT_EQ(barras_seccion_planta(l).size(), 24u);
}

TEST_F(PruebaSeccionPlantaPilas, CaraDeMasDeOchentaPuntosNoSeDibuja) {
  datos_seccion({});
  tabla = Reg_PilaDibujo{};
  Armar_Planta(2, tabla);
  Reg_CaraSolido& cara = solido_pila(tabla.fustes[1]).caras[1];
  cara.num_puntos = 90;
  for (int r = 5; r <= 90; ++r) cara.puntos[r] = Reg_Punto3d{1, 0.01 * r, 0.0, 0.0};
  const Reg_CaraSolido copia = cara;
  TArchivoTexto des;
  crea_archivo_des_pilas(des);
  const auto l = lineas_guion_pilas(sistema("obra") + "A1", host("obraA1.cdl"), [&](auto& f) {
    Reg_AtribDXF atrib;
    inicializa_atributos_pilas(atrib);
    dibuja_seccion_planta_cercos(f, 2, tabla, des, 1, atrib);
  });
  des.cierra();
  // Both sections of drawing 1 cut piece 1: each refused with a memo line, the face untouched.
  EXPECT_TRUE(titulos_seccion_planta(l).empty());
  EXPECT_TRUE(memo_tiene_pilas("Pila 1: la sección 1 tiene 90 puntos (máximo 80); no se dibuja"));
  EXPECT_TRUE(memo_tiene_pilas("Pila 1: la sección 2 tiene 90 puntos (máximo 80); no se dibuja"));
  const Reg_CaraSolido& despues = solido_pila(tabla.fustes[1]).caras[1];
  for (int r = 1; r <= 90; ++r) EXPECT_EQ(despues.puntos[r], copia.puntos[r]) << r;
}
