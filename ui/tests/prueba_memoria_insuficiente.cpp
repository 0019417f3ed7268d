// A request that runs out of memory: the dispatch of a handler ends it with the suite's message
// instead of letting the allocation failure end the program, for a failed allocation and for a
// container asked beyond its size, and the next request runs as usual.

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/aplicacion.hpp"
#include "ui/servicios.hpp"
#include "ui/tests/ayuda_ui.hpp"

namespace {

using namespace ui;

class MemoriaInsuficiente : public PruebaUi {};

TEST_F(MemoriaInsuficiente, DespachaTerminaLaPeticionConSuMensaje) {
  struct Caso {
    const char* nombre;
    std::function<void()> lanza;
  };
  const Caso casos[] = {
      {"asignación fallida", [] { throw std::bad_alloc(); }},
      {"tamaño imposible", [] { throw std::length_error("vector::reserve"); }},
      // A real one: more elements than a vector can hold (refused before any allocation).
      {"vector", [] {
         std::vector<double> v;
         v.reserve(v.max_size() + 1);
       }},
      {"texto", [] {
         std::string s;
         s.resize(s.max_size() + std::size_t{1});
       }},
  };
  for (const auto& c : casos) {
    registro.limpia();
    bool despues = false;
    EXPECT_FALSE(despacha([&] {
      c.lanza();
      despues = true;
    })) << c.nombre;
    EXPECT_FALSE(despues) << c.nombre;
    ASSERT_EQ(registro.pedidos.size(), 1u) << c.nombre;
    EXPECT_EQ(registro.pedidos[0].clase, ClasePedido::Mensaje) << c.nombre;
    EXPECT_EQ(registro.pedidos[0].texto, "Memoria insuficiente para completar la operación.")
        << c.nombre;
  }

  // The next request is served as usual.
  registro.limpia();
  int suma = 0;
  EXPECT_TRUE(despacha([&] { suma = 2 + 2; }));
  EXPECT_EQ(suma, 4);
  EXPECT_TRUE(registro.pedidos.empty());
}

TEST_F(MemoriaInsuficiente, SinMemoriaNiParaElMensajeNadaEscapa) {
  class SinMemoria : public ServiciosRegistrados {
   public:
    void mensaje(const std::string&) override { throw std::bad_alloc(); }
  } sin_memoria;
  instala_servicios(&sin_memoria);
  EXPECT_FALSE(despacha([] { throw std::bad_alloc(); }));
  instala_servicios(&registro);
}

}  // namespace
