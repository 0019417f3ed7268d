// Replays a fuzz target's kept corpus without the fuzzer: every file of the folders (or the files)
// given runs once through the target's LLVMFuzzerTestOneInput, folders in name order. The run
// fails when an exception escapes the target or an input spends more processor time than the
// limit; a sanitizer report ends the process on its own, after the name of the input it was
// running.
//
// The limit is on the processor time of the process (user + system, every thread of it) while it
// runs the input, not on the time of the clock: other work on a busy machine stretches the
// clock's time many times over, the processor time of the input hardly. An input that blows up
// spends its processor time and fails here; one that waits forever spends none, and the test's
// own timeout (CTest's TIMEOUT, fuzz/CMakeLists.txt) ends it.
//   repite_<target> [--limite <seconds of processor time>] [--avisos] <folder or file>...
// --avisos prints the messages each input left with the recording service (what a user would
// have been shown).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/avisos.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n);

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> entradas(const std::vector<std::string>& argumentos) {
  std::vector<fs::path> lista;
  for (const std::string& a : argumentos) {
    if (fs::is_directory(a)) {
      std::vector<fs::path> carpeta;
      for (const auto& e : fs::directory_iterator(a))
        if (e.is_regular_file()) carpeta.push_back(e.path());
      std::sort(carpeta.begin(), carpeta.end());
      lista.insert(lista.end(), carpeta.begin(), carpeta.end());
    } else if (fs::is_regular_file(a)) {
      lista.emplace_back(a);
    } else {
      std::fprintf(stderr, "No existe: %s\n", a.c_str());
      std::exit(2);
    }
  }
  return lista;
}

// The processor time of this process so far, in seconds (user + system, all its threads).
double tiempo_procesador() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

}  // namespace

int main(int argc, char** argv) {
  double limite = 1.0;
  bool avisos = false;
  std::vector<std::string> argumentos;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--limite" && i + 1 < argc) {
      limite = std::stod(argv[++i]);
    } else if (a == "--avisos") {
      avisos = true;
    } else {
      argumentos.push_back(a);
    }
  }
  const std::vector<fs::path> lista = entradas(argumentos);
  if (lista.empty()) {
    std::fprintf(stderr, "Ninguna entrada que repetir\n");
    return 2;
  }

  int fallos = 0;
  double mas_lenta = 0.0;
  fs::path la_mas_lenta;
  for (const fs::path& ruta : lista) {
    std::ifstream f(ruta, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(f)), {});
    std::fprintf(stderr, "%s\n", ruta.c_str());
    std::fflush(stderr);
    const double inicio = tiempo_procesador();
    try {
      LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    } catch (const std::exception& e) {
      std::fprintf(stderr, "  FALLO: excepción que no termina una petición: %s\n", e.what());
      ++fallos;
    } catch (...) {
      std::fprintf(stderr, "  FALLO: excepción desconocida\n");
      ++fallos;
    }
    if (avisos)
      for (const std::string& t : avisos_registrados().textos())
        std::fprintf(stderr, "  aviso: %s\n", t.c_str());
    const double segundos = tiempo_procesador() - inicio;
    if (segundos > mas_lenta) {
      mas_lenta = segundos;
      la_mas_lenta = ruta.filename();
    }
    if (segundos > limite) {
      std::fprintf(stderr, "  FALLO: %.3f s de procesador, más que el límite de %.3f s\n",
                   segundos, limite);
      ++fallos;
    }
  }
  std::printf("%zu entradas, %d fallos; la más lenta, %.3f s de procesador (%s; límite %.3f s)\n",
              lista.size(), fallos, mas_lenta, la_mas_lenta.c_str(), limite);
  return fallos == 0 ? 0 : 1;
}
