// The dimensions of one pier element (footing halves and depth, pile chains and heads, shaft
// widths, cuts and heights, plan shaft width and bearing spacings): each routine's script lines
// for a small model against a hand sketch, the piles each chain and head walk visits, and the
// "0.15" written once per call.
//
// The sketches read the script back in a short form: "T text x,y h c" a TEXT (height, colour),
// "L x1,y1 x2,y2 c t" a LINE (colour, line type), "M s x,y" an end mark (the colour-1 stroke and
// the colour-5 slash centred at (x, y), s its scale), "F x1,y1 x2,y2" a section-cut arrow (17
// colour-5 strokes, their bounding box) and "D x1,y1 x2,y2 c" a LEADER. Numbers as written with
// 4 decimals, trailing zeros dropped.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/lstcondp.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "drawings/piers/cdl_pilas.hpp"
#include "drawings/piers/cotas_elementos_pilas.hpp"
#include "drawings/piers/modelo_pilas.hpp"
#include "drawings/piers/programa_pilas.hpp"
#include "drawings/piers/tests/ayuda_pilas.hpp"

namespace {

// "-1.2700" -> "-1.27", "-0.0000" -> "0".
std::string numero_cep(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.4f", v);
  std::string s = b;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  if (s == "-0") s = "0";
  return s;
}

std::vector<double> campos_cep(const std::string& resto) {
  std::vector<double> r;
  std::stringstream in(resto);
  for (std::string c; std::getline(in, c, ',');) r.push_back(c.empty() ? 0.0 : std::stod(c));
  return r;
}

std::string punto_cep(double x, double y) { return numero_cep(x) + "," + numero_cep(y); }

// The short form of a script's lines (see the opening comment).
std::vector<std::string> resume_cep(const std::vector<std::string>& lineas) {
  struct Linea {
    double x1, y1, x2, y2;
    int color, tipo;
  };
  std::vector<std::string> r;
  std::vector<Linea> flecha;  // a run of colour-5 lines that are no end mark
  const auto cierra_flecha = [&] {
    if (flecha.size() == 17) {
      double a = 1e9, b = 1e9, c = -1e9, d = -1e9;
      for (const Linea& l : flecha) {
        a = std::min({a, l.x1, l.x2});
        b = std::min({b, l.y1, l.y2});
        c = std::max({c, l.x1, l.x2});
        d = std::max({d, l.y1, l.y2});
      }
      r.push_back("F " + punto_cep(a, b) + " " + punto_cep(c, d));
    } else {
      for (const Linea& l : flecha)
        r.push_back("L " + punto_cep(l.x1, l.y1) + " " + punto_cep(l.x2, l.y2) + " " +
                    std::to_string(l.color) + " " + std::to_string(l.tipo));
    }
    flecha.clear();
  };
  std::vector<Linea> ls;
  for (std::size_t i = 0; i < lineas.size(); ++i) {
    const std::string& l = lineas[i];
    if (l.rfind("TEXT ", 0) == 0) {
      cierra_flecha();
      const auto q1 = l.find('"'), q2 = l.rfind('"');
      const auto xy = campos_cep(l.substr(5, q1 - 5));
      const auto resto = campos_cep(l.substr(q2 + 2));  // R1,R2,R3,I1,I2,...
      r.push_back("T " + l.substr(q1 + 1, q2 - q1 - 1) + " " + punto_cep(xy[0], xy[1]) + " " +
                  numero_cep(resto[1]) + " " + std::to_string(static_cast<int>(resto[4])));
    } else if (l.rfind("LEADER ", 0) == 0) {
      cierra_flecha();
      const auto v = campos_cep(l.substr(7));
      r.push_back("D " + punto_cep(v[0], v[1]) + " " + punto_cep(v[2], v[3]) + " " +
                  std::to_string(static_cast<int>(v[7])));
    } else if (l.rfind("LINE ", 0) == 0) {
      const auto v = campos_cep(l.substr(5));
      const Linea a{v[0], v[1], v[3], v[4], static_cast<int>(v[6]), static_cast<int>(v[8])};
      const double largo = std::hypot(a.x2 - a.x1, a.y2 - a.y1);
      // An end mark: a colour-1 stroke and a colour-5 slash sharing their middle.
      if (a.color == 1 && i + 1 < lineas.size() && lineas[i + 1].rfind("LINE ", 0) == 0) {
        const auto w = campos_cep(lineas[i + 1].substr(5));
        const bool mismo_centro = std::abs((a.x1 + a.x2) - (w[0] + w[3])) < 2e-4 &&
                                  std::abs((a.y1 + a.y2) - (w[1] + w[4])) < 2e-4;
        const int escala = std::abs(largo - 0.6) < 2e-4    ? 1
                           : std::abs(largo - 0.3) < 2e-4  ? 2
                           : std::abs(largo - 0.15) < 2e-4 ? 3
                                                          : 0;
        if (static_cast<int>(w[6]) == 5 && mismo_centro && escala != 0) {
          cierra_flecha();
          r.push_back("M " + std::to_string(escala) + " " +
                      punto_cep((a.x1 + a.x2) / 2, (a.y1 + a.y2) / 2));
          ++i;
          continue;
        }
      }
      if (a.color == 5) {
        flecha.push_back(a);
        continue;
      }
      cierra_flecha();
      r.push_back("L " + punto_cep(a.x1, a.y1) + " " + punto_cep(a.x2, a.y2) + " " +
                  std::to_string(a.color) + " " + std::to_string(a.tipo));
    } else {
      cierra_flecha();
      r.push_back(l);
    }
  }
  cierra_flecha();
  return r;
}

// A face of the given (x, y) points, all visible.
Reg_CaraSolido cara_cep(const std::vector<std::pair<double, double>>& puntos) {
  Reg_CaraSolido c;
  c.visible = 1;
  c.num_puntos = static_cast<int>(puntos.size());
  for (int i = 1; i <= c.num_puntos; ++i) {
    c.puntos[i].visible = 1;
    c.puntos[i].x = puntos[i - 1].first;
    c.puntos[i].y = puntos[i - 1].second;
  }
  return c;
}

// A solid of the given faces; its handle.
std::int32_t solido_cep(const std::vector<Reg_CaraSolido>& caras) {
  const std::int32_t h = nuevo_solido_pila();
  Reg_SolidoPila& s = solido_pila(h);
  s.num_caras = static_cast<int>(caras.size());
  for (int i = 1; i <= s.num_caras; ++i) s.caras[i] = caras[i - 1];
  return h;
}

// A rectangle from (x1, y1) to (x2, y2) as one face.
std::int32_t caja_cep(double x1, double y1, double x2, double y2) {
  return solido_cep({cara_cep({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}})});
}

