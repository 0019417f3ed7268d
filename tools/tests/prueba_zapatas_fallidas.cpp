// Footings the SLS sizing cannot size: soft ground, where the footing's own weight makes the
// edge pressure unreachable at any size, an overturning safety still short after every growth,
// and loads that are no finite numbers. Each is said by
// name and left without results; the other footings of the run go on. Also the note of the
// listing where the mean pressure of the check leaves out the footing's weight.
// Units kN, m; compression negative; square footings.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "common/cp1252.hpp"
#include "common/numeros.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "tools/zapatas_els.hpp"

using namespace tools;

namespace {

CombinacionELS carga_zapata(int zapata, int combinacion, double N, double My = 0, double Mz = 0,
                            double Vy = 0) {
  CombinacionELS c;
  c.zapata = zapata;
  c.combinacion = combinacion;
  c.situacion = "N";
  c.N = N;
  c.My = My;
  c.Mz = Mz;
  c.Vy = Vy;
  return c;
}

// The depth rule written out: max(0.5, (a - 0.3) / 3.5) to the nearest 0.05 m.
double canto_a_mano(double a) {
  return std::round(std::max(0.5, (a - 0.3) / 3.5) / 0.05) * 0.05;
}

// The least edge pressure a square footing under a centred N can have at any side from 0.5 to
// 40 m: |N| / a² plus its own weight 25 H.
double menor_presion_posible(double N) {
  double menor = std::numeric_limits<double>::infinity();
  for (int i = 0; i <= 790; ++i) {
    const double a = 0.5 + 0.05 * i;
    menor = std::min(menor, std::fabs(N) / (a * a) + 25.0 * canto_a_mano(a));
  }
  return menor;
}

class ZapatasFallidas : public PruebaConCarpeta {};

}  // namespace

// σadm 50 (edge limit 1.25 x 50 = 62.5) and 40 (50): no size carries 1000 or 2000 kN, since the
// weight's 25 H grows with the side; each footing is said so by name and gets no results, while a
// light footing between them is sized.
TEST_F(ZapatasFallidas, EnTerrenoBlandoLaZapataQueNoCumpleLoDiceYNoSeDaPorCalculada) {
  const struct {
    double sigma, N;
  } casos[] = {{50.0, -1000.0}, {40.0, -2000.0}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.sigma);
    ASSERT_GT(menor_presion_posible(caso.N), 1.25 * caso.sigma);  // no size can pass
    avisos_registrados().limpia();
    ParametrosELS p;
    p.tension_admisible = caso.sigma;
    std::vector<CombinacionELS> cs{carga_zapata(1, 1, -10.0), carga_zapata(2, 1, caso.N),
                                   carga_zapata(2, 2, -10.0), carga_zapata(3, 1, -10.0)};
    const std::vector<ResumenZapata> resumen = dimensiona_zapatas_els(p, cs);
    EXPECT_TRUE(cs[0].calculada);
    EXPECT_FALSE(cs[1].calculada);
    EXPECT_FALSE(cs[2].calculada);  // the rest of the footing is not sized
    EXPECT_TRUE(cs[3].calculada);
    ASSERT_EQ(resumen.size(), 2u);
    EXPECT_EQ(resumen[0].zapata, 1);
    EXPECT_EQ(resumen[1].zapata, 3);
    ASSERT_EQ(avisos().textos().size(), 1u);
    const std::string aviso = avisos().textos()[0];
    EXPECT_EQ(aviso.rfind("Zapata 2, combinación 1: no se alcanzan las tensiones admisibles del "
                          "terreno tras 250 aumentos de dimensiones (A = ",
                          0),
              0u)
        << aviso;
    EXPECT_NE(aviso.find(" frente a " + std::string(caso.sigma == 50.0 ? "62.50" : "50.00")),
              std::string::npos)
        << aviso;
    EXPECT_TRUE(aviso.ends_with("). No se dimensiona la zapata.")) << aviso;

    // Not written either.
    ASSERT_TRUE(escribe_resultados_els(sistema("blando.RES.ELS"), p, cs));
    EXPECT_EQ(lee_resultados_els(sistema("blando.RES.ELS")).filas.size(), 2u);
  }
}

