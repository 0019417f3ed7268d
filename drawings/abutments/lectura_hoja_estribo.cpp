/*
 * Converts record texts to numbers, one function throwing on bad text and the other returning
 * false, and writes a sheet's progress messages and flat DXF lines.
 */
#include "drawings/abutments/lectura_hoja_estribo.hpp"

#include <cmath>

#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "dxf/entidades_dxf.hpp"
#include "drawings/shell/menu_planos.hpp"

double lee_real_hoja(const std::string& texto, const std::string& nombre) {
  double v = 0.0;
  if (!convierte_real(recorta(texto), v) || !std::isfinite(v))
    throw DatoHojaNoValido{nombre + " no es un número (" + texto + ")"};
  return v;
}

bool es_cuenta_hoja(const std::string& texto, double& v) {
  // Zero and negatives pass too: -3 is accepted, while 2.5 fails because its floor is 2.
  return convierte_real(recorta(texto), v) && v == std::floor(v) && std::fabs(v) <= 1.0e6;
}

void anuncia_punto_hoja(int n) { escribe_mensaje_menu("Procesando:Ptos[" + entero_a_texto(n) + "]"); }

void TrazoHoja::linea(double x1, double y1, double x2, double y2) {
  escribe_linea_dxf(hoja.entidades, hoja.atributos, x1, y1, 0.0, x2, y2, 0.0);
}
