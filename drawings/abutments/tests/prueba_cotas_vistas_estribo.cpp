// The dimension chains of the abutment views: the list engine (kinds, anchors, chains, rows, the
// zero rule) and the thirteen view lists, read back from the entity file and checked against
// positions worked out by hand from the dimension settings below.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "drawings/abutments/cotas_vistas_estribo.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "dxf/entidades_dxf.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "dxf/tests/ayuda_entidades_dxf.hpp"

namespace {

// Dimension settings of the fixture: offset A0 0.10, overshoot A1 0.05, tick 0.04, row 1 at
// SP_0 0.50 from the anchor, text gap 0.02, text height 0.10; scale 1. Row r lies at
// 0.5 + 0.3·(r − 1), so the dimension line of row r is 0.6 + 0.3·(r − 1) from the anchor.
constexpr double kCveTol = 1e-4;
constexpr double kCveA1 = 0.05;
double separacion_fila_cve(int fila) { return 0.6 + 0.3 * (fila - 1); }

// One dimension as it should come out: kind, anchor, length, row.
struct cota_esperada_cve {
  char clase;
  double X, Y, d;
  int fila;
};

std::string texto_cve(double d) {
  char b[32];
  std::snprintf(b, sizeof b, "%.2f", d);
  return b;
}

// Each primitive writes six entities: three lines, two ticks and the text; the second line is the
// dimension line. Checks the written groups against the expected dimensions, in order.
void compara_cotas_cve(const std::vector<EntidadDxfLeida>& e,
                       const std::vector<cota_esperada_cve>& esperadas, const std::string& que) {
  ASSERT_EQ(e.size(), 6 * esperadas.size()) << que;
  for (std::size_t i = 0; i < esperadas.size(); ++i) {
    const cota_esperada_cve& c = esperadas[i];
    const EntidadDxfLeida& linea = e[6 * i + 1];
    const EntidadDxfLeida& texto = e[6 * i + 5];
    const std::string donde = que + " cota " + std::to_string(i + 1);
    const double s = separacion_fila_cve(c.fila);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    switch (c.clase) {
      case 'L':
      case 'R':
        x1 = x2 = c.X + (c.clase == 'L' ? -s : s);
        y1 = c.Y + kCveA1;
        y2 = c.Y - c.d - kCveA1;
        break;
      default:
        y1 = y2 = c.Y + (c.clase == 'T' ? s : -s);
        x1 = c.X - kCveA1;
        x2 = c.X + c.d + kCveA1;
    }
    EXPECT_EQ(linea.tipo, "LINE") << donde;
    EXPECT_NEAR(linea.x1, x1, kCveTol) << donde;
    EXPECT_NEAR(linea.y1, y1, kCveTol) << donde;
    EXPECT_NEAR(linea.x2, x2, kCveTol) << donde;
    EXPECT_NEAR(linea.y2, y2, kCveTol) << donde;
    EXPECT_EQ(texto.tipo, "TEXT") << donde;
    EXPECT_EQ(texto.texto, texto_cve(c.d)) << donde;
  }
  for (const EntidadDxfLeida& x : e) EXPECT_EQ(x.capa, "ACOTACION") << que;
}

class CotasVistasEstribo : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_ajustes_dxf();
    reinicia_contador_entidades_dxf();
    EscalaDibujo = 1.0;
    const char* valores[] = {"0.10", "0.05", "0.04", "0.50", "0.02", "0.10", "1", "2", "3"};
    for (int i = 0; i < 9; ++i) AjustesDXF.FijaTexto("Edit" + std::to_string(414 + i), valores[i]);
    // The logical layer "COTAS" goes to the fourth slot, named "ACOTACION".
    AjustesDXF.FijaTexto("ComboBox4", "Layer 3");
    AjustesDXF.FijaTexto("Label448", "ACOTACION");
    atributos = Reg_AtribDXF{};
    atributos.Capa = "CONTORNO";
    limites = TExtremosDibujoEst{};
    limites.x_min = -3.0;
    limites.y_min = -4.0;
    limites.x_max = 9.0;
    limites.y_max = 14.0;
    borra_memo_menu();
    unsetenv("GOLT_DEPURACION");
  }
  void TearDown() override {
    unsetenv("GOLT_DEPURACION");
    reinicia_ajustes_dxf();
    reinicia_contador_entidades_dxf();
    borra_memo_menu();
    PruebaConCarpeta::TearDown();
  }

  std::vector<EntidadDxfLeida> dibuja(const std::function<void(TArchivoTexto&)>& e) {
    TArchivoTexto f;
    f.asigna("cotas.tmf");
    EXPECT_TRUE(f.crea());
    e(f);
    f.cierra();
    return lee_entidades_dxf(lineas_dxf_leidas(lee_bytes("cotas.tmf")));
  }

  void pon(int k, double x, double y) {
    puntos.Ptos_x[k] = x;
    puntos.Ptos_y[k] = y;
  }

  // Every point k at (0.5 + 0.01·k, 50 − 0.007·k): any two points differ in X and in Y.
  void llena_puntos_distintos() {
    for (int k = 1; k <= 2000; ++k) pon(k, 0.5 + 0.01 * k, 50.0 - 0.007 * k);
  }
  double X(int k) const { return puntos.Ptos_x[k]; }
  double Y(int k) const { return puntos.Ptos_y[k]; }

  Ptos puntos;
  TExtremosDibujoEst limites;
  Reg_AtribDXF atributos;
};

