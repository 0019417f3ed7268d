// Scaling of the linear frame analysis as a user meets it: for grids of growing node count at a
// fixed band width, a fresh process reads the structure file with its section files, puts the
// loads on the bars, solves the model as the handbook does (the solution, its band-matrix file,
// the end forces, the reactions) and writes a results file; its wall time and peak resident set
// are measured, and the same grid solved by the finite-element program `ccx` (one thread, one beam
// element a bar) in the same run. The grids are generated first (rejilla.hpp), untimed.
//
//   frame_escala [--nudos 10,100,1000,10000] [--columnas 5] [--banda-ancha 10000]
//                [--carpeta DIR] [--sin-ccx] [--limite-gb 8] [--elementos-ccx 1] [--conserva]
//
// --columnas  column lines of the grids of --nudos: 5 (a band of 9 nodes) is the developers' grid
// --banda-ancha  nodes of one more grid, of 20 column lines (a band of 39 nodes), measured after
//             the others; 0 leaves it out
// --carpeta   the work folder (default: a folder in the system's temporary folder, removed at the
//             end unless --conserva is given)
// --limite-gb the address-space limit of each measured process: a process that needs more fails
//             (and is reported so) instead of taking the machine's memory; 0 sets none
// --elementos-ccx  beam elements a bar in the finite-element model (1 by default, the comparison
//             of costs; one two-node element a bar is far too stiff for the sway of a frame, whose
//             columns bend in double curvature, while 8 a bar give the suite's displacements
//             within about 1 %)
//
// The process that is measured is this program again:
//   frame_escala --resuelve <project folder> <grid name>
// It prints one line "fases ..." with the time of each step (the calculation and the rest also in
// their parts), its peak resident set after reading and after the assembly, and the displacements
// (X and Z) of the top of the first column, which the table sets beside the finite-element
// program's.

#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "common/proceso.hpp"
#include "common/ruta.hpp"
#include "frame/bench/rejilla.hpp"
#include "frame/estructura.hpp"
#include "frame/solucion_lineal.hpp"

namespace fs = std::filesystem;

