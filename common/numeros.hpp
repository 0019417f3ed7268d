#pragma once
// Numbers without locale: the one parser and the one formatter of the suite.
//
// Parsing: a field is a number only when all of it is one — optional sign, digits with an
// optional point, optional exponent ("E" or "e", optional sign, digits); at least one digit before
// the exponent. No blanks, "inf", "nan", hexadecimal or trailing text. Integers are 32-bit.
//
// Formatting rounds exact decimal ties away from zero ("0.13" for 0.125 with 2 decimals), as the
// original's runtime did; the fixed form rounds them to even on request. Other values are rounded
// to the nearest. A result that rounds to zero is written without a minus sign. NaN and the
// infinities are written "NAN", "INF" and "-INF".

#include <string>
#include <string_view>

// Strict conversions with the point as decimal separator; false (value untouched) on failure.
// A real too large for a double fails; one too small for it reads as 0.
bool convierte_real(std::string_view texto, double& valor);
bool convierte_entero(std::string_view texto, int& valor);
// True when the text has the strict form above, whatever its size: such a text that convierte_real
// refuses is a number too large for a double, not a text that is no number.
bool es_real_valido(std::string_view texto);

// A computed value about to be shown or written: returned when finite; otherwise throws
// ErrorCalculo "No se puede calcular <que>: <causa>.", so that no "NAN" or "INF" reaches a screen or
// a file. `causa` names the input that makes it impossible ("el coeficiente gamma_c vale 0").
double exige_finito(double valor, std::string_view que, std::string_view causa);

// The decimal separator of the platform's locale ("." unless a test or the desktop sets ","). The
// locale-dependent conversions and formats below use it; the suite's files never do.
char separador_decimal_sistema();
void fija_separador_decimal_sistema(char separador);

// Locale-dependent conversions (the platform's conversions without explicit settings): blanks at
// both ends are allowed, the decimal separator is the locale's. On failure they throw
// ErrorConversion with the texts "'<texto>' no es un valor real válido" and
// "'<texto>' no es un valor entero válido".
double convierte_real_sistema(std::string_view texto);
int convierte_entero_sistema(std::string_view texto);
// The same, false on failure instead of throwing.
bool intenta_real_sistema(std::string_view texto, double& valor);

// How fixed notation rounds a value lying exactly halfway between two results: away from zero
// (the runtime's own rule, the default: 0.125 -> "0.13", 2.5 -> "3") or to the even last digit
// (0.125 -> "0.12", 2.5 -> "2", 3.5 -> "4"), for the drawings whose numbers round that way.
enum class Empate { LejosDeCero, AlPar };

// Fixed notation with `decimales` decimals, right-aligned in `ancho` characters (a longer number is
// written whole; 0 means no alignment). The separator is ".". Exact ties round as `empate` says.
std::string formatea_fijo(double x, int decimales, int ancho = 0,
                          Empate empate = Empate::LejosDeCero);
// The same appended to `destino`, for writers of many numbers.
void anade_fijo(std::string& destino, double x, int decimales, int ancho = 0,
                Empate empate = Empate::LejosDeCero);
// The value the text formatea_fijo(x, decimales) reads back as (convierte_real), for a writer
// that keeps what it writes; false (value untouched) when that text is no number (NaN, INF).
bool valor_fijo(double x, int decimales, double& valor);
// The same without alignment, or "-" for a value that is not finite (what a grid cell shows).
std::string formatea_fijo_o_guion(double x, int decimales);
// The 23-character scientific notation of a real written without a width: sign or blank, one
// digit, point, fourteen decimals, "E", exponent sign and four digits (" 1.50000000000000E+0000").
std::string formatea_cientifico(double x);
// The same appended to `destino`.
void anade_cientifico(std::string& destino, double x);
// Scientific notation with `precision` significant digits (1 to 18) and at least
// `digitos_exponente` exponent digits (0 to 4), exponent sign always written ("1.20E-04",
// "1.23E+5"; with one digit no point: "1E+5"). 0 has the exponent 0.
std::string formatea_exponente(double x, int precision, int digitos_exponente);
// The platform's general format with `precision` significant digits (15 by default, 1 to 18): the
// value rounded to that many digits, then the shortest fixed form without trailing zeros
// ("0.0001", "2.5", "-3"), or scientific ("5E-5", "1.5E-7", "1E20": no "+", no leading zeros in
// the exponent) when the rounded value is below 0.0001 or has more integer digits than the
// precision. 0 gives "0". (The platform's own documentation says 0.00001; its runtime switches
// below 0.0001, and that is what this reproduces.)
std::string formatea_general(double x, int precision = 15);
// The same with the locale's decimal separator (texts shown to the user).
std::string formatea_general_sistema(double x, int precision = 15);

// The platform's Round: to the nearest integer, halves to even.
// Both throw ErrorCalculo (the platform's invalid operation) for NaN and for results outside
// the range of long long.
long long redondea_par(double x);
// The platform's Trunc: toward zero.
long long trunca(double x);
