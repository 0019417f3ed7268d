// The deck's general-data and prestress readers, on the two-span test deck.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "drawings/decks/lectura_pretensado_tablero.hpp"
#include "drawings/decks/tests/ayuda_tablero.hpp"
#include "drawings/decks/tests/obra_pretensado_tablero.hpp"
#include "drawings/shell/ayudas_planos.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// The drawing work folder is global state: it is set after the base SetUp and cleared before the
// base TearDown, so a test that points it elsewhere, as the tensioning-order one does with "zir",
// leaves nothing behind for the next.
class LecturaPretensado : public PruebaTablero {
 protected:
  void SetUp() override {
    PruebaTablero::SetUp();
    CarpetaTrabajoPlanos = sistema();
  }
  void TearDown() override {
    CarpetaTrabajoPlanos.clear();
    PruebaTablero::TearDown();
  }
  // Writes the three inputs together: the data file, the cable geometry and the cable report. The
  // data lines are the one part a caller can replace; the other two come from the shared helpers,
  // so replacement lines must still agree with them.
  void escribe_obra_pretensado(const std::vector<std::string>& lineas = obra_pretensado_tablero()) {
    escribe_lineas_tablero("obra.dat", lineas);
    escribe_lineas_tablero("obra.PRL", prl_pretensado_tablero());
    escribe_lineas_tablero("obrar.rep", informe_pretensado_tablero());
  }
  // Spans of 30 and 40.
  Reg_LucesTablero luces_pretensado() {
    // Spans are indexed from 1. The total is set by hand and has to stay the sum of the spans, 30
    // + 40 = 70, because the end-of-deck and cable-point tests expect 70.
    Reg_LucesTablero luces;
    luces.numero_vanos = 2;
    luces.luces[1] = 30.0;
    luces.luces[2] = 40.0;
    luces.longitud_total = 70.0;
    return luces;
  }
  // googletest builds a new fixture for each test, so this record starts fresh each time and a
  // test must run the readers, or set the counts, that its later calls rely on.
  Reg_FamiliasCables familias;
};

TEST_F(LecturaPretensado, DatosGeneralesYEntrega) {
  escribe_obra_pretensado();
  int vanos = 0, divisiones = 0;
  double entrega = 0.0;
  lee_datos_generales_tablero(vanos, divisiones, entrega);
  EXPECT_EQ(vanos, 2);
  EXPECT_EQ(divisiones, 4);
  EXPECT_DOUBLE_EQ(entrega, 0.60);
  EXPECT_EQ(memo_tablero, (std::vector<std::string>{"Leyendo Datos Generales", "<borra>"}));

  // "**ENTREGA" before "**DATOS_GENERALES" is not found: reported, the length 0.
  escribe_lineas_tablero("obra.dat", {"**ENTREGA", "0.60", "**DATOS_GENERALES", "2 4"});
  // The memo accumulates across calls; without this the lines of the first, successful read would
  // still be there.
  memo_tablero.clear();
  lee_datos_generales_tablero(vanos, divisiones, entrega);
  EXPECT_EQ(vanos, 2);
  // The variable still held 0.60 from the first read, so 0.0 shows that the reader resets the
  // length when the block is not found instead of leaving the old value.
  EXPECT_EQ(entrega, 0.0);
  EXPECT_TRUE(memo_tiene_tablero("Falta **ENTREGA" + std::string(20, ' ')));
  EXPECT_EQ(memo_tablero.back(), "Error");  // the report stays in the memo
}

