// Serviceability stresses from the frame program's envelopes, on hand-made effective sections and
// hand-made envelope tables and list files (ayuda_kalmor.hpp). Every stress is checked against
// the textbook elastic section: a load step (N, M about the centroid) on the active rectangles,
// homogenised to Es, adds Ei·(N/(Es·A) + M·(y − yG)/(Es·I)) to each active part; the rows of a
// section add the thermal primary state, the cracked-zone removal of the top slab and the
// envelope's forces, each halved for the half section. The tables are read back with the row
// readers of the stress sums. Also: the cracked zone along the deck for several divisors, the web
// shear stress 1000·Vz/(2·A), the thermal combinations of one case not leaking into the next,
// the layouts byte for byte and the twelve cases in order.
//
// Sections (cm; Es = 2100000, Ec = 19000·√350 = 355457 kg/cm2): a top slab 100 × 20 at depth 0,
// a top flange 40 × 2 at 20, a web 1 × 100 at 22, a bottom flange 50 × 2 at 122; the sections
// of points 4 and 5, at the interior support, add a bottom slab 50 × 10 at 112. Deck: two spans
// of 20 m, 4 bars each (points 1 .. 8).

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "bridges/composite/comprobaciones/datos_posproceso.hpp"
#include "bridges/composite/comprobaciones/filas_resultados.hpp"
#include "bridges/composite/comprobaciones/puntos_calculo.hpp"
#include "bridges/composite/comprobaciones/tablas_kalmor.hpp"
#include "bridges/composite/comprobaciones/tensiones_servicio.hpp"
#include "bridges/composite/leyes_seccion_mixta.hpp"
#include "bridges/composite/tests/ayuda_posproceso.hpp"
#include "common/archivos.hpp"
#include "common/errores.hpp"