// Loads of NaN, infinity or 1e300 size no footing: the message names the footing and the
// combination, and no NaN or infinite result is left.
TEST_F(ZapatasFallidas, EsfuerzosQueNoSonNumerosFinitosNoDanZapata) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const std::string sin_tamano =
      "Zapata 4, combinación 2: sus esfuerzos no dan una zapata de dimensiones finitas. No se "
      "dimensiona la zapata.";
  const struct {
    CombinacionELS c;
    std::string aviso;
  } casos[] = {
      {carga_zapata(4, 2, nan),
       "Zapata 4, combinación 2: el esfuerzo N no es un número finito. No se dimensiona la zapata."},
      {carga_zapata(4, 2, -1000, 0, nan),
       "Zapata 4, combinación 2: el esfuerzo Mz no es un número finito. No se dimensiona la "
       "zapata."},
      {carga_zapata(4, 2, -1000, -inf),
       "Zapata 4, combinación 2: el esfuerzo My no es un número finito. No se dimensiona la "
       "zapata."},
      {carga_zapata(4, 2, -1000, 0, 0, nan),
       "Zapata 4, combinación 2: el esfuerzo Vy no es un número finito. No se dimensiona la "
       "zapata."},
      {carga_zapata(4, 2, -1e300), sin_tamano},
      {carga_zapata(4, 2, -1000, 0, 1e300), sin_tamano},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.aviso);
    avisos_registrados().limpia();
    std::vector<CombinacionELS> cs{caso.c};
    EXPECT_TRUE(dimensiona_zapatas_els({}, cs).empty());
    EXPECT_FALSE(cs[0].calculada);
    ASSERT_FALSE(avisos().textos().empty());
    EXPECT_EQ(avisos().textos().back(), caso.aviso);
  }
}

// A centred 1000 kN on σadm 250: A = 2.05 m (√(1000 / 237.5) = 2.052), H = 0.5 m. The check's
// mean pressure 1000 / 2.05² = 237.95 passes 250, but with the weight 25 x 0.5 = 12.5 kN/m2 Smed
// is 250.45: the listing says so after its table, and the read-back still takes the two rows.
// The same load in a seismic combination (limit 1.5 x 250 = 375) gets no line.
TEST_F(ZapatasFallidas, ElListadoDiceDondeLaTensionMediaNoCuentaElPesoDeLaZapata) {
  std::vector<CombinacionELS> cs{carga_zapata(1, 1, -1000.0), carga_zapata(2, 1, -1000.0)};
  cs[1].situacion = "S";
  ParametrosELS p;
  dimensiona_zapatas_els(p, cs);
  ASSERT_TRUE(cs[0].calculada && cs[1].calculada);
  const double a = 2.05;
  ASSERT_NEAR(cs[0].dim.A, a, 1e-9);
  const double sin_peso = 1000.0 / (a * a);
  const double smed = sin_peso + 25.0 * 0.5;
  ASSERT_LT(sin_peso, 250.0);
  ASSERT_GT(smed, 250.0);
  EXPECT_NEAR(cs[0].sigma_med, smed, 1e-9);

  ASSERT_TRUE(escribe_resultados_els(sistema("nota.RES.ELS"), p, cs));
  std::vector<std::string> l;
  for (const std::string& b : lineas_host(host("nota.RES.ELS"))) l.push_back(cp1252_a_utf8(b));
  ASSERT_GE(l.size(), 3u);
  EXPECT_EQ(l[l.size() - 3], "");
  EXPECT_EQ(l[l.size() - 2],
            "Nota: la tensión media admisible se comprueba con el axil del pilar sin el peso "
            "propio de la zapata (|Nk| / (A x B)); Smed incluye ese peso y supera la tensión "
            "admisible en:");
  // Only footing 1: the seismic one stays below 375.
  EXPECT_EQ(l.back(), "  Zapata 1, combinación 1: Smed = " + formatea_fijo(smed, 2) +
                          " kN/m2 > 250.00 kN/m2 (sin el peso: " + formatea_fijo(sin_peso, 2) +
                          " kN/m2)");
  EXPECT_EQ(lee_resultados_els(sistema("nota.RES.ELS")).filas.size(), 2u);

  // Where every Smed is within its limit, no note.
  cs[0].situacion = "S";
  dimensiona_zapatas_els(p, cs);
  ASSERT_TRUE(escribe_resultados_els(sistema("sin_nota.RES.ELS"), p, cs));
  EXPECT_EQ(lee_bytes("sin_nota.RES.ELS").find("Nota:"), std::string::npos);
}

