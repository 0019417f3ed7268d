// The end-plate bending check by yield lines: the rows of table Chapa per joint type, one mechanism
// worked by hand against the T-stub of EN 1993-1-8 6.2.4, the FB prying rows, the hole deductions
// of M3, the dispatch of the plate checks, and the requests refused before the table is touched.
//
// The joints are those of the solved fixtures (IPE 400, end plate S 275, M20 8.8: d0 = 22 mm) with
// the compatibility lines and the bolt-row forces written by hand. Heights z in mm below the
// profile's centroid (negative above it); forces kN; moments per unit length kNm/m (= kN).

#include <numbers>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/errores.hpp"
#include "common/lectura_numeros.hpp"
#include "common/numeros.hpp"
#include "joints/lineas_rotura.hpp"
#include "joints/tests/ayuda_uniones_resueltas.hpp"
#include "joints/textos_distancias.hpp"

namespace {

using joints::texto_fijo2;


class ChapaFrontal : public PruebaUnionResuelta {
 protected:
  // The tension lines "TR(t)1" … with their forces F (and "palanca" when asked).
  static void lineas(const std::vector<double>& F, bool con_palanca = false, double palanca = 0) {
    joints::MatrizCompatibilidad = std::make_unique<joints::TMat_Compatibilidad>();
    for (size_t k = 0; k < F.size(); ++k) {
      auto l = std::make_unique<joints::TLnCompatibilidad>();
      l->Nombre = "TR(t)" + std::to_string(k + 1);
      l->Fx() = F[k];
      joints::MatrizCompatibilidad->Add(std::move(l));
    }
    if (con_palanca) {
      auto l = std::make_unique<joints::TLnCompatibilidad>();
      l->Nombre = "palanca";
      l->Fx() = palanca;
      joints::MatrizCompatibilidad->Add(std::move(l));
    }
  }
  // TablaFuerzasTR rows 1 … from (F, z) pairs.
  void fuerzas(const std::vector<std::pair<double, double>>& filas) {
    dm->TablaFuerzasTR.assign(9, std::vector<double>(3, 0.0));
    for (size_t k = 0; k < filas.size(); ++k) {
      dm->TablaFuerzasTR[k + 1][1] = filas[k].first;
      dm->TablaFuerzasTR[k + 1][2] = filas[k].second;
    }
  }
  joints::TNivel_TR& fila(int mensaje) {
    joints::TNivel_TR* n = dm->ListaNivelesTR.BuscaPorNombre(app::MensajesUniones[mensaje]);
    EXPECT_NE(n, nullptr) << mensaje;
    return *n;
  }
  void distancias(int mensaje, double my, double ey, double py, double mz = 0) {
    joints::TNivel_TR& n = fila(mensaje);
    n.my = my, n.ey = ey, n.py = py;
    if (mz != 0) n.mz = mz;
  }

  // F00B (F01B with a stiffener at zs = 100 mm from the top, 10 mm thick): two groups of two rows,
  // the upper one loaded (−140: 120 kN, −60: 80 kN).
  void prepara_grupos(int tipo) {
    prepara_f00b(tipo);
    dm->Zsup = 0, dm->Zcdg = 200;
    distancias(74, 40, 45.7, 0);
    distancias(75, 40, 45.7, 0);
    if (tipo == joints::kUnionF01B) dm->RefuerzoChapa.t = 10, dm->RefuerzoChapa.z = 100;
    lineas({60, 40, 0, 0, 0, 0, 0, 0});
    fuerzas({{120, -140}, {80, -60}, {0, 20}, {0, 60}, {0, 140}});
  }
  // FB: R1 in the projection (mz 50), R2 under the flange, R3 two rows; prying 30 kN.
  void prepara_filas_fb() {
    prepara_fb();
    distancias(49, 40, 45.7, 0);
    distancias(50, 40, 45.7, 0);
    distancias(51, 40, 45.7, 0);
    lineas({70, 60, 20, 0, 0, 0, 0, 0}, true, 30);
    fuerzas({{140, -250}, {120, -130}, {40, -40}, {0, 50}});
  }
  // F10B (F20B with a haunch 12 mm wide): R1 at −150 (mz 40, my 45), R2 at −60.
  void prepara_filas_diagonal(int tipo) {
    prepara_f10b();
    vista.Tipo = tipo;
    dm->Zsup = 100, dm->Zcdg = 300;
    distancias(49, 45, 40, 0, 40);
    distancias(50, 40, 45.7, 0);
    if (tipo == joints::kUnionF20B) dm->RefuerzoChapa.t = 12, dm->RefuerzoChapa.z = 0;
    lineas({50, 0, 30, 0});
    fuerzas({{100, -150}, {0, -150}, {60, -60}, {0, 30}});
  }

