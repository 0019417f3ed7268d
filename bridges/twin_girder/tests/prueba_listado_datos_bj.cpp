// The general data listing ".DAT" of the fixture jobs (ayuda_listado_bj.hpp): the whole listing of
// the one-span job line by line with its column widths, the blocks that change with a second span,
// without a bottom slab, with a negative cover and without line dead loads, the vehicle column of a
// job whose vehicle has no axles, and the halt on a missing block.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "bridges/twin_girder/listado_datos_bj.hpp"
#include "bridges/twin_girder/tests/ayuda_listado_bj.hpp"

namespace {

// Builds small fixture jobs, writes them to disk, runs the general data listing on them and
// compares the text of obra.DAT with literal expected lines. Each test goes through the same
// chain: prepare a job for a number of spans, change some of its data lines, write it with
// escribe_obra, then call escribe_listado_datos_bj, which takes no arguments. The order matters,
// since changes made after the job is written would not reach the listing. One test checks a whole
// listing position by position; the others pick out blocks by the exact text of their first line,
// and the last one expects a halt and no output file.
class ListadoDatosBJPrueba : public PruebaListadoBJ {};

// Five blanks and 74 hyphens, 79 columns in all. The comparisons are exact, so a change of either
// number breaks each expected block that holds a rule.
const std::string dat_regla = "     " + std::string(74, '-');

// The reference listing: unlike the other tests, which look at selected blocks, this one fixes
// every line after the header, so a blank line gained or lost anywhere shows up here. The later
// tests rely on it for what an unchanged job prints.
TEST_F(ListadoDatosBJPrueba, ElListadoDeUnVanoSaleBloqueABloqueConSusAnchos) {
  prepara_obra_listado(1);
  escribe_obra(estaciones_);
  escribe_listado_datos_bj();

  const std::string& R = dat_regla;
  // Blanks count, also at the end of a line: heads such as "[kg/m2]   " keep their trailing
  // blanks, and an editor that trims them inside the literals makes the test fail. The table under
  // DATOS PILAS has a head and no rows, because a single span has only the end supports E-1 and
  // E-2.
  const std::vector<std::string> esperado = {
      "", "", "   DATOS GENERALES", "", "     Número de vanos:    1", R, "     Vano      Luz [m]",
      R, "       1        40.00", "", "     Número de vigas:    2",
      "     Voladizo izquierdo: 3.00 m", "     Voladizo derecho:   3.00 m",
      "     Separación entre vigas uniforme en cada sección", "", "     Variación de canto", R,
      "     Tramo  Tipo de variación   X inicio  Canto inicio  X final  Canto final",
      "                                    [m]        [m]        [m]        [m]", R,
      "       1     Canto Constante      0.000       2.000      40.000      2.000", "", "",
      "   DATOS PROCESO CONSTRUCTIVO", "", "     Número de fases de estructura metálica:  1", R,
      "     Fase            Barras nuevas", R, "       1", "                         1..  4", "",
      "     Número de fases de la losa inferior:  1", R, "     Fase            Barras nuevas", R,
      "       1", "                         1..  1", "",
      "     Número de fases de la losa superior:  1", R, "     Fase            Barras nuevas", R,
      "       1", "                         1..  4", "", "",
      "   CARACTERÍSTICAS DE LOS MATERIALES Y COEFICIENTES DE PONDERACIÓN", "", R,
      "     Hormigón: fck [MPa] Losa Superior, Pilas, Cimentaciones, Losa Inferior",
      "     Hormigón: Coeficiente Minoración", R,
      "                             30.00      25.00      25.00        30.00",
      "                         1.50", "", R,
      "     Acero Pasivo: Es [MPa] fyk [MPa]  Coeficiente Minoración", R,
      "                    210000    510.00             1.15", "", R,
      "     Acero Estructural: Es [MPa]  fsk [MPa]  Coeficiente Minoración", R,
      "                        210000       355.00         1.10", "", R,
      "     Acero Estructural en Diafragmas: Es [MPa]  fsk [MPa]  Coeficiente Minoración", R,
      "                                        210000     275.00            1.10", "", "",
      "   DATOS SECCIONES POR VIGA", "", "     Definición de chapas", R,
      "     Espesor [mm]      Ancho [mm]      X inicio [m]  X final [m]", R, "     Ala superior",
      "", "          30               600             0.000       40.000", "",
      "     Ala inferior", "", "          40               800             0.000       40.000",
      "", "     Alma", "", "          16                               0.000       40.000", "",
      "     Rigidizador", "", "          12               150             0.000       40.000", "",
      "", "     Losa Superior", R,
      "     Canto sobre vigas   Canto en voladizo   Canto entre vigas   X inicio  X final",
      "            [m]                  [m]                [m]             [m]      [m]", R, "",
      "           0.30                0.20                 0.20          0.000     40.000", "",
      "", "     Armadura Pasiva de Losa Superior", R,
      "     Diámetro [mm]      Separación [m]   Recubrimiento [m]   X inicio [m]  X final [m]", R,
      "", "     Recubrimiento medido desde cara superior de losa",
      "          16               0.200                0.05            0.000       40.000", "",
      "", "     Losa Inferior entre vigas", R, "     Espesor [m]      X inicio [m]  X final [m]",
      R, "", "        0.25            0.000       10.000", "", "",
      "     Armadura Pasiva de Losa Inferior", R,
      "     Diámetro [mm]      Separación [m]   Recubrimiento [m]   X inicio [m]  X final [m]", R,
      "", "     Recubrimiento medido desde cara superior de losa",
      "          12               0.200                0.04            0.000       10.000", "",
      "", "", "   DATOS SECCIONES EN DIAFRAGMAS", "",
      "     Diafragmas intermedios compuestos por perfiles (2)", "", R,
      "     Perfil   Ala superior [mm x mm]  Alma [mm x mm]  Ala inferior [mm x mm]", R, "",
      "        1            300 x  10          200 x 12              0 x   0",
      "        2            300 x  10          200 x 12              0 x   0", "", "",
      "     Diafragmas en apoyos compuestos por perfiles", "", R,
      "     Apoyo  Perfil   Ala superior [mm x mm]  Alma [mm x mm]  Ala inferior [mm x mm]", R,
      "", "      E-1      1           400 x  12            300 x 15            0 x   0",
      "      E-2      1           400 x  12            300 x 15            0 x   0", "", "",
      "   DATOS SECCIONES TIPO EN PILAS", "", R,
      "     Tipo   geom.  rect  b       h       b0      h0      n_fustes   sep_fustes",
      "                   circ  í               í0",
      "                   poli  xe      ye      xi      yi",
      "                        [m]     [m]      [m]     [m]                  [m]", R, "",
      "      1   circular      2.00    0.00    0.00    0.00         1          0.00", "", "",
      "   DATOS PILAS", "", R, "     Apoyo       Altura    Abscisa       tipo sec",
      "                   [m]       [m]", R, "", "", "   GEOMETRIA APOYOS", "", R,
      "     Apoyo   NNeop    Hapoy    Aapoy    Bapoy       tipo_ap                 hneta",
      "                      [mm]      [mm]     [mm]                                [mm]     ",
      "             Neop#    XNeop", "                       [m]", R, "",
      "      E-1      2        50       300      400     Neopreno antideslizante     40",
      "               1     -3.00", "               2      3.00",
      "      E-2      2        50       300      400     Neopreno antideslizante     40",
      "               1     -3.00", "               2      3.00", "", "",
      "   PARÁMETROS DEL COMPORTAMIENTO DIFERIDO", "", R,
      "     Deformación de retracción [1e-6]      Coef de fluencia    Coef de envejecimiento", R,
      "                    350.0                       2.50                0.80", "", "",
      "   CARGAS CONSIDERADAS", "", R,
      "     Sc Uniforme [kN/m2]  Carro [kN]  Fuerza de frenado [kN]", R,
      "            4.00              600.00         300.00", "", R,
      "     Vano    Nºcarro   Excentricidad", "                             [m]   ",
      "             Carga muerta repartida [kN/m2]",
      "             Carga muerta lineal [kN/m]       Excentricidad [m]", R, "", "       1",
      "                 1         -2.000", "                 2          2.000",
      "                     2.50", "                     8.00                        -5.500",
      "                     3.00                         5.500", "", R,
      "     Viento:  Presión sobre tablero:   Transversal   Longitudinal   Vertical",
      "                      [kg/m2]   ",
      "              Presión sobre pilas      Transversal   Longitudinal",
      "                      [kg/m2]", R, "",
      "                                          200.00         50.00       50.00",
      "                                          150.00        100.00", "", R,
      "     Inc Temp Hormigón [ºC]  Inc Temp Acero [ºC]", R,
      "            15.00                   20.00", "", R,
      "     Asiento Diferencial Considerado [cm]:1.000", R,
  };
  const std::vector<std::string> l = lineas_texto("obra.DAT");
  // This has to stop the test, not just record a failure, because the checks below index the lines
  // directly. The 8 added are the header lines, which are not in the expected list.
  ASSERT_EQ(l.size(), esperado.size() + 8);
  // The header: module 11 with the job's title (lines 7 and 8 hold the run's date and time).
  EXPECT_EQ(l[1], "     Zizizodu RAp|Módulo DIdOD - Cálculo de Estructuras mixtas bijácenas");
  EXPECT_EQ(l[4], "     Puente de prueba");
  for (std::size_t i = 0; i < esperado.size(); ++i) EXPECT_EQ(l[i + 8], esperado[i]) << i + 9;
  // Windows-1252 bytes, every line ended by CR LF, the last one too.
  const std::string bytes = lee_bytes("obra.DAT");
  // Looks at the raw bytes, where ú must be the single byte FA. The escape ends there only because
  // the m that follows is not a hexadecimal digit; a letter from a to f in its place would be
  // taken as part of the number.
  EXPECT_NE(bytes.find("     N\xFAmero de vanos:    1\r\n"), std::string::npos);
  // The subtraction needs at least two bytes in the file, which the line count asserted above
  // already ensures.
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
}

TEST_F(ListadoDatosBJPrueba, DosVanosSinLosaInferiorConRecubrimientoNegativoYSinCargasLineales) {
  prepara_obra_listado(2);
  cambia({{"[LOSA INFERIOR BJ m]", 1, "0"},
          {"[LOSA INFERIOR BJ m]", 2, ""},
          {"[ARMADURA PASIVA LOSA SUPERIOR BJ m]", 3, "f16a0.20 -0.05 0 80"},
          {"**CARGAS", 6, "0.25 0 0 0 0 0 0"}});
  escribe_obra(estaciones_);
  escribe_listado_datos_bj();

  const std::string& R = dat_regla;
  EXPECT_EQ(bloque_listado("     Vano      Luz [m]", 4),
            (std::vector<std::string>{"     Vano      Luz [m]", R, "       1        40.00",
                                      "       2        40.00"}));
  // The sign of the cover only chooses the reference face: -0.05 gives the heading with "cara
  // inferior" and is printed as 0.05, while the positive cover of the one-span job gives "cara
  // superior".
  EXPECT_EQ(bloque_listado("     Recubrimiento medido desde cara inferior de losa", 5),
            (std::vector<std::string>{"     Recubrimiento medido desde cara inferior de losa",
                                      "          16               0.200                0.05"
                                      "            0.000       80.000",
                                      "", "", ""}));
  // An empty result means that no line of the listing matches the heading, so the whole block is
  // left out, not printed with an empty table.
  EXPECT_TRUE(bloque_listado("     Losa Inferior entre vigas", 1).empty());
  EXPECT_TRUE(bloque_listado("     Armadura Pasiva de Losa Inferior", 1).empty());
  // The blocks after the missing bottom slab are still written.
  EXPECT_EQ(bloque_listado("   DATOS SECCIONES EN DIAFRAGMAS", 1).size(), 1u);
  const std::string apoyos =
      "     Apoyo  Perfil   Ala superior [mm x mm]  Alma [mm x mm]  Ala inferior [mm x mm]";
  const std::string perfil = "      1           400 x  12            300 x 15            0 x   0";
  // The supports come in their order along the bridge, with the pier P-1 of the interior support
  // between the two ends.
  EXPECT_EQ(bloque_listado(apoyos, 6),
            (std::vector<std::string>{apoyos, R, "", "      E-1" + perfil,
                                      "      P-1" + perfil, "      E-2" + perfil}));
  // The pier of the interior support: its height, then one row per section.
  EXPECT_EQ(bloque_listado("     Apoyo       Altura    Abscisa       tipo sec", 8),
            (std::vector<std::string>{"     Apoyo       Altura    Abscisa       tipo sec",
                                      "                   [m]       [m]", R,
                                      "      P-1          8.00",
                                      "                                  0.00            1",
                                      "                                  8.00            1",
                                      "", ""}));
  // Each support: its line, then one line per bearing. The bearings of the data (0.05 high, 0.30
  // by 0.40, net 0.04, in m) in the millimetres of the heads.
  const std::string neopreno = "     Neopreno antideslizante     40";
  const std::vector<std::string> apoyo_1 =
      bloque_listado("      E-1      2        50       300      400" + neopreno, 4);
  // Guards the indexing below. Finding P-1 at position 3, straight after the lines of two
  // bearings, shows that E-1 lists exactly two.
  ASSERT_EQ(apoyo_1.size(), 4u);
  EXPECT_EQ(apoyo_1[1], "               1     -3.00");
  EXPECT_EQ(apoyo_1[3], "      P-1      2        50       300      400" + neopreno);
  // The second span has no line dead loads: only its distributed load.
  EXPECT_EQ(bloque_listado("       2", 5),
            (std::vector<std::string>{"       2", "                 1         -2.000",
                                      "                 2          2.000",
                                      "                     2.50", ""}));
}

TEST_F(ListadoDatosBJPrueba, LaListaDeCantosLlenaHastaElFinalDeLaTablaNoSeSale) {
  // Every one of the 1290 depth definitions in use: the list ends with the table.
  prepara_obra_listado(1);
  // The count must agree with the rows: the job already has one definition, and the 1289 inserted
  // bring it to 1290. Each "0 2.0 0 40" gives a constant depth of 2.000 from 0 to 40, the same
  // values as the row already there.
  cambia({{"[CANTO m]", 1, "1290"}});
  inserta("[CANTO m]", 2, std::vector<std::string>(1289, "0 2.0 0 40"));
  escribe_obra(estaciones_);
  escribe_listado_datos_bj();
  // The number 1290 ends one column further right than the 1 of the first row does, so the rest of
  // the row moves one column too.
  const std::string ultima =
      "     1290     Canto Constante      0.000       2.000      40.000      2.000";
  // Two blank lines and the next title come straight after row 1290, so nothing is listed beyond
  // the last definition.
  EXPECT_EQ(bloque_listado(ultima, 4),
            (std::vector<std::string>{ultima, "", "", "   DATOS PROCESO CONSTRUCTIVO"}));
}

TEST_F(ListadoDatosBJPrueba, UnVehiculoSinEjesDaCarroCero) {
  prepara_obra_listado(1);
  // Blanks the vehicle's line but keeps the block's key, so the block is still found and only its
  // content is missing.
  cambia({{"**CARRO_TIPO", 1, ""}});
  escribe_obra(estaciones_);
  escribe_listado_datos_bj();
  // Position 2 is the row of values, after the heading and the rule. Against the one-span listing
  // only the vehicle changes, from 600.00 to 0.00; the uniform load and the braking force stay.
  EXPECT_EQ(bloque_listado("     Sc Uniforme [kN/m2]  Carro [kN]  Fuerza de frenado [kN]", 3)[2],
            "            4.00                0.00         300.00");
}

TEST_F(ListadoDatosBJPrueba, LaNormaCeroDeLasChapasLoDiceBajoElAcero) {
  // The mark "0" keeps the nominal yield strength in thick plates (no reduction by thickness):
  // the listing says so under the steel's values; "EC3" (the reduction) adds no line.
  const std::string valores = "                        210000       355.00         1.10";
  for (const auto& [marca, linea] :
       std::vector<std::pair<std::string, std::string>>{
           {"0",
            "     Norma 0: chapas de más de 40 mm con el límite elástico nominal, sin reducción "
            "por espesor"},
           {"EC3", ""}}) {
    // Both marks go through the same checks, so a failure needs the mark beside it to tell which
    // turn it came from.
    SCOPED_TRACE(marca);
    prepara_obra_listado(1);
    // The data give strength, coefficient and modulus, in that order and ten times the listed
    // size: 3550, 1.1 and 2100000 appear as 210000, 355.00 and 1.10. The mark is the fourth field
    // of the line.
    cambia({{"**CARACTERISTICAS_MATERIALES", 5, "3550 1.1 2100000 " + marca}});
    escribe_obra(estaciones_);
    escribe_listado_datos_bj();
    // The second line is either the note or the blank that normally closes the table, so the empty
    // text for "EC3" is a real check that nothing was added.
    EXPECT_EQ(bloque_listado(valores, 2), (std::vector<std::string>{valores, linea}));
  }
}

TEST_F(ListadoDatosBJPrueba, UnBloqueQueFaltaDetieneSinEscribirNada) {
  prepara_obra_listado(1);
  cambia({{"**DESCENSO_DE_APOYOS", 0, "**OTRO_BLOQUE"}});
  escribe_obra(estaciones_);
  // Only the listing runs inside the call that catches the halt; the job is written before it. The
  // message must name both the missing key and the data file searched.
  EXPECT_EQ(detencion([] { escribe_listado_datos_bj(); }),
            "No se encontró **DESCENSO_DE_APOYOS en " + ruta_pantalla(sistema("obra.RUd")));
  // The halt must leave no partial listing behind. This holds as a check only if the test's folder
  // has no obra.DAT from an earlier run.
  EXPECT_FALSE(std::filesystem::exists(host("obra.DAT")));
}

}  // namespace
