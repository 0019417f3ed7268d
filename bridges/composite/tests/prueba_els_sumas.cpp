// The stress sums at time 0 and at infinite time: hand-made stress tables in the layout the
// serviceability stresses write them, hand-made results of the time-dependent models (both
// models, two instants) in the layouts the engine writes, and the sums worked by hand. Checked:
// each section takes the construction-process stresses of its own station, the same addition to
// its MIN and MAX row; the concrete pairs of a row take the model's parts in their order; steel
// and reinforcement add their case's own model and concrete the uncracked one for both; a
// section missing from a table is told and still written; the two drivers write all 72 files
// with their heads byte for byte and their status texts, and writing them again gives the same
// bytes.
//
// The deck: one span of 4 bars (points 1 .. 4), two bars of the time-dependent model, stations
// 1 .. 6: point 1 "ini" station 1, "fin" 2; point 2 "ini" 2, "fin" 3; point 3 "ini" 4, "fin" 5;
// point 4 "ini" 5, "fin" 6. Web areas 50 cm2, so τ = 1000·V/(2·50) = 10·V (V in t).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "bridges/composite/comprobaciones/datos_posproceso.hpp"
#include "bridges/composite/comprobaciones/resultados_vasmo.hpp"
#include "bridges/composite/comprobaciones/sumas_tensiones.hpp"
#include "bridges/composite/comprobaciones/tablas_tensiones.hpp"
#include "bridges/composite/comprobaciones/tensiones_proceso.hpp"
#include "bridges/composite/tests/ayuda_obra.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/salida_estado.hpp"
#include "common/texto.hpp"

