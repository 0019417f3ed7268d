#pragma once
// Text helpers of the system's algorithms. Texts are UTF-8 in memory; every index and length here
// counts characters (code points), not bytes, and indices start at 1 as in the original. A byte
// that is not part of well-formed UTF-8 counts as one character, and no helper cuts a character.

#include <string>
#include <string_view>

// Number of characters.
int longitud(std::string_view s);
// Up to `cuenta` characters from the character `indice` (1-based). An index below 1 counts as 1;
// an index past the end or a count of 0 or less gives "".
std::string copia(std::string_view s, int indice, int cuenta);
// Characters from `indice` to the end.
std::string copia_desde(std::string_view s, int indice);
// The character at `indice` as a text; "" outside the text.
std::string caracter(std::string_view s, int indice);
// 1-based character position of the first occurrence of `sub` in `s`, 0 when absent or when `sub`
// is empty.
int posicion(std::string_view sub, std::string_view s);
// As posicion, searching from the character `desde` (1-based); 0 when `desde` is below 1, as
// the platform's search from an offset.
int posicion_desde(std::string_view sub, std::string_view s, int desde);
// Inserts `sub` before the character `indice` of `s` (past the end: appended; below 1: prepended).
void inserta(std::string_view sub, std::string& s, int indice);
// Deletes up to `cuenta` characters from the character `indice`; nothing when out of range.
void borra(std::string& s, int indice, int cuenta);

// The platform's trims: every character up to the blank (code 32) is removed.
std::string recorta(std::string_view s);
std::string recorta_izquierda(std::string_view s);
std::string recorta_derecha(std::string_view s);

// Upper and lower case of "a".."z" only (accented letters unchanged).
std::string mayusculas(std::string_view s);
std::string minusculas(std::string_view s);
// Upper and lower case of every letter of Windows-1252, accented ones included.
std::string mayusculas_ansi(std::string_view s);
std::string minusculas_ansi(std::string_view s);
// Equal without regard to case (accented letters included).
bool iguales_sin_mayusculas(std::string_view a, std::string_view b);

bool empieza_por(std::string_view s, std::string_view prefijo);
bool termina_en(std::string_view s, std::string_view sufijo);
// False for an empty `sub`, as posicion gives 0 for it.
bool contiene(std::string_view s, std::string_view sub);
// Every occurrence of `de` replaced by `a` (left to right, without overlapping); an empty `de`
// changes nothing.
std::string sustituye_todo(std::string_view s, std::string_view de, std::string_view a);
// The first occurrence of `de` replaced by `a`.
std::string sustituye_primero(std::string_view s, std::string_view de, std::string_view a);
// Decimal text of an integer.
std::string entero_a_texto(long long n);
// Text right-aligned in `ancho` characters (a longer text is kept whole).
std::string alinea_derecha(std::string_view s, int ancho);
// The text with every control byte (below 32, and 127) written as "\x" and two hex digits, so
// that no byte cuts or garbles a message that quotes it (a NUL ends a C string).
std::string texto_visible(std::string_view texto);
