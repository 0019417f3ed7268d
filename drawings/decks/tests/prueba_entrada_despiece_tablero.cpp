// The schedule input services: stretch condensation, typology look-ups in the data file, the skew
// adjustment, the grouping of the bar list by position and the "Otros" schedule of "**DESPIECE".

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "drawings/decks/reinforcement/cuadro_despiece_tablero.hpp"
#include "drawings/decks/reinforcement/entrada_despiece_tablero.hpp"
#include "drawings/decks/tests/ayuda_tablero.hpp"
#include "dxf/entidades_dxf.hpp"

namespace {

using EdtLineas = std::vector<std::string>;

// Feeds small inputs, built in memory or written to obra.dat and despiece.txt, to the schedule's
// input routines and compares what comes back. Results are read from the arguments the routines
// change in place, from the text files they leave, and from two message channels: the notices in
// avisos() and the memo lines in memo_tablero. The fixture maps a bare file name through host()
// before reading it or testing that it exists. A data file has to be written before the call that
// reads it, and messages pile up across calls within a test unless cleared.
class EntradaDespieceTablero : public PruebaTablero {
 protected:
  EdtLineas lineas_edt(const std::string& nombre) const { return lineas_host(host(nombre)); }
  bool existe_edt(const std::string& nombre) const { return std::filesystem::exists(host(nombre)); }
};

void tramo_edt(Reg_ArmaduraPasivaTransversal::Tramo& t, const char* codigo, double a, double b) {
  t.tipologia = codigo;
  t.abscisa_inicial = a;
  t.abscisa_final = b;
}

}  // namespace

TEST_F(EntradaDespieceTablero, TramosDeUnaTipologiaRepetidaSeSumanEnToto) {
  Reg_ArmaduraPasivaTransversal r;
  // Slot 1 is the first one used, and the number of stretches travels separately in n.
  tramo_edt(r.secciones_intermedias[1], "A", 0.0, 10.0);
  tramo_edt(r.secciones_intermedias[2], "B", 10.0, 20.0);
  tramo_edt(r.secciones_intermedias[3], "A", 20.0, 35.0);
  int n = 3;
  // n goes in as 3 stretches and comes out as 2 typologies. A adds 10 + 15 = 25 and B keeps 10, in
  // order of first appearance.
  agrupa_tramos_transversales(r, n);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(lineas_edt("toto.txt"), (EdtLineas{"1 A 25.00", "2 B 10.00"}));
  EXPECT_EQ(r.secciones_intermedias[1].tipologia, "A");
  EXPECT_DOUBLE_EQ(r.secciones_intermedias[1].abscisa_inicial, 0.0);
  // A condensed entry no longer says where the stretch lies: it starts at 0 and ends at the summed
  // length. That is why B ends at 10 below, not at its original 20.
  EXPECT_DOUBLE_EQ(r.secciones_intermedias[1].abscisa_final, 25.0);
  EXPECT_EQ(r.secciones_intermedias[2].tipologia, "B");
  EXPECT_DOUBLE_EQ(r.secciones_intermedias[2].abscisa_final, 10.0);

  // The diaphragm stretches go to their own file.
  tramo_edt(r.diafragmas[1], "R", 0.0, 1.0);
  tramo_edt(r.diafragmas[2], "R", 29.0, 31.0);
  int m = 2;
  agrupa_tramos_riostras(r, m);
  // The two R stretches measure 1 and 2, hence the single entry of 3.00.
  EXPECT_EQ(m, 1);
  EXPECT_EQ(lineas_edt("totorio.txt"), EdtLineas{"1 R 3.00"});
}

TEST_F(EntradaDespieceTablero, CuentasMayoresQueSusTablasSeRehusanNombrandoElLimite) {
  // 21 different codes do not fit the 20 condensed entries.
  Reg_ArmaduraPasivaTransversal r;
  // The codes run from 'A' to 'U', so no two stretches can merge and all 21 need an entry of their
  // own.
  for (int i = 1; i <= 21; ++i)
    tramo_edt(r.secciones_intermedias[i], std::string(1, static_cast<char>('A' + i - 1)).c_str(),
              i - 1.0, i);
  int n = 21;
  EXPECT_THROW(agrupa_tramos_transversales(r, n), ErrorPeticion);
  EXPECT_TRUE(memo_tiene_tablero(
      "Error en **SITUACION_SECC_TIPO_ARMADURA_PASIVA_TRANSVERSAL (tipologías): 21 supera el "
      "máximo de 20"));
  // The refusal must leave no partial result behind for a later step to read.
  EXPECT_FALSE(existe_edt("toto.txt"));

  // 26 diaphragm stretches do not fit their table of 25.
  Reg_ArmaduraPasivaTransversal q;
  // The table is left unfilled on purpose: the count alone has to trigger the refusal, before a
  // stretch beyond the table is touched.
  int m = 26;
  EXPECT_THROW(agrupa_tramos_riostras(q, m), ErrorPeticion);
  EXPECT_TRUE(memo_tiene_tablero(
      "Error en **SITUACION_SECC_TIPO_ARMADURA_PASIVA_RIOSTRA: 26 supera el máximo de 25"));
}

