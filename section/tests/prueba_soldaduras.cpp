// Weld groups: the standard weld file, the derived seam geometry, the dataset views and the group
// properties.

#include "section/soldaduras.hpp"
#include "section/tests/ayuda_soldaduras.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "ui/dataset.hpp"

namespace {

class PruebaSoldaduras : public PruebaConCarpeta {
 protected:
  // The standard file written in a program folder inside the temporary folder.
  void archivo_tipo(const std::string& texto) {
    escribe_bytes("prog/GOLT/DimPorticosTipo.Txt", texto);
    CarpetaPrograma = sistema("prog");
  }
  void usa_carpeta_del_programa() {
    CarpetaPrograma = ruta_sistema(
        (std::filesystem::path(DATOS_PRUEBA) / ".." / ".." / ".." / "data").lexically_normal());
  }
};

// Seams of the frontal weld as the welded-joint frame's grid holds them.
void campos_frontal(ui::DataSet& d) {
  for (const char* n : {"y0 [mm]", "z0 [mm]", "yf [mm]", "zf [mm]", "e [mm]", "alpha", "L [mm]",
                        "a [mm]", "Simetria"})
    d.FieldDefs.Add(n, ui::TipoCampo::ftString, 30);
  d.FieldDefs.Add("Cordon", ui::TipoCampo::ftInteger);
  d.CreateDataSet();
}

void campos_lateral(ui::DataSet& d) {
  for (const char* n : {"Cordon", "xi [mm]", "yi [mm]", "zi [mm]", "xf [mm]", "yf [mm]", "zf [mm]",
                        "e [mm]", "beta", "gamma", "L [mm]", "a [mm]", "Simetria", "Situacion"})
    d.FieldDefs.Add(n, ui::TipoCampo::ftString, 30);
  d.FieldDefs.Add("SitInteger", ui::TipoCampo::ftInteger);
  d.CreateDataSet();
}

void campos_propiedades(ui::DataSet& d) {
  d.FieldDefs.Add("Propiedad", ui::TipoCampo::ftString, 30);
  d.FieldDefs.Add("Valor", ui::TipoCampo::ftString, 30);
  d.CreateDataSet();
}

std::vector<std::pair<std::string, std::string>> filas_propiedades(ui::DataSet& d) {
  std::vector<std::pair<std::string, std::string>> filas;
  for (d.First(); !d.Eof(); d.Next())
    filas.emplace_back(d.FieldByName("Propiedad").AsString(), d.FieldByName("Valor").AsString());
  return filas;
}

// One symmetric web seam at 90 degrees (gap 8, L 200, a 5) from z = -100 to 100, and two seams
// along y (L 150, a 6) at z = -100 and z = 100.
TSoldaduraFr grupo_i() {
  TSoldaduraFr s;
  s.NumCordones = 3;
  s.Dimensiona();
  s.z0[0] = -100; s.Simetria[0] = true; s.e[0] = 8; s.alpha[0] = 90; s.L[0] = 200; s.a[0] = 5;
  s.z0[1] = -100; s.L[1] = 150; s.a[1] = 6;
  s.z0[2] = 100; s.L[2] = 150; s.a[2] = 6;
  s.CalculaGeometria();
  return s;
}

}  // namespace

TEST_F(PruebaSoldaduras, GeometriaFrontal) {
  TSoldaduraFr s;
  s.NumCordones = 4;
  s.Dimensiona();
  // Symmetric at 90 degrees, gap 8, L 200 from z0 = 0: (-4, 0) to (-4, 200), copy at +4.
  s.Simetria[0] = true; s.e[0] = 8; s.alpha[0] = 90; s.L[0] = 200;
  // Without copy at 0 degrees, L 150: centred on y = 0.
  s.L[1] = 150; s.z0[1] = 50;
  // Symmetric at 180 degrees (cos < 0): runs outwards from +e/2.
  s.Simetria[2] = true; s.e[2] = 10; s.alpha[2] = 180; s.L[2] = 40;
  // Symmetric at 270 degrees: cos < 0 branch.
  s.Simetria[3] = true; s.e[3] = 6; s.alpha[3] = 270; s.L[3] = 100; s.z0[3] = 10;
  s.yf[1] = 999;  // derived values are overwritten
  s.CalculaGeometria();
  EXPECT_NEAR(s.y0[0], -4, 1e-9); EXPECT_NEAR(s.yf[0], -4, 1e-9);
  EXPECT_NEAR(s.zf[0], 200, 1e-9);
  EXPECT_NEAR(s.y0[1], -75, 1e-9); EXPECT_NEAR(s.yf[1], 75, 1e-9); EXPECT_NEAR(s.zf[1], 50, 1e-9);
  EXPECT_NEAR(s.y0[2], 45, 1e-9); EXPECT_NEAR(s.yf[2], 5, 1e-9);
  EXPECT_NEAR(s.y0[3], 3, 1e-9); EXPECT_NEAR(s.yf[3], 3, 1e-9); EXPECT_NEAR(s.zf[3], -90, 1e-9);

  double a = 1, b = 2, c = 3, d = 4;
  s.CalculaExtremos("x", a, b, c, d);
  EXPECT_NEAR(a, -75, 1e-9); EXPECT_NEAR(b, 75, 1e-9);
  EXPECT_NEAR(c, -90, 1e-9); EXPECT_NEAR(d, 200, 1e-9);
  a = 1; b = 2; c = 3; d = 4;
  s.CalculaExtremos("Q", a, b, c, d);
  EXPECT_EQ(a, 1); EXPECT_EQ(b, 2); EXPECT_EQ(c, 3); EXPECT_EQ(d, 4);
  TSoldaduraFr vacia;
  vacia.CalculaExtremos("X", a, b, c, d);
  EXPECT_EQ(a, 1000000); EXPECT_EQ(b, -1000000); EXPECT_EQ(c, 1000000); EXPECT_EQ(d, -1000000);
}