class CotasElementosPilas : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    BaseObra = sistema("OBRA");
    ArchivoDatos = "C:\\PUENTES\\VIADUCTO.DAT";
    inicializa_atributos_pilas(atrib);
    vacia_solidos_pila();
  }
  void TearDown() override {
    vacia_solidos_pila();
    PruebaConCarpeta::TearDown();
  }

  // The short form of what `dibuja` writes into a fresh script, its frame left out.
  template <class Dibujo>
  std::vector<std::string> croquis(Dibujo dibuja) {
    return resume_cep(lineas_guion_pilas(BaseObra + "P1", host("OBRAP1.cdl"), dibuja));
  }

  // Piles of radius 0.3 centred at the given x (y 0): their list.
  ListaPilotesPila pilotes_en(const std::vector<double>& xs) {
    ListaPilotesPila p;
    for (int i = 1; i <= static_cast<int>(xs.size()); ++i)
      p[i] = caja_cep(xs[i - 1] - 0.3, -0.3, xs[i - 1] + 0.3, 0.3);
    return p;
  }

  ProgramaPilasActivo programa{ProgramaPilas::Geometria};
  Reg_AtribDXF atrib;
  Reg_ExtremosCotaPila ext;
};

TEST_F(CotasElementosPilas, MitadesYCantoDeLaZapataSegunElCroquis) {
  ext.zapata = {-2, -1, 2, 0};
  double y = 0;
  const auto mitades = croquis([&](TArchivoTexto& f) { acota_zapata_mitades(f, atrib, ext, "A", y); });
  // "A/2" (0.54 long) centred on -1 and 1 at 0.9 below, the whole "A" 0.9 lower.
  const std::vector<std::string> esperado_mitades = {
      "T A/2 -1.27,-0.83 0.18 1", "L -2.2,-0.9 2.2,-0.9 1 1",
      "M 1 -2,-0.9",              "M 1 0,-0.9",
      "M 1 2,-0.9",               "T A/2 0.73,-0.83 0.18 1",
      "T A -0.09,-1.73 0.18 1",   "L -2.2,-1.8 2.2,-1.8 1 1",
      "M 1 -2,-1.8",              "M 1 2,-1.8",
  };
  EXPECT_EQ(mitades, esperado_mitades);
  EXPECT_DOUBLE_EQ(y, -1.8);

  // "C" 3h right of the footing's edge at x = 2, the line 0.2 past its faces.
  const auto canto = croquis([&](TArchivoTexto& f) { acota_canto_zapata(f, atrib, ext, 2); });
  const std::vector<std::string> esperado_canto = {
      "T C 2.72,-0.59 0.18 1", "L 2.54,-1.2 2.54,0.2 1 1", "M 1 2.54,-1", "M 1 2.54,0"};
  EXPECT_EQ(canto, esperado_canto);
}

