// The cable setting-out table, checked on the CDL lines it writes for a one-span deck filled by
// hand (20 m, four divisions, seat 0.5, nine points 2.5 m apart, two families): the frame lines
// and their colours, the label column, the point columns with their centred and turned texts,
// the family rows with |z| or " - ", the extents after the table, the floor of the text fitting in
// a column too narrow for its text, and the whole table read from the job's files.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "common/lstcondp.hpp"
#include "drawings/decks/datos_tablero.hpp"
#include "drawings/decks/replanteo_cables_tablero.hpp"
#include "drawings/decks/lectura_pretensado_tablero.hpp"
#include "drawings/decks/tests/obra_tablero.hpp"

namespace {

struct LineaRcp {
  double x1, y1, x2, y2;
  int color;
};
struct TextoRcp {
  double x, y;
  std::string texto;
  double angulo, alto, factor;
  int color;
};

std::vector<LineaRcp> lineas_rcp(const std::vector<std::string>& ls) {
  std::vector<LineaRcp> r;
  for (const std::string& l : ls) {
    LineaRcp s{};
    double z1 = 0.0, z2 = 0.0;
    if (std::sscanf(l.c_str(), "LINE %lf,%lf,%lf,%lf,%lf,%lf,%d", &s.x1, &s.y1, &z1, &s.x2, &s.y2,
                    &z2, &s.color) == 7)
      r.push_back(s);
  }
  return r;
}

std::vector<TextoRcp> textos_rcp(const std::vector<std::string>& ls) {
  std::vector<TextoRcp> r;
  for (const std::string& l : ls) {
    TextoRcp t{};
    char texto[256] = {};
    int e1 = 0;
    if (std::sscanf(l.c_str(), "TEXT %lf,%lf,\"%255[^\"]\",%lf,%lf,%lf,%d,%d", &t.x, &t.y, texto,
                    &t.angulo, &t.alto, &t.factor, &e1, &t.color) == 8) {
      t.texto = texto;
      r.push_back(t);
    }
  }
  return r;
}

const TextoRcp* busca_texto_rcp(const std::vector<TextoRcp>& ts, const std::string& texto,
                                int ocurrencia = 1) {
  for (const TextoRcp& t : ts)
    if (t.texto == texto && --ocurrencia == 0) return &t;
  return nullptr;
}

class PruebaReplanteoCables : public PruebaObraTablero {
 protected:
  void SetUp() override {
    PruebaObraTablero::SetUp();
    f.asigna(sistema("r.cdl"));
    ASSERT_TRUE(f.crea());
    extremos[2] = -3.0;  // left there by the elevation
  }
  std::vector<std::string> lineas() {
    f.cierra();
    return lineas_host(host("r.cdl"));
  }
  // n points `paso` apart from 0; families with the given ordinates at every point.
  void llena(int n, double paso, const std::vector<std::vector<double>>& cotas) {
    inicializa_cable_px(cable_px, n);
    for (int i = 1; i <= n; ++i) (*cable_px)[i] = (i - 1) * paso;
    familias->numero_familias = static_cast<int>(cotas.size());
    familias->puntos_cable = n;
    for (int fa = 1; fa <= familias->numero_familias; ++fa)
      for (int i = 1; i <= n; ++i) familias->puntos[fa][i].x = cotas[fa - 1][i - 1];
  }
  void dibuja_pasos() {
    dibuja_rejilla_cuadro_replanteo(f, 0.5, *familias, cable_px, atrib, extremos);
    rotula_fila_secciones_cuadro(f, 0.5, *familias, cable_px, atrib, extremos);
    rotula_fila_abscisas_cuadro(f, 0.5, *familias, cable_px, atrib, extremos);
    rotula_filas_familias_cuadro(f, 0.5, *familias, cable_px, atrib, extremos);
  }

