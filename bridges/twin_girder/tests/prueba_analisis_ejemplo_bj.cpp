// The frame-program tables of the example job (data/ejemplos/bijacena, written by
// scripts/ejemplos/resultados_bijacena.py) against a hand calculation of one case: the dead load,
// 23 kN/m on each girder, on the time-zero composite girder of three spans 36 + 48 + 36 m
// analysed cracked. Over 15 % of each span on each side of the two piers the girder has the
// cracked section listed for the pier's station; elsewhere each bar has the mean of its two
// stations' listed sections, or the one of its station outside the zone. The stiffnesses are
// read from the example's section listing KMS.OUT ("ELST0VIGA", the one the program's stiffness
// check compares with its section tables). The pier moments are the two unknowns of the
// flexibility method over three simply supported spans, its integrals by Simpson's rule on each
// piece of constant EI (exact for these integrands), not the displacement method of the script.
// Moments in kN m, sagging positive; x along the deck from the first abutment, m.

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

const fs::path kEjemploAe = fs::path(RAIZ_FUENTES) / "data" / "ejemplos" / "bijacena";

constexpr std::array<double, 3> kLucesAe = {36.0, 48.0, 36.0};
constexpr int kDivisionesAe = 6;
constexpr double kCargaMuertaAe = 23.0;   // kN/m on each girder
constexpr double kZonaFisuradaAe = 0.15;  // of the span, on each side of a pier
// The listing writes EI with six significant figures and the tables moments to 0.01 kN m.
constexpr double kToleranciaAe = 0.05;

std::vector<std::string> palabras_ae(const std::string& linea) {
  std::istringstream s(linea);
  std::vector<std::string> v;
  for (std::string p; s >> p;) v.push_back(p);
  return v;
}

// EI (kN m2) of girder 1's sections "ELST0VIGA1SEC<j>", j = 1 .. 19, from KMS.OUT.
std::map<int, double> rigideces_listado_ae() {
  std::ifstream f(kEjemploAe / "viaducto.K4P" / "RES" / "KMS.OUT");
  std::map<int, double> ei;
  const std::string prefijo = "ELST0VIGA1SEC";
  for (std::string l; std::getline(f, l);) {
    const std::vector<std::string> p = palabras_ae(l);
    if (p.size() == 6 && p[0].rfind(prefijo, 0) == 0)
      ei[std::stoi(p[0].substr(prefijo.size()))] = std::stod(p[5]);
  }
  return ei;
}

// My of the moments table of `caso` (the rich-text table whose case line names it), keyed by
// bar label and the section's distance as written ("0.00", "8.00").
std::map<std::pair<std::string, std::string>, double> momentos_caso_ae(const std::string& caso) {
  std::map<std::pair<std::string, std::string>, double> my;
  for (const fs::directory_entry& e : fs::directory_iterator(kEjemploAe / "viaducto.K4P" / "OUT")) {
    std::ifstream f(e.path());
    std::vector<std::string> lineas;
    for (std::string l; std::getline(f, l);) {
      if (!l.empty() && l.back() == '\r') l.pop_back();
      lineas.push_back(l);
    }
    if (lineas.size() < 8 || lineas[3] != "RESULTS: MOMENTS\\par" ||
        lineas[5] != "Load case: " + caso + "\\par")
      continue;
    std::string barra;
    for (const std::string& l : lineas) {
      if (l.rfind("\\tab ", 0) != 0) continue;
      const std::vector<std::string> p = palabras_ae(l.substr(5, l.size() - 5 - 4));
      if (p.size() == 9) {
        barra = p[0];
        my[{barra, p[2]}] = std::stod(p[7]);
      } else if (p.size() == 7) {
        my[{barra, p[0]}] = std::stod(p[5]);
      }
    }
  }
  return my;
}

// A piece of the girder with constant EI.
struct TramoAe {
  double x0, x1, ei;
};

