#pragma once
// The structure file of the external frame program, K4P + "/INP/STRUKTUR_Recovery1.SIN" (K4P
// as in materiales_kalmor4_bj.hpp), and the writers that each append one kind of line to it
// (open, append, close: the file holds its lines in the order of the calls).
//
// Reals are in the 23-character form (formatea_cientifico): a blank or "-", so a separator blank
// before a positive value gives two blanks. Lines:
//   node      "K x y z '<label>' ;/  Kn <node>"
//   support   "L B B B B B B  K <node>"
//   bar       "I x1 y1 z1 x2 y2 z2 '<label>' Z"                (label cut to 8 characters)
//   oriented  the bar line + " O vx vy vz ;/ Sn <bar>"
//   release   "G" + " A V"/" A R" items of the start, " E V"/" E R" of the end, " S <bar>"
//   section   "S O S A '<start>' U E '<end>' U Sn <bar>" ("S M ..." with the varying flag)
//   deactivation "T P S <bar>";  plane "D E 'PlanoTablero' x y z <fixed tail>"
//   surface   "Diverses Flaeche '1' 1 /", "    Ebene 'PlanoTablero' /", "    Umriss /",
//             "    P x y z /" per outline point, "    Steifigkeit 1000000000E-10 /", "    Modus 15"
//   group     "P '<name>' Staebe /", then one line of " <bar>" items (empty without members)
// Bars are named by their order number among the bar lines of the file.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "bridges/twin_girder/geometria_bj.hpp"
#include "bridges/twin_girder/listado_barras_bj.hpp"
#include "common/archivo_texto.hpp"
#include "common/cpa_apoyos.hpp"
#include "common/registros_puente.hpp"
#include "common/ruta.hpp"
#include "common/tabla.hpp"
#include "section/pilas_secciones_tipo.hpp"

// Where the writers below put their lines: the file `ruta`, a line at a time
// (anade_linea_k4_bj: gathered by the step's AmbitoEscrituraK4BJ, materiales_kalmor4_bj.hpp).
class DestinoK4BJ {
 public:
  DestinoK4BJ(const std::string& ruta) : ruta_(&ruta) {}  // NOLINT: a path is a destination
  void anade(std::string_view linea) const;
  void anade(const std::vector<std::string>& lineas) const;

 private:
  const std::string* ruta_;
};

// Characters of a bar label in the bar line.
constexpr std::size_t kLargoEtiquetaBarraBJ = 8;

// One bar of the model: label and end points (m).
struct DatosBarra {
  std::string etiqueta;
  double x1 = 0.0, y1 = 0.0, z1 = 0.0;
  double x2 = 0.0, y2 = 0.0, z2 = 0.0;
};

// Orientation vector of a bar: X, Y, Z components.
using VectorOrientacionBJ = TablaFija<double, 1, 3>;

// Per-support tables of the bearings (supports 1 .. spans + 1).
using TablaApoyosBJ = TablaFija<std::int32_t, 1, kMaxApoyos>;
using RealesApoyosBJ = TablaFija<double, 1, kMaxApoyos>;

// Makes the folders of the job (K4P, K4P/INP, K4P/INP/CODES; existing ones passed over), creates
// the structure file with its first line "Neues_System 'Estado inicial'" and returns its path.
void crea_archivo_estructura_bj(std::string& ruta);

void escribe_nudo_bj(const DestinoK4BJ& ruta, const DatosNudo& nudo);
void escribe_apoyo_nudo_bj(const DestinoK4BJ& ruta, int nudo);
void escribe_barra_bj(const DestinoK4BJ& ruta, const DatosBarra& barra);
void escribe_barra_orientada_bj(const DestinoK4BJ& ruta, const VectorOrientacionBJ& vector,
                                const DatosBarra& barra, int numero_barra);
// The release line of bar `barra` (its number as text): nothing when every flag is true. A freed
// displacement takes the spring `muelle` (written with two decimals) unless it is exactly 0;
// rotations are always free. With `ambos_extremos` the end of the bar is released as the start.
void escribe_rotula_barra_bj(const DestinoK4BJ& ruta, const LibertadesBarra& libertades,
                             const std::string& barra, double muelle, bool ambos_extremos);
void escribe_seccion_barra_bj(const DestinoK4BJ& ruta, std::string_view seccion_inicial,
                              std::string_view seccion_final, bool variable,
                              std::string_view barra);

// The support lines of all support nodes, in node order: the bearings of abutment 1, one node per
// pier shaft of the interior supports 1 .. spans - 1 (interior support s is support line s + 1
// of `pilas`; its shafts are those of the type section of the pier's first level in
// SeccionesPila, none without sections), the bearings of the last abutment.
void escribe_apoyos_bj(const TablaApoyosBJ& num_neoprenos, const DestinoK4BJ& ruta, int vanos,
                       const TDefinicionesPilas& pilas);

// The release lines of the connection bars under the bearings, support by support: flags and
// spring from the bearing type (0, 1 elastomeric: spring a b / t, or pi a a / (4 t) when b is 0;
// 2 sliding; 3 fixed; 4 guided; 5; 6 nothing released); the bar of bearing j of support i is the
// lowest connection of girder j at the support's station, (i - 1) divisor + 1 (on a deck of up to
// 999 elements 600001 + 1000 j + (i - 1) divisor), in the bar listing `listado_barras` (a bearing
// whose bar the listing lacks is reported and gets no line); `muelle` receives the spring of
// each support in turn. A type outside 0..6 is refused with a message naming the support, and the
// step ends.
void escribe_rotulas_apoyos_bj(const DestinoK4BJ& ruta, int vanos, int divisor,
                               const TablaApoyosBJ& tipo, const RealesApoyosBJ& longitudinal,
                               const RealesApoyosBJ& transversal, const RealesApoyosBJ& altura_neta,
                               double& muelle, const TablaApoyosBJ& num_neoprenos,
                               const ListadoBarrasBJ& listado_barras);

// The texts of the lines the model step appends itself (anade_lineas_k4_bj).
std::string linea_desactivacion_barra_bj(const std::string& barra);
std::string linea_plano_tablero_bj(double x, double y, double z);
std::vector<std::string> lineas_superficie_tablero_bj(
    const std::vector<std::array<double, 3>>& contorno);
std::vector<std::string> lineas_grupo_barras_bj(const std::string& grupo,
                                                const std::vector<std::string>& barras);
