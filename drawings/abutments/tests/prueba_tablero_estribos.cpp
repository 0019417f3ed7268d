// The deck data of the abutment program on a hand-written deck of two spans of two divisions
// (five setting-out points): sizes and counts of the point file, span lengths as chord sums, the
// section table, the skew shown and read back, and the setting-out files with their cuts.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "drawings/abutments/tablero_estribos.hpp"
#include "drawings/abutments/tests/ayuda_estribos.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

using TabLineas = std::vector<std::string>;

// Point j: number, PK, x, y, azimuth, orientation, seventh value. Chords 5, 5 | 5, 6.681.
const char* const kTabRe1 =
    "**REPLANTEO_EN_PLANTA\r\n"
    "1 0 100 200 50 0 0\r\n"
    "2 5 103 204 50 0 0\r\n"
    "3 10 106 208 50 0 0\r\n"
    "4 15 106 213 50 0 0\r\n"
    "5 21 106 219.681 0 0 0\r\n";

// The heading is the second line and five filler lines follow it, so the reader must search for
// the heading and then skip exactly five lines. Values six to eight of a row are the three levels;
// the last ends up in cota_3 (48 for point 1).
const char* const kTabRe0 =
    "cabecera del listado\r\n"
    "     REPLANTEO DEL TABLERO RESPECTO DEL EJE DEL PUENTE\r\n"
    "a\r\nb\r\nc\r\nd\r\ne\r\n"
    "1 0 100 200 7 50 49 48\r\n"
    "2 5 103 204 7 50.5 49.5 48.5\r\n"
    "3 10 106 208 7 50.8 49.8 48.8\r\n"
    "4 15 106 213 7 51 50 49\r\n"
    "5 21 106 219 7 51.3 50.3 49.3\r\n";

// Cells `desde` to `hasta` of a row of a recorded grid ("(nada)" for a cell never written).
TabLineas tab_fila_rejilla(const VentanaEstribosFalsa& v, const std::string& rejilla, int fila,
                           int desde, int hasta) {
  TabLineas celdas;
  for (int c = desde; c <= hasta; ++c) {
    // The key is grid, column, row, in that order. Looking it up with find keeps a cell that was
    // never written apart from one written as an empty text.
    const auto it = v.celdas.find(rejilla + ":" + std::to_string(c) + ":" + std::to_string(fila));
    celdas.push_back(it == v.celdas.end() ? std::string("(nada)") : it->second);
  }
  return celdas;
}

// The code under test works through globals, so the fixture points them at a recording window and
// a work folder of its own for each test.
class TableroEstribos : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_menu_planos();
    VentanaEstribos = &ventana;
    // Path and base name without extension: the readers add ".RE1", ".RE0" and so on, which is why
    // the tests write files called OBRA with different endings.
    BaseObra = sistema("OBRA");
  }
  void TearDown() override {
    // The global must not outlive the window it points to, which is a member of this fixture and
    // dies with it.
    VentanaEstribos = nullptr;
    reinicia_menu_planos();
    PruebaConCarpeta::TearDown();
  }
  VentanaEstribosFalsa ventana;
};

