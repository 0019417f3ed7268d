// Driver of the comparison with a numpy fibre model (compara_numpy.py, run by
// scripts/bench-section): for each benchmark section it writes the section's laws as material files
// into a folder, prints the geometry and the laws' files for the fibre model, the engine's 36-point
// N-M diagram (the one section_bench times) with its median time on a first request and on a
// repeated one, and the median time of 1,000 ultimate moments at given axial forces.
//
//   section_diagrama [carpeta_materiales] [repeticiones]
//
// Output, one record a line (lengths m, forces kN, moments kN m, times ms):
//   seccion <name>
//   zg <depth of the centroid the moments are taken about>
//   ley <number> <material file>
//   rectangulo <law> <y0> <z0> <b> <h>
//   chapa <law> <y0> <z0> <b> <h> <c1> <eint1> <b1> <c2> <e1> <bt> <compact 0/1>
//   barras <law> <diameter> <count> <y z pairs>
//   punto <sense> <N> <M>
//   tiempo_diagrama_ms <median of first requests>
//   tiempo_diagrama_repetido_ms <median of repeated requests>
//   tiempo_1000_momentos_ms <median>
//   fin

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "common/ruta.hpp"
#include "section/ayudas_motor.hpp"
#include "section/bench/secciones_bench.hpp"
#include "section/estados_ultimos.hpp"
#include "section/seccion.hpp"

namespace {

using Reloj = std::chrono::steady_clock;

double mediana(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Each repetition is a first request: the engine forgets the failure planes it remembers of
// earlier requests before it (a fibre model has no such memory either).
template <typename F>
double mediana_ms(int repeticiones, F&& f) {
  std::vector<double> tiempos;
  for (int i = 0; i < repeticiones; ++i) {
    olvida_planos_rotura();
    const auto t0 = Reloj::now();
    f();
    tiempos.push_back(std::chrono::duration<double, std::milli>(Reloj::now() - t0).count());
  }
  return mediana(tiempos);
}

// A repeated request: the memory of the earlier requests is kept.
template <typename F>
double mediana_ms_repetido(int repeticiones, F&& f) {
  std::vector<double> tiempos;
  for (int i = 0; i < repeticiones; ++i) {
    const auto t0 = Reloj::now();
    f();
    tiempos.push_back(std::chrono::duration<double, std::milli>(Reloj::now() - t0).count());
  }
  return mediana(tiempos);
}

volatile double sumidero = 0.0;  // keeps the timed results alive

void describe_seccion(TSeccion s, const std::filesystem::path& carpeta) {
  std::printf("zg %.10g\n", calcula_centroide_seccion_qvdc(s.datos, s.materiales.leyes));
  s.materiales.carpeta = ruta_sistema(carpeta);
  std::set<int> leyes;
  for (int n = 1; n <= s.datos.num_partes; ++n) leyes.insert(s.datos.partes[n].ley);
  for (const int n : leyes) {
    s.materiales.EscribeMaterial(n);
    const auto archivo = carpeta / (s.materiales.leyes[n].nombre + ".MAT");
    std::printf("ley %d %s\n", n, archivo.string().c_str());
  }
  for (int n = 1; n <= s.datos.num_partes; ++n) {
    const parte& p = s.datos.partes[n];
    if (p.tipo == u'P') {
      std::printf("barras %d %.10g %d", p.ley, p.diametro, p.num_barras);
      for (int i = 1; i <= p.num_barras; ++i) std::printf(" %.10g %.10g", p.y[i], p.z[i]);
      std::printf("\n");
      continue;
    }
    // The benchmark sections are built of axis-aligned rectangles only.
    double ymin = 1e30, ymax = -1e30, zmin = 1e30, zmax = -1e30;
    for (int i = 1; i <= p.num_puntos; ++i) {
      ymin = std::min(ymin, p.y[i]);
      ymax = std::max(ymax, p.y[i]);
      zmin = std::min(zmin, p.z[i]);
      zmax = std::max(zmax, p.z[i]);
    }
    if (p.es_chapa)
      std::printf("chapa %d %.10g %.10g %.10g %.10g %.10g %.10g %.10g %.10g %.10g %.10g %d\n",
                  p.ley, ymin, zmin, ymax - ymin, zmax - zmin, p.chapa_c1, p.chapa_eint1,
                  p.chapa_b1, p.chapa_c2, p.chapa_e1, p.chapa_bt, p.chapa_compacta ? 1 : 0);
    else
      std::printf("rectangulo %d %.10g %.10g %.10g %.10g\n", p.ley, ymin, zmin, ymax - ymin,
                  zmax - zmin);
  }
}

void mide_seccion(const char* nombre, const TSeccion& s, const std::filesystem::path& carpeta,
                  int repeticiones) {
  std::printf("seccion %s\n", nombre);
  describe_seccion(s, carpeta);

  const auto puntos = secciones_bench::diagrama_por_axiles(s);
  for (std::size_t i = 0; i < puntos.size(); ++i)
    std::printf("punto %d %.10g %.10g\n", i < puntos.size() / 2 ? 1 : -1, puntos[i].first,
                puntos[i].second);
  const double t_diagrama = mediana_ms(repeticiones, [&] {
    sumidero = sumidero + secciones_bench::diagrama_por_axiles(s).back().second;
  });
  std::printf("tiempo_diagrama_ms %.6f\n", t_diagrama);
  // The same diagram asked again: the failure planes come from the memory of the requests before.
  secciones_bench::diagrama_por_axiles(s);
  const double t_repetido = mediana_ms_repetido(repeticiones, [&] {
    sumidero = sumidero + secciones_bench::diagrama_por_axiles(s).back().second;
  });
  std::printf("tiempo_diagrama_repetido_ms %.6f\n", t_repetido);

  // A bridge's stations: 1,000 axial forces spread over the range of the diagram.
  const double Nc = s.CalculaAxilUniforme(false, -99.0);
  const double Nt = s.CalculaAxilUniforme(true, -99.0);
  std::vector<double> axiles;
  for (int i = 0; i < 1000; ++i) axiles.push_back(Nc + (Nt - Nc) * (0.05 + 0.9 * i / 999.0));
  const double t_momentos = mediana_ms(std::max(3, repeticiones / 40), [&] {
    double suma = 0.0;
    for (const double N : axiles) suma += s.CalculaMomentoUltimo(1, N, 0.0);
    sumidero = sumidero + suma;
  });
  std::printf("tiempo_1000_momentos_ms %.6f\n", t_momentos);
  std::printf("fin\n");
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path carpeta =
      argc > 1 ? std::filesystem::path(argv[1])
               : std::filesystem::temp_directory_path() / "section_diagrama";
  const int repeticiones = argc > 2 ? std::max(1, std::stoi(argv[2])) : 200;
  std::filesystem::create_directories(carpeta);
  // The searches log their failures to "QVdc.LOG" in the current folder: keep it out of the way.
  fija_carpeta_actual(ruta_sistema(carpeta));
  mide_seccion("rectangulo_20_barras", secciones_bench::rectangulo_armado(), carpeta, repeticiones);
  mide_seccion("I_soldada_esbelta", secciones_bench::i_soldada_esbelta(), carpeta, repeticiones);
  return 0;
}
