// The age-adjusted (Trost) run: heads of its result files, the solves of each pass, equilibrium
// of every block and the creep of a determinate member (tests/data/trost).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/lstcondp.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "vasmo/engine/cabeceras_trost_vasmo.hpp"
#include "vasmo/engine/calculo_trost_vasmo.hpp"
#include "vasmo/engine/calculo_vasmo.hpp"
#include "vasmo/engine/datos_leyes_vasmo.hpp"
#include "vasmo/engine/leyes_hormigon_vasmo.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/pretensado_vasmo.hpp"
#include "vasmo/engine/rigideces_vasmo.hpp"
#include "vasmo/engine/terminos_trost_vasmo.hpp"
#include "vasmo/engine/tests/ayuda_calculo_vasmo.hpp"
#include "vasmo/engine/trost_vasmo.hpp"
#include "vasmo/engine/utilidades_vasmo.hpp"

namespace {

const char* const kFluencia = "EFECTO DE LA FLUENCIA Y CARGAS INSTANTANEAS :";
const char* const kRetraccion = "EFECTO DE LA RETRACCION :";
const char* const kRelajacion = "EFECTO DE LA RELAJACION DEL PRETENSADO :";

struct Bloque {
  std::string pasada;
  double t = 0.0;
  double N = 0.0, V = 0.0, M = 0.0;  // sums over the nodes
};

// The time blocks of a ".REA" with the pass title above each and the sums of its reactions.
std::vector<Bloque> bloques_reacciones(const std::string& rea) {
  std::vector<Bloque> bloques;
  std::istringstream in(rea);
  std::string linea, pasada;
  while (std::getline(in, linea)) {
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    if (linea.rfind("EFECTO", 0) == 0) {
      pasada = linea;
      continue;
    }
    if (linea.rfind("Tiempo: ", 0) == 0) {
      bloques.push_back({pasada, std::stod(linea.substr(8))});
      continue;
    }
    std::istringstream campos(linea);
    int nudo = 0;
    double n = 0, v = 0, m = 0;
    if (bloques.empty() || !(campos >> nudo >> n >> v >> m)) continue;
    bloques.back().N += n;
    bloques.back().V += v;
    bloques.back().M += m;
  }
  return bloques;
}

// Number of time blocks under each pass title of a ".ESF".
std::map<std::string, int> solves_por_pasada(const std::string& esf) {
  std::map<std::string, int> n;
  std::istringstream in(esf);
  std::string linea, pasada;
  while (std::getline(in, linea)) {
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    if (linea.rfind("EFECTO", 0) == 0) pasada = linea;
    if (linea.rfind("Tiempo: ", 0) == 0) ++n[pasada];
  }
  return n;
}

class CalculoTrostPrueba : public PruebaCalculoVasmo {
 protected:
  void SetUp() override {
    PruebaCalculoVasmo::SetUp();
    reinicia_indice_esfuerzos_trost();
  }
  void TearDown() override {
    reinicia_indice_esfuerzos_trost();
    PruebaCalculoVasmo::TearDown();
  }
  void prepara(const std::string& obra, int hipotesis = 1, const Cambios& cambios_vmr = {}) {
    copia_fixture("trost/" + obra + ".VMR", cambios_vmr);
    copia_fixture("trost/" + obra + ".MTA");
    for (int k = 1; k <= hipotesis; ++k)
      copia_fixture("trost/" + obra + std::to_string(k) + ".hip");
    ArchivoVmr = sistema(obra + ".VMR");
    CarpetaVmr = sistema() + "\\";
    NombreVmr = obra;
    TituloObra = sistema(obra);
  }
};

// Each head: the banner, then the rest of the table's lines byte for byte (Windows-1252, CR LF).
TEST_F(CalculoTrostPrueba, CabecerasDeLosDoceArchivos) {
  TituloObra = sistema("obra");
  TituloTrabajo = "Puente de prueba";
  {
    TArchivoTexto f;
    f.asigna(sistema("banner"));
    ASSERT_TRUE(f.crea());
    escribe_banner_vasmo(f, TituloTrabajo);
    f.cierra();
  }
  const std::string banner = lee_bytes("banner");
  const std::string archivo = "Archivo: " + ruta_pantalla(sistema("obra") + ".VMR") + "\r\n\r\n";
  const std::string g85(85, '-'), g80(80, '-');
  struct Caso {
    std::string nombre;
    bool con_archivo;
    std::string titulo, columnas, unidades, guiones;
  };
  const std::string act_col = "      t            seccion         familia          S_act ";
  const std::string act_uni =
      "   (d\xED"
      "as)                                          [kg/cm2]";
  const std::vector<Caso> casos = {
      {"obraT.CAR", false, "EVOLUCION DE LAS CARACTERISTICAS HOMOGENEIZADAS",
       "   t  barra  sec   Ecref       Ah      Bh      yg       Ih       Ihcdg ",
       " [d\xED"
       "as]            [t/m2]     [m2]    [m3]     [m]     [m4]       [m4] ",
       g85},
      {"obra.DES", true, "DESPLAZAMIENTOS",
       "      t       nudo          u               v             Theta",
       "   (d\xED"
       "as)                  (m)             (m)            (rad)",
       g85},
      {"obra.ESF", true, "ESFUERZOS",
       "barra      nudo        N          V          M_ref        M_cdg ",
       "                      [Mp]       [Mp]        [Mpm]        [Mpm]", g85},
      {"obra.REA", true, "REACCIONES", "nudo             N               V                M",
       "                [Mp]            [Mp]            [Mpm] ", g85},
      {"obraT.DEF", true, "DEFORMACIONES",
       "      t     seccion     inc_eps      eps        inc_shi        shi",
       "   (d\xED"
       "as)               (1E-6)      (1E-6)      (1E-6)       (1E-6/m)",
       g85},
      {"obraT.ACT", true, "TENSIONES ACERO ACTIVO", act_col, act_uni, g80},
      {"obraT.AC2", true, "TENSIONES ACERO ACTIVO A TIEMPO CERO", act_col, act_uni, g85},
      {"obraT.REL", true, "PERDIDAS POR RELAJACION ACERO ACTIVO",
       "      t        t_ant       sec     fam    sigma0    chi_r   Inc_Srel ",
       "   [d\xED"
       "as]     [d\xED"
       "as]                      [kg/cm\xFD]          [kg/cm\xFD]",
       g80},
      {"obraT.PSV", true, "TENSIONES ACERO PASIVO",
       "      t            seccion           capa           S_pas ",
       "   (d\xED"
       "as)                                          [kg/cm2]",
       g85},
      {"obraT.AES", true, "TENSIONES ACERO ESTRUCTURAL",
       "      t            seccion           perfil     S_as         S_ai",
       "   (d\xED"
       "as)                                      [kg/cm2]    [kg/cm2]",
       g85},
      {"obraT.SIG", true, "TENSIONES EN EL HORMIGON",
       "      t         seccion    parte      fibra      S_c ",
       "   (d\xED"
       "as)                                      [kg/cm2]",
       g85},
      {"obraT.REO", true, "PARAMETROS DEL COMPORTAMIENTO DIFERIDO",
       "    t       t0      sec   parte      Ec       inc_fi     fi_h       eps_r",
       " [d\xED"
       "as]   [d\xED"
       "as]                   [t/m2]                           [\xE6"
       "def]",
       g80},
  };
  // An earlier file of the same name is replaced.
  escribe_bytes("obra.ESF", "resto de un calculo anterior\r\n");
  inicia_archivos_trost();
  for (const Caso& c : casos) {
    const std::string esperado = banner + (c.con_archivo ? archivo : "") + c.titulo + "\r\n\r\n" +
                                 c.guiones + "\r\n" + c.columnas + "\r\n" + c.unidades + "\r\n" +
                                 c.guiones + "\r\n";
    EXPECT_EQ(lee_bytes(c.nombre), esperado) << c.nombre;
  }
}

// One block of a ".ESF" for a single bar: the time line, an empty line, the three section lines
// (N, V, M, M_cdg after a 13-character head) and an empty line.
std::string bloque_esf(const std::string& tiempo, double N) {
  std::string b = "Tiempo: " + tiempo +
                  " d\xED"
                  "as\r\n\r\n";
  for (int k = 1; k <= 3; ++k) {
    char linea[96];
    std::snprintf(linea, sizeof linea, "%3d%10d%13.3f%13.3f%13.3f%13.3f\r\n", 1, k, N + k / 10.0,
                  0.0, 10.0 * N + k, 0.0);
    b += linea;
  }
  return b + "\r\n";
}

// The read-back finds the block by pass title and time: the orden-th block 0.01 day before the
// time, or the loading block at the time after orden - 1 of those; never a block of another pass.
TEST_F(CalculoTrostPrueba, LecturaDeEsfuerzosPorPasadaYBloque) {
  TituloObra = sistema("obra");
  escribe_bytes("obra.ESF", std::string("ESFUERZOS\r\n\r\n") + kFluencia + "\r\n\r\n" +
                                bloque_esf("28.00", 1) + bloque_esf("99.99", 2) +
                                bloque_esf("99.99", 3) + bloque_esf("100.00", 4) + "\r\n" +
                                kRetraccion + "\r\n\r\n" + bloque_esf("99.99", 5));
  struct Caso {
    int orden;
    bool en_carga;
    int s;
    const char* titulo;
    double t, N, M;
  };
  const std::vector<Caso> casos = {
      {1, true, 1, kFluencia, 28.0, 1.1, 11.0},     {1, false, 1, kFluencia, 100.0, 2.1, 21.0},
      {2, false, 3, kFluencia, 100.0, 3.3, 33.0},   {3, true, 2, kFluencia, 100.0, 4.2, 42.0},
      {1, false, 1, kRetraccion, 100.0, 5.1, 51.0},
  };
  for (const Caso& c : casos) {
    double N = -1.0, M = -1.0;
    lee_esfuerzos_trost(c.orden, c.en_carga, c.s, c.titulo, c.t, N, M);
    EXPECT_NEAR(N, c.N, 1e-9) << c.orden << " " << c.t;
    EXPECT_NEAR(M, c.M, 1e-9) << c.orden << " " << c.t;
  }
  EXPECT_TRUE(avisos().textos().empty());
  // A block or a title that is not there: the message, and no forces.
  double N = -1.0, M = -1.0;
  lee_esfuerzos_trost(3, false, 1, kFluencia, 100.0, N, M);
  EXPECT_EQ(N, 0.0);
  EXPECT_EQ(M, 0.0);
  EXPECT_EQ(ultimo_aviso(), "Cabecera Tiempo: 99.99 d\u00EDas no encontrada.");
  lee_esfuerzos_trost(1, false, 1, kRelajacion, 100.0, N, M);
  EXPECT_EQ(ultimo_aviso(), std::string("Cabecera ") + kRelajacion + " no encontrada.");
  EXPECT_EQ(N, 0.0);
}

// Solves per pass, by the pass rules: pass 1 loads each hypothesis k and makes k delayed solves,
// pass 2 one per interval, pass 3 one per family and interval (no title without families).
// Every block of every pass balances the loads: the load at a loading step of hypothesis k, and
// nothing for the imposed strains and the prestress.
TEST_F(CalculoTrostPrueba, SolvesPorPasadaYEquilibrio) {
  struct Caso {
    std::string obra;
    int hipotesis;
    int fluencia, retraccion, relajacion;
    std::map<double, double> cargas;  // load (t, along x at node 2) at each loading time
  };
  const std::vector<Caso> casos = {
      {"axial", 1, 1 + 1, 1, 0, {{28.0, -100.0}}},
      {"dos", 2, 2 + 1 + 2, 2, 0, {{28.0, -100.0}, {100.0, -50.0}}},
      {"tendon", 1, 1 + 1, 1, 1, {{28.0, 0.0}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.obra);
    reinicia_modelo_vasmo();
    reinicia_rigideces_vasmo();
    prepara(c.obra, c.hipotesis);
    ejecuta_calculo_trost(nullptr);
    for (const std::string& t : avisos().textos()) ADD_FAILURE() << t;
    avisos_registrados().limpia();
    EXPECT_TRUE(ModoTrost);
    EXPECT_EQ(FactorModulo, 10.0);
    const auto n = solves_por_pasada(lee_bytes(c.obra + ".ESF"));
    EXPECT_EQ(n.count(""), 0u);  // no block outside a pass
    EXPECT_EQ(n.count(kFluencia) ? n.at(kFluencia) : 0, c.fluencia);
    EXPECT_EQ(n.count(kRetraccion) ? n.at(kRetraccion) : 0, c.retraccion);
    EXPECT_EQ(n.count(kRelajacion) ? n.at(kRelajacion) : 0, c.relajacion);
    const auto bloques = bloques_reacciones(lee_bytes(c.obra + ".REA"));
    EXPECT_EQ(static_cast<int>(bloques.size()), c.fluencia + c.retraccion + c.relajacion);
    for (const Bloque& b : bloques) {
      const bool carga = b.pasada == kFluencia && c.cargas.count(b.t);
      const double aplicada = carga ? c.cargas.at(b.t) : 0.0;
      EXPECT_NEAR(b.N + aplicada, 0.0, 2e-3) << b.pasada << " t = " << b.t;
      EXPECT_NEAR(b.V, 0.0, 2e-3) << b.pasada << " t = " << b.t;
      EXPECT_NEAR(b.M, 0.0, 2e-3) << b.pasada << " t = " << b.t;
    }
  }
}

// A statically determinate bar under a constant axial force (shrinkage off): at the end of the
// run its strain is sigma/E(t0)·(1 + phi(T - 0.01, t0)), phi the creep coefficient of the law.
TEST_F(CalculoTrostPrueba, FluenciaBajoTensionConstante) {
  prepara("axial", 1, {{"1 1 1 1      amplificaciones, p1, p2", "1 0 1 1      sin retraccion"}});
  BarraPrueba barra;
  ejecuta_calculo_trost(&barra);
  for (const std::string& t : avisos().textos()) ADD_FAILURE() << t;
  // The run's last status line: finished, and what it wrote.
  EXPECT_EQ(barra.ultimo().rfind("Cálculo Trost terminado: ", 0), 0u) << barra.ultimo();
  EXPECT_NE(barra.ultimo().find("(axial."), std::string::npos) << barra.ultimo();
  const double L = 10.0, area = 0.5, carga = -100.0, t0 = 28.0, humedad = 70.0;
  SeccionTipoActual = SeccionesTipo.front();
  const composicion_hormigon& comp = ComposicionesHormigon[1];
  const auto modelo_modulo = static_cast<std::int16_t>(ModeloModulo);
  // J(t0, t0) = 1/E(t0) in 1e-6 per MPa.
  const double J0 = fi(ModeloFluencia, comp.tipo_cemento, modelo_modulo,
                       datos_fluencia_parte(1, t0, t0, humedad));
  const double phi = coeficiente_fluencia(ModeloFluencia, comp.tipo_cemento,
                                          static_cast<std::int16_t>(ModeloModulo), comp.q1,
                                          datos_fluencia_parte(1, TiempoFinal - 0.01, t0, humedad));
  ASSERT_GT(phi, 0.5);
  const double sigma_mpa = carga / area / 100.0;
  const double esperada = sigma_mpa * J0 * 1e-6 * (1.0 + phi);
  EXPECT_NEAR(std::as_const(DesplazamientosTotales)[1][2] / L, esperada, 0.01 * std::abs(esperada));
}

// A bar fixed at both ends that shrinks from its first load time (28 days) to T: the run's
// single shrinkage solve gives the restraint force N = E·A·eps_cs/(1 + 0.8·phi) of the
// age-adjusted method, eps_cs the law's shrinkage over the interval (drying from casting, 0 days)
// and phi the law's creep coefficient from the curing age (7 days) to T. E is the modulus the run
// lists for the part (<job>T.REO, in kg/cm2 to the unit); the Trost run is that method, so N
// agrees to 0.1 % (the printed force has 3 decimals, the modulus 6 digits).
TEST_F(CalculoTrostPrueba, RetraccionCoaccionada) {
  prepara("empotrada");
  ejecuta_calculo_trost(nullptr);
  for (const std::string& t : avisos().textos()) ADD_FAILURE() << t;
  const double area = 0.5, t0 = 28.0, t_c = 7.0, humedad = 70.0, T = TiempoFinal;
  SeccionTipoActual = SeccionesTipo.front();
  const composicion_hormigon& comp = ComposicionesHormigon[1];
  const auto modelo_modulo = static_cast<std::int16_t>(ModeloModulo);
  const auto retraccion = [&](double t) {
    return calcula_retraccion_modelo(ModeloRetraccion, comp.tipo_cemento, modelo_modulo,
                                     datos_retraccion_parte(1, t, humedad), comp.factor_retraccion);
  };
  const double eps_cs = -1e-6 * (retraccion(T - 0.01) - retraccion(t0));
  const double phi = coeficiente_fluencia(ModeloFluencia, comp.tipo_cemento,
                                          static_cast<std::int16_t>(ModeloModulo), comp.q1,
                                          datos_fluencia_parte(1, T, t_c, humedad));
  ASSERT_LT(eps_cs, -1e-4);
  ASSERT_GT(phi, 1.0);
  // The modulus of the shrinkage line (the last of <job>T.REO), kg/cm2 -> t/m2.
  std::istringstream reo(lee_bytes("empotradaT.REO"));
  std::string linea;
  double E = 0.0;
  while (std::getline(reo, linea)) {
    std::istringstream campos(linea);
    double t = 0, edad = 0, e = 0;
    int s = 0, p = 0;
    if (campos >> t >> edad >> s >> p >> e) E = 10.0 * e;
  }
  ASSERT_GT(E, 3.5e6);
  const double esperado = -E * area * eps_cs / (1.0 + kCoefEnvejecimientoTrost * phi);
  for (int s = 1; s <= 3; ++s) {
    double N = 0.0, M = 0.0;
    lee_esfuerzos_trost(1, false, s, kRetraccion, T, N, M);
    EXPECT_NEAR(N, esperado, 0.001 * esperado) << "seccion " << s;
    EXPECT_NEAR(M, 0.0, 1e-3) << "seccion " << s;
  }
  // The supports take it: equal and opposite reactions, nothing from the creep pass (no load).
  const auto bloques = bloques_reacciones(lee_bytes("empotrada.REA"));
  ASSERT_EQ(bloques.size(), 3u);
  EXPECT_EQ(bloques.back().pasada, kRetraccion);
  EXPECT_NEAR(bloques.back().N, 0.0, 2e-3);
}

// The relaxation law by hand: rho·f(t)·sigma·(r - 0.4)^2 with f = 0.0625·ln(h/10 + 1) up to
// 1000 hours and (h/500000)^0.2 after; no loss at a ratio of 0.4 or less (0.3 included), at t <= 0
// or without fpu. fpu 19000 kg/cm2, rho 0.78 (the tendon fixture).
TEST_F(CalculoTrostPrueba, LeyDeRelajacionYCoeficienteDeReduccion) {
  ModeloRelajacion = 2;
  ParametrosRelajacion[1] = 19000.0;
  ParametrosRelajacion[2] = 0.78;
  struct Caso {
    double fpu, sigma, t, perdida;
  };
  const std::vector<Caso> casos = {
      {19000.0, 14000.0, 971.99, 671.2062},  // after 1000 hours
      {19000.0, 14000.0, 10.0, 249.2640},    // 240 hours
      {19000.0, 15000.0, 100.0, 610.0850},   // 2400 hours
      {19000.0, 7600.0, 100.0, 0.0},         // r = 0.4
      {19000.0, 5700.0, 100.0, 0.0},         // r = 0.3: no logarithm of a negative
      {19000.0, 14000.0, 0.0, 0.0},          // no time
      {0.0, 14000.0, 100.0, 0.0},            // no fpu
  };
  for (const Caso& c : casos) {
    const double R = perdida_relajacion(c.fpu, c.sigma, c.t);
    EXPECT_TRUE(std::isfinite(R));
    EXPECT_NEAR(R, c.perdida, 1e-3) << c.sigma << " " << c.t;
  }
  // An interval is the difference of two losses from tensioning; only model 2 has one.
  EXPECT_NEAR(incremento_perdida_relajacion(19000.0, 14000.0, 28.0, 38.0, 999.99),
              671.2062 - 249.2640, 1e-3);
  ModeloRelajacion = 3;
  EXPECT_EQ(incremento_perdida_relajacion(19000.0, 14000.0, 28.0, 38.0, 999.99), 0.0);
  // chi = exp((5.3·lambda - 6.7)·(sigma_0 - sigma_b + (chi - 1)·dR_inf)/sigma_0), solved by
  // bisection: 0.83535 for sigma_0 14000, sigma_b 13000, dR_inf 600; 1 when nothing but the
  // relaxation lowered the stress (sigma_b = sigma_0). Within the iteration's 0.001.
  EXPECT_NEAR(coeficiente_reduccion_relajacion(600.0, 13000.0, 19000.0, 14000.0), 0.83535, 1e-3);
  EXPECT_NEAR(coeficiente_reduccion_relajacion(600.0, 14000.0, 19000.0, 14000.0), 1.0, 1e-3);
  EXPECT_EQ(coeficiente_reduccion_relajacion(600.0, 14000.0, 19000.0, 0.0), 1.0);
}

// The straight tendon of a bar fixed at both ends (140 t on 10 cm2 at 28 days, creep and
// shrinkage off): the bar does not shorten, so the tendon keeps sigma_0 = 14000 kg/cm2 but for
// its relaxation, chi_r = 1 and the loss to T is the law's 671.21 kg/cm2; the supports give back
// loss·Ap = 6.712 t. To the reduction iteration's 0.001.
TEST_F(CalculoTrostPrueba, PerdidaPorRelajacionDelTendon) {
  prepara("tendon");
  ejecuta_calculo_trost(nullptr);
  for (const std::string& t : avisos().textos()) ADD_FAILURE() << t;
  const double sigma0 = 14000.0, Ap = 10.0;
  const double perdida = perdida_relajacion(19000.0, sigma0, TiempoFinal - 0.01 - 28.0);
  ASSERT_NEAR(perdida, 671.206, 1e-3);
  std::istringstream rel(lee_bytes("tendonT.REL"));
  std::string linea;
  int lineas = 0;
  while (std::getline(rel, linea)) {
    std::istringstream campos(linea);
    double t = 0, t_ant = 0, s0 = 0, chi = 0, inc = 0;
    int s = 0, fam = 0;
    if (!(campos >> t >> t_ant >> s >> fam >> s0 >> chi >> inc)) continue;
    ++lineas;
    EXPECT_NEAR(t, TiempoFinal - 0.01, 1e-9);
    EXPECT_NEAR(t_ant, 28.0, 1e-9);
    EXPECT_EQ(s, lineas);
    EXPECT_NEAR(s0, sigma0, 1e-9);
    EXPECT_NEAR(chi, 1.0, 1e-3);
    EXPECT_NEAR(inc, perdida, 1e-3 * perdida);
  }
  EXPECT_EQ(lineas, 3);
  const auto bloques = bloques_reacciones(lee_bytes("tendon.REA"));
  ASSERT_FALSE(bloques.empty());
  EXPECT_EQ(bloques.back().pasada, kRelajacion);
  for (int s = 1; s <= 3; ++s) {
    double N = 0.0, M = 0.0;
    lee_esfuerzos_trost(1, false, s, kRelajacion, TiempoFinal, N, M);
    EXPECT_NEAR(N, -perdida * Ap / 1000.0, 1e-3 * perdida * Ap / 1000.0) << "seccion " << s;
  }
}

// The same determinate bar under constant stress by both runs: at the end the step-by-step
// strain (four-term Dirichlet series, within 2 % of the creep law after the first step) and the
// age-adjusted one (the law's coefficient, exact under constant stress) agree within that 2 %.
TEST_F(CalculoTrostPrueba, PasoAPasoYTrostCoinciden) {
  const Cambios sin_retraccion = {
      {"1 1 1 1      amplificaciones, p1, p2", "1 0 1 1      sin retraccion"}};
  prepara("axial", 1, sin_retraccion);
  calcula_vasmo_opcion(nullptr, nullptr);
  for (const std::string& t : avisos().textos()) ADD_FAILURE() << t;
  const double paso_a_paso = std::as_const(DesplazamientosTotales)[1][2];
  reinicia_modelo_vasmo();
  reinicia_rigideces_vasmo();
  reinicia_indice_esfuerzos_trost();
  prepara("axial", 1, sin_retraccion);
  ejecuta_calculo_trost(nullptr);
  for (const std::string& t : avisos().textos()) ADD_FAILURE() << t;
  const double trost = std::as_const(DesplazamientosTotales)[1][2];
  ASSERT_LT(paso_a_paso, -1e-4);
  EXPECT_NEAR(trost, paso_a_paso, 0.02 * std::abs(paso_a_paso));
}

}  // namespace
