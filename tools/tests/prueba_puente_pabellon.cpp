// The pavilion bridge's tables: one section built from the lines of its code in a "|"-separated
// sections table and its load cases from the lines of theirs in the forces table (second field
// on).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "section/seccion.hpp"
#include "tools/puente_pabellon.hpp"
#include "tools/tests/ayuda_puente_pabellon.hpp"

using namespace tools;

namespace {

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

}  // namespace
