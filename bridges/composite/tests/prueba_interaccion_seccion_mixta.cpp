// The M-N diagram against the squash and tension loads of its ends and its ".MNB"/".MNF" layout;
// the ultimate shear of webs and flanges against the tension-field formulas worked by hand (kτ,
// τcr, χw, τb, φ = ⅔·atan(D/L), σbb), beside the EN 1993-1-5 5.2 resistance of the same web; the
// refusal of parts the formulas would divide by; the closed cell of the torsion checks.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <regex>
#include <string>
#include <vector>

#include "bridges/composite/interaccion_seccion_mixta.hpp"
#include "bridges/composite/leyes_seccion_mixta.hpp"
#include "bridges/composite/tests/ayuda_estado.hpp"

namespace {

// Slab 100 × 25 cm (half) on a steel plate 20 × 2 cm at depth 25, as in the ultimate-moment test.
seccion_mixta interaccion_viga_mixta() {
  return estado_seccion({estado_losa(100.0, 25.0, 0.0), estado_chapa(20.0, 2.0, 25.0)});
}

struct interaccion_Fila {
  int punto;
  double axil, msup, mcdg, nucleo, fibra;
};

// The eleven rows of the branch whose title line is `titulo`.
std::vector<interaccion_Fila> interaccion_filas(const std::vector<std::string>& lineas,
                                                const std::string& titulo) {
  std::vector<interaccion_Fila> filas;
  std::size_t i = 0;
  while (i < lineas.size() && lineas[i] != titulo) ++i;
  i += 4;  // title, empty, two heads
  const std::regex fila(
      R"( {11}( {0,4}\d+)( *-?\d+\.\d{3}){1}( *-?\d+\.\d{3})( *-?\d+\.\d{3})( *-?\d+\.\d{3})( *-?\d+\.\d{3}))");
  for (; i < lineas.size() && filas.size() < 11; ++i) {
    std::smatch m;
    if (!std::regex_match(lineas[i], m, fila)) break;
    EXPECT_EQ(lineas[i].size(), 11u + 5u + 15u + 4u * 10u);
    const std::string& l = lineas[i];
    filas.push_back({std::stoi(l.substr(11, 5)), std::stod(l.substr(16, 15)),
                     std::stod(l.substr(31, 10)), std::stod(l.substr(41, 10)),
                     std::stod(l.substr(51, 10)), std::stod(l.substr(61, 10))});
  }
  return filas;
}

}  // namespace

using interaccion_Diagrama = estado_Prueba;

// Ends at zero curvature (parabola-rectangle, design strengths):
//  lower end, Δε = −0.002 (the 3/7 rule of the slab governs before the steel's −1.2·εy):
//    concrete at −0.85·fcd = −198.33 over 2500 cm2, steel yielded at −fyd = −3227.27 over 40 cm2:
//    N = −(495 833 + 129 091) = −624.924 t; Msup = −(495 833·12.5 + 129 091·26)/1e5 = −95.543 m·t;
//  upper end, Δε = 5.8·εy = 0.0098: concrete 0, steel +fyd: N = +129.091 t, Msup = 33.564 m·t.
TEST_F(interaccion_Diagrama, BrutaVaDelAxilDeAplastamientoAlDeTraccionEnOncePuntos) {
  estado_Ventanas ventanas;
  VentanasMotorMixtaInstaladas instaladas(&ventanas);
  seccion_mixta s = interaccion_viga_mixta();
  const std::vector<double> antes = estado_planos(s);
  calcula_diagrama_interaccion(s, false);
  EXPECT_EQ(estado_planos(s), antes);
  EXPECT_EQ(LeyHormigon, U'P');

  const std::vector<std::string> l = estado_lineas("OBRA.MNB");
  ASSERT_GT(l.size(), 4u);
  EXPECT_EQ(l[0], "           Diagrama de interacción M - N");
  EXPECT_EQ(l[1], "");
  EXPECT_EQ(l[2], "           Sección bruta");
  bool cdg = false;
  for (const std::string& x : l)
    if (std::regex_match(x, std::regex(R"( {11}Cdg: +\d+\.\d{4}  m desde fibra superior)"))) cdg = true;
  EXPECT_TRUE(cdg);

  const auto pos = interaccion_filas(l, "           Diagrama de interacción para flexión positiva");
  const auto neg = interaccion_filas(l, "           Diagrama de interacción para flexión negativa");
  ASSERT_EQ(pos.size(), 11u);
  ASSERT_EQ(neg.size(), 11u);
  EXPECT_NEAR(pos[0].axil, -624.924, 0.002);
  EXPECT_NEAR(pos[0].msup, -95.543, 0.002);
  EXPECT_NEAR(pos[10].axil, 129.091, 0.002);
  EXPECT_NEAR(pos[10].msup, 33.564, 0.002);
  for (int e : {0, 10}) {
    EXPECT_EQ(pos[e].axil, neg[e].axil);
    EXPECT_EQ(pos[e].msup, neg[e].msup);
    EXPECT_EQ(pos[e].mcdg, neg[e].mcdg);
  }
  const double paso = (129.091 + 624.924) / 10.0;
  for (int i = 1; i < 10; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(pos[i].punto, i + 1);
    EXPECT_NEAR(pos[i].axil, -624.924 + i * paso, 0.01 * paso);
    EXPECT_NEAR(neg[i].axil, -624.924 + i * paso, 0.01 * paso);
    // Sagging resists more than hogging at every force between the ends (near the ends both may
    // have one sign: the squash load acts at the plastic centroid, not at the elastic yG).
    EXPECT_GT(pos[i].mcdg, neg[i].mcdg);
  }
  EXPECT_EQ(ventanas.barra.textos,
            (std::vector<std::string>{
                "Calculando características de sección",
                "Diagrama de interacción M-N para sección bruta finalizado - archivo .MNB"}));
}

