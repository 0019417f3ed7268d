/*
 * Turns displacement results into two deck listings, one span at a time. The live-load check reads
 * two mid-span displacements per span from result tables, adds them and compares the sum with a
 * fraction of the span. The camber routine takes node displacements already held in shared arrays,
 * so these must be filled before it runs. It fits one parabola per time, derives a single
 * reduction factor from their mid-span gap, and writes each abscissa to a listing, a table and a
 * chart in the same pass. The fitting functions keep no state and can be called on their own.
 */
#include "bridges/composite/comprobaciones/flechas.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>

#include "bridges/composite/comprobaciones/cabeceras_listados.hpp"
#include "bridges/composite/comprobaciones/puntos_calculo.hpp"
#include "bridges/composite/comprobaciones/resultados_vasmo.hpp"
#include "bridges/composite/comprobaciones/tablas_kalmor.hpp"
#include "bridges/composite/modelo_tablero.hpp"
#include "common/archivo_texto.hpp"
#include "common/cpa_generales.hpp"
#include "common/errores.hpp"
#include "common/listados.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"

// The fit follows the three-term recurrence of the header: each polynomial is built from the two
// before it and scaled to a largest magnitude of 1 over the points, so the sums stay of one size
// whatever the span length; its coefficient is the projection of the values on it. The powers of
// x are recovered afterwards by running the same recurrence on coefficient vectors.

namespace {

constexpr int kModuloListado = 10;
constexpr int kSangriaCabecera = 5;
constexpr int kMargen = 3;
// Applied only while writing: the fits, the factor r and the cap on the reduction all work in
// metres.
constexpr double kMetrosAMilimetros = 1000.0;
// A quotient r above 1 by no more than this is kept as it is (rounding of L/K over Δ).
constexpr double kToleranciaFactorReduccion = 1e-5;
// r at or below this marks the span.
constexpr double kFactorReduccionMarcado = 0.5;
constexpr const char* kColumnasDpl = "[x,ContraFlecha mm]";
constexpr const char* kMarcaFlecha = " \u00AD!";
constexpr const char* kMarcaContraflecha = "\u00AD! ";

using Polinomio = std::array<double, kGradoMaximoAjuste + 1>;

// p_k at every point, from the two polynomials before it.
std::vector<double> siguiente_en_puntos(const std::vector<double>& x, const std::vector<double>& p,
                                        const std::vector<double>& anterior, double alfa,
                                        double beta) {
  std::vector<double> q(x.size());
  for (std::size_t i = 0; i < x.size(); ++i) q[i] = (x[i] - alfa) * p[i] - beta * anterior[i];
  return q;
}

// Sum of a·b, or of a·b·c when c is given; passing p both as b and as c gives the Σ x·p² needed
// for alfa.
double suma_productos(const std::vector<double>& a, const std::vector<double>& b,
                      const std::vector<double>* c = nullptr) {
  double s = 0.0;
  for (std::size_t i = 0; i < a.size(); ++i) s += a[i] * b[i] * (c ? (*c)[i] : 1.0);
  return s;
}

double evalua(const Polinomio& a, double x) { return a[0] + x * (a[1] + x * a[2]); }

void crea_listado(TArchivoTexto& f, const std::string& nombre) {
  f.asigna(nombre);
  if (!f.crea()) throw ErrorES(resultado_es(), nombre);
}

// The case number is padded to at least three digits, so case 7 ends in "007" and case 12 in
// "012"; a longer number goes in whole.
std::string tabla_desplazamientos(bool fisurado, int caso) {
  std::string c = std::to_string(caso);
  if (c.size() < 3) c.insert(0, 3 - c.size(), '0');
  return std::string(fisurado ? "SVF.$KM\\!DDESP." : "SVNF.$KM\\!DDESP.") + c;
}

// The table is opened afresh on every call, so each lookup starts from its head and the order in
// which nodes are requested does not matter.
double desplazamiento_centro_vano(bool fisurado, int caso, int nudo) {
  TArchivoTexto tabla;
  abre_tabla_kalmor(tabla, tabla_desplazamientos(fisurado, caso));
  return lee_desplazamiento_nudo_kalmor(tabla, nudo);
}

void escribe_cabecera_contraflechas(TArchivoTexto& f) {
  escribe_cabecera_listado(f, TituloProyecto, kModuloListado, kSangriaCabecera);
  const std::string margen(kMargen, ' ');
  f.escribe_linea(margen + "CONTRAFLECHAS EN LA ESTRUCTURA");
  f.escribe_linea(margen + "Modelo con cargas permanentes");
  f.escribe_linea();
  f.escribe_linea(margen + "LEYENDA:");
  f.escribe_linea(margen + "         !: Factor_r < 0.50");
  f.escribe_linea();
  escribe_blancos(f, kMargen);
  subraya_linea(f, kMargen);
  f.escribe_linea(margen +
                  "Vano   Luz       x       flecha t=0   flecha t=inf. Factor_r  Contraflecha");
  f.escribe_linea(margen +
                  "       [m]      [m]        [mm]           [mm]                    [mm]   ");
  escribe_blancos(f, kMargen);
  subraya_linea(f, kMargen);
}

// The least-squares parabola of the span's node displacements in `flechas`.
Polinomio parabola_vano(const TablaFija<double, 1, kMaxNudosVasmoTablero>& flechas, int v,
                        int medio) {
  const double luz = LongitudVano[v];
  std::vector<double> x, y;
  // Neighbouring spans share their support node: with medio = 5, span 1 uses entries 1 to 6 and
  // span 2 entries 6 to 11. Abscissas restart at 0 in each span, which is what the caller
  // evaluates with.
  for (int i = 1; i <= medio + 1; ++i) {
    x.push_back((i - 1) * luz / medio);
    y.push_back(flechas[(v - 1) * medio + i]);
  }
  return coeficientes_polinomio(ajusta_polinomio_minimos_cuadrados(x, y, kGradoMaximoAjuste));
}

double divisor_via(int tipo_via) {
  switch (tipo_via) {
    case 1: return 1500.0;
    case 2: return 900.0;
    // Kind 3 and any value other than 1 or 2 end here, giving the largest allowance L/K.
    default: return 600.0;
  }
}

}  // namespace

