// The program's example (data/ejemplos/matricial-no-lineal: an 8 m simply supported beam 0.30 x
// 0.60 in eight bars, 5 Ø20 at the bottom and 2 Ø12 at the top in the middle bars, 3 Ø20 at the
// bottom in the end bars, downward loads of 4.5, 10 and 15 kN/m over three phases) checked as a
// checking engineer would, with a section model written here: the section's dimensions, its bars
// and the stress-strain laws of its material files, integrated fibre by fibre.
// - Every strain plane the run lists integrates to the element's forces: a sagging moment has its
//   bottom fibres in tension.
// - The mid-span deflection after each phase agrees with the moment-curvature integration of the
//   same beam (virtual work over the curvatures of the sections under qx(L - x)/2), and lies
//   between the uncracked and the fully cracked beams.
// - The linear hypothesis of the same model gives the elastic beam's deflection, and the
//   envelope of its forces with 1.35 / 1.00 the statics of the beam times those factors.
// - The same beam loaded upwards (the hogging capacity, two Ø12, is about 56 kNm) has no plane in
//   equilibrium from phase 2 on: the run says which sections, and does not say it converged.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "common/envolventes_nl.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "common/tests/ayuda_sin_escritura.hpp"
#include "frame/nolineal/calculo_nl.hpp"
#include "frame/nolineal/envolventes_xmat.hpp"
#include "frame/nolineal/tests/ayuda_ejemplo_viga_nl.hpp"
#include "frame/nolineal/tests/ayuda_envolventes_nl.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/rigideces_vasmo.hpp"

namespace {

namespace fs = std::filesystem;
using namespace prueba_ejemplo_nl;

// The moment-curvature diagram of a section (N = 0) on a fine grid of curvatures, and its inverse.
struct DiagramaMomentoCurvatura {
  std::vector<double> k, M;
  explicit DiagramaMomentoCurvatura(const SeccionEjemplo& s) {
    for (int i = 0; i <= 200; ++i) {
      k.push_back(0.025 * i / 200);
      M.push_back(i == 0 ? 0.0 : s.momento_flexion_simple(k.back()));
    }
  }
  double curvatura(double m) const {
    for (std::size_t i = 1; i < k.size(); ++i)
      if (M[i] >= m) return k[i - 1] + (k[i] - k[i - 1]) * (m - M[i - 1]) / (M[i] - M[i - 1]);
    ADD_FAILURE() << "momento por encima del diagrama: " << m;
    return k.back();
  }
};

// Mid-span deflection [m] of the beam under q [kN/m] with the curvature law of each stretch
// (end bars 0-1 m and 7-8 m, middle 1-7 m): virtual work, the unit load at mid span, Simpson.
double flecha_centro(double q, const std::function<double(double, bool)>& curvatura) {
  auto tramo = [&](double a, double b, bool extremo) {
    const int n = 64;
    const double h = (b - a) / n;
    double s = 0;
    for (int i = 0; i <= n; ++i) {
      const double x = a + i * h;
      const double w = i == 0 || i == n ? 1 : (i % 2 ? 4 : 2);
      s += w * curvatura(q * x * (kLuz - x) / 2, extremo) * x / 2;
    }
    return s * h / 3;
  };
  return 2 * (tramo(0, 1, true) + tramo(1, kLuz / 2, false));
}

// Second moment [m4] of the section as a linear-elastic one of modulus Ec: uncracked, or with the
// concrete below the neutral axis left out.
double inercia_lineal(const SeccionEjemplo& s, double Ec, bool fisurada) {
  const double n = acero_ejemplo().modulo / Ec;
  double x = 0;
  if (fisurada) {
    double lo = 0, hi = kCanto;
    for (int i = 0; i < 80; ++i) {
      x = 0.5 * (lo + hi);
      double f = kAncho * x * x / 2;
      for (auto [z, a] : s.barras) f += (z < x ? n - 1 : n) * a * (x - z);
      (f > 0 ? hi : lo) = x;
    }
    double I = kAncho * x * x * x / 3;
    for (auto [z, a] : s.barras) I += (z < x ? n - 1 : n) * a * (z - x) * (z - x);
    return I;
  }
  double A = kAncho * kCanto, S = A * kCanto / 2;
  for (auto [z, a] : s.barras) {
    A += (n - 1) * a;
    S += (n - 1) * a * z;
  }
  const double y = S / A;
  double I = kAncho * std::pow(kCanto, 3) / 12 + kAncho * kCanto * std::pow(kCanto / 2 - y, 2);
  for (auto [z, a] : s.barras) I += (n - 1) * a * (z - y) * (z - y);
  return I;
}

std::vector<std::string> campos_linea(const std::string& l) {
  std::istringstream in(l);
  std::vector<std::string> r;
  for (std::string c; in >> c;) r.push_back(c);
  return r;
}

class EjemploNoLineal : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    prepara_ejemplo_nl(host("Obra"), sistema("Obra"));
  }
  void TearDown() override {
    limpia_ejemplo_nl();
    PruebaConCarpeta::TearDown();
  }
  std::vector<std::string> lineas(const std::string& nombre) const {
    return lineas_host(host("Obra/" + nombre));
  }
  // Mid-span (node 5) vertical displacement [m] of the accumulation block after phase n.
  double flecha_acumulada(int fase) const {
    bool en_bloque = false;
    for (const std::string& l : lineas("VigaBiApoyadaAcum.DES")) {
      if (l == " " + std::string(fase, '.')) en_bloque = true;
      const auto c = campos_linea(l);
      if (en_bloque && c.size() == 4 && c[0] == "5") return std::stod(c[2]);
    }
    ADD_FAILURE() << "sin bloque acumulado de la fase " << fase;
    return 0;
  }

  const SeccionEjemplo& vano_ = seccion_vano_ejemplo();
  const SeccionEjemplo& apoyo_ = seccion_apoyo_ejemplo();
};

