// Deflections and camber of the deck: the orthogonal-polynomial parabola against the normal
// equations solved by hand; the live-load deflection listings byte for byte from hand-made
// displacement tables, with the limits L/1000 and L/1200 at and beside equality; the camber
// listing, table and chart byte for byte from exact parabolas of node displacements (values
// worked by hand), the reduction full at mid-span and nil at the supports, never turning a camber
// negative, and the fit following the span divisor.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "bridges/composite/comprobaciones/flechas.hpp"
#include "bridges/composite/comprobaciones/resultados_vasmo.hpp"
#include "bridges/composite/tests/ayuda_kalmor.hpp"
#include "bridges/composite/tests/ayuda_obra.hpp"
#include "common/cp1252.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"

namespace {

constexpr std::size_t flc_kLineasCabeceraListado = 8;

// Right-aligns a text in a field of `ancho` characters.
std::string flc_campo(const std::string& texto, std::size_t ancho) {
  return std::string(ancho > texto.size() ? ancho - texto.size() : 0, ' ') + texto;
}

// The least-squares parabola by the normal equations, Cramer's rule on the 3 × 3 system of the
// sums of x^k and x^k·y.
std::array<double, 3> flc_normales(const std::vector<double>& x, const std::vector<double>& y) {
  double s[5] = {}, t[3] = {};
  for (std::size_t i = 0; i < x.size(); ++i) {
    double p = 1.0;
    for (int k = 0; k < 5; ++k, p *= x[i]) {
      s[k] += p;
      if (k < 3) t[k] += p * y[i];
    }
  }
  const auto det = [](const double m[3][3]) {
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
           m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
  };
  const double a[3][3] = {{s[0], s[1], s[2]}, {s[1], s[2], s[3]}, {s[2], s[3], s[4]}};
  const double d = det(a);
  std::array<double, 3> r{};
  for (int c = 0; c < 3; ++c) {
    double m[3][3];
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) m[i][j] = j == c ? t[i] : a[i][j];
    r[static_cast<std::size_t>(c)] = det(m) / d;
  }
  return r;
}

// The parabola through the supports of a span of length L with the value m at mid-span.
double flc_parabola(double m, double luz, double x) { return 4.0 * m * x * (luz - x) / (luz * luz); }

// One span for the camber: its length and the mid-span values of the node displacements at the
// two times (m, downwards negative).
struct flc_Vano {
  double luz, medio_t0, medio_tinf;
};

class ElsFlechas : public obra_EnCarpeta {
 protected:
  void SetUp() override {
    obra_EnCarpeta::SetUp();
    reinicia_resultados_vasmo();
    CarpetaKalmor = sistema("km") + "\\";
    TituloProyecto = "Puente de prueba";
  }
  void TearDown() override {
    reinicia_resultados_vasmo();
    obra_EnCarpeta::TearDown();
  }

  static void flc_tablero(const std::vector<double>& luces, int d) {
    NumeroVanos = static_cast<int>(luces.size());
    DivisionesVano = d;
    for (std::size_t i = 0; i < luces.size(); ++i) LongitudVano[static_cast<int>(i) + 1] = luces[i];
  }

  // A displacement table of nodes 1 .. 21: every node −0.001·node, but `nudo` with `valor`.
  static void flc_desplazamientos(bool fisurado, int caso, int nudo, double valor) {
    std::vector<kalmor_Nudo> nudos;
    for (int n = 1; n <= 21; ++n) nudos.push_back({n, 0.5, 0.01, n == nudo ? valor : -0.001 * n});
    std::string c = std::to_string(caso);
    c.insert(0, 3 - c.size(), '0');
    kalmor_escribe(std::string(fisurado ? "SVF" : "SVNF") + ".$KM\\!DDESP." + c,
                   kalmor_tabla_desplazamientos(nudos));
  }

  // The data file with the track-kind block holding `linea` (none for nullptr).
  void flc_datos(const char* linea) const {
    std::string t = "Puente de prueba\r\n";
    if (linea != nullptr) t += "[TIPO VÍA CONTRAFLECHAS]\r\n" + std::string(linea) + "\r\n";
    escribe_bytes("obra.CPA", utf8_a_cp1252(t));
  }

