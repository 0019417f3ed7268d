/*
 * Turns stations given in global coordinates into a table of local positions, deck widths, edges
 * and girders, and places the pier shafts from it. lee_replanteo_planta_bj first reads every
 * station raw, because the turn depends on the first and last ones, and then rewrites the records
 * in place. angulo_giro gives the common turn, angulo_polar each station's own direction, and
 * calcula_seccion_transversal works on azimuths already turned. calcula_replanteo_fustes_bj reads
 * the finished table and so must come after it; the chainage reader and the shaft count need no
 * table.
 */
#include "bridges/twin_girder/replanteo_bj.hpp"

#include <cmath>
#include <numbers>

#include "bridges/twin_girder/datos_obra_bj.hpp"
#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"

namespace {

constexpr double kPi = std::numbers::pi;
const std::string kCabeceraReplanteo = "**REPLANTEO_EN_PLANTA";
constexpr int kMaxFustes = 3;

// Brings an azimuth, once turned by the rotation, back into [0, 400]; exactly 400 stays 400.
double reduce_azimut(double a, double giro_grados) {
  // A counterclockwise turn lowers a clockwise azimuth, hence the subtraction. trunc rounds
  // towards zero, so a negative value needs one extra 400: 50 - 350 = -300 gives 100, and -450
  // gives -450 + 400 + 400 = 350.
  a -= giro_grados;
  if (a < 0.0) a = a + 400.0 - 400.0 * std::trunc(a / 400.0);
  if (a > 400.0) a = a - 400.0 * std::trunc(a / 400.0);
  return a;
}

// Counterclockwise turn (radians) that brings the direction from station 1 to station N onto the
// local x axis. The cases are tested in this order, a later one that applies replacing the result.
double angulo_giro(double dX, double dY) {
  const double t = dX == 0.0 ? 0.0 : std::atan(std::fabs(dY) / std::fabs(dX));
  double theta = 0.0;
  // For a line along +x both the first and the last case apply, and the last leaves 0 instead of 2
  // pi. With dX = dY = 100, t is pi / 4 and theta 7 pi / 4 (350 grads), which completes a full
  // turn with the line's own polar angle.
  if (dY >= 0.0 && dX >= 0.0) theta = dX == 0.0 ? 3.0 * kPi / 2.0 : 2.0 * kPi - t;
  if (dY >= 0.0 && dX <= 0.0) theta = dX == 0.0 ? 3.0 * kPi / 2.0 : kPi + t;
  if (dY <= 0.0 && dX <= 0.0) theta = dX == 0.0 ? kPi / 2.0 : kPi - t;
  if (dY <= 0.0 && dX >= 0.0) theta = dX == 0.0 ? kPi / 2.0 : t;
  return theta;
}

// Polar angle of (dx, dy) in [0, 2 pi).
double angulo_polar(double dx, double dy) {
  // The quotient below cannot take dx = 0, so this case goes first. A station coinciding with
  // station 1 gets 3 pi / 2, which has no effect because its radius is 0.
  if (dx == 0.0) return dy > 0.0 ? kPi / 2.0 : 3.0 * kPi / 2.0;
  if (dy == 0.0) return dx <= 0.0 ? kPi : 0.0;
  const double t = std::atan(std::fabs(dy) / std::fabs(dx));
  if (dx > 0.0 && dy > 0.0) return t;
  if (dx < 0.0 && dy > 0.0) return kPi - t;
  if (dx < 0.0 && dy < 0.0) return kPi + t;
  return 2.0 * kPi - t;
}

// Widths, spacing, deck edges and girders of a station at local position (x, y).
void calcula_seccion_transversal(PuntoReplanteo& p, double x, double y,
                                 const DatosTablero& t) {
  const double S = std::sin(p[kReplanteoAzTransversal] * kPi / 200.0);
  const double C = std::cos(p[kReplanteoAzTransversal] * kPi / 200.0);
  // Cosine of the skew: it is 1 when the transverse azimuth is 100 grads below that of the axis,
  // that is, when the transverse line points square to the left. It converts lengths along that
  // line into lengths square to the axis.
  const double c =
      std::cos(kPi * (p[kReplanteoAzTransversal] - p[kReplanteoAzEje] + 100.0) / 200.0);
  const double W = p[kReplanteoAncho];
  const int n = t.NumeroVigas;
  const double dl = t.VoladizoIzquierdo;
  const double dr = t.VoladizoDerecho;

  const double B = W * c;
  // The overhangs are square to the axis, so they are taken from B and not from W. The divisor
  // requires two or more girders.
  const double s = (B - dl - dr) / (n - 1);
  p[kReplanteoAnchoRecto] = B;
  p[kReplanteoSeparacion] = s;
  p[kReplanteoBordeIzqX] = x + W / 2.0 * S;
  p[kReplanteoBordeIzqY] = y + W / 2.0 * C;
  p[kReplanteoBordeDerX] = x - W / 2.0 * S;
  p[kReplanteoBordeDerY] = y - W / 2.0 * C;

  const auto coloca = [&](int j, double u) {
    p[kReplanteoVigaX + j] = x + u * S;
    p[kReplanteoVigaY + j] = y + u * C;
  };
  // u runs along the transverse line, positive to the left, so square distances are divided by c.
  // With W = 12, c = 1, overhangs of 2.5 and three girders, s is 3.5 and u is 3.5, 0 and -3.5.
  // Girders count from 1, so their X slots start at 13, just after the right edge's Y; a number
  // above 20 would run into the Y slots.
  coloca(1, W / 2.0 - dl / c);
  coloca(n, -(W / 2.0 - dr / c));
  for (int j = 2; j <= n - 1; ++j) coloca(j, W / 2.0 - ((j - 1) * s + dl) / c);
}

// Reads a station's leading values (an integer and six reals) and skips the rest of its line. A
// file that ends first would give 0 for every value, so it halts naming the station.
void lee_punto(TArchivoTexto& re1, int punto, PuntoReplanteo& p) {
  if (re1.fin_archivo()) {
    detiene_con_mensaje("Error al leer el punto " + entero_a_texto(punto) +
                        " de **REPLANTEO_EN_PLANTA en el archivo .RE1: el archivo termina antes");
  }
  // The file's field order is not the slot order: chainage comes before X, and the axis azimuth
  // before the transverse one.
  p[kReplanteoPunto] = re1.lee_entero();
  p[kReplanteoPK] = re1.lee_real();
  p[kReplanteoX] = re1.lee_real();
  p[kReplanteoY] = re1.lee_real();
  p[kReplanteoAzEje] = re1.lee_real();
  p[kReplanteoAzTransversal] = re1.lee_real();
  p[kReplanteoAncho] = re1.lee_real();
  re1.salta_linea();
}

// Opens base + ".RE1" at its first station; false (after saying so) when there is none.
bool abre_replanteo(const std::string& base, TArchivoTexto& re1) {
  const std::string nombre_re1 = base + ".RE1";
  if (!existe_archivo(nombre_re1)) {
    muestra_mensaje("No existe archivo .RE1. Ejecutar zizizodu RAp0");
    return false;
  }
  abre_lectura(re1, nombre_re1);
  cabecera_log(kCabeceraReplanteo, re1, "ZIR.LOG");
  return true;
}

}  // namespace

