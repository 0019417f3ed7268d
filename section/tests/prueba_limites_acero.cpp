#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "common/errores.hpp"
#include "section/seccion.hpp"
#include "section/tests/ayuda_seccion.hpp"

using namespace prueba_seccion;

namespace {

// Law n named `nombre` with the given weight and strength (kN/m2) and modulus.
ecuacion_constitutiva& ley(TSeccion& s, int n, const std::string& nombre, double peso,
                           double fy = 355000.0, double e = 210e6) {
  ecuacion_constitutiva& l = s.materiales.leyes[n];
  l.nombre = nombre;
  l.peso_especifico = peso;
  l.resistencia = fy;
  l.modulo = e;
  return l;
}

// Compression branch of (strain, stress) points.
void compresion(ecuacion_constitutiva& l, std::initializer_list<std::pair<double, double>> pts) {
  int i = 0;
  for (const auto& [e, s] : pts) {
    l.deformaciones_compresion[i] = e;
    l.tensiones_compresion[i] = s;
    ++i;
  }
  l.num_puntos_compresion = i;
  l.rotura_compresion = true;
}

void traccion(ecuacion_constitutiva& l, std::initializer_list<std::pair<double, double>> pts) {
  int i = 0;
  for (const auto& [e, s] : pts) {
    l.deformaciones_traccion[i] = e;
    l.tensiones_traccion[i] = s;
    ++i;
  }
  l.num_puntos_traccion = i;
  l.rotura_traccion = true;
}

// An I outline (one closed polygon) of depth h, flange width b, flange thickness tf and web
// thickness tw, from z = z0 down, centred on y = 0.
parte& anade_perfil_i(TSeccion& s, int ley_n, double h, double b, double tf, double tw,
                      double z0 = 0.0) {
  return anade_parte(s, u'X', ley_n,
                     {{-b / 2, z0},
                      {-b / 2, z0 + tf},
                      {-tw / 2, z0 + tf},
                      {-tw / 2, z0 + h - tf},
                      {-b / 2, z0 + h - tf},
                      {-b / 2, z0 + h},
                      {b / 2, z0 + h},
                      {b / 2, z0 + h - tf},
                      {tw / 2, z0 + h - tf},
                      {tw / 2, z0 + tf},
                      {b / 2, z0 + tf},
                      {b / 2, z0},
                      {-b / 2, z0}});
}

}  // namespace

// The reinforced-concrete case: the concrete's parabola-rectangle law gives the start of its
// plateau, the reinforcement its last point of highest stress; the limit of smallest magnitude
// governs.
TEST(LimitesDeformacion, HormigonArmado) {
  TSeccion s;
  s.materiales.DefineHormigonParabolaRectangulo(1, "", 30.0, 1.5, 1.0);  // "HA-30"
  s.materiales.DefineAceroArmaduraB(2, "", 200000.0, 434.78, 10.0, 1.0);  // "RS-B-..."
  anade_rectangulo(s, 1, -0.15, 0.0, 0.3, 0.5);
  anade_rectangulo(s, 2, -0.1, 0.44, 0.2, 0.01);
  EXPECT_NEAR(s.DeformacionLimiteCompresion(), -0.002, 1e-15);
  EXPECT_NEAR(s.DeformacionLimiteTraccion(), 0.010, 1e-15);
  // Only the concrete limits compression: the same.
  s.materiales.leyes[2].rotura_compresion = false;
  EXPECT_NEAR(s.DeformacionLimiteCompresion(), -0.002, 1e-15);
  // Neither switch anywhere.
  s.materiales.leyes[1].rotura_compresion = false;
  s.materiales.leyes[2].rotura_traccion = false;
  EXPECT_EQ(s.DeformacionLimiteCompresion(), -1000.0);
  EXPECT_EQ(s.DeformacionLimiteTraccion(), 1000.0);
}

// The same plateau read as concrete (its start) or as another material (its end), and two
// tension limits of which the smaller governs.
TEST(LimitesDeformacion, MesetaSegunMaterial) {
  struct Caso {
    const char* nombre;
    double esperado;
  };
  for (const Caso& c : {Caso{"C25", -0.001}, Caso{"h30", -0.001}, Caso{"S355", -0.005},
                        Caso{"Madera", -0.005}}) {
    TSeccion s;
    compresion(ley(s, 1, c.nombre, 25.0),
               {{0.0, 0.0}, {-0.001, -20000.0}, {-0.003, -20000.0}, {-0.005, -20000.0}});
    anade_rectangulo(s, 1, 0, 0, 1, 1);
    EXPECT_NEAR(s.DeformacionLimiteCompresion(), c.esperado, 1e-15) << c.nombre;
  }

  TSeccion s;
  traccion(ley(s, 1, "S1", 78.5), {{0.0, 0.0}, {0.002, 400000.0}, {0.010, 400000.0}});
  traccion(ley(s, 2, "S2", 78.5), {{0.0, 0.0}, {0.002, 400000.0}, {0.005, 400000.0},
                                    {0.008, 300000.0}});
  anade_rectangulo(s, 1, 0, 0, 1, 1);
  anade_rectangulo(s, 2, 0, 1, 1, 1);
  EXPECT_NEAR(s.DeformacionLimiteTraccion(), 0.005, 1e-15);
}

