// The stirrups of the deck's transverse reinforcement in plan, checked on the CDL lines written
// against a deck sketched by hand.
//
// Deck: seven sections 5 m apart on a straight axis along +x (axis azimuth 100, section lines
// square to it, azimuth 0), so the plan point of abscissa a is (a, -50), "across to the left" is
// +y and the section line runs along +y. Every section: width at the cantilever roots 4.0, at the
// web tops 3.0, web height 0.2, web slope 1.0. Diaphragms 0.8 wide at the ends, 1.0 at the
// piers. Typology "A" (intermediate) and "R" (diaphragm) carry their stirrup bar as group 5,
// mark 7.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/cp1252.hpp"
#include "common/errores.hpp"
#include "drawings/decks/reinforcement/cercos_planta_tablero.hpp"
#include "drawings/decks/tests/ayuda_tablero.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

constexpr double kTolCercosPlanta = 1e-4;

struct RectaCercosPlanta {
  double x1, y1, x2, y2;
};
struct CirculoCercosPlanta {
  double x, y, r;
};

bool cerca_cercos_planta(double a, double b) { return std::fabs(a - b) < kTolCercosPlanta; }

class PruebaCercosPlantaTablero : public PruebaTablero {
 protected:
  void SetUp() override {
    PruebaTablero::SetUp();
    f.asigna(sistema("p.cdl"));
    ASSERT_TRUE(f.crea());
    secciones->numero_secciones = 7;
    secciones->ancho_riostra_extremo = 0.8;
    secciones->ancho_riostra_apoyo = 1.0;
    for (int i = 1; i <= 7; ++i) {
      auto& s = secciones->secciones[i];
      s.replanteo[2] = 5.0 * (i - 1);
      s.replanteo[3] = 0.0;
      s.acimut_eje = 100.0;
      s.acimut_seccion = 0.0;
      s.geometria[2] = 4.0;
      s.geometria[7] = 3.0;
      s.geometria[8] = 0.2;
      s.geometria[9] = 1.0;
    }
    armadura->numero_tipologias = 2;
    tipologia(1, "A", "3Cí12");
    tipologia(2, "R", "2Cí12");
  }

  void tipologia(int t, const std::string& codigo, const std::string& cercos, int marca = 7) {
    auto& tp = armadura->tipologias[t];
    tp.codigo = codigo;
    for (int g = 1; g <= 8; ++g) {
      tp.enteros[g] = g + 2;
      tp.barras[g] = " 2í10";
    }
    tp.enteros[5] = marca;
    tp.barras[5] = " " + cercos;
  }
  // A voided stretch from a to b with void group 1: two voids 0.8 wide at +0.6 and -0.6.
  void aligerado(double a, double b) {
    aligeramientos.numero_tramos = 1;
    aligeramientos.tramos[1] = {a, b, 1, 1};
    huecos->numero_grupos = 1;
    auto& g = huecos->grupos[1];
    g.numero_huecos = 2;
    g.huecos[1].valores[1] = -0.6;
    g.huecos[1].valores[3] = 0.8;
    g.huecos[2].valores[1] = 0.6;
    g.huecos[2].valores[3] = 0.8;
  }

  void macizo(int intermedias, int riostras = 0) {
    dibuja_armado_planta_macizo(f, atrib, px, py, lista, *armadura, intermedias, riostras, 6,
                                *secciones, aligeramientos);
  }
  void aligerada(int intermedias, int riostras = 0) {
    dibuja_armado_planta_aligerado(f, atrib, px, py, lista, *armadura, intermedias, riostras, 6,
                                   *secciones, *huecos, aligeramientos);
  }
  void riostra(int intermedias, int riostras, bool en_planta = false) {
    dibuja_armado_riostra_esviada(f, atrib, px, py, lista, *armadura, intermedias, riostras, 6,
                                  *secciones, en_planta);
  }

