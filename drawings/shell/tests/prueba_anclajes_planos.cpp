// The anchorage lookup of the pier and deck drawing programs on a small "**ANCLAJES_TOLVEX"
// written per test: the two positions, a diameter of 0, a diameter missing from its concrete's
// block (the block ends at the next concrete's line, also when that line holds one number), the
// memo lines of a missing file, header, concrete or diameter, and the table read once per file.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "drawings/shell/anclajes_planos.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

using AnpLineas = std::vector<std::string>;

// Concrete 250 with rows 8, 12 and 20; concrete 300 on a line of its own, its first row 16 with
// its second length on the next line.
const char* const kAnpTabla =
    "Proyecto\r\n"
    "**ANCLAJES_TOLVEX\r\n"
    "250 HA-25\r\n"
    "8 0.33 0.47\r\n"
    "12 0.40 0.55\r\n"
    "20 0.81 1.16\r\n"
    "300\r\n"
    "16 0.58\r\n"
    "   0.83\r\n"
    "32 1.16 1.66\r\n"
    "**DOBLADO_TOLVEX\r\n"
    "12 0.048\r\n";

class AnclajesPlanos : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_menu_planos();
    usa_tabla(kAnpTabla);
  }
  void TearDown() override {
    reinicia_menu_planos();
    PruebaConCarpeta::TearDown();
  }
  void usa_tabla(const std::string& bytes) {
    escribe_bytes("obra.cpa", bytes);
    ArchivoCpa = sistema("obra.cpa");
    reinicia_menu_planos();
  }
};

TEST_F(AnclajesPlanos, LongitudPorPosicionYSoloHormigon) {
  struct Caso {
    int hormigon, diametro;
    char posicion;
    double esperada;
  };
  const std::vector<Caso> casos = {
      {250, 12, 'S', 0.55}, {250, 12, 'I', 0.40}, {250, 8, 'S', 0.47},
      {250, 20, 'S', 1.16},
      {300, 16, 'S', 0.83},  // first row after a one-number concrete line, wrapped
      {300, 32, 'I', 1.16}, {250, 0, 'S', 0.0}, {300, 0, 'I', 0.0},
  };
  for (const auto& c : casos) {
    EXPECT_DOUBLE_EQ(busca_anclaje_diametro(c.hormigon, c.diametro, c.posicion), c.esperada)
        << c.hormigon << " " << c.diametro << c.posicion;
  }
  EXPECT_TRUE(LineasMenu.empty());
}

TEST_F(AnclajesPlanos, ElBloqueTerminaEnElHormigonSiguiente) {
  // 250 has no 16 or 32 mm row; the 300 block has both. Neither is taken from it.
  for (int d : {16, 32}) {
    reinicia_menu_planos();
    EXPECT_DOUBLE_EQ(busca_anclaje_diametro(250, d, 'S'), 0.0) << d;
    EXPECT_EQ(LineasMenu,
              AnpLineas{"No se encontró el anclaje del diámetro :" + std::to_string(d)});
  }
  // At the end of the last block the next keyword line ends it too.
  reinicia_menu_planos();
  EXPECT_DOUBLE_EQ(busca_anclaje_diametro(300, 12, 'S'), 0.0);
  EXPECT_EQ(LineasMenu, AnpLineas{"No se encontró el anclaje del diámetro :12"});
}

TEST_F(AnclajesPlanos, MensajesDeArchivoCabeceraHormigonYDiametro) {
  const std::string sin_250 = "No se encontró el anclaje requerido por el hormigón :250";
  struct Caso {
    const char* nombre;
    std::string bytes;
    int hormigon;
    AnpLineas memo;
  };
  const std::vector<Caso> casos = {
      {"hormigon ausente", kAnpTabla, 400,
       {"No se encontró el anclaje requerido por el hormigón :400"}},
      {"cabecera ausente", "Proyecto\r\n**ANCLAJES\r\n250\r\n12 0.40 0.55\r\n", 250,
       {"Error", "Falta **ANCLAJES_TOLVEX", sin_250}},
      {"campo no numerico antes del hormigon",
       "**ANCLAJES_TOLVEX\r\nHA 250\r\n250\r\n12 0.4 0.5\r\n", 250, {sin_250}},
      {"fin dentro del bloque", "**ANCLAJES_TOLVEX\r\n250\r\n8 0.33 0.47\r\n", 250,
       {"No se encontró el anclaje del diámetro :12"}},
      {"fila cortada al final", "**ANCLAJES_TOLVEX\r\n250\r\n12 0.40", 250,
       {"No se encontró el anclaje del diámetro :12"}},
      {"longitud mal escrita", "**ANCLAJES_TOLVEX\r\n250\r\n12 0,40 0.55\r\n", 250,
       {"No se encontró el anclaje del diámetro :12"}},
  };
  for (const auto& c : casos) {
    usa_tabla(c.bytes);
    EXPECT_DOUBLE_EQ(busca_anclaje_diametro(c.hormigon, 12, 'S'), 0.0) << c.nombre;
    EXPECT_EQ(LineasMenu, c.memo) << c.nombre;
  }
  EXPECT_TRUE(avisos().avisos.empty());

  // A missing file: the dialog and 0, no crash.
  ArchivoCpa = sistema("no_existe.cpa");
  reinicia_menu_planos();
  EXPECT_DOUBLE_EQ(busca_anclaje_diametro(250, 12, 'S'), 0.0);
  EXPECT_EQ(ultimo_aviso(), "Archivo NO encontrado :" + ruta_pantalla(ArchivoCpa));
  EXPECT_TRUE(LineasMenu.empty());
}

