// Fuzz target of the DXF settings file ("formato.had" and every ".had" the user opens): the file
// is loaded into a store of its own as the settings window loads it, then saved and loaded into a
// fresh store. Where no value read is itself a keyword line (a value equal to a keyword found
// before its block would be taken for it) and none holds a line break, every field of the block
// table must come back with the text it had.

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "dxf/ajustes_dxf.hpp"
#include "fuzz/ayuda_fuzz.hpp"

namespace {

// Whether every value of the store can be written and found again at its place.
bool valores_sin_ambiguedad(const TAjustesDXF& a) {
  static const std::set<std::string> claves = [] {
    std::set<std::string> c{"CABECERA_ALLPLAN_INICIO"};
    for (const BloqueHad& b : bloques_had()) c.insert(b.clave);
    return c;
  }();
  for (const BloqueHad& b : bloques_had())
    for (const std::string& campo : b.campos) {
      if (campo.rfind("CheckBox", 0) == 0) continue;
      const std::string& v = a.Texto(campo);
      if (claves.count(v) != 0 || v.find_first_of("\r\n") != std::string::npos) return false;
    }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
  fuzz::prepara_entrada();
  const std::string ruta = fuzz::escribe_entrada("formato.had", datos, n);

  TAjustesDXF leidos;
  bool cargado = false;
  fuzz::como_peticion([&] {
    leidos.Carga(ruta);
    cargado = true;
  });
  if (!cargado || !valores_sin_ambiguedad(leidos)) return 0;

  const std::string copia = fuzz::sistema_entrada("copia.had");
  bool guardado = false;
  fuzz::como_peticion([&] {
    leidos.Guarda(copia);
    guardado = true;
  });
  if (!guardado) return 0;
  TAjustesDXF otra;
  fuzz::como_peticion([&] { otra.Carga(copia); });
  for (const BloqueHad& b : bloques_had())
    for (const std::string& campo : b.campos) {
      if (campo.rfind("CheckBox", 0) == 0) {
        const int casilla = campo[8] - '0';
        if (otra.Marcada(casilla) != leidos.Marcada(casilla))
          fuzz::falla("la casilla " + campo + " no vuelve igual");
      } else if (otra.Texto(campo) != leidos.Texto(campo)) {
        fuzz::falla("el campo " + campo + " no vuelve igual: '" + leidos.Texto(campo) +
                    "' guardado, '" + otra.Texto(campo) + "' leído");
      }
    }
  return 0;
}
