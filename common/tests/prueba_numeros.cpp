// Locale-free number parsing and formatting.

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "common/numeros.hpp"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
// A NaN is unequal even to itself, so the tests check the text or the exception it leads to and
// not the value.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(NumerosLectura, RealesValidos) {
  struct Caso {
    const char* texto;
    double valor;
  };
  // A sign, leading zeros and a point with digits on one side only are accepted. Values too small
  // for a double are read as zero, whereas those too large are refused in the next test.
  const Caso casos[] = {
      {"0", 0.0},       {"5", 5.0},          {"+5", 5.0},        {"-5", -5.0},
      {"5.", 5.0},      {".5", 0.5},         {"-.5", -0.5},      {"+.5", 0.5},
      {"2.50", 2.5},    {"1e3", 1000.0},     {"1E+3", 1000.0},   {"-1.5e-3", -0.0015},
      {"007", 7.0},     {"1.7976931348623157e308", 1.7976931348623157e308},
      {"4.9e-324", 4.9e-324},
      {"1e-400", 0.0},  // below the smallest double: reads as zero
      {"0.000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "00000000000000000000000000000000000000000000000000000000000000000000000000000000001",
       0.0},
  };
  for (const auto& c : casos) {
    // Starts at -1 so that a zero has to be written by the call.
    double v = -1;
    EXPECT_TRUE(convierte_real(c.texto, v)) << c.texto;
    EXPECT_EQ(v, c.valor) << c.texto;
  }
  double v = 1;
  ASSERT_TRUE(convierte_real("-0", v));
  // -0.0 == 0.0 holds, so only the sign bit shows that the sign was kept.
  EXPECT_TRUE(std::signbit(v));
}

TEST(NumerosLectura, RealesInvalidosNoTocanElValor) {
  // No blanks or control characters around the number, no comma, no names such as inf, no
  // hexadecimal, no digits outside ASCII, and an exponent needs digits of its own. A value too
  // large in either sign counts as invalid instead of becoming infinite.
  const char* casos[] = {"",    ".",   "+",     "-",     "1,5",   "1e",   "1e+",  "e5",
                         ".e5", "--1", "+-1",   "-+1",   " 1",    "1 ",   "1 2",  "inf",
                         "nan", "INF", "0x10",  "1.5.2", "1e5.0", "1.5a", "1e400", "-1e400",
                         "1d5", "\t1", "1\n",   "١"};
  for (const char* t : casos) {
    double v = 42;
    EXPECT_FALSE(convierte_real(t, v)) << t;
    EXPECT_EQ(v, 42) << t;
  }
}

TEST(NumerosLectura, Enteros) {
  struct Caso {
    const char* texto;
    bool ok;
    int valor;
  };
  // The full range of a 32-bit int is accepted and one step beyond it is refused. The lowest value
  // is written as a subtraction because 2147483648 does not fit in an int.
  const Caso casos[] = {
      {"0", true, 0},
      {"-3", true, -3},
      {"+3", true, 3},
      {"007", true, 7},
      {"2147483647", true, 2147483647},
      {"-2147483648", true, -2147483647 - 1},
      {"2147483648", false, 0},
      {"-2147483649", false, 0},
      {"99999999999999999999", false, 0},
      {"12.0", false, 0},
      {"1e3", false, 0},
      {"", false, 0},
      {"+", false, 0},
      {"-", false, 0},
      {"+-3", false, 0},
      {"--3", false, 0},
      {" 3", false, 0},
      {"3 ", false, 0},
      {"0x10", false, 0},
      {"$10", false, 0},
  };
  for (const auto& c : casos) {
    // None of the cases expects -1000, so finding it afterwards shows that a refused text left the
    // variable alone.
    int v = -1000;
    EXPECT_EQ(convierte_entero(c.texto, v), c.ok) << c.texto;
    EXPECT_EQ(v, c.ok ? c.valor : -1000) << c.texto;
  }
}

