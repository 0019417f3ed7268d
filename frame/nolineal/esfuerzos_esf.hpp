#pragma once
// Readers of the linear engine's result files used by the non-linear iteration and the camber
// window: a bar's forces at a time from the force file (".ESF") and a node's displacements from
// the "DESPLAZAMIENTOS" block of a result listing.

#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/tabla.hpp"

// Reads the open file up to the first line containing `texto` (that line in `linea`); at the
// end of the file `encontrada` is false. A pending I/O error is shown first.
void busca_cabecera_texto(TArchivoTexto& f, const std::string& texto, bool& encontrada,
                          std::string& linea);

// Forces of bar `barra` (number as in the model) in the first "Tiempo:" block of time `tiempo`
// (within 1e-5): sections 1 to 3 (start, middle, end), from the bar's three rows as the engine
// writes them (common/envolventes_nl.hpp: es_primera_fila_esf, campo_axil_fila_esf). Not found:
// all zero and `encontrada` false. A malformed number shows its message and throws Detencion.
void lee_esfuerzos_barra_esf(const std::string& archivo, int barra, bool& encontrada, double tiempo,
                             TablaFija<double, 1, 3>& N, TablaFija<double, 1, 3>& V,
                             TablaFija<double, 1, 3>& Mref, TablaFija<double, 1, 3>& Mcdg);

// The node number of a displacement row's node field, which the solver marks with "*" after an
// inactive node (the mark and what follows it are dropped); false when it is not a number.
bool lee_nudo_marcado(const std::string& campo, int& nudo);

// Displacements u, v, rotation of node `nudo` at the listed times (within 1e-5) from the block
// "DESPLAZAMIENTOS" of a listing; the four arrays are emptied first and grow one row a match.
void lee_desplazamientos_listado(const std::string& archivo, const std::vector<double>& tiempos,
                                 int nudo, std::vector<double>& u, std::vector<double>& v,
                                 std::vector<double>& giro, std::vector<double>& t);
