// Dead loads, uniform live load, vehicles and braking of the load-case step, on the one-span job
// of ayuda_cargas_bj.hpp (12 m wide, straight, stretches of 10 m) after its section step: the
// centrifugal factor against its closed forms, load values and load positions worked by hand
// (distances from the deck's left edge and axis), one line of each kind byte for byte.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bridges/twin_girder/cargas_trafico_bj.hpp"
#include "bridges/twin_girder/replanteo_bj.hpp"
#include "bridges/twin_girder/tablas_secciones_bj.hpp"
#include "bridges/twin_girder/tests/ayuda_cargas_bj.hpp"
#include "common/avisos.hpp"
#include "common/ruta.hpp"

namespace {

std::vector<std::string> trf_campos(const std::string& linea) {
  std::vector<std::string> c;
  std::size_t i = 0;
  while (i < linea.size()) {
    while (i < linea.size() && linea[i] == ' ') ++i;
    const std::size_t j = linea.find(' ', i);
    const std::size_t fin = j == std::string::npos ? linea.size() : j;
    if (fin > i) c.push_back(linea.substr(i, fin - i));
    i = fin;
  }
  return c;
}

// A load line taken apart: kind ("S K G Z L" ...), value, and its point(s).
struct TrfLinea {
  std::string clase;
  double valor = 0.0;
  double x1 = 0.0, y1 = 0.0, z1 = 0.0, x2 = 0.0, y2 = 0.0, z2 = 0.0;
};

TrfLinea trf_linea(const std::string& linea) {
  const std::vector<std::string> c = trf_campos(linea);
  TrfLinea r;
  if (c.size() < 10) return r;
  r.clase = c[0] + " " + c[1] + " " + c[2] + " " + c[3] + " " + c[4];
  r.valor = std::stod(c[5]);
  r.x1 = std::stod(c[7]);
  r.y1 = std::stod(c[8]);
  r.z1 = std::stod(c[9]);
  if (c.size() >= 13) {
    r.x2 = std::stod(c[10]);
    r.y2 = std::stod(c[11]);
    r.z2 = std::stod(c[12]);
  }
  return r;
}

double trf_distancia(double xa, double ya, double xb, double yb) {
  return std::hypot(xa - xb, ya - yb);
}

class CargasTraficoBJ : public PruebaCargasBJ {
 protected:
  // Writes the job, runs step 1, writes the hand bar listing and runs step 3.
  void ejecuta(int estaciones = 5) {
    escribe_obra(estaciones);
    ejecuta_paso_secciones();
    escribe_listado_barras_prueba(2, estaciones - 1, 2);
    ejecuta_paso_cargas();
  }

  // The setting-out of the job as the load step reads it (for the edge and axis points).
  void lee_replanteo(int vanos, int divisiones) {
    replanteo_ = std::make_unique<TablaReplanteo>();
    lee_replanteo_planta_bj(BaseObra, vanos, divisiones, *replanteo_);
    d_ = std::make_unique<DatosCargasBJ>();
    d_->vanos = vanos;
    d_->divisiones = divisiones;
    d_->replanteo = replanteo_.get();
  }

  // Distance of (x, y) from the left edge point and from the axis point of station s.
  double desde_borde(int s, double x, double y) const {
    double xb = 0.0, yb = 0.0;
    punto_desde_borde_izquierdo_bj(*d_, s, 0.0, xb, yb);
    return trf_distancia(x, y, xb, yb);
  }
  double desde_eje(int s, double x, double y) const {
    return trf_distancia(x, y, (*replanteo_)[s][kReplanteoX], (*replanteo_)[s][kReplanteoY]);
  }

  std::unique_ptr<TablaReplanteo> replanteo_;
  std::unique_ptr<DatosCargasBJ> d_;
};

}  // namespace

