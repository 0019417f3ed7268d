// Girder sections of the section step: steel and composite properties against the
// parallel-axis theorem worked by hand, the homogenisation factors, and one section file byte
// for byte.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "bridges/twin_girder/materiales_kalmor4_bj.hpp"
#include "bridges/twin_girder/secciones_viga_els_bj.hpp"
#include "bridges/twin_girder/secciones_viga_elu_bj.hpp"
#include "common/ayudas_puentes.hpp"
#include "common/cp1252.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "bridges/twin_girder/tests/ayuda_secciones_bj.hpp"
#include "common/tests/ayuda_pruebas.hpp"

namespace {

// A girder 1.5 m deep under a slab 3 m wide: top flange 400 x 20 at 0.30 m, bottom flange
// 500 x 30 (placed at the underside), web 10 mm (listed last, so it takes this station's
// levels) and a longitudinal stiffener 150 x 12 at 0.50 m below the top face.
class PruebaSeccionesVigaBJ : public PruebaCarpetaK4BJ {
 protected:
  PruebaSeccionesVigaBJ() : PruebaCarpetaK4BJ("P") {}
  void SetUp() override {
    PruebaCarpetaK4BJ::SetUp();
    chapas = std::make_unique<TablaChapasBJ>();
    sv_chapa(1, 0, 400, 20, 0.30, true);
    sv_chapa(2, 7, 500, 30, 0.0, true);
    sv_chapa(3, 1, 10, 0, 0.0, true);
    sv_chapa(4, 6, 150, 12, 0.50, true);
    datos = {4, chapas.get(), &inferior, &arm_sup, &arm_inf};
    geo.definicion_losa = 1;
    geo.a = 0.2; geo.b = 0.1; geo.c = 0.5; geo.d = 0.6; geo.e = 0.1;
    geo.abscisa = 20.0;
    geo.separacion = 6.0;
    geo.CantoEstacion = 1.5;
    geo.beta = 1.0;
    geo.relacion = 1.0;
    for (int g = 1; g <= 2; ++g) {
      geo.AnchoTributario[g] = 3.0;
      geo.EspesorEquivalente[g] = 0.25;
      geo.area[g] = 0.8;
      geo.centroide[g] = 0.13;
      geo.inercia[g] = 0.005;
    }
    f = {7.0, 0.9, 6.5, 14.0, 13.0};
  }
  void sv_chapa(int v, int codigo, double bh, double tv, double y0, bool superior) {
    DatosChapas& c = (*chapas)[v][1];
    c.codigo = codigo;
    c.dimension_horizontal = bh;
    c.dimension_vertical = tv;
    c.x_inicial = 0.0;
    c.x_final = 40.0;
    c.y0 = y0;
    c.superior = superior;
  }
  // A bottom slab 0.2 thick over the whole girder, and one layer of bars in each slab: 16 mm
  // every 0.2 m 0.05 below the top face, 12 mm every 0.2 m 0.05 below the bottom slab's top.
  void sv_losa_inferior_y_armaduras() {
    inferior.existe = true;
    inferior.num_definiciones = 1;
    inferior.definiciones[1] = {0.2, 0.0, 40.0};
    arm_sup.num_capas = 1;
    arm_sup.capas[1].num_definiciones = 1;
    arm_sup.capas[1].definiciones[1] = {16, 0.2, 0.05, 0.0, 40.0};
    arm_inf.num_capas = 1;
    arm_inf.capas[1].num_definiciones = 1;
    arm_inf.capas[1].definiciones[1] = {12, 0.2, 0.05, 0.0, 40.0};
  }

  std::unique_ptr<TablaChapasBJ> chapas;
  LosaInferiorBJ inferior;
  ArmaduraLosaBJ arm_sup, arm_inf;
  DatosVigasBJ datos;
  LosaEstacionBJ geo;
  FactoresHomogeneizacionBJ f;
  NivelesAlmaBJ niveles;
};

// The steel rectangles of the girder above: width, height, centroid depth.
struct RectSV {
  double b, h, y;
};
const std::vector<RectSV> kAceroSV = {
    {0.400, 0.020, 0.310}, {0.500, 0.030, 1.485}, {0.010, 1.150, 0.895},
    {0.075, 0.012, 0.506}, {0.075, 0.012, 0.506}};

// Area, centroid depth and second moment about the centroid, by the parallel-axis theorem.
void sv_propiedades(const std::vector<RectSV>& r, double& A, double& y, double& I) {
  A = 0.0;
  double S = 0.0;
  for (const RectSV& p : r) {
    A += p.b * p.h;
    S += p.b * p.h * p.y;
  }
  y = S / A;
  I = 0.0;
  for (const RectSV& p : r) I += p.b * p.h * p.h * p.h / 12.0 + p.b * p.h * (p.y - y) * (p.y - y);
}

}  // namespace

