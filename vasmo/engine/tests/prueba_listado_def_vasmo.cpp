// The strains listing <job>.DEF of whole runs written only at load times and at the final time
// (**RESULTADOS_SI_T_CARGA 1) against the same runs written at every step (0): each time listed
// by the first is listed by the second with the same lines, its totals the run's own. Checked on
// a simply supported 10 m bar under its own weight (tests/data/formas_cerradas/flexion) against
// beam theory with the run's own deflections, and on the program's example job (data/ejemplos).

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/lstcondp.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "vasmo/engine/calculo_vasmo.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/tests/ayuda_calculo_vasmo.hpp"

namespace {

// Strain (1e-6) and curvature (1e-6/m) of one section in a block of the .DEF: its first line
// (the step's instantaneous increment) and its second line (the delayed increment), each with the
// totals after it.
struct SeccionDef {
  double inc_eps1 = 0, eps1 = 0, inc_k1 = 0, k1 = 0;
  double inc_eps2 = 0, eps2 = 0, inc_k2 = 0, k2 = 0;
};

// One time of the .DEF: its time as written, its lines and its sections by code (10 bar + i).
struct BloqueDef {
  std::string tiempo;
  std::vector<std::string> lineas;
  std::map<int, SeccionDef> secciones;
};

std::vector<double> numeros(const std::string& linea) {
  std::istringstream in(linea);
  std::vector<double> v;
  double x = 0;
  while (in >> x) v.push_back(x);
  return v;
}

// The blocks of a .DEF after its head: a line of six numbers opens a block (time, code and the
// first line's four values), one of five is the first line of another section, one of four the
// second line of the section before it.
std::vector<BloqueDef> lee_bloques_def(const std::string& bytes) {
  std::vector<BloqueDef> bloques;
  std::istringstream in(bytes);
  std::string linea;
  int guiones = 0;
  bool titulo = false;
  SeccionDef* seccion = nullptr;
  while (std::getline(in, linea)) {
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    if (guiones < 2) {
      titulo = titulo || linea == "DEFORMACIONES";
      if (titulo && linea == std::string(80, '-')) ++guiones;
      continue;
    }
    if (linea.empty()) continue;
    const std::vector<double> v = numeros(linea);
    if (v.size() == 6) {
      bloques.push_back({linea.substr(0, 8), {}, {}});
      while (bloques.back().tiempo.front() == ' ') bloques.back().tiempo.erase(0, 1);
    }
    EXPECT_FALSE(bloques.empty()) << linea;
    if (bloques.empty()) return bloques;
    BloqueDef& b = bloques.back();
    b.lineas.push_back(linea);
    if (v.size() == 6 || v.size() == 5) {
      const std::size_t i = v.size() - 5;
      seccion = &b.secciones[static_cast<int>(v[i])];
      *seccion = {v[i + 1], v[i + 2], v[i + 3], v[i + 4]};
    } else if (v.size() == 4 && seccion != nullptr) {
      seccion->inc_eps2 = v[0];
      seccion->eps2 = v[1];
      seccion->inc_k2 = v[2];
      seccion->k2 = v[3];
      seccion = nullptr;
    } else {
      ADD_FAILURE() << "línea que no es del listado: " << linea;
    }
  }
  return bloques;
}

// Vertical displacement (m) of a node at every time of the .DES, by the time as written.
std::map<std::string, double> flechas_des(const std::string& bytes, int nudo) {
  std::map<std::string, double> v;
  std::istringstream in(bytes);
  std::string linea;
  while (std::getline(in, linea)) {
    const std::vector<double> x = numeros(linea);
    if (x.size() == 5 && x[1] == nudo) {
      std::istringstream campos(linea);
      std::string t;
      campos >> t;
      v[t] = x[3];
    }
  }
  return v;
}

// A listing after its head (the row of dashes under its units), which names the job's folder.
std::string cuerpo(const std::string& bytes) {
  const std::string guiones = std::string(80, '-') + "\r\n";
  const auto p = bytes.rfind(guiones);
  EXPECT_NE(p, std::string::npos);
  return p == std::string::npos ? bytes : bytes.substr(p + guiones.size());
}

// Every block listed only at load times is the every-step listing's block of the same time, line
// for line; the every-step listing has more of them.
void comprueba_mismos_bloques(const std::vector<BloqueDef>& en_cargas,
                              const std::vector<BloqueDef>& cada_paso) {
  std::map<std::string, const BloqueDef*> por_tiempo;
  for (const BloqueDef& b : cada_paso) por_tiempo[b.tiempo] = &b;
  ASSERT_EQ(por_tiempo.size(), cada_paso.size()) << "dos bloques con el mismo tiempo";
  ASSERT_FALSE(en_cargas.empty());
  EXPECT_GT(cada_paso.size(), en_cargas.size() + 5);
  EXPECT_EQ(en_cargas.back().tiempo, cada_paso.back().tiempo);
  for (const BloqueDef& b : en_cargas) {
    const auto otro = por_tiempo.find(b.tiempo);
    ASSERT_NE(otro, por_tiempo.end()) << "t = " << b.tiempo;
    EXPECT_EQ(b.lineas, otro->second->lineas) << "t = " << b.tiempo;
  }
}

// The lines of a listing written at load times are lines of the every-step one, in its order.
void comprueba_lineas_en_orden(const std::string& en_cargas, const std::string& cada_paso,
                               const std::string& archivo) {
  std::istringstream a(cuerpo(en_cargas));
  std::istringstream b(cuerpo(cada_paso));
  std::string la, lb;
  int n = 0;
  while (std::getline(a, la)) {
    ++n;
    bool hallada = false;
    while (!hallada && std::getline(b, lb)) hallada = lb == la;
    if (!hallada) {
      ADD_FAILURE() << archivo << ", línea " << n << " que el listado de cada paso no tiene: " << la;
      return;
    }
  }
  EXPECT_GT(n, 10) << archivo;
}

const std::string kEnCargas = "**RESULTADOS_SI_T_CARGA\r\n1";
const std::string kCadaPaso = "**RESULTADOS_SI_T_CARGA\r\n0";

class ListadoDef : public PruebaCalculoVasmo {
 protected:
  // The job copied into the folder `sub` of the test's folder with the output setting given, and
  // set as "Abrir" leaves it.
  void prepara(const std::filesystem::path& origen, const std::string& obra,
               const std::vector<std::string>& extensiones, const std::string& sub,
               const std::string& ajuste) {
    std::filesystem::create_directories(host(sub));
    for (const std::string& ext : extensiones) {
      std::string bytes = lee_bytes_host(origen / (obra + ext));
      if (ext == ".VMR") {
        const auto p = bytes.find(kEnCargas + "\r\n");
        EXPECT_NE(p, std::string::npos);
        if (p != std::string::npos) bytes.replace(p, kEnCargas.size(), ajuste);
      }
      escribe_bytes(sub + "/" + obra + ext, bytes);
    }
    reinicia_modelo_vasmo();
    ArchivoVmr = sistema(sub + "\\" + obra + ".VMR");
    CarpetaVmr = sistema(sub) + "\\";
    NombreVmr = obra;
    TituloObra = sistema(sub + "\\" + obra);
  }
  static std::string lee_bytes_host(const std::filesystem::path& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  void sin_avisos() {
    for (const std::string& t : avisos().textos()) ADD_FAILURE() << t;
  }
};

// The bar: 10 m between a pin (node 1) and a roller (node 3), two bars of 5 m, section 50 x 100
// cm, 1.25 t/m of its own weight from day 28 to day 10000. Statically determinate, so its moment
// stays M(x) = q x (L - x)/2 and creep only scales the curvature, which keeps the parabola of the
// moment: the midspan curvature is κ = M/(EI) with EI of the elastic deflection
// δ = 5 q L^4/(384 EI), times the creep factor δ(t)/δ(28) of the run's deflections; at quarter
// span κ is 3/4 of it (M = q·2.5·7.5/2 against q·5·5/2) and at the supports 0.
TEST_F(ListadoDef, LaVigaListadaEnLosTiemposDeCargaDaLosTotalesDeCadaPaso) {
  constexpr double L = 10.0, q = 1.25;  // m, t/m
  const auto origen = std::filesystem::path(DATOS_PRUEBA) / "formas_cerradas";
  const std::vector<std::string> ext = {".VMR", ".MTA", "1.hip"};
  prepara(origen, "flexion", ext, "cargas", kEnCargas);
  calcula_vasmo_opcion(nullptr, nullptr);
  sin_avisos();
  const auto en_cargas = lee_bloques_def(lee_bytes("cargas/flexion.DEF"));
  prepara(origen, "flexion", ext, "pasos", kCadaPaso);
  calcula_vasmo_opcion(nullptr, nullptr);
  sin_avisos();
  const auto cada_paso = lee_bloques_def(lee_bytes("pasos/flexion.DEF"));
  comprueba_mismos_bloques(en_cargas, cada_paso);

  const auto flechas = flechas_des(lee_bytes("pasos/flexion.DES"), 2);
  ASSERT_EQ(flechas_des(lee_bytes("cargas/flexion.DES"), 2), flechas);
  ASSERT_TRUE(flechas.count("28.00"));
  const double d28 = -flechas.at("28.00");
  const double EI = 5 * q * std::pow(L, 4) / (384 * d28);
  const double kappa_elastica = q * L * L / 8 / EI * 1e6;  // 1e-6/m
  // The instantaneous curvature of the load, on the first line of the first block; within 0.2 %
  // here and below, the deflections being listed to the µm.
  EXPECT_NEAR(cada_paso.front().secciones.at(13).inc_k1, kappa_elastica, 0.002 * kappa_elastica);

  for (const auto* listado : {&en_cargas, &cada_paso}) {
    for (const BloqueDef& b : *listado) {
      SCOPED_TRACE("t = " + b.tiempo);
      ASSERT_TRUE(flechas.count(b.tiempo));
      const double kappa = kappa_elastica * -flechas.at(b.tiempo) / d28;
      const auto& s = b.secciones;
      ASSERT_EQ(s.size(), 6u);
      for (int centro : {13, 21}) EXPECT_NEAR(s.at(centro).k2, kappa, 0.002 * kappa);
      for (int cuarto : {12, 22}) EXPECT_NEAR(s.at(cuarto).k2, 0.75 * kappa, 0.002 * kappa);
      for (int apoyo : {11, 23}) EXPECT_EQ(s.at(apoyo).k2, 0.0);
    }
  }
  // The final midspan curvature, 2.7 times the elastic one by creep.
  EXPECT_NEAR(en_cargas.back().secciones.at(13).k2, 280.6, 0.1);
  EXPECT_NEAR(en_cargas.back().secciones.at(13).k2 / kappa_elastica, 2.70, 0.01);
}

// The program's example jobs as shipped, with results at load times, and with every step listed;
// the menu's run, as a user starts it. "vasmo": a continuous beam of two 10 m spans cast in two
// phases, loaded at days 28 and 90; "vasmo-postesada": the same beam post-tensioned at day 28.
TEST_F(ListadoDef, LosEjemplosListadosEnLosTiemposDeCargaDanLosTotalesDeCadaPaso) {
  const std::vector<std::string> archivos = {".VMR", ".MTA", "1.hip", "2.hip"};
  for (const std::string ejemplo : {"vasmo", "vasmo-postesada"}) {
    SCOPED_TRACE(ejemplo);
    const auto origen = std::filesystem::path(RAIZ_FUENTES) / "data/ejemplos" / ejemplo;
    const std::string cargas = ejemplo + "/cargas/viga";
    const std::string pasos = ejemplo + "/pasos/viga";
    prepara(origen, "viga", archivos, ejemplo + "/cargas", kEnCargas);
    calcula_vasmo_menu(nullptr, nullptr, nullptr);
    sin_avisos();
    prepara(origen, "viga", archivos, ejemplo + "/pasos", kCadaPaso);
    calcula_vasmo_menu(nullptr, nullptr, nullptr);
    sin_avisos();
    const auto en_cargas = lee_bloques_def(lee_bytes(cargas + ".DEF"));
    comprueba_mismos_bloques(en_cargas, lee_bloques_def(lee_bytes(pasos + ".DEF")));
    // Its times: the ends of the steps that start at the loads of days 28 and 90, and the final
    // time; the steps between them are not listed.
    std::vector<std::string> tiempos;
    for (const BloqueDef& b : en_cargas) tiempos.push_back(b.tiempo);
    EXPECT_EQ(tiempos, (std::vector<std::string>{"28.50", "90.50", "10000.00"}));
    // The other listings: the stresses and characteristics at the times listed are those of the
    // every-step run; displacements, forces and reactions are listed at every step either way.
    for (const std::string ext : {".CAR", ".SIG", ".ACT"}) {
      if (std::filesystem::exists(host(cargas + ext)) || std::filesystem::exists(host(pasos + ext)))
        comprueba_lineas_en_orden(lee_bytes(cargas + ext), lee_bytes(pasos + ext), ext);
    }
    for (const std::string ext : {".DES", ".ESF", ".REA", ".INCESF"})
      EXPECT_EQ(cuerpo(lee_bytes(cargas + ext)), cuerpo(lee_bytes(pasos + ext))) << ext;
  }
}

}  // namespace
