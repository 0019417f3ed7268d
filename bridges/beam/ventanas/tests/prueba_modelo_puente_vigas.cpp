// Opening the deck model in the beam-bridge window, its table, filters, picture and mouse, and the
// reading of the basis of design from the project's ".CPA".

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "bridges/beam/ventanas/marco_envolventes.hpp"
#include "bridges/beam/ventanas/marco_estructura.hpp"
#include "bridges/beam/ventanas/tests/ayuda_ventana_puente.hpp"
#include "ui/lienzo.hpp"

namespace prueba_puente {
namespace {

// Counts the LineTo strokes the canvas holds at that moment, so an exact figure after several
// redraws holds only if a redraw drops the earlier strokes. The const_cast lets a const image give
// its canvas; nothing is drawn through it.
int lineas(const ui::Image& imagen) {
  const ui::Canvas& c = *const_cast<ui::Image&>(imagen).Canvas();
  return static_cast<int>(
      std::count_if(c.trazos().begin(), c.trazos().end(),
                    [](const ui::Trazo& t) { return t.orden == ui::Orden::LineTo; }));
}

class ModeloPuente : public VentanaPuente {};

TEST_F(ModeloPuente, AbrirUnModeloDaDosFilasPorBarraYLlenaLasCajas) {
  // Starts on another page, so that the index 0 expected below is the work of opening the model.
  ventana->PageControl1->SetActivePageIndex(3);
  abre_modelo();
  const TDUdUveasF& v = *ventana;
  EXPECT_EQ(v.PageControl1->ActivePageIndex(), 0);
  EXPECT_EQ(v.Estructura->Carpeta, sistema("DATOS") + "\\");
  EXPECT_EQ(v.Estructura->NombreArchivo, "TableroV.eDAT");
  EXPECT_EQ(ultimo_aviso(), "");  // every section was found

  ui::DataSet& t = *v.ClientDataSetProp1;
  EXPECT_FALSE(t.Filtered());
  // Seven bars with two rows each, 7 x 2 = 14: the start (I) and then the end (F) of each bar.
  EXPECT_EQ(t.RecordCount(), 14);
  EXPECT_EQ(columna(t, "Barra"), "1 1 2 2 3 3 4 4 5 5 6 6 7 7");
  EXPECT_EQ(columna(t, "Seccion"), "I F I F I F I F I F I F I F");
  t.First();
  EXPECT_EQ(t.FieldByName("X_m").AsString(), "0.000");
  t.Next();
  EXPECT_EQ(t.FieldByName("X_m").AsString(), "5.000");
  EXPECT_EQ(t.FieldByName("L Barra [m]").AsString(), "-");

  // The grid: coordinate titles, the kind columns hidden.
  for (int i = 0; i < v.DBGridProp1->Columns.Count(); ++i) {
    const ui::Columna& c = v.DBGridProp1->Columns[i];
    if (c.FieldName == "Y_m") {
      EXPECT_EQ(c.Title.Caption, "y [m]");
    } else if (c.FieldName == "Vano") {
      EXPECT_FALSE(c.Visible);
    } else if (c.FieldName == "Nombre_Sec.") {
      EXPECT_EQ(c.Width, 130);
    }
  }

  EXPECT_EQ(v.ComboBoxEx2->Text, "Puente");
  // The two items match 1.HIP and 3.HIP in the model's folder, DATOS. The box shows the names
  // without extension.
  EXPECT_EQ(v.ComboBoxEx1->Items.Count(), 2);
  EXPECT_EQ(v.ComboBoxEx1->Text, "1");
  EXPECT_GT(lineas(*v.Image1), 0);  // drawn
  EXPECT_EQ(v.Estructura->ListaGrupos, "1|2|3");
}

TEST_F(ModeloPuente, AbrirCanceladoDejaElModeloYRefrescaLasHipotesis) {
  // Cancelled before any model: still none (the drawing tells so), the current folder's
  // hypotheses listed.
  escribe_bytes("7.HIP", "");
  ventana->ToolButton1Click();
  EXPECT_FALSE(ventana->Estructura);
  EXPECT_EQ(ventana->ComboBoxEx1->Text, "7");
  avisos_registrados().limpia();
  ventana->RadioGroup1Click();
  EXPECT_EQ(ultimo_aviso(), MensajeSinModelo);

  abre_modelo();
  // Emptied first, so the two items found after the cancelled order must have been listed again by
  // it. Two is the number of .HIP files in DATOS, while the test wrote just one, 7.HIP, in the
  // starting folder.
  ventana->ComboBoxEx1->Clear();
  ventana->ToolButton1Click();  // nothing queued: cancelled
  EXPECT_EQ(ventana->Estructura->NumBarras, 7);
  EXPECT_EQ(ventana->ClientDataSetProp1->RecordCount(), 14);
  EXPECT_EQ(ventana->ComboBoxEx1->Items.Count(), 2);

  // A model folder without hypotheses leaves the hypothesis box as it was.
  for (const char* h : {"DATOS/1.HIP", "DATOS/3.HIP"}) std::filesystem::remove(host(h));
  ventana->ComboBoxEx1->Clear();
  ventana->ComboBoxEx1->Items.Add("previa");
  ventana->ComboBoxEx1->Text = "previa";
  abre_modelo();
  EXPECT_EQ(ventana->ComboBoxEx1->Items.Count(), 1);
  EXPECT_EQ(ventana->ComboBoxEx1->Text, "previa");
}

TEST_F(ModeloPuente, FiltroPorTipoYVanoEnTablaYDibujo) {
  abre_modelo();
  TDUdUveasF& v = *ventana;
  struct Caso {
    bool vigas, rigidas, losas;
    const char* vanos;
    const char* barras;
    std::vector<std::string> ocultas;
  };
  // An empty span text means span 1, which is why the first case, beams and slabs, gives bars 1, 3
  // and 5 alone. With span 2 and rigid bars only, bar 7 is left. The hidden list goes by section
  // name and not by kind: leaving out the "Losa" rows hides "Rect".
  const Caso casos[] = {
      {true, false, true, "", "1 1 3 3 5 5", {"RIG"}},
      {false, false, false, "", "", {"Viga", "RIG", "Rect"}},
      {true, true, true, "1,2", "1 1 2 2 3 3 4 4 5 5 6 6 7 7", {}},
      {false, true, false, "2", "7 7", {"Viga", "Rect"}},
  };
  for (const Caso& c : casos) {
    v.LabeledEditVanos->Text = c.vanos;
    v.CheckListBox1->SetChecked(1, c.vigas);
    v.CheckListBox1->SetChecked(2, c.rigidas);
    v.CheckListBox1->SetChecked(3, c.losas);
    // SetChecked only changes the state, so the handler is called by hand once the span text and
    // the three checks are set. Further down, marca changes an item and sets off the handler by
    // itself.
    v.CheckListBox1Click();
    EXPECT_EQ(columna(*v.ClientDataSetProp1, "Barra"), c.barras) << c.vanos;
    std::vector<std::string> ocultas(v.SeccionesOcultas.begin(), v.SeccionesOcultas.end());
    EXPECT_EQ(ocultas, c.ocultas) << c.barras;
  }

  // The picture leaves out the hidden kinds whatever the span: without supports, one line a bar.
  v.LabeledEditVanos->Text = "";
  v.CheckListBox1->SetChecked(1, true);
  v.CheckListBox1->SetChecked(2, false);
  v.CheckListBox1->SetChecked(3, true);
  v.CheckListBox1->marca(0, false);
  // Five lines are the seven bars less the two rigid ones. Bars of span 2 are drawn too, although
  // the table is filtered to span 1.
  EXPECT_EQ(lineas(*v.Image1), 5);
  EXPECT_EQ(v.ClientDataSetProp1->Filter(),
            "(TipoBarra='Viga' or TipoBarra='Losa') and Vano in (1)");
}

TEST_F(ModeloPuente, ClicEnVistaZDejaLasFilasDelNudoYSalirQuitaElFiltro) {
  abre_modelo();
  TDUdUveasF& v = *ventana;
  int px = 0, py = 0;
  // Gives the pixel of the node at (5, 0) in view Z, from which the mouse positions below are
  // offset. The second coordinate is passed with its sign changed, hence -0.0.
  v.Estructura->ConvierteCoordAPixel(*v.Image1, 'Z', 5.0, -0.0, -1, px, py);

  v.Image1MouseMove(0, px + 1, py);
  EXPECT_NEAR(std::stod(v.LabeledEditX1->Text), 5.0, 0.2);
  EXPECT_NEAR(std::stod(v.LabeledEditY1->Text), 0.0, 0.2);
  v.CheckBoxIdentifica->Checked = true;
  v.Image1MouseMove(0, px + 1, py);
  EXPECT_FALSE(v.ClientDataSetProp1->Filtered());  // a move does not filter

  // The click falls two pixels to the right and one down, so the node has to be found by nearness.
  // Bar 1 ends at it (F) and bars 2 and 5 start there (I), which gives three rows.
  v.Image1MouseDown(ui::BotonRaton::mbLeft, 0, px + 2, py + 1);
  ui::DataSet& t = *v.ClientDataSetProp1;
  EXPECT_EQ(columna(t, "Barra") + " / " + columna(t, "Seccion"), "1 2 5 / F I I");
  EXPECT_EQ(columna(t, "X_m"), "5.000 5.000 5.000");
  EXPECT_EQ(columna(t, "Y_m"), "0.000 0.000 0.000");

  v.Image1MouseLeave();
  EXPECT_EQ(t.RecordCount(), 14);
}

TEST_F(ModeloPuente, SinModeloDibujoYFiltrosAvisanYNoHacenNada) {
  TDUdUveasF& v = *ventana;
  using Orden = void (TDUdUveasF::*)();
  for (Orden orden : {&TDUdUveasF::RadioGroup1Click, &TDUdUveasF::CheckListBox1Click,
                      &TDUdUveasF::CheckListBox2Click}) {
    // Emptied before each handler, so one that stayed silent cannot pass on the message of the one
    // before. Comparing the whole list also fails a handler that warns twice.
    avisos_registrados().limpia();
    (v.*orden)();
    EXPECT_EQ(avisos().textos(), std::vector<std::string>{MensajeSinModelo});
  }
  EXPECT_FALSE(v.ClientDataSetProp1->Filtered());
  EXPECT_TRUE(v.SeccionesOcultas.empty());
  // The mouse over the picture stays silent.
  avisos_registrados().limpia();
  v.Image1MouseMove(0, 10, 10);
  v.Image1MouseDown(ui::BotonRaton::mbLeft, 0, 10, 10);
  v.Image1MouseLeave();
  EXPECT_TRUE(avisos().textos().empty());
  EXPECT_EQ(v.LabeledEditX1->Text, "");
}

// --- Basis of design

class BasesPuente : public VentanaPuente {
 protected:
  // Locate moves the table's cursor to the row and leaves it there. An absent id fails the test
  // without stopping it, and the field is still read, so the first failure reported is the one to
  // look at.
  std::string fila(int id, const char* campo) {
    ui::DataSet& t = *modulo->ClientDataSetBC1;
    EXPECT_TRUE(t.Locate("IdNum", {id}));
    return t.FieldByName(campo).AsString();
  }
};

TEST_F(BasesPuente, DieciseisFilasEnOrdenYSieteMarcosLlenos) {
  // The box text names the project file: "Puente" makes the order read Puente.CPA.
  ventana->ComboBoxEx2->Text = "Puente";
  ventana->ToolButton8Click();
  ui::DataSet& t = *modulo->ClientDataSetBC1;
  // The file holds the blocks in reverse order.
  EXPECT_EQ(columna(t, "IdNum"), "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16");
  EXPECT_EQ(fila(5, "NombreHip"), "Vehículo Pesado");
  EXPECT_EQ(fila(1, "Caracter"), "PERMANENTE");
  EXPECT_EQ(fila(1, "Psi0"), "0.00");
  // A short "*ELU" line: the missing factors take their defaults.
  const std::vector<std::string> cuarta{fila(4, "GammaFavELU"), fila(4, "GammaDesfELU"),
                                        fila(4, "Psi0"),        fila(4, "Psi1"),
                                        fila(4, "Psi2"),        fila(4, "FactAdd")};
  EXPECT_EQ(cuarta, (std::vector<std::string>{"1.10", "1.50", "0.60", "0.50", "0.20", "0.20"}));

  struct Marco {
    const TFrameDefEnvolvente1* d;
    int envolventes, filas;
  };
  const TDUdUveasF& v = *ventana;
  for (const Marco& m :
       {Marco{v.DefCombELU, 2, 7}, Marco{v.DefSitSismica, 1, 4}, Marco{v.DefELSFrecuente, 1, 4},
        Marco{v.DefELSCuasiPerm, 1, 4}, Marco{v.DefCargaPermanente, 1, 3}, Marco{v.DefEnvSC, 1, 2},
        Marco{v.DefCombRara, 1, 5}}) {
    EXPECT_EQ(m.d->NumEnvolventes, m.envolventes) << m.d->Name;
    EXPECT_EQ(m.d->ClientDataSet1->RecordCount(), m.filas) << m.d->Name;
  }
  const ui::DBGrid& g = *v.DBGridBC1;
  ASSERT_EQ(g.Columns.Count(), 13);
  EXPECT_EQ(g.Columns[1].Width, 150);
  EXPECT_EQ(g.Columns[2].Width, 50);
  EXPECT_EQ(g.Columns[5].Alignment, ui::AlineacionTexto::taCenter);

  // Read again: still sixteen rows.
  ventana->ToolButton8Click();
  // The second reading has to replace the rows; adding to them would give 32.
  EXPECT_EQ(t.RecordCount(), 16);
}

TEST_F(BasesPuente, UnBloqueQueFaltaDetieneLaOrdenTrasSuMensaje) {
  // Renaming the heading in the copy is what makes the block missing; its lines are still in the
  // file under the other name.
  copia_fixture("puente/Puente.CPA", {{"**SISMO", "**NO_SISMO"}});
  ventana->ComboBoxEx2->Text = "Puente";
  EXPECT_EQ(detencion([&] { ventana->ToolButton8Click(); }),
            "No se encontró **SISMO en " + ruta_pantalla(sistema("Puente.CPA")));
  // The rows added before the halt stay, 12 of the 16. The ELU frame is still empty because the
  // order stops before filling it.
  EXPECT_EQ(modulo->ClientDataSetBC1->RecordCount(), 12);
  EXPECT_EQ(ventana->DefCombELU->ClientDataSet1->RecordCount(), 0);
}

TEST_F(BasesPuente, ElPrimerBotonAbreLeeLasBasesYPasaLosGrupos) {
  // The queued path answers the open dialog, so the single click below can open the model, read
  // the sixteen rows and hand the model's group list to the frames.
  registro().archivos.push_back(sistema("DATOS\\TableroV.eDAT"));
  ventana->ToolButton3->Click();
  ASSERT_TRUE(ventana->Estructura);
  EXPECT_EQ(modulo->ClientDataSetBC1->RecordCount(), 16);
  EXPECT_EQ(ventana->FrameEnvolELU->LabeledEditFiltro1->Text, "1|2|3");
  EXPECT_EQ(ventana->FrameCombRara->LabeledEditFiltro1->Text, "1|2|3");
  // This frame gets no groups, unlike the two above, so its group filter stays blank.
  EXPECT_EQ(ventana->FrameEnvSC->LabeledEditFiltro1->Text, "");
}

}  // namespace
}  // namespace prueba_puente
