// Model fit, batch fit, copies and the test page of the test selection window.
//
// The fit (ToolButton1Click) reads its terms and options from the page, fits the checked terms of
// CheckListBox2 to the tests of the right-hand list (cracks/ajuste_separacion.hpp; the unchecked
// terms keep the coefficient of their row of "Ajuste Propuesto"), then evaluates the proposal
// against the spacings of "ModelosSm.DB" and the widths of "ModelosWm.DB" with the coefficients as
// the grid shows them. The coefficients held and the limits are typed numbers, each refused
// naming its row before any cell changes; the batch (ToolButton3Click) reads all its groups
// ("1-30;31-85") before it writes its file, and refuses a group that is not two test numbers.
//
// Grids of the page (value column, rows from 1): rows 1 to 5 the coefficients of c, s_b, X3, the
// constant and fi; rows 6 to 11 m, y0, R^2, mean error, standard deviation of the error and
// root-mean-square error of the model (spacing y) against the measured spacing x. Values in fixed
// notation with 3 decimals. A value that cannot be given is shown as -1000.000, the mark the batch
// file uses for a cell that holds no number.

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/archivos.hpp"
#include "common/errores.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "cracks/ajuste_separacion.hpp"
#include "cracks/lectura_ensayos.hpp"
#include "cracks/ventanas/ventana_fisuras.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/servicios.hpp"

