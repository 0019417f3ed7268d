/*
 * Builds the section types of deck and piers as stacks of trapezoids and writes them as text. For
 * a deck section, the void is given negative widths and merged with the outer contour: the depths
 * of both are sorted, and the net width is taken at the top and bottom of the slab between each
 * depth and the next. Depths grow downwards from the top of the section. Pier sections need no
 * merging, being three rectangles worked out directly from their dimensions, for which two helpers
 * give the value at a height of the shaft.
 */
#include "vasmo/dovelas/secciones_tipo_dovelas.hpp"

#include <cmath>
#include <string>
#include <utility>

#include "common/numeros.hpp"
#include "vasmo/dovelas/utilidades_dovelas.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/utilidades_vasmo.hpp"

namespace {

constexpr double kAlturaCierre = 1e-6;     // closing and transition trapezoids of a void
constexpr double kSaltoTransicion = 0.01;  // width jump that asks for a transition
// The limit lies above kAlturaCierre, so the auxiliary trapezoids of 1e-6 disappear from the final
// section.
constexpr double kAlturaNula = 1e-5;       // slabs up to this height are dropped

// 100 bs, 100 bi, 100 ht of a written section type.
std::string linea_trapecio(double bs, double bi, double ht) {
  return formatea_fijo(100.0 * bs, 3, 8) + " " + formatea_fijo(100.0 * bi, 3, 8) + " " +
         formatea_fijo(100.0 * ht, 3, 8);
}

// Width at depth y of the trapezoid of the stack that holds the depth y_interior (a depth inside
// a slab): the slab's top and bottom widths are taken in the trapezoid the slab lies in, never in
// the neighbour across a boundary. 0 when y_interior is outside the stack.
double ancho_en_trapecio_interior(int n, const TrapeciosDovelas& t, double y_superior,
                                  double y_interior, double y) {
  // The interior depth picks the trapezoid and y is evaluated on its straight sides. In a
  // trapezoid from depth 0 to 1 with widths 10 and 6, a slab from 0.2 to 0.5 gets 9.2 at its top
  // and 8 at its bottom. Trapezoids without height are passed over, which also avoids dividing by
  // zero.
  double acc = y_superior;
  for (int i = 1; i <= n; ++i) {
    const trapecio_dovelas& r = t[i];
    if (r.ht > 0.0 && acc <= y_interior && y_interior <= acc + r.ht) {
      return r.bs + (r.bi - r.bs) / r.ht * (y - acc);
    }
    acc += r.ht;
  }
  return 0.0;
}

// Opens a gap at desde by moving the numeric rows one place down. It runs from the last row
// upwards so that no row is overwritten before it is copied. Row desde keeps its old values until
// the caller fills it.
void desplaza_trapecios(aligeramiento& a, int desde) {
  for (int j = a.num_trapecios; j >= desde; --j) {
    a.bs[j + 1] = a.bs[j];
    a.bi[j + 1] = a.bi[j];
    a.ht[j + 1] = a.ht[j];
  }
  ++a.num_trapecios;
}

void escribe_tabla_trp(TArchivoTexto& f, const std::string& titulo, int n,
                       const TrapeciosDovelas& t) {
  escribe_guiones_vasmo(f, 80);
  f.escribe_linea(titulo);
  f.escribe_linea("  Trapecio      bs        bi       ht      yt       yi");
  f.escribe_linea("                [m]       [m]      [m]     [m]      [m]");
  escribe_guiones_vasmo(f, 80);
  for (int i = 1; i <= n; ++i) {
    const trapecio_dovelas& r = t[i];
    f.escribe_linea(entero_derecha(i, 8) + formatea_fijo(r.bs, 2, 10) + formatea_fijo(r.bi, 2, 10) +
                    formatea_fijo(r.ht, 2, 10) + formatea_fijo(r.yt, 6, 10) +
                    formatea_fijo(r.yt + r.ht, 2, 10));
  }
  f.escribe_linea();
}

}  // namespace

// Parameters 1 to 4 are the widths at successive levels and 5 to 8 the heights between them.
// Neighbouring trapezoids share a width, so the contour has no jumps; each yt is the sum of the
// heights above.
void calcula_contorno_exterior(const ParametrosSeccionDovelas& p, tabla_trapecios& tabla) {
  tabla.y_ref = 0.0;
  tabla.num = 4;
  tabla.t[1] = {p[1], p[1], p[5], 0.0};
  tabla.t[2] = {p[1], p[2], p[6], p[5]};
  tabla.t[3] = {p[2], p[3], p[7], p[5] + p[6]};
  tabla.t[4] = {p[3], p[4], p[8], p[5] + p[6] + p[7]};
}

