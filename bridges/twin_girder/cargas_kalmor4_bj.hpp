#pragma once
// Load-case files of the external frame program, K4P + "/INP/KMB_<case>_Recovery.LIN" (K4P as
// in materiales_kalmor4_bj.hpp): a title line, an empty line, the load lines in the order of the
// calls and the end line "ENDE", appended by the callers. Each title writer creates (replaces)
// its file; each line writer appends one line.
//
// Title line: "L '<title>' B '<model>' E <group> A A T G" (" E" more for the vehicle and the
// settlement cases); quantities in titles are truncated toward zero.
// Load lines locate their loads by coordinates: N(v) is the 23-character real form, R is "G"
// with the switch on and "L" off, D the direction letter:
//   force per metre     "S K R D L N(-q1) K <six coordinates>"
//   moment per metre    "S M R D L N(q1) K ...",  varying "S M R D L N(q1) N(q2) K ..."
//   varying force       "S K R D U N(-q1) N(-q2) K ..."
//   point force/moment  "S K R D K N(-q1) K x y z" / "S M R D K N(-q1) K x y z"
//   node displacement   "K V 0.0 0.0 N(-q1) x y z"
//   strain, curvature   "S D X U N(q1) N(q2) K ...", "S C Y U N(q1) N(q2) K ..."
// Combination files (".LKS"): "M <n>", "L <case> <factor>", then "U <case> <factor>" lines,
// factors with two decimals ("U SCUnif12 0.20").

#include <string>
#include <vector>

#include "bridges/twin_girder/estructura_kalmor4_bj.hpp"

// A load: first point, second point (m, model axes), first and second value.
struct carga_bj {
  double x1 = 0.0, y1 = 0.0, z1 = 0.0;
  double x2 = 0.0, y2 = 0.0, z2 = 0.0;
  double q1 = 0.0, q2 = 0.0;
};

// Self-weight case n on model `modelo`; makes K4P and K4P/INP first (existing ones passed over)
// and returns the input folder, ending in "/", in `carpeta_entrada`.
void escribe_cabecera_peso_propio_bj(std::string& ruta, std::string& carpeta_entrada, int caso,
                                     const std::string& modelo);
void escribe_cabecera_carga_muerta_bj(std::string& ruta, int vano);
void escribe_cabecera_sobrecarga_uniforme_bj(std::string& ruta, int vano, int parte);
void escribe_cabecera_carro_bj(std::string& ruta, int vano, int posicion);
// Braking force in t (the title shows kN).
void escribe_cabecera_frenado_bj(std::string& ruta, double fuerza);
void escribe_cabecera_temperatura_bj(std::string& ruta, double t_acero, double t_hormigon);
// Pressures in kg/m2; the longitudinal title shows a quarter of the deck pressure.
void escribe_cabecera_viento_longitudinal_bj(std::string& ruta, double presion_pilas,
                                             double presion_tablero);
void escribe_cabecera_viento_transversal_bj(std::string& ruta, double presion_pilas,
                                            double presion_tablero);
void escribe_cabecera_viento_vertical_bj(std::string& ruta, double presion);
// Settlement `descenso` (m) of support `apoyo` ("E-1", "P-<n>", "E-2"); the title shows cm.
void escribe_cabecera_descenso_apoyo_bj(std::string& ruta, const std::string& apoyo,
                                        double descenso);

void escribe_carga_lineal_bj(const DestinoK4BJ& ruta, carga_bj carga, bool global,
                             const std::string& direccion);
void escribe_momento_lineal_bj(const DestinoK4BJ& ruta, carga_bj carga, bool global,
                               const std::string& direccion);
void escribe_momento_variable_bj(const DestinoK4BJ& ruta, carga_bj carga, bool global,
                                 const std::string& direccion);
void escribe_carga_variable_bj(const DestinoK4BJ& ruta, carga_bj carga, bool global,
                               const std::string& direccion);
// At the first point (punto 1) or the second (punto 2); any other selector writes nothing.
void escribe_carga_puntual_bj(const DestinoK4BJ& ruta, carga_bj carga, int punto,
                              const std::string& direccion, bool global);
void escribe_momento_puntual_bj(const DestinoK4BJ& ruta, carga_bj carga, int punto,
                                const std::string& direccion, bool global);
// At the first point (punto 1), otherwise at the second.
void escribe_desplazamiento_nudo_bj(const DestinoK4BJ& ruta, carga_bj carga, int punto);
void escribe_deformacion_impuesta_bj(const DestinoK4BJ& ruta, carga_bj carga);
void escribe_curvatura_impuesta_bj(const DestinoK4BJ& ruta, carga_bj carga);

// One member of a combination: the case name of its load file and its factor.
struct MiembroCombinacionBJ {
  std::string caso;
  double factor = 1.0;
};

// Creates (replaces) the combination file `ruta` with "M <m>", the first member as the "L" line
// and the others as "U" lines; nothing but the "M" line when `miembros` is empty.
void crea_archivo_combinacion_bj(const std::string& ruta, int m,
                                 const std::vector<MiembroCombinacionBJ>& miembros);
// Appends a "U" line per member to the existing combination file `ruta`.
void anade_miembros_combinacion_bj(const std::string& ruta,
                                   const std::vector<MiembroCombinacionBJ>& miembros);
