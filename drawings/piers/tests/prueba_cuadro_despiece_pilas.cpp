// The pier's bar schedule and quantities tables and the ".Med" quantities file, counted by hand
// over a small bar data file of the fixture's pier 1 (support 2: a pile cap of 2 x 3 piles,
// footing type 8.00 x 5.50 and 1.80 deep, two shafts, cover 0.05, drawn for the two piers 1 and 0).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/avisos.hpp"
#include "common/cp1252.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "drawings/piers/cdl_pilas.hpp"
#include "drawings/piers/cuadro_despiece_pilas.hpp"
#include "drawings/piers/despiece_pilas.hpp"
#include "drawings/piers/tests/ayuda_pilas.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

struct TextoCdlCdp {
  double x = 0.0, y = 0.0;
  std::string texto;
};

bool cerca_cdp(double a, double b) { return std::fabs(a - b) < 1e-6; }

class CuadroDespiecePilas : public PruebaObraPilas {
 protected:
  void SetUp() override {
    PruebaObraPilas::SetUp();
    usa_programa_pilas(ProgramaPilas::Armadura);
    crea_intermedios_pilas();
    AlEscribirMensajeMenu = [this](const std::string& l) { memo_cdp.push_back(l); };
  }

  // The bar data file of the views, turned into the group files as the driver does.
  //  footing: bar 1 under **ZAPATA_PLANTA (two pieces of 2.50), bars 2 and 9 (layered label)
  //  under **ZAPATA_FRONTAL, bar 3 (an L: 7.90 + 0.50) under **ZAPATA_LATERAL;
  //  shaft: bar 4 "24í25" 12.00, bar 5 spaced over its 4.00; hoops: bar 6 (DESCERCO.TMP 3.00);
  //  piles: bar 7 "8í20" 10.00, bar 8 (CERPILOT.TMP 9.00).
  void escribe_despiece_cdp(int apoyo = 2) {
    TArchivoTexto f;
    crea_archivo_des_pilas(f);
    f.escribe_linea("**ZAPATA_PLANTA");
    escribe_posicion_des_pilas(f, "í16a0.25", 1, 2.50, 0.0, 0.0, 2.5, 0.0, 'A');
    escribe_posicion_des_pilas(f, "í16a0.25", 1, 2.50, 2.5, 0.0, 5.0, 0.0, 'A');
    f.escribe_linea("**ZAPATA_FRONTAL");
    escribe_posicion_des_pilas(f, "í20a0.15", 2, 5.40, 0.0, 0.0, 5.4, 0.0, 'A');
    escribe_posicion_des_pilas(f, "2CAPAS í16a0.20 S/PILOTES", 9, 7.90, 0.0, 0.0, 7.9, 0.0, 'A');
    f.escribe_linea("**ZAPATA_LATERAL");
    escribe_posicion_des_pilas(f, "í12a0.30", 3, 7.90, 0.0, 0.5, 7.9, 0.5, 'A');
    escribe_posicion_des_pilas(f, "í12a0.30", 3, 0.50, 7.9, 0.5, 7.9, 0.0, 'D');
    f.escribe_linea("**FUSTE_FRONTAL");
    escribe_posicion_des_pilas(f, "24í25", 4, 12.00, 0.0, 0.0, 0.0, 12.0, 'D');
    escribe_posicion_des_pilas(f, "í10a0.20", 5, 4.00, 0.0, 0.0, 4.0, 0.0, 'A');
    f.escribe_linea("**CERCO_FUSTE");
    escribe_posicion_des_pilas(f, "í12a0.15", 6, 3.20, 0.0, 0.0, 1.0, 0.0, 'X');
    f.escribe_linea("**PILOTES_FRONTAL");
    escribe_posicion_des_pilas(f, "8í20", 7, 10.00, 0.0, 0.0, 0.0, 10.0, 'D');
    escribe_posicion_des_pilas(f, "í8a0.30", 8, 2.60, 0.0, 0.0, 0.8, 0.0, 'X');
    f.cierra();
    escribe_lineas_pilas("DESCERCO.TMP", {"**DESPIECE_CERCO", "6 3.00"});
    escribe_lineas_pilas("CERPILOT.TMP", {"**DESPIECE_CERCO_PILOT", "8 9.00"});
    genera_despieces_pilas(apoyo);
  }

