// Age-adjusted (Trost) run: the age-adjusted modulus E / (1 + 0.8 phi) with phi the creep
// coefficient of the law worked by hand (laws 1 and 3, whose fi() is a compliance; law 4, whose
// fi() is the coefficient itself), the instantaneous and age-adjusted homogenised sums, and the "T"
// result lines byte for byte.
// Units: cm, cm2, t/m2 (moduli), kg/cm2 (stresses), days.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "common/errores.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "vasmo/engine/caracteristicas_vasmo.hpp"
#include "vasmo/engine/datos_leyes_vasmo.hpp"
#include "vasmo/engine/leyes_hormigon_vasmo.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/trost_vasmo.hpp"

namespace {

constexpr double kRel = 1e-9;

void cerca(double esperado, double obtenido) {
  EXPECT_NEAR(obtenido, esperado, std::fabs(esperado) * kRel) << "esperado " << esperado;
}

// Section 30 x 50 (A 1500, u 160 cm), RH 70 %, fck 30, slump 10, aggregates 40/60, air 5 %.
constexpr double kArea = 1500, kPerimetro = 160, kHR = 70, kFck = 30;
constexpr double kFactorFluencia = 1.2;

// Model Code 1990 creep coefficient, from its published form.
double phi_mc90(double t, double tapl) {
  const double h = 2 * kArea / kPerimetro;
  const double fi_rh = 1 + (1 - kHR / 100) / (0.46 * std::cbrt(h / 10));
  const double beta_fcm = 5.3 / std::sqrt((kFck + 8) / 10);
  const double beta_t0 = 1 / (0.1 + std::pow(tapl, 0.2));
  const double beta_h = std::min(1500.0, 150 * (1 + std::pow(1.2 * kHR / 100, 18)) * h / 10 + 250);
  return fi_rh * beta_fcm * beta_t0 * std::pow((t - tapl) / (beta_h + t - tapl), 0.3);
}

// The Model Code 1990 modulus at age t over the one at 28 days (normal cement, s = 0.25): a
// coefficient of that law, referred to the 28-day modulus, is referred to the modulus at loading
// by it.
double razon_modulo_mc90(double t) { return std::exp(0.25 / 2 * (1 - std::sqrt(28 / t))); }

// ACI 209R creep coefficient (fi_u 2.35), from its published form.
double phi_aci(double t, double tapl) {
  const double d6 = std::pow(t - tapl, 0.6);
  return 2.35 * d6 / (10 + d6) * 1.25 * std::pow(tapl, -0.118) * (1.27 - 0.0067 * kHR) * (2.0 / 3) *
         (1 + 1.13 * std::exp(-0.231 * kArea / kPerimetro)) * (0.82 + 0.00264 * 10) *
         (0.88 + 0.24 * 0.4) * std::max(1.0, 0.46 + 0.09 * 5);
}

class TrostVasmo : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_modelo_vasmo();
    ModeloModulo = 3;
    FlexibilidadInstantanea = 1;
    FactorFluencia = kFactorFluencia;
    TiempoFinal = 1000;
    HistoriaAmbiental[1].humedad = kHR;
    composicion_hormigon& c = ComposicionesHormigon[1];
    c.fck = 10 * kFck;
    c.factor_flexibilidad = 1;
    c.fi_u = 2.35;
    c.asiento = 10;
    c.arido_a = 40;
    c.arido_b = 60;
    c.aire = 5;

    seccion_tipo t1;
    t1.numero = 1;
    t1.num_partes = 1;
    t1.partes[1].composicion = 1;
    t1.partes[1].E28 = 300000;
    t1.partes[1].edad_secado = 3;
    t1.partes[1].perimetro = kPerimetro;
    t1.propiedades[1][kPropArea] = kArea;
    t1.propiedades[1][kPropMomentoEstatico] = kArea * 25;
    t1.propiedades[1][kPropInercia] = 30.0 * 50 * 50 * 50 / 3;
    t1.num_capas = 1;
    t1.modulo_acero_pasivo = 2.1e7;
    t1.capas[1] = {0, 45, 10};
    SeccionesTipo = {t1};
    SeccionTipoActual = t1;

    NumBarras = 1;
    NumSecciones = 3;
    Barras[1].t_ini = 10;
    Barras[1].t_fin = 2000;
    Barras[1].nudo1 = 1;
    Barras[1].nudo2 = 2;
    for (int k = 1; k <= 3; ++k) {
      seccion_barra sb;
      sb.numero = k;
      sb.tipo = 1;
      SeccionesBarra.push_back(sb);
    }
    NumHipotesis = 1;
    Hipotesis[1][1] = 17;
    ReferenciaPropia = true;
    TituloObra = sistema("obra");
  }
  void TearDown() override {
    reinicia_modelo_vasmo();
    PruebaConCarpeta::TearDown();
  }
};

