#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bridges/composite/comprobaciones/tablas_tensiones.hpp"
#include "bridges/twin_girder/fisuracion_els_bj.hpp"
#include "bridges/twin_girder/kalmor2_bj.hpp"
#include "bridges/twin_girder/paso_secciones_bj.hpp"
#include "bridges/twin_girder/tablas_secciones_bj.hpp"
#include "bridges/twin_girder/tests/ayuda_resultados_bj.hpp"
#include "bridges/twin_girder/tests/ayuda_secciones_bj.hpp"
#include "common/ayudas_puentes.hpp"
#include "common/cp1252.hpp"
#include "common/ruta.hpp"

namespace {

// Mean tensile strength against the tabulated classes (fck MPa → fctm MPa, one decimal).
TEST(FisuracionElsBJ, ResistenciaTraccionMediaComoLaTablaDeClases) {
  const struct {
    double fck, fctm;
  } casos[] = {{12, 1.6}, {20, 2.2}, {25, 2.6}, {30, 2.9}, {35, 3.2}, {40, 3.5}, {50, 4.1}};
  for (const auto& c : casos)
    EXPECT_NEAR(resistencia_traccion_hormigon(10.0 * c.fck) / 10.0, c.fctm, 0.05) << c.fck;
}

// One upper layer φ16 every 0.20 m, cover 0.05 m, in a slab 0.30 m deep, worked by hand:
// s = min(0.24, 0.20) = 0.20; c = 0.05 − 0.008 = 0.042; A = π·0.016²/4;
// A_ef = min(0.20·0.30/2, (0.12 + 0.042)·0.20) = 0.030; s_m = 0.084 + 0.040 + 0.05·0.016·0.030/A.
TEST(FisuracionElsBJ, SeparacionYAberturaDeUnaCapaAMano) {
  DefinicionArmaduraBJ d;
  d.diametro = 16;
  d.separacion = 0.20;
  d.recubrimiento = 0.05;
  const CapaFisuracionBJ c = capa_fisuracion_bj(d, true);
  EXPECT_DOUBLE_EQ(c.separacion, 0.20);
  EXPECT_DOUBLE_EQ(c.recubrimiento, 0.042);
  const double A = std::numbers::pi * 0.016 * 0.016 / 4.0;
  EXPECT_DOUBLE_EQ(c.area, A);
  const double sm = 0.084 + 0.040 + 0.05 * 0.016 * 0.030 / A;  // 0.24337 m
  EXPECT_NEAR(separacion_media_fisuras_bj(c, 0.30), sm, 1e-12);

  // Lower layer (cover negative, up from the bottom face), spacing capped at 15 φ.
  d.diametro = 10;
  d.separacion = 0.30;
  d.recubrimiento = -0.04;
  const CapaFisuracionBJ b = capa_fisuracion_bj(d, false);
  EXPECT_DOUBLE_EQ(b.separacion, 0.15);
  EXPECT_DOUBLE_EQ(b.recubrimiento, 0.035);

  // w = 1.7·s_m·ε·1000 with ε = max(0.4, 1 − (σsr/σs)²)·σs/Ea; Ea = 2 100 000 kp/cm2.
  const double Ea = 2100000.0;
  const struct {
    double ss, ssr, w;
  } casos[] = {
      {2000.0, 1000.0, 1.7 * sm * 0.75 * 2000.0 / Ea * 1000.0},  // 0.2955 mm
      {2000.0, 1600.0, 1.7 * sm * 0.40 * 2000.0 / Ea * 1000.0},  // ratio 0.8: 0.4 governs
      {-500.0, 1000.0, 0.0},                                     // compressed layer
      {0.0, 1000.0, 0.0},
  };
  for (const auto& k : casos)
    EXPECT_NEAR(abertura_fisura_bj(k.ss, k.ssr, Ea, sm), k.w, 1e-12) << k.ss << " " << k.ssr;
}

// A section worked by hand: no isostatic stresses, ΔM = −10 − (−4) = −6 t·m, z = 0.5 m,
// I = 0.1 m4, h = 0.30 m, n0 = 6, n∞ = 15.
TEST(FisuracionElsBJ, TensionesYMarcasDeUnaSeccion) {
  EntradaFisuracionBJ e;
  e.momento = -10.0;
  e.momento_metal = -4.0;
  e.z = 0.5;
  e.I = 0.1;
  e.h = 0.30;
  e.n0 = 6.0;
  e.n_inf = 15.0;
  e.Ea = 2100000.0;
  e.fctm = 0.5;  // 5 kp/cm2
  DefinicionArmaduraBJ d{16, 0.20, 0.05};
  e.superior = capa_fisuracion_bj(d, true);  // y_t = 0.042
  d = {12, 0.20, -0.04};
  e.inferior = capa_fisuracion_bj(d, false);  // c_b = 0.034, y_b = 0.266

  ResultadoFisuracionBJ r = calcula_fisuracion_seccion_bj(e);
  // σc = 0.1·ΔM·(y − z)/I: top 0.1·(−6)·(−0.5)/0.1 = 3, bottom 0.1·(−6)·(−0.2)/0.1 = 1.2.
  EXPECT_NEAR(r.sc_sup, 3.0, 1e-12);
  EXPECT_NEAR(r.sc_inf, 1.2, 1e-12);
  // σs = n∞·0.1·ΔM·(y − z)/I.
  EXPECT_NEAR(r.ss_sup, 15.0 * 0.1 * -6.0 * (0.042 - 0.5) / 0.1, 1e-9);
  EXPECT_NEAR(r.ss_inf, 15.0 * 0.1 * -6.0 * (0.266 - 0.5) / 0.1, 1e-9);
  EXPECT_FALSE(r.fisura_losa);  // 3 < 5
  EXPECT_FALSE(r.excede_abertura);
  // σsr,t = 10·fctm·n∞·(z − c_t − φ_t/2)/z.
  const double sr_t = 5.0 * 15.0 * (0.5 - 0.042 - 0.008) / 0.5;
  const double sm_t = separacion_media_fisuras_bj(e.superior, 0.30);
  EXPECT_NEAR(r.w_sup, abertura_fisura_bj(r.ss_sup, sr_t, e.Ea, sm_t), 1e-12);

  // Isostatic stresses: |10 n∞ (R interpolated)| and 10 n0 ψ |T interpolated| add to the bars;
  // 10 ψ |T| + 10 R to the concrete.
  e.R_sup = -1.0;
  e.R_inf = 0.5;
  e.T_sup = 2.0;
  e.T_inf = -1.0;
  const ResultadoFisuracionBJ q = calcula_fisuracion_seccion_bj(e);
  const double Ry = -1.0 - (-1.5) * 0.042 / 0.30, Ty = 2.0 - 3.0 * 0.042 / 0.30;
  EXPECT_NEAR(q.ss_sup, r.ss_sup + std::fabs(150.0 * Ry) + 10.0 * 6.0 * 0.2 * std::fabs(Ty), 1e-9);
  EXPECT_NEAR(q.sc_sup, 3.0 + 2.0 * 2.0 - 10.0, 1e-12);
  EXPECT_NEAR(q.sc_inf, 1.2 + 2.0 * 1.0 + 5.0, 1e-12);
  EXPECT_TRUE(q.fisura_losa);  // 8.2 > 5

  // A support zone: slab stresses 0 and always cracked.
  e.zona_apoyo = true;
  const ResultadoFisuracionBJ z = calcula_fisuracion_seccion_bj(e);
  EXPECT_EQ(z.sc_sup, 0.0);
  EXPECT_EQ(z.sc_inf, 0.0);
  EXPECT_TRUE(z.fisura_losa);
  EXPECT_NEAR(z.ss_sup, q.ss_sup, 1e-12);

  // A large moment opens the cracks beyond 0.3 mm; a deck without a lower layer gets zeros there.
  e.zona_apoyo = false;
  e.momento = -400.0;
  e.inferior = CapaFisuracionBJ{};
  const ResultadoFisuracionBJ g = calcula_fisuracion_seccion_bj(e);
  EXPECT_GT(g.w_sup, 0.3);
  EXPECT_TRUE(g.excede_abertura);
  EXPECT_EQ(g.ss_inf, 0.0);
  EXPECT_EQ(g.w_inf, 0.0);
  EXPECT_TRUE(std::isfinite(g.w_sup));
}

TEST(FisuracionElsBJ, LineaDelListado) {
  ResultadoFisuracionBJ r;
  r.sc_sup = 31.234;
  r.sc_inf = -12.5;
  r.ss_sup = 1234.5;
  r.ss_inf = 0.0;
  r.w_sup = 0.3;
  r.w_inf = 0.0;
  r.fisura_losa = true;
  EXPECT_EQ(linea_fisuracion_bj(2, 12.5, true, r),
            "     2   12.50    der      3.12     -1.25    123.45      0.00        0.30       "
            "0.00 *    ");
  r.fisura_losa = false;
  r.excede_abertura = true;
  EXPECT_EQ(linea_fisuracion_bj(0, 40.0, false, r),
            "         40.00    izq      3.12     -1.25    123.45      0.00        0.30       "
            "0.00    + ");
}

// The whole step on the section fixture's job (1 span of 40 m, 4 bars, 2 girders) with three
// top-slab layers: two upper ones (the second gives the values) and a lower one.
class PruebaFisuracionElsBJ : public PruebaSeccionesBJ {
 protected:
  void SetUp() override {
    PruebaSeccionesBJ::SetUp();
    std::size_t i = 0;
    while (lineas_obra_[i] != "[ARMADURA PASIVA LOSA SUPERIOR BJ m]") ++i;
    lineas_obra_.erase(lineas_obra_.begin() + i + 1, lineas_obra_.begin() + i + 4);
    lineas_obra_.insert(lineas_obra_.begin() + i + 1,
                        {"3", "1", "f12a0.30 0.06 0 40", "1", "f16a0.20 0.05 0 40", "1",
                         "f20a0.15 -0.05 0 40"});
    escribe_obra();
    datos_.envolvente = "ELSCP";
    escribe_envolventes_km4_bj(host("k4/obra.K4P"), datos_, {5});
    // Stage moments: −(n) at the start and −(n + 0.5) at the end of bar n.
    std::string met = "[MYMETAL]\r\n";
    for (int n = 1; n <= 4; ++n)
      met += formatea_fis_t(n) + " " + std::to_string(-n) + ".00 " + std::to_string(-n) +
             ".50\r\n\r\n";
    escribe_bytes("obra.MET", met);
    // Isostatic stresses of station s: temperature (s, −s), rheological (−0.1 s, 0.2 s) MPa.
    escribe_bytes("obra.TEM", tabla_isostatica_fis(1.0, -1.0));
    escribe_bytes("obra.TNS", tabla_isostatica_fis(-0.1, 0.2));
    // Cracked composite sections at infinite time: girder 1 stiffer than girder 2 (the lesser).
    crea_tabla_secciones_bj(BaseObra, "SFF", 2);
    for (int s = 1; s <= 5; ++s)
      anade_fila_tabla_bj(BaseObra, "SFF",
                          fila_seccion_mixta_bj(s, 1000.0 + 10.0 * (s - 1), 2, {0.9, 0.40, 0.50},
                                                {0.8, 0.45 + 0.01 * s, 0.30}, {}));
  }

