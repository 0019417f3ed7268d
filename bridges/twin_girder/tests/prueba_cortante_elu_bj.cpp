// Web shear of the girders: the ultimate shear of a web against EN 1993-1-5, the listing and the
// chart file, the reader, and the messages.

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bridges/composite/leyes_seccion_mixta.hpp"
#include "bridges/twin_girder/cortante_elu_bj.hpp"
#include "bridges/twin_girder/interaccion_elu_bj.hpp"
#include "bridges/twin_girder/kalmor2_bj.hpp"
#include "bridges/twin_girder/tests/ayuda_resultados_bj.hpp"
#include "bridges/twin_girder/tests/ayuda_elu_vigas_bj.hpp"
#include "common/avisos.hpp"

namespace {

constexpr double cor_kFy = 3550.0, cor_kGamma = 1.1, cor_kE = 2100000.0;  // kp/cm2

// σE = π² E / (12 (1 − ν²)) (t/b)², ν = 0.3 (EN 1993-1-5 Annex A.1).
double cor_sigma_e(double t, double b) {
  const double pi = std::numbers::pi;
  return pi * pi * cor_kE / (12.0 * (1.0 - 0.09)) * (t / b) * (t / b);
}

// kτ of a panel without longitudinal stiffeners (EN 1993-1-5 Annex A.3).
double cor_k_tau(double a, double hw) {
  const double r = hw / a;
  return a / hw >= 1.0 ? 5.34 + 4.0 * r * r : 4.0 + 5.34 * r * r;
}

class PruebaCortanteEluBJ : public PruebaEluVigasBJ {
 protected:
  void SetUp() override {
    PruebaEluVigasBJ::SetUp();
    panel_ = LongitudPanel;
  }
  void TearDown() override {
    LongitudPanel = panel_;
    PruebaEluVigasBJ::TearDown();
  }
  double panel_ = 0.0;
};

TEST_F(PruebaCortanteEluBJ, CortanteCriticoYUltimoFrenteAEN1993_1_5) {
  // Web 2000 x 12 mm (λw > 1.25 in every panel: the critical stress itself is reached).
  const double hw = 200.0, tw = 1.2;
  escribe_secciones_elu_bj(4, hw, tw);
  // Hand values (python3, t per web), fy 3550, γ 1.1, E 2100000:
  //   kτ by Annex A.3 (no floor), τcr = kτ·1890000·(tw/hw)², λw = √(fy/√3/τcr), χw = 1/λw²,
  //   Vcr = hw·tw·χw·fy/√3/γ; Vpost the tension field (φ = ⅔·atan(hw/a)).
  //   EN 1993-1-5 5.2–5.3, web contribution, η 1.2, non-rigid end post: fy' = fy·210000/E = 355,
  //   λ̄w = 0.76·√(fy'/(kτ·190000·(tw/hw)²)), χw = 0.83/λ̄w, Vbw = hw·tw·χw·fy/√3/γ.
  //   VRd = min(Vcr + Vpost, Vbw) inside; min(Vcr, Vbw) at the two ends of the girder line.
  //   a 2 m:  kτ 9.34  Vcr 138.653 Vpost 95.198: 233.851 above Vbw 207.175 (+12.9 %): Vbw
  //   a 4 m:  kτ 6.34  Vcr  94.118 Vpost 64.061: 158.179 below Vbw 170.690: kept
  //   a 8 m:  kτ 5.59  Vcr  82.984 Vpost 35.543: 118.527 below Vbw 160.277 (the old floor:
  //           kτ 5.78, Vcr 85.80, 3.4 % above A.3's critical shear)
  //   a 10 m: kτ 5.50  Vcr  81.648 Vpost 28.916: 110.564 below Vbw 158.981 (floor: 5.78, +5 %)
  struct Caso {
    double a;  // stiffener spacing (m)
    double vcr, vpost, vrd;
  };
  const std::vector<Caso> casos = {
      {2.0, 138.6531490909091, 95.19764508750342, 207.17535647928398},
      {4.0, 94.11787636363636, 64.06092853873864, 158.17880490237496},
      {8.0, 82.98405818181821, 35.54294098056237, 118.52699916238058},
      {10.0, 81.64799999999998, 28.916274019487744, 110.56427401948773},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.a);
    TablaVanosEluBJ separaciones;
    separaciones[1] = c.a;
    TValoresBarraSeccion vcrd, vpost, vrd;
    calcula_cortante_ultimo_bj(1, 4, separaciones, vcrd, vpost, vrd);
    const double tau_cr = cor_k_tau(c.a * 100.0, hw) * cor_sigma_e(tw, hw);
    ASSERT_GT(0.76 * std::sqrt(cor_kFy / tau_cr), 1.25);
    EXPECT_NEAR(vcrd[2][1], c.vcr, 1e-9 * c.vcr);
    EXPECT_NEAR(vpost[2][1], c.vpost, 1e-9 * c.vcr);
    EXPECT_NEAR(vrd[2][1], c.vrd, 1e-9 * c.vcr);
    // Both ends of the girder line anchor no tension field: Vcr, below Vbw in every panel here.
    EXPECT_EQ(vpost[1][1], 0.0);
    EXPECT_EQ(vpost[4][2], 0.0);
    EXPECT_DOUBLE_EQ(vrd[1][1], vcrd[1][1]);
    EXPECT_DOUBLE_EQ(vrd[4][2], vcrd[4][2]);
    EXPECT_GT(vpost[1][2], 0.0);
  }
  {
    // Web 2000 x 23 mm, a 3 m: λw 1.0733, χw 1 − 0.8·(λw − 0.8) = 0.78134, Vcr 669.686,
    // Vpost 55.233; the code's χw 0.83/1.07077 = 0.77517, Vbw 664.401 below even Vcr: it is VRd
    // inside and at both ends (where Vcr would be 0.8 % above it).
    escribe_secciones_elu_bj(4, hw, 2.3);
    TablaVanosEluBJ separaciones;
    separaciones[1] = 3.0;
    TValoresBarraSeccion vcrd, vpost, vrd;
    calcula_cortante_ultimo_bj(1, 4, separaciones, vcrd, vpost, vrd);
    EXPECT_NEAR(vcrd[1][1], 669.6858196399745, 1e-7);
    EXPECT_NEAR(vpost[2][1], 55.233164499609536, 1e-7);
    for (double v : {vrd[1][1], vrd[2][1], vrd[4][2]}) EXPECT_NEAR(v, 664.4006506115466, 1e-7);
    EXPECT_EQ(vpost[1][1], 0.0);
    EXPECT_EQ(vpost[4][2], 0.0);
  }
  escribe_secciones_elu_bj(4, hw, tw);
  // A girder line of one bar: neither of its sections has a tension field.
  TablaVanosEluBJ separaciones;
  separaciones[1] = 2.0;
  TValoresBarraSeccion vcrd, vpost, vrd;
  calcula_cortante_ultimo_bj(1, 1, separaciones, vcrd, vpost, vrd);
  EXPECT_EQ(vpost[1][1], 0.0);
  EXPECT_EQ(vpost[1][2], 0.0);
  EXPECT_DOUBLE_EQ(vrd[1][2], vcrd[1][2]);
}

