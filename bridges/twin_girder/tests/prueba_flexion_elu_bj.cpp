// The ULS bending check of the girders: the engine's ultimate moments against hand results of
// rectangular stress blocks, the staged state, and the listing ".FLX" written from a Kalmor2 table
// and read back.
//
// Sections in cm, whole girder, depths downwards from the top of the slab. Materials of the job
// (PruebaSeccionesBJ): concrete fck 300 kg/cm2, γc 1.5; structural steel fy 3550 kg/cm2, γa 1.1.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bridges/twin_girder/flexion_elu_bj.hpp"
#include "bridges/twin_girder/kalmor2_bj.hpp"
#include "bridges/twin_girder/secciones_mixtas_bj.hpp"
#include "bridges/twin_girder/tests/ayuda_resultados_bj.hpp"
#include "bridges/twin_girder/tests/ayuda_secciones_bj.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/salida_estado.hpp"

namespace {

constexpr double kFlxFcdBloque = 0.85 * 300.0 / 1.5;  // kg/cm2, EN 1994-2 rectangular block
constexpr double kFlxFyd = 3550.0 / 1.1;              // kg/cm2
constexpr double kFlxKgCmPorMt = 1e5;

// A rectangle of the section: top depth, depth, width (cm); concrete or steel.
struct FlxRectangulo {
  double cota, canto, ancho;
  bool hormigon;
};

// Plastic moment (m·t) in sagging by rectangular stress blocks: concrete 0.85·fcd in compression
// only, steel ±fyd; the plastic neutral axis found by bisection on the force balance.
double flx_momento_plastico(const std::vector<FlxRectangulo>& r) {
  auto fuerza = [&](const FlxRectangulo& p, double z, double& f, double& m) {
    // Compressed part above z (negative force), tensioned steel below.
    const double arriba = std::clamp(z - p.cota, 0.0, p.canto);
    const double abajo = p.canto - arriba;
    const double sc = p.hormigon ? kFlxFcdBloque : kFlxFyd;
    const double fc = -sc * arriba * p.ancho;
    const double ft = p.hormigon ? 0.0 : kFlxFyd * abajo * p.ancho;
    f += fc + ft;
    m += fc * (p.cota + arriba / 2.0) + ft * (p.cota + arriba + abajo / 2.0);
  };
  double lo = 0.0, hi = 500.0;
  for (int i = 0; i < 200; ++i) {
    const double z = (lo + hi) / 2.0;
    double f = 0.0, m = 0.0;
    for (const FlxRectangulo& p : r) fuerza(p, z, f, m);
    (f > 0.0 ? lo : hi) = z;
  }
  double f = 0.0, m = 0.0;
  for (const FlxRectangulo& p : r) fuerza(p, lo, f, m);
  return m / kFlxKgCmPorMt;  // Σ F·depth with ΣF = 0: the couple, sagging positive
}

// Sagging moment (m·t) of the steel rectangles at the strain plane whose top steel fibre (depth
// `cota_superior`) is shortened by `deformacion`: elastic-perfectly plastic steel (E 2100000,
// ±fyd), the neutral axis by bisection on the force balance, each rectangle cut in thin slices.
double flx_momento_acero_deformacion(const std::vector<FlxRectangulo>& r, double cota_superior,
                                     double deformacion) {
  auto fuerzas = [&](double c, double& f, double& m) {
    f = m = 0.0;
    constexpr int kFlxRebanadas = 4000;
    for (const FlxRectangulo& p : r)
      for (int k = 0; k < kFlxRebanadas; ++k) {
        const double y = p.cota + p.canto * (k + 0.5) / kFlxRebanadas;
        const double e = -deformacion * (c - y) / (c - cota_superior);
        const double s = std::clamp(2100000.0 * e, -kFlxFyd, kFlxFyd) * p.ancho * p.canto / kFlxRebanadas;
        f += s;
        m += s * y;
      }
  };
  double lo = cota_superior + 0.01, hi = 500.0, f = 0.0, m = 0.0;
  for (int i = 0; i < 60; ++i) {
    const double c = (lo + hi) / 2.0;
    fuerzas(c, f, m);
    (f > 0.0 ? lo : hi) = c;
  }
  fuerzas(lo, f, m);
  return m / kFlxKgCmPorMt;
}

// The girder: slab 300 x 25, top flange 30 x 2, web 2 x 40 (stocky), bottom flange 40 x 3.
const std::vector<FlxRectangulo> kFlxAcero = {
    {25.0, 2.0, 30.0, false}, {27.0, 40.0, 2.0, false}, {67.0, 3.0, 40.0, false}};
const std::vector<std::string> kFlxPartes = {"4",
                                             "1 300 0 50 0 25 25 25 0 0",
                                             "2 30 2 0 25 0 0",
                                             "2 2 40 0 27 0 1",
                                             "2 40 3 0 67 0 0"};

class PruebaFlexionEluBJ : public PruebaSeccionesBJ {
 protected:
  void SetUp() override {
    PruebaSeccionesBJ::SetUp();
    escribe_obra();
  }

