// The walls listing writers: every header's title, legend and column heads (against the texts of
// the listings) and its layout (margin, rules to column 79, "." line), checked whole on the stored
// M.DME of tests/data/listados (Windows-1252, CR LF); one data line of each listing to the byte;
// the choice of bar arrangements from the standard table and the reduction of incompatible
// spacings; the quantity lines with their total; and the bar take-off of a short and a long run.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/cp1252.hpp"
#include "common/lstcondp.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "walls/armados_muros.hpp"
#include "walls/listados_muros.hpp"

namespace {

using namespace walls;

const std::string M = "     ";  // margin of every listing line
const std::string kRaya = M + std::string(74, '-');

// Fixture shared by the listing, proposal, quantity and take-off tests. Each test works on wall 3
// in a temporary folder, so the writers' files are all named "obra3" plus a suffix. lineas and
// datos read them back as UTF-8 text, while lee_bytes is used where the encoding or the line ends
// matter.
class ListadosMuros : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    // BaseObra is global state from which the writers build their file names. It has to end in
    // "obra", because lineas opens "obra3" plus the suffix directly.
    BaseObra = sistema("obra");
    // The tests set nothing on these axes but their names, which differ so that a header with the
    // two swapped fails.
    sup_.nombre = "EJE SUP 1";
    inf_.nombre = "EJE INF 2";
  }
  // Lines of a file of wall 3 (UTF-8, without line ends).
  std::vector<std::string> lineas(const std::string& sufijo) const {
    std::vector<std::string> r;
    for (const std::string& l : lineas_host(host("obra3" + sufijo))) r.push_back(cp1252_a_utf8(l));
    // The files are Windows-1252 and the literals in this source are UTF-8, so without the
    // conversion every line with an accent or a diameter sign would differ from its expected text.
    return r;
  }
  // Lines after the header's "." line.
  std::vector<std::string> datos(const std::string& sufijo) const {
    const std::vector<std::string> l = lineas(sufijo);
    std::size_t i = 0;
    while (i < l.size() && l[i] != ".") ++i;
    // Without a "." line, i stops at l.size(), and the min keeps the start at the end of the
    // vector instead of one past it. The result is then empty, as it is for a header with no data
    // after it.
    return {l.begin() + static_cast<long>(std::min(i + 1, l.size())), l.end()};
  }
  std::string nombre(const std::string& sufijo) const { return nombre_archivo_muro(3, sufijo); }

  eje_planta sup_, inf_;
  // The dash and the accented letters take several bytes in UTF-8 and one in Windows-1252, so
  // finding this text in a header proves the conversion in both directions.
  const std::string obra_ = "Muro de prueba — Ñandú";
};

// ---------------------------------------------------------------------------------------------
// Headers

TEST_F(ListadosMuros, LaCabeceraDelDmeYSusLineasSonLasDelArchivoGuardado) {
  // The header has to be written first, since the data lines are added to the file by name. The
  // comparison is on raw bytes, so margins, trailing blanks, encoding and CR LF all count.
  escribe_cabecera_dme(3, sup_, inf_, obra_);
  escribe_linea_dme(nombre("M.DME"), "3- 1", -12.3456, 4.5);
  escribe_linea_dme(nombre("M.DME"), "3- 2", 0.0, 0.0);
  std::ifstream guardado(std::string(DATOS_PRUEBA) + "/listados/dme_muro3.txt", std::ios::binary);
  const std::string esperado(std::istreambuf_iterator<char>(guardado), {});
  // A stored file that cannot be opened reads as an empty string. Stopping here makes that show up
  // as a lost fixture and not as a difference in the listing.
  ASSERT_FALSE(esperado.empty());
  EXPECT_EQ(lee_bytes("obra3M.DME"), esperado);
}

// What changes from one header to the next. The legend is described by its line count and its
// first and last lines, so a change of wording in the middle is not noticed through this struct;
// columnas holds every column head, trailing blanks included.
struct CabeceraEsperada {
  const char* sufijo;
  const char* titulo;
  int lineas_leyenda;
  const char* primera_leyenda;
  const char* ultima_leyenda;
  std::vector<std::string> columnas;
};

