// The deck records: the initialisers' memo lines and the entries they zero, the resets, the
// refusal of counts past a table and the largest section depth.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "drawings/decks/datos_tablero.hpp"
#include "drawings/decks/tests/ayuda_tablero.hpp"

namespace {

// Exercises the functions that initialise, release and measure the deck records, calling them on
// local records and then reading back the fields. Memo output goes to memo_tablero, which is
// shared between calls, so the table-driven tests clear it before each case. Where a test must
// tell what a call clears from what it leaves, the record is first filled with non-zero marks. A
// count past its table must end in a thrown Detencion with the reason in the memo. The remaining
// tests read the headings table by index and take the largest depth over the sections in use.
class DatosTablero : public PruebaTablero {};

TEST_F(DatosTablero, CadaInicializadorMuestraSuLineaYBorraElMemo) {
  Reg_LucesTablero luces;
  Reg_SeccionesTablero secciones;
  Reg_AtribDXF atributos;
  Reg_ExtremosDibujo extremos;
  Reg_Simbolos simbolos;
  Reg_FamiliasCables familias;
  Reg_AligeramientosTablero tramos;
  Reg_HuecosTablero huecos;
  std::unique_ptr<Reg_MaterialesTablero> materiales;
  Reg_SeccionesDibujo dibujo;
  Reg_PilasTablero pilas;
  Reg_TiposPila tipos;
  Reg_CablePx cable_px;
  Reg_ApoyosTablero apoyos;
  Reg_PlacasTablero placas;
  Reg_TablaPuntosSeccion puntos;
  struct Caso {
    std::string linea;  // "" for none
    std::function<void()> llamada;
  };
  // The lambdas capture the records by reference, so each record keeps what its call left and the
  // checks after the loop depend on the sizes passed here. Changing 4 piers, 31 sections or the 4,
  // 3, 2 of the supports means changing those checks too.
  const std::vector<Caso> casos = {
      {"Inicializar Luces", [&] { inicializa_luces_tablero(luces, 3); }},
      {"Inicializar Secciones", [&] { inicializa_secciones_tablero(secciones, 31); }},
      {"Inicializar Atributos", [&] { inicializa_atributos_tablero(atributos); }},
      {"Inicializar Extremos dibujo", [&] { inicializa_extremos_dibujo(extremos); }},
      {"Inicializar Simbolos", [&] { inicializa_simbolos_tablero(simbolos); }},
      {"Inicializar flias de cables", [&] { inicializa_familias_cables(familias, 2, 61); }},
      {"Inicializar Alig.tramos", [&] { inicializa_alig_tramos_tablero(tramos, 4); }},
      {"Inicializar Alig.huecos", [&] { inicializa_alig_huecos_tablero(huecos, 2, 3); }},
      {"Inicializar Materiales", [&] { inicializa_materiales_tablero(materiales); }},
      {"Inicializar Secc.Dibujo", [&] { inicializa_secciones_dibujo(dibujo, 5); }},
      {"Inicializar Pilas", [&] { inicializa_pilas_tablero(pilas, 4); }},
      {"Inicializar Def.Pilas", [&] { inicializa_tipos_pila(tipos, 2); }},
      {"Inicializar CablePx", [&] { inicializa_cable_px(cable_px, 61); }},
      {"Inicializar Apoyos", [&] { inicializa_apoyos_tablero(apoyos, 4, 3, 2); }},
      {"Inicializar Tabla Placas", [&] { inicializa_tabla_placas(placas, 2, 2, 3); }},
      {"Inicializar Tabla Placas", [&] { inicializa_placas_anclaje(placas); }},
      {"", [&] { inicializa_tabla_puntos_seccion(puntos, 31, 10); }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.linea);
    memo_tablero.clear();
    c.llamada();
    // The whole memo is compared, so an additional line fails as well as a missing one. The
    // section points table is the one case expected to write nothing.
    const std::vector<std::string> esperado =
        c.linea.empty() ? std::vector<std::string>{}
                        : std::vector<std::string>{c.linea, "<borra>"};
    EXPECT_EQ(memo_tablero, esperado);
  }
  // What the creating initialisers leave.
  ASSERT_TRUE(materiales);
  EXPECT_EQ(materiales->diametro_vaina, 0.0);
  ASSERT_TRUE(cable_px);
  ASSERT_TRUE(pilas[4]);
  // Entry 5 is one past the 4 piers asked for: the call must create entries up to its count and no
  // further.
  EXPECT_FALSE(pilas[5]);
  ASSERT_TRUE(puntos[31]);
  EXPECT_FALSE(puntos[32]);
  // The arguments 4, 3, 2 mean supports, bearings per row and rows. Support 4 therefore gets 2
  // rows and its last block is [4][2][3]; row 3 and bearing 4 must stay empty.
  EXPECT_EQ(apoyos.apoyos[4].numero_filas, 2);
  EXPECT_EQ(apoyos.apoyos[5].numero_filas, 0);
  EXPECT_TRUE(apoyos.bloques_aparatos[4][2][3]);
  EXPECT_FALSE(apoyos.bloques_aparatos[4][3][3]);
  EXPECT_FALSE(apoyos.bloques_aparatos[4][2][4]);
  ASSERT_TRUE(apoyos.bloques_pilas[4]);
  EXPECT_EQ(apoyos.bloques_pilas[4]->ancho, 0.0);
}

// A deck of 3 spans with 10 divisions: 31 sections, 61 cable points; what lies past them stays.
TEST_F(DatosTablero, LosInicializadoresSoloTocanLasEntradasEnUso) {
  Reg_SeccionesTablero secciones;
  // Marks 32 sections, one more than the call is given, so that section 32 shows whether the loop
  // overruns.
  for (int i = 1; i <= 32; ++i) {
    secciones.secciones[i].geometria[5] = 1.0;
    secciones.secciones[i].riostra = true;
    secciones.secciones[i].replanteo[6] = 7.0;
  }
  secciones.numero_secciones = 32;
  secciones.seccion_a_a = 3;
  secciones.partes_a_a[9] = true;
  inicializa_secciones_tablero(secciones, 31);
  EXPECT_EQ(secciones.numero_secciones, 0);
  EXPECT_EQ(secciones.seccion_a_a, 0);
  EXPECT_FALSE(secciones.partes_a_a[9]);
  // Tables are used from index 1, so the first and last entries in use catch a loop that starts or
  // stops one off.
  for (int i : {1, 31}) {
    EXPECT_EQ(secciones.secciones[i].geometria[5], 0.0) << i;
    EXPECT_FALSE(secciones.secciones[i].riostra) << i;
    EXPECT_EQ(secciones.secciones[i].replanteo[6], 0.0) << i;
  }
  EXPECT_EQ(secciones.secciones[32].geometria[5], 1.0);

  Reg_FamiliasCables familias;
  familias.numero_familias = 3;
  familias.total_cables = 12;
  // Marks 3 families of 62 points against a call for 2 and 61. Point [2][62] then tests the point
  // bound alone, and family 3 tests the family bound alone.
  for (int f = 1; f <= 3; ++f) {
    familias.familias[f].abscisa_final = 40.0;
    familias.cables_familia[f] = 4;
    for (int p = 1; p <= 62; ++p) familias.puntos[f][p] = {1.0, 2.0};
  }
  inicializa_familias_cables(familias, 2, 61);
  EXPECT_EQ(familias.numero_familias, 0);
  EXPECT_EQ(familias.total_cables, 0);
  EXPECT_EQ(familias.familias[2].abscisa_final, 0.0);
  EXPECT_EQ(familias.cables_familia[2], 0);
  EXPECT_EQ(familias.puntos[2][61].y, 0.0);
  EXPECT_EQ(familias.puntos[2][62].y, 2.0);
  EXPECT_EQ(familias.familias[3].abscisa_final, 40.0);
  EXPECT_EQ(familias.puntos[3][1].x, 1.0);

  Reg_TiposPila tipos;
  // Ten is the full size of this table (eleven is refused below), so here there is no entry past
  // the count to check, only that each type is cleared as far as contour point 2000.
  for (int t = 1; t <= 10; ++t) {
    tipos[t].tipo = 2;
    tipos[t].nombre_seccion = "PILA";
    tipos[t].contorno_y[2000] = 5.0;
  }
  inicializa_tipos_pila(tipos, 10);
  for (int t = 1; t <= 10; ++t) {
    EXPECT_EQ(tipos[t].tipo, 0) << t;
    EXPECT_EQ(tipos[t].nombre_seccion, "") << t;
    EXPECT_EQ(tipos[t].contorno_y[2000], 0.0) << t;
  }
}

TEST_F(DatosTablero, InicializadoresQueConservanParteDelRegistro) {
  Reg_AtribDXF atributos;
  atributos.Entero9 = 7;
  atributos.AlturaTexto = 0.2;
  atributos.Capa = "EJES";
  inicializa_atributos_tablero(atributos);
  // The numeric attributes go back to zero but the layer name survives, so a caller that needs
  // another layer must set it itself.
  EXPECT_EQ(atributos.Entero9, 0);
  EXPECT_EQ(atributos.AlturaTexto, 0.0);
  EXPECT_EQ(atributos.Capa, "EJES");

  Reg_Simbolos simbolos;
  simbolos.numero_puntos = 3;
  // All four get the same mark, so the z left at 1.5 shows that only z is outside the reset.
  simbolos.x[2000] = simbolos.y[1] = simbolos.z[5] = simbolos.radio = 1.5;
  inicializa_simbolos_tablero(simbolos);
  EXPECT_EQ(simbolos.numero_puntos, 0);
  EXPECT_EQ(simbolos.x[2000], 0.0);
  EXPECT_EQ(simbolos.y[1], 0.0);
  EXPECT_EQ(simbolos.radio, 0.0);
  EXPECT_EQ(simbolos.z[5], 1.5);

  Reg_PlacasTablero placas;
  placas.ancho_placa = 0.3;
  placas.ordenadas_cables[2][3][4] = 0.75;
  // This call has to come first: it clears the plate width and leaves the cable ordinates, while
  // the next one, with bounds 2, 3, 4, clears exactly up to the marked entry.
  inicializa_placas_anclaje(placas);
  EXPECT_EQ(placas.ancho_placa, 0.0);
  EXPECT_EQ(placas.ordenadas_cables[2][3][4], 0.75);
  inicializa_tabla_placas(placas, 2, 3, 4);
  EXPECT_EQ(placas.ordenadas_cables[2][3][4], 0.0);
}

TEST_F(DatosTablero, LasPuestasACeroDejanLoQueNoNombran) {
  Reg_LucesTablero luces;
  luces.numero_vanos = 2;
  luces.luces[1] = 20.0;
  luces.luces[2] = 25.0;
  luces.longitud_total = 45.0;
  // Only the count and the total are zeroed. The old spans stay readable, so numero_vanos is what
  // tells whether an entry is in use.
  libera_luces_tablero(luces);
  EXPECT_EQ(luces.numero_vanos, 0);
  EXPECT_EQ(luces.longitud_total, 0.0);
  EXPECT_EQ(luces.luces[2], 25.0);

  Reg_SeccionesTablero secciones;
  secciones.numero_secciones = 21;
  secciones.ancho_riostra_extremo = 1.2;
  secciones.ancho_riostra_apoyo = 2.0;
  libera_secciones_tablero(secciones);
  EXPECT_EQ(secciones.numero_secciones, 0);
  EXPECT_EQ(secciones.ancho_riostra_extremo, 0.0);
  // The support diaphragm width outlives the release, unlike the end one, so a reused record still
  // carries the old value.
  EXPECT_EQ(secciones.ancho_riostra_apoyo, 2.0);

  Reg_HuecosTablero huecos;
  huecos.numero_grupos = 2;
  huecos.grupos[1].numero_huecos = 3;
  huecos.grupos[2].numero_huecos = 4;
  huecos.grupos[2].huecos[4].tipo = 1;
  // The second argument says how many groups have their void count zeroed; the void data inside
  // them stays.
  libera_alig_huecos_tablero(huecos, 2);
  EXPECT_EQ(huecos.numero_grupos, 0);
  EXPECT_EQ(huecos.grupos[2].numero_huecos, 0);
  EXPECT_EQ(huecos.grupos[2].huecos[4].tipo, 1);

  std::unique_ptr<Reg_MaterialesTablero> materiales;
  Reg_CablePx cable_px;
  Reg_PilasTablero pilas;
  inicializa_materiales_tablero(materiales);
  inicializa_cable_px(cable_px, 61);
  inicializa_pilas_tablero(pilas, 3);
  // The initialisers above have written to the memo; without this clear the final check that
  // releasing writes nothing would fail.
  memo_tablero.clear();
  libera_materiales_tablero(materiales);
  libera_cable_px(cable_px);
  libera_pilas_tablero(pilas, 3);
  EXPECT_FALSE(materiales);
  EXPECT_FALSE(cable_px);
  EXPECT_FALSE(pilas[1]);
  EXPECT_FALSE(pilas[3]);
  EXPECT_TRUE(memo_tablero.empty());
}

TEST_F(DatosTablero, UnaCuentaMayorQueSuTablaTerminaLaEjecucion) {
  Reg_LucesTablero luces;
  Reg_SeccionesTablero secciones;
  Reg_FamiliasCables familias;
  Reg_ApoyosTablero apoyos;
  Reg_TiposPila tipos;
  Reg_PlacasTablero placas;
  // These marks show at the end that a refused call left the record as it was.
  luces.numero_vanos = 5;
  tipos[1].tipo = 2;
  struct Caso {
    std::string linea;
    std::function<void()> llamada;
  };
  // Each case has one argument exactly one past its limit, so the memo line tells which argument
  // was refused. The cable families have two limits under different headings: 100 families and
  // 2581 points.
  const std::vector<Caso> casos = {
      {"Error en **DATOS_GENERALES: 44 supera el máximo de 43",
       [&] { inicializa_luces_tablero(luces, 44); }},
      {"Error en **DATOS_GENERALES: 1292 supera el máximo de 1291",
       [&] { inicializa_secciones_tablero(secciones, 1292); }},
      {"Error en **PRETENSADO: 101 supera el máximo de 100",
       [&] { inicializa_familias_cables(familias, 101, 61); }},
      {"Error en **DATOS_GENERALES: 2582 supera el máximo de 2581",
       [&] { inicializa_familias_cables(familias, 2, 2582); }},
      {"Error en **APOYOS_DEFINITIVOS: 51 supera el máximo de 50",
       [&] { inicializa_apoyos_tablero(apoyos, 4, 51, 2); }},
      {"Error en **PILAS_SECCIONES_TIPO: 11 supera el máximo de 10",
       [&] { inicializa_tipos_pila(tipos, 11); }},
      {"Error en *ASIGNACION_CABLES_A_TIPOS: 101 supera el máximo de 100",
       [&] { inicializa_tabla_placas(placas, 2, 2, 101); }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.linea);
    memo_tablero.clear();
    EXPECT_THROW(c.llamada(), Detencion);
    // Must be an ASSERT: with fewer than four lines, end() - 4 would point before the start of the
    // vector.
    ASSERT_GE(memo_tablero.size(), 4u);
    // Only the last four lines are compared, which leaves open whether the initialiser had written
    // anything before refusing.
    const std::vector<std::string> cola(memo_tablero.end() - 4, memo_tablero.end());
    EXPECT_EQ(cola, (std::vector<std::string>{"<borra>", "<color 255>", c.linea, "Error"}));
  }
  // Refused before anything was written.
  EXPECT_EQ(luces.numero_vanos, 5);
  EXPECT_EQ(tipos[1].tipo, 2);
  // Had the supports been initialised, this would read 2, the row count passed in.
  EXPECT_EQ(apoyos.apoyos[1].numero_filas, 0);
}

// Code picks headings by number, so one inserted or removed in the middle would shift all the
// later ones; the sampled positions reveal that.
TEST(CabecerasDatosTablero, SeEligenPorSuPosicion) {
  EXPECT_EQ(CabecerasTablero[1], "**DATOS_GENERALES");
  EXPECT_EQ(CabecerasTablero[9], "**ANCHO_RIOSTRA");
  EXPECT_EQ(CabecerasTablero[22], "**SECCION_A_A_DEFINICION_GEOMETRICA");
  EXPECT_EQ(CabecerasTablero[23], "*ASIGNACION_CABLES_A_TIPOS");
  EXPECT_EQ(CabecerasTablero[29], "**COTAS_CIMENTACION");
  EXPECT_EQ(CabecerasTablero[30], "");
}

TEST_F(DatosTablero, CantoMaximoDeLasSeccionesEnUso) {
  Reg_SeccionesTablero secciones;
  const double quinto[] = {0.8, 1.0, 0.6, 3.0};
  const double octavo[] = {0.4, 0.5, 0.5, 3.0};
  // The depth of a section is value 5 plus value 8: 0.8 + 0.4 = 1.2, 1.0 + 0.5 = 1.5, 0.6 + 0.5 =
  // 1.1 and 3.0 + 3.0 = 6.0. The maximum of the first three lies in the middle, so returning the
  // first or last section would fail.
  for (int i = 1; i <= 4; ++i) {
    secciones.secciones[i].geometria[5] = quinto[i - 1];
    secciones.secciones[i].geometria[8] = octavo[i - 1];
  }
  secciones.numero_secciones = 3;  // the fourth, deeper, is not in use
  EXPECT_DOUBLE_EQ(calcula_canto_maximo_secciones(secciones), 1.5);
  // Sections 2 to 4 are still filled in; lowering the count alone must bring the result down to
  // the 1.2 of section 1.
  secciones.numero_secciones = 1;
  EXPECT_DOUBLE_EQ(calcula_canto_maximo_secciones(secciones), 1.2);
}

}  // namespace