  std::vector<std::string> lineas_cercos_planta() {
    f.cierra();
    auto ls = lineas_host(host("p.cdl"));
    for (auto& l : ls) l = cp1252_a_utf8(l);
    f.asigna(sistema("p.cdl"));
    EXPECT_TRUE(f.crea());
    return ls;
  }
  static std::vector<RectaCercosPlanta> rectas(const std::vector<std::string>& ls) {
    std::vector<RectaCercosPlanta> r;
    for (const auto& l : ls) {
      RectaCercosPlanta s{};
      double z;
      if (std::sscanf(l.c_str(), "LINE %lf,%lf,%lf,%lf,%lf", &s.x1, &s.y1, &z, &s.x2, &s.y2) == 5)
        r.push_back(s);
    }
    return r;
  }
  static std::vector<CirculoCercosPlanta> circulos(const std::vector<std::string>& ls) {
    std::vector<CirculoCercosPlanta> r;
    for (const auto& l : ls) {
      CirculoCercosPlanta c{};
      double z;
      if (std::sscanf(l.c_str(), "CIRCLE %lf,%lf,%lf,%lf", &c.x, &c.y, &z, &c.r) == 4)
        r.push_back(c);
    }
    return r;
  }
  static int cuenta_recta(const std::vector<RectaCercosPlanta>& ls, RectaCercosPlanta e) {
    int n = 0;
    for (const auto& s : ls)
      if (cerca_cercos_planta(s.x1, e.x1) && cerca_cercos_planta(s.y1, e.y1) &&
          cerca_cercos_planta(s.x2, e.x2) && cerca_cercos_planta(s.y2, e.y2))
        ++n;
    return n;
  }
  static int cuenta_circulo(const std::vector<CirculoCercosPlanta>& cs, CirculoCercosPlanta e) {
    int n = 0;
    for (const auto& c : cs)
      if (cerca_cercos_planta(c.x, e.x) && cerca_cercos_planta(c.y, e.y) &&
          cerca_cercos_planta(c.r, e.r))
        ++n;
    return n;
  }
  // The stirrup bars: the LINEs along y at x (the bars of these sketches run across the deck).
  static std::vector<RectaCercosPlanta> barras_en(const std::vector<RectaCercosPlanta>& r,
                                                  double x) {
    std::vector<RectaCercosPlanta> b;
    for (const auto& s : r)
      if (cerca_cercos_planta(s.x1, x) && cerca_cercos_planta(s.x2, x)) b.push_back(s);
    return b;
  }

  TArchivoTexto f;
  Reg_AtribDXF atrib;
  Reg_ListaBarras lista;
  double px = 0.0;
  double py = 0.0;
  std::unique_ptr<Reg_SeccionesTablero> secciones = std::make_unique<Reg_SeccionesTablero>();
  std::unique_ptr<Reg_ArmaduraPasivaTransversal> armadura =
      std::make_unique<Reg_ArmaduraPasivaTransversal>();
  Reg_AligeramientosTablero aligeramientos;
  std::unique_ptr<Reg_HuecosTablero> huecos = std::make_unique<Reg_HuecosTablero>();
};

TEST(CercosPlantaTablero, SeccionQueGobiernaLaEntrada) {
  struct Caso {
    int ks, ke, k;
  };
  // The mean, halves to the even section; the end's section when they are neighbours.
  const Caso casos[] = {{3, 6, 4}, {3, 4, 4}, {4, 7, 6}, {4, 3, 3}, {2, 6, 4}, {5, 5, 5}};
  for (const auto& c : casos)
    EXPECT_EQ(seccion_gobierna_cercos_planta(c.ks, c.ke), c.k) << c.ks << " " << c.ke;
}

