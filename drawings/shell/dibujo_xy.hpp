#pragma once
// The XY plot in a CAD drawing: two columns of a text listing drawn as a chain of lines.
//
// No CAD program is driven here. The CAD "application" is the desktop's program for DXF files:
// a new document is a DXF drawing written through TArchivoDib (the head and tail templates of the
// program folder), each line is appended to it as it is drawn, and when the plot ends the drawing
// is closed and handed to the opener `AbreDocumentoCAD` (the windows set it to the services'
// shell-open). When nothing can open it the user reads "No se pudo abrir AutCAD".
//
// Listing format: after the header line (the first line that contains the header), one point per
// line, fields separated by blanks, X and Y the fields numbered by the two columns (from 1); the
// first line with fewer fields than the larger column number ends the data.

#include <functional>
#include <string>

#include "dxf/archivo_dib.hpp"

// Opens a finished drawing (system path) with the program that shows it; false when nothing can.
// Empty: nothing can.
extern std::function<bool(const std::string&)> AbreDocumentoCAD;

// The CAD session: visible once started; new documents are written into `Carpeta` (system form,
// ending in "\") under `NombreDocumento`.
struct TAplicacionAutocad {
  bool Visible = false;
  std::string Carpeta;
  std::string NombreDocumento = "Dibujo1.dxf";
};

// A drawing being built: its DXF file, the template it was created from and the handle of its
// next entity.
struct TDocumentoAutocad {
  TArchivoDib Dibujo;
  std::string Plantilla;
  int Handle = 1000;
  int Lineas = 0;
};

// Starts the session and makes it visible. It fails, with the message "No se pudo abrir AutCAD",
// when there is nothing to open a drawing with or the drawing templates are missing: false.
bool lanza_autocad(TAplicacionAutocad& aplicacion);
// A new drawing from the template (a name kept for the record): the DXF head is written.
void abre_documento_autocad(TAplicacionAutocad& aplicacion, const std::string& plantilla,
                            TDocumentoAutocad& documento);
// A line from (x1, y1, 0) to (x2, y2, 0) in the drawing's model space (layer "0").
void dibuja_linea_autocad(TDocumentoAutocad& documento, double x1, double y1, double x2,
                          double y2);
// Ends the drawing (its tail) and opens it; "No se pudo abrir AutCAD" when it cannot be opened.
void muestra_documento_autocad(TDocumentoAutocad& documento);

// The column number of an edit text such as "ColumnaX=3": the integer after the last "=". A text
// that does not give a column from 1 to 80 shows mensaje + text and ends the command.
int lee_columna_xy(const std::string& texto, const std::string& mensaje);

// The title of column `columna` (from 1) of a listing: the words of its header line after the
// header text `cabecera` are the columns' titles, numbered as the data fields. A line without that
// word gives "Columna <n>".
std::string titulo_columna_xy(const std::string& linea_cabecera, const std::string& cabecera,
                              int columna);

// Plots the listing carpeta + archivo (system form) from the line after the header. The drawing
// goes to carpeta + `dibujo` with the extension ".dxf". The header not found shows "No se
// encontró la cabecera " + header and draws nothing. A coordinate that is not a number shows the
// reader's message (file and line named) and ends the command; the lines drawn until then stay in
// a closed drawing. Returns the drawing's name, "" when none was made.
std::string dibuja_xy_autocad(const std::string& carpeta, const std::string& archivo,
                              const std::string& cabecera, const std::string& dibujo,
                              int columna_x, int columna_y);
