// Fuzz target of the precast type-wall program's point file: the input is the job's point file
// "obra.dat" beside the example's panel-type files. "**MUROS" is read (lee_cantidad_muros_murotipo;
// a read that completes must keep its walls, spans and entries within the tables), then the whole
// geometry run (calcula_muros_tipo, mode 100) sets out and draws every span into its DXF file;
// then the same bytes are read as a panel-type file. Last the reinforcement: the blocks
// "**ARMADURA_CIMENTACION", "**RECUBRIMIENTO_CIMENTACION" and "**ARMADURA_MURO"
// (lee_armadura_murotipo, footing alone and wall, over the example's first panel type; a read
// that completes must keep its bar and stirrup counts within the wall's tables), then the wall
// pipeline's files of one entry: its bar definitions (escribe_barras_murotipo), their setting-out
// and the detailing chain, beside the example's project file and its anchorage tables.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "common/lstcondp.hpp"
#include "drawings/culverts/barras_murotipo.hpp"
#include "drawings/culverts/crea_murotipo.hpp"
#include "drawings/culverts/datos_murotipo.hpp"
#include "drawings/culverts/lectura_murotipo.hpp"
#include "drawings/culverts/replanteo_barras_murotipo.hpp"
#include "drawings/detailing/mediciones_despiece.hpp"
#include "fuzz/ayuda_fuzz.hpp"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
  fuzz::prepara_entrada();
  const fs::path ejemplo = fuzz::raiz_fuentes() / "data" / "ejemplos" / "planos" / "MUROTIPO.ZIR";
  for (const char* panel : {"PANEL_H40.dat", "PANEL_H40_48.dat", "PANEL_H48.dat"})
    fuzz::copia_archivo(ejemplo / panel, fuzz::carpeta_entrada() / panel);
  fuzz::copia_archivo(ejemplo / "MUROTIPO.cpa", fuzz::carpeta_entrada() / "obra.cpa");
  ArchivoCpa = fuzz::sistema_entrada("obra.cpa");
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
  for (ContornoVistaMurotipo* v : {&contorno_vista_1, &contorno_vista_2, &contorno_vista_3,
                                    &contorno_vista_4, &contorno_vista_5, &contorno_vista_6})
    *v = ContornoVistaMurotipo{};
  fuzz::como_peticion([&] { calcula_muros_tipo(100); });

  geometria_panel_prefabricado geometria;
  fuzz::como_peticion([&] { lee_panel_tipo_murotipo(geometria, "obra.dat"); });

  // The reinforcement of an entry of the example's first panel type, over the outlines the
  // geometry run left (none when it drew nothing: each input starts from empty outlines).
  geometria_panel_prefabricado panel;
  fuzz::como_peticion([&] { lee_panel_tipo_murotipo(panel, "PANEL_H40.dat"); });
  for (const char* tipo : {"CIMENTACION", "MURO"}) {
    datos_muros_ARMADURA_prefabricado armadura;
    geometria_panel_prefabricado cercos = panel;
    bool completa = false;
    fuzz::como_peticion([&] {
      lee_armadura_murotipo(armadura, tipo, cercos, muros);
      completa = true;
    });
    if (!completa) continue;
    const ARMADURA_MURO_PREFABRICADO& m = armadura.armadura_muro_prefabricado;
    const auto dentro = [](int valor, int maximo, const char* que) {
      if (valor < 0 || valor > maximo) fuzz::falla(std::string(que) + ": " + std::to_string(valor));
    };
    dentro(m.numero_refuerzo_cara_tierras, kMaxBarrasMuroMurotipo, "refuerzos de cara de tierras");
    dentro(m.numero_cercos, kMaxBarrasMuroMurotipo, "niveles de cercos");
    dentro(m.numero_h_cara_tierras, kMaxBarrasMuroMurotipo, "horizontales de cara de tierras");
    dentro(cercos.numero_cercos, kMaxCotasCercosMurotipo, "niveles de cercos de la geometría");
    if (std::string(tipo) != "MURO") continue;
    // The wall pipeline's files: the bar definitions, their setting-out and the detailing
    // chain (the drawing of the bars, which reads the schedule once a bar, is left out: it took
    // seconds an input under the sanitizers).
    fuzz::como_peticion([&] {
      escribe_barras_murotipo(contorno_vista_1, contorno_vista_2, contorno_vista_3,
                              contorno_vista_4, contorno_vista_5, contorno_vista_6, "", armadura, 1,
                              cercos);
      genera_replanteo_barras_murotipo(armadura, 1);
      genera_despiece_medicion_listado(1);
    });
  }
  return 0;
}
