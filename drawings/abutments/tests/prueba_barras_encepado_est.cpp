// The pile-cap and pile blocks of one abutment, compared byte for byte with the files written by
// hand from the block format.
//
// Fixture abutment 1: body "EC2", foundation "PIL", both wings "ALE", pile diameter "1.000",
// cover 0.05 m, abutment concrete 300 (anchorage Ø12 INF 0.44, Ø25 SUP 1.30), soil 1 of
// "**TERRENO" 2.0 + 3.0 = 5.0 m thick. Points (m):
//   front elevation foundation: P1036 (0, 0), P1037 (0, -2), P1038 (10, -2), P1039 (10, 0);
//   left wing: P59 (0, 0) top, P60 (0, -2), P46 (6, -2), P47 (6, 0), P45 (6, -3);
//   right wing: P76 (20, 0), P77 (20, -2), P78 (26, -2), P79 (26, 0);
//   plan: P112 (0, 0), P113 (0, 6), P114 (10, 6), P115 (10, 0);
//   pile heads as the pile drawings leave them, the right side first, 1.0 wide:
//   P577 (3.5, -2), P578 (2.5, -2), P575 (3.5, 0), P576 (2.5, 0);
//   P587 (6.5, -2), P588 (5.5, -2), P585 (6.5, 0), P586 (5.5, 0).
// Stirrup width w = 1.0 + 0.05 + 16/2000 = 1.058, centred on the pile heads (3.0 and 6.0).
// Hooks: bottom bars 0.75 × 2 = 1.5 up (90°), top bars 1.5 down (270°), skin Ø12 INF 0.44 along
// the plan edge (0° and 180°), stirrups Ø12 7 × 12 mm = 0.084, pile bars Ø25 SUP 1.30 at 0°,
// pile hoops Ø12 INF 0.44 at 315°.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/lstcondp.hpp"
#include "drawings/abutments/barras_encepado_est.hpp"
#include "drawings/abutments/tests/ayuda_barras_est.hpp"
#include "drawings/detailing/tests/ayuda_despiece.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

using namespace ayuda_barras_be;

// PHI1 S1 N1 L CAPAS SEP_V cara PHI2 S2 N2 VECES, then "CIM" "100" "+" "+".
std::string datos_enc(std::vector<std::string> c) {
  // The list is taken by value, so the four closing fields go onto a copy. Callers must pass the
  // eleven fields before them in order: the helper neither pads nor checks, and a missing field
  // would shift everything after it.
  c.insert(c.end(), {"CIM", "100", "+", "+"});
  return linea_datos_texto_be(c);
}

