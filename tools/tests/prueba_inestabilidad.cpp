// Column instability: the closed-form total eccentricity against hand values from its formulas,
// the creep-strain threshold on both sides, the first-order search and the interaction table
// against the ultimate moment recomputed with the section engine (with the rows where no moment
// is carried marked, decided by hand), the model column and the series walk's evaluation against
// a section integrated by hand, what the formula methods do not cover (slenderness, creep) said in
// words, and the refusal of a method other than 0 or 1.
// Column of the fixture: 0.40 x 0.50 m concrete, three 20 mm bars at each face with cover 0.045,
// a fictitious centre part last.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "section/estados_ultimos.hpp"
#include "tools/inestabilidad.hpp"
#include "tools/series_pilares.hpp"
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
  ASSERT_GT(1 - 1.4 * prueba::alfa_fluencia_a_mano(e), 0);
  ASSERT_TRUE(excentricidad_total(0, e, ee, etot, e2));
  EXPECT_NEAR(etot, prueba::general_a_mano(e, ee), 1e-9);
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

// The search reaches its target, or finds none where even 1 mm of first-order eccentricity gives a
// total beyond it (the simplified formula at 1 mm by hand) or the general method finds the column
// unstable under creep (alpha by hand past 1 / 1.4): no lower bound is passed off as a result.
TEST(Inestabilidad, LaBusquedaDePrimerOrdenAlcanzaElObjetivoONoDaNinguna) {
  const DatosExcentricidad e = datos_rectangulo(-0.4, 0.5);
  const std::optional<double> e1 = busca_excentricidad_primer_orden(1, e, -0.6);
  double etot = 0, e2 = 0;
  ASSERT_TRUE(e1);
  ASSERT_TRUE(excentricidad_total(1, e, *e1, etot, e2));
  EXPECT_NEAR(etot, 0.6, 1e-8);
  // Without compression the target itself.
  EXPECT_EQ(busca_excentricidad_primer_orden(1, datos_rectangulo(0.2, 0.5), 0.37), 0.37);

  const double al_milimetro = simplificado_a_mano(e, 0.001, 3.0);
  EXPECT_TRUE(busca_excentricidad_primer_orden(1, e, -1.01 * al_milimetro));
  EXPECT_FALSE(busca_excentricidad_primer_orden(1, e, -0.99 * al_milimetro));
  EXPECT_FALSE(busca_excentricidad_primer_orden(1, e, -0.0005));  // below the 1 mm bound

  DatosExcentricidad fluencia = datos_rectangulo(-0.75, 0.7);
  fluencia.l0 = 21;
  ASSERT_GE(1.4 * prueba::alfa_fluencia_a_mano(fluencia), 1);
  EXPECT_FALSE(busca_excentricidad_primer_orden(0, fluencia, -1000));
  fluencia.l0 = 18;  // alpha below the limit: the same target is reached
  ASSERT_LT(1.4 * prueba::alfa_fluencia_a_mano(fluencia), 1);
  EXPECT_TRUE(busca_excentricidad_primer_orden(0, fluencia, -1000));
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
  // The tables are the user's: in the user's folder of the suite, none in the program folder.
  EXPECT_EQ(tabla.archivo, sistema("usuario\\Pandeo\\FORTE50X50-P1.sec.MN-fi20"));
  EXPECT_FALSE(std::filesystem::exists(host("programa/Pandeo")));
  const std::vector<std::string> l = lineas(lee_bytes("usuario/Pandeo/FORTE50X50-P1.sec.MN-fi20"));
  ASSERT_GE(l.size(), 23u);  // the rows, and the notes on their marks (below)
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

// A row of a slenderness holds the mark "x", no number, exactly where the column carries no
// first-order moment by the method, decided here by hand: the formula's total eccentricity at 1 mm
// already beyond the section's ultimate one, |Mu / N| (Mu of the section engine, as above), or,
// by the general method, alpha = Ncp l0^2 / (10 Ec Ic) past 1 / 1.4. Where a number stands, the
// slender column carries no more than its section (mu_k <= mu_0). After the data, past an empty
// line, the table says what the mark means and counts the marks of each slenderness.
TEST_F(TablaInteraccionPrueba, LaTablaMarcaLasFilasSinMomentoEnLugarDeDarUnNumero) {
  TSeccion s;
  s.carpeta_seccion = pilar.seccion->carpeta_seccion;
  s.nombre_archivo = "P1.sec";
  s.materiales.carpeta = pilar.seccion->materiales.carpeta;
  s.LeeArchivoSec(true, "", false, true);
  double Nc = 0, Nt = 0;
  calcula_axiles_limite_seccion(s.datos, s.materiales.leyes, 0.010, -0.0035, Nc, Nt);
  const double Nref = kB * kH * 20000, ic = kH / std::sqrt(12.0);
  for (const int metodo : {1, 0}) {
    SCOPED_TRACE(metodo);
    const std::vector<double> esbelteces = {30, metodo == 1 ? 100.0 : 145.0};
    DatosDiagrama datos;
    datos.metodo = metodo;
    TablaInteraccion tabla;
    ASSERT_TRUE(escribe_tabla_interaccion(pilar, "R", datos, 16, esbelteces, tabla));
    const std::vector<std::string> l = lineas(lee_bytes("usuario/Pandeo/R-P1.sec.MN-fi16"));
    int marcas[2] = {0, 0}, por_fluencia = 0;
    for (int j = 0; j < 21; ++j) {
      const double N = Nt - (Nt - Nc) * j / 20.0;
      const double e_u = std::fabs(s.CalculaMomentoUltimo(1, N, 0.0) / N);
      int n = 0;
      TCampos campos;
      separa_campos(l[2 + j], ' ', n, campos);
      ASSERT_EQ(n, 7) << l[2 + j];
      const double mu0 = std::stod(campos[3]);
      for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(::testing::Message() << "fila " << j << " lambda " << esbelteces[k]);
        DatosExcentricidad e = datos_rectangulo(N / Nref, 0.7);
        e.l0 = esbelteces[k] * ic;
        const bool fluencia = metodo == 0 && 1.4 * prueba::alfa_fluencia_a_mano(e) >= 1;
        const bool sin_momento =
            N < 0 && (fluencia || (metodo == 1 ? simplificado_a_mano(e, 0.001, 4.0)
                                               : prueba::general_a_mano(e, 0.001)) >= e_u);
        const std::string& celda = campos[5 + 2 * k];
        EXPECT_EQ(celda == "x", sin_momento) << l[2 + j];
        if (sin_momento) {
          ++marcas[k];
          por_fluencia += fluencia;
        } else {
          EXPECT_LE(std::stod(celda), mu0 + 0.0005) << l[2 + j];
        }
      }
    }
    // Near the squash load even the least slender column carries none; the most slender one
    // from well before it, by the general method for creep too.
    EXPECT_GT(marcas[1], marcas[0]);
    if (metodo == 0) {
      EXPECT_GT(por_fluencia, 0);
    }
    ASSERT_EQ(l.size(), 23u + 2u + (marcas[0] > 0) + (marcas[1] > 0));
    EXPECT_EQ(l[23], "");
    EXPECT_EQ(l[24].rfind("x: el soporte de esa esbeltez no resiste ese axil", 0), 0u) << l[24];
    std::size_t nota = 25;
    for (int k = 0; k < 2; ++k) {
      if (marcas[k] == 0) continue;
      const std::string filas = marcas[k] == 1 ? "1 fila, nu = "
                                                : std::to_string(marcas[k]) + " filas, nu de ";
      EXPECT_EQ(l[nota].rfind("lambda = " + formatea_fijo(esbelteces[k], 2) + ": " + filas, 0),
                0u)
          << l[nota];
      ++nota;
      EXPECT_EQ(tabla.nu_sin_momento[k].size(), static_cast<std::size_t>(marcas[k]));
    }
  }
}

