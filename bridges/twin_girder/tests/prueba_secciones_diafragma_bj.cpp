// The intermediate-diaphragm profile sections of a station: the span a station takes its
// diaphragms from, the plates spread over the division bars, area and centroid by hand, and the
// data that cannot be spread or tabulated.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "bridges/twin_girder/materiales_kalmor4_bj.hpp"
#include "bridges/twin_girder/secciones_diafragma_bj.hpp"
#include "common/lstcondp.hpp"
#include "bridges/twin_girder/tests/ayuda_secciones_bj.hpp"
#include "common/tests/ayuda_pruebas.hpp"

namespace {

class PruebaDiafragmaBJ : public PruebaCarpetaK4BJ {
 protected:
  PruebaDiafragmaBJ() : PruebaCarpetaK4BJ("Obra") {}
};

// An I of 300x20 over a 10x500 web over a 200x20 flange (mm), with `perfiles` copies of it.
DiafragmaIntermedio dfr_diafragma(int perfiles, int lado, int posicion) {
  DiafragmaIntermedio d;
  d.num_perfiles = perfiles;
  const int dims[] = {20, 300, 500, 10, 20, 200};
  for (int k = 1; k <= perfiles && k <= kMaxPerfilesDiafragmaBJ; ++k) {
    for (int i = 1; i <= 6; ++i) d.perfiles[k].d[i] = dims[i - 1];
    d.perfiles[k].lado = lado;
    d.perfiles[k].posicion = posicion;
  }
  d.diafragmas_por_vano[1] = 3;
  d.diafragmas_por_vano[2] = 6;
  d.diafragmas_por_vano[3] = 0;
  return d;
}

}  // namespace

TEST(DiafragmaEstacionBJ, VanoDeLaEstacion) {
  struct Caso {
    int estacion, vano;
  };
  // Three spans of four divisions: stations 1..13, interior supports at 5 and 9.
  const Caso casos[] = {{1, 1}, {4, 1}, {5, 2}, {8, 2}, {9, 3}, {13, 3}};
  for (const Caso& c : casos)
    EXPECT_EQ(vano_diafragma_estacion_bj(c.estacion, 3, 4), c.vano) << c.estacion;
}

TEST_F(PruebaDiafragmaBJ, PerfilPorPartesAreaYCentroide) {
  const DiafragmaIntermedio d = dfr_diafragma(2, 0, 100);
  PerfilesDiafragmaEstacionBJ p;
  // Station 3 of span 1: 3 diaphragms over 4 divisions, widths x 1.
  // Top at 1.2345 - (1234 - 100)/1000 = 0.1005 (the depth cut to whole millimetres).
  escribe_perfiles_diafragma_bj(3, 3, 4, 1.2345, d, p);
  ASSERT_TRUE(p.con_diafragmas);
  const double area = 0.3 * 0.02 + 0.01 * 0.5 + 0.2 * 0.02;
  const double momento = 0.006 * 0.01 + 0.005 * 0.27 + 0.004 * 0.53;
  for (int k = 1; k <= 2; ++k) {
    EXPECT_NEAR(p.area[k], area, 1e-12);
    EXPECT_NEAR(p.centroide[k], 0.1005 + momento / area, 1e-12);
  }
  const auto l = lineas("Diafragma1Secc3");
  ASSERT_EQ(l.size(), 21u);
  EXPECT_EQ(l[3], "*AR");
  EXPECT_EQ(l[4], "*RM,+" + nombre_material_k4_bj(5) + ",");
  EXPECT_EQ(l[5], "*CS,CS1,,+" + nombre_material_k4_bj(5) + ",1,1.000,");
  // The web, centred under the 0.3 m flange.
  EXPECT_EQ(l[10], "*CS,CS2,,+" + nombre_material_k4_bj(5) + ",1,1.000,");
  EXPECT_EQ(l[11], "    14.500     -52.000 /");
  EXPECT_EQ(l[20], "$");
  EXPECT_TRUE(existe("Diafragma2Secc3"));

  // Station 5 (interior support) takes span 2: 6 diaphragms, widths x 2, depths as they are.
  escribe_perfiles_diafragma_bj(5, 3, 4, 1.2345, d, p);
  EXPECT_NEAR(p.area[1], 0.6 * 0.02 + 0.02 * 0.5 + 0.4 * 0.02, 1e-12);
}