TEST_F(TableroEstribos, TamanosYCuentasDelArchivoDePuntos) {
  // One file holds all the blocks, and each reader finds its own by heading, so the order of the
  // calls below need not follow the file.
  escribe_bytes("OBRA.DAT",
                "**DATOS_GENERALES\r\n2 2\r\n"
                "**SECCIONES_PRETENSADO\r\n7\r\n"
                "**SITUACION_SECC_TIPO_ARMADURA_PASIVA_TRANSVERSAL\r\n2\r\n"
                "A 0 10.5\r\nB 10.5 21\r\n"
                "**SITUACION_SECC_TIPO_ARMADURA_PASIVA_RIOSTRA\r\n2.5\r\n"
                "**TIPOLOGIA_SECCIONES_ARMADURA_PASIVA_TRANSVERSAL\r\n1\r\n"
                "A\r\n12 5%12 a 0.20 cara superior\r\n3 2\r\n");
  ArchivoDatos = sistema("OBRA.DAT");
  int n = 0, d = 0;
  lee_datos_generales_estribos(n, d);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(d, 2);
  EXPECT_EQ(lee_secciones_pretensado_est(), 7);
  EXPECT_EQ(lee_situacion_arm_transv_est(), 2);
  EXPECT_EQ(lee_situacion_arm_riostra_est(), 2);  // 2.5 to the even number
  // Four readers have run by now and the memo holds one line: reading a block that is present adds
  // nothing for the other three.
  EXPECT_EQ(LineasMenu, (TabLineas{"Leyendo Datos Generales"}));
  LineasMenu.clear();
  // A missing block counts as 0 and leaves a memo line; it does not end the request.
  EXPECT_EQ(lee_secciones_mixtas_dibujar_est(), 0);
  EXPECT_EQ(LineasMenu, (TabLineas{"No existe la cabecera **CANTIDAD_SECCIONES_MIXTAS_A_DIBUJAR"}));

  Reg_ArmaduraPasivaTransversal arm;
  // This call and lee_tipologia_secc_transversal_est fill different tables of the same record.
  // Both tables count from 1.
  lee_situacion_secc_int_est(arm);
  EXPECT_EQ(arm.secciones_intermedias[2].tipologia, "B");
  EXPECT_DOUBLE_EQ(arm.secciones_intermedias[2].abscisa_inicial, 10.5);
  EXPECT_DOUBLE_EQ(arm.secciones_intermedias[2].abscisa_final, 21.0);
  int tipologias = 0;
  lee_tipologia_secc_transversal_est(arm, 2, tipologias);
  EXPECT_EQ(tipologias, 1);
  EXPECT_EQ(arm.tipologias[1].codigo, "A");
  EXPECT_EQ(arm.tipologias[1].enteros[1], 12);
  // The leading integer 12 goes to enteros[1]; what follows it, its separating space included, is
  // the bar text, cut at 20 characters. That is why "3 2" below leaves " 2" and not "2".
  EXPECT_EQ(arm.tipologias[1].barras[1], " 5%12 a 0.20 cara su");  // 20 characters
  EXPECT_EQ(arm.tipologias[1].enteros[2], 3);
  EXPECT_EQ(arm.tipologias[1].barras[2], " 2");
}

TEST_F(TableroEstribos, LucesSeccionesYEsviaje) {
  escribe_bytes("obra.re1", kTabRe1);  // names are matched without regard to case
  escribe_bytes("OBRA.RE0", kTabRe0);
  // The first value of each record marks its file and point: 202 is the ".INT" record for point 2,
  // 103 the ".RIO" record for point 3. The checks on the section table can then tell which file a
  // section came from.
  escribe_bytes("OBRA.INT", "**GEOMETRIA_SEC_INT\r\n202 0 0 0 0 0 0 0 8\r\n204 0 0 0 0 0 0 0 8\r\n");
  escribe_bytes("OBRA.RIO", "**GEOMETRIA_RIOSTRAS\r\n101 0 0 0 0 0 0 0 9\r\n"
                            "103 0 0 0 0 0 0 0 9\r\n105 0 0 0 0 0 0 0 9\r\n");

  TLucesTableroEst luces;
  // With two divisions a span is the sum of two chords: points 1 to 3 give 5 + 5 = 10, points 3 to
  // 5 give 5 + 6.681 = 11.681. The chainages would give 21 - 10 = 11 for the second span, so this
  // tells chord sums from PK differences.
  lee_luces_estribos(2, 2, luces);
  EXPECT_EQ(luces.numero_luces, 2);
  EXPECT_DOUBLE_EQ(luces.luz[1], 10.0);
  EXPECT_NEAR(luces.luz[2], 11.681, 1e-9);  // not rounded
  EXPECT_DOUBLE_EQ(luces.longitud_total, 21.69);  // 21.681 up to the hundredth

  TSeccionesDibujarEst dib;
  // Only the two deck ends are drawn: point 1 and point 2·2 + 1 = 5.
  asigna_secciones_dibujar_est(dib, 2, 2, luces);
  EXPECT_EQ(dib.numero, 2);
  EXPECT_EQ(dib.seccion[1].punto, 1);
  EXPECT_EQ(dib.seccion[2].punto, 5);  // N = n·d + 1

  TSeccionesTableroEst sec;
  // The table joins several files by point: azimuth from ".RE1", levels from ".RE0", and geometry
  // from ".RIO" at the span ends (1, 3, 5) or ".INT" between them (2, 4).
  lee_secciones_estribos(2, 2, sec);
  ASSERT_EQ(sec.numero_secciones, 5);
  const double geo1[] = {0, 101, 202, 103, 204, 105};
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(sec.seccion[i].riostra, i % 2 == 1) << i;
    EXPECT_DOUBLE_EQ(sec.seccion[i].geometria[1], geo1[i]) << i;
  }
  EXPECT_DOUBLE_EQ(sec.seccion[5].azimut, 0.0);
  EXPECT_DOUBLE_EQ(sec.seccion[2].azimut, 50.0);
  EXPECT_DOUBLE_EQ(sec.seccion[4].PK, 15.0);
  EXPECT_DOUBLE_EQ(sec.seccion[3].cota_2, 49.8);

  replanteo_1 re1;
  lee_replanteo_re1_est(sistema(), 2, 2, re1);
  // Skew is in radians and the azimuth in gon: 50 is 50 gon away from 100, which gives 0.785, and
  // azimuth 0 is 100 gon away, which gives 1.57. The value expected is exactly 1.57, not π/2
  // rounded to 1.571.
  EXPECT_DOUBLE_EQ(re1.inicio().esviaje, 0.785);
  EXPECT_DOUBLE_EQ(re1.final_().esviaje, 1.57);
  // Only ".RE1" has the decimals here; ".RE0" gives 219 for the same point.
  EXPECT_DOUBLE_EQ(re1.final_().y, 219.681);
  // Skew, azimuth, orientation: abutment 1 in Edit12 to Edit14, abutment 2 in Edit15 to Edit17.
  TabLineas mostrados;
  // The skew is shown with three decimals (1.570), the azimuth and orientation in their shortest
  // text.
  for (int e = 12; e <= 17; ++e) mostrados.push_back(ventana.textos["Edit" + std::to_string(e)]);
  EXPECT_EQ(mostrados, (TabLineas{"0.785", "50", "0", "1.570", "0", "0"}));

  replanteo_0 re0;
  lee_replanteo_re0_est(sistema(), 2, 2, re0);
  EXPECT_EQ(re0.final_().numero, 5);
  EXPECT_DOUBLE_EQ(re0.inicio().cota_3, 48.0);
  // Rise over chainage between the end point and its neighbour: (50.5 - 50) / (5 - 0) = 0.1 at the
  // start, (51.3 - 51) / (21 - 15) = 0.05 at the far end. The three level columns run parallel, so
  // each would give the same result.
  EXPECT_NEAR(re0.inicio().pendiente, 0.1, 1e-12);
  EXPECT_NEAR(re0.final_().pendiente, 0.05, 1e-12);
}