  // Both tables of drawing i (support s) into one script; its TEXT lines and all its lines.
  void dibuja_cdp(int i, int s, double y_med = -10.0) {
    TArchivoTexto cdl;
    abre_archivo_cdl_pilas(sistema("cuadro"), cdl);
    Reg_AtribDXF atrib;
    inicializa_atributos_pilas(atrib);
    double x = 3.0, y = 0.0;
    dibuja_cuadro_despiece_pila(cdl, atrib, x, i, s, "DESPIECE", y);
    y_despiece_cdp = y;
    EXPECT_EQ(x, 0.0);
    y = y_med;
    dibuja_cuadro_despiece_pila(cdl, atrib, x, i, s, "MEDICIONES", y);
    cierra_archivo_cdl_pilas(cdl);
    lineas_cdp.clear();
    textos_cdp.clear();
    for (const auto& l : lineas_host(host("cuadro.cdl"))) {
      const std::string u = cp1252_a_utf8(l);
      lineas_cdp.push_back(u);
      if (u.rfind("TEXT ", 0) != 0) continue;
      TextoCdlCdp t;
      t.x = std::strtod(u.c_str() + 5, nullptr);
      t.y = std::strtod(u.c_str() + u.find(',') + 1, nullptr);
      const auto q = u.find('"');
      t.texto = u.substr(q + 1, u.find('"', q + 1) - q - 1);
      textos_cdp.push_back(t);
    }
  }

  // The texts at row y in the columns xs, joined by "|" (empty where a column has none).
  std::string fila_cdp(double y, const std::vector<double>& xs) const {
    std::string r;
    for (std::size_t k = 0; k < xs.size(); ++k) {
      if (k > 0) r += "|";
      for (const auto& t : textos_cdp)
        if (cerca_cdp(t.y, y) && cerca_cdp(t.x, xs[k])) r += t.texto;
    }
    return r;
  }
  // Schedule row q (0 first): position, count, diameter, length, total.
  std::string fila_despiece_cdp(int q) const {
    return fila_cdp(-0.97 - 0.8 * q, {2.65, 3.25, 3.85, 4.25, 5.05});
  }
  // The texts of the sketch cell of schedule row q.
  std::vector<std::string> croquis_cdp(int q) const {
    const double yb = -0.97 - 0.45 - 0.8 * q;
    std::vector<std::string> r;
    for (const auto& t : textos_cdp)
      if (t.x > 5.7 && t.x < 7.75 && t.y > yb - 0.2 && t.y < yb + 0.6) r.push_back(t.texto);
    return r;
  }
  bool tiene_memo_cdp(const std::string& l) const {
    for (const auto& m : memo_cdp)
      if (m == l) return true;
    return false;
  }
  std::vector<std::string> lineas_med_cdp(const std::string& nombre) const {
    return lineas_host(host(nombre));
  }

  std::vector<std::string> memo_cdp;
  std::vector<std::string> lineas_cdp;
  std::vector<TextoCdlCdp> textos_cdp;
  double y_despiece_cdp = 0.0;
};

