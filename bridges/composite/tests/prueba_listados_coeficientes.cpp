// Envelope blocks, prestress rows and the spans table of the general-data listings, byte for byte
// against rows worked by hand (margins, separators, Windows-1252 bytes, CR LF).

#include <gtest/gtest.h>

#include <string>

#include "bridges/composite/combinaciones_km.hpp"
#include "bridges/composite/listado_datos_generales.hpp"
#include "bridges/composite/listados_coeficientes.hpp"
#include "bridges/composite/listados_parametros.hpp"
#include "bridges/composite/tests/ayuda_listados.hpp"

namespace {

// References rather than copies, so the strings are read when a test runs and not during static
// initialisation.
const std::string& M = listados_margen;
const std::string& S = listados_separador;

}  // namespace

TEST_F(listados_dg_Obra, EnvolventeConParYSinPar) {
  hipotesis_tablero& h1 = HipotesisTablero[1];
  h1.letra = U'P';
  h1.els[1] = 1.0;
  h1.els[2] = 1.35;
  HipotesisTablero[2].letra = U'K';
  hipotesis_tablero& h5 = HipotesisTablero[5];
  h5.letra = U'C';
  h5.els[1] = 0.0;
  h5.els[2] = 1.5;
  // Slot 5 has code F, whose row is scaled by this factor: 1.5 x 0.6 = 0.90 and 0.0 x 0.6 = 0.00.
  // Slot 1 has code K and prints its pair unscaled, 1.00 and 1.35.
  h5.els[4] = 0.6;  // psi1
  combinaciones_tablero c;
  c.numero = 1;
  c.tipos[1] = 1;
  c.codigos[1][1] = U'K';
  c.codigos[1][2] = U'I';  // no pair: the row holds the name alone
  c.incluidas[1][5] = true;
  c.codigos[1][5] = U'F';
  // The alternative's number appears on its first row only, and the name without a pair keeps its
  // trailing blanks. A \x escape takes in every hex digit that follows it, so these literals work
  // because the next letter is a t; before a letter from a to f the literal would have to be
  // split.
  const std::string esperado =
      M + "T\xEDtulo\r\n" + S + M + "Alternativa    Hip\xF3tesis                 G_fav            G_desf\r\n" +
      S + "\r\n" + M + "    1          peso propio                1.00             1.35\r\n" + M +
      "               pretensado           \r\n" + M +
      "               carro                      0.00             0.90\r\n";
  // The title is UTF-8 in memory and Windows-1252 on disk.
  const std::string t = escribe([&](TArchivoTexto& f) {
    escribe_cabecera_envolvente(f, "Título");
    escribe_alternativas_envolvente(f, c.numero, c.incluidas, c.codigos, c.tipos, false);
  });
  EXPECT_EQ(t, esperado);
  // Empty set: title block only; the dat head is the same block.
  const std::string vacio = escribe([&](TArchivoTexto& f) {
    escribe_cabecera_envolvente(f, "E");
    // The count of 0 alone makes the set empty, since c still holds the alternative filled in
    // above.
    escribe_alternativas_envolvente(f, 0, c.incluidas, c.codigos, c.tipos, false);
  });
  EXPECT_EQ(vacio, escribe([&](TArchivoTexto& f) { escribe_cabecera_envolvente_dat(f, "E"); }));
  EXPECT_EQ(vacio.find("\r\n\r\n"), std::string::npos);
}

TEST_F(listados_dg_Obra, FamiliasDePretensadoPorTipoDeTramo) {
  NumeroFamiliasPretensado = 1;
  familia_pretensado_tablero& fam = FamiliasPretensado[1];
  fam.datos = {1.5, -0.25, 0.01};
  // The row prints these in another order, A first with two decimals, then P1 and P2 as whole
  // numbers, so 250.4 becomes 250.
  fam.cierre = {250.4, 240.0, 33.6};  // P1, P2, A
  fam.numero_tramos = 6;
  for (int t = 1; t <= 6; ++t) {
    // Types 1 to 5 each get one row; the sixth stretch has type 0 and must print its number alone.
    fam.tramos[t].tipo = t == 6 ? 0 : t;
    // Each value equals its index, so a printed figure names its column and a gap shows which
    // value the type leaves out: RP skips 2, PC skips 1 and 2, PR skips 2 and 5.
    for (int k = 1; k <= 5; ++k) fam.tramos[t].valores[k] = k;
  }
  const std::string t = escribe([](TArchivoTexto& f) { escribe_familias_pretensado(f); });
  const std::string esperado = M + "    1    1.50     -0.25    0.01     33.60     250       240\r\n\r\n" +
                               M + "    1      RP      1.00              3.00    4.00      5.00\r\n" +
                               M + "    2      PP      1.00              3.00    4.00      5.00\r\n" +
                               M + "    3     PRP      1.00    2.00      3.00    4.00      5.00\r\n" +
                               M + "    4      PC                        3.00    4.00      5.00\r\n" +
                               M + "    5      PR      1.00              3.00    4.00\r\n" + M +
                               "    6\r\n\r\n\r\n";
  EXPECT_EQ(t, esperado);
}

TEST_F(listados_dg_Obra, VanosSinSobrecargaSoloConMasDeDiez) {
  struct Caso {
    int vanos;
    bool columna;
  };
  for (const Caso& caso : {Caso{2, false}, Caso{11, true}}) {
    NumeroVanos = caso.vanos;
    for (int s = 1; s <= caso.vanos; ++s) LongitudVano[s] = 30.0 + s;
    // Marked in both runs, so with 2 spans the missing column can only come from the span count.
    VanosSinSobrecarga[2] = true;
    escribe_listado_datos_zevu();
    const std::string t = lee_bytes("obra.DAT");
    // The padding shrinks from 7 to 6 blanks for a two-digit count, which keeps the number
    // right-aligned in 8 characters.
    EXPECT_NE(t.find(M + "DATOS GENERALES\r\n\r\n" + M + "No. Vanos:" +
                     std::string(caso.vanos > 9 ? 6 : 7, ' ') + std::to_string(caso.vanos) + "\r\n"),
              std::string::npos);
    EXPECT_EQ(t.find("vanos_sin_sc") != std::string::npos, caso.columna) << caso.vanos;
    const std::string fila2 = M + "  2          32.00" + (caso.columna ? "           x" : "") + "\r\n";
    EXPECT_NE(t.find(fila2), std::string::npos) << caso.vanos;
    // An unmarked span ends right after its length, with no trailing blanks even when the column
    // is present.
    EXPECT_NE(t.find(M + "  1          31.00\r\n"), std::string::npos);
    // The last span's row ends the section with its form feed.
    EXPECT_NE(t.find(M + (caso.vanos > 9 ? " " : "  ") + std::to_string(caso.vanos) +
                     std::string(10, ' ') + std::to_string(30 + caso.vanos) + ".00\r\n\f\r\n"),
              std::string::npos)
        << caso.vanos;
  }
}
