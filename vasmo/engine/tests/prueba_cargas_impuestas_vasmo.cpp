// Imposed strains of a step and equivalent prestressing loads: the load types of the active bars,
// the loads of a parabolic tendon against the closed form, a straight eccentric tendon, two
// families on the same anchorages, and the .PRT lines (none without `escribir`).

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "vasmo/engine/cargas_impuestas_vasmo.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/pretensado_vasmo.hpp"

namespace {

constexpr double kLongitudTendon = 20.0;  // tendon and beam length (m), four bars of 5 m
constexpr double kFlechaTendon = 0.2;     // sag of the parabolic tendon (m)
constexpr double kP = 100.0;  // jacking force (t), without losses
constexpr double kNivelTendones = 0.5;  // reference level of the tendons
constexpr int kTipos = 8;     // load types of the structure file

class CargasImpuestasVasmo : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_modelo_vasmo();
    reinicia_avisos_pretensado();
    TituloObra = sistema("obra");
    TituloTrabajo = "Viga de prueba";
    NumNudos = 5;
    NumBarras = 4;
    NumCargasTipo = kTipos;
    UltimaCargaTipo = kTipos;
    NivelReferenciaPretensado = kNivelTendones;
    for (int i = 1; i <= 5; ++i) Nudos[i].x = 5.0 * (i - 1);
    for (int i = 1; i <= 4; ++i) {
      barra& b = Barras[i];
      b.nudo1 = i;
      b.nudo2 = i + 1;
      for (int k = 1; k <= 3; ++k) {
        b.Ah[k] = 1.0;
        b.Bh[k] = 0.3;
      }
      LongitudBarra[i] = 5.0;
    }
    // Family 1: parabola through (0, 0), (10, -e), (20, 0); family 2: straight at -0.3.
    define_familia(1, {{0, 0, -4 * kFlechaTendon / kLongitudTendon},
                       {10, -kFlechaTendon, 0},
                       {20, 0, 4 * kFlechaTendon / kLongitudTendon}});
    define_familia(2, {{0, -0.3, 0}, {20, -0.3, 0}});
  }
  void TearDown() override {
    reinicia_modelo_vasmo();
    reinicia_avisos_pretensado();
    TituloTrabajo.clear();
    PruebaConCarpeta::TearDown();
  }
  static void define_familia(int f, const std::vector<std::vector<double>>& puntos) {
    familia_pretensado& fam = Familias[f];
    fam.num_puntos = static_cast<int>(puntos.size());
    for (int k = 1; k <= fam.num_puntos; ++k) {
      fam.x[k] = puntos[k - 1][0];
      fam.y[k] = puntos[k - 1][1];
      fam.pendiente[k] = puntos[k - 1][2];
    }
    fam.P1 = kP;
    fam.P2 = kP;
    fam.Ap = 10;
    fam.Ep = 1.95e6;
    fam.anclaje1 = 1;
    fam.anclaje2 = 5;
    fam.num_barras = 4;
    for (int i = 1; i <= 4; ++i) fam.barras[i] = i;
  }
  // The newest load type of bar b's entry.
  static const carga_tipo& ultima_carga(int b) {
    for (int i = 1; i <= NumBarrasCargadas; ++i)
      if (CargasBarra[i].barra == b)
        return CargasTipo[CargasBarra[i].cargas[CargasBarra[i].num_cargas]];
    throw std::runtime_error("barra sin cargas");
  }
};

