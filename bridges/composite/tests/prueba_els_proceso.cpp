// Stresses of the construction process per phase: the stations of the sections, the web shear
// stress τ = 1000·V/(2·A) worked by hand, the phase block of "PC.RES" and the phase listing
// "R.F<q>" with its chart file byte for byte on hand-set results (comparison stresses
// sign(σ)·√(σ² + 3τ²) worked by hand; fy = 3550, fck = 350, fct = 3·35^(2/3) = 32.0996 kg/cm2),
// and the whole phase loop on a real run of the time-dependent engine on the chained job of
// ayuda_posproceso.hpp, checked against the statics of its first steel phase (span 1 of 20 m
// alone under q = 2.64 t/m: end shear q·L/2 = 26.4 t over a web of 1.2 × 180 = 216 cm2).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "bridges/composite/comprobaciones/datos_posproceso.hpp"
#include "bridges/composite/comprobaciones/filas_resultados.hpp"
#include "bridges/composite/comprobaciones/puntos_calculo.hpp"
#include "bridges/composite/comprobaciones/resultados_vasmo.hpp"
#include "bridges/composite/comprobaciones/tensiones_proceso.hpp"
#include "bridges/composite/tests/ayuda_posproceso.hpp"
#include "common/archivos.hpp"
#include "common/cp1252.hpp"
#include "common/lstcondp.hpp"

