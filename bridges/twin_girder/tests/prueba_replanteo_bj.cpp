// Setting-out of the twin-girder deck: the move of the stations into the local system, the ".ORI"
// text, the deck edges and girders of a station, and the pier shafts.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "bridges/twin_girder/replanteo_bj.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/tests/ayuda_pruebas.hpp"

namespace {

constexpr double rpl_pi = std::numbers::pi;
constexpr double rpl_tol = 1e-7;

// One station of a ".RE1" fixture: X, Y, axis azimuth and transverse azimuth (grads), width.
struct rpl_Estacion {
  double X, Y, eje, transversal, ancho;
};

std::string rpl_real(double x) {
  char b[64];
  std::snprintf(b, sizeof b, "%.10f", x);
  return b;
}

// Azimuth (grads, clockwise from Y) of the direction (dx, dy).
double rpl_azimut(double dx, double dy) { return std::atan2(dx, dy) * 200.0 / rpl_pi; }

class ReplanteoBJ : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    BaseObra = sistema("obra");
    ArchivoDatos = sistema("obra.RUd");
  }
  void escribe_tablero(int vigas, double izquierdo, double derecho) {
    escribe_bytes("obra.RUd", "[TABLERO VIGAS BJ m]\r\n" + std::to_string(vigas) + "\r\n" +
                                  rpl_real(izquierdo) + " " + rpl_real(derecho) + "\r\n");
  }
  void escribe_re1(const std::vector<rpl_Estacion>& estaciones) {
    std::string s = "Replanteo de la obra\r\n**REPLANTEO_EN_PLANTA\r\n";
    double pk = 1200.0;
    int punto = 1;
    for (const auto& e : estaciones) {
      s += std::to_string(punto++) + " " + rpl_real(pk) + " " + rpl_real(e.X) + " " +
           rpl_real(e.Y) + " " + rpl_real(e.eje) + " " + rpl_real(e.transversal) + " " +
           rpl_real(e.ancho) + " 0.000 resto de la linea\r\n";
      pk += 25.0;
    }
    escribe_bytes("obra.RE1", s);
  }
  std::vector<std::string> ori() const { return lineas_host(host("obra.ORI")); }
};

// Three stations turned and moved by hand: station 1 at (1000, 2000), the chord to station 3 is
// (30, 40), so the turn is 400 - 59.0334 g and station 2, 10 m north of station 1, lands at (8, 6).
// Station 2's transverse line is skewed by 20 g.
TEST_F(ReplanteoBJ, TresEstacionesGiradasYTrasladadasComoAMano) {
  escribe_tablero(2, 3.0, 3.0);
  const double eje = rpl_azimut(30.0, 40.0);  // 40.9666 g
  escribe_re1({{1000.0, 2000.0, eje, eje + 300.0, 12.0},
               {1000.0, 2010.0, eje, eje - 100.0 + 20.0, 12.0},
               {1030.0, 2040.0, eje, eje + 300.0, 12.0}});
  TablaReplanteo t;
  lee_replanteo_planta_bj(BaseObra, 1, 2, t);

  // Windows-1252 bytes and CR LF.
  EXPECT_EQ(lee_bytes("obra.ORI"),
            "Transformaci\xF3n del sistema de coordenadas\r\n"
            "Vector de traslaci\xF3n: (   1000.000,   2000.000)\r\n"
            "\xC1ngulo de giro: 340.9666 gr en sentido antihorario\r\n");

  const double esperado[3][2] = {{0.0, 0.0}, {8.0, 6.0}, {50.0, 0.0}};
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(t[i][kReplanteoPunto], i);
    EXPECT_DOUBLE_EQ(t[i][kReplanteoPK], 1200.0 + 25.0 * (i - 1));
    EXPECT_NEAR(t[i][kReplanteoX], esperado[i - 1][0], rpl_tol);
    EXPECT_NEAR(t[i][kReplanteoY], esperado[i - 1][1], rpl_tol);
    EXPECT_NEAR(t[i][kReplanteoAzEje], 100.0, rpl_tol);  // the axis now points along +x
  }
  // Square line at station 1: edges 6 m either side along +y, girders 3 m in from them.
  EXPECT_NEAR(t[1][kReplanteoAnchoRecto], 12.0, rpl_tol);
  EXPECT_NEAR(t[1][kReplanteoSeparacion], 6.0, rpl_tol);
  EXPECT_NEAR(t[1][kReplanteoBordeIzqY], 6.0, rpl_tol);
  EXPECT_NEAR(t[1][kReplanteoBordeDerY], -6.0, rpl_tol);
  EXPECT_NEAR(t[1][kReplanteoVigaY + 1], 3.0, rpl_tol);
  EXPECT_NEAR(t[1][kReplanteoVigaY + 2], -3.0, rpl_tol);

  // Skewed line at station 2: B = W cos(20 g), girder 1 at W/2 - dl / cos(20 g) along the line.
  const double c = std::cos(20.0 * rpl_pi / 200.0);
  const double S = std::sin(20.0 * rpl_pi / 200.0);
  const auto& p = t[2];
  EXPECT_NEAR(p[kReplanteoAzTransversal], 20.0, rpl_tol);
  EXPECT_NEAR(p[kReplanteoAnchoRecto], 12.0 * c, rpl_tol);
  EXPECT_NEAR(p[kReplanteoSeparacion], 12.0 * c - 6.0, rpl_tol);
  EXPECT_NEAR(p[kReplanteoBordeIzqX], 8.0 + 6.0 * S, rpl_tol);
  EXPECT_NEAR(p[kReplanteoBordeIzqY], 6.0 + 6.0 * c, rpl_tol);
  EXPECT_NEAR(p[kReplanteoBordeDerX], 8.0 - 6.0 * S, rpl_tol);
  const double u1 = 6.0 - 3.0 / c;
  EXPECT_NEAR(p[kReplanteoVigaX + 1], 8.0 + u1 * S, rpl_tol);
  EXPECT_NEAR(p[kReplanteoVigaY + 1], 6.0 + u1 * c, rpl_tol);
  EXPECT_NEAR(p[kReplanteoVigaX + 2], 8.0 - u1 * S, rpl_tol);
  EXPECT_NEAR(p[kReplanteoVigaY + 2], 6.0 - u1 * c, rpl_tol);
}

