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

// A named folder: its files come back and the files the run added to it go, on a failure only;
// a file named on its own inside it is kept as well.
TEST_F(ResguardoSalidas, UnaCarpetaNombradaRecuperaSusArchivosYPierdeLosNuevos) {
  for (const bool falla : {true, false}) {
    SCOPED_TRACE(falla ? "falla" : "termina");
    std::filesystem::remove_all(host("Med"));
    escribe_bytes("Med/pieza1.txt", "antes\r\n");
    escribe_bytes("Med/pieza2.des", "antes 2\r\n");
    try {
      const ResguardoSalidasPlanos r({sistema("Med\\pieza2.des")}, {sistema("Med")});
      escribe_bytes("Med/pieza1.txt", "después\r\n");
      escribe_bytes("Med/pieza2.des", "después 2\r\n");
      escribe_bytes("Med/pieza3.txt", "nueva\r\n");
      if (falla) throw std::runtime_error("fallo");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(lee_bytes("Med/pieza1.txt"), falla ? "antes\r\n" : "después\r\n");
    EXPECT_EQ(lee_bytes("Med/pieza2.des"), falla ? "antes 2\r\n" : "después 2\r\n");
    EXPECT_EQ(std::filesystem::exists(host("Med/pieza3.txt")), !falla);
  }
}

}  // namespace
