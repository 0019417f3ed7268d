/*
 * Checks matrix sizing, copy, transpose, sum, product, row echelon form and least squares against
 * small results worked out by hand. Matrices are built from nested lists, passed to the routine
 * under test and compared element by element, counts and storage included. Result matrices often
 * start with another size or with values such as 9 or 99, so that leftovers would show. Bad sizes
 * have two outcomes: a range exception, or a notice in the shared list together with a result of
 * zeros.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/matriz.hpp"
#include "common/tests/ayuda_pruebas.hpp"

namespace {

using Filas = std::vector<std::vector<double>>;

// The column count is taken from the first row, so the other rows must be at least that long: the
// loop reads them without a check. An empty list gives a matrix of 0 by 0.
TMatriz matriz(const Filas& filas) {
  TMatriz m;
  dimensiona_matriz(m, static_cast<int>(filas.size()),
                    filas.empty() ? 0 : static_cast<int>(filas[0].size()), 0.0);
  for (int i = 0; i < m.filas; ++i)
    for (int j = 0; j < m.columnas; ++j) m.datos[i][j] = filas[i][j];
  return m;
}

// Counts and elements (storage included) of m are those of `esperada`.
void espera_matriz(const TMatriz& m, const Filas& esperada, double tolerancia = 0.0) {
  // A failed ASSERT leaves this function only, and the calling test goes on. Here it keeps the
  // loops from indexing rows or columns that do not exist.
  ASSERT_EQ(m.filas, static_cast<int>(esperada.size()));
  ASSERT_EQ(m.datos.longitud(), m.filas);
  for (int i = 0; i < m.filas; ++i) {
    ASSERT_EQ(m.columnas, static_cast<int>(esperada[i].size()));
    ASSERT_EQ(m.datos[i].longitud(), m.columnas);
    for (int j = 0; j < m.columnas; ++j)
      EXPECT_NEAR(m.datos[i][j], esperada[i][j], tolerancia) << "[" << i << "][" << j << "]";
  }
}

class PruebaMatriz : public PruebaConCarpeta {};

TEST_F(PruebaMatriz, DimensionaRellenaYRedimensiona) {
  TMatriz m;
  EXPECT_EQ(m.filas, 0);
  EXPECT_EQ(m.columnas, 0);
  dimensiona_matriz(m, 2, 3, 1.5);
  espera_matriz(m, {{1.5, 1.5, 1.5}, {1.5, 1.5, 1.5}});
  dimensiona_matriz(m, 3, 1, -2.0);  // every element takes the new value, old ones included
  espera_matriz(m, {{-2.0}, {-2.0}, {-2.0}});
  // Three rows have the indices 0 to 2 and the single column has index 0, so both reads are one
  // past the end.
  EXPECT_THROW(m.datos[3][0], ErrorRango);
  EXPECT_THROW(m.datos[0][1], ErrorRango);
}

TEST_F(PruebaMatriz, CopiaYTraspuesta) {
  const TMatriz a = matriz({{1, 2, 3}, {4, 5, 6}});
  TMatriz b = matriz({{9}});
  // The target starts as 1 by 1 and takes the size of the source.
  copia_matriz(a, b);
  espera_matriz(b, {{1, 2, 3}, {4, 5, 6}});
  b.datos[0][0] = 7;  // a copy, not shared rows
  EXPECT_EQ(a.datos[0][0], 1);

  TMatriz t;
  traspone_matriz(a, t);
  espera_matriz(t, {{1, 4}, {2, 5}, {3, 6}});
}

TEST_F(PruebaMatriz, ElResultadoPuedeSerUnOperando) {
  TMatriz a = matriz({{1, 2}, {3, 4}});
  copia_matriz(a, a);
  espera_matriz(a, {{1, 2}, {3, 4}});
  // Writing straight into the operand would lose data here: once the 2 is overwritten by the 3,
  // nothing is left to put in the lower row.
  traspone_matriz(a, a);
  espera_matriz(a, {{1, 3}, {2, 4}});
  // First row: 1·1 + 3·2 = 7 and 1·3 + 3·4 = 15. If the 7 were stored in the operand before the
  // next element was worked out, that one would come out as 7·3 + 3·4 = 33.
  multiplica_matrices(a, a, a);
  espera_matriz(a, {{7, 15}, {10, 22}});
  suma_matrices(a, a, a);
  espera_matriz(a, {{14, 30}, {20, 44}});
}

TEST_F(PruebaMatriz, SumaYResta) {
  const TMatriz a = matriz({{1, 2, 3}, {4, 5, 6}});
  const TMatriz b = matriz({{0.5, -1, 10}, {0, 2, -6}});
  TMatriz c = matriz({{99, 99, 99, 99}});  // old size and values are replaced
  suma_matrices(a, b, c);
  espera_matriz(c, {{1.5, 1, 13}, {4, 7, 0}});
  resta_matrices(a, b, c);
  espera_matriz(c, {{0.5, 3, -7}, {4, 3, 12}});
}

TEST_F(PruebaMatriz, SumaDeTamanosDistintosEsErrorDeRango) {
  const TMatriz a = matriz({{1, 2, 3}, {4, 5, 6}});
  // Fewer columns, fewer rows, more columns and more rows than a. The odd matrix is the second
  // operand of the sum and the first of the difference, so the check must hold in both places.
  for (const Filas& otra : {Filas{{1, 2}, {3, 4}}, Filas{{1, 2, 3}},
                            Filas{{1, 2, 3, 4}, {5, 6, 7, 8}},
                            Filas{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}}) {
    TMatriz c;
    EXPECT_THROW(suma_matrices(a, matriz(otra), c), ErrorRango);
    EXPECT_THROW(resta_matrices(matriz(otra), a, c), ErrorRango);
  }
}

TEST_F(PruebaMatriz, Producto) {
  const TMatriz a = matriz({{1, 2, 3}, {4, 5, 6}});
  const TMatriz b = matriz({{1, 0}, {0, 1}, {2, -1}});
  TMatriz c;
  multiplica_matrices(a, b, c);
  // The first element is 1·1 + 2·0 + 3·2 = 7. A product of 2x3 by 3x2 is 2x2, and the reverse
  // order below gives 3x3.
  espera_matriz(c, {{7, -1}, {16, -1}});
  multiplica_matrices(b, a, c);
  espera_matriz(c, {{1, 2, 3}, {4, 5, 6}, {-2, -1, 0}});
  EXPECT_TRUE(avisos().avisos.empty());
}

TEST_F(PruebaMatriz, ProductoIncompatibleAvisaYDejaCeros) {
  const TMatriz a = matriz({{1, 2, 3}, {4, 5, 6}});
  TMatriz c = matriz({{5}});
  multiplica_matrices(a, a, c);
  // The result still takes the size of a product, rows of the first by columns of the second,
  // filled with zeros. Unlike the sum, a mismatch throws nothing, so the notice is what tells it
  // from a true zero product.
  espera_matriz(c, {{0, 0, 0}, {0, 0, 0}});
  ASSERT_EQ(avisos().avisos.size(), 1u);
  EXPECT_EQ(avisos().avisos[0],
            (Aviso{TipoAviso::Mensaje,
                   "No se pueden multiplicar dos matrices si el número de columnas de la primera "
                   "(3)\rno es igual al número de filas de la segunda (2)"}));
}

TEST_F(PruebaMatriz, FormaEscalonada) {
  struct Caso {
    const char* nombre;
    Filas a;
    Filas esperada;
  };
  // The largest absolute value of the column becomes the pivot and its row is divided by it. In
  // the last case 5 is chosen, giving 1 and 1.2; the rows below become 0, 0.8 and 0, 0.4 in some
  // order, and 0.8 is the next pivot. A column without a pivot does not use up a row, as the case
  // with a null first column shows.
  const Caso casos[] = {
      {"intercambia filas", {{0, 2}, {4, 6}}, {{1, 1.5}, {0, 1}}},
      {"segunda columna sin pivote", {{1, 2}, {2, 4}}, {{1, 2}, {0, 0}}},
      // |2| = |-2|: the upper row stays the pivot row (the lower one would give [1, -1.5]).
      {"empate conserva la fila superior", {{2, 1}, {-2, 3}}, {{1, 0.5}, {0, 1}}},
      {"primera columna nula", {{0, 1}, {0, 2}}, {{0, 1}, {0, 0}}},
      // Rows above a pivot are not reduced.
      {"rectangular", {{2, 4, 6, 2}, {1, 3, 5, 4}, {1, 1, 2, 0}},
       {{1, 2, 3, 1}, {0, 1, 2, 3}, {0, 0, 1, 2}}},
      {"mas filas que columnas", {{1, 2}, {3, 4}, {5, 6}}, {{1, 1.2}, {0, 1}, {0, 0}}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    const TMatriz a = matriz(caso.a);
    TMatriz e;
    escalona_matriz(a, e);
    espera_matriz(e, caso.esperada, 1e-12);
    espera_matriz(a, caso.a);  // the operand is left alone
  }
}

TEST_F(PruebaMatriz, MinimosCuadradosAjustaRectas) {
  // y = p0 + p1·t through (0, 1), (1, 3), (2, 5): exact.
  const TMatriz a = matriz({{1, 0}, {1, 1}, {1, 2}});
  // The result must come with one row for each column of a; its old values are replaced.
  TMatriz x = matriz({{9}, {9}});
  EXPECT_TRUE(minimos_cuadrados_matriz(a, matriz({{1}, {3}, {5}}), x));
  espera_matriz(x, {{1}, {2}}, 1e-12);
  // (0, 0), (1, 1), (2, 1): the least-squares line is 1/6 + t/2.
  EXPECT_TRUE(minimos_cuadrados_matriz(a, matriz({{0}, {1}, {1}}), x));
  espera_matriz(x, {{1.0 / 6}, {0.5}}, 1e-12);
  EXPECT_TRUE(avisos().avisos.empty());
}

TEST_F(PruebaMatriz, MinimosCuadradosSingularDevuelveFalsoYCeros) {
  // The second column is twice the first: no unique solution.
  const TMatriz a = matriz({{1, 2}, {2, 4}, {3, 6}});
  TMatriz x = matriz({{9}, {9}});
  // The return value is the only signal: no notice is added, and the zeros by themselves could
  // pass for a solution.
  EXPECT_FALSE(minimos_cuadrados_matriz(a, matriz({{1}, {2}, {3}}), x));
  espera_matriz(x, {{0}, {0}});
  // A column of zeros.
  EXPECT_FALSE(minimos_cuadrados_matriz(matriz({{1, 0}, {1, 0}}), matriz({{1}, {2}}), x));
  espera_matriz(x, {{0}, {0}});
  EXPECT_TRUE(avisos().avisos.empty());
}

TEST_F(PruebaMatriz, MinimosCuadradosConTamanosErroneos) {
  const TMatriz a = matriz({{1, 0}, {1, 1}, {1, 2}});
  // y with 2 rows for a of 3: the product's message, false and zeros.
  TMatriz x = matriz({{9}, {9}});
  EXPECT_FALSE(minimos_cuadrados_matriz(a, matriz({{1}, {2}}), x));
  espera_matriz(x, {{0}, {0}});
  EXPECT_EQ(avisos().avisos.size(), 1u);
  // x with fewer rows than a has columns: a range error, nothing written past it.
  TMatriz corta = matriz({{9}});
  EXPECT_THROW(minimos_cuadrados_matriz(a, matriz({{1}, {3}, {5}}), corta), ErrorRango);
}

}  // namespace
