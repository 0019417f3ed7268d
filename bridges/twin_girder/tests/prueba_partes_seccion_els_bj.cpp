// The parts of a serviceability station: the composite sections worked by hand with the modular
// ratios (transformed areas, centroid, parallel axes), the cracked slab of a support zone and the
// uncracked combination, the reduced slab polygon, and the placing of plates and bar layers.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "bridges/twin_girder/partes_seccion_els_bj.hpp"
#include "common/avisos.hpp"
#include "common/ayudas_puentes.hpp"
#include "common/errores.hpp"

namespace {

// One part of a hand-worked section: transformed area, centroid depth, own second moment.
struct PscParte {
  double A, z, I0;
};

// A rectangle of width b between depths y0 and y1, times n.
PscParte psc_rect(double b, double y0, double y1, double n = 1.0) {
  const double h = y1 - y0;
  return {n * b * h, (y0 + y1) / 2.0, n * b * h * h * h / 12.0};
}

// Area, centroid and second moment about the centroid by parallel axes.
SeccionELSBJ psc_seccion(const std::vector<PscParte>& partes) {
  double A = 0.0, S = 0.0;
  for (const PscParte& p : partes) {
    A += p.A;
    S += p.A * p.z;
  }
  const double zc = S / A;
  double I = 0.0;
  for (const PscParte& p : partes) I += p.I0 + p.A * (p.z - zc) * (p.z - zc);
  return {A, zc, I};
}

void psc_igual(const SeccionELSBJ& real, const SeccionELSBJ& esperada, const std::string& que) {
  SCOPED_TRACE(que);
  EXPECT_NEAR(real.area, esperada.area, 1e-10 * std::max(1.0, esperada.area));
  EXPECT_NEAR(real.centroide, esperada.centroide, 1e-10);
  EXPECT_NEAR(real.inercia, esperada.inercia, 1e-10 * std::max(1.0, esperada.inercia));
}

// Equal spans of 100 m from chainage 1000, four bars a span, girder spacing 3 m.
TablaReplanteo psc_replanteo(int vanos) {
  TablaReplanteo t;
  for (int v = 1; v <= vanos * 4 + 1; ++v) {
    t[v][kReplanteoPK] = 1000.0 + 25.0 * (v - 1);
    t[v][kReplanteoSeparacion] = 3.0;
  }
  return t;
}

// The data of a two-girder job: a slab with b = e = 0 (a plain rectangle of depth a), a top
// flange 400x20 under the slab, a bottom flange 600x30 at the underside (depth 2 m), a 12 mm web
// between them, a bottom slab 0.25 thick, a top layer of bars 16 @ 0.20 at 0.05, a bottom layer
// 20 @ 0.25 at 0.06 above the top face of the bottom flange.
struct PscObra {
  DatosTablero tablero{2, 0.0, 0.0};
  LosaSuperiorBJ losa;
  CantoBJ canto;
  std::unique_ptr<TablaChapasBJ> chapas = std::make_unique<TablaChapasBJ>();
  std::unique_ptr<LosaInferiorBJ> losa_inferior = std::make_unique<LosaInferiorBJ>();
  std::unique_ptr<ArmaduraLosaBJ> sup = std::make_unique<ArmaduraLosaBJ>();
  std::unique_ptr<ArmaduraLosaBJ> inf = std::make_unique<ArmaduraLosaBJ>();
  int num_chapas = 0;

