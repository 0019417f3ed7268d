#pragma once
// Envelope definitions and hypothesis forces of the non-linear frame model, read back for the
// envelope window: the block "[ENVOLVENTES]" of BaseModeloNL + ".XMAT" and one force value of one
// member from the result file of one hypothesis, BaseModeloNL + ".Hip" + n + ".ESF".
//
// "[ENVOLVENTES]", lines as read here:
//   1. split at blanks: the number of envelopes (an empty line: none, nothing more is read)
//   2. per envelope, split at "\": the number t of term lines that follow, the envelope's name,
//      then member ranges "a-b" (a to b; nothing when b < a) or single members "a"
//   3. t term lines, split at "\": the first character of field 1 is the class letter ("P" when
//      field 1 is empty); each further field is "h f1 f2": a hypothesis and up to two factors, each
//      1.0 when absent. Terms of class P, C and I (either case) go to the envelope's three lists
//      in reading order; a term of any other class is dropped.
// ".Hip<n>.ESF": a line containing "ESFUERZOS", seven lines not read, then per member a line of
// exactly six blank-separated fields (member number and five values) followed by lines of values
// without the member number.
//
// A missing file or block, and a count, member, hypothesis, factor or value that does not read,
// show their message and halt (Detencion), as does an envelope whose ranges list more members than
// the model's bar table holds. Member numbers, hypotheses and columns are 1-based.

#include <string>

#include "common/registros_puente.hpp"

// The job of the non-linear analysis, set by whoever starts a run (the slenderness-limit search, a
// window opened on a model file): the project folder (ending in "\"), the job base path (folder and
// name, without extension: every result file is BaseModeloNL + its extension) and the full path of
// the model file.
extern std::string CarpetaModeloNL;
extern std::string BaseModeloNL;
extern std::string ArchivoModeloNL;

// Members one envelope may list, repeated ones counted: the bar table of the non-linear model.
inline constexpr int kMaxBarrasEnvolventeNL = 600;

// Reads "[ENVOLVENTES]" of BaseModeloNL + ".XMAT" into `envolventes` (resized to
// `num_envolventes`).
void lee_envolventes_xmat(int& num_envolventes, TEnvolventes& envolventes);

// Parses one term line into `termino` and counts it in its class: the P count is the envelope's
// own, the C and I counts are the ones given (the caller passes the envelope's). A line without
// parts changes nothing.
void lee_termino_envolvente(const std::string& linea, TEnvolvente& envolvente, int& num_c,
                            THips& termino, int& num_i);

// One value of member `barra` from the result file of hypothesis `hipotesis`: `selector` 1 takes
// field `columna` + 1 of the member's line, 2 field `columna` of the next line, 3 field `columna`
// of the line after that; other selectors read nothing. `fallo` is true, after a message naming
// the hypothesis, or the file and the member, when the file is missing, has no "ESFUERZOS" line or
// does not hold the member; `valor` is then unchanged and the envelope must not be built.
void lee_esfuerzos_hipotesis(int hipotesis, int barra, int selector, int columna, double& valor,
                             bool& fallo);