// Writes the seven headers first and then runs one set of index checks over all of them. The
// positions follow from the legend length nl and the number of column heads nc, so a new listing
// needs just one more entry in the table and its call below.
TEST_F(ListadosMuros, CadaCabeceraLlevaSuTituloLeyendaYColumnas) {
  const std::vector<CabeceraEsperada> casos = {
      {"M.PRA",
       "PROPUESTA DE ARMADO PARA EL MURO.",
       11,
       "LEYENDA - hmax: Altura máxima del muro ",
       "        - A10: Armadura mínima horizontal del muro",
       {"MURO     hmax       A1       A2       A3       A4       A5    ", "          [m]       ",
        "                    A6       A7       A8       A9      A10 "}},
      {"M.DRE",
       "RESUMEN ARMADURAS MURO.",
       11,
       "LEYENDA - hmax: Altura máxima del muro ",
       "        - A10: Armadura mínima horizontal del muro",
       {"MURO     hmax       A1       A2       A3       A4       A5    ",
        "          [m]      [cm2]    [cm2]    [cm2]    [cm2]    [cm2]  ",
        "                    A6       A7       A8       A9      A10 ",
        "                   [cm2]    [cm2]    [cm2]    [cm2]    [cm2]"}},
      {"M.DIM",
       "DIMENSIONAMIENTO ALZADO DEL MURO.",
       7,
       "LEYENDA - hmax: Altura máxima del muro ",
       "        - A10: Armadura mínima horizontal del muro",
       {"MURO     hmax     Md      Kah      Ehd        A6        A8       A10 ",
        "          [m]    [kNm]             [kN]      [cm2]     [cm2]     [cm2]"}},
      {"M.DIZ",
       "DIMENSIONAMIENTO ARMADURAS DE ZAPATAS.",
       14,
       "LEYENDA - sd_max: Tensión máxima transmitida al terreno en ELU ",
       "        - A_comp: Armadura necesaria en la cara inferior por comp (en gen A_comp=0)",
       {"                 Dimen. Puntera (bielas y tirantes)",
        "MURO     hmax    s_max    s_min       x       R1d     cdg_R1   Td      A1  ",
        "          [m]    [kN/m2]  [kN/m2]    [m]      [kN]     [m]     [kN]  [cm2]",
        "                 Dimen. Talón (Teoría de flexión)",
        "                  R2d     cdg_R2     Mdt      Mdz      Md      A2    A_comp",
        "                  [kN]      [m]     [kNm]    [kNm]    [kNm]   [cm2]   [cm2]"}},
      {"M.GEO",
       "GEOMETRIA DE MUROS TIPO.",
       8,
       "LEYENDA - Hmax: Altura máxima del muro",
       "        - n_terr: Tipo de terreno",
       {"MURO      hmax     LP       LT       HZ       BS      P      Bz/H   n_terr  ",
        "           [m]     [m]      [m]      [m]      [m]                        "}},
      {"M.SER",
       "COMPROBACIÓN DE TENSIONES Y ESTABILIDAD.",
       23,
       "LEYENDA - Hmax: Altura máxima del muro",
       "        - !,#,*,@: No cumple con la condición límite establecida",
       {"MURO      hmax       Pm        MPm         Pt        MPt      Eh      Ev",
        "           [m]      [kN]      [kNm]       [kN]      [kNm]    [kN]     [kN]",
        "          dens       fi       delta        mu        Kah      Kav    s_adm ",
        "         [kN/m3]     [º]       [º]                                  [kN/m2]",
        "          s_max     s_min     s_med        x         gd       gv      theta ",
        "         [kN/m3]   [kN/m3]   [kN/m3]      [m]                          [º]  "}},
      {"M.TRM",
       "DEFINICION DE MUROS TIPO.",
       6,
       "LEYENDA - ZONA: Identificación de la zona del muro",
       "        - tipo_terr: tipo de terreno",
       {"ZONA       Pki         Pkf      hmax       distmax      tipo_terr",
        "           [m]         [m]       [m]         [m]"}},
  };
  escribe_cabecera_pra(3, sup_, inf_, obra_);
  escribe_cabecera_dre(3, sup_, inf_, obra_);
  escribe_cabecera_dim(3, sup_, inf_, obra_);
  escribe_cabecera_diz(3, sup_, inf_, obra_);
  escribe_cabecera_geo(3, sup_, inf_, obra_);
  // This writer receives the file object and leaves it open, unlike the others, which work by
  // name. It must be closed before lineas reads the file, or lines still in the buffer could be
  // lacking.
  TArchivoTexto ser;
  escribe_cabecera_ser(ser, 3, sup_, inf_, obra_);
  EXPECT_TRUE(ser.abierto());  // the run writes the lines and closes it
  ser.cierra();
  // With zero stretches the listing is the header alone, which the exact line count below depends
  // on.
  escribe_listado_trm(3, sup_, inf_, obra_, 0, TablaTramosMuro{}, 0.0);

  for (const CabeceraEsperada& c : casos) {
    SCOPED_TRACE(c.sufijo);
    const std::vector<std::string> l = lineas(c.sufijo);
    const std::size_t nl = static_cast<std::size_t>(c.lineas_leyenda);
    const std::size_t nc = c.columnas.size();
    // Ten lines come before the legend, then nl legend lines, a rule, nc column heads, a second
    // rule and the "." line. For M.GEO, with nl = 8 and nc = 2, that is 10 + 8 + 1 + 2 + 2 = 23.
    ASSERT_EQ(l.size(), 10 + nl + 1 + nc + 2);
    EXPECT_EQ(l[0], M + "Zizizodu - Programas de cálculo de estructuras - Programa MUROS");
    EXPECT_EQ(l[3], M + obra_);
    EXPECT_EQ(l[5], M + c.titulo);
    EXPECT_EQ(l[7], M + "Eje superior: EJE SUP 1");
    EXPECT_EQ(l[8], M + "Eje inferior: EJE INF 2");
    EXPECT_EQ(l[9], "");
    EXPECT_EQ(l[10], M + c.primera_leyenda);
    // The legend fills indices 10 to 9 + nl, so with 11 lines the last one is l[20] and the rule
    // follows at l[21].
    EXPECT_EQ(l[9 + nl], M + c.ultima_leyenda);
    EXPECT_EQ(l[10 + nl], kRaya);
    for (std::size_t i = 0; i < nc; ++i) EXPECT_EQ(l[11 + nl + i], M + c.columnas[i]);
    EXPECT_EQ(l[11 + nl + nc], kRaya);
    EXPECT_EQ(l.back(), ".");
  }
  // M.SER names the thrust of its Eh, Ev, Kah and Kav: the trial wedges with no friction on the
  // virtual back.
  const std::vector<std::string> leyenda_ser = lineas("M.SER");
  // The 23 legend lines of M.SER occupy indices 10 to 32. These two are the ones just before the
  // last, and adding or removing a legend line above them moves both indices.
  EXPECT_EQ(leyenda_ser[30], M + "        - Eh, Ev, Kah, Kav, theta: cuña de Coulomb con delta = 0 sobre el");
  EXPECT_EQ(leyenda_ser[31], M + "          trasdós virtual (vertical por el extremo del talón): Ev = 0");
  // The summary repeats the proposal's legend.
  const std::vector<std::string> pra = lineas("M.PRA");
  const std::vector<std::string> dre = lineas("M.DRE");
  // The half-open range 10 to 21 covers the 11 legend lines that both listings declare in the
  // table above.
  EXPECT_TRUE(std::equal(pra.begin() + 10, pra.begin() + 21, dre.begin() + 10));
}

