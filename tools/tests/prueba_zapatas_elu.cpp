// Footing reinforcement at ULS: the quarter resultant and the design moments against hand values,
// the reinforcement against a rectangular-block design worked by hand (with the minimum rule), the
// grouping per footing, the messages of bad rows, and ".RES.ELU" written and read back.
// Units kN, m; compression negative. Quarter frame: x along A, y along B, corner at (A, 0).

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "tools/zapatas_elu.hpp"

namespace {

using namespace tools;

// Rectangular-block design of a 1 m strip by hand: d = H - 0.05, Ac = 1 (d + 0.05).
struct ArmaduraMano {
  double As;
  bool minima;
};
ArmaduraMano armadura_a_mano(double M, double H, double fck, double fyk, double gc, double gs) {
  const double d = H - 0.05, fcd = fck / gc * 1000, fyd = fyk / gs / 10;
  const double U0 = 0.85 * fcd * d;
  double As = (1 - std::sqrt(1 - 2 * M / (U0 * d))) * U0 / fyd;
  const double Ac = H;
  if (As < 0.04 * Ac * fcd / fyd) return {As * (1.5 - 12.5 * As * fyd / (Ac * fcd)), true};
  return {As, false};
}

CombinacionELU combinacion(std::vector<std::string> celdas) { return lee_combinacion_elu(celdas); }

class ZapatasELU : public PruebaConCarpeta {};

TEST(ZapatasELUGeometria, ElCuadranteDaLaResultanteYSuPuntoCalculadosAMano) {
  struct Caso {
    const char* nombre;
    double A, B, beta, fn, smax, ymax;
    double F, xA, yB;
  };
  const Caso casos[] = {
      // Uniform pressure: sigma_max A B / 4 at the quarter's centre, whatever the angle.
      {"uniforme", 2, 3, 30, 1e12, 200, 1.8, 300, 0.5, 0.75},
      // Neutral axis along B (pressure varies along A only): sigma1 = 100, sigma2 = sigmac = 50.
      {"una direccion", 2, 2, 90, 2, 100, 1, 75, 250.0 / 450.0, 0.5},
      // fn shorter than d2 and ymax: sigma2 = sigmac = 0.
      {"compresion parcial", 2, 2, 90, 0.5, 100, 1, 50, 2.0 / 3.0, 0.5},
  };
  for (const auto& c : casos) {
    double F, P, xA, yB;
    calcula_cuadrante_zapata({c.A, c.B, 0.5}, c.beta, c.fn, c.smax, c.ymax, F, P, xA, yB);
    EXPECT_NEAR(F, c.F, 1e-6 * c.F) << c.nombre;
    EXPECT_NEAR(P, c.F * 4 / (c.A * c.B), 1e-6 * c.F) << c.nombre;
    EXPECT_NEAR(xA, c.xA, 1e-6) << c.nombre;
    EXPECT_NEAR(yB, c.yB, 1e-6) << c.nombre;
  }
}

TEST(ZapatasELUGeometria, LasRectasParalelasDanSuMensajeYElOrigen) {
  avisos_registrados().limpia();
  double x, y;
  interseccion_rectas(0, 1, 2, 1, 0, -1, x, y);  // y = 1 + 2x and y = -(x - 1)
  EXPECT_NEAR(x, 0.0, 1e-12);
  EXPECT_NEAR(y, 1.0, 1e-12);
  EXPECT_TRUE(avisos_registrados().textos().empty());
  interseccion_rectas(0, 1, 2, 5, 0, 2, x, y);
  EXPECT_EQ(x, 0.0);
  EXPECT_EQ(y, 0.0);
  EXPECT_EQ(avisos_registrados().textos(),
            std::vector<std::string>{"No se encuentra interseccion"});
}

TEST(ZapatasELUGeometria, ElMomentoEsElDelVoladizoDesdeLaSeccionA015DelPilarDentroDeSuCara) {
  struct Caso {
    const char* nombre;
    DimensionesZapata dim;
    double ap, bp, F, xA, yB;
    double MdL, MdT;
  };
  const Caso casos[] = {
      // Uniform 200 kN/m2 on 2 x 2 x 0.5, column 0.4: v = (2 - 0.4)/2 + 0.06 = 0.86, g = 12.5,
      // M = (200 - 12.5) 0.86^2 / 2 = 69.3375 each way (taking the moment from the centre line
      // and 25 H (B/2)/2 for the weight would give 65.75, short of it).
      {"uniforme", {2, 2, 0.5}, 0.4, 0.4, 200, 0.5, 0.5, 69.3375, 69.3375},
      // A = 3, B = 2, H = 0.5, ap = 0.6, bp = 0.4, F = 150. Along B (L = 1, 100 kN/m at 0.6):
      // q from 40 to 160, section at 0.21, q(0.21) = 65.2, l = 0.79:
      // 0.79^2 (65.2 + 2 160)/6 - 12.5 0.79^2/2 = 36.166595. Along A (L = 1.5, 150 kN/m at 0.8):
      // q from 80 to 120, section at 0.14, q = 83.7333, l = 1.36:
      // 1.36^2 (83.7333 + 240)/6 - 12.5 1.36^2/2 = 88.236196.
      {"trapecio", {3, 2, 0.5}, 0.6, 0.4, 150, 0.8, 0.6, 36.166595, 88.236196},
      // A column wider than the footing leaves no cantilever.
      {"sin voladizo", {1, 1, 0.5}, 3.0, 3.0, 50, 0.25, 0.25, 0, 0},
  };
  for (const auto& c : casos) {
    double MdL, MdT;
    calcula_momentos_zapata(c.dim, c.ap, c.bp, c.F, c.xA, c.yB, MdL, MdT);
    EXPECT_NEAR(MdL, c.MdL, 1e-6) << c.nombre;
    EXPECT_NEAR(MdT, c.MdT, 1e-6) << c.nombre;
  }
}

TEST(ZapatasELUGeometria, LaArmaduraEsLaDeUnBloqueRectangularConSuMinimo) {
  // A 1 m strip, H = 0.55 (d = 0.50): 65.75 kNm/m needs 3.05 cm2/m, below the minimum 8.43, so
  // the rule raises it to 4.03 and flags it; 600 kNm/m (30.44 cm2/m) is above it.
  const ArmaduraMano baja = armadura_a_mano(65.75, 0.55, 25, 500, 1.5, 1.15);
  EXPECT_NEAR(baja.As, 4.027, 2e-3);
  EXPECT_TRUE(baja.minima);
  const ArmaduraMano alta = armadura_a_mano(600, 0.55, 25, 500, 1.5, 1.15);
  EXPECT_NEAR(alta.As, 30.445, 2e-3);
  EXPECT_FALSE(alta.minima);
}

TEST_F(ZapatasELU, UnaCargaCentradaSeArmaComoUnBloqueRectangularPorZapataYSituacion) {
  // Footing 1: 2 x 2 x 0.55, column 0.4 x 0.4; Nd chosen so that NdTot = -800 (200 kN/m2).
  const ParametrosELU p;  // defaults
  const double Nd = -800 + 1.35 * 25 * 2 * 2 * 0.55;
  std::vector<CombinacionELU> cs = {
      combinacion({"1", "1", "N", "0.4", "0.4", formatea_fijo(Nd, 6), "0", "0", "0", "0"}),
      combinacion({"1", "2", "S", "0.4", "0.4", formatea_fijo(2 * Nd, 6), "0", "0", "0", "0"}),
      combinacion({"2", "1", "", "0.3", "0.3", "-900", "0", "0", "0", "0"}),
  };
  const std::vector<ZapataDimensionada> resumen = {{1, {2, 2, 0.55}}};
  const ResultadoELU r = dimensiona_armadura_zapatas(p, cs, resumen, {});
  ASSERT_FALSE(r.detenida);
  const auto& f1 = r.filas[0];
  ASSERT_TRUE(f1.calculada);
  EXPECT_NEAR(f1.NdTot, -800, 1e-6);
  EXPECT_NEAR(f1.sigma_max, 200, 0.5);
  // The solver places the zero line of a uniform pressure far but not at infinity: within 0.5 %.
  EXPECT_NEAR(f1.F, 200, 1.0);
  // (200 - 25 0.55) 0.86^2 / 2 = 68.875, within the same 0.5 %.
  EXPECT_NEAR(f1.MdL, 68.875, 0.35);
  EXPECT_NEAR(f1.MdT, 68.875, 0.35);
  const ArmaduraMano m1 = armadura_a_mano(f1.MdL, 0.55, 25, 500, 1.5, 1.15);
  EXPECT_NEAR(f1.AsL, m1.As, 1e-9);
  EXPECT_EQ(f1.minima_L, m1.minima);
  EXPECT_TRUE(f1.minima_T);
  // The seismic row takes the accidental factors.
  const auto& f2 = r.filas[1];
  const ArmaduraMano m2 = armadura_a_mano(f2.MdT, 0.55, 25, 500, 1.3, 1.0);
  EXPECT_NEAR(f2.AsT, m2.As, 1e-9);
  const auto textos = textos_resultado_elu(f1);
  EXPECT_EQ(textos[2], formatea_fijo(f1.AsL, 2) + " m");
  EXPECT_EQ(textos[4], "200");
  // Footing 2 was not sized: its message, its row untouched, no summary row for it.
  EXPECT_FALSE(r.filas[2].calculada);
  EXPECT_EQ(avisos_registrados().textos(),
            std::vector<std::string>{"La zapata 2 no se ha dimensionado en ELS por lo que se "
                                     "desconocen sus dimensiones y no se puede dimensionar su "
                                     "armadura"});
  ASSERT_EQ(r.resumen.size(), 1u);
  EXPECT_EQ(r.resumen[0].zapata, 1);
  EXPECT_EQ(r.resumen[0].AsL_max, std::max(f1.AsL, f2.AsL));
  EXPECT_EQ(r.resumen[0].AsT_max, std::max(f1.AsT, f2.AsT));
  EXPECT_GT(f2.AsT, f1.AsT);
}

TEST_F(ZapatasELU, UnMomentoEnUnaDireccionSoloCargaElCuadranteEnEsaDireccion) {
  // Mzd turns about z: the pressure varies along A only, so along B the quarter stays uniform.
  std::vector<CombinacionELU> cs = {
      combinacion({"1", "1", "N", "0.4", "0.4", "-1000", "0", "0", "0", "300"})};
  const ResultadoELU r = dimensiona_armadura_zapatas({}, cs, {{1, {3, 2, 0.6}}}, {});
  const auto& f = r.filas[0];
  ASSERT_TRUE(f.calculada);
  EXPECT_GT(f.xA, 3.0 / 4 + 0.01);
  EXPECT_NEAR(f.yB, 2.0 / 4, 1e-6);
  EXPECT_GT(f.MdT, f.MdL);
}

TEST_F(ZapatasELU, UnaCargaExcentricaSeArmaConElMomentoDelTrapecioDePresiones) {
  // 3 x 2 x 0.6, column 0.4 x 0.4; NdTot = -1200 and Mzd = 300 (e = 0.25 < A/6): the pressure runs
  // along A from 100 to 300, 200 at the centre line. Along A (L = 1.5, section at 0.14,
  // q(0.14) = 209.3333, l = 1.36, g = 15): 1.36^2 (209.3333 + 2 300)/6 - 15 1.36^2/2 = 235.61849.
  // Along B the quarter's mean 250 is uniform: (250 - 15) 0.86^2 / 2 = 86.903.
  const double Nd = -1200 + 1.35 * 25 * 3 * 2 * 0.6;
  std::vector<CombinacionELU> cs = {
      combinacion({"1", "1", "N", "0.4", "0.4", formatea_fijo(Nd, 6), "0", "0", "0", "300"})};
  const ResultadoELU r = dimensiona_armadura_zapatas({}, cs, {{1, {3, 2, 0.6}}}, {});
  const auto& f = r.filas[0];
  ASSERT_TRUE(f.calculada);
  EXPECT_NEAR(f.sigma_max, 300, 1e-3);
  EXPECT_NEAR(f.sigma_min, 100, 1e-3);
  EXPECT_NEAR(f.MdT, 235.61849, 1e-3);
  EXPECT_NEAR(f.MdL, 86.903, 1e-3);
  const ArmaduraMano m = armadura_a_mano(f.MdT, 0.6, 25, 500, 1.5, 1.15);
  EXPECT_NEAR(f.AsT, m.As, 1e-9);
  EXPECT_EQ(f.minima_T, m.minima);
}

TEST_F(ZapatasELU, LasFilasQueNoSeLeenNoTerminanElPrograma) {
  // An unreadable dimension in the SLS summary: the reader's message, that footing skipped.
  ZapataDimensionada fila;
  EXPECT_EQ(lee_fila_resumen_zapata({"1", "2.0", "2,x", "0.5"}, fila),
            LecturaResumen::DimensionIlegible);
  EXPECT_EQ(fila.zapata, 1);
  EXPECT_EQ(lee_fila_resumen_zapata({"z", "2", "2", "0.5"}, fila), LecturaResumen::NumeroIlegible);
  EXPECT_EQ(lee_fila_resumen_zapata({"3", "2", "2", "0.5"}, fila), LecturaResumen::Leida);
  EXPECT_EQ(avisos_registrados().textos(),
            (std::vector<std::string>{"Error leyendo la dimensión transversal de la zapata",
                                      "Error leyendo el número de la cimentación"}));
  avisos_registrados().limpia();
  std::vector<CombinacionELU> cs = {
      combinacion({"1", "1", "N", "0.4", "0.4", "-900", "0", "0", "0", "0"}),
      combinacion({"3", "1", "N", "0.4", "0.4", "-900", "0", "0", "0", "0"}),
      combinacion({"3", "2", "N", "0.4", "0.4", "-9OO", "0", "0", "0", "0"}),
      combinacion({"3", "3", "N", "0.4", "0.4", "-900", "0", "0", "0", "0"}),
  };
  const ResultadoELU r = dimensiona_armadura_zapatas({}, cs, {fila}, {1});
  EXPECT_FALSE(r.filas[0].calculada);
  EXPECT_TRUE(r.filas[1].calculada);
  // A force that does not read stops the run at its row.
  EXPECT_TRUE(r.detenida);
  EXPECT_EQ(r.fila_detenida, 3);
  EXPECT_FALSE(r.filas[3].calculada);
  EXPECT_EQ(avisos_registrados().textos(),
            std::vector<std::string>{"Error en la lectura en los Esfuerzos.  Fila: 3"});
}

TEST_F(ZapatasELU, UnaZapataSinCompresionNoSeArmaYSeDice) {
  std::vector<CombinacionELU> cs = {
      combinacion({"4", "1", "N", "0.4", "0.4", "500", "0", "0", "0", "0"})};
  const ResultadoELU r = dimensiona_armadura_zapatas({}, cs, {{4, {2, 2, 0.5}}}, {});
  EXPECT_FALSE(r.filas[0].calculada);
  EXPECT_TRUE(r.resumen.empty());
  EXPECT_EQ(ultimo_aviso(),
            "La zapata 4 no recibe axil de compresión en la fila 1: no se dimensiona su armadura "
            "para esa combinación.");
}

TEST_F(ZapatasELU, ElArchivoDeResultadosSeEscribeYSeLeeDeVuelta) {
  escribe_bytes("Obra.RES.ELS", "x\r\n");
  std::vector<CombinacionELU> cs = {
      combinacion({"7", "1", "N", "0.40", "0.50", "-1200", "10", "20", "30", "40"}),
      combinacion({"7", "2", "s", "0.40", "0.50", "-1500", "0", "0", "0", "0"}),
  };
  const ResultadoELU r =
      ejecuta_dimensionamiento_elu(sistema() + "\\", "Obra", {}, cs, {{7, {2.5, 2.0, 0.6}}}, {});
  ASSERT_TRUE(r.archivo_escrito);
  const std::string bytes = lee_bytes("Obra.RES.ELU");
  const auto& a = r.filas[0];
  const std::string linea1 =
      "       7 N  -1200.00     10.00     20.00     30.00     40.00      2.50"
      "      2.00      0.60      0.40      0.50\r\n";
  const std::string linea2 =
      std::string(11, ' ') + formatea_fijo(a.NdTot, 2, 9) + " " + formatea_fijo(a.Myd_inf, 2, 9) +
      " " + formatea_fijo(a.Mzd_inf, 2, 9) + " " + formatea_fijo(a.sigma_max, 2, 9) + " " +
      formatea_fijo(a.sigma_min, 2, 9) + " " + formatea_fijo(a.MdL, 2, 9) + " " +
      formatea_fijo(a.MdT, 2, 9) + " " + formatea_fijo(a.AsL, 2, 9) + (a.minima_L ? " m" : "  ") +
      " " + formatea_fijo(a.AsT, 2, 7) + (a.minima_T ? " m" : "  ") + "\r\n";
  EXPECT_NE(bytes.find("\r\n...\r\nCoeficiente de mayoraci\xF3n del peso propio = 1.35\r\n"
                       "Resistencia caracter\xEDstica del hormig\xF3n fck [MPa] = 25\r\n"),
            std::string::npos);
  EXPECT_NE(bytes.find("\r\n....\r\n" + linea1 + linea2 + "       7 S"), std::string::npos);
  EXPECT_NEAR(a.Myd_inf, 30 + 20 * 0.6, 1e-9);
  EXPECT_NEAR(a.Mzd_inf, 40 + 10 * 0.6, 1e-9);
  const auto& s = r.resumen.at(0);
  const std::string cola = ".....\r\n       7      2.50      2.00      0.60 " +
                           formatea_fijo(s.AsL_max, 2, 9) + " " + formatea_fijo(s.AsT_max, 2, 9) +
                           "\r\n";
  EXPECT_EQ(bytes.substr(bytes.size() - cola.size()), cola);

  const DatosLeidosELU d = lee_res_elu(ruta_res_elu(sistema("Obra.RES.ELS")));
  EXPECT_TRUE(d.parametros_leidos && d.cargas_leidas);
  EXPECT_EQ(d.parametros,
            (std::vector<std::string>{"1.35", "25", "500", "1.50", "1.15", "1.30", "1.00"}));
  ASSERT_EQ(d.filas.size(), 2u);
  EXPECT_EQ(d.filas[0], (std::vector<std::string>{"7", "1", "N", "0.40", "0.50", "-1200.00",
                                                  "10.00", "20.00", "30.00", "40.00"}));
  EXPECT_EQ(d.filas[1][1], "2");
  EXPECT_EQ(d.filas[1][2], "S");
  EXPECT_TRUE(avisos_registrados().textos().empty());
}

TEST_F(ZapatasELU, LeerUnArchivoSinSusMarcasOInexistenteLoDice) {
  escribe_bytes("Mal.RES.ELU", "cabecera\r\n[DIMENSIOMAMIENTO ELU]\r\n");
  const DatosLeidosELU d = lee_res_elu(sistema("Mal.RES.ELU"));
  EXPECT_FALSE(d.parametros_leidos || d.cargas_leidas);
  EXPECT_EQ(avisos_registrados().textos(),
            (std::vector<std::string>{
                "No se encuentra la cabecera ...[MATERIALES Y COEFICIENTES DE SEGURIDAD] en " +
                    sistema("Mal.RES.ELU") + "\rNo se cargan estos valores",
                "No se encuentra la cabecera ....[DIMENSIOMAMIENTO ELU] en " +
                    sistema("Mal.RES.ELU") + "\rNo se cargan estos valores"}));
  avisos_registrados().limpia();
  EXPECT_FALSE(lee_res_elu(sistema("Nada.RES.ELU")).existe);
  EXPECT_EQ(ultimo_aviso(), "No existe el fichero " + sistema("Nada.RES.ELU") +
                                "\r.No se cargan los datos de ELU.");
  // Without a ".RES.ELS" beside it nothing is written, the results still come.
  const ResultadoELU r = ejecuta_dimensionamiento_elu(
      sistema() + "\\", "Sin", {},
      {combinacion({"1", "1", "N", "0.4", "0.4", "-900", "0", "0", "0", "0"})}, {{1, {2, 2, 0.5}}},
      {});
  EXPECT_FALSE(r.archivo_escrito);
  EXPECT_TRUE(r.filas[0].calculada);
  EXPECT_TRUE(lee_bytes("Sin.RES.ELU").empty());
}

}  // namespace

