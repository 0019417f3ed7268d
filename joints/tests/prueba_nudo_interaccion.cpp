// The member check of a joint against EN 1993-1-1 worked by hand for an IPE 300 in S 275 with
// γM0 = 1.05 (fyd = 261.905 MPa): A = 53.8 cm², Wpl,y = 628 cm³, Avz = 25.7 cm², tw = 7.1 mm,
// b = 150 mm, tf = 10.7 mm, r = 15 mm, hw = 248.6 mm. The diagonal of the chord checks is an
// IPE 200 (b = 100 mm, tf = 8.5 mm).
//
// Signs: a negative NEd compresses the member; a negative MEd puts the top in tension. The
// numbers of the tables are read back with the system's separator and compared to 0.005.

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "joints/tests/ayuda_uniones.hpp"

namespace {

constexpr double kNoHay = std::numeric_limits<double>::quiet_NaN();

class PruebaNudoInteraccion : public PruebaUniones {
 protected:
  void SetUp() override {
    PruebaUniones::SetUp();
    app::GammaM0 = 1.05;
    vista.Combos[1] = "S-275";
    dm->ListaAceros.Add(joints::TAcero{dm->ObtenClaveAceroPerfil(), 275, 430});
    perfil("IPE 300", 300, 150, 7.1, 10.7, 15, 53.8, 248.6, 628, 25.7);
    perfil("IPE 200", 200, 100, 5.6, 8.5, 12, 28.5, 159, 221, 14);
    vista.Combos[2] = "IPE 300";
    vista.Combos[7] = "IPE 200";
    vista.Tipo = joints::kUnionFB;
    dm->UnionCargada = true;
    fuerzas(-500, 300, -100, 0.8);
  }

