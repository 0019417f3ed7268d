#pragma once
// The check engine's reader of composite sections: the section blocks of seccion_mixta.hpp, read
// into the same record, but with every part's material taken from the deck's material globals
// (modelo_tablero.hpp) as the data file gives them at the moment of reading, material code 0 read
// as prestressing bars and code 4 as the second concrete.
//
// Units: kg/cm2, cm; angles entered in degrees, stored in radians.
//
// A part line, blank-separated, by its material code (first value):
//   0 area bars yo                     "RP" prestressing bars: FpkPretensado, GammaPretensado,
//                                           ModuloPretensado
//   1 b1 b2 b3 b4 h1 h2 h3 yo xo       "HO" deck concrete: FckHormigon, GammaHormigon, Ec(ModeloEc)
//   2 b/e h angle yo xo kind [7th] [8th]  "AE" plate: FyAcero, GammaAcero, ModuloAcero
//   3 area bars yo                     "RP" reinforcement: FykArmadura, GammaArmadura, ModuloAcero
//   4 b1 b2 b3 b4 h1 h2 h3 yo xo       "HO" second concrete: FckHormigon2, GammaHormigon, Ec
// A code outside 0 to 4 leaves the material unset (no code, modulus ModuloAcero, state "el") and
// reads the line as a slab. The concrete modulus is calcula_modulo_hormigon_mixta of ModeloEc
// (seccion_mixta.hpp). Concrete limits −0.0035, 0.02; bars −0.004, 0.01; plates −1.2 fy/E, 5.8 fy/E.
//
// "AE" kinds (7th field: the stiffener count, lee_real_flag, 0 when absent or unreadable):
//   kind      count       class  case   other
//   0, 3      0           "CO"   -
//   1         7th         "ME"   'b'    web-panel factor: 8th field, else 1/(count + 1)
//   2         7th         "ME"   'b'
//   4         1           "CO"   'b'
//   5         1           "ME"   'b'
//   6         7th         "CO"   -      horizontal width × count / 2
//   7         0           "ME"   'b'
//   8, 9, 10  -           -      -
//   11        0           "ME"   first character of the 7th field (blank when absent)
//   12 to 14  7th field   "ME"   first character of the 8th field (blank when absent), as the
//                                section-file reader takes them
//   other     -           -      -
// The web-panel factor goes to parte_mixta::separacion_rigidizadores.
//
// Failures end the request: a bad "AE" field with its message followed by the whole line
// ("Error leyendo el espesor de la chapa. Linea: ", "Error leyendo el canto de la chapa. Linea: ",
// "Error leyendo el ángulo de la chapa respecto de la vertical. Linea: ",
// "Error leyendo la ordenada de la chapa. Linea: ", "Error leyendo la abscisa de la chapa. Linea: ");
// a bad kind through lee_entero; any other bad number through the text file's I/O error; more
// than 20 parts with ErrorRango; a part the engine cannot divide by (comprueba_partes_seccion_mixta,
// leyes_seccion_mixta.hpp) with a message naming it.

#include <string>
#include <string_view>

#include "bridges/composite/seccion_mixta.hpp"
#include "common/archivo_texto.hpp"

// The strength of the second concrete (kg/cm2): the first value of the seventh line of
// **CARACTERISTICAS_MATERIALES, FckHormigon when that line is empty or unreadable.
extern double FckHormigon2;

// Reads **CARACTERISTICAS_MATERIALES of ArchivoDatos: the four deck lines into their globals, the
// fifth into fy, gamma and modulus (the callers pass FyAcero, GammaAcero, ModuloAcero), skips the
// sixth and takes FckHormigon2 from the seventh. Status "Lectura caracteristicas materiales...".
// A fifth line without those three numbers (a block of the deck's four lines only) halts with
// mensaje_falta_acero_estructural.
// "**CARACTERISTICAS_MATERIALES de <archivo> no da el acero estructural: …" (the file as the
// user reads it).
std::string mensaje_falta_acero_estructural(const std::string& archivo);
void lee_caracteristicas_materiales_posproceso(double& fy_acero, double& gamma_acero,
                                               double& modulo_acero);
// Reads one section from `f`, positioned on its part-count line: first the materials
// (lee_caracteristicas_materiales_posproceso), then n parts. A "HO" part with b3 > 0.01 sets
// ancho_losa_superior := factor_losa × b1; a "HO" part with yo > 0.1 sets tiene_losa_inferior.
// A measure beyond kMedidaMaximaSeccionMixta ends the request with the message of
// medida_fuera_de_rango_parte_mixta (seccion_mixta.hpp), naming `bloque` when given.
void lee_seccion_mixta_calculo(seccion_mixta& seccion, TArchivoTexto& f, double factor_losa,
                               const std::string& bloque = {});
// Reads one part line (the part starts as new).
void lee_parte_seccion_calculo(parte_mixta& parte, TArchivoTexto& f);
// Reads the material code and fills the part's material from the deck globals.
void asigna_material_parte_calculo(parte_mixta& parte, TArchivoTexto& f);
// The first blank-separated field of a text ("" when none).
void primer_campo(std::string_view texto, std::string& campo);
