// The rolled-profile catalogues and the "Perfiles" page, against small tables of
// tests/data/perfiles: the reader's rules (block found by the start of its line, designation cut
// at N - 1 characters, "EOCab" anywhere, -1000 and 0 for values that are not numbers, short lines),
// its failures, the grid layout chosen by the picture's name, the web and band limits of the
// shear-area variant worked by hand, a series loaded into the page and a row turned into the
// active section, whose area is checked against the catalogue's A (root fillets included).

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/proyectos.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/secciones/tabla_perfiles.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"
#include "section/seccion.hpp"
#include "ui/servicios.hpp"
#include "common/tests/con_depuracion.hpp"

namespace fs = std::filesystem;

namespace {

using app::FormatoTablaPerfiles;

// Profile tables of the fixture, outside any window.
class TablaPerfiles : public PruebaApp {
 protected:
  void SetUp() override {
    PruebaApp::SetUp();
    programa = copia_programa("perfiles");
    app::define_campos_perfiles(perfiles);
  }
  std::string tabla(const char* nombre) const {
    return sistema(programa / "DatosPerfiles" / nombre);
  }
  std::string dibujo(const char* nombre) const { return sistema(programa / "BitMaps" / nombre); }

  fs::path programa;
  ui::DataSet perfiles;
  ui::Image imagen;
};

TEST_F(TablaPerfiles, LeeLasFilasDelBloqueConSusReglasHastaLaLineaQueContieneEOCab) {
  const ConDepuracion depuracion;  // the header searches are traced
  app::lee_tabla_perfiles(tabla("IPE.TXT"), "[IPE]", perfiles, dibujo("IPE-DefGeom.JPG"), imagen,
                          15, FormatoTablaPerfiles::IHU);
  // Before the block: a line that only contains the header and a row-like line, both ignored.
  // Rows: a whole one (pmin "2x0" reads 0); a designation of exactly N - 1 characters, one of
  // them accented, glued to its first value; a designation longer than N - 1, whose tail becomes
  // the first value; an unreadable weight and a short line. The row after "EOCab" is not read.
  EXPECT_EQ(prueba_app::filas(perfiles, {"DenominacionPerfil", "Peso_kg_m", "h_mm", "tw_mm",
                                         "r2_mm", "fi_metrica_mm", "pmin_mm", "pmax_mm",
                                         "ym_mm", "fi_z"}),
            (std::vector<std::string>{
                "IPE 200|22.36|200|5.6|0|M12|0|55|0|",
                "IPEñ 100 ABCDE|8.1|100|4.1|-1000|x|0|0|-1000|",
                "IPE 220 ESPECI|-1000|26.2|-1000|-1000|x|0|0|-1000|",
                "IPE 240|-1000|240|-1000|-1000|x|0|0|-1000|"}));
  EXPECT_FALSE(imagen.Picture.Empty());
  EXPECT_NE(prueba_app::lee(raiz / "RUd.LOG").find("Buscando cabecera [IPE]..."),
            std::string::npos);
}

TEST_F(TablaPerfiles, UnaFilaDeAngularLeeTreintaYSieteValoresConSusTextosYCeros) {
  app::lee_tabla_perfiles(tabla("L.TXT"), "[L]", perfiles, dibujo("L.JPG"), imagen, 22,
                          FormatoTablaPerfiles::Angular);
  // Field 11 is text in the table and a number in an angle row; 30 and 34 are texts; 31 to 33 and
  // 35 to 37 read 0 when they are no number ("x1", "-").
  EXPECT_EQ(prueba_app::filas(perfiles, {"DenominacionPerfil", "tf_mm", "r_mm", "fi_metrica_mm",
                                         "IW_cm6_1000", "ym_mm", "fi_z", "ezmin_mm", "ezmax_mm",
                                         "Aznet_cm2", "fi_y", "eymin_mm", "eymax_mm",
                                         "Aynet_cm2"}),
            (std::vector<std::string>{"L 100x100x10|12|6|0|3.826|1|M20|0|40|0|M16|0|35|8.5"}));

  // The row as the section builder takes it: an angle row has no flange thickness (field 5 holds
  // r1), so the plate thickness is the leg's t; there is no straight web depth.
  const app::DimensionesPerfil p = app::dimensiones_perfil(perfiles);
  EXPECT_EQ(p.tipo, app::PERFIL_ANGULAR);
  EXPECT_DOUBLE_EQ(p.tw, 10.0);
  EXPECT_DOUBLE_EQ(p.tf, 10.0);
  EXPECT_DOUBLE_EQ(p.r, 12.0);
  EXPECT_DOUBLE_EQ(p.r2, 6.0);
  EXPECT_DOUBLE_EQ(p.d, 0.0);
}

TEST_F(TablaPerfiles, UnaTablaOUnBloqueQueFaltaTerminaLaPeticionSinTocarLasFilas) {
  struct Caso {
    std::string tabla, cabecera, mensaje;
  };
  const Caso casos[] = {
      {tabla("NOHAY.TXT"), "[IPE]",
       "Error 2 (no existe el fichero) en la apertura del fichero " +
           ruta_pantalla(tabla("NOHAY.TXT"))},
      {tabla("IPE.TXT"), "[IPN]", "No se encontró [IPN] en " + ruta_pantalla(tabla("IPE.TXT"))},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.cabecera);
    perfiles.EmptyDataSet();
    perfiles.Append();
    perfiles.Fields[0].SetAsString("previo");
    perfiles.Post();
    ui::servicios_registrados().limpia();
    EXPECT_THROW(app::lee_tabla_perfiles(c.tabla, c.cabecera, perfiles, dibujo("IPE-DefGeom.JPG"),
                                         imagen, 15, FormatoTablaPerfiles::IHU),
                 Detencion);
    ASSERT_EQ(ui::servicios_registrados().pedidos.size(), 1u);
    EXPECT_EQ(ui::servicios_registrados().pedidos[0].texto, c.mensaje);
    EXPECT_EQ(prueba_app::filas(perfiles, {"DenominacionPerfil"}),
              std::vector<std::string>{"previo"});
  }
}

