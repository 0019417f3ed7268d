#pragma once
// Readers of the load blocks of the bridge project data file (".CPA"): the design vehicles
// ("**CARRO_TIPO"), the live, dead, thermal, wind and braking loads by span ("**CARGAS") and the
// dynamic factor definition ("**IMPACTO").
//
// Every reader opens its file, finds its block with the halting header search (a missing block
// shows "No se encontró " + header + " en " + the file and halts) and closes the file. A field that
// does not read shows its message and halts (Detencion); so does a count beyond the tables (more
// than 30 axles, more than 8 vehicles in a span, a negative number of spans or more than 44).
// "**IMPACTO" is read number by number, so a malformed number there throws the I/O exception
// (ErrorES 106).
//
// Layout of "**CARRO_TIPO", four lines per vehicle, each split at blanks:
//   1. number of axles (-1: distributed vehicle); a second field starting with "T"/"t" names it
//   2. load of each axle (distributed: the load per unit length q)
//   3. spacing between consecutive axles (distributed: the loaded length L)
//   4. transverse spacing of the wheels of an axle
// The list ends at the first vehicle line that names no vehicle: an empty line ends it at once;
// as the first vehicle, an unnamed one is read and is the only vehicle. A non-empty unnamed line
// after named vehicles is an error (it would be taken as a further vehicle's data). A distributed
// vehicle becomes 30 axles of q·L/30 each, spaced L/29.
//
// Layout of "**CARGAS" (n spans, given by the caller), each line split at blanks:
//   uniform live load / concomitant point live load (any value other than 0 is warned about and
//   kept) / n lines: vehicles m in the span, the eccentricities (two when m is 0 or 1, else m),
//   the widths without live load on the left and right / n lines: distributed dead load, linear
//   dead loads 1 to 3 each followed by its eccentricity / temperature on concrete and on steel /
//   wind on the deck, longitudinal and transverse wind on the piers, parapet heights 1 and 2,
//   vertical wind on the deck / braking force.
// Units are those of the project file; the readers convert nothing.

#include <cstdint>
#include <string>

#include "common/registros_puente.hpp"
#include "common/tabla.hpp"

constexpr int kMaxVanosCargas = 44;  // spans the load tables hold
constexpr int kMaxCarrosVano = 8;    // vehicles in one span

// What "**CARGAS" holds. Span tables are indexed by span from 1; entries past the spans read, and
// eccentricities past those of a span, are 0.
struct TCargasCpa {
  double sobrecarga_uniforme = 0.0;
  double carga_puntual_concomitante = 0.0;  // as read (the programs ignore it)
  TablaFija<std::int32_t, 1, kMaxVanosCargas> carros_vano;
  // excentricidades[i][j]: transverse eccentricity of vehicle j in span i.
  TablaFija<TablaFija<double, 1, kMaxCarrosVano>, 1, kMaxVanosCargas> excentricidades;
  TablaFija<double, 1, kMaxVanosCargas> ancho_sin_sobrecarga_izq;
  TablaFija<double, 1, kMaxVanosCargas> ancho_sin_sobrecarga_der;
  TablaFija<double, 1, kMaxVanosCargas> carga_muerta_repartida;
  TablaFija<double, 1, kMaxVanosCargas> carga_muerta_lineal_1;
  TablaFija<double, 1, kMaxVanosCargas> excentricidad_lineal_1;
  TablaFija<double, 1, kMaxVanosCargas> carga_muerta_lineal_2;
  TablaFija<double, 1, kMaxVanosCargas> excentricidad_lineal_2;
  TablaFija<double, 1, kMaxVanosCargas> carga_muerta_lineal_3;
  TablaFija<double, 1, kMaxVanosCargas> excentricidad_lineal_3;
  double temperatura_hormigon = 0.0;
  double temperatura_acero = 0.0;
  double viento_tablero = 0.0;
  double viento_longitudinal_pila = 0.0;
  double viento_transversal_pila = 0.0;
  double altura_peto_1 = 0.0;
  double altura_peto_2 = 0.0;
  double viento_vertical_tablero = 0.0;
  double fuerza_frenado = 0.0;
};

// Reads "**CARRO_TIPO" of `archivo` into `carros` (resized to the vehicles read, each one fresh);
// `num_camiones` is their number. An empty line right after the header still gives one vehicle,
// of 0 axles.
void lee_carro_tipo_MX(const std::string& archivo, int& num_camiones, camiones& carros);

// Reads the vehicles of ArchivoDatos (lee_carro_tipo_MX), then its "**CARGAS" block for
// `num_vanos` spans into `cargas` (reset first).
void lee_cargas_MX(int num_vanos, TCargasCpa& cargas, int& num_camiones, camiones& carros);

// Reads "**IMPACTO" of ArchivoDatos: the definition type; for type 1 an integer and a real
// (`entero`, `real_1`), for type 2 two reals (`real_1`, `real_2`); other types read nothing more.
// The type and the integer are kept in one byte each; outputs not read are left as they were.
void lee_impacto(std::uint8_t& tipo, std::uint8_t& entero, double& real_1, double& real_2);
