#pragma once
// Fixed result series of a job copied out of its result files (<job>.def, .sig, .psv, .esf, .des)
// into small plot files, one series per file, for drawing outside the system. The plot files are
// created in the current folder (an existing one is replaced); their first line is the series'
// title, then one line per record of the source. The line and column counts of each series are
// fixed: they fit the result files of particular jobs, nothing is searched.
//
// A missing source reads as an empty one (the plot file gets its title only); then, as after any
// other input/output error (a malformed number included), both files are closed and
// "Error de lectura en <plot file>" is shown. The caller goes on.

#include <string>

// One column: after `lineas_cabecera` lines, each record skips `caracteres_saltados` characters,
// reads `columna` blank-separated reals and writes the last one (width 17, 3 decimals); then it
// advances `lineas_despues` lines, the first of which ends the line just read.
void extrae_columna_bloque(const std::string& origen, const std::string& destino,
                           const std::string& titulo, int lineas_despues, int columna,
                           int caracteres_saltados, int lineas_cabecera);
// Two columns: each record skips `caracteres_saltados` characters, reads reals up to `columna_x`
// (x is the last), then on up to `columna_y` (y is the last; columna_y > columna_x), ends the
// line and writes x (width 17, 2 decimals) followed by y·1000 (width 17, 6 decimals); then it
// advances `lineas_despues` further lines.
void extrae_dos_columnas_bloque(const std::string& origen, const std::string& destino,
                                const std::string& titulo, int lineas_despues, int columna_y,
                                int columna_x, int caracteres_saltados, int lineas_cabecera);

// The series; each reads <TituloObra> + the extension of its source.
void extrae_momento_barra7();  // barra7.cv
// Support section at the end of the deck.
void extrae_tiempo_tensiones_apoyo();
void extrae_tension_sup_apoyo();
void extrae_tension_inf_apoyo();
void extrae_tiempo_esfuerzos_apoyo();
void extrae_momento_apoyo_extremo();
// Continuity section.
void extrae_tiempo_continuidad();
void extrae_momento_continuidad();
// Instantaneous stresses of the prestressing.
void extrae_tension_sup_tesado();
void extrae_tension_inf_tesado();
// Stresses at infinite time.
void extrae_tension_sup_viga_inf();
void extrae_tension_inf_viga_inf();
void extrae_tension_sup_losa_inf();
void extrae_tension_inf_losa_inf();
// Strains, curvatures, deflection and moments in time.
void extrae_tiempo1();
void extrae_tiempo2();
void extrae_def_curv1_cv1();
void extrae_def_curv2_cv1();
void extrae_flecha_cv1();
void extrae_tiempo_apoyo();
void extrae_def_curv_apoyo();
void extrae_tiempo_cv();
void extrae_momento_cv1();
void extrae_momento_cv2();
void extrae_momento_apoyo();
void extrae_def_curv1_cv2();
void extrae_def_curv2_cv2();
// Beam stresses.
void extrae_tension_sup_viga_hl();
void extrae_tension_inf_viga_hl();
void extrae_tension_sup_viga_hcont();
void extrae_tension_inf_viga_hcont();
void extrae_tension_sup_losa_hcont();
void extrae_tension_inf_losa_hcont();
void extrae_tension_sup_viga_cm();
void extrae_tension_inf_viga_cm();
void extrae_tension_sup_losa_cm();
void extrae_tension_inf_losa_cm();
// Presentation series.
void extrae_tiempo_presentacion();
void extrae_deformacion_presentacion();
void extrae_tension_hormigon_presentacion();
void extrae_tension_acero_presentacion();

// Runs the series of an "Ejecutar" option (4 to 13) in their fixed order; any other option does
// nothing.
void ejecuta_extractores_opcion(int opcion);
