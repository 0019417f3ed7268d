#pragma once
// Shared fixture of the common/ tests: a fresh temporary folder that is also the current folder,
// a clean recording message service, no pending I/O error, project globals at their start values,
// and the user's folder of the suite (CarpetaUsuario) the folder "usuario" inside the temporary
// one, made only when something is written there: no test reaches the real user's folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "common/archivo_texto.hpp"
#include "common/archivos_usuario.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/tests/con_depuracion.hpp"

// The lines of a host file without their line ends (CR LF or LF).
inline std::vector<std::string> lineas_host(const std::filesystem::path& ruta) {
  std::vector<std::string> lineas;
  std::ifstream f(ruta, std::ios::binary);
  std::string l;
  while (std::getline(f, l)) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lineas.push_back(l);
  }
  return lineas;
}

class PruebaConCarpeta : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    carpeta_ = std::filesystem::temp_directory_path() /
               ("suite_prueba_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" +
                std::to_string(::getpid()));
    std::filesystem::remove_all(carpeta_);
    std::filesystem::create_directories(carpeta_);
    instala_servicio_avisos(nullptr);
    avisos_registrados().limpia();
    resultado_es();
    reinicia_lstcondp();
    CarpetaUsuario = ruta_sistema(carpeta_ / "usuario");
    fija_carpeta_actual(ruta_sistema(carpeta_));
  }
  void TearDown() override {
    reinicia_carpeta_actual();
    resultado_es();
    reinicia_lstcondp();
    CarpetaUsuario.clear();
    std::error_code ec;
    std::filesystem::remove_all(carpeta_, ec);
  }

  // Host path of a name inside the temporary folder.
  std::filesystem::path host(const std::string& nombre) const { return carpeta_ / nombre; }
  // System form ("\...") of a name inside the temporary folder.
  std::string sistema(const std::string& nombre = "") const {
    std::string s = ruta_sistema(carpeta_);
    if (!nombre.empty()) s += "\\" + nombre;
    return s;
  }
  // Writes raw bytes to a file of the temporary folder.
  void escribe_bytes(const std::string& nombre, const std::string& bytes) const {
    std::filesystem::create_directories(host(nombre).parent_path());
    std::ofstream(host(nombre), std::ios::binary) << bytes;
  }
  // Raw bytes of a file of the temporary folder ("" when missing).
  std::string lee_bytes(const std::string& nombre) const {
    std::ifstream f(host(nombre), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  const AvisosRegistrados& avisos() const { return avisos_registrados(); }
  // The last message shown ("" when none).
  std::string ultimo_aviso() const {
    const auto textos = avisos().textos();
    return textos.empty() ? std::string() : textos.back();
  }

  // Whole lines of a CR LF fixture to replace: each `first` by its `second`.
  using Cambios = std::vector<std::pair<std::string, std::string>>;
  // Copies the fixture `ruta` of the tests' data folder into the temporary folder under its own
  // name, with the lines changed.
  void copia_fixture(const std::string& ruta, const Cambios& cambios = {}) const {
    std::ifstream entrada(std::filesystem::path(DATOS_PRUEBA) / ruta, std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(entrada), {});
    for (const auto& [de, a] : cambios) {
      const auto p = bytes.find("\r\n" + de + "\r\n");
      EXPECT_NE(p, std::string::npos) << de;
      if (p != std::string::npos) bytes.replace(p + 2, de.size(), a);
    }
    escribe_bytes(std::filesystem::path(ruta).filename().string(), bytes);
  }
  // Runs a reader that should halt: the last message shown, "" when it did not halt.
  std::string detencion(const std::function<void()>& lectura) const {
    avisos_registrados().limpia();
    try {
      lectura();
    } catch (const Detencion&) {
      return avisos().avisos.empty() ? "(sin mensaje)" : avisos().avisos.back().texto;
    }
    return "";
  }

  std::filesystem::path carpeta_;
};
