// Readers of "**CARRO_TIPO", "**CARGAS" and "**IMPACTO": the values of the hand-written fixtures
// in data/cpa (Windows-1252, CR LF), the distributed vehicle worked by hand, the span lines with
// 0, 1 and several vehicles, and for every field and bound its exact message and the halt.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "common/avisos.hpp"
#include "common/cpa_cargas.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/tests/ayuda_pruebas.hpp"

namespace {


// Tail of most messages about the loads block. The messages for the uniform load and the point
// load have no " en" before "**CARGAS", so the tables below spell those two out in full.
const std::string kCargas = " en **CARGAS Rutina: lee_cargas_MX - Unidad: DIdODLee";
// Errors in axle weights and spacings end with this tail. Errors in the axle count, and a vehicle
// without a name after named ones, end with the MX one below, so a case must pick its tail by the
// field that fails.
const std::string kCarros = " en **CARRO_TIPO Rutina: lee_carro_tipo - Unidad: lstleedp";
const std::string kCarrosMX = " en **CARRO_TIPO Rutina: lee_carro_tipo_MX - Unidad: DIdODLee";

// Runs each reader on a copy of a hand-written data file, changed line by line where a case needs
// it. GoogleTest builds a new object per test, so the results below start fresh in each test but
// carry over between the cases of a loop.
class CargasCpa : public PruebaConCarpeta {
 protected:
  // Copies a fixture of data/cpa into the temporary folder as the project data file, each `de`
  // (whole lines, without their last break) replaced by its `a`.
  void usa(const std::string& fixture, const Cambios& cambios = {}) {
    // The copy lies in the temporary folder under its bare name, without "cpa/". ArchivoDatos must
    // point to it before a reader runs, because lee_cargas_MX and lee_impacto take no file
    // argument.
    copia_fixture("cpa/" + fixture, cambios);
    ArchivoDatos = sistema(fixture);
  }

