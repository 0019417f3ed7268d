// Imposed strains (a part's predeformation line) carried with the section wherever its points go:
// read uncentred or centred, turned, written and read back, the same section carries the same
// forces, checked against the imposed strain integrated by hand over the parts.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>

#include "common/errores.hpp"
#include "common/ruta.hpp"
#include "section/plano_deformacion.hpp"
#include "section/seccion.hpp"
#include "section/tests/ayuda_lectura_seccion.hpp"

namespace {

// The steel law of the fixtures: elastic up to 355 MPa at 1.69 per thousand.
constexpr double kModuloS355 = 355000.0 / 0.00169;  // kPa

// A concrete rectangle 0.4 x 0.6 m (z from 0 to 0.6 upwards, type "Gen") carrying nothing of its
// own, and under it a steel plate 0.1 x 0.2 m (z from -0.2 to 0) with the imposed strain
// e + k (z - 0) in the reader's frame, which turns the file over about its highest fibre: the plate
// stands at depths 0.6 to 0.8 there (its centroid at 0.7).
constexpr double kEpsImpuesta = 0.0005, kCurvImpuesta = -0.001;
constexpr double kAnchoChapa = 0.1, kCantoChapa = 0.2, kZChapa = 0.7;

void escribe_compuesta(const std::string& ruta) {
  std::ofstream f(ruta, std::ios::binary);
  f << "Zeb 3.0\r\n**SECCION\r\nCompuesta hormigon y chapa predeformada\r\nGen\r\n"
       "2 Numero de partes\r\n"
       "X 0.00\r\n5 puntos\r\n"
       "-0.2 0.6\r\n-0.2 0.0\r\n0.2 0.0\r\n0.2 0.6\r\n-0.2 0.6\r\n"
       " 0   0   Predeformaciones\r\nHA-30\r\n"
       "X 0.00\r\n5 puntos\r\n"
       "-0.05 0.0\r\n-0.05 -0.2\r\n0.05 -0.2\r\n0.05 0.0\r\n-0.05 0.0\r\n"
       "0.0005 -0.001 Predeformaciones\r\nS355\r\n"
       "1.0 2.0 3.0 4.0 5.0 6.0 7.0\r\n1 1 0 1 0 1 0 1 0.05\r\n";
}

// The imposed strains alone (no plane): the force and its moment about the depth 0 of the reader's
// frame, by hand over the plate (elastic throughout: strains -0.1 to -0.3 per thousand).
double axil_a_mano() {
  return kModuloS355 * kAnchoChapa * kCantoChapa * (kEpsImpuesta + kCurvImpuesta * kZChapa);
}
double momento_a_mano() {
  const double a = kAnchoChapa * kCantoChapa,
               i = kAnchoChapa * kCantoChapa * kCantoChapa * kCantoChapa / 12.0;
  return kModuloS355 * (kEpsImpuesta * a * kZChapa + kCurvImpuesta * (i + a * kZChapa * kZChapa));
}

class DeformacionesImpuestas : public PruebaLecturaSeccion {
 protected:
  TSeccion lee(const std::string& nombre, bool centrar) const {
    TSeccion s;
    s.carpeta_seccion = sistema();
    s.materiales.carpeta = ruta_sistema(DATOS_PRUEBA);
    s.nombre_archivo = nombre;
    s.LeeArchivoSec(centrar, "", false, false);
    return s;
  }
  static double axil(const TSeccion& s) {
    return calcula_axil_plano_deformacion(s.datos, s.materiales.leyes, 0.0, 0.0, 0.0);
  }
  static double momento(const TSeccion& s) {
    return calcula_momento_plano_deformacion(s.datos, s.materiales.leyes, 0.0, 0.0, 0.0);
  }
};

TEST_F(DeformacionesImpuestas, CentradaOSinCentrarComoLaIntegracionAMano) {
  escribe_compuesta(host("Compuesta.sec"));
  const TSeccion sin_centrar = lee("Compuesta", false);
  ASSERT_NEAR(sin_centrar.CalculaAreaParte(2), kAnchoChapa * kCantoChapa, 1e-12);
  const double zg = sin_centrar.CalculaZg(0.0, 0.0, 0.0);
  ASSERT_GT(zg, 0.1);
  const double N = axil_a_mano(), M0 = momento_a_mano();
  ASSERT_NEAR(N, -840.237, 0.001);  // 210059 MPa x 0.02 m2 x -0.2 per thousand

  EXPECT_NEAR(axil(sin_centrar), N, 1e-9 * std::fabs(N));
  EXPECT_NEAR(momento(sin_centrar), M0, 1e-9 * std::fabs(M0));
  // Centred, the moment is taken about the centroid.
  const TSeccion centrada = lee("Compuesta", true);
  EXPECT_NEAR(centrada.CalculaZg(0.0, 0.0, 0.0), 0.0, 1e-12);
  EXPECT_NEAR(axil(centrada), N, 1e-9 * std::fabs(N));
  EXPECT_NEAR(momento(centrada), M0 - N * zg, 1e-9 * std::fabs(M0));

  // The capacities do not depend on where the origin stands: the compression capacity, the ultimate
  // moments of both senses at N = -200 kN, and one at an angle.
  const auto relativo = [](double a) { return 1e-6 * std::fabs(a) + 1e-6; };
  EXPECT_NEAR(centrada.CalculaAxilUltimo(false, 0.0, -99.0, 0.0),
              sin_centrar.CalculaAxilUltimo(false, 0.0, -99.0, 0.0),
              relativo(sin_centrar.CalculaAxilUltimo(false, 0.0, -99.0, 0.0)));
  for (int sentido : {1, -1}) {
    const double m = sin_centrar.CalculaMomentoUltimo(sentido, -200.0, 0.0);
    EXPECT_NEAR(centrada.CalculaMomentoUltimo(sentido, -200.0, 0.0), m, relativo(m)) << sentido;
  }
  const double ma = sin_centrar.CalculaMomentoUltimo(1, -200.0, 0.5);
  EXPECT_NEAR(centrada.CalculaMomentoUltimo(1, -200.0, 0.5), ma, relativo(ma));
}

TEST_F(DeformacionesImpuestas, GiradaYEscritaLlevaLasMismasDeformaciones) {
  escribe_compuesta(host("Compuesta.sec"));
  const double N = axil_a_mano();
  const double zg = lee("Compuesta", false).CalculaZg(0.0, 0.0, 0.0);
  const double Mc = momento_a_mano() - N * zg;  // about the centroid

  // Turned about the centroid: the same force; the moment turns with the section (a half turn
  // changes its sign; a quarter turn leaves it about the other axis).
  for (double angulo : {std::numbers::pi, std::numbers::pi / 2, 0.3}) {
    SCOPED_TRACE(angulo);
    TSeccion s = lee("Compuesta", true);
    s.GiraSeccion(angulo);
    EXPECT_NEAR(axil(s), N, 1e-9 * std::fabs(N));
    const double m = momento(s);
    const double mt =
        calcula_momento_transversal_plano_deformacion(s.datos, s.materiales.leyes, 0.0, 0.0, 0.0);
    EXPECT_NEAR(std::hypot(m, mt), std::fabs(Mc), 1e-9 * std::fabs(Mc));
    EXPECT_NEAR(m, Mc * std::cos(angulo), 1e-9 * std::fabs(Mc));
  }

  // Centred, written and read back both ways: what the file held.
  TSeccion s = lee("Compuesta", true);
  s.datos.nombre = "Escrita";
  s.EscribeSeccionGolt(false, false);
  const TSeccion leida = lee("Escrita", false);
  EXPECT_NEAR(axil(leida), N, 1e-9 * std::fabs(N));
  EXPECT_NEAR(momento(leida), momento_a_mano(), 1e-9 * std::fabs(Mc));
  const TSeccion leida_centrada = lee("Escrita", true);
  EXPECT_NEAR(axil(leida_centrada), N, 1e-9 * std::fabs(N));
  EXPECT_NEAR(momento(leida_centrada), Mc, 1e-9 * std::fabs(Mc));

  // Turned by half a turn, written and read back: the plate stands on top, its moment reversed.
  TSeccion volteada = lee("Compuesta", true);
  volteada.GiraSeccion(std::numbers::pi);
  volteada.datos.nombre = "Volteada";
  volteada.EscribeSeccionGolt(false, false);
  const TSeccion volteada_leida = lee("Volteada", true);
  EXPECT_NEAR(axil(volteada_leida), N, 1e-9 * std::fabs(N));
  EXPECT_NEAR(momento(volteada_leida), -Mc, 1e-9 * std::fabs(Mc));

  // Turned by another angle, the imposed curvature grows across y as well, which the file cannot
  // hold: the writer refuses the section, naming the file, and writes nothing.
  TSeccion girada = lee("Compuesta", true);
  girada.GiraSeccion(0.3);
  girada.datos.nombre = "Girada";
  try {
    girada.EscribeSeccionGolt(false, false);
    ADD_FAILURE() << "written";
  } catch (const ErrorCalculo& e) {
    EXPECT_NE(std::string(e.what()).find("Girada.SEC"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("precurvatura"), std::string::npos) << e.what();
  }
  EXPECT_FALSE(std::filesystem::exists(host("Girada.SEC")));
}

// The fixtures' composite section, whose plate (drawn the other way round from the trapezoids that
// hold it, so that the sums take it away) carries 0.001 - 0.002 z over z = 0.2 to 0.6:
// -E x 0.008 m2 x 0.2 per thousand at its middle depth, read as it stands or centred.
TEST_F(DeformacionesImpuestas, MixtaCentradaOSinCentrar) {
  const double N = -kModuloS355 * 0.02 * 0.4 * (0.001 - 0.002 * 0.4);
  for (bool centrar : {false, true}) {
    TSeccion s;
    s.carpeta_seccion = ruta_sistema(DATOS_PRUEBA);
    s.materiales.carpeta = ruta_sistema(DATOS_PRUEBA);
    s.nombre_archivo = "Mixta";
    s.LeeArchivoSec(centrar, "", false, false);
    EXPECT_NEAR(axil(s), N, 1e-9 * std::fabs(N)) << centrar;
  }
}

}  // namespace
