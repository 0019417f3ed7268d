// Model fit, batch fit, copies and the test page of the test selection window.
//
// The fit (ToolButton1Click) adjusts the coefficients of the first proposal's spacing
//   s = k_c * c * kc + k_s * s_b + k_3 * X3 + k_0 + k_fi * fi
// to the tests of the right-hand list by linear least squares (normal equations), one equation a
// test, one unknown a checked term of CheckListBox2; the unchecked terms keep the coefficient of
// their row of "Ajuste Propuesto" and go to the right-hand side. It then evaluates the proposal
// against the spacings of "ModelosSm.DB" and the widths of "ModelosWm.DB".
//
// Grids of the page (value column, rows from 1): rows 1 to 5 the coefficients of c, s_b, X3, the
// constant and fi; rows 6 to 11 m, y0, R^2, mean error, standard deviation of the error and
// root-mean-square error of the model (spacing y) against the measured spacing x. Values in fixed
// notation with 3 decimals. A value that cannot be given is shown as -1000.000, the mark the batch
// file uses for a cell that holds no number.
//
// Units: mm and MPa; Es = 200000 MPa.

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/errores.hpp"
#include "common/lectura_numeros.hpp"
#include "common/matriz.hpp"
#include "common/numericos.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/tablas_columnas.hpp"
#include "cracks/lectura_ensayos.hpp"
#include "cracks/modelos_crack.hpp"
#include "cracks/ventana_fisuras.hpp"
#include "ui/servicios.hpp"

