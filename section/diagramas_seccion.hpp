#pragma once
// Stress and strain diagrams written as small section files (parts of the dummy material "DUMMY"),
// to be read back with TSeccion::LeeArchivoSec and drawn beside the section. Each writer also
// returns its value labels in three arrays indexed from 0 (y, z and text), which it sizes to at
// least 4 entries. Files go to carpeta_seccion + name + ".sec" (the strain-plane diagram puts
// ".\" between folder and name) and are written whole or not at all (escribe_archivo_completo of common/archivos):
// a diagram that cannot be written ends the request after one message.

#include <string>
#include <vector>

#include "common/tabla.hpp"

class TSeccion;

// Strain-plane diagram (type "PDef", 3 parts): the band of the plane between the extreme fibres zA
// (strain eA) and zB (eB), and the strains of the reinforcement at zS and zI interpolated from the
// neutral axis zN. s is the reference size; eA maps to 0.33 s (no width when eA is 0). Labels 0..3 in per
// mille.
void EscribeSeccionZebPDef(const TSeccion& seccion, const std::string& nombre, double s,
                           double zN, double eA, double eB, double zI, double zS, double zA,
                           double zB, TReales& etiqueta_y, TReales& etiqueta_z,
                           TAlfaNum& etiqueta_texto);

// Concrete stress block (type "Pten", 20 parts) over the depth h under the strain e at z = 0 with
// the neutral axis at the distance d; stresses of law 1; sRef (MPa) maps to 0.2 h of width.
// Label 0: the stress at z = 0 in MPa.
void EscribeSeccionZebPten(const TSeccion& seccion, const std::string& nombre, double h, double d,
                           double e, double sRef, TReales& etiqueta_y, TReales& etiqueta_z,
                           TAlfaNum& etiqueta_texto);

// Stresses ta and tb of two reinforcement layers at za and h - cb (type "Pten", 3 parts); the
// larger one in magnitude maps to 0.33 h. Labels 0 and 1.
void EscribeSeccionZebPtenArmadura(const TSeccion& seccion, const std::string& nombre, double h,
                                   double za, double cb, double ta, double tb, TReales& etiqueta_y,
                                   TReales& etiqueta_z, TAlfaNum& etiqueta_texto);

// Corners of the band between za (value va) and zb (value vb) at the scale k, points 1..4:
// (-k va, za), (0, za), (0, zb), (-k vb, zb).
void calcula_cuadrilatero_diagrama(double k, double za, double va, double zb, double vb,
                                   TablaFija<double, 1, 5>& y, TablaFija<double, 1, 5>& z);