TEST_F(interaccion_Diagrama, FisuradaDejaFueraLaLosaSuperior) {
  seccion_mixta s = interaccion_viga_mixta();
  calcula_diagrama_interaccion(s, true);
  EXPECT_EQ(s.activa[1], 0);
  const std::vector<std::string> l = estado_lineas("OBRA.MNF");
  ASSERT_GT(l.size(), 3u);
  EXPECT_EQ(l[2], "           Sección fisurada");
  const auto pos = interaccion_filas(l, "           Diagrama de interacción para flexión positiva");
  ASSERT_EQ(pos.size(), 11u);
  // Steel alone: ±fyd·As = ±129.091 t.
  EXPECT_NEAR(pos[0].axil, -129.091, 0.002);
  EXPECT_NEAR(pos[10].axil, 129.091, 0.002);
}

using interaccion_Cortante = estado_Prueba;

// A web of thickness t, depth h = 200 cm, panel L, sub-panel fraction s, fy 3550, gamma 1.1:
//   α = L/(h·s/cos θ), kτ = 5.34 + 4/α² (α ≥ 1; no floor), τcr = kτ·1890000·(wh/(h·s))²·cos⁴θ,
//   λw = √(fy/√3/τcr), χw = 1/λw² above 1.25, else min(1, 1 − 0.8·(λw − 0.8)), τb = χw·fy/√3,
//   Vcrit = cos θ·wh·h·τb/gamma;
//   when τb < fy/gamma/√3: D = h/cos θ, t' = t·cos θ, φ = ⅔·atan(D/L), s2 = sin 2φ,
//   σbb = √(fy² − τb²·(3 − (1.5·s2)²)) − 1.5·τb·s2, Vpost = t'·0.9·(D cos φ − L sin φ)·σbb·sin φ/γ.
// The code's web contribution (EN 1993-1-5 5.2(1), 5.3(3), Table 5.1, η 1.2, non-rigid end
// post): λ̄w = 0.76·√(fy'/(kτ·190000·(t/(h·s/cos θ))²)) with fy' = fy·210000/E = 355,
//   χw = 0.83/λ̄w (λ̄w ≥ 0.83/1.2), Vbw = cos θ·wh·h·χw·fy/√3/γ. Vult = min(Vcrit + Vpost, Vbw).
// Worked in python3 (values in t):
//   t 1.2, L 300:         kτ 7.1178, Vcrit 105.664, Vpost 78.341: 184.005; Vbw 180.858 governs
//   t 3.0, L 300:         τb 2012.07 ≥ 1863.3: Vcrit 1097.492, Vpost 0; Vbw 1130.360 is above
//   t 1.2, no panel:      kτ 5.34 (the old floor gave 5.78 and Vcrit 85.805), Vcrit 79.273;
//                         Vbw 156.652 is above
//   t 1.2, θ 0.2 rad:     kτ 7.1908, Vcrit 102.535, Vpost 80.016: 182.551; Vbw 178.160 governs
//   t 1.2, L 300, s 0.5:  kτ 5.7844, Vcrit 325.187, Vpost 34.894: 360.082; Vbw 326.081 governs
TEST_F(interaccion_Cortante, AlmaConCampoDeTraccionSegunLaFormulaTrabajadaAMano) {
  struct Caso {
    const char* nombre;
    double espesor, panel, angulo, separacion, critico, postcritico, ultimo;
  };
  const std::vector<Caso> casos = {
      {"esbelta", 1.2, 300.0, 0.0, 1.0, 105.66405818181816, 78.34138742802996, 180.8576440228029},
      {"compacta", 3.0, 300.0, 0.0, 1.0, 1097.4918718318656, 0.0, 1097.4918718318656},
      {"sin rigidizadores", 1.2, 0.0, 0.0, 1.0, 79.27278545454547, 0.0, 79.27278545454547},
      {"inclinada", 1.2, 300.0, 0.2, 1.0, 102.53520073861597, 80.01614421969471,
       178.15980099921003},
      {"rigidizador longitudinal", 1.2, 300.0, 0.0, 0.5, 325.1872962026879, 34.89440239162153,
       326.080988976513},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    LongitudPanel = c.panel;
    parte_mixta alma = estado_chapa(c.espesor / std::cos(c.angulo), 200.0, 25.0, kClaseAlma);
    alma.espesor = c.espesor;
    alma.angulo = c.angulo;
    alma.separacion_rigidizadores = c.separacion;
    seccion_mixta s = estado_seccion({estado_losa(100.0, 25.0, 0.0), alma,
                                      estado_chapa(150.0, 2.0, 225.0, 4)});
    s.activa[2] = 0;  // the caller's marks must come back as they were
    double vc = 0.0, vp = 0.0, vu = 0.0;
    calcula_cortante_ultimo_alma(s, vc, vp, vu);
    EXPECT_NEAR(vc, c.critico, 1e-6 * c.critico);
    EXPECT_NEAR(vp, c.postcritico, 1e-6 * c.critico);
    EXPECT_NEAR(vu, c.ultimo, 1e-6 * c.critico);
    EXPECT_EQ(s.activa[1], 1);
    EXPECT_EQ(s.activa[2], 0);
    EXPECT_EQ(s.activa[3], 1);
  }
}

