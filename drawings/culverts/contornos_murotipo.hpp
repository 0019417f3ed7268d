#pragma once
// What the drawings of a precast type-wall entry share during a run (crea_murotipo.hpp): the
// outlines of its views and the text heights of the DXF settings.

#include <array>
#include <cstdint>

// The outline of one view: the points a drawing numbers (1 to 150; slot 0 unused), a third
// coordinate per point and three further reals that some steps use as working storage.
struct ContornoVistaMurotipo {
  std::int32_t numero = 0;
  std::array<double, 151> x{};
  std::array<double, 151> y{};
  std::array<double, 151> z{};
  double dato1 = 0.0;
  double dato2 = 0.0;
  double dato3 = 0.0;
};

// The outlines shared by the drawings of an entry: 1 front view, 2 side view, 3 side view from
// the other face, 4 sections E, 5 the panel drawings and pipelines, 6 the plan and setting-out.
inline ContornoVistaMurotipo contorno_vista_1;
inline ContornoVistaMurotipo contorno_vista_2;
inline ContornoVistaMurotipo contorno_vista_3;
inline ContornoVistaMurotipo contorno_vista_4;
inline ContornoVistaMurotipo contorno_vista_5;
inline ContornoVistaMurotipo contorno_vista_6;

// The ten text heights of the DXF settings ("CONFIGURACION DE TEXTOS": Edit410 … Edit413,
// Edit423 … Edit428), taken at the start of every run.
inline double AlturaTexto1 = 0.0;
inline double AlturaTexto2 = 0.0;
inline double AlturaTexto3 = 0.0;
inline double AlturaTexto4 = 0.0;
inline double AlturaTexto5 = 0.0;
inline double AlturaTexto6 = 0.0;
inline double AlturaTexto7 = 0.0;
inline double AlturaTexto8 = 0.0;
inline double AlturaTexto9 = 0.0;
inline double AlturaTexto10 = 0.0;
