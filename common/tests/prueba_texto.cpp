// 1-based character helpers over UTF-8 texts.

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "common/texto.hpp"

namespace {

TEST(Texto, LongitudCuentaCaracteres) {
  EXPECT_EQ(longitud(""), 0);
  EXPECT_EQ(longitud("Seccion"), 7);
  EXPECT_EQ(longitud("Sección"), 7);
  // The four characters take 2, 2, 3 and 4 bytes, so a byte count would give 11.
  EXPECT_EQ(longitud("ñÑ€😀"), 4);
  // The literal is split because a hex escape takes in every hex digit after it, and "b" is one.
  EXPECT_EQ(longitud("a\xF3" "b"), 3);  // a stray byte is one character
}

TEST(Texto, Copia) {
  struct Caso {
    std::string s;
    int indice, cuenta;
    std::string esperado;
  };
  // Indices and counts are in characters: from 2, two characters of "Añadir" are "ña", three
  // bytes. A count past the end stops at the end, and INT_MAX must not overflow when combined with
  // the index.
  const Caso casos[] = {
      {"Añadir", 2, 2, "ña"},
      {"Añadir", 1, 3, "Aña"},
      {"Añadir", 3, 100, "adir"},
      {"Añadir", 6, 1, "r"},
      {"Añadir", 7, 1, ""},
      {"Añadir", 0, 2, "Añ"},   // below 1 counts as 1, the count unchanged
      {"Añadir", -5, 1, "A"},
      {"Añadir", 2, 0, ""},
      {"Añadir", 2, -1, ""},
      {"Añadir", 1, INT_MAX, "Añadir"},
      {"", 1, 1, ""},
      {"€€€", 2, 1, "€"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(copia(c.s, c.indice, c.cuenta), c.esperado)
        << c.s << " " << c.indice << " " << c.cuenta;
  }
  EXPECT_EQ(copia_desde("Sección 2", 5), "ión 2");
  EXPECT_EQ(copia_desde("Sección", 8), "");
  // Outside 1..7 the result is an empty text, not an error.
  EXPECT_EQ(caracter("Sección", 5), "i");
  EXPECT_EQ(caracter("Sección", 6), "ó");
  EXPECT_EQ(caracter("Sección", 0), "");
  EXPECT_EQ(caracter("Sección", 8), "");
}

TEST(Texto, Posicion) {
  EXPECT_EQ(posicion("ción", "Sección"), 4);
  EXPECT_EQ(posicion("n", "Sección"), 7);
  EXPECT_EQ(posicion("S", "Sección"), 1);
  EXPECT_EQ(posicion("x", "Sección"), 0);
  // 0 means not found, and an empty search text counts as not found too.
  EXPECT_EQ(posicion("", "Sección"), 0);
  EXPECT_EQ(posicion("Sección larga", "Sección"), 0);
  EXPECT_EQ(posicion_desde("a", "ñaña", 1), 2);
  // The result counts from the start of the whole text, not from the starting index: searching
  // from 3 gives 4, not 2.
  EXPECT_EQ(posicion_desde("a", "ñaña", 3), 4);
  EXPECT_EQ(posicion_desde("a", "ñaña", 5), 0);
  // A start below 1 finds nothing; it is not raised to 1 as copia does with its index.
  EXPECT_EQ(posicion_desde("a", "ñaña", 0), 0);
  // A byte that is not UTF-8 (Windows-1252 "Ã") never matches inside "é" (C3 A9).
  EXPECT_EQ(posicion("\xC3", "é\xC3"), 2);
  EXPECT_EQ(posicion("\xA9", "é"), 0);
  EXPECT_FALSE(contiene("é", "\xC3"));
  EXPECT_FALSE(empieza_por("é", "\xC3"));
  EXPECT_FALSE(termina_en("é", "\xA9"));
  EXPECT_TRUE(termina_en("a\xA9", "\xA9"));  // a stray byte is a character of its own
}

TEST(Texto, InsertaYBorra) {
  struct Caso {
    int indice;
    std::string esperado;
  };
  // Out-of-range indices are brought to the nearest end: 9 appends to "Año", while 0 and -3 insert
  // at the front.
  const Caso inserciones[] = {{1, "-Año"}, {2, "A-ño"}, {3, "Añ-o"}, {4, "Año-"},
                              {9, "Año-"}, {0, "-Año"}, {-3, "-Año"}};
  for (const auto& c : inserciones) {
    std::string s = "Año";
    inserta("-", s, c.indice);
    EXPECT_EQ(s, c.esperado) << c.indice;
  }
  struct Borrado {
    int indice, cuenta;
    std::string esperado;
  };
  // Here an index below 1 deletes nothing, unlike in inserta. A count that runs past the end
  // deletes what is left, so {2, 10} leaves "A".
  const Borrado borrados[] = {{2, 1, "Ao"},  {1, 2, "o"},   {2, 10, "A"}, {3, 1, "Añ"},
                              {4, 1, "Año"}, {0, 1, "Año"}, {1, 0, "Año"}, {2, -1, "Año"}};
  for (const auto& c : borrados) {
    std::string s = "Año";
    borra(s, c.indice, c.cuenta);
    EXPECT_EQ(s, c.esperado) << c.indice << " " << c.cuenta;
  }
}

TEST(Texto, RecortaQuitaTodoHastaElBlanco) {
  // Control characters count as blanks, so the \x01 in the leading run does not stop the trimming,
  // nor does the \x1F at the other end.
  const std::string s = "\t\r\n \x01 Año \x1F\r\n";
  EXPECT_EQ(recorta(s), "Año");
  EXPECT_EQ(recorta_izquierda(s), "Año \x1F\r\n");
  EXPECT_EQ(recorta_derecha(s), "\t\r\n \x01 Año");
  EXPECT_EQ(recorta(" \u00A0x\u00A0 "), "\u00A0x\u00A0");  // the no-break space is kept
  EXPECT_EQ(recorta("   "), "");
  EXPECT_EQ(recorta(""), "");
}

TEST(Texto, MayusculasYMinusculas) {
  // These two change ASCII letters only: "ó" and "ñ" stay as they are. The _ansi pair below also
  // converts the accented letters.
  EXPECT_EQ(mayusculas("Sección ñ 1a"), "SECCIóN ñ 1A");
  EXPECT_EQ(minusculas("SECCIÓN Ñ 1A"), "secciÓn Ñ 1a");
  // "÷" and "×" lie 32 code points apart, like a lower and upper case pair, so shifting the whole
  // range by 32 would wrongly swap them.
  EXPECT_EQ(mayusculas_ansi("sección ñandú pingüino çàèìòù ÿ š œ ž ß µ ÷"),
            "SECCIÓN ÑANDÚ PINGÜINO ÇÀÈÌÒÙ Ÿ Š Œ Ž ß µ ÷");
  EXPECT_EQ(minusculas_ansi("SECCIÓN ÑANDÚ PINGÜINO ÇÀÈÌÒÙ Ÿ Š Œ Ž × Ω"),
            "sección ñandú pingüino çàèìòù ÿ š œ ž × Ω");
  EXPECT_EQ(mayusculas_ansi("a\xF1" "b"), "A\xF1" "B");  // a stray byte stays as it is
  EXPECT_TRUE(iguales_sin_mayusculas("Sección", "SECCIÓN"));
  EXPECT_TRUE(iguales_sin_mayusculas("abc", "ABC"));
  EXPECT_FALSE(iguales_sin_mayusculas("abc", "abd"));
  EXPECT_FALSE(iguales_sin_mayusculas("abc", "abcd"));
  // Case is ignored but accents are not: "ó" matches "Ó", never "O".
  EXPECT_FALSE(iguales_sin_mayusculas("Sección", "SECCION"));
}

TEST(Texto, PrefijosSufijosYSustituciones) {
  EXPECT_TRUE(empieza_por("**SECCION", "**"));
  EXPECT_TRUE(empieza_por("abc", ""));
  EXPECT_FALSE(empieza_por("a", "ab"));
  EXPECT_TRUE(termina_en("perfil.sec", ".sec"));
  EXPECT_FALSE(termina_en("c", "abc"));
  EXPECT_TRUE(contiene("Año 2024", "o 2"));
  // An empty text is a prefix of anything, yet contiene denies it, in line with posicion returning
  // 0.
  EXPECT_FALSE(contiene("Año", ""));
  EXPECT_EQ(sustituye_todo("1,5;2,5", ",", "."), "1.5;2.5");
  // Each replacement is final: scanning the result again would shrink "aa" to "a".
  EXPECT_EQ(sustituye_todo("aaaa", "aa", "a"), "aa");  // no overlapping
  EXPECT_EQ(sustituye_todo("ñoño", "ñ", "n"), "nono");
  EXPECT_EQ(sustituye_todo("abc", "", "x"), "abc");
  EXPECT_EQ(sustituye_primero("1.5.2", ".", ","), "1,5.2");
  EXPECT_EQ(sustituye_primero("abc", "x", "y"), "abc");
}

TEST(Texto, EnterosYAlineacion) {
  EXPECT_EQ(entero_a_texto(0), "0");
  EXPECT_EQ(entero_a_texto(-42), "-42");
  // The magnitude of LLONG_MIN does not fit in a long long, so negating it before conversion would
  // overflow.
  EXPECT_EQ(entero_a_texto(LLONG_MIN), "-9223372036854775808");
  // The width is in characters: "Año" has 3 in 4 bytes, so width 5 adds two spaces. A text wider
  // than asked is returned whole, not cut.
  EXPECT_EQ(alinea_derecha("Año", 5), "  Año");
  EXPECT_EQ(alinea_derecha("Sección", 3), "Sección");
  EXPECT_EQ(alinea_derecha("x", 0), "x");
}

TEST(Texto, TextosLargosEnTiempoLineal) {
  // A long ASCII text with the match at its end: quadratic scans would take seconds here.
  std::string s(2000000, 'a');
  s += "ñb";
  EXPECT_EQ(longitud(s), 2000002);
  EXPECT_EQ(posicion("ñb", s), 2000001);
  // size() counts bytes: two for "ñ" and one for "b".
  EXPECT_EQ(sustituye_todo(s, "a", "").size(), 3u);
  EXPECT_EQ(copia(s, 2000001, 5), "ñb");
}

}  // namespace
