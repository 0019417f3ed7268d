#pragma once
// The passive reinforcement blocks of the two-span test deck (spans of 20 m, 40 m in all) and its
// small companion files: the setting-out file ".RE1" (first line only) and the composite-section
// outline file ".re7". Each block is self-contained, header first.

#include <string>
#include <vector>

// The section code of the deck.
inline std::vector<std::string> bloque_codigo_secciones_armadura(const std::string& codigo = "3") {
  return {"**CODIGO_DEF_SECCIONES", codigo};
}

// Three intermediate families and one diaphragm family of transverse reinforcement.
inline std::vector<std::string> bloque_situacion_int_armadura() {
  return {"**SITUACION_SECC_TIPO_ARMADURA_PASIVA_TRANSVERSAL", "3", "A 3.00 15.50", "B 15.50 24.50",
          "A 24.50 37.00"};
}
inline std::vector<std::string> bloque_situacion_riostra_armadura() {
  return {"**SITUACION_SECC_TIPO_ARMADURA_PASIVA_RIOSTRA", "1", "R 19.00 21.00"};
}

// Three typologies of two bar groups each; typology B has no second bar (mark 0).
inline std::vector<std::string> bloque_tipologias_armadura() {
  return {"**TIPOLOGIA_SECCIONES_ARMADURA_PASIVA_TRANSVERSAL",
          "3",
          "A",
          "7 í16 a 0.15",
          "8 í12 a 0.20",
          "B",
          "9 í20 a 0.10",
          "0",
          "R",
          "11 í25 a 0.10",
          "12 2í10"};
}

// The longitudinal bars of the bottom face's central zone and of the lateral torsion zone.
inline std::vector<std::string> bloque_zona_central_armadura() {
  return {"**ZONA_CENTRAL_CARA_INFERIOR_LONGITUDINAL_SUP", "2", "5 í12 a 0.20",
          "6 í16 a 0.25 (sup)"};
}
inline std::vector<std::string> bloque_torsion_lateral_armadura() {
  return {"**TORSION_LATERAL_LONGITUDINAL_SUP", "1", "14 í20 a 0.30"};
}

// Three composite sections to draw: at the deck's start, mid first span and at the deck's end.
inline std::vector<std::string> bloque_secciones_mixtas_armadura() {
  return {"**CANTIDAD_SECCIONES_MIXTAS_A_DIBUJAR", "3", "0.00", "10.00", "40.00"};
}

// The first setting-out line of ".RE1" with the axis and section azimuths (grads) as values 5, 6.
inline std::vector<std::string> archivo_re1_armadura(const std::string& a1, const std::string& a2) {
  return {"     REPLANTEO DEL TABLERO", "**REPLANTEO_EN_PLANTA",
          "1 0.000 1000.000 2000.000 " + a1 + " " + a2, "2 5.000 1005.000 2000.000 100 200"};
}

// ".re7": eight leading lines, then sections 1 and 5, each with its stages and parts.
inline std::vector<std::string> archivo_re7_armadura() {
  return {"PUNTOS DE LAS SECCIONES MIXTAS",
          "",
          "",
          "",
          "",
          "",
          "",
          "",
          "**SECCION:   1",
          "*ANTES",
          "**TABLERO",
          "1 -3.00 0.00",
          "2 3.00 0.00",
          "*DESPUES",
          "**TABLERO",
          "1 -3.10 0.10",
          "2 3.10 0.10",
          "**CSI",
          "1 -1.00 -0.50 0.02",
          "2 -0.80 -0.90 0.02",
          "**SECCION:   5",
          "*ANTES",
          "**TABLERO",
          "1 -5.00 0.00",
          "2 5.00 0.00",
          "*DESPUES",
          "**CAJON",
          "1 -2.00 -1.00",
          "0 0 0",
          "**CSD",
          "1 9.00 9.00 9.00",
          "2 9.00 9.00 9.00"};
}
