#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "section/plano_deformacion.hpp"
#include "section/seccion.hpp"
#include "section/tests/ayuda_seccion.hpp"
#include "ui/dataset.hpp"

using namespace prueba_seccion;

namespace {


// The engine's searches log their failures to "QVdc.LOG" in the current folder: a temporary one.
using SolucionElastica = PruebaConCarpeta;

// A linear law of modulus e on both branches up to the strains -lim and +lim, both failure
// strains.
void pon_ley_lineal(TSeccion& s, int n, double e, double lim = 0.01) {
  ecuacion_constitutiva& l = s.materiales.leyes[n];
  l.nombre = "Lineal";
  l.modulo = e;
  l.num_puntos_compresion = 2;
  l.deformaciones_compresion[1] = -lim;
  l.tensiones_compresion[1] = -e * lim;
  l.num_puntos_traccion = 2;
  l.deformaciones_traccion[1] = lim;
  l.tensiones_traccion[1] = e * lim;
  l.rotura_compresion = l.rotura_traccion = true;
}

// ---------------------------------------------------------------------------------------------
// Tension-stiffening laws

using MaterialesTS = PruebaConCarpeta;

// Points of a law read back from its material file.
ecuacion_constitutiva lee_ley(const std::string& carpeta, const std::string& nombre) {
  TMateriales m;
  m.carpeta = carpeta;
  m.leyes[1].nombre = nombre;
  m.LeeMaterial(1);
  return m.leyes[1];
}

// The reinforced rectangle 0.3 x 0.5 with a layer of 0.001 m2 at 0.05 below the top and one of
// 0.0015 m2 at 0.05 above the bottom, its concrete made linear in compression (30 GPa) without
// tension so that the cracked section has a closed form.
TSeccion viga_armada(const std::string& carpeta) {
  TSeccion s;
  s.materiales.carpeta = carpeta;
  s.CreaRectangularArmada(false, "", 0.3, 0.5, 0.05, 0.001, 30.0, 500.0, 1.15, 1.5, 0.0015);
  s.datos.nombre = "VIGA";
  ecuacion_constitutiva& c = s.materiales.leyes[1];
  c.modulo = 30e6;
  c.num_puntos_compresion = 2;
  c.deformaciones_compresion[1] = -0.0035;
  c.tensiones_compresion[1] = -30e6 * 0.0035;
  return s;
}

struct LeyTSEsperada {
  double e1, esr, ssr, e3, e4;
};

// The tension points worked by hand. n = Es / Ec; the layers are strips 0.01 deep lying inside
// the concrete. `sagging` for the bottom layer.
LeyTSEsperada ley_ts_a_mano(bool sagging) {
  const double b = 0.3, h = 0.5, Ec = 30e6, Es = 200e6, n = Es / Ec;
  const double As1 = 0.001, d1 = 0.05, As2 = 0.0015, d2 = 0.45;
  const double strips = n * (0.1 + 0.15) * 1e-6 / 12;  // own second moments of the strips
  const double A = b * h + n * (As1 + As2);
  const double zg = (b * h * h / 2 + n * (As1 * d1 + As2 * d2)) / A;
  const double Iy = b * h * h * h / 12 + b * h * (h / 2 - zg) * (h / 2 - zg) +
                    n * (As1 * (d1 - zg) * (d1 - zg) + As2 * (d2 - zg) * (d2 - zg)) + strips;
  const double Ig = b * h * h * h / 12;
  const double fctm = 0.3 * std::pow(30.0, 2.0 / 3.0);
  // Cracking moment at the extreme fibre on the layer's side.
  const double Mcr = sagging ? fctm * 1000 * Iy / (h - zg) : -fctm * 1000 * Iy / zg;
  // Cracked section: depth c of the compressed concrete from its extreme fibre,
  // b c^2 / 2 = n sum As (dist - c), both layers within the strips' linear strain.
  const double a_sup = sagging ? d1 : h - d2;  // layer on the compressed side, from that fibre
  const double a_inf = sagging ? d2 : h - d1;
  const double As_sup = sagging ? As1 : As2;
  const double As_inf = sagging ? As2 : As1;
  const double p = n * (As1 + As2), q = n * (As_sup * a_sup + As_inf * a_inf);
  const double c = (-p + std::sqrt(p * p + 2 * b * q)) / b;
  const double Icr = b * c * c * c / 3 +
                     n * (As_sup * (c - a_sup) * (c - a_sup) + As_inf * (a_inf - c) * (a_inf - c)) +
                     strips;
  const double kcr = Mcr / (Ec * Icr);  // negative when hogging
  const double zc = sagging ? d2 : d1;
  const double xcr = sagging ? c : h - c;
  LeyTSEsperada r;
  r.e1 = Mcr * (zc - zg) / (Ec * Ig);
  r.esr = (zc - xcr) * kcr;
  r.ssr = Es * r.esr;
  const double fy = 500000.0 / 1.15, ey = fy / Es;
  r.e3 = ey - 0.25 * (r.esr - r.e1);
  r.e4 = r.e3 + 0.8 * (1 - r.ssr / fy) * (0.01 - ey);
  return r;
}

// One layer below and one above the centroid: two files, named after the section, whose tension
// points are those worked by hand (both with positive, rising strains), the compression branch
// and the moduli of the bar law; the parts point at them and keep their law.
TEST_F(MaterialesTS, CapaInferiorYSuperior) {
  TSeccion s = viga_armada(sistema());
  const ecuacion_constitutiva barra = s.materiales.leyes[2];
  s.CreaMaterialesTS(0.25);

  EXPECT_EQ(s.datos.partes[3].material, "VIGA-MPos-TS");
  EXPECT_EQ(s.datos.partes[3].archivo_material, "VIGA-MPos-TS.MAT");
  EXPECT_EQ(s.datos.partes[2].material, "VIGA-MNeg-TS");
  EXPECT_EQ(s.datos.partes[2].archivo_material, "VIGA-MNeg-TS.MAT");
  EXPECT_EQ(s.datos.partes[2].ley, 2);
  EXPECT_EQ(s.datos.partes[3].ley, 2);
  EXPECT_EQ(s.materiales.leyes[2], barra);

  struct Caso {
    const char* nombre;
    bool sagging;
  };
  for (const Caso& caso : {Caso{"VIGA-MPos-TS", true}, Caso{"VIGA-MNeg-TS", false}}) {
    SCOPED_TRACE(caso.nombre);
    const LeyTSEsperada e = ley_ts_a_mano(caso.sagging);
    const ecuacion_constitutiva l = lee_ley(sistema(), caso.nombre);
    ASSERT_EQ(l.num_puntos_traccion, 5);
    // The file keeps 6 decimals of a strain and 3 of a stress.
    const double fy = 500000.0 / 1.15;
    const double esperados[5][2] = {
        {0, 0}, {e.e1, e.ssr}, {1.3 * e.esr, 1.3 * e.ssr}, {e.e3, fy}, {e.e4, fy}};
    for (int j = 0; j < 5; ++j) {
      EXPECT_NEAR(l.deformaciones_traccion[j], esperados[j][0], 6e-7) << j;
      EXPECT_NEAR(l.tensiones_traccion[j], esperados[j][1], 0.002 + 1e-4 * esperados[j][1])
          << j;
      if (j > 0) {
        EXPECT_GT(l.deformaciones_traccion[j], l.deformaciones_traccion[j - 1]) << j;
      }
    }
    EXPECT_TRUE(l.rotura_traccion);
    EXPECT_TRUE(l.rotura_compresion);
    ASSERT_EQ(l.num_puntos_compresion, barra.num_puntos_compresion);
    for (int j = 0; j < barra.num_puntos_compresion; ++j)
      EXPECT_NEAR(l.tensiones_compresion[j], barra.tensiones_compresion[j], 5e-4);
    EXPECT_EQ(l.modulo, barra.modulo);
    EXPECT_NEAR(l.resistencia, barra.resistencia, 5e-4);
  }

  // The layout of the file: header, modulus, the compression branch (3 points, failure), then
  // the tension branch (5 points, failure).
  TArchivoTexto f;
  f.asigna(sistema("VIGA-MPos-TS.MAT"));
  ASSERT_TRUE(f.abre_lectura());
  std::vector<std::string> lineas;
  while (!f.fin_archivo()) lineas.push_back(f.lee_linea());
  f.cierra();
  ASSERT_GE(lineas.size(), 15u);
  EXPECT_EQ(lineas[0], "**MATERIALES");
  EXPECT_EQ(lineas[1], "200000000.000");
  EXPECT_EQ(lineas[2], "3 0");
  EXPECT_EQ(lineas[6], "5 0");
  EXPECT_EQ(lineas[7], "     0.000   0.000000");
}

// Two layers below the centroid both take the "-MPos-TS" name; the file holds the later one.
TEST_F(MaterialesTS, DosCapasInferiores) {
  TSeccion s = viga_armada(sistema());
  // Move the upper layer down to 0.40 (still a strip of 0.001 m2).
  parte& p = s.datos.partes[2];
  p.ysup = 0.395;
  s.GeneraPuntosParte(2);
  s.CreaMaterialesTS(0.25);
  EXPECT_EQ(s.datos.partes[2].material, "VIGA-MPos-TS");
  EXPECT_EQ(s.datos.partes[3].material, "VIGA-MPos-TS");
  EXPECT_TRUE(lee_bytes("VIGA-MNeg-TS.MAT").empty());
  // The later layer lies lower: its strain at cracking is the larger of the two.
  const double zg = s.CalculaZg(0, 0, 0);
  const double Ig = 0.3 * 0.125 / 12;
  const double fctm = 0.3 * std::pow(30.0, 2.0 / 3.0);
  const double Mcr = fctm * 1000 * s.CalculaInerciaY() / (0.5 - zg);
  const ecuacion_constitutiva l = lee_ley(sistema(), "VIGA-MPos-TS");
  EXPECT_NEAR(l.deformaciones_traccion[1], Mcr * (0.45 - zg) / (30e6 * Ig), 6e-7);
}

// Only a reinforced rectangle (a type beginning with "R" or "r") gets tension-stiffening laws.
TEST_F(MaterialesTS, OtrosTiposNoCambian) {
  TSeccion s = viga_armada(sistema());
  s.datos.tipo = "PDef";
  const seccion antes = s.datos;
  s.CreaMaterialesTS(0.25);
  EXPECT_EQ(s.datos, antes);
  EXPECT_TRUE(lee_bytes("VIGA-MPos-TS.MAT").empty());
  s.datos.tipo = "rec1";
  s.CreaMaterialesTS(0.25);
  EXPECT_FALSE(lee_bytes("VIGA-MPos-TS.MAT").empty());
}

// A layer just above the centroid: its cracking moment takes the lever of the section's top
// fibre (not of the layer's own top, 0.01 away), so its law is the mirror image of that of the
// same layer just below the centroid of the mirrored section.
TEST_F(MaterialesTS, CapaJuntoAlCentroide) {
  auto ley_capa_central = [&](const std::string& nombre, double z_sup) {
    TSeccion s;
    s.materiales.carpeta = sistema();
    s.CreaRectangularArmada(false, "", 0.3, 0.5, 0.05, 0.001, 30.0, 500.0, 1.15, 1.5, 0.001);
    s.datos.nombre = nombre;
    anade_rectangulo(s, 2, -0.05, z_sup, 0.1, 0.01);
    s.CreaMaterialesTS(0.25);
    return lee_ley(sistema(), s.datos.partes[4].material);
  };
  const ecuacion_constitutiva sobre = ley_capa_central("A", 0.24);  // centre 0.245, above
  const ecuacion_constitutiva bajo = ley_capa_central("B", 0.25);   // centre 0.255, below
  EXPECT_EQ(sobre.nombre, "A-MNeg-TS");
  EXPECT_EQ(bajo.nombre, "B-MPos-TS");
  for (int j = 1; j < 5; ++j) {
    EXPECT_NEAR(sobre.deformaciones_traccion[j], bajo.deformaciones_traccion[j], 2e-6) << j;
    EXPECT_NEAR(sobre.tensiones_traccion[j], bajo.tensiones_traccion[j],
                0.01 + 1e-4 * bajo.tensiones_traccion[j])
        << j;
  }
  EXPECT_GT(bajo.deformaciones_traccion[2], 0.0);
}

// ---------------------------------------------------------------------------------------------
// Moment-curvature table

ui::DataSet& tabla_mc(ui::DataSet& ds, ui::TipoCampo tipo_reales = ui::TipoCampo::ftString) {
  ds.FieldDefs.Add("Punto", ui::TipoCampo::ftInteger);
  for (const char* n : {"M", "Curv", "x", "EpsSup", "EpsInf"}) ds.FieldDefs.Add(n, tipo_reales);
  ds.FieldDefs.Add("Clase", ui::TipoCampo::ftInteger);
  ds.CreateDataSet();
  return ds;
}

// A rectangle from z = 0.1 to 0.6 and two points set by hand.
TSeccion seccion_con_diagrama() {
  TSeccion s;
  pon_ley_lineal(s, 1, 30e6);
  anade_rectangulo(s, 1, -0.15, 0.1, 0.3, 0.5);
  s.mc_momentos = {123.456, -45.5};
  s.mc_curvaturas = {0.0125, -0.002};
  s.mc_profundidades = {0.25, 0.5};
  s.mc_clases = {3, 1};
  return s;
}

TEST(DatasetMomentoCurvatura, Registros) {
  const TSeccion s = seccion_con_diagrama();
  ui::DataSet ds;
  tabla_mc(ds);
  ds.Append();
  ds.Fields[0].SetAsInteger(99);
  ds.Post();  // an earlier record goes
  s.LlenaDatasetMomentoCurvatura(ds);
  ASSERT_EQ(ds.RecordCount(), 2);
  const std::vector<std::vector<std::string>> esperado = {
      {"1", "123.46", "12.50", "15.00", "-1.875", "4.375", "3"},
      {"2", "-45.50", "-2.00", "40.00", "0.800", "-0.200", "1"}};
  ds.First();
  for (const auto& fila : esperado) {
    for (int k = 0; k < 7; ++k) EXPECT_EQ(ds.Fields[k].AsString(), fila[k]) << k;
    ds.Next();
  }
}

// Real fields take the texts through the platform's conversions (its decimal separator).
TEST(DatasetMomentoCurvatura, CamposRealesConComa) {
  const TSeccion s = seccion_con_diagrama();
  fija_separador_decimal_sistema(',');
  ui::DataSet ds;
  tabla_mc(ds, ui::TipoCampo::ftFloat);
  s.LlenaDatasetMomentoCurvatura(ds);
  fija_separador_decimal_sistema('.');
  ds.First();
  EXPECT_DOUBLE_EQ(ds.Fields[1].AsFloat(), 123.46);
  EXPECT_DOUBLE_EQ(ds.Fields[4].AsFloat(), -1.875);
  EXPECT_EQ(ds.Fields[6].AsInteger(), 3);
}

TEST(DatasetMomentoCurvatura, SinDiagramaOCamposQueFaltan) {
  TSeccion s = seccion_con_diagrama();
  s.mc_momentos.clear();
  ui::DataSet ds;
  tabla_mc(ds);
  ds.Append();
  ds.Fields[0].SetAsInteger(1);
  ds.Post();
  s.LlenaDatasetMomentoCurvatura(ds);
  EXPECT_EQ(ds.RecordCount(), 0);

  // Fewer than seven fields: refused before the dataset is touched.
  ui::DataSet corto;
  corto.FieldDefs.Add("Punto", ui::TipoCampo::ftInteger);
  corto.CreateDataSet();
  corto.Append();
  corto.Fields[0].SetAsInteger(1);
  corto.Post();
  EXPECT_THROW(seccion_con_diagrama().LlenaDatasetMomentoCurvatura(corto), ErrorRango);
  EXPECT_EQ(corto.RecordCount(), 1);
}

// ---------------------------------------------------------------------------------------------
// Elastic strain plane

// Elastic rectangle b x h (y x z) centred on the origin, modulus E.
constexpr double kB = 0.4, kH = 0.6, kE = 30e6;

TSeccion rectangulo_elastico() {
  TSeccion s;
  pon_ley_lineal(s, 1, kE, 0.05);
  anade_rectangulo(s, 1, -kB / 2, -kH / 2, kB, kH);
  return s;
}

// Strain of the plane (kappa, x, alfa) at (y, z).
double deformacion_plano(double kappa, double x, double alfa, double y, double z) {
  return kappa * (-y * std::sin(alfa) + z * std::cos(alfa) - x * std::cos(alfa));
}

// Against the closed form: eps = N/(EA) + My z/(E Iy) - Mz y/(E Iz), with My paired with cos
// and Mz with sin of the angle (the moment vector (My, Mz) = (int sigma z, -int sigma y)).
TEST_F(SolucionElastica, FormaCerrada) {
  const TSeccion s = rectangulo_elastico();
  const double A = kB * kH, Iy = kB * kH * kH * kH / 12, Iz = kH * kB * kB * kB / 12;
  struct Caso {
    double N, My, Mz;
  };
  for (const Caso& c : {Caso{0, 100, 0}, Caso{0, -100, 0}, Caso{0, 100, 50}, Caso{0, -60, 80},
                        Caso{-500, 100, 50}, Caso{300, -80, 40}, Caso{-800, 0, 30}}) {
    SCOPED_TRACE(testing::Message() << c.N << " " << c.My << " " << c.Mz);
    double kappa = 0, x = 0, angulo = 12345;
    bool ok = false;
    s.CalculaSolucionElastica(kappa, x, c.N, c.My, c.Mz, angulo, ok);
    EXPECT_TRUE(ok);
    const double alfa = angulo * std::numbers::pi / 180;
    auto esperada = [&](double y, double z) {
      return c.N / (kE * A) + c.My * z / (kE * Iy) - c.Mz * y / (kE * Iz);
    };
    // The search stops when the moment it follows is within 0.01 kN m: about a thousandth of
    // the largest strain here.
    const double tolerancia =
        1e-3 * std::max(std::fabs(esperada(kB / 2, kH / 2)), std::fabs(esperada(-kB / 2, kH / 2)));
    for (double y : {-kB / 2, 0.0, kB / 2})
      for (double z : {-kH / 2, 0.0, kH / 2})
        EXPECT_NEAR(deformacion_plano(kappa, x, alfa, y, z), esperada(y, z), tolerancia)
            << y << " " << z;
    // The angle of the neutral axis, up to a half turn.
    const double esperado = std::atan2(c.Mz / Iz, c.My / Iy) * 180 / std::numbers::pi;
    EXPECT_NEAR(std::remainder(angulo - esperado, 180.0), 0.0, 0.05);
  }
}

// My alone on a section symmetric about z: the angle is 0 degrees; for -My the search starts
// about a half turn and the plane is the mirror one.
// The moments are about the centroid: the same rectangle away from the origin, with a second
// part of double modulus, gives the closed form about the homogenised centroid.
TEST_F(SolucionElastica, CentroideFueraDelOrigen) {
  TSeccion s;
  pon_ley_lineal(s, 1, kE, 0.05);
  pon_ley_lineal(s, 2, 2 * kE, 0.05);
  anade_rectangulo(s, 1, 0.1, 0.2, kB, kH);       // y 0.1..0.5, z 0.2..0.8
  anade_rectangulo(s, 2, 0.1, 0.8, kB / 2, 0.1);  // y 0.1..0.3, z 0.8..0.9, counts twice
  const double A = kB * kH + 2 * 0.02;
  const double yg = (kB * kH * 0.3 + 2 * 0.02 * 0.2) / A;
  const double zg = (kB * kH * 0.5 + 2 * 0.02 * 0.85) / A;
  const double Iy = kB * kH * kH * kH / 12 + kB * kH * (0.5 - zg) * (0.5 - zg) +
                    2 * (0.2 * 0.001 / 12 + 0.02 * (0.85 - zg) * (0.85 - zg));
  const double Iz = kH * kB * kB * kB / 12 + kB * kH * (0.3 - yg) * (0.3 - yg) +
                    2 * (0.1 * 0.008 / 12 + 0.02 * (0.2 - yg) * (0.2 - yg));
  const double Iyz = kB * kH * (0.3 - yg) * (0.5 - zg) + 2 * 0.02 * (0.2 - yg) * (0.85 - zg);
  const double N = -500, My = 100, Mz = 50;
  // eps = e0 + a (z - zg) + c (y - yg) with E (a Iy + c Iyz) = My, -E (a Iyz + c Iz) = Mz.
  const double det = Iy * Iz - Iyz * Iyz;
  const double a = (My * Iz + Mz * Iyz) / (kE * det);
  const double c = -(Mz * Iy + My * Iyz) / (kE * det);
  double kappa = 0, x = 0, angulo = 0;
  bool ok = false;
  s.CalculaSolucionElastica(kappa, x, N, My, Mz, angulo, ok);
  EXPECT_TRUE(ok);
  const double alfa = angulo * std::numbers::pi / 180;
  for (double y : {0.1, 0.5})
    for (double z : {0.2, 0.8}) {
      const double esperada = N / (kE * A) + a * (z - zg) + c * (y - yg);
      EXPECT_NEAR(deformacion_plano(kappa, x, alfa, y, z), esperada, 1e-7)
          << y << " " << z;
    }
}

TEST_F(SolucionElastica, MomentoYSolo) {
  const TSeccion s = rectangulo_elastico();
  double kappa = 0, x = 0, angulo = 0;
  bool ok = false;
  s.CalculaSolucionElastica(kappa, x, 0, 100, 0, angulo, ok);
  EXPECT_TRUE(ok);
  EXPECT_NEAR(angulo, 0.0, 1e-6);
  EXPECT_NEAR(kappa, 100 / (kE * kB * kH * kH * kH / 12), 1e-9);
  s.CalculaSolucionElastica(kappa, x, 0, -100, 0, angulo, ok);
  EXPECT_TRUE(ok);
  EXPECT_NEAR(std::remainder(angulo, 360.0), 180.0, 1e-6);
  EXPECT_NEAR(kappa, 100 / (kE * kB * kH * kH * kH / 12), 1e-9);
  EXPECT_TRUE(avisos_registrados().avisos.empty());
}

// Moments beyond what the section carries: no plane is found, the failed first trial is
// reported, and the angle is left as it was.
TEST_F(SolucionElastica, SinSolucion) {
  const TSeccion s = rectangulo_elastico();
  double kappa = 0, x = 0, angulo = 7.0;
  bool ok = true;
  s.CalculaSolucionElastica(kappa, x, 0, 1e6, 1e6, angulo, ok);
  EXPECT_FALSE(ok);
  ASSERT_FALSE(avisos_registrados().avisos.empty());
  EXPECT_EQ(avisos_registrados().avisos[0].texto,
            "No hay convergencia para la solución elástica...");
}

}  // namespace
