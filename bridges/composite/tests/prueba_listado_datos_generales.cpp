// Sections of the general-data listing <job>.DAT past the spans table, byte for byte against
// layouts worked by hand from small data files (margins, separators, Windows-1252 bytes, CR LF).

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "bridges/composite/listado_datos_generales.hpp"
#include "bridges/composite/seccion_tablero.hpp"
#include "bridges/composite/tests/ayuda_listados.hpp"
#include "common/avisos.hpp"
#include "common/cp1252.hpp"
#include "common/listados.hpp"

namespace {

// Compares sections of the general-data listing with texts built by hand. A test fills the global
// tables, writes the data file where the section is read from it, and asks for a section by its
// title; the helper then writes the whole listing and cuts that section out of its bytes. Since
// each request runs through the entire listing, the data must also satisfy the sections the test
// does not look at. Most sections end at a form feed, while the combinations run over several
// pages and are compared to the end of the file with date and time masked.
class listados_dg2_Obra : public listados_dg_Obra {
 protected:
  // The listing's bytes from the line of `titulo` to the form feed that ends its section.
  std::string listados_dg2_seccion(const std::string& titulo) {
    // The listing is written again on each call, so a test can change the globals between two
    // calls and see the new values.
    escribe_listado_datos_zevu();
    const std::string t = lee_bytes("obra.DAT");
    // Margin, title and line end are matched together, so the title must fill its line; the same
    // words inside a longer line are not taken for the start of the section.
    const auto ini = t.find(listados_margen + titulo + "\r\n");
    // An empty text cannot equal an expected section, so a title that is not found fails the
    // comparison in the test itself.
    if (ini == std::string::npos) return "";
    // Searched from the title onwards, as earlier sections have form feeds of their own. The + 3
    // keeps the form feed with its CR LF in the result, and a section without one runs to the end
    // of the file.
    const auto fin = t.find("\f\r\n", ini);
    return t.substr(ini, fin == std::string::npos ? std::string::npos : fin + 3 - ini);
  }
  // The listing's bytes from the line of `titulo` to the end of the file, the date and time of
  // every header as "F" and "H".
  std::string listados_dg2_hasta_el_final(const std::string& titulo) {
    escribe_listado_datos_zevu();
    std::string t = lee_bytes("obra.DAT");
    // The pattern stops before the carriage return, so the line end survives and is still
    // compared. Date and time change from run to run and have to be masked in the headers of all
    // the pages.
    t = std::regex_replace(t, std::regex("Fecha: [^\r]*"), "Fecha: F");
    t = std::regex_replace(t, std::regex("Hora:  [^\r]*"), "Hora:  H");
    const auto ini = t.find(listados_margen + titulo + "\r\n");
    return ini == std::string::npos ? "" : t.substr(ini);
  }
};

// The listing header with the project title, its date and time as "F" and "H".
std::string listados_dg2_cabecera() {
  const std::string& m = listados_margen;
  // The organisation and module lines are converted from UTF-8 as they are in the listing; the
  // project title is joined as it stands, which makes no difference for the plain letters of
  // "Puente".
  return utf8_a_cp1252(m + LineaOrganizacion + "\r\n" + m + linea_modulo_listado(1) + "\r\n") + m +
         "            |ED 2.81 - 12.11.2009 - \r\n\r\n" + m + TituloProyecto + "\r\n\r\n" + m +
         "Fecha: F\r\n" + m + "Hora:  H\r\n";
}

// A text right-aligned in `ancho` columns.
std::string listados_dg2_derecha(const std::string& t, int ancho) {
  // The text must not be longer than `ancho`: the subtraction is unsigned and would wrap round to
  // a huge count. For example, "1.60" in 10 columns gets 6 blanks.
  return std::string(static_cast<std::size_t>(ancho) - t.size(), ' ') + t;
}

// One framed group of phases of the construction process, its rows as given.
std::string listados_dg2_grupo(const std::string& titulo_y_numero, const std::string& cabeza,
                               const std::vector<std::string>& filas) {
  const std::string& m = listados_margen;
  // The literal is cut after \xA1 because a hex escape takes in all the hex digits that follow,
  // and the "a" of "as" would become part of it.
  std::string g = m + titulo_y_numero + "\r\n\r\n" + listados_separador + m + cabeza + "\r\n" + m +
                  "               [d\xA1" "as]            \r\n" + listados_separador;
  for (const auto& f : filas) g += m + f + "\r\n";
  // Outside the loop, so a group without phases still closes with its empty line.
  return g + "\r\n";
}

// The full stop after the date's name makes this head as long as kHormigonado, so the bar column
// starts at the same place in both.
const std::string kColocacion = "Fase         fecha colocaci\xF3n.          barras nuevas  ";
const std::string kHormigonado = "Fase         fecha hormigonado          barras nuevas  ";
const std::string kBloque = std::string(49, ' ');  // a bar number below 10 in 50 columns

}  // namespace

TEST_F(listados_dg2_Obra, ProcesoConstructivoPorFasesYBloques) {
  // `datos` follows the reader's order: steel phases, bottom-slab phases, deck-slab phases, each
  // group opened by its count. A steel phase gives its number of blocks and then one line of first
  // and last bars, while a slab phase has its date ahead of that.
  struct Caso {
    std::vector<std::string> datos;  // lines after the block head
    std::vector<std::string> metalicas, inferior, superior;
    std::string numeros;  // the three counts, 8 wide each
  };
  // In the first case "2" is the steel phases, the next "2" the blocks of phase 1 and "1 4 9 10"
  // their bars, 1..4 and 9..10. The "0" is phase 2, which has no bar line. Then "1", "28.5", "1",
  // "5 8" is one bottom-slab phase on day 28.5 with bars 5..8, and the last "0" leaves the deck
  // slab without phases. Steel phases bring no date and are listed at 0.0.
  const std::vector<Caso> casos = {
      // Two steel phases (the second with no blocks), one bottom-slab phase, no deck-slab phase.
      {{"2", "2", "1 4 9 10", "0", "1", "28.5", "1", "5 8", "0"},
       {" 1        \t0.0", kBloque + "1..4", kBloque + "9..10", " 2        \t0.0"},
       {" 1        \t28.5", kBloque + "5..8"},
       {},
       "210"},
      // No steel phase; a deck-slab phase dated in whole days and a three-digit bar range.
      {{"0", "0", "1", "7", "1", "101 112"},
       {},
       {},
       {" 1        \t7.0", std::string(47, ' ') + "101..112"},
       "001"},
      // Nothing at all: the three framed heads, each with its empty line.
      {{"0", "0", "0"}, {}, {}, {}, "000"},
  };
  for (const Caso& caso : casos) {
    std::vector<std::string> datos = {"**PROCESO_CONSTRUCTIVO"};
    datos.insert(datos.end(), caso.datos.begin(), caso.datos.end());
    // The bar assignment has to be there although this test does not compare it, because the
    // listing goes on to read it after the construction process.
    const auto vacia = listados_sin_asignacion();
    datos.insert(datos.end(), vacia.begin(), vacia.end());
    listados_datos(datos);
    // One digit of `numeros` behind seven blanks, the 8 columns of a count. It holds for counts up
    // to 9: "210" reads as 2 steel, 1 bottom-slab and 0 deck-slab phases.
    const auto n = [&](int k) { return std::string(7, ' ') + caso.numeros[k]; };
    const std::string esperado =
        listados_margen + "DATOS PROCESO CONSTRUCTIVO\r\n\r\n" +
        listados_dg2_grupo("No. Fases de estructura met\xA0lica:" + n(0), kColocacion,
                           caso.metalicas) +
        listados_dg2_grupo("No. Fases de hormigonado de losa inferior:" + n(1), kHormigonado,
                           caso.inferior) +
        listados_dg2_grupo("No. Fases de hormigonado de losa superior:" + n(2), kHormigonado,
                           caso.superior) +
        "\f\r\n";
    EXPECT_EQ(listados_dg2_seccion("DATOS PROCESO CONSTRUCTIVO"), esperado) << caso.numeros;
  }
}

