// Stress and strain diagrams as section files.

#include "section/diagramas_seccion.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "section/materiales.hpp"
#include "section/seccion.hpp"

namespace {

using EsquinasBanda = TablaFija<double, 1, 5>;
using Lineas = std::vector<std::string>;

// The label arrays hold at least 4 entries.
void prepara_etiquetas(TReales& y, TReales& z, TAlfaNum& texto) {
  if (y.size() < 4) y.resize(4, 0.0);
  if (z.size() < 4) z.resize(4, 0.0);
  if (texto.size() < 4) texto.resize(4);
}

std::string punto(double y, double z) {
  return formatea_cientifico(y) + " " + formatea_cientifico(z);
}

// Lines 1 to 5 of a diagram file.
void escribe_cabecera(Lineas& f, const std::string& nombre, const std::string& tipo, int partes) {
  f.push_back("Zeb 3.0");
  f.push_back("**SECCION ");
  f.push_back(nombre);
  f.push_back(tipo);
  f.push_back(std::to_string(partes) + std::string(24, ' ') + "numero de partes");
}

// One part: head line, count line, points 1..n, "0 0" and the dummy material.
template <class TY, class TZ>
void escribe_parte(Lineas& f, const std::string& cabeza, int n, const TY& y, const TZ& z,
                   int primero) {
  f.push_back(cabeza);
  f.push_back(std::to_string(n));
  for (int i = 0; i < n; ++i) f.push_back(punto(y[primero + i], z[primero + i]));
  f.push_back("0 0");
  f.push_back("DUMMY");
}

// A band of the strain-plane diagram: closed (5 points, the first corner repeated) or open (4).
void escribe_parte_cuadrilatero(Lineas& f, const std::string& titulo, EsquinasBanda& y,
                                EsquinasBanda& z, bool cerrada) {
  y[5] = y[1];
  z[5] = z[1];
  escribe_parte(f, "X  0" + std::string(22, ' ') + titulo, cerrada ? 5 : 4, y, z, 1);
}

}  // namespace

void calcula_cuadrilatero_diagrama(double k, double za, double va, double zb, double vb,
                                   EsquinasBanda& y, EsquinasBanda& z) {
  y[1] = -k * va;
  z[1] = za;
  y[2] = 0.0;
  z[2] = za;
  y[3] = 0.0;
  z[3] = zb;
  y[4] = -k * vb;
  z[4] = zb;
}

void EscribeSeccionZebPDef(const TSeccion& seccion, const std::string& nombre, double s,
                           double zN, double eA, double eB, double zI, double zS, double zA,
                           double zB, TReales& etiqueta_y, TReales& etiqueta_z,
                           TAlfaNum& etiqueta_texto) {
  prepara_etiquetas(etiqueta_y, etiqueta_z, etiqueta_texto);
  // Strains of the reinforcement on the plane through the neutral axis. A neutral axis on one
  // extreme fibre leaves that side without a slope: the plane is taken from the other fibre
  // (0 when the axis lies on both).
  const bool lado_a = zN != zA;
  const bool lado_b = zB != zN;
  auto deformacion = [&](double zr) {
    if (lado_a) return eA * (zN - zr) / (zN - zA);
    if (lado_b) return eB * (zr - zN) / (zB - zN);
    return 0.0;
  };
  const double eS = lado_a ? eA * (zN - zS) / (zN - zA) : deformacion(zS);
  const double eI = lado_b ? eB * (zI - zN) / (zB - zN) : deformacion(zI);
  const double k = eA != 0.0 ? 0.33 * s / std::fabs(eA) : 0.0;

  Lineas f;
  escribe_cabecera(f, nombre, "PDef", 3);
  EsquinasBanda y, z;
  calcula_cuadrilatero_diagrama(k, zA, eA, zB, eB, y, z);
  const double y_a = y[1], y_b = y[4];
  escribe_parte_cuadrilatero(f, "Plano de deformación", y, z, true);
  calcula_cuadrilatero_diagrama(k, zS, eS, zS, eS, y, z);
  const double y_s = y[1];
  escribe_parte_cuadrilatero(f, "Armadura Superior", y, z, false);
  calcula_cuadrilatero_diagrama(k, zI, eI, zI, eI, y, z);
  const double y_i = y[1];
  escribe_parte_cuadrilatero(f, "Armadura Inferior", y, z, false);
  escribe_archivo_completo(seccion.carpeta_seccion + ".\\" + nombre + ".sec", f);

  etiqueta_y[0] = 1.05 * y_a;
  etiqueta_z[0] = zA;
  etiqueta_texto[0] = formatea_fijo(eA * 1000.0, 3, 1);
  etiqueta_y[1] = y_s / 2.0;
  etiqueta_z[1] = zS;
  etiqueta_texto[1] = std::fabs(zA - zS) <= 1e-5 ? "" : formatea_fijo(eS * 1000.0, 3, 1);
  etiqueta_y[2] = y_i / 2.0;
  etiqueta_z[2] = zI;
  etiqueta_texto[2] = std::fabs(zB - zI) <= 1e-5 ? "" : formatea_fijo(eI * 1000.0, 3, 1);
  etiqueta_y[3] = 1.05 * y_b;
  etiqueta_z[3] = zB;
  etiqueta_texto[3] = formatea_fijo(eB * 1000.0, 3, 1);
}