// A deck of one span of one division (N = 2): points 2 and N-1 overlap the ends; the gradients
// come from the other end and a repeated chainage gives 0, not a division by zero.
TEST_F(TableroEstribos, Re0DeUnTableroCorto) {
  escribe_bytes("OBRA.RE0",
                "     REPLANTEO DEL TABLERO RESPECTO DEL EJE DEL PUENTE\r\n1\r\n2\r\n3\r\n4\r\n5\r\n"
                "1 0 0 0 0 50 0 0\r\n2 10 0 0 0 51 0 0\r\n");
  replanteo_0 re0;
  lee_replanteo_re0_est(sistema(), 1, 1, re0);
  EXPECT_EQ(re0.final_().numero, 2);
  // (51 - 50) / (10 - 0) = 0.1 from both ends. Only the first level column changes here, so this
  // also fixes which column the gradient uses.
  EXPECT_NEAR(re0.inicio().pendiente, 0.1, 1e-12);
  EXPECT_NEAR(re0.final_().pendiente, 0.1, 1e-12);

  escribe_bytes("OBRA.RE0",
                "     REPLANTEO DEL TABLERO RESPECTO DEL EJE DEL PUENTE\r\n1\r\n2\r\n3\r\n4\r\n5\r\n"
                "1 0 0 0 0 50 0 0\r\n");
  // N = 0·0 + 1 = 1, so the start and the end are the same row and the chainage difference is 0.
  // The record is reused on purpose: its gradients were 0.1 and must be overwritten.
  lee_replanteo_re0_est(sistema(), 0, 0, re0);
  EXPECT_EQ(re0.final_().numero, 1);
  EXPECT_DOUBLE_EQ(re0.inicio().pendiente, 0.0);
  EXPECT_DOUBLE_EQ(re0.final_().pendiente, 0.0);
}