  // Outputs shared by the reading lambdas and the checks after them. A halted reading leaves here
  // whatever it had stored by then, and two tests look at exactly that.
  TCargasCpa cargas_;
  int num_camiones_ = 0;
  camiones carros_;
};

// Covers the three ways of giving a vehicle or a span line in one file: a named vehicle with its
// axles listed, a distributed one marked by -1, and spans with 0, 1 and 3 vehicles.
TEST_F(CargasCpa, VehiculosConNombreRepartidoYTresVanos) {
  usa("cargas_completo.CPA");
  camion viejo;
  viejo.nombre = "viejo";
  // T1 has only 3 axles, so a weight left on axle 5 would show up if the reader filled an old
  // element in place instead of starting from a clean one.
  viejo.carga_eje[5] = 9.0;
  // Three old vehicles against two in the file: the list has to shrink as well as be overwritten.
  carros_.assign(3, viejo);  // nothing of it survives
  lee_cargas_MX(3, cargas_, num_camiones_, carros_);
  EXPECT_TRUE(avisos().avisos.empty());

  ASSERT_EQ(num_camiones_, 2);
  // This stops the test when the length is wrong, since the lines below index elements 0 and 1.
  ASSERT_EQ(carros_.longitud(), 2);
  // The vehicle list counts from 0, while the axle tables inside each vehicle count from 1.
  const camion& t1 = carros_[0];
  EXPECT_EQ(t1.nombre, "T1");
  EXPECT_EQ(t1.num_ejes, 3);
  EXPECT_EQ(t1.carga_eje[1], 100.0);
  EXPECT_EQ(t1.carga_eje[3], 200.0);
  EXPECT_EQ(t1.separacion[1], 3.0);
  EXPECT_EQ(t1.separacion[2], 1.5);
  // Three axles have two gaps, so the entry after the last gap stays at zero.
  EXPECT_EQ(t1.separacion[3], 0.0);
  EXPECT_EQ(t1.separacion_transversal, 2.0);
  EXPECT_EQ(t1.carga_eje[5], 0.0);
  // "-1 T2", q = 1.2 over L = 29.0: 30 axles of 1.2 · 29 / 30 = 1.16, spaced 29 / 29 = 1.0.
  const camion& t2 = carros_[1];
  EXPECT_EQ(t2.nombre, "T2");
  ASSERT_EQ(t2.num_ejes, 30);
  // These values are computed, 1.2 · 29 = 34.8 and 34.8 / 30 = 1.16, so they are compared with a
  // rounding tolerance. Values copied from the file are compared exactly.
  for (int j = 1; j <= 30; ++j) EXPECT_DOUBLE_EQ(t2.carga_eje[j], 1.16) << j;
  for (int j = 1; j <= 29; ++j) EXPECT_DOUBLE_EQ(t2.separacion[j], 1.0) << j;
  // Thirty axles leave 29 gaps, stored at 1 to 29. The entries on either side of them must stay at
  // zero.
  EXPECT_EQ(t2.separacion[0], 0.0);
  EXPECT_EQ(t2.separacion[30], 0.0);
  EXPECT_EQ(t2.separacion_transversal, 1.8);

  const TCargasCpa& c = cargas_;
  EXPECT_EQ(c.sobrecarga_uniforme, 4.0);
  EXPECT_EQ(c.carga_puntual_concomitante, 0.0);
  // Span lines with 0, 1 and 3 vehicles: two eccentricities unless there are more vehicles.
  struct Vano {
    int carros;
    std::vector<double> excentricidades;
    double izq, der;
  };
  // The count does not tell how many numbers follow it. The span 2 line is "1 -2.5 0.0 1.25 1.75":
  // with one vehicle it still holds two eccentricities, and a reader that took only one would
  // store 0.0 as the left width and 1.25 as the right one.
  const std::vector<Vano> vanos = {
      {0, {0.0, 0.0}, 1.5, 1.5}, {1, {-2.5, 0.0}, 1.25, 1.75}, {3, {-1.0, 0.0, 1.0}, 0.5, 0.5}};
  for (int i = 1; i <= 3; ++i) {
    // The span tables count from 1 and this vector from 0.
    const Vano& v = vanos[i - 1];
    SCOPED_TRACE("vano " + std::to_string(i));
    EXPECT_EQ(c.carros_vano[i], v.carros);
    // Runs over all 8 places of the table, so the ones beyond the eccentricities of the line are
    // checked to be zero: 3 to 8 in spans 1 and 2, 4 to 8 in span 3.
    for (int j = 1; j <= 8; ++j)
      EXPECT_EQ(c.excentricidades[i][j],
                j <= int(v.excentricidades.size()) ? v.excentricidades[j - 1] : 0.0)
          << j;
    EXPECT_EQ(c.ancho_sin_sobrecarga_izq[i], v.izq);
    EXPECT_EQ(c.ancho_sin_sobrecarga_der[i], v.der);
  }
  // Dead loads of span 2 ("2.6 10.1 -4.1 11.1 4.1 12.1 0.6") and the last of span 3.
  EXPECT_EQ(c.carga_muerta_repartida[2], 2.6);
  EXPECT_EQ(c.carga_muerta_lineal_1[2], 10.1);
  EXPECT_EQ(c.excentricidad_lineal_1[2], -4.1);
  EXPECT_EQ(c.carga_muerta_lineal_2[2], 11.1);
  EXPECT_EQ(c.excentricidad_lineal_2[2], 4.1);
  EXPECT_EQ(c.carga_muerta_lineal_3[2], 12.1);
  EXPECT_EQ(c.excentricidad_lineal_3[2], 0.6);
  EXPECT_EQ(c.excentricidad_lineal_3[3], 0.7);
  // Only three spans were asked for, so the entry of a fourth stays at zero.
  EXPECT_EQ(c.carga_muerta_repartida[4], 0.0);
  EXPECT_EQ(c.temperatura_hormigon, 20.0);
  EXPECT_EQ(c.temperatura_acero, 18.0);
  EXPECT_EQ(c.viento_tablero, 1.5);
  EXPECT_EQ(c.viento_longitudinal_pila, 2.5);
  EXPECT_EQ(c.viento_transversal_pila, 3.5);
  EXPECT_EQ(c.altura_peto_1, 1.0);
  EXPECT_EQ(c.altura_peto_2, 1.1);
  EXPECT_EQ(c.viento_vertical_tablero, 0.8);
  EXPECT_EQ(c.fuerza_frenado, 900.0);
}

// The short form of the block: an axle count with no name after it describes a single vehicle,
// which is stored with an empty name.
TEST_F(CargasCpa, UnVehiculoSinNombreYCargaPuntualAvisada) {
  usa("cargas_un_carro.CPA");
  lee_cargas_MX(1, cargas_, num_camiones_, carros_);
  ASSERT_EQ(num_camiones_, 1);
  ASSERT_EQ(carros_.longitud(), 1);
  EXPECT_EQ(carros_[0].nombre, "");
  EXPECT_EQ(carros_[0].num_ejes, 3);
  for (int j = 1; j <= 3; ++j) EXPECT_EQ(carros_[0].carga_eje[j], 10.0);
  EXPECT_EQ(carros_[0].separacion[1], 1.5);
  EXPECT_EQ(carros_[0].separacion[2], 1.5);
  EXPECT_EQ(carros_[0].separacion_transversal, 2.0);

  // The point load is warned about, kept, and reading goes on.
  EXPECT_EQ(avisos().textos(), std::vector<std::string>{
                                   "Se ha definido un valor se sobrecarga puntual compatible con "
                                   "sobrecarga distinto de cero. AVISO: Este programa no tiene en "
                                   "cuenta dicha carga"});
  EXPECT_EQ(cargas_.carga_puntual_concomitante, 50.0);
  // With two vehicles the two eccentricities of the line are both in use, -1.0 and 1.0.
  EXPECT_EQ(cargas_.carros_vano[1], 2);
  EXPECT_EQ(cargas_.excentricidades[1][1], -1.0);
  EXPECT_EQ(cargas_.excentricidades[1][2], 1.0);
  EXPECT_EQ(cargas_.ancho_sin_sobrecarga_der[1], 0.75);
  EXPECT_EQ(cargas_.fuerza_frenado, 300.0);
}

// The type on the first line decides which of the three outputs are read: type 1 fills the integer
// and the first real, type 2 both reals, type 3 none. Outputs that are not read must keep the
// caller's value.
TEST_F(CargasCpa, ImpactoLeeLoQueSuTipoPide) {
  struct Caso {
    std::string fixture;
    Cambios cambios;
    int tipo, entero;
    double real_1, real_2;  // -7: left as it was
  };
  // In the last case the second line becomes text that is not a number, so the reading would fail
  // if type 3 went on to it.
  const std::vector<Caso> casos = {
      {"cargas_completo.CPA", {}, 1, 2, 1.35, -7},
      {"cargas_un_carro.CPA", {}, 2, -7, 1.1, 0.95},
      // Type 3 reads only its first line.
      {"cargas_completo.CPA", {{"1", "3"}, {"2 1.35", "no se lee"}}, 3, -7, -7, -7},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.fixture + " tipo " + std::to_string(c.tipo));
    usa(c.fixture, c.cambios);
    // The output is an unsigned byte, where -7 wraps to 256 - 7 = 249. The expected value goes
    // through the same cast below, so "left as it was" compares 249 with 249.
    std::uint8_t tipo = 0, entero = static_cast<std::uint8_t>(-7);
    double r1 = -7, r2 = -7;
    lee_impacto(tipo, entero, r1, r2);
    EXPECT_EQ(tipo, c.tipo);
    EXPECT_EQ(entero, static_cast<std::uint8_t>(c.entero));
    EXPECT_EQ(r1, c.real_1);
    EXPECT_EQ(r2, c.real_2);
  }
  // Read number by number: a malformed one is the I/O exception (106), not a message.
  for (const Cambios& mal : {Cambios{{"1", "uno"}}, Cambios{{"2 1.35", "2 1,35"}}}) {
    usa("cargas_completo.CPA", mal);
    std::uint8_t tipo = 0, entero = 0;
    double r1 = 0, r2 = 0;
    try {
      lee_impacto(tipo, entero, r1, r2);
      // Reached only if the malformed number was accepted. The replacement text tells which of the
      // two variants it was.
      ADD_FAILURE() << mal[0].second;
    } catch (const ErrorES& e) {
      EXPECT_EQ(e.codigo(), 106);
    }
  }
}

