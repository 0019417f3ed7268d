// The segment layout of [DEFINICION DOVELAS M], the walk of the deck bars and the replication of
// a property from the first half span to the rest of the deck.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "vasmo/dovelas/registros_dovelas.hpp"
#include "vasmo/dovelas/tablero_dovelas.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"

namespace {

// Each test passes the two lines of the block as text and gets either the layout or the exact
// message of the halt.
class PruebaTableroDovelas : public PruebaConCarpeta {
 protected:
  // Writes a data file with the block's two lines and reads the layout from it.
  definicion_dovelas lee(const std::string& linea_1, const std::string& linea_2) {
    // A line comes before the header, so the reader has to search for the block rather than find
    // it at the start of the file.
    escribe_bytes("PUENTE.DAT",
                  "cabecera\r\n[DEFINICION DOVELAS M]\r\n" + linea_1 + "\r\n" + linea_2 + "\r\n");
    ArchivoVmr = sistema("PUENTE.DAT");
    definicion_dovelas d;
    lee_definicion_dovelas(d);
    return d;
  }
  // The reading halts after showing exactly `mensaje`.
  void espera_detencion(const std::string& linea_1, const std::string& linea_2,
                        const std::string& mensaje) {
    SCOPED_TRACE(linea_1 + " / " + linea_2);
    // Checks the exception first and then the last message shown, so earlier messages are not
    // compared here.
    EXPECT_THROW(lee(linea_1, linea_2), Detencion);
    EXPECT_EQ(ultimo_aviso(), mensaje);
  }
};

TEST_F(PruebaTableroDovelas, LeeElEjemploCompleto) {
  // The first line gives both falsework lengths, the number of piers and the segments of a half
  // span: 4 + 5 + 1 = 10 segments, 14 + 20 + 2.8 = 36.8 m. The second line gives the falsework
  // bars, so the deck has 4 + 2 * 3 * 10 + 6 = 70.
  const definicion_dovelas d = lee("12.5-15.0 3(4x3.5+5X4.0+2.8)", "4 6");
  EXPECT_DOUBLE_EQ(d.long_cimbra_1, 12.5);
  EXPECT_DOUBLE_EQ(d.long_cimbra_2, 15.0);
  EXPECT_EQ(d.num_pilas, 3);
  ASSERT_EQ(d.num_dovelas, 10);
  const std::vector<double> esperadas = {3.5, 3.5, 3.5, 3.5, 4.0, 4.0, 4.0, 4.0, 4.0, 2.8};
  for (int i = 1; i <= 10; ++i) EXPECT_DOUBLE_EQ(d.long_dovela[i], esperadas[i - 1]) << i;
  EXPECT_NEAR(d.semivano(), 36.8, 1e-12);
  EXPECT_EQ(d.barras_cimbra_1, 4);
  EXPECT_EQ(d.barras_cimbra_2, 6);
  EXPECT_EQ(d.num_barras_tablero(), 70);
}

TEST_F(PruebaTableroDovelas, FormasDeLosTerminosYDeLaSegundaLinea) {
  struct Caso {
    std::string linea_1, linea_2;
    int num_dovelas;
    double longitud;  // of every segment
    int b1, b2;
  };
  // A term without a count is one segment, and what follows a second x is ignored. When the first
  // word of the second line is missing or is not an integer, both falsework counts become 5; the 3
  // in "2.5 3" is then not used either.
  const std::vector<Caso> casos = {
      {"8-8 1(10x3)", "5 5", 10, 3.0, 5, 5},   {"8-8 1(10X3)", "3 7", 10, 3.0, 3, 7},
      {"8-8 1(2.8)", "2 2", 1, 2.8, 2, 2},     {"8-8 1(3x2.5x9)", "2 2", 3, 2.5, 2, 2},
      {"8-8 1(10x3)", "", 10, 3.0, 5, 5},      {"8-8 1(10x3)", "barras 3 4", 10, 3.0, 5, 5},
      {"8-8 1(10x3)", "2.5 3", 10, 3.0, 5, 5},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.linea_1 + " / " + c.linea_2);
    const definicion_dovelas d = lee(c.linea_1, c.linea_2);
    ASSERT_EQ(d.num_dovelas, c.num_dovelas);
    for (int i = 1; i <= d.num_dovelas; ++i) EXPECT_DOUBLE_EQ(d.long_dovela[i], c.longitud);
    EXPECT_EQ(d.barras_cimbra_1, c.b1);
    EXPECT_EQ(d.barras_cimbra_2, c.b2);
  }
  const definicion_dovelas d = lee("8-8 1(10x3)", "5 5");
  EXPECT_EQ(d.num_barras_tablero(), 30);
  // 8 + 2 * 1 * 30 + 8 = 76 m: each pier carries two half spans.
  EXPECT_DOUBLE_EQ(d.long_cimbra_1 + 2 * d.num_pilas * d.semivano() + d.long_cimbra_2, 76.0);
  EXPECT_DOUBLE_EQ(d.long_cimbra_1 + d.semivano(), 38.0);  // pier axis
  // Falling back to 5 bars is silent: none of the lines above leaves a message.
  EXPECT_TRUE(avisos().textos().empty());
}