TEST_F(EntradaDespieceTablero, AbscisaMediaYCuentaDeTramosDeUnaTipologia) {
  escribe_lineas_tablero("obra.dat", {"**SITUACION_SECC_TIPO_ARMADURA_PASIVA_TRANSVERSAL", "3",
                                      "A 0.00 20.00", "B 20.00 40.00", "A 40.00 60.00",
                                      "**SITUACION_SECC_TIPO_ARMADURA_PASIVA_RIOSTRA", "2",
                                      "R 29.00 31.00", "R 59.00 60.00", "**FIN"});
  struct Caso {
    const char* codigo;
    int tipo;
    double media;
    int cuenta;
  };
  // The midpoint is that of the first matching stretch, not an average: A gives (0 + 20) / 2 = 10
  // although it returns at 40-60, while the count covers both. Kind 2 searches the diaphragm
  // block; kinds 1 and 3 find their codes in the transversal one. A code missing from the block
  // searched gives 0 for both results, so a midpoint of 0 needs the count to be understood.
  for (const Caso& c : {Caso{"A", 1, 10.0, 2}, Caso{"B", 3, 30.0, 1}, Caso{"R", 2, 30.0, 2},
                        Caso{"A", 2, 0.0, 0}, Caso{"Z", 1, 0.0, 0}}) {
    SCOPED_TRACE(std::string(c.codigo) + " " + std::to_string(c.tipo));
    EXPECT_DOUBLE_EQ(obten_abscisa_media_tipologia(c.codigo, c.tipo), c.media);
    EXPECT_EQ(cuenta_tramos_tipologia(c.codigo, c.tipo), c.cuenta);
  }
}

TEST_F(EntradaDespieceTablero, LongitudesDeLaListaEnTableroEsviado) {
  Reg_LucesTablero luces;
  luces.numero_vanos = 2;
  luces.luces[1] = 30.0;
  luces.luces[2] = 30.0;
  // Slot 1 holds the number of bars as text and the bars follow from slot 2, so the last used slot
  // is 4. The lengths come with differing decimals to show that they are rewritten with two.
  const auto lista_edt = [] {
    Reg_ListaBarras l;
    l[1] = "3";
    l[2] = "1,5í16,0";
    l[3] = "2,5í20,60.00";
    l[4] = "3,5í12,12.5";
    return l;
  };
  // Worked for the 60 m bar, as long as both spans together: skewed and even, 60 + 2 * 0.5 = 61;
  // skewed and odd, 60 * 0.8 + 2 * 0.5 / 0.8 = 49.25. The length 0 follows the same sums, giving
  // 1.00 and 1.25. The 12.5 bar keeps its length in all three cases.
  struct Caso {
    bool esviado;
    int tipo;
    double factor;
    EdtLineas esperadas;
  };
  // Seat 0.5; on an odd kind the seat is divided and the length multiplied by the factor 0.8.
  for (const Caso& c : {Caso{false, 1, 0.8, {"1,5í16,0.00", "2,5í20,60.00", "3,5í12,12.50"}},
                        Caso{true, 2, 0.8, {"1,5í16,1.00", "2,5í20,61.00", "3,5í12,12.50"}},
                        Caso{true, 1, 0.8, {"1,5í16,1.25", "2,5í20,49.25", "3,5í12,12.50"}}}) {
    SCOPED_TRACE(std::to_string(c.esviado) + " " + std::to_string(c.tipo));
    // A fresh list for each case, because the adjustment overwrites the lengths in place.
    Reg_ListaBarras l = lista_edt();
    ajusta_longitudes_esviaje(0.5, l, 4, luces, c.tipo, c.esviado, c.factor);
    EXPECT_EQ((EdtLineas{l[2], l[3], l[4]}), c.esperadas);
    EXPECT_EQ(l[1], "3");
  }
}