TEST_F(PruebaSoldaduras, PropiedadesFrontalesAMano) {
  TSoldaduraFr s = grupo_i();
  EXPECT_NEAR(s.CalculaArea(), 2 * 1000 + 2 * 900, 1e-9);
  EXPECT_NEAR(s.CalculaZg(), 0, 1e-9);
  // Web: 2 a L^3 / 12; seams along y: transport only.
  const double iz = 2 * 5 * 200.0 * 200 * 200 / 12 + 2 * 900 * 100.0 * 100;
  EXPECT_NEAR(s.CalculaInerciaZ(), iz, 1e-3);
  EXPECT_NEAR(s.CalculaWzSup(), iz / 100, 1e-6);
  EXPECT_NEAR(s.CalculaWzInf(), iz / 100, 1e-6);
  EXPECT_NEAR(s.zmin, -100, 1e-9);
  EXPECT_NEAR(s.ymax, 75, 1e-9);

  ui::DataSet d;
  campos_propiedades(d);
  d.Append();
  d.FieldByName("Propiedad").SetAsString("viejo");
  d.Post();
  s.MuestraPropiedades(d);
  const std::vector<std::pair<std::string, std::string>> esperado = {
      {"A [cm2]", "38.00"},       {"zg [cm]", "0.00"},         {"Iz [cm4]", "2467"},
      {"Wz,sup [cm3]", "246.67"}, {"Wz,inf [cm3]", "246.67"}};
  EXPECT_EQ(filas_propiedades(d), esperado);

  // A group without area has no centroid and no section modulus; nothing divides by zero.
  TSoldaduraFr vacia;
  EXPECT_EQ(vacia.CalculaZg(), 0);
  EXPECT_EQ(vacia.CalculaInerciaZ(), 0);
  EXPECT_EQ(vacia.CalculaWzSup(), 0);
}

TEST_F(PruebaSoldaduras, BloqueFrontalDelArchivoTipo) {
  archivo_tipo(
      "otro bloque\r\n[SOLDADURA FRONTAL TIPO]\r\n-150 N 99 0 150 7\r\n\r\n-124 s x 90 248 4\r\n"
      "100 S 7 0 abc 5\r\nfin EOCab y más\r\n-1 N 0 0 1 1\r\n");
  TSoldaduraFr s;
  s.LeeSoldaduraTipo();
  ASSERT_EQ(s.NumCordones, 4);
  EXPECT_TRUE(avisos().avisos.empty());
  // Without copy: e is not read.
  EXPECT_EQ(s.z0[0], -150); EXPECT_FALSE(s.Simetria[0]); EXPECT_EQ(s.e[0], 0);
  EXPECT_EQ(s.L[0], 150); EXPECT_EQ(s.a[0], 7);
  // A blank line is a seam of defaults, without area.
  EXPECT_EQ(s.z0[1], -150); EXPECT_FALSE(s.Simetria[1]); EXPECT_EQ(s.L[1], 0); EXPECT_EQ(s.a[1], 0);
  // Lower-case "s" is symmetric; an absent gap takes 10.
  EXPECT_TRUE(s.Simetria[2]); EXPECT_EQ(s.e[2], 10); EXPECT_EQ(s.alpha[2], 90);
  EXPECT_NEAR(s.y0[2], -5, 1e-9); EXPECT_NEAR(s.zf[2], 124, 1e-9);
  // A malformed length takes its default 0.
  EXPECT_EQ(s.L[3], 0); EXPECT_EQ(s.a[3], 5);
  EXPECT_NEAR(s.CalculaArea(), 150 * 7 + 2 * 248 * 4, 1e-9);
}