namespace {

constexpr int sum_kPuntos = 4;
constexpr double sum_kT0 = 40.95;
constexpr double sum_kTinf = 10000.0;

std::string sum_r(double x, int ancho, int decimales = 2) {
  return formatea_fijo(x, decimales, ancho);
}
std::string sum_e(int n, int ancho) { return alinea_derecha(entero_a_texto(n), ancho); }
std::string sum_texto(const std::vector<std::string>& lineas) {
  std::string t;
  for (const auto& l : lineas) t += l + "\r\n";
  return t;
}
std::vector<std::string> sum_cabeza(int n) { return std::vector<std::string>(n, "cabeza"); }

// ---- Time-dependent results (hand-made, the engine's layouts) -----------------------------------

int sum_modelo(bool fisurado) { return fisurado ? 1 : 0; }
int sum_instante(double t) { return t == sum_kT0 ? 0 : 1; }
// S_as and S_ai of station s.
double sum_aes_sup(bool fisurado, double t, int s) {
  return -(100.0 + 10.0 * sum_modelo(fisurado) + 1000.0 * sum_instante(t) + s);
}
double sum_aes_inf(bool fisurado, double t, int s) {
  return 50.0 + 10.0 * sum_modelo(fisurado) + 1000.0 * sum_instante(t) + s;
}
// Concrete part p of station s (uncracked model only): the fibre at y = 0 and the other one.
double sum_sig_sup(double t, int s, int p) { return -(10.0 * p + s + 100.0 * sum_instante(t)); }
double sum_sig_inf(double t, int s, int p) {
  return 0.5 * (10.0 * p + s + 100.0 * sum_instante(t));
}
// Layer L (1, 2) of station s.
double sum_psv(bool fisurado, double t, int s, int capa) {
  return 1000.0 + 100.0 * sum_modelo(fisurado) + 10.0 * capa + s + 5000.0 * sum_instante(t);
}
// The shear increment of every block at station s is 2 + 0.1·s (t): blocks at 0.5, t0 and t∞.
double sum_cortante(double t, int s) { return (sum_instante(t) == 0 ? 2 : 3) * (2.0 + 0.1 * s); }
double sum_tau(double t, int s) { return 10.0 * sum_cortante(t, s); }

int sum_estacion(int n, bool inicio) {
  const int k = (n + 1) / 2;
  return n % 2 != 0 ? (inicio ? 3 * k - 2 : 3 * k - 1) : (inicio ? 3 * k - 1 : 3 * k);
}

// ---- Stress tables (hand-made, the layout of the serviceability stresses) -----------------------

// Value k of a row of the table of case c (1 .. 12): ±(100c + 10n + 5 for an end section + k).
double sum_tabla(int c, int n, bool inicio, bool minimo, int k) {
  return (minimo ? -1.0 : 1.0) * (100.0 * c + 10.0 * n + (inicio ? 0 : 5) + k);
}
int sum_caso(int combinacion, int envolvente, bool fisurado) {
  return 4 * (combinacion - 1) + 2 * (envolvente - 1) + (fisurado ? 1 : 2);
}
std::string sum_inicio_fila(int n, bool inicio) {
  return sum_e(n, 5) + "     " + (inicio ? " ini " : " fin ");
}

// A steel table: per section an empty line, the MIN row (σsup, σinf, τ) and the MAX row. The
// sections listed in `faltan` ("n ini") are left out.
std::string sum_tabla_acero(int c, const std::vector<std::string>& faltan = {}) {
  std::vector<std::string> l;
  for (int n = 1; n <= sum_kPuntos; ++n)
    for (const bool inicio : {true, false}) {
      if (std::find(faltan.begin(), faltan.end(),
                    std::to_string(n) + (inicio ? " ini" : " fin")) != faltan.end())
        continue;
      std::string min = sum_inicio_fila(n, inicio) + " MIN ";
      std::string max = "                MAX ";
      for (int k = 1; k <= 3; ++k) {
        min += sum_r(sum_tabla(c, n, inicio, true, k), 10);
        max += sum_r(sum_tabla(c, n, inicio, false, k), 10);
      }
      l.insert(l.end(), {"", min, max});
    }
  return sum_texto(l);
}
// A concrete table: `pares`(n, inicio) pairs a row; the label before the first (the top slab).
template <class Pares>
std::string sum_tabla_hormigon(int c, Pares pares) {
  std::vector<std::string> l = {
      "                            Losa Tablero     Losa  Fondo",
      "  Barra     Sit. Hip.    Sigsup   Siginf    Sigsup   Siginf",
      "                             [Kg/cm2]           [Kg/cm2]  ", "     " + std::string(74, '-')};
  for (int n = 1; n <= sum_kPuntos; ++n)
    for (const bool inicio : {true, false}) {
      std::string min = sum_inicio_fila(n, inicio) + " MIN ";
      std::string max = "                MAX ";
      for (int k = 1; k <= 2 * pares(n, inicio); ++k) {
        min += sum_r(sum_tabla(c, n, inicio, true, k), 10);
        max += sum_r(sum_tabla(c, n, inicio, false, k), 10);
      }
      l.insert(l.end(), {"", min, max});
    }
  return sum_texto(l);
}
// A reinforcement table: two layers a section.
std::string sum_tabla_armadura(int c) {
  std::vector<std::string> l;
  for (int n = 1; n <= sum_kPuntos; ++n)
    for (const bool inicio : {true, false}) {
      l.insert(l.end(), {"", sum_inicio_fila(n, inicio)});
      for (const bool minimo : {true, false}) {
        for (int k = 1; k <= 2; ++k)
          l.push_back((minimo ? "                MIN " : "                MAX ") +
                      sum_r(sum_tabla(c, n, inicio, minimo, k), 10));
        l.push_back("                 .");
      }
    }
  return sum_texto(l);
}

// The values of a summed-file row after its 15 first characters.
std::vector<double> sum_valores(const std::string& linea) {
  std::istringstream s(linea.substr(15));
  std::vector<double> v;
  for (double x; s >> x;) v.push_back(x);
  return v;
}

class sum_Registro : public SalidaEstado {
 public:
  void muestra_estado(const std::string& texto) override { textos.push_back(texto); }
  std::vector<std::string> textos;
};

class ElsSumas : public obra_EnCarpeta {
 protected:
  void SetUp() override {
    obra_EnCarpeta::SetUp();
    reinicia_datos_posproceso();
    reinicia_resultados_vasmo();
    reinicia_tensiones_proceso();
    NumeroVanos = 1;
    DivisionesVano = sum_kPuntos;
    LongitudVano[1] = 20.0;
    FyAcero = 3550.0;
    FckHormigon = 350.0;
    TiempoCargasMuertas = sum_kT0;
    TiempoCalculoVasmo = sum_kTinf;
    for (int n = 1; n <= sum_kPuntos; ++n) AreaAlmas[n][1] = AreaAlmas[n][2] = 50.0;
  }
  void TearDown() override {
    reinicia_datos_posproceso();
    reinicia_resultados_vasmo();
    reinicia_tensiones_proceso();
    obra_EnCarpeta::TearDown();
  }

