// The line that names the data file in the heads of the run's listings: the file the run reads,
// as the host writes its name, also in a folder whose name has a space and an accent.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/cp1252.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "vasmo/engine/calculo_vasmo.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/tests/ayuda_calculo_vasmo.hpp"
#include "vasmo/engine/trabajo_vasmo.hpp"

namespace fs = std::filesystem;

namespace {

class ArchivoCabecerasVasmo : public PruebaCalculoVasmo {
 protected:
  void TearDown() override {
    ArchivoDatosListados.clear();
    PruebaCalculoVasmo::TearDown();
  }
};

// Every "Archivo: " line of the files of a folder (UTF-8), with the file it is in.
std::vector<std::pair<std::string, std::string>> lineas_archivo(const fs::path& carpeta) {
  std::vector<std::pair<std::string, std::string>> r;
  for (const auto& e : fs::directory_iterator(carpeta))
    for (const std::string& l : lineas_host(e.path()))
      if (l.rfind("Archivo: ", 0) == 0)
        r.emplace_back(e.path().filename().string(), cp1252_a_utf8(l));
  return r;
}

}  // namespace

// The whole run of a job in "obra con tilde ñ": every listing head names the job's data file as
// the user typed it (lower-case extension and all), with "/" between levels.
TEST_F(ArchivoCabecerasVasmo, LaCabeceraNombraElArchivoLeidoComoLoEscribeElSistema) {
  const fs::path carpeta = host("obra con tilde ñ");
  fs::create_directories(carpeta);
  for (const char* f : {"obra.VMR", "obra.MTA", "obra1.hip", "obra2.hip"})
    fs::copy_file(fs::path(DATOS_PRUEBA) / "calculo" / f, carpeta / f);
  fs::rename(carpeta / "obra.VMR", carpeta / "obra.vmr");
  fija_trabajo_vasmo(ruta_sistema(carpeta / "obra.vmr"));
  FactorModulo = 1.0;  // as the non-linear matrix analysis leaves it
  calcula_vasmo_menu(nullptr, nullptr, nullptr);
  for (const std::string& t : avisos().textos()) ADD_FAILURE() << t;

  const auto lineas = lineas_archivo(carpeta);
  EXPECT_GE(lineas.size(), 5u);
  const std::string esperada = "Archivo: " + (carpeta / "obra.vmr").string();
  for (const auto& [archivo, linea] : lineas) EXPECT_EQ(linea, esperada) << archivo;
}

// A job set only by its title (a program that writes the engine's listings for a job of its own)
// is named by its title and ".VMR"; a data file of another job is not named.
TEST_F(ArchivoCabecerasVasmo, SinArchivoDeLaObraSeNombraPorSuTitulo) {
  ArchivoDatosListados = "\\datos\\otra obra\\viga.XMAT";
  EXPECT_EQ(linea_archivo_listado("\\datos\\otra obra\\viga"),
            "Archivo: /datos/otra obra/viga.XMAT");
  EXPECT_EQ(linea_archivo_listado("\\datos\\otra obra\\losa"),
            "Archivo: /datos/otra obra/losa.VMR");
  // A point in a folder's name is no extension.
  ArchivoDatosListados = "\\datos\\v.2\\viga";
  EXPECT_EQ(linea_archivo_listado("\\datos\\v"), "Archivo: /datos/v.VMR");
  EXPECT_EQ(linea_archivo_listado("\\datos\\v.2\\viga"), "Archivo: /datos/v.2/viga");
}
