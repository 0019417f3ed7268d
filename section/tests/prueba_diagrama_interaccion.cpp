// The interaction diagram of sections read as the section-analysis window's "Calcula Su" reads
// them (uncentred), against our own strip integration of the same law files
// (ayuda_integracion_fibras.hpp) and closed forms: a sweep along the whole boundary of a family of
// sections, from the end of the diagram in tension to its end in compression in both senses (the
// ultimate moment, the axial force under that moment and the point on the ray through it); the
// ends themselves; concrete above C50 with laws made by the suite's own generator; imposed
// strains; and the radial factor of a steel square of any size.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "section/estados_ultimos.hpp"
#include "section/materiales.hpp"
#include "section/seccion.hpp"
#include "section/tests/ayuda_calcula_su.hpp"
#include "section/tests/ayuda_integracion_fibras.hpp"

namespace fs = std::filesystem;
namespace fib = integracion_fibras;

namespace {

// A welded I of S-355 (plain outlines, no slender plates): bottom flange 0.30 x 0.025, web
// 0.012 x 0.55, top flange 0.20 x 0.02 (z upwards).
fib::Seccion i_soldada() {
  return fib::Seccion({fib::rectangulo("S-355", -0.15, 0.0, 0.30, 0.025),
                       fib::rectangulo("S-355", -0.006, 0.025, 0.012, 0.55),
                       fib::rectangulo("S-355", -0.10, 0.575, 0.20, 0.02)},
                      {});
}

// A composite girder: a steel I of S-355 (bottom flange 0.40 x 0.03, web 0.015 x 1.0, top flange
// 0.30 x 0.02) under a slab of HA-30 2.0 x 0.20 with two layers of ten bars of 16 mm.
fib::Seccion mixta() {
  fib::Barras barras{"B-500-S", 0.016, {}};
  for (const double z : {1.10, 1.20})
    for (int i = 0; i < 10; ++i) barras.puntos.push_back({-0.9 + 0.2 * i, z});
  return fib::Seccion({fib::rectangulo("S-355", -0.20, 0.0, 0.40, 0.03),
                       fib::rectangulo("S-355", -0.0075, 0.03, 0.015, 1.0),
                       fib::rectangulo("S-355", -0.15, 1.03, 0.30, 0.02),
                       fib::rectangulo("HA-30", -1.0, 1.05, 2.0, 0.20)},
                      {barras});
}

// A 0.50 x 0.50 square of concrete `hormigon` with 8 bars of 20 mm, 0.05 from its faces; the law
// files in `carpeta`.
fib::Seccion cuadrado_armado(const std::string& hormigon, const fs::path& carpeta) {
  fib::Barras barras{"B-500-S", 0.020, {}};
  for (const double y : {-0.2, 0.0, 0.2})
    for (const double z : {0.05, 0.25, 0.45})
      if (y != 0.0 || z != 0.25) barras.puntos.push_back({y, z});
  return fib::Seccion({fib::rectangulo(hormigon, -0.25, 0.0, 0.50, 0.50)}, {barras}, false,
                      carpeta);
}

// Viga-Z1 with its bars stretched by an imposed strain (a pretensioned beam) and its concrete
// shortened by another.
fib::Seccion viga_z1_con_impuestas(double barras, double hormigon) {
  fib::Seccion v = fib::viga_z1();
  fib::Poligono c = fib::rectangulo("HA-30", -0.15, 0.0, 0.30, 0.50);
  c.impuesta = hormigon;
  return fib::Seccion({c},
                      {{"B-500-S", 0.016,
                        {{-0.1, 0.045}, {-0.033, 0.045}, {0.033, 0.045}, {0.1, 0.045}},
                        barras},
                       {"B-500-S", 0.012, {{-0.1, 0.455}, {0.1, 0.455}}, barras}});
}

// The fixture of "Calcula Su" with the high-strength concretes as the handbook's material page
// makes them (gamma_c 1.5), written as law files beside the others.
class DiagramaInteraccion : public PruebaCalculaSu {
 protected:
  void SetUp() override {
    PruebaCalculaSu::SetUp();
    TMateriales m;
    m.carpeta = sistema() + "\\";
    for (const double fck : {60.0, 80.0, 90.0}) {
      m.leyes[1] = ecuacion_constitutiva{};
      m.DefineHormigonParabolaRectangulo(1, "", fck, 1.5, 1.0);
      m.EscribeMaterial(1);
    }
  }
};

// The whole boundary of each section of the family, both senses, at 41 axial forces spread from
// the end of the diagram in tension to its end in compression:
//  - the ultimate moment within 0.5 % of the integration's, or 0.2 % of the pure-bending moment
//    near the ends, where the moments are small;
//  - the axial force under that moment, on the side of N, is N again where N lies between the end
//    of that side and the largest moment of its half (where else, the first force from the end at
//    which the diagram meets the moment, which the integration confirms);
//  - the ray through the integration's point (0.6 of it given as the design forces) meets the
//    diagram at that point, and the ray through the engine's own point within 0.1 % of the
//    factor;
//  - at both ends, the end itself: its force and moment, the force under its moment, the ray
//    through it.
TEST_F(DiagramaInteraccion, BarridoDeLaFamiliaComoLaIntegracion) {
  struct Caso {
    const char* nombre;
    std::function<fib::Seccion()> seccion;
  };
  const fs::path carpeta = host("");
  const Caso casos[] = {
      {"viga_z1", [] { return fib::viga_z1(); }},
      {"cuadrado", [] { return fib::cuadrado_en_masa(false); }},
      {"viga_t", [] { return fib::viga_t(); }},
      {"pilar", [] { return fib::pilar_circular(); }},
      {"i_soldada", i_soldada},
      {"mixta", mixta},
      {"ha60", [&] { return cuadrado_armado("HA-60", carpeta); }},
      {"ha90", [&] { return cuadrado_armado("HA-90", carpeta); }},
      {"impuestas", [] { return viga_z1_con_impuestas(0.004, -0.0003); }},
  };
  constexpr int kPuntos = 41;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const fib::Seccion f = c.seccion();
    const TSeccion s = lee(std::string(c.nombre) + ".sec", f);
    const ecuaciones& leyes = s.materiales.leyes;
    const double Nt = f.axil_extremo(true), Nc = f.axil_extremo(false);
    const double tol_n = 1e-3 * (Nt - Nc);

    // The points of the boundary: the integration's moments first, for the largest of each half
    // and the scale of the moments (the pure-bending moment, or the largest one for a section that
    // carries no moment without an axial force).
    struct Punto {
      double N, Mi, Me;
    };
    std::vector<Punto> puntos[2];
    double N_mayor[2] = {0.0, 0.0}, M_mayor[2] = {-1e300, -1e300};
    for (int k = 0; k < kPuntos; ++k) {
      const double N = Nt + (Nc - Nt) * (k + 0.5) / kPuntos;
      for (const int sentido : {1, -1}) {
        const int i = sentido > 0 ? 0 : 1;
        ResultadoBusqueda r = ResultadoBusqueda::sin_convergencia;
        const Punto p{N, f.momento_ultimo(N, sentido), s.CalculaMomentoUltimo(sentido, N, 0, r)};
        EXPECT_EQ(r, ResultadoBusqueda::encontrado) << N;
        puntos[i].push_back(p);
        if (sentido * p.Mi > M_mayor[i]) {
          M_mayor[i] = sentido * p.Mi;
          N_mayor[i] = N;
        }
      }
    }
    double M0 = std::max(std::fabs(f.momento_ultimo(0.0, 1)), std::fabs(f.momento_ultimo(0.0, -1)));
    if (M0 < 0.1 * std::max(M_mayor[0], M_mayor[1])) M0 = std::max(M_mayor[0], M_mayor[1]);
    const auto tol_m = [&](double M) { return 0.005 * std::fabs(M) + 0.002 * M0; };

    // The ends (in compression, the cut at the uniform capacity where the failure planes reach
    // beyond it: both senses' moments there, and the force of a moment between them).
    for (const bool traccion : {true, false}) {
      SCOPED_TRACE(traccion ? "extremo de traccion" : "extremo de compresion");
      const double Ne = f.axil_extremo(traccion);
      const double Me[2] = {f.momento_extremo(traccion, 1), f.momento_extremo(traccion, -1)};
      double N = 0.0, M_mas = 0.0, M_menos = 0.0;
      ASSERT_TRUE(
          calcula_extremo_diagrama_seccion(s.datos, leyes, traccion, 0.0, N, M_mas, M_menos));
      EXPECT_NEAR(N, Ne, 1e-5 * (Nt - Nc));
      EXPECT_NEAR(M_mas, Me[0], 1e-4 * M0 + 0.005 * std::fabs(Me[0]) * f.cortado());
      EXPECT_NEAR(M_menos, Me[1], 1e-4 * M0 + 0.005 * std::fabs(Me[1]) * f.cortado());
      ResultadoBusqueda r = ResultadoBusqueda::sin_convergencia;
      if (Ne != 0.0) {
        for (const double M : {M_mas, 0.5 * (M_mas + M_menos), M_menos}) {
          EXPECT_NEAR(s.CalculaAxilUltimo(traccion, M, -99, 0, r), Ne, 1e-5 * (Nt - Nc)) << M;
          EXPECT_EQ(r, ResultadoBusqueda::encontrado);
          bool convergido = false;
          double Nr = 0.0, Mr = 0.0;
          EXPECT_NEAR(s.CalculaAgotamientoRadial(convergido, Nr, 0.6 * Ne, 0.6 * M, -99, Mr),
                      1.0 / 0.6, 0.001 / 0.6);
          EXPECT_TRUE(convergido);
        }
      }
    }

    for (const int sentido : {1, -1}) {
      const int i = sentido > 0 ? 0 : 1;
      for (const Punto& p : puntos[i]) {
        SCOPED_TRACE(testing::Message() << "sentido " << sentido << " N " << p.N);
        EXPECT_NEAR(p.Me, p.Mi, tol_m(p.Mi));

        // The axial force under that moment.
        const bool traccion = p.N > 0.0;
        ResultadoBusqueda r = ResultadoBusqueda::sin_convergencia;
        const double Nu = s.CalculaAxilUltimo(traccion, p.Me, -99, 0, r);
        EXPECT_EQ(r, ResultadoBusqueda::encontrado);
        const double M1 = f.momento_extremo(traccion, 1), M2 = f.momento_extremo(traccion, -1);
        const int rama = p.Me > std::max(M1, M2) ? 1 : p.Me < std::min(M1, M2) ? -1 : 0;
        const double paso = (Nt - Nc) / kPuntos;
        const bool hacia_el_extremo =
            traccion ? p.N > N_mayor[i] + paso : p.N < N_mayor[i] - paso;
        if (rama == 0) {
          EXPECT_NEAR(Nu, f.axil_extremo(traccion), tol_n);  // a moment on the cut
        } else if (rama == sentido && hacia_el_extremo) {
          EXPECT_NEAR(Nu, p.N, tol_n);
        } else {
          EXPECT_TRUE(traccion ? Nu >= p.N - tol_n : Nu <= p.N + tol_n) << Nu;
          EXPECT_NEAR(f.momento_ultimo(Nu, rama), p.Me, tol_m(p.Me)) << Nu;
        }

        // The ray through the integration's point, and through the engine's own.
        if (std::fabs(p.N) < 0.02 * (Nt - Nc) && std::fabs(p.Mi) < 0.02 * M0) continue;
        bool convergido = false;
        double Nr = 0.0, Mr = 0.0;
        s.CalculaAgotamientoRadial(convergido, Nr, 0.6 * p.N, 0.6 * p.Mi, -99, Mr);
        EXPECT_TRUE(convergido);
        EXPECT_NEAR(Nr, p.N, 0.005 * std::fabs(p.N) + tol_n);
        EXPECT_NEAR(Mr, p.Mi, tol_m(p.Mi));
        const double factor = s.CalculaAgotamientoRadial(convergido, Nr, 0.6 * p.N, 0.6 * p.Me,
                                                         -99, Mr);
        EXPECT_TRUE(convergido);
        EXPECT_NEAR(factor, 1.0 / 0.6, 0.001 / 0.6);
      }
    }
  }
}

