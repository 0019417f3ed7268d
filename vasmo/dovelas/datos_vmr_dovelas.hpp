#pragma once
// The analysis blocks of the generated data file: each block is copied from the
// user's data file when it holds it and is otherwise written with its default
// lines.

#include <string>

// Appends the thirteen analysis blocks to `salida`, taking them from `entrada`
// where present. `sin_uso` is not read; `num_secciones` is the number of
// section types of the generated model.
void escribe_datos_vmr_dovelas(const std::string& entrada, const std::string& salida, int sin_uso,
                               int num_secciones);

void escribe_datos_generales_vmr_dovelas(const std::string& entrada, const std::string& salida,
                                         int num_secciones);
void escribe_tiempo_vmr_dovelas(const std::string& entrada, const std::string& salida);
void escribe_modulo_deformacion_vmr_dovelas(const std::string& entrada, const std::string& salida);
// Returns the creep-model code (3 when the block is missing).
int escribe_fluencia_vmr_dovelas(const std::string& entrada, const std::string& salida);
void escribe_retraccion_vmr_dovelas(const std::string& entrada, const std::string& salida);
void escribe_relajacion_vmr_dovelas(const std::string& entrada, const std::string& salida);
void escribe_historia_ambiental_vmr_dovelas(const std::string& entrada, const std::string& salida);
void escribe_composicion_hormigon_vmr_dovelas(const std::string& entrada, const std::string& salida,
                                              int modelo_fluencia);
void escribe_resultados_si_t_carga_vmr_dovelas(const std::string& entrada,
                                               const std::string& salida);
void escribe_resultados_vmr_dovelas(const std::string& entrada, const std::string& salida);
void escribe_no_linealidad_vmr_dovelas(const std::string& entrada, const std::string& salida);
void escribe_fisuracion_vmr_dovelas(const std::string& entrada, const std::string& salida);
void escribe_resistencia_traccion_vmr_dovelas(const std::string& entrada,
                                              const std::string& salida);