TEST_F(listados_dg2_Obra, ProcesoConstructivoEmpiezaConLaCabeceraDelListado) {
  NumeroVanos = 1;
  LongitudVano[1] = 20.0;
  escribe_listado_datos_zevu();
  const std::string t = lee_bytes("obra.DAT");
  // The header and two empty lines that open the file open the second section too.
  const std::string cabeza = t.substr(0, t.find(listados_margen + "DATOS GENERALES\r\n"));
  // The opening is cut from the listing itself, so it carries the real date and time and needs no
  // masking. An empty one would make the comparison below prove nothing about the header.
  ASSERT_FALSE(cabeza.empty());
  const auto fin1 = t.find("\f\r\n");
  ASSERT_NE(fin1, std::string::npos);
  const std::string esperado = cabeza + listados_margen + "DATOS PROCESO CONSTRUCTIVO\r\n\r\n";
  // Skips the form feed and its CR LF and compares just as many bytes as expected, leaving the
  // phases that follow out of it.
  EXPECT_EQ(t.substr(fin1 + 3, esperado.size()), esperado);
}

TEST_F(listados_dg2_Obra, ProcesoConstructivoAusenteDetieneLaLectura) {
  // The file exists and has a block, but not the one looked for; the listing must stop instead of
  // printing a process without phases.
  listados_datos({"**OTRO_BLOQUE", "1"});
  EXPECT_THROW(escribe_listado_datos_zevu(), Detencion);
}

TEST_F(listados_dg2_Obra, SeccionesTipoPorClaseDeParteYLeyenda) {
  const std::string& m = listados_margen;
  const std::string& s = listados_separador;
  const std::string hormigon =
      s + m + "Hormig\xF3n   b1     b2     b3     b4     h1     h2     h3     yo     xo\r\n" + m +
      "          (cm)   (cm)   (cm)   (cm)   (cm)   (cm)   (cm)   (cm)   (cm)\r\n" + s;
  // Thickness and depth are listed in millimetres although the data gives centimetres: 1.25 and
  // 100.00 come out as 12.50 and 1000.00. The angle stays in degrees and the position in
  // centimetres.
  const std::string acero = s + m + "Acero\tb/e\th\t\xE1ngulo\tyo\txo\ttipo\tn_rig\r\n" + m +
                            "estr.\t(mm)\t(mm)\t(grados)\t(cm)\t(cm)\r\n" + s;
  const std::string armadura =
      s + m + "Armadura\tA\tyo\r\n" + m + "pasiva  \t(cm2)\t(cm)\r\n" + s;
  std::string leyenda = m + "Leyenda.\r\n" + m + "       Comportamiento tipo:\r\n";
  // The last text is split after \xA0 for the sake of the "c" that follows, a hex digit that the
  // escape would otherwise swallow.
  for (const char* l : {"0 = Platabanda superior", "1 = Alma", "2 = Fondo met\xA0lico",
                        "3 = Fondo mixto (chapa)", "4 = Fondo-c\x82lula", "5 = C\x82lula",
                        "6 = Rigidizador longitudinal", "7 = Platabanda (bij\xA0" "cena)"})
    leyenda += m + std::string(27, ' ') + l + "\r\n";
  const std::string titulo = m + "DATOS SECCIONES TIPO TABLERO:\r\n" + m +
                             "Los datos que se muestran son de 1/2 secci\xF3n\r\n\r\n";
  struct Caso {
    int tipos;
    std::string esperado;
  };
  // The rows go by class of part and not in the order of the file: both slabs come first although
  // the web lies between them in the data, then the plate, then the bars. The slab with b3 60 is
  // marked Sup and the one with b3 0 Inf. The bar row shows the first and third values of its
  // line, 1.1 and 5.0.
  const std::vector<Caso> casos = {
      // No section type: the legend alone.
      {0, titulo + leyenda + "\f\r\n"},
      // A top slab (b3 > 0), a bottom slab, a sloping web (mm and degrees) and a bar layer.
      {1, titulo + m + "TIPO: 1\r\n\r\n" + hormigon + m +
              "Sup     200.00  50.00  60.00  10.00  20.00  20.00  20.00   0.00   0.00\r\n" + m +
              "Inf     150.50   0.00   0.00   0.00  25.00   0.00   0.00 180.00  -3.25\r\n" +
              "\r\n" + acero + m + "\t12.50\t1000.00\t30.00\t20.00\t50.00\t1\t0\r\n\r\n" +
              armadura + m + "\t1.10\t5.00\r\n\r\n" + leyenda + "\f\r\n"},
  };
  for (const Caso& caso : casos) {
    listados_datos({"**PROCESO_CONSTRUCTIVO", "0", "0", "0", "", "*SEC_MIX_1", " 4",
                    "1  200.0   50.0   60.0   10.0   20.0   20.0   20.0    0.0    0.0",
                    "2   1.25 100.00  30.00  20.00  50.00 1",
                    "1  150.5    0.0    0.0    0.0   25.0    0.0    0.0  180.0  -3.25",
                    "3    1.1   10.0    5.0    0.0", "**SECCIONES_EN_BARRAS"});
    // The number of types comes from this global and not from the file, so with 0 the same
    // *SEC_MIX_1 block stays unlisted.
    NumeroSeccionesTipo = caso.tipos;
    EXPECT_EQ(listados_dg2_seccion("DATOS SECCIONES TIPO TABLERO:"), caso.esperado) << caso.tipos;
  }
}