namespace {

std::string pcs_texto(const std::vector<std::string>& lineas) {
  std::string t;
  for (const auto& l : lineas) t += l + "\r\n";
  return t;
}

std::vector<double> pcs_numeros(const std::string& linea) {
  std::istringstream s(linea);
  std::vector<double> v;
  for (double x; s >> x;) v.push_back(x);
  return v;
}

class ElsProceso : public posproceso_Obra {
 protected:
  void SetUp() override {
    posproceso_Obra::SetUp();
    pcs_limpia();
    TituloProyecto = "Puente de prueba";
    FyAcero = 3550.0;
    FckHormigon = 350.0;
  }
  void TearDown() override {
    pcs_limpia();
    posproceso_Obra::TearDown();
  }
  static void pcs_limpia() {
    reinicia_tensiones_proceso();
    reinicia_puntos_calculo();
  }
  // A deck of `vanos` spans of `d` bars with the given lengths.
  static void pcs_tablero(int vanos, int d, std::initializer_list<double> luces) {
    NumeroVanos = vanos;
    DivisionesVano = d;
    int v = 1;
    for (double l : luces) LongitudVano[v++] = l;
  }
};

TEST_F(ElsProceso, CadaLadoTomaSuEstacionDelModeloDiferido) {
  struct Caso {
    int n;
    LadoPunto lado;
    int estacion;
  };
  const Caso casos[] = {
      {1, LadoPunto::Der, 1}, {1, LadoPunto::Izq, 2}, {2, LadoPunto::Der, 2},
      {2, LadoPunto::Izq, 3}, {3, LadoPunto::Der, 4}, {3, LadoPunto::Izq, 5},
      {4, LadoPunto::Der, 5}, {4, LadoPunto::Izq, 6}, {1290, LadoPunto::Izq, 1935}};
  for (const Caso& c : casos)
    EXPECT_EQ(estacion_vasmo_punto(c.n, c.lado), c.estacion)
        << c.n << (c.lado == LadoPunto::Der ? " der" : " izq");
}

TEST_F(ElsProceso, LaTensionTangencialEsElCortanteSobreLasDosAlmasYCeroSinAlma) {
  pcs_tablero(1, 4, {20.0});
  // Bar 1: stations 1..3; bar 2: stations 4..6.
  const double v[2][3] = {{10, -20, 30}, {40, 50, -60}};
  for (int k = 1; k <= 2; ++k)
    for (int i = 1; i <= 3; ++i) CortanteVasmo[k][i] = v[k - 1][i - 1];
  const double areas[4][2] = {{100, 100}, {200, 0.001}, {50, 80}, {0.0, 25}};
  for (int n = 1; n <= 4; ++n) {
    AreaAlmas[n][1] = areas[n - 1][0];
    AreaAlmas[n][2] = areas[n - 1][1];
  }
  calcula_tension_tangencial_vasmo();
  // τ = 1000·V/(2·A): 1000·10/200, 1000·(−20)/200, 1000·(−20)/400, A = 0.001 is no web, ...
  const double esperado[4][2] = {{50, -100}, {-50, 0}, {400, 312.5}, {0, -1200}};
  for (int n = 1; n <= 4; ++n) {
    EXPECT_DOUBLE_EQ(TensionTangencialVasmo[n].der, esperado[n - 1][0]) << n;
    EXPECT_DOUBLE_EQ(TensionTangencialVasmo[n].izq, esperado[n - 1][1]) << n;
  }
  EXPECT_DOUBLE_EQ(tension_tangencial_almas(1.1, 0.0011), 500000.0);
}

TEST_F(ElsProceso, ElBloqueDeFaseLlevaTodosLosPuntosYSusTensionesDeComparacion) {
  pcs_tablero(1, 2, {10.0});
  const double acero[3][2] = {{-1200.0, 850.5}, {0.0005, -2400.0}, {300.0, 0.0009}};
  for (int s = 1; s <= 3; ++s) {
    TensionesAceroPC[s][1] = acero[s - 1][0];
    TensionesAceroPC[s][2] = acero[s - 1][1];
  }
  TensionTangencialVasmo[1] = {500.0, 250.0};
  TensionTangencialVasmo[2] = {250.0, 40.0};
  TArchivoTexto f;
  crea_archivo_zir(f, CarpetaProyecto + "fase.RES");
  TablaPuntos inferior, superior;
  escribe_tensiones_fase_pc(f, 3, "Fase 1 del tablero", inferior, superior);
  f.cierra();
  // sign(σ)·√(σ² + 3τ²): −√(1200² + 3·500²) = −1479.86, √(850.5² + 3·500²) = 1213.82,
  // −√(2400² + 3·250²) = −2438.75, √(300² + 3·40²) = 307.90; |σ| ≤ 0.001 gives 0 under any τ.
  EXPECT_EQ(lee_bytes("fase.RES"),
            pcs_texto({"   FASE:  3  Fase 1 del tablero", "",
                       "     1    ini   -1200.00    850.50    500.00  -1479.86   1213.82",
                       "     1    fin       0.00  -2400.00    250.00      0.00  -2438.75", "",
                       "     2    ini       0.00  -2400.00    250.00      0.00  -2438.75",
                       "     2    fin     300.00      0.00     40.00    307.90      0.00", ""}));
  EXPECT_NEAR(superior[1].der, -1479.864858694874, 1e-9);
  EXPECT_NEAR(inferior[1].der, 1213.8163988017297, 1e-9);
  EXPECT_EQ(superior[1].izq, 0.0);
  EXPECT_NEAR(inferior[2].der, -2438.7496796514397, 1e-9);
  EXPECT_EQ(inferior[2].izq, 0.0);
}

// Two spans of 10 and 20 m, 2 bars each (stations 1 .. 6); point 1 not yet erected. Marks:
// |σco| = fy passes, 3550.01 fails; a top stress of 32.10 > fct cracks and 32.09 does not, on
// the station's last concrete part only (none for a station without concrete parts); every part
// with a fibre below −fck (−350 passes) adds one "!".
class ElsProcesoListado : public ElsProceso {
 protected:
  void SetUp() override {
    ElsProceso::SetUp();
    pcs_tablero(2, 2, {10.0, 20.0});
    const double acero[7][2] = {{0, 0},   {0, 0},   {-100, 200}, {-150, 250},
                                {10, 20}, {30, 40}, {50, 60}};
    for (int s = 1; s <= 6; ++s) {
      TensionesAceroPC[s][1] = acero[s][0];
      TensionesAceroPC[s][2] = acero[s][1];
    }
    TensionTangencialVasmo[2] = {5, 6};
    TensionTangencialVasmo[3] = {7, 8};
    TensionTangencialVasmo[4] = {9, 10};
    superior_[2] = {3550.0, -3550.01};
    inferior_[2] = {100.0, 0.0};
    superior_[3] = {10.0, 20.0};
    inferior_[3] = {3550.01, 30.0};
    superior_[4] = {1.0, 3.0};
    inferior_[4] = {2.0, 4.0};
    const int partes[7] = {0, 1, 1, 2, 3, 1, 0};
    for (int s = 1; s <= 6; ++s) partes_[s] = partes[s];
    hormigon(2, 1, 32.10, 5.0);
    hormigon(3, 1, 0.0, -351.0);
    hormigon(3, 2, 40.0, 0.0);
    hormigon(3, 3, -400.0, 0.0);
    hormigon(4, 2, 0.0, -350.0);
    hormigon(4, 3, 32.09, 0.0);
    hormigon(5, 1, 0.0, -350.01);
    hormigon(6, 1, 100.0, 0.0);
    activas_.llena(true);
    activas_[1] = false;
  }
  static void hormigon(int s, int parte, double sup, double inf) {
    TensionesHormigonPC[s][parte][1] = sup;
    TensionesHormigonPC[s][parte][2] = inf;
  }
  std::vector<std::string> listado(bool losas) {
    escribe_listado_fase_pc(3, "Losa de fondo", activas_, losas, partes_, inferior_, superior_);
    return lineas_host(host("obraR.F3"));
  }

