#pragma once
// The records that the bridge programs pass between their readers of the project data file
// (".CPA"), their models and their writers: envelope terms and envelopes of the non-linear model,
// design vehicles, measurement items and their keywords, pier type sections, the nodes and plates
// of the twin-girder model, the construction process of a slab deck and the materials record of
// "**MATERIALES". Fixed bounds are checked tables: an index past them ends the request with
// ErrorRango. The project switches are in lstcondp.hpp.

#include <cstdint>
#include <string>
#include <utility>

#include "common/tabla.hpp"

// One term of an envelope: a class of hypotheses with their factors.
struct THips {
  std::int32_t num_hipotesis = 0;
  char16_t clase = u'P';          // class letter as read: P, C or I in either case
  Arreglo<std::int32_t> hipotesis;  // hypothesis numbers
  Arreglo<double> factores_1;       // first factor of each (1.0 when not given)
  Arreglo<double> factores_2;       // second factor of each (1.0 when not given)
};

// One envelope definition of the non-linear model.
struct TEnvolvente {
  std::int32_t num_p = 0;  // terms of class P
  std::int32_t num_c = 0;  // terms of class C
  std::int32_t num_i = 0;  // terms of class I
  Arreglo<THips> terminos_p;
  Arreglo<THips> terminos_c;
  Arreglo<THips> terminos_i;
  std::string nombre;
  std::int32_t num_barras = 0;
  Arreglo<std::int32_t> barras;  // member numbers in the order of the ranges
};
using TEnvolventes = Arreglo<TEnvolvente>;

constexpr int kMaxEjesCamion = 30;

// One design vehicle. The total weight is the sum of its axle loads (peso_total_camion).
struct camion {
  std::string nombre;  // "T...", empty for an unnamed vehicle
  std::int32_t num_ejes = 0;
  TablaFija<double, 1, kMaxEjesCamion> carga_eje;
  // Entry j: spacing between axles j and j+1; entries 0 and num_ejes are 0.
  TablaFija<double, 0, kMaxEjesCamion> separacion;
  double separacion_transversal = 0.0;  // of the wheels of an axle
};
using camiones = Arreglo<camion>;

constexpr int kNumPalabrasMedicion = 44;
constexpr int kMaxLineasMedicion = 50;

// One measurement item of the walls program's measurement export, one per keyword.
struct unidad_medicion {
  std::uint8_t num_lineas = 0;  // description lines, at most 50
  std::string codigo;           // first text of the item
  TablaFija<std::string, 1, kMaxLineasMedicion> lineas;  // at most 80 characters each
  std::string titulo;           // written after "MEDICIONES." in the measurement listing
  std::uint8_t capitulo = 0;
  std::int16_t numero = 0;
  bool encontrado = false;      // the item has a number other than 0
  std::string texto_final;      // last text of the item
};

// The block headers of the measurement item file (".uni"), in item order; several repeat.
extern const TablaFija<std::string, 1, kNumPalabrasMedicion> palabras_medicion;

constexpr int kMaxPuntosSeccionPila = 100;
constexpr int kMaxSeccionesPila = 100;

