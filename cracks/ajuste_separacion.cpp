// The fit of the first proposal's crack spacing, its evaluation and the batch file.

#include "cracks/ajuste_separacion.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/matriz.hpp"
#include "common/numericos.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/tablas_columnas.hpp"
#include "cracks/lectura_ensayos.hpp"
#include "cracks/modelos_crack.hpp"

namespace cracks {

namespace {

constexpr double kEsAjuste = 200000.0;
const std::string kArchivoLotes = "AjustePorLotes.ANA";

std::string ruta_analisis_ajuste(const std::string& nombre) {
  return CarpetaBaseDatos + "Analisis\\" + nombre;
}

// Strain-gradient factor of a test: (h - x)/(d - x) in flexure with the cracked neutral axis x,
// 1 for a tension test or where d = x leaves it undefined.
double factor_gradiente_deformacion(const TEnsayoCrack& t) {
  if (t.TipoEnsayo != 'F' && t.TipoEnsayo != 'f') return 1.0;
  const double x = ProfundidadFibraNeutra(t, 1.0);
  if (t.d - x == 0.0) return 1.0;
  return (t.h - x) / (t.d - x);
}

// Clear spacing between the bars of a layer; only rectangular, circular and T sections define it,
// any other section (and a layer of one bar) gives 0.
double separacion_entre_barras(const TEnsayoCrack& t) {
  if (t.nBarrasCapa <= 1) return 0.0;
  double ancho = 0.0;
  switch (t.TipoSeccion) {
    case 'R':
    case 'r':
    case 'C':
    case 'c':
      ancho = t.b;
      break;
    case 'T':
    case 't':
      ancho = t.bw;
      break;
    default:
      return 0.0;
  }
  return (ancho - 2.0 * t.cLat - t.fi) / (t.nBarrasCapa - 1);
}

// The five terms of a test (c with kc applied) and the factor kg of its width.
struct TerminosEnsayo {
  std::array<double, kTerminosAjuste> valor{};  // c*kc, s, X3, 1, fi
  double c = 0.0;                               // c without kc
  double kg = 1.0;
};

TerminosEnsayo terminos_ensayo(const TEnsayoCrack& t, const OpcionesAjuste& o) {
  TerminosEnsayo r;
  const double gradiente = factor_gradiente_deformacion(t);
  const double kc = o.gradiente_recubrimiento ? gradiente : 1.0;
  r.kg = o.gradiente ? gradiente : 1.0;
  r.c = std::max(t.cInf, t.cLat);
  const double As = t.nBarras * std::numbers::pi * t.fi * t.fi / 4.0;
  double x3 = 0.0;
  if (o.modelo1) {
    const double rho = CuantiaEficazEC2(t).cuantia;
    if (rho != 0.0) x3 = t.fi / rho;
  } else {
    const double fct = std::abs(t.fct);
    const double divisor = 4.0 * As * 1.8 * fct;
    if (divisor != 0.0) x3 = t.fi * AreaTraccion(t) * 1.3 * fct * (4.0 / 3.0) / divisor;
  }
  r.valor = {r.c * kc, separacion_entre_barras(t), x3, 1.0, t.fi};
  return r;
}

// Right-hand side of a test's equation before the fixed part is taken off: the measured spacing
// of the last load step, or the spacing that the mean width of the last step with stress and
// width implies. False when the test gives none (no steps, a spacing not measured, no such step):
// its equation is then left out of the fit.
bool separacion_objetivo(TEnsayoCrack& t, const OpcionesAjuste& o, double kg, double& valor) {
  if (o.separacion_medida) {
    if (t.Sm.empty() || t.Sm.back() == kSinValorAjuste) return false;
    valor = t.Sm.back();
    return true;
  }
  int k = -1;
  for (int i = 0; i < static_cast<int>(t.Sigma.size()); ++i)
    if (t.Sigma[i] > 0.0 && t.Wm[i] > 0.0) k = i;
  if (k < 0) return false;
  const double ts = FactorRigidizacion(t, "MC90", true, t.Sigma[k]);
  if (ts == 0.0 || kg == 0.0) return false;
  valor = kEsAjuste * t.Wm[k] / t.Sigma[k] / ts / kg;
  return true;
}

EvaluacionAjuste evalua_ajuste(std::span<const double> x, std::span<const double> y,
                               std::span<const double> pesos, bool usa_pesos) {
  std::vector<double> unos(x.size(), 1.0);
  const std::span<const double> w = usa_pesos ? pesos : std::span<const double>(unos);
  double y0 = 0.0, m = 0.0, r = 0.0, media = 0.0, desviacion = 0.0, cuadratica = 0.0;
  regresion_lineal_ponderada(x, y, w, y0, m, r, usa_pesos);
  calcula_errores_ponderados(x, y, w, media, desviacion, cuadratica);
  return {{m, y0, r * r, media, desviacion, cuadratica}};
}

}  // namespace

std::vector<double> ajusta_coeficientes_separacion(
    const std::vector<std::string>& elementos, const OpcionesAjuste& o,
    const std::array<double, kTerminosAjuste>& fijo) {
  const int p = static_cast<int>(std::count(o.marcados.begin(), o.marcados.end(), true));
  const int n = static_cast<int>(elementos.size());
  TMatriz A, b, x;
  dimensiona_matriz(A, n, p, 0.0);
  dimensiona_matriz(b, n, 1, 0.0);
  dimensiona_matriz(x, p, 1, 0.0);

  TEnsayoCrack t;
  for (int i = 0; i < n; ++i) {
    t.NumeroEnsayo = numero_ensayo_item(std::string_view(elementos[i]).substr(0, 4));
    lee_ensayo_fisuracion(t, CarpetaBaseDatos);
    const TerminosEnsayo q = terminos_ensayo(t, o);
    double objetivo = 0.0;
    if (!separacion_objetivo(t, o, q.kg, objetivo)) continue;  // the row stays 0: no equation
    double F = 0.0;
    if (!o.marcados[0]) F += fijo[0] * q.c;
    for (int j : {1, 2, 4})
      if (!o.marcados[j]) F += fijo[j] * q.valor[j];
    int col = 0;
    for (int j = 0; j < kTerminosAjuste; ++j)
      if (o.marcados[j]) A.datos[i][col++] = q.valor[j];
    // The unchecked terms are part of the model with their coefficients, so they come off the
    // target also when it is the measured spacing.
    b.datos[i][0] = objetivo - F;
  }
  if (n >= 2 && p > 0) minimos_cuadrados_matriz(A, b, x);
  std::vector<double> coeficientes(static_cast<std::size_t>(p));
  for (int k = 0; k < p; ++k) coeficientes[static_cast<std::size_t>(k)] = x.datos[k][0];
  return coeficientes;
}

EvaluacionAjuste evalua_separaciones_ajuste(const EntradasTablas& e) {
  int filas = 0;
  ErroresModelos medio{}, cuadratico{};
  escribe_modelos_sm(e, filas, medio, cuadratico, false, true);
  const int columna_x = e.separacion_medida ? 12 : 4;
  TMatrizX x, y, sobra;
  lee_columnas_hasta_eod(ruta_analisis_ajuste("ModelosSm.DB"), "...", columna_x, 11, 11, x, y,
                         sobra);
  return evalua_ajuste(x, y, {}, false);
}

EvaluacionAjuste evalua_aberturas_ajuste(const EntradasTablas& e) {
  int filas = 0;
  ErroresModelos medio{}, cuadratico{};
  escribe_modelos_wm(e, filas, medio, cuadratico, false);
  TMatrizX x, y, w;
  lee_columnas_filtradas_eod(ruta_analisis_ajuste("ModelosWm.DB"), "...", 2, 9, 10,
                             kSinValorAjuste, kSinValorAjuste, x, y, w);
  return evalua_ajuste(x, y, w, true);
}

std::string archivo_ajuste_lotes() { return ruta_analisis_ajuste(kArchivoLotes); }

void crea_archivo_ajuste_lotes() {
  crea_carpeta(CarpetaBaseDatos + "Analisis");
  resultado_es();
  TArchivoTexto f;
  crea_archivo(f, archivo_ajuste_lotes());
  if (!f.abierto()) throw Detencion();
  f.escribe_linea(
      "[Ensayos|CoefC|CoefS|Coeffi/rho|CoefSmin|Coeffi|m(sm)|y0(sm)|R^2(sm)|ErrorMedio(sm)|"
      "DesvTip(sm)|ErrorCuadMedio(sm)|m(wm)|y0(wm)|R^2(wm)|ErrorMedio(wm)|DesvTip(wm)|"
      "ErrorCuadMedio(wm)]");
  f.escribe_linea(
      "   (1)    (2)   (3)      (4)      (5)      (6)   (7)   (8)    (9)        (10)           "
      "(11)           (12)        (13)   (14)   (15)      (16)          (17)           (18)");
  f.escribe_linea("-");
  std::string columnas(10, ' ');
  for (int i = 2; i <= 18; ++i) columnas += formatea_fijo(i, 0, 9);
  f.escribe_linea(columnas);
  f.escribe_linea(".");
  f.cierra();
}

void escribe_linea_ajuste_lotes(const std::string& etiqueta, const std::vector<double>& valores) {
  std::string linea = etiqueta;
  for (const double v : valores) linea += " " + formatea_fijo(v, 3, 8);
  TArchivoTexto f;
  abre_anadir(f, archivo_ajuste_lotes());
  if (!f.abierto()) throw Detencion();
  f.escribe_linea(linea);
  f.cierra();
}

}  // namespace cracks
