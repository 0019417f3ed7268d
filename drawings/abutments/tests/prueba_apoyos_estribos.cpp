// The bearings of abutments 1 and 2 from "**APOYOS_DEFINITIVOS" and the bearing catalogue.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "drawings/abutments/apoyos_estribos.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// A small catalogue: a type-2 table whose denominations round (half to even) to 12, 13 and 14, a
// type-3 table, and a type-4 table whose row runs over two lines with text after its last number.
const char* const kApo_Catalogo =
    "catalogo de prueba\r\n"
    "**APOYOS_PL\r\n"
    "11.6 3 2 3 4 5 6 7 8 9 10 11 12 13 14 15\r\n"
    "12.5 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15\r\n"
    "13.4 2 2 3 4 5 6 7 8 9 10 11 12 13 14 15\r\n"
    "14.5 4 2 3 4 5 6 7 8 9 10 11 12 13 14 15\r\n"
    "**APOYOS_PF\r\n"
    "10 91 92 93 94 95 96 97 98 99 100 101 102 103 104\r\n"
    "12 101 102 103 0.25 105 106 107 108 109 110 111 112 113 114\r\n"
    "**APOYOS_PU\r\n"
    "14 201 202 203 204 205 206 207\r\n"
    "208 209 210 211 212 213 214 215 216 resto de la fila\r\n"
    "15 301 302 303 304 305 306 307 308 309 310 311 312 313 314 315 316\r\n";

// The data window as the bearing page sees it: the last text written into each cell.
class ApoVentanaGrabada : public VentanaDatosEstribos {
 public:
  // Entries are keyed by grid, column and row, so a second write to a cell replaces the first: a
  // test sees how the page ends up, not the sequence of writes.
  void pon_celda(const std::string& rejilla, int columna, int fila,
                 const std::string& valor) override {
    celdas[{rejilla, columna, fila}] = valor;
  }
  void pon_texto(const std::string& control, const std::string& valor) override {
    textos[control] = valor;
  }
  void muestra_rejilla(const std::string& rejilla, bool visible) override {
    visibles[rejilla] = visible;
  }
  // "(nada)" stands for a cell that received no write at all, which keeps it apart from one
  // written as "0" or as empty text.
  std::string celda(const std::string& rejilla, int columna, int fila) const {
    const auto it = celdas.find({rejilla, columna, fila});
    return it == celdas.end() ? std::string("(nada)") : it->second;
  }
  std::map<std::tuple<std::string, int, int>, std::string> celdas;
  std::map<std::string, std::string> textos;
  std::map<std::string, bool> visibles;
};

// Each test writes its own obra.CPA into the test folder and reads it back through the globals set
// here. The small catalogue goes into the same folder, because CarpetaPrograma points there as
// well.
class PruebaApoyosEstribos : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    ArchivoDatos = sistema("obra.CPA");
    CarpetaPrograma = sistema();
    // The memo is a global list, so it is emptied first; otherwise a line left by an earlier test
    // could satisfy apo_en_memo.
    LineasMenu.clear();
    escribe_bytes("LSTPOTS.DB", kApo_Catalogo);
  }
  void TearDown() override {
    // A test may have pointed this global at a window that lives on its own stack. That window is
    // gone by now, so the pointer must not outlive the test.
    VentanaEstribos = nullptr;
    PruebaConCarpeta::TearDown();
  }
  // Point file with the block for two spans: abutment 1, the pier, abutment 2.
  void apo_escribe_bloque(const std::string& estribo_1, const std::string& posiciones_1,
                          const std::string& estribo_2, const std::string& posiciones_2) {
    // Each support takes two lines: count, type and four values, then the positions. The pier's
    // pair lies between the abutments, so a reader that failed to skip it would report 9 bearings
    // for abutment 2. The **OTRO block in front makes the reader look for the header instead of
    // starting at the top.
    escribe_bytes("obra.CPA", "**OTRO\r\n1\r\n**APOYOS_DEFINITIVOS\r\n" + estribo_1 + "\r\n" +
                                  posiciones_1 + "\r\n9 1 10 10 10 10\r\n1 2 3\r\n" + estribo_2 +
                                  "\r\n" + posiciones_2 + "\r\n**FIN\r\n");
  }
  // The comparison is with the whole memo line, so the text passed must be complete, including any
  // number or name in it.
  bool apo_en_memo(const std::string& linea) const {
    return std::find(LineasMenu.begin(), LineasMenu.end(), linea) != LineasMenu.end();
  }
  TablaFija<datos_geometria_apoyos, 1, kMaxEstribos> apoyos;
  TablaFija<std::int32_t, 1, kMaxEstribos> numeros;
};