  // The node displacements of every span from exact parabolas, d / 2 bars a span.
  static void flc_nudos(const std::vector<flc_Vano>& vanos, int d) {
    const int h = d / 2;
    for (std::size_t v = 0; v < vanos.size(); ++v) {
      for (int i = 1; i <= h + 1; ++i) {
        const int nudo = static_cast<int>(v) * h + i;
        const double x = (i - 1) * vanos[v].luz / h;
        FlechasVasmoT0[nudo] = flc_parabola(vanos[v].medio_t0, vanos[v].luz, x);
        FlechasVasmoTinf[nudo] = flc_parabola(vanos[v].medio_tinf, vanos[v].luz, x);
      }
    }
  }

  // Lines of a file of the folder after `saltar` lines.
  std::vector<std::string> flc_lineas(const std::string& nombre, std::size_t saltar = 0) const {
    const auto l = lineas_host(host(nombre));
    return l.size() > saltar ? std::vector<std::string>(l.begin() + static_cast<long>(saltar), l.end())
                             : std::vector<std::string>{};
  }
};

// ---- The parabola ----------------------------------------------------------------------------

TEST(ElsFlechasAjuste, LaParabolaOrtogonalEsLaDeLasEcuacionesNormales) {
  struct Caso {
    const char* nombre;
    std::vector<double> x, y;
  };
  const Caso casos[] = {
      {"seis nudos, 20 m", {0, 4, 8, 12, 16, 20}, {0.0, -0.0061, -0.0098, -0.0093, -0.0067, 0.0002}},
      {"seis nudos, 60 m", {0, 12, 24, 36, 48, 60}, {0.001, -0.052, -0.081, -0.079, -0.049, -0.002}},
      {"cuatro nudos", {0, 4, 8, 12}, {0.0, 0.013, 0.0125, -0.001}},
      {"tres nudos: interpola", {0, 5, 10}, {1.0, -2.0, 4.0}},
      {"desigual, de otro tablero", {3, 3.5, 7, 11, 20}, {2.0, 1.0, -1.0, 0.5, 9.0}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const auto esperado = flc_normales(c.x, c.y);
    const auto a = coeficientes_polinomio(ajusta_polinomio_minimos_cuadrados(c.x, c.y, 2));
    double escala = 0.0;
    for (double v : c.y) escala = std::max(escala, std::fabs(v));
    for (std::size_t k = 0; k < 3; ++k)
      EXPECT_NEAR(a[k], esperado[k], 1e-9 * escala / std::pow(c.x.back(), static_cast<double>(k)))
          << "a" << k;
  }
}

TEST(ElsFlechasAjuste, ConPocosPuntosElGradoBajaSinDividirPorCero) {
  struct Caso {
    const char* nombre;
    std::vector<double> x, y;
    std::array<double, 3> a;
  };
  const Caso casos[] = {
      {"dos puntos: la recta", {2, 6}, {1.0, 3.0}, {0.0, 0.5, 0.0}},
      {"un punto: la constante", {4}, {-0.25}, {-0.25, 0.0, 0.0}},
      {"una sola abscisa: la media", {5, 5, 5}, {1.0, 2.0, 6.0}, {3.0, 0.0, 0.0}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const auto a = coeficientes_polinomio(ajusta_polinomio_minimos_cuadrados(c.x, c.y, 2));
    for (std::size_t k = 0; k < 3; ++k) {
      EXPECT_TRUE(std::isfinite(a[k]));
      EXPECT_NEAR(a[k], c.a[k], 1e-12) << "a" << k;
    }
  }
}

// ---- Deflections -----------------------------------------------------------------------------

TEST_F(ElsFlechas, ElListadoDeFlechasDeCadaModeloToma1000VecesLaLuzYMarcaLoQueLaSupera) {
  // Two spans, 10 bars each: the mid-span nodes are 6 and 16; live load cases 2 and 4, vehicle
  // cases 6 and 8. The uncracked tables carry other values, so each listing shows its own model.
  flc_tablero({32.0, 24.0}, 10);
  flc_desplazamientos(true, 2, 6, -0.016);
  flc_desplazamientos(true, 6, 6, 0.016);     // 0.032 = 32/1000: not marked
  flc_desplazamientos(true, 4, 16, -0.0131);
  flc_desplazamientos(true, 8, 16, -0.0119);  // 0.025 > 0.024: marked
  flc_desplazamientos(false, 2, 6, -0.004);
  flc_desplazamientos(false, 6, 6, -0.005);
  flc_desplazamientos(false, 4, 16, 0.002);
  flc_desplazamientos(false, 8, 16, -0.003);
  comprueba_flechas(true, 1);
  comprueba_flechas(false, 1);
  EXPECT_TRUE(avisos().textos().empty());

  const std::string m = "   ";
  const std::string guiones = m + std::string(76, '-');
  const auto cabeza = [&](const char* modelo) {
    return std::vector<std::string>{
        m + "ESTADO LIMITE DE DEFORMACIONES EN LA ESTRUCTURA",
        m + "MODELO: " + modelo,
        "",
        m + "LEYENDA",
        "      \u00AD!: flecha_m\u00A0x > L/1000",
        "",
        guiones,
        m + "Vano     Luz     L/1000    flecha_SC  flecha_Carro  flecha_m\u00A0x  ",
        m + "         [m]                  [m]         [m]           [m]    ",
        guiones};
  };
  auto fisurado = cabeza("Fisurado");
  fisurado.insert(fisurado.end(),
                  {"", "     1     32.00     0.032      0.016        0.016        0.032",
                   "", "     2     24.00     0.024      0.013        0.012        0.025 \u00AD!"});
  auto sin_fisurar = cabeza("NO fisurado");
  sin_fisurar.insert(sin_fisurar.end(),
                     {"", "     1     32.00     0.032      0.004        0.005        0.009",
                      "", "     2     24.00     0.024      0.002        0.003        0.005"});
  const auto leido = [&](const char* nombre) {
    std::vector<std::string> l;
    for (const auto& s : flc_lineas(nombre, flc_kLineasCabeceraListado)) l.push_back(cp1252_a_utf8(s));
    return l;
  };
  EXPECT_EQ(leido("obraF.DEF"), fisurado);
  EXPECT_EQ(leido("obraN.DEF"), sin_fisurar);
  EXPECT_NE(lee_bytes("obraF.DEF").find("0.025 \xAD!\r\n"), std::string::npos);
}

TEST_F(ElsFlechas, ElLimiteEsL1000OL1200YLaIgualdadNoSeMarca) {
  // One span of 32 m (or 24 m): node 6, live load case 2, vehicle case 4.
  struct Caso {
    int limite;
    double luz, sc, carro;
    bool marcado;
  };
  const Caso casos[] = {
      {1, 32.0, 0.016, 0.016, false},     // f = L/1000
      {1, 32.0, 0.016, 0.016001, true},   // just above
      {1, 32.0, 0.016, 0.015999, false},  // just below
      {2, 24.0, 0.010, 0.010, false},     // f = L/1200 of a footbridge
      {2, 24.0, 0.010, 0.010001, true},
      {2, 32.0, 0.016, 0.012, true},      // within L/1000, beyond L/1200
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.limite) + " " + std::to_string(c.carro));
    flc_tablero({c.luz}, 10);
    flc_desplazamientos(true, 2, 6, c.sc);
    flc_desplazamientos(true, 4, 6, -c.carro);
    comprueba_flechas(true, c.limite);
    const auto l = flc_lineas("obraF.DEF", flc_kLineasCabeceraListado);
    ASSERT_EQ(l.size(), 12u);
    EXPECT_EQ(l[4], std::string("      \xAD!: flecha_m\xA0x > ") + (c.limite == 1 ? "L/1000" : "L/1200"));
    EXPECT_EQ(l[11].ends_with(" \xAD!"), c.marcado) << l[11];
  }
}

