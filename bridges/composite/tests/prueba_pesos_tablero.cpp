// Deck length, pier flag, deck width, self-weights, X.AREA.LOSAS and the impact factor: the
// factor and the weights worked by hand from their formulas, the width and the area file from the
// hand-written job of data/pesos/ (one span of two bars; the .MIX blocks' slabs are the half box
// of ayuda_pesos.hpp and variants), the file byte for byte.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "bridges/composite/modelo_tablero.hpp"
#include "bridges/composite/pesos_tablero.hpp"
#include "bridges/composite/propiedades_seccion_mixta.hpp"
#include "bridges/composite/seccion_tablero.hpp"
#include "bridges/composite/tests/ayuda_obra.hpp"
#include "bridges/composite/tests/ayuda_pesos.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/tests/ayuda_pruebas.hpp"

namespace {

TEST(pesos_CoeficienteImpacto, CadaTipoSigueSuFormulaConSusTopes) {
  const double luz_30 = 1.0 + 50.0 / (30.0 / 0.3048 + 125.0);  // 1.2238
  struct Caso {
    const char* nombre;
    int tipo, subtipo;
    double longitud, velocidad, parametro;
    double factor;
  };
  const Caso casos[] = {
      {"tipo 0, vano de 30 m", 0, 0, 0.0, 0.0, 0.0, luz_30},
      {"tipo 0, vano de 5 m: 1.3536 a 1.3", 0, 0, 0.0, 0.0, 0.0, 1.3},
      {"tipo 1.1, L 9", 1, 1, 9.0, 0.0, 0.0, 0.96 / 2.8 + 0.88},
      {"tipo 1.2, L 4", 1, 2, 4.0, 0.0, 0.0, 1.62},
      {"tipo 1.2, L 400: 0.8927 a 1.05", 1, 2, 400.0, 0.0, 0.0, 1.05},
      {"tipo 1.3, L 16", 1, 3, 16.0, 0.0, 0.0, 2.16 / 3.8 + 0.73},
      {"tipo 1, otro subtipo", 1, 4, 4.0, 0.0, 0.0, 1.05},
      {"tipo 2, K = 1", 2, 0, 10.0, 36.0, 2.0, 1.65},
      {"tipo 2, K = 0.5", 2, 0, 20.0, 36.0, 2.0, 1.0 + 0.65 * 0.5 / 0.75},
      {"tipo 2, K = 0", 2, 0, 10.0, 0.0, 2.0, 1.0},
      {"sin impacto", kTipoSinImpacto, 2, 4.0, 36.0, 2.0, 1.0},
      {"tipo desconocido", 3, 1, 4.0, 36.0, 2.0, 1.0},
  };
  NumeroVanos = 2;
  LongitudVano[1] = 30.0;
  LongitudVano[2] = 5.0;
  for (const auto& c : casos) {
    const int vano = std::string(c.nombre).find("5 m") != std::string::npos ? 2 : 1;
    EXPECT_NEAR(coeficiente_impacto(c.tipo, c.subtipo, vano, c.longitud, c.velocidad,
                                    c.parametro),
                c.factor, 1e-12)
        << c.nombre;
  }
  EXPECT_NEAR(luz_30, 1.2238, 5e-5);
  reinicia_modelo_tablero();
}

TEST(pesos_Tablero, LongitudTotalYPilasDeLosVanos) {
  reinicia_modelo_tablero();
  NumeroVanos = 3;
  LongitudVano[1] = 30.0;
  LongitudVano[2] = 45.5;
  LongitudVano[3] = 30.0;
  LongitudVano[4] = 99.0;  // beyond the deck
  double longitud = -1.0;
  calcula_longitud_total_tablero(longitud);
  EXPECT_DOUBLE_EQ(longitud, 105.5);

  HayPilas = true;
  marca_vanos_no_nulos();
  EXPECT_FALSE(HayPilas);
  Pilas[4].altura = 12.0;  // the last support line is not looked at
  marca_vanos_no_nulos();
  EXPECT_FALSE(HayPilas);
  Pilas[2].altura = 12.0;
  marca_vanos_no_nulos();
  EXPECT_TRUE(HayPilas);
  reinicia_modelo_tablero();
}

inline constexpr double pesos_kLosaSuperior = 8500.5 * 2.0 * 1e-4 * 2.5;

// Two section types: the half box, and the half box with no bottom slab flagged.
class pesos_PesoPropio : public propiedades_Prueba {
 protected:
  void SetUp() override {
    reinicia_modelo_tablero();
    propiedades_Prueba::SetUp();
    NumeroVanos = 1;
    DivisionesVano = 2;
    AnchoTableroPuntos[1] = 1200.0;
    AnchoTableroPuntos[2] = 1400.0;
    PesoRigidizadores = 50.0;
    NumeroSeccionesTipo = 2;
    SeccionesBrutas[1] = pesos_cajon();
    SeccionesBrutas[2] = pesos_cajon();
    SeccionesBrutas[2].tiene_losa_inferior = 0;
    for (int t = 1; t <= 2; ++t)
      calcula_propiedades_seccion_mixta(SeccionesBrutas[t], false, 0.0, 0.0);
  }
  void TearDown() override {
    NumeroSeccionesTipo = 0;
    SeccionesBrutas.llena(seccion_mixta{});
    AnchoTableroPuntos.llena(0.0);
    PesoRigidizadores = 50.0;
    reinicia_modelo_tablero();
    propiedades_Prueba::TearDown();
  }
};

TEST_F(pesos_PesoPropio, AceroPorAnchoMedioYLosasPorSuAreaGeometricaMedia) {
  const seccion_mixta bruta = SeccionesBrutas[1];
  calcula_peso_propio_zevu();
  // Mean width 13 m: (50 + 150) kg/m2 · 13 m.
  EXPECT_NEAR(PesoPropioMetalica, 2.6, 1e-12);
  // Top slab of the half box: 2500 + 1250 + 250 + 1750 + 2000 + 750 = 8500 cm2 in both types,
  // and 0.5 cm2 of the strip at the step of the width law below the inner slab (100 × 0.01/2);
  // whole section at 2.5 t/m3.
  EXPECT_NEAR(PesoPropioLosaSuperior, pesos_kLosaSuperior, 1e-9);
  // Bottom slab 140 × 20 in the one type that has it.
  EXPECT_NEAR(PesoPropioLosaInferior, 0.56 * 2.5, 1e-9);
  // The gross table stays gross.
  EXPECT_DOUBLE_EQ(SeccionesBrutas[1].area, bruta.area);
  EXPECT_DOUBLE_EQ(SeccionesBrutas[1].inercia_y, bruta.inercia_y);
  for (int i = 1; i <= bruta.n_partes; ++i) EXPECT_EQ(SeccionesBrutas[1].activa[i], 1) << i;
}

TEST_F(pesos_PesoPropio, SinTiposConLosaInferiorSuPesoEsCero) {
  SeccionesBrutas[1].tiene_losa_inferior = 0;
  calcula_peso_propio_zevu();
  EXPECT_EQ(PesoPropioLosaInferior, 0.0);
  EXPECT_NEAR(PesoPropioLosaSuperior, pesos_kLosaSuperior, 1e-9);
}

// The job of data/pesos/ in a temporary project folder.
class pesos_Obra : public obra_EnCarpeta {
 protected:
  void SetUp() override {
    obra_EnCarpeta::SetUp();
    for (const char* f : {"obra.CPA", "obra.RE1", "SECINIBR.MIX", "SECFINBR.MIX"})
      copia_fixture(std::string("pesos/") + f);
  }
  void TearDown() override {
    AnchoTableroPuntos.llena(0.0);
    AnchosTablero.llena(0.0);
    reinicia_modelo_tablero();
    PruebaConCarpeta::TearDown();
  }
};

TEST_F(pesos_Obra, ElAnchoEsElSeptimoValorDeCadaPuntoYElUltimoPasaAAnchosTablero) {
  NumeroVanos = 1;
  DivisionesVano = 2;
  calcula_ancho_tablero_zevu();
  EXPECT_DOUBLE_EQ(AnchoTableroPuntos[1], 1250.0);
  EXPECT_DOUBLE_EQ(AnchoTableroPuntos[2], 1300.0);
  EXPECT_EQ(AnchoTableroPuntos[3], 0.0);  // the third line is not read
  EXPECT_DOUBLE_EQ(AnchosTablero[2], 13.0);
}

TEST_F(pesos_Obra, UnaLineaDeReplanteoConMenosDeSieteValoresEsErrorDeLectura) {
  NumeroVanos = 1;
  DivisionesVano = 2;
  copia_fixture("pesos/obra.RE1", {{"2 0 1010.0 2000.0 100 0 13.0 12.0", "2 0 1010.0 2000.0 100 0"}});
  EXPECT_THROW(calcula_ancho_tablero_zevu(), ErrorES);
}

TEST_F(pesos_Obra, AreasDeLosasDeCadaBarraYDelFinalDelTablero) {
  escribe_areas_losas();
  // Bars 1 and 2 from the start sections; line 3 from the end section of bar 2, whose slab at
  // depth 0.001 is still the top slab.
  EXPECT_EQ(lee_bytes("obraX.AREA.LOSAS"),
            "Seccion    AreaLosaSuperior   AreaLosaInferior \r\n"
            "[AREA LOSAS M2]\r\n"
            "    1      1.700      0.560\r\n"
            "    2      1.425      0.000\r\n"
            "    3      1.150      0.700\r\n");
}

TEST_F(pesos_Obra, UnNumeroDePartesIlegibleDetieneConSuMensaje) {
  copia_fixture("pesos/SECINIBR.MIX", {{"2 2", "x 2"}});
  EXPECT_EQ(detencion([] { escribe_areas_losas(); }),
            "Error leyendo el número de partes dela sección 2");
}

TEST(pesos_AreaLosa, TramosDeLaLosaSumadosAMano) {
  // Inner 100 × 25, haunch 50 × (25 + 35)/2, web zone 50 × 35, cantilever 100 × (35 + 20)/2.
  EXPECT_DOUBLE_EQ(area_losa_mixta(300, 100, 150, 50, 35, 25, 20), 8500.0);
  EXPECT_DOUBLE_EQ(area_losa_mixta(140, 0, 0, 0, 20, 20, 20), 2800.0);
}

}  // namespace
