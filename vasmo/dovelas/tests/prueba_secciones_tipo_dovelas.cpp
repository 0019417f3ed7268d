// The deck section as stacked trapezoids (outer contour minus the void), the .TRP listing and the
// pier section types.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "vasmo/dovelas/secciones_tipo_dovelas.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"

namespace {

using Punto = std::pair<double, double>;

// Shoelace formula: the modulo closes the polygon by joining the last point to the first, and the
// absolute value makes the result independent of the direction of travel. An empty list gives 0.
double area_poligono(const std::vector<Punto>& p) {
  double a = 0.0;
  for (size_t i = 0; i < p.size(); ++i) {
    const Punto& u = p[i];
    const Punto& v = p[(i + 1) % p.size()];
    a += u.first * v.second - v.first * u.second;
  }
  return std::abs(a) / 2.0;
}

// Polygon of a stack of symmetric trapezoids (depth y downward from y0): the right side going
// down, then the left side going up; a width jump between trapezoids is a horizontal step.
std::vector<Punto> poligono_pila(double y0, const std::vector<std::vector<double>>& trapecios) {
  std::vector<Punto> derecha;
  double y = y0;
  for (const auto& t : trapecios) {  // {bs, bi, ht}
    derecha.push_back({t[0] / 2, -y});
    // Depth accumulates from one trapezoid to the next, so the stack has no gaps and only its
    // first level is given.
    y += t[2];
    derecha.push_back({t[1] / 2, -y});
  }
  std::vector<Punto> p = derecha;
  // The left side is walked in reverse so that the outline does not cross itself; in the same
  // order as the right side the signed areas would partly cancel.
  for (auto it = derecha.rbegin(); it != derecha.rend(); ++it)
    p.push_back({-it->first, it->second});
  return p;
}

// Shifts a 0-based list to parameters 1 to 8: four widths from the top down, then four heights.
// The list must hold at least eight values, since they are read without a check.
ParametrosSeccionDovelas parametros(std::vector<double> v) {
  ParametrosSeccionDovelas p;
  for (int i = 1; i <= 8; ++i) p[i] = v[i - 1];
  return p;
}

// Builds a void from rows {bs, bi, ht}, moving them to the 1-based arrays. An empty list leaves
// num_trapecios at 0, which the tests use as "no void".
aligeramiento hueco(double y0, const std::vector<std::vector<double>>& trapecios) {
  aligeramiento a;
  a.y0 = y0;
  a.num_trapecios = static_cast<int>(trapecios.size());
  for (int j = 1; j <= a.num_trapecios; ++j) {
    a.bs[j] = trapecios[j - 1][0];
    a.bi[j] = trapecios[j - 1][1];
    a.ht[j] = trapecios[j - 1][2];
  }
  return a;
}

// Mean width times height over entries 1 to num; whatever the table holds beyond num does not
// count.
double area_trapecios(const tabla_trapecios& r) {
  double a = 0.0;
  for (int i = 1; i <= r.num; ++i) a += (r.t[i].bs + r.t[i].bi) / 2 * r.t[i].ht;
  return a;
}

class PruebaSeccionesTipoDovelas : public PruebaConCarpeta {
 protected:
  // The combination of contour and void takes no file name, yet it writes PUENTE.TRP; these
  // globals say where, and the folder needs its final backslash.
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    ArchivoVmr = sistema("PUENTE.VMR");
    CarpetaVmr = sistema() + "\\";
    NombreVmr = "PUENTE";
  }
  // The globals outlive the test, so they are emptied to keep this folder's names from reaching
  // the next one.
  void TearDown() override {
    ArchivoVmr.clear();
    CarpetaVmr.clear();
    NombreVmr.clear();
    PruebaConCarpeta::TearDown();
  }
  // Gives `escritor` an open file and reads the result back only after closing it, so that
  // everything written is on disk.
  std::vector<std::string> escribe(const std::function<void(TArchivoTexto&)>& escritor) {
    TArchivoTexto f;
    f.asigna(sistema("SALIDA.TXT"));
    EXPECT_TRUE(f.crea());
    escritor(f);
    f.cierra();
    return lineas_host(host("SALIDA.TXT"));
  }
};

