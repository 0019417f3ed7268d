// The small rules the writers of the report document use: the platform's date formats, the
// caption styles by tree level, the escaping of XML texts and the targets of links.

#include <gtest/gtest.h>

#include "report/documento_memoria.hpp"
#include "report/paquete_docx.hpp"

namespace {

TEST(ReglasDocumentoMemoria, FechasPiesDeFiguraYTextosXml) {
  // The platform's date formats as the cover and the footer use them (the blanks are the format's).
  EXPECT_EQ(report::formatea_fecha("d\" de \" mmmm \" de \"yyyy\"", 5, 3, 2025), "5 de  marzo  de 2025");
  EXPECT_EQ(report::formatea_fecha("d\"/\"mm\"/\"yyyy\"", 5, 3, 2025), "5/03/2025");
  EXPECT_EQ(report::formatea_fecha("dd-mmm-yy", 25, 12, 2009), "25-dic-09");

  // Caption style by tree level and parent's style code.
  const int casos[][3] = {{1, 1, 16}, {1, 4, 20}, {2, 2, 17}, {2, 5, 21},
                          {3, 3, 18}, {3, 6, 22}, {0, 0, 0},  {4, 3, 0}};
  for (const auto& c : casos) EXPECT_EQ(report::codigo_pie_figura(c[0], c[1]), c[2]) << c[0] << c[1];

  // Escaping: markup characters as entities, control characters dropped, a stray byte read as
  // its Windows-1252 character.
  EXPECT_EQ(report::escapa_xml("a<b & \"c\"\x01\x0c\tñ\xE9"), "a&lt;b &amp; &quot;c&quot;\tñé");

  // Links: by name beside the document, else a file address, percent-encoded.
  EXPECT_EQ(report::destino_vinculo("\\obra\\Memoria", "\\obra\\Memoria\\Hoja 1.xls"), "Hoja%201.xls");
  EXPECT_EQ(report::destino_vinculo("\\obra\\Memoria", "\\datos\\Medición.pdf"),
            "file:///datos/Medici%C3%B3n.pdf");
}

}  // namespace