  static std::string formatea_fis_t(int n) { return "   " + std::to_string(n); }

  static std::string tabla_isostatica_fis(double f_sup, double f_inf) {
    std::string t = utf8_a_cp1252("[TENSIONES EN LA SECCIÓN]") + "\r\n";
    for (int i = 0; i < 5; ++i) t += "cabeza\r\n";
    for (int s = 1; s <= 5; ++s) {
      std::ostringstream l;
      l << s << " " << 1000 + 10 * (s - 1) << " " << f_sup * s << " " << f_inf * s
        << " 0 0 0 0\r\n";
      t += l.str();
    }
    return t;
  }

  // What the step must compute at bar n, side k (station s = n + k − 1).
  EntradaFisuracionBJ entrada_fis(int n, int k) const {
    const RegistroKm2BJ m = registro_km2_esperado_bj(datos_, 5, n);
    const int s = n + k - 1;
    EntradaFisuracionBJ e;
    e.momento = k == 1 ? m.min_ini[4] : m.min_fin[4];
    e.momento_metal = k == 1 ? -n : -n - 0.5;
    e.T_sup = s;
    e.T_inf = -s;
    e.R_sup = -0.1 * s;
    e.R_inf = 0.2 * s;
    e.z = 0.45 + 0.01 * s;
    e.I = 0.30;
    e.h = 0.30;
    e.superior = capa_fisuracion_bj({16, 0.20, 0.05}, true);
    e.inferior = capa_fisuracion_bj({20, 0.15, -0.05}, false);
    e.fctm = 0.3 * std::pow(30.0, 2.0 / 3.0);
    const double Ec = calcula_modulo_Ec(1, 300.0);
    e.n0 = 10.0 * 2100000.0 / Ec;
    e.n_inf = e.n0 * (1.0 + 2.5 * 0.8);
    e.Ea = 2100000.0;
    return e;
  }

