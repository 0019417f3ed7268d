// Vertical alignments: the evaluation of elevation and grade along a crest curve, a sag curve, a
// straight of two vertices and an almost sharp vertex; the cross-fall tables; the reading of the
// hand-written project file data/alzado/alzado.CPA (Windows-1252, CR LF) with its count bounds and
// refusals; and the setting-out point of an axis, with offsets on both sides and beyond the last
// vertex.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "common/lstcondp.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "geometry/ejes_alzado.hpp"

namespace {

constexpr double kTol = 1e-9;

struct Vertice {
  double pk, cota, kv;
};

eje_alzado alzado(const std::vector<Vertice>& vs, const std::string& nombre = "Rasante") {
  eje_alzado e;
  e.nombre = nombre;
  e.num_vertices = static_cast<int>(vs.size());
  for (int k = 1; k <= e.num_vertices; ++k) {
    const Vertice& v = vs[static_cast<std::size_t>(k - 1)];
    e.vertices[k].pk = v.pk;
    e.vertices[k].cota = v.cota;
    e.vertices[k].kv = v.kv;
  }
  prepara_eje_alzado(e);
  return e;
}

struct Caso {
  double pk, cota, pendiente;
};

void comprueba(const eje_alzado& e, const std::vector<Caso>& casos) {
  for (const Caso& c : casos) {
    SCOPED_TRACE("P.K. " + std::to_string(c.pk));
    double cota = 0.0, pendiente = 0.0;
    calcula_cota_pendiente_alzado(e, c.pk, cota, pendiente);
    EXPECT_NEAR(cota, c.cota, kTol);
    EXPECT_NEAR(pendiente, c.pendiente, kTol);
  }
}

// Parabola of a symmetric vertical curve at vertex (p, z) between grades g1 and g2, parameter K.
Caso parabola(double p, double z, double g1, double g2, double k, double x) {
  const double t = p - std::abs(g2 - g1) * k / 2.0;
  const double s = g2 > g1 ? 1.0 : -1.0;
  return {x, z + g1 * (x - p) + s * (x - t) * (x - t) / (2.0 * k), g1 + s * (x - t) / k};
}

}  // namespace

TEST(EjesAlzado, PreparaPendientesYLongitudesDeAcuerdo) {
  const eje_alzado e = alzado({{0, 100, 0}, {100, 101, 1000}, {200, 100, 0}});
  EXPECT_NEAR(e.vertices[2].pendiente_entrada, 0.01, kTol);
  EXPECT_NEAR(e.vertices[2].pendiente_salida, -0.01, kTol);
  EXPECT_NEAR(e.vertices[2].longitud_acuerdo, 20.0, kTol);
  EXPECT_NEAR(e.vertices[3].pendiente_entrada, -0.01, kTol);
  EXPECT_NEAR(e.vertices[3].pendiente_salida, -0.01, kTol);
  EXPECT_EQ(e.vertices[3].longitud_acuerdo, 0.0);
  // Two vertices: one straight, no curve whatever its parameter.
  const eje_alzado r = alzado({{0, 10, 0}, {100, 12, 5000}});
  EXPECT_EQ(r.vertices[2].longitud_acuerdo, 0.0);
}

TEST(EjesAlzado, AcuerdoConvexoDeTresVertices) {
  const eje_alzado e = alzado({{0, 100, 0}, {100, 101, 1000}, {200, 100, 0}});
  comprueba(e, {
                   {-50, 99.5, 0.01},        // before the first vertex: the straight extended
                   {0, 100, 0.01},           // first vertex
                   {90, 100.9, 0.01},        // start of the curve
                   {95, 100.9375, 0.005},    // first half
                   {100, 100.95, 0.0},       // the vertex itself
                   {105, 100.9375, -0.005},  // second half
                   {110, 100.9, -0.01},      // end of the curve
                   {150, 100.5, -0.01},      // the last straight
                   {200, 100.0, -0.01},      // last vertex
                   {250, -1000.0, -1000.0},  // beyond the last vertex
                   {200.001, -1000, -1000},
               });
}

