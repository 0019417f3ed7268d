#pragma once
// The five windows that show the text result files of the older bridge programs: piers, deck,
// foundations, and the setting-out of beam and slab bridges. Each menu item loads one file, named
// by the project and a fixed suffix, into the window's text box; a label (where the window has
// one) names the file. Names are built from the project globals (common/lstcondp.hpp):
//
//   piers        file CarpetaProyecto + NombreObra + suffix   label "ARCHIVO: " + BaseObra + suffix
//   deck         file TituloObra + suffix                     no label
//   foundations  file BaseObra + suffix                       label "ARCHIVO: " + BaseObra + suffix
//   setting-out  file BaseObra + file suffix                  label BaseObra + label suffix
//
// The menus are tables (FilaVisor, one row per item, in menu order). A label names the file
// that was loaded, as the user reads paths on this host (ruta_pantalla): where the setting-out
// windows' label suffix differed from the file's by more than letter case, the label takes the
// file's suffix. A file that is missing or cannot be read gives the window's message naming it,
// leaves the box empty and the label without a name. "Abrir Archivo" loads a file chosen in the
// open dialog and leaves the label as it was (emptied when the file could not be read). With no job
// open (the window's job name empty) an item loads the file named by its suffix alone, as in a
// folder of such files; when there is none it says what is missing, naming the item and the file
// of a job it shows: "No se encontró el archivo <suffix>: no hay ninguna obra abierta, y «<menu >
// item>» muestra el archivo <obra><suffix> de una obra.", followed, where the window has "Abrir
// Archivo", by " Elija el archivo con «Abrir Archivo»."; the box and the label stay as they were.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/componentes.hpp"
#include "ui/controles.hpp"
#include "ui/form.hpp"
#include "ui/grafico.hpp"
#include "ui/menu.hpp"

namespace report {

struct FilaVisor {
  std::string_view menu;      // captions of the submenus above the item, " > " between; "" : top
  std::string_view elemento;  // the item's caption
  std::string_view etiqueta;  // the label's suffix
  std::string_view archivo;   // the file's suffix; "" : the file is chosen in the open dialog
  bool repinta = false;       // the window is repainted after loading
};

// Loads CarpetaProyecto + `nombre` into the memo (emptied first); a missing or unreadable file
// gives "No se encuentra el archivo " + that path (host form). True when the file was loaded.
bool carga_resultado_en_memo(const std::string& nombre, ui::Memo& memo);

// What the viewers share: the menu built from the table, one handler per item.
class VisorResultados : public ui::Form {
 public:
  ui::MainMenu* MainMenu1;
  // The items of the table, in its order.
  std::vector<ui::MenuItem*> Elementos;
  // The label that names the file (nullptr for the deck window).
  ui::Label* Label1 = nullptr;

  std::span<const FilaVisor> filas() const { return filas_; }
  // The item of a row (by its index in the table).
  ui::MenuItem* elemento(std::size_t fila) const { return Elementos.at(fila); }
  // The text the window's box shows, line by line.
  virtual std::vector<std::string> lineas() const = 0;
  // The handler of a row's item.
  void ElementoClick(const FilaVisor& fila);

 protected:
  explicit VisorResultados(std::span<const FilaVisor> filas);
  void crea_menus();
  // Loads the row's file into the box; false when it could not be loaded (after the message).
  virtual bool carga(const FilaVisor& fila) = 0;
  // The label's text before the file's name ("ARCHIVO: " or nothing): the label of no file.
  virtual std::string prefijo_etiqueta() const { return {}; }
  // The label of a row: the prefix and the file the row names, BaseObra + the label suffix.
  std::string texto_etiqueta(const FilaVisor& fila) const;
  // The file the open dialog chose, loaded; false when it could not be.
  virtual bool carga_elegido(const std::string& archivo) = 0;
  // The job name the window's files start with (BaseObra unless the window says otherwise).
  virtual std::string obra() const;
  // The file of a row: the job's base name followed by the row's suffix.
  virtual std::string archivo(const FilaVisor& fila) const;
  ui::OpenDialog* OpenDialog1;

 private:
  std::span<const FilaVisor> filas_;
};

// Piers.
class TResultadosRUdC : public VisorResultados {
 public:
  TResultadosRUdC();
  static std::span<const FilaVisor> tabla();
  ui::Memo* Memo1;
  ui::BitBtn* BitBtn1;  // "Imprimir"
  std::vector<std::string> lineas() const override { return Memo1->Lines.lineas(); }
  // Prints the memo's lines in its font, then "Impresión Finalizada".
  void BitBtn1Click();

 protected:
  bool carga(const FilaVisor& fila) override;
  std::string prefijo_etiqueta() const override { return "ARCHIVO: "; }
  bool carga_elegido(const std::string& archivo) override;
  std::string obra() const override;
  std::string archivo(const FilaVisor& fila) const override;
};

// The windows with a rich text box.
class VisorRico : public VisorResultados {
 public:
  ui::RichEdit* RichEdit1;
  std::vector<std::string> lineas() const override { return RichEdit1->Lines.lineas(); }

 protected:
  explicit VisorRico(std::span<const FilaVisor> filas);
  bool carga(const FilaVisor& fila) override;
  bool carga_elegido(const std::string& archivo) override;
  // Label1 across the top of the window, showing `texto`.
  void crea_etiqueta_superior(const std::string& texto);
};

// Deck.
class TResultadpsNumRUd2F : public VisorRico {
 public:
  TResultadpsNumRUd2F();
  static std::span<const FilaVisor> tabla();

 protected:
  std::string archivo(const FilaVisor& fila) const override;
  std::string obra() const override;
};

// Foundations.
class TResRUdC : public VisorRico {
 public:
  TResRUdC();
  static std::span<const FilaVisor> tabla();
  ui::PopupMenu* PopupMenu1;
  ui::MenuItem* CambiarFuente1;
  ui::Chart* Chart1;  // empty
  // The font dialog, starting from the box's font; the box takes the font chosen.
  void CambiarFuente1Click();

 protected:
  std::string prefijo_etiqueta() const override { return "ARCHIVO: "; }
};

// Setting-out of beam bridges.
class TResultadosDEz0Vigas : public VisorRico {
 public:
  TResultadosDEz0Vigas();
  static std::span<const FilaVisor> tabla();
};

// Setting-out of slab bridges.
class TResultadosDEz0 : public VisorRico {
 public:
  TResultadosDEz0();
  static std::span<const FilaVisor> tabla();
};

extern TResultadosRUdC* ResultadosRUdC;
extern TResultadpsNumRUd2F* ResultadpsNumRUd2F;
extern TResRUdC* ResRUdC;
extern TResultadosDEz0Vigas* ResultadosDEz0Vigas;
extern TResultadosDEz0* ResultadosDEz0;

}  // namespace report
