// Plate checks of the splice (net sections and block tearing, ChapaLateral) and the gusset-plate
// checks of the pinned joint (NudoAxil), against values worked by hand.
//
// Splice: HEB 300 (h 300, b 300, tw 11, tf 19, Avz 47.4 cm²) in S 275 (fy 275, fu 430), web cover
// plate 200 x 10, outer flange plate 300 x 15, inner flange plates 124.75 x 12, M20 bolts
// (d0 22); web row of three bolts (ez 40 on the plate, ezb 50 on the member, ex 40 and exb 45 along
// the member), flange rows of two bolts. γM0 = 1.0, γM2 = 1.25. VEd = 150 kN, NEd = 400 kN.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "joints/tests/ayuda_uniones_resueltas.hpp"
#include "joints/textos_distancias.hpp"

namespace {

constexpr double kVacia = std::numeric_limits<double>::quiet_NaN();

// Cells compared as numbers to 0.005 (the texts have 2 decimals); NaN: the cell holds no number
// (empty, or a caption).
void compara_numeros(const std::vector<std::string>& celdas, const std::vector<double>& esperados,
                     const std::string& columna) {
  ASSERT_EQ(celdas.size(), esperados.size()) << columna;
  for (size_t i = 0; i < celdas.size(); ++i) {
    double v = 0;
    if (std::isnan(esperados[i])) {
      EXPECT_FALSE(intenta_real_sistema(celdas[i], v)) << columna << " fila " << i + 1;
      continue;
    }
    ASSERT_TRUE(intenta_real_sistema(celdas[i], v)) << columna << " fila " << i + 1 << ": "
                                                    << celdas[i];
    EXPECT_NEAR(v, esperados[i], 0.005) << columna << " fila " << i + 1;
  }
}

}  // namespace

class PruebaChapasEmpalme : public PruebaUnionResuelta {
 protected:
  // The splice with the web row's distances on the member and the calculation's forces by hand.
  void prepara_empalme(double VEd = 150, double NEd = 400) {
    prepara_l00b();
    web = dm->ListaNivelesTR.BuscaPorNombre(app::MensajesUniones[79]);
    web->exb = 45, web->ezb = 50;
    ASSERT_EQ(m20->d0, 22);
    ASSERT_EQ(dm->ListaAceros.BuscaPorNombre(kAceroChapa)->fu, 430);
    fuerzas(VEd, NEd);
  }
  void fuerzas(double VEd, double NEd) {
    dm->TablaFuerzasTR.assign(9, std::vector<double>(3, 0.0));
    dm->TablaFuerzasTR[1][1] = NEd;
    dm->TablaFuerzasTR[2][1] = VEd;
  }

  // The pinned joint: HEB 300 (A 149 cm², W 1680 cm³, I 25170 cm⁴) in S 275, an interior gusset
  // 300 x lx x 20 and exterior gussets 300 x lx x te, Alfa 0.5, e0/L 1/500, eMin 20 mm; the pin
  // rows of M20 (d0 22) with ex 60 and a 50 (row 0) and a 45 (row 1).
  void prepara_p00p(double NEd, double X, double lx, double te) {
    vista.Tipo = joints::kUnionP00P;
    heb300();
    dm->ListaPerfiles.Last()->Real[20] = 25170;
    nivel(79, 1, 1, 0, 0)->ex = 60;
    dm->ListaNivelesTR.GetItem(0)->a = 50;
    nivel(80, 1, 1, 0, 0)->a = 45;
    dm->ListaCubrejuntas.Clear();
    const auto chapa = [&](const char* nombre, double lz, double lx_, double t) {
      joints::TChapa c;
      c.Nombre = nombre;
      c.b = lz, c.h = lx_, c.t = t;
      c.ClaveAcero = kAceroChapa;
      return dm->ListaCubrejuntas.Add(std::move(c));
    };
    chapa("Cartela interior", 300, lx, 20);
    chapa("Cartelas exteriores", 300, lx, te);
    joints::TChapa* p = chapa("Param", 0, 0, 0);
    p->ClaveAcero.clear();
    p->af = 0.5, p->aw = 0.002, p->mu = 20;
    solicitaciones(NEd, 0, 0);
    dm->SolicitacionesUnion.X = X;
  }

