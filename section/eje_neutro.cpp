// Neutral-axis search: the admissible range of depths of a strain plane and the depth that carries
// a given axial force.

#include "section/eje_neutro.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/archivos_usuario.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "section/ayudas_motor.hpp"
#include "section/plano_deformacion.hpp"
#include "section/rutinas_seccion.hpp"

namespace {

FuncionPitido pitido_instalado = nullptr;

constexpr const char* kLog = "QVdc.LOG";
// Bound of the false-position iteration of determina_xm; it settles in a few tens of steps.
constexpr int kMaxIteracionesXm = 200;

// Appends lines to a log, creating it empty first when it does not exist. A log that cannot be
// created or opened throws the platform's I/O exception.
void anade_log(const std::string& nombre, std::initializer_list<std::string> lineas) {
  TArchivoTexto f;
  f.asigna(nombre);
  if (!existe_fichero(nombre)) {
    if (!f.crea()) throw ErrorES(resultado_es(), nombre);
    f.cierra();
  }
  if (!f.abre_anadir()) throw ErrorES(resultado_es(), nombre);
  for (const std::string& linea : lineas) f.escribe_linea(linea);
  f.cierra();
}

// The log of the user's folder of the suite (the program folder's in older installs, which a
// system-wide install keeps read-only). While neither folder is known (empty) the name alone is
// used, which lies in the current folder, rather than a file at the root of the disk.
std::string log_programa() {
  if (carpeta_archivos_usuario().empty()) return kLog;
  return archivo_usuario_escritura(kLog);
}

// Smallest and largest z of one part in the frame turned by the angle of the neutral axis.
ExtremosZ extremos_girados(const parte& p, double c, double s) {
  ExtremosZ e;
  for (int k = 1; k <= p.num_puntos; ++k) {
    const double z = -p.y[k] * s + p.z[k] * c;
    if (z < e.zmin) e.zmin = z;
    if (z > e.zmax) e.zmax = z;
  }
  return e;
}

// The compressed (zc) and tensioned (zt) fibres of a part for a curvature of sign k.
void fibras(const ExtremosZ& e, double k, double& zc, double& zt) {
  if (k > 0.0) {
    zc = e.zmin;
    zt = e.zmax;
  } else if (k < 0.0) {
    zc = e.zmax;
    zt = e.zmin;
  } else {
    zc = -10000.0;
    zt = 10000.0;
  }
}

double fibra_comprimida(const ExtremosZ& e, double k) {
  double zc, zt;
  fibras(e, k, zc, zt);
  return zc;
}

double fibra_traccionada(const ExtremosZ& e, double k) {
  double zc, zt;
  fibras(e, k, zc, zt);
  return zt;
}

// The strain that the part's first imposed deformation adds at turned depth z, for a part whose
// imposed strain grows along that depth (alineada).
double deformacion_impuesta(const parte& p, double z) {
  double e = p.predef_eps;
  if (p.predef_curv != 0.0) e += p.predef_curv * (z - p.ysup);
  return e;
}

double deformacion(const parte& p, double kappa, double x, double z) {
  return kappa * (z - x) + deformacion_impuesta(p, z);
}

// Whether the part's first imposed deformation grows along the depth turned by the plane's angle
// (s its sine): none across y, and the plane at angle 0 or no imposed curvature. Such a part has
// its extreme strains at its extreme depths; another part's are found point by point.
bool alineada(const parte& p, double s) {
  return p.predef_curv_y == 0.0 && (s == 0.0 || p.predef_curv == 0.0);
}

// For a part that is not alineada: the smallest (compresion) or largest strain over its points of
// the plane (kappa, x) turned by (c, s) and the part's first imposed deformation (the imposed
// strain is the part's own, whatever the plane's angle: plano_deformacion.hpp).
double deformacion_extrema(const parte& p, double kappa, double x, double c, double s,
                           bool compresion) {
  double r = compresion ? 1e300 : -1e300;
  for (int k = 1; k <= p.num_puntos; ++k) {
    const double y = p.y[k], z = p.z[k];
    const double e = kappa * (-y * s + z * c - x) + p.predef_eps + p.predef_curv * (z - p.ysup) +
                     p.predef_curv_y * y;
    r = compresion ? std::min(r, e) : std::max(r, e);
  }
  return r;
}

// Failure strains: the last point of each branch.
double eps_cu(const ecuacion_constitutiva& ley) {
  return ley.deformaciones_compresion[ley.num_puntos_compresion - 1];
}
double eps_tu(const ecuacion_constitutiva& ley) {
  return ley.deformaciones_traccion[ley.num_puntos_traccion - 1];
}

int primera_activa(const seccion& sec) {
  for (int i = 1; i <= sec.num_partes; ++i)
    if (!sec.partes[i].inactiva) return i;
  return sec.num_partes;
}

int siguiente_activa(const seccion& sec, int c) {
  ++c;
  while (c <= sec.num_partes && sec.partes[c].inactiva) ++c;
  return c;
}

// The pivot at which some part reaches its compression (compresion) or tension failure strain
// while no other active part passes its own, first as candidates in part order, then checked once
// against the failure strains of the other branch.
//
// (c, s) are the cosine and sine of the plane's angle; x is found in the turned frame. A part whose
// imposed strain does not grow along the turned depth (not alineada) has its extreme strains found
// point by point, and reaches a failure strain at the point that reaches it first.
bool busca_pivote(const seccion& sec, const ecuaciones& leyes, const ExtremosPartes& ext,
                  double kappa, double c_plano, double s_plano, bool compresion, double& x) {
  if (sec.num_partes < 1) return false;
  // The extreme strain of part p for the plane at x turned: the fibre of an alineada part taken
  // with the curvature sign k.
  const auto extrema = [&](const parte& p, const ExtremosZ& e, double k, double x_plano,
                           bool comprimida) {
    if (!alineada(p, s_plano))
      return deformacion_extrema(p, kappa, x_plano, c_plano, s_plano, comprimida);
    return deformacion(p, kappa, x_plano,
                       comprimida ? fibra_comprimida(e, k) : fibra_traccionada(e, k));
  };
  int c = primera_activa(sec);
  bool encontrado = false;
  while (!encontrado && c <= sec.num_partes) {
    const parte& pc = sec.partes[c];
    const ecuacion_constitutiva& ley = leyes[pc.ley];
    const double k = kappa + pc.predef_curv;
    const bool propia = !alineada(pc, s_plano);
    if (compresion) {
      const double zc = fibra_comprimida(ext[c], k);
      if (!ley.rotura_compresion)
        x = 1e10 * (kappa >= 0.0 ? 1.0 : -1.0);
      else if (propia)  // the plane at x = 0 less the failure strain, over kappa
        x = (deformacion_extrema(pc, kappa, 0.0, c_plano, s_plano, true) - eps_cu(ley)) / kappa;
      else
        x = zc - (eps_cu(ley) - deformacion_impuesta(pc, zc)) / kappa;
    } else {
      const double zt = fibra_traccionada(ext[c], k);
      if (!ley.rotura_traccion)
        x = -1e10 * (kappa >= 0.0 ? 1.0 : -1.0);
      else if (propia)
        x = (deformacion_extrema(pc, kappa, 0.0, c_plano, s_plano, false) - eps_tu(ley)) / kappa;
      else
        x = zt - (eps_tu(ley) - deformacion_impuesta(pc, zt)) / kappa;
    }
    encontrado = true;
    // Another part already past its own failure strain of the same branch rejects the candidate
    // (its fibres taken with the candidate's curvature sign).
    for (int j = 1; j <= sec.num_partes; ++j) {
      const parte& pj = sec.partes[j];
      if (j == c || pj.inactiva) continue;
      const ecuacion_constitutiva& lj = leyes[pj.ley];
      bool pasa;
      if (compresion) {
        pasa = lj.rotura_compresion && extrema(pj, ext[j], k, x, true) < eps_cu(lj) - 1e-10;
      } else {
        pasa = lj.rotura_traccion && extrema(pj, ext[j], k, x, false) > eps_tu(lj) + 1e-10;
      }
      if (pasa) {
        encontrado = false;
        c = siguiente_activa(sec, c);
        break;
      }
    }
  }
  if (!encontrado) return false;
  // The other branch, each part with its own curvature sign.
  for (int j = 1; j <= sec.num_partes; ++j) {
    const parte& pj = sec.partes[j];
    if (j == c || pj.inactiva) continue;
    const ecuacion_constitutiva& lj = leyes[pj.ley];
    const double kj = kappa + pj.predef_curv;
    if (compresion) {
      if (lj.rotura_traccion && extrema(pj, ext[j], kj, x, false) > eps_tu(lj)) return false;
    } else {
      if (lj.rotura_compresion && extrema(pj, ext[j], kj, x, true) < eps_cu(lj)) return false;
    }
  }
  return true;
}

bool mismo_signo(double a, double b) { return (a > 0.0 && b > 0.0) || (a < 0.0 && b < 0.0); }

}  // namespace

