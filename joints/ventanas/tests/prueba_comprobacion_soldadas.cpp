// The welded-joint frame's two Von Mises checks, driven headlessly: the standard welds of the
// suite's "\GOLT\DimPorticosTipo.Txt" (or a weld without seams) are put in the frame, the material
// and forces tables filled, the check button's handler run, and the results table and summary
// read. Expected values come from the weld object's own stress routines, the limit from
// fu / (beta_w gamma_M2) with fy 235 (beta_w 0.80) and GammaM2 1.25; a bracket typed into the
// lateral page is checked against the elastic vector method worked here, its table and its
// stress charts alike. The forces and the flange ordinates typed into the frame are read as typed
// numbers: a slip refuses the check by name.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/numeros.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "joints/tests/ayuda_uniones.hpp"
#include "joints/ventanas/marco_soldadas.hpp"
#include "joints/ventanas/tests/ayuda_soldadas.hpp"
#include "section/tensiones_soldadura.hpp"
#include "section/tests/ayuda_soldaduras.hpp"
#include "ui/campos_numericos.hpp"
#include "ventanas_comunes/tests/ayuda_campos_tecleados.hpp"

namespace {

using joints::TFrameUnionesSoldFr;
using prueba_soldadas::fuerzas;

class ComprobacionSoldadas : public PruebaUniones {
 protected:
  void SetUp() override {
    PruebaUniones::SetUp();
    for (int i = 0; i <= 130; ++i) app::TextosIdioma.Add("T" + std::to_string(i));
    // The standard welds loaded as the frame loads them: seams and flange ordinates shown.
    marco = std::make_unique<TFrameUnionesSoldFr>();
    marco->CargaSoldaduraFrontal();
    marco->SoldaduraFrontal->fy = 235.0;
    marco->CargaSoldaduraLateral("[SOLDADURA LATERAL TIPO 4]");
    marco->SoldaduraLateral->fy = 235.0;
  }
  void TearDown() override {
    marco.reset();
    PruebaUniones::TearDown();
  }

  // One record of the material table ("fu [MPa]"); the forces table's is prueba_soldadas::fuerzas.
  static void material(ui::DataSet& t, const std::string& fu) {
    t.CheckBrowseMode();
    t.EmptyDataSet();
    t.Append();
    t.FieldByName("fu [MPa]").SetAsString(fu);
    t.Post();
  }
  // The first record as "a|b|c" over the three forces.
  static std::string fila_fuerzas(ui::DataSet& t) {
    t.First();
    return t.FieldByName("Nsd [kN]").AsString() + "|" + t.FieldByName("My,Sd [kNm]").AsString() +
           "|" + t.FieldByName("Vz,Sd [kN]").AsString();
  }
  // The column of every results row, in order.
  static std::vector<std::string> columna(ui::DataSet& t, const char* campo) {
    std::vector<std::string> v;
    for (t.First(); !t.Eof(); t.Next()) v.push_back(t.FieldByName(campo).AsString());
    return v;
  }

