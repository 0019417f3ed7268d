// Spread footing, ground and contact pressures: self weight, sliding and overturning safeties, and
// the contact pressures checked against the closed forms of a rigid rectangle on a ground that
// carries compression only.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "section/cimentacion.hpp"

namespace {


struct Presiones {
  double beta = 0, hc = 0, vmin = 0, vmax = 0, med = 0, min = 0, max = 0;
};

Presiones presiones(double A, double B, double M1, double M2, double N) {
  TCimentacion c;
  c.A = A;
  c.B = B;
  c.H = 1.0;
  Presiones p;
  c.CalculaPresiones(M1, M2, N, p.beta, p.hc, p.vmin, p.vmax, p.med, p.min, p.max);
  return p;
}

// Difference of two angles reduced to (-pi, pi].
double diferencia_angulos(double a, double b) { return std::remainder(a - b, 2.0 * std::numbers::pi); }

// The pressure field that the results describe: linear in v = y cos(beta) - z sin(beta), from
// sigma_min at vmin to sigma_max at vmax when the whole footing is compressed, and zero below
// vmax - hc otherwise.
double presion_en(const Presiones& p, double y, double z) {
  const double v = y * std::cos(p.beta) - z * std::sin(p.beta);
  if (p.min > 0.0) return p.min + (p.max - p.min) * (v - p.vmin) / (p.vmax - p.vmin);
  const double d = p.vmax - p.hc;
  return v > d ? p.max * (v - d) / p.hc : 0.0;
}

class Cimentacion : public PruebaConCarpeta {};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Weight, outline, sliding, overturning, strata

TEST_F(Cimentacion, PesoPropioYContorno) {
  TCimentacion c;
  c.A = 2.0;
  c.B = 3.0;
  c.H = 1.0;
  EXPECT_DOUBLE_EQ(c.CalculaPesoPropio(), 150.0);
  c.GeneraContorno();
  ASSERT_EQ(c.num_puntos, 5);
  const std::vector<double> y{-1, 1, 1, -1, -1}, z{-1.5, -1.5, 1.5, 1.5, -1.5};
  for (int i = 0; i < 5; ++i) {
    EXPECT_DOUBLE_EQ(c.puntos_y[i], y[i]) << i;
    EXPECT_DOUBLE_EQ(c.puntos_z[i], z[i]) << i;
  }
}

TEST_F(Cimentacion, CoeficienteDeslizamiento) {
  TTerreno terreno;
  terreno.coef_rozamiento = 0.5;
  TCimentacion c;
  c.terreno = &terreno;
  EXPECT_DOUBLE_EQ(c.CoeficienteDeslizamiento(-300.0, 30.0, 40.0), 3.0);  // 300 * 0.5 / 50
  EXPECT_DOUBLE_EQ(c.CoeficienteDeslizamiento(-300.0, 0.0, 0.0), 100.0);
  EXPECT_DOUBLE_EQ(c.CoeficienteDeslizamiento(-300.0, 0.0001, 0.0), 100.0);
  c.terreno = nullptr;
  EXPECT_THROW(c.CoeficienteDeslizamiento(-300.0, 30.0, 40.0), ErrorCalculo);
}

TEST_F(Cimentacion, CoeficienteVuelco) {
  TCimentacion c;
  c.A = 2.0;
  c.B = 3.0;
  c.H = 1.0;
  EXPECT_DOUBLE_EQ(c.CoeficienteVuelco(0.0, 0.0, -1000.0), 100.0);
  // Overturning about the far edge: |N| (A/2) / M along y, |N| (B/2) / M along z.
  EXPECT_NEAR(c.CoeficienteVuelco(0.0, 100.0, -1000.0), 10.0, 1e-9);
  EXPECT_NEAR(c.CoeficienteVuelco(100.0, 0.0, -1000.0), 15.0, 1e-9);
  // A load beyond the edge: a safety below 1 (no division by zero), and no pressures sought.
  EXPECT_NEAR(c.CoeficienteVuelco(0.0, 1200.0, -1000.0), 1.0 / 1.2, 1e-9);
  // A load that is no number gives no factor: not the 15 of the finite moment beside it.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const double cargas[][3] = {{100.0, nan, -1000.0}, {nan, 100.0, -1000.0},
                              {100.0, 0.0, nan},     {100.0, -inf, -1000.0}};
  for (const auto& m : cargas)
    EXPECT_TRUE(std::isnan(c.CoeficienteVuelco(m[0], m[1], m[2]))) << m[0] << " " << m[1];
  EXPECT_TRUE(avisos().avisos.empty());
}

