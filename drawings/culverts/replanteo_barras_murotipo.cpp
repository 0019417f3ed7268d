#include "drawings/culverts/replanteo_barras_murotipo.hpp"

#include <string>

#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "drawings/detailing/replanteo_barras.hpp"

void genera_replanteo_barras_murotipo(const datos_muros_ARMADURA_prefabricado& armadura, int n) {
  OpcionesReplanteo opciones;
  opciones.aviso_temporal = "File access error; Asignando Archivo .aux";
  opciones.posicion_recubrimiento_alto = 20;
  opciones.recubrimiento_alto = armadura.recubrimiento_2;
  // The final line of a tramo takes its sides the other way round and turns its back directions
  // by -180; its segment directions and those of polar steps are kept to whole degrees.
  opciones.final_con_lado_invertido = true;
  opciones.decimales_direccion_final = 0;
  opciones.decimales_direccion_polar = 0;
  // Segment slopes stay in thousandths, as the chain's slope helper gives them: whole numbers
  // would take a 1:2 leg for a level one and lose the cover along it. The last slopes carry over
  // from one line to the next.
  opciones.pendientes_arrastradas = true;
  opciones.ignora_posicion_final = true;
  opciones.empate_coordenadas = Empate::AlPar;
  // Side "-" (and "+" on a final line) takes the bisector opposite to the "+" one at every
  // vertex, so that the whole bar keeps to one side of its line: the other formula for that side
  // agrees with it only where the segment after the vertex runs along x, and elsewhere sends
  // corners to the wrong side (a bar that crosses its own line).
  opciones.menos_con_media_girada = false;
  genera_replanteo_barras(BaseObra + "Med" + std::to_string(n), armadura.recubrimiento_1, opciones);
}
