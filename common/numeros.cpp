// Locale-free number parsing and formatting.
//
// Formatting goes through std::to_chars with a precision, which prints the exact binary value
// correctly rounded (exact ties to even) in the "C" form whatever the locale. The runtime whose
// output the suite reproduces rounds exact decimal ties away from zero instead. A tie is detected
// exactly from the binary value (es_empate); it is then printed exactly with one digit more,
// whose last digit is the 5, and rounded up by hand on the digit string.
//
// The usual numbers (fixed notation with up to 18 decimals below 9E18, the 23-character
// scientific form between 1E-4 and 1E15) take a shorter road with the same result: the value is
// m 2^e exactly, so its product by a power of ten is a whole number and a binary fraction held
// in 128 bits, and rounding that is exact.

#include "common/numeros.hpp"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "common/errores.hpp"

namespace {

char g_separador = '.';

bool es_digito(char c) { return c >= '0' && c <= '9'; }


// For a valid real text whose value from_chars could not hold: true when it is below the
// smallest subnormal (so it reads as zero), false when it is above the largest double. The two
// are hundreds of decades apart, so the sign of an estimate of the decimal exponent decides.
bool es_subdesbordamiento(std::string_view t) {
  std::size_t i = 0;
  if (t[i] == '+' || t[i] == '-') ++i;
  long long posicion = 0;  // decimal exponent of the first significant digit, before "E"
  bool hallado = false;
  long long enteros = 0;
  while (i < t.size() && es_digito(t[i])) {
    if (!hallado && t[i] != '0') hallado = true;
    if (hallado) ++enteros;
    ++i;
  }
  if (hallado) {
    posicion = enteros - 1;
  } else if (i < t.size() && t[i] == '.') {
    ++i;
    long long ceros = 0;
    while (i < t.size() && t[i] == '0') ++i, ++ceros;
    posicion = -(ceros + 1);
  }
  while (i < t.size() && t[i] != 'e' && t[i] != 'E') ++i;
  long long exp = 0;
  if (i < t.size()) {
    ++i;
    const bool negativo = t[i] == '-';
    if (t[i] == '+' || t[i] == '-') ++i;
    for (; i < t.size(); ++i) exp = std::min<long long>(exp * 10 + (t[i] - '0'), 1000000000LL);
    if (negativo) exp = -exp;
  }
  return posicion + exp < 0;
}

// Blanks (code 32) removed from both ends.
std::string_view sin_blancos(std::string_view t) {
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  return t;
}

// Text of a locale-dependent real with the system separator turned into the point; false when it
// holds a point that is not the separator.
bool normaliza_sistema(std::string_view texto, std::string& t) {
  t.assign(sin_blancos(texto));
  if (g_separador == '.') return true;
  for (char& c : t) {
    if (c == '.') return false;
    if (c == g_separador) c = '.';
  }
  return true;
}

// True when the finite value ax > 0 lies exactly halfway between two neighbouring multiples of
// 10^-d (d decimals; d < 0 rounds to tens, hundreds...). With ax = m 2^e and m odd:
// for d >= 0 the tie needs exactly d+1 decimals, which is e == -(d+1) (m 5^(d+1) then ends in 5);
// for d < 0, ax = (q + 1/2) 10^-d with q whole means e == -d-1 and 5^-d dividing m.
bool es_empate(double ax, int d) {
  int k = 0;
  const double f = std::frexp(ax, &k);  // ax = f 2^k, 0.5 <= f < 1
  auto m = static_cast<std::uint64_t>(std::ldexp(f, 53));
  int e = k - 53;
  const int ceros = std::countr_zero(m);
  m >>= ceros;
  e += ceros;
  if (e != -d - 1) return false;
  if (d >= 0) return true;
  if (-d > 22) return false;  // 5^23 exceeds every 53-bit m
  std::uint64_t p5 = 1;
  for (int j = 0; j < -d; ++j) p5 *= 5;
  return m % p5 == 0;
}

// One unit added to the last digit of a digit string (a point inside is skipped); a carry out of
// the first digit prepends a "1".
void incrementa(std::string& s) {
  for (std::size_t i = s.size(); i-- > 0;) {
    if (s[i] == '.') continue;
    if (s[i] != '9') {
      ++s[i];
      return;
    }
    s[i] = '0';
  }
  s.insert(0, 1, '1');
}

// Fixed print of ax >= 0 with d >= 0 decimals (to_chars: correctly rounded, ties to even).
std::string fijo_to_chars(double ax, int d) {
  // 309 integer digits at most, the point and the decimals: the usual widths print on the stack.
  constexpr int kPila = 400;
  if (d > kPila - 330) {
    std::string buf(static_cast<std::size_t>(330 + d), '\0');
    const auto r =
        std::to_chars(buf.data(), buf.data() + buf.size(), ax, std::chars_format::fixed, d);
    buf.resize(static_cast<std::size_t>(r.ptr - buf.data()));
    return buf;
  }
  char buf[kPila];
  const auto r = std::to_chars(buf, buf + kPila, ax, std::chars_format::fixed, d);
  return std::string(buf, r.ptr);
}

// Fixed print of ax >= 0 with d >= 0 decimals, exact ties away from zero.
std::string fijo_abs(double ax, int d) {
  if (ax == 0 || !es_empate(ax, d)) return fijo_to_chars(ax, d);
  std::string s = fijo_to_chars(ax, d + 1);  // exact: its last digit is the 5 of the tie
  s.pop_back();
  if (s.back() == '.') s.pop_back();
  incrementa(s);
  return s;
}

// Digits of ax > 0 (finite) rounded to p significant digits, ties away from zero:
// ax ~ d0.d1d2... 10^exponente, `digitos` holding exactly p digits.
struct Significativas {
  std::string digitos;
  int exponente = 0;
};

// to_chars in scientific form with p significant digits (correctly rounded, ties to even).
Significativas cientifico_to_chars(double ax, int p) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, ax, std::chars_format::scientific, p - 1);
  const std::string_view s(buf, static_cast<std::size_t>(r.ptr - buf));
  Significativas res;
  const std::size_t e = s.find('e');
  for (std::size_t i = 0; i < e; ++i) {
    if (s[i] != '.') res.digitos += s[i];
  }
  std::from_chars(s.data() + e + 1 + (s[e + 1] == '+' ? 1 : 0), s.data() + s.size(), res.exponente);
  return res;
}

