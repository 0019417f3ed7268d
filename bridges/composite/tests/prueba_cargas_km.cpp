// The load-case and dynamic command files of the small deck of ayuda_km.hpp, byte for byte against
// files written by hand in data/km/, and the cases around them.
//
// The hand files, for the deck of ayuda_km.hpp:
//  - cargas_kmb3.inp, dead load: element e carries −q_s·width at its two ends (span 1 q = 0.25,
//    span 2 q = 0.30; widths 12 m, 14 m from point 5, 13.5 m at point 9), then per span the line
//    loads with their torsion (1.2·5.5 = 6.60, 0.5·−5.5 = −2.75, 1.2·6.5 = 7.80, 0.5·−6.5 = −3.25);
//  - cargas_kmb4.inp and cargas_kmb5.inp, live load of span 1 without impact (I = 1): loaded widths
//    12/2 − 0.5 = 5.5 (6.5 at point 5) and 12/2 − 1.0 = 5.0 (6.0), q = 0.4, Q2 = 10 t at node 3
//    with its torsion 12·10/4 = 30; the span turns 0.5 grads per element, R = 2.5/sin(0.5/2 grads)
//    = 636.62 m, c = 231/((100/3.6)² + 231)/12.96 = 0.0177778, so the lateral loads are
//    c·0.4·5.5·100²/R/10 = 0.061, c·10·100²/R/10 = 0.279 and −c·0.4·5.0·100²/R/10 = −0.056;
//  - cargas_kml1.inp, three modes after case 4·2 + 11 = 19; shafts 10021, 10022 of the pier;
//    masses (q_s·width + q_s'·width')/20: 0.30, 0.36 across the support, 0.42, and 0.41 for the
//    last element (4.20 + 4.05)/20, its end belonging to span 2; line masses 1.2/10 and 0.5/10;
//  - cargas_kmr7.inp, the results of modes 1..3, cases 20..22.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "bridges/composite/cargas_km.hpp"
#include "bridges/composite/tests/ayuda_km.hpp"
#include "common/errores.hpp"
#include "common/texto.hpp"