  void sum_escribe_vasmo(bool fisurado, const std::string& sufijo,
                         const std::vector<std::string>& lineas) {
    escribe_bytes((fisurado ? "obraF.$VM/obraF" : "obraNF.$VM/obraN") + sufijo,
                  sum_texto(lineas));
  }
  // Both models' ".AES" and ".PSV", the uncracked ".ESF" and ".SIG", blocks at t0 and t∞ (the
  // ".ESF" one more at 0.5).
  void sum_escribe_resultados() {
    for (const bool fisurado : {false, true}) {
      std::vector<std::string> aes = sum_cabeza(15), psv = sum_cabeza(15);
      for (const double t : {sum_kT0, sum_kTinf}) {
        aes.push_back("");
        for (int s = 1; s <= 6; ++s)
          aes.push_back(alinea_derecha(s == 1 ? formatea_fijo(t, 2) : "", 10) + sum_e(s, 15) +
                        sum_e(1, 15) + sum_r(sum_aes_sup(fisurado, t, s), 13) +
                        sum_r(sum_aes_inf(fisurado, t, s), 13));
        psv.push_back("");
        for (int s = 1; s <= 6; ++s)
          for (int capa = 1; capa <= 2; ++capa)
            psv.push_back(alinea_derecha(s == 1 && capa == 1 ? formatea_fijo(t, 2) : "", 10) +
                          sum_e(s, 15) + sum_e(capa, 15) +
                          sum_r(sum_psv(fisurado, t, s, capa), 20));
      }
      sum_escribe_vasmo(fisurado, ".AES", aes);
      sum_escribe_vasmo(fisurado, ".PSV", psv);
    }
    std::vector<std::string> esf = sum_cabeza(15);
    for (const double t : {0.5, sum_kT0, sum_kTinf}) {
      esf.push_back("Tiempo: " + formatea_fijo(t, 2) + " días");
      for (int k = 1; k <= 2; ++k) {
        esf.push_back("");
        const std::string cabezas[3] = {sum_e(k, 3) + sum_e(k, 10), "   " + sum_r(2.0, 10),
                                        "   " + sum_e(k + 1, 10)};
        for (int i = 1; i <= 3; ++i) {
          const int s = 3 * (k - 1) + i;
          esf.push_back(cabezas[i - 1] + sum_r(-1.0, 13, 3) + sum_r(2.0 + 0.1 * s, 13, 3) +
                        sum_r(7.0, 13, 3) + sum_r(0.0, 13, 3));
        }
      }
      esf.push_back("");
    }
    sum_escribe_vasmo(false, ".ESF", esf);
    std::vector<std::string> sig = sum_cabeza(15);
    for (const double t : {sum_kT0, sum_kTinf})
      for (int s = 1; s <= 6; ++s) {
        for (int p = 1; p <= 3; ++p) {
          sig.push_back(alinea_derecha(p == 1 ? formatea_fijo(t, 2) : "", 10) +
                        alinea_derecha(p == 1 ? std::to_string((s + 2) / 3) : "", 10) +
                        alinea_derecha(p == 1 ? std::to_string(s) : "", 11) + sum_e(p, 9) +
                        sum_r(0.0, 11) + sum_r(sum_sig_sup(t, s, p), 11));
          sig.push_back(std::string(40, ' ') + sum_r(30.0, 11) + sum_r(sum_sig_inf(t, s, p), 11));
        }
        sig.push_back("");
      }
    sum_escribe_vasmo(false, ".SIG", sig);
  }
  // The 36 tables: concrete rows of two pairs.
  void sum_escribe_tablas() {
    for (int c = 1; c <= 3; ++c)
      for (int e = 1; e <= 2; ++e)
        for (const bool fisurado : {true, false}) {
          const int caso = sum_caso(c, e, fisurado);
          std::string tabla, suma;
          obten_nombres_tensiones_acero(c, e, fisurado, 0, tabla, suma);
          escribe_bytes(sum_nombre(tabla), sum_tabla_acero(caso));
          obten_nombres_tensiones_hormigon(c, e, fisurado, 0, tabla, suma);
          escribe_bytes(sum_nombre(tabla), sum_tabla_hormigon(caso, [](int, bool) { return 2; }));
          obten_nombres_tensiones_armadura(c, e, fisurado, 0, tabla, suma);
          escribe_bytes(sum_nombre(tabla), sum_tabla_armadura(caso));
        }
  }
  // A project file's name without the folder.
  std::string sum_nombre(const std::string& ruta) {
    return ruta.substr(CarpetaProyecto.size());
  }
  // The row of section (n, inicio) of a summed file, MIN (`minimo`) or MAX.
  std::string sum_fila(const std::string& archivo, int n, bool inicio, bool minimo) {
    const auto lineas = lineas_host(host(archivo));
    const std::string buscada = sum_e(n, 5) + (inicio ? "  ini" : "  fin");
    for (std::size_t i = 0; i + 1 < lineas.size(); ++i)
      if (lineas[i].rfind(buscada, 0) == 0) return lineas[minimo ? i : i + 1];
    ADD_FAILURE() << archivo << " sin " << buscada;
    return std::string(15, ' ');
  }