// The pieces of the cracked girder from the stations' EI (station j at index j).
std::vector<TramoAe> tramos_fisurados_ae(const std::map<int, double>& ei) {
  std::vector<double> x = {0.0};
  for (double L : kLucesAe)
    for (int k = 1; k <= kDivisionesAe; ++k) x.push_back(x.back() + L / kDivisionesAe);
  // Cracked zones (start, end, pier station).
  const double p1 = kLucesAe[0], p2 = kLucesAe[0] + kLucesAe[1];
  const std::array<std::array<double, 3>, 2> zonas = {
      {{p1 - kZonaFisuradaAe * kLucesAe[0], p1 + kZonaFisuradaAe * kLucesAe[1], 7},
       {p2 - kZonaFisuradaAe * kLucesAe[1], p2 + kZonaFisuradaAe * kLucesAe[2], 13}}};
  auto zona = [&](double xx) {
    for (const auto& z : zonas)
      if (z[0] < xx && xx < z[1]) return static_cast<int>(z[2]);
    return 0;
  };
  std::vector<double> cortes = x;
  for (const auto& z : zonas) {
    cortes.push_back(z[0]);
    cortes.push_back(z[1]);
  }
  std::sort(cortes.begin(), cortes.end());
  std::vector<TramoAe> t;
  for (std::size_t k = 0; k + 1 < cortes.size(); ++k) {
    const double a = cortes[k], b = cortes[k + 1];
    if (const int pila = zona((a + b) / 2.0)) {
      t.push_back({a, b, ei.at(pila)});
      continue;
    }
    std::size_t barra = 0;
    while (x[barra + 1] <= a) ++barra;
    double suma = 0.0;
    int n = 0;
    for (std::size_t j : {barra, barra + 1})
      if (zona(x[j]) == 0) {
        suma += ei.at(static_cast<int>(j) + 1);
        ++n;
      }
    t.push_back({a, b, suma / n});
  }
  return t;
}

struct MomentosAe {
  double apoyo_b, apoyo_c, centro_vano_2;
};

// Flexibility method: the pier moments X_B, X_C make the rotations continuous,
// f X = -delta, f_ij = integral of m_i m_j / EI, delta_i = integral of m_i M0 / EI.
MomentosAe flexibilidad_ae(const std::vector<TramoAe>& tramos, double w) {
  const double xb = kLucesAe[0], xc = kLucesAe[0] + kLucesAe[1];
  const double xd = xc + kLucesAe[2];
  auto m0 = [&](double x) {
    const double a = x <= xb ? 0.0 : (x <= xc ? xb : xc);
    const double b = x <= xb ? xb : (x <= xc ? xc : xd);
    return w * (x - a) * (b - x) / 2.0;
  };
  auto mb = [&](double x) {
    return x <= xb ? x / xb : (x <= xc ? (xc - x) / (xc - xb) : 0.0);
  };
  auto mc = [&](double x) {
    return x <= xb ? 0.0 : (x <= xc ? (x - xb) / (xc - xb) : (xd - x) / (xd - xc));
  };
  auto integral = [&](const std::function<double(double)>& f) {
    double s = 0.0;
    for (const TramoAe& t : tramos)
      s += (t.x1 - t.x0) / 6.0 * (f(t.x0) + 4.0 * f((t.x0 + t.x1) / 2.0) + f(t.x1)) / t.ei;
    return s;
  };
  const double fbb = integral([&](double x) { return mb(x) * mb(x); });
  const double fcc = integral([&](double x) { return mc(x) * mc(x); });
  const double fbc = integral([&](double x) { return mb(x) * mc(x); });
  const double db = integral([&](double x) { return mb(x) * m0(x); });
  const double dc = integral([&](double x) { return mc(x) * m0(x); });
  const double det = fbb * fcc - fbc * fbc;
  const double Xb = (-db * fcc + dc * fbc) / det;
  const double Xc = (-dc * fbb + db * fbc) / det;
  const double L2 = kLucesAe[1];
  return {Xb, Xc, w * L2 * L2 / 8.0 + (Xb + Xc) / 2.0};
}

TEST(AnalisisEjemploBJ, LaCargaMuertaDelEjemploEsLaDeUnaVigaContinuaFisuradaSobreLasPilas) {
  const std::map<int, double> ei = rigideces_listado_ae();
  ASSERT_EQ(ei.size(), 19u) << "KMS.OUT sin las 19 secciones ELST0VIGA1";
  const MomentosAe m = flexibilidad_ae(tramos_fisurados_ae(ei), kCargaMuertaAe);
  const auto tabla = momentos_caso_ae("CargaMuerta");
  ASSERT_FALSE(tabla.empty()) << "sin la tabla de momentos CargaMuerta";

  struct Caso {
    const char* que;
    const char* barra;
    const char* distancia;
    double esperado;
  };
  const Caso casos[] = {
      {"viga 1, pila 1", "101006", "6.00", m.apoyo_b},
      {"viga 1, centro del vano 2", "101009", "8.00", m.centro_vano_2},
      {"viga 2, pila 2", "102012", "8.00", m.apoyo_c},
      {"viga 2, centro del vano 2", "102010", "0.00", m.centro_vano_2},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    const auto it = tabla.find({c.barra, c.distancia});
    ASSERT_NE(it, tabla.end());
    EXPECT_NEAR(it->second, c.esperado, kToleranciaAe);
  }
}

}  // namespace
