#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "common/cp1252.hpp"
#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "drawings/piers/archivos_cimentacion_pilas.hpp"
#include "drawings/piers/cdl_pilas.hpp"
#include "drawings/piers/armadura_pilotes_pilas.hpp"
#include "drawings/piers/despiece_pilas.hpp"
#include "drawings/piers/marcas_pilas.hpp"
#include "drawings/piers/modelo_pilas.hpp"
#include "drawings/piers/tests/ayuda_pilas.hpp"

namespace {

}  // namespace

TEST(ArmaduraPilotesPilas, CorteEnPiezasDeDoceMetros) {
  struct Caso {
    double lt, solape;
    int piezas;
    double ultima, inicio;
  };
  // Lp 10, r 0.05, h 1.5: one bar of Lt - 2 r; Lt 20 with la 0.6: a 12 m piece and a last piece
  // of 9.2 starting 10.8 higher; Lt 30: the last piece still reaches the bar's top.
  const double lt = longitud_barra_pilote_pilas(10.0, 0.05, 1.5);
  EXPECT_NEAR(lt, 11.35, 1e-9);
  const Caso casos[] = {{lt, 1.2, 0, 11.25, 0.0},
                        {12.0, 1.2, 0, 11.9, 0.0},
                        {20.0, 1.2, 1, 9.2, 10.8},
                        {30.0, 1.2, 2, 8.4, 21.6}};
  for (const Caso& c : casos) {
    const CortePilotePilas r = corta_barra_pilote_pilas(c.lt, c.solape, 0.05);
    EXPECT_EQ(r.piezas, c.piezas) << c.lt;
    EXPECT_NEAR(r.longitud_ultima, c.ultima, 1e-9) << c.lt;
    EXPECT_NEAR(r.inicio_ultima, c.inicio, 1e-9) << c.lt;
    if (r.piezas > 0) {
      EXPECT_NEAR(r.inicio_ultima + r.longitud_ultima, c.lt, 1e-9) << c.lt;
    }
  }
}

TEST(ArmaduraPilotesPilas, CadaFamiliaTieneSuMarca) {
  const MarcasPilotesPilas sin_cortar = marcas_pilotes_pilas(7, 0);
  EXPECT_EQ(sin_cortar.piezas, 8);
  EXPECT_EQ(sin_cortar.ultima, 8);
  EXPECT_EQ(sin_cortar.cercos, 9);
  const MarcasPilotesPilas cortada = marcas_pilotes_pilas(7, 2);
  EXPECT_EQ(std::set<int>({cortada.piezas, cortada.ultima, cortada.cercos}),
            std::set<int>({8, 9, 10}));
}

class PruebaArmaduraPilotesPilas : public PruebaObraPilas {
 protected:
  void SetUp() override {
    PruebaObraPilas::SetUp();
    usa_programa_pilas(ProgramaPilas::Armadura);
    // Support 2 on 2 x 2 piles 15.80 long (cimbra 20), its pile bars "16í10", hoops "í8a0.30".
    cambia_datos_pilas({{"2 3                      NPY NPZ", "2 2"},
                        {"0.75", "20.00"},
                        {"í10a0.25", "í10a0.25 zapata"},
                        {"í10a0.25", "16í10"}});
    crea_intermedios_pilas();
    Creaf_f_ArmCim();
    vacia_solidos_pila();
    ArchivoAuxiliarDespiece = "Nrodespi44.txt";
    TArchivoTexto registro;
    crea_archivo_nro_despiece(registro);
    cierra_archivo_nro_despiece(registro);
    anota_marca_registro_pilas("**ARMADURA_CERCO_FUSTE_LAT_FRON", 7);
    escribe_ultimo_despiece_pilas(7);
    // Footing 6 wide, 1.80 deep with its top at 0; piles of diameter 1 centred at x 0, 3, 0, 3.
    modelo.zapata = solido_dos_caras_pilas(-3.0, 3.0, -1.8, 0.0);
    modelo.num_pilotes = 4;
    const double centros[] = {0.0, 3.0, 0.0, 3.0};
    for (int q = 1; q <= 4; ++q)
      modelo.pilotes[q] =
          solido_dos_caras_pilas(centros[q - 1] - 0.5, centros[q - 1] + 0.5, -1.8, -17.6);
  }
  void TearDown() override {
    vacia_solidos_pila();
    PruebaObraPilas::TearDown();
  }

