// Fuzz target of the structure file reader TEstructura::LeeEstructura, in a project whose
// SECCIONES and MATERIALES hold the structure tests' sections. A structure of a few bars is
// written back and read again: the writer's file must give the same bars. (A long structure is
// left at the read: writing and reading it again would spend the fuzzer's time on the writer.)

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "common/texto.hpp"
#include "frame/archivo_estructura.hpp"
#include "frame/estructura.hpp"
#include "fuzz/ayuda_fuzz.hpp"

namespace {
constexpr int kMaxBarrasIdaYVuelta = 10;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
  fuzz::prepara_entrada();
  const std::string ruta = fuzz::escribe_entrada("E.eDAT", datos, n);
  const std::string proyecto = fuzz::sistema_proyecto() + "\\";

  auto e = std::make_unique<TEstructura>();
  bool leida = false;
  fuzz::como_peticion([&] {
    e->LeeEstructura(ruta, proyecto);
    leida = true;
  });
  if (!leida || e->NumBarras > kMaxBarrasIdaYVuelta) return 0;

  bool escrita = false;
  fuzz::como_peticion([&] {
    e->EscribeEstructura();
    escrita = true;
  });
  if (!escrita) return 0;
  auto otra = std::make_unique<TEstructura>();
  fuzz::como_peticion([&] { otra->LeeEstructura(ruta, proyecto); });
  if (otra->NumBarras != e->NumBarras)
    fuzz::falla("la estructura escrita tiene " + entero_a_texto(otra->NumBarras) +
                " barras y la leída " + entero_a_texto(e->NumBarras));
  return 0;
}