TEST_F(listados_dg2_Obra, SituacionDeSeccionesBarraABarraPorVano) {
  const std::string& m = listados_margen;
  // Two spans: the first with two lines (the second a reversed pair that assigns nothing), the
  // second with none.
  NumeroVanos = 2;
  DivisionesVano = 3;
  LongitudVano[1] = LongitudVano[2] = 30.0;
  // "2 4" opens span 1 with two assignment lines and 4 diaphragms. "1 2 1 12" gives bars 1 to 2
  // the start section 1 and end section 12, listed as one row for each bar. "3 2 5 5" runs from
  // bar 3 back to bar 2, so it yields no row. "0 0" is span 2.
  listados_datos({"**PROCESO_CONSTRUCTIVO", "0", "0", "0", "**SECCIONES_EN_BARRAS", "2 4",
                  "1 2 1 12", "3 2 5 5", "0 0"});
  const std::string esperado =
      m + "SITUACION DE SECCIONES TIPO DEL TABLERO:\r\n\r\n" + listados_separador + m +
      "Vano   Num. diafragmas\r\n" + m +
      "                        Barra    Secci\xF3n inicio    Secci\xF3n fin\r\n" +
      listados_separador + m + "   1                 4\r\n" + m + std::string(28, ' ') + "1" +
      std::string(17, ' ') + "1" + std::string(13, ' ') + "12\r\n" + m + std::string(28, ' ') +
      "2" + std::string(17, ' ') + "1" + std::string(13, ' ') + "12\r\n\r\n" + m +
      "   2                 0\r\n\r\n\f\r\n";
  EXPECT_EQ(listados_dg2_seccion("SITUACION DE SECCIONES TIPO DEL TABLERO:"), esperado);
}

TEST_F(listados_dg2_Obra, SeccionesTipoPilasPorGeometria) {
  const std::string& m = listados_margen;
  const std::string& s = listados_separador;
  // The three head lines share one set of columns: the same four numbers are b, h, b0, h0 for a
  // rectangle, outer and inner diameter for a circle, and outer and inner vertex coordinates for a
  // polygon.
  const std::string cabeza =
      m + "DATOS SECCIONES TIPO PILAS:\r\n\r\n" + s + "\r\n" + m +
      "Tipo   geom.  rect  b       h       b0      h0      n_fustes   sep_fustes\r\n" + m +
      "              circ  d               d0\r\n" + m +
      "              poli  xe      ye      xi      yi\r\n" + m +
      "                   [m]     [m]      [m]     [m]                  [m]           \r\n" + s +
      "\r\n";
  struct Caso {
    seccion_pila seccion;
    std::string filas;  // rows of the type, without the empty line that follows them
  };
  // Only the diameters are set, 1.5 outside and 0.5 inside; the two depth columns print the 0.00
  // of the unset fields.
  seccion_pila circular;
  circular.tipo = 0;
  circular.ancho = 1.5;
  circular.ancho_interior = 0.5;
  circular.num_fustes = 1;
  seccion_pila rectangular;
  rectangular.tipo = 1;
  rectangular.ancho = 2.0;
  rectangular.canto = 1.0;
  rectangular.ancho_interior = 1.2;
  rectangular.canto_interior = 0.4;
  rectangular.num_fustes = 2;
  rectangular.separacion_fustes = 4.5;
  // Three outer vertices and one inner: the first row holds both.
  seccion_pila mas_exteriores;
  mas_exteriores.tipo = 2;
  mas_exteriores.num_puntos_exterior = 3;
  mas_exteriores.num_puntos_interior = 1;
  // Vertices count from 1. The values j and -j give each row coordinates of its own, so a skipped
  // or repeated vertex shows.
  for (int j = 1; j <= 3; ++j) {
    mas_exteriores.x_exterior[j] = j;
    mas_exteriores.y_exterior[j] = -j;
  }
  mas_exteriores.x_interior[1] = 0.25;
  mas_exteriores.y_interior[1] = -0.25;
  mas_exteriores.num_fustes = 1;
  // One outer vertex and two inner: the second row holds inner values alone.
  seccion_pila mas_interiores = mas_exteriores;
  // Vertices 2 and 3 keep their coordinates from the copy, but with a count of 1 they must not be
  // printed: the count decides, not what the arrays hold.
  mas_interiores.num_puntos_exterior = 1;
  mas_interiores.num_puntos_interior = 2;
  mas_interiores.x_interior[2] = 0.75;
  mas_interiores.y_interior[2] = 0.5;
  // Without inner vertices their columns stay blank.
  seccion_pila sin_interiores = mas_exteriores;
  sin_interiores.num_puntos_exterior = 2;
  sin_interiores.num_puntos_interior = 0;
  // A polygon takes as many rows as the longer of its two vertex lists. Shaft count and spacing
  // stand on the first row alone, and a missing pair leaves its 16 columns blank, as in the row
  // with 34 blanks before 0.75.
  const std::vector<Caso> casos = {
      {circular, "  1    circ.      1.50    0.00    0.50    0.00       1         0.00\r\n"},
      {rectangular, "  1    rect.      2.00    1.00    1.20    0.40       2         4.50\r\n"},
      {mas_exteriores,
       "  1    poli.      1.00   -1.00    0.25   -0.25       1         0.00\r\n" + m +
           "                  2.00   -2.00\r\n" + m + "                  3.00   -3.00\r\n"},
      {mas_interiores,
       "  1    poli.      1.00   -1.00    0.25   -0.25       1         0.00\r\n" + m +
           std::string(34, ' ') + "0.75    0.50\r\n"},
      {sin_interiores, "  1    poli.      1.00   -1.00" + std::string(16, ' ') +
                           "       1         0.00\r\n" + m + "                  2.00   -2.00\r\n"},
  };
  for (const Caso& caso : casos) {
    NumeroSeccionesTipoPila = 1;
    SeccionesTipoPila[1] = caso.seccion;
    EXPECT_EQ(listados_dg2_seccion("DATOS SECCIONES TIPO PILAS:"),
              cabeza + m + caso.filas + "\r\n\f\r\n")
        << caso.filas;
  }
}

