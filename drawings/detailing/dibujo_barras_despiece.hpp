#pragma once
// A bar position drawn as it really bends, from the cutting schedule BaseObra + "Med" + n + ".des"
// of element n (abutment or wall): its legs, the bend arcs at the mandrel radius, the laps between
// its pieces (dimensioned), the lap-end ticks, its label and, in the detailed mode, the length of
// every leg and the "R=" text of every bend. Entities go to a DXF entity file the caller has open.
//
// Units: lengths and coordinates in m, directions in degrees counter-clockwise from +x, diameters
// in mm. The drawing options apply to one drawing only: the drawer sets them back to their
// defaults (and EscalaDibujo to 1.0) after every call that reaches the schedule block or finds it
// missing; a drawing that stops inside the measurement block leaves them as they were.
// dibuja_barra_desde_despiece, dibuja_posicion_des and lee_posicion_des leave the schedule path
// (without ".des") in TituloObra.

#include <string>

#include "common/archivo_texto.hpp"
#include "dxf/entidades_dxf.hpp"

// The drawing options of one bar position, with their defaults.
struct OpcionesDibujoBarra {
  // Which bar is drawn: 0 the first; 1 .. N-1 that bar; -1000 the last (N); -10000 the middle one
  // (N div 2). Any other value draws the first bar.
  int barra_a_dibujar = 0;
  // Length text on every leg, "R=" at every bend, pieces after the first shifted by (0.1, 0.1),
  // the shape label on the longest leg. Off: lap-end ticks and the position label.
  bool modo_detalle = false;
  bool rotulo_arriba = true;        // position label above the leg (else below)
  bool rotulo_izquierda = false;    // position label left of its anchor (else right)
  bool dibuja_rotulo = true;        // the position label (when not in detailed mode)
  double fraccion_rotulo = 1.0;     // label anchor at fraction x half the leg from its start
  bool dibuja_doblados = true;      // bend arcs; off, every bend radius is 0
  bool longitud_en_rotulo = false;  // the shape label also shows the bar's total length
  bool alarga_doblados = false;     // lengthen the legs at acute bends
  double escala_barra = 1.0;        // factor on every segment length and bend radius
  std::string texto_cara;           // face code after the position label: "INT", "EXT" or empty
  // The label is the shape mark along the longest leg (dibuja_marca_forma_barra), as in the
  // detailed mode, instead of the position label; it is drawn even when dibuja_rotulo is off.
  bool marca_forma = false;
  // The position label in its arrowed variant: the left-hand one, whose arrowhead goes on layer
  // "flechas" (the same label as rotulo_izquierda; like it, it leaves the record on that layer).
  bool con_flechas = false;
  bool signo_mas = false;           // the shape mark reads "+Ø" for its first diameter
  std::string forma;                // shape code of the labels; empty takes texto_cara
  // Factor on the x increments of the bar from its origin and on the drawn bend radius (the
  // y coordinates and the "R=" texts keep their values); applies on top of escala_barra.
  double escala_x = 1.0;
  double FactorTexto = 1.0;         // factor on the text height of the position and shape labels
};

// The bar marker value that draws the last bar and the one that draws the middle bar.
inline constexpr int kDibujaUltimaBarra = -1000;
inline constexpr int kDibujaBarraCentral = -10000;

// Draws position `posicion` (normally the position number as text) of element n with the origin
// (x0, y0): the end of the bar's first leg; both exactly 0 take the second point of the position's
// initial setting-out line. `encontrada`: the position's header exists in the schedule. The record
// keeps the layer; its colour and text height are left as the drawing leaves them, its text angle
// at 0. A missing position: the memo line of comprueba_cabecera_archivo and nothing drawn; with
// `avisa_falta` false, nothing drawn and no memo line (for the callers that try every position an
// element may have).
void dibuja_barra_desde_despiece(TArchivoTexto& f, Reg_AtribDXF& atrib, const std::string& posicion,
                                 double x0, double y0, int n, OpcionesDibujoBarra& opciones,
                                 bool& encontrada, bool avisa_falta = true);

// The entry routines: colour 5, escala_barra 1.0, then, when the block of `posicion` exists, the
// drawer with the position as text and the origin taken from the block:
//   dibuja_posicion_des: the second point of the initial setting-out line + (dx, dy), first bar;
//   dibuja_posicion_des_final: the second point of the final setting-out line + (dx, dy), last
//   bar;
//   dibuja_posicion_des_muro: (dx, dy), or that point of the final line when both are 0, last bar.
// texto_cara goes into the options. A missing block: the memo line, nothing drawn, the options
// back at their defaults.
void dibuja_posicion_des(TArchivoTexto& f, int posicion, int n, Reg_AtribDXF& atrib, double dx,
                         double dy, const std::string& texto_cara, OpcionesDibujoBarra& opciones);
void dibuja_posicion_des_final(TArchivoTexto& f, int posicion, int n, Reg_AtribDXF& atrib,
                               double dx, double dy, const std::string& texto_cara,
                               OpcionesDibujoBarra& opciones);
void dibuja_posicion_des_muro(TArchivoTexto& f, int posicion, int n, Reg_AtribDXF& atrib,
                              double dx, double dy, const std::string& texto_cara,
                              OpcionesDibujoBarra& opciones);

// The data of position `posicion` of element n: PHI1, S1, PHI2, S2, N1 and the bond position
// ("SUP" or "INF") of its data line. Sets AtributosDXF's colour to 4. A missing block leaves the
// out-parameters untouched (memo line of comprueba_cabecera_archivo).
void lee_posicion_des(int posicion, int n, double& phi1, double& s1, double& phi2, double& s2,
                      int& n1, std::string& posicion_adherencia);
// The same without the missing block's memo line, for the callers that try every position an
// element may have; true when the block exists.
bool lee_posicion_des_callada(int posicion, int n, double& phi1, double& s1, double& phi2,
                              double& s2, int& n1, std::string& posicion_adherencia);
