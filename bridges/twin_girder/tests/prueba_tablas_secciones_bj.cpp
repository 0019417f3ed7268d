// Section-table readers and the strains of a girder section under a free-strain difference
// between steel and concrete: a rectangle whose top band (and bottom band) is concrete, checked
// against the closed form of a restrained section (the restraint stresses carry no axial force
// and no moment).

#include <optional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "bridges/twin_girder/paso_secciones_bj.hpp"
#include "bridges/twin_girder/tablas_secciones_bj.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"

namespace {

// Rectangle 1.5 m wide and 2 m deep, homogenised to the slab concrete (one modulus): A = 3,
// centroid 1, I = 1.5 x 8 / 12 = 1. Top slab band 0 .. 0.25 (As = 0.375, ys = 0.125), bottom slab
// band 1.5 .. 2 (Ai = 0.75, yi = 1.75). Every value is exact in the tables' decimals.
constexpr double tsb_b = 1.5, tsb_h = 2.0, tsb_t = 0.25, tsb_ti = 0.5;

class TablasSeccionesBJ : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    base_ = sistema("t");
    for (const char* ext : {"S0F", "SPI"}) crea_tabla_secciones_bj(base_, ext, 2);
    const ValoresSeccionBJ mixta{tsb_b * tsb_h, tsb_h / 2, tsb_b * tsb_h * tsb_h * tsb_h / 12};
    const ValoresSeccionBJ losa{tsb_b * tsb_t, tsb_t / 2, 0.0};
    const ValoresSeccionBJ inferior{tsb_b * tsb_ti, tsb_h - tsb_ti / 2, 0.0};
    // Rows 1 and 2 hold the same section; the last girder's columns are zeros.
    for (int s = 1; s <= 2; ++s) {
      anade_fila_tabla_bj(base_, "S0F", fila_seccion_mixta_bj(s, 10.0 * s, 2, mixta, {}, {}));
      anade_fila_tabla_bj(base_, "SPI", fila_seccion_parcial_bj(s, 10.0 * s, {}, losa, inferior));
    }
  }

  // Axial force and moment about the centroid of the restraint strains ε(z) - free(z) over the
  // rectangle, ε(z) = e0 - (z - y) kappa, free(z) = ec in the concrete bands, es elsewhere.
  static void resultantes(double e0, double kappa, double es, double ec, bool con_inferior,
                          double& N, double& M) {
    // Simpson's rule on cells whose edges include the band edges: exact for these polynomials.
    const int pasos = 2000;
    const double dz = tsb_h / pasos;
    N = M = 0.0;
    for (int i = 0; i < pasos; ++i) {
      const double zm = (i + 0.5) * dz;
      const bool hormigon = zm < tsb_t || (con_inferior && zm > tsb_h - tsb_ti);
      const double libre = hormigon ? ec : es;
      for (const auto& [z, peso] : {std::pair{zm - dz / 2, 1.0}, std::pair{zm, 4.0},
                                    std::pair{zm + dz / 2, 1.0}}) {
        const double r = e0 - (z - tsb_h / 2) * kappa - libre;
        N += peso / 6.0 * r * tsb_b * dz;
        M += peso / 6.0 * r * (z - tsb_h / 2) * tsb_b * dz;
      }
    }
  }

  std::string base_;
};

TEST_F(TablasSeccionesBJ, LosLectoresLeenElCampoDeLaFilaDeLaEstacion) {
  // The same answers reading the file per value and, in a scope, once per table.
  for (const bool en_ambito : {false, true}) {
    SCOPED_TRACE(en_ambito);
    std::optional<AmbitoTablasSeccionesBJ> ambito;
    if (en_ambito) ambito.emplace();
    EXPECT_DOUBLE_EQ(lee_valor_tabla_bj(base_, "S0F", 2, 2), 20.0);
    EXPECT_DOUBLE_EQ(lee_valor_tabla_bj(base_, "S0F", 1, 5), 1.0);
    EXPECT_DOUBLE_EQ(lee_valor_tabla_bj(base_, "SPI", 2, 10), 1.75);
    // A field that is not a number halts naming the file, the station and the field; so does a
    // station past the last row.
    EXPECT_EQ(detencion([&] { lee_valor_tabla_bj(base_, "SPI", 2, 12); }),
              "Error al leer de archivo " + ruta_pantalla(base_ + ".SPI") + " en sección 2 el valor 12");
    EXPECT_EQ(detencion([&] { lee_valor_tabla_bj(base_, "S0F", 3, 2); }),
              "Error al leer de archivo " + ruta_pantalla(base_ + ".S0F") + " en sección 3 el valor 2");
  }
}

