#pragma once
// Construction stages and limit-state models of the 3D model: after the initial block's "ENDE"
// the structure file holds one block per steel phase, bottom-slab phase and top-slab phase, then
// the models "Modelo de ELST0", "Modelo de ELSTINF" and "Modelo de ELU". Each block restates the
// supports and bearing releases (ModeloTableroBJ::escribe_apoyos_y_rotulas), gives every bar the
// section of the stage (secciones_modelo_bj.hpp), releases the connections of uncast slabs and,
// in the steel phases, takes out what is not yet built. Blocks:
//   ""  "*"  ""  "Bauzustand '<stage>'"  supports and releases  stage lines  "ENDE"
// Stages "Fase f del metal", "Fase f de la losa de fondo", "Fase f de la losa superior".
//
// Construction process (ProcesoConstructivo): per phase a list of blocks of elements first ..
// last (elements 1 .. N of the girder line); a block covers the stations first .. last + 1.
// Element k is erected in steel phase f, or cast in slab phase f, when a block of the phases
// 1 .. f of that kind has first <= k <= last; station k is cast when first <= k <= last + 1. All
// comparisons are on whole numbers.
//
// Releases: top connection (connection NumeroConexiones of k of girder g at station k, the one
// reaching the top slab) "G  A R  Y G  S <bar>"; bottom-slab bar "G  A R  Y G  E R  Y G  S <bar>";
// deactivation "T P S <bar>" (only bars found in the listing). A top connection the listing
// lacks is reported (avisa_barra_ausente_bj) and not released.
//
// Stage table BaseObra + ".FAS", created empty after the steel phases: per bottom-slab phase
// "[FASE f FONDO]", per top-slab phase "[FASE f SUPERIOR]", each followed, per element k = 1 .. N
// and girder g = 1 .. n, by k right-aligned in 4 characters and " PC1", " PC2" or " ELST0", the
// girder section of the element in that stage.

#include "bridges/twin_girder/datos_obra_bj.hpp"
#include "bridges/twin_girder/modelo_tablero_bj.hpp"

// The tests of the construction process over the phases 1 .. f of one kind.
// Element k erected or cast: first <= k <= last for some block.
bool elemento_en_fases_bj(const TablaFija<FaseConstructivaBJ, 1, kMaxFasesBJ>& fases, int f,
                          int k);
// Station k cast: first <= k <= last + 1 for some block.
bool estacion_en_fases_bj(const TablaFija<FaseConstructivaBJ, 1, kMaxFasesBJ>& fases, int f,
                          int k);

// Every stage block, the limit-state models and the stage table; ends with the status texts " "
// (current action) and "Preproceso acabado" (step). Needs ModeloTableroBJ::proceso.
void escribe_fases_modelo_bj(const ModeloTableroBJ& modelo);
