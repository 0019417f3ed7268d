// Cantilever tendons: [PRETENSADO VOLADIZO M MPa CM2]
// (tests/data/pretensado/voladizo.VMR) expanded into families over a small deck
// of two T's with three segments per half span, the messages of malformed
// descriptions, and the **PRETENSADO block read back by the analysis's own
// reader.
//
// Deck: bar 1 falsework, T 1 bars 2..7 (segments 3 2 1 | 1 2 3), T 2
// bars 8..13, bar 14 falsework; bar k is k m long, cast at day 10k, numbered
// 300 + k in the generated structure (nodes 300 + k and 301 + k), so bar
// numbers above 255 are exercised throughout.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/tests/ayuda_pruebas.hpp"
#include "vasmo/dovelas/pretensado_dovelas.hpp"
#include "vasmo/engine/lectura_vmr.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"

namespace {

// Expands cantilever tendon descriptions into families of bars over a small synthetic deck, and
// checks the result in memory and after a round trip through the generated file. SetUp fills the
// segment and deck tables by hand, lee runs the reader on a copy of the fixture with optional text
// changes, and the tests then inspect familias and num_familias. The last test writes the block
// and reads it with the analysis reader, which fills the global model, so that model is reset
// before and after each test.
constexpr int kBarras = 14;
// 75 % of 1860 MPa on 33.6 cm2, in t.
constexpr double kP2x12T15 = 46872.0 / 98.0665;

class PretensadoDovelas : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_modelo_vasmo();
    definicion.num_pilas = 2;
    definicion.num_dovelas = 3;
    definicion.barras_cimbra_1 = 1;
    definicion.barras_cimbra_2 = 1;
    // Segment number of each bar, from the tip (3) to the pier (1) and back out; 0 marks the
    // falsework bars, which belong to no T.
    const int numeros[] = {0, 3, 2, 1, 1, 2, 3, 3, 2, 1, 1, 2, 3, 0};
    double x = 0.0;
    for (int k = 1; k <= kBarras; ++k) {
      dovela& d = dovelas[k];
      d.numero = numeros[k - 1];
      d.te = k == 1 ? 0 : (k == kBarras ? 0 : (k <= 7 ? 1 : 2));
      d.tiempo = 10.0 * k;
      d.nudo_inicial = 300 + k;
      // The final node of a bar is the initial node of the next one, so the deck is a continuous
      // chain.
      d.nudo_final = 301 + k;
      // Bar k starts at k * (k - 1) / 2 because the earlier bars measure 1 to k - 1 m. Unequal
      // lengths give each family its own length, so a wrong bar range shows up in the length
      // check.
      tablero[k].x_inicio = x;
      tablero[k].x_centro = x + k / 2.0;
      x += k;
    }
  }
  void TearDown() override {
    reinicia_modelo_vasmo();
    PruebaConCarpeta::TearDown();
  }

  // Each call copies the fixture again, so changes from an earlier call do not accumulate.
  void lee(const Cambios& cambios = {}) {
    copia_fixture("pretensado/voladizo.VMR", cambios);
    ArchivoVmr = sistema("voladizo.VMR");
    lee_pretensado_voladizo(definicion, kBarras, dovelas, tablero, familias, num_familias);
  }

  definicion_dovelas definicion;
  TablaDovelas dovelas;
  TablaBarrasTablero tablero;
  TablaFamiliasDovelas familias;
  int num_familias = 0;
};

// Turns the bar list of a family, which counts from 1, into a vector that can be compared whole.
std::vector<int> barras_de(const familia_pretensado& f) {
  std::vector<int> b;
  for (int i = 1; i <= f.num_barras; ++i) b.push_back(f.barras[i]);
  return b;
}

TEST_F(PretensadoDovelas, BuscaLaDovelaIzquierdaYSuSimetrica) {
  int izq = 0;
  int der = 0;
  ASSERT_TRUE(busca_dovela_te(1, 1, kBarras, dovelas, izq, der));
  EXPECT_EQ(izq, 4);  // c(1) = 1 + 3
  EXPECT_EQ(der, 5);
  // The second T starts six bars after the first: its segment 3 is at bar 1 + 6 + 1 = 8 on the
  // left, and its mirror image is the last bar of the T, 13.
  ASSERT_TRUE(busca_dovela_te(3, 2, kBarras, dovelas, izq, der));
  EXPECT_EQ(izq, 8);
  EXPECT_EQ(der, 13);
  // A half span has three segments, so segment 4 is reported as not found.
  EXPECT_FALSE(busca_dovela_te(4, 1, kBarras, dovelas, izq, der));
}

