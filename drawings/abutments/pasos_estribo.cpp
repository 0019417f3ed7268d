#include "drawings/abutments/pasos_estribo.hpp"

// Each step of an abutment's drawing adds its entities to the entity file of the run and its
// points to the point table; a step with nothing to add leaves both as they are. The sheets and
// the reinforcement generator (armadura_estribo.cpp) have their own files; the bar drawing of an
// abutment adds nothing yet.

void dibuja_armadura_estribo(TArchivoTexto&, int, TSeccionesTableroEst&, TArmadurasEstribos&,
                             Ptos&, TSeccionesDibujarEst&, TExtremosDibujoEst&, Reg_AtribDXF&) {}
