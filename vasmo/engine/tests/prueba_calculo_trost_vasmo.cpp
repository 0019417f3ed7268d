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
#include "vasmo/engine/datos_leyes_vasmo.hpp"
#include "vasmo/engine/leyes_hormigon_vasmo.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/pretensado_vasmo.hpp"
#include "vasmo/engine/rigideces_vasmo.hpp"
#include "vasmo/engine/terminos_trost_vasmo.hpp"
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

class CalculoTrostPrueba : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_modelo_vasmo();
    reinicia_rigideces_vasmo();
    reinicia_avisos_pretensado();
    reinicia_indice_esfuerzos_trost();
  }
  void TearDown() override {
    reinicia_modelo_vasmo();
    reinicia_rigideces_vasmo();
    reinicia_avisos_pretensado();
    reinicia_indice_esfuerzos_trost();
    TituloObra.clear();
    PruebaConCarpeta::TearDown();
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
  const std::string archivo = "Archivo: " + sistema("obra") + ".VMR\r\n\r\n";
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
  ejecuta_calculo_trost(nullptr);
  for (const std::string& t : avisos().textos()) ADD_FAILURE() << t;
  const double L = 10.0, area = 0.5, carga = -100.0, t0 = 28.0, humedad = 70.0;
  SeccionTipoActual = SeccionesTipo.front();
  const composicion_hormigon& comp = ComposicionesHormigon[1];
  const auto modelo_modulo = static_cast<std::int16_t>(ModeloModulo);
  // J(t0, t0) = 1/E(t0) in 1e-6 per MPa.
  const double J0 = fi(ModeloFluencia, comp.tipo_cemento, modelo_modulo,
                       datos_fluencia_parte(1, t0, t0, humedad));
  const double phi =
      coeficiente_fluencia_trost(ModeloFluencia, comp.tipo_cemento, ModeloModulo,
                                 datos_fluencia_parte(1, TiempoFinal - 0.01, t0, humedad));
  ASSERT_GT(phi, 0.5);
  const double sigma_mpa = carga / area / 100.0;
  const double esperada = sigma_mpa * J0 * 1e-6 * (1.0 + phi);
  EXPECT_NEAR(std::as_const(DesplazamientosTotales)[1][2] / L, esperada, 0.01 * std::abs(esperada));
}

}  // namespace
