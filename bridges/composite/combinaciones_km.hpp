#pragma once
// Load factors and combination sets of the deck's fifteen load hypotheses, as the frame-program
// envelope and combination writers and the factor listings use them.
//
// Hypotheses are numbered 1 to 15 in the fixed order of NombresHipotesis (the order of the CPA
// blocks, CabecerasHipotesisTablero). Their factors live in HipotesisTablero (modelo_tablero.hpp):
// per hypothesis its character code and two groups of six reals, slots 1 Gf (favourable action),
// 2 Gd (unfavourable action), 3 psi2, 4 psi1, 5 psi0, 6 psiaux; `elu` is the ultimate-limit-state
// group, `els` the serviceability one. Factor type 1 of a set's alternative takes the `els` group,
// type 2 the `elu` group; any other type gives no factor.
//
// Character codes of a hypothesis: P permanent, C compatible live load, E exclusive live load,
// A live load of AASHTO type or of a railway bridge, R reversible live load; the CPA file may give
// any other character. Combination codes of a hypothesis in an alternative: K, F, P, R, E, and I
// (not combined); meanings under par_factores_hipotesis.
//
// Two sources fill the tables. With a CPA file of its own (CpaImbricado false) the deck readers
// (lectores_tablero.hpp, lectores_combinaciones.hpp) read factors and sets. In the merged
// configuration (CpaImbricado set) the factors come from a built-in table (asigna_coeficientes_norma)
// and the sets from the builders below, fed by the four conditions of lee_condiciones_combinaciones.
// Builders and tables read PuenteFFCC (railway bridge): it must be set before they are called.

#include <array>
#include <string>

#include "bridges/composite/modelo_tablero.hpp"

// The names of the fifteen hypotheses, each 21 characters padded with blanks ("peso propio" …
// "fuerza teflones ct"), index 1 .. 15.
extern const TablaFija<std::string, 1, kNumHipotesisTablero> NombresHipotesis;

// The accidental (seismic) set of the merged configuration; no CPA block fills it.
extern combinaciones_tablero CombinacionesACC;

using TablaHipotesisTablero = TablaFija<hipotesis_tablero, 1, kNumHipotesisTablero>;

// ---- Built-in factor tables ------------------------------------------------------------------

// Rheology factor K = 1 / (1 + chi · fi): fi the creep coefficient, chi the ageing coefficient
// (1/3 with the defaults 2.5 and 0.8). It is the psi0, psi1 and psi2 of hypotheses 8 and 12.
double factor_reologico(double fluencia, double envejecimiento);

// The IAP table into every record of `tabla` (letter and the twelve factors; the values of a
// railway bridge when PuenteFFCC is set). Reads fi and chi first with lee_parametros_reologicos
// (ArchivoDatos; defaults when the block is missing).
void coeficientes_IAP(TablaHipotesisTablero& tabla);
// The Eurocode table, likewise.
void coeficientes_Eurocodigo(TablaHipotesisTablero& tabla);
// "I…"/"i…": coeficientes_IAP; "E…"/"e…": coeficientes_Eurocodigo; any other first character
// leaves the table as it was. An empty text ends the request (ErrorRango).
void asigna_coeficientes_norma(const std::string& norma, TablaHipotesisTablero& tabla);

// ---- Conditions and built-in combination sets --------------------------------------------------

// The four conditions of the built-in sets, read from ArchivoDatos: the bridge type
// (lee_tipo_de_puente, its text into `barra_estado`); the title into TituloProyecto (lee_titulo_obra
// for type 3, else lee_datos_generales) and the number of spans (lee_datos_generales); sliding
// bearings when any support 0 .. spans of "**APOYOS_DEFINITIVOS" has type 2 or 4, whatever the
// bridge type (as the load-case writers decide); seismic from "**CONSIDERA_SISMO"; PuenteFFCC
// from "**FFCC"; settlement when "**DESCENSO_DE_APOYOS" is not 0 (DescensoApoyos is set);
// prestressed when the integer of "**PRETENSADO" is above 0. A missing required block halts with
// its reader's message.
void lee_condiciones_combinaciones(bool& deslizantes, bool& sismo, bool& descenso,
                                   bool& pretensado, std::string& barra_estado);

