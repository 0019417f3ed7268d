#pragma once
// The abutment program's data window (form_secc_bmp), created at start-up and kept hidden. It has
// two roles:
// - it mirrors what the readers and the setting-out tables took from the point file and the deck
//   files: the engine writes its grids and edits through the interface VentanaDatosEstribos
//   (drawings/abutments/datos_estribos.hpp) by control name, "StringGrid1" … "StringGrid17" and
//   "Edit1" … "Edit42". A grid too small for the cell written grows to fit. Writing a bearing grid
//   shows it and hides the grid of the other bearing kind of the same abutment (elastomeric
//   StringGrid7/StringGrid8, pot StringGrid16/StringGrid17), so the page shows the kind read last.
// - it holds the user's settings (check boxes 1–9, Edit2, Edit35–Edit42), which copia_ajustes
//   hands to the settings record AjustesEstribos at the start of every run; the engine never reads
//   the window itself. The typed values the run uses are checked there first (a skew, a length, a
//   bar text): one that is not what its field admits is refused naming the field, and the run
//   ends before it reads or writes anything.
// The window is VentanaEstribos from its construction to its destruction, and it fills the menu
// window's hook MuestraDatosEstribosPlanos ("Ver  Datos") for as long as it lives.
//
// Grid cells are (column, row), row 0 holding the column titles and column 0 the row titles; a
// value wider than its column widens the column. The title names the point file the last run read,
// 'Datos introducidos al archivo "<file in host form>"', and says so while none has been read.

#include <string>

#include "drawings/abutments/datos_estribos.hpp"
#include "ui/controles.hpp"
#include "ui/form.hpp"
#include "ui/menu.hpp"

class Tform_secc_bmp : public ui::Form, public VentanaDatosEstribos {
 public:
  Tform_secc_bmp();
  ~Tform_secc_bmp() override;

  // Tool bar.
  ui::Panel* ToolBar1;
  ui::BitBtn* BitBtn4;  // "DATOS ESTRIBOS"
  ui::BitBtn* BitBtn3;  // "CONTINUAR"
  ui::Edit* Edit1;      // hidden: the header of the block last read
  // The glyph BitBtn4 shows: 1 while the notebook is shown, 2 while it is folded away.
  int GlifoBitBtn4 = 1;
  // Whether the window sizes itself to its contents (the tool bar alone while the notebook is
  // folded away).
  bool AutoSize = false;

  // The notebook and its pages.
  ui::PageControl* TabbedNotebook2;
  ui::TabSheet *PaginaEstribo1, *PaginaEstribo2, *PaginaApoyos, *PaginaRe6, *PaginaRe5, *PaginaRe3,
      *PaginaTabla, *PaginaGenerales, *PaginaConfiguracion, *PaginaArmadura;
  ui::PageControl* TabbedNotebook1;  // inner notebook of "Datos tabla"
  ui::TabSheet *PaginaTablaEstribo1, *PaginaTablaEstribo2;

  ui::GroupBox *GroupBox1, *GroupBox2, *GroupBox3, *GroupBox4, *GroupBox5, *GroupBox6;
  ui::Panel* Panel1;  // the pot-bearing grids
  ui::StringGrid *StringGrid1, *StringGrid2, *StringGrid3, *StringGrid4, *StringGrid5,
      *StringGrid6, *StringGrid7, *StringGrid8, *StringGrid9, *StringGrid10, *StringGrid11,
      *StringGrid12, *StringGrid13, *StringGrid14, *StringGrid15, *StringGrid16, *StringGrid17;

  // "Datos Generales": Edit3 … Edit34 with their labels.
  ui::Edit *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9, *Edit10, *Edit11, *Edit12,
      *Edit13, *Edit14, *Edit15, *Edit16, *Edit17, *Edit18, *Edit19, *Edit20, *Edit21, *Edit22,
      *Edit23, *Edit24, *Edit25, *Edit26, *Edit27, *Edit28, *Edit29, *Edit30, *Edit31, *Edit32,
      *Edit33, *Edit34;

  // "Configuración Geometría".
  ui::CheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5, *CheckBox6, *CheckBox7;
  ui::GroupBox *GroupBoxEsviajes, *GroupBoxLosa;
  ui::Edit *Edit2, *Edit35, *Edit36;

  // "Armadura".
  ui::Edit *Edit37, *Edit38, *Edit39, *Edit40, *Edit41, *Edit42;
  ui::GroupBox* GroupBoxApoyos;
  ui::CheckBox *CheckBox8, *CheckBox9;
  ui::Panel* PanelImagen;

  ui::PopupMenu* PopupMenu1;
  ui::MenuItem* Exit1;

  // The data window as the engine writes it.
  void pon_celda(const std::string& rejilla, int columna, int fila,
                 const std::string& valor) override;
  void pon_texto(const std::string& control, const std::string& valor) override;
  void muestra_rejilla(const std::string& rejilla, bool visible) override;
  // The title names the point file read, in the host's form.
  void pon_archivo_datos(const std::string& archivo) override;
  void copia_ajustes(AjustesDatosEstribos& ajustes) const override;

  // The menu's "Ver  Datos": the notebook shown filling the window, first glyph, no automatic
  // size, maximised, in front.
  void muestra_datos();

  // Titles of every grid.
  void FormCreate();
  // "DATOS ESTRIBOS": folds the notebook away (the window keeps the tool bar) or shows it again.
  void BitBtn4Click();
  // "CONTINUAR": closes the window.
  void BitBtn3Click();
  // "Quieres losa de transición?": Edit36 "0.30" when ticked, "0.00" when not.
  void CheckBox7Click();
  // "Armado con cercos" / "Armado con barras": ticking one unticks the other.
  void CheckBox8Click();
  void CheckBox9Click();
  // Popup "Exit": closes the data window; the rest of the suite goes on.
  void Exit1Click();

 private:
  ui::StringGrid* rejilla(const std::string& nombre) const;
  // Shows the notebook filling the window (true) or folds it away (false).
  void pon_cuaderno(bool visible);
};

extern Tform_secc_bmp* form_secc_bmp;