// Concrete above C50, laws from the suite's own generator (EN 1992-1-1 Table 3.1: eps_c2 2.288,
// 2.516 and 2.6 per mille for C60, C80 and C90; eps_cu2 2.9, 2.6 and 2.6): the uniform compression
// is limited to eps_c2, where the law reaches fcd, and the bars, past their yield strain, carry
// fyd: Nc = b h fcd + As fyd (the bars counted on top of the concrete's outline, as the engine
// counts them), 14,426 kN for C80, not the 12,874 of a plane at -0.002. Under 50 kNm the
// compression capacity, the moment at -13,704.8 kN and the radial factor at -12,983.5 / 50 are
// those of the integration (C80: 14,016 kN, 87.6 kNm, 1.077); the C60 square carries no plane at
// -13,704.8 kN and says so. Up to C50 nothing changes: -0.002.
TEST_F(DiagramaInteraccion, HormigonesDeAltaResistencia) {
  const double as_fyd = 8 * area_de_barra(0.020) * kFydB500S;
  struct Caso {
    const char* hormigon;
    double fck;
  };
  for (const Caso& c : {Caso{"HA-60", 60.0}, Caso{"HA-80", 80.0}, Caso{"HA-90", 90.0}}) {
    SCOPED_TRACE(c.hormigon);
    const fib::Seccion f = cuadrado_armado(c.hormigon, host(""));
    const TSeccion s = lee("cuadrado.sec", f);
    const double Nc = -(0.25 * c.fck / 1.5 * 1000.0 + as_fyd);
    EXPECT_NEAR(s.CalculaAxilUniforme(false, -99), Nc, 0.0005 * -Nc);
    ResultadoBusqueda r = ResultadoBusqueda::sin_convergencia;
    const double Nu = s.CalculaAxilUltimo(false, 50.0, -99, 0, r);
    EXPECT_EQ(r, ResultadoBusqueda::encontrado);
    EXPECT_NEAR(Nu, f.axil_con_momento(50.0, false), 1e-4 * -Nu);
    const double Mu = s.CalculaMomentoUltimo(1, -13704.8, 0, r);
    if (c.fck == 60.0) {
      EXPECT_GT(f.axil_extremo(false), -13704.8);
      EXPECT_EQ(r, ResultadoBusqueda::sin_solucion);
      continue;
    }
    EXPECT_EQ(r, ResultadoBusqueda::encontrado);
    const double Mu_ref = f.momento_ultimo(-13704.8);
    EXPECT_NEAR(Mu, Mu_ref, 0.001 * Mu_ref);
    bool convergido = false;
    double Nr = 0, Mr = 0;
    const double gR = f.factor_radial_diagrama(-12983.5, 50.0);
    EXPECT_NEAR(s.CalculaAgotamientoRadial(convergido, Nr, -12983.5, 50.0, -99, Mr), gR,
                0.001 * gR);
    EXPECT_TRUE(convergido);
    if (c.fck == 80.0) {
      EXPECT_NEAR(Nc, -14426.0, 1.0);
      EXPECT_NEAR(Nu, -14016.3, 0.5);
      EXPECT_NEAR(Mu_ref, 87.6, 0.05);
      EXPECT_NEAR(gR, 1.077, 0.0005);
    }
  }
  // C30 and C50: the plane of -0.002 at the top, -0.001998 at the bottom fibres of the bars' depth
  // 0.40 (the bars elastic at Es times their strain); the concrete at fcd.
  for (const double fck : {30.0, 50.0}) {
    SCOPED_TRACE(fck);
    TMateriales m;
    m.carpeta = sistema() + "\\";
    m.DefineHormigonParabolaRectangulo(1, "-G", fck, 1.5, 1.0);
    m.EscribeMaterial(1);
    const std::string nombre = "HA-" + std::to_string(static_cast<int>(fck)) + "-G";
    const TSeccion s = lee("cuadrado.sec", cuadrado_armado(nombre, host("")));
    const double As = 8 * area_de_barra(0.020);
    // Three bars at each of the depths 0.05 and 0.45, two at 0.25: mean strain 0.0019995.
    const double Nc = -(0.25 * fck / 1.5 * 1000.0 + As * 2e8 * 0.0019995);
    EXPECT_NEAR(s.CalculaAxilUniforme(false, -99), Nc, 0.0005 * -Nc);
  }
}

