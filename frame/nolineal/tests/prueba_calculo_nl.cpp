// The phased non-linear run on simply supported beams of ten bars, built from a model file and the
// section fixtures of data/calculo (a 0.30 x 0.50 reinforced rectangle, 3 bars of 16 mm at depth
// 0.45; elastic concrete of 3e7 kN/m2 carrying 3000 kN/m2 in tension, steel of 2e8 kN/m2):
// all-linear bars against the beam formula, the reinforced beam between its uncracked and fully
// cracked deflections, the iteration limit, the total-load naming, the pre-deformations and the
// refusals (missing forces of a bar, empty section slot).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/envolventes_nl.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "frame/nolineal/calculo_nl.hpp"
#include "frame/nolineal/lectura_xmat.hpp"
#include "frame/nolineal/tests/ayuda_calculo_nl.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/rigideces_vasmo.hpp"

namespace {

namespace fs = std::filesystem;

constexpr double kL = 6.0;   // span [m]
constexpr double kQ = 20.0;  // downward load [kN/m]
constexpr double kE = 3e7;   // reference modulus [kN/m2]
constexpr int kBarras = 10;
constexpr int kCentro = kBarras / 2 + 1;  // midspan node

// Homogenised properties of the fixture section (steel weighted by 2e8 / 3e7, no hole).
struct Seccion {
  double b = 0.3, h = 0.5, d = 0.45;
  double As = 3 * M_PI * 0.016 * 0.016 / 4;
  double n = 2e8 / kE;
  double A() const { return b * h + n * As; }
  double ycdg() const { return (b * h * h / 2 + n * As * d) / A(); }
  // State I: uncracked transformed inertia about its centroid.
  double I_I() const {
    const double y = ycdg();
    return b * h * h * h / 12 + b * h * (h / 2 - y) * (h / 2 - y) + n * As * (d - y) * (d - y);
  }
  // State II: concrete in tension left out, neutral axis from b x^2 / 2 = n As (d - x).
  double I_II() const {
    const double a = b / 2, c = n * As;
    const double x = (-c + std::sqrt(c * c + 4 * a * c * d)) / (2 * a);
    return b * x * x * x / 3 + c * (d - x) * (d - x);
  }
};

double flecha(double I) { return 5 * kQ * std::pow(kL, 4) / (384 * kE * I); }

struct Opciones {
  std::string fases;  // "[NFASES CARGA]" line, empty: no block
  std::string tolerancias = "0.00001 0.0000001 50";
  std::vector<std::string> tolerancias_extra = {"0"};
  bool lineales = false;
  std::string codigos = "AIE";  // section slots the model sets
  std::vector<std::string> cargas = {"1\r\n5 20 S 1 - 10"};
  std::vector<std::string> cargas_nudos;
  std::string seccion = "RC30x50";          // the section of every slot
  bool girada = false;                      // its lines end in "G"
  std::vector<std::string> secciones_extra;  // further lines of [SECCIONES]
};

class CalculoNoLineal : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    prepara_obra_viga_nl(host("Obra"), sistema("Obra"));
  }
  void TearDown() override {
    limpia_obra_viga_nl();
    PruebaConCarpeta::TearDown();
  }

  void escribe_modelo(const Opciones& o) const {
    std::string m = "Viga de prueba\r\n\r\n[NUDOS M]\r\n";
    for (int i = 1; i <= kBarras + 1; ++i)
      m += "K " + std::to_string(kL * (i - 1) / kBarras) + " 0.000 K " + std::to_string(i) + "\r\n";
    m += "\r\n[BARRAS]\r\n";
    for (int i = 1; i <= kBarras; ++i)
      m += "I " + std::to_string(i) + " " + std::to_string(i + 1) + " S " + std::to_string(i) +
           "\r\n";
    m += "\r\n[APOYOS]\r\nL B B L K 1\r\nL L B L K " + std::to_string(kBarras + 1) + "\r\n";
    m += "\r\n[SECCIONES]\r\n";
    for (char c : o.codigos)
      m += "Q " + o.seccion + " " + c + " 1 - 10" + (o.girada ? " G" : "") + "\r\n";
    for (const auto& l : o.secciones_extra) m += l + "\r\n";
    m += "\r\n[CARGAS kN m]\r\n";
    for (const auto& c : o.cargas) m += c + "\r\n";
    m += "\r\n";
    if (!o.cargas_nudos.empty()) {
      m += "[CARGAS NUDOS kN m]\r\n";
      for (const auto& c : o.cargas_nudos) m += c + "\r\n";
      m += "\r\n";
    }
    if (!o.fases.empty()) m += "[NFASES CARGA]\r\n" + o.fases + "\r\n\r\n";
    if (o.lineales) m += "[ELEMENTOS CON COMPORTAMIENTO LINEAL]\r\n1\r\nE 1 - 10\r\n\r\n";
    m += "[TOLERANCIAS CONVERGENCIA]\r\n" + o.tolerancias + "\r\n";
    for (const auto& l : o.tolerancias_extra) m += l + "\r\n";
    escribe_bytes("Obra/viga.xmat", m);
  }
  std::vector<std::string> lineas(const std::string& nombre) const {
    return lineas_host(host("Obra/" + nombre));
  }
  bool existe(const std::string& nombre) const { return fs::exists(host("Obra/" + nombre)); }
  static double v_centro() { return std::fabs(DesplazamientosTotales[2][kCentro]); }
};