// Centrifugal factor: railway bridges by speed band and twice the mean span, road bridges by
// speed alone, all divided by 12.96; then the force V^2 phi Q / R / 10 keeps the radius's sign.
TEST(FactorCentrifugoBJ, SigueLaVelocidadElTipoDePuenteYLaLuz) {
  struct Caso {
    bool ferrocarril;
    double v, l2, phi;
  };
  // sqrt(2.88 / 50) = 0.24.
  const Caso casos[] = {
      {true, 100.0, 50.0, 1.21},
      {true, 120.0, 50.0, 1.21},
      {true, 200.0, 50.0, 1.0 - 0.76 * (814.0 / 200.0 + 1.75) * 80.0 / 1000.0},
      {true, 300.0, 50.0, 1.0 - 0.76 * (814.0 / 300.0 + 1.75) * 180.0 / 1000.0},
      {true, 350.0, 50.0, 0.803 * 0.24 + 0.197},
      {true, 200.0, 2.0, 1.0},
      {true, 350.0, 2.0, 1.0},
      {false, 36.0, 50.0, 231.0 / 331.0},
      {false, 0.0, 0.0, 1.0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.ferrocarril) + " " + std::to_string(c.v) + " " +
                 std::to_string(c.l2));
    EXPECT_NEAR(factor_centrifugo_bj(c.ferrocarril, c.v, c.l2), c.phi / 12.96, 1e-12);
  }
  EXPECT_NEAR(fuerza_centrifuga_bj(36.0, 0.05, 20.0, 500.0), 1296.0 * 0.05 * 20.0 / 500.0 / 10.0,
              1e-12);
  EXPECT_NEAR(fuerza_centrifuga_bj(36.0, 0.05, 20.0, -500.0), -0.2592, 1e-12);
}

// Dead load: per station the distributed load from the left edge of strip 1 to the right edge of
// the last strip (10 x 0.25 t/m2 x 10 m, halved at the span's ends) and one force per line load
// that is not 0 (10 x 0.8 t/m x 10 m) at 0.5 m from its edge; the third line load (0) writes
// nothing. The listing lacks the right strip of station 3: reported, its line not written.
TEST_F(CargasTraficoBJ, CargaMuertaPorEstacionConSusCargasLineales) {
  escribe_obra();
  ejecuta_paso_secciones();
  escribe_listado_barras_prueba(2, 4, 2, 1, 0, {203003});
  ejecuta_paso_cargas();
  lee_replanteo(1, 4);

  const auto l = lineas_caso("CMuert1");
  ASSERT_EQ(l.size(), 2u + 5 * 3 - 1 + 1);
  EXPECT_TRUE(l[0].starts_with("L 'CARGA MUERTA EN VANO 1 '"));
  EXPECT_EQ(l[1], "");
  EXPECT_EQ(l.back(), "ENDE");
  EXPECT_EQ(l[2],
            "S K G Z L -1.25000000000000E+0001 K  0.00000000000000E+0000 -3.00000000000000E+0000 "
            " 9.90000000000000E+0001  0.00000000000000E+0000  6.00000000000000E+0000 "
            " 9.90000000000000E+0001");
  const std::string ausente = "No se encuentra la barra 203003 en el listado de barras " +
                              ruta_pantalla(BaseObra + ".CBA");
  // The step asks for it more than once: one message, with the count of the others.
  const std::vector<std::string> textos = avisos().textos();
  EXPECT_NE(std::find_if(textos.begin(), textos.end(),
                         [&](const std::string& t) { return t.starts_with(ausente + " (y "); }),
            textos.end());

  std::size_t i = 2;
  for (int s = 1; s <= 5; ++s) {
    SCOPED_TRACE(s);
    const double mitad = (s == 1 || s == 5) ? 0.5 : 1.0;
    if (s != 3) {
      const TrfLinea rep = trf_linea(l[i++]);
      EXPECT_EQ(rep.clase, "S K G Z L");
      EXPECT_DOUBLE_EQ(rep.valor, -25.0 * mitad);
      EXPECT_DOUBLE_EQ(rep.x1, 10.0 * (s - 1));
    }
    const double z = nivel_cargas_bj(s);
    for (double borde : {0.5, 11.5}) {  // line load 1 at -5.5 m, line load 2 at +5.5 m
      const TrfLinea p = trf_linea(l[i++]);
      EXPECT_EQ(p.clase, "S K G Z K");
      EXPECT_DOUBLE_EQ(p.valor, -80.0 * mitad);
      EXPECT_NEAR(desde_borde(s, p.x1, p.y1), borde, 1e-9);
      EXPECT_NEAR(desde_eje(s, p.x1, p.y1), 5.5, 1e-9);
      EXPECT_DOUBLE_EQ(p.z1, z);
    }
  }
}