  double mpl() const { return 275 / 1.0 * 20 * 20 / 4 / 1000; }  // S 275, t 20: 27.5 kNm/m
  static double num(const std::string& t) { return convierte_real_sistema(t); }
  double valor(const std::string& nombre) const {
    const joints::TElemento* e = dm->ListaElementos.BuscaPorNombre(nombre);
    EXPECT_NE(e, nullptr) << nombre;
    return e != nullptr ? e->Valor : 0;
  }
  // The "MEd" text of a mechanism row from its r and Fmax.
  static std::string texto_mecanismo(double r, double Fmax) {
    const double P = Fmax / (4 * std::numbers::pi), Q = Fmax / 5;
    return "Max(Wext,Pi,1/5) = (" + texto_fijo2(r) + ", " + texto_fijo2(P) + ", " + texto_fijo2(Q) +
           ") = " + texto_fijo2(std::max(std::max(P, r), Q));
  }
};

// The rows of every end-plate type, each mechanism at least at the floors of its Fmax, the ratio
// against mpl,Rd and its verdict, the cursor on the first row, and the plate values.
TEST_F(ChapaFrontal, FilasPorTipoConSusMinimos) {
  struct Caso {
    int tipo;
    std::vector<std::string> filas;
    double Fmax;
  };
  const std::vector<Caso> casos = {
      {joints::kUnionFB, {"M0", "M0", "M1", "M2", "M3"}, 70},
      {joints::kUnionF00B, {"M1", "M2", "M3"}, 60},
      {joints::kUnionF01B, {"M0", "M1", "M2", "M3"}, 60},
      {joints::kUnionF10B, {"M1", "M2", "M3"}, 50},
      {joints::kUnionF20B, {"M0", "M1", "M3"}, 50},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tipo);
    TearDown();
    SetUp();
    if (c.tipo == joints::kUnionFB)
      prepara_filas_fb();
    else if (c.tipo == joints::kUnionF10B || c.tipo == joints::kUnionF20B)
      prepara_filas_diagonal(c.tipo);
    else
      prepara_grupos(c.tipo);
    dm->CompruebaChapas();
    ASSERT_EQ(columna(*dm->Chapa, "Elemento"), c.filas);
    EXPECT_EQ(vista.Edits[4], texto_fijo2(100));  // 20²/4
    EXPECT_EQ(vista.Edits[5], texto_fijo2(27.5));
    const size_t primera = c.tipo == joints::kUnionFB ? 2 : 0;
    const auto med = columna(*dm->Chapa, "MEd");
    const auto ratio = columna(*dm->Chapa, "MEd/Mpl,Rd");
    const auto resultado = columna(*dm->Chapa, "Resultado");
    for (size_t i = primera; i < c.filas.size(); ++i) {
      SCOPED_TRACE(c.filas[i]);
      // "Max(Wext,Pi,1/5) = (r, P, Q) = u"
      const std::string pq =
          ", " + texto_fijo2(c.Fmax / (4 * std::numbers::pi)) + ", " + texto_fijo2(c.Fmax / 5) + ") = ";
      ASSERT_EQ(med[i].rfind("Max(Wext,Pi,1/5) = (", 0), 0u) << med[i];
      EXPECT_NE(med[i].find(pq), std::string::npos) << med[i];
      const double u = num(med[i].substr(med[i].rfind(' ') + 1));
      EXPECT_GE(u, redondea_decimales(2, c.Fmax / 5));
      EXPECT_NEAR(num(ratio[i]), u / mpl(), 0.006);
      EXPECT_EQ(resultado[i], u / mpl() < 1 ? "VÁLIDO" : "NO VÁLIDO");
    }
    EXPECT_EQ(dm->Chapa->RecNo(), 1);
  }
}