TEST_F(EjemploNoLineal, CadaPlanoListadoIntegraALosEsfuerzosDelElemento) {
  const ResultadoNoLineal r = calcula_no_lineal(nullptr);
  ASSERT_TRUE(r.convergido);
  EXPECT_EQ(r.fase_sin_convergencia, 0);
  int filas = 0;
  for (int fase = 1; fase <= 3; ++fase) {
    // The phase totals: forces and planes summed over the phases so far, the centroid and the
    // extreme ordinates of the section.
    for (const std::string& l : lineas("VigaBiApoyada.Fase" + std::to_string(fase) + ".PlDefTot")) {
      const auto c = campos_linea(l);
      if (c.size() != 10 || !std::regex_match(c[0], std::regex("[0-9]+"))) continue;
      const int barra = std::stoi(c[0]);
      const double N = std::stod(c[2]), M = std::stod(c[3]);
      const double eps = std::stod(c[4]) / 1000, curv = std::stod(c[5]) / 1000;
      const SeccionEjemplo& s = barra == 1 || barra == 8 ? apoyo_ : vano_;
      const double zg = s.centroide();
      EXPECT_NEAR(std::stod(c[6]), zg, 0.0006) << l;
      // e(z) = eps + curv (z - zg), z downwards.
      double Ni = 0, Mi = 0, C = 0;
      s.esfuerzos(eps - curv * zg, curv, zg, Ni, Mi, &C);
      // The phase files give each phase's strain to 0.001 ‰ and the totals add them: what half
      // of that digit a phase changes is the listing's own resolution, allowed beside the 1 %.
      double Nr = 0, Mr = 0;
      s.esfuerzos(eps - curv * zg + fase * 0.5e-6, curv, zg, Nr, Mr);
      SCOPED_TRACE("fase " + std::to_string(fase) + ": " + l);
      EXPECT_NEAR(Mi, M, 0.01 * std::fabs(M) + std::fabs(Mr - Mi) + 0.005);
      EXPECT_NEAR(Ni, N, 0.01 * C + std::fabs(Nr - Ni) + 0.005);
      if (M > 10) {
        // Sagging: the bottom fibre stretched, the top one shortened.
        EXPECT_GT(eps + curv * (kCanto - zg), 0.0);
        EXPECT_LT(eps - curv * zg, 0.0);
      }
      ++filas;
    }
  }
  EXPECT_EQ(filas, 3 * 8 * 3);
}

