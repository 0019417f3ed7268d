#pragma once
// The schedule sketch of a bar given by its points (shape type 100): the piece of the table row
// is read from the cutting schedule (base + ".des"), in the first and in the last bar of its
// position, and drawn as its real polyline stretched separately in x and y into the table cell.
//
// The position name is a position number followed by an optional piece letter ("12", "12B"); a
// name of one character, or one not ending in a piece letter, means letter "A". Each segment is
// labelled with its length, two decimals ("2.50"), or "VAR " + first + "-" + last in the shortest
// general form ("VAR 3.25-2.8") when the first and the last bar differ; the drawn length is the
// larger of the two. Labels always use "." as decimal separator, like every number of the
// detailing files.
//
// The piece is turned so that the segment with the longest vertical projection lies horizontal
// when that segment is longer than the one with the longest horizontal projection. The cell:
// 1.6 wide when the piece spans more than 0.5 in x, 0.5 high when it spans more than 0.25 in y,
// true size below; its lower-left corner is (x, y).
//
// Entities: LINEs in colour 5 and TEXTs in colour 4 (angle 0, half the record's text height),
// layer "NEOPRENOS". On return the record keeps that layer (as the DXF writers map it once an
// entity is written) and colour 5, its text height is the entry value, and its text angle is 0
// when a label was written.
//
// Bad input draws nothing and never throws for the file's content: a missing schedule gets
// "Error" and "Fichero <file> No existe", a missing "#" header "No existe la cabecera #<n>", a
// malformed length, direction or bar count the format report of the detailing files; a missing
// "MED" line or piece draws nothing silently. When the last bar's piece is not found, the first
// bar stands for it; a segment the last bar lacks counts as 0 there.

#include <string>

#include "drawings/detailing/formas_barras.hpp"

// The layer and the colours of the sketch.
inline constexpr const char* kCapaFormaLibre = "NEOPRENOS";
inline constexpr int kColorBarraFormaLibre = 5;
inline constexpr int kColorEtiquetaFormaLibre = 4;
// The cell the sketch is fitted into.
inline constexpr double kAnchoCeldaFormaLibre = 1.6;
inline constexpr double kAltoCeldaFormaLibre = 0.5;

// dibuja_forma_100_dxf is declared with the other sketches in formas_barras.hpp; its `numero`
// (the structure's number) is not used.
