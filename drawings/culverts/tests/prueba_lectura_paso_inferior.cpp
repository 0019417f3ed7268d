// The underpass data file's blocks read from the shared fixture (ayuda_paso_inferior.hpp), the
// box block's sub-keywords and its two layouts, counts beyond the tables refused, and the point
// file written and read back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/errores.hpp"
#include "common/listados.hpp"
#include "common/ruta.hpp"
#include "drawings/culverts/datos_paso_inferior.hpp"
#include "drawings/culverts/lectura_paso_inferior.hpp"
#include "drawings/culverts/tests/ayuda_paso_inferior.hpp"

using namespace paso_inferior;

namespace {

// Feeds small text data files to the underpass readers and checks the global tables they fill, the
// lines they leave in memo_pi and the reason carried by a Detencion. A case uses the file "obra"
// as the base fixture leaves it, or rewrites it through datos_lpi, and then calls a reader
// directly or through a helper. The axis sets, borders and box record are globals, so some cases
// preset a count or use a fresh record where an old value could pass for a new one. A refused
// count or a missing keyword stops the reading after its line has gone to the memo. The last cases
// go from tables to bytes on disk and, for the point file, back again.
class LecturaPasoInferior : public PruebaPasoInferior {
 protected:
  // The data file with the title line and the given blocks only.
  void datos_lpi(const std::vector<std::vector<std::string>>& bloques) {
    // The file is written anew, so a block that is not passed is absent from it; the missing
    // keyword case depends on that.
    std::vector<std::string> l = {"Titulo"};
    for (const auto& b : bloques) l.insert(l.end(), b.begin(), b.end());
    escribe_lineas_pi("obra", l);
  }
  // One call reads four blocks in a fixed order: upper axes, lower axes, right border, left
  // border. A stop at one of them leaves the earlier ones already stored.
  void lee_planta_lpi() {
    lee_planta_pi("obra", CarpetaProyecto, EjesPlantaSup, NumEjesPlantaSup, EjesPlantaInf,
                         NumEjesPlantaInf, BordeDerecho, BordeIzquierdo);
  }
  void lee_alzado_lpi() {
    lee_alzado_pi("obra", CarpetaProyecto, EjesAlzadoSup, NumEjesAlzadoSup, EjesAlzadoInf,
                         NumEjesAlzadoInf);
  }
};

// The fixture's box block with another box type and embankment slope.
std::vector<std::string> cajon_lpi(const std::string& tipo, const std::string& talud) {
  // The positions count from the block keyword at 0: *CAJON is at 1 with its type at 2, *TERRAPLEN
  // at 4 with its slope at 5. A line added to the fixture's block shifts these, and also the
  // slices that the out-of-order case cuts.
  std::vector<std::string> l = lineas_cajon_pi();
  l[2] = tipo;
  l[5] = talud;
  return l;
}

}  // namespace

TEST_F(LecturaPasoInferior, PlanBlocksFillTheAxesAndBorders) {
  lee_planta_lpi();
  // Comparing the whole list fixes the order of the four reads and also shows that no error line
  // came between them.
  EXPECT_EQ(memo_pi, (std::vector<std::string>{
                         "Leyendo cabecera: **DEF_EJES_PLANTA_SUP",
                         "Leyendo cabecera: **DEF_EJES_PLANTA_INF",
                         "Leyendo cabecera: **DEF_BORDE_DERECHO",
                         "Leyendo cabecera: **DEF_BORDE_IZQUIERDO",
                     }));
  // The counts are asserted before the entries, because a wrong count would make the checks below
  // look at unfilled entries. The first axis is entry 1, not 0.
  ASSERT_EQ(NumEjesPlantaSup, 1);
  ASSERT_EQ(NumEjesPlantaInf, 1);
  const eje_planta& s = EjesPlantaSup[1];
  EXPECT_EQ(s.nombre, "Eje superior");
  EXPECT_EQ(s.num_elementos, 3);
  EXPECT_EQ(s.num_alzado, 1);
  const elemento_planta& arco = s.elementos[2];
  EXPECT_EQ(arco.x1, 112.0);
  EXPECT_EQ(arco.y1, -0.08);
  EXPECT_EQ(arco.x2, 200.37);
  EXPECT_EQ(arco.y2, -15.249);
  EXPECT_EQ(arco.radio, 300.0);
  EXPECT_EQ(arco.a_entrada, 60.0);
  EXPECT_EQ(arco.a_salida, 60.0);
  EXPECT_EQ(s.elementos[3].x2, 305.985);
  EXPECT_EQ(s.elementos[3].a_entrada, 0.0);
  ASSERT_EQ(s.num_lineas, 2);
  EXPECT_EQ(s.lineas[1].desplazamiento, 3.5);
  EXPECT_EQ(s.lineas[1].lado, " d");
  EXPECT_EQ(s.lineas[2].desplazamiento, -3.5);
  EXPECT_EQ(s.lineas[2].lado, " i");

  const eje_planta& i = EjesPlantaInf[1];
  EXPECT_EQ(i.nombre, "Eje inferior");
  // The radius keeps its sign on reading: -250 stays negative.
  EXPECT_EQ(i.elementos[2].radio, -250.0);
  EXPECT_EQ(i.elementos[2].a_salida, 50.0);
  ASSERT_EQ(i.num_lineas, 3);
  EXPECT_EQ(i.lineas[3].desplazamiento, -3.0);

  ASSERT_EQ(BordeDerecho.num_filas, 1);
  EXPECT_EQ(BordeDerecho.filas[1].eje, 1);
  EXPECT_EQ(BordeDerecho.filas[1].pk_hasta, 500.0);
  EXPECT_EQ(BordeDerecho.filas[1].desplazamiento, 6.0);
  EXPECT_EQ(BordeIzquierdo.filas[1].desplazamiento, -6.0);
}

