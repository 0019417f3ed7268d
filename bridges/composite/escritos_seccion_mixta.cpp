// Section writers: characteristics rows, interior geometry, the section script and the concrete
// and reinforcement records of the time-dependent analysis.

#include "bridges/composite/escritos_seccion_mixta.hpp"

#include <cmath>
#include <string>

#include "bridges/composite/modelo_tablero.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"

namespace {

// Fixed notation, with a zero that came out negative written as zero.
std::string fijo(double x, int decimales, int ancho) {
  // Minus zero compares equal to 0.0, so the literal replaces it. This happens in practice: a part
  // with cota 0 gives -p.cota = -0.0. A tiny nonzero negative is passed on as it is.
  return formatea_fijo(x == 0.0 ? 0.0 : x, decimales, ancho);
}

std::string sangria() { return std::string(5, ' '); }

std::string cinco_valores_res(const seccion_mixta& s) {
  // Both characteristics rows take their five columns from here, so a change of scale or width
  // alters both tables together.
  return fijo(s.cdg / 100.0, 2, 10) + fijo(2.0 * s.area / 10000.0, 2, 10) +
         fijo(2.0 * s.inercia_y / 1000000.0, 2, 10) + fijo(s.inercia_z / 1000000.0, 2, 10) +
         fijo(s.inercia_torsion / 1000000.0, 2, 10);
}

// The first three characters of the integer part of a value.
std::string tres_cifras(double x) { return copia(entero_a_texto(trunca(x)), 1, 3); }

std::string punto_mix(double x, double y) { return fijo(x, 3, 10) + fijo(y, 3, 10); }

void escribe_poligono(TArchivoTexto& f, const std::string* puntos, int n,
                      const std::string& material) {
  // Needs n of at least 1, because the last corner is written outside the loop: it closes the
  // polygon by carrying the material instead of " /".
  f.escribe_linea("T /");
  for (int i = 0; i < n - 1; ++i) f.escribe_linea(puntos[i] + " /");
  f.escribe_linea(puntos[n - 1] + " M " + material);
  f.escribe_linea();
}

void escribe_cabeza_hormigon(TArchivoTexto& f, int tipo, const parte_mixta& p, double tiempo) {
  f.escribe_linea(entero_a_texto(tipo) + " " + fijo(p.modulo, 0, 7) + " " + fijo(3.0, 1, 7) + " " +
                  fijo(tiempo, 2, 7) + " " + fijo(p.cota, 2, 7) + " " + fijo(300.0, 0, 5) + " " +
                  fijo(1.0, 0, 3));
}

void escribe_trapecio(TArchivoTexto& f, double superior, double inferior, double canto) {
  f.escribe_linea(fijo(superior, 1, 3) + " " + fijo(inferior, 1, 7) + " " + fijo(canto, 1, 7));
}

// With mayor this splits every pair of depths three ways: equal, first greater or second greater.
// Equality within the tolerance does not chain, though: 20.0, 20.0008 and 20.0016 are equal in
// neighbouring pairs, but not first to last.
bool iguales(double a, double b) { return std::fabs(a - b) <= kToleranciaCantoHormigon; }
bool mayor(double a, double b) { return a - b > kToleranciaCantoHormigon; }

}  // namespace

// One pass over the parts, numbered from 1. Plain assignments let a later part overwrite an
// earlier one, while the bottom widths accumulate and are doubled after the loop because the
// record holds half a section.
std::array<double, 9> calcula_geometria_seccion_intermedia(const seccion_mixta& s) {
  std::array<double, 9> g{};
  double suma_fondo = 0.0;
  for (int i = 1; i <= s.n_partes; ++i) {
    const parte_mixta& p = s.partes[i];
    if (p.tipo == "HO" && p.b3 > 0.01) {
      g[0] = 2.0 * p.b1 / 100.0;
      g[1] = 2.0 * (p.b3 + p.b4 / 2.0) / 100.0;
      g[2] = p.e3 / 100.0;
      g[3] = p.e1 / 100.0;
    }
    if (es_chapa_fondo(p)) {
      g[4] = (p.cota + p.altura) / 100.0;
      suma_fondo += p.ancho;
    }
    if (p.tipo == "AE" && p.clase == kClaseAlma) g[5] = std::tan(p.angulo);
    // Depends on the order of the parts: until a bottom plate has been met g[4] is still 0, so a
    // slab with b3 near zero and a cota of 0 or more passes. After a plate, its cota is compared
    // with that plate's lower face.
    if (p.tipo == "HO" && p.b3 < 0.01 && p.cota / 100.0 >= g[4]) g[7] = p.e1 / 100.0;
  }
  g[6] = 2.0 * suma_fondo / 100.0;
  g[8] = 0.0;
  return g;
}