  std::vector<std::string> dibuja(const std::string& vista) {
    TArchivoTexto des;
    crea_archivo_des_pilas(des);
    auto lineas = lineas_guion_pilas(sistema("obra") + "A1", host("obraA1.cdl"), [&](auto& f) {
      Reg_AtribDXF atrib;
      inicializa_atributos_pilas(atrib);
      dibuja_armadura_pilotes_pilas(f, 2, modelo, des, vista, 1, atrib);
      dibuja_cercos_pilotes_pilas(f, 2, modelo, des, vista, 1, atrib);
    });
    des.cierra();
    return lineas;
  }

  Reg_PilaDibujo modelo;
};

TEST_F(PruebaArmaduraPilotesPilas, PiezasMarcasYRegistroDeAmbasVistas) {
  // Lp = (20 + 3.5) + 1.8 - 9.5 = 15.8; Lt = 15.75 + 1.7 = 17.45; la(250, 10) = 0.45: one 12 m
  // piece from -17.55 and a last piece of 17.45 - 11.1 = 6.35 from -6.45 up to -0.1.
  const auto frontal = dibuja("FRONTAL");
  auto tiene = [&](const std::string& l) {
    return std::find(frontal.begin(), frontal.end(), l) != frontal.end();
  };
  EXPECT_TRUE(tiene("LINE 0.0500,-17.5500,0.0000,0.0500,-5.5500,0.0000,6,1,1,0,0,6,0"));
  EXPECT_TRUE(tiene("LINE -0.0500,-6.4500,0.0000,-0.0500,-0.1000,0.0000,6,1,1,0,0,6,0"));
  EXPECT_TRUE(tiene("LINE 3.0500,-17.5500,0.0000,3.0500,-5.5500,0.0000,6,1,1,0,0,6,0"));

  // Full pieces 8, last piece 9, hoops 10: three marks for three different bars.
  EXPECT_EQ(busca_marca_registro_pilas("**Z2"), 8);
  EXPECT_EQ(busca_marca_registro_pilas("**Z3"), 9);
  EXPECT_EQ(busca_marca_registro_pilas("**ARMADURA_PILOTE_FRON"), 9);
  EXPECT_EQ(lee_ultimo_despiece_pilas(), 10);
  EXPECT_EQ(lineas_host(host("CERPILOT.TMP")),
            (std::vector<std::string>{"**DESPIECE_CERCO_PILOT", "10 15.70"}));
  std::vector<std::string> des;
  for (const auto& l : lineas_host(host("obra.DES"))) des.push_back(cp1252_a_utf8(l));
  ASSERT_EQ(des.size(), 7u);
  EXPECT_EQ(des[1], "8 16í10");
  EXPECT_EQ(des[2], "12.00");
  EXPECT_EQ(des[4], "9 16í10");
  EXPECT_EQ(des[5], "6.35");
  EXPECT_EQ(marcas_guion_pilas(frontal), std::set<int>({8, 9, 10}));

  // The side view takes no new mark and shows the same ones; it registers nothing.
  const auto lateral = dibuja("LATERAL");
  EXPECT_EQ(marcas_guion_pilas(lateral), std::set<int>({8, 9, 10}));
  EXPECT_EQ(lee_ultimo_despiece_pilas(), 10);
  EXPECT_EQ(lineas_host(host("obra.DES")).size(), 1u);
  EXPECT_EQ(lineas_host(host("CERPILOT.TMP"))[1], "10 15.70");
}

TEST_F(PruebaArmaduraPilotesPilas, SinPilotesNadaYMasDeCincoRefusado) {
  cambia_datos_pilas("1 2                      apoyo 2: pilotes, terreno 2",
                     "0 2                      apoyo 2: zapata, terreno 2");
  crea_intermedios_pilas();
  EXPECT_TRUE(dibuja("FRONTAL").empty());
  EXPECT_FALSE(std::filesystem::exists(host("CERPILOT.TMP")));
  EXPECT_EQ(busca_marca_registro_pilas("**ARMADURA_PILOTE_FRON"), 0);

  modelo.num_pilotes = 6;
  EXPECT_THROW(dibuja("FRONTAL"), ErrorRango);
}

