#pragma once
// The quantities of the detailing chain, after the cutting schedule: the measurement file
// Med<n>.med (the MED records of every position grouped by piece letter, each group after its
// summary record), the bar listing Med<n>.txt (one record per bar mark, read by the schedule
// table), the summary <n>.resum (each mark with its position's label), the wall table
// <base>gr.txt (the marks of a listing merged by position) and the abutment point file
// <base>_<n>.pto.
//
// The chain's files are named BaseObra + "Med" + n + extension; the summary is BaseObra + n +
// ".resum" and the label file it reads is the one the setting-out writes, BaseObra + n +
// "Barra.Aux". Every output is built whole before its file is created: a missing input or a file
// that cannot be created leaves nothing half-written. Progress goes to the menu memo; a file that
// cannot be opened or created is reported in an error dialog with one OK button.

#include <string>

#include "common/tabla.hpp"

// The point table of one abutment's drawings: a count, the coordinates of points 1 to 2000 (m)
// and three further reals. The general-arrangement views fill it, the reinforcement drawings and
// the point file read it.
struct Ptos {
  int numero = 0;
  TablaFija<double, 1, 2000> Ptos_x;
  TablaFija<double, 1, 2000> Ptos_y;
  TablaFija<double, 1, 3> reales;
};

// Med<n>.des → Med<n>.med. Per "#" line of the schedule: the line, then for each letter index k
// from 1 to the highest one named by the position's MED records the summary record of letter k
// (an empty line when there is none) and its MED records (one empty line when there are none).
// Memo "Generando medición" + the "#" line. A .med that cannot be created: "File access error;
// Asignando Archivo .med" and nothing written.
void genera_medicion_med(int n);

// Med<n>.med → Med<n>.txt: the header "N_posi,cant,diam,Long,Long_tot,Tipo_dib,anclaje,
// n_valores,,v[1]" and an empty line, then two lines per "AEH500" record (mark, count,
// diameter, length, total length, 100, 0.00, 1, 0, 0, 0.00, 0.00, 0.00; then the length). Memo
// "Generando medición " + each "#" line. Failure to create: "File access error; Asignando
// Archivo .txt".
void genera_listado_medicion_txt(int n);

// The walls' chain after the setting-out of element n, each step announced on the menu memo:
// "Generando Despiece" (genera_despiece_des), "Generando Medición" (genera_medicion_med) and
// "Generando Archivos auxiliares" (genera_listado_medicion_txt).
void genera_despiece_medicion_listado(int n);

// Med<n>.txt and the label file BaseObra + n + "Barra.Aux" → BaseObra + n + ".resum": per
// listing record the position number, its label and the first five fields of the listing line,
// each followed by three blanks, then an empty line. Failure to create: "File access error;
// Asignando Archivo .resum".
void genera_resumen_barras_resum(int n);

// <base>.txt → <base>gr.txt: the records of a bar listing merged by position number (1 to 2000;
// counts and total lengths summed, the rest from the position's last record), two empty lines
// first, then two lines per position with records. A missing listing: "Archivo NO encontrado :"
// + base, and nothing written.
void escribe_tabla_gr_txt(const std::string& base);

// Writes <base>_<n>.pto: points 1 to 1500 of the table, "%5d,%20.3f,%20.3f" each.
void escribe_archivo_pto_estribo(const std::string& base, const Ptos& puntos, int n);
