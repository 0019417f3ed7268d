// Section builders: rolled profiles against their catalogue areas, rectangles, composed and
// rotated sections, the check that a section file reads.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "common/errores.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "section/constructores_seccion.hpp"
#include "section/lectura_seccion.hpp"
#include "section/seccion.hpp"
#include "section/tests/ayuda_lectura_seccion.hpp"
#include "section/tests/ayuda_seccion.hpp"

namespace {

using prueba_seccion::anade_parte;
using prueba_seccion::anade_rectangulo;

// Area between a 15-degree chord and its arc, per unit radius squared: a fillet of 90 degrees
// drawn with six chords differs from the true fillet by six of these.
const double kSegmento = (std::numbers::pi / 12 - std::sin(std::numbers::pi / 12)) / 2;

class ConstructoresSeccion : public PruebaLecturaSeccion {
 protected:
  TSeccion nueva() const {
    TSeccion s;
    s.carpeta_seccion = sistema() + "\\";
    s.materiales.carpeta = ruta_sistema(DATOS_PRUEBA);
    return s;
  }
};

// ---------------------------------------------------------------------------------------------
// Rolled profiles

TEST_F(ConstructoresSeccion, PerfilIConAlasParalelas) {
  TSeccion s = nueva();
  s.CreaPerfilMetalico("HEB 300", "S355", 300, 300, 11, 19, 27, 0, 0, 0);
  EXPECT_EQ(s.datos.nombre, "HEB_300_S355");
  EXPECT_EQ(s.nombre_archivo, "HEB 300_S355");
  EXPECT_EQ(s.datos.tipo, "PMet");
  ASSERT_EQ(s.datos.num_partes, 1);
  const parte& p = s.datos.partes[1];
  EXPECT_EQ(p.tipo, u'X');
  EXPECT_EQ(p.material, "S355");
  EXPECT_EQ(p.archivo_material, "S355.MAT");
  EXPECT_EQ(p.ley, 1);
  EXPECT_EQ(p.grupo, 1);
  EXPECT_EQ(s.materiales.leyes[1].nombre, "S355");
  EXPECT_DOUBLE_EQ(s.materiales.leyes[1].modulo, 210000000.0);
  ASSERT_EQ(p.num_puntos, 41);
  EXPECT_NEAR(p.y[1], 0.15, 1e-12);
  EXPECT_NEAR(p.z[1], 0.131, 1e-12);
  EXPECT_NEAR(p.y[2], 0.0325, 1e-12);
  EXPECT_NEAR(p.z[2], 0.131, 1e-12);
  EXPECT_NEAR(p.y[8], 0.0055, 1e-12);
  EXPECT_NEAR(p.z[8], 0.104, 1e-12);
  EXPECT_EQ(p.y[41], p.y[1]);
  EXPECT_EQ(p.z[41], p.z[1]);
  EXPECT_EQ(p.num_puntos_contorno, 41);
  // Symmetric about both axes.
  EXPECT_NEAR(s.CalculaYg(0, 0, 0), 0.0, 1e-12);
  EXPECT_NEAR(s.CalculaZg(0, 0, 0), 0.0, 1e-12);
}

// Catalogue areas: A = 2 b tf + (h - 2 tf) tw + (4 - pi) r^2 for the I section, the channel's
// and the angle's likewise; the outline's six chords per fillet add (root) or take (toe) their
// segments.
struct CasoArea {
  const char* designacion;
  int tipo;
  double h, b, tw, tf, r1, d, r2;
  int puntos;        // with the closing point
  double area_mm2;  // exact area of the drawn outline
};

class AreaPerfil : public ConstructoresSeccion, public ::testing::WithParamInterface<CasoArea> {};

TEST_P(AreaPerfil, AreaDelCatalogo) {
  const CasoArea c = GetParam();
  TSeccion s = nueva();
  s.CreaPerfilMetalico(c.designacion, "S355", c.h, c.b, c.tw, c.tf, c.r1, c.d, c.r2, c.tipo);
  const parte& p = s.datos.partes[1];
  EXPECT_EQ(p.num_puntos, c.puntos);
  EXPECT_EQ(p.y[p.num_puntos], p.y[1]);
  EXPECT_EQ(p.z[p.num_puntos], p.z[1]);
  EXPECT_NEAR(s.CalculaArea() * 1e6, c.area_mm2, 1e-6);
}

const double kIpe300 = 2 * 150 * 10.7 + (300 - 2 * 10.7) * 7.1 + (4 - std::numbers::pi) * 15 * 15 +
                       4 * 6 * kSegmento * 15 * 15;
const double kUpe200 =
    2 * 80 * 11.0 + (200 - 2 * 11.0) * 6 + 2 * (1 - std::numbers::pi / 4) * 13 * 13 + 2 * 6 * kSegmento * 13 * 13;
const double kL100 = 10 * (100 + 100 - 10) + (1 - std::numbers::pi / 4) * (12 * 12 - 2 * 6 * 6) +
                     6 * kSegmento * (12 * 12 - 2 * 6 * 6);

INSTANTIATE_TEST_SUITE_P(
    Perfiles, AreaPerfil,
    ::testing::Values(CasoArea{"IPE 300", 0, 300, 150, 7.1, 10.7, 15, 248.6, 0, 41, kIpe300},
                      CasoArea{"UPE 200", 2, 200, 80, 6, 11, 13, 152, 0, 26, kUpe200},
                      CasoArea{"L 100.10", 4, 100, 100, 10, 0, 12, 0, 6, 28, kL100}));

// Tapered flanges: the inner face's slope, the point counts and the catalogue area within the
// catalogue's rounding of the fillets.
TEST_F(ConstructoresSeccion, AlasInclinadas) {
  struct Caso {
    int tipo;
    double h, b, tw, tf, r1, d, r2;
    int puntos, inicio_cara;  // first point of the inner face
    double pendiente, area_cm2;
  };
  const Caso casos[] = {
      {1, 200, 90, 7.5, 11.3, 7.5, 159, 4.5, 65, 7, 0.14, 33.4},     // IPN 200
      {3, 300, 100, 10, 16, 16, 232, 8, 36, 8, 0.08, 58.8},          // UPN 300
      {3, 320, 100, 14, 17.5, 17.5, 246, 8.75, 36, 8, 0.05, 75.8},   // UPN 320
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.h);
    TSeccion s = nueva();
    s.CreaPerfilMetalico("P", "S355", c.h, c.b, c.tw, c.tf, c.r1, c.d, c.r2, c.tipo);
    const parte& p = s.datos.partes[1];
    ASSERT_EQ(p.num_puntos, c.puntos);
    const int i = c.inicio_cara;
    EXPECT_NEAR((p.z[i] - p.z[i + 1]) / (p.y[i + 1] - p.y[i]), c.pendiente, 1e-9);
    EXPECT_NEAR(s.CalculaArea() * 1e4, c.area_cm2, 0.02 * c.area_cm2);
    // Depth and flange width as given.
    double ymin, ymax, zmin, zmax;
    s.CalculaLimites(ymin, ymax, zmin, zmax);
    EXPECT_NEAR(zmax - zmin, c.h / 1000, 1e-12);
    EXPECT_NEAR(ymax - ymin, c.b / 1000, 1e-12);
  }
}