  void perfil(const std::string& nombre, double h, double b, double tw, double tf, double r,
              double A, double hw, double Wpl, double Avz) {
    joints::TPerfil p;
    p.Nombre = nombre;
    p.Real[2] = h, p.Real[3] = b, p.Real[4] = tw, p.Real[5] = tf, p.Real[6] = r;
    p.Real[8] = A, p.Real[9] = hw, p.Real[17] = Wpl, p.Real[19] = Avz;
    dm->ListaPerfiles.Add(std::move(p));
  }
  void fuerzas(double NEd, double VEd, double MEd, double X = 1) {
    auto& s = dm->SolicitacionesUnion;
    s.NEd = NEd, s.VEd = VEd, s.MEd = MEd, s.X = X, s.GammaMed = 1.4;
  }
  // The one M-V interaction the last check gave the joint window.
  const joints::DiagramaInteraccion& interaccion() {
    EXPECT_EQ(vista.Interacciones.size(), 1u);
    return vista.Interacciones.back();
  }
  // A number as the tables write it (fixed, 2 decimals, the system's separator).
  static double numero(const std::string& t) {
    std::string s = t;
    for (char& c : s)
      if (c == separador_decimal_sistema()) c = '.';
    return std::stod(s);
  }
  // Checks a column: a number to 0.005 where expected, an empty cell where kNoHay.
  static void compara(const std::vector<std::string>& col, const std::vector<double>& esperado) {
    ASSERT_EQ(col.size(), esperado.size());
    for (size_t i = 0; i < col.size(); ++i) {
      if (std::isnan(esperado[i]))
        EXPECT_EQ(col[i], "") << "fila " << i + 1;
      else
        EXPECT_NEAR(numero(col[i]), esperado[i], 0.005) << "fila " << i + 1 << ": " << col[i];
    }
  }
  // The verdicts a column of ratios should carry.
  static void compara_veredictos(const std::vector<std::string>& col,
                                 const std::vector<double>& ratios) {
    ASSERT_EQ(col.size(), ratios.size());
    for (size_t i = 0; i < col.size(); ++i)
      EXPECT_EQ(col[i], std::isnan(ratios[i]) ? "" : ratios[i] < 1 ? "VÁLIDO" : "NO VÁLIDO")
          << "fila " << i + 1;
  }
  static void marca(ui::DataSet& t) {
    t.Append();
    t.Fields[0].SetAsString("x");
    t.Post();
  }
};

// Npl,Rd = A·fy/γM0; Mpl,Rd = Wpl·fy/γM0; Vpl,Rd = Av·(fy/√3)/γM0 (6.2.6); with VEd = 300 kN
// above Vpl,Rd/2, ρ = (2·VEd/Vpl,Rd − 1)² and My,V,Rd = (Wpl − ρ·Aw²/(4·tw))·fy/γM0 (6.2.8(5),
// Aw = Avz). NEd = −500 kN with X = 0.8 adds MII = (1/0.8 − 1)·628/53.8·500/100 = 14.59 kNm to
// the 100 kNm of MEd, so My,Ed = −114.59 kNm.
TEST_F(PruebaNudoInteraccion, ResistenciasDelPerfilYMomentoReducidoPorCortante) {
  dm->CalculaNudoInteraccion();
  ASSERT_EQ(dm->Nudo->RecordCount(), 2);
  const double Npl = 5380 * 275 / 1.05 / 1e3;           // 1409.05 kN
  const double Mpl = 628e3 * 275 / 1.05 / 1e6;          // 164.48 kNm
  const double Vpl = 2570 * 275 / std::sqrt(3.0) / 1.05 / 1e3;  // 388.61 kN
  const double rho = std::pow(2 * 300 / Vpl - 1, 2);    // 0.296
  const double MV = (628e3 - rho * 2570.0 * 2570 / (4 * 7.1)) * 275 / 1.05 / 1e6;  // 146.45
  const double MyEd = 100 + 14.5911;
  const std::vector<std::pair<const char*, double>> fila1 = {
      {"Npl.Rd", Npl}, {"My,pl,Rd", Mpl}, {"m", MyEd / Mpl}, {"Vpl,Rd", Vpl},
      {"v", 300 / Vpl}, {"Rho", rho},     {"MV,Rd", MV},      {"My,Ed/MV,Rd", MyEd / MV}};
  for (const auto& [campo, valor] : fila1) compara({columna(*dm->Nudo, campo)[0]}, {valor});
  EXPECT_NEAR(MV, 146.45, 0.01);
  // The second row holds only the verdicts of m, v and My,Ed/MV,Rd.
  for (const auto& [campo, valor] : fila1) {
    const bool ratio = std::string(campo) == "m" || std::string(campo) == "v" ||
                       std::string(campo) == "My,Ed/MV,Rd";
    EXPECT_EQ(columna(*dm->Nudo, campo)[1], ratio ? "VÁLIDO" : "") << campo;
  }
  EXPECT_EQ(dm->Nudo->RecNo(), 1);
}

// The curve runs from (0, Mpl,Rd) through (Vpl,Rd/2, Mpl,Rd) down to (Vpl,Rd, Mpl,Rd − Aw²/(4·tw)
// ·fyd) and closes at (Vpl,Rd, 0); the design point is (|VEd|, |MEd|), without MII.
TEST_F(PruebaNudoInteraccion, CurvaDeInteraccionYPuntoDeCalculoParaLaVentana) {
  dm->CalculaNudoInteraccion();
  const double Mpl = 164.476, Vpl = 388.612, Mweb = 164.476 - 103.566;
  const joints::DiagramaInteraccion& d = interaccion();
  ASSERT_EQ(d.curva.size(), 33u);
  const std::vector<std::pair<int, std::pair<double, double>>> puntos = {
      {0, {0, Mpl}}, {1, {Vpl / 2, Mpl}}, {31, {Vpl, Mpl - Mweb}}, {32, {Vpl, 0}}};
  for (const auto& [i, p] : puntos) {
    EXPECT_NEAR(d.curva[i].first, p.first, 0.01) << i;
    EXPECT_NEAR(d.curva[i].second, p.second, 0.01) << i;
  }
  // Row i = 15: ρ = 0.25, VRd = 0.75·Vpl,Rd.
  EXPECT_NEAR(d.curva[16].first, 0.75 * Vpl, 0.01);
  EXPECT_NEAR(d.curva[16].second, Mpl - 0.25 * Mweb, 0.01);
  compara({columna(*dm->InteraccionMV, "Rho")[16], columna(*dm->InteraccionMV, "v")[16],
           columna(*dm->InteraccionMV, "m")[32], columna(*dm->InteraccionMV, "Rho")[32]},
          {0.25, 0.75, 0, 1});

  EXPECT_TRUE(d.valido);
  EXPECT_EQ(d.punto.first, 300);
  EXPECT_EQ(d.punto.second, 100);
}

TEST_F(PruebaNudoInteraccion, FilasDeLaCurvaSegunElNumeroDePuntos) {
  for (const int n : {30, 4}) {
    app::PuntosDiagramaNM = n;
    dm->CalculaNudoInteraccion();
    const std::vector<std::string> fila = columna(*dm->InteraccionMV, "Fila");
    ASSERT_EQ(fila.size(), static_cast<size_t>(n + 3)) << n;
    EXPECT_EQ(fila.front(), "");
    EXPECT_EQ(fila.back(), "");
    for (int i = 0; i <= n; ++i) EXPECT_EQ(fila[i + 1], std::to_string(i));
    EXPECT_EQ(dm->InteraccionMV->RecNo(), 1);
  }
}

// The verdict follows My,Ed (with MII); the window's verdict and point follow the ratio and MEd.
TEST_F(PruebaNudoInteraccion, ValidezYPuntoDeCalculoSegunElCociente) {
  struct Caso {
    double NEd, MEd;
    bool valido;
    const char* veredicto;
  };
  for (const Caso& c : {Caso{-500, -100, true, "VÁLIDO"}, Caso{-500, -140, false, "NO VÁLIDO"},
                        Caso{0, -140, true, "VÁLIDO"}}) {
    vista.Interacciones.clear();
    fuerzas(c.NEd, 300, c.MEd, 0.8);
    dm->CalculaNudoInteraccion();
    const joints::DiagramaInteraccion& d = interaccion();
    EXPECT_EQ(d.valido, c.valido) << c.MEd;
    EXPECT_EQ(d.punto.second, -c.MEd);
    EXPECT_EQ(columna(*dm->Nudo, "My,Ed/MV,Rd")[1], c.veredicto) << c.NEd << " " << c.MEd;
  }
}

TEST_F(PruebaNudoInteraccion, SinUnionCargadaOSinTipoNoCambiaNada) {
  for (const int caso : {0, 1}) {
    dm->UnionCargada = caso != 0;
    vista.Tipo = caso != 0 ? 0 : joints::kUnionFB;
    marca(*dm->Nudo);
    dm->CalculaNudoInteraccion();
    EXPECT_EQ(columna(*dm->Nudo, "Npl.Rd"), std::vector<std::string>{"x"});
    EXPECT_TRUE(vista.Interacciones.empty());
    dm->CargaTablaVacia(*dm->Nudo);
  }
}

// Chord of an F10B joint, EN 1993-1-1 6.2.9.1(5) with NEd = −400 kN, VEd = 100 kN, MEd = −60 kNm
// (X = 1: no MII): n = NEd/Npl,Rd = 0.284, a = (A − 2·b·tf)/A = 0.403, MN,Rd = Mpl,Rd·(1 − n)/
// (1 − 0.5·a) = 147.54 kNm. The web plate tc = 8 mm over hw adds tc·hw to the area and the shear
// area and tc·hw²/4 to Wpl; its shear stays below half Vpl,r, so ρr = 0 and αV = 1.
TEST_F(PruebaNudoInteraccion, CordonF10BConChapaDeAlma) {
  vista.Tipo = joints::kUnionF10B;
  fuerzas(-400, 100, -60);
  dm->RefuerzoChapa.t = 8;
  dm->RefuerzoChapa.z = 100;
  dm->CalculaNudoInteraccion();
  const double Mpl = 164.476, MN = 164.476 * (1 - 400 / 1409.048) / (1 - 0.5 * 0.403346);
  const double Mplr = (628e3 + 8 * 248.6 * 248.6 / 4) * 275 / 1.05 / 1e6;
  const double nr = 400 / ((5380 + 8 * 248.6) * 275 / 1.05 / 1e3);
  const double MNr = Mplr * (1 - nr) / (1 - 0.5 * 0.403346);
  const std::vector<double> esperado = {
      kNoHay, kNoHay, 100.0 / (30 + 7.1 + 74.9), kNoHay, 8.5 * 100 / ((25.5 + 128.5) * 7.1),
      kNoHay, 400 / 1409.048, 60 / Mpl, kNoHay, (1 - 0.5 * 0.403346) * 60 / Mpl + 400 / 1409.048,
      60 / MN, 100 / 388.612, 200 / (5380 * 275 / 1.05 / 1e3 / std::sqrt(3.0)),
      kNoHay, nr, 100 / ((2570 + 8 * 248.6) * 275 / 1.05 / std::sqrt(3.0) / 1e3), 60 / Mplr,
      kNoHay, 60 / Mplr, kNoHay, 60 / MNr, kNoHay, 60 / MNr, 60 / Mplr + 1 - MNr / Mplr,
      60 / MNr};
  EXPECT_NEAR(MN, 147.54, 0.01);
  compara(columna(*dm->NudoAxil, "C02"), esperado);
  compara_veredictos(columna(*dm->NudoAxil, "C03"), esperado);
  const std::vector<std::string> c01 = columna(*dm->NudoAxil, "C01");
  const std::vector<std::pair<int, std::string>> rotulos = {
      {0, "m279"},           {1, "    m280"},  {2, "        m281"}, {6, "        m285"},
      {12, "        m291"},  {13, "m2928"},    {14, "        m285"}, {17, "    m294"},
      {21, "    m297"},      {24, "        m300"}};
  for (const auto& [i, texto] : rotulos) EXPECT_EQ(c01[i], texto) << i;
  EXPECT_EQ(dm->NudoAxil->RecNo(), 1);
  EXPECT_EQ(dm->Nudo->RecordCount(), 0);
}

// Chord of an F20B joint with a haunch bc = 10 mm, z = 300 mm, hc = 200 mm (Ar = 2000 mm², its
// centre 400 mm down, the profile's centroid at Zcdg = 600 mm); VEd = 420 kN exceeds Vpl,Rd of
// the bare profile (row 12 fails) and half Vpl,r of the haunched one (ρr = 0.046).
TEST_F(PruebaNudoInteraccion, CordonF20BConCartela) {
  vista.Tipo = joints::kUnionF20B;
  fuerzas(-400, 420, -60);
  dm->RefuerzoChapa.t = 10, dm->RefuerzoChapa.z = 300, dm->RefuerzoChapa.hc = 200;
  dm->Zcdg = 600;
  dm->CalculaNudoInteraccion();
  const double fyd = 275 / 1.05, a = 0.403346, Mpl = 164.476;
  const double MN = Mpl * (1 - 400 / 1409.048) / (1 - 0.5 * a);
  const double Mplr = (2000 * 200 + 2000 * 7.1 / 4 + 628e3) * fyd / 1e6;  // 270.17 kNm
  const double nr = 400 / ((5380 + 2000) * fyd / 1e3);
  const double Vplr = (2570 + 2000) * fyd / std::sqrt(3.0) / 1e3;
  const double rhor = std::pow(2 * 420 / Vplr - 1, 2);
  const double MVr = Mplr - 4570.0 * 4570 * rhor / 4 / 7.1 * fyd / 1e6;
  const double MNr = Mplr * (1 - nr) / (1 - 0.5 * a);
  const double aV = MVr / Mplr, aN = MNr / Mplr;
  const std::vector<double> esperado = {
      kNoHay, kNoHay, 0.892857, kNoHay, 0.777392, kNoHay, 400 / 1409.048, 60 / Mpl, kNoHay,
      (1 - 0.5 * a) * 60 / Mpl + 400 / 1409.048, 60 / MN, 420 / 388.612,
      840 / (5380 * fyd / 1e3 / std::sqrt(3.0)), kNoHay, nr, 420 / Vplr, 60 / Mplr, kNoHay,
      60 / MVr, kNoHay, 60 / MNr, kNoHay, 60 / ((1 - rhor) * MNr),
      (1 - aV) + 60 / Mplr + (1 - aN) / aV, 60 / ((aV - (1 - aN) / aV) * Mplr)};
  EXPECT_NEAR(Mplr, 270.17, 0.01);
  EXPECT_NEAR(rhor, 0.0465, 0.0001);
  compara(columna(*dm->NudoAxil, "C02"), esperado);
  compara_veredictos(columna(*dm->NudoAxil, "C03"), esperado);
  EXPECT_EQ(columna(*dm->NudoAxil, "C01")[13], "m29310");
}

// A welded section with light flanges, (A − 2·b·tf)/A = 0.667: a and ar stop at 0.5 in the
// reduced moments of both joint types (A = 72 cm², Wpl,y = 1164 cm³, NEd = −800 kN).
TEST_F(PruebaNudoInteraccion, CordonConAlasLigerasLimitaA) {
  perfil("PRS 500", 500, 120, 10, 10, 0, 72, 480, 1164, 48);
  vista.Combos[2] = "PRS 500";
  fuerzas(-800, 100, -60);
  const double fyd = 275 / 1.05, Mpl = 1164e3 * fyd / 1e6, n = 800 / (7200 * fyd / 1e3);
  struct Caso {
    int tipo;
    double t, z, hc, Mplr, Ar;
  };
  for (const Caso& c : {Caso{joints::kUnionF10B, 8, 0, 0, (480 * 480 * 8 / 4.0 + 1164e3) * fyd / 1e6, 8 * 480},
                        Caso{joints::kUnionF20B, 10, 300, 200,
                             (2000 * 200 + 2000 * 10 / 4.0 + 1164e3) * fyd / 1e6, 2000}}) {
    vista.Tipo = c.tipo;
    dm->RefuerzoChapa.t = c.t, dm->RefuerzoChapa.z = c.z, dm->RefuerzoChapa.hc = c.hc;
    dm->Zcdg = 600;
    dm->CalculaNudoInteraccion();
    const double nr = 800 / ((7200 + c.Ar) * fyd / 1e3);
    const std::vector<std::string> col = columna(*dm->NudoAxil, "C02");
    compara({col[9], col[10], col[20]},
            {(1 - 0.25) * 60 / Mpl + n, 60 / (Mpl * (1 - n) / 0.75),
             60 / (c.Mplr * (1 - nr) / 0.75)});
  }
}

// The web plate of F10B adds no area to the flange share or the shear reduction, whatever a
// height left in the reinforcement record from another joint type.
TEST_F(PruebaNudoInteraccion, CordonF10BSinAreaDeRefuerzo) {
  vista.Tipo = joints::kUnionF10B;
  fuerzas(-400, 380, -60);
  dm->RefuerzoChapa.t = 8;
  dm->CalculaNudoInteraccion();
  const std::vector<std::string> sin_altura = columna(*dm->NudoAxil, "C02");
  dm->RefuerzoChapa.hc = 150;
  dm->CalculaNudoInteraccion();
  EXPECT_EQ(columna(*dm->NudoAxil, "C02"), sin_altura);
  // ρr > 0 here (380 kN > Vpl,r/2 = 344.5 kN): MV,r reduces by Avz² alone.
  const double fyd = 275 / 1.05, Mplr = (628e3 + 8 * 248.6 * 248.6 / 4) * fyd / 1e6;
  const double Vplr = (2570 + 8 * 248.6) * fyd / std::sqrt(3.0) / 1e3;
  const double rhor = std::pow(2 * 380 / Vplr - 1, 2);
  const double MVr = Mplr - 2570.0 * 2570 * rhor / 4 / 7.1 * fyd / 1e6;
  compara({sin_altura[18]}, {60 / MVr});
}

// A missing steel, profile, diagonal or reinforcement, or a quantity that leaves a ratio without
// meaning, ends the request with its message and leaves the tables as they were.
TEST_F(PruebaNudoInteraccion, DatosQueFaltanOCocientesSinSentido) {
  struct Caso {
    const char* nombre;
    std::function<void()> prepara;
    const char* mensaje;
  };
  const std::vector<Caso> casos = {
      {"acero", [&] { vista.Combos[1] = "S-999"; }, "No se encontró el acero \"S 999t40\" del perfil en"},
      {"perfil", [&] { vista.Combos[2] = " HEB 999 "; }, "no se encontró el perfil HEB 999"},
      {"area", [&] { dm->ListaPerfiles.BuscaPorNombre("IPE 300")->Real[8] = 0; }, "área A"},
      {"cortante", [&] { fuerzas(0, 1000, -60); }, "no deja resistencia a flexión"},
      {"puntos", [&] { app::PuntosDiagramaNM = 0; }, "puntos del diagrama"},
      {"diagonal", [&] { vista.Tipo = joints::kUnionF10B; vista.Combos[7] = "IPE 999"; },
       "perfil de la diagonal IPE 999"},
      {"chapa", [&] { vista.Tipo = joints::kUnionF10B; dm->RefuerzoChapa.t = 0; },
       "chapa de alma"},
      {"cartela", [&] { vista.Tipo = joints::kUnionF20B; dm->RefuerzoChapa.t = 0; },
       "ancho de la cartela"},
      {"axil", [&] { vista.Tipo = joints::kUnionF10B; fuerzas(-1500, 100, -60); },
       "agota el perfil del cordón"},
      {"cortante reforzado", [&] { vista.Tipo = joints::kUnionF20B; fuerzas(-100, 1500, -60); },
       "sección reforzada (MV,r"},
  };
  for (const Caso& c : casos) {
    vista.Combos[1] = "S-275", vista.Combos[2] = "IPE 300", vista.Combos[7] = "IPE 200";
    dm->ListaPerfiles.BuscaPorNombre("IPE 300")->Real[8] = 53.8;
    vista.Tipo = joints::kUnionFB;
    app::PuntosDiagramaNM = 30;
    fuerzas(-400, 100, -60);
    dm->RefuerzoChapa = {};
    dm->RefuerzoChapa.t = 10, dm->RefuerzoChapa.z = 300, dm->RefuerzoChapa.hc = 200;
    dm->Zcdg = 600;
    for (ui::DataSet* t : {dm->Nudo, dm->InteraccionMV, dm->NudoAxil}) {
      dm->CargaTablaVacia(*t);
      marca(*t);
    }
    c.prepara();
    try {
      dm->CalculaNudoInteraccion();
      ADD_FAILURE() << c.nombre << ": sin mensaje";
    } catch (const ErrorPeticion& e) {
      EXPECT_NE(std::string(e.what()).find(c.mensaje), std::string::npos)
          << c.nombre << ": " << e.what();
    }
    for (ui::DataSet* t : {dm->Nudo, dm->InteraccionMV, dm->NudoAxil})
      EXPECT_EQ(columna(*t, t->Fields[0].FieldName()), std::vector<std::string>{"x"}) << c.nombre;
  }
}

}  // namespace