TEST_F(ElsFlechas, UnaTablaQueFaltaTerminaConErrorDeEntradaSalidaYElListadoGuardaLoEscrito) {
  flc_tablero({32.0, 24.0}, 10);
  flc_desplazamientos(true, 2, 6, -0.01);
  flc_desplazamientos(true, 6, 6, -0.01);
  flc_desplazamientos(true, 4, 16, -0.01);  // the vehicle table of span 2 is missing
  EXPECT_THROW(comprueba_flechas(true, 1), ErrorES);
  EXPECT_EQ(ultimo_aviso().rfind("Error 2 (no existe el fichero) en la apertura del fichero", 0),
            0u)
      << ultimo_aviso();
  const auto l = flc_lineas("obraF.DEF", flc_kLineasCabeceraListado);
  ASSERT_EQ(l.size(), 12u);
  EXPECT_EQ(l[11], "     1     32.00     0.032      0.010        0.010        0.020");
}

// ---- Camber ----------------------------------------------------------------------------------

TEST_F(ElsFlechas, ContraflechasListadoTablaYGraficoPorVano) {
  // Span 1, 20 m: parabolas of −10 mm (t = 0) and −30 mm (t = inf) at mid-span; Δ = 0.020,
  // track kind 1: r = (20/1500)/0.020 = 0.667, the reduction (1 − |10 − x|/10)·(1 − r)·Δ.
  // Span 2, 30 m: −40 mm at both times; Δ = 0, so r = 1 and the camber is |y∞|.
  // Nodes 1 .. 6 span 1, 6 .. 11 span 2.
  flc_datos("A");
  flc_tablero({20.0, 30.0}, 10);
  flc_nudos({{20.0, -0.010, -0.030}, {30.0, -0.040, -0.040}}, 10);
  calcula_contraflechas();
  EXPECT_TRUE(avisos().textos().empty());

  // By hand, span 1 at x = 0, 2, .. 10 (symmetric beyond): |y0|, |y∞|, camber (mm).
  const char* vano1[][4] = {{"0.00", "0.00", "0.00", "0.00"},   {"2.00", "3.60", "10.80", "9.47"},
                            {"4.00", "6.40", "19.20", "16.53"}, {"6.00", "8.40", "25.20", "21.20"},
                            {"8.00", "9.60", "28.80", "23.47"}, {"10.00", "10.00", "30.00", "23.33"}};
  // Span 2 at x = 0, 3, .. 15: |y| and camber alike.
  const char* vano2[][2] = {{"0.00", "0.00"},   {"3.00", "14.40"},  {"6.00", "25.60"},
                            {"9.00", "33.60"},  {"12.00", "38.40"}, {"15.00", "40.00"}};
  const auto simetrico = [](int j) { return j <= 5 ? j : 10 - j; };
  const auto x1 = [](int j) { return flc_campo(std::to_string(2 * j) + ".00", 0); };

  const std::string m = "   ";
  std::vector<std::string> con = {m + "CONTRAFLECHAS EN LA ESTRUCTURA",
                                   m + "Modelo con cargas permanentes",
                                   "",
                                   m + "LEYENDA:",
                                   m + "         !: Factor_r < 0.50",
                                   "",
                                   m + std::string(76, '-'),
                                   m + "Vano   Luz       x       flecha t=0   flecha t=inf. Factor_r"
                                       "  Contraflecha",
                                   m + "       [m]      [m]        [mm]           [mm]             "
                                       "       [mm]   ",
                                   m + std::string(76, '-'),
                                   "",
                                   "     1    20.00"};
  std::vector<std::string> ctf = {"**VANO1", "x       y"};
  std::vector<std::string> dpl = {"[x,ContraFlecha mm]"};
  for (int j = 0; j <= 10; ++j) {
    const auto& f = vano1[simetrico(j)];
    const std::string c = j == 0 || j == 10 ? "0.00" : f[3];
    con.push_back(m + flc_campo(x1(j), 18) + flc_campo(f[1], 11) + flc_campo(f[2], 14) +
                  flc_campo("0.67", 11) + flc_campo(c, 13));
    ctf.push_back(x1(j) + flc_campo(c, 10));
    dpl.push_back(flc_campo(x1(j), 10) + " " + flc_campo(c, 13));
  }
  con.insert(con.end(), {"", "     2    30.00"});
  ctf.insert(ctf.end(), {"**VANO2", "x       y"});
  for (int j = 0; j <= 10; ++j) {
    const auto& f = vano2[simetrico(j)];
    std::ostringstream x, xd;
    x.setf(std::ios::fixed);
    x.precision(2);
    xd.setf(std::ios::fixed);
    xd.precision(2);
    x << 3.0 * j;
    xd << 20.0 + 3.0 * j;
    const std::string c = j == 0 || j == 10 ? "0.00" : f[1];
    con.push_back(m + flc_campo(x.str(), 18) + flc_campo(f[1], 11) + flc_campo(f[1], 14) +
                  flc_campo("1.00", 11) + flc_campo(c, 13));
    ctf.push_back(x.str() + flc_campo(c, 10));
    dpl.push_back(flc_campo(xd.str(), 10) + " " + flc_campo(c, 13));
  }
  EXPECT_EQ(flc_lineas("obra.CON", flc_kLineasCabeceraListado), con);
  EXPECT_EQ(flc_lineas("obra.CTF"), ctf);
  EXPECT_EQ(flc_lineas("obra.CON.DPL"), dpl);
  // The end of span 1 and the start of span 2 share the abscissa 20.
  EXPECT_EQ(dpl.size(), 2u * 11 + 1);
  EXPECT_EQ(lee_bytes("obra.CTF").substr(0, 20), "**VANO1\r\nx       y\r\n");
}

