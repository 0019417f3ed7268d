#pragma once
// The parts of one station of the serviceability section tables: the top slab shared among the
// girders and reduced for shear lag, the steel plates as rectangles, the bottom slab, the bar
// layers of both slabs, and the uncracked composite section of the support zones.
//
// Every part enters per girder the property sets of the station (area, first moment about the top
// face of the top slab, second moment about the current centroid; acumula_parte_bj) with its
// homogenisation factor (calcula_factores_homogeneizacion_bj):
//   t0    composite, time zero:    slab 1, plates n_a, bottom slab n_c, bars n_s
//   tinf  composite, time infinity: slab 1, plates n_a_inf, bottom slab n_c, bars n_s_inf
//   acero steel girder:            plates 1
//   acero_losa_inferior steel and bottom slab, homogenised to structural steel: plates 1 (the
//         steel set copied after each plate), bottom slab n_c / n_a, bottom-slab bars 1.
// Depths in m downward from the top face of the top slab; plate dimensions in mm.

#include "bridges/twin_girder/datos_obra_bj.hpp"
#include "bridges/twin_girder/losa_estacion_bj.hpp"
#include "bridges/twin_girder/replanteo_bj.hpp"
#include "bridges/twin_girder/secciones_viga_elu_bj.hpp"
#include "common/tabla.hpp"

using AcumuladoresVigasBJ = TablaFija<AcumuladorSeccionBJ, 1, kMaxVigasBJ>;

// The four property sets of a station, per girder.
struct ConjuntosSeccionELSBJ {
  AcumuladoresVigasBJ t0;
  AcumuladoresVigasBJ tinf;
  AcumuladoresVigasBJ acero;
  AcumuladoresVigasBJ acero_losa_inferior;
};

// The top slab of a station, per girder.
struct LosaSeccionELSBJ {
  double a = 0.0, b = 0.0, c = 0.0, d = 0.0, e = 0.0;  // parameters of the definition
  double separacion = 0.0;  // girder spacing s
  bool ZonaApoyo = false;   // strictly within 0.15 L of an interior support
  double beta = 1.0;        // effective-width factor of the station (at most 1)
  RealesVigasBJ ancho{0.0};       // B' = beta B
  RealesVigasBJ espesor{0.0};     // T', reduced equivalent thickness
  RealesVigasBJ area_losa{0.0};   // A, the girder's slab before the reduction
  RealesVigasBJ area{0.0};        // As, reduced slab
  RealesVigasBJ momento{0.0};     // Ss, about the top face
  RealesVigasBJ centroide{0.0};   // zs = Ss / As
  RealesVigasBJ inercia{0.0};     // Is, about zs
};

// Area, centroid depth and second moment of one girder's section.
struct SeccionELSBJ {
  double area = 0.0;
  double centroide = 0.0;
  double inercia = 0.0;
};

// Slab of station v under top-slab definition `def`: widths and equivalent thicknesses, the
// support-zone flag, the station's factor (beta_ancho_eficaz_estacion_bj, that of the last girder)
// and the reduced slab of each girder.
void calcula_losa_seccion_els_bj(int v, int vanos, int divisiones, const TablaReplanteo& tabla,
                                 const DatosTablero& tablero, const DefinicionLosaSuperiorBJ& def,
                                 LosaSeccionELSBJ& losa);

// Outside a support zone the reduced slab of each girder enters t0 and tinf with factor 1; in a
// support zone nothing is added (cracked model).
void anade_losa_superior_els_bj(const LosaSeccionELSBJ& losa, int num_vigas,
                                ConjuntosSeccionELSBJ& conjuntos);

// Plate `chapa` (1..10) at abscissa x: its definition that holds x, if any, becomes its pieces in
// every girder (t0 n_a, tinf n_a_inf, steel 1; with a bottom slab in the job the steel set is then
// copied into acero_losa_inferior). `canto` is the girder depth h at the station, `hay_canto`
// false where no depth definition holds it: the plates placed from the depth are then left out.
// `niveles` keeps the web thickness tw (mm) and the levels Ysup (underside of the last top flange)
// and Yinf (top face of the last bottom plate) from plate to plate and station to station.
void anade_chapa_els_bj(const TablaChapasBJ& chapas, int chapa, double x, double canto,
                        bool hay_canto, int num_vigas, bool con_losa_inferior,
                        const FactoresHomogeneizacionBJ& factores, NivelesAlmaBJ& niveles,
                        ConjuntosSeccionELSBJ& conjuntos);

// Bottom slab of thickness f: per girder width (s - tw/1000)/2 at the outer girders and
// s - tw/1000 at the others, times beta, as two halves beside the web from Yinf - f to Yinf (t0 and
// tinf n_c, acero_losa_inferior n_c / n_a). `anchos` receives the reduced widths.
void anade_losa_inferior_els_bj(double f, const LosaSeccionELSBJ& losa, int num_vigas,
                                const FactoresHomogeneizacionBJ& factores,
                                const NivelesAlmaBJ& niveles, RealesVigasBJ& anchos,
                                ConjuntosSeccionELSBJ& conjuntos);

// A top-slab bar layer over the width B': at depth c when the cover c > 0, else two halves at
// (T' + a + b)/2 + c (t0 n_s, tinf n_s_inf).
void anade_armadura_superior_els_bj(const DefinicionArmaduraBJ& capa, const LosaSeccionELSBJ& losa,
                                    int num_vigas, const FactoresHomogeneizacionBJ& factores,
                                    ConjuntosSeccionELSBJ& conjuntos);

// A bottom-slab bar layer over the widths `anchos` of anade_losa_inferior_els_bj, two halves at
// Yinf - f + c (c > 0) or Yinf + c (c < 0); a cover of 0 adds nothing (t0 n_s, tinf n_s_inf,
// acero_losa_inferior 1).
void anade_armadura_inferior_els_bj(const DefinicionArmaduraBJ& capa, double f,
                                    const RealesVigasBJ& anchos, int num_vigas,
                                    const FactoresHomogeneizacionBJ& factores,
                                    const NivelesAlmaBJ& niveles, ConjuntosSeccionELSBJ& conjuntos);

// Area, centroid depth S / A and second moment of a set; an empty set gives zeros.
SeccionELSBJ seccion_conjunto_els_bj(const AcumuladorSeccionBJ& conjunto);

// The uncracked section of girder g: the cracked one outside a support zone; in a support zone the
// slab added back (area before the reduction, centroid and second moment of the reduced slab).
SeccionELSBJ seccion_no_fisurada_els_bj(const SeccionELSBJ& fisurada, const LosaSeccionELSBJ& losa,
                                        int g);

// The whole station v (x its abscissa): slab, plates in the data order, bottom slab, top-slab and
// bottom-slab layers, into emptied sets. False (sets left empty) when no top-slab definition holds
// the station; a station that no girder-depth definition holds shows "No se ha definido canto en
// sección <v>" and halts. `datos` as the girder sections take it (plates, slabs, layers).
bool calcula_partes_seccion_els_bj(int v, int vanos, int divisiones, const TablaReplanteo& tabla,
                                   const DatosTablero& tablero, const LosaSuperiorBJ& losa_superior,
                                   const CantoBJ& canto, const DatosVigasBJ& datos,
                                   const FactoresHomogeneizacionBJ& factores,
                                   NivelesAlmaBJ& niveles, LosaSeccionELSBJ& losa,
                                   ConjuntosSeccionELSBJ& conjuntos);
