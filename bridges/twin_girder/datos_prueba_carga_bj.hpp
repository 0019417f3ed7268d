#pragma once
// The load-test data of a twin-girder deck: the test truck and the load tests read from three
// blocks of the job data file (ArchivoDatos) into the module globals below, and the listing
// BaseObra + "G.DAT" that echoes them.
//
// Blocks:
//   **DATOS_GENERALES    next line: spans and divisions per span (two integers)
//   **CAMION_TIPO_PDC    axles n (one line); n axle loads [t] (one line); the n - 1 spacings [m]
//                        (one line, empty for one axle); then one value a line: wheel spacing,
//                        total width, total length, front overhang D_del [m]
//   **PRUEBA_DE_CARGA    number of tests; per test a name line (its first 30 characters), the
//                        number of positions m, then m lines "flag distance eccentricity"
// Units: t and m. Axles are numbered 1 .. n from the front; separacion_eje[i] (i >= 1) is the
// distance from axle i to axle i + 1, separacion_eje[0] is 0. The rear overhang is derived:
// D_tras = longitud_total - D_del - (sum of the n - 1 spacings); a negative one halts the reader.
// Direction flag 0: "normal", the truck advances with the chainages; any other value "invertido".
// Eccentricity: positive to the right of the bridge axis looking along the chainages.
//
// Limits: at most kMaxEjesPDC axles, kMaxPosicionesPDC positions per test and kMaxPruebasCargaPDC
// tests; a larger count is refused with a message naming the limit and halts before anything is
// stored past the records. A failed read of a block shows "Error de lectura numero <n> (<cause>)
// en <name> de <file>" (names "**DATOS_GENERALES", "CAMION_TIPO_PDC", "**PRUEBA_DE_CARGAS") and
// halts; a missing header shows "No se encontró <header> en <file>" and halts.

#include <cstdint>
#include <string>

#include "common/tabla.hpp"

class SalidaEstado;

constexpr int kMaxEjesPDC = 30;
constexpr int kMaxPosicionesPDC = 40;
constexpr int kMaxPruebasCargaPDC = 20;

// The test truck ("**CAMION_TIPO_PDC").
struct camion_pdc {
  std::int32_t num_ejes = 0;                         // n, at most kMaxEjesPDC
  TablaFija<double, 1, kMaxEjesPDC> carga_eje;       // t, axles 1 .. n
  TablaFija<double, 0, kMaxEjesPDC> separacion_eje;  // m, 0 .. n - 1 (entry 0 is 0)
  double separacion_ruedas = 0.0;                    // m, transverse between wheels
  double ancho_total = 0.0;                          // m
  double longitud_total = 0.0;                       // m
  double D_del = 0.0;                                // m, front axle to the front edge
  double D_tras = 0.0;                               // m, rear axle to the rear edge (derived)
};

// One load test: the truck's positions.
struct prueba_carga_bj {
  std::int32_t num_posiciones = 0;                           // m, at most kMaxPosicionesPDC
  TablaFija<std::uint8_t, 1, kMaxPosicionesPDC> sentido;     // 0 "normal", else "invertido"
  TablaFija<double, 1, kMaxPosicionesPDC> distancia_origen;  // m
  TablaFija<double, 1, kMaxPosicionesPDC> excentricidad;     // m, > 0 to the right
  std::string nombre;                                        // at most 30 characters
};

// Globals, kept until the next read. The test records are held by value: each read of
// "**PRUEBA_DE_CARGA" empties all of them first, and an entry past NumPruebasCarga is an empty
// record.
extern camion_pdc CamionPDC;
extern std::int32_t NumPruebasCarga;  // 0 .. kMaxPruebasCargaPDC
extern TablaFija<prueba_carga_bj, 1, kMaxPruebasCargaPDC> PruebasCarga;
extern std::string TituloPDC;  // the first line of the job data file
extern std::int32_t NumVanosPDC;
extern std::int32_t DivisionesPDC;

// Back to the state before any read (tests).
void reinicia_datos_prueba_carga_bj();

// lee_datos_generales_pdc_bj, lee_camion_tipo_pdc_bj and lee_pruebas_carga_bj, in this order.
void lee_datos_prueba_carga_bj(SalidaEstado* barra);
// TituloPDC, NumVanosPDC, DivisionesPDC.
void lee_datos_generales_pdc_bj();
// CamionPDC, with D_tras.
void lee_camion_tipo_pdc_bj();
// NumPruebasCarga and PruebasCarga; shows "Mensaje: Lectura prueba de carga..." in `barra` (none
// for nullptr).
void lee_pruebas_carga_bj(SalidaEstado* barra);

// BaseObra + "G.DAT" from the globals (read first): empty when NumPruebasCarga is 0, else two
// pages under the listing header of TituloProyecto: the truck with its axle table, then every
// test's positions.
void escribe_datos_prueba_carga_bj();
