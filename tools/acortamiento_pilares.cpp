/*
 * Turns the texts of a column's data into numbers and lists the casting times of its storeys.
 */
#include "tools/acortamiento_pilares.hpp"

#include "common/lectura_numeros.hpp"

namespace tools {

bool lee_datos_pilar_altura(TPilarAltura& pilar, const std::string& plantas,
                            const std::string& numero_pilar, const std::string& intervalo_forjados,
                            const std::string& intervalo_pilar_forjado) {
  // Separate flags let the later reads run, and show their messages, after an earlier one fails.
  bool ok1 = false, ok2 = false, ok3 = false, ok4 = false;
  lee_entero_aviso(plantas, pilar.numero_plantas, kErrorNumeroPlantasPilar, ok1);
  lee_entero_aviso(numero_pilar, pilar.numero_pilar, kErrorNumeroPilar, ok2);
  lee_real_aviso(intervalo_forjados, pilar.intervalo_forjados, kErrorIntervaloForjados, ok3);
  lee_real_aviso(intervalo_pilar_forjado, pilar.intervalo_pilar_forjado,
                 kErrorIntervaloPilarForjado, ok4);
  return ok1 && ok2 && ok3 && ok4;
}

std::vector<double> tiempos_hormigonado_plantas(int plantas, double delta_t, double t0) {
  std::vector<double> tiempos;
  // With delta_t = 7 and t0 = 3, three storeys give 3, 10 and 17.
  for (int i = 1; i <= plantas; ++i) tiempos.push_back((i - 1) * delta_t + t0);
  return tiempos;
}

}  // namespace tools