// Counts by hand (piers 1 and 0 share the drawing: x 2; two shafts; 6 piles; cover 0.05):
//  1 plan, (1.80 - 0.10) / 0.25 = 6.8 -> 7, minus 1: 6 x 2 = 12, length 5.00
//  2 front, (5.50 - 0.10) / 0.15 = 36, plus 1: 37 x 2 = 74
//  3 side, (8.00 - 0.10) / 0.30 = 26.3 -> 26, plus 1: 27 x 2 = 54, length 7.90 + 0.50
//  9 layered front, 5.40 / 0.20 = 27, plus 1: 28 x 2 = 56
//  4 24 x 2 shafts x 2 = 96;  5 4.00 / 0.20 + 1 = 21 x 2 x 2 = 84
//  6 3.00 / 0.15 + 1 = 21 x 2 shafts x 2 = 84
//  7 8 x 2 x 6 piles = 96;  8 9.00 / 0.30 + 1 = 31 x 2 x 6 = 372
TEST_F(CuadroDespiecePilas, RecuentoAManoDelDespieceYMediciones) {
  escribe_despiece_cdp();
  dibuja_cdp(1, 2);
  const std::vector<std::string> filas = {
      "1|12|16|5.00|60.00",   "2|74|20|5.40|399.60",  "3|54|12|8.40|453.60",
      "9|56|16|7.90|442.40",  "4|96|25|12.00|1152.00", "5|84|10|4.00|336.00",
      "6|84|12|3.20|268.80",  "7|96|20|10.00|960.00", "8|372|8|2.60|967.20"};
  for (std::size_t q = 0; q < filas.size(); ++q) EXPECT_EQ(fila_despiece_cdp(q), filas[q]) << q;
  EXPECT_EQ(fila_despiece_cdp(9), "||||");
  // Element titles on their first rows only.
  EXPECT_EQ(fila_cdp(-0.97, {0.15}), "  ENCEPADO");
  EXPECT_EQ(fila_cdp(-0.97 - 0.8 * 4, {0.15}), "    ALZADO");
  EXPECT_EQ(fila_cdp(-0.97 - 0.8 * 7, {0.15}), "   PILOTES");
  EXPECT_EQ(fila_cdp(-0.97 - 0.8, {0.15}), "");
  EXPECT_EQ(fila_cdp(-0.17, {0.0}), " Pilas 1 0" + std::string(15, ' ') + " Nro " +
                                        std::string(14, ' ') + "  m    Long. ");
  // The frame closes 0.35 above the last row's y.
  EXPECT_NEAR(y_despiece_cdp, -0.97 - 0.8 * 9 + 0.35, 1e-9);

  // Quantities: rows from -10.8, 0.3 apart; each total in its diameter's column.
  EXPECT_EQ(fila_cdp(-10.8, {0.15, 0.75, 1.35, 1.75, 1.75 + 5.8}), "1|12|16|5.00|60.00");
  EXPECT_EQ(fila_cdp(-10.8 - 0.3 * 8, {0.15, 0.75, 1.35, 1.75, 1.75 + 1.8}),
            "8|372|8|2.60|967.20");
  // Totals per diameter, kg/m (pi d^2 / 4 x 0.785 / 100, as printed) and kg; nine columns, Ø6
  // to Ø32 with Ø14 after Ø12.
  const double yt = -10.8 - 0.3 * 9;
  const std::vector<std::pair<double, std::string>> columnas = {
      {0.15 + 3.4, "967.20|0.39|381.64"},  {0.15 + 4.4, "336.00|0.62|207.16"},
      {0.15 + 5.4, "722.40|0.89|641.36"},  {0.15 + 7.4, "502.40|1.58|792.96"},
      {0.15 + 8.4, "1359.60|2.47|3352.98"}, {0.15 + 9.4, "1152.00|3.85|4439.07"},
      {0.15 + 2.4, "||"},                  {0.15 + 6.4, "||"},
      {0.15 + 10.4, "||"}};
  for (const auto& [xc, esperado] : columnas)
    EXPECT_EQ(fila_cdp(yt, {xc}) + "|" + fila_cdp(yt - 0.3, {xc}) + "|" +
                  fila_cdp(yt - 0.6, {xc}),
              esperado)
        << xc;
  EXPECT_EQ(fila_cdp(yt - 1.2, {0.15, 2.25}), "  Suma  :            |9815.16  Kg  AEH500");

  // The quantities file, byte for byte (pier 1: obraA1.Med).
  EXPECT_EQ(lineas_med_cdp("obraA1.Med"),
            (std::vector<std::string>{"AEH500        ,    1,   12,16.00 ,     5.000,",
                                      "AEH500        ,    2,   74,20.00 ,     5.400,",
                                      "AEH500        ,    3,   54,12.00 ,     8.400,",
                                      "AEH500        ,    9,   56,16.00 ,     7.900,",
                                      "AEH500        ,    4,   96,25.00 ,    12.000,",
                                      "AEH500        ,    5,   84,10.00 ,     4.000,",
                                      "AEH500        ,    6,   84,12.00 ,     3.200,",
                                      "AEH500        ,    7,   96,20.00 ,    10.000,",
                                      "AEH500        ,    8,  372, 8.00 ,     2.600,"}));

  // Each call is framed by its REM lines.
  std::vector<std::string> rems;
  for (const auto& l : lineas_cdp)
    if (l.rfind("REM", 0) == 0) rems.push_back(l);
  EXPECT_EQ(rems, (std::vector<std::string>{"REM DESPIECE Y MEDICIONES", "REM FINAL.DESPIECE",
                                            "REM DESPIECE Y MEDICIONES", "REM FINAL.DESPIECE"}));
}

