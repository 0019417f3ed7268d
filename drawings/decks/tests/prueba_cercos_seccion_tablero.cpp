// The stirrups of deck cross-sections and the diaphragm detail, checked on the CDL lines they
// write against sections sketched by hand.
//
// Solid section: bottom face X7 = 1.0 .. X6 = 3.1 at Y7 = -1.2, top Y1 = 0, edge underside
// Y10 = -0.2 (B = 0.2). Four stirrups: legs every 0.3 from 1.0 to 3.1, tops at -0.05, the lower
// view 9 - 1.2 = 7.8 below.
// Voided section: top 0 .. 10 (half width 5) at 0, B = 0.2, bottom face 1.0 .. 9.0 at -1.2, left
// web top X8 = 0.7 at -0.3 (side slope 0.3 / 0.9). Three voids 1.0 wide at -2.5, 0 and 2.5 from
// the axis: centres 2.5, 5, 7.5 and leg offset 0.55, so legs at 1.95 | 3.05, 4.45 | 5.55,
// 6.95 | 8.05. The outer legs lean by e = (1.2 - 0.05) / 3.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/avisos.hpp"
#include "common/cp1252.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "drawings/decks/reinforcement/cercos_seccion_tablero.hpp"
#include "drawings/decks/reinforcement/riostra_seccion_tablero.hpp"
#include "drawings/decks/tests/ayuda_tablero.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

struct LineaCercosCdl {
  double x1, y1, x2, y2;
};
struct PuntoCercosCdl {
  double x, y, r;  // r: the radius of a CIRCLE
  std::string texto;
};

constexpr double kTolCercos = 1e-4;
const double kInclinacionCercos = (1.2 - 0.05) / 3;

bool cerca_cercos(double a, double b) { return std::fabs(a - b) < kTolCercos; }

class PruebaCercosSeccionTablero : public PruebaTablero {
 protected:
  void SetUp() override {
    PruebaTablero::SetUp();
    avisos_registrados().limpia();
    f.asigna(sistema("c.cdl"));
    ASSERT_TRUE(f.crea());
    // Typology "A" over the whole deck; its group 5 is the stirrup bar of mark 7.
    armadura->numero_tipologias = 1;
    armadura->tipologias[1].codigo = "A";
    for (int g = 1; g <= 8; ++g) {
      armadura->tipologias[1].enteros[g] = g + 2;
      armadura->tipologias[1].barras[g] = " 2í10";
    }
    armadura->secciones_intermedias[1] = {"A", 0.0, 100.0};
  }

  // The typology holds a group's bars after a blank ("<mark> <description> <length>" is split at
  // blanks into the bar list line); mark 0 is a group without bars.
  void descripcion_cercos(const std::string& d, int marca = 7) {
    armadura->tipologias[1].barras[5] = " " + d;
    armadura->tipologias[1].enteros[5] = marca;
  }

  void seccion_maciza() {
    fija_contorno({0, 4.1, 4.1, 3.5, 3.1, 3.1, 1.0, 1.0, 0.6, 0},
                  {0, 0, -0.2, -0.3, -0.3, -1.2, -1.2, -0.3, -0.3, -0.2});
  }
  void seccion_aligerada(std::vector<double> posiciones) {
    fija_contorno({0, 10, 10, 9.4, 9.3, 9.0, 1.0, 0.7, 0.6, 0},
                  {0, 0, -0.2, -0.3, -0.3, -1.2, -1.2, -0.3, -0.3, -0.2});
    huecos->numero_grupos = 1;
    huecos->grupos[1].numero_huecos = static_cast<int>(posiciones.size());
    for (int i = 1; i <= static_cast<int>(posiciones.size()); ++i) {
      huecos->grupos[1].huecos[i].valores[1] = posiciones[i - 1];
      huecos->grupos[1].huecos[i].valores[3] = 1.0;
    }
    tramos.numero_tramos = 1;
    tramos.tramos[1] = {0.0, 100.0, 1, 1};
  }
  void fija_contorno(std::vector<double> x, std::vector<double> y) {
    for (int i = 1; i <= 10; ++i) {
      X[i] = x[i - 1];
      Y[i] = y[i - 1];
    }
  }

