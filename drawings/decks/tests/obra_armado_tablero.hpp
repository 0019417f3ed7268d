#pragma once
// The passive reinforcement of the joined test project (obra_tablero.hpp): the transverse
// typologies with their situation along the deck, every longitudinal bar block and the sections
// the reinforcement program draws, coherent with the 30 + 30 m voided slab of that project.
//
// Use: derive the fixture from PruebaObraArmadoTablero and call prepara_obra_armado_tablero(o),
// or write archivos_obra_armado_tablero(o) with escribe_lineas_tablero. The data file is the
// project's own "obra.dat" with its passive reinforcement blocks (those of
// obra_comprobaciones_tablero.hpp) replaced by bloques_armado_obra_tablero(), in the same place
// (before "**FIN"); every other file, "**CODIGO_DEF_SECCIONES" (1, or 3 with `cajon`) included,
// is the project's.
//
// The reinforcement (lengths in metres; "í" is the diameter sign):
//   - Three typologies of six bar groups each (the reinforcement program reads six), group g being
//     the bar of: 1 the top face of the cantilevers, 2 the top face of the central zone, 3 the
//     bottom face of the cantilevers, 4 the bottom face of the central zone, 5 the stirrups (the
//     count before "C"), 6 the web faces.
//       A (span):      1 í16a0.20 | 2 í20a0.20 | 3 í12a0.20 | 4 í16a0.20
//                      | 5 4Cí12a0.30 | 6 í12a0.30
//       B (pier zone): 7 í20a0.15 | 8 í25a0.15 | 9 í12a0.15 | 10 í20a0.15
//                      | 11 6Cí16a0.15 | 12 í16a0.20
//       R (diaphragm): 13 í20a0.10 | 14 í25a0.10 | 15 í16a0.10 | 16 í25a0.10
//                      | 17 8Cí16a0.10 | 18 í16a0.15
//     A typology's list line for a family of length L reads "mark,description,rest+L", e.g. group
//     1 of A from 0 to 20: "1,í16a0.20,20.00"; group 5: "5,4Cí12a0.30,20.00".
//   - Intermediate families: A 0.00-20.00, B 20.00-40.00, A 40.00-60.00 (sections 1-3 and 7-9
//     are A, sections 4-6 B where no diaphragm family holds them).
//   - Diaphragm families, as wide as the project's diaphragms: R 0.00-1.00, R 29.00-31.00,
//     R 59.00-60.00 (a diaphragm family wins over the intermediate one at sections 1, 5 and 9).
//   - Longitudinal blocks, stretches (mark, bar at spacing 0.20, length) adding up to the deck's
//     60.00:
//       left cantilever top:     21 í12a0.20 30.00, 22 í12a0.20 30.00
//       right cantilever top:    26 í12a0.20 30.00, 27 í12a0.20 30.00
//       central zone top:        23 í16a0.20 24.00, 24 í25a0.20 12.00 (24.00-36.00, over the
//                                pier), 25 í16a0.20 24.00
//       left cantilever bottom:  28 í10a0.20 30.00, 29 í10a0.20 30.00
//       right cantilever bottom: 30 í10a0.20 30.00, 31 í10a0.20 30.00
//       central zone bottom:     32 í20a0.20 24.00, 33 í16a0.20 12.00, 34 í20a0.20 24.00
//       web faces (torsion):     35 í12a0.20 30.00, 36 í12a0.20 30.00
//     A block's list line reads "mark,í<d>a<spacing>,<length>", e.g. "24,í25a0.20,12.00".
//   - Sections to draw ("**CANTIDAD_SECCIONES_MIXTAS_A_DIBUJAR"): abscissas 0.00, 14.00, 21.00 and
//     30.00. An abscissa outside a diaphragm stands for the first section past it, so these are
//     sections 1 (abutment diaphragm, typology R), 3 (at 15.00, voided, A at 14.00), 4 (at
//     22.50, voided, B at 21.00) and 5 (pier diaphragm, R); without voids 3 and 4 are solid.

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "drawings/decks/tests/obra_comprobaciones_tablero.hpp"
#include "drawings/decks/tests/obra_tablero.hpp"

// Bar groups of a typology as the reinforcement program reads them.
inline constexpr int kGruposObraArmadoTablero = 6;

// The three typologies A, B and R.
inline std::vector<std::string> tipologias_obra_armado_tablero() {
  return {"**TIPOLOGIA_SECCIONES_ARMADURA_PASIVA_TRANSVERSAL",
          "3",
          "A",
          "1 í16a0.20",
          "2 í20a0.20",
          "3 í12a0.20",
          "4 í16a0.20",
          "5 4Cí12a0.30",
          "6 í12a0.30",
          "B",
          "7 í20a0.15",
          "8 í25a0.15",
          "9 í12a0.15",
          "10 í20a0.15",
          "11 6Cí16a0.15",
          "12 í16a0.20",
          "R",
          "13 í20a0.10",
          "14 í25a0.10",
          "15 í16a0.10",
          "16 í25a0.10",
          "17 8Cí16a0.10",
          "18 í16a0.15"};
}

