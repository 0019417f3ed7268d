// The rules of the report's HTML tables: colours, alignments, blanks and escapes.

#include <gtest/gtest.h>

#include <string>

#include "report/html_tablas.hpp"

namespace {

TEST(AyudasHtml, ColoresAlineacionesEspaciosYEscapes) {
  EXPECT_EQ(color_a_html(ui::rgb(0x01, 0x02, 0xFE)), "0102FE");
  EXPECT_EQ(color_a_html(ui::clWindowText), "000000");
  std::string t = "previo";
  texto_alineacion(3, t);
  EXPECT_EQ(t, "previo");
  texto_alineacion(2, t);
  EXPECT_EQ(t, "Center");
  EXPECT_FALSE(existe_campo_en_lista("a", {}));
  EXPECT_FALSE(existe_campo_en_lista("tipo", {"Tipo"}));
  EXPECT_EQ(espacios_a_nbsp(""), "&nbsp;");
  EXPECT_EQ(espacios_a_nbsp(" a  b"), "&nbsp;a&nbsp;&nbsp;b");
  // A text that looks like a reference stays text; a character of the code page stays as it is.
  EXPECT_EQ(escapa_html("&amp; <\u00F1> \u2264 \u20AC"), "&amp;amp; &lt;\u00F1&gt; &#8804; \u20AC");
}

}  // namespace
