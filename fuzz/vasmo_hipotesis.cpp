// Fuzz target of the load hypothesis readers: the input is hypothesis 1 of a job, "<job>1.hip",
// over a fixed model of ten nodes, four bars, two supports (nodes 1 and 10) and eight load types,
// with a reaction file so that a lowered support constant releases a reaction. It is read by the
// step rebuild (lee_hipotesis_carga_calculo), whose loads are negated and written as the
// accumulated file, and then as the current hypothesis alone (lee_hipotesis_carga_vmr).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/lstcondp.hpp"
#include "fuzz/ayuda_fuzz.hpp"
#include "vasmo/engine/hipotesis_vasmo.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"

namespace {

constexpr std::string_view kReacciones =
    "Reacciones\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12\r\n13\r\n14\r\n15\r\n"
    "16\r\nTiempo: 10 dias\r\n         1      0.00      1.00      0.00\r\n"
    "        10      0.00      3.50      0.00\r\n\r\n\r\nTiempo: 20 dias\r\n"
    "         1      0.00      2.00      0.00\r\n        10      0.00      1.50      0.00\r\n"
    "\r\n\r\n";

void modelo_hipotesis() {
  reinicia_modelo_vasmo();
  NumNudos = 10;
  NumBarras = 4;
  NumSecciones = kSeccionesPorBarra * NumBarras;
  NumApoyos = 2;
  Apoyos[1] = apoyo_vasmo{1, 1e20, 1e20, 1e20};
  Apoyos[2] = apoyo_vasmo{10, 1e20, 1e20, 0.0};
  NumCargasTipo = 8;
  for (int t = 1; t <= NumCargasTipo; ++t) {
    CargasTipo[t].tipo = t == 3 ? 20 : t;
    for (int v = 1; v <= 4; ++v) CargasTipo[t].valores[v] = t + 0.25 * v;
  }
  NumHipotesis = 1;
  Hipotesis[1][1] = 28.0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
  fuzz::prepara_entrada();
  modelo_hipotesis();
  fuzz::escribe_entrada("obra.rea", reinterpret_cast<const std::uint8_t*>(kReacciones.data()),
                        kReacciones.size());
  fuzz::escribe_entrada("obra1.hip", datos, n);
  TituloObra = fuzz::sistema_entrada("obra");

  fuzz::como_peticion([] {
    lee_hipotesis_carga_calculo(1);
    invierte_signo_cargas();
    escribe_hipotesis_acumulada("996");
  });
  modelo_hipotesis();
  fuzz::como_peticion([] { lee_hipotesis_carga_vmr(1, TituloObra); });
  reinicia_modelo_vasmo();
  return 0;
}
