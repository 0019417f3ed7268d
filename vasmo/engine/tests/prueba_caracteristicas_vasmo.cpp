// Homogenised characteristics of the bar sections: a concrete section with a reinforcing layer
// and a tendon worked by hand with the E / 3e7 weights (area, first and second moments, centroid,
// offset from the reference bar), the part moduli with the casting delay, the activity of a bar at
// its activation time, the tendon counting rules and the stop on a section with nothing active.
// Units: cm, cm2, t/m2 (moduli after the x10 of the law), days.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/errores.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "vasmo/engine/caracteristicas_vasmo.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"

namespace {

constexpr double kRelCaracteristicas = 1e-9;

void cerca_caracteristicas(double esperado, double obtenido) {
  EXPECT_NEAR(obtenido, esperado, std::fabs(esperado) * kRelCaracteristicas + 1e-15)
      << "esperado " << esperado;
}

// A rectangular concrete part b x h whose top lies at the reference ordinate 0 (y downwards).
void parte_rectangular(seccion_tipo& st, int j, double b, double h, double retraso) {
  st.partes[j].composicion = 1;
  st.partes[j].retraso_hormigonado = retraso;
  st.propiedades[j][kPropArea] = b * h;
  st.propiedades[j][kPropMomentoEstatico] = b * h * h / 2;
  st.propiedades[j][kPropCentroide] = h / 2;
  st.propiedades[j][kPropInercia] = b * h * h * h / 3;
}

class CaracteristicasVasmo : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_modelo_vasmo();
    // Modulus of every cast part: the given compliance 10/3 (1e-6 cm2/kg) gives 300000 kg/cm2,
    // 3e6 t/m2, weight 0.1.
    FlexibilidadInstantanea = 10.0 / 3.0;
    ModeloModulo = 1;
    ModeloFluencia = 3;
    ComposicionesHormigon[1].fck = 300;
    OrdenadaReferencia = 0;

    // Type 1: 30 x 50 concrete with a layer of 10 cm2 at y = 45 (weight 0.7).
    seccion_tipo t1;
    t1.numero = 1;
    t1.num_partes = 1;
    parte_rectangular(t1, 1, 30, 50, 0);
    t1.num_capas = 1;
    t1.modulo_acero_pasivo = 2.1e7;
    t1.capas[1] = {0, 45, 10};
    // Type 2: 30 x 60 concrete and a steel part (A 20, own I 500, y = 10, weight 0.7).
    seccion_tipo t2;
    t2.numero = 2;
    t2.num_partes = 1;
    parte_rectangular(t2, 1, 30, 60, 0);
    t2.num_perfiles = 1;
    t2.modulo_acero_estructural = 2.1e7;
    t2.perfil = {0, 10, 20, 500, 0, 0};
    SeccionesTipo = {t1, t2};
    SeccionTipoActual = t2;  // as the reader leaves it: the last type read

    NumBarras = 2;
    NumSecciones = 6;
    for (int i = 1; i <= 2; ++i) {
      Barras[i].t_ini = 10;
      Barras[i].t_fin = 1000;
      for (int k = 1; k <= 3; ++k) {
        seccion_barra sb;
        sb.numero = 3 * (i - 1) + k;
        sb.tipo = i;
        SeccionesBarra.push_back(sb);
      }
    }
    // A post-tensioned tendon of 5 cm2 at e = -0.40 m (y = 40 cm) in section 1 of bar 1,
    // tensioned at 20 (weight 0.65).
    seccion_barra& s1 = registro_seccion_barra(1);
    s1.modulo_pretensado = 1.95e7;
    s1.familias = 1;
    s1.familia[1].familia = 1;
    s1.familia[1].t_tesado = 20;
    s1.familia[1].tipo = 1;
    s1.familia[1].Ap = 5;
    s1.familia[1].ordenada = -0.40;
    NumHipotesis = 1;
    Hipotesis[1][1] = 10;
  }
  void TearDown() override {
    reinicia_modelo_vasmo();
    PruebaConCarpeta::TearDown();
  }
};