TEST_F(ElsFlechas, LaReduccionEsNulaEnLosApoyosYNuncaVuelveNegativaLaContraflecha) {
  // Near the far support the reduction written with the reference L/5 would be
  // |4 − 18|/4·(1 − r)·Δ, more than the deflection there; the reduction grows from the supports to
  // mid-span instead, and never beyond |y∞|.
  // Span of 20 m, kind 1. Case 1: −10 / −30 mm, r = 0.667: at x = 2 and x = 18 the reduction is
  // 0.2·(1 − r)·Δ = 1.33 mm of 10.80. Case 2: the slab lifts the deck at t = 0 (+20 mm) and it
  // sags by −10 mm at t = inf: Δ = 0.030, r = 0.444 (marked), (1 − r)·Δ = 16.67 mm; at x = 2
  // the reduction is 3.33 of 3.60 mm (0.27 left); from x = 4 to 16 it would exceed |y∞| and the
  // camber is 0.
  struct Caso {
    const char* nombre;
    double t0, tinf;
    std::array<const char*, 11> camber;
    const char* r;
    bool marcado;
  };
  const Caso casos[] = {
      {"hacia abajo", -0.010, -0.030,
       {"0.00", "9.47", "16.53", "21.20", "23.47", "23.33", "23.47", "21.20", "16.53", "9.47", "0.00"},
       "0.67", false},
      {"sube y baja", 0.020, -0.010,
       {"0.00", "0.27", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.27", "0.00"},
       "0.44", true},
  };
  flc_datos("A");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    flc_tablero({20.0}, 10);
    flc_nudos({{20.0, c.t0, c.tinf}}, 10);
    calcula_contraflechas();
    const auto l = flc_lineas("obra.CON", flc_kLineasCabeceraListado + 12);
    ASSERT_EQ(l.size(), 11u);
    for (std::size_t j = 0; j < 11; ++j) {
      EXPECT_EQ(l[j].substr(46, 11), flc_campo(c.r, 11));
      EXPECT_EQ(l[j].substr(57), flc_campo(c.camber[j], 13) + (c.marcado ? "\xAD! " : "")) << j;
    }
  }
}