// Each piece of a bar's sketch carries its own length, not the length summed so far.
TEST_F(CuadroDespiecePilas, CroquisConLaLongitudDeCadaTramo) {
  escribe_despiece_cdp();
  dibuja_cdp(1, 2);
  EXPECT_EQ(croquis_cdp(2), (std::vector<std::string>{"7.90", "0.50"}));  // bar 3
  EXPECT_EQ(croquis_cdp(0), (std::vector<std::string>{"2.50", "2.50"}));  // bar 1
}

// A ring family of four corner bars a layer (arrangement 4: each an L of two 6 m legs, one whole
// stock bar) whose label says so ("4í12a0.25"): support 2, 1.80 deep, cover 0.05, the drawing
// shared by two piers: (1.80 - 0.10) / 0.25 = 6.8 -> 7 spaces, 6 layers, x 4 bars x 2 piers = 48
// bars of 6.00 + 6.00 = 12.00 m (576.00 m); the row sketches one bar, and its remarks say it is a
// whole stock bar lapped by twice the anchorage of Ø12 in the footing's concrete 300 (0.45).
TEST_F(CuadroDespiecePilas, UnaFamiliaDelAnilloDeVariasBarrasPorCapaCuentaCadaBarra) {
  TArchivoTexto f;
  crea_archivo_des_pilas(f);
  f.escribe_linea("**ZAPATA_PLANTA");
  for (int k = 0; k < 4; ++k) {
    const double x = k % 2 == 0 ? -6.0 : 6.0, y = k < 2 ? 0.0 : -9.0;
    escribe_posicion_des_pilas(f, "4í12a0.25", 1, 6.00, x, y, x, y - 6.0, 'I');
    escribe_posicion_des_pilas(f, "4í12a0.25", 1, 6.00, x, y, x + (k % 2 == 0 ? 6.0 : -6.0), y,
                               'A');
  }
  f.cierra();
  genera_despieces_pilas(2);
  dibuja_cdp(1, 2);
  EXPECT_EQ(fila_despiece_cdp(0), "1|48|12|12.00|576.00");
  EXPECT_EQ(croquis_cdp(0), (std::vector<std::string>{"6.00", "6.00"}));
  EXPECT_EQ(fila_cdp(-0.97, {7.9}), "Barra de 12 m");
  EXPECT_EQ(fila_cdp(-0.97 - 0.2, {7.9}), "solapes de 0.90 m");
  EXPECT_EQ(lineas_med_cdp("obraA1.Med").front(), "AEH500        ,    1,   48,12.00 ,    12.000,");
}