// One loaded row of a flush plate (F00B): M1 by virtual work against the T-stub of EN 1993-1-8
// 6.2.4 (Table 6.2 mode 1), row below the flange.
TEST_F(ChapaFrontal, UnaFilaF00BFrenteAlTStub) {
  prepara_f00b();
  dm->Zsup = 0, dm->Zcdg = 200;
  fila(74).nz = 1, fila(75).nz = 1, fila(75).z = 140;
  distancias(74, 40, 45.7, 0);
  distancias(75, 40, 45.7, 0);
  const double F = 100;  // the row: two bolts of 50 kN
  lineas({50, 0, 0, 0, 0, 0, 0, 0});
  fuerzas({{F, -140}, {0, 0}, {0, 0}, {0, 140}});
  dm->CompruebaChapas();
  ASSERT_EQ(columna(*dm->Chapa, "Elemento"), (std::vector<std::string>{"M1", "M2", "M3"}));

  // Pattern values: af = aw = 5 → 0.8·√2·5 = 5.66 → 5.7; ly = R1(90 − 4.3) − 5.7 = 80;
  // my GR1 = 40 − 5.7 = 34.3; zmin = 5.7 + 13.5 − 200 = −180.8; zmax = 200 − 13.5 − 5.7 = 180.8.
  EXPECT_DOUBLE_EQ(valor("ly"), 80);
  EXPECT_DOUBLE_EQ(valor("my GR1"), 34.3);
  EXPECT_DOUBLE_EQ(valor("zmin"), -180.8);
  EXPECT_DOUBLE_EQ(valor("zmax"), 180.8);
  EXPECT_EQ(valor("TR ch 2"), 1);

  // M1: the peak on the row (zch2 = −140) with its hinges where the scan put them.
  const auto& T = dm->TablaFuerzasTR;
  const double zch1 = redondea_decimales(
      1, joints::calcula_z_caracteristica_tr(1, T, 0, 0, 1, 34.3, 34.3, 80, 180.8, -180.8));
  const double zch2 = redondea_decimales(
      1, joints::calcula_z_caracteristica_tr(2, T, 0, 0, 1, 34.3, 34.3, 80, 180.8, -180.8));
  const double zch4 =
      joints::calcula_z_caracteristica_tr(4, T, 0, 0, 1, 34.3, 34.3, 80, 180.8, -180.8);
  ASSERT_DOUBLE_EQ(zch2, -140);
  // Wext: the row at the peak moves 1 → F/2.
  const double Wext = F / 2;
  // ΣK (switch on, no corner at the lower hinge, d0 = 22, ny = 2 → B = 11, Q = Q2 = 11): Cy1 = 80,
  // Cy5 = Cy6 = 34.3, Cy2 = Cy3 = 45.7, Cz5 = zch1 − zch2, Cz6 = zch2 − zch4, Cz7 = 0.
  const double Cy5 = 34.3, Cy2 = 45.7, Cz5 = zch1 - zch2, Cz6 = zch2 - zch4;
  const double V = std::fabs(zch1 - 180.8) < 0.001 ? 0.785 : 0.625;
  const double t1 = V == 0.625 ? (Cy2 * V + Cy5) / Cz5 : (Cy5 * V + Cy2) / Cz5;
  const double t2 = (Cy2 - 11) * (V == 0.625 ? 0.625 : 1) / Cz5;
  const double t4 = (Cy2 - 11) / Cz6;
  const double J = V == 0.785 ? 0.785 : 1;
  const double t5 = (Cy5 - 11) * J / Cz5 + (Cz5 - 11) * J / Cy5;
  const double t6 = (Cy5 - 11) / Cz6 + (Cz6 - 11) / Cy5;
  const double t8 = (Cz5 * (V == 0.785 ? 0.785 : 1) + Cz6) / Cy5;
  const double r = Wext / (t1 + t2 + t4 + t5 + t6 + t8);
  const auto med = columna(*dm->Chapa, "MEd");
  EXPECT_EQ(med[0], texto_mecanismo(r, 50));
  // Floors of every row: Fmax = 50 → Fmax/(4π) = 3.98, Fmax/5 = 10.
  for (size_t i = 0; i < med.size(); ++i)
    EXPECT_NE(med[i].find(", " + texto_fijo2(3.98) + ", " + texto_fijo2(10) + ") = "),
              std::string::npos)
        << med[i];

  // EN 1993-1-8: m = my − 0.8·a·√2 = 34.34 mm; mode 1 with the circular pattern (leff = 2πm,
  // governing for α ≥ 2π) asks mpl = F·m/(4·leff) of the plate.
  const double m = 40 - 0.8 * 5 * std::sqrt(2.0);
  const double en = F * m / (4 * 2 * std::numbers::pi * m);
  std::printf(
      "[chapa frontal] F00B una fila, F = %.1f kN: M1 por líneas de "
      "rotura r = %.3f kNm/m "
      "(zch1 = %.1f, zch4 = %.2f); EN 1993-1-8 T-stub modo 1, leff = "
      "2πm = %.1f mm: "
      "F·m/(4·leff) = %.3f kNm/m\n",
      F, r, zch1, zch4, 2 * std::numbers::pi * m, en);
}

