#pragma once
// The walls data: the blocks of the project data file that only the walls program reads, their
// readers and the program-wide values they fill (one instance, overwritten by each reading).
//
// Units: lengths, offsets, chainages and levels in m; forces in t and moments in t m per metre of
// wall; unit weights in t/m3; soil pressures in t/m2; the admissible soil pressure in kg/cm2;
// concrete and steel strengths in t/m2 (40000 is a steel of 400 MPa); terrain angles in degrees.
//
// Every reader opens ArchivoDatos and finds its block (a missing file or block halts with the
// header search's message); a field that is not a number ends the run with the input/output
// error. A value its quantity does not admit is refused while reading, before it is kept, naming
// the value, the bounds, the wall or terrain type, the block, the line and the file
// (walls/bloque_datos_muros.hpp), and the run stops: counts and indices outside the model's tables
// (more than 10 terrain pairs, a terrain type outside 1 .. 14 or beyond the terrains read, an
// axis number outside 1 .. 30, a negative number of walls); what would divide by zero, give a
// negative size or leave the design's formulas (an earth slope `talud` or a stem slope P of 0 or
// less, a stem top width of 0.1 m or less, a height increment or a step height of 0 or less, fck,
// fyk and the factors gamma_g, gamma_e, gamma_c and gamma_s of 0 or less, fyk of 80000 t/m2 or
// more; negative ratios and minima of the footing, berm, freeboards, ditch depth and crown
// surcharge; a minimum height outside 0 .. 30 m). A berm, a surcharge, a ditch or a freeboard of 0
// is admitted. The soils a wall names are checked by comprueba_terrenos_muro. A reader that skips
// the lines of earlier walls (or terrain types) to reach its own stops with "Final inesperado del
// archivo en el muro <n> en <block>" (" en el terreno <k> en <block>") when the file ends first.

#include <cstdint>
#include <string>

#include "common/cpa_terreno.hpp"
#include "common/tabla.hpp"
#include "geometry/ejes_alzado.hpp"
#include "geometry/lectura_ejes_planta.hpp"

namespace walls {

constexpr int kMaxTerrenosMuro = 10;
constexpr int kMaxTramosMuro = 50;

// One axis of a wall: its number in its group, the platform edge's offset `a` from the axis (its
// sign gives the side: positive to the right) and the offset `b` of the cross-fall's pivot.
struct identificacion_eje {
  std::int32_t eje = 0;
  double a = 0.0;
  double b = 0.0;
};

// The axes of one group (upper "SUP" or lower "INF").
struct GrupoEjes {
  int num_ejes_planta = 0;
  TEjesPlanta ejes_planta;
  int num_ejes_alzado = 0;
  TEjesAlzado ejes_alzado;
};

// Project values.
struct DatosObraMuros {
  double talud = 0.0;       // horizontal run per unit of rise of the earth slope behind the wall
  double resguardo1 = 0.0;  // crown above the meeting of the slope and the wall face
  double resguardo2 = 0.0;  // foot below the lower platform edge, before the ditch
  double altura_minima = 0.0;
  double berma1 = 0.0;  // berm between the upper platform edge and the slope
  double berma2 = 0.0;  // read, not used
  double incremento_altura = 0.0;  // height step between wall types
  double gamma_g = 0.0, gamma_e = 0.0, gamma_3 = 0.0;
  double fck = 0.0, gamma_c = 0.0, fyk = 0.0, gamma_s = 0.0;
  int num_terrenos = 0;
  TTerrenosCpa terrenos;  // "gamma", "fi", "sadm", "rzap", "pt" used
  int numero_muros = 0;
  // Stem top width BS and back slope P (1 horizontal to P vertical).
  double BS = 0.0, P = 0.0;
  // Footing ratios to the height and minima for the terrain type read (toe, heel, depth).
  double k_LP = 0.0, LP_min = 0.0, k_LT = 0.0, LT_min = 0.0, k_HZ = 0.0, HZ_min = 0.0;
};

// The wall being processed.
struct DatosMuro {
  identificacion_eje eje_superior, eje_inferior;
  std::uint8_t sup = 0;  // 1: set out from the upper axis
  double desplazamiento_muro = 0.0;  // offset of the wall's earth face from the reference axis
  double pk_inicial = -1000.0, pk_final = -1000.0;  // -1000: searched
  double pk_min_busqueda = 0.0, pk_max_busqueda = 1000000.0;
  double prof_cuneta = 0.0;
  std::uint8_t escalonado = 0;
  double altura_escalon = 0.0;
  int num_terrenos = 0;  // pairs (chainage, terrain type), at most 10
  TablaFija<double, 1, kMaxTerrenosMuro> pk_terreno{0.0};
  TablaFija<std::int32_t, 1, kMaxTerrenosMuro> tipo_terreno{0};
  double sc_coronacion = 0.0;  // surcharge behind the crown, t/m2
};

// The program-wide values.
extern GrupoEjes EjesSuperiores, EjesInferiores;
extern DatosObraMuros ObraMuros;
extern DatosMuro Muro;
// Back to the start values (tests).
void reinicia_datos_muros();

// The readers of the walls blocks; `n` is the wall's number (from 1).
void lee_numero_muros();
void lee_coeficientes_materiales_muros();
void lee_sc_coronacion_muro(int n);
void lee_definicion_terrenos(int n);
// The soils of "**TERRENO" (ObraMuros.terrenos, read by lee_terreno) that the terrain list of the
// wall read last names, against what the design admits: gamma and sadm above 0, fi from 0 to less
// than 90 degrees, rzap 0 or more, the wall friction pt no larger than fi either way. A value
// refused names the soil, its line in "**TERRENO" and the file, and the run stops.
void comprueba_terrenos_muro();
// For terrain type k.
void lee_geometria_muros_m(int k);
void lee_tipo_muro(int n);
void lee_incremento_altura_muros();
void lee_bermas();
void lee_altura_minima_muro();
void lee_talud_tierras_muro();
void lee_resguardos_muro();
void lee_prof_cuneta(int n);
void lee_identificacion_ejes(int n);

}  // namespace walls
