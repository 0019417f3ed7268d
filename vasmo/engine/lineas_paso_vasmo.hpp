#pragma once
// The lines each step of the frame solution appends to the result files <job>.DES, <job>.DESPARC,
// <job>.REA and <job>.ESF (their heads are written at the start of the run), and the file of
// accumulated displacements of the non-linear matrix analysis. <job> is TituloObra; the time is
// TiempoActual. Every writer opens its file for appending and closes it; a file that cannot be
// opened or written throws ErrorES. The callers test the result switches.

#include <string>

#include "vasmo/engine/modelo_vasmo.hpp"

// One line per node 1..NumNudos and an empty line to <job>.DES (totals) and <job>.DESPARC (step and
// totals); an inactive node (es_nudo_inactivo) is marked "*".
void escribe_desplazamientos_des();

// "Tiempo: <t> días", an empty line, one line per support (ReaccionesPaso of its node, "*" for an
// inactive node) and an empty line to <job>.REA.
void escribe_reacciones_rea();

// "Tiempo: <t> días", an empty line, three lines and an empty line per bar (AxilPaso, CortantePaso,
// MomentoPaso and M - N e; "*" and zeros for an inactive bar) and an empty line to <job>.ESF.
void escribe_esfuerzos_esf();

// Accumulated displacements of every node before this step: the block of nombre_acum + ".DES"
// headed by cabecera_acum less its last character, zeros when the head (or the file) is missing.
extern TablaFija<TablaFija<double, 1, kMaxNudosVasmo>, 1, 3> DesplazamientosAcumulados;
void lee_desplazamientos_acumulados(const std::string& nombre_acum,
                                    const std::string& cabecera_acum);
// Appends cabecera_acum, one line per node with the accumulated plus the step's displacements and
// an empty line to nombre_acum + ".DES".
void escribe_desplazamientos_acumulados(const std::string& nombre_acum,
                                        const std::string& cabecera_acum);
