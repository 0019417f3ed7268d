#pragma once
// The pier geometry program's run: the drawing-suite menu's "Geometría de Pilas" group calls
// crea_cdl_geometria_pilas with an option code, and the run writes one CDL script per pier of the
// project's drawing list (**DIBUJO_PILAS):
//
//   21 everything, 22 the 3D view, 23 the plan, 24 the frontal elevation, 25 the lateral
//   elevation, 26 the setting-out tables, 27 the bearing details.
//
// The run first rebuilds the intermediate record files of the project folder, then, for the i-th
// pier of the list (support s), writes BaseObra + "P" + i + ".cdl":
//
//   PROMPT "Obra: <ArchivoDatos>" / VIEW 1,1,0,0,0,1,0,0,0,1
//   REM PILA-<s>
//   REM VISTA-3D ... REM FINAL_VISTA-3D                 (21, 22)
//   REM VISTA-PLANTA ... REM FINAL_VISTA-PLANTA         (21, 23; with its dimensions)
//   REM VISTA-FRONTAL ... REM FINAL_VISTA-FRONTAL       (21, 24; with its dimensions)
//   REM VISTA-LATERAL ... REM FINAL_VISTA-LATERAL       (21, 25; with its dimensions)
//   REM DETALLE-APOYOS ... REM DETALLE-APOYOS           (21, 27; elevation then plan detail)
//   REM CUADRO-PILAS ... REM FINAL_CUADRO-PILAS         (21, 26; the pier setting-out table)
//   REM CUADRO-APOYOS ... REM FINAL_CUADRO-APOYOS       (21, 26; neoprene then pot bearings)
//   REM FINAL_PILA-<s - 1>
//   AUTO / REDRAW
//
// and, after each of the four views, the pier's element file CarpetaProyecto + "\" + "Pila",
// "Plant", "Front" or "Later" + the first two characters of s + ".TMP". The tables are those of
// drawing position i, so every pier's script repeats them. Every step reports
// on the menu memo and in the tracking file CarpetaProyecto + "\Error.err"; the run ends with the
// message box "Se ha concluido con la creación de archivos CDL, DIva5", also when no pier is
// listed; a run that refused a pier ends as termina_ejecucion_pilas says instead
// (programa_pilas.hpp).
//
// Failures: a script or tracking file that cannot be created or written ends the run with the I/O
// error (ErrorES) and its message; the files closed before stay as they are. A pier whose model
// goes past its tables (ErrorRango from the element builders) gets a memo line naming it and the
// limit, its script is closed where it stopped, and the run goes on with the next pier; the
// run's end then names the piers drawn and refused.

#include <string>

#include "drawings/piers/programa_pilas.hpp"
#include "drawings/piers/seguimiento_pilas.hpp"

// The option codes of the menu's "Geometría de Pilas" group.
inline constexpr int kCodigoGeometriaPilasTodo = kCodigoTodoPilas;
inline constexpr int kCodigoGeometriaPilas3d = 22;
inline constexpr int kCodigoGeometriaPilasPlanta = 23;
inline constexpr int kCodigoGeometriaPilasFrontal = 24;
inline constexpr int kCodigoGeometriaPilasLateral = 25;
inline constexpr int kCodigoGeometriaPilasCuadros = 26;
inline constexpr int kCodigoGeometriaPilasDetalles = 27;

// The run (see above). `opcion` is the menu's option code (not changed).
void crea_cdl_geometria_pilas(int& opcion);

// Puts crea_cdl_geometria_pilas into the drawing suite's table of drivers.
void instala_programa_geometria_pilas();
