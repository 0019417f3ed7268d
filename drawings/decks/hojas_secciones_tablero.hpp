#pragma once
// The deck section sheets: the cross-sections the deck drawing programs stack one under another in
// their scripts. The prestress sheet draws each of its drawing sections with the cables cut by it
// (anchor plates where the section is an anchorage section, ducts elsewhere), their depth row and
// their numbers with the spacing between them; the geometry sheets draw the sections of the
// geometric definition, section A-A (with "VAR" where the geometry varies along the deck) and the
// type section (with the letter labels of its dimensions). The drawing pieces of one section (the
// outline, its rows, bearings, voids and title) are in secciones_contorno_tablero.hpp.
//
// Conventions:
//   - Every routine writes into an open CDL script (drawings/shell/escritor_cdl.hpp) with the
//     driver's attribute record, extents and point record. Lengths in metres, drawing units at
//     1:50 as the outline pieces draw them.
//   - Stacking: a sheet starts its first section at the y offset 0; after each section the next
//     offset is e2 - 5 (e2 = extremos[2], the bottom left by the section's width row, offset -
//     2.4), so consecutive sections lie 7.4 apart. Section A-A starts at e2 - 5 and leaves e2 at
//     its offset - 5; the type section starts at the current e2.
//   - The sheet routines that read (`dibuja_secciones_pretensado`, `dibuja_secciones_geometria`,
//     `dibuja_seccion_a_a`, `dibuja_seccion_tipo`) own the whole cycle of the deck records they
//     use: they size them with the driver's counts, read them, draw, clear the menu memo and reset
//     them. `dibuja_seccion_pretensado` draws with what its driver has read.
//   - Section numbers are those of the deck section table (1..1291); a drawing-section entry is
//     given by its position j (1..50) in the drawing-section list. A section's cable point is
//     h = 2i - 1 of the cable abscissa table.
//   - Messages go to the menu memo; nothing halts here (the readers may).

#include <memory>
#include <vector>

#include "common/archivo_texto.hpp"
#include "drawings/decks/datos_tablero.hpp"
#include "dxf/entidades_dxf.hpp"

// The counts the sheets size the deck records with. The driver reads them before the call (the
// general data, the counts of the blocks); the sheets read the records themselves.
struct CantidadesSeccionesTablero {
  int vanos = 0;               // spans
  int divisiones = 0;          // divisions per span
  int secciones = 0;           // deck sections: spans x divisions + 1
  int puntos = 0;              // cable points: 2 x sections - 1
  int secciones_dibujo = 0;    // entries of the drawing-section list
  int tramos_aligerados = 0;   // voided stretches
  int grupos_huecos = 0;       // void groups
  int huecos_grupo = 0;        // voids of the largest group
  int filas_apoyo = 5;         // rows and bearings of the support blocks
  int aparatos_apoyo = 10;
  int familias = 0;            // prestress families (prestress sheet only)
  int cables_familia = 0;      // largest cable count of a family (prestress sheet only)
};

// The driver's deck records the sheets work on (references: the driver owns them).
struct RegistrosSeccionesTablero {
  Reg_SeccionesTablero& secciones;
  Reg_LucesTablero& luces;
  Reg_ApoyosTablero& apoyos;
  Reg_AligeramientosTablero& aligeramientos;
  Reg_HuecosTablero& huecos;
  Reg_CablePx& cable_px;
  Reg_SeccionesDibujo& dibujo;
  Reg_AtribDXF& atributos;
  Reg_ExtremosDibujo& extremos;
  Reg_Simbolos& simbolos;
};

// The prestress records of the prestress sheet.
struct RegistrosPretensadoTablero {
  Reg_FamiliasCables& familias;
  Reg_PlacasTablero& placas;
  std::unique_ptr<Reg_MaterialesTablero>& materiales;  // duct diameter
};

// The attributes every section starts with: I1..I4 = 1, I5 = I6 = 0, I7 = I8 = 1, I9 = -3,
// I10 = 0; text angle 0, height 0.08, factor 1.0, leaders 0.2 and 1.0, radius and arc angles 0.
void pon_atributos_seccion_tablero(Reg_AtribDXF& atributos);

// ---- Sheets ----

// The prestress sheet: reads all the prestress program's deck data, then every entry of the
// drawing-section list with its cables, depth row and cable numbers ("REM SECCIONES-" 2i - 1
// before each, no closing line).
void dibuja_secciones_pretensado(TArchivoTexto& f, const CantidadesSeccionesTablero& cantidades,
                                 RegistrosSeccionesTablero& r, RegistrosPretensadoTablero& p);