  std::unique_ptr<TFrameUnionesSoldFr> marco;
};

// A force cell that is not one number refuses the check by its column: nothing is computed, the
// forces grid is marked and the results of the last check, which no longer match, are cleared.
// Each force takes either sign. A table without records gets the defaults 0, 10, 10, shown.
TEST_F(ComprobacionSoldadas, UnaFuerzaQueNoEsUnNumeroNoCompruebaYBorraLosResultados) {
  TFrameUnionesSoldFr& m = *marco;
  material(*m.ClientDataSet5, "");  // fu := 1.1 fy = 258.5
  ui::DataSet& f = *m.ClientDataSet4;
  f.EmptyDataSet();
  m.ToolButton4->Click();
  f.First();
  EXPECT_EQ(fila_fuerzas(f), "0.00|10.00|10.00");
  EXPECT_EQ(m.My, 10.0);
  EXPECT_EQ(m.ClientDataSet3->RecordCount(), 5);

  for (const char* campo : {"Nsd [kN]", "My,Sd [kNm]", "Vz,Sd [kN]"}) {
    const std::string admite = "un número entre -10000000 y 10000000";
    const prueba_campos::CampoTecleado c{std::string(campo) + ", fila 1", admite, admite, true,
                                         true};
    auto casos = prueba_campos::deslices(c);
    casos.emplace_back("-2e7", prueba_campos::rechazo(c.campo, "-2e7", admite));
    for (const auto& [texto, mensaje] : casos) {
      SCOPED_TRACE(std::string(campo) + " = \"" + texto + "\"");
      fuerzas(f, "-5", "-7", "3");
      m.ToolButton4->Click();  // a good check first: its results are there
      ASSERT_EQ(m.ClientDataSet3->RecordCount(), 5);
      f.First();
      f.Edit();
      f.FieldByName(campo).SetAsString(texto);
      f.Post();
      ui::servicios_registrados().limpia();
      m.ToolButton4->Click();
      EXPECT_EQ(ui::servicios_registrados().avisos(), std::vector<std::string>{mensaje});
      EXPECT_TRUE(ui::campo_marcado(*m.DBGrid4));
      EXPECT_TRUE(m.ClientDataSet3->IsEmpty());
      EXPECT_EQ(m.StaticText1->Caption, "");
      EXPECT_EQ(m.N, -5.0);
      EXPECT_EQ(m.My, -7.0);
      EXPECT_EQ(m.Vz, 3.0);
    }
  }
  fuerzas(f, "-5", "-7", "3");
  m.ToolButton4->Click();
  EXPECT_FALSE(ui::campo_marcado(*m.DBGrid4));
}

// A check that is refused (a force that is no number, a flange ordinate, a seam cell of the update)
// clears every result it would have replaced: the results table, the summary, the three stress
// pictures and the read-outs, and the pointer over an empty picture reads nothing. A check that
// runs afterwards leaves nothing of the former one. On both pages.
TEST_F(ComprobacionSoldadas, UnaComprobacionRechazadaBorraTablasDiagramasYLecturas) {
  TFrameUnionesSoldFr& m = *marco;
  struct Pagina {
    const char* nombre;
    ui::DataSet *mat, *fza, *res;
    ui::Label* resumen;
    std::vector<ui::Image*> imagenes;
    std::vector<ui::LabeledEdit*> lecturas;
    std::function<void()> comprueba;
    std::vector<std::function<void()>> rechazos;  // each a check or an update that is refused
  };
  const auto celda = [](ui::DataSet& t, const char* campo, const char* texto) {
    t.SetFiltered(false);
    t.First();
    t.Edit();
    t.FieldByName(campo).SetAsString(texto);
    t.Post();
  };
  const std::vector<Pagina> paginas{
      {"frontal",
       m.ClientDataSet5,
       m.ClientDataSet4,
       m.ClientDataSet3,
       m.StaticText1,
       {m.ImageELUN1, m.ImageELUN2, m.ImageELUN3},
       {m.LabeledEditELU3, m.LabeledEditELU4, m.LabeledEditELU5},
       [&] { m.ToolButton4->Click(); },
       {[&] {
          fuerzas(*m.ClientDataSet4, "40", "abc", "30");
          m.ToolButton4->Click();
        },
        [&] {
          celda(*m.ClientDataSet1, "a [mm]", "1e8");
          m.ToolButton3->Click();
        }}},
      {"lateral",
       m.ClientDataSetLT5,
       m.ClientDataSetLT4,
       m.ClientDataSetLT3,
       m.StaticTextLT1,
       {m.ImageELUNLT1, m.ImageELUNLT2, m.ImageELUNLT3},
       {m.LabeledEditELULT3, m.LabeledEditELULT4, m.LabeledEditELULT5},
       [&] { m.ToolButtonLT4->Click(); },
       {[&] {
          fuerzas(*m.ClientDataSetLT4, "40", "25", "8 0");
          m.ToolButtonLT4->Click();
        },
        [&] {
          m.LabeledEdit3->Text = "1e5";
          m.ToolButtonLT4->Click();
        },
        [&] {
          celda(*m.ClientDataSetLat1, "L [mm]", "-1");
          m.ToolButton8->Click();
        }}}};
  for (const Pagina& p : paginas) {
    const auto vacia = [&p] {
      bool v = p.res->IsEmpty() && p.resumen->Caption.empty();
      for (ui::Image* i : p.imagenes) v = v && i->Picture.Empty();
      for (ui::LabeledEdit* e : p.lecturas) v = v && e->Text.empty();
      return v;
    };
    for (std::size_t k = 0; k < p.rechazos.size(); ++k) {
      SCOPED_TRACE(std::string(p.nombre) + " " + std::to_string(k));
      m.CargaSoldaduraFrontal();
      m.CargaSoldaduraLateral("[SOLDADURA LATERAL TIPO 4]");
      m.LabeledEdit1->Text = joints::texto_fijo(m.SoldaduraLateral->zTF, 1);
      m.LabeledEdit3->Text = joints::texto_fijo(m.SoldaduraLateral->zBF, 1);
      material(*p.mat, "360");
      fuerzas(*p.fza, "40", "25", "30");
      p.comprueba();
      ASSERT_FALSE(p.res->IsEmpty());
      for (ui::Image* i : p.imagenes) EXPECT_FALSE(i->Picture.Empty()) << i->Name;
      p.imagenes[1]->OnMouseMove({}, 100, 100);
      EXPECT_FALSE(p.lecturas[0]->Text.empty());

      ui::servicios_registrados().limpia();
      p.rechazos[k]();
      EXPECT_EQ(ui::servicios_registrados().avisos().size(), 1u);
      EXPECT_TRUE(vacia());
      p.imagenes[1]->OnMouseMove({}, 100, 100);
      EXPECT_TRUE(p.lecturas[0]->Text.empty());
    }
  }
  // A check that runs replaces every former result: new forces, new rows and pictures, the
  // read-outs of the former forces gone.
  fuerzas(*m.ClientDataSet4, "0", "10", "0");
  m.CargaSoldaduraFrontal();
  m.ToolButton4->Click();
  m.ImageELUN2->OnMouseMove({}, 100, 100);
  ASSERT_FALSE(m.LabeledEditELU4->Text.empty());
  const std::vector<std::string> antes = columna(*m.ClientDataSet3, "Von Mises [MPa]");
  fuerzas(*m.ClientDataSet4, "0", "20", "0");
  m.ToolButton4->Click();
  EXPECT_TRUE(m.LabeledEditELU4->Text.empty());
  const std::vector<std::string> despues = columna(*m.ClientDataSet3, "Von Mises [MPa]");
  ASSERT_EQ(despues.size(), antes.size());
  for (std::size_t i = 0; i < antes.size(); ++i)
    EXPECT_NEAR(std::stod(despues[i]), 2 * std::stod(antes[i]), 0.016) << i;  // M doubled
}

// The lateral check reads the flange ordinates as their edits show them: a text that is no number
// refuses it by the edit's label; a new ordinate moves the flange seams before the check.
TEST_F(ComprobacionSoldadas, LaComprobacionLateralLeeLasCotasDeLasAlas) {
  TFrameUnionesSoldFr& m = *marco;
  material(*m.ClientDataSetLT5, "360");
  fuerzas(*m.ClientDataSetLT4, "0", "20", "0");
  const std::string admite = "un número entre -10000 y 10000";
  const prueba_campos::CampoTecleado cota{"z,TF [mm]", admite, admite, true, true};
  for (const auto& [texto, mensaje] : prueba_campos::deslices(cota)) {
    SCOPED_TRACE(texto);
    m.LabeledEdit1->Text = texto;
    ui::servicios_registrados().limpia();
    m.ToolButtonLT4->Click();
    EXPECT_EQ(ui::servicios_registrados().avisos(), std::vector<std::string>{mensaje});
    EXPECT_TRUE(ui::campo_marcado(*m.LabeledEdit1));
    EXPECT_TRUE(m.ClientDataSetLT3->IsEmpty());
  }
  // -150 for the top flange: its seams are checked there (the largest stress at the top fibre).
  m.LabeledEdit1->Text = "-150";
  m.ToolButtonLT4->Click();
  EXPECT_EQ(m.SoldaduraLateral->zTF, -150.0);
  EXPECT_EQ(columna(*m.ClientDataSetLT3, "z,crit VM [mm]").front(), "-150.0");
  EXPECT_FALSE(ui::campo_marcado(*m.LabeledEdit1));
}

// Zero forces are read as zeros. No seam then has a stressed sample: each shows its own start as
// critical ordinate with zero components, not what the seam before it left.
TEST_F(ComprobacionSoldadas, SinFuerzasTodoEsCeroYCadaCordonMuestraSuInicio) {
  TFrameUnionesSoldFr& m = *marco;
  struct Caso {
    const char* pagina;
    ui::DataSet *mat, *fza, *res;
    ui::Label* resumen;
    std::function<void()> comprueba;
    std::vector<std::string> z_crit;
  };
  const std::vector<Caso> casos{
      {"frontal", m.ClientDataSet5, m.ClientDataSet4, m.ClientDataSet3, m.StaticText1,
       [&] { m.ToolButton4Click(); },
       {"-150.0", "-139.3", "-124.0", "139.3", "150.0"}},
      {"lateral", m.ClientDataSetLT5, m.ClientDataSetLT4, m.ClientDataSetLT3, m.StaticTextLT1,
       [&] { m.ToolButtonLT4Click(); },
       {"-100.0", "-80.0", "80.0", "100.0"}}};
  for (const Caso& c : casos) {
    material(*c.mat, "360");
    fuerzas(*c.fza, "0", "0.0", "-0");
    c.comprueba();
    EXPECT_EQ(columna(*c.res, "z,crit VM [mm]"), c.z_crit) << c.pagina;
    const std::vector<std::string> ceros(c.z_crit.size(), "0.00");
    for (const char* campo : {"Sigma,zi [MPa]", "Sigma,zf [MPa]", "Tau [MPa]", "Von Mises [MPa]",
                              "n (z,crit) [MPa]", "t Perp (z,crit) [MPa]",
                              "t Par (z,crit) [MPa]"})
      EXPECT_EQ(columna(*c.res, campo), ceros) << c.pagina << " " << campo;
    EXPECT_EQ(columna(*c.res, "ok?"), std::vector<std::string>(c.z_crit.size(), "T83"));
    c.fza->First();
    EXPECT_EQ(c.fza->FieldByName("My,Sd [kNm]").AsString(), "0.0") << c.pagina;
    EXPECT_EQ(c.resumen->Caption,
              "T113 | Von Mises, Max [MPa] = 0.00 < fu/beta,W/GammaM2 [MPa] = 360.00")
        << c.pagina;
  }
}

// The lateral check lists top flange, web and bottom flange seams together, in the object's order.
TEST_F(ComprobacionSoldadas, LaComprobacionLateralNumeraTodosLosCordones) {
  TFrameUnionesSoldFr& m = *marco;
  material(*m.ClientDataSetLT5, "360");
  fuerzas(*m.ClientDataSetLT4, "50", "20", "30");
  m.ToolButtonLT4Click();
  ui::DataSet& r = *m.ClientDataSetLT3;
  EXPECT_EQ(columna(r, "Cordon"), (std::vector<std::string>{"1", "2", "3", "4"}));
  // Each row is the object's own seam check.
  TSoldaduraLat& w = *m.SoldaduraLateral;
  r.First();
  for (int i = 0; i < w.NumCordones; ++i, r.Next()) {
    double z = 0, sp = 0, tp = 0, tpar = 0;
    const double vm = w.CompruebaCordon(i, 50, 20, 30, z, sp, tp, tpar);
    EXPECT_EQ(r.FieldByName("Von Mises [MPa]").AsString(), formatea_fijo(vm, 2)) << i;
    EXPECT_EQ(r.FieldByName("z,crit VM [mm]").AsString(), formatea_fijo(z, 1)) << i;
    EXPECT_EQ(r.FieldByName("t Par (z,crit) [MPa]").AsString(), formatea_fijo(tpar, 2)) << i;
    EXPECT_EQ(r.FieldByName("Tau [MPa]").AsString(), formatea_fijo(w.TensionCordon(i, 30), 2));
  }
  EXPECT_EQ(m.N, 50.0);
}

// A bracket welded on three sides, typed into the lateral page: two web seams along x at
// z = -100 and 100 (L 120, from x = 120 to 0) and one along z at x = 120 (L 200), all a = 6, under
// N = -150 kN and M = 20 kN m, worked by the elastic vector method: A = 2640 mm2, xg = 87.27 mm,
// zg = 0, Ip = Ix + Iz = 22.48e6 mm4; at a point the stress is N / A along x plus 1e6 M / Ip
// (z - zg, 0, -(x - xg)). Along the top seam it is -56.82 - 88.95 = -145.77 MPa; across it (along
// +z) -1e6 M (x - xg) / Ip, from -29.11 at x = 120 to 77.63 at x = 0, where the equivalent stress
// is sqrt(2 x 77.63^2 + 3 x 145.77^2) = 275.3 MPa, the worst of the group. Across the vertical seam
// (along +x) -145.77 at z = -100, -56.82 at z = 0 and 32.13 at z = 100. The table lists those
// stresses at the seams' ends, and its charts draw them along each seam, the middle too; under
// V = 100 kN every throat takes V / A = 37.88 MPa.
TEST_F(ComprobacionSoldadas, LosDiagramasLateralesDibujanLasTensionesDeSuTabla) {
  TFrameUnionesSoldFr& m = *marco;
  ui::DataSet& cordones = *m.ClientDataSetLat1;
  cordones.SetFiltered(false);
  cordones.EmptyDataSet();
  const struct {
    const char *z, *beta, *L;
  } mensula[] = {{"-100", "0", "120"}, {"100", "0", "120"}, {"-100", "90", "200"}};
  for (const auto& c : mensula) {
    cordones.Append();
    cordones.FieldByName("Situacion").SetAsString("T116");
    cordones.FieldByName("SitInteger").SetAsInteger(1);
    cordones.FieldByName("Simetria").SetAsString("N");  // not the yes text's first letter
    for (const auto& [campo, texto] :
         {std::pair{"xi [mm]", "120"}, {"yi [mm]", "0"}, {"zi [mm]", c.z}, {"beta", c.beta},
          {"L [mm]", c.L}, {"a [mm]", "6"}, {"e [mm]", "0"}})
      cordones.FieldByName(campo).SetAsString(texto);
    cordones.Post();
  }
  m.ToolButton8Click();
  ASSERT_EQ(m.SoldaduraLateral->NumCordones, 3);
  material(*m.ClientDataSetLT5, "360");
  fuerzas(*m.ClientDataSetLT4, "-150", "20", "0");
  m.ToolButtonLT4Click();

  const double A = 2640, xg = (2 * 720 * 60 + 1200 * 120.0) / A;
  const double Ip = 2 * 6 * 120.0 * 120 * 120 / 12 + 2 * 720 * (60 - xg) * (60 - xg) +
                    1200 * (120 - xg) * (120 - xg) + 2 * 720 * 100.0 * 100 +
                    6 * 200.0 * 200 * 200 / 12;
  const double N = -150, M = 20;
  const double k = 1e6 * M / Ip;
  const double a_lo_largo = 1000 * N / A - k * 100;  // top seam, along x
  const double peor = std::sqrt(2 * std::pow(k * xg, 2) + 3 * a_lo_largo * a_lo_largo);
  EXPECT_NEAR(peor, 275.3, 0.05);
  // Across each seam at its start, middle and end (MPa).
  const double a_traves[3][3] = {{-k * (120 - xg), -k * (60 - xg), k * xg},
                                 {-k * (120 - xg), -k * (60 - xg), k * xg},
                                 {1000 * N / A - k * 100, 1000 * N / A, 1000 * N / A + k * 100}};
  EXPECT_NEAR(a_traves[2][0], -145.77, 0.005);
  EXPECT_NEAR(a_traves[0][2], 77.63, 0.005);

  ui::DataSet& r = *m.ClientDataSetLT3;
  const std::vector<std::string> vm = columna(r, "Von Mises [MPa]");
  const std::vector<std::string> zi = columna(r, "Sigma,zi [MPa]");
  const std::vector<std::string> zf = columna(r, "Sigma,zf [MPa]");
  ASSERT_EQ(vm.size(), 3u);
  EXPECT_EQ(vm[0], formatea_fijo(peor, 2));
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(zi[i], formatea_fijo(a_traves[i][0], 2)) << i;
    EXPECT_EQ(zf[i], formatea_fijo(a_traves[i][2], 2)) << i;
  }

