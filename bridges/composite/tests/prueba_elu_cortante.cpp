// The deck's ULS web-shear check: the shear per web worked by hand from a hand-made envelope table
// and the web file (Vd = Vz / webs, 1 and 3 webs, different counts on the two sides of a point),
// the marks at and beside the resistance, the ".COR" listing and the ".COR.DPL" chart byte for
// byte, the listing read back, and the failures of the web file and of the read-back.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bridges/composite/comprobaciones/cortante_elu.hpp"
#include "bridges/composite/comprobaciones/puntos_calculo.hpp"
#include "bridges/composite/tests/ayuda_kalmor.hpp"
#include "bridges/composite/tests/ayuda_obra.hpp"
#include "common/cp1252.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"

namespace {

// Lines joined with CR LF, each ended by it.
std::string cor_bytes(const std::vector<std::string>& lineas) {
  std::string t;
  for (const auto& l : lineas) t += l + "\r\n";
  return t;
}

// Two spans of 10 m and 12 m, 2 bars each: points 1, 2 in span 1, points 3, 4 in span 2. Every
// side resists VrdAlma 20, VcrdAlma 12.5, VpostAlma 7.5 t per web. Webs: point 1 "der" 3 and
// "izq" 1, every other side 2. Shear table (Vz of the MIN and MAX rows, whole section, t):
//   1 der  -60     45       (per web -20 = -Vrd exactly, 15)
//   1 izq  -21     20.01    (per web beyond Vrd on both lines)
//   2 der  -10     30       2 izq   -8      9
//   3 der  -40.02  40.04    3 izq    0      0
//   4 der  -12     14       4 izq   -1      2
class EluCortante : public obra_EnCarpeta {
 protected:
  void SetUp() override {
    obra_EnCarpeta::SetUp();
    reinicia_puntos_calculo();
    CarpetaKalmor = sistema("km") + "\\";
    TituloProyecto = "";
    NumeroVanos = 2;
    DivisionesVano = 2;
    LongitudVano[1] = 10.0;
    LongitudVano[2] = 12.0;
    for (int n = 1; n <= 4; ++n) {
      for (LadoPunto lado : {LadoPunto::Der, LadoPunto::Izq}) {
        VrdAlma[n][lado] = 20.0;
        VcrdAlma[n][lado] = 12.5;
        VpostAlma[n][lado] = 7.5;
      }
    }
    const double vz[4][4] = {
        {-60.0, 45.0, -21.0, 20.01}, {-10.0, 30.0, -8.0, 9.0}, {-40.02, 40.04, 0.0, 0.0},
        {-12.0, 14.0, -1.0, 2.0}};
    std::vector<kalmor_Barra> barras;
    for (int n = 1; n <= 4; ++n) {
      kalmor_Barra b;
      b.barra = n;
      b.inicio.min.Vz = vz[n - 1][0];
      b.inicio.max.Vz = vz[n - 1][1];
      b.fin.min.Vz = vz[n - 1][2];
      b.fin.max.Vz = vz[n - 1][3];
      b.inicio.min.My = 100.0 * n;  // other components pass untouched
      b.fin.distancia = 5.0;
      barras.push_back(b);
    }
    kalmor_escribe("TAB.$KM\\!GTCOR.003", kalmor_tabla_envolvente(barras, "ENVOLVENTE Vz"));
    cor_almas({3, 1, 2, 2, 2, 2, 2, 2});
  }
  void TearDown() override {
    reinicia_puntos_calculo();
    obra_EnCarpeta::TearDown();
  }

