// The example job of the program folder (data/ejemplos/zevu) through its pre-process and both
// time-dependent runs, its deck models checked against the statics of the dead load and against a
// beam line. The dead load of the job is 0.2 t/m2 of surfacing over the 12 m deck plus two
// barriers of 0.15 t/m, 2.7 t/m, on spans of 40 + 50 + 40 m: its reactions sum to
// 2.7 × 130 = 351 t in either model. The moment over the first pier, from the end reaction R1 of
// the dead-load step as M = R1·40 − 2.7·40²/2, is checked against a continuous beam of the same
// spans whose stiffness is the one the pre-process lists for the sections the model carries: the
// effective sections ("EFBR.RES"), and in the cracked model the cracked effective sections
// ("EFFS.RES") over the bars next to each pier (8 m of span 1 and 10 m of span 2 beside the first
// pier), each deck bar's second moment varying linearly from its start to its end. The beam is
// solved by the force method on the two pier reactions, the flexibilities integrated by Simpson's
// rule. The time-dependent model takes the concrete's modulus at the day of the dead load, not the
// listing's: the two agree within 1.5 %.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/inicio.hpp"
#include "bridges/composite/leyes_seccion_mixta.hpp"
#include "bridges/composite/tests/ayuda_posproceso.hpp"
#include "bridges/composite/ventanas/tests/ayuda_arranque_zevu.hpp"
#include "bridges/composite/ventanas/preproceso_zevu.hpp"
#include "bridges/composite/ventanas/ventana_zevu.hpp"
#include "common/avisos.hpp"
#include "common/ruta.hpp"
#include "ui/aplicacion.hpp"
#include "ui/servicios.hpp"
#include "vasmo/engine/calculo_vasmo.hpp"
#include "vasmo/engine/trabajo_vasmo.hpp"

