// Local plastification, from hand-made summed stress files in their row layout: the last two
// numbers of a steel row (its marks stepped over), the band ±α·fy worked by hand (fy = 3550:
// ±266.250 MPa for the frequent and ±319.500 MPa for the rare combination), the listing and the
// chart byte for byte, the names of the eight runs, the envelope of four hand-made charts, and
// the failures of missing, malformed and short files.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "bridges/composite/comprobaciones/plastificaciones.hpp"
#include "bridges/composite/tests/ayuda_obra.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/salida_estado.hpp"

namespace {

std::string pla_f(double x, int ancho = 10, int decimales = 2) {
  char b[64];
  std::snprintf(b, sizeof b, "%*.*f", ancho, decimales, x);
  return b;
}

std::string pla_lineas(const std::vector<std::string>& lineas) {
  std::string s;
  for (const auto& l : lineas) s += l + "\r\n";
  return s;
}

// One section of a summed file: the values of its MIN and MAX rows and what follows them.
struct pla_Bloque {
  std::vector<double> min, max;
  std::string cola_min, cola_max;
};

// A steel section whose MIN row ends with the comparison stresses (a, b) and whose MAX row ends
// with (c, d); σsup, σinf, τ are fixed.
pla_Bloque pla_acero(double a, double b, double c, double d, const std::string& marca_max = "") {
  return {{1.0, 2.0, 3.0, a, b}, {4.0, 5.0, 6.0, c, d}, "  ", "  " + marca_max};
}

class pla_Estado : public SalidaEstado {
 public:
  void muestra_estado(const std::string& texto) override { textos.push_back(texto); }
  std::vector<std::string> textos;
};

// Listing header (8 lines) and the plastification head (19 lines).
constexpr int pla_kCabeza = 8 + 19;

class ElsPlastificaciones : public obra_EnCarpeta {
 protected:
  void SetUp() override {
    obra_EnCarpeta::SetUp();
    TituloProyecto = "Puente de prueba";
    NumeroVanos = 1;
    DivisionesVano = 2;
    LongitudVano[1] = 20.0;
    // The materials: fy 3550 kg/cm2 on the fifth line.
    escribe_bytes("obra.CPA",
                  pla_lineas({"TITULO", "**CARACTERISTICAS_MATERIALES", "1.35 1.5",
                              "100 350 300 250 1.5", "5100 1.15 2000000", "19000 1.15 1900000",
                              "3550 1.1 2100000", "2750 2750", ""}));
  }

  // A summed file of 4 head lines, then per section MIN row, MAX row and an empty line.
  void pla_suma(const std::string& nombre, const std::vector<pla_Bloque>& bloques) {
    std::string s = pla_lineas({"cabeza 1", "cabeza 2", "cabeza 3", "cabeza 4"});
    for (std::size_t i = 0; i < bloques.size(); ++i) {
      s += pla_f(static_cast<double>(i / 2 + 1), 5, 0) + (i % 2 == 0 ? "  ini" : "  fin") + "  MIN";
      for (double v : bloques[i].min) s += pla_f(v);
      s += bloques[i].cola_min + "\r\n            MAX";
      for (double v : bloques[i].max) s += pla_f(v);
      s += bloques[i].cola_max + "\r\n\r\n";
    }
    escribe_bytes(nombre, s);
  }

  // The four summed files of a case (combination "FR"/"PP", model and time e.g. "F0"): the steel
  // sections given, the concrete ones all alike.
  void pla_caso(const std::string& combinacion, const std::string& resto,
                const std::vector<pla_Bloque>& acero_my, const std::vector<pla_Bloque>& acero_vz) {
    const pla_Bloque h{{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}, "", "  ! *"};
    pla_suma("AE" + combinacion + "MY" + resto + ".RES", acero_my);
    pla_suma("AE" + combinacion + "VZ" + resto + ".RES", acero_vz);
    pla_suma("HM" + combinacion + "MY" + resto + ".RES",
             std::vector<pla_Bloque>(acero_my.size(), h));
    pla_suma("HM" + combinacion + "VZ" + resto + ".RES",
             std::vector<pla_Bloque>(acero_my.size(), h));
  }

