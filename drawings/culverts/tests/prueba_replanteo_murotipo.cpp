// The span setting-out (entry lengths with the joint allowances at the wall's ends, the footing
// widths at the span's ends), the placing of Z1/Z2 along the span and the dimension chains and
// titles of the panel drawings.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/ruta.hpp"
#include "drawings/culverts/replanteo_murotipo.hpp"
#include "drawings/culverts/tests/ayuda_murotipo.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "dxf/cabecera_dxf.hpp"
#include "dxf/entidades_dxf.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "dxf/tests/ayuda_auditoria_dxf.hpp"

namespace {

// A wall record built by hand: spans given as lists of (cantidad, panel-type file) and a length.
struct TramoReplanteoPrueba {
  std::vector<std::pair<int, std::string>> entradas;
  double longitud_tramo;
};

DATOS_CANT_MURO_PREFABRICADO muros_replanteo_prueba(
    const std::vector<std::vector<TramoReplanteoPrueba>>& muros) {
  DATOS_CANT_MURO_PREFABRICADO d;
  d.numero_muros = static_cast<int>(muros.size());
  for (int p = 1; p <= d.numero_muros; ++p) {
    const auto& tramos = muros[p - 1];
    d.muros[p].numero_tramos = static_cast<int>(tramos.size());
    for (int s = 1; s <= d.muros[p].numero_tramos; ++s) {
      MURO_PREFABRICADO_TIPO& t = d.muros[p].tramos[s];
      t.longitud_tramo = tramos[s - 1].longitud_tramo;
      t.numero_paneles = static_cast<int>(tramos[s - 1].entradas.size());
      for (int i = 1; i <= t.numero_paneles; ++i) {
        t.paneles[i].cantidad = tramos[s - 1].entradas[i - 1].first;
        t.paneles[i].archivo_tipo = tramos[s - 1].entradas[i - 1].second;
      }
    }
  }
  return d;
}

// The TEXT values of a DXF entity file, in order.
std::vector<std::string> textos_dxf_replanteo_prueba(const std::string& bytes) {
  std::vector<std::string> lineas;
  std::istringstream in(bytes);
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lineas.push_back(l);
  }
  std::vector<std::string> textos;
  std::string entidad;
  for (std::size_t i = 0; i + 1 < lineas.size(); i += 2) {
    const std::string codigo = lineas[i].substr(lineas[i].find_first_not_of(' '));
    if (codigo == "0") entidad = lineas[i + 1];
    if (codigo == "1" && entidad == "TEXT") textos.push_back(lineas[i + 1]);
  }
  return textos;
}

// The LINE entities of a DXF entity file as (x1, y1, x2, y2).
std::vector<std::array<double, 4>> lineas_dxf_replanteo_prueba(const std::string& bytes) {
  std::vector<std::string> l;
  std::istringstream in(bytes);
  for (std::string s; std::getline(in, s);) {
    if (!s.empty() && s.back() == '\r') s.pop_back();
    l.push_back(s);
  }
  std::vector<std::array<double, 4>> lineas;
  std::string entidad;
  for (std::size_t i = 0; i + 1 < l.size(); i += 2) {
    const std::string codigo = l[i].substr(l[i].find_first_not_of(' '));
    if (codigo == "0") {
      entidad = l[i + 1];
      if (entidad == "LINE") lineas.push_back({});
    }
    if (entidad != "LINE") continue;
    const int k = codigo == "10"   ? 0
                  : codigo == "20" ? 1
                  : codigo == "11" ? 2
                  : codigo == "21" ? 3
                                   : -1;
    if (k >= 0) lineas.back()[static_cast<std::size_t>(k)] = std::stod(l[i + 1]);
  }
  return lineas;
}

}  // namespace

// Panel widths of the fixture's types: T1 B1 + B2 + BC = 2.40, T2 2.00; resguardo 0.02 both;
// T1 has Z1 = Z2 = 0, T2 Z1 0.10, Z2 0.20.
class ReplanteoMurotipo : public PruebaMurotipo {};

