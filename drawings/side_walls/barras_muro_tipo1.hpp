#pragma once
// The type-1 bar definitions of one piece of a side wall: a cantilever wall on a direct footing
// with fifteen bar positions (main and distribution bars of the footing, vertical bars of both
// faces with their starter bars, an earth-face reinforcement of height Lr, horizontal bars of both
// faces, perimeter bars of the footing, lateral skin bars).
//
// Files (rewritten by every piece of wall n):
//   - BaseObra + n + "Barra.Aux": per written position its number, ten blanks and
//     "MURO_armadura.armadura[n_TIPO]." + the family path of the position;
//   - BaseObra + "Med" + n + ".tMp1": "[nro_posi]", the column titles, then per position "#<p>",
//     the 15-column data line, line three, two shape lines, the hook line and ".". This is the
//     block format of the abutments' bar definitions (drawings/abutments/definicion_barras_est.hpp)
//     and the side walls' setting-out reads it.
//
// Section points: the last twenty points of the point table (x across the wall, z the level, m),
// 1..10 the start section and 11..20 the end section, k + 10 the counterpart of k (roles in
// drawings/side_walls/secciones_muro.hpp). The left wall has its back face and heel towards +x,
// the right wall is mirrored.
//
// Positions whose condition fails are left out without giving their number away (gaps). A type
// whose `cimentacion` is neither "DIR" nor empty gets only the two head lines. The cover is
// `recubrimiento` of entry t (0.05 when 0); anchorage lengths come from lee_anclaje_estribo and a
// missing one counts as 0. A wall lower than the anchorage of its vertical bars takes bars 3
// and 7 down to the footing bottom: their end-section line is the counterpart of the start line
// in the same order, and their crest hook runs across the crest (length d(10,1) - 2c) on both
// walls. Perimeter bars lie half the family's spacing inside the heel end's corners, at the
// corners when the family gives no spacing.
//
// Effects besides the files: the memo line of 26 asterisks + t, `primer_punto` := contador − 20,
// and `veces` := 2 in `armadura_zapatas.perimetral` and `armadura_muro.piel_laterales` of entry t.
// L <= 0 writes nothing. A file that cannot be created gives a warning and the routine returns.
// A type t outside 1..50, or a point count below 20 or above 2000, gives the memo line
// "Armadura no generada: muro <n> pieza tipo <t>" and writes nothing.
//
// The caller's five further values of the pipeline's list have no effect and are not taken.
//
// The second half of this header is what the type-2 writers share with these: the section
// points, the block of one position, the lines both types write and the frame.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "drawings/side_walls/datos_muros.hpp"

// Left wall n. `contador` is the point count of `puntos`, `L` the piece length (m), `t` the
// reinforcement type of the piece (entry of `armadura`).
void escribe_barras_muroest_tipo1_izq(int n, MURO_armadura& armadura, int& contador,
                                      int& primer_punto, double& L, puntos_muro& puntos, int& t);
// Right wall n: the mirrored shapes, "SUP" in every position.
void escribe_barras_muroest_tipo1_der(int n, MURO_armadura& armadura, int& contador,
                                      int& primer_punto, double& L, puntos_muro& puntos, int& t);

// ---- Shared with the type-2 writers ----

inline constexpr int kPuntosSeccionMuro = 20;
// Cover used when the type gives none (m).
inline constexpr double kRecubrimientoPorDefectoMuro = 0.05;
// Share of the anchorage taken by the foot of a starter bar and by the foot of a short wall's bar.
inline constexpr double kFraccionPieMuro = 0.35;
// Share of the footing depth taken by the hooks of the main footing bars.
inline constexpr double kFraccionPatillaZapataMuro = 0.75;