// The fields of a line split at blanks.
std::vector<std::string> campos(const std::string& l) {
  std::vector<std::string> r;
  std::string c;
  for (char ch : l + " ") {
    if (ch == ' ') {
      if (!c.empty()) r.push_back(c);
      c.clear();
    } else {
      c += ch;
    }
  }
  return r;
}

TEST_F(CalculoNoLineal, VigaLinealConvergeEnLaPrimeraIteracionConLaFlechaDeLaFormula) {
  Opciones o;
  o.lineales = true;
  escribe_modelo(o);
  const ResultadoNoLineal r = calcula_no_lineal(nullptr);
  EXPECT_TRUE(r.convergido);
  EXPECT_EQ(r.iteraciones, 1);
  EXPECT_DOUBLE_EQ(r.factor_curvaturas, 1.0);
  EXPECT_DOUBLE_EQ(r.factor_deformaciones, 1.0);
  EXPECT_NEAR(v_centro(), flecha(Seccion{}.I_I()), 1e-3 * flecha(Seccion{}.I_I()));
  const auto conv = lineas("Convergencia.Fase1.DAT");
  ASSERT_GE(conv.size(), 3u);
  EXPECT_EQ(campos(conv[2]), (std::vector<std::string>{"1", "1.0000", "1.0000", "1.0000"}));
  // The first section of bar 1 carries no moment: x = 10000 and no imposed strain.
  const auto fase = lineas("viga.Fase1.PlDef");
  ASSERT_GE(fase.size(), 2u);
  const auto f = campos(fase[1]);
  ASSERT_GE(f.size(), 12u);
  EXPECT_EQ(f[1], "1");
  EXPECT_EQ(f[2], "1");
  EXPECT_EQ(f[12], "10000.000");
  EXPECT_EQ(std::stod(f[9]), 0.0);
  // Sagging (a negative moment in the frame's force file): positive moment and curvature in the
  // section's sense, the top compressed.
  const auto g = campos(fase[2]);
  EXPECT_GT(std::stod(g[4]), 0.0);
  EXPECT_GT(std::stod(g[8]), 0.0);
  EXPECT_EQ(lineas("TiempoConv.AUX").at(0), "0.00");
}

TEST_F(CalculoNoLineal, VigaArmadaQuedaEntreLosEstadosSinFisurarYFisurado) {
  escribe_modelo(Opciones{});
  const ResultadoNoLineal r = calcula_no_lineal(nullptr);
  EXPECT_TRUE(r.convergido);
  EXPECT_GT(r.iteraciones, 1);
  const Seccion s;
  EXPECT_GT(v_centro(), flecha(s.I_I()) * 1.05);
  EXPECT_LT(v_centro(), flecha(s.I_II()));
  // Converged: the extreme strains, the accumulation block and the convergence time.
  EXPECT_TRUE(existe("viga.Fase1.DefMaxMin"));
  const auto acum = lineas("vigaAcum.DES");
  ASSERT_GE(acum.size(), 2u);
  EXPECT_EQ(acum[1], " .");
  const double t = std::stod(lineas("TiempoConv.AUX").at(0));
  EXPECT_DOUBLE_EQ(t, r.iteraciones - 1);
}