// ---------------------------------------------------------------------------------------------
// Data lines

TEST_F(ListadosMuros, LineasDeDimensionamientoYGeometria) {
  // All four headers come first because datos returns what follows their "." line; each data line
  // is then added to its own file.
  escribe_cabecera_dre(3, sup_, inf_, obra_);
  escribe_cabecera_dim(3, sup_, inf_, obra_);
  escribe_cabecera_diz(3, sup_, inf_, obra_);
  escribe_cabecera_geo(3, sup_, inf_, obra_);

  AreasArmadoMuro a;
  const double valores[] = {12.34, 5.6, 3.0, 3.5, 2.25, 10.1, 10.1, 4.2, 4.2, 6.0};
  // The area table is indexed from 1, so that a[1] is A1, while the C array starts at 0.
  for (int i = 1; i <= 10; ++i) a[i] = valores[i - 1];
  escribe_linea_dre(nombre("M.DRE"), "3- 1", 5.5, a);
  // One record takes two rows and a closing blank line. The second row leaves blank the five
  // characters of the wall name and the eight of hmax, so A6 starts under A1. A7 prints with three
  // decimals, 10.100, and the other areas with two.
  EXPECT_EQ(datos("M.DRE"),
            (std::vector<std::string>{M + "3- 1 " + "    5.50" + "     12.34" + "      5.60" +
                                          "     3.00" + "     3.50" + "     2.25",
                                      M + "    " + " " + "        " + "     10.10" + "    10.100" +
                                          "     4.20" + "     4.20" + "     6.00",
                                      ""}));

  escribe_linea_dim(nombre("M.DIM"), "3- 1", 5.5, 123.456, 0.2834, 45.6, 12.5, "mf", 3.3, 6.0);
  // The two-character mark is printed directly against the area before it, 12.50, with no space
  // between. Kah keeps three decimals, so 0.2834 becomes 0.283.
  EXPECT_EQ(datos("M.DIM"), (std::vector<std::string>{M + "3- 1 " + "    5.50" + "   123.46" +
                                                          "   0.283" + "    45.60" + "     12.50" +
                                                          "mf" + "    3.30" + "      6.00",
                                                      ""}));

  escribe_linea_diz(nombre("M.DIZ"), "3- 1", 5.5, 250.1, 0.0, 3.2, 150.25, 0.6, 80.75, 9.1, "  ",
                    30.0, 1.05, 40.5, 12.25, -5.4, 7.2, "mg", 0.0);
  // Each row carries a two-character mark field after its reinforcement area. The blank mark
  // passed for the first row still takes its two columns, which here are trailing blanks and part
  // of the expected text.
  EXPECT_EQ(datos("M.DIZ"),
            (std::vector<std::string>{
                M + "3- 1 " + "    5.50" + "   250.10" + "     0.00" + "      3.20" + "   150.25" +
                    "     0.60" + "   80.75" + "    9.10" + "  ",
                M + "    " + " " + "        " + "    30.00" + "     1.05" + "     40.50" +
                    "    12.25" + "    -5.40" + "    7.20" + "mg" + "  0.00",
                ""}));

  // Bz/H = (0.7 + 1.6 + 0.3 + 5.5 / 10) / 5.5 = 0.5727
  escribe_linea_geo(nombre("M.GEO"), "3- 1", 5.5, 0.7, 1.6, 0.6, 0.3, 10.0, 3);
  // The ratio is the footing width over the height, 3.15 / 5.5, printed as 0.57; the depth 0.6
  // plays no part in it. This record is a single row and has no blank line after it.
  EXPECT_EQ(datos("M.GEO"), (std::vector<std::string>{M + "3- 1 " + "     5.50" + "    0.70" +
                                                      "     1.60" + "      0.60" + "    0.30" +
                                                      "   10.00" + "    0.57" + "    3"}));
}