  // The Sigma chart: one named line per seam, each along its seam, through the table's values at
  // its ends and the hand value in its middle, within a pixel.
  const prueba_soldaduras::LecturaDiagrama d =
      prueba_soldaduras::lee_diagrama(*m.ImageELUNLT2->Canvas());
  EXPECT_EQ(d.titulo, "Sigma [MPa]");
  EXPECT_TRUE(d.eje_s_titulado);
  ASSERT_EQ(d.leyenda.size(), 3u);
  ASSERT_EQ(d.series.size(), 3u);
  const double largos[] = {120, 120, 200};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(d.leyenda[i].first, std::to_string(i + 1) + "-W");
    EXPECT_EQ(d.series[i]->pluma.Color, d.leyenda[i].second);
    const std::vector<ui::Punto>& p = d.series[i]->puntos;
    ASSERT_EQ(p.size(), 101u);
    EXPECT_NEAR(d.s(p.back().X), largos[i], 1.0);
    const double esperados[] = {std::stod(zi[i]), a_traves[i][1], std::stod(zf[i])};
    const std::size_t puntos[] = {0, 50, 100};
    for (int j = 0; j < 3; ++j)
      EXPECT_NEAR(p[puntos[j]].Y, d.fila(esperados[j]), 1.0)
          << "drawn " << d.valor(p[puntos[j]].Y) << " MPa, expected " << esperados[j];
  }
  // The two horizontal seams carry the same stresses: the first, covered by the second, is drawn
  // wider so that both show.
  EXPECT_EQ(d.series[0]->pluma.Width, d.series[1]->pluma.Width + 2);
  EXPECT_EQ(d.series[2]->pluma.Width, d.series[1]->pluma.Width);
  // The pointer on the vertical seam's start reads the table's values there.
  const ui::Punto inicio = d.series[2]->puntos.front();
  m.ImageELUNLT2->OnMouseMove({}, inicio.X, inicio.Y);
  EXPECT_EQ(m.LabeledEditELULT3->Text, "-100.00");
  EXPECT_EQ(m.LabeledEditELULT4->Text, zi[2]);
  EXPECT_EQ(m.LabeledEditELULT5->Text, "0.00");

  // The Tau chart under V = 100 kN: the table's Tau, V / A, flat along every seam.
  fuerzas(*m.ClientDataSetLT4, "-150", "20", "100");
  m.ToolButtonLT4Click();
  const std::string tau = formatea_fijo(100000 / A, 2);
  ASSERT_EQ(tau, "37.88");
  EXPECT_EQ(columna(r, "Tau [MPa]"), std::vector<std::string>(3, tau));
  const prueba_soldaduras::LecturaDiagrama t =
      prueba_soldaduras::lee_diagrama(*m.ImageELUNLT3->Canvas());
  EXPECT_EQ(t.titulo, "Tau [MPa]");
  ASSERT_EQ(t.series.size(), 3u);
  for (const ui::Trazo* serie : t.series)
    for (const std::size_t j : {0, 50, 100})
      EXPECT_NEAR(serie->puntos[j].Y, t.fila(100000 / A), 1.0);
}

