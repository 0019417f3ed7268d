// Codec between Windows-1252 bytes and UTF-8 texts.

#include <gtest/gtest.h>

#include <string>

#include "common/cp1252.hpp"

namespace {

std::string todos_los_bytes() {
  std::string s;
  for (int b = 0; b < 256; ++b) s += static_cast<char>(b);
  return s;
}

TEST(Cp1252, LosDoscientosCincuentaYSeisBytesVanYVuelven) {
  const std::string bytes = todos_los_bytes();
  const std::string texto = cp1252_a_utf8(bytes);
  EXPECT_TRUE(es_utf8_valido(texto));
  EXPECT_EQ(utf8_a_cp1252(texto), bytes);
  EXPECT_EQ(decodifica_bytes_archivo(bytes), texto);  // not UTF-8: read as Windows-1252
  // The decoded text is itself valid UTF-8, so reading it back as a file keeps it.
  EXPECT_EQ(decodifica_bytes_archivo(texto), texto);
}

TEST(Cp1252, CaracteresDeLaPaginaDeCodigos) {
  struct Caso {
    std::string byte;
    std::string utf8;
  };
  const Caso casos[] = {
      {"A", "A"},
      {"\xF1", "ñ"},
      {"\xD3", "Ó"},
      {"\xBA", "º"},
      {"\xB2", "²"},
      {"\xD8", "Ø"},
      {"\xAD", "\u00AD"},
      {"\x80", "€"},
      {"\x93", "“"},
      {"\x9F", "Ÿ"},
      {"\x8A", "Š"},
      // Undefined in Windows-1252: kept as the C1 control of the same number.
      {"\x81", "\u0081"},
      {"\x8D", "\u008D"},
      {"\x8F", "\u008F"},
      {"\x90", "\u0090"},
      {"\x9D", "\u009D"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(cp1252_a_utf8(c.byte), c.utf8) << c.utf8;
    EXPECT_EQ(utf8_a_cp1252(c.utf8), c.byte) << c.utf8;
  }
}

TEST(Cp1252, CaracteresFueraDeLaPaginaSeEscribenComoInterrogacion) {
  EXPECT_EQ(utf8_a_cp1252("α=1"), "?=1");
  EXPECT_EQ(utf8_a_cp1252("x≤y"), "x?y");
  EXPECT_EQ(utf8_a_cp1252("😀"), "?");        // four bytes, one character
  EXPECT_EQ(utf8_a_cp1252("\u0080"), "?");    // a C1 control whose byte is "€"
  EXPECT_EQ(utf8_a_cp1252("Sección €"), "Secci\xF3n \x80");
}

TEST(Cp1252, BytesNoUtf8SeEscribenSinCambio) {
  // A lone lead byte, a stray continuation byte and a truncated sequence at the end.
  EXPECT_EQ(utf8_a_cp1252("a\xF3" "b\xA9" "c\xE2\x82"), "a\xF3" "b\xA9" "c\xE2\x82");
}

TEST(Cp1252, ValidezUtf8) {
  struct Caso {
    std::string bytes;
    bool valido;
  };
  const Caso casos[] = {
      {"", true},
      {"ASCII", true},
      {"Añadir sección €", true},
      {"\xF0\x9F\x98\x80", true},
      {"\xF4\x8F\xBF\xBF", true},   // U+10FFFF
      {"Secci\xF3n", false},         // Windows-1252
      {"\xC0\xAF", false},           // overlong
      {"\xE0\x80\xAF", false},       // overlong
      {"\xED\xA0\x80", false},       // surrogate
      {"\xF4\x90\x80\x80", false},   // above U+10FFFF
      {"\xC3", false},               // truncated
      {"\x80", false},               // stray continuation
      {"\xFF", false},
  };
  for (const auto& c : casos) EXPECT_EQ(es_utf8_valido(c.bytes), c.valido) << c.bytes;
}

TEST(Cp1252, DecodificaBytesDeArchivo) {
  EXPECT_EQ(decodifica_bytes_archivo("Secci\xF3n 1\r\n"), "Sección 1\r\n");
  EXPECT_EQ(decodifica_bytes_archivo("Sección"), "Sección");
  EXPECT_EQ(decodifica_bytes_archivo("\xEF\xBB\xBFSección"), "Sección");
  // One byte that is not UTF-8 makes the whole file Windows-1252, the other bytes included.
  EXPECT_EQ(decodifica_bytes_archivo("Sección \xB0"), "SecciÃ³n °");
  EXPECT_EQ(decodifica_bytes_archivo(""), "");
}

TEST(Cp1252, LargoDeCaracter) {
  const std::string s = "aé€😀\xC3";
  EXPECT_EQ(largo_caracter_utf8(s, 0), 1u);
  EXPECT_EQ(largo_caracter_utf8(s, 1), 2u);
  EXPECT_EQ(largo_caracter_utf8(s, 3), 3u);
  EXPECT_EQ(largo_caracter_utf8(s, 6), 4u);
  EXPECT_EQ(largo_caracter_utf8(s, 10), 1u);  // truncated sequence at the end
  EXPECT_EQ(largo_caracter_utf8(s, 2), 1u);   // stray continuation byte
}

}  // namespace
