#pragma once
// The drawing suite's directories window "Directorios" (QVpdForm2): where the user points the
// suite at a project. Page 1 picks the folder that holds "ZIR.OPC" and shows the project folder it
// names; reading it makes that folder the project folder and fills the menu window's work list
// with the project's works (directorios_planos.hpp). Page 2 (shown first) only offers a works
// folder of the user's own, which is not available: a user's change there answers "Opción
// desactivada - Temporalmente no disponible". Page 3 shows the name of the DXF header template in
// use and opens the DXF settings window.
//
// The window writes into the menu window (FormMenu): its work list ComboBox1, the texts of its
// status panels 1 (project folder) and 2 ("Elige una Obra"), and, at creation, the widths of its
// three panels; without a menu window it writes only its own fields. It finds the DXF settings
// window ("form_dxf_properties") among the application's forms by name. It answers the menu's
// project items through MuestraDirectoriosPlanos and shows the template each save of the settings
// window names through AlGuardarFormatoDXF (both filled by its constructor).
//
// The folder lists of the platform are the three controls below: folders in the system's form,
// shown on screen through ruta_pantalla. The drive choice lists the mounted roots of the machine:
// "\" first, then the mount points of its storage devices.

#include <functional>
#include <string>
#include <vector>

#include "ui/controles.hpp"
#include "ui/form.hpp"

// A drive choice: the mounted roots. The user's choice runs OnChange and, when a folder list is
// linked to it, sets that list to the root chosen (its change runs).
class DirectoryListBox;
class DriveComboBox : public ui::ComboBox {
 public:
  DriveComboBox();
  // The root chosen ("" when none).
  std::string Drive() const;
  // Chooses the root that holds `carpeta` (the longest), without events.
  void SetDriveDe(const std::string& carpeta);
  DirectoryListBox* DirList = nullptr;

 private:
  // The roots in system form, one per line; the lines show them as the host writes them.
  std::vector<std::string> raices_;
};

// A folder list: ".." (below the root) then the subfolders of Directory, by name without regard
// to case. SetDirectory from code raises no event; the user's choice (elige, a double click on a
// line) runs OnChange.
class DirectoryListBox : public ui::ListBox {
 public:
  DirectoryListBox();
  std::string Directory;
  void SetDirectory(const std::string& carpeta);
  // The user enters a folder.
  void elige(const std::string& carpeta);
  // The user enters line i ("..": the parent).
  void entra(int i);
  ui::Evento OnChange;
};

// A file list: the files of Directory that match Mask, by name without regard to case. The user's
// choice of a line (a click) runs OnChange.
class FileListBox : public ui::ListBox {
 public:
  FileListBox();
  std::string Directory;
  std::string Mask = "*.*";
  // Lists the files again (no event).
  void refresca();
  ui::Evento OnChange;
};

// The mounted roots (system form): "\" first, then the mount points of the machine's storage
// devices, by name.
std::vector<std::string> raices_montadas();

class TQVpdForm2 : public ui::Form {
 public:
  TQVpdForm2();
  // Lets go of the menu's and the settings window's hooks.
  ~TQVpdForm2() override;

  ui::PageControl* PageControl1;
  ui::TabSheet *TabSheet1, *TabSheet2, *TabSheet3;
  // Page 1.
  ui::Label *Label2, *Label3;
  DriveComboBox* DriveComboBox1;
  DirectoryListBox* DirectoryListBox1;
  FileListBox* FileListBox1;
  ui::ComboBox* FilterComboBox1;
  ui::Edit *Edit2, *Edit3;
  ui::Memo* Memo1;
  // Page 2.
  ui::Label* Label4;
  DriveComboBox* DriveComboBox2;
  DirectoryListBox* DirectoryListBox3;
  ui::Memo* Memo2;
  // Page 3.
  ui::Label* Label5;
  ui::Edit* Edit4;
  ui::BitBtn* BitBtn1;
  ui::Memo* Memo3;
  // Hidden: the subfolders of the project folder, for the work list.
  DirectoryListBox* DirectoryListBox4;

  // The menu's project items: link DriveComboBox1 to DirectoryListBox1 and show `carpeta` (the
  // menu's current folder) in Edit2.
  void enlaza_unidad(const std::string& carpeta);
  // The name of the DXF header template in use, shown in Edit4 (the settings window's saves).
  void muestra_formato_dxf(const std::string& nombre);

  void FormCreate();
  void DirectoryListBox1Change();
  void FileListBox1Change();
  void DirectoryListBox4Change();
  void DriveComboBox2Change();
  void BitBtn1Click();
  // Reads "ZIR.OPC" of the folder of DirectoryListBox1 into the project folder and the work list.
  void lee_directorio_zir_opc();
};

extern TQVpdForm2* QVpdForm2;
