#pragma once
// Shared fixture of the model-step tests and of the steps after it: the job of
// ayuda_secciones_bj.hpp with the bearings of every support ("**APOYOS_DEFINITIVOS": two
// elastomeric bearings, type 0, 0.30 x 0.40 m, net height 0.04 m, under girders 1 and 2), and a
// two-span variant.
//
// The two-span job (`dos_vanos`): spans of 40 m, 4 divisions each, so 9 stations at abscissas 0,
// 10, ..., 80; the interior support is station 5. Its pier has 2 circular shafts 4.0 m apart
// (one type section, levels 0 and 8: height 8 m) under a lintel of 2 sections; every span has 3
// diaphragms; slabs, depth, plates and reinforcement run over 0 .. 80 (the bottom slab still
// 0 .. 10); the construction process covers elements 1 .. 8.
//
// `ejecuta_modelo` writes the job and runs the section step and the model step; `fila_barra`
// gives the fields of a bar's row in the listing.

#include <string>
#include <vector>

#include "bridges/twin_girder/modelo_3d_bj.hpp"
#include "bridges/twin_girder/paso_secciones_bj.hpp"
#include "bridges/twin_girder/tests/ayuda_secciones_bj.hpp"
#include "common/texto.hpp"

class PruebaModeloBJ : public PruebaSeccionesBJ {
 protected:
  void SetUp() override {
    PruebaSeccionesBJ::SetUp();
    lineas_obra_.insert(lineas_obra_.end(), {"**APOYOS_DEFINITIVOS", kApoyoModeloBJ, "-3 3",
                                             kApoyoModeloBJ, "-3 3"});
  }

  // Inserts `nuevas` after line k after the line `cab` (k = 0: right after `cab`).
  void inserta(const std::string& cab, int k, const std::vector<std::string>& nuevas) {
    std::size_t i = 0;
    while (i < lineas_obra_.size() && lineas_obra_[i] != cab) ++i;
    ASSERT_LT(i + k, lineas_obra_.size()) << cab;
    lineas_obra_.insert(lineas_obra_.begin() + static_cast<long>(i + k + 1), nuevas.begin(),
                        nuevas.end());
  }

  // Turns the job into the two-span one (before `ejecuta_modelo` or `escribe_obra`).
  void dos_vanos() {
    estaciones_ = 9;
    cambia({{"**DATOS_GENERALES", 1, "2 4"},
            {"[DIAFRAGMA INTERMEDIO BJ mm]", 5, "3 3"},
            {"**PILAS_SECCIONES_TIPO", 6, "2"},
            {"**DEFINICION_PILAS", 2, "2"},
            {"[LOSA SUPERIOR BJ m]", 2, "0.20 0.10 0.50 0.80 0.10 0 80"},
            {"[ARMADURA PASIVA LOSA SUPERIOR BJ m]", 3, "f16a0.20 0.05 0 80"},
            {"[CANTO m]", 2, "0 2.0 0 80"},
            {"0-Ala superior", 2, "600 30 0 0.30 0 80"},
            {"7-Ala inferior", 2, "800 40 0 0 80"},
            {"1-Alma", 2, "16 0 0 80"},
            {"6-Rigidizador", 2, "150 12 0 0.50/SUP 0 80"},
            {"**PROCESO_CONSTRUCTIVO", 3, "1 8"},
            {"**PROCESO_CONSTRUCTIVO", 11, "1 8"}});
    inserta("[DIAFRAGMA APOYOS BJ mm]", 8, {"1", "1", "400 12 300 15 0 0 200/INF", "101 11 51 9"});
    inserta("[DEFINICION DINTEL BJ m]", 0, {"2", "0 1", "6 1"});
    inserta("**PILAS_SECCIONES_TIPO", 6, {"4.0"});
    inserta("**DEFINICION_PILAS", 2, {"0 1", "8 1", "0"});
    inserta("**APOYOS_DEFINITIVOS", 2, {kApoyoModeloBJ, "-3 3"});
  }

  // Writes the job and runs steps 1 and 2.
  void ejecuta_modelo() {
    escribe_obra(estaciones_);
    std::string barra_estado;
    preproceso_secciones_bj(barra_estado);
    preproceso_modelo_3d_bj();
  }

  // Blank-separated fields of the listing row of bar `etiqueta` (label, order number, the six
  // coordinates, the type words); empty when the listing has no such row.
  std::vector<std::string> fila_barra(int etiqueta) const {
    const std::string buscada = std::to_string(etiqueta);
    for (const std::string& l : lineas_texto("obra.CBA")) {
      std::vector<std::string> campos;
      std::size_t i = 0;
      while (i < l.size()) {
        while (i < l.size() && l[i] == ' ') ++i;
        std::size_t j = i;
        while (j < l.size() && l[j] != ' ') ++j;
        if (j > i) campos.push_back(l.substr(i, j - i));
        i = j;
      }
      if (!campos.empty() && campos[0] == buscada) return campos;
    }
    return {};
  }

  // The structure file's lines.
  std::vector<std::string> lineas_estructura() const {
    return lineas("k4/obra.K4P/INP/STRUKTUR_Recovery1.SIN");
  }

  static constexpr const char* kApoyoModeloBJ = "2 0 0.05 0.30 0.40 0.04";
  int estaciones_ = 5;
};
