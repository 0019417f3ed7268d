// Fuzz target of the handbook's project and configuration files: the input is read as a project
// file (".GOLT") by the block readers that opening a project runs (title, code, language, analysis
// values) and as the program's configuration "GOLT1.CFG". Analysis values read must leave both
// point counts within 0 .. kMaximoPuntosDiagrama; a read that ends the request leaves the three
// values as they were.

#include <cstddef>
#include <cstdint>
#include <string>

#include "common/lstcondp.hpp"
#include "fuzz/ayuda_fuzz.hpp"
#include "handbook/configuracion.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/proyectos.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
  fuzz::prepara_entrada();
  app::reinicia_estado_golt();
  const std::string ruta = fuzz::escribe_entrada("Obra.GOLT", datos, n);
  fuzz::escribe_entrada("GOLT1.CFG", datos, n);
  CarpetaPrograma = fuzz::sistema_entrada();

  fuzz::como_peticion([&] { (void)app::lee_titulo_proyecto(ruta); });
  fuzz::como_peticion([&] {
    int familia = 0, subentrada = 0;
    app::lee_norma_proyecto(ruta, familia, subentrada);
  });
  fuzz::como_peticion([&] {
    const int idioma = app::lee_idioma_proyecto(ruta, app::NUMERO_IDIOMAS);
    if (idioma != app::IdiomaDefecto && (idioma < 0 || idioma >= app::NUMERO_IDIOMAS))
      fuzz::falla("idioma fuera de los botones: " + std::to_string(idioma));
  });
  bool leido = false;
  fuzz::como_peticion([&] {
    app::lee_analisis_proyecto(ruta);
    leido = true;
  });
  if (!leido && (app::PuntosDiagramaNM != 30 || app::PuntosDiagramaMCurvatura != 60 ||
                 app::LongitudBarrasAnalisis != 1.0))
    fuzz::falla("una lectura detenida cambió los valores del análisis");
  for (const int puntos : {app::PuntosDiagramaNM, app::PuntosDiagramaMCurvatura})
    if (puntos < 0 || puntos > app::kMaximoPuntosDiagrama)
      fuzz::falla("puntos de diagrama fuera de rango: " + std::to_string(puntos));
  fuzz::como_peticion([&] {
    int idioma = 0, familia = 0, subentrada = 0;
    app::lee_configuracion_golt(idioma, familia, subentrada);
  });
  app::reinicia_estado_golt();
  return 0;
}