Significativas redondea_significativas(double ax, int p) {
  // A tie at p digits has exactly p+1 significant digits, so printing p+1 digits shows it
  // exactly, with its own exponent E, and its tie lies p-1-E decimals from the point. (When that
  // print rounds, the value has more digits and is no tie at p digits.)
  Significativas r = cientifico_to_chars(ax, p + 1);
  if (!es_empate(ax, p - 1 - r.exponente)) return cientifico_to_chars(ax, p);
  r.digitos.pop_back();  // the 5
  incrementa(r.digitos);
  if (r.digitos.size() > static_cast<std::size_t>(p)) {  // 9.99..95 became 10.0..0
    r.digitos.pop_back();
    ++r.exponente;
  }
  return r;
}

constexpr std::uint64_t kPotencias10[20] = {1ULL,
                                            10ULL,
                                            100ULL,
                                            1000ULL,
                                            10000ULL,
                                            100000ULL,
                                            1000000ULL,
                                            10000000ULL,
                                            100000000ULL,
                                            1000000000ULL,
                                            10000000000ULL,
                                            100000000000ULL,
                                            1000000000000ULL,
                                            10000000000000ULL,
                                            100000000000000ULL,
                                            1000000000000000ULL,
                                            10000000000000000ULL,
                                            100000000000000000ULL,
                                            1000000000000000000ULL,
                                            10000000000000000000ULL};

