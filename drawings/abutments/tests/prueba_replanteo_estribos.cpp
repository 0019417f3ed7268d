// The setting-out tables of the abutments and their bearings: on the shared two-abutment project
// (ayuda_estribos.hpp) read by the reading sequence, against values worked out by hand from its
// ".RE3", ".RE5", ".RE6", ".RE0" and ".A03" files; and on records filled by hand for the rounding
// of the texts and the cases outside the data's range (no bearings, A1 and A3 on one x, an
// unread file, more bearings than columns).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawings/abutments/lectura_estribos.hpp"
#include "drawings/abutments/replanteo_estribos.hpp"
#include "drawings/abutments/tests/ayuda_estribos.hpp"

namespace {

using FilaRep = std::vector<std::string>;

FilaRep rep_punto(const AO_PTO& p) { return {p.x, p.y, p.z}; }
FilaRep rep_punto(const CO_PTO& p) { return {p.x, p.y, p.z, p.Az}; }
FilaRep rep_punto(const A00_PTO& p) { return {p.x, p.y, p.z}; }

class ReplanteoEstribos : public PruebaEstribos {
 protected:
  void lee() {
    bool encontrado = false;
    lee_datos_estribos(BaseObra, false, sistema(), datos, encontrado);
    memo_estribos.clear();
  }
  void calcula() {
    calcula_tabla_replanteo_estribos(datos.re6, datos.geometria, datos.peralte_losa,
                                     datos.numero_apoyos, datos.tabla_estribos, datos.A03,
                                     datos.re0, datos.re3, datos.re5);
  }
  DatosEstribos datos;
};

// Records filled by hand: abutment 1 with A1 (row 2) and A3 (row 1) of the given points.
class ReplanteoEstribosManual : public ::testing::Test {
 protected:
  void SetUp() override {
    reinicia_menu_planos();
    AlEscribirMensajeMenu = [this](const std::string& l) { memo.push_back(l); };
    for (int n = 1; n <= 2; ++n) {
      numero_apoyos[n] = 1;
      re3.estribo[n][1].ZAP = 10.0;
    }
    peralte_losa.peralte = "1";
  }
  void TearDown() override { reinicia_menu_planos(); }
  void fila(int n, int k, const std::string& x, const std::string& y, const std::string& z) {
    A_pto& p = re5[n].puntos[k];
    p.x = x;
    p.y = y;
    p.z_aleta = z;
  }
  void calcula() {
    calcula_tabla_replanteo_estribos(re6, geometria, peralte_losa, numero_apoyos, tabla, a03, re0,
                                     re3, re5);
  }
  bool memo_tiene(const std::string& texto) const {
    for (const auto& l : memo)
      if (l == texto) return true;
    return false;
  }

  TReplanteo6 re6;
  TGeometriaEstribos geometria;
  peralte peralte_losa;
  TNumeroApoyos numero_apoyos;
  tabla_replanteo_estribos tabla;
  replanteo_A03 a03;
  replanteo_0 re0;
  replanteo_3 re3;
  TReplanteo5 re5;
  std::vector<std::string> memo;
};

}  // namespace

TEST(TextoReplanteo, RoundsToTenSignificantDigitsThenThreeDecimals) {
  const struct {
    double valor;
    const char* texto;
  } casos[] = {
      {12.34567, "12.346"},
      {98.01, "98.010"},
      {0.0, "0.000"},
      {-0.0004, "0.000"},
      {-2.4899999999999949, "-2.490"},
      {1234567.89149, "1234567.891"},
      {123456789.12345, "123456789.100"},
  };
  for (const auto& c : casos) EXPECT_EQ(texto_replanteo(c.valor), c.texto) << c.valor;
}