// The turn for decks in different directions, and where stations 2 and 3 land.
TEST_F(ReplanteoBJ, GiroSegunLaDireccionDelTablero) {
  struct Caso {
    const char* nombre;
    double p[3][2];          // X, Y of the three stations
    const char* giro;        // as ".ORI" writes it
    double local[2][2];      // x, y of stations 2 and 3
  };
  const double r = 50.0 / std::sqrt(2.0);
  const Caso casos[] = {
      {"a lo largo de +X", {{500, 500}, {550, 500}, {600, 500}}, "  0.0000", {{50, 0}, {100, 0}}},
      {"a lo largo de +Y", {{0, 0}, {0, 50}, {0, 100}}, "300.0000", {{50, 0}, {100, 0}}},
      // The last station on the first: the fourth case wins.
      {"cerrado", {{10, 10}, {20, 10}, {10, 10}}, "100.0000", {{0, 10}, {0, 0}}},
      // Station 2 straight south of station 1 (dx = 0, dy < 0).
      {"al sur y luego al este", {{0, 0}, {0, -50}, {50, -50}}, " 50.0000", {{r, -r}, {2 * r, 0}}},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nombre);
    escribe_tablero(2, 1.0, 1.0);
    escribe_re1({{k.p[0][0], k.p[0][1], 100.0, 0.0, 10.0},
                 {k.p[1][0], k.p[1][1], 100.0, 0.0, 10.0},
                 {k.p[2][0], k.p[2][1], 100.0, 0.0, 10.0}});
    TablaReplanteo t;
    lee_replanteo_planta_bj(BaseObra, 2, 1, t);
    ASSERT_EQ(ori().size(), 3u);
    EXPECT_EQ(lee_bytes("obra.ORI").substr(lee_bytes("obra.ORI").rfind("\xC1")),
              std::string("\xC1ngulo de giro: ") + k.giro + " gr en sentido antihorario\r\n");
    EXPECT_EQ(t[1][kReplanteoX], 0.0);
    EXPECT_EQ(t[1][kReplanteoY], 0.0);
    for (int i = 0; i < 2; ++i) {
      EXPECT_NEAR(t[i + 2][kReplanteoX], k.local[i][0], rpl_tol);
      EXPECT_NEAR(t[i + 2][kReplanteoY], k.local[i][1], rpl_tol);
    }
  }
}

// Three girders on a skewed line: girder 2 midway between girders 1 and 3, at (dr - dl) / (2c)
// from the axis along the line.
TEST_F(ReplanteoBJ, VigaInteriorEntreLasExtremasEnLineaEsviada) {
  escribe_tablero(3, 2.0, 4.0);
  escribe_re1({{0, 0, 100.0, 30.0, 14.0}, {40, 0, 100.0, 30.0, 14.0}});
  TablaReplanteo t;
  lee_replanteo_planta_bj(BaseObra, 1, 1, t);
  const double a = 30.0 * rpl_pi / 200.0;
  const double c = std::cos(rpl_pi * (30.0 - 100.0 + 100.0) / 200.0);
  const auto& p = t[2];
  const double u2 = (4.0 - 2.0) / (2.0 * c);
  EXPECT_NEAR(p[kReplanteoVigaX + 2], 40.0 + u2 * std::sin(a), rpl_tol);
  EXPECT_NEAR(p[kReplanteoVigaY + 2], u2 * std::cos(a), rpl_tol);
  EXPECT_NEAR(p[kReplanteoVigaX + 2], (p[kReplanteoVigaX + 1] + p[kReplanteoVigaX + 3]) / 2,
              rpl_tol);
  EXPECT_NEAR(p[kReplanteoVigaY + 2], (p[kReplanteoVigaY + 1] + p[kReplanteoVigaY + 3]) / 2,
              rpl_tol);
}

