// 1-based character helpers over UTF-8 texts. A character is a well-formed UTF-8 sequence or a
// stray byte on its own (largo_caracter_utf8), so a text with invalid bytes is never cut inside a
// character and never read past its end. ASCII runs are walked byte by byte.

#include "common/texto.hpp"

#include <algorithm>
#include <climits>

#include "common/cp1252.hpp"

namespace {

bool es_continuacion(unsigned char c) { return (c & 0xC0) == 0x80; }

// Byte offset reached by advancing `n` characters from the byte offset `i` (the end of the text
// at most). `i` must be a character boundary.
std::size_t avanza(std::string_view s, std::size_t i, long long n) {
  while (n > 0 && i < s.size()) {
    i += static_cast<unsigned char>(s[i]) < 0x80 ? 1 : largo_caracter_utf8(s, i);
    --n;
  }
  return i;
}

// Number of characters between the boundaries `desde` and `hasta`.
int cuenta_caracteres(std::string_view s, std::size_t desde, std::size_t hasta) {
  int n = 0;
  std::size_t i = desde;
  while (i < hasta) {
    i += static_cast<unsigned char>(s[i]) < 0x80 ? 1 : largo_caracter_utf8(s, i);
    ++n;
  }
  return n;
}

// True when a character starts at byte `p` (or `p` is the end). Only a continuation byte can lie
// inside a character, and a well-formed sequence is at most 4 bytes long, so a look back of three
// bytes decides it.
bool es_frontera(std::string_view s, std::size_t p) {
  if (p == 0 || p >= s.size() || !es_continuacion(static_cast<unsigned char>(s[p]))) return true;
  std::size_t q = p;
  for (int k = 0; k < 3 && q > 0; ++k) {
    --q;
    if (!es_continuacion(static_cast<unsigned char>(s[q]))) {
      // q starts a character (a lead or ASCII byte always does); walk to p.
      while (q < p) q += largo_caracter_utf8(s, q);
      return q == p;
    }
  }
  return true;  // a stray continuation byte: a character of its own
}

// Byte offset of the first occurrence of `sub` (not empty) at or after the boundary `desde`
// that starts and ends on character boundaries; npos when there is none.
std::size_t busca(std::string_view s, std::string_view sub, std::size_t desde) {
  std::size_t p = s.find(sub, desde);
  while (p != std::string_view::npos) {
    if (es_frontera(s, p) && es_frontera(s, p + sub.size())) return p;
    p = s.find(sub, p + 1);
  }
  return std::string_view::npos;
}


// Upper case of a Windows-1252 letter (code point); anything else unchanged.
char32_t mayuscula_ansi(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;  // à..þ except ÷
  switch (c) {
    case 0xFF: return 0x178;    // ÿ Ÿ
    case 0x161: return 0x160;   // š Š
    case 0x153: return 0x152;   // œ Œ
    case 0x17E: return 0x17D;   // ž Ž
    default: return c;
  }
}

char32_t minuscula_ansi(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;  // À..Þ except ×
  switch (c) {
    case 0x178: return 0xFF;
    case 0x160: return 0x161;
    case 0x152: return 0x153;
    case 0x17D: return 0x17E;
    default: return c;
  }
}

// Applies a letter map to every 2-byte character of the text (the only ones the maps change);
// ASCII goes through the same map, everything else is copied.
template <typename Mapa>
std::string cambia_ansi(std::string_view s, Mapa mapa) {
  std::string r;
  r.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      r += static_cast<char>(mapa(c));
      ++i;
      continue;
    }
    const std::size_t largo = largo_caracter_utf8(s, i);
    if (largo == 2) {
      const char32_t cp =
          (char32_t(c & 0x1F) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3F);
      anade_utf8(r, mapa(cp));
    } else {
      r.append(s.substr(i, largo));
    }
    i += largo;
  }
  return r;
}

bool es_ascii(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

char mayuscula_ascii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

}  // namespace

int longitud(std::string_view s) { return cuenta_caracteres(s, 0, s.size()); }

std::string copia(std::string_view s, int indice, int cuenta) {
  if (cuenta <= 0) return {};
  if (indice < 1) indice = 1;
  const std::size_t inicio = avanza(s, 0, indice - 1);
  if (inicio >= s.size()) return {};
  const std::size_t fin = avanza(s, inicio, cuenta);
  return std::string(s.substr(inicio, fin - inicio));
}

