#pragma once
// The records of one run of the abutment side-wall program: the geometry of the walls (MURO, one
// geometria_muros per wall), their reinforcement (MURO_armadura, one datos_muros_ARMADURA per
// wall, made of familia_barras) and the global point table tabla_puntos_muro.
//
// Conventions:
//   - Walls are numbered 1 to 50: wall n is MURO.muros[n] and MURO_armadura.armadura[n] (the bar
//     labels call that index n_TIPO). Plan points of a wall are 1 to 100; points of the point
//     table 1 to 2000. An index out of those bounds ends the request (ErrorRango).
//   - Lengths and levels in metres, bar diameters in millimetres, plan directions in degrees.
//   - Every field starts at 0 (texts empty); what a run never fills stays so. In a bar family,
//     a count or diameter the notation does not give is -1000 and a spacing -1000.0
//     (kNotacionAusente, kSeparacionAusente of drawings/shell/ayudas_planos.hpp).
//   - `cimentacion` of a wall holds at most 3 characters ("DIR" direct footing, "PIL" piles;
//     empty for a wall imported from the retaining-walls program, which the readers treat as
//     "DIR"); `muro` at most 12. The writers cut them to that length.
//   - Both records are locals of one run, cleared at its start (value-initialise them). The point
//     table lives as long as the program; the driver clears its count before each side of each
//     wall, and the drawing routines append their outline points from point 201 on.

#include <cstddef>
#include <cstdint>
#include <string>

#include "common/tabla.hpp"

inline constexpr int kMaxMurosEstribo = 50;
inline constexpr int kMaxPuntosPlantaMuro = 100;
inline constexpr int kMaxPuntosTablaMuro = 2000;

// The run modes of the menu: 101 left all, 103 left three-dimensional, 104 left two-dimensional
// and reinforcement; 102, 105, 106 the same for the right side.
inline bool modo_muro_izquierdo(int modo) { return modo == 101 || modo == 103 || modo == 104; }
inline bool modo_muro_derecho(int modo) { return modo == 102 || modo == 105 || modo == 106; }
// The mode draws the walls in three dimensions (with their formwork elements).
inline bool modo_muro_3d(int modo) { return modo == 101 || modo == 103 || modo == 102 || modo == 105; }
// The mode draws the sections (with their reinforcement).
inline bool modo_muro_2d(int modo) { return modo == 101 || modo == 104 || modo == 102 || modo == 106; }
inline constexpr std::size_t kLongitudCimentacionMuro = 3;
inline constexpr std::size_t kLongitudNombreMuro = 12;

using TRealesPlantaMuro = TablaFija<double, 1, kMaxPuntosPlantaMuro>;

// ---- Geometry of one wall ----
struct geometria_muros {
  std::string cimentacion;     // "DIR", "PIL" or empty (imported), at most 3 characters
  std::int32_t terreno1 = 0;   // first terrain number
  std::int32_t terreno2 = 0;   // second terrain number
  double Hmin = 0.0;           // smallest wall height
  std::string muro;            // label of the wall in the walls program, at most 12 characters
  std::int32_t tipo = 0;       // type number; the point-file reader stores the wall number
  double Hmax = 0.0;           // largest wall height
  double Hmedia = 0.0;         // mean height of the stretch
  std::int32_t n_puntos = 0;   // number of plan points
  TRealesPlantaMuro h;         // wall height at each plan point
  TRealesPlantaMuro d;         // plan length of the segment ending at each point (the first 0)
  double Longitud = 0.0;       // length of the wall
  double Lp = 0.0;             // toe length of the footing
  double Lt = 0.0;             // heel length of the footing
  double Hz = 0.0;             // footing depth
  double Bs = 0.0;             // stem width at the top
  double P = 0.0;              // batter of the back face: P vertical to 1 horizontal
  double Bz_H = 0.0;           // footing width over wall height
  TRealesPlantaMuro X;         // plan coordinates of each point
  TRealesPlantaMuro Y;
  TRealesPlantaMuro Z_SUP;     // top level of the wall at each point
  TRealesPlantaMuro Z_INF;     // foot level of the wall at each point
};

