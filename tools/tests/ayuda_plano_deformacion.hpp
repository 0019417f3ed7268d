#pragma once
// What the deformation-plane tests of the engine and of its window share: a three-node model file
// "M.xmat" in the test's folder, opened as the non-linear analysis's model, and its phase tables
// "M.Fase<k>.PlDefTot" written on demand.

#include <initializer_list>
#include <string>

#include "common/envolventes_nl.hpp"
#include "tools/tests/ayuda_ventanas_diseno.hpp"

namespace tools::prueba {

// Three nodes, two bars, no sections.
inline constexpr const char* kModeloPlano =
    "Plano de deformacion\r\n[NUDOS M]\r\nK 0.0 0.0 0 1\r\nK 0.0 3.0 0 2\r\nK 4.0 3.0 0 3\r\n\r\n"
    "[BARRAS]\r\nI 1 2 0 1\r\nI 2 3 0 2\r\n\r\n[APOYOS]\r\nL B B B 0 1\r\n\r\n[SECCIONES]\r\n\r\n";

// A phase table: a head as the analysis writes it, then element, section and plane values, with
// element 3 section 2 on its second row (and element 13 and section 23 as near misses).
inline std::string pld_tabla(int fase) {
  const std::string f = std::to_string(fase);
  std::string t = "ESFUERZOS Y PLANO DE DEFORMACIÓN TOTAL TRAS FASE DE CARGA " + f + "\r\n";
  t += "Barra   Sec      N       M\r\n";
  t += "    3    1    -10.00 " + f + ".00\r\n";
  t += "    3    2    -20.00 " + f + ".50\r\n";
  t += "   13    2    -30.00 0.00\r\n";
  t += "    3   23    -40.00 0.00\r\n";
  return t;
}

}  // namespace tools::prueba

class PlanoDeformacion : public PruebaVentanaDiseno {
 protected:
  void SetUp() override {
    PruebaVentanaDiseno::SetUp();
    escribe_bytes("M.xmat", tools::prueba::kModeloPlano);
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
    for (int k : numeros)
      escribe_bytes("M.Fase" + std::to_string(k) + ".PlDefTot", tools::prueba::pld_tabla(k));
  }
};
