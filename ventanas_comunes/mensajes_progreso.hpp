#pragma once
// Progress messages and text boxes of the calculation windows: log lines in a rich edit, listing
// files shown in a rich edit or a memo, status-bar messages, formatted paragraphs, and the
// explanatory texts and help trees filled from keyword blocks of the language text files.

#include <string>

#include "ui/controles.hpp"

// Appends a progress line and repaints the box; past 500 lines the box is cleared.
void anade_linea_richedit(const std::string& texto, ui::RichEdit& caja);
// The same with one more repaint. The code has no effect.
void anade_linea_richedit_repinta(int codigo, const std::string& texto, ui::RichEdit& caja);
// Shows a listing file in "Courier New" 9 without word wrap; a missing or unreadable file gives
// the message "No se encontró el archivo <name>" (the name as the user reads it, ruta_pantalla)
// and leaves the box empty. True when the file was shown.
bool carga_archivo_richedit(const std::string& archivo, ui::RichEdit& caja);
// Shows a text file in a memo (its text replaced); a missing or unreadable file gives the same
// message and leaves the memo as it was. True when the file was shown.
bool carga_archivo_memo(const std::string& archivo, ui::Memo& memo);
// "Mensaje: <text>" in the status bar's first panel, then a repaint.
void escribe_mensaje_estado(const std::string& texto, ui::StatusBar& barra);

// One paragraph in the given font and size, with empty lines before and after it. The style
// letter: "B"/"b" bold, "I"/"i" italic, "U"/"u" underline, any other plain. The attributes for
// new text are plain afterwards, with their size and font name as before.
void anade_linea_formateada(ui::RichEdit& caja, const std::string& texto, char estilo,
                            const std::string& fuente, int tamano, int lineas_antes,
                            int lineas_despues);
// A plain paragraph in "Verdana" 8.
void anade_linea_verdana(ui::RichEdit& caja, const std::string& texto);

// Fills the box from a block of "letter=text" entries (A numbered paragraph, B blank line, G dash
// item, T title) that follows the line containing `cabecera`, up to the line containing
// `marca_fin`.
void llena_texto_formateado(const std::string& archivo, const std::string& cabecera,
                            const std::string& marca_fin, ui::RichEdit& caja);
// Fills the tree from a block of "position=caption|image" lines (positions such as 1, 2.1,
// 2.1.3) that follows the line containing `cabecera`, up to the line containing `marca_fin` or
// the end of the file. A line whose position names a node that does not exist is skipped.
void llena_arbol_desde_archivo(const std::string& archivo, const std::string& cabecera,
                               const std::string& marca_fin, ui::TreeView& arbol);
