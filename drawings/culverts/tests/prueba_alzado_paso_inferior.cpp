// The underpass's vertical alignment engine against hand calculations: a symmetric crest curve and
// a symmetric sag curve, from z = z0 + p·x ± x²/(2kv) with x measured from the curve's start; a Pk
// past the last vertex; superelevation interpolation and the lateral elevation; then the listings
// job.A01 and job.A02 of the shared fixture, line by line, and their edge cases.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "common/listados.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "drawings/culverts/alzado_paso_inferior.hpp"
#include "drawings/culverts/tests/ayuda_paso_inferior.hpp"

using paso_inferior::eje_alzado;

namespace {

// Vertices (pk, cota, kv) and the (pk, %) pairs of each side; the grades computed.
eje_alzado alzado_prueba_pi(const std::vector<std::array<double, 3>>& vertices,
                            const std::vector<std::pair<double, double>>& izq = {},
                            const std::vector<std::pair<double, double>>& der = {}) {
  eje_alzado e;
  e.nombre = "Rasante de prueba";
  e.num_vertices = static_cast<std::int32_t>(vertices.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    auto& v = e.vertices[static_cast<long long>(i) + 1];
    v.pk = vertices[i][0], v.cota = vertices[i][1], v.kv = vertices[i][2];
  }
  e.num_peralte_izq = static_cast<std::int32_t>(izq.size());
  for (std::size_t i = 0; i < izq.size(); ++i)
    e.peralte_izq[static_cast<long long>(i) + 1] = {izq[i].first, izq[i].second};
  e.num_peralte_der = static_cast<std::int32_t>(der.size());
  for (std::size_t i = 0; i < der.size(); ++i)
    e.peralte_der[static_cast<long long>(i) + 1] = {der[i].first, der[i].second};
  calcula_pendientes_alzado_pi(e);
  return e;
}

}  // namespace

TEST(AlzadoPasoInferior, SymmetricVerticalCurvesFollowTheirParabola) {
  // Crest: (0, 50), (200, 54, kv 5000), (400, 50): grades +2 % and -2 %, L = 0.04·5000 = 200, TE
  // 100 (z 52), TS 300; z = 52 + 0.02x - x²/10000 and g = 0.02 - x/5000 with x = Pk - 100.
  // Sag: (0, 50), (200, 46, kv 5000), (400, 50): the same with the signs turned.
  const eje_alzado cresta = alzado_prueba_pi({{0, 50, 0}, {200, 54, 5000}, {400, 50, 0}});
  const eje_alzado vaguada = alzado_prueba_pi({{0, 50, 0}, {200, 46, 5000}, {400, 50, 0}});
  EXPECT_DOUBLE_EQ(cresta.vertices[2].longitud_acuerdo, 200.0);
  EXPECT_DOUBLE_EQ(cresta.vertices[2].pendiente_entrada, 0.02);
  EXPECT_DOUBLE_EQ(cresta.vertices[2].pendiente_salida, -0.02);
  struct Caso {
    double pk, cota, pendiente;
  };
  const auto cota_cresta = [](double pk) {
    const double x = pk - 100.0;
    return Caso{pk, 52.0 + 0.02 * x - x * x / 10000.0, 0.02 - x / 5000.0};
  };
  // Before the first vertex the first grade line goes on; TE, mid-curve, vertex, 3/4, TS, and the
  // second grade line.
  std::vector<Caso> casos = {{-50, 49.0, 0.02}, {0, 50.0, 0.02}, {60, 51.2, 0.02}};
  for (double pk : {100.0, 150.0, 200.0, 250.0, 300.0}) casos.push_back(cota_cresta(pk));
  casos.push_back({350, 51.0, -0.02});
  casos.push_back({400, 50.0, -0.02});
  for (const Caso& c : casos) {
    double z = 0, g = 0;
    evalua_eje_alzado_pi(cresta, c.pk, z, g);
    EXPECT_NEAR(z, c.cota, 1e-9) << c.pk;
    EXPECT_NEAR(g, c.pendiente, 1e-12) << c.pk;
    evalua_eje_alzado_pi(vaguada, c.pk, z, g);
    EXPECT_NEAR(z, 100.0 - c.cota, 1e-9) << c.pk;
    EXPECT_NEAR(g, -c.pendiente, 1e-12) << c.pk;
  }
}

