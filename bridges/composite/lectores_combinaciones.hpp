#pragma once
// Readers of the load-case factors and the combination tables of the deck model, read again from
// the job's CPA file (ArchivoCpa) before each family of frame models. They only refill the tables
// of modelo_tablero.hpp and write nothing.
//
// A load-case block of the CPA file:
//   <head>                    one of CabecerasHipotesisTablero
//   <letter>...               its first character is the case's letter ('P', 'C', 'E', ...)
//   ...
//   *ELU
//   f1 f2 f3 f4 f5 [f6]       into slots 1, 2, 5, 4, 3; f6 (slot 6) only for 'P', else 1.0
//   ...
//   *ELS
//   f1 f2 f3 f4 f5 [f6]       likewise
// The ULS slot 2 of every case but the second ("**PRETENSADO") is rescaled: slot 2 / 1.5 ×
// MatLinea1a.
//
// A combination block:
//   <head>
//   n t1 .. tn                n combinations (at most 10) and their type codes (bytes)
//   per combination: a line of 15 integers (1: the load case takes part), then a line of 15
//   one-letter codes, blanks before each letter skipped.
// A letter line that has skipped 80 blanks, or that ends before its 15th letter, ends the request
// with "Error en lectura de cabecera <head> en <job title>.CPA". More than 10 combinations: a
// range error. A missing head: cabecera's "No se encontró <head> en <file>".

#include <array>
#include <string>

#include "bridges/composite/modelo_tablero.hpp"
#include "common/archivo_texto.hpp"

// An *ELU or *ELS factor line of a load case: five factors into slots 1, 2, 5, 4 and 3; slot 6
// the line's sixth factor when `con_sexto`, else 1.0; then the end of the line.
void lee_coeficientes_hipotesis(TArchivoTexto& f, TablaFija<double, 1, 6>& c, bool con_sexto);

// Reads the combination block under `cabecera_bloque` of the CPA file into `tabla`.
void lee_tabla_combinacion(const std::string& cabecera_bloque, combinaciones_tablero& tabla);

// The letters and factors of the 15 load cases (HipotesisTablero) and NumeroValoresPropios.
void lee_materiales_elu_els_zevu(const std::array<std::string, kNumHipotesisTablero>& cabeceras);
// "**COMBINACION_TFLX", "_TCOR", "_INT" into CombinacionesTFLX, TCOR, INT.
void lee_combinaciones_comprobacion_zevu();
// "**COMBINACION_SVCP_MX", "_SVFR_MX", "_SVPP_MX" into CombinacionesSVCP, SVFR, SVPP.
void lee_combinaciones_servicio_mx_zevu();
// "**COMBINACION_ESPL" (searched anew for each set: both take the first block) into
// CombinacionesESPL and CombinacionesESPL2, "_ECIM" and "_ELUP" into theirs.
void lee_combinaciones_especiales_zevu();

// The first `cuantos` values (1 or 2) of the line after **TENSIONES_TANGENCIALES_MIXTAS in the
// data file (ArchivoDatos), the block search logged to `registro`: the web distribution factor
// of the vehicle, then the second value. A missing or malformed value ends the request with
// "Error al leer **TENSIONES_TANGENCIALES_MIXTAS".
std::array<double, 2> lee_tensiones_tangenciales(int cuantos, const std::string& registro);

// A factor of the load-case table changed while one envelope is written: put back when it goes
// out of scope (the writing stopping on the way included).
class CambioFactor {
 public:
  explicit CambioFactor(double& factor) : factor_(factor), valor_(factor) {}
  ~CambioFactor() { factor_ = valor_; }
  CambioFactor(const CambioFactor&) = delete;
  CambioFactor& operator=(const CambioFactor&) = delete;

 private:
  double& factor_;
  double valor_;
};
