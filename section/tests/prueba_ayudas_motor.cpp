// Engine section helpers: limits, centroid, fictitious parts, the engine's reader steps and the
// lenient number reading.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "section/ayudas_motor.hpp"
#include "section/rutinas_seccion.hpp"

namespace {

void pon_puntos(parte& p, const std::vector<std::pair<double, double>>& puntos) {
  p.num_puntos = static_cast<int>(puntos.size());
  for (int i = 1; i <= p.num_puntos; ++i) {
    p.y[i] = puntos[i - 1].first;
    p.z[i] = puntos[i - 1].second;
  }
}

// A 0.3 x 0.5 concrete rectangle (z 0..0.5, downwards), two bars near its bottom and one below
// it, a fictitious bar part far away and an inactive steel plate on top.
seccion seccion_pequena() {
  seccion s;
  s.tipo = "Gen";
  s.num_partes = 4;
  parte& hormigon = s.partes[1];
  hormigon.tipo = u'X';
  hormigon.ley = 1;
  pon_puntos(hormigon, {{0, 0}, {0, 0.5}, {0.3, 0.5}, {0.3, 0}, {0, 0}});
  parte& barras = s.partes[2];
  barras.tipo = u'P';
  barras.ley = 2;
  barras.diametro = 0.02;
  barras.num_barras = 3;
  pon_puntos(barras, {{0.05, 0.45}, {0.25, 0.45}, {0.4, 0.6}});
  parte& ficticia = s.partes[3];
  ficticia.tipo = u'f';
  ficticia.ley = 3;
  ficticia.material = "ficticio";
  ficticia.num_barras = 1;
  pon_puntos(ficticia, {{-9, -9}});
  parte& chapa = s.partes[4];
  chapa.tipo = u'X';
  chapa.ley = 2;
  chapa.inactiva = true;
  pon_puntos(chapa, {{-0.1, -0.02}, {-0.1, 0}, {0.4, 0}, {0.4, -0.02}, {-0.1, -0.02}});
  return s;
}

ecuaciones leyes_pequenas() {
  ecuaciones l;
  l[1].modulo = 3e7;
  l[2].modulo = 2e8;
  l[3].modulo = 0.0;
  return l;
}

}  // namespace

TEST(LimitesQvdc, SeccionArmaduraYParte) {
  const seccion s = seccion_pequena();
  double ymin, ymax, zmin, zmax;
  // All parts, active or not; bars of 'P' parts count, 'f' parts do not.
  calcula_limites_seccion_qvdc(s, ymin, ymax, zmin, zmax);
  EXPECT_EQ(ymin, -0.1);
  EXPECT_EQ(ymax, 0.4);
  EXPECT_EQ(zmin, -0.02);
  EXPECT_EQ(zmax, 0.6);

  // Outline parts only, with their part numbers.
  int pymin, pymax, pzmin, pzmax;
  localiza_limites_seccion_qvdc(s, ymin, ymax, zmin, zmax, pymin, pymax, pzmin, pzmax);
  EXPECT_EQ(zmax, 0.5);
  EXPECT_EQ(pzmax, 1);
  EXPECT_EQ(zmin, -0.02);
  EXPECT_EQ(pzmin, 4);
  EXPECT_EQ(pymin, 4);
  EXPECT_EQ(ymax, 0.4);

  // Reinforcement: the 'P' points only, unless the section is "Rec1" or "T".
  calcula_limites_armadura_qvdc(s, ymin, ymax, zmin, zmax);
  EXPECT_EQ(ymin, 0.05);
  EXPECT_EQ(zmin, 0.45);
  EXPECT_EQ(zmax, 0.6);
  seccion rec = s;
  rec.tipo = "Rec1";
  calcula_limites_armadura_qvdc(rec, ymin, ymax, zmin, zmax);
  EXPECT_EQ(zmin, -0.02);
  rec.tipo = "Rec";
  rec.partes[2].tipo = u'X';  // no bar part left
  calcula_limites_armadura_qvdc(rec, ymin, ymax, zmin, zmax);
  EXPECT_EQ(ymin, 10000.0);
  EXPECT_EQ(ymax, -10000.0);
  EXPECT_EQ(std::fabs(zmax - zmin), 20000.0);

  calcula_limites_parte_qvdc(s.partes[1], zmin, zmax);
  EXPECT_EQ(zmin, 0.0);
  EXPECT_EQ(zmax, 0.5);
  calcula_limites_parte_qvdc(parte{}, zmin, zmax);
  EXPECT_EQ(zmin, 10000.0);
  EXPECT_EQ(zmax, -10000.0);
}

