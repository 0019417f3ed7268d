#include <gtest/gtest.h>

#include <string>

#include "common/errores.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "section/seccion.hpp"
#include "section/secciones_armadas.hpp"

namespace {

using SeccionArmada = PruebaConCarpeta;
using SeccionTrapecios = PruebaConCarpeta;

void limites_parte(const TSeccion& s, int n, double& ymin, double& ymax, double& zmin,
                   double& zmax) {
  s.CalculaLimitesParte(n, ymin, ymax, zmin, zmax);
}

void espera_rectangulo(const TSeccion& s, int n, double ancho, double z_sup, double z_inf) {
  double ymin, ymax, zmin, zmax;
  limites_parte(s, n, ymin, ymax, zmin, zmax);
  EXPECT_NEAR(ymin, -ancho / 2, 1e-12) << "parte " << n;
  EXPECT_NEAR(ymax, ancho / 2, 1e-12) << "parte " << n;
  EXPECT_NEAR(zmin, z_sup, 1e-12) << "parte " << n;
  EXPECT_NEAR(zmax, z_inf, 1e-12) << "parte " << n;
  EXPECT_NEAR(s.CalculaAreaParte(n), ancho * (z_inf - z_sup), 1e-12) << "parte " << n;
}

}  // namespace

// b = 0.3, h = 0.5, cover 0.05, As1 = 0.001: the concrete and a strip 0.1 wide from z = 0.045 to
// 0.055; with As2 = 0.0015 a second strip 0.15 wide from 0.445 to 0.455. The laws are defined,
// named with the suffix and written, and the parts point at their files.
TEST_F(SeccionArmada, RectanguloUnaYDosCapas) {
  TSeccion s;
  s.materiales.carpeta = sistema();
  s.CreaRectangularArmada(false, "-R", 0.3, 0.5, 0.05, 0.001, 30.0, 500.0, 1.15, 1.5, 0.0);
  EXPECT_EQ(s.datos.tipo, "REC1");
  ASSERT_EQ(s.datos.num_partes, 2);
  espera_rectangulo(s, 1, 0.3, 0.0, 0.5);
  espera_rectangulo(s, 2, 0.1, 0.045, 0.055);
  EXPECT_NEAR(s.CalculaAreaParte(2), 0.001, 1e-15);

  const ecuacion_constitutiva& hormigon = s.materiales.leyes[1];
  const ecuacion_constitutiva& acero = s.materiales.leyes[2];
  EXPECT_EQ(hormigon.nombre, "HA-30-R");
  EXPECT_NEAR(hormigon.tensiones_compresion[11], -20000.0, 1e-9);  // fcd = 30 / 1.5 MPa
  EXPECT_EQ(acero.nombre, "RS-B-434.782608695652-S-R");
  EXPECT_EQ(acero.modulo, 200e6);
  EXPECT_NEAR(acero.tensiones_traccion[2], 500000.0 / 1.15, 1e-6);
  EXPECT_NEAR(acero.deformaciones_traccion[2], 0.010, 1e-15);
  for (int i = 1; i <= 2; ++i) {
    const parte& p = s.datos.partes[i];
    EXPECT_EQ(p.tipo, u'T');
    EXPECT_EQ(p.num_trapecios, 1);
    EXPECT_EQ(p.material, s.materiales.leyes[p.ley].nombre);
    EXPECT_EQ(p.archivo_material, p.material + ".MAT");
  }
  EXPECT_EQ(s.datos.partes[2].ley, 2);
  EXPECT_FALSE(lee_bytes("HA-30-R.MAT").empty());
  EXPECT_FALSE(lee_bytes("RS-B-434.782608695652-S-R.MAT").empty());
  // The written law reads back as defined.
  TMateriales leidas;
  leidas.carpeta = sistema();
  leidas.leyes[1].nombre = "RS-B-434.782608695652-S-R";
  leidas.LeeMaterial(1);
  EXPECT_NEAR(leidas.leyes[1].tensiones_traccion[1], 434782.609, 1e-3);

  // Homogenised properties of the section with two layers: n = Es / Ecm.
  s.CreaRectangularArmada(false, "-R", 0.3, 0.5, 0.05, 0.001, 30.0, 500.0, 1.15, 1.5, 0.0015);
  ASSERT_EQ(s.datos.num_partes, 3);
  espera_rectangulo(s, 3, 0.15, 0.445, 0.455);
  EXPECT_EQ(s.datos.partes[3].ley, 2);
  const double n = 200e6 / s.materiales.leyes[1].modulo;
  const double area = 0.15 + n * 0.0025;
  const double zg = (0.15 * 0.25 + n * (0.001 * 0.05 + 0.0015 * 0.45)) / area;
  EXPECT_NEAR(s.CalculaArea(), area, 1e-12);
  EXPECT_NEAR(s.CalculaZg(0, 0, 0), zg, 1e-12);
  const double inercia = 0.3 * 0.125 / 12 + 0.15 * (0.25 - zg) * (0.25 - zg) +
                         n * (0.1 * 1e-6 / 12 + 0.001 * (0.05 - zg) * (0.05 - zg)) +
                         n * (0.15 * 1e-6 / 12 + 0.0015 * (0.45 - zg) * (0.45 - zg));
  EXPECT_NEAR(s.CalculaInerciaY(), inercia, 1e-12);
}

TEST_F(SeccionArmada, HormigonDeSargin) {
  TSeccion s;
  s.materiales.carpeta = sistema();
  s.CreaRectangularArmada(true, "", 0.3, 0.5, 0.05, 0.001, 30.0, 500.0, 1.0, 1.5, 0.0);
  EXPECT_EQ(s.materiales.leyes[1].nombre, "HA-SARGIN-30");
  EXPECT_EQ(s.materiales.leyes[1].num_puntos_compresion, 13);
  EXPECT_EQ(s.datos.partes[1].material, "HA-SARGIN-30");
  EXPECT_FALSE(lee_bytes("HA-SARGIN-30.MAT").empty());
  EXPECT_FALSE(lee_bytes("RS-B-500-S.MAT").empty());
}

