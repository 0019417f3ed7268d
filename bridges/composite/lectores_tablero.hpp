#pragma once
// Readers of the deck model's general data, materials, loads, load cases and combinations, load
// test, seismic conditions, supports and piers (the globals of modelo_tablero.hpp).
//
// Files: ArchivoDatos (the job's data file) for every block but the load cases, the eigenvalue
// count and the combination blocks, which are read from ArchivoCpa.
//
// Reading convention, the same for every reader here:
//  - each reader opens its file (abre_lectura_zir: a missing file shows "Error <n> en la apertura
//    del fichero <f>" and halts), finds its block with `cabecera` (a missing block shows
//    "No se encontró <header> en <file>" and halts; every block is required unless a comment says
//    otherwise) and closes the file;
//  - numbers are read one after the other in free format; "a line" means that after the values
//    named the rest of the line is skipped, so further values on it are ignored;
//  - a malformed number ends the reading of the block: "Error de lectura numero 106 (<cause>) en
//    <header> de <file>" is shown and the request halts (Detencion), as any other read error of the block;
//  - a count beyond its table ends the request with ErrorRango;
//  - wrong but readable values (section code, pier section type) are reported and reading goes
//    on; a negative rear overhang of the load-test vehicle halts.
// Diagnostics are shown through the message service (several lines of one diagnostic joined by
// "\n"); progress lines go to the progress log when one is given (nullptr: none).
// Units are those of the data file: t, m, kg/cm2, degrees Celsius, kg/m2, km/h.

#include <functional>
#include <string>

#include "bridges/composite/modelo_tablero.hpp"
#include "common/archivo_texto.hpp"
#include "common/salida_progreso.hpp"

// ---- Helpers shared by the deck readers -------------------------------------------------------

// Opens `archivo`, finds `cab`, runs `lee` on the open file and closes it. A read error inside
// `lee` (a malformed number) is left pending and reported by comprueba_lectura_zir(cab, archivo),
// which halts; with `comprueba` set the pending error is checked after `lee` as well.
void lee_bloque_tablero(const std::string& archivo, const std::string& cab,
                        const std::function<void(TArchivoTexto&)>& lee, bool comprueba = true);
// Appends a progress line to the log, when there is one.
void progreso_tablero(SalidaProgreso* progreso, const std::string& texto);

// ---- General data and materials ---------------------------------------------------------------

// The first line of ArchivoDatos as the title; "**DATOS_GENERALES": spans and divisions; with
// more than 10 spans the next line gives the number of spans without live load and those span
// numbers (numbers above 47 are ignored). Sets NumeroVanosSinSobrecarga, VanosSinSobrecarga and
// NumeroBarrasTablero too.
void lee_datos_generales_zevu(std::string& titulo, int& vanos, int& divisiones);

// "**CARACTERISTICAS_MATERIALES", four lines: (MatLinea1a, MatLinea1b); (MatLinea2a, FckHormigon,
// FckPilas, FckCimentacion, GammaHormigon); (FykArmadura, GammaArmadura, ModuloArmadura);
// (FpkPretensado, GammaPretensado, ModuloPretensado); with TipoProyecto 2 a fifth: (FyAcero,
// GammaAcero, ModuloAcero). Progress "Lectura caracteristicas materiales...".
void lee_caracteristicas_materiales_tablero(SalidaProgreso* progreso);

// The design vehicles of "**CARRO_TIPO" (lee_carro_tipo_MX) and "**CARGAS" of the deck layout for
// NumeroVanos spans, into `cargas` (reset first). Layout, a line each:
//   uniform live load                      -> sobrecarga_uniforme
//   the second value of the block          -> carga_puntual_concomitante
//   per span: vehicles n, then n positions (two when n is 0 or 1), then two closing values
//                                          -> carros_vano, excentricidades, ancho_sin_sobrecarga_izq
//                                             and _der (the two closing values)
//   per span: uniform dead load (t/m2), three line loads (t/m) each with its eccentricity (m)
//   uniform temperature change, temperature gradient
//                                          -> temperatura_hormigon, temperatura_acero
//   wind on deck, on piers longitudinally and transversally (kg/m2), parapet heights 1 and 2 (m)
//   braking force (t)
// The deck layout has no vertical wind: viento_vertical_tablero stays 0. Progress "Lectura
// cargas...".
void lee_cargas_tablero(TCargasCpa& cargas, int& num_carros, camiones& carros,
                        SalidaProgreso* progreso);

// ---- Load cases and combinations (ArchivoCpa) -------------------------------------------------