namespace {

using Reloj = std::chrono::steady_clock;

double segundos(Reloj::time_point desde, Reloj::time_point hasta) {
  return std::chrono::duration<double>(hasta - desde).count();
}

// Peak resident set of this process so far [MB].
double pico_mb() {
  rusage uso{};
  getrusage(RUSAGE_SELF, &uso);
  return static_cast<double>(uso.ru_maxrss) / 1024.0;
}

// ---------------------------------------------------------------------------------------------
// The measured process

// Displacements and reactions of every node, end forces of every bar.
void escribe_resultados(const TEstructura& e, const std::string& nombre) {
  TArchivoTexto f;
  crea_archivo(f, nombre);
  if (!f.abierto()) return;
  std::string bloque = "[DESPLAZAMIENTOS Y REACCIONES m,rad,kN,m]\r\n";
  auto vacia = [&](bool siempre) {
    if (siempre || bloque.size() > (1u << 20)) {
      f.escribe(bloque);
      bloque.clear();
    }
  };
  auto anade = [&](double v) {
    bloque += ' ';
    bloque += formatea_cientifico(v);
  };
  for (std::int32_t n = 0; n < e.NumNudos; ++n) {
    const TNudo& nudo = e.Nudos[n];
    bloque += std::to_string(n + 1);
    for (int i = 0; i < 6; ++i) anade(nudo.Desplazamientos.datos[i][0]);
    for (int i = 0; i < 6; ++i) anade(nudo.Reacciones[i]);
    bloque += "\r\n";
    vacia(false);
  }
  bloque += "[ESFUERZOS EN EXTREMOS kN,m]\r\n";
  for (std::int32_t k = 0; k < e.NumBarras; ++k) {
    bloque += std::to_string(k + 1);
    for (int i = 0; i < 12; ++i) anade(e.Barras[k].Esfuerzos.datos[i][0]);
    bloque += "\r\n";
    vacia(false);
  }
  vacia(true);
  f.cierra();
}

int resuelve(const std::string& carpeta_host, const std::string& nombre) {
  const std::string carpeta = ruta_sistema(fs::path(carpeta_host)) + "\\";
  const auto t0 = Reloj::now();
  TEstructura e;
  e.LeeEstructura(carpeta + "DATOS\\" + nombre + ".eDAT", carpeta);
  const auto t1 = Reloj::now();
  const double mb_lectura = pico_mb();
  rejilla::aplica_cargas(e);
  // The handbook's sequence, with the three steps of ResuelveSistema timed apart.
  e.EnsamblaRigidezPorNudos(true);
  const auto t1a = Reloj::now();
  const double mb_ensamblaje = pico_mb();
  e.AplicaCoacciones();
  if (!ReduceMatrizBanda(e)) {
    std::cerr << "matriz singular\n";
    return 1;
  }
  const auto t2 = Reloj::now();
  e.EscribeMatrizRigidez(true, true);
  const auto t3 = Reloj::now();
  SustituyeHaciaAtras(e);
  e.CalculaEsfuerzos();
  const auto t3a = Reloj::now();
  // The reactions take the supported rows the assembly kept: the band is not assembled again.
  e.MatrizRigidez = TMatriz();
  e.CalculaReacciones();
  const auto t4 = Reloj::now();
  escribe_resultados(e, e.Carpeta + e.NombreArchivo + ".Resultados");
  const auto t5 = Reloj::now();

  for (const Aviso& a : avisos_registrados().avisos) std::cerr << "aviso: " << a.texto << "\n";
  if (!avisos_registrados().avisos.empty()) return 1;

  // Sway of the top of the first column.
  double cima = 0.0;
  for (const TNudo& n : e.Nudos) cima = std::max(cima, n.Z);
  std::int32_t indice = 0;
  double ux = NAN, uz = NAN;
  if (e.BuscaNudoPorCoordenadas(0.0, 0.0, cima, 1e-6, indice)) {
    ux = e.Nudos[indice].Desplazamientos.datos[0][0];
    uz = e.Nudos[indice].Desplazamientos.datos[2][0];
  }
  double rz = 0.0;  // the ground reactions balance the beam loads
  for (const TNudo& n : e.Nudos) rz += n.Reacciones[2];

  std::printf("fases lectura=%.6f calculo=%.6f banda=%.6f resto=%.6f resultados=%.6f "
              "(ensamblaje=%.6f reduccion=%.6f sustitucion=%.6f reacciones=%.6f) "
              "MB_lectura=%.1f MB_ensamblaje=%.1f "
              "nudos=%d barras=%d banda_nudos=%d ux=%.9e uz=%.9e rz=%.9e\n",
              segundos(t0, t1), segundos(t1, t2), segundos(t2, t3), segundos(t3, t4),
              segundos(t4, t5), segundos(t1, t1a), segundos(t1a, t2), segundos(t3, t3a),
              segundos(t3a, t4), mb_lectura, mb_ensamblaje, e.NumNudos, e.NumBarras,
              e.AnchoBanda, ux, uz, rz);
  return 0;
}

// ---------------------------------------------------------------------------------------------
// The driver

struct Medida {
  bool ok = false;
  std::string fallo;
  double segundos = 0.0;
  double mb = 0.0;  // peak resident set [MB]
};

// Runs a program in a fresh process (in `carpeta`, output to `salida`, with an address-space
// limit and extra environment) and measures it.
Medida ejecuta(const std::vector<std::string>& argumentos, const std::string& carpeta,
               const std::string& salida, double limite_gb,
               const std::vector<std::pair<std::string, std::string>>& entorno) {
  std::vector<char*> argv;
  for (const std::string& a : argumentos) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  Medida m;
  const auto inicio = Reloj::now();
  const pid_t pid = fork();
  if (pid < 0) {
    m.fallo = "fork";
    return m;
  }
  if (pid == 0) {
    if (chdir(carpeta.c_str()) != 0) _exit(126);
    const int fd = open(salida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
      dup2(fd, 1);
      dup2(fd, 2);
      close(fd);
    }
    for (const auto& [nombre, valor] : entorno) setenv(nombre.c_str(), valor.c_str(), 1);
    if (limite_gb > 0) {
      const auto bytes = static_cast<rlim_t>(limite_gb * 1024.0 * 1024.0 * 1024.0);
      const rlimit l{bytes, bytes};
      setrlimit(RLIMIT_AS, &l);
    }
    execvp(argv[0], argv.data());
    _exit(127);
  }
  int estado = 0;
  rusage uso{};
  if (wait4(pid, &estado, 0, &uso) < 0) {
    m.fallo = "wait4";
    return m;
  }
  m.segundos = segundos(inicio, Reloj::now());
  m.mb = static_cast<double>(uso.ru_maxrss) / 1024.0;
  if (WIFEXITED(estado) && WEXITSTATUS(estado) == 0) {
    m.ok = true;
  } else if (WIFSIGNALED(estado)) {
    m.fallo = "señal " + std::to_string(WTERMSIG(estado));
  } else {
    m.fallo = "estado " + std::to_string(WEXITSTATUS(estado));
  }
  return m;
}

std::string lee_texto(const fs::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// A "clave=valor" of the measured process's line.
std::optional<double> valor_de(const std::string& texto, const std::string& clave) {
  const auto p = texto.find(" " + clave + "=");
  if (p == std::string::npos) return std::nullopt;
  return std::strtod(texto.c_str() + p + clave.size() + 2, nullptr);
}

// Displacements along X and Z of node `nodo` from the finite-element output.
void lee_salida_ccx(const fs::path& dat, std::int64_t nodo, double& ux, double& uz) {
  ux = uz = NAN;
  std::ifstream f(dat);
  std::string linea;
  bool desplazamientos = false;
  while (std::getline(f, linea)) {
    if (linea.find("displacements") != std::string::npos) {
      desplazamientos = true;
      continue;
    }
    std::istringstream l(linea);
    std::int64_t n = 0;
    double x = 0, y = 0, z = 0;
    if (desplazamientos && l >> n >> x >> y >> z && n == nodo) {
      ux = x;
      uz = z;
      return;
    }
  }
}

bool hay_ccx() { return std::system("command -v ccx >/dev/null 2>&1") == 0; }

std::string cifra(double v, int decimales) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimales, v);
  return buf;
}