TEST_F(CalculoNoLineal, DosFasesIncrementalesAcumulanLaFlechaDeLaCargaTotal) {
  // The load in two halves: phase 2 starts from the strain planes of phase 1.
  escribe_modelo(Opciones{});
  ASSERT_TRUE(calcula_no_lineal(nullptr).convergido);
  const double total = v_centro();
  Opciones o;
  o.fases = "2";
  o.cargas = {"1\r\n5 10 S 1 - 10", "1\r\n5 10 S 1 - 10"};
  escribe_modelo(o);
  ASSERT_TRUE(calcula_no_lineal(nullptr).convergido);
  const auto acum = lineas("vigaAcum.DES");
  double v2 = 0;
  bool en_bloque = false;
  for (const auto& l : acum) {
    if (l == " ..") en_bloque = true;
    const auto f = campos(l);
    if (en_bloque && f.size() == 4 && f[0] == std::to_string(kCentro))
      v2 = std::fabs(std::stod(f[2]));
  }
  EXPECT_NEAR(v2, total, 0.03 * total);
}

TEST_F(CalculoNoLineal, UnTiranteSeAlargaComoMinimoLoQueDaLaSolucionLineal) {
  // 100 kN pull at the roller end: linear bars keep their linear strain (no moment, x = 10000);
  // the section analysis stretches the tie at least as much.
  for (bool lineales : {true, false}) {
    Opciones o;
    o.lineales = lineales;
    o.cargas = {"0"};
    o.cargas_nudos = {"1", "11 100 0 0"};
    escribe_modelo(o);
    const ResultadoNoLineal r = calcula_no_lineal(nullptr);
    EXPECT_TRUE(r.convergido) << lineales;
    const double u = DesplazamientosTotales[1][kBarras + 1];
    const double lineal = 100 * kL / (kE * Seccion{}.A());
    if (lineales) {
      EXPECT_EQ(r.iteraciones, 1);
      EXPECT_NEAR(u, lineal, 1e-3 * lineal);
    } else {
      EXPECT_GT(u, 0.99 * lineal);
    }
  }
}

TEST_F(CalculoNoLineal, ConLimiteDeUnaIteracionLaFaseTerminaSinConvergencia) {
  Opciones o;
  o.tolerancias = "0.00001 0.0000001 1";
  escribe_modelo(o);
  const ResultadoNoLineal r = calcula_no_lineal(nullptr);
  EXPECT_FALSE(r.convergido);
  EXPECT_EQ(r.iteraciones, 1);
  EXPECT_GT(r.factor_curvaturas, 1.0);
  EXPECT_EQ(lineas("Convergencia.Fase1.DAT").size(),
            3u);  // two head lines, one row
  EXPECT_FALSE(existe("viga.Fase1.DefMaxMin"));
  EXPECT_TRUE(existe("viga.Fase1.PlDefTot"));
  EXPECT_EQ(lineas("vigaAcum.DES").size(), 1u);  // the head only
}

TEST_F(CalculoNoLineal, EnModoEsfTotLasFasesSeLlamanHipNL) {
  Opciones o;
  o.lineales = true;
  o.fases = "2 EsfTot";
  o.cargas = {"1\r\n5 20 S 1 - 10", "1\r\n5 10 S 1 - 10"};
  escribe_modelo(o);
  calcula_no_lineal(nullptr);
  for (const char* f :
       {"viga.HipNL1.PlDef", "viga.HipNL2.PlDef", "viga.HipNL2.DES", "viga.HipNL2.ESF",
        "viga.HipNL2.REA", "Convergencia.HipNL2.DAT", "viga.HipNL2.PlDefTot"})
    EXPECT_TRUE(existe(f)) << f;
  EXPECT_FALSE(existe("viga.Fase2.PlDef"));
  // The second hypothesis carries half the load on its own.
  EXPECT_NEAR(v_centro(), flecha(Seccion{}.I_I()) / 2, 1e-3 * flecha(Seccion{}.I_I()));
}

