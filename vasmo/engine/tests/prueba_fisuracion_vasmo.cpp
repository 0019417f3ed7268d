// Cracking check of the bar sections: a rectangular reinforced section cracked under pure bending
// against the closed-form neutral axis and cracked inertia, the ".EST" restart file written, read
// back and accumulated (with the stored file of an earlier run in tests/data/fisuracion, and
// within a run from the run's own copy), the "<job>.fis" trace created when missing, and the
// sections the solver cannot treat.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "vasmo/engine/archivos_calculo_vasmo.hpp"
#include "vasmo/engine/fisuracion_vasmo.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"

namespace {

// 30 x 50 cm rectangle, one layer of 10 cm² at depth d, n = Es/Ec = 7, reference at mid-depth.
constexpr double kB = 30.0, kH = 50.0, kAs = 10.0, kEc = 3e5, kEs = 2.1e6, kYref = 25.0;
constexpr double kN = kEs / kEc;

seccion_tipo rectangulo(double d) {
  seccion_tipo t;
  t.num_partes = 1;
  parte_hormigon& p = t.partes[1];
  p.niveles = 1;
  p.ancho_superior[1] = kB;
  p.ancho_inferior[1] = kB;
  p.altura[1] = kH;
  p.composicion = 1;
  t.num_capas = 1;
  t.modulo_acero_pasivo = kEs;
  t.capas[1].y = d;
  t.capas[1].area = kAs;
  return t;
}

seccion_barra barra_hormigon() {
  seccion_barra b;
  b.E[1] = kEc;
  return b;
}

// Depth of the neutral axis from the compressed face and cracked inertia (cm, cm⁴):
// b x²/2 = n As (d - x), I = b x³/3 + n As (d - x)².
struct cerrada {
  double x, I;
};
cerrada forma_cerrada(double d) {
  const double a = kB / 2.0, b = kN * kAs, c = -kN * kAs * d;
  const double x = (-b + std::sqrt(b * b - 4.0 * a * c)) / (2.0 * a);
  return {x, kB * x * x * x / 3.0 + kN * kAs * (d - x) * (d - x)};
}

class FisuracionVasmo : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_modelo_vasmo();
    TituloObra = "obra";
  }
  void TearDown() override {
    reinicia_modelo_vasmo();
    PruebaConCarpeta::TearDown();
  }
};

// Sagging moment with the steel at the bottom, and its mirror: hogging with the steel at the top
// (the uncracked concrete then lies below the cracking line).
TEST(FisuracionFlexionSimple, EjeNeutroEInerciaFisuradaContraFormaCerrada) {
  struct caso {
    double d_acero;  // depth of the layer
    double M;        // m·t
  };
  for (const caso c : {caso{45.0, 10.0}, caso{5.0, -10.0}}) {
    SCOPED_TRACE(c.M);
    const bool positivo = c.M > 0;
    const cerrada f = forma_cerrada(positivo ? c.d_acero : kH - c.d_acero);
    const double eje = positivo ? f.x : kH - f.x;  // depth of the neutral axis (cm)
    const seccion_tipo t = rectangulo(c.d_acero);
    const seccion_barra b = barra_hormigon();
    const double Ec = kEc * 10.0;                                                 // t/m²
    const double I = f.I * 1e-8;                                                  // m⁴
    const double chi = c.M / (Ec * I);                                            // 1/m
    const double compresion = std::fabs(Ec * chi * kB * f.x * f.x / 2.0 * 1e-6);  // t

    // The forces of the closed-form plane: no axial force and M = Ec χ I_cr, to round-off.
    const double eps0 = -chi * (eje - kYref) / 100.0;
    const esfuerzos_plano_fisurado e =
        calcula_esfuerzos_seccion_fisurada(eps0, chi, 3e7, 0.0, 0.0, kYref, t, b, b.E);
    EXPECT_LE(std::fabs(e.N), 1e-9 * compresion);
    EXPECT_NEAR(e.M, c.M, 1e-9 * std::fabs(c.M));
    EXPECT_NEAR(e.x * 100.0, eje, 1e-9 * eje);
    EXPECT_TRUE(e.fisurada);

    // The solver stops at |ΔN|, |ΔM| <= 0.001 t, m·t: about 4e-5 of the compression resultant
    // here, which bounds the depth and inertia it can reach.
    const resultado_plano_fisurado r =
        resuelve_plano_deformacion_fisurada(0.0, c.M, 3e7, 0.0, 0.0, kYref, t, b, b.E);
    ASSERT_TRUE(r.motivo.empty()) << r.motivo;
    EXPECT_TRUE(r.converge);
    EXPECT_TRUE(r.fisurada);
    EXPECT_NEAR(r.x * 100.0, eje, 1e-4 * f.x);
    EXPECT_NEAR(c.M / (Ec * r.chi), I, 1e-4 * I);
    EXPECT_NEAR(r.eps0 + r.chi * (r.x - kYref / 100.0), 0.0, 1e-12);  // ft = 0: zero strain there
  }
}