TEST_F(listados_dg2_Obra, SeccionTipoPilaDeGeometriaDesconocidaDetieneConSuNumero) {
  NumeroSeccionesTipoPila = 2;
  // Type 1 is a valid rectangle, so the 2 in the message must come from the type that fails and
  // not from a fixed first position. Geometry 3 is past the three that are listed, 0 to 2.
  SeccionesTipoPila[1].tipo = 1;
  SeccionesTipoPila[2].tipo = 3;
  EXPECT_THROW(escribe_listado_datos_zevu(), Detencion);
  EXPECT_EQ(ultimo_aviso(), "Error en la definición de la sección tipo 2");
}

TEST_F(listados_dg2_Obra, ArmadurasPilasPorGeometria) {
  const std::string& m = listados_margen;
  const std::string& s = listados_separador;
  const std::string cabeza =
      m + "DATOS ARMADURAS SECCIONES TIPO PILAS:\r\n\r\n" + s + "\r\n" + m +
      "Tipo   geom.  rect  nb_h_ext      nb_b_ext      nb_h_int       nb_b_int\r\n" + m +
      "              circ  nb_tot_ext                  nb_tot_int\r\n" + m +
      "              poli  nb_lad_ext                  nb_lad_int\r\n" + s + "\r\n";
  seccion_pila maciza;  // 3 bars along b, 5 along h
  maciza.tipo = 1;
  maciza.ancho = 2.0;
  maciza.canto = 1.0;
  maciza.num_puntos_exterior = 4;
  // Odd sides lie along b and even ones along h. The row prints h before b, so these 3 and 5 come
  // out as "5 ... 3".
  for (int j = 1; j <= 4; ++j) maciza.barras_exterior[j] = j % 2 == 1 ? 3 : 5;
  seccion_pila hueca = maciza;  // inner 2 along b, 4 along h
  hueca.ancho_interior = 1.0;
  hueca.canto_interior = 0.5;
  hueca.num_puntos_interior = 4;
  for (int j = 1; j <= 4; ++j) hueca.barras_interior[j] = j % 2 == 1 ? 2 : 4;
  seccion_pila solo_ancho = hueca;  // a void of no depth is no void
  // Width 1.0 with depth 0.0: a rectangle needs both inner measures for its inner bars to be
  // listed, even though the bars themselves are still set here.
  solo_ancho.canto_interior = 0.0;
  seccion_pila circulo;  // 3 sides of 4 bars outside, 2 of 3 inside
  circulo.tipo = 0;
  circulo.ancho = 1.5;
  circulo.num_puntos_exterior = 3;
  // A circle lists totals: 3 sides of 4 bars give 12 outside. Its inner 2 sides of 3 bars, 6 in
  // all, appear only once there is an inner diameter, which `anillo` adds.
  for (int j = 1; j <= 3; ++j) circulo.barras_exterior[j] = 4;
  circulo.num_puntos_interior = 2;
  circulo.barras_interior[1] = circulo.barras_interior[2] = 3;
  seccion_pila anillo = circulo;
  anillo.ancho_interior = 0.5;
  seccion_pila poligono;  // sides 7, 8 outside; 1, 2, 3 inside
  poligono.tipo = 2;
  poligono.num_puntos_exterior = 2;
  poligono.barras_exterior[1] = 7;
  poligono.barras_exterior[2] = 8;
  poligono.num_puntos_interior = 3;
  // Three inner sides against two outer ones, so the third row has to hold an inner number alone,
  // under its own column.
  for (int j = 1; j <= 3; ++j) poligono.barras_interior[j] = j;
  // No sides at all: the row stops after the geometry name, without numbers or trailing blanks.
  seccion_pila sin_lados;
  sin_lados.tipo = 2;
  struct Caso {
    seccion_pila seccion;
    std::string filas;
  };
  const std::string doce(12, ' ');
  const std::vector<Caso> casos = {
      {maciza, "  1    rect.              5           3\r\n"},
      {hueca, "  1    rect.              5           3           4           2\r\n"},
      {solo_ancho, "  1    rect.              5           3\r\n"},
      {circulo, "  1    circ.             12\r\n"},
      {anillo, "  1    circ.             12                         6\r\n"},
      {poligono, "  1    poli.              7                         1\r\n" + m + doce +
                     "              8                         2\r\n" + m + doce +
                     std::string(40, ' ') + "3\r\n"},
      {sin_lados, "  1    poli.\r\n"},
  };
  for (const Caso& caso : casos) {
    NumeroSeccionesTipoPila = 1;
    SeccionesTipoPila[1] = caso.seccion;
    EXPECT_EQ(listados_dg2_seccion("DATOS ARMADURAS SECCIONES TIPO PILAS:"),
              cabeza + m + caso.filas + "\r\n\f\r\n")
        << caso.filas;
  }
}

TEST_F(listados_dg2_Obra, ArmadurasDeGeometriaDesconocidaDetienenConSuNumero) {
  NumeroSeccionesTipoPila = 3;
  SeccionesTipoPila[1].tipo = 0;
  SeccionesTipoPila[2].tipo = 2;
  SeccionesTipoPila[3].tipo = -1;
  // Calls the reinforcement table directly. In the full listing the table of pier sections meets
  // the bad geometry earlier and stops with a message of its own, so this one would not be
  // reached.
  EXPECT_THROW(escribe([](TArchivoTexto& f) { escribe_armaduras_pilas_dat(f); }), Detencion);
  // Types 1 and 2, a circle and a polygon without sides, pass; the stop names the third, whose
  // geometry is -1.
  EXPECT_EQ(ultimo_aviso(), "Error en la definición del tipo de sección 3");
}

