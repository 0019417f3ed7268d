// The derived dimensions of abutments 1 and 2: on the shared two-abutment project
// (ayuda_estribos.hpp) after the reading sequence and the setting-out tables, against values
// worked out by hand; on records filled by hand for the footing width taken from the deck, the
// memo texts and normalisation names of each body type and abutment, and the EFL zeroing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawings/abutments/dimensiones_estribos.hpp"
#include "drawings/abutments/lectura_estribos.hpp"
#include "drawings/abutments/replanteo_estribos.hpp"
#include "drawings/abutments/tests/ayuda_estribos.hpp"

namespace {

using LineasDim = std::vector<std::string>;

// The reading sequence ends with the derived dimensions.
class DimensionesEstribos : public PruebaEstribos {
 protected:
  void lee() {
    bool encontrado = false;
    lee_datos_estribos(BaseObra, false, sistema(), datos, encontrado);
  }
  DatosEstribos datos;
};

// Records by hand. Both abutments: Z(CO) = 10, Z(AO) = 12.5, Z(A1) = 11, Z(A3) = 11.5, foundation
// level 8; so Hm = 2, Ht = 2.5, Ht1 = 3, Ht2 = 3.5, Ht3 = 4.5. Deck: three sections, the first
// 8 wide, the last 9.
class DimensionesEstribosManual : public ::testing::Test {
 protected:
  // Also run again inside a table of cases: every record starts afresh.
  void SetUp() override {
    geometria = TGeometriaEstribos{};
    tabla = tabla_replanteo_estribos{};
    cotas = TCotasCimentacion{};
    secciones = TSeccionesTableroEst{};
    ventana.celdas.clear();
    memo.clear();
    reinicia_menu_planos();
    AlEscribirMensajeMenu = [this](const std::string& l) { memo.push_back(l); };
    VentanaEstribos = &ventana;
    AjustesEstribos = AjustesDatosEstribos{};
    for (int n = 1; n <= 2; ++n) {
      tabla.CO[n].z = "10.000";
      tabla.AO[n].z = "12.500";
      tabla.A1[n].z = "11.000";
      tabla.A3[n].z = "11.500";
      cotas[n].cota = "8";
      geometria[n].tipo = "XXX";
    }
    secciones.numero_secciones = 3;
    secciones.seccion[1].geometria[1] = 8.0;
    secciones.seccion[3].geometria[1] = 9.0;
  }
  void TearDown() override {
    VentanaEstribos = nullptr;
    AjustesEstribos = AjustesDatosEstribos{};
    reinicia_menu_planos();
  }
  void calcula() { calcula_dimensiones_estribo(geometria, tabla, cotas, secciones); }
  // The announcements and normalisation names of the memo, from the line `desde` (included) to
  // the line `hasta` (excluded, or the end).
  LineasDim traza(const std::string& desde, const std::string& hasta) const {
    LineasDim r;
    bool dentro = false;
    for (const auto& l : memo) {
      if (l == desde) dentro = true;
      if (dentro && l == hasta) break;
      if (dentro && (l.rfind("Calculando : ", 0) == 0 || l.rfind("Convirtiendo formato :", 0) == 0))
        r.push_back(l);
    }
    return r;
  }
  std::string celda(int n, int fila) {
    const std::string clave =
        (n == 1 ? "StringGrid1[1," : "StringGrid2[1,") + std::to_string(fila) + "]";
    const auto i = ventana.celdas.find(clave);
    return i == ventana.celdas.end() ? "(sin escribir)" : i->second;
  }

  TGeometriaEstribos geometria;
  tabla_replanteo_estribos tabla;
  TCotasCimentacion cotas;
  TSeccionesTableroEst secciones;
  VentanaEstribosGrabadora ventana;
  std::vector<std::string> memo;
};

}  // namespace