// The vehicles are read before the loads, so the header named in the message depends on how far
// the reading got: a file with neither block complains about "**CARRO_TIPO", not "**CARGAS".
TEST_F(CargasCpa, BloqueAusenteDetiene) {
  struct Caso {
    std::string fixture;
    std::function<void()> lectura;
    std::string cabecera;
  };
  std::uint8_t tipo = 0, entero = 0;
  double r1 = 0, r2 = 0;
  // The lambdas capture by reference and look at ArchivoDatos when they are called, so each case
  // has to set its file first.
  const auto cargas = [&] { lee_cargas_MX(1, cargas_, num_camiones_, carros_); };
  const auto carros = [&] { lee_carro_tipo_MX(ArchivoDatos, num_camiones_, carros_); };
  const auto impacto = [&] { lee_impacto(tipo, entero, r1, r2); };
  const std::vector<Caso> casos = {
      {"cargas_sin_bloques.CPA", carros, "**CARRO_TIPO"},
      {"cargas_sin_bloques.CPA", cargas, "**CARRO_TIPO"},
      {"cargas_solo_carros.CPA", cargas, "**CARGAS"},
      {"cargas_solo_carros.CPA", impacto, "**IMPACTO"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.fixture + " " + c.cabecera);
    usa(c.fixture);
    EXPECT_EQ(detencion(c.lectura),
              "No se encontró " + c.cabecera + " en " + ruta_pantalla(sistema(c.fixture)));
  }
  // The vehicles of a file without "**CARGAS" are read before the halt.
  EXPECT_EQ(num_camiones_, 1);
  EXPECT_EQ(carros_[0].nombre, "T1");
}