// Imposed strains count in the uniform capacities: the failure strains and the concrete's limit
// hold for the total strain. Viga-Z1 with its bars stretched by 0.004 yields all of them in
// tension, As fyd = 448.02 kN (a plane of 0.0099 on top of the 0.004 would take them past 0.01,
// where they carry nothing), and so does the end of its diagram; with its concrete shortened by
// 0.001, the concrete reaches -0.002 in total under a plane of -0.001, at which the bars carry
// Es 0.001: Nc = 0.30 x 0.50 x 20,000 + As 200,000 = 3206.1 kN. Without them the uniform planes
// are those of ever.
TEST_F(DiagramaInteraccion, CapacidadesUniformesConDeformacionesImpuestas) {
  const double As = 4 * area_de_barra(0.016) + 2 * area_de_barra(0.012);
  const TSeccion estiradas = lee("estiradas.sec", viga_z1_con_impuestas(0.004, 0.0));
  EXPECT_NEAR(estiradas.CalculaAxilUniforme(true, -99), As * kFydB500S, 1e-6 * As * kFydB500S);
  double N = 0.0, M = 0.0, M_menos = 0.0;
  ASSERT_TRUE(calcula_extremo_diagrama_seccion(estiradas.datos, estiradas.materiales.leyes, true,
                                               0.0, N, M, M_menos));
  EXPECT_NEAR(N, As * kFydB500S, 1e-6 * As * kFydB500S);
  double Nc = 0.0, Nt = 0.0;
  calcula_axiles_limite_seccion(estiradas.datos, estiradas.materiales.leyes, 0.01, -0.0035, Nc,
                                Nt);
  EXPECT_NEAR(Nt, As * kFydB500S, 1e-6 * As * kFydB500S);

  const TSeccion acortada = lee("acortada.sec", viga_z1_con_impuestas(0.0, -0.001));
  const double Nc_mano = -(0.30 * 0.50 * 20000.0 + As * 2e8 * 0.001);
  EXPECT_NEAR(acortada.CalculaAxilUniforme(false, -99), Nc_mano, 0.001 * -Nc_mano);
  // In tension the shortened concrete carries nothing either way: the bars at 0.0099.
  EXPECT_NEAR(acortada.CalculaAxilUniforme(true, -99), As * kFydB500S, 1e-6 * As * kFydB500S);
}

