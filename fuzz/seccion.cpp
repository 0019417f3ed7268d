// Fuzz target of the section object's reader TSeccion::LeeArchivoSec: the file as given, with the
// abscissas kept and one part inactive, and centred with an inactive list and the laws adjusted to
// the plate thicknesses. The laws it names come from the project folder's MATERIALES.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "fuzz/ayuda_fuzz.hpp"
#include "section/lectura_seccion.hpp"
#include "section/seccion.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
  fuzz::prepara_entrada();
  reinicia_lectura_seccion();
  fuzz::escribe_entrada("S.sec", datos, n);

  struct Lectura {
    bool conserva_abscisas;
    bool centrar;
    const char* inactivas;
    bool ajustar_espesores;
  };
  for (const Lectura& l : {Lectura{false, false, "", false}, Lectura{true, false, "1", false},
                           Lectura{false, true, "2,3", true}}) {
    ConservaAbscisas = l.conserva_abscisas;
    auto s = std::make_unique<TSeccion>();
    s->carpeta_seccion = fuzz::sistema_entrada();
    s->nombre_archivo = std::string("S");
    s->materiales.carpeta = fuzz::sistema_proyecto("MATERIALES");
    fuzz::como_peticion(
        [&] { s->LeeArchivoSec(l.centrar, l.inactivas, false, l.ajustar_espesores); });
  }
  reinicia_lectura_seccion();
  return 0;
}