TEST_F(LecturaPasoInferior, ElementLineCTakesWhatTheRadiusAndThePointsCall) {
  // A straight, a point with its azimuth (the two points equal), an arc; a long name is cut at
  // 80 characters and the side keeps the blank before its letter.
  const std::string largo(90, 'n');
  // After the axis count come the name, the origin chainage and the number of elements, then three
  // lines for an element: first point, second point and a line whose length varies. Here that
  // third line is "0" for the straight, "0 150.5" where both points are 5 5, and "-40 20 30" for
  // the arc. Taking a wrong number of values from one of them would put the rest of the block out
  // of step. The closing "2" is the vertical alignment number and the "1" the count of offset
  // lines.
  datos_lpi({{"**DEF_EJES_PLANTA_SUP", "1", largo, "10.5", "3",
              "0 0", "0 50", "0",
              "5 5", "5 5", "0 150.5",
              "0 60", "30 80", "-40 20 30",
              "2", "1", "1.75 0.25 i"}});
  lee_ejes_planta_pi("**DEF_EJES_PLANTA_SUP", "obra", CarpetaProyecto, EjesPlantaSup,
                     NumEjesPlantaSup);
  const eje_planta& e = EjesPlantaSup[1];
  EXPECT_EQ(e.nombre, std::string(80, 'n'));
  EXPECT_EQ(e.pk_origen, 10.5);
  // The azimuth has no field of its own here: 150.5 lands in a_entrada with radius 0, so that
  // field means something else when the two points coincide.
  const struct {
    int i;
    double radio, a_entrada, a_salida;
  } casos[] = {{1, 0, 0, 0}, {2, 0, 150.5, 0}, {3, -40, 20, 30}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.i);
    EXPECT_EQ(e.elementos[c.i].radio, c.radio);
    EXPECT_EQ(e.elementos[c.i].a_entrada, c.a_entrada);
    EXPECT_EQ(e.elementos[c.i].a_salida, c.a_salida);
  }
  EXPECT_EQ(e.num_alzado, 2);
  EXPECT_EQ(e.lineas[1].origen_peralte, 0.25);
  EXPECT_EQ(e.lineas[1].lado, " i");
}

TEST_F(LecturaPasoInferior, VerticalBlocksReadKvOnlyBetweenTheEndVertices) {
  lee_alzado_lpi();
  EXPECT_EQ(memo_pi, (std::vector<std::string>{"Leyendo cabecera: **TRAZADO_ALZADO_SUP",
                                               "Leyendo cabecera: **TRAZADO_ALZADO_INF"}));
  ASSERT_EQ(NumEjesAlzadoSup, 1);
  const eje_alzado& s = EjesAlzadoSup[1];
  EXPECT_EQ(s.nombre, "Rasante superior");
  ASSERT_EQ(s.num_vertices, 3);
  EXPECT_EQ(s.vertices[2].pk, 100.0);
  EXPECT_EQ(s.vertices[2].cota, 104.0);
  EXPECT_EQ(s.vertices[2].kv, 2000.0);
  // An end vertex has just a chainage and a level, like "0 0" and "10 1" in the counts case below,
  // so its kv stays 0. Expecting a third number there would upset the reading of what follows,
  // which is the count of left crossfalls.
  EXPECT_EQ(s.vertices[3].kv, 0.0);
  ASSERT_EQ(s.num_peralte_izq, 2);
  ASSERT_EQ(s.num_peralte_der, 2);
  EXPECT_EQ(s.peralte_der[2].pk, 250.0);
  EXPECT_EQ(s.peralte_der[2].valor, -3.0);
  ASSERT_EQ(NumEjesAlzadoInf, 1);
  EXPECT_EQ(EjesAlzadoInf[1].vertices[2].kv, 3000.0);
  EXPECT_EQ(EjesAlzadoInf[1].peralte_izq[1].valor, -2.0);
}

