#include "drawings/abutments/pasos_estribo.hpp"

// Each step of an abutment's drawing adds its entities to the entity file of the run and its
// points to the point table; a step with nothing to add leaves both as they are. The sheets, the
// reinforcement generator (armadura_estribo.cpp) and the bar drawing (dibujo_armadura_estribo.cpp)
// have their own files.
