// The deformation-plane history of one section of one element: hand-made phase tables of a
// three-node model gathered into <model>-Nudo-<n>-Sec-<s>.PlDefTot (only the element's lines of
// that section, each with its phase; a missing phase in the middle ends the gathering), and the
// window's refusals of the number given, with their messages word for word.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/envolventes_nl.hpp"
#include "tools/evolucion_plano_deformacion.hpp"
#include "tools/tests/ayuda_ventanas_diseno.hpp"
#include "tools/ventana_plano_deformacion.hpp"

using namespace tools;

namespace {

// Three nodes, two bars, no sections.
const char* kModeloPlano =
    "Plano de deformacion\r\n[NUDOS M]\r\nK 0.0 0.0 0 1\r\nK 0.0 3.0 0 2\r\nK 4.0 3.0 0 3\r\n\r\n"
    "[BARRAS]\r\nI 1 2 0 1\r\nI 2 3 0 2\r\n\r\n[APOYOS]\r\nL B B B 0 1\r\n\r\n[SECCIONES]\r\n\r\n";

// A phase table: a head as the analysis writes it, then element, section and plane values, with
// element 3 section 2 on its second row (and element 13 and section 23 as near misses).
std::string pld_tabla(int fase) {
  const std::string f = std::to_string(fase);
  std::string t = "ESFUERZOS Y PLANO DE DEFORMACIÓN TOTAL TRAS FASE DE CARGA " + f + "\r\n";
  t += "Barra   Sec      N       M\r\n";
  t += "    3    1    -10.00 " + f + ".00\r\n";
  t += "    3    2    -20.00 " + f + ".50\r\n";
  t += "   13    2    -30.00 0.00\r\n";
  t += "    3   23    -40.00 0.00\r\n";
  return t;
}

class PlanoDeformacion : public PruebaVentanaDiseno {
 protected:
  void SetUp() override {
    PruebaVentanaDiseno::SetUp();
    escribe_bytes("M.xmat", kModeloPlano);
    BaseModeloNL = sistema("M");
    CarpetaModeloNL = sistema() + "\\";
    ArchivoModeloNL = sistema("M.xmat");
  }
  void TearDown() override {
    BaseModeloNL.clear();
    CarpetaModeloNL.clear();
    ArchivoModeloNL.clear();
    PruebaVentanaDiseno::TearDown();
  }
  void fases(std::initializer_list<int> numeros) {
    for (int k : numeros) escribe_bytes("M.Fase" + std::to_string(k) + ".PlDefTot", pld_tabla(k));
  }
};

TEST_F(PlanoDeformacion, LasFasesSeReunenEnOrdenHastaLaPrimeraQueFalta) {
  // Phases 1, 2 and 4: the missing third ends the gathering before the fourth.
  fases({1, 2, 4});
  EXPECT_EQ(nombre_evolucion_plano_deformacion(sistema("M"), 3, 2),
            sistema("M-Nudo-3-Sec-2.PlDefTot"));
  EXPECT_EQ(genera_evolucion_plano_deformacion(sistema("M"), 3, 2), 2);
  EXPECT_EQ(lineas_host(host("M-Nudo-3-Sec-2.PlDefTot")),
            (std::vector<std::string>{"    3    2    -20.00 1.50    Fase:  1",
                                      "    3    2    -20.00 2.50    Fase:  2"}));
  EXPECT_TRUE(mensajes().empty());

  // Without a first phase the file is written empty.
  EXPECT_EQ(genera_evolucion_plano_deformacion(sistema("N"), 3, 2), 0);
  EXPECT_TRUE(std::filesystem::exists(host("N-Nudo-3-Sec-2.PlDefTot")));
  EXPECT_TRUE(lineas_host(host("N-Nudo-3-Sec-2.PlDefTot")).empty());
}

TEST_F(PlanoDeformacion, LaVentanaEscribeElArchivoDeLaSeccionElegidaYSeCierra) {
  fases({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  TPlanoDefF v;
  v.Show();
  v.LabeledEdit1->Text = "3";
  v.RadioGroup1->ItemIndex = 0;
  v.Button1Click();
  EXPECT_FALSE(v.Visible);
  const std::vector<std::string> l = lineas_host(host("M-Nudo-3-Sec-1.PlDefTot"));
  ASSERT_EQ(l.size(), 10u);
  EXPECT_EQ(l[9], "    3    1    -10.00 10.00    Fase: 10");
  EXPECT_TRUE(mensajes().empty());
}

TEST_F(PlanoDeformacion, UnNumeroNoValidoSeAvisaNoEscribeNadaYLaVentanaSeCierra) {
  fases({1});
  struct Caso {
    std::string texto, mensaje;
  };
  for (const Caso& c :
       std::vector<Caso>{{"tres", "Número de nudo no Válido"},
                         {"2.5", "Número de nudo no Válido"},
                         {"4", "Número de nudos mayor que el número total de nudos."}}) {
    SCOPED_TRACE(c.texto);
    TPlanoDefF v;
    v.Show();
    v.LabeledEdit1->Text = c.texto;
    v.Button1Click();
    EXPECT_FALSE(v.Visible);
    EXPECT_EQ(mensajes(), std::vector<std::string>{c.mensaje});
  }
  EXPECT_FALSE(std::filesystem::exists(host("M-Nudo-4-Sec-1.PlDefTot")));

  // Without a model the analysis's own message, and the window closes too.
  BaseModeloNL.clear();
  CarpetaModeloNL.clear();
  ArchivoModeloNL.clear();
  TPlanoDefF v;
  v.Show();
  v.LabeledEdit1->Text = "1";
  v.Button1Click();
  EXPECT_FALSE(v.Visible);
  EXPECT_EQ(mensajes(), std::vector<std::string>{"No se ha abierto ningún modelo"});
}

}  // namespace