  void maciza() {
    dibuja_cercos_seccion_maciza(f, atrib, 3, x0, y0, X, Y, 50.0, lista, *armadura, 1, 0, 6, "A");
  }
  void aligerada() {
    dibuja_cercos_seccion_aligerada(f, atrib, 3, x0, y0, X, Y, 50.0, lista, *armadura, 1, 0, 6,
                                    *huecos, *secciones, "A", tramos);
  }
  void aligerada_bis() {
    dibuja_cercos_aligerada_bis(f, atrib, 3, x0, y0, X, Y, 50.0, lista, *armadura, 1, 0, 6,
                                *huecos, *secciones, "A", tramos);
  }
  void riostra() {
    dibuja_armado_seccion_riostra(f, atrib, 3, x0, y0, X, Y, 50.0, lista, *armadura, 1, 0, 6, "A");
  }

  // The script written so far; the file is opened again for the next drawing.
  std::vector<std::string> lineas_cercos() {
    f.cierra();
    auto ls = lineas_host(host("c.cdl"));
    for (auto& l : ls) l = cp1252_a_utf8(l);  // the script is Windows-1252
    f.asigna(sistema("c.cdl"));
    EXPECT_TRUE(f.crea());
    return ls;
  }
  static std::vector<LineaCercosCdl> rectas(const std::vector<std::string>& ls) {
    std::vector<LineaCercosCdl> r;
    for (const auto& l : ls) {
      LineaCercosCdl s{};
      double z;
      if (std::sscanf(l.c_str(), "LINE %lf,%lf,%lf,%lf,%lf", &s.x1, &s.y1, &z, &s.x2, &s.y2) == 5)
        r.push_back(s);
    }
    return r;
  }
  static std::vector<PuntoCercosCdl> textos_y_circulos(const std::vector<std::string>& ls) {
    std::vector<PuntoCercosCdl> r;
    for (const auto& l : ls) {
      PuntoCercosCdl p{};
      double z;
      if (std::sscanf(l.c_str(), "CIRCLE %lf,%lf,%lf,%lf", &p.x, &p.y, &z, &p.r) == 4) {
        p.texto = "CIRCLE";
      } else if (std::sscanf(l.c_str(), "TEXT %lf,%lf,", &p.x, &p.y) == 2) {
        const auto a = l.find_first_of("\"`");
        p.texto = l.substr(a + 1, l.find(l[a], a + 1) - a - 1);
      } else {
        continue;
      }
      r.push_back(p);
    }
    return r;
  }
  // The abscissas of the vertical lines from y1 up to y2, in order.
  static std::vector<double> patas(const std::vector<LineaCercosCdl>& ls, double y1, double y2) {
    std::vector<double> r;
    for (const auto& s : ls)
      if (cerca_cercos(s.x1, s.x2) && cerca_cercos(s.y1, y1) && cerca_cercos(s.y2, y2))
        r.push_back(s.x1);
    return r;
  }
  static bool tiene_recta(const std::vector<LineaCercosCdl>& ls, LineaCercosCdl e) {
    for (const auto& s : ls)
      if (cerca_cercos(s.x1, e.x1) && cerca_cercos(s.y1, e.y1) && cerca_cercos(s.x2, e.x2) &&
          cerca_cercos(s.y2, e.y2))
        return true;
    return false;
  }
  static void espera_abscisas(const std::vector<double>& reales,
                              const std::vector<double>& esperadas) {
    ASSERT_EQ(reales.size(), esperadas.size());
    for (std::size_t i = 0; i < reales.size(); ++i)
      EXPECT_NEAR(reales[i], esperadas[i], kTolCercos);
  }

  TArchivoTexto f;
  Reg_AtribDXF atrib;
  double x0 = 0.0, y0 = 0.0;
  TContornoSeccion X, Y;
  Reg_ListaBarras lista;
  std::unique_ptr<Reg_ArmaduraPasivaTransversal> armadura =
      std::make_unique<Reg_ArmaduraPasivaTransversal>();
  std::unique_ptr<Reg_HuecosTablero> huecos = std::make_unique<Reg_HuecosTablero>();
  std::unique_ptr<Reg_SeccionesTablero> secciones = std::make_unique<Reg_SeccionesTablero>();
  Reg_AligeramientosTablero tramos;
};