namespace {

namespace fs = std::filesystem;
using namespace bridges::composite;

constexpr double em_kMuerta = 0.2 * 12.0 + 2 * 0.15;  // t/m
const std::vector<double> em_kLuces = {40.0, 50.0, 40.0};
constexpr int em_kDivisiones = 10;
// The dead load's time: 0.25·(2 steel phases + 1) + 10 days after the last deck-slab phase (55).
constexpr double em_kTiempoCargasMuertas = 0.75 + 10.0 + 55.0;

// The vertical reaction of every support node in the block of time t of a ".REA" file.
std::map<int, double> em_reacciones(const fs::path& rea, double t) {
  std::ifstream f(rea);
  std::ostringstream cabeza;
  cabeza.setf(std::ios::fixed);
  cabeza.precision(2);
  cabeza << "Tiempo: " << t << " d";
  std::map<int, double> r;
  std::string linea;
  while (std::getline(f, linea) && linea.rfind(cabeza.str(), 0) != 0) {
  }
  while (std::getline(f, linea)) {
    std::istringstream in(linea);
    std::string nudo;
    double n = 0.0, v = 0.0;
    if (!(in >> nudo >> n >> v)) {
      if (!r.empty()) break;
      continue;
    }
    r[std::stoi(nudo)] = v;
  }
  return r;
}

// Second moment Iy (E-02 m4) of every deck bar's start and end in a characteristics table of the
// effective sections: (span, bar, "ini" / "fin") → Iy.
std::map<std::tuple<int, int, std::string>, double> em_inercias(const fs::path& tabla) {
  std::map<std::tuple<int, int, std::string>, double> r;
  std::ifstream f(tabla);
  std::string linea;
  while (std::getline(f, linea)) {
    std::istringstream in(linea);
    int vano = 0, barra = 0;
    double cdg = 0.0, area = 0.0, iy = 0.0, iz = 0.0, ix = 0.0;
    std::string lado;
    if (in >> vano >> barra >> cdg >> area >> iy >> iz >> ix >> lado &&
        (lado.rfind("ini", 0) == 0 || lado.rfind("fin", 0) == 0))
      r[{vano, barra, lado.substr(0, 3)}] = iy;
  }
  return r;
}

// Moment over the first interior support (m·t, hogging negative) of a continuous beam of three
// spans on simple supports under the uniform load q, with stiffness ei(x): the beam without its
// two interior supports carries M0 = q x (L − x)/2; unit forces at the supports, m_i; the
// interior reactions X make the deflections there vanish, Σ_j f_ij X_j = −f_i0 with
// f_ij = ∫ m_i m_j / EI dx.
double em_momento_pila(const std::function<double(double)>& ei, double q,
                       const std::vector<double>& luces) {
  const double L = luces[0] + luces[1] + luces[2];
  const double a[2] = {luces[0], luces[0] + luces[1]};
  const auto m = [&](int i, double x) {
    return x <= a[i] ? (L - a[i]) * x / L : a[i] * (L - x) / L;
  };
  const auto m0 = [&](double x) { return q * x * (L - x) / 2.0; };
  constexpr int kIntervalos = 13000;  // 1 cm
  const double h = L / kIntervalos;
  double f[2][2] = {{0, 0}, {0, 0}}, f0[2] = {0, 0};
  for (int k = 0; k <= kIntervalos; ++k) {
    const double x = k * h;
    const double w = (k == 0 || k == kIntervalos ? 1.0 : (k % 2 ? 4.0 : 2.0)) * h / 3.0 / ei(x);
    for (int i = 0; i < 2; ++i) {
      f0[i] += w * m(i, x) * m0(x);
      for (int j = 0; j < 2; ++j) f[i][j] += w * m(i, x) * m(j, x);
    }
  }
  const double det = f[0][0] * f[1][1] - f[0][1] * f[1][0];
  const double x1 = (-f0[0] * f[1][1] + f0[1] * f[0][1]) / det;
  const double x2 = (-f0[1] * f[0][0] + f0[0] * f[1][0]) / det;
  return m0(a[0]) + x1 * m(0, a[0]) + x2 * m(1, a[0]);
}

// The program's start-up and the section engine's current section, as the run leaves them, are
// put back for the tests that follow.
class em_EjemploModelos : public zevu_ObraArrancable {};

TEST_F(em_EjemploModelos, LaCargaMuertaDelEjemploSumaSuPesoYFlectaComoSuVigaContinua) {
  const fs::path carpeta = host("ejemplo");
  fs::copy(fs::path(RAIZ_FUENTES) / "data/ejemplos/zevu", carpeta, fs::copy_options::recursive);
  app::arranca_programa();
  CarpetaPrograma = ruta_sistema(fs::path(RAIZ_FUENTES) / "data");
  avisos_registrados().limpia();
  QVpZEVU1Form1->Show();
  ui::servicios_registrados().archivos.push_back(ruta_sistema(carpeta / "obra.CPA"));
  QVpZEVU1Form1->Abrir1->Click();
  QVpZEVU1Form1->Ejecutar1->Click();
  ASSERT_EQ(avisos_registrados().textos(), std::vector<std::string>{kFinPreprocesoZevu});
  const std::string titulo = TituloObra;
  for (const char* modelo : {"obraNF.$VM/obraN.VMR", "obraF.$VM/obraF.VMR"}) {
    fija_trabajo_vasmo(ruta_sistema(carpeta / modelo));
    calcula_vasmo_opcion(nullptr, nullptr);
  }
  TituloObra = titulo;
  ASSERT_EQ(avisos_registrados().textos(), std::vector<std::string>{kFinPreprocesoZevu});

  const auto brutas = em_inercias(carpeta / "obraEFBR.RES");
  const auto fisuradas = em_inercias(carpeta / "obraEFFS.RES");
  ASSERT_EQ(brutas.size(), 60u);
  ASSERT_EQ(fisuradas.size(), 60u);
  for (const bool fisurado : {false, true}) {
    SCOPED_TRACE(fisurado ? "modelo fisurado" : "modelo no fisurado");
    const std::map<int, double> r = em_reacciones(
        carpeta / (fisurado ? "obraF.$VM/obraF.REA" : "obraNF.$VM/obraN.REA"),
        em_kTiempoCargasMuertas);
    ASSERT_EQ(r.size(), 4u);
    double suma = 0.0;
    for (const auto& [nudo, v] : r) suma += v;
    const double peso = em_kMuerta * (em_kLuces[0] + em_kLuces[1] + em_kLuces[2]);  // 351 t
    EXPECT_NEAR(suma, peso, 1e-4 * peso);

    const auto ei = [&](double x) {
      int vano = 1;
      double desde = 0.0;
      while (vano < 3 && x > desde + em_kLuces[vano - 1]) {
        desde += em_kLuces[vano - 1];
        ++vano;
      }
      const double largo = em_kLuces[vano - 1] / em_kDivisiones;
      const int barra = std::min(em_kDivisiones, static_cast<int>((x - desde) / largo) + 1);
      const double u = (x - desde) / largo - (barra - 1);
      const bool junto_a_pila =
          (vano < 3 && barra >= em_kDivisiones - 1) || (vano > 1 && barra <= 2);
      const auto& tabla = fisurado && junto_a_pila ? fisuradas : brutas;
      return (1.0 - u) * tabla.at({vano, barra, "ini"}) + u * tabla.at({vano, barra, "fin"});
    };
    const double viga = em_momento_pila(ei, em_kMuerta, em_kLuces);
    const double modelo = r.at(1) * em_kLuces[0] - em_kMuerta * em_kLuces[0] * em_kLuces[0] / 2.0;
    EXPECT_NEAR(modelo, viga, 0.015 * std::fabs(viga));
  }
}

}  // namespace
