// The compatibility model of each joint type: names, order and count of the lines, the
// coefficients of bolt rows, profile parts, prying, reinforcement, slab strips and the sixteen-gon
// of the splice bolts, and the refusals that leave an empty matrix.
//
// Test joint: base profile "HEB 200" (h 200, b 200, tw 9, tf 15, hi 134 mm; A 78.1 cm², W 642.5
// cm³) of steel S 275 (fyd 275 N/mm²); bolts M20 of grade 8.8 (Ft,Rd 141 kN, Fv,Rd 121 kN).
// Lever arms z in m, positive below the profile's centroid.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "joints/tests/ayuda_uniones.hpp"

namespace {

using joints::MatrizCompatibilidad;
using joints::TLnCompatibilidad;
using joints::TNivel_TR;

// Absolute tolerance for coefficients the tests derive with their own arithmetic. Values copied
// over or formed by a single division are compared with EXPECT_EQ or EXPECT_DOUBLE_EQ instead.
constexpr double kEps = 1e-12;

// Both ends are included, so serie("TR(z)", 2, 7) gives six names; if hasta is below desde the
// result is empty.
std::vector<std::string> serie(const std::string& raiz, int desde, int hasta) {
  std::vector<std::string> v;
  for (int i = desde; i <= hasta; ++i) v.push_back(raiz + std::to_string(i));
  return v;
}

// Keeps the order given and drops no duplicates. The order matters because the result is compared
// element by element with the line names of the matrix.
std::vector<std::string> une(std::initializer_list<std::vector<std::string>> partes) {
  std::vector<std::string> v;
  for (const auto& p : partes) v.insert(v.end(), p.begin(), p.end());
  return v;
}

class PruebaModeloCompatibilidad : public PruebaUniones {
 protected:
  void SetUp() override {
    PruebaUniones::SetUp();
    // These two are globals, not fixture members, so each SetUp sets them again; a test that
    // changes one has to restore it before its next successful build.
    joints::FubTornillo = 800;
    joints::FybTornillo = 640;
    // The combo texts differ from the list keys: the steel has a hyphen here, whereas the refusal
    // for "S-460" quotes "S 460t40", and the profile has a trailing blank that its list name
    // lacks. A build that succeeds therefore also shows that both texts are normalised before the
    // lookup.
    vista.Combos[1] = "S-275";
    vista.Combos[2] = "HEB 200 ";
    dm->ListaAceros.Add(joints::TAcero{dm->ObtenClaveAceroPerfil(), 275, 430});
    dm->ListaAceros.Add(joints::TAcero{"S 275t40", 275, 430});
    dm->ListaAceros.Add(joints::TAcero{"B-500-S", 500, 550});
    joints::TPerfil p;
    p.Nombre = "HEB 200";
    // Indices 4, 5 and 9 hold tw, tf and hi in mm. The value 134 is less than h - 2·tf = 170
    // because hi leaves out the root fillets too. As h and b are both 200, these tests would not
    // notice if indices 2 and 3 were swapped.
    p.Real[2] = 200, p.Real[3] = 200, p.Real[4] = 9, p.Real[5] = 15, p.Real[9] = 134;
    p.Real[8] = 78.1, p.Real[17] = 642.5;
    dm->ListaPerfiles.Add(std::move(p));
    joints::TTornilloTR t;
    t.d = 20, t.d0 = 22, t.A = 314, t.As = 245;
    // The list owns the bolt; the fixture keeps the returned pointer and every row made by nivel()
    // shares it.
    tornillo = dm->ListaTR.Add(std::move(t));
    dm->SolicitacionesUnion.NEd = 50;
    // Entered as negative, yet the Lambda line is expected to hold +80 in slot 2, so the sign is
    // not passed on as entered.
    dm->SolicitacionesUnion.VEd = -80;
    dm->SolicitacionesUnion.MEd = 60;
    dm->SolicitacionesUnion.X = 1;
    dm->SolicitacionesUnion.GammaMed = 1.4;
    dm->UnionCargada = true;
  }

  // Adds one bolt row to the list, with pz and z in mm and z negative above the centroid. Calling
  // it twice with the same number would leave two rows of the same name, so tests that prepare a
  // joint repeatedly clear the list first.
  TNivel_TR* nivel(int mensaje, double ny, double nz, double pz, double z) {
    auto n = std::make_unique<TNivel_TR>();
    n->Nombre = app::MensajesUniones[mensaje];
    n->Tornillo = tornillo;
    n->ny = ny, n->nz = nz, n->pz = pz, n->z = z;
    // Taken before the move empties n; the list then owns the row, and the pointer lets the caller
    // set further fields such as mz or nx.
    TNivel_TR* r = n.get();
    dm->ListaNivelesTR.Add(std::move(n));
    return r;
  }

  // FB: R1 in the projection, R2 below the top flange, group R3 of three rows at 70 mm.
  void prepara_fb() {
    vista.Tipo = joints::kUnionFB;
    // mz is the distance from which the prying test takes its lever: 40 mm less 5.657 mm for the
    // weld leaves 34.343 mm.
    nivel(49, 2, 1, 0, -140)->mz = 40;
    nivel(50, 2, 1, 0, -200);
    nivel(51, 2, 3, 70, 20);
    dm->ChapaUnion.b = 200, dm->ChapaUnion.t = 20, dm->ChapaUnion.af = 5;
    dm->ChapaUnion.ClaveAcero = "S 275t40";
    // Zsup gives the lever of the prying force (60 - 5.657 = 54.343 mm) and Zcdg its height above
    // the centroid, which becomes -0.16 m in the "palanca" line.
    dm->Zsup = 60, dm->Zcdg = 160;
  }