// A section object used before: what its parts held of earlier kinds, states and imposed
// deformations does not reach the new rectangle, and the laws are named from the new strengths
// (the earlier steel file keeps its own law).
TEST_F(SeccionArmada, ReutilizaLaSeccion) {
  TSeccion s;
  s.materiales.carpeta = sistema();
  s.CreaRectangularArmada(false, "", 0.3, 0.5, 0.05, 0.001, 30.0, 500.0, 1.0, 1.5, 0.0);
  parte& p = s.datos.partes[2];
  p.tipo = u'P';
  p.num_barras = 8;
  p.es_chapa = true;
  p.inactiva = true;
  p.predef_eps = 0.001;
  p.def_adic_curv = 0.002;
  s.datos.partes[4].num_puntos = 3;  // beyond the new section: kept

  s.CreaRectangularArmada(false, "", 0.3, 0.5, 0.05, 0.001, 35.0, 400.0, 1.0, 1.5, 0.0);
  EXPECT_EQ(p.tipo, u'T');
  EXPECT_FALSE(p.es_chapa);
  EXPECT_FALSE(p.inactiva);
  EXPECT_EQ(p.predef_eps, 0.0);
  EXPECT_EQ(p.def_adic_curv, 0.0);
  EXPECT_EQ(s.datos.partes[4].num_puntos, 3);
  double ymin, ymax, zmin, zmax;
  s.CalculaLimites(ymin, ymax, zmin, zmax);
  EXPECT_NEAR(zmin, 0.0, 1e-15);
  EXPECT_NEAR(ymin, -0.15, 1e-15);
  espera_rectangulo(s, 2, 0.1, 0.045, 0.055);

  EXPECT_EQ(s.materiales.leyes[1].nombre, "HA-35");
  EXPECT_EQ(s.materiales.leyes[2].nombre, "RS-B-400-S");
  EXPECT_EQ(p.material, "RS-B-400-S");
  TMateriales leidas;
  leidas.carpeta = sistema();
  leidas.leyes[1].nombre = "RS-B-500-S";
  leidas.LeeMaterial(1);
  EXPECT_EQ(leidas.leyes[1].resistencia, 500000.0);
}

// Marked lines "width|depth|top|shift": a strip 0.2 wide and 0.01 deep lying from z = 0.6 to 0.61;
// a second field that is not a number gives a part of depth 0; unmarked lines are passed over.
TEST_F(SeccionTrapecios, LeeTabla) {
  escribe_bytes("tabla.txt",
                "Cabecera|de|la|tabla\r\n"
                "0.2|0.01|0.5|0.1|ALA\r\n"
                "0.3|0.02|0.0|0.0|otra\r\n"
                "0.01|x|0.51|0.1|ALA\r\n"
                "0.15|0.02|0.2|0ALA\n");
  TSeccion s;
  s.datos.tipo = "Gen";
  s.datos.partes[1].material = "S355";
  s.LeeSeccionTrapecios(sistema("tabla.txt"), "ALA", '|');
  ASSERT_EQ(s.datos.num_partes, 3);
  espera_rectangulo(s, 1, 0.2, 0.6, 0.61);
  double ymin, ymax, zmin, zmax;
  limites_parte(s, 2, ymin, ymax, zmin, zmax);
  EXPECT_NEAR(zmin, 0.61, 1e-12);
  EXPECT_NEAR(zmax, 0.61, 1e-12);
  EXPECT_EQ(s.CalculaAreaParte(2), 0.0);
  espera_rectangulo(s, 3, 0.15, 0.2, 0.22);  // "0ALA" is no number: no shift
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(s.datos.partes[i].ley, 1);
  // Steel of 355 MPa with gamma 1.1; no file written, the names and the type left alone.
  EXPECT_NEAR(s.materiales.leyes[1].tensiones_traccion[1], 355000.0 / 1.1, 1e-6);
  EXPECT_EQ(s.datos.tipo, "Gen");
  EXPECT_EQ(s.datos.partes[1].material, "S355");
  EXPECT_TRUE(avisos().avisos.empty());
}

TEST_F(SeccionTrapecios, ArchivoQueFalta) {
  TSeccion s;
  s.datos.num_partes = 4;
  s.LeeSeccionTrapecios(sistema("no_existe.txt"), "ALA", '|');
  ASSERT_EQ(avisos().avisos.size(), 1u);
  EXPECT_NE(avisos().avisos[0].texto.find("en la apertura del fichero"), std::string::npos);
  EXPECT_EQ(s.datos.num_partes, 4);
}

// More rows than the 50 parts of a section: refused before the section is touched.
TEST_F(SeccionTrapecios, DemasiadasFilas) {
  std::string texto;
  for (int i = 0; i < 51; ++i) texto += "0.1|0.01|0|0|ALA\r\n";
  escribe_bytes("tabla.txt", texto);
  TSeccion s;
  s.datos.num_partes = 2;
  EXPECT_THROW(s.LeeSeccionTrapecios(sistema("tabla.txt"), "ALA", '|'), ErrorRango);
  EXPECT_EQ(s.datos.num_partes, 2);
  EXPECT_EQ(s.datos.partes[1].tipo, u' ');

  TReales corto{0.1};
  EXPECT_THROW(s.CreaSeccionTrapecios(2, corto, corto, corto, corto, 355.0, 1.0), ErrorRango);
  EXPECT_EQ(s.datos.num_partes, 2);
}
