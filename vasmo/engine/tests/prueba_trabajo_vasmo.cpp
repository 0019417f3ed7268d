// The job of the analysis set from the name of its data file.

#include <gtest/gtest.h>

#include <string>

#include "common/lstcondp.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/trabajo_vasmo.hpp"

namespace {

TEST(TrabajoVasmo, NombresDelTrabajoDesdeElArchivoDeDatos) {
  struct Caso {
    std::string archivo, titulo, carpeta, nombre;
  };
  const Caso casos[] = {
      {"C:\\obras\\puente.fase.vmr", "C:\\obras\\puente.fase", "C:\\obras\\", "puente"},
      {"/tmp/obras/puente.fase.vmr", "/tmp/obras/puente.fase", "/tmp/obras/", "puente"},
      // A point in a folder name is no extension.
      {"\\datos.2004\\obra", "\\datos.2004\\obra", "\\datos.2004\\", "obra"},
      {"obra.VMR", "obra", "", "obra"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.archivo);
    fija_trabajo_vasmo(c.archivo);
    EXPECT_EQ(ArchivoVmr, c.archivo);
    EXPECT_EQ(TituloObra, c.titulo);
    EXPECT_EQ(CarpetaVmr, c.carpeta);
    EXPECT_EQ(NombreVmr, c.nombre);
  }
  reinicia_modelo_vasmo();
  TituloObra.clear();
}

}  // namespace
