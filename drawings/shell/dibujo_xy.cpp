/*
 * Reads a listing point by point and writes each pair of neighbouring points as one line of a DXF
 * drawing, then passes the finished file to the opener. dibuja_xy_autocad runs the sequence: find
 * the header, start the session, open the document, draw, show. The document record carries the
 * file name and handle between those calls, and the file is opened and closed again for each line,
 * so the document must be opened before any line is drawn. Only the previous point is kept in
 * memory.
 */
#include "drawings/shell/dibujo_xy.hpp"

#include <algorithm>
#include <string>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/errores.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/texto.hpp"

std::function<bool(const std::string&)> AbreDocumentoCAD;

namespace {

const char* const MensajeSinCAD = "No se pudo abrir AutCAD";

// The name with its extension (the part after the last "." of the last path piece) replaced.
std::string cambia_extension_xy(const std::string& nombre, const std::string& extension) {
  const std::size_t barra = nombre.find_last_of('\\');
  const std::size_t punto = nombre.find_last_of('.');
  // A "." before the last separator belongs to a folder: "C:\a.b\plano" becomes
  // "C:\a.b\plano.dxf", while "plano.v2.txt" becomes "plano.v2.dxf".
  if (punto == std::string::npos || (barra != std::string::npos && punto < barra))
    return nombre + extension;
  return nombre.substr(0, punto) + extension;
}

std::string une_ruta_xy(const std::string& carpeta, const std::string& archivo) {
  // An empty folder adds no separator, since a leading "\" would turn a relative name into one at
  // the drive's root.
  if (carpeta.empty() || carpeta.back() == '\\') return carpeta + archivo;
  return carpeta + "\\" + archivo;
}

}  // namespace

bool lanza_autocad(TAplicacionAutocad& aplicacion) {
  // Cleared first, so that a failed start leaves the session hidden even if it was visible before.
  aplicacion.Visible = false;
  const bool plantillas = existe_archivo(CarpetaPrograma + "\\RUdCab.DXF") &&
                          existe_archivo(CarpetaPrograma + "\\RUdFinal.DXF");
  if (!AbreDocumentoCAD || !plantillas) {
    muestra_mensaje(MensajeSinCAD);
    return false;
  }
  aplicacion.Visible = true;
  return true;
}

void abre_documento_autocad(TAplicacionAutocad& aplicacion, const std::string& plantilla,
                            TDocumentoAutocad& documento) {
  documento.Plantilla = plantilla;
  // AbreDXF takes no arguments, so the name and type must be in the record before it is called.
  documento.Dibujo.NombreArchivo = une_ruta_xy(aplicacion.Carpeta, aplicacion.NombreDocumento);
  documento.Dibujo.Tipo = "DXF";
  documento.Handle = 1000;
  documento.Lineas = 0;
  documento.Dibujo.AbreDXF();
}

void dibuja_linea_autocad(TDocumentoAutocad& documento, double x1, double y1, double x2,
                          double y2) {
  const std::string& nombre = documento.Dibujo.NombreArchivo;
  TArchivoTexto f;
  abre_anadir(f, nombre);
  if (!f.abierto()) detiene_programa();
  escribe_o_descarta(nombre, f, [&] {
    escribe_linea_dxf_acdb(f, SIN_COLOR_DXF, 1, x1, y1, 0.0, x2, y2, 0.0, "0", documento.Handle);
    // Closing inside the guarded step puts a failure to close under the same handling as a failed
    // write.
    f.cierra();
  });
  ++documento.Lineas;
}

void muestra_documento_autocad(TDocumentoAutocad& documento) {
  documento.Dibujo.CierraDXF();
  // The empty opener is tested first because calling an empty std::function throws. The drawing is
  // already closed here, so it stays on disk when nothing opens it.
  if (!AbreDocumentoCAD || !AbreDocumentoCAD(documento.Dibujo.NombreArchivo))
    muestra_mensaje(MensajeSinCAD);
}