TEST(DisposicionSerie, ElNombreDelDibujoEligeTitulosColumnasYFormato) {
  struct Caso {
    const char* dibujo;
    bool carga;
    const char* bloque;
    const char* titulo_12;
    std::vector<int> ocultas_dim, visibles_dim, ocultas_prop, visibles_prop;
    FormatoTablaPerfiles formato;
  };
  using F = FormatoTablaPerfiles;
  const Caso casos[] = {
      // Tapered flanges (last letter N) show r2 and hide A and hi; the others the reverse.
      {"C:\\P\\BitMaps\\IPN.JPG", true, "[DBGrid1]", "pmax [mm]", {8, 9, 16, 37}, {7}, {7, 9, 28},
       {8, 16, 27}, F::IHU},
      {"\\BitMaps\\IPE-DefGeom.JPG", true, "[DBGrid1]", "pmax [mm]", {7, 8, 16}, {9}, {1, 15, 37},
       {0, 8, 27}, F::IHU},
      {"\\BitMaps\\hp.jpg", true, "[DBGrid1]", "pmax [mm]", {7, 8}, {9, 10}, {28}, {27}, F::IHU},
      {"\\BitMaps\\upn.JPG", true, "[DBGrid1]", "emax [mm]", {8, 9}, {7}, {30, 37}, {28, 29},
       F::IHU},
      {"\\BitMaps\\UPE.JPG", true, "[DBGrid1]", "emax [mm]", {7, 8}, {9}, {30}, {29}, F::IHU},
      {"\\BitMaps\\L.JPG", true, "[DBGrid1L]", "", {3, 7, 9, 11, 14, 17, 29, 34, 37},
       {4, 8, 10, 12, 13, 15, 16, 30, 33}, {1, 6, 8, 16, 20, 22, 28, 37}, {0, 7, 17, 19, 23, 27},
       F::Angular},
      {"\\BitMaps\\Li.JPG", true, "[DBGrid1L]", "", {7, 17, 29}, {3, 9, 11, 14, 16, 30, 37},
       {1, 6, 8, 16, 29, 37}, {7, 17, 20, 28}, F::Angular},
      {"\\BitMaps\\X.JPG", false, "", "", {}, {}, {}, {}, F::IHU},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.dibujo);
    const app::DisposicionSerie d = app::disposicion_serie(c.dibujo);
    EXPECT_EQ(d.carga, c.carga);
    EXPECT_EQ(d.bloque_titulos, c.bloque);
    EXPECT_EQ(d.titulo_12, c.titulo_12);
    EXPECT_EQ(d.formato, c.formato);
    for (int i : c.ocultas_dim) EXPECT_TRUE(d.ocultas_dimensiones.count(i)) << i;
    for (int i : c.visibles_dim) EXPECT_FALSE(d.ocultas_dimensiones.count(i)) << i;
    for (int i : c.ocultas_prop) EXPECT_TRUE(d.ocultas_propiedades.count(i)) << i;
    for (int i : c.visibles_prop) EXPECT_FALSE(d.ocultas_propiedades.count(i)) << i;
  }
}