TEST_F(TableroEstribos, BanderaDeEsviaje) {
  // Azimuth and orientation decide together: 0 with 300 is as square as 100 with 0. A difference
  // of 0.0000005 is within the tolerance. 350 with 0 is also expected to be unskewed while 299 is
  // not, so the rule is more than a comparison with 100.
  struct Caso {
    const char* azimut;
    const char* orientacion;
    bool esviado;
  };
  const Caso casos[] = {{"100", "0", false}, {"50", "0", true},  {"350", "0", false},
                        {"0", "300", false}, {"100.0000005", "0", false}, {"299", "0", true}};
  for (const Caso& c : casos) {
    escribe_bytes("OBRA.RE1", std::string("**REPLANTEO_EN_PLANTA\r\n1 0 0 0 ") + c.azimut + " " +
                                  c.orientacion + " 0\r\n");
    EXPECT_EQ(comprueba_esviaje_re1_est(BaseObra), c.esviado) << c.azimut << " " << c.orientacion;
  }
}

TEST_F(TableroEstribos, ApoyosAletasYEjes) {
  // The first row of a support carries PK and support number; the rows after it may leave both
  // out, as the last two do. The rows of support 2 must reach neither abutment.
  escribe_bytes("OBRA.RE3",
                "     REPLANTEO DE LOS APOYOS\r\n1\r\n2\r\n3\r\n4\r\n5\r\n"
                "0.000 1 1 10.5 10.2 8.0\r\n"
                "10.0 2 1 11 11 9\r\n10.0 2 2 11 11 9\r\n"
                "21.0 3 1 12.5 12.2 10.0\r\n2 12.6 12.3 10.1\r\n3 12.7 12.4 10.2\r\n");
  replanteo_3 re3;
  re3.estribo[2][9].ZAP = 77;  // rows 1 to 10 are cleared first
  // Bearings of each abutment: they tell the reader how many rows to take, and the grid how many
  // to show.
  TablaFija<std::int32_t, 1, kMaxEstribos> apoyos;
  apoyos[1] = 1;
  apoyos[2] = 3;
  lee_replanteo_re3_est(sistema(), 2, 2, apoyos, re3);
  EXPECT_DOUBLE_EQ(re3.estribo[1][1].ZNeopS, 10.5);
  EXPECT_DOUBLE_EQ(re3.estribo[2][1].PK, 21.0);
  // The third row has no PK or support number of its own; both are carried down from the first row
  // of support 3.
  EXPECT_DOUBLE_EQ(re3.estribo[2][3].PK, 21.0);
  EXPECT_DOUBLE_EQ(re3.estribo[2][3].apoyo, 3.0);
  EXPECT_DOUBLE_EQ(re3.estribo[2][3].numero_neopreno, 3.0);
  EXPECT_DOUBLE_EQ(re3.estribo[2][2].ZAP, 10.1);
  EXPECT_DOUBLE_EQ(re3.estribo[2][9].ZAP, 0.0);
  // "datos re3": one row a bearing, abutment 1's then abutment 2's, in the shortest text.
  EXPECT_EQ(tab_fila_rejilla(ventana, "StringGrid11", 1, 0, 6),
            (TabLineas{"ESTRIBO 1", "0", "1", "1", "10.5", "10.2", "8"}));
  // Abutment 2 starts right below the last bearing of abutment 1, here at row 1 + 1 = 2, and its
  // three bearings end at row 4.
  EXPECT_EQ(tab_fila_rejilla(ventana, "StringGrid11", 2, 0, 6),
            (TabLineas{"ESTRIBO 2", "21", "3", "1", "12.5", "12.2", "10"}));
  EXPECT_EQ(tab_fila_rejilla(ventana, "StringGrid11", 4, 0, 6),
            (TabLineas{"ESTRIBO 2", "21", "3", "3", "12.7", "12.4", "10.2"}));
  EXPECT_EQ(tab_fila_rejilla(ventana, "StringGrid11", 5, 0, 6), TabLineas(7, "(nada)"));

  // Eight lines an abutment: four points, then lines from which the wing lengths are cut. Points 1
  // and 3 take the sixth line, point 4 the seventh.
  const std::string bloque =
      "A1 P1 1.5 100.000 50.25 0.02 49.5 1000 2000\r\n"
      "P2 2 101 50 0.02 49 1001 2001\r\n"
      "P3 3 102 50 0.02 49 1002 2002\r\n"
      "P4 4 103 50 0.02 49 1003 2003\r\n"
      "quinta\r\n"
      "abc  L= 12.345 m\r\n"
      "abcL=7.5\r\n"
      "octava\r\n";
  escribe_bytes("OBRA.RE5", "     REPLANTEO DE ALETAS\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n" +
                                bloque + bloque);
  TablaFija<replanteo_5, 1, kMaxEstribos> re5;
  lee_replanteo_re5_est(sistema(), re5);
  const A_pto& p = re5[1].puntos[1];
  // Texts are reformatted, not copied: 1.5 becomes "1.500" and 50.25 becomes "50.250", while PK, x
  // and y lose their trailing zeros (100.000 becomes "100").
  EXPECT_EQ((TabLineas{p.estribo, p.b, p.d, p.Pk, p.z_eje, p.per, p.z_aleta, p.x, p.y,
                       p.longitud}),
            (TabLineas{"1", "P1", "1.500", "100", "50.250", "0.020", "49.500", "1000", "2000",
                       "12.345 m"}));
  EXPECT_EQ(re5[1].puntos[4].y, "2003");
  EXPECT_EQ(re5[1].puntos[4].longitud, "=7.5");  // two characters before the point
  // Both blocks in the file are the same and say A1, so this 2 comes from the block's position and
  // not from its text.
  EXPECT_EQ(re5[2].puntos[2].estribo, "2");
  EXPECT_EQ(re5[2].puntos[3].longitud, "12.345 m");
  // The file has two blocks; the later entries of the table stay empty.
  EXPECT_EQ(re5[3].puntos[1].b, "");
  // "datos re5": abutment 1 in rows 1 to 4, abutment 2 in rows 6 to 9, row 5 left alone.
  EXPECT_EQ(tab_fila_rejilla(ventana, "StringGrid10", 1, 1, 10),
            (TabLineas{"1", "P1", "1.500", "100", "50.250", "0.020", "49.500", "1000", "2000",
                       "12.345 m"}));
  // The row is read from column 1, so index 9 is column 10, the length.
  EXPECT_EQ(tab_fila_rejilla(ventana, "StringGrid10", 4, 1, 10)[9], "=7.5");
  EXPECT_EQ(tab_fila_rejilla(ventana, "StringGrid10", 5, 0, 10), TabLineas(11, "(nada)"));
  EXPECT_EQ(tab_fila_rejilla(ventana, "StringGrid10", 6, 1, 3), (TabLineas{"2", "P1", "1.500"}));
  EXPECT_EQ(tab_fila_rejilla(ventana, "StringGrid10", 9, 8, 10),
            (TabLineas{"1003", "2003", "=7.5"}));

  // Three spans: data lines 1 and 4; the fourth decimal starts the next piece.
  escribe_bytes("OBRA.RE6",
                "     REPLANTEO EJE DE PILAS Y ESTRIBOS\r\n1\r\n2\r\n3\r\n4\r\n"
                "  E-1   10.123   0.250  1000.500  2000.750   99.12345\r\n"
                "  P-1   20.000   0.000  1100.000  2100.000   99.00000\r\n"
                "  P-2   30.000   0.000  1200.000  2200.000   99.00000\r\n"
                "  E-2   40.1234  0.300  1300.000  2300.000  100.00000\r\n");
  TablaFija<replanteo_6, 1, kMaxEstribos> re6;
  lee_replanteo_re6_est(sistema(), 3, re6);
  EXPECT_EQ((TabLineas{re6[1].estribo, re6[1].PK, re6[1].sobreespesor, re6[1].x, re6[1].y,
                       re6[1].Az}),
            (TabLineas{"E-1", "10.123", "0.250", "1000.500", "2000.750", "99.123"}));
  EXPECT_EQ(re6[2].estribo, "E-2");
  EXPECT_EQ(re6[2].PK, "40.123");
  EXPECT_EQ(re6[2].sobreespesor, "4");
  EXPECT_EQ(ventana.celdas["StringGrid9:1:2"], "E-2");
  EXPECT_EQ(ventana.celdas["StringGrid9:2:1"], "10.123");
  EXPECT_EQ(ventana.celdas["StringGrid9:6:1"], "99.123");
  EXPECT_EQ(ventana.celdas["StringGrid9:6:2"], "100");  // as normalised
  EXPECT_EQ(ventana.celdas.count("StringGrid9:1:3"), 0u);
}