// A material factor of 0 makes the design strength infinite and the reinforcement no number: the
// run ends naming the combination and the materials, before anything is shown or written.
TEST_F(ZapatasELU, UnaArmaduraQueNoEsUnNumeroTerminaNombrandoLosMateriales) {
  ParametrosELU p;
  p.gamma_c = 0;
  const std::vector<CombinacionELU> cs = {
      combinacion({"1", "1", "N", "0.4", "0.4", "-900", "0", "0", "0", "0"})};
  try {
    dimensiona_armadura_zapatas(p, cs, {{1, {2, 2, 0.5}}}, {});
    FAIL() << "an infinite design strength gave a reinforcement";
  } catch (const ErrorCalculo& e) {
    EXPECT_STREQ(e.what(),
                 "No se puede calcular la armadura longitudinal de la zapata 1 en la fila 1: "
                 "fck = 25 MPa, fyk = 500 MPa, gammac = 0, gammas = 1.15.");
  }
}

// With a ".RES.ELS" beside it, a run that leaves a combination without reinforcement says so and
// leaves the ".RES.ELU" of an earlier run as it was.
TEST_F(ZapatasELU, UnaCombinacionSinArmaduraNoReemplazaElArchivo) {
  escribe_bytes("Obra.RES.ELS", "x\r\n");
  escribe_bytes("Obra.RES.ELU", "anterior\r\n");
  const ResultadoELU r = ejecuta_dimensionamiento_elu(
      sistema() + "\\", "Obra", {},
      {combinacion({"1", "1", "N", "0.4", "0.4", "-900", "0", "0", "0", "0"}),
       combinacion({"2", "1", "N", "0.4", "0.4", "-900", "0", "0", "0", "0"})},
      {{1, {2, 2, 0.5}}}, {});
  EXPECT_FALSE(r.archivo_escrito);
  EXPECT_TRUE(r.filas[0].calculada);
  EXPECT_EQ(lee_bytes("Obra.RES.ELU"), "anterior\r\n");
  EXPECT_EQ(ultimo_aviso(), "No se escribe " + host("Obra.RES.ELU").string() +
                                ": no se ha dimensionado la armadura de la fila 2.");
}