TEST_F(PretensadoDovelas, FamiliasPorLineaDovelaYTe) {
  lee();
  ASSERT_EQ(num_familias, 6);
  EXPECT_TRUE(avisos().textos().empty());
  // Line 1 (segments 1-2): segment 1 of T 1, of T 2, then segment 2 of T 1, of
  // T 2.
  struct Caso {
    int familia, izq, der;
    double longitud;
  };
  // Families are numbered by line, then by segment, then by T. The length is the sum of the bars
  // crossed, each k m long: bars 3 to 6 give 3 + 4 + 5 + 6 = 18.
  const Caso casos[] = {{1, 4, 5, 9.0},   {2, 10, 11, 21.0}, {3, 3, 6, 18.0},
                        {4, 9, 12, 42.0}, {5, 2, 7, 27.0},   {6, 8, 13, 63.0}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.familia);
    const familia_pretensado& f = familias[c.familia];
    std::vector<int> esperadas;
    for (int k = c.izq; k <= c.der; ++k) esperadas.push_back(300 + k);
    EXPECT_EQ(barras_de(f), esperadas);
    EXPECT_EQ(f.anclaje1, 300 + c.izq);
    // Anchorages are nodes, not bars: the left one is the initial node of the left bar and the
    // right one the final node of the right bar, hence 301 here.
    EXPECT_EQ(f.anclaje2, 301 + c.der);
    EXPECT_DOUBLE_EQ(f.x[2], c.longitud);
    EXPECT_DOUBLE_EQ(f.t_tesado, 10.0 * c.izq + (c.familia <= 4 ? 7.0 : 5.0));
    EXPECT_EQ(f.num_puntos, 2);
    EXPECT_EQ(f.tipo, 1);
    EXPECT_DOUBLE_EQ(f.Ep, 1950000.0);
    EXPECT_DOUBLE_EQ(f.y[1], c.familia <= 4 ? 0.15 : 0.20);
    EXPECT_DOUBLE_EQ(f.y[2], f.y[1]);
  }
  // 2x12T15 at 75 % of 1860 MPa, in t; 4x19T13 at 70 %.
  EXPECT_NEAR(familias[1].Ap, 33.6, 1e-12);
  EXPECT_NEAR(familias[1].P1, kP2x12T15, 1e-9);
  EXPECT_NEAR(familias[1].P2, kP2x12T15, 1e-9);
  EXPECT_NEAR(familias[5].Ap, 76.0, 1e-12);
  // Percentage * cm2 * MPa / 100, then 98.0665 to pass from MPa * cm2 to t: about 1009 t.
  EXPECT_NEAR(familias[5].P1, 70.0 * 76.0 * 1860.0 / 100.0 / 98.0665, 1e-9);
}

TEST_F(PretensadoDovelas, DiametroDesconocidoSeTomaComoT15) {
  lee({{"1-2 2x12T15 0.15 75 7", "1-2 2x12T16 0.15 75 7"}});
  EXPECT_EQ(avisos().textos().front(),
            "Error leyendo el diámetro nominal de los cordones en [PRETENSADO "
            "VOLADIZO]- se "
            "supone T15");
  EXPECT_NEAR(familias[1].Ap, 33.6, 1e-12);
}

TEST_F(PretensadoDovelas, DovelasEnOrdenInversoVanDeLaMenorALaMayor) {
  // The first change leaves a single line to read and the second writes its range backwards. Three
  // segments in two T's again make six families, numbered from segment 1 upwards.
  lee({{"2 1860", "1 1860"}, {"1-2 2x12T15 0.15 75 7", "3-1 2x12T15 0.15 75 7"}});
  ASSERT_EQ(num_familias, 6);
  EXPECT_EQ(barras_de(familias[1]), (std::vector<int>{304, 305}));            // segment 1, T 1
  EXPECT_EQ(barras_de(familias[4]), (std::vector<int>{309, 310, 311, 312}));  // segment 2, T 2
  EXPECT_EQ(familias[5].num_barras, 6);                                       // segment 3, T 1
}