// F20B: M0 on the pattern above the flange, whose ly starts from the haunch width bc = 12; M1 and
// M3 from the profile's tw again.
TEST_F(ChapaFrontal, F20BM0ConElAnchoDeLaCartela) {
  prepara_filas_diagonal(joints::kUnionF20B);
  dm->CompruebaChapas();
  // ly = R1(90 − 6) − 5.7 = 78.3; Cy2 = 45 − 5.7 = 39.3; Cy1 = 39; Cz8 = Cz5 = 40 − 5.7 = 34.3;
  // Cz7 = 100 − 34.3 − 5.7 = 60; Cy5 = min(39, R0(60·45/40 = 67.5) = 68) = 39; Cy6 = 39.3;
  // Cz6 = min(60, R0(39·40/45 = 34.67) = 35) = 35; d0 = 22.
  const double Cy1 = 39, Cy2 = 39.3, Cy5 = 39, Cy6 = 39.3, Cz5 = 34.3, Cz6 = 35, Cz7 = 60,
               Cz8 = 34.3;
  const double Cz = Cz5 + Cz6, Cy = Cy5 + Cy6;
  const double sumk = Cy1 / Cz + 0.785 * Cy2 / Cz + (Cy5 - 11) / Cz + 0.785 * (Cy6 - 11) / Cz +
                      0.785 * (Cz5 - 11) / Cy + (Cz6 - 11) / Cy + Cz7 / Cy + 0.785 * Cz8 / Cy;
  const double r = 40 / Cz * 100 / 2 / sumk;
  const auto med = columna(*dm->Chapa, "MEd");
  ASSERT_EQ(med.size(), 3u);
  EXPECT_EQ(med[0], texto_mecanismo(r, 50));
  EXPECT_DOUBLE_EQ(valor("ly"), 80);
  EXPECT_DOUBLE_EQ(valor("Cy1"), 80);
}

// No bolt row in tension: no mechanism asks anything of the plate and the floors are 0.
TEST_F(ChapaFrontal, SinFilasTraccionadas) {
  prepara_grupos(joints::kUnionF00B);
  lineas({0, 0, 0, 0, 0, 0, 0, 0});
  fuerzas({});
  dm->CompruebaChapas();
  const std::string cero = texto_fijo2(0);
  EXPECT_EQ(columna(*dm->Chapa, "MEd"),
            std::vector<std::string>(
                3, "Max(Wext,Pi,1/5) = (" + cero + ", " + cero + ", " + cero + ") = " + cero));
  EXPECT_EQ(columna(*dm->Chapa, "Resultado"), std::vector<std::string>(3, "VÁLIDO"));
}

// FB prying rows: Ft,Ed and Q over bp, and the second row with a negative ratio.
TEST_F(ChapaFrontal, FilasDePalancaFB) {
  prepara_filas_fb();
  dm->CompruebaChapas();
  // mx = 50 − 0.8·√2·5 = 44.343; Ft = 70·2·44.343/200; Qp = 30·(100 − 50 + 44.343)/200;
  // Q2 = −(100 − 50)·30/(200 − 2·22).
  const double mx = 50 - 0.8 * std::sqrt(2.0) * 5;
  const double Ft = 70 * 2 * mx / 200, Qp = 30 * (100 - 50 + mx) / 200, Q2 = -50.0 * 30 / 156;
  const auto med = columna(*dm->Chapa, "MEd");
  const auto ratio = columna(*dm->Chapa, "MEd/Mpl,Rd");
  const auto resultado = columna(*dm->Chapa, "Resultado");
  ASSERT_GE(med.size(), 2u);
  EXPECT_EQ(med[0], "(Ft,Ed) + (Q) = " + texto_fijo2(31.04) + " + (" + texto_fijo2(14.15) +
                        ") = " + texto_fijo2(45.19));
  EXPECT_NEAR(Ft + Qp, 45.19, 0.005);
  EXPECT_EQ(ratio[0], texto_fijo2((Ft + Qp) / mpl()));
  EXPECT_EQ(resultado[0], "NO VÁLIDO");  // 45.19/27.5
  EXPECT_EQ(med[1], "(Q) = " + texto_fijo2(Q2));
  EXPECT_EQ(ratio[1], texto_fijo2(Q2 / mpl()));
  EXPECT_EQ(resultado[1], "VÁLIDO");  // negative ratio
}

