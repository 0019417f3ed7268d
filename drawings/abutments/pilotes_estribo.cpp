/*
 * Draws piles as outlines open at the top, either a row across a footing or a single centred one.
 * Both layouts first read and check the texts of the body record and draw only if all of them
 * pass, so a bad value never leaves a half-drawn row. Each pile then stores its corners in the
 * shared point table and draws its lines from there, overwriting the pile before.
 */
#include "drawings/abutments/pilotes_estribo.hpp"

#include <cmath>
#include <string>

#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

void pon_punto_pilote(Ptos& p, int n, double x, double y) {
  p.Ptos_x[n] = x;
  p.Ptos_y[n] = y;
}

// Reads the ends from the point table, so both points must be stored before the call.
void linea_pilote(TArchivoTexto& f, Reg_AtribDXF& atrib, const Ptos& p, int a, int b) {
  escribe_linea_dxf(f, atrib, p.Ptos_x[a], p.Ptos_y[a], 0.0, p.Ptos_x[b], p.Ptos_y[b], 0.0);
}

// What the row routines read of the body record of abutment n, checked.
struct datos_pilotes_vista {
  double D = 0.0, Hz = 0.0, dpz = 0.0;
  int npz = 0;
};

bool lee_real_pilotes(const std::string& texto, const char* nombre, int n, double& v) {
  if (convierte_real(recorta(texto), v)) return true;
  escribe_mensaje_menu("Pilotes del estribo " + entero_a_texto(n) + " no dibujados: " + nombre +
                       " no es un número (" + texto + ")");
  return false;
}

// Reading stops at the first bad text, so only one message is written. Without con_fila, npz and
// dpz are not looked at and can't block a single pile.
bool lee_pilotes_vista(const TGeometriaEstribos& geometria, int n, bool con_fila,
                       datos_pilotes_vista& d) {
  const datos_geometria& g = geometria[n];
  if (!lee_real_pilotes(g.diametro, "diametro", n, d.D) || !lee_real_pilotes(g.Hz, "Hz", n, d.Hz))
    return false;
  if (!con_fila) return true;
  double npz = 0.0;
  if (!lee_real_pilotes(g.npz, "npz", n, npz) || !lee_real_pilotes(g.dpz, "dpz", n, d.dpz))
    return false;
  // The count is read as an integer: a fraction is not one.
  if (npz != std::floor(npz) || std::fabs(npz) > 1.0e6) {
    // Also reached by whole counts beyond a million, which keeps the conversion to int in range.
    escribe_mensaje_menu("Pilotes del estribo " + entero_a_texto(n) +
                         " no dibujados: npz no es un número entero (" + g.npz + ")");
    return false;
  }
  d.npz = static_cast<int>(npz);
  return true;
}

}  // namespace

void dibuja_pilote_estribo(TArchivoTexto& f, Ptos& puntos, Reg_AtribDXF& atrib, double xa,
                           double xb, double yt, double Hz, int punto_empotrado) {
  Ptos& p = puntos;
  pon_punto_pilote(p, 561, xa, yt);
  pon_punto_pilote(p, 562, xa, yt - kLongitudPiloteEstribo);
  pon_punto_pilote(p, 563, xb, yt);
  pon_punto_pilote(p, 564, xb, yt - kLongitudPiloteEstribo);
  linea_pilote(f, atrib, p, 561, 562);
  linea_pilote(f, atrib, p, 564, 562);
  linea_pilote(f, atrib, p, 564, 563);
  // The sides continued up through the footing: a (+2) at 561, b (+3) at 563, their tops +0, +1.
  const int e = punto_empotrado;
  // With 575 passed, 577 and 578 take the pile's tops and 575 and 576 lie Hz above them.
  pon_punto_pilote(p, e + 2, xa, yt);
  pon_punto_pilote(p, e, xa, yt + Hz);
  pon_punto_pilote(p, e + 3, xb, yt);
  pon_punto_pilote(p, e + 1, xb, yt + Hz);
  atrib.Entero2 = 8;
  linea_pilote(f, atrib, p, e + 2, e);
  linea_pilote(f, atrib, p, e + 1, e + 3);
  // Leaves colour 0 rather than the caller's value, so later piles of a row are outlined in 0.
  atrib.Entero2 = 0;
}

bool dibuja_fila_pilotes_estribo(TArchivoTexto& f, int n, Ptos& puntos, Reg_AtribDXF& atrib,
                                 const TGeometriaEstribos& geometria, double x0, double y0,
                                 double x1, double y1) {
  atrib.Capa = "CONTORNO";
  datos_pilotes_vista d;
  if (!lee_pilotes_vista(geometria, n, true, d)) return false;
  double xa = x0 + d.D / 2.0;
  dibuja_pilote_estribo(f, puntos, atrib, xa, xa + d.D, y0, d.Hz, 575);
  // npz compared as a real with 2; the loop bound is its integer value.
  for (int j = 1; j <= d.npz - 2; ++j) {
    // With x0 = 0, D = 1 and dpz = 2.5, first sides fall at 0.5, 3.5 and 6.5 for npz = 4; the last
    // pile is placed separately.
    xa = xa + d.D / 2.0 + d.dpz;
    dibuja_pilote_estribo(f, puntos, atrib, xa, xa + d.D, y0, d.Hz, 575);
  }
  // Built inwards from x1, so its first side is the right-hand one: x1 = 12 and D = 1 give 11.5
  // and 10.5.
  xa = x1 - d.D / 2.0;
  dibuja_pilote_estribo(f, puntos, atrib, xa, xa - d.D, y1, d.Hz, 575);
  atrib.Capa = "CONTORNO";
  return true;
}

bool dibuja_pilote_central_estribo(TArchivoTexto& f, int n, Ptos& puntos, Reg_AtribDXF& atrib,
                                   const TGeometriaEstribos& geometria, double x0, double y0,
                                   double x1, double /*y1*/) {
  atrib.Capa = "CONTORNO";
  datos_pilotes_vista d;
  if (!lee_pilotes_vista(geometria, n, false, d)) return false;
  // With x0 = 0, x1 = 6 and D = 1 the sides are at 2.5 and 3.5.
  const double xa = x0 + std::fabs(x1 - x0) / 2.0 - d.D / 2.0;
  dibuja_pilote_estribo(f, puntos, atrib, xa, xa + d.D, y0, d.Hz, 575);
  atrib.Capa = "CONTORNO";
  return true;
}