class NumerosSistema : public ::testing::Test {
 protected:
  // The separator is state of the whole process. Restoring the point here, even after a failed
  // assertion, keeps a test that set the comma from changing the ones that follow.
  void TearDown() override { fija_separador_decimal_sistema('.'); }
};

TEST_F(NumerosSistema, ConSeparadorPunto) {
  EXPECT_EQ(separador_decimal_sistema(), '.');
  // The system forms strip the blanks around the number, which the plain conversions refuse.
  EXPECT_EQ(convierte_real_sistema("  2.5  "), 2.5);
  EXPECT_EQ(convierte_entero_sistema(" -12 "), -12);
  double v = 7;
  // The try form reports failure by its return value and keeps the old value of v.
  EXPECT_FALSE(intenta_real_sistema("2,5", v));
  EXPECT_EQ(v, 7);
  EXPECT_TRUE(intenta_real_sistema(" -1e2", v));
  EXPECT_EQ(v, -100);
}

TEST_F(NumerosSistema, ConSeparadorComa) {
  // From here to the end of the test the comma counts both for reading and for writing in the
  // system forms.
  fija_separador_decimal_sistema(',');
  EXPECT_EQ(convierte_real_sistema(" 2,5 "), 2.5);
  EXPECT_EQ(convierte_real_sistema("-1,5E-3"), -0.0015);
  double v = 7;
  EXPECT_FALSE(intenta_real_sistema("2.5", v));  // the point is not the separator
  EXPECT_FALSE(intenta_real_sistema("1,5,0", v));
  EXPECT_EQ(v, 7);
  EXPECT_EQ(formatea_general_sistema(-2.5), "-2,5");
  EXPECT_EQ(formatea_general_sistema(1.5e-7), "1,5E-7");
  EXPECT_EQ(formatea_general(2.5), "2.5");  // the locale-free format keeps the point
  EXPECT_EQ(formatea_fijo(2.5, 1), "2.5");
}

TEST_F(NumerosSistema, ErroresDeConversion) {
  struct Caso {
    const char* texto;
    bool real;
    const char* mensaje;
  };
  // The message quotes the text as it was given, blanks included, although they are stripped for
  // the conversion. With the point as separator "1,5" is an error.
  const Caso casos[] = {
      {"abc", true, "'abc' no es un valor real válido"},
      {" 1,5 ", true, "' 1,5 ' no es un valor real válido"},
      {"", true, "'' no es un valor real válido"},
      {"1.5", false, "'1.5' no es un valor entero válido"},
      {"  ", false, "'  ' no es un valor entero válido"},
      {"2147483648", false, "'2147483648' no es un valor entero válido"},
  };
  for (const auto& c : casos) {
    // A try block instead of EXPECT_THROW, because the message is checked as well as the type.
    try {
      if (c.real) {
        convierte_real_sistema(c.texto);
      } else {
        convierte_entero_sistema(c.texto);
      }
      ADD_FAILURE() << "no exception for " << c.texto;
    } catch (const ErrorConversion& e) {
      EXPECT_STREQ(e.what(), c.mensaje);
    }
  }
}