TEST(AlzadoPasoInferior, TwoVerticesMakeOneGradeLineWithoutCurve) {
  const eje_alzado e = alzado_prueba_pi({{10, 20, 0}, {110, 23, 0}});
  EXPECT_DOUBLE_EQ(e.vertices[2].longitud_acuerdo, 0.0);
  double z = 0, g = 0;
  evalua_eje_alzado_pi(e, 60.0, z, g);
  EXPECT_NEAR(z, 21.5, 1e-12);
  EXPECT_NEAR(g, 0.03, 1e-12);
}

TEST(AlzadoPasoInferior, SuperelevationIsInterpolatedInsideItsTableOnly) {
  const eje_alzado e =
      alzado_prueba_pi({{0, 0, 0}, {300, 0, 0}}, {{0, -2}, {100, -2}, {200, 4}}, {{50, 3}});
  struct Caso {
    double pk;
    bool definido;
    double valor;
  };
  for (const Caso& c : {Caso{0, true, -0.02}, Caso{100, true, -0.02}, Caso{150, true, 0.01},
                        Caso{200, true, 0.04}, Caso{-1, false, -1000}, Caso{200.5, false, -1000}}) {
    bool definido = !c.definido;
    EXPECT_NEAR(interpola_peralte_pi(e.peralte_izq, e.num_peralte_izq, c.pk, definido), c.valor,
                1e-12)
        << c.pk;
    EXPECT_EQ(definido, c.definido) << c.pk;
  }
  // A table of one pair holds at its own Pk only; an empty table nowhere.
  bool definido = false;
  EXPECT_NEAR(interpola_peralte_pi(e.peralte_der, 1, 50.0, definido), 0.03, 1e-12);
  EXPECT_TRUE(definido);
  EXPECT_EQ(interpola_peralte_pi(e.peralte_der, 0, 50.0, definido), -1000.0);
  EXPECT_FALSE(definido);
}

TEST_F(PruebaPasoInferior, TheLateralElevationAppliesOnlyADefinedSuperelevation) {
  // Axis grade +1 % from (0, 100); left table -2 % over Pk 0-100; right +3 % over Pk 0-50.
  paso_inferior::TEjesAlzadoPi ejes;
  ejes[2] = alzado_prueba_pi({{0, 100, 0}, {200, 102, 0}}, {{0, -2}, {100, -2}}, {{0, 3}, {50, 3}});
  struct Caso {
    const char* lado;
    double distancia, pk, cota, peralte;
  };
  // z = 100 + 0.01·Pk, less p·distance.
  for (const Caso& c : {Caso{" i", -3.5, 40, 100.4 - 0.07, -0.02},
                        Caso{" d", 3.5, 40, 100.4 - 0.105, 0.03},
                        Caso{" d", 3.5, 80, 100.8, 0.0},     // beyond the right table
                        Caso{" x", 3.5, 40, 100.4, 0.0}}) {  // no such side
    double z = 0, p = 1, g = 0;
    calcula_cota_lateral_pi(2, c.lado, ejes, c.distancia, c.pk, z, p, g);
    EXPECT_NEAR(z, c.cota, 1e-9) << c.lado << " " << c.pk;
    EXPECT_NEAR(p, c.peralte, 1e-12) << c.lado << " " << c.pk;
    EXPECT_NEAR(g, 0.01, 1e-12) << c.lado << " " << c.pk;
  }
  EXPECT_TRUE(memo_pi.empty());
}

