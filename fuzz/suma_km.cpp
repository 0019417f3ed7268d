// Fuzz target of the summing of frame-program result tables: the input is read as the set-up
// file of a table family (lee_ajuste_suma_km), whose names, when read, must be as many as its
// index counts and its operators items of their groups; then the same bytes are the table
// "PG1" (a "G" table) and "PQ1" (a "Q" table) of the main folder and of file 2, summed with
// "Y" and with "O" into a destination folder.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "bridges/composite/suma_tablas_km.hpp"
#include "common/texto.hpp"
#include "fuzz/ayuda_fuzz.hpp"

namespace fs = std::filesystem;

using namespace bridges::composite;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
  fuzz::prepara_entrada();
  const std::string ajuste = fuzz::escribe_entrada("obra.sumPL", datos, n);
  AjusteSumaKm leido;
  bool hay = false;
  fuzz::como_peticion([&] { hay = lee_ajuste_suma_km(ajuste, leido); });
  if (hay) {
    for (int o : leido.operadores)
      if (o < 0 || o > 2) fuzz::falla("operador " + entero_a_texto(o));
  }

  CarpetasSuma carpetas;
  for (const char* c : {"a", "b", "destino"}) fs::create_directories(fuzz::carpeta_entrada() / c);
  carpetas[0] = fuzz::sistema_entrada("a") + "\\";
  for (int k = 1; k <= 4; ++k) carpetas[k] = fuzz::sistema_entrada("b") + "\\";
  carpetas[5] = fuzz::sistema_entrada("destino") + "\\";
  for (const char* nombre : {"PG1", "PQ1"})
    for (const char* c : {"a", "b"}) {
      std::ofstream f(fuzz::carpeta_entrada() / c / nombre, std::ios::binary);
      f.write(reinterpret_cast<const char*>(datos), static_cast<std::streamsize>(n));
    }
  for (OperadorSuma op : {OperadorSuma::Y, OperadorSuma::O})
    fuzz::como_peticion([&] {
      suma_tablas_km(carpetas, {op, OperadorSuma::Nada, OperadorSuma::Nada, OperadorSuma::Nada},
                     {"PG1", "PQ1"});
    });
  return 0;
}
