// The drawing steps after the views of a panel entry, on hand-set outline points and a
// hand-written cutting schedule: which bands are dimensioned and marked and which stirrup-band
// positions are drawn for one and for three stirrup levels; the footing bars cut in the side
// view (the half spacing of position 16, its mend with neither spacing nor count, the tests of
// position 11); the transverse bars of the panel point file and its bad input; the titles.
//
// Outline points (drawing units): front view foot FRO(2) at y = 0, panel from x = 0 (FRO(1)) to
// x = 2 (FRO(14)), FRO(17) at y = 2.8, FRO(15) at y = 3.05; the side view from the other face
// OCU(2) at (60, 0). Stirrup level heights h(1) = 0.5, h(2) = 1.5; H1 = 3.0, H2 = 3.4. Covers
// r1 = r2 = 0.05, r3 = 0.04.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/texto.hpp"
#include "drawings/culverts/crea_murotipo.hpp"
#include "drawings/culverts/dibujo_barras_murotipo.hpp"
#include "drawings/culverts/dibujo_cortes_murotipo.hpp"
#include "drawings/culverts/tests/ayuda_murotipo.hpp"
#include "drawings/detailing/tests/ayuda_ajustes_etiquetas.hpp"
#include "drawings/detailing/tests/ayuda_despiece.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "dxf/entidades_dxf.hpp"
#include "dxf/tests/ayuda_entidades_dxf.hpp"

namespace {

class CortesMurotipo : public PruebaMurotipo {
 protected:
  void SetUp() override {
    PruebaMurotipo::SetUp();
    reinicia_ajustes_dxf();
    reinicia_contador_entidades_dxf();
    avisos_registrados().limpia();
    EscalaDibujo = 1.0;
    AtributosDXF = Reg_AtribDXF{};
    // The dimension, label and axis-mark fields without a design value.
    fija_ajustes_dibujo_barras_prueba();
    const std::vector<std::pair<std::string, std::string>> campos = {
        {"Edit429", "0.1"},  {"Edit430", "0.2"}, {"Edit431", "0.05"}, {"Edit432", "0.062"},
        {"Edit433", "6"},    {"Edit434", "0.5"}, {"Edit435", "0.3"},  {"Edit413", "0.2"}};
    for (const auto& [c, v] : campos) AjustesDXF.FijaTexto(c, v);
    AlturaTexto2 = 0.15;
    AlturaTexto3 = 0.1;
    AlturaTexto4 = 0.2;
    for (ContornoVistaMurotipo* c : {&contorno_vista_1, &contorno_vista_2, &contorno_vista_3,
                                     &contorno_vista_4, &contorno_vista_6})
      *c = ContornoVistaMurotipo{};
    auto& fro = contorno_vista_1;
    fro.x[1] = 0.0, fro.y[1] = 3.0;
    fro.x[2] = 0.0, fro.y[2] = 0.0;
    fro.x[14] = 2.0, fro.y[14] = 3.4;
    fro.x[15] = 0.3, fro.y[15] = 3.05;
    fro.x[16] = 1.7, fro.y[16] = 3.05;
    fro.x[17] = 0.3, fro.y[17] = 2.8;
    fro.x[18] = 1.7, fro.y[18] = 2.8;
    contorno_vista_3.x[2] = 60.0;
    contorno_vista_3.x[11] = 61.0;
    contorno_vista_3.x[14] = 60.0;
    armadura.recubrimiento_1 = 0.05;
    armadura.recubrimiento_2 = 0.05;
    armadura.recubrimiento_3 = 0.04;
    geometria.H1 = 3.0;
    geometria.H2 = 3.4;
    geometria.HD = 0.1;
    geometria.cotas_cercos[1] = 0.5;
    geometria.cotas_cercos[2] = 1.5;
  }

  void TearDown() override {
    reinicia_ajustes_dxf();
    AtributosDXF = Reg_AtribDXF{};
    PruebaMurotipo::TearDown();
  }