TEST_F(ListadosMuros, LaComprobacionConvierteUnidadesYMarcaLosLimites) {
  TArchivoTexto f;
  escribe_cabecera_ser(f, 3, sup_, inf_, obra_);
  ValoresServicioMuro v;
  v.hmax = 5.5;
  v.Pm = 10.123;
  v.MPm = 20.5;
  v.Pt = 8.0;
  v.MPt = 30.25;
  v.Eh = 4.4;
  v.Ev = 1.1;
  v.delta = 12.5;  // the thrust's own, not the soil's 20
  v.Kah = 0.297;
  v.Kav = 0.108;
  v.s_max = 20.0;
  v.s_min = 5.0;
  v.s_med = 12.5;
  v.x = 3.2;
  v.gd = 1.4;
  v.gv = 2.1;
  v.theta = 55.5;
  // Just two of the marks are set. The others keep their default, which has to print as one blank
  // so that the columns after s_med and gv stay in place.
  v.marca_s_max = '!';
  v.marca_gd = '*';
  terreno t;
  t.gamma = 1.8;
  t.fi = 30.0;
  // Differs from v.delta on purpose: the delta column must show 12.50, and a 20.00 there would
  // mean that the soil's value had been taken.
  t.pt = 20.0;
  t.rzap = 0.6;
  t.sadm = 2.5;
  escribe_linea_ser(f, "3- 1", v, t);
  // The lines reach the disk for certain once the file is closed, so this has to come before
  // datos.
  f.cierra();
  EXPECT_EQ(datos("M.SER"),
            (std::vector<std::string>{M + "3- 1 " + "     5.50" + "     101.23" + "     205.00" +
                                          "     80.00" + "      302.50" + "   44.00" + "   11.00",
                                      M + "     " + "    18.00" + "      30.00" + "      12.50" +
                                          "      0.60" + "       0.297" + "   0.108" + "  250.00",
                                      M + "     " + "   200.00" + "!" + "     50.00" +
                                          "     125.00" + " " + "     3.20" + "        1.40" + "*" +
                                          "   2.10" + " " + "  55.50",
                                      ""}));
}

// A stretch stores its start but not its end. The first one therefore closes at the start of the
// second, 150.5, and the last one at the final chainage passed to the writer, 200.25.
TEST_F(ListadosMuros, LaDefinicionDeMurosTipoCierraElUltimoTramoConElFinalDelMuro) {
  TablaTramosMuro tramos;
  tramos[1] = tramo_muro{100.0, 4.5, 6.2, 2};
  tramos[2] = tramo_muro{150.5, 3.0, 5.0, 3};
  escribe_listado_trm(3, sup_, inf_, obra_, 2, tramos, 200.25);
  EXPECT_EQ(datos("M.TRM"),
            (std::vector<std::string>{M + "3- 1 " + "   100.000" + "     150.500" + "     4.500" +
                                          "       6.200" + "           2",
                                      M + "3- 2 " + "   150.500" + "     200.250" + "     3.000" +
                                          "       5.000" + "           3"}));
  // The run skips the first 10 characters (the zone) and reads the numbers after them.
  EXPECT_EQ(datos("M.TRM")[0].substr(10, 10), "   100.000");
}

