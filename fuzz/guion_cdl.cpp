// Fuzz target of the CDL-to-DXF translator: the input is a drawing script "dibujo.cdl", translated
// with the repository's base DXF file (data/baseDxf.dxf) into "dibujo.dxf" beside it. The
// translator ends a file it cannot write with its result state 1 and goes on: the target checks
// that one result comes back, in either state, and that a script it translated left its DXF.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "drawings/shell/traductor_cdl.hpp"
#include "fuzz/ayuda_fuzz.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
  fuzz::prepara_entrada();
  const std::string guion = fuzz::escribe_entrada("dibujo.cdl", datos, n);
  const std::string base = fuzz::sistema_programa() + "\\" + kArchivoBaseCdl;
  std::vector<ResultadoCdl> r;
  fuzz::como_peticion([&] { r = traduce_archivos_cdl({guion}, base); });
  if (r.size() != 1) fuzz::falla("el traductor no dio un resultado por guion");
  if (r[0].Estado == 0 && !std::filesystem::exists(fuzz::carpeta_entrada() / "dibujo.dxf"))
    fuzz::falla("guion traducido sin su DXF");
  return 0;
}
