// The cross-beam: forces by statics, the flexural area, the minima, the shear capacity and the
// stirrups by hand; every data check from a table of bad inputs.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "common/errores.hpp"
#include "tools/riostras.hpp"
#include "ui/servicios.hpp"

using namespace tools;

namespace {

// The window's defaults: one support, "Empotrada", Nd 2600, e 1.5, L 3.4, B 5, d 0.90, bw 1,
// fck 30, fyk 500.
TRiostra riostra_defecto() {
  TRiostra r;
  r.nombre = "riostra de pila 2";
  r.apoyos = 1;
  r.tipo_pila = "Empotrada";
  r.Nd = 2600;
  r.e = 1.5;
  r.L = 3.4;
  r.B = 5;
  r.d = 0.9;
  r.bw = 1;
  r.fck = 30;
  r.fyk = 500;
  return r;
}

// U0 = 0.85·(30000/1.5)·1·0.9 = 15300 kN for the default section; fyd = 500/1.15.
constexpr double kU0 = 15300.0;
constexpr double kFyd = 500.0 / 1.15;

// The area of a moment in the parabolic branch, written out.
double area_parabola(double M) {
  return 10.0 * kU0 * (1.0 - std::sqrt(1.0 - 2.0 * M / (kU0 * 0.9))) / kFyd;
}
// Vcu of the default section for an area As (cm²).
double vcu(double As) {
  return 0.1 * (1.0 + std::sqrt(200.0 / 900.0)) * std::cbrt(100.0 * As / 9000.0 * 30.0) * 900.0;
}

}  // namespace

TEST(Riostra, LaRiostraPorDefectoConUnApoyo) {
  TRiostra r = riostra_defecto();
  r.Calcula();
  EXPECT_DOUBLE_EQ(r.q, 340.0);  // (2600 − 900)/5
  EXPECT_DOUBLE_EQ(r.brazos_mas[0], 2.5);
  EXPECT_DOUBLE_EQ(r.brazos_menos[0], 0.5);
  EXPECT_DOUBLE_EQ(r.brazos_mas[1], 0.8);  // 2.5 − 1.7
  EXPECT_DOUBLE_EQ(r.brazos_menos[1], 0.0);
  EXPECT_DOUBLE_EQ(r.MomentoNegativoCarga(), 1062.5);  // 340·2.5²/2
  EXPECT_DOUBLE_EQ(r.Mneg, 2412.5);                    // + 450·(2.5 + 0.5)
  EXPECT_DOUBLE_EQ(r.Mpos, 0.0);
  EXPECT_DOUBLE_EQ(r.V, 1750.0);  // 340·2.5 + 450 + 450
  // Top: 2412.5 ≤ 0.375·U0·d = 5163.75, parabolic branch, above the minimum 0.0028·9000 = 25.2.
  EXPECT_NEAR(r.As_sup, area_parabola(2412.5), 1e-9);
  EXPECT_NEAR(r.As_sup, 68.2763, 1e-4);
  // Bottom: no moment, so a third of the minimum governs.
  EXPECT_DOUBLE_EQ(r.As_inf, 8.4);
  // Transverse: ρl from the top area; shear part plus hanging of 2600/5 over 400 MPa.
  const double Vcu = vcu(r.As_sup);
  EXPECT_NEAR(Vcu, 375.28, 0.01);
  EXPECT_NEAR(r.As_t, 10.0 * (1750.0 - Vcu) / (0.9 * 0.9 * 400.0) + 10.0 * 520.0 / 400.0, 1e-9);
  EXPECT_EQ(r.minima, (std::array<int, 3>{0, 1, 0}));
}

TEST(Riostra, UnApoyoConPocaExcentricidadYPilaApoyada) {
  // e = 0.5: the line at e − 1 has no arm, so only one line adds to the shear; "Apoyada" takes
  // max(450, (900/5)·2.5²/2 = 562.5).
  TRiostra r = riostra_defecto();
  r.e = 0.5;
  r.tipo_pila = "Apoyada";
  r.Calcula();
  EXPECT_DOUBLE_EQ(r.brazos_menos[0], 0.0);
  EXPECT_DOUBLE_EQ(r.V, 340.0 * 2.5 + 450.0);
  EXPECT_DOUBLE_EQ(r.Mneg, 1062.5 + 562.5);
  // A narrow core: the wheel line's 450 governs the vehicle moment.
  r.B = 2;
  r.CompruebaDatos();
  EXPECT_DOUBLE_EQ(r.MomentoNegativoCarro(), 450.0);
}