TEST_F(LecturaPretensado, FamiliasConSusExtremosYCodigosDeAnclaje) {
  struct Caso {
    std::string abscisa2, cota2, tesado1;
    int final1, inicial2;
  };
  // Family 1 ends at abscissa 30.00, height 0.80, and the cases move the start of family 2. When
  // both coordinates match, family 1 ends with code 6 (end tension 0) or 5 (end tension 1500) and
  // family 2 starts with 0. When either differs, the cable is not continued and an end gets 1 if
  // it is tensioned and 2 if it is not.
  const std::vector<Caso> casos = {
      {"30.00", "0.80", "0.0", 6, 0},     // continued, family 1 not tensioned at its end
      {"30.00", "0.80", "1500.0", 5, 0},  // continued, tensioned
      {"30.00", "0.90", "0.0", 2, 2},     // same abscissa, another height: by the tensioning
      {"30.00", "0.90", "1500.0", 1, 2},
      {"31.00", "0.80", "1500.0", 1, 2},  // apart
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.abscisa2 + " " + c.cota2 + " " + c.tesado1);
    escribe_lineas_tablero("obra.dat", familias_pretensado_tablero(c.abscisa2, c.cota2, c.tesado1));
    // A new record for each case, so no code or coordinate from the previous case can satisfy the
    // checks.
    Reg_FamiliasCables fc;
    lee_coordenadas_familias(fc);
    ASSERT_EQ(fc.numero_familias, 2);
    const Reg_FamiliaCable& f1 = fc.familias[1];
    const Reg_FamiliaCable& f2 = fc.familias[2];
    EXPECT_DOUBLE_EQ(f1.abscisa_final, 30.0);  // 15 + 15
    EXPECT_DOUBLE_EQ(f1.cota_final, 0.80);
    // The second family's length is fixed at 40, so its end moves with its start: 70.0 from 30.00
    // and 71.0 from 31.00.
    EXPECT_DOUBLE_EQ(f2.abscisa_final, std::stod(c.abscisa2) + 40.0);
    EXPECT_DOUBLE_EQ(f2.cota_final, 1.20);
    EXPECT_EQ(f1.anclaje_inicial, 1);
    EXPECT_EQ(f1.anclaje_final, c.final1);
    EXPECT_EQ(f2.anclaje_inicial, c.inicial2);
    EXPECT_EQ(f2.anclaje_final, 1);
    EXPECT_DOUBLE_EQ(f2.tesado_final, 1500.0);
  }
  // The memo is not cleared between the five reads, so this looks at the last line alone: the
  // final read ended by wiping its progress message.
  EXPECT_EQ(memo_tablero.back(), "<borra>");
}

TEST_F(LecturaPretensado, FamiliaUnicaYTramoDeTipoDesconocido) {
  // One family, both ends tensioned / neither.
  for (const auto& [tesados, codigo] :
       std::vector<std::pair<std::string, int>>{{"100.0 200.0", 1}, {"0.0 0.0", 2}}) {
    // Layout of the block: number of families, then the start abscissa and height, the number of
    // stretches, two lines per stretch, and last the tensioning at both ends. Here the end
    // abscissa is 2.0 + 10.0 = 12.0.
    escribe_lineas_tablero("obra.dat",
                           {"**PRETENSADO", "1", "2.0 1.0 0", "1", "4 10.0", "0.5", tesados, "**FIN"});
    Reg_FamiliasCables fc;
    lee_coordenadas_familias(fc);
    EXPECT_EQ(fc.familias[1].anclaje_inicial, codigo);
    EXPECT_EQ(fc.familias[1].anclaje_final, codigo);
    EXPECT_DOUBLE_EQ(fc.familias[1].abscisa_final, 12.0);
  }
  // A stretch of type 7 adds nothing and the stretches after it are read in place.
  memo_tablero.clear();
  // The end abscissa is 2.0 + 10.0 + 5.0 = 17.0, without the 99.0 of the unknown type. Both lines
  // of that stretch must still be consumed: otherwise "0.6 0" would be taken for the next stretch,
  // and the tensioning line would be misread too.
  escribe_lineas_tablero("obra.dat", {"**PRETENSADO", "1", "2.0 1.0 0", "3", "1 0.5 10.0",
                                      "0.5 0", "7 0.4 99.0", "0.6 0", "4 5.0", "0.7",
                                      "100.0 200.0", "**FIN"});
  Reg_FamiliasCables fc;
  lee_coordenadas_familias(fc);
  EXPECT_DOUBLE_EQ(fc.familias[1].abscisa_final, 17.0);
  EXPECT_DOUBLE_EQ(fc.familias[1].cota_final, 0.7);
  EXPECT_DOUBLE_EQ(fc.familias[1].tesado_final, 200.0);
  // The whole memo is compared: there is no closing "<borra>", so the report stays visible, and it
  // names the family and the stretch, both counted from 1.
  EXPECT_EQ(memo_tablero, (std::vector<std::string>{
                              "Leyendo Coord. flias", "Error en los datos del pretensado:",
                              "  - se ha definido un tipo de tramo desconocido",
                              "  - familia 1, tramo 2"}));
}