TEST_F(PruebaSeccionesVigaBJ, AceroYSeccionMixtaPorSteinerAMano) {
  double Aa, ya, Ia;
  sv_propiedades(kAceroSV, Aa, ya, Ia);
  ResultadosELUVigasBJ elu;
  calcula_secciones_viga_elu_bj(3, 2, geo, datos, f, niveles, elu);

  for (int g = 1; g <= 2; ++g) {
    EXPECT_NEAR(elu.acero[g].A, Aa, 1e-12);
    EXPECT_NEAR(elu.y_M[g], ya, 1e-12);
    EXPECT_NEAR(elu.acero[g].I, Ia, 1e-12);
    // slab + n x steel
    const double A = 0.8 + 7.0 * Aa;
    const double y = (0.8 * 0.13 + 7.0 * Aa * ya) / A;
    const double I = 0.005 + 0.8 * (0.13 - y) * (0.13 - y) + 7.0 * (Ia + Aa * (ya - y) * (ya - y));
    EXPECT_NEAR(elu.mixta[g].A, A, 1e-12);
    EXPECT_NEAR(elu.y_H[g], y, 1e-12);
    EXPECT_NEAR(elu.mixta[g].I, I, 1e-11);
    // Outside a support zone the uncracked section is the cracked one.
    EXPECT_EQ(elu.A_N[g], elu.mixta[g].A);
    EXPECT_EQ(elu.y_N[g], elu.y_H[g]);
    EXPECT_EQ(elu.I_N[g], elu.mixta[g].I);
    EXPECT_EQ(elu.y_LI[g], 0.0);
  }
  EXPECT_DOUBLE_EQ(niveles.Ysup, 0.32);
  EXPECT_DOUBLE_EQ(niveles.Yinf, 1.47);
  EXPECT_DOUBLE_EQ((*chapas)[2][1].y0, 1.47);  // bottom plate placed at the underside
}

TEST_F(PruebaSeccionesVigaBJ, ZonaDeApoyoSinHormigonYNoFisuradaConLaLosa) {
  geo.ZonaApoyo = true;
  double Aa, ya, Ia;
  sv_propiedades(kAceroSV, Aa, ya, Ia);
  ResultadosELUVigasBJ elu;
  calcula_secciones_viga_elu_bj(3, 2, geo, datos, f, niveles, elu);
  // Cracked: steel only (the 0.01 m strip counts in nothing).
  EXPECT_NEAR(elu.mixta[1].A, 7.0 * Aa, 1e-12);
  EXPECT_NEAR(elu.y_H[1], ya, 1e-12);
  EXPECT_NEAR(elu.mixta[1].I, 7.0 * Ia, 1e-11);
  // Uncracked: the slab added back, the same as outside the zone.
  geo.ZonaApoyo = false;
  ResultadosELUVigasBJ fuera;
  calcula_secciones_viga_elu_bj(3, 2, geo, datos, f, niveles, fuera);
  EXPECT_NEAR(elu.A_N[1], fuera.mixta[1].A, 1e-12);
  EXPECT_NEAR(elu.y_N[1], fuera.y_H[1], 1e-12);
  EXPECT_NEAR(elu.I_N[1], fuera.mixta[1].I, 1e-11);
}

TEST_F(PruebaSeccionesVigaBJ, CoeficientesDeEquivalencia) {
  MaterialesBJ m;
  m.hormigon_tablero = 300.0;
  m.hormigon_losa_inferior = 250.0;
  m.modulo_estructural = 2100000.0;
  m.modulo_armadura = 2000000.0;
  const double ec = 190000.0 * std::sqrt(300.0);  // model 1
  const FactoresHomogeneizacionBJ n = calcula_factores_homogeneizacion_bj(m, 1, 2.0, 0.8);
  EXPECT_NEAR(n.n_a, 2100000.0 * 10.0 / ec, 1e-12);
  EXPECT_NEAR(n.n_s, 2000000.0 * 10.0 / ec, 1e-12);
  EXPECT_NEAR(n.n_c, std::sqrt(250.0 / 300.0), 1e-12);
  EXPECT_NEAR(n.n_a_inf, n.n_a * 2.6, 1e-12);
  EXPECT_NEAR(n.n_s_inf, n.n_s * 2.6, 1e-12);
}