// The standard frontal weld of an I section under Vz = 100 kN alone: flange seams along y (seams 1,
// 2, 4, 5) and a symmetric web seam along z (L 248, a 4). Worked by hand, the web seams take all
// of Vz: tau = 100000 / (2 x 248 x 4) = 50.40 MPa as tau_par, Von Mises sqrt 3 x 50.40 = 87.30
// MPa; the flange seams take none. (Weighting every seam by its throat along z, 24/272 of Vz went
// to the flange seams, where it is never checked.)
TEST_F(ComprobacionSoldadas, ElCortanteVaEnteroALosCordonesDelAlma) {
  TFrameUnionesSoldFr& m = *marco;
  material(*m.ClientDataSet5, "360");
  fuerzas(*m.ClientDataSet4, "0", "0", "100");
  m.ToolButton4Click();
  const double tau = 100000.0 / (2 * 248 * 4);
  const std::string t = formatea_fijo(tau, 2), vm = formatea_fijo(std::sqrt(3.0) * tau, 2);
  ASSERT_EQ(t, "50.40");
  ASSERT_EQ(vm, "87.30");
  ui::DataSet& r = *m.ClientDataSet3;
  EXPECT_EQ(columna(r, "Tau [MPa]"), (std::vector<std::string>{"0.00", "0.00", t, "0.00", "0.00"}));
  EXPECT_EQ(columna(r, "t Par (z,crit) [MPa]"),
            (std::vector<std::string>{"0.00", "0.00", t, "0.00", "0.00"}));
  EXPECT_EQ(columna(r, "Von Mises [MPa]"),
            (std::vector<std::string>{"0.00", "0.00", vm, "0.00", "0.00"}));
}

