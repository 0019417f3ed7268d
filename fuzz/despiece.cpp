// Fuzz target of the detailing chain's bar files: the input is the bar-definition file
// "obraMed1.tMp1" of structure 1, set out (genera_replanteo_estribo, cover 0.05 m) into
// "obraMed1.tmp" and cut into the schedule "obraMed1.des" (genera_despiece_des); then the same
// bytes are the setting-out file "obraMed2.tmp" of structure 2, cut likewise. The project's
// anchorage and bend tables and the materials stand beside it, fixed.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/lstcondp.hpp"
#include "drawings/detailing/despiece_barras.hpp"
#include "drawings/detailing/replanteo_barras.hpp"
#include "fuzz/ayuda_fuzz.hpp"

namespace {

constexpr std::string_view kTablasDespiece =
    "**DATOS_PUENTE\r\nfuzz\r\n**ANCLAJES_TOLVEX\r\n250\r\n8 0.33 0.47\r\n10 0.41 0.58\r\n"
    "12 0.49 0.70\r\n16 0.65 0.93\r\n20 0.81 1.16\r\n25 1.01 1.44\r\n300\r\n8 0.29 0.42\r\n"
    "10 0.37 0.52\r\n12 0.44 0.63\r\n16 0.58 0.83\r\n20 0.73 1.04\r\n25 0.91 1.30\r\n"
    "**DOBLADO_TOLVEX\r\n8 0.032\r\n10 0.040\r\n12 0.048\r\n16 0.064\r\n20 0.140\r\n"
    "25 0.175\r\n**FIN\r\n";
constexpr std::string_view kPuntosDespiece =
    "**CARACTERISTICAS_MATERIALES\r\nHA EST HA CIM ACERO\r\n1 300 300 250\r\n5100\r\n"
    "**RECUBRIMIENTO\r\n0.05\r\n**FIN\r\n";

std::string escribe_texto(std::string_view nombre, std::string_view texto) {
  return fuzz::escribe_entrada(nombre, reinterpret_cast<const std::uint8_t*>(texto.data()),
                               texto.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
  fuzz::prepara_entrada();
  ArchivoCpa = escribe_texto("obra.cpa", kTablasDespiece);
  ArchivoDatos = escribe_texto("obra.dat", kPuntosDespiece);
  BaseObra = fuzz::sistema_entrada("obra");

  fuzz::escribe_entrada("obraMed1.tMp1", datos, n);
  TArmadurasEstribos armaduras;
  for (int i = 1; i <= 10; ++i) armaduras[i].recubrimiento = 0.05;
  fuzz::como_peticion([&] { genera_replanteo_estribo(1, armaduras); });
  fuzz::como_peticion([] { genera_despiece_des(1); });

  fuzz::escribe_entrada("obraMed2.tmp", datos, n);
  fuzz::como_peticion([] { genera_despiece_des(2); });
  return 0;
}
