#pragma once
// Conversion of a result table of the external frame program, written as rich text
// ("Output_<n>.rtf" in the job's "OUT/" folder), into the plain text table that the post-processor
// and the time-dependent step read: <folder of the input> + NAME + "_" + CASE + ".txt".
//
// Only these properties of the rich text are relied upon (lines numbered from 1):
//  - line 4 is the table's title. A blank-separated word equal to "ENVOLVENTES" (Spanish output)
//    or to "ENEVELOPE"/"ENVELOPE" (English output) marks an envelope table, one equal to
//    "DESPLAZAMIENTO" or "DISPLACEMENTS" a displacement table. Its last word carries the table's
//    name, followed in the English output by a control word starting with "\": the name is the
//    text before the first "\" (the whole word in a Spanish envelope title).
//  - the case or envelope name is the text before the first "\" of the last word of line 8
//    (Spanish envelope), line 7 (English envelope, and displacement tables) or line 6 (others).
//  - English names "MOMENTS", "REACTIONS" and "DISPLACEMENTS" become "MOMENTOS", "REACCIONES" and
//    "DESPLAZAMIENTOS" (not for envelope tables).
//
// Conversion of every line, word by word (words split at blanks):
//  - "{\b\ul" writes nothing and makes the next word its text up to the first "}" (all of it
//    without one) plus "}\tab";
//  - a word holding "}\tab" is split at "}": a part "\tab" writes four blanks, others are written
//    as they are;
//  - empty words, words starting with "{" or "}", "VL", words holding "}", words starting with
//    "\w" and "Courier" write nothing;
//  - any other word is split at "\": its first part is written followed by a blank; a second part
//    "tab" writes four blanks, "par" ends the output line; the rest is dropped.
// A line may hold any number of words; all are converted.
//
// A file that cannot be opened is reported by the file helpers and nothing is written for it; the
// caller goes on with the next file. So is a file whose head gives a name that holds a level
// separator ("\" or "/"), a character no file name may hold (: * ? " < > |) or a control
// character: the message MensajeNombreTablaRtf + the file (host form) + ": " + the name, and
// nothing written, so that no table lands outside the folder of its input.
//
// A table that cannot be created or written (a folder the user cannot write, a full disk) is
// not left half written: MensajeTablaRtfNoEscrita + the table (host form) + ": " + the cause in
// words + " (error " + code + ")", as an error box gathered with those of the other tables
// ("… (y N más)", muestra_error_ok_agrupado), and the caller goes on with the next file.

#include <string>

class SalidaEstado;

extern const char* const MensajeNombreTablaRtf;
extern const char* const MensajeTablaRtfNoEscrita;

// What became of one rich-text file: its table written, or not; `codigo` is the I/O error of a
// table that could not be written (0 when nothing was to be written: an input that could not be
// read, a name refused) and `tabla` its name (system form).
struct TablaRtfBJ {
  bool escrita = false;
  std::string tabla;
  int codigo = 0;
};

// Converts the rich-text result file `ruta` (the caller checks that it exists) into its text
// table, created or overwritten.
TablaRtfBJ convierte_rtf_resultados_txt(const std::string& ruta);

// The main window's "RTF a TXT": converts CarpetaKalmor + "/" + NombreObra +
// ".K4P/OUT/Output_<i>.rtf" for i = 1, 2, ... up to 1000, stopping at the first one missing;
// `barra_accion` (may be null) shows "Archivo " + path of each file tried. Returns the number of
// tables written, for the message n + " archivos convertidos a formato .TXT". When a table could
// not be written, every file is still tried and then the request ends (Detencion) with the reason
// "no se pudo escribir <first table>: <cause>" or, for several, "no se pudieron escribir <n>
// tablas; la primera, <first table>: <cause>" (host form), for the stopped command's line.
int convierte_salidas_rtf_bj(SalidaEstado* barra_accion);