TEST(NumerosFormato, FijoRedondeaLosEmpatesLejosDeCero) {
  struct Caso {
    double x;
    int decimales;
    const char* esperado;
  };
  // A tie is judged on the exact binary value: 0.125 is exact and goes up to 0.13, whereas 2.675
  // is stored slightly below and gives 2.67. A result of zero loses its minus sign, so -0.004
  // gives 0.00. A negative count of decimals works as 0.
  const Caso casos[] = {
      {0.125, 2, "0.13"},      {-0.125, 2, "-0.13"},    {2.5, 0, "3"},
      {3.5, 0, "4"},           {-2.5, 0, "-3"},         {0.5, 0, "1"},
      {1.005, 2, "1.00"},      // 1.005 lies below the tie
      {1.015, 2, "1.01"},      {2.675, 2, "2.67"},      // also below
      {0.375, 2, "0.38"},      {1.25, 1, "1.3"},        {1.35, 1, "1.4"},  // 1.35 lies above
      {4503599627370495.5, 0, "4503599627370496"},     // the largest tie with a fraction
      {0.0000000000000000000000000000000000000000000000000000000000000000000000000000000000001, 2,
       "0.00"},
      {1e20, 2, "100000000000000000000.00"},
      {123.456, 0, "123"},    {9.995, 2, "9.99"},      {9.9951, 2, "10.00"},
      {0.0, 3, "0.000"},       {-0.0, 2, "0.00"},       {-0.001, 2, "0.00"},
      {-0.005, 2, "-0.01"},    {-0.004, 2, "0.00"},    {7.0, -1, "7"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(formatea_fijo(c.x, c.decimales), c.esperado) << c.x << " " << c.decimales;
  }
}

TEST(NumerosFormato, FijoRedondeaLosEmpatesAlParAPeticion) {
  struct Caso {
    double x;
    int decimales;
    const char* lejos;  // the default rule
    const char* par;
  };
  // The two rules differ only when the value is an exact tie and the digit before it is even:
  // 0.125 gives 0.12 to even, but 0.375 gives 0.38 under both. With ties to even -0.5 becomes zero
  // and drops its sign.
  const Caso casos[] = {
      {0.125, 2, "0.13", "0.12"}, {0.375, 2, "0.38", "0.38"}, {2.5, 0, "3", "2"},
      {3.5, 0, "4", "4"},         {-2.5, 0, "-3", "-2"},      {-0.5, 0, "-1", "0"},
      {1.25, 1, "1.3", "1.2"},    {1.35, 1, "1.4", "1.4"},    // 1.35 lies above: no tie
      {2.675, 2, "2.67", "2.67"},  // below the tie in binary
      {9.5, 0, "10", "10"},       {10.5, 0, "11", "10"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(formatea_fijo(c.x, c.decimales), c.lejos) << c.x << " " << c.decimales;
    EXPECT_EQ(formatea_fijo(c.x, c.decimales, 0, Empate::LejosDeCero), c.lejos) << c.x;
    EXPECT_EQ(formatea_fijo(c.x, c.decimales, 0, Empate::AlPar), c.par) << c.x;
  }
  // The width applies after rounding: "-0.12" has 5 characters and gets 2 blanks.
  EXPECT_EQ(formatea_fijo(-0.125, 2, 7, Empate::AlPar), "  -0.12");
  EXPECT_EQ(formatea_fijo(kNaN, 2, 0, Empate::AlPar), "NAN");
}

TEST(NumerosFormato, FijoConAncho) {
  EXPECT_EQ(formatea_fijo(3.14159, 3, 10), "     3.142");
  EXPECT_EQ(formatea_fijo(-3.14159, 3, 6), "-3.142");
  EXPECT_EQ(formatea_fijo(-12345.678, 2, 5), "-12345.68");  // longer: written whole
  // The sign is dropped before the text is aligned, so two blanks fill the six places.
  EXPECT_EQ(formatea_fijo(-0.0001, 2, 6), "  0.00");
  EXPECT_EQ(formatea_fijo(kNaN, 2), "NAN");
  EXPECT_EQ(formatea_fijo(kInf, 2, 6), "   INF");
  EXPECT_EQ(formatea_fijo(-kInf, 2), "-INF");
  // The widest prints: 309 integer digits, and more decimals than the stack buffer holds.
  const std::string mayor = formatea_fijo(1.7976931348623157e308, 60);
  // 309 integer digits, the point and 60 decimals.
  EXPECT_EQ(mayor.size(), 309u + 1 + 60);
  EXPECT_EQ(mayor.substr(0, 6), "179769");
  // The zeros after the 5 are written out in full; the text is not cut at the digits a double
  // needs.
  EXPECT_EQ(formatea_fijo(0.5, 100), "0." + std::string("5") + std::string(99, '0'));
  // In order: the sign, 301 integer digits, the point and 80 decimals.
  EXPECT_EQ(formatea_fijo(-1e300, 80).size(), 1 + 301u + 1 + 80);
}

// Fixed notation as to_chars prints it, the exact ties (told from the binary value) rounded away
// from zero unless `al_par`: the routine the suite used before the integer road, kept here to
// compare against.
std::string fijo_de_referencia(double x, int d, bool al_par) {
  const auto imprime = [](double v, int decimales) {
    // 340 characters leave room for the 309 integer digits of the largest double and the point;
    // the decimals are added on top. to_chars writes no terminator, so the text is cut at the
    // pointer it returns.
    std::string b(static_cast<std::size_t>(340 + decimales), '\0');
    const auto r = std::to_chars(b.data(), b.data() + b.size(), v, std::chars_format::fixed, decimales);
    b.resize(static_cast<std::size_t>(r.ptr - b.data()));
    return b;
  };
  // The digits are worked out without the sign, which goes on last, once it is known whether the
  // rounded text is zero.
  const double ax = std::fabs(x);
  bool empate = false;
  if (ax != 0 && !al_par) {
    int k = 0;
    // frexp and ldexp give ax = m·2^(k-53) with m a whole number of 53 bits, so nothing is lost.
    auto m = static_cast<std::uint64_t>(std::ldexp(std::frexp(ax, &k), 53));
    const int ceros = std::countr_zero(m);
    // A value lies halfway at d decimals exactly when its lowest set bit weighs 2^-(d+1). For
    // 0.125, k = -2 and m = 2^52 with 52 zeros at the end, so -2 - 53 + 52 = -3, which is -d - 1
    // for d = 2.
    empate = k - 53 + ceros == -d - 1;
  }
  std::string s;
  if (!empate) {
    // Away from a tie the nearest text is the same under both rules. With al_par a tie also comes
    // this way and to_chars settles it to even.
    s = imprime(ax, d);
  } else {
    s = imprime(ax, d + 1);  // exact, ending in the 5 of the tie
    // Taking off the 5 leaves the text cut towards zero: "0.125" becomes "0.12". At zero decimals
    // the point is then the last character and goes too.
    s.pop_back();
    if (s.back() == '.') s.pop_back();
    std::size_t i = s.size();
    // Adds one unit to the last digit, from right to left: nines turn to 0 and the carry moves on
    // past the point. The loop stops at the first digit that is not 9, with i on it; if there is
    // none, i wraps round to npos.
    while (i-- > 0 && (s[i] == '.' || s[i] == '9'))
      if (s[i] == '9') s[i] = '0';
    // The whole text was nines, so the carry needs a new digit: 9.5 at 0 decimals goes from "9" to
    // "0" and then to "10".
    if (i == std::string::npos)
      s.insert(0, 1, '1');
    else
      ++s[i];
  }
  // A minus is written only if some digit is not zero, so -0.001 at 2 decimals gives "0.00".
  if (std::signbit(x) && s.find_first_of("123456789") != std::string::npos) s.insert(0, 1, '-');
  return s;
}

// Fixed notation gives, for every double, what that routine gave: coordinates, random bit
// patterns, exact ties and their neighbours at every number of decimals, values just under a
// decade, results of zero from negative values; appended or returned, aligned or not; and the
// value such a text reads back as.
TEST(NumerosFormato, FijoComoAntesEnMuchosValores) {
  // A fixed seed, so the random bit patterns are the same in each run and a failure can be
  // repeated.
  std::mt19937_64 azar(977);
  std::vector<double> valores;
  for (int i = -30000; i <= 30000; i += 7) valores.push_back(i / 1000.0);
  for (int i = 0; i < 30000; ++i) {
    // Taking the 64 bits as a double spreads the values over the whole range of exponents, which a
    // uniform distribution would not do. NaN and the infinities are left out because the reference
    // handles only finite numbers.
    const double v = std::bit_cast<double>(azar());
    if (std::isfinite(v)) valores.push_back(v);
  }
  std::uniform_real_distribution<double> reparto(-1e6, 1e6);
  for (int i = 0; i < 30000; ++i) valores.push_back(reparto(azar));
  std::uniform_real_distribution<double> pequeno(-1e-3, 1e-3);
  for (int i = 0; i < 5000; ++i) valores.push_back(pequeno(azar));
  // Exact ties at d decimals: odd multiples of 2^-(d+1), e.g. 0.125 at 2; and their neighbours.
  for (int d = 0; d <= 18; ++d) {
    for (std::int64_t n : {1LL, 3LL, 5LL, 19LL, 12345LL, 999999LL, 1LL << 40, (1LL << 52) - 1}) {
      // The multiples stay below 2^53, so both the cast and the scaling are exact. The neighbours
      // on either side are one step of a double away and must round as ordinary values.
      const double t = std::ldexp(static_cast<double>(n), -(d + 1));
      valores.insert(valores.end(), {t, -t, std::nextafter(t, 0.0), std::nextafter(t, 1e300)});
    }
  }
  // Just under and at decades, and the bounds of the integer road (9E18 over 10^d).
  for (double p = 1e-20; p < 1e22; p *= 10) {
    valores.insert(valores.end(), {p, std::nextafter(p, 0.0), -std::nextafter(p, 0.0), p * 0.9999999,
                                   p * 0.5, 9e18 / p, std::nextafter(9e18 / p, 0.0),
                                   std::nextafter(9e18 / p, 1e300)});
  }
  valores.insert(valores.end(), {0.0, -0.0, std::numeric_limits<double>::denorm_min(),
                                 -std::numeric_limits<double>::denorm_min(),
                                 std::numeric_limits<double>::max(), 4503599627370495.5,
                                 9007199254740993.0, 18446744073709551616.0});
  int distintos = 0;
  long long comparados = 0;
  // Counts each comparison and each difference but reports only the first ten, so a general
  // failure does not flood the output. The total is checked at the end.
  const auto compara = [&](const std::string& s, const std::string& esperado, double v, int d,
                           const char* como) {
    ++comparados;
    if (s != esperado && ++distintos <= 10)
      ADD_FAILURE() << std::hexfloat << v << " d=" << d << " " << como << ": " << s << " / "
                    << esperado;
  };
  for (const double v : valores) {
    for (int d : {0, 1, 2, 3, 4, 5, 6, 9, 12, 15, 18, 19, 25}) {
      const std::string lejos = fijo_de_referencia(v, d, false);
      const std::string par = fijo_de_referencia(v, d, true);
      compara(formatea_fijo(v, d), lejos, v, d, "lejos");
      compara(formatea_fijo(v, d, 0, Empate::AlPar), par, v, d, "par");
      if (d == 3) {
        // The reference has no width, so its text is padded to 12 places by hand; a longer one
        // stays whole.
        const std::string alineado = lejos.size() < 12 ? std::string(12 - lejos.size(), ' ') + lejos : lejos;
        compara(formatea_fijo(v, d, 12), alineado, v, d, "ancho 12");
        // The text starts with an "x" to show that the routine adds to what is there and that the
        // width counts the number alone.
        std::string anadido = "x";
        anade_fijo(anadido, v, d, 12);
        compara(anadido, "x" + alineado, v, d, "anadido");
      }
      // Reading back is checked at 0, 3 and 18 decimals only.
      if (d != 0 && d != 3 && d != 18) continue;
      double leido = 7.0, releido = 7.0;
      const bool es_numero = convierte_real(lejos, leido);
      // valor_fijo must give the value that the formatted text reads back as, without the caller
      // making that text. The bits are compared, so a -0 in place of 0 is a difference; the
      // rounded text of a small negative value has no sign and reads as +0.
      compara(valor_fijo(v, d, releido) == es_numero && std::bit_cast<std::uint64_t>(leido) ==
                      std::bit_cast<std::uint64_t>(releido)
                  ? "=" : "valor " + std::to_string(releido),
              "=", v, d, "valor leído");
    }
  }
  EXPECT_EQ(distintos, 0);
  // Guards against a sample that has shrunk. Each value gives 31 comparisons: 13 counts of
  // decimals under two rules, two more at 3 decimals and three read back. The limit therefore
  // needs about 71000 values.
  EXPECT_GT(comparados, 2200000);
}

TEST(NumerosFormato, Cientifico) {
  struct Caso {
    double x;
    const char* esperado;
  };
  // The width is fixed: one place for the sign, blank if the number is not negative, then a digit,
  // the point, 14 decimals, E, the sign of the exponent and its four digits, 23 in all. Zero has
  // no sign, even from -0.0.
  const Caso casos[] = {
      {1.5, " 1.50000000000000E+0000"},
      {-0.00123, "-1.23000000000000E-0003"},
      {0.0, " 0.00000000000000E+0000"},
      {-0.0, " 0.00000000000000E+0000"},
      {1e300, " 1.00000000000000E+0300"},
      {-1.7976931348623157e308, "-1.79769313486232E+0308"},
      {4.9e-324, " 4.94065645841247E-0324"},
      {0.1, " 1.00000000000000E-0001"},
      {123456789012345678.0, " 1.23456789012346E+0017"},
      // Exact ties at the fifteenth digit, rounded away from zero.
      {2.000000000000005, " 2.00000000000000E+0000"},  // not exact: below the tie
      {1.000000000000005, " 1.00000000000001E+0000"},  // not exact: above it
      {1000000000000002.5, " 1.00000000000000E+0015"},  // exact, but at the 17th digit
      {100000000000000.5, " 1.00000000000001E+0014"},
      {-100000000000000.5, "-1.00000000000001E+0014"},
      {999999999999999.5, " 1.00000000000000E+0015"},  // the tie carries into a new decade
      {1234567890123456768.0, " 1.23456789012346E+0018"},  // exact tie on the 10^4 place
      {2e30, " 2.00000000000000E+0030"},
  };
  for (const auto& c : casos) {
    const std::string s = formatea_cientifico(c.x);
    EXPECT_EQ(s, c.esperado) << c.x;
    EXPECT_EQ(s.size(), 23u);
  }
  // A value without digits still fills the 23 places, so columns stay aligned.
  EXPECT_EQ(formatea_cientifico(kNaN).size(), 23u);
}

// The 23-character form and the general exponent form round alike: on a large sample of values
// (coordinates of three decimals, random bit patterns, values next to a tie or a decade) they
// carry the same digits and exponent.
TEST(NumerosFormato, CientificoComoExponenteEnMuchosValores) {
  std::mt19937_64 azar(131);
  std::vector<double> valores;
  for (int i = -200000; i <= 200000; i += 7) valores.push_back(i / 1000.0);
  for (int i = 0; i < 200000; ++i) {
    const double v = std::bit_cast<double>(azar());
    if (std::isfinite(v)) valores.push_back(v);
  }
  std::uniform_real_distribution<double> reparto(-1e6, 1e6);
  for (int i = 0; i < 200000; ++i) valores.push_back(reparto(azar));
  // Exact ties at the 15th digit (16 digits ending in 5, exact below 2^53), and their neighbours;
  // values just under a decade.
  for (std::int64_t m = 1000000000000005; m < 9007199254740992; m += 7777777777777770) {
    for (int e = -20; e <= 20; ++e) {
      // Each m ends in 5, since the step is a multiple of 10, and has 16 digits. At e = 0 the
      // value is m itself, an exact tie at the fifteenth digit.
      const double t = static_cast<double>(m) * std::pow(10.0, e);
      valores.insert(valores.end(), {t, std::nextafter(t, 0.0), std::nextafter(t, 1e300)});
    }
  }
  for (double d = 1e-300; d < 1e300; d *= 10) {
    valores.insert(valores.end(), {std::nextafter(d, 0.0), std::nextafter(d * 9.99999999999999, 1e300)});
    valores.insert(valores.end(), {d * 9.999999999999995, d * 9.9999999999999949, d * 0.5});
  }
  valores.push_back(std::numeric_limits<double>::denorm_min());
  valores.push_back(std::numeric_limits<double>::max());
  // Binary fractions with 16 or 17 digits between 1E-4 and 1E15 (n + 0.5 above 1E14, n + 0.25
  // above 1E13...: exact ties at the 15th digit), with their neighbours.
  for (double n = 1e-4; n < 2e15; n *= 10) {
    for (int j = 1; j <= 24; ++j) {
      for (double i : {1.0, 3.0, 7.0}) {
        // With n near 1E14, i = 1 and j = 1 this is a whole number of 15 digits plus 0.5, hence a
        // tie. For small n the floor is 0 and the value is just i·2^-j.
        const double t = std::floor(n * 1.2345678) + std::ldexp(i, -j);
        valores.insert(valores.end(), {t, -t, std::nextafter(t, 0.0), std::nextafter(t, 1e300)});
      }
    }
  }
  int distintos = 0;
  for (const double v : valores) {
    if (v == 0) continue;
    // The general form takes 15 significant digits and at least 4 exponent digits but keeps no
    // place for the sign, so a blank is put before positive values.
    const std::string esperado = (v < 0 ? "" : " ") + formatea_exponente(v, 15, 4);
    const std::string s = formatea_cientifico(v);
    if (s != esperado && ++distintos <= 10) ADD_FAILURE() << std::hexfloat << v << ": " << s << " / " << esperado;
  }
  EXPECT_EQ(distintos, 0);
  // Keeps the agreement from resting on a sample that became too small.
  EXPECT_GT(valores.size(), 400000u);
  EXPECT_EQ(formatea_cientifico(123456789012345.5), " 1.23456789012346E+0014");  // a tie
  // The quarter is exact in binary: the digits 12345678901234.2 are followed by a 5, a tie that
  // goes up to .3.
  EXPECT_EQ(formatea_cientifico(12345678901234.25), " 1.23456789012343E+0013");
}

TEST(NumerosFormato, Exponente) {
  struct Caso {
    double x;
    int precision, digitos;
    const char* esperado;
  };
  // The precision counts significant digits, with 0 taken as 1, and the point is left out when
  // there is only one. The last number is the least count of exponent digits: 0 still writes one,
  // 9 is held to 4, and -300 takes its three although 2 were asked for. Rounding may raise the
  // exponent: 9.96 with 2 digits gives 1.0E+1.
  const Caso casos[] = {
      {0.00012, 3, 2, "1.20E-04"},  {-0.00012, 3, 2, "-1.20E-04"}, {123456, 3, 0, "1.23E+5"},
      {125000, 2, 0, "1.3E+5"},     {-125000, 2, 0, "-1.3E+5"},    {150000, 1, 3, "2E+005"},
      {0.0, 3, 2, "0.00E+00"},      {-0.0, 3, 2, "0.00E+00"},      {9.96, 2, 1, "1.0E+1"},
      {1e-300, 3, 2, "1.00E-300"},  {5.0, 0, 0, "5E+0"},           {12345, 3, 9, "1.23E+0004"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(formatea_exponente(c.x, c.precision, c.digitos), c.esperado) << c.x;
  }
}

TEST(NumerosFormato, General) {
  struct Caso {
    double x;
    const char* esperado;
  };
  // Fifteen significant digits by default, without zeros at the end. Plain notation holds while
  // the integer part fits in those digits and the value is at least 0.0001; otherwise an exponent
  // is written without plus sign or padding. The choice is made after rounding, so
  // 9999999999999999 gives 1E16.
  const Caso casos[] = {
      {0.0, "0"},
      {-0.0, "0"},
      {0.1, "0.1"},
      {2.5, "2.5"},
      {100, "100"},
      {-3, "-3"},
      {1.0 / 3.0, "0.333333333333333"},
      {2.0 / 3.0, "0.666666666666667"},
      {123456789012345.0, "123456789012345"},
      {1234567890123456.0, "1.23456789012346E15"},
      {999999999999999.0, "999999999999999"},
      {9999999999999999.0, "1E16"},
      {1e20, "1E20"},
      {-2.5e-8, "-2.5E-8"},
      {1e-6, "1E-6"},
      {1.5e-7, "1.5E-7"},
      {0.0001, "0.0001"},
      {0.00012, "0.00012"},
      {0.00005, "5E-5"},
      {0.00001, "1E-5"},
      {0.000099999999999999995, "0.0001"},  // rounds up to 0.0001 first
      {0.1 + 0.2, "0.3"},
      {1e300, "1E300"},
      {4.9e-324, "4.94065645841247E-324"},
      {kNaN, "NAN"},
      {-kInf, "-INF"},
  };
  for (const auto& c : casos) EXPECT_EQ(formatea_general(c.x), c.esperado) << c.x;
  // The second argument is the count of significant digits, not of decimals. It also sets where
  // the exponent starts: 1234 has more integer digits than the 2 allowed and becomes 1.2E3.
  EXPECT_EQ(formatea_general(3.14159, 3), "3.14");
  EXPECT_EQ(formatea_general(0.125, 2), "0.13");
  EXPECT_EQ(formatea_general(1234, 2), "1.2E3");
  EXPECT_EQ(formatea_general(1250, 2), "1.3E3");
}

TEST(NumerosRedondeo, RedondeaParYTrunca) {
  struct Caso {
    double x;
    long long par, truncado;
  };
  // Ties go to the even neighbour, and truncation goes towards zero in both signs.
  // 0.49999999999999994 must give 0: adding 0.5 and cutting would round the sum to 1. In the same
  // way 4503599627370497 is already whole and must not move.
  const Caso casos[] = {
      {0.5, 0, 0},       {1.5, 2, 1},       {2.5, 2, 2},    {-0.5, 0, 0},   {-1.5, -2, -1},
      {-2.5, -2, -2},    {2.4999, 2, 2},    {2.5001, 3, 2}, {-2.7, -3, -2}, {0.49999999999999994, 0, 0},
      {4503599627370497.0, 4503599627370497, 4503599627370497},
      {-9.2233720368547758e18, -9223372036854775807 - 1, -9223372036854775807 - 1},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(redondea_par(c.x), c.par) << c.x;
    EXPECT_EQ(trunca(c.x), c.truncado) << c.x;
  }
  // The range is not symmetric: -2^63 fits in a long long and is accepted above, but 2^63 is one
  // past the largest and throws, as do NaN and the infinities.
  for (const double x : {kNaN, kInf, -kInf, 9.2233720368547758e18, 1e300}) {
    EXPECT_THROW(redondea_par(x), ErrorCalculo) << x;
    EXPECT_THROW(trunca(x), ErrorCalculo) << x;
  }
}

// A value that is not finite never reaches a screen or a file: the message names what and why.
TEST(Numeros, ExigeFinitoDevuelveElValorONombraLaCausa) {
  EXPECT_EQ(exige_finito(-2.5, "As", "x"), -2.5);
  for (const double x : {kNaN, kInf, -kInf}) {
    // The exact sentence matters because it is put together from the two texts of the call, with a
    // full stop added at the end.
    try {
      exige_finito(x, "la armadura longitudinal", "el coeficiente gamma_c vale 0");
      ADD_FAILURE() << x;
    } catch (const ErrorCalculo& e) {
      EXPECT_STREQ(e.what(),
                   "No se puede calcular la armadura longitudinal: el coeficiente gamma_c vale 0.");
    }
  }
}

}  // namespace