TEST_F(PruebaSeccionesVigaBJ, TiempoInfinitoConNInfinitoYFasesConstructivas) {
  double Aa, ya, Ia;
  sv_propiedades(kAceroSV, Aa, ya, Ia);
  DatosTablero tablero;
  tablero.NumeroVigas = 2;
  tablero.VoladizoIzquierdo = tablero.VoladizoDerecho = 0.0;  // 3 m a girder
  ProcesoConstructivo proceso;
  proceso.num_fases_metal = 1;
  ResultadosELUVigasBJ elu;
  calcula_secciones_viga_elu_bj(3, 2, geo, datos, f, niveles, elu);
  ResultadosELSVigasBJ els;
  calcula_secciones_viga_els_bj(3, 2, tablero, geo, datos, f, proceso, niveles, elu, els);

  // The slab of the time-zero section, recovered from it, gives the time-infinity section with
  // n_inf = 14 in place of n = 7.
  const double As = els.t0[1].A - 7.0 * Aa;
  const double ys = (els.t0[1].S - 7.0 * Aa * ya) / As;
  const double y0 = els.y0[1];
  const double Is = els.t0[1].I - As * (ys - y0) * (ys - y0) - 7.0 * (Ia + Aa * (ya - y0) * (ya - y0));
  const double A = As + 14.0 * Aa;
  const double y = (As * ys + 14.0 * Aa * ya) / A;
  EXPECT_NEAR(els.tinf[1].A, A, 1e-12);
  EXPECT_NEAR(els.yi[1], y, 1e-12);
  EXPECT_NEAR(els.tinf[1].I, Is + As * (ys - y) * (ys - y) + 14.0 * (Ia + Aa * (ya - y) * (ya - y)),
              1e-11);
  // beta 1: the slab as the data give it, 3 m wide; the construction phase is the steel alone.
  EXPECT_DOUBLE_EQ(els.ancho[1], 3.0);
  EXPECT_NEAR(els.ypc[1], ya, 1e-12);
  EXPECT_TRUE(existe("PC1Viga2Sec3"));
  EXPECT_FALSE(existe("PC2Viga2Sec3"));
  const std::vector<std::string> pc1 = lineas("PC1Viga1Sec3");
  ASSERT_FALSE(pc1.empty());
  EXPECT_EQ(pc1.back(), "$");
  for (const std::string& l : pc1) EXPECT_TRUE(l != "&&" && l != "&Standard") << l;
}

TEST_F(PruebaSeccionesVigaBJ, EstacionSinChapasSeDetieneNombrandola) {
  for (int v = 1; v <= 4; ++v) (*chapas)[v][1].x_final = 10.0;
  ResultadosELUVigasBJ elu;
  EXPECT_EQ(detencion([&] { calcula_secciones_viga_elu_bj(3, 2, geo, datos, f, niveles, elu); }),
            "No se ha definido ninguna chapa en sección 3");
}

TEST_F(PruebaSeccionesVigaBJ, ArchivoELUByteAByte) {
  sv_losa_inferior_y_armaduras();
  ResultadosELUVigasBJ elu;
  calcula_secciones_viga_elu_bj(3, 2, geo, datos, f, niveles, elu);

  auto mat = [](int c) { return utf8_a_cp1252(nombre_material_k4_bj(c)); };
  const std::string m0 = mat(0), m1 = mat(1), m3 = mat(3), m6 = mat(6), m7 = mat(7);
  const std::vector<std::string> esperado = {
      "*V1.00,0,1", "*TI,ELUViga1Sec3", "*GP,T,0.0,V,+,+,0.0,0.0",
      "*CV GIX=" + formatea_cientifico(100.0), "*RM,+" + m0 + ",",
      "*CS,CS1,,+" + m0 + ",1,1.000,",
      "    0.000     -25.000 /", "    120.000     -30.000 /", "    180.000     -30.000 /",
      "    300.000     -25.000 /", "    300.000     0.000 /", "    0.000      0.000 ",
      "*CS,CS2,,+" + m3 + ",1,7.000,",
      "    130.000     -32.000 /", "    170.000     -32.000 /", "    170.000     -30.000 /",
      "    130.000      -30.000 ",
      "*CS,CS3,,+" + m3 + ",1,7.000,",
      "    125.000     -150.000 /", "    175.000     -150.000 /", "    175.000     -147.000 /",
      "    125.000      -147.000 ",
      "*CS,CS4,,+" + m3 + ",1,7.000,",
      "    149.500     -147.000 /", "    150.500     -147.000 /", "    150.500     -32.000 /",
      "    149.500      -32.000 ",
      "*CS,CS5,,+" + m7 + ",1,7.000,",
      "    142.000     -51.200 /", "    149.500     -51.200 /", "    149.500     -50.000 /",
      "    142.000      -50.000 ",
      "*CS,CS6,,+" + m7 + ",1,7.000,",
      "    150.500     -51.200 /", "    158.000     -51.200 /", "    158.000     -50.000 /",
      "    150.500      -50.000 ",
      "*CS,CS7,,+" + m6 + ",1,0.900,",
      "    -0.250     -147.000 /", "    149.500     -147.000 /", "    149.500     -127.000 /",
      "    -0.250      -127.000 ",
      "*CS,CS8,,+" + m6 + ",1,0.900,",
      "    150.500     -147.000 /", "    300.250     -147.000 /", "    300.250     -127.000 /",
      "    150.500      -127.000 ",
      "&Standard",
      "*LR,RE1,CS1,+" + m1 + ",30.159,6.500,2,1.0000",
      "    0.000     -5.000 /", "    300.000      -5.000 ",
      "*LR,RE3,CS7,+" + m1 + ",8.468,6.500,2,1.0000",
      "    -0.250     -132.000 /", "    149.500      -132.000 ",
      "*LR,RE4,CS8,+" + m1 + ",8.468,6.500,2,1.0000",
      "    150.500     -132.000 /", "    300.250      -132.000 ",
      "&&", "$"};
  EXPECT_EQ(lineas("ELUViga1Sec3"), esperado);
  EXPECT_NE(lee_bytes("km/P.K4P/INP/ELUViga1Sec3.q").find("$\r\n"), std::string::npos);
}

