// Load test of the twin-girder program: the point loads of the test trucks placed from the
// setting-out by hand (rotation with the stored pi 3.14159, eccentricity, mirrored axles), and
// the evaluation listings ".SCR", ".PDC" and ".DCR" on hand-made result texts whose ratios and
// deflections are worked out by hand below.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "bridges/twin_girder/datos_prueba_carga_bj.hpp"
#include "bridges/twin_girder/prueba_carga_bj.hpp"
#include "common/archivo_texto.hpp"
#include "common/errores.hpp"
#include "common/listados.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"

namespace {

constexpr double pcg_pi = 3.14159;  // the value the load files are written with

std::string pcg_real(double x) {
  char b[64];
  std::snprintf(b, sizeof b, "%.6f", x);
  return b;
}

// Three axles of 10, 12 and 14 t (front to rear), 1.50 m and 3.00 m apart, 7.00 m long with a
// front overhang of 1.00 m: D_tras = 7.00 - 1.00 - 4.50 = 1.50 m.
const std::string pcg_camion_tres =
    "**CAMION_TIPO_PDC\r\n3\r\n10 12 14\r\n1.5 3.0\r\n1.80\r\n2.50\r\n7.00\r\n1.00\r\n";
// One axle of 20 t, 6.00 m long, front overhang 2.50 m: D_tras = 3.50 m.
const std::string pcg_camion_uno =
    "**CAMION_TIPO_PDC\r\n1\r\n20\r\n\r\n1.80\r\n2.50\r\n6.00\r\n2.50\r\n";

class PruebaCargaBJ : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    CarpetaProyecto = sistema() + "\\";
    ArchivoDatos = sistema("obra.RUd");
    BaseObra = sistema("obra");
    NombreObra = "obra";
    CarpetaKalmor = sistema("k4");  // the folder of the frame program's jobs exists
    std::filesystem::create_directories(host("k4"));
    TituloProyecto = "Viaducto de prueba";
    reinicia_datos_prueba_carga_bj();
  }
  void TearDown() override {
    reinicia_datos_prueba_carga_bj();
    PruebaConCarpeta::TearDown();
  }

  // The job: two girders, `vanos` spans of `divisiones` bars, the truck and the tests; the
  // setting-out of a straight deck along +Y with stations every 10 m from chainage 1200 and the
  // axis azimuth `azimut` as stored (the local system turns it by 300 g); the top-slab centre of
  // gravity of section 1 at 0.35 m.
  void escribe_obra(int vanos, int divisiones, const std::string& camion,
                    const std::string& pruebas, double azimut = 350.0) {
    escribe_bytes("obra.RUd", "Viaducto de prueba\r\n[TABLERO VIGAS BJ m]\r\n2\r\n1.5 1.5\r\n"
                              "**DATOS_GENERALES\r\n" +
                                  std::to_string(vanos) + " " + std::to_string(divisiones) +
                                  "\r\n" + camion + pruebas);
    std::string re1 = "Replanteo\r\n**REPLANTEO_EN_PLANTA\r\n";
    for (int i = 1; i <= vanos * divisiones + 1; ++i)
      re1 += std::to_string(i) + " " + pcg_real(1200.0 + 10.0 * (i - 1)) + " 1000.0 " +
             pcg_real(2000.0 + 10.0 * (i - 1)) + " " + pcg_real(azimut) + " " +
             pcg_real(azimut + 300.0) + " 12.0 0.0\r\n";
    escribe_bytes("obra.RE1", re1);
    escribe_bytes("obra.CDG", "[CENTROS DE GRAVEDAD]\r\n\r\n\r\n\r\n\r\n\r\n"
                              "1 0 0 0 0 0 0 0 0 0 0 0.35 0\r\n");
  }

  // The lines of a file of the folder, decoded.
  std::vector<std::string> lineas(const std::string& nombre) const {
    TArchivoTexto f;
    f.asigna(sistema(nombre));
    f.abre_lectura();
    std::vector<std::string> v;
    while (!f.fin_archivo()) v.push_back(f.lee_linea());
    f.cierra();
    return v;
  }
  std::string archivo_cargas(int i) const {
    return "k4/obra.K4P/INP/KMB_PDC" + std::to_string(i) + "_Recovery.LIN";
  }
};

