#pragma once
// Pier helpers over the intermediate files and the project folder:
//  - the outline points of a pier element and the reader of a polygonal section file
//    (CarpetaProyecto + "\secciones\" + name + ".sec": line 5 from column 37 the point count,
//    then after 4 more lines one line per point, a dropped value, x and y);
//  - the transverse position of a shaft of a support (shafts symmetric about the deck axis);
//  - the longitudinal reinforcement lines of a pier drawing and their value, parsed through the
//    scratch file "chapuza.txt" of the project folder;
//  - the bar-numbering file CarpetaProyecto + "\" + the menu's ArchivoAuxiliarDespiece;
//  - the pier element files (prefix + support digits + ".TMP", one 196-byte record);
//  - the end-of-run clean-up of the pier programs' own files.
//
// Points are 1-based tables of at most 100; coordinates in metres, angles in degrees
// counter-clockwise from +x. Supports are numbered from 1.

#include <cstdint>
#include <string>

#include "common/archivo_texto.hpp"
#include "common/tabla.hpp"
#include "drawings/piers/secciones_poligonales_pilas.hpp"

constexpr int kMaxFustesPila = 20;
constexpr int kMaxApoyosElementos = 10;
constexpr int kMaxPilotesPila = 5;
constexpr int kTamElementoPila = 196;

// The outline of the polygonal section of GSF type t (its name at +112): the file's points with
// z 0, their visible flags untouched; returns the point count (0 when the file is missing). A
// count beyond 100 is refused (memo line, range error).
int contorno_poligonal_seccion(int t, PuntosContornoPilas& puntos);

// Transverse position of shaft i of support s among n shafts: with d the support's shaft spacing
// over the cosine of its skew, odd n puts shaft 1 at 0 and the others at +d, -d, +2d, -2d ...;
// even n puts them at -d/2, +d/2, -3d/2, +3d/2 ...; 0 for i of 0 or less.
double calcula_posicion_fuste(int s, int i, int n);

// Line j of pier drawing p in "**ARMADURA_LONGITUDINAL_PILAS_DIBUJOS" (each drawing: a line with
// its count, then that many lines): the number starting after the first blank that follows the
// diameter sign "í", at most 10 characters, read back through "chapuza.txt" (memo line "Creado
// chapuza.txt"; the scratch file is erased).
double lee_valor_armadura_longitudinal_pilas(int j, int p);
// The same line up to its first blank (the whole line when it has none).
void lee_texto_armadura_longitudinal_pilas(int j, int p, std::string& texto);

// The bar-numbering file, CarpetaProyecto + "\" + ArchivoAuxiliarDespiece.
std::string ruta_archivo_nro_despiece();
// Creates it (replacing) with the memo line "Se ha creado " + its name; a failure throws ErrorES.
void crea_archivo_nro_despiece(TArchivoTexto& f);
// Opens it for appending; a failure throws ErrorES.
void anade_archivo_nro_despiece(TArchivoTexto& f);
// Opens it for reading; false after the memo line "Demasiados archivos abiertos".
bool abre_archivo_nro_despiece(TArchivoTexto& f);
void cierra_archivo_nro_despiece(TArchivoTexto& f);

// The element table of one pier, as the element files hold it: 49 int32 references (handles of
// the run's element records), in this order.
struct Reg_PilaDibujo {
  std::int32_t num_fustes = 0;
  TablaFija<std::int32_t, 1, kMaxFustesPila> fustes;
  std::int32_t num_apoyos = 0;
  TablaFija<std::int32_t, 1, kMaxApoyosElementos> plintos;
  TablaFija<std::int32_t, 1, kMaxApoyosElementos> apoyos;
  std::int32_t zapata = 0;
  std::int32_t num_pilotes = 0;
  TablaFija<std::int32_t, 1, kMaxPilotesPila> pilotes;
};

// The element file's name: CarpetaProyecto + "\" + prefijo + the first two characters (at most)
// of the support's number + ".TMP".
std::string ruta_archivo_elementos_pila(int s, const std::string& prefijo);
// Writes the element file of support s (one record of 196 bytes). The geometry program first
// writes its tracking line "Procedimiento: Crear_File_pila".
void Crear_File_pila(int s, const Reg_PilaDibujo& tabla, const std::string& prefijo);

// Erases the pier programs' own files from the project folder: the intermediate record files,
// the element files ("Pila", "Plant", "Front", "Later" + one or two digits + ".TMP"),
// "DESCERCO.TMP" and "CERPILOT.TMP". Other files (other programs' ".tmp" files among them) stay.
// Stops at the first file that cannot be erased.
void borra_temporales_pilas();
