#pragma once
// The outlines of a section as the section's numbers take them: what a hole 'H' subtracts from, the
// readers' check of the outlines (an outline that crosses itself, a hole outside every solid
// outline), a section whose area is no positive number or too small for its sums, and how the
// messages name a section.
//
// Geometry: metres, y and z as the record holds them (after the readers' turn-over and shifts).
// Parts and points are numbered from 1. The outline of a part is its points 1..num_puntos, closed
// from the last back to the first (a repeated closing point is one point), for every kind but the
// bars ('P', 'p', 'f'); an outline whose points all lie on one line encloses nothing and counts
// for nothing here. A solid outline is the outline of a part that is not a hole.
//
// Sign: the area sums take an outline with the sign of the order of its points (rutinas_seccion.hpp,
// calcula_momento_parte): a part adds its area when its points run counter-clockwise as drawn in
// its file's frame (y to the right, z upwards for the types "Gen" and "Cir", downwards for the
// others), and takes it away when they run the other way, which some writers use for voids: a
// hole by its winding, which the readers accept only whole inside a part that adds area. The
// circles and rings the readers generate add their area in every type. A hole 'H' is a hole
// whatever the order of its points: sentido_parte gives the factor that turns its moments against
// those of the solid outline that holds it, for every sum of the section (areas, centroid, second
// moments, the strain-plane engine, the torsion constant).
//
// Tolerance: kToleranciaContorno of the section's size (the larger side of the box of its
// outlines). Points closer than that are one point, a point closer than that to a side lies on it,
// and sides cross only where each crosses the other's line by more than that: outlines that touch,
// or run along each other (the slit of a ring), do not cross.

#include <array>
#include <string>
#include <string_view>

#include "common/texto.hpp"  // texto_visible
#include "section/registros.hpp"

class TSeccion;

constexpr double kToleranciaContorno = 1e-9;

// Factor (1, -1 or 0) of the area moments of part n in the sums over the section. 1 for every part
// but a hole. For a hole, the sign that runs it against the solid outline that holds it: of the
// solid outlines whose inside holds its points, the one of least area; when none does, against the
// solid outlines together (the readers refuse such a hole; a section built in memory may hold
// one). `activas`: only active solid outlines hold a hole, and a hole that only inactive ones hold
// gives 0, as it goes with them (the sums over the section); otherwise any solid outline holds it
// (the values of one part).
double sentido_parte(const seccion& sec, int n, bool activas);
// The factors of every part, index n for part n (1 beyond num_partes), worked out together: the
// solid outlines are taken once for all the holes.
using SentidosPartes = std::array<double, kMaxPartes + 1>;
void sentidos_partes(const seccion& sec, bool activas, SentidosPartes& sentidos);

// The readers' check, on the section as read from `archivo` (system form): an outline whose sides
// cross one another, a solid part run the way that takes area away that no part adding area
// holds whole, or a hole that no solid outline of the section holds whole, shows a message naming
// the file, the part and the point (for a part run the wrong way, how to mend it: its points in
// the other order, or a hole 'H'), and halts (detiene_programa). Points are named by their
// numbers in the part and a place on a side by its distance from the side's first point, which
// the readers' turn-over and shifts leave as the file gives them. The sides may touch, and
// parts may overlap one another. The diagram files ("PDef" and "Pten"), which are pictures whose
// bands cross their base line where the diagram changes sign, are not checked.
void comprueba_contornos_seccion(const seccion& sec, const std::string& archivo);

// Least area, as a share of L (L + R), that the section's sums tell from the rounding of its
// coordinates, L being the section's size (as for kToleranciaContorno) and R the largest |y| or |z|
// of its outline points. Each coordinate is known to a unit or so of its 16th digit, which moves
// an area by up to about 1e-16 L (L + R) for each side; this bound stands well above what the 500
// sides of a part could add up to, and far below any section that is built: 1e-11 m2 for a
// section of 1 m about the origin, 1e-8 m2 (a hundredth of a mm2) for one 1 km away.
constexpr double kAreaMinimaSumas = 1e-11;

// Where a section's properties are shown or used: a section whose homogenised area is not above
// kAreaMinimaSumas L (L + R) throws ErrorCalculo naming the file, the area and the cause: outlines
// run the other way for its type (an area below minus that), or outlines that enclose no area, or
// one too small or too thin for the sums. The file is `archivo` (system form) when given, else the
// object's ArchivoSeccion (which does not name the auxiliary folder of a section read from there).
void comprueba_area_seccion(const TSeccion& s, const std::string& archivo = {});

// A modulus of part 1's law that the homogenisation cannot divide by (0 or not finite): the
// cause, naming the law's file (`carpeta_materiales` + name + ".MAT", in the host's form; the name
// alone without a folder). "" when the modulus is usable or the section has no parts.
std::string motivo_modulo_referencia(const seccion& sec, const ecuaciones& leyes,
                                     const std::string& carpeta_materiales);

// How the messages name a section: " <name line>" (when not empty) and " del archivo <file in the
// host's form>" when `archivo` names a file that is there; " sin nombre" for neither. Every
// control byte of either becomes an escape (texto_visible), so no byte cuts the message.
std::string designa_seccion(const std::string& nombre, const std::string& archivo);
