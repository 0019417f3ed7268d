// The cracked-section analysis of one bar section, on two sections: a 30 x 50 cm rectangle with
// one reinforcing layer and a T beam (flange 200 x 20 cm, a haunch, web 40 x 100 cm) with two
// layers and two bonded tendons, both cracked by a sagging moment.
//
//   BM_PlanoFisurado/0|1     the strain-plane solver alone (rectangle, T beam)
//   BM_SeccionFisurada/0|1   the whole check of a section: forces read from "<job>.EST", the
//                            solution, the trace appended to "<job>.fis", the cut parts stored
//
//   vasmo_bench_fisuracion [--benchmark_filter=...]

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "vasmo/engine/fisuracion_vasmo.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"

namespace {

struct caso_seccion {
  seccion_tipo tipo;
  seccion_barra barra;
  double N, M;  // t, m·t
};

void nivel(parte_hormigon& p, double b_sup, double b_inf, double h) {
  ++p.niveles;
  p.ancho_superior[p.niveles] = b_sup;
  p.ancho_inferior[p.niveles] = b_inf;
  p.altura[p.niveles] = h;
}

caso_seccion seccion(int cual) {
  caso_seccion c;
  c.tipo.num_partes = 1;
  parte_hormigon& p = c.tipo.partes[1];
  p.composicion = 1;
  c.tipo.modulo_acero_pasivo = 2.1e6;
  c.barra.E[1] = 3e5;
  if (cual == 0) {
    nivel(p, 30, 30, 50);
    c.tipo.num_capas = 1;
    c.tipo.capas[1] = {0.0, 45.0, 10.0};
    c.N = 0.0;
    c.M = 10.0;
  } else {
    nivel(p, 200, 200, 20);
    nivel(p, 80, 40, 10);
    nivel(p, 40, 40, 100);
    c.tipo.num_capas = 2;
    c.tipo.capas[1] = {0.0, 5.0, 20.0};
    c.tipo.capas[2] = {0.0, 124.0, 30.0};
    c.barra.familias = 2;
    c.barra.modulo_pretensado = 1.9e6;
    c.barra.familia[1].Ap = 14.0;
    c.barra.familia[1].ordenada = 115.0;
    c.barra.familia[2].Ap = 14.0;
    c.barra.familia[2].ordenada = 110.0;
    c.N = -150.0;
    c.M = 450.0;
  }
  return c;
}

void BM_PlanoFisurado(benchmark::State& estado) {
  const caso_seccion c = seccion(static_cast<int>(estado.range(0)));
  for (auto _ : estado) {
    resultado_plano_fisurado r = resuelve_plano_deformacion_fisurada(
        c.N, c.M, kModuloReferenciaFisuracion, c.barra.modulo_pretensado, 20.0, 25.0, c.tipo,
        c.barra, c.barra.E);
    benchmark::DoNotOptimize(r);
    if (!r.converge || !r.fisurada) estado.SkipWithError("la sección no fisura o no converge");
  }
}
BENCHMARK(BM_PlanoFisurado)->Arg(0)->Arg(1);

void BM_SeccionFisurada(benchmark::State& estado) {
  const caso_seccion c = seccion(static_cast<int>(estado.range(0)));
  const auto carpeta = std::filesystem::temp_directory_path() /
                       ("vasmo_bench_fisuracion_" + std::to_string(::getpid()));
  std::filesystem::create_directories(carpeta);
  fija_carpeta_actual(ruta_sistema(carpeta));
  reinicia_modelo_vasmo();
  TituloObra = "bench";
  CalculoFisuracion = true;
  CodigoTraccion = 0;
  ComposicionesHormigon[1].fck = 300.0;
  OrdenadaReferencia = 25.0;
  NumBarras = 600;  // the largest model: the ".EST" file is read whole per section
  NumSecciones = 1800;
  AxilSeccion[152] = c.N;  // bar 51, middle section
  MomentoSeccion[152] = c.M;
  actualiza_estado_secciones_est();
  for (auto _ : estado) {
    bool fisurada = false;
    calcula_seccion_fisurada(c.barra, c.tipo, 152, fisurada);
    if (!fisurada) estado.SkipWithError("la sección no fisura");
    estado.PauseTiming();
    std::filesystem::remove(carpeta / "bench.fis");  // keep the trace from growing
    estado.ResumeTiming();
  }
  reinicia_carpeta_actual();
  std::filesystem::remove_all(carpeta);
}
BENCHMARK(BM_SeccionFisurada)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