TEST_F(ReplanteoEstribos, FixtureTableMatchesHandValuesWithoutCrossFall) {
  lee();
  ASSERT_EQ(datos.peralte_losa.peralte, "2");
  calcula();
  const tabla_replanteo_estribos& t = datos.tabla_estribos;
  // CO: the ".RE6" axis row, level the mean ZAP of the bearings (98, 98.02 and 99, 99.02, 99.04).
  EXPECT_EQ(rep_punto(t.CO[1]), (FilaRep{"1000", "2000", "98.010", "50"}));
  EXPECT_EQ(rep_punto(t.CO[2]), (FilaRep{"1015", "2020", "99.020", "100"}));
  // Abutment 1 takes A1..A4 from rows 2, 4, 1, 3 of its ".RE5" block, abutment 2 from 1, 3, 2, 4.
  EXPECT_EQ(rep_punto(t.A1[1]), (FilaRep{"1002", "2002", "99.400"}));
  EXPECT_EQ(rep_punto(t.A2[1]), (FilaRep{"1004", "2004", "99.200"}));
  EXPECT_EQ(rep_punto(t.A3[1]), (FilaRep{"1001", "2001", "99.500"}));
  EXPECT_EQ(rep_punto(t.A4[1]), (FilaRep{"1003", "2003", "99.300"}));
  EXPECT_EQ(rep_punto(t.A1[2]), (FilaRep{"1014", "2019", "101"}));
  EXPECT_EQ(rep_punto(t.A2[2]), (FilaRep{"1016", "2021", "100.800"}));
  EXPECT_EQ(rep_punto(t.A3[2]), (FilaRep{"1015", "2020", "100.900"}));
  EXPECT_EQ(rep_punto(t.A4[2]), (FilaRep{"1017", "2022", "100.700"}));
  // Without cross-fall "1": A00 at "0" and AO the exact midpoint of A1 and A3.
  for (int n = 1; n <= 2; ++n) EXPECT_EQ(rep_punto(t.A00[n]), (FilaRep{"0", "0", "0"})) << n;
  EXPECT_EQ(rep_punto(t.AO[1]), (FilaRep{"1001.500", "2001.500", "99.450"}));
  EXPECT_EQ(rep_punto(t.AO[2]), (FilaRep{"1014.500", "2019.500", "100.950"}));
  // The ".A03" widths are kept with A00 (start: 0.02, 0.01; end: 0.1, 0.02).
  EXPECT_DOUBLE_EQ(t.A00[1].linea_2_1, 0.02);
  EXPECT_DOUBLE_EQ(t.A00[1].linea_2_3, 0.01);
  EXPECT_DOUBLE_EQ(t.A00[2].linea_2_3, 0.02);
  // Only abutments 1 and 2 are written.
  EXPECT_EQ(rep_punto(t.CO[3]), (FilaRep{"", "", "", ""}));
  EXPECT_TRUE(memo_estribos.empty());
  // The data window shows both tables: rows CO, AO, A1, A2, A3, A4, A00; columns x, y, z.
  EXPECT_EQ(ventana.celdas["StringGrid12[1,1]"], "1000");
  EXPECT_EQ(ventana.celdas["StringGrid12[3,1]"], "98.010");
  EXPECT_EQ(ventana.celdas["StringGrid12[3,2]"], "99.450");
  EXPECT_EQ(ventana.celdas["StringGrid12[1,5]"], "1001");
  EXPECT_EQ(ventana.celdas["StringGrid13[2,6]"], "2022");
  EXPECT_EQ(ventana.celdas["StringGrid13[3,7]"], "0");
}

// Cross-fall "1": θ = 45° for both abutments (A3 - A1 = (-1, -1) and (1, 1)); H - s·0.80 with
// H = 100, s = 0.02 at the start and H + s·0.80 with H = 101.5, s = 0.1 at the end.
TEST_F(ReplanteoEstribos, CrossFallCarriesTheDeckEndAlongA1A3) {
  lee();
  datos.peralte_losa.peralte = "1";
  calcula();
  const tabla_replanteo_estribos& t = datos.tabla_estribos;
  // Abutment 1: A3 lies at smaller x, yet cos θ > 0 puts A00 at A1 + 0.01 (L3) towards larger x.
  EXPECT_EQ(rep_punto(t.A00[1]), (FilaRep{"1002.007", "2002.007", "99.984"}));
  // AO.z = 99.4 + (99.984 - 99.4) / 0.01 · (0.01 + 0.02) / 2.
  EXPECT_EQ(rep_punto(t.AO[1]), (FilaRep{"1001.500", "2001.500", "100.276"}));
  // Abutment 2: A00 at A1 - 0.1 (L1); AO.z = 100.9 + (101.58 - 100.9) / 0.02 · (0.02 + 0.1) / 2.
  EXPECT_EQ(rep_punto(t.A00[2]), (FilaRep{"1013.929", "2018.929", "101.580"}));
  EXPECT_EQ(rep_punto(t.AO[2]), (FilaRep{"1014.500", "2019.500", "102.940"}));
}

TEST_F(ReplanteoEstribos, BearingRowsHoldTheThreeLevels) {
  lee();
  calcula_tabla_replanteo_apoyos(datos.re3, datos.numero_apoyos, datos.tabla_apoyos);
  const tabla_replanteo_apoyos& t = datos.tabla_apoyos;
  const auto fila = [](const TablaFija<std::string, 1, kColumnasReplanteoApoyos>& f, int n) {
    FilaRep r;
    for (int j = 1; j <= n; ++j) r.push_back(f[j]);
    return r;
  };
  EXPECT_EQ(fila(t.SUP[1].ZNeopS, 3), (FilaRep{"100.500", "100.520", ""}));
  EXPECT_EQ(fila(t.SUP[1].ZNMB, 2), (FilaRep{"100.400", "100.420"}));
  EXPECT_EQ(fila(t.INF[1].ZAP, 2), (FilaRep{"98.000", "98.020"}));
  EXPECT_EQ(fila(t.SUP[2].ZNeopS, 3), (FilaRep{"101.500", "101.520", "101.540"}));
  EXPECT_EQ(fila(t.SUP[2].ZNMB, 3), (FilaRep{"101.400", "101.420", "101.440"}));
  EXPECT_EQ(fila(t.INF[2].ZAP, 4), (FilaRep{"99.000", "99.020", "99.040", ""}));
  // The window: titles Z1..Z15 in row 0, ZNMB in row 1, ZAP in row 2.
  EXPECT_EQ(ventana.celdas["StringGrid14[1,0]"], "Z1");
  EXPECT_EQ(ventana.celdas["StringGrid15[15,0]"], "Z15");
  EXPECT_EQ(ventana.celdas["StringGrid14[2,1]"], "100.420");
  EXPECT_EQ(ventana.celdas["StringGrid15[3,2]"], "99.040");
  EXPECT_EQ(ventana.celdas["StringGrid15[4,2]"], "");
}