  void escribe_despiece(const std::vector<std::vector<std::string>>& posiciones) {
    std::vector<std::string> l;
    for (const auto& p : posiciones) l.insert(l.end(), p.begin(), p.end());
    l.push_back("fin");
    escribe_lineas_murotipo("obraMed1.des", l);
  }

  // Runs one step for entry j into a fresh entity file and returns its entities.
  template <typename Paso>
  std::vector<EntidadDxfLeida> ejecuta(Paso paso, int j = 1) {
    TArchivoTexto f;
    f.asigna(sistema("cortes.ent"));
    EXPECT_TRUE(f.crea());
    EntradaArmaduraMurotipo e{f, armadura, geometria, muros, 1, 1, 1, j, opciones};
    try {
      paso(e);
    } catch (...) {
      f.cierra();
      throw;
    }
    f.cierra();
    return lee_entidades_dxf(lineas_host(host("cortes.ent")));
  }

  // The positions named by the "Dibujando Barra" memo lines, in order.
  std::vector<int> posiciones_memo() const {
    std::vector<int> r;
    const std::string prefijo = "Dibujando Barra  :  ";
    for (const auto& l : memo_murotipo)
      if (l.rfind(prefijo, 0) == 0) r.push_back(std::stoi(l.substr(prefijo.size())));
    return r;
  }