// A second moment never makes the footing safer: on 2 x 2 m with N = -600 and M1 = 200 the load
// reaches the edge z = -1 when the moments grow 600 * 1 / 200 = 3 times, whatever M2 up to 200
// (the edge y = 1 is reached at 600 * 1 / M2 >= 3).
TEST_F(Cimentacion, CoeficienteVuelcoHastaElBordeQueAlcanzaLaResultante) {
  TCimentacion c;
  c.A = 2.0;
  c.B = 2.0;
  c.H = 1.0;
  for (double M2 : {0.0, 50.0, 100.0, 200.0, -100.0})
    EXPECT_NEAR(c.CoeficienteVuelco(200.0, M2, -600.0), 3.0, 1e-12) << M2;
  EXPECT_NEAR(c.CoeficienteVuelco(200.0, 300.0, -600.0), 2.0, 1e-12);  // now y = 1 comes first

  // Over every direction of the moment on a 2 x 3 m footing: the load's point (M2, -M1) / |N|
  // moved out by the factor lies on the outline, the largest of |y| / (A/2) and |z| / (B/2) being
  // 1; and a moment grown in one component never raises the factor.
  c.B = 3.0;
  const double N = -500.0;
  double anterior = 1e30;
  for (int k = 0; k <= 360; ++k) {
    const double a = k * std::numbers::pi / 180.0;
    const double M1 = 250.0 * std::cos(a), M2 = 250.0 * std::sin(a);
    const double g = c.CoeficienteVuelco(M1, M2, N);
    const double y = g * M2 / 500.0, z = -g * M1 / 500.0;
    EXPECT_NEAR(std::max(std::fabs(y) / 1.0, std::fabs(z) / 1.5), 1.0, 1e-12) << k;
    const double mas = c.CoeficienteVuelco(M1 * 1.1, M2, N);
    EXPECT_LE(mas, g * (1.0 + 1e-12)) << k;
  }
  for (double M2 = 0.0; M2 <= 400.0; M2 += 10.0) {
    const double g = c.CoeficienteVuelco(250.0, M2, N);
    EXPECT_LE(g, anterior * (1.0 + 1e-12)) << M2;
    anterior = g;
  }
}

TEST_F(Cimentacion, EstratosDelTerreno) {
  struct Estrato : TEstrato {
    explicit Estrato(int* vivos) : vivos_(vivos) { ++*vivos_; }
    ~Estrato() override { --*vivos_; }
    int* vivos_;
  };
  int vivos = 0;
  {
    TTerreno terreno;
    EXPECT_EQ(terreno.estratos.Count(), 0);
    EXPECT_THROW(terreno.estratos.First(), ErrorRango);
    EXPECT_THROW(terreno.estratos.Last(), ErrorRango);
    auto a = std::make_unique<Estrato>(&vivos);
    auto b = std::make_unique<Estrato>(&vivos);
    TEstrato* pa = a.get();
    TEstrato* pb = b.get();
    EXPECT_EQ(terreno.estratos.Add(std::move(a)), 0);
    terreno.estratos.Insert(0, std::move(b));
    EXPECT_EQ(terreno.estratos.First(), pb);
    EXPECT_EQ(terreno.estratos.Last(), pa);
    EXPECT_THROW(terreno.estratos.Insert(3, std::make_unique<Estrato>(&vivos)), ErrorRango);
    EXPECT_EQ(vivos, 2);
  }
  EXPECT_EQ(vivos, 0);  // the ground frees its strata
}

// ---------------------------------------------------------------------------------------------
// Contact pressures against the closed forms (footing 2 x 3 m, N = -600 kN, mean 100 kN/m2)

TEST_F(Cimentacion, PresionesFormasCerradas) {
  struct Caso {
    const char* nombre;
    double M1, M2;
    double sigma_min, sigma_max, beta, hc;  // hc < 0: not checked
  };
  const double N = -600.0;
  const Caso casos[] = {
      // Load at the centre: the mean pressure everywhere.
      {"centrada", 0.0, 0.0, 100.0, 100.0, std::numbers::pi / 2.0, -1.0},
      // Inside the kernel: N/A (1 +- 6e/a); the zero line where 100 + 60 y = 0 (y = -5/3).
      {"nucleo y", 0.0, 120.0, 40.0, 160.0, 0.0, 1.0 + 5.0 / 3.0},
      {"nucleo z", 120.0, 0.0, 60.0, 140.0, std::numbers::pi / 2.0, -1.0},
      // Biaxial in the kernel: N/A (1 +- 6 ey/a +- 6 ez/b), ey = 0.1, ez = -0.15.
      {"nucleo biaxial", 90.0, 60.0, 40.0, 160.0, -1.0e9, -1.0},
      // On the kernel's edge: zero at the far side.
      {"borde del nucleo", 0.0, 200.0, 0.0, 200.0, 0.0, 2.0},
      // Outside the kernel: a triangle, 2N / (3 b (a/2 - e)), compressed over 3 (a/2 - e).
      {"triangulo +y", 0.0, 360.0, 0.0, 1200.0 / 3.6, 0.0, 1.2},
      {"triangulo -y", 0.0, -360.0, 0.0, 1200.0 / 3.6, std::numbers::pi, 1.2},
      {"triangulo +z", -540.0, 0.0, 0.0, 1200.0 / 3.6, -std::numbers::pi / 2.0, 1.8},
      {"triangulo cerca del borde", 0.0, 594.0, 0.0, 1200.0 / 0.09, 0.0, 0.03},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    const Presiones p = presiones(2.0, 3.0, k.M1, k.M2, N);
    EXPECT_DOUBLE_EQ(p.med, 100.0);
    EXPECT_NEAR(p.min, k.sigma_min, 1e-6 * k.sigma_max);
    EXPECT_NEAR(p.max, k.sigma_max, 1e-6 * k.sigma_max);
    if (k.beta > -1e8) {
      EXPECT_NEAR(diferencia_angulos(p.beta, k.beta), 0.0, 1e-7);
    }
    if (k.hc >= 0.0) {
      EXPECT_NEAR(p.hc, k.hc, 1e-7);
    }
  }
  EXPECT_TRUE(avisos().avisos.empty());
}

