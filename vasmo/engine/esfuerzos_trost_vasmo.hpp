#pragma once
// Section forces of the age-adjusted effective modulus (Trost) run read back from <job>.ESF
// (job = TituloObra): the recovery after every delayed solve and the loading steps of the stress
// updates look up the N and M of a bar section by pass title and time block.

#include <string>

// A delayed solve lies this long (days) before the next hypothesis time (or the calculation
// time), so that its time block differs from the block of the next loading step.
inline constexpr double kMargenIntervaloTrost = 0.01;

// N and M of bar section s in <job>.ESF below the pass title `titulo`: the block of the
// `orden`-th "Tiempo: t - 0.01 días" line after the title, or, with `en_carga`, the block of the
// first "Tiempo: t días" line after the (orden - 1)-th of those. A missing title or block shows
// "Cabecera <line> no encontrada." and gives 0, 0; a missing or malformed force line ends the
// run with the I/O error. The file is indexed once and the index extended with the lines the
// solves append, so a look-up does not walk the file.
void lee_esfuerzos_trost(int orden, bool en_carga, int s, const std::string& titulo, double t,
                         double& N, double& M);
// Forgets the index (the file is read afresh at the next look-up).
void reinicia_indice_esfuerzos_trost();
// Marks the index stale after the file grew (a pass title or a solve was written): the next
// look-up reads the appended lines.
void invalida_indice_esfuerzos_trost();