// One expected point load: local position of its setting-out point j (x_j, 0), the distance d
// along the axis, the eccentricity e, the reduced azimuth and the axle load.
struct pcg_Carga {
  double xj, d, e, azimut, t;
};

// The real of 23 characters at `pos` (its leading blank dropped).
double pcg_numero(const std::string& l, std::size_t pos) {
  std::string c = l.substr(pos, 23);
  if (!c.empty() && c[0] == ' ') c.erase(0, 1);
  double v = 0.0;
  EXPECT_TRUE(convierte_real(c, v)) << l;
  return v;
}

// The eight lines of a point load, its numbers checked to 1e-9 m.
void pcg_compara_bloque(const std::vector<std::string>& l, std::size_t i, const pcg_Carga& c) {
  const double th = pcg_pi * c.azimut / 200.0;
  const double X = c.xj + c.d * std::sin(th) + c.e * std::cos(th);
  const double Y = c.d * std::cos(th) - c.e * std::sin(th);
  ASSERT_LT(i + 7, l.size());
  EXPECT_EQ(l[i], "     Punktlast /");
  ASSERT_EQ(l[i + 1].size(), 5u + 23 + 1 + 23 + 1 + 23 + 2) << l[i + 1];
  EXPECT_NEAR(pcg_numero(l[i + 1], 5), X, 1e-9) << "bloque en la línea " << i;
  EXPECT_NEAR(pcg_numero(l[i + 1], 29), Y, 1e-9) << "bloque en la línea " << i;
  EXPECT_EQ(l[i + 1].substr(52), " " + formatea_cientifico(99.65) + " /");  // 100 - 0.35
  EXPECT_EQ(l[i + 2], "     Reference 1 /");
  EXPECT_EQ(l[i + 3], "     Orient 3 /");
  EXPECT_EQ(l[i + 4], "     Value " + formatea_cientifico(-10.0 * c.t) + " /");
  EXPECT_EQ(l[i + 5], "     Show 1 /");
  EXPECT_EQ(l[i + 6], "     Flaeche 1");
  EXPECT_EQ(l[i + 7], "");
}

// Stored azimuth 350 g: 50 g in the local system, where station j lies at (10 (j - 1), 0).
// A "normal" truck at 5 m, 2 m to the right: its axles from the rear, 1 (10 t) at 5 + 1.5 = 6.5
// m, 2 (12 t) at 8.0 m and 3 (14 t) at 11.0 m. An "invertido" truck at 20 m, 1 m to the left:
// from the front edge, axle 3 (14 t) at 20 + 1.0 = 21.0 m, axle 2 at 24.0 m, axle 1 at 25.5 m.
TEST_F(PruebaCargaBJ, PlacesTheAxlesFromTheSettingOutTurnedAndOffsetByHand) {
  escribe_obra(1, 4, pcg_camion_tres,
               "**PRUEBA_DE_CARGA\r\n2\r\nDos camiones\r\n2\r\n0 5.0 2.0\r\n1 20.0 -1.0\r\n"
               "Sin camiones\r\n0\r\n");
  genera_acciones_prueba_carga(nullptr);

  const auto l = lineas(archivo_cargas(1));
  ASSERT_EQ(l.size(), 2u + 6 * 8 + 2);
  EXPECT_EQ(l[0], "F 'Prueba carga 1' B 'Modelo de ELST0' E 2 A A T G");
  EXPECT_EQ(l[1], "");
  const std::vector<pcg_Carga> esperadas = {
      {0.0, 6.5, 2.0, 50.0, 10.0},   {0.0, 8.0, 2.0, 50.0, 12.0},
      {10.0, 1.0, 2.0, 50.0, 14.0},  {20.0, 1.0, -1.0, 50.0, 14.0},
      {20.0, 4.0, -1.0, 50.0, 12.0}, {20.0, 5.5, -1.0, 50.0, 10.0}};
  for (std::size_t k = 0; k < esperadas.size(); ++k)
    pcg_compara_bloque(l, 2 + 8 * k, esperadas[k]);
  EXPECT_EQ(l[l.size() - 2], "");
  EXPECT_EQ(l.back(), "ENDE");

  // A test without trucks: its first line, two empty lines and "ENDE".
  EXPECT_EQ(lineas(archivo_cargas(2)),
            (std::vector<std::string>{"F 'Prueba carga 2' B 'Modelo de ELST0' E 2 A A T G", "",
                                      "", "ENDE"}));
}