  PscObra() {
    losa.num_definiciones = 1;
    losa.definiciones[1] = {0.25, 0.0, 0.0, 0.5, 0.0, 0.0, 400.0};
    canto.definiciones[1] = {0, 2.0, 0.0, 2.0, 400.0, 0.0, 0.0};
    chapa(0, 400.0, 20.0, 0.25);
    chapa(7, 600.0, 30.0, 0.0);
    chapa(1, 12.0, 0.0, 0.0);
    losa_inferior->existe = true;
    losa_inferior->num_definiciones = 1;
    losa_inferior->definiciones[1] = {0.25, 0.0, 400.0};
    sup->num_capas = 1;
    sup->capas[1].num_definiciones = 1;
    sup->capas[1].definiciones[1] = {16, 0.20, 0.05, 0.0, 400.0};
    inf->num_capas = 1;
    inf->capas[1].num_definiciones = 1;
    inf->capas[1].definiciones[1] = {20, 0.25, -0.06, 0.0, 400.0};
  }
  void chapa(int codigo, double bh, double bv, double yo, bool superior = true) {
    ++num_chapas;
    DatosChapas& d = (*chapas)[num_chapas][1];
    (*chapas)[num_chapas][1].codigo = codigo;
    d.dimension_horizontal = bh;
    d.dimension_vertical = bv;
    d.x_inicial = 0.0;
    d.x_final = 400.0;
    d.y0 = yo;
    d.superior = superior;
  }
  DatosVigasBJ datos() {
    return {num_chapas, chapas.get(), losa_inferior.get(), sup.get(), inf.get()};
  }
};

constexpr double kPscPi = std::numbers::pi;

}  // namespace

// Time zero and infinity, steel, steel with bottom slab: each set against the section worked by
// hand from its transformed parts, at a span station (beta 1, the slab a B x a rectangle).
TEST(PartesSeccionELS, SeccionesHomogeneizadasPorPartesALaMano) {
  PscObra obra;
  MaterialesBJ m;
  m.hormigon_tablero = 350.0;
  m.hormigon_losa_inferior = 250.0;
  m.modulo_estructural = 2.1e6;
  m.modulo_armadura = 2.0e6;
  const double phi = 2.0, chi = 0.8;
  const FactoresHomogeneizacionBJ f = calcula_factores_homogeneizacion_bj(m, 1, phi, chi);
  const double Ec = calcula_modulo_Ec(1, 350.0), Ecb = calcula_modulo_Ec(1, 250.0);
  const double n0 = 100.0 * 2.1e6 / (10.0 * Ec), ns = 100.0 * 2.0e6 / (10.0 * Ec);
  EXPECT_NEAR(f.n_a, n0, 1e-12);
  EXPECT_NEAR(f.n_a_inf, n0 * (1.0 + phi * chi), 1e-12);
  EXPECT_NEAR(f.n_s_inf, ns * (1.0 + phi * chi), 1e-12);

  const TablaReplanteo tabla = psc_replanteo(1);
  const DatosVigasBJ datos = obra.datos();
  NivelesAlmaBJ niveles;
  LosaSeccionELSBJ losa;
  ConjuntosSeccionELSBJ c;
  ASSERT_TRUE(calcula_partes_seccion_els_bj(3, 1, 4, tabla, obra.tablero, obra.losa, obra.canto,
                                            datos, f, niveles, losa, c));
  ASSERT_EQ(losa.beta, 1.0);
  EXPECT_FALSE(losa.ZonaApoyo);
  EXPECT_NEAR(losa.ancho[1], 1.5, 1e-12);
  EXPECT_NEAR(losa.espesor[1], 0.25, 1e-12);

  const double B = 1.5;
  const double bi = (3.0 - 0.012) / 2.0;
  const double As_sup = kPscPi * 16 * 16 / 400.0 * B / 0.20 / 1e4;
  const double As_inf = kPscPi * 20 * 20 / 400.0 * bi / 0.25 / 1e4;
  const double zb = 2.0 - 0.03;
  auto acero = [zb](double n) {
    return std::vector<PscParte>{psc_rect(0.4, 0.25, 0.27, n), psc_rect(0.6, zb, 2.0, n),
                                 psc_rect(0.012, 0.27, zb, n)};
  };
  auto mixta = [&](double na, double nb) {
    std::vector<PscParte> p{psc_rect(B, 0.0, 0.25)};
    for (const PscParte& q : acero(na)) p.push_back(q);
    p.push_back(psc_rect(bi, zb - 0.25, zb, Ecb / Ec));
    p.push_back({nb * As_sup, 0.05, 0.0});
    p.push_back({nb * As_inf, zb - 0.06, 0.0});
    return psc_seccion(p);
  };
  std::vector<PscParte> con_losa = acero(1.0);
  con_losa.push_back(psc_rect(bi, zb - 0.25, zb, 10.0 * Ecb / (100.0 * 2.1e6)));
  con_losa.push_back({As_inf, zb - 0.06, 0.0});

  for (int g = 1; g <= 2; ++g) {
    psc_igual(seccion_conjunto_els_bj(c.t0[g]), mixta(n0, ns), "t0");
    psc_igual(seccion_conjunto_els_bj(c.tinf[g]),
              mixta(n0 * (1 + phi * chi), ns * (1 + phi * chi)), "tinf");
    psc_igual(seccion_conjunto_els_bj(c.acero[g]), psc_seccion(acero(1.0)), "acero");
    psc_igual(seccion_conjunto_els_bj(c.acero_losa_inferior[g]), psc_seccion(con_losa),
              "acero y losa inferior");
    // Outside a support zone the uncracked section is the cracked one.
    psc_igual(seccion_no_fisurada_els_bj(seccion_conjunto_els_bj(c.t0[g]), losa, g),
              seccion_conjunto_els_bj(c.t0[g]), "no fisurada fuera de apoyos");
  }

  // Without creep the time-infinity sets are those of time zero.
  const FactoresHomogeneizacionBJ f0 = calcula_factores_homogeneizacion_bj(m, 1, 0.0, chi);
  ASSERT_TRUE(calcula_partes_seccion_els_bj(3, 1, 4, tabla, obra.tablero, obra.losa, obra.canto,
                                            datos, f0, niveles, losa, c));
  psc_igual(seccion_conjunto_els_bj(c.tinf[1]), seccion_conjunto_els_bj(c.t0[1]), "phi 0");
}