TEST_F(CotasElementosPilas, CadenaDePilotesSegunElCroquis) {
  ext.zapata = {-2, -1, 2, 0};
  const ListaPilotesPila pilotes = pilotes_en({-1, 1});
  double y = 0;
  const auto l = croquis([&](TArchivoTexto& f) {
    acota_separacion_pilotes(f, atrib, ext, "D", y, pilotes, 2, 1);
  });
  const std::vector<std::string> esperado = {
      "M 1 -1,-0.9",
      "M 1 1,-0.9",
      "T E -0.09,-0.83 0.18 1",
      "L -1,-0.9 1,-0.9 1 1",
      "M 1 -2,-0.9",
      "T D -1.59,-0.83 0.18 1",
      "L -2.2,-0.9 -1,-0.9 1 1",
      "M 1 2,-0.9",
      "T D 1.41,-0.83 0.18 1",
      "L 2.2,-0.9 1,-0.9 1 1",
  };
  EXPECT_EQ(l, esperado);
  EXPECT_DOUBLE_EQ(y, -0.9);
  EXPECT_DOUBLE_EQ(ext.pilote.x_min, 0.7);  // left with the chain's last pile
}

TEST_F(CotasElementosPilas, CadaCadenaRecorreSusPilotes) {
  // Pile i centred at x = i; the footing from 0 to 6.
  ext.zapata = {0, -1, 6, 0};
  const ListaPilotesPila pilotes = pilotes_en({1, 2, 3, 4, 5});
  struct Caso {
    const char* letra;
    int m, k;
    std::vector<std::string> espaciados;  // the spacing dimensions of the chain
  };
  const std::vector<Caso> casos = {
      {"D", 2, 1, {"T E 1.41,-0.83 0.18 1"}},                           // frontal, NPY 2
      {"G", 3, 1, {"T F 1.41,-0.83 0.18 1", "T F 2.41,-0.83 0.18 1"}},  // lateral, NPY 1, NPZ 3
      {"G", 2, 2, {"T F 1.91,-0.83 0.18 1"}},                           // lateral, NPY 2: 1, 3
      {"G", 2, 3, {"T F 2.41,-0.83 0.18 1"}},                           // lateral, NPY 3: 1, 4
      {"D", 1, 1, {"T E 0.91,-0.83 0.18 1"}},  // a single pile: zero-length at pile 1
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.letra) + " m=" + std::to_string(c.m) + " k=" + std::to_string(c.k));
    double y = 0;
    const auto l = croquis([&](TArchivoTexto& f) {
      acota_separacion_pilotes(f, atrib, ext, c.letra, y, pilotes, c.m, c.k);
    });
    std::vector<std::string> espaciados, bordes;
    for (const std::string& s : l) {
      if (s.rfind("T ", 0) != 0) continue;
      (s.rfind(std::string("T ") + c.letra, 0) == 0 ? bordes : espaciados).push_back(s);
    }
    EXPECT_EQ(espaciados, c.espaciados);
    EXPECT_EQ(bordes.size(), 2u);
    // The right edge dimension runs from the footing's edge to the chain's last pile.
    const double ultimo = 1 + (c.m < 2 ? 0 : (c.m - 1) * c.k);
    EXPECT_EQ(l.back(), "L 6.2,-0.9 " + numero_cep(ultimo) + ",-0.9 1 1");
  }
  // The single pile's spacing is a line of length 0 between two marks at its centre.
  double y = 0;
  const auto l = croquis([&](TArchivoTexto& f) {
    acota_separacion_pilotes(f, atrib, ext, "D", y, pilotes, 1, 1);
  });
  const std::vector<std::string> inicio(l.begin(), l.begin() + 4);
  EXPECT_EQ(inicio, (std::vector<std::string>{"M 1 1,-0.9", "M 1 1,-0.9", "T E 0.91,-0.83 0.18 1",
                                              "L 1,-0.9 1,-0.9 1 1"}));
}

