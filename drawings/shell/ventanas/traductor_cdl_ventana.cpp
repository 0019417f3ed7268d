/*
 * Takes CDL files from a file dialog, hands them to traduce_archivos_cdl and reports how each one
 * went. The two windows reach each other through the global pointers CDLToDXFForm1 and
 * CDLToDXFForm2, which are tested for null before use. The translator window stores its results in
 * the other's Resultados and then shows it, and the result window builds its label, list and
 * layout from them each time it is shown. From there the user either returns to an emptied
 * translator or closes both windows.
 */
#include "drawings/shell/ventanas/traductor_cdl_ventana.hpp"

#include <algorithm>

#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"

TCDLToDXFForm1* CDLToDXFForm1 = nullptr;
TCDLToDXFForm2* CDLToDXFForm2 = nullptr;

// ------------------------------------------------------------------------------------------------
// Translator window

TCDLToDXFForm1::TCDLToDXFForm1() {
  Name = "CDLToDXFForm1";
  Caption = "CDLtoDXF V2.0 --- TRADUCTOR DE CDLs";
  BorderStyle = ui::BordeVentana::bsSingle;
  // Centred on the screen: half its width minus 270, half its height minus 75.
  Position = ui::PosicionVentana::poScreenCenter;
  SetBounds(0, 0, 540, 150);
  Visible = false;

  Label1 = crea<ui::Label>("Label1", nullptr, 16, 8, 120, 13);
  Label1->Caption = "Lista de archivos";
  Memo1 = crea<ui::Memo>("Memo1", nullptr, 16, 26, 350, 80);
  Memo1->ReadOnly = true;
  Memo1->ScrollBars = ui::Memo::Barras::ssVertical;
  BitBtn1 = crea<ui::BitBtn>("BitBtn1", nullptr, 380, 26, 32, 32);
  BitBtn1->Caption = "...";
  BitBtn1->Hint = "Elegir archivos";
  Button1 = crea<ui::Button>("Button1", nullptr, 380, 74, 128, 32);
  Button1->Caption = "TRADUCIR ARCHIVOS";
  OpenDialog1 = crea_componente<ui::OpenDialog>("OpenDialog1");
  OpenDialog1->Filter = "*.cdl|*.cdl";
  OpenDialog1->Title = "hola";
  OpenDialog1->MultiSelect = true;

  // Copied once here, so CarpetaPrograma must be set before the window is created; a later change
  // does not reach CarpetaBase.
  CarpetaBase = CarpetaPrograma;
  OnShow = [this] { FormShow(); };
  BitBtn1->OnClick = [this] { BitBtn1Click(); };
  Button1->OnClick = [this] { Button1Click(); };
}

void TCDLToDXFForm1::FormShow() {
  Memo1->Clear();
  Archivos.clear();
}

void TCDLToDXFForm1::BitBtn1Click() {
  if (!OpenDialog1->Execute()) return;
  // Archivos keeps the path as the dialog gave it, for the translator, while the memo gets its
  // display form. Repeated choices are not filtered, so a file picked twice is listed and
  // translated twice. A cancelled dialog has already returned and leaves the earlier list alone.
  for (const std::string& archivo : OpenDialog1->Files) {
    Archivos.push_back(archivo);
    Memo1->Lines.Add(ruta_pantalla(archivo));
  }
}

void TCDLToDXFForm1::Button1Click() {
  // Nothing chosen: nothing to report.
  if (Archivos.empty()) return;
  std::string base = CarpetaBase;
  if (!base.empty() && !termina_en(base, "\\")) base += "\\";
  const std::vector<ResultadoCdl> resultados = traduce_archivos_cdl(Archivos, base + kArchivoBaseCdl);
  if (CDLToDXFForm2) {
    // The results must be in place before Show, because showing the window runs its FormShow,
    // which reads them.
    CDLToDXFForm2->Resultados = resultados;
    CDLToDXFForm2->Show();
  }
  Hide();
}

// ------------------------------------------------------------------------------------------------
// Result window

namespace {

// The result of one file, naming the drawing it wrote (or could not create).
std::string resultado_con_dxf(const ResultadoCdl& r) {
  // Any Estado other than 0 counts as a failure, and its text stands alone unless the drawing
  // itself could not be created.
  if (r.Estado == 0 || r.Texto == kErrorCreandoDxf)
    return r.Texto + ": " + ruta_pantalla(r.ArchivoDxf);
  return r.Texto;
}

}  // namespace