TEST_F(EjemploNoLineal, FlechasDeCadaFaseSonLasDeLaIntegracionMomentoCurvatura) {
  ASSERT_TRUE(calcula_no_lineal(nullptr).convergido);
  const DiagramaMomentoCurvatura d_vano(vano_), d_apoyo(apoyo_);
  const double Ec = hormigon_ejemplo().modulo;
  // Fully cracked with the concrete's secant modulus at its peak stress (fcd at 2 ‰), stiffer
  // than any cracked section whose concrete stays below that strain.
  const double Ec_sec = 20000.0 / 0.002;
  auto lineal = [&](double E, bool fisurada) {
    const double EI_vano = E * inercia_lineal(vano_, E, fisurada);
    const double EI_apoyo = E * inercia_lineal(apoyo_, E, fisurada);
    return [=](double m, bool extremo) { return m / (extremo ? EI_apoyo : EI_vano); };
  };
  const double esperadas_mm[3] = {4.4, 14.4, 30.0};  // data/README's figures
  for (int fase = 1; fase <= 3; ++fase) {
    SCOPED_TRACE("fase " + std::to_string(fase));
    const double q = kCargaAcumulada[fase - 1];
    const double flecha = -flecha_acumulada(fase);  // v is upwards: the beam goes down
    const double mk = flecha_centro(q, [&](double m, bool extremo) {
      return (extremo ? d_apoyo : d_vano).curvatura(m);
    });
    EXPECT_NEAR(flecha, mk, 0.03 * mk);
    EXPECT_GT(flecha, flecha_centro(q, lineal(Ec, false)));
    EXPECT_LT(flecha, flecha_centro(q, lineal(Ec_sec, true)));
    EXPECT_NEAR(flecha * 1000, esperadas_mm[fase - 1], 0.05 * esperadas_mm[fase - 1]);
  }
}

TEST_F(EjemploNoLineal, LaHipotesisLinealDaLaFlechaDeLaVigaElastica) {
  ASSERT_TRUE(calcula_no_lineal(nullptr).convergido);
  // Table 1 (4.5 kN/m) solved linearly with the homogenised gross sections (E I = sum of each
  // material's modulus times its second moment about the homogenised centroid).
  auto EI = [&](const SeccionEjemplo& s) {
    const double zg = s.centroide();
    double r = hormigon_ejemplo().modulo *
               (kAncho * std::pow(kCanto, 3) / 12 + kAncho * kCanto * std::pow(kCanto / 2 - zg, 2));
    for (auto [z, a] : s.barras) r += acero_ejemplo().modulo * a * (z - zg) * (z - zg);
    return r;
  };
  const double EI_vano = EI(vano_), EI_apoyo = EI(apoyo_);
  const double esperada = flecha_centro(
      kCargaAcumulada[0], [&](double m, bool extremo) { return m / (extremo ? EI_apoyo : EI_vano); });
  double v = 0;
  for (const std::string& l : lineas("VigaBiApoyada.Hip1.DES")) {
    const auto c = campos_linea(l);
    if (c.size() == 5 && c[1] == "5") v = std::stod(c[3]);
  }
  EXPECT_NEAR(-v, esperada, 0.005 * esperada);
}

TEST_F(EjemploNoLineal, LasEnvolventesAplicanSusCoeficientesALaHipotesisLineal) {
  ASSERT_TRUE(calcula_no_lineal(nullptr).convergido);
  // ENV1: load table 1 (q = 4.5 kN/m) solved linearly, a permanent term of 1.35 / 1.00 over the
  // eight bars. The simply supported beam: V = -q L / 2 = -18 kN at the pin (+18 at the roller),
  // M = q L^2 / 8 = 36 kNm at mid span (the end of bar 4, the start of bar 5), N = 0 everywhere.
  const double q = kCargaAcumulada[0];
  const double V = q * kLuz / 2, M = q * kLuz * kLuz / 8;
  for (int k = 1; k <= 4; ++k) ASSERT_TRUE(genera_envolventes_xmat(k));
  EXPECT_TRUE(avisos().avisos.empty());

  const auto envolvente = [&](const char* sufijo) {
    return lineas("VigaBiApoyada.ENV1" + std::string(sufijo));
  };
  // Shear: a negative V takes 1.00 on Max and 1.35 on Min, a positive one the other way round.
  const auto cortantes = envolvente("-V");
  const LineaEnvolventeNL apoyo = linea_envolvente_nl(cortantes, 1, 1);
  EXPECT_NEAR(apoyo.max[1], -V, 0.006);          // -18.00
  EXPECT_NEAR(apoyo.min[1], -1.35 * V, 0.006);   // -24.30
  const LineaEnvolventeNL rodillo = linea_envolvente_nl(cortantes, 8, 3);
  EXPECT_NEAR(rodillo.max[1], 1.35 * V, 0.006);  // 24.30
  EXPECT_NEAR(rodillo.min[1], V, 0.006);         // 18.00
  // Moments about the reference fibre and about the centroid (the same in this analysis): the
  // sagging M takes 1.35 on Max and 1.00 on Min.
  for (const char* sufijo : {"-Mfr", "-Mcdg"})
    for (const auto& [b, s] : {std::pair{4, 3}, std::pair{5, 1}}) {
      SCOPED_TRACE(std::string(sufijo) + " barra " + std::to_string(b));
      const LineaEnvolventeNL centro = linea_envolvente_nl(envolvente(sufijo), b, s);
      espera_fuerzas_nl(centro.max, {0, 0, 1.35 * M, 1.35 * M}, "max");  // 48.60
      espera_fuerzas_nl(centro.min, {0, 0, M, M}, "min");                // 36.00
    }
  // No axial force anywhere, in any envelope: N = 0 takes 1.00 both ways.
  for (const char* sufijo : {"-N", "-V", "-Mfr", "-Mcdg"}) {
    const auto lineas_envolvente = lineas_envolvente_nl(envolvente(sufijo));
    EXPECT_EQ(lineas_envolvente.size(), 8u * 3u) << sufijo;
    for (const LineaEnvolventeNL& l : lineas_envolvente) {
      EXPECT_EQ(l.max[0], 0.0) << sufijo << " barra " << l.barra;
      EXPECT_EQ(l.min[0], 0.0) << sufijo << " barra " << l.barra;
    }
  }
  const LineaEnvolventeNL axil = linea_envolvente_nl(envolvente("-N"), 4, 3);
  espera_fuerzas_nl(axil.max, {0, 0, M, M}, "max");
  espera_fuerzas_nl(axil.min, {0, 0, M, M}, "min");
}