TEST_F(LecturaPasoInferior, BoxBlockFollowsItsSubKeywordsAndItsTwoLayouts) {
  lee_geometria_cajon_pi("obra", CarpetaProyecto, DatosCajon);
  const datos_cajon& c = DatosCajon;
  EXPECT_EQ(c.titulo, "Paso inferior de prueba");
  EXPECT_EQ(memo_pi.front(), "Leyendo cabecera: **GEOMETRIA_CAJON");
  // *ALETAS is the last sub-keyword announced, so the reader went through the whole block without
  // an error line after it.
  EXPECT_EQ(memo_pi.back(), "Leyendo cabecera: *ALETAS");
  EXPECT_EQ(c.tipo_cajon, 1);
  EXPECT_EQ(c.valor_cajon_2, 2);
  EXPECT_EQ(c.talud_terraplen, 1.5);
  EXPECT_EQ(c.galibo, 5.0);
  EXPECT_EQ(c.cota_z2_ref, 96.0);
  EXPECT_EQ(c.pendiente_z2, 0.005);  // percent / 100
  EXPECT_EQ(c.descuento_resguardo, 0.2);
  EXPECT_EQ(c.transversal_z4_izq, 0.02);
  EXPECT_EQ(c.espesor_superior, 0.5);
  EXPECT_EQ(c.angulo_aleta[4], 30.0);
  EXPECT_EQ(c.cota_aleta[1], 95.0);
  EXPECT_EQ(c.aleta_30, 0.3);
  EXPECT_EQ(c.aleta_29, 0.4);

  // Type 1 fills 7, 12 and 13 from the first and fifth lines, any other type 16, 14 and 15; an
  // embankment slope of 0 is read as 0.00001.
  const struct {
    const char* tipo;
    const char* talud;
    double d7, d16, d12, d14, talud_leido;
  } casos[] = {{"1", "0", 6.0, 0.0, 0.3, 0.0, 0.00001}, {"2", "2.0", 0.0, 6.0, 0.0, 0.3, 2.0}};
  for (const auto& k : casos) {
    SCOPED_TRACE(k.tipo);
    datos_lpi({cajon_lpi(k.tipo, k.talud)});
    // A fresh record for each case: DatosCajon already holds type 1 values from the reading above,
    // and the fields of the layout not chosen are expected to be 0.
    datos_cajon d;
    lee_geometria_cajon_pi("obra", CarpetaProyecto, d);
    EXPECT_EQ(d.dimension_7, k.d7);
    EXPECT_EQ(d.dimension_16, k.d16);
    EXPECT_EQ(d.dimension_12, k.d12);
    // One value fills a pair: with type 1 the 0.3 goes to both 12 and 13 and leaves 14 and 15 at
    // 0; with type 2 it is the other way round.
    EXPECT_EQ(d.dimension_13, k.d12);
    EXPECT_EQ(d.dimension_14, k.d14);
    EXPECT_EQ(d.dimension_15, k.d14);
    // 8 and 11 do not depend on the box type, so both layouts must give the same numbers.
    EXPECT_EQ(d.dimension_8, 5.5);
    EXPECT_EQ(d.dimension_11, 0.4);
    EXPECT_EQ(d.talud_terraplen, k.talud_leido);
  }
}

