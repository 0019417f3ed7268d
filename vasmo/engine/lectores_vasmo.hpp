#pragma once
// Readers of the items of the analysis data file (".VMR"): a concrete part, a structural-steel
// part, a reinforcing layer, an environment measurement and a prestressing family. The block
// readers find the headers and count the items; each routine here reads one item from an open
// file positioned on its first line and leaves the file after its last line.
//
// Numbers are free-format, separated by blanks; each "line" below is the values read, then the
// rest of the line skipped. A malformed number throws ErrorES 106 (the platform's I/O error),
// which ends the request; a file that ends early reads zeros.
//
// Layouts, line by line:
//   concrete part   n (levels, 1..60), E28, drying age, casting delay, top ordinate, a fifth value,
//                   composition number (integer); then n lines: top width, bottom width, height
//   steel part      retraso, y, area, own second moment, two further values
//   layer           retraso, y, area
//   environment     time (days), temperature (degrees C), relative humidity (percent)
//   family          t_tesado / Ep / tipo / number of bars m / the m bar numbers / the two anchorage
//                   nodes / number of points p / p lines x, y, slope / P1, P2, Ap
// Units are the data file's (cm, kg/cm2, t, m, days).

#include "common/archivo_texto.hpp"
#include "common/tabla.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"

// One concrete part, with its exposed perimeter: the sloping sides of every level plus the bottom
// width of the last level and the top width of the first. A level count outside 1..60 throws
// ErrorRango before any level is read (the count itself is kept).
void lee_parte_hormigon_vmr(TArchivoTexto& f, parte_hormigon& parte);
void lee_parte_acero_estructural_vmr(TArchivoTexto& f, parte_acero_estructural& perfil);
void lee_medida_ambiental_vmr(TArchivoTexto& f, medida_ambiental& medida);
void lee_capa_acero_pasivo_vmr(TArchivoTexto& f, capa_acero_pasivo& capa);

// Family i (1..150, else ErrorRango) into Familias[i]; P1, P2 and Ap are multiplied by
// coeficientes[i]. A bar count outside 0..600, a bar number outside 1..600, an anchorage node
// outside 0..550 or a point count outside 0..50 is shown ("Familia nº <i>: ... <value> fuera de
// los límites del modelo (<min>..<max>).") and ends the request (Detencion) before anything is
// written past a table; what was read before stays.
void lee_familia_pretensado_vmr(TArchivoTexto& f, int i,
                                TablaFija<double, 1, kMaxFamilias> coeficientes);