namespace {

constexpr double srv_kEs = 2100000.0;
constexpr double srv_kEc = 355457.0;
constexpr int srv_kPuntos = 8;

std::string srv_texto(const std::vector<std::string>& lineas) {
  std::string t;
  for (const auto& l : lineas) t += l + "\r\n";
  return t;
}

// ---- The hand oracle -------------------------------------------------------------------------

enum srv_Clase { srv_LosaSuperior, srv_Acero, srv_LosaInferior };
struct srv_Parte {
  double e, b, y, h;
  srv_Clase clase;
};
std::vector<srv_Parte> srv_geometria(bool fondo) {
  std::vector<srv_Parte> p = {{srv_kEc, 100, 0, 20, srv_LosaSuperior},
                              {srv_kEs, 40, 20, 2, srv_Acero},
                              {srv_kEs, 1, 22, 100, srv_Acero},
                              {srv_kEs, 50, 122, 2, srv_Acero}};
  if (fondo) p.push_back({srv_kEc, 50, 112, 10, srv_LosaInferior});
  return p;
}
bool srv_con_fondo(int n, bool) { return n == 4 || n == 5; }

struct srv_Estado {
  std::vector<double> sup, inf;
};
// One elastic step of the whole deck's N (t) and M (m·t), halved, on the active parts.
void srv_paso(const std::vector<srv_Parte>& p, const std::vector<bool>& activa, double n_t,
              double m_mt, srv_Estado& s) {
  double a = 0, estatico = 0;
  for (std::size_t i = 0; i < p.size(); ++i)
    if (activa[i]) {
      const double w = p[i].e / srv_kEs * p[i].b * p[i].h;
      a += w;
      estatico += w * (p[i].y + p[i].h / 2);
    }
  const double yg = estatico / a;
  double inercia = 0;
  for (std::size_t i = 0; i < p.size(); ++i)
    if (activa[i]) {
      const double w = p[i].e / srv_kEs * p[i].b * p[i].h;
      const double d = p[i].y + p[i].h / 2 - yg;
      inercia += w * (p[i].h * p[i].h / 12 + d * d);
    }
  const double n = 1000.0 * n_t / 2, m = 100000.0 * m_mt / 2;
  for (std::size_t i = 0; i < p.size(); ++i)
    if (activa[i]) {
      s.sup[i] += p[i].e * (n / (srv_kEs * a) + m * (p[i].y - yg) / (srv_kEs * inercia));
      s.inf[i] += p[i].e * (n / (srv_kEs * a) + m * (p[i].y + p[i].h - yg) / (srv_kEs * inercia));
    }
}
// One row: thermal factor f (0: no thermal action), the top slab removed or not, the forces.
srv_Estado srv_fila(bool fondo, double f, bool sin_losa, double n_t, double m_mt) {
  const auto p = srv_geometria(fondo);
  srv_Estado s{std::vector<double>(p.size()), std::vector<double>(p.size())};
  auto cuales = [&](auto pred) {
    std::vector<bool> a;
    for (const auto& q : p) a.push_back(pred(q));
    return a;
  };
  const double nsup = -300, ninf = 60, miso = 150;  // the unit thermal action of every section
  if (f != 0) {
    srv_paso(p, cuales([](const srv_Parte& q) { return q.clase == srv_LosaSuperior; }), f * nsup,
             0, s);
    if (fondo)
      srv_paso(p, cuales([](const srv_Parte& q) { return q.clase == srv_LosaInferior; }),
               f * ninf, 0, s);
    srv_paso(p, cuales([](const srv_Parte&) { return true; }), -f * (nsup + ninf), f * miso, s);
  }
  const auto quedan = [&](const srv_Parte& q) {
    return !(sin_losa && q.clase == srv_LosaSuperior);
  };
  srv_paso(p, cuales(quedan), n_t, m_mt, s);
  return s;
}

// ---- Hand-made files ---------------------------------------------------------------------------

std::vector<std::string> srv_bloque(int k, bool fondo, bool armadura) {
  std::vector<std::string> l = {"*SEC_MIX_" + std::to_string(k),
                                std::to_string(4 + (fondo ? 1 : 0) + (armadura ? 2 : 0)),
                                "1 100 0 50 0 20 20 20 0 0", "2 40 2 0 20 0 0",
                                "2 1 100 0 22 20 1", "2 50 2 0 122 0 2 0"};
  if (fondo) l.push_back("1 50 0 0 0 10 10 10 112 0");
  if (armadura) {
    l.push_back("3 2.01 10 5");
    l.push_back("3 1.13 8 116");
  }
  return l;
}

kalmor_Esfuerzos srv_esf(double n, double vz, double my) {
  kalmor_Esfuerzos e;
  e.N = n;
  e.Vz = vz;
  e.My = my;
  return e;
}

class ElsServicio : public posproceso_Obra {
 protected:
  void SetUp() override {
    posproceso_Obra::SetUp();
    reinicia_puntos_calculo();
    reinicia_combinaciones_termicas();
    ModeloEc = 1;
    NumeroVanos = 2;
    DivisionesVano = 4;
    LongitudVano[1] = LongitudVano[2] = 20.0;
    for (int n = 1; n <= srv_kPuntos; ++n) {
      AreaAlmas[n][1] = AreaAlmas[n][2] = 100.0;
      for (int i = 1; i <= 3; ++i)
        EsfuerzosTermicosDer[n][i] = EsfuerzosTermicosIzq[n][i] =
            std::array{-300.0, 60.0, 150.0}[i - 1];
    }
    AreaAlmas[2][2] = 0.0;
    srv_secciones(false);
  }
  void TearDown() override {
    reinicia_puntos_calculo();
    reinicia_combinaciones_termicas();
    posproceso_Obra::TearDown();
  }
  // "SECINIEF.MIX" blocks 1 .. P and "SECFINEF.MIX" blocks 2 .. P + 1 (no block 1).
  void srv_secciones(bool armadura) {
    std::vector<std::string> ini, fin;
    const int p = NumeroVanos * DivisionesVano;
    for (int n = 1; n <= p; ++n) {
      for (const auto& l : srv_bloque(n, srv_con_fondo(n, true), armadura)) ini.push_back(l);
      for (const auto& l : srv_bloque(n + 1, srv_con_fondo(n, false), armadura)) fin.push_back(l);
    }
    escribe_bytes("SECINIEF.MIX", srv_texto(ini));
    escribe_bytes("SECFINEF.MIX", srv_texto(fin));
  }
  // The list file of a case: block 1 holds the thermal pair CT01 (factor 0.6) and CB01 (0.5),
  // then, with `otra`, the pair CT02 (0.8) and CB02 (0.4).
  static void srv_lista(const std::string& modelo, const std::string& comb, bool otra = false) {
    std::vector<kalmor_Combinacion> b1 = {{"CA01", 1.0, false}, {"CT01", 0.6, true},
                                          {"CB01", 0.5, true}};
    if (otra) {
      b1.push_back({"CT02", 0.8, true});
      b1.push_back({"CB02", 0.4, true});
    }
    kalmor_escribe("SV" + modelo + ".$KM\\!LSV" + comb + ".001",
                   kalmor_lista_termica({b1, {{"CC01", 1.2, false}}, {{"CD01", 1.0, false}}}));
  }
  // The envelope table of a case: every point with the same rows, scaled by `k` on Vz; the "der"
  // MIN row and the "izq" MAX row take part with the thermal action (CT01, CB01).
  static void srv_envolvente(const std::string& modelo, const std::string& comb, int env,
                             double k = 1.0, const std::string& texto_der = "Min:CT01/Max:CA01",
                             const std::string& texto_izq = "Min:CA01/Max:CB01") {
    std::vector<kalmor_Punto> puntos;
    const int p = NumeroVanos * DivisionesVano;
    for (int n = 1; n <= p; ++n) {
      kalmor_Punto q;
      q.punto = n;
      q.der = {srv_esf(-100, -120 * k, -200), srv_esf(50, 90 * k, 300), texto_der};
      q.izq = {srv_esf(-100, -120 * k, -200), srv_esf(50, 90 * k, 300), texto_izq};
      puntos.push_back(q);
    }
    kalmor_escribe("SV" + modelo + ".$KM\\!GSV" + comb + ".00" + (env == 1 ? "4" : "2"),
                   kalmor_tabla_termica(puntos));
  }
};

TEST_F(ElsServicio, LaZonaFisuradaSonLasBarrasJuntoACadaApoyoInteriorConCualquierDivisor) {
  // Ten divisions: the rule by the position r = n mod 10 (points 1, 2, P − 1, P never; r = 0, 1
  // both sections; r = 2 the start; r = 9 the end), three spans.
  NumeroVanos = 3;
  DivisionesVano = 10;
  const int p = 30;
  for (int n = 1; n <= p; ++n) {
    const int r = n % 10;
    const bool fija = n <= 2 || n >= p - 1;
    EXPECT_EQ(extremo_en_zona_fisurada(n, true), !fija && (r == 0 || r == 1 || r == 2)) << n;
    EXPECT_EQ(extremo_en_zona_fisurada(n, false), !fija && (r == 0 || r == 1 || r == 9)) << n;
  }
  // Other divisors: one bar each side of the interior support and the faces that bound them.
  struct Caso {
    int d;
    std::vector<std::array<bool, 2>> zona;  // per point: start, end
  };
  const Caso casos[] = {
      {4, {{0, 0}, {0, 0}, {0, 1}, {1, 1}, {1, 1}, {1, 0}, {0, 0}, {0, 0}}},
      {2, {{0, 1}, {1, 1}, {1, 1}, {1, 0}}},
      {6, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 1}, {1, 1},
           {1, 1}, {1, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}}};
  NumeroVanos = 2;
  for (const Caso& c : casos) {
    DivisionesVano = c.d;
    for (int n = 1; n <= 2 * c.d; ++n) {
      EXPECT_EQ(extremo_en_zona_fisurada(n, true), c.zona[n - 1][0]) << c.d << " " << n;
      EXPECT_EQ(extremo_en_zona_fisurada(n, false), c.zona[n - 1][1]) << c.d << " " << n;
    }
  }
  // A single span has no interior support.
  NumeroVanos = 1;
  DivisionesVano = 4;
  for (int n = 1; n <= 4; ++n)
    EXPECT_FALSE(extremo_en_zona_fisurada(n, true) || extremo_en_zona_fisurada(n, false)) << n;
}