  void prepara_frontal(int tipo) {
    vista.Tipo = tipo;
    // Types F10B and F20B look up rows m49 and m50, the other end plates m74 and m75. The names
    // have to match the type, since a row that is not found ends the build with an error.
    if (tipo == joints::kUnionF10B || tipo == joints::kUnionF20B) {
      nivel(49, 2, 1, 0, -60);
      nivel(50, 2, 2, 90, 60);
    } else {
      nivel(74, 2, 2, 80, -60);
      nivel(75, 2, 3, 75, 20);
    }
    // Filled for every end-plate type, although only 104 and 105 are expected to have the
    // "armadura" and "hArm" lines; for the others the data must leave no trace in the list of
    // names.
    auto& a = dm->ArmaduraPasiva;
    a.n = 6, a.Diametro = 16, a.z = 50, a.AceroArmadura = "B-500-S", a.Hormigon = "HA-30";
    a.b = 1000, a.h = 80, a.b1 = 500, a.h1 = 60, a.disc = 4;
  }

  // Splice: flange row 2 x 2 bolts, web row 2 bolts along, nz rows at pz.
  void prepara_empalme(int tipo, double nz, double pz) {
    vista.Tipo = tipo;
    // The web row leaves ny at 0 and describes its bolts by nx along the member and nz rows of
    // pitch pz; the flange row uses nx and ny instead.
    TNivel_TR* w = nivel(79, 0, nz, pz, 0);
    w->nx = 2;
    TNivel_TR* f = nivel(80, 2, 0, 0, 0);
    f->nx = 2;
    // Factors of 1 leave the bolt resistance unreduced. They cannot stay at zero: a BetaLj of 0
    // brings the resistance to nothing and the build is refused, as the last test shows.
    for (TNivel_TR* n : {w, f})
      n->AlphaK1Perfil = n->AlphaK1Cubrejuntas = n->AlphaK1Interior = n->BetaLj = 1;
    for (const char* nombre : {"Alma", "Alas exteriores", "Alas interiores"}) {
      joints::TChapa c;
      c.Nombre = nombre;
      c.t = 10;
      c.ClaveAcero = "S 275t40";
      dm->ListaCubrejuntas.Add(std::move(c));
    }
    auto& a = dm->ArmaduraPasiva;
    a.n = 6, a.Diametro = 16, a.z = 50, a.AceroArmadura = "B-500-S", a.Hormigon = "HA-30";
    // With disc = 4 the upper slab part (h 80) is cut into 4 strips of 20 mm and the lower part
    // (h1 60) into the other 6 of the ten, 10 mm each.
    a.b = 1000, a.h = 80, a.b1 = 500, a.h1 = 60, a.disc = 4;
  }

  // An unknown name is recorded as a failure and answered with an empty static line, so the test
  // goes on without dereferencing null. Fetch the line again after each rebuild rather than
  // keeping the reference.
  const TLnCompatibilidad& linea(const std::string& nombre) {
    const TLnCompatibilidad* l = MatrizCompatibilidad->BuscaLinea(nombre);
    EXPECT_NE(l, nullptr) << nombre;
    static const TLnCompatibilidad vacia;
    return l != nullptr ? *l : vacia;
  }
  std::vector<std::string> nombres() const {
    std::vector<std::string> v;
    for (int i = 0; i < MatrizCompatibilidad->Count(); ++i)
      v.push_back(MatrizCompatibilidad->GetItem(i)->Nombre);
    return v;
  }
  // The slots holding a value other than 0.
  static std::vector<int> slots_no_nulos(const TLnCompatibilidad& l) {
    std::vector<int> v;
    // Index 0 is skipped because slots count from 1. The result is in ascending order, so expected
    // lists must be written in that order too.
    for (int k = 1; k <= 83; ++k)
      if (l.Slot[k] != 0) v.push_back(k);
    return v;
  }
  // Expands inclusive stretches without sorting: {{4, 7}, {12, 15}} gives 4 to 7 and then 12 to
  // 15. The stretches must be passed in ascending order to match slots_no_nulos().
  static std::vector<int> rango(std::initializer_list<std::pair<int, int>> tramos) {
    std::vector<int> v;
    for (const auto& [a, b] : tramos)
      for (int k = a; k <= b; ++k) v.push_back(k);
    return v;
  }
  // Checks three things: the build throws ErrorPeticion, its message contains texto, and the
  // matrix still exists but holds no lines. The ASSERT leaves just this helper, so the calling
  // test continues, and any other exception type passes through to it.
  void espera_vacia_tras_error(const std::string& texto) {
    try {
      dm->CreaMatrizCompatibilidad();
      ADD_FAILURE() << "sin error; se esperaba: " << texto;
    } catch (const ErrorPeticion& e) {
      EXPECT_NE(std::string(e.what()).find(texto), std::string::npos) << e.what();
    }
    ASSERT_NE(MatrizCompatibilidad, nullptr);
    EXPECT_EQ(MatrizCompatibilidad->Count(), 0);
  }