void instala_pitido_motor(FuncionPitido funcion) { pitido_instalado = funcion; }

void pitido_motor() {
  if (pitido_instalado != nullptr) pitido_instalado();
}

// Extremes of every part of the section turned by alfa, held in place (the range search runs at
// every step of the failure-plane searches and allocates nothing). Fictitious parts are first
// placed in the turned section, as their placement depends on its extremes; only then is a turned
// copy needed.
void extremos_partes(const seccion& sec, double alfa, ExtremosPartes& e) {
  // More parts than the record holds: reading the first one beyond throws, as it always did.
  if (sec.num_partes > kMaxPartes) lanza_fuera_de_rango(kMaxPartes + 1, 1, kMaxPartes);
  const double c = std::cos(alfa);
  const double s = std::sin(alfa);
  bool hay_ficticias = false;
  for (int i = 1; i <= sec.num_partes; ++i)
    if (sec.partes[i].material == "ficticio") hay_ficticias = true;
  if (!hay_ficticias) {
    for (int i = 1; i <= sec.num_partes; ++i) e[i] = extremos_girados(sec.partes[i], c, s);
    return;
  }
  seccion girada = sec;
  for (int i = 1; i <= girada.num_partes; ++i) {
    parte& p = girada.partes[i];
    gira_ejes_puntos(p.num_puntos, p.y, alfa, p.z);
  }
  coloca_partes_ficticias(girada);
  for (int i = 1; i <= girada.num_partes; ++i) e[i] = extremos_girados(girada.partes[i], 1.0, 0.0);
}