  // Both section files with the same section for bars 1 .. n.
  void escribe_secciones(int n, const std::vector<std::string>& partes = kFlxPartes) {
    std::string t;
    for (int k = 1; k <= n; ++k) {
      t += "*SEC_MIX_" + std::to_string(k) + "\r\n";
      for (const std::string& l : partes) t += l + "\r\n";
    }
    escribe_bytes("SECELUINI.MIX", t);
    escribe_bytes("SECELUFIN.MIX", t);
  }

  struct FlxEstados final : SalidaEstado {
    void muestra_estado(const std::string& t) override { textos.push_back(t); }
    std::vector<std::string> textos;
  };

  struct Resultados {
    TValoresBarraSeccion met_pos, met_neg, pos, neg, f_pos, f_neg;
  };
  Resultados calcula(int vanos, int divisor, const TValoresBarraSeccion& metal,
                     const TValoresBarraSeccion& losa = {}, SalidaEstado* barra = nullptr) {
    TablaVanosEluBJ separacion;
    for (int s = 1; s <= vanos; ++s) separacion[s] = 5.0;
    Resultados r;
    calcula_flector_ultimo_bj(vanos, divisor, separacion, metal, r.met_pos, r.met_neg, r.pos, r.neg,
                              r.f_pos, r.f_neg, losa, nullptr, barra);
    return r;
  }
};

// Steel girder alone against fy·Wpl and the composite girder (plastic neutral axis in the slab)
// against Mpl,Rd of rectangular blocks. The engine stops at the strain limits of its laws: the
// composite girder at the concrete's −3.5 ‰ with the parabola-rectangle law (about 1.6 % under
// Mpl,Rd here, the top flange still elastic), the steel girder at the plates' shortening limit
// −1.2·fy/E (about 16 % under fy·Wpl; the strain-limited hand value agrees within 0.5 %).
TEST_F(PruebaFlexionEluBJ, MomentosUltimosFrenteABloquesRectangulares) {
  escribe_secciones(1);
  TValoresBarraSeccion metal;
  const Resultados r = calcula(1, 1, metal);

  const double wpl = flx_momento_plastico(kFlxAcero);
  std::vector<FlxRectangulo> mixta = kFlxAcero;
  mixta.push_back({0.0, 25.0, 300.0, true});
  const double mpl = flx_momento_plastico(mixta);
  // The plastic neutral axis lies in the slab: the steel's whole force fits in 25 cm of slab.
  EXPECT_LT(kFlxFyd * (60.0 + 80.0 + 120.0) / (kFlxFcdBloque * 300.0), 25.0);

  // The steel girder's ultimate state is its top fibre at the plates' shortening limit 1.2·fy/E
  // (fy characteristic, 3550): far from the fully plastic section.
  const double limite = flx_momento_acero_deformacion(kFlxAcero, 25.0, 1.2 * 3550.0 / 2100000.0);
  for (int i = 1; i <= 2; ++i) {
    EXPECT_NEAR(r.met_pos[1][i], limite, 0.005 * limite);
    EXPECT_NEAR(r.met_pos[1][i] / wpl, 0.84, 0.01) << r.met_pos[1][i] << " / " << wpl;
    EXPECT_NEAR(r.pos[1][i] / mpl, 0.985, 0.015) << r.pos[1][i] << " / " << mpl;
    EXPECT_LE(r.pos[1][i], mpl);
    // Hogging: the steel parts alone (no reinforcement, concrete in tension carries nothing).
    EXPECT_LT(r.met_neg[1][i], 0.0);
    EXPECT_NEAR(r.neg[1][i], r.met_neg[1][i], 0.02 * std::abs(r.met_neg[1][i]));
    // Without the web the flanges carry less.
    EXPECT_LT(r.f_pos[1][i], r.pos[1][i]);
    EXPECT_GT(r.f_neg[1][i], r.neg[1][i]);
  }
}

// The steel moment carried by the steel section before the slab acts changes the composite
// ultimate moment (here 0.6·Mrd met + = 68.2 m·t first: 350.8 instead of 362.2 m·t at once, 3 %
// less: the steel keeps strains the slab never shared). The same moment given as a
// bottom-slab moment goes on the cracked section, here the steel parts alone: the same result.
TEST_F(PruebaFlexionEluBJ, MomentoDelMetalAplicadoAntes) {
  escribe_secciones(2);
  TValoresBarraSeccion sin_metal, metal;
  const Resultados base = calcula(1, 1, sin_metal);
  const double m0 = 0.6 * base.met_pos[1][1];
  metal[1][1] = m0;
  metal[1][2] = -0.6 * std::abs(base.met_neg[1][2]);
  FlxEstados estados;
  const Resultados fases = calcula(1, 1, metal, {}, &estados);
  EXPECT_EQ(estados.textos, (std::vector<std::string>{
                                "Calculando flector último... BARRA: 1   inicio",
                                "Calculando flector último... BARRA: 1   fin"}));

  EXPECT_GT(std::abs(fases.pos[1][1] - base.pos[1][1]), 0.005 * base.pos[1][1])
      << fases.pos[1][1] << " vs " << base.pos[1][1];
  // The steel-only resistances never depend on the staging.
  EXPECT_DOUBLE_EQ(fases.met_pos[1][1], base.met_pos[1][1]);
  EXPECT_DOUBLE_EQ(fases.met_neg[1][2], base.met_neg[1][2]);
  // The whole moment as a bottom-slab moment (applied to the cracked section, which holds no
  // bottom slab here: the steel parts) gives the same as the steel moment.
  const Resultados losa = calcula(1, 1, metal, metal);
  EXPECT_NEAR(losa.pos[1][1], fases.pos[1][1], 1e-6 * std::abs(fases.pos[1][1]));
}

// The listing of a 1-span, 4-bar deck from the fixture's My envelope: one row byte for byte, the
// marks, the span number only on the first bar, abscissas, and every value read back.
TEST_F(PruebaFlexionEluBJ, ListadoEscritoYLeido) {
  DatosResultadosBJ d;
  escribe_envolventes_km4_bj(host("k4/obra.K4P"), d, {5});
  traduce_envolvente_km2(5, "tab", "GTELU", "ELU", 1, 4);

  TValoresBarraSeccion metal, met_pos, met_neg, pos, neg, f_pos, f_neg;
  for (int n = 1; n <= 4; ++n)
    for (int i = 1; i <= 2; ++i) {
      metal[n][i] = 50.0;
      met_pos[n][i] = 300.0;
      met_neg[n][i] = -300.0;
      pos[n][i] = 3000.0;
      neg[n][i] = -1000.0;
      f_pos[n][i] = 800.0;
      f_neg[n][i] = -800.0;
    }
  metal[1][1] = 0.0;     // compared with MrdMetPos: 0 > −1 gives "+"
  met_pos[1][1] = -1.0;
  pos[2][1] = 1000.0;    // Md max 1875 at x = 10: "!"
  neg[3][1] = -500.0;    // Md min −675 at x = 20 ... "*"
  metal[4][2] = -100.0;  // −135 < −120: "+"
  met_neg[4][2] = -120.0;
  TablaVanosEluBJ longitudes;
  longitudes[1] = 40.0;
  comprueba_flexion_elu_bj(longitudes, metal, met_pos, met_neg, pos, neg, f_pos, f_neg);

  const std::vector<std::string> l = lineas_texto("obra.FLX");
  ASSERT_EQ(l.size(), 24u + 4u * 6u);
  EXPECT_EQ(l[9], "          ESFUERZOS CRÍTICOS DE LA VIGA PÉSIMA");
  EXPECT_EQ(l[11], "   ELU: FLEXION DEL TABLERO.");
  EXPECT_EQ(l[30],
            "        10.00   der          675.00     -3000.00   -5625.00  -10000.00   -8000.00"
            "   ");
  EXPECT_EQ(l[31], "   " + std::string(38, ' ') + "3000.00   18750.00   10000.00    8000.00  !");
  // Start of the first line of a section and its marks: "+" "*" after two blanks, "!" on the second.
  struct {
    int linea;
    const char* comienzo;
    const char* marcas;
  } const filas[] = {{24, "     1   0.00   der", "  + "},  {27, "        10.00   izq", "   "},
                     {36, "        20.00   der", "   *"}, {42, "        30.00   der", "   "},
                     {45, "        40.00   izq", "  + "}};
  for (const auto& f : filas) {
    EXPECT_TRUE(l[f.linea].starts_with(f.comienzo)) << l[f.linea];
    EXPECT_TRUE(l[f.linea].ends_with(f.marcas)) << l[f.linea];
  }

  for (bool divide : {true, false}) {
    TValoresBarraSeccion md_metal, r_met_neg, md_ini, md_fin, r_neg, r_fneg, r_met_pos, r_pos,
        r_fpos;
    lee_flexion_elu_bj(1, 4, md_metal, r_met_neg, md_ini, md_fin, r_neg, r_fneg, r_met_pos, r_pos,
                       r_fpos, divide);
    const double k = divide ? 1.0 : 10.0;
    for (int n = 1; n <= 4; ++n) {
      const RegistroKm2BJ e = registro_km2_esperado_bj(d, 5, n);
      EXPECT_NEAR(md_ini[n][1], k * e.max_ini[4], 0.006) << n;
      EXPECT_NEAR(md_ini[n][2], k * e.min_ini[4], 0.006) << n;
      EXPECT_NEAR(md_fin[n][1], k * e.max_fin[4], 0.006) << n;
      EXPECT_NEAR(md_fin[n][2], k * e.min_fin[4], 0.006) << n;
      for (int i = 1; i <= 2; ++i) {
        EXPECT_NEAR(md_metal[n][i], k * 1.35 * metal[n][i], 0.006);
        EXPECT_NEAR(r_met_pos[n][i], k * met_pos[n][i], 0.006);
        EXPECT_NEAR(r_met_neg[n][i], k * met_neg[n][i], 0.006);
        EXPECT_NEAR(r_pos[n][i], k * pos[n][i], 0.006);
        EXPECT_NEAR(r_neg[n][i], k * neg[n][i], 0.006);
        EXPECT_NEAR(r_fpos[n][i], k * f_pos[n][i], 0.006);
        EXPECT_NEAR(r_fneg[n][i], k * f_neg[n][i], 0.006);
      }
    }
  }
}

// Without a title the head is 20 lines and still reads back; a missing listing is told and
// leaves the tables as they were; a Kalmor2 value that is no number stops with the table's path.
TEST_F(PruebaFlexionEluBJ, CabeceraSinTituloListadoAusenteYValorErroneo) {
  TValoresBarraSeccion md_metal, met_neg, md_ini, md_fin, neg, fneg, met_pos, pos, fpos;
  md_ini[1][1] = 7.0;
  lee_flexion_elu_bj(1, 4, md_metal, met_neg, md_ini, md_fin, neg, fneg, met_pos, pos, fpos, true);
  EXPECT_EQ(ultimo_aviso(), "ELU Flexión no calculado");
  EXPECT_EQ(md_ini[1][1], 7.0);

  TituloProyecto = "";
  DatosResultadosBJ d;
  escribe_envolventes_km4_bj(host("k4/obra.K4P"), d, {5});
  traduce_envolvente_km2(5, "tab", "GTELU", "ELU", 1, 4);
  TValoresBarraSeccion uno;
  for (int n = 1; n <= 4; ++n) uno[n][1] = uno[n][2] = 1.0;
  TablaVanosEluBJ longitudes;
  longitudes[1] = 40.0;
  comprueba_flexion_elu_bj(longitudes, uno, uno, uno, uno, uno, uno, uno);
  EXPECT_EQ(lineas("obra.FLX").size(), 20u + 4u * 6u);
  lee_flexion_elu_bj(1, 4, md_metal, met_neg, md_ini, md_fin, neg, fneg, met_pos, pos, fpos, true);
  EXPECT_NEAR(md_fin[4][1], registro_km2_esperado_bj(d, 5, 4).max_fin[4], 0.006);
  EXPECT_NEAR(md_metal[4][2], 1.35, 0.006);

  // The MIN line of bar 2 with its My (7th field) made unreadable.
  const std::filesystem::path tabla = host("k4/ZIR.$SG/obratab.$KM/!GTELU.005");
  std::vector<std::string> t = lineas_host(tabla);
  ASSERT_GT(t.size(), 19u);
  std::string& menor = t[12 + 7];
  std::size_t i = 0;
  for (int campo = 1; campo <= 7; ++campo) {
    i = menor.find_first_not_of(' ', i);
    if (campo < 7) i = menor.find(' ', i);
  }
  menor[i] = 'z';
  std::string b;
  for (const std::string& s : t) b += s + "\r\n";
  std::ofstream(tabla, std::ios::binary) << b;
  EXPECT_THROW(comprueba_flexion_elu_bj(longitudes, uno, uno, uno, uno, uno, uno, uno), Detencion);
  EXPECT_EQ(ultimo_aviso(),
            "Error en lectura de archivo Kalmor2" +
                ruta_pantalla(CarpetaKalmor + "/ZIR.$SG/obratab.$KM/!GTELU.005"));
}

// The sections the job's own writer gives (PruebaSeccionesBJ: a 2 m girder under a 0.20 m slab,
// a bottom slab over the first bar): the composite section carries more than the steel one in
// both senses, the flanges alone less than the whole section, and the bottom slab of bar 1 adds
// to the hogging resistance.
TEST_F(PruebaFlexionEluBJ, SeccionesEscritasPorLaObra) {
  escribe_secciones_mixtas_bj(false);
  TValoresBarraSeccion metal;
  const Resultados r = calcula(1, 4, metal);
  for (int n = 1; n <= 4; ++n)
    for (int i = 1; i <= 2; ++i) {
      EXPECT_GT(r.met_pos[n][i], 0.0);
      EXPECT_GT(r.pos[n][i], r.met_pos[n][i]);
      EXPECT_LT(r.neg[n][i], r.met_neg[n][i]);
      EXPECT_LT(r.met_neg[n][i], 0.0);
      EXPECT_LT(r.f_pos[n][i], r.pos[n][i]);
      EXPECT_GT(r.f_neg[n][i], r.neg[n][i]);
    }
  EXPECT_LT(r.neg[1][1], 1.05 * r.neg[4][2]);
}

}  // namespace
