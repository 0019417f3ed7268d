// The deck geometry readers: spans, sections, diaphragm widths, voids, drawn sections and plan
// widths, with the missing files, headers and malformed numbers they meet.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/ruta.hpp"
#include "drawings/decks/datos_tablero.hpp"
#include "drawings/decks/lectura_geometria_tablero.hpp"
#include "drawings/decks/tests/ayuda_tablero.hpp"
#include "drawings/decks/tests/obra_geometria_tablero.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// Fixture whose tests write a deck as a set of companion files sharing the name obra and run one
// reader at a time on it. Spans and azimuths come from the plan listing, section geometry from two
// separate files for intermediate and diaphragm sections, and voids, diaphragm widths and drawn
// sections from the data file. Points and sections are numbered along the deck from 1, so a deck
// of v spans and d divisions has v x d + 1 of them and a support at each multiple of d.
class LecturaGeometriaTablero : public PruebaTablero {
 protected:
  void escribe_obra_geometria() {
    escribe_lineas_tablero("obra.re1", obra_replanteo_planta_tablero());
    escribe_lineas_tablero("obra.Int", obra_secciones_intermedias_tablero());
    escribe_lineas_tablero("obra.Rio", obra_secciones_riostra_tablero());
    escribe_lineas_tablero("obra.Re0", obra_replanteo_tablero());
    escribe_lineas_tablero("obra.caj", obra_cajon_tablero());
    escribe_lineas_tablero("obra.dat", obra_bloques_geometria_tablero());
  }
};

TEST_F(LecturaGeometriaTablero, LucesDeUnEjeRectoYSuLongitudTotal) {
  escribe_obra_geometria();
  Reg_LucesTablero luces;
  // 2 spans of 3 divisions need 7 points; the listing sets them 10 apart, which gives 30.0 per
  // span.
  lee_luces_tablero(2, 3, luces);
  EXPECT_EQ(luces.numero_vanos, 2);
  EXPECT_NEAR(luces.luces[1], 30.0, 1e-9);
  EXPECT_NEAR(luces.luces[2], 30.0, 1e-9);
  EXPECT_NEAR(luces.longitud_total, 60.0, 1e-9);
  EXPECT_EQ(memo_tablero, (std::vector<std::string>{"Leyendo Luces", "<borra>"}));
}

TEST_F(LecturaGeometriaTablero, LongitudTotalSubeALaCentesimaYLasLucesNo) {
  struct Caso {
    double luz;
    double total;
  };
  // Over 57.12, an excess of 0.0006 lifts the total to 57.13 while 0.0003 is dropped. The span
  // itself keeps the distance as read in all three cases.
  for (const Caso c : {Caso{57.1206, 57.13}, Caso{57.1203, 57.12}, Caso{57.12, 57.12}}) {
    // Two points make one span of one division, so the span equals the spacing given here.
    escribe_lineas_tablero("obra.re1", obra_replanteo_planta_tablero(2, c.luz));
    Reg_LucesTablero luces;
    lee_luces_tablero(1, 1, luces);
    EXPECT_NEAR(luces.luces[1], c.luz, 1e-6) << c.luz;
    EXPECT_NEAR(luces.longitud_total, c.total, 1e-9) << c.luz;
  }
}

// Ten spans of thirty divisions: 301 points, beyond the old 205-point reader.
TEST_F(LecturaGeometriaTablero, TrescientosUnPuntosSeLeen) {
  escribe_lineas_tablero("obra.re1", obra_replanteo_planta_tablero(301, 1.0));
  Reg_LucesTablero luces;
  lee_luces_tablero(10, 30, luces);
  for (int i = 1; i <= 10; ++i) EXPECT_NEAR(luces.luces[i], 30.0, 1e-9) << i;
  EXPECT_NEAR(luces.longitud_total, 300.0, 1e-9);
  EXPECT_FALSE(memo_tiene_tablero("Error"));

  // On a case-sensitive file system obra.Re1 and obra.re1 are two files, so the listing is written
  // under both spellings.
  escribe_lineas_tablero("obra.Re1", obra_replanteo_planta_tablero(301, 1.0));
  Reg_SeccionesTablero secciones;
  lee_secciones_tablero(10, 30, secciones);
  EXPECT_EQ(secciones.numero_secciones, 301);
  // The listing gives point i the axis azimuth 100 + i, hence 401 at the last point.
  EXPECT_DOUBLE_EQ(secciones.secciones[301].acimut_eje, 401.0);
  // Supports fall at 1, 31, 61 and so on up to 301; point 300 is an ordinary section.
  EXPECT_TRUE(secciones.secciones[301].riostra);
  EXPECT_FALSE(secciones.secciones[300].riostra);
}