TEST_F(TablasSeccionesBJ, DeformacionesDeUnRectanguloCumplenElEquilibrio) {
  struct Caso {
    double es, ec;
  };
  for (const Caso c : {Caso{1.2e-4, 0.0}, Caso{0.0, -3.0e-4}, Caso{2.0e-4, 5.0e-4}}) {
    SCOPED_TRACE(c.es);
    const double de = c.es - c.ec;
    DeformacionesTemperaturaBJ ini, fin;
    calcula_tensiones_temperatura_bj(base_, 1, 2, 1, tsb_t, tsb_h, tsb_t, tsb_h, false, false,
                                     c.es, c.ec, 1.0, ini, fin);
    // Closed form: e0 = es - de t / h, kappa = -6 de t (h - t) / h^3.
    EXPECT_NEAR(ini.e0, c.es - de * tsb_t / tsb_h, 1e-15);
    EXPECT_NEAR(ini.kappa, -6.0 * de * tsb_t * (tsb_h - tsb_t) / (tsb_h * tsb_h * tsb_h), 1e-15);
    double N = 0.0, M = 0.0;
    resultantes(ini.e0, ini.kappa, c.es, c.ec, false, N, M);
    EXPECT_NEAR(N, 0.0, 1e-15);
    EXPECT_NEAR(M, 0.0, 1e-15);
    // Fibres: the slab's carry the difference, the steel's do not; both rows alike.
    EXPECT_NEAR(ini.sup_losa, ini.e0 + tsb_h / 2 * ini.kappa + de, 1e-15);
    EXPECT_NEAR(ini.inf_losa - ini.sup_acero, de, 1e-15);
    EXPECT_NEAR(ini.inf_acero, ini.e0 - tsb_h / 2 * ini.kappa, 1e-15);
    EXPECT_DOUBLE_EQ(fin.e0, ini.e0);
    EXPECT_DOUBLE_EQ(fin.kappa, ini.kappa);

    // With the bottom slab as well (same modulus: k2 = 1).
    calcula_tensiones_temperatura_li_bj(base_, 1, 2, 1, tsb_t, tsb_h, tsb_ti, tsb_t, tsb_h, tsb_ti,
                                        false, false, c.es, c.ec, 1.0, 1.0, ini, fin);
    resultantes(ini.e0, ini.kappa, c.es, c.ec, true, N, M);
    EXPECT_NEAR(N, 0.0, 1e-15);
    EXPECT_NEAR(M, 0.0, 1e-15);
    EXPECT_NEAR(ini.inf_losa_inf, ini.inf_acero + de, 1e-15);
    EXPECT_NEAR(ini.sup_losa_inf, ini.e0 - (tsb_h - tsb_ti - tsb_h / 2) * ini.kappa + de, 1e-15);
  }
}

TEST_F(TablasSeccionesBJ, UnaFilaEnZonaDeApoyoNoLlevaLosaSuperior) {
  const double es = 1.0e-4, ec = -2.0e-4, de = es - ec;
  DeformacionesTemperaturaBJ ini, fin;
  calcula_tensiones_temperatura_bj(base_, 1, 2, 1, tsb_t, tsb_h, tsb_t, tsb_h, true, false, es, ec,
                                   1.0, ini, fin);
  for (double v : {ini.sup_losa, ini.inf_losa, ini.sup_acero, ini.inf_acero, ini.e0, ini.kappa})
    EXPECT_EQ(v, 0.0);
  EXPECT_NE(fin.e0, 0.0);

  // With a bottom slab only its own terms remain at the flagged row: the steel and the bottom
  // slab alone, the top-slab fibres 0.
  calcula_tensiones_temperatura_li_bj(base_, 1, 2, 1, tsb_t, tsb_h, tsb_ti, tsb_t, tsb_h, tsb_ti,
                                      true, false, es, ec, 1.0, 1.0, ini, fin);
  EXPECT_NEAR(ini.e0, -de * tsb_ti / tsb_h, 1e-15);
  EXPECT_NEAR(ini.kappa, -de * (tsb_b * tsb_ti) * (1.0 - 1.75) / 1.0, 1e-15);
  EXPECT_EQ(ini.sup_losa, 0.0);
  EXPECT_EQ(ini.inf_losa, 0.0);
}

}  // namespace
