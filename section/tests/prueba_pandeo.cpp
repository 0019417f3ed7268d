// Flexural buckling reduction (EN 1993-1-1 6.3.1.2) and the plate sums of the shear buckling check.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "common/errores.hpp"
#include "section/limites_clase.hpp"
#include "section/pandeo.hpp"
#include "section/seccion.hpp"
#include "section/tests/ayuda_estados_ultimos.hpp"
#include "section/tests/ayuda_seccion.hpp"

namespace {

using prueba_seccion::anade_parte;
using prueba_seccion::anade_rectangulo;


// chi of the buckling curves a, b, c, d (EN 1993-1-1 6.3.1.2, worked by hand from
// phi = 0.5 [1 + alpha (lambda - 0.2) + lambda^2], chi = 1 / (phi + sqrt(phi^2 - lambda^2)) <= 1).
TEST(ChiPandeo, CurvasDePandeo) {
  struct Caso {
    char curva;
    double alpha;
    double chi[4];  // at lambda 0.2, 0.5, 1.0, 2.0
  };
  const Caso casos[] = {
      {'a', 0.21, {1.0, 0.9243, 0.6656, 0.2229}},
      {'b', 0.34, {1.0, 0.8842, 0.5970, 0.2095}},
      {'c', 0.49, {1.0, 0.8430, 0.5399, 0.1962}},
      {'d', 0.76, {1.0, 0.7793, 0.4671, 0.1766}},
  };
  const double esbelteces[4] = {0.2, 0.5, 1.0, 2.0};
  for (const Caso& c : casos)
    for (int i = 0; i < 4; ++i)
      EXPECT_NEAR(calcula_chi_esbeltez(esbelteces[i], c.alpha), c.chi[i], 5e-5)
          << "curva " << c.curva << " lambda " << esbelteces[i];
  // Below the plateau the minimum caps chi at 1.
  EXPECT_DOUBLE_EQ(calcula_chi_esbeltez(0.1, 0.76), 1.0);
  EXPECT_DOUBLE_EQ(calcula_chi_esbeltez(0.0, 0.21), 1.0);
}

// Rectangle 0.2 wide (y) by 0.1 deep (z), E = 210 GPa: Iy = 0.2 x 0.1^3 / 12,
// Iz = 0.1 x 0.2^3 / 12.
class ChiSeccion : public ::testing::Test {
 protected:
  void SetUp() override {
    anade_rectangulo(s, 1, -0.1, 0.0, 0.2, 0.1);
    prueba_seccion::fija_ley(s, 1, kE);
  }
  static double ncr(double I, double L) { return std::numbers::pi * std::numbers::pi * kE * I / (L * L); }
  static constexpr double kE = 210e6;
  static constexpr double kIy = 0.2 * 0.001 / 12.0;
  static constexpr double kIz = 0.1 * 0.008 / 12.0;
  TSeccion s;
};

TEST_F(ChiSeccion, EjeDeterminanteYSusDatos) {
  ASSERT_NEAR(s.CalculaInerciaY(), kIy, 1e-12);
  ASSERT_NEAR(s.CalculaInerciaZ(), kIz, 1e-12);
  double L = 0, alpha = 0;
  // |N| = Ncr,y: lambda_y = 1 on curve a (phi = 1.084, chi = 0.6656); lambda_z = 0.5 on curve c.
  const double N = -ncr(kIy, 2.0);
  EXPECT_NEAR(s.CalculaChiPandeo(N, 2.0, 2.0, 0.21, 0.49, L, alpha), 0.6656, 5e-5);
  EXPECT_EQ(L, 2.0);
  EXPECT_EQ(alpha, 0.21);
  // Lz = 4 gives Ncr,z = Ncr,y: both lambda 1; curve c on z governs (0.5399 < 0.5970 of b).
  EXPECT_NEAR(s.CalculaChiPandeo(N, 2.0, 4.0, 0.34, 0.49, L, alpha), 0.5399, 5e-5);
  EXPECT_EQ(L, 4.0);
  EXPECT_EQ(alpha, 0.49);
  // The sign of N is ignored.
  EXPECT_NEAR(s.CalculaChiPandeo(-N, 2.0, 4.0, 0.34, 0.49, L, alpha), 0.5399, 5e-5);
  EXPECT_EQ(L, 4.0);
  // No axial force: chi 1 on both axes, and the tie returns the y axis's length and factor.
  EXPECT_EQ(s.CalculaChiPandeo(0.0, 3.0, 5.0, 0.21, 0.76, L, alpha), 1.0);
  EXPECT_EQ(L, 3.0);
  EXPECT_EQ(alpha, 0.21);
  // Both slendernesses below 0.2: capped at 1 on both axes, again a tie.
  EXPECT_EQ(s.CalculaChiPandeo(-0.01 * ncr(kIy, 2.0), 2.0, 4.0, 0.49, 0.21, L, alpha), 1.0);
  EXPECT_EQ(L, 2.0);
  EXPECT_EQ(alpha, 0.49);
}

TEST_F(ChiSeccion, DivisionPorCeroTerminaLaPeticion) {
  double L = -1, alpha = -1;
  EXPECT_THROW(s.CalculaChiPandeo(-100.0, 0.0, 2.0, 0.21, 0.21, L, alpha), ErrorCalculo);
  EXPECT_THROW(s.CalculaChiPandeo(-100.0, 2.0, 0.0, 0.21, 0.21, L, alpha), ErrorCalculo);
  prueba_seccion::fija_ley(s, 1, 0.0);  // no modulus: no critical load
  EXPECT_THROW(s.CalculaChiPandeo(-100.0, 2.0, 2.0, 0.21, 0.21, L, alpha), ErrorCalculo);
}

// --- Plate sums ---

// A plate part: rectangle of length b along the direction at `grados` from the horizontal, of
// thickness t, starting at (y0, z0), with the given plate panels.
parte& anade_chapa_girada(TSeccion& s, int ley, double y0, double z0, double b, double t,
                          double grados) {
  const double a = grados * std::numbers::pi / 180.0;
  const double ly = b * std::cos(a), lz = b * std::sin(a);
  const double ty = -t * std::sin(a), tz = t * std::cos(a);
  parte& p = anade_parte(
      s, u'X', ley,
      {{y0, z0}, {y0 + ly, z0 + lz}, {y0 + ly + ty, z0 + lz + tz}, {y0 + ty, z0 + tz}, {y0, z0}});
  p.es_chapa = true;
  p.chapa_e1 = t;
  p.material = "S355";
  return p;
}

void fija_acero(TSeccion& s, int n, double fy) {
  s.materiales.leyes[n].nombre = "S" + std::to_string(static_cast<int>(fy / 1000));
  s.materiales.leyes[n].modulo = 210e6;
  s.materiales.leyes[n].resistencia = fy;
}

struct Sumas {
  double termino = -1, tbfy_sen = -1, thw2fy = -1, btfy_1 = -1, btfy_2 = -1, seno = -1;
};

Sumas sumas(const TSeccion& s, const TEnteros& almas, const TEnteros& alas_1,
            const TEnteros& alas_2) {
  Sumas r;
  s.CalculaDatosChapas(almas, alas_1, alas_2, r.termino, r.tbfy_sen, r.thw2fy, r.btfy_1, r.btfy_2,
                       r.seno);
  return r;
}

TEST(DatosChapas, AlmaVerticalEInclinada) {
  TSeccion s;
  fija_acero(s, 1, 235000.0);
  anade_chapa_girada(s, 1, 0.0, 0.0, 0.5, 0.01, 90.0);
  Sumas r = sumas(s, {1}, {}, {});
  EXPECT_NEAR(r.tbfy_sen, 1175.0, 1e-9);
  EXPECT_NEAR(r.thw2fy, 587.5, 1e-9);
  EXPECT_NEAR(r.seno, 1.0, 1e-12);
  EXPECT_EQ(r.termino, 0.0);
  EXPECT_EQ(r.btfy_1, 0.0);
  EXPECT_EQ(r.btfy_2, 0.0);

  TSeccion inclinada;
  fija_acero(inclinada, 1, 235000.0);
  anade_chapa_girada(inclinada, 1, 0.0, 0.0, 0.5, 0.01, 30.0);
  r = sumas(inclinada, {1}, {}, {});
  EXPECT_NEAR(r.seno, 0.5, 1e-9);
  EXPECT_NEAR(r.tbfy_sen, 587.5, 1e-9);
  EXPECT_NEAR(r.thw2fy, 0.01 * 0.25 * 0.25 * 235000.0, 1e-9);  // hw = 0.25

  // A circular tube's wall counts twice.
  inclinada.datos.partes[1].tipo_secundario = u't';
  r = sumas(inclinada, {1}, {}, {});
  EXPECT_NEAR(r.tbfy_sen, 2 * 587.5, 1e-9);
  EXPECT_NEAR(r.seno, 0.5, 1e-9);
}

TEST(DatosChapas, AnchoEficazDeAla) {
  ecuaciones leyes;
  leyes[1].resistencia = 235000.0;
  parte p;
  p.ley = 1;
  p.es_chapa = true;
  p.chapa_c1 = p.chapa_c2 = 0.4;  // each outstand capped at 15 x 0.02 = 0.3
  EXPECT_NEAR(ancho_eficaz_ala(leyes, p, 0.02), 0.6, 1e-12);
  p.chapa_c1 = p.chapa_c2 = 0.2;
  EXPECT_NEAR(ancho_eficaz_ala(leyes, p, 0.02), 0.4, 1e-12);
  // An internal panel counts up to 15 epsilon t from each web; gaps count whole.
  p.chapa_c1 = p.chapa_c2 = 0.0;
  p.chapa_b1 = 1.0;
  p.chapa_eint1 = 0.05;
  p.chapa_ancho_libre = 0.07;
  EXPECT_NEAR(ancho_eficaz_ala(leyes, p, 0.02), 0.6 + 0.12, 1e-12);
  // epsilon from the part's own steel: fy = 355 MPa.
  leyes[1].resistencia = 355000.0;
  EXPECT_NEAR(ancho_eficaz_ala(leyes, p, 0.02), 30 * std::sqrt(235.0 / 355.0) * 0.02 + 0.12, 1e-12);
  p.es_chapa = false;
  EXPECT_EQ(ancho_eficaz_ala(leyes, p, 0.02), 0.0);
}

// Welded I of S355: top flange 400 x 10 (group 1), web 500 x 10, bottom flange 300 x 20 (group 2),
// flanges centred on the web (outstands (b - tw) / 2, the web thickness as the gap).
TEST(DatosChapas, SeccionIArmada) {
  TSeccion s;
  const double fy = 355000.0;
  const double eps = std::sqrt(235.0 / 355.0);
  fija_acero(s, 1, fy);
  fija_acero(s, 2, fy);
  fija_acero(s, 3, fy);
  parte& sup = anade_chapa_girada(s, 1, -0.2, 0.0, 0.4, 0.01, 0.0);
  sup.chapa_c1 = sup.chapa_c2 = 0.195;
  sup.chapa_eint1 = 0.01;
  anade_chapa_girada(s, 2, 0.005, 0.01, 0.5, 0.01, 90.0);
  parte& inf = anade_chapa_girada(s, 3, -0.15, 0.51, 0.3, 0.02, 0.0);
  inf.chapa_c1 = inf.chapa_c2 = 0.145;
  inf.chapa_eint1 = 0.01;

  const Sumas r = sumas(s, {2}, {1}, {3});
  EXPECT_NEAR(r.tbfy_sen, 0.01 * 0.5 * fy, 1e-6);
  EXPECT_NEAR(r.thw2fy, 0.01 * 0.5 * 0.5 * fy, 1e-6);
  EXPECT_NEAR(r.seno, 1.0, 1e-12);
  EXPECT_NEAR(r.btfy_1, 0.4 * 0.01 * fy, 1e-6);
  EXPECT_NEAR(r.btfy_2, 0.3 * 0.02 * fy, 1e-6);
  // Top flange: 15 eps t = 0.122 < 0.195 caps both outstands; bottom: 0.244 > 0.145, whole.
  const double F1 = (2 * 15 * eps * 0.01 + 0.01) * 0.01 * 0.01 * fy;
  const double F2 = 0.3 * 0.02 * 0.02 * fy;
  ASSERT_LT(F1, F2);
  EXPECT_NEAR(r.termino, F2, 1e-9);
  // Swapping the groups gives the same larger term.
  EXPECT_NEAR(sumas(s, {2}, {3}, {1}).termino, F2, 1e-9);
  // A part in the webs and a flange list counts as a web only.
  const Sumas doble = sumas(s, {2}, {1, 2}, {3});
  EXPECT_NEAR(doble.btfy_1, r.btfy_1, 1e-9);

  // No webs: mean sine 1, web sums 0.
  const Sumas sin_almas = sumas(s, {}, {1}, {3});
  EXPECT_EQ(sin_almas.seno, 1.0);
  EXPECT_EQ(sin_almas.tbfy_sen, 0.0);
  EXPECT_EQ(sin_almas.thw2fy, 0.0);
  EXPECT_NEAR(sin_almas.termino, F2, 1e-9);
}

TEST(DatosChapas, PartesQueNoSonChapa) {
  TSeccion s;
  fija_acero(s, 1, 275000.0);
  s.materiales.leyes[2].nombre = "HA-30";
  s.materiales.leyes[2].resistencia = 30000.0;
  // The first part: a steel rectangle not marked as a plate; the second: a concrete block.
  parte& acero = anade_chapa_girada(s, 1, 0.0, 0.0, 0.3, 0.02, 0.0);
  acero.es_chapa = false;
  anade_rectangulo(s, 2, 0.0, 0.1, 0.5, 0.3);
  s.datos.partes[2].material = "HA-30";
  // The third part, of no list, has no law at all and is never looked at.
  anade_rectangulo(s, 0, 0.0, 1.0, 0.1, 0.1);

  // A non-plate part in the webs list is taken as a flange when a flange list holds it ...
  Sumas r = sumas(s, {1}, {1}, {});
  EXPECT_EQ(r.tbfy_sen, 0.0);
  EXPECT_EQ(r.seno, 1.0);
  EXPECT_NEAR(r.btfy_1, 0.3 * 0.02 * 275000.0, 1e-6);
  EXPECT_EQ(r.termino, 0.0);  // not a plate: no width counts in the flange term
  // ... and left out otherwise.
  r = sumas(s, {1}, {}, {});
  EXPECT_EQ(r.btfy_1, 0.0);
  // A part with no plate dimensions (neither plate nor steel) adds nothing, instead of the
  // dimension search's start values.
  r = sumas(s, {}, {2}, {2});
  EXPECT_EQ(r.btfy_1, 0.0);
  EXPECT_EQ(r.btfy_2, 0.0);
  EXPECT_EQ(r.termino, 0.0);
}

// Class under an axial force: the plastic pass on the failure plane, then the elastic pass only
// when the plastic one gives 3. A vertical S235 plate 800 deep as an internal panel in bending
// (N = 0, alpha = 0.5, psi = -1): c / t = 80 is class 2 (<= 83), 100 is class 3 (<= 124), 800 / 6
// is class 4.
class ClaseSeccion : public prueba_motor::PruebaMotor {};

TEST_F(ClaseSeccion, PasadasPlasticaYElastica) {
  reinicia_limites_clase();
  escribe_bytes("S235.MAT",
                "**MATERIALES\r\n200000000.000\r\n3 0\r\n0 0\r\n-235000 -0.001175\r\n"
                "-235000 -0.05\r\n3 0\r\n0 0\r\n235000 0.001175\r\n235000 0.05\r\n235000\r\n"
                "1.000\r\n1.000\r\n78.500\r\n");
  const struct {
    int t_mm;
    int clase;
  } casos[] = {{10, 2}, {8, 3}, {6, 4}};
  for (const auto& c : casos) {
    const std::string t = std::to_string(c.t_mm);
    const std::string e = "0.00" + t;
    escribe_bytes(
        "Alma.sec",
        "Zeb 3.0\r\n**SECCION\r\nAlma\r\nPDef\r\n1 partes\r\nX 0.00 0-800-0-" + t +
            "-800-0-B c1-b1-c2-e1-bt-eInt1-Abolladura\r\n5 alma 1.0\r\n0.0 0.0\r\n0.0 0.8\r\n" + e +
            " 0.8\r\n" + e +
            " 0.0\r\n0.0 0.0\r\n0 0 Predeformaciones\r\nS235 Chapa\r\n"
            "1.0 2.0 3.0 4.0 5.0 6.0 7.0\r\n1 1 0 1 0 1 0 1 0.05\r\n");
    TSeccion s;
    s.materiales.carpeta = sistema() + "\\";
    s.carpeta_seccion = sistema();
    s.nombre_archivo = "Alma";
    ASSERT_TRUE(s.LeeArchivoSec(true, "", false, true));
    TEnteros clases;
    EXPECT_EQ(s.CalculaClase(clases, 0.0, 0.0), c.clase) << "t = " << t;
    ASSERT_EQ(clases.longitud(), 1);
    EXPECT_EQ(clases[0], c.clase);
  }
}

}  // namespace