TEST(FranjasPerfil, TipoPorSerieYLimitesDelAlmaYDeLaBandaCalculadosAMano) {
  struct Serie {
    const char* designacion;
    const char* serie;
    int tipo;
  };
  const Serie series[] = {{"IPE 200", "IPE", 0},        {"HE 300 B", "HE", 0},
                          {"HD 260x54.1", "HD", 0},     {"UC 203x203x46", "HUC", 0},
                          {"IPN 200", "IPN", 1},        {"UPE 200", "UPE", 2},
                          {"UPN 320", "UPN", 3},        {"L 100x100x10", "L", 4},
                          {"l 60x40x6", "l", 4}};
  for (const Serie& s : series) {
    EXPECT_EQ(app::serie_designacion(s.designacion), s.serie) << s.designacion;
    EXPECT_EQ(app::tipo_perfil_serie(s.serie), s.tipo) << s.designacion;
  }

  // Fillet depth across the web for a flange slope s: r (1 - cos(90° - atan s)) = r (1 - s/√(1+s²)).
  const auto raiz = [](double r, double s) { return r * (1.0 - s / std::sqrt(1.0 + s * s)); };
  struct Caso {
    int tipo;
    double h, tw, tf, r, d;
    double alma_inf, alma_sup, banda_inf, banda_sup;
  };
  const Caso casos[] = {
      // IPE 200: web ±(0.012 + 0.0028), band ±(0.1 - 0.0085 - 0.012).
      {0, 0.200, 0.0056, 0.0085, 0.012, 0.159, -0.0148, 0.0148, -0.0795, 0.0795},
      // IPN 200 (slope 14 %): web ±(r·(1 - 0.14/√1.0196) + tw/2), band ±d/2.
      {1, 0.200, 0.0075, 0.0113, 0.0075, 0.159, -(raiz(0.0075, 0.14) + 0.00375),
       raiz(0.0075, 0.14) + 0.00375, -0.0795, 0.0795},
      // UPE 200: web from -1 to r + tw.
      {2, 0.200, 0.006, 0.011, 0.013, 0.152, -1.0, 0.019, -0.076, 0.076},
      // UPN: 5 % above 300 mm, 8 % at 300 mm.
      {3, 0.320, 0.014, 0.0175, 0.0175, 0.2481, -1.0, 0.014 + raiz(0.0175, 0.05), -0.12405,
       0.12405},
      {3, 0.300, 0.010, 0.016, 0.016, 0.2321, -1.0, 0.010 + raiz(0.016, 0.08), -0.11605, 0.11605},
      // L 100x100x10, r1 12: web from -1 to r + t, band from -(t + r) to 1.
      {4, 0.100, 0.010, 0.010, 0.012, 0.0, -1.0, 0.022, -0.022, 1.0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << "tipo " << c.tipo << " h " << c.h);
    const app::FranjasPerfil f = app::franjas_perfil(c.tipo, c.h, c.tw, c.tf, c.r, c.d);
    EXPECT_NEAR(f.alma_inferior, c.alma_inf, 1e-12);
    EXPECT_NEAR(f.alma_superior, c.alma_sup, 1e-12);
    EXPECT_NEAR(f.banda_inferior, c.banda_inf, 1e-12);
    EXPECT_NEAR(f.banda_superior, c.banda_sup, 1e-12);
  }
}