TEST_F(CalculoNoLineal, PredeformacionPorGiroDesplazaLosNudosSegunSuAltura) {
  NumNudos = 2;
  Nudos[1] = {0, 0, 0, 0};
  Nudos[2] = {3, 10, 0, 0};
  std::vector<double> U, V;
  genera_predeformacion_giro(0.005, 0.0, U, V);
  escribe_bytes("Obra/viga.Coord", "");
  actualiza_geometria_nudos(1, 0, U, V);
  EXPECT_DOUBLE_EQ(Nudos[1].x, 0.0);
  EXPECT_NEAR(Nudos[2].x, 3.05, 1e-12);
  EXPECT_DOUBLE_EQ(Nudos[2].y, 10.0);
  const auto coord = lineas("viga.Coord");
  ASSERT_GE(coord.size(), 2u);
  EXPECT_EQ(coord[1], "Fase:  1 - Iteraci\xF3n:   0");
}

TEST_F(CalculoNoLineal, PredeformacionDeHipotesisReleeLasCargasDeLaFase) {
  // Table 2 pushes the roller end; its deflected shape gives the offsets, while phase 1 keeps its
  // own uniform load.
  Opciones o;
  o.lineales = true;
  o.tolerancias = "0.00001 0.0000001 1 NL 1";
  o.tolerancias_extra = {"0", "H 2 0.01"};
  o.cargas = {"1\r\n5 20 S 1 - 10", "0"};
  o.cargas_nudos = {"0", "1", "11 100 0 0"};
  escribe_modelo(o);
  calcula_no_lineal(nullptr);
  EXPECT_TRUE(existe("viga.Hip2.DES"));
  // The roller end moved by the magnitude before the first solution, the fixed end did not.
  const auto coord = lineas("viga.Coord");
  ASSERT_GE(coord.size(), 2u);
  EXPECT_EQ(coord[1], "Fase:  1 - Iteraci\xF3n:   0");
  EXPECT_NEAR(v_centro(), flecha(Seccion{}.I_I()), 2e-2 * flecha(Seccion{}.I_I()));
  EXPECT_NEAR(Nudos[kBarras + 1].x - kL, 0.01, 1e-3);
  // The run's own listing keeps its tables and the phase's loads.
  const auto xdat = lee_bytes("Obra/viga.XDAT");
  EXPECT_NE(xdat.find("CARGAS - FASE: 1"), std::string::npos);
  EXPECT_NE(xdat.find("CARGAS EN BARRAS"), std::string::npos);
}

TEST_F(CalculoNoLineal, LosPlanosDeFasesAnterioresSeSumanComoPredeformaciones) {
  // Strains and curvatures are listed x1000; bar 2 section 3 has centroid 0.25 in both phases.
  const std::string otra =
      "  1    2   2    0.000  -10.000    9.000  9.00000   "
      " 0.000  0.00000    0.000  0.00000"
      "    0.250    0.300    0.000    0.500\r\n";
  const std::string fila1 =
      "  1    2   3    0.000  -10.000    0.500  2.00000  "
      "  0.000  0.00000    0.000  0.00000"
      "    0.250    0.300    0.000    0.500\r\n";
  const std::string fila2 =
      "  4    2   3    0.000  -10.000   -0.100  1.00000  "
      "  0.000  0.00000    0.000  0.00000"
      "    0.250    0.300    0.000    0.500\r\n";
  escribe_bytes("Obra/viga.Fase1.PlDef", ".\r\n" + otra + fila1);
  escribe_bytes("Obra/viga.Fase2.PlDef", ".\r\n" + fila2);
  seccion sec;
  sec.num_partes = 2;
  sec.partes[1].ysup = 0.5;
  sec.partes[2].ysup = 0.0;
  sec.partes[2].predef_eps = 7.0;  // a former value does not survive
  lee_planos_fases_anteriores(2, 3, 2, sec);
  EXPECT_NEAR(sec.partes[1].predef_eps, (0.5 + 2 * 0.25 - 0.1 + 1 * 0.25) / 1000, 1e-12);
  EXPECT_NEAR(sec.partes[2].predef_eps, (0.5 - 2 * 0.25 - 0.1 - 1 * 0.25) / 1000, 1e-12);
  EXPECT_NEAR(sec.partes[1].predef_curv, 3.0 / 1000, 1e-12);
  EXPECT_NEAR(sec.partes[2].predef_curv, 3.0 / 1000, 1e-12);
  // A malformed value stops with its message.
  escribe_bytes("Obra/viga.Fase1.PlDef", ".\r\n" + fila1.substr(0, 43) + "x" + fila1.substr(44));
  EXPECT_NE(detencion([&] {
              lee_planos_fases_anteriores(2, 3, 1, sec);
            }).find("Error Leyendo la curvatura NL "),
            std::string::npos);
}

