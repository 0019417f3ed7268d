#pragma once
// The records of the precast type-wall program: the walls of one run with their spans and panel
// entries (DATOS_CANT_MURO_PREFABRICADO), the geometry of one panel type
// (geometria_panel_prefabricado, the 26 "**DATOS" values and the working values the drawings set),
// the bar group (grupo_barras_prefabricado) and the reinforcement of one panel
// (datos_muros_ARMADURA_prefabricado).
//
// Conventions:
//   - Tables are 1-based: walls 1..5, spans 1..25, panel entries 1..50 (a span line carries at
//     most 39), earth-face bars, stirrup levels and horizontal bars 1..10. An index out of those
//     bounds ends the request (ErrorRango); the readers refuse larger counts before that.
//   - Lengths in metres, bar diameters in millimetres, bar spacings in metres.
//   - In a bar group a value not given is -1000 (integers) or -1000.0 (reals): kNotacionAusente and
//     kSeparacionAusente of drawings/shell/ayudas_planos.hpp.

#include <cstdint>
#include <string>

#include "common/tabla.hpp"

inline constexpr int kMaxMurosMurotipo = 5;
inline constexpr int kMaxTramosMurotipo = 25;
inline constexpr int kMaxPanelesMurotipo = 50;
// A span line holds at most 80 fields: the count, two per entry and the span length.
inline constexpr int kMaxPanelesLineaMurotipo = 39;
// Panels of one span, all its entries together: a span runs a few tens of metres between joints
// (the example's are 12 m); 100 panels of at least 1 m is 100 m.
inline constexpr int kMaxPanelesTramoMurotipo = 100;
inline constexpr int kMaxBarrasMuroMurotipo = 10;
inline constexpr int kMaxCotasCercosMurotipo = 10;

// ---- One panel entry of a span: `cantidad` identical panels of one type ----
struct PANEL_PREFABRICADO_TIPO {
  std::int32_t cantidad = 0;   // number of identical panels
  std::string archivo_tipo;    // panel-type file, relative to the project folder unless full
  double longitud = 0.0;       // length along the span, set by the span setting-out
};
using T_PANEL = TablaFija<PANEL_PREFABRICADO_TIPO, 1, kMaxPanelesMurotipo>;

// ---- One span of a wall ----
struct MURO_PREFABRICADO_TIPO {
  std::int32_t numero_paneles = 0;
  double longitud_tramo = 0.0;  // the last value of the span line
  T_PANEL paneles;
};
using T_MURO_PREFABRICADO_TIPO = TablaFija<MURO_PREFABRICADO_TIPO, 1, kMaxTramosMurotipo>;

// ---- One wall ----
struct MURO_PREFABRICADO {
  std::int32_t numero_tramos = 0;
  T_MURO_PREFABRICADO_TIPO tramos;
};
using T_MURO_PREFABRICADO = TablaFija<MURO_PREFABRICADO, 1, kMaxMurosMurotipo>;

// ---- The walls of one run ----
struct DATOS_CANT_MURO_PREFABRICADO {
  std::int32_t numero_muros = 0;
  T_MURO_PREFABRICADO muros;
};

// ---- Geometry of one panel type (the "**DATOS" value number in brackets) ----
struct geometria_panel_prefabricado {
  double H1 = 0.0, H2 = 0.0;    // (1), (2)
  double B1 = 0.0, B2 = 0.0;    // (6), (7)
  double BC = 0.0;              // (13)
  double HZ = 0.0;              // (4)
  double B3 = 0.0, B4 = 0.0;    // (8), (9)
  double P1 = 0.0, P2 = 0.0;    // (17), (18)
  double R2 = 0.0;              // (16)
  double B5 = 0.0;              // (10)
  double R1 = 0.0;              // (15)
  double P3 = 0.0;              // (19)
  double E = 0.0;               // (23)
  double B6 = 0.0, B7 = 0.0;    // (11), (12)
  double Z1 = 0.0, Z2 = 0.0;    // (24), (25); replaced by the placed values before the elevations
  double HD = 0.0;              // (5)
  double BD = 0.0;              // (14)
  double P4 = 0.0;              // (20)
  double H4 = 0.0;              // (3)
  double altura_ultimo_cerco = 0.0;  // (H1 + H2) / 2 - R1 - H4, set by the section drawing
  double cota_z1 = 0.0, cota_z2 = 0.0;  // working copies of the placed Z1 and Z2
  double P5 = 0.0;              // (21)
  double Xt = 0.0;              // (22)
  double resguardo = 0.0;       // (26) joint allowance between neighbouring panels
  double resguardo_inicio = 0.0, resguardo_fin = 0.0;  // joint margins at the panel's ends
  TablaFija<double, 1, kMaxCotasCercosMurotipo> cotas_cercos;  // stirrup level heights
  std::int32_t numero_cercos = 0;  // m, the number of stirrup levels
};

