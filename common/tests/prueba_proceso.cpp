#include "common/proceso.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

// A setting already in the environment (the user's, or the one our own restart added) is kept
// and the process goes on: no restart, no loop.
TEST(Proceso, ConElAjusteYaPuestoSigueSinReiniciar) {
  const char* antes = std::getenv("GLIBC_TUNABLES");
  const std::string guardado = antes != nullptr ? antes : "";
  for (const char* ajuste : {"glibc.malloc.hugetlb=0", "glibc.malloc.check=0:glibc.malloc.hugetlb=1"}) {
    setenv("GLIBC_TUNABLES", ajuste, 1);
    char nombre[] = "prueba";
    char* argv[] = {nombre, nullptr};
    reinicia_con_paginas_grandes(argv);
    EXPECT_STREQ(std::getenv("GLIBC_TUNABLES"), ajuste);
  }
  if (antes != nullptr)
    setenv("GLIBC_TUNABLES", guardado.c_str(), 1);
  else
    unsetenv("GLIBC_TUNABLES");
}
