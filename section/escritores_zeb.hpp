#pragma once
// Section files and the project file of the sibling section program, written from the bridge and
// footing data: crossbeams as trapezoid stacks, precast beam outlines, footings in plan and
// elevation, pier type sections, and the project file (".EHE") that lists the grades and the pier
// sections. Every section file is read back by TSeccion::LeeArchivoSec and by the procedural
// readers (section/lectura_seccion.hpp). Lines end in CR LF, texts in Windows-1252, numbers with
// the point as decimal separator. F(w,d): fixed notation with at least d decimals and more where
// those would cut the value (formatea_sin_perdida, section/escritura_seccion.hpp), right-aligned
// in w characters (a longer number whole); integers without leading blanks. Lengths in m, with z
// upwards in the files of type "Gen" and "Cir" (the readers turn them over).
//
// Section files, line by line. All begin "Zeb 3.0", "**SECCION", then:
//   crossbeam  <name> Sección generada automáticamente por RUd / <type> / <parts> Número de partes
//              per part: "T <top>" ("T 0.00" for the first) / <n> número de trapecios /
//              n x <b_sup> <b_inf> <canto>, each F(10,3) / " 0   0   Predeformaciones" / HA-<fck>
//   beam       <file> Sección generada automáticamente por DEz0 / Gen / "1  Número de partes" /
//              "X 0.00" / <points> / points y z, each F(10,3) / "0   0" / HA-<fck truncated>
//   footing    <name> Sección generada automáticamente por RUd / Gen / "3 Número de partes" /
//              three times: "X 0.00" / 4 / four points F(10,3) / " 0   0   Predeformaciones" /
//              HA-<fck>
//   and these three close with "1.0 2.0 3.0 4.0 5.0 6.0 7.0" / "0 0 0 0 0 0 0 0 0";
//   pier       <name> / Cir|Gen / <parts>; per part "<kind> <ysup F(1,3)>", then by kind
//              X: <points> and y z F(1,5); P: <bars> and y z F(1,5); C: <points - 1>, radius
//              F(1,4), centre F(1,4); f: 1 and the point F(1,4); then "<eps> <curv>" F(1,0) and
//              the material. Then "<area F(1,4)> <Iy F(1,5)> 1 1 1 1 1 <Iz F(1,5)>",
//              "1 1 1 1 1 1 1 1 1" and, for "Gen", the primary-data block
//              (anade_datos_primarios, section/escritura_seccion.hpp). The points (0.01 mm, the
//              pivot 0.1 mm) and the properties keep exactly the decimals of this layout, which
//              the sibling program's files and the bridge programs' reference files hold; the
//              other values take more where theirs would cut them (the lengths held to some 1e-14
//              of the section's size, escala_longitudes). The pier file is made whole before it is
//              created: a value that is not finite ends the request naming the file.

#include <cstdint>
#include <string>

#include "common/registros_puente.hpp"
#include "common/tabla.hpp"
#include "section/registros.hpp"

constexpr int kMaxNivelesViga = 22;
constexpr int kMaxTiposSeccionViga = 40;

// Outline of one precast beam section type, by levels from the bottom (entries 1..num_niveles).
// Trough and box beams: abscisa_2 the outer half-width, abscisa_1 the inner half-width (0 where
// the level is solid). I-beams: abscisa_1 the full width.
struct tipo_seccion_viga {
  TablaFija<double, 1, kMaxNivelesViga> abscisa_1{0.0};
  TablaFija<double, 1, kMaxNivelesViga> abscisa_2{0.0};
  TablaFija<double, 1, kMaxNivelesViga> ordenada{0.0};
  std::int32_t num_niveles = 0;  // at most 22
  double canto = 0.0;            // derived: ordinate of the top level minus that of level 1
  double ancho_superior = 0.0;
  double ancho_inferior = 0.0;
  TablaFija<double, 1, 4> propiedades{0.0};  // from the section file once written and read
};

// The section types of a precast beam (types 1..40).
using geometria_seccion_viga = TablaFija<tipo_seccion_viga, 1, kMaxTiposSeccionViga>;

// carpeta + "\secciones\" + nombre + ".SEC": one concrete part of the record's trapezoids, from
// ordinate 0 down. Records of more than 10 trapezoids (the reader's bound per part) are written as
// consecutive parts of at most 10, each starting where the previous one ends. A record without
// trapezoids writes nothing (the folder is still made). fck in MPa names the concrete "HA-<fck>".
void escribe_secciones_zeb_trapecios(const std::string& carpeta, const std::string& tipo_seccion,
                                     const TSeccionPorTrapecios& s, double fck);

// CarpetaProyecto + "Secciones\" + archivo (with its extension) for the beam kind 'A' (trough),
// 'C' (box), 'V' or 'v' (I-beam); any other letter leaves the five heading lines only. Makes the
// project's "Secciones" and "Materiales" folders first. Trough and box beams: the outer right
// side up, the inner outline down and up again, the outer left side down and the first point
// (two levels within 1e-5 of each other give one point per outer side; a half-width below 1e-5
// is solid). I-beams: the right side up and the left side down, left for the reader to close.
// fck in MPa; the last two values are not used.
void escribe_seccion_zeb_viga(const std::string& archivo, char tipo_viga,
                              const tipo_seccion_viga& viga, double fck, double = 0.0,
                              double = 0.0);

// CarpetaProyecto + "Secciones\" + the section's name + ".SEC" for a pier type section built by
// convierte_seccion_pila, with the area in slot 1 and Iy, Iz in slots 4 and 5 of cierre_reales.
void escribe_seccion_pila_zeb(const seccion& s);

// BaseObra + ".EHE", line by line: "Zeb 3.0", "**ARCHIVO DE PROYECTO", NombreObra, the title of
// the project data file (lee_datos_generales), "**HORMIGONES DE PROYECTO" with HA-25 to HA-50 in
// steps of 5, "**ACEROS DE PROYECTO" with B-400-S and B-500-S, the empty headings
// "**SECCIONES RECTANGULARES DE PROYECTO (AREAS)", "... (REDONDOS)" and
// "**SECCIONES EN T DE PROYECTO", "**SECCIONES CIRCULARES DE PROYECTO" with the types 1..n of
// kind 0, "**SECCIONES GENÉRICAS DE PROYECTO" with those of kinds 1 and 2, and
// "**FIN DEL ARCHIVO". A type without a name is "SeccionTipo_<i>".
void escribe_proyecto_zeb_pilas(int n, const TablaFija<seccion_pila, 1, kMaxSeccionesPila>& pilas);
