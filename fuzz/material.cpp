// Fuzz target of the material file readers: the materials object's reader (with its header log
// and without), the procedural reader of the older programs and the section engine's reader, all
// on the same file; then the law read is evaluated and adjusted to a thickness, which walks every
// point and the thickness table the reader accepted.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "fuzz/ayuda_fuzz.hpp"
#include "section/ayudas_motor.hpp"
#include "section/materiales.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
  fuzz::prepara_entrada();
  fuzz::escribe_entrada("L.MAT", datos, n);
  const std::string carpeta = fuzz::sistema_entrada();

  for (const char* log : {"RUd.log", ""}) {
    auto m = std::make_unique<TMateriales>();
    m->carpeta = carpeta;
    m->archivo_log = log;
    m->leyes[1].nombre = "L";
    bool leida = false;
    fuzz::como_peticion([&] {
      m->LeeMaterial(1);
      leida = true;
    });
    if (!leida) continue;
    for (double e : {-0.0035, -0.002, -1e-6, 0.0, 1e-6, 0.002, 0.01, 1.0})
      fuzz::como_peticion([&] { interpola_tabla_lineal(*m, 1, e); });
    fuzz::como_peticion([&] { m->AjustaLeyEspesor(1, 0.02); });
  }

  auto ley = std::make_unique<ecuacion_constitutiva>();
  fuzz::como_peticion([&] { lee_material_procedural(carpeta, "L.MAT", *ley); });
  auto ley_motor = std::make_unique<ecuacion_constitutiva>();
  fuzz::como_peticion([&] { lee_material_qvdc(carpeta, "L.MAT", *ley_motor); });
  return 0;
}
