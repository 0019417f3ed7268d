#pragma once
// The views of one panel entry of a precast type-wall span, written as DXF entities into the
// span's open entity file through the shared attribute record AtributosDXF:
//
//   x0         front view of the panel             dibuja_alzado_frontal_murotipo
//   x0 + 30    side view                           dibuja_alzado_lateral_murotipo
//   x0 + 60    side view from the other face       dibuja_alzado_lateral_oculto_murotipo
//   x0 + 90    sections E, 5 apart                 dibuja_cortes_e_murotipo
//   x0 + 200   plan of the entry; with the first   dibuja_planta_murotipo
//              entry the span's plan, elevation
//              and panel point file
//
// Each view leaves its numbered corner points in its outline record (point i at index i; section
// k of the sections E at 20 (k - 1) + 1 .. 20 (k - 1) + 11), where the panel drawings and the
// reinforcement pipelines find them. Layers "CONTORNO", "CONTORNO OCULTO", "EJES", "NOTAS"; text
// heights AlturaTexto3 (notes) and AlturaTexto4 (titles). Mode 100 is the geometry run, 101 the
// reinforcement run.
//
// The panel point file of a span, CarpetaTrabajoPlanos + "\" + "PTOSM" + p + "T" + s (no
// extension), holds "." and then one line per panel of every entry of the span:
//   p s 1 k m,Q1x Q1y,Q2x Q2y,...,Q8x Q8y
// each real with 3 decimals in at least 5 characters, halves rounded to even.

#include <string>

#include "common/archivo_texto.hpp"
#include "drawings/culverts/contornos_murotipo.hpp"
#include "drawings/culverts/datos_murotipo.hpp"
#include "drawings/culverts/replanteo_murotipo.hpp"

// Front view (points P1..P18 into `contorno`).
void dibuja_alzado_frontal_murotipo(TArchivoTexto& f, ContornoVistaMurotipo& contorno, double& x0,
                                    double& y0, geometria_panel_prefabricado& geometria,
                                    DATOS_CANT_MURO_PREFABRICADO& muros, int modo);

// Side view (points P1..P16 and P31..P39); sets the geometry's altura_ultimo_cerco. The footing
// is drawn in mode 101 only.
void dibuja_alzado_lateral_murotipo(TArchivoTexto& f, ContornoVistaMurotipo& contorno, double& x0,
                                    double& y0, geometria_panel_prefabricado& geometria,
                                    DATOS_CANT_MURO_PREFABRICADO& muros, int modo, int panel,
                                    int tramo, int muro, TablaReplanteoMurotipo& tabla);

// Side view from the other face with the hidden lines, the footing with the placed widths
// cota_z1, cota_z2. Its footing points P31..P39 are also kept at 41..49.
void dibuja_alzado_lateral_oculto_murotipo(TArchivoTexto& f, ContornoVistaMurotipo& contorno,
                                           double& x0, double& y0,
                                           geometria_panel_prefabricado& geometria,
                                           DATOS_CANT_MURO_PREFABRICADO& muros, int modo,
                                           int panel, int tramo, int muro,
                                           TablaReplanteoMurotipo& tabla);

// Sections E through the counterfort: reads the wall reinforcement ("MURO") for the stirrup
// levels m and draws 2m + 1 sections, titled "CORTE En-En" at the second, fourth and sixth counted
// from the last. A level count outside 1..3 draws no section and writes to the memo
// "Cortes E no dibujados: " + the panel-type file + " tiene " + m + " niveles de cercos (1 a 3)".
// The section shown second (whose depth the level list does not give) is drawn at depth 0, the
// top stirrup level.
void dibuja_cortes_e_murotipo(TArchivoTexto& f, ContornoVistaMurotipo& contorno, double& x0,
                              double& y0, geometria_panel_prefabricado& geometria,
                              DATOS_CANT_MURO_PREFABRICADO& muros, int panel, int tramo, int muro);

// Plan of entry `panel` of span `tramo` of wall `muro`, starting at P2 for the first entry and at
// (acumulado_x, acumulado_y) otherwise, which it leaves at the entry's end; with the first entry
// also the span's plan outline, elevation, titles and panel point file. Sets the geometry's
// resguardo_inicio and resguardo_fin. Every entry leaves in `contorno` the plan points 1..8, the
// footing's elevation 100..104 (100 bottom and 101 top at the start, 102 top and 103 bottom at the
// end, 104 the key's depth below 100) and the footing's section beside the start 31..37 and 39
// (numbered as the side view's footing), whether or not it draws them.
void dibuja_planta_murotipo(TArchivoTexto& f, ContornoVistaMurotipo& contorno, double& x0,
                            double& y0, geometria_panel_prefabricado& geometria,
                            DATOS_CANT_MURO_PREFABRICADO& muros, int modo,
                            const std::string& nombre_panel, const std::string& archivo_tipo,
                            int panel, int tramo, int muro, TablaReplanteoMurotipo& tabla,
                            double& acumulado_x, double& acumulado_y);

// The panel point file of span `tramo` of wall `muro` (see above).
std::string archivo_puntos_murotipo(int muro, int tramo);
