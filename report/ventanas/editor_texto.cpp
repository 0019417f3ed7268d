/*
 * Runs a rich text editor window and the memory figures of its about box. Text enters through
 * lee_archivo_editor, which turns raw bytes into a document before the editor or the file name is
 * touched, and leaves either as plain lines through the hidden Memo1 or as RTF through
 * escribe_bytes. Editor events drive the toolbar, ruler and status bar through SelectionChange and
 * RichEditChange, while clicks and marker drags go the other way, into the selection, the default
 * attributes or the paragraph. FUpdating separates the two directions, so a refresh is not taken
 * for a user's edit. Actions that replace the text must call PreguntaGuardar first and clear
 * Editor->Modified last, because AbreArchivo itself asks nothing.
 */
#include "report/ventanas/editor_texto.hpp"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/cp1252.hpp"
#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "report/rtf.hpp"
#include "ui/aplicacion.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/servicios.hpp"

namespace report {

// Null until an instance is assigned; abre_archivo_en_editor then does nothing, and HelpAbout
// builds its own box when AboutBox is null.
TMainForm* MainForm = nullptr;
TAboutBox* AboutBox = nullptr;
std::string ArchivoLineaOrdenes;

namespace {

// Doubles as a marker: FileSave compares FFileName with it to tell that the text has no file yet
// and hands over to FileSaveAs.
constexpr const char* kSinTitulo = "Untitled";
// Points to pixels on the ruler, and its gutter in pixels.
constexpr long double kAjusteRegla = 4.0L / 3.0L;
// Shared by SetEditRect and the ruler conversions. The formulas that place the markers and those
// that read them back must use the same value, or an indent would drift with each drag.
constexpr int kMargen = 6;

int redondea(long double x) { return static_cast<int>(redondea_par(static_cast<double>(x))); }

// Accepts both separators; a name with neither comes back whole.
std::string nombre_sin_carpeta_editor(const std::string& ruta) {
  const auto p = ruta.find_last_of("\\/");
  return p == std::string::npos ? ruta : ruta.substr(p + 1);
}

// Reads the bytes undecoded, since the caller must look at them to choose between RTF and plain
// text. The notice covers the expected failures; the stream is still checked because the file can
// change between that test and this opening.
std::string lee_bytes_editor(const std::string& archivo) {
  const std::string aviso = aviso_archivo_editor(archivo);
  if (!aviso.empty()) detiene_con_mensaje(aviso);
  std::ifstream f(ruta_host(archivo), std::ios::binary);
  if (!f) {
    const int e = errno;
    // An errno of 0 tells nothing about the failure, so code 2 stands in for it.
    throw ErrorES(e != 0 ? codigo_error_es(e, true) : 2, archivo);
  }
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  if (f.bad()) throw ErrorES(100, archivo);
  return bytes;
}

// Writes the whole file or, when that fails, removes what was written and ends the request.
void escribe_bytes(const std::string& archivo, const std::string& bytes) {
  {
    // Opening with trunc empties an existing file at once, so a failure after this point ends with
    // no file under that name instead of a partial one.
    std::ofstream f(ruta_host(archivo), std::ios::binary | std::ios::trunc);
    // The folder goes into the error code along with errno. For a name without a separator, npos +
    // 1 wraps to 0 and the folder passed is empty.
    if (!f)
      throw ErrorES(codigo_error_es(
                        errno, existe_carpeta(archivo.substr(0, archivo.find_last_of("\\/") + 1))),
                    archivo);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closed before the test because buffered bytes may reach the disk only now: a full disk can
    // show up here and not in write. The stream's scope also ends before the file is removed.
    f.close();
    if (!f.fail()) return;
  }
  borra_fichero(archivo);
  throw ErrorES(101, archivo);
}

// A small triangle for a ruler marker, pointing down (the first-line marker) or up.
void dibuja_marca(ui::Image& marca, bool hacia_abajo) {
  ui::Canvas* c = marca.Canvas();
  c->Brush.Color = ui::clBtnFace;
  c->FillRect({0, 0, marca.Width, marca.Height});
  c->Pen.Color = ui::clBlack;
  c->Brush.Color = ui::clGray;
  // Polygon corners are pixel positions, so the last one is size minus 1. A 9 by 7 marker pointing
  // down gets (0,0), (8,0) and (4,6), with its tip on the middle column.
  const int w = marca.Width - 1, h = marca.Height - 1;
  if (hacia_abajo)
    c->Polygon({{0, 0}, {w, 0}, {w / 2, h}});
  else
    c->Polygon({{w / 2, 0}, {w, h}, {0, h}});
}

}  // namespace

// Only the last name is replaced; the folder part stays as given. If the disk holds "Plano.txt",
// "C:\OBRA\PLANO.TXT" becomes "C:\OBRA\Plano.txt". A resolved name that differs in more than
// letter case is ignored.
std::string nombre_como_en_disco(const std::string& archivo) {
  const std::string real = ruta_host(archivo).filename().string();
  const std::string dado = nombre_sin_carpeta_editor(archivo);
  if (real.empty() || real == dado || !iguales_sin_mayusculas(real, dado)) return archivo;
  return archivo.substr(0, archivo.size() - dado.size()) + real;
}

std::string aviso_archivo_editor(const std::string& archivo) {
  if (!existe_fichero(archivo)) return "No se encuentra el archivo " + ruta_pantalla(archivo);
  // The temporary stream is a trial opening and closes at the end of the condition. The answer
  // holds only for this moment, so readers still check their own stream.
  if (!std::ifstream(ruta_host(archivo), std::ios::binary))
    return "No se puede leer el archivo " + ruta_pantalla(archivo);
  return {};
}

// Changes no editor state, so callers can pass the result straight to SetDocumento: if reading
// fails, the old text and its name remain.
ui::DocumentoTexto lee_archivo_editor(const std::string& archivo) {
  const std::string bytes = lee_bytes_editor(archivo);
  if (es_rtf(bytes)) return lee_rtf(bytes);
  return ui::DocumentoTexto::de_texto(decodifica_bytes_archivo(bytes));
}

// ------------------------------------------------------------------------------------------------

TMainForm::TMainForm() {
  Name = "MainForm";
  Caption = "Editor ZOri8";
  SetBounds(0, 0, 800, 500);
  Visible = false;

  CreaMenus();
  CreaBarra();
  CreaRegla();
  Editor = crea<ui::EditorTextoRico>("Editor", nullptr, 0, 56, 800, 400);
  Editor->Align = ui::Alineacion::alClient;
  Editor->WordWrap = false;
  Editor->ScrollBars = ui::Memo::Barras::ssBoth;
  Editor->OnSelectionChange = [this] { SelectionChange(); };
  Editor->OnChange = [this] { RichEditChange(); };
  Memo1 = crea<ui::Memo>("Memo1", nullptr, 0, 0, 185, 89);
  Memo1->Visible = false;
  StatusBar = crea<ui::StatusBar>("StatusBar", nullptr, 0, 480, 800, 20);
  StatusBar->Panels = {{"", 120}, {"", 60}, {"", 50}};
  OpenDialog = crea_componente<ui::OpenDialog>("OpenDialog");
  OpenDialog->Filter =
      "All Files (*.*)|*.*|Text Files (*.TXT)|*.TXT|Rich Text Files (*.RTF)|*.RTF|Header Autocad "
      "(*.HAD)|*.HAD|MED (*.MED)|*.MED|DES (*.DES)|*.DES|PTOS (*.PTO)|*.PTO|PTO (*.)|*.";
  SaveDialog = crea_componente<ui::SaveDialog>("SaveDialog");
  SaveDialog->Filter = "Rich Text Files (*.RTF)|*.RTF|Text Files (*.TXT)|*.TXT|All Files (*.*)|*.*";
  // "Guardar como" asks itself before replacing a file, warning of the format change.
  SaveDialog->ofOverwritePrompt = false;

  OnCreate = [this] { FormCreate(); };
  OnShow = [this] { FormShow(); };
  OnResize = [this] { FormResize(); };
  OnPaint = [this] { FormPaint(); };
  OnCloseQuery = [this](bool& puede) { FormCloseQuery(puede); };
}

void TMainForm::CreaMenus() {
  MainMenu1 = crea_componente<ui::MainMenu>("MainMenu1");
  Menu = MainMenu1;
  ui::MenuItem& m = MainMenu1->Items;
  File1 = m.Add("File1", "&File");
  FileNewItem = File1->Add("FileNewItem", "&New");
  FileOpenItem = File1->Add("FileOpenItem", "&Open...");
  FileSaveItem = File1->Add("FileSaveItem", "&Save");
  FileSaveAsItem = File1->Add("FileSaveAsItem", "Save &As...");
  FilePrintItem = File1->Add("FilePrintItem", "&Print");
  File1->Add("N1", "-");
  FileExitItem = File1->Add("FileExitItem", "E&xit");
  Edit1 = m.Add("Edit1", "&Edit");
  EditUndoItem = Edit1->Add("EditUndoItem", "&Undo");
  Edit1->Add("N2", "-");
  EditCutItem = Edit1->Add("EditCutItem", "Cu&t");
  EditCopyItem = Edit1->Add("EditCopyItem", "&Copy");
  EditPasteItem = Edit1->Add("EditPasteItem", "&Paste");
  FindText1 = Edit1->Add("FindText1", "Find Text");  // no action
  Edit1->Add("N3", "-");
  EditFontItem = Edit1->Add("EditFontItem", "&Font...");
  Help1 = m.Add("Help1", "&Help");
  HelpAboutItem = Help1->Add("HelpAboutItem", "&About...");
  Exit1 = m.Add("Exit1", "Exit");

  // Menu items and toolbar buttons call the same methods, so an action behaves alike from both
  // places.
  FileNewItem->OnClick = [this] { FileNew(); };
  FileOpenItem->OnClick = [this] { FileOpen(); };
  FileSaveItem->OnClick = [this] { FileSave(); };
  FileSaveAsItem->OnClick = [this] { FileSaveAs(); };
  FilePrintItem->OnClick = [this] { FilePrint(); };
  FileExitItem->OnClick = [this] { FileExit(); };
  EditUndoItem->OnClick = [this] { EditUndo(); };
  EditCutItem->OnClick = [this] { EditCut(); };
  EditCopyItem->OnClick = [this] { EditCopy(); };
  EditPasteItem->OnClick = [this] { EditPaste(); };
  EditFontItem->OnClick = [this] { SelectFont(); };
  HelpAboutItem->OnClick = [this] { HelpAbout(); };
  Exit1->OnClick = [this] { Exit1Click(); };
}

// The controls are laid out from left to right with x as a running position, so the order of the
// calls is the order on screen. New takes 0 to 36, Open 36 to 76, Save 76 to 112 and Print 112 to
// 150; after the 8 pixel separator, Cut starts at 158. Inserting a control shifts those after it.
void TMainForm::CreaBarra() {
  StandardToolBar = crea<ui::ToolBar>("StandardToolBar", nullptr, 0, 0, 800, 30);
  StandardToolBar->ShowCaptions = true;
  StandardToolBar->ButtonHeight = 26;
  int x = 0;
  auto boton = [this, &x](const char* nombre, const char* caption, int ancho,
                          ui::ToolButton::Estilo estilo = ui::ToolButton::Estilo::tbsButton) {
    auto* b = crea<ui::ToolButton>(nombre, StandardToolBar, x, 0, ancho, 26);
    b->Caption = caption;
    b->Style = estilo;
    x += ancho;
    return b;
  };
  auto separador = [this, &x](const char* nombre) {
    auto* s = crea<ui::ToolButton>(nombre, StandardToolBar, x, 0, 8, 26);
    s->Style = ui::ToolButton::Estilo::tbsSeparator;
    x += 8;
  };
  NewButton = boton("NewButton", "New", 36);
  OpenButton = boton("OpenButton", "Open", 40);
  SaveButton = boton("SaveButton", "Save", 36);
  PrintButton = boton("PrintButton", "Print", 38);
  separador("ToolButton5");
  CutButton = boton("CutButton", "Cut", 30);
  CopyButton = boton("CopyButton", "Copy", 38);
  PasteButton = boton("PasteButton", "Paste", 40);
  UndoButton = boton("UndoButton", "Undo", 38);
  separador("ToolButton10");
  FontName = crea<ui::ComboBox>("FontName", StandardToolBar, x, 2, 120, 21);
  FontName->Sorted = true;
  x += 120;
  FontSize = crea<ui::Edit>("FontSize", StandardToolBar, x, 2, 28, 21);
  x += 28;
  UpDown1 = crea<ui::UpDown>("UpDown1", StandardToolBar, x, 2, 15, 21);
  UpDown1->Associate = FontSize;
  // These limits serve twice: FontSizeChange reads them back to check a typed size.
  UpDown1->Min = 1;
  UpDown1->Max = 1638;
  x += 15;
  separador("ToolButton11");
  using E = ui::ToolButton::Estilo;
  BoldButton = boton("BoldButton", "B", 24, E::tbsCheck);
  ItalicButton = boton("ItalicButton", "I", 24, E::tbsCheck);
  UnderlineButton = boton("UnderlineButton", "U", 24, E::tbsCheck);
  separador("ToolButton16");
  LeftAlign = boton("LeftAlign", "Left", 36, E::tbsCheck);
  // AlignButtonClick casts the tag to ui::AlineacionTexto, so each tag must equal the numeric
  // value of its alignment. The values follow that type and not the order of the buttons, hence 0,
  // 2, 1.
  LeftAlign->Tag = 0;
  CenterAlign = boton("CenterAlign", "Center", 46, E::tbsCheck);
  CenterAlign->Tag = 2;
  RightAlign = boton("RightAlign", "Right", 40, E::tbsCheck);
  RightAlign->Tag = 1;
  separador("ToolButton20");
  BulletsButton = boton("BulletsButton", "Bullets", 50, E::tbsCheck);

  NewButton->OnClick = [this] { FileNew(); };
  OpenButton->OnClick = [this] { FileOpen(); };
  SaveButton->OnClick = [this] { FileSave(); };
  PrintButton->OnClick = [this] { FilePrint(); };
  CutButton->OnClick = [this] { EditCut(); };
  CopyButton->OnClick = [this] { EditCopy(); };
  PasteButton->OnClick = [this] { EditPaste(); };
  UndoButton->OnClick = [this] { EditUndo(); };
  BoldButton->OnClick = [this] { BoldButtonClick(); };
  ItalicButton->OnClick = [this] { ItalicButtonClick(); };
  UnderlineButton->OnClick = [this] { UnderlineButtonClick(); };
  // The button is captured by value; a reference to the loop variable would be dangling by the
  // time of the click.
  for (ui::ToolButton* b : {LeftAlign, CenterAlign, RightAlign})
    b->OnClick = [this, b] { AlignButtonClick(b); };
  BulletsButton->OnClick = [this] { BulletsButtonClick(); };
  FontName->OnChange = [this] { FontNameChange(); };
  FontSize->OnChange = [this] { FontSizeChange(); };
}

void TMainForm::CreaRegla() {
  Ruler = crea<ui::Panel>("Ruler", nullptr, 0, 30, 800, 26);
  Ruler->Align = ui::Alineacion::alTop;
  Ruler->Alignment = ui::AlineacionTexto::taLeftJustify;
  Ruler->BevelOuter = ui::Panel::Bisel::bvNone;
  Ruler->OnResize = [this] { RulerResize(); };
  RulerLine = crea<ui::Bevel>("RulerLine", Ruler, 4, 12, 792, 2);
  // The markers are 9 pixels wide, so RulerItemMouseDown computes a half width of 4, the same 4
  // that SelectionChange subtracts. Changing the width means changing that number too.
  FirstInd = crea<ui::Image>("FirstInd", Ruler, 2, 2, 9, 7);
  LeftInd = crea<ui::Image>("LeftInd", Ruler, 2, 15, 9, 7);
  RightInd = crea<ui::Image>("RightInd", Ruler, 786, 15, 9, 7);
  dibuja_marca(*FirstInd, true);
  dibuja_marca(*LeftInd, false);
  dibuja_marca(*RightInd, false);
  // While dragging, the three markers behave alike and only move on screen. They differ on
  // release, where each has its own conversion from pixels to an indent.
  for (ui::Image* m : {FirstInd, LeftInd, RightInd}) {
    m->OnMouseDown = [this, m](ui::BotonRaton, ui::EstadoTeclas, int x, int) {
      RulerItemMouseDown(m, x);
    };
    m->OnMouseMove = [this, m](ui::EstadoTeclas, int x, int) { RulerItemMouseMove(m, x); };
  }
  FirstInd->OnMouseUp = [this](ui::BotonRaton, ui::EstadoTeclas, int, int) { FirstIndMouseUp(); };
  LeftInd->OnMouseUp = [this](ui::BotonRaton, ui::EstadoTeclas, int, int) { LeftIndMouseUp(); };
  RightInd->OnMouseUp = [this](ui::BotonRaton, ui::EstadoTeclas, int, int) { RightIndMouseUp(); };
}

// ------------------------------------------------------------------------------------------------

void TMainForm::FormCreate() {
  // Both dialogs start in the folder of the running program.
  std::string exe, carpeta;
  separa_ruta_archivo(obten_ruta_ejecutable(), exe, carpeta);
  OpenDialog->InitialDir = carpeta;
  SaveDialog->InitialDir = carpeta;
  SetFileName(kSinTitulo);
  FontName->Items.Clear();
  std::vector<std::string> fuentes = ui::servicios().fuentes_pantalla();
  // Compared in lower case, so that names starting with a small letter are not put after all the
  // capitals.
  std::sort(fuentes.begin(), fuentes.end(), [](const std::string& a, const std::string& b) {
    return minusculas(a) < minusculas(b);
  });
  for (const std::string& f : fuentes) FontName->Items.Add(f);
  // The ruler's scale is its caption: a hundred tab stops, each followed by a bar.
  std::string regla;
  for (int i = 0; i < 100; ++i) regla += "\t|";
  Ruler->Caption = regla;
  SelectionChange();
  // With nothing selected this sets the default attributes, the ones plain text is shown in. The
  // size comes from a fresh ui::Fuente, so only the name departs from the library's default.
  CambiaCurrText([](ui::Fuente& f) {
    f.Name = "Courier New";
    f.Size = ui::Fuente{}.Size;
  });
}

void TMainForm::FormShow() {
  UpdateCursorPos();
  RichEditChange();
  Editor->SetFocus();
  // The file named on the command line, once, at the first showing; one that cannot be read is
  // named in the editor's message and nothing is opened.
  if (!ArchivoLineaOrdenes.empty()) {
    // Copied and cleared before the attempt, so a load that throws is not tried again the next
    // time the window is shown.
    const std::string archivo = ArchivoLineaOrdenes;
    ArchivoLineaOrdenes.clear();
    const std::string aviso = aviso_archivo_editor(archivo);
    if (aviso.empty())
      AbreArchivo(archivo);
    else
      muestra_mensaje(aviso);
  }
}

// The text gets the margin the ruler assumes: at indent 0 the first-line marker sits at 2 and its
// tip, 4 pixels in, at 6, where the text begins.
void TMainForm::SetEditRect() {
  Editor->MargenFormato = kMargen;
  Editor->Repaint();
}

void TMainForm::FormResize() {
  SetEditRect();
  // The right marker is measured from the ruler's right edge, so a new width requires placing it
  // again.
  SelectionChange();
}

void TMainForm::FormPaint() { SetEditRect(); }

void TMainForm::FormCloseQuery(bool& puede) { puede = PreguntaGuardar(); }

// FFileName keeps the whole path for saving and for the questions, while the caption shows only
// the last name. The modified state is not touched.
void TMainForm::SetFileName(const std::string& archivo) {
  FFileName = archivo;
  Caption = nombre_sin_carpeta_editor(archivo) + " - " + ui::Application().Title;
}

// Writes the panel only. The state itself is Editor->Modified, so callers that clear it must do
// both.
void TMainForm::SetModified(bool valor) {
  StatusBar->Panels[1].Text = valor ? "Modified" : "";
  StatusBar->Repaint();
}

void TMainForm::UpdateCursorPos() {
  const int inicio = Editor->SelStart();
  const int linea = Editor->LineaDe(inicio);
  const int columna = inicio - Editor->InicioLinea(linea);
  StatusBar->Panels[0].Text = "Line: " + alinea_derecha(entero_a_texto(linea + 1), 3) +
                              "   Col: " + alinea_derecha(entero_a_texto(columna + 1), 3);
  StatusBar->Repaint();
}

bool TMainForm::PreguntaGuardar() {
  if (!Editor->Modified) return true;
  const int r =
      ui::servicios().dialogo_mensaje("Save changes to " + ruta_pantalla(FFileName) + "?",
                                      ui::TipoMensaje::mtConfirmation, ui::mbYesNoCancel);
  // FileSave asks for its own confirmation, so a Yes here can still end in false and stop the
  // caller. No returns true: the caller goes on and the changes are dropped.
  if (r == ui::mrYes) return FileSave();
  return r == ui::mrNo;
}

// Asks nothing about the current text; callers that may lose changes call PreguntaGuardar first.
// The file is read before SetDocumento runs, so a failed read leaves text, name and caption as
// they were.
void TMainForm::AbreArchivo(const std::string& archivo) {
  Editor->SetDocumento(lee_archivo_editor(archivo));
  // The file as it is named on disk: the caption, the question before closing and the saving
  // name the file they write.
  SetFileName(nombre_como_en_disco(archivo));
  Editor->SetFocus();
  // Cleared after the document is in place, so that loading does not count as an edit.
  Editor->Modified = false;
  SetModified(false);
}

void TMainForm::FileNew() {
  if (!PreguntaGuardar()) return;
  SetFileName(kSinTitulo);
  Editor->Clear();
  Editor->Modified = false;
  SetModified(false);
}

void TMainForm::FileOpen() {
  if (!PreguntaGuardar()) return;
  if (!OpenDialog->Execute()) return;
  AbreArchivo(OpenDialog->FileName);
  // The open dialog offers no read-only box: the text opens editable.
  Editor->ReadOnly = false;
}

bool TMainForm::FileSave() {
  if (FFileName == kSinTitulo) return FileSaveAs();
  const int r = ui::servicios().dialogo_mensaje("Se guardará como fichero de texto sin formato",
                                                ui::TipoMensaje::mtConfirmation, ui::mbYesNoCancel);
  // No counts as Cancel here: nothing is written and the text stays modified.
  if (r != ui::mrYes) return false;
  Memo1->Lines.Clear();
  // Passing the lines through Memo1 drops fonts and paragraph formats, which is what makes the
  // saved file plain text.
  for (const std::string& l : Editor->Lines()) Memo1->Lines.Add(l);
  if (!Memo1->Lines.SaveToFile(FFileName)) {
    // SaveToFile reports only failure, so the reason is fetched apart, with 101 when none was
    // recorded. The throw skips the lines below and the text stays marked as modified.
    const int codigo = resultado_es();
    throw ErrorES(codigo != 0 ? codigo : 101, FFileName);
  }
  Editor->Modified = false;
  SetModified(false);
  return true;
}

bool TMainForm::FileSaveAs() {
  if (!SaveDialog->Execute()) return false;
  // The file the name given resolves to (letter case aside), which the question names as it is
  // on disk and the writing replaces.
  const std::string archivo = nombre_como_en_disco(SaveDialog->FileName);
  if (existe_fichero(archivo)) {
    const int r = ui::servicios().dialogo_mensaje(
        "Atención se modificará el formato del fichero, si es cualquier arcivo de lectura del "
        "programa cancela esta operación   ,OK to overwrite " +
            ruta_pantalla(archivo),
        ui::TipoMensaje::mtConfirmation, ui::mbYesNoCancel);
    if (r != ui::mrYes) return false;
  }
  // Name and modified mark change only after this returns. If writing throws, the editor keeps its
  // former file name and still counts the text as unsaved.
  escribe_bytes(archivo, escribe_rtf(Editor->Documento(), Editor->DefAttributes));
  SetFileName(archivo);
  Editor->Modified = false;
  SetModified(false);
  return true;
}

void TMainForm::FilePrint() {
  if (ui::servicios().dialogo_imprimir()) Editor->Print(FFileName);
}

// Neither exit item asks about unsaved text: the question belongs to FormCloseQuery, which can
// refuse the close.
void TMainForm::FileExit() { Close(); }

void TMainForm::Exit1Click() { Close(); }

void TMainForm::EditUndo() { Editor->Undo(); }

void TMainForm::EditCut() {
  Editor->CutToClipboard();
  ActionList2Update();
}

void TMainForm::EditCopy() {
  Editor->CopyToClipboard();
  // Copying changes neither text nor selection, so the Paste controls are refreshed here
  // explicitly to reflect the new clipboard content.
  ActionList2Update();
}

void TMainForm::EditPaste() {
  Editor->PasteFromClipboard();
  ActionList2Update();
}

ui::Fuente TMainForm::CurrText() const {
  return Editor->SelLength() > 0 ? Editor->SelAttributes() : Editor->DefAttributes;
}

// The function passed in edits the attributes in place. The toolbar handlers set a single field
// each, leaving the others as they were; SelectFont replaces them all.
void TMainForm::CambiaCurrText(const std::function<void(ui::Fuente&)>& cambio) {
  if (Editor->SelLength() > 0)
    Editor->cambia_SelAttributes(cambio);
  else
    Editor->cambia_DefAttributes(cambio);
}

void TMainForm::SelectFont() {
  const std::optional<ui::Fuente> f = ui::servicios().dialogo_fuente(Editor->SelAttributes());
  // An empty result means the dialog gave no font, and the attributes stay. The refresh below runs
  // in both cases.
  if (f) CambiaCurrText([&f](ui::Fuente& a) { a = *f; });
  SelectionChange();
  Editor->SetFocus();
}

// Copies the editor's state to the controls. FUpdating is up meanwhile, so change handlers fired
// by these assignments return at once instead of writing the values back into the text.
void TMainForm::SelectionChange() {
  FUpdating = true;
  // Lowers the flag on leaving, even by an exception; if it stayed up, the format buttons and font
  // fields would stop responding.
  struct Fin {
    bool& b;
    ~Fin() { b = false; }
  } fin{FUpdating};
  const ui::FormatoParrafo p = Editor->Paragraph();
  // Subtracting 4 centres the marker on the indent. A first indent of 36 points is 48 pixels, so
  // Left is 48 - 4 + 6 = 50.
  FirstInd->Left = redondea(p.FirstIndent * kAjusteRegla) - 4 + kMargen;
  // LeftIndent is relative to the first line, so the two are added: 18 after a first indent of 36
  // makes 54 points, 72 pixels, and Left is 74.
  LeftInd->Left = redondea((p.LeftIndent + p.FirstIndent) * kAjusteRegla) - 4 + kMargen;
  // Counted from the right edge: in a ruler 800 wide, an indent of 30 gives 800 - 6 - 48 = 746.
  // RightIndMouseUp undoes exactly this, so both formulas must change together.
  RightInd->Left = Ruler->ClientWidth() - 6 - redondea((p.RightIndent + kMargen) * kAjusteRegla);
  const ui::Fuente a = Editor->SelAttributes();
  BoldButton->Down = a.Bold;
  ItalicButton->Down = a.Italic;
  UnderlineButton->Down = a.Underline;
  BulletsButton->Down = p.Numbering;
  FontSize->Text = entero_a_texto(a.Size);
  FontName->Text = a.Name;
  FontName->ItemIndex = FontName->Items.IndexOf(a.Name);
  LeftAlign->Down = p.Alignment == ui::AlineacionTexto::taLeftJustify;
  RightAlign->Down = p.Alignment == ui::AlineacionTexto::taRightJustify;
  CenterAlign->Down = p.Alignment == ui::AlineacionTexto::taCenter;
  UpdateCursorPos();
  ActionList2Update();
}

void TMainForm::RichEditChange() {
  SetModified(Editor->Modified);
  ActionList2Update();
}

void TMainForm::BoldButtonClick() {
  if (FUpdating) return;
  // The button's state is copied, not inverted, so text and button agree after the click whatever
  // the text was before.
  const bool v = BoldButton->Down;
  CambiaCurrText([v](ui::Fuente& f) { f.Bold = v; });
}

void TMainForm::ItalicButtonClick() {
  if (FUpdating) return;
  const bool v = ItalicButton->Down;
  CambiaCurrText([v](ui::Fuente& f) { f.Italic = v; });
}

void TMainForm::UnderlineButtonClick() {
  if (FUpdating) return;
  const bool v = UnderlineButton->Down;
  CambiaCurrText([v](ui::Fuente& f) { f.Underline = v; });
}

void TMainForm::AlignButtonClick(ui::ToolButton* boton) {
  if (FUpdating) return;
  // The three buttons are one group: the one clicked stays down.
  for (ui::ToolButton* b : {LeftAlign, CenterAlign, RightAlign}) b->Down = b == boton;
  const auto a = static_cast<ui::AlineacionTexto>(boton->Tag);
  Editor->cambia_Paragraph([a](ui::FormatoParrafo& p) { p.Alignment = a; });
}

void TMainForm::BulletsButtonClick() {
  if (FUpdating) return;
  const bool v = BulletsButton->Down;
  Editor->cambia_Paragraph([v](ui::FormatoParrafo& p) { p.Numbering = v; });
}

void TMainForm::FontNameChange() {
  if (FUpdating) return;
  // Only a name chosen from the list (a name being typed is not one yet).
  if (FontName->ItemIndex < 0) return;
  const std::string nombre = FontName->Items[FontName->ItemIndex];
  CambiaCurrText([&nombre](ui::Fuente& f) { f.Name = nombre; });
}

void TMainForm::FontSizeChange() {
  if (FUpdating) return;
  // A field emptied while typing has no size yet: nothing changes until one is typed. Any other
  // text must be a whole size within the spin button's range.
  if (recorta(FontSize->Text).empty()) {
    ui::desmarca_campo(*FontSize);
    return;
  }
  const int tamano = ui::lee_campo_entero(*FontSize, "Tamaño de letra",
                                          ui::Admite::entero_entre(UpDown1->Min, UpDown1->Max));
  CambiaCurrText([tamano](ui::Fuente& f) { f.Size = tamano; });
}

void TMainForm::RulerResize() { RulerLine->Width = Ruler->ClientWidth() - RulerLine->Left * 2; }

// Centres the marker under the pointer. The x is relative to the marker: at Left 50, a press at x
// = 7 moves it to 53, putting its centre at 57, where the pointer is.
void TMainForm::RulerItemMouseDown(ui::Image* marca, int x) {
  FDragOfs = marca->Width / 2;
  marca->Left = marca->Left + x - FDragOfs;
  FDragging = true;
}

void TMainForm::RulerItemMouseMove(ui::Image* marca, int x) {
  // The same centring as on the press. The paragraph is left alone until the button is released.
  if (FDragging) marca->Left = marca->Left + x - FDragOfs;
}

// Inverse of the placing in SelectionChange: Left 50 gives (50 + 4 - 6) / (4/3) = 36 points.
void TMainForm::FirstIndMouseUp() {
  FDragging = false;
  const int primera = redondea((FirstInd->Left + FDragOfs - kMargen) / kAjusteRegla);
  Editor->cambia_Paragraph([primera](ui::FormatoParrafo& p) { p.FirstIndent = primera; });
  // LeftIndent is relative to the first indent just changed, so it has to be worked out again from
  // the left marker. With that marker at 74, a first indent going from 36 to 18 turns LeftIndent
  // from 18 into 36. This call also refreshes the controls.
  LeftIndMouseUp();
}

void TMainForm::LeftIndMouseUp() {
  FDragging = false;
  const int primera = Editor->Paragraph().FirstIndent;
  // The marker shows the sum of both indents, so the first one is taken off: at 74 the sum is 54
  // points, and with a first indent of 36 the left one is 18.
  const int izquierda = redondea((LeftInd->Left + FDragOfs - kMargen) / kAjusteRegla) - primera;
  Editor->cambia_Paragraph([izquierda](ui::FormatoParrafo& p) { p.LeftIndent = izquierda; });
  SelectionChange();
}

void TMainForm::RightIndMouseUp() {
  FDragging = false;
  // For Left 746 in a ruler 800 wide: (800 - 746 + 4 - 2) / (4/3) = 42, less 12, gives back the 30
  // points that SelectionChange placed there.
  const int derecha =
      redondea((Ruler->ClientWidth() - RightInd->Left + FDragOfs - 2) / kAjusteRegla) - 2 * kMargen;
  Editor->cambia_Paragraph([derecha](ui::FormatoParrafo& p) { p.RightIndent = derecha; });
  SelectionChange();
}

// Each assignment sets a menu item and its button together, so the two cannot disagree.
void TMainForm::ActionList2Update() {
  const bool seleccion = Editor->SelLength() > 0;
  EditCutItem->Enabled = CutButton->Enabled = seleccion;
  EditCopyItem->Enabled = CopyButton->Enabled = seleccion;
  EditUndoItem->Enabled = UndoButton->Enabled = Editor->CanUndo();
  EditPasteItem->Enabled = PasteButton->Enabled = Editor->CanPaste();
}

void TMainForm::HelpAbout() {
  if (AboutBox != nullptr) {
    AboutBox->ShowModal();
    return;
  }
  // Without a shared box, a local one serves for this call. It is destroyed on return, which works
  // because ShowModal waits until the box is closed.
  TAboutBox caja;
  caja.inicia();
  caja.ShowModal();
}

void TMainForm::ArchivosSoltados(const std::vector<std::string>& archivos) {
  // The empty list is tested first, so a drop without files raises no question.
  if (archivos.empty() || !PreguntaGuardar()) return;
  AbreArchivo(archivos.front());
}

// A counterpart of AbreArchivo for callers outside the window: it also shows the window and brings
// it forward, and keeps the name as the caller spells it. Reading comes first, so a failure leaves
// the window's text and name alone.
void abre_archivo_en_editor(const std::string& archivo) {
  TMainForm* f = MainForm;
  if (f == nullptr || !f->PreguntaGuardar()) return;
  f->Editor->SetDocumento(lee_archivo_editor(archivo));
  f->Caption = nombre_sin_carpeta_editor(archivo) + " - " + ui::Application().Title;
  f->FFileName = archivo;
  // The text shown is the file's: nothing of it is modified yet.
  f->Editor->Modified = false;
  f->RichEditChange();
  f->Show();
  f->BringToFront();
}

// ------------------------------------------------------------------------------------------------

MemoriaSistema lee_memoria_sistema(const std::string& archivo_host) {
  MemoriaSistema m;
  std::ifstream f(archivo_host);
  if (!f) return m;
  // A value of -1 marks a field not yet seen, which differs from a real 0; the other three simply
  // add nothing when absent.
  long long total = -1, disponible = -1, libre = 0, tampones = 0, cache = 0;
  std::string linea;
  while (std::getline(f, linea)) {
    const auto dos = linea.find(':');
    if (dos == std::string::npos) continue;
    const std::string clave = linea.substr(0, dos);
    long long v = 0;
    bool ok = false;
    // A line such as "MemTotal:   16303428 kB" is trimmed and cut at the first blank, leaving
    // "16303428". With no blank, find gives npos and the whole rest is taken.
    std::string resto = recorta(linea.substr(dos + 1));
    const auto blanco = resto.find(' ');
    {
      int entero = 0;
      double real = 0;
      const std::string numero = resto.substr(0, blanco);
      if (convierte_entero(numero, entero)) {
        v = entero, ok = true;
      } else if (convierte_real(numero, real) && real >= 0) {
        v = static_cast<long long>(real), ok = true;
      }
    }
    if (!ok) continue;
    if (clave == "MemTotal")
      total = v;
    else if (clave == "MemAvailable")
      disponible = v;
    else if (clave == "MemFree")
      libre = v;
    else if (clave == "Buffers")
      tampones = v;
    else if (clave == "Cached")
      cache = v;
  }
  // Without a positive total there is no percentage, so the zeros are returned. This also guards
  // the division below and keeps the clamp's limits in order.
  if (total <= 0) return m;
  // When MemAvailable is missing, it is estimated: free 200, buffers 50 and cached 150 make 400,
  // and with a total of 1000 the load is 60.
  if (disponible < 0) disponible = libre + tampones + cache;
  // Keeps the load within 0 to 100 even if the fields do not agree with each other.
  disponible = std::clamp(disponible, 0LL, total);
  m.total_kb = total;
  // Multiplied before dividing, since the integer quotient would otherwise be 0 for anything below
  // the total. The fraction is dropped: 11000000 of 16000000 gives 68.
  m.carga = static_cast<int>((total - disponible) * 100 / total);
  return m;
}

std::string formatea_miles(long long n) {
  if (n == 0) return "";
  const bool negativo = n < 0;
  // The sign is set aside so that only digits are counted; otherwise -123456 would get a comma
  // right after the minus.
  std::string d = std::to_string(negativo ? -n : n);
  std::string r;
  for (std::size_t i = 0; i < d.size(); ++i) {
    // A comma goes in wherever the digits left are a multiple of three: 1234567 has 6 left at i =
    // 1 and 3 at i = 4, giving "1,234,567". Requiring i > 0 avoids a leading comma in 123456.
    if (i > 0 && (d.size() - i) % 3 == 0) r += ',';
    r += d[i];
  }
  return negativo ? "-" + r : r;
}

TAboutBox::TAboutBox() {
  Name = "AboutBox";
  Caption = "Oficina Técnica";
  SetBounds(0, 0, 330, 270);
  BorderStyle = ui::BordeVentana::bsDialog;
  Position = ui::PosicionVentana::poScreenCenter;
  Visible = false;
  Panel1 = crea<ui::Panel>("Panel1", nullptr, 8, 8, 306, 185);
  Panel1->BevelOuter = ui::Panel::Bisel::bvLowered;
  Panel1->Caption = "";
  auto etiqueta = [this](const char* nombre, int l, int t, int w, const std::string& texto) {
    auto* e = crea<ui::Label>(nombre, Panel1, l, t, w, 16);
    e->Caption = texto;
    return e;
  };
  ProductName = etiqueta("ProductName", 16, 16, 280, "Brenal , Dadeza v Oduviz");
  Version = etiqueta("Version", 16, 40, 280, "Editor ZOri8");
  Copyright = etiqueta("Copyright", 16, 64, 280, "Oficina Técnica - Departamento de Cálculo");
  Comments = etiqueta("Comments", 16, 88, 280, "");
  PhysMemLabel = etiqueta("PhysMemLabel", 16, 120, 280, "Physical Memory Available to Windows:");
  PhysMem = etiqueta("PhysMem", 16, 136, 280, "");
  FreeResLabel = etiqueta("FreeResLabel", 16, 156, 130, "Memory in Use:");
  FreeRes = etiqueta("FreeRes", 150, 156, 140, "");
  OKButton = crea<ui::Button>("OKButton", nullptr, 124, 204, 80, 27);
  OKButton->Caption = "Continuar";
  OKButton->ModalResult = ui::mrOk;
  // With Default and Cancel on the same button, Enter and Esc both close the box.
  OKButton->Default = true;
  OKButton->Cancel = true;
  OnCreate = [this] { ActualizaMemoria(lee_memoria_sistema()); };
  // Read again at each showing, because a box kept in AboutBox would otherwise repeat old figures.
  OnShow = [this] { ActualizaMemoria(lee_memoria_sistema()); };
}

void TAboutBox::ActualizaMemoria(const MemoriaSistema& m) {
  // A total of 0, as after an unreadable file, formats as an empty string, so only the unit is
  // shown, next to a load of "0 %".
  PhysMem->Caption = formatea_miles(m.total_kb) + " KB";
  FreeRes->Caption = std::to_string(m.carga) + " %";
}

}  // namespace report
