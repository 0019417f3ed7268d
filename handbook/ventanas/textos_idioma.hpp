#pragma once
// Interface texts of the handbook: the active language file (CarpetaPrograma +
// "\IDIOMAS\TEXTOS.TXT") applied to the main window and the windows that depend on it, and the
// small readers with which any window applies its own blocks (menu captions, grid titles, radio
// groups, value-list titles, rich text).
//
// The language file is a keyword-block text file. A block begins with its header line ("[Titulo]",
// "[MainMenu1]" …), found from the start of the file with the logged header search (the search is
// traced to "RUd.LOG" in the current folder with GOLT_DEPURACION=1; a missing block ends the
// request after "No se encontró ", the header, " en " and the file), so the order of the blocks is
// free. Its lines are "key=value" pairs read by lee_clave_valor and taken by position. List blocks
// end at an end line, tested in three ways: the value "EOCab" (message, title and grid-title
// lists), a key containing "EOCab" (tree and radio-group items), a line containing "EOCab" (rich
// text); "EOCab=EOCab" satisfies all. Every list reader also stops at the end of the file, so a
// block without its end line ends there. The formatted rich-text and tree blocks
// ("[GOLTF1.RichEditDurab2]", "[RegistroEdiciones1.RichEdit1]", "[GoltF1.TreeView1]") are read with
// the plain block search, which only leaves the control empty when the block is missing.
//
// Message numbers index TextosIdioma (estado_golt.hpp) from 0; a number beyond the list ends the
// request with a range error, and so does a grid-title block longer than its grid has columns.
// The same file holds the ini section "MessagesUnions" (mensajes_golt.hpp).

#include <functional>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "ventanas_comunes/ayudas_controles.hpp"
#include "ventanas_comunes/titulos_rejillas.hpp"
#include "ui/cadenas.hpp"
#include "ui/controles.hpp"
#include "ui/dbgrid.hpp"
#include "ui/menu.hpp"

namespace app {

// Names of the code-tree nodes in node order (block "[TreeView1]").
extern ui::Cadenas TextosNormas;
// Generic titles ("[TitulosGenericos]") and the titles of the results grid ("[DBGrid1]"), in
// file order from 0.
extern ui::Cadenas TitulosGenericos;
extern ui::Cadenas TitulosDBGrid1;

// The lists above emptied (a program that has not applied a language yet).
void reinicia_textos_idioma();

// The support-condition words of the frame tables, lines 1 to 3 of "[CondApoyo kN m]" of the
// language file ("" until the language texts set them): a fixed degree of freedom, a free one,
// and the spring entry that the supports grid only offers in its pick lists.
extern std::string TextoApoyoDefecto;
extern std::string TextoApoyoLibre;
extern std::string TextoApoyoMuelle;

// The configuration window's share of the language texts, given by that window when it is created
// (configuracion_golt.cpp): `titula` sets its captions (texts 49, 50, 51) and edit labels (81, 95,
// 96); `nodos_normas` gives the nodes of its code tree, in order, that take the code names. Unset,
// the texts leave the window alone and read no code names.
struct TextosVentanaConfiguracion {
  std::function<void()> titula;
  std::function<std::vector<ui::TreeNode*>()> nodos_normas;
};
TextosVentanaConfiguracion& textos_ventana_configuracion();

// Reads one line and gives `item` (nullptr: the line is skipped) the text between its first and
// second "=".
void aplica_texto_menu(TArchivoTexto& f, ui::MenuItem* item);

// The first line's value becomes the group's caption; each following value replaces the next item
// from item 0, until a key containing "EOCab", the end of the file or the group's last item.
void aplica_textos_radiogroup(const std::string& archivo, const std::string& bloque,
                              ui::RadioGroup& grupo);
// The values of the block's first two lines become the titles of the key and value columns.
void aplica_titulos_valuelist(const std::string& archivo, const std::string& bloque,
                              ui::ValueListEditor& editor);

// Clears `control` and loads into it the lines of `bloque` of `archivo` up to one containing
// "EOCab" or the end of the file, each as a plain Verdana 8 line: a line ending in "/" continues
// on the next (the "/" dropped, the parts joined by a blank); an empty line is a blank.
void lee_texto_richedit(const std::string& archivo, const std::string& bloque,
                        ui::RichEdit& control);

// Column i of `rejilla` is hidden when i is in `columnas` (0 to 103) and shown otherwise. (The
// shared helper of ventanas_comunes/, grid first, hides or shows only the columns of the set.)
void oculta_columnas_rejilla(const ConjuntoColumnas& columnas, ui::DBGrid& rejilla);
using ::oculta_columnas_rejilla;

// Applies the language file `archivo` to the main window (GOLTF1) and the windows that depend on
// it, strictly in this order (numbers are messages of TextosIdioma):
//   1 caption: the line after "[Titulo]" and " (09.12.2009 V 1.0.0.5 Beta)"
//   2 TextoPanelPropiedades ("[PanelPropiedades]")
//   3 the 107 menu captions of "[MainMenu1]"
//   4 the 39 tab captions of "[PageControls]"
//   5-7 the lists TextosIdioma ("[Messages]"), TitulosGenericos, TitulosDBGrid1 ("[DBGrid1]")
//   8 the status labels EtiquetaProyecto and EtiquetaArchivo ("[StatusBar1.Panels[0]]"), and the
//     two status panels relabelled
//   9 TextoApoyoDefecto, TextoApoyoLibre, TextoApoyoMuelle ("[CondApoyo kN m]")
//   10 grid titles of the main window's grids (lee_tabla_a_dbgrid; "[PropAEDBGrid1-CT]" under the
//      CTE); the grids of the data modules are bound to their tables first
//   13-15 "[RadioGroupELU1]", the pick list of the ULS grid (83, 84), "[ValueListEditorLi1]"
//   16-18 labels (15, 18, 19, 22, 23, 24, 31-34, 43-45), the standard's description by the last
//     characters of the standard (36-42), the configuration window (49-51, 81, 95, 96) and the
//     edit labels 53 and 54 of the main window
//   19 the code tree's node names and TextosNormas ("[TreeView1]"); 20 "[RadioGroup1]" and
//     "[RadioGroupVerSec1]"; 21 the code captions; 22 check boxes and labels (82, 86, 97)
//   23 coating tables; 24 corrosivity classes and rusting grades; 25 tabs and panels (108,
//     161-165); 26 exposure classes of TDataModule1; 27-28 durability labels and radio groups
//     (190-206)
//   29 the seven fire-protection cases (texts 208-214): a table that was not filtered is then
//     filtered to "Id=1"; one that was filtered is left unfiltered
//   30 the material dialog (227) with alpha_cc (2 decimals); 31 help windows (246, 249, 274) and
//     edit labels (254); 32 the radio items of TTRForm1 (13, 256, 60)
//   33 formatted rich texts and the help tree; 34 durability panels and tabs (261-272); 35 the
//     first steel durability page shown
// Controls of pages or windows that do not exist are skipped quietly; their blocks are still
// sought and their messages still read. `carpeta_programa` is the program folder (without a
// trailing "\") of the pictures and code tables.
void aplica_textos_ventana_principal(const std::string& archivo,
                                     const std::string& carpeta_programa);

}  // namespace app