ajuste_ortogonal ajusta_polinomio_minimos_cuadrados(const std::vector<double>& x,
                                                    const std::vector<double>& y, int grado) {
  if (x.empty() || x.size() != y.size() || grado < 0 || grado > kGradoMaximoAjuste)
    throw ErrorCalculo("Ajuste por mínimos cuadrados sin puntos o de grado no admitido");
  ajuste_ortogonal a;
  // Through n points at most n − 1 degrees can be fixed: two points give a straight line even when
  // a parabola is requested.
  const int maximo = std::min(grado, static_cast<int>(x.size()) - 1);
  std::vector<double> anterior(x.size(), 0.0), p(x.size(), 1.0);
  double norma_anterior = 0.0;
  double norma = static_cast<double>(x.size());
  a.escala[0] = 1.0;
  for (int k = 0;; ++k) {
    a.coeficiente[static_cast<std::size_t>(k)] = suma_productos(y, p) / norma;
    a.grado = k;
    if (k == maximo) break;
    const double alfa = suma_productos(x, p, &p) / norma;
    // At k = 0 there is no earlier polynomial and norma_anterior is still 0, so the division has
    // to be bypassed.
    const double beta = k == 0 ? 0.0 : suma_productos(x, p, &anterior) / norma_anterior;
    std::vector<double> q = siguiente_en_puntos(x, p, anterior, alfa, beta);
    double escala = 0.0;
    for (double v : q) escala = std::max(escala, std::fabs(v));
    // Stops before dividing by a zero scale; grado already holds k, so the fit ends at the last
    // usable polynomial. With every x equal to 5, alfa is 5, q vanishes and the mean of y remains.
    if (escala == 0.0) break;  // no further polynomial over these points
    for (double& v : q) v /= escala;
    a.alfa[static_cast<std::size_t>(k)] = alfa;
    a.beta[static_cast<std::size_t>(k)] = beta;
    a.escala[static_cast<std::size_t>(k) + 1] = escala;
    // p must move into anterior before q replaces it, and norma must be saved before it is
    // recomputed, because the next beta divides by the norm belonging to anterior.
    anterior = std::move(p);
    p = std::move(q);
    norma_anterior = norma;
    norma = suma_productos(p, p);
  }
  return a;
}

std::array<double, kGradoMaximoAjuste + 1> coeficientes_polinomio(const ajuste_ortogonal& a) {
  Polinomio resultado{}, anterior{}, p{};
  p[0] = 1.0;
  for (int k = 0; k <= a.grado; ++k) {
    const auto ku = static_cast<std::size_t>(k);
    for (std::size_t i = 0; i < p.size(); ++i) resultado[i] += a.coeficiente[ku] * p[i];
    if (k == a.grado) break;
    // q = (x − alfa)·p − beta·anterior, then scaled.
    Polinomio q{};
    for (std::size_t i = 0; i < p.size(); ++i) {
      q[i] = -a.alfa[ku] * p[i] - a.beta[ku] * anterior[i];
      // Multiplying by x moves each coefficient up one place. Nothing falls off the top, since a
      // step is taken only while k is below the degree, when p has degree 1 at most.
      if (i > 0) q[i] += p[i - 1];
    }
    for (double& c : q) c /= a.escala[ku + 1];
    anterior = p;
    p = q;
  }
  return resultado;
}