TEST_F(ReplanteoMurotipo, LongitudesDeLasEntradasConLasHolgurasDeLosExtremosDelMuro) {
  auto muros = muros_replanteo_prueba({
      // wall 1: two spans; the first entry of span 1 and the last of span 2 touch the wall's ends
      {{{{2, "PANEL_T1.dat"}, {1, "PANEL_T2.dat"}, {2, "PANEL_T1.dat"}}, 11.70},
       {{{4, "PANEL_T2.dat"}}, 8.08}},
      // wall 2: one span of two entries
      {{{{1, "PANEL_T1.dat"}, {3, "PANEL_T2.dat"}}, 8.48}},
      // wall 3: one span of one entry of three panels: both ends of the wall on it
      {{{{3, "PANEL_T1.dat"}}, 7.24}},
  });
  struct Caso {
    int muro, tramo;
    std::vector<double> longitudes;
    double total;
  };
  const Caso casos[] = {
      {1, 1, {4.80 + 0.04 - 0.01, 2.00 + 0.02, 4.80 + 0.04}, 11.69},
      {1, 2, {8.00 + 0.08 - 0.01}, 8.07},
      {2, 1, {2.40 + 0.02 - 0.01, 6.00 + 0.06 - 0.01}, 8.46},
      {3, 1, {7.20 + 0.06 - 0.02}, 7.24},
  };
  geometria_panel_prefabricado g;
  for (const auto& c : casos) {
    calcula_replanteo_tramo_murotipo(g, muros, c.tramo, c.muro, tabla_replanteo_murotipo);
    const auto& t = muros.muros[c.muro].tramos[c.tramo];
    for (int i = 1; i <= t.numero_paneles; ++i)
      EXPECT_NEAR(t.paneles[i].longitud, c.longitudes[i - 1], 1e-12) << c.muro << c.tramo << i;
    EXPECT_NEAR(tabla_replanteo_murotipo[c.muro][c.tramo].longitud_total_tramo, c.total, 1e-12);
  }
  // The entry record is the type's, and the geometry is left with the last type read.
  const auto& e = tabla_replanteo_murotipo[2][1].entradas[2];
  EXPECT_EQ(e.Z1, 0.10);
  EXPECT_DOUBLE_EQ(e.suma_z, 0.30);
  EXPECT_EQ(e.B1 + e.B2 + e.BC, 2.00);
  EXPECT_EQ(e.HZ, 0.60);
  EXPECT_EQ(g.B1, 1.00);  // wall 3's PANEL_T1
}

TEST_F(ReplanteoMurotipo, AnchosDeZapataEnLosExtremosDelTramo) {
  struct Caso {
    const char* primero;
    const char* ultimo;
    double longitud_tramo;
    double z1_inicio, z2_inicio, z1_fin, z2_fin;
    bool sustituidos;
  };
  // Variation |0.10 - 0| + |0.20 - 0| = 0.30 against the span length.
  const Caso casos[] = {
      {"PANEL_T1.dat", "PANEL_T2.dat", 8.0, 0.10, 0.20, 0.10, 0.20, true},  // widest throughout
      {"PANEL_T1.dat", "PANEL_T2.dat", 0.2, 0.0, 0.0, 0.10, 0.20, false},   // widens
      {"PANEL_T2.dat", "PANEL_T1.dat", 0.2, 0.10, 0.20, 0.0, 0.0, false},   // narrows
  };
  for (const auto& c : casos) {
    auto muros = muros_replanteo_prueba({{{{{1, c.primero}, {1, c.ultimo}}, c.longitud_tramo}}});
    geometria_panel_prefabricado g;
    calcula_replanteo_tramo_murotipo(g, muros, 1, 1, tabla_replanteo_murotipo);
    const auto& r = tabla_replanteo_murotipo[1][1];
    EXPECT_EQ(r.referencia_tramo, 0.10);
    EXPECT_EQ(r.z2_max, 0.20);
    EXPECT_EQ(r.minimos_sustituidos, c.sustituidos) << c.primero << " " << c.longitud_tramo;
    EXPECT_EQ(r.z1_inicio, c.z1_inicio) << c.primero << " " << c.longitud_tramo;
    EXPECT_EQ(r.z2_inicio, c.z2_inicio) << c.primero << " " << c.longitud_tramo;
    EXPECT_EQ(r.z1_fin, c.z1_fin) << c.primero << " " << c.longitud_tramo;
    EXPECT_EQ(r.z2_fin, c.z2_fin) << c.primero << " " << c.longitud_tramo;
  }
}