// ---------------------------------------------------------------------------------------------
// Reinforcement proposal

class ArmadosTipo : public ::testing::Test {
 protected:
  // Fills the table and its count afresh for each test. These functions are pure calculation, so
  // the fixture needs no temporary folder.
  void SetUp() override { inicializa_tabla_armados(num_, tabla_); }
  int num_ = 0;
  TablaArmados tabla_;
};

TEST_F(ArmadosTipo, LaTablaTieneLosDieciochoArmadosEnSuOrden) {
  ASSERT_EQ(num_, 18);
  // Diameters are in mm, spacings in m and areas in cm2 per metre: a bar of 12 has 1.2 x 1.2 x
  // 3.1416 / 4 = 1.131 cm2, and at 0.10 that gives 11.31. The area is written with the same 3.1416
  // because it is compared for equality; a more precise pi would not match.
  EXPECT_EQ(tabla_[1], (armado_tipo{12.0, 0.10, 1.44 * 3.1416 / 4 / 0.10}));
  EXPECT_EQ(tabla_[8].diametro, 25.0);
  EXPECT_EQ(tabla_[8].separacion, 0.15);
  EXPECT_EQ(tabla_[13].diametro, 12.0);
  EXPECT_EQ(tabla_[13].separacion, 0.30);
  EXPECT_EQ(tabla_[17].separacion, 0.075);
  EXPECT_NEAR(tabla_[18].area, 98.175, 1e-3);
  EXPECT_EQ(longitud_anclaje_1(25), 1.00);
  EXPECT_EQ(longitud_anclaje_2(32), 2.20);
  // A diameter with no tabulated length gives 0 and not an error. That includes the -1 carried by
  // kSinArmado, so a missing arrangement adds no anchorage.
  EXPECT_EQ(longitud_anclaje_1(14), 0.0);
  EXPECT_EQ(longitud_anclaje_2(-1), 0.0);
}

// The search looks at the first cuenta entries and returns the one with the least area above the
// request, or kSinArmado, with diameter and spacing -1, when none is large enough. Being equal to
// the request is not enough: asking for exactly the 5.65 of 12 at 0.20 moves on to the 6.70 of 16
// at 0.30.
TEST_F(ArmadosTipo, EligeElDeMenorAreaEstrictamenteMayor) {
  struct Caso {
    double area;
    int cuenta;
    double diametro, separacion;
  };
  const Caso casos[] = {
      {0.0, 18, 12, 0.30},             // 3.77, the smallest
      {10.0, 18, 16, 0.20},            // 10.05
      {tabla_[9].area, 18, 16, 0.30},  // equal to 12 at 0.20 (5.65): the next, 6.70
      {50.0, 18, 25, 0.075},           // 65.45
      {50.0, 16, -1, -1},              // beyond the first 16 entries
      {98.2, 18, -1, -1},              // above every entry
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.area);
    const armado_tipo a = elige_armado(c.area, c.cuenta, tabla_);
    EXPECT_EQ(a.diametro, c.diametro);
    EXPECT_EQ(a.separacion, c.separacion);
  }
  EXPECT_EQ(elige_armado(200.0, num_, tabla_), kSinArmado);
  EXPECT_EQ(texto_armado(kSinArmado), " Ø-1a-1.00 ");
  EXPECT_EQ(texto_armado(tabla_[6]), " Ø16a0.15 ");

  TablaArmados iguales;  // equal areas: the earlier entry
  iguales[1] = armado_tipo{16, 0.20, 5.0};
  iguales[2] = armado_tipo{12, 0.10, 5.0};
  // On a tie the first entry stays, so the order of the table is part of the result: reordering it
  // could change the bars proposed.
  EXPECT_EQ(elige_armado(1.0, 2, iguales).diametro, 16.0);
}