TEST_F(PruebaSoldaduras, ArchivoOBloqueQueFaltanConservanLosCordones) {
  TSoldaduraFr s = grupo_i();
  TSoldaduraLat l;
  std::filesystem::create_directories(host("prog/GOLT"));
  CarpetaPrograma = sistema("prog");
  s.LeeSoldaduraTipo();
  l.LeeSoldaduraTipo("[SOLDADURA LATERAL TIPO 1]");
  const std::string nombre = sistema("prog") + "\\GOLT\\DimPorticosTipo.Txt";
  ASSERT_EQ(avisos().avisos.size(), 2u);
  EXPECT_EQ(
      avisos().avisos[0],
      (Aviso{TipoAviso::ErrorOk, "Error 2 (no existe el fichero) en la apertura del fichero " +
                                     ruta_pantalla(nombre)}));
  EXPECT_EQ(s.NumCordones, 3);
  EXPECT_EQ(s.L[1], 150);
  EXPECT_EQ(l.NumCordones, 0);

  // A missing block: no message, the seams stay.
  avisos_registrados().limpia();
  archivo_tipo("[SOLDADURA LATERAL TIPO 1]\r\nS\r\n-100\r\n0 S 100 0 150 5\r\nEOCab\r\n");
  s.LeeSoldaduraTipo();
  l.LeeSoldaduraTipo("[SOLDADURA LATERAL TIPO 9]");
  EXPECT_TRUE(avisos().avisos.empty());
  EXPECT_EQ(s.NumCordones, 3);
  EXPECT_EQ(l.NumCordones, 0);
}

TEST_F(PruebaSoldaduras, BloqueLateralDelArchivoTipo) {
  // Groups in any order; a group line's extra lines are taken even when they hold "EOCab".
  archivo_tipo(
      "[SOLDADURA LATERAL TIPO 2]\r\n"
      "W\r\n150 -80 0 150 4\r\n150 80 90 160 4\r\n"
      "i\r\n120\r\n0 S 100 0 150 5\r\n150 N 0 90 100 5\r\n"
      "S\r\nEOCab\r\n10 N 0 0 50 3\r\n"
      "EOCab\r\n");
  TSoldaduraLat l;
  l.LeeSoldaduraTipo("[SOLDADURA LATERAL TIPO 2]");
  ASSERT_EQ(l.NumCordones, 5);
  const std::u16string letras = {l.Situacion[0], l.Situacion[1], l.Situacion[2], l.Situacion[3],
                                 l.Situacion[4]};
  EXPECT_EQ(letras, u"WWIIS");
  EXPECT_EQ(l.SitInteger[0], 1); EXPECT_EQ(l.SitInteger[1], 0);
  EXPECT_EQ(l.SitInteger[2], 2); EXPECT_EQ(l.SitInteger[3], 0); EXPECT_EQ(l.SitInteger[4], 0);
  EXPECT_EQ(l.zBF, 120);
  EXPECT_EQ(l.zTF, -100);  // "EOCab" where the height goes: its default
  // Web seams: xf = x0 - L cos(beta), zf = z0 + L sin(beta), on y = 0.
  EXPECT_NEAR(l.xf[0], 0, 1e-9); EXPECT_NEAR(l.zf[0], -80, 1e-9); EXPECT_EQ(l.y0[0], 0);
  EXPECT_NEAR(l.xf[1], 150, 1e-9); EXPECT_NEAR(l.zf[1], 240, 1e-9);
  // Bottom flange: along x at y = -50 (copy at +50), at zBF.
  EXPECT_NEAR(l.y0[2], -50, 1e-9); EXPECT_NEAR(l.yf[2], -50, 1e-9); EXPECT_NEAR(l.xf[2], 150, 1e-9);
  EXPECT_EQ(l.z0[2], 120); EXPECT_EQ(l.zf[2], 120);
  // Across the flange at 90 degrees, without copy: centred on y = 0.
  EXPECT_NEAR(l.y0[3], -50, 1e-9); EXPECT_NEAR(l.yf[3], 50, 1e-9); EXPECT_NEAR(l.xf[3], 150, 1e-9);
  EXPECT_EQ(l.x0[4], 10); EXPECT_EQ(l.z0[4], -100);
}