TEST_F(CargasImpuestasVasmo, ParabolicTendonGivesTheUniformLoadAndEndForces) {
  genera_fuerzas_equiv_pretensado(1, false);
  const double u = 4 * kFlechaTendon / kLongitudTendon;  // end slope
  const double r = std::sqrt(1 + u * u);
  ASSERT_EQ(NumCargasNudo, 2);
  EXPECT_EQ(CargasNudo[1].nudo, 1);
  EXPECT_EQ(CargasNudo[2].nudo, 5);
  EXPECT_NEAR(CargasNudo[1].Fx, kP / r, 1e-9 * kP);
  EXPECT_NEAR(CargasNudo[1].Fy, -kP * u / r, 1e-9 * kP);
  EXPECT_NEAR(CargasNudo[1].M, kNivelTendones * kP / r, 1e-9 * kP);
  EXPECT_NEAR(CargasNudo[2].Fx, -kP / r, 1e-9 * kP);
  EXPECT_NEAR(CargasNudo[2].Fy, -kP * u / r, 1e-9 * kP);
  EXPECT_NEAR(CargasNudo[2].M, -kNivelTendones * kP / r, 1e-9 * kP);

  // Distributed loads: the change of the tendon's transverse component over each half bar, the
  // slope 8e/L² (x - L/2) of the parabola; with small slopes a uniform 8Pe/L² against the
  // curvature (negative p).
  const auto seno = [](double x) {
    return std::sin(-std::atan(8 * kFlechaTendon / (kLongitudTendon * kLongitudTendon) *
                               (x - kLongitudTendon / 2)));
  };
  const auto coseno = [](double x) {
    return std::cos(std::atan(8 * kFlechaTendon / (kLongitudTendon * kLongitudTendon) *
                              (x - kLongitudTendon / 2)));
  };
  const double uniforme = 8 * kP * kFlechaTendon / (kLongitudTendon * kLongitudTendon);
  double resultante = 0.0;
  ASSERT_EQ(UltimaCargaTipo, kTipos + 4);
  for (int b = 1; b <= 4; ++b) {
    SCOPED_TRACE(b);
    const double xa = 5.0 * (b - 1);
    ASSERT_EQ(CargasBarra[b].barra, b);
    ASSERT_EQ(CargasBarra[b].cargas[1], kTipos + b);
    const carga_tipo& ct = ultima_carga(b);
    EXPECT_EQ(ct.tipo, 20);
    const double p1 = ct.valores[1];
    const double p2 = ct.valores[3];
    EXPECT_NEAR(p1, kP * (seno(xa + 2.5) - seno(xa)) / 2.5, 1e-9 * uniforme);
    EXPECT_NEAR(p2, kP * (seno(xa + 5) - seno(xa + 2.5)) / 2.5, 1e-9 * uniforme);
    EXPECT_NEAR(ct.valores[4], kP * (coseno(xa + 5) - coseno(xa)) / 5, 1e-9 * uniforme);
    EXPECT_NEAR(p1, -uniforme, 2e-3 * uniforme);
    EXPECT_NEAR(p2, -uniforme, 2e-3 * uniforme);
    resultante += (p1 + p2) * 2.5;
  }
  // The anchorages balance the distributed load.
  EXPECT_NEAR(resultante, CargasNudo[1].Fy + CargasNudo[2].Fy, 1e-9 * kP);
}

TEST_F(CargasImpuestasVasmo, StraightTendonLoadsOnlyItsAnchoragesAndFamiliesShareEntries) {
  genera_fuerzas_equiv_pretensado(2, false);
  // Horizontal at its ends: H1 = P, V1 = 0, M1 = (y + G - y_node) P.
  EXPECT_NEAR(CargasNudo[1].Fx, kP, 1e-12);
  EXPECT_NEAR(CargasNudo[1].Fy, 0.0, 1e-12);
  EXPECT_NEAR(CargasNudo[1].M, (-0.3 + kNivelTendones) * kP, 1e-9);
  for (int b = 1; b <= 4; ++b)
    for (int v = 1; v <= 4; ++v) EXPECT_NEAR(ultima_carga(b).valores[v], 0.0, 1e-12) << b << v;

  genera_fuerzas_equiv_pretensado(2, false);
  EXPECT_EQ(NumCargasNudo, 2);
  EXPECT_NEAR(CargasNudo[1].Fx, 2 * kP, 1e-12);
  EXPECT_NEAR(CargasNudo[2].Fx, -2 * kP, 1e-12);
  EXPECT_EQ(NumBarrasCargadas, 4);
  EXPECT_EQ(CargasBarra[3].num_cargas, 2);
  EXPECT_EQ(CargasBarra[3].cargas[2], kTipos + 7);

  // A bar without homogenised area has no centroid: the request ends instead of storing a NaN.
  Barras[3].Ah[3] = 0.0;
  EXPECT_THROW(genera_fuerzas_equiv_pretensado(2, false), ErrorCalculo);
}

