// The prestress in plan: the row texts of the definition table worked by hand (points on and off a
// family, first and later blocks, wide abscissas, long values), the whole table of a small job
// read back from its script, and the cables in plan of a ten-cable family (blocks of 8 and 2):
// the scratch file's blocks byte for byte, the labels m ... 1, the cable points at their offset
// along the section line, and the scratch file gone, also when the copy stops on a bad number.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "common/cp1252.hpp"
#include "common/errores.hpp"
#include "drawings/decks/cables_planta_tablero.hpp"
#include "drawings/decks/datos_tablero.hpp"
#include "drawings/decks/definicion_planta_pretensado_tablero.hpp"
#include "drawings/decks/geometria_tablero.hpp"
#include "drawings/decks/lectura_geometria_tablero.hpp"
#include "drawings/decks/tests/ayuda_tablero.hpp"
#include "drawings/decks/tests/obra_geometria_tablero.hpp"
#include "drawings/decks/tests/obra_tablero.hpp"
#include "drawings/shell/escritor_cdl.hpp"

namespace {

struct TextoPlantaPrueba {
  double x = 0.0, y = 0.0;
  std::string texto;
};

std::vector<TextoPlantaPrueba> textos_planta_prueba(const std::vector<std::string>& lineas) {
  std::vector<TextoPlantaPrueba> r;
  for (const std::string& l : lineas) {
    TextoPlantaPrueba t;
    if (std::sscanf(l.c_str(), "TEXT %lf,%lf,", &t.x, &t.y) != 2) continue;
    const auto a = l.find('"');
    t.texto = cp1252_a_utf8(l.substr(a + 1, l.find('"', a + 1) - a - 1));
    r.push_back(t);
  }
  return r;
}

// The horizontal LINEs of a script: their level and ends.
struct LineaPlantaPrueba {
  double x1, y1, x2, y2;
};
std::vector<LineaPlantaPrueba> lineas_planta_prueba(const std::vector<std::string>& lineas) {
  std::vector<LineaPlantaPrueba> r;
  for (const std::string& l : lineas) {
    LineaPlantaPrueba s{};
    double z1 = 0, z2 = 0;
    if (std::sscanf(l.c_str(), "LINE %lf,%lf,%lf,%lf,%lf,%lf", &s.x1, &s.y1, &z1, &s.x2, &s.y2,
                    &z2) == 6)
      r.push_back(s);
  }
  return r;
}

struct CasoFilaDefinicion {
  double x;
  std::vector<double> valores;
  double inicial, final_familia;
  bool primer_grupo;
  std::string fila;
};

TEST(FilaDefinicionPretensado, ColumnasDeAnchoFijo) {
  const std::vector<CasoFilaDefinicion> casos = {
      {5.0, {1.5, 2.25, -0.125}, 0, 20, true, "    5.00  1.500   2.250   -0.125  "},
      {10.0, {1.5, 2.25, -0.125}, 0, 20, true, "   10.00  1.500   2.250   -0.125  "},
      {25.0, {1.5, 2.25, -0.125}, 0, 20, true, "   25.00     -       -       -"},
      {5.0, {1.5, 2.25, -0.125}, 10, 20, true, "    5.00     -       -       -"},
      {100.0, {1.5}, 0, 200, true, "   100.00  1.500   "},
      {3.0, {12345.678}, 0, 20, true, "    3.00  12345.67"},
      // Later blocks of a family: no abscissa column.
      {5.0, {1.5, 2.25}, 0, 20, false, "  1.500   2.250   "},
      {25.0, {1.5, 2.25}, 0, 20, false, "     -       -"},
      {15.0, {1.5}, 0, 20, false, "  1.500   "},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(compone_fila_definicion_pretensado(c.x, c.valores, c.inicial, c.final_familia,
                                                 c.primer_grupo),
              c.fila)
        << c.x;
  }
}

class DefinicionPlantaPretensado : public PruebaTablero {
 protected:
  // The data file: one family from 0 to 10 of `cables` cables, and the geometry blocks of the
  // test deck; the cable geometry file of `puntos` points.
  void escribe_datos_planta(int cables, int puntos) {
    std::vector<std::string> l = {"**PRETENSADO", "1", "0.00 1.20 0.00", "1", "1 0.50 10.00",
                                  "0.30 0.10", "1500.0 0.0 4.2 1", "0.19 0.002 6.0",
                                  "*ASIGNACION_CABLES_A_TIPOS", std::to_string(cables) + " 1", "A",
                                  "B", "C"};
    for (const auto& g : obra_bloques_geometria_tablero()) l.push_back(g);
    l.push_back("**FIN");
    escribe_lineas_tablero("obra.dat", l);
    std::vector<std::string> prl = {"**DEF_GEOM_PRET", "Cable nº 1"};
    char b[80];
    for (int p = 1; p <= puntos; ++p) {
      std::snprintf(b, sizeof b, "%12d %9.3f %9.3f", p, 5.0 * (p - 1), 0.5);
      prl.push_back(b);
    }
    escribe_lineas_tablero("obra.Prl", prl);
  }
  // The cable listing: family 1 in blocks of 8, points at 5 m steps, cable c at point p given by
  // `valor`.
  template <class V>
  void escribe_listado_planta(int cables, int puntos, V valor) {
    std::vector<std::string> l = {"LISTADO DE CABLES"};
    char b[40];
    for (int primero = 1; primero <= cables; primero += 8) {
      l.push_back("Cables de la familia nº 1");
      l.push_back("  uno");
      l.push_back("  dos");
      l.push_back("SECCION   CABLE " + std::to_string(primero) + "  CABLE " +
                  std::to_string(primero + 1));
      l.push_back("  (m)       (m)        (m)");
      l.push_back("  ----");
      for (int p = 1; p <= puntos; ++p) {
        std::snprintf(b, sizeof b, "%8.2f", 5.0 * (p - 1));
        std::string linea = b;
        for (int c = primero; c <= std::min(primero + 7, cables); ++c) {
          std::snprintf(b, sizeof b, " %9.4f", valor(c, p));
          linea += b;
        }
        l.push_back(linea);
      }
    }
    escribe_lineas_tablero("obraR.rep", l);
  }
  std::vector<std::string> lineas;
};

TEST_F(DefinicionPlantaPretensado, TablaDeDefinicionDeUnaFamiliaDeTresCables) {
  escribe_datos_planta(3, 5);
  escribe_listado_planta(3, 5, [](int c, int p) { return c + p / 10.0; });
  TArchivoTexto f;
  abre_archivo_cdl(f, "-E1");
  auto familias = std::make_unique<Reg_FamiliasCables>();
  Reg_ExtremosDibujo extremos;
  Reg_AtribDXF atrib;
  dibuja_definicion_pretensado_planta(f, atrib, *familias, extremos, 1, 5, 1, 2);
  cierra_archivo_cdl(f);
  lineas = lineas_host(host("obra-E1.CDL"));
  ASSERT_GE(lineas.size(), 4u);
  EXPECT_EQ(lineas[1], "REM DEF.PRET.PLANTA");
  EXPECT_EQ(lineas[lineas.size() - 3], "REM FINAL.DEF.PRET.PLANTA");

  const auto ts = textos_planta_prueba(lineas);
  std::vector<std::string> textos;
  for (const auto& t : ts) textos.push_back(t.texto);
  const std::vector<std::string> esperados = {
      "    DEFINICION DEL PRETENSADO EN PLANTA",
      "     Cables de la familia nº 1",
      "SECCION   CABLE 1  CABLE 2",
      "  (m)       (m)        (m)",
      "    0.00  1.100   2.100   3.100   ",
      "    5.00  1.200   2.200   3.200   ",
      "   10.00  1.300   2.300   3.300   ",
      // Off the family (it ends at 10).
      "   15.00     -       -       -",
      "   20.00     -       -       -",
      " SECCION ",
      "   1", "   2", "   3", "   4", "   5"};
  EXPECT_EQ(textos, esperados);
  // Rows at 70 - 7.5 x 0.4 = 67 down by 0.4; the point column level with them.
  ASSERT_EQ(ts.size(), esperados.size());
  EXPECT_NEAR(ts[4].y, 67.0, 1e-9);
  EXPECT_NEAR(ts[8].y, 65.4, 1e-9);
  EXPECT_NEAR(ts[14].y, 65.4, 1e-9);
  EXPECT_NEAR(ts[14].x, 80.0 - 9 * 0.2, 1e-9);

  // The frame: bottom 0.2 under the last row; the right border after the longest row (34
  // characters), not the last one (30), which would cut the values of the rows on the family.
  bool fondo = false, derecha = false;
  for (const auto& s : lineas_planta_prueba(lineas)) {
    if (std::fabs(s.y1 - 65.2) < 1e-9 && std::fabs(s.y2 - 65.2) < 1e-9) {
      fondo = true;
      EXPECT_NEAR(s.x1, 78.2, 1e-9);
      EXPECT_NEAR(s.x2, 80.0 + 34 * 0.2, 1e-9);
    }
    if (s.x1 == s.x2 && std::fabs(s.x1 - (80.0 + 34 * 0.2)) < 1e-9) derecha = true;
  }
  EXPECT_TRUE(fondo);
  EXPECT_TRUE(derecha);
}

// Offsets of the cables in plan: 0 at the deck ends, elsewhere 0.1 c + 0.01 p.
double desplazamiento_planta_prueba(int c, int p) {
  return p == 1 || p == 13 ? 0.0 : 0.1 * c + 0.01 * p;
}

class CablesPlantaPretensado : public DefinicionPlantaPretensado {
 protected:
  // The test deck of 2 spans of 3 divisions (7 sections, 13 points) and a family of 10 cables.
  void escribe_obra_cables() {
    escribe_datos_planta(10, 13);
    escribe_lineas_tablero("obra.re1", obra_replanteo_planta_tablero());
    escribe_lineas_tablero("obra.Int", obra_secciones_intermedias_tablero());
    escribe_lineas_tablero("obra.Rio", obra_secciones_riostra_tablero());
    escribe_lineas_tablero("obra.Re0", obra_replanteo_tablero());
    escribe_listado_planta(10, 13, desplazamiento_planta_prueba);
  }
};

TEST_F(CablesPlantaPretensado, CopiaEnBloquesDeOchoConSusCabeceras) {
  escribe_obra_cables();
  auto familias = std::make_unique<Reg_FamiliasCables>();
  familias->numero_familias = 1;
  familias->puntos_cable = 13;
  familias->cables_familia[1] = 10;
  convierte_rep_a_t_r_rep(*familias);
  const auto t = lineas_host(host("T_r_rep.txt"));
  ASSERT_EQ(t.size(), 28u);
  EXPECT_EQ(t[0], "8 13");
  EXPECT_EQ(t[1], "1 0.0000 0.0000 0.0000 0.0000 0.0000 0.0000 0.0000 0.0000 ");
  EXPECT_EQ(t[2], "2 0.1200 0.2200 0.3200 0.4200 0.5200 0.6200 0.7200 0.8200 ");
  EXPECT_EQ(t[14], "2 13");
  EXPECT_EQ(t[16], "2 0.9200 1.0200 ");
  EXPECT_EQ(t[27], "13 0.0000 0.0000 ");
}

TEST_F(CablesPlantaPretensado, CurvasConSusNumerosYArchivoTemporalBorrado) {
  escribe_obra_cables();
  TArchivoTexto f;
  abre_archivo_cdl(f, "-F1");
  auto familias = std::make_unique<Reg_FamiliasCables>();
  auto secciones = std::make_unique<Reg_SeccionesTablero>();
  Reg_AtribDXF atrib;
  atrib.AlturaTexto = 0.3;
  dibuja_cables_planta(f, *familias, *secciones, 2, 3, 1, atrib);
  cierra_archivo_cdl(f);
  EXPECT_FALSE(std::filesystem::exists(host("T_r_rep.txt")));
  lineas = lineas_host(host("obra-F1.CDL"));

  const auto ts = textos_planta_prueba(lineas);
  std::vector<std::string> numeros;
  for (const auto& t : ts) numeros.push_back(t.texto);
  EXPECT_EQ(numeros, (std::vector<std::string>{"8", "7", "6", "5", "4", "3", "2", "1", "2", "1"}));
  // Sections 1 and 7 carry no offset: every curve runs through sections 2 to 6.
  int curvas = 0;
  for (const auto& l : lineas) {
    if (l.rfind("SPLINE ", 0) == 0) {
      ++curvas;
      EXPECT_EQ(l.rfind("SPLINE P2NN, SPLTMP, 5 ,", 0), 0u) << l;
    }
  }
  EXPECT_EQ(curvas, 10);

  // Cable 8 of the first block (label "1") ends at section 6 (point 11), 0.8 + 0.11 from the axis
  // along the section line, whose azimuth is 206 grads: not stretched by the skew.
  Reg_SeccionesTablero leidas;
  inicializa_secciones_tablero(leidas, 7);
  lee_secciones_tablero(2, 3, leidas);
  double xe = 0, ye = 0;
  calcula_borde_seccion_planta(6, 1, "SUP", leidas, xe, ye);
  const double a = (100.0 - 206.0) * std::numbers::pi / 200.0;
  EXPECT_NEAR(ts[7].x, xe + 0.91 * std::cos(a), 1e-4);
  EXPECT_NEAR(ts[7].y, ye + 0.91 * std::sin(a), 1e-4);
}

TEST_F(CablesPlantaPretensado, UnNumeroMalFormadoDetieneYBorraElTemporal) {
  escribe_obra_cables();
  std::string rep = lee_bytes("obraR.rep");
  rep.replace(rep.find("0.1300"), 6, "0.1x00");
  escribe_bytes("obraR.rep", rep);
  TArchivoTexto f;
  abre_archivo_cdl(f, "-F1");
  auto familias = std::make_unique<Reg_FamiliasCables>();
  auto secciones = std::make_unique<Reg_SeccionesTablero>();
  Reg_AtribDXF atrib;
  EXPECT_THROW(dibuja_cables_planta(f, *familias, *secciones, 2, 3, 1, atrib), ErrorES);
  EXPECT_FALSE(std::filesystem::exists(host("T_r_rep.txt")));
}

}  // namespace