// A one-axle truck sits at p + D_tras ("normal") or p + D_del ("invertido"); with a reduced
// azimuth of 0 the axis points along +Y: X = x_j + e, Y = d.
TEST_F(PruebaCargaBJ, OneAxleTruckInBothDirectionsAlongAnAxisOfAzimuthZero) {
  escribe_obra(1, 4, pcg_camion_uno,
               "**PRUEBA_DE_CARGA\r\n1\r\nUn eje\r\n2\r\n0 3.0 1.5\r\n1 3.0 1.5\r\n", 300.0);
  genera_acciones_prueba_carga(nullptr);
  const auto l = lineas(archivo_cargas(1));
  ASSERT_EQ(l.size(), 2u + 2 * 8 + 2);
  pcg_compara_bloque(l, 2, {0.0, 6.5, 1.5, 0.0, 20.0});   // 3.0 + 3.50
  pcg_compara_bloque(l, 10, {0.0, 5.5, 1.5, 0.0, 20.0});  // 3.0 + 2.50
}

// An axle before the deck (-4.0 + 3.50) or at its end (37.5 + 2.50, "invertido") has no
// setting-out point: the run stops naming it.
TEST_F(PruebaCargaBJ, AnAxleOffTheDeckStopsWithItsPosition) {
  const std::vector<std::tuple<std::string, std::string>> casos = {
      {"0 -4.0 0", "La carga 1 del camión 1 de la prueba de carga 1 está fuera del tablero "
                   "(-0.50 m del origen)"},
      {"1 37.5 0", "La carga 1 del camión 1 de la prueba de carga 1 está fuera del tablero "
                   "(40.00 m del origen)"}};
  for (const auto& [posicion, mensaje] : casos) {
    avisos_registrados().limpia();
    escribe_obra(1, 4, pcg_camion_uno,
                 "**PRUEBA_DE_CARGA\r\n1\r\nFuera\r\n1\r\n" + posicion + "\r\n");
    EXPECT_THROW(genera_acciones_prueba_carga(nullptr), Detencion) << posicion;
    EXPECT_EQ(ultimo_aviso(), mensaje);
    // The file holds its first two lines only.
    EXPECT_EQ(lineas(archivo_cargas(1)).size(), 2u) << posicion;
  }
}

// Without the setting-out both actions stop after the reader's message instead of placing loads
// and listing abscissas on an empty table.
TEST_F(PruebaCargaBJ, WithoutTheSettingOutBothActionsStop) {
  escribe_obra(1, 4, pcg_camion_uno, "**PRUEBA_DE_CARGA\r\n1\r\nUna\r\n1\r\n0 3.0 0\r\n");
  std::filesystem::remove(host("obra.RE1"));
  EXPECT_THROW(genera_acciones_prueba_carga(nullptr), Detencion);
  EXPECT_EQ(ultimo_aviso(), "No existe archivo .RE1. Ejecutar zizizodu RAp0");
  EXPECT_EQ(lineas(archivo_cargas(1)).size(), 2u);
  avisos_registrados().limpia();
  EXPECT_THROW(calcula_prueba_carga(nullptr, false), Detencion);
  EXPECT_EQ(ultimo_aviso(), "No existe archivo .RE1. Ejecutar zizizodu RAp0");
  EXPECT_FALSE(std::filesystem::exists(host("obra.PDC")));
}

// ---------------------------------------------------------------------------------------------
// Evaluation on one span of four bars and two girders. Points: element 1 (first section, node 1,
// x = 0), element 2 (last section, node 3, x = 20), element 3 (first section, node 3) and
// element 4 (last section, node 5, x = 40). Values at the sections that are not read are 999, so
// a wrong section shows.

