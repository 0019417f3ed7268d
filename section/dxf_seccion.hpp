#pragma once
// The section written into a DXF drawing: the outline of every part as a 3D polyline and, when
// asked, every bar as a circle, on one layer. The caller opens the drawing (TArchivoDib::AbreDXF),
// passes its handle counter along and closes it (TArchivoDib::CierraDXF).
//
// Axes: the section's z is measured downwards (its top fibre has the smallest z), the drawing's
// second coordinate upwards, so a point (y, z) of the section is drawn at (y, -z): the drawing
// shows the section the right way up, as its pictures do (bars at the bottom of the section lie
// at the bottom of the drawing).

#include <string>

class TArchivoDib;
class TSeccion;

// Appends the section to `Dibujo`. `Color` is the colour of every entity, or -1 for each part's
// own `color`; the line type is the part's `capa` when its colour is not 0, else "CONTINUOUS".
// Outline points are written at (EscalaY y + DesplazamientoY, DesplazamientoZ - z, 0), bar centres
// at (y + DesplazamientoY, DesplazamientoZ - z, 0) with radius diametro / 2 (parts "P" and "p",
// only with `ConBarras`). The section is turned by `Angulo` (rad) about (CentroY, CentroZ) while
// it is written and turned back afterwards. `NoUsado` has no effect.
void EscribeDxf(TSeccion& sec, TArchivoDib& Dibujo, int Color, double DesplazamientoY,
                double DesplazamientoZ, const std::string& Capa, int& Contador, double EscalaY,
                int NoUsado, bool ConBarras, double Angulo, double CentroY, double CentroZ);

// Writes the whole section as the drawing carpeta_seccion + nombre + ".dxf" (layer "SECCIONES",
// colour 1, no offset, scale 1, bars, no turn, handles from 1000) from the templates of the
// program folder. Returns the drawing's path. A drawing that fails half-way is removed before the
// failure ends the request.
std::string EscribeDxfSeccion(TSeccion& sec, const std::string& nombre);