namespace {

// The lines of a file's bytes, without their CR LF.
std::vector<std::string> cargas_lineas(const std::string& bytes) {
  std::vector<std::string> lineas;
  std::size_t i = 0;
  while (i < bytes.size()) {
    const std::size_t p = bytes.find("\r\n", i);
    if (p == std::string::npos) {
      lineas.push_back(bytes.substr(i));
      break;
    }
    lineas.push_back(bytes.substr(i, p - i));
    i = p + 2;
  }
  return lineas;
}

int cargas_cuenta(const std::vector<std::string>& lineas, const std::string& inicio) {
  int n = 0;
  for (const std::string& l : lineas) n += empieza_por(l, inicio) ? 1 : 0;
  return n;
}

TEST_F(ordenes_Tablero, ArchivosDeCargasComoLosEscritosAMano) {
  struct Caso {
    std::string archivo, esperado;
    std::function<void()> escribe;
  };
  const std::string carpeta = carpeta_km();
  const std::vector<Caso> casos = {
      {"kml.inp", "cargas_kml.inp", [&] { escribe_resolucion_km(carpeta); }},
      {"kmb3.inp", "cargas_kmb3.inp", [&] { escribe_carga_muerta_km(carpeta, 3); }},
      {"kmb4.inp", "cargas_kmb4.inp",
       [&] { escribe_sobrecarga_repartida_km(carpeta, 4, 1, true); }},
      {"kmb5.inp", "cargas_kmb5.inp",
       [&] { escribe_sobrecarga_repartida_km(carpeta, 4, 1, true); }},
      {"kml1.inp", "cargas_kml1.inp",
       [&] { escribe_modos_propios_km(2, 4, 3, 0, "1", carpeta, DescensoApoyos); }},
      {"kmr7.inp", "cargas_kmr7.inp",
       [&] { escribe_resultados_modos_km(2, 3, carpeta, DescensoApoyos); }},
  };
  for (const Caso& c : casos) {
    c.escribe();
    const std::string esperado = esperado_km(c.esperado);
    ASSERT_FALSE(esperado.empty()) << c.esperado;
    EXPECT_EQ(archivo_km(c.archivo), esperado) << c.archivo;
  }
}

// ---- Live load --------------------------------------------------------------------------------

TEST_F(ordenes_Tablero, ElTipoDeImpactoSoloCambiaDuranteLaLlamadaSinImpacto) {
  TipoImpacto = 0;
  escribe_sobrecarga_repartida_km(carpeta_km(), 4, 1, true);
  EXPECT_EQ(TipoImpacto, 0);
  EXPECT_EQ(cargas_lineas(archivo_km("kmb4.inp"))[1], "L 'sobrecarga repartida I=1.000'");

  // With impact: type 0 over span 1 (20 m), 1 + 50/(20/0.3048 + 125) = 1.2623; every load grows.
  escribe_sobrecarga_repartida_km(carpeta_km(), 6, 1, false);
  const auto lineas = cargas_lineas(archivo_km("kmb6.inp"));
  EXPECT_EQ(lineas[1], "L 'sobrecarga repartida I=1.262'");
  EXPECT_EQ(lineas[7], "S K G Z L -2.78 -2.78 S 1");  // 1.2623 · 0.4 · 5.5
  EXPECT_EQ(TipoImpacto, 0);

  // Restored too when the call stops halfway.
  escribe_bytes("obra.RE1", "sin bloque\r\n");
  EXPECT_NE(detencion([&] { escribe_sobrecarga_repartida_km(carpeta_km(), 8, 1, true); }), "");
  EXPECT_EQ(TipoImpacto, 0);
}

TEST_F(ordenes_Tablero, VanoRectoSinLateralesYSinCargaPuntualNiSegundaLateral) {
  // Span 2 is straight: no lateral load on either side.
  escribe_sobrecarga_repartida_km(carpeta_km(), 4, 2, true);
  for (const char* archivo : {"kmb4.inp", "kmb5.inp"}) {
    const auto lineas = cargas_lineas(archivo_km(archivo));
    EXPECT_EQ(cargas_cuenta(lineas, "S K L Y L"), 0) << archivo;
    EXPECT_EQ(cargas_cuenta(lineas, "S K G Z L"), 4) << archivo;
    EXPECT_EQ(cargas_cuenta(lineas, "K K Z -10.00 K 7"), 1) << archivo;
  }
  // Without the second load: one lateral line per curved element, no load at mid-span.
  CargasTablero.carga_puntual_concomitante = 0.0;
  escribe_sobrecarga_repartida_km(carpeta_km(), 4, 1, true);
  for (const char* archivo : {"kmb4.inp", "kmb5.inp"}) {
    const auto lineas = cargas_lineas(archivo_km(archivo));
    EXPECT_EQ(cargas_cuenta(lineas, "S K L Y L"), 4) << archivo;
    EXPECT_EQ(cargas_cuenta(lineas, "K K Z"), 0) << archivo;
    EXPECT_EQ(cargas_cuenta(lineas, "S M L X K"), 0) << archivo;
  }
}

TEST_F(ordenes_Tablero, CargaEnCentroDeVanoDentroDeUnElementoConDivisionesImpares) {
  // Three elements a span: mid-span lies inside element 2, whose start point is 12 m wide.
  DivisionesVano = 3;
  NumeroBarrasTablero = 6;
  AnchosTablero[6] = 13.5;
  escribe_sobrecarga_repartida_km(carpeta_km(), 4, 1, true);
  const auto primero = cargas_lineas(archivo_km("kmb4.inp"));
  EXPECT_EQ(primero[primero.size() - 4], "S K G Z K-1.00000000000000E+0001    1.50 S 2");
  EXPECT_EQ(primero[primero.size() - 3], "S M L X K 3.00000000000000E+0001    1.50 S 2");
  // The other side: the position in its own field, not run into the load's exponent.
  const auto segundo = cargas_lineas(archivo_km("kmb5.inp"));
  EXPECT_EQ(segundo[segundo.size() - 4], "S K G Z K -1.00000000000000E+0001    1.50 S 2");
  EXPECT_EQ(segundo[segundo.size() - 3], "S M L X K -30.00    1.50 S 2");
}

TEST_F(ordenes_Tablero, SinReplanteoUtilNoSeCreaNingunCaso) {
  struct Caso {
    std::string re1;      // "" removes the file
    std::string mensaje;  // part of the message shown
  };
  const std::vector<Caso> casos = {
      {"", "obra.RE1"},
      {"Replanteo de prueba\r\n1 0 0 0 100 0 12\r\n", "**REPLANTEO_EN_PLANTA"},
      {"Replanteo\r\n**REPLANTEO_EN_PLANTA\r\n1 0 0 0 100 0 12\r\n2 0 5 0 100 0 12\r\n", "punto 3"},
  };
  for (const Caso& c : casos) {
    if (c.re1.empty())
      std::filesystem::remove(host("obra.RE1"));
    else
      escribe_bytes("obra.RE1", c.re1);
    const std::string mensaje =
        detencion([&] { escribe_sobrecarga_repartida_km(carpeta_km(), 4, 1, false); });
    EXPECT_NE(mensaje.find(c.mensaje), std::string::npos) << mensaje;
    EXPECT_FALSE(existe_km("kmb4.inp")) << c.mensaje;
    EXPECT_FALSE(existe_km("kmb5.inp")) << c.mensaje;
  }
}

TEST(ordenes_Centrifugo, CoeficienteDeCarreteraYDeFerrocarril) {
  struct Caso {
    bool ferrocarril;
    double v, lf, c;  // c before the division by 12.96
  };
  const std::vector<Caso> casos = {
      {false, 100.0, 0.0, 231.0 / (100.0 / 3.6 * 100.0 / 3.6 + 231.0)},
      {false, 0.0, 0.0, 1.0},
      {true, 120.0, 40.0, 1.21},
      {true, 200.0, 1.0, 1.0},  // short spans
      // 1 − 0.08·(814/200 + 1.75)·(1 − √(2.88/11.52)) = 1 − 0.08·5.82·0.5
      {true, 200.0, 11.52, 0.7672},
      {true, 350.0, 2.88, 1.0},
      {true, 350.0, 11.52, 0.803 * 0.5 + 0.197},
      {true, 350.0, 2.0, 1.0},
  };
  for (const Caso& c : casos)
    EXPECT_NEAR(coeficiente_centrifugo_km(c.ferrocarril, c.v, c.lf), c.c / 12.96, 1e-12)
        << c.ferrocarril << " " << c.v << " " << c.lf;
}

// ---- Modes ------------------------------------------------------------------------------------

TEST_F(ordenes_Tablero, NumeracionDeLosModos) {
  struct Caso {
    std::string sufijo;
    int primero;
    double descenso;
    std::string primera, ultima;  // first and last case lines
    std::string resultado;        // first title of kmr7.inp
  };
  const std::vector<Caso> casos = {
      {"1", 0, 0.0, " 20 /", " 22", "L  'Modo de vibracion 1 '  20"},
      {"2", 0, 0.0, " 23 /", " 25", "L  'Modo de vibracion 1 '  20"},
      {"1", 0, 0.01, " 23 /", " 25", "L  'Modo de vibracion 1 '  23"},  // 5·2 + 12
      {"2", 0, 0.01, " 26 /", " 28", "L  'Modo de vibracion 1 '  23"},
      {"1", 40, 0.0, " 41 /", " 43", "L  'Modo de vibracion 1 '  20"},
  };
  for (const Caso& c : casos) {
    escribe_modos_propios_km(2, 4, 3, c.primero, c.sufijo, carpeta_km(), c.descenso);
    escribe_resultados_modos_km(2, 3, carpeta_km(), c.descenso);
    const auto modos = cargas_lineas(archivo_km("kml" + c.sufijo + ".inp"));
    EXPECT_EQ(modos[3], "A 3 L /");
    EXPECT_EQ(modos[4], c.primera) << c.sufijo << " " << c.descenso;
    EXPECT_EQ(modos[6], c.ultima) << c.sufijo << " " << c.descenso;
    EXPECT_EQ(cargas_lineas(archivo_km("kmr7.inp"))[4], c.resultado);
  }
}

TEST_F(ordenes_Tablero, ElementosDinamicosDePilas) {
  // One span: no internal support, no pier shafts.
  NumeroVanos = 1;
  escribe_modos_propios_km(1, 4, 1, 0, "1", carpeta_km(), 0.0);
  EXPECT_EQ(cargas_lineas(archivo_km("kml1.inp"))[8], "S 0.25 S 1 - 4 ");

  // Three spans: support 2 with its two shafts, support 3 without a pier.
  NumeroVanos = 3;
  escribe_modos_propios_km(3, 4, 1, 0, "1", carpeta_km(), 0.0);
  auto lineas = cargas_lineas(archivo_km("kml1.inp"));
  EXPECT_EQ(lineas[8], "S 0.25 S 1 - 12 10021 10022  /");
  EXPECT_EQ(lineas[9], "");
  EXPECT_EQ(lineas[10], "");

  // A pier stretch whose section type is not in the table stops the file, and leaves none.
  Pilas[2].tipo_seccion[1] = 0;
  std::filesystem::remove(host("km/kml1.inp"));
  EXPECT_THROW(escribe_modos_propios_km(2, 4, 1, 0, "1", carpeta_km(), 0.0), ErrorRango);
  EXPECT_FALSE(existe_km("kml1.inp"));
}

}  // namespace
