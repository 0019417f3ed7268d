// The deck's ULS shear-torsion-bending interaction: zones and utilisation factors of points in
// every zone of one M–V diagram, on its edges and at M = 0, worked by hand; the resistances
// reduced for torsion; the ".ITR" listing and the ".ITR.DPL" and ".TOR.DPL" charts byte for byte
// for a small deck with hand-made torsion, shear and bending tables; the listing read back; a
// torsion beyond TrdFlexion and a reduced Mfrd of 0 placed outside the diagram without NaN.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bridges/composite/comprobaciones/interaccion_elu.hpp"
#include "bridges/composite/comprobaciones/puntos_calculo.hpp"
#include "bridges/composite/tests/ayuda_kalmor.hpp"
#include "bridges/composite/tests/ayuda_obra.hpp"
#include "common/cp1252.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"

namespace {

std::string itr_bytes(const std::vector<std::string>& lineas) {
  std::string t;
  for (const auto& l : lineas) t += l + "\r\n";
  return t;
}

// The diagram of every case below unless the case says otherwise: Mfrd 100, Mrd 150, Vcr 40,
// Vrd 60 (m·t, t). Corner (100, 40); parabola M = 100 + 50·(1 − (V/20 − 1)²) down to (150, 20).
struct itr_Caso {
  const char* que;
  double m, v;
  int zona;
  double factor;
  double mfrd = 100.0, mrd = 150.0, vcr = 40.0, vrd = 60.0;
};

TEST(EluInteraccionDiagrama, ZonaYFactorDePuntosEnCadaZonaYEnSusBordes) {
  const double raiz51 = std::sqrt(51.0);
  const std::vector<itr_Caso> casos = {
      {"origen", 0.0, 0.0, 1, 0.0},
      {"M = 0: V/Vrd", 0.0, 30.0, 3, 0.5},
      {"M = 0 por encima de Vrd", 0.0, 70.0, -5, 70.0 / 60.0},
      {"V = 0: M/Mrd", 75.0, 0.0, 1, 0.5},
      // s = 0.2 meets the parabola at Vb = √50/0.25, Mb = 5·Vb: (50, 10) is 1/(2√2) of it.
      {"zona 1, rayo a la parábola", 50.0, 10.0, 1, 1.0 / (2.0 * std::sqrt(2.0))},
      {"rayo de la esquina: Mb = Mfrd, Vb = Vcr", 50.0, 20.0, 3, 0.5},
      {"V = Vcr con Vrd > Vcr", 50.0, 40.0, 5, 50.0 / 60.0},
      {"V = Vcr con Vrd = Vcr", 50.0, 40.0, -5, 1.0, 100.0, 150.0, 40.0, 40.0},
      {"sobre la recta", 50.0, 50.0, -5, 1.0},
      {"zona 2, rayo a la vertical", 120.0, 10.0, 2, 0.8},
      // s = 0.25: Vb = 4·(1 + √51), Mb = 4·Vb.
      {"zona 4", 120.0, 30.0, 4, 120.0 / (16.0 * (1.0 + raiz51))},
      // s = 3/14: Vb = 4·(1 + √451)/3, Mb = 14·Vb/3.
      {"fuera del tramo parabólico", 140.0, 30.0, -5, 22.5 / (1.0 + std::sqrt(451.0))},
      {"M = Mrd", 150.0, 0.0, -5, 1.0},
      {"M > Mrd", 160.0, 5.0, -5, 160.0 / 150.0},
      // Mrd = Mfrd: the parabola is the vertical M = Mfrd; s = 0.3 meets it at (100, 30).
      {"Mrd = Mfrd", 50.0, 15.0, 1, 0.5, 100.0, 100.0, 40.0, 60.0},
      // Vrd the code's web contribution, below Vcr: Vcr counts as Vrd. Uncapped, (50, 39) with
      // Vcr 40, Vrd 38 lay in zone 3 on the line from (0, 38) up to (100, 40), factor 1; capped,
      // the line is V = 38 and the factor 39/38.
      {"Vcr por encima de Vrd: la recta", 50.0, 39.0, -5, 39.0 / 38.0, 100.0, 150.0, 40.0, 38.0},
      // The parabola from Vcr = Vrd = 40 as in "zona 4".
      {"Vcr por encima de Vrd: la parábola", 120.0, 30.0, 4, 120.0 / (16.0 * (1.0 + raiz51)), 100.0,
       150.0, 45.0, 40.0},
  };
  for (const itr_Caso& c : casos) {
    SCOPED_TRACE(c.que);
    EXPECT_EQ(clasifica_zona_interaccion(c.m, c.v, c.mfrd, c.mrd, c.vcr, c.vrd), c.zona);
    EXPECT_NEAR(calcula_factor_interaccion(c.m, c.v, c.mfrd, c.mrd, c.vcr, c.vrd), c.factor,
                1e-12);
  }
}

TEST(EluInteraccionDiagrama, SinMfrdElPuntoQuedaFueraSinNaN) {
  avisos_registrados().limpia();
  EXPECT_EQ(calcula_factor_interaccion(50.0, 10.0, 0.0, 150.0, 40.0, 60.0), kCoefFueraDiagrama);
  EXPECT_EQ(avisos_registrados().textos(), std::vector<std::string>{"¡Mfr_r=0!"});
  // At M = 0 the boundary point is (0, Vrd) whatever Mfrd is.
  EXPECT_DOUBLE_EQ(calcula_factor_interaccion(0.0, 30.0, 0.0, 150.0, 40.0, 60.0), 0.5);
  // Nothing resists along the ray.
  EXPECT_EQ(calcula_factor_interaccion(0.0, 30.0, 100.0, 150.0, 40.0, 0.0), kCoefFueraDiagrama);
}

// The deck of the check: one span of 10 m in 2 bars; every side resists alike.
class EluInteraccion : public obra_EnCarpeta {
 protected:
  void SetUp() override {
    obra_EnCarpeta::SetUp();
    reinicia_puntos_calculo();
    CarpetaKalmor = sistema("km") + "\\";
    TituloProyecto = "";
    NumeroVanos = 1;
    DivisionesVano = 2;
    LongitudVano[1] = 10.0;
    for (int n = 1; n <= 2; ++n) {
      for (LadoPunto lado : {LadoPunto::Der, LadoPunto::Izq}) {
        VrdAlma[n][lado] = 20.0;
        VcrdAlma[n][lado] = 15.0;
        BrazoTorsionAlmas[n][lado] = 25.0;
        TrdFlexion[n][lado] = 500.0;
        TrdSeccion[n][lado] = 400.0;
        MrdMixtaPos[n][lado] = 1000.0;
        MrdMixtaNeg[n][lado] = -1200.0;
        MfrdPos[n][lado] = 600.0;
        MfrdNeg[n][lado] = -700.0;
        AtTorsion[n][lado] = 5.5;
        AlhTorsion[n][lado] = 4.25;
      }
    }
  }
  void TearDown() override {
    reinicia_puntos_calculo();
    obra_EnCarpeta::TearDown();
  }

