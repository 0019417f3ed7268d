/*
 * Checks the column readers on small result files written into the test folder. One reader sums a
 * column of numbers; the others copy two columns per record into a titled plot file, either scaled
 * or as they are. Each test writes its source, runs a reader, then compares the result and the
 * registered messages. A failed sum stops the caller, while a failed series only leaves a message.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/tests/ayuda_pruebas.hpp"
#include "vasmo/engine/columnas_vasmo.hpp"

namespace {

// Three head lines, then two records with two characters before their numbers.
const std::string kReacciones =
    "Programa\r\nArchivo: x\r\n--------\r\nR1 10 20 30\r\nR2 11 21 31\r\n";

class ColumnasVasmo : public PruebaConCarpeta {};

TEST_F(ColumnasVasmo, SumaDeColumna) {
  escribe_bytes("x.REA", kReacciones);
  struct Caso {
    int s, k;
    double total;
  };
  // With s = 0 both records count, so column 2 gives 20 + 21 = 41; with s = 1 only the first
  // record does, giving 20.
  for (const Caso& c : {Caso{0, 2, 41}, Caso{1, 2, 20}, Caso{0, 1, 21}, Caso{0, 3, 61}}) {
    // Starting from -1 shows that the sum replaces the caller's value instead of adding to it.
    double total = -1;
    suma_columna_resultados("x.REA", 3, 2, total, c.s, c.k);
    EXPECT_EQ(total, c.total) << c.s << " " << c.k;
  }
  EXPECT_TRUE(avisos().avisos.empty());
}

TEST_F(ColumnasVasmo, SumaDeColumnaSeDetieneAnteUnFallo) {
  escribe_bytes("mal.REA", "a\r\nb\r\nc\r\nR1 10 2x 30\r\nR2 11 21 31\r\n");
  double total = 0;
  EXPECT_EQ(detencion([&] { suma_columna_resultados("mal.REA", 3, 2, total, 0, 2); }),
            "Error de lectura en mal.REA");
  EXPECT_EQ(detencion([&] { suma_columna_resultados("falta.REA", 3, 2, total, 0, 2); }),
            "Error de lectura en falta.REA");
  EXPECT_EQ(total, 0.0);
  EXPECT_EQ(error_es_pendiente(), 0);
}

TEST_F(ColumnasVasmo, SeriesExtraidas) {
  escribe_bytes("x.SIG", "cabeza\r\nT  1.5  7 0.002\r\nT 30.25 8 -0.5\r\n");
  extrae_serie_escalada("x.SIG", "e1.txt", "Tensiones", 1, 1, 1, 0, 3, 0, 1, 1);
  EXPECT_EQ(lee_bytes("e1.txt"),
            "Tensiones\r\n"
            "          1.50000          0.002000\r\n"
            "         30.25000         -0.500000\r\n");
  // Factors 2 and 1000 apply to the first and second value of the pair: 1.5 becomes 3 and 0.002
  // becomes 2.
  extrae_serie_escalada("x.SIG", "e2.txt", "T", 1, 1, 1, 0, 3, 0, 2, 1000);
  EXPECT_EQ(lineas_host(host("e2.txt"))[1], "          3.00000          2.000000");
  extrae_serie_resultados("x.SIG", "r.txt", "T", 1, 1, 1, 0, 2, 0);
  EXPECT_EQ(lineas_host(host("r.txt"))[1], "             1.50         7.000000");
  EXPECT_TRUE(avisos().avisos.empty());

  escribe_bytes("vacio.SIG", "");
  extrae_serie_resultados("vacio.SIG", "v.txt", "Solo titulo", 0, 0, 1, 0, 2, 0);
  EXPECT_EQ(lee_bytes("v.txt"), "Solo titulo\r\n");
  EXPECT_TRUE(avisos().avisos.empty());
}

TEST_F(ColumnasVasmo, SeriesConFalloAvisanYSiguen) {
  // A short file (the title and head only) is not a failure; a malformed number or a missing
  // source is, and the caller goes on.
  escribe_bytes("corto.SIG", "cabeza\r\n");
  // Three head lines are asked for but the source has one, so it ends inside the head.
  extrae_serie_resultados("corto.SIG", "c.txt", "T", 3, 0, 1, 0, 2, 0);
  EXPECT_EQ(lee_bytes("c.txt"), "T\r\n");
  EXPECT_TRUE(avisos().avisos.empty());

  escribe_bytes("mal.SIG", "1 2\r\n3 x\r\n5 6\r\n");
  EXPECT_NO_THROW(extrae_serie_escalada("mal.SIG", "m.txt", "T", 0, 0, 1, 0, 2, 0, 1, 1));
  // The message names the plot file, not the source that held the bad number.
  EXPECT_EQ(ultimo_aviso(), "Error de lectura en m.txt");
  EXPECT_EQ(lineas_host(host("m.txt")).size(), 2u);  // the title and the first pair

  escribe_bytes("previo.txt", "no se toca\r\n");
  EXPECT_NO_THROW(extrae_serie_resultados("falta.SIG", "previo.txt", "T", 0, 0, 1, 0, 2, 0));
  EXPECT_EQ(ultimo_aviso(), "Error de lectura en previo.txt");
  // With no source to read, the existing plot file must keep its content.
  EXPECT_EQ(lee_bytes("previo.txt"), "no se toca\r\n");
  EXPECT_EQ(error_es_pendiente(), 0);
}

}  // namespace
