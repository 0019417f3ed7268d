#pragma once
// Envelopes of the hypotheses of the non-linear frame model: for every envelope of
// "[ENVOLVENTES]" of the model file, one file of the maximum and minimum member forces of one
// force component, built from the hypothesis results BaseModeloNL + ".Hip" + n + ".ESF".
//
// Component k: 1 axial force ("-N"), 2 shear ("-V"), 3 moment about the reference fibre ("-Mfr"),
// 4 moment about the centroid ("-Mcdg"). Envelope e goes to BaseModeloNL + ".ENV" + e + suffix.
// Per member bar and section (start, middle, end) the four forces of every hypothesis combine:
//   - permanent (unfavourable g_d, favourable g_f): Max += (Fk > 0 ? g_d : g_f) F and
//     Min += (Fk >= 0 ? g_f : g_d) F;
//   - compatible (factor p): Fk > 0 adds p F to Max, otherwise to Min;
//   - incompatible, per term: only the worst hypothesis acts, and only when unfavourable (the
//     term's best starts at zero).

#include <string>
#include <vector>

// Suffix of the envelope files of component k ("" outside 1..4).
std::string sufijo_envolvente_xmat(int k);
// Title word of component k: "Axiles", "Cortante", "Momento fibra de referencia" or "Momento cdg"
// (the files' first line is "Envolvente de " and it).
std::string titulo_envolvente_xmat(int k);

// What one generation wrote (system paths): the envelope files it completed, in order, and the one
// it left incomplete when it stopped, by a hypothesis without results or by a halt ("" when it
// did not stop).
struct EnvolventesEscritas {
  std::vector<std::string> completas;
  std::string incompleta;
};

// Writes the envelope files of component k from the envelope definitions and the hypothesis results
// (the model is not read), and tells in `escritas` (when given) which. False, after the message
// naming it, when a hypothesis has no results: the generation stops there, the file being written
// keeps the lines before it. A component outside 1..4 writes nothing (false).
bool escribe_envolventes_xmat(int k, EnvolventesEscritas* escritas = nullptr);

// Reads the structure of the job's model (phase 1, nodes included; sections from CarpetaModeloNL +
// "secciones\", materials from CarpetaModeloNL + "materiales"), the bar lengths and angles, then
// escribe_envolventes_xmat(k, escritas).
bool genera_envolventes_xmat(int k, EnvolventesEscritas* escritas = nullptr);