using Vista = vista_cotas_estribo;

constexpr int kMin = kCotaMinimo;
constexpr int kMax = kCotaMaximo;
constexpr int kOri = kCotaOrigen;
constexpr int kCad = kCotaEncadenada;

}  // namespace

// Points: P1 (2, 10), P2 (2, 7.5), P3 (5, 7.5), P5 (−1, 3); frame −3, −4, 9, 14; origin (1.5, 11).
TEST_F(CotasVistasEstribo, LaListaSeEscribeDesdeSusAnclasEnSusFilas) {
  pon(1, 2.0, 10.0);
  pon(2, 2.0, 7.5);
  pon(3, 5.0, 7.5);
  pon(5, -1.0, 3.0);
  struct Caso {
    const char* nombre;
    std::vector<cota_vista_estribo> lista;
    std::vector<cota_esperada_cve> esperadas;
  };
  const std::vector<Caso> casos = {
      {"cada clase y fila; puntos cambiados; a traves de x = 0",
       {{'L', 1, 2, 1, 1, 1, true},
        {'R', 2, 1, 3, 1, 2, true},
        {'T', 3, 1, 1, kMax, 3, true},
        {'B', 5, 3, kMin, kMin, 4, true}},
       {{'L', 2, 10, 2.5, 1}, {'R', 5, 10, 2.5, 2}, {'T', 2, 14, 3, 3}, {'B', -3, -4, 6, 4}}},
      {"origen y maximos del marco",
       {{'L', 1, 2, kMin, kOri, 1, false},
        {'T', 1, 3, kOri, kMax, 1, false},
        {'R', 1, 5, kMax, 3, 1, false}},
       {{'L', -3, 11, 2.5, 1}, {'T', 1.5, 14, 3, 1}, {'R', 9, 7.5, 7, 1}}},
      // The second is skipped for its zero length, yet the chain goes on from its anchor Y5.
      {"cadena vertical que sigue desde una cota saltada por cero",
       {{'L', 1, 2, kMin, 1, 1, true},
        {'L', 3, 2, kMin, 5, 1, true},
        {'L', 1, 5, kMin, kCad, 1, true}},
       {{'L', -3, 10, 2.5, 1}, {'L', -3, 3, 7, 1}}},
      {"cadena horizontal de su propia clase",
       {{'B', 1, 3, 1, 1, 1, true},
        {'T', 5, 1, 5, 5, 1, true},
        {'B', 5, 1, kCad, 2, 1, true},
        {'T', 3, 1, kCad, 3, 2, true}},
       {{'B', 2, 10, 3, 1}, {'T', -1, 3, 3, 1}, {'B', 5, 7.5, 3, 1}, {'T', 2, 7.5, 3, 2}}},
      {"cero: saltada o dibujada; la fija 0.1 siempre",
       {{'T', 1, 2, 1, 1, 1, true},
        {'R', 3, 2, 3, 3, 1, false},
        {'L', kCotaFija, 0, 2, 2, 1, false},
        {'L', 7, 8, 7, 7, 1, true},
        {'B', 7, 8, 7, 7, 1, false}},
       {{'R', 5, 7.5, 0, 1}, {'L', 2, 7.5, 0.1, 1}, {'B', 0, 0, 0, 1}}},
  };
  for (const Caso& c : casos) {
    atributos.Capa = "CONTORNO";
    const auto e = dibuja([&](TArchivoTexto& f) {
      acota_vista_estribo(f, limites, puntos, atributos, 1.5, 11.0, c.lista, "prueba");
    });
    compara_cotas_cve(e, c.esperadas, c.nombre);
  }
}

