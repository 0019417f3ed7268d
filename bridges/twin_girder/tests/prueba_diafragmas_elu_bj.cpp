// ULS diaphragm step on the job of PruebaSeccionesBJ (one span of 40 m in 4 bars, two girders 6 m
// apart, depth 2.0 m): hand-made envelope texts of the frame program, ULS mixed sections with a
// slab line (ts = 0.25 m) and an 80 x 4 cm bottom flange, and a ".CDG" giving the depth.
//
// A support frame with one profile carries the transverse force H at the post's bottom; by
// statics its profile moment is H·(h − ts), whatever the stiffnesses, so the listing's |Md| shows
// the bearing force plus the deviation force (d / R + 0.015)·Af·fy / (γM·100).

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bridges/twin_girder/diafragmas_elu_bj.hpp"
#include "bridges/twin_girder/tests/ayuda_secciones_bj.hpp"
#include "common/avisos.hpp"

namespace {

// One section of an envelope block: N, Vz, My of its MIN row and of its MAX row (kN, kN·m).
struct DfgSeccion {
  double n_min = 0, vz_min = 0, my_min = 0, n_max = 0, vz_max = 0, my_max = 0;
};
struct DfgElemento {
  int barra = 0;
  std::vector<DfgSeccion> secciones;
};

std::string dfg_texto_envolvente(const std::vector<DfgElemento>& elementos) {
  std::ostringstream t;
  for (const DfgElemento& e : elementos) {
    for (std::size_t k = 0; k < e.secciones.size(); ++k) {
      const DfgSeccion& s = e.secciones[k];
      if (k == 0) t << " " << e.barra;
      t << " ELU/12 " << 5.0 * k << " " << s.n_min << " 0 " << s.vz_min << " 0 " << s.my_min
        << " 0\r\n";
      t << " ELU/7 " << s.n_max << " 0 " << s.vz_max << " 0 " << s.my_max << " 0\r\n";
      t << " ---\r\n";
    }
    t << "\r\n";
  }
  return t.str();
}

std::vector<std::string> dfg_campos(const std::string& linea) {
  std::istringstream s(linea);
  std::vector<std::string> c;
  for (std::string w; s >> w;) c.push_back(w);
  return c;
}

constexpr double kDfgFy = 3550.0, kDfgGamma = 1.1, kDfgAla = 80.0 * 4.0;
constexpr double kDfgBrazo = 2.0 - 0.25;  // h − ts

class DiafragmasEluBJ : public PruebaSeccionesBJ {
 protected:
  void SetUp() override {
    PruebaSeccionesBJ::SetUp();
    lineas_obra_.insert(lineas_obra_.end(),
                        {"**CARGAS", "l1", "l2", "l3", "l4", "l5", "150 0 0", "l7"});
    // Welded I profiles 340 mm deep (yG 170 mm), held between the slab and the bottom flange.
    const std::string perfil = "20 200 300 10 20 200 ";
    cambia({{"[DIAFRAGMA APOYOS BJ mm]", 3, perfil + "500/INF"},
            {"[DIAFRAGMA APOYOS BJ mm]", 7, perfil + "500/INF"},
            {"[DIAFRAGMA INTERMEDIO BJ mm]", 3, perfil + "600/SUP"},
            {"[DIAFRAGMA INTERMEDIO BJ mm]", 4, perfil + "500/INF"}});
  }

  // Everything but the job file, for the straight deck or a curve of radius `radio`.
  void escribe_resultados(double radio = 0.0) {
    escribe_obra();
    if (radio > 0.0) {
      // Axis azimuth turning evenly: 20 m of chainage between stations k − 1 and k + 1.
      const double delta = 20.0 * 200.0 / (std::numbers::pi * radio) / 2.0;
      std::ostringstream s;
      s.precision(10);
      s << "Replanteo de la obra\r\n**REPLANTEO_EN_PLANTA\r\n";
      for (int i = 1; i <= 5; ++i)
        s << i << " " << 1000 + 10 * (i - 1) << " 500 " << 2000 + 10 * (i - 1) << " "
          << delta * (i - 1) << " " << 300 + delta * (i - 1) << " 12 0\r\n";
      escribe_bytes("obra.RE1", s.str());
    }
    std::string mix = "Secciones\r\n";
    for (int n = 1; n <= 4; ++n)
      mix += "*SEC_MIX_" + std::to_string(n) +
             "\r\n4\r\n1 300 25 0 0 25 0\r\n2 60 3 0 0 0 2\r\n2 1.6 190 0 3 0 1\r\n"
             "2 80 4 0 193 0 7\r\n";
    escribe_bytes("SECELUINI.MIX", mix);
    escribe_bytes("SECELUFIN.MIX", mix);
    std::string cdg = "[CENTROS DE GRAVEDAD]\r\nc1\r\nc2\r\nc3\r\nc4\r\nc5\r\n";
    for (int s = 1; s <= 5; ++s) {
      cdg += std::to_string(s);
      for (int k = 2; k <= 15; ++k) cdg += " 0.5";
      cdg += " 2.000 0\r\n";
    }
    escribe_bytes("obra.CDG", cdg);

    if (!sin_nx_) escribe_bytes(out("Nx_ELU.txt"), dfg_texto_envolvente(nx_));
    escribe_bytes(out("Vz_ELU.txt"), dfg_texto_envolvente(vz_));
    escribe_bytes(out("My_ELUDISTORSION.txt"), dfg_texto_envolvente(my_));
  }

