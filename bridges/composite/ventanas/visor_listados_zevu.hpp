#pragma once
// The composite-bridge program's listing viewer and its phase dialog.
//
// The viewer (TQVpZEVU4Form4) shows in its rich edit the text listings the checks write. Each
// menu item names one listing of the current job: the file CarpetaProyecto + NombreObra + the
// item's suffix (".FLX", "F.DEF" ...; the table is kFilasVisorZevu in the .cpp). A listing that
// can be opened replaces the text and Label1 names it; one that cannot gives
// "No se encontró en fichero " + its name and leaves text and label as they were. File names on
// screen (label, message) are shown as the user reads paths on this host (ruta_pantalla).
//
// "Tensiones" shows the phase dialog (TQVpZEVU5Form5), not modal. Its "Ejecutar" reads the phase
// as every typed number is read (ui/campos_numericos: a whole number from 1, blanks around it
// allowed; anything else refused naming "Fase Nº") and loads the phase listing CarpetaProyecto +
// NombreObra + "R.F" + the phase into the viewer, whose label then reads "Archivo: " + the name;
// the dialog stays open.
//
// "Imprimir" prints the viewer's lines in its font through the services' text printing, as a job
// titled "RUd - Agosto 2002" (where the machine has no printer the desktop writes a PDF).

#include <string>
#include <string_view>

#include "ui/componentes.hpp"
#include "ui/controles.hpp"
#include "ui/form.hpp"
#include "ui/menu.hpp"

namespace bridges::composite {

inline constexpr const char* kTituloImpresionListadosZevu = "RUd - Agosto 2002";
inline constexpr const char* kMensajeListadoNoEncontradoZevu = "No se encontró en fichero ";

// One item of the viewer's menus: the captions of the submenus above it (" > " between them), its
// name, its caption, and the suffix of its listing ("" : the phase dialog).
struct FilaVisorZevu {
  std::string_view menu;
  std::string_view nombre;
  std::string_view caption;
  std::string_view sufijo;
};

class TQVpZEVU4Form4 : public ui::Form {
 public:
  TQVpZEVU4Form4();

  ui::MainMenu* MainMenu1;
  ui::Label* Label1;        // the name of the listing shown
  ui::Button* Button1;      // "Imprimir"
  ui::RichEdit* RichEdit1;  // the listing

  // The item of that name anywhere in the menus (nullptr when none), e.g. "Flexin1".
  ui::MenuItem* elemento(std::string_view nombre) { return MainMenu1->Find(nombre); }

  // "Proceso Constructivo" > "Tensiones": shows the phase dialog.
  void ensiones1Click();
  // Every other item: its listing of the current job.
  void ListadoClick(const FilaVisorZevu& fila);
  // "Imprimir".
  void Button1Click();

  // Loads `archivo` (system form) into the rich edit and sets Label1 to `etiqueta`; a file that
  // cannot be opened gives the viewer's message naming it and changes nothing. True when loaded.
  bool carga_listado(const std::string& archivo, const std::string& etiqueta);
};

class TQVpZEVU5Form5 : public ui::Form {
 public:
  TQVpZEVU5Form5();

  ui::Label* Label1;    // "Fase Nº "
  ui::Edit* Edit1;      // the phase number
  ui::Button* Button1;  // "Ejecutar"

  // Loads the phase listing into the viewer (QVpZEVU4Form4); nothing without a viewer.
  void Button1Click();
};

// The windows' instances (created with the program's windows; nullptr until then).
extern TQVpZEVU4Form4* QVpZEVU4Form4;
extern TQVpZEVU5Form5* QVpZEVU5Form5;

}  // namespace bridges::composite
