#pragma once
// Window-free steps of the geometry and supports updates of the "Análisis" page: the bar count of
// each segment, the project sections of a bar and their stiffness, and the segment a bar of a
// continuous beam belongs to.
//
// Axes and units: X horizontal, Z upwards, metres; EI in kN·m², moduli in kN/m². Segments are the
// straight rows of a frame type, chained from the origin (row i starts where row i - 1 ends).

#include <cstdint>
#include <string>

#include "common/tabla.hpp"

class TBarra;
class TEstructura;
class TSeccion;

namespace app {

// Length [m] of the bars a geometry update aims at once the frame has been edited.
inline constexpr double LongitudBarraEditada = 1.0;

// Bars of each segment for TEstructura::GeneraModelo: 0 (the generator divides by the configured
// bar length) while `nueva`; otherwise max(1, trunc(L / LongitudBarraEditada)).
Arreglo<std::int32_t> DivisionesSegmentos(const Arreglo<double>& dx, const Arreglo<double>& dz,
                                          bool nueva);

// A section name without its ".sec" extension (any letter case), as the structure reader may
// leave it.
std::string NombreSeccionSinExtension(const std::string& nombre);
// `seccion` named `nombre` (without extension), with the project's "Secciones" and "Materiales"
// folders.
void PreparaSeccionProyecto(TSeccion& seccion, const std::string& nombre,
                            const std::string& carpeta_proyecto);
// True when the project holds the section file of `nombre`.
bool ExisteSeccionProyecto(const std::string& nombre, const std::string& carpeta_proyecto);
// Reads the prepared section (its name kept as given) and gives Iy · E of its first law; 0 when its
// file is missing.
double LeeEISeccion(TSeccion& seccion);
// EI of a scratch section `nombre` of the project; false (and 0) when its file is missing.
bool EISeccionProyecto(const std::string& nombre, const std::string& carpeta_proyecto, double& ei);

// The bar takes three sections named `nombre` of the project, the first read, E := 2e8 and
// G := E / 2.6; gives the EI of that first section. The number of sections written per bar is
// left to the caller.
double AsignaSeccionesBarra(TBarra& barra, const std::string& nombre,
                            const std::string& carpeta_proyecto);

// Span (from 0) of a continuous beam holding the bar: the span whose X range, the spans `vanos`
// laid end to end from X = 0, contains the bar's mid point. -1 when none does.
int VanoDeBarra(const TBarra& barra, const Arreglo<double>& vanos);

}  // namespace app
