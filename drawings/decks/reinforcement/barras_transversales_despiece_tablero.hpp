#pragma once
// The transverse bars of the deck bar schedule: one generator per bar group of a transverse
// typology, called once per condensed stretch by the schedule passes. Each generator works out,
// from the ten-point section outline (see listas_barras_tablero.hpp for the point numbering), the
// bar's shape values, the number of bars the stretch holds and the bar lengths with their
// anchorages, and writes the bar's two lines to the open bar list file "despiece.txt":
//   line A: mark N1 d1 L1 N1*L1 type a1 n_values N2 d2 L2 N2*L2 a2
//   line B: the n_values shape values
// integers plainly, reals with 2 decimals, one blank between fields.
//
// The bar list holds the stretch's typology: line g+1 is bar group g as "mark,description,Lz"
// (Lz the stretch length in m). A line whose first character is "0" is an empty group: nothing is
// written for it (its shape values are still set). Descriptions: "íddassss" (one group),
// "íddassss+íddassss" (two groups), "kíddd" (k bars, no spacing) and, for stirrups,
// "kCíddassss" (k stirrups per position).
//
// Counts round halves to the even integer. Shape values and widths are rounded up to the
// hundredth. A bar longer than 12 m that is not split gets the memo line
// "la barra <mark> sobrepasa la longitud de 12mts."; the widest groups (top bars across the deck,
// bottom U bars) are split in two halves with a lap instead.
//
// `tipologia_puente` is the bridge typology switch (1 when the deck section code is 3 or more),
// `repeticiones` the number of stretches of the typology condensed into this one, `clase` the
// shape class of the section (clasifica_forma_seccion; the composite schedule passes 3).

#include <string>

#include "common/archivo_texto.hpp"
#include "drawings/decks/datos_tablero.hpp"
#include "drawings/decks/reinforcement/listas_barras_tablero.hpp"
#include "drawings/detailing/formas_barras.hpp"

// Top bars of both cantilevers, with a hook down at the tip (type 4).
void genera_transversal_voladizos_sup(const Reg_ListaBarras& lista, const TContornoSeccion& x,
                                      const TContornoSeccion& y, int grupo,
                                      const std::string& cara, TArchivoTexto& f, ValoresForma& v,
                                      int tipologia_puente, int repeticiones);
// Top bars of one cantilever (type 5).
void genera_transversal_voladizo_sup(const Reg_ListaBarras& lista, const TContornoSeccion& x,
                                     const TContornoSeccion& y, int grupo,
                                     const std::string& cara, TArchivoTexto& f, ValoresForma& v,
                                     int tipologia_puente, int repeticiones);
// Bottom bars of the left cantilever (types 20/1, 6 with the switch set).
void genera_transversal_voladizo_izq_inf(const Reg_ListaBarras& lista, const TContornoSeccion& x,
                                         const TContornoSeccion& y, int grupo,
                                         const std::string& cara, TArchivoTexto& f,
                                         ValoresForma& v, int tipologia_puente);
// Bottom bars of the right cantilever (types 21/2, 8 with the switch set).
void genera_transversal_voladizo_der_inf(const Reg_ListaBarras& lista, const TContornoSeccion& x,
                                         const TContornoSeccion& y, int grupo,
                                         const std::string& cara, TArchivoTexto& f,
                                         ValoresForma& v, int tipologia_puente);
// Top bars across the deck; `voladizos_sup` is true when the stretch has top cantilever bars
// (else the bar spans the whole top with a hook at each tip and no anchorage). A width over 12 m
// splits each bar into two halves (twice the bars), each one end, half the width and the lap.
void genera_transversal_central_sup(const Reg_ListaBarras& lista, const TContornoSeccion& x,
                                    const TContornoSeccion& y, int grupo, const std::string& cara,
                                    TArchivoTexto& f, ValoresForma& v, int tipologia_puente,
                                    int repeticiones, bool voladizos_sup);
// Bottom U bars, by section shape class 3..6 (a straight bar with the switch set). A bar over
// 12 m becomes two halves (twice the bars), each one web leg and half the bottom with the lap; a
// half still over 12 m gets the memo line. Each group is split on its own length. Any other class
// with the switch at 0 has no settled shape: the memo gets
// "Clase de sección <clase> sin forma para la barra <mark>" and no line is written.
void genera_transversal_inferior(const Reg_ListaBarras& lista, const TContornoSeccion& x,
                                 const TContornoSeccion& y, int grupo, const std::string& cara,
                                 TArchivoTexto& f, ValoresForma& v, int tipologia_puente,
                                 int repeticiones, int clase);
// Bars of the web sides (type 34); v[1] and v[3] are those genera_transversal_inferior left.
void genera_transversal_almas(const Reg_ListaBarras& lista, const TContornoSeccion& x,
                              const TContornoSeccion& y, int grupo, const std::string& cara,
                              TArchivoTexto& f, ValoresForma& v, int repeticiones, int clase);
// Closed stirrups of an intermediate stretch (type 26); v[2] holds the stirrup width on entry;
// `cercos_riostras` are the stirrups the diaphragms crossing the stretch already hold.
void genera_cercos_tramo(const Reg_ListaBarras& lista, const TContornoSeccion& x,
                         const TContornoSeccion& y, int grupo, const std::string& cara,
                         TArchivoTexto& f, ValoresForma& v, double cercos_riostras);
// Closed stirrups of a diaphragm stretch (type 26); v[2] holds the stirrup width on entry.
void genera_cercos_riostra(const Reg_ListaBarras& lista, const TContornoSeccion& x,
                           const TContornoSeccion& y, int grupo, const std::string& cara,
                           TArchivoTexto& f, ValoresForma& v, int repeticiones);