  // Four sections (two points): section 1 has its extremes in the shear MAX row, the bending MAX
  // row carrying the mark "+"; section 2 is all compression; section 3 all zero; section 4 one
  // large tension.
  static std::vector<pla_Bloque> pla_my() {
    return {pla_acero(-100, 50, 200, -30, "+"), pla_acero(-10, -20, -30, -40),
            pla_acero(0, 0, 0, 0), pla_acero(1, 2, 3, 4)};
  }
  static std::vector<pla_Bloque> pla_vz() {
    return {pla_acero(10, 20, 2700.5, -1234.4, "+"), pla_acero(-5, -6, -7, -8),
            pla_acero(0, 0, 0, 0), pla_acero(5, 6, 7, 3000)};
  }
};

TEST(ElsPlastificacionesFilas, LosDosUltimosNumerosSaltanLaMarcaYFallanSinDosNumeros) {
  struct Caso {
    const char* texto;
    bool ok;
    double primero, segundo;
  } casos[] = {
      {"      1.00      2.00      3.00   -100.00     50.00  ", true, -100.0, 50.0},
      {"      1.00      2.00      3.00    200.00    -30.00  +", true, 200.0, -30.0},
      {"   3.00  4.00  + x", true, 3.0, 4.0},
      {"     50.00", false, 7.0, 7.0},  // one number only
      {"  +", false, 7.0, 7.0},         // none
      {"", false, 7.0, 7.0},
      {"  a  50.00  +", false, 7.0, 7.0},  // what stands before the last number is no number
  };
  for (const Caso& c : casos) {
    double a = 7.0, b = 7.0;
    EXPECT_EQ(lee_dos_ultimos_reales(c.texto, a, b), c.ok) << c.texto;
    EXPECT_DOUBLE_EQ(a, c.primero) << c.texto;
    EXPECT_DOUBLE_EQ(b, c.segundo) << c.texto;
  }
}

TEST(ElsPlastificacionesFilas, ElMaximoYElMinimoDeOchoTensiones) {
  double maximo = 0.0, minimo = 0.0;
  calcula_maximo_minimo({-10, -20, -30, -40, -5, -6, -7, -8}, maximo, minimo);
  EXPECT_DOUBLE_EQ(maximo, -5.0);  // all compression: a negative maximum
  EXPECT_DOUBLE_EQ(minimo, -40.0);
  calcula_maximo_minimo({1, 2, 3, 4, 5, 6, 7, 3000}, maximo, minimo);
  EXPECT_DOUBLE_EQ(maximo, 3000.0);
  EXPECT_DOUBLE_EQ(minimo, 1.0);
}

TEST_F(ElsPlastificaciones, LosNombresDeLasEjecuciones) {
  struct Caso {
    int combinacion, tiempo;
    bool fisurado;
    const char* final;
  } casos[] = {{1, 0, true, "F.PF0"},
               {1, 1, false, "N.PFI"},
               {2, 1, false, "N.PPI"},
               {2, 0, true, "F.PP0"},
               {3, 0, true, "F.P0"}};
  for (const Caso& c : casos) {
    std::string nombre;
    obten_nombre_plastificaciones(c.combinacion, c.tiempo, c.fisurado, nombre);
    EXPECT_EQ(nombre, BaseObra + c.final);
  }
}

TEST_F(ElsPlastificaciones, UnaEjecucionListaAceroYHormigonYGrafiaLaBandaDeAlfaFy) {
  pla_caso("FR", "F0", pla_my(), pla_vz());
  escribe_plastificaciones_locales(1, 0, true);

  // Section 1 (point 1, start): the rows after their 15-character labels, as they stand.
  const std::string s1 = "      1.00      2.00      3.00   -100.00     50.00  ";
  const std::string s2 = "      4.00      5.00      6.00    200.00    -30.00  +";
  const std::string s3 = "      1.00      2.00      3.00     10.00     20.00  ";
  const std::string s4 = "      4.00      5.00      6.00   2700.50  -1234.40  +";
  const std::string h1 = "      1.00      2.00      3.00      4.00      5.00      6.00";
  const std::string h2 = "      7.00      8.00      9.00     10.00     11.00     12.00  ! *";
  const std::string b(23, ' ');
  const auto l = lineas_host(host("obraF.PF0"));
  ASSERT_EQ(l.size(), pla_kCabeza + 4u * 10u);
  EXPECT_EQ(l[8], "   PLASTIFICACIONES LOCALES / COMBINACION: FRECUENTE / t= 0");
  EXPECT_EQ(
      std::vector<std::string>(l.begin() + pla_kCabeza, l.begin() + pla_kCabeza + 10),
      (std::vector<std::string>{
          "   1    0.00   der Mmin" + s1, b + h1, "                   Mmax" + s2, b + h2, "",
          "                   Vmin" + s3, b + h1, "                   Vmax" + s4, b + h2, ""}));
  EXPECT_EQ(l[pla_kCabeza + 10].substr(0, 23), "       10.00   izq Mmin");
  EXPECT_EQ(l[pla_kCabeza + 20].substr(0, 23), "       10.00   der Mmin");

  // sMax and sMin in MPa; the band 0.75·3550/10 = 266.250.
  EXPECT_EQ(
      lee_bytes("obraF.PF0.DPL"),
      pla_lineas({"[x,sMax,sMin MPa]", "      0.00    270.050   -123.440    266.250  -266.250",
                  "     10.00     -0.500     -4.000    266.250  -266.250",
                  "     10.00      0.000      0.000    266.250  -266.250",
                  "     20.00    300.000      0.100    266.250  -266.250"}));
}

TEST_F(ElsPlastificaciones, LaGeneracionHaceOchoEjecucionesYSusDosEnvolventes) {
  for (const char* c : {"FR", "PP"})
    for (const char* r : {"F0", "N0", "FI", "NI"}) pla_caso(c, r, pla_my(), pla_vz());
  pla_Estado estado;
  genera_resultados_plastificaciones_locales(&estado);

  EXPECT_EQ(estado.textos,
            std::vector<std::string>{
                "Mensaje: Generando archivos de resultados de plastificaciones locales"});
  for (const char* c : {"F", "P"})
    for (const char* r : {"F.P", "N.P"})
      for (const char* t : {"0", "I"}) {
        const std::string nombre = std::string("obra") + r + c + t;
        EXPECT_EQ(lineas_host(host(nombre)).size(), pla_kCabeza + 40u) << nombre;
        EXPECT_EQ(lineas_host(host(nombre + ".DPL")).size(), 5u) << nombre;
      }
  EXPECT_EQ(lineas_host(host("obraN.PPI"))[8],
            "   PLASTIFICACIONES LOCALES / COMBINACION: POCO PROBABLE / t= infinito");
  // The four charts of a combination are alike here, so the envelope repeats them; the rare
  // combination's band is 0.90·3550/10 = 319.500.
  EXPECT_EQ(lee_bytes("obra.PP.DPL"),
            pla_lineas({"[x,sMaxEnv,sMinEnv,sMaxLim,sMinLim MPa]",
                        "      0.00    270.050   -123.440    319.500  -319.500",
                        "     10.00     -0.500     -4.000    319.500  -319.500",
                        "     10.00      0.000      0.000    319.500  -319.500",
                        "     20.00    300.000      0.100    319.500  -319.500"}));
  EXPECT_EQ(lineas_host(host("obra.PF.DPL"))[1],
            "      0.00    270.050   -123.440    266.250  -266.250");
}

TEST_F(ElsPlastificaciones, LaEnvolventeTomaElMayorMaximoYElMenorMinimoDeLasCuatroGraficas) {
  // N0, F0, NI, FI; x and the limits of the envelope are the fourth chart's.
  const std::vector<std::pair<std::string, std::vector<std::string>>> graficas = {
      {"N.PF0",
       {"      0.00     10.000    -20.000    266.250  -266.250",
        "     10.00      1.000     -1.000    266.250  -266.250"}},
      {"F.PF0",
       {"      0.00     30.000     -5.000    266.250  -266.250",
        "     10.00     -2.000     -3.000    266.250  -266.250"}},
      {"N.PFI",
       {"      0.00     15.000    -40.000    266.250  -266.250",
        "     10.00     -4.000     -9.500    266.250  -266.250"}},
      {"F.PFI",
       {"      1.00     12.500    -10.000    100.000  -200.000",
        "     11.00     -1.500     -2.000    100.000  -200.000"}},
  };
  for (const auto& [nombre, filas] : graficas) {
    std::vector<std::string> l = {"[x,sMax,sMin MPa]"};
    l.insert(l.end(), filas.begin(), filas.end());
    escribe_bytes("obra" + nombre + ".DPL", pla_lineas(l));
  }
  genera_envolvente_plastificacion('F');
  EXPECT_EQ(lee_bytes("obra.PF.DPL"),
            pla_lineas({"[x,sMaxEnv,sMinEnv,sMaxLim,sMinLim MPa]",
                        "      1.00     30.000    -40.000    100.000  -200.000",
                        "     11.00      1.000     -9.500    100.000  -200.000"}));

  // A chart shorter than the first is an error, not rows of zeros.
  escribe_bytes("obraF.PFI.DPL", pla_lineas({"[x,sMax,sMin MPa]", graficas[3].second[0]}));
  try {
    genera_envolvente_plastificacion('F');
    ADD_FAILURE();
  } catch (const ErrorES& e) {
    EXPECT_EQ(e.codigo(), 100);
  }
}

TEST_F(ElsPlastificaciones, UnArchivoQueFaltaOMalEscritoTerminaConErrorDeEntradaSalida) {
  struct Caso {
    const char* nombre;
    std::vector<pla_Bloque> vz;  // the steel shear file; empty: missing
    int codigo;
  } casos[] = {
      {"archivo de cortante que falta", {}, 2},
      {"fila de acero con un solo numero",
       {{{1.0}, {2.0}, "", ""},
        pla_acero(0, 0, 0, 0),
        pla_acero(0, 0, 0, 0),
        pla_acero(0, 0, 0, 0)},
       106},
      {"archivo corto", {pla_acero(0, 0, 0, 0)}, 100},
  };
  for (const Caso& c : casos) {
    pla_caso("FR", "F0", pla_my(), c.vz.empty() ? pla_vz() : c.vz);
    if (c.vz.empty()) std::filesystem::remove(host("AEFRVZF0.RES"));
    try {
      escribe_plastificaciones_locales(1, 0, true);
      ADD_FAILURE() << c.nombre;
    } catch (const ErrorES& e) {
      EXPECT_EQ(e.codigo(), c.codigo) << c.nombre;
    }
    // A missing file stops before the listing: the chart holds its column line only.
    if (c.vz.empty()) {
      EXPECT_EQ(lee_bytes("obraF.PF0.DPL"), "[x,sMax,sMin MPa]\r\n");
    }
  }
}

}  // namespace