TEST(FisuracionFlexionSimple, SeccionesQueElSolverNoPuedeTratar) {
  struct caso {
    const char* nombre;
    double N, M;
    int partes;
    double Ec;
    const char* motivo;  // "" when the solver ends normally
  };
  const std::vector<caso> casos = {
      {"sin esfuerzos", 0.0, 0.0, 1, kEc, ""},
      {"sin hormigón", 0.0, 10.0, 0, kEc, "no tiene hormigón"},
      {"módulo nulo", 0.0, 10.0, 1, 0.0, "módulo del hormigón"},
      {"axil fuera de alcance", 1e9, 0.0, 1, kEc, "no acota el axil"},
      {"momento fuera de alcance", 0.0, 1e9, 1, kEc, "no acota el momento"},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    seccion_tipo t = rectangulo(45.0);
    t.num_partes = c.partes;
    seccion_barra b = barra_hormigon();
    b.E[1] = c.Ec;
    const resultado_plano_fisurado r =
        resuelve_plano_deformacion_fisurada(c.N, c.M, 3e7, 0.0, 0.0, kYref, t, b, b.E);
    EXPECT_TRUE(std::isfinite(r.eps0) && std::isfinite(r.chi) && std::isfinite(r.x));
    EXPECT_FALSE(r.fisurada);
    if (std::string(c.motivo).empty()) {
      EXPECT_TRUE(r.converge);
      EXPECT_EQ(r.eps0, 0.0);
      EXPECT_EQ(r.chi, 0.0);
      EXPECT_EQ(r.x, 0.0);
    } else {
      EXPECT_FALSE(r.converge);
      EXPECT_NE(r.motivo.find(c.motivo), std::string::npos) << r.motivo;
    }
  }
  // A concrete part without levels holds no concrete either.
  seccion_tipo t = rectangulo(45.0);
  t.partes[1].niveles = 0;
  seccion_barra b = barra_hormigon();
  const resultado_plano_fisurado r =
      resuelve_plano_deformacion_fisurada(0.0, 10.0, 3e7, 0.0, 0.0, kYref, t, b, b.E);
  EXPECT_FALSE(r.converge);
  EXPECT_NE(r.motivo.find("no tiene hormigón"), std::string::npos) << r.motivo;
}

TEST(FisuracionRecorte, PartesPorEncimaODebajoDelCorte) {
  // One trapezoid 20 wide at the top, 40 at the bottom, 50 high, from depth 10; then a level below.
  seccion_tipo t;
  parte_hormigon& p = t.partes[1];
  p.niveles = 2;
  p.ordenada_superior = 10.0;
  p.ancho_superior[1] = 20.0;
  p.ancho_inferior[1] = 40.0;
  p.altura[1] = 50.0;
  p.ancho_superior[2] = 40.0;
  p.ancho_inferior[2] = 40.0;
  p.altura[2] = 10.0;

  auto arriba = t.partes;
  recorta_partes_fisuradas(arriba, 1, 35.0, 1.0, 0.0);
  EXPECT_EQ(arriba[1].ordenada_superior, 10.0);
  EXPECT_DOUBLE_EQ(arriba[1].altura[1], 25.0);
  EXPECT_DOUBLE_EQ(arriba[1].ancho_superior[1], 20.0);
  EXPECT_DOUBLE_EQ(arriba[1].ancho_inferior[1], 30.0);
  EXPECT_EQ(arriba[1].altura[2], 0.0);
  EXPECT_EQ(arriba[1].ancho_superior[2], 0.0001);

  auto abajo = t.partes;
  recorta_partes_fisuradas(abajo, 1, 35.0, -1.0, 0.0);
  EXPECT_EQ(abajo[1].ordenada_superior, 35.0);
  EXPECT_DOUBLE_EQ(abajo[1].altura[1], 25.0);
  EXPECT_DOUBLE_EQ(abajo[1].ancho_superior[1], 30.0);
  EXPECT_DOUBLE_EQ(abajo[1].ancho_inferior[1], 40.0);
  EXPECT_EQ(abajo[1].altura[2], 10.0);

  // A cut above the part leaves it whole when the concrete below is kept.
  auto entera = t.partes;
  recorta_partes_fisuradas(entera, 1, 5.0, -1.0, 0.0);
  EXPECT_EQ(entera[1].ordenada_superior, 10.0);
  EXPECT_EQ(entera[1].altura[1], 50.0);
}

