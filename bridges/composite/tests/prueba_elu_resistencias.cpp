// Construction moments and ultimate resistances per calculation point: the steel and permanent
// moments from a hand-made cracked-model force file (sums of the increments up to each casting
// time) and their listings byte for byte; the steel section's ultimate moment worked by hand; the
// composite resistances from the steel's state; the web shear with the deck's ends; the torsion
// cell, resistances and reinforcement worked by hand (EN 1992-1-1 6.3.2, truss at θ = 45°).
//
// Sections (half sections, cm; materials fy 3550 γ 1.1, fck 350 γ 1.5, fyk 5100 γ 1.15):
//   1     the box of the chained job: top slab b1 300, b3 120, b4 40, h2 25; inclined web 1.2 × 180
//         (kind 1); bottom plate 150 × 3 at yo 217 (kind 2); 220 deep
//   1200  the same with a web 1.6 thick
//   7     a steel rectangle 10 wide and 20 deep (kind 0, no buckling), no cell

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "bridges/composite/comprobaciones/datos_posproceso.hpp"
#include "bridges/composite/comprobaciones/puntos_calculo.hpp"
#include "bridges/composite/comprobaciones/resistencias_barras.hpp"
#include "bridges/composite/comprobaciones/resultados_vasmo.hpp"
#include "bridges/composite/estado_seccion_mixta.hpp"
#include "bridges/composite/interaccion_seccion_mixta.hpp"
#include "bridges/composite/leyes_seccion_mixta.hpp"
#include "bridges/composite/proceso_constructivo.hpp"
#include "bridges/composite/propiedades_seccion_mixta.hpp"
#include "bridges/composite/tests/ayuda_obra.hpp"
#include "common/cp1252.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"

namespace {

struct res_Registro : SalidaEstado {
  std::vector<std::string> estados;
  void muestra_estado(const std::string& t) override { estados.push_back(t); }
};

struct res_Log : SalidaProgreso {
  std::vector<std::string> lineas;
  int cambios = 0;
  void limpia_progreso() override { lineas.clear(); }
  void anade_linea_progreso(const std::string& t) override { lineas.push_back(t); }
  void cambia_linea_progreso(int i, const std::string& t) override {
    if (static_cast<int>(lineas.size()) <= i) lineas.resize(i + 1);
    lineas[i] = t;
    ++cambios;
  }
};

class EluResistencias : public obra_EnCarpeta {
 protected:
  void SetUp() override {
    obra_EnCarpeta::SetUp();
    reinicia_puntos_calculo();
    reinicia_datos_posproceso();
    reinicia_resultados_vasmo();
    ModeloEc = 1;
    LeyHormigon = U'P';
    escribe_bytes("obra.dat", res_datos());
  }
  void TearDown() override {
    reinicia_puntos_calculo();
    reinicia_datos_posproceso();
    reinicia_resultados_vasmo();
    LongitudPanel = 0.0;
    obra_EnCarpeta::TearDown();
  }

  static std::string res_datos() {
    const std::vector<std::string> l = {
        "Puente de prueba", "**CARACTERISTICAS_MATERIALES", "1.35 1.5", "1.0 350 250 200 1.5",
        "5100 1.15 2100000", "19000 1.15 1950000", "3550 1.1 2100000", "x", "x",
        "**SECCIONES_TIPO_MIXTA", "3",
        "*SEC_MIX_1", "5", "1 300 100 120 40 35 25 20 0 0", "2 40 2 0 35 100 0",
        "2 1.2 180 15 37 140 1", "2 150 3 0 217 0 2 4", "3 2.01 40 5",
        "*SEC_MIX_7", "1", "2 10 20 0 0 0 0",
        "*SEC_MIX_1200", "5", "1 300 100 120 40 35 25 20 0 0", "2 40 2 0 35 100 0",
        "2 1.6 180 15 37 140 1", "2 150 3 0 217 0 2 4", "3 2.01 40 5"};
    std::string t;
    for (const auto& s : l) t += s + "\r\n";
    return t;
  }