TEST_F(PruebaSoldaduras, ArchivoTipoDelPrograma) {
  usa_carpeta_del_programa();
  TSoldaduraFr s;
  s.LeeSoldaduraTipo();
  ASSERT_EQ(s.NumCordones, 5);
  s.CalculaZg();
  EXPECT_NEAR(s.zg, 0, 1e-9);  // a doubly symmetric I section
  for (int tipo = 1; tipo <= 4; ++tipo) {
    TSoldaduraLat l;
    l.LeeSoldaduraTipo("[SOLDADURA LATERAL TIPO " + std::to_string(tipo) + "]");
    EXPECT_GT(l.NumCordones, 0) << tipo;
    EXPECT_GT(l.CalculaArea(), 0) << tipo;
    for (int i = 0; i < l.NumCordones; ++i) EXPECT_NE(l.Situacion[i], 0) << tipo << " " << i;
  }
  EXPECT_TRUE(avisos().avisos.empty());
  TSoldaduraLat l4;
  l4.LeeSoldaduraTipo("[SOLDADURA LATERAL TIPO 4]");
  ASSERT_EQ(l4.NumCordones, 4);
  EXPECT_EQ(l4.zTF, -100);
  EXPECT_EQ(l4.zBF, 100);

  // A type loaded over another keeps nothing of it: type 3 after type 4 is three web seams without
  // copies (2 x 150 x 4 + 160 x 4 = 1840 mm2, zg 0), not the top flange's symmetric seam's copy on
  // its first web seam. The frontal type over a group of other seams, likewise.
  l4.LeeSoldaduraTipo("[SOLDADURA LATERAL TIPO 3]");
  ASSERT_EQ(l4.NumCordones, 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(l4.Simetria[i]) << i;
    EXPECT_EQ(l4.e[i], 0) << i;
  }
  EXPECT_NEAR(l4.CalculaArea(), 1840, 1e-9);
  EXPECT_NEAR(l4.CalculaZg(), 0, 1e-9);
  TSoldaduraFr f;
  f.NumCordones = 5;
  f.Dimensiona();
  for (int i = 0; i < 5; ++i) f.Simetria[i] = true, f.e[i] = 30;
  f.LeeSoldaduraTipo();
  EXPECT_NEAR(f.CalculaArea(), s.CalculaArea(), 1e-9);
}

TEST_F(PruebaSoldaduras, CordonesFrontalesEnLaRejilla) {
  TSoldaduraFr s = grupo_i();
  ui::DataSet d;
  campos_frontal(d);
  s.MuestraCordones(d, "Sí", "No");
  ASSERT_EQ(d.RecordCount(), 3);
  d.First();
  EXPECT_EQ(d.FieldByName("Cordon").AsInteger(), 1);
  EXPECT_EQ(d.FieldByName("y0 [mm]").AsString(), "-4.0");
  EXPECT_EQ(d.FieldByName("zf [mm]").AsString(), "100.0");
  EXPECT_EQ(d.FieldByName("alpha").AsString(), "90.00");
  EXPECT_EQ(d.FieldByName("L [mm]").AsString(), "200");
  EXPECT_EQ(d.FieldByName("Simetria").AsString(), "Sí");
  d.Next();
  EXPECT_EQ(d.FieldByName("Simetria").AsString(), "No");

  // The user's edits: a gap on a seam without copy is cleared; an empty cell takes its default.
  d.Edit();
  d.FieldByName("e [mm]").SetAsString("12");
  d.FieldByName("z0 [mm]").SetAsString("");
  d.Post();
  d.Last();
  d.Edit();
  d.FieldByName("Simetria").SetAsString("sí");
  d.FieldByName("e [mm]").SetAsString("");
  d.Post();
  TSoldaduraFr t;
  t.LeeCordones("Sí", d);
  ASSERT_EQ(t.NumCordones, 3);
  EXPECT_EQ(t.z0[1], -150);
  EXPECT_EQ(t.e[1], 0);
  d.First();
  d.Next();
  EXPECT_EQ(d.FieldByName("e [mm]").AsString(), "0");
  EXPECT_TRUE(t.Simetria[2]);
  EXPECT_EQ(t.e[2], 10);
  EXPECT_NEAR(t.y0[2], -155, 1e-9);

  // Loading twice gives the same group; an empty yes text means no copy.
  TSoldaduraFr u = t;
  u.LeeCordones("Sí", d);
  EXPECT_EQ(u.y0, t.y0);
  EXPECT_EQ(u.NumCordones, 3);
  u.LeeCordones("", d);
  EXPECT_FALSE(u.Simetria[0]);
}