int conduce(int argc, char** argv) {
  std::vector<std::int64_t> tamanos = {10, 100, 1000, 10000};
  int columnas = rejilla::ColumnasDefecto;
  std::int64_t banda_ancha = 10000;
  fs::path carpeta;
  bool con_ccx = true, conserva = false;
#if defined(__SANITIZE_ADDRESS__)
  double limite_gb = 0.0;  // the sanitizer reserves terabytes of address space
#else
  double limite_gb = 8.0;
#endif
  int elementos_ccx = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto siguiente = [&]() -> std::string {
      if (i + 1 >= argc) throw std::runtime_error("Falta el valor de " + a);
      return argv[++i];
    };
    if (a == "--nudos") {
      tamanos.clear();
      std::stringstream s(siguiente());
      for (std::string t; std::getline(s, t, ',');) tamanos.push_back(std::stoll(t));
    } else if (a == "--columnas") {
      columnas = std::stoi(siguiente());
    } else if (a == "--banda-ancha") {
      banda_ancha = std::stoll(siguiente());
    } else if (a == "--carpeta") {
      carpeta = siguiente();
    } else if (a == "--sin-ccx") {
      con_ccx = false;
    } else if (a == "--conserva") {
      conserva = true;
    } else if (a == "--limite-gb") {
      limite_gb = std::stod(siguiente());
    } else if (a == "--elementos-ccx") {
      elementos_ccx = std::stoi(siguiente());
    } else {
      std::cerr << "Uso: frame_escala [--nudos 10,100,1000,10000] [--columnas 5]"
                   " [--banda-ancha 10000] [--carpeta DIR] [--sin-ccx] [--limite-gb 8]"
                   " [--elementos-ccx 1] [--conserva]\n";
      return 2;
    }
  }
  const bool temporal = carpeta.empty();
  if (temporal) carpeta = fs::temp_directory_path() / ("frame_escala_" + std::to_string(getpid()));
  carpeta = fs::absolute(carpeta);
  fs::create_directories(carpeta);
  if (con_ccx && !hay_ccx()) {
    std::cerr << "ccx no está instalado (scripts/setup lo instala): se mide solo la suite.\n";
    con_ccx = false;
  }
  const std::string yo = fs::canonical("/proc/self/exe").string();
  const std::string proyecto = ruta_sistema(carpeta) + "\\";
  // The section reader's logs go to the current folder: the work folder's, not the caller's.
  fija_carpeta_actual(ruta_sistema(carpeta));

  const std::string limite =
      limite_gb > 0 ? "límite de memoria " + cifra(limite_gb, 1) + " GB" : "sin límite de memoria";
  std::printf("Rejillas de %d líneas de pilares", columnas);
  if (banda_ancha > 0)
    std::printf(" y una de %d (banda ancha)", rejilla::ColumnasBandaAncha);
  std::printf("; un proceso nuevo por medida, %s; ccx: %d elementos por barra, un hilo.\n",
              limite.c_str(), elementos_ccx);
  std::printf("%8s %8s %5s | %9s %9s | %9s %9s | %9s %9s | %13s %13s\n", "nudos", "barras",
              "banda", "suite s", "suite MB", "ccx s", "ccx MB", "ccx/suite", "MB s/ccx",
              "ux cima", "ux cima ccx");
  std::vector<std::string> fases;
  std::vector<std::pair<std::int64_t, int>> casos;
  for (std::int64_t n : tamanos) casos.emplace_back(n, columnas);
  if (banda_ancha > 0) casos.emplace_back(banda_ancha, rejilla::ColumnasBandaAncha);
  for (const auto& [n, lineas] : casos) {
    const rejilla::Rejilla r = rejilla::rejilla_de_nudos(n, lineas);
    const std::string nombre = rejilla::nombre_rejilla(r);
    rejilla::escribe_proyecto(proyecto, r);

    const fs::path salida = carpeta / (nombre + ".salida");
    const Medida suite =
        ejecuta({yo, "--resuelve", carpeta.string(), nombre}, carpeta.string(), salida.string(),
                limite_gb, {});
    const std::string texto = lee_texto(salida);
    const double ux = valor_de(texto, "ux").value_or(NAN);

    Medida ccx;
    double ux_ccx = NAN, uz_ccx = NAN;
    if (con_ccx) {
      rejilla::PropiedadesBarra pilar, viga;
      rejilla::propiedades_secciones(proyecto, pilar, viga);
      const fs::path dir = carpeta / "CCX";
      rejilla::escribe_entrada_ccx((dir / (nombre + ".inp")).string(), r, pilar, viga,
                                   elementos_ccx);
      ccx = ejecuta({"ccx", "-i", nombre}, dir.string(), (dir / (nombre + ".log")).string(),
                    limite_gb,
                    {{"OMP_NUM_THREADS", "1"}, {"CCX_NPROC_STIFFNESS", "1"},
                     {"CCX_NPROC_EQUATION_SOLVER", "1"}, {"CCX_NPROC_RESULTS", "1"}});
      if (ccx.ok)
        lee_salida_ccx(dir / (nombre + ".dat"),
                       static_cast<std::int64_t>(r.niveles - 1) * r.columnas + 1, ux_ccx, uz_ccx);
    }

    auto celda_s = [](const Medida& m, bool medida) {
      return !medida ? std::string("-") : m.ok ? cifra(m.segundos, 3) : "falla";
    };
    auto celda_mb = [](const Medida& m, bool medida) {
      return !medida ? std::string("-") : cifra(m.mb, 1);
    };
    const bool ambos = con_ccx && suite.ok && ccx.ok;
    std::printf("%8lld %8lld %5d | %9s %9s | %9s %9s | %9s %9s | %13.6e %13.6e\n",
                static_cast<long long>(r.nudos()), static_cast<long long>(r.barras()),
                r.ancho_banda(), celda_s(suite, true).c_str(), celda_mb(suite, true).c_str(),
                celda_s(ccx, con_ccx).c_str(), celda_mb(ccx, con_ccx).c_str(),
                ambos ? cifra(ccx.segundos / suite.segundos, 2).c_str() : "-",
                ambos ? cifra(suite.mb / ccx.mb, 2).c_str() : "-", ux, ux_ccx);
    std::fflush(stdout);
    std::string linea = std::to_string(r.nudos()) + " (banda " + std::to_string(r.ancho_banda()) +
                        "): ";
    if (const auto p = texto.find("fases "); suite.ok && p != std::string::npos)
      linea += texto.substr(p, texto.find('\n', p) - p);
    else
      linea += suite.fallo + " " + texto.substr(0, 300);
    if (con_ccx && ccx.ok) {
      char buf[80];
      std::snprintf(buf, sizeof buf, " ccx: ux=%.9e uz=%.9e", ux_ccx, uz_ccx);
      linea += buf;
    }
    fases.push_back(linea);
  }
  std::printf("\nPasos de la suite [s] (lectura con secciones; cálculo: ensamblaje, coacciones y "
              "reducción; banda: archivo de la matriz reducida; resto: sustitución, esfuerzos, "
              "reacciones; resultados: archivo de resultados; entre paréntesis, el cálculo y el "
              "resto por partes):\n");
  for (const std::string& f : fases) std::printf("  %s\n", f.c_str());
  if (temporal && !conserva) fs::remove_all(carpeta);
  else std::printf("Archivos en %s\n", carpeta.string().c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc == 4 && std::string(argv[1]) == "--resuelve") {
      reinicia_con_paginas_grandes(argv);  // as the suite's program starts
      return resuelve(argv[2], argv[3]);
    }
    return conduce(argc, argv);
  } catch (const std::exception& ex) {
    std::cerr << "Error: " << ex.what() << "\n";
    return 1;
  }
}