  // The web file: its head and, per side in order, section type 10 + the side's index and its
  // number of webs (5 and 10 characters).
  void cor_almas(const std::vector<int>& almas) {
    std::vector<std::string> l = {"[Sección, nº de Almas]"};
    for (std::size_t i = 0; i < almas.size(); ++i)
      l.push_back(formatea_fijo(10.0 + static_cast<double>(i), 0, 5) +
                  formatea_fijo(almas[i], 0, 10));
    escribe_bytes("Almas.Dat", utf8_a_cp1252(cor_bytes(l)));
  }
};

TEST_F(EluCortante, ListadoYGraficoPorAlmaCaracterACaracter) {
  comprueba_cortante_elu_tablero();
  EXPECT_TRUE(avisos().avisos.empty()) << ultimo_aviso();

  const std::string b4 = "    ";
  const std::string b17(17, ' '), b24(24, ' ');
  // Vd min (15), Vrd, Vcrd, Vpost (12 each), 5 blanks, then the mark.
  const std::string resistencias = "       20.00       12.50        7.50     ";
  const std::vector<std::string> filas = {
      "   " "   1" "    0.00" "   der" "         -20.00" + resistencias,
      "   " "                            15.00" + b17,
      "",
      "   " + b4 + "    5.00" "   izq" "         -21.00" + resistencias + "*",
      "   " "                            20.01" + b17 + b24 + "!",
      "",
      "   " + b4 + "    5.00" "   der" "          -5.00" + resistencias,
      "   " "                            15.00" + b17,
      "",
      "   " + b4 + "   10.00" "   izq" "          -4.00" + resistencias,
      "   " "                             4.50" + b17,
      "",
      "   " "   2" "    0.00" "   der" "         -20.01" + resistencias + "*",
      "   " "                            20.02" + b17 + b24 + "!",
      "",
      "   " + b4 + "    6.00" "   izq" "           0.00" + resistencias,
      "   " "                             0.00" + b17,
      "",
      "   " + b4 + "    6.00" "   der" "          -6.00" + resistencias,
      "   " "                             7.00" + b17,
      "",
      "   " + b4 + "   12.00" "   izq" "          -0.50" + resistencias,
      "   " "                             1.00" + b17,
      ""};
  const std::string listado = lee_bytes("obra.COR");
  const auto titulo = listado.find("\r\n   ELU: CORTANTE EN ALMAS.\r\n");
  ASSERT_NE(titulo, std::string::npos);
  // The 13-line head, then the rows to the end of the file.
  std::size_t inicio = titulo + 2;
  for (int i = 0; i < 13; ++i) inicio = listado.find("\r\n", inicio) + 2;
  EXPECT_EQ(listado.substr(inicio), cor_bytes(filas));

  // Vd = the larger magnitude per web, never negative; kN; each inner abscissa twice.
  EXPECT_EQ(lee_bytes("obra.COR.DPL"),
            cor_bytes({"[x,Vd,VRd,VcRd,Vpost kN]",
                       "      0.00       200.00       200.00       125.00        75.00",
                       "      5.00       210.00       200.00       125.00        75.00",
                       "      5.00       150.00       200.00       125.00        75.00",
                       "     10.00        45.00       200.00       125.00        75.00",
                       "     10.00       200.20       200.00       125.00        75.00",
                       "     16.00         0.00       200.00       125.00        75.00",
                       "     16.00        70.00       200.00       125.00        75.00",
                       "     22.00        10.00       200.00       125.00        75.00"}));

  // The envelopes keep the table as it stands (whole section).
  EXPECT_DOUBLE_EQ(EnvolventeDer[fila_min_envolvente(1)].Vz, -60.0);
  EXPECT_DOUBLE_EQ(EnvolventeDer[fila_min_envolvente(3)].My, 300.0);
}

TEST_F(EluCortante, ElListadoSeLeeDeVueltaConOSinTituloDeProyecto) {
  for (const std::string titulo : {"", "Puente de prueba"}) {
    SCOPED_TRACE(titulo);
    TituloProyecto = titulo;
    comprueba_cortante_elu_tablero();
    reinicia_puntos_calculo();
    lee_listado_cortante_elu();
    EXPECT_TRUE(avisos().avisos.empty()) << ultimo_aviso();
    // Per web, to the listing's two decimals.
    const double esperado[4][4] = {{-20.0, 15.0, -21.0, 20.01},
                                   {-5.0, 15.0, -4.0, 4.5},
                                   {-20.01, 20.02, 0.0, 0.0},
                                   {-6.0, 7.0, -0.5, 1.0}};
    for (int n = 1; n <= 4; ++n) {
      EXPECT_DOUBLE_EQ(EnvolventeDer[fila_min_envolvente(n)].Vz, esperado[n - 1][0]) << n;
      EXPECT_DOUBLE_EQ(EnvolventeDer[fila_max_envolvente(n)].Vz, esperado[n - 1][1]) << n;
      EXPECT_DOUBLE_EQ(EnvolventeIzq[fila_min_envolvente(n)].Vz, esperado[n - 1][2]) << n;
      EXPECT_DOUBLE_EQ(EnvolventeIzq[fila_max_envolvente(n)].Vz, esperado[n - 1][3]) << n;
      EXPECT_DOUBLE_EQ(VrdAlma[n].der, 20.0) << n;
      EXPECT_DOUBLE_EQ(VrdAlma[n].izq, 20.0) << n;
      EXPECT_DOUBLE_EQ(VcrdAlma[n].der, 0.0) << n;  // not read back
    }
  }
}

TEST_F(EluCortante, UnCortanteQueLlenaDoceCaracteresSeLeeDeVueltaConSuSigno) {
  // Vd min of point 1 "der" made −12345678.90, 12 of its 15 characters: read from the 26th
  // character of the line (4 into the field) it would lose its sign.
  comprueba_cortante_elu_tablero();
  std::string bytes = lee_bytes("obra.COR");
  const std::string antes = "der         -20.00", despues = "der   -12345678.90";
  const auto p = bytes.find(antes);
  ASSERT_NE(p, std::string::npos);
  bytes.replace(p, antes.size(), despues);
  escribe_bytes("obra.COR", bytes);
  reinicia_puntos_calculo();
  lee_listado_cortante_elu();
  EXPECT_DOUBLE_EQ(EnvolventeDer[fila_min_envolvente(1)].Vz, -12345678.9);
  EXPECT_DOUBLE_EQ(VrdAlma[1].der, 20.0);
}

TEST_F(EluCortante, SinListadoAvisaYNoTocaNada) {
  VrdAlma[2].izq = 33.0;
  EnvolventeIzq[fila_max_envolvente(2)].Vz = 7.0;
  EXPECT_NO_THROW(lee_listado_cortante_elu());
  EXPECT_EQ(ultimo_aviso(), "ELU no calculado");
  EXPECT_DOUBLE_EQ(VrdAlma[2].izq, 33.0);
  EXPECT_DOUBLE_EQ(EnvolventeIzq[fila_max_envolvente(2)].Vz, 7.0);

  // A listing without the head's title line stops at the head search.
  escribe_bytes("obra.COR", "   ELU: FLEXION DEL TABLERO.\r\n");
  EXPECT_EQ(detencion([] { lee_listado_cortante_elu(); }),
            "No se encontró    ELU: CORTANTE EN ALMAS. en " + ruta_pantalla(sistema("obra.COR")));
}

TEST_F(EluCortante, UnaSeccionSinAlmasSeRechazaNombrandoLaSeccion) {
  cor_almas({3, 1, 2, 0, 2, 2, 2, 2});
  EXPECT_EQ(detencion([] { comprueba_cortante_elu_tablero(); }),
            "Número de almas no válido (0) en la sección 13 del punto 2 izq: " +
                ruta_pantalla(CarpetaProyecto + "Almas.Dat"));

  // A web file that ends early reads no webs, and says so the same way.
  cor_almas({3, 1, 2});
  EXPECT_EQ(detencion([] { comprueba_cortante_elu_tablero(); }),
            "Número de almas no válido (0) en la sección 0 del punto 2 izq: " +
                ruta_pantalla(CarpetaProyecto + "Almas.Dat"));
}

TEST_F(EluCortante, FicherosQueFaltan) {
  // No web file: its opener halts.
  std::filesystem::remove(host("Almas.Dat"));
  const std::string motivo = detencion([] { comprueba_cortante_elu_tablero(); });
  EXPECT_NE(motivo.find("Almas.Dat"), std::string::npos) << motivo;

  // No shear table: its opener tells, and the first read ends the check.
  cor_almas({3, 1, 2, 2, 2, 2, 2, 2});
  std::filesystem::remove(ruta_host(kalmor_ruta("TAB.$KM\\!GTCOR.003")));
  avisos_registrados().limpia();
  EXPECT_THROW(comprueba_cortante_elu_tablero(), ErrorES);
  EXPECT_NE(ultimo_aviso().find("en la apertura del fichero"), std::string::npos) << ultimo_aviso();
}

}  // namespace