// Abutment 1 (EC1, Bz 4.5): Z(CO) = 98.01, Z(AO) = 99.45, Z(A1) = 99.4, Z(A3) = 99.5, C = 100.5.
// Abutment 2 (EAB, Bz "CPA", clearance 0.5, Hl 2.2, Hc 1): Z(CO) = 99.02, Z(AO) = 100.95, C =
// 101.25, the last deck section's first value 5.
TEST_F(DimensionesEstribos, FixtureDimensionsMatchHandValues) {
  lee();
  const datos_geometria& g1 = datos.geometria[1];
  const datos_geometria& g2 = datos.geometria[2];
  EXPECT_EQ(g1.Hm, "-2.490");
  EXPECT_EQ(g1.Ht, "1.440");
  EXPECT_EQ(g1.Bz, "4.500");
  EXPECT_EQ(g1.bl, "0.300");
  EXPECT_NEAR(g1.Ht1, -1.1, 1e-9);
  EXPECT_NEAR(g1.Ht2, -1.0, 1e-9);
  EXPECT_NEAR(g1.Ht3, -1.05, 1e-9);
  EXPECT_EQ(g2.Hm, "-2.230");
  EXPECT_EQ(g2.Ht, "1.930");
  EXPECT_EQ(g2.Bz, "6");
  EXPECT_EQ(g2.Hl1, "2.200");
  // Hl2 = Ht3 - Hm - Hl1 + Hc = -0.3 + 2.23 - 2.2 + 1.
  EXPECT_EQ(g2.Hl2, "0.730");
  EXPECT_NEAR(g2.Ht3, -0.3, 1e-9);
  // The grid rows BZ, HM, HT and BL show the normalised texts, as the record keeps them (not
  // "-2.48999999999999", the general format of 98.01 - 100.5, which did not fit the cell).
  EXPECT_EQ(ventana.celdas["StringGrid1[1,8]"], "4.500");
  EXPECT_EQ(ventana.celdas["StringGrid1[1,16]"], "-2.490");
  EXPECT_EQ(ventana.celdas["StringGrid1[1,18]"], "1.440");
  EXPECT_EQ(ventana.celdas["StringGrid1[1,29]"], "0.300");
  EXPECT_EQ(ventana.celdas["StringGrid2[1,8]"], "6");
  EXPECT_EQ(ventana.celdas["StringGrid2[1,16]"], "-2.230");
  EXPECT_TRUE(memo_tiene_estribos("Calculando : Bz para Estribo 2"));
  // The end: two closing lines and the setting-out table shown again.
  ASSERT_GE(memo_estribos.size(), 2u);
  EXPECT_EQ(memo_estribos[memo_estribos.size() - 1], "Proceso de lectura de datos : Concluida");
  EXPECT_EQ(memo_estribos[memo_estribos.size() - 2], "Proceso de lectura de datos : Concluida");
  EXPECT_EQ(ventana.celdas["StringGrid12[3,2]"], "99.450");
}

// Bz from the deck: 2 × clearance + the first value of the first (abutment 1) or last (abutment 2)
// section; EC1 abutment 1 ignores a clearance of 0 or less and shows Bz in the grid in any case.
TEST_F(DimensionesEstribosManual, FootingWidthFromTheDeck) {
  const struct {
    const char* tipo;
    int n;
    const char* bz;
    double resguardo;
    const char* resultado;
    const char* rejilla;
  } casos[] = {
      {"EC1", 1, "CPA", 0.0, "8", "8"},
      {"EC1", 1, "CPA", -0.5, "8", "8"},
      {"EC1", 1, "CPA", 0.5, "9", "9"},
      {"EC1", 2, "CPA", -0.5, "8", "8"},
      {"EC2", 1, "CPA", -0.5, "7", "7"},
      {"EC2", 1, "4.25", 0.5, "4.250", "(sin escribir)"},
      {"EC1", 1, "4.25", 0.5, "4.250", "4.250"},
      {"EAB", 2, "CPA", 0.25, "9.500", "9.500"},
      {"SAB", 1, "CPA", 0.25, "8.500", "8.500"},
      {"EFL", 2, "7", 0.25, "0", "9.500"},
      {"ec1", 1, "CPA", 0.5, "CPA", "(sin escribir)"},
  };
  for (const auto& c : casos) {
    SetUp();
    geometria[c.n].tipo = c.tipo;
    geometria[c.n].Bz = c.bz;
    geometria[c.n].resguardo_transversal = c.resguardo;
    calcula();
    const std::string caso = std::string(c.tipo) + " E" + std::to_string(c.n) + " " + c.bz;
    EXPECT_EQ(geometria[c.n].Bz, c.resultado) << caso;
    EXPECT_EQ(celda(c.n, 8), c.rejilla) << caso;
  }
  // A type that matches none is left as read, without a line of its own.
  EXPECT_EQ(geometria[1].Hm, "");
  EXPECT_EQ(traza("Calculando : Hm para Estribo 1", ""), LineasDim{});
}

