#pragma once
// The bars of one piece of a left side wall drawn into the wall's 2D entity file, from the bar
// schedule BaseObra + "Med" + n + ".des" that the left reinforcement pipeline has just written,
// and the tables that describe such a drawing as data (shared with the right wall's drawer).
//
// Points. The piece's twenty outline points are the last twenty of the point table: P1..P10 the
// start section (P1 is point count - 19), Q1..Q10 the end section (Q10 is point count). A point
// is (x, z) in section coordinates (m); every point handed to a drawing service is drawn at
// (x, z + yS) with the band offset yS = -100 k. Roles: 1 crest of the earth face, 2 its foot, 3/4
// top/bottom of the heel end, 5 underside on the earth face's line, 6 underside below the
// exterior face, 7/8 bottom/top of the toe end, 9 foot of the exterior face, 10 its crest. On the
// left wall the earth face and the heel lie toward +x. c is the `recubrimiento` (m) of entry n.
//
// Order of work (no loop over the schedule; a fixed sequence of calls):
//   groups A..D   positions 1..8 as shapes: A in place on the start section (schedule
//                 coordinates + shift, dibuja_posicion_des), B detached details beside it, C in
//                 place on the end section from a start point (dibuja_posicion_des_muro), D
//                 detached details beside that. Layer "Def_Longitudinal" before every call (an
//                 arrow label leaves the record on "flechas").
//   section rows  positions 9..15 as rows of bars in section (dibuja_barras_en_corte_muro,
//                 layer "Def_Transversal"), the end section then the start section.
//   dimensions    layer "COTAS", the rows drawn for the end section then for the start section;
//                 a dimension of length 0 is not drawn.
// Before each call "Dibujando Barra  :  " + position goes to the menu memo as many times as the
// row says. Before every drawing call EscalaDibujo is 1.0 when |Q8.z - Q9.z| >= 1.5, else 0.5;
// the dimensions keep the value the last section row left; on return EscalaDibujo is 1.0 and the
// record's layer "COTAS".
//
// The label switches of the section rows are the same variables as the position options: the
// position services put them back at their defaults after every position, the section service
// clears `etiqueta_izquierda` (and `etiqueta_arriba` after a label). A switch a row does not set
// keeps what the previous call left.
//
// A position the schedule lacks draws nothing (the service writes "No existe la cabecera #<p>"
// to the memo) and the drawing goes on. Type 2: an "ALTURA MAXIMA SIN ESPERA" that is not a
// number throws ErrorConversion after the opening memo line, before anything is drawn.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "drawings/detailing/dibujo_barras_despiece.hpp"
#include "dxf/entidades_dxf.hpp"
#include "drawings/side_walls/datos_muros.hpp"

// ---- Tables of a bar drawing ----

// One coordinate of a table: the x (or z, by its place in PuntoMuro) of an outline point plus a
// sum of multiples of the piece's magnitudes. `seccion`: 'P' start outline, 'Q' end outline, 'E'
// a starter top (punto 3 or 4), 0 no point (the coordinate is the sum alone).
struct CoordenadaMuro {
  char seccion = 0;
  int punto = 0;
  double constante = 0.0;  // m
  double c = 0.0;          // x cover (m)
  double hse = 0.0;        // x maximum height without starter bars (m)
  double dx = 0.0;         // x run of the start section's earth face over Lr (m)
  double lr = 0.0;         // x L of the earth-face reinforcing bars (m)
  double d78 = 0.0;        // x depth of the start section's toe end, d(P7, P8) (m)
  double s14 = 0.0;        // x spacing S14 of position 14 (m)
  double phi14 = 0.0;      // x diameter of position 14 (mm)
  double phi9 = 0.0;       // x diameter of position 9 (mm)
};
constexpr CoordenadaMuro operator+(CoordenadaMuro a, const CoordenadaMuro& b) {
  if (a.seccion == 0) {
    a.seccion = b.seccion;
    a.punto = b.punto;
  }
  a.constante += b.constante;
  a.c += b.c;
  a.hse += b.hse;
  a.dx += b.dx;
  a.lr += b.lr;
  a.d78 += b.d78;
  a.s14 += b.s14;
  a.phi14 += b.phi14;
  a.phi9 += b.phi9;
  return a;
}
constexpr CoordenadaMuro operator*(double f, CoordenadaMuro a) {
  a.constante *= f;
  a.c *= f;
  a.hse *= f;
  a.dx *= f;
  a.lr *= f;
  a.d78 *= f;
  a.s14 *= f;
  a.phi14 *= f;
  a.phi9 *= f;
  return a;
}
constexpr CoordenadaMuro operator-(CoordenadaMuro a, const CoordenadaMuro& b) {
  return a + (-1.0) * b;
}

