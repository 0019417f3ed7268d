// The footing window driven headless: the block loader (header found or missing, separator, field
// mapping and "N.D."), a two-footing table loaded through a queued file answer, sized at SLS
// (grid results, summary and ".RES.ELS"), reinforced at ULS (grid, summary and ".RES.ELU"), read
// back, the load message only when rows were loaded, and the copy of a selection.

#include <gtest/gtest.h>

#include <fstream>

#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "tools/ventanas/tests/ayuda_zapatas.hpp"
#include "tools/ventanas/ventana_zapatas.hpp"
#include "ui/servicios.hpp"

using namespace tools;

namespace {

class VentanaZapatas : public PruebaVentanaZapatas {
 protected:
  void SetUp() override {
    PruebaVentanaZapatas::SetUp();
    abre_ventana(false);
  }
  void carga(bool els) { carga_tabla(els); }
};

}  // namespace

TEST_F(VentanaZapatas, ElCargadorDeBloquesSigueLaCabeceraElSeparadorYElMapa) {
  std::ofstream(host("b.txt")) << "intro\n== DATOS ==\na b c d\na2 b2\nx y z w\n";
  ui::StringGrid g;
  g.SetColCount(4);
  g.SetRowCount(2);
  const std::string mapa[4] = {"(2)", "1", "(texto)", "(4)"};
  for (int c = 0; c < 4; ++c) g.SetCell(c, 1, mapa[c]);
  // Three columns are numbered, so the two-field line ends the block.
  EXPECT_EQ(carga_bloque_rejilla(sistema("b.txt"), "DATOS", "", 4, g), 1);
  EXPECT_EQ(g.RowCount(), 3);
  EXPECT_EQ(g.Rows(2), (std::vector<std::string>{"b", "a", "N.D.", "d"}));

  // A missing header is said and leaves the grid as it was.
  EXPECT_EQ(carga_bloque_rejilla(sistema("b.txt"), "NO HAY", " ", 4, g), 0);
  EXPECT_EQ(avisos(), std::vector<std::string>{"No se encontró la cabecera: NO HAY"});
  EXPECT_EQ(g.RowCount(), 3);
}

TEST_F(VentanaZapatas, SinFilasNoSeAnunciaLaCargaNiSeMarcaLaHoja) {
  v->ValueListEditor1->SetCell(1, 1, "CABECERA AUSENTE");
  carga(true);
  EXPECT_EQ(avisos(), std::vector<std::string>{"No se encontró la cabecera: CABECERA AUSENTE"});
  EXPECT_FALSE(DatosELSCargados);

  ui::servicios_registrados().limpia();
  v->ValueListEditor1->SetCell(1, 1, ".");
  v->BitBtn1Click();
  EXPECT_EQ(avisos(), std::vector<std::string>{"Cargados datos en hoja ELS."});
  EXPECT_TRUE(DatosELSCargados);
}

TEST_F(VentanaZapatas, DimensionaArmaYLeeDeVueltaLaTablaDeDosZapatas) {
  carga(true);
  ASSERT_TRUE(DatosELSCargados);
  ASSERT_EQ(v->TensionesELS->RowCount(), 5);
  EXPECT_EQ(v->TensionesELS->Rows(4)[0], "2");
  EXPECT_EQ(v->TensionesELS->Cells(8, 4), "2");  // A/B from field 11

  v->BitBtn2Click();
  EXPECT_TRUE(CalculoELSHecho);
  // A centred 1000 kN: sqrt(1000 / 237.5) = 2.05 m, kept.
  EXPECT_EQ(v->TensionesELS->Cells(9, 2), "2.05");
  EXPECT_EQ(v->ResumenDimZapatas->RowCount(), 3);
  EXPECT_EQ(v->ResumenDimZapatas->Cells(0, 1), "1");
  EXPECT_EQ(v->ResumenDimZapatas->Cells(0, 2), "2");
  EXPECT_TRUE(std::filesystem::exists(host("DUVor.RES.ELS")));
  EXPECT_GT(v->RichEditELS->Lines.Count(), 20);

  carga(false);
  ASSERT_TRUE(DatosELUCargados);
  EXPECT_EQ(v->DimEluZap2->Cells(5, 2), "-1000");
  v->DimELUZapClick();
  EXPECT_FALSE(v->DimEluZap2->Cells(12, 2).empty());  // As,Long
  EXPECT_EQ(v->ResArm1->RowCount(), 3);
  EXPECT_EQ(v->ResArm1->Cells(1, 1), "2.05");
  EXPECT_TRUE(std::filesystem::exists(host("DUVor.RES.ELU")));
  EXPECT_TRUE(v->TabSheet1->Enabled);

  // Read back: the same loads in both grids, the root from the file's name.
  const std::string n4 = v->TensionesELS->Cells(3, 4);
  v->Edit1->Text = "otro";
  ui::servicios_registrados().archivos.push_back(sistema("DUVor.RES.ELS"));
  v->DUVorRES1Click();
  EXPECT_EQ(RaizResultados, "DUVor");
  EXPECT_EQ(v->Edit1->Text, "DUVor");
  ASSERT_EQ(v->TensionesELS->RowCount(), 5);
  EXPECT_EQ(v->TensionesELS->Cells(3, 2), "-1000.00");
  EXPECT_EQ(v->TensionesELS->Cells(2, 3), "S");
  ASSERT_EQ(v->DimEluZap2->RowCount(), 5);
  EXPECT_EQ(v->DimEluZap2->Cells(0, 4), "2");
  EXPECT_TRUE(DatosELSCargados && DatosELUCargados);
}

