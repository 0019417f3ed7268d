// Classes of steel plates and sections against EN 1993-1-1 Table 5.2 worked by hand, the class
// strain limits, the plate factor eta and the web and flange lists.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "section/chapas.hpp"
#include "section/clasificacion.hpp"
#include "section/limites_clase.hpp"
#include "section/seccion.hpp"
#include "section/tests/ayuda_estados_ultimos.hpp"
#include "section/tests/ayuda_seccion.hpp"
#include "section/tests/ayuda_tablas_perfiles.hpp"
#include "ui/dataset.hpp"

namespace {

using prueba_seccion::anade_rectangulo;

double epsilon(double fy_mpa) { return std::sqrt(235.0 / fy_mpa); }

// ---------------------------------------------------------------------------------------------
// Limits of one panel

TEST(ClasificacionLimites, BothSidesOfEachLimitWithS235AndS355) {
  struct Caso {
    const char* nombre;
    int (*clase)(double, double, double);
    double r;
    int esperada;
  };
  const Caso casos[] = {
      {"outstand compression", clase_voladizo_compresion_plastica, 8.99, 1},
      {"outstand compression", clase_voladizo_compresion_plastica, 9.01, 2},
      {"outstand compression", clase_voladizo_compresion_plastica, 9.99, 2},
      {"outstand compression", clase_voladizo_compresion_plastica, 10.01, 3},
      {"outstand compression elastic", clase_voladizo_compresion_elastica, 13.99, 3},
      {"outstand compression elastic", clase_voladizo_compresion_elastica, 14.01, 4},
      {"internal compression", clase_interna_compresion_plastica, 32.99, 1},
      {"internal compression", clase_interna_compresion_plastica, 33.01, 2},
      {"internal compression", clase_interna_compresion_plastica, 37.99, 2},
      {"internal compression", clase_interna_compresion_plastica, 38.01, 3},
      {"internal compression elastic", clase_interna_compresion_elastica, 41.99, 3},
      {"internal compression elastic", clase_interna_compresion_elastica, 42.01, 4},
  };
  for (double fy : {235.0, 355.0}) {
    const double t = 0.012;
    for (const Caso& c : casos) {
      const double ancho = c.r * epsilon(fy) * t;
      EXPECT_EQ(c.clase(fy * 1000.0, t, ancho), c.esperada) << c.nombre << " r=" << c.r
                                                             << " fy=" << fy;
    }
  }
}

TEST(ClasificacionLimites, RatioExactlyAtALimitTakesTheBetterClass) {
  // S235: epsilon is exactly 1; c / t = 4.5 / 0.5 = 9 exactly.
  EXPECT_EQ(clase_voladizo_compresion_plastica(235000.0, 0.5, 4.5), 1);
  EXPECT_EQ(clase_voladizo_compresion_plastica(235000.0, 0.5, 5.0), 2);
  EXPECT_EQ(clase_voladizo_compresion_elastica(235000.0, 0.5, 7.0), 3);
  EXPECT_EQ(clase_interna_compresion_plastica(235000.0, 0.5, 16.5), 1);
  EXPECT_EQ(clase_interna_compresion_elastica(235000.0, 0.5, 21.0), 3);
  // Bending with alpha 0.5: 72 and 83; psi = -1: 62 * 2 * 1 = 124.
  EXPECT_EQ(clase_interna_flexion_plastica(235000.0, 0.5, 36.0, 0.5), 1);
  EXPECT_EQ(clase_interna_flexion_plastica(235000.0, 0.5, 41.5, 0.5), 2);
  EXPECT_EQ(clase_interna_flexion_elastica(235000.0, 0.5, 62.0, -1.0), 3);
  EXPECT_EQ(clase_interna_flexion_elastica(235000.0, 0.5, 62.5, -1.0), 4);
}

TEST(ClasificacionLimites, BendingFormulasAndDegenerateCases) {
  const double fy = 355000.0, t = 0.01, e = epsilon(355.0);
  const auto ancho = [&](double r) { return r * e * t; };
  // alpha = 0.7: 396 / 8.1 = 48.89 and 456 / 8.1 = 56.30.
  EXPECT_EQ(clase_interna_flexion_plastica(fy, t, ancho(48.8), 0.7), 1);
  EXPECT_EQ(clase_interna_flexion_plastica(fy, t, ancho(49.0), 0.7), 2);
  EXPECT_EQ(clase_interna_flexion_plastica(fy, t, ancho(56.4), 0.7), 3);
  // Outstand, tip in tension, alpha = 0.25: 9 / 0.125 = 72.
  EXPECT_EQ(clase_voladizo_flexion_plastica(fy, t, ancho(71.9), 0.25, false), 1);
  EXPECT_EQ(clase_voladizo_flexion_plastica(fy, t, ancho(72.1), 0.25, false), 2);
  EXPECT_EQ(clase_voladizo_flexion_plastica(fy, t, ancho(35.9), 0.25, true), 1);
  // psi = 0: 42 / 0.67 = 62.69.
  EXPECT_EQ(clase_interna_flexion_elastica(fy, t, ancho(62.6), 0.0), 3);
  EXPECT_EQ(clase_interna_flexion_elastica(fy, t, ancho(62.8), 0.0), 4);
  // Nothing compressed, zero width.
  EXPECT_EQ(clase_interna_flexion_plastica(fy, t, 5.0, 0.0), 1);
  EXPECT_EQ(clase_voladizo_flexion_plastica(fy, t, 5.0, 0.0, true), 1);
  EXPECT_EQ(clase_chapa_compresion_plastica(fy, t, 0.0, 0.0, 0.0), 1);
  EXPECT_EQ(clase_chapa_compresion_elastica(fy, t, 0.0, 0.0, 0.0), 3);
  // A plate without thickness or strength cannot be classified.
  EXPECT_THROW(clase_interna_compresion_plastica(fy, 0.0, 0.1), ErrorCalculo);
  EXPECT_THROW(clase_interna_compresion_plastica(0.0, t, 0.1), ErrorCalculo);
}

TEST(ClasificacionLimites, OutstandBucklingCoefficient) {
  // Free edge more compressed: 0.57 - 0.21 psi + 0.07 psi^2 (1 at psi = 1 gives 0.43).
  EXPECT_NEAR(calcula_k_sigma_voladizo(true, 1.0), 0.43, 1e-12);
  EXPECT_NEAR(calcula_k_sigma_voladizo(true, -1.0), 0.85, 1e-12);
  EXPECT_NEAR(calcula_k_sigma_voladizo(true, 0.0), 0.57, 1e-12);
  // Supported edge more compressed: 1.7 - 5 psi + 17.1 psi^2, 23.8 from psi = -1.
  EXPECT_NEAR(calcula_k_sigma_voladizo(false, 0.0), 1.7, 1e-12);
  EXPECT_NEAR(calcula_k_sigma_voladizo(false, -0.5), 8.475, 1e-12);
  EXPECT_NEAR(calcula_k_sigma_voladizo(false, -1.0), 23.8, 1e-12);
  EXPECT_NEAR(calcula_k_sigma_voladizo(false, -2.0), 23.8, 1e-12);
  // Class 3 limit 21 sqrt(k_sigma): psi = -1 with the tip in tension gives 102.45.
  const double e = epsilon(235.0), t = 0.01;
  EXPECT_EQ(clase_voladizo_flexion_elastica(235000.0, t, 102.4 * e * t, false, -1.0), 3);
  EXPECT_EQ(clase_voladizo_flexion_elastica(235000.0, t, 102.5 * e * t, false, -1.0), 4);
}

// ---------------------------------------------------------------------------------------------
// Whole I sections

// An I section centred on the origin (z downwards): top flange, web, bottom flange, each a plate.
// The plate panels follow Table 5.2: a rolled section (radio > 0) has c = hw - 2r for its web and
// (b - tw - 2r) / 2 for its outstands; a welded one c = hw and (b - tw) / 2.
struct DatosI {
  double hw = 0.5, tw = 0.01, b = 0.3, tf = 0.02, radio = 0.0;
  double fy_alas = 355.0, fy_alma = 355.0;  // MPa
};

class ClasificacionSeccion : public PruebaConCarpeta {
 protected:
  void prepara(TSeccion& s, const DatosI& d) {
    s.materiales.carpeta = sistema();
    fija_acero(s, 1, d.fy_alas);
    fija_acero(s, 2, d.fy_alma);
    const double c_ala = (d.b - d.tw - 2.0 * d.radio) / 2.0;
    for (int i = 0; i < 3; ++i) {
      const bool alma = i == 1;
      parte& p = alma ? anade_rectangulo(s, 2, -d.tw / 2, -d.hw / 2, d.tw, d.hw)
                      : anade_rectangulo(s, 1, -d.b / 2, i == 0 ? -d.hw / 2 - d.tf : d.hw / 2,
                                         d.b, d.tf);
      p.es_chapa = true;
      p.material = s.materiales.leyes[p.ley].nombre;
      if (alma) {
        p.chapa_e1 = d.tw;
        p.chapa_eint1 = d.radio;
        p.chapa_b1 = d.hw - 2.0 * d.radio;
        p.chapa_ancho_libre = d.radio;
        p.chapa_bt = d.hw;
      } else {
        p.chapa_e1 = d.tf;
        p.chapa_c1 = p.chapa_c2 = c_ala;
        p.chapa_eint1 = d.tw + 2.0 * d.radio;
        p.chapa_bt = d.b;
      }
    }
  }
  static void fija_acero(TSeccion& s, int n, double fy) {
    ecuacion_constitutiva& ley = s.materiales.leyes[n];
    prueba_motor::ley_acero(ley, 2e8, fy * 1000.0, 0.1);
    ley.resistencia = fy * 1000.0;
    ley.peso_especifico = 78.5;
    ley.nombre = "S" + std::to_string(static_cast<int>(fy));
  }
  // Both passes for a given strain plane.
  static int clase_plano(TSeccion& s, TEnteros& clases, double kappa, double zn) {
    const int c = s.ClasificaPlastico(1, clases, 0.0, 0.0, 0.0, false, kappa, zn);
    return c == 3 ? s.ClasificaElastico(1, clases, 0.0, 0.0, 0.0, false, kappa, zn) : c;
  }
  static int clase_compresion(TSeccion& s, TEnteros& clases) {
    const int c = s.ClasificaPlastico(0, clases, 0.0, 0.0, 0.0, false, -99.0, 0.0);
    return c == 3 ? s.ClasificaElastico(0, clases, 0.0, 0.0, 0.0, false, -99.0, 0.0) : c;
  }
  // The handbook's IPE 300 in the shipped steel `acero` and its plate version in "Auxiliar",
  // written in this test's folder; `lee_ipe300` reads the plate version.
  void escribe_ipe300(const std::string& acero) {
    std::filesystem::create_directories(host("Secciones/Auxiliar"));
    std::filesystem::create_directories(host("Materiales"));
    std::filesystem::copy_file(
        std::filesystem::path(RAIZ_FUENTES) / "data/Materiales" / (acero + ".MAT"),
        host("Materiales/" + acero + ".MAT"), std::filesystem::copy_options::overwrite_existing);
    prueba_perfiles::escribe_ipe300_catalogo(sistema("Secciones") + "\\",
                                             sistema("Materiales") + "\\", acero);
  }
  void lee_ipe300(TSeccion& s) {
    s.carpeta_seccion = sistema("Secciones") + "\\";
    s.materiales.carpeta = sistema("Materiales") + "\\";
    s.nombre_archivo = "IPE300.SEC";
    ASSERT_TRUE(s.LeeArchivoSec(true, "", true, true));
  }
};

// Web thickness that gives the web the slenderness r, with the flanges stocky.
DatosI i_con_alma(double r, double fy, bool laminada) {
  DatosI d;
  d.fy_alas = d.fy_alma = fy;
  d.radio = laminada ? 0.02 : 0.0;
  d.tw = (d.hw - 2.0 * d.radio) / (r * epsilon(fy));
  d.tf = 0.05;
  return d;
}

// Flange thickness that gives the outstands the slenderness r, with a stocky web.
DatosI i_con_alas(double r, double fy, bool laminada) {
  DatosI d;
  d.fy_alas = d.fy_alma = fy;
  d.radio = laminada ? 0.02 : 0.0;
  d.tw = 0.025;
  d.tf = (d.b - d.tw - 2.0 * d.radio) / 2.0 / (r * epsilon(fy));
  return d;
}

struct CasoI {
  double r;
  int clase;
};

TEST_F(ClasificacionSeccion, WebInBending72_83_124) {
  const CasoI casos[] = {{71.9, 1}, {72.1, 2}, {82.9, 2}, {83.1, 3}, {123.9, 3}, {124.1, 4}};
  for (bool laminada : {false, true})
    for (double fy : {235.0, 355.0})
      for (const CasoI& c : casos) {
        TSeccion s;
        prepara(s, i_con_alma(c.r, fy, laminada));
        TEnteros clases;
        // Neutral axis at mid-depth, top compressed.
        EXPECT_EQ(clase_plano(s, clases, 0.002, 0.0), c.clase)
            << "r=" << c.r << " fy=" << fy << " rolled=" << laminada;
        EXPECT_EQ(clases[1], c.clase);
        EXPECT_EQ(clases[2], 1);  // tension flange
      }
}

TEST_F(ClasificacionSeccion, CompressedFlangeInBending9_10_14) {
  const CasoI casos[] = {{8.9, 1}, {9.1, 2}, {9.9, 2}, {10.1, 3}, {13.9, 3}, {14.1, 4}};
  for (bool laminada : {false, true})
    for (double fy : {235.0, 355.0})
      for (const CasoI& c : casos) {
        TSeccion s;
        prepara(s, i_con_alas(c.r, fy, laminada));
        TEnteros clases;
        EXPECT_EQ(clase_plano(s, clases, 0.002, 0.0), c.clase)
            << "r=" << c.r << " fy=" << fy << " rolled=" << laminada;
        EXPECT_EQ(clases[0], c.clase);
        EXPECT_EQ(clases[2], 1);
        // The other sense compresses the bottom flange.
        EXPECT_EQ(clase_plano(s, clases, -0.002, 0.0), c.clase);
        EXPECT_EQ(clases[0], 1);
        EXPECT_EQ(clases[2], c.clase);
      }
}

TEST_F(ClasificacionSeccion, UniformCompression33_38_42And9_10_14) {
  const CasoI almas[] = {{32.9, 1}, {33.1, 2}, {37.9, 2}, {38.1, 3}, {41.9, 3}, {42.1, 4}};
  const CasoI alas[] = {{8.9, 1}, {9.1, 2}, {9.9, 2}, {10.1, 3}, {13.9, 3}, {14.1, 4}};
  for (bool laminada : {false, true})
    for (double fy : {235.0, 355.0}) {
      for (const CasoI& c : almas) {
        TSeccion s;
        prepara(s, i_con_alma(c.r, fy, laminada));
        TEnteros clases;
        EXPECT_EQ(clase_compresion(s, clases), c.clase) << "web r=" << c.r << " fy=" << fy;
        EXPECT_EQ(clases[1], c.clase);
      }
      for (const CasoI& c : alas) {
        TSeccion s;
        prepara(s, i_con_alas(c.r, fy, laminada));
        TEnteros clases;
        EXPECT_EQ(clase_compresion(s, clases), c.clase) << "flange r=" << c.r << " fy=" << fy;
        EXPECT_EQ(clases[0], c.clase);
        EXPECT_EQ(clases[2], c.clase);
      }
    }
}

TEST_F(ClasificacionSeccion, CompressionAndBendingMeasuresAlphaOverTheWebPanel) {
  // alpha = 0.7 of the panel c compressed: 396/8.1 = 48.89, 456/8.1 = 56.30; psi = -3/7:
  // 42 / (0.67 - 0.33 * 3/7) = 79.46. alpha = 0.3: 36/0.3 = 120, 41.5/0.3 = 138.3.
  struct Caso {
    double alpha, r;
    int clase;
  };
  const Caso casos[] = {{0.7, 48.8, 1}, {0.7, 49.0, 2}, {0.7, 56.2, 2}, {0.7, 56.4, 3},
                        {0.7, 79.3, 3}, {0.7, 79.6, 4}, {0.3, 119.9, 1}, {0.3, 120.1, 2},
                        {0.3, 138.2, 2}, {0.3, 138.5, 3}};
  for (bool laminada : {false, true})
    for (double fy : {235.0, 355.0})
      for (const Caso& c : casos) {
        const DatosI d = i_con_alma(c.r, fy, laminada);
        TSeccion s;
        prepara(s, d);
        const double c_alma = d.hw - 2.0 * d.radio;
        const double zn = -d.hw / 2 + d.radio + c.alpha * c_alma;
        TEnteros clases;
        EXPECT_EQ(clase_plano(s, clases, 0.002, zn), c.clase)
            << "alpha=" << c.alpha << " r=" << c.r << " fy=" << fy << " rolled=" << laminada;
        EXPECT_EQ(clases[1], c.clase);
      }
}

TEST_F(ClasificacionSeccion, EachPlateTakesItsOwnSteel) {
  // Hybrid girder: S355 flanges, S235 web with c/t = 80 (class 2 in bending; class 3 if it took
  // the flanges' S355, r = 98.3). Flanges c/t = 8.5: class 2 with S355 (r = 10.45 -> 3!), so
  // take c/t = 7.9: r = 9.71 with S355 (class 2), 7.9 with S235 (class 1).
  DatosI d;
  d.fy_alas = 355.0;
  d.fy_alma = 235.0;
  d.tw = d.hw / 80.0;
  d.tf = (d.b - d.tw) / 2.0 / 7.9;
  TSeccion s;
  prepara(s, d);
  TEnteros clases;
  EXPECT_EQ(clase_plano(s, clases, 0.002, 0.0), 2);
  EXPECT_EQ(clases[0], 2);
  EXPECT_EQ(clases[1], 2);
  EXPECT_EQ(clases[2], 1);
  // Each plate points at the rigid-plastic law of its own steel, written to the folder.
  EXPECT_EQ(s.datos.partes[1].material, "RP-355");
  EXPECT_EQ(s.datos.partes[2].material, "RP-235");
  EXPECT_EQ(s.datos.partes[2].archivo_material, "RP-235.MAT");
  EXPECT_EQ(s.datos.partes[1].ley, s.datos.partes[3].ley);
  EXPECT_NE(s.datos.partes[1].ley, s.datos.partes[2].ley);
  EXPECT_GT(s.datos.partes[1].ley, s.datos.num_partes);
  EXPECT_DOUBLE_EQ(s.materiales.leyes[s.datos.partes[2].ley].resistencia, 235000.0);
  EXPECT_DOUBLE_EQ(s.materiales.leyes[s.datos.partes[1].ley].resistencia, 355000.0);
  EXPECT_TRUE(std::filesystem::exists(host("RP-355.MAT")));
  EXPECT_TRUE(std::filesystem::exists(host("RP-235.MAT")));
}

TEST_F(ClasificacionSeccion, ElasticPassGivesTheElasticLawToEveryPlate) {
  TSeccion s;
  prepara(s, i_con_alma(100.0, 355.0, false));
  TEnteros clases;
  EXPECT_EQ(clase_plano(s, clases, 0.002, 0.0), 3);
  // The class-3 web and the class-1 flanges alike: the plane of the pass is the elastic one.
  EXPECT_EQ(clases[0], 1);
  EXPECT_EQ(s.datos.partes[2].material, "EC-355");
  EXPECT_EQ(s.datos.partes[1].material, "EC-355");
  EXPECT_DOUBLE_EQ(s.materiales.leyes[s.datos.partes[2].ley].modulo, 2e8);
  EXPECT_TRUE(std::filesystem::exists(host("EC-355.MAT")));
}

// The handbook's rolled IPE 300 (the shipped table) and its plate version in "Auxiliar", whose web
// is drawn with its root fillets and the flanges' core. Doubly symmetric: the class is the same
// whichever sense bends it (the angle 0 or a half turn), and is the one of Table 5.2 worked by
// hand for the plastic plane of each force: the web panel c = h - 2 tf - 2 r in bending with the
// compressed share alpha = 1/2 + N / (2 fy tw c) (the force taken by the web around the middle),
// the outstands (b - tw - 2 r) / 2 wholly compressed or in tension.
TEST_F(ClasificacionSeccion, VersionEnChapasDeUnIpeNoDependeDelSentido) {
  const prueba_perfiles::FilaPerfil f("IPE.TXT", "IPE 300");
  const double h = f["h"] / 1000, b = f["b"] / 1000, tw = f["tw"] / 1000, tf = f["tf"] / 1000,
               r = f["r"] / 1000;
  for (const double fy : {275.0, 355.0}) {
    const std::string acero = "S-" + std::to_string(static_cast<int>(fy));
    escribe_ipe300(acero);

    const double e = epsilon(fy);
    const double c_alma = h - 2.0 * tf - 2.0 * r, c_ala = (b - tw - 2.0 * r) / 2.0;
    ASSERT_LT(c_ala / tf / e, 9.0);  // outstands of class 1 even when wholly compressed
    const double esbeltez = c_alma / tw / e;
    for (const double N : {0.0, -400.0, 300.0}) {
      const double alpha = 0.5 + -N / (2.0 * fy * 1000.0 * tw * c_alma);
      const double limite_1 = alpha > 0.5 ? 396.0 / (13.0 * alpha - 1.0) : 36.0 / alpha;
      const double limite_2 = alpha > 0.5 ? 456.0 / (13.0 * alpha - 1.0) : 41.5 / alpha;
      const int esperada = esbeltez <= limite_1 ? 1 : esbeltez <= limite_2 ? 2 : 3;
      // S-275 under N = -400 kN: alpha 0.912, c / tw / epsilon 37.9 between 36.5 and 42.0.
      if (fy == 275.0 && N == -400.0) {
        EXPECT_EQ(esperada, 2);
      }
      for (const double angulo : {0.0, std::numbers::pi}) {
        SCOPED_TRACE(acero + " N=" + std::to_string(N) + " angulo=" + std::to_string(angulo));
        TSeccion s;
        lee_ipe300(s);
        TEnteros clases;
        EXPECT_EQ(s.CalculaClase(clases, N, angulo), esperada);
      }
    }
  }
}

// Bending about z, each part classified by the stress along its own width (EN 1993-1-1 Table 5.2):
// the web of an I lies on the z axis and carries none, the outstands are compressed on one side
// of it, wholly (plastic, alpha = 1) or from the web face to the tip (elastic, psi = (tw / 2) /
// (b / 2), the tip the more compressed: k_sigma = 0.57 - 0.21 psi + 0.07 psi^2). An axial force
// compresses the web along its width as well: then it is an internal part in compression. By
// hand, S355 (epsilon 0.8136):
//   IPE 300 (plate version): outstands (150 - 7.1 - 30) / 2 / 10.7 / eps = 6.48 <= 9: class 1;
//     its web 248.6 / 7.1 / eps = 43.0 > 42, class 4 once compressed.
//   Welded h 500, b 250, tf 12, tw 8: outstands 121 / 12 / eps = 12.39, over 10 (plastic, class
//     3) and within 21 sqrt(k_sigma(psi = 0.032)) = 15.76: class 3; web 476 / 8 / eps = 73.1.
//   Welded h 1000, b 300, tf 20, tw 10: outstands 145 / 20 / eps = 8.91 <= 9: class 1; web
//     960 / 10 / eps = 118, class 4 once compressed.
TEST_F(ClasificacionSeccion, BajoMzElAlmaNoClasificaLaSeccionSinoElAxil) {
  const double e = epsilon(355.0);
  const auto clase_voladizo = [&](double c, double t, double psi) {
    const double r = c / t / e;
    if (r <= 9.0) return 1;
    if (r <= 10.0) return 2;
    const double k = 0.57 - 0.21 * psi + 0.07 * psi * psi;
    return r <= 21.0 * std::sqrt(k) ? 3 : 4;
  };
  const auto clase_alma_comprimida = [&](double c, double t) {
    const double r = c / t / e;
    return r <= 33.0 ? 1 : r <= 38.0 ? 2 : r <= 42.0 ? 3 : 4;
  };
  struct Caso {
    const char* nombre;
    DatosI d;
    double N;  // kN
  };
  const auto soldada = [](double hw, double b, double tf, double tw) {
    DatosI d;
    d.hw = hw;
    d.b = b;
    d.tf = tf;
    d.tw = tw;
    return d;
  };
  const Caso casos[] = {{"h 500", soldada(0.476, 0.25, 0.012, 0.008), 0.0},
                        {"h 1000", soldada(0.96, 0.3, 0.02, 0.01), 0.0},
                        {"h 1000 comprimida", soldada(0.96, 0.3, 0.02, 0.01), -500.0}};
  for (const Caso& c : casos) {
    const double c_ala = (c.d.b - c.d.tw) / 2.0;
    const int ala = clase_voladizo(c_ala, c.d.tf, (c.d.tw / 2.0) / (c.d.b / 2.0));
    const int esperada =
        c.N < 0.0 ? std::max(ala, clase_alma_comprimida(c.d.hw, c.d.tw)) : ala;
    for (const double angulo : {3.0 * std::numbers::pi / 2.0, std::numbers::pi / 2.0}) {
      SCOPED_TRACE(std::string(c.nombre) + " angulo=" + std::to_string(angulo));
      TSeccion s;
      prepara(s, c.d);
      TEnteros clases;
      EXPECT_EQ(s.CalculaClase(clases, c.N, angulo), esperada);
      EXPECT_EQ(clases[1], c.N < 0.0 ? clase_alma_comprimida(c.d.hw, c.d.tw) : 1);
    }
  }
  EXPECT_EQ(clase_voladizo(0.121, 0.012, 0.032), 3);
  EXPECT_EQ(clase_voladizo(0.145, 0.02, 1.0 / 30.0), 1);
  EXPECT_EQ(clase_alma_comprimida(0.96, 0.01), 4);

  // The rolled IPE 300 as its plate version gives it.
  escribe_ipe300("S-355");
  const prueba_perfiles::FilaPerfil f("IPE.TXT", "IPE 300");
  const double h = f["h"] / 1000, b = f["b"] / 1000, tw = f["tw"] / 1000, tf = f["tf"] / 1000,
               r = f["r"] / 1000;
  const int ala = clase_voladizo((b - tw - 2.0 * r) / 2.0, tf, 1.0);
  const int alma = clase_alma_comprimida(h - 2.0 * tf - 2.0 * r, tw);
  ASSERT_EQ(ala, 1);
  ASSERT_EQ(alma, 4);
  for (const double N : {0.0, -300.0})
    for (const double angulo : {3.0 * std::numbers::pi / 2.0, std::numbers::pi / 2.0}) {
      SCOPED_TRACE("IPE 300 N=" + std::to_string(N) + " angulo=" + std::to_string(angulo));
      TSeccion s;
      lee_ipe300(s);
      TEnteros clases;
      EXPECT_EQ(s.CalculaClase(clases, N, angulo), N < 0.0 ? alma : ala);
    }
}

// A single vertical outstand of height h, its free tip at the top (the first outstand lies at
// the smaller ordinate), neutral axis at mid-height.
TEST_F(ClasificacionSeccion, PartlyCompressedOutstandUsesTheEndStressRatio) {
  const double h = 0.4;
  for (double r : {50.0, 102.4, 102.5}) {
    TSeccion s;
    s.materiales.carpeta = sistema();
    fija_acero(s, 1, 235.0);
    parte& p = anade_rectangulo(s, 1, 0.0, -h / 2, h / r, h);
    p.es_chapa = true;
    p.chapa_e1 = h / r;
    p.chapa_c1 = p.chapa_bt = h;
    TEnteros clases;
    // Tip in tension (curvature < 0), supported edge compressed: psi = -1, k_sigma = 23.8,
    // limit 21 sqrt(23.8) = 102.45 (the compressed fraction 0.5 as the ratio would give 14.6).
    // Plastic: alpha = 0.5, 10 / 0.5^1.5 = 28.3, so the plate reaches the elastic pass.
    EXPECT_EQ(clase_plano(s, clases, -0.002, 0.0), r < 102.45 ? 3 : 4) << r;
  }
}

TEST_F(ClasificacionSeccion, SpecialPlates) {
  TSeccion s;
  prepara(s, i_con_alma(150.0, 355.0, false));
  TEnteros clases;
  // Zero curvature: every plate class 1.
  EXPECT_EQ(clase_plano(s, clases, 0.0, 0.0), 1);
  EXPECT_EQ(clases, (TEnteros{1, 1, 1}));
  // A compact plate is class 1 whatever its slenderness; a part that is no plate is 0.
  s.datos.partes[2].chapa_compacta = true;
  s.datos.partes[3].es_chapa = false;
  EXPECT_EQ(clase_plano(s, clases, 0.002, 0.0), 1);
  EXPECT_EQ(clases, (TEnteros{1, 1, 0}));
  EXPECT_EQ(clase_compresion(s, clases), 1);
  // Without plates the plastic pass gives 0.
  TSeccion vacia;
  prepara(vacia, i_con_alma(150.0, 355.0, false));
  for (int n = 1; n <= 3; ++n) vacia.datos.partes[n].es_chapa = false;
  EXPECT_EQ(vacia.ClasificaPlastico(1, clases, 0.0, 0.0, 0.0, false, 0.002, 0.0), 0);
  EXPECT_EQ(vacia.ClasificaPlastico(0, clases, 0.0, 0.0, 0.0, false, -99.0, 0.0), 0);
}

TEST_F(ClasificacionSeccion, CalculaClaseOnTheFailurePlaneLeavesTheOutlineAsItWas) {
  // Symmetric welded I in pure bending: the plastic neutral axis lies at mid-depth (alpha 0.5).
  for (const CasoI& c : {CasoI{70.0, 1}, CasoI{80.0, 2}, CasoI{100.0, 3}, CasoI{130.0, 4}}) {
    TSeccion s;
    prepara(s, i_con_alma(c.r, 355.0, false));
    const seccion antes = s.datos;
    TEnteros clases;
    EXPECT_EQ(s.CalculaClase(clases, 0.0, 0.0), c.clase) << c.r;
    EXPECT_EQ(clases[1], c.clase);
    // Turned over (angle pi) the same section gives the same class; the points come back exactly.
    EXPECT_EQ(s.CalculaClase(clases, 0.0, std::numbers::pi), c.clase);
    for (int n = 1; n <= 3; ++n) {
      EXPECT_EQ(s.datos.partes[n].y, antes.partes[n].y);
      EXPECT_EQ(s.datos.partes[n].z, antes.partes[n].z);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Class strain limits

class LimitesClaseSeccion : public ClasificacionSeccion {
 protected:
  void TearDown() override {
    reinicia_limites_clase();
    ClasificacionSeccion::TearDown();
  }
};

TEST_F(LimitesClaseSeccion, LimitsOfEachClass) {
  const double ey = 0.001775;  // S355
  struct Caso {
    int clase;
    double ec, et;
  };
  const Caso casos[] = {{1, 5 * ey, 0.05},     {2, 2 * ey, 0.05}, {3, ey, 5 * ey},
                        {4, ey, 5 * ey},       {0, 5 * ey, 0.05}, {5, 5 * ey, 0.05}};
  for (const Caso& c : casos) {
    double ec = 0.0, et = 0.0;
    calcula_deformaciones_limite_clase(c.clase, ey, 0.1, ec, et);
    EXPECT_NEAR(ec, c.ec, 1e-12) << c.clase;
    EXPECT_NEAR(et, c.et, 1e-12) << c.clase;
  }
  // The tensile limit never passes the law's largest strain.
  double ec = 0.0, et = 0.0;
  calcula_deformaciones_limite_clase(1, ey, 0.03, ec, et);
  EXPECT_DOUBLE_EQ(et, 0.03);
  fija_limites_deformacion_clase_defecto(true);
  calcula_deformaciones_limite_clase(1, ey, 0.1, ec, et);
  EXPECT_DOUBLE_EQ(et, 0.02);
}

double ultima_compresion(const TSeccion& s, int n) {
  const ecuacion_constitutiva& l = s.materiales.leyes[s.datos.partes[n].ley];
  return l.deformaciones_compresion[l.num_puntos_compresion - 1];
}
double ultima_traccion(const TSeccion& s, int n) {
  const ecuacion_constitutiva& l = s.materiales.leyes[s.datos.partes[n].ley];
  return l.deformaciones_traccion[l.num_puntos_traccion - 1];
}

TEST_F(LimitesClaseSeccion, LawsCutAtTheSectionClass) {
  TSeccion s;
  prepara(s, DatosI{});
  int pesima = -1;
  // Class 1 of S355: compression -0.008875, tension 0.05, on every plate.
  EXPECT_EQ(s.AplicaLimitesClase(TEnteros{1, 1, 0}, pesima), 1);
  EXPECT_EQ(pesima, 1);
  EXPECT_NEAR(ultima_compresion(s, 1), -0.008875, 1e-12);
  EXPECT_NEAR(ultima_traccion(s, 2), 0.05, 1e-12);
  // Class 3 (a tie at the highest class names the first part): -ey and 5 ey.
  EXPECT_EQ(s.AplicaLimitesClase(TEnteros{1, 3, 3}, pesima), 3);
  EXPECT_EQ(pesima, 2);
  EXPECT_NEAR(ultima_compresion(s, 2), -0.001775, 1e-12);
  EXPECT_NEAR(ultima_traccion(s, 1), 0.008875, 1e-12);
  // Class 0 or nothing at all changes no law.
  const ecuaciones leyes = s.materiales.leyes;
  EXPECT_EQ(s.AplicaLimitesClase(TEnteros{}, pesima), 0);
  EXPECT_EQ(pesima, 0);
  EXPECT_EQ(s.AplicaLimitesClase(TEnteros{0, 0}, pesima), 0);
  EXPECT_TRUE(s.materiales.leyes == leyes);
}

TEST_F(LimitesClaseSeccion, ClassesFromADataset) {
  TSeccion s;
  prepara(s, DatosI{});
  ui::DataSet ds;
  ds.FieldDefs.Add("Parte", ui::TipoCampo::ftInteger);
  ds.FieldDefs.Add("Clase", ui::TipoCampo::ftInteger);
  ds.CreateDataSet();
  for (auto [parte, clase] : {std::pair{3, 2}, std::pair{1, 1}, std::pair{2, 2}}) {
    ds.Append();
    ds.FieldByName("Parte").SetAsInteger(parte);
    ds.FieldByName("Clase").SetAsInteger(clase);
    ds.Post();
  }
  int pesima = 0;
  EXPECT_EQ(s.AplicaLimitesClaseDataset(ds, pesima), 2);
  EXPECT_EQ(pesima, 2);
  EXPECT_FALSE(ds.Filtered());
  EXPECT_NEAR(ultima_compresion(s, 1), -2 * 0.001775, 1e-12);
}

// ---------------------------------------------------------------------------------------------
// Plate factor eta

class EtaChapa : public ClasificacionSeccion {};

TEST_F(EtaChapa, FromTheNationalParameterFile) {
  const ConDepuracion depuracion;  // the header searches are traced
  // The program folder's own file.
  const auto ndps = std::filesystem::path(__FILE__).parent_path() / "../../data/Normas/NDPs.txt";
  std::filesystem::copy_file(ndps, host("NDPs.txt"));
  TSeccion s;
  prepara(s, DatosI{});
  const std::string ndp = sistema("NDPs.txt");
  for (auto [fy, eta] : {std::pair{235.0, 1.2}, std::pair{355.0, 1.2}, std::pair{460.0, 1.2},
                         std::pair{500.0, 1.0}, std::pair{690.0, 1.0}}) {
    fija_acero(s, 1, fy);
    EXPECT_DOUBLE_EQ(s.CalculaEta(1, ndp, false, false), eta) << fy;
    EXPECT_DOUBLE_EQ(s.CalculaEta(1, ndp, false, true), eta) << fy;
  }
  EXPECT_NE(lee_bytes("RUd.LOG").find("Buscando cabecera [1993-1-5:2006 5.1]..."),
            std::string::npos);
  EXPECT_NE(lee_bytes("RUd.LOG").find("Buscando cabecera [EAE 35.5.1]..."), std::string::npos);
}

TEST_F(EtaChapa, InterpolatedMissingFileAndBlocks) {
  TSeccion s;
  prepara(s, DatosI{});
  fija_acero(s, 1, 400.0);
  EXPECT_DOUBLE_EQ(s.CalculaEta(1, sistema("NoHay.txt"), false, false), 1.2);
  escribe_bytes("N.txt",
                "[1993-1-5:2006 5.1]\r\nfy < 300 = 1.30\r\ncomentario\r\nfy > 500 = 1.10\r\n"
                "EOCab\r\nfy > 900 = 0.5\r\n[EAE 35.5.1]\r\nEOCab\r\n");
  EXPECT_NEAR(s.CalculaEta(1, sistema("N.txt"), false, false), 1.2, 1e-12);
  fija_acero(s, 1, 200.0);
  EXPECT_DOUBLE_EQ(s.CalculaEta(1, sistema("N.txt"), false, false), 1.3);
  fija_acero(s, 1, 950.0);
  EXPECT_DOUBLE_EQ(s.CalculaEta(1, sistema("N.txt"), false, false), 1.1);
  // A block without rows gives the value used without the file.
  EXPECT_DOUBLE_EQ(s.CalculaEta(1, sistema("N.txt"), true, false), 1.2);
  escribe_bytes("M.txt", "[OTRO]\r\n");
  EXPECT_THROW(s.CalculaEta(1, sistema("M.txt"), false, false), Detencion);
}

// ---------------------------------------------------------------------------------------------
// Webs and flanges

TEST_F(ClasificacionSeccion, WebsAndFlanges) {
  TSeccion s;
  prepara(s, DatosI{});
  // A concrete slab on top: neither plate nor steel.
  anade_rectangulo(s, 1, -1.0, -0.6, 2.0, 0.05).material = "HA-30";
  // A steel plate without plate data, lying flat, below everything.
  anade_rectangulo(s, 1, -0.1, 0.3, 0.2, 0.01).material = "S275";
  constexpr double kLimite = std::numbers::pi / 4.0;
  TEnteros almas;
  s.ListaAlmas(almas, kLimite);
  // The upright web is the only web: flat plates (flanges, the loose plate) are not, at any limit
  // below the horizontal's right angle.
  EXPECT_EQ(almas, TEnteros{2});
  EXPECT_EQ(s.datos.partes[2].tipo_secundario, u'A');
  EXPECT_EQ(s.datos.partes[1].tipo_secundario, u' ');

  // Plates whose long side runs up, down, along +y or -y, and the sloping webs of a trapezoidal
  // box (60 degrees from the horizontal, both slopes): by steepness, not by drawing direction.
  const double e = 0.01, h = 0.4, c = std::cos(std::numbers::pi / 3.0) * h,
               v = std::sin(std::numbers::pi / 3.0) * h, n = e * std::sin(std::numbers::pi / 3.0),
               m = e * std::cos(std::numbers::pi / 3.0);
  struct Caso {
    const char* nombre;
    std::vector<std::pair<double, double>> puntos;
    bool alma;
  };
  const Caso casos[] = {
      {"alma hacia abajo", {{0, 0}, {0, h}, {e, h}, {e, 0}, {0, 0}}, true},
      {"alma hacia arriba", {{0, h}, {0, 0}, {e, 0}, {e, h}, {0, h}}, true},
      {"ala hacia +y", {{0, 0}, {h, 0}, {h, e}, {0, e}, {0, 0}}, false},
      {"ala hacia -y", {{h, e}, {0, e}, {0, 0}, {h, 0}, {h, e}}, false},
      {"alma a 60 grados", {{0, 0}, {c, v}, {c + n, v - m}, {n, -m}, {0, 0}}, true},
      {"alma a 120 grados", {{0, 0}, {-c, v}, {-c - n, v - m}, {-n, -m}, {0, 0}}, true},
      {"alma a 60 grados, al reves", {{c, v}, {0, 0}, {n, -m}, {c + n, v - m}, {c, v}}, true},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    TSeccion u;
    parte& p = prueba_seccion::anade_parte(u.datos, u'X', 1, k.puntos);
    p.es_chapa = true;
    p.material = "S355";
    TEnteros lista;
    u.ListaAlmas(lista, kLimite);
    EXPECT_EQ(lista, k.alma ? TEnteros{1} : TEnteros{});
    // Past 60 degrees only the upright plates remain webs.
    u.datos.partes[1].tipo_secundario = u' ';
    u.ListaAlmas(lista, std::numbers::pi / 3.0 + 0.05);
    const bool vertical = std::string(k.nombre).find("arriba") != std::string::npos ||
                          std::string(k.nombre).find("abajo") != std::string::npos;
    EXPECT_EQ(lista, vertical ? TEnteros{1} : TEnteros{});
  }
  // A part marked as a tube is a web whatever its direction.
  TSeccion t;
  prepara(t, DatosI{});
  t.datos.partes[3].tipo_secundario = u't';
  TEnteros inferiores, superiores;
  t.ClasificaAlas(inferiores, superiores, 10.0);  // no angle passes the threshold
  // By the highest ordinate of each part: the top flange (z up to -0.25) is listed as lower
  // and the web (z up to 0.25) as upper, as the rule reads for sections with z upwards.
  EXPECT_EQ(inferiores, TEnteros{1});
  EXPECT_EQ(superiores, TEnteros{2});
}

}  // namespace

namespace {

// A part of the section file: a closed rectangle with its plate field (mm).
std::string parte_chapa(double y0, double z0, double b, double h, const std::string& chapa) {
  auto punto = [](double y, double z) {
    return std::to_string(y) + " " + std::to_string(z) + "\r\n";
  };
  return "X 0.00 " + chapa + "\r\n5 chapa 1.0\r\n" + punto(y0, z0) + punto(y0, z0 + h) +
         punto(y0 + b, z0 + h) + punto(y0 + b, z0) + punto(y0, z0) +
         " 0   0   Predeformaciones\r\nS355\r\n";
}

TEST_F(LimitesClaseSeccion, ClassifiesAStrainPlaneRereadsAndCutsTheLaws) {
  // Welded I 500 x 8 web (c/t 62.5: r = 76.8, class 2 in bending), 300 x 25 flanges (class 1).
  const auto mat = std::filesystem::path(__FILE__).parent_path() / "data" / "S355.MAT";
  std::filesystem::copy_file(mat, host("S355.MAT"));
  escribe_bytes("Viga.sec",
                "Zeb 3.0\r\n**SECCION\r\nViga\r\nChap\r\n3 partes\r\n" +
                    parte_chapa(-0.15, -0.275, 0.3, 0.025, "146-0-146-25-300-8-B") +
                    parte_chapa(-0.004, -0.25, 0.008, 0.5, "0-500-0-8-500-0-B") +
                    parte_chapa(-0.15, 0.25, 0.3, 0.025, "146-0-146-25-300-8-B") +
                    "0 0 0 0 0 0 0\r\n2 1 1 1 1 1 1 1 0.03\r\n");
  TSeccion s;
  s.carpeta_seccion = sistema();
  s.nombre_archivo = "Viga";
  s.materiales.carpeta = sistema();
  ASSERT_TRUE(s.LeeArchivoSec(true, "", false, true));
  ASSERT_EQ(s.datos.num_partes, 3);
  const seccion leida = s.datos;
  EXPECT_EQ(s.ClasificaPlanoDeformacion(0.002, 0.0), 2);
  // The section is as read again (its own laws), with the plate laws cut at class 2.
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(s.datos.partes[n].material, "S355");
    EXPECT_EQ(s.datos.partes[n].z, leida.partes[n].z);
  }
  // The yield strain is the law's own, fy / E = 355 / 210000.
  const double ey = 355000.0 / 2.1e8;
  EXPECT_NEAR(ultima_compresion(s, 1), -2 * ey, 1e-12);
  EXPECT_NEAR(ultima_traccion(s, 2), 0.01, 1e-12);  // the law ends before 0.05
  EXPECT_TRUE(std::filesystem::exists(host("RP-355.MAT")));
  EXPECT_TRUE(std::filesystem::exists(host("EC-355.MAT")));
  // A slenderer plane: the web compressed over 0.7 of its depth is class 3 (r = 76.8 > 56.3,
  // below 79.5).
  s.datos = leida;
  EXPECT_EQ(s.ClasificaPlanoDeformacion(0.002, 0.1), 3);
  EXPECT_NEAR(ultima_compresion(s, 2), -ey, 1e-12);
}

}  // namespace