// Each case spoils one line of a complete file, so all fields before it read well and the halt
// falls on the intended one.
TEST_F(CargasCpa, CampoMalFormadoMuestraSuMensajeYDetiene) {
  struct Caso {
    Cambios cambios;
    std::string mensaje;
  };
  // A field that is absent gives the same message as one that is not a number. The distributed
  // vehicle borrows the messages of the listed one: a bad load is reported as the weight of axle 1
  // and a bad length as the longitudinal spacing. In the eccentricity messages both numbers are
  // the position on the line, so span 2 with one vehicle reports "excentricidad 2 de carro 2".
  const std::vector<Caso> casos = {
      {{{"3 T1", "tres T1"}}, "Error en lectura de número de ejes" + kCarrosMX},
      {{{"100.0 200.0 200.0", "100.0 200.0"}}, "Error en lectura del peso del eje 3" + kCarros},
      {{{"3.0 1.5", "3.0"}}, "Error en lectura de separación longitudinal de ejes" + kCarros},
      {{{"2.0", ""}}, "Error en lectura de separación transversal de ejes" + kCarros},
      {{{"1.2", "q"}}, "Error en lectura del peso del eje 1" + kCarros},
      {{{"29.0", "L"}}, "Error en lectura de separación longitudinal de ejes" + kCarros},
      // Named vehicles followed by the next header instead of an empty line.
      {{{"1.8\r\n", "1.8"}}, "Error en lectura de número de ejes" + kCarrosMX},
      {{{"4.0", "cuatro"}},
       "Error en lectura de carga uniforme **CARGAS Rutina: lee_cargas_MX - Unidad: DIdODLee"},
      {{{"0.0", "0,0"}},
       "Error en lectura de carga puntual concomitante con carga uniforme **CARGAS Rutina: "
       "lee_cargas_MX - Unidad: DIdODLee"},
      {{{"0 0.0 0.0 1.5 1.5", "0.5 0.0 0.0 1.5 1.5"}},
       "Error en lectura de número de carros en vano 1" + kCargas},
      {{{"1 -2.5 0.0 1.25 1.75", "1 -2.5"}},
       "Error en lectura de excentricidad 2 de carro 2" + kCargas},
      {{{"3 -1 0 1 0.5 0.5", "3 -1 0 e 0.5 0.5"}},
       "Error en lectura de excentricidad 3 de carro 3" + kCargas},
      {{{"3 -1 0 1 0.5 0.5", "3 -1 0 1 i 0.5"}},
       "Error en lectura de ancho sin sobrecarga en lado izquierdo en vano 3" + kCargas},
      {{{"0 0.0 0.0 1.5 1.5", "0 0.0 0.0 1.5"}},
       "Error en lectura de ancho sin sobrecarga en lado derecho en vano 1" + kCargas},
      {{{"2.5 10.0 -4.0 11.0 4.0 12.0 0.5", "r 10.0 -4.0 11.0 4.0 12.0 0.5"}},
       "Error en lectura de carga muerta repartida en vano 1" + kCargas},
      {{{"2.6 10.1 -4.1 11.1 4.1 12.1 0.6", "2.6 l -4.1 11.1 4.1 12.1 0.6"}},
       "Error en lectura de carga muerta lineal 1 en vano 2" + kCargas},
      {{{"2.6 10.1 -4.1 11.1 4.1 12.1 0.6", "2.6 10.1 e 11.1 4.1 12.1 0.6"}},
       "Error en lectura de excentricidad de carga muerta lineal 1 en vano 2" + kCargas},
      {{{"2.7 10.2 -4.2 11.2 4.2 12.2 0.7", "2.7 10.2 -4.2 l 4.2 12.2 0.7"}},
       "Error en lectura de carga muerta lineal 2 en vano 3" + kCargas},
      {{{"2.7 10.2 -4.2 11.2 4.2 12.2 0.7", "2.7 10.2 -4.2 11.2 e 12.2 0.7"}},
       "Error en lectura de excentricidad de carga muerta lineal 2 en vano 3" + kCargas},
      {{{"2.7 10.2 -4.2 11.2 4.2 12.2 0.7", "2.7 10.2 -4.2 11.2 4.2 l 0.7"}},
       "Error en lectura de carga muerta lineal 3 en vano 3" + kCargas},
      {{{"2.7 10.2 -4.2 11.2 4.2 12.2 0.7", "2.7 10.2 -4.2 11.2 4.2 12.2"}},
       "Error en lectura de excentricidad de carga muerta lineal 3 en vano 3" + kCargas},
      {{{"20.0 18.0", "h 18.0"}}, "Error en lectura de temperatura sobre hormigón" + kCargas},
      {{{"20.0 18.0", "20.0"}}, "Error en lectura de temperatura sobre acero" + kCargas},
      {{{"1.5 2.5 3.5 1.0 1.1 0.8", "t 2.5 3.5 1.0 1.1 0.8"}},
       "Error en lectura de viento sobre tablero" + kCargas},
      {{{"1.5 2.5 3.5 1.0 1.1 0.8", "1.5 l 3.5 1.0 1.1 0.8"}},
       "Error en lectura de viento longitudinal sobre pila" + kCargas},
      {{{"1.5 2.5 3.5 1.0 1.1 0.8", "1.5 2.5 t 1.0 1.1 0.8"}},
       "Error en lectura de viento transversal sobre pila" + kCargas},
      {{{"1.5 2.5 3.5 1.0 1.1 0.8", "1.5 2.5 3.5 p 1.1 0.8"}},
       "Error en lectura de altura de peto 1" + kCargas},
      {{{"1.5 2.5 3.5 1.0 1.1 0.8", "1.5 2.5 3.5 1.0 p 0.8"}},
       "Error en lectura de altura de peto 2" + kCargas},
      {{{"1.5 2.5 3.5 1.0 1.1 0.8", "1.5 2.5 3.5 1.0 1.1"}},
       "Error en lectura de viento vertical sobre tablero" + kCargas},
      {{{"900.0", "frenado"}}, "Error en lectura de fuerza de frenado" + kCargas},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensaje);
    usa("cargas_completo.CPA", c.cambios);
    // The outputs still hold what the previous case left; only the message is compared.
    EXPECT_EQ(detencion([&] { lee_cargas_MX(3, cargas_, num_camiones_, carros_); }), c.mensaje);
  }
}

