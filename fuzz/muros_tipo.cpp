// Fuzz target of the precast type-wall program's point file: the input is the job's point file
// "obra.dat" beside the example's panel-type files. "**MUROS" is read (lee_cantidad_muros_murotipo;
// a read that completes must keep its walls, spans and entries within the tables), then the whole
// geometry run (calcula_muros_tipo, mode 100) sets out and draws every span into its DXF file;
// then the same bytes are read as a panel-type file.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "common/lstcondp.hpp"
#include "drawings/culverts/crea_murotipo.hpp"
#include "drawings/culverts/datos_murotipo.hpp"
#include "drawings/culverts/lectura_murotipo.hpp"
#include "fuzz/ayuda_fuzz.hpp"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
  fuzz::prepara_entrada();
  const fs::path ejemplo = fuzz::raiz_fuentes() / "data" / "ejemplos" / "planos" / "MUROTIPO.ZIR";
  for (const char* panel : {"PANEL_H40.dat", "PANEL_H40_48.dat", "PANEL_H48.dat"})
    fs::copy_file(ejemplo / panel, fuzz::carpeta_entrada() / panel);
  ArchivoDatos = fuzz::escribe_entrada("obra.dat", datos, n);
  BaseObra = fuzz::sistema_entrada("obra");
  CarpetaProyecto = fuzz::sistema_entrada() + "\\";

  DATOS_CANT_MURO_PREFABRICADO muros;
  bool leidos = false;
  fuzz::como_peticion([&] { leidos = lee_cantidad_muros_murotipo(muros); });
  if (leidos) {
    if (muros.numero_muros > kMaxMurosMurotipo) fuzz::falla("número de muros");
    for (int i = 1; i <= muros.numero_muros; ++i) {
      const MURO_PREFABRICADO& m = muros.muros[i];
      if (m.numero_tramos > kMaxTramosMurotipo) fuzz::falla("número de tramos");
      for (int j = 1; j <= m.numero_tramos; ++j) {
        const MURO_PREFABRICADO_TIPO& t = m.tramos[j];
        if (t.numero_paneles > kMaxPanelesLineaMurotipo) fuzz::falla("número de paneles");
        long long total = 0;
        for (int k = 1; k <= t.numero_paneles; ++k) total += std::max(t.paneles[k].cantidad, 0);
        if (total > kMaxPanelesTramoMurotipo) fuzz::falla("total de paneles de un tramo");
      }
    }
  }
  fuzz::como_peticion([&] { calcula_muros_tipo(100); });

  geometria_panel_prefabricado geometria;
  fuzz::como_peticion([&] { lee_panel_tipo_murotipo(geometria, "obra.dat"); });
  return 0;
}
