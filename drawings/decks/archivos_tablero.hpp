#pragma once
// The file and keyword helpers of the deck drawing readers: opening a file that the run cannot do
// without, testing whether a file exists, finding a block header, reporting an I/O error, and
// refusing a count that does not fit its table.
//
// The reports go to the drawing-suite menu memo: the memo is cleared, its font turned red (and
// left red), the explanation written, then the line "Error". After a missing header or an I/O
// error the run goes on; a file that does not open and a count past its table end the run (the
// halt exception: the menu and the user's other work stay).

#include <cstdint>
#include <string>

#include "common/archivo_texto.hpp"

// The colour value of the memo's red font.
inline constexpr std::int32_t kRojoMemoTablero = 255;

// Assigns carpeta + nombre (joined as given, no separator added) and opens it for reading at its
// start. When it does not open: the message "Error I/O numero <code> al abrir el fichero <file>"
// (the file as the user reads it), then the run ends with that message.
void abre_lectura_halt_tablero(TArchivoTexto& f, const std::string& carpeta,
                               const std::string& nombre);

// Whether carpeta + "\" + nombre + "." + extension opens for reading (it is closed again at once;
// no pending error is left).
bool existe_archivo_tablero(const std::string& carpeta, const std::string& nombre,
                            const std::string& extension);

// Reads whole lines of the open file from its position until one equals `cabecera` exactly, and
// leaves the file on the line after it. When the file ends there (no such line, or the header
// was its last line) the memo is cleared and turned red and gets "Falta " + cabecera + twenty
// blanks, cut to 66 characters, then "Error"; the file stays at its end and the run goes on.
void busca_cabecera_tablero_planos(const std::string& cabecera, TArchivoTexto& f);

// Takes the pending I/O error and clears it. Nothing for none; otherwise the memo is cleared and
// turned red and gets <text of the code> + " en " + contexto + " del ", then "Error". Codes
// without a text (any but 100 to 106 and 200) give an empty text. The second argument is not used.
void muestra_error_io_tablero(const std::string& contexto, const std::string& no_usado = "");

// Refuses a count read for a table of `limite` entries: nothing when cuenta <= limite; otherwise
// the memo is cleared and turned red and gets "Error en " + bloque + ": " + cuenta + " supera el
// máximo de " + limite, then "Error", and the run ends with that message (nothing is written past
// the table). The readers call it with the block header they read the count from.
void comprueba_limite_tablero(const std::string& bloque, int cuenta, int limite);

// Refuses a count of block `bloque` of `archivo` outside minimo..maximo (what it counts in `que`):
// nothing within them; otherwise the memo is cleared and turned red and gets "Error en " + bloque
// + " de " + the file as the user reads it + ": " + que + " " + cuenta + " fuera de " + minimo +
// ".." + maximo, then "Error", and the run ends with that message. The count is taken in 64 bits.
void comprueba_cuenta_tablero(const std::string& bloque, const std::string& archivo,
                              const std::string& que, long long cuenta, long long minimo,
                              long long maximo);

// The end of a reader that wrote `progreso` to the memo: the memo is cleared when that line is
// still its last one; after an error report the memo stays as it is (the user must read it).
void termina_lectura_tablero(const std::string& progreso);

// Called by the header search and the I/O error report after writing an error; does nothing.
void finaliza_error_tablero();
