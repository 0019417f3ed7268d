// The user's folder of the suite: where the environment puts it (the desktop's convention), and
// which file a per-user name reads and writes, with the program folder of an older install read
// while the user's folder lacks the file. Checked against the folders of the temporary folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "common/archivos_usuario.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"

namespace fs = std::filesystem;

namespace {

// An environment variable set (or unset, for nullopt) for the length of a scope.
class VariableEntorno {
 public:
  VariableEntorno(const char* nombre, const std::optional<std::string>& valor) : nombre_(nombre) {
    if (const char* v = std::getenv(nombre)) antes_ = v;
    if (valor)
      ::setenv(nombre, valor->c_str(), 1);
    else
      ::unsetenv(nombre);
  }
  ~VariableEntorno() {
    if (antes_)
      ::setenv(nombre_, antes_->c_str(), 1);
    else
      ::unsetenv(nombre_);
  }
  VariableEntorno(const VariableEntorno&) = delete;
  VariableEntorno& operator=(const VariableEntorno&) = delete;

 private:
  const char* nombre_;
  std::optional<std::string> antes_;
};

TEST(CarpetaUsuarioEntorno, LaDelEscritorioOLaDeLaCasa) {
  const struct {
    std::optional<std::string> xdg, casa;
    std::string carpeta;
  } casos[] = {
      {"/home/ana/config", "/home/ana", "\\home\\ana\\config\\golt"},
      {"/home/ana/config/", "/home/ana", "\\home\\ana\\config\\golt"},
      // a relative or empty $XDG_CONFIG_HOME is not to be used
      {"config", "/home/ana", "\\home\\ana\\.config\\golt"},
      {"", "/home/ana", "\\home\\ana\\.config\\golt"},
      {std::nullopt, "/home/ana", "\\home\\ana\\.config\\golt"},
      {std::nullopt, std::nullopt, ""},
      {std::nullopt, "ana", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.xdg.value_or("-") + " " + c.casa.value_or("-"));
    const VariableEntorno xdg("XDG_CONFIG_HOME", c.xdg);
    const VariableEntorno casa("HOME", c.casa);
    EXPECT_EQ(carpeta_usuario_entorno(), c.carpeta);
  }
}

class ArchivosUsuario : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    fs::create_directories(host("programa"));
    CarpetaPrograma = sistema("programa");
  }
};

// The fixture's user folder, "usuario", is made only when written.
TEST_F(ArchivosUsuario, SeLeeLaDelUsuarioOLaDelProgramaYSeEscribeEnLaDelUsuario) {
  const struct {
    bool usuario, programa;
    const char* leida;  // the folder the name is read from
  } casos[] = {{true, true, "usuario"},
               {true, false, "usuario"},
               {false, true, "programa"},
               {false, false, "usuario"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.usuario) + std::to_string(c.programa));
    fs::remove_all(host("usuario"));
    fs::remove_all(host("programa/Pandeo"));
    if (c.usuario) escribe_bytes("usuario/Pandeo/T.svg", "u");
    if (c.programa) escribe_bytes("programa/Pandeo/T.svg", "p");
    EXPECT_EQ(archivo_usuario_lectura("Pandeo\\T.svg"),
              sistema(std::string(c.leida) + "\\Pandeo\\T.svg"));
  }
  fs::remove_all(host("usuario"));
  EXPECT_EQ(archivo_usuario_escritura("Pandeo\\T.svg"), sistema("usuario\\Pandeo\\T.svg"));
  EXPECT_TRUE(fs::is_directory(host("usuario/Pandeo")));
  EXPECT_FALSE(fs::exists(host("usuario/Pandeo/T.svg")));
  EXPECT_EQ(carpeta_archivos_usuario(), sistema("usuario"));

  // Without a user's folder the program folder holds them (a trailing "\" or not).
  CarpetaUsuario.clear();
  CarpetaPrograma += "\\";
  EXPECT_EQ(carpeta_archivos_usuario(), sistema("programa"));
  EXPECT_EQ(archivo_usuario_lectura("Pandeo\\T.svg"), sistema("programa\\Pandeo\\T.svg"));
  EXPECT_EQ(archivo_usuario_escritura("H.tmp"), sistema("programa\\H.tmp"));
}

}  // namespace
