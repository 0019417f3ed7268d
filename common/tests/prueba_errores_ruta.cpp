// The I/O error codes of failed opens and writes, by the cause the host gives: access denied (a
// folder the user cannot write, also a folder that could not be made there), a missing folder, a
// missing file, a full disk; the cause in words of every code, and the messages that show a code
// with it.

#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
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

// The checks that need a user the folder refuses, and those that need a full device or file
// systems of their own: each kind in a suite of its own, which CTest lists as skipped where the
// machine cannot give them.
class ErroresRutaSinPermiso : public ErroresRuta {};
class ErroresRutaSistemaLleno : public ErroresRuta {};

// What the child process `hijo` ended with: the status it gave (0..254), -1 when it could not
// begin its check (it ended with 255, or there was no child), 256 + the signal's number when a
// signal ended it (an exception out of the check aborts it): a fault of the check, which the test
// reports, never a check the machine could not make.
int fin_del_hijo(pid_t hijo) {
  int estado = 0;
  if (hijo < 0 || ::waitpid(hijo, &estado, 0) != hijo) return -1;
  if (WIFSIGNALED(estado)) return 256 + WTERMSIG(estado);
  return WEXITSTATUS(estado) == 255 ? -1 : WEXITSTATUS(estado);
}

// Runs `accion` as a user who cannot write where root could: in a child process that drops to
// "nobody" when the tests run as root. Gives what `accion` returns (0..254), or what fin_del_hijo
// says of the child: -1 when it could not drop its rights.
int como_usuario_sin_privilegios(const std::function<int()>& accion) {
  if (::geteuid() != 0) return accion();
  const pid_t hijo = ::fork();
  if (hijo == 0) {
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(255);
    ::_exit(accion());
  }
  return fin_del_hijo(hijo);
}

