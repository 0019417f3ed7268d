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
// ".Hip<n>.ESF", the force file the frame engine writes for the hypothesis's linear solution: a
// line containing "ESFUERZOS", seven lines not read (the rest of the head, the block's time line
// and an empty line), then three rows a member and an empty line:
//   member (3), first node (10), N, V, M_ref, M_cdg (13.3 each)       start
//   "   ", half the member's length (10.2), N, V, M_ref, M_cdg        middle
//   "   ", second node (10), N, V, M_ref, M_cdg                       end
// N axial force, V shear, M_ref the moment about the reference fibre, M_cdg about the centroid
// (kN, kN m). An inactive member's rows carry "*" before N (and 0 for M_cdg). The node and
// position columns are never read: the four forces are taken after them.
//
// A missing file or block, and a count, member, hypothesis, factor or value that does not read,
// show their message and halt (Detencion), as does an envelope whose ranges list more members than
// the model's bar table holds. Member numbers, hypotheses and columns are 1-based.

#include <string>

#include "common/campos.hpp"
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

// Rows of the force file, split at blanks into `n` fields (`campos` as separa_campos gives them).
// Whether the row is a member's first one: six fields (member, node and the four forces), or seven
// with "*" before N.
bool es_primera_fila_esf(const TCampos& campos, int n);
// The field of N in a member's first row (3, or 4 after "*") or in one of its other two (2 with
// five fields, otherwise 3, after "*"); V, M_ref and M_cdg follow it.
int campo_axil_fila_esf(int n, bool primera);

// One force of member `barra` from the result file of hypothesis `hipotesis`: component `columna`
// (1 N, 2 V, 3 M_ref, 4 M_cdg) at section `selector` (1 start, 2 middle, 3 end: the member's
// first row and the two after it); other selectors and components read nothing. `fallo` is true,
// after a message naming the hypothesis, or the file and the member, when the file is missing,
// has no "ESFUERZOS" line or does not hold the member; `valor` is then unchanged and the envelope
// must not be built.
void lee_esfuerzos_hipotesis(int hipotesis, int barra, int selector, int columna, double& valor,
                             bool& fallo);