TEST_F(ElsFlechas, ElFactorDependeDeLaViaYSoloMarcaHastaUnMedio) {
  // One span of 30 m, y0 = 0 and y∞ with the mid-span value −Δ: r = (30/K)/Δ, capped at 1.
  struct Caso {
    const char* linea;  // the track-kind line (nullptr: no block)
    double delta;
    const char* r;
    bool marcado;
  };
  const Caso casos[] = {
      {"A", 0.09, "0.22", true},        // K = 1500
      {nullptr, 0.09, "0.22", true},    // no block: kind 1
      {"x R", 0.09, "0.37", true},      // K = 900
      {"x x", 0.09, "0.56", false},     // K = 600
      {"x x", 0.05 / 0.499, "0.50", true},
      {"x x", 0.05 / 0.501, "0.50", false},
      {"A", 0.02, "1.00", false},       // Δ = L/K: no reduction
      {"A", 0.001, "1.00", false},      // far below: r capped at 1
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.linea ? c.linea : "(sin bloque)") + " " + std::to_string(c.delta));
    flc_datos(c.linea);
    flc_tablero({30.0}, 10);
    flc_nudos({{30.0, 0.0, -c.delta}}, 10);
    calcula_contraflechas();
    const auto l = flc_lineas("obra.CON", flc_kLineasCabeceraListado + 12);
    ASSERT_EQ(l.size(), 11u);
    EXPECT_EQ(l[5].substr(46, 11), flc_campo(c.r, 11));
    EXPECT_EQ(l[5].ends_with("\xAD! "), c.marcado) << l[5];
    if (std::string(c.r) == "1.00") {  // the camber is the whole long-term deflection
      std::ostringstream s;
      s.setf(std::ios::fixed);
      s.precision(2);
      s << 1000.0 * c.delta;
      EXPECT_EQ(l[5].substr(57, 13), flc_campo(s.str(), 13));
    }
  }
}