// The radial factor of a square of S-355 in pure bending, Md = 0.7 of its ultimate moment
// Mp (1 - xi^2 / 3), xi = eps_y / eps_u (the elastic core of the failure plane at 25.357 per
// mille), is 1 / 0.7 = 1.4286 at every size, from 1 m down to 4 mm and 1 micrometre, within
// 0.1 %: the search's tolerances are the section's own.
TEST_F(DiagramaInteraccion, FactorRadialDeUnCuadradoDeAceroDeCualquierTamano) {
  const double xi = 0.001690 / 0.025357;
  for (const double lado : {1.0, 0.01, 0.004, 1e-6}) {
    SCOPED_TRACE(lado);
    const TSeccion s = lee("acero.sec", fib::Seccion({fib::rectangulo("S-355", 0.0, 0.0, lado,
                                                                      lado)},
                                                     {}));
    const double mu = 355000.0 * lado * lado * lado / 4.0 * (1.0 - xi * xi / 3.0);
    EXPECT_NEAR(s.CalculaMomentoUltimo(1, 0.0, 0.0), mu, 1e-4 * mu);
    bool convergido = false;
    double Nu = 1.0, Mu = 0.0;
    EXPECT_NEAR(s.CalculaAgotamientoRadial(convergido, Nu, 0.0, 0.7 * mu, -99, Mu), 1.0 / 0.7,
                0.001 / 0.7);
    EXPECT_TRUE(convergido);
    EXPECT_EQ(Nu, 0.0);
    EXPECT_NEAR(Mu, mu, 0.001 * mu);
  }
}

}  // namespace

