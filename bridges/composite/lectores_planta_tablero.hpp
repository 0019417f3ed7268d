#pragma once
// Readers of the deck's plan setting-out, support skews, prestress in elevation and in plan,
// anchorage and prestress factors, concrete-modulus model and the voids of slab decks, with the
// span lengths computed from the setting-out.
//
// Setting-out file: BaseObra + ".re1" (".RE1": the file system ignores case), block
// "**REPLANTEO_EN_PLANTA", one line per setting-out point of the deck axis, NumeroVanos ×
// DivisionesVano + 1 points from the start of the deck; of each line the third and fourth values
// are the point's plan coordinates x and y (m) and the fifth and sixth the angles a and b (grads)
// of the support line through it. The other blocks are read from ArchivoDatos.
//
// Reading convention as in lectores_tablero.hpp: missing file or block halts; a malformed number
// shows "Error de lectura numero 106 (<cause>) en <header> de <file>" and halts; a count beyond
// its table ends the request with ErrorRango.
//
// Prestress segments (both readers), a line with the type, then by type:
//   1, 2: values 1 and 3 / values 4 and 5        (value 2 := value 1)
//   3:    values 1, 2 and 3 / values 4 and 5
//   4:    value 3 / value 4                      (values 1 and 2 := value 3)
//   5:    values 1 and 3 / value 4               (value 2 := value 1)
// Another type reads nothing more for the segment; it is reported and reading goes on.

#include <string>

#include "bridges/composite/modelo_tablero.hpp"
#include "common/archivo_texto.hpp"
#include "common/salida_progreso.hpp"

// The setting-out points into XReplanteo, YReplanteo, relative to the first point, whose absolute
// coordinates go to X0Replanteo, Y0Replanteo. A malformed number ends the request with the I/O
// exception (ErrorES).
void lee_replanteo_tablero();
// Progress "Lectura replanteo..." and lee_replanteo_tablero; a read error shows
// "Error de lectura en archivo <BaseObra>.RE1 de replanteo" and the error dialog
// "Revise los datos del archivo .RE1", then halts.
void lee_replanteo_con_aviso(SalidaProgreso* progreso);
// Skew of each support line s = 1 .. NumeroVanos + 1, from the line of point
// (s - 1) × DivisionesVano + 1: (100 - (a - b)) × 0.9 degrees.
void lee_esviaje_apoyos();
// LongitudVano of every span: the sum of the straight distances between its consecutive
// setting-out points (the 43 entries cleared first).
void calcula_longitudes_vanos();
// calcula_longitudes_vanos, then the mean span length (m); 0 without spans.
void calcula_luz_media_vanos(double& luz_media);
// The same mean span length, as the deck model gives it to calcula_doble_luz_media
// (CalculaLuzMediaTablero). Reads NumeroVanos, DivisionesVano and the setting-out; changes only
// LongitudVano.
void suma_coeficientes_fases(double& valor);

// Progress "Lectura pretensado en alzado...", lee_pretensado_alzado, the read check of
// "**PRETENSADO", progress "Lectura pretensado en planta...", lee_pretensado_planta.
void lee_pretensado_tablero(SalidaProgreso* progreso);
// "**PRETENSADO" of ArchivoDatos, opened in `f` (closed at the end): NumeroFamiliasPretensado
// (at most 140); per family a line of three reals, a line with its segments (at most 40), the
// segments, and a line with three reals, the stages n (at most 44) and n pairs (phase, per cent);
// with at least one family a last line PretensadoFinal1 to 3. A read error is left pending for the
// caller's check.
void lee_pretensado_alzado(TArchivoTexto& f);
// "*TIPOS_DE_TRAZADO_EN_PLANTA": NumeroTrazadosPlanta (at most 140); per layout a line of three
// reals, a line with its segments (at most 40) and the segments; its closing value is 100.0.
void lee_pretensado_planta();
// "**ANCLAJE_PRETENSADO": (AnclajePretensado1, 2); (3, 4); (5).
void lee_anclaje_pretensado();
// "**COEF_PONDERACION_PRETENSADO": CoefPretensado1, CoefPretensado2.
void lee_coef_ponderacion_pretensado();
// "**MODELO_EC" into ModeloEc, with no range check.
void lee_modelo_Ec_tablero();

// "**ALIGERAMIENTOS" of a slab deck: the void types (at most 105), each with its holes (at most
// 25 kept: more are reported once and read past), given from left to right (a hole left of the
// one before halts); a hole of kind 5 is a stack of rectangles, each a hole of kind 4 at the
// stack's x, the first at its y and each next one lower by the height of the one before. Then the
// voided stretches: four values (a bad one halts with "Error al leer tramo aligerado <i>") and an
// optional fifth (1.0 when missing or unreadable). Progress "Lectura aligeramientos...".
void lee_aligeramientos_zevu(SalidaProgreso* progreso);