std::vector<double> lee_pk_estaciones_bj(const std::string& base, int vanos, int divisiones) {
  std::vector<double> pk;
  TArchivoTexto re1;
  if (!abre_replanteo(base, re1)) return pk;
  PuntoReplanteo p;
  for (int i = 1; i <= vanos * divisiones + 1; ++i) {
    lee_punto(re1, i, p);
    pk.push_back(p[kReplanteoPK]);
  }
  re1.cierra();
  return pk;
}

void lee_replanteo_planta_bj(const std::string& base, int vanos, int divisiones,
                             TablaReplanteo& tabla) {
  DatosTablero tablero;
  lee_tablero_vigas(ArchivoDatos, tablero);

  TArchivoTexto re1;
  if (!abre_replanteo(base, re1)) return;
  TArchivoTexto ori;
  crea_archivo(ori, base + ".ORI");
  ori.escribe_linea("Transformación del sistema de coordenadas");

  const int puntos = vanos * divisiones + 1;
  // The table holds 1291 records, enough for 43 spans of 30 divisions plus the first station.
  for (int i = 1; i <= puntos; ++i) lee_punto(re1, i, tabla[i]);

  const double X1 = tabla[1][kReplanteoX];
  const double Y1 = tabla[1][kReplanteoY];
  const double theta =
      angulo_giro(tabla[puntos][kReplanteoX] - X1, tabla[puntos][kReplanteoY] - Y1);
  const double theta_g = theta * 200.0 / kPi;
  ori.escribe_linea("Vector de traslación: (" + formatea_fijo(X1, 3, 11) + "," +
                    formatea_fijo(Y1, 3, 11) + ")");
  ori.escribe_linea("Ángulo de giro: " + formatea_fijo(theta_g, 4, 8) +
                    " gr en sentido antihorario");
  ori.cierra();

  const auto reduce = [&](PuntoReplanteo& p) {
    p[kReplanteoAzEje] = reduce_azimut(p[kReplanteoAzEje], theta_g);
    p[kReplanteoAzTransversal] = reduce_azimut(p[kReplanteoAzTransversal], theta_g);
  };
  // Station 1 is laid out at (0, 0) directly; its record keeps the global X and Y until the end of
  // the function.
  reduce(tabla[1]);
  calcula_seccion_transversal(tabla[1], 0.0, 0.0, tablero);

  for (int i = 2; i <= puntos; ++i) {
    PuntoReplanteo& p = tabla[i];
    const double dx = p[kReplanteoX] - X1;
    const double dy = p[kReplanteoY] - Y1;
    const double phi = angulo_polar(dx, dy);
    const double r = std::sqrt(dx * dx + dy * dy);
    // Adding theta turns the station about station 1 and keeps its distance r. For the last
    // station phi + theta is 0 or 2 pi, so it lands on (r, 0) apart from rounding.
    p[kReplanteoX] = r * std::cos(phi + theta);
    p[kReplanteoY] = r * std::sin(phi + theta);
    reduce(p);
    calcula_seccion_transversal(p, p[kReplanteoX], p[kReplanteoY], tablero);
  }
  tabla[1][kReplanteoX] = 0.0;
  tabla[1][kReplanteoY] = 0.0;
  re1.cierra();
}

