#pragma once
// Serviceability and construction-phase girder sections of the section step: per station and
// girder "ELST0Viga<g>Sec<s>" (time zero), "ELSTINFViga<g>Sec<s>" (time infinity, creep of the
// deck concrete), "PC1Viga<g>Sec<s>" (steel girder, when the construction process has a steel
// phase) and "PC2Viga<g>Sec<s>" (with the bottom slab, when it has a bottom-slab phase). The top
// slab is reduced with the shear-lag factor of the last girder; the plates use the web thickness
// and flange levels that the ultimate-limit-state sections found at the station.

#include "bridges/twin_girder/datos_obra_bj.hpp"
#include "bridges/twin_girder/losa_estacion_bj.hpp"
#include "bridges/twin_girder/secciones_viga_elu_bj.hpp"
#include "common/tabla.hpp"

struct ResultadosELSVigasBJ {
  // Serviceability slab width and thickness; slab area (unreduced), centroid and second moment.
  RealesVigasBJ ancho{0.0};
  RealesVigasBJ espesor{0.0};
  RealesVigasBJ area_losa{0.0};
  RealesVigasBJ cdg_losa{0.0};
  RealesVigasBJ inercia_losa{0.0};
  // Cracked sections at time zero and infinity; the construction phase uses A and S only.
  AcumuladoresVigasBJ t0;
  AcumuladoresVigasBJ tinf;
  AcumuladoresVigasBJ pc;
  RealesVigasBJ y0{0.0}, yi{0.0}, ypc{0.0};
  // Uncracked sections (the slab added back in a support zone).
  RealesVigasBJ A0N{0.0}, y0N{0.0}, I0N{0.0};
  RealesVigasBJ AiN{0.0}, yiN{0.0}, IiN{0.0};
};

// Writes the four families of girders 1..num_vigas of station s after calcula_secciones_viga_elu_bj
// (its results `elu` and the levels `niveles` it left). `geo` is the station's slab as the
// ultimate-limit-state sections used it. A station where no plate is defined stops the step with
// "No se ha definido ninguna chapa en sección " + s.
void calcula_secciones_viga_els_bj(int s, int num_vigas, const DatosTablero& tablero,
                                   const LosaEstacionBJ& geo, const DatosVigasBJ& datos,
                                   const FactoresHomogeneizacionBJ& factores,
                                   const ProcesoConstructivo& proceso, const NivelesAlmaBJ& niveles,
                                   const ResultadosELUVigasBJ& elu, ResultadosELSVigasBJ& res);
