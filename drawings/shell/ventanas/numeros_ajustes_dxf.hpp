#pragma once
// The DXF settings that are numbers, as the settings window checks them when the user types
// them: those the drawing code reads as numbers, and those the DXF header writer puts into every
// drawing under a numeric group code (the HEADER variables and the VPORT, LTYPE, LAYER, STYLE,
// VIEW, APPID and DIMSTYLE entries: cabecera_dxf.hpp). Every other setting (names, texts, handles,
// $ACADVER, the UCS page that no drawing holds) stays a text.
//
// Units and meanings: lengths and text heights in drawing units (metres, multiplied by the
// drawing scale where the drawing code says so); colours are DXF colour numbers, whole from 0
// (by block) to 256 (by layer); the dash count of a line type is whole from 0 to the 8 dash
// lengths the page holds. Ranges: text heights, table widths and row heights and the hatch
// spacing FL_g > 0; other lengths (offsets, overshoots, gaps, ticks, radii, the height without
// starter bars) >= 0; the bar-arrangement mark's colour FL_cc a real from 0 to 256, as the label
// drawer rounds it (the shipped "formato.had" holds 0.05 there). The bounds of ui/campos_numericos
// apply above: no field takes more than ui::kLimiteCampo.
// A value of the DXF header and tables takes the range of its group code: a real (a coordinate,
// an angle, a dash length, negative for a gap) any number; a 16-bit integer (60 to 79, 170 to
// 179: flags, modes, counts) whole from -32768 to 32767; a colour (62, and the dimension colours
// written under 70 and 176 to 178) whole from 0 to 256, a layer's from -255 to 255 (negative: the
// layer is off). Scales, view sizes, text heights and width factors are > 0; the total pattern
// length, fixed text height, trace and polyline widths, $DIMSCALE and $DIMASZ >= 0.
//
// A field is named in a refusal by the caption its page shows beside it, which of the values of
// its row it is where the row holds more than one (X, Y or Z of a point, else its place from 1),
// the page's title and, where its column shares a caption with another column of that page (the
// two tables of "CONFIGURACION CUADROS", the line types of "LTYPE", the layers, the styles), the
// column counted from 1:
//   "AV_0, página CONFIGURACION DE COTAS"
//   "CDR_0, página CONFIGURACION CUADROS, columna 2"
//   "$INSBASE (Y), página Hoja 1"
// The sixteen bar-drawing fields of "COFIGURACION DE COTAS ARMADURA" have no caption in the page
// table; the window shows the caption given here beside each ("Color barras" …).
//
// What the store receives: a typed text that reads well goes to the store as typed when the
// drawing code's own conversion (the platform's, with the system's decimal separator) reads it as
// the same value; otherwise (a whole field typed "5.0", a point typed where the separator is the
// comma, a tab around the number) as that value written in the form the conversion reads. So the
// drawing code never meets a typed text it cannot read; a ".had" file edited by hand still reaches
// it as written, and it stops with its own message naming the text. A value of the DXF header
// goes to the store in the DXF's own form, which is the form of a value line: the typed text
// without blanks around when it reads that way, otherwise the value written with the point
// ("2,5" typed where the comma is the separator is stored "2.5").

#include <string>
#include <vector>

#include "ui/campos_numericos.hpp"

struct NumeroAjusteDXF {
  std::string campo;   // the field: "Edit414"
  ui::Admite admite;   // its range; admite.entero for a whole number
  std::string rotulo;  // the caption beside it on its page
  std::string nombre;  // how a refusal names it (above)
  int codigo = -1;     // the DXF group code it is written under; -1: none (drawing code only)
};

// The number of a settings field named `prefijo` + N ("Edit414", "CheckBox2"), or 0 for another
// name.
int numero_campo_ajuste(const std::string& nombre, const std::string& prefijo);

// The numeric settings, in the order of the window's pages, columns and rows.
const std::vector<NumeroAjusteDXF>& numeros_ajustes_dxf();
// The numeric setting held by `campo`; nullptr for a text setting.
const NumeroAjusteDXF* numero_ajuste_dxf(const std::string& campo);

// The text the store takes for `texto`, typed into `n` and read as `valor` by the window's rule.
std::string texto_ajuste_numerico(const NumeroAjusteDXF& n, const std::string& texto,
                                  double valor);