TEST_F(LecturaGeometriaTablero, MasPuntosQueLaTablaSeRehusanSinTocarElRegistro) {
  escribe_obra_geometria();
  Reg_LucesTablero luces;
  // A value put there beforehand shows that the refusal comes before the register is touched.
  luces.longitud_total = 7.0;
  // 43 x 31 + 1 = 1334, past the 1291 points of the table.
  EXPECT_THROW(lee_luces_tablero(43, 31, luces), Detencion);  // 1334 points
  // The progress line is cleared before the report is written, so the report stays in view.
  EXPECT_EQ(memo_tablero,
            (std::vector<std::string>{
                "Leyendo Luces", "<borra>", "<color 255>",
                "Error en **REPLANTEO_EN_PLANTA: 1334 supera el máximo de 1291", "Error"}));
  EXPECT_EQ(luces.numero_vanos, 0);
  EXPECT_EQ(luces.longitud_total, 7.0);

  Reg_SeccionesTablero secciones;
  EXPECT_THROW(lee_secciones_tablero(43, 31, secciones), Detencion);
  EXPECT_EQ(secciones.numero_secciones, 0);
}

TEST_F(LecturaGeometriaTablero, SeccionesDeRiostraEIntermediasEnSuOrden) {
  escribe_obra_geometria();
  escribe_lineas_tablero("obra.Re1", obra_replanteo_planta_tablero());
  const std::string trabajo = sistema("trabajo");
  // Writing an empty file makes sure that the folder exists, as the reader is expected to end in
  // it.
  escribe_bytes("trabajo/x.txt", "");
  CarpetaTrabajoPlanos = trabajo;
  Reg_SeccionesTablero secciones;
  lee_secciones_tablero(2, 3, secciones);

  // The read leaves the program in the working folder set above, not in the folder of the deck's
  // files.
  EXPECT_EQ(carpeta_actual(), trabajo);
  ASSERT_EQ(secciones.numero_secciones, 7);
  // With 3 divisions the supports are sections 1, 4 and 7. Their first value comes from the
  // diaphragm file (101, 104, 107) and the others from the intermediate one, so a mix-up of the
  // two shows at once.
  const std::vector<double> primeros = {101, 2, 3, 104, 5, 6, 107};
  for (int i = 1; i <= 7; ++i) {
    const Reg_SeccionTablero& s = secciones.secciones[i];
    EXPECT_DOUBLE_EQ(s.geometria[1], primeros[static_cast<std::size_t>(i - 1)]) << i;
    EXPECT_EQ(s.riostra, i == 1 || i == 4 || i == 7) << i;
    EXPECT_DOUBLE_EQ(s.geometria[9], 1.5) << i;
    EXPECT_DOUBLE_EQ(s.acimut_eje, 100.0 + i) << i;
    EXPECT_DOUBLE_EQ(s.acimut_seccion, 200.0 + i) << i;
    // Values 2, 3, 4, 6, 7, 8 of the listing line; value 5 (9.9) is skipped.
    const std::vector<double> replanteo = {
        10.0 * (i - 1), 1000.0 + 10.0 * (i - 1), 2000.0, 50.0 + i, 60.0 + i, 300.0 + i};
    for (int k = 1; k <= 6; ++k)
      EXPECT_DOUBLE_EQ(s.replanteo[k], replanteo[static_cast<std::size_t>(k - 1)]) << i << "," << k;
  }
  EXPECT_EQ(memo_tablero, (std::vector<std::string>{"Leyendo Secciones", "<borra>"}));
}