// The counts come from the file or the caller and index fixed tables, so they have to be refused
// before anything is stored with them.
TEST_F(CargasCpa, CuentasMasAllaDeLasTablasDetienen) {
  struct Caso {
    Cambios cambios;
    int vanos;
    std::string mensaje;
  };
  // The first refused value on each side is tried where it can be. An axle count of -1 is valid
  // because it marks the distributed vehicle, so -2 is the first one too low. The line with 9
  // vehicles carries all nine eccentricities, so only the count can stop it. The smallest int
  // would overflow in a check that negates it or subtracts from it.
  const std::vector<Caso> casos = {
      {{{"3 T1", "31 T1"}},
       3,
       "Número de ejes 31 fuera de rango (-1 a 30) en vehículo 1" + kCarrosMX},
      {{{"-1 T2", "-2 T2"}},
       3,
       "Número de ejes -2 fuera de rango (-1 a 30) en vehículo 2" + kCarrosMX},
      {{{"3 -1 0 1 0.5 0.5", "9 1 2 3 4 5 6 7 8 9 0.5 0.5"}},
       3,
       "Número de carros 9 fuera de rango (0 a 8) en vano 3" + kCargas},
      {{{"1 -2.5 0.0 1.25 1.75", "-1 -2.5 0.0 1.25 1.75"}},
       3,
       "Número de carros -1 fuera de rango (0 a 8) en vano 2" + kCargas},
      {{}, 45, "Número de vanos 45 fuera de rango (como máximo 44)" + kCargas},
      // Spans from a data file: a negative number must not read as a bridge without spans.
      {{}, -1, "Número de vanos -1 fuera de rango (como mínimo 0)" + kCargas},
      {{},
       std::numeric_limits<int>::min(),
       "Número de vanos -2147483648 fuera de rango (como mínimo 0)" + kCargas},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensaje);
    usa("cargas_completo.CPA", c.cambios);
    EXPECT_EQ(detencion([&] { lee_cargas_MX(c.vanos, cargas_, num_camiones_, carros_); }),
              c.mensaje);
  }
}