TEST_F(LecturaPasoInferior, SubKeywordBeforeItsPredecessorIsNotFoundAndStopsTheRun) {
  // *TERRAPLEN ahead of *CAJON: the forward search from *CAJON misses it. The slopes are not read
  // as zeros (a box set out on an embankment of slope 0.00001): the run stops, naming the
  // sub-keyword and the file.
  std::vector<std::string> l = lineas_cajon_pi();
  std::vector<std::string> movido = {l[0], l[4], l[5], l[6], l[1], l[2], l[3]};
  movido.insert(movido.end(), l.begin() + 7, l.end());
  datos_lpi({movido});
  try {
    lee_geometria_cajon_pi("obra", CarpetaProyecto, DatosCajon);
    ADD_FAILURE() << "no se detuvo";
  } catch (const Detencion& e) {
    EXPECT_EQ(std::string(e.what()), "falta *TERRAPLEN en el archivo de datos del paso inferior " +
                                         ruta_pantalla(CarpetaProyecto + "\\obra"));
  }
  EXPECT_EQ(std::vector<std::string>(memo_pi.end() - 2, memo_pi.end()),
            (std::vector<std::string>{"Error", "Falta *TERRAPLEN"}));
  // No later sub-keyword is tried once one is missing.
  EXPECT_FALSE(memo_tiene_pi("Leyendo cabecera: *CALZADA_INFERIOR"));
  // *CAJON was read before the stop and its type is in the record: a stopped reading can leave the
  // record partly filled.
  EXPECT_EQ(DatosCajon.tipo_cajon, 1);
}

TEST_F(LecturaPasoInferior, CountsBeyondTheTablesAreRefusedNamingBlockAndLimit) {
  // Each refused count is one past its limit, such as 1292 elements against 1291, and its block
  // ends right there, because the refusal comes before the counted lines are read. In the chainage
  // cases the limit applies to the size whatever the sign, and to both ends of a row: -10000000 is
  // a start and -2147483648 an end.
  const struct {
    std::vector<std::string> bloque;
    const char* linea;
  } casos[] = {
      {{"**DEF_EJES_PLANTA_SUP", "31"}, "**DEF_EJES_PLANTA_SUP: número de ejes = 31, máximo 30"},
      {{"**DEF_EJES_PLANTA_SUP", "1", "Eje", "0", "1292"},
       "**DEF_EJES_PLANTA_SUP: número de elementos del eje 1 = 1292, máximo 1291"},
      {{"**DEF_EJES_PLANTA_SUP", "1", "Eje", "0", "1", "0 0", "0 10", "0", "1", "21"},
       "**DEF_EJES_PLANTA_SUP: número de líneas del eje 1 = 21, máximo 20"},
      {{"**DEF_BORDE_DERECHO", "231"}, "**DEF_BORDE_DERECHO: número de filas = 231, máximo 230"},
      // Chainages the listings stepped along: -1e7 wrote 149 MB, INT_MIN never ended.
      {{"**DEF_BORDE_DERECHO", "2", "1 0 30 6 0", "1 -10000000 30 6 0"},
       "**DEF_BORDE_DERECHO: P.K. de la fila 2 = -10000000, máximo 1000000"},
      {{"**DEF_BORDE_DERECHO", "1", "1 0 -2147483648 6 0"},
       "**DEF_BORDE_DERECHO: P.K. de la fila 1 = -2147483648, máximo 1000000"},
      {{"**TRAZADO_ALZADO_SUP", "1", "Rasante", "101"},
       "**TRAZADO_ALZADO_SUP: número de vértices de la alineación 1 = 101, máximo 100"},
      {{"**TRAZADO_ALZADO_SUP", "1", "Rasante", "2", "0 0", "10 1", "201"},
       "**TRAZADO_ALZADO_SUP: número de peraltes izquierdos de la alineación 1 = 201, "
       "máximo 200"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.linea);
    datos_lpi({c.bloque});
    memo_pi.clear();
    // 7 is none of the counts in the cases, so a count stored before the refusal would show.
    NumEjesPlantaSup = NumEjesAlzadoSup = 7;
    BordeDerecho.num_filas = 7;
    // The keyword picks the reader, and the last branch takes whatever is left as a vertical
    // block. A case with another keyword needs its own branch.
    const std::string clave = c.bloque.front();
    // If nothing is thrown this stays empty and the comparison below fails, so no separate failure
    // call is needed.
    std::string motivo;
    try {
      if (clave == "**DEF_EJES_PLANTA_SUP")
        lee_ejes_planta_pi(clave, "obra", CarpetaProyecto, EjesPlantaSup, NumEjesPlantaSup);
      else if (clave == "**DEF_BORDE_DERECHO")
        lee_bordes_pi(clave, "obra", CarpetaProyecto, BordeDerecho);
      else
        lee_ejes_alzado_pi(clave, "obra", CarpetaProyecto, EjesAlzadoSup, NumEjesAlzadoSup);
    } catch (const Detencion& e) {
      motivo = e.what();
    }
    // The reason is the memo line followed by the data file, whereas the memo gets the line alone.
    EXPECT_EQ(motivo, std::string(c.linea) + " en el archivo de datos del paso inferior " +
                          ruta_pantalla(CarpetaProyecto + "\\obra"));
    EXPECT_EQ(memo_pi.back(), c.linea);
    // The set's count stays as it was.
    EXPECT_EQ(NumEjesPlantaSup, 7);
    EXPECT_EQ(NumEjesAlzadoSup, 7);
    EXPECT_EQ(BordeDerecho.num_filas, 7);
  }
}

