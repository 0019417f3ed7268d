// Fuzz target of the torsion constant of a section file (section/torsion_seccion.hpp), which the
// frame reader asks of every section a bar names: the file read as that reader reads it (laws from
// the project folder's MATERIALES), then its constant. The solver's bounds must end every input;
// a value must be a finite positive number, and a refusal of the solver must name the file.

#include "section/torsion_seccion.hpp"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "common/errores.hpp"
#include "common/ruta.hpp"
#include "fuzz/ayuda_fuzz.hpp"
#include "section/lectura_seccion.hpp"
#include "section/seccion.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
  fuzz::prepara_entrada();
  reinicia_lectura_seccion();
  reinicia_torsion_seccion();  // every input is solved, none answered from the kept values
  fuzz::escribe_entrada("S.sec", datos, n);

  auto s = std::make_unique<TSeccion>();
  s->carpeta_seccion = fuzz::sistema_entrada();
  s->nombre_archivo = std::string("S.sec");
  s->materiales.carpeta = fuzz::sistema_proyecto("MATERIALES");
  fuzz::como_peticion([&] {
    s->LeeArchivoSec(false, "", false, false);
    double J = 0.0;
    try {
      J = s->CalculaConstanteTorsion();
    } catch (const ErrorCalculo& e) {
      const std::string texto = e.what();
      if (texto.starts_with("No se ha podido calcular la constante de torsión") &&
          texto.find(ruta_pantalla(s->ArchivoSeccion())) == std::string::npos)
        fuzz::falla("el mensaje no nombra el archivo de la sección: " + texto);
      throw;
    }
    if (!(std::isfinite(J) && J > 0.0))
      fuzz::falla("constante de torsión que no es un número positivo: " + std::to_string(J));
  });
  reinicia_torsion_seccion();
  reinicia_lectura_seccion();
  return 0;
}
