#pragma once
// Reader of the job's analysis data file <job>.VMR into the model tables of modelo_vasmo.hpp: the
// general and time data, the material models, the concrete compositions, the environment history,
// the hypothesis times, the output switches, the section types, the prestressing families and the
// section type and prestress passages of every bar section.
//
// Every block reader opens the data file, searches its keyword from the start (a whole line,
// case-sensitive), reads and closes it, so the blocks may stand in any order and text outside them
// is ignored. Values are blank-separated numbers; after the values of a line the rest of it is
// skipped (a comment). A missing block shows "Cabecera <keyword> no encontrada." and its values
// read as zero; a malformed number throws ErrorES 106, which ends the request.
//
// <job> is the job base (the data file's full name without its extension); **SECCIONES and
// [COEFS PRETENSADO] are read from the file named by `ArchivoVmr`.

#include <string>

#include "common/archivo_texto.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"

// Reads <job>.MTA and every block of <job>.VMR into the model tables and computes the bar lengths
// and angles. Returns false when the structure file is missing ("No existe el archivo<job>.MTA"
// is shown and the reading goes on with empty counts), true otherwise.
bool lee_datos_vmr(const std::string& obra);

// The four counts against their limits: nodes 550, bars 600, supports 185, families 150. A count
// past its limit shows its message and ends the request (Detencion).
void comprueba_dimensiones_modelo();

// The next " *HORMIGON", " *ACERO_ESTRUCTURAL" and " *ACERO_PASIVO" sub-blocks of an open data
// file, searched forward from its current position, into `seccion` (its derived concrete
// properties included).
void lee_seccion_vmr(TArchivoTexto& f, seccion_tipo& seccion);

// Area, first moment (about OrdenadaReferencia), centroid depth and second moment of every concrete
// part of the section, into seccion.propiedades[p] at kPropArea, kPropMomentoEstatico,
// kPropCentroide, kPropInercia.
void calcula_propiedades_hormigon(seccion_tipo& seccion);

// Block readers of <job>.VMR (called by lee_datos_vmr).
void lee_datos_generales_vmr(const std::string& obra);
void lee_modelo_tiempo_vmr(const std::string& obra);
void lee_modelo_traccion_vmr(const std::string& obra);
void lee_modelo_modulo_vmr(const std::string& obra);
void lee_modelo_fluencia_vmr(const std::string& obra);
void lee_modelo_retraccion_vmr(const std::string& obra);
void lee_modelo_relajacion_vmr(const std::string& obra);
void lee_composiciones_hormigon_vmr(const std::string& obra);
void lee_tiempos_hipotesis_vmr(const std::string& obra);
void lee_historia_ambiental_vmr(const std::string& obra);
void lee_resultados_t_carga_vmr(const std::string& obra);
void lee_salida_resultados_vmr(const std::string& obra);
void lee_secciones_tipo_vmr(const std::string& obra);
void lee_pretensado_vmr(const std::string& obra);
// [COEFS PRETENSADO] of the file named by ArchivoVmr into CoefsFamilia (every family 1.0 first).
void lee_coeficientes_pretensado();
// **SECCIONES of the file named by ArchivoVmr: the SeccionesBarra list, with the passages of the
// families through every section.
void lee_secciones_barras_vmr();
void lee_no_linealidad_vmr(const std::string& obra);
void lee_fisuracion_vmr(const std::string& obra);
