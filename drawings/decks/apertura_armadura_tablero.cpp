// The opening of the reinforcement programs' runs.

#include "drawings/decks/apertura_armadura_tablero.hpp"

#include "drawings/decks/archivos_tablero.hpp"
#include "drawings/decks/reinforcement/comprobaciones_armadura_tablero.hpp"
#include "drawings/decks/reinforcement/lectura_armadura_tablero.hpp"
#include "drawings/decks/reinforcement/listas_barras_tablero.hpp"

// Checks the job's input blocks, then sets up the drawing records, then clears and fills the
// reinforcement tables. The order matters: the three counts in l serve as clearing bounds in
// limpia_tablas_estribo, so they are compared with the table sizes first, and the reads follow the
// clearing so that nothing from an earlier run stays behind the new entries.
void abre_armadura_programa_tablero(LimitesArmaduraProgramaTablero& l,
                                    Reg_ArmaduraPasivaTransversal& armadura, Reg_ListaBarras& lista,
                                    Reg_AtribDXF& atributos, Reg_ExtremosDibujo& extremos,
                                    Reg_Simbolos& simbolos) {
  // The flag is false for typology 0 alone, the one dibuja_alzado_armadura_tablero draws with
  // voids.
  comprueba_tipologia_secc_transversal(l.tipologia != 0);
  comprueba_situacion_secc_transversal();
  comprueba_situacion_secc_riostra();
  inicializa_atributos_tablero(atributos);
  inicializa_extremos_dibujo(extremos);
  inicializa_simbolos_tablero(simbolos);
  // Entry counts past their tables are refused before the record is touched.
  comprueba_limite_tablero(kCabeceraSituacionTransversal, l.familias_intermedias,
                           kMaxFamiliasIntermedias);
  comprueba_limite_tablero(kCabeceraSituacionRiostra, l.familias_riostra, kMaxFamiliasRiostra);
  comprueba_limite_tablero(kCabeceraTipologiaTransversal, l.tipologias, kMaxTipologiasArmadura);
  limpia_tablas_estribo(armadura, l.familias_intermedias, l.familias_riostra, l.tipologias);
  libera_lista_barras(lista);
  lee_situacion_secc_int(armadura);
  if (l.familias_riostra != 0) lee_situacion_secc_riostra(armadura);
  lee_tipologia_secc_transversal(l.lineas_tipologia, l.tipologias, armadura);
}