// Progress that, once bar 1 is read, leaves the force file `esf` (when named) without its blocks.
struct VaciaEsfuerzos : ProgresoNoLineal {
  std::string esf;
  void panel(int i, const std::string& t) override {
    if (esf.empty() || i != 1 || t != "Barra 1 Sección 3") return;
    TArchivoTexto f;
    f.asigna(esf);
    f.crea();
    f.escribe_linea("ESFUERZOS");
    f.cierra();
  }
};

TEST_F(CalculoNoLineal, SinBloqueTiempoDeUnaBarraSeDetieneLaFase) {
  escribe_modelo(Opciones{});
  // Once bar 1 is read, the force file loses its blocks.
  VaciaEsfuerzos borra;
  borra.esf = BaseModeloNL + ".ESF";
  const std::string m = detencion([&] { calcula_no_lineal(&borra); });
  EXPECT_NE(m.find("barra 2"), std::string::npos) << m;
  EXPECT_NE(m.find("0.00"), std::string::npos) << m;
  EXPECT_FALSE(existe("TiempoConv.AUX"));
}

TEST_F(CalculoNoLineal, BarraNoLinealConSeccionVaciaSeRechazaAntesDeResolver) {
  // A slot no line of [SECCIONES] reached, and one whose line names a section without a file:
  // the message says what is missing and where, as the user reads the path.
  Opciones sin_linea;
  sin_linea.codigos = "AI";
  Opciones sin_archivo;
  sin_archivo.codigos = "AI";
  sin_archivo.secciones_extra = {"Q Falta E 1 - 10"};
  const std::string falta = sistema("Obra") + "\\secciones\\Falta.sec";
  for (const auto& [o, esperado] :
       {std::pair{sin_linea, "La sección 3 de la barra 1 no tiene sección asignada en el bloque "
                             "[SECCIONES] de " + ruta_pantalla(ArchivoModeloNL)},
        std::pair{sin_archivo, "La sección 3 de la barra 1: no se encuentra el archivo de la "
                               "sección Falta, " + ruta_pantalla(falta)}}) {
    escribe_modelo(o);
    const std::string m = detencion([] { calcula_no_lineal(nullptr); });
    EXPECT_EQ(m.rfind(esperado, 0), 0u) << m;
    EXPECT_EQ(m.find("()"), std::string::npos) << m;
    EXPECT_EQ(m.find('\\'), std::string::npos) << m;
  }
}

