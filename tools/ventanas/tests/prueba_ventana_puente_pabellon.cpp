// The pavilion bridge's window: "Archivos" shows the tables through queued dialog answers and
// stops at a cancelled dialog instead of loading the name the dialog still holds; a table that
// cannot be read ends the command with the file error.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ruta.hpp"
#include "tools/tests/ayuda_puente_pabellon.hpp"
#include "tools/ventanas/ventana_puente_pabellon.hpp"

using namespace tools;

namespace {

TEST_F(PuentePabellon, ArchivosMuestraLasDosTablasYSeDetieneSiSeCancelaUnDialogo) {
  TPtePabellonF v;
  auto& dialogos = ui::servicios_registrados().archivos;
  const std::string fila1 = v.ValueListEditor1->Cells(1, 1);
  const std::string fila2 = v.ValueListEditor1->Cells(1, 2);

  // The first dialog cancelled: nothing is entered nor loaded, and nothing is said.
  v.Archivos1Click();
  EXPECT_EQ(v.ValueListEditor1->Cells(1, 1), fila1);
  EXPECT_EQ(v.RichEdit1->Lines.Count(), 0);
  EXPECT_TRUE(mensajes().empty());

  // The forces table chosen, the second dialog cancelled: only the first is entered and shown.
  dialogos.push_back(sistema("esfuerzos.txt"));
  v.Archivos1Click();
  EXPECT_EQ(v.ValueListEditor1->Cells(1, 1), ruta_pantalla(sistema("esfuerzos.txt")));
  EXPECT_EQ(v.RichEdit1->Lines.Count(), 3);
  EXPECT_EQ(v.RichEdit1->Font.Name, "Courier New");
  EXPECT_EQ(v.ValueListEditor1->Cells(1, 2), fila2);
  EXPECT_EQ(v.RichEdit2->Lines.Count(), 0);
  EXPECT_TRUE(mensajes().empty());

  // Both chosen: both shown, the grid hidden.
  dialogos.push_back(sistema("esfuerzos.txt"));
  dialogos.push_back(sistema("secciones.txt"));
  v.Archivos1Click();
  EXPECT_EQ(v.ValueListEditor1->Cells(1, 2), ruta_pantalla(sistema("secciones.txt")));
  EXPECT_EQ(v.RichEdit2->Lines.Count(), 4);
  EXPECT_TRUE(v.RichEdit1->Visible && v.RichEdit2->Visible);
  EXPECT_FALSE(v.StringGrid1->Visible);

  // "Tensiones una Seccion" on those rows: the grid shown, empty, and nothing said.
  v.ValueListEditor1->SetCell(1, 3, "HEB-360");
  v.ValueListEditor1->SetCell(1, 6, "COST");
  v.ensionesunaSeccion1Click();
  EXPECT_TRUE(v.StringGrid1->Visible);
  EXPECT_FALSE(v.RichEdit1->Visible || v.RichEdit2->Visible);
  EXPECT_TRUE(mensajes().empty());

  // A table that cannot be read ends the command with the file error; the row already names it.
  dialogos.push_back(sistema("no_existe.txt"));
  v.Archivos1->Click();
  const std::vector<std::string> m = mensajes();
  ASSERT_EQ(m.size(), 1u);
  EXPECT_NE(m[0].find("no_existe.txt"), std::string::npos) << m[0];
  EXPECT_EQ(v.ValueListEditor1->Cells(1, 2), ruta_pantalla(sistema("secciones.txt")));
}

}  // namespace