  joints::TTornilloTR* tornillo = nullptr;
  // Whole kN: 0.9·800·245/1.25 = 141.12 kN in tension and 0.6·800·314/1.25 = 120.58 kN in shear,
  // the latter with the full shank area. The tests compare with 1/141 and 1/121 almost to the last
  // digit, so the model has to use the rounded figures.
  const double ft = 141, fv = 121;
};

// --- Lines, order and right-hand sides of every type.

TEST_F(PruebaModeloCompatibilidad, LineasOrdenYTerminosIndependientesPorTipo) {
  const auto tr = [](int n) { return une({serie("TR(t)", 1, n)}); };
  const std::vector<std::string> partes = {"ala superior", "alma1", "alma2",
                                           "alma3",        "alma4", "ala inferior"};
  // Slack lines for n bolt lines and the six profile parts, 2n + 6 in all: 22 for n = 8 and 14 for
  // n = 4.
  const auto holguras = [](int n) {
    return une({serie("hTRtV", 1, n), serie("hTRt", 1, n), serie("hPR", 1, 6)});
  };
  // TR(z) runs from 2 to 7 since just the web rows take a vertical component; 1 and 8 are the
  // flanges. The lines add up to 8 + 8 + 6 + 22 + 3 + 27 = 74.
  const auto empalme = une({serie("TR(t)", 1, 8), serie("TR(V)", 1, 8), serie("TR(z)", 2, 7),
                            holguras(8), serie("CT", 1, 3), serie("C", 1, 27)});
  struct Caso {
    int tipo;
    std::vector<std::string> lineas;
    // Slots where the "w" line holds 1, the right-hand side of each check. Types 106 and 107 leave
    // gaps at 8 to 11 and 16 to 19 because they have four bolt lines instead of eight.
    std::vector<int> w;
    // Number of lines without Lambda and w, written out by hand so that it also cross-checks the
    // assembled list of names.
    size_t variables;
  };
  const std::vector<Caso> casos = {
      {101,
       une({tr(8),
            {"palanca"},
            partes,
            serie("TR(V)", 1, 8),
            holguras(8),
            serie("hPalanca", 1, 3)}),
       rango({{4, 28}}), 48},
      {102, une({tr(8), partes, serie("TR(V)", 1, 8), holguras(8)}), rango({{4, 28}}), 44},
      {103, une({tr(8), partes, serie("TR(V)", 1, 8), holguras(8)}), rango({{4, 28}}), 44},
      {104, une({{"armadura"}, tr(8), partes, serie("TR(V)", 1, 8), holguras(8), {"hArm"}}),
       rango({{4, 28}}), 46},
      {105, une({{"armadura"}, tr(8), partes, serie("TR(V)", 1, 8), holguras(8), {"hArm"}}),
       rango({{4, 28}}), 46},
      {106, une({tr(4), partes, serie("TR(V)", 1, 4), holguras(4)}),
       rango({{4, 7}, {12, 15}, {20, 25}}), 28},
      {107, une({tr(4), partes, serie("TR(V)", 1, 4), holguras(4)}),
       rango({{4, 7}, {12, 15}, {20, 25}}), 28},
      {201, empalme, rango({{4, 28}, {33, 59}}), 74},
      {211, une({{"armadura"}, serie("losa", 1, 10), empalme, {"srArm"}, serie("srLS", 1, 10)}),
       rango({{4, 28}, {33, 59}, {73, 83}}), 96},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tipo);
    // Rows and cover plates pile up in the lists, so both are emptied before the next type is
    // prepared.
    dm->ListaNivelesTR.Clear();
    dm->ListaCubrejuntas.Clear();
    if (c.tipo == 101)
      prepara_fb();
    else if (c.tipo < 200)
      prepara_frontal(c.tipo);
    else
      prepara_empalme(c.tipo, 2, 80);
    dm->CreaMatrizCompatibilidad();
    const auto v = nombres();
    // Must stop the test on failure: the iterators begin() + 1 and end() - 1 below need at least
    // two names.
    ASSERT_EQ(v.size(), c.variables + 2);
    EXPECT_EQ(v.front(), "Lambda");
    EXPECT_EQ(v.back(), "w");
    EXPECT_EQ(std::vector<std::string>(v.begin() + 1, v.end() - 1), c.lineas);
    EXPECT_EQ(slots_no_nulos(linea("w")), c.w);
    for (int k : c.w) EXPECT_EQ(linea("w").Slot[k], 1);
    // Lambda: NEd only where the model carries an axial force.
    const bool axil = c.tipo >= 106;
    // NEd is 50 for every type, but types 101 to 105 must show 0 here.
    EXPECT_EQ(linea("Lambda").Slot[1], axil ? 50 : 0);
    EXPECT_EQ(linea("Lambda").Slot[2], 80);
    EXPECT_EQ(linea("Lambda").Slot[3], 60);
  }
}