void comprueba_flechas(bool fisurado, int tipo_limite) {
  const std::string nombre = BaseObra + (fisurado ? "F.DEF" : "N.DEF");
  TArchivoTexto f;
  crea_listado(f, nombre);
  escribe_cabecera_listado(f, TituloProyecto, kModuloListado, kSangriaCabecera);
  escribe_cabecera_deformaciones(f, fisurado, tipo_limite);

  const double divisor = tipo_limite == 2 ? 1200.0 : 1000.0;
  const int d = DivisionesVano;
  for (int v = 1; v <= NumeroVanos; ++v) {
    // With 10 bars per span, the middle of span 3 is node 2·10 + 5 + 1 = 26.
    const int nudo = (v - 1) * d + d / 2 + 1;
    const double f_sc = desplazamiento_centro_vano(fisurado, 2 * v, nudo);
    // Vehicle cases follow all the uniform-load ones: with 3 spans, span 2 uses case 4 for the
    // uniform load and case 10 for the vehicle.
    const double f_carro = desplazamiento_centro_vano(fisurado, 2 * v + 2 * NumeroVanos, nudo);
    const double flecha = f_sc + f_carro;
    const double limite = LongitudVano[v] / divisor;
    f.escribe_linea();
    // A deflection equal to the limit passes unmarked: for L = 40 m and divisor 1000 the mark
    // appears only above 0.040 m. All values in this listing stay in metres.
    f.escribe_linea(std::string(kMargen, ' ') + formatea_fijo(v, 0, 3) +
                    formatea_fijo(LongitudVano[v], 2, 10) + formatea_fijo(limite, 3, 10) +
                    formatea_fijo(f_sc, 3, 11) + formatea_fijo(f_carro, 3, 13) +
                    formatea_fijo(flecha, 3, 13) + (limite >= flecha ? "" : kMarcaFlecha));
  }
  f.cierra();
}

void calcula_contraflechas() {
  // The starting value 1 selects the divisor 1500 wherever the read leaves it unchanged.
  int tipo_via = 1;
  lee_tipo_via_contraflechas(ArchivoDatos, tipo_via);
  const double k = divisor_via(tipo_via);

  TArchivoTexto ctf, con, dpl;
  crea_listado(ctf, BaseObra + ".CTF");
  crea_listado(con, BaseObra + ".CON");
  crea_archivo_dpl(dpl, BaseObra + ".CON.DPL", kColumnasDpl);
  escribe_cabecera_contraflechas(con);

  const int d = DivisionesVano;
  const int medio = d / 2;
  const std::string margen(kMargen, ' ');
  double x_tablero = 0.0;
  for (int v = 1; v <= NumeroVanos; ++v) {
    const double luz = LongitudVano[v];
    con.escribe_linea();
    con.escribe_linea(margen + formatea_fijo(v, 0, 3) + formatea_fijo(luz, 2, 9));
    ctf.escribe_linea("**VANO" + std::to_string(v));
    ctf.escribe_linea("x       y");

    const Polinomio y0 = parabola_vano(FlechasVasmoT0, v, medio);
    const Polinomio yinf = parabola_vano(FlechasVasmoTinf, v, medio);
    const double x_medio = medio * luz / d;
    // The gap is taken between signed fitted values, not raw node displacements, so deflections of
    // opposite sign add up.
    const double delta = std::fabs(evalua(y0, x_medio) - evalua(yinf, x_medio));
    // For L = 60 m, K = 1500 and a gap of 0.05 m, r = 0.04/0.05 = 0.8. A zero gap needs no
    // reduction and would otherwise divide by zero.
    double r = delta == 0.0 ? 1.0 : (luz / k) / delta;
    if (r - 1.0 > kToleranciaFactorReduccion) r = 1.0;
    const std::string marca = r > kFactorReduccionMarcado ? "" : kMarcaContraflecha;

    const double semiluz = luz / 2.0;
    for (int j = 1; j <= d + 1; ++j) {
      const double x = (j - 1) * luz / d;
      const double f0 = std::fabs(evalua(y0, x));
      const double finf = std::fabs(evalua(yinf, x));
      // Falls linearly from 1 at mid-span to 0 at the supports: for L = 40 m it is 0.5 at x = 10
      // m. The guard covers a span of zero length.
      const double forma = semiluz > 0.0 ? 1.0 - std::fabs(semiluz - x) / semiluz : 0.0;
      // For r below 1, (1 − r)·delta equals delta − L/K, the excess over the allowance: with the
      // 60 m span above, 0.01 m at mid-span and 0.005 m at x = 15 m. Capping at finf keeps the
      // camber from going negative.
      const double reduccion = std::min(forma * (1.0 - r) * delta, finf);
      // The ends are set to 0 explicitly because a least-squares parabola need not pass through
      // the support values.
      const double c = j == 1 || j == d + 1 ? 0.0 : finf - reduccion;
      ctf.escribe_linea(formatea_fijo(x, 2) + formatea_fijo(c * kMetrosAMilimetros, 2, 10));
      con.escribe_linea(margen + formatea_fijo(x, 2, 18) +
                        formatea_fijo(f0 * kMetrosAMilimetros, 2, 11) +
                        formatea_fijo(finf * kMetrosAMilimetros, 2, 14) + formatea_fijo(r, 2, 11) +
                        formatea_fijo(c * kMetrosAMilimetros, 2, 13) + marca);
      escribe_fila_dpl(dpl, x_tablero, {c * kMetrosAMilimetros}, 13, 2);
      // No advance after a span's last row, so the next span starts at the same deck abscissa:
      // with two 40 m spans, both rows at the middle support stand at 40 m.
      if (j != d + 1) x_tablero += luz / d;
    }
  }
  ctf.cierra();
  con.cierra();
  dpl.cierra();
}
