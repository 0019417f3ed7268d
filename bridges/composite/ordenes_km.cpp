/*
 * Writes the shared pieces of the frame program's command files into text files and turns the plan
 * setting-out. The file wrapper hands an open file to a callback, and the other writers append to
 * a file that is already open, so the caller's order of calls is the order of the commands. For a
 * support, its type picks the restraint marks, seismic conditions may add more, and the marks then
 * become one release line. The section selection and the seismic conditions come from global deck
 * data, which must be filled beforehand.
 */
#include "bridges/composite/ordenes_km.hpp"

#include <cmath>
#include <numbers>

#include "common/archivos.hpp"
#include "common/ayudas_puentes.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"

// ---- Numbers and files of the command language ------------------------------------------------

std::string numero_km(double x, int ancho, int decimales) {
  // The formatter takes the decimals before the width, the reverse of this function's own order.
  return formatea_fijo(x, decimales, ancho);
}

std::string exponente_km(double x) { return formatea_cientifico(x); }

void escribe_archivo_km(const std::string& carpeta, const std::string& nombre,
                        const std::function<void(TArchivoTexto&)>& escribe) {
  TArchivoTexto f;
  crea_archivo_zir(f, carpeta + "\\" + nombre);
  // Closing happens inside the guarded action, so an error raised by the close is handled like one
  // raised while writing.
  escribe_o_descarta(f.nombre(), f, [&] {
    escribe(f);
    f.cierra();
  });
}

void cierra_ordenes_km(TArchivoTexto& f) {
  f.escribe_linea();
  f.escribe_linea("E");
}

// ---- Support releases --------------------------------------------------------------------------

void asigna_coacciones_apoyo(bool vx, bool vy, bool vz, bool rx, bool ry, bool rz,
                             CoaccionesApoyoKm& marcas) {
  marcas = {vx, vy, vz, rx, ry, rz};
}

void escribe_coacciones_apoyo_km(TArchivoTexto& f, const CoaccionesApoyoKm& marcas, int numero,
                                 double rigidez) {
  static constexpr const char* kDirecciones[6] = {" A V X ", " A V Y ", " A V Z ",
                                                  " A R X ", " A R Y ", " A R Z "};
  bool libre = false;
  for (std::uint8_t m : marcas) libre = libre || m == 0;
  if (!libre) return;
  std::string linea = "G ";
  for (int d = 0; d < 6; ++d) {
    if (marcas[d] != 0) continue;
    linea += kDirecciones[d];
    // Only the two displacements across the bearing take a spring.
    if ((d == 1 || d == 2) && rigidez != 0.0) linea += numero_km(rigidez, 1, 2);
  }
  // Type 4 with two bearings and number 1002 gives "G  A V Z  A R X  A R Y  S 1002".
  linea += " S " + entero_a_texto(numero);
  f.escribe_linea(linea);
}

double rigidez_neoprenos_km(int n, double a, double b, double h) {
  // Shear modulus of the elastomer 100 t/m2; dimensions in mm, so area/height is in mm.
  const double area = b != 0.0 ? a * b : std::numbers::pi * a * a / 4.0;
  // Two bearings of 300 x 400 with h = 50 give 2·100·120000/50/1000 = 480 t/m.
  return n * 100.0 * area / h / 1000.0;
}

void escribe_apoyo_km(TArchivoTexto& f, int apoyo, int tipo, const TablaApoyosKm& alturas,
                      const TablaApoyosKm& dimensiones_1, const TablaApoyosKm& dimensiones_2,
                      const TablaNumeroApoyosKm& numeros, bool sismo, int numero) {
  const int n = numeros[apoyo];
  const bool giro_z = n > 1;
  CoaccionesApoyoKm marcas{};
  double rigidez = 0.0;
  switch (tipo) {
    case 0:
    case 1:
      asigna_coacciones_apoyo(true, false, false, false, false, giro_z, marcas);
      rigidez = rigidez_neoprenos_km(n, dimensiones_1[apoyo], dimensiones_2[apoyo], alturas[apoyo]);
      break;
    case 2:
      asigna_coacciones_apoyo(true, false, false, false, false, giro_z, marcas);
      break;
    case 3:
      asigna_coacciones_apoyo(true, true, true, false, false, giro_z, marcas);
      break;
    case 4:
      asigna_coacciones_apoyo(true, true, false, false, false, giro_z, marcas);
      break;
    case 5:
      asigna_coacciones_apoyo(true, true, true, true, false, giro_z, marcas);
      break;
    case 6:
      asigna_coacciones_apoyo(true, true, true, true, true, true, marcas);
      break;
    default:
      // Leaves before the seismic step, so an unlisted type gets no line even with `sismo`.
      return;
  }
  // Runs after the type's marks are set and can only add restraints. A direction restrained here
  // also loses its spring, since the writer skips restrained directions.
  if (sismo) {
    const auto& condiciones = CondicionesApoyoSismo[apoyo];
    if (condiciones[0] == 1) marcas[2] = 1;
    if (condiciones[1] == 1) marcas[1] = 1;
  }
  escribe_coacciones_apoyo_km(f, marcas, numero, rigidez);
}

// ---- Selection of result sections and setting-out ----------------------------------------------

void escribe_seleccion_secciones_km(TArchivoTexto& f) {
  const int n = NumeroVanos;
  const int d = DivisionesVano;
  const std::string continua = " /";
  const std::string sangria(8, ' ');
  f.escribe(d % 2 == 0 ? "S I 2 S " : "S I 3 S ");
  for (int s = 1; s <= n; ++s) {
    const int primero = (s - 1) * d;
    // With d = 10, span 2 gives 11, 16 and 20; with d = 5 it gives 6, 8 and 10.
    for (int e : {primero + 1, primero + d / 2 + 1, s * d}) f.escribe(entero_a_texto(e) + " ");
    // The last span is left out because the pier block below opens with its own continuation.
    if (s % 5 == 0 && s != n) {
      f.escribe_linea(continua);
      f.escribe(sangria);
    }
  }
  if (n >= 2) {
    f.escribe_linea(continua);
    f.escribe(sangria);
  }
  for (int i = 2; i <= n; ++i) {
    f.escribe(entero_a_texto(1000 + i) + " ");
    if (i % 5 == 0 && i != n) {
      f.escribe_linea(continua);
      f.escribe(sangria);
    }
  }
  f.escribe_linea();
  f.escribe_linea();
}

void gira_replanteo(int vanos, int divisiones, TablaReplanteoKm& x, TablaReplanteoKm& y,
                    double angulo) {
  // 200 grads are half a turn, so 100 grads become π/2.
  const double a = angulo * std::numbers::pi / 200.0;
  for (int k = 1; k <= vanos * divisiones + 1; ++k) {
    // Both new coordinates are complete before either table entry is overwritten, as each depends
    // on the old pair.
    double xg = 0.0, yg = 0.0;
    gira_punto(xg, yg, x[k], y[k], a);
    x[k] = xg;
    y[k] = yg;
  }
}
