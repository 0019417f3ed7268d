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

// The table of the node's displacements: BaseModeloNL + "-Nudo-" + texto_nudo + ".des".
std::string nombre_desplazamientos_nudo(const std::string& texto_nudo);
// Copies the lines of node `texto_nudo` (field 0 equal to it) of BaseModeloNL + "Acum.des" to
// nombre_desplazamientos_nudo, each followed by "    Fase: " and its running number; returns how
// many (the converged phases). A text that is not a number ("Número de nudo no Válido") or a node
// above `num_nudos` ("Número de nudos mayor que el número total de nudos.") is refused with its
// message, and a table that cannot be created is told by its creation: both return -1.
int copia_desplazamientos_nudo(const std::string& texto_nudo, int num_nudos);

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
// bar and section of BaseModeloNL + ".Fase" + p + ".PlDefToT" with the eccentricity
// e = M / max(0.01, |N|) and the steel stresses [MPa] at the cover `c` from the top and the bottom
// fibre. The inputs are the first words of the three texts: cover (0.05 when empty), bar and
// section ("1" when empty), compared as texts. A cover or a value that does not read halts with
// its message. Returns the table's name.
std::string genera_tabla_tensiones(const std::string& texto_recubrimiento,
                                   const std::string& texto_barra, const std::string& texto_seccion,
                                   int num_fases);
