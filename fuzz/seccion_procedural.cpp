// Fuzz target of the two procedural section readers: the older programs' reader and the section
// engine's twin, on the same file. The laws they name come from the project folder's MATERIALES.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "fuzz/ayuda_fuzz.hpp"
#include "section/lectura_seccion.hpp"
#include "section/registros.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
  fuzz::prepara_entrada();
  reinicia_lectura_seccion();
  fuzz::escribe_entrada("S.sec", datos, n);
  const std::string carpeta = fuzz::sistema_entrada();
  const std::string materiales = fuzz::sistema_proyecto("MATERIALES");

  {
    auto sec = std::make_unique<seccion>();
    auto leyes = std::make_unique<ecuaciones>();
    fuzz::como_peticion([&] { lee_seccion_y_materiales(carpeta, materiales, "S", *sec, *leyes); });
  }
  {
    auto sec = std::make_unique<seccion>();
    auto leyes = std::make_unique<ecuaciones>();
    fuzz::como_peticion(
        [&] { lee_seccion_y_materiales_qvdc(carpeta, materiales, "S", *sec, *leyes); });
  }
  return 0;
}