TEST_F(LecturaGeometriaTablero, ArchivoCompanneroQueFaltaAvisaYLeeCeros) {
  escribe_lineas_tablero("obra.dat", obra_bloques_geometria_tablero());
  Reg_LucesTablero luces;
  // A missing companion file is a warning, not a stop: the read goes on as if the values were
  // zeros.
  EXPECT_NO_THROW(lee_luces_tablero(2, 3, luces));
  EXPECT_EQ(avisos_registrados().textos(),
            (std::vector<std::string>{"Error 2 (no existe el fichero) en la apertura del fichero " +
                                      ruta_pantalla(sistema("obra.re1"))}));
  // The number of spans comes from the argument, so it is set even though there is no listing to
  // measure them from.
  EXPECT_EQ(luces.numero_vanos, 2);
  EXPECT_EQ(luces.luces[1], 0.0);
  EXPECT_EQ(luces.longitud_total, 0.0);

  // The warnings list is shared and keeps growing; clearing it lets the next comparison cover the
  // box file alone.
  avisos_registrados().limpia();
  Reg_AnchosPlanta anchos;
  EXPECT_NO_THROW(lee_fichero_cajon_tablero(true, anchos));
  EXPECT_EQ(avisos_registrados().textos(),
            (std::vector<std::string>{"Error 2 (no existe el fichero) en la apertura del fichero " +
                                      ruta_pantalla(sistema("obra.caj"))}));
  EXPECT_EQ(anchos[1], 0.0);
}

// A missing header is reported and stays in the memo: the end of the read does not clear it.
TEST_F(LecturaGeometriaTablero, CabeceraQueFaltaQuedaEnElMemo) {
  escribe_obra_geometria();
  escribe_lineas_tablero("obra.Re1", obra_replanteo_planta_tablero());
  // The file exists and has a data line, but its header is not the one looked for, so the data
  // must not be used.
  escribe_lineas_tablero("obra.Rio", {"GEOMETRIA", "101 1 1 1 1 1 1 1 1"});
  Reg_SeccionesTablero secciones;
  EXPECT_NO_THROW(lee_secciones_tablero(2, 3, secciones));
  EXPECT_TRUE(memo_tiene_tablero("Falta **GEOMETRIA_RIOSTRAS" + std::string(20, ' ')));
  EXPECT_EQ(memo_tablero.back(), "Error");
  // Section 1 is a diaphragm and gets 0; section 2 comes from the intermediate file, which is
  // intact, and keeps its 2.0.
  EXPECT_EQ(secciones.secciones[1].geometria[1], 0.0);
  EXPECT_EQ(secciones.secciones[2].geometria[1], 2.0);
}

TEST_F(LecturaGeometriaTablero, NumeroMalFormadoSeInformaYValeCero) {
  escribe_lineas_tablero("obra.dat", {"**ANCHO_RIOSTRA", "1.5 2,x"});
  Reg_SeccionesTablero secciones;
  EXPECT_NO_THROW(lee_ancho_riostra_tablero(secciones));
  // The value before the malformed one is kept; "2,x" becomes 0.
  EXPECT_EQ(secciones.ancho_riostra_extremo, 1.5);
  EXPECT_EQ(secciones.ancho_riostra_apoyo, 0.0);
  EXPECT_EQ(memo_tablero,
            (std::vector<std::string>{"Leyendo ancho de Riostra", "<borra>", "<color 255>",
                                      "Formato no valido en **ANCHO_RIOSTRA del ", "Error"}));
}