TEST_F(CargasImpuestasVasmo, PrtLinesOnlyWhenWriting) {
  PrimeraFamilia = true;
  genera_fuerzas_equiv_pretensado(1, false);  // the first family creates the file
  const auto cabecera = lineas_host(host("obra.PRT"));
  ASSERT_GE(cabecera.size(), 13u);
  EXPECT_EQ(cabecera.back(), std::string(85, '-'));
  EXPECT_EQ(cabecera[cabecera.size() - 10], "FUERZAS EQUIVALENTES DE PRETENSADO");
  EXPECT_EQ(cabecera[cabecera.size() - 12], "Archivo: " + ruta_pantalla(sistema("obra") + ".VMR"));

  PrimeraFamilia = false;
  genera_fuerzas_equiv_pretensado(1, false);
  EXPECT_EQ(lineas_host(host("obra.PRT")), cabecera);

  genera_fuerzas_equiv_pretensado(2, true);
  const auto lineas = lineas_host(host("obra.PRT"));
  ASSERT_EQ(lineas.size(), cabecera.size() + 8);
  const std::vector<std::string> cola(lineas.begin() + cabecera.size(), lineas.end());
  EXPECT_EQ(cola[0], "");
  EXPECT_EQ(cola[1], "");
  EXPECT_EQ(cola[2].substr(0, 40), "         2    100.00      0.00     20.00");
  EXPECT_EQ(cola[3], "");
  EXPECT_EQ(cola[5], "                   2      5.00      0.00      0.00      0.00      0.00");

  // Without the file (no first family) writing fails with the I/O error; not writing is fine.
  std::filesystem::remove(host("obra.PRT"));
  EXPECT_NO_THROW(genera_fuerzas_equiv_pretensado(1, false));
  EXPECT_FALSE(std::filesystem::exists(host("obra.PRT")));
  EXPECT_THROW(genera_fuerzas_equiv_pretensado(1, true), ErrorES);
}

TEST_F(CargasImpuestasVasmo, ImposedStrainsOnActiveBarsWithArea) {
  TiempoActual = 10.0;
  NumCargasNudo = 3;
  CargasNudo[2] = carga_nudo{2, 9.0, 9.0, 9.0, 0.0};
  Barras[2].Ah[1] = 0.001;  // no characteristics yet
  Barras[4].t_fin = 5.0;    // removed before t
  for (int i = 1; i <= 4; ++i) {
    if (i != 4) Barras[i].t_fin = 100.0;
    for (int k = 1; k <= 3; ++k) {
      const int s = 3 * (i - 1) + k;
      IncDeformacion2[s] = 10.0 * s;
      IncCurvatura2[s] = 2.0 * s;
      IncDeformacionImpuesta[s] = 1.0;
      CdgSeccion[i][k] = 0.1 * k;
    }
  }
  genera_deformaciones_impuestas();
  EXPECT_EQ(NumCargasNudo, 0);
  EXPECT_EQ(CargasNudo[2].nudo, 0);
  EXPECT_DOUBLE_EQ(CargasNudo[2].Fx, 0.0);
  ASSERT_EQ(NumBarrasCargadas, 2);
  // Bar 3 is the second loaded bar; its types are numbered by the bar: 8 + 5 and 8 + 6.
  const carga_barra& cb = CargasBarra[2];
  EXPECT_EQ(cb.barra, 3);
  ASSERT_EQ(cb.num_cargas, 2);
  EXPECT_EQ(cb.cargas[1], kTipos + 5);
  EXPECT_EQ(cb.cargas[2], kTipos + 6);
  const carga_tipo& d = CargasTipo[kTipos + 5];
  const carga_tipo& c = CargasTipo[kTipos + 6];
  EXPECT_EQ(d.tipo, 1);
  EXPECT_EQ(c.tipo, 2);
  for (int k = 1; k <= 3; ++k) {
    const int s = 6 + k;
    EXPECT_DOUBLE_EQ(d.valores[k], 2.0 * s * 0.1 * k + 10.0 * s + 1.0);
    EXPECT_DOUBLE_EQ(c.valores[k], 2.0 * s);
  }
  EXPECT_EQ(d.valores[4], 0.0);
  EXPECT_EQ(CargasBarra[1].barra, 1);
  EXPECT_EQ(CargasBarra[1].cargas[2], kTipos + 2);
}

}  // namespace