// The builders. Each sets the number of alternatives of `conjunto` and, for alternatives 1 to
// that number, the factor type, the 15 flags and the 15 codes; alternatives past the number are
// left as they were.
//   ESTO       2 alternatives, type 1: 1, 3, 4, 5, 7; 2 prestressed; 12 settlement; 14 sliding
//   ESPE       1, type 1: 3, 7; 4 and 5 unless railway; 12 settlement; 14 sliding
//   ESTI       2, type 1: 3, 4, 5, 7; 12 settlement; 14 sliding
//   EELU       2, type 2: 1, 3, 4, 5, 7; 2 prestressed; 12 settlement; 14 sliding
//   ELUP       3, type 2: 1, 3 to 11 (alternative 3: 4, 5 and 9 only on a railway bridge);
//              2 prestressed; 12 settlement
//   ESPL, ECIM 3, type 1: as ELUP
//   accidental, EELU_SISMO
//              1 alternative when seismic, else 0; type 1: 1, 3, 4, 5, 8; 2 prestressed;
//              12 settlement; 14 sliding (hypothesis 13 is not flagged)
void combinaciones_ESTO(bool pretensado, bool deslizantes, bool sismo, bool descenso,
                        combinaciones_tablero& conjunto);
void combinaciones_ESPE(bool pretensado, bool deslizantes, bool sismo, bool descenso,
                        combinaciones_tablero& conjunto);
void combinaciones_ESTI(bool pretensado, bool deslizantes, bool sismo, bool descenso,
                        combinaciones_tablero& conjunto);
void combinaciones_EELU(bool pretensado, bool deslizantes, bool sismo, bool descenso,
                        combinaciones_tablero& conjunto);
void combinaciones_ELUP(bool pretensado, bool deslizantes, bool sismo, bool descenso,
                        combinaciones_tablero& conjunto);
void combinaciones_ESPL(bool pretensado, bool deslizantes, bool sismo, bool descenso,
                        combinaciones_tablero& conjunto);
void combinaciones_ECIM(bool pretensado, bool deslizantes, bool sismo, bool descenso,
                        combinaciones_tablero& conjunto);
void combinaciones_accidental(bool pretensado, bool deslizantes, bool sismo, bool descenso,
                              combinaciones_tablero& conjunto);
void combinaciones_EELU_SISMO(bool pretensado, bool deslizantes, bool sismo, bool descenso,
                              combinaciones_tablero& conjunto);

// ---- Factor pair of a hypothesis -----------------------------------------------------------------

// The favourable and unfavourable factors (min and max) of hypothesis `h` (its record) entering
// an alternative of factor type `tipo` with combination code `codigo`; G is its `els` group for
// type 1, its `elu` group for type 2:
//   K  Gf, Gd            F  Gf·psi1, Gd·psi1        P  Gf·psi2·psiaux, Gd·psi2·psiaux
//   R  Gf·psi0, Gd·psi0  E  Gf·psiaux, Gd·psiaux
// In a seismic alternative (`sismica`: hypothesis 13 flagged) the hypothesis's character decides,
// Gf and Gd always from the `els` group, psi from G: P Gf·psi2, Gd·psi2; F Gf·psi1, Gd·psi1;
// R Gf·psi0, Gd·psi0; K 0 and 1; E 0 and the `elu` psiaux; any other character by the
// combination code as above, with P not multiplied by psiaux.
// Returns false (no pair; the outputs untouched) for code I or a type other than 1 and 2, seismic
// or not, and for a code other than K, F, P, R, E where the code decides.
bool par_factores_hipotesis(const hipotesis_tablero& h, char32_t codigo, int tipo, bool sismica,
                            double& favorable, double& desfavorable);
