#pragma once
// The reinforcement blocks of the abutments in the point file, and the layout checks of the three
// deck blocks of transverse passive reinforcement.
//
// Reinforcement blocks. Under "**ARMADURAS_ESTRIBOS" the point file holds one small block per
// element and abutment, its header the element's name followed by the abutment number
// ("*ZAPATA_E1", "*MURO_E2" …). Each block line holds, as its first blank-separated field, either
// a bar text (read by interpreta_notacion_armadura: "5Ø12", "Ø16a0.20", "5Ø12+4Ø16"; "í" for "Ø")
// that fills N1, PHI1, S1, N2, PHI2, S2 of one item, or a plain number stored where the block
// layout says (see armaduras_estribos.cpp). The rest of a line is a remark.
//
// The point file: every reader here opens ArchivoDatos, the project's point file. (The job base
// followed by "." names it only where a file system drops a trailing dot; ArchivoDatos names it
// everywhere, and the header tests read it too.) Each block reader opens it once and searches it
// forward only (busca_cabecera_planos), so the blocks of one kind stand in abutment order.
//
// Units and sentinels: diameters in mm, spacings and lengths in m; -1000 (integers) and -1000.0
// (reals) mark a value the data did not give. Entries 1 to 10 of the arrays are the abutments.
// Item order of the wing families: [1..5] "ALE", [6..10] "MVL", [11..20] "A+M".
//
// Failures never stop the run. A missing block header leaves "No existe la cabecera " + header on
// the menu memo and the items keep their values; a block out of abutment order leaves "Error",
// "Falta " + header and its items keep their values. A line that does not convert (an empty
// line, a letter where a number belongs, a count or diameter that is not whole) leaves "Error"
// and "Dato de armadura no válido en " + header + ", línea " + j + ": " + text on the memo; that
// item keeps its values and the reading goes on. A point file that does not open is reported by
// abre_lectura_planos and nothing is read from it.
//
// The settings texts (corbel reinforcement, transition-slab bars) come from AjustesEstribos.

#include <string>

#include "drawings/abutments/datos_estribos.hpp"

// The header that starts the reinforcement blocks.
inline const std::string kCabeceraArmadurasEstribos = "**ARMADURAS_ESTRIBOS";

// The driver: announces "Comienzo de lectura de datos de Armadura" + cabecera when the point file
// has that header; copies tipo and cimentacion of each abutment (1 to numero_estribos, at most 10)
// from `geometria`, and for abutments 1 and 2 the wing types (abutment 1 crosses: its right-wing
// block follows wing 1 and its left-wing block wing 2; abutment 2 follows wings 4 and 3); then
// runs the ten block readers in order, each followed by "Lectura concluida". `cabecera` ends
// holding the last block header looked for. `base_obra` is the job base (folder and job name).
void lee_armaduras_estribos(const std::string& base_obra, std::string& cabecera,
                            TArmadurasEstribos& armaduras, int numero_estribos,
                            const TAletasEstribos& aletas, const TGeometriaEstribos& geometria);

// The block readers: each reads its block kind for abutments 1 to numero_estribos, writing
// "leyendo cabecera " + header before each block. `cabecera` is overwritten with each header
// looked for.
// "*ZAPATA_E": a footing ("DIR") of 5 lines, any other foundation a pile cap of 11 lines; then the
// transition-slab bars of every abutment from the settings.
void lee_zapata_e(const std::string& base_obra, std::string& cabecera, int numero_estribos,
                  TArmadurasEstribos& armaduras, const TGeometriaEstribos& geometria);
void lee_muro_e(const std::string& base_obra, std::string& cabecera, int numero_estribos,
                TArmadurasEstribos& armaduras);
// "*MENSULA_LT_E"; when the block is there, the corbel reinforcement from the settings (VECES 1).
void lee_mensula_e(const std::string& base_obra, std::string& cabecera, int numero_estribos,
                   TArmadurasEstribos& armaduras);
void lee_murete_e(const std::string& base_obra, std::string& cabecera, int numero_estribos,
                  TArmadurasEstribos& armaduras);
void lee_apoyos_e(const std::string& base_obra, std::string& cabecera, int numero_estribos,
                  TArmadurasEstribos& armaduras);
// "*PILOTES_E": only abutments on piles ("PIL").
void lee_pilotes_e(const std::string& base_obra, std::string& cabecera, int numero_estribos,
                   TArmadurasEstribos& armaduras, const TGeometriaEstribos& geometria);
void lee_cargadero_e(const std::string& base_obra, std::string& cabecera, int numero_estribos,
                     TArmadurasEstribos& armaduras);
void lee_fuste_e(const std::string& base_obra, std::string& cabecera, int numero_estribos,
                 TArmadurasEstribos& armaduras);
// The wing blocks follow tipo_aleta_derecha / tipo_aleta_izquierda ("ALE", "MVL", "A+M", compared
// exactly); any other type reads no block.
void lee_aleta_derecha_e(const std::string& base_obra, std::string& cabecera, int numero_estribos,
                         TArmadurasEstribos& armaduras);
void lee_aleta_izquierda_e(const std::string& base_obra, std::string& cabecera,
                           int numero_estribos, TArmadurasEstribos& armaduras);

// Layout checks of the deck blocks, on ArchivoDatos. A missing header gives the memo lines of the
// search and of the header test, then the header and "No EXISTE". Otherwise the count on the line
// after the header, then that many entries: a typology is a letter line and 6 group lines; a
// situation entry is one line. Faults are reported by the two routines below; a read error under
// the header by informa_error_io_planos.
void comprueba_tipologia_transversal();   // "**TIPOLOGIA_SECCIONES_ARMADURA_PASIVA_TRANSVERSAL"
void comprueba_situacion_transversal();   // "**SITUACION_SECC_TIPO_ARMADURA_PASIVA_TRANSVERSAL"
void comprueba_situacion_riostra();       // "**SITUACION_SECC_TIPO_ARMADURA_PASIVA_RIOSTRA"

// When `letra` is not a capital A to Z: the header, then "faltan o sobran renglones después de la
// letra: " + letra_anterior.
void avisa_renglones_letra(const std::string& cabecera, const std::string& letra_anterior,
                           const std::string& letra);
// When `tras_blanco` (the character after a blank) is a blank: the header, then "Sobran espacios intermedios. Texto: " + the first
// 20 characters of `linea` + " Letra " + letra (without the last part for the letra "*"), that
// line cut to 60 characters.
void avisa_espacios_intermedios(const std::string& linea, const std::string& tras_blanco,
                                const std::string& letra, const std::string& cabecera);

// The six bar fields (N1, PHI1, S1, N2, PHI2, S2) of `barras` from a bar text such as "5Ø12" or
// "Ø16a0.20+Ø12a0.40"; false, with `barras` untouched, when the text is not a bar notation.
bool interpreta_barras(const std::string& texto, grupo_barras& barras);