// The page of a main window whose program folder is the fixture's, with the suite's Spanish
// language file, numbered interface texts ("T14" is the material label) and a project of the
// fixture holding the laws S275 and HA-25.
class PaginaPerfiles : public PruebaApp {
 protected:
  void SetUp() override {
    PruebaApp::SetUp();
    CarpetaPrograma = sistema(copia_programa("perfiles"));
    app::ArchivoTextos = sistema(prueba_app::carpeta_datos() / "IDIOMAS" / "textos.esp.txt");
    prueba_app::textos_numerados(300, "T");
    obra = raiz / "obra";
    fs::create_directories(obra / "Secciones" / "Auxiliar");
    fs::copy(fs::path(DATOS_PRUEBA) / "perfiles" / "obra", obra, fs::copy_options::recursive);
    app::CarpetaProyectoActual = sistema(obra) + "\\";
  }

  fs::path obra;
  app::TGOLTF1 ventana;
};

TEST_F(PaginaPerfiles, UnaSerieLlenaLaRejillaConSusTitulosColumnasYDibujos) {
  ventana.PerfilLaminado1Click();
  EXPECT_EQ(ventana.PageControl1->ActivePageIndex(), app::TGOLTF1::IndicePagina::TabSheet3);
  EXPECT_EQ(ventana.TabSheet3->ImageIndex, app::TGOLTF1::IMAGEN_PESTANA_MARCADA);
  EXPECT_EQ(ventana.StaticTextPerfiles1->Caption, "T14");
  ASSERT_EQ(ventana.ComboBoxEx3->Items.Count(), 1);
  EXPECT_EQ(ventana.ComboBoxEx3->Text, "S275");

  ventana.ToolButton5Click();  // IPE
  ui::DBGrid& dim = *ventana.DBGrid1;
  ui::DBGrid& prop = *ventana.DBGrid3;
  EXPECT_EQ(ventana.ClientDataSet1->RecordCount(), 4);
  EXPECT_EQ(dim.Columns[2].titulo(), "h [mm]");
  EXPECT_EQ(dim.Columns[12].titulo(), "pmax [mm]");
  EXPECT_EQ(prop.Columns[16].titulo(), "Iy [cm4]");
  EXPECT_FALSE(dim.Columns[7].Visible);  // r2 and A hidden, hi shown
  EXPECT_FALSE(dim.Columns[8].Visible);
  EXPECT_TRUE(dim.Columns[9].Visible);
  EXPECT_TRUE(prop.Columns[8].Visible);
  EXPECT_FALSE(prop.Columns[28].Visible);
  EXPECT_EQ(ventana.DefPerfilesVariables->Width, 249);
  EXPECT_EQ(ventana.ImagePerfiles->Left, 375);
  EXPECT_FALSE(ventana.DefPerfilesVariables->Picture.Empty());

  ventana.ToolButton60Click();  // L: the angle titles and placement
  EXPECT_EQ(ventana.ClientDataSet1->RecordCount(), 1);
  EXPECT_EQ(dim.Columns[4].titulo(), "t [mm]");
  EXPECT_FALSE(dim.Columns[3].Visible);
  EXPECT_TRUE(dim.Columns[4].Visible);
  EXPECT_EQ(ventana.ImagePerfiles->Left, 475);
  EXPECT_EQ(ventana.ImagePerfiles->Width, 209);
  EXPECT_EQ(ventana.DefPerfilesVariables->Width, 400);

  ventana.UPN1->OnClick();  // the menu entry loads its series as its button does
  EXPECT_EQ(prueba_app::filas(*ventana.ClientDataSet1, {"DenominacionPerfil"}),
            std::vector<std::string>{"UPN 320"});
  EXPECT_TRUE(dim.Columns[7].Visible);  // tapered flanges: r2 shown, A and hi hidden
  EXPECT_FALSE(dim.Columns[9].Visible);
  EXPECT_EQ(dim.Columns[12].titulo(), "emax [mm]");
}