// The same slender web by EN 1993-1-5 5.2 and 5.3 written with ε (web contribution only):
//   ε = √(235/355) = 0.8136, λ̄w = hw/(37.4·t·ε·√kτ) = 2.0530 (kτ of Annex A.3 is the same 7.1178),
//   χw = 1.37/(0.7 + λ̄w) = 0.4976 with a rigid end post, 0.83/λ̄w = 0.4043 without,
//   Vbw,Rd = χw·fyw·hw·t/(√3·γM1) with γM1 = 1.1: 222.54 t (rigid), 180.79 t (non-rigid).
// The tension-field method alone gives 184.01 t, 1.8 % above the non-rigid value: the check now
// takes the non-rigid value (to the rounding of 37.4, 0.04 %).
TEST_F(interaccion_Cortante, AlmaEsbeltaTomaElValorDeLaNormaSinMontanteRigido) {
  LongitudPanel = 300.0;
  seccion_mixta s = estado_seccion({estado_chapa(1.2, 200.0, 0.0, kClaseAlma)});
  double vc = 0.0, vp = 0.0, vu = 0.0;
  calcula_cortante_ultimo_alma(s, vc, vp, vu);
  const double eps = std::sqrt(235.0 / 355.0);
  const double kt = 5.34 + 4.0 * std::pow(200.0 / 300.0, 2);
  const double lw = 200.0 / (37.4 * 1.2 * eps * std::sqrt(kt));
  const double base = kEstadoFy * 200.0 * 1.2 / (std::sqrt(3.0) * 1.1) / 1000.0;
  const double rigido = 1.37 / (0.7 + lw) * base, flexible = 0.83 / lw * base;
  EXPECT_NEAR(rigido, 222.54, 0.01);
  EXPECT_NEAR(flexible, 180.79, 0.01);
  EXPECT_NEAR(vu, flexible, 0.001 * flexible);
  EXPECT_LT(vu, vc + vp);
}