TEST(Riostra, DosApoyosDentroYFueraDelNucleo) {
  // L = 3.4 ≤ B = 5: cantilevers of 0.8 m.
  TRiostra r = riostra_defecto();
  r.apoyos = 2;
  r.Calcula();
  EXPECT_NEAR(r.Mneg, 340.0 * 0.8 * 0.8 / 2.0 + 450.0 * 0.8, 1e-9);
  EXPECT_NEAR(r.MomentoPositivoCarga(), 340.0 * 3.4 * 3.4 / 8.0 - 340.0 * 0.8 * 0.8 / 2.0, 1e-9);
  EXPECT_NEAR(r.Mpos, 382.5 + 1.4 * 450.0 / 2.0, 1e-9);
  // Vc = 1.6·340/2 = 272; Vs = max(450, 900·1.5/3.4); V = max(450 + 272, 450 + 850 − 272).
  EXPECT_NEAR(r.V, 1028.0, 1e-9);
  // Both moments are below the full minimum 25.2: it governs both faces and ρl.
  EXPECT_DOUBLE_EQ(r.As_sup, 25.2);
  EXPECT_DOUBLE_EQ(r.As_inf, 25.2);
  EXPECT_EQ(r.minima, (std::array<int, 3>{1, 1, 0}));
  EXPECT_NEAR(r.As_t, 10.0 * (1028.0 - vcu(25.2)) / 324.0 + 13.0, 1e-9);

  // L = 6 > B = 5: the load covers 5 m centred on the 6 m span. By statics, R = 850 and
  // M = 850·3 − 340·2.5²/2 = 1487.5; no hogging moment, a third of the minimum on top.
  r.L = 6;
  r.Calcula();
  EXPECT_NEAR(r.MomentoPositivoCarga(), 1487.5, 1e-9);
  EXPECT_NEAR(r.Mpos, 1487.5 + 4.0 * 450.0 / 2.0, 1e-9);
  EXPECT_DOUBLE_EQ(r.Mneg, 0.0);
  EXPECT_DOUBLE_EQ(r.As_sup, 8.4);
  // Vc = 0, Vs = 900·4.1/6 = 615: V = max(450 + 450, 615 + 850).
  EXPECT_NEAR(r.V, 1465.0, 1e-9);
  EXPECT_NEAR(r.As_t, 10.0 * (1465.0 - vcu(8.4)) / 324.0 + 13.0, 1e-9);
}

TEST(Riostra, VigasAisladas) {
  TViga2Apoyos v;
  v.L = 6;
  EXPECT_DOUBLE_EQ(v.MomentoCargaRepartida(10), 45.0);
  // No gaps: the partial load is the full load.
  EXPECT_DOUBLE_EQ(v.MomentoCargaParcial(0, 0, 10), 45.0);
  TVigaVoladizo c;
  c.a = 2;
  EXPECT_DOUBLE_EQ(c.MomentoEmpotramiento(10), 20.0);
}

TEST(Riostra, ArmadurasYMinimos) {
  // Past 0.375·U0·d the compression steel at 0.05 m takes the rest.
  EXPECT_NEAR(calcula_armadura_flexion(500, 30, 0.9, 1, 6000),
              10.0 * (0.5 * kU0 + (6000 - 5163.75) / 0.85) / kFyd, 1e-9);
  // The two branches meet.
  EXPECT_NEAR(calcula_armadura_flexion(500, 30, 0.9, 1, 5163.75), 10.0 * 0.5 * kU0 / kFyd, 1e-9);
  // A negative moment gives a negative area.
  EXPECT_LT(calcula_armadura_flexion(500, 30, 0.9, 1, -100), 0.0);

  struct Caso {
    double fyk;
    bool cara_comprimida;
    double esperado;
  };
  for (const Caso& c : {Caso{500, false, 25.2}, Caso{500, true, 8.4}, Caso{400, false, 29.7},
                        Caso{500.5, false, 29.7}, Caso{400, true, 9.9}})
    EXPECT_NEAR(calcula_armadura_minima(c.cara_comprimida, c.fyk, 0.9, 1), c.esperado, 1e-9)
        << c.fyk << " " << c.cara_comprimida;
  EXPECT_NEAR(calcula_armadura_transversal_minima(500, 30, 0.9, 1), 0.02 * 20.0 / kFyd * 9000.0,
              1e-9);
}

TEST(Riostra, CadaDatoInvalidoDaSuMensaje) {
  const std::string n = "riostra de pila 2";
  struct Caso {
    std::function<void(TRiostra&)> cambia;
    std::string mensaje;
  };
  const std::vector<Caso> casos{
      {[](TRiostra& r) { r.apoyos = 3; }, "La " + n + " solo puede tener 1 o 2 apoyos"},
      // Two supports and L = 0 is told before a bad pier type.
      {[](TRiostra& r) { r.apoyos = 2, r.L = 0, r.tipo_pila = "x"; },
       "Distancia entre apoyos de la " + n + " debe ser distinta de cero"},
      {[](TRiostra& r) { r.tipo_pila = "empotrada", r.Nd = 0; },
       "Error en la introducción del tipo de pila de la " + n},
      {[](TRiostra& r) { r.Nd = 0, r.L = 0; },
       "El axil Nd aplicado en la " + n + " debe ser distinto de cero"},
      {[](TRiostra& r) { r.L = 0, r.B = 0; },
       "Distancia entre apoyos de la " + n + " debe ser distinta de cero"},
      {[](TRiostra& r) { r.B = 0, r.d = 0; },
       "El ancho del núcleo de la " + n + " debe ser distinto de cero"},
      {[](TRiostra& r) { r.d = 0, r.bw = 0; },
       "El canto útil de la " + n + " debe ser distinto de cero"},
      {[](TRiostra& r) { r.bw = 0, r.fck = 0; },
       "El ancho de la " + n + " debe ser distinto de cero"},
      {[](TRiostra& r) { r.fck = 0, r.fyk = 0; },
       "El valor Ffck de la " + n + " debe ser distinto de cero"},
      {[](TRiostra& r) { r.fyk = 0; }, "El valor Ffyk de la " + n + " debe ser distinto de cero"},
  };
  ui::instala_servicios(nullptr);
  for (const Caso& c : casos) {
    ui::servicios_registrados().limpia();
    TRiostra r = riostra_defecto();
    c.cambia(r);
    EXPECT_THROW(r.Calcula(), Detencion) << c.mensaje;
    EXPECT_EQ(ui::servicios_registrados().avisos(), std::vector<std::string>{c.mensaje});
    EXPECT_DOUBLE_EQ(r.q, 0.0) << "nothing computed: " << c.mensaje;
  }
  ui::servicios_registrados().limpia();
}