// Runs `accion` in a child process that sees small file systems of its own, each mounted on a
// folder (host path, made here) with its tmpfs options; they go with the child. Gives what
// `accion` returns (0..254), or what fin_del_hijo says of the child: -1 when they could not be
// mounted (no rights to).
int con_sistemas_pequenos(const std::vector<std::pair<fs::path, std::string>>& montajes,
                          const std::function<int()>& accion) {
  for (const auto& m : montajes) fs::create_directories(m.first);
  const pid_t hijo = ::fork();
  if (hijo == 0) {
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
      ::_exit(255);
    for (const auto& [carpeta, opciones] : montajes)
      if (::mount("tmpfs", carpeta.c_str(), "tmpfs", 0, opciones.c_str()) != 0) ::_exit(255);
    ::_exit(accion());
  }
  return fin_del_hijo(hijo);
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

// A missing folder is "path not found" (3); a missing file in an existing folder "file not found"
// (2).
TEST_F(ErroresRuta, CadaFalloTieneElCodigoDeSuCausa) {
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

// A folder the user cannot write: creating a file there is "access denied" (5), and so is creating
// one in a folder that crea_carpeta could not make there (it was "path not found", 3).
TEST_F(ErroresRutaSinPermiso, UnaCarpetaSinPermisoEsAccesoDenegado) {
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
}

// A full disk: the device that is always full takes the creation and refuses the bytes, which the
// close reports as the write error (101), with its cause in words.
TEST_F(ErroresRutaSistemaLleno, DiscoLlenoEsErrorDeEscritura) {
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

// A full file system, as the runs meet it: a whole file written that does not fit, the same file
// handed to the background writers, and a file that cannot even be made (no free entries). Each
// is the write error (101) with its cause in words, and the half-written file is not left behind.
TEST_F(ErroresRutaSistemaLleno, SistemaDeArchivosLlenoEsErrorDeEscritura) {
  const fs::path resultado = host("resultado.txt");
  const std::string grande = sistema("lleno\\grande.txt");
  const std::string segundo_plano = sistema("lleno\\segundo plano.txt");
  const std::vector<std::string> lineas(2000, std::string(60, 'x'));  // 124 KB, the system 16 KB
  const int hecho = con_sistemas_pequenos(
      {{host("lleno"), "size=16k"}, {host("sin entradas"), "nr_inodes=2"}}, [&] {
        std::ofstream r(resultado);
        try {
          escribe_archivo_completo(grande, lineas);
          r << "escrito\n";
        } catch (const ErrorES& e) {
          r << e.what() << "\n";
        }
        r << (fs::exists(host("lleno/grande.txt")) ? "queda" : "no queda") << "\n";
        {
          const AmbitoEscriturasEnSegundoPlano escrituras;
          std::string texto;
          for (const std::string& l : lineas) texto += l + "\r\n";
          encarga_texto_host(host("lleno/segundo plano.txt"), segundo_plano, std::move(texto));
          espera_escrituras_host();
          for (const EscrituraPendiente& p : escrituras_host_fallidas()) {
            TArchivoTexto f;
            crea_archivo(f, p.nombre);
            try {
              f.escribe(p.texto);
              f.cierra();
              r << "escrito " << ruta_pantalla(p.nombre) << "\n";
            } catch (const ErrorES& e) {
              r << e.what() << "\n";
            }
          }
        }
        TArchivoTexto f;
        crea_archivo(f, sistema("sin entradas\\primero.txt"));
        f.cierra();
        crea_archivo(f, sistema("sin entradas\\segundo.txt"));
        r << avisos().textos().size() << " " << (avisos().textos().empty() ? "" : ultimo_aviso())
          << "\n";
        return 0;
      });
  if (hecho == -1) GTEST_SKIP() << "no se puede montar un sistema de archivos pequeño";
  ASSERT_EQ(hecho, 0);
  const std::string causa =
      "101 (no se pudo escribir en el disco: disco lleno o error de escritura)";
  EXPECT_EQ(
      lineas_host(resultado),
      (std::vector<std::string>{
          "Error de E/S " + causa + " en el fichero " + host("lleno/grande.txt").string(),
          "no queda",
          "Error de E/S " + causa + " en el fichero " + host("lleno/segundo plano.txt").string(),
          "1 Error numero " + causa + " en la creación del fichero " +
              host("sin entradas/segundo.txt").string()}));
}

// Every message that shows an I/O code gives its cause in words beside it, in one form, and the
// file's name as the host writes it.
TEST_F(ErroresRuta, LosMensajesConCodigoDicenSuCausa) {
  const std::pair<int, const char*> casos[] = {
      {2, "no existe el fichero"},
      {3, "no existe la carpeta"},
      {5, "acceso denegado"},
      {101, "no se pudo escribir en el disco: disco lleno o error de escritura"},
  };
  const std::string archivo = sistema("Obra 1\\Año.txt");
  const std::string visto = host("Obra 1/Año.txt").string();
  for (const auto& [codigo, causa] : casos) {
    const std::string con_causa = std::to_string(codigo) + " (" + causa + ")";
    EXPECT_EQ(std::string(ErrorES(codigo, archivo).what()),
              "Error de E/S " + con_causa + " en el fichero " + visto);
    EXPECT_EQ(motivo_error_es(ErrorES(codigo, archivo)),
              "error de E/S " + con_causa + " en el fichero " + visto);
    EXPECT_EQ(mensaje_apertura_archivo(codigo, visto),
              "Error " + con_causa + " en la apertura del fichero " + visto);
    // The listing family tells a code left pending by an earlier step before it creates.
    avisos_registrados().limpia();
    fija_error_es(codigo);
    TArchivoTexto f;
    EXPECT_THROW(crea_archivo_zir(f, archivo), Detencion);
    EXPECT_EQ(avisos().textos(),
              std::vector<std::string>{"Error numero " + con_causa +
                                       " antes de la creación del fichero " + visto});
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
