// Imposed strain and curvature of temperature and rheology, checked against the compatibility of
// slab and girder worked by hand on a slab over a single vertical web.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "bridges/composite/modelo_tablero.hpp"
#include "bridges/composite/temperatura_km.hpp"
#include "bridges/composite/tests/ayuda_propiedades.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/tests/ayuda_pruebas.hpp"

namespace {

constexpr double temperatura_kEc = 350000.0;
constexpr double temperatura_kN = temperatura_kEc / propiedades_kEs;

// Half section: slab 100 × 20 at 0 (n = 1/6), web 1 × 100 at 20.
seccion_mixta temperatura_seccion() {
  seccion_mixta s;
  propiedades_agrega(s, propiedades_losa(100.0, 20.0, 0.0, temperatura_kEc));
  propiedades_agrega(s, propiedades_chapa(kClaseAlma, 1.0, 100.0, 20.0));
  return s;
}

// The hand sums of that section (half section).
struct temperatura_Mano {
  double As = 2.0 * temperatura_kN * 2000.0, cs = 10.0;  // slab, doubled
  double A = temperatura_kN * 2000.0 + 100.0;
  double c = (temperatura_kN * 2000.0 * 10.0 + 100.0 * 70.0) / A;
  double I = temperatura_kN * 100.0 * 8000.0 / 12.0 + temperatura_kN * 2000.0 * (10.0 - c) * (10.0 - c) +
             1000000.0 / 12.0 + 100.0 * (70.0 - c) * (70.0 - c);
};

class temperatura_Prueba : public ::testing::Test {
 protected:
  void SetUp() override {
    reinicia_modelo_tablero();
    ModuloAcero = propiedades_kEs;
  }
  void TearDown() override { reinicia_modelo_tablero(); }
};

TEST_F(temperatura_Prueba, TermicaPorCompatibilidadDeLosaYViga) {
  const temperatura_Mano m;
  struct Caso {
    double Th, Ta;
  };
  for (const Caso c : {Caso{20.0, 10.0}, Caso{-15.0, 5.0}, Caso{12.0, 10.0}}) {
    CargasTablero.temperatura_hormigon = c.Th;
    CargasTablero.temperatura_acero = c.Ta;
    const double ea = 0.000012 * c.Ta, delta = ea - 0.00001 * c.Th;
    seccion_mixta s = temperatura_seccion();
    double k = 0.0, e = 0.0;
    calcula_deformacion_termica_seccion(s, k, e, 1);
    // The slab force E·As·Δ at the slab's centroid, released on the whole section.
    EXPECT_NEAR(e, ea - m.As * delta / (2.0 * m.A), 1e-12) << c.Th;
    EXPECT_NEAR(k, (m.c - m.cs) * m.As * delta / (2.0 * m.I) * 100.0, 1e-12) << c.Th;
    if (c.Th == 1.2 * c.Ta) {
      // Both expand alike: no curvature, the steel's strain.
      EXPECT_NEAR(k, 0.0, 1e-15);
      EXPECT_NEAR(e, ea, 1e-15);
    }
    for (int p = 1; p <= s.n_partes; ++p) EXPECT_EQ(s.activa[p], 1);
  }
}

TEST_F(temperatura_Prueba, LineasDeLasTablasSinLosaInferior) {
  CargasTablero.temperatura_hormigon = 12.0;
  CargasTablero.temperatura_acero = 10.0;
  seccion_mixta s = temperatura_seccion();
  double k = 0.0, e = 0.0;
  lineas_hiptemp l;
  calcula_deformacion_termica_seccion(s, k, e, 7, &l);
  // eps = 0.12 per mil, nothing else but the geometry; A_inf and cdg_inf 0.
  EXPECT_EQ(l.res.substr(0, 22), " 7    0.1200    0.0000");
  EXPECT_EQ(l.aux.substr(0, 42), " 7    200.00    666.67      0.00     70.00");
  EXPECT_EQ(l.aux.size(), 2u + 8 * 10 + 15);
}

TEST_F(temperatura_Prueba, ReologicaDeLaRetraccionDeLaLosa) {
  const temperatura_Mano m;
  DeformacionReologica = 0.0003;
  seccion_mixta s = temperatura_seccion();
  double k = 0.0, e = 0.0;
  calcula_deformacion_reologica_seccion(s, k, e);
  // The slab shortens by εr against the girder: the section shortens and hogs the other way of
  // a slab that grows.
  EXPECT_NEAR(e, -m.As * 0.0003 / (2.0 * m.A), 1e-12);
  EXPECT_NEAR(k, (m.cs - m.c) * m.As * 0.0003 / (2.0 * m.I) * 100.0, 1e-12);
  EXPECT_LT(e, 0.0);
}

class temperatura_Obra : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_modelo_tablero();
    CarpetaProyecto = sistema() + "\\";
    NumeroVanos = 1;
    DivisionesVano = 1;
  }
  void TearDown() override {
    reinicia_modelo_tablero();
    PruebaConCarpeta::TearDown();
  }
};

TEST_F(temperatura_Obra, SinSeccionesNoQuedanTablasDeUnaEjecucionAnterior) {
  escribe_bytes("HIPTEMP.RES", "antiguo\r\n");
  escribe_bytes("HIPTEMP.AUX", "antiguo\r\n");
  EXPECT_THROW(calcula_deformaciones_termicas(false), ErrorPeticion);
  EXPECT_FALSE(std::filesystem::exists(host("HIPTEMP.RES")));
  EXPECT_FALSE(std::filesystem::exists(host("HIPTEMP.AUX")));
}

}  // namespace