  // Two webs at every side.
  void itr_almas() {
    std::string t = "[Sección, nº de Almas]\r\n";
    for (int i = 1; i <= 4; ++i) t += "   1" + std::to_string(i) + "         2\r\n";
    escribe_bytes("Almas.Dat", utf8_a_cp1252(t));
  }
  // The three tables of the fixture, each listing points 1 and 2; only the point 1 "der" lines
  // and the point 2 "der" MAX line of the bending table are not zero (Vz, Mx, My):
  //   torsion  MIN (10, -300, 200)   MAX (-5, 450, 0)
  //   shear    MIN (-30, 0, -100)    MAX (35, 0, 500)
  //   bending  MIN (0, 100, -900)    MAX (0, 600, 800);  point 2 der MAX (0, 500, 300)
  void itr_tablas() {
    const auto tabla = [](kalmor_Esfuerzos min, kalmor_Esfuerzos max, kalmor_Esfuerzos max2) {
      std::vector<kalmor_Barra> barras(2);
      barras[0].barra = 1;
      barras[0].inicio.min = min;
      barras[0].inicio.max = max;
      barras[1].barra = 2;
      barras[1].inicio.max = max2;
      return kalmor_tabla_envolvente(barras);
    };
    const auto e = [](double vz, double mx, double my) {
      kalmor_Esfuerzos r;
      r.Vz = vz;
      r.Mx = mx;
      r.My = my;
      return r;
    };
    kalmor_escribe("TAB.$KM\\!GINT.004", tabla(e(10, -300, 200), e(-5, 450, 0), {}));
    kalmor_escribe("TAB.$KM\\!GINT.003", tabla(e(-30, 0, -100), e(35, 0, 500), {}));
    kalmor_escribe("TAB.$KM\\!GINT.005", tabla(e(0, 100, -900), e(0, 600, 800), e(0, 500, 300)));
  }
};

TEST_F(EluInteraccion, ResistenciasReducidasPorTorsion) {
  struct Caso {
    double torsion;
    int signo;
    bool dentro;
    double vrd, vcr, mrd, mfrd;
  };
  // Two webs: Vrd = 40 − T/25, Vcr = 30 − T/25; r = √(1 − (T/500)²).
  const std::vector<Caso> casos = {
      {0.0, 1, true, 40.0, 30.0, 1000.0, 600.0},
      {0.0, 0, true, 40.0, 30.0, 1000.0, 600.0},
      {0.0, -1, true, 40.0, 30.0, -1200.0, -700.0},
      {300.0, 1, true, 28.0, 18.0, 800.0, 480.0},  // r = 0.8
      {300.0, -1, true, 28.0, 18.0, -960.0, -560.0},
      {600.0, 1, false, 16.0, 6.0, 0.0, 0.0},  // beyond TrdFlexion: nothing left to bend
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.torsion) + " " + std::to_string(c.signo));
    double vrd = -1, vcr = -1, mrd = -1, mfrd = -1;
    avisos_registrados().limpia();
    EXPECT_EQ(calcula_resistencias_reducidas_torsion(1, LadoPunto::Der, c.signo, 2, c.torsion, vrd,
                                                     vcr, mrd, mfrd),
              c.dentro);
    EXPECT_DOUBLE_EQ(vrd, c.vrd);
    EXPECT_DOUBLE_EQ(vcr, c.vcr);
    EXPECT_NEAR(mrd, c.mrd, 1e-9);
    EXPECT_NEAR(mfrd, c.mfrd, 1e-9);
    EXPECT_TRUE(avisos().avisos.empty()) << ultimo_aviso();
  }
  // T = TrdFlexion leaves Mfrd = 0 exactly, and says so.
  double vrd, vcr, mrd, mfrd;
  EXPECT_TRUE(
      calcula_resistencias_reducidas_torsion(1, LadoPunto::Izq, 1, 2, 500.0, vrd, vcr, mrd, mfrd));
  EXPECT_EQ(mfrd, 0.0);
  EXPECT_EQ(ultimo_aviso(), "MFrd_red=0!");
}

