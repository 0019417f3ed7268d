#pragma once
// The stirrups of one plan section of a pier shaft (reinforcement program): every stirrup of the
// stirrup type drawn for the section, inside the section and as a shape sketch beside it
// (circular shafts: below the section), the stirrup designation "í" + diameter + "a" + spacing
// (2 decimals), the bar marks, and the bar-data records of each stirrup family not yet recorded.
//
// Marks: the family numbers come from "DESCERCO.TMP" of the current folder (written by the shaft
// elevations): after the line "**DESPIECE_CERCO_TRAMO_" + stretch, one line per stirrup of each
// type of the stretch, its first value the family's mark; the type drawn is the stretch's last,
// whose stirrups are the block's last lines. A family is recorded (".DES": hooks with code 'Z',
// a whole circular stirrup with code 'X', a straight leg with its direction letter; a stirrup of
// two points is a tie, one leg and its hooks, with no closing leg) only when
// its mark is above the last one recorded (`marca_registrada`, carried from section to section
// within a view; the marks ascend with the stretches), so a family several sections show is
// recorded once.
//
// A missing "DESCERCO.TMP" gives the warning box "Archivo NO encontrado :descerco.tmp" and no
// marks; the run goes on. A file without the stretch's line (or with fewer lines than stirrups)
// gives mark 0 too: a circular stirrup is drawn
// with it, a polygon stirrup of mark 0 is skipped, and mark 0 is never recorded. A polygon
// stirrup point whose contour or bar lies outside the section is left out (memo line
// "Entrada Erronea en **ARMADURA_TRANSV_TIPO"); a stirrup of fewer than two points is not drawn.
//
// The running y offset `h` of the plan-section drawing is lowered to three section depths below
// the sketches: under the circular sketches' text, or the start of the side of the last polygon
// stirrup point drawn (the outline's least y when none is).
//
// Sections: a circular one shows one circular stirrup a family; a rectangular one (no section
// file) takes its contour from the drawn outline: sides 1 bottom, 2 right, 3 top, 4 left, each
// with the bars drawn along it (the type's exterior bars along the width on sides 1 and 3, along
// the depth on 2 and 4, at the cover from the outline, a single bar at the side's middle),
// numbered from the side's start; any other reads its section file.
//
// A stretch (or a type of a stretch) that no section draws still has its families in the
// schedule: `registra_cercos_tramo` writes the records a section through it would write.

#include <set>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "drawings/piers/modelo_pilas.hpp"
#include "dxf/entidades_dxf.hpp"

// One record of a stirrup or hoop for the schedule: its length, its ends in the sketch and its
// code.
struct TramoCercoDespiece {
  double largo = 0.0;
  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
  char codigo = 'A';
};
// Writes a stirrup's records (in the order given: the legs, the hooks, the closing leg, or the
// hooks and the round) under its mark and the text `rotulo_entero`. A stirrup longer than a stock
// bar (12 m) is cut into n equal pieces, the fewest that fit, each lapping the next over twice the
// anchorage of its diameter (`texto`: "í" + diameter + "a" + spacing) in the shaft and pile
// concrete; the pieces' records go in turn, a leg cut between two pieces split at the cut, under
// the text n + `texto` ("2í12a0.15"), so that the schedule lists one piece and counts n a stirrup.
void escribe_cerco_des_pilas(TArchivoTexto& des, const std::string& texto,
                             const std::string& rotulo_entero, int marca,
                             const std::vector<TramoCercoDespiece>& tramos);

// Direction letter of the segment from (x1, y1) to (x2, y2): 'A' when its direction angle is
// exactly 0 (a null segment too); otherwise by the angle rounded to whole degrees (halves to
// even): 90 'D', 180 'S', 270 'I', 1-89 'P', 91-179 'M', 181-269 'N', 271-359 'O', 0 or 360 '*'.
char letra_direccion_tramo(double x2, double y2, double x1, double y1);

// The two hooks of a closed stirrup sketch at its closing corner (xc, yc), whose neighbouring
// points are (xa, ya) and (xb, yb): two LINEs of length 0.08 from the corner into the stirrup,
// each leaning towards one leg; their far ends are returned in (x1, y1) and (x2, y2).
void dibuja_patillas_cerco_pilas(TArchivoTexto& f, Reg_AtribDXF& atrib, double& x1, double& y1,
                                 double& x2, double& y2, double xc, double yc, double xa,
                                 double ya, double xb, double yb);

// The stirrups of stirrup stretch `tramo` (type `tipo`) in the plan section of support s cut at
// height D, between shaft pieces p1 (height E) and p2 (height F). `fuste` is the first shaft's
// solid whose face p1 already holds the section's outline (interpolated at D and moved down by
// h); e is the first shaft's transverse position. Writes CDL lines and ".DES" records; updates
// `marca_registrada` and lowers `h`; the marks of the families recorded go into `registradas`
// when given.
void dibuja_despiece_cercos_tramo(TArchivoTexto& f, Reg_AtribDXF& atrib,
                                  const Reg_SolidoPila& fuste, int& marca_registrada,
                                  TArchivoTexto& des, int tramo, int tipo, double e, double D,
                                  double F, double E, int p2, double& h, int p1, int s,
                                  std::set<int>* registradas = nullptr);

// The ".DES" records of the families of stirrup type `tipo` in stretch `tramo` that no plan
// section draws, as a section cut at D (the same arguments as above, `fuste`'s face p1 holding
// the outline there) would write them; nothing is drawn. The type's marks are the stretch's
// DESCERCO.TMP lines after the first `previos` (the lines of the types listed before it). Only
// families whose mark is neither 0 nor in `registradas` are recorded, and their marks are added
// to it. A missing DESCERCO.TMP records nothing and shows no box (the section that needed it
// has shown it).
void registra_cercos_tramo(const Reg_SolidoPila& fuste, std::set<int>& registradas,
                           TArchivoTexto& des, int tramo, int tipo, int previos, double e,
                           double D, double F, double E, int p2, double h, int p1, int s);