TEST_F(PruebaSoldaduras, CordonesLateralesEnLaRejilla) {
  ui::DataSet d;
  campos_lateral(d);
  struct Fila {
    const char *x, *y, *z, *sit, *sim, *e, *beta, *gamma, *L, *a;
  };
  const Fila filas[] = {
      {"0", "7", "3", "0", "S", "100", "", "0", "150", "5"},    // top flange
      {"150", "9", "-80", "1", "N", "", "0", "45", "150", "4"},  // web
      {"0", "7", "3", "2", "N", "", "", "90", "100", "5"},       // bottom flange
      {"0", "", "", "5", "N", "", "30", "30", "100", "5"},       // unknown situation
  };
  for (const Fila& f : filas) {
    d.Append();
    d.FieldByName("xi [mm]").SetAsString(f.x);
    d.FieldByName("yi [mm]").SetAsString(f.y);
    d.FieldByName("zi [mm]").SetAsString(f.z);
    d.FieldByName("SitInteger").SetAsString(f.sit);
    d.FieldByName("Simetria").SetAsString(f.sim);
    d.FieldByName("e [mm]").SetAsString(f.e);
    d.FieldByName("beta").SetAsString(f.beta);
    d.FieldByName("gamma").SetAsString(f.gamma);
    d.FieldByName("L [mm]").SetAsString(f.L);
    d.FieldByName("a [mm]").SetAsString(f.a);
    d.Post();
  }
  TSoldaduraLat l;
  l.zTF = -100;
  l.zBF = 100;
  l.LeeCordones("Si", d);
  ASSERT_EQ(l.NumCordones, 4);
  EXPECT_TRUE(d.Filtered());
  // Flange seams sit at the flange height whatever "zi" held; web seams on y = 0.
  EXPECT_EQ(l.z0[0], -100); EXPECT_EQ(l.zf[0], -100); EXPECT_NEAR(l.y0[0], -50, 1e-9);
  EXPECT_EQ(l.y0[1], 0); EXPECT_EQ(l.yf[1], 0); EXPECT_EQ(l.alpha[1], 0);
  EXPECT_EQ(l.z0[2], 100); EXPECT_EQ(l.alpha[2], 90);
  // An unknown code reads no angle, sets no letter and is computed as a web seam.
  EXPECT_EQ(l.alpha[3], 0); EXPECT_EQ(l.Situacion[3], 0);
  EXPECT_EQ(l.x0[3], 0); EXPECT_EQ(l.z0[3], -150); EXPECT_NEAR(l.xf[3], -100, 1e-9);
  std::vector<std::string> cordones;
  for (d.First(); !d.Eof(); d.Next()) cordones.push_back(d.FieldByName("Cordon").AsString());
  EXPECT_EQ(cordones, (std::vector<std::string>{"1-TF", "2-W", "3-BF", ""}));

  l.MuestraCordones(d, "Sí", "No", "Ala sup.", "Alma", "Ala inf.");
  ASSERT_EQ(d.RecordCount(), 4);
  d.First();
  EXPECT_EQ(d.FieldByName("Situacion").AsString(), "Ala sup.");
  EXPECT_EQ(d.FieldByName("zi [mm]").AsString(), "-100.0");
  EXPECT_EQ(d.FieldByName("beta").AsString(), "0.00");
  EXPECT_EQ(d.FieldByName("Simetria").AsString(), "Sí");
  d.Next();
  EXPECT_EQ(d.FieldByName("Cordon").AsString(), "2-W");
  EXPECT_EQ(d.FieldByName("SitInteger").AsInteger(), 1);
  d.Next();
  EXPECT_EQ(d.FieldByName("Situacion").AsString(), "Ala inf.");
  EXPECT_EQ(d.FieldByName("gamma").AsString(), "90.00");
  d.Next();
  EXPECT_EQ(d.FieldByName("Situacion").AsString(), "");
}

TEST_F(PruebaSoldaduras, PropiedadesLaterales) {
  // Two symmetric top and bottom flange seams along x (L 150, a 6, gap 100) at z = -/+100.
  TSoldaduraLat l = prueba_soldaduras::grupo_alas(6);
  ui::DataSet d;
  campos_propiedades(d);
  l.MuestraPropiedades(d);
  // A = 4 x 900; Ix (about z) = 3600 x 100^2; Iz (about x) = 4 x 6 x 150^3 / 12.
  const std::vector<std::pair<std::string, std::string>> esperado = {
      {"A [cm2]", "36.00"}, {"xg [cm]", "7.50"}, {"zg [cm]", "0.00"}, {"Ix [cm4]", "3600"},
      {"Iz [cm4]", "675"},  {"Ixz=Ix+Iz [cm4]", "4275"}};
  EXPECT_EQ(filas_propiedades(d), esperado);
}