TEST_F(PaginaPerfiles, ElPerfilSeleccionadoPasaASerLaSeccionActivaConSuVarianteDeCortante) {
  struct Caso {
    void (app::TGOLTF1::*serie)();
    const char* nombre;
    double area_cm2;  // the row's A
  };
  const Caso casos[] = {{&app::TGOLTF1::ToolButton5Click, "IPE_200_S275", 28.48},
                        {&app::TGOLTF1::ToolButton60Click, "L_100x100x10_S275", 19.15},
                        {&app::TGOLTF1::ToolButton55Click, "UPN_320_S275", 75.17}};
  // As the program's start leaves them: no section, no checks.
  ventana.ELU1->Enabled = ventana.ELS1->Enabled = false;
  ventana.PerfilLaminado1Click();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    (ventana.*c.serie)();
    ventana.ClientDataSet1->First();
    ventana.ToolButton7Click();
    ASSERT_NE(app::SeccionPrincipal, nullptr);
    const TSeccion& s = *app::SeccionPrincipal;
    EXPECT_EQ(s.datos.nombre, c.nombre);
    EXPECT_EQ(s.datos.tipo, "PMet");
    EXPECT_NEAR(s.CalculaArea() * 1e4, c.area_cm2, 0.01 * c.area_cm2);
    EXPECT_TRUE(fs::exists(obra / "Secciones" / (std::string(c.nombre) + ".SEC")));
    EXPECT_TRUE(fs::exists(obra / "Secciones" / "Auxiliar" / (std::string(c.nombre) + "-V.SEC")));
  }
  EXPECT_FALSE(ventana.ImagePerfiles->Picture.Empty());
  // The active section's checks are offered, as for a section opened from "Sección".
  EXPECT_TRUE(ventana.ELU1->Enabled);
  EXPECT_TRUE(ventana.ELS1->Enabled);
}

TEST_F(PaginaPerfiles, SinFilasElBotonNoHaceNada) {
  ventana.ToolButton7Click();
  EXPECT_EQ(app::SeccionPrincipal, nullptr);
  EXPECT_TRUE(fs::is_empty(obra / "Secciones" / "Auxiliar"));
}

}  // namespace

