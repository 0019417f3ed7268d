#pragma once
// For the tests of a read-only program folder (a system-wide install): a listing of a folder that
// tells whether anything in it was made, removed or written; the folders a user who is not their
// owner must write (the job's, the user's folder of the suite), opened to everyone; and a step run
// as a user the read-only folder refuses (common/tests/ayuda_sin_escritura.hpp), the folder's
// listing checked before and after.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "common/tests/ayuda_sin_escritura.hpp"

// Every file and folder under `carpeta` (itself too, as "."), by its path relative to it: a
// folder as "carpeta", a file as its size; each with its time of last change in nanoseconds. A
// file written again with the same bytes, or a file made or removed in a folder, changes it.
inline std::map<std::string, std::string> listado_con_cambios(
    const std::filesystem::path& carpeta) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> r;
  const auto anota = [&r, &carpeta](const fs::path& p) {
    std::error_code e;
    const bool es_carpeta = fs::is_directory(p, e);
    const auto cambio = fs::last_write_time(p, e).time_since_epoch();
    r[p == carpeta ? "." : p.lexically_relative(carpeta).generic_string()] =
        (es_carpeta ? std::string("carpeta") : std::to_string(fs::file_size(p, e))) + " @" +
        std::to_string(std::chrono::duration_cast<std::chrono::nanoseconds>(cambio).count());
  };
  anota(carpeta);
  std::error_code e;
  for (auto i = fs::recursive_directory_iterator(carpeta, e);
       !e && i != fs::recursive_directory_iterator(); i.increment(e))
    anota(i->path());
  return r;
}

// Makes `carpeta` when missing and lets everyone read and write it and all it holds (the user a
// test runs a step as is not its owner).
inline void abre_a_todos(const std::filesystem::path& carpeta) {
  namespace fs = std::filesystem;
  fs::create_directories(carpeta);
  fs::permissions(carpeta, fs::perms::all);
  const fs::perms archivo = fs::perms::owner_read | fs::perms::owner_write |
                            fs::perms::group_read | fs::perms::group_write |
                            fs::perms::others_read | fs::perms::others_write;
  for (const fs::directory_entry& d : fs::recursive_directory_iterator(carpeta))
    fs::permissions(d.path(), d.is_directory() ? fs::perms::all : archivo);
}

// The texts `paso` returns, run as textos_sin_escritura runs it with `carpeta` read-only for
// everyone; the owner gets the right to write back, and the folder's listing must be as it was
// before (a failure of the test otherwise). nullopt when the child could not drop its rights.
inline std::optional<std::vector<std::string>> textos_con_carpeta_de_solo_lectura(
    const std::filesystem::path& carpeta, const std::function<std::vector<std::string>()>& paso) {
  const std::map<std::string, std::string> antes = listado_con_cambios(carpeta);
  quita_escritura(carpeta);
  std::optional<std::vector<std::string>> r = textos_sin_escritura(paso);
  devuelve_escritura(carpeta);
  EXPECT_EQ(listado_con_cambios(carpeta), antes) << carpeta << " cambió";
  return r;
}