TEST_F(TableroEstribos, PaginaRe3SegunLasCuentasDeApoyos) {
  replanteo_3 re3;
  // The values probe the number text: 0.1 + 0.2 is stored as 0.30000000000000004 and must show as
  // 0.3, 1e-5 as 1E-5, and 99.999999999999986 in the next row as 100.
  re3.estribo[1][1] = {0.1 + 0.2, 1, 1, 1e-5, -2.5, 123456.789};
  re3.estribo[1][2] = {7, 1, 2, 100, 99.999999999999986, 0};
  re3.estribo[2][1] = {25, 3, 1, 1, 1, 1};
  TablaFija<std::int32_t, 1, kMaxEstribos> apoyos;

  // Abutment 1 without bearings: nothing shown, whatever abutment 2 has.
  apoyos[2] = 1;
  muestra_datos_re3(re3, apoyos);
  EXPECT_TRUE(ventana.celdas.empty());

  // Abutment 2 without bearings: abutment 1's rows only.
  apoyos[1] = 2;
  apoyos[2] = 0;
  muestra_datos_re3(re3, apoyos);
  EXPECT_EQ(tab_fila_rejilla(ventana, "StringGrid11", 1, 0, 6),
            (TabLineas{"ESTRIBO 1", "0.3", "1", "1", "1E-5", "-2.5", "123456.789"}));
  EXPECT_EQ(tab_fila_rejilla(ventana, "StringGrid11", 2, 0, 6),
            (TabLineas{"ESTRIBO 1", "7", "1", "2", "100", "100", "0"}));
  // Two rows of seven cells, so no cell was written for abutment 2 although its record is filled.
  EXPECT_EQ(ventana.celdas.size(), 14u);
}