  // Writes one summed file of a single section kind through `seccion`, the table open.
  template <class Seccion>
  std::vector<std::string> sum_secciones(const std::string& tabla, Seccion seccion) {
    TArchivoTexto t, s;
    t.asigna(sistema(tabla));
    EXPECT_TRUE(t.abre_lectura());
    s.asigna(sistema("suma.RES"));
    EXPECT_TRUE(s.crea());
    for (int n = 1; n <= 2; ++n)
      for (const bool inicio : {true, false}) seccion(t, sistema(tabla), s, n, inicio);
    s.cierra();
    t.cierra();
    return lineas_host(host("suma.RES"));
  }
};

// ---- One section --------------------------------------------------------------------------------

TEST_F(ElsSumas, AceroSumaLaEstacionDeCadaSeccionYElMismoIncrementoAMinYMax) {
  escribe_bytes("TAESFRMY.RF", sum_tabla_acero(1));
  for (int s = 1; s <= 6; ++s) {
    TensionesAceroPC[s][1] = -100.0 * s;
    TensionesAceroPC[s][2] = 10.0 * s;
  }
  for (int n = 1; n <= 2; ++n) {
    TensionTangencialVasmo[n][LadoPunto::Der] = 5.0 * n;
    TensionTangencialVasmo[n][LadoPunto::Izq] = 5.0 * n + 1.0;
  }
  const auto l = sum_secciones("TAESFRMY.RF", [](TArchivoTexto& t, const std::string& nombre,
                                                  TArchivoTexto& s, int n, bool inicio) {
    suma_tensiones_acero_seccion(t, nombre, s, 1, n, inicio);
  });
  ASSERT_EQ(l.size(), 12u);
  // Point 2 "fin", station 3: table MIN −(100 + 20 + 5 + k), MAX +(…); + (−300, 30) and τ + 11.
  EXPECT_EQ(l[9], "    2  fin  MIN   -426.00    -97.00   -117.00   -471.74   -224.67  ");
  // Every section: MAX − MIN is the table's alone, and the addition is its station's.
  for (int n = 1; n <= 2; ++n)
    for (const bool inicio : {true, false}) {
      SCOPED_TRACE(testing::Message() << n << (inicio ? " ini" : " fin"));
      const std::size_t i = 3 * (2 * (n - 1) + (inicio ? 0 : 1));
      const auto min = sum_valores(l[i]);
      const auto max = sum_valores(l[i + 1]);
      const int s = sum_estacion(n, inicio);
      const double tau = 5.0 * n + (inicio ? 0.0 : 1.0);
      EXPECT_NEAR(min[0], sum_tabla(1, n, inicio, true, 1) - 100.0 * s, 0.005);
      EXPECT_NEAR(max[0], sum_tabla(1, n, inicio, false, 1) - 100.0 * s, 0.005);
      EXPECT_NEAR(min[1], sum_tabla(1, n, inicio, true, 2) + 10.0 * s, 0.005);
      EXPECT_NEAR(max[1], sum_tabla(1, n, inicio, false, 2) + 10.0 * s, 0.005);
      EXPECT_NEAR(min[2], sum_tabla(1, n, inicio, true, 3) + tau, 0.005);
      EXPECT_NEAR(max[2], sum_tabla(1, n, inicio, false, 3) + tau, 0.005);
      EXPECT_EQ(l[i + 2], "");
    }
  EXPECT_TRUE(avisos().textos().empty());
}

TEST_F(ElsSumas, LaSumaPasaElLimiteQueLaTablaSolaNoPasaba) {
  // Frequent combination, limit 2662.5: table σsup 2600 + construction 62.5 = 2662.5 fails.
  escribe_bytes("TAESFRMY.RF",
                sum_texto({"", sum_inicio_fila(1, true) + " MIN " + sum_r(2600.0, 10) +
                                   sum_r(0.0, 10) + sum_r(0.0, 10),
                           "                MAX " + sum_r(2600.0, 10) + sum_r(0.0, 10) +
                               sum_r(0.0, 10)}));
  TensionesAceroPC[1][1] = 62.49;
  TArchivoTexto t, s;
  t.asigna(sistema("TAESFRMY.RF"));
  ASSERT_TRUE(t.abre_lectura());
  s.asigna(sistema("suma.RES"));
  ASSERT_TRUE(s.crea());
  suma_tensiones_acero_seccion(t, "TAESFRMY.RF", s, 1, 1, true);
  TensionesAceroPC[1][1] = 62.5;
  suma_tensiones_acero_seccion(t, "TAESFRMY.RF", s, 1, 1, true);
  s.cierra();
  const auto l = lineas_host(host("suma.RES"));
  ASSERT_EQ(l.size(), 6u);
  EXPECT_EQ(l[0].back(), ' ');
  EXPECT_EQ(l[3].substr(l[3].size() - 3), "  +");
  EXPECT_EQ(l[4].substr(l[4].size() - 3), "  +");
}

TEST_F(ElsSumas, HormigonSumaLasPartesDelModeloEnElOrdenDeLosPares) {
  // Point 1 "ini" one pair, point 1 "fin" two, point 2 "ini" three, point 2 "fin" two.
  escribe_bytes("THMGCPMY.RNF", sum_tabla_hormigon(7, [](int n, bool inicio) {
                  return n == 1 ? (inicio ? 1 : 2) : (inicio ? 3 : 2);
                }));
  for (int s = 1; s <= 6; ++s)
    for (int p = 1; p <= 3; ++p) {
      TensionesHormigonPC[s][p][1] = -(100.0 * p + s);
      TensionesHormigonPC[s][p][2] = 1000.0 * p + s;
    }
  const auto l = sum_secciones("THMGCPMY.RNF", [](TArchivoTexto& t, const std::string& nombre,
                                                   TArchivoTexto& s, int n, bool inicio) {
    suma_tensiones_hormigon_seccion(t, nombre, s, 3, n, inicio);
  });
  ASSERT_EQ(l.size(), 12u);
  struct Caso {
    int n;
    bool inicio;
    std::vector<int> partes;  // the model's part of each pair of the row
  };
  const Caso casos[] = {{1, true, {1}}, {1, false, {2, 1}}, {2, true, {3, 1, 2}},
                        {2, false, {2, 1}}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.n << (c.inicio ? " ini" : " fin"));
    const std::size_t i = 3 * (2 * (c.n - 1) + (c.inicio ? 0 : 1));
    const int s = sum_estacion(c.n, c.inicio);
    for (const bool minimo : {true, false}) {
      const auto v = sum_valores(l[minimo ? i : i + 1]);
      ASSERT_GE(v.size(), 6u);
      for (int par = 1; par <= 3; ++par) {
        const bool hay = par <= static_cast<int>(c.partes.size());
        const int p = hay ? c.partes[par - 1] : 0;
        const double sup = hay ? sum_tabla(7, c.n, c.inicio, minimo, 2 * par - 1) - (100.0 * p + s)
                               : 0.0;
        const double inf = hay ? sum_tabla(7, c.n, c.inicio, minimo, 2 * par) + 1000.0 * p + s
                               : 0.0;
        EXPECT_NEAR(v[2 * par - 2], sup, 0.005) << par;
        EXPECT_NEAR(v[2 * par - 1], inf, 0.005) << par;
      }
    }
  }
}

