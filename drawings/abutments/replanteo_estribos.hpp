#pragma once
// The setting-out tables of abutments 1 and 2, computed from the deck setting-out rows once the
// reading sequence has read them:
//   - the abutment table: seven points a abutment, CO (abutment axis, from ".re6", level the mean
//     of the bearings' ZAP), the wing points A1 to A4 (from ".re5", rows swapped by abutment), A00
//     (the deck end of ".A03" carried along the A1-A3 line; only with cross-fall type "1") and AO
//     (the middle of A1 and A3);
//   - the bearing table: per abutment the rows SUP (ZNeopS and ZNMB) and INF (ZAP) of its bearings.
//
// Every coordinate and level stored is a text in fixed notation with three decimals, the value
// first rounded to 10 significant digits (texto_replanteo). A later point is computed from the
// texts of the earlier ones read back, so from the rounded values. Coordinates and levels in
// metres; the θ of A00 is the principal arctangent of the A1→A3 direction, in radians.
//
// Only entries 1 and 2 are written; entries 3 to 10 keep what they hold. Outside the data's
// working range nothing fails: an empty text (a setting-out file that was not read) reads as 0
// with a memo line, an abutment without bearings gets CO.z 0 with a memo warning, A1 and A3 with
// the same x give θ = ±90° (the sign of the y difference; 0 when they coincide), and the bearing
// table holds at most its 15 columns (further bearings are left out).

#include <string>

#include "drawings/abutments/datos_estribos.hpp"

// Fixed notation with three decimals of `x` first rounded to 10 significant digits
// (12.34567 -> "12.346", 1234567.89149 -> "1234567.891").
std::string texto_replanteo(double x);

// The real of a table or record text (point as decimal separator). An empty text reads as 0 and
// leaves the memo line "dato vacío en " + nombre + ": se toma 0"; a text that is not a number ends
// the run with ErrorConversion ("'<texto>' no es un valor real válido").
double real_replanteo(const std::string& texto, const std::string& nombre);

// Fills CO, A1 to A4, A00 and AO of abutments 1 and 2 (see above), then shows the table
// (muestra_tabla_replanteo_estribos).
void calcula_tabla_replanteo_estribos(const TReplanteo6& re6, const TGeometriaEstribos& geometria,
                                      const peralte& peralte_losa,
                                      const TNumeroApoyos& numero_apoyos,
                                      tabla_replanteo_estribos& tabla, const replanteo_A03& a03,
                                      const replanteo_0& re0, const replanteo_3& re3,
                                      const TReplanteo5& re5);

// SUP (ZNeopS, ZNMB) and INF (ZAP) of the bearings 1 to N of abutments 1 and 2 (N at most 15;
// columns past N keep their texts), then shows them (muestra_cotas_estribo).
void calcula_tabla_replanteo_apoyos(const replanteo_3& re3, const TNumeroApoyos& numero_apoyos,
                                    tabla_replanteo_apoyos& tabla);

// The data window's "Datos tabla" grids, when there is a window: StringGrid12 (abutment 1) and
// StringGrid13 (abutment 2), rows 1 to 7 CO, AO, A1, A2, A3, A4, A00, columns 1 to 3 x, y, z.
void muestra_tabla_replanteo_estribos(const tabla_replanteo_estribos& tabla);
// StringGrid14 (abutment 1) and StringGrid15 (abutment 2): row 0 the titles "Z1" to "Z15", row 1
// the ZNMB row of SUP, row 2 the INF row, columns 1 to 15.
void muestra_cotas_estribo(const tabla_replanteo_apoyos& tabla);