  static std::string out(const std::string& nombre) { return "k4/obra.K4P/OUT/" + nombre; }

  // Profile lines of the support block: |Md| of each (support, case) in order.
  std::vector<double> momentos_apoyos() const {
    std::vector<double> m;
    bool dentro = false;
    for (const std::string& l : lineas_texto("obra.DFG")) {
      if (l == "   DIAFRAGMAS DE APOYOS") dentro = true;
      if (l == "   DIAFRAGMAS INTERMEDIOS") break;
      const auto c = dfg_campos(l);
      if (dentro && c.size() >= 4 && c[1] == "1" && l.starts_with("     "))
        m.push_back(std::stod(c[2]));
    }
    return m;
  }

  // The lines of the intermediate block after its head.
  std::vector<std::string> bloque_intermedio() const {
    const auto l = lineas_texto("obra.DFG");
    for (std::size_t i = 0; i < l.size(); ++i)
      if (l[i] == "   DIAFRAGMAS INTERMEDIOS")
        return {l.begin() + static_cast<long>(i) + 7, l.end()};
    return {};
  }

  static double desvio(double radio) {
    return (20.0 / radio + 0.015) * kDfgAla * kDfgFy / (kDfgGamma * 100.0);
  }

  // Girder 1 and 2 at the supports (nodes 1 and 5) and profiles 1, 2 of the diaphragms 1 .. 3.
  std::vector<DfgElemento> nx_{{601001, {{-100, 40, 0}}}, {602001, {{-300, -60, 0}}},
                               {601005, {{-100, 40, 0}}}, {602005, {{-300, -60, 0}}}};
  std::vector<DfgElemento> vz_{{601001, {{-50, 50, 0, -20, -80, 0}}},
                               {602001, {{0, 30, 0, 0, 10, 0}}},
                               {601005, {{-50, 50, 0, -20, -80, 0}}},
                               {602005, {{0, 30, 0, 0, 10, 0}}}};
  std::vector<DfgElemento> my_;
  bool sin_nx_ = false;

  void SetUpMy() {
    for (int p = 1; p <= 2; ++p)
      for (int i = 1; i <= 3; ++i)
        // Three sections; the greatest |My| on the MAX row of the last one.
        my_.push_back({(p + 2) * 100000 + 2000 + i,
                       {{-1, 0, 5, -2, 0, 6}, {-3, 0, 7, -4, 0, 8}, {-5, 0, 9, -77, 0, -40}}});
  }
};

}  // namespace

// The bearing forces plus the deviation force reach the profile: case 1 is the shear at the
// least N, case 2 the greatest shear (of the next row when larger), on a straight deck (R =
// 200000) and on a curve of 500 m.
TEST_F(DiafragmasEluBJ, DesvioEnRectaYEnCurva) {
  SetUpMy();
  for (const double radio : {0.0, 500.0}) {
    SCOPED_TRACE(radio);
    escribe_resultados(radio);
    posproceso_diafragmas_bj();
    const double F = desvio(radio > 0.0 ? radio : 200000.0);
    const auto m = momentos_apoyos();
    ASSERT_EQ(m.size(), 4u);  // two supports, two cases
    const double esperado[] = {(60 + F) * kDfgBrazo, (80 + F) * kDfgBrazo};
    for (int k = 0; k < 4; ++k)
      EXPECT_NEAR(m[k], esperado[k % 2], 0.002 * esperado[k % 2] + 0.01) << k;
  }
  EXPECT_NEAR(desvio(200000.0), 0.0151 * kDfgAla * kDfgFy / 110.0, 1e-9);
  EXPECT_DOUBLE_EQ(fuerza_desvio_diafragma_bj(20.0, -500.0, 320.0, 3550.0, 1.1),
                   std::fabs((20.0 / -500.0 + 0.015) * 320.0 * 3550.0 / 110.0));
}