  TArchivoTexto f;
  Reg_AtribDXF atrib;
  Reg_ExtremosDibujo extremos;
  std::unique_ptr<Reg_FamiliasCables> familias = std::make_unique<Reg_FamiliasCables>();
  Reg_CablePx cable_px;
};

constexpr double kR = 1.7;
constexpr double kY0 = -3.8;  // extents' bottom level -3.0 less 0.8

TEST_F(PruebaReplanteoCables, RejillaDeUnVanoConSusLineasYColores) {
  llena(9, 2.5, {{0.0, -0.85, -1.2, -1.2, -1.2, -1.2, -1.2, -0.85, 0.0}, std::vector<double>(9, 0.4)});
  dibuja_pasos();
  const auto ls = lineas_rcp(lineas());

  std::vector<LineaRcp> horizontales, verticales;
  for (const LineaRcp& l : ls) (l.y1 == l.y2 ? horizontales : verticales).push_back(l);
  // F + 3 = 5 lines across the whole table, the first and the last thick.
  ASSERT_EQ(horizontales.size(), 5u);
  for (int k = 1; k <= 5; ++k) {
    const LineaRcp& h = horizontales[k - 1];
    EXPECT_NEAR(h.y1, kY0 - k * kR, 1e-4) << k;
    EXPECT_NEAR(h.x1, -2.5, 1e-4);
    EXPECT_NEAR(h.x2, 20.5, 1e-4);
    EXPECT_EQ(h.color, (k == 1 || k == 5) ? 6 : 1) << k;
  }
  // Eight lines between the nine point columns, then the borders and the label separator.
  ASSERT_EQ(verticales.size(), 11u);
  for (int j = 1; j <= 8; ++j) {
    EXPECT_NEAR(verticales[j - 1].x1, 2.5 * j - 1.25, 1e-4) << j;
    EXPECT_EQ(verticales[j - 1].color, 1);
  }
  const double xs[] = {-2.5, 20.5, -0.5};
  const int colores[] = {6, 6, 5};
  for (int k = 0; k < 3; ++k) {
    const LineaRcp& v = verticales[8 + k];
    EXPECT_NEAR(v.x1, xs[k], 1e-4);
    EXPECT_NEAR(v.y1, kY0 - kR, 1e-4);
    EXPECT_NEAR(v.y2, kY0 - 5 * kR, 1e-4);
    EXPECT_EQ(v.color, colores[k]);
  }
  // The next drawing goes under the table's bottom line.
  EXPECT_NEAR(extremos[2], kY0 - 5 * kR, 1e-12);
}

TEST_F(PruebaReplanteoCables, TextosCentradosEnSusColumnas) {
  llena(9, 2.5, {{0.0, -0.85, -1.2, -1.2, -1.2, -1.2, -1.2, -0.85, 0.0}, std::vector<double>(9, 0.4)});
  dibuja_pasos();
  const auto ts = textos_rcp(lineas());

  struct Caso {
    const char* texto;
    int ocurrencia;
    double x, y, angulo, alto;
  };
  const double fila1 = kY0 - kR, fila2 = kY0 - 2 * kR, fila3 = kY0 - 3 * kR;
  const Caso casos[] = {
      // Title centred over the table, 0.07 above its first line.
      {"CUADRO DE REPLANTEO", 1, -2.5 + (23.0 - 19 * 0.35) / 2.0, kY0 - kR + 0.07, 0, 0.35},
      // Label column from -2.5 to -0.5.
      {"SECCION", 1, -2.5 + (2.0 - 1.4) / 2.0, fila1 - 0.95, 0, 0.2},
      {"X (m)", 1, -2.5 + (2.0 - 1.0) / 2.0, fila2 - 0.95, 0, 0.2},
      // Point 1's column runs from the seat's end to the first midpoint, the last one's to the
      // seat beyond the deck end.
      {"1", 1, -0.5 + (1.75 - 0.2) / 2.0, fila1 - 0.95, 0, 0.2},
      {"9", 1, 18.75 + (1.75 - 0.2) / 2.0, fila1 - 0.95, 0, 0.2},
      // Abscissas turned, centred by their height across and by their width down the row.
      {"2.50", 1, 1.25 + (2.5 + 0.2) / 2.0, fila2 - (kR + 0.8) / 2.0, 90, 0.2},
      {"20.00", 1, 18.75 + (1.75 + 0.2) / 2.0, fila2 - (kR + 1.0) / 2.0, 90, 0.2},
      // Family rows: the label centred by its width at 0.2, written at 0.17; the unit below it.
      {"FAMILIA-1", 1, -2.5 + (2.0 - 1.8) / 2.0, fila3 - kR / 2.0, 0, 0.17},
      {"  Z(m)", 1, -2.5 + (2.0 - 1.8) / 2.0, fila3 - kR / 2.0 - 0.255, 0, 0.17},
      {"0.850", 1, 1.25 + (2.5 + 0.2) / 2.0, fila3 - (kR + 1.0) / 2.0, 90, 0.2},
      {" - ", 1, -0.5 + (1.75 + 0.2) / 2.0, fila3 - (kR + 0.6) / 2.0, 90, 0.2},
      {"0.400", 1, -0.5 + (1.75 + 0.2) / 2.0, fila3 - kR - (kR + 1.0) / 2.0, 90, 0.2},
  };
  for (const Caso& c : casos) {
    const TextoRcp* t = busca_texto_rcp(ts, c.texto, c.ocurrencia);
    ASSERT_NE(t, nullptr) << c.texto;
    EXPECT_NEAR(t->x, c.x, 1e-4) << c.texto;
    EXPECT_NEAR(t->y, c.y, 1e-4) << c.texto;
    EXPECT_EQ(t->angulo, c.angulo) << c.texto;
    EXPECT_EQ(t->alto, c.alto) << c.texto;
  }
  // One number per point, the ordinate |z| for every point of the family (" - " at its two ends).
  for (int i = 1; i <= 9; ++i) EXPECT_NE(busca_texto_rcp(ts, std::to_string(i)), nullptr) << i;
  EXPECT_NE(busca_texto_rcp(ts, "1.200", 5), nullptr);
  EXPECT_NE(busca_texto_rcp(ts, " - ", 2), nullptr);
  EXPECT_EQ(busca_texto_rcp(ts, " - ", 3), nullptr);
}

TEST_F(PruebaReplanteoCables, TextoDemasiadoAnchoSeQuedaEnElFactorMinimo) {
  // Points 0.05 apart: a four-character abscissa cannot fit; the factor stops at its floor
  // instead of falling to almost nothing.
  llena(5, 0.05, {std::vector<double>(5, -0.5)});
  dibuja_pasos();
  const auto ts = textos_rcp(lineas());
  const TextoRcp* t = busca_texto_rcp(ts, "0.10");
  ASSERT_NE(t, nullptr);
  EXPECT_NEAR(t->factor, 0.1, 1e-9);
  EXPECT_NEAR(t->y, kY0 - 2 * kR - (kR + 4 * 0.2 * 0.1) / 2.0, 1e-4);
  // A text that fits keeps the factor 1.
  EXPECT_EQ(busca_texto_rcp(ts, "SECCION")->factor, 1.0);
}

TEST_F(PruebaReplanteoCables, CuadroLeidoDeLosArchivosDeLaObra) {
  // The joined two-span job, with a cable geometry file in which family 1 lies at 0.5 over the
  // first span and family 2 at 0.7 over the second (0 elsewhere: no cable there).
  prepara_obra_tablero();
  std::vector<std::string> prl = {"DEFINICION GEOMETRICA DEL PRETENSADO", "**DEF_GEOM_PRET"};
  for (int fa = 1; fa <= 2; ++fa) {
    prl.push_back("Cable nº " + std::to_string(fa));
    for (int p = 1; p <= kPuntosObraTablero; ++p) {
      const bool en_vano = fa == 1 ? p <= 9 : p >= 9;
      prl.push_back(std::to_string(p) + " " + (en_vano ? (fa == 1 ? "-0.5" : "-0.7") : "0.0") +
                    " 0.0");
    }
  }
  escribe_lineas_tablero("obra.PRL", prl);
  Reg_LucesTablero luces;
  dibuja_cuadro_replanteo_cables(f, 0.6, *familias, cable_px, atrib, extremos, 2,
                                 kPuntosObraTablero, kVanosObraTablero, kDivisionesObraTablero,
                                 luces, kMaxVanosTablero);
  const auto ls = lineas();
  ASSERT_GE(ls.size(), 2u);
  EXPECT_EQ(ls.front(), "REM CUADRO.REPLANTEO");
  EXPECT_EQ(ls.back(), "REM FINAL.CUADRO.REPLANTEO");
  EXPECT_TRUE(memo_tiene_tablero("DIbujando Cuadro de Replanteo"));
  EXPECT_EQ(memo_tablero.back(), "<borra>");
  const auto ts = textos_rcp(ls);
  // Seventeen points 3.75 apart, the last at the deck end.
  EXPECT_NE(busca_texto_rcp(ts, "17"), nullptr);
  EXPECT_EQ(busca_texto_rcp(ts, "18"), nullptr);
  EXPECT_NE(busca_texto_rcp(ts, "3.75"), nullptr);
  EXPECT_NE(busca_texto_rcp(ts, "60.00"), nullptr);
  // Both families meet at the pier (point 9): nine values each, eight " - " each.
  EXPECT_NE(busca_texto_rcp(ts, "0.500", 9), nullptr);
  EXPECT_EQ(busca_texto_rcp(ts, "0.500", 10), nullptr);
  EXPECT_NE(busca_texto_rcp(ts, "0.700", 9), nullptr);
  EXPECT_NE(busca_texto_rcp(ts, " - ", 16), nullptr);
  EXPECT_EQ(busca_texto_rcp(ts, " - ", 17), nullptr);
  EXPECT_NE(busca_texto_rcp(ts, "FAMILIA-2"), nullptr);
  EXPECT_NEAR(extremos[2], kY0 - 5 * kR, 1e-12);
}

}  // namespace