TEST_F(PruebaTableroDovelas, DatosErroneosDetienenConSuMensaje) {
  // Ending shared by the messages below; for the falsework bars the offending line follows it in
  // quotes.
  const std::string cab = " en [DEFINICION DOVELAS M]";
  // Without the hyphen the first length reads well and the second is the one reported.
  espera_detencion("8 1(10x3)", "5 5", "Error Leyendo zona cimbrada de E-2" + cab);
  espera_detencion("a-8 1(10x3)", "5 5", "Error Leyendo zona cimbrada de E-1" + cab);
  espera_detencion("8-8 p(10x3)", "5 5", "Error Leyendo número de pilas intermedias" + cab);
  espera_detencion("8-8 1(ax3)", "5 5",
                   "Error de Datos al Determinar el número de Dovelas de un semivano" + cab);
  espera_detencion("8-8 1(10xb)", "5 5",
                   "Error de Datos al Determinar la longitud de las dovelas de un semivano" + cab);
  espera_detencion("8-8 1(10x3+c)", "5 5",
                   "Error de Datos al Determinar la longitud de las dovelas de un semivano" + cab);
  // A first falsework count without a usable second one is refused, naming the line.
  espera_detencion("8-8 1(10x3)", "4 x",
                   "Error Leyendo el número de barras de las zonas cimbradas" + cab + ": \"4 x\"");
  espera_detencion("8-8 1(10x3)", "4",
                   "Error Leyendo el número de barras de las zonas cimbradas" + cab + ": \"4\"");
}

TEST_F(PruebaTableroDovelas, CabeceraAusenteYLimitesDeLasTablas) {
  escribe_bytes("PUENTE.DAT", "[OTRA COSA]\r\n8-8 1(10x3)\r\n");
  ArchivoVmr = sistema("PUENTE.DAT");
  definicion_dovelas d;
  EXPECT_THROW(lee_definicion_dovelas(d), Detencion);
  const auto textos = avisos().textos();
  // The missing header does not stop the reading; the halt comes with the first value that cannot
  // be read.
  ASSERT_EQ(textos.size(), 2u);
  EXPECT_EQ(textos[0], "Cabecera [DEFINICION DOVELAS M] no encontrada.");
  EXPECT_EQ(textos[1], "Error Leyendo zona cimbrada de E-1 en [DEFINICION DOVELAS M]");

  EXPECT_THROW(lee("8-8 1(251x3)", "5 5"), ErrorRango);
  // Eleven terms make only eleven segments, far below the 250 accepted next, so the limit met here
  // is on the number of terms.
  EXPECT_THROW(lee("8-8 1(1+1+1+1+1+1+1+1+1+1+1)", "5 5"), ErrorRango);
  EXPECT_EQ(lee("8-8 1(250x3)", "5 5").num_dovelas, 250);
}

// Layout of two piers: E-1 of 10 m in 2 bars, half span of segments 4, 3, 3 m from the tip
// (L = 10), E-2 of 10 m in 2 bars: 16 deck bars.
definicion_dovelas dos_pilas(int num_pilas = 2) {
  // One pier gives 2 + 6 + 2 = 10 bars and two give 16, since every pier adds six.
  definicion_dovelas d;
  d.long_cimbra_1 = 10.0;
  d.long_cimbra_2 = 10.0;
  d.num_pilas = num_pilas;
  d.num_dovelas = 3;
  // Segments are numbered from the pier towards the tip, so the 4 m one, first along the deck, is
  // number 3.
  d.long_dovela[1] = 3.0;
  d.long_dovela[2] = 3.0;
  d.long_dovela[3] = 4.0;
  d.barras_cimbra_1 = 2;
  d.barras_cimbra_2 = 2;
  return d;
}

// Runs the three walks and the replication of the abscissae, as the section reader does.
void fija_abscisas(const definicion_dovelas& d, TablaBarrasTablero& t) {
  // The walk visits start, centre and end of each bar, but only the first two are stored; the end
  // has no field of its own here.
  auto abscisas = [&](int b, int s, double x) {
    if (s == 1) t[b].x_inicio = x;
    if (s == 2) t[b].x_centro = x;
  };
  recorre_barras_zona(d, kZonaCimbra1, 0.0, abscisas);
  recorre_barras_zona(d, kZonaSemivano, d.long_cimbra_1, abscisas);
  // The order matters: the mirror reads the left half span filled just above, and the copy to the
  // other piers needs both halves of the first T.
  refleja_parametros_semivano(d, t);
  copia_parametros_pilas(d, t);
  // The last zone is walked on its own because neither the mirror nor the copy reaches it; with
  // two piers it starts at 10 + 4 * 10 = 50.
  recorre_barras_zona(d, kZonaCimbra2, inicio_zona_cimbra_2(d), abscisas);
}