std::string texto_resultados_cdl(const std::vector<ResultadoCdl>& resultados) {
  if (resultados.size() == 1) return resultado_con_dxf(resultados[0]);
  std::string texto;
  for (const ResultadoCdl& r : resultados) {
    // The break goes before every line but the first, so the text has no trailing newline. An
    // empty list gives an empty text.
    if (!texto.empty()) texto += "\n";
    texto += ruta_pantalla(r.ArchivoCdl) + ": " + resultado_con_dxf(r);
  }
  return texto;
}

std::string resumen_resultados_cdl(const std::vector<ResultadoCdl>& resultados) {
  const auto correctos = std::count_if(resultados.begin(), resultados.end(),
                                       [](const ResultadoCdl& r) { return r.Estado == 0; });
  const std::string n = std::to_string(resultados.size());
  // The count is signed, hence the cast. With two results and one Estado of 0 the text starts "1
  // de 2"; with both at 0 it is "Los 2 archivos...".
  if (static_cast<std::size_t>(correctos) == resultados.size())
    return "Los " + n + " archivos se han traducido correctamente";
  return std::to_string(correctos) + " de " + n +
         " archivos traducidos correctamente; los demás dicen por qué en la lista";
}

TCDLToDXFForm2::TCDLToDXFForm2() {
  Name = "CDLToDXFForm2";
  Caption = "CDLToDXFForm2";
  // Centred on the screen: half its width minus 150, half its height minus 90.
  Position = ui::PosicionVentana::poScreenCenter;
  SetBounds(0, 0, 300, 180);
  Visible = false;

  Label1 = crea<ui::Label>("Label1", nullptr, 16, 12, 268, 76);
  Label1->AutoSize = false;
  Label1->WordWrap = true;
  Label1->Alignment = ui::AlineacionTexto::taCenter;
  // Sized for the larger layout of FormShow, which shows or hides the memo but does not move it:
  // it ends at 44 + 190 = 234, above the buttons at 244.
  Memo1 = crea<ui::Memo>("Memo1", nullptr, 16, 44, 508, 190);
  Memo1->ReadOnly = true;
  Memo1->ScrollBars = ui::Memo::Barras::ssBoth;
  Memo1->Visible = false;
  Button1 = crea<ui::Button>("Button1", nullptr, 24, 98, 110, 28);
  Button1->Caption = "Finalizar";
  Button2 = crea<ui::Button>("Button2", nullptr, 160, 98, 120, 28);
  Button2->Caption = "Nueva traducción";

  OnShow = [this] { FormShow(); };
  // Closing the result window closes the translator window too.
  OnClose = [](ui::AccionCierre&) {
    if (CDLToDXFForm1) CDLToDXFForm1->Close();
  };
  Button1->OnClick = [this] { Button1Click(); };
  Button2->OnClick = [this] { Button2Click(); };
}

void TCDLToDXFForm2::FormShow() {
  const bool varios = Resultados.size() > 1;
  Memo1->Visible = varios;
  Memo1->Clear();
  if (!varios) {
    // The same window serves both layouts, so each branch sets the bounds again in full; otherwise
    // a single result after several would keep the large size. Left and Top are passed back to
    // leave the window where it is.
    SetBounds(Left, Top, 300, 180);
    Label1->SetBounds(16, 12, 268, 76);
    Button1->SetBounds(24, 98, 110, 28);
    Button2->SetBounds(160, 98, 120, 28);
    Label1->Caption = texto_resultados_cdl(Resultados);
    return;
  }
  // Several files: the count on top and the list below, wide enough for host paths.
  SetBounds(Left, Top, 540, 320);
  Label1->SetBounds(16, 12, 508, 26);
  Button1->SetBounds(24, 244, 110, 28);
  Button2->SetBounds(160, 244, 120, 28);
  Label1->Caption = resumen_resultados_cdl(Resultados);
  for (const ResultadoCdl& r : Resultados)
    Memo1->Lines.Add(ruta_pantalla(r.ArchivoCdl) + ": " + resultado_con_dxf(r));
}

void TCDLToDXFForm2::Button1Click() { Close(); }

void TCDLToDXFForm2::Button2Click() {
  // Hide rather than Close: closing would run OnClose, which closes the translator just shown.
  // Showing it also empties its list through its own FormShow.
  if (CDLToDXFForm1) CDLToDXFForm1->Show();
  Hide();
}
