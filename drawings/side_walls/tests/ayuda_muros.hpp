#pragma once
// Shared fixture of the side-wall tests: a temporary project folder holding a point file written
// by hand from the block layouts (in Windows-1252, as the project files are), BaseObra =
// folder + "\obra", ArchivoDatos "obra.dat", CarpetaProyecto the folder, a clean memo recorded
// whole in `memo_muros` and clean headless services.
//
// Point file obra.dat (values first, comments after them):
//   **ESTRIBOS: 2 abutments, 3 walls.
//   **GEOMETRIA_MUROS:
//     wall 1 "DIR" terrains 1 2: Lt 5.0, Lp 1.0, Hz 1.5, Longitud 20.00; Bs 0.30, P 10, Hmax 8.0,
//       Hmin 5.0 (four lines);
//     wall 2 "PIL" terrains 2 1: Lt 6.0, Lp 2.0, Hz 1.8, Longitud 15.00; piles line; Bs 0.40,
//       P 8, Hmax 9.0, Hmin 6.0 (five lines);
//     wall 3 "DIR" terrains 3 1: Lt 4.0, Lp 0.8, Hz 1.2, Longitud 12.50; Bs 0.25, P 12, Hmax 6.5,
//       Hmin 4.25 (four lines, placed after the five-line pile block).
//   *ZAPATA_T3 stands before **ASIGNACION_ARMADURA_TIPO_A_MURO; the other sub-blocks inside it:
//     *ZAPATA_T1 (footing, five notations, the last "4Ø12" a count without spacing),
//     *MURO_T1 (seven lines, reinforcement height 2.0), *ZAPATA_T2 (pile cap, eleven lines),
//     *MURO_T2, *PILOTES_T2 (two lines), *MURO_T3.
//   **RECUBRIMIENTO: "0.05 0.04".

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/cp1252.hpp"
#include "common/lstcondp.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "drawings/side_walls/datos_muros.hpp"
#include "ui/servicios.hpp"

inline std::vector<std::string> lineas_puntos_muros() {
  return {
      "**DATOS_GENERALES",
      "2 2",
      "**ESTRIBOS",
      "2               Número de Estribos",
      "3               Número de Muros",
      "*ZAPATA_T3",
      "Ø12a0.15                          principal inferior",
      "Ø12a0.30                          principal superior",
      "Ø10a0.20                          reparto inferior",
      "Ø10a0.25                          reparto superior",
      "Ø10a0.20                          perimetral",
      "**GEOMETRIA_MUROS",
      "DIR 1 2                 Cimentación, terreno 1, Terreno 2",
      "5.0 1.0 1.5 20.00   LT, LP, Hz, Lomgitud",
      "0.30 10 8.0 5.0      Bs, p, Hmáx, Hmín",
      "20                          p de tierras",
      "PIL 2 1                           Cimentación, terreno 1, Terreno 2",
      "6.0 2.0 1.8 15.00             LT, LP, Hz, Lomgitud",
      "5 2 1.0 1.0                      No pilotes, No filas, Diámetro, Voladizo",
      "0.40 8 9.0 6.0                Bs, p, Hmáx, Hmín",
      "20                                    p de tierras",
      "DIR 3 1                 Cimentación, terreno 1, Terreno 2",
      "4.0 0.8 1.2 12.50   LT, LP, Hz, Lomgitud",
      "0.25 12 6.5 4.25      Bs, p, Hmáx, Hmín",
      "18                          p de tierras",
      "**ASIGNACION_ARMADURA_TIPO_A_MURO",
      "*ZAPATA_T1",
      "Ø16a0.20+Ø12a0.20        principal inferior",
      "Ø20a0.20                          principal superior",
      "Ø16a0.25                          reparto inferior",
      "Ø16a0.15                          reparto superior",
      "4Ø12                              perimetral",
      "*MURO_T1",
      "Ø20a0.20                          vertical tierras",
      "Ø25a0.20                          refuerzo tierras",
      "2.0                                     altura de refuerzo",
      "Ø20a0.15                          vertical exterior",
      "Ø16a0.20                          horizontal tierras",
      "Ø12a0.25                          horizontal exterior",
      "Ø12a0.30                          piel ",
      "*ZAPATA_T2",
      "Ø16a0.20+Ø12a0.20        Long. bajo pilotes",
      "2                                       capas",
      "Ø16a0.25                         Trans. bajo pilotes",
      "1.6                                     capas",
      "Ø20a0.20                          Long. entre pilotes",
      "Ø20a0.25                          Trans. entre pilotes",
      "Ø12a0.10                          Cercos",
      "3                                        Número",
      "Ø12a0.15                          Long. sup.",
      "Ø12a0.30                          Trans. sup.",
      "Ø10a0.20                          piel",
      "*MURO_T2",
      "Ø25a0.20                          vertical tierras",
      "Ø25a0.10                          refuerzo tierras",
      "3.5                                     altura de refuerzo",
      "Ø20a0.20                          vertical exterior",
      "Ø16a0.20                          horizontal tierras",
      "Ø16a0.25                          horizontal exterior",
      "Ø12a0.20                          piel cargadero",
      "*PILOTES_T2",
      "Ø25a0.15                          Long. pilotes",
      "Ø12a0.10                          Trans. pilotes",
      "*MURO_T3",
      "Ø16a0.20                          vertical tierras",
      "Ø20a0.20                          refuerzo tierras",
      "1.5                                     altura de refuerzo",
      "Ø16a0.25                          vertical exterior",
      "Ø12a0.20                          horizontal tierras",
      "Ø12a0.20                          horizontal exterior",
      "Ø10a0.30                          piel ",
      "**RECUBRIMIENTO",
      "0.05 0.04",
      "**FIN",
  };
}

class PruebaMuros : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_menu_planos();
    ui::servicios_registrados().limpia();
    escribe_lineas_muros("obra.dat", lineas_puntos_muros());
    ArchivoDatos = sistema("obra.dat");
    BaseObra = sistema("obra");
    CarpetaProyecto = sistema() + "\\";
    // Every memo line, also those the memo drops when it fills up.
    AlEscribirMensajeMenu = [this](const std::string& l) { memo_muros.push_back(l); };
  }
  void TearDown() override {
    reinicia_menu_planos();
    ui::servicios_registrados().limpia();
    PruebaConCarpeta::TearDown();
  }

  // Writes lines (UTF-8 here) ended by CR LF to a file of the folder, in Windows-1252.
  void escribe_lineas_muros(const std::string& nombre, const std::vector<std::string>& lineas) {
    std::string texto;
    for (const auto& l : lineas) texto += l + "\r\n";
    escribe_bytes(nombre, utf8_a_cp1252(texto));
  }
  // Whether the memo got a line equal to `texto`.
  bool memo_tiene_muros(const std::string& texto) const {
    for (const auto& l : memo_muros)
      if (l == texto) return true;
    return false;
  }

  std::vector<std::string> memo_muros;
};
