#pragma once
// The longitudinal slab bars of the deck bar schedule: the seven generators (one per block of
// longitudinal bars of the deck data file: the cantilevers' top and under faces, the central zone's
// top and bottom faces, the webs' lateral faces) that turn a bar list into lines of "despiece.txt",
// and the three routines every bar generator of the schedule shares (the two readers of a bar
// description and the minimum hook check).
//
// Bar list (Reg_ListaBarras): line 1 the number n of bar runs, lines 2..n+1 one run each as
// "mark,description,length" ("101,í16a0.20,8.50"). A description "í<dd>a<ssss>" gives the diameter
// dd (mm) and the spacing ssss (m); "í<dd>a<ssss>+í<dd>a<ssss>" two groups in the same run. The
// first run and the last reach the deck ends (bearing seat less 0.05, a hook); the others lap at
// both ends.
//
// Per bar two lines go to the open file, fields one blank apart, reals with two decimals:
//   A: mark N1 d1 L1 N1*L1 type a1 2 N2 d2 L2 N2*L2 a2
//   B: v[1] v[2]      (the straight length and the hook, which are also left in `v`)
// N = nint(width * c / spacing) + 1 (halves to even); lengths rounded up to the hundredth. A bar
// longer than 12 m gets the memo line "la barra <mark> sobrepasa la longitud de 12mts." and is
// written whole.
//
// The outline X, Y holds the ten points of listas_barras_tablero.hpp; c is the skew factor
// (cosine of the skew, 1.0 for a square section). `cara` is "SUP" or "INF" and selects the
// anchorage column (obten_anclaje_tablero). `tipologia_puente` is not 0 when the deck section code
// is 3 or more.

#include <string>

#include "common/archivo_texto.hpp"
#include "drawings/decks/datos_tablero.hpp"
#include "drawings/decks/reinforcement/listas_barras_tablero.hpp"
#include "drawings/detailing/formas_barras.hpp"

// The first group of a bar description. With a "+": the diameter text is the two characters
// starting 7 before the first "+", the spacing text the four starting 4 before it; both are
// converted, a failure showing "Error Convirtiendo diámetro 1" / "Error Convirtiendo separación 1"
// (the value stays what the conversion left). Without "+": only the texts (diameter: two
// characters 2 after the first ",", or 2 after the first "C" when those read "Cí"; spacing: four
// after the first "a"); `separacion` and `diametro` are left as they were.
void separa_diametro_separacion_1(const std::string& entrada, std::string& texto_diametro,
                                  std::string& texto_separacion, double& separacion, int& diametro);
// The second group: after the first "+", the diameter text two characters on, the spacing text
// four after the next "a"; converted with "Error Convirtiendo diámetro 2" / "Error Convirtiendo
// separación 2". Without "+": texts "0", diameter 0, spacing 0.0.
void separa_diametro_separacion_2(const std::string& entrada, std::string& texto_diametro,
                                  std::string& texto_separacion, double& separacion, int& diametro);

// A hook shorter than the minimum of its diameter (8.5 d / 1000 m from 20 mm on, else 7 d / 1000)
// gets the memo line "la barra " + nombre +
// "Necesita una patilla mínima de :" + the minimum.
void comprueba_patilla_minima(int diametro, double patilla, const std::string& nombre);

void genera_longitudinal_voladizo_izq_sup(const Reg_ListaBarras& lista, const TContornoSeccion& x,
                                          const TContornoSeccion& y, double c, TArchivoTexto& f,
                                          const std::string& cara, double entrega, ValoresForma& v,
                                          int tipologia_puente);
void genera_longitudinal_voladizo_der_sup(const Reg_ListaBarras& lista, const TContornoSeccion& x,
                                          const TContornoSeccion& y, double c, TArchivoTexto& f,
                                          const std::string& cara, double entrega, ValoresForma& v);
void genera_longitudinal_voladizo_izq_inf(const Reg_ListaBarras& lista, const TContornoSeccion& x,
                                          const TContornoSeccion& y, double c, TArchivoTexto& f,
                                          const std::string& cara, double entrega, ValoresForma& v);
void genera_longitudinal_voladizo_der_inf(const Reg_ListaBarras& lista, const TContornoSeccion& x,
                                          const TContornoSeccion& y, double c, TArchivoTexto& f,
                                          const std::string& cara, double entrega, ValoresForma& v);
void genera_longitudinal_central_sup(const Reg_ListaBarras& lista, const TContornoSeccion& x,
                                     const TContornoSeccion& y, double c, TArchivoTexto& f,
                                     const std::string& cara, double entrega, ValoresForma& v);
void genera_longitudinal_central_inf(const Reg_ListaBarras& lista, const TContornoSeccion& x,
                                     const TContornoSeccion& y, double c, TArchivoTexto& f,
                                     const std::string& cara, double entrega, ValoresForma& v,
                                     int tipologia_puente);
void genera_longitudinal_torsion_lateral(const Reg_ListaBarras& lista, const TContornoSeccion& x,
                                         const TContornoSeccion& y, double c, TArchivoTexto& f,
                                         const std::string& cara, double entrega, ValoresForma& v);
