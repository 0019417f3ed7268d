#pragma once
// The drawing suite's intro window, "Brenal (Planos)", and its menu window, "Brenal (Planos) ED
// 1.00 - 040604": one tab per drawing program, each with a radio group whose entries run the
// program's driver (the table ConductoresPlanos, filled by the program libraries), the
// configuration page, the job list, and the memo through which every drawing program reports
// (bound to the memo services of drawings/shell/menu_planos.hpp).
//
// A drawing program that runs can be stopped: "Detener", the window's close box or "Salir" asks,
// and the run stops at its next memo line as a stopped run does ("<entry> detenido (a petición
// del usuario): no queda ningún archivo de esta ejecución."), the window left open.
//
// The embedded browser of the original has no counterpart here: the drawings ("-Est.dxf",
// "-EstArm.dxf", as the abutment program writes them) and the network folder ("TolvexNet") open with the desktop's program for them.
// The slab manual is the page "manuallosa.html" of the program folder. The hidden drive list
// holds the root.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "ui/controles.hpp"
#include "ui/form.hpp"
#include "ui/menu.hpp"

class TIntroForm1 : public ui::Form {
 public:
  TIntroForm1();
  ui::SpeedButton* SpeedButton2;  // "Abrir Proyecto del OPC"
  ui::SpeedButton* SpeedButton3;  // "Buscar Proyecto"
  ui::SpeedButton* SpeedButton4;  // "Salir"
  void SpeedButton2Click();
  void SpeedButton3Click();
  void SpeedButton4Click();
};

class TFormMenu : public ui::Form {
 public:
  TFormMenu();
  ~TFormMenu() override;

  ui::PageControl* TabControl1;
  std::array<ui::TabSheet*, 12> Pestanas{};
  ui::Panel* Panel1;
  ui::ComboBox* ComboBox1;
  ui::SpeedButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4, *SpeedButton5;
  ui::SpeedButton* Detener;  // enabled while a drawing program runs
  // RadioGroup[1] to RadioGroup[11] (index 0 unused).
  std::array<ui::RadioGroup*, 12> RadioGroup{};
  ui::GroupBox* GroupBox1;
  ui::CheckBox *CheckBox1, *CheckBox2, *CheckBox3;
  ui::Label *Label1, *Label2;
  ui::Label* StaticText1;
  ui::Panel* WebBrowser1;
  ui::Memo* Memo1;
  ui::StatusBar* StatusBar1;
  ui::ComboBox* DriveComboBox1;
  ui::ListBox* DirectoryListBox1;
  ui::ListBox* FileListBox1;
  ui::MainMenu* MainMenu1;
  ui::MenuItem *Proyecto1, *NuevoProyecto1, *AbrirProyecto1, *BuscarProyecto1, *Salir1,
      *TolvexNet1, *Info1;

  void TabControl1Change();
  // The click of an entry of group g (1 to 11).
  void RadioGroupClick(int g);
  void CheckBox2Click();
  void CheckBox3Click();
  void NuevoProyecto1Click();
  void AbrirProyecto1Click();
  void BuscarProyecto1Click();
  void Salir1Click();
  void TolvexNet1Click();
  void Info1Click();
  // The work chosen in the list: opened by its point file ("<JOB>.dat" in the work's folder of
  // the works folder), or, without one, one memo line and one message naming the missing file,
  // no job left open.
  void ComboBox1Change();
  // The job open (the command line's) shown as chosen: the work list of its works folder with it
  // selected, status panels 1 and 2.
  void muestra_obra_abierta();
  void SpeedButton3Click();
  void SpeedButton4Click();
  void SpeedButton5Click();

 private:
  void abre_proyecto(bool alterna_directorios);
  // Moves the shared controls to tab i and shows its page (radio group or settings).
  void muestra_pagina(int i);
};

extern TIntroForm1* IntroForm1;
extern TFormMenu* FormMenu;

// The captions of the tabs and of the radio groups, and the groups' entries (as stored).
extern const std::array<const char*, 12> kPestanasMenuPlanos;
extern const std::array<const char*, 12> kDescripcionesMenuPlanos;

// The directory window of the suite: linked to the folder given and hidden, or (`alterna`)
// toggled. The directory window fills it in when it is created; none: the menu only writes the
// folder.
extern std::function<void(bool alterna, const std::string& carpeta)> MuestraDirectoriosPlanos;
// The abutment data window's "Ver  Datos": shows it maximised with its notebook. The data window
// fills it in when it is created; none: the menu shows the window of that name as it stands.
extern std::function<void()> MuestraDatosEstribosPlanos;
// The address "TolvexNet" opens (a folder or a web address; empty: nothing to open).
extern std::string DireccionRedPlanos;
// Closes the drawing suite's windows (intro, menu, settings, directories); the rest of the
// application goes on unless it was started with them.
void cierra_ventanas_planos();