TEST_F(PruebaPasoInferior, APkPastTheLastVertexIsToldAndKeepsTheLastGrade) {
  const eje_alzado e = alzado_prueba_pi({{0, 50, 0}, {200, 54, 5000}, {400, 50, 0}});
  double z = 0, g = 0;
  evalua_eje_alzado_pi(e, 450.0, z, g);
  EXPECT_NEAR(z, 49.0, 1e-9);
  EXPECT_NEAR(g, -0.02, 1e-12);
  EXPECT_EQ(memo_pi, std::vector<std::string>{"Trazado en alzado incorrecto"});
}

namespace {

std::string lineas_a_cp1252_pi(const std::vector<std::string>& lineas, const std::string& fin) {
  std::string t;
  for (const auto& l : lineas) t += l + "\r\n";
  return utf8_a_cp1252(t + fin);
}

// The program's page head of a singular-points listing, down to the axis line.
std::vector<std::string> cabecera_alzado_pi(const std::string& eje) {
  const std::string raya = "     " + std::string(74, '_');
  return {"      " + LineaOrganizacion,
          "      Programa - Definición Geométrica y Encaje de Cajones (Versión )",
          "",
          "      obra",
          "",
          "     LISTADO DE PUNTOS SINGULARES EJES EN ALZADO",
          "",
          raya,
          "       Nº      Pk          TE       Cota TE     pE[%]      Long       Kv            ",
          "               Cota        TS       Cota TS     pS[%]     Flecha     Theta[%]        "
          "       ",
          raya,
          "",
          "     " + eje,
          ""};
}

std::vector<std::string> cabecera_peraltes_pi() {
  const std::string raya = "     " + std::string(74, '_');
  return {"",
          "     Peraltes: ",
          raya,
          "        Peralte Izq                      Peralte Der",
          "        Tramo      Pk        Per[%]      Tramo      Pk        Per[%] ",
          raya,
          ""};
}

// The shared listing head of ".A02" with an empty project title, and the page head after it.
std::vector<std::string> cabecera_intervalo_pi(const std::string& eje) {
  const std::string raya = "     " + std::string(74, '_');
  return {"     " + LineaOrganizacion,
          "     Zizizodu RAp|Módulo ROvEd - Cálculo de Armaduras en Secciónes Tipo Cajón ",
          "                 |ED 2.81 - 12.11.2009 - ",
          "",
          "",
          "     LISTADO DE PUNTOS A INTERVALO CONSTANTE",
          "",
          "",
          "     LEYENDA: *    -> no est\u00a0 definido el peralte en este P.K",
          "              pdte -> pendiente del eje",
          "              per_i-> peralte izquierdo asociado al eje",
          "              per_d-> peralte derecho asociado al eje",
          raya,
          "       Nº        Pk         Cota        pdte        per_i      per_d",
          "                [m]         [m]         [%]         [%]        [%]               ",
          raya,
          "",
          "     " + eje,
          ""};
}

void anade_pi(std::vector<std::string>& a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
}

}  // namespace

// The listings written alone, without the reading run that takes the project's title: the
// shared head has no title, hence no date and time lines.
class ListadosAlzadoPasoInferior : public PruebaPasoInferior {};