namespace {

// A 0.30 x 0.50 column of HA-30 with 3 + 3 bars of 20 mm 0.05 from its faces (symmetric): its
// failure planes reach the uniform plane of -3.5 per mille, the bars yielded (b h fcd + As fyd =
// 3819.6 kN), but its diagram ends at the uniform capacity, the concrete at -2 per mille and the
// bars elastic there (their law's slope fyd / 2.174 per mille): b h fcd + As fyd 2 / 2.174 = 3000
// + 753.95 = 3753.95 kN. No search goes beyond:
// the axial force under M = 0, the ray of pure compression (and one through the cut), the ultimate
// moment beyond it.
TEST_F(DiagramaInteraccion, ColumnaSimetricaEnCompresionPuraEnSuCapacidadUniforme) {
  fib::Barras barras{"B-500-S", 0.020, {}};
  for (const double z : {0.05, 0.45})
    for (const double y : {-0.1, 0.0, 0.1}) barras.puntos.push_back({y, z});
  const fib::Seccion f({fib::rectangulo("HA-30", -0.15, 0.0, 0.30, 0.50)}, {barras});
  const TSeccion s = lee("columna.sec", f);
  const double As = 6 * area_de_barra(0.020);
  const double Nc = -(0.30 * 0.50 * 20000.0 + As * kFydB500S * 0.002 / 0.002174);
  const double N_rotura = -(0.30 * 0.50 * 20000.0 + As * kFydB500S);
  EXPECT_NEAR(f.axil({-0.0035, -0.0035}), N_rotura, 1e-6 * -N_rotura);
  EXPECT_NEAR(f.axil_extremo(false), Nc, 1e-6 * -Nc);
  EXPECT_NEAR(s.CalculaAxilUniforme(false, -99), Nc, 1e-6 * -Nc);

  ResultadoBusqueda r = ResultadoBusqueda::sin_convergencia;
  EXPECT_NEAR(s.CalculaAxilUltimo(false, 0.0, -99, 0, r), Nc, 1e-6 * -Nc);
  EXPECT_EQ(r, ResultadoBusqueda::encontrado);
  struct Rayo {
    double Nd, Md;
  };
  for (const Rayo& rayo : {Rayo{-1000.0, 0.0}, Rayo{-1000.0, 5.0}, Rayo{-1000.0, 30.0}}) {
    SCOPED_TRACE(rayo.Md);
    bool convergido = false;
    double Nr = 0.0, Mr = 0.0;
    const double gR = f.factor_radial_diagrama(rayo.Nd, rayo.Md);
    EXPECT_NEAR(s.CalculaAgotamientoRadial(convergido, Nr, rayo.Nd, rayo.Md, -99, Mr), gR,
                0.001 * gR);
    EXPECT_TRUE(convergido);
    EXPECT_GE(Nr, Nc * (1.0 + 1e-9));
  }
  bool convergido = false;
  double Nr = 0.0, Mr = 0.0;
  EXPECT_NEAR(s.CalculaAgotamientoRadial(convergido, Nr, -1000.0, 0.0, -99, Mr), Nc / -1000.0,
              1e-6);
  // At the cut itself (the engine's own force, the very end) both halves have their moment.
  const double corte = s.CalculaAxilUniforme(false, -99);
  for (const int sentido : {1, -1}) {
    const double Mu = s.CalculaMomentoUltimo(sentido, corte, 0, r);
    EXPECT_EQ(r, ResultadoBusqueda::encontrado);
    EXPECT_NEAR(Mu, f.momento_ultimo(corte, sentido), 0.005 * std::fabs(Mu) + 0.1);
    for (const double N : {Nc * 1.0001, 0.5 * (Nc + N_rotura)}) {
      s.CalculaMomentoUltimo(sentido, N, 0, r);
      EXPECT_EQ(r, ResultadoBusqueda::sin_solucion) << N;
    }
  }
}

// A 0.40 x 0.70 beam of HA-35 with 4 bars of 25 mm 0.05 above its bottom only: its positive half
// carries the pure-bending moment Mu(0) at N = 0 and again at a large compression, the first force
// from the compression end at which the diagram meets it (the integration's). The axial force
// under Mu(0) is that compression, as under a moment a thousandth of a kNm less, never the N = 0
// at which the search might start.
TEST_F(DiagramaInteraccion, ElAxilBajoElMomentoDeFlexionSimpleEsElDeJustoDebajo) {
  fs::copy_file(fs::path(RAIZ_FUENTES) / "data" / "Materiales" / "HA-35.MAT", host("HA-35.MAT"));
  const fib::Seccion f(
      {fib::rectangulo("HA-35", -0.20, 0.0, 0.40, 0.70)},
      {{"B-500-S", 0.025, {{-0.15, 0.05}, {-0.05, 0.05}, {0.05, 0.05}, {0.15, 0.05}}}});
  const TSeccion s = lee("inferior.sec", f);
  ResultadoBusqueda r = ResultadoBusqueda::sin_convergencia;
  const double M0 = s.CalculaMomentoUltimo(1, 0.0, 0, r);
  ASSERT_EQ(r, ResultadoBusqueda::encontrado);
  EXPECT_NEAR(M0, f.momento_ultimo(0.0, 1), 0.005 * M0);
  const double ref = f.axil_con_momento(M0, false);
  EXPECT_LT(ref, -1000.0);
  for (const double M : {M0, M0 - 1e-3}) {
    SCOPED_TRACE(M);
    EXPECT_NEAR(s.CalculaAxilUltimo(false, M, -99, 0, r), ref, 1e-3 * -ref);
    EXPECT_EQ(r, ResultadoBusqueda::encontrado);
  }
}

// The uniform planes are uniform: the section's turn in memory, its origin and the rounding of
// its parts' depths leave their forces alone. A 0.40 x 0.70 beam of HA-35 with 4 bars of 25 mm at
// one depth, the same with one bar 1e-9 m higher (bars 1 nm apart), each as read and turned by pi
// about the origin after centring: every compression and tension capacity within 1e-9 of the
// first; the compression capacity is b h fcd + As fyd 2 / 2.174, the bars elastic at -2 per
// mille.
TEST_F(DiagramaInteraccion, LosPlanosUniformesNoDependenDelGiroNiDelRedondeo) {
  fs::copy_file(fs::path(RAIZ_FUENTES) / "data" / "Materiales" / "HA-35.MAT", host("HA-35.MAT"));
  const auto seccion = [](double dz) {
    return fib::Seccion({fib::rectangulo("HA-35", -0.20, 0.0, 0.40, 0.70)},
                        {{"B-500-S", 0.025,
                          {{-0.15, 0.05}, {-0.05, 0.05}, {0.05, 0.05}, {0.15, 0.05 + dz}}}});
  };
  const double As = 4 * area_de_barra(0.025);
  const double Nc = -(0.40 * 0.70 * 70000.0 / 3.0 + As * kFydB500S * 0.002 / 0.002174);
  double referencia[2] = {0.0, 0.0};
  bool primera = true;
  for (const double dz : {0.0, 1e-9})
    for (const bool girada : {false, true}) {
      SCOPED_TRACE(testing::Message() << dz << (girada ? " girada" : ""));
      TSeccion s = lee("uniforme.sec", seccion(dz));
      if (girada) s.GiraSeccion(std::numbers::pi);
      for (const bool traccion : {false, true}) {
        const double N = s.CalculaAxilUniforme(traccion, -99);
        if (primera) referencia[traccion] = N;
        EXPECT_NEAR(N, referencia[traccion], 1e-9 * std::fabs(referencia[traccion])) << traccion;
      }
      primera = false;
    }
  EXPECT_NEAR(referencia[0], Nc, 1e-6 * -Nc);
  EXPECT_NEAR(referencia[1], As * kFydB500S, 1e-6 * As * kFydB500S);
}

}  // namespace