// A shear Vz at the head turns the footing about its base edge with Vz H (no head moment): the
// resultant lies at e = Vz H / |Ntot| from the centre, inside while the overturning factor
// |Ntot| (a/2) / (Vz H) passes 1; the pressure of a square side a under that one-way eccentricity
// is |Ntot| / a² (1 + 6 e / a) within the core, 2 |Ntot| / (3 a (a/2 - e)) past it.
//  - N 1e6 kN, Vz 1.2e6 kN, σadm 1e4 kN/m2 (edge 1.25e4), μ 10: from the first estimate
//    √(1e6 / 9987.5) = 10.00 m the side grows until the resultant is inside and the pressures
//    pass; sliding, 10 |Ntot| / Vz, is then safe, and overturning still falls short of 1.8 after
//    250 more growths.
//  - N 1e4 kN, Vz 1e6 kN, σadm 250: the resultant is still past the edge after the 250 growths of
//    the pressure loop from 6.50 m: said so, without the pressure solver's unnamed message at each
//    growth.
// Either footing is named and not sized, and the next one is.
TEST_F(ZapatasFallidas, SinSeguridadAlVuelcoNiResultanteDentroNoSeDaPorCalculada) {
  const auto ntot = [](double N, double a) { return N + 25.0 * a * a * canto_a_mano(a); };
  const auto vuelco = [&](double N, double Vz, double a) {
    return ntot(N, a) * (a / 2) / (Vz * canto_a_mano(a));
  };
  const auto presion_maxima = [&](double N, double Vz, double a) {
    const double n = ntot(N, a), e = Vz * canto_a_mano(a) / n;
    return e <= a / 6 ? n / (a * a) * (1 + 6 * e / a) : 2 * n / (3 * a * (a / 2 - e));
  };
  const auto dimensiona = [this](double sigma, double N, double Vz) {
    avisos_registrados().limpia();
    ParametrosELS p;
    p.tension_admisible = sigma;
    p.rozamiento = 10.0;
    CombinacionELS c = carga_zapata(5, 3, -N);
    c.Vz = Vz;
    std::vector<CombinacionELS> cs{c, carga_zapata(6, 1, -1000.0)};
    const std::vector<ResumenZapata> resumen = dimensiona_zapatas_els(p, cs);
    EXPECT_FALSE(cs[0].calculada);
    EXPECT_TRUE(cs[1].calculada);
    EXPECT_EQ(resumen.size(), 1u);
    EXPECT_EQ(avisos().textos().size(), 1u);
    return avisos().textos().empty() ? std::string() : avisos().textos().back();
  };

  {
    const double N = 1e6, Vz = 1.2e6;
    double a = 10.0;
    while (!(vuelco(N, Vz, a) > 1 && presion_maxima(N, Vz, a) < 1.25e4)) a += 0.05;
    ASSERT_LT(N / (a * a), 1e4);
    ASSERT_GE(10 * ntot(N, a) / Vz, 1.5);
    a += 250 * 0.05;
    const double gamma_v = vuelco(N, Vz, a);
    ASSERT_LT(gamma_v, 1.8);
    EXPECT_EQ(dimensiona(1e4, N, Vz),
              "Zapata 5, combinación 3: no se alcanza la seguridad frente al vuelco tras 250 "
              "aumentos de dimensiones (A = " + formatea_fijo(a, 2) + " m: seguridad " +
                  formatea_fijo(gamma_v, 2) + " frente a 1.80). No se dimensiona la zapata.");
  }
  {
    const double a = 6.5 + 250 * 0.05;
    ASSERT_LT(vuelco(1e4, 1e6, a), 1.0);
    EXPECT_EQ(dimensiona(250, 1e4, 1e6),
              "Zapata 5, combinación 3: la resultante de las cargas cae fuera de la zapata tras "
              "250 aumentos de dimensiones (A = 19.00 m). No se dimensiona la zapata.");
  }
}