  joints::TNivel_TR* web = nullptr;
};

// Net sections (EN 1993-1-1 6.2.3 and 6.2.6 with the holes deducted) and block tearing
// (EN 1993-1-8 3.10.2: 0.5·fu·Ant/γM2 + fy·Anv/(√3·γM0)), with one bolt column a side and with two.
TEST_F(PruebaChapasEmpalme, SeccionesNetasYDesgarroDelPerfilYDeLasCubrejuntas) {
  prepara_empalme();
  // Net sections, the same for both layouts.
  // Member web: Av,net = 4740 − 3·22·11 = 4014 mm²; VRd = 4014·430/1.25/√3 = 797.21 kN.
  // Member flanges: 0.9·(300 − 2·22)·19·430/1.25 = 1505.89 kN.
  // Web plate: (200 − 66)·10·430/1.25/√3 = 266.14; outer flange plate 0.9·(300 − 44)·15·344 =
  // 1188.86; inner flange plate 0.9·(124.75 − 22)·12·344 = 381.74.
  const double VRd1 = 797.2145, NRd1 = 1505.8944, VRd2 = 266.1354, NRd2 = 1188.864,
               NRd3 = 381.7368;
  // Shear area of the tearing block: member (4740 − 3300)/2 + 11·(300 − 50 − 2.5·22) = 2865 mm²,
  // 2865·275/√3 = 454.88 kN; web plate (200 − 40 − 55)·10 = 1050 mm², 166.71 kN.
  const double Vv1 = 454.8798, Vv2 = 166.7099;
  const double Vg1 = 752.5761, Vg2 = 317.5426;  // 4740·275/√3, 2000·275/√3
  struct Caso {
    double nx;
    double Vt1, Vt2, Ve1, Ve2;  // Lt = (nx/2 − 1)·70 + e − (nx/2 − 0.5)·22
  };
  const Caso casos[] = {
      // Lt 34 (member, exb 45) and 29 (plate, ex 40): 0.5·34·11·344 = 64.33; 0.5·29·10·344 = 49.88;
      // Ve1 = (720 + 11·250 + 11·34·430/275)·275/√3; Ve2 = (160 + 29·430/275)·10·275/√3.
      {2, 64.328, 49.88, 643.7860, 326.0297},
      // Lt 82 and 77.
      {4, 155.144, 132.44, 774.8676, 445.1948},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nx);
    web->nx = c.nx;
    dm->CompruebaChapas();
    auto& t = *dm->ChapaLateral;
    ASSERT_EQ(t.RecordCount(), 20);
    EXPECT_EQ(t.RecNo(), 1);
    const double V = 150, N = 400, v = 75, n2 = 200, n4 = 100;
    const double X = kVacia;
    compara_numeros(columna(t, "C02"), {X, X, V, X, N, X, v, X, n2, n4, X, V, v, X, V, V, V, v, v, v},
                    "C02");
    compara_numeros(columna(t, "C03"),
                    {X, X, X, X, X, X, X, X, X, X, X, Vv1, Vv2, X, X, X, X, X, X, X}, "C03");
    compara_numeros(columna(t, "C04"), {X, X, VRd1, X, NRd1, X, VRd2, X, NRd2, NRd3, X, c.Vt1,
                                        c.Vt2, X, X, X, X, X, X, X},
                    "C04");
    const double V1 = Vv1 + c.Vt1, V2 = Vv2 + c.Vt2;
    compara_numeros(columna(t, "C05"), {X, X, X, X, X, X, X, X, X, X, X, V1, V2, X, Vg1, VRd1,
                                        c.Ve1, Vg2, VRd2, c.Ve2},
                    "C05");
    compara_numeros(columna(t, "C06"),
                    {X, X, V / VRd1, X, N / NRd1, X, v / VRd2, X, n2 / NRd2, n4 / NRd3, X, V / V1,
                     v / V2, X, V / Vg1, V / VRd1, V / c.Ve1, v / Vg2, v / VRd2, v / c.Ve2},
                    "C06");
  }
}

