// The *SEC_MIX_ block writer against the section reader: a section holding every part kind is
// read, written, and read back equal field by field; the block's lines against their layout.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bridges/composite/arrastre_tablero.hpp"
#include "bridges/composite/escritura_seccion_mixta.hpp"
#include "bridges/composite/tests/ayuda_arrastre.hpp"

namespace {

// Every "AE" kind 0 to 14, a slab, a bar layer and a half profile, in one block.
const std::vector<std::string> kArrastreTodasLasPartes = {
    "*SEC_MIX_7",
    "18",
    "1 300 100 120 40 35 25 20 0 0",
    "2 40 2 0 35 100 0",
    "2 1.2 180 15 37 140 1",
    "2 150 3 0 217 0 2 4",
    "2 20 2 0 10 5 3",
    "2 20 2 0 10 5 4",
    "2 20 2 0 10 5 5",
    "2 50 2 0 217 0 6 4",
    "2 1.2 180 15 37 140 7",
    "2 1.2 100 0 37 140 8",
    "2 1.2 100 0 37 140 9",
    "2 1.2 100 0 37 140 10",
    "2 1.2 100 0 37 140 11 c",
    "2 1.2 100 0 37 140 12 3 a",
    "2 1.2 100 30 37 140 13 2 b",
    "2 1.2 100 0 37 140 14 5 c",
    "3 2.01 40 5",
    "0 16 2 HEB200",
};

// Kinds, flags and names must match exactly; only the real fields get a tolerance. The index i
// does no more than label a failure with its part.
void arrastre_compara_partes(const parte_mixta& a, const parte_mixta& b, int i) {
  // The tolerance is scaled below by 1 + |a|, so it is absolute near zero and relative for large
  // values: 1e-12 for a field at 0, about 3e-10 for one at 300.
  const double t = 1e-12;
  EXPECT_EQ(a.tipo, b.tipo) << i;
  EXPECT_EQ(a.estado, b.estado) << i;
  EXPECT_EQ(a.rigidez, b.rigidez) << i;
  EXPECT_EQ(a.clase, b.clase) << i;
  EXPECT_EQ(a.caso_abolladura, b.caso_abolladura) << i;
  EXPECT_EQ(a.nombre_perfil, b.nombre_perfil) << i;
  // Pointers to members let one loop check all the real fields. A field left out of this table is
  // not compared, and a failure names its field by position from 0, so "campo 6" is ancho.
  const double parte_mixta::*campos[] = {
      &parte_mixta::resistencia, &parte_mixta::modulo, &parte_mixta::gamma,
      &parte_mixta::constante_hormigon_1, &parte_mixta::constante_hormigon_2,
      &parte_mixta::espesor, &parte_mixta::ancho, &parte_mixta::b1, &parte_mixta::b2,
      &parte_mixta::b3, &parte_mixta::b4, &parte_mixta::altura, &parte_mixta::e1,
      &parte_mixta::e2, &parte_mixta::e3, &parte_mixta::cota, &parte_mixta::axil,
      &parte_mixta::momento, &parte_mixta::limite_eficaz_inferior,
      &parte_mixta::limite_eficaz_superior, &parte_mixta::valor_adicional,
      &parte_mixta::separacion_rigidizadores, &parte_mixta::angulo,
      &parte_mixta::deformacion_limite_traccion, &parte_mixta::deformacion_limite_compresion,
      &parte_mixta::desplazamiento};
  for (std::size_t k = 0; k < std::size(campos); ++k)
    EXPECT_NEAR(a.*campos[k], b.*campos[k], t * (1.0 + std::fabs(a.*campos[k])))
        << "parte " << i << " campo " << k;
}

// Fixture for the round trip: it starts from the text block, not from a section built in memory,
// so both sections compared have passed through the reader.
class arrastre_Escritura : public arrastre_Prueba {
 protected:
  // Reads block n of the given lines, writes it as block (vano, posicion) and reads that back.
  void arrastre_ida_y_vuelta(seccion_mixta& leida, seccion_mixta& releida, int vano,
                             int posicion) {
    lee_seccion_mixta_tipo(seccion_escribe("ida.CPA", kArrastreTodasLasPartes), leida, 7);
    TArchivoTexto f;
    f.asigna(sistema("vuelta.MIX"));
    // A failed ASSERT leaves only this helper, not the calling test, which would go on with
    // releida unfilled.
    ASSERT_TRUE(f.crea());
    escribe_seccion_mixta(f, leida, vano, posicion);
    f.cierra();
    // The block number counts positions along the spans: with 10 divisions, span 2 and position 3
    // give (2 - 1)·10 + 3 = 13, which must agree with the number the writer puts in the header.
    lee_seccion_mixta_tipo(sistema("vuelta.MIX"), releida, (vano - 1) * DivisionesVano + posicion);
  }
};

TEST_F(arrastre_Escritura, toda_clase_de_parte_se_relee_igual_campo_a_campo) {
  // Global read by the round trip to number the block, so it must be set before the call.
  DivisionesVano = 10;
  seccion_mixta a, b;
  arrastre_ida_y_vuelta(a, b, 2, 3);
  // Fatal on purpose: the loop below indexes b.partes up to a.n_partes.
  ASSERT_EQ(b.n_partes, a.n_partes);
  EXPECT_EQ(b.n_almas, a.n_almas);
  EXPECT_EQ(b.tiene_losa_inferior, a.tiene_losa_inferior);
  EXPECT_EQ(b.ancho_losa_superior, a.ancho_losa_superior);
  for (int i = 1; i <= a.n_partes; ++i) arrastre_compara_partes(a.partes[i], b.partes[i], i);
  // The kinds whose extra fields the block must carry.
  EXPECT_EQ(b.partes[8].ancho, 100.0);          // kind 6: 50 × 4/2
  EXPECT_EQ(b.partes[14].caso_abolladura, U'a');  // kind 12
  EXPECT_EQ(b.partes[18].nombre_perfil, "HEB200");
}

TEST_F(arrastre_Escritura, el_bloque_sigue_su_formato_linea_a_linea) {
  DivisionesVano = 10;
  seccion_mixta a, b;
  arrastre_ida_y_vuelta(a, b, 2, 3);
  const auto l = arrastre_lineas("vuelta.MIX");
  // Two blank lines, the header, the part count and 18 parts: part i stands at l[i + 3].
  ASSERT_EQ(l.size(), 22u);
  EXPECT_EQ(l[0], "");
  EXPECT_EQ(l[1], "");
  EXPECT_EQ(l[2], "*SEC_MIX_13");
  EXPECT_EQ(l[3], "18");
  EXPECT_EQ(l[4], "1  300.0  100.0  120.0   40.0   35.0   25.0   20.0    0.0    0.0");
  EXPECT_EQ(l[5], "2  40.00   2.00   0.00  35.00 100.00 0");
  EXPECT_EQ(l[6], "2   1.20 180.00  15.00  37.00 140.00 1");
  EXPECT_EQ(l[7], "2 150.00   3.00   0.00 217.00   0.00 2   4");
  // Part 8 holds a width of 100 in memory, yet the line carries 50 again: the writer has to undo
  // the 4/2 applied on reading, or each round trip would double the width.
  EXPECT_EQ(l[11], "2  50.00   2.00   0.00 217.00   0.00 6   4");
  EXPECT_EQ(l[12], "2   1.20 180.00  15.00  37.00 140.00 7");
  EXPECT_EQ(l[16], "2   1.20 100.00   0.00  37.00 140.00 11 c");
  EXPECT_EQ(l[17], "2   1.20 100.00   0.00  37.00 140.00 12   3 a");
  // The input line gave three values after the kind; the writer adds a fourth, here 0.0.
  EXPECT_EQ(l[20], "3   2.01   40.0    5.0    0.0");
  EXPECT_EQ(l[21], "0  16 2.0E+0000   HEB200");
}

TEST_F(arrastre_Escritura, un_perfil_reducido_por_arrastre_se_relee_reducido) {
  // HEB200 of data/IH.PER as a half profile, count 2: width 78.08/2 · 2/2 = 39.04 cm at yo 10,
  // above the slab's bottom (35), so it takes the top factor.
  DivisionesVano = 10;
  NumeroVanos = 1;
  LongitudVano[1] = 40.0;
  const std::string cpa = seccion_escribe(
      "perfil.CPA", {"*SEC_MIX_1", "2", "1 300 100 120 40 35 25 20 0 0", "0 16 2 HEB200"});
  // The reduction shows up in the count field, since the name fixes the full width: 2 · 0.873 =
  // 1.746.
  struct caso {
    double superior;
    const char* linea;
  };
  for (const caso& c : {caso{0.873, "0  16 1.746E+0000   HEB200"},
                        caso{0.5, "0  16 1.0E+0000   HEB200"},
                        caso{1.0, "0  16 2.0E+0000   HEB200"}}) {
    SCOPED_TRACE(c.superior);
    seccion_mixta s, r;
    // Read afresh for each case, so the factors do not compound: 0.5 applied after 0.873 would
    // leave 0.4365.
    lee_seccion_mixta_tipo(cpa, s, 1);
    double cota_losa = 0.0;
    // The other factor, 0.6, differs from each top factor tried, so a profile reduced with the
    // wrong one fails the width check.
    aplica_arrastre_seccion(s, 1, cota_losa, 0.6, c.superior);
    ASSERT_NEAR(s.partes[2].ancho, 39.04 * c.superior, 1e-12);
    TArchivoTexto f;
    f.asigna(sistema("reducida.MIX"));
    ASSERT_TRUE(f.crea());
    escribe_seccion_mixta(f, s, 1, 1);
    f.cierra();
    EXPECT_EQ(arrastre_lineas("reducida.MIX")[5], c.linea);
    lee_seccion_mixta_tipo(sistema("reducida.MIX"), r, 1);
    // Rereading rebuilds the width from the name and the fractional count: 39.04 · 1.746/2 =
    // 34.08192 in the first case.
    EXPECT_NEAR(r.partes[2].ancho, s.partes[2].ancho, 1e-12);
    EXPECT_NEAR(r.partes[1].b1, s.partes[1].b1, 0.05);  // the slab, to its one decimal
  }
}

// Calls the part writer directly, with no block around it, on a part whose nombre_perfil is never
// set.
TEST_F(arrastre_Escritura, un_perfil_sin_nombre_se_escribe_como_heb300) {
  parte_mixta p;
  p.tipo = "PR";
  p.clase = 17;
  p.valor_adicional = 1.0;
  TArchivoTexto f;
  f.asigna(sistema("perfil.MIX"));
  ASSERT_TRUE(f.crea());
  escribe_parte_seccion_mixta(p, f);
  f.cierra();
  // Compares raw bytes, so the CR LF line ending is checked too.
  EXPECT_EQ(lee_bytes("perfil.MIX"), "0  17 1.0E+0000   HEB300\r\n");
}

}  // namespace
