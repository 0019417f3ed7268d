// Fuzz target of the composite bridge's readers of the frame program's result tables, as the
// checks along the deck read them: the input is a table "ZIR.$SG\obraTAB.$KM" of the result folder,
// read as an envelope table (12 head lines, then the blocks of the first points), as a thermal
// table, as a displacement table (a node looked for) and as a list file of thermal combinations.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "bridges/composite/comprobaciones/cabeceras_listados.hpp"
#include "bridges/composite/comprobaciones/puntos_calculo.hpp"
#include "bridges/composite/comprobaciones/tablas_kalmor.hpp"
#include "bridges/composite/comprobaciones/tablas_tensiones.hpp"
#include "bridges/composite/modelo_tablero.hpp"
#include "common/archivo_texto.hpp"
#include "common/lstcondp.hpp"
#include "fuzz/ayuda_fuzz.hpp"

namespace {

constexpr const char* kTabla = "TAB.$KM";
constexpr int kPuntosLeidos = 6;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
  fuzz::prepara_entrada();
  reinicia_modelo_tablero();
  reinicia_combinaciones_termicas();
  std::filesystem::create_directories(fuzz::carpeta_entrada() / "ZIR.$SG");
  CarpetaKalmor = fuzz::sistema_entrada() + "\\";
  NombreObra = "obra";
  {
    std::ofstream tabla(fuzz::carpeta_entrada() / "ZIR.$SG" / (std::string("obra") + kTabla),
                        std::ios::binary);
    tabla.write(reinterpret_cast<const char*>(datos), static_cast<std::streamsize>(n));
    if (!tabla) fuzz::falla("no se pudo escribir la tabla");
  }

  fuzz::como_peticion([] {
    TArchivoTexto f;
    abre_tabla_kalmor(f, kTabla);
    f.salta_lineas(12);
    for (int p = 1; p <= kPuntosLeidos; ++p) lee_bloque_envolvente_kalmor(f);
  });
  fuzz::como_peticion([] {
    TArchivoTexto f;
    abre_tabla_kalmor(f, kTabla);
    f.salta_lineas(12);
    for (int p = 1; p <= kPuntosLeidos; ++p) lee_bloque_envolvente_termica(f);
  });
  fuzz::como_peticion([] {
    TArchivoTexto f;
    abre_tabla_kalmor(f, kTabla);
    lee_desplazamiento_nudo_kalmor(f, 3);
  });
  fuzz::como_peticion([] {
    lee_combinaciones_termicas_kalmor(kTabla, CombinacionesTermicasA, CombinacionesTermicasB,
                                      FactoresTermicosA, FactoresTermicosB);
  });
  reinicia_combinaciones_termicas();
  reinicia_modelo_tablero();
  return 0;
}