// On a boundary between two trapezoids the upper one matches first, so its bottom width is
// returned. Depths outside the stack, or an empty stack, give 0, so a section without void adds
// nothing to the net width.
double ancho_contorno_profundidad(int n, const TrapeciosDovelas& t, double y, double y_superior) {
  if (n < 1 || y < y_superior || y > t[n].yt + t[n].ht) return 0.0;
  double acc = y_superior;
  for (int i = 1; i <= n; ++i) {
    const trapecio_dovelas& r = t[i];
    if (acc <= y && y <= acc + r.ht) {
      // Answering the top edge directly also keeps a trapezoid of zero height from dividing by
      // zero.
      if (y == acc) return r.bs;
      return r.bs + (r.bi - r.bs) / r.ht * (y - acc);
    }
    acc += r.ht;
  }
  return 0.0;
}

// Puts a very thin trapezoid between i and its successor to join their different widths. Its
// height is taken from trapezoid i, so the depths below do not move.
void inserta_trapecio_transicion(int i, aligeramiento& a) {
  desplaza_trapecios(a, i + 1);
  a.bs[i + 1] = a.bi[i];
  // The old successor now sits at i + 2, so its top width is read from there.
  a.bi[i + 1] = a.bs[i + 2];
  a.ht[i + 1] = kAlturaCierre;
  a.ht[i] -= kAlturaCierre;
}

// Makes the void start and end at zero width by adding a thin trapezoid at either end that needs
// one. An empty void is left as it is.
void cierra_aligeramiento(aligeramiento& a) {
  if (a.num_trapecios <= 0) return;
  if (a.bs[1] != 0.0) {
    desplaza_trapecios(a, 1);
    a.bs[1] = 0.0;
    a.bi[1] = a.bs[2];
    a.ht[1] = kAlturaCierre;
    // The void starts higher by the height added, so its original trapezoids stay at their depths.
    a.y0 -= kAlturaCierre;
  }
  const int n = a.num_trapecios;
  if (a.bi[n] != 0.0) {
    a.bs[n + 1] = a.bi[n];
    a.bi[n + 1] = 0.0;
    a.ht[n + 1] = kAlturaCierre;
    a.num_trapecios = n + 1;
  }
}

void ordena_trapecios_profundidad(int primero, int ultimo, TrapeciosDovelas& t) {
  int i = primero;
  int j = ultimo;
  // The depth is copied out because the exchanges below can move the pivot's row.
  const double pivote = t[(primero + ultimo) / 2].yt;
  do {
    while (t[i].yt < pivote) ++i;
    while (pivote < t[j].yt) --j;
    // Both indices move on after an exchange, even between equal depths, which guarantees that the
    // ranges shrink. Rows of equal depth may therefore change their relative order.
    if (i <= j) {
      const trapecio_dovelas aux = t[i];
      t[i] = t[j];
      t[j] = aux;
      ++i;
      --j;
    }
  } while (i <= j);
  if (primero < j) ordena_trapecios_profundidad(primero, j, t);
  if (i < ultimo) ordena_trapecios_profundidad(i, ultimo, t);
}

// Compacts the table in place and keeps the order by depth. With heights 0.2, 1e-6 and 0.5, the
// third row moves to place 2 and num becomes 2.
void elimina_trapecios_nulos(tabla_trapecios& tabla) {
  int n = 0;
  for (int i = 1; i <= tabla.num; ++i) {
    if (tabla.t[i].ht > kAlturaNula) {
      ++n;
      if (n != i) tabla.t[n] = tabla.t[i];
    }
  }
  tabla.num = n;
}