// Uniform live load: the left part from 1.5 m off the left edge to the axis, the right part from
// the axis to 0.5 m off the right edge, 10 x 0.4 t/m2 x 10 m per metre, halved at the span's
// ends; on a straight deck no centrifugal lines.
TEST_F(CargasTraficoBJ, SobrecargaUniformeEnDosPartesSinCentrifugaEnRecta) {
  cambia({{"**CARGAS", 3, "1 3.0 0 1.5 0.5"}});
  ejecuta();
  lee_replanteo(1, 4);
  for (int parte : {1, 2}) {
    SCOPED_TRACE(parte);
    const auto l = lineas_caso("SCUnif1" + std::to_string(parte));
    ASSERT_EQ(l.size(), 2u + 5 + 1);
    EXPECT_TRUE(l[0].starts_with("L 'SOBRECARGA UNIFORME " + std::to_string(parte) +
                                 " EN VANO 1 '"));
    for (int s = 1; s <= 5; ++s) {
      const TrfLinea q = trf_linea(l[1 + s]);
      EXPECT_EQ(q.clase, "S K G Z L");
      EXPECT_DOUBLE_EQ(q.valor, (s == 1 || s == 5) ? -20.0 : -40.0);
      const double inicio = parte == 1 ? 1.5 : 6.0;
      const double fin = parte == 1 ? 6.0 : 11.5;
      EXPECT_NEAR(desde_borde(s, q.x1, q.y1), inicio, 1e-9) << s;
      EXPECT_NEAR(desde_borde(s, q.x2, q.y2), fin, 1e-9) << s;
      EXPECT_NEAR(desde_eje(s, q.x1, q.y1) + desde_eje(s, q.x2, q.y2), parte == 1 ? 4.5 : 5.5,
                  1e-9);
      EXPECT_DOUBLE_EQ(q.z1, nivel_cargas_bj(s));
      EXPECT_DOUBLE_EQ(q.z2, q.z1);
    }
  }
}

// Vehicles at -2, 0 and +3 m (4 axles of 15 t: 300 kN a wheel line, wheels 2 m apart): the left
// one in the odd positions only, the one on the axis and the right one in the even positions only
// (the side test alone never holds on the axis), at the span's second station (positions 1, 2),
// its middle (3, 4) and its last-but-one station (5, 6); wheels at d -/+ 1 m from the left edge.
TEST_F(CargasTraficoBJ, CarrosPorPosicionYLadoDelEje) {
  cambia({{"**CARGAS", 3, "3 -2.0 0 3.0 0.5 0.5"}});
  ejecuta();
  lee_replanteo(1, 4);
  const int estacion[] = {0, 2, 2, 3, 3, 4, 4};
  for (int k = 1; k <= 6; ++k) {
    SCOPED_TRACE(k);
    const auto l = lineas_caso("Carro1" + std::to_string(k));
    const std::vector<double> ruedas = k % 2 == 1 ? std::vector<double>{3.0, 5.0}
                                                  : std::vector<double>{7.0, 5.0, 10.0, 8.0};
    ASSERT_EQ(l.size(), 2u + ruedas.size() + 1);
    EXPECT_TRUE(l[0].starts_with("L 'CARRO " + std::to_string(k) + " EN VANO 1 '"));
    EXPECT_EQ(l.back(), "ENDE");
    const int s = estacion[k];
    if (k == 1) {  // axis along X, left of it at positive Y
      EXPECT_EQ(l[2], "S K G Z K -3.00000000000000E+0002 K  1.00000000000000E+0001 "
                      " 3.00000000000000E+0000  9.98890000000000E+0001");
    }
    for (std::size_t r = 0; r < ruedas.size(); ++r) {
      const TrfLinea p = trf_linea(l[2 + r]);
      EXPECT_EQ(p.clase, "S K G Z K");
      EXPECT_DOUBLE_EQ(p.valor, -300.0);
      EXPECT_NEAR(desde_borde(s, p.x1, p.y1), ruedas[r], 1e-9) << r;
      EXPECT_NEAR(desde_eje(s, p.x1, p.y1), std::fabs(ruedas[r] - 6.0), 1e-9) << r;
      EXPECT_DOUBLE_EQ(p.z1, nivel_cargas_bj(s));
    }
  }
}

// An eccentricity beyond half the deck's width stops the step with its message.
TEST_F(CargasTraficoBJ, ExcentricidadFueraDelTableroDetieneElPaso) {
  const struct {
    int linea;
    std::string datos, mensaje;
  } casos[] = {
      {4, "0.25 0.8 -6.5 0.8 5.5 0 0",
       "Error en dato de excentricidad de carga muerta lineal 1 en **CARGAS"},
      {3, "2 3.0 -6.5 0.5 0.5", "Error en dato de excentricidad de carro 2 en vano 1 en **CARGAS"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.mensaje);
    lineas_obra_ = obra_secciones_bj();
    anade_bloques_cargas(1);
    cambia({{"**CARGAS", c.linea, c.datos}});
    escribe_obra();
    ejecuta_paso_secciones();
    escribe_listado_barras_prueba(2, 4, 2);
    EXPECT_EQ(detencion([&] { ejecuta_paso_cargas(); }), c.mensaje);
  }
}

