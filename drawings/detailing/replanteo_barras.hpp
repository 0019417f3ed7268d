#pragma once
// The setting-out of the bars of one structure (an abutment or a wall), the first step of the
// detailing chain: the bar-definition file BaseObra + "Med" + n + ".tMp1" becomes the setting-out
// file BaseObra + "Med" + n + ".tmp", through the temporary BaseObra + "Med" + n + ".aux", which
// is removed at the end.
//
// Units: coordinates in metres, directions in degrees counter-clockwise from +x in [0, 360),
// slopes dy/dx with +1e8 / -1e8 for vertical segments, the cover in metres. -1000 in a numeric
// field means "not given".
//
// Bar-definition file Med<n>.tMp1 (written by the reinforcement generators):
//   line 1 "[nro_posi]"; line 2 the column titles;
//   per position: "#<number>"; the bar data line (fields 14 and 15 are the sides "+" or "-" of the
//   initial and final longitudinal lines); one or more groups of four lines (transversal,
//   initial longitudinal, final longitudinal point-list lines, hook line); a line ".".
//   A point-list line is a tag (integer, width 5) and comma-separated points: "x y" (20:3 each)
//   or a polar step "L>a".
// Setting-out file Med<n>.tmp: lines 1 and 2 copied; per position its "#" line and bar data line,
//   then per group six lines: transversal (copied), initial setting-out (computed), initial
//   longitudinal (copied), final setting-out (computed), final longitudinal (copied), hook line
//   (copied); "." after the last group. A position whose PHI1, S1 and N1 are all -1000 has only
//   its "#" and bar data lines.
//   A setting-out line is the source tag lowered by one per repeated point dropped (width 5),
//   then for each point a comma, x (20:3) and y (20:3). The first and last points of a
//   longitudinal line are guide points and keep their place; every point with a segment on each
//   side moves by the cover towards the side given.
// Label file BaseObra + n + "Barra.Aux" (written by the generators, read by the summary step):
//   one line per position, the position number followed by ten blanks (width 5) and the label.

#include <cstdint>
#include <string>

#include "common/numeros.hpp"
#include "common/tabla.hpp"

// One bar group of the abutment reinforcement. -1000 marks a value the data did not give.
struct grupo_barras {
  double L = -1000.0;
  std::int32_t CAPAS = -1000;
  std::int32_t N1 = -1000;
  double SEP_V = -1000.0;
  std::int32_t PHI1 = -1000;
  double S1 = -1000.0;
  std::int32_t N2 = -1000;
  std::int32_t PHI2 = -1000;
  double S2 = -1000.0;
  std::int32_t VECES = -1000;
  bool operator==(const grupo_barras&) const = default;
};

// The reinforcement data of one abutment (ten per program, abutments 1 to 10). The setting-out
// reads only `recubrimiento`.
struct datos_ARMADURA {
  std::string tipo_estribo;          // "EC1", "EC2", "EAB", "SAB" or "EFL"
  std::string tipo_cimentacion;      // "DIR" or "PIL"
  std::string tipo_aleta_derecha;    // "ALE", "MVL" or "A+M"
  std::string tipo_aleta_izquierda;  // likewise
  TablaFija<grupo_barras, 1, 5> armadura_zapatas;
  double recubrimiento = 0.0;        // concrete cover, m ("**RECUBRIMIENTO" of the point file)
  TablaFija<grupo_barras, 1, 8> armadura_zapatas_pilotes;
  TablaFija<grupo_barras, 1, 9> armadura_muro;
  TablaFija<grupo_barras, 1, 3> armadura_mensula;
  TablaFija<grupo_barras, 1, 2> armadura_murete;
  TablaFija<grupo_barras, 1, 2> armadura_apoyos;
  TablaFija<grupo_barras, 1, 20> armadura_aleta_der;
  TablaFija<grupo_barras, 1, 20> armadura_aleta_izq;
  TablaFija<grupo_barras, 1, 2> armadura_pilotes;
  TablaFija<grupo_barras, 1, 5> armadura_cargadero;
  TablaFija<grupo_barras, 1, 3> armadura_fuste;
  TablaFija<grupo_barras, 1, 4> armadura_losa_transicion;
};

