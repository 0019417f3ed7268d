// The README's test command, scripts/test, run as a copy in a scratch tree with stand-ins for
// cmake, ctest, the set-up and `tiempos`: its exit status is that of its stages alone, and its
// closing summary (stage times, CPU line, result) is printed whole when the tree is no git
// checkout, when a tracked file is missing and when `tiempos` fails. The lines of C++ it counts
// are those the test wrote.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "common/tests/ayuda_pruebas.hpp"

namespace {

namespace fs = std::filesystem;

class GuionPruebas : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    arbol = carpeta_ / "arbol";
    fs::create_directories(arbol / "scripts");
    fs::copy_file(fs::path(RAIZ_FUENTES) / "scripts" / "test", arbol / "scripts" / "test");
    ejecutable(arbol / "scripts" / "setup", "#!/bin/sh\nexit 0\n");
    // `tiempos` fails on every tree.
    ejecutable(arbol / "scripts" / "tiempos", "import sys\nsys.exit(3)\n");
    // cmake makes the build folder it is given (-B), as ctest is run there.
    ejecutable(carpeta_ / "sustitutos" / "cmake",
               "#!/bin/sh\nwhile [ $# -gt 0 ]; do [ \"$1\" = -B ] && mkdir -p \"$2\"; shift; "
               "done\nexit 0\n");
    ctest(0);
    escribe(arbol / "motor.cpp", "int a;\nint b;\nint c;\n");
    escribe(arbol / "motor.hpp", "#pragma once\n");
  }

  static void escribe(const fs::path& ruta, const std::string& texto) {
    fs::create_directories(ruta.parent_path());
    std::ofstream(ruta, std::ios::binary) << texto;
  }
  static void ejecutable(const fs::path& ruta, const std::string& texto) {
    escribe(ruta, texto);
    fs::permissions(ruta, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
  }
  // ctest ends with `estado`.
  void ctest(int estado) const {
    ejecutable(carpeta_ / "sustitutos" / "ctest", "#!/bin/sh\nexit " + std::to_string(estado) + "\n");
  }

  // Runs the copy from its tree, the stand-ins first in the PATH and git kept from looking for a
  // checkout above the scratch folder: its exit status, its output in `salida`.
  int ejecuta(std::string& salida) const {
    const fs::path registro = carpeta_ / "salida.txt";
    const std::string orden = "cd '" + arbol.string() + "' && PATH='" +
                              (carpeta_ / "sustitutos").string() + "':\"$PATH\" " +
                              "GIT_CEILING_DIRECTORIES='" + carpeta_.string() +
                              "' bash scripts/test > '" + registro.string() + "' 2>&1";
    const int estado = std::system(orden.c_str());
    std::ifstream f(registro, std::ios::binary);
    salida.assign(std::istreambuf_iterator<char>(f), {});
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
  }
  static bool tiene(const std::string& salida, const std::string& texto) {
    return salida.find(texto) != std::string::npos;
  }

  fs::path arbol;
};

const char* const kBien = "Resultado: la construcción y las pruebas han terminado bien.";

TEST_F(GuionPruebas, FueraDeUnRepositorioTerminaBienConSuResumenEntero) {
  std::string salida;
  ASSERT_EQ(ejecuta(salida), 0) << salida;
  EXPECT_TRUE(tiene(salida, "Tiempos de scripts/test")) << salida;
  for (const char* etapa : {"preparación de la máquina", "pruebas (normal)", "pruebas (sanitizers)"})
    EXPECT_TRUE(tiene(salida, "  " + std::string(etapa) + " ")) << etapa;
  EXPECT_FALSE(tiene(salida, "falló")) << salida;
  // Without git the sources are the tree's .cpp and .hpp files: 3 + 1 lines.
  EXPECT_TRUE(tiene(salida, "Tiempo de CPU (usuario + sistema): ")) << salida;
  EXPECT_TRUE(tiene(salida, "; 4 líneas de C++: ")) << salida;
  EXPECT_TRUE(tiene(salida, kBien)) << salida;
}

TEST_F(GuionPruebas, UnaEtapaQueFallaDaSuEstadoYElResumen) {
  ctest(8);
  std::string salida;
  EXPECT_EQ(ejecuta(salida), 8) << salida;
  EXPECT_TRUE(tiene(salida, "pruebas (normal)")) << salida;
  EXPECT_TRUE(tiene(salida, "(falló: 8)")) << salida;
  // The stages after the failed one are not run.
  EXPECT_FALSE(tiene(salida, "== construcción (sanitizers)")) << salida;
  EXPECT_TRUE(tiene(salida, "Resultado: ha fallado una etapa (estado 8)")) << salida;
}

// A checkout whose tracked file was deleted: git lists it, it cannot be read, and the lines of
// the others are counted.
TEST_F(GuionPruebas, UnArchivoDelRepositorioQueFaltaNoCambiaElEstado) {
  if (std::system("git --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "git no está instalado";
  escribe(arbol / "borrado.cpp", "int d;\n");
  const std::string git = "cd '" + arbol.string() + "' && git init -q . && git add motor.cpp " +
                          "borrado.cpp > /dev/null 2>&1";
  ASSERT_EQ(std::system(git.c_str()), 0);
  fs::remove(arbol / "borrado.cpp");
  std::string salida;
  ASSERT_EQ(ejecuta(salida), 0) << salida;
  EXPECT_TRUE(tiene(salida, "; 3 líneas de C++: ")) << salida;
  EXPECT_TRUE(tiene(salida, kBien)) << salida;
}

}  // namespace
