// The resistances of every calculation point of a deck, as the checks along the deck compute them
// before they compare the envelopes: three spans of 30, 40 and 30 m with 10 bars each (30 points,
// 60 end sections), every end section the half box of a composite deck read from a data file
// (depths downwards, cm: top slab, half width 300, 35 thick at the web with a 25-thick cantilever;
// top flange 40 × 2; inclined web 1.2 × 180, 15°, kind 1; bottom flange 150 × 3 with four
// stiffeners, kind 2; a layer of bars in the slab), panels of a quarter span, and steel
// construction moments from −150 m·t over the supports to +120 m·t at mid-span.
//
//   BM_FlectoresUltimosTablero    calcula_flectores_ultimos: per end section the section read and
//                                 six ultimate moments, four of them after the steel has been
//                                 brought to its construction moment (equilibrium search)
//   BM_CortantesTorsoresTablero   calcula_cortantes_ultimos and calcula_torsores_ultimos: per end
//                                 section the section read twice, the web and flange shears and
//                                 the torsion cell
//
// Counters: "avisos" the messages the engine gave in all the iterations (0: every run clean);
// "secciones" are the end sections per iteration, "momentos_ultimos" the ultimate
// moments per iteration; "MrdMixtaPos_mt" the composite sagging resistance at mid-span of the
// second span (m·t, the same every iteration). The shape to keep: a whole deck of bending
// resistances well under a second, and the shear and torsion steps a small part of it.

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "bridges/composite/comprobaciones/datos_posproceso.hpp"
#include "bridges/composite/comprobaciones/puntos_calculo.hpp"
#include "bridges/composite/comprobaciones/resistencias_barras.hpp"
#include "bridges/composite/leyes_seccion_mixta.hpp"
#include "bridges/composite/modelo_tablero.hpp"
#include "common/avisos.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"

namespace {

constexpr int kVanos = 3;
constexpr int kDivisiones = 10;
constexpr double kLuces[kVanos] = {30.0, 40.0, 30.0};

// Counts the engine's messages (a failed equilibrium search, a section that cannot carry its
// construction moment) instead of showing them.
class AvisosContados final : public ServicioAvisos {
 public:
  void mensaje(const std::string&) override { ++cuenta; }
  void error_ok(const std::string&) override { ++cuenta; }
  long long cuenta = 0;
};

constexpr const char* kDatos =
    "Puente de tres vanos\r\n"
    "**CARACTERISTICAS_MATERIALES\r\n"
    "1.35 1.5\r\n"
    "1.0 350 250 200 1.5\r\n"
    "5100 1.15 2100000\r\n"
    "19000 1.15 1950000\r\n"
    "3550 1.1 2100000\r\n"
    "x\r\n"
    "x\r\n"
    "**SECCIONES_TIPO_MIXTA\r\n"
    "1\r\n"
    "*SEC_MIX_1\r\n"
    "5\r\n"
    "1 300 100 120 40 35 25 20 0 0\r\n"
    "2 40 2 0 35 100 0\r\n"
    "2 1.2 180 15 37 140 1\r\n"
    "2 150 3 0 217 0 2 4\r\n"
    "3 2.01 40 5\r\n";

// The deck's globals, set again before each benchmark: the section benchmarks of this program
// share the project and engine globals. The engine's panel length and concrete law are put back
// afterwards, with the message service (Restaura).
struct TableroBanco {
  AvisosContados avisos;
  std::filesystem::path carpeta =
      std::filesystem::temp_directory_path() / "composite_bench_resistencias";
  TableroBanco() {
    std::filesystem::create_directories(carpeta);
    std::ofstream(carpeta / "tablero.dat", std::ios::binary) << kDatos;
  }
  void prepara() {
    instala_servicio_avisos(&avisos);
    CarpetaProyecto = ruta_sistema(carpeta) + "\\";
    NombreObra = "TABLERO";
    BaseObra = CarpetaProyecto + NombreObra;
    ArchivoDatos = CarpetaProyecto + "tablero.dat";
    ModeloEc = 1;
    LeyHormigon = U'P';
    NumeroVanos = kVanos;
    DivisionesVano = kDivisiones;
    for (int v = 1; v <= kVanos; ++v) {
      LongitudVano[v] = kLuces[v - 1];
      LongitudPanelVano[v] = kLuces[v - 1] / 4.0;
    }
    const int p = numero_puntos_calculo();
    for (int n = 1; n <= p; ++n) {
      SeccionBarraInicio[n] = 1;
      SeccionBarraFin[n] = 1;
      // A continuous beam's shape of moments: hogging at the supports, sagging at mid-span.
      for (LadoPunto lado : {LadoPunto::Der, LadoPunto::Izq}) {
        const double x = abscisa_local_punto(n, lado) / LongitudVano[vano_punto(n)];
        MomentoMetalico[n][lado] = -150.0 + 270.0 * std::sin(M_PI * x);
      }
      EnvolventeDer[fila_max_envolvente(n)].Mx = 40.0;
      EnvolventeIzq[fila_min_envolvente(n)].Mx = -40.0;
    }
    FykArmadura = 5100.0;
    GammaArmadura = 1.15;
  }
};

TableroBanco& tablero() {
  static TableroBanco t;
  t.prepara();
  return t;
}

class Restaura {
 public:
  ~Restaura() {
    LongitudPanel = panel_;
    LeyHormigon = ley_;
    instala_servicio_avisos(avisos_);
  }

 private:
  double panel_ = LongitudPanel;
  char32_t ley_ = LeyHormigon;
  ServicioAvisos* avisos_ = &servicio_avisos();
};

void BM_FlectoresUltimosTablero(benchmark::State& state) {
  const Restaura restaura;
  TableroBanco& t = tablero();
  const long long antes = t.avisos.cuenta;
  for (auto _ : state) {
    calcula_flectores_ultimos(nullptr, nullptr);
    benchmark::ClobberMemory();
  }
  state.counters["avisos"] = static_cast<double>(t.avisos.cuenta - antes);
  const int secciones = 2 * numero_puntos_calculo();
  state.counters["secciones"] = secciones;
  state.counters["momentos_ultimos"] = 6 * secciones;
  state.counters["MrdMixtaPos_mt"] = MrdMixtaPos[kDivisiones + kDivisiones / 2].der;
}

void BM_CortantesTorsoresTablero(benchmark::State& state) {
  const Restaura restaura;
  TableroBanco& t = tablero();
  const long long antes = t.avisos.cuenta;
  for (auto _ : state) {
    calcula_cortantes_ultimos(nullptr);
    calcula_torsores_ultimos(nullptr);
    benchmark::ClobberMemory();
  }
  state.counters["avisos"] = static_cast<double>(t.avisos.cuenta - antes);
  state.counters["secciones"] = 2 * numero_puntos_calculo();
}

}  // namespace

BENCHMARK(BM_FlectoresUltimosTablero)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CortantesTorsoresTablero)->Unit(benchmark::kMillisecond);
