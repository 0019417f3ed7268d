// The fuzz targets' temporary folders, the input file and the reset before each input. The
// process's folder goes with the static object that made it, at the process's normal exit.

#include "fuzz/ayuda_fuzz.hpp"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <system_error>

#include <unistd.h>

#include "common/archivo_texto.hpp"
#include "common/avisos.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"

namespace fs = std::filesystem;

namespace fuzz {
namespace {

constexpr std::string_view kPrefijo = "suite_fuzz_";

// The folders of processes that ended without removing theirs (a crash or a timeout ends a fuzzer
// process at once) are removed when the next one starts. A folder is named by its process and the
// moment it started: with process numbers reused within minutes on a busy machine, a new process
// of a number whose old folder another is removing never shares that folder.
void borra_carpetas_huerfanas(const fs::path& temporal) {
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(temporal, ec)) {
    const std::string nombre = e.path().filename().string();
    if (!nombre.starts_with(kPrefijo)) continue;
    std::string pid = nombre.substr(kPrefijo.size());
    pid = pid.substr(0, pid.find('_'));
    if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) continue;
    const long numero = std::strtol(pid.c_str(), nullptr, 10);
    if (numero <= 0 || ::kill(static_cast<pid_t>(numero), 0) == 0 || errno != ESRCH) continue;
    fs::remove_all(e.path(), ec);
  }
}

// Copies the files of a fixture folder of the repository (missing ones are skipped: the readers
// then only meet absent files).
void copia_archivos(const fs::path& origen, const fs::path& destino, std::string_view extension) {
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(origen, ec)) {
    if (!e.is_regular_file()) continue;
    if (!extension.empty() && e.path().extension() != extension) continue;
    copia_archivo(e.path(), destino / e.path().filename());
  }
}

// An exception that escapes a target: its text on an "ERROR:" line, then the abort.
[[noreturn]] void termina_con_excepcion() {
  std::string que = "excepción no capturada";
  if (const std::exception_ptr e = std::current_exception()) {
    try {
      std::rethrow_exception(e);
    } catch (const std::exception& x) {
      que += std::string(": ") + x.what();
    } catch (...) {
    }
  }
  std::fprintf(stderr, "ERROR: %s\n", que.c_str());
  std::abort();
}

struct Carpetas {
  fs::path raiz;
  fs::path entrada;
  fs::path proyecto;

  Carpetas() {
    const fs::path temporal = fs::temp_directory_path();
    borra_carpetas_huerfanas(temporal);
    const auto inicio = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    raiz = temporal / (std::string(kPrefijo) + std::to_string(::getpid()) + "_" +
                       std::to_string(inicio.count()));
    std::set_terminate(termina_con_excepcion);
    entrada = raiz / "entrada";
    proyecto = raiz / "proyecto";
    fs::remove_all(raiz);
    fs::create_directories(entrada);
    fs::create_directories(proyecto / "MATERIALES");
    fs::create_directories(proyecto / "SECCIONES");
    const fs::path fuentes = raiz_fuentes();
    copia_archivos(fuentes / "data" / "Materiales", proyecto / "MATERIALES", ".MAT");
    copia_archivos(fuentes / "section" / "tests" / "data", proyecto / "MATERIALES", ".MAT");
    copia_archivos(fuentes / "frame" / "tests" / "data" / "proyecto" / "MATERIALES",
                   proyecto / "MATERIALES", ".MAT");
    copia_archivos(fuentes / "frame" / "tests" / "data" / "proyecto" / "SECCIONES",
                   proyecto / "SECCIONES", "");
  }
  ~Carpetas() {
    std::error_code ec;
    fs::remove_all(raiz, ec);
  }
  Carpetas(const Carpetas&) = delete;
  Carpetas& operator=(const Carpetas&) = delete;

  static Carpetas& carpetas() {
    static Carpetas c;
    return c;
  }
};

std::string sistema_de(const fs::path& carpeta, std::string_view nombre) {
  std::string s = ruta_sistema(carpeta);
  if (!nombre.empty()) {
    s += '\\';
    s += nombre;
  }
  return s;
}

}  // namespace

const fs::path& carpeta_entrada() { return Carpetas::carpetas().entrada; }
const fs::path& carpeta_proyecto() { return Carpetas::carpetas().proyecto; }

fs::path raiz_fuentes() { return RAIZ_FUENTES; }
std::string sistema_programa() { return ruta_sistema(raiz_fuentes() / "data"); }

std::string sistema_entrada(std::string_view nombre) {
  return sistema_de(carpeta_entrada(), nombre);
}
std::string sistema_proyecto(std::string_view nombre) {
  return sistema_de(carpeta_proyecto(), nombre);
}

void copia_archivo(const fs::path& origen, const fs::path& destino) {
  std::error_code ec;
  for (int intento = 0; intento < 100; ++intento) {
    ec.clear();
    fs::copy_file(origen, destino, fs::copy_options::overwrite_existing, ec);
    if (ec != std::errc::interrupted) break;
  }
  if (ec) {
    falla("no se pudo copiar " + origen.string() + " en " + destino.string() + ": " +
          ec.message());
  }
}

void copia_carpeta_a_entrada(const fs::path& origen, std::string_view salvo) {
  for (const auto& e : fs::directory_iterator(origen)) {
    if (!salvo.empty() && e.path().filename() == salvo) continue;
    copia_archivo(e.path(), carpeta_entrada() / e.path().filename());
  }
}

void prepara_entrada() {
  const fs::path& entrada = carpeta_entrada();
  fs::remove_all(entrada);
  fs::create_directories(entrada);
  instala_servicio_avisos(nullptr);
  avisos_registrados().limpia();
  resultado_es();
  reinicia_lstcondp();
  fija_carpeta_actual(ruta_sistema(entrada));
}

std::string escribe_entrada(std::string_view nombre, const std::uint8_t* datos, std::size_t n) {
  const fs::path ruta = carpeta_entrada() / std::string(nombre);
  std::ofstream salida(ruta, std::ios::binary);
  salida.write(reinterpret_cast<const char*>(datos), static_cast<std::streamsize>(n));
  if (!salida) falla("no se pudo escribir la entrada en " + ruta.string());
  return sistema_entrada(nombre);
}

void falla(std::string_view que) {
  std::fprintf(stderr, "ERROR: Fallo: %.*s\n", static_cast<int>(que.size()), que.data());
  std::abort();
}

}  // namespace fuzz
