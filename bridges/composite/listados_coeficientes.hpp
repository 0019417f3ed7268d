#pragma once
// The factor and combination listings of the composite bridge: the factor table of the fifteen
// load hypotheses (BaseObra + ".Gf"), the combination listing (BaseObra + ".coe") and the
// envelope listing that forms its body. Every listing line starts with the 5-blank margin.

#include <string>

#include "bridges/composite/modelo_tablero.hpp"
#include "common/archivo_texto.hpp"
#include "common/salida_estado.hpp"

// Reads the title and spans (lee_datos_generales), fills HipotesisTablero (the built-in table of
// `norma` in the merged configuration, else the CPA reader, which also reads the CPA sets) and
// writes the factor listing BaseObra + ".Gf".
void escribe_coeficientes_gf(const std::string& norma);

// The combination listing BaseObra + ".coe": header, the section title and the envelopes.
void escribe_combinaciones_coe(SalidaEstado* estado);

// The envelope listing into an open file: notes, then the envelopes section by section with
// their page ends. In the merged configuration it writes the factor listing and builds the sets.
void escribe_envolventes_combinaciones(TArchivoTexto& f, SalidaEstado* estado);

// Title block of one envelope: title, separator, column head, separator.
void escribe_cabecera_envolvente(TArchivoTexto& f, const std::string& titulo);

// The alternatives of one envelope: per alternative an empty line and one row per included
// hypothesis (hypotheses 1 and 2 always) with its favourable and unfavourable factors. With
// `sismica` hypothesis 13 counts as included in every alternative. The arrays are copies.
void escribe_alternativas_envolvente(
    TArchivoTexto& f, int numero_alternativas,
    TablaFija<TablaFija<bool, 1, kNumHipotesisTablero>, 1, kMaxCombinacionesTablero> incluidas,
    TablaFija<TablaFija<char32_t, 1, kNumHipotesisTablero>, 1, kMaxCombinacionesTablero> codigos,
    TablaFija<std::uint8_t, 1, kMaxCombinacionesTablero> tipos, bool sismica);