void escribe_caracteristicas_seccion_res(TArchivoTexto& f, const seccion_mixta& s, int numero) {
  f.escribe_linea();
  f.escribe_linea(sangria() + alinea_derecha(entero_a_texto(numero), 4) + cinco_valores_res(s));
}

void escribe_caracteristicas_seccion_res_fase(TArchivoTexto& f, const seccion_mixta& s,
                                              int numero, int numero_2, bool inicio) {
  f.escribe_linea();
  f.escribe_linea(sangria() + alinea_derecha(entero_a_texto(numero), 4) +
                  alinea_derecha(entero_a_texto(numero_2), 4) + cinco_valores_res(s) +
                  (inicio ? "\tini" : "\tfin"));
}

// Goes over the parts twice, because the bar lines belong after the "* B 'B1'" line and so cannot
// be mixed with the polygons, whatever the order of the parts.
void escribe_seccion_mix(const seccion_mixta& s, TArchivoTexto& f) {
  f.escribe_linea("L 'cm' Q T");
  f.escribe_linea("S");
  for (int i = 1; i <= s.n_partes; ++i) {
    const parte_mixta& p = s.partes[i];
    const double x0 = p.desplazamiento;
    // Depths grow downwards in the record but upwards is positive in the script, hence the change
    // of sign here and the subtractions below.
    const double y0 = -p.cota;
    if (p.tipo == "AE") {
      // Horizontal shift of the plate's lower edge. With altura 100 and a tangent of 0.25 the
      // lower corners move 25 to the left; with angle 0 the plate is a rectangle.
      const double dx = p.altura * std::tan(p.angulo);
      const std::string puntos[] = {punto_mix(x0, y0), punto_mix(x0 - dx, y0 - p.altura),
                                    punto_mix(x0 - dx + p.ancho, y0 - p.altura),
                                    punto_mix(x0 + p.ancho, y0)};
      // A resistencia of 3550 gives 355 and the name 'AE355'.
      escribe_poligono(f, puntos, 4, "'AE" + tres_cifras(p.resistencia / 10.0) + "'");
    } else if (p.tipo == "HO") {
      // The outline runs along the top edge, down the outer edge to e3, in to the flat stretch of
      // depth e1 between b3 + b4 and b3, then up to depth e2 at b2 and back to x0.
      const std::string puntos[] = {punto_mix(x0, y0),
                                    punto_mix(x0 + p.b1, y0),
                                    punto_mix(x0 + p.b1, y0 - p.e3),
                                    punto_mix(x0 + p.b3 + p.b4, y0 - p.e1),
                                    punto_mix(x0 + p.b3, y0 - p.e1),
                                    punto_mix(x0 + p.b2, y0 - p.e2),
                                    punto_mix(x0, y0 - p.e2)};
      escribe_poligono(f, puntos, 7, "'H" + tres_cifras(p.resistencia) + "'");
    }
  }
  f.escribe_linea("* B 'B1'");
  for (int i = 1; i <= s.n_partes; ++i) {
    const parte_mixta& p = s.partes[i];
    if (p.tipo != "RP") continue;
    const double x0 = p.desplazamiento;
    // The bars lie at their level yo; their count is no depth (-(h/2 + yo) would move them).
    const double y = -p.cota;
    // The name takes 10 off after dividing: a resistencia of 5100 gives 510 - 10 = 500, so
    // 'AEH500'.
    f.escribe_linea("L " + fijo(x0, 3, 10) + fijo(y, 3, 10) + fijo(x0 + p.ancho, 3, 10) +
                    fijo(y, 3, 10) + fijo(2.0 * p.ancho * p.altura, 3, 10) + " M 'AEH" +
                    tres_cifras(p.resistencia / 10.0 - 10.0) + "'");
  }
  f.escribe_linea("*");
}

void escribe_rectangulo_vasmo(TArchivoTexto& f, const parte_mixta& p, double tiempo) {
  // Only b1 and e1 shape the record; the other widths and depths of the part are ignored.
  escribe_cabeza_hormigon(f, 1, p, tiempo);
  escribe_trapecio(f, 2.0 * p.b1, 2.0 * p.b1, p.e1);
}