// The listing of the fixture deck: header texts, the intermediate block with the spacing mark on
// the diaphragms near the supports only (10 m > Llim ≈ 5.3 m), the mid-span diaphragm taken from a
// bar of its own span (bar 3 of 4), and the forces of the candidate row with the greatest |My|.
TEST_F(DiafragmasEluBJ, ListadoDeLaObra) {
  SetUpMy();
  escribe_resultados();
  posproceso_diafragmas_bj();
  const auto l = lineas_texto("obra.DFG");
  ASSERT_GT(l.size(), 20u);
  const std::string titulo = "               ESFUERZOS CRÍTICOS EN DIAFRAGMAS Y MONTANTES";
  EXPECT_NE(std::find(l.begin(), l.end(), titulo), l.end());
  EXPECT_NE(std::find(l.begin(), l.end(), "   ELU: FLEXOCOMPRESIÓN DE DIAFRAGMAS."), l.end());
  EXPECT_NE(std::find(l.begin(), l.end(), "   1ª línea: Próximo a apoyo 1"), l.end());

  const auto b = bloque_intermedio();
  ASSERT_GE(b.size(), 12u);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i + 1);
    const std::string& p1 = b[4 * i];
    const std::string& p2 = b[4 * i + 1];
    const bool marca = i != 1;
    EXPECT_EQ(p1.ends_with(" # "), marca) << p1;
    EXPECT_EQ(p2.ends_with(" # "), marca) << p2;
    EXPECT_TRUE(p1.starts_with(i == 0 ? "     1" : "      ")) << p1;
    const auto c = dfg_campos(p1);
    ASSERT_GE(c.size(), 6u);
    EXPECT_EQ(c[i == 0 ? 2 : 1], "-77.00") << p1;  // N of the row with |My| = 40
    EXPECT_TRUE(b[4 * i + 3].empty());
  }
  EXPECT_TRUE(avisos().textos().empty());
}

// An element missing from an envelope: the message, and that girder's line is left out rather
// than another element's line taken for it.
TEST_F(DiafragmasEluBJ, ElementoQueFaltaSeOmite) {
  SetUpMy();
  nx_.erase(nx_.begin() + 1);  // girder 2 at support 1
  escribe_resultados();
  posproceso_diafragmas_bj();
  EXPECT_EQ(ultimo_aviso(), "No se ha calculado el diafragma 1");
  const auto m = momentos_apoyos();
  ASSERT_EQ(m.size(), 4u);
  const double F = desvio(200000.0);
  EXPECT_NEAR(m[0], (40 + F) * kDfgBrazo, 0.002 * (40 + F) * kDfgBrazo + 0.01);
  EXPECT_NEAR(m[2], (60 + F) * kDfgBrazo, 0.002 * (60 + F) * kDfgBrazo + 0.01);
}

// A span without intermediate diaphragms is not checked (nothing divides by zero).
TEST_F(DiafragmasEluBJ, VanoSinDiafragmasIntermedios) {
  cambia({{"[DIAFRAGMA INTERMEDIO BJ mm]", 5, "0"}});
  escribe_resultados();
  posproceso_diafragmas_bj();
  const auto b = bloque_intermedio();
  EXPECT_TRUE(b.empty());
  EXPECT_EQ(momentos_apoyos().size(), 4u);
  EXPECT_TRUE(avisos().textos().empty());
}

// A missing envelope: its message, and the listing holds its head only.
TEST_F(DiafragmasEluBJ, EnvolventeQueFalta) {
  const struct {
    std::string archivo, mensaje;
  } casos[] = {
      {"Nx_ELU.txt", "No se ha calculado la envolvente de Nx en ELU en formato .TXT"},
      {"Vz_ELU.txt", "No se ha calculado la envolvente de Vz en ELU en formato .TXT"},
      {"My_ELUDISTORSION.txt",
       "No se ha calculado la envolvente de My en ELUDISTORSION en formato .TXT"},
  };
  SetUpMy();
  escribe_resultados();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.archivo);
    escribe_resultados();
    std::filesystem::remove(host(out(c.archivo)));
    posproceso_diafragmas_bj();
    EXPECT_EQ(ultimo_aviso(), c.mensaje);
    const auto l = lineas_texto("obra.DFG");
    EXPECT_EQ(std::find(l.begin(), l.end(), "   DIAFRAGMAS DE APOYOS"), l.end());
    EXPECT_EQ(l.back(), "");
  }
}

// A post whose least N exceeds its buckling resistance is marked " * " on its "N  min" line; the
// "|M| max" line, with the N of the greatest shear, is not.
TEST_F(DiafragmasEluBJ, MarcaDeAxilDelMontante) {
  SetUpMy();
  nx_[1].secciones[0].n_min = -5000;  // girder 2 at support 1
  escribe_resultados();
  posproceso_diafragmas_bj();
  const auto l = lineas_texto("obra.DFG");
  std::vector<std::string> postes;
  for (const std::string& t : l)
    if (t.starts_with("                   N  min") || t.starts_with("                  |M| max"))
      postes.push_back(t);
  ASSERT_EQ(postes.size(), 4u);
  ASSERT_GE(postes[0].size(), 81u);
  EXPECT_EQ(postes[0].substr(78, 3), " * ") << postes[0];
  EXPECT_EQ(postes[1].substr(78, 3), "   ") << postes[1];
  EXPECT_EQ(postes[2].substr(78, 3), "   ") << postes[2];  // support 2 keeps -300
}
