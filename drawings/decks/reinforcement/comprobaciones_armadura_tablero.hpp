#pragma once
// Layout checks of the passive reinforcement blocks that the user types into the deck data file
// (ArchivoDatos): the transverse typologies, their situation along the intermediate sections and
// along the diaphragms, and the longitudinal bar blocks with their lengths.
//
// The checks only report, and the run always goes on: each finding is a pair of lines in the
// menu memo, in the red font (the block header, then what is wrong). Lines are fixed-format text
// whose fields are separated by single blanks; a block line is tested on its first 25 characters.
// A missing block gives the header search's "Falta <header>" and "Error", then the header and
// "No EXISTE". A read error under the header (a count that is not a number) is reported with
// muestra_error_io_tablero and the header as context.

#include <string>

#include "drawings/decks/datos_tablero.hpp"
#include "drawings/decks/reinforcement/lectura_armadura_tablero.hpp"  // the block headers

// The typology block (kCabeceraTipologiaTransversal): a count, then per typology a letter line
// and six group lines (mark, a blank, description). Each letter gets the letter test against the
// one before it; each group line the separation test after its first blank. `interruptor` has no
// effect (the check always takes six group lines per typology).
void comprueba_tipologia_secc_transversal(bool interruptor = false);

// The situation blocks (kCabeceraSituacionTransversal, kCabeceraSituacionRiostra): a count, then
// lines "letter start end". Each line gets the letter test and the separation test after its
// first and after its second blank.
void comprueba_situacion_secc_transversal();
void comprueba_situacion_secc_riostra();

// A bar block under `cabecera`: a count, then lines "mark diameter length". Each line gets the
// separation test (letter "*") after its first blank and on the first character of its length;
// the length is the field after the second separator (a text that is not a number counts as 0).
// The total T against the deck length D = luces.longitud_total, both to four decimals: T < D
// clears the memo and reports "Suma total longitudes: T  Luz total D"; T above D by 0.1 or more
// clears the memo and reports "Error: total longitudes: T  Luz total D"; otherwise nothing.
void comprueba_bloque_armadura_longitudes(const std::string& cabecera,
                                          const Reg_LucesTablero& luces);

// The letter test: nothing when `letra` is one capital "A".."Z"; otherwise (empty, a digit, a
// small letter, a blank) the header, then "faltan o sobran renglones despu‚s de la letra: " +
// letra_anterior, cut to 60 characters.
void comprueba_codigo_tipologia(const std::string& cabecera, const std::string& letra_anterior,
                                const std::string& letra);

// The separation test: when `caracter` (the character after a separator of `linea`) is a blank,
// the header, then "Sobran espacios intermedios. Texto: " + the first 20 characters of `linea` +
// " Letra " + letra (that part left out for the letra "*"), cut to 60 characters.
void comprueba_espacios_texto_armado(const std::string& linea, const std::string& caracter,
                                     const std::string& letra, const std::string& cabecera);
