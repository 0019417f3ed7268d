#pragma once
// The reinforcement of a side wall, piece by piece, and the wall's schedule tables.
//
// Per piece (crea_armadura_muro_izq / _der): the "Med" folder of the project is made when missing
// (failing that, "Cannot create " + folder is thrown and ends the run); a piece of length d <= 0
// stops there. Otherwise the bar definitions of wall n are written (type 2 when the DXF setting
// "CREAR ARMADO TIPO2" is ticked, else type 1), set out, cut into the schedule ".des", measured
// (".med") and listed (BaseObra + "Med" + n + ".txt"); the listing is kept for the whole-wall
// schedule as CarpetaProyecto + "Med\" + NombreObra + k + "IZQ" + "Med" + n + ".txt" ("DER" on
// the right), and the piece's bar schedule and quantity tables are drawn at (100, y) and (200, y).
//
// Per wall (genera_cuadros_muro_izq / _der, after the last piece, k = number of pieces): the kept
// piece listings 1..k (their first two lines skipped) are gathered into "Med\despieceMuroIZQ" + n +
// ".txt" ("DER"), which starts with two empty lines; its table file (same name + "gr") is written
// and the wall's bar schedule and quantity tables are drawn from that table file: left at
// (-50, -50) and (-50, -100), right at (0, -50) and (50, -100). A missing piece listing is skipped.
//
// These steps and the bar drawers reach the section drawer through PasosArmaduraMuroIzq /
// PasosArmaduraMuroDer, filled by instala_pasos_armadura_muros (called when the side-wall program
// is installed, instala_programa_muros).

#include <string>

#include "common/archivo_texto.hpp"
#include "dxf/entidades_dxf.hpp"
#include "drawings/side_walls/datos_muros.hpp"

// Arguments in the section drawer's order: the wall's 2D entity file, the point table, the point
// counter, three integers handed on to the bar writer, the reinforcement records, wall number n,
// the wall records, levels z1 and z2 of the piece ends, piece length d, the piece's type number,
// an abscissa (not used), the level y of the piece's tables, the piece number k.
void crea_armadura_muro_izq(TArchivoTexto& f2d, puntos_muro& puntos, int& contador, int& i1,
                            int& i2, int& i3, MURO_armadura& armadura, int n, MURO& muro,
                            double& z1, double& z2, double& d, int& tipo, double& x, double& y,
                            int& k);
void crea_armadura_muro_der(TArchivoTexto& f2d, puntos_muro& puntos, int& contador, int& i1,
                            int& i2, int& i3, MURO_armadura& armadura, int n, MURO& muro,
                            double& z1, double& z2, double& d, int& tipo, double& x, double& y,
                            int& k);

// Same list; uses the entity file, n and k (the number of pieces).
void genera_cuadros_muro_izq(TArchivoTexto& f2d, puntos_muro& puntos, int& contador, int& i1,
                             int& i2, int& i3, MURO_armadura& armadura, int n, MURO& muro,
                             double& z1, double& z2, double& d, int& tipo, double& x, double& y,
                             int& k);
void genera_cuadros_muro_der(TArchivoTexto& f2d, puntos_muro& puntos, int& contador, int& i1,
                             int& i2, int& i3, MURO_armadura& armadura, int n, MURO& muro,
                             double& z1, double& z2, double& d, int& tipo, double& x, double& y,
                             int& k);

// Fills the empty steps of PasosArmaduraMuroIzq / PasosArmaduraMuroDer with the routines above
// and the bar drawers of each side (type chosen by "CREAR ARMADO TIPO2"). Steps already set are
// kept (tests install their own).
void instala_pasos_armadura_muros();

// The folder of the whole-wall schedule files, one pair a piece of a wall.
std::string carpeta_med_muros();
