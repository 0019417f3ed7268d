#pragma once
// The bearing details of the deck (part "-G3" of the deck geometry program): for every
// intermediate support, a longitudinal elevation of the deck around it, from the point midway
// before the support section to the point midway after it, drawn at true size in metres:
//
//   REM DETALLE-APOYO-k
//   the two cuts, the soffit (down to the pier faces, flat over the pier), the deck top
//   the bearing bracket (one or two bearings as disposicion_apoyo_tablero arranges them)
//   the support axis
//   the ends of the voids that fall inside the detail, with their distance to the axis
//   "DETALLE APOYO TABLERO", "ESCALA  1.25", "NOTA (TODAS LAS COTAS ESTAN EN METROS)"
//   REM FINAL.DETALLE-APOYO-k
//
// A point at abscissa x along the deck and depth z below the deck top is drawn at (X0 + x, Y0 - z),
// with Y0 = 25.0 and X0 = 50.0 for the first detail, then X0 / 2 + 0.1 for each next one
// (50.0, 25.1, 12.65, 6.425, ...). The k-th detail is the k-th section between the first and the
// last whose diaphragm flag is set; its support is support k + 1.

#include "common/archivo_texto.hpp"
#include "drawings/decks/datos_tablero.hpp"
#include "drawings/decks/limites_geometria_tablero.hpp"
#include "dxf/entidades_dxf.hpp"

// Origin of the first detail and the deck-top level of every detail.
inline constexpr double kOrigenXDetalleApoyo = 50.0;
inline constexpr double kOrigenYDetalleApoyo = 25.0;

// The depths (total depth of a section: geometry value 5 + value 8) and abscissas of one detail:
// 1 the point midway before the support section, 2 the support section, 3 the point midway after.
struct TramoDetalleApoyo {
  double canto_anterior = 0.0;
  double canto_apoyo = 0.0;
  double canto_posterior = 0.0;
  double abscisa_anterior = 0.0;
  double abscisa_apoyo = 0.0;
  double abscisa_posterior = 0.0;
};

// The whole drawing: clears and reads the voids, supports, spans, sections and point abscissas
// with the counts of `limites`, draws the details into the open script `f` and releases the
// records. The caller opens and closes the script.
void dibuja_detalles_apoyo(TArchivoTexto& f, Reg_ApoyosTablero& apoyos,
                           Reg_SeccionesTablero& secciones, const LimitesZize3& limites,
                           Reg_ExtremosDibujo& extremos, Reg_LucesTablero& luces,
                           Reg_AligeramientosTablero& aligeramientos, Reg_HuecosTablero& huecos,
                           Reg_AtribDXF& atrib, Reg_CablePx& cable_px);

// Deck outline, soffit, bearings and axis of detail `detalle` (support detalle + 1). Stores the
// soffit level over the pier in entry 2 of `extremos`.
void dibuja_seccion_apoyo(TArchivoTexto& f, const TramoDetalleApoyo& tramo,
                          Reg_ExtremosDibujo& extremos, const Reg_ApoyosTablero& apoyos,
                          Reg_AtribDXF& atrib, int detalle, double x0, double y0);

// The ends of the voided stretches that fall inside the detail, with their distance to the axis.
// Nothing without void groups or stretches.
void acota_aligeramientos_apoyo(TArchivoTexto& f, const Reg_AligeramientosTablero& aligeramientos,
                                const Reg_HuecosTablero& huecos, Reg_AtribDXF& atrib,
                                const TramoDetalleApoyo& tramo, double y0, double x0);

// One stretch from `inicio` to `fin`: (altura1, nivel1) the height and level below the deck top of
// the void at its start, (altura2, nivel2) at its end. A start inside the detail draws the void's
// start and its distance to the axis; an end inside it, the void's end and its distance.
void dibuja_cotas_aligeramiento(TArchivoTexto& f, Reg_AtribDXF& atrib,
                                const TramoDetalleApoyo& tramo, double inicio, double fin,
                                double altura1, double nivel1, double altura2, double nivel2,
                                double y0, double x0);

// The three titles under the pier of detail `detalle`.
void rotula_detalle_apoyo(TArchivoTexto& f, const TramoDetalleApoyo& tramo,
                          const Reg_ApoyosTablero& apoyos, Reg_AtribDXF& atrib, int detalle,
                          double y0, double x0);