  datos_muros_ARMADURA_prefabricado armadura;
  geometria_panel_prefabricado geometria;
  DATOS_CANT_MURO_PREFABRICADO muros;
  OpcionesDibujoBarra opciones;
};

// The circles of a bar diameter among the entities.
std::vector<EntidadDxfLeida> circulos_cortes_murotipo(const std::vector<EntidadDxfLeida>& e,
                                                      int phi) {
  std::vector<EntidadDxfLeida> r;
  for (const auto& u : e)
    if (u.tipo == "CIRCLE" && std::abs(u.altura - phi / 2000.0) < 1e-9) r.push_back(u);
  return r;
}

// Bands, stirrup bands and level sections for one and three stirrup levels. With a schedule that
// holds none of their positions the step is silent (no "Dibujando Barra" line, no "No existe la
// cabecera" probe) and what is left to see is the band dimensions (texts with two decimals) and
// the axis marks; positions 40 to 42, which the wall's bar definitions hold, make the one
// closing line, each named once. With a schedule holding them all, the memo gives the order of
// the positions.
TEST_F(CortesMurotipo, BandasSegunNumeroDeNivelesDeCercos) {
  struct Caso {
    int niveles;
    std::vector<int> posiciones;
    std::vector<std::string> cotas;
    std::vector<std::string> ejes;
    std::string faltas;  // the closing line: the band and single bars of H8, in the order met
  };
  const Caso casos[] = {
      {1,
       {40, 40, 41, 41, 42, 42, 30, 31, 0, 0, 52, 45, 46, 45, 46, 48, 47, 20, 55, 56},
       // E: band 1 (0.50); F: F1 0.25, F2 from the foot to FRO(17) 2.80, F3 and F4 of length 0.
       {"0.25", "0.50", "2.80"},
       {"E1"},
       "Posiciones sin despiece, no dibujadas: M1T1 #40 #41 #42"},
      {3,
       {40, 40, 41, 41, 42, 42, 30, 33, 32, 31, 52, 45, 46,
        45, 46, 48, 47, 20, 55, 56,
        45, 46, 48, 20, 21, 55, 56,
        45, 46, 48, 20, 21, 22, 55, 56},
       // E: 0.50, 1.00, (H1 + H2)/2 - h(2) = 1.70; F: 0.25, 2.80 - 1.50 = 1.30, 1.00, 0.50.
       {"0.25", "0.50", "0.50", "1.00", "1.00", "1.30", "1.70"},
       {"E1", "E2", "E3"},
       "Posiciones sin despiece, no dibujadas: M1T1 #40 #41 #42"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.niveles);
    geometria.numero_cercos = c.niveles;

    memo_murotipo.clear();
    reinicia_posiciones_sin_despiece_murotipo();
    escribe_despiece({posicion_des_corte_prueba(99, 10, 0.20, -1000)});
    escribe_lineas_murotipo("obraMed1.tMp1", {"#40", "#41", "#42", "#99"});
    const auto ent = ejecuta(dibuja_bandas_cercos_murotipo);
    EXPECT_TRUE(posiciones_memo().empty());
    for (const auto& l : memo_murotipo)
      EXPECT_EQ(l.rfind("No existe la cabecera", 0), std::string::npos) << l;
    EXPECT_EQ(linea_posiciones_sin_despiece_murotipo(), c.faltas);

    std::vector<std::string> cotas, ejes;
    const std::regex cota(R"(\d+\.\d\d)");
    for (const auto& u : ent) {
      if (u.tipo != "TEXT") continue;
      if (std::regex_match(u.texto, cota)) cotas.push_back(u.texto);
      if (u.texto.size() == 2 && u.texto[0] == 'E') ejes.push_back(u.texto);
    }
    std::sort(cotas.begin(), cotas.end());
    EXPECT_EQ(cotas, c.cotas);
    ejes.erase(std::unique(ejes.begin(), ejes.end()), ejes.end());
    EXPECT_EQ(ejes, c.ejes);
    EXPECT_DOUBLE_EQ(opciones.FactorTexto, 1.0);

    memo_murotipo.clear();
    reinicia_posiciones_sin_despiece_murotipo();
    std::vector<std::vector<std::string>> todas;
    for (int p : std::set<int>(c.posiciones.begin(), c.posiciones.end()))
      todas.push_back(posicion_des_corte_prueba(p, 10, 0.20, -1000));
    escribe_despiece(todas);
    ejecuta(dibuja_bandas_cercos_murotipo);
    EXPECT_EQ(posiciones_memo(), c.posiciones);
    EXPECT_EQ(linea_posiciones_sin_despiece_murotipo(), "");
  }
  reinicia_posiciones_sin_despiece_murotipo();
}

// A not-given separation of the first earth-face bar must not throw the second bar's row 1000 m
// out of the section: it counts as nothing, with a memo line.
TEST_F(CortesMurotipo, SeparacionNoDadaNoDesplazaLaCaraDeTierras) {
  escribe_despiece({posicion_des_corte_prueba(21, 10, 0.20, -1000)});
  geometria.numero_cercos = 2;
  auto& ce = contorno_vista_4;
  ce.x[65] = 95.3, ce.y[65] = 0.0;  // S4 and S5 of section 4 (level 2)
  ce.x[66] = 95.3, ce.y[66] = 1.0;
  armadura.armadura_muro_prefabricado.refuerzo_cara_tierras[1].SEP_V = -1000.0;
  const auto barras = circulos_cortes_murotipo(ejecuta(dibuja_bandas_cercos_murotipo), 10);
  ASSERT_FALSE(barras.empty());
  for (const auto& b : barras) EXPECT_NEAR(b.x1, 95.3, 0.1);
  EXPECT_TRUE(memo_tiene_murotipo("Separación SEP_V del refuerzo 1 no dada: se toma 0"));
}

// J1: the bars of position 16 run from a below LAT(31); a = s/2 + r1 with s its spacing or, with
// no spacing, the plan's width (PL(101) - PL(100) = 1.2) over its count. With neither, the two
// drawings of position 16 are skipped with a memo line and the step goes on.
TEST_F(CortesMurotipo, MediaSeparacionDeLaPosicion16) {
  struct Caso {
    double s1;
    int n1;
    double a;  // < 0: not drawn
  };
  const Caso casos[] = {{0.20, -1000, 0.15}, {-1000.0, 4, 0.20}, {-1000.0, 0, -1.0}};
  auto& lat = contorno_vista_2;
  lat.x[31] = 30.0, lat.y[31] = 0.0;
  lat.x[32] = 30.0, lat.y[32] = 0.6;
  lat.x[37] = 34.0, lat.y[37] = 0.0;
  lat.x[36] = 34.0, lat.y[36] = 0.6;
  contorno_vista_6.y[100] = 0.0;
  contorno_vista_6.y[101] = 1.2;
  const double d = 0.05 + 16 / 2000.0;  // the row's move inwards: cover + Ø/2
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.a);
    memo_murotipo.clear();
    escribe_despiece({posicion_des_corte_prueba(16, 16, c.s1, c.n1),
                      posicion_des_corte_prueba(15, 12, 0.20, -1000),
                      posicion_des_corte_prueba(14, 12, 0.20, -1000),
                      posicion_des_corte_prueba(13, 12, 0.20, -1000)});
    const auto barras =
        circulos_cortes_murotipo(ejecuta(dibuja_barras_zapata_lateral_murotipo), 16);
    double y_min = 1e9;
    for (const auto& b : barras)
      if (std::abs(b.x1 - (30.0 - d)) < 1e-6) y_min = std::min(y_min, b.y1);
    const std::string salto =
        "Posición 16 sin separación ni número de barras: no se dibuja en sección";
    if (c.a < 0) {
      EXPECT_TRUE(barras.empty());
      EXPECT_EQ(std::count(memo_murotipo.begin(), memo_murotipo.end(), salto), 2);
    } else {
      EXPECT_NEAR(y_min, -c.a + d, 1e-9);
      EXPECT_FALSE(memo_tiene_murotipo(salto));
    }
    // The later rows run whatever position 16 gave.
    const std::vector<int> resto = {15, 14, 13};
    const auto p = posiciones_memo();
    EXPECT_TRUE(std::search(p.begin(), p.end(), resto.begin(), resto.end()) != p.end());
  }
}