TEST_F(listados_dg2_Obra, PilasConSusTramosYEstribosSinEllos) {
  const std::string& m = listados_margen;
  const std::string& s = listados_separador;
  // Three spans: abutment, a pier of two sections, a pier of one, abutment.
  NumeroVanos = 3;
  for (int v = 1; v <= 3; ++v) LongitudVano[v] = 25.0;
  // Three phase counts of zero followed by the empty bar assignment: the least the listing needs
  // to get past the sections read from the file and reach the piers.
  listados_datos([] {
    std::vector<std::string> d = {"**PROCESO_CONSTRUCTIVO", "0", "0", "0"};
    const auto vacia = listados_dg_Obra::listados_sin_asignacion();
    d.insert(d.end(), vacia.begin(), vacia.end());
    return d;
  }());
  // The index is the support line and not the pier number: with 3 spans there are 4 lines, 1 and 4
  // are the abutments E- 1 and E- 2, and Pilas[2] is listed as P- 1.
  Pilas[2].num_secciones = 2;
  Pilas[2].altura = 12.5;
  Pilas[2].cota[1] = 100.0;
  Pilas[2].tipo_seccion[1] = 1;
  Pilas[2].cota[2] = 112.5;
  Pilas[2].tipo_seccion[2] = 3;
  Pilas[3].num_secciones = 1;
  // The height of this pier is left unset and prints 0.00. The negative level goes under "abscisa"
  // like the others, and the height is not repeated on the further rows of a pier.
  Pilas[3].cota[1] = -4.25;
  Pilas[3].tipo_seccion[1] = 2;
  const std::string esperado =
      m + "DATOS PILAS:\r\n\r\n" + s + "\r\n" + m +
      "apoyo       altura    abscisa       tipo sec\r\n" +
      m + "              [m]       [m]                  \r\n" + s + "\r\n" +  //
      m + "  E- 1       0.00\r\n\r\n" +                                            //
      m + "  P- 1      12.50    100.00         1\r\n" +                              //
      m + std::string(17, ' ') + "    112.50         3\r\n\r\n" +                //
      m + "  P- 2       0.00     -4.25         2\r\n\r\n" +                          //
      m + "  E- 2       0.00\r\n\r\n\f\r\n";
  EXPECT_EQ(listados_dg2_seccion("DATOS PILAS:"), esperado);
}

TEST_F(listados_dg2_Obra, ApoyosConSuEsviajeYSusNeoprenos) {
  const std::string& m = listados_margen;
  const std::string& s = listados_separador;
  // One span: an elastomeric abutment with two bearings, skewed 81 degrees (10 grads off
  // square), and a pot abutment with none.
  NumeroVanos = 1;
  LongitudVano[1] = 30.0;
  // The listed skew is the angle off square in grads: (90 - 81)/0.9 = 10, and 90 degrees gives 0.
  EsviajeApoyos[1] = 81.0;
  EsviajeApoyos[2] = 90.0;
  ApoyosTablero.num_neoprenos[1] = 2;
  ApoyosTablero.tipo[1] = 1;
  ApoyosTablero.altura[1] = 52.0;
  ApoyosTablero.dimension_longitudinal[1] = 400.0;
  ApoyosTablero.dimension_transversal[1] = 500.0;
  ApoyosTablero.altura_neta[1] = 40.0;
  // First index the support line, second the bearing. Each bearing has a row of its own below the
  // support, and num_neoprenos sets how many.
  ApoyosTablero.coordenadas[1][1] = -2.5;
  ApoyosTablero.coordenadas[1][2] = 2.5;
  ApoyosTablero.tipo[2] = 3;
  ApoyosTablero.altura[2] = 0.15;
  // Set to 99 so that it would show in the row if the net height were printed for type 3 too; the
  // expected row ends at the type.
  ApoyosTablero.altura_neta[2] = 99.0;  // not listed for a pot bearing
  const std::string esperado =
      m + "GEOMETRIA APOYOS\r\n\r\n" + s + m +
      "  Apoyo   Esv.    NNeop    Hapoy    Aapoy    Bapoy    tipo_ap   hneta\r\n" + m +
      "          [g]              [mm]      [mm]     [mm]               [mm]\r\n" + m +
      "                  Neop#    XNeop\r\n" + m + "                            [m]\r\n" + s +
      "\r\n" +
      m + "  E- 1  10.000       2     52.00    400.00    500.00       1     40.00\r\n" + m +
      std::string(14, ' ') + "       1     -2.50\r\n" + m + std::string(14, ' ') +
      "       2      2.50\r\n" + m +
      "  E- 2   0.000       0      0.15      0.00      0.00       3\r\n" +
      "\f\r\n";
  EXPECT_EQ(listados_dg2_seccion("GEOMETRIA APOYOS"), esperado);
}

TEST_F(listados_dg2_Obra, ApoyosProvisionalesPorLineaDeApoyo) {
  const std::string& m = listados_margen;
  const std::string& s = listados_separador;
  // Two spans: the pier has two provisional bearings of type 2, the abutments none.
  NumeroVanos = 2;
  LongitudVano[1] = LongitudVano[2] = 30.0;
  NumeroApoyosProvisionales[2] = 2;
  XApoyosProvisionales[2][1] = -1.75;
  XApoyosProvisionales[2][2] = 1.75;
  ApoyosTablero.tipo_provisional[2] = 2;
  // A support without provisional bearings still lists its type: E-2 shows 0 bearings and type 4,
  // and E-1 the 0 of a type never set.
  ApoyosTablero.tipo_provisional[3] = 4;
  const std::string esperado =
      m + "GEOMETRIA APOYOS PROVISIONALES PARA SUSTITUCION DE NEOPRENOS\r\n\r\n" + s + m +
      "  Apoyo        NNeop      tipo\r\n" + m + "               Neop#      XNeop\r\n" + m +
      "                           [m]\r\n" + s + "\r\n" +                   //
      m + "  E-1             0        0\r\n" +                               //
      m + "  P- 1            2        2\r\n" +                               //
      m + std::string(11, ' ') + "       1       -1.75\r\n" +               //
      m + std::string(11, ' ') + "       2        1.75\r\n" +               //
      m + "  E-2             0        4\r\n\f\r\n";
  EXPECT_EQ(listados_dg2_seccion("GEOMETRIA APOYOS PROVISIONALES PARA SUSTITUCION DE NEOPRENOS"),
            esperado);
}

TEST_F(listados_dg2_Obra, DeformacionReologicaEnMillonesimas) {
  const std::string& m = listados_margen;
  const std::string& s = listados_separador;
  struct Caso {
    double deformacion;
    std::string fila;
  };
  // The strain is multiplied by 1e6 and rounded to a whole number in 10 columns: 0.0002504 gives
  // 250.4 and prints 250, while -0.0000015 gives -1.5 and prints -2, so the decimals are not
  // simply cut off.
  for (const Caso& caso : {Caso{0.0002504, "       250"}, Caso{0.0, "         0"},
                           Caso{-0.0000015, "        -2"}}) {
    DeformacionReologica = caso.deformacion;
    EXPECT_EQ(listados_dg2_seccion("PARAMETROS DEL COMPORTAMIENTO DIFERIDO"),
              m + "PARAMETROS DEL COMPORTAMIENTO DIFERIDO\r\n\r\n" + s + m +
                  " Def. reol\xF3gicas \r\n" + m + "     [1E+6]    \r\n" + s + "\r\n" + m +
                  caso.fila +
                  "\r\n\f\r\n")
        << caso.fila;
  }
}

