#pragma once
// Serviceability stresses of the deck at two instants of its time-dependent model: the stresses
// of the construction process and long-term effects (the model's result files) added, section by
// section, to the stress tables of the frame program's envelopes, for the twelve cases
// (combinations FR, PP, CP; envelopes My, Vz; cracked and uncracked model).
//
// Instants: t0 = TiempoCargasMuertas (time letter "0", tiempo 0) and t∞ = TiempoCalculoVasmo
// ("I", tiempo 1). Per case three summed files, named by tablas_tensiones.hpp from the tables
// they read:
//   steel          "TAES…" + ".RF"/".RNF"  →  "AE…" + "F"/"N" + "0"/"I" + ".RES"
//   concrete       "THMG…"                 →  "HM…"
//   reinforcement  "TPSV…"                 →  "PV…"
// Heads (every line after a 3-blank margin, closed by 3 blanks and 76 "-"):
//   steel          an empty line, "Barra  Pos.    Sig_sup …", the units line     (4 lines)
//   concrete       "                 Losa superior …", "Barra  Pos. …", the units (4 lines)
//   reinforcement  "Barra  Pos.     Capa 1 …", the units                         (3 lines)
// Body: for every point n = 1 .. P, the start then the end section, rows as tablas_tensiones.hpp
// lays them out. Additions per section, s its station in the time-dependent model
// (estacion_vasmo_punto, tensiones_proceso.hpp), the same to the MIN and the MAX row:
//   steel          σsup += TensionesAceroPC[s][1], σinf += [s][2], τ += TensionTangencialVasmo of
//                  the section; TensionesAceroPC of the case's own model at the instant
//   concrete       each pair (top, bottom) of the row += TensionesHormigonPC[s][part] (uncracked
//                  model for both models): one pair ← part 1; two pairs ← parts 2, 1; three
//                  pairs ← parts 3, 1, 2
//   reinforcement  layer L += TensionesArmaduraPC[s][L], the case's own model
// Every section starts from zeros, then from the values its rows hold: a section whose rows the
// table lacks is told by the row reader and takes the construction-process stresses alone.
//
// Status texts: the case's "Sumando tensiones... Env: <env> / Comb:<comb> / Fisurado|No fisurado
// / Tiempo 0" (at t0 the CP cases end "Tiempo 0."; at t∞ every case ends "Tiempo inf.") go to
// `estado` as "Mensaje: <text>"; the per-section texts "Acero - Sección: <n>", "Hormigón -
// Sección: <n>", "Arm. Pasiva - Sección: <n>" to the main window's status bar
// (salida_estado_principal()).
// Either may be missing.
//
// Failures: a stress table that cannot be opened, or a summed file that cannot be created,
// throws ErrorES with its error and ends the calculation; the files written so far stay.

#include <string>

#include "common/archivo_texto.hpp"
#include "common/salida_estado.hpp"

// The two drivers: the time-dependent results at the instant, then the 36 files.
void suma_tensiones_tiempo_cero(SalidaEstado* estado);
void suma_tensiones_tiempo_infinito(SalidaEstado* estado);

// One summed file of a case (combinacion 1 .. 3, envolvente 1 .. 2, the cracked flag, tiempo 0
// or 1). The steel and reinforcement files first read their model's results at the instant
// again; the concrete file uses TensionesHormigonPC as it stands.
void suma_tensiones_acero(int combinacion, int envolvente, bool fisurado, int tiempo);
void suma_tensiones_hormigon(int combinacion, int envolvente, bool fisurado, int tiempo);
void suma_tensiones_armadura(int combinacion, int envolvente, bool fisurado, int tiempo);

// The sum of one section (point n, start section when `inicio`): its rows read from the open
// table `tabla` (named `nombre_tabla` in messages), the construction-process stresses added,
// and its rows written to `suma`. The steel section is checked for `combinacion` before it is
// written, the concrete section likewise.
void suma_tensiones_acero_seccion(TArchivoTexto& tabla, const std::string& nombre_tabla,
                                  TArchivoTexto& suma, int combinacion, int n, bool inicio);
void suma_tensiones_hormigon_seccion(TArchivoTexto& tabla, const std::string& nombre_tabla,
                                     TArchivoTexto& suma, int combinacion, int n, bool inicio);
void suma_tensiones_armadura_seccion(TArchivoTexto& tabla, TArchivoTexto& suma, int n,
                                     bool inicio);