TEST_F(PruebaSeccionesVigaBJ, AlmaAntesDeLasAlasTomaLosNivelesPrevios) {
  // The web listed first: the ultimate-limit-state section takes the flange levels of the
  // previous station (none at the first: a web without height that adds nothing), the
  // serviceability section those found at this station.
  std::swap((*chapas)[1], (*chapas)[3]);
  DatosTablero tablero;
  tablero.NumeroVigas = 2;
  ProcesoConstructivo proceso;
  double Aa, ya, Ia;
  sv_propiedades(kAceroSV, Aa, ya, Ia);
  double Asw, ysw, Isw;
  sv_propiedades({kAceroSV[0], kAceroSV[1], kAceroSV[3], kAceroSV[4]}, Asw, ysw, Isw);

  ResultadosELUVigasBJ elu;
  ResultadosELSVigasBJ els;
  calcula_secciones_viga_elu_bj(1, 2, geo, datos, f, niveles, elu);
  calcula_secciones_viga_els_bj(1, 2, tablero, geo, datos, f, proceso, niveles, elu, els);
  EXPECT_NEAR(elu.acero[1].A, Asw, 1e-12);
  EXPECT_NEAR(elu.y_M[1], ysw, 1e-12);
  EXPECT_NEAR(elu.acero[1].I, Isw, 1e-12);
  EXPECT_TRUE(std::isfinite(elu.mixta[1].I));
  EXPECT_NEAR(els.pc[1].A, Aa, 1e-12);
  EXPECT_NEAR(els.ypc[1], ya, 1e-12);

  calcula_secciones_viga_elu_bj(2, 2, geo, datos, f, niveles, elu);
  EXPECT_NEAR(elu.acero[1].A, Aa, 1e-12);
  EXPECT_NEAR(elu.acero[1].I, Ia, 1e-12);
}

TEST_F(PruebaSeccionesVigaBJ, ZonaDeApoyoELSNoFisuradaDifiereEnLaLosa) {
  geo.ZonaApoyo = true;
  DatosTablero tablero;
  tablero.NumeroVigas = 2;
  ProcesoConstructivo proceso;
  ResultadosELUVigasBJ elu;
  ResultadosELSVigasBJ els;
  calcula_secciones_viga_elu_bj(3, 2, geo, datos, f, niveles, elu);
  calcula_secciones_viga_els_bj(3, 2, tablero, geo, datos, f, proceso, niveles, elu, els);
  const double Ag = els.area_losa[1], yg = els.cdg_losa[1], Ig = els.inercia_losa[1];
  const double A = els.t0[1].A, y = els.y0[1], I = els.t0[1].I;
  const double yN = (A * y + Ag * yg) / (A + Ag);
  EXPECT_NEAR(els.A0N[1], A + Ag, 1e-12);
  EXPECT_NEAR(els.y0N[1], yN, 1e-12);
  EXPECT_NEAR(els.I0N[1], I + Ig + A * (y - yN) * (y - yN) + Ag * (yg - yN) * (yg - yN), 1e-11);
  // No construction process: no construction-phase files.
  EXPECT_FALSE(existe("PC1Viga1Sec3"));
  // No bottom slab: the serviceability files still close the block.
  const std::vector<std::string> l = lineas("ELSTINFViga1Sec3");
  ASSERT_GE(l.size(), 2u);
  EXPECT_EQ(l[l.size() - 2], "&&");
}