// Each area picks its own arrangement, and then, if the larger spacing is not a multiple of the
// smaller, the larger one drops by 0.05. This happens once and is not repeated until they fit:
// 0.20 with 0.30 ends as 0.20 with 0.25, which is still no multiple. The result does not depend on
// which of the two is the larger.
TEST_F(ArmadosTipo, SeparacionesIncompatiblesReducenLaMayorUnaVez) {
  struct Caso {
    double area1, area2;
    double s1, s2;
  };
  const Caso casos[] = {
      {10.0, 6.0, 0.20, 0.25},                           // 0.20 and 0.30
      {6.0, 10.0, 0.25, 0.20},                           // 0.30 and 0.20
      {7.0, 5.0, 0.15, 0.15},                            // 0.15 and 0.20
      {11.0, 5.0, 0.10, 0.20},                           // multiples
      {60.0, 3.0, 0.075, 0.30},                          // 0.30 = 4 x 0.075
      {3.0, 3.0, 0.30, 0.30},   {200.0, 200.0, -1, -1},  // none chosen: left as they are
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.area1 << " " << c.area2);
    armado_tipo a1, a2;
    elige_armados_compatibles(c.area1, c.area2, num_, tabla_, a1, a2);
    // Compared with a tolerance because a spacing reached by subtraction need not be the same
    // double as the literal.
    EXPECT_NEAR(a1.separacion, c.s1, 1e-12);
    EXPECT_NEAR(a2.separacion, c.s2, 1e-12);
  }
  armado_tipo a1, a2;  // the area stays that of the chosen entry
  elige_armados_compatibles(10.0, 6.0, num_, tabla_, a1, a2);
  // Here the spacing has gone from 0.30 to 0.25, yet the area is still the 6.70 of 16 at 0.30;
  // bars of 16 at 0.25 would give 8.04.
  EXPECT_EQ(a2.area, tabla_[14].area);
}

class PropuestaArmado : public ListadosMuros {};

// The second arrangement shows the pairing: alone, an area of 6.0 would take 16 at 0.30, but next
// to 16 at 0.20 it comes out at 0.25. The last area, 200, is above every entry of the table and
// prints the -1 text.
TEST_F(PropuestaArmado, EscribeLosDiezArmadosElegidosPorParejas) {
  int num = 0;
  TablaArmados tabla;
  inicializa_tabla_armados(num, tabla);
  escribe_cabecera_pra(3, sup_, inf_, obra_);
  AreasArmadoMuro a;
  const double valores[] = {10.0, 6.0, 3.0, 3.0, 3.0, 15.0, 15.0, 5.0, 5.5, 200.0};
  for (int i = 1; i <= 10; ++i) a[i] = valores[i - 1];
  ArmadosMuro elegidos;
  // Besides writing the row, the call fills elegidos with the arrangements after the reduction;
  // escribe_medicion_armaduras takes a table of this same type.
  escribe_linea_pra(nombre("M.PRA"), "3- 1", 5.5, a, num, tabla, elegidos);
  EXPECT_EQ(datos("M.PRA"),
            (std::vector<std::string>{M + "3- 1 " + "    5.50" + " Ø16a0.20 " + " Ø16a0.25 " +
                                          " Ø12a0.30 " + " Ø12a0.30 " + " Ø12a0.30 ",
                                      M + "    " + " " + "        " + " Ø20a0.20 " + " Ø20a0.20 " +
                                          " Ø12a0.20 " + " Ø12a0.20 " + " Ø-1a-1.00 ",
                                      ""}));
  EXPECT_NEAR(elegidos[2].separacion, 0.25, 1e-12);
  EXPECT_EQ(elegidos[10], kSinArmado);
  // Windows-1252 on disk: the diameter sign is one byte.
  EXPECT_NE(lee_bytes("obra3M.PRA")
                .find("\xD8"
                      "16a0.20"),
            std::string::npos);
}

// ---------------------------------------------------------------------------------------------
// Quantity listings

TEST_F(ListadosMuros, CabeceraDeMedicionConLaUnidadYLaDescripcion) {
  // The unit number decides both the unit text and the column heads: 3 gives M3 with length, width
  // and height, and 1 gives ML with the width and height heads left blank.
  unidad_medicion item;
  // The leading blank belongs to the title, as it separates it from the "MEDICIONES." that the
  // writer puts before it.
  item.titulo = " HORMIGÓN EN ALZADOS";
  item.num_lineas = 2;
  item.lineas[1] = "m3 de hormigón HA-25";
  item.lineas[2] = "puesto en obra";
  escribe_cabecera_medicion(3, "MA.H25", sup_, inf_, obra_, 3, item);
  const std::vector<std::string> l = lineas("MA.H25");
  const std::vector<std::string> esperadas = {
      M + "MEDICIONES. HORMIGÓN EN ALZADOS",
      "",
      M + "Eje superior: EJE SUP 1",
      M + "Eje inferior: EJE INF 2",
      "",
      "",
      M + "M3",
      M + "m3 de hormigón HA-25",
      M + "puesto en obra",
      kRaya,
      M + " coment    IGUAL     LARGO     ANCHO      ALTURA     PARCIAL      TOTAL",
      M + "                      [m]       [m]         [m]       [m3]        [m3] ",
      kRaya,
      "."};
  // The first five lines are the banner block that comes before the title, so esperadas[k] is line
  // k + 5 of the file.
  ASSERT_EQ(l.size(), 5 + esperadas.size());
  EXPECT_EQ(l[1], M + "Encaje, cálculo y dibujo de muros");
  EXPECT_EQ(std::vector<std::string>(l.begin() + 5, l.end()), esperadas);

  escribe_cabecera_medicion(3, "MA.DRE", sup_, inf_, obra_, 1, item);
  // Index 11 is 5 + 6, the unit line, and 15 below is 5 + 10, the column heads. The second index
  // holds because item still has two description lines.
  EXPECT_EQ(lineas("MA.DRE")[11], M + "ML");
  EXPECT_EQ(lineas("MA.DRE")[15],
            M + " coment    IGUAL     LARGO                           PARCIAL      TOTAL");
}