TEST_F(PruebaCercosSeccionTablero, MacizaPatasEquidistantesVistaInferiorCerradaYDirectriz) {
  seccion_maciza();
  descripcion_cercos("4Cí12");
  maciza();
  const auto ls = lineas_cercos();
  const auto r = rectas(ls);
  // Section view: eight open legs every 0.3; the lower view 7.8 below.
  espera_abscisas(patas(r, -1.2, -0.05), {1.0, 1.3, 1.6, 1.9, 2.2, 2.5, 2.8, 3.1});
  espera_abscisas(patas(r, -9.0, -7.85), {1.0, 1.3, 1.6, 1.9, 2.2, 2.5, 2.8, 3.1});
  // The lower view closes legs 1-2, 3-4 … at the bottom and the top; the section view does not.
  for (double xa : {1.0, 1.6, 2.2, 2.8}) {
    EXPECT_TRUE(tiene_recta(r, {xa, -9.0, xa + 0.3, -9.0})) << xa;
    EXPECT_TRUE(tiene_recta(r, {xa, -7.85, xa + 0.3, -7.85})) << xa;
    EXPECT_FALSE(tiene_recta(r, {xa, -1.2, xa + 0.3, -1.2})) << xa;
    EXPECT_TRUE(tiene_recta(r, {xa, -1.0, xa + 0.08, -0.92})) << xa;  // bottom hook mark
  }
  // The leader along the edge underside and down at 3.1 - 0.15, in both views.
  for (double v : {0.0, 7.8}) {
    EXPECT_TRUE(tiene_recta(r, {1.0, -1.0 - v, 2.95, -1.0 - v}));
    EXPECT_TRUE(tiene_recta(r, {2.95, -1.0 - v, 2.95, -1.5 - v}));
  }
  // Legs in colour and line type 6, the leader in 1.
  auto termina_en = [](const std::string& l, const std::string& fin) {
    return l.size() >= fin.size() && l.compare(l.size() - fin.size(), fin.size(), fin) == 0;
  };
  EXPECT_TRUE(termina_en(ls.at(0), ",6,0,1,0,0,6,0")) << ls.at(0);
  int directrices = 0;
  for (const auto& l : ls)
    if (l.rfind("LINE 2.9500,-1.0000,", 0) == 0) directrices += termina_en(l, ",1,0,1,0,0,1,0");
  EXPECT_EQ(directrices, 1);
  // Label: description 0.05 above the leader's end, mark circle 0.2 behind it, then the mark.
  const auto t = textos_y_circulos(ls);
  ASSERT_EQ(t.size(), 6u);
  EXPECT_EQ(t[0].texto, "4CØ12");
  EXPECT_NEAR(t[0].x, 2.95, kTolCercos);
  EXPECT_NEAR(t[0].y, -1.45, kTolCercos);
  EXPECT_NEAR(t[1].y, -9.25, kTolCercos);
  EXPECT_EQ(t[2].texto, "CIRCLE");
  EXPECT_NEAR(t[2].x, 2.75, kTolCercos);
  EXPECT_NEAR(t[2].y, -1.45, kTolCercos);
  EXPECT_NEAR(t[2].r, 0.17, kTolCercos);
  EXPECT_NEAR(t[3].y, -9.25, kTolCercos);
  EXPECT_EQ(t[4].texto, "7");
  EXPECT_NEAR(t[4].x, 2.70, kTolCercos);
  EXPECT_NEAR(t[4].y, -1.50, kTolCercos);
  EXPECT_TRUE(memo_tablero.empty());
}

TEST_F(PruebaCercosSeccionTablero, DescripcionSinNumeroNoDibujaYAvisa) {
  // Solid section without a count before "C" (or with only a lower-case c), and the diaphragm
  // detail of a group without bars: nothing drawn, one memo line naming section and description.
  struct Caso {
    const char* descripcion;
    int marca;
    bool es_riostra;
  };
  for (const Caso& c : {Caso{"Cí12", 7, false}, Caso{"4cí12", 7, false}, Caso{"0Cí12", 7, false},
                        Caso{"í0", 0, true}, Caso{"Cí12", 7, true}}) {
    SCOPED_TRACE(c.descripcion);
    memo_tablero.clear();
    seccion_maciza();
    descripcion_cercos(c.descripcion, c.marca);
    c.es_riostra ? riostra() : maciza();
    EXPECT_TRUE(lineas_cercos().empty());
    const std::string aviso = "Sección 3 (x = 50.00): sin número de cercos en \"" +
                              std::string(c.descripcion) + "\"";
    EXPECT_EQ(memo_tablero, std::vector<std::string>{aviso});
  }
}

