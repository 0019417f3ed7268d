/*
 * Text lookup, stretch search, interpolation, shear lag, sorting, rectangle properties and plan
 * radius, worked out from the arguments alone. Both line readers go through one search that opens
 * and closes the file on every call, so reading many bars rescans the listing each time. The
 * rectangle functions build on one another, area into first moment into inertia, and rely on the
 * corner order that the rectangle builder sets. The end-support shear-lag factor starts from the
 * span factor.
 */
#include "bridges/twin_girder/geometria_bj.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lectura_numeros.hpp"
#include "section/ancho_eficaz.hpp"

namespace {

// Tolerance of the stretch search, m.
constexpr double kToleranciaTramo = 0.05;
// Radius given to a straight stretch of the axis, m.
constexpr double kRadioRecta = 200000.0;

// The first line of `archivo` that contains `texto` (or the last line read), split at blanks.
void busca_linea(const std::string& archivo, const std::string& texto, bool& encontrado,
                 TCampos& campos) {
  TArchivoTexto f;
  abre_lectura(f, archivo);
  std::string linea;
  // The split runs whether or not the text was found, so callers must test encontrado before they
  // trust the fields.
  cabecera_contiene_linea(texto, f, encontrado, linea);
  int n = 0;
  separa_campos(linea, ' ', n, campos);
  f.cierra();
}

bool cerca(double a, double b) { return std::fabs(a - b) < kToleranciaTramo; }

// Quicksort by partition around a middle value, with no check of its bounds; ordena_reales_bj
// checks them once before the first call.
void ordena_tramo(int lo, int hi, RealesOrdenados& v) {
  int i = lo;
  int j = hi;
  // The pivot is held as a copy, because the swaps may move the middle entry.
  const double pivote = v[(lo + hi) / 2];
  while (i <= j) {
    while (v[i] < pivote) ++i;
    while (pivote < v[j]) --j;
    // Equality counts here: when i and j meet on one entry, both still step past it and the loop
    // ends.
    if (i <= j) {
      std::swap(v[i], v[j]);
      ++i;
      --j;
    }
  }
  if (lo < j) ordena_tramo(lo, j, v);
  if (i < hi) ordena_tramo(i, hi, v);
}

}  // namespace

void lee_campo_linea_bj(const std::string& archivo, const std::string& texto, bool& encontrado,
                        std::string& campo, int indice) {
  TCampos campos;
  busca_linea(archivo, texto, encontrado, campos);
  campo = campos[indice];
}

void lee_reales_linea_bj(const std::string& archivo, const std::string& texto, bool& encontrado,
                         SeisReales& valores) {
  TCampos campos;
  busca_linea(archivo, texto, encontrado, campos);
  // Value k comes from field k + 1, since field 1 holds the label. The ok flag is dropped, so a
  // caller sees a failed read only in the value.
  for (int k = 1; k <= 6; ++k) {
    bool ok = false;
    lee_real_flag(campos[k + 1], valores[k], ok);
  }
}

void asigna_libertades_bj(bool dx, bool dy, bool dz, bool gx, bool gy, bool gz,
                          LibertadesBarra& libertades) {
  libertades[1] = dx;
  libertades[2] = dy;
  libertades[3] = dz;
  libertades[4] = gx;
  libertades[5] = gy;
  libertades[6] = gz;
}

// With stretches 0–5 and 5–10, x = 5 gives stretch 1 when m1 is false or m2 is false, and stretch
// 2 when both are true. Leaving an end out removes the whole 0.05 m before or after it, so with m1
// alone x = 0 lies in no stretch and the index is 0. m2 has no effect while m1 is false.
void busca_tramo_abscisa_bj(int vanos, int divisiones, const AbscisasTramos& inicios,
                            const AbscisasTramos& finales, double x, int& indice, bool m1,
                            bool m2) {
  indice = 0;
  for (int i = 1; i <= vanos * divisiones; ++i) {
    const double a = inicios[i];
    const double b = finales[i];
    bool dentro = false;
    if (!m1)
      dentro = abscisa_en_tramo_bj(x, a, b);
    else if (!m2)
      dentro = (x < b || cerca(x, b)) && x > a + kToleranciaTramo;
    else
      dentro = x < b - kToleranciaTramo && (x > a || cerca(x, a));
    if (dentro) {
      indice = i;
      return;
    }
  }
}