TEST_F(ReplanteoMurotipo, ColocaZ1Z2ConLaLongitudDeUnaEntrada) {
  auto muros = muros_replanteo_prueba({{{{{1, "a"}, {1, "b"}, {1, "c"}}, 15.0}}});
  for (int i = 1; i <= 3; ++i) muros.muros[1].tramos[1].paneles[i].longitud = 3.0 + i;  // 4 5 6
  TablaReplanteoMurotipo tabla;
  auto& r = tabla[1][1];
  r.longitud_total_tramo = 15.0;
  r.z1_inicio = 1.0, r.z1_fin = 1.6, r.z2_inicio = 2.0, r.z2_fin = 2.3;
  struct Caso {
    bool inicio;
    int panel;
    double z1, z2, cota_z1, cota_z2;
  };
  // L = the length of entry j - 1 (start) or j (end); B2 0.5, BC 0.4: L - B2 - BC/2 = L - 0.7.
  const Caso casos[] = {
      {true, 1, 1.0, 2.0, 1.0, 2.0},
      {false, 3, 1.6, 2.3, 1.6, 2.3},
      {true, 3, 1.0 + 0.6 * 5 / 15, 2.0 + 0.3 * 5 / 15, 1.0 + 4.3 * 0.6 / 15,
       2.0 + 4.3 * 0.3 / 15},
      {false, 1, 1.0 + 0.6 * 4 / 15, 2.0 + 0.3 * 4 / 15, 1.0 + 3.3 * 0.6 / 15, 2.0 + 3.3 * 0.3 / 15},
  };
  for (const auto& c : casos) {
    geometria_panel_prefabricado g;
    g.B2 = 0.5, g.BC = 0.4;
    coloca_cotas_panel_murotipo(tabla, 1, 1, g, c.inicio, muros, c.panel);
    EXPECT_NEAR(g.Z1, c.z1, 1e-12) << c.inicio << c.panel;
    EXPECT_NEAR(g.Z2, c.z2, 1e-12) << c.inicio << c.panel;
    EXPECT_NEAR(g.cota_z1, c.cota_z1, 1e-12) << c.inicio << c.panel;
    EXPECT_NEAR(g.cota_z2, c.cota_z2, 1e-12) << c.inicio << c.panel;
  }
  EXPECT_NEAR(casos[2].z1, 1.2, 1e-12);

  // A span of length 0: told, and the geometry keeps its values.
  r.longitud_total_tramo = 0.0;
  geometria_panel_prefabricado g;
  g.Z1 = 7, g.Z2 = 8, g.cota_z1 = 9, g.cota_z2 = 10;
  coloca_cotas_panel_murotipo(tabla, 1, 1, g, true, muros, 2);
  EXPECT_TRUE(memo_tiene_murotipo("Error la longitud del tramo es 0"));
  EXPECT_EQ(g.Z1, 7);
  EXPECT_EQ(g.Z2, 8);
  EXPECT_EQ(g.cota_z1, 9);
  EXPECT_EQ(g.cota_z2, 10);
  // The ends need no length.
  coloca_cotas_panel_murotipo(tabla, 1, 1, g, true, muros, 1);
  EXPECT_EQ(g.Z1, 1.0);
}

// One panel's drawings over hand-made outlines: the front view's chains, the plan's, the lower
// chain of the side view from the other face with its "VAR" text, the blinding thickness, every
// title and note, in the order written. Stretches of 0.01 or less are left out.
class AlzadoPanelMurotipo : public PruebaMurotipo {
 protected:
  void SetUp() override {
    PruebaMurotipo::SetUp();
    AjustesDXF.Carga(ruta_sistema(std::string(RAIZ_FUENTES) + "/data/formato.had"));
    AjustesDXF.FijaTexto("Edit493", "0.10");
    AlturaTexto2 = 0.2, AlturaTexto3 = 0.15, AlturaTexto4 = 0.3;

    // Front view: bottom y 0, top y 3; abscissas along the bottom and the top.
    const std::pair<int, double> abajo[] = {{3, 0.0},  {4, 0.3},    {5, 1.3},   {6, 1.4},
                                            {8, 1.4},  {10, 2.4},   {11, 2.408}, {12, 2.808}};
    for (auto [i, x] : abajo) v1_.x[i] = x;
    v1_.y[1] = v1_.y[14] = 3.0, v1_.y[10] = 0.5, v1_.y[11] = 0.2, v1_.y[16] = 3.6;
    v1_.x[1] = 0.0, v1_.x[15] = 1.0, v1_.x[16] = 1.8, v1_.x[14] = 2.808;
    // The footing's first stretch: 0.35 in the side view, 0.40 measured higher on the other face.
    v2_.x[33] = v2_.x[34] = 0.35;
    v2_.x[36] = 0.35;
    v3_.x[33] = v3_.x[34] = v3_.x[36] = 0.35;
    v3_.x[43] = v3_.x[44] = v3_.x[46] = 0.40;
    // Plan: left chain 0.50 + 1.50.
    v6_.y[1] = 2.0, v6_.y[2] = 1.5;
  }
  void TearDown() override {
    reinicia_ajustes_dxf();
    PruebaMurotipo::TearDown();
  }
  std::string dibuja_bytes(const std::string& tipo) {
    TArchivoTexto f;
    f.asigna(sistema("panel.tmf"));
    EXPECT_TRUE(f.crea());
    double y0 = 0.0;
    dibuja_alzado_panel_murotipo(f, v1_, v2_, v3_, v4_, v6_, 2, tipo,
                                 geometria_panel_prefabricado{}, y0);
    f.cierra();
    return lee_bytes("panel.tmf");
  }
  std::vector<std::string> dibuja(const std::string& tipo) {
    return textos_dxf_replanteo_prueba(dibuja_bytes(tipo));
  }