TEST_F(PruebaModeloCompatibilidad, OtroTipoDejaMatrizVaciaYDosLlamadasDanLoMismo) {
  prepara_fb();
  dm->CreaMatrizCompatibilidad();
  const auto primera = nombres();
  // The values are copied out before the second build, which may discard the lines they came from.
  std::vector<std::vector<double>> slots;
  for (int i = 0; i < MatrizCompatibilidad->Count(); ++i) {
    const auto* l = MatrizCompatibilidad->GetItem(i);
    slots.emplace_back(l->Slot, l->Slot + 84);
  }
  dm->CreaMatrizCompatibilidad();
  EXPECT_EQ(nombres(), primera);
  for (int i = 0; i < MatrizCompatibilidad->Count(); ++i) {
    const auto* l = MatrizCompatibilidad->GetItem(i);
    // Exact comparison of all 84 entries, index 0 included, so a slot left unset or added to twice
    // would show.
    EXPECT_EQ(std::vector<double>(l->Slot, l->Slot + 84), slots[static_cast<size_t>(i)]) << i;
  }
  // Types with no model raise no error. The matrix was full from the previous build, so a count of
  // 0 also proves that the old lines are removed.
  for (int tipo : {joints::kUnionP00P, 0, 108}) {
    vista.Tipo = tipo;
    dm->CreaMatrizCompatibilidad();
    ASSERT_NE(MatrizCompatibilidad, nullptr);
    EXPECT_EQ(MatrizCompatibilidad->Count(), 0) << tipo;
  }
}

// --- End-plate joints.

TEST_F(PruebaModeloCompatibilidad, FilaDeTornillosYPartesDelPerfil) {
  prepara_fb();
  dm->CreaMatrizCompatibilidad();
  // R2: two bolts 200 mm above the centroid.
  const auto& t2 = linea("TR(t)2");
  EXPECT_EQ(t2.Slot[1], 2);
  // Slot 32 keeps the lever arm itself, while slot 3 holds the moment of the whole row: 2 bolts
  // times -0.2 m gives -0.4.
  EXPECT_DOUBLE_EQ(t2.Slot[32], -0.2);
  EXPECT_DOUBLE_EQ(t2.Slot[3], -0.4);
  // Slot 3 + k is the combined check of bolt line k and slot 11 + k its check in tension alone.
  // For k = 2 these are 5 and 13.
  EXPECT_DOUBLE_EQ(t2.Slot[5], 1 / (1.4 * ft));
  EXPECT_DOUBLE_EQ(t2.Slot[13], 1 / ft);
  EXPECT_EQ(slots_no_nulos(t2), (std::vector<int>{1, 3, 5, 13, 32}));
  const auto& v2 = linea("TR(V)2");
  EXPECT_EQ(slots_no_nulos(v2), (std::vector<int>{2, 5}));
  EXPECT_EQ(v2.Slot[2], 2);
  // Same slot as the 1/(1.4·Ft) of TR(t)2, so the shear and tension shares of one row add up in a
  // single interaction check.
  EXPECT_DOUBLE_EQ(v2.Slot[5], 1 / fv);

  // Flanges b·tf·fyd = 825 kN, web strips hi/4·tw·fyd = 82.9125 kN.
  struct Parte {
    const char* nombre;
    double z;
    int slot;
    double R;
  };
  // Lever arms come from the geometry: the flange centres lie at (200 - 15)/2 = 92.5 mm, and the
  // web strips are 134/4 = 33.5 mm deep with centres at 16.75 and 50.25 mm on either side of the
  // centroid.
  for (const Parte& p :
       {Parte{"ala superior", -0.0925, 20, 825}, Parte{"alma1", -0.05025, 21, 82.9125},
        Parte{"alma2", -0.01675, 22, 82.9125}, Parte{"alma3", 0.01675, 23, 82.9125},
        Parte{"alma4", 0.05025, 24, 82.9125}, Parte{"ala inferior", 0.0925, 25, 825}}) {
    SCOPED_TRACE(p.nombre);
    const auto& l = linea(p.nombre);
    EXPECT_EQ(slots_no_nulos(l), (std::vector<int>{1, 3, p.slot, 32}));
    EXPECT_EQ(l.Slot[1], -1);
    EXPECT_NEAR(l.Slot[32], p.z, kEps);
    // The parts enter with coefficient -1, against the positive count of the bolts, so their
    // moment is -z.
    EXPECT_NEAR(l.Slot[3], -p.z, kEps);
    EXPECT_NEAR(l.Slot[p.slot], 1 / p.R, kEps);
  }
  for (int k = 1; k <= 8; ++k)
    EXPECT_EQ(slots_no_nulos(linea("hTRtV" + std::to_string(k))), std::vector<int>{3 + k});
  EXPECT_EQ(slots_no_nulos(linea("hPalanca3")), std::vector<int>{28});
}