TEST(PartesAcero, NombreYPeso) {
  struct Caso {
    const char* nombre;
    double peso;
    bool acero;
  };
  for (const Caso& c : {Caso{"S275", 78.5, true}, Caso{"s355", 78.99, true},
                        Caso{"S275", 77.9, false}, Caso{"S275", 79.0, false},
                        Caso{"HA-30", 78.5, false}, Caso{"RS-B-500-S", 78.5, false},
                        Caso{"", 78.5, false}}) {
    TSeccion s;
    ley(s, 3, c.nombre, c.peso);
    anade_rectangulo(s, 3, 0, 0, 1, 1);
    EXPECT_EQ(s.EsParteAcero(1), c.acero) << c.nombre << " " << c.peso;
  }
  TSeccion s;
  EXPECT_THROW(s.EsParteAcero(51), ErrorRango);
}

TEST(PartesAcero, CuentaYFyMinimo) {
  TSeccion s;
  ley(s, 1, "HA-30", 25.0, 30000.0, 30e6);
  ley(s, 2, "S355", 78.5, 355000.0);
  ley(s, 3, "S275", 78.5, 275000.0);
  anade_rectangulo(s, 1, 0, 0, 1, 1);
  int ultima = -7;
  EXPECT_EQ(s.CuentaPartesAcero(ultima), 0);
  EXPECT_EQ(ultima, -7);
  EXPECT_EQ(s.CalculaFyMinimo(), 235000.0);

  anade_rectangulo(s, 3, 0, 1, 1, 1);
  anade_rectangulo(s, 2, 0, 2, 1, 1);
  anade_rectangulo(s, 1, 0, 3, 1, 1);
  EXPECT_EQ(s.CuentaPartesAcero(ultima), 2);
  EXPECT_EQ(ultima, 3);
  EXPECT_EQ(s.CalculaFyMinimo(), 275000.0);
}

// One rolled I part (IPE 300-like): depth 0.3, flanges 0.15 x 0.0107, web 0.0071.
TEST(FactorSeccion, PerfilIUnaParte) {
  const double h = 0.3, b = 0.15, tf = 0.0107, tw = 0.0071;
  const double V = 2 * b * tf + (h - 2 * tf) * tw;
  const double contorno = 2 * h + 4 * b - 2 * tw;
  TSeccion s;
  ley(s, 1, "S275", 78.5);
  anade_perfil_i(s, 1, h, b, tf, tw).material_extra = "I";

  struct Caso {
    bool protegido;
    int caras;
    bool contorno;
    double Am;
    double factor;  // Am/V
  };
  const Caso casos[] = {
      {false, 4, false, 0.9, 0.9 * 0.9 / V},  // shadow effect of the I
      {false, 3, false, 0.75, 0.9 * 0.75 / V},
      {true, 4, false, 0.9, 0.9 / V},
      {true, 3, false, 0.75, 0.75 / V},
      {true, 4, true, contorno, contorno / V},
      {true, 3, true, contorno - b, (contorno - b) / V},
  };
  for (const Caso& c : casos) {
    bool valido = false;
    double v = 0.0, am = 0.0;
    const double r = s.CalculaAmV(c.protegido, c.caras, c.contorno, valido, v, am);
    EXPECT_TRUE(valido);
    EXPECT_NEAR(v, V, 1e-15);
    EXPECT_NEAR(am, c.Am, 1e-12) << c.protegido << c.caras << c.contorno;
    EXPECT_NEAR(r, c.factor, 1e-9) << c.protegido << c.caras << c.contorno;
  }
}

