// TEXT and LINE entities with subclass markers, byte for byte.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "dxf/archivo_dib.hpp"

namespace {

using Lineas = std::vector<std::string>;

// Each call creates salida.txt, lets one writer fill it and closes it before reading, so every
// case is compared with the output of that call alone.
class TextosLineasAcDb : public PruebaConCarpeta {
 protected:
  // The bytes that one writer call leaves in a fresh file.
  template <class Escritor>
  std::string escrito_por(Escritor escribe) {
    TArchivoTexto f;
    f.asigna("salida.txt");
    EXPECT_TRUE(f.crea());
    escribe(f);
    f.cierra();
    return lee_bytes("salida.txt");
  }
  static std::string bytes(const Lineas& lineas) {
    std::string b;
    for (const std::string& l : lineas) b += l + "\r\n";
    return b;
  }
};

}  // namespace

// The call passes the angle before the height, but the height (40) is written before the angle
// (50). The same point goes out twice, as 10/20/30 and 11/21/31, and the last two arguments become
// groups 72 and 73, the latter after a second AcDbText marker.
TEST_F(TextosLineasAcDb, TextoConYSinColor) {
  struct Caso {
    int color;
    Lineas grupo_color;
  };
  // SIN_COLOR_DXF leaves the colour group out altogether, while a negative colour such as -2 is
  // still written.
  for (const Caso& c : {Caso{SIN_COLOR_DXF, {}}, Caso{-2, {" 62", "-2"}}}) {
    int handle = 10000;
    const std::string b = escrito_por([&](TArchivoTexto& f) {
      escribe_texto_dxf_acdb(f, "1+009", c.color, 12.3456789, -0.5, 0.0, 270.0, 0.5,
                             "TEXTOS EJES REPLANTEO", "Standard", handle, 1, 2);
    });
    Lineas esperado = {"  0", "TEXT", "  5",        "10000", "330",
                       "1F",  "100",  "AcDbEntity", "  8",   "TEXTOS EJES REPLANTEO"};
    esperado.insert(esperado.end(), c.grupo_color.begin(), c.grupo_color.end());
    const Lineas resto = {"100", "AcDbText",  " 10", "12.34568", " 20", "-0.50000",
                          " 30", "0.00000",   " 40", "0.50000",  "  1", "1+009",
                          " 50", "270.00000", "  7", "Standard", " 72", "1",
                          " 11", "12.34568",  " 21", "-0.50000", " 31", "0.00000",
                          "100", "AcDbText",  " 73", "2"};
    esperado.insert(esperado.end(), resto.begin(), resto.end());
    EXPECT_EQ(b, bytes(esperado)) << "color " << c.color;
    // The handle belongs to the caller: the entity is written with the value passed in, and the
    // variable is left at the next one.
    EXPECT_EQ(handle, 10001);
  }
}

// The style decides the line type and whether its scale follows: 1 and 0 give CONTINUOUS alone, 2
// gives TRAZOS with scale 0.1, and 3 gives CONTINUOUS with that scale. The colour comes after them
// and is independent of the style.
TEST_F(TextosLineasAcDb, LineaSegunEstiloYColor) {
  struct Caso {
    int color, estilo;
    Lineas tipo_y_color;
  };
  const std::vector<Caso> casos = {
      {1, 1, {"  6", "CONTINUOUS", " 62", "1"}},
      {SIN_COLOR_DXF, 2, {"  6", "TRAZOS", " 48", "0.1"}},
      {7, 3, {"  6", "CONTINUOUS", " 48", "0.1", " 62", "7"}},
      {SIN_COLOR_DXF, 0, {"  6", "CONTINUOUS"}},
  };
  for (const Caso& c : casos) {
    int handle = 41;
    const std::string b = escrito_por([&](TArchivoTexto& f) {
      escribe_linea_dxf_acdb(f, c.color, c.estilo, 1.0, 2.5, 0.0, -3.25, 1e-7, 100.125, "Capa",
                             handle);
    });
    Lineas esperado = {"  0", "LINE", "  5", "41", "330", "1F", "100", "AcDbEntity", "  8", "Capa"};
    esperado.insert(esperado.end(), c.tipo_y_color.begin(), c.tipo_y_color.end());
    // Coordinates are rounded to five decimals, so 1e-7 comes out as 0.00000.
    const Lineas resto = {"100", "AcDbLine", " 10", "1.00000", " 20", "2.50000",  " 30", "0.00000",
                          " 11", "-3.25000", " 21", "0.00000", " 31", "100.12500"};
    esperado.insert(esperado.end(), resto.begin(), resto.end());
    EXPECT_EQ(b, bytes(esperado)) << "estilo " << c.estilo << " color " << c.color;
    EXPECT_EQ(handle, 42);
  }
}