// ---- Geometry of the walls of one run ----
struct MURO {
  bool desde_archivo_punto = false;  // the wall being drawn was read from **GEOMETRIA_MUROS
  std::int32_t n_tipos = 0;          // entry the drawing routines form the point-file piece from
  bool escalonado = false;           // stepped wall (levels from the .em1 listing)
  bool zapata_rectangular = false;   // footing with rectangular sections
  bool zapata_preguntada = false;    // the footing question answered for the wall being drawn
                                     // (set by the run between its drawings of one wall)
  TablaFija<geometria_muros, 1, kMaxMurosEstribo> muros;
};

// ---- One family of bars (the columns of the bar definition file in brackets) ----
struct familia_barras {
  double L = 0.0;           // "L": a length given as a plain number
  std::int32_t capas = 0;   // "CAPAS": number of layers
  std::int32_t num1 = 0;    // "N1": bars of the first group, -1000 when not given
  double sep_v = 0.0;       // "SEP_V": separation of the layers
  std::int32_t phi1 = 0;    // "PHI1": diameter of the first group, -1000 when not given
  double s1 = 0.0;          // "S1": spacing of the first group, -1000.0 when not given
  std::int32_t num2 = 0;    // "N2"
  std::int32_t phi2 = 0;    // "PHI2"
  double s2 = 0.0;          // "S2"
  std::int32_t veces = 0;   // "VECES": multiplicity
};

struct armadura_zapatas_muro {
  familia_barras principal_inferior;
  familia_barras principal_superior;
  familia_barras reparto_inferior;
  familia_barras reparto_superior;
  familia_barras perimetral;
};

struct armadura_zapatas_pilotes_muro {
  familia_barras longitudinal_bajo_pilotes;
  familia_barras transversal_bajo_pilotes;
  familia_barras longitudinal_entre_pilotes;
  familia_barras transversal_entre_pilotes;
  familia_barras cercos;
  familia_barras longitudinal_superior;
  familia_barras transversal_superior;
  familia_barras piel;
};

struct armadura_pilotes_muro {
  familia_barras longitudinal;
  familia_barras transversal;
};

struct armadura_alzado_muro {
  familia_barras v_cara_tierras;
  familia_barras espera_v_cara_tierras;
  familia_barras refuerzo_cara_tierras;  // its L is the height of the additional bars
  familia_barras espera_refuerzo_cara_tierras;
  familia_barras vertical_cara_exterior;
  familia_barras h_cara_tierras;
  familia_barras h_cara_exterior;
  familia_barras piel_cargadero;
  familia_barras piel_laterales;
};

// ---- Reinforcement of one wall ----
struct datos_muros_ARMADURA {
  std::string cimentacion;    // foundation type seen by the bar writers; no reader fills it
  double recubrimiento = 0.0; // cover
  armadura_zapatas_muro armadura_zapatas;
  armadura_zapatas_pilotes_muro armadura_zapatas_pilotes;
  armadura_pilotes_muro armadura_pilotes;
  armadura_alzado_muro armadura_muro;
};

// ---- Reinforcement of the walls of one run ----
struct MURO_armadura {
  TablaFija<datos_muros_ARMADURA, 1, kMaxMurosEstribo> armadura;
};

// ---- The point table shared by the drawing programs ----
struct puntos_muro {
  std::int32_t numero = 0;  // point count
  TablaFija<double, 1, kMaxPuntosTablaMuro> x;
  TablaFija<double, 1, kMaxPuntosTablaMuro> y;
  TablaFija<double, 1, kMaxPuntosTablaMuro> z;
};

extern puntos_muro tabla_puntos_muro;