TEST_F(LecturaPretensado, NumeroNoValidoYCuentaFueraDeTabla) {
  escribe_lineas_tablero("obra.dat", {"**PRETENSADO", "1", "2.0 x.5 0", "1", "4 10.0", "0.5",
                                      "1 1", "**FIN"});
  Reg_FamiliasCables fc;
  // A malformed number is reported in the memo and the call returns normally, unlike the oversized
  // count further down, which throws Detencion.
  lee_coordenadas_familias(fc);
  EXPECT_DOUBLE_EQ(fc.familias[1].abscisa_inicial, 2.0);  // what was read stays
  EXPECT_EQ(memo_tablero.back(), "Error");
  EXPECT_EQ(memo_tablero[memo_tablero.size() - 2],
            texto_error_io(106) + " en **PRETENSADO del ");

  escribe_lineas_tablero("obra.dat", {"**PRETENSADO", "101", "**FIN"});
  Reg_FamiliasCables otra;
  EXPECT_THROW(lee_coordenadas_familias(otra), Detencion);
  // The refused 101 must not remain as the family count, since later loops up to it would run past
  // the table of 100.
  EXPECT_EQ(otra.numero_familias, 0);
  EXPECT_TRUE(memo_tiene_tablero("Error en **PRETENSADO: 101 supera el máximo de 100"));
}

TEST_F(LecturaPretensado, CuentasMayoresQueSusTablasSeRehusan) {
  struct Caso {
    std::vector<std::string> lineas;
    // The closures capture the records below by reference, so they may run only while this test's
    // locals are alive, as they do in the loop.
    std::function<void()> lectura;
    std::string linea;
  };
  Reg_SeccionesDibujo dibujo;
  Reg_PlacasTablero placas;
  Reg_SeccionesTablero secciones;
  Reg_CablePx px;
  // A deck has two cable points per division plus the closing one: 2 spans x 4 divisions x 2 + 1 =
  // 17.
  inicializa_cable_px(px, 17);
  familias.numero_familias = 1;
  // The last case needs no count in the file, because the size comes from the arguments: 2 x 646 x
  // 2 + 1 = 2585 points. With 645 divisions it would be 2581, exactly the table's size.
  const std::vector<Caso> casos = {
      {{"**SECCIONES_PRETENSADO", "51", "**FIN"},
       [&] { lee_seccion_dibujo_pretensado(dibujo, familias, px, placas, secciones); },
       "Error en **SECCIONES_PRETENSADO: 51 supera el máximo de 50"},
      {{"**SECCIONES_PRETENSADO", "1", "1292", "E", "S", "**FIN"},
       [&] { lee_seccion_dibujo_pretensado(dibujo, familias, px, placas, secciones); },
       "Error en **SECCIONES_PRETENSADO: 1292 supera el máximo de 1291"},
      {{"*ASIGNACION_CABLES_A_TIPOS", "101", "a", "b", "c", "**FIN"},
       [&] { lee_cantidad_cables(familias); },
       "Error en *ASIGNACION_CABLES_A_TIPOS: 101 supera el máximo de 100"},
      {{"**FIN"}, [&] { lee_coordenadas_cables(2, 646, familias); },
       "Error en **DEF_GEOM_PRET: 2585 supera el máximo de 2581"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.linea);
    escribe_lineas_tablero("obra.dat", c.lineas);
    memo_tablero.clear();
    EXPECT_THROW(c.lectura(), Detencion);
    EXPECT_TRUE(memo_tiene_tablero(c.linea));
  }
  // Still zero after the refusals: the counts are checked before anything is stored in the record.
  EXPECT_EQ(familias.cables_familia[1], 0);
  EXPECT_EQ(familias.puntos_cable, 0);
}

