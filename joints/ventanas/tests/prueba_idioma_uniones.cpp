// The bolted-joint frame's presentation, on the suite's real language file and the fixture's joint
// messages "m<n>": the captions and validity words the language gives, the grid titles read from
// the file, the red of failed results (which follows the check, not the word, across a change of
// language), the page marks and the scheme picture stepped through its series.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "joints/textos_distancias.hpp"
#include "joints/ventanas/tests/ayuda_marco_uniones.hpp"
#include "ui/dataset.hpp"

namespace {

class IdiomaMarcoUniones : public PruebaMarcoUnion {
 protected:
  // The font colour of the cell of field `campo` in shown row `fila` of the grid.
  static ui::TColor color_celda(ui::DBGrid& rejilla, int fila, const std::string& campo) {
    for (const ui::CeldaDibujo& c : rejilla.fila(fila))
      if (c.Column != nullptr && c.Column->FieldName == campo) return c.Font.Color;
    ADD_FAILURE() << "no cell " << campo << " in row " << fila;
    return ui::clNone;
  }
};

TEST_F(IdiomaMarcoUniones, ElIdiomaDaTitulosPistasYPalabrasDeValidez) {
  marco->AplicaIdioma();
  EXPECT_EQ(marco->TabSheet1->Caption, "m4");
  EXPECT_EQ(marco->JvRollOut1->Caption, "m13");
  EXPECT_EQ(marco->GroupBox2->Caption, " m49 ");
  EXPECT_EQ(marco->RadioButton2->Caption, "m142");
  EXPECT_EQ(marco->ToolButton6->Hint, "m33");
  EXPECT_EQ(marco->FB1->Caption, "m34");
  EXPECT_EQ(marco->L00BCFlexinsimpleparavigasmixtas1->Caption, "m116");
  EXPECT_EQ(marco->ChartNM1->Title.Text[0], "m58");
  // The roll-outs are numbered by what they hold: the scheme picture's is "Esquema Unión".
  EXPECT_EQ(dynamic_cast<ui::Control*>(marco->Image3->Parent())->Caption, "m10");
  // Controls without a number keep their design caption.
  EXPECT_EQ(marco->ELU->Caption, "ELU");
  EXPECT_EQ(joints::TextoValido, "m152");
  EXPECT_EQ(joints::TextoValidoEntreParentesis, "m153");
  EXPECT_EQ(joints::TextoNoValido, "m154");
}

TEST_F(IdiomaMarcoUniones, LosTitulosDeLasRejillasVienenDelArchivoDeIdioma) {
  marco->AplicaIdioma();
  ASSERT_GT(marco->DBGridDistTR->Columns.Count(), 1);
  EXPECT_EQ(marco->DBGridDistTR->Columns[0].Title.Caption, "Elemento");
  EXPECT_EQ(marco->DBGridDistTR->Columns[1].Title.Caption, "nx");
}

TEST_F(IdiomaMarcoUniones, UnResultadoFallidoSigueEnRojoTrasCambiarDeIdioma) {
  ui::DataSet& t = *dm->FB_ResistenciaTR;
  const int resultado = t.FieldByName("Resultado").Index();
  for (double ratio : {2.0, 0.5}) {
    t.Append();
    dm->EscribeResultadoValido(t, resultado, ratio);
    t.Post();
  }
  // A passing row whose text happens to read as the new language's failing word.
  t.Append();
  dm->EscribeResultadoValido(t, resultado, 0.5);
  t.Fields[resultado].SetAsString("m154");
  t.Post();

  for (bool cambiado : {false, true}) {
    if (cambiado) marco->AplicaIdioma();
    SCOPED_TRACE(cambiado ? "after the change" : "before");
    EXPECT_EQ(color_celda(*marco->DBGridEluResTR, 0, "Resultado"), joints::ColorNoValido);
    EXPECT_NE(color_celda(*marco->DBGridEluResTR, 1, "Resultado"), joints::ColorNoValido);
    EXPECT_NE(color_celda(*marco->DBGridEluResTR, 2, "Resultado"), joints::ColorNoValido);
    // Only the verdict's cell turns red.
    EXPECT_NE(color_celda(*marco->DBGridEluResTR, 0, t.Fields[0].FieldName()),
              joints::ColorNoValido);
  }
}

TEST_F(IdiomaMarcoUniones, LasDistanciasSeColoreanPorElVeredictoFijoDeSuComprobacion) {
  ui::DataSet& t = *dm->DistanciasF1_1;
  for (const char* v : {"NO VÁLIDO", "(VÁLIDO)"}) {
    t.Append();
    t.FieldByName("C08").SetAsString(v);
    t.Post();
  }
  marco->AplicaIdioma();  // the language's words no longer read "NO VÁLIDO"
  EXPECT_EQ(color_celda(*marco->JvDBUltimGrid2, 0, "C08"), joints::ColorNoValido);
  EXPECT_NE(color_celda(*marco->JvDBUltimGrid2, 1, "C08"), joints::ColorNoValido);
}

TEST_F(IdiomaMarcoUniones, LaPaginaActivaLlevaSuMarcaYLasDemasLaNormal) {
  marco->PageControl1->SetActivePageIndex(2);
  marco->PageControl1Change();
  for (int i = 0; i < marco->PageControl1->PageCount(); ++i)
    EXPECT_EQ(marco->PageControl1->Pages(i)->ImageIndex, i == 2 ? 40 : 41) << i;
}

TEST_F(IdiomaMarcoUniones, LaRuedaRecorreLaSerieDelEsquemaYDaLaVueltaEnLosExtremos) {
  const std::filesystem::path origen =
      std::filesystem::path(ruta_host(CarpetaPrograma + "\\BitMaps\\HP.JPG"));
  const std::filesystem::path serie = host("Uniones") / "FB";
  std::filesystem::create_directories(serie);
  for (const char* n : {"FB_1.jpg", "FB_2.jpg", "FB_3.jpg", "F00B_1.jpg"})
    std::filesystem::copy_file(origen, serie / n);
  const std::string carpeta = ruta_sistema(serie) + "\\";
  ui::Image& imagen = *marco->Image3;
  imagen.HelpKeyword = carpeta + "FB_1.jpg";

  bool atendido = false;
  marco->FrameMouseWheel(120, atendido);  // the pointer is elsewhere
  EXPECT_TRUE(atendido);
  EXPECT_EQ(imagen.HelpKeyword, carpeta + "FB_1.jpg");

  imagen.OnMouseEnter();
  EXPECT_EQ(imagen.Cursor, ui::crSizeNS);
  marco->FrameMouseWheel(120, atendido);  // previous of the first: the last
  EXPECT_EQ(imagen.HelpKeyword, carpeta + "FB_3.jpg");
  EXPECT_FALSE(imagen.Picture.Empty());
  marco->FrameMouseWheel(-120, atendido);  // next of the last: the first
  EXPECT_EQ(imagen.HelpKeyword, carpeta + "FB_1.jpg");
  marco->CambiaImagenEsquema(imagen, true);
  EXPECT_EQ(imagen.HelpKeyword, carpeta + "FB_2.jpg");
  imagen.OnMouseLeave();
  EXPECT_FALSE(marco->RatonSobreEsquema);
  EXPECT_EQ(imagen.Cursor, ui::crDefault);

  // A series of one picture, and a name that is no member of a series, stay as they are.
  for (const char* nombre : {"F00B_1.jpg", "HP.jpg"}) {
    imagen.HelpKeyword = carpeta + nombre;
    marco->CambiaImagenEsquema(imagen, true);
    EXPECT_EQ(imagen.HelpKeyword, carpeta + nombre);
  }
}

}  // namespace
