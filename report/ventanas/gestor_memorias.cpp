// The report manager window.

#include "report/ventanas/gestor_memorias.hpp"

#include <initializer_list>

#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"

namespace report {

TGestorDeMemorias* GestorDeMemorias = nullptr;

TGestorDeMemorias::TGestorDeMemorias() {
  Name = "GestorDeMemorias";
  Caption = "Gestor de Memorias";
  SetBounds(0, 0, 656, 500);  // the controls' extent plus the frame and the menu bar
  Visible = false;

  MainMenu1 = crea_componente<ui::MainMenu>("MainMenu1");
  Menu = MainMenu1;
  Indice1 = MainMenu1->Items.Add("Indice1", "Indice");
  LeerArchivo1 = Indice1->Add("LeerArchivo1", "Leer Archivo");
  GrabarArchivoModificado1 = Indice1->Add("GrabarArchivoModificado1", "Grabar Archivo Modificado");
  ApSiguiente1 = Indice1->Add("ApSiguiente1", "Ap. Siguiente");
  ApAnterior1 = Indice1->Add("ApAnterior1", "Ap Anterior");
  LeerArchivo1->OnClick = [this] { LeerArchivo1Click(); };

  Memo1 = crea<ui::Memo>("Memo1", nullptr, 8, 8, 330, 400);
  Memo1->ScrollBars = ui::Memo::Barras::ssBoth;
  Memo1->WordWrap = false;
  Label1 = crea<ui::Label>("Label1", nullptr, 350, 8, 80, 16);
  Label1->Caption = "Apartado";
  Edit1 = crea<ui::Edit>("Edit1", nullptr, 350, 26, 276, 21);
  Label2 = crea<ui::Label>("Label2", nullptr, 350, 56, 60, 16);
  Label2->Caption = "Nivel";
  Edit2 = crea<ui::Edit>("Edit2", nullptr, 350, 74, 60, 21);
  Label3 = crea<ui::Label>("Label3", nullptr, 424, 56, 60, 16);
  Label3->Caption = "Anejo";
  Edit3 = crea<ui::Edit>("Edit3", nullptr, 424, 74, 60, 21);
  CheckBox1 = crea<ui::CheckBox>("CheckBox1", nullptr, 500, 76, 126, 17);
  CheckBox1->Caption = "Cálculo con RUd";
  ListBox1 = crea<ui::ListBox>("ListBox1", nullptr, 350, 108, 120, 300);
  SpeedButton1 = crea<ui::SpeedButton>("SpeedButton1", nullptr, 476, 200, 30, 25);
  SpeedButton1->Caption = "<<";
  SpeedButton2 = crea<ui::SpeedButton>("SpeedButton2", nullptr, 476, 236, 30, 25);
  SpeedButton2->Caption = ">>";
  ListBox2 = crea<ui::ListBox>("ListBox2", nullptr, 512, 108, 114, 300);

  // The listing is shown, not edited: no command writes the configuration back. The section
  // fields, the lists, the arrows and the other menu items have no action, so none is offered.
  Memo1->ReadOnly = true;
  for (ui::MenuItem* m : {GrabarArchivoModificado1, ApSiguiente1, ApAnterior1}) m->Enabled = false;
  for (ui::Control* c : std::initializer_list<ui::Control*>{Edit1, Edit2, Edit3, CheckBox1,
                                                            ListBox1, ListBox2, SpeedButton1,
                                                            SpeedButton2})
    c->Enabled = false;
}

void TGestorDeMemorias::LeerArchivo1Click() {
  std::string archivo = BaseObra + ".MEMCFG";
  if (!existe_archivo(archivo)) archivo = CarpetaPrograma + "\\RUdMem\\ConfigMemoriaPorDefecto.CFG";
  // Without the installation's file either, the window says which file it looked for.
  if (!existe_archivo(archivo))
    detiene_con_mensaje("No se encuentra el archivo " + ruta_pantalla(archivo));
  Memoria.LeeArchivo(archivo);
  Memo1->Clear();
  for (const TApartado& a : Memoria.Apartados) {
    Memo1->Lines.Add(std::string(static_cast<std::size_t>(a.Nivel), '.') + " " + a.Titulo);
    // The files of the section as the user reads their names on this host.
    for (const TArchivo& f : a.Archivos) Memo1->Lines.Add("     " + ruta_pantalla(f.Nombre));
  }
}

}  // namespace report