TEST_F(ElsServicio, EnLaZonaFisuradaSoloSeAnulaLaLosaSuperior) {
  srv_secciones(true);
  seccion_mixta s;
  lee_seccion_mixta_tipo_calculo(CarpetaProyecto + "SECINIEF.MIX", s, 4, 2.0);
  ASSERT_EQ(s.n_partes, 7);
  anula_losas_zona_fisurada(s, 3, true);  // outside the zone
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(s.activa[i], 1) << i;
  anula_losas_zona_fisurada(s, 4, true);
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(s.activa[i], i == 1 ? 0 : 1) << i;
}

// Every section of both models against the hand oracle, through the readers of the stress sums.
TEST_F(ElsServicio, LasTensionesDeCadaSeccionSonLasDeLaSeccionElasticaEscalonada) {
  for (const bool fisurado : {false, true}) {
    SCOPED_TRACE(fisurado ? "fisurado" : "no fisurado");
    const std::string modelo = fisurado ? "F" : "NF";
    srv_lista(modelo, "FR");
    srv_envolvente(modelo, "FR", 1);
    tablero_paso("caso", [&] {
      calcula_tensiones_envolvente_sv(1, 1, fisurado, &registro_, &registro_, "caso");
    });
    const std::string sufijo = fisurado ? ".RF" : ".RNF";
    for (int n = 1; n <= srv_kPuntos; ++n)
      for (const bool inicio : {true, false}) {
        SCOPED_TRACE(std::to_string(n) + (inicio ? " ini" : " fin"));
        const bool fondo = srv_con_fondo(n, inicio);
        // The zone of two spans of 4 bars: end of 3, points 4 and 5, start of 6.
        const bool zona =
            fisurado && ((n == 3 && !inicio) || n == 4 || n == 5 || (n == 6 && inicio));
        // "der" rows: the MIN row with CT01 (0.6); "izq" rows: the MAX row with CB01 (0.5).
        const srv_Estado minimo = srv_fila(fondo, inicio ? 0.6 : 0.0, zona, -100, -200);
        const srv_Estado maximo = srv_fila(fondo, inicio ? 0.0 : 0.5, zona, 50, 300);
        const double area = n == 2 && !inicio ? 0.0 : 100.0;

        TArchivoTexto f;
        TablaFija<double, 1, 3> amin, amax;
        abre_lectura_zir(f, CarpetaProyecto + "TAESFRMY" + sufijo);
        ASSERT_TRUE(lee_filas_tensiones_acero(f, f.nombre(), n, inicio, amin, amax));
        EXPECT_NEAR(amin[1], minimo.sup[1], 0.006);
        EXPECT_NEAR(amin[2], minimo.inf[3], 0.006);
        EXPECT_NEAR(amax[1], maximo.sup[1], 0.006);
        EXPECT_NEAR(amax[2], maximo.inf[3], 0.006);
        // τ = 1000·Vz/(2·A): the whole deck's shear over the webs of the half section.
        EXPECT_NEAR(amin[3], area > 0 ? 1000.0 * -120 / (2 * area) : 0.0, 1e-9);
        EXPECT_NEAR(amax[3], area > 0 ? 1000.0 * 90 / (2 * area) : 0.0, 1e-9);

        TFilaTensionesHormigon hmin, hmax;
        bool inferior = false, cartela = true;
        abre_lectura_zir(f, CarpetaProyecto + "THMGFRMY" + sufijo);
        ASSERT_TRUE(lee_filas_tensiones_hormigon(f, f.nombre(), n, inicio, hmin, hmax, inferior,
                                                 cartela));
        EXPECT_EQ(inferior, fondo);
        EXPECT_NEAR(hmin[1][1], minimo.sup[0], 0.006);
        EXPECT_NEAR(hmin[1][2], minimo.inf[0], 0.006);
        EXPECT_NEAR(hmax[1][1], maximo.sup[0], 0.006);
        EXPECT_NEAR(hmax[1][2], maximo.inf[0], 0.006);
        if (fondo) {
          EXPECT_NEAR(hmin[2][1], minimo.sup[4], 0.006);
          EXPECT_NEAR(hmax[2][2], maximo.inf[4], 0.006);
        }
      }
  }
}

