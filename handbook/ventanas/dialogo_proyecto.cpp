#include "handbook/ventanas/dialogo_proyecto.hpp"

#include <string>

#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/proyectos.hpp"
#include "handbook/ventanas/ayudas_dialogos.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/mensajes_golt.hpp"
#include "handbook/ventanas/proyectos_golt.hpp"
#include "ui/campos_numericos.hpp"

namespace app {

TGOLTProjectDialog1* GOLTProjectDialog1 = nullptr;

TGOLTProjectDialog1::TGOLTProjectDialog1() {
  Name = "GOLTProjectDialog1";
  Caption = "Proyecto";
  FormStyle = ui::EstiloVentana::fsStayOnTop;
  BorderStyle = ui::BordeVentana::bsDialog;
  Position = ui::PosicionVentana::poScreenCenter;
  SetBounds(0, 0, 420, 130);
  ToolBar1 = crea_barra_titulada(*this, "ToolBar1", nullptr, 0, 412);
  crea_botones_barra(*this, *ToolBar1,
                     {{&ToolButton1, "ToolButton1", "Cerrar", 60},
                      {&ToolButton2, "ToolButton2", "Abrir", 60},
                      {&ToolButton3, "ToolButton3", "Crear", 60}});
  // These hints are kept but not shown.
  ToolButton1->Hint = "Cerrar";
  ToolButton2->Visible = false;
  ToolButton3->Hint = "Crear Proyecto";
  Label1 = crea_con_titulo<ui::Label>(*this, "Label1", nullptr, 12, 40, 200, 13,
                                      "Título del Proyecto");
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
  // A project is shown by its title: one without it is refused before its folder is asked for.
  if (recorta(Edit1->Text).empty()) {
    const std::string campo = ui::nombre_campo(Label1->Caption);
    ui::rechaza_campo(*Edit1, campo,
                      ui::mensaje_rechazo(campo, Edit1->Text,
                                          "admite el título del proyecto, que no puede quedar "
                                          "en blanco"));
  }
  if (!SaveDialog1->Execute()) {
    Close();
    return;
  }
  // A name typed with the project file's extension names the project without it.
  const std::string ruta = sin_extension_proyecto(SaveDialog1->FileName);
  crea_proyecto(ruta, Edit1->Text, CarpetaPrograma);
  if (GOLTF1 != nullptr) GOLTF1->ProyectoCreado(ruta);
  Close();
}

// The main window's "Crear Proyecto": this dialog, then the new project's report folder, the
// joint messages of its language and its place among the recent projects.

void TGOLTF1::CrearProyecto1Click() {
  {
    TGOLTProjectDialog1 dialogo;
    dialogo.inicia();
    dialogo.ShowModal();
  }
  const std::string memoria = CarpetaProyectoActual + "Memoria";
  if (!CarpetaProyectoActual.empty() && !existe_carpeta(memoria)) crea_carpeta(memoria);
  if (DMGolt1 != nullptr) DMGolt1->CargaMensajesUniones();
  if (!NombreProyecto.empty())
    RegistraProyectoReciente(CarpetaProyectoActual + NombreProyecto + EXTENSION_PROYECTO);
}

}  // namespace app