TEST_F(CargasCpa, LineaSinNombreTrasVehiculosConNombreDetieneSinTocarElUltimo) {
  // The replaced text is the last line of T2 together with the empty line that ends the list. The
  // new vehicle has 2 axles and is well formed, and the empty line now follows it, so the absent
  // name is the only reason to halt.
  usa("cargas_completo.CPA", {{"1.8\r\n", "1.8\r\n2\r\n5 5\r\n1.0\r\n2.0\r\n"}});
  EXPECT_EQ(detencion([&] { lee_carro_tipo_MX(ArchivoDatos, num_camiones_, carros_); }),
            "Vehículo sin nombre tras vehículos con nombre (la lista termina con una línea vacía)" +
                kCarrosMX + ". Linea: 2");
  // The vehicle without a name is neither added as a third element nor written over T2.
  ASSERT_EQ(carros_.longitud(), 2);
  EXPECT_EQ(carros_[1].nombre, "T2");
  EXPECT_EQ(carros_[1].num_ejes, 30);
  EXPECT_DOUBLE_EQ(carros_[1].carga_eje[1], 1.16);
}

// Largest bridge the tables take, with the fullest span line in the last span, so a table or a
// loop one place short would show here.
TEST_F(CargasCpa, CuarentaYCuatroVanosConOchoCarrosEnElUltimo) {
  std::string texto =
      "Puente largo\r\n**CARRO_TIPO\r\n1\r\n10\r\n\r\n2.0\r\n**CARGAS\r\n4.0\r\n0.0\r\n";
  // The first vehicle has one axle and therefore no gaps, but its spacing line is still there,
  // empty, between the weight and the transverse spacing.
  for (int i = 1; i <= 43; ++i) texto += "0 0 0 1 1\r\n";
  // Eccentricity j has the value j, so a shift by one place would be seen in the loop below.
  texto += "8 1 2 3 4 5 6 7 8 0.5 0.25\r\n";
  // The distributed dead load of each span is its own number, which ties entry 44 to the 44th
  // line.
  for (int i = 1; i <= 44; ++i) texto += std::to_string(i) + " 0 0 0 0 0 0\r\n";
  texto += "20 18\r\n0 0 0 0 0 0\r\n100\r\n";
  escribe_bytes("largo.CPA", texto);
  ArchivoDatos = sistema("largo.CPA");
  lee_cargas_MX(44, cargas_, num_camiones_, carros_);
  EXPECT_EQ(carros_[0].num_ejes, 1);
  EXPECT_EQ(cargas_.carros_vano[44], 8);
  for (int j = 1; j <= 8; ++j) EXPECT_EQ(cargas_.excentricidades[44][j], j);
  EXPECT_EQ(cargas_.ancho_sin_sobrecarga_izq[44], 0.5);
  EXPECT_EQ(cargas_.ancho_sin_sobrecarga_der[44], 0.25);
  EXPECT_EQ(cargas_.carga_muerta_repartida[44], 44.0);
  EXPECT_EQ(cargas_.fuerza_frenado, 100.0);
}

}  // namespace