// Per girder and point: dead load (= test load case 1) Vz and My, and the test's dz.
struct pcg_Punto {
  double vz, my, dz;
};
const pcg_Punto pcg_puntos[2][4] = {
    {{100, 0.6, 0.5}, {40, 300, 2.0}, {20, 450, 2.0}, {-100, 100, 0.5}},
    {{-50, -0.5, 0.2}, {-60, -400, -3.0}, {0, -40, -3.5}, {80, -80, -0.2}}};

int pcg_barra(int g, int e) { return 100000 + 1000 * g + e; }
bool pcg_primera(int e) { return e == 1 || e == 3; }

std::string pcg_fila(double vz, double my) {
  return " 0.000 0.000 " + pcg_real(vz) + " 0.000 " + pcg_real(my) + " 0.000";
}

// Envelope: Vz between -80 and 100 everywhere; My between -0.3 and 0.3 at point 1 (taken as -1
// and 1), between -400 and 500 elsewhere. Two sections a bar.
std::string pcg_envolvente(bool momentos) {
  std::string t = " Envolvente ELSSCFR\r\n\r\n";
  for (int g = 1; g <= 2; ++g)
    for (int e = 1; e <= 4; ++e) {
      for (int k = 0; k < 2; ++k) {
        const bool leida = (k == 0) == pcg_primera(e);
        double mn = 999, mx = 999;
        if (leida && momentos) {
          mn = e == 1 ? -0.3 : -400;
          mx = e == 1 ? 0.3 : 500;
        } else if (leida) {
          mn = -80;
          mx = 100;
        }
        const std::string fmin = momentos ? pcg_fila(0, mn) : pcg_fila(mn, 0);
        const std::string fmax = momentos ? pcg_fila(0, mx) : pcg_fila(mx, 0);
        t += (k == 0 ? " " + std::to_string(pcg_barra(g, e)) : std::string()) +
             " ELSSCFR/3 " + pcg_real(10.0 * k) + fmin + "\r\n";
        t += " ELSSCFR/4" + fmax + "\r\n --- \r\n";
      }
      t += "\r\n";
    }
  return t;
}

// Node table of forces or displacements: three lines a bar (start, mid, end), then an empty line.
std::string pcg_nudos(const std::string& caso, bool desplazamientos) {
  std::string t = " Resultados " + caso + "\r\n\r\n";
  for (int g = 1; g <= 2; ++g)
    for (int e = 1; e <= 4; ++e) {
      for (int k = 0; k < 3; ++k) {
        const bool leida = (k == 0 && pcg_primera(e)) || (k == 2 && !pcg_primera(e));
        const pcg_Punto& p = pcg_puntos[g - 1][e - 1];
        const std::string fila =
            desplazamientos
                ? " 0.000 0.000 " + pcg_real(leida ? p.dz : 999) + " 0.000 0.000 0.000"
                : pcg_fila(leida ? p.vz : 999, leida ? p.my : 999);
        t += (k == 0 ? " " + std::to_string(pcg_barra(g, e)) + " " + caso : std::string()) +
             " " + pcg_real(5.0 * k) + fila + "\r\n";
      }
      t += "\r\n";
    }
  return t;
}

class EvaluacionPruebaCargaBJ : public PruebaCargaBJ {
 protected:
  void SetUp() override {
    PruebaCargaBJ::SetUp();
    escribe_obra(1, 4, pcg_camion_tres,
                 "**PRUEBA_DE_CARGA\r\n1\r\nFase de prueba\r\n1\r\n0 5.0 0.0\r\n");
    escribe_bytes("k4/obra.K4P/OUT/My_ELSSCFR.txt", pcg_envolvente(true));
    escribe_bytes("k4/obra.K4P/OUT/Vz_ELSSCFR.txt", pcg_envolvente(false));
    escribe_bytes("k4/obra.K4P/OUT/MOMENTOS_PDC1.txt", pcg_nudos("PDC1", false));
    escribe_bytes("k4/obra.K4P/OUT/DESPLAZAMIENTOS_PDC1.txt", pcg_nudos("PDC1", true));
  }
  // The listing header as the listings write it, the time line made fixed.
  std::vector<std::string> cabecera() const {
    TArchivoTexto f;
    f.asigna(sistema("cabecera.txt"));
    f.crea();
    escribe_cabecera_listado(f, TituloProyecto, 5, 5);
    f.cierra();
    return sin_hora(lineas("cabecera.txt"));
  }
  static std::vector<std::string> sin_hora(std::vector<std::string> l) {
    for (std::string& x : l)
      if (x.starts_with("     Hora:  ")) x = "     Hora:  -";
    return l;
  }
  static std::vector<std::string> une(std::vector<std::string> a,
                                      const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }
};