TEST_F(LecturaPretensado, AngulosYPuntosDeLosCables) {
  escribe_obra_pretensado();
  lee_coordenadas_familias(familias);
  lee_angulos_familias(familias);
  // With 2 spans of 4 divisions, point 9 (2 x 4 + 1) is the support at 30 and point 17 the deck's
  // end at 70. The test data carries the point number in the hundredths, so family 2 has 0.21 at
  // point 1 and 0.37 at point 17.
  lee_coordenadas_cables(2, 4, familias);
  EXPECT_EQ(familias.puntos_cable, 17);
  for (int f = 1; f <= 2; ++f) {
    SCOPED_TRACE(f);
    // The second real of the family's first and last point lines.
    EXPECT_NEAR(familias.familias[f].angulo_inicial, f / 10.0 + 0.01, 1e-9);
    EXPECT_NEAR(familias.familias[f].angulo_final, f / 10.0 + 0.17, 1e-9);
    EXPECT_NEAR(familias.puntos[f][9].x, 30.0, 1e-9);
    EXPECT_NEAR(familias.puntos[f][17].x, 70.0, 1e-9);
    EXPECT_NEAR(familias.puntos[f][17].y, f / 10.0 + 0.17, 1e-9);
  }
  EXPECT_EQ(memo_tablero.back(), "<borra>");

  // A missing geometry file: the open's box, nothing read, no crash.
  std::filesystem::remove(host("obra.PRL"));
  // The copy already holds the angles read above, so the unchanged value at the end shows that a
  // failed open leaves the record as it was.
  Reg_FamiliasCables otra = familias;
  lee_angulos_familias(otra);
  // rfind with position 0 is a prefix test; the file's path, which depends on the test folder, is
  // left out of the comparison.
  EXPECT_EQ(ultimo_aviso().rfind("Error 2 (no existe el fichero) en la apertura del fichero ", 0),
            0u)
      << ultimo_aviso();
  EXPECT_DOUBLE_EQ(otra.familias[1].angulo_final, familias.familias[1].angulo_final);
}

TEST_F(LecturaPretensado, UltimoTramoSeAjustaAlFinalDelTablero) {
  for (const auto& [fin, esperado] :
       std::vector<std::pair<double, double>>{{69.90, 70.0}, {69.85, 70.0}, {69.80, 69.80}}) {
    Reg_FamiliasCables fc;
    // The family adjusted is the last one, found through this count. An end 0.15 short of the
    // deck's 70 is moved onto it, while one 0.20 short is left alone.
    fc.numero_familias = 2;
    fc.familias[2].abscisa_final = fin;
    ajusta_ultimo_tramo_cable(luces_pretensado(), fc);
    EXPECT_DOUBLE_EQ(fc.familias[2].abscisa_final, esperado) << fin;
  }
}

TEST_F(LecturaPretensado, CantidadDeCables) {
  escribe_obra_pretensado();
  // Set by hand because the family coordinates are not read in this test.
  familias.numero_familias = 2;
  lee_cantidad_cables(familias);
  EXPECT_EQ(familias.cables_familia[1], 20);
  EXPECT_EQ(familias.cables_familia[2], 12);
  EXPECT_EQ(familias.total_cables, 32);
  int total = -1, maximo = -1;
  lee_maximo_cables_familia(2, total, maximo);
  EXPECT_EQ(total, 32);
  EXPECT_EQ(maximo, 20);
  // With no families both outputs are overwritten with 0; the 32 and 20 of the previous call must
  // not survive.
  lee_maximo_cables_familia(0, total, maximo);
  EXPECT_EQ(total, 0);
  EXPECT_EQ(maximo, 0);
  int n = 0;
  lee_num_familias_pretensado(n);
  EXPECT_EQ(n, 2);
  lee_num_secciones_pretensado(n);
  EXPECT_EQ(n, 2);
}