TEST_F(PruebaApoyosEstribos, ElastomericoYCatalogoFijoConSusConteos) {
  apo_escribe_bloque("3 1 63 300 400 45.5", "-2.5 0 2.5", "2 3 12.0 0.1 0.2 0.3", "-1");
  // The 7s are there to be overwritten: finding 0 from abutment 3 onwards proves that the reader
  // resets the entries it has no data for.
  for (int i = 1; i <= kMaxEstribos; ++i) numeros[i] = 7;
  lee_numero_apoyos_estribos(numeros, "**APOYOS_DEFINITIVOS", 2);
  lee_apoyos_estribos(apoyos, 2, "**APOYOS_DEFINITIVOS");
  EXPECT_EQ(numeros[1], 3);
  EXPECT_EQ(numeros[2], 2);
  for (int i = 3; i <= kMaxEstribos; ++i) EXPECT_EQ(numeros[i], 0);

  const auto& a = apoyos[1];
  EXPECT_EQ(a.numero_apoyos, "3");
  EXPECT_EQ(a.tipo_definitivo, "1");
  EXPECT_EQ(a.altura_bruta, "63");
  EXPECT_EQ(a.ancho, "300");
  EXPECT_EQ(a.largo, "400");
  // Numbers from the point file are normalised: a fraction gets three decimals (45.5 becomes
  // "45.500"), while a whole value has none (63 stays "63", 12.0 becomes "12").
  EXPECT_EQ(a.altura_neta, "45.500");
  EXPECT_EQ(a.d[1], "-2.500");
  EXPECT_EQ(a.d[2], "0");
  EXPECT_EQ(a.d[3], "2.500");
  // A type 1 line puts its four values into the heights, width and length, so the catalogue fields
  // keep their "0".
  EXPECT_EQ(a.deno, "0");
  EXPECT_EQ(a.ws, "0");
  EXPECT_EQ(a.d0, "0");

  // Type 3: 15 numbers, h the ninth, dt "0", t6 untouched, ws from the row; a missing position "0".
  const auto& b = apoyos[2];
  EXPECT_EQ(b.deno, "12");
  EXPECT_EQ(b.L1, "0.100");
  EXPECT_EQ(b.deno_numero, "12");
  EXPECT_EQ(b.d0, "101");
  // The bearing line's last value, 0.3, does not survive here: the row found in the catalogue
  // replaces it with its own fifth number. That number is kept as the catalogue writes it, "0.25"
  // and not "0.250".
  EXPECT_EQ(b.ws, "0.25");
  EXPECT_EQ(b.h, "108");
  EXPECT_EQ(b.di, "109");
  EXPECT_EQ(b.tp, "112");
  EXPECT_EQ(b.tl, "113");
  EXPECT_EQ(b.bp, "114");
  EXPECT_EQ(b.dt, "0");
  EXPECT_EQ(b.t6, "0");
  EXPECT_EQ(b.altura_bruta, "0");
  EXPECT_EQ(b.d[1], "-1");
  EXPECT_EQ(b.d[2], "0");
  EXPECT_EQ(apoyos[3].numero_apoyos, "0");
  EXPECT_TRUE(avisos().avisos.empty());
}