TEST_F(EluInteraccion, ListadoYGraficosCaracterACaracter) {
  itr_almas();
  itr_tablas();
  comprueba_interaccion_elu_tablero(nullptr);
  EXPECT_EQ(avisos().textos(), (std::vector<std::string>{"MFrd_red=0!", "¡Mfr_r=0!"}));

  const std::string trd = "   " + std::string(40, ' ') + "400.00";  // line 3: TrdSeccion (46)
  const std::string armaduras = std::string(29, ' ') + "5.50" + "  4.25";
  const std::string cero21 = "   " + std::string(17, ' ') + "0.00";
  // V, M, reduced Vrd, Vcr, Mrd, Mfrd, zone, factor of a line without loads.
  const std::string sin_cargas =
      "    0.00" "     0.00" "   40.00" "   30.00" "  1000.00" "   600.00" "  1" "  0.00";
  const std::vector<std::string> lado_sin_cargas_resto = {
      cero21 + sin_cargas, trd + "  " + armaduras, "",
      cero21 + sin_cargas, cero21 + sin_cargas, trd + "  ", "",
      cero21 + sin_cargas, cero21 + sin_cargas, trd + "  ", ""};
  std::vector<std::string> filas = {
      // Point 1 der, torsion: T = 300 (r = 0.8), corner ray s = 0.05 ≥ 18/480: straight line;
      // T = 450 (r = √0.19) at M = 0: V/Vrd = 5/22.
      "   " " 1" "  0.00" " der" "  -300.00" "   10.00" "   200.00" "   28.00" "   18.00"
      "   800.00" "   480.00" "  3" "  0.51",
      "   " "               450.00" "   -5.00" "     0.00" "   22.00" "   12.00" "   435.89"
      "   261.53" "  1" "  0.23",
      trd + " *" + armaduras,
      "",
      // Shear: a hogging moment takes the negative resistances; 500 beyond the straight line.
      cero21 + "  -30.00" "  -100.00" "   40.00" "   30.00" " -1200.00" "  -700.00" "  5"
               "  0.79",
      cero21 + "   35.00" "   500.00" "   40.00" "   30.00" "  1000.00" "   600.00" " -5"
               "  1.08",
      trd + "  ",
      "",
      // Bending: T = 100 (r = √0.96) on the vertical; T = 600 > TrdFlexion: outside.
      "   " "               100.00" "    0.00" "  -900.00" "   36.00" "   26.00" " -1175.76"
      "  -685.86" "  2" "  0.77",
      "   " "               600.00" "    0.00" "   800.00" "   16.00" "    6.00" "     0.00"
      "     0.00" " -5" " 99.99" "  Fuera: T > Trd flexión",
      trd + " *",
      ""};
  const auto lado_sin_cargas = [&](const std::string& x_lado) {
    filas.push_back("   " "  " + x_lado + "     0.00" + sin_cargas);
    filas.insert(filas.end(), lado_sin_cargas_resto.begin(), lado_sin_cargas_resto.end());
  };
  lado_sin_cargas("  5.00 izq");
  lado_sin_cargas("  5.00 der");
  // Point 2 der, bending MAX: T = TrdFlexion leaves Mfrd = 0: outside.
  filas[24 + 9] = "   " "               500.00" "    0.00" "   300.00" "   20.00" "   10.00"
                       "     0.00" "     0.00" " -5" " 99.99" "  Fuera: Mfrd = 0";
  filas[24 + 10] = trd + " *";
  lado_sin_cargas(" 10.00 izq");
  filas.push_back("");

  const std::string listado = lee_bytes("obra.ITR");
  const auto titulo = listado.find("\r\n   ELU: INTERACCION.\r\n");
  ASSERT_NE(titulo, std::string::npos);
  std::size_t inicio = titulo + 2;
  for (int i = 0; i < 27; ++i) inicio = listado.find("\r\n", inicio) + 2;
  EXPECT_EQ(utf8_a_cp1252(itr_bytes(filas)), listado.substr(inicio));

  EXPECT_EQ(lee_bytes("obra.ITR.DPL"),
            itr_bytes({"[x,InterTd,InterVd,InterMd,InterMax,LimInter,0.00]",
                       "      0.00       0.51       1.08      99.99      99.99    1.00   0.00",
                       "      5.00       0.00       0.00       0.00       0.00    1.00   0.00",
                       "      5.00       0.00       0.00      99.99      99.99    1.00   0.00",
                       "     10.00       0.00       0.00       0.00       0.00    1.00   0.00"}));
  EXPECT_EQ(lee_bytes("obra.TOR.DPL"), itr_bytes({"[x,Td,TRd kNm]",
                                                 "      0.00      4500.00      4000.00",
                                                 "      5.00         0.00      4000.00",
                                                 "      5.00         0.00      4000.00",
                                                 "     10.00         0.00      4000.00"}));
  // The envelopes keep the bending table.
  EXPECT_DOUBLE_EQ(EnvolventeDer[fila_min_envolvente(1)].My, -900.0);

  // Read back, with a project title before the head this time.
  TituloProyecto = "Puente de prueba";
  comprueba_interaccion_elu_tablero(nullptr);
  lee_listado_interaccion_elu();
  const std::vector<int> zonas_1 = {3, 1, 5, -5, 2, -5, 1, 1, 1, 1, 1, 1};
  const std::vector<double> coef_1 = {0.51, 0.23, 0.79, 1.08, 0.77, 99.99, 0, 0, 0, 0, 0, 0};
  for (int i = 1; i <= 12; ++i) {
    EXPECT_EQ(ZonaInteraccion[1][i], zonas_1[i - 1]) << i;
    EXPECT_DOUBLE_EQ(CoefInteraccion[1][i], coef_1[i - 1]) << i;
    EXPECT_EQ(ZonaInteraccion[2][i], i == 6 ? -5 : 1) << i;
    EXPECT_DOUBLE_EQ(CoefInteraccion[2][i], i == 6 ? 99.99 : 0.0) << i;
  }
}

