// The distance checks of a bolted joint: the verdicts at the limits of EN 1993-1-8 Table 3.3
// worked by hand for a hole of d0 = 22 mm (e1 66/27, p1 83/49, e2 33/27, p2 66/53 mm, each
// factor·d0 raised to a whole mm), the row layout of the distance and clearance tables of each
// joint family, and the run itself (reset, idle while no joint is loaded, rows it cannot find).
// Bolt rows are built by hand under their joint messages ("m<n>" in the fixture).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/numeros.hpp"
#include "joints/tests/ayuda_uniones.hpp"

namespace {

using Filas = std::vector<std::vector<std::string>>;

// Fixture for the distance runs: every row built here points to one shared bolt, so its d0, pmin
// and mmin set the limits of all rows. A test adds its rows with nivel or nivel_pasador, starts
// the run with comprueba, then reads the result tables as text with filas, col or todas.
class PruebaDistanciasTornillos : public PruebaUniones {
 protected:
  void SetUp() override {
    PruebaUniones::SetUp();
    tornillo = dm->ListaTR.Add(joints::TTornilloTR{});
    tornillo->d = 20;
    tornillo->d0 = 22;
    // pmin and mmin are the limits of the clearance tables (DistanciasF*_3), where they appear as
    // 50 and 35. The limits of the distance tables (DistanciasF*_1) follow d0 instead.
    tornillo->pmin = 50;
    tornillo->mmin = 35;
  }

  // A bolt row named joint message n, with its bolt and two bolts in every direction.
  joints::TNivel_TR& nivel(int n) {
    // The list takes ownership of the row and the caller gets a reference to the stored object.
    // Tests go on writing through it after adding further rows, but it must not be used once
    // ListaNivelesTR is cleared.
    auto f = std::make_unique<joints::TNivel_TR>();
    f->Nombre = app::MensajesUniones[n];
    f->Tornillo = tornillo;
    f->nx = f->ny = f->nz = 2;
    return *dm->ListaNivelesTR.GetItem(dm->ListaNivelesTR.Add(std::move(f)));
  }
  // A pin row (one bolt), found by its place in the list.
  joints::TNivel_TR& nivel_pasador() {
    // The name is only a running number ("pasador 1", "pasador 2"), not a joint message, so a run
    // can find these rows by position but not by message name.
    auto f = std::make_unique<joints::TNivel_TR>();
    f->Nombre = "pasador " + std::to_string(dm->ListaNivelesTR.Count() + 1);
    f->Tornillo = tornillo;
    f->nx = f->nz = 1;
    return *dm->ListaNivelesTR.GetItem(dm->ListaNivelesTR.Add(std::move(f)));
  }

  // Marks the joint as loaded because the run leaves the tables untouched otherwise. A test of the
  // unloaded state has to call CompruebaDistancias directly.
  void comprueba(int tipo) {
    vista.Tipo = tipo;
    dm->UnionCargada = true;
    dm->CompruebaDistancias();
  }

  // Every record of a table, its nine columns as text.
  static Filas filas(ui::DataSet& t) {
    // Trailing empty cells are dropped, so an expected row ends at its last filled cell: a
    // clearance row with its verdict in column 6 is written with six texts, not nine. Empty cells
    // in the middle stay and keep the later columns in place. A record with no text at all becomes
    // an empty vector. Reading moves the table's cursor, which is left on the first record.
    Filas v;
    t.First();
    while (!t.Eof()) {
      std::vector<std::string> r;
      for (int i = 0; i < t.FieldCount(); ++i) r.push_back(t.Fields[i].AsString());
      while (!r.empty() && r.back().empty()) r.pop_back();
      v.push_back(r);
      t.Next();
    }
    t.First();
    return v;
  }
  // One column of a table.
  static std::vector<std::string> col(ui::DataSet& t, int c) {
    // c counts from 1. A column that filas trimmed away reads as empty text instead of indexing
    // past the end of the row.
    std::vector<std::string> v;
    for (const auto& r : filas(t)) v.push_back(c <= static_cast<int>(r.size()) ? r[c - 1] : "");
    return v;
  }
  // Order matters to callers that index the result: four tables for each bolt row, so positions 0,
  // 4 and 8 are the _1 tables and 2, 6 and 10 the _3 tables.
  std::vector<Filas> todas() const {
    std::vector<Filas> v;
    for (ui::DataSet* t :
         {dm->DistanciasF1_1, dm->DistanciasF1_2, dm->DistanciasF1_3, dm->DistanciasF1_4,
          dm->DistanciasF2_1, dm->DistanciasF2_2, dm->DistanciasF2_3, dm->DistanciasF2_4,
          dm->DistanciasF3_1, dm->DistanciasF3_2, dm->DistanciasF3_3, dm->DistanciasF3_4})
      v.push_back(filas(*t));
    return v;
  }
  // Text of a whole number with two decimals and the system's separator, so fijo(100) matches
  // "100.00" or "100,00" whatever the regional settings.
  static std::string fijo(int entero) {
    return std::to_string(entero) + separador_decimal_sistema() + "00";
  }