TEST_F(PruebaCortanteEluBJ, ListadoGraficoYLecturaDeVuelta) {
  // Bar 1: the minimum beyond VRd (signed negative); bar 4 end: the maximum beyond it.
  std::vector<BarraKm2EluBJ> tabla(4);
  for (int n = 1; n <= 4; ++n) {
    tabla[n - 1].inicio = {-10.0 * n, 0.0, 5.0 * n, 0.0};
    tabla[n - 1].fin = {-11.0 * n, 0.0, 6.0 * n, 0.0};
  }
  tabla[0].inicio.vz_min = -120.5;
  tabla[3].fin.vz_max = 130.25;
  escribe_tabla_elu_bj(3, tabla);
  TablaVanosEluBJ longitudes;
  longitudes[1] = 40.0;
  TValoresBarraSeccion vrd, vcrd, vpost;
  for (int n = 1; n <= 4; ++n) {
    vrd[n][1] = vrd[n][2] = 100.0;
    vcrd[n][1] = vcrd[n][2] = 70.0;
    vpost[n][1] = vpost[n][2] = 30.0;
  }

  for (const std::string titulo : {"Puente de prueba", ""}) {
    SCOPED_TRACE(titulo);
    TituloProyecto = titulo;
    comprueba_cortante_elu_bj(longitudes, vrd, vcrd, vpost);
    const std::vector<std::string> l = lineas_texto("obra.COR");
    const std::size_t c = titulo.empty() ? 20 : 24;  // head lines
    ASSERT_EQ(l.size(), c + 4 * 6);
    EXPECT_EQ(l[c - 13], "   ELU: CORTANTE EN ALMAS.");
    const std::string resistencias = "     1000.00      700.00      300.00     ";
    EXPECT_EQ(l[c], "     1    0.00   der        -1205.00" + resistencias + "*");
    EXPECT_EQ(l[c + 1], "   " + std::string(28, ' ') + "50.00" + std::string(17, ' '));
    EXPECT_EQ(l[c + 3], "         10.00   izq         -110.00" + resistencias);
    EXPECT_EQ(l[c + 18], "         30.00   der         -400.00" + resistencias);
    EXPECT_EQ(l[c + 22], "   " + std::string(26, ' ') + "1302.50" + std::string(17, ' ') +
                             std::string(24, ' ') + "!");

    const std::vector<std::string> g = lineas("obra.COR.DPL");
    ASSERT_EQ(g.size(), 2u * 4 + 1);
    EXPECT_EQ(g[0], "[x,Vd,VRd,VcRd,Vpost kN]");
    EXPECT_EQ(g[1], "      0.00      1205.00      1000.00       700.00       300.00");
    EXPECT_EQ(g[8], "     40.00      1302.50      1000.00       700.00       300.00");

    TValoresBarraSeccion vd_ini, vd_fin, vrd_l, vcrd_l;
    lee_cortante_elu_bj(1, 4, vd_ini, vd_fin, vrd_l, vcrd_l, true);
    EXPECT_DOUBLE_EQ(vd_ini[1][2], -120.5);
    EXPECT_DOUBLE_EQ(vd_ini[1][1], 5.0);
    EXPECT_DOUBLE_EQ(vd_fin[4][1], 130.25);
    EXPECT_DOUBLE_EQ(vd_fin[4][2], -44.0);
    EXPECT_DOUBLE_EQ(vrd_l[4][2], 100.0);
    EXPECT_DOUBLE_EQ(vcrd_l[3][1], 70.0);
    lee_cortante_elu_bj(1, 4, vd_ini, vd_fin, vrd_l, vcrd_l, false);
    EXPECT_DOUBLE_EQ(vd_ini[1][2], -1205.0);
  }
}