// Holds one complete, valid abutment in slot 1; each test changes only what it needs before
// calling escribe(). The run writes back into geometria and puntos, so a second successful run in
// one test would start from pile heads already widened by the first.
class PruebaBarrasEncepado : public PruebaDespiece {
 protected:
  void SetUp() override {
    PruebaDespiece::SetUp();
    // The two soils differ in thickness on purpose: soil 1 has two layers, 2.0 + 3.0 = 5.0, and
    // soil 2 a single one of 4.0. Reading the wrong soil, or only the first layer, would change
    // the pile length expected in positions 9 and 10.
    escribe_lineas_despiece(
        "obra.dat", {"**CARACTERISTICAS_MATERIALES", "HA EST HA CIM ACERO", "1 300 300 250", "5100",
                     "**TERRENO", "2", "ARCILLA 1.8 30", "2", "2.0", "3.0", "ROCA 2.4 45", "1",
                     "4.0", "**FIN"});
    // The hook captures this fixture, so it must be cleared in TearDown before the object goes
    // away.
    AlEscribirMensajeMenu = [this](const std::string& l) { memo.push_back(l); };
    geometria[1].tipo = "EC2";
    geometria[1].cimentacion = "PIL";
    geometria[1].terreno = "1";
    // The diameter is kept as text and parsed by the run, which is why a test can hand it
    // something that is not a number.
    geometria[1].diametro = "1.000";
    datos.tipo_estribo = "EC2";
    datos.tipo_cimentacion = "PIL";
    datos.tipo_aleta_derecha = "ALE";
    datos.tipo_aleta_izquierda = "ALE";
    datos.recubrimiento = 0.05;
    // The slot is not the position number. Slots 1 to 4 match positions 1 to 4, slot 5 (the one
    // with N1 = 4) matches the stirrups of 8 and 11, slots 6 and 7 the top bars of 5 and 6, and
    // slot 8 the skin of 7. Reordering these lines by position would break the expected blocks.
    auto& c = datos.armadura_zapatas_pilotes;
    c[1] = barra(20, 0.15, 2, 3);
    c[2] = barra(16, 0.20, 1, 2);
    c[3] = barra(12, 0.25, -1000, 3);
    c[4] = barra(12, 0.25, -1000, 2);
    c[5] = barra(12, 0.30, -1000, -1000);
    // Both counts show up in the stirrup rows: N1 as the third field and N2 as the tenth, even
    // though PHI2 and S2 stay at -1000 there.
    c[5].N1 = c[5].N2 = 4;
    c[6] = barra(16, 0.20, -1000, -1000);
    c[7] = barra(16, 0.20, -1000, -1000);
    c[8] = barra(12, 0.30, -1000, -1000);
    // The main pile bars are given by number, 12, with no spacing; the hoops below are the
    // reverse, a spacing of 0.20 with no number. Each row therefore carries -1000 in the field the
    // other one fills.
    datos.armadura_pilotes[1] = barra(25, -1000, -1000, -1000);
    datos.armadura_pilotes[1].N1 = 12;
    datos.armadura_pilotes[2] = barra(12, 0.20, -1000, -1000);
    // Points left out of the table keep their initial value. P75 is one of them, and the A+M wing
    // test counts on finding it at the origin.
    const std::vector<std::tuple<int, double, double>> p = {
        {1036, 0, 0},  {1037, 0, -2},  {1038, 10, -2}, {1039, 10, 0},  {59, 0, 0},
        {60, 0, -2},   {46, 6, -2},    {47, 6, 0},     {45, 6, -3},    {76, 20, 0},
        {77, 20, -2},  {78, 26, -2},   {79, 26, 0},    {112, 0, 0},    {113, 0, 6},
        {114, 10, 6},  {115, 10, 0},   {577, 3.5, -2}, {578, 2.5, -2}, {575, 3.5, 0},
        {576, 2.5, 0}, {587, 6.5, -2}, {588, 5.5, -2}, {585, 6.5, 0},  {586, 5.5, 0}};
    for (const auto& [k, x, y] : p) {
      puntos.Ptos_x[k] = x;
      puntos.Ptos_y[k] = y;
    }
  }
  void TearDown() override {
    // Cleared before the base teardown, because a later message would otherwise be pushed into the
    // memo of a destroyed fixture.
    AlEscribirMensajeMenu = nullptr;
    PruebaDespiece::TearDown();
  }
  // -1000 marks a value that is not given; it is not blanked on output but written as "-1000" or
  // "-1000.000". Fields not set here, such as N1 and PHI2, keep the defaults of grupo_barras,
  // which the expected rows show as -1000 too.
  static grupo_barras barra(int phi, double s, int capas, int veces) {
    grupo_barras b;
    b.PHI1 = phi;
    b.S1 = s;
    b.CAPAS = capas;
    b.VECES = veces;
    return b;
  }
  // Runs the family into obra1Barra.Aux and obraMed1.tMp1; the counter it leaves.
  int escribe(bool* escrito = nullptr) {
    // The value returned is the next free position: 12 after eleven blocks, still 1 after a
    // refusal. The family's own bool comes out through the pointer, which may be null when a test
    // does not look at it.
    return ejecuta_familia_be(
        sistema("obra1Barra.Aux"), sistema("obraMed1.tMp1"), 1, [&](salida_barras_est& s) {
          const bool r = escribe_barras_encepado_est(s, 1, geometria, puntos, datos);
          if (escrito) *escrito = r;
        });
  }