TEST_F(VentanaZapatas, UnaDimensionMalEscritaSeAvisaYNoTerminaElPrograma) {
  v->ResArm1->SetRowCount(2);
  for (int c = 0; c < 4; ++c) v->ResArm1->SetCell(c, 1, c == 2 ? "2,x" : "1");
  EXPECT_NO_THROW(v->TabSheet1Enter());
  EXPECT_EQ(avisos(), std::vector<std::string>{"Error al leer la dimensión B en la Zapata 1"});
}

TEST(VentanaZapatasPortapapeles, LaSeleccionSeCopiaConBlancosYRetornosYSePegaEnUnaFila) {
  ui::StringGrid g;
  g.SetColCount(4);
  g.SetRowCount(3);
  for (int f = 0; f < 3; ++f)
    for (int c = 0; c < 4; ++c) g.SetCell(c, f, std::to_string(10 * f + c));
  EXPECT_EQ(texto_seleccion_rejilla(g, 1, 1, 3, 2), "11 12 13 \r21 22 23 \r");
  pega_en_rejilla(g, 2, 0, "a b\rc");
  EXPECT_EQ(g.Rows(0), (std::vector<std::string>{"0", "1", "a", "b"}));
}

TEST_F(VentanaZapatas, LaPlantaSeEscribeComoSeccionYSeDibuja) {
  CarpetaPrograma = ruta_sistema(std::filesystem::path(RAIZ_FUENTES) / "data");
  v->ResArm1->SetRowCount(3);
  const std::string filas[2][4] = {{"7", "2.00", "1.50", "0.50"}, {"8", "3.00", "3.00", "0.75"}};
  for (int f = 0; f < 2; ++f)
    for (int c = 0; c < 4; ++c) v->ResArm1->SetCell(c, f + 1, filas[f][c]);
  v->TrackBar1->Position = 1;
  EXPECT_NO_THROW(v->TrackBar1Change()) << ::testing::PrintToString(avisos());
  EXPECT_EQ(v->TrackBar1->Max, 1);
  EXPECT_EQ(v->Label2->Caption, "Zapata No. 8 AxBxH [m] = 3.00x3.00x0.75");
  EXPECT_TRUE(std::filesystem::exists(host("secciones/ZapataNo8.SEC")) ||
              std::filesystem::exists(host("Secciones/ZapataNo8.SEC")));
  EXPECT_FALSE(v->Planta1->Picture.Bitmap()->Canvas()->dibujo().trazos.empty());
}

// The data file is checked when the dialog gives it: a name that is not there is said at once, as
// the user reads it, and nothing shows as loaded; a good one shows in the host's form.
TEST_F(VentanaZapatas, ElArchivoDeDatosSeCompruebaAlDarloYSeMuestraComoRutaDelSistema) {
  ui::servicios_registrados().archivos.push_back(sistema("falta.txt"));
  v->ArchivoASCII1Click();
  EXPECT_EQ(avisos(), std::vector<std::string>{"No existe el archivo " +
                                               ruta_pantalla(sistema("falta.txt"))});
  EXPECT_EQ(v->Label1->Caption, "Archivo de Datos: ");
  EXPECT_TRUE(v->ArchivoDatos.empty());
  ui::servicios_registrados().limpia();
  v->BitBtn1Click();
  EXPECT_EQ(avisos(), std::vector<std::string>{
                          "Es necesario carga primero el fichero de datos desde el Menu"});

  ui::servicios_registrados().limpia();
  carga(true);
  EXPECT_EQ(v->Label1->Caption, host("datos.txt").string());
  EXPECT_EQ(avisos(), std::vector<std::string>{"Cargados datos en hoja ELS."});
}

