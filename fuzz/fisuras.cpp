// Fuzz target of the crack-test file reader (lee_ensayo_fisuracion): the input is test 1 of a
// database in the entry folder. A test read must hold its bar counts within their bounds and one
// value of each kind per load step; the steel area and the effective ratio, which work on the
// counts, are then evaluated.

#include <cstddef>
#include <cstdint>
#include <string>

#include "cracks/lectura_ensayos.hpp"
#include "cracks/modelos_crack.hpp"
#include "fuzz/ayuda_fuzz.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
  fuzz::prepara_entrada();
  cracks::reinicia_lectura_ensayos();
  fuzz::escribe_entrada("Ensayo-No.1.DBF", datos, n);

  cracks::TEnsayoCrack e;
  e.NumeroEnsayo = 1;
  bool leido = false;
  fuzz::como_peticion([&] {
    cracks::lee_ensayo_fisuracion(e, fuzz::sistema_entrada() + "\\");
    leido = true;
  });
  if (!leido) return 0;

  for (const int cuenta : {e.nBarras, e.nCapas, e.nBarrasCapa})
    if (cuenta < 0 || cuenta > cracks::kMaximoBarrasEnsayo)
      fuzz::falla("cuenta de barras fuera de rango: " + std::to_string(cuenta));
  if (e.Wm.size() != e.Sigma.size() || e.Sm.size() != e.Sigma.size() ||
      e.Wmax.size() != e.Sigma.size())
    fuzz::falla("los escalones no tienen un valor de cada clase");
  fuzz::como_peticion([&] {
    (void)cracks::AreaAcero(e);
    (void)cracks::CuantiaEficazEckfeldt(e);
  });
  return 0;
}