TEST_F(PruebaCercosPlantaTablero, EntradaMacizaConTresCercos) {
  // 10 to 20: plan point at 15.3, bars 0.35 before it at 14.95. Wb = 3.0 - 0.4 - 0.1 = 2.5 and
  // q = 2.5 / 5 = 0.5: bars +1.25..+0.75, +0.25..-0.25, -0.75..-1.25 across; the dot at +1.2.
  armadura->secciones_intermedias[1] = {"A", 10.0, 20.0};
  macizo(1);
  EXPECT_NEAR(px, 15.3, kTolCercosPlanta);
  EXPECT_NEAR(py, -50.0, kTolCercosPlanta);
  const auto ls = lineas_cercos_planta();
  const auto r = rectas(ls);
  const auto b = barras_en(r, 14.95);
  ASSERT_EQ(b.size(), 3u);
  EXPECT_EQ(cuenta_recta(b, {14.95, -48.75, 14.95, -49.25}), 1);
  EXPECT_EQ(cuenta_recta(b, {14.95, -49.75, 14.95, -50.25}), 1);
  EXPECT_EQ(cuenta_recta(b, {14.95, -50.75, 14.95, -51.25}), 1);
  const auto c = circulos(ls);
  EXPECT_EQ(cuenta_circulo(c, {14.95, -48.8, 0.05}), 1);
  // The label below the axis: "3CØ12" (5 characters, 0.9 long) ends at T1 = (14.65, -50.7); the
  // underline from T2 = (14.65, -50.77), the leader to the dot's edge and to the last bar's
  // middle, the mark 7 in its circle 0.2 before the underline.
  EXPECT_EQ(cuenta_recta(r, {14.65, -50.77, 13.75, -50.77}), 1);
  EXPECT_EQ(cuenta_recta(r, {14.65, -50.77, 14.95, -48.85}), 1);
  EXPECT_EQ(cuenta_recta(r, {14.65, -50.77, 14.95, -51.0}), 1);
  EXPECT_EQ(cuenta_circulo(c, {13.55, -50.77, 0.22}), 1);
  bool texto = false;
  for (const auto& l : ls) texto = texto || l.rfind("TEXT 13.7500,-50.7000,`3CØ12`", 0) == 0;
  EXPECT_TRUE(texto);
}

TEST_F(PruebaCercosPlantaTablero, LaSeccionQueGobiernaDaElAnchoDeLosCercos) {
  // 10 to 25: sections 3 and 6 give 4; section 4 is 4.0 wide at the web tops (Wb = 3.5, q =
  // 0.7), the others 3.0: the top bar runs from +1.75.
  secciones->secciones[4].geometria[7] = 4.0;
  armadura->secciones_intermedias[1] = {"A", 10.0, 25.0};
  macizo(1);
  const auto b = barras_en(rectas(lineas_cercos_planta()), 17.5 + 0.3 - 0.35);
  ASSERT_EQ(b.size(), 3u);
  EXPECT_EQ(cuenta_recta(b, {17.45, -48.25, 17.45, -48.95}), 1);
}

TEST_F(PruebaCercosPlantaTablero, MacizaYAligeradaSeRepartenLasEntradas) {
  // Entry 1 (10..20) lies in the voided stretch 5..25, entry 2 (25..30) does not: the solid
  // routine draws only entry 2, the voided routine only entry 1, at 15 - 0.3.
  aligerado(5.0, 25.0);
  armadura->secciones_intermedias[1] = {"A", 10.0, 20.0};
  armadura->secciones_intermedias[2] = {"A", 25.0, 30.0};
  macizo(2);
  auto r = rectas(lineas_cercos_planta());
  EXPECT_EQ(barras_en(r, 14.95).size(), 0u);
  EXPECT_EQ(barras_en(r, 27.8 - 0.35).size(), 3u);
  aligerada(2);
  EXPECT_NEAR(px, 27.2, kTolCercosPlanta);  // the last entry's plan point, drawn or not
  r = rectas(lineas_cercos_planta());
  EXPECT_EQ(barras_en(r, 14.7).size(), 3u);
  EXPECT_EQ(barras_en(r, 27.2).size(), 0u);
}