TEST_F(ElsFlechas, LaContraflechaAjustaLosNudosDelVanoSegunSuDivisor) {
  // Six bars a span: three bars of the time-dependent model, nodes 1 .. 4 and 4 .. 7, at
  // x = 0, 4, 8, 12 of span 1 (12 m) and 0, 6, 12, 18 of span 2 (18 m). Span 1: −10 / −30 mm,
  // kind 1: r = (12/1500)/0.020 = 0.4; at x = 2: 30·80/144 = 16.67 − (1/3)·0.6·20 = 4 → 12.67;
  // x = 4: 26.67 − 8 = 18.67; x = 6: 30 − 12 = 18.00. Span 2: −20 mm at both times: |y∞| at
  // x = 3, 6, 9: 11.11, 17.78, 20.00.
  flc_datos("A");
  flc_tablero({12.0, 18.0}, 6);
  flc_nudos({{12.0, -0.010, -0.030}, {18.0, -0.020, -0.020}}, 6);
  calcula_contraflechas();
  const auto ctf = flc_lineas("obra.CTF");
  const std::vector<std::string> esperado = {
      "**VANO1",  "x       y",  "0.00      0.00", "2.00     12.67", "4.00     18.67",
      "6.00     18.00", "8.00     18.67", "10.00     12.67", "12.00      0.00",
      "**VANO2",  "x       y",  "0.00      0.00", "3.00     11.11", "6.00     17.78",
      "9.00     20.00", "12.00     17.78", "15.00     11.11", "18.00      0.00"};
  EXPECT_EQ(ctf, esperado);
  const auto dpl = flc_lineas("obra.CON.DPL");
  ASSERT_EQ(dpl.size(), 2u * 7 + 1);
  EXPECT_EQ(dpl[7], "     12.00          0.00");
  EXPECT_EQ(dpl[8], "     12.00          0.00");
  EXPECT_EQ(dpl.back(), "     30.00          0.00");
  EXPECT_TRUE(flc_lineas("obra.CON", flc_kLineasCabeceraListado + 12)[3].ends_with("\xAD! "));
}

TEST_F(ElsFlechas, LasFlechasListadasSonLasDeLaParabolaDeLasEcuacionesNormales) {
  // Scattered node values (no parabola through them): the listed |y0| and |y∞| at every
  // calculation abscissa are those of the normal-equation fit over the span's six nodes.
  flc_datos("A");
  flc_tablero({25.0}, 10);
  const std::vector<double> x = {0, 5, 10, 15, 20, 25};
  const std::vector<double> y0 = {0.0004, -0.0071, -0.0105, -0.0111, -0.0062, -0.0003};
  const std::vector<double> yinf = {-0.0002, -0.0190, -0.0305, -0.0281, -0.0199, 0.0006};
  for (int i = 0; i < 6; ++i) {
    FlechasVasmoT0[i + 1] = y0[static_cast<std::size_t>(i)];
    FlechasVasmoTinf[i + 1] = yinf[static_cast<std::size_t>(i)];
  }
  calcula_contraflechas();
  const auto a0 = flc_normales(x, y0);
  const auto ainf = flc_normales(x, yinf);
  const auto l = flc_lineas("obra.CON", flc_kLineasCabeceraListado + 12);
  ASSERT_EQ(l.size(), 11u);
  for (int j = 0; j <= 10; ++j) {
    const double xj = 2.5 * j;
    std::istringstream s(l[static_cast<std::size_t>(j)]);
    double x_listado = 0, f0 = 0, finf = 0;
    s >> x_listado >> f0 >> finf;
    EXPECT_DOUBLE_EQ(x_listado, xj);
    EXPECT_NEAR(f0, 1000.0 * std::fabs(a0[0] + a0[1] * xj + a0[2] * xj * xj), 0.0051) << j;
    EXPECT_NEAR(finf, 1000.0 * std::fabs(ainf[0] + ainf[1] * xj + ainf[2] * xj * xj), 0.0051) << j;
  }
}

}  // namespace