// At an interior support the slab is cracked (out of t0) and the uncracked section adds it back:
// the unreduced slab area at the reduced slab's centroid, with its second moment. The reduced
// slab (band over trapezoid) is checked against the polygon's own properties.
TEST(PartesSeccionELS, ZonaDeApoyoFisuradaYCombinacionNoFisurada) {
  PscObra obra;
  obra.losa.definiciones[1] = {0.20, 0.10, 0.50, 0.80, 0.10, 0.0, 400.0};
  obra.tablero = {2, 1.2, 1.2};
  obra.losa_inferior->existe = false;
  obra.sup->num_capas = 0;
  FactoresHomogeneizacionBJ f;
  f.n_a = f.n_a_inf = 7.0;
  const TablaReplanteo tabla = psc_replanteo(2);
  const DatosVigasBJ datos = obra.datos();
  NivelesAlmaBJ niveles;
  LosaSeccionELSBJ losa;
  ConjuntosSeccionELSBJ c;
  ASSERT_TRUE(calcula_partes_seccion_els_bj(5, 2, 4, tabla, obra.tablero, obra.losa, obra.canto,
                                            datos, f, niveles, losa, c));
  ASSERT_TRUE(losa.ZonaApoyo);
  ASSERT_LT(losa.beta, 1.0);

  // The reduced slab: band B' x T' over a trapezoid from B' to d at depth a + b.
  const double Br = losa.ancho[1], Tr = losa.espesor[1], d = 0.8, h = 0.3;
  EXPECT_NEAR(Br, losa.beta * (1.5 + 1.2), 1e-12);
  const std::vector<std::pair<double, double>> pol{
      {-Br / 2, 0.0}, {Br / 2, 0.0}, {Br / 2, Tr}, {d / 2, h}, {-d / 2, h}, {-Br / 2, Tr}};
  double A = 0, Sy = 0, Iy = 0;
  for (std::size_t i = 0; i < pol.size(); ++i) {
    const auto [x0, y0] = pol[i];
    const auto [x1, y1] = pol[(i + 1) % pol.size()];
    const double cr = x0 * y1 - x1 * y0;
    A += cr / 2;
    Sy += (y0 + y1) * cr / 6;
    Iy += (y0 * y0 + y0 * y1 + y1 * y1) * cr / 12;
  }
  const double zs = Sy / A;
  EXPECT_NEAR(std::fabs(A), losa.area[1], 1e-12);
  EXPECT_NEAR(zs, losa.centroide[1], 1e-12);
  EXPECT_NEAR(std::fabs(Iy) - std::fabs(A) * zs * zs, losa.inercia[1], 1e-12);

  // The cracked t0 set holds the plates only.
  const double zb = 1.97;
  const SeccionELSBJ fis = seccion_conjunto_els_bj(c.t0[1]);
  psc_igual(fis,
            psc_seccion({psc_rect(0.4, 0.25, 0.27, 7.0), psc_rect(0.6, zb, 2.0, 7.0),
                         psc_rect(0.012, 0.27, zb, 7.0)}),
            "fisurada");
  // Uncracked: the slab area before the reduction, added by parallel axes.
  const double Al = losa.area_losa[1];
  EXPECT_GT(Al, losa.area[1]);
  const SeccionELSBJ nf = seccion_no_fisurada_els_bj(fis, losa, 1);
  psc_igual(nf, psc_seccion({{fis.area, fis.centroide, fis.inercia},
                             {Al, losa.centroide[1], losa.inercia[1]}}),
            "no fisurada");
  // Without a bottom slab in the job the steel-and-bottom-slab set is never filled.
  EXPECT_EQ(c.acero_losa_inferior[1].A, 0.0);
}