namespace cracks {

namespace {

constexpr double kEsAjuste = 200000.0;
// What a cell shows, and the batch file writes, for a value that cannot be given.
constexpr double kSinValor = -1000.0;
constexpr int kTerminos = 5;          // c, s, X3, constant, fi
constexpr int kTerminoConstante = 3;  // index of the constant term (row 4)
constexpr int kFilasAjuste = 11;
constexpr int kFilasErroresWm = 6;
constexpr int kMaximoGrupos = 80;
constexpr int kAnchoEtiquetaLote = 10;
const std::string kArchivoLotes = "AjustePorLotes.ANA";

std::string tres_decimales(double x) { return formatea_fijo(x, 3); }

std::string ruta_analisis_ajuste(const std::string& nombre) {
  return CarpetaBaseDatos + "Analisis\\" + nombre;
}

// The number in the value column of a grid row; false when the cell holds none.
bool valor_celda(const ui::ValueListEditor& g, int fila, double& valor) {
  bool ok = false;
  lee_real_flag(g.Cells(1, fila), valor, ok);
  return ok;
}

// The first blank-separated field of a text as an integer.
bool primer_entero(std::string_view texto, int& n) {
  bool ok = false;
  lee_entero_flag(texto, n, ok);
  return ok;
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

// What the fit reads from the page.
struct OpcionesAjuste {
  std::array<bool, kTerminos> marcados{};
  bool separacion_medida = false;
  bool gradiente = false;                // kg
  bool gradiente_recubrimiento = false;  // kc
  bool modelo1 = false;                  // X3 = fi/rho_eff; else the second model's term
};

// The five terms of a test (c with kc applied) and the factor kg of its width.
struct TerminosEnsayo {
  std::array<double, kTerminos> valor{};  // c*kc, s, X3, 1, fi
  double c = 0.0;                         // c without kc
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
    if (t.Sm.empty() || t.Sm.back() == kSinValor) return false;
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

// m, y0, R^2, mean error, standard deviation and root-mean-square error of y against x.
struct Evaluacion {
  std::array<double, 6> valor{};
};

Evaluacion evalua(std::span<const double> x, std::span<const double> y,
                  std::span<const double> pesos, bool usa_pesos) {
  std::vector<double> unos(x.size(), 1.0);
  const std::span<const double> w = usa_pesos ? pesos : std::span<const double>(unos);
  double y0 = 0.0, m = 0.0, r = 0.0, media = 0.0, desviacion = 0.0, cuadratica = 0.0;
  regresion_lineal_ponderada(x, y, w, y0, m, r, usa_pesos);
  calcula_errores_ponderados(x, y, w, media, desviacion, cuadratica);
  return {{m, y0, r * r, media, desviacion, cuadratica}};
}

void escribe_evaluacion(ui::ValueListEditor& g, int primera_fila, const Evaluacion& ev) {
  for (int i = 0; i < static_cast<int>(ev.valor.size()); ++i)
    g.SetCell(1, primera_fila + i, tres_decimales(ev.valor[i]));
}

void copia_filas_ajuste(const ui::ValueListEditor& origen, ui::ValueListEditor& destino) {
  for (int fila = 1; fila <= kFilasAjuste; ++fila) destino.SetCell(1, fila, origen.Cells(1, fila));
}

// Head of the batch file.
void crea_archivo_lotes() {
  crea_carpeta(CarpetaBaseDatos + "Analisis");
  resultado_es();
  TArchivoTexto f;
  crea_archivo(f, ruta_analisis_ajuste(kArchivoLotes));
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

// One group's line: the label, then rows 1 to 11 of "Ajuste Propuesto" and 1 to 6 of the width
// errors, each after a blank in 8 characters with 3 decimals.
void escribe_linea_ajuste_lotes(const std::string& etiqueta, const ui::ValueListEditor& ajuste,
                                const ui::ValueListEditor& errores_wm) {
  std::string linea = etiqueta;
  auto anade = [&](const ui::ValueListEditor& g, int fila) {
    double v = 0.0;
    if (!valor_celda(g, fila, v)) v = kSinValor;
    linea += " " + formatea_fijo(v, 3, 8);
  };
  for (int fila = 1; fila <= kFilasAjuste; ++fila) anade(ajuste, fila);
  for (int fila = 1; fila <= kFilasErroresWm; ++fila) anade(errores_wm, fila);
  TArchivoTexto f;
  abre_anadir(f, ruta_analisis_ajuste(kArchivoLotes));
  if (!f.abierto()) throw Detencion();
  f.escribe_linea(linea);
  f.cierra();
}

std::vector<std::string> parte(std::string_view texto, char separador) {
  std::vector<std::string> trozos;
  std::size_t inicio = 0;
  for (;;) {
    const std::size_t p = texto.find(separador, inicio);
    trozos.emplace_back(texto.substr(inicio, p == std::string_view::npos ? p : p - inicio));
    if (p == std::string_view::npos) return trozos;
    inicio = p + 1;
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The fit

namespace {

// Rewrites "ModelosSm.DB" (one row a test) with the coefficients now in the grid and evaluates
// the proposal's spacing (field 11) against the measured one (field 12 or 4), all rows weighing 1.
Evaluacion evalua_separaciones(const EntradasTablas& e) {
  int filas = 0;
  ErroresModelos medio{}, cuadratico{};
  escribe_modelos_sm(e, filas, medio, cuadratico, false, true);
  const int columna_x = e.separacion_medida ? 12 : 4;
  TMatrizX x, y, sobra;
  lee_columnas_hasta_eod(ruta_analisis_ajuste("ModelosSm.DB"), "...", columna_x, 11, 11, x, y,
                         sobra);
  return evalua(x, y, {}, false);
}

// Rewrites "ModelosWm.DB" and evaluates the proposal's width (field 9) against the measured one
// (field 2) with the weights of field 10, rows without data left out.
Evaluacion evalua_aberturas(const EntradasTablas& e) {
  int filas = 0;
  ErroresModelos medio{}, cuadratico{};
  escribe_modelos_wm(e, filas, medio, cuadratico, false);
  TMatrizX x, y, w;
  lee_columnas_filtradas_eod(ruta_analisis_ajuste("ModelosWm.DB"), "...", 2, 9, 10, kSinValor,
                             kSinValor, x, y, w);
  return evalua(x, y, w, true);
}

}  // namespace

void TDBFDataSelect::ToolButton1Click() {
  OpcionesAjuste o;
  for (int j = 0; j < kTerminos; ++j) o.marcados[j] = CheckListBox2->Checked(j);
  o.separacion_medida = CheckBox1->Checked;
  o.gradiente = CheckBox2->Checked;
  o.gradiente_recubrimiento = CheckBox3->Checked;
  o.modelo1 = RadioGroup1->ItemIndex == 0;

  const int p = static_cast<int>(std::count(o.marcados.begin(), o.marcados.end(), true));
  const int n = ListBox2->Items.Count();
  TMatriz A, b, x;
  dimensiona_matriz(A, n, p, 0.0);
  dimensiona_matriz(b, n, 1, 0.0);
  dimensiona_matriz(x, p, 1, 0.0);

  // Coefficients of the unchecked terms (a cell without a number adds nothing).
  std::array<double, kTerminos> fijo{};
  for (int j = 0; j < kTerminos; ++j)
    if (!o.marcados[j] && j != kTerminoConstante && !valor_celda(*ValueListEditor2, j + 1, fijo[j]))
      fijo[j] = 0.0;

  TEnsayoCrack t;
  for (int i = 0; i < n; ++i) {
    t.NumeroEnsayo = numero_ensayo_item(std::string_view(ListBox2->Items[i]).substr(0, 4));
    lee_ensayo_fisuracion(t, CarpetaBaseDatos);
    const TerminosEnsayo q = terminos_ensayo(t, o);
    double objetivo = 0.0;
    if (!separacion_objetivo(t, o, q.kg, objetivo)) continue;  // the row stays 0: no equation
    double F = 0.0;
    if (!o.marcados[0]) F += fijo[0] * q.c;
    for (int j : {1, 2, 4})
      if (!o.marcados[j]) F += fijo[j] * q.valor[j];
    int col = 0;
    for (int j = 0; j < kTerminos; ++j)
      if (o.marcados[j]) A.datos[i][col++] = q.valor[j];
    // The unchecked terms are part of the model with their coefficients, so they come off the
    // target also when it is the measured spacing.
    b.datos[i][0] = objetivo - F;
  }
  if (n >= 2 && p > 0) minimos_cuadrados_matriz(A, b, x);

  // Writes the fitted values divided by `divisor` into their rows; an unchecked constant is 0.
  auto escribe_coeficientes = [&](double divisor) {
    int col = 0;
    for (int j = 0; j < kTerminos; ++j) {
      if (o.marcados[j]) {
        const double v = x.datos[col++][0];
        ValueListEditor2->SetCell(1, j + 1,
                                  tres_decimales(divisor != 0.0 ? v / divisor : kSinValor));
      } else if (j == kTerminoConstante) {
        ValueListEditor2->SetCell(1, j + 1, tres_decimales(0.0));
      }
    }
  };

  escribe_coeficientes(1.0);
  Evaluacion ev = evalua_separaciones(entradas_tablas());
  escribe_evaluacion(*ValueListEditor2, 6, ev);
  copia_filas_ajuste(*ValueListEditor2, *ValueListEditor4);

  // Slope correction: the model scaled so that its line against the measurements has slope 1.
  escribe_coeficientes(ev.valor[0]);
  ev = evalua_separaciones(entradas_tablas());
  escribe_evaluacion(*ValueListEditor2, 6, ev);
  copia_filas_ajuste(*ValueListEditor2, *ValueListEditor3);

  // Intercept correction: the constant moved by -y0 (a constant that could not be given stays).
  double constante = 0.0;
  if (!valor_celda(*ValueListEditor2, kTerminoConstante + 1, constante)) constante = 0.0;
  if (constante != kSinValor)
    ValueListEditor2->SetCell(1, kTerminoConstante + 1, tres_decimales(constante - ev.valor[1]));
  ev = evalua_separaciones(entradas_tablas());
  escribe_evaluacion(*ValueListEditor2, 6, ev);

  escribe_evaluacion(*ValueListEditor5, 1, evalua_aberturas(entradas_tablas()));
}

// ---------------------------------------------------------------------------------------------
// The batch fit

void TDBFDataSelect::ToolButton3Click() {
  const std::string archivo = ruta_analisis_ajuste(kArchivoLotes);
  crea_archivo_lotes();
  std::vector<std::string> grupos = parte(LabeledEdit1->Text, ';');
  if (static_cast<int>(grupos.size()) > kMaximoGrupos) grupos.resize(kMaximoGrupos);
  int ajustados = 0;
  std::string en_curso;
  try {
    for (const std::string& grupo : grupos) {
      const std::vector<std::string> extremos = parte(grupo, '-');
      int primero = 0, ultimo = 0;
      if (extremos.size() < 2 || !primer_entero(extremos[0], primero) ||
          !primer_entero(extremos[1], ultimo))
        continue;
      std::string etiqueta = std::to_string(primero) + "-" + std::to_string(ultimo);
      en_curso = etiqueta;
      if (static_cast<int>(etiqueta.size()) < kAnchoEtiquetaLote)
        etiqueta.insert(0, kAnchoEtiquetaLote - etiqueta.size(), ' ');

      TabSheet1->Repaint();
      ListBox2->Clear();
      // Only numbers a list item can carry; a wider range would just search the list in vain.
      for (int k = std::max(primero, 0); k <= std::min(ultimo, kMaximoEnsayos); ++k)
        SeleccionaEnsayo(k);
      ToolButton1Click();
      escribe_linea_ajuste_lotes(etiqueta, *ValueListEditor2, *ValueListEditor5);
      ++ajustados;
    }
  } catch (const ErrorPeticion& e) {
    // The batch file is written whole or not at all.
    borra_fichero(archivo);
    std::string motivo = e.what();
    if (const auto* es = dynamic_cast<const ErrorES*>(&e))
      motivo = "error de E/S " + std::to_string(es->codigo()) + " en el fichero " +
               ruta_pantalla(es->archivo());
    else if (dynamic_cast<const Detencion*>(&e) != nullptr)
      motivo = "el programa se detuvo";
    muestra_mensaje("Ajuste por lotes detenido en el grupo " + en_curso + " (" + motivo +
                    "): no se ha escrito " + ruta_pantalla(archivo) + ".");
    throw Detencion();
  }
  RichEdit1->Lines.LoadFromFile(archivo);
  muestra_mensaje("Ajuste por lotes terminado: " + std::to_string(ajustados) + " de " +
                  std::to_string(grupos.size()) + " grupos escritos en " + ruta_pantalla(archivo) +
                  ".");
}

void TDBFDataSelect::SeleccionaEnsayo(int numero) {
  for (int i = 0; i < ListBox1->Items.Count(); ++i) {
    int n = 0;
    if (primer_entero(ListBox1->Items[i], n) && n == numero) {
      ListBox2->Items.Add(ListBox1->Items[i]);
      return;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Copies and the test page

void TDBFDataSelect::CopiaralPortapapeles1Click() {
  // The grid keeps no range selection of its own: the whole table of errors is copied.
  std::string texto;
  for (int fila = 1; fila < ValueListEditor5->RowCount(); ++fila) {
    for (int col = 0; col <= 1; ++col) texto += ValueListEditor5->Cells(col, fila) + " ";
    texto += '\r';
  }
  ui::servicios().copia_texto(texto);
}

void TDBFDataSelect::CopiaPortaPapelesDBF1Click() { ChartDBF1->CopyToClipboardMetafile(true); }

void TDBFDataSelect::ComboBox1Change() {
  const std::string& texto = ComboBox1->Text;
  int n = 0;
  if (!primer_entero(std::string_view(texto).substr(0, texto.find('-')), n)) return;
  const std::string archivo = archivo_ensayo(CarpetaBaseDatos, n);
  if (!RichEdit2->Lines.LoadFromFile(archivo)) throw ErrorES(2, archivo);
}

// ---------------------------------------------------------------------------------------------
// Handlers that do nothing

void TDBFDataSelect::ToolButton2Click() {}
void TDBFDataSelect::FormActivate() {}
void TDBFDataSelect::EswSigmaSvsAceff1Click() {}
void TDBFDataSelect::ExpTSwSigmaSEsSmeadured1Click() {}

}  // namespace cracks