// ax 10^k (ax finite, >= 0; 0 <= k <= 19) as its whole part and how its fraction compares with
// one half (-1 below, 0 exactly, 1 above), when the whole part is below 2^64 - 2^60; false
// otherwise. Exact: with ax = m 2^e, m 10^k fits in 128 bits.
bool producto_potencia_diez(double ax, int k, std::uint64_t& entero, int& fraccion) {
  if (ax == 0) {
    entero = 0;
    fraccion = -1;
    return true;
  }
  int b = 0;
  const double f = std::frexp(ax, &b);  // ax = f 2^b, 0.5 <= f < 1
  const auto m = static_cast<std::uint64_t>(std::ldexp(f, 53));
  const int e = b - 53;
  __extension__ using u128 = unsigned __int128;
  const u128 t = static_cast<u128>(m) * kPotencias10[k];  // below 2^117
  constexpr u128 kTope = static_cast<u128>(0xF000000000000000ULL);
  if (e >= 0) {
    if (e >= 64 || (t >> (128 - 1 - e)) != 0 || (t << e) >= kTope) return false;
    entero = static_cast<std::uint64_t>(t << e);
    fraccion = -1;
    return true;
  }
  const int s = -e;
  if (s >= 118) {  // t < 2^117 <= half of 2^s: no whole part, below one half
    entero = 0;
    fraccion = -1;
    return true;
  }
  const u128 todo = t >> s;
  if (todo >= kTope) return false;
  const u128 resto = t - (todo << s);
  const u128 mitad = static_cast<u128>(1) << (s - 1);
  entero = static_cast<std::uint64_t>(todo);
  fraccion = resto < mitad ? -1 : (resto == mitad ? 0 : 1);
  return true;
}

// The digits of q with d decimals ("0.005" for q = 5, d = 3) written at p; the end.
char* escribe_con_decimales(char* p, std::uint64_t q, int d) {
  char cifras[24];
  int n = 0;
  do {
    cifras[n++] = static_cast<char>('0' + q % 10);
    q /= 10;
  } while (q != 0);
  while (n < d + 1) cifras[n++] = '0';
  for (int i = n - 1; i >= d; --i) *p++ = cifras[i];
  if (d > 0) {
    *p++ = '.';
    for (int i = d - 1; i >= 0; --i) *p++ = cifras[i];
  }
  return p;
}

// Fixed print of x (sign included) by exact integer arithmetic, at p (room for 42 characters):
// the end, or null when x is not finite, d > 18 or the print would pass 9E18.
char* fijo_exacto(char* p, double x, int d, Empate empate) {
  const double ax = std::fabs(x);
  if (d > 18 || !(ax < 9.0e18 / static_cast<double>(kPotencias10[d]))) return nullptr;
  std::uint64_t q = 0;
  int fraccion = 0;
  if (!producto_potencia_diez(ax, d, q, fraccion)) return nullptr;
  if (fraccion > 0 || (fraccion == 0 && (empate == Empate::LejosDeCero || (q & 1) != 0))) ++q;
  if (std::signbit(x) && q != 0) *p++ = '-';  // a result of zero has no sign
  return escribe_con_decimales(p, q, d);
}

// The 15 significant digits of ax (1E-4 <= ax < 1E15), rounded with exact ties away from zero,
// as a whole number q (1E14 <= q < 1E15) and the decimal exponent of the first; false outside.
bool quince_cifras(double ax, std::uint64_t& q, int& exponente) {
  if (!(ax >= 1e-4 && ax < 1e15)) return false;
  int b = 0;
  std::frexp(ax, &b);  // 2^(b-1) <= ax < 2^b
  // floor((b - 1) log10 2) is the exponent or one below it.
  int e = static_cast<int>(std::floor((b - 1) * 0.30102999566398120));
  for (int vuelta = 0; vuelta < 3; ++vuelta) {
    const int k = 14 - e;
    if (k < 0 || k > 19) return false;
    std::uint64_t entero = 0;
    int fraccion = 0;
    if (!producto_potencia_diez(ax, k, entero, fraccion)) return false;
    if (entero >= kPotencias10[15]) {
      ++e;
      continue;
    }
    if (entero < kPotencias10[14]) {
      --e;
      continue;
    }
    q = entero + (fraccion >= 0 ? 1 : 0);
    if (q == kPotencias10[15]) {  // 9.99..95 became 10.0..0
      q = kPotencias10[14];
      ++e;
    }
    exponente = e;
    return true;
  }
  return false;
}

