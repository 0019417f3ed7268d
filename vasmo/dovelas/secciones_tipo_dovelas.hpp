#pragma once
// Section types of the generated segmental model: the deck section as stacked trapezoids (outer
// contour minus the void) and the pier sections. Depths are measured downward from the top of
// the section; the trapezoid tables are in metres, the written section types in centimetres.

#include <string>

#include "common/archivo_texto.hpp"
#include "common/tabla.hpp"
#include "vasmo/dovelas/registros_dovelas.hpp"

inline constexpr int kMaxTrapeciosSeccionDovelas = 20;

// One trapezoid: top width, bottom width, height and depth of its top (m).
struct trapecio_dovelas {
  double bs = 0.0;
  double bi = 0.0;
  double ht = 0.0;
  double yt = 0.0;
};
using TrapeciosDovelas = TablaFija<trapecio_dovelas, 1, kMaxTrapeciosSeccionDovelas>;

struct tabla_trapecios {
  double y_ref = 0.0;
  int num = 0;
  TrapeciosDovelas t;
};

// The four slabs of the outer contour given by the parameters P1..P8.
void calcula_contorno_exterior(const ParametrosSeccionDovelas& parametros, tabla_trapecios& tabla);

// Width of the stack of n trapezoids at depth y, the stack starting at y_superior; 0 outside it.
// At a boundary between two trapezoids the upper one is taken.
double ancho_contorno_profundidad(int n, const TrapeciosDovelas& t, double y, double y_superior);

// Inserts after trapezoid i of the void a transition of height 1e-6 from bi[i] to bs[i + 1].
void inserta_trapecio_transicion(int i, aligeramiento& alig);

// Closes the void at its top and bottom with trapezoids of height 1e-6 reaching width 0.
void cierra_aligeramiento(aligeramiento& alig);

// Sorts the trapezoids primero..ultimo by yt (quicksort, pivot at the middle position).
void ordena_trapecios_profundidad(int primero, int ultimo, TrapeciosDovelas& t);

// Keeps, in order, only the trapezoids higher than 1e-5.
void elimina_trapecios_nulos(tabla_trapecios& tabla);

// The slabs of the deck section: outer contour minus the void, between every depth at which one
// of them changes. Rewrites the .TRP listing.
void combina_contorno_aligeramiento(const ParametrosSeccionDovelas& parametros,
                                    const aligeramiento& alig, tabla_trapecios& resultado);

// The .TRP listing: CarpetaVmr + NombreVmr + ".TRP".
void escribe_archivo_trp(const tabla_trapecios& exterior, const tabla_trapecios& interior, int n,
                         const TrapeciosDovelas& combinados, const TrapeciosDovelas& final_);

// One deck section type (b: deck bar, x: x_inicio of the bar).
void escribe_seccion_tipo_tablero(TArchivoTexto& f, int b,
                                  const ParametrosSeccionDovelas& parametros,
                                  const aligeramiento& alig, double x);

// One pier section type (tipo R/r hollow box, H/h H-shaped; t: casting time of the pier bar).
void escribe_seccion_tipo_pila(TArchivoTexto& f, const std::string& nombre, char tipo, double ancho,
                               double ancho_alig, double canto, double canto_alig, double t);

// d = d_superior + (d_arranque - d_superior) y / H.
void interpola_dimension_pila(double& d, double y, double H, double d_superior, double d_arranque);

// d = 2 talud (H - y) + d_tipo.
void dimension_pila_talud(double& d, double y, double H, double talud, double d_tipo);