  // Two spans of 20 and 30 m, one bar each, panels of 5 and 10 m; sections per point (der, izq).
  void res_tablero(int der1, int izq1, int der2, int izq2) {
    ArchivoDatos = sistema("obra.dat");
    NumeroVanos = 2;
    DivisionesVano = 1;
    LongitudVano[1] = 20.0;
    LongitudVano[2] = 30.0;
    LongitudPanelVano[1] = 5.0;
    LongitudPanelVano[2] = 10.0;
    SeccionBarraInicio[1] = der1;
    SeccionBarraFin[1] = izq1;
    SeccionBarraInicio[2] = der2;
    SeccionBarraFin[2] = izq2;
  }

  // A section type as the steps load it, with the panel length of its span (cm).
  seccion_mixta res_seccion(int tipo, double panel_cm) {
    LongitudPanel = panel_cm;
    seccion_mixta s;
    lee_seccion_mixta_tipo_calculo(ArchivoDatos, s, tipo, 2.0);
    return s;
  }

  // A cracked-model force file: per block its time and, at bar k and station s, the moment
  // increment factor·(10k + s) (m·t), the other columns 0. Layout of the engine's file: the time
  // line and an empty line, then per bar three station lines (bar 3 + node 10, 3 blanks + 10,
  // 3 blanks + node 10; then N, V, M_ref, M_cdg in 13 with 3 decimals) and an empty line.
  void res_esfuerzos(int barras, const std::vector<std::pair<double, double>>& bloques) {
    std::string t = "RESULTADOS\r\n\r\n";
    for (const auto& [tiempo, factor] : bloques) {
      t += "Tiempo: " + formatea_fijo(tiempo, 2) + " d\u00EDas\r\n\r\n";
      for (int k = 1; k <= barras; ++k) {
        const std::string cabezas[3] = {formatea_fijo(k, 0, 3) + formatea_fijo(k, 0, 10),
                                        "   " + formatea_fijo(0.5, 3, 10),
                                        "   " + formatea_fijo(k + 1, 0, 10)};
        for (int s = 1; s <= 3; ++s)
          t += cabezas[s - 1] + formatea_fijo(0.0, 3, 13) + formatea_fijo(0.0, 3, 13) +
               formatea_fijo(0.0, 3, 13) + formatea_fijo(factor * (10 * k + s), 3, 13) + "\r\n";
        t += "\r\n";
      }
    }
    const auto ruta = ruta_host(archivo_resultados_vasmo(true, ".ESF"));
    std::filesystem::create_directories(ruta.parent_path());
    escribe_bytes(std::filesystem::relative(ruta, carpeta_).string(), utf8_a_cp1252(t));
  }