TEST_F(TrostVasmo, ModuloDiferidoConElCoeficienteDeFluenciaDeLaLey) {
  // E'_j = E_j / (1 + 0.8 ff phi(TiempoFinal - t_ini, tapl)), E_j = 3e6; bar activated at 10;
  // tapl the part's age when the hypothesis loads it (at least 0.1), whatever the current time;
  // phi referred to the modulus at loading (the ACI law's own reference).
  struct Caso {
    int ley;
    double th;    // time of the hypothesis
    double tapl;  // loading age the law must use
  };
  for (const Caso& c : {Caso{3, 38, 28}, Caso{3, 10.05, 0.1}, Caso{1, 17, 7}}) {
    SCOPED_TRACE("ley " + std::to_string(c.ley) + " th " + std::to_string(c.th));
    ModeloFluencia = c.ley;
    Hipotesis[1][1] = c.th;
    seccion_barra r;
    r.E[1] = 3e6;
    const double phi =
        c.ley == 3 ? phi_mc90(990, c.tapl) * razon_modulo_mc90(c.tapl) : phi_aci(990, c.tapl);
    const double esperado = 3e6 / (1 + 0.8 * kFactorFluencia * phi);
    cerca(esperado, calcula_modulo_diferido_parte(r, 1, 1, 500, 1));
    // What fi() returns for these laws is a compliance (1e-6 per unit of modulus), tens of units.
  }
}

TEST_F(TrostVasmo, LaLeyDeTablasDaSuCoeficienteReferidoAlModuloDeCarga) {
  datos_fluencia d;
  d.humedad = kHR;
  d.area = kArea;
  d.perimetro = kPerimetro;
  d.tapl = 28;
  d.t = 990;
  d.factor_flexibilidad = 1;
  const double phi4 = fi(4, 0, 3, d);
  EXPECT_GT(phi4, 0.5);
  EXPECT_LT(phi4, 5);
  EXPECT_NEAR(coeficiente_fluencia(4, 0, 3, 0, d), phi4, 1e-12);  // loaded at 28 days
  d.tapl = 7;
  cerca(fi(4, 0, 3, d) * razon_modulo_mc90(7), coeficiente_fluencia(4, 0, 3, 0, d));
  // The age-adjusted modulus takes that coefficient too (loaded at 17, at the age of 7 days).
  seccion_barra r;
  r.E[1] = 3e6;
  ModeloFluencia = 4;
  const datos_fluencia parte = datos_fluencia_parte(1, 990, 7, kHR);
  const double phi = fi(4, 0, 3, parte) * razon_modulo_mc90(7);
  cerca(3e6 / (1 + 0.8 * phi), calcula_modulo_diferido_parte(r, 1, 1, 38, 1));
}

TEST_F(TrostVasmo, SumasInstantaneasYDiferidas) {
  ModeloFluencia = 3;
  FlexibilidadInstantanea = 10.0 / 3.0;  // instantaneous modulus 3e6 t/m2 at any age
  const double E = 3e6;
  // Post-tensioned tendon at section 2, tensioned at 20: 5 cm2, e = -0.40 (y = 40), weight 0.65.
  seccion_barra& s2 = registro_seccion_barra(2);
  s2.modulo_pretensado = 1.95e7;
  s2.familias = 1;
  s2.familia[1].t_tesado = 20;
  s2.familia[1].tipo = 1;
  s2.familia[1].Ap = 5;
  s2.familia[1].ordenada = -0.40;
  Nudos[1].y = 2;
  Nudos[2].y = 3;
  NivelReferenciaPretensado = 2.5;

  // The age-adjusted modulus here: FlexibilidadInstantanea fixes the modulus at loading, 3e5 MPa
  // (1e6/J), to which the coefficient is referred: phi·E(tapl)/E(28), E(28) the law's own,
  // 21,500·((fck + 8)/10)^(1/3) MPa. Loaded by hypothesis 1 at 17, at the age of 7 days.
  const double E28 = 21500 * std::cbrt((kFck + 8) / 10);
  const double Ed = E / (1 + 0.8 * kFactorFluencia * phi_mc90(990, 7) * 3e5 / E28);
  const double EA = E / 3e7 * 1500 + 0.7 * 10 + 0.65 * 5;
  const double ES = E / 3e7 * 37500 + 0.7 * 450 + 0.65 * 5 * 40;
  const double EAd = Ed / 3e7 * 1500 + 0.7 * 10 + 0.65 * 5;
  const double ESd = Ed / 3e7 * 37500 + 0.7 * 450 + 0.65 * 5 * 40;

  calcula_caracteristicas_secciones_trost(true, 1, 38);
  cerca(1e-4 * EA, Barras[1].Ah[2]);
  cerca(1e-2 * ES / EA, CdgSeccion[1][2]);
  cerca(Ed, registro_seccion_barra(2).E_eff[1]);
  cerca(EAd, registro_seccion_barra(2).EA_eff);
  cerca(1500, registro_seccion_barra(2).propiedades_trost[1][1]);
  EXPECT_EQ(OrdenadasFamiliasSeccion[1], 40);  // left at -100 e after the iterations

  calcula_caracteristicas_secciones_trost(false, 1, 38);
  cerca(1e-4 * EAd, Barras[1].Ah[2]);
  cerca(1e-2 * ESd / EAd, CdgSeccion[1][2]);

  double a = 0, b = 0, c = 0;
  calcula_sumas_instantaneas_seccion(2, a, b, c, 38);
  cerca(EA, a);
  cerca(ES, b);
  calcula_sumas_diferidas_seccion(2, 1, a, b, c, 38);
  cerca(EAd, a);
  cerca(ESd, b);
  calcula_sumas_diferidas_seccion(2, 1, a, b, c, 5);  // bar not yet active
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(c, 0);
}

