#pragma once
// The deck's passive reinforcement seen from above, one face per CDL script: the transverse bars of
// every zone of the top face (parts LSU and RES) and of the bottom face (parts LIN and REI), then,
// outside the skewed-diaphragm parts, the face's longitudinal blocks; and the three drawers the
// longitudinal bars share: a bar across the deck with its label, the line of a stretch along the
// deck, and the marks at the ends of a stretch.
//
// Conventions
//  - Metres; azimuths in grads as the section table holds them; plan drawing coordinates as in
//    geometria_tablero.hpp. Offsets across the deck are measured from the axis on a side: "SUP" the
//    upper half of the plan, "INF" the lower one. Zones: "VOL" cantilever, "CEN" central, "LAT"
//    lateral (web).
//  - Skew mode (`modo_esviado`) is set in the skewed-diaphragm parts: offsets then run along the
//    skewed section line (stretched by 1 / cos of the skew), otherwise along the section's
//    direction with its skew.
//  - `tipologia_puente` is 1 for box-like sections (plan widths from the box-girder file), 0 for a
//    slab deck.
//  - Position types 1..6 choose the extent rule of a bar; 0 means nothing is drawn for it. Kind 'S'
//    draws the distribution line and dimension marks, 'N' does not.
//  - A bar-list count past the list (99 bar lines) is refused with the red memo line naming the
//    limit, and the run ends; nothing is read past the list.

#include <string>

#include "common/archivo_texto.hpp"
#include "common/tabla.hpp"
#include "drawings/decks/barras_planta_tablero.hpp"
#include "drawings/decks/datos_tablero.hpp"
#include "dxf/entidades_dxf.hpp"

// One flag per family (1..99): whether the family's cantilever-top bar exists.
using TMarcasFamiliasPlanta = TablaFija<bool, 1, kMaxLineasListaBarras - 1>;

// The face routines: re-read the deck geometry for `vanos` x `divisiones`, draw the transverse
// zones of the face (intermediate families, then diaphragm families), then, when `modo_esviado` is
// clear, the face's longitudinal blocks; the section and span tables are reset at the end. Memo:
// "Planta Superior Paramento Superior" / "Planta Superior Paramento Inferior".
void dibuja_planta_paramento_superior(TArchivoTexto& f, Reg_AtribDXF& atrib, int vanos,
                                      int divisiones, Reg_LucesTablero& luces,
                                      Reg_SeccionesTablero& secciones, Reg_AnchosPlanta& anchos,
                                      Reg_ArmaduraPasivaTransversal& armadura,
                                      int familias_intermedias, int familias_riostra,
                                      Reg_ListaBarras& lista, double entrega, bool modo_esviado,
                                      int tipologia_puente);
void dibuja_planta_paramento_inferior(TArchivoTexto& f, Reg_AtribDXF& atrib, int vanos,
                                      int divisiones, Reg_LucesTablero& luces,
                                      Reg_SeccionesTablero& secciones, Reg_AnchosPlanta& anchos,
                                      Reg_ArmaduraPasivaTransversal& armadura,
                                      int familias_intermedias, int familias_riostra,
                                      Reg_ListaBarras& lista, double entrega, bool modo_esviado,
                                      int tipologia_puente);

// One zone pass from the bar list (line 1 the count n, lines 2..n+1 one family each): family p - 1
// of line p is an intermediate family, or a diaphragm family when `pasada_riostra` is set. Draws
// nothing when line 2 starts with '0'. Bars on layer 10 (Entero3 restored at the end).
// `tipo_posicion` may become 5 (bottom-face lateral zone of a slab deck) or 0 (nothing drawn);
// `tipo` is 'N' while a bar is drawn and restored after it.
void dibuja_armadura_transversal_planta(
    TArchivoTexto& f, int& tipo_posicion, const Reg_ArmaduraPasivaTransversal& armadura,
    const Reg_ListaBarras& lista, const TMarcasFamiliasPlanta& marcas_intermedias,
    const TMarcasFamiliasPlanta& marcas_riostra, bool barras_voladizo, double entrega,
    const Reg_SeccionesTablero& secciones, bool modo_esviado, bool pasada_riostra,
    int tipologia_puente, Reg_AtribDXF& atrib, Reg_AnchosPlanta& anchos, char& tipo,
    const std::string& zona, const std::string& lado, const std::string& posicion_anclaje);