TEST_F(TableroEstribos, A03ConDosEjes) {
  std::string texto = "     REPLANTEO DEL TABLERO EN ALZADO - VARIOS EJES\r\n";
  for (int i = 1; i <= 18; ++i) texto += "titulo\r\n";
  for (int eje = 1; eje <= 2; ++eje)
    for (int punto = 1; punto <= 5; ++punto) {
      // The value names its axis and point, 205 being axis 2, point 5, and it opens the data of
      // all three lines of a point, so a row taken from the wrong place shows up in the checks.
      const std::string v = std::to_string(eje * 100 + punto);
      texto += std::to_string(punto) + " " + v + " 1 2 3\r\n" + v + " 4 5\r\n" + v + " 6 7\r\n";
    }
  texto += "\r\n";
  escribe_bytes("OBRA.A03", texto);
  replanteo_A03 a03;
  lee_replanteo_A03_est(sistema(), 2, 2, a03);
  EXPECT_EQ(a03.inicio.numero, 1);
  // 201 and not 101: with several axes the values kept are those of the last one.
  EXPECT_DOUBLE_EQ(a03.inicio.linea_1[1], 201.0);
  EXPECT_EQ(a03.final.numero, 5);
  EXPECT_DOUBLE_EQ(a03.final.linea_2[1], 205.0);
  EXPECT_DOUBLE_EQ(a03.final.linea_3[3], 7.0);
  EXPECT_DOUBLE_EQ(a03.final.linea_3_1, 205.0);
}

TEST_F(TableroEstribos, FaltaDeCabeceraYNumeroMalFormado) {
  escribe_bytes("OBRA.RE6", "otra cosa\r\n");
  TablaFija<replanteo_6, 1, kMaxEstribos> re6;
  re6[1].estribo = "previo";
  lee_replanteo_re6_est(sistema(), 1, re6);
  // Without its heading the reader leaves the caller's record as it was and reports in the memo,
  // without throwing.
  EXPECT_EQ(re6[1].estribo, "previo");
  EXPECT_EQ(LineasMenu, (TabLineas{"Error", "Falta      REPLANTEO EJE DE PILAS Y ESTRIBOS"}));

  LineasMenu.clear();
  escribe_bytes("OBRA.RE1", "**REPLANTEO_EN_PLANTA\r\n1 0 100 abc 50 0 0\r\n");
  TLucesTableroEst luces;
  // Unlike a missing heading, a malformed number does throw, after the memo has named the block.
  EXPECT_THROW(lee_luces_estribos(1, 1, luces), ErrorES);
  ASSERT_GE(LineasMenu.size(), 3u);
  EXPECT_EQ(LineasMenu[1], "Error");
  EXPECT_NE(LineasMenu[2].find(" en **REPLANTEO_EN_PLANTA"), std::string::npos) << LineasMenu[2];
}

