#pragma once
// The structure file of a job, "<job>.MTA", and the small readers of result files used by the
// Trost run and the result windows.
//
// The structure file is read block by block, each block searched from the start of the file
// (the file is opened again for every block); a block starts at a line equal to its keyword and
// its values are read one per line (or as given below), any text after a value being a comment:
//   **OBRAV3.0    job name, situation, property, date (whole lines); then the numbers of nodes,
//                 bars, supports, load types, intermediate sections (must be 1) and hypotheses;
//   **COOR        per node: x; y [m] (two lines);
//   **BARRAS      per bar: start node; end node; activation and removal time [días] (one line);
//   **CARGASTIPO  per load type: kind code; then its four values, one per line;
//   **COACCIONES  per support: node; Cx; Cy; CTheta (four lines).
// A missing block shows "Cabecera <keyword> no encontrada." and its values stay zero. Every count
// of the head is checked as it is read: a negative one, or one beyond its table (550 nodes, 600
// bars, 185 supports, 1800 load types, 350 hypotheses), shows its message and ends the request
// (Detencion) before anything is sized or read by it; nodes, bars and supports beyond their tables
// give the messages of the model-size check. A node number outside 1..550 or a malformed number
// ends the request too (ErrorRango, ErrorES); nothing is read past a table.
//
// The load hypothesis files "<job><n>.hip" are read by lee_hipotesis_carga_vmr and
// lee_hipotesis_carga_calculo (hipotesis_vasmo.hpp).

#include <string>
#include <vector>

// Messages of the counts of the structure file: nodes, bars and supports beyond their tables (the
// model-size check's texts), and any count outside 0..maximo ("El número de <que> (<n>) está fuera
// de los límites del modelo (0..<maximo>). Se interrumpe la ejecución").
std::string mensaje_exceso_nudos(int n);
std::string mensaje_exceso_barras(int n);
std::string mensaje_exceso_apoyos(int n);
std::string mensaje_cuenta_fuera_de_limites(const std::string& que, int n, int maximo);

// Reads the structure file `nombre` into NumNudos, NumBarras, NumApoyos, NumCargasTipo,
// NumHipotesis, NumSecciones, Nudos, Barras (all records cleared first), CargasTipo, Apoyos,
// NudosApoyo and the job texts (TituloTrabajo, SituacionTrabajo, PropiedadTrabajo,
// FechaTrabajo); then the bar lengths and angles (calcula_longitud_angulo_barras). A file that
// cannot be opened is reported by the opening and leaves false with the model untouched.
bool lee_estructura_mta(const std::string& nombre);

// Reads "<base>.MTA" and gives the coordinates of bar section s (1..1800): the start node of its
// bar, the midpoint of its two nodes or its end node.
void lee_estructura_mta_grafico(const std::string& base, int s, double& x, double& y);

// The times of "<base>.REA": every line after the line "REACCIONES" that contains "Tiempo:" gives
// its second blank-separated field. A field that is not a number stops with "Error Leyendo
// Tiempos en archivo .REA Linea: <line>".
void lee_tiempos_reacciones_rea(const std::string& base, std::vector<double>& tiempos);

// Appends an empty line, the title and an empty line to TituloObra + ".REA" and + ".ESF".
void escribe_titulo_rea_esf(const std::string& titulo);

// N and M of a line of the forces file: the first and third of the three reals after its first
// 15 characters (a malformed number is the I/O error 106 of the file).
void lee_valores_esfuerzos(const std::string& linea, const std::string& archivo, double& N,
                           double& M);

// Axial force N and moment M of bar section s in TituloObra + ".ESF" for hypothesis h at time t,
// in the pass whose title line is `cabecera`.
void lee_esfuerzos_tiempo_esf(int h, int s, double& N, const std::string& cabecera, double& M,
                              double t);