std::string copia_desde(std::string_view s, int indice) { return copia(s, indice, INT_MAX); }

std::string caracter(std::string_view s, int indice) {
  if (indice < 1) return {};
  return copia(s, indice, 1);
}

int posicion(std::string_view sub, std::string_view s) { return posicion_desde(sub, s, 1); }

int posicion_desde(std::string_view sub, std::string_view s, int desde) {
  if (sub.empty() || desde < 1) return 0;
  const std::size_t inicio = avanza(s, 0, desde - 1);
  const std::size_t p = busca(s, sub, inicio);
  if (p == std::string_view::npos) return 0;
  return desde + cuenta_caracteres(s, inicio, p);
}

void inserta(std::string_view sub, std::string& s, int indice) {
  const std::size_t p = indice < 1 ? 0 : avanza(s, 0, indice - 1);
  s.insert(p, sub);
}

void borra(std::string& s, int indice, int cuenta) {
  if (indice < 1 || cuenta <= 0) return;
  const std::size_t inicio = avanza(s, 0, indice - 1);
  if (inicio >= s.size()) return;
  const std::size_t fin = avanza(s, inicio, cuenta);
  s.erase(inicio, fin - inicio);
}

std::string recorta(std::string_view s) { return recorta_derecha(recorta_izquierda(s)); }

std::string recorta_izquierda(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && static_cast<unsigned char>(s[i]) <= ' ') ++i;
  return std::string(s.substr(i));
}

std::string recorta_derecha(std::string_view s) {
  std::size_t n = s.size();
  while (n > 0 && static_cast<unsigned char>(s[n - 1]) <= ' ') --n;
  return std::string(s.substr(0, n));
}

std::string mayusculas(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = mayuscula_ascii(c);
  return r;
}

std::string minusculas(std::string_view s) {
  std::string r(s);
  for (char& c : r) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  }
  return r;
}

std::string mayusculas_ansi(std::string_view s) { return cambia_ansi(s, mayuscula_ansi); }

std::string minusculas_ansi(std::string_view s) { return cambia_ansi(s, minuscula_ansi); }

bool iguales_sin_mayusculas(std::string_view a, std::string_view b) {
  if (es_ascii(a) && es_ascii(b)) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](char x, char y) { return mayuscula_ascii(x) == mayuscula_ascii(y); });
  }
  return mayusculas_ansi(a) == mayusculas_ansi(b);
}

bool empieza_por(std::string_view s, std::string_view prefijo) {
  return s.substr(0, prefijo.size()) == prefijo && es_frontera(s, prefijo.size());
}

bool termina_en(std::string_view s, std::string_view sufijo) {
  return s.size() >= sufijo.size() && s.substr(s.size() - sufijo.size()) == sufijo &&
         es_frontera(s, s.size() - sufijo.size());
}

bool contiene(std::string_view s, std::string_view sub) {
  return !sub.empty() && busca(s, sub, 0) != std::string_view::npos;
}

std::string sustituye_todo(std::string_view s, std::string_view de, std::string_view a) {
  if (de.empty()) return std::string(s);
  std::string r;
  r.reserve(s.size());
  std::size_t i = 0;
  for (std::size_t p = busca(s, de, 0); p != std::string_view::npos; p = busca(s, de, i)) {
    r.append(s.substr(i, p - i));
    r.append(a);
    i = p + de.size();
  }
  r.append(s.substr(i));
  return r;
}

std::string sustituye_primero(std::string_view s, std::string_view de, std::string_view a) {
  if (de.empty()) return std::string(s);
  const std::size_t p = busca(s, de, 0);
  if (p == std::string_view::npos) return std::string(s);
  std::string r(s.substr(0, p));
  r.append(a);
  r.append(s.substr(p + de.size()));
  return r;
}

std::string entero_a_texto(long long n) { return std::to_string(n); }

std::string alinea_derecha(std::string_view s, int ancho) {
  const int n = longitud(s);
  std::string r;
  if (n < ancho) r.assign(static_cast<std::size_t>(ancho - n), ' ');
  r.append(s);
  return r;
}

std::string texto_visible(std::string_view texto) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string r;
  r.reserve(texto.size());
  for (const char ch : texto) {
    const auto b = static_cast<unsigned char>(ch);
    if (b < 32 || b == 127) {
      r += "\\x";
      r += kHex[b >> 4];
      r += kHex[b & 15];
    } else {
      r += ch;
    }
  }
  return r;
}