void EscribeSeccionZebPten(const TSeccion& seccion, const std::string& nombre, double h, double d,
                           double e, double sRef, TReales& etiqueta_y, TReales& etiqueta_z,
                           TAlfaNum& etiqueta_texto) {
  prepara_etiquetas(etiqueta_y, etiqueta_z, etiqueta_texto);
  // A reference stress that is not positive would divide by zero or turn the block over: the
  // windows' 25 MPa stands in for it.
  if (!(sRef > 0.0)) sRef = 25.0;
  TablaFija<double, 0, 19> r, q, sigma;
  double rmax = 0.0, qmax = 0.0;
  for (int k = 0; k <= 19; ++k) {
    r[k] = h * (19 - k) / 19.0;
    // With the neutral axis on the fibre z = 0 the plane has no finite slope: the strain e is
    // taken as uniform.
    const double ek = d != 0.0 ? (d - r[k]) * e / d : e;
    sigma[k] = interpola_tabla_lineal(seccion.materiales, 1, ek);
    q[k] = -0.2 * h * sigma[k] / (sRef * 1000.0);
    rmax = std::max(rmax, r[k]);
    qmax = std::max(qmax, q[k]);
  }
  // Bands wider than the depth are fitted to half of it; otherwise sRef alone sets the width.
  const double escala = qmax > rmax ? 0.5 * rmax / qmax : 1.0;

  Lineas f;
  escribe_cabecera(f, nombre, "Pten", 20);
  const std::string cabeza = "X " + formatea_cientifico(0.0);
  {
    const double y[2] = {0.0, 0.0}, z[2] = {0.0, h};
    escribe_parte(f, cabeza, 2, y, z, 0);
  }
  for (int j = 1; j <= 19; ++j) {
    const double y[4] = {0.0, escala * q[j - 1], escala * q[j], 0.0};
    const double z[4] = {r[j - 1], r[j - 1], r[j], r[j]};
    escribe_parte(f, cabeza, 4, y, z, 0);
  }
  escribe_archivo_completo(seccion.carpeta_seccion + nombre + ".sec", f);

  etiqueta_y[0] = 0.0;
  etiqueta_z[0] = -0.107 * h;
  etiqueta_texto[0] = formatea_fijo(sigma[19] / 1000.0, 1, 1);
}

void EscribeSeccionZebPtenArmadura(const TSeccion& seccion, const std::string& nombre, double h,
                                   double za, double cb, double ta, double tb, TReales& etiqueta_y,
                                   TReales& etiqueta_z, TAlfaNum& etiqueta_texto) {
  prepara_etiquetas(etiqueta_y, etiqueta_z, etiqueta_texto);
  // The larger stress in magnitude takes 0.33 h, drawn to the side its sign gives (a positive
  // stress to negative y, whichever layer it is); two zero stresses draw nothing.
  double wa = 0.0, wb = 0.0;
  if (std::fabs(ta) >= std::fabs(tb) && ta != 0.0) {
    wa = -0.33 * h * ta / std::fabs(ta);
    wb = wa * tb / ta;
  } else if (tb != 0.0) {
    wb = -0.33 * h * tb / std::fabs(tb);
    wa = wb * ta / tb;
  }
  const double zb = h - cb;

  Lineas f;
  escribe_cabecera(f, nombre, "Pten", 3);
  {
    const double y[2] = {0.0, 0.0}, z[2] = {0.0, h};
    escribe_parte(f, "X  0", 2, y, z, 0);
  }
  {
    const double y[2] = {0.0, wa}, z[2] = {za, za};
    escribe_parte(f, "X  " + formatea_cientifico(za), 2, y, z, 0);
  }
  {
    const double y[2] = {wb, 0.0}, z[2] = {zb, zb};
    escribe_parte(f, "X  " + formatea_cientifico(zb), 2, y, z, 0);
  }
  escribe_archivo_completo(seccion.carpeta_seccion + nombre + ".sec", f);

  etiqueta_y[0] = wa / 2.0;
  etiqueta_z[0] = 0.8 * za - h / 10.0;
  etiqueta_texto[0] = ta == 0.0 ? "" : formatea_fijo(ta, 2, 1);
  etiqueta_y[1] = 0.6 * wb;
  etiqueta_z[1] = zb - h / 10.0;
  etiqueta_texto[1] = formatea_fijo(tb, 2, 1);
}