// A square hollow section 0.2 x 0.2 x 0.01 drawn as one outline that runs around the outer
// boundary, down a slit and around the inner one the other way (and the same outline started on
// its inner boundary): the contour is the outer boundary alone, 0.8 m, the face of largest z left
// out under a slab (0.6 m); the box takes the outer boundary too. An outline marked "T" that is
// one plain loop cannot tell its two boundaries apart: it counts half.
TEST(FactorSeccion, TuboCuadrado) {
  using Puntos = std::vector<std::pair<double, double>>;
  const Puntos exterior_primero = {
      {-0.1, 0.0},  {-0.1, 0.2},   {0.1, 0.2},    {0.1, 0.0},  {0.0, 0.0},
      {0.0, 0.01},  {0.09, 0.01},  {0.09, 0.19},  {-0.09, 0.19}, {-0.09, 0.01},
      {0.0, 0.01},  {0.0, 0.0},    {-0.1, 0.0}};
  const Puntos interior_primero = {
      {0.0, 0.01},  {0.09, 0.01}, {0.09, 0.19}, {-0.09, 0.19}, {-0.09, 0.01}, {0.0, 0.01},
      {0.0, 0.0},   {-0.1, 0.0},  {-0.1, 0.2},  {0.1, 0.2},    {0.1, 0.0},    {0.0, 0.0},
      {0.0, 0.01}};
  const double V = 0.2 * 0.2 - 0.18 * 0.18;
  for (const Puntos& puntos : {exterior_primero, interior_primero}) {
    SCOPED_TRACE(puntos.front().second);
    TSeccion s;
    ley(s, 1, "S355", 78.5);
    anade_parte(s.datos, u'X', 1, puntos).material_extra = "T";
    bool valido = false;
    double v = 0.0, am = 0.0;
    EXPECT_NEAR(s.CalculaAmV(false, 4, false, valido, v, am), 0.8 / V, 1e-9);
    EXPECT_NEAR(am, 0.8, 1e-12);
    EXPECT_NEAR(v, V, 1e-15);
    EXPECT_NEAR(s.CalculaAmV(true, 4, true, valido, v, am), 0.8 / V, 1e-9);
    EXPECT_NEAR(am, 0.8, 1e-12);
    EXPECT_NEAR(s.CalculaAmV(true, 3, true, valido, v, am), 0.6 / V, 1e-9);
  }
  TSeccion s;
  ley(s, 1, "S355", 78.5);
  anade_rectangulo(s, 1, -0.1, 0.0, 0.2, 0.2).material_extra = "T";
  bool valido = false;
  double v = 0.0, am = 0.0;
  s.CalculaAmV(true, 4, true, valido, v, am);
  EXPECT_NEAR(am, 0.4, 1e-12);
}

// A welded I of three steel plates under a concrete slab: the slab is left out of the depth,
// the widths and the area for the call, and is active again afterwards.
TEST(FactorSeccion, VariasPartesDeAcero) {
  const double b = 0.2, tf = 0.02, hw = 0.4, tw = 0.01;
  TSeccion s;
  ley(s, 1, "S355", 78.5);
  ley(s, 2, "HA-30", 25.0, 30000.0, 30e6);
  anade_rectangulo(s, 1, -b / 2, 0.0, b, tf);
  anade_rectangulo(s, 1, -tw / 2, tf, tw, hw);
  anade_rectangulo(s, 1, -b / 2, tf + hw, b, tf).material_extra = "I";
  anade_rectangulo(s, 2, -1.0, -0.25, 2.0, 0.25);  // slab above the steel
  const double V = 2 * b * tf + hw * tw;
  const double h = hw + 2 * tf;

  bool valido = false;
  double v = 0.0, am = 0.0;
  EXPECT_NEAR(s.CalculaAmV(false, 4, false, valido, v, am), 0.9 * (2 * h + 2 * b) / V, 1e-9);
  EXPECT_TRUE(valido);
  EXPECT_NEAR(v, V, 1e-15);
  EXPECT_NEAR(am, 2 * h + 2 * b, 1e-12);
  EXPECT_FALSE(s.datos.partes[4].inactiva);

  const double contorno = 2 * (2 * (b + tf)) + 2 * (hw + tw);
  EXPECT_NEAR(s.CalculaAmV(true, 4, true, valido, v, am), contorno / V, 1e-9);
  EXPECT_NEAR(am, contorno, 1e-12);
  EXPECT_NEAR(s.CalculaAmV(true, 3, false, valido, v, am), (2 * h + b) / V, 1e-9);

  // A steel part that was already inactive stays so and counts for nothing.
  s.datos.partes[2].inactiva = true;
  const double contorno_alas = 2 * (2 * (b + tf));
  EXPECT_NEAR(s.CalculaAmV(true, 4, true, valido, v, am), contorno_alas / (2 * b * tf), 1e-9);
  EXPECT_TRUE(s.datos.partes[2].inactiva);
  EXPECT_FALSE(s.datos.partes[4].inactiva);
}

// Steel of no area: the division by zero ends the request, and the parts left out for the call
// are active again.
TEST(FactorSeccion, AreaNulaRestauraPartes) {
  TSeccion s;
  ley(s, 1, "S355", 78.5);
  ley(s, 2, "HA-30", 25.0, 30000.0, 30e6);
  anade_rectangulo(s, 1, 0.0, 0.0, 0.0, 0.1);
  anade_rectangulo(s, 1, 0.1, 0.0, 0.0, 0.1);
  anade_rectangulo(s, 2, -1.0, -0.25, 2.0, 0.25);
  bool valido = false;
  double v = 0.0, am = 0.0;
  EXPECT_THROW(s.CalculaAmV(false, 4, false, valido, v, am), ErrorCalculo);
  EXPECT_FALSE(s.datos.partes[3].inactiva);
}

TEST(FactorSeccion, SinAcero) {
  TSeccion s;
  ley(s, 1, "HA-30", 25.0, 30000.0, 30e6);
  anade_rectangulo(s, 1, 0, 0, 0.3, 0.5);
  bool valido = true;
  double v = -1.0, am = -2.0;
  EXPECT_EQ(s.CalculaAmV(false, 4, false, valido, v, am), 0.0);
  EXPECT_FALSE(valido);
  EXPECT_EQ(v, -1.0);
  EXPECT_EQ(am, -2.0);
}
