#pragma once
// The section written into a DXF drawing: the outline of every part as a 3D polyline and, when
// asked, every bar as a circle, on one layer. The caller opens the drawing (TArchivoDib::AbreDXF),
// passes its handle counter along and closes it (TArchivoDib::CierraDXF).

#include <string>

class TArchivoDib;
class TSeccion;

// Appends the section to `Dibujo`. `Color` is the colour of every entity, or -1 for each part's
// own `color`; the line type is the part's `capa` when its colour is not 0, else "CONTINUOUS".
// Outline points are written at (EscalaY y + DesplazamientoY, z + DesplazamientoZ, 0), bar centres
// at (y + DesplazamientoY, z + DesplazamientoZ, 0) with radius diametro / 2 (parts "P" and "p",
// only with `ConBarras`). The section is turned by `Angulo` (rad) about (CentroY, CentroZ) while
// it is written and turned back afterwards. `NoUsado` has no effect.
void EscribeDxf(TSeccion& sec, TArchivoDib& Dibujo, int Color, double DesplazamientoY,
                double DesplazamientoZ, const std::string& Capa, int& Contador, double EscalaY,
                int NoUsado, bool ConBarras, double Angulo, double CentroY, double CentroZ);

// Writes the whole section as the drawing carpeta_seccion + nombre + ".dxf" (layer "SECCIONES",
// colour 1, no offset, scale 1, bars, no turn) from the templates of the program folder. Returns
// the drawing's path.
std::string EscribeDxfSeccion(TSeccion& sec, const std::string& nombre);
