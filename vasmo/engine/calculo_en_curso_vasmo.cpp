// Whether a calculation run is going on.

#include "vasmo/engine/calculo_en_curso_vasmo.hpp"

namespace {

bool CalculoEnCursoVasmo = false;

}  // namespace

bool calculo_en_curso() { return CalculoEnCursoVasmo; }

void fija_calculo_en_curso(bool en_curso) { CalculoEnCursoVasmo = en_curso; }
