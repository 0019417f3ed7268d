// The main() of the folders' test executables: GoogleTest's own, with the exit status of
// common/tests/salida_pruebas.hpp (a run that skipped a test and failed none is shown as skipped).
#include <gtest/gtest.h>

#include "common/tests/salida_pruebas.hpp"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  return salida_pruebas(RUN_ALL_TESTS());
}