const std::string pcg_regla = "     " + std::string(74, '-');

// rV = |Vz| / max(2 100, 2 80) and rM = My / (2 My,max) for My > 0, else My / (2 My,min):
//   g1 p1: 100 -> 0.50; 0.6 / (2 x 1) -> 0.30 (0.3 taken as 1)    g2 p1: 0.25; -0.5 / -2 -> 0.25
//   g1 p2: 0.20; 300 / 1000 -> 0.30                               g2 p2: 0.30; -400 / -800 -> 0.50
//   g1 p3: 0.10; 450 / 1000 -> 0.45                               g2 p3: 0.00; -40 / -800 -> 0.05
//   g1 p4: 0.50; 100 / 1000 -> 0.10                               g2 p4: 0.40; -80 / -800 -> 0.10
// Means of rV + 0.6 and rM + 0.6: 0.88125 and 0.85625; least rV + 0.7 and rM + 0.7: 0.70, 0.75.
TEST_F(EvaluacionPruebaCargaBJ, WithoutDeadLoadListsTheLevelsToReachWorkedByHand) {
  escribe_bytes("k4/obra.K4P/OUT/MOMENTOS_CargaMuerta.txt", pcg_nudos("CM", false));
  calcula_prueba_carga(nullptr, true);
  EXPECT_TRUE(avisos().textos().empty()) << ultimo_aviso();

  const std::vector<std::string> scr = une(
      cabecera(),
      {"", "     NIVEL DE ESFUERZOS A ALCANZAR DURANTE LA PDC POR NO TENER CARGA MUERTA", "",
       "              La viga 1 es la situada a la izquierda según avance pK",
       "              La viga 2 es la más próxima a la viga 1", "", pcg_regla,
       "     vano    x    Viga  Vz,cm/Vz,sc  My,cm/My,sc  % recomendado   % límite",
       "            [m]            [%]          [%]         Vz     My     Vz    My", pcg_regla,
       "       1   0.00     1      50           30         110     90    120   100",
       "                    2      25           25          85     85     95    95",
       "          20.00     1      20           30          80     90     90   100",
       "                    2      30           50          90    110    100   120",
       "          20.00     1      10           45          70    105     80   115",
       "                    2       0            5          60     65     70    75",
       "          40.00     1      50           10         110     70    120    80",
       "                    2      40           10         100     70    110    80",
       "",
       "     VALOR RECOMENDADO MEDIO PARA EL CORTANTE =  88 %",
       "     VALOR LÍMITE MÍNIMO PARA EL CORTANTE     =  70 %", "",
       "     VALOR RECOMENDADO MEDIO PARA EL MOMENTO  =  86 %",
       "     VALOR LÍMITE MÍNIMO PARA EL MOMENTO      =  75 %", ""});
  EXPECT_EQ(sin_hora(lineas("obra.SCR")), scr);

  // The test load case equals the dead load here: the same ratios beside its forces.
  const std::vector<std::string> pdc = une(
      cabecera(),
      {"", "     COMPROBACION DEL NIVEL DE ESFUERZOS ALCANZADO DURANTE LA PDC", "",
       "              La viga 1 es la situada a la izquierda según avance pK",
       "              La viga 2 es la más próxima a la viga 1", "",
       "     FASE No. 1: Fase de prueba", pcg_regla,
       "     vano    x       Viga       Vz      Vz/Vz,sc     My     My/My,sc  ",
       "            [m]                [kN]      [%]       [kNm]     [%]     ", pcg_regla,
       "       1   0.00       1       100.0      50          0.6      30",
       "                      2       -50.0      25         -0.5      25",
       "          20.00       1        40.0      20        300.0      30",
       "                      2       -60.0      30       -400.0      50",
       "          20.00       1        20.0      10        450.0      45",
       "                      2         0.0       0        -40.0       5",
       "          40.00       1      -100.0      50        100.0      10",
       "                      2        80.0      40        -80.0      10",
       "", "", "\f"});
  EXPECT_EQ(sin_hora(lineas("obra.PDC")), pdc);

  // δ = (dz2 + dz3) / 2 - (dz1 + dz4) / 2: girder 1 (2.0 + 2.0) / 2 - (0.5 + 0.5) / 2 = 1.50;
  // girder 2 (-3.0 - 3.5) / 2 - (0.2 - 0.2) / 2 = -3.25.
  const std::vector<std::string> dcr = une(
      cabecera(),
      {"", "     DESPLAZAMIENTO VERTICAL EN CENTRO DE VANO", "",
       "     LEYENDA: dz,i: desplazamiento vertical de la viga i (cdv)",
       "              La viga 1 es la situada a la izquierda según avance pK",
       "              La viga 2 es la más próxima a la viga 1", "", pcg_regla,
       "     hip  vano    dz,1       dz,2       ",
       "                  [mm]       [mm]       ", pcg_regla,
       "      1    1      1.50     -3.25 ", ""});
  EXPECT_EQ(sin_hora(lineas("obra.DCR")), dcr);
  EXPECT_FALSE(lee_bytes("obraG.DAT").empty());
}