// Pier 0 (support 1) on a footing, alone in drawing 2: title "   ZAPATA", no pile group, no
// multipliers but its shafts; a missing stretch file counts one hoop per shaft.
TEST_F(CuadroDespiecePilas, PilaSobreZapataSinPilotesNiArchivoDeCercos) {
  escribe_despiece_cdp(1);
  std::remove(host("DESCERCO.TMP").string().c_str());
  UltimoAviso aviso;
  dibuja_cdp(2, 1);
  EXPECT_EQ(aviso.ultimo, "Archivo NO encontrado :DESCERCO.TMP");
  EXPECT_EQ(fila_cdp(-0.97, {0.15}), "    ZAPATA");
  EXPECT_EQ(fila_cdp(-0.17, {0.0}).substr(0, 26), " Pila 0" + std::string(19, ' '));
  // Support 1: 1.50 + 1.00 deep, type 1 6.00 x 4.00, two shafts (its last section's type).
  EXPECT_EQ(fila_despiece_cdp(0), "1|9|16|5.00|45.00");  // (2.50 - 0.10) / 0.25 = 9.6 -> 10, - 1
  EXPECT_EQ(fila_despiece_cdp(1), "2|27|20|5.40|145.80");  // (4.00 - 0.10) / 0.15 = 26, + 1
  EXPECT_EQ(fila_despiece_cdp(6), "6|2|12|3.20|6.40");     // (0 / 0.15 + 1) x 2 shafts
  EXPECT_EQ(fila_despiece_cdp(7), "||||");
  for (const auto& l : lineas_med_cdp("obraA0.Med")) {
    EXPECT_EQ(l.find("    7,"), std::string::npos);
  }
}

// A footing far deeper than any gives a bar count beyond the integers: the position is refused
// naming the pier and the position, instead of overflowing.
TEST_F(CuadroDespiecePilas, RecuentoFueraDeRangoDetiene) {
  cambia_datos_pilas("1.50 1", "1e9 1");
  crea_intermedios_pilas();
  escribe_despiece_cdp(1);
  try {
    dibuja_cdp(2, 1);
    ADD_FAILURE() << "no se detuvo";
  } catch (const ErrorRango& e) {
    EXPECT_EQ(std::string(e.what()).rfind("Pila 0: posición 1 con ", 0), 0u) << e.what();
  }
}

