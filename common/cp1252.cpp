// Codec between Windows-1252 bytes and UTF-8 texts.

#include "common/cp1252.hpp"

#include <array>
#include <cstdint>
#include <cstring>

namespace {

// Code points of the bytes 0x80..0x9F; the five bytes that Windows-1252 leaves undefined map to
// the C1 control character of the same number, so that every byte survives a round trip.
constexpr std::array<char16_t, 32> kAlto = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

bool es_continuacion(unsigned char c) { return (c & 0xC0) == 0x80; }


// Code point of the well-formed sequence of `largo` bytes at `i`.
char32_t decodifica(std::string_view s, std::size_t i, std::size_t largo) {
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
  switch (largo) {
    case 1: return b(0);
    case 2: return (char32_t(b(0) & 0x1F) << 6) | (b(1) & 0x3F);
    case 3: return (char32_t(b(0) & 0x0F) << 12) | (char32_t(b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    default:
      return (char32_t(b(0) & 0x07) << 18) | (char32_t(b(1) & 0x3F) << 12) |
             (char32_t(b(2) & 0x3F) << 6) | (b(3) & 0x3F);
  }
}

// The Windows-1252 byte of a code point, or -1 when the code page has none.
int byte_cp1252(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  for (int k = 0; k < 32; ++k) {
    if (kAlto[k] == cp) return 0x80 + k;
  }
  return -1;
}

}  // namespace

std::size_t largo_caracter_utf8(std::string_view s, std::size_t i) {
  const auto c = static_cast<unsigned char>(s[i]);
  if (c < 0x80) return 1;
  const std::size_t resto = s.size() - i - 1;
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
  if (c >= 0xC2 && c <= 0xDF) {
    return resto >= 1 && es_continuacion(b(1)) ? 2 : 1;
  }
  if (c >= 0xE0 && c <= 0xEF) {
    if (resto < 2) return 1;
    // E0 excludes overlongs, ED excludes the surrogates.
    const unsigned char min = c == 0xE0 ? 0xA0 : 0x80;
    const unsigned char max = c == 0xED ? 0x9F : 0xBF;
    return b(1) >= min && b(1) <= max && es_continuacion(b(2)) ? 3 : 1;
  }
  if (c >= 0xF0 && c <= 0xF4) {
    if (resto < 3) return 1;
    // F0 excludes overlongs, F4 everything above U+10FFFF.
    const unsigned char min = c == 0xF0 ? 0x90 : 0x80;
    const unsigned char max = c == 0xF4 ? 0x8F : 0xBF;
    return b(1) >= min && b(1) <= max && es_continuacion(b(2)) && es_continuacion(b(3)) ? 4 : 1;
  }
  return 1;
}

std::string cp1252_a_utf8(std::string_view bytes) {
  std::string s;
  s.reserve(bytes.size() + bytes.size() / 8);
  for (const char ch : bytes) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x80) {
      s += ch;
    } else if (c < 0xA0) {
      anade_utf8(s, kAlto[c - 0x80]);
    } else {
      anade_utf8(s, c);
    }
  }
  return s;
}

std::string utf8_a_cp1252(std::string_view texto) {
  std::string s;
  s.reserve(texto.size());
  std::size_t i = 0;
  while (i < texto.size()) {
    // A run of ASCII bytes is the same in both encodings: copied at once (listings and band files
    // are almost all ASCII).
    std::size_t fin = i;
    // Eight bytes at a time while none has its high bit set.
    while (fin + 8 <= texto.size()) {
      std::uint64_t ocho = 0;
      std::memcpy(&ocho, texto.data() + fin, 8);
      if ((ocho & 0x8080808080808080ULL) != 0) break;
      fin += 8;
    }
    while (fin < texto.size() && static_cast<unsigned char>(texto[fin]) < 0x80) ++fin;
    if (fin > i) {
      s.append(texto, i, fin - i);
      i = fin;
      continue;
    }
    const std::size_t largo = largo_caracter_utf8(texto, i);
    if (largo == 1) {
      s += texto[i];  // not UTF-8: already a Windows-1252 byte
    } else {
      const int b = byte_cp1252(decodifica(texto, i, largo));
      s += b < 0 ? '?' : static_cast<char>(b);
    }
    i += largo;
  }
  return s;
}

bool es_utf8_valido(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    if (static_cast<unsigned char>(bytes[i]) < 0x80) {
      ++i;
      continue;
    }
    const std::size_t largo = largo_caracter_utf8(bytes, i);
    if (largo == 1) return false;
    i += largo;
  }
  return true;
}

std::string decodifica_bytes_archivo(std::string_view bytes) {
  if (!es_utf8_valido(bytes)) return cp1252_a_utf8(bytes);
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  if (bytes.substr(0, 3) == kBom) bytes.remove_prefix(3);
  return std::string(bytes);
}

void anade_utf8(std::string& s, char32_t cp) {
  if (cp < 0x80) {
    s += static_cast<char>(cp);
  } else if (cp < 0x800) {
    s += static_cast<char>(0xC0 | (cp >> 6));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    s += static_cast<char>(0xE0 | (cp >> 12));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (cp >> 18));
    s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

char32_t primer_caracter_utf8(std::string_view texto) {
  if (texto.empty()) return U'\0';
  const auto b0 = static_cast<unsigned char>(texto[0]);
  const std::size_t n = largo_caracter_utf8(texto, 0);
  if (b0 < 0x80 || n == 1) return b0;
  char32_t cp = b0 & (n == 4 ? 0x07 : n == 3 ? 0x0F : 0x1F);
  for (std::size_t i = 1; i < n; ++i) cp = (cp << 6) | (static_cast<unsigned char>(texto[i]) & 0x3F);
  return cp;
}
