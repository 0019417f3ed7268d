// Fuzz target of the composite section readers and the section engine they feed: the input is a
// data file holding section blocks "*SEC_MIX_<n>"; sections 1 and 2 are read by the deck's reader
// (lee_seccion_mixta_tipo) and by the check engine's (lee_seccion_mixta_tipo_calculo, with the
// materials of a fixed data file), and a section read whole goes through the properties of the
// whole section, of its compressed zone and of the drawing, and the resultants of a strain plane.
// A section read must keep its part count within the record.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "bridges/composite/comprobaciones/resultados_vasmo.hpp"
#include "bridges/composite/leyes_seccion_mixta.hpp"
#include "bridges/composite/modelo_tablero.hpp"
#include "bridges/composite/propiedades_seccion_mixta.hpp"
#include "bridges/composite/propiedades_tablero.hpp"
#include "bridges/composite/seccion_mixta.hpp"
#include "common/lstcondp.hpp"
#include "common/texto.hpp"
#include "fuzz/ayuda_fuzz.hpp"

namespace {

constexpr std::string_view kMateriales =
    "Obra\r\n**CARACTERISTICAS_MATERIALES\r\n1.35 1.5\r\n1 350 300 250 1.5\r\n5100 1.15 2100000\r\n"
    "19000 1.15 1950000\r\n3550 1.1 2100000\r\n\r\n300\r\n";

void calcula(seccion_mixta& s) {
  if (s.n_partes < 0 || s.n_partes > kMaxPartesSeccionMixta)
    fuzz::falla("número de partes " + entero_a_texto(s.n_partes) + " fuera del registro");
  fuzz::como_peticion([&] { calcula_propiedades_seccion_mixta(s, false, 0.0, 0.0); });
  fuzz::como_peticion([&] { calcula_propiedades_seccion_mixta(s, true, 1e-5, -1e-4); });
  fuzz::como_peticion([&] { calcula_propiedades_seccion_dibujo(s, true, 1e-5, -1e-4); });
  fuzz::como_peticion([&] { calcula_esfuerzos_seccion(s, -1e-4, 1e-5); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
  fuzz::prepara_entrada();
  reinicia_modelo_tablero();
  FyAcero = 3550.0;
  GammaAcero = 1.1;
  ModuloAcero = 2100000.0;
  FckHormigon = 350.0;
  GammaHormigon = 1.5;
  FykArmadura = 5100.0;
  GammaArmadura = 1.15;
  FpkPretensado = 19000.0;
  GammaPretensado = 1.15;
  ModuloPretensado = 1950000.0;
  ModeloEc = 1;
  const std::string archivo = fuzz::escribe_entrada("SECCIONES.MIX", datos, n);
  ArchivoDatos = fuzz::escribe_entrada(
      "obra.CPA", reinterpret_cast<const std::uint8_t*>(kMateriales.data()), kMateriales.size());
  for (int numero : {1, 2}) {
    seccion_mixta s;
    bool leida = false;
    fuzz::como_peticion([&] {
      lee_seccion_mixta_tipo(archivo, s, numero);
      leida = true;
    });
    if (leida) calcula(s);
    seccion_mixta c;
    leida = false;
    fuzz::como_peticion([&] {
      lee_seccion_mixta_tipo_calculo(archivo, c, numero, 2.0);
      leida = true;
    });
    if (leida) calcula(c);
  }
  reinicia_modelo_tablero();
  return 0;
}