TEST_F(FisuracionVasmo, ArchivoEstSeEscribeSeLeeYSeAcumula) {
  NumBarras = 12;
  NumSecciones = 36;
  AxilSeccion[35] = -123.4567;  // bar 12, section 2
  CortanteSeccion[35] = 2.5;
  MomentoSeccion[35] = 7.0;
  AxilSeccion[34] = 1.0;

  actualiza_estado_secciones_est();  // cracking off: nothing touched
  EXPECT_TRUE(lee_bytes("obra.EST").empty());

  CalculoFisuracion = true;
  actualiza_estado_secciones_est();
  const auto lineas = lineas_host(host("obra.EST"));
  ASSERT_EQ(lineas.size(), 36u);
  EXPECT_EQ(lineas[33], "   12    1     1.000     0.000     0.000");
  EXPECT_EQ(lineas[34], "         2  -123.457     2.500     7.000");
  EXPECT_NE(lee_bytes("obra.EST").find("7.000\r\n"), std::string::npos);

  double N, V, M;
  lee_esfuerzos_seccion_est(".EST", 12, 2, N, V, M);
  EXPECT_EQ(N, -123.457);
  EXPECT_EQ(V, 2.5);
  EXPECT_EQ(M, 7.0);
  lee_esfuerzos_seccion_est(".EST", 12, 1, N, V, M);
  EXPECT_EQ(N, 1.0);

  // The current value unchanged, a second call adds the stored one: 2N here and in the file.
  actualiza_estado_secciones_est();
  EXPECT_EQ(AxilSeccion[35], -123.4567 - 123.457);
  lee_esfuerzos_seccion_est(".EST", 12, 2, N, V, M);
  EXPECT_EQ(N, -246.914);
  EXPECT_EQ(M, 14.0);
  EXPECT_TRUE(avisos().avisos.empty());
}

// Within a run the restart file is read back from the run's own copy of what it wrote: the same
// sums, values and file as reading the file itself, also for a value wider than its field, which
// gets a blank before it and reads back (written against the field before it, it was read as one
// malformed number with it and ended the run).
TEST_F(FisuracionVasmo, ArchivoEstDentroDeUnCalculoComoFuera) {
  struct Resultado {
    double axil = 0.0, momento = 0.0, N = 0.0, V = 0.0, M = 0.0;
    int error = 0;
    std::string archivo;
  };
  const auto pasos = [this](double axil) {
    Resultado r;
    std::filesystem::remove(host("obra.EST"));
    AxilSeccion.llena(0.0);
    MomentoSeccion.llena(0.0);
    AxilSeccion[35] = axil;
    MomentoSeccion[35] = 7.0;
    AxilSeccion[1] = 1.0 / 3.0;
    try {
      actualiza_estado_secciones_est();
      actualiza_estado_secciones_est();  // adds what the first one wrote
      lee_esfuerzos_seccion_est(".EST", 12, 2, r.N, r.V, r.M);
      r.archivo = lee_bytes("obra.EST");
    } catch (const ErrorES& e) {
      r.error = e.codigo();
    }
    r.axil = std::as_const(AxilSeccion)[35];
    r.momento = std::as_const(MomentoSeccion)[35];
    return r;
  };
  NumBarras = 12;
  CalculoFisuracion = true;
  for (const double axil : {-123.4567, -1.5e7}) {
    SCOPED_TRACE(axil);
    const Resultado fuera = pasos(axil);
    Resultado dentro;
    try {
      ejecuta_calculo_con_cierre("Prueba", nullptr, [&] {
        EXPECT_TRUE(calculo_en_curso());
        dentro = pasos(axil);
      });
    } catch (const ErrorES&) {
    }
    EXPECT_EQ(fuera.error, 0);
    if (axil == -1.5e7) {
      EXPECT_EQ(fuera.N, -3e7);
    }
    EXPECT_EQ(dentro.error, fuera.error);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(dentro.axil), std::bit_cast<std::uint64_t>(fuera.axil));
    EXPECT_EQ(dentro.momento, fuera.momento);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(dentro.N), std::bit_cast<std::uint64_t>(fuera.N));
    EXPECT_EQ(dentro.M, fuera.M);
    EXPECT_EQ(dentro.archivo, fuera.archivo);
  }
  EXPECT_FALSE(calculo_en_curso());
  EXPECT_EQ(pasos(-123.4567).N, -246.914);  // the copy went with the run
}