// The common sequence's announcements and normalisation names from Bz to bl, by type and
// abutment (Bz "CPA", so the deck is used).
TEST_F(DimensionesEstribosManual, MemoTextsOfTheCommonSequence) {
  const std::string cv = "Convirtiendo formato :";
  // Per case: the Bz announcements after the first, the Bz name, the bl announcement, its name.
  const struct {
    const char* tipo;
    int n;
    LineasDim bz_mas;
    const char* bz;
    const char* bl_anuncio;
    const char* bl;
  } casos[] = {
      // clang-format off
      {"EC1", 1, {"Calculando : Bz para Estribo 1 del archivo CPA"}, "Bz para E1",
       "Calculando : bl para Estribo 1", "Bl para E1"},
      {"EC2", 1, {"Calculando : Bz para Estribo 1, del archivo CPA"}, "bz para E1",
       "Calculando : Bl para Estribo 1", "bl para E1"},
      {"EAB", 1, {"Calculando : Bz para Estribo 1, del archivo CPA"}, "bz para E1",
       "Calculando : Bl para Estribo 1", "Bl para E1"},
      {"SAB", 1, {"Calculando : Bz para Estribo 1, del archivo CPA"}, "bz para E1",
       "Calculando : Bl para Estribo 1", "Bl para E1"},
      {"EFL", 1, {}, "bz para E1", "Calculando : Bl para Estribo 1", "Bl para E1"},
      {"EC1", 2, {"Calculando : Bz para Estribo 2, del archivo CPA"}, "Bz para E2",
       "Calculando : Bl para Estribo 2", "Bl para E2"},
      {"EC2", 2, {"Calculando : Bz para Estribo 2, del archivo CPA"}, "Bz para E2",
       "Calculando : Bl para Estribo 2", "Bl para E2"},
      {"EAB", 2, {"Calculando : Bz para Estribo 2"}, "bz para E2",
       "Calculando : Bl para Estribo 2", "Bl para E2"},
      {"SAB", 2, {"Calculando : Bz para Estribo 2"}, "bz para E2",
       "Calculando : Bl para Estribo 2", "Bl para E2"},
      {"EFL", 2, {}, "Bz para E2", "Calculando : bl para Estribo 2", "bl para E2"},
      // clang-format on
  };
  for (const auto& c : casos) {
    SetUp();
    geometria[c.n].tipo = c.tipo;
    geometria[c.n].Bz = "CPA";
    calcula();
    const std::string e = std::to_string(c.n);
    LineasDim lineas{"Calculando : Bz para Estribo " + e};
    lineas.insert(lineas.end(), c.bz_mas.begin(), c.bz_mas.end());
    lineas.insert(lineas.end(), {cv + c.bz, "Calculando : Ht para Estribo " + e,
                                 cv + "Ht para E" + e, c.bl_anuncio, cv + c.bl});
    EXPECT_EQ(traza("Calculando : Bz para Estribo " + e, "Calculando : Ht1 para Estribo " + e),
              lineas)
        << c.tipo << " E" << e;
    // Hm opens every block; Ht1 to Ht3 follow bl.
    EXPECT_EQ(traza("Calculando : Hm para Estribo " + e, "Calculando : Bz para Estribo " + e),
              (LineasDim{"Calculando : Hm para Estribo " + e, cv + "Hm para E" + e}));
    EXPECT_EQ(
        traza("Calculando : Ht1 para Estribo " + e, "Calculando : Ht3 para Estribo " + e).size(),
        4u);
  }
}