// Picks the row by comparing depths within the tolerance, and the order of the tests matters,
// since the later ones count on the earlier ones having failed. The type in the head line must
// match the number of trapezoids written after it. The head is written inside each branch, so a
// part that fits no case leaves no stray head line.
void escribe_hormigon_vasmo(TArchivoTexto& f, const parte_mixta& p, double tiempo) {
  const double h1 = p.e1, h2 = p.e2, h3 = p.e3;
  const double b1 = p.b1, b2 = p.b2, b3 = p.b3, b4 = p.b4;
  if (iguales(h1, h2) && iguales(h2, h3)) {
    escribe_cabeza_hormigon(f, 1, p, tiempo);
    escribe_trapecio(f, 2 * b1, 2 * b1, h1);
  } else if (iguales(h1, h2)) {
    escribe_cabeza_hormigon(f, 2, p, tiempo);
    escribe_trapecio(f, 2 * b1, 2 * b1, h3);
    escribe_trapecio(f, 2 * b1, 2 * (b3 + b4), h2 - h3);
  } else if (iguales(h1, h3) && mayor(h3, h2)) {
    escribe_cabeza_hormigon(f, 2, p, tiempo);
    escribe_trapecio(f, 2 * b1, 2 * b1, h2);
    escribe_trapecio(f, 2 * b1, 2 * (b1 - b3), h3 - h2);
  } else if (mayor(h1, h2) && iguales(h2, h3)) {
    escribe_cabeza_hormigon(f, 2, p, tiempo);
    escribe_trapecio(f, 2 * b1, 2 * b1, h2);
    escribe_trapecio(f, 2 * b1, 2 * b4, h1 - h2);
  } else if (mayor(h1, h2) && mayor(h2, h3)) {
    // Full width at depth e2, interpolated on the sloping outer face between b1 at e3 and b3 + b4
    // at e1. With b1 = 300, b3 = 100, b4 = 40 and depths e1, e2, e3 of 40, 30, 20 it is 2·(140 +
    // 160/20·10) = 440. The branch condition keeps the divisor above zero.
    const double w = 2 * (b3 + b4 + (b1 - b3 - b4) / (h1 - h3) * (h1 - h2));
    escribe_cabeza_hormigon(f, 3, p, tiempo);
    escribe_trapecio(f, 2 * b1, 2 * b1, h3);
    escribe_trapecio(f, 2 * b1, w, h2 - h3);
    // Below e2 the strip of width b2 next to x0 is no longer concrete, so the top width drops by
    // 2·b2 from the width that closed the trapezoid above.
    escribe_trapecio(f, w - 2 * b2, 2 * b4, h1 - h2);
  } else if (mayor(h1, h3) && mayor(h3, h2)) {
    // Here the inner face is cut, at depth e3: its edge moves from b2 at e2 to b3 at e1. With b1 =
    // 300, b2 = 60, b3 = 100 and depths e1, e2, e3 of 40, 20, 30 the edge is at 80 and the width
    // is 2·(300 - 80) = 440.
    const double v = 2 * (b1 - b2 - (b3 - b2) / (h1 - h2) * (h3 - h2));
    escribe_cabeza_hormigon(f, 3, p, tiempo);
    escribe_trapecio(f, 2 * b1, 2 * b1, h2);
    escribe_trapecio(f, 2 * (b1 - b2), v, h3 - h2);
    escribe_trapecio(f, v, 2 * b4, h1 - h3);
  }
}

void escribe_acero_vasmo(TArchivoTexto& f, const parte_mixta& p, double p1, double p2, double p3,
                         double p4) {
  // The comparison has no tolerance, and a cota equal to p4 takes the first value. Otherwise, with
  // NumeroFasesMetalicas = 2, p1 = 0.5 and p3 = 0.2, z is 0.75 - 0.5 + 1 + 0.2 = 1.45.
  const double z = p.cota >= p4 ? p2 + 1.0 : (NumeroFasesMetalicas + 1) * 0.25 - p1 + 1.0 + p3;
  // y: the layer's own level yo (yo + h/2 would take its bar count as a depth).
  f.escribe_linea(fijo(z, 2, 3) + " " + fijo(p.cota, 2, 7) + " " +
                  fijo(2.0 * p.altura * p.ancho, 2, 7));
}
