// The deck's ULS bending check: design moments worked by hand from a hand-made envelope table and
// the permanent moments (Md = My + 1.35·G, Md metal = 1.35·S), the marks at and beside their
// limits, the ".FLX" listing and the ".FLX.DPL" chart byte for byte, and the listing read back.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bridges/composite/comprobaciones/flexion_elu.hpp"
#include "bridges/composite/comprobaciones/puntos_calculo.hpp"
#include "bridges/composite/tests/ayuda_kalmor.hpp"
#include "bridges/composite/tests/ayuda_obra.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"

namespace {

// Right-aligns a text in a field of `ancho` characters.
std::string flx_campo(const std::string& texto, std::size_t ancho) {
  return std::string(ancho > texto.size() ? ancho - texto.size() : 0, ' ') + texto;
}

// The values of one side of a point that the check takes from the arrays.
struct flx_Lado {
  double metalico, permanente;                  // S, G
  double metal_pos, metal_neg, mixta_pos, mixta_neg, mfrd_pos, mfrd_neg;
  kalmor_Esfuerzos min, max;                    // envelope lines of the table
};

class EluFlexion : public obra_EnCarpeta {
 protected:
  void SetUp() override {
    obra_EnCarpeta::SetUp();
    reinicia_puntos_calculo();
    CarpetaKalmor = sistema("km") + "\\";
    TituloProyecto = "Puente de prueba";
  }
  void TearDown() override {
    reinicia_puntos_calculo();
    obra_EnCarpeta::TearDown();
  }

  // The deck: spans of the given lengths, `d` bars each.
  static void flx_tablero(const std::vector<double>& luces, int d) {
    NumeroVanos = static_cast<int>(luces.size());
    DivisionesVano = d;
    for (std::size_t i = 0; i < luces.size(); ++i) LongitudVano[static_cast<int>(i) + 1] = luces[i];
  }

  // Puts the sides of the points into the arrays and the bending table; point n of `lados` is
  // the pair (der, izq) at index n − 1.
  static void flx_datos(const std::vector<std::pair<flx_Lado, flx_Lado>>& lados) {
    std::vector<kalmor_Barra> barras;
    for (std::size_t i = 0; i < lados.size(); ++i) {
      const int n = static_cast<int>(i) + 1;
      kalmor_Barra b;
      b.barra = n;
      const auto pon = [n](LadoPunto lado, const flx_Lado& l, kalmor_Estacion& e) {
        MomentoMetalico[n][lado] = l.metalico;
        MomentoPermanenteMixta[n][lado] = l.permanente;
        MrdMetalPos[n][lado] = l.metal_pos;
        MrdMetalNeg[n][lado] = l.metal_neg;
        MrdMixtaPos[n][lado] = l.mixta_pos;
        MrdMixtaNeg[n][lado] = l.mixta_neg;
        MfrdPos[n][lado] = l.mfrd_pos;
        MfrdNeg[n][lado] = l.mfrd_neg;
        e.min = l.min;
        e.max = l.max;
      };
      pon(LadoPunto::Der, lados[i].first, b.inicio);
      pon(LadoPunto::Izq, lados[i].second, b.fin);
      b.fin.distancia = 1.0;
      barras.push_back(b);
    }
    kalmor_escribe("TAB.$KM\\!GTFLX.005", kalmor_tabla_envolvente(barras));
  }