  TGeometriaEstribos geometria;
  datos_ARMADURA datos;
  Ptos puntos;
  // Menu messages in order of arrival, both the progress announcements and the refusals.
  std::vector<std::string> memo;
};

// Eleven positions come from ten kinds of bar: the stirrups are written once per pile row, as 8
// for the heads centred on x = 3.0 and as 11 for those centred on 6.0.
TEST_F(PruebaBarrasEncepado, EscribeLasOncePosicionesComoElFormatoDeBloque) {
  bool escrito = false;
  EXPECT_EQ(escribe(&escrito), 12);
  EXPECT_TRUE(escrito);

  const std::string e = "datos_armadura[n_secc].armadura_zapatas_pilotes.";
  // The index file pairs each position with the name of its bar group. Positions 8 and 11 repeat
  // the same name because both pile rows use one stirrup group.
  EXPECT_EQ(lee_bytes("obra1Barra.Aux"),
            une_crlf_be({"1          " + e + "longitudinAl_bAjo_pilotes",
                         "2          " + e + "TrAnsversAl_bAjo_pilotes",
                         "3          " + e + "longitudinAl_entre_pilotes",
                         "4          " + e + "TrAnsversAl_entre_pilotes",
                         "5          " + e + "longitudinAl_superior",
                         "6          " + e + "TrAnsversAl_superior", "7          " + e + "piel",
                         "8          " + e + "cercos",
                         "9          datos_armadura[n_secc].armadura_pilotes.longitudinAl",
                         "10          datos_armadura[n_secc].armadura_pilotes.TrAnsversAl",
                         "11          " + e + "cercos"}));

  // The same missing value in its two formats: integer fields print m, fields with three decimals
  // print mr.
  const std::string m = "-1000", mr = "-1000.000";
  const auto frontal_u =
      std::vector<std::string>{pt_texto_be("0.000", "0.000"), pt_texto_be("0.000", "-2.000"),
                               pt_texto_be("10.000", "-2.000"), pt_texto_be("10.000", "0.000")};
  const auto izquierda_u =
      std::vector<std::string>{pt_texto_be("0.000", "0.000"), pt_texto_be("0.000", "-2.000"),
                               pt_texto_be("6.000", "-2.000"), pt_texto_be("6.000", "0.000")};
  // The top edge run from the wing end to the origin and back, so the four points lie on one line.
  // It serves the longitudinal top bars and the second stirrup row.
  const auto izquierda_sup =
      std::vector<std::string>{pt_texto_be("6.000", "0.000"), pt_texto_be("0.000", "0.000"),
                               pt_texto_be("0.000", "0.000"), pt_texto_be("6.000", "0.000")};
  const auto frontal_sup =
      std::vector<std::string>{pt_texto_be("10.000", "0.000"), pt_texto_be("0.000", "0.000"),
                               pt_texto_be("0.000", "0.000"), pt_texto_be("10.000", "0.000")};
  // Two separate 6 m lines across the cap, at x = 0 and x = 10, and not the outline in order;
  // sorting the points around the rectangle would change positions 3 and 4.
  const auto planta =
      std::vector<std::string>{pt_texto_be("0.000", "6.000"), pt_texto_be("0.000", "0.000"),
                               pt_texto_be("10.000", "6.000"), pt_texto_be("10.000", "0.000")};
  const std::string abajo = patillas_texto_be("1.500", "90.000", "1.500", "90.000");
  const std::string arriba = patillas_texto_be("1.500", "270.000", "1.500", "270.000");
  // The hook angles follow the stirrup's own path: 0° is the direction of its first side, along
  // the top, and 270° that of its last, downwards.
  const std::string cerco = patillas_texto_be("0.084", "0.000", "0.084", "270.000");
  const std::string o = s20_be("0.00 0.00");
  // The pile diameter with three decimals, not a fixed band: with a diameter of 0.850 the same
  // field reads "0.850>0.00".
  const std::string banda = s20_be("1.000>0.00");
  // Each block has seven lines: title, data, two polylines, a mark or a third polyline, hooks and
  // a closing ".". Positions 4 and 6 use the fifth line for the right wing instead of the mark.
  // Stirrup abscissas are the pile centre plus or minus 1.058 / 2 = 0.529, so 3.0 gives 2.471 and
  // 3.529, and 6.0 gives 5.471 and 6.529.
  const std::vector<std::string> esperado = {
      "[nro_posi]",  // not written by the family: stripped below
      "#1",
      datos_enc({"20", "0.150", m, mr, "2", mr, "SUP", m, mr, m, "3"}),
      polilinea_be("1", {banda, banda}),
      polilinea_be("1", frontal_u),
      marca_be('1'),
      abajo,
      ".",
      "#2",
      datos_enc({"16", "0.200", m, mr, "1", mr, "SUP", m, mr, m, "2"}),
      polilinea_be("1", {banda, banda}),
      polilinea_be("1", izquierda_u),
      marca_be('1'),
      abajo,
      ".",
      "#3",
      datos_enc({"12", "0.250", m, mr, m, mr, "SUP", m, mr, m, "3"}),
      polilinea_be("1", planta),
      polilinea_be("1", frontal_u),
      marca_be('1'),
      abajo,
      ".",
      "#4",
      datos_enc({"12", "0.250", m, mr, m, mr, "SUP", m, mr, m, "2"}),
      polilinea_be("1", planta),
      polilinea_be("1", izquierda_u),
      polilinea_be("1", {pt_texto_be("20.000", "0.000"), pt_texto_be("20.000", "-2.000"),
                         pt_texto_be("26.000", "-2.000"), pt_texto_be("26.000", "0.000")}),
      abajo,
      ".",
      "#5",
      datos_enc({"16", "0.200", m, mr, m, mr, "INF", m, mr, m, m}),
      polilinea_be("1", izquierda_sup),
      polilinea_be("1", {pt_texto_be("10.000", "-2.000"), pt_texto_be("10.000", "0.000"),
                         pt_texto_be("0.000", "0.000"), pt_texto_be("0.000", "-2.000")}),
      marca_be('1'),
      arriba,
      ".",
      "#6",
      datos_enc({"16", "0.200", m, mr, m, mr, "INF", m, mr, m, m}),
      polilinea_be("1", frontal_sup),
      polilinea_be("1", {pt_texto_be("6.000", "-2.000"), pt_texto_be("6.000", "0.000"),
                         pt_texto_be("0.000", "0.000"), pt_texto_be("0.000", "-2.000")}),
      polilinea_be("1", {pt_texto_be("26.000", "-2.000"), pt_texto_be("26.000", "0.000"),
                         pt_texto_be("20.000", "0.000"), pt_texto_be("20.000", "-2.000")}),
      arriba,
      ".",
      "#7",
      datos_enc({"12", "0.300", m, mr, m, mr, "INF", m, mr, m, m}),
      polilinea_be("4", {pt_texto_be("0.000", "0.000"), pt_texto_be("0.000", "-2.000"),
                         pt_texto_be("0.000", "0.000"), pt_texto_be("0.000", "-2.000")}),
      polilinea_be("4", {pt_texto_be("10.000", "0.000"), pt_texto_be("0.000", "0.000"),
                         pt_texto_be("0.000", "6.000"), pt_texto_be("10.000", "6.000"),
                         pt_texto_be("10.000", "0.000"), pt_texto_be("0.000", "0.000"),
                         pt_texto_be("0.000", "6.000")}),
      marca_be('1'),
      patillas_texto_be("0.440", "0.000", "0.440", "180.000"),
      ".",
      "#8",
      datos_enc({"12", "0.300", "4", mr, m, mr, "INF", m, mr, "4", m}),
      polilinea_be("4", frontal_sup),
      polilinea_be("4", {pt_texto_be("2.471", "0.000"), pt_texto_be("3.529", "0.000"),
                         pt_texto_be("3.529", "-2.000"), pt_texto_be("2.471", "-2.000"),
                         pt_texto_be("2.471", "0.000"), pt_texto_be("3.529", "0.000"),
                         pt_texto_be("3.529", "-2.000")}),
      marca_be('4'),
      cerco,
      ".",
      "#9",
      datos_enc({"25", mr, "12", mr, m, mr, "SUP", m, mr, m, m}),
      polilinea_be("1", {s20_be("3.142>0.00"), s20_be("3.142>0.00")}),
      polilinea_be("1", {o, o, s20_be("5.000>0.00"), s20_be("5.000 0.00"), o}),
      marca_be('1'),
      patillas_texto_be("1.300", "0.000", "1.300", "0.000"),
      ".",
      "#10",
      datos_enc({"12", "0.200", m, mr, m, mr, "INF", m, mr, m, m}),
      polilinea_be("1", {s20_be("5.000>270.00"), s20_be("5.000>270.00")}),
      polilinea_be("1",
                   {o, o, s20_be("3.142>0.00"), s20_be("3.142>0.00"), s20_be("3.142 0.00"), o}),
      marca_be('1'),
      patillas_texto_be("0.440", "315.000", "0.440", "315.000"),
      ".",
      "#11",
      datos_enc({"12", "0.300", "4", mr, m, mr, "INF", m, mr, "4", m}),
      polilinea_be("1", izquierda_sup),
      polilinea_be("4", {pt_texto_be("5.471", "0.000"), pt_texto_be("6.529", "0.000"),
                         pt_texto_be("6.529", "-2.000"), pt_texto_be("5.471", "-2.000"),
                         pt_texto_be("5.471", "0.000"), pt_texto_be("6.529", "0.000"),
                         pt_texto_be("6.529", "-2.000")}),
      marca_be('4'),
      cerco,
      "."};
  // Starting at begin() + 1 leaves out the placeholder, so the comparison opens at "#1". Padding
  // and line ends count as well, since the bytes are compared.
  EXPECT_EQ(lee_bytes("obraMed1.tMp1"),
            une_crlf_be(std::vector<std::string>(esperado.begin() + 1, esperado.end())));

  // The pile-head rectangles stay centred on the piles at the stirrup width, sides kept.
  EXPECT_DOUBLE_EQ(puntos.Ptos_x[577] - puntos.Ptos_x[578], 1.058);
  // The upper and lower right corners must move together, or the head would stop being a
  // rectangle.
  EXPECT_DOUBLE_EQ(puntos.Ptos_x[575], puntos.Ptos_x[577]);
  // 6.0 - 0.529 = 5.471, the left side of the second row.
  EXPECT_DOUBLE_EQ(puntos.Ptos_x[588], 5.471);
  EXPECT_DOUBLE_EQ(puntos.Ptos_y[577], -2.0);
  // The run stores the summed layer thickness back in the geometry.
  EXPECT_DOUBLE_EQ(geometria[1].potencia_terreno, 5.0);

  std::vector<std::string> anuncios;
  // Announcements begin at 2, since position 1 has none. Comparing the whole list also proves that
  // no other message was sent.
  for (int k = 2; k <= 11; ++k) anuncios.push_back("Generando armadura " + std::to_string(k));
  EXPECT_EQ(memo, anuncios);
}

