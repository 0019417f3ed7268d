// The pavilion bridge's tables: one section built from the lines of its code in a "|"-separated
// sections table and its load cases from the lines of theirs in the forces table (second field
// on); the window's "Archivos" shown the tables through queued dialog answers and stops at a
// cancelled dialog instead of loading the name the dialog still holds; a table that cannot be
// read ends the command with the file error.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "section/seccion.hpp"
#include "tools/puente_pabellon.hpp"
#include "tools/tests/ayuda_ventanas_diseno.hpp"
#include "tools/ventana_puente_pabellon.hpp"

using namespace tools;

namespace {

// Three plates of a rib section and one of a window section: width, depth, top level and shift
// of z (m), then the member.
const char* kSeccionesPabellon =
    "0.30|0.0225|0.0|0.0|COSTILLA HEB-360\r\n"
    "0.0125|0.315|0.0225|0.0|COSTILLA HEB-360\r\n"
    "0.15|0.0107|0.0|0.0|VENTANA IPE-300\r\n"
    "0.30|0.0225|0.3375|0.0|COSTILLA HEB-360\r\n";
// Load cases: name, then N, Vy, Vz, T, My, Mz.
const char* kEsfuerzosPabellon =
    "COST-1|-100|2|3|0|50|6\r\n"
    "VENT-1|-10|0|0|0|1|0\r\n"
    "COST-2|-80|1|0|0|-40|0\r\n";

class PuentePabellon : public PruebaVentanaDiseno {
 protected:
  void SetUp() override {
    PruebaVentanaDiseno::SetUp();
    escribe_bytes("secciones.txt", kSeccionesPabellon);
    escribe_bytes("esfuerzos.txt", kEsfuerzosPabellon);
  }
};

TEST_F(PuentePabellon, LaSeccionYSusCasosSeLeenDeLasLineasDeSusCodigos) {
  TSeccion s;
  lee_seccion_esfuerzos_pabellon(s, sistema("secciones.txt"), "HEB-360", sistema("esfuerzos.txt"),
                                 "COST");
  // Three plates of the rib, in table order: flange, web, flange.
  ASSERT_EQ(s.datos.num_partes, 3);
  EXPECT_NEAR(s.CalculaAreaBruta(), 2 * 0.30 * 0.0225 + 0.0125 * 0.315, 1e-12);
  // The rib's two cases, their six components from the second field.
  ASSERT_EQ(s.esfuerzos.num_esfuerzos, 2);
  EXPECT_DOUBLE_EQ(s.esfuerzos.esfuerzos[0].componentes[1], -100.0);
  EXPECT_DOUBLE_EQ(s.esfuerzos.esfuerzos[0].componentes[5], 50.0);
  EXPECT_DOUBLE_EQ(s.esfuerzos.esfuerzos[1].componentes[5], -40.0);
  EXPECT_TRUE(mensajes().empty());

  // A missing forces table is reported by its opener and leaves no cases.
  lee_seccion_esfuerzos_pabellon(s, sistema("secciones.txt"), "IPE-300", sistema("falta.txt"),
                                 "VENT");
  EXPECT_EQ(s.datos.num_partes, 1);
  EXPECT_EQ(s.esfuerzos.num_esfuerzos, 0);
  EXPECT_EQ(mensajes().size(), 1u);
}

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
  EXPECT_EQ(v.ValueListEditor1->Cells(1, 1), sistema("esfuerzos.txt"));
  EXPECT_EQ(v.RichEdit1->Lines.Count(), 3);
  EXPECT_EQ(v.RichEdit1->Font.Name, "Courier New");
  EXPECT_EQ(v.ValueListEditor1->Cells(1, 2), fila2);
  EXPECT_EQ(v.RichEdit2->Lines.Count(), 0);
  EXPECT_TRUE(mensajes().empty());

  // Both chosen: both shown, the grid hidden.
  dialogos.push_back(sistema("esfuerzos.txt"));
  dialogos.push_back(sistema("secciones.txt"));
  v.Archivos1Click();
  EXPECT_EQ(v.ValueListEditor1->Cells(1, 2), sistema("secciones.txt"));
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
  EXPECT_EQ(v.ValueListEditor1->Cells(1, 2), sistema("secciones.txt"));
}

}  // namespace
