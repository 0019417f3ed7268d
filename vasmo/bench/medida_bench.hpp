#pragma once
// The clock of the run benchmarks and the link-time wrapping of the engine's calls
// (-Wl,--wrap=<symbol>, listed in CMakeLists.txt).

#include <chrono>

namespace medida_bench {

using Reloj = std::chrono::steady_clock;

// Milliseconds since t0.
inline double ms_desde(Reloj::time_point t0) {
  return std::chrono::duration<double, std::milli>(Reloj::now() - t0).count();
}

}  // namespace medida_bench

// real_<name> is the engine's routine, envuelve_<name> what the library calls instead; `simbolo`
// is the routine's linker name. `accion` takes the call to the real routine (a callable with no
// arguments) and returns its result.
#define VASMO_ENVUELVE(tipo, nombre, simbolo, parametros, argumentos, accion) \
  tipo real_##nombre parametros __asm__("__real_" simbolo);                   \
  tipo envuelve_##nombre parametros __asm__("__wrap_" simbolo);               \
  tipo envuelve_##nombre parametros {                                         \
    return accion([&]() -> tipo { return real_##nombre argumentos; });        \
  }

// The mangled std::string of the wrapped signatures.
#define ST "NSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE"