// The catalogue shipped in the program folder (data/), the one the bridge programs and the piers
// read: a fixed and a guided bearing take their rows whole, in millimetres and kN.
TEST_F(PruebaApoyosEstribos, ElCatalogoDeLaCarpetaDelPrograma) {
  // This replaces the folder chosen in SetUp, so the small catalogue is not used. The expected
  // values below therefore depend on the rows in data/ and must change with them.
  CarpetaPrograma = ruta_sistema(std::filesystem::path(RAIZ_FUENTES) / "data");
  apo_escribe_bloque("2 3 1000 650 650 95", "-1 1", "1 4 30000 0 0 80", "0");
  lee_apoyos_estribos(apoyos, 2, "**APOYOS_DEFINITIVOS");
  EXPECT_FALSE(apo_en_memo("Error"));
  const auto& f = apoyos[1];
  // The fields are listed in the order of a type 4 row, which has dt and t6 between tp and tl. A
  // type 3 row lacks both, hence the two "0" before the last two values expected for the fixed
  // bearing.
  const std::vector<std::string> fijo = {f.deno_numero, f.d0, f.da, f.ta, f.ws, f.ls, f.th, f.v,
                                         f.h,           f.di, f.tb, f.tr, f.tp, f.dt, f.t6, f.tl,
                                         f.bp};
  EXPECT_EQ(fijo, (std::vector<std::string>{"1000", "250", "310", "25", "60", "240", "105", "1000",
                                            "100", "200", "25", "25", "30", "0", "0", "15",
                                            "350"}));
  const auto& g = apoyos[2];
  const std::vector<std::string> guiado = {g.deno_numero, g.d0, g.da, g.ta, g.ws, g.ls,
                                           g.th,          g.v,  g.h,  g.di, g.tb, g.tr,
                                           g.tp,          g.dt, g.t6, g.tl, g.bp};
  EXPECT_EQ(guiado, (std::vector<std::string>{"30000", "1130", "1350", "40", "80", "1190", "210",
                                              "30000", "4500", "1050", "40", "40", "55", "1000",
                                              "5", "25", "1230"}));
}

// The block's denomination is compared with the rounded one of each row, and the first match wins:
// 12 takes the 11.6 row although 12.5 also rounds to 12. Were 12.5 rounded up, 13 would stop at
// that row and give d0 "1" instead of the "2" of row 13.4.
TEST_F(PruebaApoyosEstribos, DenominacionRedondeadaAlPar) {
  struct Caso {
    std::string deno;
    std::string d0;
    std::string deno_numero;
  };
  // 11.6 gives 12; 12.5 gives 12, not 13; 14.5 gives 14.
  for (const Caso& c : std::vector<Caso>{{"12", "3", "11.6"}, {"13", "2", "13.4"},
                                         {"14", "4", "14.5"}}) {
    // Abutment 2 is given no bearings, so only the lookup for abutment 1 matters.
    apo_escribe_bloque("1 2 " + c.deno + " 1 1 9", "0", "0 0", "");
    lee_apoyos_estribos(apoyos, 2, "**APOYOS_DEFINITIVOS");
    EXPECT_EQ(apoyos[1].d0, c.d0) << c.deno;
    EXPECT_EQ(apoyos[1].deno_numero, c.deno_numero) << c.deno;
    EXPECT_EQ(apoyos[1].ws, "4") << c.deno;
    EXPECT_EQ(apoyos[1].t6, "13") << c.deno;
    // A type 2 row has 16 numbers and none of them is h, so h stays "0" and t6 is the fourteenth
    // number, 13.
    EXPECT_EQ(apoyos[1].h, "0") << c.deno;
  }
}

