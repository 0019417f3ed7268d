#pragma once
// Tests of the traces of the program's own steps, which are written only with the debug listings.

#include <cstdlib>
#include <string>

// GOLT_DEPURACION=1 for the life of the object (the traces of the program's own steps are
// written), then the variable as it was.
class ConDepuracion {
 public:
  ConDepuracion() {
    const char* v = std::getenv("GOLT_DEPURACION");
    habia_ = v != nullptr;
    if (habia_) antes_ = v;
    setenv("GOLT_DEPURACION", "1", 1);
  }
  ~ConDepuracion() {
    if (habia_) setenv("GOLT_DEPURACION", antes_.c_str(), 1);
    else unsetenv("GOLT_DEPURACION");
  }
  ConDepuracion(const ConDepuracion&) = delete;
  ConDepuracion& operator=(const ConDepuracion&) = delete;

 private:
  bool habia_ = false;
  std::string antes_;
};