// With every point distinct no length is zero and the whole list is written; with the table as
// the driver cleared it only the dimensions drawn whatever their length are.
TEST_F(CotasVistasEstribo, CadaVistaEscribeSuListaYSaltaLosCerosQueDice) {
  struct Caso {
    const char* nombre;
    Vista vista;
    std::size_t todas, con_tabla_vacia;
  };
  const std::vector<Caso> casos = {
      {"frontal EC1", Vista::alzado_frontal_EC1, 21, 2},
      {"frontal EC2", Vista::alzado_frontal_EC2, 19, 2},
      {"frontal EAB", Vista::alzado_frontal_EAB, 18, 2},
      {"frontal SAB", Vista::alzado_frontal_SAB, 19, 2},
      {"frontal EFL", Vista::alzado_frontal_EFL, 13, 13},
      {"lateral A1 ALE", Vista::alzado_lateral_A1_ALE, 17, 17},
      {"lateral A3 ALE", Vista::alzado_lateral_A3_ALE, 17, 7},
      {"lateral A1 MVL", Vista::alzado_lateral_A1_MVL, 12, 9},
      {"lateral A3 MVL", Vista::alzado_lateral_A3_MVL, 12, 3},
      {"lateral A1 A+M", Vista::alzado_lateral_A1_AM, 17, 10},
      {"lateral A3 A+M", Vista::alzado_lateral_A3_AM, 17, 7},
      {"planta", Vista::planta, 21, 11},
      {"secciones", Vista::secciones, 19, 14},
  };
  const auto textos = [](const std::vector<EntidadDxfLeida>& e) {
    std::size_t n = 0;
    for (const EntidadDxfLeida& x : e) n += x.tipo == "TEXT" ? 1 : 0;
    return n;
  };
  for (const Caso& c : casos) {
    puntos = Ptos{};
    auto e = dibuja([&](TArchivoTexto& f) {
      acota_vista_estribo(f, limites, puntos, atributos, 1.5, 11.0, c.vista);
    });
    EXPECT_EQ(e.size(), 6 * c.con_tabla_vacia) << c.nombre;
    EXPECT_EQ(textos(e), c.con_tabla_vacia) << c.nombre;
    llena_puntos_distintos();
    e = dibuja([&](TArchivoTexto& f) {
      acota_vista_estribo(f, limites, puntos, atributos, 1.5, 11.0, c.vista);
    });
    EXPECT_EQ(textos(e), c.todas) << c.nombre;
    EXPECT_EQ(e.size(), 6 * c.todas) << c.nombre;
  }
}

