#pragma once
// What the pavilion-bridge tests of the engine and of its window share: a sections table and a
// forces table written in the test's folder as "secciones.txt" and "esfuerzos.txt".

#include "tools/tests/ayuda_ventanas_diseno.hpp"

namespace tools::prueba {

// Three plates of a rib section and one of a window section: width, depth, top level and shift
// of z (m), then the member.
inline constexpr const char* kSeccionesPabellon =
    "0.30|0.0225|0.0|0.0|COSTILLA HEB-360\r\n"
    "0.0125|0.315|0.0225|0.0|COSTILLA HEB-360\r\n"
    "0.15|0.0107|0.0|0.0|VENTANA IPE-300\r\n"
    "0.30|0.0225|0.3375|0.0|COSTILLA HEB-360\r\n";
// Load cases: name, then N, Vy, Vz, T, My, Mz.
inline constexpr const char* kEsfuerzosPabellon =
    "COST-1|-100|2|3|0|50|6\r\n"
    "VENT-1|-10|0|0|0|1|0\r\n"
    "COST-2|-80|1|0|0|-40|0\r\n";

}  // namespace tools::prueba

class PuentePabellon : public PruebaVentanaDiseno {
 protected:
  void SetUp() override {
    PruebaVentanaDiseno::SetUp();
    escribe_bytes("secciones.txt", tools::prueba::kSeccionesPabellon);
    escribe_bytes("esfuerzos.txt", tools::prueba::kEsfuerzosPabellon);
  }
};