TEST_F(LecturaPasoInferior, MissingKeywordOrFileStopsTheRunNamingTheFile) {
  // A block that is not there is not read as an empty set: the run stops at it.
  datos_lpi({lineas_planta_sup_pi()});
  const std::string archivo = ruta_pantalla(CarpetaProyecto + "\\obra");
  try {
    lee_planta_lpi();
    ADD_FAILURE() << "no se detuvo";
  } catch (const Detencion& e) {
    EXPECT_EQ(std::string(e.what()),
              "falta **DEF_EJES_PLANTA_INF en el archivo de datos del paso inferior " + archivo);
  }
  EXPECT_EQ(memo_pi, (std::vector<std::string>{"Leyendo cabecera: **DEF_EJES_PLANTA_SUP",
                                               "Leyendo cabecera: **DEF_EJES_PLANTA_INF",
                                               "Error", "Falta **DEF_EJES_PLANTA_INF"}));
  // The upper axes were read before the stop and are kept.
  EXPECT_EQ(NumEjesPlantaSup, 1);
  // A missing keyword is told through the memo and the reason, with no message box; the box
  // appears below, when the file itself does not open.
  EXPECT_TRUE(dialogos_pi().empty());

  // A data file that does not open: the notice, once, and the same text as the reason.
  std::filesystem::remove(host("obra"));
  const std::string aviso = "Archivo NO encontrado :" + archivo;
  try {
    lee_planta_lpi();
    ADD_FAILURE() << "no se detuvo";
  } catch (const Detencion& e) {
    EXPECT_EQ(std::string(e.what()), aviso);
  }
  // Four blocks would be looked for in the file, yet there is a single notice, because the first
  // failure to open ends the reading.
  EXPECT_EQ(dialogos_pi(), std::vector<std::string>{aviso});
}

