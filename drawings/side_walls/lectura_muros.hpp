#pragma once
// The readers of the side walls' point-file blocks and of the retaining-walls program's
// reinforcement proposal file (".pra").
//
// Every point-file reader opens ArchivoDatos afresh, so blocks are found in any order. Lines hold
// their values first, separated by blanks; what follows them is a comment. Progress and missing
// blocks go to the menu memo; a missing block or sub-block stores nothing and the run goes on.
// A notation that is neither a bar notation nor a number, or a terrain number that is not an
// integer, ends the request with the conversion error; a non-numeric geometry real reads 0.
//
//   **ESTRIBOS                       abutment count; wall count
//   **GEOMETRIA_MUROS                one block a wall, in wall order:
//     "DIR" wall (4 lines)           cimentacion terreno1 terreno2 / Lt Lp Hz Longitud /
//                                    Bs P Hmax Hmin / earth line (not read)
//     any other wall (5 lines)       cimentacion terreno1 terreno2 / Lt Lp Hz Longitud /
//                                    piles line (not read) / Bs P Hmax Hmin / earth line
//   **ASIGNACION_ARMADURA_TIPO_A_MURO
//     *ZAPATA_T<n> (direct, 5)       principal inferior, principal superior, reparto inferior,
//                                    reparto superior, perimetral
//     *ZAPATA_T<n> (piles, 11)       long. bajo pilotes, capas, trans. bajo pilotes, capas,
//                                    long. entre pilotes, trans. entre pilotes, cercos, number of
//                                    stirrups, long. superior, trans. superior, piel
//     *MURO_T<n> (7)                 vertical tierras, refuerzo tierras, altura de refuerzo,
//                                    vertical exterior, horizontal tierras, horizontal exterior,
//                                    piel
//     *PILOTES_T<n> ("PIL" only, 2)  longitudinal, transversal
//
// An empty foundation type (a wall imported from the walls program) is read as "DIR".

#include <string>

#include "drawings/side_walls/datos_muros.hpp"

// The wall count: the first field of the second line after `cabecera`, normalised under
// "cantidad de MUROS". 0 when the header is missing; a count below 1 shows the error dialog
// "Error la cantidad de Muros es INCORRECTO ,cabecera **Estribos".
void lee_cantidad_muros(int& cantidad, const std::string& cabecera);

// Entry n (1..50) of muro.muros from the n-th block after `cabecera` (each block walked by its own
// length): cimentacion (cut to 3), terreno1, terreno2, Lt, Lp, Hz, Longitud, Bs, P, Hmax, Hmin,
// and tipo := n; muro.n_tipos := n.
void lee_geometria_muro(int n, MURO& muro, const std::string& cabecera);

// Entry n of armadura from *ZAPATA_T<n>, *MURO_T<n> and *PILOTES_T<n>, announced on the memo when
// the point file holds `cabecera` ("**ASIGNACION_ARMADURA_TIPO_A_MURO"). `cabecera` ends holding
// the last sub-block name searched.
void lee_asignacion_armadura_muro(int n, const std::string& cimentacion, MURO_armadura& armadura,
                                  std::string& cabecera);

// The three sub-block readers: each puts its sub-block name into `cabecera` and leaves it there.
void lee_armadura_zapata_tipo(int n, const std::string& cimentacion, MURO_armadura& armadura,
                              std::string& cabecera);
void lee_armadura_muro_tipo(int n, const std::string& cimentacion, MURO_armadura& armadura,
                            std::string& cabecera);
// Only for "PIL"; other types search nothing and write nothing.
void lee_armadura_pilotes_tipo(int n, const std::string& cimentacion, MURO_armadura& armadura,
                               std::string& cabecera);

// Entries 1, 2, ... (one a reinforcement type, three lines each, after the line ".") of the
// proposal file base + ".pra". n and the wall count are not used; `cabecera` ends ".". Only the
// diameters and spacings (and refuerzo_cara_tierras.L) are stored; types past 50 are not read.
void lee_armadura_pra(const std::string& base, int n, int cantidad, std::string& cabecera,
                      MURO_armadura& armadura);
