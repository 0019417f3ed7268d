// The column-shortening window driven headless: the casting-time table against (i − 1)·Δt + t0
// for the window's own data and for other data, every number of the table and of the column
// refused naming its row when it is not a number within its range (the table then empty), and
// the data list showing each row's own value where two keys differ only in case.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/acortamiento_pilares.hpp"
#include "tools/tests/ayuda_ventanas_diseno.hpp"
#include "tools/ventanas/ventana_acortamiento_pilares.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/servicios.hpp"

using namespace tools;

namespace {

class AcortamientoPilares : public PruebaVentanaDiseno {
 protected:
  void SetUp() override {
    PruebaVentanaDiseno::SetUp();
    v.FormActivate();
  }
  // Row r of the data list gets the value.
  void dato(int r, const std::string& valor) { v.ValueListEditor1->SetCell(1, r, valor); }
  // The grid's first two columns, row by row.
  std::vector<std::string> tabla() const {
    std::vector<std::string> t;
    for (int i = 0; i < v.StringGrid1->RowCount(); ++i)
      t.push_back(v.StringGrid1->Cells(0, i) + "|" + v.StringGrid1->Cells(1, i));
    return t;
  }

  TTorreAcortPilares1 v;
};

TEST_F(AcortamientoPilares, LaTablaDeTiemposDeHormigonadoSigueLaFormula) {
  // The window's own data: 10 storeys, Δt = 14, t0 = 5.
  v.GeneraTiempos1Click();
  EXPECT_EQ(tabla(), (std::vector<std::string>{"Planta [días]|Tiempo [días]", "1|5.00", "2|19.00",
                                               "3|33.00", "4|47.00", "5|61.00", "6|75.00",
                                               "7|89.00", "8|103.00", "9|117.00", "10|131.00"}));
  EXPECT_TRUE(mensajes().empty());

  // Other data, the table shrinking to them: 3 storeys 7.5 days apart from day 0.
  dato(1, "3");
  dato(3, "7.5");
  dato(4, "0");
  v.GeneraTiempos1Click();
  EXPECT_EQ(tabla(), (std::vector<std::string>{"Planta [días]|Tiempo [días]", "1|0.00", "2|7.50",
                                               "3|15.00"}));
  EXPECT_TRUE(mensajes().empty());
}

// Rows 1, 3 and 4 for the table, rows 1 to 4 for "Calculo", against the texts a careless user
// types: refused naming the row, the list marked, the table left with its headings alone.
TEST_F(AcortamientoPilares, CadaDatoSeRechazaNombrandoSuFilaYLaTablaQuedaVacia) {
  struct Caso {
    int fila;
    const char* valor;
    bool tabla;           // read by the table as well as by "Calculo"
    std::string mensaje;  // "" to check only the name
  };
  const std::vector<Caso> casos = {
      {1, "diez", true,
       "El campo \"nº Total de Plantas\" no admite \"diez\": admite un número entero de 1 a "
       "500."},
      {1, "0", true, ""},
      {1, "2.5", true, ""},
      {1, "-3", true, ""},
      {1, "1 2", true, ""},
      {3, "", true,
       "El campo \"Delta t [días]\" está vacío: admite un número mayor que 0 y no mayor que "
       "3650."},
      {3, "0", true, ""},
      {4, "5,5", true, ""},
      {4, "-1", true, ""},
      {4, "1e300", true, ""},
      {2, "5.5", false, ""},
      {2, "11", false,
       "El campo \"Planta nº\" no admite \"11\": admite un número entero de 1 a \"nº Total de "
       "Plantas\" = 10."},
  };
  for (const Caso& c : casos) {
    for (bool tabla_de_tiempos : {true, false}) {
      if (tabla_de_tiempos && !c.tabla) continue;
      SCOPED_TRACE(std::string(tabla_de_tiempos ? "GeneraTiempos" : "Calculo") + " fila " +
                   std::to_string(c.fila) + " <- \"" + c.valor + "\"");
      TTorreAcortPilares1 otra;
      otra.FormActivate();
      otra.GeneraTiempos1Click();
      ASSERT_EQ(otra.StringGrid1->RowCount(), 11);
      otra.ValueListEditor1->SetCell(1, c.fila, c.valor);
      mensajes();
      (tabla_de_tiempos ? otra.GeneraTiempos1 : otra.Calculo1)->Click();
      const std::vector<std::string> m = mensajes();
      ASSERT_EQ(m.size(), 1u);
      const std::string nombre = ui::nombre_campo(otra.ValueListEditor1->Cells(0, c.fila));
      if (!c.mensaje.empty()) {
        EXPECT_EQ(m[0], c.mensaje);
      } else {
        EXPECT_EQ(m[0].rfind("El campo \"" + nombre + "\" ", 0), 0u) << m[0];
      }
      EXPECT_TRUE(ui::campo_marcado(*otra.ValueListEditor1));
      if (tabla_de_tiempos) {
        EXPECT_EQ(otra.StringGrid1->RowCount(), 1);
      }
    }
  }
  // The column number is not read by the table; the window's own data read for the column.
  dato(2, "x");
  v.GeneraTiempos1Click();
  EXPECT_EQ(v.StringGrid1->RowCount(), 11);
  dato(2, "5");
  v.Calculo1Click();
  EXPECT_TRUE(mensajes().empty());
}

TEST_F(AcortamientoPilares, CadaFilaDeLaListaMuestraSuPropioValor) {
  // "h pilar [m]" and "H pilar [m]" differ only in case: each row keeps and shows its own value.
  EXPECT_EQ(v.ValueListEditor1->Cells(1, 6), " 0.50");
  EXPECT_EQ(v.ValueListEditor1->Cells(1, 7), " 3.00");
  dato(7, "3.20");
  EXPECT_EQ(v.ValueListEditor1->Cells(1, 6), " 0.50");
  EXPECT_EQ(v.ValueListEditor1->Cells(1, 7), "3.20");
  EXPECT_EQ(v.ValueListEditor1->Cells(0, 7), "H pilar [m] ");
}

}  // namespace
