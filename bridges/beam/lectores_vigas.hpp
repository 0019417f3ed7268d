#pragma once
// Readers of the precast-beam blocks of the project data file (ArchivoDatos): the beam type flags
// ("**TIPO_VIGA"), the beam definition ("**DEFINICION_DE_VIGA", which also writes the section
// files of the beam's section types) and the section-type geometry ("**GEOMETRIA_SECCION").
// Missing headers and malformed numbers halt with the readers' messages; so does a count beyond
// the tables (40 section types, 22 levels) and a section number outside 1..40, with a message
// naming the count, its value, the bounds, the block and the file (comprueba_cuenta_vigas).
//
// Beam type names: "ARTESA" (trough beam, letter A), "VIGA_I" (I beam, V), "CAJON_PREFAB"
// (precast box, C).
//
// Layout of "**DEFINICION_DE_VIGA", split at blanks:
//   <type word, its first letter A/V/C> <section number 1..40, not read with the CAT flag>
//   box beams only: <bearing separation> <a second field, not read>
// Layout of "**GEOMETRIA_SECCION", one value or level a line:
//   <number of section types>
//   per type: <number of levels>, then per level from the bottom
//     A, C: <ordinate> <abscissa 1> <abscissa 2>     (abscissa 2 the outer half-width)
//     V:    <ordinate> <abscissa 1>                  (abscissa 1 the full width)
// Lengths in m. Section types and levels are numbered from 1.
//
// The tables are those of the section writers (section/escritores_zeb.hpp): one
// tipo_seccion_viga per section type. Its four properties, once the section file of the type is
// written and read back, are, in entries 1 to 4: the area (m2), Iy about the horizontal centroidal
// axis, Iz about the vertical one (m4) and the centroid's ordinate zc as the section reader leaves
// it (m, measured down from the top fibre).

#include <string>

#include "common/tabla.hpp"
#include "section/escritores_zeb.hpp"

namespace bridges::beam {

using ::kMaxTiposSeccionViga;                            // 40
constexpr int kMaxNivelesSeccionViga = kMaxNivelesViga;  // 22

// One section type (levels 1..num_niveles from the bottom) and the table of the beam's types.
using ::geometria_seccion_viga;
using ::tipo_seccion_viga;
using TGeometriaSeccionesViga = ::geometria_seccion_viga;

// A count of block `bloque` of `archivo` outside minimo..maximo halts with "<que> <valor> fuera de
// rango (<minimo> a <maximo>) en <bloque> de <archivo>" (the file as the user reads it). The deck's
// readers check every count so before a table is sized or a loop runs by it; the value is taken
// in 64 bits, so a product checked here is never formed out of range.
void comprueba_cuenta_vigas(const std::string& que, long long valor, long long minimo,
                            long long maximo, const std::string& bloque,
                            const std::string& archivo);

// "**TIPO_VIGA" of `archivo`: POS when field 1 of the next line contains "POS"; CAT when the line
// has two fields or more and field 2 contains "CAT".
void lee_tipo_viga(const std::string& archivo, bool& pos, bool& cat);

// "**DEFINICION_DE_VIGA" of ArchivoDatos: the type name (left as passed when the first letter is
// none of A, V, C), the section-type geometry (without the CAT flag) and, for a box beam, the
// bearing separation. With `genera_secciones` (and without the CAT flag) every section type i gets
// its section file NombreObra + "SecVIGA" + i + ".SEC" in CarpetaProyecto + "Secciones", with type
// i's geometry and the concrete of the first "**MATERIALES" code divided by 10, read back for its
// four properties. Ends with comprueba_lectura_numero("**DEFINICION_DE_VIGAS", ArchivoDatos).
void lee_definicion_viga(std::string& tipo, TGeometriaSeccionesViga& geometria,
                         double& separacion_apoyos, bool genera_secciones);

// "**GEOMETRIA_SECCION" of `archivo` for the beam letter: the number of section types and their
// levels, height and widths (another letter than A, C, V in either case reads no level line and
// leaves the widths alone). `mensaje` is set to what is being read. A count that does not read, or
// the end of the file, shows "ERROR leyendo datos" and the reading ends there without a halt.
void lee_geometria_seccion_viga(const std::string& archivo, char letra, int& num_tipos,
                                std::string& mensaje, TGeometriaSeccionesViga& geometria);

}  // namespace bridges::beam
