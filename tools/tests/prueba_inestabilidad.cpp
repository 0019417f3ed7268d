// Column instability: the closed-form total eccentricity against hand values from its formulas,
// the creep-strain threshold on both sides, an interaction-table row against the ultimate moment
// recomputed with the section engine, and the refusal of a method other than 0 or 1.
// Column of the fixture: 0.40 x 0.50 m concrete, three 20 mm bars at each face with cover 0.045,
// a fictitious centre part last.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "section/estados_ultimos.hpp"
#include "tools/inestabilidad.hpp"
#include "tools/tests/ayuda_inestabilidad.hpp"

namespace {

using namespace tools;
using prueba::datos_rectangulo;
using prueba::kB;
using prueba::kH;
using prueba::simplificado_a_mano;

TEST(Inestabilidad, LosMetodosDeFormulaDanLaExcentricidadTotalCalculadaAMano) {
  const double ee = 0.12;
  const DatosExcentricidad e = datos_rectangulo(-0.4, 0.5);
  double etot = 0, e2 = 0;

  ASSERT_TRUE(excentricidad_total(1, e, -ee, etot, e2));  // the sign of ee does not count
  EXPECT_NEAR(etot, simplificado_a_mano(e, ee, 3.0), 1e-12);
  EXPECT_NEAR(e2, etot - ee, 1e-12);

  // General method, every term as the formulas give it.
  const double dd = e.d - e.d_prima, eps = e.eps_y / 1000, nu = std::fabs(e.nu);
  const double K = 4 * e.beta * (dd * ee + 0.1 * e.l0 * e.l0 * eps) / (dd * dd);
  const double k1 = (K * nu + 1) * (2 * eps / dd) / (K * nu + 1 + 2 * std::fabs(nu - 0.3));
  const double Ec = 8500 * std::cbrt(e.fck + 8);
  const double alfa = e.Ncp * e.l0 * e.l0 / (10 * 1000 * Ec * e.Ic);
  ASSERT_GT(1 - 1.4 * alfa, 0);
  const double kf = 8 * e.phi * alfa / (1 - 1.4 * alfa) * ee / (e.l0 * e.l0);
  const double esperada =
      (e.l0 * e.l0 * (k1 + kf) / e.c + ee) * (1 + (0.2 * e.beta / 1e6) / (eps * e.ic * k1));
  ASSERT_TRUE(excentricidad_total(0, e, ee, etot, e2));
  EXPECT_NEAR(etot, esperada, 1e-9);
}

TEST(Inestabilidad, LaDeformacionDeFluenciaPasaA4PorMilEnUnaProporcionDe07) {
  // rho_cp reaches the model through nu_cp = nu rho_cp; whatever rounding the product brings, a
  // share of 0.7 takes 4 per mille, a share just below it 3.
  const double ee = 0.05;
  for (double nu : {-0.1, -0.3, -0.7, -0.9, -1.3}) {
    SCOPED_TRACE(nu);
    double etot = 0, e2 = 0;
    const DatosExcentricidad en = datos_rectangulo(nu, 0.7);
    ASSERT_TRUE(excentricidad_total(1, en, ee, etot, e2));
    EXPECT_NEAR(etot, simplificado_a_mano(en, ee, 4.0), 1e-12);
    const DatosExcentricidad debajo = datos_rectangulo(nu, 0.7 - 1e-6);
    ASSERT_TRUE(excentricidad_total(1, debajo, ee, etot, e2));
    EXPECT_NEAR(etot, simplificado_a_mano(debajo, ee, 3.0), 1e-12);
  }
}

TEST(Inestabilidad, LaBusquedaDePrimerOrdenAlcanzaElObjetivo) {
  const DatosExcentricidad e = datos_rectangulo(-0.4, 0.5);
  const double e1 = busca_excentricidad_primer_orden(1, e, -0.6);
  double etot = 0, e2 = 0;
  ASSERT_TRUE(excentricidad_total(1, e, e1, etot, e2));
  EXPECT_NEAR(etot, 0.6, 1e-8);
  // Without compression the target itself.
  EXPECT_EQ(busca_excentricidad_primer_orden(1, datos_rectangulo(0.2, 0.5), 0.37), 0.37);
}

std::vector<std::string> lineas(const std::string& bytes) {
  std::vector<std::string> r;
  std::size_t a = 0, b;
  while ((b = bytes.find("\r\n", a)) != std::string::npos) {
    r.push_back(bytes.substr(a, b - a));
    a = b + 2;
  }
  return r;
}

TEST_F(TablaInteraccionPrueba, UnaFilaRecuperaElMomentoUltimoDeLaSeccion) {
  EXPECT_EQ(pilar.seccion->materiales.carpeta, sistema("obra\\Materiales\\"));
  DatosDiagrama datos;
  TablaInteraccion tabla;
  ASSERT_TRUE(escribe_tabla_interaccion(pilar, "FORTE50X50", datos, 20, {30, 60}, tabla));
  EXPECT_EQ(tabla.archivo, sistema("programa\\Pandeo\\FORTE50X50-P1.sec.MN-fi20"));
  const std::vector<std::string> l = lineas(lee_bytes("programa/Pandeo/FORTE50X50-P1.sec.MN-fi20"));
  ASSERT_EQ(l.size(), 23u);
  EXPECT_EQ(l[0], "[nu|lambdai|mui kN kNm]");
  EXPECT_EQ(l[1], "...");
  EXPECT_NEAR(tabla.rho, 100 * 6 * M_PI * 0.01 * 0.01 / (kB * kH), 1e-9);

  // Independently: the section read afresh with 20 mm bars; Nref and Mref of the 0.40 x 0.50
  // concrete at 20000 kN/m2.
  TSeccion s;
  s.carpeta_seccion = pilar.seccion->carpeta_seccion;
  s.nombre_archivo = "P1.sec";
  s.materiales.carpeta = pilar.seccion->materiales.carpeta;
  s.LeeArchivoSec(true, "", false, true);
  for (int i = 2; i <= 3; ++i) s.datos.partes[i].diametro = 0.020;
  const double Nref = kB * kH * 20000, Mref = kH * Nref;
  double Nc = 0, Nt = 0;
  calcula_axiles_limite_seccion(s.datos, s.materiales.leyes, 0.010, -0.0035, Nc, Nt);
  for (int j : {0, 14}) {
    SCOPED_TRACE(j);
    const double N = Nt - (Nt - Nc) * j / 20.0;
    const double Mu = s.CalculaMomentoUltimo(1, N, 0.0);
    int n = 0;
    TCampos campos;
    separa_campos(l[2 + j], ' ', n, campos);
    ASSERT_EQ(n, 7);
    EXPECT_NEAR(std::stod(campos[1]), N / Nref, 0.0005);
    EXPECT_EQ(campos[2], "0.00|");
    EXPECT_NEAR(std::stod(campos[3]), Mu / Mref, 0.0005);
    EXPECT_EQ(campos[4], "30.00|");
    const double mu30 = std::stod(campos[5]), mu60 = std::stod(campos[7]);
    if (N >= 0) {  // no compression: every slenderness keeps the ultimate moment
      EXPECT_EQ(campos[5], campos[3]);
      EXPECT_EQ(campos[7], campos[3]);
    } else {  // compression: slenderness takes capacity off
      EXPECT_LT(mu30, std::stod(campos[3]));
      EXPECT_LT(mu60, mu30);
    }
  }
}

TEST_F(TablaInteraccionPrueba, UnModeloQueNoEs0Ni1SeRechazaSinCalcular) {
  DatosDiagrama datos;
  datos.metodo = 2;
  TablaInteraccion tabla;
  EXPECT_FALSE(escribe_tabla_interaccion(pilar, "R", datos, 20, {30}, tabla));
  EXPECT_FALSE(std::filesystem::exists(host("programa/Pandeo")));
  ASSERT_EQ(avisos_registrados().textos().size(), 1u);
  EXPECT_NE(avisos_registrados().textos()[0].find("Modelo de pandeo no válido: 2"),
            std::string::npos);

  double etot = -1, e2 = -1;
  EXPECT_FALSE(excentricidad_total(-1, datos_rectangulo(-0.4, 0.5), 0.1, etot, e2));
  EXPECT_EQ(etot, -1);
  EXPECT_EQ(e2, -1);
}

}  // namespace