  // The listing's lines after the listing header (8 lines) and the bending head (13 lines).
  std::vector<std::string> flx_filas() const {
    auto l = lineas_host(host("obra.FLX"));
    return l.size() > 21 ? std::vector<std::string>(l.begin() + 21, l.end())
                         : std::vector<std::string>{};
  }
};

// A side with everything inside its limits: S = 10, G = 4, My from −50 to 60.
flx_Lado flx_lado_comun() {
  flx_Lado l{10.0, 4.0, 100.0, -100.0, 300.0, -300.0, 200.0, -200.0, {}, {}};
  l.min.My = -50.0;
  l.max.My = 60.0;
  return l;
}

TEST_F(EluFlexion, LosMomentosDeCalculoSumanLaEnvolventeYLosPermanentesMayorados) {
  flx_tablero({10.0}, 1);
  flx_Lado der = flx_lado_comun(), izq = flx_lado_comun();
  der.min = {1.0, 2.0, 3.0, 4.0, -120.5, 6.0};
  der.max = {7.0, 8.0, 9.0, 10.0, 80.25, 12.0};
  der.permanente = 10.0;  // 1.35·10 = 13.5
  izq.min.My = -200.0;
  izq.max.My = 150.0;
  izq.permanente = -20.0;  // −27
  flx_datos({{der, izq}});
  comprueba_flexion_elu_tablero();

  // Md min and Md max take the My of the lines; the other components keep the table's values.
  EXPECT_EQ(EnvolventeDer[fila_min_envolvente(1)],
            (esfuerzos_envolvente{1.0, 2.0, 3.0, 4.0, -107.0, 6.0}));
  EXPECT_EQ(EnvolventeDer[fila_max_envolvente(1)],
            (esfuerzos_envolvente{7.0, 8.0, 9.0, 10.0, 93.75, 12.0}));
  EXPECT_DOUBLE_EQ(EnvolventeIzq[fila_min_envolvente(1)].My, -227.0);
  EXPECT_DOUBLE_EQ(EnvolventeIzq[fila_max_envolvente(1)].My, 123.0);
  // Md metal = 1.35·S is listed; the array keeps S.
  const auto filas = flx_filas();
  ASSERT_GE(filas.size(), 6u);
  EXPECT_EQ(filas[0].substr(21, 15), flx_campo("13.50", 15));
  EXPECT_DOUBLE_EQ(MomentoMetalico[1].der, 10.0);
}

TEST_F(EluFlexion, LasMarcasSeDanSoloAlSuperarElLimite) {
  // One point; each case changes the "der" side. Marks: "+" on line 1 (m1), "*" after it (m2),
  // "!" on line 2 (m3).
  struct Caso {
    const char* nombre;
    double s, metal_pos, metal_neg, my_min, my_max, mixta_neg, mixta_pos;
    const char* final_1;  // the end of line 1 after the last value
    const char* final_2;  // the end of line 2
  };
  const Caso casos[] = {
      // 1.35·S against the steel resistance of its own sign.
      {"acero positivo excedido", 20.0, 26.99, -100, -50, 60, -300, 300, "  + ", "  "},
      {"acero positivo igual", 20.0, 27.0, -100, -50, 60, -300, 300, "   ", "  "},
      {"acero negativo excedido", -20.0, 100, -26.99, -50, 60, -300, 300, "  + ", "  "},
      {"acero negativo igual", -20.0, 100, -27.0, -50, 60, -300, 300, "   ", "  "},
      // S = 0 is judged on the positive side.
      {"acero nulo, resistencia positiva nula", 0.0, 0.0, -100, -50, 60, -300, 300, "   ", "  "},
      {"acero nulo, solo cuenta la positiva", 0.0, 1.0, 5.0, -50, 60, -300, 300, "   ", "  "},
      // Md = My + 1.35·G with G = 0 here: equality marks nothing.
      {"minimo igual", 0.0, 100, -100, -150, 60, -150, 300, "   ", "  "},
      {"minimo excedido", 0.0, 100, -100, -150.01, 60, -150, 300, "   *", "  "},
      {"maximo igual", 0.0, 100, -100, -50, 140, -300, 140, "   ", "  "},
      {"maximo excedido", 0.0, 100, -100, -50, 140.01, -300, 140, "   ", "  !"},
      {"todo excedido", -20.0, 100, -1, -400, 400, -300, 300, "  + *", "  !"},
  };
  flx_tablero({10.0}, 1);
  for (const Caso& c : casos) {
    flx_Lado der = flx_lado_comun();
    der.metalico = c.s;
    der.permanente = 0.0;
    der.metal_pos = c.metal_pos;
    der.metal_neg = c.metal_neg;
    der.min.My = c.my_min;
    der.max.My = c.my_max;
    der.mixta_neg = c.mixta_neg;
    der.mixta_pos = c.mixta_pos;
    flx_datos({{der, flx_lado_comun()}});
    comprueba_flexion_elu_tablero();
    const auto filas = flx_filas();
    ASSERT_GE(filas.size(), 2u) << c.nombre;
    EXPECT_EQ(filas[0].substr(78), c.final_1) << c.nombre;
    EXPECT_EQ(filas[1].substr(78), c.final_2) << c.nombre;
  }
}

TEST_F(EluFlexion, ElListadoTieneSusSeisLineasPorPuntoYElVanoSoloEnLaPrimeraBarra) {
  // Two spans of 10 and 12 m, two bars each.
  flx_tablero({10.0, 12.0}, 2);
  flx_Lado der{20.0, 10.0, 25.0, -30.0, 93.75, -107.0, 70.0, -90.0, {}, {}};
  der.min.My = -120.5;
  der.max.My = 80.25;
  flx_Lado izq{-20.0, 0.0, 30.0, -26.0, 140.0, -150.0, 60.0, -80.0, {}, {}};
  izq.min.My = -200.0;
  izq.max.My = 150.0;
  flx_datos({{der, izq}, {der, izq}, {der, izq}, {der, izq}});
  comprueba_flexion_elu_tablero();

  const auto todas = lineas_host(host("obra.FLX"));
  ASSERT_EQ(todas.size(), 8u + 13u + 4u * 6u);
  EXPECT_EQ(todas[8], "   ELU: FLEXION DEL TABLERO.");
  const auto filas = flx_filas();
  // Point 1, worked by hand: der Md metal 27.00 > 25.00 "+", Md min −107.00 and Md max 93.75
  // equal to their limits; izq Md metal −27.00 < −26.00 "+", −200.00 < −150.00 "*",
  // 150.00 > 140.00 "!".
  const std::vector<std::string> punto_1 = {
      "   " + flx_campo("1", 4) + flx_campo("0.00", 8) + "   der" + flx_campo("27.00", 15) +
          flx_campo("-30.00", 12) + flx_campo("-107.00", 10) + flx_campo("-107.00", 10) +
          flx_campo("-90.00", 10) + "  + ",
      "   " + flx_campo("25.00", 45) + flx_campo("93.75", 10) + flx_campo("93.75", 10) +
          flx_campo("70.00", 10) + "  ",
      "",
      "       " + flx_campo("5.00", 8) + "   izq" + flx_campo("-27.00", 15) +
          flx_campo("-26.00", 12) + flx_campo("-200.00", 10) + flx_campo("-150.00", 10) +
          flx_campo("-80.00", 10) + "  + *",
      "   " + flx_campo("30.00", 45) + flx_campo("150.00", 10) + flx_campo("140.00", 10) +
          flx_campo("60.00", 10) + "  !",
      "",
  };
  EXPECT_EQ(std::vector<std::string>(filas.begin(), filas.begin() + 6), punto_1);
  // The span number only on the "der" line of the first bar of each span.
  const auto inicio = [](const char* vano, const char* x, const char* lado) {
    return "   " + flx_campo(vano, 4) + flx_campo(x, 8) + "   " + lado;
  };
  EXPECT_EQ(filas[6].substr(0, 21), inicio("", "5.00", "der"));
  EXPECT_EQ(filas[12].substr(0, 21), inicio("2", "0.00", "der"));
  EXPECT_EQ(filas[15].substr(0, 21), inicio("", "6.00", "izq"));
  EXPECT_EQ(filas[18].substr(0, 21), inicio("", "6.00", "der"));
  EXPECT_EQ(filas[21].substr(0, 21), inicio("", "12.00", "izq"));
}

TEST_F(EluFlexion, ElGraficoTieneDosFilasPorPuntoEnKilonewtonsConSaltosEnLaMismaAbscisa) {
  flx_tablero({10.0, 12.0}, 2);
  flx_Lado der{20.0, 10.0, 25.0, -30.0, 93.75, -107.0, 70.0, -90.0, {}, {}};
  der.min.My = -120.5;
  der.max.My = 80.25;
  flx_datos({{der, der}, {der, der}, {der, der}, {der, der}});
  comprueba_flexion_elu_tablero();
  const auto l = lineas_host(host("obra.FLX.DPL"));
  ASSERT_EQ(l.size(), 2u * 4u + 1u);
  EXPECT_EQ(l[0],
            "[x,MdMetal,MrdMetal(-),MrdMetal(+),MdMixta(-),MdMixta(+),MRdMixta(-),MRdMixta(+),"
            "MfRd(-),MfRd(+) kNm]");
  // Md metal 27, MrdMetal −30 / 25, Md −107 / 93.75, MRd −107 / 93.75, Mfrd −90 / 70, all × 10.
  const std::string valores = " " + flx_campo("270.00", 12) + " " + flx_campo("-300.00", 12) +
                              " " + flx_campo("250.00", 12) + " " + flx_campo("-1070.00", 12) +
                              " " + flx_campo("937.50", 12) + " " + flx_campo("-1070.00", 12) +
                              " " + flx_campo("937.50", 12) + " " + flx_campo("-900.00", 12) +
                              " " + flx_campo("700.00", 12);
  EXPECT_EQ(l[1], flx_campo("0.00", 10) + valores);
  const char* abscisas[] = {"0.00", "5.00", "5.00", "10.00", "10.00", "16.00", "16.00", "22.00"};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(l[i + 1], flx_campo(abscisas[i], 10) + valores) << i;
}

TEST_F(EluFlexion, LeerElListadoDevuelveLoEscritoConDosDecimalesYElMomentoMetalicoMayorado) {
  flx_tablero({10.0}, 2);
  flx_Lado a{20.004, 10.0, 25.126, -30.333, 93.756, -107.0, 70.0, -90.0, {}, {}};
  a.min.My = -120.5;
  a.max.My = 80.25;
  flx_Lado b{-3.0, 1.0, 1234.5678, -2.0, 3.0, -4.0, 5.0, -6.0, {}, {}};
  b.min.My = -7.0;
  b.max.My = 8.0;
  flx_datos({{a, b}, {b, a}});
  comprueba_flexion_elu_tablero();
  const auto der_max = EnvolventeDer[fila_max_envolvente(2)];
  reinicia_puntos_calculo();
  lee_listado_flexion_elu();

  EXPECT_DOUBLE_EQ(MomentoMetalico[1].der, 27.01);  // 1.35 × 20.004 = 27.0054
  EXPECT_DOUBLE_EQ(MomentoMetalico[1].izq, -4.05);
  EXPECT_DOUBLE_EQ(MrdMetalPos[1].der, 25.13);
  EXPECT_DOUBLE_EQ(MrdMetalNeg[1].der, -30.33);
  EXPECT_DOUBLE_EQ(MrdMixtaPos[1].der, 93.76);
  EXPECT_DOUBLE_EQ(MrdMixtaNeg[1].der, -107.0);
  EXPECT_DOUBLE_EQ(MfrdPos[1].der, 70.0);
  EXPECT_DOUBLE_EQ(MfrdNeg[1].der, -90.0);
  EXPECT_DOUBLE_EQ(MrdMetalPos[1].izq, 1234.57);
  EXPECT_DOUBLE_EQ(EnvolventeDer[fila_min_envolvente(1)].My, -107.0);
  EXPECT_DOUBLE_EQ(EnvolventeDer[fila_max_envolvente(1)].My, 93.75);
  EXPECT_DOUBLE_EQ(EnvolventeIzq[fila_min_envolvente(1)].My, -5.65);  // −7 + 1.35
  EXPECT_DOUBLE_EQ(EnvolventeIzq[fila_max_envolvente(1)].My, 9.35);
  EXPECT_DOUBLE_EQ(EnvolventeDer[fila_max_envolvente(2)].My, der_max.My);
  EXPECT_DOUBLE_EQ(MrdMetalNeg[2].izq, -30.33);
  // Only the My of the envelopes comes back.
  EXPECT_DOUBLE_EQ(EnvolventeDer[fila_max_envolvente(2)].N, 0.0);
}

TEST_F(EluFlexion, UnMomentoQueLlenaDoceCaracteresSeLeeDeVueltaConSuSigno) {
  // 1.35·S = −12345678.90 takes 12 of its 15 characters: read from the 26th character of the line
  // (4 into the field) it would lose its sign.
  flx_tablero({10.0}, 1);
  flx_Lado a = flx_lado_comun();
  a.metalico = -12345678.9 / 1.35;
  flx_datos({{a, flx_lado_comun()}});
  comprueba_flexion_elu_tablero();
  reinicia_puntos_calculo();
  lee_listado_flexion_elu();
  EXPECT_DOUBLE_EQ(MomentoMetalico[1].der, -12345678.9);
  EXPECT_DOUBLE_EQ(MrdMetalNeg[1].der, -100.0);
}

TEST_F(EluFlexion, SinListadoAvisaYNoCambiaNada) {
  flx_tablero({10.0}, 1);
  MrdMixtaPos[1].der = 55.0;
  lee_listado_flexion_elu();
  EXPECT_EQ(ultimo_aviso(), "ELU no calculado");
  EXPECT_DOUBLE_EQ(MrdMixtaPos[1].der, 55.0);
}

TEST_F(EluFlexion, UnListadoSinSuTituloDetieneYUnNumeroIlegibleEsUnErrorDeLectura) {
  flx_tablero({10.0}, 1);
  escribe_bytes("obra.FLX", "   ELU: CORTANTE EN ALMAS.\r\n");
  EXPECT_EQ(detencion([] { lee_listado_flexion_elu(); }),
            "No se encontró    ELU: FLEXION DEL TABLERO. en " + ruta_pantalla(sistema("obra.FLX")));

  flx_datos({{flx_lado_comun(), flx_lado_comun()}});
  comprueba_flexion_elu_tablero();
  std::string bytes = lee_bytes("obra.FLX");
  const auto p = bytes.find("13.50");
  ASSERT_NE(p, std::string::npos);
  bytes.replace(p, 5, "13,50");
  escribe_bytes("obra.FLX", bytes);
  try {
    lee_listado_flexion_elu();
    ADD_FAILURE() << "sin error";
  } catch (const ErrorES& e) {
    EXPECT_EQ(e.codigo(), 106);
  }
}

TEST_F(EluFlexion, SinTablaSeAvisaYLaPrimeraLecturaTerminaElCalculo) {
  flx_tablero({10.0}, 1);
  std::filesystem::create_directories(host("km/ZIR.$SG/obraTAB.$KM"));
  EXPECT_THROW(comprueba_flexion_elu_tablero(), ErrorES);
  EXPECT_EQ(ultimo_aviso().rfind("Error 2 (no existe el fichero) en la apertura del fichero ", 0),
            0u)
      << ultimo_aviso();
  // The chart file and the listing stay as far as they were written.
  EXPECT_EQ(lineas_host(host("obra.FLX.DPL")).size(), 1u);
  EXPECT_EQ(lineas_host(host("obra.FLX")).size(), 8u + 13u);
}

}  // namespace
