#pragma once
// The reading sequence of the abutment data: the point-file blocks, the deck setting-out files
// beside the job, the setting-out tables computed from them, the reinforcement blocks, the layout
// checks of the deck's transverse reinforcement blocks, the deck tables and the derived dimensions,
// each step announced on the memo of the drawing-suite menu window. A file or block the drawings
// need that is missing ends the run with one message naming it, its file and where it comes from:
// first the job's files (point file, the bridge project data file its "**OPC" block names, the
// deck setting-out files ".re0" ".re1" ".re3" ".re5" ".re6" ".A03" and the deck section files
// ".INT" ".RIO"), then each block as its turn comes; with reinforcement also
// "**ARMADURAS_ESTRIBOS" (the reinforcement chain reports its own tables). A wing of abutment 1 or
// 2 whose type is none of ALE, MVL, A+M ends the run too, naming every such wing. (The guard
// comprueba_archivo_y_cabecera below, shared with the other drawing programs, keeps its
// warning-and-go-on behaviour.)

#include <string>

#include "drawings/abutments/datos_estribos.hpp"
#include "drawings/detailing/mediciones_despiece.hpp"

// Fills `datos` for one run. `base_obra` is the job base (folder and job name without extension),
// `con_armadura` asks for the reinforcement blocks, `carpeta_trabajo` is the working folder (made
// the current folder before the steps and before the deck tables). `encontrado` ends true. A value
// that does not convert ends the run with the conversion error of the reader that met it. The data
// window, when there is one, is told the point file once the job's files are found
// (pon_archivo_datos).
void lee_datos_estribos(const std::string& base_obra, bool con_armadura,
                        const std::string& carpeta_trabajo, DatosEstribos& datos,
                        bool& encontrado);

// The guard of every optional step. False, with the warning "Error no existe archivo   " +
// carpeta + nombre (as the screen shows it), when carpeta + nombre does not exist; false, with the warning "Error no existe
// cabecera  " + cabecera, when the header is not empty and ArchivoDatos has no line equal to it.
// `encontrado` is set false on either failure and left alone otherwise. Once the file exists the
// current folder becomes CarpetaProyecto.
bool comprueba_archivo_y_cabecera(const std::string& carpeta, const std::string& nombre,
                                  const std::string& cabecera, bool& encontrado);

// Deck size defaults (43 spans of 30 divisions, 44 supports, 50 bearing rows a support, 50
// sections to draw, 25 diaphragm entries, 20 typology rows of 6 group lines) and the four text
// heights from the DXF settings (Edit410 … Edit413; a text that is not a number ends the run with
// the conversion error).
void inicializa_parametros_dibujo_est();
// n and d from "**DATOS_GENERALES"; supports n + 1, sections n·d + 1, spans n; the situation
// counts; the skew test of the job's ".Re1" into `tablero_esviado_est`.
void lee_datos_luces_armadura_est();
// As above for n, d and the sizes; the sections to draw from "**SECCIONES_PRETENSADO", then
// overwritten from "**CANTIDAD_SECCIONES_MIXTAS_A_DIBUJAR" (0 without it).
void lee_datos_luces_secciones_est();

// For the ten abutments: the four texts empty, every bar group of the footing, pile cap, wall,
// corbel, parapet, bearing zone, wings, piles, lintel and stem families at -1000. The cover and
// the transition slab are kept.
void inicializa_datos_armadura(TArmadurasEstribos& armadura);

// Clearing steps, each writing its memo line.
void inicializa_apoyos_est();              // "Inicializar Apoyos"
void inicializa_luces_est();               // "Inicializar Luces"
void inicializa_secciones_est();           // "Inicializar Secciones"
void inicializa_atributos_est();           // "Inicializar Atributos"
void inicializa_extremos_dibujo_est();     // "Inicializar Extremos dibujo"
void inicializa_simbolos_est();            // "Inicializar Simbolos"
void inicializa_secciones_dibujar_est();   // "Inicializar Secc.Dibujo"

// The point table of the abutment symbols (cleared by inicializa_simbolos_est) and the skew flag
// of the deck at abutment 1. inicializa_atributos_est clears AtributosDXF, its layer name kept.
extern Ptos ptos_est;
extern bool tablero_esviado_est;