TEST_F(PruebaChapasEmpalme, RotulosSangriasYCeldasVaciasDeLaTabla) {
  prepara_empalme(150, 1250);  // the outer flange plate's ratio 625/1188.86 passes, the inner fails
  dm->CompruebaChapas();
  auto& t = *dm->ChapaLateral;
  const std::string s4(4, ' '), s8(8, ' ');
  const std::string desgarro = "Resistencia a desgarro del alma:";
  EXPECT_EQ(columna(t, "C01"),
            (std::vector<std::string>{"Resistencia de la sección neta:", s4 + "Perfil base:",
                                      s4 + "Alma:", "", s4 + "Alas:", s4 + "Cubrejuntas:",
                                      s8 + "Alma:", "", s8 + "Cubrejuntas exterior:",
                                      s8 + "Cubrejuntas interior:", desgarro, s4 + "Perfil base:",
                                      s4 + "Cubrejuntas:", desgarro, s4 + "Perfil base:", "", "",
                                      s4 + "Cubrejuntas:", "", ""}));
  const std::vector<std::string> c02 = columna(t, "C02"), c03 = columna(t, "C03"),
                                 c04 = columna(t, "C04"), c05 = columna(t, "C05"),
                                 c06 = columna(t, "C06");
  for (int f : {1, 5}) EXPECT_EQ((std::vector<std::string>{c02[f], c04[f], c06[f]}),
                                 (std::vector<std::string>{"VEd", "VRd", "VEd/VRd "}));
  for (int f : {3, 7}) EXPECT_EQ((std::vector<std::string>{c02[f], c04[f], c06[f]}),
                                 (std::vector<std::string>{"NEd", "NRd", "NEd/NRd "}));
  EXPECT_EQ((std::vector<std::string>{c02[10], c03[10], c04[10], c05[10], c06[10]}),
            (std::vector<std::string>{"VEd", "VRd,v", "VRd,t", "VRd", "VEd/VRd "}));
  EXPECT_EQ(c02[0], "");
  EXPECT_EQ(c02[13], "");
  const std::vector<std::string> c07 = columna(t, "C07");
  for (int f = 0; f < 20; ++f) {
    const bool comprobada = f == 2 || f == 4 || f == 6 || f == 8 || f == 9 || f == 11 ||
                            f == 12 || f >= 14;
    EXPECT_EQ(c07[f].empty(), !comprobada) << "fila " << f + 1;
    EXPECT_EQ(columna(t, "C08")[f], "") << "fila " << f + 1;
  }
  // 1250/1505.89 and 625/1188.86 pass; 312.5/381.74 passes; the shear rows all pass.
  EXPECT_EQ(c07[4], "VÁLIDO");
  EXPECT_EQ(c07[8], "VÁLIDO");
  EXPECT_EQ(c07[9], "VÁLIDO");
  // The inner flange plate fails once NEd/4 exceeds 381.74.
  fuerzas(150, 1600);
  dm->CompruebaChapas();
  EXPECT_EQ(columna(t, "C07")[9], "NO VÁLIDO");
  EXPECT_TRUE(dm->ResultadoNoValido(t, 9, 6));
  EXPECT_FALSE(dm->ResultadoNoValido(t, 8, 6));
}

TEST_F(PruebaChapasEmpalme, SinCortanteLasComprobacionesDeCortanteValen) {
  prepara_empalme(0, 400);
  dm->CompruebaChapas();
  const std::vector<std::string> c06 = columna(*dm->ChapaLateral, "C06"),
                                 c07 = columna(*dm->ChapaLateral, "C07");
  for (int f : {2, 6, 11, 12, 14, 15, 16, 17, 18, 19}) {
    EXPECT_EQ(c06[f], joints::texto_fijo2(0)) << "fila " << f + 1;
    EXPECT_EQ(c07[f], "VÁLIDO") << "fila " << f + 1;
  }
}