// Where a plate lies and what a bar layer adds, by the steel (or composite) set of that part alone.
TEST(PartesSeccionELS, PosicionDeChapasYCapas) {
  FactoresHomogeneizacionBJ f;
  f.n_a = f.n_a_inf = f.n_s = f.n_s_inf = 1.0;
  struct Caso {
    const char* que;
    int codigo;
    bool superior;
    double yo;
    double z;  // expected centroid depth of a 200 x 40 plate, girder depth 2
  };
  const Caso casos[] = {
      {"rigidizador desde la cara inferior: h - Yo en metros", 6, false, 0.5, 1.5 + 0.02},
      {"rigidizador desde la cara superior", 6, true, 0.5, 0.5 + 0.02},
      {"codigo no listado: desde la cara inferior", 9, true, 0.3, 1.7 + 0.02},
      {"platabanda inferior: colgada del canto", 7, true, 0.0, 2.0 - 0.02},
      {"chapa superior", 0, true, 0.3, 0.3 + 0.02},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.que);
    PscObra obra;
    obra.num_chapas = 0;
    obra.chapa(k.codigo, 200.0, 40.0, k.yo, k.superior);
    for (int vez = 1; vez <= 2; ++vez) {  // the entered Yo serves the next station again
      NivelesAlmaBJ niveles;
      ConjuntosSeccionELSBJ c;
      anade_chapa_els_bj(*obra.chapas, 1, 10.0, 2.0, true, 2, false, f, niveles, c);
      const SeccionELSBJ s = seccion_conjunto_els_bj(c.acero[2]);
      EXPECT_NEAR(s.area, 0.2 * 0.04, 1e-12);
      EXPECT_NEAR(s.centroide, k.z, 1e-12);
      EXPECT_NEAR(s.inercia, 0.2 * 0.04 * 0.04 * 0.04 / 12.0, 1e-14);
    }
  }

  // A web whose limits hold no depth (listed first, or above a bottom level still 0) adds
  // nothing; later it takes the levels the flanges left.
  {
    PscObra obra;
    obra.num_chapas = 0;
    obra.chapa(0, 400.0, 20.0, 0.25);
    obra.chapa(1, 12.0, 0.0, 0.0);
    obra.chapa(7, 600.0, 30.0, 0.0);
    NivelesAlmaBJ niveles;
    ConjuntosSeccionELSBJ c;
    for (int p = 1; p <= 2; ++p)
      anade_chapa_els_bj(*obra.chapas, p, 10.0, 2.0, true, 2, false, f, niveles, c);
    EXPECT_NEAR(c.acero[1].A, 0.4 * 0.02, 1e-14);
    anade_chapa_els_bj(*obra.chapas, 3, 10.0, 2.0, true, 2, false, f, niveles, c);
    EXPECT_EQ(niveles.tw, 12.0);
    ConjuntosSeccionELSBJ c2;
    anade_chapa_els_bj(*obra.chapas, 2, 10.0, 2.0, true, 2, false, f, niveles, c2);
    EXPECT_NEAR(c2.acero[1].A, 0.012 * (1.97 - 0.27), 1e-14);
    EXPECT_NEAR(seccion_conjunto_els_bj(c2.acero[1]).centroide, (1.97 + 0.27) / 2, 1e-12);
  }

  // Bar layers: a top layer with cover 0 at (T' + a + b)/2; a bottom layer with cover 0 adds
  // nothing, with a positive cover it lies c below the top face of the bottom slab.
  {
    LosaSeccionELSBJ losa;
    losa.a = 0.2;
    losa.b = 0.1;
    losa.ancho[1] = 2.0;
    losa.espesor[1] = 0.22;
    const DefinicionArmaduraBJ capa0{20, 0.1, 0.0, 0.0, 1.0};
    ConjuntosSeccionELSBJ c;
    anade_armadura_superior_els_bj(capa0, losa, 1, f, c);
    const double As = kPscPi * 400 / 400.0 * 2.0 / 0.1 / 1e4;
    EXPECT_NEAR(c.t0[1].A, As, 1e-14);
    EXPECT_NEAR(seccion_conjunto_els_bj(c.t0[1]).centroide, (0.22 + 0.3) / 2, 1e-12);
    EXPECT_EQ(c.t0[1].I, 0.0);

    NivelesAlmaBJ niveles;
    niveles.Yinf = 2.0;
    RealesVigasBJ anchos(1.0);
    ConjuntosSeccionELSBJ ci;
    anade_armadura_inferior_els_bj(capa0, 0.3, anchos, 1, f, niveles, ci);
    EXPECT_EQ(ci.t0[1].A, 0.0);
    const DefinicionArmaduraBJ capa{20, 0.1, 0.05, 0.0, 1.0};
    anade_armadura_inferior_els_bj(capa, 0.3, anchos, 1, f, niveles, ci);
    EXPECT_NEAR(seccion_conjunto_els_bj(ci.acero_losa_inferior[1]).centroide, 2.0 - 0.3 + 0.05,
                1e-12);
  }
}