TEST_F(listados_dg2_Obra, MaterialesBajoSusCabecerasYRecubrimiento) {
  const std::string& m = listados_margen;
  const std::string& s = listados_separador;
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
  FyAcero = 3550.0;
  ModuloAcero = 2100000.0;
  GammaAcero = 1.1;
  // The cover is held in metres and listed in centimetres with one decimal: 0.035 prints as 3.5.
  Recubrimiento = 0.035;
  // One row for each material in the order of the head lines: concrete with its three strengths
  // (deck, piers, foundations), bars, prestressing, structural steel. The steels have no third
  // value, so 20 blanks carry their factor to the last column.
  const std::string esperado =
      m + "CARACTERISTICAS DE LOS MATERIALES Y COEFICIENTES DE PONDERACION\r\n\r\n" + s + m +
      " fck28_tab    fck28_alzados  fck28_cim       GammaC\r\n" + m +
      "   fyk             Es                        GammaS\r\n" + m +
      "   fpk             Ep                        GammaP\r\n" + m +
      "   fsk             Ea                        Gammas\r\n" + m +
      " [kg/cm2]       [kg/cm2]\r\n" +
      s + "\r\n" +                                                             //
      m + "    350.00           300.00     250.00         1.50\r\n" +         //
      m + "   5100.00       2100000.00" + std::string(20, ' ') + "1.15\r\n" +  //
      m + "  19000.00       1950000.00" + std::string(20, ' ') + "1.15\r\n" +  //
      m + "   3550.00       2100000.00" + std::string(20, ' ') + "1.10\r\n\r\n\r\n" +
      m + "Recubrimiento [cm]: 3.5\r\n\f\r\n";
  EXPECT_EQ(
      listados_dg2_seccion("CARACTERISTICAS DE LOS MATERIALES Y COEFICIENTES DE PONDERACION"),
      esperado);
}

TEST_F(listados_dg2_Obra, CargasConSusExcentricidadesExtremasPorVano) {
  const std::string& m = listados_margen;
  const std::string& s = listados_separador;
  NumeroVanos = 2;
  LongitudVano[1] = LongitudVano[2] = 30.0;
  TCargasCpa& c = CargasTablero;
  c.sobrecarga_uniforme = 0.4;
  // One design vehicle of three 20 t axles: 60 t.
  CarrosTipo = camiones(1);
  CarrosTipo[0].num_ejes = 3;
  // The Carro column is the sum of the axle loads, 3 x 20 = 60 t. Vehicles count from 0 here, and
  // their axles from 1.
  for (int j = 1; j <= 3; ++j) CarrosTipo[0].carga_eje[j] = 20.0;
  // Span 1: one vehicle, held at its two sides; span 2: three vehicles. Values past those the
  // span's line holds are not its vehicles.
  c.carros_vano[1] = 1;
  c.excentricidades[1][1] = 1.0;
  c.excentricidades[1][2] = 2.0;
  c.excentricidades[1][3] = 5.0;
  // With three vehicles there are three values: 2.5, -0.5 and 0.6 give 2.50 and -0.50. They are
  // not in order, so the extremes have to be searched for; the 9.0 in the fourth place is left
  // out.
  c.carros_vano[2] = 3;
  c.excentricidades[2][1] = 2.5;
  c.excentricidades[2][2] = -0.5;
  c.excentricidades[2][3] = 0.6;
  c.excentricidades[2][4] = 9.0;
  // The surface load and the third eccentricity differ between the spans, so a row that took the
  // values of the other span would show.
  for (int v = 1; v <= 2; ++v) {
    c.carga_muerta_repartida[v] = v == 1 ? 0.3 : 0.5;
    c.carga_muerta_lineal_1[v] = 0.1;
    c.excentricidad_lineal_1[v] = 1.0;
    c.carga_muerta_lineal_2[v] = 0.2;
    c.excentricidad_lineal_2[v] = -1.0;
    c.carga_muerta_lineal_3[v] = 0.3;
    c.excentricidad_lineal_3[v] = v == 1 ? 2.0 : 2.5;
  }
  c.temperatura_hormigon = 20.0;
  c.temperatura_acero = 15.0;
  // Metres here, centimetres in the last line of the section: 0.01 prints as 1.0.
  DescensoApoyos = 0.01;
  const std::string esperado =
      m + "CARGAS CONSIDERADAS\r\n\r\n" + s + m + "    sc       Carro        \r\n" + m +
      "  [t/m2]      [t]\r\n" + s + "\r\n" +                                 //
      m + "    0.40     60.00\r\n\r\n\r\n" + s +                             //
      m + "Vano    ECMax  ECMin\r\n" + m + "         [m]    [m]\r\n" +       //
      m + "         cmr    cml1   exc1     cml2     exc2      cml3     exc3\r\n" + m +
      "        [t/m2]  [t/m]   [m]     [t/m]     [m]      [t/m]     [m]\r\n" + s + "\r\n" +
      m + "   1    2.00    1.00\r\n" +                                         //
      m + "        0.30    0.10    1.00    0.20    -1.00     0.30     2.00\r\n" +
      m + "   2    2.50   -0.50\r\n" +                                         //
      m + "        0.50    0.10    1.00    0.20    -1.00     0.30     2.50\r\n\r\n\r\n" +
      m + "Cargas T\x82rmicas\r\n\r\n" + s + m + "  Inc(t) Hormig\xF3n      Inc(t) Acero\r\n" + m +
      "  [grad cent]          [grad cent]\r\n" + s +                          //
      m + "     20.00               15.00\r\n\r\n\r\n" +                     //
      m + "Asiento Diferencial Considerado [cm]: 1.0\r\n\f\r\n";
  EXPECT_EQ(listados_dg2_seccion("CARGAS CONSIDERADAS"), esperado);
}

