#pragma once
// Load-case numbering of the frame-program envelope and combination files, and the factor written
// beside each case.
//
// Every load case written for the frame program belongs to one of the fifteen hypotheses
// (combinaciones_km.hpp); a hypothesis may stand for several cases (one per span, per vehicle
// position, per support, per eigenmode). An alternative of a combination set becomes fifteen
// case records in CasosCombinacion, one per hypothesis, each saying whether it takes part, its
// combination code, and which case numbers it has.
//
// Families of a file set, given when the records are prepared: 2 the deck at infinite time
// (ultimate-limit-state envelopes), 3 the elevation with the piers, 4 the deck at the
// serviceability limit state. Any other family ends the request (ErrorRango).
//
// Two ways of numbering:
//  - The count rule (numero_casos_hipotesis). Within an alternative the hypotheses are taken
//    1 to 15 with an offset starting at 0; hypothesis h owns offset + 1 .. offset + numeracion
//    and the offset then grows by its numeracion, whether it takes part or not.
//  - The cases a set actually wrote. A file-set writer that records its cases (CasosEscritos)
//    makes the records of its family name exactly those: `primero` and `casos` of each hypothesis
//    are what was recorded, 0 cases for a hypothesis that wrote no file. Use:
//        inicia_casos_escritos(familia);                   // before the set's load cases
//        registra_casos_escritos(familia, h, c, cuantos);  // after each writer, c its first case
//        (or registra_casos_en_carpeta: counts the kmb<c>.inp files that are there)
//        ... prepara_casos_alternativa / the envelope writers read the family's record ...
//    A family never recorded (or after olvida_casos_escritos) is numbered by the count rule.
//    A reader that must leave out a block naming an unwritten case asks caso_escrito.
//
// Counts are plain integers (a deck of 43 loaded spans has 258 vehicle cases).
//
// Factors are written in fixed notation, width 5 and 3 decimals, followed by one blank; a case
// item whose code or factor type gives no factor writes nothing, not even the blank.

#include <cstdint>
#include <string>

#include "bridges/composite/combinaciones_km.hpp"
#include "bridges/composite/modelo_tablero.hpp"
#include "common/archivo_texto.hpp"

inline constexpr int kFamiliaTableroElu = 2;  // deck at infinite time
inline constexpr int kFamiliaAlzado = 3;      // elevation with the piers
inline constexpr int kFamiliaTableroEls = 4;  // deck, serviceability

// One hypothesis in one alternative.
struct caso_hipotesis {
  std::uint8_t incluida = 0;  // 1 when the hypothesis takes part in the alternative
  char32_t codigo = U' ';     // its combination code there: K, F, P, R, E, I …
  int numeracion = 0;         // case numbers it occupies by the count rule
  int casos = 0;              // cases it has in the set (the count rule, or what was recorded)
  int primero = 0;            // number of its first case (meaningful when casos > 0)
};
using CasosAlternativa = TablaFija<caso_hipotesis, 1, kNumHipotesisTablero>;
// The records of alternatives 1 .. 10 of the set being written.
extern TablaFija<CasosAlternativa, 1, kMaxCombinacionesTablero> CasosCombinacion;

// What a set's writers wrote for one hypothesis: first case number and how many (0: no file).
struct casos_escritos_hipotesis {
  int primero = 0;
  int casos = 0;
};
struct casos_escritos_familia {
  bool registrado = false;
  TablaFija<casos_escritos_hipotesis, 1, kNumHipotesisTablero> hipotesis;
};
extern TablaFija<casos_escritos_familia, kFamiliaTableroElu, kFamiliaTableroEls> CasosEscritos;

// Whether span `vano` carries live load: the spans of the no-live-load list do not.
bool vano_con_sobrecarga(int vano);
// How many spans of the deck carry live load, span by span (the cases the sets write for them).
int vanos_con_sobrecarga();

// Starts the record of `familia`: recorded, every hypothesis with no case.
void inicia_casos_escritos(int familia);
// Hypothesis h of `familia` wrote cases primero .. primero + casos - 1 (casos 0: none).
void registra_casos_escritos(int familia, int hipotesis, int primero, int casos);
// The same from the folder: counts the files carpeta + "\kmb" + c + ".inp" present from
// c = primero on, at most `maximo`, stopping at the first missing one.
void registra_casos_en_carpeta(int familia, int hipotesis, const std::string& carpeta,
                               int primero, int maximo);
