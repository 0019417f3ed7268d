#pragma once
// Interface texts of the handbook: the active language file (CarpetaPrograma +
// "\IDIOMAS\TEXTOS.TXT") applied to the main window, and the rich-text blocks of the help windows.
//
// The language file is a keyword-block text file. A block begins with its header line ("[Titulo]",
// "[MainMenu1]" …), found from the start of the file with the logged header search (the search is
// appended to "RUd.LOG" in the current folder; a missing block ends the request after
// "No se encontró " and the header). Its lines are "key=value" pairs read by lee_clave_valor and
// taken by position. List blocks end at an end line: "[Messages]" at a value "EOCab" (or at the end
// of the file), "[TreeView1]" at a key containing "EOCab", rich text at a line containing "EOCab".
// The same file holds the ini section "MessagesUnions" (mensajes_golt.hpp).

#include <string>

#include "common/archivo_texto.hpp"
#include "ui/cadenas.hpp"
#include "ui/controles.hpp"
#include "ui/menu.hpp"

namespace app {

// Names of the code-tree nodes in node order (block "[TreeView1]").
extern ui::Cadenas TextosNormas;

// Reads one line of `f`: the key is the text before the first "=", the value the rest (further
// "=" kept, blanks right after each "=" dropped); the line is trimmed at both ends first. A line
// without "=" is all key.
void lee_clave_valor(TArchivoTexto& f, std::string& clave, std::string& valor);
// Reads one line and gives `item` (nullptr: the line is skipped) the text between its first and
// second "=".
void aplica_texto_menu(TArchivoTexto& f, ui::MenuItem* item);

// Applies the language file `archivo` to the main window and the configuration window, in order:
// caption ("[Titulo]" and the version), properties-panel title ("[PanelPropiedades]"), menu
// captions ("[MainMenu1]"), interface texts TextosIdioma ("[Messages]"), status-bar labels
// EtiquetaProyecto and EtiquetaArchivo ("[StatusBar1.Panels[0]]"), the configuration window's
// labels (texts 49, 50, 51, 81, 95, 96) and those of the main window (53, 54), the code tree's node
// names ("[TreeView1]") and the code captions. `carpeta_programa` is the program folder.
void aplica_textos_ventana_principal(const std::string& archivo,
                                     const std::string& carpeta_programa);

// Clears `control` and loads into it the lines of `bloque` of `archivo` up to one containing
// "EOCab" or the end of the file, each as a plain Verdana 8 line: a line ending in "/" continues
// on the next (the "/" dropped, the parts joined by a blank); an empty line is a blank.
void lee_texto_richedit(const std::string& archivo, const std::string& bloque,
                        ui::RichEdit& control);

}  // namespace app