TEST_F(TablaInteraccionPrueba, UnModeloQueNoEs0Ni1SeRechazaSinCalcular) {
  DatosDiagrama datos;
  datos.metodo = 2;
  TablaInteraccion tabla;
  EXPECT_FALSE(escribe_tabla_interaccion(pilar, "R", datos, 20, {30}, tabla));
  EXPECT_FALSE(std::filesystem::exists(host("usuario/Pandeo")));
  ASSERT_EQ(avisos_registrados().textos().size(), 1u);
  EXPECT_NE(avisos_registrados().textos()[0].find("Modelo de pandeo no válido: 2"),
            std::string::npos);

  double etot = -1, e2 = -1;
  EXPECT_FALSE(excentricidad_total(-1, datos_rectangulo(-0.4, 0.5), 0.1, etot, e2));
  EXPECT_EQ(etot, -1);
  EXPECT_EQ(e2, -1);
}

// The column's concrete without bars has no radius of gyration of its reinforcement: every study
// would divide by 0 and list "NAN"; the properties end there naming the section, before any
// table is written.
TEST_F(TablaInteraccionPrueba, UnaSeccionSinBarrasNoDaRadioDeGiroYLoDice) {
  std::string t = prueba::kPilar;
  const std::size_t desde = t.find("P 0.016"), hasta = t.find("f 0.000");
  t.erase(desde, hasta - desde);
  t.replace(t.find("4 partes"), 8, "2 partes");
  escribe_bytes("obra/Secciones/Hormigon.sec", t);
  asigna_archivo_seccion(pilar, sistema("obra\\Secciones\\Hormigon.sec"));
  try {
    pilar.CalculaRadiosGiro(0.0);
    FAIL() << "is = " << pilar.is;
  } catch (const ErrorCalculo& e) {
    EXPECT_STREQ(e.what(),
                 "No se puede calcular el radio de giro de la armadura de la sección Hormigon.sec: "
                 "no tiene barras entre su primera parte y la última (ficticia).");
  }
  TablaInteraccion tabla;
  EXPECT_THROW(escribe_tabla_interaccion(pilar, "R", DatosDiagrama{}, 20, {30}, tabla),
               ErrorCalculo);
  EXPECT_FALSE(std::filesystem::exists(host("usuario/Pandeo")));
}

