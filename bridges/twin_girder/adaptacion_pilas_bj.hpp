#pragma once
// Result tables for the pier program, in the set "pl" of the older table layout
// (CarpetaKalmor + "/ZIR.$SG/" + NombreObra + "pl.$KM/!<table>.00<c>"), built from the
// envelope and displacement texts of the external frame program:
//   "GELUP" c 2..6 (N, Vy, Vz, My, Mz)   piers, envelope "ELU";
//   "DDESP" c 2, 4, 6                     displacements: temperature, rheological, braking;
//   "GESES" c 2..6                        abutments, envelope "ELSPPIF";
//   "GEUES" c 2..6                        abutments, envelope "ELU";
//   "GECIM" c 2..5 (N, Vz, My, Mz)        piers, envelope "ELSPPIF";
//   "GESPL" c 2..5 (N, Vz, My, Mz)        piers, envelope "ELSPPIF";
//   "GE2PL" c 2, 3 (Vz, Tx as "Mx")       piers, envelope "ELSPPIF".
// Envelope tables have the 12-line head of kalmor2_bj.hpp (kLineasCabezaKm2BJ) and records of
// three sections (MIN line, MAX line, decisive line) closed by ".". Forces are divided by 10
// (t, t·m), in the columns N, Vy, Vz, Mx, My, Mz.
//
// Bars (etiquetas_barras_bj.hpp): shaft s of pier p (p = 1 .. spans - 1, the support k = p + 1);
// the bearing bar of girder g, its lowest connection at station 1 (first abutment) and N + 1
// (last abutment), N = spans x divisions; element e of girder g.
// Labels: cross-head 1000 + k, shaft 10000 + 10k + s, abutments 2001 and 2002.

#include <string>

#include "bridges/twin_girder/kalmor2_bj.hpp"
#include "bridges/twin_girder/replanteo_bj.hpp"

class SalidaEstado;

// Start, mid and end sections of one bar of an envelope text (forces Nx, Vy, Vz, Tx, My, Mz in
// kN, kN·m as read).
struct EnvolventeBarraKm4BJ {
  double distancia[3] = {0.0, 0.0, 0.0};  // start, mid, end (m)
  FilaEnvolventeKm4BJ min[3]{}, max[3]{};
  int dec_min[3] = {0, 0, 0}, dec_max[3] = {0, 0, 0};
};

// The menu action: reads the job (spans, divisions, girders, pier types and definition) and
// writes every table in the order above. "Ejecutando Adaptación para el cálculo de pilas" goes
// to `barra_paso`, "Traduciendo a Kalmor 2 el archivo <text>" to `barra_accion`; at the end " "
// and "Posproceso acabado". Null sinks: the principal status sink for `barra_accion`, nowhere
// for `barra_paso`. A pier whose first section has a type outside 1 .. 100 ends the step with the
// range error, before any table is written.
void adapta_resultados_pilas_bj(SalidaEstado* barra_paso = nullptr,
                                SalidaEstado* barra_accion = nullptr);

// Shaft bar: start and end sections as the girder envelopes read them, the mid section the line
// whose distance lies within 0.05 m of half the end distance. Halts with "No se encuentra
// archivo <text>" (missing text), "No se encuentra la barra <b> en <text>" (bar not in it), "No se
// ha calculado en tres puntos por barra. Imposible continuar. Barra <b>" (a section at the end
// distance found before the mid one), and with the girder readers' "Error al leer valor de ...".
// A bar without a mid section also halts with the "three points" message.
void lee_envolvente_km4_fuste(const std::string& archivo, int barra, EnvolventeBarraKm4BJ& r);
// Bearing bar: start and end as above; the mid section is the mean of both, with the start's
// decisive combinations.
void lee_envolvente_km4_apoyo(const std::string& archivo, int barra, EnvolventeBarraKm4BJ& r);

// One pier table (component 2..6 as listed above for the table); `fustes`[p] the shafts of pier
// p (cuenta_fustes_apoyos_bj).
void traduce_envolvente_km2_pilas(int componente, const std::string& conjunto,
                                  const std::string& tabla, const std::string& envolvente,
                                  const FustesApoyosBJ& fustes, int vigas, int divisiones,
                                  int vanos, SalidaEstado* barra_accion = nullptr);
// One abutment table (component 2..6: N, Vy, Vz, My, Mz).
void traduce_envolvente_km2_estribos(int componente, const std::string& conjunto,
                                     const std::string& tabla, const std::string& envolvente,
                                     int vigas, int divisiones, int vanos,
                                     SalidaEstado* barra_accion = nullptr);
// One displacement table: component 2 temperature ("DESPLAZAMIENTOS_Temperat.txt"), 4
// rheological ("DESPLAZAMIENTOS_Reolog.txt"), 6 braking ("DESPLAZAMIENTOS_Frenado.txt"). A
// missing text shows "No se han calculado los desplazamientos en la hipótesis de <load>" and the
// table keeps its head only; a support's element missing from the text halts with "No se
// encuentra la barra <b> en <text>".
void traduce_desplazamientos_km2(int componente, const std::string& conjunto,
                                 const std::string& tabla, int vigas, int divisiones, int vanos,
                                 SalidaEstado* barra_accion = nullptr);