// A bottom flange of two plates at 122, a stiffened one (kind 2, 50 × 2) and a thicker one over
// the web (kind 3, 20 × 3): the steel row carries the bottom stress of each before τ. Read back,
// τ is the web shear and σinf the bottom stress of the thicker plate, whose fibre (125) lies
// lowest and carries the larger stress.
TEST_F(ElsServicio, UnFondoDeDosChapasDaSuTauYLaTensionDeSuFibraMasBaja) {
  NumeroVanos = 1;
  DivisionesVano = 2;
  auto bloque = [](int k) {
    std::vector<std::string> l = srv_bloque(k, false, false);
    l[1] = "5";
    l.push_back("2 20 3 0 122 0 3");
    return l;
  };
  std::vector<std::string> ini, fin;
  for (int n = 1; n <= 2; ++n) {
    for (const auto& l : bloque(n)) ini.push_back(l);
    for (const auto& l : bloque(n + 1)) fin.push_back(l);
  }
  escribe_bytes("SECINIEF.MIX", srv_texto(ini));
  escribe_bytes("SECFINEF.MIX", srv_texto(fin));
  srv_lista("NF", "FR");
  srv_envolvente("NF", "FR", 1, 1.0, "Min:CA01/Max:CA01", "Min:CA01/Max:CA01");
  tablero_paso("caso", [&] { calcula_tensiones_envolvente_sv(1, 1, false, nullptr, nullptr, ""); });

  std::vector<srv_Parte> partes = srv_geometria(false);
  partes.push_back({srv_kEs, 20, 122, 3, srv_Acero});
  const std::vector<bool> todas(partes.size(), true);
  srv_Estado minimo{std::vector<double>(partes.size()), std::vector<double>(partes.size())};
  srv_Estado maximo = minimo;
  srv_paso(partes, todas, -100, -200, minimo);
  srv_paso(partes, todas, 50, 300, maximo);
  ASSERT_GT(std::abs(minimo.inf[4]), std::abs(minimo.inf[3]));

  TArchivoTexto f;
  TablaFija<double, 1, 3> amin, amax;
  abre_lectura_zir(f, CarpetaProyecto + "TAESFRMY.RNF");
  ASSERT_TRUE(lee_filas_tensiones_acero(f, f.nombre(), 1, true, amin, amax));
  EXPECT_NEAR(amin[1], minimo.sup[1], 0.006);
  EXPECT_NEAR(amin[2], minimo.inf[4], 0.006);
  EXPECT_NEAR(amin[3], 1000.0 * -120 / (2 * 100.0), 1e-9);
  EXPECT_NEAR(amax[1], maximo.sup[1], 0.006);
  EXPECT_NEAR(amax[2], maximo.inf[4], 0.006);
  EXPECT_NEAR(amax[3], 1000.0 * 90 / (2 * 100.0), 1e-9);
}