TEST_F(LecturaGeometriaTablero, AnchosDeRiostraYAligeramientos) {
  escribe_obra_geometria();
  Reg_SeccionesTablero secciones;
  lee_ancho_riostra_tablero(secciones);
  EXPECT_EQ(secciones.ancho_riostra_extremo, 1.5);
  EXPECT_EQ(secciones.ancho_riostra_apoyo, 2.25);

  Reg_AligeramientosTablero aligeramientos;
  Reg_HuecosTablero huecos;
  // The width reader has already written to the memo, so it is emptied to check the void reader's
  // lines alone.
  memo_tablero.clear();
  // One block fills two registers: first the groups of voids, then the lightened stretches, which
  // refer to those groups by number.
  lee_aligeramientos_tablero(aligeramientos, huecos);
  EXPECT_EQ(memo_tablero, (std::vector<std::string>{"Leyendo Aligeramientos", "<borra>"}));
  ASSERT_EQ(huecos.numero_grupos, 2);
  EXPECT_EQ(huecos.grupos[1].numero_huecos, 2);
  // A void line holds its type and then five values, so valores[1] is the second number on the
  // line.
  EXPECT_EQ(huecos.grupos[1].huecos[2].valores[1], 2.5);
  EXPECT_EQ(huecos.grupos[2].numero_huecos, 1);
  EXPECT_EQ(huecos.grupos[2].huecos[1].tipo, 2);
  EXPECT_EQ(huecos.grupos[2].huecos[1].valores[5], 0.2);
  ASSERT_EQ(aligeramientos.numero_tramos, 2);
  EXPECT_EQ(aligeramientos.tramos[2].abscisa_inicial, 35.0);
  EXPECT_EQ(aligeramientos.tramos[2].abscisa_final, 55.0);
  // A stretch names one group for its start and one for its end, so the voids may differ between
  // the two.
  EXPECT_EQ(aligeramientos.tramos[2].grupo_inicial, 1);
  EXPECT_EQ(aligeramientos.tramos[2].grupo_final, 2);

  int grupos = 0, maximo = 0, tramos = 0;
  cuenta_aligeramientos_tablero(grupos, maximo, tramos);
  EXPECT_EQ(grupos, 2);
  // The second result is the largest number of voids in one group: the groups have 2 and 1, so it
  // is 2.
  EXPECT_EQ(maximo, 2);
  EXPECT_EQ(tramos, 2);
  int g = 0;
  lee_num_grupos_aligeramiento(g);
  EXPECT_EQ(g, 2);
}

// The counts the initialisers are sized by: 2,147,483,647 groups once ran half a minute and
// overflowed; each count past its table ends the run naming it.
TEST_F(LecturaGeometriaTablero, CuentasDeAligeramientosFueraDeTablaDetienen) {
  const std::string de = "Error en **ALIGERAMIENTOS de " + ruta_pantalla(ArchivoDatos) + ": ";
  struct Caso {
    std::vector<std::string> lineas;
    std::string mensaje;
  } casos[] = {
      {{"51"}, "grupos de huecos 51 fuera de 0..50"},
      {{"2147483647"}, "grupos de huecos 2147483647 fuera de 0..50"},
      {{"2", "1", "1 0.5 0.5 0 0 0", "51"}, "huecos del grupo 2 51 fuera de 0..50"},
      {{"0", "81"}, "tramos aligerados 81 fuera de 0..80"},
  };
  for (const Caso& c : casos) {
    // Adds the expected message to a failure, as the assertions below do not say which case was
    // running.
    SCOPED_TRACE(c.mensaje);
    std::vector<std::string> lineas = {"**ALIGERAMIENTOS"};
    lineas.insert(lineas.end(), c.lineas.begin(), c.lineas.end());
    lineas.push_back("**FIN");
    escribe_lineas_tablero("obra.dat", lineas);
    int grupos = 0, maximo = 0, tramos = 0;
    EXPECT_THROW(cuenta_aligeramientos_tablero(grupos, maximo, tramos), Detencion);
    EXPECT_TRUE(memo_tiene_tablero(de + c.mensaje));
  }
}

TEST_F(LecturaGeometriaTablero, AligeramientosSinGruposYCuentasFueraDeTabla) {
  escribe_lineas_tablero("obra.dat", {"**ALIGERAMIENTOS", "0", "1", "0.0 10.0 0 0"});
  // Starting at 9 shows that zeros are written and not just left over.
  int grupos = 9, maximo = 9, tramos = 9;
  cuenta_aligeramientos_tablero(grupos, maximo, tramos);
  EXPECT_EQ(grupos, 0);
  EXPECT_EQ(maximo, 0);
  EXPECT_EQ(tramos, 1);

  escribe_lineas_tablero("obra.dat", {"**ALIGERAMIENTOS", "51", "1"});
  Reg_AligeramientosTablero aligeramientos;
  Reg_HuecosTablero huecos;
  EXPECT_THROW(lee_aligeramientos_tablero(aligeramientos, huecos), Detencion);
  EXPECT_TRUE(memo_tiene_tablero("Error en **ALIGERAMIENTOS: 51 supera el máximo de 50"));
  // The count over the limit is not stored, so the register does not claim more groups than it can
  // hold.
  EXPECT_EQ(huecos.numero_grupos, 0);

  escribe_lineas_tablero("obra.dat", {"**ALIGERAMIENTOS", "0", "81"});
  EXPECT_THROW(lee_aligeramientos_tablero(aligeramientos, huecos), Detencion);
  EXPECT_TRUE(memo_tiene_tablero("Error en **ALIGERAMIENTOS: 81 supera el máximo de 80"));
  EXPECT_EQ(aligeramientos.numero_tramos, 0);
}