// Writes three lines per unit and checks the partial, the running total and the comment field. The
// partial is the count times as many dimensions as the unit has: 2 x 5.5 = 11, then x 4 = 44, then
// x 0.5 = 22.
TEST_F(ListadosMuros, LineasDeMedicionPorUnidadYTotal) {
  struct Caso {
    int unidad;
    std::string sufijo;
    std::string dimensiones;  // after the comment and IGUAL of the first line
    double parcial;
  };
  // Comments: cut to 10 characters, padded to 10 (characters, not bytes).
  const std::vector<Caso> casos = {
      {1, "MA.DRE", "       5.50" + std::string(28, ' ') + "11.00", 11.0},
      {2, "MA.EVI", "       5.50" + std::string("      4.00") + std::string(18, ' ') + "44.00",
       44.0},
      {3, "MA.H25", "       5.50      4.00       0.50       22.00", 22.0},
  };
  unidad_medicion item;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.unidad);
    escribe_cabecera_medicion(3, c.sufijo, sup_, inf_, obra_, c.unidad, item);
    // The writer adds each partial to this variable, so it must start at 0 for each listing and be
    // the same one in all three calls.
    double total = 0.0;
    escribe_linea_medicion(nombre(c.sufijo), "3- 1", 2, 5.5, 4.0, 0.5, c.unidad, total, false);
    escribe_linea_medicion(nombre(c.sufijo), "3-borde-largo", 1, 5.5, 4.0, 0.5, c.unidad, total,
                           false);
    // A negative count subtracts, as for an opening. The final true marks the last line and makes
    // the writer add the blank line and the total, hence five lines of data.
    escribe_linea_medicion(nombre(c.sufijo), "3-tapeñ", -1, 5.5, 4.0, 0.5, c.unidad, total, true);
    EXPECT_DOUBLE_EQ(total, c.parcial);  // 2 + 1 - 1 times the dimensions
    const std::vector<std::string> d = datos(c.sufijo);
    ASSERT_EQ(d.size(), 5u);
    // Dimensions that the unit does not use are filled with blanks, so the partial ends 59
    // characters after the margin in all three listings.
    EXPECT_EQ(d[0], M + "3- 1      " + "  " + "  2" + c.dimensiones);
    EXPECT_EQ(d[1].substr(0, 20), M + "3-borde-la" + "  " + "  1");
    // Takes 21 bytes where the line above takes 20, because the ñ is two bytes in UTF-8; both
    // cover the same 20 characters. Padding by bytes would leave the comment one column short.
    EXPECT_EQ(d[2].substr(0, 21), M + "3-tapeñ   " + "  " + " -1");
    EXPECT_EQ(d[3], "");
    char total_texto[32];
    std::snprintf(total_texto, sizeof total_texto, "%16.3f", c.parcial);
    EXPECT_EQ(d[4], M + "TOTAL    " + std::string(47, ' ') + total_texto);
  }
}

// ---------------------------------------------------------------------------------------------
// Reinforcement take-off

class MedicionArmaduras : public ListadosMuros {
 protected:
  // Sets up the ten arrangements directly, without going through the table, so the expected
  // take-off does not change with the choice of bars.
  void SetUp() override {
    ListadosMuros::SetUp();
    // Each entry is diameter, spacing and area. The areas are left at 0 because the expected
    // counts and lengths follow from the diameters, the spacings and the wall's dimensions.
    const armado_tipo a[] = {{16, 0.2, 0}, {12, 0.2, 0}, {12, 0.3, 0}, {12, 0.3, 0}, {12, 0.25, 0},
                             {20, 0.2, 0}, {20, 0.2, 0}, {12, 0.2, 0}, {12, 0.2, 0}, {16, 0.25, 0}};
    for (int i = 1; i <= 10; ++i) armados_[i] = a[i - 1];
    // Creates MC.AEH and MA.AEH, to which the take-off then adds its lines. They exist even if the
    // stretch writes nothing, which the test of the zero-length stretch reads back.
    crea_archivos_aeh(3);
  }
  // H = 4, LP = 0.7, LT = 1.65, HZ = 0.6, BS = 0.3, P = 10: footing width B = 3.05.
  void mide(int k, double L) {
    // The footing width includes the batter of the stem: 0.7 + 1.65 + 0.3 + 4 / 10 = 3.05. Here k
    // is the number of the stretch and L its length.
    escribe_medicion_armaduras(3, k, armados_, L, 4.0, 0.7, 1.65, 0.6, 0.3, 10.0);
  }
  static std::string barra(const std::string& marca, const std::string& barras,
                           const std::string& diametro, const std::string& largo) {
    // Fixed-width fields separated by commas, with no margin and no header before them; that is
    // why these tests call lineas and not datos.
    return "AEH500        ," + marca + "," + barras + "," + diametro + " ," + largo;
  }
  ArmadosMuro armados_;
};