TEST_F(ConstructoresSeccion, NombreDelPerfilYTipoDesconocido) {
  TSeccion s = nueva();
  s.CreaPerfilMetalico("L 100.10", "S355", 100, 100, 10, 0, 12, 0, 6, 4);
  EXPECT_EQ(s.datos.nombre, "L_10010_S355");
  s.CreaPerfilMetalico("  HE 300-A ", "S355", 300, 300, 11, 19, 27, 0, 0, 7);
  EXPECT_EQ(s.datos.nombre, "HE_300A_S355");
  EXPECT_EQ(s.datos.partes[1].num_puntos, 0);  // no outline for an unknown type
}

TEST(InvierteOrdenPuntos, InvierteLosPrimerosN) {
  TPuntosParte y{0.0}, z{0.0};
  for (int i = 1; i <= 6; ++i) y[i] = i, z[i] = -i;
  invierte_orden_puntos(5, y, z);
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(y[i], 6 - i);
    EXPECT_EQ(z[i], -(6 - i));
  }
  EXPECT_EQ(y[6], 6);
}

// ---------------------------------------------------------------------------------------------
// Rectangles, composed and rotated sections

TEST_F(ConstructoresSeccion, Rectangular) {
  TSeccion s = nueva();
  s.CreaRectangular("HA-30", 0.3, 0.5);
  EXPECT_EQ(s.datos.nombre, "Rect_30X50");
  EXPECT_EQ(s.datos.tipo, "RMCZ");
  ASSERT_EQ(s.datos.num_partes, 1);
  const parte& p = s.datos.partes[1];
  EXPECT_EQ(p.tipo, u'T');
  EXPECT_EQ(p.num_trapecios, 1);
  EXPECT_DOUBLE_EQ(p.b_sup[1], 0.3);
  EXPECT_DOUBLE_EQ(p.b_inf[1], 0.3);
  EXPECT_DOUBLE_EQ(p.canto[1], 0.5);
  EXPECT_EQ(p.archivo_material, "HA-30.MAT");
  EXPECT_EQ(s.materiales.leyes[1].nombre, "HA-30");
  EXPECT_GT(s.materiales.leyes[1].modulo, 0.0);
  EXPECT_NEAR(s.CalculaArea(), 0.15, 1e-12);
}