namespace {

class PlantaPretensadoObraTablero : public PruebaObraTablero {
 protected:
  std::vector<std::string> dibuja_cables_obra() {
    TArchivoTexto f;
    abre_archivo_cdl(f, "-F1");
    auto familias = std::make_unique<Reg_FamiliasCables>();
    auto secciones = std::make_unique<Reg_SeccionesTablero>();
    Reg_AtribDXF atrib;
    dibuja_cables_planta(f, *familias, *secciones, 2, 4, 2, atrib);
    cierra_archivo_cdl(f);
    return lineas_host(host("obra-F1.CDL"));
  }
};

// The joined project: family 1 (12 cables, 0 to 30) and family 2 (10 cables, 30 to 60).
TEST_F(PlantaPretensadoObraTablero, DefinicionEnPlantaDeLasDosFamilias) {
  prepara_obra_tablero();
  TArchivoTexto f;
  abre_archivo_cdl(f, "-E1");
  auto familias = std::make_unique<Reg_FamiliasCables>();
  Reg_ExtremosDibujo extremos;
  Reg_AtribDXF atrib;
  dibuja_definicion_pretensado_planta(f, atrib, *familias, extremos, 2, 17, 2, 4);
  cierra_archivo_cdl(f);
  const auto lineas = lineas_host(host("obra-E1.CDL"));
  const auto ts = textos_planta_prueba(lineas);
  std::vector<std::string> textos;
  for (const auto& t : ts) textos.push_back(t.texto);
  const auto tiene = [&](const std::string& t) {
    return std::find(textos.begin(), textos.end(), t) != textos.end();
  };
  EXPECT_TRUE(tiene("     Cables de la familia nº 1"));
  EXPECT_TRUE(tiene("     Cables de la familia nº 2"));
  // Family 1, first block: a point on it and a point past its end.
  EXPECT_TRUE(tiene("    0.00  -3.100  -2.700  -1.400  -1.000  -0.600  -0.200  0.200   0.600   "));
  EXPECT_TRUE(tiene("   33.75     -       -       -       -       -       -       -       -"));
  // Family 1, second block (cables 9 to 12): no abscissa column.
  EXPECT_TRUE(tiene("  1.000   1.400   2.700   3.100   "));
  // Family 2, second block (cables 9 and 10), a point before its start.
  EXPECT_TRUE(tiene("     -       -"));
  EXPECT_FALSE(memo_tiene_tablero("Error"));

  // One separator, between the two families, down to the bottom border 70 - 2.8 - 17 x 0.4.
  int separadores = 0;
  for (const auto& s : lineas_planta_prueba(lineas)) {
    if (s.x1 == s.x2 && std::fabs(s.y1 - 69.6) < 1e-9) {
      ++separadores;
      EXPECT_NEAR(s.y2, 60.4, 1e-9);
    }
  }
  EXPECT_EQ(separadores, 1);
}

TEST_F(PlantaPretensadoObraTablero, CablesDeLasDosFamiliasEnPlanta) {
  prepara_obra_tablero();
  const auto lineas = dibuja_cables_obra();
  EXPECT_FALSE(std::filesystem::exists(host("T_r_rep.txt")));
  const auto ts = textos_planta_prueba(lineas);
  std::vector<std::string> numeros;
  for (const auto& t : ts) numeros.push_back(t.texto);
  EXPECT_EQ(numeros, (std::vector<std::string>{"8", "7", "6", "5", "4", "3", "2", "1",
                                                "4", "3", "2", "1",
                                                "8", "7", "6", "5", "4", "3", "2", "1",
                                                "2", "1"}));
  // Family 1 runs over sections 1 to 5: cable 1 (the first label) ends at section 5 (x = 30),
  // 3.10 from the axis on the side opposite to SUP.
  Reg_SeccionesTablero secciones;
  inicializa_secciones_tablero(secciones, 9);
  lee_secciones_tablero(2, 4, secciones);
  double x = 0, y = 0;
  calcula_punto_seccion_planta(5, "SUP", secciones, -3.10, x, y);
  ASSERT_FALSE(ts.empty());
  EXPECT_NEAR(ts[0].x, x, 1e-4);
  EXPECT_NEAR(ts[0].y, y, 1e-4);
}

TEST_F(PlantaPretensadoObraTablero, EnTableroEsviadoElDesplazamientoNoSeAlarga) {
  OpcionesObraTablero o;
  o.esviada = true;
  prepara_obra_tablero(o);
  const auto ts = textos_planta_prueba(dibuja_cables_obra());
  Reg_SeccionesTablero secciones;
  inicializa_secciones_tablero(secciones, 9);
  lee_secciones_tablero(2, 4, secciones);
  double xe = 0, ye = 0;
  calcula_borde_seccion_planta(5, 1, "SUP", secciones, xe, ye);
  ASSERT_FALSE(ts.empty());
  // Along the section line (azimuth 220 grads), 3.10 away: not 3.10 / cos(20 grads).
  const double a = (100.0 - 220.0) * std::numbers::pi / 200.0;
  EXPECT_NEAR(ts[0].x, xe - 3.10 * std::cos(a), 1e-4);
  EXPECT_NEAR(ts[0].y, ye - 3.10 * std::sin(a), 1e-4);
}

}  // namespace