  ContornoVistaMurotipo v1_, v2_, v3_, v4_, v6_;
};

TEST_F(AlzadoPanelMurotipo, CadenasDeCotasTitulosYNotas) {
  AjustesDXF.FijaMarcada(1, false);
  const std::string nota = "(NOTA:TODAS LAS COTAS ESTAN EN METROS).";
  const std::vector<std::string> esperado = {
      // front view: below (0.008 left out), left, right, above
      "0.30", "1.00", "0.10", "1.00", "2.81", "0.40", "3.00", "3.00", "0.30", "0.60", "1.00",
      "0.80", "1.01", "2.81", "ELEVACION PANEL", "ESCALA 1:50", nota, "A",
      // side view: every stretch 0
      "VISTA POR A", "ESCALA 1:50", nota,
      // side view from the other face: blinding thickness, the lower chain, titles, marks
      "0.10", "VAR 0.35 A 0.4", "0.35", "MURO Panel prefabricado tipo", "CORTE B2-B2",
      "ESCALA 1:50", nota, "EMPLANTILLADO", "C2", "C2",
      // section C
      "CORTE C-C", "ESCALA 1:25", nota,
      // plan
      "0.50", "1.50", "2.00"};
  EXPECT_EQ(dibuja("PANEL_T1.dat"), esperado);
  EXPECT_TRUE(avisos().textos().empty());
}

TEST_F(AlzadoPanelMurotipo, EnCentimetrosYSinArchivoDeTipo) {
  AjustesDXF.FijaMarcada(1, true);
  const auto textos = dibuja("FALTA.dat");
  auto tiene = [&](const std::string& t) {
    return std::find(textos.begin(), textos.end(), t) != textos.end();
  };
  EXPECT_TRUE(tiene("VAR 35 A 40"));
  EXPECT_TRUE(tiene("281"));
  EXPECT_TRUE(tiene("(NOTA:TODAS LAS COTAS ESTAN EN CENTIMETROS)."));
  EXPECT_FALSE(tiene("(NOTA:TODAS LAS COTAS ESTAN EN METROS)."));
  EXPECT_TRUE(tiene("MURO "));  // the title without the type's line
  EXPECT_EQ(ultimo_aviso(), "File access error; Asignando Archivo .tmf");
}

// A stretch named right to left (V2.16 at x 2.0 -> V2.15 at x 1.5) is dimensioned over the
// stretch, not beside it.
TEST_F(AlzadoPanelMurotipo, CotaDeDerechaAIzquierdaSobreElTramo) {
  v2_.x[16] = 2.0, v2_.x[15] = 1.5, v2_.y[16] = v2_.y[15] = 5.0;
  double maximo = -1e9;
  int en_1_5 = 0;
  for (const auto& l : lineas_dxf_replanteo_prueba(dibuja_bytes("PANEL_T1.dat"))) {
    if (l[1] <= 5.0 && l[3] <= 5.0) continue;  // only the chains above y 5
    maximo = std::max({maximo, l[0], l[2]});
    if (l[0] == 1.5 && l[2] == 1.5 && l[1] > 5.0) ++en_1_5;  // an extension line at V2.15
  }
  EXPECT_LE(maximo, 2.0 + 0.06);  // nothing reaches out to 2.5
  EXPECT_GE(en_1_5, 1);
}