// One combination block of ArchivoCpa into `combinaciones`: the count and that many type codes on
// one line; per combination a line of 15 flags (1 is true, anything else false; flag 2 false
// while the job has no prestressing families) and a line of 15 one-character codes separated by
// blanks. A code line that ends, or that holds 80 blanks, before a code is found leaves the code
// unread and shows "Error en lectura de cabecera <header> en <ArchivoCpa>. Revise el arcivo CPA"
// once for that code and each code after it.
void lee_bloque_combinaciones(const std::string& cab, combinaciones_tablero& combinaciones);

// The fifteen load cases (letter, five ULS and five SLS factors each, into slots 1, 2, 5, 4, 3;
// slot 6 is 1.0), "**NUMERO_VALORES_PROPIOS" and the combination blocks ESTO, ESTI, EELU,
// EELU_SISMO, ESPE, ESPL (twice: CombinacionesESPL and CombinacionesESPL2), ECIM and ELUP; then
// creates BaseObra + ".&&&" with one line: ULS factor 4 of "**PRETENSADO" in the 23-character
// scientific form.
void lee_hipotesis_combinaciones_modos();
// The same reading (the entry point of the frame-model writers).
void lee_hipotesis_y_combinaciones();

// ---- Sections, load test, seismic conditions -------------------------------------------------

// "**CODIGO_DEF_SECCIONES" into CodigoDefSecciones; a value other than 1, 2, 3 is reported and
// kept.
void lee_codigo_def_secciones();
// "**CAMION_TIPO_PDC" into CamionPruebaCarga and DimensionesCamionPrueba: axles n (at most 30);
// n axle loads; n - 1 spacings; four lines of one value (two kept values, overall length, front
// edge to first axle). A negative rear overhang (length - front distance - spacings) halts.
void lee_camion_prueba_carga();
// "**VELOCIDAD_MAXIMA_KM/H" into VelocidadMaxima.
void lee_velocidad_maxima();
// "**PRUEBA_DE_CARGA": states (at most 20), each a name line (its first 30 characters), a line
// with its vehicles (at most 40) and per vehicle a line with an integer (kept in one byte) and two
// reals. Progress "Lectura prueba de carga...".
void lee_prueba_carga(SalidaProgreso* progreso);
// Re-reads the general data (lee_datos_generales_zevu into TituloProyecto, NumeroVanos,
// DivisionesVano), then "**CONDICIONES_APOYO_SISMO": two integers (one byte each) per support line
// 1 .. NumeroVanos + 1, then a line whose first field beginning with "U" or "u" sets SismoOpcionU.
void lee_condiciones_apoyo_sismo();

// ---- Supports, strains, cover, diaphragms, piers ---------------------------------------------

using TFuerzasTeflones = TablaFija<double, 1, kMaxLineasApoyoTablero - 1>;
// With `leer` set: both tables emptied, then one value per line for support lines 1 .. vanos + 1
// under "**FUERZAS_TEFLONES_TABLERO_CP" into `cp` and under "**FUERZAS_TEFLONES_TABLERO_TOT" into
// `tot`. Without it nothing is done.
void lee_fuerzas_teflones(bool leer, int vanos, TFuerzasTeflones& cp, TFuerzasTeflones& tot);
// "**APOYOS_PROVISIONALES", per support line 1 .. NumeroVanos + 1: a count line (an empty line
// ends the block, every support line then has none; a count that is not an integer gives 0 and a
// message) and, for a positive count, a line of that many positions (at most 20). Progress
// "Lectura apoyos provisionales...".
void lee_apoyos_provisionales(SalidaProgreso* progreso);
// Optional "**DESCENSO_DE_APOYOS" (a line that contains it): the first value of the next line;
// 0 when the block is missing.
void lee_descenso_apoyos_tablero(SalidaProgreso* progreso);
// "**RECUBRIMIENTO" into Recubrimiento. Progress "Lectura recubrimiento...".
void lee_recubrimiento(SalidaProgreso* progreso);
// "**ANCHO_RIOSTRA", one line: AnchoRiostraEstribos and, with more than one span,
// AnchoRiostraPilas.
void lee_ancho_riostra();
// "**DEFORMACIONES_REOLOGICAS" into DeformacionReologica.
void lee_deformaciones_reologicas();
// "**DEFINICION_PILAS", per support line 1 .. NumeroVanos + 1: the stretches (at most 7), then a
// line per stretch with its level and section type into Pilas; the height is |last level - first
// level|. Progress "Lectura definición pilas...". A type below 1 is kept and reported in an error
// box that names the file, the pier and the section; all such sections make one box, the first
// named and the others counted ("… (y N más)", AvisosAgrupados).
void lee_definicion_pilas_zevu(SalidaProgreso* progreso);