TEST_F(EluInteraccion, SinListadoAvisaYNoTocaNada) {
  ZonaInteraccion[1][4] = 3;
  CoefInteraccion[1][4] = 0.5;
  EXPECT_NO_THROW(lee_listado_interaccion_elu());
  EXPECT_EQ(ultimo_aviso(), "ELU no calculado");
  EXPECT_EQ(ZonaInteraccion[1][4], 3);
  EXPECT_DOUBLE_EQ(CoefInteraccion[1][4], 0.5);
}

TEST_F(EluInteraccion, CadaTipoCargaSuTabla) {
  itr_tablas();
  // The point 1 "der" MIN line of each table tells them apart.
  const std::vector<std::pair<int, double>> casos = {{1, -300.0}, {2, 100.0}, {3, 0.0}};
  for (const auto& [tipo, mx] : casos) {
    SCOPED_TRACE(tipo);
    EnvolventeIzq[fila_max_envolvente(2)].N = 9.0;  // cleared first
    carga_envolvente_interaccion(tipo);
    EXPECT_DOUBLE_EQ(EnvolventeDer[fila_min_envolvente(1)].Mx, mx);
    EXPECT_DOUBLE_EQ(EnvolventeIzq[fila_max_envolvente(2)].N, 0.0);
  }
  EXPECT_DOUBLE_EQ(EnvolventeDer[fila_max_envolvente(1)].Vz, 35.0);  // the shear table
}

}  // namespace
