#pragma once
// The dimensions and notes of the elastomeric-pad detail of the bearings sheet
// (neoprenos_estribo.hpp): the elevation "SECCION D-D" (points 201-220) and the plan "DETALLE DE
// NEOPRENO" (points 230-237) that the sheet stored in `puntos`, at five times size, dimensioned
// with the bearing's own texts in millimetres.
//
// Units: points in drawing units (metres, y up); the dimension texts are the bearing record's
// texts as they stand ("largo", or "ancho" for a circular pad whose "largo" is "0"; "ancho";
// "altura_bruta") and the fixed "50" and "30 MIN.". Every LINE has z = 0.
//
// Text heights: the titles altura_texto_titulo, every other note altura_texto_notas (the record
// is left with it); the dimensions take theirs from the DXF settings (cotas_dxf.hpp).

#include <string>

#include "common/archivo_texto.hpp"
#include "drawings/abutments/datos_estribos.hpp"
#include "drawings/detailing/mediciones_despiece.hpp"
#include "dxf/entidades_dxf.hpp"

// Eleven dimensions on layer COTAS (the record is left on it), each in row 1 with its text in
// place of the measured value: across the elevation "50", the pad's length, "50"; down the pad
// its gross height (from the top of the pad on the axis, point 220, to its bottom 203) and
// "30 MIN." down to the lower seat; across the plan "50", length, "50"; down the plan "50",
// "ancho", "50". x0 and y0, the sheet origin, are handed to the dimension primitives.
void acota_detalle_apoyo(TArchivoTexto& f, int n, Ptos& puntos, const TApoyosEstribos& apoyos,
                         Reg_AtribDXF& atrib, double x0, double y0);

// The size line of a pad label: ancho "x" largo "x" altura_bruta "x(" net height ")." with the
// net height rounded to the nearest integer, halves to even ("300x400x52x(40)."). A net height
// that is not a number throws DatoHojaNoValido (lectura_hoja_estribo.hpp).
std::string rotulo_tamano_neopreno(const datos_geometria_apoyos& a);

// The notes on the layer the caller set: the title "SECCION D-D" under point 202 with the scale
// and the millimetre note, the bedding mortar at (X216, Y215), the pad label at point 212
// ("APOYO DE NEOPRENO", "ANTIDESLIZANTE DE" for type "0" or "ZUNCHADO DE" for type "1", the size
// line); then the title "DETALLE DE NEOPRENO" under point 231, the pad label at 236 and the
// mortar at 232. The size line is made before the first entity, so a net height that is not a
// number writes nothing (DatoHojaNoValido). Another type has no type line.
void dibuja_detalle_seccion_D_D(TArchivoTexto& f, Ptos& puntos, Reg_AtribDXF& atrib, int n,
                                const TApoyosEstribos& apoyos);
