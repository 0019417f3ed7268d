#pragma once
// The section files of the 3D model's members that do not depend on the station: the connection
// bar, the flexible slab strip, the lintel sections of every interior support and the top and
// bottom sections of every pier shaft. Coordinates in m in the section's own axes. The caller
// shows the progress texts on its status bar.

#include "bridges/twin_girder/datos_obra_bj.hpp"
#include "common/registros_puente.hpp"
#include "common/tabla.hpp"

constexpr int kMaxFustesApoyoBJ = 3;
constexpr int kMaxPuntosDintelBJ = 60;
// An unused entry of a lintel point list.
constexpr double kPuntoDintelVacio = 100.0;

using PuntosDintelBJ = TablaFija<double, 1, kMaxPuntosDintelBJ>;

// Plan points of one interior support at its station: the shafts and the girder axes.
struct PlantaApoyoBJ {
  int num_fustes = 0;
  TablaFija<double, 1, kMaxFustesApoyoBJ> x_fuste{0.0}, y_fuste{0.0};
  int num_vigas = 0;
  TablaFija<double, 1, kMaxVigasBJ> x_viga{0.0}, y_viga{0.0};
};

// "Conexion": a steel square of 0.1 m.
void escribe_seccion_conexion_bj();
// "LosaFlexible": a concrete strip 1 m wide and 0.1 m thick.
void escribe_seccion_losa_flexible_bj();

// The lintel point list of one support: the ascending distinct plan distances of its shafts and
// girders from girder 1, without girder 1 itself; the other entries kPuntoDintelVacio. Returns the
// number of points.
int calcula_puntos_dintel_bj(const PlantaApoyoBJ& planta, PuntosDintelBJ& puntos);

// "Dintel<k>Seccion1" and "Dintel<k>Seccion<i+1>" for every point i of the list, the rectangle
// interpolated between the lintel sections around the point; a point beyond the first or last
// lintel section takes that section's rectangle. A support without lintel sections is reported
// and gets none.
void escribe_secciones_dintel_bj(int apoyo, const SeccionesDintel& dintel, const DintelTipo& tipos,
                                 const PuntosDintelBJ& puntos, int num_entradas);

// "Pila<k>Fuste<g>Sup" / "Pila<k>Fuste<g>Inf" for every shaft, by the kind of the lowest type:
// circular or rectangular with its void; another kind writes nothing.
void escribe_secciones_pila_bj(int apoyo, int num_fustes, const seccion_pila& inferior,
                               const seccion_pila& superior);
