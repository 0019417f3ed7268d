// Fuzz target of the underpass program's data and point files: the input is the job's data file
// "obra" (no extension), read block by block as the reading step does (plan axes, borders,
// vertical alignments, box data), each block a request of its own; then the vertical listing and
// the interval listing, which step along the borders' chainages; then the same bytes as the
// hand-edited point file "obra.rc1-manual". A count read must stay within its table.

#include <cstddef>
#include <cstdint>
#include <string>

#include "drawings/culverts/alzado_paso_inferior.hpp"
#include "drawings/culverts/datos_paso_inferior.hpp"
#include "drawings/culverts/lectura_paso_inferior.hpp"
#include "fuzz/ayuda_fuzz.hpp"

using namespace paso_inferior;

namespace {

void dentro_pi(const char* que, std::int32_t n, int maximo) {
  if (n > maximo) fuzz::falla(std::string(que) + " = " + std::to_string(n));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
  fuzz::prepara_entrada();
  fuzz::escribe_entrada("obra", datos, n);
  const std::string carpeta = fuzz::sistema_entrada();

  for (const char* clave : {"**DEF_EJES_PLANTA_SUP", "**DEF_EJES_PLANTA_INF"}) {
    TEjesPlantaPi ejes;
    std::int32_t num = 0;
    fuzz::como_peticion([&] { lee_ejes_planta_pi(clave, "obra", carpeta, ejes, num); });
    dentro_pi("número de ejes", num, kMaxEjesPi);
    for (int k = 1; k <= num && k <= kMaxEjesPi; ++k) {
      dentro_pi("número de elementos", ejes[k].num_elementos, kMaxElementosPi);
      dentro_pi("número de líneas", ejes[k].num_lineas, kMaxLineasPi);
    }
  }
  for (const char* clave : {"**DEF_BORDE_DERECHO", "**DEF_BORDE_IZQUIERDO"}) {
    tabla_bordes bordes;
    fuzz::como_peticion([&] { lee_bordes_pi(clave, "obra", carpeta, bordes); });
    dentro_pi("número de filas", bordes.num_filas, kMaxFilasBordePi);
  }
  for (const char* clave : {"**TRAZADO_ALZADO_SUP", "**TRAZADO_ALZADO_INF"}) {
    TEjesAlzadoPi ejes;
    std::int32_t num = 0;
    fuzz::como_peticion([&] { lee_ejes_alzado_pi(clave, "obra", carpeta, ejes, num); });
    dentro_pi("número de alineaciones", num, kMaxEjesPi);
    for (int k = 1; k <= num && k <= kMaxEjesPi; ++k) {
      dentro_pi("número de vértices", ejes[k].num_vertices, kMaxVerticesPi);
      dentro_pi("peraltes izquierdos", ejes[k].num_peralte_izq, kMaxPeraltesPi);
      dentro_pi("peraltes derechos", ejes[k].num_peralte_der, kMaxPeraltesPi);
    }
  }
  {
    datos_cajon cajon;
    fuzz::como_peticion([&] { lee_geometria_cajon_pi("obra", carpeta, cajon); });
  }
  fuzz::como_peticion([&] { genera_listado_alzado_pi("obra", carpeta); });
  fuzz::como_peticion([&] { genera_listado_intervalo_pi("obra", carpeta, kIntervaloListadoPi); });

  fuzz::escribe_entrada("obra.rc1-manual", datos, n);
  TPuntosPi central, derecho, izquierdo;
  std::int32_t puntos = 0;
  fuzz::como_peticion([&] {
    lee_rc1_manual_pi("obra", carpeta, "rc1-manual", central, derecho, izquierdo, puntos);
  });
  dentro_pi("número de puntos", puntos, kMaxPuntosPi);
  return 0;
}