// J6: position 11 is named on the memo before each test, drawn or not; its first row (x from
// LAT(39) to LAT(32)) is left out when LAT(33) and LAT(32) are 0.1 or less apart in x.
TEST_F(CortesMurotipo, Posicion11SegunElTalonDeLaZapata) {
  struct Caso {
    double y39, x33;
    int memos;
    bool primera_fila, segunda_fila;
  };
  const Caso casos[] = {
      {0.2, 30.05, 2, false, true},
      {0.2, 31.0, 2, true, true},
      {0.6, 31.0, 1, true, false},  // one row, from LAT(36) to LAT(32)
  };
  escribe_despiece({posicion_des_corte_prueba(11, 20, 0.20, -1000)});
  auto& lat = contorno_vista_2;
  lat.x[39] = 31.0;
  lat.x[32] = 30.0, lat.y[32] = 0.6;
  lat.y[33] = 0.6;
  lat.x[35] = 32.0, lat.y[35] = 0.0;
  lat.x[36] = 33.0, lat.y[36] = 0.6;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.x33);
    memo_murotipo.clear();
    lat.y[39] = c.y39;
    lat.x[33] = c.x33;
    const auto barras =
        circulos_cortes_murotipo(ejecuta(dibuja_barras_zapata_lateral_murotipo), 20);
    const auto p = posiciones_memo();
    EXPECT_EQ(std::count(p.begin(), p.end(), 11), c.memos);
    const bool izquierda = std::any_of(barras.begin(), barras.end(),
                                       [](const auto& b) { return b.x1 < 31.5; });
    const bool derecha = std::any_of(barras.begin(), barras.end(),
                                     [](const auto& b) { return b.x1 > 32.5; });
    if (c.memos == 2) {
      EXPECT_EQ(izquierda, c.primera_fila);
      EXPECT_EQ(derecha, c.segunda_fila);
    } else {
      EXPECT_TRUE(izquierda && derecha);  // the single row spans both
    }
  }
}

