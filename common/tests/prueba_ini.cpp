/*
 * Checks how single values are read from and written to INI files in a scratch folder. The tests
 * compare the file's exact bytes after a write, and plant raw bytes before a read, so layout and
 * encoding are tested as well as values. The last test covers the pending I/O error, state shared
 * between calls.
 */
#include <string>

#include "common/archivo_texto.hpp"
#include "common/ini.hpp"
#include "common/tests/ayuda_pruebas.hpp"

using PruebaIni = PruebaConCarpeta;

TEST_F(PruebaIni, IdaYVueltaSinDistinguirMayusculas) {
  EXPECT_TRUE(escribe_valor_ini("conf.ini", "General", "Idioma", "Español"));
  EXPECT_EQ(lee_bytes("conf.ini"), "[General]\r\nIdioma=Espa\xf1ol\r\n");
  EXPECT_EQ(lee_valor_ini("CONF.INI", "GENERAL", "idioma"), "Español");
  EXPECT_EQ(lee_valor_ini(sistema("conf.ini"), "general", "IDIOMA"), "Español");

  EXPECT_TRUE(escribe_valor_ini("conf.ini", "general", "IDIOMA", "Inglés"));  // replaces
  EXPECT_TRUE(escribe_valor_ini("conf.ini", "Rutas", "Obras", "D:\\OBRAS\\"));
  EXPECT_TRUE(escribe_valor_ini("conf.ini", "GENERAL", "Unidades", "kN"));
  // A new key joins the end of its section, before the blank line. The replaced key keeps the
  // spelling already in the file.
  EXPECT_EQ(lee_bytes("conf.ini"),
            "[General]\r\nIdioma=Ingl\xe9s\r\nUnidades=kN\r\n\r\n[Rutas]\r\nObras=D:\\OBRAS\\\r\n");
  EXPECT_EQ(lee_valor_ini("conf.ini", "rutas", "obras"), "D:\\OBRAS\\");
}

TEST_F(PruebaIni, ReglasDeLectura) {
  escribe_bytes("l.ini",
                "[Acero]\r\n"
                "; comentario=no\r\n"
                "  S275 =  275 | 410  \r\n"
                "Vacia=\r\n"
                "Citada=\" con blancos \"\r\n"
                "Igual=a=b\r\n"
                "sin igual\r\n"
                "s275=segunda\r\n"
                "[ Otra ]\n"
                "S275=otra\n");
  struct Caso {
    const char* seccion;
    const char* clave;
    const char* valor;
  };
  // A comment line never matches as a key, and only the first equals sign splits, so "Igual=a=b"
  // gives "a=b".
  const Caso casos[] = {
      {"ACERO", "s275", "275 | 410"},  // blanks around key and value trimmed; first key wins
      {"Acero", "Vacia", ""},          {"Acero", "Citada", " con blancos "},
      {"Acero", "Igual", "a=b"},       {"Otra", "S275", "otra"},
      {"Acero", "falta", "def"},       {"Falta", "S275", "def"},
      {"Acero", "; comentario", "def"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(lee_valor_ini("l.ini", c.seccion, c.clave, "def"), c.valor) << c.clave;
  EXPECT_EQ(lee_valor_ini("falta.ini", "Acero", "S275"), "");
}

TEST_F(PruebaIni, EscrituraConservaLasDemasLineas) {
  escribe_bytes("e.ini",
                "; cabecera\r\n"
                "[A]\r\n"
                "x = 1\r\n"
                "\r\n"
                "[B]\r\n"
                "y=2\r\n");
  EXPECT_TRUE(escribe_valor_ini("e.ini", "a", "Z", "3"));
  EXPECT_TRUE(escribe_valor_ini("e.ini", "A", "X", "10"));
  // The rewritten line loses its blanks: "x = 1" becomes "x=10".
  EXPECT_EQ(lee_bytes("e.ini"),
            "; cabecera\r\n[A]\r\nx=10\r\nZ=3\r\n\r\n[B]\r\ny=2\r\n");
}

TEST_F(PruebaIni, NoDejaErroresPendientes) {
  fija_error_es(5);
  EXPECT_EQ(lee_valor_ini("falta.ini", "A", "x"), "");
  EXPECT_FALSE(escribe_valor_ini("nohay\\e.ini", "A", "x", "1"));
  // The earlier 5 outlives both calls; reading it here clears it, so the next check sees only the
  // later read.
  EXPECT_EQ(resultado_es(), 5);
  EXPECT_EQ(lee_valor_ini("nohay\\e.ini", "A", "x"), "");
  EXPECT_EQ(resultado_es(), 0);
}