TEST_F(LecturaGeometriaTablero, SeccionesADibujarTipoYAA) {
  escribe_obra_geometria();
  Reg_SeccionesDibujo dibujo;
  // A mark left from an earlier use; reading the list of sections must clear it.
  dibujo.secciones[2].marca_e = true;
  lee_secciones_dibujo_geometria(dibujo);
  ASSERT_EQ(dibujo.numero, 3);
  EXPECT_EQ(dibujo.secciones[1].seccion, 1);
  EXPECT_EQ(dibujo.secciones[2].seccion, 4);
  EXPECT_EQ(dibujo.secciones[3].seccion, 7);
  EXPECT_FALSE(dibujo.secciones[2].marca_e);
  int numero = 0;
  lee_num_secciones_geometria(numero);
  EXPECT_EQ(numero, 3);

  Reg_SeccionesTablero secciones;
  // The same kind of leftover for section A-A: the reader that sets its number must also reset its
  // parts.
  secciones.partes_a_a[5] = true;
  lee_seccion_tipo_dibujo(secciones);
  lee_seccion_a_a_dibujo(secciones);
  EXPECT_EQ(secciones.seccion_tipo, 3);
  EXPECT_EQ(secciones.seccion_a_a, 4);
  EXPECT_FALSE(secciones.partes_a_a[5]);
  EXPECT_TRUE(memo_tablero.empty());

  escribe_lineas_tablero("obra.dat", {"**SECCIONES_DEFINICION_GEOMETRICA", "51"});
  EXPECT_THROW(lee_secciones_dibujo_geometria(dibujo), Detencion);
  // The refused read keeps the previous list of 3 sections whole instead of emptying it.
  EXPECT_EQ(dibujo.numero, 3);
}

TEST_F(LecturaGeometriaTablero, AnchosEnPlantaDelCajonYDeLaSeccion) {
  escribe_obra_geometria();
  // Both routes below must give these nine widths: from the intermediate sections file and from a
  // section already in the register.
  const std::vector<double> sin_cajon = {6, 3, 2.4, 2.32, 0, 6, 5.91, 2.4, 2.4};
  Reg_AnchosPlanta anchos;
  lee_fichero_cajon_tablero(false, anchos);  // "obra.int" is found as "obra.Int"
  for (int k = 1; k <= 9; ++k)
    EXPECT_NEAR(anchos[k], sin_cajon[static_cast<std::size_t>(k - 1)], 1e-12) << k;

  Reg_AnchosPlanta cajon;
  // With true the widths come from the box file. Entry 9 is 2.45 there against 2.4 before, which
  // tells the two sources apart.
  lee_fichero_cajon_tablero(true, cajon);
  EXPECT_EQ(cajon[1], 6.0);
  EXPECT_EQ(cajon[9], 2.45);
  EXPECT_EQ(cajon[10], 0.0);

  Reg_SeccionesTablero secciones;
  // Four geometry values are filled in and the rest stay as the register starts.
  secciones.secciones[3].geometria[2] = 12;
  secciones.secciones[3].geometria[7] = 6;
  secciones.secciones[3].geometria[8] = 0.4;
  secciones.secciones[3].geometria[9] = 1.5;
  Reg_AnchosPlanta de_seccion;
  lee_anchos_planta_seccion(false, 3, secciones, de_seccion);
  for (int k = 1; k <= 9; ++k)
    EXPECT_NEAR(de_seccion[k], sin_cajon[static_cast<std::size_t>(k - 1)], 1e-12) << k;
  // 1292 is one past the last section of the table. This is raised as a range error and leaves the
  // memo empty, unlike the counts read from a file, which report there and stop.
  EXPECT_THROW(lee_anchos_planta_seccion(false, 1292, secciones, de_seccion), ErrorRango);
  EXPECT_TRUE(memo_tablero.empty());
}

}  // namespace
