// The files of one run (ArchivosCalculo): what an abandoned run removes and what it leaves, on a
// folder written before and during the run: the files it made or changed, the folders it made
// with everything in them (a subfolder that was not there, the outermost missing folder of one
// looked at), and nothing of what was there before (the user's files, the files its filter leaves
// out, an earlier subfolder with what it holds).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/archivos_calculo.hpp"
#include "common/tests/ayuda_pruebas.hpp"

namespace {

namespace fs = std::filesystem;

class ArchivosCalculoPrueba : public PruebaConCarpeta {
 protected:
  void ac_escribe(const std::string& nombre, const std::string& texto) {
    fs::create_directories(host(nombre).parent_path());
    std::ofstream(host(nombre), std::ios::binary) << texto;
  }
  // Every file and folder under the test's folder, relative to it.
  std::vector<std::string> ac_contenido() const {
    std::vector<std::string> r;
    for (const auto& e : fs::recursive_directory_iterator(host("")))
      r.push_back(fs::relative(e.path(), host("")).generic_string());
    std::sort(r.begin(), r.end());
    return r;
  }
};

TEST_F(ArchivosCalculoPrueba, UnaEjecucionAbandonadaQuitaSusArchivosYLasCarpetasQueHizo) {
  ac_escribe("obra/datos.txt", "de la usuaria");
  ac_escribe("obra/anterior.res", "de otra ejecución");
  ac_escribe("obra/cambiado.res", "corto");
  ac_escribe("obra/traza.log", "de antes");
  ac_escribe("obra/Secciones/previa.sec", "de antes");
  fs::create_directories(host("kalmor"));
  const std::vector<std::string> antes = ac_contenido();

  const ArchivosCalculo archivos(
      {host("obra"), host("kalmor/obra.K4P/INP"), host("kalmor/obra.K4P/INP/CODES")},
      [](const fs::path& p) { return p.extension() != ".log"; });
  // What the run writes: a file, a changed file, its trace (left out by the filter), a file in a
  // folder that was there, folders of its own with files in them, its frame program's job.
  ac_escribe("obra/nuevo.res", "del cálculo");
  ac_escribe("obra/cambiado.res", "más largo que antes");
  ac_escribe("obra/traza.log", "de antes y de ahora");
  ac_escribe("obra/Secciones/nueva.sec", "del cálculo");
  ac_escribe("obra/Materiales/HA-30.MAT", "copia");
  ac_escribe("obra/obra/Resultados/r.txt", "del cálculo");
  ac_escribe("kalmor/obra.K4P/INP/CODES/c.inp", "del cálculo");
  ac_escribe("kalmor/obra.K4P/OUT/o.txt", "del cálculo");

  const std::vector<fs::path> escritos = archivos.escritos();
  EXPECT_EQ(escritos, (std::vector<fs::path>{host("kalmor/obra.K4P/INP/CODES/c.inp"),
                                             host("obra/cambiado.res"), host("obra/nuevo.res")}));
  std::vector<fs::path> borrados = archivos.descarta();
  std::sort(borrados.begin(), borrados.end());
  EXPECT_EQ(borrados,
            (std::vector<fs::path>{host("kalmor/obra.K4P"), host("kalmor/obra.K4P/INP/CODES/c.inp"),
                                   host("obra/Materiales"), host("obra/cambiado.res"),
                                   host("obra/nuevo.res"), host("obra/obra")}));
  // Left: what was there before, the file the filter leaves out as the run left it, and the file
  // the run wrote into a folder of before (the files of subfolders are not looked at).
  std::vector<std::string> quedan = antes;
  quedan.erase(std::find(quedan.begin(), quedan.end(), "obra/cambiado.res"));
  quedan.push_back("obra/Secciones/nueva.sec");
  std::sort(quedan.begin(), quedan.end());
  EXPECT_EQ(ac_contenido(), quedan);
}

// A run that made no folder and wrote nothing removes nothing; one whose folders are all gone by
// the end removes nothing either.
TEST_F(ArchivosCalculoPrueba, SinNadaDelCalculoNoSeQuitaNada) {
  ac_escribe("obra/datos.txt", "de la usuaria");
  fs::create_directories(host("obra/vacia"));
  const std::vector<std::string> antes = ac_contenido();
  const ArchivosCalculo archivos({host("obra"), host("otra/sub")},
                                 [](const fs::path&) { return true; });
  EXPECT_EQ(archivos.descarta(), std::vector<fs::path>{});
  EXPECT_EQ(ac_contenido(), antes);
}

}  // namespace
