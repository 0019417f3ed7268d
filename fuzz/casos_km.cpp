// Fuzz target of the composite deck's load-case and combination readers: the input is the
// project's load-case file (ArchivoCpa, and the data file as well, for the readers that look
// for their blocks there): the fifteen load cases, the eigenvalue count and the combination blocks
// (lee_hipotesis_combinaciones_modos, which also writes the ".&&&" factor file), the check, service
// and special combination sets, the shear-stress factors and the four conditions of the built-in
// sets. Every combination set read must keep its count within its table.

#include <cstddef>
#include <cstdint>
#include <string>

#include "bridges/composite/combinaciones_km.hpp"
#include "bridges/composite/lectores_combinaciones.hpp"
#include "bridges/composite/lectores_tablero.hpp"
#include "bridges/composite/modelo_tablero.hpp"
#include "common/lstcondp.hpp"
#include "common/texto.hpp"
#include "fuzz/ayuda_fuzz.hpp"

namespace {

void comprueba(const combinaciones_tablero& c, const char* nombre) {
  if (c.numero < 0 || c.numero > kMaxCombinacionesTablero)
    fuzz::falla(std::string(nombre) + ": " + entero_a_texto(c.numero) + " combinaciones");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
  fuzz::prepara_entrada();
  reinicia_modelo_tablero();
  CarpetaProyecto = fuzz::sistema_entrada() + "\\";
  NombreObra = "obra";
  BaseObra = fuzz::sistema_entrada("obra");
  ArchivoCpa = fuzz::escribe_entrada("hipotesis.CPA", datos, n);
  ArchivoDatos = ArchivoCpa;

  fuzz::como_peticion([] { lee_hipotesis_combinaciones_modos(); });
  fuzz::como_peticion([] { lee_materiales_elu_els_zevu(CabecerasHipotesisTablero); });
  fuzz::como_peticion([] { lee_combinaciones_comprobacion_zevu(); });
  fuzz::como_peticion([] { lee_combinaciones_servicio_mx_zevu(); });
  fuzz::como_peticion([] { lee_combinaciones_especiales_zevu(); });
  fuzz::como_peticion([] { lee_tensiones_tangenciales(2, ""); });
  fuzz::como_peticion([] {
    bool deslizantes = false, sismo = false, descenso = false, pretensado = false;
    std::string barra;
    lee_condiciones_combinaciones(deslizantes, sismo, descenso, pretensado, barra);
  });
  for (const auto& [c, nombre] :
       {std::pair{&CombinacionesESTO, "ESTO"}, std::pair{&CombinacionesESTI, "ESTI"},
        std::pair{&CombinacionesEELU, "EELU"}, std::pair{&CombinacionesEELU_SISMO, "EELU_SISMO"},
        std::pair{&CombinacionesESPE, "ESPE"}, std::pair{&CombinacionesESPL, "ESPL"},
        std::pair{&CombinacionesESPL2, "ESPL2"}, std::pair{&CombinacionesECIM, "ECIM"},
        std::pair{&CombinacionesELUP, "ELUP"}, std::pair{&CombinacionesTFLX, "TFLX"},
        std::pair{&CombinacionesTCOR, "TCOR"}, std::pair{&CombinacionesINT, "INT"}})
    comprueba(*c, nombre);
  reinicia_modelo_tablero();
  return 0;
}
