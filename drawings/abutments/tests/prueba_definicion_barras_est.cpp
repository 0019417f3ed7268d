/*
 * Checks the bar definition text of an abutment at three levels: single fields and lines against
 * hand-padded strings, one block with its position numbers, and the complete pair of files for
 * five body types. The formatter tests need no files. The others write through the fixture's
 * folder, read the bytes back and compare them, line ends included. The writer also reports on the
 * shared memo list, so a test that runs it repeatedly has to clear that list first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "drawings/abutments/definicion_barras_est.hpp"
#include "drawings/abutments/tests/ayuda_barras_est.hpp"
#include "drawings/abutments/tests/ayuda_estribos.hpp"

namespace {

struct CasoExponencialDefBarras {
  double valor;
  const char* texto;
};

// The first field of every line of an Aux file (its position numbers).
std::vector<int> posiciones_aux_def_barras(const std::string& bytes) {
  std::vector<int> posiciones;
  std::size_t i = 0;
  // Empty input gives an empty list. A last line without a line end is still read, since i then
  // jumps to the end of the text.
  while (i < bytes.size()) {
    const std::size_t fin = bytes.find("\r\n", i);
    // The number has to start in the first column: a leading blank would leave an empty string, on
    // which stoi throws.
    posiciones.push_back(std::stoi(bytes.substr(i, bytes.find(' ', i) - i)));
    i = fin == std::string::npos ? bytes.size() : fin + 2;
  }
  return posiciones;
}

}  // namespace

TEST(DefinicionBarrasEst, ExponencialDosCifras) {
  // Each result is 10 characters wide, the first being a blank or the minus sign. The mantissa is
  // rounded before the exponent is settled: 9.96 becomes 10.0 and so 1.0E+0001, while 9.94 stays
  // 9.9E+0000.
  const CasoExponencialDefBarras casos[] = {
      {9.6, " 9.6E+0000"},  {9.7, " 9.7E+0000"},   {10.0, " 1.0E+0001"}, {8.766, " 8.8E+0000"},
      {18.6, " 1.9E+0001"}, {9.96, " 1.0E+0001"},  {9.94, " 9.9E+0000"}, {0.099, " 9.9E-0002"},
      {0.1, " 1.0E-0001"},  {-18.6, "-1.9E+0001"}, {-0.5, "-5.0E-0001"}, {0.0, " 0.0E+0000"},
  };
  for (const auto& c : casos) EXPECT_EQ(exponencial_barra_est(c.valor), c.texto) << c.valor;
  // A negative Y's sign takes the place of the separating blank.
  EXPECT_EQ(punto_relativo_barra_est(10.0, -9.6), " 1.0E+0001-9.6E+0000");
}

TEST(DefinicionBarrasEst, LineasDelBloque) {
  const std::string b15(15, ' ');
  // Two right-aligned fields of 20 with nothing between them: 15 blanks and 5 characters, then 14
  // and 6.
  EXPECT_EQ(punto_barra_est(1.5, -2.25), b15 + "1.500" + std::string(14, ' ') + "-2.250");
  EXPECT_EQ(texto_barra_est("0.450>0"), std::string(13, ' ') + "0.450>0");
  // With false the text is left unpadded, as the first field of a geometry line needs.
  EXPECT_EQ(texto_barra_est("0.450>0", false), "0.450>0");
  EXPECT_EQ(linea_geometria_est('4', {texto_barra_est("0.45>0", false), punto_barra_est(1, 2)}),
            "    4,0.45>0," + b15 + "1.000" + b15 + "2.000");
  // Builds the expected tail: five texts, each padded to 20 characters and preceded by a comma.
  const std::string t = [] {
    std::string s;
    for (const char* x : {"0.00 0.00", "0.00 0.00", "1000.00>0.00", "1000.00 0.00", "0.00 0.00"})
      s += "," + std::string(20 - std::string(x).size(), ' ') + x;
    return s;
  }();
  EXPECT_EQ(linea_marcador_est('1'), "    1" + t);
  EXPECT_EQ(linea_patillas_est(0.3, 90, 0.45, 270.5),
            b15 + "0.300" + " " + std::string(14, ' ') + "90.000" + " " + b15 + "0.450" + " " +
                std::string(13, ' ') + "270.500");
  EXPECT_EQ(cabecera_titulos_est(), "[nro_posi]");
  const std::string columnas = cabecera_columnas_est();
  // The first column is 5 wide and the other 14 take a blank plus 20 characters, 299 in all. The
  // data line below must have the same length to stay under these headings.
  EXPECT_EQ(columnas.size(), 5u + 14u * 21u);
  EXPECT_EQ(columnas.substr(0, 26), " PHI1" + std::string(19, ' ') + "S1");
  EXPECT_EQ(columnas.substr(columnas.size() - 21), std::string(18, ' ') + "+/-");

  grupo_barras item;
  item.PHI1 = 16;
  item.S1 = 0.2;
  item.L = 12.3456;
  item.VECES = 2;
  const std::string datos = linea_datos_est(item, "INF", '+', '-');
  ASSERT_EQ(datos.size(), 5u + 14u * 21u);
  // Columns count from 1 and the narrow first one is checked apart, so i starts at 2: col(3)
  // begins at character 5 + 21 = 26.
  auto col = [&](int i) { return datos.substr(5 + 21 * (i - 2), 21); };
  EXPECT_EQ(datos.substr(0, 5), "   16");
  EXPECT_EQ(col(2), " " + b15 + "0.200");
  // This column prints its -1000 without decimals, while column 6 prints it with three.
  EXPECT_EQ(col(3), " " + b15 + "-1000");
  EXPECT_EQ(col(4), " " + std::string(14, ' ') + "12.346");
  EXPECT_EQ(col(6), " " + std::string(11, ' ') + "-1000.000");
  EXPECT_EQ(col(7), " " + std::string(17, ' ') + "INF");
  EXPECT_EQ(col(11), " " + std::string(19, ' ') + "2");
  EXPECT_EQ(col(12), " " + std::string(17, ' ') + "CIM");
  EXPECT_EQ(col(13), " " + std::string(17, ' ') + "100");
  EXPECT_EQ(col(14), " " + std::string(19, ' ') + "+");
  EXPECT_EQ(col(15), " " + std::string(19, ' ') + "-");
}

class PruebaDefinicionBarrasEst : public PruebaEstribos {};

TEST_F(PruebaDefinicionBarrasEst, BloqueDeDosGruposUsaDosPosiciones) {
  ayuda_barras_be::ArchivosBarrasBe a(sistema("b.Aux"), sistema("b.tMp1"), 21);
  ASSERT_TRUE(a.aux_creado);
  ASSERT_TRUE(a.tmp1_creado);
  bloque_barras_est bloque;
  bloque.etiqueta = "armadura_muro.h_cara_exterior";
  bloque.cara = "SUP";
  // Each group takes one number, here 21 and 22, but the Aux file gets a single line per block,
  // with the number of its first group.
  bloque.grupos = {{"    1,a", "    1,b", "    1,c", "h1"},
                   {"    4,d", "    4,e", "    4,f", "h2"}};
  escribe_bloque_barras_est(a.salida, bloque);
  // Only the first group stays, so the second block takes just number 23.
  bloque.grupos.resize(1);
  escribe_bloque_barras_est(a.salida, bloque, false);
  // Closing returns the next free number: 21 + 2 + 1 = 24.
  EXPECT_EQ(a.cierra(), 24);
  EXPECT_EQ(lee_bytes("b.Aux"),
            "21          datos_armadura[n_secc].armadura_muro.h_cara_exterior\r\n"
            "23          datos_armadura[n_secc].armadura_muro.h_cara_exterior\r\n");
  const std::string datos = linea_datos_est(bloque.item, "SUP", '+', '+');
  EXPECT_EQ(lee_bytes("b.tMp1"), "#21\r\n" + datos + "\r\n    1,a\r\n    1,b\r\n    1,c\r\nh1\r\n" +
                                     "    4,d\r\n    4,e\r\n    4,f\r\nh2\r\n.\r\n#23\r\n" +
                                     datos + "\r\n    1,a\r\n    1,b\r\n    1,c\r\nh1\r\n.\r\n");
  // One memo line after the first block (at the next free number), none after the second.
  EXPECT_EQ(memo_estribos, std::vector<std::string>{"Generando armadura 23"});
}

// The families in their order and ranges, by body type: foundation (1-20, none for EFL), wall or
// bearing beam (from 21), right wing (51), left wing (65), corbel and parapet (80-87) and the
// shaft of EAB and SAB (88-96), the bearing plinths and corbel reinforcement (98-100), the
// transition slab (110-113). Numbers 101 to 109 are never used.
TEST_F(PruebaDefinicionBarrasEst, FamiliasSegunCuerpoYCimentacion) {
  struct Caso {
    const char* cuerpo;
    std::vector<int> cimiento;       // Aux positions below 21
    std::vector<int> mensula_fuste;  // Aux positions 80 to 97
  };
  const Caso casos[] = {
      {"EC1", {1, 2, 3, 4, 5}, {80, 81, 84, 85}},
      {"EC2", {1, 2, 3, 4, 5}, {80, 81, 84, 85}},
      {"EAB", {1, 2, 3, 4, 5}, {80, 81, 84, 85, 88, 89, 92}},
      {"SAB", {1, 2, 3, 4, 5}, {80, 81, 84, 85, 88, 90, 93}},
      {"EFL", {}, {80, 81, 84, 85}},
  };
  TAletasEstribos aletas;
  Ptos puntos;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.cuerpo);
    // Without this the search for "Generando armadura 98" below would stop at a line left by the
    // previous body type.
    memo_estribos.clear();
    TGeometriaEstribos geometria;
    geometria[1].tipo = c.cuerpo;
    // Numbers where the bearing beam and the shaft build lengths from the texts.
    geometria[1].NF = "1";
    geometria[1].Bt = "1.0";
    geometria[1].Bs = geometria[1].Bi = "1.5";
    geometria[1].CF = "2.0";
    geometria[1].SF = "3.0";
    geometria[1].numero_apoyos = 2;
    TArmadurasEstribos armadura;
    armadura[1].tipo_estribo = c.cuerpo;
    armadura[1].tipo_cimentacion = "DIR";
    armadura[1].tipo_aleta_derecha = "ALE";
    armadura[1].tipo_aleta_izquierda = "MVL";
    escribe_definicion_barras_est(1, geometria, aletas, puntos, armadura);
    const std::string aux = lee_bytes("obra1Barra.Aux");
    const std::string tmp1 = lee_bytes("obraMed1.tMp1");
    const std::vector<int> p = posiciones_aux_def_barras(aux);
    ASSERT_FALSE(p.empty());
    // Together these demand strictly rising numbers: is_sorted alone would accept a repeated one.
    EXPECT_TRUE(std::is_sorted(p.begin(), p.end()) &&
                std::adjacent_find(p.begin(), p.end()) == p.end());
    // Both ends of the range are included.
    const auto tramo = [&](int desde, int hasta) {
      std::vector<int> t;
      for (int x : p)
        if (x >= desde && x <= hasta) t.push_back(x);
      return t;
    };
    EXPECT_EQ(tramo(1, 20), c.cimiento);
    // Each window holds 14 numbers, so the one from 51 ends at 64, just before the left wing. Only
    // the first number of each family is fixed here.
    for (int inicio : {21, 51, 65}) {
      const std::vector<int> t = tramo(inicio, inicio + 13);
      ASSERT_FALSE(t.empty()) << inicio;
      EXPECT_EQ(t.front(), inicio);
    }
    EXPECT_EQ(tramo(80, 97), c.mensula_fuste);
    // The range runs on to 200 so that a number from 101 to 109, or one above 113, would also
    // fail.
    EXPECT_EQ(tramo(98, 200), (std::vector<int>{98, 99, 100, 110, 111, 112, 113}));
    // The last block must be closed by its line with a single dot.
    EXPECT_EQ(tmp1.substr(tmp1.size() - 3), ".\r\n");
    // The plinths announce their start twice, the transition slab once; the last line is 114.
    const auto i98 = std::find(memo_estribos.begin(), memo_estribos.end(), "Generando armadura 98");
    ASSERT_NE(i98, memo_estribos.end());
    EXPECT_EQ(*(i98 + 1), "Generando armadura 98");
    const auto i110 = std::find(i98, memo_estribos.end(), "Generando armadura 110");
    ASSERT_NE(i110, memo_estribos.end());
    // The memo names the next free number: after 98 to 100 that is 101, although the slab then
    // jumps to 110.
    EXPECT_EQ(*(i110 - 1), "Generando armadura 101");
    EXPECT_EQ(memo_estribos.back(), "Generando armadura 114");
    // The switches of the data form reach the plinths (stirrups: VECES the bearing count).
    EXPECT_EQ(armadura[1].armadura_apoyos[1].VECES, 2);
    EXPECT_EQ(armadura[1].armadura_losa_transicion[3].VECES, 2);

    // A second run truncates and writes the same bytes.
    escribe_definicion_barras_est(1, geometria, aletas, puntos, armadura);
    // The armadura goes in as the first run left it, so these checks also show that running on it
    // again does not alter the output.
    EXPECT_EQ(lee_bytes("obra1Barra.Aux"), aux);
    EXPECT_EQ(lee_bytes("obraMed1.tMp1"), tmp1);
  }
}

TEST_F(PruebaDefinicionBarrasEst, CarpetaInexistenteEsErrorDeES) {
  TGeometriaEstribos geometria;
  TAletasEstribos aletas;
  Ptos puntos;
  TArmadurasEstribos armadura;
  armadura[1].tipo_estribo = "EFL";
  // The output path comes from this global, not from an argument. The folder is not created here,
  // so opening the files has to fail.
  BaseObra = sistema("no_existe\\obra");
  EXPECT_THROW(escribe_definicion_barras_est(1, geometria, aletas, puntos, armadura), ErrorES);
}
