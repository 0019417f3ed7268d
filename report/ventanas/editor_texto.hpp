#pragma once
// The text editor of the drawing suite ("Editor ZOri8"): it shows and edits the text files the
// drawing programs write (listings, schedules, point files, header templates) and saves them as
// plain text ("Save", Windows-1252, CR LF) or as rich text ("Save As", RTF: rtf.hpp). A file that
// begins with "{\rtf" is read as rich text, any other as plain text in the editor's default
// attributes ("Courier New", the default size). Its about box shows the machine's memory.
//
// Units of the ruler: indents are points, marker positions pixels; a point is 4/3 of a pixel and
// the ruler's gutter is 6 pixels. Positions in the text count characters from 0 (texto_rico.hpp).
//
// "New", "Open", a dropped file, closing the window and abre_archivo_en_editor ask first whether
// to save a modified text (PreguntaGuardar): Cancel leaves everything as it was, and so does a
// "Yes" whose saving did not happen.

#include <string>
#include <vector>

#include "ui/componentes.hpp"
#include "ui/controles.hpp"
#include "ui/form.hpp"
#include "ui/lienzo.hpp"
#include "ui/menu.hpp"
#include "ui/texto_rico.hpp"

namespace report {

// `archivo` with its last name spelt as the file on disk spells it, when the two differ only in
// letter case (the host matches names without regard to case, so the name resolves to that
// file): what the caption and the questions before replacing a file show. Unchanged otherwise.
std::string nombre_como_en_disco(const std::string& archivo);

// What the editor says of a file it is given (open dialog, dropped file, command line): "" when
// the file can be read, else "No se encuentra el archivo <name>" (missing, or not a file) or "No
// se puede leer el archivo <name>", the name as the user reads it (ruta_pantalla).
std::string aviso_archivo_editor(const std::string& archivo);

// The text of a file as the editor holds it: rich text for RTF, else plain text in the default
// attributes. A file that is missing or cannot be opened ends the request after the editor's
// message (aviso_archivo_editor); one that fails while it is read ends it with ErrorES. Either
// way before anything changes.
ui::DocumentoTexto lee_archivo_editor(const std::string& archivo);

class TMainForm : public ui::Form {
 public:
  TMainForm();

  ui::MainMenu* MainMenu1;
  ui::MenuItem *File1, *FileNewItem, *FileOpenItem, *FileSaveItem, *FileSaveAsItem, *FilePrintItem,
      *FileExitItem;
  ui::MenuItem *Edit1, *EditUndoItem, *EditCutItem, *EditCopyItem, *EditPasteItem, *FindText1,
      *EditFontItem;
  ui::MenuItem *Help1, *HelpAboutItem, *Exit1;

  ui::ToolBar* StandardToolBar;
  ui::ToolButton *NewButton, *OpenButton, *SaveButton, *PrintButton, *CutButton, *CopyButton,
      *PasteButton, *UndoButton;
  ui::ComboBox* FontName;
  ui::Edit* FontSize;
  ui::UpDown* UpDown1;
  ui::ToolButton *BoldButton, *ItalicButton, *UnderlineButton;
  ui::ToolButton *LeftAlign, *CenterAlign, *RightAlign;  // tags 0, 2, 1
  ui::ToolButton* BulletsButton;

  ui::Panel* Ruler;
  ui::Image *FirstInd, *LeftInd, *RightInd;
  ui::Bevel* RulerLine;
  ui::EditorTextoRico* Editor;
  ui::Memo* Memo1;  // hidden: the plain text saved by "Save"
  ui::StatusBar* StatusBar;
  ui::OpenDialog* OpenDialog;
  ui::SaveDialog* SaveDialog;

  // The current file ("Untitled" for a new text) and the ruler's drag state.
  std::string FFileName;
  bool FUpdating = false;
  bool FDragging = false;
  int FDragOfs = 0;

  // Handlers.
  void FormCreate();
  void FormShow();
  void FormResize();
  void FormPaint();
  void FormCloseQuery(bool& puede);
  void FileNew();
  void FileOpen();
  // Saving: true when the text was written.
  bool FileSave();
  bool FileSaveAs();
  void FilePrint();
  void FileExit();
  void Exit1Click();
  void EditUndo();
  void EditCut();
  void EditCopy();
  void EditPaste();
  void SelectFont();
  void SelectionChange();
  void RichEditChange();
  void BoldButtonClick();
  void ItalicButtonClick();
  void UnderlineButtonClick();
  void AlignButtonClick(ui::ToolButton* boton);
  void BulletsButtonClick();
  void FontNameChange();
  void FontSizeChange();
  void RulerResize();
  void RulerItemMouseDown(ui::Image* marca, int x);
  void RulerItemMouseMove(ui::Image* marca, int x);
  void FirstIndMouseUp();
  void LeftIndMouseUp();
  void RightIndMouseUp();
  void ActionList2Update();
  void HelpAbout();
  // Files dropped from the shell: the first one is opened.
  void ArchivosSoltados(const std::vector<std::string>& archivos);

  // Loads a file: caption and file name, focus, the modified mark and its panel cleared.
  void AbreArchivo(const std::string& archivo);
  // Asks whether to save a modified text: false when the calling action must stop (Cancel, or a
  // "Yes" whose saving did not happen).
  bool PreguntaGuardar();

  // The attributes the toolbar changes: the selection's, or the default ones when nothing is
  // selected.
  ui::Fuente CurrText() const;
  void CambiaCurrText(const std::function<void(ui::Fuente&)>& cambio);

 private:
  void SetFileName(const std::string& archivo);
  void SetModified(bool valor);
  void UpdateCursorPos();
  void SetEditRect();
  void CreaMenus();
  void CreaBarra();
  void CreaRegla();
};

// The window's instance (created at program start).
extern TMainForm* MainForm;

// Opens a file in the editor window (its instance), shows it and brings it to the front. A
// modified text is offered for saving first.
void abre_archivo_en_editor(const std::string& archivo);

// The file named on the command line after the editor's name ("" when none): opened when the
// window is first shown; one that cannot be read gets the editor's message (aviso_archivo_editor)
// and the window stays "Untitled".
extern std::string ArchivoLineaOrdenes;

// ------------------------------------------------------------------------------------------------
// About box

// The machine's memory as /proc/meminfo tells it: total physical memory in kilobytes, and the
// part in use in percent (what is not available, over the total). Zeros for a file that cannot
// be read.
struct MemoriaSistema {
  long long total_kb = 0;
  int carga = 0;
};
MemoriaSistema lee_memoria_sistema(const std::string& archivo_host = "/proc/meminfo");
// A whole number in the pattern "#,###": thousands separated by ",", "" for 0.
std::string formatea_miles(long long n);

class TAboutBox : public ui::Form {
 public:
  TAboutBox();
  ui::Panel* Panel1;
  ui::Label *ProductName, *Version, *Copyright, *Comments;
  ui::Label *PhysMemLabel, *PhysMem, *FreeResLabel, *FreeRes;
  ui::Button* OKButton;
  // Fills the memory labels (at creation and every time the box is shown).
  void ActualizaMemoria(const MemoriaSistema& m);
};

extern TAboutBox* AboutBox;

}  // namespace report
