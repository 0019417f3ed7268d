#pragma once
// Result files of the step-by-step analysis: the heads that open each file at the start of a run,
// the blocks of the section characteristics file <job>.CAR and the lines of the strains file
// <job>.DEF. <job> is TituloObra. Every file is Windows-1252 with CR LF line ends.
//
// Each head writer does nothing when its file's switch (SalidaResultados, in the order .CAR, .DEF,
// .PSV, .AES, .SIG, .ACT, .REL, .DEP, .DES, .ESF, .REA) is off; .INCESF and Temperaturas.TMP have
// no switch. A head writer creates (empties) its file, writes the head and closes it; a file that
// cannot be created throws ErrorES (the run stops), except Temperaturas.TMP, whose failure is first
// shown by crea_archivo_vasmo.
//
// Head, line by line: banner (escribe_banner_vasmo with TituloTrabajo); "Archivo: <job>.VMR"; an
// empty line; the title; an empty line; 80 '-'; the column line; the unit line; 80 '-'. .INCESF and
// .CAR leave out the "Archivo:" line and the empty line after it.
//
// Units: times in days, forces in t, moments in mt, Ah in m2, Bh in m3, Ih in m4, strains in 1e-6.

#include <string>

#include "vasmo/engine/modelo_vasmo.hpp"

inline constexpr int kGuionesResultados = 80;

void inicia_archivo_incesf();
void inicia_archivo_car();
void inicia_archivo_des();  // .DES and .DESPARC
void inicia_archivo_esf();
void inicia_archivo_rea();
void inicia_archivo_def();
void inicia_archivo_act();
void inicia_archivo_rel();
void inicia_archivo_psv();
void inicia_archivo_aes();
void inicia_archivo_sig();
// CarpetaVmr + "Temperaturas.TMP": its column line and a line ".".
void inicia_archivo_temperaturas();

// Appends one block to <job>.CAR for TiempoActual: three lines per bar 1..NumBarras and an empty
// line. With marca set a cracked section (SeccionFisurada) is flagged "f"; an inactive bar "*".
// Nothing when switch 1 is off.
void escribe_caracteristicas_car(bool marca);

// The .DEF totals are the run's own: every step adds its increments to the section's accumulated
// strain and curvature, and only the output times (es_tiempo_de_salida) write them. A line shows
// the increments of the step that ends at its time, so with "results only at load times" the total
// of a line is the total of the line before it plus the increments of the steps not listed.
//
// Adds d1, k1 then d2, k2 to the accumulated strain and curvature of section s (1..1800, else
// ErrorRango) and appends its two lines to <job>.DEF: the first with the time (when `primera`) and
// `numero`, the second without; an empty line after the last section (3 NumBarras). Nothing, not
// even the accumulation, when switch 2 is off.
void escribe_deformacion_seccion_def(int numero, int s, bool primera, double d1, double k1,
                                     double d2, double k2);
// The same accumulation for a step that is not an output time, without writing.
void acumula_deformacion_seccion_def(int s, double d1, double k1, double d2, double k2);