TEST_F(EjemploNoLineal, CargadaHaciaArribaLaFaseSinEquilibrioNoConverge) {
  // The example as it once was: every load upwards.
  std::string modelo = lee_bytes("Obra/VigaBiApoyada.XMAT");
  modelo = std::regex_replace(modelo, std::regex("\n10 +([0-9.]+) +([0-9.]+)"), "\n10 -$1 -$2");
  escribe_bytes("Obra/VigaBiApoyada.XMAT", modelo);
  const ResultadoNoLineal r = calcula_no_lineal(nullptr);
  EXPECT_FALSE(r.convergido);
  EXPECT_EQ(r.fase_sin_convergencia, 2);
  EXPECT_GT(r.secciones_sin_equilibrio, 0);
  // One box for all the sections, naming the first: its phase, bar, section, forces and the
  // largest moment it reaches, about the 56 kNm of two Ø12 (0.45 m lever arm at 435 MPa).
  const auto textos = avisos().textos();
  int cajas = 0;
  for (const std::string& t : textos) {
    if (t.find("no encuentra un plano de deformación en equilibrio") == std::string::npos) continue;
    ++cajas;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(
        t, m,
        std::regex("^Fase 2: la sección ([123]) de la barra ([0-9]+) .* M = (-[0-9.]+) kNm "
                   "acumulados desde la fase 1; el mayor momento que alcanza con ese axil es (-[0-9.]+) kNm\\. La fase no "
                   "converge \\(y [0-9]+ más\\)$")))
        << t;
    EXPECT_LT(std::stod(m[3]), std::stod(m[4]));
    EXPECT_NEAR(std::stod(m[4]), -2 * area_barra_ejemplo(0.012) * 434782.609 * 0.5, 8.0);
  }
  EXPECT_EQ(cajas, 1);
  // Nothing of phase 2 is presented as converged: no extreme strains, no accumulated block, and
  // its listing closes with the count of sections out of equilibrium.
  EXPECT_TRUE(fs::exists(host("Obra/VigaBiApoyada.Fase1.DefMaxMin")));
  EXPECT_FALSE(fs::exists(host("Obra/VigaBiApoyada.Fase2.DefMaxMin")));
  const std::string pldef = lee_bytes("Obra/VigaBiApoyada.PlDef");
  const auto fase2 = pldef.find("FASE: - 2 - ");
  ASSERT_NE(fase2, std::string::npos);
  const auto tras = pldef.substr(fase2);
  EXPECT_EQ(tras.find("CONVERGENCIA ALCANZADA"), std::string::npos);
  EXPECT_NE(tras.find("SECCIONES SIN EQUILIBRIO (NC): "), std::string::npos);
  for (const std::string& l : lineas("VigaBiApoyadaAcum.DES")) EXPECT_NE(l, " ..");
}