void calcula_replanteo_fustes_bj(int vanos, int divisiones, const TablaReplanteo& tabla,
                                 const TDefinicionesPilas& pilas, const TSeccionesPila& tipos,
                                 PosicionFustes& fustes) {
  for (int k = 1; k <= vanos - 1; ++k) {
    const definicion_pila& pila = pilas[k + 1];
    if (pila.num_secciones < 1) continue;  // no pier section: no shaft to place
    const seccion_pila& tipo = tipos[pila.tipo_seccion[1]];
    const int m = tipo.num_fustes;
    const double e = tipo.separacion_fustes;
    // A fourth shaft would be written over the first shaft's Y.
    if (m > kMaxFustes) {
      detiene_con_mensaje("El número de fustes (" + entero_a_texto(m) + ") del apoyo " +
                          entero_a_texto(k + 1) + " es mayor que el máximo permitido (" +
                          entero_a_texto(kMaxFustes) + ")");
    }
    // Support k stands at the end of span k: with 10 divisions, support 2 is at station 21.
    const PuntoReplanteo& p = tabla[k * divisiones + 1];
    const double x = p[kReplanteoX];
    const double y = p[kReplanteoY];
    auto& f = fustes[k];
    if (m == 1) {
      f[1] = x;
      f[4] = y;
      continue;
    }
    const double S = std::sin(p[kReplanteoAzTransversal] * kPi / 200.0);
    const double C = std::cos(p[kReplanteoAzTransversal] * kPi / 200.0);
    for (int j = 1; j <= m; ++j) {
      // Offsets are centred on the station and measured along the transverse line, with shaft 1 on
      // the left: three shafts 4 m apart give 4, 0 and -4. Slots of shafts beyond m keep their
      // former contents.
      const double v = 0.5 * e * (m - 1) - (j - 1) * e;
      f[j] = x + v * S;
      f[kMaxFustes + j] = y + v * C;
    }
  }
}

void cuenta_fustes_apoyos_bj(int vanos, const TDefinicionesPilas& pilas, int num_tipos,
                             const TSeccionesPila& tipos, FustesApoyosBJ& num_fustes) {
  for (int k = 1; k <= vanos - 1 && k + 1 <= kMaxApoyosPilas; ++k) {
    const definicion_pila& pila = pilas[k + 1];
    const int t = pila.num_secciones >= 1 ? pila.tipo_seccion[1] : 0;
    // A pier without sections arrives here with t = 0 and gets no shafts, like an unknown type.
    // The range test must precede the lookup, so that tipos is never indexed with such a value.
    num_fustes[k] = t >= 1 && t <= num_tipos ? tipos[t].num_fustes : 0;
  }
}
