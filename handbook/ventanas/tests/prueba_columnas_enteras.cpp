// The whole-number columns of the section's grids, typed into as the user types into a grid: a
// part, point or bar number takes the whole numbers from 1, a bar's section 1 to 3 (start, middle,
// end), a class 0 to 4 (0: a part that is not a plate); what lies outside is refused naming the
// cell and the bounds, and the record keeps its value.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "handbook/ventanas/elu_els/frames_elu.hpp"
#include "handbook/ventanas/elu_els/resultados_elu.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/modulo_datos1.hpp"
#include "handbook/ventanas/secciones/clase_seccion.hpp"
#include "handbook/ventanas/tests/ayuda_elu.hpp"
#include "ui/aplicacion.hpp"
#include "ui/dataset.hpp"
#include "ui/dbgrid.hpp"
#include "ui/servicios.hpp"
#include "ventanas_comunes/tests/ayuda_campos_tecleados.hpp"

namespace {

using Textos = std::vector<std::string>;

class ColumnasEnteras : public PruebaELUSobre<PruebaAppArrancada> {
 protected:
  ColumnasEnteras() : PruebaELUSobre({.modulo_datos = true}) {}

  // Null comes back both when the lookup yields nothing and when the component is not a
  // ui::DataSet, so the test asserts each result before using it.
  ui::DataSet* tabla_ventana(const char* nombre) {
    return dynamic_cast<ui::DataSet*>(ventana.FindComponent(nombre));
  }
};

TEST_F(ColumnasEnteras, CadaColumnaTomaSuMagnitudYElRechazoDiceSusLimites) {
  app::TFrameELU1 tensiones;
  app::TFrameELU_2 interaccion;
  ui::DataSet clases, elu2, elu3, elu4;
  // The local datasets are handed to the application's own field definitions, so the cases
  // exercise those columns rather than copies built here. elu4 only completes the call; no case
  // types into it.
  app::crea_campos_clase_seccion(clases);
  app::define_tablas_resultado_elu(elu2, elu3, elu4);
  ui::DataSet* almas = modulo->ClientDataSetAlmas1;
  ui::DataSet* els = tabla_ventana("ClientDataSetELS1");
  ui::DataSet* puntos = tabla_ventana("ClientDataSet2");
  ui::DataSet* esbeltez = ventana.ClientDataSetLimEsb1;
  // These must hold before the loop, which dereferences each table as soon as it builds its trace
  // text.
  ASSERT_NE(els, nullptr);
  ASSERT_NE(puntos, nullptr);
  ASSERT_NE(esbeltez, nullptr);

  // The three texts are compared whole with the notice shown, so a change of wording in the
  // application has to be repeated here.
  const std::string desde_1 = "un número entero mayor o igual que 1";
  const std::string clase = "un número entero de 0 a 4";
  const std::string seccion = "un número entero de 1 a 3";
  const struct {
    ui::DataSet* tabla;
    const char* campo;
    const char* texto;
    std::string admite;  // "" when taken
  } casos[] = {
      {almas, "Parte", "12", ""},
      {almas, "Parte", "0", desde_1},
      {&clases, "Clase", "4", ""},
      {&clases, "Clase", "0", ""},
      {&clases, "Clase", "5", clase},
      {tensiones.ClientDataSetELU2, "Parte", "1", ""},
      {tensiones.ClientDataSetELU2, "Parte", "-1", desde_1},
      {tensiones.ClientDataSetELU2, "Clase", "3", ""},
      {tensiones.ClientDataSetELU3, "Parte", "0", desde_1},
      {interaccion.ClientDataSetIntNM1, "Punto", "250", ""},
      {interaccion.ClientDataSetIntNM1, "Clase (EN1993)", "-1", clase},
      {interaccion.ClientDataSetIntNM2, "Punto", "0", desde_1},
      {&elu2, "Clase", "2", ""},
      {&elu2, "Clase", "1.5", clase},
      {&elu3, "Parte", "7", ""},
      {&elu3, "Parte", "0", desde_1},
      {els, "Parte", "3", ""},
      {els, "Clase", "9", clase},
      {puntos, "Punto", "0", desde_1},
      {puntos, "Clase", "1", ""},
      {esbeltez, "Barra", "40", ""},
      {esbeltez, "Barra", "0", desde_1},
      {esbeltez, "Seccion", "3", ""},
      {esbeltez, "Seccion", "4", seccion},
  };
  auto* g = ventana.crea<ui::DBGrid>("RejillaPrueba", nullptr, 0, 0, 400, 100);
  ui::ServiciosRegistrados& registro = ui::servicios_registrados();
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.tabla->Name) + "." + c.campo + " = " + c.texto);
    ui::DataSet& t = *c.tabla;
    // Each case starts from a single record holding 2, a value inside all three ranges (from 1, 0
    // to 4, 1 to 3), so the starting value is itself valid in whichever column is tried.
    t.EmptyDataSet();
    t.Append();
    t.FieldByName(c.campo).SetAsInteger(2);
    t.Post();
    g->EnlazaConjunto(&t);
    // The column is looked up by field name because its position differs from table to table; -1
    // means the grid has no such column.
    int columna = -1;
    for (int i = 0; i < g->Columns.Count(); ++i)
      if (g->Columns[i].FieldName == c.campo) columna = i;
    // A failure here ends the whole test, not just this case, and keeps -1 from being used as a
    // column index.
    ASSERT_GE(columna, 0);

    // The register is shared by all the cases; clearing it just before typing leaves only this
    // case's notices to compare.
    registro.limpia();
    ui::despacha([&] {
      g->escribe_celda(0, columna, c.texto);
      g->confirma();
    });
    if (c.admite.empty()) {
      EXPECT_EQ(registro.avisos(), Textos{});
      // Compared as text, so "12" must read back as exactly "12", with no decimals added.
      EXPECT_EQ(t.FieldByName(c.campo).AsString(), c.texto);
    } else {
      // Exactly one notice is expected. The grid counts rows from 0 and the message from 1: "0"
      // typed into "Parte" at row 0 is refused as "Parte, fila 1".
      EXPECT_EQ(registro.avisos(),
                Textos{prueba_campos::rechazo(std::string(c.campo) + ", fila 1", c.texto,
                                              c.admite)});
      EXPECT_EQ(t.FieldByName(c.campo).AsInteger(), 2);
    }
  }
}

}  // namespace