TEST_F(PruebaModeloCompatibilidad, FBPalancaYGrupoInferior) {
  prepara_fb();
  dm->CreaMatrizCompatibilidad();
  // Mpl = 20²/4·275/1000·200/1000 = 5.5 kNm; 0.8·√2·af = 5.65685 mm.
  const double mpl = 5.5, garganta = 0.8 * std::sqrt(2.0) * 5;
  // Levers in mm measured from the weld: 34.343 for the bolts and 54.343 for the prying force. The
  // expectations divide by 1000 to match Mpl in kNm.
  const double m1 = 40 - garganta, mQ = 60 - garganta;
  const auto& t1 = linea("TR(t)1");
  EXPECT_NEAR(t1.Slot[26], m1 * 2 / 1000 / mpl, kEps);
  // Slots 26 and 27 hold the same plate bending with opposite signs, so both bending directions
  // are checked. The prying force enters each with the sign opposite to the bolts, as it relieves
  // the moment they cause.
  EXPECT_NEAR(t1.Slot[27], -m1 * 2 / 1000 / mpl, kEps);
  EXPECT_NEAR(t1.Slot[26], 0.0124885, 1e-7);
  const auto& q = linea("palanca");
  EXPECT_EQ(slots_no_nulos(q), (std::vector<int>{1, 3, 26, 27, 32}));
  EXPECT_EQ(q.Slot[1], -1);
  EXPECT_DOUBLE_EQ(q.Slot[32], -0.16);
  EXPECT_DOUBLE_EQ(q.Slot[3], 0.16);
  EXPECT_NEAR(q.Slot[26], -mQ / 1000 / mpl, kEps);
  EXPECT_NEAR(q.Slot[27], mQ / 1000 / mpl, kEps);
  // R2 lies below the top flange, outside the projecting plate, and puts no bending into it.
  EXPECT_EQ(linea("TR(t)2").Slot[26], 0);

  // Group R3: three rows at 70 mm from z = 20 mm: lines 3 to 5 carry bolts, 6 to 8 do not but
  // keep their lever arms and resistances.
  for (int k = 3; k <= 8; ++k) {
    SCOPED_TRACE(k);
    const auto& t = linea("TR(t)" + std::to_string(k));
    const double n = k <= 5 ? 2 : 0, z = 0.02 + (k - 3) * 0.07;
    EXPECT_EQ(t.Slot[1], n);
    EXPECT_NEAR(t.Slot[32], z, kEps);
    EXPECT_NEAR(t.Slot[3], n * z, kEps);
    EXPECT_DOUBLE_EQ(t.Slot[11 + k], 1 / ft);
    EXPECT_DOUBLE_EQ(t.Slot[3 + k], 1 / (1.4 * ft));
    EXPECT_EQ(linea("TR(V)" + std::to_string(k)).Slot[2], n);
    EXPECT_DOUBLE_EQ(linea("TR(V)" + std::to_string(k)).Slot[3 + k], 1 / fv);
  }
  // One row in the group, or none: only "TR(t)3" carries bolts.
  for (double nz : {1.0, 0.0}) {
    // A count of 0 is treated like 1 in this group, so a single row remains. The change takes
    // effect with the rebuild on the next line.
    dm->ListaNivelesTR.BuscaPorNombre("m51")->nz = nz;
    dm->CreaMatrizCompatibilidad();
    EXPECT_EQ(linea("TR(t)3").Slot[1], 2);
    for (int k = 4; k <= 8; ++k) {
      EXPECT_EQ(linea("TR(t)" + std::to_string(k)).Slot[1], 0);
      EXPECT_EQ(linea("TR(t)" + std::to_string(k)).Slot[3], 0);
      EXPECT_EQ(linea("TR(V)" + std::to_string(k)).Slot[2], 0);
      EXPECT_DOUBLE_EQ(linea("TR(t)" + std::to_string(k)).Slot[11 + k], 1 / ft);
    }
  }
}

TEST_F(PruebaModeloCompatibilidad, ChapaEnrasadaCuentasDeLosGrupos) {
  prepara_frontal(joints::kUnionF00B);
  struct Caso {
    double nz1, nz2;
    std::vector<double> n;  // counts of TR(t)1 … TR(t)8
  };
  for (const Caso& c : {Caso{0, 3, {0, 0, 0, 2, 2, 2, 0, 0}}, Caso{2, 1, {2, 2, 0, 2, 0, 0, 0, 0}},
                        Caso{7, 9, {2, 2, 2, 2, 2, 2, 2, 2}}}) {
    SCOPED_TRACE(c.nz1);
    dm->ListaNivelesTR.BuscaPorNombre("m74")->nz = c.nz1;
    dm->ListaNivelesTR.BuscaPorNombre("m75")->nz = c.nz2;
    dm->CreaMatrizCompatibilidad();
    for (int k = 1; k <= 8; ++k) {
      const auto& t = linea("TR(t)" + std::to_string(k));
      const double z = k <= 3 ? (-60 + (k - 1) * 80) / 1000.0 : (20 + (k - 4) * 75) / 1000.0;
      EXPECT_EQ(t.Slot[1], c.n[static_cast<size_t>(k - 1)]) << k;
      EXPECT_NEAR(t.Slot[32], z, kEps) << k;
      EXPECT_NEAR(t.Slot[3], c.n[static_cast<size_t>(k - 1)] * z, kEps) << k;
    }
  }
}

TEST_F(PruebaModeloCompatibilidad, ArmaduraDeLaChapaEnrasadaMixta) {
  prepara_frontal(joints::kUnionF01BC);
  dm->CreaMatrizCompatibilidad();
  const auto& a = linea("armadura");
  // Height of the bars: 100 mm from the centroid to the top face plus a.z = 50 mm, negative
  // because it is above.
  const double z = (-100 - 50) / 1000.0;
  EXPECT_EQ(slots_no_nulos(a), (std::vector<int>{1, 3, 26, 32}));
  EXPECT_EQ(a.Slot[1], 6);
  EXPECT_DOUBLE_EQ(a.Slot[32], z);
  EXPECT_DOUBLE_EQ(a.Slot[3], 6 * z);
  // The expected value comes from the model's own method, so this checks where the resistance is
  // placed and that it is inverted, not its formula.
  EXPECT_DOUBLE_EQ(a.Slot[26], 1 / dm->ArmaduraPasiva.CalculaResArmadura());
  EXPECT_EQ(slots_no_nulos(linea("hArm")), std::vector<int>{26});
}