// "NAN", "INF", "-INF" for the values that are not finite; "" otherwise.
std::string no_finito(double x) {
  if (std::isnan(x)) return "NAN";
  if (std::isinf(x)) return x < 0 ? "-INF" : "INF";
  return {};
}

std::string alinea(std::string s, int ancho) {
  if (ancho > 0 && s.size() < static_cast<std::size_t>(ancho)) {
    s.insert(0, static_cast<std::size_t>(ancho) - s.size(), ' ');
  }
  return s;
}

std::string exponente_texto(int e, int digitos, bool con_mas) {
  std::string s = std::to_string(e < 0 ? -e : e);
  if (s.size() < static_cast<std::size_t>(digitos)) s.insert(0, digitos - s.size(), '0');
  if (e < 0) return "-" + s;
  return con_mas ? "+" + s : s;
}

// Mantissa "d.ddd" of p significant digits of |x| (x finite, not 0) and its exponent.
std::string mantisa(const Significativas& r, char separador) {
  std::string s(1, r.digitos[0]);
  if (r.digitos.size() > 1) {
    s += separador;
    s.append(r.digitos, 1);
  }
  return s;
}

std::string general(double x, int precision, char separador) {
  if (std::string s = no_finito(x); !s.empty()) return s;
  if (x == 0) return "0";
  const int p = std::clamp(precision, 1, 18);
  Significativas r = redondea_significativas(std::fabs(x), p);
  while (r.digitos.size() > 1 && r.digitos.back() == '0') r.digitos.pop_back();
  const std::string signo = x < 0 ? "-" : "";
  const int e = r.exponente;
  // The runtime's rule: scientific when the value has more integer digits than the precision
  // or is below 0.0001 (the leading digit three or more places after the point).
  if (e + 1 > p || e < -4) {
    return signo + mantisa(r, separador) + "E" + exponente_texto(e, 0, false);
  }
  const int n = static_cast<int>(r.digitos.size());
  std::string s;
  if (e < 0) {
    s = "0";
    s += separador;
    s.append(static_cast<std::size_t>(-e - 1), '0');
    s += r.digitos;
  } else if (n <= e + 1) {
    s = r.digitos;
    s.append(static_cast<std::size_t>(e + 1 - n), '0');
  } else {
    s = r.digitos.substr(0, static_cast<std::size_t>(e + 1));
    s += separador;
    s.append(r.digitos, static_cast<std::size_t>(e + 1));
  }
  return signo + s;
}

// Whole part of a real as long long; a value outside the range (NaN included) is the runtime's
// invalid operation, which ends the request.
long long a_entero(double r) {
  if (!(r >= -9223372036854775808.0 && r < 9223372036854775808.0)) {
    throw ErrorCalculo("Operación de coma flotante no válida");
  }
  return static_cast<long long>(r);
}


// Fixed notation by to_chars, for what fijo_exacto leaves (any finite or other value).
std::string fijo_general(double x, int decimales, int ancho, Empate empate) {
  if (std::string s = no_finito(x); !s.empty()) return alinea(s, ancho);
  const int d = std::max(decimales, 0);
  // to_chars already rounds exact ties to even; only the default rule needs the hand rounding.
  std::string s =
      empate == Empate::AlPar ? fijo_to_chars(std::fabs(x), d) : fijo_abs(std::fabs(x), d);
  if (std::signbit(x) && s.find_first_of("123456789") != std::string::npos) s.insert(0, 1, '-');
  return alinea(std::move(s), ancho);
}

