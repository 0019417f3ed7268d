#pragma once
// Setting-out of the twin-girder deck: one record per station (the ends of the equal divisions of
// every span) read from the job's ".RE1" file (block "**REPLANTEO_EN_PLANTA") and moved into the
// local system whose origin is station 1 and whose x axis points from station 1 to the last one;
// the transformation is written to ".ORI". The pier shafts of every interior support are placed
// from these records.
//
// Azimuths in grads, clockwise from the Y axis: a direction of azimuth a has the plan components
// (sin(a pi / 200), cos(a pi / 200)). Lengths in m.

#include <string>
#include <vector>

#include "common/tabla.hpp"
#include "section/pilas_secciones_tipo.hpp"

// Slots of a station's record (0 .. 52).
enum SlotReplanteo : int {
  kReplanteoPunto = 0,       // point number
  kReplanteoX = 1,           // X, then local x
  kReplanteoY = 2,           // Y, then local y
  kReplanteoPK = 3,          // chainage
  kReplanteoAzTransversal = 4,  // azimuth of the transverse line, reduced
  kReplanteoAzEje = 5,       // azimuth of the deck axis, reduced
  kReplanteoSeparacion = 6,  // girder spacing s
  kReplanteoAnchoRecto = 7,  // width square to the axis B
  kReplanteoAncho = 8,       // width W along the transverse line
  kReplanteoBordeIzqX = 9,
  kReplanteoBordeIzqY = 10,
  kReplanteoBordeDerX = 11,
  kReplanteoBordeDerY = 12,
  kReplanteoVigaX = 12,      // + girder (1..20)
  kReplanteoVigaY = 32,      // + girder (1..20)
};

using PuntoReplanteo = TablaFija<double, 0, 52>;
constexpr int kMaxPuntosReplanteo = 1291;
using TablaReplanteo = TablaFija<PuntoReplanteo, 1, kMaxPuntosReplanteo>;

// Per interior support (1..42): X of shafts 1..3, then Y of shafts 1..3.
constexpr int kMaxApoyosFustes = 42;
using PosicionFustes = TablaFija<TablaFija<double, 1, 6>, 1, kMaxApoyosFustes>;

// Reads NumeroVigas and the edge distances of ArchivoDatos (lee_tablero_vigas), then the
// vanos x divisiones + 1 stations of base + ".RE1"; writes base + ".ORI" and fills the table.
// Without ".RE1": "No existe archivo .RE1. Ejecutar zizizodu RAp0" and the table is left as it
// was. A ".RE1" that ends before the last station halts with a message naming the station.
void lee_replanteo_planta_bj(const std::string& base, int vanos, int divisiones,
                             TablaReplanteo& tabla);

// The chainages (m) of the vanos x divisiones + 1 stations of base + ".RE1", read and nothing
// written; without ".RE1" the message above and no chainage. A ".RE1" that ends first halts as
// above.
std::vector<double> lee_pk_estaciones_bj(const std::string& base, int vanos, int divisiones);

// Plan positions of the pier shafts of every interior support k (1 .. vanos - 1) at station
// k x divisiones + 1. The number of shafts and their spacing come from the pier section type of
// the support's first pier section (definition k + 1, definition 1 being the first abutment).
void calcula_replanteo_fustes_bj(int vanos, int divisiones, const TablaReplanteo& tabla,
                                 const TDefinicionesPilas& pilas, const TSeccionesPila& tipos,
                                 PosicionFustes& fustes);

// Shafts of every interior support k (1 .. vanos - 1): those of the type of its pier's first
// section (definition k + 1). A support without pier sections, or whose type is not one of the
// `num_tipos` read, has none.
using FustesApoyosBJ = TablaFija<int, 1, kMaxApoyosPilas>;
void cuenta_fustes_apoyos_bj(int vanos, const TDefinicionesPilas& pilas, int num_tipos,
                             const TSeccionesPila& tipos, FustesApoyosBJ& num_fustes);
