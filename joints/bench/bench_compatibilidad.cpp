// One solution of the joint force-distribution program at the size of the largest joint type
// (211: 66 equations, 96 variables, 35 iterations), on a synthetic feasible program. The joint
// calculation runs it once per joint; it must stay well under 20 ms.

#include <benchmark/benchmark.h>

#include <string>

#include "joints/matriz_compatibilidad.hpp"
#include "joints/modulo_uniones.hpp"
#include "joints/tests/ayuda_compatibilidad.hpp"

namespace {

class VistaTipo : public joints::VistaUnion {
 public:
  explicit VistaTipo(int tipo) : tipo_(tipo) {}
  int TipoUnion() const override { return tipo_; }
  std::string TextoCombo(int) const override { return {}; }
  void FijaRotulo(int, const std::string&) override {}
  void DibujaUnion() override {}
  void AlternaPagina(int) override {}
  void FijaTextoEdit(int, const std::string&) override {}
  void MuestraInteraccion(const joints::DiagramaInteraccion&) override {}

 private:
  int tipo_;
};

void BM_SolucionEmpalmeConLosa(benchmark::State& estado) {
  VistaTipo vista(211);
  joints::TMiDM1 dm;
  dm.Marco = &vista;
  joints::MiDM1 = &dm;
  std::vector<std::string> nombres;
  for (int k = 1; k <= 8; ++k) nombres.push_back("TR(t)" + std::to_string(k));
  for (int k = 1; k <= 8; ++k) nombres.push_back("TR(V)" + std::to_string(k));
  for (int k = 2; k <= 7; ++k) nombres.push_back("TR(z)" + std::to_string(k));
  joints::MatrizCompatibilidad = prueba_compatibilidad::matriz_sintetica(211, 211, nombres);
  for (auto _ : estado) {
    joints::resuelve_mat_compatibilidad();
    benchmark::DoNotOptimize(joints::CompatibilidadResuelta);
  }
  if (!joints::CompatibilidadResuelta) estado.SkipWithError("programa sin solución");
  joints::reinicia_compatibilidad();
  joints::MiDM1 = nullptr;
}
BENCHMARK(BM_SolucionEmpalmeConLosa)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
