#pragma once
// Whether a calculation run is going on (ejecuta_calculo_con_cierre of archivos_calculo_vasmo.hpp
// sets it for the run's lifetime). The engine is then the only writer of the run's files, and may
// read back what it wrote from its own copy.

// True while ejecuta_calculo_con_cierre runs a calculation: the engine is then the only writer of
// the run's files, and may read back what it wrote from its own copy.
bool calculo_en_curso();
// Sets the state calculo_en_curso gives (the run's scope sets it and puts back the one it found).
void fija_calculo_en_curso(bool en_curso);