// The marks placed from their texts, in a DXF read back: the side view's arrow points at the middle
// of the "A" from 0.05 before it, and the blinding label ends at its leader at mid-height, at the
// scale of the drawing as at scale 1 (the texts are written scale times their height).
TEST_F(AlzadoPanelMurotipo, MarcasJuntoASusTextosAEscalas1Y2) {
  AjustesDXF.FijaMarcada(1, false);
  // For each text: its insertion point, height and the distance from its anchor to the nearest
  // line end ("A": 0.05 before its left end at mid-height; "EMPLANTILLADO": 13 heights after it).
  const std::string guion =
      "import sys, ezdxf\n"
      "msp = ezdxf.readfile(sys.argv[1]).modelspace()\n"
      "puntos = []\n"
      "for l in msp.query('LINE'):\n"
      "    puntos += [(l.dxf.start.x, l.dxf.start.y), (l.dxf.end.x, l.dxf.end.y)]\n"
      "for t in msp.query('TEXT'):\n"
      "    v = t.dxf.text\n"
      "    if v not in ('A', 'EMPLANTILLADO'): continue\n"
      "    x, y, h = t.dxf.insert.x, t.dxf.insert.y, t.dxf.height\n"
      "    ax = x - 0.05 if v == 'A' else x + len(v) * h\n"
      "    ay = y + h / 2\n"
      "    d = min(((px - ax) ** 2 + (py - ay) ** 2) ** 0.5 for px, py in puntos)\n"
      "    print(v, x, y, h, d)\n";
  for (const double escala : {1.0, 2.0}) {
    SCOPED_TRACE(escala);
    EscalaDibujo = escala;
    dibuja_bytes("PANEL_T1.dat");
    TArchivoTexto dxf;
    escribe_cabecera_dxf(dxf, sistema("panel.dxf"));
    completa_archivo_dxf(dxf, sistema("panel.tmf"));
    std::string salida;
    if (!ejecuta_guion_ezdxf(host(""), guion, {host("panel.dxf").string()}, salida))
      GTEST_SKIP() << "python3-ezdxf no está instalado";
    std::istringstream in(salida);
    std::string texto;
    double x = 0, y = 0, h = 0, d = 0;
    int vistos = 0;
    while (in >> texto >> x >> y >> h >> d) {
      ++vistos;
      EXPECT_LT(d, 2e-4) << texto;
      if (texto == "A") {
        // x1.1 - 2.0 + 0.05 and (y1.1 + y1.3) / 2 - AlturaTexto4 / 2 with x1.1 0, y1.1 3, y1.3 0.
        EXPECT_NEAR(x, -1.95, 1e-4);
        EXPECT_NEAR(y, 1.35, 1e-4);
        EXPECT_NEAR(h, 0.3 * escala, 1e-9);
      } else {
        // Level-mark leader ending at x3.36 - 0.25 = 0.10, y3.36 - 0.6 = -0.6; AlturaTexto3.
        EXPECT_NEAR(h, 0.15 * escala, 1e-9);
        EXPECT_NEAR(x + 13 * h, 0.10, 1e-4);
        EXPECT_NEAR(y + h / 2, -0.6, 1e-4);
      }
    }
    EXPECT_EQ(vistos, 2) << salida;
  }
}

TEST(TextoVariableMurotipo, IgualesODistintos) {
  reinicia_ajustes_dxf();
  AjustesDXF.FijaMarcada(1, false);
  EXPECT_EQ(texto_variable_murotipo(0.35, 0.4), "VAR 0.35 A 0.4");
  EXPECT_EQ(texto_variable_murotipo(0.35, 0.35), "0.35");
  // Lengths measured between coordinates of the drawing, as the views give them: a 4.80 m panel
  // 196.35 m down the sheet, 0.45 against 0.45 (no "VAR") and 0.55 against 0.50.
  const struct {
    double u, w;
    const char* texto;
  } medidas[] = {{-191.55 - -196.35, -191.55 - -196.35, "4.8"},
                 {0.449999999999999, 0.450000000000003, "0.45"},
                 {0.549999999999997, 0.499999999999996, "VAR 0.55 A 0.5"},
                 {0.399999999999999, 0.399999999999999, "0.4"}};
  for (const auto& m : medidas) EXPECT_EQ(texto_variable_murotipo(m.u, m.w), m.texto) << m.u;
  AjustesDXF.FijaMarcada(1, true);
  EXPECT_EQ(texto_variable_murotipo(0.35, 0.4), "VAR 35 A 40");
  EXPECT_EQ(texto_variable_murotipo(0.125, 0.375), "VAR 12 A 38");  // halves to even
  EXPECT_EQ(texto_variable_murotipo(0.351, 0.349), "35");
  reinicia_ajustes_dxf();
}
