#pragma once
// Readers of the general blocks of the bridge project data file (".CPA"): the job title, the
// general data, the option block, the structure kind, the material blocks, the concrete modulus
// model, rheology, prestress, code and seismic switches, railway data, deflection and camber
// options, stiffener weight, live-load factors, deck support length and the construction process
// of slab and beam decks.
//
// Every reader opens its file with abre_lectura_zir (a missing file halts), finds its block, reads
// the lines after it and closes the file. A required block that is missing shows
// "No se encontró <header> en <file>" and halts (Detencion); a field read with lee_entero/lee_real
// that does not convert shows its message and halts; an optional block that is missing gives the
// defaults given below and never stops. Unless a file is passed, the readers read the current
// project data file ArchivoDatos.
//
// Two ways of reading a line are used:
//  - split: the next line is read whole and split at blanks with separa_campos; field k is the
//    k-th word and the ten fields after the last one read "x";
//  - direct: numbers are read one after the other across blanks and line breaks, then the rest of
//    the line is skipped; a malformed number throws ErrorES (106), which ends the request.
// Texts are UTF-8 in memory; the file may be Windows-1252 or UTF-8 (TArchivoTexto converts).
// Outputs that a reader leaves alone in some cases (kind and code of the structure, the beam ages,
// the railway text) keep the caller's value then.

#include <array>
#include <string>

#include "common/registros_puente.hpp"
#include "common/tabla.hpp"

// Block 1: the first line of ArchivoDatos, whole.
void lee_titulo_obra(std::string& titulo);
// The title, and "**DATOS_GENERALES": spans and span divisor (1 and 10 when the block is missing);
// `encontrado`, when given, tells whether the block is there.
void lee_datos_generales(std::string& titulo, int& vanos, int& divisor,
                         bool* encontrado = nullptr);

// "**OPC" of `archivo`: line 1 the project data file's name (CarpetaProyecto +
// "RUd_IAP_IAPF.CPA" when `imbricado`), line 2 the folder of the external analysis jobs, ended by
// "\" (an empty or blank line gives CarpetaProyecto). Missing block: CpaImbricado set, the merged
// file and CarpetaProyecto, after a message when `muestra_mensaje` is set.
void lee_opciones_cpa(const std::string& archivo, std::string& archivo_datos,
                      std::string& carpeta_analisis, bool imbricado, bool muestra_mensaje);

// Structure kind from the first 20 characters of the line after "**TIPO_DE_ESTRUCTURA" (or the
// section code after "**CODIGO_DEF_SECCIONES"): 0 slab, 1 beams, 2 composite box (code 3),
// 3 underpass box, 4 composite twin girder (code 4). `barra_estado` is the text of the status
// bar's first panel and receives the kind's text. Neither block: a message, nothing changed.
void lee_tipo_de_puente(const std::string& archivo, int& tipo, int& codigo,
                        std::string& barra_estado);

// "**CARACTERISTICAS_MATERIALES" (required): thirteen reals read directly, 2, 5, 3 and 3 a line.
// Value 5 is the concrete strength and value 8 the reinforcement yield strength, in kg/cm2.
void lee_caracteristicas_materiales(TablaFija<double, 1, 13>& valores);

// "**MATERIALES" of `archivo` (required), read directly: line 1 integers 2, 1, 3; line 2 integer
// 4; line 3 integers 5, 6; line 4 real 5; line 5 reals 2, 3, 4. Real 1 is set to 21000000 (steel
// modulus, t/m2). A value that does not read: "ERROR leyendo datos en **MATERIALES" and halt.
void lee_materiales_cpa(const std::string& archivo, TMaterialesCpa& m);

// "**MODELO_EC" (required): field 1 the model of the concrete modulus, 1 to 5 (5: the user's
// modulus in field 2, read by the modulus routine). Another value warns and is kept.
void lee_modelo_Ec(int& modelo);

// "**PARAMETROS_REOLOGICOS" (line contains the header): shrinkage strain (millionths, as written),
// creep and ageing coefficients; 350, 2.5 and 0.8 when missing.
void lee_parametros_reologicos(double& retraccion, double& fluencia, double& envejecimiento);

// "**PRETENSADO" (line contains the header): one integer read directly; 0 when missing.
void lee_pretensado(const std::string& ignorado, int& valor);

// "**NORMATIVA_AASHTO" of ArchivoCpaZir: NormativaAashto is true when field 1 begins with "S" or
// "s"; false otherwise and when the block is missing.
void lee_normativa_aashto();

// "**CONSIDERA_SISMO" (line contains the header): true when field 1 is the integer 1.
void lee_considera_sismo(bool& considera);

// "**FFCC": PuenteFFCC is true when field 1 is "Si", "si" or "SI"; then the next line gives an
// integer and a real (direct) and the line after it its field 1 as `texto`. Otherwise (and when
// the block is missing, which also clears PuenteFFCC) the integer and the real are -1000 and
// `texto` is left alone.
void lee_ffcc(const std::string& ignorado, int& entero, double& real, std::string& texto);

// "[PUENTE DE CARRETERA O PASARELA (LIM FLECHA)]" of `archivo`: 2 (footbridge) when field 1
// begins with "P" or "p", else 1 (road bridge); 1 when missing.
void lee_tipo_puente_flecha(const std::string& archivo, int& tipo);

// "[TIPO VÍA CONTRAFLECHAS]" of `archivo`: 1 when field 1 begins with "A"/"a", else 2 when field
// 2 begins with "R"/"r", else 3; 1 when missing.
void lee_tipo_via_contraflechas(const std::string& archivo, int& tipo);

// "[d PESO RIG. Y DIAG. KG/M2]" of `archivo`: field 1 the weight of stiffeners and diaphragms.
// Missing: 50, and two lines appended to `archivo_log` (created when missing; an empty name
// writes no log: the programs keep this trace only under their debug listings).
void lee_peso_rigidizadores(const std::string& archivo, const std::string& archivo_log,
                            double& peso);

// "[d COEFICIENTES MULTIPLICADORES DE SOBRECARGAS]" of `archivo`: line 1 the flag (field 1 begins
// with "B" or "b"), line 2 the live-load and vehicle factors (direct). Missing: false, 1.0 and
// 1.0, and two lines appended to `archivo_log` (none when it is empty).
void lee_coeficientes_sobrecargas(const std::string& archivo, const std::string& archivo_log,
                                  double& coef_sc, double& coef_carro, bool& marca);

// "**ENTREGA" of ArchivoDatos (required): deck support length at the start [0] and at the end [1].
// No field: 0.5; the end length is the start length unless field 2 is a number.
void lee_entrega_tablero(std::array<double, 2>& entrega);

// "**PROCESO_CONSTRUCTIVO" of ArchivoDatos (required), after finding the structure kind with
// lee_tipo_de_puente (its status text goes to `barra_estado`). Slab (kind 0): the phases into
// `losa` (at most 44 phases of at most 43 blocks; more halts with a message). Beams (kind 1): a
// line of three or more fields gives the stressing age of the beams, the casting age of the slab
// and the age of the dead load in `edades`; fewer fields leave them alone. Other kinds read
// nothing.
void lee_proceso_constructivo_vigas(proceso_losa& losa, std::array<double, 3>& edades,
                                    std::string& barra_estado);