// Braking of 30 t spread over 40 m and the loaded width 12 - 0.5 - 0.5: per station a
// longitudinal line load (tributary 5 m at the ends, 10 m inside) between the loaded edges and its
// moment about the pavement surface.
TEST_F(CargasTraficoBJ, FrenadoPorAnchoCargadoYLongitudTributaria) {
  ejecuta();
  lee_replanteo(1, 4);
  const auto l = lineas_caso("Frenado");
  ASSERT_EQ(l.size(), 2u + 2 * 5 + 1);
  EXPECT_TRUE(l[0].starts_with("L 'FRENADO de valor 300 kN'"));
  for (int s = 1; s <= 5; ++s) {
    SCOPED_TRACE(s);
    const double q = 300.0 / 40.0 / 11.0 * ((s == 1 || s == 5) ? 5.0 : 10.0);
    const TrfLinea f = trf_linea(l[2 * s]);
    const TrfLinea m = trf_linea(l[2 * s + 1]);
    EXPECT_EQ(f.clase, "S K L Y L");
    EXPECT_NEAR(f.valor, -q, 1e-12);
    EXPECT_NEAR(desde_borde(s, f.x1, f.y1), 0.5, 1e-9);
    EXPECT_NEAR(desde_borde(s, f.x2, f.y2), 11.5, 1e-9);
    EXPECT_DOUBLE_EQ(f.z1, nivel_cargas_bj(s));
    EXPECT_EQ(m.clase, "S M L X L");
    EXPECT_NEAR(m.valor, (100.0 - f.z1 + 0.08) * q, 1e-12);
  }
}

// A plan curve (the axis azimuth turning 0.5 grad a station, so a radius of about 1273 m): each
// uniform live load and each wheel line gets its centrifugal force V^2 phi Q / R / 10 (80 km/h,
// road bridge) and its moment about the pavement surface.
TEST_F(CargasTraficoBJ, CentrifugaEnTableroCurvo) {
  escribe_obra();
  std::string re1 = "Replanteo de la obra\r\n**REPLANTEO_EN_PLANTA\r\n";
  for (int i = 1; i <= 5; ++i) {
    const int y = 10 * (i - 1);
    char az[64];
    std::snprintf(az, sizeof az, "%.4f %.4f", 0.5 * (i - 1), 300.0 + 0.5 * (i - 1));
    re1 += std::to_string(i) + " " + std::to_string(1000 + y) + ".000 500.000 " +
           std::to_string(2000 + y) + ".000 " + az + " 12.000 0.000\r\n";
  }
  escribe_bytes("obra.RE1", re1);
  ejecuta_paso_secciones();
  escribe_listado_barras_prueba(2, 4, 2);
  ejecuta_paso_cargas();
  lee_replanteo(1, 4);
  const double phi = 231.0 / (std::pow(80.0 / 3.6, 2) + 231.0) / 12.96;

  const auto u = lineas_caso("SCUnif11");
  ASSERT_EQ(u.size(), 2u + 3 * 5 + 1);
  for (int s = 1; s <= 5; ++s) {
    SCOPED_TRACE(s);
    double radio = 0.0;
    calcula_radio_planta_bj(*replanteo_, s, 1, radio, 4);
    EXPECT_NEAR(std::fabs(radio), 4000.0 / 3.1415926535897932385, 1e-6);
    const TrfLinea q = trf_linea(u[3 * s - 1]);
    const TrfLinea h = trf_linea(u[3 * s]);
    const TrfLinea m = trf_linea(u[3 * s + 1]);
    const double fuerza = 80.0 * 80.0 * phi * (-q.valor) / radio / 10.0;
    EXPECT_EQ(h.clase, "S K L X L");
    EXPECT_NEAR(h.valor, -fuerza, 1e-12);
    EXPECT_EQ(m.clase, "S M L Y L");
    EXPECT_NEAR(m.valor, -(100.0 - q.z1 + 0.08) * fuerza, 1e-12);
    EXPECT_DOUBLE_EQ(h.x2, q.x2);
  }

  // The vehicle at +3 m in position 2, station 2: two wheel forces, two centrifugal forces, two
  // moments.
  const auto c = lineas_caso("Carro12");
  ASSERT_EQ(c.size(), 2u + 6 + 1);
  double radio = 0.0;
  calcula_radio_planta_bj(*replanteo_, 2, 1, radio, 4);
  const double fuerza = 80.0 * 80.0 * phi * 300.0 / radio / 10.0;
  const std::string clases[] = {"S K G Z K", "S K G Z K", "S K L X K",
                                "S K L X K", "S M L Y K", "S M L Y K"};
  for (int r = 0; r < 6; ++r) {
    const TrfLinea p = trf_linea(c[2 + r]);
    EXPECT_EQ(p.clase, clases[r]) << r;
    const double valor = r < 2 ? -300.0 : r < 4 ? -fuerza : -(100.0 - p.z1 + 0.08) * fuerza;
    EXPECT_NEAR(p.valor, valor, 1e-12) << r;
    EXPECT_NEAR(desde_borde(2, p.x1, p.y1), r % 2 == 0 ? 10.0 : 8.0, 1e-9) << r;
  }
}

