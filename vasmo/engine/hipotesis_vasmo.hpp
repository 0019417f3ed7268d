#pragma once
// The load hypothesis files of an analysis, "<job><n>.hip" (<job> = TituloObra, n without leading
// zeros): keyword blocks **NUDOSCAR (nodal loads), **CARGASBAR (load types on bars),
// **MOV_VERT_APOYOS (imposed support movements) and **CAMBIA_APOYO (changed support constants).
// Hypothesis n acts at the time Hipotesis[n][1]; the loads of its step are rebuilt from files
// 1..n, so nodal loads and bar load types accumulate while the support movements are those of the
// last file that gives the block.
//
// Both readers search every block from the start of the file; a count line and each value line may
// carry a comment after its values. Every count is checked as it is read, before anything is read,
// stored or passed over by it: a negative count, more than 550 loaded nodes, more than 600 loaded
// bars or more than 20 load types on a bar shows its message ("El número de elementos de <block>
// (<k>) ...", "El número de tipos de carga de la barra <g> (<m>) ...", each ending in "Verifique
// los datos de la hipótesis <n>") and ends the request (Detencion). The lines of a rejected bar
// that the file does not have end the request with "El archivo <file> termina antes de lo esperado
// en **CARGASBAR. ...".

#include <string>

// Rebuilds CargasNudo (entry i for node i), CargasBarra (entry i for bar i) and MovimientosApoyos
// from the files 1..n. A missing file or block is reported and the reading goes on; a bar number
// beyond NumBarras is reported and its lines skipped; a movement or support change on a node that
// is not a support is reported and skipped. A lowered support constant releases the support's
// summed reaction of "<job>.rea", when that file exists, as a nodal load.
void lee_hipotesis_carga_calculo(int n);

// Reads "<obra><n>.hip" alone as the current hypothesis: for n <= 350 its first line is the title
// (TitulosHipotesis[n], 80 characters at most); CargasNudo row i is the i-th loaded node
// (NumCargasNudo rows), CargasBarra row i the i-th loaded bar (NumBarrasCargadas rows), and the
// support movements and changes are read as above, under obra + ".rea" (two more head lines per
// support while ModoTrost is on). More loaded bars than NumBarras are reported and the excess
// ignored; a loaded bar number outside 1..NumBarras stops the calculation after its message
// (Detencion), as does a malformed movement line. For n <= 350, every bar whose removal time is
// the hypothesis's time gives back its forces (genera_hipotesis_quitar_apeo) when obra + ".ESF"
// exists. A missing file is reported by the opening and changes nothing.
void lee_hipotesis_carga_vmr(int n, const std::string& obra);

// Adds valor to Fx (direccion 1), Fy (2) or M (3) of node nudo's entry of CargasNudo, appending
// an entry when the node has none; another direction adds nothing.
void suma_carga_nudo(int nudo, int direccion, double valor);

// Negates the step's loads: nodal loads, every load type used by a loaded bar (once each), and
// the support movements.
void invierte_signo_cargas();

// Writes the accumulated loads of the step to "<job><nombre>.hip" in the same format.
void escribe_hipotesis_acumulada(const std::string& nombre);
