#pragma once
// Load-case files of the frame program for the hypotheses whose loads the composite-bridge
// program computes itself: self-weight, the dummy case, sliding-bearing (teflon) forces, braking,
// longitudinal and transverse wind, support settlements, temperature and rheology. Each case c is
// the file carpeta + "\kmb" + c + ".inp" (the case number without leading blanks), plain text
// lines in Windows-1252 ended by CR LF, the last line "E". Dead load, distributed live load and
// vehicles are written by cargas_km.hpp and carro_km.hpp.
//
// Numbering of the structure file: deck bar b = (i − 1)·D + j is bar j of span i; the link bar of
// support i is 1000 + i; the shaft bars and shaft base nodes of support i are 10000 + 10·i + s and
// 12000 + 10·i + s; 2001 and 2002 are the end-support nodes of a deck end without pier. Units t
// and m (distributed loads t/m, pressures kp/m2).
//
// Every file is written whole or not at all: an input that is missing (a file, a block, a line)
// stops the run with its reader's message before or while the file is built, and no file of the
// case is left behind.

#include <string>
#include <vector>

// Fixed number of the dummy case.
inline constexpr int kCasoDummy = 2;
// Concrete density of the slabs and the piers (t/m3) and the steel weight per m2 of deck (kg/m2).
inline constexpr double kDensidadHormigonKm = 2.5;
// Transverse wind pressure (kp/m2) and the height added to the deck depth for it (m).
inline constexpr double kPresionVientoTransversal = 200.0;
inline constexpr double kAlturaVientoTransversal = 1.6;
// A teflon force not above this (t, in absolute value) writes no load.
inline constexpr double kFuerzaTeflonMinima = 0.00001;

// carpeta + "\kmb" + c + ".inp".
std::string nombre_caso_km(const std::string& carpeta, int caso);

// Self-weight: steel (with stiffeners and diaphragms) and slabs per deck bar, and the concrete of
// the shafts of the intermediate piers. Reads its own copy of the spans (**DATOS_GENERALES), the
// pier section types and supports from ArchivoDatos, rewrites X.AREA.LOSAS (escribe_areas_losas)
// and reads its N·D + 1 lines back; a file with fewer lines stops with
// "El archivo <f> no tiene el área de las losas del punto <k>". `fase` is not used.
void escribe_hipotesis_peso_propio(const std::string& carpeta, int fase, int caso);
// The top and bottom slab areas (m2) of setting-out points 1 .. puntos, after "[AREA LOSAS M2]"
// of BaseObra + "X.AREA.LOSAS" (entries from 1). A missing or unreadable line stops the run with
// "El archivo <f> no tiene el área de las losas del punto <k>"; nothing past the end is read.
void lee_areas_losas_km(int puntos, std::vector<double>& superior, std::vector<double>& inferior);
// The dummy case, always kmb2.inp.
void escribe_hipotesis_dummy(const std::string& carpeta);
// The teflon forces under permanent load (case c) and under total load (c + 1), written only
// when some support of 0 .. n has a sliding bearing (type 2 or 4).
void escribe_hipotesis_teflones(int n, const std::string& carpeta, int caso);
// Braking with the force F (t): the distributed longitudinal load and the moments of its
// eccentricities, read under "**CARACT_GEOM" of BaseObra + ".rej" when `geometria_rej` (the
// geometry check box of the results window) else ".res": per bar one line whose fifth field is
// the eccentricity (m). That file is the user's (no step of this program writes it): when it or
// its block is missing the case holds the distributed load alone, and the message
// kFrenadoSinExcentricidad + the file + " (ningún paso del programa escribe este archivo)." is
// shown (once a run, AvisosAgrupados). A line of the block that does not read stops the case.
inline constexpr const char* kFrenadoSinExcentricidad =
    "Frenado sin los momentos de su excentricidad: falta **CARACT_GEOM en ";
void escribe_hipotesis_frenado(const std::string& carpeta, int caso, double fuerza,
                               bool geometria_rej = false);
// Longitudinal wind on piers and deck; the deck depth of each bar end from BaseObra + ".Canto",
// which the effective-section step of the same pre-process writes before the frame models
// (calcula_secciones_eficaces_zevu, arrastre_tablero.hpp): after "[CANTOS m]" the start line and
// the end line of every bar, each end taking its own depth. A file or line missing stops the case.
void escribe_hipotesis_viento_longitudinal(const std::string& carpeta, int caso);
// Transverse wind on deck and piers (the piers' line takes the first pier's dimensions).
void escribe_hipotesis_viento_transversal(const std::string& carpeta, int caso);
// One settlement case per support, c to c + N.
void escribe_hipotesis_descenso_apoyos(const std::string& carpeta, int caso);
// Temperature and rheology as imposed strains and curvatures (temperatura_km.hpp).
void escribe_hipotesis_temperatura(const std::string& carpeta, int caso, bool por_tipo);
void escribe_hipotesis_reologicas(const std::string& carpeta, int caso, bool por_tipo);