TEST(EjesAlzado, AcuerdosConcavosEntreDosVerticesInteriores) {
  // Grades -0.02, +0.01, -0.01, +0.03: a sag at 100 (L 30), a crest at 300 (L 20), a sag at 500
  // (L 80); on the straights between the curves and on both halves of each curve.
  const eje_alzado e =
      alzado({{0, 100, 0}, {100, 98, 1000}, {300, 100, 1000}, {500, 98, 2000}, {700, 104, 0}});
  EXPECT_NEAR(e.vertices[4].longitud_acuerdo, 80.0, kTol);
  comprueba(e, {
                   parabola(100, 98, -0.02, 0.01, 1000, 90),
                   parabola(100, 98, -0.02, 0.01, 1000, 100),
                   parabola(100, 98, -0.02, 0.01, 1000, 110),   // second half
                   {200, 99.0, 0.01},                           // straight, interval 2
                   parabola(300, 100, 0.01, -0.01, 1000, 295),  // first half at vertex 3
                   parabola(300, 100, 0.01, -0.01, 1000, 300),  // the vertex: first half
                   {305, 100 - 0.05 - 0.0125, -0.005},          // second half at vertex 3
                   {400, 99.0, -0.01},                          // straight, interval 3
                   parabola(500, 98, -0.01, 0.03, 2000, 470),   // first half at vertex 4
                   {530, 98 + 0.03 * 30 + 10.0 * 10.0 / 4000.0, 0.03 - 10.0 / 2000.0},
                   {600, 101.0, 0.03},
                   {-10, 100.2, -0.02},
               });
}

TEST(EjesAlzado, VerticeSinParametroYRectaDeDosVertices) {
  // A parameter of 0 on an intermediate vertex is stored as 1e-4 by the reader: a curve 0.02 mm
  // long, so the grade changes at the vertex.
  const eje_alzado e = alzado({{0, 0, 0}, {10, 1, 1e-4}, {20, 0, 0}});
  comprueba(e, {{9.9, 0.99, 0.1}, {10, 1.0 - 5e-7, 0.0}, {10.1, 0.99, -0.1}});
  const eje_alzado r = alzado({{0, 10, 0}, {100, 12, 0}});
  comprueba(r, {{-100, 8, 0.02}, {50, 11, 0.02}, {100, 12, 0.02}, {101, -1000, -1000}});
  // No straight at all: nothing to evaluate.
  comprueba(alzado({{0, 10, 0}}), {{0, -1000, -1000}});
}

TEST(EjesAlzado, InterpolacionDePeraltes) {
  TTablaPeraltes t;
  t[1] = {0.0, 2.0};
  t[2] = {100.0, 4.0};
  t[3] = {200.0, -2.0};
  struct CasoPeralte {
    double pk, valor;
    bool encontrado;
  };
  for (const CasoPeralte& c : std::vector<CasoPeralte>{{50, 0.03, true},
                                                       {0, 0.02, true},
                                                       {100, 0.04, true},
                                                       {150, 0.01, true},
                                                       {200, -0.02, true},
                                                       {-0.1, -1000, false},
                                                       {200.5, -1000, false}}) {
    SCOPED_TRACE(c.pk);
    bool encontrado = !c.encontrado;
    EXPECT_NEAR(interpola_peralte(t, 3, c.pk, encontrado), c.valor, kTol);
    EXPECT_EQ(encontrado, c.encontrado);
  }
  bool encontrado = true;
  EXPECT_EQ(interpola_peralte(t, 0, 0.0, encontrado), -1000.0);
  EXPECT_FALSE(encontrado);
  EXPECT_NEAR(interpola_peralte(t, 1, 0.0, encontrado), 0.02, kTol);
  EXPECT_TRUE(encontrado);
}

class AlzadosArchivo : public PruebaConCarpeta {
 protected:
  void usa(const Cambios& cambios = {}) {
    copia_fixture("alzado/alzado.CPA", cambios);
    ArchivoDatos = sistema("alzado.CPA");
  }
  TEjesAlzado ejes_;
  int num_ = 0;
};

