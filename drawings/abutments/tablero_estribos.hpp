#pragma once
// The deck data of the abutment program: the deck sizes and counts of the point file, the deck
// tables built from the setting-out files (spans, sections, the two sections to draw, the skew
// flag) and the readers of the deck setting-out files BaseObra + ".RE0", ".RE1", ".RE3", ".RE5",
// ".RE6", ".A03" (sections also from ".INT" and ".RIO").
//
// Each reader opens and closes its own files. A missing header leaves the reader at the end of
// its file (busca_cabecera_planos writes "Error", "Falta " + header): the records keep their
// values. A pending input error is reported under the header (informa_error_io_planos). File
// names are matched without regard to case by the file layer. Lengths in metres, directions in
// grads, the skew in radians.

#include <string>

#include "drawings/abutments/datos_estribos.hpp"

// Headers of the setting-out files (the five leading blanks belong to them).
inline constexpr const char* kCabeceraRe1 = "**REPLANTEO_EN_PLANTA";
inline constexpr const char* kCabeceraRe0 = "     REPLANTEO DEL TABLERO RESPECTO DEL EJE DEL PUENTE";
inline constexpr const char* kCabeceraRe3 = "     REPLANTEO DE LOS APOYOS";
inline constexpr const char* kCabeceraRe5 = "     REPLANTEO DE ALETAS";
inline constexpr const char* kCabeceraRe6 = "     REPLANTEO EJE DE PILAS Y ESTRIBOS";
inline constexpr const char* kCabeceraA03 = "     REPLANTEO DEL TABLERO EN ALZADO - VARIOS EJES";
inline constexpr const char* kCabeceraInt = "**GEOMETRIA_SEC_INT";
inline constexpr const char* kCabeceraRio = "**GEOMETRIA_RIOSTRAS";

// Setting-out points the span-length table holds: n·d + 1 must not exceed it.
inline constexpr int kMaxPuntosReplanteoEst = 205;

// The deck keywords of the point file, entries 0..28 (entry 0 "**DATOS_GENERALES", entry 10
// "**SECCIONES_PRETENSADO").
extern const TablaFija<std::string, 0, 28> claves_tablero_est;

// ---- Point-file deck blocks ----
// Opens `archivo`, finds `cabecera`, reads one number from the next line, reports a pending
// input error under the header and closes; the number (0 when none was read).
double lee_real_cabecera_est(const std::string& archivo, const std::string& cabecera);
// "Leyendo Datos Generales"; n and d from the line after "**DATOS_GENERALES". n out of 0..43
// (the span table), d below 0 or n·d + 1 beyond the kMaxPuntosReplanteoEst setting-out points end
// the request with a message naming the block, the file and the value.
void lee_datos_generales_estribos(int& vanos, int& divisiones);
// The integer after "**SECCIONES_PRETENSADO".
int lee_secciones_pretensado_est();
// 0 without the header; else the number after it rounded to the nearest integer (half to even).
int lee_situacion_arm_transv_est();
int lee_situacion_arm_riostra_est();
int lee_secciones_mixtas_dibujar_est();
// The situation entries of the intermediate sections (at most 80) and of the diaphragms (at
// most 25); nothing happens without the header.
void lee_situacion_secc_int_est(Reg_ArmaduraPasivaTransversal& armadura);
void lee_situacion_secc_riostra_est(Reg_ArmaduraPasivaTransversal& armadura);
// The typologies (at most 20) with `grupos` group lines each (at most 8); without the header
// the count keeps its value.
void lee_tipologia_secc_transversal_est(Reg_ArmaduraPasivaTransversal& armadura, int grupos,
                                        int& numero_tipologias);

// ---- Deck tables ----
// Span lengths from ".RE1": each span the sum of its d plan chords; only the total is brought to
// hundredths.
void lee_luces_estribos(int vanos, int divisiones, TLucesTableroEst& luces);
// The section table from ".INT", ".RIO", ".RE1" and ".RE0".
void lee_secciones_estribos(int vanos, int divisiones, TSeccionesTableroEst& secciones);
// Entry 1 at chainage 0, entry 2 at the deck's total length.
void asigna_secciones_dibujar_est(TSeccionesDibujarEst& dibujar, int vanos, int divisiones,
                                  const TLucesTableroEst& luces);
// True when the deck is skewed at abutment 1 (from base + ".Re1").
bool comprueba_esviaje_re1_est(const std::string& base);
// The skew (100 - (azimut - orientacion)) grads in radians as the data window shows it: three
// significant digits written with three decimals ("0.785", "1.570").
std::string texto_esviaje_est(double azimut, double orientacion);

// ---- Setting-out files ----
void lee_replanteo_re0_est(const std::string& carpeta, int vanos, int divisiones, replanteo_0& re0);
// Shows the skew, azimuth and orientation of abutment 1 in Edit12 to Edit14 and of abutment 2 in
// Edit15 to Edit17.
void lee_replanteo_re1_est(const std::string& carpeta, int vanos, int divisiones, replanteo_1& re1);
// Then shows the rows read (muestra_datos_re3).
void lee_replanteo_re3_est(const std::string& carpeta, int vanos, int estribos,
                           const TablaFija<std::int32_t, 1, kMaxEstribos>& apoyos,
                           replanteo_3& re3);
// Then shows the blocks read (muestra_datos_re5).
void lee_replanteo_re5_est(const std::string& carpeta, TablaFija<replanteo_5, 1, kMaxEstribos>& re5);
// Then shows entries 1 and 2 in rows 1 and 2 of "StringGrid9", columns 1 to 6 in field order.
void lee_replanteo_re6_est(const std::string& carpeta, int vanos,
                           TablaFija<replanteo_6, 1, kMaxEstribos>& re6);
void lee_replanteo_A03_est(const std::string& carpeta, int vanos, int divisiones,
                           replanteo_A03& a03);

// The "datos re5" page of the data window (nothing without one): "StringGrid10", the four rows of
// abutment 1 in rows 1 to 4 and those of abutment 2 in rows 6 to 9, the ten fields of a row in
// columns 1 to 10.
void muestra_datos_re5(const TablaFija<replanteo_5, 1, kMaxEstribos>& re5);
// The "datos re3" page (nothing without a window): "StringGrid11", the bearing rows of abutment 1
// (as many as its bearing count) from row 1 on, titled "ESTRIBO 1" in column 0, then those of
// abutment 2 titled "ESTRIBO 2"; the six reals of a row in columns 1 to 6 in the shortest text of
// a real. Nothing is shown when abutment 1 has no bearing.
void muestra_datos_re3(const replanteo_3& re3,
                       const TablaFija<std::int32_t, 1, kMaxEstribos>& apoyos);

// One ".RE6" abutment line cut into its six texts (numbers normalised).
replanteo_6 interpreta_linea_re6_est(const std::string& linea);
// One ".RE5" point line into row `fila` of abutment `k` (all but `longitud`).
void interpreta_linea_re5_est(int k, int fila, const std::string& linea, A_pto& punto);
