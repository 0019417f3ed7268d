#pragma once
// The transverse reinforcement of the deck in the longitudinal elevation of the reinforcement
// drawing (elevation part "-A2"), and the stirrup widths that the deck bar schedule takes from the
// same stirrup geometry.
//
//  - dibuja_barras_pasivas_alzado: one symbol per intermediate entry at the middle of its stretch
//    (a vertical bar through a dot, a horizontal line over the stretch with oblique end ticks, and
//    the label of the entry's stirrup bar);
//  - dibuja_barras_riostras_alzado: per diaphragm entry the outline of its stirrup cage (top line,
//    end legs, bottom along the soffit), the label, and the stirrup legs spread over the entry;
//  - dibuja_cercos_riostras_alzado: per diaphragm entry its stirrups again as a row of rectangles
//    in a band 3 m below the deck's greatest depth.
//
// Every entry's bar list is refilled with the bar lines of its typology
// (anade_barras_lista_seccion) and the stirrup bar, group 5, is read from line 6: its description
// (cut to 60 characters) and its mark; the group lines are cleared first, so an entry whose
// typology the table lacks shows an empty label rather than the bar of the entry before it. The
// first and the last diaphragm entries reach over the bearing seat at the deck ends. The deck top
// lies at y0 (0 in the drawing program); x0 is passed and not read. Lengths are metres of the
// drawing.
//
// Soffit level at an abscissa x: with i1, i2 the sections around x (busca_tramo_abscisa_tablero),
// each section's level is y0 - h + 0.05 + k (h its total depth, k an inset: 0.05 for the cages of a
// skewed deck, else 0), interpolated linearly in x between the two section stations.
//
// Stirrup count n of a description: the whole number of its leading digits (leading blanks
// skipped; "12C…" is 12). The cage counts it only when the description holds a "C"
// (numero_cercos_seccion_maciza), the band when it holds a "C" or a "c". A count of 0 draws no
// stirrup legs in the cage; in the band it draws no rectangle and leaves the memo line
// "Riostra <j>: sin número de cercos en "<description>"".

#include <string>

#include "common/archivo_texto.hpp"
#include "drawings/decks/datos_tablero.hpp"
#include "drawings/decks/reinforcement/lectura_armadura_tablero.hpp"
#include "drawings/decks/reinforcement/listas_barras_tablero.hpp"
#include "drawings/decks/reinforcement/planta_transversal_tablero.hpp"
#include "dxf/entidades_dxf.hpp"

// The intermediate entries 1..familias_intermedias (at most 80). `entrega`, `tipologia_puente`
// and `canto_maximo` are not read.
void dibuja_barras_pasivas_alzado(TArchivoTexto& cdl, double x0, double y0, Reg_AtribDXF& atrib,
                                  double entrega, Reg_ListaBarras& lista, int tipologia_puente,
                                  double canto_maximo, const TAbscisasPuntosTablero& abscisas,
                                  const Reg_SeccionesTablero& secciones,
                                  Reg_ArmaduraPasivaTransversal& armadura,
                                  int familias_intermedias, int numero_tipologias,
                                  TTipologiasArmadura& tipologias, int lineas);

// The diaphragm entries 1..familias_riostra (at most 25). The skew is read from the job's ".RE1"
// (comprueba_esviaje_re1_tablero); the pier under an interior entry j is pier j - 1 of `apoyos`.
// `tipologia_puente` is not read. The cage's bottom runs along the soffit from leg to leg; over a
// pier whose deeper section makes the two end levels differ it goes down from the legs to
// y0 - canto_maximo + 0.05 (+ the skew inset) under the pier width.
void dibuja_barras_riostras_alzado(TArchivoTexto& cdl, double x0, double y0, Reg_AtribDXF& atrib,
                                   double entrega, Reg_ListaBarras& lista, int tipologia_puente,
                                   double canto_maximo, const TAbscisasPuntosTablero& abscisas,
                                   const Reg_SeccionesTablero& secciones,
                                   Reg_ArmaduraPasivaTransversal& armadura, int familias_riostra,
                                   int numero_tipologias, TTipologiasArmadura& tipologias,
                                   int lineas, const Reg_ApoyosTablero& apoyos);

// The stirrup band of the diaphragm entries 1..familias_riostra (at most 25).
void dibuja_cercos_riostras_alzado(TArchivoTexto& cdl, double x0, double y0, Reg_AtribDXF& atrib,
                                   double entrega, Reg_ListaBarras& lista, double canto_maximo,
                                   Reg_ArmaduraPasivaTransversal& armadura, int familias_riostra,
                                   int numero_tipologias, TTipologiasArmadura& tipologias,
                                   int lineas);

// ---- Stirrup widths for the bar schedule (nothing drawn) ----
// Each reads the description of line grupo + 1 of `lista` for n and stores the width of one
// stirrup in `ancho` (the schedule's second shape value). X, Y is the ten-point outline of section
// `seccion` (listas_barras_tablero.hpp); c the schedule's skew factor (1 for intermediate entries).
// For a solid section and a diaphragm entry, a description that gives no count gives the width 0
// and the memo line "Sección <seccion>: sin número de cercos en "<description>"".
//  - solid section: (|X6 - X7| / c - 0.1) / (2n - 1).
void calcula_ancho_cerco_maciza(int seccion, const TContornoSeccion& X, const TContornoSeccion& Y,
                                int grupo, const Reg_ListaBarras& lista, double c, double& ancho);
//  - voided section: the mean of the clear widths between the stirrup legs beside the voids of
//    every void group of the deck, each group's voids taken across the deck in ascending order;
//    the first clear width counts when n is one more than the voids (or there are two voids),
//    and the sum is divided by the voids of the last group plus one.
void calcula_ancho_cerco_aligerada(int seccion, const TContornoSeccion& X,
                                   const TContornoSeccion& Y, int grupo,
                                   const Reg_ListaBarras& lista, double c, double& ancho,
                                   const Reg_HuecosTablero& huecos);
//  - diaphragm entry: w / n + 0.1, w the support-diaphragm width for a section strictly between
//    the first and the last (numero_secciones), else the end-diaphragm width.
void calcula_ancho_cerco_riostra(int seccion, const TContornoSeccion& X, const TContornoSeccion& Y,
                                 int grupo, const Reg_ListaBarras& lista, double c, double& ancho,
                                 int numero_secciones, double ancho_riostra_extremo,
                                 double ancho_riostra_apoyo);

// The stirrup count of a description: its leading digits (leading blanks skipped), 0 when none.
int numero_cercos_descripcion(const std::string& descripcion);
