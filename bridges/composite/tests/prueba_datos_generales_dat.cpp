// The first general-data listing of the composite bridge (<job>.DAT written after the deck model
// is read), section by section, byte for byte against layouts worked by hand from small models
// (margins, separators, Windows-1252 bytes, CR LF); every listing header is compared as
// "[cabecera]". Also: the vehicle kind and the vehicles per span on the status sink, the
// combination listing <job>.coe written with it, and the blocks whose absence stops it.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "bridges/composite/datos_generales_dat_tablero.hpp"
#include "bridges/composite/seccion_tablero.hpp"
#include "bridges/composite/tests/ayuda_listados.hpp"
#include "common/cp1252.hpp"
#include "common/listados.hpp"
#include "common/salida_estado.hpp"

namespace {

// Expected texts put the next line straight after dgd_S, so the separator must bring its own CR
// LF; dgd_M brings none.
const std::string& dgd_M = listados_margen;
const std::string& dgd_S = listados_separador;
// A page end: form feed, header, two empty lines.
const std::string dgd_pagina = "\f\r\n[cabecera]\r\n\r\n\r\n";

// Keeps the status messages in the order they arrive, so a test can filter them by prefix or look
// at the first one.
struct dgd_Estado : SalidaEstado {
  std::vector<std::string> textos;
  void muestra_estado(const std::string& t) override { textos.push_back(t); }
};

// Fixture behind the tests: dgd_datos writes the data file, the test sets the model globals, and
// dgd_listado or dgd_seccion then runs the writer and returns its bytes with the variable parts
// normalised. File and globals are set separately, so a test that changes one must keep the other
// in agreement.
class dgd_Obra : public listados_dg_Obra {
 protected:
  // The title set here is also the first line of the data file and the title line of the expected
  // header. Code 3 lets the listing be written with no **SECCIONES_TIPO block; a test that sets
  // code 1 has to supply that block itself.
  void SetUp() override {
    listados_dg_Obra::SetUp();
    TituloProyecto = "Puente";
    CodigoDefSecciones = 3;
    dgd_datos(1);
  }
  // The data file: the title, a composite deck of `vanos` spans with no bearing at any support,
  // then the lines `mas`.
  void dgd_datos(int vanos, const std::vector<std::string>& mas = {}) {
    // Keeps the global equal to the span count written under **DATOS_GENERALES below.
    NumeroVanos = vanos;
    std::vector<std::string> l = {"Puente",           "**TIPO_DE_ESTRUCTURA", "MIXTO",
                                  "**DATOS_GENERALES", std::to_string(vanos) + " 10",
                                  "**APOYOS_DEFINITIVOS"};
    // There is one support more than there are spans, hence the <=: 2 spans write 3 supports, each
    // a line of zeros followed by an empty line.
    for (int i = 0; i <= vanos; ++i) l.insert(l.end(), {"0 0 0 0 0 0", ""});
    // The extra lines go last, so a block passed in `mas` starts after the last support's empty
    // line.
    l.insert(l.end(), mas.begin(), mas.end());
    listados_datos(l);
  }
  // Writes the listing; its bytes with every header as "[cabecera]".
  std::string dgd_listado() {
    escribe_datos_generales_dat_zevu(&estado_);
    std::string t = lee_bytes("obra.DAT");
    // Date and time change with each run, so they become fixed letters. The pattern stops before
    // the carriage return, which leaves the CR LF of the line in place to be compared.
    t = std::regex_replace(t, std::regex("Fecha: [^\\r]*"), "Fecha: F");
    t = std::regex_replace(t, std::regex("Hora:  [^\\r]*"), "Hora:  H");
    // Built with the letters F and H because the replacements above have already run. The
    // organisation and module lines are converted to Windows-1252, since the listing is compared
    // as raw bytes.
    const std::string cabecera =
        utf8_a_cp1252(dgd_M + LineaOrganizacion + "\r\n" + dgd_M + linea_modulo_listado(1) +
                      "\r\n") +
        dgd_M + "            |ED 2.81 - 12.11.2009 - \r\n\r\n" + dgd_M + "Puente\r\n\r\n" + dgd_M +
        "Fecha: F\r\n" + dgd_M + "Hora:  H\r\n";
    // Only an exact header is collapsed: one wrong byte leaves it as it was, and the comparisons
    // that expect "[cabecera]" then fail. Searching again from p ends because the shorter
    // replacement does not contain the header.
    for (auto p = t.find(cabecera); p != std::string::npos; p = t.find(cabecera, p))
      t.replace(p, cabecera.size(), "[cabecera]\r\n");
    return t;
  }
  // From the line of `titulo` to the page end after it, that included (to the end of the file
  // when none follows).
  std::string dgd_seccion(const std::string& titulo) {
    // Every call writes the whole listing again, so the messages in estado_ pile up over calls
    // until a test clears them.
    const std::string t = dgd_listado();
    // Margin and CR LF are part of the search so that a title matches as a whole line: "GEOMETRIA
    // APOYOS" does not stop at the longer title about provisional bearings.
    const auto ini = t.find(dgd_M + titulo + "\r\n");
    // An unknown title gives an empty string, which shows up as a plain mismatch in the caller's
    // comparison; substr with npos would throw instead.
    if (ini == std::string::npos) return "";
    const auto fin = t.find(dgd_pagina, ini);
    // The length covers the page end too. With the title at 100 and the form feed at 400, the 19
    // bytes of dgd_pagina make it 400 + 19 - 100 = 319.
    return t.substr(ini, fin == std::string::npos ? std::string::npos
                                                  : fin + dgd_pagina.size() - ini);
  }
  // One sink serves all the listings of a test.
  dgd_Estado estado_;
};

// The count must not be negative: the cast would turn it into a huge size and the string
// constructor would throw.
std::string dgd_blancos(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

}  // namespace

// Checks the order of the sections on the smallest model, one span with a composite deck, and
// leaves their contents to the tests below.
TEST_F(dgd_Obra, ElListadoVaSeccionASeccionYLasCombinacionesLeSiguen) {
  const std::string t = dgd_listado();
  // rfind from position 0 can only match at the very start, so nothing may precede the first
  // header.
  EXPECT_EQ(t.rfind("[cabecera]\r\n\r\n\r\n" + dgd_M + "DATOS GENERALES\r\n", 0), 0u);
  // Holds the last title's position plus one, so that the first title passes even at position 0.
  std::size_t antes = 0;
  for (const char* titulo :
       {"DATOS GENERALES", "DATOS PROCESO CONSTRUCTIVO", "DATOS SECCIONES TIPO PILAS:",
        "DATOS ARMADURAS SECCIONES TIPO PILAS:", "DATOS PILAS:", "DATOS ALIGERAMIENTOS TIPO:",
        "PRETENSADO EN ALZADO", "GEOMETRIA APOYOS", "ANCHO RIOSTRAS",
        "GEOMETRIA APOYOS PROVISIONALES PARA SUSTITUCION DE NEOPRENOS",
        "PARAMETROS DEL COMPORTAMIENTO DIFERIDO",
        "CARACTERISTICAS DE LOS MATERIALES Y COEFICIENTES DE PONDERACION",
        "CARGAS CONSIDERADAS"}) {
    const auto p = t.find(dgd_M + titulo + "\r\n");
    // Has to be an ASSERT: npos + 1 wraps to 0, which would report a false order error and reset
    // `antes` for the titles that follow.
    ASSERT_NE(p, std::string::npos) << titulo;
    EXPECT_GT(p + 1, antes) << titulo;
    antes = p + 1;
  }
  // A composite deck (code 3) has no section-type page: two page ends in a row.
  EXPECT_NE(t.find(dgd_pagina + dgd_pagina + dgd_M + "DATOS SECCIONES TIPO PILAS:"),
            std::string::npos);
  // The provisional bearings end with an empty line; the listing with a form feed.
  EXPECT_NE(t.find(dgd_M + "  E-2             0        0\r\n\r\n" + dgd_pagina), std::string::npos);
  // The subtraction cannot wrap here, because the titles found above already prove the text longer
  // than three bytes.
  EXPECT_EQ(t.substr(t.size() - 3), "\f\r\n");
  // The combination listing beside it.
  EXPECT_NE(lee_bytes("obra.coe").find(dgd_M + "DATOS REFERENTES A LAS COMBINACIONES DE HIPOTESIS"),
            std::string::npos);
}

// Span counts 2 and 11 lie on either side of the limit. Span 2 is flagged in both runs, so the
// first shows that a flag alone does not bring out the column.
TEST_F(dgd_Obra, VanosSinSobrecargaMarcadosSoloConMasDeDiez) {
  for (const int vanos : {2, 11}) {
    dgd_datos(vanos);
    // Lengths of 31, 32 and so on differ from span to span, so a row printed with another span's
    // length would be noticed.
    for (int s = 1; s <= vanos; ++s) LongitudVano[s] = 30.0 + s;
    VanosSinSobrecarga[2] = VanosSinSobrecarga[11] = true;
    const bool marcas = vanos > 10;
    std::string esperado = dgd_M + "DATOS GENERALES\r\n\r\n" + dgd_M + "No. Vanos: " +
                           std::to_string(vanos) + "\r\n\r\n" + dgd_S + dgd_M +
                           (marcas ? "Vano         Luz         vanos_sin_sc" : "Vano         Luz") +
                           "\r\n" + dgd_M + "             [m]\r\n" + dgd_S;
    // The span number fills three columns: two blanks before 1 to 9, one before 10 and 11. The
    // mark is expected on rows 2 and 11 only, and an unmarked row ends right after its length.
    for (int s = 1; s <= vanos; ++s)
      esperado += dgd_M + (s < 10 ? "  " : " ") + std::to_string(s) + dgd_blancos(10) +
                  std::to_string(30 + s) + ".00" +
                  (marcas && (s == 2 || s == 11) ? "           x" : "") + "\r\n";
    EXPECT_EQ(dgd_seccion("DATOS GENERALES"), esperado + "\r\n" + dgd_pagina) << vanos;
  }
}

// Three phases of a deck of 6 bars: phase 1 cast on day 7 and tensioned on day 14 lists bars
// 1..2, which the phase table makes active in phase 2; phase 2 (28, 35) lists bars 3..4, active
// from phase 1, and the pier bar 1001, whose phase stands after the deck bars'; phase 3 (60, 90)
// lists none. Ages are tensioning day minus the casting day of the bar's phase; factors
// 1.4518 j^0.75 / (j^0.75 + 5.5): 0.64 at 7 days, 1.00 at 28, 1.16 at 62, 1.21 at 83.
TEST_F(dgd_Obra, ProcesoConEdadesAlTesarYFamiliasTesadas) {
  // With one span this gives the six deck bars, which is why pier bar 1001 sits at index 7 of
  // FaseBarra. Changing the number moves that index.
  DivisionesVano = 6;
  proceso_losa& pc = ProcesoConstructivoTablero;
  pc.num_fases = 3;
  const double horm[] = {7.0, 28.0, 60.0}, tesado[] = {14.0, 35.0, 90.0};
  for (int p = 1; p <= 3; ++p) {
    pc.fecha_hormigonado[p] = horm[p - 1];
    pc.fecha_tesado[p] = tesado[p - 1];
  }
  // Phase 3 gets no block count, and the expected text gives it a casting date with no bars beside
  // it.
  pc.num_bloques[1] = 1;
  pc.barra_inicial[1][1] = 1;
  pc.barra_final[1][1] = 2;
  pc.num_bloques[2] = 2;
  pc.barra_inicial[2][1] = 3;
  pc.barra_final[2][1] = 4;
  pc.barra_inicial[2][2] = pc.barra_final[2][2] = 1001;
  // The phases here are crossed on purpose against the blocks above: bars 1..2 are listed in phase
  // 1 but take their casting day from phase 2. This separates the age calculation from the listing
  // of new bars.
  FaseBarra[1] = FaseBarra[2] = 2;
  FaseBarra[3] = FaseBarra[4] = 1;
  FaseBarra[7] = 1;  // pier bar 1001 (6 deck bars before it)
  const std::string& M = dgd_M;
  const std::string& S = dgd_S;
  const std::string fase = dgd_blancos(8);
  // The expected text is cut in three because only the middle part depends on the families. The
  // literal breaks after \xED since a hex escape takes every hex digit that follows, and the "a"
  // of "as" is one.
  const std::string a =
      M + "DATOS PROCESO CONSTRUCTIVO\r\n\r\n" + M + "No. Fases:       3\r\n\r\n" + S + M +
      "Fase         fecha horm.           barras nuevas  \r\n" + M +
      "               [d\xED" "as]            \r\n" + S + "\r\n" +                         //
      M + "  1" + fase + "      7.00" + dgd_blancos(19) + "1..2\r\n\r\n" +            //
      M + "  2" + fase + "     28.00" + dgd_blancos(19) + "3..4\r\n" +               //
      M + dgd_blancos(21) + dgd_blancos(16) + "1001..1001\r\n\r\n" +                //
      M + "  3" + fase + "     60.00\r\n\r\n" +                                      //
      "\r\n" + S + M + "Fase         fecha tesado      familia tesada (%Ft)  \r\n" + M +
      "               [d\xED" "as]                                \r\n" + S;
  // The active bars accumulate over the phases. Bars 1..2 were cast on day 28, so the tensioning
  // days 14, 35 and 90 give ages -14, 7 and 62; bars 3..4 were cast on day 7, so 35 and 90 give 28
  // and 83. At the negative age the factor is expected as 0.00, where the power in the formula has
  // no real value.
  const std::string c =
      "\r\n\r\n" + S + M + "Fase         barras act         Edad al tesar (j)     fckj/fck28 \r\n" +
      M + "                                    [d\xED" "as]             \r\n" + S +  //
      M + "  1" + fase + "      1..   2" + dgd_blancos(12) + "-14.00" + dgd_blancos(17) +
      "0.00\r\n\r\n" +                                                              //
      M + "  2" + fase + "      1..   2" + dgd_blancos(14) + "7.00" + dgd_blancos(17) + "0.64\r\n" +
      M + dgd_blancos(11) + "      3..   4" + dgd_blancos(13) + "28.00" + dgd_blancos(17) +
      "1.00\r\n" +                                                                   //
      M + dgd_blancos(11) + "   1001..1001" + dgd_blancos(13) + "28.00" + dgd_blancos(17) +
      "1.00\r\n\r\n" +                                                               //
      M + "  3" + fase + "      1..   2" + dgd_blancos(13) + "62.00" + dgd_blancos(17) +
      "1.16\r\n" +                                                                   //
      M + dgd_blancos(11) + "      3..   4" + dgd_blancos(13) + "83.00" + dgd_blancos(17) +
      "1.21\r\n" +                                                                   //
      M + dgd_blancos(11) + "   1001..1001" + dgd_blancos(13) + "83.00" + dgd_blancos(17) +
      "1.21\r\n\r\n" + dgd_pagina;
  // Family 1 tensions 60% in phase 1 and 40% in phase 2, family 2 all of it in phase 2; without
  // families every phase has its date alone.
  struct Caso {
    int familias;
    std::string b;
  };
  // A second family tensioned in the same phase goes on a line of its own, with blanks in place of
  // the phase number and date.
  const std::vector<Caso> casos = {
      {2, M + "  1" + fase + "     14.00" + dgd_blancos(16) + "1 (60%)\r\n" +  //
              M + "  2" + fase + "     35.00" + dgd_blancos(16) + "1 (40%)\r\n" +
              M + dgd_blancos(21) + dgd_blancos(16) + "2 (100%)\r\n" +  //
              M + "  3" + fase + "     90.00\r\n"},
      {0, M + "  1" + fase + "     14.00\r\n" + M + "  2" + fase + "     35.00\r\n" + M + "  3" +
              fase + "     90.00\r\n"},
  };
  // The shares are stored as fractions and listed as percentages, 0.6 as 60%. These tables stay
  // filled for both cases; only the family count changes, so with a count of 0 the filled entries
  // must not be listed.
  familia_pretensado_tablero& f1 = FamiliasPretensado[1];
  f1.numero_etapas = 2;
  f1.fase_etapa[1] = 1;
  f1.porcentaje_etapa[1] = 0.6;
  f1.fase_etapa[2] = 2;
  f1.porcentaje_etapa[2] = 0.4;
  FamiliasPretensado[2].numero_etapas = 1;
  FamiliasPretensado[2].fase_etapa[1] = 2;
  FamiliasPretensado[2].porcentaje_etapa[1] = 1.0;
  for (const Caso& caso : casos) {
    NumeroFamiliasPretensado = caso.familias;
    EXPECT_EQ(dgd_seccion("DATOS PROCESO CONSTRUCTIVO"), a + caso.b + c) << caso.familias;
  }
  // No age of the listing stops it.
  EXPECT_TRUE(avisos().textos().empty());
}

TEST_F(dgd_Obra, SeccionesTipoTableroSegunElCodigo) {
  const std::string& M = dgd_M;
  const std::string& S = dgd_S;
  const std::string titulo = M + "DATOS SECCIONES TIPO TABLERO:\r\n\r\n";
  // The columns headed 2 to 8 take the first seven values of each row of the block. The first row
  // has an eighth value, 9, which must not appear in the listing.
  const std::string uno =
      titulo + S + "\r\n" + M + "Tipo      2      3      4      5      6      7      8 \r\n" + M +
      "         [m]    [m]    [m]    [m]    [m]    [m]    [m] \r\n" + S + "\r\n" +  //
      M + " 1       1.50   2.00   0.25   0.30   0.20   0.50   1.00\r\n" +            //
      M + " 2       1.75   2.00   0.25   0.30   0.20   0.50   1.25\r\n\r\n\r\n" +    //
      M + "SITUACION DE SECCIONES TIPO DEL TABLERO:\r\n\r\n" + M +
      "No. de Situaciones de Secciones Tipo:   0\r\n\r\n" + S + M +
      "  Cota         Secci\xF3n Tipo:\r\n" + M + "   [m]\r\n" + S + "\r\n\r\n\r\n" +
      // Its own form feed, then the page end's.
      "\f\r\n" + dgd_pagina;
  // Under code 2 the same data file yields headings alone: neither section row is listed, and a
  // single page end closes the section.
  const std::string dos =
      titulo + "\r\n" + M +
      "PARAMETROS CUYO VALOR PERMANECE CONSTANTE A LO LARGO DEL PUENTE\r\n\r\n" + S + M +
      "n\xBA par\xA0metro       valor \r\n" + M + "                    [m]  \r\n" + S +
      "\r\n" + M + "PARAMETROS CUYO VALOR VARIA SEGUN UNA PARABOLA DE GRADO m\r\n\r\n" + S + M +
      "n\xBA par\xA0m    tramo    xi       x0        y0         a         m\r\n" + M +
      "                     [m]      [m]       [m]\r\n" + S + "\r\n" + M +
      "PARAMETROS VARIABLES CUYO VALOR SE DEDUCE DE OTROS PARAMETROS\r\n\r\n" + S + M +
      "n\xBA par\xA0m    F1      F2     F3      F4      F5      F6      F7      F8\r\n" + S +
      dgd_pagina;
  // Under code 1 the first line after the block's head is skipped.
  dgd_datos(1, {"**SECCIONES_TIPO", "2", "1.5 2.0 0.25 0.3 0.2 0.5 1.0 9",
                "1.75 2 0.25 0.3 0.2 0.5 1.25"});
  // The count is given through the global because the block's own "2" is on the skipped line; it
  // has to agree with the two rows that follow.
  NumeroSeccionesTipo = 2;
  CodigoDefSecciones = 1;
  EXPECT_EQ(dgd_seccion("DATOS SECCIONES TIPO TABLERO:"), uno);
  CodigoDefSecciones = 2;
  EXPECT_EQ(dgd_seccion("DATOS SECCIONES TIPO TABLERO:"), dos);
}

TEST_F(dgd_Obra, BloquesQueFaltanDetienenSinDejarListado) {
  struct Caso {
    Cambios cpa;
    int codigo;
    std::string mensaje;
  };
  // The first case renames a block in the hypothesis file under code 3. The second leaves that
  // file whole and asks for code 1, whose block is absent from the data file written by SetUp.
  const std::vector<Caso> casos = {
      {{{"**CARRO", "**OTRO"}},
       3,
       "No se encontró **CARRO en " + ruta_pantalla(sistema("hipotesis.CPA"))},
      {{}, 1, "No se encontró **SECCIONES_TIPO en " + ruta_pantalla(sistema("obra.CPA"))},
  };
  for (const Caso& caso : casos) {
    // Copied afresh for each case, so the renamed block of the first does not carry over and stop
    // the second.
    copia_fixture("listados/hipotesis.CPA", caso.cpa);
    CodigoDefSecciones = caso.codigo;
    EXPECT_EQ(detencion([this] { escribe_datos_generales_dat_zevu(&estado_); }), caso.mensaje);
    // This test writes no successful listing before, so a file found here could only come from the
    // stopped run.
    EXPECT_FALSE(std::filesystem::exists(host("obra.DAT"))) << caso.mensaje;
    EXPECT_FALSE(std::filesystem::exists(host("obra.coe"))) << caso.mensaje;
  }
}

TEST_F(dgd_Obra, PilasDeAlturaNulaSoloConSuAlturaYTiposDePilaNumerados) {
  const std::string& M = dgd_M;
  const std::string& S = dgd_S;
  dgd_datos(2);
  // An abutment of one section (height 0), a pier of two, an abutment of none.
  Pilas[1].altura = 0.0;
  // This section has an elevation and a type, yet the expected row shows only the height: a height
  // of 0 suppresses the sections even when they exist.
  Pilas[1].num_secciones = 1;
  Pilas[1].cota[1] = 100.0;
  Pilas[1].tipo_seccion[1] = 1;
  // The height matches the elevations, 108 - 100 = 8. The first section shares the line with the
  // height and the second goes below it, under blanks.
  Pilas[2].altura = 8.0;
  Pilas[2].num_secciones = 2;
  Pilas[2].cota[1] = 100.0;
  Pilas[2].tipo_seccion[1] = 1;
  Pilas[2].cota[2] = 108.0;
  Pilas[2].tipo_seccion[2] = 2;
  EXPECT_EQ(dgd_seccion("DATOS PILAS:"),
            M + "DATOS PILAS:\r\n\r\n" + S + "\r\n" + M +
                "apoyo       altura    abscisa       tipo sec\r\n" + M +
                "              [m]       [m]                  \r\n" + S + "\r\n" +  //
                M + "  E- 1       0.00\r\n\r\n" +                                    //
                M + "  P- 1       8.00    100.00         1\r\n" +                    //
                M + dgd_blancos(17) + "    108.00         2\r\n\r\n" +              //
                M + "  E- 2       0.00\r\n\r\n" + dgd_pagina);
  // The first column of the pier section types is the type's number, not its geometry code.
  NumeroSeccionesTipoPila = 2;
  // Type 2 is the telling one: its code is 0, so a listing that printed codes would show 0 there,
  // while for type 1 number and code coincide.
  SeccionesTipoPila[1].tipo = 1;
  SeccionesTipoPila[2].tipo = 0;
  const std::string t = dgd_listado();
  EXPECT_NE(t.find(M + "  1    rect."), std::string::npos);
  EXPECT_NE(t.find(M + "  2    circ."), std::string::npos);
}

TEST_F(dgd_Obra, AligeramientosConSusHuecosYTramos) {
  const std::string& M = dgd_M;
  const std::string& S = dgd_S;
  NumeroAligeramientosTipo = 1;
  auto& a = AligeramientosTipo[1];
  a[1] = 2;  // holes; each: kind, x, y, L o R, l, h
  const double huecos[2][6] = {{1, 0.5, 0.8, 0, 0.4, 0.4}, {2, 1.5, 0.8, 1, 0.6, 0.3}};
  // The holes lie one after another in a flat vector, six values each, after the count in position
  // 1: the first fills positions 2 to 7 and the second 8 to 13.
  for (int k = 0; k < 2; ++k)
    for (int j = 0; j < 6; ++j) a[6 * k + 2 + j] = huecos[k][j];
  NumeroTramosAligerados = 1;
  // Position 1 is not set and is expected as the initial elevation 0.00; positions 3 and 4 hold
  // the initial and final types, listed without decimals.
  TramosAligerados[1][2] = 10.0;
  TramosAligerados[1][3] = TramosAligerados[1][4] = 1.0;
  EXPECT_EQ(dgd_seccion("DATOS ALIGERAMIENTOS TIPO:"),
            M + "DATOS ALIGERAMIENTOS TIPO:\r\n\r\n" + M +
                "No. de Aligeramientos Tipo:   1\r\n\r\n" + M +
                "Aligeramiento Tipo 1    No. de Huecos:  2\r\n\r\n" + S + M +
                "Hueco Tipo       x       y     L o R     l       h\r\n" + M +
                "                [m]     [m]     [m]     [m]     [m]\r\n" + S + M + "\r\n" +  //
                M + "      1         0.50    0.80    0.00    0.40    0.40\r\n" +           //
                M + "      2         1.50    0.80    1.00    0.60    0.30\r\n\r\n\r\n\r\n" +   //
                M + "DATOS TRAMOS ALIGERADOS\r\n\r\n" + S + M +
                "Tramo  Cota Inicial  Cota final  Tipo Alig. Inicial  Tipo Alig. final\r\n" + M +
                "           [m]           [m]\r\n" + S + "\r\n" +  //
                M + "   1       0.00         10.00" + dgd_blancos(13) + "1" + dgd_blancos(19) +
                "1\r\n\r\n" + dgd_pagina);
}

// Both widths are set in both cases, so with one span the pier width must be left out even though
// it has a value.
TEST_F(dgd_Obra, RiostrasDePilasSoloConMasDeUnVano) {
  const std::string& M = dgd_M;
  const std::string& S = dgd_S;
  AnchoRiostraEstribos = 1.2;
  AnchoRiostraPilas = 1.5;
  struct Caso {
    int vanos;
    std::string cabeza, unidades, fila;
  };
  for (const Caso& caso :
       {Caso{1, "Ancho Riostra Estribos", "         [m]          ", "         1.2"},
        Caso{2, "Ancho Riostra Estribos            Ancho Riostra Pilas",
             "         [m]                               [m]",
             "         1.2" + dgd_blancos(30) + "1.5"}}) {
    dgd_datos(caso.vanos);
    EXPECT_EQ(dgd_seccion("ANCHO RIOSTRAS"), M + "ANCHO RIOSTRAS\r\n\r\n" + S + M + caso.cabeza +
                                                 "\r\n" + M + caso.unidades + "\r\n" + S + "\r\n" +
                                                 M + caso.fila + "\r\n" + dgd_pagina)
        << caso.vanos;
  }
}

TEST_F(dgd_Obra, MaterialesEnMPaYCargasEnKN) {
  const std::string& M = dgd_M;
  const std::string& S = dgd_S;
  // Strengths and moduli come out divided by 10, 350 as 35.00 MPa and 2100000 as 210000.00, while
  // the partial factors are listed unchanged. The cover goes from metres to centimetres, 0.035 to
  // 3.5.
  FckHormigon = 350.0;
  FckPilas = 300.0;
  FckCimentacion = 250.0;
  GammaHormigon = 1.5;
  FykArmadura = 5100.0;
  ModuloArmadura = 2100000.0;
  GammaArmadura = 1.15;
  FpkPretensado = 19000.0;
  ModuloPretensado = 1950000.0;
  GammaPretensado = 1.15;
  Recubrimiento = 0.035;
  EXPECT_EQ(dgd_seccion("CARACTERISTICAS DE LOS MATERIALES Y COEFICIENTES DE PONDERACION"),
            M + "CARACTERISTICAS DE LOS MATERIALES Y COEFICIENTES DE PONDERACION\r\n\r\n" + S + M +
                " fck28_tab    fck28_pilas    fck28_cim       GammaC\r\n" + M +
                "   fyk             Es         GammaS\r\n" + M +
                "   fpk             Ep         GammaP\r\n" + M + "  [MPa]           [MPa]\r\n" +
                S + "\r\n" +                                                                 //
                M + "     35.00          30.00      25.00           1.50\r\n" +                //
                M + "    510.00      210000.00       1.15\r\n" +                                //
                M + "   1900.00      195000.00       1.15\r\n\r\n\r\n" +                        //
                M + "Recubrimiento [cm]: 3.5\r\n" + dgd_pagina);

  // Two spans: two vehicles on span 1, three on span 2 (one on the axis, counted on the right);
  // 0.4 t/m2 of live load and a vehicle of three 20 t axles.
  dgd_datos(2);
  // Drops the messages of the listing written above, so that the vehicle counts checked at the end
  // come from the two-span run alone.
  estado_.textos.clear();
  TCargasCpa& c = CargasTablero;
  // Loads are multiplied by 10 for the listing: 0.4 becomes 4.00 kN/m2, and the vehicle's 3 x 20 =
  // 60 becomes 600.00 kN.
  c.sobrecarga_uniforme = 0.4;
  CarrosTipo = camiones(1);
  CarrosTipo[0].num_ejes = 3;
  for (int j = 1; j <= 3; ++j) CarrosTipo[0].carga_eje[j] = 20.0;
  c.carros_vano[1] = 2;
  c.excentricidades[1][1] = 1.5;
  c.excentricidades[1][2] = -1.5;
  // A positive eccentricity counts as left: 2.5 gives one vehicle on the left, while -0.5 and the
  // 0.0 on the axis give two on the right.
  c.carros_vano[2] = 3;
  c.excentricidades[2][1] = 2.5;
  c.excentricidades[2][2] = -0.5;
  c.excentricidades[2][3] = 0.0;
  // Dead loads are set on span 1 only, so span 2 must still print its second row, full of zeros.
  // The loads are scaled by 10 and the eccentricities are not.
  c.carga_muerta_repartida[1] = 0.3;
  c.carga_muerta_lineal_1[1] = 0.1;
  c.excentricidad_lineal_1[1] = 1.0;
  c.carga_muerta_lineal_2[1] = 0.2;
  c.excentricidad_lineal_2[1] = -1.0;
  c.carga_muerta_lineal_3[1] = 0.3;
  c.excentricidad_lineal_3[1] = 2.0;
  c.temperatura_hormigon = 20.0;
  c.temperatura_acero = 15.0;
  // Wind is divided by 100, 150 giving 1.50 kN/m2, unlike the other loads; the parapet heights
  // stay in metres.
  c.viento_tablero = 150.0;
  c.viento_longitudinal_pila = 100.0;
  c.viento_transversal_pila = 80.0;
  c.altura_peto_1 = 1.1;
  c.altura_peto_2 = 1.2;
  DescensoApoyos = 0.01;
  // Being the last section, it closes with the listing's final form feed and no header, so
  // dgd_seccion returns everything up to the end of the file. "n\xBA" is split from "carros"
  // because c is a hex digit.
  EXPECT_EQ(dgd_seccion("CARGAS CONSIDERADAS"),
            M + "CARGAS CONSIDERADAS\r\n\r\n\r\n" + S + M + "    sc       Carro        \r\n" + M +
                "  [kN/m2]     [kN]\r\n" + S + "\r\n" + M + "    4.00    600.00\r\n\r\n\r\n" + S +
                M + "Vano     n\xBA" "carros       ECi...  \r\n\r\n" + M +
                "                         [m]\r\n\r\n" + M +
                "         cmr    cml1   exc1     cml2     exc2      cml3     exc3\r\n" + M +
                "       [kN/m2] [kN/m]   [m]    [kN/m]     [m]     [kN/m]    [m]\r\n" + S +
                "\r\n" +                                                                      //
                M + "   1     2      1.50   -1.50\r\n" +                                     //
                M + "        3.00    1.00    1.00    2.00   -1.00       3.00     2.00\r\n" +  //
                M + "   2     3      2.50   -0.50    0.00\r\n" +                             //
                M + "        0.00    0.00    0.00    0.00    0.00       0.00     0.00\r\n" +  //
                "\r\n\r\n" + M + "Cargas T\xE9rmicas\r\n\r\n" + S + M +
                "  Inc(t) unif            Grad(t)\r\n" + M +
                "  [grad cent]          [grad cent]\r\n" + S + M +
                "     20.00               15.00\r\n\r\n\r\n\r\n\r\n" + M +
                "Cargas de Viento\r\n\r\n" + S + M +
                "  w s/ tablero  w s/pil l   w s/pil t   h peto 1      h peto 2 \r\n" + M +
                "    [kN/m2]      [kN/m2]      [kN/m2]      [m]          [m]    \r\n" + S + M +
                "      1.50         1.00        0.80       1.10          1.20\r\n\r\n\r\n" + M +
                "Asiento Diferencial Considerado [cm]: 1.0\r\n\f\r\n");
  // The sink also receives other messages, so only those with the vehicle prefix are kept, in
  // order: left and then right, span by span.
  std::vector<std::string> carros;
  for (const std::string& t : estado_.textos)
    if (t.rfind("Nº Carros", 0) == 0) carros.push_back(t);
  EXPECT_EQ(carros, (std::vector<std::string>{
                        "Nº Carros izq. vano 1 = 1", "Nº Carros der.  vano 1 = 1",
                        "Nº Carros izq. vano 2 = 1", "Nº Carros der.  vano 2 = 2"}));
}

// The cases show that a lower-case letter is accepted and that an unrecognised one, Q, yields no
// message and does not stop the listing.
TEST_F(dgd_Obra, TipoDeCarroPorLaLetraDelBloqueCarro) {
  struct Caso {
    std::string linea;
    std::string texto;  // "" for none
  };
  for (const Caso& caso : {Caso{"a caso 5", "Tipo de Carro: COMPATIBLE (AASHTO)"},
                           Caso{"E caso 5", "Tipo de Carro: EXCLUYENTE"}, Caso{"Q caso 5", ""}}) {
    copia_fixture("listados/hipotesis.CPA", {{"E caso 5", caso.linea}});
    // The sink is shared by the three cases; without clearing it, front() would still return the
    // first case's message.
    estado_.textos.clear();
    escribe_datos_generales_dat_zevu(&estado_);
    std::vector<std::string> tipos;
    for (const std::string& t : estado_.textos)
      if (t.rfind("Tipo de Carro", 0) == 0) tipos.push_back(t);
    EXPECT_EQ(tipos, caso.texto.empty() ? std::vector<std::string>{}
                                        : std::vector<std::string>{caso.texto})
        << caso.linea;
    // Shown before anything else.
    if (!caso.texto.empty()) {
      EXPECT_EQ(estado_.textos.front(), caso.texto);
    }
  }
}
