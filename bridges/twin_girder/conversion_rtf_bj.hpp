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
// A file that cannot be opened or created is reported by the file helpers and nothing is written
// for it; the caller goes on with the next file. So is a file whose head gives a name that holds
// a level separator ("\" or "/"), a character no file name may hold (: * ? " < > |) or a control
// character: the message MensajeNombreTablaRtf + the file (host form) + ": " + the name, and
// nothing written, so that no table lands outside the folder of its input.

#include <string>

class SalidaEstado;

extern const char* const MensajeNombreTablaRtf;
// Converts the rich-text result file `ruta` (the caller checks that it exists) into its text
// table, created or overwritten.
void convierte_rtf_resultados_txt(const std::string& ruta);

// The main window's "RTF a TXT": converts CarpetaKalmor + "/" + NombreObra +
// ".K4P/OUT/Output_<i>.rtf" for i = 1, 2, ... up to 1000, stopping at the first one missing;
// `barra_accion` (may be null) shows "Archivo " + path of each file tried. Returns the number of
// files converted, for the message n + " archivos convertidos a formato .TXT".
int convierte_salidas_rtf_bj(SalidaEstado* barra_accion);
