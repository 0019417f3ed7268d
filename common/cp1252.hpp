#pragma once
// The one codec between the suite's files (Windows-1252 bytes) and its texts in memory (UTF-8).
// All 256 bytes map both ways: the five bytes that Windows-1252 leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) become the control characters U+0081 ... U+009D and go back to the same byte.

#include <cstddef>
#include <string>
#include <string_view>

// Appends the UTF-8 bytes of one code point.
void anade_utf8(std::string& s, char32_t cp);

// Windows-1252 bytes to UTF-8.
std::string cp1252_a_utf8(std::string_view bytes);
// UTF-8 to Windows-1252 bytes; a character that Windows-1252 cannot hold is written as "?".
// Invalid UTF-8 bytes are taken as Windows-1252 bytes and written unchanged.
std::string utf8_a_cp1252(std::string_view texto);
// True when the bytes are well-formed UTF-8 (no overlongs, no surrogates, nothing above U+10FFFF).
bool es_utf8_valido(std::string_view bytes);
// The text of a file's bytes: UTF-8 (without its byte-order mark) when the bytes are valid UTF-8,
// Windows-1252 otherwise.
std::string decodifica_bytes_archivo(std::string_view bytes);
// Length in bytes of the character that starts at byte `i` of a UTF-8 text: the length of a
// well-formed sequence there, or 1 for a byte that starts none (a stray byte counts as one
// character of its own). `i` must lie inside the text.
std::size_t largo_caracter_utf8(std::string_view texto, std::size_t i);
// The code point of the character that starts a UTF-8 text (a one-character code read from a
// file, say): U+0000 for an empty text; a byte that starts no well-formed sequence stands for
// itself.
char32_t primer_caracter_utf8(std::string_view texto);
