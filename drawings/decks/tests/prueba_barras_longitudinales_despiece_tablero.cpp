// The longitudinal slab bars of the deck bar schedule: the bar file lines of a small slab counted
// by hand (counts from width and spacing, halves to even; lengths rounded up to the hundredth;
// laps and deck-end hooks), the zone width of each family, a two-group bar whose anchorages
// differ, the 12 m memo line, the minimum hook, and the readers of a bar description with their
// message boxes.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/avisos.hpp"
#include "common/texto.hpp"
#include "drawings/decks/reinforcement/barras_longitudinales_despiece_tablero.hpp"
#include "drawings/decks/tests/ayuda_tablero.hpp"
#include "drawings/shell/anclajes_planos.hpp"

namespace {

// The outline of a small slab (m), points as listas_barras_tablero.hpp numbers them. Widths:
// left cantilever 2.47 (top and underside), right cantilever 2.25, between the roots 5.28,
// bottom 3.70, between the web tops 4.50; the right web: a 0.5 chamfer (0.4 by 0.3) and a flat
// 0.5 stretch; tip thickness 0.30.
constexpr double kXBld[10] = {0.0, 10.0, 10.0, 7.75, 7.25, 6.85, 3.15, 2.75, 2.47, 0.0};
constexpr double kYBld[10] = {0.0, 0.0, -0.3, -0.5, -0.5, -0.8, -0.8, -0.5, -0.5, -0.3};

class BarrasLongitudinalesDespieceTablero : public PruebaTablero {
 protected:
  void SetUp() override {
    PruebaTablero::SetUp();
    avisos_registrados().limpia();
    for (int j = 1; j <= 10; ++j) {
      x[j] = kXBld[j - 1];
      y[j] = kYBld[j - 1];
    }
    // Anchorages (bottom, top) for a deck concrete of 300.
    ArchivoCpa = sistema("obra.cpa");
    escribe_lineas_tablero("obra.cpa", {"**ANCLAJES_TOLVEX", "300", "12 0.40 0.55", "16 0.58 0.83",
                                        "20 0.80 1.10", "25 1.00 1.40"});
    escribe_lineas_tablero("obra.dat", {"**DATOS_GENERALES", "3 10", "**CARACTERISTICAS_MATERIALES",
                                        "1.0 HP-40", "150 300 250 250 1.5", "5100 1.15"});
  }

  static Reg_ListaBarras lista(const std::vector<std::string>& tramos) {
    Reg_ListaBarras l;
    l[1] = std::to_string(tramos.size());
    for (int i = 0; i < static_cast<int>(tramos.size()); ++i) l[i + 2] = tramos[i];
    return l;
  }

  // Runs a generator on an open "despiece.txt" and returns the file's lines.
  template <typename Generador>
  std::vector<std::string> genera(Generador g) {
    TArchivoTexto f;
    f.asigna(sistema("despiece.txt"));
    f.crea();
    g(f);
    f.cierra();
    std::vector<std::string> lineas;
    std::string bytes = lee_bytes("despiece.txt");
    for (std::size_t p; (p = bytes.find("\r\n")) != std::string::npos; bytes.erase(0, p + 2)) {
      lineas.push_back(bytes.substr(0, p));
    }
    EXPECT_TRUE(bytes.empty()) << "every line ends in CR LF";
    return lineas;
  }