TEST_F(PruebaArmaduraPilotesPilas, SeccionDelPilote) {
  anota_marca_registro_pilas("**ARMADURA_PILOTE_FRON", 9);
  TArchivoTexto des;
  crea_archivo_des_pilas(des);
  const auto l = lineas_guion_pilas(sistema("obra") + "A1", host("obraA1.cdl"), [&](auto& f) {
    Reg_AtribDXF atrib;
    inicializa_atributos_pilas(atrib);
    dibuja_seccion_pilote_pilas(f, 2, modelo, des, 1, atrib);
  });
  des.cierra();
  // After "**PILOTES" the hoop drawn, for the schedule: mark 10 (after the last pile bar's), its
  // two hooks of 0.30 (**PATILLA_ESPERAS) and its round of 2 pi 0.45 = 2.827, with the text the
  // elevations give it.
  auto des_utf8 = lineas_host(host("obra.DES"));
  for (auto& x : des_utf8) x = cp1252_a_utf8(x);
  const auto pilotes = std::find(des_utf8.begin(), des_utf8.end(), "**PILOTES");
  ASSERT_NE(pilotes, des_utf8.end());
  const std::vector<std::string> cerco(pilotes + 1, des_utf8.end());
  ASSERT_EQ(cerco.size(), 9u);
  for (const int k : {0, 3, 6}) EXPECT_EQ(cerco[k], "10 1cí8a0.30");
  EXPECT_EQ(cerco[1], "0.30");
  EXPECT_EQ(cerco[4], "0.30");
  EXPECT_EQ(cerco[7], "2.827");
  EXPECT_EQ(cerco[8].back(), 'X');
  // The hoop of radius 0.45 and 16 bars on a circle of 0.35: bar 1 at (0.35, y), bar 5 at
  // (0, y + 0.35) with y the section's middle (-9.7).
  int barras = 0;
  for (const auto& x : l)
    if (x.rfind("CIRCLE", 0) == 0 && x.find(",0.0100,") != std::string::npos) ++barras;
  EXPECT_EQ(barras, 16);
  EXPECT_NE(std::find(l.begin(), l.end(), "CIRCLE 0.0000,-9.7000,0.0000,0.4500,0,1,1,1,0,0,1,0"),
            l.end());
  EXPECT_EQ(marcas_guion_pilas(l), std::set<int>({8, 10}));
}

