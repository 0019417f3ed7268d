#include "joints/lineas_rotura.hpp"

namespace joints {

double recoge_filas_cargadas(const MatrizFilas&) { return 0; }
double desplazamiento_virtual_triangular(double, double, double, double, double) { return 0; }
double desplazamiento_virtual_meseta(double, double, double, double) { return 0; }
double trabajo_interno_lineas(int, int, double, double, double, double, double, double, double,
                              double) {
  return 0;
}
double calcula_z_caracteristica_tr(int, const MatrizFilas&, int, int, double, double, double,
                                   double, double, double) {
  return 0;
}
double calcula_z_caracteristica_ch(int, const MatrizFilas&, int, int, double, double, double,
                                   double, double, double) {
  return 0;
}
int redondea_entero_abajo(double) { return 0; }

double TL_Elementos::SUMK(bool) const { return 0; }
double TL_Elementos::SUMWext(const MatrizFilas&, const std::string&) const { return 0; }

}  // namespace joints
