#include "common/proceso.hpp"

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>

void reinicia_con_paginas_grandes(char** argv) {
  static constexpr const char* kVariable = "GLIBC_TUNABLES";
  static constexpr const char* kAjuste = "glibc.malloc.hugetlb";
  const char* actual = std::getenv(kVariable);
  const std::string ajustes = actual != nullptr ? actual : "";
  if (ajustes.find(kAjuste) != std::string::npos) return;  // set by the user or by our start
  const std::string nuevos = (ajustes.empty() ? "" : ajustes + ":") + kAjuste + "=1";
  // The program's own file by its name (the process keeps its name, not the link's).
  char ruta[4096];
  const ssize_t n = readlink("/proc/self/exe", ruta, sizeof ruta - 1);
  if (n <= 0 || n >= static_cast<ssize_t>(sizeof ruta - 1)) return;
  ruta[n] = '\0';
  if (setenv(kVariable, nuevos.c_str(), 1) != 0) return;
  execv(ruta, argv);
  // Not started again: go on as we are, without the setting in the children's environment.
  if (actual != nullptr)
    setenv(kVariable, ajustes.c_str(), 1);
  else
    unsetenv(kVariable);
}

bool depuracion_pedida() {
  const char* valor = std::getenv("GOLT_DEPURACION");
  return valor != nullptr && *valor != '\0' && std::string_view(valor) != "0";
}