namespace {

TEST_F(TablaInteraccionPrueba, LaColumnaModeloTomaElCruceDeLasDosDirectrices) {
  pilar.seccion->LeeArchivoSec(true, "", false, true);
  const double Nd = -1500, Md = 60, l0 = 5, c = 10;
  const double etot = columna_modelo(pilar, Nd, Md, l0, c, 1);
  const std::vector<std::string> l = lineas(lee_bytes("obra/Secciones/P1.sec.ColMod"));
  ASSERT_EQ(l.size(), 9u + 41u);
  EXPECT_EQ(l[2], "l0 [m] = 5.00 |Longitud de Pandeo");
  EXPECT_EQ(l[3], "Nd [kN] = -1500.00 |Axil solicitante");
  EXPECT_EQ(l[5], "Distribuci\xF3n de curvaturas: triangular");  // written in Windows-1252
  EXPECT_EQ(l[8], ".");
  // The crossing lies where the two columns of the file change order, on both lines.
  const TSeccion& s = *pilar.seccion;
  int i0 = 0;
  for (int i = 1; i <= 41 && i0 == 0; ++i)
    if (std::fabs(s.mc_momentos[i] / Nd) > 0.04 + l0 * l0 / c * s.mc_curvaturas[i]) i0 = i;
  ASSERT_GT(i0, 0);
  const double k0 = s.mc_curvaturas[i0 - 1], k1 = s.mc_curvaturas[i0];
  const double em0 = std::fabs(s.mc_momentos[i0 - 1] / Nd), em1 = std::fabs(s.mc_momentos[i0] / Nd);
  // Point of the mechanical chord at etot, then the geometric line there gives etot again.
  const double kappa = k0 + (etot - em0) / (em1 - em0) * (k1 - k0);
  EXPECT_NEAR(0.04 + l0 * l0 / c * kappa, etot, 1e-9);
  EXPECT_GE(kappa, std::min(k0, k1) - 1e-12);
  EXPECT_LE(kappa, std::max(k0, k1) + 1e-12);

  // A first-order eccentricity the section cannot reach: no crossing.
  EXPECT_EQ(columna_modelo(pilar, Nd, 1e6, l0, c, -1), -99999.0);
}

}  // namespace