// With the dead load in place no ".SCR" is written and the dead-load text is not read (it does
// not exist here); the other listings are written.
TEST_F(EvaluacionPruebaCargaBJ, WithDeadLoadWritesNoLevelsAndReadsNoDeadLoad) {
  calcula_prueba_carga(nullptr, false);
  EXPECT_TRUE(avisos().textos().empty()) << ultimo_aviso();
  EXPECT_FALSE(std::filesystem::exists(host("obra.SCR")));
  EXPECT_TRUE(std::filesystem::exists(host("obra.PDC")));
  EXPECT_TRUE(std::filesystem::exists(host("obra.DCR")));
}

// A job of more spans than the evaluation's tables hold is refused before any listing.
TEST_F(PruebaCargaBJ, RefusesMoreSpansThanTheTablesHold) {
  escribe_obra(44, 1, pcg_camion_tres, "**PRUEBA_DE_CARGA\r\n0\r\n");
  EXPECT_THROW(calcula_prueba_carga(nullptr, false), Detencion);
  EXPECT_EQ(ultimo_aviso(),
            "El número de vanos (44) es mayor que el máximo permitido en la prueba de carga (43)");
  EXPECT_FALSE(std::filesystem::exists(host("obraG.DAT")));
  EXPECT_FALSE(std::filesystem::exists(host("obra.PDC")));
}

// A value that is not a number, and a text without the bar, stop with their messages.
TEST_F(EvaluacionPruebaCargaBJ, StopsOnABadNumberOrAMissingBar) {
  const std::string desplazamientos = CarpetaKalmor + "/obra.K4P/OUT/DESPLAZAMIENTOS_PDC1.txt";
  // The first value read: dz at the first line of bar 101001.
  std::string texto = pcg_nudos("PDC1", true);
  const auto i = texto.find(" 101001 ");
  const auto fin = texto.find("\r\n", i);
  texto.replace(i, fin - i, " 101001 PDC1 0.000000 0.000 0.000 0.5x 0.000 0.000 0.000");
  escribe_bytes("k4/obra.K4P/OUT/DESPLAZAMIENTOS_PDC1.txt", texto);
  EXPECT_THROW(calcula_prueba_carga(nullptr, false), Detencion);
  EXPECT_EQ(ultimo_aviso(), "Error al leer " + ruta_pantalla(desplazamientos));

  escribe_bytes("k4/obra.K4P/OUT/DESPLAZAMIENTOS_PDC1.txt", " sin barras\r\n");
  avisos_registrados().limpia();
  EXPECT_THROW(calcula_prueba_carga(nullptr, false), Detencion);
  EXPECT_EQ(ultimo_aviso(), "No se encuentra la barra 101001 en " + ruta_pantalla(desplazamientos));
}

}  // namespace