TEST_F(listados_dg2_Obra, CamionYEstadosDePruebaSoloConEstados) {
  const std::string& m = listados_margen;
  const std::string& s = listados_separador;
  // Three axles of 10, 12 and 14 t, 3 m and 4 m apart; wheels 1.8 m apart, 2.5 m wide, 10 m
  // long, the front axle 1 m from the front: the rear axle is 10 - 1 - 7 = 2 m from the back.
  camion& t = CamionPruebaCarga;
  t.num_ejes = 3;
  t.carga_eje[1] = 10.0;
  t.carga_eje[2] = 12.0;
  t.carga_eje[3] = 14.0;
  // separacion[j] is the distance from axle j to the next one, so it is listed on the row of axle
  // j + 1: 3.00 beside axle 2, 4.00 beside axle 3, and 0.00 beside axle 1, which has none before
  // it.
  t.separacion[1] = 3.0;
  t.separacion[2] = 4.0;
  DimensionesCamionPrueba = {1.8, 2.5, 10.0, 1.0};
  // Builds a load-test state from a plain list, moving it from positions counted from 0 to the
  // vehicles counted from 1, with the count taken from the list so the two cannot disagree.
  const auto estado = [](std::vector<vehiculo_estado_prueba> v) {
    estado_prueba e;
    e.numero_vehiculos = static_cast<int>(v.size());
    for (std::size_t k = 0; k < v.size(); ++k) e.vehiculos[static_cast<int>(k) + 1] = v[k];
    return e;
  };
  // Each vehicle is its direction, its distance to the origin and its eccentricity; direction 0 is
  // listed as "normal" and 1 as "invertido".
  EstadosPrueba[1] = estado({{0, 5.0, 0.5}, {1, 6.0, -0.5}});
  EstadosPrueba[2] = estado({{0, 12.25, 0.0}});
  // From here on `camion` names this text and hides the type of the same name used above.
  const std::string camion =
      m + "DATOS DEL CAMION DE LA PRUEBA DE CARGA\r\n\r\n" +            //
      m + "N\xBA de ejes del cami\xF3n                      : 3\r\n" +    //
      m + "Dist. transv entre ruedas [m]              : 1.80\r\n" +      //
      m + "Ancho total del cami\xF3n [m]                 : 2.50\r\n" +   //
      m + "Longitud Total del camion [m]              : 10.00\r\n" +     //
      m + "Dist eje trasero al borde del cami\xF3n [m]   : 2.00\r\n" +   //
      m + "Dist eje delentero al borde del cami\xF3n [m] : 1.00\r\n\r\n" + s +
      m + "Eje           Peso     Dist al eje anterior  \r\n" + m +
      "              [t]              [m]   \r\n" + s + "\r\n" +           //
      m + "  1          10.00             0.00\r\n" +                      //
      m + "  2          12.00             3.00\r\n" +                      //
      m + "  3          14.00             4.00\r\n\f\r\n";
  const std::string prueba =
      m + "DATOS DE LA PRUEBA DE CARGA\r\n\r\n" + s + m +
      "Hip      Camion   Posici\xF3n    Distancia al origen    Exc.  \r\n" + m +
      "                                     [m]             [m]\r\n" + s + "\r\n" +
      m + "  1         1      normal           5.00             0.50\r\n" +
      m + "            2      invertido        6.00            -0.50\r\n\r\n" +
      m + "  2         1      normal          12.25             0.00\r\n\r\n\f\r\n";
  // Truck and states stay filled in both passes; the number of states alone decides whether the
  // two sections are written. With 0 even the truck's data is left out.
  for (const int estados : {0, 2}) {
    NumeroEstadosPrueba = estados;
    escribe_listado_datos_zevu();
    const std::string l = lee_bytes("obra.DAT");
    if (estados == 0) {
      EXPECT_EQ(l.find("DATOS DEL CAMION"), std::string::npos);
      EXPECT_EQ(l.find("DATOS DE LA PRUEBA DE CARGA"), std::string::npos);
      // The loads are followed by the combinations.
      EXPECT_NE(l.find("\f\r\n" + utf8_a_cp1252(m + LineaOrganizacion)), std::string::npos);
    } else {
      EXPECT_EQ(listados_dg2_seccion("DATOS DEL CAMION DE LA PRUEBA DE CARGA"), camion);
      EXPECT_EQ(listados_dg2_seccion("DATOS DE LA PRUEBA DE CARGA"), prueba);
    }
  }
}

