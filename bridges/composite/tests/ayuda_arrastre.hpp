#pragma once
// Shared fixture of the shear-lag, effective-section and section-table tests: the section-test
// folder and materials (ayuda_seccion.hpp) plus a small deck whose data file holds two section
// types and their assignment, written for the chosen spans and
// divisions:
//   type 1, span section: top slab b1 300 b2 100 b3 120 b4 40, e1 35 e2 25 e3 20; a 40 × 2 top
//     flange; a 1.2 × 180 web at 15°; a 150 × 3 bottom plate with 4 stiffeners; one bar layer;
//   type 2, support section: the same with a 150 × 25 bottom slab at depth 192.
// Every bar takes type 1 at both ends, but the bars next to an interior support, which take type
// 2 at the support end.

#include <string>
#include <vector>

#include "bridges/composite/modelo_tablero.hpp"
#include "bridges/composite/tests/ayuda_seccion.hpp"
#include "common/cp1252.hpp"
#include "common/lstcondp.hpp"
#include "common/texto.hpp"

class arrastre_Prueba : public seccion_Prueba {
 protected:
  void SetUp() override {
    seccion_Prueba::SetUp();
    NombreObra = "obra";
    BaseObra = sistema("obra");
    CarpetaKalmor = sistema() + "\\";
    TituloProyecto = "PUENTE DE PRUEBA";
  }

  // The deck: spans of the given lengths (m), d bars each; the data file obra.CPA.
  void arrastre_tablero(const std::vector<double>& luces, int d) {
    NumeroVanos = static_cast<int>(luces.size());
    DivisionesVano = d;
    NumeroBarrasTablero = NumeroVanos * d;
    for (int i = 1; i <= NumeroVanos; ++i) LongitudVano[i] = luces[i - 1];
    std::vector<std::string> l = {"PUENTE DE PRUEBA", "**SECCIONES_TIPO_MIXTA", "2"};
    for (const auto& s : arrastre_bloques()) l.push_back(s);
    l.push_back("**SECCIONES_EN_BARRAS");
    for (int i = 1; i <= NumeroVanos; ++i) {
      const bool antes = i > 1, despues = i < NumeroVanos;
      l.push_back("3 " + entero_a_texto(i + 2));
      l.push_back("1 " + entero_a_texto(d) + " 1 1");
      l.push_back("1 1 " + std::string(antes ? "2" : "1") + " 1");
      l.push_back(entero_a_texto(d) + " " + entero_a_texto(d) + " 1 " + (despues ? "2" : "1"));
    }
    ArchivoDatos = seccion_escribe("obra.CPA", l);
  }

  static std::vector<std::string> arrastre_bloques() {
    return {"*SEC_MIX_1",
            "5",
            "1 300 100 120 40 35 25 20 0 0",
            "2 40 2 0 35 100 0",
            "2 1.2 180 15 37 140 1",
            "2 150 3 0 217 0 2 4",
            "3 2.01 40 5",
            "*SEC_MIX_2",
            "6",
            "1 300 100 120 40 35 25 20 0 0",
            "2 40 2 0 35 100 0",
            "2 1.2 180 15 37 140 1",
            "2 150 3 0 217 0 2 4",
            "1 150 0 0 0 25 25 25 192 0",
            "3 2.01 40 5"};
  }

  // The lines of a written file (Windows-1252, CR LF ends removed), as UTF-8.
  std::vector<std::string> arrastre_lineas(const std::string& nombre) {
    std::vector<std::string> r;
    const std::string b = cp1252_a_utf8(lee_bytes(nombre));
    std::size_t i = 0;
    while (i < b.size()) {
      const auto j = b.find("\r\n", i);
      if (j == std::string::npos) {
        r.push_back(b.substr(i));
        break;
      }
      r.push_back(b.substr(i, j - i));
      i = j + 2;
    }
    return r;
  }
};