// The heights and the wall heights of EAB/SAB: Hl2 = Ht3 - Hm - Hl1 + Hc = 4.5 - 2 - 1.2 + 0.3.
TEST_F(DimensionesEstribosManual, HeightsAndWallHeights) {
  geometria[1].tipo = "SAB";
  geometria[1].Hl = "1.2";
  geometria[1].Hc = "0.300";
  geometria[2].tipo = "EC2";
  geometria[2].Hl1 = "kept";
  AjustesEstribos.bl = "0.25";
  calcula();
  const datos_geometria& g = geometria[1];
  EXPECT_EQ(g.Hm, "2");
  EXPECT_EQ(g.Ht, "2.500");
  EXPECT_EQ(g.bl, "0.250");
  EXPECT_EQ(celda(1, 29), "0.250");
  EXPECT_EQ(celda(1, 16), "2");
  EXPECT_EQ(celda(1, 18), "2.500");
  EXPECT_DOUBLE_EQ(g.Ht1, 3.0);
  EXPECT_DOUBLE_EQ(g.Ht2, 3.5);
  EXPECT_DOUBLE_EQ(g.Ht3, 4.5);
  EXPECT_EQ(g.Hl1, "1.200");
  EXPECT_EQ(g.Hl2, "1.600");
  EXPECT_EQ(traza("Calculando : Hl1 para Estribo 1", "Calculando : Hm para Estribo 2"),
            (LineasDim{"Calculando : Hl1 para Estribo 1", "Convirtiendo formato :Hl1 para E1",
                       "Calculando : Hl2 para Estribo 1", "Convirtiendo formato :Hl2 para E1"}));
  // EC1 and EC2 end after the heights.
  EXPECT_EQ(geometria[2].Hl1, "kept");
  // Ht1 to Ht3 keep their unrounded values: 11.0004 - 8.
  SetUp();
  geometria[1].tipo = "EC1";
  tabla.A1[1].z = "11.0004";
  calcula();
  EXPECT_DOUBLE_EQ(geometria[1].Ht1, 11.0004 - 8.0);
}

