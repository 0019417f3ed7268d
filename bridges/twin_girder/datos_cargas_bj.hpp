#pragma once
// What the load-case step (hipotesis_bj.hpp) reads once and every case uses, and the placement
// rules its cases share (station s, its setting-out record):
//   transverse position of a point at d from the left edge, measured square to the axis:
//     t = W/2 - d / cos((as - aa + 100) pi / 200), P = (X + t sin(as pi/200), Y + t cos(as
//     pi/200));
//   from the right edge the same t' with P = (X - t' sin, Y - t' cos);
//   level of deck loads z_s = 100 - top-slab centroid depth (column 12 of ".CDG");
//   stretch length of span i from the chainage column of ".ARE"; largest square width of span i.

#include <string>
#include <vector>

#include "bridges/twin_girder/cargas_kalmor4_bj.hpp"
#include "bridges/twin_girder/datos_obra_bj.hpp"
#include "bridges/twin_girder/etiquetas_barras_bj.hpp"
#include "bridges/twin_girder/listado_barras_bj.hpp"
#include "bridges/twin_girder/replanteo_bj.hpp"
#include "common/cpa_cargas.hpp"
#include "common/registros_puente.hpp"
#include "common/tabla.hpp"
#include "section/pilas_secciones_tipo.hpp"

class SalidaEstado;

// What the step reads once and every case uses.
struct DatosCargasBJ {
  int vanos = 1, divisiones = 1;  // N = vanos x divisiones stretches, stations 1 .. N + 1
  int elementos() const { return vanos * divisiones; }
  EtiquetasBJ etiquetas() const { return EtiquetasBJ(elementos()); }
  DatosTablero tablero;  // NumeroVigas, VoladizoIzquierdo
  int num_vigas = 2;
  int num_perfiles = 0;  // diaphragm profiles
  // Per station 1 .. N + 1: true where the station carries no diaphragm profile (as the model,
  // modelo_3d_bj.hpp); empty: every station carries them.
  std::vector<bool> sin_diafragmas;
  bool con_diafragmas(int s) const {
    return s < 0 || static_cast<std::size_t>(s) >= sin_diafragmas.size() ||
           !sin_diafragmas[static_cast<std::size_t>(s)];
  }
  bool con_losa_inferior = false;
  const LosaInferiorBJ* losa_inferior = nullptr;
  const LosaSuperiorBJ* losa_superior = nullptr;
  const TablaReplanteo* replanteo = nullptr;
  const TSeccionesPila* tipos_pila = nullptr;
  const TDefinicionesPilas* pilas = nullptr;
  FustesApoyosBJ num_fustes{0};    // per interior support 1 .. vanos - 1
  double espesor_pavimento = 0.0;  // m
  double velocidad_maxima = 0.0;   // km/h
  double descenso = 0.0;           // support settlement, m
  const ProcesoConstructivo* proceso = nullptr;
  TCargasCpa cargas;
  int num_camiones = 0;
  camiones carros;

  ListadoBarrasBJ barras;     // BaseObra + ".CBA"
  std::string archivo_areas;  // BaseObra + ".ARE"

  std::string* BarraEstado = nullptr;  // the window's status text (structure-type reader)
  SalidaEstado* barra_accion = nullptr;
};

// Level of deck loads at station s: 100 - column 12 of the centroid table.
double nivel_cargas_bj(int s);
// Chainage, azimuths (grads) and widths of station s from its setting-out record.
double ancho_recto_bj(const DatosCargasBJ& d, int s);     // Wr_s, square to the axis
double ancho_estacion_bj(const DatosCargasBJ& d, int s);  // W_s, along the transverse line
// cos((as - aa + 100) pi / 200) of station s.
double coseno_oblicuidad_bj(const DatosCargasBJ& d, int s);
// The plan point at `distancia` from the left edge (or from the right edge), square to the axis.
void punto_desde_borde_izquierdo_bj(const DatosCargasBJ& d, int s, double distancia, double& x,
                                    double& y);
void punto_desde_borde_derecho_bj(const DatosCargasBJ& d, int s, double distancia, double& x,
                                  double& y);
// Stretch length of span i (chainage difference of two stations inside the span).
double longitud_tramo_vano_bj(const DatosCargasBJ& d, int i);
// Largest square width over the stations of span i.
double ancho_maximo_vano_bj(const DatosCargasBJ& d, int i);
// The end points of a bar into the first and second points of `carga`.
void extremos_barra_bj(const BarraListadoBJ& b, carga_bj& carga);
// The end points of the bar labelled `etiqueta` into the first and second points of `carga`;
// false, after the message of a missing bar, when the listing lacks it.
bool coordenadas_barra_bj(const DatosCargasBJ& d, int etiqueta, carga_bj& carga);