// AO.z is computed from the A00.z text read back: 10 - 0.0001·1 = 9.9999 is held as "10.000", and
// the factor (L3 + L1) / 2 / L3 = 500 makes AO.z = 9 + 1·500 = 509 (not 508.95).
TEST_F(ReplanteoEstribosManual, LaterPointsUseTheRoundedTexts) {
  fila(1, 2, "0", "0", "9");
  fila(1, 1, "1", "0", "9");
  a03.inicio.linea_1[2] = 10.0;
  a03.inicio.linea_2[1] = 0.999;
  a03.inicio.linea_2[3] = 0.001;
  re0.punto[1].pendiente = 0.0001;
  geometria[1].entrega_mas_junta = 1.0;
  calcula();
  EXPECT_EQ(tabla.A00[1].z, "10.000");
  EXPECT_EQ(tabla.AO[1].z, "509.000");
}

// A1 and A3 on one x: θ = ±90° by the sign of the y difference; both abutments, L3 = L1 = 2.
TEST_F(ReplanteoEstribosManual, A1AndA3OnOneVerticalGiveNinetyDegrees) {
  const struct {
    const char* y3;
    const char* y00_1;  // A1.y + sin θ · L3
    const char* y00_2;  // A1.y - sin θ · L1
  } casos[] = {{"210", "202.000", "198.000"}, {"190", "198.000", "202.000"}};
  for (const auto& c : casos) {
    for (int n = 1; n <= 2; ++n) {
      fila(n, n == 1 ? 2 : 1, "100", "200", "5");  // A1
      fila(n, n == 1 ? 1 : 2, "100", c.y3, "5");   // A3
    }
    a03.inicio.linea_2[3] = 2.0;
    a03.final.linea_2[1] = 2.0;
    a03.inicio.linea_2[1] = a03.final.linea_2[3] = 1.0;
    calcula();
    EXPECT_EQ(rep_punto(tabla.A00[1]), (FilaRep{"100.000", c.y00_1, "0.000"})) << c.y3;
    EXPECT_EQ(rep_punto(tabla.A00[2]), (FilaRep{"100.000", c.y00_2, "0.000"})) << c.y3;
    EXPECT_EQ(tabla.AO[1].x, "100.000");
  }
}

// An abutment without bearings, setting-out files never read (empty texts) and no ".A03" widths:
// zeros with memo lines, no failure.
TEST_F(ReplanteoEstribosManual, MissingDataGiveZerosWithMemoLines) {
  numero_apoyos[1] = 0;
  calcula();
  EXPECT_EQ(tabla.CO[1].z, "0.000");
  EXPECT_EQ(tabla.CO[2].z, "10.000");
  EXPECT_TRUE(memo_tiene("Estribo 1 sin apoyos: cota de CO = 0"));
  EXPECT_FALSE(memo_tiene("Estribo 2 sin apoyos: cota de CO = 0"));
  EXPECT_TRUE(memo_tiene("dato vacío en A1.x E1: se toma 0"));
  EXPECT_TRUE(memo_tiene("dato vacío en A3.z E2: se toma 0"));
  EXPECT_TRUE(memo_tiene("Estribo 2 sin linea_2_3: cota de AO = media de A1 y A3"));
  EXPECT_EQ(rep_punto(tabla.A00[1]), (FilaRep{"0.000", "0.000", "0.000"}));
  EXPECT_EQ(rep_punto(tabla.AO[2]), (FilaRep{"0.000", "0.000", "0.000"}));
  // A text that is not a number is not taken for 0.
  fila(1, 2, "1O0", "0", "0");
  EXPECT_THROW(calcula(), ErrorConversion);
}

// More bearings than the table's 15 columns: the first 15 are shown, nothing fails.
TEST_F(ReplanteoEstribosManual, BearingTableHoldsAtMostFifteenColumns) {
  numero_apoyos[1] = 17;
  for (int j = 1; j <= 17; ++j) re3.estribo[1][j].ZAP = j;
  tabla_replanteo_apoyos t;
  calcula_tabla_replanteo_apoyos(re3, numero_apoyos, t);
  EXPECT_EQ(t.INF[1].ZAP[15], "15.000");
  calcula();
  EXPECT_EQ(tabla.CO[1].z, "9.000");  // the mean of all 17 rows
}