// Every series of the program folder as shipped: its table, block, designation width and picture
// agree with the page, and every profile of it becomes a section whose area is the row's A.
TEST_F(PaginaPerfiles, CadaSerieDeLaCarpetaDelProgramaSeCargaYSusPerfilesSonSecciones) {
  CarpetaPrograma = sistema(prueba_app::carpeta_datos());
  ventana.PerfilLaminado1Click();
  for (ui::MenuItem* opcion : {ventana.IPE2, ventana.IPN1, ventana.HE1, ventana.HD1, ventana.HP1,
                               ventana.UPE1, ventana.UPN1, ventana.L1, ventana.Li1, ventana.uc1}) {
    SCOPED_TRACE(opcion->Caption);
    opcion->OnClick();
    ui::DataSet& t = *ventana.ClientDataSet1;
    ASSERT_GT(t.RecordCount(), 0);
    for (t.First(); !t.Eof(); t.Next()) {
      const std::string designacion = t.Fields[0].AsString();
      SCOPED_TRACE(designacion);
      // An angle row holds its area one place earlier, where the others hold r2.
      const bool angular = opcion == ventana.L1 || opcion == ventana.Li1;
      const double area = t.Fields[angular ? 7 : 8].AsFloat();
      ventana.ToolButton7Click();
      EXPECT_NEAR(app::SeccionPrincipal->CalculaArea() * 1e4, area, 0.01 * area);
    }
  }
}

// The section every check works on is the profile's own: the shear-area variant of each row of
// every series, as the profile button leaves it in "Auxiliar", holds the row's area and second
// moments (its parts are the profile's outline cut into pieces), and its webs, each counted with
// its factor as the shear check takes them, give the row's shear area of EN 1993-1-1 6.2.6(3):
// A - 2 b tf + (tw + 2 r) tf for I and H, A - 2 b tf + (tw + r) tf for channels, h t for angles.
// (The table's columns: A in field 8, or 7 in an angle row; Iy 16, Avz 20, Iz 21; cm2 and cm4.)
TEST_F(PaginaPerfiles, LaSeccionDeCadaPerfilTieneElAreaLasInerciasYElAreaDeCortanteDeSuFila) {
  CarpetaPrograma = sistema(prueba_app::carpeta_datos());
  ventana.PerfilLaminado1Click();
  int filas = 0;
  for (ui::MenuItem* opcion : {ventana.IPE2, ventana.IPN1, ventana.HE1, ventana.HD1, ventana.HP1,
                               ventana.UPE1, ventana.UPN1, ventana.L1, ventana.Li1, ventana.uc1}) {
    SCOPED_TRACE(opcion->Caption);
    opcion->OnClick();
    ui::DataSet& t = *ventana.ClientDataSet1;
    const bool angular = opcion == ventana.L1 || opcion == ventana.Li1;
    for (t.First(); !t.Eof(); t.Next(), ++filas) {
      const std::string designacion = t.Fields[0].AsString();
      SCOPED_TRACE(designacion);
      const double area = t.Fields[angular ? 7 : 8].AsFloat();
      const double iy = t.Fields[16].AsFloat(), avz = t.Fields[20].AsFloat();
      const double iz = t.Fields[21].AsFloat();
      ventana.ToolButton7Click();

      TSeccion v;
      v.carpeta_seccion = app::SeccionPrincipal->carpeta_seccion;
      v.materiales.carpeta = app::SeccionPrincipal->materiales.carpeta;
      v.nombre_archivo = app::SeccionPrincipal->datos.nombre + "-V.SEC";
      v.LeeArchivoSec(true, "", true, true);
      double suma = 0.0, cortante = 0.0;
      for (int n = 1; n <= v.datos.num_partes; ++n) {
        const double a = std::fabs(v.CalculaAreaParte(n)) * 1e4;
        EXPECT_GT(a, 1e-3 * area) << "parte " << n;
        suma += a;
        if (v.datos.partes[n].tipo_secundario == u'A') cortante += v.datos.partes[n].factor * a;
      }
      EXPECT_NEAR(suma, area, 0.01 * area);
      EXPECT_NEAR(v.CalculaArea() * 1e4, area, 0.01 * area);
      EXPECT_NEAR(v.CalculaInerciaY() * 1e8, iy, 0.01 * iy);
      EXPECT_NEAR(v.CalculaInerciaZ() * 1e8, iz, 0.01 * iz);
      EXPECT_NEAR(cortante, avz, 0.02 * avz);
    }
  }
  EXPECT_GT(filas, 250);
}
