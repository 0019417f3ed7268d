/*
 * Shows two text tables side by side and reads one section with its load cases from them.
 * Archivos1Click leaves the chosen file names in the value list, and ensionesunaSeccion1Click
 * takes them from there again together with the codes typed by the user, so the list is the only
 * link between the two commands. The files are read anew for the calculation; the text views are
 * for looking only.
 */
#include "tools/ventanas/ventana_puente_pabellon.hpp"

#include <string>

#include "common/errores.hpp"
#include "common/ruta.hpp"
#include "section/seccion.hpp"
#include "tools/puente_pabellon.hpp"

namespace tools {

TPtePabellonF* PtePabellonF = nullptr;

namespace {

// A table into its view; one that cannot be read ends the command with the file error.
void carga_tabla(ui::RichEdit& vista, const std::string& archivo) {
  // LoadFromFile reports failure through its result, so the test is what turns an unreadable table
  // into an error.
  if (!vista.Lines.LoadFromFile(archivo)) throw ErrorES(2, archivo);
}

}  // namespace

TPtePabellonF::TPtePabellonF() {
  Name = "PtePabellonF";
  Caption = kTituloPuentePabellon;
  WindowState = ui::EstadoVentana::wsMaximized;
  SetBounds(0, 0, 1024, 740);

  MainMenu1 = crea_componente<ui::MainMenu>("MainMenu1");
  Menu = MainMenu1;
  Archivos1 = MainMenu1->Items.Add("Archivos1", "Archivos");
  Archivos1->OnClick = [this] { Archivos1Click(); };
  Calculo1 = MainMenu1->Items.Add("Calculo1", "Calculo");
  ensionesunaSeccion1 = Calculo1->Add("ensionesunaSeccion1", "Tensiones una Seccion");
  ensionesunaSeccion1->OnClick = [this] { ensionesunaSeccion1Click(); };
  OpenDialog1 = crea_componente<ui::OpenDialog>("OpenDialog1");

  ValueListEditor1 = crea<ui::ValueListEditor>("ValueListEditor1", nullptr, 8, 8, 560, 220);
  ValueListEditor1->TitleCaptions = ui::Cadenas{"Concepto", "Valor"};
  ValueListEditor1->ColWidths = {150, 404};
  // The order matters: the commands fetch the values by row number, counted from 1, so a row
  // inserted before "Codigo Esf" would shift the code read from row 6.
  for (const char* fila : {"ArchivoEsfuerzos =", "ArchivoSecciones =", "CodigoSeccion = HEB-360",
                           "Seccion Inicial = 1", "Seccion Final = 1", "Codigo Esf = COST",
                           "Esf Inicial = 1", "Esf Final = 1", ""}) {
    ValueListEditor1->Strings.Add(fila);
  }
  CheckListBox1 = crea<ui::CheckListBox>("CheckListBox1", nullptr, 584, 8, 220, 110);
  for (const char* item : {"Nombre Seccion", "Esfuerzos", "Tensiones en Eje Y",
                           "Tensiones en Eje Z", "Tensiones en Esquinas"}) {
    CheckListBox1->Items.Add(item);
  }

  RichEdit1 = crea<ui::RichEdit>("RichEdit1", nullptr, 8, 236, 496, 444);
  RichEdit1->ScrollBars = ui::Memo::Barras::ssBoth;
  RichEdit1->WordWrap = false;
  RichEdit2 = crea<ui::RichEdit>("RichEdit2", nullptr, 512, 236, 496, 444);
  RichEdit2->ScrollBars = ui::Memo::Barras::ssBoth;
  RichEdit2->WordWrap = false;
  // The grid covers the area of both text views (x from 8 to 1008), which is why it starts hidden
  // and each command hides one kind before using the other.
  StringGrid1 = crea<ui::StringGrid>("StringGrid1", nullptr, 8, 236, 1000, 444);
  StringGrid1->Visible = false;
}

void TPtePabellonF::Archivos1Click() {
  RichEdit1->Show();
  RichEdit2->Show();
  StringGrid1->Hide();
  OpenDialog1->FileName = "*.txt";
  // Each row shows its table as the user reads its name; the readers take that form as well.
  if (!OpenDialog1->Execute()) return;
  // The name is stored before the table is loaded, so a table that fails to load still leaves its
  // name in the row.
  ValueListEditor1->SetCell(1, 1, ruta_pantalla(OpenDialog1->FileName));
  RichEdit1->Font.Name = "Courier New";
  carga_tabla(*RichEdit1, OpenDialog1->FileName);
  // FileName is not reset, so the second dialog opens with the name chosen in the first.
  if (!OpenDialog1->Execute()) return;
  ValueListEditor1->SetCell(1, 2, ruta_pantalla(OpenDialog1->FileName));
  carga_tabla(*RichEdit2, OpenDialog1->FileName);
}

void TPtePabellonF::ensionesunaSeccion1Click() {
  RichEdit1->Hide();
  RichEdit2->Hide();
  StringGrid1->Show();
  TSeccion seccion;
  lee_seccion_esfuerzos_pabellon(seccion, ValueListEditor1->Cells(1, 2),
                                 ValueListEditor1->Cells(1, 3), ValueListEditor1->Cells(1, 1),
                                 ValueListEditor1->Cells(1, 6));
}

}  // namespace tools