// One entry j of the drawing-section list with the data already read, its outline's top left
// corner at (x0, y0): outline, bearings at a support section (skew factor |cos(skew)| there, 1
// elsewhere), voids; then the outline once more into the extents. No REM lines.
void dibuja_seccion_pretensado(TArchivoTexto& f, const CantidadesSeccionesTablero& cantidades,
                               int j, double x0, double y0, RegistrosSeccionesTablero& r);

// The geometry sheet: every section of the geometric definition between "REM SECCIONES-" i and
// "REM FINAL.SECCIONES-" i.
void dibuja_secciones_geometria(TArchivoTexto& f, const CantidadesSeccionesTablero& cantidades,
                                RegistrosSeccionesTablero& r);

// Section A-A between "REM SECCION-A-A" and "REM FINAL.SECCION-A-A", "VAR" where the geometry
// varies along the deck; starts at e2 - 5 and leaves e2 at its offset - 5.
void dibuja_seccion_a_a(TArchivoTexto& f, const CantidadesSeccionesTablero& cantidades,
                        RegistrosSeccionesTablero& r);

// The type section between "REM SECCION-TIPO" and "REM FINAL.SECCION-TIPO", with the letter
// labels of its dimensions; starts at the current e2.
void dibuja_seccion_tipo(TArchivoTexto& f, const CantidadesSeccionesTablero& cantidades,
                         RegistrosSeccionesTablero& r);

// ---- Cables in a prestress section (entry j of the drawing-section list, skew factor e) ----

// Depth below the top of cable point h of family `familia`: at the first or last point of an
// anchorage section (entry's section flag) the plate's depth, -|y| + |slope| (e - 0.12); else |y|.
double profundidad_cable_seccion(const Reg_FamiliasCables& familias, int familia, int h,
                                 bool anclaje, double e);

// Plates or ducts of every cable of the families whose extent holds the section's abscissa.
void dibuja_cables_seccion(TArchivoTexto& f, int j, double e, RegistrosSeccionesTablero& r,
                           RegistrosPretensadoTablero& p);
// Cable k of a family at depth d (plate / duct); nothing when the transverse positions of cables
// 1..k of the family in entry j are all 0.
void dibuja_placa_cable_familia(TArchivoTexto& f, int j, int familia, int k, double d,
                                RegistrosSeccionesTablero& r, RegistrosPretensadoTablero& p);
void dibuja_vaina_cable_familia(TArchivoTexto& f, int j, int familia, int k, double d,
                                RegistrosSeccionesTablero& r, RegistrosPretensadoTablero& p);
// An anchor plate a by b at (x, y): rectangle in colour 6, hatch in colour 1, dashed axes.
void dibuja_placa_anclaje_seccion(TArchivoTexto& f, Reg_AtribDXF& atributos, double x, double y,
                                  double a, double b);
// A duct of diameter `diametro` at (x, y): circle in colour 6, dashed axes.
void dibuja_vaina_seccion(TArchivoTexto& f, Reg_AtribDXF& atributos, double x, double y,
                          double diametro);

// The cable depth row at the right of entry j's section (drawing's y offset t).
void acota_profundidad_cables(TArchivoTexto& f, int j, double e, double t,
                              RegistrosSeccionesTablero& r, RegistrosPretensadoTablero& p);
// The row itself from depths 1..n of `profundidades` (index 0 unused), sorted ascending: at
// xd = e7 + 0.5, one text per non-zero interval, three decimals.
void acota_cables_seccion(TArchivoTexto& f, Reg_AtribDXF& atributos,
                          const Reg_ExtremosDibujo& extremos, double t,
                          const std::vector<double>& profundidades, int n);

// Families (up to 100) whose extent holds the abscissa xs (start <= xs <= end).
int cuenta_familias_en_seccion(const Reg_FamiliasCables& familias, double xs);

// Cable numbers and their spacing above entry j's section, with c families at the section.
void numera_cables_seccion(TArchivoTexto& f, int j, int c, RegistrosSeccionesTablero& r,
                           RegistrosPretensadoTablero& p);
// Number `numero` in a circle at (xk, y - 0.3); with `varios` an end mark at (xk, y).
void dibuja_numero_cable(TArchivoTexto& f, Reg_AtribDXF& atributos, double xk, double y,
                         int numero, bool varios);