TEST_F(ElsSumas, ArmaduraSumaCadaCapaYUnaSeccionQueFaltaSeDiceYSeEscribe) {
  escribe_bytes("TPSVPPVZ.RF", sum_tabla_armadura(4));
  for (int s = 1; s <= 6; ++s)
    for (int capa = 1; capa <= 3; ++capa) TensionesArmaduraPC[s][capa] = 10.0 * capa + 0.5 * s;
  const auto l = sum_secciones("TPSVPPVZ.RF", [](TArchivoTexto& t, const std::string&,
                                                  TArchivoTexto& s, int n, bool inicio) {
    suma_tensiones_armadura_seccion(t, s, n, inicio);
  });
  ASSERT_EQ(l.size(), 8u);
  // Point 1 "fin", station 2: layers 1, 2 of the table plus the model's; layer 3 the model's
  // alone; 4 .. 6 nothing.
  EXPECT_EQ(l[2], "    1  fin  MIN   -405.00   -396.00     31.00      0.00      0.00      0.00");
  EXPECT_EQ(l[3], "            MAX    427.00    438.00     31.00      0.00      0.00      0.00");
  EXPECT_TRUE(avisos().textos().empty());

  // The steel table without point 1 "fin": told, written with the construction stresses alone,
  // and the next section read as before.
  escribe_bytes("TAESFRMY.RF", sum_tabla_acero(1, {"1 fin"}));
  TensionesAceroPC[2][1] = -7.0;
  TensionTangencialVasmo[1][LadoPunto::Izq] = 3.0;
  const auto a = sum_secciones("TAESFRMY.RF", [](TArchivoTexto& t, const std::string& nombre,
                                                  TArchivoTexto& s, int n, bool inicio) {
    suma_tensiones_acero_seccion(t, nombre, s, 1, n, inicio);
  });
  EXPECT_EQ(avisos().textos(),
            std::vector<std::string>{"Barra no encontrada en fichero" +
                                     host("TAESFRMY.RF").string() + " - Barra: 1 posicion: fin"});
  EXPECT_EQ(a[3], "    1  fin  MIN     -7.00      0.00      3.00     -8.72      0.00  ");
  EXPECT_EQ(a[4], "            MAX     -7.00      0.00      3.00     -8.72      0.00  ");
  EXPECT_NEAR(sum_valores(a[6])[0], sum_tabla(1, 2, true, true, 1) - 7.0, 0.005);
}