TEST_F(PretensadoDovelas, DatosMalEscritosDetienenConSuMensaje) {
  const std::string en = " en [PRETENSADO VOLADIZO]";
  const std::string linea = "1-2 2x12T15 0.15 75 7";
  struct Caso {
    std::string de, a, mensaje;
  };
  // Each case breaks one field and leaves those before it valid, since reading stops at the first
  // error. Separators matter too: without the hyphen the final segment is missing, and a capital X
  // is not accepted between cables and strands. Segments 0 and 4 convert well but fall outside the
  // half span.
  const Caso casos[] = {
      {"2 1860", "dos 1860", "Error Leyendo el número de Familias Pret Voladizo (Entero)" + en},
      {"2 1860", "2", "Error Leyendo tensión de Rotura MPa (Real)" + en},
      {linea, "a-2 2x12T15 0.15 75 7", "Error Leyendo la Dovela inicial (Entero)" + en},
      {linea, "1 2x12T15 0.15 75 7", "Error Leyendo la Dovela final (Entero)" + en},
      {linea, "1-2 2X12T15 0.15 75 7", "Error Leyendo el numero de cables (Entero)" + en},
      {linea, "1-2 2 0.15 75 7", "Error Leyendo el numero de cordones (Entero)" + en},
      {linea, "1-2 2x12 0.15 75 7",
       "Error Leyendo el diametro nominal de los cordones (13 o 15)(Entero)" + en},
      {linea, "1-2 2x12T15 yp 75 7",
       "Error Leyendo el recubrimiento del pretensado yp (Real)" + en},
      {linea, "1-2 2x12T15 0.15 75",
       "Error Leyendo la edad de tesado de lasdovelas DT (Real)" + en},
      {linea, "1-4 2x12T15 0.15 75 7", "La Dovela 4 no existe en el semivano (1..3)" + en},
      {linea, "0-2 2x12T15 0.15 75 7", "La Dovela 0 no existe en el semivano (1..3)" + en},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.a);
    EXPECT_EQ(detencion([&] { lee({{c.de, c.a}}); }), c.mensaje);
  }
}

TEST_F(PretensadoDovelas, BloqueEscritoEsElQueLeeElCalculo) {
  lee();
  // The writer adds its block after the existing contents, so this line must still be the first
  // one afterwards; the comparison below skips it.
  escribe_bytes("D-voladizo.VMR", "**SECCIONES\r\n");
  escribe_pretensado_dovelas(sistema("D-voladizo.VMR"), num_familias, familias);
  const auto lineas = lineas_host(host("D-voladizo.VMR"));
  // Protects the iterator range below, which needs one earlier line plus the 15 of the block
  // header and first family.
  ASSERT_GE(lineas.size(), 16u);
  const std::vector<std::string> cabeza(lineas.begin() + 1, lineas.begin() + 16);
  EXPECT_EQ(cabeza, (std::vector<std::string>{
                        "", "**PRETENSADO", "6           line1   number of prestres.layouts",
                        "0.00         line1 Reference Level",
                        "0.21 0.000001 5   line3   friction coeff.,anchorage penetration",
                        "     47.00    line4 ****CABLE 1****  time of prestressing      K 11",
                        "   1950000    line 5 Modulus of Elasticity",
                        "         1    line 6 0=Prestressing, 1= Posttensioning",
                        "         2    line 7 number of beam elements",
                        "304 305    line 8 Beam elements through which presstressing travels",
                        "304 306    line 9 Nodes where anchorages are located",
                        "2             line 10 number of points with layout definition",
                        "     0.000      0.150      0.000    x,y,slope",
                        "     9.000      0.150      0.000    x,y,slope",
                        // Windows-1252 on disk.
                        "   477.961    477.961     33.600   Fuerza de tesado inicial, Final "
                        "y "
                        "\xc1rea"}));

  // The analysis reader must now take the generated file and not the cantilever data read before.
  ArchivoVmr = sistema("D-voladizo.VMR");
  lee_pretensado_vmr(sistema("D-voladizo"));
  ASSERT_EQ(NumFamilias, 6);
  EXPECT_DOUBLE_EQ(NivelReferenciaPretensado, 0.0);
  EXPECT_DOUBLE_EQ(CoefRozamiento, 0.21);
  // The anchorage penetration is the third figure of the written line, not the second.
  EXPECT_DOUBLE_EQ(PenetracionAnclaje, 5.0);
  const auto& leidas = std::as_const(Familias);
  for (int i = 1; i <= 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(barras_de(leidas[i]), barras_de(familias[i]));
    EXPECT_EQ(leidas[i].anclaje1, familias[i].anclaje1);
    EXPECT_EQ(leidas[i].anclaje2, familias[i].anclaje2);
    // The file carries three decimals, so rounding can move a value by up to half a thousandth.
    EXPECT_NEAR(leidas[i].x[2], familias[i].x[2], 5e-4);
    EXPECT_NEAR(leidas[i].P1, familias[i].P1,
                5e-4);  // t, as the analysis takes them
    EXPECT_NEAR(leidas[i].Ap, familias[i].Ap, 5e-4);
    EXPECT_DOUBLE_EQ(leidas[i].t_tesado, familias[i].t_tesado);
    EXPECT_EQ(leidas[i].tipo, 1);
  }
}

}  // namespace
