// The project data file the beam-bridge program and the setting-out calculator are started on: a
// file that can be read becomes the project's (system form); a missing one, one in a missing
// folder or a folder is refused with the message naming it as the user gave it (host form, a
// blank before it), and no name is left loaded.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bridges/beam/archivo_datos_vigas.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"

namespace bridges::beam {
namespace {

using ArchivoDatosVigas = PruebaConCarpeta;

TEST_F(ArchivoDatosVigas, UnArchivoLegibleEsElDelProyecto) {
  escribe_bytes("Puente 1/obra ñ.CPA", "Obra\r\n");
  ArchivoDatos = "\\anterior\\x.CPA";
  const std::string archivo = host("Puente 1/obra ñ.CPA").string();
  EXPECT_TRUE(abre_archivo_datos_proyecto(archivo));
  EXPECT_EQ(ArchivoDatos, ruta_sistema(archivo));
  EXPECT_EQ(CarpetaProyecto, sistema("Puente 1") + "\\");
  EXPECT_TRUE(avisos().avisos.empty()) << ultimo_aviso();
}

TEST_F(ArchivoDatosVigas, UnArchivoQueNoSePuedeLeerSeNombraComoSeDioYNoQuedaCargado) {
  escribe_bytes("carpeta/otro.txt", "x");
  struct Caso {
    std::string archivo, mensaje;
  };
  const std::vector<Caso> casos = {
      {host("falta.CPA").string(),
       "Error 2 (no existe el fichero) en la apertura del fichero " + host("falta.CPA").string()},
      {"no existe/obra ñ.CPA",
       "Error 3 (no existe la carpeta) en la apertura del fichero no existe/obra ñ.CPA"},
      {host("carpeta").string(),
       "Error 5 (acceso denegado) en la apertura del fichero " + host("carpeta").string()},
      {"", "Error 2 (no existe el fichero) en la apertura del fichero \"\""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.archivo);
    ArchivoDatos = "\\anterior\\x.CPA";
    CarpetaProyecto = "\\anterior\\";
    avisos_registrados().limpia();
    EXPECT_FALSE(abre_archivo_datos_proyecto(c.archivo));
    EXPECT_EQ(ultimo_aviso(), c.mensaje);
    EXPECT_EQ(ArchivoDatos, "");
    EXPECT_EQ(CarpetaProyecto, "");
  }
}

}  // namespace
}  // namespace bridges::beam