// The 23-character scientific form by to_chars, for what quince_cifras leaves.
std::string cientifico_general(double x) {
  if (std::string s = no_finito(x); !s.empty()) return alinea(s, 23);
  if (x == 0) return " 0.00000000000000E+0000";
  // One print of 16 significant digits (correctly rounded) decides the 15 whenever its last digit
  // is not a 5: below it the value lies less than half a unit of the 15th digit above the first
  // 15 digits, above it more, so rounding those up or not is the rounding of the value itself.
  // A last 5 (a tie, or near one) takes the general path below.
  char b[48];
  const auto impreso =
      std::to_chars(b, b + sizeof b, std::fabs(x), std::chars_format::scientific, 15);
  if (b[16] != '5') {
    // b: digit, point, fifteen decimals, "e", exponent sign, two or three digits.
    char s[24] = " d.ddddddddddddddE+0000";
    s[0] = x < 0 ? '-' : ' ';
    char digitos[15];
    digitos[0] = b[0];
    std::copy(b + 2, b + 16, digitos + 1);
    int exponente = 0;
    std::from_chars(b + 19, impreso.ptr, exponente);
    if (b[18] == '-') exponente = -exponente;
    if (b[16] > '5') {
      int i = 14;
      for (; i >= 0 && digitos[i] == '9'; --i) digitos[i] = '0';
      if (i >= 0) {
        ++digitos[i];
      } else {  // 9.99..9 became 10.0..0
        digitos[0] = '1';
        ++exponente;
      }
    }
    s[1] = digitos[0];
    std::copy(digitos + 1, digitos + 15, s + 3);
    s[18] = exponente < 0 ? '-' : '+';
    int e = exponente < 0 ? -exponente : exponente;
    for (int k = 22; k >= 19; --k, e /= 10) s[k] = static_cast<char>('0' + e % 10);
    return std::string(s, 23);
  }
  const Significativas r = redondea_significativas(std::fabs(x), 15);
  return (x < 0 ? "-" : " ") + mantisa(r, '.') + "E" + exponente_texto(r.exponente, 4, true);
}

}  // namespace

bool es_real_valido(std::string_view t) {
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  std::size_t digitos = 0;
  while (i < t.size() && es_digito(t[i])) ++i, ++digitos;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && es_digito(t[i])) ++i, ++digitos;
  }
  if (digitos == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t exp = 0;
    while (i < t.size() && es_digito(t[i])) ++i, ++exp;
    if (exp == 0) return false;
  }
  return i == t.size();
}

bool convierte_real(std::string_view texto, double& valor) {
  if (!es_real_valido(texto)) return false;
  std::string_view t = texto;
  if (t.front() == '+') t.remove_prefix(1);  // from_chars takes no plus sign
  double v = 0;
  const auto r = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::general);
  if (r.ec == std::errc::result_out_of_range) {
    if (!es_subdesbordamiento(t)) return false;
    v = t.front() == '-' ? -0.0 : 0.0;
  } else if (r.ec != std::errc() || r.ptr != t.data() + t.size()) {
    return false;
  }
  valor = v;
  return true;
}

bool convierte_entero(std::string_view texto, int& valor) {
  std::string_view t = texto;
  if (!t.empty() && t.front() == '+') {
    t.remove_prefix(1);  // from_chars takes no plus sign
    if (t.empty() || !es_digito(t.front())) return false;
  }
  if (t.empty() || !(es_digito(t.front()) || t.front() == '-')) return false;
  int v = 0;
  const auto r = std::from_chars(t.data(), t.data() + t.size(), v, 10);
  if (r.ec != std::errc() || r.ptr != t.data() + t.size()) return false;
  valor = v;
  return true;
}

char separador_decimal_sistema() { return g_separador; }

void fija_separador_decimal_sistema(char separador) { g_separador = separador; }

bool intenta_real_sistema(std::string_view texto, double& valor) {
  std::string t;
  return normaliza_sistema(texto, t) && convierte_real(t, valor);
}

double exige_finito(double valor, std::string_view que, std::string_view causa) {
  if (std::isfinite(valor)) return valor;
  throw ErrorCalculo("No se puede calcular " + std::string(que) + ": " + std::string(causa) + ".");
}

double convierte_real_sistema(std::string_view texto) {
  double v = 0;
  if (!intenta_real_sistema(texto, v)) {
    throw ErrorConversion("'" + std::string(texto) + "' no es un valor real válido");
  }
  return v;
}

