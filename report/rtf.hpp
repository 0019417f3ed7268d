#pragma once
// Rich Text Format for the editor's texts: paragraphs of runs with their character attributes
// (font, size, colour, bold, italic, underline, strike-out) and paragraph formats (alignment,
// first, left and right indents, bullet).
//
// Written (escribe_rtf), as a rich edit writes it:
//   {\rtf1\ansi\ansicpg1252\deff0\deflang3082{\fonttbl{\f0\fnil\fcharset0 Courier New;}...}
//   {\colortbl ;\red255\green0\blue0;}          (only when a run has a colour of its own)
//   \viewkind4\uc1\pard\f0\fs18 text\par         (one \pard ... \par per paragraph)
//   }
// Sizes are half points (\fs18 is 9 points), indents twips (20 a point): \li is where the lines
// after the first start (FirstIndent + LeftIndent), \fi the first line relative to it
// (-LeftIndent), \ri the right indent. A bullet paragraph carries
// {\pntext\f1\'B7\tab}{\*\pn\pnlvlblt\pnf1\pnindent0{\pntxtb\'B7}} with \f1 the "Symbol" font.
// Characters of Windows-1252 are written as themselves (ASCII) or \'hh, others as \uN? (N the
// signed 16-bit unit, a pair of them beyond U+FFFF); "\", "{" and "}" are escaped, a tab is \tab.
// Lines of the file end in CR LF after each \par.
//
// Read (lee_rtf): the same, and what other writers commonly put in: groups and their character
// state, \plain, \pard, \par, \line (a new paragraph), \tab, \page and \sect (new paragraphs),
// \cell (a tab) and \row (a new paragraph), \'hh in the code page of \ansicpg (Windows-1252),
// \uN with \ucN, the named punctuation (\emdash, \lquote ...), \~ and \_, \qc/\qr/\qj/\ql,
// \fi/\li/\ri, bullets of \pn and of \ls lists, fields (their result shown). Destinations the
// editor cannot hold (pictures, objects, headers and footers, style sheets, document information,
// list tables, and every {\* ...} group not listed) are skipped. Every run read gets its own
// attributes; a font size that is not given is 12 points. The text ends at the group that
// closes the document; what is not RTF syntax (unbalanced braces, a control word cut at the end)
// ends the reading with what was read.

#include <string>
#include <string_view>

#include "ui/texto_rico.hpp"

namespace report {

// True when the bytes begin with "{\rtf" (blanks and line ends before it allowed).
bool es_rtf(std::string_view bytes);
// The RTF bytes of a text; the runs without attributes of their own are written in `defecto`.
std::string escribe_rtf(const ui::DocumentoTexto& documento, const ui::Fuente& defecto);
// The text of RTF bytes.
ui::DocumentoTexto lee_rtf(std::string_view bytes);

}  // namespace report