// Dimensions of the real lists at their hand positions (every point distinct, so the n-th
// dimension written is the n-th of the list).
TEST_F(CotasVistasEstribo, LasListasDeLasVistasAnclanDondeDicen) {
  llena_puntos_distintos();
  struct Caso {
    const char* nombre;
    Vista vista;
    int numero;  // of the dimension in its list, from 1
    cota_esperada_cve cota;
  };
  const double y0 = 11.0, x0 = 1.5;
  const std::vector<Caso> casos = {
      // Row 2 at the lower-left corner's X, from the top of the body.
      {"EC1 1", Vista::alzado_frontal_EC1, 1, {'L', X(1037), Y(1014), Y(1014) - Y(1015), 2}},
      {"EC1 3 encadenada",
       Vista::alzado_frontal_EC1,
       3,
       {'L', X(1037), Y(1014) - (Y(1014) - Y(1015)) - (Y(1015) - Y(1016)), Y(1036) - Y(1037), 2}},
      // The top dimension of EC2 measures the body's width from X1014, as EC1.
      {"EC2 5", Vista::alzado_frontal_EC2, 5, {'T', X(1014), Y(1014), X(1020) - X(1014), 1}},
      {"EFL 1 en y0", Vista::alzado_frontal_EFL, 1, {'L', -3, y0, Y(1014) - Y(1015), 1}},
      {"EFL 4 en x0", Vista::alzado_frontal_EFL, 4, {'T', x0, 14, X(1014) - X(10), 1}},
      {"EAB 18 fija", Vista::alzado_frontal_EAB, 18, {'R', X(1018), Y(1018), 0.1, 1}},
      {"A1 MVL 3 al maximo, encadenada",
       Vista::alzado_lateral_A1_MVL,
       3,
       {'R', 9, Y(50) - (Y(50) - Y(57)), Y(45) - Y(57), 1}},
      {"A3 ALE 12 encadenada",
       Vista::alzado_lateral_A3_ALE,
       12,
       {'T', X(82) + (X(84) - X(82)), 14, X(72) - X(71), 2}},
      {"planta 19 fila 4", Vista::planta, 19, {'B', X(112), Y(113), X(113) - X(112), 4}},
      {"planta 20 fila 3", Vista::planta, 20, {'B', X(113), Y(113), X(114) - X(113), 3}},
  };
  for (const Caso& c : casos) {
    const auto e = dibuja([&](TArchivoTexto& f) {
      acota_vista_estribo(f, limites, puntos, atributos, x0, y0, c.vista);
    });
    ASSERT_GE(e.size(), 6u * c.numero) << c.nombre;
    const std::vector<EntidadDxfLeida> grupo(e.begin() + 6 * (c.numero - 1),
                                             e.begin() + 6 * c.numero);
    compara_cotas_cve(grupo, {c.cota}, c.nombre);
  }
}

// The top dimension of EC2 measures X1020 − X1014 and never the X of point 1010, which no sheet
// sets.
TEST_F(CotasVistasEstribo, LaCotaSuperiorDeEC2MideElCuerpoYNoUnPuntoSinFijar) {
  pon(1014, 2.0, 5.0);
  pon(1020, 9.0, 5.0);
  const auto e = dibuja([&](TArchivoTexto& f) {
    acota_vista_estribo(f, limites, puntos, atributos, 0.0, 0.0, Vista::alzado_frontal_EC2);
  });
  std::vector<EntidadDxfLeida> superior;
  for (std::size_t i = 0; i + 5 < e.size(); i += 6) {
    if (e[i + 1].y1 > 5.0 && e[i + 1].y1 == e[i + 1].y2)
      superior.assign(e.begin() + i, e.begin() + i + 6);
  }
  compara_cotas_cve(superior, {{'T', 2.0, 5.0, 7.0, 1}}, "EC2 superior");
}

// With the debug listings asked for, each point a list reads that still holds (0, 0) gets one memo
// line; without them, none.
TEST_F(CotasVistasEstribo, LaDepuracionNombraLosPuntosSinFijarUnaVez) {
  llena_puntos_distintos();
  pon(1037, 0.0, 0.0);
  pon(1010, 0.0, 0.0);
  dibuja([&](TArchivoTexto& f) {
    acota_vista_estribo(f, limites, puntos, atributos, 0.0, 0.0, Vista::alzado_frontal_EC2);
  });
  EXPECT_TRUE(LineasMenu.empty());
  setenv("GOLT_DEPURACION", "1", 1);
  dibuja([&](TArchivoTexto& f) {
    acota_vista_estribo(f, limites, puntos, atributos, 0.0, 0.0, Vista::alzado_frontal_EC2);
  });
  EXPECT_EQ(LineasMenu,
            std::vector<std::string>{"acota_alzado_frontal_EC2: punto 1037 sin fijar (0, 0)"});
}