TEST_F(ElsServicio, LasTablasDeUnaSeccionTienenLaDisposicionFijada) {
  NumeroVanos = 1;
  DivisionesVano = 2;
  srv_secciones(true);
  // No forces and no thermal action: every stress is 0; the shears give τ = 1000·(−12)/200 and
  // 1000·6/200 at the start section of point 1 (A = 100) and 0 at its end (A = 0 there).
  AreaAlmas[1][2] = 0.0;
  AreaAlmas[2][2] = 100.0;
  srv_lista("NF", "PP");
  std::vector<kalmor_Punto> puntos;
  for (int n = 1; n <= 2; ++n) {
    kalmor_Punto q;
    q.punto = n;
    q.der = {srv_esf(0, -12, 0), srv_esf(0, 6, 0), "Min:CA01/Max:CA01"};
    q.izq = q.der;
    puntos.push_back(q);
  }
  kalmor_escribe("SVNF.$KM\\!GSVPP.002", kalmor_tabla_termica(puntos));
  tablero_paso("caso", [&] { calcula_tensiones_envolvente_sv(2, 2, false, nullptr, nullptr, ""); });

  const std::string z = "      0.00";
  const std::string mx = "                MAX ";
  EXPECT_EQ(lee_bytes("THMGPPVZ.RNF"),
            srv_texto({"                            Losa Tablero     Losa  Fondo",
                       "  Barra     Sit. Hip.    Sigsup   Siginf    Sigsup   Siginf",
                       "                             [Kg/cm2]           [Kg/cm2]  ",
                       "     " + std::string(74, '-'),
                       "", "    1      ini  MIN " + z + z, mx + z + z,
                       "", "    1      fin  MIN " + z + z, mx + z + z,
                       "", "    2      ini  MIN " + z + z, mx + z + z,
                       "", "    2      fin  MIN " + z + z, mx + z + z}));
  const std::string tau = "    -60.00", tau_max = "     30.00";
  EXPECT_EQ(lee_bytes("TAESPPVZ.RNF"),
            srv_texto({"", "    1      ini  MIN " + z + z + tau, mx + z + z + tau_max,
                       "", "    1      fin  MIN " + z + z + z, mx + z + z + z,
                       "", "    2      ini  MIN " + z + z + tau, mx + z + z + tau_max,
                       "", "    2      fin  MIN " + z + z + tau, mx + z + z + tau_max}));
  std::vector<std::string> armadura;
  for (const char* s :
       {"    1      ini ", "    1      fin ", "    2      ini ", "    2      fin "}) {
    armadura.insert(armadura.end(), {"", s, std::string(15, ' ') + " MIN " + z,
                                     std::string(15, ' ') + " MIN " + z, "                 .",
                                     mx + z, mx + z, "                 ."});
  }
  EXPECT_EQ(lee_bytes("TPSVPPVZ.RNF"), srv_texto(armadura));
  // The web-shear work file: n (3), A, τ, one line per row.
  EXPECT_EQ(lee_bytes("SECALMA.TMP"),
            srv_texto({"  1    100.00" + tau, "  1    100.00" + tau_max, "  1      0.00" + z,
                       "  1      0.00" + z, "  2    100.00" + tau, "  2    100.00" + tau_max,
                       "  2    100.00" + tau, "  2    100.00" + tau_max}));
}