TEST_F(CotasElementosPilas, CabezasDePilotesSegunElCroquis) {
  ext.zapata = {-2, 0, 2, 1};
  const ListaPilotesPila pilotes = pilotes_en({-1, 1});
  const auto l = croquis([&](TArchivoTexto& f) {
    acota_empotramiento_pilotes(f, atrib, ext, 1, pilotes, 2);
  });
  // Each head 0.15 high in line type 2; "0.15" (0.72 long) a diameter right of the first head:
  // xd = -0.7 + 0.6 - 0.36; its marks of scale 3.
  const std::vector<std::string> esperado = {
      "L -1.3,0 -1.3,0.15 1 2",   "L -1.3,0.15 -0.7,0.15 1 2", "L -0.7,0 -0.7,0.15 1 2",
      "T 0.15 -0.39,0.145 0.18 1", "L -0.46,0 -0.46,0.15 1 1", "M 3 -0.46,0",
      "M 3 -0.46,0.15",           "L 0.7,0 0.7,0.15 1 2",      "L 0.7,0.15 1.3,0.15 1 2",
      "L 1.3,0 1.3,0.15 1 2",
  };
  EXPECT_EQ(l, esperado);
}

TEST_F(CotasElementosPilas, LasCabezasRecorridasYUnSoloTextoPorLlamada) {
  // Pile i centred at x = i: the left side of each head drawn tells the pile.
  ext.zapata = {0, 0, 6, 1};
  const ListaPilotesPila pilotes = pilotes_en({1, 2, 3, 4, 5});
  struct Caso {
    int k, ultimo;
    std::vector<std::string> izquierdas;  // the first line of each head
  };
  const std::vector<Caso> casos = {
      {1, 2, {"L 0.7,0 0.7,0.15 1 2", "L 1.7,0 1.7,0.15 1 2"}},  // frontal, NPY 2
      {2, 3, {"L 1.7,0 1.7,0.15 1 2", "L 3.7,0 3.7,0.15 1 2"}},  // lateral, NPY 2, NPZ 2
      {1, 3, {"L 0.7,0 0.7,0.15 1 2", "L 1.7,0 1.7,0.15 1 2", "L 2.7,0 2.7,0.15 1 2"}},
      {1, 1, {"L 0.7,0 0.7,0.15 1 2"}},  // a single pile
      {2, 1, {"L 1.7,0 1.7,0.15 1 2"}},  // the first index at or above the last
      {0, 3, {}},                        // no step: nothing (the walk would never end)
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE("k=" + std::to_string(c.k) + " ultimo=" + std::to_string(c.ultimo));
    const auto l = croquis([&](TArchivoTexto& f) {
      acota_empotramiento_pilotes(f, atrib, ext, c.k, pilotes, c.ultimo);
    });
    std::vector<std::string> izquierdas;
    int textos = 0;
    for (const std::string& s : l)
      if (s.rfind("T 0.15 ", 0) == 0) ++textos;
    // A head: three lines of line type 2 in a row.
    for (std::size_t i = 0; i + 2 < l.size(); ++i)
      if (l[i].ends_with(" 1 2") && l[i + 1].ends_with(" 1 2") && l[i + 2].ends_with(" 1 2")) {
        izquierdas.push_back(l[i]);
        i += 2;
      }
    EXPECT_EQ(izquierdas, c.izquierdas);
    EXPECT_EQ(textos, c.izquierdas.empty() ? 0 : 1);
  }
}

