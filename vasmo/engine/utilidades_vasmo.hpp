#pragma once
// The time-dependent analysis's own file, header and listing helpers. Unlike the shared helpers of
// common/, none of them ends the request: an open or create failure and a missing header are shown
// in a plain message and the caller goes on. Also the banner and separator lines of the result
// files, the progress text in a status bar, the bar-activity test and a few numeric helpers.

#include <string>

#include "common/archivo_texto.hpp"
#include "common/salida_estado.hpp"

// The openers below first close the opening of the same file that a pass over the sections holds
// (anadidos_vasmo.hpp), so that what the pass appended is in the file before it is read or
// emptied.
// Clears any pending I/O error, assigns the name and opens for reading. A failure shows
// "Error <code> (<its cause>) en la apertura del archivo <name>" and returns with the file closed.
void abre_lectura_vasmo(TArchivoTexto& f, const std::string& nombre);
// The same with create-for-writing and " en la creación del archivo "
// (avisa_creacion_fallida_vasmo).
void crea_archivo_vasmo(TArchivoTexto& f, const std::string& nombre);
// A file that could not be created: "Error <code> (<its cause>) en la creación del archivo
// <name>"; inside a DetencionSinCreacionVasmo the run then ends (detiene_programa).
void avisa_creacion_fallida_vasmo(int codigo, const std::string& nombre);
// While it lives, a result file that cannot be created ends the run right after its message: a
// whole calculation never goes on to write the rest and to end as if it had written them. Scopes
// nest.
class DetencionSinCreacionVasmo {
 public:
  DetencionSinCreacionVasmo();
  ~DetencionSinCreacionVasmo();
  DetencionSinCreacionVasmo(const DetencionSinCreacionVasmo&) = delete;
  DetencionSinCreacionVasmo& operator=(const DetencionSinCreacionVasmo&) = delete;
};
// 1 when the file opens for reading (closed again), 0 otherwise; no message.
int existe_archivo_vasmo(const std::string& nombre);
// The same test as a boolean; no message. It opens a file variable of its own, so that a listing
// the caller holds open is never closed by the test.
bool existe_archivo_comun_vasmo(const std::string& nombre);

// Header searches, forward from the current position (never rewinding): a line matches only when
// the whole of it, leading blanks included, equals the keyword. Both leave the file on the line
// after the match.
// Shows "Cabecera <keyword> no encontrada." when the end comes first.
void busca_cabecera_vasmo(TArchivoTexto& f, const std::string& clave);
// No message for a missing header. encontrado = 0 when the file is at its end after the search
// (a keyword on the very last line too), 1 otherwise; an empty keyword is found at once. A pending
// I/O error on entry is shown first.
void cabecera_vasmo(const std::string& clave, TArchivoTexto& f, int& encontrado);

// Puts the text in panel 0 of the status bar at once; a null sink shows nothing. The default is
// the main window's status bar (salida_estado_principal), absent without a screen.
void escribe_mensaje_estado_vasmo(const std::string& texto,
                                  SalidaEstado* barra = salida_estado_principal());
// n '-' characters and the end of the line.
void escribe_guiones_vasmo(TArchivoTexto& f, int n);
// The banner of the listings and result files, ending with "Obra: <title>" and an empty line.
void escribe_banner_vasmo(TArchivoTexto& f, const std::string& titulo_trabajo);

// Whether bar `barra` (1..600, else ErrorRango) is active at t: t_ini < t < t_fin.
bool esta_barra_activa(int barra, double t);

// The larger / smaller of the two (y when they are equal).
double maximo_real_vasmo(double x, double y);
double minimo_real_vasmo(double x, double y);
// The smallest integer not below x; ErrorRango outside the 32-bit range.
int redondea_por_exceso(double x);
// |x|^y; 0 when |x| < 1e-10.
double potencia_absoluta(double x, double y);
// The angle in radians of the segment from (x1, y1) to (x2, y2), for x2 != x1: in (-π/2, π/2]
// when the segment points right (or straight up), in (π/2, 3π/2) otherwise.
double calcula_angulo_segmento(double x1, double y1, double x2, double y2);