void combina_contorno_aligeramiento(const ParametrosSeccionDovelas& parametros,
                                    const aligeramiento& alig, tabla_trapecios& resultado) {
  tabla_trapecios e;
  calcula_contorno_exterior(parametros, e);

  // The void, with its transitions and closed at both ends.
  aligeramiento a = alig;
  const int m = a.num_trapecios;
  for (int i = 1; i <= m; ++i) {
    if (i < a.num_trapecios && std::abs(a.bi[i] - a.bs[i + 1]) > kSaltoTransicion) {
      inserta_trapecio_transicion(i, a);
    }
  }
  cierra_aligeramiento(a);

  // The void with negative widths.
  tabla_trapecios v;
  v.y_ref = a.y0;
  v.num = a.num_trapecios;
  for (int i = 1; i <= v.num; ++i) {
    // Each trapezoid starts where the one above ends, the first at the reference depth of the
    // void.
    const double yt = i == 1 ? a.y0 : v.t[i - 1].yt + v.t[i - 1].ht;
    // With negative widths, adding contour and void gives the concrete width: 10 outside and 6 of
    // void leave 10 - 6 = 4.
    v.t[i] = {-a.bs[i], -a.bi[i], a.ht[i], yt};
  }

  // Outer contour and void together, sorted by depth.
  tabla_trapecios c;
  c.y_ref = 0.0;
  c.num = e.num + v.num;
  double yt = 0.0;
  for (int i = 1; i <= e.num; ++i) {
    c.t[i] = e.t[i];
    c.t[i].yt = yt;
    yt += e.t[i].ht;
  }
  for (int i = 1; i <= v.num; ++i) c.t[e.num + i] = v.t[i];
  // Only the start depths matter from here on; the widths are looked up again in e and v, which
  // keep their own order.
  if (c.num > 1) ordena_trapecios_profundidad(1, c.num, c.t);

  // One slab between each depth and the next, with the net width at its top and bottom, each
  // evaluated in the trapezoids the slab lies in.
  tabla_trapecios r;
  r.y_ref = 0.0;
  r.num = c.num;
  for (int i = 1; i <= c.num; ++i) {
    trapecio_dovelas& s = r.t[i];
    s.yt = c.t[i].yt;
    // The last depth has no successor, so its slab takes the height of its own trapezoid. Two
    // equal depths give a slab of zero height.
    s.ht = i < c.num ? c.t[i + 1].yt - c.t[i].yt : c.t[i].ht;
    const double y_inferior = s.yt + s.ht;
    if (s.ht > 0.0) {
      // Contour and void have no boundary inside a slab, so its middle depth identifies the
      // trapezoid without doubt even when the slab's edges fall on boundaries.
      const double y_medio = s.yt + 0.5 * s.ht;
      s.bs = ancho_en_trapecio_interior(e.num, e.t, 0.0, y_medio, s.yt) +
             ancho_en_trapecio_interior(v.num, v.t, v.y_ref, y_medio, s.yt);
      s.bi = ancho_en_trapecio_interior(e.num, e.t, 0.0, y_medio, y_inferior) +
             ancho_en_trapecio_interior(v.num, v.t, v.y_ref, y_medio, y_inferior);
    } else {
      s.bs = ancho_contorno_profundidad(e.num, e.t, s.yt, 0.0) +
             ancho_contorno_profundidad(v.num, v.t, s.yt, v.y_ref);
      s.bi = ancho_contorno_profundidad(e.num, e.t, y_inferior, 0.0) +
             ancho_contorno_profundidad(v.num, v.t, y_inferior, v.y_ref);
    }
  }

  // Down to the bottom of the outer contour.
  const trapecio_dovelas ultimo_e = e.t[e.num];
  const trapecio_dovelas ultimo_r = r.t[r.num];
  // If the deepest start belongs to the void, the slabs end at the void's bottom, and this one
  // covers the concrete from there to the bottom of the contour. If it belongs to the contour, the
  // height is practically zero and elimina_trapecios_nulos drops it.
  r.t[r.num + 1] = {ultimo_r.bi, ultimo_e.bi,
                    (ultimo_e.yt + ultimo_e.ht) - (ultimo_r.yt + ultimo_r.ht),
                    ultimo_r.yt + ultimo_r.ht};
  ++r.num;

  escribe_archivo_trp(e, v, r.num, c.t, r.t);
  resultado = r;
  elimina_trapecios_nulos(resultado);
  escribe_archivo_trp(e, v, resultado.num, resultado.t, r.t);
}

void escribe_archivo_trp(const tabla_trapecios& exterior, const tabla_trapecios& interior, int n,
                         const TrapeciosDovelas& combinados, const TrapeciosDovelas& final_) {
  TArchivoTexto f;
  // The path depends only on the job, so the listings of successive sections go to the same file.
  crea_archivo_vasmo(f, CarpetaVmr + NombreVmr + ".TRP");
  f.escribe_linea(ArchivoVmr);
  f.escribe_linea();
  escribe_tabla_trp(f, "  CONTORNO EXTERIOR ", exterior.num, exterior.t);
  escribe_tabla_trp(f, "  CONTORNO INTERIOR ", interior.num, interior.t);
  escribe_tabla_trp(f, "  TRAPECIOS COMBINADOS Y ORDENADOS ", n, combinados);
  escribe_tabla_trp(f, "  RESULTADO FINAL ", n, final_);
  f.cierra();
}