// ---- One bar group (the columns of the bar-definition file) ----
struct grupo_barras_prefabricado {
  double L = -1000.0;          // a length given with the group
  std::int32_t CAPAS = -1000;  // layers
  std::int32_t N1 = -1000;     // bars of the first family
  double SEP_V = -1000.0;      // vertical separation between layers
  std::int32_t PHI1 = -1000;   // diameter of the first family (mm)
  double S1 = -1000.0;         // spacing of the first family (m)
  std::int32_t N2 = -1000;
  std::int32_t PHI2 = -1000;
  double S2 = -1000.0;
  std::int32_t VECES = -1000;  // repetitions
};
using TGruposMuroMurotipo = TablaFija<grupo_barras_prefabricado, 1, kMaxBarrasMuroMurotipo>;

// ---- Footing reinforcement ----
struct ARMADURA_ZAPATA_PREFABRICADO {
  grupo_barras_prefabricado principal_inferior, principal_talon, principal_superior;
  grupo_barras_prefabricado principal_inferior2, principal_talon2, principal_superior2;
  grupo_barras_prefabricado reparto_inferior, reparto_superior, perimetral;
};

// ---- Wall reinforcement ----
struct ARMADURA_MURO_PREFABRICADO {
  std::int32_t numero_refuerzo_cara_tierras = 0;
  TGruposMuroMurotipo refuerzo_cara_tierras;  // earth-face reinforcement
  grupo_barras_prefabricado v_laterales;
  grupo_barras_prefabricado vertical_cara_exterior_izq, vertical_cara_exterior_der;
  grupo_barras_prefabricado vertical_cara_exterior_CEN;
  std::int32_t numero_h_cara_tierras = 0;
  std::int32_t numero_cercos = 0;
  TGruposMuroMurotipo h_cara_tierras;  // horizontal earth-face bars, one per stirrup level
  TGruposMuroMurotipo cercos;          // stirrups, one per level
  grupo_barras_prefabricado vertical_contrafuerte;
  std::string texto;                   // not otherwise used
  double contrafuerte_valor_1 = 0.0, contrafuerte_valor_2 = 0.0;
  grupo_barras_prefabricado reserva_1, reserva_2;  // set to not given, never filled
  grupo_barras_prefabricado patas, patas2, u;
  double v_laterales_descuento_1 = 0.0, v_laterales_descuento_2 = 0.0,
         v_laterales_descuento_3 = 0.0;
};

// ---- Reinforcement of one panel ----
struct datos_muros_ARMADURA_prefabricado {
  std::string cimentacion;  // footing bar definitions are written only when empty or "DIR"
  double recubrimiento_1 = 0.0, recubrimiento_2 = 0.0, recubrimiento_3 = 0.0;
  ARMADURA_ZAPATA_PREFABRICADO armadura_zapatas_PREFABRICADO;
  ARMADURA_MURO_PREFABRICADO armadura_muro_prefabricado;
};

// Clears `cimentacion` and sets every field of every bar group to not given (the nine footing
// groups, the three tables of ten, the exterior and counterfort verticals, the two reserve groups,
// patas, patas2 and u); v_laterales, the covers, the counts and the extra reals are kept.
void inicializa_armadura_murotipo(datos_muros_ARMADURA_prefabricado& armadura);

// The steel quantity of a bar group: per family pi PHI^2 / 400 / S (cm2/m), or pi PHI^2 / 400 N
// (cm2) when that is not positive; the sum of the positive family values.
double cuantia_armadura_murotipo(int N1, int PHI1, double S1, int N2, int PHI2, double S2);