TEST_F(Cimentacion, PresionesTriangulosEnEsquina) {
  // Load near a corner, u and w from the two edges: the compressed zone is the corner's triangle
  // with legs 4u and 4w, sigma_max = 3 |N| / (8 u w), its hypotenuse the neutral axis.
  struct Caso {
    double A, B, ey, ez;
  };
  const Caso casos[] = {{2.0, 2.0, 0.8, 0.8}, {3.0, 2.0, 1.25, 0.7}, {3.0, 2.0, -1.25, 0.7},
                        {3.0, 2.0, 1.3, -0.85}};
  const double N = -600.0;
  for (const Caso& k : casos) {
    SCOPED_TRACE(testing::Message() << k.A << "x" << k.B << " (" << k.ey << ", " << k.ez << ")");
    const double u = k.A / 2.0 - std::fabs(k.ey), w = k.B / 2.0 - std::fabs(k.ez);
    const double l1 = 4.0 * u, l2 = 4.0 * w;  // legs along y and z
    const Presiones p = presiones(k.A, k.B, k.ez * N, -k.ey * N, N);
    EXPECT_NEAR(p.max, 3.0 * 600.0 / (8.0 * u * w), 1e-6 * p.max);
    EXPECT_EQ(p.min, 0.0);
    EXPECT_NEAR(p.hc, l1 * l2 / std::hypot(l1, l2), 1e-7);
    // The normal of the neutral axis points into the loaded corner.
    const double sy = k.ey > 0 ? 1.0 : -1.0, sz = k.ez > 0 ? 1.0 : -1.0;
    EXPECT_NEAR(diferencia_angulos(p.beta, std::atan2(-sz * l1, sy * l2)), 0.0, 1e-7);
    EXPECT_NEAR(p.vmax, std::fabs(k.A / 2.0 * std::cos(p.beta)) +
                            std::fabs(k.B / 2.0 * std::sin(p.beta)), 1e-9);
  }
  EXPECT_TRUE(avisos().avisos.empty());
}

TEST_F(Cimentacion, PresionesEnEquilibrioConLaCarga) {
  // Load points over the whole footing, in and out of the kernel: the pressure field the results
  // describe, integrated on a fine grid, gives back the load and its point of application.
  const double A = 3.0, B = 2.0, N = -900.0;
  const int ny = 300, nz = 200;
  const double dy = A / ny, dz = B / nz;
  for (double fy : {-0.9, -0.45, 0.0, 0.2, 0.7, 0.95}) {
    for (double fz : {-0.8, -0.3, 0.1, 0.6, 0.9}) {
      const double ey = fy * A / 2.0, ez = fz * B / 2.0;
      SCOPED_TRACE(testing::Message() << "ey=" << ey << " ez=" << ez);
      const Presiones p = presiones(A, B, ez * N, -ey * N, N);
      double R = 0.0, Ry = 0.0, Rz = 0.0;
      for (int i = 0; i < ny; ++i) {
        for (int j = 0; j < nz; ++j) {
          const double y = -A / 2.0 + (i + 0.5) * dy, z = -B / 2.0 + (j + 0.5) * dz;
          const double q = presion_en(p, y, z) * dy * dz;
          R += q;
          Ry += q * y;
          Rz += q * z;
        }
      }
      EXPECT_NEAR(R, 900.0, 2e-3 * 900.0);
      EXPECT_NEAR(Ry / R, ey, 2e-3);
      EXPECT_NEAR(Rz / R, ez, 2e-3);
      const bool en_nucleo = 6.0 * std::fabs(ey) / A + 6.0 * std::fabs(ez) / B <= 1.0;
      EXPECT_EQ(p.min > 0.0, en_nucleo);
      EXPECT_GT(p.hc, 0.0);
    }
  }
  EXPECT_TRUE(avisos().avisos.empty());
}