TEST_F(CotasElementosPilas, AnchosDeFusteArribaYAbajo) {
  // Two shafts of two faces: the bottom face (first) wider than the top one (last).
  ListaFustesPila fustes;
  fustes[1] = solido_cep({cara_cep({{-0.5, 1}, {0.5, 1}}), cara_cep({{-0.4, 5}, {0.4, 5}})});
  fustes[2] = solido_cep({cara_cep({{2, 2}, {3, 2}}), cara_cep({{2.1, 5}, {2.9, 5}})});
  const auto arriba = croquis([&](TArchivoTexto& f) {
    acota_ancho_fuste_superior(f, atrib, 2, fustes, 6, "D3");
  });
  // At 6 + 3h for both; the text h/3 above the line.
  const std::vector<std::string> esperado_arriba = {
      "T D3 -0.18,6.6 0.18 1",    "L -0.6,6.54 0.6,6.54 1 1", "M 1 0.4,6.54", "M 1 -0.4,6.54",
      "T D3 2.32,6.6 0.18 1",     "L 1.9,6.54 3.1,6.54 1 1",  "M 1 2.9,6.54", "M 1 2.1,6.54",
  };
  EXPECT_EQ(arriba, esperado_arriba);
  // 3h below each shaft's own bottom face.
  const auto abajo = croquis([&](TArchivoTexto& f) {
    acota_ancho_fuste_inferior(f, atrib, 2, fustes, "D4");
  });
  const std::vector<std::string> esperado_abajo = {
      "T D4 -0.18,0.52 0.18 1",   "L -0.7,0.46 0.7,0.46 1 1", "M 1 0.5,0.46", "M 1 -0.5,0.46",
      "T D4 2.32,1.52 0.18 1",    "L 1.8,1.46 3.2,1.46 1 1",  "M 1 3,1.46",   "M 1 2,1.46",
  };
  EXPECT_EQ(abajo, esperado_abajo);
}

TEST_F(CotasElementosPilas, CortesYAlturaDelFusteSegunElCroquis) {
  ListaFustesPila fustes;
  fustes[1] = caja_cep(-2, 0, -1, 4);
  fustes[2] = caja_cep(1, 0, 2, 4);
  const auto l = croquis([&](TArchivoTexto& f) {
    Cota_Fuste(f, atrib, ext, 1, fustes, 3, "B");
  });
  // h = 0.35: cut level 2 + 3h; the upper arrow 2h left of the shaft, the lower 3h right of it,
  // both pointing up, their letters in the arrows' colour 5; "H" 3h right of the footing's edge.
  const std::vector<std::string> esperado = {
      "F -3.8561,3.05 -2.7,3.7788",  "T A -4.45,3.775 0.35 5", "F 0.05,3.05 1.2061,3.7788",
      "T A 1.45,3.775 0.35 5",       "T H 4.4,1.825 0.35 1",   "L 4.05,4.2 4.05,-0.2 1 1",
      "M 1 4.05,4",                  "M 1 4.05,0",
  };
  EXPECT_EQ(l, esperado);
  EXPECT_DOUBLE_EQ(ext.fuste.x_min, -2);

  // Where each "H" line stands: beside its own shaft in a frontal view of several shafts,
  // beside the footing otherwise.
  struct Caso {
    const char* letra;
    int n;
    std::vector<std::string> alturas;
  };
  const std::vector<Caso> casos = {
      {"A", 2, {"L 0.05,4.2 0.05,-0.2 1 1", "L 3.05,4.2 3.05,-0.2 1 1"}},
      {"A", 1, {"L 4.05,4.2 4.05,-0.2 1 1"}},
      {"B", 2, {"L 4.05,4.2 4.05,-0.2 1 1", "L 4.05,4.2 4.05,-0.2 1 1"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.letra) + std::to_string(c.n));
    const auto m = croquis([&](TArchivoTexto& f) {
      Cota_Fuste(f, atrib, ext, c.n, fustes, 3, c.letra);
    });
    std::vector<std::string> alturas;
    int flechas = 0;
    for (const std::string& s : m) {
      if (s.rfind("L ", 0) == 0) alturas.push_back(s);
      if (s.rfind("F ", 0) == 0) ++flechas;
    }
    EXPECT_EQ(alturas, c.alturas);
    EXPECT_EQ(flechas, 2 * c.n);
  }
}