// The wing types choose the end points of the left-wing view; the right wing its own points.
TEST_F(PruebaBarrasEncepado, AletaIzquierdaMvlTomaP45yP46MenosEnLaPiel) {
  // Only the wing types change, so any difference from the main test comes from the choice of end
  // points: position 2 now finishes through P45 at y = -3 instead of P46 and P47.
  datos.tipo_aleta_izquierda = "MVL";
  datos.tipo_aleta_derecha = "A+M";
  escribe();
  const std::string t = lee_bytes("obraMed1.tMp1");
  // Position 2: the left U over P59, P60, P45, P46; hooks 0.75 × 2 up at P59, 0.75 × 1 at P45-P46.
  EXPECT_NE(
      t.find(polilinea_be("1", {pt_texto_be("0.000", "0.000"), pt_texto_be("0.000", "-2.000"),
                                pt_texto_be("6.000", "-3.000"), pt_texto_be("6.000", "-2.000")})),
      std::string::npos);
  EXPECT_NE(t.find(patillas_texto_be("1.500", "90.000", "0.750", "90.000")), std::string::npos);
  // The short hook comes first here because the top bars are described from the wing end towards
  // the origin, the reverse of the bottom ones.
  EXPECT_NE(t.find(patillas_texto_be("0.750", "270.000", "1.500", "270.000")), std::string::npos);
  // Skin run of MVL: P59, P46, P59, P60.
  EXPECT_NE(
      t.find(polilinea_be("4", {pt_texto_be("0.000", "0.000"), pt_texto_be("6.000", "-2.000"),
                                pt_texto_be("0.000", "0.000"), pt_texto_be("0.000", "-2.000")})),
      std::string::npos);
  // Right A+M: P78, P79, P75, P76 (P75 unset, at the origin).
  EXPECT_NE(
      t.find(polilinea_be("1", {pt_texto_be("26.000", "-2.000"), pt_texto_be("26.000", "0.000"),
                                pt_texto_be("0.000", "0.000"), pt_texto_be("20.000", "0.000")})),
      std::string::npos);
}