TEST_F(AnclajesPlanos, LaTablaSeLeeUnaVezPorArchivoYSeReleeAlCambiar) {
  const auto aperturas = [] { return estadisticas_archivos().aperturas; };
  const long long antes = aperturas();
  EXPECT_DOUBLE_EQ(busca_anclaje_diametro(250, 12, 'S'), 0.55);
  EXPECT_DOUBLE_EQ(busca_anclaje_diametro(300, 16, 'S'), 0.83);
  EXPECT_DOUBLE_EQ(busca_anclaje_diametro(400, 12, 'S'), 0.0);
  EXPECT_DOUBLE_EQ(busca_anclaje_diametro(250, 16, 'S'), 0.0);
  EXPECT_EQ(aperturas() - antes, 1);
  EXPECT_EQ(LineasMenu, (AnpLineas{"No se encontró el anclaje requerido por el hormigón :400",
                                   "No se encontró el anclaje del diámetro :16"}));
  // The same missing diameter again, as for every bar of a position: no second line.
  EXPECT_DOUBLE_EQ(busca_anclaje_diametro(250, 16, 'I'), 0.0);
  EXPECT_EQ(LineasMenu.size(), 2u);

  // Another file named: read. The same file written again: read again.
  escribe_bytes("otra.cpa", "**ANCLAJES_TOLVEX\r\n250\r\n12 0.41 0.56\r\n");
  ArchivoCpa = sistema("otra.cpa");
  EXPECT_DOUBLE_EQ(busca_anclaje_diametro(250, 12, 'S'), 0.56);
  escribe_bytes("otra.cpa", "**ANCLAJES_TOLVEX\r\n250\r\n12 0.42 0.575\r\n");
  EXPECT_DOUBLE_EQ(busca_anclaje_diametro(250, 12, 'S'), 0.575);
  EXPECT_DOUBLE_EQ(busca_anclaje_diametro(250, 12, 'I'), 0.42);
  EXPECT_EQ(aperturas() - antes, 3);
  // Dropped at a program's start: read again.
  olvida_tabla_anclajes_planos();
  EXPECT_DOUBLE_EQ(busca_anclaje_diametro(250, 12, 'I'), 0.42);
  EXPECT_EQ(aperturas() - antes, 4);

  // A missing header is reported at every lookup, the concrete it leaves without anchorages once
  // a run (not once a bar); a file that does not open is tried again, with its dialog each time.
  usa_tabla("Proyecto\r\n250\r\n12 0.40 0.55\r\n");
  for (int i = 0; i < 2; ++i) busca_anclaje_diametro(250, 12, 'S');
  const std::string sin_250 = "No se encontró el anclaje requerido por el hormigón :250";
  EXPECT_EQ(LineasMenu, (AnpLineas{"Error", "Falta **ANCLAJES_TOLVEX", sin_250, "Error",
                                   "Falta **ANCLAJES_TOLVEX"}));
  ArchivoCpa = sistema("no_existe.cpa");
  avisos_registrados().limpia();
  for (int i = 0; i < 2; ++i) EXPECT_DOUBLE_EQ(busca_anclaje_diametro(250, 12, 'S'), 0.0);
  EXPECT_EQ(avisos().textos(), (AnpLineas{"Archivo NO encontrado :" + ruta_pantalla(ArchivoCpa),
                                          "Archivo NO encontrado :" + ruta_pantalla(ArchivoCpa)}));
}

}  // namespace
