/*
 * Lets the user enter a square system of linear equations in a grid, solves it and writes the
 * solution and the residuals beside the coefficients. The number of equations is not stored: it is
 * worked out from the number of grid columns, so the layout made by reconstruye and the arithmetic
 * of the buttons must change together. Coefficients are typed or read from a file chosen earlier,
 * and solving copies them to a matrix whose last column is the negated right-hand side. The grid
 * receives results just after all of them have proved finite.
 */
#include "frame/ventanas/sistema_ecuaciones_f.hpp"

#include <string>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lectura_numeros.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "ui/campos_numericos.hpp"

namespace frame_ventanas {

TSistEcLinF* SistEcLinF = nullptr;

namespace {

constexpr int kMaxCampos = 70;  // fields separa_campos splits a line into

// The first and last column of the field "Columnas" ("2-3"): two whole numbers from 1 to
// kMaxCampos joined by "-", the first not greater than the second; anything else is refused
// naming the field.
void lee_columnas(ui::LabeledEdit& campo, int& primera, int& ultima) {
  const std::string nombre = ui::nombre_campo(campo.EditLabel.Caption);
  const std::string& texto = campo.Text;
  const ui::Admite columna = ui::Admite::entero_entre(1, kMaxCampos);
  const std::size_t guion = texto.find('-');
  double a = 0, b = 0;
  // The order matters: the test for a missing "-" comes first, so the text is never cut at a
  // position that was not found. "2-3" splits into "2" and "3" and passes; "3-2" fails on a <= b,
  // and "1-2-3" on its second "-".
  const bool bien =
      guion != std::string::npos && texto.find('-', guion + 1) == std::string::npos &&
      ui::interpreta_campo(texto.substr(0, guion), columna, a) == ui::LecturaCampo::Valida &&
      ui::interpreta_campo(texto.substr(guion + 1), columna, b) == ui::LecturaCampo::Valida &&
      a <= b;
  if (!bien)
    ui::rechaza_campo(campo, nombre,
                      ui::mensaje_rechazo(nombre, texto,
                                          "admite la primera y la última columna, dos números "
                                          "enteros de 1 a " +
                                              std::to_string(kMaxCampos) +
                                              " unidos por \"-\" (\"2-3\")"));
  ui::desmarca_campo(campo);
  // Both parts were admitted as whole numbers, so the casts lose nothing.
  primera = static_cast<int>(a);
  ultima = static_cast<int>(b);
}

}  // namespace

std::vector<double> resuelve_sistema_ecuaciones(const TMatriz& a) {
  const int n = a.filas;
  TMatriz r;
  // The reduction goes to a separate matrix; the caller needs the original coefficients afterwards
  // for the residuals.
  escalona_matriz(a, r);
  std::vector<double> x(static_cast<std::size_t>(n), 0.0);
  // A reduced row means x_i + sum of r_ij x_j + r_in = 0, so no division is needed, and going
  // upwards makes each x_j with j > i known in time. For 2x + y = 5 and x - y = 1 the rows become
  // (1, 0.5, -2.5) and (0, 1, -1): the last gives y = 1, then x = 2.5 - 0.5 = 2.
  for (int i = n - 1; i >= 0; --i) {
    double s = -r.datos[i][n];
    for (int j = i + 1; j < n; ++j) s -= r.datos[i][j] * x[static_cast<std::size_t>(j)];
    x[static_cast<std::size_t>(i)] = s;
  }
  return x;
}

TSistEcLinF::TSistEcLinF() {
  Name = "SistEcLinF";
  Caption = "Sistema de Ecuaciones Lineales";
  SetBounds(0, 0, 860, 403);
  Visible = false;
  Font = ui::Fuente{};  // Tahoma 8

  ClientDataSet1 = crea_componente<ui::DataSet>("ClientDataSet1");
  // Three columns count as a system of no equations: "Resolver" finds 3 - 3 = 0 and does nothing,
  // and the first "+ Ecuación" gives 3 - 2 = 1.
  ClientDataSet1->FieldDefs.Add("ai0", ui::TipoCampo::ftFloat);
  ClientDataSet1->FieldDefs.Add("bi", ui::TipoCampo::ftFloat);
  ClientDataSet1->FieldDefs.Add("xi", ui::TipoCampo::ftFloat);
  ClientDataSet1->CreateDataSet();
  DataSource1 = crea_componente<ui::DataSource>("DataSource1");
  DataSource1->SetDataSet(ClientDataSet1);
  OpenDialog1 = crea_componente<ui::OpenDialog>("OpenDialog1");

  ToolBar1 = crea<ui::ToolBar>("ToolBar1", nullptr, 0, 374, 860, 29);
  ToolBar1->Align = ui::Alineacion::alBottom;
  ToolBar1->ShowCaptions = true;
  ToolBar1->ButtonWidth = 80;
  DBGrid1 = crea<ui::DBGrid>("DBGrid1", nullptr, 0, 162, 860, 212);
  DBGrid1->Align = ui::Alineacion::alBottom;
  DBGrid1->SetDataSource(DataSource1);
  Panel1 = crea<ui::Panel>("Panel1", nullptr, 0, 0, 201, 162);
  Panel1->Align = ui::Alineacion::alLeft;
  Panel1->Caption = "Introducción de Coeficientes por Fichero";
  // Both edits side by side at the top: the panel's caption takes its middle.
  LabeledEdit1 = crea<ui::LabeledEdit>("LabeledEdit1", Panel1, 8, 22, 88, 21);
  LabeledEdit1->EditLabel.Caption = "Cabecera";
  LabeledEdit1->Text = ".";
  LabeledEdit2 = crea<ui::LabeledEdit>("LabeledEdit2", Panel1, 104, 22, 88, 21);
  LabeledEdit2->EditLabel.Caption = "Columnas";
  LabeledEdit2->Text = "2-3";
  RichEdit1 = crea<ui::RichEdit>("RichEdit1", nullptr, 201, 0, 659, 162);
  RichEdit1->Align = ui::Alineacion::alClient;
  RichEdit1->Font.Name = "Courier New";
  RichEdit1->Font.Size = 8;
  RichEdit1->SelAttributes = RichEdit1->Font;
  RichEdit1->WordWrap = false;
  RichEdit1->ScrollBars = ui::Memo::Barras::ssBoth;

  const auto boton = [this](const char* nombre, int x, const char* texto) {
    ui::ToolButton* b = crea<ui::ToolButton>(nombre, ToolBar1, x, 2, 80, 22);
    b->Caption = texto;
    return b;
  };
  ToolButton1 = boton("ToolButton1", 0, "+ Ecuación");
  ToolButton2 = boton("ToolButton2", 80, "- Ecuación");
  ToolButton4 = boton("ToolButton4", 160, "Abrir");
  ToolButton5 = boton("ToolButton5", 240, "Leer");
  ToolButton3 = boton("ToolButton3", 320, "Resolver");
  // Disabled until a file has been opened, since reading takes its file name from the dialog.
  ToolButton5->Enabled = false;
  ToolButton1->OnClick = [this] { ToolButton1Click(); };
  ToolButton2->OnClick = [this] { ToolButton2Click(); };
  ToolButton3->OnClick = [this] { ToolButton3Click(); };
  ToolButton4->OnClick = [this] { ToolButton4Click(); };
  ToolButton5->OnClick = [this] { ToolButton5Click(); };
  anchos_columnas();
}

// Wide enough for a real in full precision.
void TSistEcLinF::anchos_columnas() {
  for (int i = 0; i < DBGrid1->Columns.Count(); ++i) DBGrid1->Columns[i].Width = 130;
}

// Whatever the grid held is lost, typed "bi" values included. The fields can be redefined just
// while the dataset is closed, and the columns need their widths set again once it is recreated.
// With n = 0 the columns "bi", "xi" and "Residuos" remain, without records.
void TSistEcLinF::reconstruye(int n) {
  ui::DataSet& d = *ClientDataSet1;
  d.Close();
  d.FieldDefs.Clear();
  for (int j = 0; j < n; ++j) d.FieldDefs.Add("ai" + std::to_string(j), ui::TipoCampo::ftFloat);
  d.FieldDefs.Add("bi", ui::TipoCampo::ftFloat);
  d.FieldDefs.Add("xi", ui::TipoCampo::ftFloat);
  d.FieldDefs.Add("Residuos", ui::TipoCampo::ftFloat);
  d.CreateDataSet();
  anchos_columnas();
  for (int i = 0; i < n; ++i) {
    d.Append();
    d.Post();
  }
  d.First();
}

// A grid of n equations has n + 3 columns, so this asks for n + 1: from 2 equations, 5 - 2 = 3.
void TSistEcLinF::ToolButton1Click() { reconstruye(DBGrid1->Columns.Count() - 2); }

void TSistEcLinF::ToolButton2Click() {
  // From 2 equations this gives 5 - 4 = 1; an empty system would give 3 - 4 = -1, which is held at
  // 0.
  const int n = DBGrid1->Columns.Count() - 4;
  reconstruye(n > 0 ? n : 0);
}

void TSistEcLinF::ToolButton4Click() {
  if (!OpenDialog1->Execute()) return;
  RichEdit1->borra();
  // This text is for viewing. "Leer" reads the file from disk again, so changes typed here do not
  // reach the grid.
  RichEdit1->Lines.LoadFromFile(OpenDialog1->FileName);
  ToolButton5->Enabled = true;
}

void TSistEcLinF::ToolButton5Click() {
  // Columns are counted from 1, and a line splits into at most kMaxCampos fields.
  int primera = 0, ultima = 0;
  // Read first, so a refused field leaves the grid as it was.
  lee_columnas(*LabeledEdit2, primera, ultima);
  const std::string archivo = OpenDialog1->FileName;
  if (!existe_archivo(archivo)) return;
  const int n = ultima - primera + 1;
  // The number of columns sets the size of the system: "2-3" gives 2 equations. As the rebuild
  // empties "bi", the right-hand sides have to be typed after reading.
  reconstruye(n);

  TArchivoTexto f;
  abre_lectura(f, archivo);
  if (!f.abierto()) return;
  bool encontrado = false;
  cabecera_contiene(LabeledEdit1->Text, f, encontrado);
  ui::DataSet& d = *ClientDataSet1;
  d.First();
  // Stops at n lines, at the end of the file or at the first blank line. Records not reached stay
  // empty and count as 0 when solving; without the heading no line is read.
  for (int leidas = 0; encontrado && leidas < n && !f.fin_archivo(); ++leidas) {
    const std::string linea = f.lee_linea();
    if (recorta(linea).empty()) break;
    int nf = 0;
    TCampos c;
    separa_campos(linea, ' ', nf, c);
    d.Edit();
    for (int k = primera; k <= ultima; ++k) {
      double v = 0.0;
      bool bien = false;
      // A line with too few fields leaves bien false and is treated like a field that is not a
      // number.
      if (k <= nf) lee_real_flag(c[k], v, bien);
      if (!bien) {
        // Drops the half-filled record; the records posted before it keep their values.
        d.Cancel();
        f.cierra();
        muestra_mensaje("Error los datos de la Columna " + std::to_string(k) + "Linea: " + linea);
        return;
      }
      // The first column asked for lands in "ai0": with "2-3", column 2 goes to field 0 and column
      // 3 to field 1.
      d.Fields[k - primera].SetAsFloat(v);
    }
    d.Post();
    d.Next();
  }
  f.cierra();
  d.First();
}

void TSistEcLinF::ToolButton3Click() {
  const int n = DBGrid1->Columns.Count() - 3;
  if (n <= 0) return;
  ui::DataSet& d = *ClientDataSet1;
  // Settles a cell still being edited before the records are walked through.
  d.CheckBrowseMode();
  // An empty cell holds no number: it counts as 0. A coefficient beyond what a field admits is
  // refused naming its column and equation, before anything is solved.
  const ui::Admite admite = ui::Admite::cualquiera();
  const auto coeficiente = [&admite](const ui::Campo& campo, int ecuacion) {
    const double v = campo.AsFloat();
    if (admite.contiene(v)) return v;
    const std::string nombre = campo.FieldName() + ", ecuación " + std::to_string(ecuacion);
    throw ui::CampoRechazado(nombre, ui::mensaje_campo(nombre, formatea_general(v),
                                                       ui::LecturaCampo::FueraDeRango, admite));
  };
  TMatriz a;
  dimensiona_matriz(a, n, n + 1, 0.0);
  d.First();
  for (int i = 0; i < n && !d.Eof(); ++i, d.Next()) {
    for (int j = 0; j < n; ++j) a.datos[i][j] = coeficiente(d.Fields[j], i + 1);
    // Stored with its sign changed, as the solver expects: each row then reads sum of a_ij x_j -
    // b_i = 0.
    a.datos[i][n] = -coeficiente(d.FieldByName("bi"), i + 1);
  }
  const std::vector<double> x = resuelve_sistema_ecuaciones(a);
  std::vector<double> r(static_cast<std::size_t>(n), 0.0);
  // Neither the solution nor a residual reaches the grid unless it is a number.
  const std::string causa = "los coeficientes dan valores fuera del alcance de los números reales";
  // The whole solution is checked before the first write, so a failure leaves the grid's earlier
  // results untouched. Messages count from 1: "x1" is the unknown of column "ai0".
  for (int i = 0; i < n; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    exige_finito(x[k], "x" + std::to_string(i + 1), causa);
    // The residual is left side minus right side, taken from the unreduced coefficients: for 2x +
    // y = 5 with x = 2 and y = 1 it is -5 + 4 + 1 = 0.
    double s = a.datos[i][n];
    for (int j = 0; j < n; ++j) s += x[static_cast<std::size_t>(j)] * a.datos[i][j];
    r[k] = exige_finito(s, "el residuo de la ecuación " + std::to_string(i + 1), causa);
  }
  d.First();
  for (int i = 0; i < n && !d.Eof(); ++i, d.Next()) {
    d.Edit();
    // Found by name because the position of the field shifts with n.
    d.FieldByName("xi").SetAsFloat(x[static_cast<std::size_t>(i)]);
    d.Post();
  }
  d.First();
  for (int i = 0; i < n && !d.Eof(); ++i, d.Next()) {
    d.Edit();
    d.FieldByName("Residuos").SetAsFloat(r[static_cast<std::size_t>(i)]);
    d.Post();
  }
  d.First();
}

}  // namespace frame_ventanas