// A datum missing or a net section with nothing left: the request ends naming it, and the table
// keeps the previous results.
TEST_F(PruebaChapasEmpalme, DatoQueFaltaOSeccionNulaTerminaSinTocarLaTabla) {
  struct Caso {
    const char* nombre;
    std::function<void()> rompe;
    const char* mensaje;
  };
  const std::vector<Caso> casos = {
      {"sin fuerzas", [this] { dm->TablaFuerzasTR.clear(); },
       "calcule la unión"},
      {"sin chapa interior",
       [this] {
         dm->ListaCubrejuntas.GetItem(2)->Nombre = "Otra";
       },
       "Alas interiores"},
      {"sin acero del perfil", [this] { vista.Combos[1] = "S-999"; },
       "S 999"},
      {"sin fila de alas",
       [this] {
         dm->ListaNivelesTR.GetItem(1)->Nombre = "Otra";
       },
       "m80"},
      {"sin tornillo", [this] { web->Tornillo = nullptr; }, "m79"},
      // 200 − 3·22 = 134 mm of plate left; a 66 mm plate leaves nothing.
      {"cubrejuntas sin sección neta",
       [this] { dm->ListaCubrejuntas.GetItem(0)->h = 66; },
       "cubrejuntas del alma"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    TearDown();
    SetUp();
    prepara_empalme();
    dm->CompruebaChapas();
    const std::vector<std::string> antes = columna(*dm->ChapaLateral, "C06");
    c.rompe();
    try {
      dm->CompruebaChapas();
      ADD_FAILURE() << "sin mensaje";
    } catch (const ErrorPeticion& e) {
      EXPECT_NE(std::string(e.what()).find(c.mensaje), std::string::npos) << e.what();
    }
    EXPECT_EQ(columna(*dm->ChapaLateral, "C06"), antes);
  }
}

// Gusset plates against EN 1993-1-1 6.3.1 (curve c, α = 0.49), worked by hand.
//
// Member in compression, NEd = −800 kN, X = 0.8: the root of
// Ka·e² + Kb·e + Kc = 0 (Ka = −0.8, Kb = −2, Kc = 1.4) is e = 0.570027; L1 = √(25170/149·210000/275)/100
// = 3.59163; eII = (1/0.8 − 1)·1680/149 = 2.81879; V = max(4·800·0.002, 2.81879/(0.570027·3.59163)·800)
// = 1101.45 kN. Interior gusset (300 x 250 x 20): VRd = 275·20·300/√3 = 952.63, NRd = 1650,
// MRd = 275·300·400/4 = 8.25 kNm; MEd = 800·0.020 + 1101.45·(250 − 60)/1000 = 225.28;
// Lk = 2·(250 − 50 − 22) = 356, λ = 356/(20/√12) = 61.66; λ̄ = λ/(π·√(210000/275)) = 0.7103,
// φ = 0.8772, χ = 0.7183. Exterior gusset (300 x 250 x 12, NEd/2, V/2): Lk = 2·(250 − 45 − 22) = 366,
// λ = 105.66, λ̄ = 1.2170, χ = 0.4257; MEd = 400·0.020 + 550.73·(250 − 45 − 22)/1000 = 108.78.
TEST_F(PruebaChapasEmpalme, CartelasDeLaUnionArticuladaEnCompresion) {
  prepara_p00p(-800, 0.8, 250, 12);
  dm->CalculaNudoInteraccion();
  auto& t = *dm->NudoAxil;
  ASSERT_EQ(t.RecordCount(), 26);
  EXPECT_EQ(t.RecNo(), 1);
  const std::string s4(4, ' '), s8(8, ' ');
  const std::vector<std::string> bloque = {
      s4 + "m302", s8 + "m303", s8 + "m304", s8 + "m285", s8 + "m305", s4 + "m306",
      s8 + "m307", s8 + "m304", s8 + "m305", s8 + "m304", s8 + "m305", s8 + "m308"};
  std::vector<std::string> rotulos = {"m301"};
  rotulos.insert(rotulos.end(), bloque.begin(), bloque.end());
  rotulos.push_back("m309");
  rotulos.insert(rotulos.end(), bloque.begin(), bloque.end());
  EXPECT_EQ(columna(t, "C01"), rotulos);

  const double X = kVacia;
  // Interior: rV 1101.45/952.63, rM 225.28/8.25, rN 800/1650, rM,λ = rM·(61.66/20)², rM,χ = rM/χ.
  const double rVi = 1.15624, rMi = 27.30616, rNi = 0.48485, li = 3.08305, rMli = 259.5505,
               chii = 0.718328;
  const double rVe = 0.963527, rMe = 36.62721, rNe = 0.40404, le = 5.28275, rMle = 1022.1740,
               chie = 0.425729;
  compara_numeros(columna(t, "C02"),
                  {X, X, rVi, rMi, rNi, rNi * rNi + rMi, X, li, rMli, rNi * rNi + rMli, rMi / chii,
                   rNi * rNi + rMi / chii, rNi / chii + rMi, X, X, rVe, rMe, rNe, rNe * rNe + rMe,
                   X, le, rMle, rNe * rNe + rMle, rMe / chie, rNe * rNe + rMe / chie,
                   rNe / chie + rMe},
                  "C02");
  const std::vector<std::string> c03 = columna(t, "C03");
  EXPECT_EQ(c03[0], "");
  EXPECT_EQ(c03[4], "VÁLIDO");     // rN
  EXPECT_EQ(c03[2], "NO VÁLIDO");  // rV above 1
  EXPECT_EQ(c03[7], "NO VÁLIDO");  // λ above 20
  EXPECT_EQ(c03[15], "VÁLIDO");    // exterior rV 0.96
}

// Member in tension (NEd = 300 kN): eII = 0, V = 4·300·0.002 = 2.4 kN. Short gussets of Lx 100:
// Lk = 2·(100 − 50 − 22) = 56, λ = 9.70 (row 8 passes), λ̄ = 0.1117 gives 1/(φ + √(φ² − λ̄²)) = 1.046,
// capped at 1, so rM,χ = rM. Interior MEd = 300·0.020 + 2.4·0.040 = 6.096, rM = 0.7389.
TEST_F(PruebaChapasEmpalme, CartelasCortasConLaBarraTraccionada) {
  prepara_p00p(300, 0.8, 100, 20);
  dm->ListaNivelesTR.GetItem(1)->a = 50;
  dm->CalculaNudoInteraccion();
  const std::vector<std::string> c02 = columna(*dm->NudoAxil, "C02"),
                                 c03 = columna(*dm->NudoAxil, "C03");
  ASSERT_EQ(c02.size(), 26u);
  const double rVi = 2.4 / 952.628, rMi = 6.096 / 8.25, rNi = 300.0 / 1650;
  compara_numeros({c02[2], c02[3], c02[4], c02[7], c02[10], c02[12]},
                  {rVi, rMi, rNi, 0.484974, rMi, rNi + rMi}, "interior");
  EXPECT_EQ(c03[7], "VÁLIDO");
  // Exterior: 150 kN and 1.2 kN; MEd = 150·0.020 + 1.2·(100 − 50 − 22)/1000 = 3.0336.
  compara_numeros({c02[15], c02[16], c02[17], c02[23]},
                  {1.2 / 952.628, 3.0336 / 8.25, 150.0 / 1650, 3.0336 / 8.25}, "exterior");
}

// X = 1 leaves only the imperfection term; X outside (0, 1] or a missing plate ends the request
// and keeps the table.
TEST_F(PruebaChapasEmpalme, CartelasConXFueraDeRangoOSinParametros) {
  prepara_p00p(-800, 1, 250, 12);
  dm->CalculaNudoInteraccion();
  // V = 4·800·0.002 = 6.4 kN: interior rV = 6.4/952.63.
  compara_numeros({columna(*dm->NudoAxil, "C02")[2]}, {6.4 / 952.628}, "X = 1");
  const std::vector<std::string> antes = columna(*dm->NudoAxil, "C02");
  for (double X : {0.0, -0.5, 1.2}) {
    SCOPED_TRACE(X);
    dm->SolicitacionesUnion.X = X;
    EXPECT_THROW(dm->CalculaNudoInteraccion(), ErrorPeticion);
    EXPECT_EQ(columna(*dm->NudoAxil, "C02"), antes);
  }
  dm->SolicitacionesUnion.X = 0.8;
  dm->ListaCubrejuntas.GetItem(2)->Nombre = "Otra";
  try {
    dm->CalculaNudoInteraccion();
    ADD_FAILURE() << "sin mensaje";
  } catch (const ErrorPeticion& e) {
    EXPECT_NE(std::string(e.what()).find("Param"), std::string::npos) << e.what();
  }
  EXPECT_EQ(columna(*dm->NudoAxil, "C02"), antes);
}