TEST(ArmaduraPilotesPilas, BandasDelEncepadoEnPlanta) {
  // 2 x 2 piles of D = 1.0 at 3.0 both ways in a 5.0 x 5.0 cap, cover 0.05: h = m = 0.5; the top
  // edge band, the first row, the gap, the second row and the bottom edge band.
  const BandasEncepadoPilas b =
      bandas_encepado_pilas(0.0, 5.0, 5.0, 10.0, 2, 2, 3.0, 3.0, 1.0, 0.05);
  EXPECT_DOUBLE_EQ(b.h, 0.5);
  EXPECT_DOUBLE_EQ(b.m, 0.5);
  const double esperadas[] = {10.0 - 0.3, 10.0 - 1.0, 10.0 - 2.5, 10.0 - 4.0, 10.0 - 4.75};
  ASSERT_EQ(b.alturas.size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(b.alturas[i], esperadas[i], 1e-12) << i;
  // Three rows of a 2 x 3 group along y (DY 2.5, cap 8.0 high): m = 1.0, gaps 1.5 wide.
  const BandasEncepadoPilas t =
      bandas_encepado_pilas(0.0, 0.0, 5.0, 8.0, 2, 3, 3.0, 2.5, 1.0, 0.05);
  EXPECT_DOUBLE_EQ(t.m, 1.0);
  const double tres[] = {7.45, 6.5, 5.25, 4.0, 2.75, 1.5, 0.5};
  ASSERT_EQ(t.alturas.size(), 7u);
  for (int i = 0; i < 7; ++i) EXPECT_NEAR(t.alturas[i], tres[i], 1e-12) << i;
}

class PruebaEncepadoPlantaPilotes : public PruebaArmaduraPilotesPilas {
 protected:
  void SetUp() override {
    PruebaArmaduraPilotesPilas::SetUp();
    // The cap 5 x 5 in plan centred on the origin, piles 3.00 apart both ways.
    modelo.zapata = solido_dos_caras_pilas(-2.5, 2.5, -2.5, 2.5);
  }
  // The data with the pile spacings and the layered bars' layer count changed.
  void datos_encepado(const std::string& separaciones, const std::string& capas) {
    auto l = lineas_datos_pilas();
    for (std::size_t i = 0; i + 1 < l.size(); ++i) {
      if (l[i] == "3.00 2.50                DPY DPZ") l[i] = separaciones;
      if (l[i] == "í10a0.30") l[i + 1] = capas;
    }
    l[std::find(l.begin(), l.end(), "2 3                      NPY NPZ") - l.begin()] = "2 2";
    escribe_lineas_pilas("obra", l);
    crea_intermedios_pilas();
    Creaf_f_ArmCim();
  }
  std::vector<std::string> dibuja_encepado() {
    TArchivoTexto des;
    crea_archivo_des_pilas(des);
    auto l = lineas_guion_pilas(sistema("obra") + "A1", host("obraA1.cdl"), [&](auto& f) {
      Reg_AtribDXF atrib;
      inicializa_atributos_pilas(atrib);
      dibuja_armadura_encepado_planta_pilas(f, 2, modelo, des, atrib);
    });
    des.cierra();
    return l;
  }
  static int cuenta_texto(const std::vector<std::string>& l, const std::string& texto) {
    return static_cast<int>(std::count_if(l.begin(), l.end(), [&](const std::string& x) {
      return x.find(",\"" + utf8_a_cp1252(texto) + "\",") != std::string::npos;
    }));
  }
};

TEST_F(PruebaEncepadoPlantaPilotes, BandasRotulosYCapas) {
  datos_encepado("3.00 3.00", "2");
  anota_marca_registro_pilas("**F1", 5);
  const auto l = dibuja_encepado();
  // The bars across the cap, from a cover inside each side, at the five band levels.
  std::vector<std::string> alturas;
  for (const auto& x : l)
    if (x.rfind("LINE -2.4500,", 0) == 0 && x.find(",0.0000,2.4500,") != std::string::npos)
      alturas.push_back(x.substr(13, x.find(',', 13) - 13));
  EXPECT_EQ(alturas,
            (std::vector<std::string>{"2.2000", "1.5000", "0.0000", "-1.5000", "-2.2500"}));
  // Edges and gap between the piles (mark k), rows over them (k + 1), layered bars (k + 2).
  EXPECT_EQ(cuenta_texto(l, "í12a0.25"), 3);
  EXPECT_EQ(cuenta_texto(l, "í20a0.15"), 2);
  EXPECT_EQ(cuenta_texto(l, "2Cí10a0.30"), 2);
  EXPECT_EQ(marcas_guion_pilas(l), std::set<int>({5, 6, 7}));
  // Two layers in each pile column: two pieces of (DX - 2r) / 2 = 1.0, the second a cover lower.
  for (const char* tramo : {"LINE -1.9500,-0.1800,0.0000,-0.9500,-0.1800,",
                            "LINE -0.9500,-0.2300,0.0000,0.0500,-0.2300,",
                            "LINE 1.0500,-0.1800,0.0000,2.0500,-0.1800,",
                            "LINE 2.0500,-0.2300,0.0000,3.0500,-0.2300,"})
    EXPECT_EQ(std::count_if(l.begin(), l.end(),
                            [&](const std::string& x) { return x.rfind(tramo, 0) == 0; }),
              1)
        << tramo;
  // Width dimensions: the top edge band m wide about its bar; the bottom one down to the cover.
  for (const char* cota : {"LINE -2.2000,1.9500,0.0000,-2.2000,2.4500,",
                           "LINE -2.2000,-2.4500,0.0000,-2.2000,-2.0000,",
                           "LINE -1.5000,1.0000,0.0000,-1.5000,2.0000,"})
    EXPECT_NE(std::find_if(l.begin(), l.end(),
                           [&](const std::string& x) { return x.rfind(cota, 0) == 0; }),
              l.end())
        << cota;
  // The cap's hoop for the schedule, position k + 2: depth J, width W = D - 2c, the cap's width
  // less two covers, and the two hooks.
  const double j = std::abs(suma_cotas_sz(2)) - 0.1;
  const std::string js = formatea_fijo(j, 2, 0, Empate::AlPar);
  const std::string fondo = formatea_fijo(j - 4.9, 2, 0, Empate::AlPar);
  std::vector<std::string> des;
  for (const auto& x : lineas_host(host("obra.DES"))) des.push_back(cp1252_a_utf8(x));
  const std::vector<std::string> esperado = {
      "7 í10a0.30", js,     "0.00 0.00 0.00 " + js + " I",
      "7 í10a0.30", "0.90", "0.00 " + js + " 0.45 " + js + " S",
      "7 í10a0.30", "4.90", "0.45 " + js + " 0.45 " + fondo + " D",
      "7 í10a0.30", "0.90", "0.45 " + fondo + " 0.00 0.00 A",
      "7 í10a0.30", "0.90", "0.00 0.08 0.08 0.16 Z",
      "7 í10a0.30", "0.90", "0.08 0.00 0.16 0.08 Z"};
  ASSERT_GE(des.size(), esperado.size());
  EXPECT_EQ(std::vector<std::string>(des.end() - esperado.size(), des.end()), esperado);
}

TEST_F(PruebaEncepadoPlantaPilotes, SinMarcaPreviaNiCapasNiPilotes) {
  // No "**F1" entry: the three families take the next free marks and the run's last mark moves
  // past them. No layers: no layered bars (nothing divided by zero).
  datos_encepado("3.00 3.00", "0");
  const auto l = dibuja_encepado();
  EXPECT_EQ(marcas_guion_pilas(l), std::set<int>({8, 9}));
  EXPECT_EQ(lee_ultimo_despiece_pilas(), 10);
  EXPECT_EQ(cuenta_texto(l, "0Cí10a0.30"), 0);
  // The title line and the hoop's six entries.
  EXPECT_EQ(lineas_host(host("obra.DES")).size(), 19u);
  // A support without piles: nothing drawn, nothing written.
  cambia_datos_pilas("2 3                      NPY NPZ", "0 0");
  crea_intermedios_pilas();
  EXPECT_TRUE(dibuja_encepado().empty());
  EXPECT_EQ(lineas_host(host("obra.DES")).size(), 1u);
}

// Piles of 4.00: the hoop's round 2 pi (2.00 - 0.05) = 12.252 and its hooks, 12.852 m in all,
// longer than a stock bar: two pieces lapped over twice the anchorage of Ø8 in concrete 250
// (0.40): (12.852 + 0.80) / 2 = 6.826 each, the first the hooks and 6.226 of the round, the second
// the round's rest; both under "2í8a0.30" (two pieces a hoop).
TEST_F(PruebaArmaduraPilotesPilas, UnCercoDePiloteMasLargoQueUnaBarraSeCortaEnPiezas) {
  cambia_datos_pilas({{"2 3                      NPY NPZ", "2 2"},
                      {"0.75", "20.00"},
                      {"í10a0.25", "í10a0.25 zapata"},
                      {"í10a0.25", "16í10"},
                      {"1.00                     diametro", "4.00"}});
  crea_intermedios_pilas();
  anota_marca_registro_pilas("**ARMADURA_PILOTE_FRON", 9);
  TArchivoTexto des;
  crea_archivo_des_pilas(des);
  lineas_guion_pilas(sistema("obra") + "A1", host("obraA1.cdl"), [&](auto& f) {
    Reg_AtribDXF atrib;
    inicializa_atributos_pilas(atrib);
    dibuja_seccion_pilote_pilas(f, 2, modelo, des, 1, atrib);
  });
  des.cierra();
  auto l = lineas_host(host("obra.DES"));
  for (auto& x : l) x = cp1252_a_utf8(x);
  const auto pilotes = std::find(l.begin(), l.end(), "**PILOTES");
  ASSERT_NE(pilotes, l.end());
  const std::vector<std::string> cerco(pilotes + 1, l.end());
  ASSERT_EQ(cerco.size(), 12u);
  const double total = 2 * std::numbers::pi * 1.95 + 0.60;
  const double pieza = (total + 0.80) / 2;
  double primera = 0.0, segunda = 0.0;
  for (std::size_t k = 0; k < cerco.size(); k += 3) {
    EXPECT_EQ(cerco[k], "10 2í8a0.30");
    (k < 9 ? primera : segunda) += std::stod(cerco[k + 1]);
  }
  EXPECT_NEAR(primera, pieza, 0.0015);
  EXPECT_NEAR(segunda, pieza, 0.0015);
}

TEST_F(PruebaArmaduraPilotesPilas, BarrasDeLosPilotesEnPlanta) {
  // The 16 bars of every pile seen end-on on the section's circle (radius 0.35), 4 piles.
  const auto l = lineas_guion_pilas(sistema("obra") + "A1", host("obraA1.cdl"), [&](auto& f) {
    Reg_AtribDXF atrib;
    inicializa_atributos_pilas(atrib);
    dibuja_armadura_pilotes_planta_pilas(f, 2, modelo, atrib);
  });
  EXPECT_EQ(l.size(), 64u);
  EXPECT_NE(std::find(l.begin(), l.end(), "CIRCLE 3.3500,-9.7000,0.0000,0.0300,0,6,1,1,0,0,6,0"),
            l.end());
}

// A pile length far off ends the request before its piece count becomes an integer.
TEST(ArmaduraPilotesPilas, LongitudFueraDeRangoDetiene) {
  for (const double lt : {1.0e308, 1.3e7, std::nan("")})
    EXPECT_THROW(corta_barra_pilote_pilas(lt, 1.2, 0.05), ErrorRango) << lt;
  // The fewest whole stock bars that leave a last piece within the stock:
  // ceil((1e6 - 12) / (12 - 1.2)) = 92592, the last one 1e6 - 92592 x 10.8 = 6.4 m.
  const CortePilotePilas c = corta_barra_pilote_pilas(1.0e6, 1.2, 0.05);
  EXPECT_EQ(c.piezas, 92592);
  EXPECT_NEAR(c.longitud_ultima, 1.0e6 - 92592 * 10.8, 1e-6);
}