TEST_F(LecturaPretensado, OrdenDeTesadoByteAByte) {
  escribe_obra_pretensado();
  // Numbers go 25 to a line, and a full line keeps its trailing comma. The last number is joined
  // with " y " instead of a comma, and lines end in CR LF.
  lee_orden_tesado(30);
  EXPECT_EQ(lee_bytes("Tesado.txt"),
            "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,\r\n"
            "26,27,28,29 y 30\r\n");
  EXPECT_EQ(memo_tablero.back(), "<borra>");

  escribe_lineas_tablero("obra.dat", {"**ORDEN_TESADO", "7", "**FIN"});
  // A single cable has nothing before the " y ", so the line starts with a blank.
  lee_orden_tesado(1);
  EXPECT_EQ(lee_bytes("Tesado.txt"), " y 7\r\n");

  // The order is written to the drawing folder made current by the general data.
  escribe_lineas_tablero("obra.dat", {"**DATOS_GENERALES", "1 1", "**ENTREGA", "0.5",
                                      "**ORDEN_TESADO", "3 1 2", "**FIN"});
  std::filesystem::create_directories(host("zir"));
  // Changing the global is not enough by itself: the general data must be read next, before the
  // order is written. The order also keeps the file's sequence, 3 1 2, without sorting it.
  CarpetaTrabajoPlanos = sistema("zir");
  int v = 0, d = 0;
  double e = 0.0;
  lee_datos_generales_tablero(v, d, e);
  lee_orden_tesado(3);
  EXPECT_EQ(lee_bytes("zir/Tesado.txt"), "3,1 y 2\r\n");
}

TEST_F(LecturaPretensado, PlacasDeAnclaje) {
  escribe_obra_pretensado();
  Reg_PlacasTablero placas;
  lee_placas_anclaje(placas);
  EXPECT_DOUBLE_EQ(placas.ancho_placa, 0.30);
  EXPECT_DOUBLE_EQ(placas.alto_placa, 0.35);
}

TEST_F(LecturaPretensado, PuntosDeCableDeUnTableroDeDosVanos) {
  Reg_CablePx px;
  inicializa_cable_px(px, 17);
  // Points lie half a division apart within each span: 30 / 8 = 3.75 in the first and 40 / 8 = 5
  // in the second, hence 35 just after the support. The table must be sized first.
  calcula_cable_px(2, 4, px, luces_pretensado());
  EXPECT_DOUBLE_EQ((*px)[1], 0.0);
  EXPECT_DOUBLE_EQ((*px)[2], 3.75);
  EXPECT_DOUBLE_EQ((*px)[9], 30.0);  // the support
  EXPECT_DOUBLE_EQ((*px)[10], 35.0);
  EXPECT_DOUBLE_EQ((*px)[17], 70.0);
  libera_cable_px(px);
  EXPECT_FALSE(px);
}

TEST_F(LecturaPretensado, CabeceraDeFamiliaDelInforme) {
  // The family number fills two columns, padded with a blank below 10, so the header keeps the
  // same width for 3 and for 12.
  EXPECT_EQ(cabecera_familia_informe_cables(3), "Cables de la familia nº 3");
  EXPECT_EQ(cabecera_familia_informe_cables(9), "Cables de la familia nº 9");
  EXPECT_EQ(cabecera_familia_informe_cables(10), "Cables de la familia nº10");
  EXPECT_EQ(cabecera_familia_informe_cables(12), "Cables de la familia nº12");
}

