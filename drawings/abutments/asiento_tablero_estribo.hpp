#pragma once
// The deck seated on the abutment in the front elevation: the deck cross-section stored at the
// sheet origin (points 1-12) is turned by the cross-fall angle of the abutment's bearing line,
// its underside placed a bearing gap above the seat line, and its outline drawn in twelve lines
// (colour 10, then back to 0, on the layer the caller left). For every body type but EC2 it also
// works out the clearance corners of the back-wall recess 0.05 away from the deck and the ends of
// the seat line the deck rests on.
//
// Reads from `puntos`: the cross-section 1-12 and the outline points 1014, 1016, 1020, 1021,
// 1022 and 1023 of the body (its top left end, foot at the left end, top right end, top middle
// and the two seat levels). Writes:
//   1250 centre of the seat line; 1251, 1252 the two ends of the front raised by the gap;
//   1253 centre of the deck underside; 1254, 1255 its left and right corners;
//   1024 and 1025 (EC2: 1026) the seat line under the two underside corners;
//   1256-1260 cantilever-root level (right end, left end, centre, left and right root);
//   1270-1274 web-foot level (centre, left end, right end, left and right web foot);
//   1201-1212 the seated deck's outline, its top following the top of the front (1014, 1021, 1020);
//   not for EC2: 1264, 1265 underside corners and 1275, 1276 web feet moved out by the clearance,
//   the cantilever roots moved out (EC1: 1027 left, 1026 right; EAB, SAB, EFL: 1038, 1039) and
//   the seat ends (EC1: 1024, 1025; EAB, SAB, EFL: 1036, 1037).
//
// Angles in radians, lengths in metres. Horizontal offsets of the clearance are divided by the
// skew cosine `cos_esvi` of the abutment's body record. The centre points move sideways by the
// cross-fall slope m over their height (t·m/cos_esvi) for abutments 1 and 2 only. The four
// clearance offsets dx1, dy1, dx2, dy2 go to the memo (escribe_real_menu) as they are worked out.
//
// A body type outside "EC1", "EC2", "EAB", "SAB", "EFL", or a skew cosine of 0, writes "Error" and
// a memo line naming the abutment and draws nothing (the gap returned is 0).

#include "common/archivo_texto.hpp"
#include "drawings/abutments/datos_estribos.hpp"
#include "drawings/detailing/mediciones_despiece.hpp"
#include "dxf/entidades_dxf.hpp"

// Clearance between the deck and the back-wall recess, metres.
inline constexpr double kHolguraTableroEstribo = 0.05;

// Seats the deck on abutment i, of body type geometria[i].tipo, with the cross-fall angle
// apoyos[i].angulo_peralte, the slope m of its bearing line (m1 for abutment 1, m2 for abutment 2)
// and the state of "Hacer cajeado automático" (AjustesEstribos.cajeado_automatico at the caller).
// Returns the bearing gap dz_apoyos between the seat line and the deck underside at the centre,
// which the sheet keeps until its end.
double asienta_tablero_alzado_frontal(TArchivoTexto& entidades, Reg_AtribDXF& atributos,
                                      Ptos& puntos, int i, const TGeometriaEstribos& geometria,
                                      const TApoyosEstribos& apoyos, double m,
                                      bool cajeado_automatico);