// Every family back to the count rule.
void olvida_casos_escritos();
// Whether case `caso` of the family was written: some recorded hypothesis has it; always true for
// a family never recorded (the count rule takes every numbered case as written).
bool caso_escrito(int familia, int caso);

// ---- Count rule and records ------------------------------------------------------------------

// The number of cases of hypothesis h (1 .. 15) in `familia`; n NumeroVanos, K
// NumeroVanosSinSobrecarga (m = n − K), nT 1 with sliding bearings (a support 0 .. n of
// ApoyosTablero with type 2 or 4), nD n + 1 when DescensoApoyos is not 0, nS NumeroValoresPropios
// when `sismo` (the seismic switch), nI 1 when `incluida`:
//   h      1-3  4      5         6  7  8  9  10, 11  12  13  14, 15
//   fam 2  1    2m     6m        1  1  1  1  nI      nD  nS  nT
//   fam 3  1    2n     2n + 2    1  1  1  1  1       nD  nS  nT
//   fam 4  1    2m     6m        1  0  1  1  nI      nD  0   nT
int numero_casos_hipotesis(int hipotesis, int familia, bool incluida, bool sismo);

// The fifteen records of `alternativa` (1 .. 10): flags and codes copied, counts by the count
// rule, `primero` by the running offset; then, when the family has recorded its cases, `casos`
// and `primero` are those recorded. Replaces what the cell held.
void prepara_casos_alternativa(int alternativa, const TablaFija<bool, 1, kNumHipotesisTablero>& incluidas,
                               const TablaFija<char32_t, 1, kNumHipotesisTablero>& codigos,
                               int familia, bool sismo);
// Every alternative 1 .. conjunto.numero of a set, as above.
void prepara_casos_conjunto(const combinaciones_tablero& conjunto, int familia, bool sismo);
// Empties the records of `alternativa`.
void libera_casos_alternativa(int alternativa);
// The k-th case (1 .. casos) of hypothesis h in the alternative; out of range ends the request.
int numero_caso(int alternativa, int hipotesis, int k);

// ---- Factors ---------------------------------------------------------------------------------

// The factor of one case. G is the `els` group of HipotesisTablero[h] for tipo 1, the `elu` group
// for tipo 2; γ is Gf of G when lado is 1 (favourable), Gd when lado is 0 (unfavourable). With
// NormativaAashto the alternative never counts as seismic. The value is signo (±1) times:
//   code  not seismic, ELS   not seismic, ELU      seismic, ELS   seismic, ELU
//   K     γ                  γ·psiaux              1              1
//   F     γ·psi1             γ·psi1                psi1           psi1
//   P     γ·psi2             γ·psi2·psiaux         psi2           psi2
//   R     γ·psi0             γ·psi0                psi0           psi0
//   E     γ·psiaux           γ·psiaux              γ·psiaux       γ·psiaux
// Returns false for any other code or type.
bool factor_combinacion(int hipotesis, bool sismica, int signo, int lado, char32_t codigo,
                        int tipo, double& factor);
// For an envelope: as above but, in the ELU columns, K is γ (not seismic) and 1 (seismic), and
// P is Gf·psi2·psiaux (lado 1) or Gd·psi2 (lado 0) when not seismic, psi2·psiaux (lado 1) or
// psi2 (lado 0) when seismic.
bool factor_envolvente(int hipotesis, bool sismica, int signo, int lado, char32_t codigo,
                       int tipo, double& factor);
// "%5.3f" and one blank (a zero factor is written unsigned).
std::string texto_factor_km(double factor);

// Writers of the factor of a case item (nothing when there is no factor). escribe_factor_envolvente
// takes the factor type of the alternative from the set's types.
void escribe_factor_combinacion(TArchivoTexto& f, int hipotesis, bool sismica, int signo, int lado,
                                char32_t codigo, int tipo);
void escribe_factor_envolvente(TArchivoTexto& f, int alternativa, int hipotesis, bool sismica,
                               int signo, int lado, char32_t codigo,
                               const TablaFija<std::uint8_t, 1, kMaxCombinacionesTablero>& tipos);

// Resets CasosCombinacion and CasosEscritos (tests).
void reinicia_numeracion_km();