using TArmadurasEstribos = TablaFija<datos_ARMADURA, 1, 10>;

// Capacity of one polyline of the setting-out.
inline constexpr int kPuntosReplanteo = 100;

// What a setting-out run does differently for the structure it serves. The defaults are the
// abutments' (genera_replanteo_estribo).
struct OpcionesReplanteo {
  // The "#" lines that get the memo line "Generando replanteo " + line.
  std::string progreso_1 = "#81";
  std::string progreso_2 = "#51";
  // Open the bar-definition file with abre_lectura_planos (memo lines) instead of abre_lectura.
  bool abre_con_planos = false;
  // Not empty: the warning shown when the temporary file cannot be created (the run then ends).
  std::string aviso_temporal;
  // Side "-" at a vertex where t = (back direction) - (forward direction) > 0: the mid direction
  // |A - (360 - A + Ap) / 2| (A forward, Ap back) instead of the opposite of the "+" bisector.
  bool menos_con_media_girada = false;
  // A polar step as the last field of a line ends the line at the step's end point, which is then
  // the line's last point (no closing point (0, 0)), and the vertex before it moves.
  bool paso_polar_final_cierra = false;
  // The final line of a group sets out "+" as the initial line sets out "-" and the reverse, and
  // turns its back directions by -180 (plus 360 when negative) instead of +180.
  bool final_con_lado_invertido = false;
  // From this position number on, the cover is `recubrimiento_alto` instead of the run's cover
  // (0: one cover for every position).
  int posicion_recubrimiento_alto = 0;
  double recubrimiento_alto = 0.0;
  // Decimals kept of the directions of the final line's point segments and of polar steps.
  int decimales_direccion_final = 3;
  int decimales_direccion_polar = 3;
  // The slopes of the last segments set out carry over to the next line of the run (a line that
  // opens with a polar step takes the slope before it) instead of starting at 0 on every line.
  bool pendientes_arrastradas = false;
  // A position line that is the last line of the file is left out (no memo, nothing written).
  bool ignora_posicion_final = false;
  // How the coordinates of the setting-out lines round an exact tie at the third decimal.
  Empate empate_coordenadas = Empate::LejosDeCero;
};

// The slopes that a run carries from one line to the next under `pendientes_arrastradas`: of
// the segment after the current vertex and of the one before it.
struct PendientesReplanteo {
  double actual = 0.0;
  double previa = 0.0;
};

// Writes base + ".tmp" from base + ".tMp1", moving the vertices by the cover d (m).
void genera_replanteo_barras(const std::string& base, double d, const OpcionesReplanteo& opciones);

// Writes BaseObra + "Med" + n + ".tmp" from BaseObra + "Med" + n + ".tMp1", moving the vertices
// by armaduras[n].recubrimiento. Memo: "Generando replanteo #81" / "#51" for those positions,
// "No existe #<p>" for a position without bars. A missing bar-definition file is reported by
// abre_lectura and writes nothing; a temporary or output file that cannot be opened shows
// "Archivo NO encontrado :" + base name + ".aux" / ".tmp" and leaves no setting-out file.
void genera_replanteo_estribo(int n, const TArmadurasEstribos& armaduras);

// One longitudinal point-list line set out by the cover d towards `lado` ("+" or "-"; any other
// text keeps the offsets unsigned); `es_final` for the final line of a group; `pendientes`, when
// given and the options carry slopes over, the run's slopes (read at the start, left updated).
// The result is the setting-out line as written to the file.
std::string replantea_linea_longitudinal(const std::string& linea, const std::string& lado,
                                         double d, const OpcionesReplanteo& opciones = {},
                                         bool es_final = false,
                                         PendientesReplanteo* pendientes = nullptr);
