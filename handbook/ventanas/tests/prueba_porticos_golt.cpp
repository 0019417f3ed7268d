// The "Análisis" page driven headlessly: templates chosen from the menu (a 6 m one-span beam and a
// 10 m × 5 m fixed portal from the shipped template file) fill the span lists, the bar-group and
// supports tables and the structure file; the supports table is rebuilt, added to and deleted
// from; a user's file of a template's name replaced only after the question; load rows, the
// load-type column, the help toggle, the page layout and the saved drawing.
// X to the right, Z upwards, metres.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "frame/estructura.hpp"
#include "handbook/ventanas/porticos/apoyos_cargas_portico.hpp"
#include "handbook/ventanas/tests/ayuda_porticos.hpp"
#include "ui/dbgrid.hpp"
#include "ui/lienzo.hpp"

namespace fs = std::filesystem;

namespace {

using prueba_porticos::kApoyos;
using prueba_porticos::registros;
using PorticosGolt = PruebaPorticos;

TEST_F(PorticosGolt, ElMenuCargaUnaVigaYLuegoUnPorticoEmpotradoEnLasTablasYElArchivo) {
  v.Vigadeunvano1->Click();
  EXPECT_EQ(v.TipoPortico, 9);
  EXPECT_TRUE(app::EstructuraNueva);
  EXPECT_EQ(v.ValueListEditorLi1->Values("L1"), "6.000");
  EXPECT_EQ(v.ValueListEditorhi1->Strings.Count(), 0);
  EXPECT_EQ(registros(*v.ClientDataSetGeom1, {"GrupoBarras", "Inc. X [m]", "Inc. Z [m]", "Seccion"}),
            (std::vector<std::string>{"1|6.000|0.000|SEC0"}));
  EXPECT_EQ(registros(*v.ClientDataSetApoyos1, kApoyos),
            (std::vector<std::string>{"1|0.000|0.000|Fijo|Fijo|Libre",
                                      "2|6.000|0.000|Libre|Fijo|Libre"}));
  EXPECT_EQ(v.PageControl2->ActivePage(), v.Parametros1);
  EXPECT_EQ(v.Parametros1->ImageIndex, app::TGOLTF1::IMAGEN_PESTANA_MARCADA);
  EXPECT_EQ(v.PanelAnalisisXY1->Hint, "Viga de un vano");
  EXPECT_FALSE(v.ImageGeom0->Picture.Empty());
  EXPECT_EQ(v.DBGridLoads1->Columns[1].PickList.Count(), 1);
  const std::string viga = prueba_app::lee(obra / "DATOS" / "Viga1Vano.eDAT");
  EXPECT_NE(viga.find("[TIPO PORTICO]\r\n9\r\n"), std::string::npos);
  EXPECT_NE(viga.find("[DATOS AUXILIARES PORTICOS GOLT]"), std::string::npos);
  ASSERT_EQ(e().Barras.longitud(), 6);

  // A new template replaces the rows of the old one.
  v.PrticoPlano1->Click();
  EXPECT_EQ(v.TipoPortico, 2);
  EXPECT_EQ(v.ValueListEditorLi1->Strings.Count(), 1);
  EXPECT_EQ(v.ValueListEditorhi1->Values("H1"), "5.000");
  EXPECT_EQ(v.ClientDataSetGeom1->RecordCount(), 3);
  EXPECT_EQ(registros(*v.ClientDataSetApoyos1, kApoyos),
            (std::vector<std::string>{"1|0.000|0.000|Fijo|Fijo|Fijo",
                                      "2|10.000|0.000|Fijo|Fijo|Fijo"}));
  EXPECT_EQ(v.ComboBoxExSecs2->Text, "PilarTipo");
  EXPECT_FALSE(v.ComboBoxExSecs1->Visible);
  EXPECT_NE(prueba_app::lee(obra / "DATOS" / "PorticoPlano.eDAT").find("[TIPO PORTICO]\r\n2\r\n"),
            std::string::npos);
}

// A template writes its model file DATOS\<type file>; a file of that name the page does not
// work on (a frame saved or opened by the user, in any letter case) is replaced only after Yes to
// the question that names it as it is on disk: Cancel leaves the page on its frame, No loads the
// template into the project's auxiliary folder and keeps the file, whatever the page then
// computes. The page's own model file, written by a template, is replaced as before.
TEST_F(PorticosGolt, UnaPlantillaNoSustituyeSinPreguntarUnArchivoDelUsuarioDeSuNombre) {
  ui::ServiciosRegistrados& servicios = ui::servicios_registrados();
  v.Vigadeunvano1->Click();  // no file of its name yet: nothing asked
  EXPECT_TRUE(prueba_app::dialogos().empty());
  const fs::path del_usuario = obra / "DATOS" / "porticoplano.edat";
  const std::string guardado = prueba_app::lee(obra / "DATOS" / "Viga1Vano.eDAT");
  prueba_app::escribe(del_usuario, guardado);
  // The frame files of DATOS (the reader's incidence listings beside them aside).
  const auto en_datos = [this] {
    std::vector<std::string> r;
    for (const fs::directory_entry& d : fs::directory_iterator(obra / "DATOS"))
      if (iguales_sin_mayusculas(d.path().extension().string(), ".edat"))
        r.push_back(d.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
  };
  const std::vector<std::string> archivos = en_datos();
  const std::string pregunta = "T72porticoplano.edatT73\n";

  {
    SCOPED_TRACE("Cancelar");
    servicios.respuestas.push_back(ui::mrCancel);
    v.PrticoPlano1->Click();
    ASSERT_EQ(prueba_app::dialogos().size(), 1u);
    EXPECT_EQ(prueba_app::dialogos()[0].rfind(pregunta, 0), 0u) << prueba_app::dialogos()[0];
    EXPECT_EQ(v.TipoPortico, 9);
    EXPECT_EQ(e().Barras.longitud(), 6);
    EXPECT_EQ(e().NombreArchivo, "Viga1Vano.eDAT");
    EXPECT_EQ(prueba_app::lee(del_usuario), guardado);
  }
  {
    SCOPED_TRACE("No");
    servicios.limpia();
    servicios.respuestas.push_back(ui::mrNo);
    v.PrticoPlano1->Click();
    EXPECT_EQ(prueba_app::dialogos().size(), 1u);
    EXPECT_EQ(v.TipoPortico, 2);
    EXPECT_EQ(v.ClientDataSetGeom1->RecordCount(), 3);
    const fs::path copia =
        ruta_host(app::CarpetaProyectoActual + "SECCIONES\\AUXILIAR\\PorticoPlano.eDAT");
    EXPECT_EQ(ruta_host(e().Carpeta + e().NombreArchivo), copia);
    EXPECT_NE(prueba_app::lee(copia).find("[TIPO PORTICO]\r\n2\r\n"), std::string::npos);
    v.ActualizaGeom1->Click();
    EXPECT_EQ(prueba_app::lee(del_usuario), guardado);
    EXPECT_EQ(en_datos(), archivos);
  }
  {
    SCOPED_TRACE("Sí");
    servicios.limpia();
    servicios.respuestas.push_back(ui::mrYes);
    v.PrticoPlano1->Click();  // the page works on the copy: the user's file is asked about again
    EXPECT_EQ(prueba_app::dialogos().size(), 1u);
    EXPECT_EQ(ruta_host(e().Carpeta + e().NombreArchivo), ruta_host(sistema(del_usuario)));
    EXPECT_NE(prueba_app::lee(del_usuario).find("[TIPO PORTICO]\r\n2\r\n"), std::string::npos);
    EXPECT_EQ(en_datos(), archivos);  // replaced, no second file beside it
  }
  {
    SCOPED_TRACE("El archivo de la página");
    servicios.limpia();
    v.PrticoPlano1->Click();
    EXPECT_TRUE(prueba_app::dialogos().empty());
    EXPECT_EQ(v.TipoPortico, 2);
  }
}

TEST_F(PorticosGolt, SinArchivoDePlantillasLaPaginaYElModeloQuedanComoEstaban) {
  v.Vigadeunvano1->Click();
  CarpetaPrograma = sistema(raiz / "sin_programa");
  v.PrticoPlano1->Click();
  EXPECT_EQ(e().Barras.longitud(), 6);
  EXPECT_EQ(v.ClientDataSetGeom1->RecordCount(), 1);
  EXPECT_EQ(v.ValueListEditorLi1->Values("L1"), "6.000");
}

TEST_F(PorticosGolt, LosApoyosRehechosListanUnaVezElNudoCompartidoConSusPalabras) {
  v.PrticoPlano1->Click();
  // The left corner (end of the column, start of the beam) becomes a spring in X.
  for (int i = 0; i < e().Nudos.longitud(); ++i)
    if (e().Nudos[i].X == 0.0 && e().Nudos[i].Z == 5.0) {
      e().Nudos[i].Muelles[0] = 2500.0;
      e().Nudos[i].Muelles[2] = 1e30;
    }
  app::CopiaApoyosABarras(e());
  v.ActualizaTablaApoyos();
  EXPECT_EQ(registros(*v.ClientDataSetApoyos1, kApoyos),
            (std::vector<std::string>{"1|0.000|0.000|Fijo|Fijo|Fijo",
                                      "2|0.000|5.000|2500|Fijo|Libre",
                                      "3|10.000|0.000|Fijo|Fijo|Fijo"}));
}

TEST_F(PorticosGolt, BorrarUnApoyoLiberaSuNudoYRenumeraLosDemas) {
  v.Vigadetresvanos1->Click();
  ASSERT_EQ(v.ClientDataSetApoyos1->RecordCount(), 4);
  // A record not placed yet names no node: it goes, the placement ends and the model's supports
  // stay as they were.
  std::vector<double> antes;
  for (const TBarra& b : e().Barras)
    for (int j = 0; j < 6; ++j) antes.push_back(b.NudoI.Muelles[j] + b.NudoF.Muelles[j]);
  v.ToolButton16->Click();
  EXPECT_TRUE(app::ColocandoApoyo);
  EXPECT_EQ(v.ClientDataSetApoyos1->RecordCount(), 5);
  v.ToolButton17->Click();
  EXPECT_EQ(v.ClientDataSetApoyos1->RecordCount(), 4);
  EXPECT_FALSE(app::ColocandoApoyo);
  std::vector<double> despues;
  for (const TBarra& b : e().Barras)
    for (int j = 0; j < 6; ++j) despues.push_back(b.NudoI.Muelles[j] + b.NudoF.Muelles[j]);
  EXPECT_EQ(antes, despues);

  // Support 2 at the end of the first span goes: its node and the bar ends on it are free.
  v.ClientDataSetApoyos1->SetRecNo(2);
  const double x = std::stod(v.ClientDataSetApoyos1->FieldByName("X [m]").AsString());
  v.ToolButton17->Click();
  for (const TBarra& b : e().Barras) {
    for (const TNudo* n : {&b.NudoI, &b.NudoF}) {
      if (std::abs(n->X - x) < 1e-6) {
        for (int j = 0; j < 6; ++j) EXPECT_EQ(n->Muelles[j], 0.0);
      }
    }
  }
  std::vector<std::string> numeros;
  for (const std::string& r : registros(*v.ClientDataSetApoyos1, {"Apoyo"})) numeros.push_back(r);
  EXPECT_EQ(numeros, (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(PorticosGolt, LasFilasDeCargaVanALaFilaDeBarrasDeLaPlantillaConSusValores) {
  v.Vigadeunvano1->Click();
  v.TBCargaPuntual1->Click();
  v.TBCargaUniforme1->Click();
  EXPECT_EQ(registros(*v.ClientDataSetLoads1,
                      {"Carga n.", "Fila de Barras", "x [m]", "Tipo Carga", "P/M  o q1/m1 [kN,m]",
                       "Angulo", "L [m]", "Global"}),
            (std::vector<std::string>{"1|1|3|P|100|90||L", "2|1|0|q|10|90|6|L"}));
  v.ClientDataSetLoads1->SetRecNo(1);
  v.ToolButtonMenos1->Click();
  EXPECT_EQ(registros(*v.ClientDataSetLoads1, {"Carga n.", "Tipo Carga"}),
            (std::vector<std::string>{"1|q"}));

  v.PrticoPlano1->Click();
  v.ToolButtonLoadsMas1->Click();
  EXPECT_EQ(v.ClientDataSetLoads1->FieldByName("Fila de Barras").AsString(), "2");
}

TEST_F(PorticosGolt, SalirDeUnaCeldaDeTipoLaNormalizaYBloqueaLasColumnasQueNoUsa) {
  v.Vigadeunvano1->Click();
  v.TBCargaUniforme1->Click();
  ui::DataSet& t = *v.ClientDataSetLoads1;
  t.Edit();
  t.FieldByName("Tipo Carga").SetAsString("x");
  t.Post();
  v.DBGridLoads1ColExit();
  EXPECT_EQ(t.FieldByName("Tipo Carga").AsString(), "q");
  for (int c = 5; c <= 8; ++c) EXPECT_FALSE(v.DBGridLoads1->Columns[c].ReadOnly) << c;

  t.Edit();
  t.FieldByName("Tipo Carga").SetAsString("M");
  t.Post();
  v.DBGridLoads1ColExit();
  for (int c = 5; c <= 8; ++c) {
    EXPECT_TRUE(v.DBGridLoads1->Columns[c].ReadOnly) << c;
    EXPECT_EQ(v.DBGridLoads1->Columns[c].Color, ui::clMenuBar) << c;
  }
  EXPECT_TRUE(t.FieldByName("Angulo").IsNull());
  EXPECT_TRUE(t.FieldByName("L [m]").IsNull());
}

TEST_F(PorticosGolt, AyudaDisposicionDeAnalisisYDibujoGrabado) {
  v.TBGeometriaHelp1Click();
  EXPECT_EQ(v.TBGeometriaHelp1->ImageIndex, 417);
  EXPECT_TRUE(v.ImageGeom1->Visible);
  EXPECT_FALSE(v.ImageGeom0->Visible);
  v.TBGeometriaHelp1Click();
  EXPECT_EQ(v.TBGeometriaHelp1->ImageIndex, 416);
  EXPECT_TRUE(v.ImageGeom0->Visible);

  v.TipoPortico = 9;
  v.Anlisis1->Click();
  EXPECT_EQ(v.TipoPortico, 2);
  EXPECT_EQ(v.PageControl1->ActivePage(), v.TabSheet6);
  EXPECT_EQ(v.PageControl2->ActivePageIndex(), 0);
  EXPECT_FALSE(v.LabeledEditEsf2->Visible);
  EXPECT_TRUE(v.DBGridApoyos1->Columns[1].ReadOnly);
  EXPECT_FALSE(v.DBGridApoyos1->Columns[3].ReadOnly);
  EXPECT_EQ(v.DBGridGeom1->Columns[3].Width, 120);
  EXPECT_EQ(v.DBGridApoyos1->Columns[3].PickList.Count(), 3);

  v.PrticoPlano1->Click();
  ui::servicio_imagenes().guardados.clear();
  v.GrabarMetaFile2Click();
  ASSERT_EQ(ui::servicio_imagenes().guardados.size(), 1u);
  EXPECT_EQ(ui::servicio_imagenes().guardados[0].archivo, obra / "RESULTADOS" / "Estructura.bmp");
  EXPECT_EQ(ui::servicio_imagenes().guardados[0].formato, ui::FormatoImagen::BMP);
  const std::string esperado =
      "Archivo " + (obra / "RESULTADOS" / "Estructura.bmp").string() + " grabado";
  bool visto = false;
  for (const ui::Pedido& p : ui::servicios_registrados().pedidos) visto |= p.texto == esperado;
  EXPECT_TRUE(visto);
}

}  // namespace