// A station outside every girder-depth stretch is refused naming it (the plates hung from the
// depth would otherwise be dropped from its sections without a word).
TEST(PartesSeccionELS, SinCantoSeDetieneNombrandoLaEstacion) {
  PscObra obra;
  obra.canto.definiciones[1].x2 = 50.0;  // stations 1 .. 3 (x = 0, 25, 50)
  FactoresHomogeneizacionBJ f;
  f.n_a = 7.0;
  NivelesAlmaBJ niveles;
  LosaSeccionELSBJ losa;
  ConjuntosSeccionELSBJ c;
  const DatosVigasBJ datos = obra.datos();
  instala_servicio_avisos(nullptr);
  EXPECT_TRUE(calcula_partes_seccion_els_bj(3, 1, 4, psc_replanteo(1), obra.tablero, obra.losa,
                                            obra.canto, datos, f, niveles, losa, c));
  avisos_registrados().limpia();
  EXPECT_THROW(calcula_partes_seccion_els_bj(4, 1, 4, psc_replanteo(1), obra.tablero, obra.losa,
                                             obra.canto, datos, f, niveles, losa, c),
               Detencion);
  EXPECT_EQ(avisos_registrados().textos(),
            std::vector<std::string>{"No se ha definido canto en sección 4"});
}

// A station that no top-slab definition covers is not computed.
TEST(PartesSeccionELS, SinLosaSuperiorNoSeCalcula) {
  PscObra obra;
  obra.losa.definiciones[1].x_final = 20.0;
  FactoresHomogeneizacionBJ f;
  f.n_a = 7.0;
  NivelesAlmaBJ niveles;
  LosaSeccionELSBJ losa;
  ConjuntosSeccionELSBJ c;
  const DatosVigasBJ datos = obra.datos();
  EXPECT_TRUE(calcula_partes_seccion_els_bj(1, 1, 4, psc_replanteo(1), obra.tablero, obra.losa,
                                            obra.canto, datos, f, niveles, losa, c));
  EXPECT_FALSE(calcula_partes_seccion_els_bj(3, 1, 4, psc_replanteo(1), obra.tablero, obra.losa,
                                             obra.canto, datos, f, niveles, losa, c));
  EXPECT_EQ(c.t0[1].A, 0.0);
}