namespace {

// A concrete law is limited to -2 per mille in uniform compression (up to C50) whether or not it
// carries tension: a law that softens past its peak at -2.2 per mille (20 MPa; 15 MPa at -1, so
// 19.167 MPa at -2 by its table) over a 0.30 x 0.50 outline gives 0.15 x 19,166.7 = 2875.0 kN,
// with a tension branch of 2.9 MPa as without one (not the 3000 kN of its peak).
TEST_F(DiagramaInteraccion, UnHormigonQueLlevaTraccionSeLimitaComoHormigon) {
  const std::string compresion =
      "4 0\r\n0 0\r\n-15000 -0.001\r\n-20000 -0.0022\r\n-17000 -0.0035\r\n";
  for (const bool con_traccion : {false, true}) {
    SCOPED_TRACE(con_traccion);
    const std::string traccion = con_traccion ? "3 1\r\n0 0\r\n2900 0.0001\r\n2900 0.01\r\n"
                                              : "2 1\r\n0 0\r\n0 0.000001\r\n";
    std::ofstream(host("BLANDO.MAT"), std::ios::binary)
        << "**MATERIALES\r\n30000000\r\n" + compresion + traccion +
               "30000\r\n1.000\r\n1.500\r\n25\r\n";
    const fib::Seccion f({fib::rectangulo("BLANDO", -0.15, 0.0, 0.30, 0.50)}, {}, false, host(""));
    const TSeccion s = lee("blando.sec", f);
    const double Nc = -0.15 * (15000.0 + 5000.0 / 1.2);
    EXPECT_NEAR(s.CalculaAxilUniforme(false, -99), Nc, 1e-6 * -Nc);
  }
}

}  // namespace

namespace {

// With a hardening law the tension end is not the uniform plane's: Viga-Z1's outline with 4 bars
// of 20 mm of a steel hardening from fyd at 2.174 per mille to 447.75 MPa at its failure strain of
// 20 per mille at the bottom and its 2 bars of 12 mm of B-500-S on top. The uniform plane stops at
// the top bars' 10 per mille (the bottom bars at 440.48 MPa: 553.52 + 98.35 = 651.86 kN), but a
// plane with the bottom bars at 20 per mille and the top ones yielded carries 12.566e-4 x 447,750
// + 2.262e-4 x 434,782.6 = 562.65 + 98.35 = 661.0 kN: the end, as the integration's most extreme
// plane finds it. The force under the end's moment is the end, and the ray through 0.6 of it
// meets the diagram there.
TEST_F(DiagramaInteraccion, ElExtremoConUnaLeyQueEndureceEsElMayorAxilDeSusPlanos) {
  std::ofstream(host("ENDURECE.MAT"), std::ios::binary)
      << "**MATERIALES\r\n200000000\r\n3 0\r\n0 0\r\n-434782.609 -0.002174\r\n"
         "-447750 -0.02\r\n3 0\r\n0 0\r\n434782.609 0.002174\r\n447750 0.02\r\n"
         "500000\r\n1.000\r\n1.150\r\n78.5\r\n";
  const fib::Seccion f(
      {fib::rectangulo("HA-30", -0.15, 0.0, 0.30, 0.50)},
      {{"ENDURECE", 0.020, {{-0.1, 0.045}, {-0.033, 0.045}, {0.033, 0.045}, {0.1, 0.045}}},
       {"B-500-S", 0.012, {{-0.1, 0.455}, {0.1, 0.455}}}},
      false, host(""));
  const TSeccion s = lee("endurece.sec", f);
  const double uniforme = 4 * area_de_barra(0.020) *
                              (434782.609 + 12967.391 * (0.01 - 0.002174) / (0.02 - 0.002174)) +
                          2 * area_de_barra(0.012) * kFydB500S;
  const double extremo = 4 * area_de_barra(0.020) * 447750.0 + 2 * area_de_barra(0.012) * kFydB500S;
  EXPECT_NEAR(f.axil(f.rotura(std::numbers::pi / 4)), uniforme, 0.01);
  EXPECT_NEAR(f.axil_mas_extremo(true), extremo, 0.01);
  double N = 0.0, M_mas = 0.0, M_menos = 0.0;
  ASSERT_TRUE(
      calcula_extremo_diagrama_seccion(s.datos, s.materiales.leyes, true, 0.0, N, M_mas, M_menos));
  EXPECT_NEAR(N, extremo, 1e-4 * extremo);
  for (const double M : {M_mas, M_menos}) {
    ResultadoBusqueda r = ResultadoBusqueda::sin_convergencia;
    EXPECT_NEAR(s.CalculaAxilUltimo(true, M, -99, 0, r), N, 1e-6 * N) << M;
    EXPECT_EQ(r, ResultadoBusqueda::encontrado);
    bool convergido = false;
    double Nr = 0.0, Mr = 0.0;
    EXPECT_NEAR(s.CalculaAgotamientoRadial(convergido, Nr, 0.6 * N, 0.6 * M, -99, Mr), 1.0 / 0.6,
                0.001 / 0.6)
        << M;
    EXPECT_TRUE(convergido);
  }
  // Between the uniform plane's force and the end the positive half carries its planes, and the
  // negative half, which stops at the uniform plane, is closed by the line to the end: both senses
  // have a moment there, the positive one the larger.
  for (const double Nm : {uniforme + 0.5 * (extremo - uniforme), extremo - 0.5}) {
    ResultadoBusqueda r1 = ResultadoBusqueda::sin_convergencia, r2 = r1;
    const double Mu1 = s.CalculaMomentoUltimo(1, Nm, 0, r1);
    const double Mu2 = s.CalculaMomentoUltimo(-1, Nm, 0, r2);
    EXPECT_EQ(r1, ResultadoBusqueda::encontrado) << Nm;
    EXPECT_EQ(r2, ResultadoBusqueda::encontrado) << Nm;
    EXPECT_GE(Mu1, Mu2) << Nm;
  }
}

}  // namespace