namespace cracks {

namespace {

constexpr int kFilasAjuste = 11;
constexpr int kFilasErroresWm = 6;
constexpr int kMaximoGrupos = 80;
constexpr int kAnchoEtiquetaLote = 10;

std::string tres_decimales(double x) { return formatea_fijo(x, 3); }

// The number in the value column of a grid row; false when the cell holds none.
bool valor_celda(const ui::ValueListEditor& g, int fila, double& valor) {
  bool ok = false;
  lee_real_flag(g.Cells(1, fila), valor, ok);
  return ok;
}

// The first blank-separated field of a text as an integer (the number that starts a list item).
bool primer_entero(std::string_view texto, int& n) {
  bool ok = false;
  lee_entero_flag(texto, n, ok);
  return ok;
}

// The coefficient typed in row `fila` of the fit grid, named by its key; refused (the grid marked)
// when it is not a number.
double coeficiente_tecleado(ui::ValueListEditor& g, int fila) {
  return ui::lee_fila_lista(g, fila, ui::Admite::cualquiera());
}

void escribe_evaluacion(ui::ValueListEditor& g, int primera_fila, const EvaluacionAjuste& ev) {
  for (int i = 0; i < static_cast<int>(ev.valor.size()); ++i)
    g.SetCell(1, primera_fila + i, tres_decimales(ev.valor[i]));
}

void copia_filas_ajuste(const ui::ValueListEditor& origen, ui::ValueListEditor& destino) {
  for (int fila = 1; fila <= kFilasAjuste; ++fila) destino.SetCell(1, fila, origen.Cells(1, fila));
}

// The values of one group's line: rows 1 to 11 of "Ajuste Propuesto" and 1 to 6 of the width
// errors, a cell without a number as -1000.
std::vector<double> valores_linea_lotes(const ui::ValueListEditor& ajuste,
                                        const ui::ValueListEditor& errores_wm) {
  std::vector<double> valores;
  auto anade = [&](const ui::ValueListEditor& g, int fila) {
    double v = 0.0;
    if (!valor_celda(g, fila, v)) v = kSinValorAjuste;
    valores.push_back(v);
  };
  for (int fila = 1; fila <= kFilasAjuste; ++fila) anade(ajuste, fila);
  for (int fila = 1; fila <= kFilasErroresWm; ++fila) anade(errores_wm, fila);
  return valores;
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

// One group of the batch: the tests numbered from `primero` to `ultimo`.
struct GrupoLotes {
  int primero = 0;
  int ultimo = 0;
};

// The groups typed in the batch field ("1-30;31-85"): each "first-last", two whole test numbers
// from 0 to kMaximoEnsayos with the first not greater than the last, separated by ";" (a blank
// piece, such as after a final ";", is none), at least one and at most kMaximoGrupos. Anything
// else is refused naming the field and the group, before the batch writes anything.
std::vector<GrupoLotes> lee_grupos_lotes(ui::LabeledEdit& campo) {
  const std::string nombre = ui::nombre_campo(campo.EditLabel.Caption);
  const std::string admite =
      "admite grupos de ensayos \"primero-último\" separados por \";\" (hasta " +
      std::to_string(kMaximoGrupos) + "), cada número entero de 0 a " +
      std::to_string(kMaximoEnsayos) + " y el primero no mayor que el último.";
  const auto rechaza = [&](const std::string& que) {
    ui::rechaza_campo(campo, nombre, "El campo \"" + nombre + "\" " + que + ": " + admite);
  };
  const ui::Admite numero = ui::Admite::entero_entre(0, kMaximoEnsayos);
  std::vector<GrupoLotes> grupos;
  for (const std::string& trozo : parte(campo.Text, ';')) {
    if (recorta(trozo).empty()) continue;
    const std::vector<std::string> extremos = parte(trozo, '-');
    double a = 0, b = 0;
    if (extremos.size() != 2 ||
        ui::interpreta_campo(extremos[0], numero, a) != ui::LecturaCampo::Valida ||
        ui::interpreta_campo(extremos[1], numero, b) != ui::LecturaCampo::Valida || a > b)
      rechaza("no admite el grupo \"" + recorta(trozo) + "\"");
    grupos.push_back({static_cast<int>(a), static_cast<int>(b)});
  }
  if (grupos.empty()) rechaza("no tiene ningún grupo");
  if (static_cast<int>(grupos.size()) > kMaximoGrupos)
    rechaza("tiene " + std::to_string(grupos.size()) + " grupos");
  ui::desmarca_campo(campo);
  return grupos;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The fit

void TDBFDataSelect::ToolButton1Click() {
  OpcionesAjuste o;
  for (int j = 0; j < kTerminosAjuste; ++j) o.marcados[j] = CheckListBox2->Checked(j);
  o.separacion_medida = CheckBox1->Checked;
  o.gradiente = CheckBox2->Checked;
  o.gradiente_recubrimiento = CheckBox3->Checked;
  o.modelo1 = RadioGroup1->ItemIndex == 0;

  // The limits and coefficients the evaluations read, before the fit changes any cell; then the
  // coefficients of the unchecked terms, held in the fit.
  entradas_tablas();
  std::array<double, kTerminosAjuste> fijo{};
  for (int j = 0; j < kTerminosAjuste; ++j)
    if (!o.marcados[j] && j != kTerminoConstante)
      fijo[j] = coeficiente_tecleado(*ValueListEditor2, j + 1);
  const std::vector<double> x = ajusta_coeficientes_separacion(
      std::vector<std::string>(ListBox2->Items.begin(), ListBox2->Items.end()), o, fijo);

  // Writes the fitted values divided by `divisor` into their rows; an unchecked constant is 0.
  auto escribe_coeficientes = [&](double divisor) {
    std::size_t col = 0;
    for (int j = 0; j < kTerminosAjuste; ++j) {
      if (o.marcados[j]) {
        const double v = x[col++];
        ValueListEditor2->SetCell(1, j + 1,
                                  tres_decimales(divisor != 0.0 ? v / divisor : kSinValorAjuste));
      } else if (j == kTerminoConstante) {
        ValueListEditor2->SetCell(1, j + 1, tres_decimales(0.0));
      }
    }
  };

  escribe_coeficientes(1.0);
  EvaluacionAjuste ev = evalua_separaciones_ajuste(entradas_tablas());
  escribe_evaluacion(*ValueListEditor2, 6, ev);
  copia_filas_ajuste(*ValueListEditor2, *ValueListEditor4);

  // Slope correction: the model scaled so that its line against the measurements has slope 1.
  escribe_coeficientes(ev.valor[0]);
  ev = evalua_separaciones_ajuste(entradas_tablas());
  escribe_evaluacion(*ValueListEditor2, 6, ev);
  copia_filas_ajuste(*ValueListEditor2, *ValueListEditor3);

  // Intercept correction: the constant moved by -y0 (a constant that could not be given stays).
  double constante = 0.0;
  if (!valor_celda(*ValueListEditor2, kTerminoConstante + 1, constante)) constante = 0.0;
  if (constante != kSinValorAjuste)
    ValueListEditor2->SetCell(1, kTerminoConstante + 1, tres_decimales(constante - ev.valor[1]));
  ev = evalua_separaciones_ajuste(entradas_tablas());
  escribe_evaluacion(*ValueListEditor2, 6, ev);

  escribe_evaluacion(*ValueListEditor5, 1, evalua_aberturas_ajuste(entradas_tablas()));
}

// ---------------------------------------------------------------------------------------------
// The batch fit

void TDBFDataSelect::ToolButton3Click() {
  // Everything typed that the fits read, before the batch file is made.
  const std::vector<GrupoLotes> grupos = lee_grupos_lotes(*LabeledEdit1);
  entradas_tablas();
  for (int j = 0; j < kTerminosAjuste; ++j)
    if (!CheckListBox2->Checked(j) && j != kTerminoConstante)
      coeficiente_tecleado(*ValueListEditor2, j + 1);
  const std::string archivo = archivo_ajuste_lotes();
  crea_archivo_ajuste_lotes();
  int ajustados = 0;
  std::string en_curso;
  try {
    for (const GrupoLotes& grupo : grupos) {
      const int primero = grupo.primero, ultimo = grupo.ultimo;
      std::string etiqueta = std::to_string(primero) + "-" + std::to_string(ultimo);
      en_curso = etiqueta;
      if (static_cast<int>(etiqueta.size()) < kAnchoEtiquetaLote)
        etiqueta.insert(0, kAnchoEtiquetaLote - etiqueta.size(), ' ');

      TabSheet1->Repaint();
      ListBox2->Clear();
      for (int k = primero; k <= ultimo; ++k) SeleccionaEnsayo(k);
      ToolButton1Click();
      escribe_linea_ajuste_lotes(etiqueta,
                                 valores_linea_lotes(*ValueListEditor2, *ValueListEditor5));
      ++ajustados;
    }
  } catch (const ErrorPeticion& e) {
    // The batch file is written whole or not at all.
    borra_fichero(archivo);
    std::string motivo = e.what();
    if (const auto* es = dynamic_cast<const ErrorES*>(&e))
      motivo = motivo_error_es(*es);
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
  // An item starts with its test's number before " - "; while the text typed names no test (it is
  // being typed, or it is no item) the page shows none.
  const std::string& texto = ComboBox1->Text;
  double numero = 0;
  if (ui::interpreta_campo(std::string_view(texto).substr(0, texto.find('-')),
                           ui::Admite::entero_entre(0, kMaximoEnsayos),
                           numero) != ui::LecturaCampo::Valida) {
    RichEdit2->Lines.Clear();
    return;
  }
  const int n = static_cast<int>(numero);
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
