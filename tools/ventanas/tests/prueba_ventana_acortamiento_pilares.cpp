// The column-shortening window driven headless: the casting-time table against (i − 1)·Δt + t0
// for the window's own data and for other data, the refusals of the table's data, the reading
// of the column by "Calculo" with its messages, word for word, and the data list showing each
// row's own value where two keys differ only in case.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/acortamiento_pilares.hpp"
#include "tools/tests/ayuda_ventanas_diseno.hpp"
#include "tools/ventanas/ventana_acortamiento_pilares.hpp"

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

  // Other data, the table shrinking to them: 3 storeys 7.5 days apart from day 0; none at all.
  dato(1, "3");
  dato(3, "7.5");
  dato(4, "0");
  v.GeneraTiempos1Click();
  EXPECT_EQ(tabla(), (std::vector<std::string>{"Planta [días]|Tiempo [días]", "1|0.00", "2|7.50",
                                               "3|15.00"}));
  dato(1, "0");
  v.GeneraTiempos1Click();
  EXPECT_EQ(tabla(), (std::vector<std::string>{"Planta [días]|Tiempo [días]"}));
  EXPECT_TRUE(mensajes().empty());
}

TEST_F(AcortamientoPilares, UnDatoDeLaTablaQueNoEsNumeroSeAvisaYLaTablaQuedaComoEstaba) {
  struct Caso {
    int fila;
    std::string valor;
  };
  v.GeneraTiempos1Click();
  const std::vector<std::string> antes = tabla();
  // Storeys, Δt and t0 unreadable, a storey count with decimals and a negative one; the column
  // number (row 2) is not read by the table.
  for (const Caso& c : std::vector<Caso>{{1, "diez"}, {3, ""}, {4, "5,5"}, {1, "2.5"}, {1, "-3"}}) {
    SCOPED_TRACE(c.valor);
    TTorreAcortPilares1 otra;
    otra.FormActivate();
    otra.GeneraTiempos1Click();
    otra.ValueListEditor1->SetCell(1, c.fila, c.valor);
    mensajes();
    otra.GeneraTiempos1Click();
    EXPECT_EQ(mensajes(),
              std::vector<std::string>{"Error al Leer el Número de Plantas. Revise los datos"});
    EXPECT_EQ(otra.StringGrid1->RowCount(), 11);
  }
  dato(2, "x");
  v.GeneraTiempos1Click();
  EXPECT_EQ(tabla(), antes);
  EXPECT_TRUE(mensajes().empty());
}

TEST_F(AcortamientoPilares, CalculoLeeElPilarYAvisaCadaDatoMalYAlFinalElConjunto) {
  // The window's data read: nothing is shown and nothing computed.
  v.Calculo1Click();
  EXPECT_TRUE(mensajes().empty());

  dato(1, "muchas");
  dato(4, "");
  v.Calculo1Click();
  EXPECT_EQ(mensajes(),
            (std::vector<std::string>{"Error al Leer el número de Plantas",
                                      "Error al leer el intervalo de tiempo transcurrido entre el "
                                      "hormigonado del pilar y del forjado",
                                      "Error en la Lectura de Datos. Reviselos."}));
  dato(1, "10");
  dato(4, "5");
  dato(2, "5.5");
  dato(3, "catorce");
  v.Calculo1Click();
  EXPECT_EQ(mensajes(),
            (std::vector<std::string>{
                "Error al leer el número del pilar",
                "Error al leer el intervalo de tiempo entre el hormigonado de 2 forjados",
                "Error en la Lectura de Datos. Reviselos."}));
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