TEST_F(ElsServicio, LasCombinacionesTermicasDeUnCasoNoValenParaElSiguiente) {
  // Case FR knows CT01 and CT02; case PP only CT01. A PP row naming CT02 takes no thermal action.
  srv_lista("NF", "FR", true);
  srv_lista("NF", "PP");
  srv_envolvente("NF", "FR", 1, 1.0, "Min:CT02/Max:CA01");
  srv_envolvente("NF", "PP", 1, 1.0, "Min:CT02/Max:CA01");
  tablero_paso("casos", [&] {
    calcula_tensiones_envolvente_sv(1, 1, false, nullptr, nullptr, "FR");
    calcula_tensiones_envolvente_sv(2, 1, false, nullptr, nullptr, "PP");
  });
  const srv_Estado con = srv_fila(false, 0.8, false, -100, -200);
  const srv_Estado sin = srv_fila(false, 0.0, false, -100, -200);
  for (const char* nombre : {"THMGFRMY.RNF", "THMGPPMY.RNF"}) {
    SCOPED_TRACE(nombre);
    const bool fr = std::string(nombre) == "THMGFRMY.RNF";
    TArchivoTexto f;
    TFilaTensionesHormigon hmin, hmax;
    bool inferior = false, cartela = true;
    abre_lectura_zir(f, CarpetaProyecto + nombre);
    ASSERT_TRUE(
        lee_filas_tensiones_hormigon(f, f.nombre(), 1, true, hmin, hmax, inferior, cartela));
    EXPECT_NEAR(hmin[1][1], (fr ? con : sin).sup[0], 0.006);
    EXPECT_NEAR(hmin[1][2], (fr ? con : sin).inf[0], 0.006);
  }
}

