// The rolled-profile tables of the program folder (data/DatosPerfiles, which
// section/herramientas/genera_perfiles.py works out from the nominal dimensions alone) against
// the properties that published section tables give for three sizes of each series (small,
// middle, large): A, Iy, Wpl,y, Iz and Iw within 1 % (the published figures carry three or four
// digits), It within 3 %; angles A, Iy, Iz, Iu and Iv within 1 %. A 0 marks a value not held
// here.
//
// Sources, each row naming its own:
//   EU    the European mills' section tables (ArcelorMittal, "Sales programme: sections and
//         merchant bars"), dimensions after EN 10365; HD 260x93.0 is the HE 260 B of them.
//   SCI   SCI P363, "Steel building design: design data" (the Blue Book), dimensions after
//         BS 4-1: UC, and the bearing piles UBP 305x305 and 356x368 that the HP 305 and HP 360
//         are; Iw there in dm6 (1 dm6 = 1000 x 10^3 cm6).
//   AISC  AISC Shapes Database v15.0, W14x90 and W14x730, the HD 360x134 and HD 400x1086:
//         A 26.5 and 215 in2, Ix 999 and 14300 in4, Zx 157 and 1660 in3, Iy 362 and 4720 in4,
//         J 4.06 and 1450 in4, Cw 16000 in6 (W14x90), converted with 1 in = 2.54 cm. The Cw of
//         W14x730, Iy h0^2 / 4 with the web's and fillets' share of Iy, stands 1.1 % above the
//         flanges' own Iw of the table: not held.
//   EN    EN 10056-1, the standard's table of angles.
//
// Where a published It is not the St Venant constant of the section:
//   - IPE 80: 0.70 cm4 is the catalogues' closed formula, which stands 4 % above the constant
//     of the outline (held within 5 %);
//   - IPN: the published It stand 5 to 6 % above the constant of the tapered outline (held
//     within 7 %).
// In both the table holds the outline's constant, which prueba_torsion_seccion checks against
// the section model's finite elements.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "section/tests/ayuda_tablas_perfiles.hpp"

