// Fuzz target of the twin girder's frame-program tables: the input is a rich-text result file
// "OUT/Output_1.rtf", converted into its text table (convierte_rtf_resultados_txt), which must be
// written into the same folder and nowhere else; then the same bytes as the text table
// "OUT/My_ELU.txt" are read as girder envelopes (the first elements, over the two girders of a
// fixed job file), as a pier shaft bar and as a bearing bar, and so is the table the conversion
// wrote.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "bridges/twin_girder/adaptacion_pilas_bj.hpp"
#include "bridges/twin_girder/conversion_rtf_bj.hpp"
#include "bridges/twin_girder/kalmor2_bj.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "fuzz/ayuda_fuzz.hpp"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kObra = "Obra\r\n[TABLERO VIGAS BJ m]\r\n2\r\n2.5 2.5\r\n";

void escribe(const fs::path& ruta, const std::uint8_t* datos, std::size_t n) {
  std::ofstream f(ruta, std::ios::binary);
  f.write(reinterpret_cast<const char*>(datos), static_cast<std::streamsize>(n));
  if (!f) fuzz::falla("no se pudo escribir " + ruta.string());
}

void lee_tabla(const std::string& tabla) {
  for (int elemento : {1, 2}) {
    EnvolventeElementoKm4BJ e;
    fuzz::como_peticion([&] { lee_envolvente_km4_vigas(tabla, 2, elemento, e); });
  }
  EnvolventeBarraKm4BJ b;
  fuzz::como_peticion([&] { lee_envolvente_km4_fuste(tabla, 10101, b); });
  fuzz::como_peticion([&] { lee_envolvente_km4_apoyo(tabla, 10101, b); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
  fuzz::prepara_entrada();
  const fs::path out = fuzz::carpeta_entrada() / "OUT";
  fs::create_directories(out);
  ArchivoDatos = fuzz::escribe_entrada(
      "obra.RUd", reinterpret_cast<const std::uint8_t*>(kObra.data()), kObra.size());

  escribe(out / "Output_1.rtf", datos, n);
  // The folder as the window gives it: the text up to the last "/".
  fuzz::como_peticion([&] { convierte_rtf_resultados_txt(ruta_sistema(out) + "/Output_1.rtf"); });
  // The conversion writes its table beside its input and nothing else anywhere.
  fs::path convertida;
  for (const auto& e : fs::recursive_directory_iterator(fuzz::carpeta_entrada())) {
    if (!e.is_regular_file()) continue;
    const fs::path& p = e.path();
    if (p == out / "Output_1.rtf" || p == fuzz::carpeta_entrada() / "obra.RUd") continue;
    if (p.parent_path() != out) fuzz::falla("la conversión escribió " + p.string());
    convertida = p;
  }
  {
    AmbitoEnvolventesKm4BJ ambito;
    if (!convertida.empty()) lee_tabla(ruta_sistema(convertida));
  }
  escribe(out / "My_ELU.txt", datos, n);
  lee_tabla(ruta_sistema(out / "My_ELU.txt"));
  return 0;
}
