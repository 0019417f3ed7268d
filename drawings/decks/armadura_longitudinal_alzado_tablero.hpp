#pragma once
// The longitudinal elevation of the deck with its passive reinforcement (the reinforcement
// program's part "-A2"): the deck outline, the typology marks of every transverse reinforcement
// entry, a label of one of its bars with the stretch it covers, the stretch dimensions, the top
// and bottom longitudinal bar lines with their closing over the seats, and the labels and lap
// ticks of the central-zone bars read from the data file's two longitudinal blocks. The bars and
// stirrups of the intermediate sections and diaphragms of the same elevation are drawn by
// reinforcement/alzado_armadura_tablero.hpp.
//
// Conventions:
//   - Metres in the plane of the elevation: x along the deck from the first section, y upwards;
//     y0 and x0 the offsets given by the caller (both 0 in the reinforcement program).
//   - s the bearing seat length, L the deck length (luces.longitud_total), P(k) the deck point
//     abscissas (section i is point 2i - 1), d(i) the total depth of section i, D the greatest
//     d(i) (calcula_canto_maximo_secciones).
//   - Every routine writes into the open script with the attribute record given; an attribute a
//     routine does not set keeps the value the previous command left in it.
//   - The transverse entries are armadura.secciones_intermedias[1..familias_intermedias] (at most
//     80) and armadura.diafragmas[1..familias_riostra] (at most 25); a count beyond its table is
//     cut to it. The bar lines of an entry are those of its typology (six a typology).

#include <string>

#include "common/archivo_texto.hpp"
#include "drawings/decks/datos_tablero.hpp"
#include "drawings/decks/programas_tablero.hpp"
#include "dxf/entidades_dxf.hpp"

// The two central-zone bar blocks of the data file.
inline constexpr const char* kCabeceraZonaCentralSuperior =
    "**ZONA_CENTRAL_CARA_SUPERIOR_LONGITUDINAL_SUP";
// (The bottom one is kCabeceraZonaCentralInferior of reinforcement/lectura_armadura_tablero.hpp.)

// Bar lines per typology.
inline constexpr int kGruposTipologiaAlzado = 6;

// The deck outline between "REM ALZADO" and "REM FINAL.ALZADO": clears and reads the voids,
// supports, spans, sections and point abscissas with the run's counts, draws the outline, the
// support labels, the supports and the voids (no dimensions), and releases them again.
void dibuja_alzado_armadura_tablero(TArchivoTexto& f, Reg_AtribDXF& atrib,
                                    Reg_ExtremosDibujo& extremos,
                                    const LimitesProgramaTablero& limites, double y0, double x0,
                                    Reg_AligeramientosTablero& aligeramientos,
                                    Reg_HuecosTablero& huecos, Reg_SeccionesTablero& secciones,
                                    Reg_LucesTablero& luces, Reg_ApoyosTablero& apoyos,
                                    Reg_CablePx& cable_px);

// ---- Typology marks: a tick and the entry's code at the middle of every stretch ----
// Intermediate entries above the deck (from y0 + 2.0) and below it (from y0 - D - 1.9).
void rotula_tipologias_int_sup(TArchivoTexto& f, Reg_AtribDXF& atrib,
                               const Reg_ArmaduraPasivaTransversal& armadura,
                               int familias_intermedias, double y0);
void rotula_tipologias_int_inf(TArchivoTexto& f, Reg_AtribDXF& atrib,
                               const Reg_ArmaduraPasivaTransversal& armadura,
                               int familias_intermedias, double y0, double canto_maximo);
// Diaphragm entries above the deck (from y0 + 1.7 on a skewed deck, else y0 + 2.0) and below it.
void rotula_tipologias_rio_sup(TArchivoTexto& f, Reg_AtribDXF& atrib,
                               const Reg_ArmaduraPasivaTransversal& armadura, int familias_riostra,
                               double y0, bool esviaje);
void rotula_tipologias_rio_inf(TArchivoTexto& f, Reg_AtribDXF& atrib,
                               const Reg_ArmaduraPasivaTransversal& armadura, int familias_riostra,
                               double y0, double canto_maximo);

// ---- Entry bar labels: the stretch as two lines to an apex, bar line 3 (top) or 5 (bottom) of
// the entry's typology written there with its mark in a circle. The list is refilled per entry.
// The lower steps take the skew afresh from the job's files and end the lines on the soffit.
void rotula_barras_familias_int(TArchivoTexto& f, Reg_AtribDXF& atrib,
                                Reg_ArmaduraPasivaTransversal& armadura,
                                int familias_intermedias, Reg_ListaBarras& lista, double y0,
                                double entrega, double longitud, bool esviaje);