TEST_F(PruebaCercosSeccionTablero, AligeradaCuatroCercosTresHuecosConYSinCercosRectangulares) {
  for (bool rectangulares : {false, true}) {
    SCOPED_TRACE(rectangulares);
    CercosExtremosRectangularesMenu = rectangulares;
    const double e = rectangulares ? 0.0 : kInclinacionCercos;
    seccion_aligerada({0.0, 2.5, -2.5});  // given out of order
    descripcion_cercos("4Cí12");
    aligerada();
    const auto r = rectas(lineas_cercos());
    // Section view: the legs of every void and the two outer legs leaning outwards by e.
    espera_abscisas(patas(r, -1.2, -0.05), rectangulares
                                               ? std::vector<double>{1.08, 1.95, 3.05, 4.45,
                                                                     5.55, 8.05, 8.92, 6.95}
                                               : std::vector<double>{1.95, 3.05, 4.45, 5.55,
                                                                     8.05, 6.95});
    EXPECT_TRUE(tiene_recta(r, {1.08, -1.2, 1.08 - e, -0.05}));
    EXPECT_TRUE(tiene_recta(r, {8.92, -1.2, 8.92 + e, -0.05}));
    EXPECT_TRUE(tiene_recta(r, {1.0, -1.0, 8.6, -1.0}));  // leader to the last void's right leg
    EXPECT_TRUE(tiene_recta(r, {8.6, -1.0, 8.6, -2.0}));

    aligerada_bis();
    const auto d = rectas(lineas_cercos());
    // Detail view 8.8 below: four closed stirrups, outer, between voids, outer.
    EXPECT_TRUE(tiene_recta(d, {1.0, -10.0, 1.0 - e, -8.85}));
    EXPECT_TRUE(tiene_recta(d, {9.0, -10.0, 9.0 + e, -8.85}));
    const std::vector<LineaCercosCdl> cierres = {
        {1.0 - e, -8.85, 1.95, -8.85}, {1.0, -10.0, 1.95, -10.0},  {3.05, -8.85, 4.45, -8.85},
        {3.05, -10.0, 4.45, -10.0},    {5.55, -8.85, 6.95, -8.85}, {5.55, -10.0, 6.95, -10.0},
        {8.05, -8.85, 9.0 + e, -8.85}, {8.05, -10.0, 9.0, -10.0}};
    for (const auto& c : cierres) EXPECT_TRUE(tiene_recta(d, c)) << c.x1 << " " << c.y1;
    EXPECT_TRUE(tiene_recta(d, {8.6, -9.8, 8.6, -10.8}));
  }
}

TEST_F(PruebaCercosSeccionTablero, AligeradaCuentasQueNoSonHuecosMasUno) {
  // n = nv - 1: only the stirrups between voids; another count: no stirrup in the detail, only
  // the leader and label (the detail's leader then ends at the second void); two voids with a
  // regular count: the detail's leader 0.4 further right.
  struct Caso {
    const char* descripcion;
    std::vector<double> posiciones;
    std::vector<double> patas_seccion;
    int cierres_detalle;  // horizontal stirrup lines of the detail view
    double bajada_seccion, bajada_detalle;  // abscissa of the leader's vertical line
  };
  const std::vector<Caso> casos = {
      {"2Cí12", {-2.5, 0.0, 2.5}, {3.05, 4.45, 5.55, 6.95}, 4, 8.6, 8.6},
      {"7cí12", {-2.5, 0.0, 2.5}, {}, 0, 9.55, 6.5},
      {"3Cí12", {-1.0, 1.0}, {3.45, 4.55, 5.45, 6.55}, 6, 7.1, 7.5},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.descripcion);
    seccion_aligerada(c.posiciones);
    descripcion_cercos(c.descripcion);
    aligerada();
    const auto r = rectas(lineas_cercos());
    auto ps = patas(r, -1.2, -0.05);
    std::multiset<double> obtenidas(ps.begin(), ps.end());
    std::multiset<double> esperadas(c.patas_seccion.begin(), c.patas_seccion.end());
    ASSERT_EQ(obtenidas.size(), esperadas.size());
    auto a = esperadas.begin();
    for (double x : obtenidas) EXPECT_NEAR(x, *a++, kTolCercos);
    EXPECT_TRUE(tiene_recta(r, {c.bajada_seccion, -1.0, c.bajada_seccion, -2.0}));

    aligerada_bis();
    const auto d = rectas(lineas_cercos());
    int cierres = 0;
    for (const auto& s : d)
      if (cerca_cercos(s.y1, s.y2) && (cerca_cercos(s.y1, -8.85) || cerca_cercos(s.y1, -10.0)))
        ++cierres;
    EXPECT_EQ(cierres, c.cierres_detalle);
    EXPECT_TRUE(tiene_recta(d, {c.bajada_detalle, -9.8, c.bajada_detalle, -10.8}));
  }
}