TEST_F(PruebaApoyosEstribos, FilaPartidaEnDosLineasYTablasSinFila) {
  apo_escribe_bloque("1 4 14 1 1 9", "0", "1 2 99 1 1 9", "0");
  lee_apoyos_estribos(apoyos, 2, "**APOYOS_DEFINITIVOS");
  const auto& a = apoyos[1];
  EXPECT_EQ(a.d0, "201");
  // The first line of row 14 ends after eight numbers, so h is the first value taken from the
  // continuation line. Reading stops after the seventeenth number, 216, and ignores the text
  // behind it.
  EXPECT_EQ(a.h, "208");
  EXPECT_EQ(a.dt, "213");
  EXPECT_EQ(a.t6, "214");
  EXPECT_EQ(a.tl, "215");
  EXPECT_EQ(a.bp, "216");
  // A denomination no row carries: the search stops at the next table, nothing is filled.
  EXPECT_EQ(apoyos[2].d0, "0");
  // With no row to overwrite it, ws still holds the last value of the bearing line, 9.
  EXPECT_EQ(apoyos[2].ws, "9");
  EXPECT_TRUE(apo_en_memo("No existe el apoyo 99 en **APOYOS_PL"));

  // A type without a table: read as a catalogue bearing, nothing looked up.
  apo_escribe_bloque("1 5 12 1 1 9", "0", "0 0", "");
  lee_apoyos_estribos(apoyos, 2, "**APOYOS_DEFINITIVOS");
  EXPECT_EQ(apoyos[1].deno, "12");
  // Denomination 12 does exist in the type 2 and type 3 tables, so the "0" shows that the type
  // alone decides whether a table is searched.
  EXPECT_EQ(apoyos[1].d0, "0");
}

TEST_F(PruebaApoyosEstribos, CatalogoOCabeceraAusentes) {
  std::filesystem::remove(host("LSTPOTS.DB"));
  apo_escribe_bloque("1 3 12 1 1 9", "0", "0 0", "");
  lee_apoyos_estribos(apoyos, 2, "**APOYOS_DEFINITIVOS");
  // A missing catalogue gives a notice but does not undo the reading: the data from the point
  // file, such as deno, remain.
  ASSERT_EQ(avisos().avisos.size(), 1u);
  EXPECT_EQ(avisos().avisos[0], (Aviso{TipoAviso::ErrorOk, "Archivo NO encontrado :lstpots.db"}));
  EXPECT_EQ(apoyos[1].deno, "12");
  EXPECT_EQ(apoyos[1].d0, "0");

  escribe_bytes("obra.CPA", "**OTRO\r\n1\r\n");
  numeros[1] = 5;
  lee_numero_apoyos_estribos(numeros, "**APOYOS_DEFINITIVOS", 2);
  lee_apoyos_estribos(apoyos, 2, "**APOYOS_DEFINITIVOS");
  EXPECT_EQ(numeros[1], 0);
  // The previous reading left "12" here, so "0" proves that the records are reset even when the
  // header is not found.
  EXPECT_EQ(apoyos[1].deno, "0");
  EXPECT_TRUE(apo_en_memo("No existe la cabecera **APOYOS_DEFINITIVOS"));
}

TEST_F(PruebaApoyosEstribos, MasDeQuinceApoyosSeRechazan) {
  // The two counts sit on either side of the limit: 16 is refused and 15 accepted. The refused
  // abutment's lines must still be consumed, or abutment 2 would be read from the wrong ones.
  apo_escribe_bloque("16 1 63 300 400 45", "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16",
                     "15 1 63 300 400 45", "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15");
  lee_numero_apoyos_estribos(numeros, "**APOYOS_DEFINITIVOS", 2);
  lee_apoyos_estribos(apoyos, 2, "**APOYOS_DEFINITIVOS");
  EXPECT_EQ(numeros[1], 0);
  EXPECT_EQ(numeros[2], 15);
  EXPECT_TRUE(apo_en_memo("Estribo 1: 16 apoyos; no se admiten más de 15"));
  // A refused abutment is left blank as a whole; its first 15 positions are not kept.
  EXPECT_EQ(apoyos[1].numero_apoyos, "0");
  EXPECT_EQ(apoyos[1].d[1], "0");
  EXPECT_EQ(apoyos[2].numero_apoyos, "15");
  EXPECT_EQ(apoyos[2].d[15], "15");
}

