#pragma once
// The opening that the runs drawing the passive reinforcement share (the reinforcement program and
// the reinforcement plan program), after their counts are read: one routine, so that both start
// from the same checks, records and entries.

#include "drawings/decks/datos_tablero.hpp"
#include "drawings/decks/programas_tablero.hpp"
#include "drawings/shell/ayudas_planos.hpp"
#include "dxf/entidades_dxf.hpp"

// In this order: the checks of the typology and situation blocks (their findings to the memo; the
// run goes on); the drawing records set up (attributes, extremes, symbols); the two entry counts
// and the typology count held to their tables (80, 25, 20: a count past its table ends the run
// before a record is touched); the stirrup tables cleared; the intermediate entries, the diaphragm
// entries (when there are any) and the typologies of limites.lineas_tipologia bar lines read
// (limites.tipologias becomes the count read).
void abre_armadura_programa_tablero(LimitesArmaduraProgramaTablero& limites,
                                    Reg_ArmaduraPasivaTransversal& armadura, Reg_ListaBarras& lista,
                                    Reg_AtribDXF& atributos, Reg_ExtremosDibujo& extremos,
                                    Reg_Simbolos& simbolos);
