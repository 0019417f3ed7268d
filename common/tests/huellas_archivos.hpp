// The files a drawing run leaves in its job's folder, each reduced to its size and a 64-bit
// FNV-1a hash of its bytes, so that a test can hold a run's whole output against the output it
// gave before: one table row a file, the first difference named. The scratch folder of the test
// differs between runs; where it appears inside a file (the tracking log names the job's data
// file), in system or host form, it counts as "<carpeta>". The time of day and the date that
// listings stamp in their heads ("Hora:  13:52:16", "Fecha: 16/12/2026") count as "<hora>" and
// "<fecha>".
//
//   EXPECT_EQ(huellas_carpeta(host("OBRA.ZIR"), {host("OBRA.ZIR").parent_path()}), kReferencia);
//
// On a difference, GOLT_HUELLAS=1 prints the table the run gave, ready to paste, and
// GOLT_HUELLAS_COPIA=<folder> keeps a copy of the files there to compare them.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "common/ruta.hpp"

struct HuellaArchivo {
  std::uintmax_t tamano = 0;
  std::uint64_t fnv = 0;
  bool operator==(const HuellaArchivo&) const = default;
};

inline std::uint64_t fnv1a_64(const std::string& bytes) {
  std::uint64_t h = 1469598103934665603ull;
  for (const unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

// Every regular file under `carpeta` by its path relative to it ("/" between levels), with each
// occurrence of a folder of `variables` (host form and system form) replaced by "<carpeta>".
inline std::map<std::string, HuellaArchivo> huellas_carpeta(
    const std::filesystem::path& carpeta, const std::vector<std::filesystem::path>& variables) {
  std::map<std::string, HuellaArchivo> r;
  if (const char* copia = std::getenv("GOLT_HUELLAS_COPIA"); copia != nullptr && *copia != 0) {
    std::filesystem::remove_all(copia);
    std::filesystem::copy(carpeta, copia, std::filesystem::copy_options::recursive);
  }
  for (const auto& e : std::filesystem::recursive_directory_iterator(carpeta)) {
    if (!e.is_regular_file()) continue;
    std::ifstream f(e.path(), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    for (const auto& v : variables)
      for (const std::string& forma : {v.string(), ruta_sistema(v)})
        for (std::size_t p; !forma.empty() && (p = bytes.find(forma)) != std::string::npos;)
          bytes.replace(p, forma.size(), "<carpeta>");
    for (std::size_t p = 0; (p = bytes.find("Hora:", p)) != std::string::npos;) {
      p += 5;
      std::size_t q = p;
      while (q < bytes.size() && bytes[q] == ' ') ++q;
      const bool hora = q + 8 <= bytes.size() && bytes[q + 2] == ':' && bytes[q + 5] == ':';
      if (hora) bytes.replace(q, 8, "<hora>");
    }
    for (std::size_t p = 0; (p = bytes.find("Fecha:", p)) != std::string::npos;) {
      p += 6;
      std::size_t q = p;
      while (q < bytes.size() && bytes[q] == ' ') ++q;
      const bool fecha = q + 10 <= bytes.size() && bytes[q + 2] == '/' && bytes[q + 5] == '/';
      if (fecha) bytes.replace(q, 10, "<fecha>");
    }
    r[e.path().lexically_relative(carpeta).generic_string()] = {bytes.size(), fnv1a_64(bytes)};
  }
  if (const char* v = std::getenv("GOLT_HUELLAS"); v != nullptr && std::string(v) == "1")
    for (const auto& [nombre, h] : r)
      std::printf("    {\"%s\", {%ju, 0x%016llxull}},\n", nombre.c_str(), h.tamano,
                  static_cast<unsigned long long>(h.fnv));
  return r;
}

// The bytes of a listing with the values of its heads' "Fecha: " and "Hora:  " lines (up to the
// line's end) replaced by "-": they are those of each run.
inline std::string bytes_sin_fecha_hora(std::string bytes) {
  for (const char* clave : {"Fecha: ", "Hora:  "}) {
    for (std::size_t p = bytes.find(clave); p != std::string::npos; p = bytes.find(clave, p)) {
      p += std::string(clave).size();
      const std::size_t fin = bytes.find("\r\n", p);
      if (fin == std::string::npos) break;
      bytes.replace(p, fin - p, "-");
    }
  }
  return bytes;
}

inline void PrintTo(const HuellaArchivo& h, std::ostream* os) {
  *os << "{" << h.tamano << ", " << std::hex << h.fnv << std::dec << "}";
}
