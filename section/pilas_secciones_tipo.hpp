#pragma once
// Pier type sections, pier definitions and cap-beams of the bridge project data file (".CPA"),
// with the properties of the pier sections.
//
// Conventions: lengths in m, areas in m2, second moments and torsion constants in m4; strengths
// as the data file gives them (kg/cm2). Contour coordinates of a type are relative to its centre,
// x along the width b, y along the depth h; Iy is the second moment about the horizontal axis
// (b h^3/12 for a solid rectangle), Iz about the vertical one. Tables are 1-based with the bounds
// below; a count in the data that does not fit its table is reported with the block's name and
// halts (Detencion), before anything is written past the table.
//
// Reading conventions are those of the general blocks (cpa_generales.hpp): a required block that
// is missing shows "No se encontró <header> en <file>" and halts; a field read with
// lee_entero/lee_real that does not convert shows its message and halts.
//
// "**PILAS_SECCIONES_TIPO", line by line:
//   <n types>
//   per type k:
//     <kind 0|1|2> [<name>] | <kind> C '<cap-beam>'
//     circular:    <D> / <Di> / <bars outer> [<bar diameter>] / [<bars inner>, when Di <> 0]
//     rectangular: <b> <h> / <bi> <hi> / <nb> <nh> [<bar diameter>] / [<nbi> <nhi>, void]
//     polygonal:   <section file in CarpetaProyecto + "secciones"> / <J> <bw> <hw>
//     <shafts> [D <pier-cap type> <length> <d1> <d2> <d3> <d4>]   (pier cap: ModoPilas = 1)
//     [<spacing between shafts>, more than one shaft]
// "**DEFINICION_PILAS": per support i = 1 .. spans + 1:
//     <sections m> [alfa <a1> <a2> <a3> <a4>]
//     m lines <level> <type section>
// "[CARGADERO TIPO PTE VIGAS m]":
//     <cap-beams>
//     per cap-beam: <name> <type sections> <trapezoids per section>
//       one line per type section: <top width> <bottom width> <depth> per trapezoid
//       <positions>
//       one line per position: <position> <type section>

#include <string>

#include "common/registros_puente.hpp"
#include "common/tabla.hpp"
#include "section/registros.hpp"

constexpr int kMaxApoyosPilas = 45;
constexpr int kMaxSeccionesDefinicionPila = 7;
constexpr int kMaxCargaderos = 10;
constexpr int kMaxSeccionesCargadero = 20;
constexpr int kMaxPosicionesCargadero = 20;

using TSeccionesPila = TablaFija<seccion_pila, 1, kMaxSeccionesPila>;

// One cap-beam of the cap-beam catalogue.
struct TCargaderoViga {
  std::string nombre;
  int num_secciones = 0;  // type sections, at most 20
  int num_trapecios = 0;  // trapezoids per section, at most 20
  // The type sections, named nombre + "_ST" + number.
  TablaFija<TSeccionPorTrapecios, 1, kMaxSeccionesCargadero> secciones;
  int num_posiciones = 0;  // at most 20
  TablaFija<double, 1, kMaxPosicionesCargadero> posiciones{0.0};
  TablaFija<int, 1, kMaxPosicionesCargadero> tipos_posicion{0};  // type section at each position
};
using TCargaderos = TablaFija<TCargaderoViga, 1, kMaxCargaderos>;

// One pier along its height.
struct definicion_pila {
  int num_secciones = 0;  // at most 7
  TablaFija<int, 1, kMaxSeccionesDefinicionPila> tipo_seccion{0};  // type section of each level
  TablaFija<double, 1, kMaxSeccionesDefinicionPila> cota{0.0};     // level of each section
  double altura = 0.0;  // |last level - first level|; 0 without sections
  // The four alfa values of the support line; 0 when the line gives none.
  TablaFija<double, 1, 4> alfa{0.0};
};
using TDefinicionesPilas = TablaFija<definicion_pila, 1, kMaxApoyosPilas>;

