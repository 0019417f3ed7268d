// Listing headers, margins and rules of the calculation programs' listings.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "common/archivo_texto.hpp"
#include "common/cp1252.hpp"
#include "common/errores.hpp"
#include "common/listados.hpp"
#include "common/tests/ayuda_pruebas.hpp"

namespace {

// Fixture for the tests that compare a whole listing. The callable writes to an open file, and the
// file is closed before its bytes are read back, so the comparison sees the finished listing.
class Listados : public PruebaConCarpeta {
 protected:
  // Runs `escribe` on a fresh listing file and returns what it holds, as UTF-8.
  template <class F>
  std::string escribe_y_lee(F escribe) {
    TArchivoTexto f;
    f.asigna(sistema("listado.txt"));
    // EXPECT and not ASSERT: the fatal form contains a bare return, which does not compile in a
    // function that returns a string.
    EXPECT_TRUE(f.crea());
    escribe(f);
    f.cierra();
    // The accented literals of the tests are UTF-8, so the bytes of the listing are converted
    // before they are compared.
    return cp1252_a_utf8(lee_bytes("listado.txt"));
  }
};

TEST_F(Listados, CabeceraSinObraEscribeCuatroLineasSangradas) {
  const std::string texto =
      escribe_y_lee([](TArchivoTexto& f) { escribe_cabecera_listado(f, "", 11, 5); });
  // The margin of 5 goes before the three written lines. The edition line has 12 more blanks,
  // which put its bar at index 17, under the bar of the module line (5 + 12).
  EXPECT_EQ(texto,
            "     " + LineaOrganizacion + "\r\n" +
                "     Zizizodu RAp|Módulo DIdOD - Cálculo de Estructuras mixtas bijácenas\r\n"
                "                 |ED 2.81 - 12.11.2009 - \r\n"
                "\r\n");
}

TEST_F(Listados, CodigoSinModuloDejaSuSangriaEnLaLineaDeEdicion) {
  // Codes inside or at the ends of the gaps in the table, the first one past it, and a negative
  // one.
  for (int codigo : {4, 13, 19, 27, -1}) {
    const std::string texto = escribe_y_lee([codigo](TArchivoTexto& f) {
      escribe_cabecera_listado(f, "", codigo, 5, "3.0", "1.1.2020");
    });
    // Without a module text its margin is still written, but not its line break. The edition line
    // therefore starts with 5 + 5 blanks before its own 12.
    EXPECT_EQ(texto, "     " + LineaOrganizacion + "\r\n" + "          " +
                         "            |ED 3.0 - 1.1.2020 - \r\n\r\n")
        << "código " << codigo;
  }
}

TEST_F(Listados, LasLineasDeModuloSeEscribenEnterasConElSeparadorEnLaColumna13) {
  // The codes the suite uses, and the blanks at the end that the texts keep.
  EXPECT_EQ(linea_modulo_listado(0),
            "Zizizodu RAp|Módulo DEz0 - Replanteo de estructuras viarias -");
  EXPECT_EQ(linea_modulo_listado(5), "Zizizodu RAp|Módulo RUdCR - Pruebas de Carga ");
  EXPECT_EQ(linea_modulo_listado(24),
            "Zizizodu RA |Módulo DUVor - Cálculo de Cimentaciones Aisladas");
  for (int codigo = 0; codigo <= 30; ++codigo) {
    const std::string linea = linea_modulo_listado(codigo);
    const bool tiene =
        codigo <= 3 || (codigo >= 5 && codigo <= 12) || (codigo >= 20 && codigo <= 26);
    EXPECT_EQ(!linea.empty(), tiene) << "código " << codigo;
    if (tiene) {
      // Index 12 is column 13. The name "Zizizodu RA " keeps a blank at its end to fill the 12
      // characters before the bar.
      EXPECT_EQ(linea.find('|'), 12u) << "código " << codigo;
    }
  }
}

TEST_F(Listados, CabeceraConObraAnadeTituloFechaYHora) {
  const std::string texto = escribe_y_lee(
      [](TArchivoTexto& f) { escribe_cabecera_listado(f, "Puente sobre el río", 24, 0); });
  // Date and time change with the run, so only their shape is checked. regex_match must cover the
  // whole text, so an extra line at either end fails too.
  const std::regex forma(
      "Zizizodu - [^\r\n]*\r\n"
      "Zizizodu RA \\|Módulo DUVor - Cálculo de Cimentaciones Aisladas\r\n"
      "            \\|ED 2\\.81 - 12\\.11\\.2009 - \r\n"
      "\r\n"
      "Puente sobre el río\r\n"
      "\r\n"
      "Fecha: [0-3][0-9]/[01][0-9]/[0-9]{4}\r\n"
      "Hora:  [0-2][0-9]:[0-5][0-9]:[0-6][0-9]\r\n");
  EXPECT_TRUE(std::regex_match(texto, forma)) << texto;
}

TEST_F(Listados, CabeceraDeMuros) {
  const std::string texto = escribe_y_lee([](TArchivoTexto& f) {
    escribe_cabecera_muros(f, "Obra: Muro 1", "MUROS", "Encaje, cálculo y dibujo de muros");
  });
  EXPECT_EQ(texto, "     " + LineaOrganizacion + " - Programa MUROS\r\n" +
                       "     Encaje, cálculo y dibujo de muros\r\n"
                       "\r\n"
                       "     Obra: Muro 1\r\n"
                       "\r\n");
}

TEST_F(Listados, BlancosYSubrayado) {
  struct Caso {
    int n;
    std::string esperado;
  };
  // The two calls share a line of 79 columns: n blanks and then 79 - n dashes, so 5 gives 74
  // dashes and 78 gives one. From 79 on there are no dashes, and the blanks are not cut.
  const Caso casos[] = {
      {5, "     " + std::string(74, '-') + "\r\n"}, {0, std::string(79, '-') + "\r\n"},
      {78, std::string(78, ' ') + "-\r\n"},         {79, std::string(79, ' ') + "\r\n"},
      {90, std::string(90, ' ') + "\r\n"},
  };
  for (const Caso& c : casos) {
    const std::string texto = escribe_y_lee([&c](TArchivoTexto& f) {
      escribe_blancos(f, c.n);
      subraya_linea(f, c.n);
    });
    EXPECT_EQ(texto, c.esperado) << "n = " << c.n;
  }
  EXPECT_EQ(escribe_y_lee([](TArchivoTexto& f) { escribe_blancos(f, -3); }), "");
}

TEST_F(Listados, EscribirEnUnArchivoCerradoLanzaLaExcepcionDeES) {
  TArchivoTexto f;
  // Only the name is assigned. The file is not created or opened, so the first write has to fail.
  f.asigna(sistema("cerrado.txt"));
  EXPECT_THROW(escribe_cabecera_listado(f, "", 1, 5), ErrorES);
  EXPECT_THROW(subraya_linea(f, 0), ErrorES);
}

TEST_F(Listados, LosProcedimientosVaciosNoHacenNada) {
  procedimiento_vacio_zir(3);
  procedimiento_vacio_texto("x");
  EXPECT_TRUE(avisos().avisos.empty());
}

}  // namespace