// Abutments the family cannot describe are refused with a memo line and nothing written.
TEST_F(PruebaBarrasEncepado, RechazaTiposYDiametroNoValidos) {
  struct Caso {
    std::string izquierda, cuerpo, diametro, memo;
  };
  const std::vector<Caso> casos = {
      {"", "EC2", "1.000",
       "Estribo 1: tipo de aleta izquierda \"\" no contemplado, no se genera su armadura"},
      {"ALE", "XYZ", "1.000", "Estribo 1: tipo de estribo no contemplado: XYZ"},
      {"ALE", "EC2", "1,0x", "Estribo 1: diámetro de pilote no válido: 1,0x"}};
  // Every case sets all three fields, so the bad value of one case does not carry over into the
  // next.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.memo);
    memo.clear();
    datos.tipo_aleta_izquierda = c.izquierda;
    datos.tipo_estribo = c.cuerpo;
    geometria[1].diametro = c.diametro;
    // Starts as true so that the false checked below can only come from the call.
    bool escrito = true;
    EXPECT_EQ(escribe(&escrito), 1);
    EXPECT_FALSE(escrito);
    // Exactly one message: a refused abutment must not announce any position either.
    EXPECT_EQ(memo, std::vector<std::string>{c.memo});
    EXPECT_EQ(lee_bytes("obraMed1.tMp1"), "");
    // The refusal has to come before the pile heads are widened; otherwise P577 would already be
    // at 3.0 + 0.529 = 3.529.
    EXPECT_DOUBLE_EQ(puntos.Ptos_x[577], 3.5);
  }
}