void escribe_seccion_tipo_tablero(TArchivoTexto& f, int b,
                                  const ParametrosSeccionDovelas& parametros,
                                  const aligeramiento& alig, double x) {
  tabla_trapecios r;
  combina_contorno_aligeramiento(parametros, alig, r);
  f.escribe_linea();
  f.escribe_linea("/Barra del Tablero Nº" + std::to_string(b) +
                  "  x Inicio Dovela: " + formatea_fijo(x, 2));
  f.escribe_linea(" *HORMIGON");
  f.escribe_linea(
      "1         número de partes de hormigón -> contorno y aligeramiento (área negativa)");
  // The count must match the trapezoid lines that follow, so it is taken from the net section
  // after the null slabs are gone.
  f.escribe_linea(entero_derecha(r.num, 5) + " 300000.00  3.0 -3.00" +
                  "  0.00 300  1   Ec28,curing period,time of hardened,ys,distance between fibres,"
                  "concrete composition number");
  for (int i = 1; i <= r.num; ++i) f.escribe_linea(linea_trapecio(r.t[i].bs, r.t[i].bi, r.t[i].ht));
  f.escribe_linea(" *ACERO_ESTRUCTURAL");
  f.escribe_linea("2100000   Es [kg/cm2]");
  f.escribe_linea("0        número de perfiles de acero estructural");
  f.escribe_linea(" *ACERO_PASIVO");
  f.escribe_linea("2100000   Es [kg/cm2]");
  f.escribe_linea("0         número de capas de armadura pasiva");
  f.escribe_linea();
}

void escribe_seccion_tipo_pila(TArchivoTexto& f, const std::string& nombre, char tipo, double ancho,
                               double ancho_alig, double canto, double canto_alig, double t) {
  f.escribe_linea();
  f.escribe_linea("/" + nombre);
  f.escribe_linea(" *HORMIGON");
  f.escribe_linea(
      "1        número de partes de hormigón -> contorno y aligeramiento (área negativa)");
  const bool cajon = tipo == 'R' || tipo == 'r';
  const bool hache = tipo == 'H' || tipo == 'h';
  if (!cajon && !hache) return;
  f.escribe_linea("  3 300000.00  3.0 " + formatea_fijo(t + 2.0, 3) +
                  " 0.00 300  3   /Ec28,curing period,time of hardened,ys,distance between fibres,"
                  "concrete composition number");
  // The depth left over by the void is split equally between top and bottom.
  const double losa = (canto - canto_alig) / 2.0;
  if (cajon) {
    // The hollow box is slab, two walls counted together, and slab. A 6 x 3 box with a 5 x 2.2
    // void has slabs of 600 x 40 and walls of 100 x 220 in the written units.
    f.escribe_linea(linea_trapecio(ancho, ancho, losa));
    f.escribe_linea(linea_trapecio(ancho - ancho_alig, ancho - ancho_alig, canto_alig));
    f.escribe_linea(linea_trapecio(ancho, ancho, losa));
  } else {
    // In the H shape ancho_alig is the width of one leg and canto_alig the thickness of the web.
    // With 6 x 3 outside and 1 for both, the rows are 200 x 100, 600 x 100 and 200 x 100.
    f.escribe_linea(linea_trapecio(2.0 * ancho_alig, 2.0 * ancho_alig, losa));
    f.escribe_linea(linea_trapecio(ancho, ancho, canto_alig));
    f.escribe_linea(linea_trapecio(2.0 * ancho_alig, 2.0 * ancho_alig, losa));
  }
  f.escribe_linea(" *ACERO_ESTRUCTURAL");
  f.escribe_linea("2100000   Es [kg/cm2]");
  f.escribe_linea("1         número de perfiles de acero estructural");
  f.escribe_linea("0 0 1 1 0 0");
  f.escribe_linea(" *ACERO_PASIVO");
  f.escribe_linea("2100000   Es [kg/cm2]");
  f.escribe_linea("0         número de capas de armadura pasiva");
  f.escribe_linea();
}

// Linear between d_superior at y = 0 and d_arranque at y = H, with H not zero. From 2 to 4 over H
// = 40, y = 10 gives 2.5.
void interpola_dimension_pila(double& d, double y, double H, double d_superior, double d_arranque) {
  d = d_superior + (d_arranque - d_superior) * y / H;
}

// The batter applies to two opposite faces, hence the factor 2, and the dimension equals d_tipo at
// y = H. With talud 0.02, H = 40, y = 10 and d_tipo = 3 the result is 1.2 + 3 = 4.2.
void dimension_pila_talud(double& d, double y, double H, double talud, double d_tipo) {
  d = 2.0 * talud * (H - y) + d_tipo;
}