TEST_F(ConstructoresSeccion, AnadeSeccionCadaParteConSuLey) {
  TSeccion a = nueva();
  a.CreaRectangular("HA-30", 0.3, 0.5);
  TSeccion b = nueva();
  b.datos.num_partes = 0;
  parte& barras = anade_parte(b, u'p', 1, {{0.05, 0.05}, {0.25, 0.05}});
  barras.material = "B-500-S";
  barras.diametro = 0.02;
  parte& chapa = anade_rectangulo(b, 2, 0, -0.01, 0.3, 0.01);
  chapa.tipo = u'T';  // any other kind becomes a polygon
  chapa.material = "S355";
  parte& hueco = anade_rectangulo(b, 3, 0.1, 0.1, 0.1, 0.1);
  hueco.tipo = u'H';
  hueco.material = "HA-30";
  hueco.grupo = 4;

  a.AnadeSeccion(b);
  EXPECT_EQ(a.datos.tipo, "GEN");
  ASSERT_EQ(a.datos.num_partes, 4);
  EXPECT_EQ(a.datos.partes[2].tipo, u'P');
  EXPECT_EQ(a.datos.partes[3].tipo, u'X');
  EXPECT_EQ(a.datos.partes[4].tipo, u'H');  // a hole stays a hole
  // Group 1 is taken: both parts of group 1 receive the first free group, here and in b.
  EXPECT_EQ(a.datos.partes[2].grupo, 2);
  EXPECT_EQ(a.datos.partes[3].grupo, 2);
  EXPECT_EQ(a.datos.partes[4].grupo, 4);
  EXPECT_EQ(b.datos.partes[1].grupo, 2);
  EXPECT_EQ(b.datos.partes[2].grupo, 2);
  // Every appended part points at the law slot of its position, which holds its material.
  for (int k = 1; k <= 4; ++k) {
    const parte& p = a.datos.partes[k];
    EXPECT_EQ(p.ley, k);
    EXPECT_EQ(a.materiales.leyes[p.ley].nombre, p.material);
  }
  EXPECT_DOUBLE_EQ(a.materiales.leyes[3].modulo, 210000000.0);
  EXPECT_NE(a.materiales.leyes[2].modulo, a.materiales.leyes[3].modulo);

  TSeccion mucha = nueva();
  for (int k = 1; k <= 49; ++k) anade_rectangulo(mucha, 1, 0, k, 1, 1).material = "HA-30";
  EXPECT_THROW(mucha.AnadeSeccion(b), ErrorRango);
}

TEST_F(ConstructoresSeccion, GiraUnaSeccionCompuesta) {
  TSeccion s = nueva();
  s.CreaRectangular("HA-30", 0.3, 0.5);
  TSeccion barras = nueva();
  parte& p = anade_parte(barras, u'P', 1, {{-0.1, 0.05}, {0.1, 0.45}});
  p.material = "B-500-S";
  p.diametro = 0.02;
  s.AnadeSeccion(barras);
  s.EscribeSeccionGolt(true, false);
  s.nombre_archivo = s.datos.nombre;

  TSeccion referencia = nueva();
  referencia.nombre_archivo = s.datos.nombre;
  ASSERT_TRUE(referencia.LeeArchivoSec(true, "", false, true));
  const double t = std::numbers::pi / 2;
  s.GiraSeccion(t);
  ASSERT_EQ(s.datos.num_partes, 2);
  for (int k = 1; k <= 2; ++k) {
    const parte& g = s.datos.partes[k];
    const parte& r = referencia.datos.partes[k];
    ASSERT_EQ(g.num_puntos, r.num_puntos);
    EXPECT_EQ(g.num_puntos_contorno, g.num_puntos);
    for (int i = 1; i <= g.num_puntos; ++i) {
      EXPECT_NEAR(g.y[i], r.y[i] * std::cos(t) - r.z[i] * std::sin(t), 1e-12);
      EXPECT_NEAR(g.z[i], r.y[i] * std::sin(t) + r.z[i] * std::cos(t), 1e-12);
      EXPECT_EQ(g.contorno_y[i - 1], g.y[i]);
      EXPECT_EQ(g.contorno_z[i - 1], g.z[i]);
    }
  }
  double ymin, ymax, zmin, zmax;
  s.CalculaLimites(ymin, ymax, zmin, zmax);
  EXPECT_NEAR(ymax - ymin, 0.5, 1e-12);
  EXPECT_NEAR(zmax - zmin, 0.3, 1e-12);
  EXPECT_NEAR(s.CalculaArea(), referencia.CalculaArea(), 1e-12);
}

TEST_F(ConstructoresSeccion, CompruebaSeccion) {
  TSeccion s = nueva();
  s.CreaRectangular("HA-30", 0.3, 0.5);
  s.EscribeSeccionGolt(true, false);
  EXPECT_TRUE(s.CompruebaSeccion("Rect_30X50"));
  EXPECT_FALSE(s.CompruebaSeccion("NoExiste"));
  // A section whose material file is missing cannot be read either.
  TSeccion sin_material = nueva();
  sin_material.datos.nombre = "SinMaterial";
  sin_material.datos.tipo = "Gen";
  anade_rectangulo(sin_material, 1, 0, 0, 1, 1).material = "Inexistente";
  prueba_seccion::fija_ley(sin_material, 1, 1.0);
  sin_material.EscribeSeccionGolt(true, false);
  EXPECT_FALSE(s.CompruebaSeccion("SinMaterial"));
  EXPECT_EQ(error_es_pendiente(), 0);
}

}  // namespace