TEST_F(LecturaPasoInferior, PointFileIsWrittenInItsWidthsAndReadBack) {
  // Fixed 3-decimal numbers round halves to even (1/16 = 0.0625 -> 0.062, 0.1875 -> 0.188). A
  // number that fills its width gets a blank before it so that the file still reads back.
  auto punto = [](double base) {
    punto_cruce p;
    // 1/16 and 3/16 are exact in binary, so 1.0625 and -1.1875 are true ties and test the rounding
    // rule itself: they are written as 1.062 and -1.188.
    p.x = base + 0.0625;
    p.y = -base - 0.1875;
    p.pk_inf = 54.0 + base;
    p.cota_inf = 90.5;
    // Rounds up to 400.000 in the file and is read back as 400, not brought round to 0.
    p.az_inf = 399.9996;
    p.pk_sup = 50.0;
    p.cota_sup = 101.9;
    p.az_sup = 100.0;
    return p;
  };
  // Point i of the file lives at index i + 1 of the tables, so three points take entries 2 to 4.
  // The bases 1, 10 and 100 give each line its own coordinates, so swapped tables would be
  // noticed.
  for (int i = 1; i <= 3; ++i) {
    PuntosCentral[i + 1] = punto(i);
    PuntosDerecho[i + 1] = punto(10 * i);
    PuntosIzquierdo[i + 1] = punto(100 * i);
  }
  // Nine characters leave no padding: without the extra blank, the y before it would run on as
  // -300.18812345.678.
  PuntosIzquierdo[4].pk_inf = 12345.678;  // fills its width of 9
  // The arguments go centre, right, left, but the file puts the left border before the right one.
  escribe_rc1_pi("obra", CarpetaProyecto, PuntosCentral, PuntosDerecho, PuntosIzquierdo, 3);
  const std::string esperado =
      "**NUM_PTOS_ALIN\r\n3\r\n"
      "*EJE_CENTRAL\r\n"
      "1       1.062       -1.188   55.000  90.500  400.000    50.000 101.900  100.000\r\n"
      "2       2.062       -2.188   56.000  90.500  400.000    50.000 101.900  100.000\r\n"
      "3       3.062       -3.188   57.000  90.500  400.000    50.000 101.900  100.000\r\n"
      "*BORDE_IZQUIERDO\r\n"
      "1     100.062     -100.188  154.000  90.500  400.000    50.000 101.900  100.000\r\n"
      "2     200.062     -200.188  254.000  90.500  400.000    50.000 101.900  100.000\r\n"
      "3     300.062     -300.188 12345.678  90.500  400.000    50.000 101.900  100.000\r\n"
      "*BORDE_DERECHO\r\n"
      "1      10.062      -10.188   64.000  90.500  400.000    50.000 101.900  100.000\r\n"
      "2      20.062      -20.188   74.000  90.500  400.000    50.000 101.900  100.000\r\n"
      "3      30.062      -30.188   84.000  90.500  400.000    50.000 101.900  100.000\r\n";
  EXPECT_EQ(lee_bytes("obra.rc1"), esperado);
  // The extension is given here as RC1 and below as rc1; both must find the file just written.
  EXPECT_EQ(lee_num_puntos_pi("obra", CarpetaProyecto, "RC1"), 3);

  TPuntosPi c, d, iz;
  std::int32_t n = 0;
  lee_rc1_manual_pi("obra", CarpetaProyecto, "rc1", c, d, iz, n);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(iz[4].pk_inf, 12345.678);
  // What comes back is the rounded -300.188, not the -300.1875 first stored: the file keeps three
  // decimals.
  EXPECT_EQ(iz[4].y, -300.188);
  EXPECT_EQ(d[2].x, 10.062);
  EXPECT_EQ(c[3].az_inf, 400.0);
  EXPECT_EQ(c[3].cota_sup, 101.9);
  EXPECT_EQ(c[3].az_sup, 100.0);
  // Written again from what was read, the file is the same to the byte.
  escribe_rc1_pi("obra", CarpetaProyecto, c, d, iz, n);
  // Rounding happens once. Values already at three decimals print as they were read, so further
  // rounds of writing and reading do not drift.
  EXPECT_EQ(lee_bytes("obra.rc1"), esperado);
}

TEST_F(LecturaPasoInferior, PointFileWithMorePointsThanTheTablesIsRefused) {
  // The file holds no point lines at all: the count of 29 must be refused before a point is looked
  // for.
  escribe_lineas_pi("obra.rc1-manual", {"**NUM_PTOS_ALIN", "29", "*EJE_CENTRAL"});
  TPuntosPi c, d, iz;
  // A value unlike the 29 in the file, to show that a refused reading leaves the caller's count
  // alone.
  std::int32_t n = 5;
  EXPECT_THROW(lee_rc1_manual_pi("obra", CarpetaProyecto, "rc1-manual", c, d, iz, n), Detencion);
  EXPECT_EQ(n, 5);
  EXPECT_EQ(memo_pi.back(), "**NUM_PTOS_ALIN: número de puntos = 29, máximo 28");
}

TEST_F(LecturaPasoInferior, PageHeaderShowsTheEmptyVersionAndTheRuleEndsInColumn79) {
  TArchivoTexto f;
  ASSERT_TRUE(crea_archivo_texto_pi(f, ruta_archivo_pi(CarpetaProyecto, "obra", "LST")));
  escribe_cabecera_listado_pi(f, "obra");
  escribe_blancos(f, 5);
  // The 5 stands for the columns already filled by the blanks: 79 - 5 leaves 74 underscores.
  escribe_subrayado_pi(f, 5);
  // The file is closed before its bytes are read, so that the text still held in the buffer is on
  // disk.
  f.cierra();
  // The listing is written in code page 1252, where an accented letter is one byte, so the UTF-8
  // literal is converted before comparing. An empty version leaves the blank before the closing
  // bracket.
  EXPECT_EQ(lee_bytes("obra.LST"),
            utf8_a_cp1252("      Zizizodu - Programas de cálculo de estructuras\r\n"
                          "      Programa - Definición Geométrica y Encaje de Cajones "
                          "(Versión )\r\n"
                          "\r\n"
                          "      obra\r\n"
                          "     " +
                          std::string(74, '_') + "\r\n"));
}