TEST(TableroDovelas, NumeracionYAbscisasDeLasBarras) {
  struct Caso {
    int num_pilas;
    std::vector<double> inicio, longitud;
  };
  const std::vector<Caso> casos = {
      {1, {0, 5, 10, 14, 17, 20, 23, 26, 30, 35}, {5, 5, 4, 3, 3, 3, 3, 4, 5, 5}},
      {2,
       {0, 5, 10, 14, 17, 20, 23, 26, 30, 34, 37, 40, 43, 46, 50, 55},
       {5, 5, 4, 3, 3, 3, 3, 4, 4, 3, 3, 3, 3, 4, 5, 5}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.num_pilas);
    const definicion_dovelas d = dos_pilas(c.num_pilas);
    // Stops here on a mismatch, because the loop below uses the bar number as an index into the
    // expected lists.
    ASSERT_EQ(d.num_barras_tablero(), static_cast<int>(c.inicio.size()));
    auto t = std::make_unique<TablaBarrasTablero>();
    fija_abscisas(d, *t);
    for (int b = 1; b <= d.num_barras_tablero(); ++b) {
      EXPECT_NEAR((*t)[b].x_inicio, c.inicio[b - 1], 1e-12) << b;
      EXPECT_NEAR((*t)[b].x_centro, c.inicio[b - 1] + c.longitud[b - 1] / 2, 1e-12) << b;
    }
  }
}

TEST(TableroDovelas, RecorridoDeUnaZonaDaTresSeccionesPorBarra) {
  const definicion_dovelas d = dos_pilas();
  std::vector<std::string> visto;
  // The end of one bar and the start of the next share an abscissa but are visited as separate
  // sections, so a property may jump there.
  recorre_barras_zona(d, kZonaSemivano, 10.0, [&](int b, int s, double x) {
    visto.push_back(std::to_string(b) + "." + std::to_string(s) + "@" + std::to_string(x));
  });
  const std::vector<std::string> esperado = {"3.1@10.000000", "3.2@12.000000", "3.3@14.000000",
                                             "4.1@14.000000", "4.2@15.500000", "4.3@17.000000",
                                             "5.1@17.000000", "5.2@18.500000", "5.3@20.000000"};
  EXPECT_EQ(visto, esperado);
  visto.clear();
  // Bar and section are packed as 10 b + s: 151 is the start of bar 15, the first bar after the
  // two T of six bars each.
  recorre_barras_zona(d, kZonaCimbra2, 50.0,
                      [&](int b, int s, double) { visto.push_back(std::to_string(b * 10 + s)); });
  EXPECT_EQ(visto, (std::vector<std::string>{"151", "152", "153", "161", "162", "163"}));
}

// The value 10 b + s names the bar and section it was written to, so after mirroring and copying
// each section shows where its data came from.
TEST(TableroDovelas, ReflejoYCopiaDeCadaPropiedad) {
  const definicion_dovelas d = dos_pilas();
  auto t = std::make_unique<TablaBarrasTablero>();
  // Left half span of the first T: bars 3..5, value 10 b + s.
  for (int b = 3; b <= 5; ++b)
    for (int s = 1; s <= 3; ++s) {
      (*t)[b].parametros[s][7] = 10 * b + s;
      (*t)[b].espesor_losa[s] = 10 * b + s;
      (*t)[b].aligeramiento[s].tipologia = 10 * b + s;
      (*t)[b].aligeramiento[s].texto_bs[1] = std::to_string(10 * b + s);
    }
  // For every property the mirror must run before the copy, or the second T would receive an empty
  // right half.
  refleja_parametros_semivano(d, *t);
  copia_parametros_pilas(d, *t);
  refleja_espesor_losa_semivano(d, *t);
  copia_espesor_losa_pilas(d, *t);
  refleja_aligeramientos_semivano(d, *t);
  copia_aligeramientos_pilas(d, *t);
  // Right half span: bar 5 + c takes bar 6 - c with start and end swapped.
  for (int c = 1; c <= 3; ++c)
    for (int s = 1; s <= 3; ++s) {
      // Section 1 of bar 6 must hold 10 * 5 + 3 = 53, the end of bar 5: both lie at the pier.
      const double esperado = 10 * (6 - c) + (4 - s);
      // A T has six bars, so bar b of the first one is bar b + 6 of the second.
      for (int desplazamiento : {0, 6}) {  // the first T and its copy on the second pier
        const barra_tablero& b = (*t)[5 + c + desplazamiento];
        EXPECT_EQ(b.parametros[s][7], esperado);
        EXPECT_EQ(b.espesor_losa[s], esperado);
        EXPECT_EQ(b.aligeramiento[s].tipologia, esperado);
        EXPECT_EQ(b.aligeramiento[s].texto_bs[1], std::to_string(static_cast<int>(esperado)));
      }
      // The copy does not swap start and end: section 1 of bar 9 holds 31, as in bar 3.
      EXPECT_EQ((*t)[2 + c + 6].espesor_losa[s], 10 * (2 + c) + s);  // left half of the copy
    }
  // The falsework bars are untouched.
  for (int b : {1, 2, 15, 16}) EXPECT_EQ((*t)[b].espesor_losa[1], 0.0);
}

}  // namespace
