#pragma once
// The DXF settings that the drawing code reads as numbers, as the settings window checks them
// when the user types them. Every other setting (names, texts, the DXF header's and tables'
// entries, which are written to the files as they stand) stays a text.
//
// Units and meanings: lengths and text heights in drawing units (metres, multiplied by the
// drawing scale where the drawing code says so); colours are DXF colour numbers, whole from 0
// (by block) to 256 (by layer); the dash count of a line type is whole from 0 to the 8 dash
// lengths the page holds. Ranges: text heights, table widths and row heights and the hatch
// spacing FL_g > 0; other lengths (offsets, overshoots, gaps, ticks, radii, the height without
// starter bars) >= 0; the bar-arrangement mark's colour FL_cc a real from 0 to 256, as the label
// drawer rounds it (the shipped "formato.had" holds 0.05 there). The bounds of ui/campos_numericos
// apply above: no field takes more than ui::kLimiteCampo.
//
// A field is named in a refusal by the caption its page shows beside it, the page's title and,
// where its column shares a caption with another column of that page (the two tables of
// "CONFIGURACION CUADROS", the four line types of "LTYPE"), the column counted from 1:
//   "AV_0, página CONFIGURACION DE COTAS"
//   "CDR_0, página CONFIGURACION CUADROS, columna 2"
// The sixteen bar-drawing fields of "COFIGURACION DE COTAS ARMADURA" have no caption in the page
// table; the window shows the caption given here beside each ("Color barras" …).
//
// What the store receives: a typed text that reads well goes to the store as typed when the
// drawing code's own conversion (the platform's, with the system's decimal separator) reads it as
// the same value; otherwise (a whole field typed "5.0", a point typed where the separator is the
// comma, a tab around the number) as that value written in the form the conversion reads. So the
// drawing code never meets a typed text it cannot read; a ".had" file edited by hand still reaches
// it as written, and it stops with its own message naming the text.

#include <string>
#include <vector>

#include "ui/campos_numericos.hpp"

struct NumeroAjusteDXF {
  std::string campo;   // the field: "Edit414"
  ui::Admite admite;   // its range; admite.entero for a whole number
  std::string rotulo;  // the caption beside it on its page
  std::string nombre;  // how a refusal names it (above)
};

// The numeric settings, in the order of the window's pages, columns and rows.
const std::vector<NumeroAjusteDXF>& numeros_ajustes_dxf();
// The numeric setting held by `campo`; nullptr for a text setting.
const NumeroAjusteDXF* numero_ajuste_dxf(const std::string& campo);

// The text the store takes for `texto`, typed into `n` and read as `valor` by the window's rule.
std::string texto_ajuste_numerico(const NumeroAjusteDXF& n, const std::string& texto,
                                  double valor);