TEST_F(TrostVasmo, CdgVacioDevuelveMenosUno) {
  seccion_barra r;
  SeccionTipoActual.capas[1].retraso = 100;
  EXPECT_EQ(calcula_cdg_seccion_trost(r, 38, 10, true), -1);
}

TEST_F(TrostVasmo, LineasDeLosArchivosT) {
  for (const char* ext : {"REL", "REO", "PSV", "CAR"})
    escribe_bytes(std::string("obraT.") + ext, "");
  escribe_relajacion_trost(5, 2, 12.5, 10, 12345.678, 0.8, -12.3456);
  EXPECT_EQ(lee_bytes("obraT.REL"),
            "     12.50     10.00        5       2  12345.68     0.800    -12.35\r\n");
  escribe_parametros_reologicos_trost(4, 1, 100, 28, 345678.4, 1.234, 2.5, -0.000321);
  EXPECT_EQ(lee_bytes("obraT.REO"),
            "   100.00   28.00    4      1      345678      1.23      2.50       -321\r\n");

  TiempoActual = 28;
  SeccionTipoActual.num_capas = 2;
  SeccionBarraActual.acero_pasivo[1] = -1234.5;
  SeccionBarraActual.acero_pasivo[2] = 2000.26;
  escribe_tensiones_pasivo_trost(1);
  escribe_tensiones_pasivo_trost(4);
  EXPECT_EQ(lee_bytes("obraT.PSV"),
            "\r\n"
            "     28.00              1              1         -1234.50\r\n"
            "                                       2          2000.26\r\n"
            "                        4              1         -1234.50\r\n"
            "                                       2          2000.26\r\n");

  // T.SIG: the two fibre stresses of each concrete part, the time on each part's first line of
  // section 1.
  escribe_bytes("obraT.SIG", "");
  SeccionTipoActual.num_partes = 2;
  HistoriaPartesSeccion[1][1][1] = -12.345;
  HistoriaPartesSeccion[1][1][2] = 3.5;
  HistoriaPartesSeccion[1][2][1] = -1.0;
  HistoriaPartesSeccion[1][2][2] = 0.25;
  escribe_tensiones_hormigon_trost(1);
  EXPECT_EQ(lee_bytes("obraT.SIG"),
            "     28.00         1       1            1     -12.35\r\n"
            "                                        2       3.50\r\n"
            "     28.00         1       2            1      -1.00\r\n"
            "                                        2       0.25\r\n"
            "\r\n");

  // Bar 1 active, bar 2 not yet: "*" and 300000000 in 9 characters; an empty line at the end.
  NumBarras = 2;
  Barras[2].t_ini = 30;
  Barras[2].t_fin = 2000;
  for (int i = 1; i <= 2; ++i) {
    for (int k = 1; k <= 3; ++k) {
      Barras[i].Ah[k] = 0.25;
      Barras[i].Bh[k] = 0.05;
      Barras[i].Ih[k] = 0.02;
    }
  }
  escribe_caracteristicas_trost();
  const auto lineas = lee_bytes("obraT.CAR");
  EXPECT_EQ(lineas.substr(0, 77),
            "   28.00   1   1 300000000  0.25000    0.050    0.200   0.020000   0.010000\r\n");
  EXPECT_NE(lineas.find("   28.00   2   3*300000000  0.25000    0.050    0.000   0.020000   "
                        "0.000000\r\n\r\n"),
            std::string::npos);
  EXPECT_EQ(std::count(lineas.begin(), lineas.end(), '\n'), 7);
}

TEST_F(TrostVasmo, DeformacionesAcumuladasSinInterruptor) {
  escribe_bytes("obraT.DEF", "");
  SalidaResultados[2] = false;  // the T file is written whatever the .DEF switch says
  SeccionActual = 3;            // the last section of the only bar: an empty line follows
  DeformacionAcumulada[3] = 20e-6;
  IncDeformacion1[3] = 10e-6;
  IncCurvatura1[3] = -2.5e-6;
  IncDeformacion2[3] = 1e-6;
  IncCurvatura2[3] = 0.5e-6;
  EsTiempoDeCarga = true;
  escribe_deformacion_seccion_trost();
  EXPECT_EQ(lee_bytes("obraT.DEF"),
            "               3         10.000     30.000      -2.500       -2.500\r\n"
            "                          1.000     31.000       0.500       -2.000\r\n"
            "\r\n");
  cerca(31e-6, DeformacionAcumulada[3]);
  EXPECT_FALSE(EsTiempoDeCarga);
}

TEST_F(TrostVasmo, ArchivoTQueNoSeAbreDetieneLaEjecucion) {
  EXPECT_THROW(escribe_relajacion_trost(1, 1, 1, 1, 1, 1, 1), ErrorES);
}

}  // namespace