TEST_F(PruebaCortanteEluBJ, MensajesDeArchivosAusentesOMalFormados) {
  TValoresBarraSeccion a, b, c, d;
  EXPECT_EQ(detencion([&] { lee_cortante_elu_bj(1, 4, a, b, c, d, true); }),
            "ELU Cortante no calculado");

  std::vector<BarraKm2EluBJ> tabla(4);
  tabla[2].fin.vz_max = 777.0;  // the value made malformed
  escribe_tabla_elu_bj(3, tabla);
  std::string bytes = lee_bytes(ruta_tabla_elu_bj(3));
  const std::size_t p = bytes.find("777.000");
  ASSERT_NE(p, std::string::npos);
  bytes.replace(p, 7, "7x7.000");
  escribe_bytes(ruta_tabla_elu_bj(3), bytes);
  TablaVanosEluBJ longitudes;
  longitudes[1] = 40.0;
  const std::string mensaje = detencion([&] { comprueba_cortante_elu_bj(longitudes, a, b, c); });
  EXPECT_EQ(mensaje.rfind("Error en lectura de archivo Kalmor2", 0), 0u) << mensaje;
  EXPECT_NE(mensaje.find("!GTELU.003"), std::string::npos) << mensaje;
}

// Fields of a listing line split at blanks.
std::vector<std::string> cor_campos(const std::string& linea) {
  std::istringstream in(linea);
  std::vector<std::string> v;
  for (std::string c; in >> c;) v.push_back(c);
  return v;
}