// Sums of section type 1 without tendon: 0.1 concrete + 0.7 layer.
constexpr double kEA1 = 0.1 * 1500 + 0.7 * 10;
constexpr double kES1 = 0.1 * 37500 + 0.7 * 45 * 10;
constexpr double kEI1 = 0.1 * 1250000 + 0.7 * 45 * 45 * 10;
// Section type 2: 0.1 concrete + 0.7 steel part.
constexpr double kEA2 = 0.1 * 1800 + 0.7 * 20;
constexpr double kES2 = 0.1 * 54000 + 0.7 * 10 * 20;
constexpr double kEI2 = 0.1 * 2160000 + 0.7 * (10 * 10 * 20 + 500);

TEST_F(CaracteristicasVasmo, SeccionesHomogeneizadasAMano) {
  // Tendon terms: 0.65 x 5 at y = 40.
  const double EAp = 0.65 * 5, ESp = 0.65 * 5 * 40, EIp = 0.65 * 5 * 1600;
  struct Caso {
    bool propia;
    double t;
    bool con_tendon;  // section 1 of bar 1 counts its post-tensioned tendon
  };
  for (const Caso& c : {Caso{true, 30, true}, Caso{false, 30, true}, Caso{true, 20, false}}) {
    SCOPED_TRACE("propia " + std::to_string(c.propia) + " t " + std::to_string(c.t));
    ReferenciaPropia = c.propia;
    TiempoActual = c.t;
    calcula_caracteristicas_secciones();

    const double EA11 = kEA1 + (c.con_tendon ? EAp : 0), ES11 = kES1 + (c.con_tendon ? ESp : 0);
    const double EI11 = kEI1 + (c.con_tendon ? EIp : 0);
    const seccion_barra& r1 = registro_seccion_barra(1);
    cerca_caracteristicas(3e6, r1.E[1]);
    cerca_caracteristicas(EA11, r1.EA);
    cerca_caracteristicas(ES11, r1.ES);
    cerca_caracteristicas(EI11, r1.EI);

    const double c1 = 1e-2 * ES11 / EA11;  // centroid of section 1 of bar 1 (m)
    // Bh is stored as (c - 1e-10 ES/EA) Ah: the next sections read that back as c.
    const double c1_leido = c1 - 1e-10 * ES11 / EA11;
    const barra& b1 = Barras[1];
    cerca_caracteristicas(3e7, b1.Ecref);
    cerca_caracteristicas(1e-4 * EA11, b1.Ah[1]);
    cerca_caracteristicas(c1_leido * 1e-4 * EA11, b1.Bh[1]);
    cerca_caracteristicas(1e-8 * EI11, b1.Ih[1]);
    cerca_caracteristicas(c1, CdgSeccion[1][1]);
    EXPECT_NEAR(DistanciaCdgReferencia[1][1], 0, 1e-12);
    // Section 2 of bar 1: no tendon; it reads the same c.
    const double yg12 = 1e-2 * kES1 / kEA1;
    cerca_caracteristicas(1e-4 * kEA1 * (c1_leido * c1_leido - yg12 * yg12) + 1e-8 * kEI1,
                          b1.Ih[2]);
    cerca_caracteristicas(c1_leido - yg12, DistanciaCdgReferencia[1][2]);
    cerca_caracteristicas((c1_leido - 1e-10 * kES1 / kEA1) * 1e-4 * kEA1, b1.Bh[2]);

    // Bar 2 (type 2): its own reference, or bar 1's.
    const double yg2 = 1e-2 * kES2 / kEA2;
    const double c2 = c.propia ? yg2 - 1e-10 * kES2 / kEA2 : c1_leido;
    const barra& b2 = Barras[2];
    cerca_caracteristicas(kEA2, registro_seccion_barra(5).EA);
    cerca_caracteristicas(1e-4 * kEA2, b2.Ah[2]);
    cerca_caracteristicas(yg2, CdgSeccion[2][2]);
    EXPECT_NEAR(DistanciaCdgReferencia[2][2], c2 - yg2, 1e-12);
    cerca_caracteristicas(1e-4 * kEA2 * (c2 * c2 - yg2 * yg2) + 1e-8 * kEI2, b2.Ih[2]);
    EXPECT_EQ(BarraReferencia, c.propia ? 2 : 1);
  }
}