// The shipped example sized at 250 kN/m2 (footings 2.50 and 1.95 m), reinforced and drawn, then
// sized again at 200 kN/m2: √(1500 / 187.5) = 2.83 and √(900 / 187.5) = 2.19, rounded up to 2.85
// and 2.20 m. The reinforcement, its listing and the drawing of the former footings go with the
// new sizing, the drawing page writes no section file from them, the ULS file left from the former
// sizing is said to be so, and a new ULS run reinforces the new footings.
TEST_F(VentanaZapatas, UnNuevoDimensionamientoRetiraLaArmaduraYElDibujoDelAnterior) {
  CarpetaPrograma = ruta_sistema(std::filesystem::path(RAIZ_FUENTES) / "data");
  std::filesystem::copy_file(
      std::filesystem::path(RAIZ_FUENTES) / "data" / "ejemplos" / "zapatas" / "cargas.txt",
      host("cargas.txt"));
  ui::servicios_registrados().archivos.push_back(sistema("cargas.txt"));
  v->ArchivoASCII1Click();
  v->ValueListEditor1->SetCell(1, 2, ";");
  for (const char* bloque : {"ELS", "ELU"}) {
    v->ValueListEditor1->SetCell(1, 1, std::string("CARGAS ") + bloque);
    v->ComboBox1->escribe(std::string("Cargar Datos A Formulario ") + bloque);
    v->ComboBox1Change();
    v->BitBtn1Click();
  }
  v->BitBtn2Click();
  v->DimELUZapClick();
  ASSERT_EQ(v->ResArm1->RowCount(), 3);
  ASSERT_EQ(v->ResArm1->Cells(1, 1) + " " + v->ResArm1->Cells(1, 2), "2.50 1.95");
  v->TrackBar1->Position = 1;
  v->TabSheet1Enter();
  ASSERT_EQ(v->Label2->Caption, "Zapata No. 2 AxBxH [m] = 1.95x1.95x0.50");
  std::filesystem::remove(host("Secciones/ZapataNo2.SEC"));
  ui::servicios_registrados().limpia();

  v->ValueListEditor2->SetCell(1, 1, "200");
  v->BitBtn2Click();
  ASSERT_TRUE(CalculoELSHecho);
  EXPECT_EQ(v->ResumenDimZapatas->Cells(1, 1) + " " + v->ResumenDimZapatas->Cells(1, 2),
            "2.85 2.20");
  EXPECT_EQ(avisos(), std::vector<std::string>{
                          "El archivo " + host("DUVor.RES.ELU").string() +
                          " es del dimensionamiento anterior: sus zapatas y su armadura no son "
                          "las de estas dimensiones hasta que se dimensione de nuevo la armadura "
                          "en 'Cálculo ELU'."});
  EXPECT_EQ(v->ResArm1->RowCount(), 1);
  for (int f = 2; f < v->DimEluZap2->RowCount(); ++f)
    for (int c = 10; c <= 18; ++c) EXPECT_EQ(v->DimEluZap2->Cells(c, f), "") << c << "," << f;
  EXPECT_EQ(v->RichEditELU->Lines.Count(), 0);
  EXPECT_FALSE(v->TabSheet1->Enabled);
  EXPECT_TRUE(v->Planta1->Picture.Empty());
  EXPECT_EQ(v->Label2->Caption, "");
  v->TabSheet1Enter();
  v->TrackBar1Change();
  EXPECT_TRUE(v->Planta1->Picture.Empty());
  EXPECT_FALSE(std::filesystem::exists(host("Secciones/ZapataNo2.SEC")));

  v->DimELUZapClick();
  ASSERT_EQ(v->ResArm1->RowCount(), 3);
  EXPECT_EQ(v->ResArm1->Cells(1, 1) + " " + v->ResArm1->Cells(1, 2), "2.85 2.20");
  EXPECT_TRUE(v->TabSheet1->Enabled);
  EXPECT_NE(lee_bytes("DUVor.RES.ELU").find("     2.85      2.85"), std::string::npos);

  // Reading the results back gives loads without results: the reinforcement and the drawing go.
  ui::servicios_registrados().archivos.push_back(sistema("DUVor.RES.ELS"));
  v->DUVorRES1Click();
  for (int f = 1; f < v->ResArm1->RowCount(); ++f)  // the layout keeps one empty data row
    EXPECT_EQ(v->ResArm1->Cells(1, f), "");
  EXPECT_FALSE(v->TabSheet1->Enabled);
}
