/*
 * Holds the solids of the run in one shared table addressed by integer handles, and builds and
 * alters the outline points that their faces carry. A caller takes a handle, fills the solid
 * through the reference it gets back and later releases it. The transforms work in place on the
 * first n points, after a common check against the table's size.
 */
#include "drawings/piers/modelo_pilas.hpp"

#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <utility>

#include "common/errores.hpp"
#include "drawings/piers/archivos_pilas.hpp"
#include "drawings/piers/lectura_pilas.hpp"
#include "drawings/piers/programa_pilas.hpp"
#include "drawings/piers/registros_pilas.hpp"

// ---------------------------------------------------------------- the run store of solids

namespace {

struct AlmacenSolidosPila {
  std::int32_t ultimo = 0;
  std::map<std::int32_t, std::unique_ptr<Reg_SolidoPila>> solidos;
};

AlmacenSolidosPila& almacen_solidos_pila() {
  static AlmacenSolidosPila almacen;
  return almacen;
}

// The transforms' guard on a point count.
void comprueba_puntos(int n) {
  // Only the upper bound needs a test: with n zero or negative the callers' loops make no turn.
  if (n > kMaxPuntosContorno)
    throw ErrorRango("Puntos de contorno (" + std::to_string(n) + ") supera el máximo de " +
                     std::to_string(kMaxPuntosContorno));
}

}  // namespace

std::int32_t nuevo_solido_pila() {
  AlmacenSolidosPila& a = almacen_solidos_pila();
  // Counting before use leaves 0 free to mean no solid. Releasing does not lower the counter, so a
  // stale handle fails in solido_pila instead of reaching a newer solid.
  const std::int32_t h = ++a.ultimo;
  a.solidos[h] = std::make_unique<Reg_SolidoPila>();
  return h;
}

Reg_SolidoPila& solido_pila(std::int32_t h) {
  AlmacenSolidosPila& a = almacen_solidos_pila();
  const auto it = a.solidos.find(h);
  if (it == a.solidos.end())
    throw ErrorRango("Elemento de pila inexistente (" + std::to_string(h) + ")");
  // Each solid has its own allocation, so this reference survives adding or releasing others, but
  // not releasing this one.
  return *it->second;
}

void libera_solido_pila(std::int32_t h) { almacen_solidos_pila().solidos.erase(h); }

int solidos_pila_vivos() { return static_cast<int>(almacen_solidos_pila().solidos.size()); }

void vacia_solidos_pila() {
  AlmacenSolidosPila& a = almacen_solidos_pila();
  a.solidos.clear();
  // The counter may restart only because the table is now empty; otherwise new handles would
  // replace solids still held.
  a.ultimo = 0;
}

void comprueba_limite_pila(int s, const std::string& que, int cantidad, int maximo) {
  const std::string bloque = nombre_pila(s);
  if (admite_cantidad_pilas(bloque, que, cantidad, maximo)) return;
  throw ErrorRango(bloque + ": " + que + " (" + std::to_string(cantidad) +
                   ") supera el máximo de " + std::to_string(maximo));
}

// ---------------------------------------------------------------- outline generators

void genera_contorno_fuste_circular(int t, int n, PuntosContornoPilas& puntos) {
  if (!es_geometria_pilas()) {
    contorno_circular_seccion(t, n, puntos);
    return;
  }
  comprueba_puntos(n);
  // A missing GSF.TMP has shown its warning; the read then ends the run with the I/O error.
  ArchivoRegistrosPilas f;
  abre_tmp_gsf(f);
  RegistroGSF g;
  lee_tmp_gsf(f, t, g);
  cierra_tmp_gsf(f);
  const double radio = g.diametro_exterior / 2.0;
  for (int i = 1; i <= n; ++i) {
    // With n = 4 and radius 1 the points are (1,0), (0,1), (-1,0) and (0,-1); the first is not
    // repeated at the end.
    const double angulo = (i - 1) * (2.0 * std::numbers::pi / n);
    Reg_Punto3d& p = puntos[i];
    p.visible = 1;
    p.x = radio * std::cos(angulo);
    p.y = radio * std::sin(angulo);
    p.z = 0.0;
  }
}

void calcula_contorno_tablero_geopil(TablaFija<double, 1, kPuntosTableroPilas>& X,
                                     TablaFija<double, 1, kPuntosTableroPilas>& Y,
                                     const TablaFija<double, 1, 10>& g, double x0, double y0,
                                     double k) {
  // Only horizontal values are divided by k; g[3], g[4] and g[5] are depths from the top, hence
  // the differences. With k = 1, g[1] = 10 and g[2] = 6, vuelo is 2.
  const double vuelo = (g[1] / k - g[2] / k) / 2.0;   // the cantilevers' width
  const double cartela = (g[6] / k) * (g[5] - g[4]);  // the web's slope over its height
  const double chaflan = (g[9] / k) * g[8];           // the bottom haunch
  X[1] = x0;
  Y[1] = y0;
  X[2] = X[1];
  Y[2] = Y[1] - g[3];
  X[3] = X[2] + vuelo;
  Y[3] = Y[2] - (g[4] - g[3]);
  X[4] = X[3] + cartela;
  Y[4] = Y[3] - (g[5] - g[4]);
  X[5] = X[4] + chaflan;
  Y[5] = Y[4] - g[8];
  // Both haunches come off the bottom width: g[7] = 5.4, k = 1 and chaflan = 0.3 give a flat
  // stretch of 4.8.
  X[6] = X[5] + g[7] / k - 2.0 * chaflan;
  Y[6] = Y[5];
  X[7] = X[6] + chaflan;
  Y[7] = Y[6] + g[8];
  X[8] = X[7] + cartela;
  Y[8] = Y[7] + (g[5] - g[4]);
  X[9] = X[8] + vuelo;
  Y[9] = Y[8] + (g[4] - g[3]);
  X[10] = X[9];
  Y[10] = Y[9] + g[3];
}

// ---------------------------------------------------------------- point transforms

void asigna_z_puntos(int n, PuntosContornoPilas& puntos, double z) {
  comprueba_puntos(n);
  for (int i = 1; i <= n; ++i) puntos[i].z = z;
}

void anula_x_puntos(int n, PuntosContornoPilas& puntos) {
  comprueba_puntos(n);
  // The old x is lost, so a swap that needs it must come before this call.
  for (int i = 1; i <= n; ++i) puntos[i].x = 0.0;
}

void anula_y_puntos(int n, PuntosContornoPilas& puntos) {
  comprueba_puntos(n);
  for (int i = 1; i <= n; ++i) puntos[i].y = 0.0;
}

void intercambia_x_z_puntos(int n, PuntosContornoPilas& puntos) {
  comprueba_puntos(n);
  for (int i = 1; i <= n; ++i) {
    Reg_Punto3d& p = puntos[i];
    std::swap(p.x, p.z);
  }
}

void intercambia_y_z_puntos(int n, PuntosContornoPilas& puntos) {
  comprueba_puntos(n);
  for (int i = 1; i <= n; ++i) {
    Reg_Punto3d& p = puntos[i];
    std::swap(p.y, p.z);
  }
}

void suma_y_contorno(int n, PuntosContornoPilas& puntos, double d) {
  comprueba_puntos(n);
  // Repeated calls add up, unlike asigna_z_puntos, which overwrites.
  for (int i = 1; i <= n; ++i) puntos[i].y += d;
}
