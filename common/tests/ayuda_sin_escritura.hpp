#pragma once
// For the tests of runs in a folder the user cannot write. The test takes the right to write away
// from the job's folder (quita_escritura) and runs the step in a child process as a user the
// folder refuses: "nobody" when the tests run as root, who could write there anyway; the same
// user otherwise. The child gives back a text of the test's choosing (the messages shown, a
// status line) through a pipe, and the test checks it in its own process; the windows and globals
// of the test's process stay as they were. The child ends with _exit: nothing of the test's
// process is torn down twice. Where the child cannot drop its rights the test skips (GTEST_SKIP),
// in a suite of its own, which CTest then lists as skipped (common/tests/salida_pruebas.hpp).

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

// The text `paso` returns, run in a child process without the rights to write where only a
// folder's owner may. An exception out of it gives "excepción: " and its text, a child that ends
// otherwise says so; nullopt when the child could not drop its rights (the test then skips).
inline std::optional<std::string> como_usuario_sin_escritura(
    const std::function<std::string()>& paso) {
  int tubo[2];
  if (::pipe(tubo) != 0) return std::nullopt;
  std::fflush(nullptr);
  const pid_t hijo = ::fork();
  if (hijo == 0) {
    ::close(tubo[0]);
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(255);
    std::string texto;
    try {
      texto = paso();
    } catch (const std::exception& e) {
      texto = std::string("excepción: ") + e.what();
    } catch (...) {
      texto = "excepción";
    }
    for (std::size_t hecho = 0; hecho < texto.size();) {
      const ssize_t n = ::write(tubo[1], texto.data() + hecho, texto.size() - hecho);
      if (n <= 0) ::_exit(254);
      hecho += static_cast<std::size_t>(n);
    }
    ::_exit(0);
  }
  ::close(tubo[1]);
  if (hijo < 0) {
    ::close(tubo[0]);
    return std::nullopt;
  }
  std::string texto;
  char bloque[4096];
  for (ssize_t n; (n = ::read(tubo[0], bloque, sizeof bloque)) > 0;)
    texto.append(bloque, static_cast<std::size_t>(n));
  ::close(tubo[0]);
  int estado = 0;
  if (::waitpid(hijo, &estado, 0) != hijo) return std::nullopt;
  if (WIFEXITED(estado) && WEXITSTATUS(estado) == 255) return std::nullopt;
  if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0)
    return "el proceso del paso terminó mal (estado " + std::to_string(estado) + "): " + texto;
  return texto;
}

// Takes the right to write away from a folder and from everything in it, for everyone; everyone
// may read it and go through its folders (the child's user too).
inline void quita_escritura(const std::filesystem::path& carpeta) {
  namespace fs = std::filesystem;
  const fs::perms lectura = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  const fs::perms paso = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
  const auto quita = [&](const fs::path& p, bool es_carpeta) {
    fs::permissions(p, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    fs::permissions(p, es_carpeta ? lectura | paso : lectura, fs::perm_options::add);
  };
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(carpeta))
    quita(e.path(), e.is_directory());
  quita(carpeta, true);
}

// Gives the owner back the right to write a folder and everything in it (before the scratch
// folder is removed).
inline void devuelve_escritura(const std::filesystem::path& carpeta) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::permissions(carpeta, fs::perms::owner_write, fs::perm_options::add, ec);
  for (auto it = fs::recursive_directory_iterator(carpeta, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
    fs::permissions(it->path(), fs::perms::owner_write, fs::perm_options::add, ec);
}

// The texts `paso` returns (the messages shown, a status line), run as como_usuario_sin_escritura
// runs it; through the pipe each text ends in a record separator (0x1E, which no message holds).
// A child that threw or ended otherwise gives its one text saying so.
inline std::optional<std::vector<std::string>> textos_sin_escritura(
    const std::function<std::vector<std::string>()>& paso) {
  const std::optional<std::string> texto = como_usuario_sin_escritura([&paso] {
    std::string r;
    for (const std::string& t : paso()) r += t + '\x1e';
    return r;
  });
  if (!texto) return std::nullopt;
  std::vector<std::string> r;
  std::size_t desde = 0;
  for (std::size_t p; (p = texto->find('\x1e', desde)) != std::string::npos; desde = p + 1)
    r.push_back(texto->substr(desde, p - desde));
  if (desde < texto->size()) r.push_back(texto->substr(desde));
  return r;
}