TEST_F(MedicionArmaduras, UnTramoMasCortoQueUnaBarraComercialSoloLlevaElResto) {
  mide(2, 5.1);  // 5.1 / 0.2 = 25.5: 26 bars; ends of 0.35 (12), 0.45 (12), 0.45 (16)
  EXPECT_EQ(lineas("MC.AEH"), (std::vector<std::string>{
                                  "3- 2",
                                  barra("   11", "    26", "16.00", "      3.950"),
                                  barra("   12", "    26", "12.00", "      3.950"),
                                  barra("   13", "    11", "12.00", "      5.800"),
                                  barra("   14", "    11", "12.00", "      6.000"),
                                  barra("   15", "     3", "12.00", "      5.800"),
                                  barra("   16", "    26", "20.00", "      2.100"),
                                  barra("   18", "    26", "12.00", "      1.400"),
                              }));
  EXPECT_EQ(lineas("MA.AEH"), (std::vector<std::string>{
                                  "3- 2",
                                  barra("   17", "    26", "20.00", "      4.150"),
                                  barra("   19", "    26", "12.00", "      4.150"),
                                  barra("   20", "    34", "16.00", "      6.000"),
                              }));
  // Checked on the bytes because lineas drops the line ends; it also shows that the file begins
  // with the stretch name.
  EXPECT_EQ(lee_bytes("obra3MA.AEH").substr(0, 6), "3- 2\r\n");
}

// A row longer than the 12 m stock bar is split into whole bars and a rest, written as two lines
// with the same mark. Each joint adds two end lengths to the rest.
TEST_F(MedicionArmaduras, UnTramoLargoLlevaBarrasComercialesYResto) {
  mide(1, 30.3);
  const std::vector<std::string> c = lineas("MC.AEH");
  // The stretch name, one line for each of marks 1, 2, 6 and 8, and two for each of marks 3, 4 and
  // 5.
  ASSERT_EQ(c.size(), 11u);
  EXPECT_EQ(c[1], barra("    1", "   152", "16.00", "      3.950"));
  // 30.3 + 2 x 0.35 = 31.0: 2 stock bars per row; rest 31.0 - 24 + 2 x 2 x 0.35 = 8.4
  EXPECT_EQ(c[3], barra("    3", "    22", "12.00", "     12.000"));
  // One rest bar for each of the 11 rows, against two stock bars per row in the line before, which
  // makes the 22.
  EXPECT_EQ(c[4], barra("    3", "    11", "12.00", "      8.400"));
  // Same steps with ends of 0.45: 30.3 + 0.9 = 31.2, two stock bars, and a rest of 31.2 - 24 + 2 x
  // 2 x 0.45 = 9.0.
  EXPECT_EQ(c[5], barra("    4", "    22", "12.00", "     12.000"));
  EXPECT_EQ(c[6], barra("    4", "    11", "12.00", "      9.000"));
  EXPECT_EQ(c[7], barra("    5", "     6", "12.00", "     12.000"));
  EXPECT_EQ(c[8], barra("    5", "     3", "12.00", "      8.400"));
  const std::vector<std::string> a = lineas("MA.AEH");
  ASSERT_EQ(a.size(), 5u);
  // 34 rows with two stock bars each give 68. The ends of a 16 bar are 0.45, so the rest is again
  // 9.0.
  EXPECT_EQ(a[3], barra("   10", "    68", "16.00", "     12.000"));
  EXPECT_EQ(a[4], barra("   10", "    34", "16.00", "      9.000"));
}

// A length this close to zero counts as none: not even the line with the stretch name is written,
// and both files stay empty.
TEST_F(MedicionArmaduras, UnTramoSinLongitudNoEscribeBarras) {
  mide(1, 0.00001);
  EXPECT_EQ(lee_bytes("obra3MC.AEH"), "");
  EXPECT_EQ(lee_bytes("obra3MA.AEH"), "");
}

}  // namespace