TEST_F(EntradaDespieceTablero, AgrupaLineasDeUnaPosicionYRehusaLasFueraDeTabla) {
  // After two heading lines the file goes in pairs: a row of 13 numbers, then its shape values. A
  // row with no values still has its second line, left empty, as position 2 shows; dropping it
  // would break the pairing.
  escribe_lineas_tablero(
      "despiece.txt",
      {"N_posi,cant,diam,Long,Long_tot,Tipo_dib,anclaje,n_valores,v[1],v[2],v[3],v[4],v[5]", "",
       "7 4 16 3.00 12.00 1 0.00 2 0 0 0.00 0.00 0.00", "2.50 0.50",
       "0 9 12 1.00 9.00 3 0.00 1 0 0 0.00 0.00 0.00", "1.00",
       "501 2 12 1.00 2.00 3 0.00 1 0 0 0.00 0.00 0.00", "1.00",
       // Past the integers' range: it used to keep its low bits and join position 7.
       "4294967303 2 16 3.00 6.00 1 0.00 2 0 0 0.00 0.00 0.00", "2.50 0.50",
       "7 6 16 3.00 18.00 1 0.00 2 -1 0 0.00 0.00 0.00", "2.40 0.60",
       "2 3 10 2.00 6.00 0 0.00 0 1 12 1.50 1.50 0.30", ""});
  agrupa_despiece_posiciones();
  // Output is ordered by position, so 2 comes first although it was read last. For position 7 the
  // counts add up (4 + 6 = 10) and so do the total lengths (12 + 18 = 30), while the unit length
  // stays 3.00. The shape values are those of the last row read, but its -1 does not reach the
  // output. Position 0 is left out like the other two outside the range.
  EXPECT_EQ(lineas_edt("despiagr.txt"),
            (EdtLineas{"2.00 3.00 10.00 2.00 6.00 0.00 0.00 0.00 1.00 12.00 1.50 1.50 0.30 ", "",
                       "7.00 10.00 16.00 3.00 30.00 1.00 0.00 2.00 0.00 0.00 0.00 0.00 0.00 ",
                       "2.40 0.60 "}));
  EXPECT_TRUE(memo_tiene_tablero("Posición 501 fuera de 1..500: línea descartada"));
  EXPECT_TRUE(memo_tiene_tablero("Posición 4294967303 fuera de 1..500: línea descartada"));
}

TEST_F(EntradaDespieceTablero, SinDespieceAvisaYTerminaEnLaPrimeraLectura) {
  EXPECT_THROW(agrupa_despiece_posiciones(), ErrorES);
  // The missing file is announced first and the exception comes afterwards, so both must be
  // observed.
  EXPECT_EQ(avisos().textos(), EdtLineas{"Archivo NO encontrado :despiece.txt"});
  EXPECT_FALSE(existe_edt("despiagr.txt"));
}

namespace {

// One element "PILA" with one block of two bars: a straight bar (type 0, observation "N") and a
// type-1 bar of two values with an observation.
EdtLineas despiece_otros_edt(const std::string& linea_barra_2, const std::string& diametro_2) {
  // Each bar takes three lines: its data, its diameter and its observation. The second bar's first
  // two are parameters so that a test can spoil one and leave the rest readable.
  return {"**DESPIECE", "1", "PILA", "1", "Fuste", "2", "1 4 12 T0", "12", "N",
          linea_barra_2, diametro_2, "Ver detalle", "**FIN"};
}

}  // namespace

