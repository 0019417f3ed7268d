#pragma once
// One bearing of an abutment in the front elevation: the bearing between its two seats, the lower
// plinth it stands on and the upper plinth under the deck, as DXF lines on the layer the caller
// has set (the attribute record is not changed).
//
// Units: the bearing's dimensions are texts in millimetres (turned into metres by dividing by
// 1000); levels and drawing positions are metres. The two seat surfaces slope by
// sin(angulo_peralte) of the abutment's bearing record, applied to horizontal offsets from the
// bearing's axis.
//
// The drawing follows tipo_definitivo read as a number: 0 (notched elastomeric pad) and 1 (plain
// pad) draw the pad, 2, 3 and 4 (free, fixed and guided catalogue bearings) the catalogue bearing
// with its hatched band, 4 adding the guide key. Any other number draws nothing and says nothing.
//
// Construction points, written into `puntos` at fixed numbers and overwritten by every call:
//   pad:       251-266 and 268-270; type 0 also 271-274 (corners of the right-most top notch);
//   catalogue: 251-298 (no 255-262 and 268); type 4 also 450-457 (guide key; 451 not drawn).
// Numbers a type does not write keep their earlier contents.
//
// Bad data never stops the drawing of the other bearings: a type that is not a number, a value
// that is not a number, a pad of no size, a catalogue bearing whose catalogue row was not found
// (no diameter or height), a hatch band too large to hatch, or an abutment or bearing outside the
// bearing setting-out table (abutments 1-10, bearings 1-15) write "Error" and a memo line naming
// the abutment and the bearing, and that bearing is not drawn.

#include <functional>

#include "common/archivo_texto.hpp"
#include "drawings/abutments/datos_estribos.hpp"
#include "drawings/detailing/mediciones_despiece.hpp"
#include "dxf/entidades_dxf.hpp"

// Step of the hatch lines of a catalogue bearing's band, metres.
inline constexpr double kPasoRayadoApoyo = 0.005;
// Overhang of each plinth beyond the bearing, and half width of the guide key, metres.
inline constexpr double kVueloMesetaApoyo = 0.05;

// Drawn sizes of a catalogue bearing: the catalogue's millimetres divided by the drawing's divisor
// (1000 in the front elevation). ws is the width of the top plate in the view drawn.
struct MedidasApoyoCatalogo {
  double da, d0, di, th, ta, tb, tr, tl, t6, tp, dt, ws;
};

// Order of the lines of the block, the top plate and the guide key.
enum class OrdenBloqueApoyo {
  alzado,   // the front elevation's: the key's sides cut the piston top
  seccion,  // the cross section's: the block closed first, the key drawn from the block's corners
};

// What one drawing of the catalogue-bearing figure sets for itself.
struct FiguraApoyoCatalogo {
  double x0 = 0.0;            // axis
  double y0 = 0.0;            // lower seat on the axis
  double D = 0.0;             // drawn height from the lower to the upper seat
  double s = 0.0;             // slope of the seats
  double vuelo = 0.0;         // plinth overhang, each side; also the guide key's half width
  double paso_rayado = 0.0;   // step of the band's hatch lines
  int desplazamiento = 0;     // added to every point number (251-298 and the key's 450-457)
  bool llave = false;         // draw the guide key
  OrdenBloqueApoyo orden = OrdenBloqueApoyo::alzado;
};

// Whether the band of a bearing of these sizes takes a hatch of sensible size at step `paso`.
bool banda_apoyo_rayable(const MedidasApoyoCatalogo& m, double paso);

// The catalogue-bearing figure: lower plinth, base plate, pot with its hatched band, piston,
// block, top plate and upper plinth, centred between the two seats, with points 251-298 (and
// 450-457 with the key) raised by f.desplazamiento. The sizes must have been checked (da, di and
// th above zero, banda_apoyo_rayable).
void dibuja_figura_apoyo_catalogo(TArchivoTexto& entidades, Reg_AtribDXF& atributos,
                                  Ptos& puntos, const MedidasApoyoCatalogo& m,
                                  const FiguraApoyoCatalogo& f);

// Draws bearing i of abutment b with its axis at x0 and its lower seat at level y0: the upper
// seat lies ZNeopS - ZAP (the bearing's column of the setting-out table) above it. Writes
// "Procesando:dibujo de neoprenos" before a notched rectangular pad (type 0 with largo not "0").
void dibuja_neopreno_alzado_estribo(TArchivoTexto& entidades, Reg_AtribDXF& atributos,
                                    Ptos& puntos, double x0, double y0,
                                    const tabla_replanteo_apoyos& tabla_apoyos, int b,
                                    const TApoyosEstribos& apoyos, int i);

// The notched top of a type "0" pad centred on xc with half-width w: from (xc − w, arriba) four
// notches w/4 wide down to `fondo`, two on each side of the axis, the stretch between the middle
// ones drawn as two segments meeting on the axis, ending at (xc + w, arriba). `hasta` draws each
// segment from where the previous one ended.
void dibuja_muescas_neopreno(double xc, double w, double arriba, double fondo,
                             const std::function<void(double, double)>& hasta);
