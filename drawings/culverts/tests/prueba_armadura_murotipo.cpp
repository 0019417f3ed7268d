// The reinforcement run of the precast type walls (mode 101) on the shared project
// (ayuda_murotipo.hpp: wall 1 with spans of 3 and 1 entries, wall 2 with one span of 2): the
// chain's memo sequence per pipeline, the schedule tables at their origins, the table origin and
// kind left afterwards, the chain's files, clean DXF files; and a one-span, one-entry project
// whose schedules are counted by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "drawings/culverts/crea_murotipo.hpp"
#include "drawings/culverts/replanteo_murotipo.hpp"
#include "drawings/culverts/tests/ayuda_murotipo.hpp"
#include "drawings/detailing/cuadro_despiece.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "dxf/entidades_dxf.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "dxf/tests/ayuda_auditoria_dxf.hpp"

namespace {

// The origins (x, y of the header's first line) of the schedule tables of `dxf`.
std::vector<std::pair<double, double>> origenes_cuadros_armadura_murotipo(
    const std::filesystem::path& dxf) {
  std::vector<std::pair<double, double>> r;
  for (const auto& t : textos_dxf_armadura_murotipo(dxf))
    if (t.texto.find("Elementos") != std::string::npos && t.texto.find("Pos") != std::string::npos)
      r.emplace_back(t.x, t.y);
  std::sort(r.begin(), r.end());
  return r;
}

std::string minusculas_armadura_murotipo(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

const char* const kCadenaArmaduraMurotipo[] = {"Generando Armadura",
                                                "Generando Replanteo",
                                                "Generando Despiece",
                                                "Generando Medición",
                                                "Generando Archivos auxiliares",
                                                "Generando Cuadros"};

class ArmaduraMurotipo : public PruebaMurotipo {
 protected:
  void SetUp() override {
    PruebaMurotipo::SetUp();
    AjustesDXF.Carga(ruta_sistema(std::string(RAIZ_FUENTES) + "/data/formato.had"));
    reinicia_contador_entidades_dxf();
    CarpetaTrabajoPlanos = sistema();
  }
  void TearDown() override {
    reinicia_ajustes_dxf();
    reinicia_contador_entidades_dxf();
    PruebaMurotipo::TearDown();
  }
  // The names of the project folder's files, in lower case.
  std::set<std::string> archivos_minusculas() const {
    std::set<std::string> r;
    for (const auto& e : std::filesystem::directory_iterator(host("obra.dat").parent_path()))
      r.insert(minusculas_armadura_murotipo(e.path().filename().string()));
    return r;
  }
  // The memo lines of the chain only, in order.
  std::vector<std::string> memo_cadena() const {
    std::vector<std::string> r;
    for (const auto& l : memo_murotipo)
      for (const char* c : kCadenaArmaduraMurotipo)
        if (l == c) r.push_back(l);
    return r;
  }
};

}  // namespace

TEST_F(ArmaduraMurotipo, EveryPipelineRunsTheChainInOrderAndDrawsItsTableAtItsOrigin) {
  XOrigenCuadro = 7.0;
  YOrigenCuadro = 8.0;
  TipoCuadro = "MEDICIONES";
  crea_muros_tipo(101);

  // 3 footing pipelines (one per span) and 6 wall pipelines (one per entry): nine runs of the
  // chain, each with the six memo lines in order.
  const std::vector<std::string> memo = memo_cadena();
  ASSERT_EQ(memo.size(), 9u * 6u);
  for (std::size_t i = 0; i < memo.size(); ++i)
    EXPECT_EQ(memo[i], kCadenaArmaduraMurotipo[i % 6]) << i;
  EXPECT_EQ(XOrigenCuadro, 0.0);
  EXPECT_EQ(YOrigenCuadro, 0.0);
  EXPECT_EQ(TipoCuadro, "DESPIECE");

  // The chain's files of both walls, whatever the case of their endings.
  const std::set<std::string> hay = archivos_minusculas();
  for (const std::string n : {"1", "2"}) {
    for (const std::string& f : {"obra" + n + "barra.aux", "obramed" + n + ".tmp1",
                                "obramed" + n + ".tmp", "obramed" + n + ".des",
                                "obramed" + n + ".med", "obramed" + n + ".txt"})
      EXPECT_TRUE(hay.count(f)) << f;
  }

  // Wall tables at x = 150 level with each entry (entries 50 apart, never reset between spans);
  // the footing table at x = 250 + the span's total length, level with the span's first entry.
  const auto x_zapata = [](int p, int s) {
    return 250.0 + tabla_replanteo_murotipo[p][s].longitud_total_tramo;
  };
  // The span lengths the setting-out found, near those of the point file (11.70, 8.08, 8.48).
  EXPECT_NEAR(x_zapata(1, 1), 261.70, 0.05);
  EXPECT_NEAR(x_zapata(1, 2), 258.08, 0.05);
  EXPECT_NEAR(x_zapata(2, 1), 258.48, 0.05);
  const struct {
    const char* dxf;
    std::vector<std::pair<double, double>> cuadros;
  } casos[] = {
      {"obraArmM1T1.dxf", {{150.0, -100.0}, {150.0, -50.0}, {150.0, 0.0}, {x_zapata(1, 1), 0.0}}},
      {"obraArmM1T2.dxf", {{150.0, -150.0}, {x_zapata(1, 2), -150.0}}},
      {"obraArmM2T1.dxf", {{150.0, -250.0}, {150.0, -200.0}, {x_zapata(2, 1), -200.0}}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.dxf);
    const AuditoriaDxf a = audita_dxf(host(c.dxf));
    if (!a.disponible) continue;
    EXPECT_TRUE(a.limpio()) << a.informe;
    const auto cuadros = origenes_cuadros_armadura_murotipo(host(c.dxf));
    ASSERT_EQ(cuadros.size(), c.cuadros.size());
    for (std::size_t i = 0; i < cuadros.size(); ++i) {
      EXPECT_NEAR(cuadros[i].first, c.cuadros[i].first, 1e-6) << i;
      EXPECT_NEAR(cuadros[i].second, c.cuadros[i].second, 1e-6) << i;
    }
  }
}

// The hand count, on a project of one wall, one span and one PANEL_T1 entry (n = 1). The chain's
// files left after the run are the wall's (the wall pipeline rewrites what the footing's wrote);
// the footing's figures are read from its schedule table, at x = 250 + 2.40 (the span's length).
//
// Wall position 20, the first earth-face bar, "Ø16a0.20 1.50 0.10":
//   bars spread across the sections' width between V4 points 7 and 4: (90.2, -1.0) to
//   (90.2, -1.4), 0.40 m; n = 0.40 / 0.20 + 1 = 3 (an exact quotient: no rounding to settle);
//   bar = hook anc(Ø16, "SUP") at concrete 300 (0.83, the anchorage table of obra.cpa)
//       + the set-out leg (72.622, -3.400) to (69.026, -2.546):
//         sqrt(3.596² + 0.854²) = sqrt(12.931 + 0.729) = 3.696 -> 3.70 (whole centimetres)
//       = 4.53 m; total 3 × 4.53 = 13.59 m.
// Wall position 47, the counterfort bars "Ø16a0.15 0.30 0.20": 4 bars of 0.80 m = 3.20 m.
// Weight of Ø16 in the wall: (13.59 + 3.20) m × 1.5783 kg/m (π·16²/4 mm² × 7.85 g/cm³)
//   = 16.79 × 1.5783 = 26.50 kg.
// Footing position 16, the perimeter bars "4Ø12": a count without spacing, 4 bars of Ø12.
constexpr int kBarras20Murotipo = 3;
constexpr double kLongitud20Murotipo = 4.53;
constexpr double kTotal20Murotipo = 13.59;
constexpr double kLongitudDiametro16Murotipo = 16.79;
constexpr double kPesoDiametro16Murotipo = 26.50;
constexpr int kBarras16ZapataMurotipo = 4;

TEST_F(ArmaduraMurotipo, TheSchedulesOfOneEntryMatchTheHandCount) {
  escribe_lineas_murotipo("obra.dat", lineas_puntos_un_panel_murotipo());
  crea_muros_tipo(101);

  // The set-out leg and the count inputs are where the hand count took them from.
  const std::string tmp = lee_bytes("obraMed1.tmp");
  for (const char* t : {"72.622              -3.400,              69.026              -2.546",
                        "90.200              -1.000,              90.200              -1.400"})
    EXPECT_NE(tmp.find(t), std::string::npos) << t;

  // Cutting schedule: the summary record of position 20; quantities: the same record and one
  // MED record per bar (b = 0 .. N); listing: count, diameter, length and total.
  const std::string des = lee_bytes("obraMed1.des");
  const std::string resumen = "AEH500        ,   20,    3,   16 ,     4.530,";
  EXPECT_NE(des.find(resumen + "\r\n"), std::string::npos);
  const std::string med = lee_bytes("obraMed1.med");
  EXPECT_NE(med.find("#20\r\n" + resumen + "\r\n" +
                     "MED,20,    A,     4.530\r\nMED,20,    A,     4.530\r\n"
                     "MED,20,    A,     4.530\r\nMED,20,    A,     4.530\r\n#21"),
            std::string::npos);
  const std::string txt = lee_bytes("obraMed1.txt");
  EXPECT_NE(txt.find("\r\n20 3 16 4.53 13.59 100 "), std::string::npos);

  // The weight of Ø16 from the listing's totals.
  double largo16 = 0.0;
  {
    std::istringstream f(txt);
    for (std::string l; std::getline(f, l);) {
      std::istringstream c(l);
      std::string marca;
      int cantidad = 0, diametro = 0;
      double largo = 0.0, total = 0.0;
      if (c >> marca >> cantidad >> diametro >> largo >> total && diametro == 16) largo16 += total;
    }
  }
  EXPECT_NEAR(largo16, kLongitudDiametro16Murotipo, 1e-9);
  EXPECT_NEAR(largo16 * peso_por_metro_cuadro(16), kPesoDiametro16Murotipo, 0.005);

  // The schedule tables read back from the drawing: a row is the texts of one y.
  const auto textos = textos_dxf_armadura_murotipo(host("obraArmM1T1.dxf"));
  if (textos.empty()) return;  // no Python with the DXF reader
  const double x_zapata = 250.0 + tabla_replanteo_murotipo[1][1].longitud_total_tramo;
  const auto fila = [&](double x0, const std::string& marca) {
    return fila_cuadro_murotipo(textos, x0, marca);
  };
  char total[16], largo[16];
  std::snprintf(largo, sizeof largo, "%.2f", kLongitud20Murotipo);
  std::snprintf(total, sizeof total, "%.2f", kTotal20Murotipo);
  EXPECT_EQ(fila(150.0, "20"),
            (std::vector<std::string>{"20", std::to_string(kBarras20Murotipo), "16", largo,
                                      total}));
  const std::vector<std::string> f16 = fila(x_zapata, "16");
  ASSERT_EQ(f16.size(), 5u);
  EXPECT_EQ(f16[1], std::to_string(kBarras16ZapataMurotipo));
  EXPECT_EQ(f16[2], "12");
  // Total = count × length, to the centimetre.
  EXPECT_NEAR(std::stod(f16[4]), kBarras16ZapataMurotipo * std::stod(f16[3]), 0.005);
}

// A perimeter position of no bars ("0Ø12") gets no block in the schedule: its two section
// drawings draw nothing and probe nothing (the memo line of a block with neither spacing nor
// count is CortesMurotipo's), the run's last line names it, and the drawing stays sound.
TEST_F(ArmaduraMurotipo, APerimeterPositionWithoutSpacingOrCountSkipsItsSections) {
  escribe_lineas_murotipo("obra.dat", lineas_puntos_un_panel_murotipo("0Ø12"));
  crea_muros_tipo(101);

  // The footing's drawing steps: from its table to the wall pipeline's first line.
  const auto cuadros = std::find(memo_murotipo.begin(), memo_murotipo.end(), "Generando Cuadros");
  const auto muro = std::find(cuadros, memo_murotipo.end(), "Generando Armadura");
  ASSERT_NE(muro, memo_murotipo.end());
  int saltos = 0, dibujos = 0;
  for (auto l = cuadros; l != muro; ++l) {
    saltos += *l == "Posición 16 sin separación ni número de barras: no se dibuja en sección";
    dibujos += *l == "Dibujando Barra  :  16";
  }
  EXPECT_EQ(saltos, 0);
  EXPECT_EQ(dibujos, 0);
  // Nor any probe of the positions the footing may have and this one lacks; the wall's bar
  // definitions hold position 16 (and 17 to 19, which this fixture never sets out), so the run
  // names them once, in its last line.
  for (const auto& l : memo_murotipo)
    EXPECT_EQ(l.rfind("No existe la cabecera #", 0), std::string::npos) << l;
  ASSERT_FALSE(memo_murotipo.empty());
  EXPECT_EQ(memo_murotipo.back(), "Posiciones sin despiece, no dibujadas: M1T1 #16 #17 #18 #19");
  const AuditoriaDxf a = audita_dxf(host("obraArmM1T1.dxf"));
  if (a.disponible) {
    EXPECT_TRUE(a.limpio()) << a.informe;
  }
  for (const auto& t : textos_dxf_armadura_murotipo(host("obraArmM1T1.dxf")))
    ASSERT_TRUE(std::isfinite(t.x) && std::isfinite(t.y)) << t.texto;
}

// A definition file that cannot be created ends the run with the input/output error (the menu
// reports it), and the table origin is not left set.
TEST_F(ArmaduraMurotipo, ADefinitionFileThatCannotBeCreatedEndsTheRun) {
  escribe_lineas_murotipo("obra.dat", lineas_puntos_un_panel_murotipo());
  std::filesystem::create_directories(host("obraMed1.tMp1"));
  EXPECT_THROW(crea_muros_tipo(101), ErrorES);
  EXPECT_FALSE(memo_tiene_murotipo("Generando Cuadros"));
  EXPECT_EQ(XOrigenCuadro, 0.0);
  EXPECT_EQ(YOrigenCuadro, 0.0);
}