TEST_F(EntradaDespieceTablero, OtrosDibujaUnGuionPorElementoYBorraError) {
  escribe_lineas_tablero("obra.dat", despiece_otros_edt("2 3 16 T1 2.50 0.50", "16"));
  TArchivoTexto cdl;
  Reg_AtribDXF atrib;
  Reg_ListaBarras lista;
  ValoresForma v;
  double x0 = 0.0, y0 = 0.0;
  ASSERT_TRUE(dibuja_despiece_otros(cdl, atrib, lista, x0, y0, "DESPIECE", v));
  // The trail file exists only while a run is in progress or after one has failed; a successful
  // run must not leave it.
  EXPECT_FALSE(existe_edt("error.txt"));
  double ym = y0 - 5.0;
  ASSERT_TRUE(dibuja_despiece_otros(cdl, atrib, lista, x0, ym, "MEDICIONES", v));
  EXPECT_FALSE(existe_edt("error.txt"));
  EXPECT_TRUE(avisos().avisos.empty());

  const EdtLineas guion = lineas_edt("obraPILA.CDL");
  ASSERT_FALSE(guion.empty());
  EXPECT_EQ(guion.front(), "VIEW 1,1,0,0,0,1,0,0,0,1");
  // One block for each of the two calls, both in the element's single script, with VIEW at its
  // head and AUTO and REDRAW closing it.
  EXPECT_EQ(std::count(guion.begin(), guion.end(), "REM DESPIECE Y MEDICIONES"), 2);
  EXPECT_EQ(std::count(guion.begin(), guion.end(), "REM FINAL.DESPIECE"), 2);
  EXPECT_EQ((EdtLineas(guion.end() - 3, guion.end())),
            (EdtLineas{"REM FINAL.DESPIECE", "AUTO", "REDRAW"}));
  // The observation of the second bar is drawn, the "N" of the first is not.
  const auto tiene = [&guion](const std::string& s) {
    return std::any_of(guion.begin(), guion.end(),
                       [&s](const std::string& l) { return l.find(s) != std::string::npos; });
  };
  EXPECT_TRUE(tiene("Ver detalle"));
  EXPECT_TRUE(tiene("Fuste"));
  EXPECT_FALSE(tiene(",N,") || tiene("\"N\""));

  // Lengths: type 0 has no values (0.00); type 1 adds its two values, then the correction of
  // its bends.
  double L = 3.0;
  ValoresForma v1;
  v1[1] = 2.5;
  v1[2] = 0.5;
  // L enters as 2.5 + 0.5 = 3.0 and is corrected in place. The expected file is then written with
  // the production line writer, so the comparison checks the numbers that reach it rather than its
  // format.
  corrige_longitud_forma(1, L, v1);
  TArchivoTexto med;
  med.asigna(sistema("esperado.Med"));
  med.crea();
  escribe_linea_med(med, 1, 4, 0.0, 12.0);
  escribe_linea_med(med, 2, 3, L, 16.0);
  med.cierra();
  // Each bar is listed once even though the schedule was drawn twice.
  EXPECT_EQ(lineas_edt("obraPILA.Med"), lineas_edt("esperado.Med"));
}

TEST_F(EntradaDespieceTablero, OtrosConUnaLineaMalaAvisaYGuardaElRastro) {
  // A value that does not read: the box, and the bar is drawn with what was read.
  escribe_lineas_tablero("obra.dat", despiece_otros_edt("2 3 16 T1 2.50 x", "16"));
  TArchivoTexto cdl;
  Reg_AtribDXF atrib;
  Reg_ListaBarras lista;
  ValoresForma v;
  double x0 = 0.0, y0 = 0.0;
  ASSERT_TRUE(dibuja_despiece_otros(cdl, atrib, lista, x0, y0, "DESPIECE", v));
  EXPECT_EQ(avisos().textos(), EdtLineas{"Error de lectura de datos en: 2 3 16 T1 2.50 x"});
  EXPECT_FALSE(existe_edt("error.txt"));

  // A diameter line that does not read: error.txt is kept with its trail and the run stops.
  escribe_lineas_tablero("obra.dat", despiece_otros_edt("2 3 16 T1 2.50 0.50", "dieciseis"));
  // Clears the memo of the first run, since the final check looks at its last entries.
  memo_tablero.clear();
  x0 = y0 = 0.0;
  EXPECT_FALSE(dibuja_despiece_otros(cdl, atrib, lista, x0, y0, "DESPIECE", v));
  // The trail shows how far reading got. It ends at the second bar's typology, where "tope 2"
  // counts its values 2.50 and 0.50, because the diameter line comes next and fails; hence no
  // "Observa" entry for that bar.
  EXPECT_EQ(lineas_edt("error.txt"),
            (EdtLineas{"Fichero PILA", "Elemento Fuste", "Cantidad 4.0", "Tipologia 0 tope 0",
                       "Observa N", "Cantidad 3.0", "Tipologia 1 tope 2"}));
  EXPECT_EQ((EdtLineas(memo_tablero.end() - 2, memo_tablero.end())),
            (EdtLineas{"<borra>", "Creado fichero Error.txt"}));
}
