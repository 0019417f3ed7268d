#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/tablas_columnas.hpp"
#include "common/tests/ayuda_pruebas.hpp"

namespace {

// The lines of a file as the system writes them (CR LF after each one).
std::string crlf(std::initializer_list<std::string> lineas) {
  std::string s;
  for (const auto& l : lineas) s += l + "\r\n";
  return s;
}

std::vector<double> valores(const TMatrizX& m) { return std::vector<double>(m.begin(), m.end()); }

class PruebaTablasColumnas : public PruebaConCarpeta {
 protected:
  // Copies a fixture into the temporary folder (the sorted copy is written beside it).
  void copia_dato(const std::string& nombre) {
    std::filesystem::copy_file(std::filesystem::path(DATOS_PRUEBA) / nombre, host(nombre));
  }
  bool existe(const std::string& nombre) const { return std::filesystem::exists(host(nombre)); }
};

// ----- Reading columns ------------------------------------------------------------------------

TEST_F(PruebaTablasColumnas, LeeTresColumnasHastaFilaCorta) {
  escribe_bytes("t.DB", crlf({"Titulo", "..", "1 2 3", "4 5 6", "7 8", "10 11 12", "EOD"}));
  // Old contents must not survive: the short row gets a true 0 and the arrays one entry a row.
  TMatrizX a(5, 9.0), b(5, 9.0), c(5, 9.0);
  lee_columnas_hasta_eod("t.DB", "..", 1, 2, 3, a, b, c);
  EXPECT_EQ(valores(a), (std::vector<double>{1, 4, 7}));
  EXPECT_EQ(valores(b), (std::vector<double>{2, 5, 8}));
  EXPECT_EQ(valores(c), (std::vector<double>{3, 6, 0}));
  // Column b missing: added with b and c 0, reading ends.
  lee_columnas_hasta_eod("t.DB", "..", 1, 3, 2, a, b, c);
  EXPECT_EQ(valores(a), (std::vector<double>{1, 4, 7}));
  EXPECT_EQ(valores(b), (std::vector<double>{3, 6, 0}));
  EXPECT_EQ(valores(c), (std::vector<double>{2, 5, 0}));
  EXPECT_TRUE(avisos().avisos.empty());
}

TEST_F(PruebaTablasColumnas, LeeColumnasFinDelBloque) {
  struct Caso {
    const char* nombre;
    std::string contenido;
    std::vector<double> a, b, c;
  };
  const Caso casos[] = {
      // Columns in any order; the end mark by containment; nothing after it is read.
      {"marca de fin",
       crlf({"[T]", "1 2 3", "4 5 6", "  fin EOD  ", "7 8 9"}), {3, 6}, {1, 4}, {2, 5}},
      // A blank line has no column a: not added, reading ends.
      {"linea en blanco", crlf({"[T]", "1 2 3", "", "4 5 6", "EOD"}), {3}, {1}, {2}},
      // A row without column a: not added, reading ends.
      {"sin columna a", crlf({"[T]", "1 2 3", "4 5", "7 8 9"}), {3}, {1}, {2}},
      // No end mark: up to the end of the file (last line without its break).
      {"sin marca", "[T]\r\n1 2 3\r\n4 5 6", {3, 6}, {1, 4}, {2, 5}},
      // A field that is not a number reads as -1000.
      {"no numerico", crlf({"[T]", "1 abc 3", "EOD"}), {3}, {1}, {-1000}},
      // A block without rows gives empty arrays.
      {"bloque vacio", crlf({"[T]", "EOD", "1 2 3"}), {}, {}, {}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    escribe_bytes("t.DB", caso.contenido);
    TMatrizX a(2, 9.0), b(2, 9.0), c(2, 9.0);
    lee_columnas_hasta_eod("t.DB", "[T]", 3, 1, 2, a, b, c);
    EXPECT_EQ(valores(a), caso.a);
    EXPECT_EQ(valores(b), caso.b);
    EXPECT_EQ(valores(c), caso.c);
  }
}

TEST_F(PruebaTablasColumnas, SinCabeceraOSinArchivoDejaLasColumnas) {
  escribe_bytes("t.DB", crlf({"Titulo", "1 2 3", "EOD"}));
  TMatrizX a(2, 9.0), b(1, 8.0), c;
  lee_columnas_hasta_eod("t.DB", "[NO]", 1, 2, 3, a, b, c);
  lee_columnas_filtradas_eod("t.DB", "[NO]", 1, 2, 3, -999, -999, a, b, c);
  EXPECT_EQ(valores(a), (std::vector<double>{9, 9}));
  EXPECT_EQ(valores(b), (std::vector<double>{8}));
  EXPECT_TRUE(c.empty());
  EXPECT_TRUE(avisos().avisos.empty());

  // A missing file: the open error, the arrays as they were, no exception and no error left
  // pending for the next reader.
  lee_columnas_hasta_eod("falta.DB", "[T]", 1, 2, 3, a, b, c);
  lee_columnas_filtradas_eod("falta.DB", "[T]", 1, 2, 3, -999, -999, a, b, c);
  EXPECT_EQ(valores(a), (std::vector<double>{9, 9}));
  EXPECT_EQ(avisos().textos(),
            (std::vector<std::string>{
                "Error 2 (no existe el fichero) en la apertura del fichero falta.DB",
                "Error 2 (no existe el fichero) en la apertura del fichero falta.DB"}));
  EXPECT_EQ(resultado_es(), 0);
}

TEST_F(PruebaTablasColumnas, LeeColumnasFiltradas) {
  // x in field 2, y in field 3, weight in field 4; no data: x -999, y -555.
  escribe_bytes("t.DB", crlf({"Titulo", "[E]",
                              "a 1.0 10.0 2.0",
                              "a",                      // no x: skipped, reading goes on
                              "b -999.0000001 5.0 3",   // x is no data: dropped
                              "c 2.0 -555 4",           // y is no data: dropped
                              "d 3.0 30.0",             // no weight: 1.0
                              "e 4.0",                  // no y: kept with y 0, last row read
                              "f 5.0 50.0 5", "EOD"}));
  TMatrizX x(4, 9.0), y(4, 9.0), w(4, 9.0);
  lee_columnas_filtradas_eod("t.DB", "[E]", 2, 3, 4, -999, -555, x, y, w);
  EXPECT_EQ(valores(x), (std::vector<double>{1, 3, 4}));
  EXPECT_EQ(valores(y), (std::vector<double>{10, 30, 0}));
  EXPECT_EQ(valores(w), (std::vector<double>{2, 1, 1}));
}

TEST_F(PruebaTablasColumnas, LeeColumnasFiltradasCasosLimite) {
  struct Caso {
    const char* nombre;
    std::string contenido;
    std::vector<double> x, y, w;
  };
  const Caso casos[] = {
      // The last row, cut short of y, is still filtered on its x.
      {"fila corta sin dato", crlf({"[E]", "1 10", "-999", "3 30"}), {1}, {10}, {1}},
      // Just outside the tolerance is data.
      {"fuera de tolerancia", crlf({"[E]", "-999.00001 10", "1 -999", "EOD"}), {-999.00001},
       {10}, {1}},
      // The end mark ends the block; rows after it are not read.
      {"marca de fin", crlf({"[E]", "1 10", "xEODx", "2 20"}), {1}, {10}, {1}},
      {"bloque vacio", crlf({"[E]", "EOD"}), {}, {}, {}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    escribe_bytes("t.DB", caso.contenido);
    TMatrizX x(3, 9.0), y(3, 9.0), w(3, 9.0);
    lee_columnas_filtradas_eod("t.DB", "[E]", 1, 2, 3, -999, -999, x, y, w);
    EXPECT_EQ(valores(x), caso.x);
    EXPECT_EQ(valores(y), caso.y);
    EXPECT_EQ(valores(w), caso.w);
  }
}

// ----- Sorted copies ------------------------------------------------------------------------

TEST_F(PruebaTablasColumnas, OrdenaArchivoPorCampo) {
  // Key in field 2. "corta" has no field 2 (key 0); "abc" is no number (key -1000).
  const std::string datos = crlf({"Titulo del analisis", "Ensayo 3", "..", "n x",
                                  "A 2.5", "B -1", "corta", "C 10", "D abc", "E 0.5"});
  escribe_bytes("Analisis1.DB", datos);

  ordena_archivo_por_campo("Analisis1.DB", "..", 2, true, true);
  EXPECT_EQ(lee_bytes("Analisis1.DB.ORD"),
            crlf({"Titulo del analisis", "Ensayo 3", "..",
                  "D abc", "B -1", "corta", "E 0.5", "A 2.5", "C 10"}));

  // Descending, without skipping: the line after the header is sorted too ("n x": key -1000).
  ordena_archivo_por_campo("Analisis1.DB", "..", 2, false, false);
  EXPECT_EQ(lee_bytes("Analisis1.DB.ORD"),
            crlf({"Titulo del analisis", "Ensayo 3", "..",
                  "C 10", "A 2.5", "E 0.5", "corta", "B -1", "n x", "D abc"}));
  EXPECT_EQ(lee_bytes("Analisis1.DB"), datos);
  EXPECT_TRUE(avisos().avisos.empty());
}

TEST_F(PruebaTablasColumnas, ClavesIgualesConservanElOrdenDelArchivo) {
  // Keys 2, 2, 1: an exchange of every pair i < j would put B before A.
  escribe_bytes("t.DB", crlf({"..", "A 2", "B 2", "C 1"}));
  ordena_archivo_por_campo("t.DB", "..", 2, false, true);
  EXPECT_EQ(lee_bytes("t.DB.ORD"), crlf({"..", "C 1", "A 2", "B 2"}));
  ordena_archivo_por_campo("t.DB", "..", 2, false, false);
  EXPECT_EQ(lee_bytes("t.DB.ORD"), crlf({"..", "A 2", "B 2", "C 1"}));

  // Many ties in both directions: the same order as a stable sort by key.
  std::mt19937 azar(7);
  std::vector<std::pair<int, std::string>> filas;
  std::string contenido = "..\r\n";
  for (int i = 0; i < 300; ++i) {
    const int clave = static_cast<int>(azar() % 9) - 4;
    filas.emplace_back(clave, "fila" + std::to_string(i) + " " + std::to_string(clave));
    contenido += filas.back().second + "\r\n";
  }
  escribe_bytes("t.DB", contenido);
  for (const bool ascendente : {true, false}) {
    auto esperadas = filas;
    std::stable_sort(esperadas.begin(), esperadas.end(), [&](const auto& p, const auto& q) {
      return ascendente ? p.first < q.first : p.first > q.first;
    });
    std::string esperado = "..\r\n";
    for (const auto& f : esperadas) esperado += f.second + "\r\n";
    ordena_archivo_por_campo("t.DB", "..", 2, false, ascendente);
    EXPECT_EQ(lee_bytes("t.DB.ORD"), esperado) << (ascendente ? "ascendente" : "descendente");
  }
}

TEST_F(PruebaTablasColumnas, SinCabeceraNoQuedaCopiaOrdenada) {
  escribe_bytes("t.DB", crlf({"Titulo", "A 2", "B 1"}));
  escribe_bytes("t.DB.ORD", "copia anterior\r\n");  // an old sorted copy goes too
  ordena_archivo_por_campo("t.DB", "..", 2, false, true);
  EXPECT_FALSE(existe("t.DB.ORD"));
  ordena_bloques_eod("t.DB", "[NO]", 2, true);
  EXPECT_FALSE(existe("t.DB.ORD"));
  EXPECT_TRUE(avisos().avisos.empty());

  // A missing data file: the open error and no sorted copy, no exception.
  ordena_archivo_por_campo("falta.DB", "..", 2, false, true);
  ordena_bloques_eod("falta.DB", "..", 2, true);
  EXPECT_FALSE(existe("falta.DB.ORD"));
  EXPECT_EQ(avisos().textos(),
            (std::vector<std::string>{
                "Error 2 (no existe el fichero) en la apertura del fichero falta.DB",
                "Error 2 (no existe el fichero) en la apertura del fichero falta.DB"}));
  EXPECT_EQ(resultado_es(), 0);
}

TEST_F(PruebaTablasColumnas, OrdenaPrimerBloque) {
  copia_dato("tabla_bloques.DB");
  const std::string antes = lee_bytes("tabla_bloques.DB");
  // The title line holding "EOD" stays where it is; only the block after the header is sorted,
  // the end mark is written once (in ascending order it would come last, key 0 against negative
  // keys) and the later block is copied unchanged. Accented bytes go through untouched.
  const std::string titulo = "Ensayos de fisuraci\xF3n - perfil GEOD\xC9SICO";
  ordena_bloques_eod("tabla_bloques.DB", "[ABERTURAS mm]", 3, true);
  EXPECT_EQ(lee_bytes("tabla_bloques.DB.ORD"),
            crlf({titulo, "Viga V-3", "[ABERTURAS mm]", "2  0.10  -5.0", "4  0.10  -5.0",
                  "1  0.30  -2.0", "3  0.20  -1.0", "EOD", "[CARGAS kN]", "1  50.0", "2  10.0",
                  "EOD"}));
  ordena_bloques_eod("tabla_bloques.DB", "[ABERTURAS mm]", 2, false);
  EXPECT_EQ(lee_bytes("tabla_bloques.DB.ORD"),
            crlf({titulo, "Viga V-3", "[ABERTURAS mm]", "1  0.30  -2.0", "3  0.20  -1.0",
                  "2  0.10  -5.0", "4  0.10  -5.0", "EOD", "[CARGAS kN]", "1  50.0", "2  10.0",
                  "EOD"}));
  EXPECT_EQ(lee_bytes("tabla_bloques.DB"), antes);
  EXPECT_TRUE(avisos().avisos.empty());
}

TEST_F(PruebaTablasColumnas, OrdenaBloqueCasosLimite) {
  struct Caso {
    const char* nombre;
    std::string cab;
    std::string contenido;
    std::string esperado;
  };
  const Caso casos[] = {
      // No end mark: the rows up to the end of the file are the block, and no mark is added.
      {"sin marca", "[B]", crlf({"T", "[B]", "x 3", "y", "z -1"}),
       crlf({"T", "[B]", "z -1", "y", "x 3"})},
      // The file ends right after the header: nothing to sort, the copy is the file itself.
      {"termina en la cabecera", "[B]", crlf({"T", "[B]"}), crlf({"T", "[B]"})},
      // The header text is written in place of the header line found by containment.
      {"cabecera contenida", "[B]", crlf({"T", "  [B] kN", "x 3", "y 1", "EOD", "fin"}),
       crlf({"T", "[B]", "y 1", "x 3", "EOD", "fin"})},
      // The search starts from the buffer "XXXYYYZZZ": a header contained in it is found before
      // the first line, so the whole file up to the end mark is the block (the title line too,
      // key 0), whether or not a line of the file holds the header.
      {"cabecera en el buffer inicial", "YYZ", crlf({"Titulo", "a 2", "b -1", "EOD", "c 0"}),
       crlf({"YYZ", "b -1", "Titulo", "a 2", "EOD", "c 0"})},
      {"cabecera en el buffer y en el archivo", "X", crlf({"X 5", "a 2", "EOD"}),
       crlf({"X", "a 2", "X 5", "EOD"})},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    escribe_bytes("t.DB", caso.contenido);
    ordena_bloques_eod("t.DB", caso.cab, 2, true);
    EXPECT_EQ(lee_bytes("t.DB.ORD"), caso.esperado);
  }
  EXPECT_TRUE(avisos().avisos.empty());
}

TEST_F(PruebaTablasColumnas, IntercambiaLineasPorClave) {
  TListaTextos lineas{"a", "b", "c"};
  TReales claves{3, 1, 3};
  EXPECT_TRUE(intercambia_lineas_por_clave(lineas, claves, true, 1, 0));
  EXPECT_EQ(lineas, (TListaTextos{"b", "a", "c"}));
  EXPECT_EQ(valores(claves), (std::vector<double>{1, 3, 3}));
  EXPECT_FALSE(intercambia_lineas_por_clave(lineas, claves, true, 2, 1));   // equal keys
  EXPECT_FALSE(intercambia_lineas_por_clave(lineas, claves, false, 2, 1));  // equal keys
  EXPECT_TRUE(intercambia_lineas_por_clave(lineas, claves, false, 2, 0));
  EXPECT_EQ(lineas, (TListaTextos{"c", "a", "b"}));
  EXPECT_THROW(intercambia_lineas_por_clave(lineas, claves, true, 3, 0), ErrorRango);
  EXPECT_THROW(intercambia_lineas_por_clave(lineas, claves, true, 1, -1), ErrorRango);
}

}  // namespace