TEST_F(CalculoNoLineal, SeccionGiradaSeFlexionaSobreElEjeDeSusPropiedades) {
  // The fixture section drawn lying on its side, its depth along y (bars at y = 0.45 of 0.50) and
  // taken turned ("G"): the beam must be the same beam as with the fixture section upright.
  escribe_modelo(Opciones{});
  ASSERT_TRUE(calcula_no_lineal(nullptr).convergido);
  const double derecha = v_centro();
  // The phase totals' row of bar 5, section 3 (mid span), whichever line it takes.
  auto fila_centro = [&] {
    for (const std::string& l : lineas("viga.Fase1.PlDefTot")) {
      const auto c = campos(l);
      if (c.size() == 10 && c[0] == "5" && c[1] == "3") return c;
    }
    return std::vector<std::string>{};
  };
  const auto a = fila_centro();
  escribe_bytes("Obra/secciones/Tumbada.sec",
                "Zeb 3.0\r\n**SECCION\r\nTumbada\r\nGen\r\n2 Numero de partes\r\nX 0.00\r\n"
                "5 puntos\r\n0.000 0.000\r\n0.500 0.000\r\n0.500 0.300\r\n0.000 0.300\r\n"
                "0.000 0.000\r\n 0   0   Predeformaciones\r\nHC-30\r\nP 0.016\r\n3 barras\r\n"
                "0.450 0.050\r\n0.450 0.150\r\n0.450 0.250\r\n 0   0   Predeformaciones\r\n"
                "B-500-S\r\n1.0 2.0 3.0 4.0 5.0 6.0 7.0\r\n1 1 0 1 0 1 0 1 0.05\r\n");
  Opciones o;
  o.seccion = "Tumbada";
  o.girada = true;
  escribe_modelo(o);
  ASSERT_TRUE(calcula_no_lineal(nullptr).convergido);
  EXPECT_NEAR(v_centro(), derecha, 1e-3 * derecha);
  // The same totals at mid span: forces, plane and depths.
  const auto b = fila_centro();
  ASSERT_EQ(a.size(), 10u);
  ASSERT_EQ(b.size(), 10u);
  for (std::size_t i = 2; i < 8; ++i) EXPECT_NEAR(std::stod(b[i]), std::stod(a[i]), 2e-3) << i;
}

// A run abandoned before its first solution, or in the middle of an iteration, takes every file it
// wrote with it; the model, the sections and the user's other files stay, and so does a file of
// an earlier run that this one did not touch.
TEST_F(CalculoNoLineal, UnCalculoAbandonadoNoDejaArchivosDeResultados) {
  struct Caso {
    const char* nombre;
    std::string codigos;
    bool borra_esfuerzos;
  };
  for (const Caso& c : {Caso{"seccion vacia", "AI", false}, Caso{"sin esfuerzos", "AIE", true}}) {
    SCOPED_TRACE(c.nombre);
    for (const auto& e : fs::directory_iterator(host("Obra")))
      if (e.is_regular_file()) fs::remove(e.path());
    Opciones o;
    o.codigos = c.codigos;
    escribe_modelo(o);
    escribe_bytes("Obra/notas.txt", "de la obra\r\n");
    escribe_bytes("Obra/viga.Fase7.PlDefTot", "de otro calculo\r\n");
    VaciaEsfuerzos borra;
    if (c.borra_esfuerzos) borra.esf = BaseModeloNL + ".ESF";
    detencion([&] { calcula_no_lineal(&borra); });
    std::vector<std::string> quedan;
    for (const auto& e : fs::directory_iterator(host("Obra")))
      if (e.is_regular_file()) quedan.push_back(e.path().filename().string());
    std::sort(quedan.begin(), quedan.end());
    EXPECT_EQ(quedan, (std::vector<std::string>{"notas.txt", "viga.Fase7.PlDefTot", "viga.xmat"}));
    EXPECT_TRUE(fs::exists(host("Obra/secciones/RC30x50.sec")));
  }
}

TEST_F(CalculoNoLineal, SinModeloElCalculoNoEmpiezaYLoDice) {
  struct Caso {
    std::string archivo;
    std::string mensaje;
  };
  const std::string falta = sistema("Obra") + "\\otra.xmat";
  const std::string no_existe =
      "No existe el archivo " + ruta_pantalla(falta) + ". Se abandona el cálculo";
  for (const Caso& c : {Caso{"", "No se ha abierto ningún modelo. Se abandona el cálculo"},
                        Caso{falta, no_existe}}) {
    ArchivoModeloNL = c.archivo;
    EXPECT_EQ(detencion([] { calcula_no_lineal(nullptr); }), c.mensaje);
  }
}

}  // namespace