// Building blocks for the tables: P(7) + 2 * kCoberturaMuro - 0.5 * kS14Muro, K(-1.5) ...
namespace tabla_muro {
constexpr CoordenadaMuro P(int i) { return {.seccion = 'P', .punto = i}; }
constexpr CoordenadaMuro Q(int i) { return {.seccion = 'Q', .punto = i}; }
constexpr CoordenadaMuro E(int i) { return {.seccion = 'E', .punto = i}; }
constexpr CoordenadaMuro K(double v) { return {.constante = v}; }
inline constexpr CoordenadaMuro C{.c = 1.0};
inline constexpr CoordenadaMuro HSE{.hse = 1.0};
inline constexpr CoordenadaMuro DX{.dx = 1.0};
inline constexpr CoordenadaMuro LR{.lr = 1.0};
inline constexpr CoordenadaMuro D78{.d78 = 1.0};
inline constexpr CoordenadaMuro S14{.s14 = 1.0};
inline constexpr CoordenadaMuro PHI14{.phi14 = 1.0};
inline constexpr CoordenadaMuro PHI9{.phi9 = 1.0};
}  // namespace tabla_muro

// A point of a table, section coordinates (the drawer adds yS to z).
struct PuntoMuro {
  CoordenadaMuro x;
  CoordenadaMuro z;
};

// The position services of groups A..D.
enum class ServicioPosicionMuro {
  en_despiece,  // dibuja_posicion_des: schedule coordinates moved by the row's point (a shift)
  desde_punto,  // dibuja_posicion_des_muro: drawn from the row's point
};

// One position of a group: the shift or start point, the label options, the memo lines. Type 2
// tables may give a second point used when the end section's earth face is taller than hse.
struct FilaPosicionMuro {
  int posicion = 0;
  PuntoMuro punto;
  bool etiqueta_arriba = false;
  bool etiqueta_izquierda = false;
  double posicion_etiqueta = 0.0;
  const char* texto_cara = "";
  int lineas = 1;
  bool con_alternativa = false;
  PuntoMuro punto_alto{};  // when con_alternativa and H > hse
};

// A group: its service, the options common to its rows (barra_elegida 0, escala_barra 1.0 and
// ajusta_tramos 0 always) and its rows in drawing order.
struct GrupoPosicionesMuro {
  ServicioPosicionMuro servicio = ServicioPosicionMuro::en_despiece;
  bool detalle = false;
  bool con_etiqueta = true;
  bool con_radio = false;
  bool con_longitud = false;
  std::vector<FilaPosicionMuro> filas;
};

// A switch the row leaves as the previous call left it.
inline constexpr int kSwitchSinCambio = -1;

// One row of bars in section, laid from `primero` toward `segundo`. `lee_antes`: the position
// whose diameter and spacing lee_posicion_des reads before the row (9 or 14; 0 none).
struct FilaCorteMuro {
  int posicion = 0;
  PuntoMuro primero;
  PuntoMuro segundo;
  int etiqueta_izquierda = kSwitchSinCambio;  // 0, 1 or kSwitchSinCambio
  int etiqueta_arriba = kSwitchSinCambio;
  int lineas = 1;
  int lee_antes = 0;
};

enum class OperacionCotaMuro { vertical_izq, vertical_der, horizontal_sup, horizontal_inf };

// One dimension, drawn for the end section then for the start section (S = Q, then P): length
// |S[a].eje - S[b].eje|, reference point (S[punto_x].x, S[punto_nivel].z + yS), dimension row.
struct FilaCotaMuro {
  OperacionCotaMuro operacion = OperacionCotaMuro::vertical_izq;
  int a = 0;
  int b = 0;
  char eje = 'z';  // 'x' or 'z'
  int punto_x = 0;
  int punto_nivel = 0;
  int fila = 1;
};

// The whole drawing of one piece after its opening step.
struct TablasBarrasMuro {
  std::array<GrupoPosicionesMuro, 4> grupos;  // A, B, C, D
  std::vector<FilaCorteMuro> corte_final;     // bars in section, end section
  std::vector<FilaCorteMuro> corte_inicial;   // bars in section, start section
  std::vector<FilaCotaMuro> cotas;
};

// The piece's magnitudes that the tables refer to, besides c and the outline points (which the
// drawer takes itself). `tipo2`: rows with con_alternativa take punto_alto when H > hse.
struct MagnitudesMuro {
  bool tipo2 = false;
  double hse = 0.0;
  double H = 0.0;  // height of the end section's earth face
  double dx = 0.0;
  double lr = 0.0;
  double d78 = 0.0;
  double e3_x = 0.0, e3_z = 0.0;  // starter top on the earth face's line (end section)
  double e4_x = 0.0, e4_z = 0.0;  // starter top on the exterior face's line (end section)
};