// The files of the job's folder and its subfolders, by their relative names.
std::vector<std::string> contenido_obra(const fs::path& obra) {
  std::vector<std::string> r;
  for (const auto& e : fs::recursive_directory_iterator(obra))
    r.push_back(e.path().lexically_relative(obra).generic_string());
  std::sort(r.begin(), r.end());
  return r;
}

// The run leaves beside the model its results and nothing else of its own.
TEST_F(EjemploNoLineal, ElCalculoDejaSusResultadosYNadaMas) {
  const std::vector<std::string> antes = contenido_obra(host("Obra"));
  ASSERT_TRUE(calcula_no_lineal(nullptr).convergido);
  std::string nuevos;
  for (const std::string& n : contenido_obra(host("Obra")))
    if (!std::binary_search(antes.begin(), antes.end(), n)) nuevos += n + " ";
  // The convergence tables and the time of the last solution; the model's listings, strain planes
  // and linear results, each phase's copies, the linear hypothesis's; the sections' restart
  // records.
  const std::string esperados =
      "Convergencia.DAT Convergencia.Fase1.DAT Convergencia.Fase2.DAT Convergencia.Fase3.DAT "
      "TiempoConv.AUX VigaBiApoyada.Coord VigaBiApoyada.DES VigaBiApoyada.DESPARC "
      "VigaBiApoyada.ESF VigaBiApoyada.Fase1.DES VigaBiApoyada.Fase1.DefMaxMin "
      "VigaBiApoyada.Fase1.ESF VigaBiApoyada.Fase1.PlDef VigaBiApoyada.Fase1.PlDefTot "
      "VigaBiApoyada.Fase1.REA VigaBiApoyada.Fase2.DES VigaBiApoyada.Fase2.DefMaxMin "
      "VigaBiApoyada.Fase2.ESF VigaBiApoyada.Fase2.PlDef VigaBiApoyada.Fase2.PlDefTot "
      "VigaBiApoyada.Fase2.REA VigaBiApoyada.Fase3.DES VigaBiApoyada.Fase3.DefMaxMin "
      "VigaBiApoyada.Fase3.ESF VigaBiApoyada.Fase3.PlDef VigaBiApoyada.Fase3.PlDefTot "
      "VigaBiApoyada.Fase3.REA VigaBiApoyada.HIP1.XDAT VigaBiApoyada.Hip1.DES "
      "VigaBiApoyada.Hip1.ESF VigaBiApoyada.Hip1.REA VigaBiApoyada.PlDef "
      "VigaBiApoyada.PlDefPrevio VigaBiApoyada.REA VigaBiApoyada.XDAT VigaBiApoyadaAcum.DES "
      "VigaBiApoyadaR.DB0 VigaBiApoyadaR.DB1 VigaBiApoyadaR.DB2 ";
  EXPECT_EQ(nuevos, esperados);
}

// Run as a user the folder refuses: a suite of its own, which CTest lists as skipped where
// the machine cannot switch user.
class EjemploNoLinealSinEscritura : public EjemploNoLineal {};

// A job folder the user cannot write into: the run stops at its first file, naming it with the
// cause in words, and the folder is as it was.
TEST_F(EjemploNoLinealSinEscritura, SinPermisoDeEscrituraSeDetieneEnElPrimerArchivo) {
  const std::vector<std::string> antes = contenido_obra(host("Obra"));
  quita_escritura(carpeta_);
  const auto visto = como_usuario_sin_escritura([] {
    std::string r;
    try {
      calcula_no_lineal(nullptr);
      r = "sin detención";
    } catch (const ErrorPeticion& e) {
      r = std::string("detenido: ") + e.what();
    }
    for (const std::string& t : avisos_registrados().textos()) r += "\naviso: " + t;
    return r;
  });
  devuelve_escritura(carpeta_);
  if (!visto) GTEST_SKIP() << "no se puede correr como un usuario sin privilegios";
  // Stopped after one message: the first file and the cause.
  EXPECT_EQ(visto->rfind("detenido: ", 0), 0u) << *visto;
  const std::size_t p = visto->find("\naviso: ");
  ASSERT_NE(p, std::string::npos) << *visto;
  EXPECT_EQ(visto->find("\naviso: ", p + 1), std::string::npos) << *visto;
  const std::string aviso = visto->substr(p + 9);
  EXPECT_NE(aviso.find("acceso denegado"), std::string::npos) << *visto;
  EXPECT_NE(aviso.find(ruta_pantalla(sistema("Obra"))), std::string::npos) << *visto;
  EXPECT_EQ(contenido_obra(host("Obra")), antes);
}

}  // namespace