// Without "**TERRENO" the piles are written 0.000 long; D = 0.85 gives the perimeter 2.67.
TEST_F(PruebaBarrasEncepado, SinTerrenoLongitudCeroYPerimetroCorto) {
  // Replaces the file written by SetUp, while the geometry still asks for soil "1".
  escribe_lineas_despiece("obra.dat", {"**CARACTERISTICAS_MATERIALES", "HA EST HA CIM ACERO",
                                       "1 300 300 250", "5100", "**FIN"});
  geometria[1].diametro = "0.850";
  escribe();
  const std::string t = lee_bytes("obraMed1.tMp1");
  // π × 0.85 = 2.670, and the perimeter drops its trailing zero, whereas the lengths and the
  // diameter below keep three decimals.
  EXPECT_NE(t.find(polilinea_be("1", {s20_be("2.67>0.00"), s20_be("2.67>0.00")}) + "\r\n"),
            std::string::npos);
  EXPECT_NE(t.find(polilinea_be("1", {s20_be("0.000>270.00"), s20_be("0.000>270.00")})),
            std::string::npos);
  EXPECT_NE(t.find(s20_be("0.850>0.00") + "," + s20_be("0.850>0.00") + "\r\n"), std::string::npos);
  // Searched for instead of compared as a whole list, because the run carries on after this
  // warning and announces its positions in the same memo.
  EXPECT_NE(std::find(memo.begin(), memo.end(), "NO EXISTE LA CABECERA :**TERRENO"), memo.end());
}

}  // namespace
