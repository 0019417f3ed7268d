// The records hold no operations; this unit keeps their header compiled on its own.
#include "section/registros.hpp"