// EFL: Hl1, Hl2 (Ht3 - Hl), Bs = bl + Bt + entrega + junta, then the footing texts and the
// clearances to 0, each step with the texts of its abutment; the grid keeps Hm and Bz computed.
TEST_F(DimensionesEstribosManual, EflZeroesTheFootingInItsOrder) {
  for (int n = 1; n <= 2; ++n) {
    datos_geometria& g = geometria[n];
    g.tipo = "EFL";
    g.Hl = "1.5";
    g.Bt = "0.400";
    g.entrega = 0.7;
    g.junta = 0.1;
    g.Hz = g.Lp = g.Lt = g.SF = g.CF = g.Bi = "1";
    g.resguardo_transversal = 0.25;
    g.resguardo_longitudinal = 0.5;
  }
  calcula();
  for (int n = 1; n <= 2; ++n) {
    const datos_geometria& g = geometria[n];
    EXPECT_EQ(g.Hl1, "1.500") << n;
    EXPECT_EQ(g.Hl2, "3") << n;     // 4.5 - 1.5
    EXPECT_EQ(g.Bs, "1.500") << n;  // 0.3 + 0.4 + 0.7 + 0.1
    EXPECT_EQ((LineasDim{g.Hm, g.Bz, g.Bi, g.Hz, g.Lp, g.Lt, g.SF, g.CF}), LineasDim(8, "0")) << n;
    EXPECT_EQ(g.resguardo_transversal, 0.0);
    EXPECT_EQ(g.resguardo_longitudinal, 0.0);
    EXPECT_EQ(g.Ht, "2.500");
    EXPECT_EQ(celda(n, 16), "2") << n;
  }
  EXPECT_EQ(celda(1, 8), "8.500");
  EXPECT_EQ(celda(2, 8), "9.500");

  const std::string cv = "Convirtiendo formato :";
  EXPECT_EQ(traza("Calculando : Hl1 para Estribo 1", "Calculando : Hm para Estribo 2"),
            (LineasDim{"Calculando : Hl1 para Estribo 1",
                       cv + "Hl para E1",
                       "Calculando : Hl2 para Estribo 1",
                       cv + "Hl2 para E1",
                       "Calculando : Hz = 0 para Estribo 1",
                       cv + "Hz para E1",
                       "Calculando : Lp = 0 para Estribo 1",
                       cv + "bs para E1",
                       "Calculando : Bi = 0 para Estribo 1",
                       cv + "Bi para E1",
                       "Calculando : Lt = 0 para Estribo 1",
                       cv + "lt para E1",
                       "Calculando : Sf = 0 para Estribo 1",
                       cv + "sf para E1",
                       "Calculando : cf = 0 para Estribo 1",
                       cv + "cf para E1",
                       "Calculando : Bz = 0 para Estribo 1",
                       cv + "bz para E1",
                       "Calculando : Hz = 0 para Estribo 1",
                       cv + "Hz para E1",
                       "Calculando : Hm = 0 para Estribo 1",
                       cv + "Hm para E1",
                       "Calculando : Lp = 0 para Estribo 1",
                       cv + "Lp para E1",
                       "Calculando : Lt = 0 para Estribo 1",
                       cv + "Lt para E1",
                       "Calculando : Bi = 0 para Estribo 1",
                       cv + "Bi para E1",
                       "Calculando : resguardo_t = 0 para Estribo 1",
                       cv + "resguardo_t para E1",
                       "Calculando : resguardo_l = 0 para Estribo 1",
                       cv + "resguardo_l para E1"}));
  EXPECT_EQ(traza("Calculando : Hl1 para Estribo 2", "Proceso de lectura de datos : Concluida"),
            (LineasDim{"Calculando : Hl1 para Estribo 2",
                       cv + "Hl1 para E2",
                       "Calculando : Hl2 para Estribo 2",
                       cv + "Hl2 para E2",
                       "Calculando : Hz para Estribo 2",
                       cv + "Hz para E2",
                       "Calculando : Lp para Estribo 2",
                       cv + "Lp para E2",
                       "Calculando : bs para Estribo 2",
                       cv + "bs para E2",
                       "Calculando : Bi para Estribo 2",
                       cv + "bi para E2",
                       "Calculando : Lt = 0 para Estribo 2",
                       cv + "lt para E2",
                       "Calculando : sf = 0 para Estribo 2",
                       cv + "sf para E2",
                       "Calculando : cf = 0 para Estribo 2",
                       cv + "Cf para E2",
                       "Calculando : bz = 0 para Estribo 2",
                       cv + "bz para E2",
                       "Calculando : hz = 0 para Estribo 2",
                       cv + "Hz para E2",
                       "Calculando : hm = 0 para Estribo 2",
                       cv + "Hm para E2",
                       "Calculando : Lp = 0 para Estribo 2",
                       cv + "Lp para E2",
                       "Calculando : Lt = 0 para Estribo 2",
                       cv + "Lt para E2",
                       "Calculando : Bi = 0 para Estribo 2",
                       cv + "Bi para E2",
                       "Calculando : resguardo_t = 0 para Estribo 2",
                       cv + "resguardo_t para E2",
                       "Calculando : resguardo_l = 0 para Estribo 2",
                       cv + "resguardo_l para E2"}));
}

// Data that were never read: an empty level reads as 0 with a memo line, a deck without sections
// gives a width of 0, a bl that is not a number becomes "0"; nothing fails.
TEST_F(DimensionesEstribosManual, MissingDataGiveZerosWithMemoLines) {
  geometria[2].tipo = "EAB";
  geometria[2].Bz = "CPA";
  tabla.CO[2].z = "";
  secciones.numero_secciones = 0;
  AjustesEstribos.bl = "x";
  calcula();
  const auto tiene = [&](const std::string& t) {
    for (const auto& l : memo)
      if (l == t) return true;
    return false;
  };
  EXPECT_TRUE(tiene("dato vacío en CO.z E2: se toma 0"));
  EXPECT_TRUE(tiene("Estribo 2 sin secciones de tablero: ancho = 0"));
  EXPECT_TRUE(tiene("asignaré un valor a Bl para E2=0"));
  EXPECT_EQ(geometria[2].Hm, "-8");
  EXPECT_EQ(geometria[2].Bz, "0");
  EXPECT_EQ(geometria[2].bl, "0");
  EXPECT_EQ(geometria[2].Hl2, "12.500");  // 4.5 - (-8) - 0 + 0
}
