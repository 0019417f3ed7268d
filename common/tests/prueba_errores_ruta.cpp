// The I/O error codes of failed opens and writes, by the cause the host gives: access denied (a
// folder the user cannot write, also a folder that could not be made there), a missing folder, a
// missing file, a full disk; and the cause in words of every code.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "common/archivo_texto.hpp"
#include "common/errores.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"

namespace fs = std::filesystem;

namespace {

class ErroresRuta : public PruebaConCarpeta {
 protected:
  void TearDown() override {
    // The read-only folder is made writable again, so that the scratch folder can go.
    std::error_code ec;
    fs::permissions(host("solo lectura"), fs::perms::owner_all, fs::perm_options::add, ec);
    PruebaConCarpeta::TearDown();
  }
};

// Runs `accion` as a user who cannot write where root could: in a child process that drops to
// "nobody" when the tests run as root. Gives what `accion` returns (0..255), -1 when the child
// could not drop its rights.
int como_usuario_sin_privilegios(const std::function<int()>& accion) {
  if (::geteuid() != 0) return accion();
  const pid_t hijo = ::fork();
  if (hijo == 0) {
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(255);
    ::_exit(accion());
  }
  int estado = 0;
  if (hijo < 0 || ::waitpid(hijo, &estado, 0) != hijo || !WIFEXITED(estado)) return -1;
  return WEXITSTATUS(estado) == 255 ? -1 : WEXITSTATUS(estado);
}

// The code left pending by creating `nombre`.
int codigo_creacion(const std::string& nombre) {
  resultado_es();
  TArchivoTexto f;
  f.asigna(nombre);
  if (f.crea()) f.cierra();
  return resultado_es();
}

}  // namespace

// A folder the user cannot write: creating a file there is "access denied" (5), and so is creating
// one in a folder that crea_carpeta could not make there (it was "path not found", 3). A missing
// folder is "path not found"; a missing file in an existing folder "file not found" (2).
TEST_F(ErroresRuta, CadaFalloTieneElCodigoDeSuCausa) {
  fs::create_directories(host("solo lectura"));
  fs::permissions(host("solo lectura"), fs::perms::owner_all | fs::perms::group_read |
                                            fs::perms::group_exec | fs::perms::others_read |
                                            fs::perms::others_exec);
  fs::permissions(host("solo lectura"), fs::perms::owner_write, fs::perm_options::remove);
  const std::string carpeta = sistema("solo lectura");
  const int denegado = como_usuario_sin_privilegios([&] {
    const int directo = codigo_creacion(carpeta + "\\HA-25.MAT");
    const bool hecha = crea_carpeta(carpeta + "\\Materiales");
    const int debajo = codigo_creacion(carpeta + "\\Materiales\\HA-25.MAT");
    return hecha ? 99 : directo * 10 + debajo;
  });
  if (denegado == -1) GTEST_SKIP() << "no se puede correr como un usuario sin privilegios";
  EXPECT_EQ(denegado, 55);

  EXPECT_EQ(codigo_creacion(sistema("no hay\\a.txt")), 3);
  EXPECT_EQ(codigo_creacion(sistema("no hay\\tampoco\\a.txt")), 3);
  TArchivoTexto f;
  f.asigna(sistema("falta.txt"));
  EXPECT_FALSE(f.abre_lectura());
  EXPECT_EQ(resultado_es(), 2);
  f.asigna(sistema("no hay\\falta.txt"));
  EXPECT_FALSE(f.abre_lectura());
  EXPECT_EQ(resultado_es(), 3);
}

// A full disk: the device that is always full takes the creation and refuses the bytes, which the
// close reports as the write error (101), with its cause in words.
TEST_F(ErroresRuta, DiscoLlenoEsErrorDeEscritura) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no hay /dev/full";
  TArchivoTexto f;
  f.asigna("\\dev\\full");
  ASSERT_TRUE(f.crea());
  try {
    f.escribe_linea(std::string(100000, 'x'));
    f.cierra();
    ADD_FAILURE() << "el cierre no dio error";
  } catch (const ErrorES& e) {
    EXPECT_EQ(e.codigo(), 101);
    EXPECT_NE(causa_error_es(e.codigo()).find("disco lleno"), std::string::npos);
  }
}

TEST(CausaErrorES, CadaCodigoDiceSuCausa) {
  const std::pair<int, const char*> casos[] = {
      {2, "no existe el fichero"},          {3, "no existe la carpeta"},
      {4, "demasiados ficheros abiertos"},  {5, "acceso denegado"},
      {103, "fichero no abierto"},          {106, "formato numérico no válido"},
      {7, "error de entrada/salida"},
  };
  for (const auto& [codigo, causa] : casos) EXPECT_EQ(causa_error_es(codigo), causa) << codigo;
}
