// The strain-plane solvers of the composite section against closed forms worked by hand: the
// ultimate moment of a steel plate with the characteristic law and of a composite girder whose
// neutral axis lies in the slab (parabola-rectangle block), the elastic plane of a plate, the
// failures of the solvers (messages, parts left alone), the capped ultimate-curvature search, and
// the ".MCV", ".MC" and ".TEN" files against their layouts.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "bridges/composite/estado_seccion_mixta.hpp"
#include "bridges/composite/leyes_seccion_mixta.hpp"
#include "bridges/composite/propiedades_seccion_mixta.hpp"
#include "bridges/composite/tests/ayuda_estado.hpp"

namespace {

// The steel plate of the closed forms: 2 cm thick, 100 cm deep, top at depth 0, no buckling.
// Yield strain εy = 3550/2100000; the compression limit −1.2·εy governs both faces under N = 0,
// so at failure the neutral axis is at mid-depth, both faces at 1.2·εy:
//   κu = 2·1.2·εy/h = 4.0571e-5 1/cm,
//   Mu = fy·b·h²/4·(1 − 1/(3·1.2²)) = 13 641 204 kg·cm = 136.412 m·t
// (the elastic core c = h/2.4 takes off c²/3 of h²/4).
constexpr double kEstadoCurvaturaChapa = 2.0 * 1.2 * kEstadoFy / kEstadoE / 100.0;
constexpr double kEstadoMomentoChapa = 136.41203703703704;  // m·t

seccion_mixta estado_chapa_sola() { return estado_seccion({estado_chapa(2.0, 100.0, 0.0)}); }

// The composite girder: a slab 100 cm (half) wide and 25 cm deep on a steel plate 20 cm wide and
// 2 cm thick just below it (depths 25 to 27), N = 0, design strengths (parabola-rectangle).
//   T = As·fyd = 40·3550/1.1 = 129 090.9 kg, C = 17/21·0.85·fcd·b·x with fcd = 350/1.5
//   x = T/(17/21·0.85·233.33·100) = 8.0403 cm (in the slab);
//   steel strains 0.0035·(25 − x)/x = 0.00738 and 0.0035·(27 − x)/x = 0.00825: all yielded
//   (εyd = 0.00154) and below the tension limit 5.8·εy = 0.0098, so the top fibre at −0.0035
//   governs and the block is whole;
//   Mu = T·(26 − 0.416·x) with 0.416 = 99/238 = 2 924 621 kg·cm = 29.2462 m·t.
// Tolerance 0.1 %: the slices of 0.1 cm integrate the parabola with a relative error near 1e-4,
// the search stops within 1e-7 of κu = 0.0035/x = 4.35e-4 (0.02 %), the force within 1 kg.
constexpr double kEstadoMomentoMixta = 29.2462171656961;

seccion_mixta estado_viga_mixta() {
  return estado_seccion({estado_losa(100.0, 25.0, 0.0), estado_chapa(20.0, 2.0, 25.0)});
}

}  // namespace

using estado_Deformacion = estado_Prueba;

TEST_F(estado_Deformacion, ConElAxilDeUnExtremoDelRangoConvergeAlMomentoYCargaLasPartes) {
  seccion_mixta s = estado_chapa_sola();
  const double squash = -kEstadoFy / kEstadoGamma * 200.0;
  double m = 0.0, de = 0.0;
  bool fallo = true;
  calcula_estado_deformacion(s, 0.0, squash, m, de, fallo);
  ASSERT_FALSE(fallo);
  EXPECT_DOUBLE_EQ(de, -1.2 * kEstadoFy / kEstadoE);  // the lower end of the range itself
  EXPECT_DOUBLE_EQ(s.partes[1].deformacion_inicial, de);
  EXPECT_NEAR(s.partes[1].axil, squash, 1.0);
  EXPECT_NEAR(m, squash * 50.0, 100.0);  // the force at mid-depth, about the top
  // A second call adds to the plane: N = 0 now needs the plane back near zero strain.
  calcula_estado_deformacion(s, 0.0, 0.0, m, de, fallo);
  ASSERT_FALSE(fallo);
  EXPECT_NEAR(s.partes[1].deformacion_inicial, 0.0, 1.0 / (kEstadoE * 200.0) * 2.0);
  EXPECT_TRUE(avisos.avisos.empty());
}