// The piece's twenty section points (the last twenty of the table): 1..10 start, 11..20 end.
class SeccionPiezaMuro {
 public:
  SeccionPiezaMuro(const puntos_muro& puntos, int contador);
  double X(int k) const { return x_[k]; }
  double Z(int k) const { return z_[k]; }
  // Pk as a point item (x and z each in 20 with 3 decimals).
  std::string P(int k) const;
  double d(int i, int j) const;   // distance from Pi to Pj
  double th(int i, int j) const;  // direction from Pi to Pj, degrees
  // The point at distance e from Pk in direction `angulo` (offsets rounded to the mm).
  void polar(double& x, double& z, int k, double angulo, double e) const;

 private:
  std::array<double, kPuntosSeccionMuro + 1> x_{};
  std::array<double, kPuntosSeccionMuro + 1> z_{};
};

// A point item.
std::string punto_muro(double x, double z);
// A point line: the digit 1 in 5 and four point items (or the four section points a, b, c, d).
std::string linea_puntos_muro(const std::string& a, const std::string& b, const std::string& c,
                              const std::string& d);
std::string linea_puntos_muro(const SeccionPiezaMuro& s, int a, int b, int c, int d);
// The anchorage (m) of the family's first diameter for "SUP" or "INF"; 0 when not found.
double anclaje_muro(const familia_barras& f, const std::string& cara);

// One position as it is written; `escrito` false leaves it out (its number stays unused).
struct BloqueMuro {
  int numero = 0;
  bool escrito = true;
  std::string etiqueta;  // family path after "MURO_armadura.armadura[n_TIPO]."
  const familia_barras* familia = nullptr;  // its values line, read when written
  std::string cara;                         // "SUP" or "INF"
  char signo1 = '+';
  char signo2 = '+';
  std::string linea3;
  std::string forma1;
  std::string forma2;
  std::string patillas;
};

// What the blocks of one piece are built from: the section, the type entry t (positions 14 and
// 15 set `veces` in it), the cover c, and the piece length L as L1 (general format, 12.5) and
// L2 (3 decimals, 12.500).
struct ContextoBarrasMuro {
  const SeccionPiezaMuro& s;
  datos_muros_ARMADURA& tipo;
  double c = 0.0;
  std::string L1;
  std::string L2;

  // The line three of a vertical position: "    1," + L1 + ">0," + L1 + ">0".
  std::string linea3_vertical() const;
  // The first shape line of a horizontal position (the piece length as a polar step).
  std::string forma_horizontal_1() const;
  // A vertical position (1 to 8) with its two shape lines and hooks.
  BloqueMuro vertical(int numero, const char* etiqueta, const familia_barras& f,
                      const std::string& cara, char s1, char s2, std::string forma1,
                      std::string forma2, double h1, double a1, double h2, double a2) const;
  // A horizontal or distribution position (9 to 15): its line three, hooks a, 0, a, 0.
  BloqueMuro horizontal(int numero, const char* etiqueta, const familia_barras& f,
                        const std::string& cara, std::string linea3) const;
  // Positions 1 and 2, the main bars of the footing, bottom then top, of the left or the right
  // wall (the same for both types): hooks of kFraccionPatillaZapataMuro of the footing depth less
  // the cover.
  void principales_zapata(std::vector<BloqueMuro>& bloques, bool derecha) const;
  // Positions 9 to 15 with the position text of the side; sets `veces` 2 in the perimeter and
  // skin families.
  void horizontales(std::vector<BloqueMuro>& bloques, const std::string& cara) const;
  // The run of the back face over the height Lr (0 for a face of no height).
  double desplome_refuerzo(double Lr) const;
};

using BloquesLadoMuro = std::function<std::vector<BloqueMuro>(const ContextoBarrasMuro&)>;

// The frame of both types: the memo line, the first point, the checks, the two files with their
// head lines and, for a direct footing, the blocks `bloques_lado` gives. `aviso_aux` is the
// warning shown when the label file cannot be created.
void escribe_barras_muro(int n, MURO_armadura& armadura, int contador, int& primer_punto,
                         double L, const puntos_muro& puntos, int t, const char* aviso_aux,
                         const BloquesLadoMuro& bloques_lado);