// The deck sizes of "**DATOS_GENERALES" size every setting-out reader: a span count of -1 indexed
// the ".RE0" points at -1, 2,147,483,647 divisions overflowed n·d + 1. Out of bounds they end the
// request with one message naming the value, the block and the file, before any reader sizes
// anything by them.
TEST_F(TableroEstribos, TamanosDelTableroFueraDeRangoDetienenLaLectura) {
  ArchivoDatos = sistema("OBRA.DAT");
  const std::string de = " fuera de rango en **DATOS_GENERALES de " + ruta_pantalla(ArchivoDatos);
  // The limit is n·d + 1 <= 205 points: 2 spans allow (205 - 1) / 2 = 102 divisions, 43 allow 4,
  // since 43·5 + 1 = 216 is too many. With 0 spans the bound is 204, as for one span.
  const struct {
    const char* linea;
    std::string mensaje;
  } casos[] = {
      {"-1 2", "Número de vanos -1" + de + " (de 0 a 43)"},
      {"44 1", "Número de vanos 44" + de + " (de 0 a 43)"},
      {"2 2147483647",
       "Divisiones por vano 2147483647" + de + " (de 0 a 102 con 2 vanos: como máximo 205 puntos "
       "de replanteo)"},
      {"2 -3", "Divisiones por vano -3" + de + " (de 0 a 102 con 2 vanos: como máximo 205 puntos "
               "de replanteo)"},
      {"0 205", "Divisiones por vano 205" + de + " (de 0 a 204 con 0 vanos: como máximo 205 "
                "puntos de replanteo)"},
      {"43 5", "Divisiones por vano 5" + de + " (de 0 a 4 con 43 vanos: como máximo 205 puntos "
               "de replanteo)"},
  };
  for (const auto& c : casos) {
    escribe_bytes("OBRA.DAT", std::string("**DATOS_GENERALES\r\n") + c.linea + "\r\n");
    int n = 0, d = 0;
    EXPECT_EQ(detencion([&] { lee_datos_generales_estribos(n, d); }), c.mensaje) << c.linea;
  }
  // The largest decks are read.
  for (const char* linea : {"1 204", "43 4", "0 0"}) {
    // 1·204 + 1 = 205 is exactly the limit, 43·4 + 1 = 173 has the most spans, and an empty deck
    // is accepted too.
    escribe_bytes("OBRA.DAT", std::string("**DATOS_GENERALES\r\n") + linea + "\r\n");
    int n = 0, d = 0;
    EXPECT_EQ(detencion([&] { lee_datos_generales_estribos(n, d); }), "") << linea;
  }
  // A setting-out reader given such sizes stops the same way before it reads or sizes anything.
  escribe_bytes("OBRA.RE0", kTabRe0);
  replanteo_0 re0;
  // The message names the data file and not the ".RE0", because that is where the sizes come from.
  EXPECT_EQ(detencion([&] { lee_replanteo_re0_est(sistema(), -1, 2, re0); }),
            "Número de vanos -1" + de + " (de 0 a 43)");
  replanteo_A03 a03;
  EXPECT_NE(detencion([&] { lee_replanteo_A03_est(sistema(), 2, 2147483647, a03); }), "");
}

// A count of a deck block converted to an integer: 1e300 was an undefined cast; beyond the
// entries its table holds the request ends.
TEST_F(TableroEstribos, CuentaDeBloqueFueraDeRangoDetieneLaLectura) {
  ArchivoDatos = sistema("OBRA.DAT");
  escribe_bytes("OBRA.DAT", "**SITUACION_SECC_TIPO_ARMADURA_PASIVA_TRANSVERSAL\r\n1e300\r\n"
                            "**SITUACION_SECC_TIPO_ARMADURA_PASIVA_RIOSTRA\r\n-3\r\n"
                            "**CANTIDAD_SECCIONES_MIXTAS_A_DIBUJAR\r\n50\r\n");
  EXPECT_EQ(detencion([] { lee_situacion_arm_transv_est(); }),
            "Cantidad 1E300 fuera de rango en **SITUACION_SECC_TIPO_ARMADURA_PASIVA_TRANSVERSAL "
            "de " + ruta_pantalla(ArchivoDatos) + " (de 0 a 80)");
  EXPECT_NE(detencion([] { lee_situacion_arm_riostra_est(); }), "");
  // The limit belongs to each block's own table; 50 is accepted here.
  EXPECT_EQ(lee_secciones_mixtas_dibujar_est(), 50);
}

}  // namespace
