// Fuzz target of the structure file reader lee_estructura_mta: the input is the job's "<job>.MTA".
// A file read without ending the request must leave every count within its table and three bar
// sections per bar, pass the model-size check, and give the coordinates of its first sections and
// of its last one (lee_estructura_mta_grafico, which reads the file again).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/texto.hpp"
#include "fuzz/ayuda_fuzz.hpp"
#include "vasmo/engine/lectura_mta.hpp"
#include "vasmo/engine/lectura_vmr.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
  fuzz::prepara_entrada();
  reinicia_modelo_vasmo();
  const std::string ruta = fuzz::escribe_entrada("obra.MTA", datos, n);
  const std::string base = fuzz::sistema_entrada("obra");

  bool leida = false;
  fuzz::como_peticion([&] {
    lee_estructura_mta(ruta);
    leida = true;
  });
  if (leida) {
    const bool dentro = NumNudos >= 0 && NumNudos <= kMaxNudosVasmo && NumBarras >= 0 &&
                        NumBarras <= kMaxBarrasVasmo && NumApoyos >= 0 &&
                        NumApoyos <= kMaxApoyosVasmo && NumCargasTipo >= 0 &&
                        NumCargasTipo <= kMaxCargasTipo && NumHipotesis >= 0 &&
                        NumHipotesis <= kMaxHipotesisVasmo;
    if (!dentro || NumSecciones != kSeccionesPorBarra * NumBarras)
      fuzz::falla("cuentas fuera de las tablas: " + entero_a_texto(NumNudos) + " nudos, " +
                  entero_a_texto(NumBarras) + " barras, " + entero_a_texto(NumSecciones) +
                  " secciones, " + entero_a_texto(NumApoyos) + " apoyos, " +
                  entero_a_texto(NumCargasTipo) + " cargas tipo, " +
                  entero_a_texto(NumHipotesis) + " hipótesis");
    fuzz::como_peticion(comprueba_dimensiones_modelo);
    const int secciones = NumSecciones;
    for (int s = 1; s <= std::min(secciones, 3); ++s) {
      double x = 0.0;
      double y = 0.0;
      fuzz::como_peticion([&] { lee_estructura_mta_grafico(base, s, x, y); });
    }
    if (secciones > 3) {
      double x = 0.0;
      double y = 0.0;
      fuzz::como_peticion([&] { lee_estructura_mta_grafico(base, secciones, x, y); });
    }
  }
  reinicia_modelo_vasmo();
  return 0;
}