// Refusals: a group announcing more positions than a group holds, a diameter without a column,
// a spacing of 0. Each names the pier in the memo; nothing is drawn past the table.
TEST_F(CuadroDespiecePilas, RechazosConLineaDeMemo) {
  escribe_despiece_cdp();
  escribe_lineas_pilas("FUSTE.sor", {"31 //TOTAL DESPIECES", "D 4 //NRO.DESPIECE",
                                     "T 24í25 //TEXTO", "L 12.00 //LONG.",
                                     "P 0.00 0.00 0.00 12.00 D //X1,Y1,X2,Y2", "F //FINAL"});
  escribe_lineas_pilas("CERCO.sor", {"2 //TOTAL DESPIECES", "D 6 //NRO.DESPIECE",
                                     "T 10í14 //TEXTO", "L 3.00 //LONG.",
                                     "P 0.00 0.00 3.00 0.00 A //X1,Y1,X2,Y2", "D 10 //NRO.DESPIECE",
                                     "T í12a0.00 //TEXTO", "L 3.00 //LONG.",
                                     "P 0.00 0.00 3.00 0.00 A //X1,Y1,X2,Y2", "F //FINAL"});
  dibuja_cdp(1, 2);
  EXPECT_TRUE(tiene_memo_cdp("Pila 1: posiciones de FUSTE.sor (31) supera el máximo de 30"));
  EXPECT_FALSE(tiene_memo_cdp("Pila 1: posición 6, diámetro 14 sin columna en MEDICIONES"));
  EXPECT_TRUE(tiene_memo_cdp("Pila 1: posición 10 con separación nula"));
  // The footing's four rows, then the hoops, no shaft rows. A hoop count written in its label
  // is taken per drawing (10 x 2 piers); only spaced hoops are spread over the shafts.
  EXPECT_EQ(fila_despiece_cdp(3), "9|56|16|7.90|442.40");
  EXPECT_EQ(fila_despiece_cdp(4), "6|20|14|3.00|60.00");
  EXPECT_EQ(fila_despiece_cdp(5), "10|0|12|3.00|0.00");
  // Ø14 is totalled like every diameter: its row's total in its column, then the column's sum
  // of lengths, kg/m and kg (20 x 3.00 = 60.00 m; pi 14^2 / 4 x 0.785 / 100 = 1.2084 kg/m;
  // 60.00 x 1.2084 = 72.50 kg), the only bars of that column.
  EXPECT_EQ(fila_cdp(-10.8 - 0.3 * 4, {0.15, 0.75, 1.35, 1.75, 1.75 + 4.8}),
            "6|20|14|3.00|60.00");
  std::vector<std::string> columna_14;
  for (const auto& t : textos_cdp)
    if (cerca_cdp(t.x, 0.15 + 6.4) && t.y < -10.0) columna_14.push_back(t.texto);
  EXPECT_EQ(columna_14, (std::vector<std::string>{"60.00", "60.00", "1.21", "72.50"}));
  const auto med = lineas_med_cdp("obraA1.Med");
  ASSERT_EQ(med.size(), 8u);
  EXPECT_EQ(med[4], "AEH500        ,    6,   20,14.00 ,     3.000,");
}

// Labels as the schedule reads them: the count before the diameter sign, a label cut at 20
// characters without its "/" (kept whole, not emptied), a label without the sign.
TEST_F(CuadroDespiecePilas, RotulosDeLasPosiciones) {
  escribe_despiece_cdp();
  escribe_lineas_pilas("FUSTE.sor", {"3 //TOTAL DESPIECES",
                                     "D 4 //NRO.DESPIECE", "T 12í16 //TEXTO", "L 2.00 //LONG.",
                                     "P 0.00 0.00 2.00 0.00 A //X", "D 5 //NRO.DESPIECE",
                                     "T 12í16 exterior del fuste //TEXTO", "L 2.00 //LONG.",
                                     "P 0.00 0.00 2.00 0.00 A //X", "D 11 //NRO.DESPIECE",
                                     "T suelto //TEXTO", "L 2.00 //LONG.",
                                     "P 0.00 0.00 2.00 0.00 A //X", "F //FINAL"});
  dibuja_cdp(1, 2);
  EXPECT_EQ(fila_despiece_cdp(4), "4|48|16|2.00|96.00");  // 12 x 2 shafts x 2 piers
  EXPECT_EQ(fila_despiece_cdp(5), "5|48|16|2.00|96.00");
  EXPECT_EQ(fila_despiece_cdp(6), "11|0|0|2.00|0.00");
}

// The quantities table's column offsets and running totals.
TEST(CuadroDespiecePilasColumnas, ColumnasYSumasPorDiametro) {
  const std::vector<std::pair<double, int>> casos = {{6, 8},   {8, 18},  {10, 28}, {12, 38},
                                                     {14, 48}, {16, 58}, {20, 68}, {25, 78},
                                                     {32, 88}, {40, 0},  {13, 0}};
  for (const auto& [d, n] : casos)
    EXPECT_EQ(columna_diametro_mediciones(d), std::string(n, ' ')) << d;
  TotalesMedicionesPila t{};
  suma_longitud_diametro(16, t, 100.0);
  suma_longitud_diametro(14, t, 50.0);
  suma_longitud_diametro(40, t, 70.0);
  EXPECT_EQ(t, (TotalesMedicionesPila{0, 0, 0, 0, 50.0, 100.0, 0, 0, 0}));
}

}  // namespace