TEST_F(estado_Deformacion, LosFallosDanSuMensajeYDejanLasPartesComoEstaban) {
  struct Caso {
    const char* nombre;
    double curvatura_previa;  // 1e-3 1/cm spans 0.1 over the plate: no admissible Δε
    double axil;
    std::vector<std::string> mensajes, estados;
  };
  const std::vector<Caso> casos = {
      {"axil mayor que el de agotamiento", 0.0, -1.01 * kEstadoFy / kEstadoGamma * 200.0, {},
       {kMensajeAxilGrande, kMensajeAgotan}},
      {"rango vacío", 1e-3, 0.0, {kMensajeRangoVacio}, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    avisos.limpia();
    barra.textos.clear();
    seccion_mixta s = estado_chapa_sola();
    s.partes[1].curvatura_inicial = c.curvatura_previa;
    s.partes[1].axil = 123.0;  // a stored state that must survive the failure
    s.partes[1].momento = 456.0;
    const std::vector<double> antes = estado_planos(s);
    double m = 7.0, de = 9.0;
    bool fallo = false;
    calcula_estado_deformacion(s, 0.0, c.axil, m, de, fallo);
    EXPECT_TRUE(fallo);
    EXPECT_EQ(m, 0.0);
    EXPECT_EQ(de, 9.0);  // Δε is not set by these two failures
    EXPECT_EQ(estado_planos(s), antes);
    EXPECT_EQ(avisos.textos(), c.mensajes);
    EXPECT_EQ(barra.textos, c.estados);
  }
}

using estado_Agotamiento = estado_Prueba;

TEST_F(estado_Agotamiento, ChapaConLeyCaracteristicaDaElMomentoDeLaFormaCerrada) {
  LeyHormigon = U'L';  // characteristic steel strengths
  for (bool positiva : {true, false}) {
    SCOPED_TRACE(positiva ? "positiva" : "negativa");
    seccion_mixta s = estado_chapa_sola();
    const std::vector<double> antes = estado_planos(s);
    const double k = calcula_curvatura_agotamiento(s, positiva, 0.0);
    EXPECT_EQ(estado_planos(s), antes);  // the search changes nothing
    const double signo = positiva ? 1.0 : -1.0;
    EXPECT_LE(std::abs(k), kEstadoCurvaturaChapa);
    EXPECT_GT(std::abs(k), kEstadoCurvaturaChapa - 1.2e-7);
    EXPECT_EQ(k * signo > 0.0, true);

    estado_Caja caja;
    escribe_resultado_agotamiento(s, positiva, caja, 0.0);
    EXPECT_NEAR(s.momento_ultimo, signo * kEstadoMomentoChapa, 0.002 * kEstadoMomentoChapa);
    const std::string asteriscos(37, '*');
    EXPECT_EQ(caja.linea(1), asteriscos);
    // κ·100000 = 4.0571 at the limit; the search stops within 1e-7 1/cm (0.01) below it.
    EXPECT_TRUE(std::regex_match(caja.linea(2),
                                 std::regex(positiva ? "Curvatura en agotamiento :4\\.0[56] E-03 m-1"
                                                     : "Curvatura en agotamiento :-4\\.0[56] E-03 m-1")))
        << caja.linea(2);
    EXPECT_EQ(caja.linea(3).substr(0, 27), "Incremento de Momento    : ");
    EXPECT_EQ(caja.linea(4), "Axil total               : 0.00  t");
    EXPECT_EQ(caja.linea(5), asteriscos);
    EXPECT_EQ(caja.lineas.size(), 201u);  // lines 0 to 200 blanked first
  }
}

TEST_F(estado_Agotamiento, VigaMixtaConFibraNeutraEnLaLosaDaElBloqueParabolaRectangulo) {
  seccion_mixta s = estado_viga_mixta();
  estado_Caja caja;
  escribe_resultado_agotamiento(s, true, caja, 0.0);
  EXPECT_NEAR(s.momento_ultimo, kEstadoMomentoMixta, 0.001 * kEstadoMomentoMixta);
  // The section is left at the ultimate state: the top fibre at the concrete limit.
  EXPECT_NEAR(s.partes[1].deformacion_inicial, -0.0035, 2e-6);
  EXPECT_NEAR(-s.partes[1].deformacion_inicial / s.partes[1].curvatura_inicial, 8.0403, 0.01);
}

TEST_F(estado_Agotamiento, LaBusquedaMuestraSuProgresoEnLaVentana) {
  estado_Ventanas ventanas;
  VentanasMotorMixtaInstaladas instaladas(&ventanas);
  seccion_mixta s = estado_chapa_sola();
  calcula_curvatura_agotamiento(s, false, 0.0);
  ASSERT_FALSE(ventanas.etiquetas1.empty());
  EXPECT_EQ(ventanas.etiquetas1.front(), "Flexión negativa: Calculando Estado Límite Último");
  EXPECT_EQ(ventanas.etiquetas2.front(), "1/r = 0 E-03 m-1");
  EXPECT_EQ(ventanas.etiquetas2[1], "1/r = -10 E-03 m-1");  // one step of 0.0001 1/cm
  // From 0.0001 down to below 1e-7 takes 10 halvings: a handful of steps, not thousands.
  EXPECT_LT(ventanas.etiquetas2.size(), 40u);
}

TEST_F(estado_Agotamiento, UnaSeccionQueNoAgotaDetieneLaBusquedaAlTopeDePasos) {
  // A plate 1 cm deep whose strain limits are out of reach: only the floor of −4 on the strain
  // increment ends its range, at a curvature near 8 1/cm, 80 000 forward steps away.
  seccion_mixta s = estado_seccion({estado_chapa(2.0, 1.0, 0.0)});
  s.partes[1].deformacion_limite_traccion = 1e9;
  s.partes[1].deformacion_limite_compresion = -1e9;
  s.partes[1].axil = 11.0;
  const std::vector<double> antes = estado_planos(s);
  estado_Ventanas ventanas;
  VentanasMotorMixtaInstaladas instaladas(&ventanas);
  EXPECT_EQ(calcula_curvatura_agotamiento(s, true, 0.0), 0.0);
  EXPECT_EQ(avisos.textos(), std::vector<std::string>{kMensajeAxilAgota});
  EXPECT_EQ(static_cast<int>(ventanas.etiquetas2.size()), kPasosMaximosCurvatura);
  EXPECT_EQ(estado_planos(s), antes);
}

TEST_F(estado_Agotamiento, UnAxilQueLaSeccionNoResisteDaCurvaturaCero) {
  seccion_mixta s = estado_chapa_sola();
  EXPECT_EQ(calcula_curvatura_agotamiento(s, true, -1e9), 0.0);
  EXPECT_EQ(avisos.textos(), std::vector<std::string>{kMensajeAxilAgota});
}

using estado_Tensional = estado_Prueba;

// The plate of 2 × 100 cm: I = 2·100³/12 = 166 666.7 cm4, W = 3 333.3 cm3. Under M = 50 m·t
// (5e6 kg·cm) it stays elastic: σ = ±M/W = ±1500 kg/cm2, κ = M/(E·I) = 1.428571e-5 1/cm.
TEST_F(estado_Tensional, LinealAnadeElPlanoElasticoYSusTensionesDeBorde) {
  seccion_mixta s = estado_chapa_sola();
  estado_Caja caja;
  calcula_estado_tensional_mixta(s, false, caja, 50.0, 0.0);
  EXPECT_EQ(LeyHormigon, U'L');
  EXPECT_NEAR(s.partes[1].curvatura_inicial, 5e6 / (kEstadoE * 2.0 * 1e6 / 12.0), 1e-12);
  EXPECT_NEAR(s.partes[1].tension_superior, -1500.0, 1e-6);
  EXPECT_NEAR(s.partes[1].tension_inferior, 1500.0, 1e-6);
}

TEST_F(estado_Tensional, ElastoplasticoEquilibraElMomentoYDevuelveLoAplicado) {
  // 120 m·t lies between the elastic limit fyd·W = 107.6 m·t and the plastic moment
  // fyd·b·h²/4 = 161.4 m·t: several Newton steps on the elastic stiffness.
  seccion_mixta s = estado_chapa_sola();
  estado_Caja caja;
  double de = 0.0, dk = 0.0;
  bool fallo = true;
  LeyHormigon = U'P';
  busca_curvatura_equilibrio(s, caja, 120.0 * 100000.0, 0.0, de, dk, fallo);
  ASSERT_FALSE(fallo);
  EXPECT_NEAR(suma_momentos_partes(s), 120.0 * 100000.0, 1000.0);
  EXPECT_NEAR(suma_axiles_partes(s), 0.0, 1.0);
  // The totals are what the part received.
  EXPECT_DOUBLE_EQ(dk, s.partes[1].curvatura_inicial);
  EXPECT_DOUBLE_EQ(de, s.partes[1].deformacion_inicial);
  EXPECT_GT(dk, 120.0 * 100000.0 / (kEstadoE * 2.0 * 1e6 / 12.0));  // softer than elastic
  EXPECT_EQ(caja.linea(1), "Búsqueda de curvatura de equilibrio");
  EXPECT_EQ(caja.linea(2), "-----------------------------------");
  EXPECT_TRUE(caja.linea(3).rfind("Iteración número: ", 0) == 0);
  EXPECT_EQ(caja.linea(5), "Inercia =   166666.667 cm4");
  EXPECT_TRUE(caja.linea(10).rfind("Error = ", 0) == 0);
  EXPECT_NE(caja.linea(3), "Iteración número: 1");
}

TEST_F(estado_Tensional, ElastoplasticoMasAllaDelAgotamientoFalla) {
  seccion_mixta s = estado_chapa_sola();
  estado_Caja caja;
  double de = 0.0, dk = 0.0;
  bool fallo = false;
  busca_curvatura_equilibrio(s, caja, 200.0 * 100000.0, 0.0, de, dk, fallo);
  EXPECT_TRUE(fallo);
}

TEST_F(estado_Tensional, UnaSeccionSinPartesActivasSeRechaza) {
  seccion_mixta s = estado_chapa_sola();
  s.activa[1] = 0;
  estado_Caja caja;
  EXPECT_THROW(calcula_estado_tensional_mixta(s, false, caja, 1.0, 0.0), Detencion);
}

using estado_Archivos = estado_Prueba;

TEST_F(estado_Archivos, DiagramaMomentoCurvaturaEscribeVeintiunPuntos) {
  estado_Ventanas ventanas;
  VentanasMotorMixtaInstaladas instaladas(&ventanas);
  seccion_mixta s = estado_chapa_sola();
  calcula_diagrama_momento_curvatura(1, true, s, 0.0);
  const std::vector<std::string> mcv = estado_lineas("OBRA.MCV");
  ASSERT_EQ(mcv.size(), 21u);
  EXPECT_EQ(mcv[0], "     0.00000000         0.0000");
  const std::regex punto(R"re(( {0,14}\d+\.\d{8})( {0,14}\d+\.\d{4})( {0,7}-?\d+\.\d)    "(\d+)")re");
  double previa = 0.0;
  for (int i = 1; i <= 20; ++i) {
    SCOPED_TRACE(i);
    std::smatch m;
    ASSERT_TRUE(std::regex_match(mcv[i], m, punto)) << mcv[i];
    EXPECT_EQ(std::stoi(m[4]), i);
    EXPECT_EQ(mcv[i].size(), 15u + 15u + 8u + 4u + m[4].length() + 2u);
    const double k = std::stod(mcv[i].substr(0, 15));
    EXPECT_GT(k, previa);
    previa = k;
  }
  EXPECT_NEAR(previa, kEstadoCurvaturaChapa * 100000.0 * 1.0, 2e-7 * 100000.0 + 1e-8);
  // With design strengths ('P') the limits stay at 1.2·εy and yield comes at εy/1.1, so the
  // faces reach 1.32 times the yield strain: Mu = fyd·b·h²/4·(1 − 1/(3·1.32²)) = 130.49 m·t.
  const double fyd = kEstadoFy / kEstadoGamma;
  const double mu = fyd * 2.0 * 2500.0 * (1.0 - 1.0 / (3.0 * 1.32 * 1.32)) / 100000.0;
  EXPECT_NEAR(std::stod(mcv[20].substr(15, 15)), mu, 0.002 * mu);
  EXPECT_NEAR(s.incremento_momento_maximo / 100000.0, std::stod(mcv[20].substr(15, 15)), 1e-3);

  const std::vector<std::string> mc = estado_lineas("OBRA.MC");
  ASSERT_GT(mc.size(), 10u);
  EXPECT_EQ(mc[0], "Diagrama momento - curvatura:");
  EXPECT_EQ(mc[1], "-----------------------------");
  EXPECT_EQ(mc[2], "");
  int puntos = 0;
  for (const std::string& l : mc)
    if (l.rfind("           Punto número:", 0) == 0) ++puntos;
  EXPECT_EQ(puntos, 20);
  EXPECT_EQ(mc.back(), "\f");
  bool previo = false;
  for (const std::string& l : mc)
    if (l == "          Axil previo                                   :   0.00 m.t") previo = true;
  EXPECT_TRUE(previo);

  EXPECT_EQ(ventanas.caja.linea(0), "ESTADO PREVIO DE LA SECCIÓN");
  EXPECT_EQ(ventanas.caja.linea(6), "Punto 1 del diagrama");
  EXPECT_EQ(ventanas.caja.linea(4 * 19 + 6), "Punto 20 del diagrama");
  EXPECT_EQ(avisos.textos().back(), "Diagrama Momento-curvatura finalizado");
}

// Beyond the squash load there is no diagram: the search says so, no file is touched (the diagram
// of an earlier run keeps its bytes) and nothing claims the diagram finished.
TEST_F(estado_Archivos, DiagramaMomentoCurvaturaSinCurvaturaUltimaNoTocaLosArchivos) {
  seccion_mixta s = estado_chapa_sola();
  calcula_diagrama_momento_curvatura(1, true, s, 0.0);
  const std::string mcv = lee_bytes("OBRA.MCV"), mc = lee_bytes("OBRA.MC");
  ASSERT_FALSE(mcv.empty());
  avisos.limpia();
  s = estado_chapa_sola();
  calcula_diagrama_momento_curvatura(1, true, s, -1000.0);
  EXPECT_EQ(lee_bytes("OBRA.MCV"), mcv);
  EXPECT_EQ(lee_bytes("OBRA.MC"), mc);
  EXPECT_EQ(avisos.textos(), std::vector<std::string>{kMensajeAxilAgota});

  std::filesystem::remove(host("OBRA.MCV"));
  std::filesystem::remove(host("OBRA.MC"));
  calcula_diagrama_momento_curvatura(1, true, s, -1000.0);
  EXPECT_FALSE(std::filesystem::exists(host("OBRA.MCV")));
  EXPECT_FALSE(std::filesystem::exists(host("OBRA.MC")));
  EXPECT_THROW(calcula_diagrama_momento_curvatura(21, true, s, 0.0), ErrorRango);
}

TEST_F(estado_Archivos, EstadoTensionalSinCabeceraEscribeSoloLaCabeceraDelListado) {
  escribe_bytes("datos.dat", "TITULO\r\n");
  ArchivoDatos = sistema("datos.dat");
  seccion_mixta s = estado_chapa_sola();
  estado_Caja caja;
  calcula_estado_tensional_archivo(s, caja);
  EXPECT_EQ(avisos.textos(),
            std::vector<std::string>{
                "Para utilizar este módulo debe rellenar la cabecera [ESTADO TENSIONAL MXT]"});
  const std::vector<std::string> ten = estado_lineas("OBRA.TEN");
  ASSERT_GT(ten.size(), 3u);
  EXPECT_EQ(ten[0], "           ESTADO TENSIONAL ELASTOPLASTICO");
  EXPECT_EQ(ten[1], "");
  for (const std::string& l : ten) EXPECT_EQ(l.find("Estado nº"), std::string::npos);
}

TEST_F(estado_Archivos, EstadoTensionalCargaLosEstadosUnoTrasOtroHastaAgotar) {
  // Two states: 50 m·t (elastic) and then 200 m·t more, beyond the plastic moment.
  escribe_bytes("datos.dat", "TITULO\r\n[ESTADO TENSIONAL MXT]\r\n2\r\nM 0 50\r\nB 0 200\r\n");
  ArchivoDatos = sistema("datos.dat");
  estado_Ventanas ventanas;
  VentanasMotorMixtaInstaladas instaladas(&ventanas);
  seccion_mixta s = estado_chapa_sola();
  estado_Caja caja;
  calcula_estado_tensional_archivo(s, caja);
  const std::vector<std::string> ten = estado_lineas("OBRA.TEN");
  std::vector<std::string> marcas;
  for (const std::string& l : ten)
    if (l.find("Estado nº:") != std::string::npos || l == "Esfuerzos en media sección" ||
        l == "Fin del cálculo por agotamiento de la sección")
      marcas.push_back(l);
  EXPECT_EQ(marcas, (std::vector<std::string>{
                        "           Estado nº:     1", "Esfuerzos en media sección",
                        "           Estado nº:     2", "Esfuerzos en media sección",
                        "Fin del cálculo por agotamiento de la sección"}));
  EXPECT_EQ(avisos.textos(), (std::vector<std::string>{
                                 "Cierre esta ventana para ver él próximo estado",
                                 "Fin del cálculo por agotamiento de la sección"}));
  ASSERT_EQ(ventanas.dibujos.size(), 2u);
  EXPECT_EQ(ventanas.dibujos[0].punto, 1);
  EXPECT_NEAR(ventanas.dibujos[0].curvatura, 5e6 / (kEstadoE * 2.0 * 1e6 / 12.0), 1e-9);
  EXPECT_EQ(ventanas.caja.linea(1), "Leyendo Datos de cabecera [ESTADO TENSIONAL MXT]");
}
