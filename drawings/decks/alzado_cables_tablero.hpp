#pragma once
// The longitudinal elevation of a post-tensioned deck with its cable families: the deck outline
// (with a straight, curved or broken soffit), the ruler of deck points, the support axes with
// their labels and bearings, the dimension rows, the X and Z axis marks, the voids, the cable
// paths with their extensions over the bearing seats and their anchorages, the family labels,
// the mark of section A and the title. The outline, support labels, supports and voids are also
// drawn by the reinforcement elevation, which asks for no dimensions.
//
// Conventions:
//   - Metres in the plane of the elevation: x along the deck axis from the first deck section, y
//     upwards; y0 the vertical offset given by the caller.
//   - d(i), the total depth of section i, is its geometry value 5 plus value 8.
//   - Deck point k lies at cable_px[k]: point 2i - 1 is section i, the points between are midway.
//   - The drawing extents are references shared with the drawings that follow: [1] = [5] = -seat,
//     [2] the running bottom level under which rows and titles are stacked, [3] = [7] = deck
//     length, [4] = [8] the top of the support axes, [6] the level under the first section; [9]
//     and [10] are read as they are (0 after the caller cleared them).
//   - Everything is written into the open script with the attribute record given; the routines
//     set the attributes they need and leave them so.

#include <string>

#include "common/archivo_texto.hpp"
#include "drawings/decks/datos_tablero.hpp"
#include "dxf/entidades_dxf.hpp"

// The sizes the elevation clears its records with (the caller's counts; the largest tables by
// default).
struct CuentasAlzadoTablero {
  int numero_familias = kMaxFamiliasCables;
  int puntos_cable = kMaxPuntosCable;
  int numero_secciones = kMaxSeccionesTablero;
  int vanos_luces = kMaxVanosTablero;  // spans of the span table
  int tramos_aligerados = kMaxTramosAligerados;
  int grupos_huecos = kMaxGruposHuecos;
  int huecos_grupo = kMaxHuecosGrupo;
  int filas_apoyo = 5;      // second and third size of the supports table
  int aparatos_apoyo = 10;
};

// The whole cable elevation, between "REM ALZADO" and "REM FINAL.ALZADO": clears the deck records
// it uses, reads them from the job's files, draws, and releases them. The extents keep the
// bottom level reached.
void dibuja_alzado_pretensado(TArchivoTexto& f, int vanos, int divisiones, double y0, double x0,
                              const std::string& programa, int tipologia,
                              const CuentasAlzadoTablero& cuentas, Reg_FamiliasCables& familias,
                              Reg_AligeramientosTablero& aligeramientos, Reg_HuecosTablero& huecos,
                              Reg_ExtremosDibujo& extremos, Reg_AtribDXF& atrib,
                              Reg_CablePx& cable_px, Reg_SeccionesTablero& secciones,
                              Reg_LucesTablero& luces, Reg_ApoyosTablero& apoyos,
                              Reg_Simbolos& simbolos, double entrega);

// Total depth of section i.
double canto_seccion_tablero(const Reg_SeccionesTablero& secciones, int i);
// The pier width under diaphragm section i (a support that is neither the first nor the last
// section): the pier block of the support before it in pier order; 0 at the abutments.
double ancho_pila_en_seccion(const Reg_SeccionesTablero& secciones,
                             const Reg_ApoyosTablero& apoyos, int i);

// Every section from the second on as deep as the first (exact); false with no section.
bool es_canto_constante(const Reg_SeccionesTablero& secciones);
// Every section's depth differs from the one before it (exact).
bool es_canto_variable(const Reg_SeccionesTablero& secciones);

// The deck outline: the top line and seats, the end faces (typology 0, or typology 1 with the
// program "VAVORE") and the soffit. Sets extents 1, 2, 3, 5, 6 and 7. x0 is not used.
void dibuja_alzado_tablero(TArchivoTexto& f, double y0, double x0, const std::string& programa,
                           int tipologia, Reg_ExtremosDibujo& extremos, Reg_AtribDXF& atrib,
                           const Reg_CablePx& cable_px, const Reg_SeccionesTablero& secciones,
                           const Reg_LucesTablero& luces, const Reg_ApoyosTablero& apoyos,
                           double entrega);
void traza_alzado_tablero(TArchivoTexto& f, double y0, double x0, const std::string& programa,
                          int tipologia, Reg_ExtremosDibujo& extremos, Reg_AtribDXF& atrib,
                          const Reg_CablePx& cable_px, const Reg_SeccionesTablero& secciones,
                          const Reg_LucesTablero& luces, const Reg_ApoyosTablero& apoyos,
                          double entrega);

// The three soffits. The curved and broken ones stop at each pier for a flat stretch as wide as
// the pier (the width of the pier's block in the supports table). The broken one runs into the
// deck end without a flat stretch, and a run of equal depth after a pier starts at the pier's face.
void dibuja_intrados_recto(TArchivoTexto& f, Reg_AtribDXF& atrib, double y0,
                           const Reg_SeccionesTablero& secciones, const Reg_LucesTablero& luces);
void dibuja_intrados_curvo(TArchivoTexto& f, Reg_AtribDXF& atrib, double y0,
                           const Reg_CablePx& cable_px, const Reg_SeccionesTablero& secciones,
                           const Reg_ApoyosTablero& apoyos);
void dibuja_intrados_quebrado(TArchivoTexto& f, Reg_AtribDXF& atrib, double y0,
                              const Reg_CablePx& cable_px, const Reg_SeccionesTablero& secciones,
                              const Reg_ApoyosTablero& apoyos);