TEST_F(ReplanteoBJ, SinArchivoRE1AvisaYNoTocaLaTabla) {
  escribe_tablero(2, 3.0, 3.0);
  TablaReplanteo t;
  t[1][kReplanteoX] = 123.0;
  lee_replanteo_planta_bj(BaseObra, 1, 2, t);
  EXPECT_EQ(ultimo_aviso(), "No existe archivo .RE1. Ejecutar zizizodu RAp0");
  EXPECT_EQ(t[1][kReplanteoX], 123.0);
  EXPECT_FALSE(std::filesystem::exists(host("obra.ORI")));
}

TEST_F(ReplanteoBJ, ArchivoSinBloqueOCortoSeDetiene) {
  escribe_tablero(2, 3.0, 3.0);
  escribe_bytes("obra.RE1", "1 0 0 0 100 0 12\r\n");
  TablaReplanteo t;
  EXPECT_EQ(detencion([&] { lee_replanteo_planta_bj(BaseObra, 1, 2, t); }),
            "No se encontró **REPLANTEO_EN_PLANTA en " + ruta_pantalla(sistema("obra.RE1")));

  // Two stations of three: a halt naming station 3, never zeros taken for its values.
  escribe_re1({{0, 0, 100.0, 0.0, 12.0}, {20, 0, 100.0, 0.0, 12.0}});
  EXPECT_EQ(detencion([&] { lee_replanteo_planta_bj(BaseObra, 1, 2, t); }),
            "Error al leer el punto 3 de **REPLANTEO_EN_PLANTA en el archivo .RE1: el archivo "
            "termina antes");
}

// Shafts of the interior supports, on a line skewed to 30 g: one on the station, two at +-e/2
// along the line, three at +e, 0, -e. Definition k + 1 belongs to interior support k.
TEST(ReplanteoFustesBJ, FustesSimetricosSobreLaLineaDeApoyo) {
  TablaReplanteo t;
  for (int p : {3, 5, 7}) {
    t[p][kReplanteoX] = 10.0 * p;
    t[p][kReplanteoY] = 1.0;
    t[p][kReplanteoAzTransversal] = 30.0;
  }
  TSeccionesPila tipos;
  TDefinicionesPilas pilas;
  const int fustes_por_apoyo[] = {1, 2, 3};
  for (int k = 1; k <= 3; ++k) {
    tipos[k].num_fustes = fustes_por_apoyo[k - 1];
    tipos[k].separacion_fustes = 4.0;
    pilas[k + 1].num_secciones = 1;
    pilas[k + 1].tipo_seccion[1] = k;
  }
  PosicionFustes f;
  calcula_replanteo_fustes_bj(4, 2, t, pilas, tipos, f);
  const double S = std::sin(30.0 * rpl_pi / 200.0);
  const double C = std::cos(30.0 * rpl_pi / 200.0);
  EXPECT_DOUBLE_EQ(f[1][1], 30.0);
  EXPECT_DOUBLE_EQ(f[1][4], 1.0);
  const std::vector<std::vector<double>> desplazamientos = {{2.0, -2.0}, {4.0, 0.0, -4.0}};
  for (int k = 2; k <= 3; ++k) {
    SCOPED_TRACE(k);
    const auto& v = desplazamientos[k - 2];
    for (int j = 1; j <= static_cast<int>(v.size()); ++j) {
      EXPECT_NEAR(f[k][j], 10.0 * (2 * k + 1) + v[j - 1] * S, rpl_tol);
      EXPECT_NEAR(f[k][3 + j], 1.0 + v[j - 1] * C, rpl_tol);
    }
  }
}

// A fourth shaft would overwrite the first shaft's Y: refused, naming the support.
TEST(ReplanteoFustesBJ, MasDeTresFustesSeRechaza) {
  TablaReplanteo t;
  TSeccionesPila tipos;
  TDefinicionesPilas pilas;
  tipos[1].num_fustes = 4;
  tipos[1].separacion_fustes = 3.0;
  pilas[2].num_secciones = 1;
  pilas[2].tipo_seccion[1] = 1;
  PosicionFustes f;
  instala_servicio_avisos(nullptr);
  avisos_registrados().limpia();
  EXPECT_THROW(calcula_replanteo_fustes_bj(2, 2, t, pilas, tipos, f), Detencion);
  ASSERT_FALSE(avisos_registrados().textos().empty());
  EXPECT_EQ(avisos_registrados().textos().back(),
            "El número de fustes (4) del apoyo 2 es mayor que el máximo permitido (3)");
  EXPECT_EQ(f[1][4], 0.0);
}

}  // namespace
