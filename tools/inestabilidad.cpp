// Second-order behaviour of slender reinforced-concrete columns.

#include "tools/inestabilidad.hpp"

#include <cmath>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/archivos_usuario.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "section/contornos_seccion.hpp"
#include "section/estados_ultimos.hpp"
#include "section/excentricidad.hpp"

namespace tools {

namespace {

constexpr double kUmbralCuasipermanente = 0.7;
// Absolute difference, so a share of 0.7000000003 is taken as exactly 0.7.
constexpr double kToleranciaUmbral = 1e-9;
// 21 rows make 20 intervals, and the row loop divides by a literal 20.0: change both together, or
// the last row no longer falls on the second limit.
constexpr int kFilasTabla = 21;
constexpr int kPasosMomentoCurvatura = 21;

// The study takes the section's area and second moments: one whose area is not positive ends
// here, naming its file.
void lee_seccion(TSeccion& s) {
  s.LeeArchivoSec(true, "", false, true);
  comprueba_area_seccion(s);
}

void fija_diametro_barras(TSeccion& s, double phi) {
  // The first part is the concrete and the last a fictitious one, so the bars are parts 2 to
  // num_partes - 1. phi comes in millimetres and is stored in metres: 20 becomes 0.020.
  for (int i = 2; i <= s.datos.num_partes - 1; ++i) s.datos.partes[i].diametro = phi / 1000.0;
}

// Parts from..to active, the others excluded.
void activa_partes(TSeccion& s, int desde, int hasta) {
  // Sets the flag of each part both ways, so a call replaces the previous selection instead of
  // adding to it.
  for (int i = 1; i <= s.datos.num_partes; ++i) s.datos.partes[i].inactiva = i < desde || i > hasta;
}

const ecuacion_constitutiva& ley_parte(const TSeccion& s, int n) {
  return s.materiales.leyes[s.datos.partes[n].ley];
}

double ultima_compresion(const ecuacion_constitutiva& e, bool tension) {
  // Index of the last point of the compression branch, where the law ends; it is -1 when the
  // branch has no points, which must stop here before the arrays are read.
  const int k = e.num_puntos_compresion - 1;
  if (k < 0) throw ErrorCalculo("La ley " + e.nombre + " no tiene rama de compresión.");
  return tension ? e.tensiones_compresion[k] : e.deformaciones_compresion[k];
}

std::string fijo(double x, int decimales, int ancho) { return formatea_fijo(x, decimales, ancho); }

std::string metodo_no_valido(int m) {
  return "Modelo de pandeo no válido: " + entero_a_texto(m) +
         ". Debe ser 0 (método general) o 1 (modelo simplificado); no se calcula nada.";
}

}  // namespace

TPilar::TPilar() : seccion(std::make_unique<TSeccion>()) {}

// Works in two halves on the same section object: part 1 alone gives Ic, Ac and ic, then a new
// reading with the bars alone gives is and As. The results stay in the members, which the
// reference axial force and the interaction table use afterwards, so this has to run before them.
// A phi of 0 keeps the diameters as read.
void TPilar::CalculaRadiosGiro(double phi) {
  TSeccion& s = *seccion;
  lee_seccion(s);
  activa_partes(s, 1, 1);
  Ic = s.CalculaInerciaY();
  Ac = s.CalculaArea();
  // An area of zero can give NaN or infinity here. The test that follows is written as !(ic > 0.0)
  // because a comparison with NaN is false, so the negation catches it along with zero.
  ic = std::sqrt(Ic / Ac);
  // Every study divides by both radii: a section without them ends here, named.
  if (!(ic > 0.0) || !std::isfinite(ic))
    throw ErrorCalculo("No se puede calcular el radio de giro del hormigón de la sección " +
                       s.nombre_archivo + ": su primera parte no tiene área.");
  lee_seccion(s);
  if (phi != 0.0) fija_diametro_barras(s, phi);
  const bool con_barras = s.datos.num_partes >= 3;
  activa_partes(s, 2, s.datos.num_partes - 1);
  // Without bars, is keeps whatever value it had, so the check after this must look at con_barras
  // before trusting the number.
  if (con_barras) is = std::sqrt(s.CalculaInerciaY() / s.CalculaArea());
  if (!con_barras || !(is > 0.0) || !std::isfinite(is))
    throw ErrorCalculo("No se puede calcular el radio de giro de la armadura de la sección " +
                       s.nombre_archivo +
                       ": no tiene barras entre su primera parte y la última (ficticia).");
  // Must be taken while the bars are still the active parts; after the reset below the sum would
  // include the concrete.
  As = s.CalculaAreaBruta();
  // Every part counts again, as read: a study that goes on with the section takes its depth and its
  // strength from the whole of it. (The design walk once took both from the bars alone.)
  activa_partes(s, 1, s.datos.num_partes);
}

void TPilar::LeeConDiametro(double phi) {
  lee_seccion(*seccion);
  fija_diametro_barras(*seccion, phi);
}

// The depth is the extent along z, the direction of bending used by the studies here.
double TPilar::Canto() const {
  double ymin = 0.0, ymax = 0.0, zmin = 0.0, zmax = 0.0;
  seccion->CalculaLimites(ymin, ymax, zmin, zmax);
  return zmax - zmin;
}

double TPilar::TensionHormigon() const { return ultima_compresion(ley_parte(*seccion, 1), true); }

// Uses the Ac left by CalculaRadiosGiro, so that call comes first. The absolute value drops the
// sign of the compressive stress.
double TPilar::AxilReferencia() const { return std::fabs(Ac * TensionHormigon()); }

// Splits the path twice to reach the materials folder, a sibling of the section's folder. For
// C:\Obra\Secciones\P1.sec the first split gives P1.sec and C:\Obra\Secciones\; with its final
// separator removed, the second gives the parent C:\Obra\, and the materials are sought in
// C:\Obra\Materiales\.
void asigna_archivo_seccion(TPilar& pilar, const std::string& ruta) {
  std::string archivo, carpeta;
  separa_ruta_archivo(ruta, archivo, carpeta);
  pilar.seccion->nombre_archivo = archivo;
  pilar.seccion->carpeta_seccion = carpeta;
  std::string ultima, padre;
  separa_ruta_archivo(carpeta.empty() ? carpeta : carpeta.substr(0, carpeta.size() - 1), ultima,
                      padre);
  pilar.seccion->materiales.carpeta = padre + "Materiales\\";
}

bool es_nombre_archivo_seccion(const std::string& ruta) {
  std::string archivo, carpeta;
  separa_ruta_archivo(ruta, archivo, carpeta);
  // The length must exceed 4 so that a bare ".sec" is not accepted as a name. Positions count from
  // 1: in P1.sec, of length 6, the four characters from position 3 are the extension.
  return longitud(archivo) > 4 &&
         iguales_sin_mayusculas(copia(archivo, longitud(archivo) - 3, 4), ".sec");
}

// Divisor c in the second-order deflection, curvature times l0^2 / c. The items follow the order
// of the names listed in columna_modelo: sinusoidal (pi squared), triangular, rectangular and
// parabolic; another index gives the rounded value 10.
double factor_distribucion_curvaturas(int item) {
  switch (item) {
    case 0:
      return 9.869604401089358;
    case 1:
      return 12.0;
    case 2:
      return 8.0;
    case 3:
      return 9.6;
    default:
      return 10.0;
  }
}

// A refusal also shows the message to the user, so callers that return their own reason, such as
// excentricidad_total_columna, test the number themselves.
bool metodo_pandeo_valido(int m) {
  if (m == 0 || m == 1) return true;
  muestra_mensaje(metodo_no_valido(m));
  return false;
}

// An unknown method gets 0, which a positive slenderness always exceeds; check the method before
// comparing against this limit.
double esbeltez_maxima_metodo(int m) {
  if (m == 0) return kEsbeltezMaximaGeneral;
  if (m == 1) return kEsbeltezMaximaSimplificado;
  return 0.0;
}

// An empty text means there is no objection on slenderness. That includes an unknown method, which
// the callers must reject separately, and a lambda exactly at the limit.
std::string fuera_de_esbeltez_metodo(int m, double lambda, const std::string& columna) {
  if (m != 0 && m != 1) return "";
  const double maxima = esbeltez_maxima_metodo(m);
  if (lambda <= maxima) return "";
  const std::string metodo =
      m == 1 ? "El modelo simplificado (Modelo = 1)" : "El método general (Modelo = 0)";
  // The advice depends on lambda: a column too slender for the simplified model but within the
  // general method's limit is sent to the general method, and otherwise to the model column.
  const std::string fuera =
      m == 1 && lambda <= kEsbeltezMaximaGeneral
          ? "; use el método general (Modelo = 0, hasta " + fijo(kEsbeltezMaximaGeneral, 0, 0) +
                ") o la columna modelo"
          : "; ningún método de fórmula cubre esa esbeltez: use la columna modelo";
  return metodo + " cubre soportes de esbeltez mecánica lambda = l0 / ic hasta " +
         fijo(maxima, 0, 0) + ", y " + columna + " tiene lambda = " + fijo(lambda, 1, 0) +
         ": no se calcula su excentricidad total" + fuera + ".";
}

// Returns false just for an unknown method, leaving the outputs untouched. Creep instability still
// returns true, with etot and e2 written, and is told through inestable_fluencia alone, so a
// caller that passes no pointer must already have ruled it out.
bool excentricidad_total(int m, const DatosExcentricidad& dat, double ee, double& etot,
                         double& e2, bool* inestable_fluencia) {
  if (!metodo_pandeo_valido(m)) return false;
  // Share of the quasi-permanent axial force; a share that differs from the threshold only by
  // rounding (nu_cp is nu times the share) counts as the threshold itself.
  double razon = dat.nu != 0.0 ? std::fabs(dat.nu_cp) / std::fabs(dat.nu) : std::fabs(dat.nu_cp);
  if (std::fabs(razon - kUmbralCuasipermanente) <= kToleranciaUmbral)
    razon = kUmbralCuasipermanente;
  double k1 = 0.0, k2 = 0.0, k = 0.0, ea = 0.0, et = 0.0;
  calcula_excentricidad_total_soporte(m, k1, k2, ee, dat.l0, dat.eps_y, dat.nu, dat.Ncp, razon,
                                      dat.beta, dat.d, dat.d_prima, dat.ic, dat.Ic, dat.phi,
                                      dat.fck, k, ea, et, dat.c);
  etot = et;
  // What remains after the first-order part, taken without its sign: ee = -0.05 and et = 0.08 give
  // e2 = 0.03.
  e2 = et - std::fabs(ee);
  // k2 doubles as a signal: the general method's instability is recognised by exact equality with
  // a reserved value, so k2 must not be rounded or scaled before this test.
  if (inestable_fluencia != nullptr)
    *inestable_fluencia = m == 0 && k2 == kCurvaturaFluenciaInestable;
  return true;
}

// An empty result means success. The checks run from method to slenderness to creep, and etot and
// e2 are written after all three pass, so on a refusal the caller's values stay as they were.
SinExcentricidad excentricidad_total_columna(int m, const DatosExcentricidad& dat, double ee,
                                             const std::string& seccion, double& etot,
                                             double& e2) {
  if (m != 0 && m != 1) return {"modelo no válido", metodo_no_valido(m)};
  const std::string fuera =
      fuera_de_esbeltez_metodo(m, dat.l0 / dat.ic,
                               "la sección " + seccion + " con l0 = " + fijo(dat.l0, 2, 0) +
                                   " m (ic = " + fijo(dat.ic, 3, 0) + " m)");
  if (!fuera.empty()) return {"fuera de esbeltez", fuera};
  double t = 0.0, t2 = 0.0;
  bool inestable = false;
  // The return value can be ignored because the method was checked at the top.
  excentricidad_total(m, dat, ee, t, t2, &inestable);
  if (inestable)
    return {"inestable (fluencia)",
            "Con el método general el soporte de la sección " + seccion +
                " es inestable por fluencia: su axil cuasipermanente Ncp = " + fijo(dat.Ncp, 2, 0) +
                " kN en l0 = " + fijo(dat.l0, 2, 0) +
                " m alcanza el límite del método (1 - 1.4 alfa <= 0, con alfa = Ncp l0^2 / "
                "(10 Ec Ic)): no tiene excentricidad total."};
  etot = t;
  e2 = t2;
  return {};
}

// Inverts excentricidad_total by bisection: finds the first-order eccentricity whose total equals
// |e_u|. Compression is negative, so with nu >= 0 there is no second-order effect to remove and
// e_u comes back with its sign, whereas a root found by the search is positive; callers take
// absolute values. No value means that even 1 mm of first-order eccentricity is too much.
std::optional<double> busca_excentricidad_primer_orden(int m, const DatosExcentricidad& dat,
                                                       double e_u) {
  if (dat.nu >= 0.0) return e_u;
  const double objetivo = std::fabs(e_u);
  // The search starts at 1 mm. A target at or below that yields no value, since the total is not
  // less than its first-order part.
  double lo = 0.001, hi = objetivo;
  // The total eccentricity grows with the first-order one and is never below it: a root lies
  // between the bounds exactly when the lower one falls short of the target. Creep instability
  // does not depend on the first-order eccentricity.
  double etot = 0.0, e2 = 0.0;
  bool inestable = false;
  if (!excentricidad_total(m, dat, lo, etot, e2, &inestable)) return e_u;
  if (inestable || !(etot < objetivo)) return std::nullopt;
  // Each pass halves the interval: from 0.001 to 1 m it takes 34 passes to fall under 1e-10. The
  // limit of 100 guarantees an end if rounding prevents that width from being reached.
  for (int n = 0; n < 100 && std::fabs(hi - lo) >= 1e-10; ++n) {
    const double mid = (lo + hi) / 2.0;
    excentricidad_total(m, dat, mid, etot, e2);
    if (etot < objetivo)
      lo = mid;
    else
      hi = mid;
  }
  return (lo + hi) / 2.0;
}

// The diameter enters the name without decimals, so 20.0 gives the ending fi20.
std::string nombre_tabla_interaccion(const std::string& raiz, const std::string& seccion,
                                     double phi) {
  return archivo_usuario_escritura(nombre_diagrama_pandeo(raiz, seccion, fijo(phi, 0, 0)));
}

std::string nombre_diagrama_pandeo(const std::string& raiz, const std::string& seccion,
                                   const std::string& diametro) {
  return std::string(kCarpetaPandeo) + "\\" + raiz + "-" + seccion + ".MN-fi" + diametro;
}

// Writes ultimate moments against axial force, plus, for each slenderness, the first-order moment
// the column can still take. The radii are computed first because they fill Ac, As, Ic, ic and is;
// the section is then read again with the diameter, and that reading supplies depth and strength.
// Results also go to tabla, whose l0 and nu_sin_momento share the index of esbelteces.
bool escribe_tabla_interaccion(TPilar& pilar, const std::string& raiz, const DatosDiagrama& dat,
                               double phi, const std::vector<double>& esbelteces,
                               TablaInteraccion& tabla) {
  if (!metodo_pandeo_valido(dat.metodo)) return false;
  pilar.CalculaRadiosGiro(phi);
  const double Ac = pilar.Ac, As = pilar.As, Ic = pilar.Ic;
  pilar.LeeConDiametro(phi);
  TSeccion& s = *pilar.seccion;
  const double h = pilar.Canto();
  const double d = h - dat.r;
  // Square of half the distance between layers over the radius of gyration of the bars. With h =
  // 0.40 and r = 0.05, d - r is 0.30, and is = 0.15 gives 0.09 / (4 x 0.0225) = 1.
  pilar.Beta = (d - dat.r) * (d - dat.r) / (4.0 * pilar.is * pilar.is);
  tabla.h = h;
  tabla.d = d;
  tabla.rho = 100.0 * As / Ac;
  tabla.archivo = nombre_tabla_interaccion(raiz, s.nombre_archivo, phi);
  tabla.l0.clear();
  for (double lambda : esbelteces) tabla.l0.push_back(lambda * pilar.ic);
  tabla.nu_sin_momento.assign(esbelteces.size(), {});

  TArchivoTexto f;
  crea_archivo(f, tabla.archivo);
  f.escribe_linea("[nu|lambdai|mui kN kNm]");
  f.escribe_linea("...");

  // Nref and Mref make the columns dimensionless and are divisors in each row, hence the check for
  // zero before the loop.
  const double Nref = std::fabs(Ac * pilar.TensionHormigon());
  const double Mref = std::fabs(h * Nref);
  if (!(Nref > 0.0) || !(Mref > 0.0))
    throw ErrorCalculo("El axil de referencia de la sección es nulo.");
  const ecuaciones& leyes = s.materiales.leyes;
  const ecuacion_constitutiva& segunda = leyes[2];
  if (segunda.num_puntos_traccion < 1)
    throw ErrorCalculo("La ley " + segunda.nombre + " no tiene rama de tracción.");
  const double eps_a = segunda.deformaciones_traccion[segunda.num_puntos_traccion - 1];
  const double eps_b = ultima_compresion(ley_parte(s, s.datos.num_partes), false);
  double Na = 0.0, Nb = 0.0;
  calcula_axiles_limite_seccion(s.datos, leyes, eps_a, eps_b, Nb, Na);

  for (int j = 0; j < kFilasTabla; ++j) {
    // Runs evenly from Na to Nb, both included. With Na = 500 and Nb = -3500 the step is 200 and
    // row j = 10 has N = -1500.
    const double N = Na - (Na - Nb) * j / 20.0;
    const double Mu = calcula_momento_ultimo_seccion(s.datos, leyes, 1, 0.0, N);
    const double nu = N / Nref;
    std::string linea =
        " " + fijo(nu, 3, 10) + " " + fijo(0.0, 2, 8) + "| " + fijo(Mu / Mref, 3, 10);
    for (std::size_t k = 0; k < esbelteces.size(); ++k) {
      DatosExcentricidad e;
      e.l0 = tabla.l0[k];
      e.eps_y = dat.eps_y;
      e.nu = nu;
      e.Ncp = std::fabs(N * dat.rho_cp);
      // Stored as nu times the share because excentricidad_total recovers the share by dividing
      // again; the rounding of that round trip is why the threshold there has a tolerance.
      e.nu_cp = std::fabs(nu * dat.rho_cp);
      e.beta = pilar.Beta;
      e.d = d;
      e.d_prima = dat.r;
      e.ic = pilar.ic;
      e.Ic = Ic;
      e.phi = dat.fluencia;
      e.fck = s.resistencia_parte1;
      e.c = 10.0;
      // Without axial force the target is the whole ultimate moment.
      const std::optional<double> e1 =
          N != 0.0 ? busca_excentricidad_primer_orden(dat.metodo, e, Mu / N) : 0.0;
      // Keeps the nu of each unmarked failure per slenderness, in row order, for the notes written
      // after the table.
      if (!e1) tabla.nu_sin_momento[k].push_back(nu);
      // The cell is the first-order moment over Mref. With N = -1000, Mu = 200 and Mref = 800, the
      // target eccentricity is 0.2; if the search gives 0.16, the cell is 0.200 against 0.250 for
      // the section itself. At N = 0 no eccentricity exists, so Mu is used directly.
      const std::string celda =
          e1 ? fijo(N != 0.0 ? std::fabs(N * *e1 / Mref) : std::fabs(Mu / Mref), 3, 10)
             : std::string(9, ' ') + kSinMomentoTabla;
      linea += " " + fijo(esbelteces[k], 2, 8) + "| " + celda;
    }
    f.escribe_linea(linea);
  }
  // What the marks mean, after the empty line that ends the data.
  bool con_marcas = false;
  for (std::size_t k = 0; k < esbelteces.size(); ++k) {
    const std::vector<double>& filas = tabla.nu_sin_momento[k];
    if (filas.empty()) continue;
    if (!con_marcas) {
      f.escribe_linea("");
      f.escribe_linea(std::string(kSinMomentoTabla) +
                      ": el soporte de esa esbeltez no resiste ese axil con una excentricidad de "
                      "primer orden de 1 mm (o el método general lo halla inestable por fluencia)");
      con_marcas = true;
    }
    // Shows the first and last nu that failed, in the order of the rows, with a separate wording
    // for a single row.
    f.escribe_linea("lambda = " + fijo(esbelteces[k], 2, 0) + ": " +
                    (filas.size() == 1
                         ? "1 fila, nu = " + fijo(filas.front(), 3, 0)
                         : entero_a_texto(static_cast<long long>(filas.size())) +
                               " filas, nu de " + fijo(filas.front(), 3, 0) + " a " +
                               fijo(filas.back(), 3, 0)));
  }
  f.cierra();
  return true;
}

std::string nombre_columna_modelo(const TPilar& pilar) {
  return pilar.seccion->carpeta_seccion + pilar.seccion->nombre_archivo + ".ColMod";
}

// Returns n + 1 points ordered from zero curvature outwards, whichever sense is asked, so that
// callers can walk both alike; the values keep their own sign. A sentido of 0 counts as positive.
// When N is outside the limits the branch comes back empty, which excentricidad_columna_modelo
// reads as no equilibrium.
RamaMomentoCurvatura rama_momento_curvatura(TSeccion& s, int n, double N, int sentido) {
  RamaMomentoCurvatura r;
  r.sentido = sentido >= 0 ? 1 : -1;
  // Beyond the section's axial capacity the diagram writes nothing and its arrays keep whatever
  // an earlier diagram left there.
  if (!s.AxilDentroDeLimites(N)) return r;
  s.DiagramaMomentoCurvatura(n, r.sentido > 0 ? 'P' : 'N', N);
  // Mode "P" leaves the branch in entries 0..n from zero outwards; mode "N" in entries n..0
  // (entries 0..n-1 from the ultimate curvature inwards, entry n the point next to zero).
  for (int j = 0; j <= n; ++j) {
    // For n = 21 the negative sense reads entry 21 first and entry 0 last, which reverses the
    // stored order.
    const int e = r.sentido > 0 ? j : n - j;
    r.kappa.push_back(s.mc_curvaturas[e]);
    r.M.push_back(s.mc_momentos[e]);
  }
  return r;
}

// Walks the branch until the section's own eccentricity |M / N| exceeds the one demanded, e0 + l2c
// times the curvature, then intersects both lines on the chord that ends there and returns the
// total eccentricity. N must not be zero. If no point exceeds the demand, or the branch is empty,
// it returns kSinEquilibrioColumnaModelo, which callers must test before using the number.
double excentricidad_columna_modelo(const RamaMomentoCurvatura& rama, double N, double e0,
                                    double l2c) {
  const double aN = std::fabs(N);
  const int n = static_cast<int>(rama.kappa.size()) - 1;
  // Curvature and moment in the sense of the branch, so that both grow from zero.
  const auto k = [&](int i) { return rama.sentido * rama.kappa[i]; };
  const auto m = [&](int i) { return rama.sentido * rama.M[i]; };
  for (int i = 1; i <= n; ++i) {
    if (std::fabs(rama.M[i] / N) <= e0 + l2c * std::fabs(rama.kappa[i])) continue;
    // A branch whose curvature does not grow (no ultimate curvature found) has no chord.
    if (!(k(i) > k(i - 1))) return kSinEquilibrioColumnaModelo;
    // Example with |N| = 1000, e0 = 0.05 and l2c = 1.6: points (0.01, 60) and (0.02, 100) resist
    // 0.06 and 0.10 against demands of 0.066 and 0.082, so the second ends the chord. Its slope is
    // 4 and b = 0.02, the curvature is 0.03 / 2.4 = 0.0125, and the result is 0.06 + 0.0025 x 4 =
    // 0.07, equal to 0.05 + 1.6 x 0.0125.
    const double pendiente = ((m(i) - m(i - 1)) / aN) / (k(i) - k(i - 1));
    const double b = m(i) / aN - pendiente * k(i);
    // When the previous point fell short of the demand and this one exceeds it, the chord is
    // steeper than l2c and the divisor is positive.
    const double kappa = (e0 - b) / (pendiente - l2c);
    return m(i - 1) / aN + (kappa - k(i - 1)) * pendiente;
  }
  return kSinEquilibrioColumnaModelo;
}

// Divides by Nd, so it is meant for a nonzero axial force, as columna_modelo requires.
SinExcentricidad sin_equilibrio_columna_modelo(const std::string& seccion, double Nd, double Md,
                                               double l0) {
  return {"sin equilibrio",
          "Columna modelo sin equilibrio: la sección " + seccion + " no resiste Nd = " +
              fijo(Nd, 2, 0) + " kN con la excentricidad de primer orden |Md/Nd| = " +
              fijo(std::fabs(Md / Nd), 3, 0) + " m y la de segundo orden en l0 = " +
              fijo(l0, 2, 0) + " m: no tiene excentricidad total."};
}

// The sign comes from Md alone, and a zero Md counts as positive: Nd = -1000, Md = -50 and etot =
// 0.07 give -70.
double momento_total(double Nd, double Md, double etot) {
  return (Md < 0.0 ? -1.0 : 1.0) * std::fabs(Nd) * etot;
}

// Writes the listing of the branch beside the section's file and returns the equilibrium
// eccentricity computed from that same branch, so listing and result agree. c and distribucion
// arrive separately: the first enters the calculation, the second just picks the caption, and the
// caller has to keep them consistent.
double columna_modelo(TPilar& pilar, double Nd, double Md, double l0, double c, int distribucion) {
  static const char* const kDistribuciones[4] = {
      "Distribución de curvaturas: senoidal", "Distribución de curvaturas: triangular",
      "Distribución de curvaturas: rectangular", "Distribución de curvaturas: parabólica"};
  // Checked before the file is created, so a refused call leaves an earlier listing alone.
  if (Nd == 0.0) throw ErrorCalculo("El axil de cálculo Nd no puede ser nulo.");
  TSeccion& s = *pilar.seccion;
  TArchivoTexto f;
  crea_archivo(f, nombre_columna_modelo(pilar));
  f.escribe_linea("PUNTO DE EQUILIBRIO SEGÚN EL MÉTODO DE LA COLUMNA MODELO");
  f.escribe_linea("Seccion: " + s.nombre_archivo);
  f.escribe_linea("l0 [m] = " + fijo(l0, 2, 0) + " |Longitud de Pandeo");
  f.escribe_linea("Nd [kN] = " + fijo(Nd, 2, 0) + " |Axil solicitante");
  f.escribe_linea("Md [kN] = " + fijo(Md, 2, 0) + " |Momento de Primer Orden");
  if (distribucion >= 0 && distribucion <= 3) f.escribe_linea(kDistribuciones[distribucion]);
  f.escribe_linea("");
  f.escribe_linea("[curv|ExcDirGeom|ExcDirMec|ExcDirGeom-ExcDirMec km-1,m]");
  f.escribe_linea(".");

  // The branch in the sense the first-order moment bends the column, whose sign then matters for
  // an unsymmetric section. The rows are its 21 points beyond zero. (The listing once took the
  // positive branch whatever the moment and 41 rows of a 21-step diagram, the last 20 of them
  // entries the diagram does not write: zeros, or the points of an earlier diagram.)
  const RamaMomentoCurvatura rama =
      rama_momento_curvatura(s, kPasosMomentoCurvatura, Nd, Md < 0.0 ? -1 : 1);
  const double e0 = std::fabs(Md / Nd);
  // Turns a curvature into a second-order deflection: l0 = 4 and c = 10 give 1.6, so a curvature
  // of 0.0125 adds 0.02 m.
  const double l2c = l0 * l0 / c;
  // Starts at 1 to skip the point at zero. With an empty branch the listing holds its heading
  // alone.
  for (std::size_t i = 1; i < rama.kappa.size(); ++i) {
    const double eg = e0 + l2c * std::fabs(rama.kappa[i]);
    const double em = std::fabs(rama.M[i] / Nd);
    // Curvature is shown per kilometre, hence the factor of 1000. The last column turns negative
    // at the first row where the section resists more than is demanded, which is where the
    // returned equilibrium is interpolated.
    f.escribe_linea(fijo(1000.0 * rama.kappa[i], 5, 13) + " " + fijo(eg, 4, 13) + " " +
                    fijo(em, 4, 13) + " " + fijo(eg - em, 4, 13));
  }
  f.cierra();
  return excentricidad_columna_modelo(rama, Nd, e0, l2c);
}

}  // namespace tools
