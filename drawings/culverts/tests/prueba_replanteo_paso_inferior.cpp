// The box and wing-wall setting-out. Hand checks: the box end where the embankment, falling at
// |cos φ|/n per metre along the box, leaves the clearance over the box top; the straightening of
// an end whose face points lie on a line parallel to Y; a wing wall's far end. Then the listings
// base.RES and base.ALE of the shared fixture (ayuda_paso_inferior.hpp) byte for byte: its
// crossings are square, on straights, so every value follows by hand (the values below were
// worked out apart from this code, from the fixture's crest curves and the box data).

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "common/cp1252.hpp"
#include "common/errores.hpp"
#include "common/listados.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/tests/huellas_archivos.hpp"
#include "drawings/culverts/cruces_paso_inferior.hpp"
#include "drawings/culverts/datos_paso_inferior.hpp"
#include "drawings/culverts/lectura_paso_inferior.hpp"
#include "drawings/culverts/replanteo_paso_inferior.hpp"
#include "drawings/culverts/tests/ayuda_paso_inferior.hpp"

using namespace paso_inferior;

namespace {

class ReplanteoPasoInferior : public PruebaPasoInferior {
 protected:
  void SetUp() override {
    PruebaPasoInferior::SetUp();
    ValoresComprobacion = TComprobacionPi{};
  }
  void TearDown() override {
    ValoresComprobacion = TComprobacionPi{};
    PruebaPasoInferior::TearDown();
  }

  // One crossing on a lower road heading north (az 0) through (x, y), upper road heading
  // `az_sup`, upper elevation z1; the same crossing in the three tables, N = 1.
  static void un_cruce_rpi(double x, double y, double az_sup, double z1) {
    for (TPuntosPi* t : {&PuntosCentral, &PuntosDerecho, &PuntosIzquierdo}) {
      punto_cruce& p = (*t)[2];
      p = punto_cruce{};
      p.x = x;
      p.y = y;
      p.az_sup = az_sup;
      p.cota_sup = z1;
      p.pk_inf = 100.0;
      p.az_inf = 0.0;
    }
    NumPuntos = 1;
  }
  // The reading step on the fixture, as the menu runs it.
  void lee_fixture_rpi() {
    lee_planta_pi("obra", CarpetaProyecto, EjesPlantaSup, NumEjesPlantaSup, EjesPlantaInf,
                  NumEjesPlantaInf, BordeDerecho, BordeIzquierdo);
    lee_alzado_pi("obra", CarpetaProyecto, EjesAlzadoSup, NumEjesAlzadoSup, EjesAlzadoInf,
                  NumEjesAlzadoInf);
    const std::int32_t n = calcula_puntos_planta_alzado_pi(
        EjesPlantaSup, NumEjesPlantaSup, EjesPlantaInf, NumEjesPlantaInf, EjesAlzadoSup,
        NumEjesAlzadoSup, EjesAlzadoInf, NumEjesAlzadoInf, BordeDerecho, BordeIzquierdo,
        PuntosCentral, PuntosDerecho, PuntosIzquierdo);
    ASSERT_EQ(n, 4);
    for (TPuntosPi* t : {&PuntosCentral, &PuntosDerecho, &PuntosIzquierdo})
      ordena_puntos_pk_pi(n, *t);
    NumPuntos = n;
    // The crossings as found to the search's 0.0001, then exactly as worked out by hand, so that
    // the listings do not hang on the search's last digits: right border, line 1, line 2, left
    // border along the lower road, on the box lines x = 50, 53, 47.
    auto z_sup = [](double pk) {
      return 104.0 + (pk - 100.0) * 0.04 - (pk - 40) * (pk - 40) / 4000;
    };
    auto z_inf = [](double pk) {
      return 90.6 + (pk - 60.0) * 0.01 - (pk - 30) * (pk - 30) / 6000;
    };
    const double ys[] = {-6.0, -3.5, 3.5, 6.0};
    const double xs[] = {50.0, 53.0, 47.0};
    const double caida_inf[] = {0.0, 0.06, -0.06};
    TPuntosPi* tablas[] = {&PuntosCentral, &PuntosDerecho, &PuntosIzquierdo};
    for (int t = 0; t < 3; ++t)
      for (int j = 0; j < 4; ++j) {
        punto_cruce& p = (*tablas[t])[j + 2];
        const double pk = xs[t];
        const double peralte_der = (2.0 + pk / 250) / 100;  // right cross fall, left 2 %
        const double lateral[] = {peralte_der * 6.0, peralte_der * 3.5, -0.02 * 3.5, -0.02 * 6.0};
        const punto_cruce h{xs[t], ys[j], pk, z_sup(pk) + lateral[j], 100.0, ys[j] + 60.0,
                            z_inf(ys[j] + 60.0) + caida_inf[t], 0.0, 0.0, 0.0};
        ASSERT_NEAR(p.x, h.x, 1e-3);
        ASSERT_NEAR(p.y, h.y, 1e-3);
        ASSERT_NEAR(p.pk_inf, h.pk_inf, 1e-3);
        ASSERT_NEAR(p.cota_sup, h.cota_sup, 1e-3);
        ASSERT_NEAR(p.cota_inf, h.cota_inf, 1e-3);
        p = h;
      }
    lee_geometria_cajon_pi("obra", CarpetaProyecto, DatosCajon);
    memo_pi.clear();
  }
  // The shared listing header as the listings write it, with the project's title (the data
  // file's first line) and its date and time lines masked (bytes_sin_fecha_hora).
  static std::string cabecera_rpi() {
    return "     " + LineaOrganizacion + "\r\n     " + linea_modulo_listado(12) +
           "\r\n                 |ED 2.81 - 12.11.2009 - \r\n\r\n"
           "     Paso inferior de prueba\r\n\r\n     Fecha: -\r\n     Hora:  -\r\n";
  }
  static std::string lineas_rpi(const std::vector<std::string>& l) {
    std::string s;
    for (const auto& x : l) s += x + "\r\n";
    return s;
  }
};

}  // namespace