TEST(LimitesQvdc, EmpateDeZminDaLaPrimeraParte) {
  seccion s;
  s.num_partes = 3;
  s.partes[1].tipo = u'P';  // bars: not an outline
  pon_puntos(s.partes[1], {{0, -1}});
  s.partes[1].num_barras = 1;
  s.partes[2].tipo = u'X';
  pon_puntos(s.partes[2], {{0, 0}, {1, 0}, {1, 1}, {0, 0}});
  s.partes[3].tipo = u'X';
  pon_puntos(s.partes[3], {{2, 0}, {3, 0}, {3, 2}, {2, 0}});
  double ymin, ymax, zmin, zmax;
  int pymin, pymax, pzmin, pzmax;
  localiza_limites_seccion_qvdc(s, ymin, ymax, zmin, zmax, pymin, pymax, pzmin, pzmax);
  EXPECT_EQ(zmin, 0.0);
  EXPECT_EQ(pzmin, 2);
  EXPECT_EQ(pzmax, 3);
  EXPECT_EQ(pymax, 3);
  seccion vacia;
  localiza_limites_seccion_qvdc(vacia, ymin, ymax, zmin, zmax, pymin, pymax, pzmin, pzmax);
  EXPECT_EQ(zmin, 10000.0);
  EXPECT_EQ(pzmin, 1);
}

TEST(CentroideQvdc, HomogeneizadoConPartesInactivasYBarras) {
  const seccion s = seccion_pequena();
  const ecuaciones l = leyes_pequenas();
  // Weights: concrete 1, steel 2e8/3e7 = 20/3, fictitious 0. Signed areas follow the point
  // order: the rectangle and the plate run the same way as each other.
  const double ah = 0.15, sh = 0.15 * 0.25;
  const double ac = 0.01, sc = 0.01 * -0.01;  // the inactive plate counts
  const double ab = 3 * std::numbers::pi * 0.0001;
  const double sb = std::numbers::pi * 0.0001 * (0.45 + 0.45 + 0.6);
  const double signo = calcula_momento_parte(u'X', 5, s.partes[1].y, 0, s.partes[1].z, 0, 0) > 0
                           ? 1.0
                           : -1.0;
  const double w = 2e8 / 3e7;
  const double esperado = (signo * (sh + w * sc) + w * sb) / (signo * (ah + w * ac) + w * ab);
  EXPECT_NEAR(calcula_centroide_seccion_qvdc(s, l), esperado, 1e-12);
}

TEST(CentroideQvdc, AreaNulaDaCero) {
  seccion s;
  s.num_partes = 2;
  s.partes[1].tipo = u'X';
  s.partes[1].ley = 1;
  pon_puntos(s.partes[1], {{0, 1}, {1, 1}, {0, 1}});  // degenerate
  s.partes[2].tipo = u'P';
  s.partes[2].ley = 1;
  s.partes[2].num_barras = 1;
  pon_puntos(s.partes[2], {{0, 3}});  // diameter 0
  ecuaciones l;
  l[1].modulo = 2e8;
  EXPECT_EQ(calcula_centroide_seccion_qvdc(s, l), 0.0);
  EXPECT_EQ(calcula_centroide_seccion_qvdc(seccion{}, l), 0.0);
}

TEST(CentroideQvdc, PrimeraLeySinModulo) {
  // Without a modulus for the first part the weights are the moduli themselves: the second part
  // (the only one that weighs) gives the centroid.
  seccion s;
  s.num_partes = 2;
  s.partes[1].tipo = u'X';
  s.partes[1].ley = 1;
  pon_puntos(s.partes[1], {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}});
  s.partes[2].tipo = u'X';
  s.partes[2].ley = 2;
  pon_puntos(s.partes[2], {{0, 2}, {0, 3}, {1, 3}, {1, 2}, {0, 2}});
  ecuaciones l;
  l[2].modulo = 2e8;
  EXPECT_NEAR(calcula_centroide_seccion_qvdc(s, l), 2.5, 1e-12);
}

TEST(PartesFicticias, PrimerPuntoDentroDelRecuadro) {
  seccion s = seccion_pequena();
  coloca_partes_ficticias(s);
  // Limits: y -0.1 .. 0.4, z -0.02 .. 0.6.
  EXPECT_NEAR(s.partes[3].y[1], 0.15, 1e-15);
  EXPECT_NEAR(s.partes[3].z[1], -0.02 + 0.42857142857142855 * 0.62, 1e-15);
  EXPECT_EQ(s.partes[1].y[1], 0.0);
}