double escala_seccion(double canto) {
  constexpr double kCantoReferencia = 0.01;  // m
  return canto > 0.0 && canto < kCantoReferencia ? canto / kCantoReferencia : 1.0;
}

double canto_partes(const seccion& sec, const ExtremosPartes& ext) {
  double zmin = 0.0, zmax = 0.0;
  bool hay = false;
  for (int i = 1; i <= sec.num_partes && i <= kMaxPartes; ++i) {
    if (sec.partes[i].inactiva || ext[i].zmax < ext[i].zmin) continue;
    zmin = hay ? std::min(zmin, ext[i].zmin) : ext[i].zmin;
    zmax = hay ? std::max(zmax, ext[i].zmax) : ext[i].zmax;
    hay = true;
  }
  return hay ? zmax - zmin : 0.0;
}

double escala_seccion(const seccion& sec) {
  ExtremosPartes ext;
  extremos_partes(sec, 0.0, ext);
  return escala_seccion(canto_partes(sec, ext));
}

void determina_xmin_xmax(const seccion& sec, const ecuaciones& leyes, double kappa, double alfa,
                         double& xc, bool& encontrado_c, double& xt, bool& encontrado_t,
                         bool registra_fallo) {
  ExtremosPartes ext;
  extremos_partes(sec, alfa, ext);
  determina_xmin_xmax(sec, leyes, ext, kappa, alfa, xc, encontrado_c, xt, encontrado_t,
                      registra_fallo);
}

