#pragma once
// The DXF settings window "DXF, Configuración": the pages of every DXF setting, built from the
// settings store's page table, over the store AjustesDXF, which stays the one holder of the values
// (a field typed here goes to the store at once; a load or a save goes through the store and the
// fields show what it holds). Created once, hidden, loading "formato.had"; the menu and the
// directories windows show it.
//
// Editing is locked until the user passes a two-step warning ("MODIFICAR"): the pages are hidden
// at first, then shown read-only or editable. After a save the saved text covers the pages in
// RichEdit1 until "SALIR".
//
// The settings that are numbers (numeros_ajustes_dxf.hpp: those the drawing code reads as numbers
// and those every DXF drawing's header and tables hold under a numeric group code, a layer's
// colour among them) are checked as typed: a text that is not one number within the field's
// range is marked and does not reach the store, which keeps the value last taken. Leaving the
// pages ("ATRAS", "Salir", locking them with "MODIFICAR") and "GUARDAR" refuse such a field first,
// by its caption and page, on its page, and do nothing else (no dialog, no file). Closed from its
// frame, the window gives a refused field the store's text back. A file loaded keeps its texts as
// they are; a number among them that does not read shows marked: the drawing code stops on it
// with its own message, and a value of the DXF header reaches the drawings as the file holds it.

#include <functional>
#include <map>
#include <string>

#include "ui/controles.hpp"
#include "ui/form.hpp"
#include "ui/lienzo.hpp"
#include "ui/menu.hpp"
#include "ui/servicios.hpp"

struct NumeroAjusteDXF;

class Tform_dxf_properties : public ui::Form {
 public:
  Tform_dxf_properties();

  ui::Panel* Panel1;               // the tool bar
  ui::Edit* Edit1;                 // the current settings file
  ui::SpeedButton* SpeedButton1;   // "ABRIR"
  ui::SpeedButton* SpeedButton2;   // "GUARDAR"
  ui::BitBtn* BitBtn1;             // "ATRAS"
  ui::SpeedButton* SpeedButton3;   // "SALIR": back from the saved text to the pages
  ui::BitBtn* BitBtn4;             // "MODIFICAR"
  ui::PageControl* TabbedNotebook1;
  ui::RichEdit* RichEdit1;         // the text last saved
  ui::BitBtn* BitBtn2;             // "Información" (page "CONFIGURACION DE COTAS")
  ui::Image* Image1;               // the picture of the dimension codes, hidden at first
  ui::MainMenu* MainMenu1;
  ui::MenuItem* Archivo1;
  ui::MenuItem* Abrir1;
  ui::MenuItem* Guardar1;
  ui::MenuItem* Exit1;
  ui::OpcionesArchivo OpenDialog1;
  ui::OpcionesArchivo SaveDialog1;

  // The control that shows a settings field ("Edit2" … "Edit494", "ComboBox1" … "ComboBox24",
  // "CheckBox1" … "CheckBox4", "Label445" … "Label469", "Memo1"); nullptr for another name.
  ui::Control* Campo(const std::string& nombre) const;
  ui::Edit* CampoEdit(const std::string& nombre) const;
  ui::Label* Etiqueta(const std::string& nombre) const;

  void FormCreate();
  void Abrir1Click();
  void Guardar1Click();
  void SpeedButton3Click();
  void BitBtn1Click();
  void Exit1Click();
  void BitBtn4Click();
  void BitBtn2Click();

  // The change events of the LAYER page: the text goes to the store as every field's does, and
  // the store's text to its label on "CONFIGURACION DE CAPAS".
  void Edit181Change() { cambia_campo_capa("Edit181"); }
  void Edit184Change() { cambia_campo_capa("Edit184"); }
  void Edit183Change() { cambia_campo_capa("Edit183"); }
  void Edit361Change() { cambia_campo_capa("Edit361"); }
  void Edit364Change() { cambia_campo_capa("Edit364"); }
  void Edit363Change() { cambia_campo_capa("Edit363"); }
  void Edit368Change() { cambia_campo_capa("Edit368"); }
  void Edit371Change() { cambia_campo_capa("Edit371"); }
  void Edit370Change() { cambia_campo_capa("Edit370"); }
  void Edit375Change() { cambia_campo_capa("Edit375"); }
  void Edit378Change() { cambia_campo_capa("Edit378"); }
  void Edit377Change() { cambia_campo_capa("Edit377"); }
  void Edit365Change() { cambia_campo_capa("Edit365"); }
  void Edit372Change() { cambia_campo_capa("Edit372"); }
  void Edit367Change() { cambia_campo_capa("Edit367"); }
  void Edit373Change() { cambia_campo_capa("Edit373"); }
  void Edit380Change() { cambia_campo_capa("Edit380"); }
  void Edit379Change() { cambia_campo_capa("Edit379"); }
  void Edit335Change() { cambia_campo_capa("Edit335"); }
  void Edit344Change() { cambia_campo_capa("Edit344"); }
  void Edit343Change() { cambia_campo_capa("Edit343"); }
  void Edit351Change() { cambia_campo_capa("Edit351"); }
  void Edit409Change() { cambia_campo_capa("Edit409"); }
  void Edit408Change() { cambia_campo_capa("Edit408"); }

  // Every field shows what the store holds (after a load).
  void muestra_ajustes();

 private:
  void crea_paginas();
  // A field changed on screen: to the store (a number only when it reads well), and a layer
  // field to its label.
  void cambia_campo(const std::string& nombre);
  // The edit of a numeric setting that shows a typed text the store does not hold and that does
  // not read as its number; nullptr otherwise.
  ui::Edit* rechazado(const NumeroAjusteDXF& n) const;
  // Refuses (CampoRechazado, after showing its page) the first typed number the store does not
  // hold.
  void acepta_campos();
  // Gives every refused number the store's text back.
  void descarta_rechazados();
  void cambia_campo_capa(const std::string& nombre);
  // The saved text in front of the pages (or behind them).
  void texto_delante(bool delante);

  std::map<std::string, ui::Control*> campos_;
  std::map<std::string, ui::TabSheet*> hojas_;  // the page of each field
  bool mostrando_ = false;  // muestra_ajustes is copying the store into the fields
};

// The one settings window of the process (nullptr until created).
extern Tform_dxf_properties* form_dxf_properties;

// After a save, called with the name Edit1 shows, in system form (the directories window shows it
// in its field "FORMATO DXF"); none: nothing else shows it.
extern std::function<void(const std::string&)> AlGuardarFormatoDXF;
// The menu item "Salir" hides this window, then calls this to close the drawing suite's other
// windows (the suite's menu fills it in). The application itself goes on.
extern std::function<void()> CierraVentanasPlanos;
