#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/cp1252.hpp"
#include "common/lstcondp.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "vasmo/engine/listado_vmr.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"

namespace {

// The job of tests/data/paso_completo (two spans on four supports and a column under the far end)
// with the column's foot turned into a rotational spring of 5000 mt/m.
class ListadoVmr : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_modelo_vasmo();
    for (const char* f : {"obra.VMR", "obra.MTA", "obra1.hip"})
      copia_fixture(std::string("paso_completo/") + f);
    std::string mta = lee_bytes("obra.MTA");
    const auto p = mta.rfind("1E30\r\n");  // CTheta of the last support (node 4)
    mta.replace(p, 4, "5000");
    escribe_bytes("obra.MTA", mta);
    ArchivoVmr = sistema("obra.VMR");
    TituloObra = sistema("obra");
  }
  void TearDown() override {
    reinicia_modelo_vasmo();
    PruebaConCarpeta::TearDown();
  }
  std::vector<std::string> listado() const {
    std::vector<std::string> l;
    for (const std::string& x : lineas_host(host("obra.DAT"))) l.push_back(cp1252_a_utf8(x));
    return l;
  }
  static std::size_t linea(const std::vector<std::string>& l, const std::string& texto) {
    return std::find(l.begin(), l.end(), texto) - l.begin();
  }
};

TEST_F(ListadoVmr, NudosConCodigosDeApoyoYBarrasConAnguloEnGrados) {
  genera_listado_dat();
  const auto l = listado();
  EXPECT_EQ(l[0].substr(0, 17), "Programa VASMO - ");
  const std::size_t n = linea(l, "DEFINICION DE LOS NUDOS DE LA ESTRUCTURA");
  ASSERT_LT(n + 12, l.size());
  // Fixed (above 1e29) I, free L, elastic E; the constants' field widens to hold " 1.0E+0030".
  EXPECT_EQ(l[n + 6],
            "    1     0.00000     0.00000     III    1.0E+0030     1.0E+0030     1.0E+0030");
  EXPECT_EQ(l[n + 7],
            "    2    10.00000     0.00000     LIL    0.0E+0000     1.0E+0030     0.0E+0000");
  EXPECT_EQ(l[n + 9],
            "    4    20.00000    -5.00000     IIE    1.0E+0030     1.0E+0030     5.0E+0003");
  EXPECT_EQ(l[n + 10], "");
  const std::size_t b = linea(l, "DEFINICION DE LAS BARRAS DE LA ESTRUCTURA");
  ASSERT_LT(b + 9, l.size());
  EXPECT_EQ(l[b + 4],
            "                           [m]     [\u00DF]                           [días]");
  EXPECT_EQ(l[b + 6], "    1       1       2    10.00     0.00    1      1      1        0.00");
  // The column points down: 3π/2 rad in degrees by 3.1416 still rounds to 270.00.
  EXPECT_EQ(l[b + 8], "    3       3       4     5.00   270.00    1      1      1      100.00");
}

TEST_F(ListadoVmr, SeccionesTipoEHipotesis) {
  genera_listado_dat();
  const auto l = listado();
  for (const char* t :
       {"DEFINICION DE SECCIONES TIPO", "Sección tipo nº1", "modelo fluencia   : MC-90/EHE    ",
        "modelo retracción : CEB-90/EHE   ", "HIPOTESIS DE CARGA", "Cargas en barras:"})
    EXPECT_LT(linea(l, t), l.size()) << t;
  const std::size_t h = linea(l, "Hipótesis nº1   - Tiempo de aplicación: 28.00 días");
  ASSERT_LT(h + 8, l.size());
  EXPECT_EQ(l[h + 1], "---------------");
  EXPECT_EQ(l[h + 2], "Carga uniforme en el primer vano");
  EXPECT_EQ(l[h + 8], "     1     unif. z          2.000     0.000");
  // No node loads, settlements or support changes: their tables are left out.
  EXPECT_EQ(linea(l, "Cargas en nudos:"), l.size());
  EXPECT_EQ(linea(l, "Descenso de apoyos:"), l.size());
  EXPECT_EQ(linea(l, "Cambio en las condiciones de apoyo:"), l.size());
}

}  // namespace