TEST_F(CotasElementosPilas, AnchoDeFusteYApoyosEnPlantaSegunElCroquis) {
  ext.zapata = {-3, -2, 3, 2};
  ext.fuste = {-1.25, -1, 1.25, 1};
  const auto ancho = croquis([&](TArchivoTexto& f) { acota_ancho_fuste_planta(f, atrib, ext); });
  // A quarter of the way from the footing's edge (-2) to the shaft's (-1).
  const std::vector<std::string> esperado_ancho = {
      "T 2.50 -0.36,-1.68 0.18 1", "L -1.45,-1.75 1.45,-1.75 1 1", "M 1 -1.25,-1.75",
      "M 1 1.25,-1.75"};
  EXPECT_EQ(ancho, esperado_ancho);

  // Three bearings 0.4 wide centred at x = -1, 0, 1.5 on y = 0.5; the chain three quarters of the
  // way, the second spacing in the colour the marks left; the note at (xm + d/2, e/2).
  ListaApoyosPila apoyos;
  apoyos[1] = caja_cep(-1.2, 0.35, -0.8, 0.65);
  apoyos[2] = caja_cep(-0.2, 0.35, 0.2, 0.65);
  apoyos[3] = caja_cep(1.3, 0.35, 1.7, 0.65);
  const auto neoprenos = croquis([&](TArchivoTexto& f) {
    acota_neoprenos_planta(f, atrib, ext, apoyos, 3, true);
  });
  const std::vector<std::string> esperado_neoprenos = {
      "T 1.00 -0.86,-1.18 0.18 1",
      "L -1.2,-1.25 0.2,-1.25 1 1",
      "M 1 -1,-1.25",
      "M 1 0,-1.25",
      "T 1.50 0.39,-1.18 0.18 5",
      "L -0.2,-1.25 1.7,-1.25 5 1",
      "M 1 0,-1.25",
      "M 1 1.5,-1.25",
      "T APOYOS DE NEOPRENOS 0.975,1 0.18 1",
      "L 0.775,0.93 0.975,0.93 1 1",
      "T (VER DETALLE) 0.975,0.73 0.18 1",
      "D 0.775,0.93 -1,0.5 1",
      "D 0.775,0.93 1.5,0.5 1",
  };
  EXPECT_EQ(neoprenos, esperado_neoprenos);
  EXPECT_DOUBLE_EQ(atrib.Directriz1, 0.2);
  EXPECT_DOUBLE_EQ(atrib.Directriz2, 1.0);

  // Without the note the chain ends the drawing; one bearing draws nothing, note or not.
  const auto sin_nota = croquis([&](TArchivoTexto& f) {
    acota_neoprenos_planta(f, atrib, ext, apoyos, 3, false);
  });
  EXPECT_EQ(sin_nota, std::vector<std::string>(esperado_neoprenos.begin(),
                                               esperado_neoprenos.begin() + 8));
  const auto uno = croquis([&](TArchivoTexto& f) {
    acota_neoprenos_planta(f, atrib, ext, apoyos, 1, true);
  });
  EXPECT_TRUE(uno.empty());
  EXPECT_DOUBLE_EQ(ext.neopreno.x_min, -1.2);  // the quadruple still takes bearing 1
}

}  // namespace
