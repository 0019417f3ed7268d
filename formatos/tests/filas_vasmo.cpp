// Rows of the time-dependent analysis's own files: the section-forces restart file (".EST") that a
// run with the cracking check leaves for the next one.

#include <string>

#include "common/lstcondp.hpp"
#include "formatos/tests/ayuda_ida_vuelta.hpp"
#include "vasmo/engine/fisuracion_vasmo.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"

namespace ida_vuelta {

namespace {

constexpr int kBarrasEst = 3;

// Writes the forces now in memory as the restart file `archivo` (one that does not exist yet, so
// that nothing is added to them).
void escribe_est(const std::string& archivo) {
  TituloObra = sin_extension(archivo);
  CalculoFisuracion = true;
  NumBarras = kBarrasEst;
  actualiza_estado_secciones_est();
}

// N, V and M of every bar section, as the cracking check reads them back; the forces in memory
// become those read.
Campos lee_est(const std::string& archivo) {
  TituloObra = sin_extension(archivo);
  NumBarras = kBarrasEst;
  Campos c;
  for (int i = 1; i <= kBarrasEst; ++i)
    for (int j = 1; j <= kSeccionesPorBarra; ++j) {
      double N = 0.0, V = 0.0, M = 0.0;
      lee_esfuerzos_seccion_est(".EST", i, j, N, V, M);
      const int s = kSeccionesPorBarra * (i - 1) + j;
      AxilSeccion[s] = N;
      CortanteSeccion[s] = V;
      MomentoSeccion[s] = M;
      const std::string n = "barra " + std::to_string(i) + " sección " + std::to_string(j) + " ";
      anade(c, n + "N", N);
      anade(c, n + "V", V);
      anade(c, n + "M", M);
    }
  return c;
}

// The forces of a deck's three bars in t and m·t, up to those of a long cantilever span: a
// moment of -123456.789 m·t and an axial force of 1234567.891 t fill more than the ten
// characters of a field.
const double ValoresEst[kBarrasEst][3][3] = {
      {{-1250.5, 310.25, 0.0}, {-1250.5, 12.125, 8640.0625}, {-1250.5, -290.75, -15230.5}},
      {{-98765.4321, 4521.3, -123456.789},
       {-98765.4321, -0.0004, 45678.9},
       {1234567.891, -5.5, 1e-4}},
      {{0.0, 0.0, 0.0}, {-3.25, 1.5, -2.75}, {-3.25, 1.5, 0.0}}};

void produce_est(const std::string& archivo) {
  const auto& valores = ValoresEst;
  for (int i = 1; i <= kBarrasEst; ++i)
    for (int j = 1; j <= kSeccionesPorBarra; ++j) {
      const int s = kSeccionesPorBarra * (i - 1) + j;
      AxilSeccion[s] = valores[i - 1][j - 1][0];
      CortanteSeccion[s] = valores[i - 1][j - 1][1];
      MomentoSeccion[s] = valores[i - 1][j - 1][2];
    }
  escribe_est(archivo);
}

Campos esperado_est() {
  Campos c;
  for (int i = 1; i <= kBarrasEst; ++i)
    for (int j = 1; j <= kSeccionesPorBarra; ++j) {
      const std::string n = "barra " + std::to_string(i) + " sección " + std::to_string(j) + " ";
      anade(c, n + "N", ValoresEst[i - 1][j - 1][0]);
      anade(c, n + "V", ValoresEst[i - 1][j - 1][1]);
      anade(c, n + "M", ValoresEst[i - 1][j - 1][2]);
    }
  return c;
}

const RegistroFilasIdaVuelta registro_filas_vasmo({
    Fila{.nombre = "EsfuerzosEstVasmo",
         .clase = "esfuerzos de reanudación del cálculo diferido (.EST)",
         .archivo = "viga.EST",
         .produce = produce_est,
         .lee = lee_est,
         .escribe = escribe_est,
         .esperado = esperado_est,
         .tolerancias = {{"barra ", 0.0005, "esfuerzos con 3 decimales"}},
         .reinicia = [] {
           olvida_copia_est();
           for (int s = 1; s <= kSeccionesPorBarra * kBarrasEst; ++s)
             AxilSeccion[s] = CortanteSeccion[s] = MomentoSeccion[s] = 0.0;
         }},
});

}  // namespace

}  // namespace ida_vuelta
