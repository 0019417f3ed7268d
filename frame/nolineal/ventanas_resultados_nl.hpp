#pragma once
// Tables drawn from the result files of the last non-linear run (job globals CarpetaModeloNL,
// BaseModeloNL): the displacement history of one node, the convergence of one parameter of one bar
// section in one phase, and the steel stresses against eccentricity of one section over the phases.
// The windows that show them are in frame/ventanas/resultados_nl_f.

#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/bloques_clave.hpp"

// The line a result window shows once it has written its files (system paths, in one folder):
// "<que>: <n> archivos escritos en <folder> (<name>, <name>…)", the folder and the names in the
// host's form; "<que>: ningún archivo escrito" when there is none.
std::string texto_archivos_escritos(const std::string& que,
                                    const std::vector<std::string>& archivos);
// "1 fase", "<n> fases": the phases a table gathers, for that line.
std::string cuenta_fases_nl(int n);

// The inputs are the numbers the windows read from their fields (a node, a phase, a bar, a section
// from 1; a cover in m); the windows refuse a field that does not give one.

// The table of the node's displacements: BaseModeloNL + "-Nudo-" + nudo + ".des".
std::string nombre_desplazamientos_nudo(int nudo);
// Copies the lines of node `nudo` (field 0 reading that number) of BaseModeloNL + "Acum.des" to
// nombre_desplazamientos_nudo, each followed by "    Fase: " and its running number; returns how
// many (the converged phases), or -1 when the table cannot be created (told by its creation).
int copia_desplazamientos_nudo(int nudo);

// Name of the convergence parameter of code 4, 5, 6, 7 or 13 ("" for another code).
std::string nombre_parametro_convergencia(int codigo);
// Code of the parameter of radio item 0..4; 0 for any other item.
int codigo_parametro_convergencia(int item);

// The next strain-plane row of bar `barra` and section `seccion`: a line of 13 or more fields whose
// fields 1 and 2 are the bar and section and field 0 an iteration number. False at the end of the
// file; otherwise `iteracion` and `campos` (numbered from 1, as separa_campos) are the row's.
bool busca_linea_iteracion(TArchivoTexto& f, int barra, int seccion, int& iteracion,
                           TCampos& campos);

// Writes the table "Conv-Fase<fase>-Barra<barra>-Sec<seccion>.CONV" in the current folder: the
// parameter's value in every iteration of phase `fase` (iteration 1 of that phase and the rows of
// higher iteration that follow it) from BaseModeloNL + ".PlDef". Returns the table's name.
std::string genera_tabla_convergencia(int fase, int barra, int seccion, int codigo);

// The header line of the stress table.
extern const char* const kCabeceraTablaTensiones;

// Writes BaseModeloNL + ".Tens.B-" + bar + "S-" + section: per phase 1..num_fases, the row of the
// bar and section of BaseModeloNL + ".Fase" + p + ".PlDefToT" (its fields 1 and 2 reading those
// numbers) with the eccentricity e = M / max(0.01, |N|) and the steel stresses [MPa] at the cover
// `c` (m, >= 0) from the top and the bottom fibre. Every row is read before the table is written: a
// value that does not read halts with its message, and a cover that is not less than the depth of
// the section (ymax - ymin) in a row, or a result that is not finite, ends the request
// (ErrorCalculo, naming the cover and the depth); either leaves the table as it was. Returns the
// table's name.
std::string genera_tabla_tensiones(double c, int barra, int seccion, int num_fases);