int convierte_entero_sistema(std::string_view texto) {
  int v = 0;
  if (!convierte_entero(sin_blancos(texto), v)) {
    throw ErrorConversion("'" + std::string(texto) + "' no es un valor entero válido");
  }
  return v;
}

std::string formatea_fijo_o_guion(double x, int decimales) {
  return std::isfinite(x) ? formatea_fijo(x, decimales) : std::string("-");
}

void anade_fijo(std::string& destino, double x, int decimales, int ancho, Empate empate) {
  char buf[48];
  if (const char* fin = fijo_exacto(buf, x, std::max(decimales, 0), empate)) {
    const auto n = static_cast<std::size_t>(fin - buf);
    if (ancho > 0 && n < static_cast<std::size_t>(ancho))
      destino.append(static_cast<std::size_t>(ancho) - n, ' ');
    destino.append(buf, n);
    return;
  }
  destino += fijo_general(x, decimales, ancho, empate);
}

bool valor_fijo(double x, int decimales, double& valor) {
  const int d = std::max(decimales, 0);
  const double ax = std::fabs(x);
  std::uint64_t q = 0;
  int fraccion = 0;
  if (d <= 18 && ax < 9.0e18 / static_cast<double>(kPotencias10[d]) &&
      producto_potencia_diez(ax, d, q, fraccion)) {
    if (fraccion >= 0) ++q;
    // q and 10^d exact: their quotient is correctly rounded, as the reading of the text is.
    if (q <= (std::uint64_t{1} << 53)) {
      const double v = static_cast<double>(q) / static_cast<double>(kPotencias10[d]);
      valor = std::signbit(x) && q != 0 ? -v : v;
      return true;
    }
  }
  return convierte_real(formatea_fijo(x, decimales), valor);
}

std::string formatea_fijo(double x, int decimales, int ancho, Empate empate) {
  std::string s;
  anade_fijo(s, x, decimales, ancho, empate);
  return s;
}
void anade_cientifico(std::string& destino, double x) {
  std::uint64_t q = 0;
  int exponente = 0;
  if (!quince_cifras(std::fabs(x), q, exponente)) {
    destino += cientifico_general(x);
    return;
  }
  char s[24] = " d.ddddddddddddddE+0000";
  s[0] = x < 0 ? '-' : ' ';
  for (int i = 16; i >= 3; --i, q /= 10) s[i] = static_cast<char>('0' + q % 10);
  s[1] = static_cast<char>('0' + q);
  s[18] = exponente < 0 ? '-' : '+';
  int e = exponente < 0 ? -exponente : exponente;
  for (int k = 22; k >= 19; --k, e /= 10) s[k] = static_cast<char>('0' + e % 10);
  destino.append(s, 23);
}

std::string formatea_cientifico(double x) {
  std::string s;
  s.reserve(23);
  anade_cientifico(s, x);
  return s;
}

std::string formatea_exponente(double x, int precision, int digitos_exponente) {
  if (std::string s = no_finito(x); !s.empty()) return s;
  const int p = std::clamp(precision, 1, 18);
  const int digitos = std::clamp(digitos_exponente, 0, 4);
  Significativas r;
  if (x == 0) {
    r.digitos.assign(static_cast<std::size_t>(p), '0');
  } else {
    r = redondea_significativas(std::fabs(x), p);
  }
  return (x < 0 ? "-" : "") + mantisa(r, '.') + "E" + exponente_texto(r.exponente, digitos, true);
}

std::string formatea_general(double x, int precision) { return general(x, precision, '.'); }

std::string formatea_general_sistema(double x, int precision) {
  return general(x, precision, g_separador);
}

long long redondea_par(double x) {
  if (std::isnan(x)) return a_entero(x);
  double t = std::trunc(x);
  const double f = x - t;  // exact
  const double paso = x < 0 ? -1.0 : 1.0;
  if (std::fabs(f) > 0.5 || (std::fabs(f) == 0.5 && std::fmod(t, 2.0) != 0)) t += paso;
  return a_entero(t);
}

long long trunca(double x) { return a_entero(std::trunc(x)); }
