#pragma once
// The deck in plan, drawn into an open CDL script: the deck edges as splines, the deck ends, the
// abutment ends, the longitudinal voids and their closures, the pier shafts and, for a box-girder
// deck, the box lines of "<BaseObra>.Caj". The plan is the background of the deck geometry,
// prestress and reinforcement-plan programs; the labels the geometry and prestress programs add on
// top of it (section numbers, support axes, width dimensions, the cut A-A) are in
// rotulos_planta_tablero.hpp.
//
// Conventions
//  - Plan drawing coordinates as in geometria_tablero.hpp: the axis point of section 1 is drawn
//    at (0, -50). Transverse offsets are normal to the axis, positive on the SUP side, and
//    are placed along the (possibly skewed) section line.
//  - The attribute record is the caller's; each drawer sets the attributes it states and leaves
//    them so.
//  - Counts beyond the tables (a void group outside 1..50, a pier section type outside 1..10, more
//    than 44 supports) are refused before anything of the plan is written: memo cleared, red,
//    the line naming the limit, "Error", and the run ends.

#include <cstdint>

#include "common/archivo_texto.hpp"
#include "drawings/decks/datos_tablero.hpp"
#include "dxf/entidades_dxf.hpp"

// The counts the calling driver has read for the plan: they size the records that
// dibuja_planta_tablero clears and refills.
struct CuentasPlantaTablero {
  std::int32_t vanos = 0;              // spans, 1..43
  std::int32_t divisiones = 0;         // divisions per span
  std::int32_t tramos_aligerados = 0;  // voided stretches, 0..80
  std::int32_t grupos_huecos = 0;      // void groups, 0..50
  std::int32_t huecos_grupo = 0;       // voids of the largest group, 0..50
  std::int32_t tipos_pila = 0;         // pier section types, 0..10
  std::int32_t filas_apoyo = kMaxFilasApoyo;  // the supports table's second dimension
  std::int32_t aparatos_apoyo = 10;           // and its third
};

// The caller's switches of the plan.
struct OpcionesPlantaTablero {
  std::int32_t tipologia = 0;   // not 0: a box-girder deck
  bool plano_armadura = false;  // the reinforcement-plan program (box lines 1, 2 and 9 only)
  bool esviado = false;         // a skewed deck (comprueba_esviaje_re1_tablero)
};

// The whole plan: clears and reads the supports, spans, sections, diaphragm widths and piers (and,
// on a slab deck, the voids) from the job's files, writes "REM PLANTA" and draws the groups with
// their memo lines; releases the records at the end. `entrega` is the bearing seat length.
// Extents 11-12 and 13-14 get the start and end axis points of the drawn deck axis.
void dibuja_planta_tablero(TArchivoTexto& f, double entrega,
                           Reg_AligeramientosTablero& aligeramientos,
                           const OpcionesPlantaTablero& opciones,
                           const CuentasPlantaTablero& cuentas, Reg_PilasTablero& pilas,
                           Reg_TiposPila& tipos, Reg_HuecosTablero& huecos,
                           Reg_ExtremosDibujo& extremos, Reg_AtribDXF& atrib,
                           Reg_SeccionesTablero& secciones, Reg_LucesTablero& luces,
                           Reg_ApoyosTablero& apoyos);

// ---- The groups of the plan (called by dibuja_planta_tablero; they only draw) ----

// The edge splines through sections 2 .. n - 1: the axis and the four edge pairs (codes 1 to 5 of
// calcula_borde_seccion_planta), the axis and the first width only on a box-girder deck.
void dibuja_bordes_planta(TArchivoTexto& f, const Reg_SeccionesTablero& secciones,
                          std::int32_t tipologia, Reg_AtribDXF& atrib);

// The box lines of "<BaseObra>.Caj" (nine offsets per section line). The file is read once per
// spline; a later reading that cannot open the file shows "Archivo NO encontrado :" + the file and
// stops the box lines there (nothing more is read or drawn from it).
void dibuja_cajon_planta(TArchivoTexto& f, const Reg_SeccionesTablero& secciones, double entrega,
                         bool plano_armadura, Reg_AtribDXF& atrib);

// The two deck ends, the first width's edges from them to the neighbour sections and the axis to
// the end points, which are stored in extents 11-12 (start) and 13-14 (end).
void dibuja_culatas_planta(TArchivoTexto& f, const Reg_SeccionesTablero& secciones, double entrega,
                           std::int32_t tipologia, Reg_ExtremosDibujo& extremos,
                           Reg_AtribDXF& atrib);

// The abutment ends: the end blocks when the end sections are solid (value 2 of section 1 differs
// from that of section 2), then the edges prolonged to the ends.
void dibuja_estribos_planta(TArchivoTexto& f, const Reg_SeccionesTablero& secciones,
                            double entrega, bool esviado, Reg_AtribDXF& atrib);
void dibuja_bloques_extremos_planta(TArchivoTexto& f, const Reg_SeccionesTablero& secciones,
                                    double entrega, bool esviado, Reg_AtribDXF& atrib);
void prolonga_bordes_extremos_planta(TArchivoTexto& f, const Reg_SeccionesTablero& secciones,
                                     double entrega, Reg_AtribDXF& atrib);

// The void lines of the voided stretches, and the closures at the stretch ends.
void dibuja_aligeramientos_planta(TArchivoTexto& f, const Reg_SeccionesTablero& secciones,
                                  const Reg_AligeramientosTablero& aligeramientos,
                                  const Reg_HuecosTablero& huecos, Reg_AtribDXF& atrib);
void dibuja_uniones_aligeramientos(TArchivoTexto& f, const Reg_SeccionesTablero& secciones,
                                   const Reg_AligeramientosTablero& aligeramientos,
                                   const Reg_HuecosTablero& huecos, Reg_AtribDXF& atrib);

// The pier shafts at the support sections (diaphragm flag), by the pier section type of the first
// shaft entry of each support.
void dibuja_pilas_planta(TArchivoTexto& f, const Reg_SeccionesTablero& secciones,
                         const Reg_PilasTablero& pilas, const Reg_TiposPila& tipos, bool esviado,
                         Reg_AtribDXF& atrib);

// The refusals of counts beyond the tables (see the conventions above), on records already read:
// each voided stretch's group, each support's pier section type and the number of supports.
void comprueba_limites_planta_tablero(const Reg_SeccionesTablero& secciones,
                                      const Reg_AligeramientosTablero& aligeramientos,
                                      const Reg_PilasTablero& pilas, bool con_huecos);