// The column's file with its type line "GEN" where its points were written with z upwards ("Gen"):
// not turned over, its outline runs the way that takes area away, with no part that adds area
// about it. No study takes it: the reader's message names the file, the part and the mend before
// any property is used.
TEST_F(TablaInteraccionPrueba, UnaSeccionDeAreaNegativaNoSeEstudiaYNombraSuArchivo) {
  std::string t = prueba::kPilar;
  t.replace(t.find("\r\nGen\r\n"), 7, "\r\nGEN\r\n");
  escribe_bytes("obra/Secciones/Invertido.sec", t);
  asigna_archivo_seccion(pilar, sistema("obra\\Secciones\\Invertido.sec"));
  EXPECT_EQ(detencion([&] { pilar.CalculaRadiosGiro(0.0); }),
            "La sección P1 Pilar de prueba del archivo " +
                ruta_pantalla(sistema("obra\\Secciones\\Invertido.sec")) +
                " no se puede leer: la parte 1 resta área: sus puntos van en sentido horario, "
                "dibujados con y hacia la derecha y z hacia abajo como los da una sección de tipo "
                "\"GEN\"; y no está entera dentro de una parte que sume área (queda fuera de todas "
                "las que suman). Si es maciza, invierta el orden de sus puntos (en sentido "
                "antihorario suma área); si ha de quitar área, hágala un hueco de tipo H.");
}

}  // namespace