  TActividadPuntos activas_;
  TablaFija<int, 1, kMaxEstacionesVasmoTablero> partes_;
  TablaPuntos inferior_, superior_;
};

const std::vector<std::string> pcs_filas_acero = {
    "        5.00   der         -100.00    200.00      5.00   3550.00    100.00",
    "       10.00   izq         -150.00    250.00      6.00  -3550.01      0.00           +",
    "   2    0.00   der           10.00     20.00      7.00     10.00   3550.01           +",
    "       10.00   izq           30.00     40.00      8.00     20.00     30.00",
    "       10.00   der           30.00     40.00      9.00      1.00      2.00",
    "       20.00   izq           50.00     60.00     10.00      3.00      4.00"};

TEST_F(ElsProcesoListado, ConLosasCadaSeccionLlevaSusLineasDeAceroYHormigonConSusMarcas) {
  const std::vector<std::string> hormigon = {
      "                             32.10      5.00      0.00      0.00      0.00      0.00    *",
      "                              0.00   -351.00     40.00      0.00   -400.00      0.00    *!!",
      "                              0.00      0.00      0.00   -350.00     32.09      0.00",
      "                              0.00   -350.01      0.00      0.00      0.00      0.00!",
      "                              0.00   -350.01      0.00      0.00      0.00      0.00!",
      "                            100.00      0.00      0.00      0.00      0.00      0.00"};
  const auto l = listado(true);
  // The listing header with the title (8 lines), the construction-process head (18), 3 per section.
  ASSERT_EQ(l.size(), 8u + 18u + 18u);
  EXPECT_EQ(l[8], "   PROCESO CONSTRUCTIVO: Losa de fondo");
  for (std::size_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(l[26 + 3 * i], pcs_filas_acero[i]);
    EXPECT_EQ(l[27 + 3 * i], hormigon[i]);
    EXPECT_EQ(l[28 + 3 * i], "");
  }
  // The chart: the abscissa advances over listed points only; the "izq" row of a point and the
  // "der" row of the next share it. MPa: σco/10 and ±fy/10.
  EXPECT_EQ(lee_bytes("obraR.F3.DPL"),
            pcs_texto({"[x,s_coSup,s_coInf,fsk,-fsk MPa]",
                       "      0.00       355.00        10.00       355.00      -355.00",
                       "      5.00      -355.00         0.00       355.00      -355.00",
                       "      5.00         1.00       355.00       355.00      -355.00",
                       "     15.00         2.00         3.00       355.00      -355.00",
                       "     15.00         0.10         0.20       355.00      -355.00",
                       "     25.00         0.30         0.40       355.00      -355.00"}));
}

TEST_F(ElsProcesoListado, SinLosasLasLineasDeHormigonQuedanEnBlanco) {
  const auto l = listado(false);
  ASSERT_EQ(l.size(), 8u + 18u + 18u);
  for (std::size_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(l[26 + 3 * i], pcs_filas_acero[i]);
    EXPECT_EQ(l[27 + 3 * i], std::string(24, ' '));
  }
}

TEST_F(ElsProceso, LasFasesDeUnCalculoRealDanSusBloquesListadosYGraficos) {
  posproceso_preproceso();
  ASSERT_TRUE(posproceso_calcula_vasmo(false));
  posproceso_lee_datos();
  ASSERT_EQ(NumFasesPC, 5);
  // The limits come from the data file even when no earlier step has loaded a section.
  FyAcero = 0.0;
  tablero_paso("proceso constructivo",
               [this] { calcula_tensiones_proceso_constructivo(&registro_, &registro_); });
  const int p = numero_puntos_calculo();
  ASSERT_EQ(p, 20);

  EXPECT_NE(std::find(registro_.estados.begin(), registro_.estados.end(),
                      "Mensaje: Fase nº5 del proceso constr."),
            registro_.estados.end());
  EXPECT_NE(
      std::find(registro_.lineas.begin(), registro_.lineas.end(), "Fase: 1  " + NombreFase[1]),
      registro_.lineas.end());

  // "PC.RES": 3 head lines, then per phase 2 lines and 3 per point. Every line's comparison
  // stresses follow from its σ and τ as listed (2 decimals).
  const auto pc = lineas_host(host("obraPC.RES"));
  ASSERT_EQ(pc.size(), 3u + 5u * (2u + 3u * p));
  for (int q = 1; q <= 5; ++q) {
    const std::size_t inicio = 3 + (q - 1) * (2 + 3 * p);
    EXPECT_EQ(pc[inicio],
              utf8_a_cp1252("   FASE: " + formatea_fijo(q, 0, 2) + "  " + NombreFase[q]));
    for (int n = 1; n <= p; ++n)
      for (int lado = 0; lado < 2; ++lado) {
        const std::string& linea = pc[inicio + 2 + 3 * (n - 1) + lado];
        SCOPED_TRACE(linea);
        EXPECT_EQ(linea.substr(6, 7), lado == 0 ? "    ini" : "    fin");
        const auto v = pcs_numeros(linea.substr(13));
        ASSERT_EQ(v.size(), 5u);
        for (int f = 0; f < 2; ++f) {
          const double s = v[f], t = v[2];
          // A σ listed as 0.00 may lie either side of the 0.001 cut: its σco is not checked.
          if (std::fabs(s) >= 0.005) {
            EXPECT_NEAR(v[3 + f], std::copysign(std::sqrt(s * s + 3 * t * t), s), 0.02);
          }
        }
      }
  }

  // First steel phase: span 1 alone. Its end shears are q·L/2 = 26.4 t, so the webs of point 1
  // carry about 1000·26.4/(2·216) = 61.1 kg/cm2.
  const auto fase1 = lineas_host(host("obraR.F1"));
  const double tau = pcs_numeros(fase1[26].substr(23))[2];
  EXPECT_NEAR(std::fabs(tau), 1000.0 * 26.4 / (2.0 * 216.0), 0.6);
  ASSERT_EQ(fase1.size(), 26u + 3u * 20u);  // the 10 points of span 1
  for (std::size_t i = 27; i < fase1.size(); i += 3) EXPECT_EQ(fase1[i], std::string(24, ' '));

  // The charts: phase 1 runs over span 1 (0 .. 20 m), the others over the whole deck (0 .. 45 m);
  // each row's comparison stresses are those of the phase's block, in MPa.
  for (int q = 1; q <= 5; ++q) {
    SCOPED_TRACE(q);
    const auto grafico = lineas_host(host("obraR.F" + std::to_string(q) + ".DPL"));
    const int puntos = q == 1 ? 10 : 20;
    ASSERT_EQ(grafico.size(), 1u + 2u * puntos);
    EXPECT_EQ(grafico[0], "[x,s_coSup,s_coInf,fsk,-fsk MPa]");
    EXPECT_DOUBLE_EQ(pcs_numeros(grafico.back())[0], q == 1 ? 20.0 : 45.0);
    TTablaGraficoPuntos sup, inf;
    TArchivoTexto f;
    abre_lectura_zir(f, CarpetaProyecto + "obraPC.RES");
    lee_tensiones_fase_pc(q, f, sup, inf);
    f.cierra();
    for (int n = 1; n <= puntos; ++n) {
      const auto der = pcs_numeros(grafico[1 + 2 * (n - 1)]);
      const auto izq = pcs_numeros(grafico[2 + 2 * (n - 1)]);
      EXPECT_NEAR(der[1], sup[n] / 10.0, 0.0051) << n;
      EXPECT_NEAR(der[2], inf[n] / 10.0, 0.0051) << n;
      EXPECT_NEAR(izq[1], sup[n + kDesplazamientoFinGrafico] / 10.0, 0.0051) << n;
      EXPECT_DOUBLE_EQ(der[3], 355.0);
      EXPECT_DOUBLE_EQ(der[4], -355.0);
    }
  }
  // From the bottom-slab phase on the slabs are listed: concrete lines carry three pairs.
  const auto fase3 = lineas_host(host("obraR.F3"));
  EXPECT_EQ(pcs_numeros(fase3[27]).size(), 6u);
}

}  // namespace