// Every group of envelopes, worked by hand from the factors of data/listados/hipotesis.CPA
// (case h: *ELU h.1 h.2 h.3 h.4 h.5 into slots 1, 2, 5, 4, 3; *ELS h.6 h.7 h.8 h.9 h.0 likewise;
// MatLinea1a 1.5 leaves the ultimate slot 2 as read) and a web distribution factor of 0.8.
TEST_F(listados_dg2_Obra, CombinacionesConSusFactoresPorLetraYSusCambiosPasajeros) {
  const std::string& m = listados_margen;
  const std::string& s = listados_separador;
  TituloProyecto = "Puente";
  MatLinea1a = 1.5;
  std::vector<std::string> datos = {"**PROCESO_CONSTRUCTIVO", "0", "0", "0"};
  const auto vacia = listados_sin_asignacion();
  datos.insert(datos.end(), vacia.begin(), vacia.end());
  // The first of the two values, 0.8, is the distribution factor between webs; it is used in the
  // shear envelope and quoted in the note below it.
  datos.insert(datos.end(), {"**TENSIONES_TANGENCIALES_MIXTAS", "0.8 0.5"});
  listados_datos(datos);
  // Adds one alternative to a table: the count goes up first because alternatives are numbered
  // from 1, and each listed case is marked as included with its letter. An empty list still adds
  // an alternative, but one without cases.
  const auto alternativa = [](combinaciones_tablero& c, std::vector<std::pair<int, char32_t>> l) {
    ++c.numero;
    for (const auto& [h, letra] : l) {
      c.incluidas[c.numero][h] = true;
      c.codigos[c.numero][h] = letra;
    }
  };
  // K alone, P psi2 (slot 3), F psi1 (slot 4), R psi0 (slot 5), and a letter of no factor.
  alternativa(CombinacionesSVCP, {{1, U'K'}, {3, U'P'}, {4, U'F'}, {6, U'R'}, {7, U'X'}});
  alternativa(CombinacionesSVFR, {});  // no case: its empty line alone
  alternativa(CombinacionesTFLX, {{1, U'K'}, {5, U'K'}});
  alternativa(CombinacionesINT, {{1, U'K'}});
  alternativa(CombinacionesTCOR, {{1, U'K'}, {5, U'K'}});
  alternativa(CombinacionesESPL, {{6, U'K'}});
  // Two alternatives of one case each in the same table, to check that the numbering goes on to 2
  // and that an empty line parts them.
  alternativa(CombinacionesELUP, {{5, U'R'}});
  alternativa(CombinacionesELUP, {{1, U'P'}});

  const auto cabeza = [&](const std::string& titulo) {
    return m + titulo + "\r\n" + s + m +
           "Alternativa    Hip\xF3tesis                 G_fav            G_desf\r\n" + s;
  };
  // The first row of an alternative shows its number in 5 columns and 10 blanks; `a` = 0 marks the
  // rows after it, with 15 blanks instead. The name takes 21 columns, which "gradiente
  // temperatura" fills exactly, so a longer name would not fit here.
  const auto fila = [&](int a, const std::string& nombre, const std::string& fav,
                        const std::string& desf) {
    return m + (a > 0 ? listados_dg2_derecha(std::to_string(a), 5) + std::string(10, ' ')
                      : std::string(15, ' ')) +
           nombre + std::string(21 - nombre.size(), ' ') + listados_dg2_derecha(fav, 10) +
           listados_dg2_derecha(desf, 17) + "\r\n";
  };
  const std::string fin = "\r\n\r\n";
  // A new page within the combinations: form feed, the full header again and two empty lines.
  // These inner form feeds are why the section cannot be cut at the first one.
  const std::string pagina = "\f\r\n" + listados_dg2_cabecera() + "\r\n\r\n";
  // Each letter picks the slot that multiplies both factors of its case: K none, P slot 3, F slot
  // 4, R slot 5. Case 3 with P gives 3.6 x 3.0 = 10.80 and 3.7 x 3.0 = 11.10; X leaves 7.60 and
  // 7.70 as they are. An envelope whose alternative has no cases prints one empty line more than
  // an envelope without alternatives, as "frecuente" does against "poco probable".
  const std::string esperado =
      m + "DATOS REFERENTES A LAS COMBINACIONES DE HIPOTESIS\r\n\r\n\r\n" + m +
      "NOTAS: - En el descenso de apoyos se considera una reducci\xF3n del 60% por \r\n" + m +
      "         relajaci\xF3n del hormig\xF3n Eeff = Ec/(1+chi*fi)\r\n" + std::string(65, ' ') +
      "\r\n\r\n" + m + "1. ESTADO LIMITE DE SERVICIO DEL TABLERO\r\n\r\n\r\n" + m +
      "NOTA: - Junto a la hip\xF3tesis de cargas permanentes: peso propio + carga muerta, \r\n" +
      m +
      "        con coeficiente de seguridad = 1.00, se consideran las siguientes "
      "envolventes:\r\n\r\n\r\n" +
      cabeza("Envolvente: cuasi-permanente") + "\r\n" +   //
      fila(1, "peso propio", "1.60", "1.70") +            // 1.6, 1.7
      fila(0, "carga muerta", "10.80", "11.10") +         // 3.6 and 3.7 times 3.0
      fila(0, "sc repartida", "22.54", "23.03") +         // 4.6 and 4.7 times 4.9
      fila(0, "temperatura", "44.88", "45.56") +          // 6.6 and 6.7 times 6.8
      fila(0, "gradiente temperatura", "7.60", "7.70") + fin +
      cabeza("Envolvente: frecuente") + "\r\n" + fin +   //
      cabeza("Envolvente: poco probable") + fin + pagina +
      m + "2. ESTADO LIMITE ULTIMO TABLERO\r\n\r\n" +
      // Bending: no favourable factor of the self-weight.
      cabeza("Envolvente ELU tablero a flexi\xF3n") + "\r\n" +
      fila(1, "peso propio", "0.00", "1.20") + fila(0, "carro", "5.10", "5.20") + fin +
      // Back to 1.1 for the next envelope.
      cabeza("Envolvente ELU tablero:interacci\xF3n") + "\r\n" +
      fila(1, "peso propio", "1.10", "1.20") + fin +
      // Web shear: the vehicle's unfavourable factor times 0.8.
      cabeza("Envolvente ELU tablero:almas a cortante") + "\r\n" +
      fila(1, "peso propio", "1.10", "1.20") + fila(0, "carro", "5.10", "4.16") + fin + m +
      "NOTA: - El coeficiente de seguridad aplicado a la hip\xF3tesis\r\n" + m +
      "        del carro est\xE1 afectado por el factor de reparto entre almas: 0.80\r\n\r\n\r\n" +
      m + "3. ENVOLVENTE PARA NEOPRENOS\r\n\r\n" + cabeza("Envolvente neoprenos") + "\r\n" +
      fila(1, "temp. uniforme", "6.60", "6.70") + fin + pagina +
      m + "4. ENVOLVENTE PARA CIMENTACION\r\n\r\n" + cabeza("Envolvente cimentaci\xF3n") + fin +
      pagina + m + "5. ENVOLVENTE ESTADO LIMITE ULTIMO PILAS\r\n\r\n" +
      cabeza("Envolvente ELU pilas") + "\r\n" +
      fila(1, "carro", "27.03", "27.56") +        // 5.1 and 5.2 times 5.3
      "\r\n" + fila(2, "peso propio", "1.65", "1.80") + fin;  // 1.1 and 1.2 times 1.5
  EXPECT_EQ(listados_dg2_hasta_el_final("DATOS REFERENTES A LAS COMBINACIONES DE HIPOTESIS"),
            esperado);
  // The table keeps the factors as read.
  EXPECT_DOUBLE_EQ(HipotesisTablero[1].elu[1], 1.1);
  // 5.2 and not the 4.16 printed for web shear: the product with 0.8, like the zero favourable
  // factor of bending, must not outlast its envelope, or the pier envelope after it would use the
  // changed values.
  EXPECT_DOUBLE_EQ(HipotesisTablero[5].elu[2], 5.2);
}

TEST_F(listados_dg2_Obra, SinFactorDeRepartoEntreAlmasNoQuedaListado) {
  // The process and bar assignment blocks are there, so the listing gets through the sections that
  // read them and fails only on the block it needs for the combinations.
  std::string bytes = "**PROCESO_CONSTRUCTIVO\r\n0\r\n0\r\n0\r\n**SECCIONES_EN_BARRAS\r\n";
  escribe_bytes("obra.CPA", bytes);
  EXPECT_EQ(detencion([] { escribe_listado_datos_zevu(); }),
            "No se encontró **TENSIONES_TANGENCIALES_MIXTAS en " +
                ruta_pantalla(sistema("obra.CPA")));
  // The stop comes late, when many sections are already composed, and still no partial obra.DAT
  // may remain on disk.
  EXPECT_FALSE(std::filesystem::exists(host("obra.DAT")));
}
