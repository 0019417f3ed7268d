#pragma once
// The bars of one piece of a right side wall drawn into the wall's 2D entity file, from the bar
// schedule BaseObra + "Med" + n + ".des" that the right reinforcement pipeline has just written.
//
// The right section is the left one mirrored in x with the same point numbering, so the drawing
// follows the left drawer's order of work (dibujo_barras_muro_izq.hpp): positions 1 to 8 in place
// and as detached details on the start and end sections (groups A to D), the bars running along
// the wall seen in section (9 to 15) on the end and then the start section, and the dimensions of
// both sections. The start points, shifts and label options are the right wall's own.
//
// Points: the piece's twenty outline points are the last twenty of the point table (P1 is point
// count - 19, Q10 is point count); a point (x, z) is drawn at (x, z - 100 k). The cover is the
// `recubrimiento` of entry n of the reinforcement records.
//
// Type 1 lays the earth-face horizontal bars (position 9) half their diameter further toward +x.
// Type 2 reads "ALTURA MAXIMA SIN ESPERA" (hse): the earth-face starter bars (position 5) of the
// end section and the detail of its vertical bars (position 3) are placed by the height of the end
// section's earth face against hse; the vertical and reinforcing bars of that face start the run
// of the start section's earth face over the reinforcing height L (none when that face has no
// height).
//
// Before anything is drawn the folder CarpetaProyecto + "\Med" is made when missing; a failure
// throws ErrorPeticion "Cannot create <folder>". Type 2: an "ALTURA MAXIMA SIN ESPERA" that is
// not a number throws ErrorConversion, before anything is drawn. A position the schedule lacks
// draws nothing (the drawing services write their memo line). On return the record's layer is
// "COTAS" and EscalaDibujo is 1.0.

#include "common/archivo_texto.hpp"
#include "dxf/entidades_dxf.hpp"
#include "drawings/side_walls/datos_muros.hpp"
#include "drawings/side_walls/dibujo_barras_muro_izq.hpp"

// The tables of the right wall, type 1 and type 2 (run by dibuja_barras_muro_segun_tablas).
const TablasBarrasMuro& tablas_barras_muroest_der();
const TablasBarrasMuro& tablas_barras_muroest_tipo2_der();

// Type 1 reinforcement of piece k of right wall n. `contador` is the number of the last point of
// the piece (read only).
void dibuja_barras_muroest_der(TArchivoTexto& f, int n, int k, Reg_AtribDXF& atrib,
                               puntos_muro& puntos, int& contador, MURO_armadura& armadura);
// Type 2 reinforcement ("CREAR ARMADO TIPO2") of the same piece.
void dibuja_barras_muroest_tipo2_der(TArchivoTexto& f, int n, int k, Reg_AtribDXF& atrib,
                                     puntos_muro& puntos, int& contador, MURO_armadura& armadura);
// The same through other drawing services.
void dibuja_barras_muroest_der_con_servicios(TArchivoTexto& f, int n, int k, Reg_AtribDXF& atrib,
                                             puntos_muro& puntos, int& contador,
                                             MURO_armadura& armadura,
                                             const ServiciosDibujoMuro& servicios);
void dibuja_barras_muroest_tipo2_der_con_servicios(TArchivoTexto& f, int n, int k,
                                                   Reg_AtribDXF& atrib, puntos_muro& puntos,
                                                   int& contador, MURO_armadura& armadura,
                                                   const ServiciosDibujoMuro& servicios);
