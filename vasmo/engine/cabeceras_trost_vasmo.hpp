#pragma once
// Heads of the result files of the age-adjusted (Trost) run. <job> is TituloObra; eight files are
// <job>T.<ext>, and <job>.DES, <job>.ESF and <job>.REA are shared with the step-by-step run (this
// run replaces them). Every head is written whatever the output switches say: the file is created
// anew, the head written and the file closed; the line writers append later.
//
// Head, line by line: banner (escribe_banner_vasmo with TituloTrabajo); "Archivo: <job>.VMR" and
// an empty line (not in <job>T.CAR); the title; an empty line; 85 '-' (80 in T.ACT, T.REL and
// T.REO); the column line; the unit line; the same '-' line.
//
// A file that cannot be created ends the run with the I/O error (ErrorES), except <job>T.REO, whose
// failure is shown by crea_archivo_vasmo and the run goes on.

inline constexpr int kGuionesTrost = 85;
inline constexpr int kGuionesTrostCortos = 80;

void inicia_archivo_t_car();
void inicia_archivo_des_trost();
void inicia_archivo_esf_trost();
void inicia_archivo_rea_trost();
void inicia_archivo_t_def();
void inicia_archivo_t_act();
void inicia_archivo_t_ac2();
void inicia_archivo_t_rel();
void inicia_archivo_t_psv();
void inicia_archivo_t_aes();
void inicia_archivo_t_sig();
void inicia_archivo_t_reo();

// The twelve heads above, in this order.
void inicia_archivos_trost();