// Prepares the job and reads "**PILAS_SECCIONES_TIPO" of `archivo` into types 1..n:
//  - with LeeCargaderos = 1 the cap-beam catalogue is read first (lee_cargaderos_tipo);
//  - the folders BaseObra and CarpetaProyecto + "Secciones", "Materiales", "MaterialesAcc",
//    "Resultados" are made (an existing one is passed over);
//  - the template material files of CarpetaPrograma + "\Materiales" (HA-25 ... HA-50, B-400-S,
//    B-500-S, ficticio) and "\MaterialesAcc" (HA-25 ... HA-40, B-400-S, B-500-S, ficticio) are
//    copied into the project's folders of the same names (a missing one is reported and skipped);
//  - the project file BaseObra + ".EHE" is written empty, then rewritten after every type;
//  - circular and rectangular types get their contours, properties (gross area, Iy, Iz, torsion
//    constant of one shaft) and section file CarpetaProyecto + "Secciones\" + name + ".SEC", built
//    from fck and fy (values 5 and 8 of "**CARACTERISTICAS_MATERIALES");
//  - a polygonal type names a section file that the user supplies: while it is missing an error
//    dialog with OK and Cancel asks for it (Cancel: "Se abandona el programa..." and halt); it is
//    then read by lee_seccion_poligonal_pila.
// TituloObra ends as the name of the last type read.
void lee_pilas_secciones_tipo(const std::string& archivo, int& n, TSeccionesPila& secciones);

// Reads "**DEFINICION_PILAS" of `archivo` for the supports 1 .. vanos + 1.
void lee_definicion_pilas(const std::string& archivo, TDefinicionesPilas& pilas, int vanos);

// Fills polygonal type k from its section file CarpetaProyecto + "secciones\" + name + ".sec":
// Iz of the homogenised section (lee_seccion_y_materiales), the outer contour from the lines
// after "Gen" (count line of the first part and one "x y" line per point, at most 100), the bars
// of each outer side from "**Número de redondos en cada cara del contorno exterior" (one integer
// a line, one per contour point: side j runs from point j to point j + 1, the last one back to
// point 1), and the area and Iy from the line after the pivot fibre's material line "ficticio".
// No inner contour. The three lines are required.
void lee_seccion_poligonal_pila(int k, TSeccionesPila& secciones);

// Width and depth of type k's outer contour (extents of x and of y).
void calcula_dimensiones_pila_poligonal(int k, const TSeccionesPila& secciones, double& ancho,
                                        double& canto);

// Point j of n on a circle of the given diameter about the origin: point 1 at (-r, 0), then every
// 2 pi / n on, x = -r cos t, y = r sin t.
void calcula_punto_circulo_pila(int n, int j, double& x, double& y, double diametro);

// Position (1-based) among cap-beams 1..n of the one whose name equals `nombre`, compared in
// upper case; 0 when none.
int busca_cargadero(int n, const TCargaderos& cargaderos, const std::string& nombre);

// Reads "[CARGADERO TIPO PTE VIGAS m]" of ArchivoDatos and writes each type section as a section
// file of trapezoids (escribe_secciones_zeb_trapecios, type "Rec") in the concrete of value 12 of
// "**CARACTERISTICAS_MATERIALES" divided by 10. A line with too few fields is reported without
// halting; the conversion that follows halts.
void lee_cargaderos_tipo(int& n, TCargaderos& cargaderos);

// Homogenised properties of a section record with its laws (each part weighed by its law's
// modulus over that of part 1's law, a hole 'H' taking its area away whichever way its points
// run, contornos_seccion.hpp): centroid (yc, zc), |area|, Iy = |Jz - A zc^2| about the
// horizontal axis and Iz = |Jy - A yc^2| about the vertical one. A section whose first law has no
// modulus or whose homogenised area is 0 has no properties: ErrorCalculo.
void calcula_propiedades_seccion(const seccion& sec, const ecuaciones& leyes, double& yc,
                                 double& zc, double& area, double& inercia_y, double& inercia_z);

// Torsion constant of `fustes` equal shafts. forma 0, circular: solid (di = 0) pi D^4/32, hollow
// by Bredt's formula on the mean line of a wall t = (D - di)/2. forma 1, rectangular: solid (bi or
// hi 0) k min(b,h)^3 max(b,h) with the coefficient k of coeficiente_torsion_rectangulo; hollow by
// Bredt's formula, each wall's length over its own thickness. A wall of no thickness gives 0.
double calcula_inercia_torsion_pila(int forma, int fustes, double b, double h, double bi,
                                    double hi);

// The torsion coefficient k of a solid rectangle, J = k a b^3 with a >= b, interpolated linearly
// in the bridge programs' table of the ratio a/b (1, 1.2, 1.4, 1.6, 1.8, 2, 2.5, 3, 4, 5, 10; each
// interval closed at its top): 0.141 for a square, 0.312 at 10, 0.333 above 10 and for a strip
// of no thickness.
double coeficiente_torsion_rectangulo(double a, double b);