  TContornoSeccion x, y;
  ValoresForma v;
};

TEST_F(BarrasLongitudinalesDespieceTablero, CentralSuperiorContadaAMano) {
  // Three runs over a seat of 0.45: the end runs reach 0.40 past their length with the 0.15 hook
  // and one lap; the middle one laps at both ends; 4.003 is raised to 4.01. Width 5.28 at 0.20:
  // nint(26.4) + 1 = 27 bars.
  const auto l = lista({"23,í16a0.20,5.00", "24,í25a0.20,4.003", "25 ,í16a0.20,5.00"});
  const auto lineas = genera([&](TArchivoTexto& f) {
    genera_longitudinal_central_sup(l, x, y, 1.0, f, "SUP", 0.45, v);
  });
  EXPECT_EQ(lineas, (std::vector<std::string>{
                        "23 27 16 6.38 172.26 4 0.83 2 0 0 0.00 0.00 0.00", "5.40 0.15",
                        "24 27 25 6.81 183.87 3 1.40 2 0 0 0.00 0.00 0.00", "4.01 0.15",
                        "25 27 16 6.38 172.26 5 0.83 2 0 0 0.00 0.00 0.00", "5.40 0.15"}));
  EXPECT_DOUBLE_EQ(v[1], 5.40);
  EXPECT_DOUBLE_EQ(v[2], 0.15);
  EXPECT_TRUE(memo_tablero.empty());
  EXPECT_TRUE(avisos().avisos.empty());
}

TEST_F(BarrasLongitudinalesDespieceTablero, AnchoDeCadaFamiliaYFactorDeEsviaje) {
  // One run each (the last type), spacing 0.20 unless said; the count is the second field.
  using G = std::function<void(const Reg_ListaBarras&, TArchivoTexto&, double c)>;
  struct Caso {
    const char* familia;
    G genera;
    double c;
    std::string descripcion;
    int n1, tipo, n2;
  };
  auto tv = [&](auto fn, int sw) {
    return G([&, fn, sw](const Reg_ListaBarras& l, TArchivoTexto& f, double c) {
      fn(l, x, y, c, f, "SUP", 0.45, v, sw);
    });
  };
  auto sv = [&](auto fn) {
    return G([&, fn](const Reg_ListaBarras& l, TArchivoTexto& f, double c) {
      fn(l, x, y, c, f, "SUP", 0.45, v);
    });
  };
  const std::vector<Caso> casos = {
      {"izq sup 2.47", tv(genera_longitudinal_voladizo_izq_sup, 0), 1.0, "í16a0.20", 13, 5, 0},
      {"izq sup skewed", tv(genera_longitudinal_voladizo_izq_sup, 0), 0.8, "í16a0.20", 11, 5, 0},
      {"izq sup, switch: no skew", tv(genera_longitudinal_voladizo_izq_sup, 1), 0.8,
       "í16a0.20+í12a0.50", 13, 5, 6},
      {"der sup 2.25 at 0.50: halves to even", sv(genera_longitudinal_voladizo_der_sup), 1.0,
       "í16a0.50", 5, 5, 0},
      {"izq inf 2.47", sv(genera_longitudinal_voladizo_izq_inf), 1.0, "í16a0.20", 13, 2, 0},
      {"der inf 2.25", sv(genera_longitudinal_voladizo_der_inf), 1.0, "í16a0.20", 12, 2, 0},
      {"der inf skewed", sv(genera_longitudinal_voladizo_der_inf), 0.8, "í16a0.50", 5, 2, 0},
      {"central sup 5.28", sv(genera_longitudinal_central_sup), 1.0, "í16a0.20", 27, 5, 0},
      {"central inf 3.70 less covers", tv(genera_longitudinal_central_inf, 0), 1.0,
       "í16a0.20+í12a0.20", 19, 2, 19},
      {"central inf, switch: web tops, no skew", tv(genera_longitudinal_central_inf, 1), 0.5,
       "í16a0.20+í12a0.20", 23, 2, 10},
      {"torsion: both faces of 0.4 + 0.4", sv(genera_longitudinal_torsion_lateral), 1.0,
       "í16a0.20+í12a0.40", 10, 2, 6},
  };
  for (const auto& caso : casos) {
    const auto l = lista({"7," + caso.descripcion + ",3.00"});
    const auto lineas = genera([&](TArchivoTexto& f) { caso.genera(l, f, caso.c); });
    ASSERT_EQ(lineas.size(), 2u) << caso.familia;
    std::vector<std::string> campos;
    std::string resto = lineas[0] + " ";
    for (int p; (p = posicion(" ", resto)) > 0; resto = copia_desde(resto, p + 1)) {
      campos.push_back(copia(resto, 1, p - 1));
    }
    ASSERT_EQ(campos.size(), 13u) << caso.familia;
    EXPECT_EQ(campos[1], std::to_string(caso.n1)) << caso.familia;
    EXPECT_EQ(campos[5], std::to_string(caso.tipo)) << caso.familia;
    EXPECT_EQ(campos[7], "2") << caso.familia;
    EXPECT_EQ(campos[8], std::to_string(caso.n2)) << caso.familia;
  }
}

TEST_F(BarrasLongitudinalesDespieceTablero, DosGruposConservanCadaUnoSuLongitud) {
  // Bottom face: anchorage 0.58 for 16, 0.40 for 12. One run of 8.50 over a seat of 0.45: 8.90
  // straight, hook 0.15; L1 = 9.63, L2 = 9.45 (its own anchorage), 19 bars of each group.
  const auto l = lista({"101,í16a0.20+í12a0.20,8.50"});
  const auto lineas = genera([&](TArchivoTexto& f) {
    genera_longitudinal_central_inf(l, x, y, 1.0, f, "INF", 0.45, v, 0);
  });
  EXPECT_EQ(lineas, (std::vector<std::string>{
                        "101 19 16 9.63 182.97 2 0.58 2 19 12 9.45 179.55 0.40", "8.90 0.15"}));

  // Two middle runs of a four-run block lap twice with their own anchorage.
  const auto l4 = lista({"1,í16a0.20,1.00", "2,í16a0.20+í12a0.20,2.00",
                         "3,í12a0.20+í16a0.20,2.00", "4,í16a0.20,1.00"});
  const auto lineas4 = genera([&](TArchivoTexto& f) {
    genera_longitudinal_central_inf(l4, x, y, 1.0, f, "INF", 0.45, v, 0);
  });
  ASSERT_EQ(lineas4.size(), 8u);
  EXPECT_EQ(lineas4[2], "2 19 16 3.16 60.04 3 0.58 2 19 12 2.80 53.20 0.40");
  EXPECT_EQ(lineas4[4], "3 19 12 2.80 53.20 3 0.40 2 19 16 3.16 60.04 0.58");
  EXPECT_EQ(lineas4[6], "4 19 16 2.13 40.47 2 0.58 2 0 0 0.00 0.00 0.00");
}

TEST_F(BarrasLongitudinalesDespieceTablero, BarraDeMasDeDoceMetrosSeAvisaYNoSeCorta) {
  // 11.50 + 0.40 + 0.15 + 0.83 = 12.88: told once per group above 12 m, written whole.
  const auto l = lista({"101,í16a0.20,11.50"});
  const auto lineas = genera([&](TArchivoTexto& f) {
    genera_longitudinal_central_sup(l, x, y, 1.0, f, "SUP", 0.45, v);
  });
  EXPECT_EQ(lineas[0], "101 27 16 12.88 347.76 5 0.83 2 0 0 0.00 0.00 0.00");
  EXPECT_EQ(memo_tablero,
            (std::vector<std::string>{"la barra 101 sobrepasa la longitud de 12mts."}));

  memo_tablero.clear();
  const auto l2 = lista({"102,í16a0.20+í12a0.20,11.50", "103,í16a0.20,11.00"});
  genera([&](TArchivoTexto& f) {
    genera_longitudinal_central_sup(l2, x, y, 1.0, f, "SUP", 0.45, v);
  });
  EXPECT_EQ(memo_tablero, (std::vector<std::string>{
                              "la barra 102 sobrepasa la longitud de 12mts.",
                              "la barra 102 sobrepasa la longitud de 12mts.",
                              "la barra 103 sobrepasa la longitud de 12mts."}));
}

TEST_F(BarrasLongitudinalesDespieceTablero, PatillaMinima) {
  const struct {
    int diametro;
    double patilla;
    std::string memo;
  } casos[] = {
      {16, 0.10, "la barra 7 Necesita una patilla mínima de :0.112"},  // 7 d / 1000
      {16, 0.112, ""},
      {20, 0.16, "la barra 7 Necesita una patilla mínima de :0.17"},  // 8.5 d / 1000
      {25, 0.25, ""},
  };
  for (const auto& c : casos) {
    memo_tablero.clear();
    comprueba_patilla_minima(c.diametro, c.patilla, "7 ");
    EXPECT_EQ(memo_tablero, c.memo.empty() ? std::vector<std::string>{}
                                           : std::vector<std::string>{c.memo})
        << c.diametro << " " << c.patilla;
  }

  // Through a generator: a 0.15 tip leaves a 0.05 hook, short for a bar of 12 at a deck end.
  y[1] = y[2] = -0.15;
  const auto l = lista({"21,í12a0.20,3.00", "22,í12a0.20,3.00"});
  genera([&](TArchivoTexto& f) {
    genera_longitudinal_voladizo_izq_sup(l, x, y, 1.0, f, "SUP", 0.45, v, 0);
  });
  EXPECT_EQ(memo_tablero, (std::vector<std::string>{
                              "la barra 21Necesita una patilla mínima de :0.084",
                              "la barra 22Necesita una patilla mínima de :0.084"}));
}

TEST_F(BarrasLongitudinalesDespieceTablero, LecturaDeLaDescripcionYSusAvisos) {
  struct Caso {
    std::string entrada;
    int grupo;
    std::string diametro_texto, separacion_texto;
    int diametro;
    double separacion;
    std::string aviso;
  };
  const std::vector<Caso> casos = {
      {"5,í16a0.20+í12a0.25,3.0", 1, "16", "0.20", 16, 0.20, ""},
      {"5,í16a0.20+í12a0.25,3.0", 2, "12", "0.25", 12, 0.25, ""},
      {"5,íXXa0.20+í12a0.25,3.0", 1, "XX", "0.20", 0, 0.20, "Error Convirtiendo diámetro 1"},
      {"5,í16a0.2x+í12a0.25,3.0", 1, "16", "0.2x", 16, 0, "Error Convirtiendo separación 1"},
      {"5,í16a0.20+í1Xa0.25,3.0", 2, "1X", "0.25", 0, 0.25, "Error Convirtiendo diámetro 2"},
      {"5,í16a0.20+í12a0..5,3.0", 2, "12", "0..5", 12, 0, "Error Convirtiendo separación 2"},
      {"5,í16a0.20,3.0", 2, "0", "0", 0, 0.0, ""},
      // One group: texts only, nothing converted nor told.
      {"5,íXXa0.20,3.0", 1, "XX", "0.20", -1, -1.0, ""},
      {"5,4Cí12a0.30,3.0", 1, "12", "0.30", -1, -1.0, ""},
  };
  for (const auto& c : casos) {
    avisos_registrados().limpia();
    std::string td, ts;
    double s = -1.0;
    int d = -1;
    if (c.grupo == 1) {
      separa_diametro_separacion_1(c.entrada, td, ts, s, d);
    } else {
      separa_diametro_separacion_2(c.entrada, td, ts, s, d);
    }
    EXPECT_EQ(td, c.diametro_texto) << c.entrada;
    EXPECT_EQ(ts, c.separacion_texto) << c.entrada;
    if (c.aviso.empty()) {
      EXPECT_EQ(d, c.diametro) << c.entrada;
      EXPECT_DOUBLE_EQ(s, c.separacion) << c.entrada;
      EXPECT_TRUE(avisos().avisos.empty()) << c.entrada;
    } else {
      EXPECT_EQ(avisos().avisos, (std::vector<Aviso>{{TipoAviso::Mensaje, c.aviso}})) << c.entrada;
    }
  }
}

TEST_F(BarrasLongitudinalesDespieceTablero, SeparacionNulaNoDivide) {
  // A spacing that reads as 0 gives no count: the run is told and left out, the others written.
  const auto l = lista({"8,í16a0.00,3.00", "9,í16a0.20,3.00"});
  const auto lineas = genera([&](TArchivoTexto& f) {
    genera_longitudinal_central_sup(l, x, y, 1.0, f, "SUP", 0.45, v);
  });
  ASSERT_EQ(lineas.size(), 2u);
  EXPECT_EQ(lineas[0], "9 27 16 4.38 118.26 5 0.83 2 0 0 0.00 0.00 0.00");
  EXPECT_EQ(memo_tablero, (std::vector<std::string>{
                              "la barra 8 sin separación válida en \"8,í16a0.00,3.00\""}));
}

}  // namespace