// A box deck: top slab 12 m wide, webs down to a 6 m bottom flange.
const std::vector<double> kCajon = {12.0, 7.0, 6.5, 6.0, 0.25, 0.5, 2.0, 0.3};

// The same box as kCajon written out by hand: the first width serves twice, and each later
// trapezoid starts with the width at which the one above ends. Total depth 3.05 m, area 3 + 4.75 +
// 13.5 + 1.875 = 23.125 m2.
std::vector<Punto> contorno_cajon() {
  return poligono_pila(0.0, {{12, 12, 0.25}, {12, 7, 0.5}, {7, 6.5, 2.0}, {6.5, 6, 0.3}});
}

// The written slabs hold the area of the outline: outer contour minus the void, whatever the void
// (jumps between its trapezoids, a trapezoid sitting on a boundary of the contour).
TEST_F(PruebaSeccionesTipoDovelas, AreaDeLosTrapeciosIgualAlDelContorno) {
  struct Caso {
    const char* nombre;
    double y0;
    std::vector<std::vector<double>> hueco;
  } casos[] = {
      {"sin hueco", 0.0, {}},
      {"un trapecio", 0.3, {{4.0, 4.0, 1.0}}},
      {"desde la losa superior", 0.25, {{5.0, 4.0, 0.5}, {4.0, 4.0, 1.5}, {4.0, 3.0, 0.5}}},
      {"saltos de ancho",
       0.4,
       {{3.0, 3.2, 0.4}, {4.0, 4.2, 0.5}, {3.0, 3.0, 0.5}, {5.0, 2.0, 0.6}}},
      {"salto pequeño sin transicion", 0.5, {{4.0, 4.0, 0.6}, {4.008, 3.0, 0.8}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    tabla_trapecios r;
    combina_contorno_aligeramiento(parametros(kCajon), hueco(c.y0, c.hueco), r);
    double esperada = area_poligono(contorno_cajon());
    // For "un trapecio" the void takes 4 * 1 = 4 m2, leaving 23.125 - 4 = 19.125.
    if (!c.hueco.empty()) esperada -= area_poligono(poligono_pila(c.y0, c.hueco));
    // The tolerance leaves room for the trapezoids 1e-6 m high that close the void and bridge its
    // jumps, which alter the area slightly.
    EXPECT_NEAR(area_trapecios(r), esperada, 1e-4);
    // Those thin pieces must not come out as slabs of their own: everything up to 1e-5 m high is
    // dropped.
    for (int i = 1; i <= r.num; ++i) EXPECT_GT(r.t[i].ht, 1e-5) << i;
  }
}

TEST_F(PruebaSeccionesTipoDovelas, SinHuecoQuedanLasLosasDelContorno) {
  tabla_trapecios r;
  combina_contorno_aligeramiento(parametros(kCajon), aligeramiento{}, r);
  ASSERT_EQ(r.num, 4);
  // Columns bs, bi, ht and yt; the last is the sum of the heights above, for example 0.25 + 0.5 +
  // 2.0 = 2.75.
  const double esperado[4][4] = {
      {12, 12, 0.25, 0}, {12, 7, 0.5, 0.25}, {7, 6.5, 2.0, 0.75}, {6.5, 6, 0.3, 2.75}};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_NEAR(r.t[i].bs, esperado[i - 1][0], 1e-12) << i;
    EXPECT_NEAR(r.t[i].bi, esperado[i - 1][1], 1e-12) << i;
    EXPECT_NEAR(r.t[i].ht, esperado[i - 1][2], 1e-12) << i;
    EXPECT_NEAR(r.t[i].yt, esperado[i - 1][3], 1e-12) << i;
  }
  // A slab of height 0 disappears.
  combina_contorno_aligeramiento(parametros({12, 7, 6.5, 6, 0.25, 0.5, 2.0, 0.0}), {}, r);
  EXPECT_EQ(r.num, 3);
}

// A void of one trapezoid inside a rectangle: the net width is the outer width minus 4 between
// depths 0.3 and 1.3, the full width elsewhere.
TEST_F(PruebaSeccionesTipoDovelas, HuecoDeUnTrapecioRestaSuAncho) {
  tabla_trapecios r;
  combina_contorno_aligeramiento(parametros({6, 6, 6, 6, 0.5, 0.5, 0.5, 0.5}),
                                 hueco(0.3, {{4.0, 4.0, 1.0}}), r);
  for (int i = 1; i <= r.num; ++i) {
    // Sampling at mid-height keeps the check clear of the slab boundaries, where the width jumps.
    const double medio = r.t[i].yt + r.t[i].ht / 2;
    const double esperado = (medio > 0.3 && medio < 1.3) ? 2.0 : 6.0;
    SCOPED_TRACE(medio);
    EXPECT_NEAR(r.t[i].bs, esperado, 1e-9);
    EXPECT_NEAR(r.t[i].bi, esperado, 1e-9);
  }
  // The rectangle is 6 m wide and 2 m deep, 12 m2, and the void takes 4 * 1 m2.
  EXPECT_NEAR(area_trapecios(r), 12.0 - 4.0, 1e-5);
}

TEST_F(PruebaSeccionesTipoDovelas, CierreYTransicionesDelHueco) {
  aligeramiento a = hueco(0.3, {{4.0, 4.0, 1.0}});
  // Closing adds a trapezoid 1e-6 high at each end, widening from 0 to 4 and narrowing from 4 to
  // 0. y0 rises by the same 1e-6, so the void's own trapezoid still starts at 0.3.
  cierra_aligeramiento(a);
  ASSERT_EQ(a.num_trapecios, 3);
  EXPECT_NEAR(a.y0, 0.3 - 1e-6, 1e-15);
  EXPECT_EQ(a.bs[1], 0.0);
  EXPECT_EQ(a.bi[1], 4.0);
  EXPECT_EQ(a.ht[1], 1e-6);
  EXPECT_EQ(a.bs[3], 4.0);
  EXPECT_EQ(a.bi[3], 0.0);
  EXPECT_EQ(a.ht[3], 1e-6);
  aligeramiento vacio;
  // A void without trapezoids gets no closing ones and stays empty.
  cierra_aligeramiento(vacio);
  EXPECT_EQ(vacio.num_trapecios, 0);

  aligeramiento t = hueco(0.3, {{4.0, 3.0, 1.0}, {5.0, 5.0, 1.0}});
  // The jump from 3 to 5 after trapezoid 1 becomes a trapezoid of its own. Its 1e-6 of height
  // comes out of trapezoid 1, so the two together still take 1 m, and the old second one moves to
  // place 3.
  inserta_trapecio_transicion(1, t);
  ASSERT_EQ(t.num_trapecios, 3);
  EXPECT_NEAR(t.ht[1], 1.0 - 1e-6, 1e-15);
  EXPECT_EQ(t.bs[2], 3.0);
  EXPECT_EQ(t.bi[2], 5.0);
  EXPECT_EQ(t.ht[2], 1e-6);
  EXPECT_EQ(t.bs[3], 5.0);

  // The combination inserts a transition only for a jump above 0.01 (the listing's interior
  // table: closing trapezoids, the void's own and the transitions).
  auto interior = [&](double salto) {
    tabla_trapecios r;
    combina_contorno_aligeramiento(parametros(kCajon),
                                   hueco(0.5, {{4.0, 4.0, 0.6}, {4.0 + salto, 3.0, 0.8}}), r);
    const auto l = lineas_host(host("PUENTE.TRP"));
    int inicio = 0;
    while (inicio < static_cast<int>(l.size()) && l[inicio] != "  CONTORNO INTERIOR ") ++inicio;
    int n = 0;
    // The first row comes four lines after the heading, and an empty line ends the table. If the
    // heading is not found the count is 0.
    for (int i = inicio + 4; i < static_cast<int>(l.size()) && !l[i].empty(); ++i) ++n;
    return n;
  };
  // Two closing trapezoids, two of the void and one transition; at the limit of 0.01 or under it,
  // whether widening or narrowing, the transition is left out.
  EXPECT_EQ(interior(0.02), 5);
  EXPECT_EQ(interior(0.01), 4);
  EXPECT_EQ(interior(-0.009), 4);
}

// The partition of the depth sort is kept as it is: equal depths end in its order.
TEST_F(PruebaSeccionesTipoDovelas, OrdenacionPorProfundidadConEmpates) {
  TrapeciosDovelas t;
  const double yt[] = {2, 1, 2, 1, 2};
  // bs holds the original place as a label, so the result shows how ties were arranged.
  for (int i = 1; i <= 5; ++i) t[i] = {static_cast<double>(i), 0.0, 0.0, yt[i - 1]};
  ordena_trapecios_profundidad(1, 5, t);
  // Depth 1 gives 4, 2 and depth 2 gives 5, 1, 3; a stable sort would give 2, 4, 1, 3, 5 and fail
  // here.
  const double orden[] = {4, 2, 5, 1, 3};
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(t[i].bs, orden[i - 1]) << i;

  tabla_trapecios nulos;
  nulos.num = 4;
  nulos.t[1] = {1, 1, 1.0, 0};
  nulos.t[2] = {2, 2, 0.0, 1};
  nulos.t[3] = {3, 3, 1e-5, 1};
  nulos.t[4] = {4, 4, 2e-5, 1};
  // A height of exactly 1e-5 is removed as well, 2e-5 stays, and the survivors close up: the
  // fourth entry ends in place 2.
  elimina_trapecios_nulos(nulos);
  ASSERT_EQ(nulos.num, 2);
  EXPECT_EQ(nulos.t[1].bs, 1);
  EXPECT_EQ(nulos.t[2].bs, 4);
}

TEST_F(PruebaSeccionesTipoDovelas, AnchoDelContornoEnUnLimiteTomaElTrapecioSuperior) {
  tabla_trapecios e;
  calcula_contorno_exterior(parametros(kCajon), e);
  EXPECT_EQ(ancho_contorno_profundidad(4, e.t, 0.25, 0.0), 12.0);
  EXPECT_EQ(ancho_contorno_profundidad(4, e.t, 0.75, 0.0), 7.0);
  // 1.75 lies 1 m down the 2 m web that narrows from 7 to 6.5, so half the change applies: 6.75.
  EXPECT_NEAR(ancho_contorno_profundidad(4, e.t, 1.75, 0.0), 6.75, 1e-12);
  EXPECT_EQ(ancho_contorno_profundidad(4, e.t, 3.05, 0.0), 6.0);
  // The bottom edge at 3.05 still belongs to the contour; past it, or above the top, the width is
  // 0.
  EXPECT_EQ(ancho_contorno_profundidad(4, e.t, 3.06, 0.0), 0.0);
  EXPECT_EQ(ancho_contorno_profundidad(4, e.t, -0.01, 0.0), 0.0);
}

TEST_F(PruebaSeccionesTipoDovelas, SeccionTipoDelTableroYListado) {
  const auto l = escribe([](TArchivoTexto& f) {
    escribe_seccion_tipo_tablero(f, 7, parametros(kCajon), aligeramiento{}, 12.5);
  });
  // Dimensions come in metres and are written in centimetres: the 12 m slab of 0.25 m appears as
  // 1200.000 and 25.000.
  const std::vector<std::string> esperadas = {
      "",
      "/Barra del Tablero Nº7  x Inicio Dovela: 12.50",
      " *HORMIGON",
      "1         número de partes de hormigón -> contorno y aligeramiento (área negativa)",
      "    4 300000.00  3.0 -3.00  0.00 300  1   Ec28,curing period,time of hardened,ys,"
      "distance between fibres,concrete composition number",
      "1200.000 1200.000   25.000",
      "1200.000  700.000   50.000",
      " 700.000  650.000  200.000",
      " 650.000  600.000   30.000",
      " *ACERO_ESTRUCTURAL",
      "2100000   Es [kg/cm2]",
      "0        número de perfiles de acero estructural",
      " *ACERO_PASIVO",
      "2100000   Es [kg/cm2]",
      "0         número de capas de armadura pasiva",
      ""};
  // Files are Windows-1252: compare through the system's reading of the file.
  TArchivoTexto f;
  f.asigna(sistema("SALIDA.TXT"));
  ASSERT_TRUE(f.abre_lectura());
  for (const std::string& e : esperadas) EXPECT_EQ(f.lee_linea(), e);
  // Together with the loop this proves that the file has exactly these lines and none after them.
  EXPECT_TRUE(f.fin_archivo());
  f.cierra();
  EXPECT_EQ(l.size(), esperadas.size());

  // Writing the section type also leaves the .TRP listing of the combination behind.
  const auto trp = lineas_host(host("PUENTE.TRP"));
  ASSERT_GE(trp.size(), 8u);
  EXPECT_EQ(trp[0], ArchivoVmr);
  EXPECT_EQ(trp[1], "");
  EXPECT_EQ(trp[2], std::string(80, '-'));
  EXPECT_EQ(trp[3], "  CONTORNO EXTERIOR ");
  EXPECT_EQ(trp[4], "  Trapecio      bs        bi       ht      yt       yi");
  EXPECT_EQ(trp[5], "                [m]       [m]      [m]     [m]      [m]");
  EXPECT_EQ(trp[7], "       1     12.00     12.00      0.25  0.000000      0.25");
}

TEST_F(PruebaSeccionesTipoDovelas, SeccionTipoDePila) {
  auto trapecios = [&](char tipo) {
    const auto l = escribe([&](TArchivoTexto& f) {
      escribe_seccion_tipo_pila(f, "Pila 1 barra 2", tipo, 6.0, 5.0, 4.0, 3.4, 10.0);
    });
    return l;
  };
  const auto r = trapecios('R');
  ASSERT_EQ(r.size(), 16u);
  EXPECT_EQ(r[1], "/Pila 1 barra 2");
  EXPECT_EQ(r[4],
            "  3 300000.00  3.0 12.000 0.00 300  3   /Ec28,curing period,time of hardened,"
            "ys,distance between fibres,concrete composition number");
  // For 'R' the hollow section becomes three rectangles: walls of (4.0 - 3.4) / 2 = 0.3 m at full
  // width, and between them the net width 6 - 5 = 1 m over 3.4 m.
  EXPECT_EQ(r[5], " 600.000  600.000   30.000");
  EXPECT_EQ(r[6], " 100.000  100.000  340.000");
  EXPECT_EQ(r[7], " 600.000  600.000   30.000");
  // These lines hold the raw Windows-1252 bytes, so the accented letter is compared by its code.
  EXPECT_EQ(r[10], "1         n\xfamero de perfiles de acero estructural");
  EXPECT_EQ(r[11], "0 0 1 1 0 0");
  const auto h = trapecios('h');
  ASSERT_EQ(h.size(), 16u);
  // For 'h' the first rectangle takes the last dimension, 10 m, as its width, and the middle one
  // is 6 m wide.
  EXPECT_EQ(h[5], "1000.000 1000.000   30.000");
  EXPECT_EQ(h[6], " 600.000  600.000  340.000");
  // 'C' writes four lines in all, so it ends before the place where the other types put their
  // trapezoids.
  EXPECT_EQ(trapecios('C').size(), 4u);
}

TEST_F(PruebaSeccionesTipoDovelas, DimensionesALoLargoDeLaPila) {
  double d = 0.0;
  interpola_dimension_pila(d, 0.0, 40.0, 5.0, 7.0);
  EXPECT_EQ(d, 5.0);
  interpola_dimension_pila(d, 40.0, 40.0, 5.0, 7.0);
  EXPECT_EQ(d, 7.0);
  // A quarter of the way along: 5 + (7 - 5) * 10 / 40 = 5.5.
  interpola_dimension_pila(d, 10.0, 40.0, 5.0, 7.0);
  EXPECT_DOUBLE_EQ(d, 5.5);
  dimension_pila_talud(d, 40.0, 40.0, 0.02, 4.0);
  EXPECT_EQ(d, 4.0);
  // The slope counts on both faces: at the far end of the 40 m the dimension is 4 + 2 * 0.02 * 40
  // = 5.6.
  dimension_pila_talud(d, 0.0, 40.0, 0.02, 4.0);
  EXPECT_DOUBLE_EQ(d, 5.6);
}

}  // namespace