namespace {

using prueba_perfiles::FilaPerfil;

constexpr double kTolerancia = 0.01;
constexpr double kToleranciaIt = 0.03;

// Compares the column `columna` of `fila` with `publicado` (0: not held).
void compara(const FilaPerfil& fila, const char* columna, double publicado, double tolerancia) {
  if (publicado == 0) return;
  EXPECT_NEAR(fila[columna] / publicado, 1.0, tolerancia)
      << columna << ": tabla " << fila[columna] << ", publicado " << publicado;
}

// cm2, cm4, cm3, cm4, cm4, 10^3 cm6.
struct PerfilPublicado {
  const char* tabla;
  const char* designacion;
  double A, Iy, Wply, Iz, It, Iw;
  const char* fuente;
  double tolerancia_it = kToleranciaIt;
};

TEST(PerfilesPublicados, LasSeriesIHYUCasanConLasTablasPublicadas) {
  const PerfilPublicado casos[] = {
      {"IPE.TXT", "IPE 80", 7.64, 80.14, 23.22, 8.49, 0.70, 0.118, "EU", 0.05},
      {"IPE.TXT", "IPE 300", 53.81, 8356, 628.4, 603.8, 20.12, 125.9, "EU"},
      {"IPE.TXT", "IPE 600", 156.0, 92080, 3512, 3387, 165.4, 2846, "EU"},
      {"HEB.TXT", "HE 100 A", 21.24, 349.2, 83.01, 133.8, 5.24, 2.58, "EU"},
      {"HEB.TXT", "HE 300 A", 112.5, 18260, 1383, 6310, 85.17, 1200, "EU"},
      {"HEB.TXT", "HE 1000 A", 346.8, 553800, 12820, 14000, 822.4, 32070, "EU"},
      {"HEB.TXT", "HE 100 B", 26.04, 449.5, 104.2, 167.3, 9.25, 3.38, "EU"},
      {"HEB.TXT", "HE 300 B", 149.1, 25170, 1869, 8563, 185.0, 1688, "EU"},
      {"HEB.TXT", "HE 1000 B", 400.0, 644700, 14860, 16280, 1254, 37640, "EU"},
      {"HEB.TXT", "HE 100 M", 53.24, 1143, 235.8, 399.2, 68.21, 9.93, "EU"},
      {"HEB.TXT", "HE 300 M", 303.1, 59200, 4078, 19400, 1408, 4386, "EU"},
      {"HEB.TXT", "HE 1000 M", 444.2, 722300, 16570, 18460, 1701, 43020, "EU"},
      {"IPN.TXT", "IPN 100", 10.6, 171, 39.8, 12.2, 1.60, 0.27, "EU", 0.07},
      {"IPN.TXT", "IPN 200", 33.4, 2140, 250, 117, 13.5, 10.5, "EU", 0.07},
      {"IPN.TXT", "IPN 400", 118, 29210, 1714, 1160, 170, 0, "EU", 0.07},
      {"UPN.TXT", "UPN 80", 11.0, 106, 31.8, 19.4, 2.16, 0, "EU"},
      {"UPN.TXT", "UPN 200", 32.2, 1910, 228, 148, 11.9, 0, "EU"},
      {"UPN.TXT", "UPN 400", 91.5, 20350, 1240, 846, 81.6, 0, "EU"},
      {"UPE.TXT", "UPE 80", 10.1, 107, 31.2, 25.5, 1.47, 0, "EU"},
      {"UPE.TXT", "UPE 200", 29.0, 1910, 220, 187, 0, 0, "EU"},
      {"UPE.TXT", "UPE 400", 91.9, 20980, 0, 0, 0, 0, "EU"},
      {"HD.TXT", "HD 260x93.0", 118.4, 14920, 1283, 5135, 123.8, 753.7, "EU (HE 260 B)"},
      {"HD.TXT", "HD 360x134", 170.97, 41581, 2572.8, 15068, 169.0, 4295, "AISC W14x90"},
      {"HD.TXT", "HD 400x1086", 1387.1, 595210, 27203, 196461, 60353, 0, "AISC W14x730"},
      {"UC.TXT", "UC 152x152x23", 29.2, 1250, 182, 400, 4.63, 21.2, "SCI"},
      {"UC.TXT", "UC 254x254x107", 136, 17500, 1480, 5930, 172, 898, "SCI"},
      {"UC.TXT", "UC 356x406x634", 808, 275000, 14200, 98100, 13700, 38800, "SCI"},
      {"HP.TXT", "HP 305x88", 112, 18400, 1360, 5960, 0, 0, "SCI (UBP 305x305x88)"},
      {"HP.TXT", "HP 305x223", 285, 52700, 3650, 17600, 943, 4150, "SCI (UBP 305x305x223)"},
      {"HP.TXT", "HP 360x174", 222, 51000, 0, 18500, 0, 0, "SCI (UBP 356x368x174)"},
  };
  for (const PerfilPublicado& c : casos) {
    SCOPED_TRACE(std::string(c.designacion) + " (" + c.fuente + ")");
    const FilaPerfil fila(c.tabla, c.designacion);
    compara(fila, "A", c.A, kTolerancia);
    compara(fila, "Iy", c.Iy, kTolerancia);
    compara(fila, "Wpl.y", c.Wply, kTolerancia);
    compara(fila, "Iz", c.Iz, kTolerancia);
    compara(fila, "It", c.It, c.tolerancia_it);
    compara(fila, "Iw", c.Iw, kTolerancia);
  }
}

// cm2, cm4 (Iy about the axis parallel to the leg b, Iz to the leg h; u-u and v-v principal).
struct AngularPublicado {
  const char* tabla;
  const char* designacion;
  double A, Iy, Iz, Iu, Iv;
};

TEST(PerfilesPublicados, LosAngularesCasanConLaTablaDeSuNorma) {
  const AngularPublicado casos[] = {
      {"L.TXT", "L 40x40x4", 3.08, 4.47, 4.47, 7.09, 1.86},
      {"L.TXT", "L 100x100x10", 19.2, 177, 177, 280, 73.0},
      {"L.TXT", "L 250x250x35", 163, 9260, 9260, 14700, 3860},
      {"Li.TXT", "L 60x40x6", 5.68, 20.1, 7.12, 23.1, 4.16},
      {"Li.TXT", "L 150x90x10", 23.2, 533, 146, 591, 88.3},
      {"Li.TXT", "L 200x100x15", 43.0, 1760, 299, 1860, 194},
  };
  for (const AngularPublicado& c : casos) {
    SCOPED_TRACE(std::string(c.designacion) + " (EN)");
    const FilaPerfil fila(c.tabla, c.designacion);
    compara(fila, "A", c.A, kTolerancia);
    compara(fila, "Iy", c.Iy, kTolerancia);
    compara(fila, "Iz", c.Iz, kTolerancia);
    compara(fila, "Iu", c.Iu, kTolerancia);
    compara(fila, "Iv", c.Iv, kTolerancia);
  }
}

}  // namespace