// The drawing services the tables are run through (the detailing and shell routines of the same
// names by default; a test may record the calls instead).
struct ServiciosDibujoMuro {
  using Posicion = std::function<void(TArchivoTexto&, int posicion, int n, Reg_AtribDXF&,
                                      double x, double y, const std::string& texto_cara,
                                      OpcionesDibujoBarra&)>;
  using Corte = std::function<void(TArchivoTexto&, int posicion, int n, Reg_AtribDXF&, double x1,
                                   double y1, double x2, double y2, const MURO_armadura&,
                                   std::string& texto, bool& marcas_izquierda, bool& f2,
                                   bool& sin_descripcion, bool& marca_arriba)>;
  using Lectura = std::function<void(int posicion, int n, double& phi1, double& s1, double& phi2,
                                     double& s2, int& n1, std::string& posicion_adherencia)>;
  using Cota = std::function<void(TArchivoTexto&, double, double, Reg_AtribDXF&, double L,
                                  double X, double Y, double, double, int fila)>;
  Posicion posicion_des;        // dibuja_posicion_des
  Posicion posicion_des_muro;   // dibuja_posicion_des_muro
  Corte barras_en_corte;        // dibuja_barras_en_corte_muro
  Lectura lee_posicion;         // lee_posicion_des
  Cota vertical_izq;            // acota_vertical_izq
  Cota vertical_der;            // acota_vertical_der
  Cota horizontal_sup;          // acota_horizontal_sup
  Cota horizontal_inf;          // acota_horizontal_inf
};
const ServiciosDibujoMuro& servicios_dibujo_muro();

// Bars of `posicion` of wall n seen in section along the face (x1, y1)-(x2, y2): layer
// "Def_Transversal", `texto` emptied, "Dibujando Barra  :  " + position on the menu memo, the
// cover of wall n's reinforcement, then dibuja_barras_en_corte with an empty face text.
void dibuja_barras_en_corte_muro(TArchivoTexto& f, int posicion, int n, Reg_AtribDXF& atrib,
                                 double x1, double y1, double x2, double y2,
                                 const MURO_armadura& armadura, std::string& texto,
                                 bool& marcas_izquierda, bool& f2, bool& sin_descripcion,
                                 bool& marca_arriba);

// Runs the tables for piece k of wall n: groups A..D, the section rows (end, then start), the
// dimensions, EscalaDibujo back to 1.0. `contador`: the number of the piece's last point.
void dibuja_barras_muro_segun_tablas(TArchivoTexto& f, int n, int k, Reg_AtribDXF& atrib,
                                     const puntos_muro& puntos, int contador,
                                     const MURO_armadura& armadura,
                                     const TablasBarrasMuro& tablas,
                                     const MagnitudesMuro& magnitudes,
                                     const ServiciosDibujoMuro& servicios =
                                         servicios_dibujo_muro());

// The tables of the left wall, type 1 and type 2.
const TablasBarrasMuro& tablas_barras_muroest_izq();
const TablasBarrasMuro& tablas_barras_muroest_tipo2_izq();

// ---- The left wall's drawers ----

// Type 1: "procedimiento de delineacion" to the memo, then the left tables.
void dibuja_barras_muroest_izq(TArchivoTexto& f, int n, int k, Reg_AtribDXF& atrib,
                               puntos_muro& puntos, int& contador, MURO_armadura& armadura);
// Type 2: the same opening line, hse from "ALTURA MAXIMA SIN ESPERA", the starter tops
// E3 = polar(Q5, angle Q5->Q2, d(Q7, Q8) + hse) and E4 = polar(Q6, angle Q6->Q9, d(Q7, Q8) + hse),
// H = | |Q1.z| - |Q2.z| |, then the left type-2 tables.
void dibuja_barras_muroest_tipo2_izq(TArchivoTexto& f, int n, int k, Reg_AtribDXF& atrib,
                                     puntos_muro& puntos, int& contador,
                                     MURO_armadura& armadura);
// The same through other drawing services.
void dibuja_barras_muroest_izq_con_servicios(TArchivoTexto& f, int n, int k, Reg_AtribDXF& atrib,
                                             puntos_muro& puntos, int& contador,
                                             MURO_armadura& armadura,
                                             const ServiciosDibujoMuro& servicios);
void dibuja_barras_muroest_tipo2_izq_con_servicios(TArchivoTexto& f, int n, int k,
                                                   Reg_AtribDXF& atrib, puntos_muro& puntos,
                                                   int& contador, MURO_armadura& armadura,
                                                   const ServiciosDibujoMuro& servicios);