// The panel point file: its first line skipped, the lines of other entries skipped, six
// positions cut for each line of the entry; a file with only its first line draws nothing.
TEST_F(CortesMurotipo, PuntosTransversalesDeLaEntrada) {
  const std::string puntos =
      ",1.000 0.500,2.000 0.500,3.000 0.500,4.000 0.500,1.000 0.000,2.000 0.000,3.000 0.000,"
      "4.000 0.000";
  struct Caso {
    std::vector<std::string> lineas;
    int j;
    std::vector<int> posiciones;
  };
  const Caso casos[] = {
      {{".", "1 1 1 2 1" + puntos, "1 1 1 1 1" + puntos}, 1, {2, 5, 1, 4, 3, 6}},
      {{".", "1 1 1 2 1" + puntos, "1 1 1 2 2" + puntos}, 2, {2, 5, 1, 4, 3, 6, 2, 5, 1, 4, 3, 6}},
      {{"."}, 1, {}},
  };
  std::vector<std::vector<std::string>> posiciones;
  for (int p = 1; p <= 6; ++p) posiciones.push_back(posicion_des_corte_prueba(p, 12, 0.20, -1000));
  escribe_despiece(posiciones);
  for (const Caso& c : casos) {
    memo_murotipo.clear();
    escribe_lineas_murotipo("PTOSM1T1", c.lineas);
    const auto ent = ejecuta(dibuja_puntos_transversales_murotipo, c.j);
    EXPECT_EQ(posiciones_memo(), c.posiciones);
    if (c.posiciones.empty()) {
      EXPECT_TRUE(ent.empty());
    }
  }
}

// Bad panel point files end the request with the error of what went wrong, after the warning box
// when the file does not open.
TEST_F(CortesMurotipo, ArchivoDePuntosTransversalesErroneo) {
  const std::string puntos =
      ",1 0.5,2 0.5,3 0.5,4 0.5,1 0,2 0,3 0,4 0";
  EXPECT_THROW(ejecuta(dibuja_puntos_transversales_murotipo), ErrorES);
  EXPECT_EQ(avisos_registrados().textos(),
            std::vector<std::string>{"File access error; Asignando Archivo PUNTOS TRANSVERSALES"});

  const auto falla = [&](const std::string& linea) {
    escribe_lineas_murotipo("PTOSM1T1", {".", linea});
    ejecuta(dibuja_puntos_transversales_murotipo);
  };
  EXPECT_THROW(falla("1 1 1 x 1" + puntos), ErrorConversion);
  EXPECT_THROW(falla("1 1 1" + puntos), ErrorConversion);       // two tokens short
  EXPECT_THROW(falla("1 1 1 1 1,1 0.5,2 0.5"), ErrorConversion);  // points missing
  EXPECT_THROW(falla("6 1 1 1 1" + puntos), ErrorRango);         // wall 6
  EXPECT_THROW(falla("1 26 1 1 1" + puntos), ErrorRango);        // span 26
  EXPECT_THROW(falla("1 1 51 1 1" + puntos), ErrorRango);        // slot 51
}

// The titles under the side view from the other face: texts, places, colours and heights.
TEST_F(CortesMurotipo, TitulosDeLaEntrada) {
  contorno_vista_3.x[33] = 62.0, contorno_vista_3.y[33] = -1.0;
  contorno_vista_3.y[34] = -0.5;
  const auto ent = ejecuta(dibuja_titulos_armadura_murotipo, 3);
  struct Titulo {
    std::string texto;
    double y;
    int color;
    double altura;
  };
  const Titulo esperados[] = {
      {"MURO ", -2.5, 4, 0.2},
      {"CORTE B3-B3", -3.0 - 0.15 - 0.2, 4, 0.2},
      {"ESCALA 1:50", -3.0 - 0.3 - 0.2 - 0.1, 3, 0.1},
      {"(NOTA:TODAS LAS COTAS ESTAN EN CENTIMETROS).", -3.0 - 0.45 - 0.2 - 0.1, 3, 0.1},
  };
  ASSERT_EQ(ent.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(ent[i].tipo, "TEXT");
    EXPECT_EQ(ent[i].texto, esperados[i].texto);
    EXPECT_DOUBLE_EQ(ent[i].x1, 62.0);
    EXPECT_NEAR(ent[i].y1, esperados[i].y, 1e-9);
    EXPECT_EQ(ent[i].color, esperados[i].color);
    EXPECT_DOUBLE_EQ(ent[i].altura, esperados[i].altura);
  }
  EXPECT_EQ(AtributosDXF.Capa, "Def_Transversal");
  EXPECT_EQ(AtributosDXF.Entero2, 3);
}

}  // namespace