TEST_F(PruebaCercosPlantaTablero, AligeradaCercosEntreAlmasYHuecos) {
  // Voids at +0.6 and -0.6, 0.8 wide. Unticked: w = 4.0, H = 1.8, the dot at h = 1.72; ticked:
  // w = 3.0, H = 1.3. With n = nv + 1 = 3 the bars reach the webs; with n = 2 only the bar
  // between the voids.
  struct Caso {
    bool rectangulares;
    std::string cercos;
    std::vector<RectaCercosPlanta> barras;
    double punto;
  };
  const std::vector<Caso> casos = {
      {false, "3Cí12", {{14.7, -48.25, 14.7, -48.95}, {14.7, -49.85, 14.7, -50.15},
                         {14.7, -51.05, 14.7, -51.75}}, -48.28},
      {true, "3Cí12", {{14.7, -48.75, 14.7, -48.95}, {14.7, -49.85, 14.7, -50.15},
                        {14.7, -51.05, 14.7, -51.25}}, -48.78},
      {false, "2Cí12", {{14.7, -49.85, 14.7, -50.15}}, -48.28},
  };
  aligerado(5.0, 25.0);
  armadura->secciones_intermedias[1] = {"A", 10.0, 20.0};
  for (const auto& c : casos) {
    CercosExtremosRectangularesMenu = c.rectangulares;
    tipologia(1, "A", c.cercos);
    aligerada(1);
    EXPECT_NEAR(px, 14.7, kTolCercosPlanta);
    const auto ls = lineas_cercos_planta();
    const auto b = barras_en(rectas(ls), 14.7);
    ASSERT_EQ(b.size(), c.barras.size()) << c.cercos << c.rectangulares;
    for (const auto& e : c.barras) EXPECT_EQ(cuenta_recta(b, e), 1) << e.y1;
    EXPECT_EQ(cuenta_circulo(circulos(ls), {14.7, c.punto, 0.05}), 1);
  }
}

TEST_F(PruebaCercosPlantaTablero, RiostrasMuevenElPuntoSegunSuSeccion) {
  // Plan point (s + e) / 2 + 0.3, then back by half the end width on section 1, back by an eighth
  // of the support width inside, 0.02 forward on the last section; always 0.8 back along the
  // section line (-y here).
  struct Caso {
    double s, e, x;
  };
  const Caso casos[] = {{0.0, 1.0, 0.8 - 0.4}, {14.5, 15.5, 15.3 - 0.125}, {29.0, 30.0, 29.82}};
  for (const auto& c : casos) {
    armadura->diafragmas[1] = {"R", c.s, c.e};
    riostra(0, 1);
    EXPECT_NEAR(px, c.x, kTolCercosPlanta) << c.s;
    EXPECT_NEAR(py, -50.8, kTolCercosPlanta) << c.s;
  }
  // The last one: two stirrups across the 0.8 diaphragm along x (q = 0.3), the second 0.08
  // further along the section line; the distribution lines reach the half width 1.2 from
  // Q = (29.72, -50).
  const auto r = rectas(lineas_cercos_planta());
  EXPECT_EQ(cuenta_recta(r, {29.42, -50.8, 29.72, -50.8}), 1);
  EXPECT_EQ(cuenta_recta(r, {29.72, -50.88, 30.02, -50.88}), 1);
  EXPECT_EQ(cuenta_recta(r, {29.57, -48.8, 29.87, -48.8}), 1);
  EXPECT_EQ(cuenta_recta(r, {29.57, -51.2, 29.87, -51.2}), 1);
}

TEST_F(PruebaCercosPlantaTablero, RiostrasTrasLasEntradasIntermedias) {
  // The diaphragm routine drops the intermediate lines: diaphragm 1 takes its own bar ("2C").
  armadura->secciones_intermedias[1] = {"A", 10.0, 20.0};
  armadura->diafragmas[1] = {"R", 14.5, 15.5};
  riostra(1, 1);
  const auto r = rectas(lineas_cercos_planta());
  // Support width 1.0, n = 2: q = 0.4 from x = 15.175 - 0.5 = 14.675.
  EXPECT_EQ(cuenta_recta(r, {14.675, -50.8, 15.075, -50.8}), 1);
  EXPECT_EQ(cuenta_recta(r, {15.075, -50.88, 15.475, -50.88}), 1);
}