namespace {

TEST_F(TablaInteraccionPrueba, LaColumnaModeloTomaElCruceDeLasDosDirectrices) {
  pilar.seccion->LeeArchivoSec(true, "", false, true);
  const double Nd = -1500, Md = 60, l0 = 5, c = 10;
  const double etot = columna_modelo(pilar, Nd, Md, l0, c, 1);
  const std::vector<std::string> l = lineas(lee_bytes("obra/Secciones/P1.sec.ColMod"));
  ASSERT_EQ(l.size(), 9u + 21u);  // one row a point of the 21-step branch
  EXPECT_EQ(l[2], "l0 [m] = 5.00 |Longitud de Pandeo");
  EXPECT_EQ(l[3], "Nd [kN] = -1500.00 |Axil solicitante");
  EXPECT_EQ(l[5], "Distribuci\xF3n de curvaturas: triangular");  // written in Windows-1252
  EXPECT_EQ(l[8], ".");
  // The rows go out along the branch: their curvatures grow from the first to the ultimate one.
  double anterior = 0;
  for (std::size_t i = 9; i < l.size(); ++i) {
    const double k = std::stod(l[i].substr(0, 13));
    EXPECT_GT(k, anterior) << l[i];
    anterior = k;
  }
  // The crossing lies where the two columns of the file change order, on both lines.
  const TSeccion& s = *pilar.seccion;
  int i0 = 0;
  for (int i = 1; i <= 21 && i0 == 0; ++i)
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

namespace {

using prueba::momento_curvatura_mano;
using prueba::momento_ultimo_mano;
using prueba::PilarMano;

// The model column by hand: the first curvature, in the sense of Md, at which |M / Nd| reaches
// |Md / Nd| + l0^2 / c |kappa|, and the eccentricity there; -99999 when the section fails first.
double excentricidad_total_mano(const PilarMano& p, double Nd, double Md, double l0, double c) {
  const double sentido = Md < 0 ? -1 : 1, e0 = std::fabs(Md / Nd), l2c = l0 * l0 / c;
  const auto exceso = [&](double k, bool& valido) {
    double M = 0;
    valido = momento_curvatura_mano(p, sentido * k, Nd, M);
    return std::fabs(M / Nd) - e0 - l2c * k;
  };
  const double paso = 1e-4;
  bool valido = true;
  for (double k = paso; exceso(k, valido) <= 0; k += paso)
    if (!valido) return -99999.0;
  double lo = 0, hi = 0;
  for (double k = paso;; k += paso)
    if (exceso(k, valido) > 0) {
      lo = k - paso;
      hi = k;
      break;
    }
  for (int i = 0; i < 40; ++i) {
    const double k = (lo + hi) / 2;
    (exceso(k, valido) > 0 ? hi : lo) = k;
  }
  return e0 + l2c * (lo + hi) / 2;
}


// The model column of the window and of the series walk against the column worked by hand, on
// the symmetric fixture and on the unsymmetric one bent both ways: the total eccentricity, or no
// equilibrium where the hand integration finds the section failing first; and the walk's load
// factor, which brings the total moment, with the sign of Md, to the section's ultimate moment in
// that sense.
TEST_F(TablaInteraccionPrueba, LaColumnaModeloDaLaExcentricidadDeLaIntegracionAMano) {
  const double a16 = M_PI * 0.008 * 0.008, a25 = M_PI * 0.0125 * 0.0125;
  PilarMano simetrico, asimetrico;
  simetrico.barras = {{0.045, 3 * a16}, {0.455, 3 * a16}};
  asimetrico.barras = {{0.045, a16}, {0.455, 3 * a25}};
  escribe_bytes("obra/Secciones/P2.sec", prueba::pilar_asimetrico());
  struct Caso {
    const char* seccion;
    const PilarMano& mano;
    double Nd, Md, l0;
  };
  for (const Caso& c : {Caso{"P1.sec", simetrico, -1500, 200, 8},
                        Caso{"P2.sec", asimetrico, -1500, 200, 8},
                        Caso{"P2.sec", asimetrico, -1500, -200, 8},
                        Caso{"P2.sec", asimetrico, -500, 150, 5},
                        Caso{"P2.sec", asimetrico, -500, -150, 5},
                        Caso{"P2.sec", asimetrico, -2500, 200, 8},
                        Caso{"P2.sec", asimetrico, -2500, -200, 8}}) {
    SCOPED_TRACE(::testing::Message() << c.seccion << " Nd = " << c.Nd << " Md = " << c.Md);
    TPilar p;
    asigna_archivo_seccion(p, sistema(std::string("obra\\Secciones\\") + c.seccion));
    p.seccion->LeeArchivoSec(true, "", false, true);
    const double etot = columna_modelo(p, c.Nd, c.Md, c.l0, 10, -1);
    DatosEvaluacionPilar d;
    d.metodo = 2;
    d.Nd = c.Nd;
    d.Md = c.Md;
    d.l0 = c.l0;
    d.c = 10;
    PasoSerie paso;
    paso.gamma = -1;
    evalua_seccion_pilar(d, *p.seccion, paso);

    const double mano = excentricidad_total_mano(c.mano, c.Nd, c.Md, c.l0, 10);
    if (mano == -99999.0) {
      EXPECT_EQ(etot, kSinEquilibrioColumnaModelo);
      EXPECT_EQ(paso.sin_excentricidad.rotulo, "sin equilibrio");
      EXPECT_EQ(paso.gamma, 0);
      EXPECT_FALSE(paso.resiste());
      continue;
    }
    EXPECT_NEAR(etot, mano, 0.01 * mano);
    EXPECT_FALSE(paso.sin_excentricidad.hay());
    EXPECT_NEAR(paso.etot, mano, 0.01 * mano);  // 20 steps instead of 21
    const double Mt = momento_total(c.Nd, c.Md, paso.etot);
    EXPECT_TRUE(paso.convergido);
    const double Mu = momento_ultimo_mano(c.mano, paso.gamma * c.Nd, c.Md < 0 ? -1 : 1);
    EXPECT_NEAR(paso.gamma * Mt, Mu, 0.01 * std::fabs(Mu));
  }
}

// A compression beyond the section's squash load has no equilibrium, whatever an earlier diagram
// left in the section's arrays.
TEST_F(TablaInteraccionPrueba, SinCapacidadAxilLaColumnaModeloNoDaExcentricidad) {
  const double Nc = kB * kH * 20000 + 6 * M_PI * 0.008 * 0.008 * 434782.609;  // 4524.6 kN
  ASSERT_LT(Nc, 4600);
  pilar.seccion->LeeArchivoSec(true, "", false, true);
  pilar.seccion->DiagramaMomentoCurvatura(21, 'F', -2000);
  EXPECT_EQ(columna_modelo(pilar, -4600, 10, 5, 10, -1), kSinEquilibrioColumnaModelo);
  const std::vector<std::string> l = lineas(lee_bytes("obra/Secciones/P1.sec.ColMod"));
  EXPECT_EQ(l.size(), 8u);  // the head (without a distribution line), and no point
  DatosEvaluacionPilar d;
  d.metodo = 2;
  d.Nd = -4600;
  d.Md = 10;
  d.l0 = 5;
  PasoSerie paso;
  paso.gamma = -1;
  paso.convergido = true;
  evalua_seccion_pilar(d, *pilar.seccion, paso);
  EXPECT_EQ(paso.etot, kSinEquilibrioColumnaModelo);
  EXPECT_EQ(paso.gamma, 0);
  EXPECT_FALSE(paso.convergido);
  EXPECT_EQ(paso.sin_excentricidad.mensaje,
            "Columna modelo sin equilibrio: la sección P1.sec no resiste Nd = -4600.00 kN con la "
            "excentricidad de primer orden |Md/Nd| = 0.002 m y la de segundo orden en l0 = 5.00 m: "
            "no tiene excentricidad total.");
}

// The walk's evaluation by the formula methods is the study's, with c = 10: within the method's
// range the total eccentricity of the formulas worked by hand (the simplified one with 4 per mille
// at Ncp/Ntot = 0.7, as the study takes it) and the load factor that brings the total moment to the
// ultimate moment of the section integrated by hand; beyond the method's slenderness (lambda =
// l0 / ic by hand) or unstable under creep (alpha = Ncp l0^2 / (10 Ec Ic) by hand past 1 / 1.4)
// words and no value, whatever the step held before.
TEST_F(TablaInteraccionPrueba, LaEvaluacionDeLaSerieDaLaExcentricidadDelEstudioOLaNiegaEnPalabras) {
  const PilarMano mano = prueba::pilar_mano_prueba();
  const double ic = kH / std::sqrt(12.0);
  struct Caso {
    int metodo;
    double Nd, Md, l0;
    const char* rotulo;
  };
  const Caso casos[] = {
      {1, -1500, 150, 8, ""},
      {0, -1500, 150, 8, ""},
      {0, -1500, -150, 12, ""},
      {1, -1500, 150, 15, "fuera de esbeltez"},  // lambda 103.9
      {0, -1500, 150, 29, "fuera de esbeltez"},  // lambda 200.9
      {0, -3000, 100, 21, "inestable (fluencia)"},
  };
  pilar.seccion->LeeArchivoSec(true, "", false, true);
  for (const Caso& c : casos) {
    SCOPED_TRACE(::testing::Message() << "Modelo " << c.metodo << " Nd = " << c.Nd
                                      << " Md = " << c.Md << " l0 = " << c.l0);
    // The study's data on the fixture's gross properties by hand: Nref = 0.20 m2 x 20000 kN/m2,
    // bars at the faces (beta = 1), d = 0.455, d' = 0.045.
    DatosExcentricidad e = datos_rectangulo(c.Nd / 4000, 0.7);
    e.l0 = c.l0;
    DatosEvaluacionPilar d;
    d.metodo = c.metodo;
    d.Nd = c.Nd;
    d.Md = c.Md;
    d.l0 = c.l0;
    d.eps_y = e.eps_y;
    d.rho_cp = 0.7;
    d.phi = e.phi;
    d.Ac = kB * kH;
    d.Ic = e.Ic;
    d.ic = e.ic;
    d.beta = e.beta;
    d.d = e.d;
    d.d_prima = e.d_prima;
    PasoSerie paso;
    paso.gamma = 5;
    paso.convergido = true;
    paso.sin_excentricidad = {"previo", "previo"};
    evalua_seccion_pilar(d, *pilar.seccion, paso);

    const double lambda = c.l0 / ic, alfa = prueba::alfa_fluencia_a_mano(e);
    const bool fuera = lambda > (c.metodo == 1 ? 100 : 200);
    const bool fluencia = c.metodo == 0 && 1.4 * alfa >= 1;
    EXPECT_EQ(paso.sin_excentricidad.rotulo, c.rotulo);
    if (fuera || fluencia) {
      EXPECT_NE(paso.sin_excentricidad.mensaje.find(
                    fuera ? "tiene lambda = " + formatea_fijo(lambda, 1)
                          : "Ncp = " + formatea_fijo(0.7 * -c.Nd, 2) + " kN"),
                std::string::npos)
          << paso.sin_excentricidad.mensaje;
      EXPECT_NE(paso.sin_excentricidad.mensaje.find("P1.sec"), std::string::npos);
      EXPECT_EQ(paso.gamma, 0);
      EXPECT_FALSE(paso.convergido);
      EXPECT_FALSE(paso.resiste());
      continue;
    }
    const double ee = std::fabs(c.Md / c.Nd);
    const double etot =
        c.metodo == 1 ? simplificado_a_mano(e, ee, 4.0) : prueba::general_a_mano(e, ee);
    EXPECT_NEAR(paso.etot, etot, 1e-9 * etot);
    EXPECT_TRUE(paso.convergido);
    const double Mt = momento_total(c.Nd, c.Md, paso.etot);
    const double Mu = momento_ultimo_mano(mano, paso.gamma * c.Nd, c.Md < 0 ? -1 : 1);
    EXPECT_NEAR(paso.gamma * Mt, Mu, 0.01 * std::fabs(Mu));
  }
}

}  // namespace