TEST_F(ReplanteoPasoInferior, BoxEndLeavesTheClearanceOverTheBoxOnTheEmbankmentSlope) {
  // Box top Z2 = 5 (+ roof 0.5) under a road at 10; clearance h = 1, no discount, slope n = 1.5.
  // Going out u metres, the embankment falls u·|cos φ|/n while the box top, on a grade p, falls
  // u·p at the start and rises u·p at the end: the fill 10 - 5.5 - 1 = 3.5 above the clearance
  // is used up at u = 3.5 / (|cos φ|/n - p) at the start, 3.5 / (|cos φ|/n + p) at the end.
  struct Caso {
    const char* nombre;
    double pendiente_z2, az_sup, z1;
    bool inicio;
    double u;  // by hand; 0: the end stays at the crossing
  } const casos[] = {
      {"square, flat box, start", 0.0, 100.0, 10.0, true, 3.5 * 1.5},
      {"square, flat box, end", 0.0, 100.0, 10.0, false, 3.5 * 1.5},
      {"square, rising box, start", 0.02, 100.0, 10.0, true, 3.5 / (1.0 / 1.5 - 0.02)},
      {"square, rising box, end", 0.02, 100.0, 10.0, false, 3.5 / (1.0 / 1.5 + 0.02)},
      {"skewed 45 degrees", 0.0, 50.0, 10.0, true, 3.5 * 1.5 / std::sqrt(0.5)},
      {"skewed the other way", 0.0, 350.0, 10.0, false, 3.5 * 1.5 / std::sqrt(0.5)},
      {"fill already small", 0.0, 100.0, 6.0, true, 0.0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    DatosCajon = datos_cajon{};
    DatosCajon.cota_z2_ref = 5.0;
    DatosCajon.cota_z4_ref = 1.0;
    DatosCajon.pendiente_z2 = c.pendiente_z2;
    DatosCajon.pendiente_z4 = 0.01;
    DatosCajon.espesor_superior = 0.5;
    DatosCajon.talud_terraplen = 1.5;
    un_cruce_rpi(20.0, 30.0, c.az_sup, c.z1);
    copia_extremos_pi();
    const std::int32_t e = c.inicio ? 1 : 3;
    calcula_extremo_cajon_pi(2, 1, e, 1.0);
    const punto_cruce& p = PuntosCentral[e];
    const double s = c.inicio ? -1.0 : 1.0;  // outward along the road (north is +y)
    EXPECT_NEAR(p.x, 20.0, 1e-9);
    EXPECT_NEAR(p.y, 30.0 + s * c.u, 1e-9);
    EXPECT_NEAR(p.pk_inf, 100.0 + s * c.u, 1e-9);
    EXPECT_NEAR(ValoresComprobacion[1][e].ext, -c.u, 1e-9);
    EXPECT_NEAR(p.cota_z2, 5.0 + s * c.u * c.pendiente_z2, 1e-9);
    EXPECT_NEAR(p.cota_z4, 1.0 + s * c.u * 0.01, 1e-9);
    // Where the box was extended, the fill left over its roof is the clearance.
    EXPECT_NEAR(ValoresComprobacion[1][e].s1, c.u > 0 ? 1.0 : 0.5, 1e-9);
  }
}

TEST_F(ReplanteoPasoInferior, AnEndTheEmbankmentNeverReachesIsRefused) {
  // A box rising at the start exactly as steeply as the embankment falls along it.
  DatosCajon.talud_terraplen = 2.0;
  DatosCajon.pendiente_z2 = 0.5;
  DatosCajon.talud_aletas = 1.5;
  un_cruce_rpi(0.0, 0.0, 100.0, 10.0);
  EXPECT_THROW(genera_puntos_replanteo_pi(), Detencion);
  EXPECT_EQ(memo_pi, std::vector<std::string>{"Extremo del cajón indeterminado: la caída del "
                                              "terraplén es igual a la pendiente de Z2"});
  EXPECT_FALSE(std::filesystem::exists(host("obra.ALE")));
}

TEST_F(ReplanteoPasoInferior, StraighteningHandlesFacePointsOnALineParallelToY) {
  // A lower road heading east (az 100) with its start end at x = 0; the faces end at x = 2 (y -3
  // right, 3 left). Without a slope for the line L–R the centre still goes to it or the faces
  // come back to the centre.
  DatosCajon = datos_cajon{};
  DatosCajon.cota_z2_ref = 5.0;
  DatosCajon.pendiente_z2 = 0.01;
  DatosCajon.cota_z4_ref = 1.0;
  DatosCajon.pendiente_z4 = 0.02;
  DatosCajon.transversal_z2_der = 0.03;
  DatosCajon.transversal_z2_izq = 0.04;
  auto prepara = [](double xc) {
    for (TPuntosPi* t : {&PuntosCentral, &PuntosDerecho, &PuntosIzquierdo}) {
      (*t)[2] = punto_cruce{};
      (*t)[2].az_inf = 100.0;
      (*t)[2].cota_inf = 3.0;
      (*t)[1] = (*t)[2];
    }
    PuntosCentral[1].x = xc;
    PuntosDerecho[1].x = PuntosIzquierdo[1].x = 2.0;
    PuntosDerecho[1].y = -3.0;
    PuntosIzquierdo[1].y = 3.0;
    PuntosDerecho[1].cota_sup = 8.0;
    PuntosIzquierdo[1].cota_sup = 9.0;
    NumPuntos = 1;
  };

  // Centre inside (x 3): it comes back 1 m to x = 2; Z1 halfway between the faces' (on y).
  prepara(3.0);
  escuadra_extremo_cajon_pi(1);
  const punto_cruce& c = PuntosCentral[1];
  EXPECT_DOUBLE_EQ(c.x, 2.0);
  EXPECT_DOUBLE_EQ(c.y, 0.0);
  EXPECT_DOUBLE_EQ(c.cota_sup, 8.5);
  EXPECT_DOUBLE_EQ(ValoresComprobacion[1][1].B, 1.0);
  EXPECT_DOUBLE_EQ(c.cota_z2, 5.0 - 1.0 * 0.01);  // moved 1 m back along the road
  EXPECT_DOUBLE_EQ(c.cota_z4, 1.0 - 1.0 * 0.02);
  EXPECT_DOUBLE_EQ(c.cota_inf, 3.0 - 1.0 * 0.02);

  // Centre outside (x 0): the faces come back to x = 0, 3 m from the centre line; the right face
  // lies right of the road, so its cross fall raises Z2 there, the left one lowers it.
  prepara(0.0);
  escuadra_extremo_cajon_pi(1);
  EXPECT_DOUBLE_EQ(PuntosDerecho[1].x, 0.0);
  EXPECT_DOUBLE_EQ(PuntosDerecho[1].y, -3.0);
  EXPECT_DOUBLE_EQ(PuntosIzquierdo[1].x, 0.0);
  EXPECT_DOUBLE_EQ(PuntosIzquierdo[1].y, 3.0);
  EXPECT_DOUBLE_EQ(ValoresComprobacion[2][1].B, 3.0);
  EXPECT_DOUBLE_EQ(ValoresComprobacion[3][1].B, 3.0);
  EXPECT_DOUBLE_EQ(PuntosDerecho[1].cota_z2, 5.0 + 3.0 * 0.03);
  EXPECT_DOUBLE_EQ(PuntosIzquierdo[1].cota_z2, 5.0 - 3.0 * 0.04);
  // One crossing gives no grade of the lower road: its elevation stays.
  EXPECT_DOUBLE_EQ(PuntosDerecho[1].cota_inf, 3.0);
  EXPECT_DOUBLE_EQ(PuntosIzquierdo[1].cota_inf, 3.0);
  EXPECT_TRUE(memo_pi.empty());
}

TEST_F(ReplanteoPasoInferior, StraighteningAnEndWhoseFacePointsCoincideIsRefused) {
  for (TPuntosPi* t : {&PuntosCentral, &PuntosDerecho, &PuntosIzquierdo})
    for (std::int32_t j = 1; j <= 3; ++j) (*t)[j] = punto_cruce{};
  PuntosCentral[3].x = 1.0;
  NumPuntos = 1;
  EXPECT_THROW(escuadra_extremo_cajon_pi(3), Detencion);
  EXPECT_EQ(memo_pi, std::vector<std::string>{"Extremo final del cajón: los puntos de los bordes "
                                              "coinciden, no se puede escuadrar"});
  EXPECT_EQ(PuntosCentral[3].x, 1.0);
}

TEST_F(ReplanteoPasoInferior, SettingOutRefusesCountsAndSlopesItCannotTake) {
  struct Caso {
    std::int32_t n;
    double talud_aletas;
    const char* memo;
  } const casos[] = {
      {0, 1.5, "Número de puntos de replanteo = 0, debe estar entre 1 y 28"},
      {29, 1.5, "Número de puntos de replanteo = 29, debe estar entre 1 y 28"},
      {4, 0.0, "Talud de aletas nulo: no se pueden replantear las aletas"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.memo);
    memo_pi.clear();
    NumPuntos = c.n;
    DatosCajon.talud_aletas = c.talud_aletas;
    DatosCajon.talud_terraplen = 1.5;
    // The run stops with the memo line as its reason, naming the job's data file.
    try {
      genera_puntos_replanteo_pi();
      ADD_FAILURE() << "no se detuvo";
    } catch (const Detencion& e) {
      EXPECT_EQ(std::string(e.what()),
                std::string(c.memo) + " (datos de " + ruta_pantalla(BaseObra) + ")");
    }
    EXPECT_EQ(memo_pi, std::vector<std::string>{c.memo});
    EXPECT_FALSE(std::filesystem::exists(host("obra.ALE")));
  }
}

TEST_F(ReplanteoPasoInferior, WingWallAnglesFollowTheSkewOfTheRoads) {
  DatosCajon.angulo_aleta[1] = DatosCajon.angulo_aleta[2] = 27.0;  // 30 grads
  DatosCajon.angulo_aleta[3] = DatosCajon.angulo_aleta[4] = 27.0;
  struct Caso {
    double az_inf, az_sup;
    double theta[4];
  } const casos[] = {
      // Square: every wall 30 grads off the direction across the upper road (wall 2 the other
      // way round).
      {0.0, 100.0, {30.0, -30.0, 30.0, 30.0}},
      // Upper road 80 grads from the lower one (20 short of square), and the same seen across
      // the 400 wrap.
      {10.0, 90.0, {10.0, 50.0, 50.0, 10.0}},
      {390.0, 70.0, {10.0, 50.0, 50.0, 10.0}},
      // 130 grads apart (30 beyond square).
      {0.0, 130.0, {60.0, 0.0, 60.0, 0.0}},
  };
  for (const Caso& c : casos)
    for (int w = 1; w <= 4; ++w) {
      SCOPED_TRACE(std::to_string(c.az_sup) + " wall " + std::to_string(w));
      EXPECT_NEAR(calcula_angulo_aleta_pi(w, c.az_inf, c.az_sup), c.theta[w - 1], 1e-9);
    }
}

TEST_F(ReplanteoPasoInferior, FixtureListingsByteForByte) {
  lee_fixture_rpi();
  genera_puntos_replanteo_pi();
  escribe_replanteo_cajon_pi();
  EXPECT_TRUE(memo_pi.empty());

  const std::string raya = "     " + std::string(74, '_');
  const std::string res =
      cabecera_rpi() +
      lineas_rpi({
          "",
          "      DATOS REPLANTEO DEL CAJON",
          "",
          raya,
          "      P       X           Y           Z1       Z2       Z3       Z4      d ",
          "             [m]         [m]         [m]      [m]      [m]      [m]     [m]",
          raya,
          "",
          "         EJE CENTRAL",
          "",
          "      1       50.000      -14.021   96.760   95.960   90.404   89.960   0.00",
          "      2       50.000       -6.000  102.107   96.000   90.444   90.000   8.02",
          "      3       50.000       -3.500  102.052   96.013   90.448   90.013  10.52",
          "      4       50.000        3.500  101.905   96.047   90.448   90.047  17.52",
          "      5       50.000        6.000  101.855   96.060   90.444   90.060  20.02",
          "      6       50.000       13.437   96.897   96.097   90.481   90.097  27.46",
          "",
          "         BORDE DERECHO",
          "",
          "      1       53.000      -14.086   96.820   96.020   90.464   90.020   0.00",
          "      2       53.000       -6.000  102.210   96.060   90.504   90.060   8.09",
          "      3       53.000       -3.500  102.155   96.073   90.508   90.073  10.59",
          "      4       53.000        3.500  102.008   96.108   90.508   90.108  17.59",
          "      5       53.000        6.000  101.958   96.120   90.504   90.120  20.09",
          "      6       53.000       13.500   96.958   96.158   90.542   90.158  27.59",
          "",
          "         BORDE IZQUIERDO",
          "",
          "      1       47.000      -13.948   96.700   95.900   90.344   89.900   0.00",
          "      2       47.000       -6.000  101.999   95.940   90.384   89.940   7.95",
          "      3       47.000       -3.500  101.944   95.953   90.388   89.953  10.45",
          "      4       47.000        3.500  101.798   95.987   90.388   89.987  17.45",
          "      5       47.000        6.000  101.748   96.000   90.384   90.000  19.95",
          "      6       47.000       13.366   96.837   96.037   90.421   90.037  27.31",
          "",
          "\f",
      }) +
      cabecera_rpi() +
      lineas_rpi({
          "",
          "      DATOS COMPROBACION REPLANTEO DEL CAJON",
          "",
          raya,
          "      P      s1       s2       g        Hl       B",
          "            [m]      [m]      [m]      [m]      [m]",
          raya,
          "",
          "         EJE CENTRAL",
          "",
          "      1     0.30     0.44     5.56     6.00     0.00",
          "      2     5.61     0.44     5.56     6.00     0.00",
          "      3     5.54     0.44     5.56     6.00     0.00",
          "      4     5.36     0.40     5.60     6.00     0.00",
          "      5     5.29     0.38     5.62     6.00     0.00",
          "      6     0.30     0.38     5.62     6.00     0.00",
          "",
          "         BORDE DERECHO",
          "",
          "      1     0.30     0.44     5.56     6.00     3.00",
          "      2     5.65     0.44     5.56     6.00     3.00",
          "      3     5.58     0.44     5.56     6.00     3.00",
          "      4     5.40     0.40     5.60     6.00     3.00",
          "      5     5.34     0.38     5.62     6.00     3.00",
          "      6     0.30     0.38     5.62     6.00     3.00",
          "",
          "         BORDE IZQUIERDO",
          "",
          "      1     0.30     0.44     5.56     6.00     3.00",
          "      2     5.56     0.44     5.56     6.00     3.00",
          "      3     5.49     0.44     5.56     6.00     3.00",
          "      4     5.31     0.40     5.60     6.00     3.00",
          "      5     5.25     0.38     5.62     6.00     3.00",
          "      6     0.30     0.38     5.62     6.00     3.00",
          "",
          "",
      });
  EXPECT_EQ(bytes_sin_fecha_hora(lee_bytes("obra.RES")), utf8_a_cp1252(res));

  // Wing walls 5 m at 30° to a box on a road heading north: wall 1 goes back and right, at
  // math angle 300°, so its far end is (X1 + 2.5, Y1 - 4.330) and its azimuth 166.667 - 400;
  // across a square crossing its top falls 5·cos 30°/1.5 = 2.887 and its foot 5·0.5 % = 0.025.
  const std::string ale =
      cabecera_rpi() +
      lineas_rpi({
          "",
          "      REPLANTEO EN PLANTA DE ALETAS",
          "",
          raya,
          "      ALETA         X1          Y1           X2           Y2          AZ       ",
          "                   [m]         [m]          [m]          [m]         [m]       ",
          raya,
          "",
          "        1        53.000      -14.086       55.500      -18.416 -233.333",
          "        2        53.000       13.500       55.500       17.830   33.333",
          "        3        47.000      -13.948       44.500      -18.278 -166.667",
          "        4        47.000       13.366       44.500       17.697  -33.333",
          "",
          "\f",
      }) +
      cabecera_rpi() +
      lineas_rpi({
          "",
          "      REPLANTEO EN ALZADO DE ALETAS",
          "",
          raya,
          "      ALETA      L       Z1       Z2       Z3       Z4       Z5       Z6       ",
          "                [m]     [m]      [m]      [m]      [m]      [m]      [m] ",
          raya,
          "",
          "        1    5.000   96.520   90.020   93.633   89.995   90.464   95.000",
          "        2    5.000   96.658   90.158   93.771   90.183   90.542   95.000",
          "        3    5.000   96.400   89.900   93.514   89.875   90.344   95.000",
          "        4    5.000   96.537   90.037   93.650   90.062   90.421   95.000",
      });
  EXPECT_EQ(bytes_sin_fecha_hora(lee_bytes("obra.ALE")), utf8_a_cp1252(ale));
}

TEST_F(ReplanteoPasoInferior, ListingRoundsExactHalvesToEven) {
  // Values that lie exactly halfway in binary: away from zero they would end in 3 (or 3 in the
  // second decimal); to the even digit they end in 2.
  for (TPuntosPi* t : {&PuntosCentral, &PuntosDerecho, &PuntosIzquierdo})
    for (std::int32_t j = 1; j <= 3; ++j) {
      (*t)[j] = punto_cruce{};
      (*t)[j].x = 1.0625;
      (*t)[j].cota_z2 = 3.8125;
    }
  ValoresComprobacion[1][2].d = 0.125;
  ValoresComprobacion[1][2].s1 = 0.625;
  ValoresComprobacion[1][2].s2 = -0.375;
  NumPuntos = 1;
  escribe_replanteo_cajon_pi();
  const std::string res = cp1252_a_utf8(lee_bytes("obra.RES"));
  EXPECT_NE(res.find("\r\n      2        1.062        0.000    0.000    3.812    0.000    0.000"
                     "   0.12\r\n"),
            std::string::npos);
  EXPECT_NE(res.find("\r\n      2     0.62    -0.38     0.00     0.00     0.00\r\n"),
            std::string::npos);
}