bool abscisa_en_tramo_bj(double x, double a, double b) {
  return (x < b || cerca(x, b)) && (x > a || cerca(x, a));
}

void interpola_lineal_bj(double& r, double y0, double y1, double L, double x) {
  r = y0 + (y1 - y0) * x / L;
}

// The parabola is fixed by its vertex (xv, hv) and one end. End 2 is used unless the vertex sits
// there, where its divisor would be zero; then end 1 takes over. With h1 = 3 at x1 = 0 and hv = 2
// at xv = x2 = 20, x = 10 gives 2 + 1·100/400 = 2.25. Types 0 and 1 share the straight line, so x1
// and x2 must differ even for a constant depth.
double interpola_canto_BJ(const CantoBJ& cantos, int n, double x) {
  const DefinicionCantoBJ& d = cantos.definiciones[n];
  switch (d.tipo) {
    case 0:
    case 1:
      return d.h1 + (x - d.x1) * (d.h2 - d.h1) / (d.x2 - d.x1);
    case 2:
      if (d.x2 == d.xv)
        return d.hv + (d.h1 - d.hv) * (x - d.xv) * (x - d.xv) / ((d.x1 - d.xv) * (d.x1 - d.xv));
      return d.hv + (d.h2 - d.hv) * (x - d.xv) * (x - d.xv) / ((d.x2 - d.xv) * (d.x2 - d.xv));
    default:
      muestra_mensaje("Tipo de variación de canto no válido");
      return 0.0;
  }
}

void convierte_perfil_diafragma_bj(int divisiones, const TablaFija<PerfilDiafragma, 1, 4>& perfiles,
                                   int j, SeisReales& salida, int diafragmas_vano) {
  if (j < 1 || j > 4) return;
  const PerfilDiafragma& p = perfiles[j];
  // The cast keeps the fraction: 2 diaphragms over 11 divisions give 0.2, so an even dimension of
  // 300 mm becomes 0.06 m.
  const double reparto = static_cast<double>(diafragmas_vano) / (divisiones - 1);
  for (int k = 1; k <= 6; ++k) {
    const double d = p.d[k] / 1000.0;
    salida[k] = k % 2 == 1 ? d : reparto * d;
  }
}

// The program's own shear-lag laws keep beta = 1 up to kappa = 0.05 in spans and at end supports
// and run straight between 0.02 and 0.05 at interior supports, above EN 1993-1-5 Table 3.1's
// curves there (1.6 % at an end support at kappa = 0.05, 0.9223 against 0.9079 at an interior
// support at kappa = 0.03); each factor is therefore the smaller of the two
// (section/ancho_eficaz.hpp).
double calcula_beta_ancho_eficaz_vano(double b0, double L) {
  const double k = b0 / (0.7 * L);
  const double beta = k < 0.05 ? 1.0 : 1.0 / (1.0 + 6.4 * k * k);
  return std::min(beta, beta_ancho_eficaz_vano_en(k));
}

// The straight run loses 0.233 between kappa 0.02 and 0.05 and so ends at 0.767, where the curve
// starts with 1 / 1.304 = 0.767; changing one constant alone would open a step.
double calcula_beta_ancho_eficaz_apoyo(double b0, double L1, double L2) {
  const double k = b0 / (0.25 * (L1 + L2));
  double beta = 1.0;
  if (k <= 0.02)
    beta = 1.0;
  else if (k < 0.05)
    beta = 1.0 - (k - 0.02) * 0.233 / 0.03;
  else
    beta = 1.0 / (1.0 + 6.0 * k + 1.6 * k * k);
  return std::min(beta, beta_ancho_eficaz_apoyo_en(k));
}