TEST_F(PruebaApoyosEstribos, TipoNoNumericoTerminaLaLectura) {
  apo_escribe_bloque("3 x 63 300 400 45", "0", "0 0", "");
  // The exception is caught by hand because its text is checked too; ADD_FAILURE covers the case
  // where nothing is thrown.
  try {
    lee_apoyos_estribos(apoyos, 2, "**APOYOS_DEFINITIVOS");
    ADD_FAILURE() << "no conversion error";
  } catch (const ErrorConversion& e) {
    EXPECT_STREQ(e.what(), "'x' no es un valor real válido");
  }
  // The memo line is written before the error reaches the caller, so both can be observed.
  EXPECT_TRUE(apo_en_memo("Error de conversión en **APOYOS_DEFINITIVOS"));
  // A count that is no whole number once normalised ("2.500") ends the reading as well.
  apo_escribe_bloque("2.5 1 63 300 400 45", "0", "0 0", "");
  EXPECT_THROW(lee_apoyos_estribos(apoyos, 2, "**APOYOS_DEFINITIVOS"), ErrorConversion);
}

TEST_F(PruebaApoyosEstribos, PaginaDeApoyosDeLaVentana) {
  ApoVentanaGrabada ventana;
  VentanaEstribos = &ventana;
  // Old text in a grid that this reading will not fill, since abutment 2 has pot bearings; only
  // the initial clearing can change it to "0".
  ventana.pon_celda("StringGrid8", 1, 10, "viejo");
  apo_escribe_bloque("3 1 63 300 400 45.5", "-2.5 0 2.5", "2 3 12.0 0.1 0.2 0.3", "-1");
  lee_apoyos_estribos(apoyos, 2, "**APOYOS_DEFINITIVOS");
  EXPECT_EQ(ventana.celda("StringGrid7", 1, 1), "3");
  EXPECT_EQ(ventana.celda("StringGrid7", 1, 7), "45.500");
  // Column 0 carries the labels and column 1 the values, so label and position must land in the
  // same row: d3 and 2.500 in row 11.
  EXPECT_EQ(ventana.celda("StringGrid7", 0, 11), "d3");
  EXPECT_EQ(ventana.celda("StringGrid7", 1, 11), "2.500");
  EXPECT_EQ(ventana.celda("StringGrid8", 1, 10), "0");  // cleared before reading
  EXPECT_EQ(ventana.celda("StringGrid17", 1, 2), "3");
  EXPECT_EQ(ventana.celda("StringGrid17", 1, 3), "12");
  EXPECT_EQ(ventana.celda("StringGrid17", 1, 7), "0.25");
  EXPECT_EQ(ventana.celda("StringGrid17", 1, 19), "108");
  EXPECT_EQ(ventana.celda("StringGrid17", 1, 21), "0");
  EXPECT_EQ(ventana.celda("StringGrid16", 1, 1), "(nada)");
  // Abutment 1 elastomeric, abutment 2 pot bearings: each shows the grid it filled.
  EXPECT_EQ(ventana.visibles, (std::map<std::string, bool>{{"StringGrid7", true},
                                                            {"StringGrid16", false},
                                                            {"StringGrid8", false},
                                                            {"StringGrid17", true}}));
  // The header of the block is mirrored in the toolbar's hidden edit.
  EXPECT_EQ(ventana.textos["Edit1"], "**APOYOS_DEFINITIVOS");

  // A missing header leaves the page as it was.
  escribe_bytes("obra.CPA", "**OTRO\r\n1\r\n");
  // The recordings are emptied so that anything found afterwards can only come from the second
  // reading. Unlike the records, which are reset, the window must receive no write, not even the
  // clearing one.
  ventana.celdas.clear();
  ventana.visibles.clear();
  lee_apoyos_estribos(apoyos, 2, "**APOYOS_DEFINITIVOS");
  EXPECT_EQ(ventana.celda("StringGrid17", 1, 3), "(nada)");
  EXPECT_TRUE(ventana.visibles.empty());
}

}  // namespace