TEST(PasosLectorQvdc, InvertirYDesplazarCuentanLasBarras) {
  seccion s = seccion_pequena();
  seccion procedural = s;
  invierte_seccion_vertical_qvdc(s);
  invierte_seccion_vertical(procedural);
  // The engine's version turns over about zmax = 0.6 (a bar), the procedural one about 0.5.
  EXPECT_NEAR(s.partes[1].z[2], 0.1, 1e-15);
  EXPECT_NEAR(procedural.partes[1].z[2], 0.0, 1e-15);
  EXPECT_NEAR(s.partes[2].z[3], 0.0, 1e-15);
  EXPECT_EQ(s.partes[3].z[1], 0.6 + 9);  // 'f' bars move too

  seccion d = seccion_pequena();
  desplaza_origen_y_seccion_qvdc(d);
  // zmin = -0.02 of the plate: its last point there is (-0.1, -0.02); y0 = -0.1.
  EXPECT_NEAR(d.partes[1].y[3], 0.4, 1e-15);
  EXPECT_NEAR(d.partes[2].y[1], 0.15, 1e-15);

  seccion i = seccion_pequena();
  inicia_seccion_qvdc(i);
  EXPECT_EQ(i.num_partes, 0);
  EXPECT_EQ(i.partes[2].num_barras, 0);

  parte c;
  c.tipo = u'C';
  c.num_puntos = 6;
  c.radio = 0.5;
  genera_puntos_parte_qvdc(c, false);
  EXPECT_EQ(c.num_puntos, 7);
}

using LeeMaterialQvdc = PruebaConCarpeta;

TEST_F(LeeMaterialQvdc, LeeLeyYRegistraLaBusqueda) {
  const ConDepuracion depuracion;  // the header searches are traced
  escribe_bytes("Materiales/S355.MAT",
                "**MATERIALES\r\n"
                "2000000000.000\r\n"
                "2 0\r\n"
                "     0.000  0.000000\r\n"
                "-355000.000 -0.001775\r\n"
                "3 1\r\n"
                "0 0\r\n"
                "355000 0.001775\r\n"
                "355000 0.01\r\n"
                "355000.000 16.00|355.00 40.00|345.00 \r\n"
                "1.000\r\n"
                "1.050\r\n"
                "78.5\r\n");
  ecuacion_constitutiva ley;
  ley.peso_especifico = 7.0;
  lee_material_qvdc(sistema("Materiales"), "S355.MAT", ley);
  EXPECT_EQ(ley.modulo, 2e9);
  EXPECT_EQ(ley.num_puntos_compresion, 2);
  EXPECT_TRUE(ley.rotura_compresion);
  EXPECT_EQ(ley.tensiones_compresion[1], -355000.0);
  EXPECT_EQ(ley.deformaciones_compresion[1], -0.001775);
  EXPECT_EQ(ley.num_puntos_traccion, 3);
  EXPECT_FALSE(ley.rotura_traccion);
  EXPECT_EQ(ley.deformaciones_traccion[2], 0.01);
  EXPECT_EQ(ley.resistencia, 355000.0);
  EXPECT_EQ(ley.coef_auxiliar, 1.0);
  EXPECT_EQ(ley.coef_parcial, 1.05);
  EXPECT_EQ(ley.peso_especifico, 7.0);  // no weight, no table
  EXPECT_TRUE(ley.tabla_espesores.empty());
  EXPECT_EQ(lee_bytes("QVdc.LOG"), "Buscando cabecera **MATERIALES...\r\n");
  EXPECT_TRUE(avisos().avisos.empty());
}

TEST_F(LeeMaterialQvdc, ArchivoAusenteCabeceraAusenteYTramoDemasiadoLargo) {
  ecuacion_constitutiva ley;
  EXPECT_THROW(lee_material_qvdc(sistema(), "falta.MAT", ley), ErrorES);
  ASSERT_EQ(avisos().avisos.size(), 1u);
  EXPECT_EQ(avisos().avisos[0].texto, "Error 2 (no existe el fichero) en la apertura del fichero " +
                                          ruta_pantalla(sistema() + "\\falta.MAT"));

  avisos_registrados().limpia();
  escribe_bytes("sin.MAT", "nada\r\n");
  EXPECT_THROW(lee_material_qvdc(sistema(), "sin.MAT", ley), Detencion);
  EXPECT_EQ(avisos().textos(), std::vector<std::string>{"No se encontró **MATERIALES en " +
                                                        ruta_pantalla(sistema() + "\\sin.MAT")});

  // 52 points do not fit the branch table 0..50; 51 do.
  for (int n : {51, 52}) {
    std::string texto = "**MATERIALES\r\n1\r\n" + std::to_string(n) + " 0\r\n";
    for (int i = 0; i < n; ++i) texto += "-1 -0.001\r\n";
    texto += "0 1\r\n1\r\n1\r\n1\r\n";
    escribe_bytes("largo.MAT", texto);
    if (n == 51)
      EXPECT_NO_THROW(lee_material_qvdc(sistema(), "largo.MAT", ley));
    else
      EXPECT_THROW(lee_material_qvdc(sistema(), "largo.MAT", ley), ErrorRango);
  }
}

TEST(LeeRealOCero, NumeroOCero) {
  EXPECT_EQ(lee_real_o_cero("12.5"), 12.5);
  EXPECT_EQ(lee_real_o_cero("-3e2"), -300.0);
  EXPECT_EQ(lee_real_o_cero("x"), 0.0);
  EXPECT_EQ(lee_real_o_cero("abc"), 0.0);
  EXPECT_EQ(lee_real_o_cero(""), 0.0);
}