TEST_F(FisuracionVasmo, ArchivoEstDeUnaEjecucionAnteriorSeSumaALosEsfuerzos) {
  copia_fixture("fisuracion/anterior.EST");
  std::filesystem::rename(host("anterior.EST"), host("obra.EST"));
  CalculoFisuracion = true;
  NumBarras = 1;
  AxilSeccion[1] = 0.5;
  actualiza_estado_secciones_est();
  EXPECT_EQ(AxilSeccion[1], 13.0);
  EXPECT_EQ(MomentoSeccion[1], -3.25);
  EXPECT_EQ(MomentoSeccion[3], 100.125);
  EXPECT_EQ(CortanteSeccion[3], 0.5);
  EXPECT_EQ(lineas_host(host("obra.EST"))[0], "    1    1    13.000     1.000    -3.250");
}

TEST_F(FisuracionVasmo, SeccionFisuradaCreaLaTrazaYGuardaElHormigonSinFisurar) {
  NumBarras = 1;
  CalculoFisuracion = true;
  CodigoTraccion = 10;  // no tensile strength: the cracking line is the neutral axis
  OrdenadaReferencia = kYref;
  ComposicionesHormigon[1].fck = 300.0;
  TiempoActual = 28.0;
  MomentoSeccion[2] = 10.0;
  actualiza_estado_secciones_est();

  bool fisurada = false;
  calcula_seccion_fisurada(barra_hormigon(), rectangulo(45.0), 2, fisurada);
  EXPECT_TRUE(fisurada);
  EXPECT_TRUE(avisos().avisos.empty()) << ultimo_aviso();
  const cerrada f = forma_cerrada(45.0);
  const seccion_fisurada& sf = std::as_const(SeccionesFisuradas)[2];
  ASSERT_EQ(sf.num_partes, 1);
  EXPECT_NEAR(sf.partes[1].altura[1], f.x, 1e-4 * f.x);
  EXPECT_NEAR(sf.propiedades[1][kPropArea], kB * f.x, 1e-4 * kB * f.x);
  EXPECT_NEAR(sf.propiedades[1][kPropCentroide], f.x / 2 - kYref, 1e-3);

  auto lineas = lineas_host(host("obra.fis"));
  ASSERT_EQ(lineas.size(), 3u);
  EXPECT_EQ(lineas[0], "t = 28.00  sec = 2  axil = 0.00  mom = 10.00");
  EXPECT_EQ(lineas[1].rfind("             eps0 = ", 0), 0u) << lineas[1];
  EXPECT_NE(lineas[1].find("E-0003   x = 0.12"), std::string::npos) << lineas[1];
  EXPECT_EQ(lineas[2], "ls[1] = 30.00    li[1] = 30.00    h[1] = 12.34");

  // Appended from then on; an uncracked section writes two lines and stores nothing.
  calcula_seccion_fisurada(barra_hormigon(), rectangulo(45.0), 1, fisurada);
  EXPECT_FALSE(fisurada);
  lineas = lineas_host(host("obra.fis"));
  ASSERT_EQ(lineas.size(), 5u);
  EXPECT_EQ(lineas[3], "t = 28.00  sec = 1  axil = 0.00  mom = 0.00");
  EXPECT_EQ(std::as_const(SeccionesFisuradas)[1].num_partes, 0);
}

// A section without concrete ends with its message and no cut; a hogging moment above what the
// concrete's tensile strength can hold without top steel ends its passes without converging (the
// message, and the last values written). The trace gets its two lines either way.
TEST_F(FisuracionVasmo, SeccionesSinSolucionAvisanSinValoresNoFinitos) {
  struct caso {
    const char* nombre;
    int partes;
    double M;
    const char* aviso;
  };
  const std::vector<caso> casos = {
      {"sin hormigón", 0, 10.0,
       "Sección 1: La sección no tiene hormigón: no se puede calcular la sección fisurada."},
      {"sin convergencia", 1, -3.0,
       "¡No converge la rutina de cálculo de la sec. fisurada!ENTER para seguir"},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    reinicia_modelo_vasmo();
    avisos_registrados().limpia();
    std::filesystem::remove(host("obra.fis"));
    std::filesystem::remove(host("obra.EST"));
    NumBarras = 1;
    CalculoFisuracion = true;
    CodigoTraccion = 0;
    ComposicionesHormigon[1].fck = 300.0;
    OrdenadaReferencia = kYref;
    MomentoSeccion[1] = c.M;
    actualiza_estado_secciones_est();
    seccion_tipo t = rectangulo(45.0);
    t.num_partes = c.partes;
    bool fisurada = c.partes == 0;
    calcula_seccion_fisurada(barra_hormigon(), t, 1, fisurada);
    EXPECT_EQ(fisurada, c.partes != 0);
    EXPECT_EQ(ultimo_aviso(), c.aviso);
    const auto lineas = lineas_host(host("obra.fis"));
    ASSERT_GE(lineas.size(), 2u);
    for (const auto& l : lineas) EXPECT_EQ(l.find("NAN"), std::string::npos) << l;
  }
}

}  // namespace