double calcula_beta_ancho_eficaz_extremo(double b0, double L) {
  const double Le = 0.85 * L;
  // Dividing by 0.7 cancels the 0.7 inside the span function, so its kappa is b0 / Le, the same as
  // k below.
  const double beta1 = calcula_beta_ancho_eficaz_vano(b0, Le / 0.7);
  const double k = b0 / Le;
  // The reduction bites once k passes about 0.056; at k = 0.1 it is 0.55 + 0.25 = 0.8.
  const double beta = std::min(beta1, (0.55 + 0.025 / k) * beta1);
  return std::min(beta, beta_ancho_eficaz_extremo_en(k));
}

// A range of fewer than two entries returns before its bounds are looked at.
void ordena_reales_bj(int lo, int hi, RealesOrdenados& valores, int ultimo) {
  if (lo >= hi) return;
  if (lo < 1) lanza_fuera_de_rango(lo, 1, ultimo);
  if (hi > ultimo) lanza_fuera_de_rango(hi, 1, ultimo);
  ordena_tramo(lo, hi, valores);
}

double calcula_area_rect_bj(const PuntosContorno& r, double factor) {
  return std::fabs((r.x[1] - r.x[3]) * (r.y[1] - r.y[3])) * factor;
}

// The lever arm is the mean level of corners 1 and 4, taken without sign, so a rectangle below
// level 0 also gives a positive moment.
double calcula_momento_est_rect_bj(const PuntosContorno& r, double factor) {
  return std::fabs((r.y[1] + r.y[4]) / 2.0) * calcula_area_rect_bj(r, factor);
}

// Parallel-axis rule: S / A is the centroid's distance from level 0, d its distance from a. A
// rectangle 0.4 wide between levels 1.0 and 1.2, with factor 1 and a = 0, gives 1.1²·0.08 +
// 0.4·0.2³/12 = 0.0971. Area and factor must not be zero.
double calcula_inercia_rect_bj(const PuntosContorno& r, double factor, double a) {
  const double A = calcula_area_rect_bj(r, factor);
  const double S = calcula_momento_est_rect_bj(r, factor);
  const double ancho = r.x[1] - r.x[2];
  const double alto = r.y[1] - r.y[4];
  const double d = S / A - a;
  return std::fabs(d * d * factor * ancho * alto) +
         std::fabs(factor * ancho * alto * alto * alto / 12.0);
}

void calcula_radio_planta_bj(const TablaReplanteo& tabla, int k, int vanos, double& radio,
                             int divisiones) {
  const int ultimo = vanos * divisiones + 1;
  if (k == 1) k = 2;
  if (k == ultimo) k = ultimo - 1;
  const PuntoReplanteo& antes = tabla[k - 1];
  const PuntoReplanteo& despues = tabla[k + 1];
  // The turn between the two stations, brought into (-200, 200]: a curve across north (0/400 g)
  // turns by a few grads, not by nearly a whole circle.
  double giro = despues[kReplanteoAzEje] - antes[kReplanteoAzEje];
  // Azimuths 399 and 1 differ by −398, which becomes a turn of 2 grads; over 20 m of chainage the
  // radius is 20 / 0.0314 = 637 m.
  giro = std::fmod(giro, 400.0);
  if (giro > 200.0) giro -= 400.0;
  if (giro <= -200.0) giro += 400.0;
  if (giro == 0.0) {
    radio = kRadioRecta;
    return;
  }
  radio =
      std::fabs(despues[kReplanteoPK] - antes[kReplanteoPK]) / (giro * std::numbers::pi / 200.0);
}

// Corners 1 and 3 must stay opposite, 1–2 the width and 1–4 the height, as the area and inertia
// functions read them by number.
PuntosContorno rectangulo_bj(double x0, double x1, double y0, double y1) {
  PuntosContorno r;
  r.x[1] = x0;
  r.y[1] = y0;
  r.x[2] = x1;
  r.y[2] = y0;
  r.x[3] = x1;
  r.y[3] = y1;
  r.x[4] = x0;
  r.y[4] = y1;
  return r;
}

// Points 3 to 10 keep their initial 0.0, so the result does not suit the rectangle functions.
PuntosContorno segmento_bj(double x0, double y0, double x1, double y1) {
  PuntosContorno r;
  r.x[1] = x0;
  r.y[1] = y0;
  r.x[2] = x1;
  r.y[2] = y1;
  return r;
}