  // One span of 4 bars (two bars of the time-dependent model), slab cast at days 28 and 60.
  void res_proceso(int fases) {
    NumeroVanos = 1;
    DivisionesVano = 4;
    LongitudVano[1] = 20.0;
    NumeroFasesTablero = fases;
    TiempoHormigonadoFase[1] = 28.0;
    TiempoHormigonadoFase[2] = 60.0;
    const double casting[] = {28.0, 28.0, 60.0, kSinHormigonarPosproceso};
    for (int n = 1; n <= 4; ++n) TiempoHormigonadoPunto[n] = casting[n - 1];
    // Blocks of increments: factors 1 .. 6; the reading at t adds every block up to the one at t
    // that follows the one at t − 0.01.
    res_esfuerzos(2, {{10.0, 1.0}, {27.99, 2.0}, {28.0, 3.0}, {59.99, 4.0}, {60.0, 5.0},
                      {100.0, 6.0}});
  }
};

TEST_F(EluResistencias, ElMomentoMetalicoEsElDeLaUltimaFaseNoPosteriorAlHormigonadoDelPunto) {
  res_proceso(2);
  res_Registro estado;
  lee_momentos_metalicos_vasmo(&estado);
  // Up to day 28 the factors add to 1 + 2 + 3 = 6, up to day 60 to 15. Stations of the points:
  // 1: (1,1) (1,2); 2: (1,2) (1,3); 3: (2,1) (2,2); 4: (2,2) (2,3).
  EXPECT_EQ(MomentoMetalico[1], (valores_lados{66.0, 72.0}));
  EXPECT_EQ(MomentoMetalico[2], (valores_lados{72.0, 78.0}));
  EXPECT_EQ(MomentoMetalico[3], (valores_lados{315.0, 330.0}));
  EXPECT_EQ(MomentoMetalico[4], (valores_lados{330.0, 345.0}));  // never cast: the last phase
  EXPECT_EQ(estado.estados, (std::vector<std::string>(2, "Mensaje: Leyendo esfuerzos \"Vasmo\"")));
  EXPECT_EQ(lee_bytes("obra.MET"),
            "   1     66.00     72.00\r\n\r\n"
            "   2     72.00     78.00\r\n\r\n"
            "   3    315.00    330.00\r\n\r\n"
            "   4    330.00    345.00\r\n\r\n");

  res_Log log;
  lee_momentos_permanentes_vasmo(&estado, &log);
  EXPECT_EQ(MomentoPermanenteMixta[1], (valores_lados{165.0, 180.0}));
  EXPECT_EQ(MomentoPermanenteMixta[2], (valores_lados{180.0, 195.0}));
  EXPECT_EQ(MomentoPermanenteMixta[4], MomentoMetalico[4]);
  EXPECT_EQ(estado.estados.back(), "Mensaje: Leyendo esfuerzos proceso constructivo");
  ASSERT_GE(log.lineas.size(), 51u);
  EXPECT_EQ(log.lineas[1], "****");
  EXPECT_EQ(lee_bytes("obra.PCT").substr(0, 56),
            "   1    165.00    180.00\r\n\r\n   2    180.00    195.00\r\n\r\n");
}

TEST_F(EluResistencias, SinFasesDeTableroLosMomentosDelProcesoQuedanANulo) {
  res_proceso(0);
  MomentoMetalico[2].der = 5.0;
  MomentoPermanenteMixta[3].izq = 7.0;
  lee_momentos_metalicos_vasmo(nullptr);
  lee_momentos_permanentes_vasmo(nullptr, nullptr);
  for (int n = 1; n <= 4; ++n) {
    EXPECT_EQ(MomentoMetalico[n], valores_lados{}) << n;
    EXPECT_EQ(MomentoPermanenteMixta[n], valores_lados{}) << n;
  }
  EXPECT_EQ(lee_bytes("obra.MET").substr(0, 28), "   1      0.00      0.00\r\n\r\n");
}

TEST_F(EluResistencias, ElMomentoUltimoDeUnaChapaDeAceroSaleAMano) {
  // Rectangle b = 10, h = 20 cm, fyd = 3550/1.1 = 3227.27 kg/cm2, E = 2100000: it fails when its
  // compressed edge reaches −1.2·fy/E. With εy/εu = (fyd/E)/(1.2·fy/E) = 1/1.32 the elasto-plastic
  // rectangle carries M = fyd·b·h²/4·(1 − (εy/εu)²/3) = 26.10 m·t; the deck, twice that. A steel
  // section alone reaches the same total whatever moment it carried before.
  res_tablero(7, 7, 7, 7);
  const double r = 1.0 / 1.32;
  const double mu = 2.0 * 3550.0 / 1.1 * 10.0 * 400.0 / 4.0 * (1.0 - r * r / 3.0) / 100000.0;
  MomentoMetalico[2].der = 30.0;
  calcula_flectores_ultimos(nullptr, nullptr);
  for (int n = 1; n <= 2; ++n) {
    for (LadoPunto lado : {LadoPunto::Der, LadoPunto::Izq}) {
      for (const TablaPuntos* pos : {&MrdMetalPos, &MrdMixtaPos, &MfrdPos})
        EXPECT_NEAR((*pos)[n][lado], mu, 0.02) << n;
      for (const TablaPuntos* neg : {&MrdMetalNeg, &MrdMixtaNeg, &MfrdNeg})
        EXPECT_NEAR((*neg)[n][lado], -mu, 0.02) << n;
    }
  }
}

TEST_F(EluResistencias, LasResistenciasMixtasPartenDelEstadoQueDejaEnElAceroLaMitadDelMomento) {
  res_tablero(1, 1200, 1200, 1);
  MomentoMetalico[2].der = 200.0;
  res_Log log;
  calcula_flectores_ultimos(&log, nullptr);
  // The engine writes its result block into the log.
  EXPECT_NE(std::find(log.lineas.begin(), log.lineas.end(), std::string(37, '*')),
            log.lineas.end());

  // Point 1 der, S = 0: the composite sections start unloaded.
  res_Log caja;
  seccion_mixta s = res_seccion(1, 500.0);
  activa_partes_metalicas(s);
  escribe_resultado_agotamiento(s, true, caja, 0.0);
  EXPECT_DOUBLE_EQ(MrdMetalPos[1].der, 2.0 * s.momento_ultimo);
  s = res_seccion(1, 500.0);
  escribe_resultado_agotamiento(s, true, caja, 0.0);
  EXPECT_DOUBLE_EQ(MrdMixtaPos[1].der, 2.0 * s.momento_ultimo);
  s = res_seccion(1, 500.0);
  anula_almas_seccion(s);
  escribe_resultado_agotamiento(s, false, caja, 0.0);
  EXPECT_DOUBLE_EQ(MfrdNeg[1].der, 2.0 * s.momento_ultimo);

  // Point 2 der (type 1200, S = 200 m·t): the steel parts carry 100 m·t of the half section first.
  s = res_seccion(1200, 1000.0);
  activa_partes_metalicas(s);
  calcula_estado_tensional_mixta(s, true, caja, 100.0, 0.0);
  activa_todas_partes(s);
  escribe_resultado_agotamiento(s, true, caja, 0.0);
  EXPECT_DOUBLE_EQ(MrdMixtaPos[2].der, 2.0 * s.momento_ultimo);
  s = res_seccion(1200, 1000.0);
  escribe_resultado_agotamiento(s, true, caja, 0.0);
  EXPECT_GT(std::abs(MrdMixtaPos[2].der - 2.0 * s.momento_ultimo), 0.01);  // unloaded steel

  for (int n = 1; n <= 2; ++n) {
    for (LadoPunto lado : {LadoPunto::Der, LadoPunto::Izq}) {
      EXPECT_GT(MrdMetalPos[n][lado], 0.0);
      EXPECT_LT(MrdMetalNeg[n][lado], 0.0);
      EXPECT_GT(MrdMixtaPos[n][lado], MrdMetalPos[n][lado]);
      EXPECT_LT(MrdMixtaNeg[n][lado], 0.0);
      // Without the webs the section carries less.
      EXPECT_LT(MfrdPos[n][lado], MrdMixtaPos[n][lado]);
      EXPECT_GT(MfrdNeg[n][lado], MrdMixtaNeg[n][lado]);
    }
  }
  // The thicker web of type 1200 shows on its sides.
  EXPECT_GT(MrdMetalPos[1].izq, MrdMetalPos[1].der);
}

TEST_F(EluResistencias, LosExtremosDelTableroPierdenElCortantePostcritico) {
  res_tablero(1, 1200, 1200, 1);
  res_Registro estado;
  calcula_cortantes_ultimos(&estado);
  EXPECT_EQ(estado.estados,
            (std::vector<std::string>{"Mensaje: Calculando cortante último...",
                                      "Mensaje: BARRA: 1  inicio", "Mensaje: BARRA: 1   fin",
                                      "Mensaje: BARRA: 2  inicio", "Mensaje: BARRA: 2   fin"}));
  struct Caso {
    int n;
    LadoPunto lado;
    int tipo;
    double panel_cm;
    bool extremo;
  };
  const Caso casos[] = {{1, LadoPunto::Der, 1, 500.0, true},
                        {1, LadoPunto::Izq, 1200, 500.0, false},
                        {2, LadoPunto::Der, 1200, 1000.0, false},
                        {2, LadoPunto::Izq, 1, 1000.0, true}};
  for (const Caso& c : casos) {
    double critico = 0.0, post = 0.0, ultimo = 0.0;
    calcula_cortante_ultimo_alma(res_seccion(c.tipo, c.panel_cm), critico, post, ultimo);
    ASSERT_GT(post, 0.0) << c.n;  // every panel here has a tension field
    EXPECT_DOUBLE_EQ(VcrdAlma[c.n][c.lado], critico) << c.n;
    EXPECT_DOUBLE_EQ(VpostAlma[c.n][c.lado], c.extremo ? 0.0 : post) << c.n;
    EXPECT_DOUBLE_EQ(VrdAlma[c.n][c.lado], c.extremo ? std::min(ultimo, critico) : ultimo) << c.n;
  }
  // The same section in spans of other panel lengths.
  EXPECT_NE(VpostAlma[1].izq, VpostAlma[2].der);
}

TEST_F(EluResistencias, LaArmaduraDeTorsionEsLaDeLaCeldaConBielasA45Grados) {
  // EN 1992-1-1 6.3.2 with θ = 45°: Asw·fyd/s = TEd/(2·Ak) and ΣAsl·fyd/uk = TEd/(2·Ak), here with
  // TEd = 1.1·T; T in m·t (× 1000 kg·m), Ak in m2 and fyd in kg/cm2 give cm2/m. The longitudinal
  // reinforcement takes fyd at most 4200.
  struct Caso {
    double fyk, gamma, t, ak, at, al;
  };
  const Caso casos[] = {
      // fyd = 4434.78 > 4200: 110000/(4·4434.78) = 6.2010, 110000/(4·4200) = 6.5476.
      {5100.0, 1.15, 100.0, 2.0, 6.2010, 6.5476},
      // fyd = 4100/1.15 = 3565.22 ≤ 4200: both 110000/(4·3565.22) = 7.7134.
      {4100.0, 1.15, 100.0, 2.0, 7.7134, 7.7134},
      // fyd = 4200 exactly: both 55000/(2·6.4325·4200) = 1.0179.
      {4200.0, 1.0, 50.0, 6.4325, 1.0179, 1.0179},
      {5100.0, 1.15, 0.0, 6.4325, 0.0, 0.0},
  };
  for (const Caso& c : casos) {
    FykArmadura = c.fyk;
    GammaArmadura = c.gamma;
    double at = -1.0, al = -1.0;
    calcula_armadura_torsion(c.t, c.ak, at, al);
    EXPECT_NEAR(at, c.at, 5e-5) << c.fyk;
    EXPECT_NEAR(al, c.al, 5e-5) << c.fyk;
  }
}

TEST_F(EluResistencias, LasResistenciasATorsionSalenDeLaCeldaDelCajon) {
  // Cell of type 1: top half width max(120 + 40/2, 300 − 120 − 40/2) = 160 cm, bottom half width
  // 150 cm (the bottom plate), depth 220 − 25/2 = 207.5 cm: H = 2.075 m, bi = 3.0 m,
  // Ak = (1.6 + 1.5)·2.075 = 6.4325 m2, Ak/H = 3.1 m.
  res_tablero(1, 1, 1, 1);
  FykArmadura = 5100.0;
  GammaArmadura = 1.15;
  VrdAlma[1].der = 10.0;   // the webs decide
  VrdAlma[1].izq = 1e6;    // the bottom plate decides
  EnvolventeDer[fila_max_envolvente(1)].Mx = 30.0;
  EnvolventeDer[fila_min_envolvente(1)].Mx = -45.0;  // T = 45
  EnvolventeIzq[fila_max_envolvente(1)].Mx = 0.0;    // T = 0
  res_Registro estado;
  calcula_torsores_ultimos(&estado);
  EXPECT_EQ(estado.estados.front(), "Mensaje: Calculando torsor último...");

  double c = 0.0, p = 0.0, vf = 0.0;
  calcula_cortante_ultimo_ala(res_seccion(1, 500.0), c, p, vf);
  ASSERT_GT(vf, 0.0);
  const double ak = 6.4325, h = 2.075, bi = 3.0;
  EXPECT_NEAR(BrazoTorsionAlmas[1].der, 3.1, 1e-9);
  EXPECT_NEAR(TrdFlexion[1].der, 2.0 * ak * vf / bi, 1e-9);
  EXPECT_NEAR(TrdSeccion[1].der, 2.0 * ak * 10.0 / h, 1e-9);
  EXPECT_NEAR(TrdSeccion[1].izq, 2.0 * ak * vf / bi, 1e-9);
  // 1.1·45·1000/(2·6.4325·4434.78) and /(2·6.4325·4200).
  EXPECT_NEAR(AtTorsion[1].der, 0.86761, 5e-5);
  EXPECT_NEAR(AlhTorsion[1].der, 0.91611, 5e-5);
  EXPECT_DOUBLE_EQ(AtTorsion[1].izq, 0.0);
  EXPECT_DOUBLE_EQ(AlhTorsion[1].izq, 0.0);
}

TEST_F(EluResistencias, UnaSeccionSinCeldaCerradaDetieneLaTorsionNombrandola) {
  res_tablero(1, 1, 1, 7);
  EXPECT_EQ(detencion([] { calcula_torsores_ultimos(nullptr); }),
            "Sección tipo 7 sin celda cerrada de torsión. Barra: 2 fin");
  EXPECT_TRUE(std::isfinite(TrdFlexion[2].der));
}

}  // namespace
