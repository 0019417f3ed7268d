// Fuzz target of the walls data readers (walls/datos_muros.hpp): the input is the project data file.
// The project values are read, then for the first walls and for a wall far beyond any file (whose
// lines lie past the end, which must end the request, not run the skip for ever) every per-wall
// block, and the footing geometry of each terrain type the walls name. A wall read must leave its
// counts and numbers within the model's tables.

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/lstcondp.hpp"
#include "common/texto.hpp"
#include "fuzz/ayuda_fuzz.hpp"
#include "walls/datos_muros.hpp"

namespace {

// Walls read of one input besides the far one.
constexpr int kMaxMurosLeidos = 3;
constexpr int kMuroLejano = INT_MAX;

void comprueba_muro(int n) {
  using namespace walls;
  if (Muro.num_terrenos < 0 || Muro.num_terrenos > kMaxTerrenosMuro)
    fuzz::falla("el muro " + entero_a_texto(n) + " tiene " + entero_a_texto(Muro.num_terrenos) +
                " terrenos");
  for (const identificacion_eje* e : {&Muro.eje_superior, &Muro.eje_inferior})
    if (e->eje != 0 && (e->eje < 1 || e->eje > kMaxEjesPlanta))
      fuzz::falla("el muro " + entero_a_texto(n) + " nombra el eje " + entero_a_texto(e->eje));
}

void lee_muro(int n) {
  using namespace walls;
  Muro = DatosMuro{};
  fuzz::como_peticion([&] { lee_identificacion_ejes(n); });
  fuzz::como_peticion([&] { lee_sc_coronacion_muro(n); });
  fuzz::como_peticion([&] { lee_tipo_muro(n); });
  fuzz::como_peticion([&] { lee_prof_cuneta(n); });
  fuzz::como_peticion([&] { lee_definicion_terrenos(n); });
  comprueba_muro(n);
  for (int j = 1; j <= Muro.num_terrenos; ++j) {
    const int k = Muro.tipo_terreno[j];
    fuzz::como_peticion([&] { lee_geometria_muros_m(k); });
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
  using namespace walls;
  fuzz::prepara_entrada();
  reinicia_datos_muros();
  ArchivoDatos = fuzz::escribe_entrada("obra.CPA", datos, n);

  fuzz::como_peticion(lee_numero_muros);
  if (ObraMuros.numero_muros < 0)
    fuzz::falla("número de muros " + entero_a_texto(ObraMuros.numero_muros));
  fuzz::como_peticion(lee_coeficientes_materiales_muros);
  fuzz::como_peticion(lee_incremento_altura_muros);
  fuzz::como_peticion(lee_bermas);
  fuzz::como_peticion(lee_altura_minima_muro);
  fuzz::como_peticion(lee_talud_tierras_muro);
  fuzz::como_peticion(lee_resguardos_muro);

  const int muros = std::clamp(ObraMuros.numero_muros, 1, kMaxMurosLeidos);
  for (int m = 1; m <= muros; ++m) lee_muro(m);
  lee_muro(kMuroLejano);
  fuzz::como_peticion([] { lee_geometria_muros_m(kMuroLejano); });
  return 0;
}