TEST_F(AlzadosArchivo, LeeLosAlzadosSuperiores) {
  usa();
  lee_trazado_alzado("**TRAZADO_ALZADO_SUP", num_, ejes_);
  EXPECT_TRUE(avisos().avisos.empty());
  ASSERT_EQ(num_, 2);
  const eje_alzado& a = ejes_[1];
  EXPECT_EQ(a.nombre, "Rasante con acuerdo");
  ASSERT_EQ(a.num_vertices, 3);
  // The first and last vertex take no parameter, whatever their lines hold.
  EXPECT_EQ(a.vertices[1].pk, 0.0);
  EXPECT_EQ(a.vertices[1].cota, 100.0);
  EXPECT_EQ(a.vertices[1].kv, 0.0);
  EXPECT_EQ(a.vertices[2].kv, 1000.0);
  EXPECT_EQ(a.vertices[3].pk, 200.0);
  EXPECT_EQ(a.vertices[3].kv, 0.0);
  EXPECT_EQ(a.vertices[2].pendiente_entrada, 0.0);  // not prepared
  ASSERT_EQ(a.num_peraltes_izq, 2);
  EXPECT_EQ(a.peraltes_izq[2], std::make_pair(100.0, 4.0));
  ASSERT_EQ(a.num_peraltes_der, 2);
  EXPECT_EQ(a.peraltes_der[2], std::make_pair(200.0, 2.0));
  const eje_alzado& b = ejes_[2];
  EXPECT_EQ(b.nombre, "Rasante recta");
  EXPECT_EQ(b.num_vertices, 2);
  EXPECT_EQ(b.num_peraltes_izq, 0);
  EXPECT_EQ(b.num_peraltes_der, 1);
  EXPECT_EQ(b.peraltes_der[1], std::make_pair(0.0, 1.5));

  // An intermediate parameter of 0 becomes 1e-4.
  usa({{"100.0 101.0 1000.0", "100.0 101.0 0.0"}});
  lee_trazado_alzado("**TRAZADO_ALZADO_SUP", num_, ejes_);
  EXPECT_EQ(ejes_[1].vertices[2].kv, 1e-4);
}

TEST_F(AlzadosArchivo, CuentasFueraDeLasTablasYDatosRechazados) {
  const std::string sup = "**TRAZADO_ALZADO_SUP";
  auto lee = [&] { lee_trazado_alzado(sup, num_, ejes_); };
  usa({{"2 alzados", "31"}});
  EXPECT_EQ(detencion(lee),
            "Número de ejes en alzado 31 fuera de rango (0 a 30) en **TRAZADO_ALZADO_SUP");
  usa({{"3 vertices", "101"}});
  EXPECT_EQ(detencion(lee),
            "Número de vértices 101 fuera de rango (0 a 100) en el eje en alzado "
            "1 en **TRAZADO_ALZADO_SUP");
  usa({{"0 peraltes izquierdos de la recta", "201"}});
  EXPECT_EQ(detencion(lee),
            "Número de peraltes izquierdos 201 fuera de rango (0 a 200) en el eje "
            "en alzado 2 en **TRAZADO_ALZADO_SUP");
  usa({{"2 peraltes derechos", "-1"}});
  EXPECT_EQ(detencion(lee),
            "Número de peraltes derechos -1 fuera de rango (0 a 200) en el eje "
            "en alzado 1 en **TRAZADO_ALZADO_SUP");
  // A malformed number ends the request with the input-output error.
  usa({{"100.0 101.0 1000.0", "100.0 1O1.0 1000.0"}});
  EXPECT_THROW(lee(), ErrorES);

  // Chainages that do not increase strictly are refused by name, never divided by.
  for (const auto& [de, a, texto] : std::vector<std::tuple<std::string, std::string, std::string>>{
           {"100.0 101.0 1000.0", "0.0 101.0 1000.0",
            "Los P.K. de los vértices del eje en alzado \"Rasante con acuerdo\" no son "
            "estrictamente crecientes"},
           {"100.0 4.0", "0.0 4.0",
            "Los P.K. del peralte izquierdo del eje en alzado \"Rasante con acuerdo\" no son "
            "estrictamente crecientes"},
           {"200.0 2.0", "-5.0 2.0",
            "Los P.K. del peralte derecho del eje en alzado \"Rasante con acuerdo\" no son "
            "estrictamente crecientes"}}) {
    usa({{de, a}});
    lee();
    EXPECT_EQ(detencion([&] { prepara_eje_alzado(ejes_[1]); }), texto);
  }
}

class PuntoReplanteo : public AlzadosArchivo {
 protected:
  struct Punto {
    double x, y, azimut, cota_eje, cota_d, pendiente, izq, der;
  };
  Punto punto(FamiliaEjes familia, int eje, double pk, double d) {
    Punto p{};
    calcula_punto_replanteo(familia, eje, pk, d, p.x, p.y, p.azimut, p.cota_eje, p.cota_d,
                            p.pendiente, p.izq, p.der);
    return p;
  }
};