TEST_F(LecturaPretensado, SeccionesDibujadasConLasOrdenadasDeLosCables) {
  escribe_obra_pretensado();
  // The section reader depends on these steps: the families give the stretch each one covers, the
  // counts say how many cables to take from the report, and the point table places a section along
  // the deck.
  lee_coordenadas_familias(familias);
  lee_cantidad_cables(familias);
  Reg_CablePx px;
  inicializa_cable_px(px, 17);
  calcula_cable_px(2, 4, px, luces_pretensado());
  Reg_SeccionesTablero secciones;
  // 150 - 100 = 50 grads, which is 45 degrees, so the ordinates of this section are multiplied by
  // cos(pi/4), about 0.7071.
  secciones.secciones[3].acimut_eje = 150.0;  // section line 50 grads off square
  secciones.secciones[3].acimut_seccion = 100.0;
  Reg_SeccionesDibujo dibujo;
  Reg_PlacasTablero placas;
  memo_tablero.clear();
  lee_seccion_dibujo_pretensado(dibujo, familias, px, placas, secciones);
  EXPECT_EQ(memo_tablero, (std::vector<std::string>{"Leyendo Seccion dibujo ", "<borra>"}));
  ASSERT_EQ(dibujo.numero, 2);
  EXPECT_EQ(dibujo.secciones[1].seccion, 5);
  EXPECT_TRUE(dibujo.secciones[1].marca_e);
  EXPECT_TRUE(dibujo.secciones[1].marca_s);
  EXPECT_FALSE(dibujo.secciones[2].marca_e);
  EXPECT_FALSE(dibujo.secciones[2].marca_s);
  // Section 5 (cable point 9, at the support) is reached by both families; family 1's 20 cables
  // come from three report blocks, family 2's 12 from two; "E" keeps the values.
  for (int c : {1, 8, 9, 16, 17, 20})
    EXPECT_DOUBLE_EQ(placas.ordenadas_cables[1][1][c], valor_informe_pretensado_tablero(1, c, 9))
        << c;
  // Cables 8 and 9 lie on either side of the change of report block, where a wrong column or block
  // offset would show.
  for (int c : {1, 8, 9, 12})
    EXPECT_DOUBLE_EQ(placas.ordenadas_cables[1][2][c], valor_informe_pretensado_tablero(2, c, 9))
        << c;
  // Section 3 (point 5, at 7.5): only family 1, scaled by |cos(50 grads)|.
  const double factor = std::cos(M_PI / 4.0);
  // The first index is the place in the drawing list, not the section number: 2 is section 3. Its
  // cable point is 2 x 3 - 1 = 5, at 4 x 3.75 = 15, before family 2 starts at 30, so that family's
  // ordinate stays 0.
  for (int c : {1, 9, 20})
    EXPECT_NEAR(placas.ordenadas_cables[2][1][c],
                valor_informe_pretensado_tablero(1, c, 5) * factor, 1e-9)
        << c;
  EXPECT_EQ(placas.ordenadas_cables[2][2][1], 0.0);
}

}  // namespace

// The deck's size is checked before it sizes the span and section tables: divisions of INT_MAX
// overflowed spans x divisions and the span reader wrote far outside its table.
TEST_F(LecturaPretensado, TamanoDelTableroFueraDeSusTablasDetiene) {
  struct Caso {
    std::string linea, mensaje;
  };
  // The divisions allowed depend on the spans, because spans x divisions may not exceed 1290: 1
  // span allows 1290, 2 allow 645 and 43 allow 30. The span count itself is limited to 43.
  const std::vector<Caso> casos = {
      {"1 2147483647", "divisiones por vano 2147483647 fuera de 0..1290"},
      {"43 31", "divisiones por vano 31 fuera de 0..30"},
      {"44 1", "vanos 44 fuera de 0..43"},
      {"-1 4", "vanos -1 fuera de 0..43"},
      {"2 -3", "divisiones por vano -3 fuera de 0..645"},
      // The divisions malformed: the span count read before them is checked all the same.
      {"17214 ;836", "vanos 17214 fuera de 0..43"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.linea);
    escribe_lineas_tablero("obra.dat", {"**DATOS_GENERALES", c.linea, "**ENTREGA", "0.6"});
    int vanos = 0, divisiones = 0;
    double entrega = 0.0;
    // A try block instead of EXPECT_THROW, because the text of the exception is checked too: it
    // must give the offending value with its range and name the data block.
    try {
      lee_datos_generales_tablero(vanos, divisiones, entrega);
      ADD_FAILURE() << "no se detuvo";
    } catch (const Detencion& e) {
      EXPECT_NE(std::string(e.what()).find(c.mensaje), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("**DATOS_GENERALES de "), std::string::npos);
    }
  }
  // The largest deck the tables hold is read.
  escribe_lineas_tablero("obra.dat", {"**DATOS_GENERALES", "43 30", "**ENTREGA", "0.6"});
  int vanos = 0, divisiones = 0;
  double entrega = 0.0;
  lee_datos_generales_tablero(vanos, divisiones, entrega);
  // 43 x 30 + 1 = 1291: one section per division plus the closing one fills the table exactly, so
  // the limits refuse no deck that fits at this corner.
  EXPECT_EQ(vanos * divisiones + 1, kMaxSeccionesTablero);
}