  joints::TTornilloTR* tornillo = nullptr;
};

// The "2" is the bolt count that nivel gives each row, and "m158 1" is message 158 followed by the
// number of the direction. A row with another count needs its own header text.
const std::vector<std::string> kCabeceraNz = {"nz", "2", "m158 1", "e1min", "e1min0", "p1min",
                                              "p1min0"};
const std::vector<std::string> kCabeceraNy = {"ny", "2", "m158 2", "e2min", "e2min0", "p2min",
                                              "p2min0"};
// The three empty cells keep mmin in column 4 and pmin in column 5, above the limits of the rows
// that follow.
const std::vector<std::string> kCabeceraHolguras = {"", "", "", "mmin", "pmin"};

TEST_F(PruebaDistanciasTornillos, VeredictosEnLosLimitesDeLaTabla33ParaD0De22) {
  // The first values of each case are distances and the v_ ones their verdicts. With d0 22, e1
  // gives full bearing from 3·22 = 66 and its minimum is 1.2·22 = 26.4, raised to 27: 66 is valid,
  // 40 and 27 are valid in parentheses, 26 fails. The clearance mz has no middle band: 35 passes
  // and 34 fails.
  struct Caso {
    double ez, pz, ey, py, mz;
    const char *v_ez, *v_pz, *v_ey, *v_py, *v_mz;
  };
  // Equal to the full-bearing limit, equal to the minimum, just below, 0.
  const Caso casos[] = {
      {66, 83, 33, 66, 35, "VÁLIDO", "VÁLIDO", "VÁLIDO", "VÁLIDO", "VÁLIDO"},
      {40, 60, 30, 60, 36, "(VÁLIDO)", "(VÁLIDO)", "(VÁLIDO)", "(VÁLIDO)", "VÁLIDO"},
      {27, 49, 27, 53, 35, "(VÁLIDO)", "(VÁLIDO)", "(VÁLIDO)", "(VÁLIDO)", "VÁLIDO"},
      {26, 48, 26, 52, 34, "NO VÁLIDO", "NO VÁLIDO", "NO VÁLIDO", "NO VÁLIDO", "NO VÁLIDO"},
      {0, 0, 0, 0, 0, "  --", "  --", "  --", "  --", "  --"},
  };
  // g1 is rewritten for each case and the run repeated on the same list. Row m75 keeps its default
  // distances, and only the tables of the first row are read.
  joints::TNivel_TR& g1 = nivel(74);
  nivel(75);
  for (const Caso& c : casos) {
    SCOPED_TRACE("ez " + std::to_string(c.ez));
    g1.ez = c.ez, g1.pz = c.pz, g1.ey = c.ey, g1.py = c.py, g1.mz = c.mz;
    comprueba(joints::kUnionF00B);
    const Filas d = filas(*dm->DistanciasF1_1);
    // The seven records are nz, ez, pz, pz12, ny, ey and py, which is why ey is read at index 5
    // and py at 6.
    ASSERT_EQ(d.size(), 7u);
    const std::string ez = formatea_general(c.ez);
    EXPECT_EQ(d[1], (std::vector<std::string>{"ez", ez, "  >", "66", "27", "", "", c.v_ez}));
    EXPECT_EQ(d[2].at(7), c.v_pz);
    EXPECT_EQ(d[2].at(5), "83");
    EXPECT_EQ(d[2].at(6), "49");
    EXPECT_EQ(d[5].at(7), c.v_ey);
    EXPECT_EQ(d[5].at(3), "33");
    EXPECT_EQ(d[6].at(7), c.v_py);
    EXPECT_EQ(d[6].at(5), "66");
    EXPECT_EQ(d[6].at(6), "53");
    const Filas h = filas(*dm->DistanciasF1_3);
    ASSERT_EQ(h.size(), 6u);
    EXPECT_EQ(h[1], (std::vector<std::string>{"mz", formatea_general(c.mz),
                                              "  >", "35", "", c.v_mz}));
  }
}

TEST_F(PruebaDistanciasTornillos, UnionFBEscribeSusTresFilasConLaSeparacionDeLaFilaAnterior) {
  joints::TNivel_TR& g1 = nivel(49);
  g1.ez = 40, g1.pz = 90, g1.ey = 40, g1.py = 120, g1.mz = 45, g1.my = 50;
  joints::TNivel_TR& g2 = nivel(50);
  // ez = 55 must not show up in the second row's table, which starts with the 90 of the first
  // row's pz. py = 0 stands for no spacing and is shown as "  --".
  g2.ez = 55, g2.pz = 80, g2.ey = 40, g2.py = 0, g2.mz = 40, g2.my = 45;
  joints::TNivel_TR& g3 = nivel(51);
  g3.ez = 0, g3.pz = 70, g3.ey = 40, g3.py = 100, g3.mz = 40, g3.my = 30;
  comprueba(joints::kUnionFB);

  // The sign is compared exactly: a bare ">" in the distance tables of this joint, but two spaces
  // before it in the clearance tables.
  EXPECT_EQ(filas(*dm->DistanciasF1_1),
            (Filas{kCabeceraNz,
                   {"ez", "40", ">", "66", "27", "", "", "(VÁLIDO)"},
                   {"pz", "90", ">", "", "", "83", "49", "VÁLIDO"},
                   kCabeceraNy,
                   {"ey", "40", ">", "33", "27", "", "", "VÁLIDO"},
                   {"py", "120", ">", "", "", "66", "53", "VÁLIDO"}}));
  // The second row repeats the spacing from the first, with its own bolt's p1 limits; its
  // spacing across is text.
  EXPECT_EQ(filas(*dm->DistanciasF2_1),
            (Filas{kCabeceraNz,
                   {"pz", "90", ">", "", "", "83", "49", "VÁLIDO"},
                   {"pz", "80", ">", "", "", "83", "49", "(VÁLIDO)"},
                   kCabeceraNy,
                   {"ey", "40", ">", "33", "27", "", "", "VÁLIDO"},
                   {"py", "  --", ">", "", "", "66", "53", "  --"}}));
  // The third row lists its own pz of 70 and then the second row's 80. Both lie between 49 and 83,
  // hence the parentheses. Its ez of 0 counts as not given, so the verdict is "  --" and not a
  // failure.
  EXPECT_EQ(filas(*dm->DistanciasF3_1),
            (Filas{kCabeceraNz,
                   {"ez", "0", ">", "66", "27", "", "", "  --"},
                   {"pz", "70", ">", "", "", "83", "49", "(VÁLIDO)"},
                   {"pz", "80", ">", "", "", "83", "49", "(VÁLIDO)"},
                   kCabeceraNy,
                   {"ey", "40", ">", "33", "27", "", "", "VÁLIDO"},
                   {"py", fijo(100), ">", "", "", "66", "53", "VÁLIDO"}}));

  EXPECT_EQ(filas(*dm->DistanciasF1_3), (Filas{kCabeceraHolguras,
                                               {"mz", "45", "  >", "35", "", "VÁLIDO"},
                                               {"pz", "90", "  >", "", "50", "VÁLIDO"},
                                               {"py", "120", "  >", "", "50", "VÁLIDO"}}));
  EXPECT_EQ(filas(*dm->DistanciasF2_3), (Filas{kCabeceraHolguras,
                                               {"mz", "40", "  >", "35", "", "VÁLIDO"},
                                               {"my", "45", "  >", "35", "", "VÁLIDO"},
                                               {"pz", "80", "  >", "", "50", "VÁLIDO"},
                                               {"py", "  --", "  >", "", "50", "  --"}}));
  // Of the two edge clearances only my is listed for this row, and 30 is below the 35 of mmin. The
  // mz of 40 set above has no record here.
  EXPECT_EQ(filas(*dm->DistanciasF3_3), (Filas{kCabeceraHolguras,
                                               {"my", "30", "  >", "35", "", "NO VÁLIDO"},
                                               {"pz", "70", "  >", "", "50", "VÁLIDO"},
                                               {"py", fijo(100), "  >", "", "50", "VÁLIDO"}}));
}

TEST_F(PruebaDistanciasTornillos, UnionF10BRestaElRigidizadorYLaF20BNo) {
  for (const int tipo : {joints::kUnionF10B, joints::kUnionF20B}) {
    SCOPED_TRACE(tipo);
    // Both passes build rows under the same names, so the rows of the first type have to go before
    // the second is set up.
    dm->ListaNivelesTR.Clear();
    joints::TNivel_TR& g1 = nivel(49);
    g1.ez = 40, g1.pz = 90, g1.ey = 40, g1.py = 120, g1.mz = 45, g1.my = 50;
    joints::TNivel_TR& g2 = nivel(50);
    g2.ez = 60, g2.pz = 80, g2.ey = 40, g2.py = 0, g2.mz = 40, g2.my = 42;
    // The thickness is set for both types, so the F20B pass shows that it is ignored there. In
    // F10B it comes off my: 50 − 10 = 40 still passes, while 42 − 10 = 32 falls below 35, so the
    // second row changes its verdict as well as its number.
    dm->RefuerzoChapa.t = 10;
    comprueba(tipo);
    const bool f10 = tipo == joints::kUnionF10B;

    // The row after the nz header of the second row is its own ez.
    EXPECT_EQ(filas(*dm->DistanciasF2_1),
              (Filas{kCabeceraNz,
                     {"ez", "60", ">", "66", "27", "", "", "(VÁLIDO)"},
                     {"pz", "80", ">", "", "", "83", "49", "(VÁLIDO)"},
                     kCabeceraNy,
                     {"ey", "40", ">", "33", "27", "", "", "VÁLIDO"},
                     {"py", "  --", ">", "", "", "66", "53", "  --"}}));
    EXPECT_EQ(filas(*dm->DistanciasF1_3),
              (Filas{kCabeceraHolguras,
                     {"my", f10 ? "40" : "50", "  >", "35", "", "VÁLIDO"},
                     {"mz", "45", "  >", "35", "", "VÁLIDO"},
                     {"pz", "90", "  >", "", "50", "VÁLIDO"},
                     {"py", "120", "  >", "", "50", "VÁLIDO"}}));
    EXPECT_EQ(filas(*dm->DistanciasF2_3),
              (Filas{kCabeceraHolguras,
                     {"my", f10 ? "32" : "42", "  >", "35", "", f10 ? "NO VÁLIDO" : "VÁLIDO"},
                     {"mz", "40", "  >", "35", "", "VÁLIDO"},
                     {"pz", "80", "  >", "", "50", "VÁLIDO"},
                     {"py", "  --", "  >", "", "50", "  --"}}));
    // Only two bolt rows are checked for these types, so the third group of tables has to stay
    // empty.
    for (ui::DataSet* t : {dm->DistanciasF3_1, dm->DistanciasF3_2, dm->DistanciasF3_3,
                           dm->DistanciasF3_4})
      EXPECT_EQ(t->RecordCount(), 0);
  }
}

TEST_F(PruebaDistanciasTornillos, UnionesF00BAF01BCCompruebanPz12ConElSignoLargo) {
  for (const int tipo : {joints::kUnionF00B, joints::kUnionF01BC}) {
    SCOPED_TRACE(tipo);
    dm->ListaNivelesTR.Clear();
    nivel(74);
    joints::TNivel_TR& g2 = nivel(75);
    // pz12 is judged with the p1 limits, and 48 is one below the minimum of 49. In the same table
    // pz = 90 passes, so the two spacings cannot be confused.
    g2.ez = 40, g2.pz = 90, g2.pz12 = 48, g2.ey = 40, g2.py = 0, g2.mz = 45, g2.my = 50;
    comprueba(tipo);
    // A py of 0 is printed here as the number "0", unlike the "  --" text of the FB joint, but the
    // verdict is "  --" in both.
    EXPECT_EQ(filas(*dm->DistanciasF2_1),
              (Filas{kCabeceraNz,
                     {"ez", "40", "  >", "66", "27", "", "", "(VÁLIDO)"},
                     {"pz", "90", "  >", "", "", "83", "49", "VÁLIDO"},
                     {"pz12", "48", "  >", "", "", "83", "49", "NO VÁLIDO"},
                     kCabeceraNy,
                     {"ey", "40", "  >", "33", "27", "", "", "VÁLIDO"},
                     {"py", "0", "  >", "", "", "66", "53", "  --"}}));
    EXPECT_EQ(col(*dm->DistanciasF2_3, 1),
              (std::vector<std::string>{"", "mz", "pz", "pz12", "py", "my"}));
    EXPECT_EQ(col(*dm->DistanciasF1_1, 1),
              (std::vector<std::string>{"nz", "ez", "pz", "pz12", "ny", "ey", "py"}));
    EXPECT_EQ(dm->DistanciasF3_1->RecordCount(), 0);
    EXPECT_EQ(dm->DistanciasF3_3->RecordCount(), 0);
  }
}

TEST_F(PruebaDistanciasTornillos, EmpalmeL00BEscribeCubrejuntasYPerfilDeAlmaYAlas) {
  joints::TNivel_TR& alma = nivel(79);
  // ex is the end distance on the cover plates and exb the one on the member, so the two blocks of
  // the table differ in that row and share px, ez and pz.
  alma.nx = 4, alma.ex = 40, alma.px = 70, alma.exb = 50, alma.nz = 3, alma.ez = 35,
  alma.pz = 80, alma.mz = 40;
  joints::TNivel_TR& alas = nivel(80);
  alas.nx = 4, alas.ex = 40, alas.px = 70, alas.exb = 50, alas.ny = 4, alas.ey = 35,
  alas.py0 = 120, alas.py = 0, alas.eyi = 30, alas.my = 40;
  comprueba(joints::kUnionL00B);

  const Filas w = filas(*dm->DistanciasF1_1);
  EXPECT_EQ(col(*dm->DistanciasF1_1, 1),
            (std::vector<std::string>{"CUBREJUNTAS", "nx", "ex", "px", "nz", "ez", "pz", "PERFIL",
                                      "nx", "exb", "px", "nz", "ez", "pz"}));
  ASSERT_EQ(w.size(), 14u);
  EXPECT_EQ(w[1], (std::vector<std::string>{"nx", "4", "m158 1", "e'1min", "e1min", "p1'min",
                                            "p1min"}));
  EXPECT_EQ(w[4], (std::vector<std::string>{"nz", "3", "m158 2", "e'2min", "e2min", "p'2min",
                                            "p2min"}));
  // ex takes the e1 limits, ez the e2 limits, the sign is the long one.
  EXPECT_EQ(w[2], (std::vector<std::string>{"ex", "40", "  >", "66", "27", "", "", "(VÁLIDO)"}));
  EXPECT_EQ(w[5], (std::vector<std::string>{"ez", "35", "  >", "33", "27", "", "", "VÁLIDO"}));

  const Filas f = filas(*dm->DistanciasF2_1);
  // Three blocks in one table: the outer plate in records 0 to 7, the inner plates in 8 to 15 and
  // the member from 16. The fixed indices below depend on this order.
  EXPECT_EQ(col(*dm->DistanciasF2_1, 1),
            (std::vector<std::string>{"CUBREJUNTAS", "nx", "ex", "px", "ny", "ey", "py0", "py",
                                      "CUBREJUNTAS", "nx", "ex", "px", "ny", "ey", "eyi", "py",
                                      "PERFIL", "nx", "exb", "px", "ny", "ey", "py"}));
  ASSERT_EQ(f.size(), 23u);
  EXPECT_EQ(f[0], (std::vector<std::string>{"CUBREJUNTAS", "EXTERIOR"}));
  EXPECT_EQ(f[8], (std::vector<std::string>{"CUBREJUNTAS", "INTERIOR"}));
  EXPECT_EQ(f[16], (std::vector<std::string>{"PERFIL"}));
  EXPECT_EQ(f[1].at(5), "p'1min");
  EXPECT_EQ(f[12].at(1), "2");  // half the bolts across on each inner plate
  EXPECT_EQ(f[6], (std::vector<std::string>{"py0", "120", "  >", "", "", "66", "53", "VÁLIDO"}));
  EXPECT_EQ(f[7], (std::vector<std::string>{"py", "  --", "  >", "", "", "66", "53", "  --"}));

  EXPECT_EQ(filas(*dm->DistanciasF1_3), (Filas{kCabeceraHolguras,
                                               {"px", "70", "  >", "", "50", "VÁLIDO"},
                                               {"mz", "40", "  >", "35", "", "VÁLIDO"},
                                               {"pz", "80", "  >", "", "50", "VÁLIDO"}}));
  // With a spacing of 60 the py clearance gets a value, written with two decimals, and passes
  // against 50. The run is repeated because the tables do not follow changes to the row by
  // themselves.
  alas.py = 60;
  comprueba(joints::kUnionL00B);
  EXPECT_EQ(filas(*dm->DistanciasF2_3), (Filas{kCabeceraHolguras,
                                               {"px", "70", "  >", "", "50", "VÁLIDO"},
                                               {"my", "40", "  >", "35", "", "VÁLIDO"},
                                               {"py0", "120", "  >", "", "50", "VÁLIDO"},
                                               {"py", fijo(60), "  >", "", "50", "VÁLIDO"}}));
  EXPECT_EQ(dm->DistanciasF3_1->RecordCount(), 0);
}

TEST_F(PruebaDistanciasTornillos, UnionP00PCompruebaLasDosPrimerasFilasDeLaLista) {
  dm->ListaAceros.Add(joints::TAcero{"S 275t40", 275, 430});
  // Each plate refers to its steel by text, so ClaveAcero has to equal the name of the steel added
  // above.
  for (int i = 0; i < 2; ++i) {
    joints::TChapa c;
    c.Nombre = i == 0 ? "Cartela interior" : "Cartelas exteriores";
    c.t = 20;
    c.ClaveAcero = "S 275t40";
    dm->ListaCubrejuntas.Add(std::move(c));
  }
  app::GammaM0 = 1;
  joints::TNivel_TR& g1 = nivel_pasador();
  // One value for each verdict: ex 70 is above 66, ez 30 lies between 27 and 33, and the clearance
  // mx 34 is just under 35. The second row's ex of 20 is below the minimum of 27.
  g1.ex = 70, g1.ez = 30, g1.mx = 34;
  nivel_pasador().ex = 20;
  comprueba(joints::kUnionP00P);

  // A single pin has no neighbour, so no px or pz records appear and each header is followed by
  // one distance.
  EXPECT_EQ(filas(*dm->DistanciasF1_1),
            (Filas{{"nx", "1", "m158 1", "e'1min", "e1min", "p1'min", "p1min"},
                   {"ex", "70", "  >", "66", "27", "", "", "VÁLIDO"},
                   {"nz", "1", "m158 2", "e'2min", "e2min", "p'2min", "p2min"},
                   {"ez", "30", "  >", "33", "27", "", "", "(VÁLIDO)"}}));
  EXPECT_EQ(filas(*dm->DistanciasF1_3),
            (Filas{kCabeceraHolguras, {"mx", "34", "  >", "35", "", "NO VÁLIDO"}}));
  EXPECT_EQ(filas(*dm->DistanciasF2_1).at(1).at(7), "NO VÁLIDO");
  EXPECT_EQ(dm->DistanciasF3_1->RecordCount(), 0);
}

TEST_F(PruebaDistanciasTornillos, UnaSegundaPasadaDaLasMismasTablas) {
  nivel(49).py = 0;
  nivel(50).ez = 40;
  nivel(51).pz = 70;
  comprueba(joints::kUnionFB);
  // The copy covers all twelve tables, so a second run that appended to the old records instead of
  // replacing them would show up as a difference.
  const auto primera = todas();
  comprueba(joints::kUnionFB);
  EXPECT_EQ(todas(), primera);
  // Guards against comparing empty tables with each other: the distance and clearance tables of
  // all three rows must hold records.
  for (const size_t k : {0, 2, 4, 6, 8, 10}) EXPECT_FALSE(primera[k].empty()) << k;
}

TEST_F(PruebaDistanciasTornillos, SinUnionCargadaNoCambiaNada) {
  nivel(49);
  nivel(50);
  dm->DistanciasF1_1->Append();
  dm->DistanciasF1_1->Fields[0].SetAsString("anterior");
  dm->DistanciasF1_1->Post();
  // Type and rows are valid for a run, which leaves the cleared UnionCargada as the only reason
  // for the old record to survive.
  vista.Tipo = joints::kUnionF10B;
  dm->UnionCargada = false;
  dm->CompruebaDistancias();
  EXPECT_EQ(filas(*dm->DistanciasF1_1), (Filas{{"anterior"}}));
  EXPECT_EQ(dm->DistanciasF1_3->RecordCount(), 0);
}

TEST_F(PruebaDistanciasTornillos, UnTipoSinFilasComprobadasSoloVaciaLasTablas) {
  dm->DistanciasF1_1->Append();
  dm->DistanciasF1_1->Fields[0].SetAsString("anterior");
  dm->DistanciasF1_1->Post();
  // comprueba marks the joint as loaded, so the reset takes place and removes the old record. Type
  // 0 then looks for no rows, and the empty row list raises no error.
  comprueba(0);
  for (const auto& t : todas()) EXPECT_TRUE(t.empty());
}

// A joint that lacks a checked row, a row's bolt or the direction caption ends the request with
// a message naming what is missing, and leaves every table empty.
TEST_F(PruebaDistanciasTornillos, LoQueFaltaTerminaLaPeticionConLasTablasVacias) {
  struct Caso {
    const char* nombre;
    int tipo;
    bool sin_tornillo;
    // Number of messages to create, starting at m0: 321 includes message 158, whereas 158 stops at
    // m157 and leaves exactly that one out.
    int mensajes;
    std::string mensaje;
  };
  const Caso casos[] = {
      {"sin la fila m51", joints::kUnionFB, false, 321, "fila de tornillos m51"},
      {"fila sin tornillo", joints::kUnionF10B, true, 321,
       "La fila de tornillos m50 no tiene tornillo"},
      {"pasador sin segunda fila", joints::kUnionP00P, false, 321, "fila de tornillos número 2"},
      {"sin el mensaje 158", joints::kUnionF10B, false, 158, "mensaje 158"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    dm->ListaNivelesTR.Clear();
    // The pinned joint gets one pin row where two are needed. The others get m49 and m50, which is
    // enough for F10B but leaves FB without m51.
    if (c.tipo == joints::kUnionP00P) {
      nivel_pasador();
    } else {
      nivel(49);
      if (c.sin_tornillo) nivel(50).Tornillo = nullptr;
      else nivel(50);
    }
    // The messages are rebuilt only after the rows have taken their names from the list, since
    // nivel reads it.
    app::MensajesUniones.Clear();
    for (int i = 0; i < c.mensajes; ++i) app::MensajesUniones.Add("m" + std::to_string(i));
    // An old record is placed in the first table so that the emptiness checked after the error
    // proves that the run cleared it.
    dm->DistanciasF1_1->Append();
    dm->DistanciasF1_1->Fields[0].SetAsString("anterior");
    dm->DistanciasF1_1->Post();
    try {
      comprueba(c.tipo);
      ADD_FAILURE() << "sin error";
    } catch (const ErrorPeticion& e) {
      EXPECT_NE(std::string(e.what()).find(c.mensaje), std::string::npos) << e.what();
    }
    for (const auto& t : todas()) EXPECT_TRUE(t.empty());
  }
}

}  // namespace
