#pragma once
// Load test of a twin-girder deck: the frame program's load-case files of the test trucks, and
// the evaluation of the computed test against the design's live-load envelope.
//
// Data: the test truck, the test load cases and the spans and divisions of the job data file
// (lee_datos_prueba_carga_bj); the deck's setting-out points (lee_replanteo_planta_bj: chainages
// and the local plan coordinates and axis azimuths, grads clockwise from +Y); the top-slab
// centre of gravity of section 1 (field 12 of ".CDG").
//
// Load-case file of test load case i (1..NumPruebasCarga):
//   CarpetaKalmor + "/" + NombreObra + ".K4P/INP/KMB_PDC" + i + "_Recovery.LIN"
//   "F 'Prueba carga <i>' B 'Modelo de ELST0' E 2 A A T G", "",
//   per truck and load point, eight lines: "     Punktlast /", "     X Y Z /",
//   "     Reference 1 /", "     Orient 3 /", "     Value V /", "     Show 1 /", "     Flaeche 1", "";
//   then "" and "ENDE". X, Y, Z (m) and V (kN, downward: -10 x the axle load in t) in the
//   23-character scientific form. The load points of a truck go from its rear edge forward in
//   "normal" and, mirrored, from its front edge in "invertido" (the order of the stored file).
//   The axis angle is taken with pi as 3.14159, as in the stored files.
//
// Evaluation listings (BaseObra + extension, header of module 5, margin 5, rules of 74 "-"):
//   ".SCR" levels to reach when the test runs without the dead load (written only then);
//   ".PDC" forces reached in every test load case, as percentages of twice the live-load
//   envelope; ".DCR" mid-span deflections (mm) of every test load case, span and girder.
// Points of span s of girder g: the girder bar (etiquetas_barras_bj.hpp) of element (s - 1) D + e
// with e = 1 (first section), D div 2 (last section), D div 2 + 1 (first section) and D (last
// section); listed at the nodes (s - 1) D + 1, + D div 2 + 1 (twice) and + D + 1. Texts read from
// CarpetaKalmor + "/" + NombreObra + ".K4P/OUT/": "My_ELSSCFR.txt", "Vz_ELSSCFR.txt",
// "MOMENTOS_CargaMuerta.txt" (without dead load only), "MOMENTOS_PDC<t>.txt",
// "DESPLAZAMIENTOS_PDC<t>.txt".
//
// Limits: 30 axles, 40 trucks and 20 test load cases (refused by the reader), 20 girders and 43
// spans (the evaluation's tables): the evaluation refuses a job beyond them with a message naming
// the limit before any listing is written.

#include <string>

class SalidaEstado;
class TArchivoTexto;

// Spans held by the evaluation's tables (girders: kMaxVigasBJ; tests: kMaxPruebasCargaPDC).
inline constexpr int kMaxVanosPDC = 43;

// The menu action "Acciones": reads the test data (progress in `barra`, may be null) and writes
// the load-case file of every test load case.
void genera_acciones_prueba_carga(SalidaEstado* barra);

// Creates "<job>.K4P" and "<job>.K4P/INP" when missing and the load-case file of test load case
// i (an existing one is overwritten) with its first two lines. Returns the input folder
// CarpetaKalmor + "/" + NombreObra + ".K4P/INP/" in `carpeta` and the file's name in `archivo`.
void crea_archivo_cargas_pdc(int i, std::string& carpeta, std::string& archivo);

// Reads the setting-out and the top-slab centre of gravity, then appends to carpeta + archivo
// the point loads of every truck of test load case i and the end lines. A load point before the
// first setting-out point or at or beyond the last one halts with a message naming the test,
// the truck, the axle and its position.
void escribe_cargas_camion_pdc(const std::string& carpeta, const std::string& archivo, int i);

// The menu action "Cálculo": writes "G.DAT", ".SCR" (only when `sin_carga_muerta`), ".PDC" and
// ".DCR". `barra` (may be null) shows the reader's progress.
void calcula_prueba_carga(SalidaEstado* barra, bool sin_carga_muerta);

// Header lines of the ".SCR" listing, into the open file.
void escribe_cabecera_scr(TArchivoTexto& f);
// Header lines of test load case t (1..20) of the ".PDC" listing, into the open file.
void escribe_cabecera_pdc(TArchivoTexto& f, int t);
// Creates BaseObra + ".DCR" anew in `f` and writes its header with one column per girder.
void escribe_cabecera_dcr(TArchivoTexto& f, int vigas);
