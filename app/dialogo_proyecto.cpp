#include "app/dialogo_proyecto.hpp"

#include "app/golt_f1.hpp"
#include "app/proyectos_golt.hpp"
#include "common/lstcondp.hpp"

namespace app {

TGOLTProjectDialog1* GOLTProjectDialog1 = nullptr;

TGOLTProjectDialog1::TGOLTProjectDialog1() {
  Name = "GOLTProjectDialog1";
  Caption = "Proyecto";
  FormStyle = ui::EstiloVentana::fsStayOnTop;
  BorderStyle = ui::BordeVentana::bsDialog;
  Position = ui::PosicionVentana::poScreenCenter;
  SetBounds(0, 0, 420, 130);
  ToolBar1 = crea<ui::ToolBar>("ToolBar1", nullptr, 0, 0, 412, 29);
  ToolBar1->ShowCaptions = true;
  ToolButton1 = crea<ui::ToolButton>("ToolButton1", ToolBar1, 0, 2, 60, 22);
  ToolButton1->Caption = "Cerrar";
  ToolButton1->Hint = "Cerrar";
  ToolButton2 = crea<ui::ToolButton>("ToolButton2", ToolBar1, 60, 2, 60, 22);
  ToolButton2->Caption = "Abrir";
  ToolButton2->Visible = false;
  ToolButton3 = crea<ui::ToolButton>("ToolButton3", ToolBar1, 120, 2, 60, 22);
  ToolButton3->Caption = "Crear";
  ToolButton3->Hint = "Crear Proyecto";
  Label1 = crea<ui::Label>("Label1", nullptr, 12, 40, 200, 13);
  Label1->Caption = "Título del Proyecto";
  Edit1 = crea<ui::Edit>("Edit1", nullptr, 12, 58, 388, 21);
  SaveDialog1 = crea_componente<ui::SaveDialog>("SaveDialog1");

  Edit1->OnKeyPress = [this](int& tecla) { Edit1KeyPress(tecla); };
  ToolButton1->OnClick = [this] { ToolButton1Click(); };
  ToolButton3->OnClick = [this] { ToolButton3Click(); };
}

void TGOLTProjectDialog1::Edit1KeyPress(int& tecla) {
  if (tecla == 13) ToolButton3Click();
}

void TGOLTProjectDialog1::ToolButton1Click() { Close(); }

void TGOLTProjectDialog1::ToolButton3Click() {
  if (!SaveDialog1->Execute()) {
    Close();
    return;
  }
  const std::string ruta = SaveDialog1->FileName;
  crea_proyecto(ruta, Edit1->Text, CarpetaPrograma);
  if (GOLTF1 != nullptr) GOLTF1->ProyectoCreado(ruta);
  Close();
}

}  // namespace app