// The four files of the serviceability step at a station with bottom slab and both layers of
// bars, each reduced to its material lines, parts and bars: time infinity with the concretes at
// infinite time and n_inf; the steel phase with the plates alone; the bottom-slab phase with the
// plates, the bottom slab and its bars, whose block opens at the top-slab layer it does not get.
TEST_F(PruebaSeccionesVigaBJ, ArchivosELSPorFamiliaConSusPartesYFactores) {
  sv_losa_inferior_y_armaduras();
  DatosTablero tablero;
  tablero.NumeroVigas = 2;
  ProcesoConstructivo proceso;
  proceso.num_fases_metal = 1;
  proceso.num_fases_losa_fondo = 1;
  ResultadosELUVigasBJ elu;
  calcula_secciones_viga_elu_bj(3, 2, geo, datos, f, niveles, elu);
  ResultadosELSVigasBJ els;
  calcula_secciones_viga_els_bj(3, 2, tablero, geo, datos, f, proceso, niveles, elu, els);

  auto mat = [](int c) { return "+" + utf8_a_cp1252(nombre_material_k4_bj(c)) + ","; };
  // A part: its number, material and factor; a bar line: its number, host part, area and factor.
  auto cs = [&](int n, int m, const char* factor) {
    return "*CS,CS" + std::to_string(n) + ",," + mat(m) + "1," + factor + ",";
  };
  auto lr = [&](int n, int parte, const char* factor) {
    return "*LR,RE" + std::to_string(n) + ",CS" + std::to_string(parte) + "," + mat(1) +
           (n == 1 ? "30.159," : "8.468,") + factor;
  };
  auto placas = [&](const char* n) {
    return std::vector<std::string>{cs(2, 3, n), cs(3, 3, n), cs(4, 3, n), cs(5, 7, n),
                                    cs(6, 7, n)};
  };
  auto junta = [](std::vector<std::vector<std::string>> trozos) {
    std::vector<std::string> r;
    for (const auto& t : trozos) r.insert(r.end(), t.begin(), t.end());
    return r;
  };
  const std::vector<std::string> t0 =
      junta({{"*RM," + mat(0)}, {cs(1, 0, "1.000")}, placas("7.000"),
             {cs(7, 6, "0.900"), cs(8, 6, "0.900"), "&Standard", lr(1, 1, "6.500"),
              lr(3, 7, "6.500"), lr(4, 8, "6.500"), "&&"}});
  const std::vector<std::string> tinf =
      junta({{"*RM," + mat(8)}, {cs(1, 8, "1.000")}, placas("14.000"),
             {cs(7, 9, "0.900"), cs(8, 9, "0.900"), "&Standard", lr(1, 1, "13.000"),
              lr(3, 7, "13.000"), lr(4, 8, "13.000"), "&&"}});
  const std::vector<std::string> pc1 = junta({{"*RM," + mat(3)}, placas("7.000")});
  const std::vector<std::string> pc2 =
      junta({{"*RM," + mat(3)}, placas("7.000"),
             {cs(7, 6, "0.900"), cs(8, 6, "0.900"), "&Standard", lr(3, 7, "6.500"),
              lr(4, 8, "6.500"), "&&"}});
  // The lines that name a material, a part or a bar line (this one cut after its factor), and
  // the block lines.
  auto partes = [&](const std::string& nombre) {
    std::vector<std::string> r;
    for (std::string l : lineas(nombre)) {
      if (l.rfind("*LR", 0) == 0) {
        std::size_t corte = 0;
        for (int comas = 0; comas < 6; ++comas) corte = l.find(',', corte) + 1;
        l.resize(corte - 1);
      }
      if (l.rfind("*RM", 0) == 0 || l.rfind("*CS", 0) == 0 || l.rfind("*LR", 0) == 0 ||
          l.rfind("&", 0) == 0)
        r.push_back(l);
    }
    return r;
  };
  for (int g = 1; g <= 2; ++g) {
    SCOPED_TRACE(g);
    const std::string sufijo = std::to_string(g) + "Sec3";
    EXPECT_EQ(partes("ELST0Viga" + sufijo), t0);
    EXPECT_EQ(partes("ELSTINFViga" + sufijo), tinf);
    EXPECT_EQ(partes("PC1Viga" + sufijo), pc1);
    EXPECT_EQ(partes("PC2Viga" + sufijo), pc2);
  }
}
