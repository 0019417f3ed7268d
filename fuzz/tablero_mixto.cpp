// Fuzz target of the composite deck's readers: the input is the job's data file "obra.CPA",
// beside the example job's load-case file "hipotesis.CPA" and setting-out "obra.re1"
// (data/ejemplos/zevu). The deck model is read as the pre-process reads it (lee_modelo_tablero,
// with its strength and general-data listings), then the section types along the deck, the shear
// lag, the deck width and self-weight and the effective sections, the steps of the pre-process
// that read the data file before the frame-program models are written. A model read must keep
// its spans and bars within the tables.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "bridges/composite/arrastre_tablero.hpp"
#include "bridges/composite/lectura_modelo_tablero.hpp"
#include "bridges/composite/modelo_tablero.hpp"
#include "bridges/composite/pesos_tablero.hpp"
#include "bridges/composite/seccion_tablero.hpp"
#include "common/lstcondp.hpp"
#include "common/texto.hpp"
#include "fuzz/ayuda_fuzz.hpp"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
  fuzz::prepara_entrada();
  reinicia_modelo_tablero();
  const fs::path ejemplo = fuzz::raiz_fuentes() / "data" / "ejemplos" / "zevu";
  for (const char* archivo : {"hipotesis.CPA", "obra.re1"})
    fuzz::copia_archivo(ejemplo / archivo, fuzz::carpeta_entrada() / archivo);
  CarpetaPrograma = fuzz::sistema_programa();
  CarpetaProyecto = fuzz::sistema_entrada() + "\\";
  CarpetaKalmor = CarpetaProyecto;
  CarpetaListado = CarpetaProyecto;
  NombreObra = "obra";
  TituloObra = "obra";
  BaseObra = fuzz::sistema_entrada("obra");
  ArchivoCpa = fuzz::sistema_entrada("hipotesis.CPA");
  ArchivoDatos = fuzz::escribe_entrada("obra.CPA", datos, n);

  bool leido = false;
  fuzz::como_peticion([&] {
    lee_modelo_tablero(ArchivoDatos, nullptr, nullptr);
    leido = true;
  });
  if (leido) {
    if (NumeroVanos < 1 || NumeroVanos > kMaxVanosTablero ||
        NumeroBarrasTablero + 1 > kMaxPuntosReplanteo || NumeroBarrasTablero < 1)
      fuzz::falla(entero_a_texto(NumeroVanos) + " vanos y " +
                  entero_a_texto(NumeroBarrasTablero) + " barras fuera de las tablas");
    fuzz::como_peticion([&] {
      marca_vanos_no_nulos();
      calcula_longitud_total_tablero(LongitudTotalTablero);
      ModuloAcero = ModuloArmadura;
      lee_secciones_mixtas_zevu(ArchivoDatos, 1);
      calcula_arrastre_vano_apoyo();
      calcula_arrastre_secciones();
      calcula_ancho_tablero_zevu();
      calcula_peso_propio_zevu();
      calcula_secciones_eficaces_zevu();
    });
  }
  reinicia_modelo_tablero();
  return 0;
}