TEST_F(PruebaModeloCompatibilidad, DosFilasConLineasDeReserva) {
  prepara_frontal(joints::kUnionF20B);
  dm->CreaMatrizCompatibilidad();
  struct Caso {
    int k;
    double n, z;
  };
  // Each row takes two lines and only the first carries bolts, even though m50 was prepared with
  // nz = 2. The spare line of m49 stays at -0.06 because its pitch is 0; that of m50 moves one
  // pitch on, 60 + 90 = 150 mm.
  for (const Caso& c : {Caso{1, 2, -0.06}, Caso{2, 0, -0.06}, Caso{3, 2, 0.06}, Caso{4, 0, 0.15}}) {
    SCOPED_TRACE(c.k);
    const auto& t = linea("TR(t)" + std::to_string(c.k));
    EXPECT_EQ(t.Slot[1], c.n);
    EXPECT_NEAR(t.Slot[32], c.z, kEps);
    EXPECT_DOUBLE_EQ(t.Slot[11 + c.k], 1 / ft);
    EXPECT_EQ(linea("TR(V)" + std::to_string(c.k)).Slot[2], c.n);
    EXPECT_DOUBLE_EQ(linea("TR(V)" + std::to_string(c.k)).Slot[3 + c.k], 1 / fv);
  }
}

// --- Splices.

TEST_F(PruebaModeloCompatibilidad, EmpalmeTornillosDeAlas) {
  prepara_empalme(joints::kUnionL00B, 2, 80);
  dm->CreaMatrizCompatibilidad();
  const double R = dm->ListaNivelesTR.BuscaPorNombre("m80")->CalculaResistencia();
  // Stops here on a zero resistance, since every expected value below is a division by R.
  ASSERT_GT(R, 0);
  const double nF = 2, zF = -(200 - 15) / 2.0 / 1000;  // nx·ny/2, top flange's centre line
  struct Caso {
    const char* nombre;
    double s1, s3, z;
    int slot;
  };
  // TR(t) and TR(V) carry the same bolts in opposite senses, hence the reversed signs, and each
  // has its own slot. The flange slots 4 and 33, 34 and 59 lie on either side of the web ranges 5
  // to 28 and 35 to 58.
  for (const Caso& c :
       {Caso{"TR(t)1", nF, nF * zF, zF, 4}, Caso{"TR(t)8", nF, -nF * zF, -zF, 33},
        Caso{"TR(V)1", -nF, -nF * zF, 0, 34}, Caso{"TR(V)8", -nF, nF * zF, 0, 59}}) {
    SCOPED_TRACE(c.nombre);
    const auto& l = linea(c.nombre);
    EXPECT_EQ(l.Slot[1], c.s1);
    EXPECT_NEAR(l.Slot[3], c.s3, kEps);
    EXPECT_NEAR(l.Slot[32], c.z, kEps);
    EXPECT_DOUBLE_EQ(l.Slot[c.slot], 1 / R);
    // TR(V) lines have no lever arm in slot 32, which leaves one slot fewer.
    EXPECT_EQ(slots_no_nulos(l).size(), c.z != 0 ? 4u : 3u);
  }
}

