// The guard of a drawing run's outputs: a scope that ends by an exception gives every file that
// existed its former bytes and removes the files it created; one that ends normally keeps what the
// run wrote; a folder in a file's place is never touched.

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "common/tests/ayuda_pruebas.hpp"
#include "drawings/shell/resguardo_salidas.hpp"

namespace {

class ResguardoSalidas : public PruebaConCarpeta {};

TEST_F(ResguardoSalidas, UnFalloDevuelveLosArchivosAnterioresYUnFinNormalLosDeja) {
  for (const bool falla : {true, false}) {
    SCOPED_TRACE(falla ? "falla" : "termina");
    escribe_bytes("plano.dxf", "antes\r\n");
    std::filesystem::remove(host("nuevo.txt"));
    std::filesystem::create_directory(host("carpeta.des"));
    try {
      const ResguardoSalidasPlanos r({sistema("plano.dxf"), sistema("nuevo.txt"),
                                      sistema("carpeta.des")});
      escribe_bytes("plano.dxf", "después, más largo\r\n");
      escribe_bytes("nuevo.txt", "nuevo\r\n");
      if (falla) throw std::runtime_error("fallo");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(lee_bytes("plano.dxf"), falla ? "antes\r\n" : "después, más largo\r\n");
    EXPECT_EQ(std::filesystem::exists(host("nuevo.txt")), !falla);
    EXPECT_TRUE(std::filesystem::is_directory(host("carpeta.des")));
  }
}

}  // namespace