TEST_F(PruebaCortanteEluBJ, EnvolventesTraducidasLeidasDeVueltaEnCortanteEInteraccion) {
  DatosResultadosBJ d;  // 1 span, 4 elements, 2 girders: the job's deck
  escribe_envolventes_km4_bj(host("k4/obra.K4P"), d);
  traduce_envolvente_km2(3, "tab", "GTELU", "ELU", 1, 4);
  traduce_envolvente_km2(5, "tab", "GTELU", "ELU", 1, 4);
  TablaVanosEluBJ longitudes;
  longitudes[1] = 40.0;
  TValoresBarraSeccion r, m_pos, m_neg;
  for (int n = 1; n <= 4; ++n)
    for (int e = 1; e <= 2; ++e) {
      r[n][e] = 500.0;
      m_pos[n][e] = 3000.0;
      m_neg[n][e] = -3000.0;
    }
  comprueba_cortante_elu_bj(longitudes, r, r, r);
  TValoresBarraSeccion vd_ini, vd_fin, vrd, vcrd;
  lee_cortante_elu_bj(1, 4, vd_ini, vd_fin, vrd, vcrd, true);
  const RegistroKm2BJ v1 = registro_km2_esperado_bj(d, 3, 1);
  const RegistroKm2BJ v4 = registro_km2_esperado_bj(d, 3, 4);
  EXPECT_NEAR(vd_ini[1][2], v1.min_ini[2], 0.0051);
  EXPECT_NEAR(vd_ini[1][1], v1.max_ini[2], 0.0051);
  EXPECT_NEAR(vd_fin[4][2], v4.min_fin[2], 0.0051);
  EXPECT_NEAR(vd_fin[4][1], v4.max_fin[2], 0.0051);

  comprueba_interaccion_elu_bj(longitudes, r, r, m_neg, m_neg, m_pos, m_pos);
  const std::vector<std::string> l = lineas_texto("obra.ITR");
  const std::size_t c = 32;  // head lines with a title
  ASSERT_EQ(l.size(), c + 4 * 12 + 1);
  const RegistroKm2BJ m1 = registro_km2_esperado_bj(d, 5, 1);
  const RegistroKm2BJ m4 = registro_km2_esperado_bj(d, 5, 4);
  // Element 1, start, line 1 (minimum shear): span, x, der, Vd, Md ...
  const std::vector<std::string> a = cor_campos(l[c]);
  ASSERT_GE(a.size(), 5u);
  EXPECT_NEAR(std::stod(a[3]), 10.0 * v1.min_ini[2], 0.051);
  EXPECT_NEAR(std::stod(a[4]), 10.0 * v1.min_ini[4], 0.051);
  // Element 4, end, line 3 (minimum moment): Vd, Md ...
  const std::vector<std::string> b = cor_campos(l[c + 45]);
  ASSERT_GE(b.size(), 2u);
  EXPECT_NEAR(std::stod(b[0]), 10.0 * m4.min_fin[2], 0.051);
  EXPECT_NEAR(std::stod(b[1]), 10.0 * m4.min_fin[4], 0.051);
  EXPECT_NEAR(std::stod(cor_campos(l[c + 3])[1]), 10.0 * m1.min_ini[4], 0.051);
}

}  // namespace
