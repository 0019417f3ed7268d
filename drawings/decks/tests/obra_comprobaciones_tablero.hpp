#pragma once
// Passive reinforcement blocks of the two-span test deck (spans 30.00 + 30.00 = 60.00) as the user
// types them into the deck data file: the transverse typologies, their situation along the
// intermediate sections and along the diaphragms, and one longitudinal bar block.

#include <string>
#include <vector>

// Two typologies, A and B, of six bar groups each.
inline std::vector<std::string> obra_tipologias_comprobacion_tablero() {
  return {"**TIPOLOGIA_SECCIONES_ARMADURA_PASIVA_TRANSVERSAL",
          "2",
          "A",
          "1 í12 a 0.20",
          "2 í16 a 0.20",
          "3 í12 a 0.40",
          "4 í10 a 0.20",
          "0",
          "0",
          "B",
          "5 í12 a 0.15",
          "6 í20 a 0.15",
          "7 í12 a 0.30",
          "8 í10 a 0.15",
          "9 í25 a 0.30",
          "0"};
}

// A on the first span, B on the second.
inline std::vector<std::string> obra_situacion_comprobacion_tablero() {
  return {"**SITUACION_SECC_TIPO_ARMADURA_PASIVA_TRANSVERSAL", "2", "A 0.00 30.00",
          "B 30.00 60.00"};
}

// The three diaphragms: on the abutments and on the pier.
inline std::vector<std::string> obra_riostras_comprobacion_tablero() {
  return {"**SITUACION_SECC_TIPO_ARMADURA_PASIVA_RIOSTRA", "3", "A 0.00 1.20", "B 29.40 30.60",
          "A 58.80 60.00"};
}

// Bottom face of the central zone: three stretches covering the whole deck.
inline std::vector<std::string> obra_barras_comprobacion_tablero() {
  return {"**ZONA_CENTRAL_CARA_INFERIOR_LONGITUDINAL_SUP", "3", "11 í16 24.00", "12 í20 12.00",
          "13 í16 24.00"};
}

// The four blocks in a row.
inline std::vector<std::string> obra_bloques_comprobacion_tablero() {
  std::vector<std::string> l;
  for (auto* b : {obra_tipologias_comprobacion_tablero, obra_situacion_comprobacion_tablero,
                  obra_riostras_comprobacion_tablero, obra_barras_comprobacion_tablero}) {
    const auto v = b();
    l.insert(l.end(), v.begin(), v.end());
  }
  return l;
}