// The intermediate and the diaphragm families along the deck.
inline std::vector<std::string> situacion_obra_armado_tablero() {
  return {"**SITUACION_SECC_TIPO_ARMADURA_PASIVA_TRANSVERSAL",
          "3",
          "A 0.00 20.00",
          "B 20.00 40.00",
          "A 40.00 60.00",
          "**SITUACION_SECC_TIPO_ARMADURA_PASIVA_RIOSTRA",
          "3",
          "R 0.00 1.00",
          "R 29.00 31.00",
          "R 59.00 60.00"};
}

// The seven longitudinal bar blocks.
inline std::vector<std::string> longitudinales_obra_armado_tablero() {
  return {"**VOLADIZO_IZQUIERDO_CARA_SUPERIOR_LONGITUDINAL_SUP",
          "2",
          "21 í12a0.20 30.00",
          "22 í12a0.20 30.00",
          "**ZONA_CENTRAL_CARA_SUPERIOR_LONGITUDINAL_SUP",
          "3",
          "23 í16a0.20 24.00",
          "24 í25a0.20 12.00",
          "25 í16a0.20 24.00",
          "**VOLADIZO_DERECHO_CARA_SUPERIOR_LONGITUDINAL_SUP",
          "2",
          "26 í12a0.20 30.00",
          "27 í12a0.20 30.00",
          "**VOLADIZO_IZQUIERDO_CARA_INFERIOR_LONGITUDINAL_SUP",
          "2",
          "28 í10a0.20 30.00",
          "29 í10a0.20 30.00",
          "**VOLADIZO_DERECHO_CARA_INFERIOR_LONGITUDINAL_SUP",
          "2",
          "30 í10a0.20 30.00",
          "31 í10a0.20 30.00",
          "**ZONA_CENTRAL_CARA_INFERIOR_LONGITUDINAL_SUP",
          "3",
          "32 í20a0.20 24.00",
          "33 í16a0.20 12.00",
          "34 í20a0.20 24.00",
          "**TORSION_LATERAL_LONGITUDINAL_SUP",
          "2",
          "35 í12a0.20 30.00",
          "36 í12a0.20 30.00"};
}

// The sections the reinforcement program draws.
inline std::vector<std::string> secciones_dibujo_obra_armado_tablero() {
  return {"**CANTIDAD_SECCIONES_MIXTAS_A_DIBUJAR", "4", "0.00", "14.00", "21.00", "30.00"};
}

// All the reinforcement blocks in a row.
inline std::vector<std::string> bloques_armado_obra_tablero() {
  std::vector<std::string> l;
  for (auto* b : {tipologias_obra_armado_tablero, situacion_obra_armado_tablero,
                  longitudinales_obra_armado_tablero, secciones_dibujo_obra_armado_tablero}) {
    const auto v = b();
    l.insert(l.end(), v.begin(), v.end());
  }
  return l;
}

// The project's data file with its passive reinforcement blocks replaced by the ones above.
inline std::vector<std::string> datos_obra_armado_tablero(const OpcionesObraTablero& o = {}) {
  std::vector<std::string> l = datos_obra_tablero(o);
  const std::vector<std::string> viejos = obra_bloques_comprobacion_tablero();
  auto p = std::search(l.begin(), l.end(), viejos.begin(), viejos.end());
  if (p != l.end()) p = l.erase(p, p + static_cast<std::ptrdiff_t>(viejos.size()));
  else p = std::find(l.begin(), l.end(), std::string("**FIN"));
  const std::vector<std::string> nuevos = bloques_armado_obra_tablero();
  l.insert(p, nuevos.begin(), nuevos.end());
  return l;
}

// Every file of the project with that data file.
inline std::vector<ArchivoObraTablero> archivos_obra_armado_tablero(
    const OpcionesObraTablero& o = {}) {
  std::vector<ArchivoObraTablero> a = archivos_obra_tablero(o);
  for (auto& f : a)
    if (f.nombre == "obra.dat") f.lineas = datos_obra_armado_tablero(o);
  return a;
}

// The fixture of the tests that draw the reinforcement of the project.
class PruebaObraArmadoTablero : public PruebaObraTablero {
 protected:
  void prepara_obra_armado_tablero(const OpcionesObraTablero& o = {}) {
    prepara_obra_tablero(o);
    escribe_lineas_tablero("obra.dat", datos_obra_armado_tablero(o));
  }
};
