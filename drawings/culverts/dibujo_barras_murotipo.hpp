#pragma once
// The wall drawing steps of the precast type walls' reinforcement run: every wall bar position
// drawn and labelled in the elevation, the plan and the sections of one panel entry (steps A to
// D), and the bars of the hidden face (step I). The positions come from the cutting schedule
// ".des" of the wall; the drawers of drawings/detailing/ draw them.
//
// Positions missing from the schedule: the steps of both pipelines try every position a panel or
// a footing may have, and the schedule holds those the wall's bar definitions gave. A position it
// lacks is passed over in silence (no "No existe la cabecera" line, no "Dibujando Barra" line):
// the drawers are called with their missing-block line off, so that everything else they do
// (the options they reset, the colour they set) stays as it was. A position the wall's bar
// definitions (BaseObra + "Med" + n + ".tMp1") hold but the schedule lacks is one the drawing
// needs: it is noted, and the run ends with one memo line naming each such position by the span
// drawing it is missing from (linea_posiciones_sin_despiece_murotipo).

#include <optional>
#include <set>
#include <string>

#include "common/archivo_texto.hpp"
#include "drawings/culverts/datos_murotipo.hpp"
#include "drawings/detailing/dibujo_barras_despiece.hpp"

// One panel entry's drawing steps: what they read and the switches that live for the entry.
struct EntradaArmaduraMurotipo {
  TArchivoTexto& entidades;
  const datos_muros_ARMADURA_prefabricado& armadura;
  geometria_panel_prefabricado& geometria;
  const DATOS_CANT_MURO_PREFABRICADO& muros;
  int n;               // wall number naming the Med files
  int p, s, j;         // wall, span, panel entry
  OpcionesDibujoBarra& opciones;   // the bar drawer's options
  bool rotulo_simple = false;      // switches of the section and distributed drawers
  bool rotulo_hecho = false;
  int punto_rotulo = 0;
  // The positions of the wall's bar definitions, read at the first position the schedule lacks.
  std::optional<std::set<int>> definidas;
};

// Whether the wall's schedule holds `posicion` (silent; drawings/detailing/despiece_en_memoria.hpp
// reads it once a run). One it lacks that the wall's bar definitions hold is noted for the run's
// closing line.
bool posicion_en_despiece_murotipo(EntradaArmaduraMurotipo& e, int posicion);
// The run's note of positions needed and missing: cleared when a run starts; its closing line,
// "Posiciones sin despiece, no dibujadas: M1T1 #3 #6; M2T1 #16" (by span drawing, in the order
// met), or "" when none was missing.
void reinicia_posiciones_sin_despiece_murotipo();
std::string linea_posiciones_sin_despiece_murotipo();

// Steps A to D: the wall positions in the views of the entry.
void dibuja_barras_en_vistas_murotipo(EntradaArmaduraMurotipo& e);
// Step I: the bars of the hidden face.
void dibuja_barras_cara_oculta_murotipo(EntradaArmaduraMurotipo& e);

// ---- What the wall and footing drawing steps share ----

// The views' outline points: FRO the front view (contorno_vista_1), LAT the side view (2), OCU the
// side view from the other face (3), CE the sections E (4), PL the plan and the footing elevation
// (6).
double fro_x_murotipo(int k);
double fro_y_murotipo(int k);
double lat_x_murotipo(int k);
double lat_y_murotipo(int k);
double ocu_x_murotipo(int k);
double ocu_y_murotipo(int k);
double ce_x_murotipo(int k);
double ce_y_murotipo(int k);
double pl_x_murotipo(int k);
double pl_y_murotipo(int k);

// The values the schedule gives for a position; a position missing from the schedule leaves them
// as the last position read left them. Before any read the spacings are not given and there are
// no bars. True when the schedule holds the position.
struct DatosPosicionMurotipo {
  double phi1 = 0.0, s1 = -1000.0, phi2 = 0.0, s2 = -1000.0;
  int n1 = 0;
  std::string lado;  // bond position "SUP" or "INF"
};
bool lee_datos_posicion_murotipo(EntradaArmaduraMurotipo& e, int posicion,
                                 DatosPosicionMurotipo& d);

// The memo line written before every distributed or section drawing of a position the schedule
// holds.
void memo_barra_murotipo(int posicion);

struct PuntoMurotipo {
  double x = 0.0, y = 0.0;
};

// A position distributed between the edges P1-P2 and P3-P4 (labels at the fractions f3, f2, f1,
// turned by `giro`), always with the switches trazo_b and trazo_a off and trazo_c on. The angles
// a1 (P1 -> P3) and a2 (P2 -> P4) are computed when `angulos`, else both 0.
struct DistribuidaMurotipo {
  int posicion = 0;
  PuntoMurotipo p1, p2, p3, p4;
  double ra = 0.0, rb = 0.0;
  double f3 = 0.0, f2 = 0.0, f1 = 0.0;
  double giro = 0.0;
  std::string forma;
  bool angulos = true;
};
// The memo line, then the position on the record's current layer with the entry's label switches.
void dibuja_distribuida_murotipo(EntradaArmaduraMurotipo& e, const DistribuidaMurotipo& d);

// A bar position drawn as it bends (dibuja_barra_desde_despiece) with the entry's options; true
// when the schedule holds it.
bool dibuja_barra_murotipo(EntradaArmaduraMurotipo& e, int posicion, double x, double y);

// The memo line, then position `posicion` cut along (x1, y1)-(x2, y2) with cover `cubierta` on
// the layer "Def_Transversal", no shape code, the label text times the options' FactorTexto.
// `rotulo_simple` goes to the drawer as a copy (the steps keep it set once set); the other label
// switches flow from call to call as the drawer leaves them.
void dibuja_corte_murotipo(EntradaArmaduraMurotipo& e, int posicion, double x1, double y1,
                           double x2, double y2, double cubierta);