TEST_F(ListadosAlzadoPasoInferior, TheSingularPointsListingShowsBothSets) {
  genera_listado_alzado_pi("obra", CarpetaProyecto);
  // Upper: +4 % then -2 %, kv 2000: L 120, TE 40 (z 101.6), TS 160 (z 102.8); at the vertex
  // z = 104 - 60²/4000 = 103.1 with grade 4 - 60/20 = 1 %, mid-ordinate 0.9.
  // Lower: +1 % then -1 %, kv 3000: L 60, TE 30 (z 90.3), TS 90 (z 90.3); at the vertex
  // z = 90.6 - 30²/6000 = 90.45 with grade 0, mid-ordinate 0.15.
  std::vector<std::string> l = cabecera_alzado_pi("Eje sup no. 1: Rasante superior");
  anade_pi(l, {"       1        0.000",
               "              100.000       0.000   100.000    4.0000",
               "",
               "       2      100.000      40.000   101.600    4.0000   120.000   -2000.000",
               "              104.000     160.000   102.800   -2.0000     0.900     -6.0000",
               "",
               "       3      250.000     250.000   101.000   -2.0000",
               "              101.000"});
  anade_pi(l, cabecera_peraltes_pi());
  anade_pi(l, {"         1         0.000    -2.000        1         0.000    -2.000",
               "         2       250.000    -2.000        2       250.000    -3.000",
               "\f"});
  anade_pi(l, cabecera_alzado_pi("Eje inf no. 1: Rasante inferior"));
  anade_pi(l, {"       1        0.000",
               "               90.000       0.000    90.000    1.0000",
               "",
               "       2       60.000      30.000    90.300    1.0000    60.000   -3000.000",
               "               90.600      90.000    90.300   -1.0000     0.150     -2.0000",
               "",
               "       3      200.000     200.000    89.200   -1.0000",
               "               89.200"});
  anade_pi(l, cabecera_peraltes_pi());
  anade_pi(l, {"         1         0.000    -2.000        1         0.000    -2.000",
               "         2       200.000    -2.000        2       200.000    -2.000"});
  EXPECT_EQ(lee_bytes("obra.A01"), lineas_a_cp1252_pi(l, ""));
}

TEST_F(ListadosAlzadoPasoInferior, ExtraRightPairsAndAMissingLowerSetKeepTheirLayout) {
  // Three right pairs against one left pair; no lower alignment: the form feed still follows.
  escribe_lineas_pi("obra", {"Titulo", "**TRAZADO_ALZADO_SUP", "1", "Sola", "2", "0 10", "100 11",
                             "1", "0 -2", "3", "0 -2", "50 -2.5", "100 -3",
                             "**TRAZADO_ALZADO_INF", "0"});
  genera_listado_alzado_pi("obra", CarpetaProyecto);
  std::vector<std::string> l = cabecera_alzado_pi("Eje sup no. 1: Sola");
  anade_pi(l, {"       1        0.000",
               "               10.000       0.000    10.000    1.0000",
               "",
               "       2      100.000     100.000    11.000    1.0000",
               "               11.000"});
  anade_pi(l, cabecera_peraltes_pi());
  anade_pi(l, {"         1         0.000    -2.000        1         0.000    -2.000",
               "                                              1    50.000    -2.500",
               "                                              2   100.000    -3.000",
               "\f"});
  EXPECT_EQ(lee_bytes("obra.A01"), lineas_a_cp1252_pi(l, ""));
}

TEST_F(ListadosAlzadoPasoInferior, NoAlignmentWritesNoVerticalListing) {
  escribe_lineas_pi("obra", {"Titulo", "**TRAZADO_ALZADO_SUP", "0", "**TRAZADO_ALZADO_INF", "0",
                             "**DEF_BORDE_DERECHO", "0", "**DEF_BORDE_IZQUIERDO", "0"});
  genera_listado_alzado_pi("obra", CarpetaProyecto);
  EXPECT_EQ(genera_listado_intervalo_pi("obra", CarpetaProyecto, 5.0), "5");
  EXPECT_FALSE(existe_archivo_pi(CarpetaProyecto, "obra", "A01"));
  EXPECT_FALSE(existe_archivo_pi(CarpetaProyecto, "obra", "A02"));
}