TEST_F(interaccion_Cortante, PartesQueObliganADividirPorCeroSeRechazanNombrandoLaParte) {
  struct Caso {
    const char* nombre;
    void (*estropea)(parte_mixta&);
  };
  const std::vector<Caso> casos = {
      {"a 90 grados", [](parte_mixta& p) { p.angulo = std::numbers::pi / 2.0; }},
      {"sin espesor", [](parte_mixta& p) { p.espesor = 0.0; }},
      {"sin módulo", [](parte_mixta& p) { p.modulo = 0.0; }},
  };
  LongitudPanel = 300.0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    avisos.limpia();
    seccion_mixta s = estado_seccion({estado_chapa(1.0, 10.0, 0.0, 4), estado_chapa(1.2, 200.0, 10.0, kClaseAlma)});
    c.estropea(s.partes[2]);
    double vc = 0.0, vp = 0.0, vu = 0.0;
    EXPECT_THROW(calcula_cortante_ultimo_alma(s, vc, vp, vu), Detencion);
    ASSERT_FALSE(avisos.textos().empty());
    EXPECT_NE(avisos.textos().back().find("número 2"), std::string::npos) << avisos.textos().back();
  }
}

// A bottom flange of kind 4, half width 150 cm, 2 cm thick, L = 300: taken as a web 2 thick and
// 150 deep, twice: α = 2, kτ = 6.34, τcr = 6.34·1890000·(2/150)² = 2130.1, λw = 0.981,
// χw = 1 − 0.8·(λw − 0.8) = 0.8549, τb = 1753.0 (< 1863.3: post-critical);
// Vcrit = 2·(2·150·τb/1.1) = 956.179 t; B = 300, φ = ⅔·atan(1) = π/6, fmin = fy/γ = 3227.3,
// Vpost = 2·0.9·(300 cos φ − 300 sin φ)·σbb·sin φ/1.1 = 22.375 t.
TEST_F(interaccion_Cortante, AlaDeFondoComoAlmaAtravesDelCajon) {
  LongitudPanel = 300.0;
  seccion_mixta s = estado_seccion({estado_chapa(1.2, 200.0, 0.0, kClaseAlma),
                                    estado_chapa(150.0, 2.0, 200.0, 4)});
  const seccion_mixta antes = s;
  double vc = 0.0, vp = 0.0, vu = 0.0;
  calcula_cortante_ultimo_ala(s, vc, vp, vu);
  EXPECT_NEAR(vc, 956.1792673470029, 1e-4);
  EXPECT_NEAR(vp, 22.37544821160136, 1e-4);
  EXPECT_NEAR(vu, 978.5547155586042, 1e-4);
  EXPECT_EQ(s.partes[2].altura, antes.partes[2].altura);  // worked on a copy
  EXPECT_EQ(s.activa[1], 1);
}

using interaccion_Celda = estado_Prueba;

// Top slab yo 0, b1 300, b3 100, b4 50, h2 25 (depth 30); web; bottom flange plates of kinds 2
// and 4 (150 and 50 cm half widths) at depth 200, 2 cm thick. D = 202, H = 202 − 25/2 = 189.5 cm;
// top half width max(100 + 25, 300 − 100 − 25) = 175 cm, bottom 150 + 50 = 200 cm;
// area = (175 + 200)·189.5·1e-4 = 7.10625 m2.
TEST_F(interaccion_Celda, CeldaCerradaDeLosAnchosYElCanto) {
  parte_mixta losa = estado_losa(300.0, 30.0, 0.0);
  losa.b3 = 100.0;
  losa.b4 = 50.0;
  losa.e2 = 25.0;
  seccion_mixta s = estado_seccion({losa, estado_chapa(1.2, 170.0, 30.0, kClaseAlma),
                                    estado_chapa(150.0, 2.0, 200.0, 2),
                                    estado_chapa(50.0, 2.0, 200.0, 4)});
  s.activa[4] = 0;  // active or not, every part counts
  double sup = 0.0, h = 0.0, inf = 0.0, area = 0.0;
  calcula_celda_torsion(s, sup, h, inf, area);
  EXPECT_DOUBLE_EQ(sup, 3.5);
  EXPECT_DOUBLE_EQ(inf, 4.0);
  EXPECT_NEAR(h, 1.895, 1e-12);
  EXPECT_NEAR(area, 7.10625, 1e-12);
}
