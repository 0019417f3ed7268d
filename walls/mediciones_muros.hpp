#pragma once
// The quantities of a wall: concrete, formwork, drainage, waterproofing, geotextile, excavation and
// backfill of every wall-type stretch, one line per item appended to the wall's quantity listings
// (BaseObra + n + suffix, see escribe_cabecera_medicion / escribe_linea_medicion), with a running
// total per file kept by the caller.
//
// Units: m. Per stretch: length L and mean height Hm; the wall type's toe LP, heel LT, footing
// depth HZ, top width BS and back slope P (1H:PV). Derived: footing width at the mean height Bm =
// LP + LT + BS + Hm / P, mean stem width Wm = BS + Hm / (2 P), excavation depth He = HZ + 1.0. From
// the excavation data: over-width sa and side slope te (horizontal per vertical).

#include <array>
#include <cstdint>
#include <string>

#include "common/registros_puente.hpp"
#include "common/tabla.hpp"
#include "geometry/ejes_planta.hpp"
#include "walls/datos_muros.hpp"

namespace walls {

// The eleven quantity files of a wall, in their order of creation.
enum ArchivoMedicionMuro {
  kMedH25Alzado = 0,   // "MA.H25" stem concrete, m3
  kMedEocAlzado,       // "MA.EOC" stem formwork, hidden face, m2
  kMedEviAlzado,       // "MA.EVI" stem formwork, visible face and end faces, m2
  kMedGe1Alzado,       // "MA.GE1" geotextile, m2
  kMedImpAlzado,       // "MA.IMP" waterproofing, m2
  kMedDreAlzado,       // "MA.DRE" drain, m
  kMedH25Cimentacion,  // "MC.H25" footing concrete, m3
  kMedH12Cimentacion,  // "MC.H12" blinding, m3
  kMedEocCimentacion,  // "MC.EOC" footing formwork, m2
  kMedExcCimentacion,  // "MC.EXC" excavation, m3
  kMedRelCimentacion,  // "MC.REL" backfill, m3
  kNumArchivosMedicionMuro
};

// A quantity file or a measurement item of a wall: suffix, unit code (1 m, 2 m2, 3 m3, 4 kg) and
// the item's number among the kNumPalabrasMedicion measurement keywords.
struct partida_medicion_muro {
  const char* sufijo;
  int unidad;
  int palabra;
};
extern const std::array<partida_medicion_muro, kNumArchivosMedicionMuro> archivos_medicion_muro;

// The thirteen measurement items of a wall (the eleven files and the reinforcement files), by
// chapter: "ALZADO" (7 items), then "CIMENTACION" (6 items).
constexpr int kPartidasAlzado = 7;
constexpr int kPartidasCimentacion = 6;
extern const std::array<partida_medicion_muro, kPartidasAlzado> partidas_alzado_muro;
extern const std::array<partida_medicion_muro, kPartidasCimentacion> partidas_cimentacion_muro;

// Running totals of the eleven files.
using TotalesMedicionMuro = std::array<double, kNumArchivosMedicionMuro>;

// The values measured for one stretch.
struct medidas_tramo_muro {
  double L = 0.0, Hm = 0.0;
  double LP = 0.0, LT = 0.0, HZ = 0.0, BS = 0.0, P = 1.0;
};
using TablaMedidasTramos = TablaFija<medidas_tramo_muro, 1, kMaxTramosMuro>;

// Creates the eleven files of wall n with their headers (the item of file k is
// `unidades[archivos_medicion_muro[k].palabra]`) and sets the totals to 0.
void crea_archivos_medicion_muro(
    int n, const eje_planta& eje_sup, const eje_planta& eje_inf, const std::string& DescripcionObra,
    const TablaFija<unidad_medicion, 1, kNumPalabrasMedicion>& unidades,
    TotalesMedicionMuro& totales);

// The ten lines of stretch t of wall n (label n + "-" + t in two columns); `ultima`: the lines
// carry the last-line flag where it applies. Writes nothing when L <= kLongitudMinimaTramo.
void escribe_mediciones_tramo(int n, int t, const medidas_tramo_muro& m, double sa, double te,
                              bool ultima, TotalesMedicionMuro& totales);

// The end-face lines of an end of wall n measured with stretch values m (excavation beyond the end
// as a prismoid, footing end formwork, stem end formwork); `ultima` as for the stretch's own lines.
void escribe_bordes_muro(int n, const medidas_tramo_muro& m, double sa, double te, bool ultima,
                         TotalesMedicionMuro& totales);

// The backfill of wall n: the excavation total less the footing concrete total (MC.REL).
void escribe_relleno_muro(int n, TotalesMedicionMuro& totales);

// Every quantity line of wall n, in order: for each stretch with L > kLongitudMinimaTramo its ten
// lines, followed by the end faces when it is the first or the last such stretch (twice when it is
// both); then the backfill. The last measured stretch carries the last-line flags, so every file
// gets its TOTAL line even when the wall's last stretch has no length.
void escribe_mediciones_muro(int n, int num_tramos, const TablaMedidasTramos& medidas, double sa,
                             double te, TotalesMedicionMuro& totales);

}  // namespace walls