// A horizontal seam (its ends at one ordinate) is evaluated at its start only, with
// sigma_perp = tau_perp = sigma / sqrt 2.
TEST_F(ComprobacionSoldadas, UnCordonHorizontalSeEvaluaSoloEnSuInicio) {
  TFrameUnionesSoldFr& m = *marco;
  material(*m.ClientDataSet5, "360");
  fuerzas(*m.ClientDataSet4, "0", "10", "0");
  m.ToolButton4Click();
  ui::DataSet& r = *m.ClientDataSet3;
  r.First();
  const double sigma = m.SoldaduraFrontal->TensionNormal(0, 10, -150);
  ASSERT_GT(std::fabs(sigma), 1.0);
  EXPECT_EQ(r.FieldByName("z,crit VM [mm]").AsString(), "-150.0");
  EXPECT_EQ(r.FieldByName("Sigma,zi [MPa]").AsString(), formatea_fijo(sigma, 2));
  EXPECT_EQ(r.FieldByName("Sigma,zf [MPa]").AsString(), formatea_fijo(sigma, 2));
  EXPECT_EQ(r.FieldByName("n (z,crit) [MPa]").AsString(),
            formatea_fijo(sigma / std::sqrt(2.0), 2));
  EXPECT_EQ(r.FieldByName("Von Mises [MPa]").AsString(),
            formatea_fijo(std::sqrt(2.0) * std::fabs(sigma), 2));
}