TEST_F(PruebaCercosSeccionTablero, AligeradaSinAlturaDeAlmaDejaLosCercosExtremosVerticales) {
  // The web's slope is its run over its height: a bottom face level with the web tops and the
  // cantilever roots has no height to divide by, and the outer legs stay vertical.
  seccion_aligerada({-2.5, 0.0, 2.5});
  fija_contorno({0, 10, 10, 9.4, 9.0, 9.0, 1.0, 1.0, 0.6, 0},
                {0, 0, -0.2, -1.2, -1.2, -1.2, -1.2, -1.2, -1.2, -0.2});
  descripcion_cercos("4Cí12");
  aligerada();
  const auto ls = lineas_cercos();
  for (const auto& l : ls) EXPECT_EQ(l.find("nan"), std::string::npos) << l;
  const auto r = rectas(ls);
  EXPECT_TRUE(tiene_recta(r, {1.08, -1.2, 1.08, -0.05}));
  EXPECT_TRUE(tiene_recta(r, {8.92, -1.2, 8.92, -0.05}));
}

TEST_F(PruebaCercosSeccionTablero, AligeradaConNumeroIlegibleAvisaYDetieneElDibujo) {
  seccion_aligerada({-2.5, 0.0, 2.5});
  descripcion_cercos("XCí12");
  EXPECT_THROW(aligerada(), Detencion);
  EXPECT_EQ(avisos_registrados().textos(),
            std::vector<std::string>{"Error Leyendo el número de Cercos :XCí12"});
}

TEST_F(PruebaCercosSeccionTablero, AligeradaConGrupoDeHuecosFueraDeLaTablaSeRechaza) {
  seccion_aligerada({-2.5, 0.0, 2.5});
  tramos.tramos[1].grupo_inicial = 51;
  descripcion_cercos("4Cí12");
  EXPECT_THROW(aligerada(), Detencion);
  EXPECT_TRUE(memo_tiene_tablero("Error en **ALIGERAMIENTOS: 51 supera el máximo de 50"));
  EXPECT_TRUE(memo_tiene_tablero("<color 255>"));
}

TEST_F(PruebaCercosSeccionTablero, RiostraPuntoCodoRotuloYDosTramosDePata) {
  fija_contorno({0, 5, 5, 4.5, 4.0, 4.0, 1.0, 1.0, 0.5, 0},
                {0, 0, -0.2, -0.3, -0.3, -1.5, -1.5, -0.3, -0.3, -0.2});
  descripcion_cercos("6Cí16");
  riostra();
  const auto ls = lineas_cercos();
  const auto r = rectas(ls);
  const auto t = textos_y_circulos(ls);
  ASSERT_EQ(t.size(), 4u);
  // The dot at mid-depth 0.5 left of the middle; the description ends at the knee x = 1.5 on the
  // level 0.5; the mark circle 0.25 before the description's start.
  EXPECT_EQ(t[0].texto, "CIRCLE");
  EXPECT_NEAR(t[0].x, 2.0, kTolCercos);
  EXPECT_NEAR(t[0].y, -0.75, kTolCercos);
  EXPECT_NEAR(t[0].r, 0.05, kTolCercos);
  EXPECT_EQ(t[1].texto, "6CØ16");
  EXPECT_NEAR(t[1].x, 1.0, kTolCercos);
  EXPECT_NEAR(t[1].y, 0.55, kTolCercos);
  EXPECT_NEAR(t[2].x, 0.75, kTolCercos);
  EXPECT_NEAR(t[2].y, 0.5, kTolCercos);
  EXPECT_NEAR(t[2].r, 0.17, kTolCercos);
  EXPECT_EQ(t[3].texto, "7");
  EXPECT_NEAR(t[3].x, 0.70, kTolCercos);
  EXPECT_NEAR(t[3].y, 0.45, kTolCercos);
  EXPECT_TRUE(tiene_recta(r, {1.0, 0.5, 1.5, 0.5}));     // underline
  EXPECT_TRUE(tiene_recta(r, {1.5, 0.5, 1.95, -0.75}));  // leader to the dot's left edge
  EXPECT_TRUE(tiene_recta(r, {1.0, -0.75, 1.95, -0.75}));
  EXPECT_TRUE(tiene_recta(r, {2.05, -0.75, 4.0, -0.75}));
  // The leg in two pieces around the dot, ending 0.05 inside top and bottom.
  EXPECT_TRUE(tiene_recta(r, {2.0, -0.05, 2.0, -0.7}));
  EXPECT_TRUE(tiene_recta(r, {2.0, -0.8, 2.0, -1.45}));
}

}  // namespace
