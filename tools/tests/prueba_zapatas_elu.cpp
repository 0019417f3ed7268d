// Footing reinforcement at ULS: the quarter resultant and the design moments against hand values,
// the reinforcement against a rectangular-block design worked by hand (with the minimum rule), the
// grouping per footing, the messages of bad rows, and ".RES.ELU" written and read back.
// Units kN, m; compression negative. Quarter frame: x along A, y along B, corner at (A, 0).

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/avisos.hpp"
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
  EXPECT_EQ(avisos_registrados().textos(), std::vector<std::string>{"No se encuentra interseccion"});
}

TEST(ZapatasELUGeometria, ElMomentoSeTomaA015DelPilarDentroDeSuCara) {
  // 200 (0.5 - 0.2 + 0.06) / 1 - 25 0.5 1 / 2 = 65.75 each way.
  double MdL, MdT;
  calcula_momentos_zapata({2, 2, 0.5}, 0.4, 0.4, 200, 0.5, 0.5, MdL, MdT);
  EXPECT_NEAR(MdL, 65.75, 1e-9);
  EXPECT_NEAR(MdT, 65.75, 1e-9);
  // Each direction takes its own column side and cantilever: A = 3, B = 2, ap = 0.6, bp = 0.4.
  calcula_momentos_zapata({3, 2, 0.5}, 0.6, 0.4, 150, 0.8, 0.6, MdL, MdT);
  EXPECT_NEAR(MdL, 150 * (0.6 - 0.3 + 0.09) / 1.5 - 25 * 0.5 * 1 / 2, 1e-9);
  EXPECT_NEAR(MdT, 150 * (0.8 - 0.2 + 0.06) / 1.0 - 25 * 0.5 * 1.5 / 2, 1e-9);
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
  // 200 (0.5 - 0.2 + 0.06) / 1 - 25 0.55 1 / 2 = 65.125.
  EXPECT_NEAR(f1.MdL, 65.125, 0.2);
  EXPECT_NEAR(f1.MdT, 65.125, 0.2);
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
  const std::string linea1 = "       7 N  -1200.00     10.00     20.00     30.00     40.00      2.50"
                             "      2.00      0.60      0.40      0.50\r\n";
  const std::string linea2 = std::string(11, ' ') + formatea_fijo(a.NdTot, 2, 9) + " " +
                             formatea_fijo(a.Myd_inf, 2, 9) + " " + formatea_fijo(a.Mzd_inf, 2, 9) +
                             " " + formatea_fijo(a.sigma_max, 2, 9) + " " +
                             formatea_fijo(a.sigma_min, 2, 9) + " " + formatea_fijo(a.MdL, 2, 9) +
                             " " + formatea_fijo(a.MdT, 2, 9) + " " + formatea_fijo(a.AsL, 2, 9) +
                             (a.minima_L ? " m" : "  ") + " " + formatea_fijo(a.AsT, 2, 7) +
                             (a.minima_T ? " m" : "  ") + "\r\n";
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
  EXPECT_EQ(d.parametros, (std::vector<std::string>{"1.35", "25", "500", "1.50", "1.15", "1.30",
                                                    "1.00"}));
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
      sistema() + "\\", "Sin", {}, {combinacion({"1", "1", "N", "0.4", "0.4", "-900", "0", "0", "0", "0"})},
      {{1, {2, 2, 0.5}}}, {});
  EXPECT_FALSE(r.archivo_escrito);
  EXPECT_TRUE(r.filas[0].calculada);
  EXPECT_TRUE(lee_bytes("Sin.RES.ELU").empty());
}

}  // namespace