TEST_F(PruebaModeloCompatibilidad, EmpalmeFilasDelAlma) {
  struct Caso {
    double nz, pz;
    std::vector<double> n;  // rows 2 … 7
    std::vector<double> z;
  };
  // Rows are centred on the centroid, the first at -(nz - 1)/2·pz. With nz = 9 and pz = 60 it
  // starts at -240 mm and only the first six rows fit, so the last modelled one is at +60 mm, not
  // at +240.
  const std::vector<Caso> casos = {
      {1, 80, {1, 0, 0, 0, 0, 0}, {0, 0.08, 0.16, 0.24, 0.32, 0.40}},
      {3, 80, {1, 1, 1, 0, 0, 0}, {-0.08, 0, 0.08, 0.16, 0.24, 0.32}},
      {9, 60, {1, 1, 1, 1, 1, 1}, {-0.24, -0.18, -0.12, -0.06, 0, 0.06}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nz);
    dm->ListaNivelesTR.Clear();
    dm->ListaCubrejuntas.Clear();
    prepara_empalme(joints::kUnionL00B, c.nz, c.pz);
    dm->CreaMatrizCompatibilidad();
    const double R = dm->ListaNivelesTR.BuscaPorNombre("m79")->CalculaResistencia();
    ASSERT_GT(R, 0);
    // Row 2 serves as the reference polygon; the loop checks that the other rows repeat its four
    // coefficients.
    const auto& polig = linea("TR(t)2");
    for (int k = 2; k <= 7; ++k) {
      SCOPED_TRACE(k);
      const double n = c.n[static_cast<size_t>(k - 2)], z = c.z[static_cast<size_t>(k - 2)];
      const auto& t = linea("TR(t)" + std::to_string(k));
      const auto& v = linea("TR(V)" + std::to_string(k));
      const auto& zz = linea("TR(z)" + std::to_string(k));
      EXPECT_EQ(t.Slot[1], n);
      EXPECT_NEAR(t.Slot[32], z, kEps);
      EXPECT_NEAR(t.Slot[3], n * z, kEps);
      EXPECT_EQ(v.Slot[1], -n);
      EXPECT_NEAR(v.Slot[3], -n * z, kEps);
      // TR(z) enters the shear equation alone, so its axial slot and lever arm stay 0.
      EXPECT_EQ(zz.Slot[2], n);
      EXPECT_EQ(zz.Slot[1], 0);
      EXPECT_EQ(zz.Slot[32], 0);
      // Nothing outside their slots; the same polygon in every row, whatever its count.
      const auto fuera = [](const TLnCompatibilidad& l, std::vector<int> permitidos) {
        // Returns the first slot outside the permitted ones, which then shows up in the failure
        // message; 0 can mean "none" because slots start at 1.
        for (int s : slots_no_nulos(l))
          if (std::find(permitidos.begin(), permitidos.end(), s) == permitidos.end()) return s;
        return 0;
      };
      EXPECT_EQ(fuera(t, rango({{1, 1}, {3, 3}, {4 * k - 3, 4 * k}, {32, 32}})), 0);
      EXPECT_EQ(fuera(v, rango({{1, 1}, {3, 3}, {4 * k + 27, 4 * k + 30}})), 0);
      EXPECT_EQ(fuera(zz, rango({{2, 2}, {4 * k - 3, 4 * k}, {4 * k + 27, 4 * k + 30}})), 0);
      for (int j = 1; j <= 4; ++j) {
        EXPECT_DOUBLE_EQ(t.Slot[4 * k - 4 + j], polig.Slot[4 + j]);
        EXPECT_DOUBLE_EQ(v.Slot[4 * k + 26 + j], polig.Slot[4 + j]);
        // The vertical force shares both sets of four sides, that of TR(t) and that of TR(V), so
        // it counts whichever way the bolt is pulled along the member.
        EXPECT_DOUBLE_EQ(zz.Slot[4 * k - 4 + j], zz.Slot[4 * k + 26 + j]);
        EXPECT_GT(zz.Slot[4 * k - 4 + j], 0);
      }
    }
    // The polygon of R: a1 = s4 = 1/R, a4 = s1 = cos(7π/16)/cos(π/16)/R.
    const auto& z2 = linea("TR(z)2");
    // Side j faces the angle (2j - 1)·π/16 and its coefficients are the cosine and sine of it over
    // R·cos(π/16). For j = 1 the cosines cancel and leave 1/R; for j = 4 the result is
    // 0.19509/0.98079 = 0.19891 times 1/R.
    EXPECT_DOUBLE_EQ(polig.Slot[5], 1 / R);
    EXPECT_DOUBLE_EQ(z2.Slot[8], 1 / R);
    EXPECT_NEAR(polig.Slot[8] * R, 0.198912367, 1e-9);
    EXPECT_NEAR(z2.Slot[5] * R, 0.198912367, 1e-9);
  }
}

TEST_F(PruebaModeloCompatibilidad, PoligonoDeDieciseisLados) {
  prepara_empalme(joints::kUnionL00B, 2, 80);
  dm->CreaMatrizCompatibilidad();
  const double R = dm->ListaNivelesTR.BuscaPorNombre("m79")->CalculaResistencia();
  const auto& t = linea("TR(t)3");
  const auto& z = linea("TR(z)3");
  // Largest use among the four sides for a force (X, Z) in the first quadrant; 1 means the force
  // lies on the polygon. Row 3 is used, whose sides are in slots 9 to 12.
  const auto mayor_lado = [&](double X, double Z) {
    double m = -1;
    for (int j = 1; j <= 4; ++j) m = std::max(m, t.Slot[8 + j] * X + z.Slot[8 + j] * Z);
    return m;
  };
  const double pi = std::numbers::pi;
  // Corners at multiples of π/8 lie on the circle of R; side midpoints at R·cos(π/16).
  for (int m = 0; m <= 4; ++m)
    EXPECT_NEAR(mayor_lado(R * std::cos(m * pi / 8), R * std::sin(m * pi / 8)), 1, 1e-12) << m;
  for (int j = 1; j <= 4; ++j) {
    const double phi = (2 * j - 1) * pi / 16, r = R * std::cos(pi / 16);
    EXPECT_NEAR(mayor_lado(r * std::cos(phi), r * std::sin(phi)), 1, 1e-12) << j;
    // The full resistance in that direction lies outside.
    EXPECT_GT(mayor_lado(R * std::cos(phi), R * std::sin(phi)), 1.01) << j;
  }
}

