#pragma once
// The pier reinforcement program's run: the drawing-suite menu's "Armadura de Pilas" group calls
// crea_cdl_armadura_pilas with an option code, and the run writes one CDL script per entry of the
// project's reinforcement drawing list (**DIBUJO_PILAS_ARMADURAS):
//
//   21 everything, 22 the plan, 23 the front elevation, 24 the side elevation, 25 the plan of
//   piles (piers on piles only), 26 the plan section, 27 the bar schedule and quantities.
//   Any other code draws nothing, but every file is still created and framed.
//
// The run rebuilds the intermediate record files of the project folder, then, for the i-th entry
// of the list (pier p, support s = p + 1), writes BaseObra + "A" + p + ".cdl":
//
//   PROMPT "Obra: <BaseObra>" / VIEW 1,1,0,0,0,1,0,0,0,1
//   REM PILA-<s>
//   REM VISTA-PLANTA ... REM FINAL_VISTA-PLANTA                       (21, 22)
//   REM VISTA-FRONTAL ... REM FINAL_VISTA-FRONTAL                     (21, 23)
//   REM VISTA-LATERAL ... REM FINAL_VISTA-LATERAL                     (21, 24)
//   REM VISTA-PLANTA-PILOTES-T ... REM FINAL_VISTA-PLANTA-PILOTES-T   (21, 25; piles only)
//   REM SECC-PLANTA ... REM FINAL_SECC-PLANTA                         (21, 26)
//   the schedule and quantities, REM FINAL_PILA-<p>                   (21, 27)
//   AUTO / REDRAW
//
// and the pier's bar data file BaseObra + ".DES", created anew for each pier, written by the
// views and closed before the schedule step turns it into the sorted group files ("ZAPATA.sor",
// "FUSTE.sor", "CERCO.sor" and, on piles, "PILOTES.sor"), from which the schedule and the
// quantities tables are drawn and the quantities file BaseObra + "A" + p + ".Med" is written.
// After the plan, front and side views
// the pier's element file ("Plant", "Front", "Later" + the first two characters of s + ".TMP")
// is written. The run ends erasing the pier programs' own intermediate files, the memo cleared
// twice, "fin" and the box "Se ha concluido con la creación de ficheros" (also with no pier); a
// run that refused a pier ends as termina_ejecucion_pilas says instead (programa_pilas.hpp).
//
// Bar marks: the plan view's footing ring starts the run's bar-numbering register
// (ArchivoAuxiliarDespiece) and "Ultdespi.txt", which the elevations then read and extend; a run
// started without a register name gets a fresh one.
//
// The plan of piles draws the footing and piles only: in layer 7 the pile cap's transverse ring
// and its bands over the piles, in layer 8 its longitudinal ring and the piles' bars, in layer 6
// the pile's section.
//
// Failures: a script or bar data file that cannot be created or written ends the run with the
// I/O error (ErrorES); files closed before stay. A pier whose data cannot make a drawing
// (defecto_datos_armadura_pila: a size out of bounds, a cover that leaves no concrete, a footing
// thinner than its layers, starters above the shaft...) is refused before any of its files is
// written. A pier whose model goes past its tables (ErrorRango), or whose bar lists go past the
// schedule's, is refused where it stopped and its script and quantities are put back as they were
// before the run. Both get a memo line naming the pier and the datum, and the run goes on with the
// next pier; the run's end then names the piers drawn and refused and does not say it finished.

#include "drawings/piers/programa_pilas.hpp"
#include "dxf/entidades_dxf.hpp"

// The option codes of the menu's "Armadura de Pilas" group.
inline constexpr int kCodigoArmaduraPilasTodo = kCodigoTodoPilas;
inline constexpr int kCodigoArmaduraPilasPlanta = 22;
inline constexpr int kCodigoArmaduraPilasFrontal = 23;
inline constexpr int kCodigoArmaduraPilasLateral = 24;
inline constexpr int kCodigoArmaduraPilasPlantaPilotes = 25;
inline constexpr int kCodigoArmaduraPilasSeccion = 26;
inline constexpr int kCodigoArmaduraPilasDespiece = 27;

// The run (see above).
void crea_cdl_armadura_pilas(int codigo);

// The intermediate record files of the reinforcement program for its n supports, in the order the
// views read them (the geometry program's, the reinforcement types of the foundations and the
// stirrup stretches of the drawings).
void crea_registros_armadura_pilas(int n);

// Puts crea_cdl_armadura_pilas into the drawing suite's table of drivers.
void instala_programa_armadura_pilas();