void determina_xmin_xmax(const seccion& sec, const ecuaciones& leyes, const ExtremosPartes& ext,
                         double kappa, double alfa, double& xc, bool& encontrado_c, double& xt,
                         bool& encontrado_t, bool registra_fallo) {
  if (kappa == 0.0) kappa = 1e-10;

  xc = 0.0;
  xt = 0.0;
  const double c_plano = std::cos(alfa), s_plano = std::sin(alfa);
  encontrado_c = busca_pivote(sec, leyes, ext, kappa, c_plano, s_plano, true, xc);
  if (!encontrado_c && registra_fallo) {
    anade_log(log_programa(), {"xmax_xmin: No se encuentra solución para xmax",
                               " curv*1000=" + formatea_fijo(kappa * 1000.0, 6) +
                                   " alfa = " + formatea_fijo(alfa, 3)});
  }
  encontrado_t = busca_pivote(sec, leyes, ext, kappa, c_plano, s_plano, false, xt);

  if ((kappa > 0.0 && xc < xt) || (kappa < 0.0 && xc > xt)) {
    encontrado_c = false;
    encontrado_t = false;
  }

  // Depths in the turned frame become depths on the section's z axis.
  const double c = std::cos(alfa);
  if (std::fabs(c) > 1e-20) {
    xc /= c;
    xt /= c;
  } else {
    pitido_motor();
    muestra_mensaje("Error en \"determina_xmin_xmax\" cos(alfa)=0");
  }

  // Both pivots are drawn a micrometre (of a section of 1 cm or more) inside the range.
  const double holgura = 1e-6 * escala_seccion(canto_partes(sec, ext));
  if (xt < xc) {
    xt += holgura;
    xc -= holgura;
  } else {
    xt -= holgura;
    xc += holgura;
  }
}

double determina_xm(const seccion& sec, const ecuaciones& leyes, double alfa, double kappa,
                    double zg, double N, bool& ok) {
  double xc, xt;
  bool encontrado_c, encontrado_t;
  determina_xmin_xmax(sec, leyes, kappa, alfa, xc, encontrado_c, xt, encontrado_t);
  const auto f = [&](double x) {
    return calcula_axil_plano_deformacion(sec, leyes, kappa, x, alfa) - N;
  };
  double fa = f(xc);
  double fb = f(xt);

  if (!encontrado_t) {
    anade_log(kLog,
              {"Determina xm: No se encuentra solución para xmin",
               "N = " + formatea_fijo(N, 3) + " curv*1000=" + formatea_fijo(kappa * 1000.0, 3)});
  } else if (!encontrado_c) {
    anade_log(kLog,
              {"Determina xm: No se encuentra solución para xmax",
               "N = " + formatea_fijo(N, 3) + " curv*1000=" + formatea_fijo(kappa * 1000.0, 6) +
                   " yg=" + formatea_fijo(zg, 3) + " alfa = " + formatea_fijo(alfa, 3)});
  }

  // Tolerances on depths and forces at the section's own scale.
  const double escala = escala_seccion(sec);
  const double escala_fuerza = escala * escala;
  if (fa * fb > 0.0) {
    // The force lies beyond what either pivot carries.
    pitido_motor();
    ok = false;
    return std::fabs(fa) <= std::fabs(fb) ? xc : xt;
  }

  // False position with the Illinois halving of the retained end.
  ok = true;
  double a = xc;
  double b = xt;
  double xn = a;
  double fn = fa;
  bool asentado = false;
  for (int paso = 1; paso <= kMaxIteracionesXm; ++paso) {
    xn = std::fabs(fa - fb) > 1e-10 ? a - (a - b) * fa / (fa - fb) : a;
    fn = f(xn);
    if (mismo_signo(fn, fa)) {
      fb *= 0.5;
    } else {
      b = a;
      fb = fa;
    }
    a = xn;
    fa = fn;
    if (std::fabs(b - a) < 1e-10 * escala || std::fabs(fn) < 0.001 * escala_fuerza ||
        (std::fabs(b - a) < 1.0 && std::fabs(b) > 1e10)) {
      asentado = true;
      break;
    }
  }
  // A search that did not settle, or a residual above 1 kN (or not a number), is not usable.
  if (!asentado || !(std::fabs(fn) <= escala_fuerza)) ok = false;
  return xn;
}
