#pragma once
// The dimension chains of the views of an abutment's general-arrangement sheets: the front
// elevation of each body type, the two lateral elevations of each wing type, the plan and the
// cross sections. Every view has one fixed list of dimensions (cotas_vistas_estribo.cpp) that one
// engine, `acota_vista_estribo`, writes in the order of the list on the layer "COTAS"; the views
// are named by `vista_cotas_estribo`.
//
// Conventions:
//   - Drawing units are metres. The routines read the point table `puntos` (X and Y of points
//     1 to 2000, as the sheet stored them) and the first four reals of the view frame
//     (x_min, y_min, x_max, y_max); they change neither.
//   - A dimension: its kind, the letter of the primitive of drawings/shell/cotas_dxf.hpp it is
//     drawn with (L acota_vertical_izq, R acota_vertical_der: from the anchor (x, y) down to
//     (x, y − d); T acota_horizontal_sup, B acota_horizontal_inf: from (x, y) to (x + d, y)); its
//     length d, the absolute difference of the Y (L, R) or the X (T, B) of two points, or the fixed
//     0.1; its anchor; its row (1 nearest to the object); and whether a length of exactly 0.0 is
//     skipped or drawn.
//   - An anchor coordinate is the X (anchor x) or the Y (anchor y) of a point, or the frame's
//     minimum or maximum, or the view origin (x0, y0), or "chained": the chain of the previous
//     dimension of the same kind goes on from where it ended (its anchor y minus its length for
//     L and R, its anchor x plus its length for T and B), also when that one was skipped for a
//     zero length. A chain with no dimension of its kind before it starts at 0.
//   - A point the sheet never wrote reads 0.0, so a dimension to it is drawn from those zeros
//     (and a skipped-on-zero one between two such points is not drawn). With the debug listings
//     asked for (depuracion_pedida, common/proceso.hpp), every point a list reads that still holds
//     (0, 0), as the driver cleared the table, gets one memo line per call naming the routine and
//     the point; a point the sheet did place at (0, 0) is named too.
//   - The attribute record leaves with `Capa` "COTAS" as the entity writers mapped it (unchanged
//     when every dimension was skipped) and the colour, text height and angle the last primitive
//     set.
//   - The dimension settings are the primitives': a settings text that is not a number throws
//     ErrorConversion out of the routine, with the dimensions before it already written.

#include <span>
#include <string>

#include "common/archivo_texto.hpp"
#include "drawings/abutments/datos_estribos.hpp"
#include "drawings/detailing/mediciones_despiece.hpp"
#include "dxf/entidades_dxf.hpp"

// Anchor coordinates that are not a point of the table (point numbers are 1 to 2000).
inline constexpr int kCotaMinimo = -1;      // x_min or y_min of the view frame
inline constexpr int kCotaMaximo = -2;      // x_max or y_max of the view frame
inline constexpr int kCotaOrigen = -3;      // x0 or y0
inline constexpr int kCotaEncadenada = -4;  // where the previous dimension of the kind ended
// In `desde`: the fixed length 0.1 (`hasta` is not read).
inline constexpr int kCotaFija = -5;

// One dimension of a view's list.
struct cota_vista_estribo {
  char clase;  // 'L', 'R', 'T' or 'B'
  int desde;   // the length is |coordinate(desde) − coordinate(hasta)|, or kCotaFija
  int hasta;
  int en_x;         // anchor x: a point's X, kCotaMinimo, kCotaMaximo, kCotaOrigen, kCotaEncadenada
  int en_y;         // anchor y: a point's Y, or the same four
  int fila;         // 1 to 4
  bool salta_cero;  // a length of exactly 0.0 is not drawn
};

// Sets the layer "COTAS" and writes the dimensions of `lista` in its order. `nombre` names the
// view's routine in the debug memo lines.
void acota_vista_estribo(TArchivoTexto& f, const TExtremosDibujoEst& limites, const Ptos& puntos,
                         Reg_AtribDXF& atributos, double x0, double y0,
                         std::span<const cota_vista_estribo> lista, const std::string& nombre);

// The views, each with its own list. Each is dimensioned by its sheet in the geometry drawing
// only, with the view frame and the origin the sheet laid the view out from (read only by the EFL
// front elevation). The debug memo lines name a view "acota_" + its enumerator
// ("acota_alzado_frontal_EC1", "acota_alzado_lateral_A1_ALE"), the plan "acota_planta_estribo"
// and the sections "acota_secciones_estribo".
enum class vista_cotas_estribo {
  // Front elevation, one per body type. The top dimension of EC2 measures the body's width
  // X1020 − X1014, as the EC1 view does; EFL anchors its first vertical dimension at y0 and its
  // first horizontal ones at x0.
  alzado_frontal_EC1,
  alzado_frontal_EC2,
  alzado_frontal_EAB,
  alzado_frontal_SAB,
  alzado_frontal_EFL,
  // Lateral elevations: A3 the wing drawn first (points 71 to 94), A1 the wing drawn second
  // (points 41 to 65), per wing type "ALE", "MVL" and "A+M".
  alzado_lateral_A1_ALE,
  alzado_lateral_A3_ALE,
  alzado_lateral_A1_MVL,
  alzado_lateral_A3_MVL,
  alzado_lateral_A1_AM,
  alzado_lateral_A3_AM,
  // Plan (points 101 to 124 and 301 to 304; rows up to 4).
  planta,
  // Cross sections (points 401 to 425).
  secciones,
};

// Writes the dimensions of `vista`, as the overload above with the view's list and name.
void acota_vista_estribo(TArchivoTexto& f, const TExtremosDibujoEst& limites, const Ptos& puntos,
                         Reg_AtribDXF& atributos, double x0, double y0, vista_cotas_estribo vista);