TEST_F(CaracteristicasVasmo, BarraEnSuTiempoDeActivacionYFueraDeServicio) {
  // At its activation time a bar is treated only while t has not passed TiempoReferencia; then its
  // concrete is not cast yet (modulus 0) and the steel alone carries the section.
  Barras[1].t_ini = 5;  // bar 1 active at 10 in any case; bar 2 is activated at 10
  TiempoActual = 10;
  TiempoReferencia = 10;
  ReferenciaPropia = true;
  calcula_caracteristicas_secciones();
  EXPECT_EQ(registro_seccion_barra(4).E[1], 0.0);
  cerca_caracteristicas(1e-4 * 0.7 * 20, Barras[2].Ah[1]);

  Barras[2].Ah[1] = -1;  // marker: a bar not treated keeps its values
  TiempoReferencia = 9.9;
  calcula_caracteristicas_secciones();
  EXPECT_EQ(Barras[2].Ah[1], -1);
  EXPECT_TRUE(barra_tratada_en(1, 10));
  EXPECT_FALSE(barra_tratada_en(1, 1000));  // removed at t_fin
}

TEST_F(CaracteristicasVasmo, ModuloNuloHastaElHormigonado) {
  SeccionesTipo.front().partes[1].retraso_hormigonado = 7;
  seccion_barra& r = registro_seccion_barra(2);
  posiciona_registro_historia(2, r);
  EXPECT_EQ(SeccionTipoActual.numero, 1);
  r.E[1] = 123;
  calcula_modulos_partes_hormigon(r, 1, ModeloFluencia, 17);  // 7 days after activation
  EXPECT_EQ(r.E[1], 0.0);
  calcula_modulos_partes_hormigon(r, 1, ModeloFluencia, 17.5);
  cerca_caracteristicas(3e6, r.E[1]);
  // A part not cast at t adds nothing, whatever its stored modulus.
  r.E[1] = 3e6;
  calcula_caracteristicas_seccion(1, 2, r, 16.9, 10);
  cerca_caracteristicas(0.7 * 10, r.EA);

  // Creep law 0 with q1 given: the stored modulus stays.
  ComposicionesHormigon[1].q1 = 1;
  r.E[1] = 42;
  calcula_modulos_partes_hormigon(r, 1, 0, 30);
  EXPECT_EQ(r.E[1], 42);
}

TEST_F(CaracteristicasVasmo, TendonesSegunSuTipoYTiempoDeTesado) {
  struct Caso {
    int tipo;
    double t;
    bool cuenta;
  };
  for (const Caso& c : {Caso{0, 20, true}, Caso{1, 20, false}, Caso{1, 20.001, true},
                        Caso{0, 19.999, false}, Caso{2, 20, false}, Caso{2, 100, false}}) {
    familia_en_seccion f;
    f.t_tesado = 20;
    f.tipo = c.tipo;
    EXPECT_EQ(cuenta_familia_seccion(f, c.t), c.cuenta) << "tipo " << c.tipo << " t " << c.t;
  }
}

TEST_F(CaracteristicasVasmo, SeccionSinComponenteActivoDetieneElCalculo) {
  // Bar 2 activated at 10 with its steel part only from day 5 after: at t = 10 nothing is active.
  SeccionesTipo.back().perfil.retraso = 5;
  TiempoActual = 10;
  TiempoReferencia = 10;
  ReferenciaPropia = true;
  Barras[1].t_ini = 5;
  EXPECT_THROW(calcula_caracteristicas_secciones(), Detencion);
  EXPECT_NE(ultimo_aviso().find("Barra 2, sección 1"), std::string::npos) << ultimo_aviso();
  EXPECT_NE(ultimo_aviso().find("EA = 0"), std::string::npos);
  EXPECT_TRUE(std::isfinite(Barras[2].Ih[1]));
}

TEST_F(CaracteristicasVasmo, SeccionTipoInexistenteDetieneElCalculo) {
  registro_seccion_barra(6).tipo = 9;
  TiempoActual = 30;
  EXPECT_THROW(calcula_caracteristicas_secciones(), Detencion);
  EXPECT_NE(ultimo_aviso().find("sección tipo 9"), std::string::npos) << ultimo_aviso();
}

}  // namespace