TEST_F(PruebaDiafragmaBJ, PerfilInferiorSeMideDesdeLaCaraInferior) {
  PerfilesDiafragmaEstacionBJ p;
  escribe_perfiles_diafragma_bj(2, 3, 4, 1.5, dfr_diafragma(1, 1, 0), p);
  const double area = 0.015;
  const double momento = 0.006 * 0.01 + 0.005 * 0.27 + 0.004 * 0.53;
  EXPECT_NEAR(p.centroide[1], 1.5 + momento / area, 1e-12);
  escribe_perfiles_diafragma_bj(2, 3, 4, 1.5, dfr_diafragma(1, 1, 600), p);
  EXPECT_NEAR(p.centroide[1], 0.9 + momento / area, 1e-12);
}

// A station of a span without diaphragms gets no profile and no area, also right after a station
// of a span with them (whose area never carries over to the quantities and the self-weight).
TEST_F(PruebaDiafragmaBJ, VanoSinDiafragmasNoEscribeNiDivide) {
  PerfilesDiafragmaEstacionBJ p;
  const DiafragmaIntermedio d = dfr_diafragma(1, 0, 100);
  escribe_perfiles_diafragma_bj(2, 3, 4, 1.2, d, p);
  ASSERT_GT(p.area[1], 0.0);
  // Station 10 lies in span 3, which has no diaphragm.
  escribe_perfiles_diafragma_bj(10, 3, 4, 1.2, d, p);
  EXPECT_FALSE(p.con_diafragmas);
  EXPECT_FALSE(existe("Diafragma1Secc10"));
  EXPECT_EQ(p.area[1], 0.0);
  EXPECT_TRUE(std::isfinite(p.centroide[1]));
  EXPECT_TRUE(estacion_con_diafragmas_bj(2, 3, 4, d));
  EXPECT_FALSE(estacion_con_diafragmas_bj(10, 3, 4, d));
  // At the interior support before span 3 the station takes that span's count.
  EXPECT_FALSE(estacion_con_diafragmas_bj(9, 3, 4, d));
}

TEST_F(PruebaDiafragmaBJ, DatosQueNoSePuedenRepartirNiTabularSeRechazan) {
  struct Caso {
    int perfiles, divisiones;
    bool con_diafragmas, valido;
  };
  const Caso casos[] = {
      {2, 4, true, true},   {1, 1, false, true}, {0, 1, true, true},
      {3, 4, true, false},  {4, 4, true, false}, {1, 1, true, false},
  };
  for (const Caso& c : casos) {
    avisos_registrados().limpia();
    DiafragmaIntermedio d = dfr_diafragma(c.perfiles, 0, 100);
    if (!c.con_diafragmas) d.diafragmas_por_vano[1] = d.diafragmas_por_vano[2] = 0;
    EXPECT_EQ(comprueba_diafragma_intermedio_bj(d, 3, c.divisiones), c.valido)
        << c.perfiles << " " << c.divisiones;
    if (!c.valido)
      EXPECT_NE(ultimo_aviso().find("[DIAFRAGMA INTERMEDIO BJ mm]"), std::string::npos);
    else
      EXPECT_EQ(ultimo_aviso(), "");
  }
  // Division bars missing: the writer spreads nothing and writes nothing.
  PerfilesDiafragmaEstacionBJ p;
  escribe_perfiles_diafragma_bj(1, 3, 1, 1.2, dfr_diafragma(1, 0, 100), p);
  EXPECT_FALSE(p.con_diafragmas);
  EXPECT_FALSE(existe("Diafragma1Secc1"));
}