// One pier type section. Lengths in m; contour coordinates relative to the section's centre.
struct seccion_pila {
  std::int32_t tipo = 0;  // 0 circular, 1 rectangular, 2 polygonal
  std::string nombre;     // "SeccionTipo_" + number, or the name given
  std::int32_t num_puntos_exterior = 0;
  std::int32_t num_puntos_interior = 0;
  TablaFija<double, 1, kMaxPuntosSeccionPila> x_exterior, y_exterior;
  TablaFija<double, 1, kMaxPuntosSeccionPila> x_interior, y_interior;
  // Bars on each contour side (side j runs from point j to point j+1).
  TablaFija<std::int32_t, 1, kMaxPuntosSeccionPila> barras_exterior;
  TablaFija<std::int32_t, 1, kMaxPuntosSeccionPila> barras_interior;
  double ancho = 0.0;           // outer diameter (circular) or width b
  double canto = 0.0;           // depth h (0 for circular)
  double bw = 0.0;              // width resisting shear (polygonal)
  double hw = 0.0;              // depth resisting shear (polygonal)
  double ancho_interior = 0.0;  // inner diameter or void width
  double canto_interior = 0.0;  // void depth (0 for circular)
  std::int32_t num_fustes = 0;
  double separacion_fustes = 0.0;  // 0 for one shaft
  double reservado_1 = 0.0;        // set to 0 for polygonal types; not used
  double reservado_2 = 0.0;
  std::int32_t tipo_dintel = 0;  // pier-cap type 0 to 3
  double longitud_dintel = 0.0, d1 = 0.0, d2 = 0.0, d3 = 0.0, d4 = 0.0;
  bool con_cargadero = false;  // the type refers to a cap-beam
  std::string nombre_cargadero;
  std::int32_t indice_cargadero = 0;  // position in the cap-beam catalogue, 0 when none
  double area = 0.0;
  double inercia_torsion = 0.0;
  double inercia_y = 0.0;  // about the horizontal axis through the centre
  double inercia_z = 0.0;  // about the vertical axis through the centre
  // The same four of one shaft. The reader fills area .. inercia_z with one shaft's values; the
  // composite bridge's calcula_propiedades_seccion_pila (bridges/composite/pilas_km.hpp) puts
  // those of the whole row of shafts there and one shaft's here.
  double area_fuste = 0.0;
  double inercia_torsion_fuste = 0.0;
  double inercia_y_fuste = 0.0;
  double inercia_z_fuste = 0.0;
  double diametro_barras = 0.025;
};

// The pier type sections of the project (the readers fill arrays of the same size given by their
// callers).
extern TablaFija<seccion_pila, 1, kMaxSeccionesPila> SeccionesPila;

// One node of the twin-girder programs' three-dimensional model.
struct DatosNudo {
  std::int32_t numero = 0;
  double x = 0.0, y = 0.0, z = 0.0;
  std::string etiqueta;  // written between quotes in the node line of the analysis input
};

// Declared for the twin-girder model; filled by no routine.
struct DatosApoyo {
  std::int32_t numero = 0;
  std::string textos[6];
};

// One plate definition of the twin-girder programs.
struct DatosChapas {
  std::string nombre;
  std::int32_t codigo = 0;  // plate code, which gives the plate its role
  double dimension_horizontal = 0.0;
  double dimension_vertical = 0.0;
  double x_inicial = 0.0;
  double x_final = 0.0;
  double x0 = 0.0;
  double y0 = 0.0;
  bool superior = true;  // false for the side words "INF", "inf", "Inf", "I", "i"
};

constexpr int kMaxFasesLosa = 44;
constexpr int kMaxBloquesFase = 43;

// Construction process of a slab deck ("**PROCESO_CONSTRUCTIVO").
struct proceso_losa {
  std::int32_t num_fases = 0;
  TablaFija<std::int32_t, 1, kMaxFasesLosa> num_bloques;
  TablaFija<TablaFija<std::int32_t, 1, kMaxBloquesFase>, 1, kMaxFasesLosa> barra_inicial;
  TablaFija<TablaFija<std::int32_t, 1, kMaxBloquesFase>, 1, kMaxFasesLosa> barra_final;
  TablaFija<double, 1, kMaxFasesLosa> fecha_hormigonado;
  TablaFija<double, 1, kMaxFasesLosa> fecha_tesado;
};

// The materials record of "**MATERIALES": integer codes first, then reals, named by position
// (their meaning belongs to the calling programs). The first real is the steel modulus.
struct TMaterialesCpa {
  TablaFija<std::int32_t, 1, 6> enteros;
  TablaFija<double, 1, 5> reales;
};
