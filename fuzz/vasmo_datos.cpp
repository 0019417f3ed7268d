// Fuzz target of the analysis data file reader lee_datos_vmr followed by the model-size check: the
// input is the job's "<job>.VMR", read beside a fixed structure file of two bars (the tests'
// continuous beam), so that the blocks that depend on the structure (hypothesis times, bar
// sections and the passages of the families through them) have a model to work on. A data file
// read without ending the request must leave one section record per bar section and one
// section-type record per type counted.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/lstcondp.hpp"
#include "common/texto.hpp"
#include "fuzz/ayuda_fuzz.hpp"
#include "vasmo/engine/lectura_vmr.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"

namespace {

constexpr std::string_view kEstructura =
    "**OBRAV3.0\r\nViga\r\nLaboratorio\r\nPropiedad\r\n13/12/2026\r\n3      nNudos\r\n"
    "2      nBarras\r\n2      nApoyos\r\n1      nCargasTipo\r\n1      nSeccionesIntermedias\r\n"
    "2      nHipotesis\r\n**COOR\r\n0\r\n0\r\n10\r\n0\r\n20\r\n0\r\n**BARRAS\r\n1\r\n2\r\n"
    "0 1000000\r\n2\r\n3\r\n0 1000000\r\n**CARGASTIPO\r\n4\r\n-2.5\r\n0\r\n0\r\n0\r\n"
    "**COACCIONES\r\n1\r\n1E10\r\n1E10\r\n0\r\n3\r\n0\r\n1E10\r\n0\r\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
  fuzz::prepara_entrada();
  reinicia_modelo_vasmo();
  fuzz::escribe_entrada("obra.MTA", reinterpret_cast<const std::uint8_t*>(kEstructura.data()),
                        kEstructura.size());
  ArchivoVmr = fuzz::escribe_entrada("obra.VMR", datos, n);
  TituloObra = fuzz::sistema_entrada("obra");

  bool leido = false;
  fuzz::como_peticion([&] {
    lee_datos_vmr(TituloObra);
    comprueba_dimensiones_modelo();
    leido = true;
  });
  if (leido) {
    if (SeccionesBarra.size() != static_cast<std::size_t>(kSeccionesPorBarra * NumBarras))
      fuzz::falla(entero_a_texto(static_cast<long long>(SeccionesBarra.size())) +
                  " secciones de barra para " + entero_a_texto(NumBarras) + " barras");
    if (SeccionesTipo.size() != static_cast<std::size_t>(NumSeccionesTipo))
      fuzz::falla(entero_a_texto(static_cast<long long>(SeccionesTipo.size())) +
                  " secciones tipo leídas de " + entero_a_texto(NumSeccionesTipo));
  }
  reinicia_modelo_vasmo();
  return 0;
}