TEST_F(PuntoReplanteo, EjeRectoConAcuerdoYPeraltesAAmbosLados) {
  usa();
  // Axis 1 runs north from the origin; at 95 the left cross-fall is 3.9 %, the right one 2 %.
  Punto p = punto(FamiliaEjes::Superior, 1, 95.0, 3.0);
  EXPECT_NEAR(p.x, 3.0, 1e-9);
  EXPECT_NEAR(p.y, 95.0, 1e-9);
  EXPECT_NEAR(p.azimut, 0.0, 1e-9);
  EXPECT_NEAR(p.cota_eje, 100.9375, 1e-9);
  EXPECT_NEAR(p.pendiente, 0.5, 1e-9);
  EXPECT_NEAR(p.izq, 3.9, 1e-9);
  EXPECT_NEAR(p.der, 2.0, 1e-9);
  EXPECT_NEAR(p.cota_d, 100.9375 + 0.06, 1e-9);
  // To the left the slope is minus the left cross-fall: the point rises as well.
  p = punto(FamiliaEjes::Superior, 1, 95.0, -3.0);
  EXPECT_NEAR(p.x, -3.0, 1e-9);
  EXPECT_NEAR(p.cota_d, 100.9375 + 0.117, 1e-9);
  // At 0 the offset counts as the left side.
  p = punto(FamiliaEjes::Superior, 1, 95.0, 0.0);
  EXPECT_NEAR(p.cota_d, p.cota_eje, 1e-12);
  // Beyond the left table: 0 % for that side.
  p = punto(FamiliaEjes::Superior, 1, 150.0, -2.0);
  EXPECT_EQ(p.izq, 0.0);
  EXPECT_NEAR(p.der, 2.0, 1e-9);
  EXPECT_NEAR(p.cota_d, 100.5, 1e-9);
  // Beyond the last vertex the elevation, the grade and the elevation at the offset are -1000.
  p = punto(FamiliaEjes::Superior, 1, 250.0, 3.0);
  EXPECT_EQ(p.cota_eje, -1000.0);
  EXPECT_EQ(p.pendiente, -1000.0);
  EXPECT_EQ(p.cota_d, -1000.0);
  EXPECT_TRUE(avisos().avisos.empty());
}

TEST_F(PuntoReplanteo, EjeConCurvaYFamiliaInferior) {
  usa();
  // Axis 2: 100 m north, then a quarter circle of radius 100 turning right about (100, 100).
  // Half-way along the arc the axis heads 50 grads; 3 m to the right is toward the centre.
  const double pk = 100.0 + 25.0 * 3.14159265358979323846;
  const double r = 97.0 / std::sqrt(2.0);
  Punto p = punto(FamiliaEjes::Superior, 2, pk, 3.0);
  EXPECT_NEAR(p.x, 100.0 - r, 1e-6);
  EXPECT_NEAR(p.y, 100.0 + r, 1e-6);
  EXPECT_NEAR(p.azimut, 50.0, 1e-6);
  EXPECT_NEAR(p.cota_eje, 50.0 + 0.01 * pk, 1e-9);
  EXPECT_NEAR(p.pendiente, 1.0, 1e-9);
  EXPECT_EQ(p.izq, 0.0);
  EXPECT_EQ(p.der, 0.0);
  EXPECT_NEAR(p.cota_d, p.cota_eje, 1e-9);

  p = punto(FamiliaEjes::Inferior, 1, 40.0, 2.0);
  EXPECT_NEAR(p.x, 1002.0, 1e-9);
  EXPECT_NEAR(p.y, 40.0, 1e-9);
  EXPECT_NEAR(p.cota_eje, 10.0, 1e-9);
  EXPECT_NEAR(p.pendiente, 0.0, 1e-9);
}

TEST_F(PuntoReplanteo, EjesYAlzadosInexistentesSeRechazan) {
  usa({{"2 alzado del eje con curva", "3"}});
  EXPECT_EQ(detencion([&] { punto(FamiliaEjes::Superior, 2, 10.0, 0.0); }),
            "El eje 2 (\"Eje con curva\") remite al eje en alzado 3, que no existe en "
            "**TRAZADO_ALZADO_SUP");
  EXPECT_EQ(detencion([&] { punto(FamiliaEjes::Superior, 3, 10.0, 0.0); }),
            "El eje 3 no existe en **DEF_EJES_PLANTA_SUP");
  EXPECT_EQ(detencion([&] { punto(FamiliaEjes::Inferior, 0, 10.0, 0.0); }),
            "El eje 0 no existe en **DEF_EJES_PLANTA_INF");
}