TEST_F(ListadosAlzadoPasoInferior, TheIntervalListingRunsAlongTheBordersUpToTheLastVertex) {
  EXPECT_EQ(genera_listado_intervalo_pi("obra", CarpetaProyecto, 5.0), "5");
  // Borders over Pk 0-500 on axis 1, last vertex at 250: Pk 0, 5, ..., 250. On the crest
  // (Pk 40-160) z = 101.6 + 0.04x - x²/4000 and g = 4 - x/20 % with x = Pk - 40; left -2 %,
  // right -2 - Pk/250 %.
  std::vector<std::string> l = cabecera_intervalo_pi("Eje no. 1: Rasante superior");
  for (int i = 0; i <= 50; ++i) {
    const double pk = 5.0 * i;
    double z = 0, g = 0;
    if (pk <= 40) {
      z = 100.0 + 0.04 * pk, g = 4.0;
    } else if (pk <= 160) {
      const double x = pk - 40.0;
      z = 101.6 + 0.04 * x - x * x / 4000.0, g = 4.0 - x / 20.0;
    } else {
      z = 104.0 - 0.02 * (pk - 100.0), g = -2.0;
    }
    char linea[120];
    std::snprintf(linea, sizeof linea, "     %4d%12.3f%11.3f%12.3f%13.3f%13.3f", i + 1, pk, z, g,
                  -2.0, -2.0 - pk / 250.0);
    l.push_back(linea);
  }
  l.push_back("");
  EXPECT_EQ(lee_bytes("obra.A02"), lineas_a_cp1252_pi(l, "     "));
  // The legend's blank after "est" is the no-break space, byte 0xA0.
  EXPECT_NE(lee_bytes("obra.A02").find("no est\xA0 definido"), std::string::npos);
}

TEST_F(ListadosAlzadoPasoInferior, TheIntervalListingMarksUndefinedSuperelevations) {
  // Borders of axis 1 over Pk 10-42 (two rows), none for axis 2; the right table starts at Pk 20.
  escribe_lineas_pi("obra", {"Titulo", "**DEF_BORDE_DERECHO", "1", "1 10 30 6 0",
                             "**DEF_BORDE_IZQUIERDO", "1", "1 20 42 -6 0",
                             "**TRAZADO_ALZADO_SUP", "2",
                             "Primera", "2", "0 10", "100 11", "2", "0 -2", "100 -2", "2", "20 -2",
                             "100 -2",
                             "Segunda", "2", "0 10", "100 11", "0", "0"});
  genera_listado_intervalo_pi("obra", CarpetaProyecto, 5.0);
  std::vector<std::string> l = cabecera_intervalo_pi("Eje no. 1: Primera");
  anade_pi(l, {
                  "        1      10.000     10.100       1.000       -2.000         *   ",
                  "        2      15.000     10.150       1.000       -2.000         *   ",
                  "        3      20.000     10.200       1.000       -2.000       -2.000",
                  "        4      25.000     10.250       1.000       -2.000       -2.000",
                  "        5      30.000     10.300       1.000       -2.000       -2.000",
                  "        6      35.000     10.350       1.000       -2.000       -2.000",
                  "        7      40.000     10.400       1.000       -2.000       -2.000",
                  "",
              });
  // The second page's form feed follows the first page's closing blanks on their line; the second
  // axis has no border rows and so no points.
  l.push_back("     \f");
  anade_pi(l, cabecera_intervalo_pi("Eje no. 2: Segunda"));
  l.push_back("");
  const std::string esperado = lineas_a_cp1252_pi(l, "     ");
  EXPECT_EQ(lee_bytes("obra.A02"), esperado);
}

// Border rows of axis 1 that together cover more than 10 km up to the last vertex: the run stops
// before the listing is created, naming the blocks, the axis and the stretch.
TEST_F(ListadosAlzadoPasoInferior, TheIntervalListingRefusesAStretchLongerThanAnyRoad) {
  escribe_lineas_pi("obra", {"Titulo", "**DEF_BORDE_DERECHO", "1", "1 -990000 30 6 0",
                             "**DEF_BORDE_IZQUIERDO", "0", "**TRAZADO_ALZADO_SUP", "1", "Primera",
                             "2", "0 10", "100 11", "0", "0"});
  try {
    genera_listado_intervalo_pi("obra", CarpetaProyecto, 5.0);
    ADD_FAILURE() << "no se detuvo";
  } catch (const Detencion& e) {
    EXPECT_EQ(std::string(e.what()),
              "**DEF_BORDE_DERECHO/**DEF_BORDE_IZQUIERDO: tramo del eje 1 = 990030 m, máximo "
              "10000 m en el archivo de datos del paso inferior " +
                  ruta_pantalla(CarpetaProyecto + "\\obra"));
  }
  EXPECT_FALSE(existe_archivo_pi(CarpetaProyecto, "obra", "A02"));
}