namespace {

// A concrete that softens past its peak (20 MPa at -2.2 per mille, 17 MPa at its failure strain of
// -3.5) and carries tension: its uniform failure plane carries only 0.15 x 17,000 = 2550 kN, but a
// plane with the top at -3.5 per mille and the rest near the peak carries more, short of the cut
// at the uniform -2 per mille (2875 kN). The compression end is that plane, as the integration's
// most extreme plane finds it; the force under its moment is the end, and the ray through 0.6 of
// it meets the diagram there.
TEST_F(DiagramaInteraccion, ElExtremoDeUnHormigonQueAblandaEsElMayorAxilDeSusPlanos) {
  std::ofstream(host("BLANDO.MAT"), std::ios::binary)
      << "**MATERIALES\r\n30000000\r\n4 0\r\n0 0\r\n-15000 -0.001\r\n-20000 -0.0022\r\n"
         "-17000 -0.0035\r\n3 1\r\n0 0\r\n2900 0.0001\r\n2900 0.01\r\n30000\r\n1.000\r\n"
         "1.500\r\n25\r\n";
  const fib::Seccion f({fib::rectangulo("BLANDO", -0.15, 0.0, 0.30, 0.50)}, {}, false, host(""));
  const TSeccion s = lee("blando.sec", f);
  const double extremo = f.axil_mas_extremo(false);
  EXPECT_LT(extremo, -0.15 * 17000.0 - 100.0);
  EXPECT_GT(extremo, -0.15 * (15000.0 + 5000.0 / 1.2));
  double N = 0.0, M_mas = 0.0, M_menos = 0.0;
  ASSERT_TRUE(
      calcula_extremo_diagrama_seccion(s.datos, s.materiales.leyes, false, 0.0, N, M_mas, M_menos));
  EXPECT_NEAR(N, extremo, 1e-4 * -extremo);
  for (const double M : {M_mas, M_menos}) {
    ResultadoBusqueda r = ResultadoBusqueda::sin_convergencia;
    EXPECT_NEAR(s.CalculaAxilUltimo(false, M, -99, 0, r), N, 1e-6 * -N) << M;
    EXPECT_EQ(r, ResultadoBusqueda::encontrado);
    bool convergido = false;
    double Nr = 0.0, Mr = 0.0;
    EXPECT_NEAR(s.CalculaAgotamientoRadial(convergido, Nr, 0.6 * N, 0.6 * M, -99, Mr), 1.0 / 0.6,
                0.001 / 0.6)
        << M;
    EXPECT_TRUE(convergido);
  }
  // Near the end the half of each sense carries a force twice (its planes reach the end and turn
  // back) and the halves cross: the diagram is the outer loop, its moment in each sense the farther
  // of both halves' outer planes, so the ray of pure compression reaches the end (2.80 for 1000 kN,
  // not the 2.755 where the halves cross), as the integration's diagram finds it.
  for (const double Nd : {-1000.0, -2500.0}) {
    bool convergido = false;
    double Nr = 0.0, Mr = 0.0;
    const double g = s.CalculaAgotamientoRadial(convergido, Nr, Nd, 0.0, -99, Mr);
    EXPECT_NEAR(g, f.factor_radial_diagrama(Nd, 0.0), 2e-5 * g) << Nd;
    EXPECT_TRUE(convergido) << Nd;
  }
  for (const double Nm : {0.5 * (-2550.0 + extremo), extremo + 2.0, extremo + 0.2})
    for (const int sentido : {1, -1}) {
      ResultadoBusqueda r = ResultadoBusqueda::sin_convergencia;
      const double Mu = s.CalculaMomentoUltimo(sentido, Nm, 0, r);
      EXPECT_EQ(r, ResultadoBusqueda::encontrado) << Nm << " " << sentido;
      EXPECT_NEAR(Mu, f.momento_diagrama(Nm, sentido), 0.02) << Nm << " " << sentido;
    }
}

}  // namespace

