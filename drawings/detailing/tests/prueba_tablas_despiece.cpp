// The project tables of the detailing chain on tablas_despiece.dat (its rows worked by hand in
// tests/data/README.md): the anchorage lookups by concrete, diameter and bond position, the two
// concretes of the materials block, the laps as twice the anchorage, the half mandrel, and the
// memo lines and dialogs of a missing file, block, concrete, diameter or malformed number.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "drawings/detailing/tablas_despiece.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

using TdsLineas = std::vector<std::string>;

class TablasDespiece : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_menu_planos();
    usa_tablas();
  }
  void TearDown() override {
    reinicia_menu_planos();
    PruebaConCarpeta::TearDown();
  }
  // The fixture, with its lines changed, as both the CPA file and the point file.
  void usa_tablas(const Cambios& cambios = {}) {
    copia_fixture("tablas_despiece.dat", cambios);
    ArchivoCpa = ArchivoDatos = ruta();
  }
  std::string ruta() const { return sistema("tablas_despiece.dat"); }
};

TEST_F(TablasDespiece, AnclajePorHormigonDiametroYPosicion) {
  struct Caso {
    int hormigon, diametro;
    char posicion;
    double esperado;
  };
  const std::vector<Caso> casos = {
      {250, 12, 'S', 0.70}, {250, 12, 'I', 0.49}, {250, 8, 'I', 0.33},  {250, 25, 'S', 1.44},
      {250, 25, 'X', 1.01},  // any character but 'S' is position I
      {300, 12, 'S', 0.63},  // first row right after a one-number concrete line
      {300, 12, 'I', 0.44}, {300, 32, 'I', 1.16}, {300, 32, 'S', 1.66},
      {250, 0, 'S', 0.0},    // only asks for the concrete
  };
  for (const auto& c : casos) {
    EXPECT_DOUBLE_EQ(busca_anclaje_hormigon(c.hormigon, c.diametro, c.posicion), c.esperado)
        << c.hormigon << " " << c.diametro << c.posicion;
  }
  EXPECT_TRUE(LineasMenu.empty());
  EXPECT_TRUE(avisos().avisos.empty());
}

TEST_F(TablasDespiece, EstriboYCimentacionTomanCadaUnoSuHormigon) {
  // Line 2 "1 250 350 300": abutment 250, foundation 300.
  EXPECT_DOUBLE_EQ(lee_anclaje_estribo(16, "SUP"), 0.93);
  EXPECT_DOUBLE_EQ(lee_anclaje_estribo(16, "INF"), 0.65);
  EXPECT_DOUBLE_EQ(lee_anclaje_cimentacion(16, "SUP"), 0.83);
  EXPECT_DOUBLE_EQ(lee_anclaje_cimentacion(16, "INF"), 0.58);
  // The laps of EST and CIM bars: twice the table's anchorage.
  EXPECT_DOUBLE_EQ(lee_anclaje_estribo_doble(20, "SUP"), 2 * 1.16);
  EXPECT_DOUBLE_EQ(lee_anclaje_cimentacion_doble(20, "INF"), 2 * 0.73);
  EXPECT_TRUE(LineasMenu.empty());

  int tercero = 0, cuarto = 0, acero = 0;
  lee_materiales_despiece(tercero, cuarto, acero);
  EXPECT_EQ(tercero, 350);
  EXPECT_EQ(cuarto, 300);
  EXPECT_EQ(acero, 5100);
}

TEST_F(TablasDespiece, HormigonPorDebajoDe250SeAvisaYSeUsa) {
  usa_tablas({{"1 250 350 300", "1 200 350 175"}, {"300", "175"}});
  EXPECT_DOUBLE_EQ(lee_anclaje_cimentacion(12, "SUP"), 0.63);
  EXPECT_EQ(LineasMenu, TdsLineas{"Material cimentación no contemplado <250"});
  reinicia_menu_planos();
  EXPECT_DOUBLE_EQ(lee_anclaje_estribo(12, "SUP"), 0.0);  // no block for 200
  EXPECT_EQ(LineasMenu.front(), "Material Estribo no contemplado <250");
}

TEST_F(TablasDespiece, DiametroFueraDeSuBloqueNoSeTomaDelSiguiente) {
  // 250 has no 32 mm row; the 300 block that follows has one.
  EXPECT_DOUBLE_EQ(busca_anclaje_hormigon(250, 32, 'S'), 0.0);
  EXPECT_EQ(LineasMenu, (TdsLineas{"diametro 32No existe en " + ruta(), "32"}));
  EXPECT_EQ(avisos().textos(),
            TdsLineas{"No se encontró el anclaje requerido por el hormigón :250"});
}