// M3: bolts across the plate beyond the profile's flange, their moments about the web line and the
// holes deducted from hp. Upper group loaded on "TR(t)1" to "TR(t)3" (60, 40, 20 kN).
TEST_F(ChapaFrontal, M3MomentosYAgujeros) {
  struct Caso {
    double bp, ey, py, my;
    double Bmom_por_kN, U;  // Bmom = F·(nb·w − nb(nb−1)/2·C); U per active line
    const char* que;
  };
  const std::vector<Caso> casos = {
      // w = 90 − 90 − 30 < 0: j = −1, nb = 0: nothing.
      {180, 30, 0, 40, 0, 0, "primer tornillo dentro del perfil"},
      // w = 100 − 90 − 5 = 5 ≤ 11 = d0/2, C = 100: nb = 1, one hole a line.
      {200, 5, 100, 40, 5, 22, "un tornillo sobre la línea"},
      // w = 20 > 11: nb = 1, no hole.
      {220, 0, 100, 40, 20, 0, "un tornillo fuera de la línea"},
      // w = 150, C = py = 60: j = 2, nb = 3: 3·150 − 3·60 = 270; Lr = 300 mod 60 = 0 < 11: hole.
      {480, 0, 60, 40, 270, 22, "tres tornillos"},
      // w = 130, C = my = 50 (py 0): j = 2, nb = 3: 390 − 150 = 240; Lr = 260 mod 50 = 10 < 11.
      {440, 0, 0, 50, 240, 22, "paso nulo: my"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    TearDown();
    SetUp();
    prepara_grupos(joints::kUnionF00B);
    dm->ChapaUnion.b = c.bp;
    fila(74).ey = c.ey, fila(74).py = c.py, fila(74).my = c.my;
    lineas({60, 40, 20, 0, 0, 0, 0, 0});
    dm->CompruebaChapas();
    const auto med = columna(*dm->Chapa, "MEd");
    ASSERT_EQ(med.size(), 3u);
    const double r = (60 + 40 + 20) * c.Bmom_por_kN / (400 - 3 * c.U);
    EXPECT_EQ(med[2], texto_mecanismo(r, 60));
  }
}

// On the joint calculation's own forces: the solved flush plate (F00B) and extended plate (FB).
TEST_F(ChapaFrontal, SobreLaUnionCalculada) {
  for (int tipo : {joints::kUnionF00B, joints::kUnionFB}) {
    SCOPED_TRACE(tipo);
    TearDown();
    SetUp();
    if (tipo == joints::kUnionFB) {
      prepara_fb();
      for (int n : {49, 50, 51}) distancias(n, 40, 45.7, 0);
    } else {
      prepara_f00b();
      dm->Zsup = 0, dm->Zcdg = 200;
      distancias(74, 40, 45.7, 0);
      distancias(75, 40, 45.7, 0);
    }
    // The calculation's solution and its ultimate tables, which fill TablaFuerzasTR.
    resuelve();
    dm->TablaFuerzasTR.assign(9, std::vector<double>(3, 0.0));
    if (tipo == joints::kUnionFB)
      dm->ResultadosFilasFrontales();
    else
      dm->ResultadosGruposFrontales();
    dm->CompruebaChapas();
    double Fmax = 0;
    for (int k = 1; k <= 8; ++k)
      Fmax = std::max(Fmax,
                      joints::MatrizCompatibilidad->BuscaLinea("TR(t)" + std::to_string(k))->Fx());
    ASSERT_GT(Fmax, 0);
    const auto med = columna(*dm->Chapa, "MEd");
    ASSERT_EQ(med.size(), tipo == joints::kUnionFB ? 5u : 3u);
    for (size_t i = tipo == joints::kUnionFB ? 2 : 0; i < med.size(); ++i)
      EXPECT_NE(
          med[i].find(", " + texto_fijo2(Fmax / (4 * std::numbers::pi)) + ", " + texto_fijo2(Fmax / 5) + ") = "),
          std::string::npos)
          << med[i];
  }
}

// The dispatch: nothing before a joint is loaded or without a type; the pinned joint only empties
// its table.
TEST_F(ChapaFrontal, DespachoPorTipo) {
  prepara_grupos(joints::kUnionF00B);
  for (ui::DataSet* t : {dm->Chapa, dm->ChapaLateral}) {
    t->Append();
    t->Fields[0].SetAsString("previo");
    t->Post();
  }
  dm->UnionCargada = false;
  dm->CompruebaChapas();
  EXPECT_EQ(dm->Chapa->RecordCount(), 1);
  dm->UnionCargada = true;
  vista.Tipo = 0;
  dm->CompruebaChapas();
  EXPECT_EQ(dm->Chapa->RecordCount(), 1);
  vista.Tipo = joints::kUnionP00P;
  dm->CompruebaChapas();
  EXPECT_EQ(dm->ChapaLateral->RecordCount(), 0);
  EXPECT_EQ(dm->Chapa->RecordCount(), 1);
  EXPECT_TRUE(vista.Edits.empty());
}

// Missing data and zero denominators end the request with a message naming them; the table keeps
// what it had.
TEST_F(ChapaFrontal, PeticionesRechazadasSinTocarLaTabla) {
  struct Caso {
    const char* que;
    int tipo;
    std::function<void()> estropea;
    const char* mensaje;
  };
  const std::vector<Caso> casos = {
      {"fila T75", joints::kUnionF00B, [this] { fila(75).Nombre = "otra"; },
       "fila de tornillos m75"},
      {"tornillo", joints::kUnionF00B, [this] { fila(74).Tornillo = nullptr; },
       "m74 no tiene tornillo"},
      {"línea", joints::kUnionF00B, [] { joints::MatrizCompatibilidad->GetItem(2)->Nombre = "x"; },
       "línea TR(t)3"},
      {"palanca", joints::kUnionFB, [] { joints::MatrizCompatibilidad->Last()->Nombre = "x"; },
       "línea palanca"},
      {"matriz", joints::kUnionF00B, [] { joints::MatrizCompatibilidad.reset(); },
       "matriz de compatibilidad"},
      {"tabla 9 x 3", joints::kUnionF00B, [this] { dm->TablaFuerzasTR.clear(); },
       "TablaFuerzasTR) no está calculada"},
      {"tabla sin fuerzas", joints::kUnionF10B,
       [this] {
         fuerzas({{0, -150}, {0, -150}, {0, -60}});
       },
       "no tiene fuerzas"},
      {"perfil", joints::kUnionF00B, [this] { vista.Combos[2] = "IPE 999"; }, "perfil IPE 999"},
      {"acero", joints::kUnionF00B, [this] { dm->ChapaUnion.ClaveAcero = "S 999t40"; },
       "acero \"S 999t40\" de la chapa frontal en los aceros estructurales"},
      {"bp", joints::kUnionFB, [this] { dm->ChapaUnion.b = 0; }, "bp"},
      {"espesor", joints::kUnionF00B, [this] { dm->ChapaUnion.t = 0; }, "mpl,Rd"},
      {"bp - ny·d0", joints::kUnionFB, [this] { dm->ChapaUnion.b = 176, fila(49).ny = 8; },
       "bp - ny·d0"},
      {"mz", joints::kUnionF10B, [this] { fila(49).mz = 0; }, "mz de la fila"},
      {"my", joints::kUnionF10B, [this] { fila(49).my = 0; }, "my de la fila"},
      {"paso C", joints::kUnionFB, [this] { fila(49).my = 0, fila(49).py = 0; }, "paso py (o my)"},
      {"hp - U", joints::kUnionF00B,
       [this] {
         dm->ChapaUnion.b = 200, fila(74).ey = 5, fila(74).py = 100, dm->ChapaUnion.h = 22;
       },
       "hp - U"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    TearDown();
    SetUp();
    if (c.tipo == joints::kUnionFB)
      prepara_filas_fb();
    else if (c.tipo == joints::kUnionF10B)
      prepara_filas_diagonal(c.tipo);
    else
      prepara_grupos(c.tipo);
    dm->Chapa->Append();
    dm->Chapa->Fields[0].SetAsString("previo");
    dm->Chapa->Post();
    c.estropea();
    try {
      dm->CompruebaChapas();
      ADD_FAILURE() << "sin mensaje";
    } catch (const ErrorPeticion& e) {
      EXPECT_NE(std::string(e.what()).find(c.mensaje), std::string::npos) << e.what();
    }
    EXPECT_EQ(columna(*dm->Chapa, "Elemento"), std::vector<std::string>{"previo"});
  }
}

}  // namespace
