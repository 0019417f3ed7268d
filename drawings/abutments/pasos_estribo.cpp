#include "drawings/abutments/pasos_estribo.hpp"

// Each step of an abutment's drawing adds its entities to the entity file of the run and its
// points to the point table; a step with nothing to add leaves both as they are. The front
// elevation, the wing walls and the plan have their own files (alzado_frontal_estribo.cpp,
// aletas_estribo.cpp, planta_estribo.cpp).

void genera_armadura_estribo(int, TGeometriaEstribos&, TAletasEstribos&, double&, double&,
                             TArmadurasEstribos&) {}

void dibuja_armadura_estribo(TArchivoTexto&, int, TSeccionesTableroEst&, TArmadurasEstribos&,
                             Ptos&, TSeccionesDibujarEst&, TExtremosDibujoEst&, Reg_AtribDXF&) {}
