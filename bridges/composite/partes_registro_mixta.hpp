#pragma once
// The parts of a section block as both readers take them: the geometry reader
// (lee_partes_seccion_mixta, seccion_mixta.hpp) and the check engine's reader
// (lee_seccion_mixta_calculo, lectura_seccion_calculo.hpp) differ only in how a part line is read
// and whether a part the engine cannot divide by ends the request. The loop is defined beside the
// geometry reader (seccion_mixta.cpp); this header names only what it takes, so that the section
// record's header need not include it.
//
// A record is half of a section symmetric about its vertical axis, so a slab's b1 is the half
// width of its top face: the section's top slab is kFactorAnchoLosaRegistroMixta × b1 wide.

#include <string>

struct parte_mixta;
struct seccion_mixta;
class TArchivoTexto;

// From a record's half width of a slab to the section's whole width.
inline constexpr double kFactorAnchoLosaRegistroMixta = 2.0;

// Reads one part line into a new part.
using LectorParteMixta = void (*)(parte_mixta& parte, TArchivoTexto& f);
// The message of a part the engine cannot use ("" when it can), for part number i.
using DefectoParteMixta = std::string (*)(const parte_mixta& parte, int i);

// The n part lines after the part-count line: n beyond 0 .. kMaxPartesSeccionMixta is a range
// error; every part is marked active; each is read by `lee_parte`, and a measure beyond
// kMedidaMaximaSeccionMixta ends the request (medida_fuera_de_rango_parte_mixta, naming `bloque`
// when given). A "HO" part with b3 > 0.01 (the top slab) sets ancho_losa_superior :=
// factor_losa × b1, one whose top lies below 0.1 cm sets tiene_losa_inferior. With `defecto`, a
// part it finds fault with ends the request with its message, after the part's notes.
void lee_partes_registro_mixta(seccion_mixta& seccion, int n, TArchivoTexto& f,
                               const std::string& bloque, LectorParteMixta lee_parte,
                               double factor_losa, DefectoParteMixta defecto);