// The verdict at the limit: a largest equivalent stress equal to fu / (beta_w gamma_M2) passes
// with " < "; one ulp of fu less fails that seam with " > " and message 114.
TEST_F(ComprobacionSoldadas, ElVonMisesIgualAlLimiteCumpleYPorEncimaNo) {
  TFrameUnionesSoldFr& m = *marco;
  TSoldaduraFr& w = *m.SoldaduraFrontal;
  fuerzas(*m.ClientDataSet4, "40", "25", "70");
  material(*m.ClientDataSet5, "360");
  m.ToolButton4Click();  // refreshes the group's properties and extremes
  double maximo = 0.0;
  int critico = 0;
  for (int i = 0; i < w.NumCordones; ++i) {
    double z = w.z0[i], sp = 0, tp = 0, tpar = 0;
    const double vm = w.CompruebaCordon(i + 1, 40, 25, 70, w.z0[i], w.zf[i], z, sp, tp, tpar);
    if (vm > maximo) maximo = vm, critico = i;
  }
  ASSERT_GT(maximo, 1.0);
  const double beta = calcula_beta_w_soldadura(235.0);
  // The fu whose limit is the largest stress exactly, among the doubles around the quotient.
  double fu = maximo * app::GammaM2 * beta;
  for (int k = 0; k < 64; ++k) fu = std::nextafter(fu, 0.0);
  for (int k = 0; k < 128 && calcula_resistencia_soldadura(fu, beta, app::GammaM2) != maximo; ++k)
    fu = std::nextafter(fu, 1e9);
  ASSERT_EQ(calcula_resistencia_soldadura(fu, beta, app::GammaM2), maximo);

  const std::string limite = formatea_fijo(maximo, 2);
  material(*m.ClientDataSet5, formatea_general(fu, 17));
  m.ToolButton4Click();
  EXPECT_TRUE(w.Cumple);
  EXPECT_EQ(columna(*m.ClientDataSet3, "ok?"),
            std::vector<std::string>(w.NumCordones, "T83"));
  EXPECT_EQ(m.StaticText1->Caption, "T113 | Von Mises, Max [MPa] = " + limite +
                                        " < fu/beta,W/GammaM2 [MPa] = " + limite);

  material(*m.ClientDataSet5, formatea_general(std::nextafter(fu, 0.0), 17));
  m.ToolButton4Click();
  EXPECT_FALSE(w.Cumple);
  const std::vector<std::string> ok = columna(*m.ClientDataSet3, "ok?");
  EXPECT_EQ(ok[critico], "T84");
  EXPECT_EQ(m.StaticText1->Caption.rfind("T114 | Von Mises, Max [MPa] = " + limite + " > ", 0),
            0u)
      << m.StaticText1->Caption;
}

TEST_F(ComprobacionSoldadas, UnaSoldaduraSinCordonesDejaLosResultadosVacios) {
  TFrameUnionesSoldFr& m = *marco;
  m.SoldaduraFrontal->NumCordones = 0;
  m.SoldaduraFrontal->Dimensiona();
  material(*m.ClientDataSet5, "360");
  fuerzas(*m.ClientDataSet4, "10", "10", "10");
  // Rows of an earlier check go.
  m.ClientDataSet3->Append();
  m.ClientDataSet3->FieldByName("Cordon").SetAsInteger(1);
  m.ClientDataSet3->Post();
  m.ToolButton4Click();
  EXPECT_TRUE(m.ClientDataSet3->IsEmpty());
  EXPECT_EQ(m.StaticText1->Caption,
            "T113 | Von Mises, Max [MPa] = 0.00 < fu/beta,W/GammaM2 [MPa] = 360.00");
}

}  // namespace
