/*
 * Checks the string list from its text form to its files, and how system colours resolve to plain
 * ones. The list is seen as lines, as name=value pairs and as a file, with text held in UTF-8 and
 * written to disk with one byte per accented letter. Bad indices throw, while failed file
 * operations return false and leave no I/O error pending.
 */
#include <gtest/gtest.h>

#include "common/archivo_texto.hpp"
#include "common/errores.hpp"
#include "ui/cadenas.hpp"
#include "ui/color.hpp"
#include "ui/tests/ayuda_ui.hpp"

namespace {

using ui::Cadenas;

class ListaCadenas : public PruebaUi {};

TEST_F(ListaCadenas, TextoSeParteEnCualquierFinDeLineaYSeUneConCrLf) {
  struct Caso {
    const char* texto;
    std::vector<std::string> lineas;
  };
  // A line end closes a line and does not open another, so "a\r\nb\r\n" gives two lines and "\r\n"
  // a single empty one; CR followed by LF counts once.
  const Caso casos[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb\rc", {"a", "b", "c"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"\r\n", {""}},
  };
  for (const auto& c : casos) {
    Cadenas l;
    l.SetText(c.texto);
    EXPECT_EQ(l.lineas(), c.lineas) << c.texto;
  }
  Cadenas l{"uno", "dos"};
  EXPECT_EQ(l.Text(), "uno\r\ndos\r\n");
}

TEST_F(ListaCadenas, IndicesFueraDeLimitesYAvisoDeCambios) {
  Cadenas l;
  int cambios = 0;
  l.OnChange = [&] { ++cambios; };
  EXPECT_EQ(l.Add("Hormigón"), 0);
  l.Insert(0, "Acero");
  // An index equal to the count is valid for Insert and appends; with three lines, 4 is the first
  // that throws.
  l.Insert(2, "Madera");
  EXPECT_EQ(l.lineas(), (std::vector<std::string>{"Acero", "Hormigón", "Madera"}));
  // The search ignores case for accented letters too.
  EXPECT_EQ(l.IndexOf("HORMIGÓN"), 1);
  EXPECT_EQ(l.IndexOf("vidrio"), -1);
  EXPECT_THROW(l[3], ErrorRango);
  EXPECT_THROW(l[-1], ErrorRango);
  EXPECT_THROW(l.Insert(4, "x"), ErrorRango);
  EXPECT_THROW(l.Delete(3), ErrorRango);
  l.Delete(0);
  EXPECT_EQ(l[0], "Hormigón");
  // One Add, two Inserts and one Delete make four; the calls that threw notified nothing.
  EXPECT_EQ(cambios, 4);
  l.Clear();
  l.Clear();  // already empty: no change
  EXPECT_EQ(cambios, 5);
}

TEST_F(ListaCadenas, ParesNombreValor) {
  Cadenas l{"Norma=EC", "sin igual", "Idioma=Español"};
  EXPECT_EQ(l.Names(0), "Norma");
  EXPECT_EQ(l.Names(1), "");
  EXPECT_EQ(l.Values("idioma"), "Español");
  EXPECT_EQ(l.Values("otro"), "");
  // The name matches whatever its case, and the whole line is rewritten, so it takes the new
  // spelling.
  l.SetValue("NORMA", "EHE");
  EXPECT_EQ(l[0], "NORMA=EHE");
  l.SetValue("Nuevo", "1");
  EXPECT_EQ(l[3], "Nuevo=1");
  l.SetValue("idioma", "");  // an empty value removes the pair
  // Three lines plus "Nuevo" made four, and removing "Idioma" leaves three.
  EXPECT_EQ(l.Count(), 3);
  EXPECT_EQ(l.Values("Idioma"), "");
}

TEST_F(ListaCadenas, CargaYGuardaComoArchivoDeTextoDelSistema) {
  Cadenas l{"Sección", "b"};
  ASSERT_TRUE(l.SaveToFile("lista.txt"));
  EXPECT_EQ(lee_bytes("lista.txt"), "Secci\xF3n\r\nb\r\n");

  // Mixed line ends and no final one: the last line still counts.
  escribe_bytes("otra.txt", "x\ny\r\n\xE1rbol");
  Cadenas m{"antes"};
  ASSERT_TRUE(m.LoadFromFile("otra.txt"));
  EXPECT_EQ(m.lineas(), (std::vector<std::string>{"x", "y", "árbol"}));

  // A missing file: false, the list unchanged and no I/O error left pending.
  EXPECT_FALSE(m.LoadFromFile("falta.txt"));
  EXPECT_EQ(m.Count(), 3);
  EXPECT_EQ(error_es_pendiente(), 0);
  EXPECT_FALSE(l.SaveToFile("no_existe\\lista.txt"));
  EXPECT_EQ(error_es_pendiente(), 0);
}

TEST(Colores, LosColoresDelSistemaSeResuelvenEnLaPaletaClara) {
  EXPECT_EQ(ui::color_plano(ui::clWindow), ui::clWhite);
  EXPECT_EQ(ui::color_plano(ui::clWindowText), ui::clBlack);
  EXPECT_EQ(ui::color_plano(ui::clBtnFace), ui::rgb(240, 240, 240));
  EXPECT_EQ(ui::color_plano(ui::clInfoBk), ui::rgb(255, 255, 225));
  EXPECT_EQ(ui::color_plano(ui::clRed), ui::clRed);  // plain colours stay
  // An index without a colour of its own in the palette resolves to black.
  EXPECT_EQ(ui::color_plano(ui::color_sistema(200)), ui::clBlack);
  EXPECT_EQ(ui::rojo(ui::clRed), 255);
  EXPECT_EQ(ui::azul(ui::clNavy), 128);
}

}  // namespace