// Braking on a deck of 301 stations 0.125 m apart (two spans of 150 divisions): the span of every
// station is found on whole numbers, so stations past 255 take the loaded width of the second
// span (12 - 1.5 - 1.5) and the interior support (station 151) belongs to the second span.
TEST_F(CargasTraficoBJ, FrenadoEnTableroDeMasDe255Estaciones) {
  cambia({{"**DATOS_GENERALES", 1, "1 300"}});
  escribe_obra(301);
  std::string re1 = "Replanteo de la obra\r\n**REPLANTEO_EN_PLANTA\r\n";
  for (int i = 1; i <= 301; ++i) {
    char linea[160];
    const double y = 0.125 * (i - 1);
    std::snprintf(linea, sizeof linea, "%d %.6f 500.000 %.6f 0.0000 300.0000 12.000 0.000\r\n", i,
                  1000.0 + y, 2000.0 + y);
    re1 += linea;
  }
  escribe_bytes("obra.RE1", re1);
  ejecuta_paso_secciones();
  lee_replanteo(2, 150);
  d_->espesor_pavimento = 0.08;
  d_->cargas.fuerza_frenado = 30.0;
  d_->cargas.ancho_sin_sobrecarga_izq[1] = 0.5;
  d_->cargas.ancho_sin_sobrecarga_der[1] = 0.5;
  d_->cargas.ancho_sin_sobrecarga_izq[2] = 1.5;
  d_->cargas.ancho_sin_sobrecarga_der[2] = 1.5;
  std::filesystem::create_directories(host("k4/obra.K4P/INP"));
  genera_frenado_bj(*d_);

  const auto l = lineas_caso("Frenado");
  ASSERT_EQ(l.size(), 2u + 2 * 301 + 1);
  const double paso = 0.125;
  for (int s : {1, 150, 151, 256, 300, 301}) {
    SCOPED_TRACE(s);
    const double borde = s <= 150 ? 0.5 : 1.5;
    const double tributaria = (s == 1 || s == 301) ? paso / 2.0 : paso;
    const TrfLinea f = trf_linea(l[2 * s]);
    EXPECT_NEAR(f.valor, -300.0 / 37.5 / (12.0 - 2.0 * borde) * tributaria, 1e-12);
    EXPECT_NEAR(desde_borde(s, f.x1, f.y1), borde, 1e-9);
    EXPECT_NEAR(desde_borde(s, f.x2, f.y2), 12.0 - borde, 1e-9);
  }
}

// A span of 2 divisions: the stretch length comes from the span's own first stretch (10 m), not
// from the row before the table's first station.
TEST_F(CargasTraficoBJ, VanoDeDosDivisionesTomaElTramoDentroDelVano) {
  cambia({{"**DATOS_GENERALES", 1, "1 2"}});
  escribe_obra(3);
  ejecuta_paso_secciones();
  escribe_listado_barras_prueba(2, 2, 2);
  EXPECT_EQ(detencion([&] { ejecuta_paso_cargas(); }), "");
  const auto l = lineas_caso("CMuert1");
  ASSERT_EQ(l.size(), 2u + 3 * 3 + 1);
  EXPECT_DOUBLE_EQ(trf_linea(l[2]).valor, -12.5);
  EXPECT_DOUBLE_EQ(trf_linea(l[5]).valor, -25.0);
  EXPECT_DOUBLE_EQ(trf_linea(l[6]).valor, -80.0);
}