namespace {

// The integration's imposed strains on a closed form first: a rectangle 0.30 x 0.60 of a linear
// law (200 GPa) with e = 0.4 per mille and k = 1 per mille per metre imposed, and no plane, carries
// E A (e + k h / 2) and, about its centroid, E k I (the imposed strain grows with the depth below
// the top, compressing the top less).
TEST(IntegracionFibras, DeformacionYCurvaturaImpuestasEnUnRectangulo) {
  fib::Poligono r = fib::rectangulo("Lineal200GPa", -0.15, 0.0, 0.30, 0.60);
  r.impuesta = 0.0004;
  r.curvatura = 0.001;
  const fib::Seccion f({r}, {});
  constexpr double E = 200e6, A = 0.30 * 0.60, I = 0.30 * 0.60 * 0.60 * 0.60 / 12.0;
  EXPECT_NEAR(f.axil({0.0, 0.0}), E * A * (0.0004 + 0.001 * 0.30), 1e-6 * E * A * 0.0007);
  EXPECT_NEAR(f.momento({0.0, 0.0}), E * 0.001 * I, 1e-4 * E * 0.001 * I);
}

// The ends of the section's diagram on both sides are the integration's (its most extreme failure
// planes, or the cut at the uniform capacity), and the ultimate moments just short of them those
// of its diagram.
void comprueba_extremos(const fib::Seccion& f, const TSeccion& s,
                        std::initializer_list<double> pesos = {0.99999, 0.999, 0.99, 0.95}) {
  for (const bool traccion : {true, false}) {
    SCOPED_TRACE(traccion);
    const double extremo = f.axil_extremo(traccion);
    double N = 0.0, M_mas = 0.0, M_menos = 0.0;
    ASSERT_TRUE(calcula_extremo_diagrama_seccion(s.datos, s.materiales.leyes, traccion, 0.0, N,
                                                 M_mas, M_menos));
    EXPECT_NEAR(N, extremo, 1e-4 * std::fabs(extremo));
    for (const double w : pesos)
      for (const int sentido : {1, -1}) {
        ResultadoBusqueda r = ResultadoBusqueda::sin_convergencia;
        const double Nm = w * extremo;
        const double Mu = s.CalculaMomentoUltimo(sentido, Nm, 0, r);
        const double Mf = f.momento_diagrama(Nm, sentido);
        EXPECT_EQ(r, ResultadoBusqueda::encontrado) << Nm << " " << sentido;
        EXPECT_NEAR(Mu, Mf, 2e-3 * std::max(1.0, std::fabs(Mf))) << Nm << " " << sentido;
      }
  }
}

// Imposed strains and curvatures move the ends of the diagram off the uniform planes: a concrete
// 0.50 x 1.00 of HA-30 with 3 + 3 bars of 20 mm whose concrete carries -0.3 per mille and 0.4 per
// mille per metre (a plane of the opposite curvature cancels it and carries more than the uniform
// plane, beyond the cut at the uniform capacity, which ends the diagram), and a 0.40 x 0.90 of
// HA-40 with 16 strands of 140 mm2 near the bottom, 5.5 per mille imposed (its tension end a plane
// of some curvature, 3252.5 kN where the uniform plane carries 3160.8). The ends of both sides are
// the most extreme forces any failure plane carries, or the cut, as the integration finds them,
// and the ultimate moments just short of the ends are those of the integration's diagram.
TEST_F(DiagramaInteraccion, LosExtremosConDeformacionesImpuestasSonLosDeLaIntegracion) {
  std::ofstream(host("CORDON.MAT"), std::ios::binary)
      << "**MATERIALES\r\n195000000\r\n3 0\r\n0 0\r\n-1400000 -0.00718\r\n"
         "-1452000 -0.02\r\n3 0\r\n0 0\r\n1400000 0.00718\r\n1452000 0.02\r\n"
         "1860000\r\n1.000\r\n1.150\r\n78.5\r\n";
  fs::copy_file(fs::path(RAIZ_FUENTES) / "data" / "Materiales" / "HA-40.MAT", host("HA-40.MAT"),
                fs::copy_options::overwrite_existing);
  const double d_cordon = std::sqrt(4.0 * 140e-6 / std::numbers::pi);
  struct Caso {
    const char* nombre;
    std::function<fib::Seccion()> seccion;
  };
  const fs::path carpeta = host("");
  const Caso casos[] = {
      {"hormigon_impuesto",
       [&] {
         fib::Poligono h = fib::rectangulo("HA-30", -0.25, 0.0, 0.50, 1.00);
         h.impuesta = -0.0003;
         h.curvatura = 0.0004;
         return fib::Seccion(
             {h},
             {{"B-500-S", 0.020, {{-0.2, 0.05}, {0.0, 0.05}, {0.2, 0.05}}},
              {"B-500-S", 0.020, {{-0.2, 0.95}, {0.0, 0.95}, {0.2, 0.95}}}},
             false, carpeta);
       }},
      {"cordones",
       [&] {
         fib::Barras c{"CORDON", d_cordon, {}};
         for (const double z : {0.06, 0.11})
           for (int k = 0; k < 8; ++k) c.puntos.push_back({-0.14 + 0.04 * k, z});
         c.impuesta = 0.0055;
         return fib::Seccion({fib::rectangulo("HA-40", -0.20, 0.0, 0.40, 0.90)}, {c}, false,
                             carpeta);
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const fib::Seccion f = c.seccion();
    const TSeccion s = lee(std::string(c.nombre) + ".sec", f);
    comprueba_extremos(f, s);
  }
}

// The suite's own Sargin law of HA-30 (13 points, fcd 20 MPa, without its tension branch), as the
// material window writes it, over a 0.30 x 0.50 rectangle with 3 + 3 bars of 20 mm of B-500-S:
// the law softens past its peak, so the halves reach beyond the uniform plane and turn back, past
// the cut at the uniform capacity. Both ends, the moments just short of them and the ray of pure
// compression (4.156) are those of the integration's diagram.
TEST_F(DiagramaInteraccion, ElHormigonDeSarginTieneLosExtremosDeLaIntegracion) {
  {
    const bool con_traccion = false;
    TMateriales m;
    m.carpeta = sistema() + "\\";
    m.DefineHormigonSargin(1, con_traccion, 30.0, 1.5, 1.0, 1.0, 13, "");
    m.EscribeMaterial(1);
    const std::string ley = m.leyes[1].nombre;
    const fib::Seccion f({fib::rectangulo(ley, -0.15, 0.0, 0.30, 0.50)},
                         {{"B-500-S", 0.020, {{-0.1, 0.05}, {0.0, 0.05}, {0.1, 0.05}}},
                          {"B-500-S", 0.020, {{-0.1, 0.45}, {0.0, 0.45}, {0.1, 0.45}}}},
                         false, host(""));
    const TSeccion s = lee("sargin.sec", f);
    comprueba_extremos(f, s);
    bool convergido = false;
    double Nr = 0.0, Mr = 0.0;
    const double g = s.CalculaAgotamientoRadial(convergido, Nr, -1000.0, 0.0, -99, Mr);
    EXPECT_NEAR(g, f.factor_radial_diagrama(-1000.0, 0.0), 2e-5 * g);
    EXPECT_TRUE(convergido);
  }
}

}  // namespace
