/*
 * Writes the text tables that compare the crack models with the measured widths and spacings of a
 * selection of tests, plus a minimum-reinforcement table. The model comparisons follow one path:
 * read the fit coefficients, create the table, pass through the tests re-reading each from disk,
 * write one row per load step that meets the stress and width limits, and close the file. Then
 * they read their own table back to fit regression lines and append a summary below the EOD mark.
 * Because of that re-reading, the field order of the rows, the field numbers in the summaries and
 * the closing of the file before the regression depend on each other.
 */
#include "cracks/tablas_crack.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/archivos.hpp"
#include "common/errores.hpp"
#include "common/numericos.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/tabla.hpp"
#include "common/tablas_columnas.hpp"
#include "common/texto.hpp"
#include "cracks/lectura_ensayos.hpp"
#include "section/seccion.hpp"

namespace cracks {

// Field of ModelosSm.DB that holds the experimental spacing: 4 is the spacing estimated from the
// crack width, 12 the measured one. lee_coeficientes_ajuste resets it on every call.
int ColumnaSeparacionEnsayo = 4;

namespace {

constexpr double kEs = 200000.0;
// Marks a missing value, both for SigmaSr in a test record and for fields that the regression must
// leave out.
constexpr double kSinDato = -1000.0;
// Start value of the experimental spacing of a test where no step qualifies.
constexpr double kSinSeparacion = 1e20;

// Model texts in the order of the error entries; 6 and 8 are the proposals.
constexpr std::array<const char*, 9> kModelos = {
    "EN1992",  "MC90",    "BS8100",          "H_MC78",   "Frosch",
    "smMedia", "1a_Prop", "Windisch_092008", "2nda_Prop"};
// These indices address kModelos and the nine entries of ErroresModelos alike, so a model can only
// be moved or added in all of them together.
constexpr int kEN1992 = 0, kMC90 = 1, kBS8110 = 2, kMC78 = 3, kFrosch = 4, kMedia = 5, kProp1 = 6,
              kWindisch = 7, kProp2 = 8;

// a / b, 0 when b is 0: a quantity that a test's data leaves undefined is written as 0.
double cociente(double a, double b) { return b != 0.0 ? a / b : 0.0; }

// Takes width before decimals, the reverse of formatea_fijo; keep this in mind when changing a
// call from one to the other.
std::string num(double x, int ancho, int decimales) { return formatea_fijo(x, decimales, ancho); }
// The leading space keeps neighbouring fields apart even when a number fills its width, so a
// default field takes 9 characters, the width the rulers use.
std::string campo(double x, int ancho = 8, int decimales = 2) {
  return " " + num(x, ancho, decimales);
}
std::string entero(int n, int ancho) { return formatea_fijo(n, 0, ancho); }
// Pads on the right and never cuts. "Windisch 09.2008" has exactly the 16 characters of the width
// tables' labels, so a longer label would shift the numbers after it.
std::string etiqueta(const std::string& texto, int ancho) {
  std::string s = texto;
  if (static_cast<int>(s.size()) < ancho) s.append(ancho - s.size(), ' ');
  return s;
}

// The folder is joined without a separator, so CarpetaBaseDatos has to end in one.
std::string ruta_analisis(const std::string& nombre) {
  return CarpetaBaseDatos + "Analisis\\" + nombre;
}

// Creates a table in the analysis folder (the folder first, when missing; a failure there is left
// to the creation, which reports it and ends the request).
void crea_tabla(TArchivoTexto& f, const std::string& nombre) {
  crea_carpeta(CarpetaBaseDatos + "Analisis");
  resultado_es();
  crea_archivo(f, ruta_analisis(nombre));
  if (!f.abierto()) throw Detencion();
}

// Reopens a finished table to append the summary. The table must have been closed before, and a
// failure to open ends the request as in crea_tabla.
void abre_para_resumen(TArchivoTexto& f, const std::string& nombre) {
  abre_anadir(f, ruta_analisis(nombre));
  if (!f.abierto()) throw Detencion();
}

// Calls `cada` with every test of the selection, read afresh from the database folder.
template <class F>
void recorre_ensayos(const EntradasTablas& e, F&& cada) {
  // One record serves the whole selection and is overwritten by each read, so `cada` must not keep
  // a reference to it after returning.
  TEnsayoCrack ensayo;
  for (const std::string& item : e.ensayos) {
    ensayo.NumeroEnsayo = numero_ensayo_item(item);
    lee_ensayo_fisuracion(ensayo, CarpetaBaseDatos);
    // Fills in the cracking stress once per test, so the callbacks can use SigmaSr directly
    // without checking for the missing mark.
    if (ensayo.SigmaSr == kSinDato) ensayo.SigmaSr = TensionFisuracion(ensayo, 1.0);
    cada(ensayo);
  }
}

// The number of load steps is taken from Sigma alone; Wm, Wmax and Sm are read with the same index
// and must be at least as long.
int pasos(const TEnsayoCrack& t) { return static_cast<int>(t.Sigma.size()); }
double recubrimiento_mayor(const TEnsayoCrack& t) { return std::max(t.cInf, t.cLat); }

// Joins a model index to its text and parameters. Only the two proposals receive the coefficients
// entered by the user; the other models get the defaults.
struct Evaluador {
  ParametrosModelo propuestas;
  const ParametrosModelo& parametros(int i) const {
    static const ParametrosModelo fijos{};
    return i == kProp1 || i == kProp2 ? propuestas : fijos;
  }
  // smax is the highest stress up to this step, which the caller must raise before the call.
  double abertura(const TEnsayoCrack& t, int i, double s, double ssr, double smax) const {
    return AberturaFisura(t, kModelos[i], s, ssr, smax, parametros(i));
  }
  double separacion(const TEnsayoCrack& t, int i) const {
    return SeparacionFisuras(t, kModelos[i], parametros(i));
  }
};

// Mean and root-mean-square errors over the tests: per test the mean of the error and of its
// square over the test's rows, then averaged over the tests.
struct AcumuladorErrores {
  // Example: a test with errors 0.02 and 0.04 closes with mean 0.03 and mean square 0.001; a
  // second one with the single error 0.01 closes with 0.01 and 0.0001. The result is a mean of
  // 0.02 and a root mean square of sqrt(0.00055) = 0.023. Each test weighs the same, however many
  // rows it has.
  ErroresModelos suma{}, suma2{};      // of the current test
  ErroresModelos medio{}, cuadrado{};  // over the tests
  int ensayos = 0;
  void anade(int i, double error) {
    suma[i] += error;
    suma2[i] += error * error;
  }
  // Ends the current test and clears its sums for the next one, so it has to be called exactly
  // once per test, after its last row. With a divisor of 0 the test adds nothing to the totals but
  // still counts in `ensayos`.
  void cierra_ensayo(double divisor) {
    for (int i = 0; i < 9; ++i) {
      medio[i] += cociente(suma[i], divisor);
      cuadrado[i] += cociente(suma2[i], divisor);
    }
    suma.fill(0.0);
    suma2.fill(0.0);
    ++ensayos;
  }
  // Takes the root only here, after averaging over the tests; with no test closed all entries are
  // 0.
  void termina(ErroresModelos& em, ErroresModelos& emc) const {
    for (int i = 0; i < 9; ++i) {
      em[i] = cociente(medio[i], ensayos);
      emc[i] = std::sqrt(std::max(0.0, cociente(cuadrado[i], ensayos)));
    }
  }
};

struct Recta {
  double r2 = 0.0, m = 0.0, y0 = 0.0;
};

// The least-squares line of field y against field x of the table's rows (weights field w), rows
// with -1000 left out. Fewer than two rows define no line: all 0.
Recta regresion_tabla(const std::string& nombre, int x, int y, int w, bool con_pesos) {
  // x, y and w are field numbers counted from 1. The table is read back from disk, so the writer
  // must have closed it first.
  TMatrizX xs, ys, ws;
  lee_columnas_filtradas_eod(ruta_analisis(nombre), "...", x, y, w, kSinDato, kSinDato, xs, ys, ws);
  Recta r;
  if (xs.longitud() < 2) return r;
  double R = 0.0;
  regresion_lineal_ponderada(xs, ys, ws, r.y0, r.m, R, con_pesos);
  r.r2 = R * R;
  return r;
}

std::string linea_recta(const Recta& r) {
  return num(r.r2, 8, 2) + num(r.m, 8, 2) + num(r.y0, 8, 2);
}

// The callback is optional and may be unset, so it is tested before the call.
void muestra_graficos(const EntradasTablas& e, bool mostrar) {
  if (mostrar && e.muestra_graficos) e.muestra_graficos();
}

// A ruler "(1) ... (n)": field 1 in 5 characters, then each field right-aligned in its width.
std::string regla(const std::vector<int>& anchos) {
  // Widths {5, 10} give "  (1)" followed by seven spaces and "(2)". From field 10 on the number
  // takes four characters, which is why the padding is worked out from the text; a label wider
  // than its field is written whole.
  std::string s;
  for (int i = 0; i < static_cast<int>(anchos.size()); ++i) {
    const std::string n = "(" + std::to_string(i + 1) + ")";
    s += std::string(std::max<int>(0, anchos[i] - static_cast<int>(n.size())), ' ') + n;
  }
  return s;
}

// ---------------------------------------------------------------------------------------------
// ModelosWm_c.DB and ModelosWm_c_Dif.DB

const char* const kReglaWmC =
    "  (1)     (2)    (3)          (4)          (5)           (6)         (7)           (8)      "
    "       (9)        (10)(11)      (12)      (13)     (14) ";

// Writes both variants of the table, which differ only in name, heading and the content of the
// model fields. Only steps above the cracking stress with a width over 0.05 mm become rows, and
// `filas` returns their number.
void escribe_wm_c(const EntradasTablas& e, int& filas, bool mostrar, bool diferencias) {
  const CoeficientesAjuste k = lee_coeficientes_ajuste(e);
  const Evaluador ev{k.modelo};
  const std::string nombre = diferencias ? "ModelosWm_c_Dif.DB" : "ModelosWm_c.DB";
  TArchivoTexto f;
  crea_tabla(f, nombre);
  if (diferencias)
    f.escribe_linea(
        "No. Ensayo|wm|wm EN1992-wm|wm MC90-wm|wm BS8110-wm|sm*Sigmas/Es|wm EHE-98-wm|"
        "wm Frosch-wm|wm 1a_Propuesta-wm|Pesos|TS|Windisch 09.2008|c|Adj. Windisch");
  else
    f.escribe_linea(
        "No. Ensayo|wm|wm/wm EN1992|wm/wm MC90|wm/wm BS8110|sm*Sigmas/Es|wm/wm EHE-98|"
        "wm/wm Frosch|wm/wm 1a_Propuesta|Pesos|TS|Windisch 09.2008|c|Adj. Windisch");
  f.escribe_linea(kReglaWmC);
  f.escribe_linea("...");
  filas = 0;
  recorre_ensayos(e, [&](const TEnsayoCrack& t) {
    const double ssr = t.SigmaSr;
    int nt = 0;
    for (int i = 0; i < pasos(t); ++i)
      if (tension_en_rango(e, t.Sigma[i]) && t.Wm[i] > 0.01 && t.Sigma[i] > ssr) ++nt;
    // The highest stress grows only with steps that pass the filter, so a step left out does not
    // affect the widths of later rows.
    double smax = 0.0;
    for (int i = 0; i < pasos(t); ++i) {
      const double s = t.Sigma[i], wm = t.Wm[i];
      if (!(tension_en_rango(e, s) && wm > 0.05 && s > ssr)) continue;
      smax = std::max(smax, s);
      // For a computed width of 0.24 and a measured one of 0.20 the field holds 0.04 as a
      // difference or 1.20 as a ratio, the model always being compared to the measurement.
      auto modelo = [&](int m) {
        const double w = ev.abertura(t, m, s, ssr, smax);
        return diferencias ? w - wm : cociente(w, wm);
      };
      // The order of these fields fixes the numbers used in the summary below: 2 is the measured
      // width, 10 the weight, 13 the cover and 14 the second proposal.
      std::string l = entero(t.NumeroEnsayo, 5) + "  " + num(wm, 8, 2);
      l += campo(modelo(kEN1992)) + campo(modelo(kMC90)) + campo(modelo(kBS8110));
      // The first of these fields multiplies the steel strain by one fixed spacing for all tests:
      // at 200 MPa the strain is 0.001 and the field 0.20 mm.
      l += campo(s / kEs * 199.27) + campo(modelo(kMC78)) + campo(modelo(kFrosch));
      // nt cannot be 0 here, because a step that becomes a row also meets the looser width limit
      // of the count. The last field stays above 0.4 since s exceeds ssr: with ssr 100 and s 200
      // it is 0.7.
      l += campo(modelo(kProp1)) + campo(1.0 / nt, 8, 3) + campo(1.0 - 0.6 * ssr / s);
      l += campo(modelo(kWindisch)) + campo(recubrimiento_mayor(t)) + campo(modelo(kProp2));
      f.escribe_linea(l);
      ++filas;
    }
  });
  f.escribe_linea("EOD");
  f.cierra();

  struct Resumen {
    const char* etiqueta;
    int campo;
  };
  constexpr Resumen kResumen[] = {
      {"EN1992", 3}, {"MC90", 4},   {"BS8110", 5},  {"MeanVal", 6},
      {"MC78", 7},   {"Frosch", 8}, {"1a_Prop", 9}, {"Windisch 09.2008", 12}};
  // All lines are computed before the file is reopened, because each regression reads the same
  // file that the summary is then appended to. The fit is of each model field against the cover,
  // with field 10 as weight.
  std::vector<std::string> lineas;
  for (const Resumen& r : kResumen)
    lineas.push_back(etiqueta(r.etiqueta, 16) +
                     linea_recta(regresion_tabla(nombre, 13, r.campo, 10, true)));
  abre_para_resumen(f, nombre);
  f.escribe_linea();
  f.escribe_linea("[Modelo|R*R|m|y0 [mm]");
  for (const std::string& l : lineas) f.escribe_linea(l);
  f.cierra();
  muestra_graficos(e, mostrar);
}

}  // namespace

// Besides returning the coefficients it sets the global ColumnaSeparacionEnsayo, so the table
// routines that call it also change which field counts as experimental spacing.
CoeficientesAjuste lee_coeficientes_ajuste(const EntradasTablas& e) {
  CoeficientesAjuste k;
  // The order must match the texts of ajuste_propuesto: cover, bar spacing, fi/rho, constant,
  // diameter.
  double* destinos[] = {&k.modelo.kc, &k.modelo.ks, &k.modelo.krho, &k.modelo.k0, &k.modelo.kfi};
  for (int i = 0; i < 5; ++i) {
    double v = 0.0;
    // A text that is not a number leaves the default in place, for example 2.0 for kc or 0.1 for
    // krho.
    if (convierte_real(recorta(e.ajuste_propuesto[i]), v)) *destinos[i] = v;
  }
  k.modelo.Gradiente = e.gradiente;
  k.modelo.GradienteRecubrimiento = e.gradiente_recubrimiento;
  k.modelo.DiferenteFT = e.diferente_ft;
  k.SeparacionMedida = e.separacion_medida;
  ColumnaSeparacionEnsayo = e.separacion_medida ? 12 : 4;
  return k;
}

// Both limits are included. If either text is not a number no stress is in range, and the tables
// come out with headings but no rows.
bool tension_en_rango(const EntradasTablas& e, double sigma) {
  double minimo = 0.0, maximo = 0.0;
  if (!convierte_real(recorta(e.tension_minima), minimo)) return false;
  if (!convierte_real(recorta(e.tension_maxima), maximo)) return false;
  return minimo <= sigma && sigma <= maximo;
}

void escribe_modelos_wm_c(const EntradasTablas& e, int& filas, bool muestra) {
  escribe_wm_c(e, filas, muestra, false);
}

void escribe_modelos_wm_c_dif(const EntradasTablas& e, int& filas, bool muestra) {
  escribe_wm_c(e, filas, muestra, true);
}

// ---------------------------------------------------------------------------------------------
// ModelosWm.DB

void escribe_modelos_wm(const EntradasTablas& e, int& filas, ErroresModelos& ErrorMedio,
                        ErroresModelos& ErrorMedioCuadratico, bool muestra) {
  // Unlike the tables against cover, this one also keeps steps below the cracking stress, and its
  // model fields hold the computed widths themselves.
  const CoeficientesAjuste k = lee_coeficientes_ajuste(e);
  const Evaluador ev{k.modelo};
  const std::string nombre = "ModelosWm.DB";
  TArchivoTexto f;
  crea_tabla(f, nombre);
  f.escribe_linea(
      "No. Ensayo|wm|wm EN1992|wm MC90|wm BS8110|sm*Sigmas/Es|wm EHE-98|wm Frosch|"
      "wm 1a_Propuesta|Pesos|TS|Windisch 09.2008|Windisch Adj.");
  f.escribe_linea(
      "  (1)      (2)    (3)     (4)       (5)        (6)        (7)         (8)         (9)      "
      " (10) (11)     (12)            (13) ");
  f.escribe_linea("...");
  filas = 0;
  AcumuladorErrores errores;
  recorre_ensayos(e, [&](const TEnsayoCrack& t) {
    const double ssr = t.SigmaSr;
    // Counts with the same condition that selects the rows, so the weights 1/nt of a test add up
    // to 1 and nt is also the right divisor for its errors.
    int nt = 0;
    for (int i = 0; i < pasos(t); ++i)
      if (tension_en_rango(e, t.Sigma[i]) && t.Wm[i] > 0.01) ++nt;
    double smax = 0.0;
    for (int i = 0; i < pasos(t); ++i) {
      const double s = t.Sigma[i], wm = t.Wm[i];
      if (!(tension_en_rango(e, s) && wm > 0.01)) continue;
      smax = std::max(smax, s);
      ErroresModelos w{};
      for (int m = 0; m < 9; ++m) {
        w[m] = ev.abertura(t, m, s, ssr, smax);
        // The error is measured minus computed, so a positive mean says that the model
        // underestimates the width.
        errores.anade(m, wm - w[m]);
      }
      // Below the cracking stress the factor is held at 0.4, the value the formula reaches at s =
      // ssr. With ssr 150 and s 100 the formula alone would give 0.1.
      const double ts = ssr > s ? 0.4 : 1.0 - 0.6 * ssr / s;
      std::string l = entero(t.NumeroEnsayo, 5) + "  " + num(wm, 8, 2);
      l += campo(w[kEN1992]) + campo(w[kMC90]) + campo(w[kBS8110]) + campo(s / kEs * 199.27);
      l += campo(w[kMC78]) + campo(w[kFrosch]) + campo(w[kProp1]) + campo(1.0 / nt, 8, 3);
      l += campo(ts) + campo(w[kWindisch]) + campo(w[kProp2]);
      f.escribe_linea(l);
      ++filas;
    }
    errores.cierra_ensayo(nt);
  });
  // Must run before the summary, which prints these two arrays.
  errores.termina(ErrorMedio, ErrorMedioCuadratico);
  f.escribe_linea("EOD");
  f.cierra();

  struct Resumen {
    const char* etiqueta;
    int modelo, campo;
  };
  // `modelo` indexes the error arrays and `campo` the table; the two orders differ, as MC78 is
  // model 3 but field 7. The regression sets each model field against the measured width, so a
  // perfect model would give R*R 1, m 1 and y0 0.
  constexpr Resumen kResumen[] = {{"EN1992", kEN1992, 3},
                                  {"MC90", kMC90, 4},
                                  {"BS8110", kBS8110, 5},
                                  {"MeanVal", kMedia, 6},
                                  {"MC78", kMC78, 7},
                                  {"Frosch", kFrosch, 8},
                                  {"1a_Prop", kProp1, 9},
                                  {"Windisch 09.2008", kWindisch, 12},
                                  {"Windisch Adjust.", kProp2, 13}};
  std::vector<std::string> lineas;
  for (const Resumen& r : kResumen)
    lineas.push_back(etiqueta(r.etiqueta, 16) + num(ErrorMedio[r.modelo], 8, 2) +
                     num(ErrorMedioCuadratico[r.modelo], 8, 2) +
                     linea_recta(regresion_tabla(nombre, 2, r.campo, 10, true)));
  abre_para_resumen(f, nombre);
  f.escribe_linea();
  f.escribe_linea("[Modelo|ErrorMedio|ErrorMedioCuadratico mm]|R*R|m|y0 [mm]");
  for (const std::string& l : lineas) f.escribe_linea(l);
  f.cierra();
  muestra_graficos(e, muestra);
}

// ---------------------------------------------------------------------------------------------
// ModelosSm.DB and SeparacionMedida.DB

void escribe_modelos_sm(const EntradasTablas& e, int& filas, ErroresModelos& ErrorMedio,
                        ErroresModelos& ErrorMedioCuadratico, bool muestra,
                        bool solo_escalon_referencia) {
  // Each test is passed through twice: first to settle its experimental spacing, then to write the
  // rows that repeat it. SeparacionMedida.DB is written alongside with one line per test.
  const CoeficientesAjuste k = lee_coeficientes_ajuste(e);
  const Evaluador ev{k.modelo};
  const std::string nombre = "ModelosSm.DB";
  TArchivoTexto f, g;
  crea_tabla(f, nombre);
  f.escribe_linea(
      "No. Ensayo|Esxwm/sigma|TS: (1-0.6*(sigmasr/sigmas)|Esxwm/sigma/TS Min|sm EN1992|sm MC90|"
      "BS8110_acr|sm EHE/MC78|sm Frosch (ACI-99)|Mean Value|AjusteNuevo1|SepMedMin [mm]|"
      "Windisch (09.2008)|sm Windisch Adjusted");
  f.escribe_linea(regla({5, 10, 10, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9}));
  f.escribe_linea("...");
  crea_tabla(g, "SeparacionMedida.DB");
  g.escribe_linea("No. Ensayo|SepMedMin [mm]");
  g.escribe_linea(".");
  filas = 0;
  AcumuladorErrores errores;
  recorre_ensayos(e, [&](const TEnsayoCrack& t) {
    const double ssr = t.SigmaSr;
    const int n = pasos(t);
    // The reference step is the last one with positive stress and width, chosen without regard to
    // the stress range. If it then fails the row filter the test gets no row; -1 matches no step.
    int referencia = -1;
    if (solo_escalon_referencia)
      for (int i = 0; i < n; ++i)
        if (t.Sigma[i] > 0.0 && t.Wm[i] > 0.0) referencia = i;

    int nt = 0;
    double smax = 0.0, s_mejor = 0.0;
    double e_min = kSinSeparacion, s_min = kSinSeparacion;
    bool hay = false;
    // Reads smax by reference, so smax has to be raised to the current step before each call.
    // Dividing by the highest stress keeps the factor of the peak on later, lower steps: with ssr
    // 100 and a peak of 250, a step at 200 gets 0.76 instead of 0.70.
    auto ts = [&](double s) { return ssr > s ? 0.4 : 1.0 - 0.6 * ssr / smax; };
    for (int i = 0; i < n; ++i) {
      const double s = t.Sigma[i], wm = t.Wm[i];
      if (!(tension_en_rango(e, s) && wm > 0.01)) continue;
      ++nt;
      smax = std::max(smax, s);
      // Spacing that would explain the measured width: 0.2 mm at 250 MPa gives 160 mm, and divided
      // by a factor of 0.76 it is 210.5 mm.
      const double est = cociente(cociente(kEs * wm, s), ts(s));
      // Despite their names, e_min and s_min are not minima but the estimated and the measured
      // spacing at the step of highest stress with a positive estimate. On equal stresses the
      // first step stays.
      if (est > 0.0 && (!hay || s > s_mejor)) {
        hay = true;
        s_mejor = s;
        e_min = est;
        s_min = t.Sm[i];
      }
    }

    const double x = ProfundidadFibraNeutra(t, 1.0);
    const double acr = DistanciaAcr(t);
    const double cmin = std::min(t.cInf, t.cLat);
    // Example: acr 60, smaller cover 30 and h - x 200 give 180 / 1.3 = 138.5 mm. With acr equal to
    // the cover the result is 3 acr.
    const double s_acr = cociente(3.0 * acr, 1.0 + 2.0 * cociente(acr - cmin, t.h - x));
    ErroresModelos sep{};
    // The model spacing depends on the test and not on the load step, so it is computed once and
    // repeated in each row.
    for (int m = 0; m < 9; ++m) sep[m] = ev.separacion(t, m);
    const double experimental = k.SeparacionMedida ? s_min : e_min;
    for (int i = 0; i < n; ++i) {
      const double s = t.Sigma[i], wm = t.Wm[i];
      // A step without stress gives 0 here and is dropped by the a > 0 test below.
      const double a = cociente(kEs * wm, s);
      if (!(tension_en_rango(e, s) && wm > 0.01 && a > 0.0)) continue;
      if (solo_escalon_referencia && i != referencia) continue;
      smax = std::max(smax, s);
      std::string l = entero(t.NumeroEnsayo, 5) + "  " + num(a, 8, 2) + "  " + num(ts(s), 8, 2);
      l += campo(e_min) + campo(sep[kEN1992]) + campo(sep[kMC90]) + campo(s_acr);
      l += campo(sep[kMC78]) + campo(sep[kFrosch]) + campo(sep[kMedia]) + campo(sep[kProp1]);
      l += campo(s_min) + campo(sep[kWindisch]) + campo(sep[kProp2]);
      f.escribe_linea(l);
      ++filas;
      for (int m = 0; m < 9; ++m) errores.anade(m, experimental - sep[m]);
    }
    // With the reference step alone there is at most one row, hence the divisor 1. Otherwise the
    // same difference was added once per row and the division brings it back to a single value per
    // test.
    errores.cierra_ensayo(solo_escalon_referencia ? 1 : nt);
    // Written for every test, even one without rows; the start value 1e20 then shows that no step
    // qualified.
    g.escribe_linea(entero(t.NumeroEnsayo, 5) + campo(s_min));
  });
  errores.termina(ErrorMedio, ErrorMedioCuadratico);
  f.escribe_linea("EOD");
  f.cierra();
  g.cierra();

  constexpr const char* kEtiquetas[] = {"EN1992",  "MC90",    "BS8110",     "MC78",    "Frosch",
                                        "MeanVal", "1a_Prop", "Wind 09.08", "Wind Adj"};
  // Fields of the nine models in the order of the error arrays. Field 12 is skipped because it
  // holds the measured spacing.
  constexpr int kCampos[] = {5, 6, 7, 8, 9, 10, 11, 13, 14};
  // The experimental spacing chosen by the user is the x of the regression. It is also passed as
  // weight field merely to fill the argument, since this fit is made without weights.
  const int cx = k.SeparacionMedida ? 12 : 4;
  std::vector<std::string> lineas;
  for (int m = 0; m < 9; ++m)
    lineas.push_back(etiqueta(kEtiquetas[m], 10) + num(ErrorMedio[m], 8, 2) +
                     num(ErrorMedioCuadratico[m], 8, 2) +
                     linea_recta(regresion_tabla(nombre, cx, kCampos[m], cx, false)));
  abre_para_resumen(f, nombre);
  f.escribe_linea();
  f.escribe_linea("[Modelo|ErrorMedio|ErrorMedioCuadratico [mm]|R*R|m|y0 [mm]");
  for (const std::string& l : lineas) f.escribe_linea(l);
  f.cierra();
  muestra_graficos(e, muestra);
}

// ---------------------------------------------------------------------------------------------
// Analisis1.DB, Sep-c-fi_rhoeff.DB and the sample statistics

namespace {

// Running extremes and sum of one quantity over the rows.
struct Rango {
  // The starts are crossed, the minimum high and the maximum low, so that the first value added
  // replaces both: from 9999 and -9999 a cover of 35 gives 35 and 35. Without values the starts
  // remain.
  double minimo, maximo, suma = 0.0;
  Rango(double inicio_min, double inicio_max) : minimo(inicio_min), maximo(inicio_max) {}
  void anade(double v) {
    minimo = std::min(minimo, v);
    maximo = std::max(maximo, v);
    suma += v;
  }
};

}  // namespace

void escribe_tabla_analisis_fisuras(const EntradasTablas& e, int& filas) {
  TArchivoTexto f, g;
  crea_tabla(f, "Analisis1.DB");
  f.escribe_linea(
      "No. Ensayo|Esxwm/sigma/TS-Min|c|acr|ds/rho,eff|f(acr-BS8110)|ds|2c+0.25*k1*k2*ds/rho,eff|"
      "1/As|1/rho,eff|sm|wm|wmax|fcm|1/sqrt(rhoeff)|f(acr-BS8110)+20ds|rhoeffx1000|"
      "rhoeffBigajx1000|ds^(3/2)/rho,eff/c^0.5|ds^(5/7)/rho,eff^(3/7)|(ds/rho,eff)^0.5|"
      "c^2 [mm,mm2,MPa]|rhoeff,Eckfeldtx1000|ds/rho,effEckfeldt/2/kbLim|Ac,eff/nBarras|TS|"
      "Esxwm/sigma|(ds/rho,eff)/c|SigmaS|rhoeffMC78x1000|SepBarras [mm]|Esxwm/sigma/TS]|sm-min|"
      "Pesos|sm*SigmaS/TS/Es-w/|(sm*SigmaS/TS/Es-w)/w|Exp. TS=w/SigmaS*Es/Smeas|"
      "1-0.6*SigmaSr/SigmaS|1-(SigmaSr/SigmaS)^2|sigmasr|sigmaMaxAnt");
  std::vector<int> anchos(39, 9);
  anchos[0] = 5;
  anchos[1] = anchos[2] = 10;
  // The ninth field is wider because 1/As is written with 12 characters and six decimals.
  anchos[8] = 13;
  f.escribe_linea(regla(anchos));
  f.escribe_linea("..");
  crea_tabla(g, "Sep-c-fi_rhoeff.DB");
  g.escribe_linea("No. Ensayo|SepMedMin [mm]|SepAproxMin [mm]|c max [mm]|fi/rho [mm]");
  g.escribe_linea(".");

  filas = 0;
  int ensayos = 0;
  Rango rc(9999.0, -9999.0), rfr(1e10, -1e10), rest(1e10, -1e10), rs(9999.0, -9999.0);
  double suma_ts = 0.0;
  recorre_ensayos(e, [&](const TEnsayoCrack& t) {
    ++ensayos;
    const double ssr = t.SigmaSr;
    const int n = pasos(t);
    // The experimental spacing: at the step of highest stress with a positive estimate.
    double smax = 0.0, s_mejor = 0.0, e_min = kSinSeparacion, s_min = kSinSeparacion;
    bool hay = false;
    for (int i = 0; i < n; ++i) {
      const double s = t.Sigma[i];
      if (!tension_en_rango(e, s)) continue;
      smax = std::max(smax, s);
      const double ts = ssr >= s ? 0.4 : 1.0 - 0.6 * ssr / smax;
      const double est = cociente(cociente(kEs * t.Wm[i], s), ts);
      // Same choice as in the spacing table, except that no minimum width is asked for beyond a
      // positive estimate.
      if (est > 0.0 && (!hay || s > s_mejor)) {
        hay = true;
        s_mejor = s;
        e_min = est;
        s_min = t.Sm[i];
      }
    }
    const bool flexion = t.TipoEnsayo == 'F' || t.TipoEnsayo == 'f';
    // The strain distribution factor of EN 1992: 0.5 in bending, 1.0 in pure tension.
    const double k2 = flexion ? 0.5 : 1.0;
    const char adh = t.LineaAdherencia.empty() ? ' ' : t.LineaAdherencia[0];
    const double k1 = adh == 'L' || adh == 'l' ? 1.6 : 0.8;
    const double fi = t.fi;
    // Distance between bar centres: b 300, side cover 30, diameter 20 and three bars give (300 -
    // 60 - 20) / 2 = 110 mm. A single bar has no spacing and gets 0.
    const double sbar = t.nBarrasCapa > 1 ? (t.b - 2.0 * t.cLat - fi) / (t.nBarrasCapa - 1) : 0.0;
    const double c = recubrimiento_mayor(t);
    const double acr = DistanciaAcr(t);
    const CuantiaEficaz ec2 = CuantiaEficazEC2(t);
    const double rho = ec2.cuantia;
    const double fr = cociente(fi, rho);
    const double sbs = SeparacionFisuras(t, "BS8110");
    const bool rect = t.TipoSeccion == 'R' || t.TipoSeccion == 'r';
    const double rho_e = CuantiaEficazEckfeldt(t);
    const double sm_ultimo = n > 0 ? t.Sm[n - 1] : 0.0;
    // Divides by all load steps of the test, including those that do not become rows.
    const double peso = cociente(1.0, n);

    // A second running maximum, started again from 0, that counts only the steps written as rows.
    double smax_filas = 0.0;
    for (int i = 0; i < n; ++i) {
      const double s = t.Sigma[i], wm = t.Wm[i];
      const double a = cociente(kEs * wm, s);
      // Whatever passes here also had a positive estimate in the first pass, so a written row
      // never carries the 1e20 start value in e_min.
      if (!(tension_en_rango(e, s) && s > ssr && a > 0.0 && wm > 0.04)) continue;
      smax_filas = std::max(smax_filas, s);
      const double ts = ssr > s ? 0.4 : 1.0 - 0.6 * ssr / smax_filas;
      const double est = cociente(a, ts);
      // Width predicted from the measured spacing and the steel strain, less the measured width:
      // 200 mm at 250 MPa gives 0.25, and against 0.20 measured the difference is 0.05 mm.
      const double dif = s_min * s / kEs - wm;
      std::string l = entero(t.NumeroEnsayo, 5) + "  " + num(e_min, 8, 2) + "  " + num(c, 8, 2);
      // The last field is twice the cover plus a bond term: with c 30, k1 0.8, k2 0.5 and fi/rho
      // 400 it is 60 + 40 = 100 mm.
      l += campo(acr) + campo(fr) + campo(sbs) + campo(fi) + campo(2.0 * c + 0.25 * k1 * k2 * fr);
      l += campo(cociente(1.0, AreaAcero(t)), 12, 6) + campo(cociente(1.0, rho)) + campo(sm_ultimo);
      l += campo(wm) + campo(t.Wmax[i]) + campo(t.fcm) + campo(cociente(1.0, std::sqrt(rho)));
      l += campo(sbs + 20.0 * fi) + campo(1000.0 * rho);
      // The Bigaj ratio is evaluated for rectangular sections only; the others get 0 so that the
      // field count stays the same.
      l += campo(rect ? 1000.0 * CuantiaEficazBigaj(t) : 0.0);
      l += campo(cociente(cociente(std::pow(fi, 1.5), rho), std::sqrt(c)));
      l += campo(cociente(std::pow(fi, 5.0 / 7.0), std::pow(rho, 3.0 / 7.0)));
      l += campo(std::sqrt(std::max(0.0, fr))) + campo(c * c) + campo(rho_e);
      l += campo(cociente(cociente(fi, rho_e) / 2.0, KbLim(t)));
      l += campo(cociente(ec2.area, t.nBarras)) + campo(ts) + campo(a) +
           campo(cociente(fr, c), 8, 5);
      l += campo(s) + campo(1000.0 * CuantiaEficazMC78(t).cuantia) + campo(sbar) + campo(est);
      l += campo(s_min) + campo(peso, 8, 3) + campo(dif, 8, 3) + campo(cociente(dif, wm), 8, 3);
      l += campo(cociente(wm / s * kEs, s_min), 8, 3);
      l += campo(1.0 - 0.6 * ssr / smax_filas) + campo(1.0 - std::pow(ssr / smax_filas, 2.0));
      l += campo(ssr) + campo(smax_filas);
      f.escribe_linea(l);
      ++filas;
      rc.anade(c);
      rfr.anade(fr);
      rest.anade(est);
      rs.anade(s);
      suma_ts += ts;
    }
    g.escribe_linea(entero(t.NumeroEnsayo, 5) + campo(s_min) + campo(e_min) + campo(c) + campo(fr));
  });
  f.escribe_linea("EOD");
  f.escribe_linea();
  f.escribe_linea("[DATOS DE LA MUESTRA]");
  // Differences of extremes that no row has set would only subtract the start values: 0.
  auto amplitud = [&](const Rango& r) { return filas > 0 ? r.maximo - r.minimo : 0.0; };
  auto v = [](double x, int d = 0) { return formatea_fijo(x, d); };
  f.escribe_linea("N\u00BA de Ensayos = " + std::to_string(ensayos));
  f.escribe_linea("N\u00BA de datos = " + std::to_string(filas));
  f.escribe_linea("N\u00BA de Datos por Ensayo = " + v(cociente(filas, ensayos), 2));
  f.escribe_linea("cmin [mm] = " + v(rc.minimo));
  f.escribe_linea("cmax [mm] = " + v(rc.maximo));
  f.escribe_linea("cmax-cmin [mm] = " + v(amplitud(rc)));
  f.escribe_linea("cMedia [mm] = " + v(cociente(rc.suma, filas)));
  f.escribe_linea("ds/rho,eff min [mm] = " + v(rfr.minimo));
  f.escribe_linea("ds/rho,eff max [mm] = " + v(rfr.maximo));
  f.escribe_linea("ds/rho,eff max-ds/rho,eff min [mm] = " + v(amplitud(rfr)));
  f.escribe_linea("ds/rho,eff Media [mm] = " + v(cociente(rfr.suma, filas)));
  f.escribe_linea("smEst min [mm] = " + v(rest.minimo));
  f.escribe_linea("smEst max [mm] = " + v(rest.maximo));
  f.escribe_linea("smEst max-smEstMin[mm] = " + v(amplitud(rest)));
  f.escribe_linea("smEst Media [mm] = " + v(cociente(rest.suma, filas)));
  f.escribe_linea("TS medio = " + v(cociente(suma_ts, filas), 2));
  f.escribe_linea("SigmaMax [MPa] = " + v(rs.maximo));
  f.escribe_linea("SigmaMin [MPa] = " + v(rs.minimo));
  f.escribe_linea("SigmaMax-SigmaMin [MPa] = " + v(amplitud(rs)));
  if (e.muestra_graficos) e.muestra_graficos();
  f.cierra();
  g.cierra();
  // These two callbacks are optional as well, and they run after both files are closed.
  if (e.ajusta_fuentes_grafico) e.ajusta_fuentes_grafico(16, 12, 11, 10);
  if (e.borra_pie_grafico) e.borra_pie_grafico();
}

// ---------------------------------------------------------------------------------------------
// Analisis2.DB

void escribe_tabla_analisis2(const EntradasTablas& e) {
  TArchivoTexto f;
  crea_tabla(f, "Analisis2.DB");
  f.escribe_linea("[No. Ensayo - sigmas - wm  - c - fi/rhoeff MPa,mm - Pesos]");
  f.escribe_linea("..");
  recorre_ensayos(e, [&](const TEnsayoCrack& t) {
    const int n = pasos(t);
    const double c = recubrimiento_mayor(t);
    const double fr = cociente(t.fi, CuantiaEficazEC2(t).cuantia);
    for (int i = 0; i < n; ++i) {
      const double s = t.Sigma[i], wm = t.Wm[i];
      // Steps below the cracking stress are kept here. Since the width must exceed 0.04 mm, the
      // quotient test only drops steps whose stress is not positive.
      if (!(tension_en_rango(e, s) && cociente(kEs * wm, s) > 0.0 && wm > 0.04)) continue;
      f.escribe_linea(std::to_string(t.NumeroEnsayo) + "  " + num(wm, 8, 2) + campo(s) + campo(c) +
                      campo(fr) + campo(cociente(1.0, n), 8, 3));
    }
  });
  f.cierra();
}

// ---------------------------------------------------------------------------------------------
// ArmaduraMin.EHE

void crea_tabla_armadura_minima(TArchivoTexto& f) {
  // Leaves the file open: escribe_armadura_minima adds one line per test to it, and closing it is
  // up to the caller.
  crea_tabla(f, "ArmaduraMin.EHE");
  f.escribe_linea("No. Ensayo|Ah[cm2]|ycdg[cm]|Ih[cm4]*1e8|Amin[cm2]|Adisp[cm2]|ok|Autor");
  f.escribe_linea("..");
}

bool escribe_armadura_minima(TArchivoTexto& f, const TEnsayoCrack& t) {
  // From here on lengths are in metres and areas in m2. Four 16 mm bars in one layer give 8.04e-4
  // m2, printed as 8.04 cm2.
  const double as = t.nBarras * t.nCapas * std::numbers::pi * std::pow(t.fi / 1000.0, 2) / 4.0;
  TSeccion seccion;
  // The section is built as a rectangle of b by h whatever the section kind of the test.
  seccion.CreaRectangularArmada(false, "", t.b / 1000.0, t.h / 1000.0, t.d / 1000.0, as, t.fcm,
                                500.0, 1.0, 1.0, 0.0);
  for (int i = 1; i <= kMaxPartes; ++i) seccion.datos.partes[i].inactiva = false;
  const double ag = seccion.CalculaArea();
  const double inercia = seccion.CalculaInerciaY();
  const double yg = seccion.CalculaZg(0.0, 0.0, 0.0);
  const bool flexion = t.TipoEnsayo == 'F' || t.TipoEnsayo == 'f';
  // fcm - 8 is the characteristic strength in MPa. The cracking force in kN is divided by 50
  // kN/cm2, multiplied by 1.15 and brought from cm2 to m2. In tension, 0.09 m2 with fcm 38 gives
  // 360 kN, 8.28 cm2 and so 8.28e-4 m2. In bending, the section modulus inercia / yg over the
  // depth replaces the area; the inner factor 1000 converts t.h from mm.
  const double amin = flexion
                          ? (t.fcm - 8.0) * 0.25 / 1.5 * 1000.0 *
                                cociente(cociente(inercia, yg), t.h) * 1000.0 / 50.0 * 1.15 / 1e4
                          : ag * 0.2 * (t.fcm - 8.0) * 1000.0 / 1.5 / 50.0 * 1.15 / 1e4;
  const bool cumple = as >= amin;
  // Areas are scaled to cm2 and the inertia to cm4. Both verdicts take three characters, which
  // keeps the authors' column aligned.
  f.escribe_linea(entero(t.NumeroEnsayo, 5) + campo(ag * 1e4, 10, 0) + campo(yg * 100.0, 10, 2) +
                  campo(inercia * 1e8, 10, 0) + campo(amin * 1e4, 10, 2) + campo(as * 1e4, 10, 2) +
                  (cumple ? " ok" : "  !") + " " + t.Autores);
  return cumple;
}

}  // namespace cracks