TEST_F(PruebaCercosPlantaTablero, SinNumeroDeCercosNoDibujaYAvisa) {
  // No digits before "C", no "C", a count of 0, a typology the table lacks: nothing drawn for
  // that entry (no division by the count), a memo line naming it.
  struct Caso {
    std::string cercos;
    std::function<void()> dibuja;
    std::string memo;
  };
  const std::vector<Caso> casos = {
      {"Cí12", [&] { macizo(1); },
       "Sección 1 (x = 15.00): sin número de cercos en \"Cí12\""},
      {"0Cí12", [&] { macizo(1); },
       "Sección 1 (x = 15.00): sin número de cercos en \"0Cí12\""},
      {"4í12", [&] {
         aligerado(5.0, 25.0);
         aligerada(1);
       },
       "Sección 1 (x = 15.00): sin número de cercos en \"4í12\""},
      {"Cí12", [&] { riostra(1, 1); }, "Riostra 1: sin número de cercos en \"Cí12\""},
  };
  armadura->secciones_intermedias[1] = {"A", 10.0, 20.0};
  armadura->diafragmas[1] = {"A", 14.5, 15.5};
  for (const auto& c : casos) {
    memo_tablero.clear();
    tipologia(1, "A", c.cercos);
    c.dibuja();
    const auto ls = lineas_cercos_planta();
    EXPECT_TRUE(ls.empty()) << c.cercos;
    EXPECT_TRUE(memo_tiene_tablero(c.memo)) << c.memo;
  }
  // A typology the table lacks leaves an empty line (no length either), not the bar of a former
  // list.
  memo_tablero.clear();
  aligeramientos.numero_tramos = 0;
  lista[2] = "7,3Cí12,10.00";
  armadura->secciones_intermedias[1] = {"Z", 10.0, 20.0};
  macizo(1);
  EXPECT_TRUE(lineas_cercos_planta().empty());
  EXPECT_TRUE(memo_tiene_tablero("Sección 1 (x = 10.00): sin número de cercos en \"\""));
}

TEST_F(PruebaCercosPlantaTablero, MarcaCeroEnLaPrimeraEntradaNoDibujaNada) {
  tipologia(1, "A", "3Cí12", 0);
  armadura->secciones_intermedias[1] = {"A", 10.0, 20.0};
  armadura->secciones_intermedias[2] = {"R", 25.0, 30.0};
  macizo(2);
  riostra(2, 0);
  EXPECT_TRUE(lineas_cercos_planta().empty());
  EXPECT_TRUE(memo_tablero.empty());
}

TEST_F(PruebaCercosPlantaTablero, CuentasMayoresQueSusTablasSeRehusan) {
  struct Caso {
    std::string linea;
    std::function<void()> llama;
  };
  const std::vector<Caso> casos = {
      {"Error en **SITUACION_SECC_TIPO_ARMADURA_PASIVA_TRANSVERSAL: 81 supera el máximo de 80",
       [&] { macizo(81); }},
      {"Error en **SITUACION_SECC_TIPO_ARMADURA_PASIVA_RIOSTRA: 26 supera el máximo de 25",
       [&] { riostra(0, 26); }},
      {"Error en lista de barras de cercos: 100 supera el máximo de 99",
       [&] { aligerada(80, 20); }},
  };
  for (const auto& c : casos) {
    memo_tablero.clear();
    EXPECT_THROW(c.llama(), Detencion) << c.linea;
    EXPECT_TRUE(memo_tiene_tablero("<color 255>")) << c.linea;
    EXPECT_TRUE(memo_tiene_tablero(c.linea)) << c.linea;
  }
  EXPECT_TRUE(lineas_cercos_planta().empty());
}

}  // namespace
