// Vehicle load cases: where each axle stands across bar and span ends, the vehicle weight, and
// the two case files of a placement checked byte for byte against files written by hand.

#include <gtest/gtest.h>

#include <string>

#include "bridges/composite/carro_km.hpp"
#include "bridges/composite/modelo_tablero.hpp"
#include "bridges/composite/pesos_tablero.hpp"
#include "bridges/composite/tests/ayuda_obra.hpp"
#include "common/ayudas_puentes.hpp"
#include "common/lstcondp.hpp"
#include "common/tests/ayuda_pruebas.hpp"

namespace {

// Builds small vehicles from axle loads and gaps, checks where localiza_eje_carro puts their axles
// and what peso_carro makes of them, then writes whole load cases with escribe_kmb_carro and
// compares the files. The vehicle tables are filled from index 1, with the axle count taken from
// the loads. The placement checks pass their span lengths as arguments, while the file tests need
// the deck globals and the job files that the fixture prepares. Those globals outlive a test, so a
// reset follows their use.
camion carro_vehiculo(std::initializer_list<double> cargas, std::initializer_list<double> separaciones) {
  camion v;
  v.num_ejes = static_cast<int>(cargas.size());
  int k = 1;
  for (double p : cargas) v.carga_eje[k++] = p;
  k = 1;
  for (double a : separaciones) v.separacion[k++] = a;
  return v;
}

// Bars are numbered through the whole deck, so bar 5 is the first of span 2; the expected distance
// runs from the start of the expected bar.
struct carro_CasoEje {
  const char* que;
  int eje, vano, barra;
  double posicion;
  int barra_esperada;
  double distancia_esperada;
};

// Two spans, 20 m of 5 m bars and 40 m of 10 m bars; a three-axle vehicle 15 m between axles.
TEST(carro_Localiza, EjesAtraviesanBarrasYVanos) {
  NumeroVanos = 2;
  const camion v = carro_vehiculo({10, 10, 10}, {15, 15});
  const camion corto = carro_vehiculo({10, 10, 10}, {1.5, 1.5});
  // Second row: the third axle lies at 0.5 + 30 = 30.5 m, 10.5 m into span 2, so in bar 6 at 0.5.
  // In the last two bars of a span the last axle takes the point instead: bar 7 starts at 40 m and
  // the first axle falls at 40 − 30 = 10 m, the start of bar 3.
  const carro_CasoEje casos[] = {
      {"first bar: first axle at the point", 1, 1, 1, 0.5, 1, 0.5},
      {"first bar: third axle into the next span's longer bars", 3, 1, 1, 0.5, 6, 0.5},
      {"deck start: an axle at 0 moves to 0.01", 1, 1, 1, 0.0, 1, 0.01},
      {"span start: an axle at 0 of span 2 stays at 0", 1, 2, 5, 0.0, 5, 0.0},
      {"last two bars: first axle back in span 1, on a bar start", 1, 2, 7, 0.0, 3, 0.0},
      {"last two bars: first axle moved to the previous bar", 1, 2, 7, -2.0, 2, 3.0},
      {"beyond the deck end", 3, 2, 5, 15.0, 8, kEjeFueraTablero},
      {"before the deck start, on no bar at all", 1, 1, 4, 0.0, 1, kEjeFueraTablero},
  };
  for (const auto& c : casos) {
    double e = 0.0;
    const double L = c.vano == 1 ? 20.0 : 40.0;
    const int b = localiza_eje_carro(c.eje, v, c.vano, c.barra, 4, L, c.vano == 1 ? 0.0 : 20.0,
                                     c.vano == 1 ? 40.0 : 0.0, c.posicion, e);
    EXPECT_EQ(b, c.barra_esperada) << c.que;
    EXPECT_NEAR(e, c.distancia_esperada, 1e-9) << c.que;
  }
  // Mid-span bar: an odd vehicle has its middle axle on the point.
  double e = 0.0;
  EXPECT_EQ(localiza_eje_carro(1, corto, 1, 2, 4, 20.0, 0.0, 40.0, 1.0, e), 1);
  EXPECT_NEAR(e, 4.5, 1e-9);
  EXPECT_EQ(localiza_eje_carro(2, corto, 1, 2, 4, 20.0, 0.0, 40.0, 1.0, e), 2);
  EXPECT_NEAR(e, 1.0, 1e-9);
  // An even vehicle straddles it: a_1/2 before and after.
  const camion dos = carro_vehiculo({20, 20}, {2.0});
  EXPECT_EQ(localiza_eje_carro(1, dos, 1, 2, 4, 20.0, 0.0, 40.0, 2.5, e), 2);
  EXPECT_NEAR(e, 1.5, 1e-9);
  EXPECT_EQ(localiza_eje_carro(2, dos, 1, 2, 4, 20.0, 0.0, 40.0, 2.5, e), 2);
  EXPECT_NEAR(e, 3.5, 1e-9);
  // A plain TEST has no TearDown, so the span count is put back by hand; EXPECT does not leave the
  // test, so a failed check above still reaches this line.
  NumeroVanos = 0;
}

TEST(carro_Peso, SumaDeEjesOCargaPorLongitud) {
  EXPECT_DOUBLE_EQ(peso_carro(carro_vehiculo({10, 12, 8}, {1.5, 1.5})), 30.0);
  // The gap of −1 marks a load per metre: 4 over the 7.5 m of the second gap gives 30.
  EXPECT_DOUBLE_EQ(peso_carro(carro_vehiculo({4, 0}, {-1, 7.5})), 30.0);
}

class carro_Obra : public obra_EnCarpeta {
 protected:
  // The globals must agree with the job files: two spans of four bars in obra.CPA, and 2·4 + 1 = 9
  // setting-out points. With one vehicle, the eccentricities 1.5 and −1.5 serve the first and the
  // second file of a case.
  void SetUp() override {
    obra_EnCarpeta::SetUp();
    CalculaLuzMediaTablero = nullptr;
    escribe_bytes("obra.CPA", "Puente\r\n**DATOS_GENERALES\r\n2 4\r\n");
    replanteo({100, 100, 100, 100, 100, 100, 100, 100, 100});
    NumeroVanos = 2;
    DivisionesVano = 4;
    LongitudVano[1] = LongitudVano[2] = 20.0;
    CarrosTipo.fija_longitud(1);
    CarrosTipo[0] = carro_vehiculo({20, 20}, {2.0});
    CargasTablero.carros_vano[1] = 1;
    CargasTablero.excentricidades[1][1] = 1.5;
    CargasTablero.excentricidades[1][2] = -1.5;
    TipoImpacto = 0;
    VelocidadMaxima = 100.0;
    PuenteFFCC = false;
  }
  void TearDown() override {
    reinicia_modelo_tablero();
    TipoImpacto = 0;
    PuenteFFCC = false;
    PruebaConCarpeta::TearDown();
  }
  void replanteo(std::initializer_list<double> azimuts) {
    std::string bytes = "**REPLANTEO_EN_PLANTA\r\n";
    int k = 1;
    for (double a : azimuts)
      bytes += std::to_string(k++) + " 0 0.0 0.0 " + std::to_string(a) + " 0 12.0 12.0\r\n";
    escribe_bytes("obra.RE1", bytes);
  }
  // Binary mode keeps the CR LF bytes for the comparison; a file that cannot be opened gives an
  // empty string.
  std::string fixture(const std::string& nombre) const {
    std::ifstream f(std::filesystem::path(DATOS_PRUEBA) / "km" / nombre, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
};

TEST_F(carro_Obra, TableroRectoSinImpactoAmbosArchivos) {
  // The point is 2.5 m into bar 2, so the two axles, 2 m apart, stand at 1.5 and 3.5 m of it, each
  // with a moment of 20·1.5 = 30.
  escribe_kmb_carro(sistema(), 7, 1, 2.5, 2, true);
  EXPECT_EQ(lee_bytes("kmb7.inp"), fixture("casos_carro_recto.inp"));
  std::string segundo = fixture("casos_carro_recto.inp");
  segundo.replace(segundo.find("30.00"), 5, "-30.00");
  // The leading space keeps this search off the value just turned into -30.00, so it reaches the
  // second axle's moment.
  segundo.replace(segundo.find(" 30.00"), 6, " -30.00");
  EXPECT_EQ(lee_bytes("kmb8.inp"), segundo);
  EXPECT_EQ(TipoImpacto, 0) << "the impact type comes back";
}

TEST_F(carro_Obra, CurvaFerroviariaFuerzaCentrifugaYLazo) {
  // Azimuth step 0.5 grads at setting-out line 2; railway at 100 km/h: c = 1.21/12.96,
  // R = 2.5/sin(0.25·π/200) = 636.62 m, F = c·20·100²/R/10 = 2.93 t; nosing 10/2 axles.
  replanteo({100, 100, 100.5, 100.5, 100.5, 100.5, 100.5, 100.5, 100.5});
  PuenteFFCC = true;
  CargasTablero.excentricidades[1][1] = 0.0;
  escribe_kmb_carro(sistema(), 7, 1, 2.5, 2, true);
  EXPECT_EQ(lee_bytes("kmb7.inp"), fixture("casos_carro_curvo_ffcc.inp"));
}

TEST_F(carro_Obra, ConImpactoLaCabeceraYLasCargasLoLlevan) {
  // Type 0 over a 20 m span: 1 + 50/(20/0.3048 + 125) = 1.262.
  escribe_kmb_carro(sistema(), 7, 1, 2.5, 2, false);
  const std::string t = lee_bytes("kmb7.inp");
  EXPECT_NE(t.find("L 'Carro I=1.262'"), std::string::npos);
  EXPECT_NE(t.find("S K G Z K -25.25 1.50 S 2"), std::string::npos);
}

// With three vehicles the sign picks the file: 1.0 and 2.0 give axle moments of 20·1 = 20 and 20·2
// = 40 in the first, and the second is left without loads.
TEST_F(carro_Obra, MasDeDosVehiculosSeReparteEnPositivosYNegativos) {
  CargasTablero.carros_vano[1] = 3;
  CargasTablero.excentricidades[1][1] = 1.0;
  CargasTablero.excentricidades[1][2] = 2.0;
  CargasTablero.excentricidades[1][3] = 0.0;
  escribe_kmb_carro(sistema(), 7, 1, 2.5, 2, true);
  const std::string uno = lee_bytes("kmb7.inp");
  EXPECT_NE(uno.find("S M L X K 20.00 1.50 S 2"), std::string::npos);
  EXPECT_NE(uno.find("S M L X K 40.00 1.50 S 2"), std::string::npos);
  // No negative eccentricity: the head and "E" only.
  EXPECT_EQ(lee_bytes("kmb8.inp"),
            "\r\nL 'Carro I=1.000'\r\n\r\n/ Carro de 40 t\r\n\r\nE\r\n");
}

TEST_F(carro_Obra, SinReplanteoSeDetieneSinDejarArchivoYRestauraElImpacto) {
  std::filesystem::remove(host("obra.RE1"));
  EXPECT_THROW(escribe_kmb_carro(sistema(), 7, 1, 2.5, 2, true), ErrorPeticion);
  EXPECT_FALSE(std::filesystem::exists(host("kmb7.inp")));
  EXPECT_FALSE(std::filesystem::exists(host("kmb8.inp")));
  EXPECT_EQ(TipoImpacto, 0);
}

}  // namespace