void rotula_barras_familias_rio(TArchivoTexto& f, Reg_AtribDXF& atrib,
                                Reg_ArmaduraPasivaTransversal& armadura, int familias_riostra,
                                Reg_ListaBarras& lista, double y0, double entrega, bool esviaje);
void rotula_barras_familias_int_inf(TArchivoTexto& f, Reg_AtribDXF& atrib,
                                    Reg_ArmaduraPasivaTransversal& armadura,
                                    int familias_intermedias, Reg_ListaBarras& lista, double y0,
                                    double entrega, double longitud, double canto_maximo,
                                    const Reg_SeccionesTablero& secciones,
                                    const Reg_CablePx& cable_px);
void rotula_barras_familias_rio_inf(TArchivoTexto& f, Reg_AtribDXF& atrib,
                                    Reg_ArmaduraPasivaTransversal& armadura, int familias_riostra,
                                    Reg_ListaBarras& lista, double y0, double entrega,
                                    double canto_maximo, const Reg_SeccionesTablero& secciones,
                                    const Reg_CablePx& cable_px);

// ---- Stretch dimensions on the row y0 + 3.75 (diaphragms on a skewed deck: y0 + 3.0) ----
void acota_familias_int_alzado(TArchivoTexto& f, Reg_AtribDXF& atrib,
                               const Reg_ArmaduraPasivaTransversal& armadura,
                               int familias_intermedias, double y0);
void acota_familias_rio_alzado(TArchivoTexto& f, Reg_AtribDXF& atrib,
                               const Reg_ArmaduraPasivaTransversal& armadura, int familias_riostra,
                               double y0, bool esviaje);
// The two seats, each s divided by the cosine of its end section's skew.
void acota_entregas_armadura(TArchivoTexto& f, Reg_AtribDXF& atrib,
                             const Reg_SeccionesTablero& secciones, const Reg_CablePx& cable_px,
                             double y0, double entrega);

// ---- Longitudinal bar lines ----
// The top bar line 0.05 under the top face, from x0 to L.
void dibuja_linea_armadura_superior(TArchivoTexto& f, Reg_AtribDXF& atrib, double x0, double y0,
                                    double longitud);
// The closing of the top and bottom lines over each seat, 0.05 inside the deck end.
void cierra_armadura_extremos(TArchivoTexto& f, Reg_AtribDXF& atrib, double x0, double y0,
                              double entrega, const Reg_SeccionesTablero& secciones,
                              const Reg_CablePx& cable_px);
// The bottom bar line 0.05 over the soffit: straight, curved or broken as the soffit.
void dibuja_armadura_inferior_alzado(TArchivoTexto& f, Reg_AtribDXF& atrib, double y0,
                                     const Reg_SeccionesTablero& secciones,
                                     const Reg_LucesTablero& luces, const Reg_CablePx& cable_px,
                                     const Reg_ApoyosTablero& apoyos);

// ---- Central-zone bars: the blocks kCabeceraZonaCentralSuperior and
// kCabeceraZonaCentralInferior, checked against the deck length and read into the list; the bars
// lie end to end from x = 0, each labelled, with lap ticks at the anchorage lengths. Nothing is
// drawn when the data file has no such block.
void dibuja_armadura_central_superior(TArchivoTexto& f, Reg_AtribDXF& atrib,
                                      Reg_ListaBarras& lista, const Reg_LucesTablero& luces,
                                      double y0);
void dibuja_armadura_central_inferior(TArchivoTexto& f, Reg_AtribDXF& atrib,
                                      Reg_ListaBarras& lista, const Reg_LucesTablero& luces,
                                      double y0, double canto_maximo,
                                      const Reg_SeccionesTablero& secciones,
                                      const Reg_CablePx& cable_px,
                                      const Reg_ApoyosTablero& apoyos);

// ---- Levels along the deck ----
// The bottom bar level at x: 0.05 over the soffit between the sections around x, a diaphragm
// section's point moved to its pier face (by half the pier width).
double nivel_armadura_inferior_alzado(double x, double y0, const Reg_SeccionesTablero& secciones,
                                      const Reg_CablePx& cable_px,
                                      const Reg_ApoyosTablero& apoyos);
// The soffit level at x for the lower labels: 0.025 over the soffit, without the pier correction.
double nivel_intrados_rotulo_alzado(double x, double y0, const Reg_SeccionesTablero& secciones,
                                    const Reg_CablePx& cable_px);