// ---- The two drivers ----------------------------------------------------------------------------

TEST_F(ElsSumas, LosDosTiemposEscribenLos72ArchivosConSusCabecerasYSumas) {
  sum_escribe_resultados();
  sum_escribe_tablas();
  sum_Registro estado, principal;
  {
    SalidaEstadoInstalada instalada(&principal);
    suma_tensiones_tiempo_cero(&estado);
    suma_tensiones_tiempo_infinito(&estado);
  }
  EXPECT_TRUE(avisos().textos().empty()) << avisos().textos().front();

  // Status: the case texts in their order, the section texts of each file.
  ASSERT_EQ(estado.textos.size(), 24u);
  EXPECT_EQ(estado.textos[0],
            "Mensaje: Sumando tensiones... Env: My / Comb:FR / Fisurado / Tiempo 0");
  EXPECT_EQ(estado.textos[3],
            "Mensaje: Sumando tensiones... Env: Vz / Comb:FR / No fisurado / Tiempo 0");
  EXPECT_EQ(estado.textos[10],
            "Mensaje: Sumando tensiones... Env: Vz / Comb:CP / Fisurado / Tiempo 0.");
  EXPECT_EQ(estado.textos[16],
            "Mensaje: Sumando tensiones... Env: My / Comb:PP / Fisurado / Tiempo inf.");
  ASSERT_EQ(principal.textos.size(), 24u * 3 * sum_kPuntos);
  EXPECT_EQ(principal.textos[0], "Acero - Sección: 1");
  EXPECT_EQ(principal.textos[sum_kPuntos], "Hormigón - Sección: 1");
  EXPECT_EQ(principal.textos[2 * sum_kPuntos + 3], "Arm. Pasiva - Sección: 4");

  // Every summed file with its head, 2 rows a section (steel and concrete with an empty line).
  const std::string raya = "   " + std::string(76, '-');
  // Each line after a margin of 3 blanks, the empty line of the steel head too.
  const std::string m3 = "   ";
  const std::vector<std::string> cabeza_acero = {
      m3, m3 + "Barra  Pos.    Sig_sup   Sig_inf   Tau    Sig_co_sup   Sig_co_inf",
      m3 + "               [Kg/cm2]  [Kg/cm2] [Kg/cm2]  [Kg/cm2]     [Kg/cm2]", raya};
  const std::vector<std::string> cabeza_hormigon = {
      m3 + "                 Losa superior      Losa inferior       Capitel en pila  ",
      m3 + "Barra  Pos.    Sig_sup   Sig_inf  Sig_sup   Sig_inf    Sig_sup    Sig_inf",
      m3 + "               [Kg/cm2]  [Kg/cm2] [Kg/cm2]  [Kg/cm2]   [Kg/cm2]   [Kg/cm2]", raya};
  const std::vector<std::string> cabeza_armadura = {
      m3 + "Barra  Pos.     Capa 1    Capa 2   Capa 3    Capa 4    Capa5     Capa6",
      m3 + "               [Kg/cm2]  [Kg/cm2] [Kg/cm2]  [Kg/cm2]  [Kg/cm2]  [Kg/cm2]", raya};
  int archivos = 0;
  for (const char* material : {"AE", "HM", "PV"})
    for (const char* comb : {"FR", "PP", "CP"})
      for (const char* env : {"MY", "VZ"})
        for (const char* modelo : {"F", "N"})
          for (const char* tiempo : {"0", "I"}) {
            const std::string nombre =
                std::string(material) + comb + env + modelo + tiempo + ".RES";
            SCOPED_TRACE(nombre);
            ASSERT_TRUE(std::filesystem::exists(host(nombre)));
            ++archivos;
            const auto l = lineas_host(host(nombre));
            const std::string m = material;
            const auto& cabeza =
                m == "AE" ? cabeza_acero : (m == "HM" ? cabeza_hormigon : cabeza_armadura);
            ASSERT_GE(l.size(), cabeza.size());
            EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + cabeza.size()), cabeza);
            const std::size_t por_seccion = m == "PV" ? 2 : 3;
            EXPECT_EQ(l.size(), cabeza.size() + 2 * sum_kPuntos * por_seccion);
          }
  EXPECT_EQ(archivos, 72);

  // The sums worked by hand at point 2 "fin" (station 3) and point 3 "ini" (station 4).
  for (const double t : {sum_kT0, sum_kTinf})
    for (const bool fisurado : {true, false})
      for (const auto& [n, inicio] : {std::pair{2, false}, std::pair{3, true}}) {
        const std::string letras = std::string(fisurado ? "F" : "N") + (t == sum_kT0 ? "0" : "I");
        SCOPED_TRACE(letras + " " + std::to_string(n));
        const int s = sum_estacion(n, inicio);
        const int c = sum_caso(2, 2, fisurado);  // PP, Vz
        const auto acero = sum_valores(sum_fila("AEPPVZ" + letras + ".RES", n, inicio, true));
        EXPECT_NEAR(acero[0], sum_tabla(c, n, inicio, true, 1) + sum_aes_sup(fisurado, t, s),
                    0.005);
        EXPECT_NEAR(acero[1], sum_tabla(c, n, inicio, true, 2) + sum_aes_inf(fisurado, t, s),
                    0.005);
        EXPECT_NEAR(acero[2], sum_tabla(c, n, inicio, true, 3) + sum_tau(t, s), 0.005);
        // Concrete: the uncracked model's parts 2 and 1 for both models.
        const auto hormigon = sum_valores(sum_fila("HMPPVZ" + letras + ".RES", n, inicio, false));
        EXPECT_NEAR(hormigon[0], sum_tabla(c, n, inicio, false, 1) + sum_sig_sup(t, s, 2), 0.005);
        EXPECT_NEAR(hormigon[3], sum_tabla(c, n, inicio, false, 4) + sum_sig_inf(t, s, 1), 0.005);
        EXPECT_NEAR(hormigon[4], 0.0, 0.005);
        const auto armadura = sum_valores(sum_fila("PVPPVZ" + letras + ".RES", n, inicio, true));
        EXPECT_NEAR(armadura[1], sum_tabla(c, n, inicio, true, 2) + sum_psv(fisurado, t, s, 2),
                    0.005);
        EXPECT_NEAR(armadura[2], 0.0, 0.005);
      }

  // Nothing accumulates: the same files again.
  const std::string antes = lee_bytes("AECPMYN0.RES") + lee_bytes("HMFRVZF0.RES") +
                            lee_bytes("PVPPMYFI.RES");
  suma_tensiones_tiempo_cero(nullptr);
  suma_tensiones_tiempo_infinito(nullptr);
  EXPECT_EQ(lee_bytes("AECPMYN0.RES") + lee_bytes("HMFRVZF0.RES") + lee_bytes("PVPPMYFI.RES"),
            antes);
}

TEST_F(ElsSumas, UnaTablaQueFaltaTerminaElCalculoConSuErrorDeArchivo) {
  sum_escribe_resultados();
  try {
    suma_tensiones_hormigon(1, 2, false, 0);
    ADD_FAILURE() << "sin error";
  } catch (const ErrorES& e) {
    EXPECT_EQ(e.codigo(), 2);
    EXPECT_EQ(e.archivo(), CarpetaProyecto + "THMGFRVZ.RNF");
  }
  EXPECT_FALSE(std::filesystem::exists(host("HMFRVZN0.RES")));
}

}  // namespace