// A vertical line at every deck point down to the deepest section + 0.5 (extents 2 and 6), and
// the point numbers above.
void dibuja_regla_puntos(TArchivoTexto& f, Reg_AtribDXF& atrib, Reg_ExtremosDibujo& extremos,
                         const Reg_CablePx& cable_px, const Reg_SeccionesTablero& secciones,
                         int puntos);

// The axis of every support with " EJE DE APOYOS" and "ESTRIBO - n" / "PILA - n" (extents 4, 8).
void rotula_apoyos_alzado(TArchivoTexto& f, Reg_AtribDXF& atrib, Reg_ExtremosDibujo& extremos,
                          double y0, const std::string& programa, const Reg_CablePx& cable_px,
                          const Reg_SeccionesTablero& secciones);

// The bearings under every support with their width dimensions when `con_cotas`, arranged by
// disposicion_apoyo_tablero: two side by side (each width + 0.05) or one (its width + 0.1).
// Extent 2 lowered by 0.6.
void dibuja_apoyos_alzado(TArchivoTexto& f, Reg_AtribDXF& atrib, Reg_ExtremosDibujo& extremos,
                          double y0, const Reg_CablePx& cable_px,
                          const Reg_SeccionesTablero& secciones, const Reg_ApoyosTablero& apoyos,
                          bool con_cotas);

// The three dimension rows: the depth at the start, the seats and total length, the spans.
void acota_alzado_tablero(TArchivoTexto& f, Reg_AtribDXF& atrib, Reg_ExtremosDibujo& extremos,
                          const Reg_SeccionesTablero& secciones, const Reg_LucesTablero& luces,
                          double entrega);
void acota_canto_inicio(TArchivoTexto& f, Reg_AtribDXF& atrib, const Reg_ExtremosDibujo& extremos,
                        const Reg_SeccionesTablero& secciones);
void acota_entregas_y_total(TArchivoTexto& f, Reg_AtribDXF& atrib, Reg_ExtremosDibujo& extremos,
                            double entrega);
void acota_luces_alzado(TArchivoTexto& f, Reg_AtribDXF& atrib, Reg_ExtremosDibujo& extremos,
                        const Reg_LucesTablero& luces);

// The X and Z axis marks; extent 2 lowered below the Z.
void dibuja_ejes_alzado(TArchivoTexto& f, Reg_AtribDXF& atrib, Reg_ExtremosDibujo& extremos);

// The voids of every voided stretch as quadrilaterals, with their length dimensions when
// `con_cotas`; nothing without void groups, and nothing for a stretch naming a group the table
// does not hold. Extent 4 raised by 1.05.
void dibuja_aligeramientos_alzado(TArchivoTexto& f, Reg_AtribDXF& atrib,
                                  Reg_ExtremosDibujo& extremos, double y0,
                                  const Reg_AligeramientosTablero& aligeramientos,
                                  const Reg_HuecosTablero& huecos, bool con_cotas);
void dibuja_cuadrilatero_hueco(TArchivoTexto& f, Reg_AtribDXF& atrib, double xs, double ta,
                               double ha, double xe, double tb, double hb);
void acota_hueco_alzado(TArchivoTexto& f, Reg_AtribDXF& atrib, const Reg_ExtremosDibujo& extremos,
                        double xs, double xe);

// The cable path of every family through its points of non-zero ordinate, as splines.
void dibuja_familias_cables(TArchivoTexto& f, Reg_AtribDXF& atrib,
                            const Reg_FamiliasCables& familias, const Reg_CablePx& cable_px);
// The cable over the seat at the deck start (end) of every family with a slope there, with the
// anchorage of code 1 at its far end turned along it.
void prolonga_cables_inicio(TArchivoTexto& f, Reg_AtribDXF& atrib, Reg_Simbolos& simbolos,
                            const Reg_FamiliasCables& familias, const Reg_CablePx& cable_px,
                            double entrega);
void prolonga_cables_fin(TArchivoTexto& f, Reg_AtribDXF& atrib, Reg_Simbolos& simbolos,
                         const Reg_FamiliasCables& familias, const Reg_CablePx& cable_px,
                         double entrega);
// The anchorages inside the deck: a family's start away from x = 0 (turned by |start angle|) and
// its end more than 0.05 from the last deck point (turned by -end angle). Only the codes that have
// a symbol (1, 2, 5) are drawn: a family continued by another (code 6) has none of its own.
void dibuja_anclajes_interiores(TArchivoTexto& f, Reg_AtribDXF& atrib, Reg_Simbolos& simbolos,
                                const Reg_FamiliasCables& familias, const Reg_CablePx& cable_px,
                                int puntos);
// Per family a leader to its start, a row of numbered circles (one a cable, numbered across the
// families) and "FAMILIA - j".
void rotula_familias_cables(TArchivoTexto& f, Reg_AtribDXF& atrib,
                            const Reg_ExtremosDibujo& extremos,
                            const Reg_FamiliasCables& familias);
// The cut symbol and "A" left of the deck start.
void dibuja_marca_seccion_a(TArchivoTexto& f, Reg_AtribDXF& atrib, Reg_Simbolos& simbolos,
                            const Reg_SeccionesTablero& secciones, double entrega);
// "ALZADO DE CABLES" and "ESCALA 1:100" under the drawing; extent 2 lowered by 0.95.
void escribe_titulo_alzado_cables(TArchivoTexto& f, Reg_AtribDXF& atrib,
                                  Reg_ExtremosDibujo& extremos);
