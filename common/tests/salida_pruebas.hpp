#pragma once
// The exit status of a test executable, as CTest reads it. GoogleTest ends a run with 0 when no
// test failed, skipped tests included, and CTest would show a suite whose check could not be made
// here (GTEST_SKIP: no right to switch user, no file system to mount, a reader not installed) as
// passed. A run in which no test failed and some test skipped ends instead with
// kSalidaPruebasOmitidas, which the registration of the suites (cmake/grupos_pruebas.cmake) gives
// CTest as SKIP_RETURN_CODE: the summary lists the suite as skipped. A failure still fails (1),
// whatever else skipped. A suite runs in one process, so a test that may skip stands in a suite
// of its own: the suite's other tests would be listed as skipped with it.

#include <gtest/gtest.h>

inline constexpr int kSalidaPruebasOmitidas = 77;

// What main() returns after RUN_ALL_TESTS() gave `resultado`.
inline int salida_pruebas(int resultado) {
  const ::testing::UnitTest& u = *::testing::UnitTest::GetInstance();
  if (resultado == 0 && u.failed_test_count() == 0 && u.skipped_test_count() > 0)
    return kSalidaPruebasOmitidas;
  return resultado;
}
