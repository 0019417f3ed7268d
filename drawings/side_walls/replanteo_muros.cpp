#include "drawings/side_walls/replanteo_muros.hpp"

#include <string>

#include "common/lstcondp.hpp"
#include "drawings/detailing/replanteo_barras.hpp"

void genera_replanteo_barras_muroest(int& n, MURO_armadura& armadura) {
  // The entry of a wall outside 1..50 does not exist: nothing to set out.
  if (n < 1 || n > kMaxMurosEstribo) return;
  double d = armadura.armadura[n].recubrimiento;
  if (d == 0.0) d = 0.05;
  OpcionesReplanteo opciones;
  opciones.progreso_1 = "#3";
  opciones.progreso_2 = "#51";
  opciones.abre_con_planos = true;
  opciones.aviso_temporal = "File access error; Asignando Archivo .aux";
  // Side "-" takes the opposite of the "+" bisector at every vertex, as the type walls do: the
  // mid-direction rule for "-" (menos_con_media_girada, once set here) agrees with it only where
  // the segment after the vertex runs along x, and elsewhere sets a corner on the "+" side, so
  // that the bar crosses its own line.
  opciones.menos_con_media_girada = false;
  opciones.paso_polar_final_cierra = true;
  opciones.final_con_lado_invertido = true;
  genera_replanteo_barras(BaseObra + "Med" + std::to_string(n), d, opciones);
}
