#pragma once
// Two lighter drawers of one bar of a position, read from the cutting schedule
// BaseObra + "Med" + n + ".des" of element n:
//   - the schematic drawers: the legs of the position's first or last bar as plain straight lines
//     (no bend arcs) from a setting-out point of the block, with the segment label;
//   - the precast drawer: one bar of the position inside a precast panel's section, with its hook
//     tick, a marker circle, the two cover dimension lines with arrow marks, the lap lines between
//     pieces and the position label.
// A missing position gets the memo line of comprueba_cabecera_archivo and nothing drawn; a
// malformed block (a data line or a setting-out point that is not numeric, a schedule that ends
// early) draws nothing more and never stops the caller.
//
// Units: lengths and coordinates in m, directions in degrees counter-clockwise from +x, diameters
// in mm. Segment lines and pieces are bounded (100 lines per piece, 100 pieces); lines past those
// bounds are not stored.

#include <string>

#include "common/archivo_texto.hpp"
#include "dxf/entidades_dxf.hpp"

// Schematic drawers. The record's colour is set to 5 first (also when the block is missing). The
// origin C and the bar drawn:
//   dibuja_esquema_final_ultimo_punto: the last point but one of the final setting-out line
//     + (dx, dy); the last bar;
//   dibuja_esquema_inicial_ultimo_punto: the last point but one of the initial setting-out line
//     + (dx, dy); the last bar;
//   dibuja_esquema_final_primer_punto: (dx, dy), or the second point of the final setting-out
//     line when both are 0; the first bar.
// Every piece's first leg starts at C; its later legs follow on from the end of the previous one;
// a piece after the first moves C along its first leg by the leg's length less the lap (twice the
// anchorage of PHI1). The segment label goes on the single leg of a piece or on its second leg.
void dibuja_esquema_final_ultimo_punto(TArchivoTexto& f, int posicion, int n,
                                       Reg_AtribDXF& atrib, double dx, double dy,
                                       const std::string& texto_cara);
void dibuja_esquema_inicial_ultimo_punto(TArchivoTexto& f, int posicion, int n,
                                         Reg_AtribDXF& atrib, double dx, double dy,
                                         const std::string& texto_cara);
void dibuja_esquema_final_primer_punto(TArchivoTexto& f, int posicion, int n,
                                       Reg_AtribDXF& atrib, double dx, double dy,
                                       const std::string& texto_cara);

// The precast drawer: bar k = trunc(N × fraccion_barra) of the position inside the panel section
// with the first face Pa–Pb (xa, ya, xb, yb) and the second face Pc–Pd. When Pa is exactly (0, 0)
// the faces come from the transverse data line of the block, moved inwards by
// recubrimiento_1 + PHI1/2000. The drawing starts at the reference point (X1, Y1) of the first
// face given by fraccion_x and fraccion_y; every schedule direction is increased by `giro`.
// `tramo_segundo` is the segment whose length the second leg takes (0 means 2). The two
// directions are the cross directions of the arrow marks at the first and second faces.
// On return rotulo_arriba, rotulo_izquierda, dibuja_patilla and opcion_sin_uso are false and
// tramo_segundo is 0; dibuja_flechas is kept. The record's colour is left as the last entity set
// it (0 after a drawing). A missing block draws nothing, with its memo line unless `avisa_falta`
// is false.
void dibuja_posicion_des_prefabricado(
    TArchivoTexto& f, int posicion, int n, Reg_AtribDXF& atrib, double xa, double ya, double xb,
    double yb, double xc, double yc, double xd, double yd, double recubrimiento_1,
    double recubrimiento_2, double fraccion_barra, double fraccion_x, double fraccion_y,
    double giro, const std::string& texto_cara, bool& rotulo_arriba, bool& rotulo_izquierda,
    bool& dibuja_patilla, bool& opcion_sin_uso, bool& dibuja_flechas, int& tramo_segundo,
    double& direccion_cara_1, double& direccion_cara_2, bool avisa_falta = true);