int lee_columna_xy(const std::string& texto, const std::string& mensaje) {
  int n = 0;
  TCampos campos;
  separa_campos(texto, '=', n, campos);
  int columna = 0;
  // Fields count from 1, so campos[n] is the last one: "ColumnaX=3" gives n = 2 and column 3. With
  // no fields the column stays 0 and the range check below stops the command.
  if (n >= 1) lee_entero(campos[n], columna, mensaje + texto);
  // A column the data lines cannot have (none given, 0, negative, beyond the 80 fields of a
  // line) would read outside the fields: the command ends with the same message.
  if (columna < 1 || columna > 80) detiene_con_mensaje(mensaje + texto);
  return columna;
}

std::string titulo_columna_xy(const std::string& linea_cabecera, const std::string& cabecera,
                              int columna) {
  std::string resto = linea_cabecera;
  // The header goes together with everything before it, so the titles count from 1: "**DATOS X Y"
  // with header "**DATOS" gives "X" for column 1, and column 3 falls back to "Columna 3".
  if (!cabecera.empty())
    if (const std::size_t p = resto.find(cabecera); p != std::string::npos)
      resto.erase(0, p + cabecera.size());
  int n = 0;
  TCampos campos;
  if (!recorta(resto).empty()) separa_campos(resto, ' ', n, campos);
  if (columna >= 1 && columna <= n) return campos[columna];
  return "Columna " + std::to_string(columna);
}

std::string dibuja_xy_autocad(const std::string& carpeta, const std::string& archivo,
                              const std::string& cabecera, const std::string& dibujo,
                              int columna_x, int columna_y) {
  const std::string ruta = une_ruta_xy(carpeta, archivo);
  TArchivoTexto f;
  abre_lectura(f, ruta);
  if (!f.abierto()) return "";
  bool encontrada = false;
  cabecera_contiene(cabecera, f, encontrada);
  if (!encontrada) {
    muestra_mensaje("No se encontró la cabecera " + cabecera);
    f.cierra();
    return "";
  }

  TAplicacionAutocad aplicacion;
  if (!lanza_autocad(aplicacion)) {
    f.cierra();
    return "";
  }
  aplicacion.Carpeta = carpeta;
  aplicacion.NombreDocumento = cambia_extension_xy(dibujo, ".dxf");
  TDocumentoAutocad documento;
  abre_documento_autocad(aplicacion, "acadiso.dwt", documento);

  const int campos_necesarios = std::max(columna_x, columna_y);
  // The point of one data line; false when the line has too few fields (the end of the data).
  auto lee_punto = [&](double& x, double& y) {
    const std::string linea = f.lee_linea();
    int n = 0;
    TCampos campos;
    separa_campos(linea, ' ', n, campos);
    // Tested before the conversions, so a blank or short line ends the data quietly instead of
    // raising a reading error. With columns 2 and 5, a line of four fields ends it.
    if (n < campos_necesarios) return false;
    lee_real(campos[columna_x], x,
             "Error Leyendo abscisa en archivo " + archivo + " Linea: " + linea);
    lee_real(campos[columna_y], y,
             "Error Leyendo ordenada en archivo " + archivo + " Linea: " + linea);
    return true;
  };
  try {
    double x0 = 0, y0 = 0;
    // The first point draws nothing by itself: three points give two lines, and a single point
    // gives a drawing without lines that is still shown.
    if (!f.fin_archivo() && lee_punto(x0, y0)) {
      double x = 0, y = 0;
      while (!f.fin_archivo() && lee_punto(x, y)) {
        dibuja_linea_autocad(documento, x0, y0, x, y);
        x0 = x;
        y0 = y;
      }
    }
  } catch (const ErrorPeticion&) {
    // The command ends here; the lines drawn so far stay in a whole (closed) drawing.
    f.cierra();
    documento.Dibujo.CierraDXF();
    throw;
  }
  f.cierra();
  muestra_documento_autocad(documento);
  return documento.Dibujo.NombreArchivo;
}