TEST_F(TablasDespiece, MensajesDeLasBusquedasFallidas) {
  struct Caso {
    const char* nombre;
    Cambios cambios;
    int hormigon, diametro;
    TdsLineas memo, dialogos;
  };
  const std::string sin_400 = "No se encontró el anclaje requerido por el hormigón :400";
  const std::string sin_250 = "No se encontró el anclaje requerido por el hormigón :250";
  const std::string sin_20 = "No se encontró el anclaje requerido para el diámetro :20";
  const std::vector<Caso> casos = {
      {"hormigon ausente", {}, 400, 12, {sin_400, "12"}, {sin_400}},
      {"bloque ausente",
       {{"**ANCLAJES_TOLVEX", "**ANCLAJES"}},
       250, 12, {"Error", "Falta **ANCLAJES_TOLVEX", sin_250, "12"}, {sin_250}},
      {"numero mal escrito", {{"16 0.65 0.93", "16 0,65 0.93"}}, 250, 20, {sin_20, "20"}, {sin_20}},
  };
  for (const auto& c : casos) {
    usa_tablas(c.cambios);
    reinicia_menu_planos();
    avisos_registrados().limpia();
    EXPECT_DOUBLE_EQ(busca_anclaje_hormigon(c.hormigon, c.diametro, 'S'), 0.0) << c.nombre;
    EXPECT_EQ(LineasMenu, c.memo) << c.nombre;
    EXPECT_EQ(avisos().textos(), c.dialogos) << c.nombre;
  }
}

TEST_F(TablasDespiece, RadioDeDobladoEsMedioMandril) {
  struct Caso {
    int diametro;
    double radio;
  };
  for (const Caso& c : std::vector<Caso>{{8, 0.016}, {12, 0.024}, {16, 0.032}, {20, 0.07},
                                         {25, 0.0875}, {32, 0.112}, {0, 0.0}}) {
    EXPECT_DOUBLE_EQ(lee_radio_doblado(c.diametro), c.radio) << c.diametro;
  }
  EXPECT_TRUE(LineasMenu.empty());

  // A diameter the table lacks runs into the next keyword line.
  EXPECT_DOUBLE_EQ(lee_radio_doblado(40), 0.0);
  EXPECT_EQ(LineasMenu, (TdsLineas{"No se encontró el RADIO requerido ", "40"}));

  usa_tablas({{"**DOBLADO_TOLVEX", "**DOBLADO"}});
  reinicia_menu_planos();
  EXPECT_DOUBLE_EQ(lee_radio_doblado(12), 0.0);
  EXPECT_EQ(LineasMenu,
            (TdsLineas{"Error", "Falta **DOBLADO_TOLVEX", "No se encontró el RADIO requerido ",
                       "12"}));
}

TEST_F(TablasDespiece, ArchivoOBloqueDeMaterialesAusentes) {
  // A missing file: the dialog and 0 at once, no crash.
  ArchivoCpa = sistema("no_existe.cpa");
  EXPECT_DOUBLE_EQ(busca_anclaje_hormigon(250, 12, 'S'), 0.0);
  EXPECT_DOUBLE_EQ(lee_radio_doblado(12), 0.0);
  EXPECT_EQ(avisos().textos(), (TdsLineas{"Archivo NO encontrado :" + ruta_pantalla(ArchivoCpa),
                                          "Archivo NO encontrado :" + ruta_pantalla(ArchivoCpa)}));
  ArchivoDatos = sistema("no_existe.dat");
  avisos_registrados().limpia();
  EXPECT_DOUBLE_EQ(lee_anclaje_estribo(12, "SUP"), 0.0);
  EXPECT_EQ(avisos().textos(), TdsLineas{"Archivo NO encontrado :" + ruta_pantalla(ArchivoDatos)});
  EXPECT_DOUBLE_EQ(lee_anclaje_cimentacion(12, "SUP"), 0.0);
  int a = -1, b = -1, c = -1;
  lee_materiales_despiece(a, b, c);
  EXPECT_EQ(a + b + c, -3);

  // The materials block missing: outputs unchanged, the lookups give 0.
  usa_tablas({{"**CARACTERISTICAS_MATERIALES", "**MATERIALES"}});
  reinicia_menu_planos();
  lee_materiales_despiece(a, b, c);
  EXPECT_EQ(a + b + c, -3);
  EXPECT_DOUBLE_EQ(lee_anclaje_cimentacion(12, "SUP"), 0.0);
  EXPECT_DOUBLE_EQ(lee_anclaje_estribo(12, "SUP"), 0.0);
  EXPECT_EQ(LineasMenu, (TdsLineas{"No existe la cabecera **CARACTERISTICAS_MATERIALES",
                                   "No existe la cabecera **CARACTERISTICAS_MATERIALES", "Error",
                                   "Falta **CARACTERISTICAS_MATERIALES"}));

  // A malformed strength: the format report, 0, nothing read past it.
  usa_tablas({{"1 250 350 300", "1 25O 350 300"}});
  reinicia_menu_planos();
  EXPECT_DOUBLE_EQ(lee_anclaje_estribo(12, "SUP"), 0.0);
  EXPECT_EQ(LineasMenu, (TdsLineas{"Formato numerico no valido", "En " + ruta()}));
}

}  // namespace
