#pragma once
// Result selections of single load cases for the frame program, and the load-test cases: the
// support displacements for bearing design (kmr2.inp of the elevation set), the individual
// hypotheses of the elevation set with the settlement envelope (its kmr4.inp), the individual
// live-load cases of a serviceability set (its kmr4.inp) with the frequent live-load displacements
// (its kmr3.inp), the load case of every load-test state (kmb<j>.inp) and the load-test results
// (kmr.inp). The command language, the way a file is created and written whole and the element
// numbering are those of ordenes_km.hpp; every file ends with a line "E".
//
// Case numbers, n = NumeroVanos spans, d = DivisionesVano bars a span, m the loaded spans (those
// not in VanosSinSobrecarga):
//   elevation set       2 prestress (the dummy case), 4n + 6 uniform temperature, 4n + 8 rheology,
//                       4n + 9 braking, 4n + 10 and 4n + 11 longitudinal and transverse wind,
//                       4n + 12 .. 5n + 12 settlements of supports 1 .. n + 1 (only with a
//                       settlement); the temperature gradient has no case in that set, so the
//                       selections name none for it
//   serviceability set  4 .. 2m + 3 distributed live load (two per loaded span, in span order),
//                       2m + 4 .. 8m + 3 vehicles (six per loaded span, the third at mid-span)
// Deck nodes are 1 .. n·d + 1, node (s − 1)·d + 1 at the start of span s. Loads in t, lengths
// in m.
//
// The "D line" of every result file is "D V 'M' A 'M' 'T' S 'M' 'T' R 'M' 'T'"; the "bar
// selection" is escribe_seleccion_secciones_km (the first, middle and last bars of every span and
// the link bars of the internal supports, closed by an empty line).

#include <string>

// "kmr2.inp" of an elevation set: the displacements of the support nodes under prestress (only
// with prestressing families), uniform temperature, rheology and braking. A node block is its head
// "L '<text>' <case>", an empty line, "V K     /", per span "     <first node>  /", then
// "     " + (n·d + 1) and an empty line.
void escribe_desplazamientos_apoyos_km(const std::string& carpeta);

// "kmr4.inp" of an elevation set: per hypothesis (uniform temperature, rheology, braking,
// longitudinal and transverse wind) its head, the label padded to 30 characters between quotes,
// its case, "A K A" and the bar selection; with a settlement the envelope "G 'Envolvente dda ...'"
// of the settlement cases (five a line, " /" continued) with the axial force, the moment about Y
// and the shear along Z of the bar selection; three empty lines and "E".
void escribe_hipotesis_individuales_pilas(const std::string& carpeta);

// "kmr4.inp" of a serviceability set: the envelope of every distributed live-load case (code P)
// and of the vehicle cases (the first P, the others O), five cases a line, then the axial force,
// the moments about Y and X and the shear along Z of the bar selection.
void escribe_hipotesis_individuales_sobrecargas(const std::string& carpeta);

// "kmr3.inp" of a serviceability set: the displacements of the frequent live load, per loaded
// span its two distributed cases with fu, then per loaded span its mid-span vehicle case with fc
// (cases in width 5, factors (5, 1)). fu and fc are Gd·psi1 of the serviceability factors of the
// distributed live load (hypothesis 4) and of the vehicle (hypothesis 5), read again from the CPA
// file (lee_materiales_elu_els_zevu) first. A span without live load has no case in the set and
// gets no block.
void escribe_desplazamientos_frecuentes(const std::string& carpeta);

// "kmb<j>.inp", the load case of load-test state j (1 .. NumeroEstadosPrueba): its title
// "L '<name>' " (the name's first 30 characters), "/ Prueba de carga: hipótesis <j>", then per
// vehicle and axle a vertical load "S K G Z K <−P> <x> R 1 - <n·d>" and its torque
// "S M L X K <P·e> <x> R 1 - <n·d>" ((1, 3) numbers). The vehicle is CamionPruebaCarga with the
// dimensions d1 .. d4 of DimensionesCamionPrueba; its rear overhang is
// D_tras = d3 − d4 − (the sum of its spacings). A vehicle of state j stands at x_t with
// eccentricity e_t (valor_1, valor_2); with its code 0 its axles go first to last at
// x_t + D_tras + (the spacings before the axle); otherwise it stands reversed, its axles last to
// first at x_t + d4 + (the spacings behind the axle, from the last).
void escribe_hipotesis_prueba_carga(const std::string& carpeta, int j);

// "kmr.inp" of a load-test set: per state j its title followed by j, the displacements of every
// deck node ("V K 1 - <n·d + 1> B"), "A K A" and "S I 2 S 1 - <n·d>".
void escribe_resultados_prueba_carga(const std::string& carpeta);
