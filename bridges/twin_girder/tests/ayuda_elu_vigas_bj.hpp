#pragma once
// Shared fixture of the girder shear and interaction tests: the job of PruebaSeccionesBJ (one
// span of 40 m in 4 bars) written, a steel I girder in the ULS mixed-section files, and
// hand-made tables of the worst girder in the older table format of the frame program.
//
// Section of every bar (cm): top flange 60 x 3, web of depth `hw` and thickness `tw` below it,
// bottom flange 80 x 4; the steel of the job (fy 3550 kp/cm2, gamma 1.1, E 2100000).
//
// Table "!GTELU.00<c>" under CarpetaKalmor + "/ZIR.$SG/obratab.$KM/": 12 head lines, then per
// bar 7 lines: "  <bar> <distance> N Vy Vz Mx My Mz" (minima of the start section), 14 blanks
// and the six maxima, a combination line, the same three for the end section, ".". Only Vz and
// My are given; the other forces are 0.

#include <string>
#include <vector>

#include "bridges/twin_girder/tests/ayuda_secciones_bj.hpp"
#include "common/numeros.hpp"

// One section of a table: Vz and My of its minima row and of its maxima row (t, m·t).
struct LadoKm2EluBJ {
  double vz_min = 0.0, my_min = 0.0, vz_max = 0.0, my_max = 0.0;
};
struct BarraKm2EluBJ {
  LadoKm2EluBJ inicio, fin;
};

class PruebaEluVigasBJ : public PruebaSeccionesBJ {
 protected:
  void SetUp() override {
    PruebaSeccionesBJ::SetUp();
    escribe_obra();
  }

  // The block of section n.
  static std::string seccion_viga_elu_bj(int n, double hw, double tw) {
    const auto r = [](double x) { return formatea_fijo(x, 2); };
    return "*SEC_MIX_" + std::to_string(n) + "\r\n3\r\n2 60 3 0 0 0 2\r\n2 " + r(tw) + " " + r(hw) +
           " 0 3 0 1\r\n2 80 4 0 " + r(3.0 + hw) + " 0 7\r\n";
  }

  // Both ULS files with the same girder for bars 1 .. barras.
  void escribe_secciones_elu_bj(int barras, double hw, double tw) {
    std::string t = "Secciones de prueba\r\n";
    for (int n = 1; n <= barras; ++n) t += seccion_viga_elu_bj(n, hw, tw);
    escribe_bytes("SECELUINI.MIX", t);
    escribe_bytes("SECELUFIN.MIX", t);
  }

  static std::string ruta_tabla_elu_bj(int componente) {
    return "k4/ZIR.$SG/obratab.$KM/!GTELU.00" + std::to_string(componente);
  }

  void escribe_tabla_elu_bj(int componente, const std::vector<BarraKm2EluBJ>& barras) {
    const auto r = [](double x) { return formatea_fijo(x, 3, 10); };
    std::string t;
    for (int i = 1; i <= 12; ++i) t += "cabecera " + std::to_string(i) + "\r\n";
    int n = 0;
    for (const BarraKm2EluBJ& b : barras) {
      ++n;
      for (const LadoKm2EluBJ* l : {&b.inicio, &b.fin}) {
        const double x = l == &b.inicio ? 0.0 : 10.0;
        t += "  " + formatea_fijo(n, 0, 3) + " " + formatea_fijo(x, 3, 7) + r(0) + r(0) +
             r(l->vz_min) + r(0) + r(l->my_min) + r(0) + "\r\n";
        t += std::string(14, ' ') + r(0) + r(0) + r(l->vz_max) + r(0) + r(l->my_max) + r(0) +
             "\r\n";
        t += ".             Min: 12                        Max: 7\r\n";
      }
      t += ".\r\n";
    }
    escribe_bytes(ruta_tabla_elu_bj(componente), t);
  }
};