TEST_F(ElsServicio, SinTablaDeEnvolventesElCasoTerminaSinTocarSusArchivos) {
  srv_lista("NF", "CP");
  escribe_bytes("TAESCPVZ.RNF", "anterior\r\n");
  avisos_registrados().limpia();
  EXPECT_THROW(calcula_tensiones_envolvente_sv(3, 2, false, nullptr, nullptr, ""), ErrorES);
  EXPECT_EQ(ultimo_aviso().rfind("Error 2 (no existe el fichero) en la apertura del fichero", 0),
            0u)
      << ultimo_aviso();
  EXPECT_EQ(lee_bytes("TAESCPVZ.RNF"), "anterior\r\n");
  EXPECT_FALSE(std::filesystem::exists(host("THMGCPVZ.RNF")));
}

TEST_F(ElsServicio, LosDoceCasosVanEnOrdenYElArchivoDeAlmasQuedaDelUltimo) {
  const char* combinaciones[] = {"FR", "PP", "CP"};
  for (const char* modelo : {"NF", "F"})
    for (int c = 0; c < 3; ++c) {
      srv_lista(modelo, combinaciones[c]);
      for (int env = 1; env <= 2; ++env)
        srv_envolvente(modelo, combinaciones[c], env,
                       1.0 + c + 3 * (env - 1) + (std::string(modelo) == "F" ? 6 : 0));
    }
  tablero_paso("casos", [&] { calcula_tensiones_envolventes_sv(&registro_, &registro_); });

  std::vector<std::string> textos;
  for (const auto& e : registro_.estados)
    if (e.rfind("Mensaje: Calculando", 0) == 0) textos.push_back(e);
  std::vector<std::string> esperados;
  for (const char* modelo : {"no fisurado", "fisurado"})
    for (const char* comb : combinaciones)
      for (const char* env : {"My", "Vz"})
        esperados.push_back(std::string("Mensaje: Calculando tensiones... envolvente: ") + env +
                            " / combinación:" + comb + " / " + modelo);
  EXPECT_EQ(textos, esperados);
  ASSERT_FALSE(registro_.lineas.empty());
  EXPECT_EQ(registro_.lineas.back(), esperados.back().substr(9));

  for (const char* material : {"AES", "HMG", "PSV"})
    for (const char* comb : combinaciones)
      for (const char* env : {"MY", "VZ"})
        for (const char* modelo : {".RF", ".RNF"}) {
          const std::string nombre = std::string("T") + material + comb + env + modelo;
          EXPECT_TRUE(std::filesystem::exists(host(nombre))) << nombre;
        }
  // The last case, CP, shear, cracked: Vz scaled by 1 + 2 + 3 + 6 = 12.
  const auto almas = lineas_host(host("SECALMA.TMP"));
  ASSERT_EQ(almas.size(), 4u * srv_kPuntos);
  EXPECT_EQ(almas[0], "  1    100.00  -7200.00");
  EXPECT_EQ(almas[1], "  1    100.00   5400.00");
}

}  // namespace