TEST_F(PruebaModeloCompatibilidad, EmpalmeMixtoBandasDeLosaYArmadura) {
  prepara_empalme(joints::kUnionL00BC, 2, 80);
  dm->CreaMatrizCompatibilidad();
  const auto& a = dm->ArmaduraPasiva;
  // Each part of the slab shares its resistance equally among its own strips: 4 above, as set by
  // disc, and the remaining 6 below.
  const double RA = a.CalculaResLosa() / 4, RB = a.CalculaResLosa1() / 6;
  // Depth in mm already covered from the top of the slab. It must be increased after the check of
  // each strip, as the check uses it as that strip's upper edge.
  double canto = 0;
  for (int i = 1; i <= 10; ++i) {
    SCOPED_TRACE(i);
    const auto& l = linea("losa" + std::to_string(i));
    const double t = i <= 4 ? 20 : 10;
    // Slots 69 and 70 carry the width and thickness of the strip as data; its resistance check is
    // in slot 73 + i, just after slot 73 of the reinforcement.
    EXPECT_EQ(slots_no_nulos(l), (std::vector<int>{1, 3, 32, 69, 70, 73 + i}));
    EXPECT_EQ(l.Slot[1], -1);
    EXPECT_DOUBLE_EQ(l.Slot[3], -l.Slot[32]);
    EXPECT_EQ(l.Slot[69], i <= 4 ? 1000 : 500);
    EXPECT_DOUBLE_EQ(l.Slot[70], t);
    EXPECT_DOUBLE_EQ(l.Slot[73 + i], 1 / (i <= 4 ? RA : RB));
    // Each strip starts where the one above ends, the first at the slab's top.
    EXPECT_NEAR(l.Slot[32] - t / 2 / 1000, (-100 - 140 + canto) / 1000, 1e-12);
    canto += t;
  }
  EXPECT_DOUBLE_EQ(canto, 140);                                // h + h1
  EXPECT_NEAR(linea("losa10").Slot[32] + 0.005, -0.1, 1e-12);  // on the profile's top face

  const auto& arm = linea("armadura");
  EXPECT_EQ(slots_no_nulos(arm), (std::vector<int>{1, 3, 32, 73}));
  EXPECT_DOUBLE_EQ(arm.Slot[73], 1 / a.CalculaResArmadura());
  EXPECT_DOUBLE_EQ(arm.Slot[32], -0.15);
  EXPECT_EQ(slots_no_nulos(linea("srArm")), std::vector<int>{73});
  EXPECT_EQ(slots_no_nulos(linea("srLS10")), std::vector<int>{83});
  EXPECT_EQ(slots_no_nulos(linea("C27")), std::vector<int>{59});
  EXPECT_EQ(slots_no_nulos(linea("CT1")), std::vector<int>{26});
}

// --- Refusals: the request ends with a message and the matrix is left empty.

TEST_F(PruebaModeloCompatibilidad, DatosQueFaltanOIncorrectosDejanMatrizVacia) {
  prepara_fb();
  // A successful build comes first, so the refusals below have to empty a matrix that really had
  // lines.
  dm->CreaMatrizCompatibilidad();
  ASSERT_GT(MatrizCompatibilidad->Count(), 0);

  // Each block spoils one input and restores it before the next. Otherwise an earlier check could
  // raise its own message and hide the one being tested.
  dm->ListaNivelesTR.BuscaPorNombre("m50")->Nombre = "otra";
  espera_vacia_tras_error("No se encontró la fila de tornillos m50");
  dm->ListaNivelesTR.BuscaPorNombre("otra")->Nombre = "m50";

  dm->ListaNivelesTR.BuscaPorNombre("m51")->Tornillo = nullptr;
  espera_vacia_tras_error("La fila de tornillos m51 no tiene tornillo");
  dm->ListaNivelesTR.BuscaPorNombre("m51")->Tornillo = tornillo;

  dm->ChapaUnion.ClaveAcero = "S 355t40";
  espera_vacia_tras_error("No se encontró el acero \"S 355t40\" en los aceros estructurales de "
                          "la tabla [EN 10025-2] de ");
  dm->ChapaUnion.ClaveAcero = "S 275t40";
  // Without thickness Mpl is 0, and the bending coefficients would divide by it.
  dm->ChapaUnion.t = 0;
  espera_vacia_tras_error("chapa frontal a flexión");
  dm->ChapaUnion.t = 20;

  vista.Combos[2] = "IPE 300";
  espera_vacia_tras_error("No se encontró el perfil IPE 300");
  // Restored without the trailing blank used in SetUp; the build at the end shows that this
  // spelling is found as well.
  vista.Combos[2] = "HEB 200";
  vista.Combos[1] = "S-460";
  espera_vacia_tras_error("No se encontró el acero \"S 460t40\"");
  vista.Combos[1] = "S-275";

  joints::FubTornillo = 0;
  espera_vacia_tras_error("tornillos de m49 a tracción");
  joints::FubTornillo = 800;

  // With all inputs restored the model builds again: 48 lines plus Lambda and w.
  dm->CreaMatrizCompatibilidad();
  EXPECT_EQ(MatrizCompatibilidad->Count(), 50);
}

TEST_F(PruebaModeloCompatibilidad, EmpalmeRechazaBandasFilasDelAlmaYResistenciaNula) {
  // Unlike the end-plate groups, where 0 rows are accepted, a splice must have at least one web
  // row.
  prepara_empalme(joints::kUnionL00BC, 0, 80);
  espera_vacia_tras_error("m79");
  dm->ListaNivelesTR.BuscaPorNombre("m79")->nz = 2;
  // disc counts the strips of the upper part out of ten, so 0 or 10 would leave one of the two
  // parts with none.
  for (double disc : {0.0, 10.0, 4.5, -1.0}) {
    SCOPED_TRACE(disc);
    dm->ArmaduraPasiva.disc = disc;
    espera_vacia_tras_error("debe ser un número entero de 1 a 9");
  }
  // Both limits are accepted and give the same size, 96 + 2 lines, because disc moves the boundary
  // between the parts but not the total.
  for (double disc : {1.0, 9.0}) {
    dm->ArmaduraPasiva.disc = disc;
    dm->CreaMatrizCompatibilidad();
    EXPECT_EQ(MatrizCompatibilidad->Count(), 98);
  }
  // A slab without its lower part has no resistance to share among its strips.
  dm->ArmaduraPasiva.h1 = 0;
  espera_vacia_tras_error("banda 10 de la losa");
  dm->ArmaduraPasiva.h1 = 60;
  dm->ListaNivelesTR.BuscaPorNombre("m80")->BetaLj = 0;
  espera_vacia_tras_error("tornillos de m80");
}

}  // namespace