TEST_F(Cimentacion, SolverEnCualquierOrientacionYEscala) {
  // A 2 x 2 square turned by 30 degrees and loaded along its own axis: the uniaxial closed forms
  // in its frame, whichever way the outline runs. The solver returns tenths of the pressures of
  // its own forces (N = -40: mean 10, so 1.0 at the centre).
  const double t = std::numbers::pi / 6.0;
  const double ly[5] = {-1, 1, 1, -1, -1}, lz[5] = {-1, -1, 1, 1, -1};
  for (bool horario : {false, true}) {
    TContornoZapata y, z;
    for (int i = 1; i <= 5; ++i) {
      const int j = horario ? 5 - i : i - 1;
      y[i] = ly[j] * std::cos(t) - lz[j] * std::sin(t);
      z[i] = ly[j] * std::sin(t) + lz[j] * std::cos(t);
    }
    const TContornoZapata y0 = y, z0 = z;
    for (double e : {0.0, 0.25, 0.6}) {
      SCOPED_TRACE(testing::Message() << (horario ? "horario " : "antihorario ") << e);
      // Load point e along the square's local y axis.
      const double py = e * std::cos(t), pz = e * std::sin(t);
      const double N = -40.0;
      double beta, hc, vmin, vmax, pmin, pmax;
      calcula_presiones_zapata(5, y, z, -pz * -N, py * -N, N, beta, hc, vmin, vmax, pmin, pmax);
      if (e <= 1.0 / 3.0) {
        EXPECT_NEAR(pmax, 1.0 * (1.0 + 3.0 * e), 1e-9);
        EXPECT_NEAR(pmin, 1.0 * (1.0 - 3.0 * e), 1e-9);
      } else {
        EXPECT_NEAR(pmax, 2.0 * 40.0 / (3.0 * 2.0 * (1.0 - e)) / 10.0, 1e-7);
        EXPECT_EQ(pmin, 0.0);
        EXPECT_NEAR(hc, 3.0 * (1.0 - e), 1e-7);
      }
      if (e > 0.0) {
        // The compressed side faces the load: v grows along (cos beta, -sin beta) = (py, pz)/e.
        EXPECT_NEAR(diferencia_angulos(beta, -t), 0.0, 1e-7);
        EXPECT_NEAR(vmax, 1.0, 1e-9);
        EXPECT_NEAR(vmin, -1.0, 1e-9);
      }
    }
    EXPECT_EQ(y, y0);
    EXPECT_EQ(z, z0);
  }
  EXPECT_TRUE(avisos().avisos.empty());
}

// ---------------------------------------------------------------------------------------------
// Loads the ground cannot carry

TEST_F(Cimentacion, SinCompresionOCargaFuera) {
  struct Caso {
    const char* nombre;
    double A, M1, M2, N;
    const std::string* mensaje;
  };
  const Caso casos[] = {
      {"axil nulo", 2.0, 0.0, 0.0, 0.0, &kMensajeZapataSinCompresion},
      {"axil nulo con momento", 2.0, 0.0, 50.0, 0.0, &kMensajeZapataSinCompresion},
      {"traccion", 2.0, 0.0, 0.0, 300.0, &kMensajeZapataSinCompresion},
      {"fuera en y", 2.0, 0.0, 720.0, -600.0, &kMensajeCargaFueraZapata},
      {"fuera en -y", 2.0, 0.0, -720.0, -600.0, &kMensajeCargaFueraZapata},
      {"sobre el borde", 2.0, 0.0, 600.0, -600.0, &kMensajeCargaFueraZapata},
      {"fuera en z", 2.0, 960.0, 0.0, -600.0, &kMensajeCargaFueraZapata},
      {"fuera en las dos direcciones", 2.0, -930.0, 630.0, -600.0, &kMensajeCargaFueraZapata},
      {"zapata sin area", 0.0, 0.0, 0.0, -600.0, &kMensajeCargaFueraZapata},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    avisos_registrados().limpia();
    const Presiones p = presiones(k.A, 3.0, k.M1, k.M2, k.N);
    EXPECT_EQ(avisos().textos(), std::vector<std::string>{*k.mensaje});
    EXPECT_EQ(p.min, 0.0);
    EXPECT_EQ(p.max, 0.0);
    EXPECT_EQ(p.hc, 0.0);
    EXPECT_TRUE(std::isfinite(p.beta) && std::isfinite(p.vmin) && std::isfinite(p.vmax) &&
                std::isfinite(p.med));
  }
}