  DatosResultadosBJ datos_;  // 1 span, 4 bars, 2 girders: the job's deck
};

TEST_F(PruebaFisuracionElsBJ, ListadoCompletoYLecturaDeVuelta) {
  for (const bool con_titulo : {true, false}) {
    TituloProyecto = con_titulo ? "Puente de prueba" : "";
    posproceso_fisuracion_bj();
    const std::vector<std::string> l = lineas_texto("obra.FIS");
    const std::size_t c = con_titulo ? 24 : 20;
    ASSERT_EQ(l.size(), c + 4 * 4) << con_titulo;
    EXPECT_EQ(l[c - 16], "   " + std::string(87, '_'));
    EXPECT_EQ(l[c - 14], "          ABERTURA DE FISURA EN LA VIGA PÉSIMA");
    EXPECT_EQ(l[c - 8], "   Abertura de fisura:      + wk > 0.30 mm");
    EXPECT_EQ(l[c - 1], "");
    for (int n = 1; n <= 4; ++n)
      for (int k = 1; k <= 2; ++k) {
        const ResultadoFisuracionBJ r = calcula_fisuracion_seccion_bj(entrada_fis(n, k));
        const double x = 10.0 * (n - 1) + 10.0 * (k - 1);
        // The same line up to the last decimal (the fixture's moments pass through the table's
        // 3 decimals).
        const std::string esperada = linea_fisuracion_bj(n == 1 && k == 1 ? 1 : 0, x, k == 1, r);
        const std::string leida = l[c + 4 * (n - 1) + 2 * (k - 1)];
        ASSERT_EQ(leida.size(), esperada.size()) << leida;
        EXPECT_EQ(leida.substr(0, 22), esperada.substr(0, 22));
        EXPECT_EQ(leida.substr(84), esperada.substr(84)) << leida;  // the two marks
        std::istringstream a(leida.substr(22, 62)), b(esperada.substr(22, 62));
        for (double u, v; b >> v;) {
          ASSERT_TRUE(a >> u);
          EXPECT_NEAR(u, v, 0.0101) << n << " " << k << ": " << leida;
        }
        EXPECT_EQ(l[c + 4 * (n - 1) + 2 * (k - 1) + 1], "");
      }

    // The readers give back what the listing shows, per material.
    TValoresBarraSeccion sup, inf;
    lee_fisuracion_bj(1, 4, "WK", sup, inf);
    const ResultadoFisuracionBJ r32 = calcula_fisuracion_seccion_bj(entrada_fis(3, 2));
    EXPECT_NEAR(sup[3][2], r32.w_sup, 0.0051);
    EXPECT_NEAR(inf[3][2], r32.w_inf, 0.0051);
    lee_fisuracion_bj(1, 4, "AE", sup, inf);
    const ResultadoFisuracionBJ r11 = calcula_fisuracion_seccion_bj(entrada_fis(1, 1));
    EXPECT_NEAR(sup[1][1], r11.ss_sup / 10.0, 0.0051);
    EXPECT_NEAR(inf[1][1], r11.ss_inf / 10.0, 0.0051);
    lee_fisuracion_bj(1, 4, "HMG", sup, inf);
    const ResultadoFisuracionBJ r41 = calcula_fisuracion_seccion_bj(entrada_fis(4, 1));
    EXPECT_NEAR(sup[4][1], r41.sc_sup / 10.0, 0.0051);
    EXPECT_NEAR(inf[4][1], r41.sc_inf / 10.0, 0.0051);
    EXPECT_NEAR(sup[1][1], r11.sc_sup / 10.0, 0.0051);
  }
}

TEST_F(PruebaFisuracionElsBJ, MensajesDeDatosQueFaltanOMalFormados) {
  // A layer without a definition at a station halts with a message, never reads outside.
  escribe_bytes("obra.RUd", [&] {
    std::string b;
    for (const std::string& t : lineas_obra_)
      b += (t == "f16a0.20 0.05 0 40" ? std::string("f16a0.20 0.05 0 25") : t) + "\r\n";
    return b;
  }());
  EXPECT_EQ(detencion([] { posproceso_fisuracion_bj(); }),
            "No se ha definido la capa 2 de armadura de la losa superior en sección 4");

  // A value of the listing that is not a number.
  escribe_obra();
  posproceso_fisuracion_bj();
  std::string bytes = lee_bytes("obra.FIS");
  const std::size_t p = bytes.find("    izq ", bytes.find("    izq ") + 1);  // bar 2, end
  ASSERT_NE(p, std::string::npos);
  bytes.replace(p + 8, 9, "     x.xx");
  escribe_bytes("obra.FIS", bytes);
  TValoresBarraSeccion sup, inf;
  EXPECT_EQ(detencion([&] { lee_fisuracion_bj(1, 4, "HMG", sup, inf); }),
            "Error al leer de barra 2 en archivo " + ruta_pantalla(BaseObra + ".FIS"));
}

}  // namespace
