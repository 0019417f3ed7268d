/*
 * Picks one series out of a text result file of the job, writes it as a small table file and draws
 * the chart from that table. The button handlers share one path: reread the model, check the typed
 * fields, take the result lines after a heading, keep those of the chosen bar, section, part,
 * family or time, write them, then show table and chart. The model has to be read first, because
 * field limits, section coordinates and activation times come from the shared Barras, Nudos and
 * NumBarras. Result lines may omit the time or the bar, so the readers tell them apart by their
 * number of fields and carry the last value forward. Stresses are divided by 10 on their way into
 * the tables.
 */
#include "vasmo/ventanas/historias_tensiones_vasmo.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/bloques_clave.hpp"
#include "common/envolventes_nl.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "ui/campos_numericos.hpp"
#include "ventanas_comunes/pantalla_rud.hpp"
#include "vasmo/engine/lectura_vmr.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/utilidades_vasmo.hpp"
#include "vasmo/ventanas/campos_vasmo.hpp"
#include "vasmo/ventanas/ficha_resultados_vasmo.hpp"

namespace vasmo_ventanas {

// These pointers are null until the windows are created, so code that opens a window through them
// tests for null first.
TVasmoForm6* VasmoForm6 = nullptr;
TVasmoForm7* VasmoForm7 = nullptr;
TVasmoForm9* VasmoForm9 = nullptr;
TVasmoResTensHormF1* VasmoResTensHormF1 = nullptr;

void separa_codigo_seccion(int codigo, int& barra, int& seccion) {
  // The last digit alone holds the section. An unreadable code arrives as -1 and splits into bar
  // 0, section -1, which matches no requested bar.
  barra = codigo / 10;
  seccion = codigo % 10;
}

namespace {

std::string t(long long n) { return std::to_string(n); }
std::string real(double x, int ancho, int decimales) { return formatea_fijo(x, decimales, ancho); }

// The default hides a failed read, so a caller that needs to notice one passes a value outside the
// data, such as -1000 or -1.0e30.
double real_o(const std::string& campo, double defecto) {
  double x = 0.0;
  bool ok = false;
  lee_real_flag(campo, x, ok);
  return ok ? x : defecto;
}

// Callers pass -1 for codes, which then fails their tests for a valid section or part.
int entero_o(const std::string& campo, int defecto) {
  int n = 0;
  bool ok = false;
  lee_entero_flag(campo, n, ok);
  return ok ? n : defecto;
}

// The abscissa and ordinate of bar section s (1 start node, 2 midpoint, 3 end
// node) of the model.
void coordenadas_seccion(int b, int s, double& x, double& y) {
  const nudo_vasmo& n1 = std::as_const(Nudos)[std::as_const(Barras)[b].nudo1];
  const nudo_vasmo& n2 = std::as_const(Nudos)[std::as_const(Barras)[b].nudo2];
  // Sections 1, 2, 3 give k = 0, 0.5, 1: between nodes at x = 2 and x = 8 the abscissae are 2, 5
  // and 8. Dividing by 2.0 matters, since an integer division would put the midpoint on the start
  // node.
  const double k = (s - 1) / 2.0;
  x = n1.x + k * (n2.x - n1.x);
  y = n1.y + k * (n2.y - n1.y);
}

// Bar b exists at time t (activated before it).
bool barra_activada(int b, double t) { return std::as_const(Barras)[b].t_ini < t; }

// The part stresses of one section in its table line: part number, the value of
// its second line and the value of its first line, in MPa.
std::string linea_partes(const std::vector<TensionParte>& partes) {
  // Each part takes three columns. After the three leading columns of a row, part p starts at
  // column 3p + 1, which the chart of TVasmoForm7 relies on.
  std::string linea;
  for (std::size_t i = 0; i < partes.size(); ++i)
    linea += real(static_cast<double>(i + 1), 5, 0) + real(partes[i].segunda / 10.0, 10, 2) +
             real(partes[i].primera / 10.0, 10, 2);
  return linea;
}

}  // namespace

// Searches line by line for the first match and then returns the rest of the file, not just one
// block. Callers must therefore drop the lines they don't want, which they do by field count and
// codes.
std::vector<std::string> lineas_resultados(const std::string& archivo, const std::string& cab,
                                           bool contiene, int salta) {
  std::vector<std::string> lineas;
  TArchivoTexto f;
  abre_lectura_vasmo(f, archivo);
  if (!f.abierto()) return lineas;  // reported by the opening
  bool encontrada = false;
  while (!encontrada && !f.fin_archivo()) {
    const std::string linea = f.lee_linea();
    // Without `contiene` the whole line has to equal the heading, so any extra text on it prevents
    // the match.
    encontrada = contiene ? linea.find(cab) != std::string::npos : linea == cab;
  }
  if (encontrada) {
    // The heading itself has already been read, so `salta` counts from the line below it.
    f.salta_lineas(salta);
    while (!f.fin_archivo()) lineas.push_back(f.lee_linea());
  }
  f.cierra();
  return lineas;
}

// ---- Concrete stresses of the parts of the sections
// --------------------------------------------

std::vector<LineaParteSig> lee_partes_sig(const std::vector<std::string>& lineas) {
  std::vector<LineaParteSig> partes;
  // Kept outside the loop so that the time and bar of an earlier line stay in force. After a
  // 6-field line for time 100, bar 2, a 4-field line starting "4 2" is read as section 4, part 2
  // of that same time and bar.
  LineaParteSig actual;
  for (std::size_t i = 0; i < lineas.size(); ++i) {
    int n = 0;
    TCampos c;
    separa_campos(lineas[i], ' ', n, c);
    // Fields are counted from 1, and k moves right as more leading fields are present: the section
    // is always at k + 1 and the part at k + 2.
    int k = 0;  // field of the bar
    if (n == 6) {
      actual.tiempo = real_o(c[1], -1000.0);
      k = 2;
    } else if (n == 5) {
      k = 1;
    } else if (n == 4) {
      k = 0;
    } else {
      continue;
    }
    if (k > 0) actual.barra = entero_o(c[k], -1);
    actual.seccion = entero_o(c[k + 1], -1);
    actual.parte = entero_o(c[k + 2], -1);
    // A bad bar code stays in `actual`, so the shorter lines after it are left out too, until a
    // line names a bar again.
    if (actual.barra < 0 || actual.seccion < 0 || actual.parte < 0) continue;
    actual.tension.primera = real_o(c[n], -1000.0);
    actual.tension.segunda = -1000.0;
    // The next line is only looked at, not consumed. The loop visits it afterwards as a line of
    // its own and skips it unless it has 4 to 6 fields.
    if (i + 1 < lineas.size()) {
      int n2 = 0;
      TCampos c2;
      separa_campos(lineas[i + 1], ' ', n2, c2);
      if (n2 >= 1) actual.tension.segunda = real_o(c2[n2], -1000.0);
    }
    partes.push_back(actual);
  }
  return partes;
}

// ---- Curvature history of a bar section
// --------------------------------------------------------

TVasmoForm6::TVasmoForm6() {
  Name = "VasmoForm6";
  Caption = "VasmoForm6";
  SetBounds(0, 0, 260, 180);
  Visible = false;
  std::tie(Label1, Edit1) =
      crea_fila_campo(*this, "Label1", "Barra [<=n_barras]", "Edit1", 150, 16);
  std::tie(Label2, Edit2) = crea_fila_campo(*this, "Label2", "Sección [1..3]", "Edit2", 150, 48);
  Button1 = crea<ui::Button>("Button1", nullptr, 16, 88, 214, 33);
  Button1->Caption = "Genera Resultados";
  Button1->OnClick = [this] { Button1Click(); };
}

// A record of the .DEF file spans two lines: the first identifies time and section, the second
// holds the values. The handler matches the first and writes from the second.
void TVasmoForm6::Button1Click() {
  // Must come before the fields are read, since the bar is checked against the model just loaded.
  lee_datos_vmr(TituloObra);
  int b = 0, s = 0;
  lee_barra_seccion(*Edit1, *Label1, *Edit2, *Label2, b, s);

  const std::string tabla = "DefBarra" + t(b) + "Sec" + t(s) + ".DEF";
  const std::vector<std::string> lineas =
      lineas_resultados(TituloObra + ".DEF", "DEFORMACIONES", false, 5);
  TArchivoTexto f;
  crea_archivo_vasmo(f, tabla);
  if (!f.abierto()) return;  // reported by the creation
  f.escribe_linea("Curvatura - Barra " + t(b) + " - Seccion " + t(s) + " - ");
  f.escribe_linea("Tiempo -  epsFibraRef[10-6] - Curv[10-6/m] ");
  // Set by the 6-field lines and reused for the 5-field ones, which start directly with the
  // section code.
  double tiempo = 0.0;
  for (std::size_t i = 0; i < lineas.size(); ++i) {
    int n = 0;
    TCampos c;
    separa_campos(lineas[i], ' ', n, c);
    std::string codigo;
    if (n == 6) {
      tiempo = real_o(c[1], 0.0);
      codigo = c[2];
    } else if (n == 5) {
      codigo = c[1];
    } else {
      continue;
    }
    int barra = 0, seccion = 0;
    separa_codigo_seccion(entero_o(codigo, -1), barra, seccion);
    // A matching line at the very end has no values line after it and is dropped, which also keeps
    // lineas[i + 1] in range.
    if (barra != b || seccion != s || i + 1 >= lineas.size()) continue;
    TCampos siguiente;
    separa_campos(lineas[i + 1], ' ', n, siguiente);
    // Fields 2 and 4 of the values line become the strain and curvature columns; a field that is
    // not a number is written as 0.
    f.escribe_linea(real(tiempo, 10, 2) + real(real_o(siguiente[2], 0.0), 10, 2) +
                    real(real_o(siguiente[4], 0.0), 10, 2));
  }
  f.cierra();

  if (ui::Chart* g = prepara_grafico_compartido(1, "1/r [10-6/m]", "Tiempo [días]")) {
    muestra_tabla_compartida(tabla);
    // The key is the column heading written above, so the two strings have to change together. {1,
    // 3} plots curvature against time and passes over the strain in column 2.
    llena_grafico(*g, tabla, "Tiempo -  epsFibraRef[10-6] - Curv[10-6/m]", 0,
                  {{1, 3, ui::clRed, "Curv"}}, true, "EVOLUCION DE LA CURVATURA EN EL TIEMPO");
  }
  Close();
  muestra_pantalla_compartida(tabla, TituloObra);
}

// ---- Stresses along the structure at one time
// --------------------------------------------------

void lee_abscisas_barra(int b, double abscisas[3]) {
  double y = 0.0;
  // The ordinate is needed only to satisfy the call; y is overwritten each time and discarded.
  for (int i = 1; i <= 3; ++i) coordenadas_seccion(b, i, abscisas[i - 1], y);
}

int cuenta_barras_activas_tiempo(double tiempo) {
  int n = 0;
  for (int b = 1; b <= NumBarras; ++b)
    if (barra_activada(b, tiempo)) ++n;
  return n;
}

void lee_tensiones_partes_elemento(const std::vector<LineaParteSig>& partes, int b, double tiempo,
                                   std::vector<TensionParte> secciones[3]) {
  // Cleared first, so a bar without matching lines ends with three empty sections instead of old
  // values.
  for (int i = 0; i < 3; ++i) secciones[i].clear();
  for (const LineaParteSig& l : partes) {
    // Times come from text and from a typed field, so they are compared with a tolerance, not for
    // equality.
    if (std::fabs(l.tiempo - tiempo) > 0.0001 || l.barra != b) continue;
    // Turns the frame's section number into the bar's own: for bar 4, sections 10, 11 and 12
    // become 1, 2 and 3.
    const int i = l.seccion - 3 * (b - 1);
    if (i < 1 || i > 3 || l.parte < 1 || l.parte > 10) continue;
    std::vector<TensionParte>& v = secciones[i - 1];
    // The vector grows to the highest part seen, so parts may arrive in any order. A skipped
    // number keeps a default TensionParte, and a repeated one keeps the last line read.
    if (static_cast<int>(v.size()) < l.parte) v.resize(static_cast<std::size_t>(l.parte));
    v[static_cast<std::size_t>(l.parte - 1)] = l.tension;
  }
}

std::string extrae_tensiones_acero_tiempo(const std::string& base, const std::string& texto_t) {
  const double tiempo = real_o(texto_t, 0.0);
  // The text of the time goes into the file name as given, while the lines are matched by its
  // numeric value.
  const std::string tabla = base + "-" + texto_t + "-.AES.DPL";
  const std::vector<std::string> lineas =
      lineas_resultados(base + ".AES", "TENSIONES ACERO ESTRUCTURAL", false, 5);
  TArchivoTexto f;
  crea_archivo_vasmo(f, tabla);
  if (!f.abierto()) return tabla;  // reported by the creation
  f.escribe_linea("Tensiones en el Acero en el tiempo: " + texto_t);
  f.escribe_linea("Perfil nº: 1");
  f.escribe_linea("[Barra\\Seccion\\Xs\\Ys\\perfil\\sigmaAES,sup\\sigmaAES,inf MPa m]");
  // Matches no requested time, so lines before the first one that carries a time are ignored.
  double t_bloque = -1.0e30;
  for (const std::string& linea : lineas) {
    int n = 0;
    TCampos c;
    separa_campos(linea, ' ', n, c);
    int k = 0;  // field of the section
    // Five fields are time, section, profile and two stresses; four are the same without the time,
    // which then comes from the last 5-field line.
    if (n == 5) {
      t_bloque = real_o(c[1], -1.0e30);
      k = 2;
    } else if (n == 4) {
      k = 1;
    } else {
      continue;  // other profiles and blank lines
    }
    const int s = entero_o(c[k], -1);
    if (std::fabs(t_bloque - tiempo) > 0.0001 || s < 1 || entero_o(c[k + 1], -1) != 1) continue;
    // Three sections a bar: section 7 gives bar 3, and the call below then gets 7 - 6 = 1, its
    // start node.
    const int b = (s - 1) / 3 + 1;
    // A section beyond the model has no bar to take coordinates from.
    if (b > NumBarras) continue;
    double x = 0.0, y = 0.0;
    coordenadas_seccion(b, s - 3 * (b - 1), x, y);
    // The profile can be written as a fixed 1 because other profiles were skipped above. The
    // stresses end up in columns 5 and 6, where the chart looks for them.
    f.escribe_linea(real(s, 5, 0) + real(x, 10, 3) + real(y, 10, 3) + "      1" +
                    real(real_o(c[k + 2], 0.0) / 10.0, 10, 2) +
                    real(real_o(c[k + 3], 0.0) / 10.0, 10, 2));
  }
  f.cierra();
  return tabla;
}

void dibuja_tensiones_acero_tiempo(const std::string& tabla, const std::string& texto_t) {
  ui::Chart* g = prepara_grafico_compartido(2, "Tensión [MPa]", "x [m]");
  // Without the shared window nothing is drawn, but the table is already on disk.
  if (g == nullptr) return;
  muestra_paneles_acoplados();
  llena_grafico(*g, tabla, "[Barra\\Seccion\\Xs\\Ys\\perfil\\sigmaAES,sup\\sigmaAES,inf MPa m]", 0,
                {{2, 5, ui::clRed, "Tensión Fibra Sup"}, {2, 6, ui::clBlue, "Tensión Fibra Inf"}},
                false, "Tensiones en el Acero Tiempo " + texto_t + " días");
}

TVasmoForm7::TVasmoForm7() {
  Name = "VasmoForm7";
  Caption = "VasmoForm7";
  SetBounds(0, 0, 300, 260);
  Visible = false;
  RadioGroup1 = crea<ui::RadioGroup>("RadioGroup1", nullptr, 16, 8, 260, 64);
  RadioGroup1->Caption = "- Material - ";
  RadioGroup1->Items.Add("Hormigón");
  RadioGroup1->Items.Add("Acero Estructural");
  RadioGroup1->ItemIndex = 0;
  std::tie(Label1, Edit1) = crea_fila_campo(*this, "Label1", "Tiempo", "Edit1", 130, 88, 100);
  std::tie(Label2, Edit2) = crea_fila_campo(*this, "Label2", "Part No", "Edit2", 130, 120, 100);
  Edit2->Text = "1";
  std::tie(Label3, ComboBox1) =
      crea_fila_campo<ui::ComboBox>(*this, "Label3", "Tiempo", "ComboBox1", 130, 152, 100);
  Button1 = crea<ui::Button>("Button1", nullptr, 16, 184, 260, 33);
  Button1->Caption = "Genera Resultados";
  Button1->OnClick = [this] { Button1Click(); };
}

// The two materials take separate paths: steel uses BaseModeloNL and the time in ComboBox1,
// concrete uses TituloObra, Edit1 and Edit2.
void TVasmoForm7::Button1Click() {
  if (RadioGroup1->ItemIndex == 1) {
    lee_datos_vmr(BaseModeloNL);
    // Called for its check alone; the result is not used because the table is named after the
    // typed text.
    lee_tiempo(*ComboBox1, ComboBox1->Text, ui::nombre_campo(Label3->Caption));
    // The time as typed names the table; blanks around it are no part of it.
    const std::string texto_t = recorta(ComboBox1->Text);
    const std::string tabla = extrae_tensiones_acero_tiempo(BaseModeloNL, texto_t);
    dibuja_tensiones_acero_tiempo(tabla, texto_t);
    Close();
    muestra_pantalla_compartida(tabla, BaseModeloNL);
    return;
  }

  lee_datos_vmr(TituloObra);
  const double tiempo = lee_tiempo(*Edit1, Edit1->Text, ui::nombre_campo(Label1->Caption));
  const std::string nombre_parte = ui::nombre_campo(Label2->Caption);
  // Not const: this first read refuses values below 1 before the result file is opened, and the
  // field is read again with an upper limit once the number of parts is known.
  int p = ui::lee_campo_entero(*Edit2, nombre_parte, ui::Admite::entero_desde(1));
  const std::string texto_t = formatea_general(tiempo);
  const std::vector<LineaParteSig> partes =
      lee_partes_sig(lineas_resultados(TituloObra + ".SIG", "TENSIONES EN EL HORMIGON", true, 5));

  // Sections of every element; the parts of an inactive element stay empty.
  const int activas = cuenta_barras_activas_tiempo(tiempo);
  // Flat list, three entries a bar in bar order, parallel to `abscisas`. Inactive bars are entered
  // too, so that an index still leads back to its bar.
  std::vector<std::vector<TensionParte>> secciones;
  std::vector<double> abscisas;
  std::size_t max_partes = 0;
  for (int b = 1; b <= NumBarras; ++b) {
    std::vector<TensionParte> v[3];
    if (barra_activada(b, tiempo)) lee_tensiones_partes_elemento(partes, b, tiempo, v);
    double x[3];
    lee_abscisas_barra(b, x);
    for (int i = 0; i < 3; ++i) {
      max_partes = std::max(max_partes, v[i].size());
      secciones.push_back(v[i]);
      abscisas.push_back(x[i]);
    }
  }
  // The part is one of those of the sections at that time (any from 1 while they have none).
  if (max_partes > 0)
    p = ui::lee_campo_entero(*Edit2, nombre_parte,
                             ui::Admite::entero_entre(1, static_cast<int>(max_partes)));

  const std::string cab = "Tensiones in Concrete at Time " + texto_t + " days";
  const std::string tabla = "TensAtTime" + texto_t + ".sig";
  TArchivoTexto f;
  crea_archivo_vasmo(f, tabla);
  if (!f.abierto()) return;  // reported by the creation
  f.escribe_linea(cab);
  f.escribe_linea("element nu/X coordinate/number of parts/part number/SigmaSup/SigmaInf");
  f.escribe_linea();
  for (std::size_t k = 0; k < secciones.size(); ++k) {
    // Reverses the order of filling: k = 7 gives 7 / 3 + 1 = bar 3, whose sections are at 6, 7 and
    // 8.
    const int b = static_cast<int>(k / 3) + 1;
    if (barra_activada(b, tiempo)) {
      f.escribe_linea(real(static_cast<double>(k + 1), 5, 0) + real(abscisas[k], 8, 2) +
                      real(static_cast<double>(secciones[k].size()), 5, 0) +
                      linea_partes(secciones[k]));
    } else {
      // An inactive bar gets as many default parts as the fullest section, so its row has a column
      // for any part that can be chosen.
      const std::vector<TensionParte> ceros(max_partes);
      // The asterisk fills the five characters of the section number, keeping the columns aligned.
      f.escribe_linea("    *" + real(abscisas[k], 8, 2) +
                      real(static_cast<double>(max_partes), 5, 0) + linea_partes(ceros));
    }
  }
  if (activas < NumBarras) f.escribe_linea("* ... beam element not activated yet");
  f.cierra();

  if (FichaResultadosVasmo != nullptr) {
    carga_texto_archivo(*FichaResultadosVasmo->RichEdit1, tabla);
    // The series are named after the table's columns, the axes after what they measure.
    ui::Chart& g = *FichaResultadosVasmo->Chart1;
    g.LeftAxis.Title.Caption = "Tensión [MPa]";
    g.BottomAxis.Title.Caption = "x [m]";
    // The 2 matches the two lines written between `cab` and the data, the column heading and the
    // blank one. For part 2 the columns are 8 and 9: three leading columns, three of part 1, then
    // the number of part 2 in column 7.
    llena_grafico(g, tabla, cab, 2,
                  {{2, 3 * p + 2, ui::clRed, "SigmaSup"}, {2, 3 * p + 3, ui::clBlue, "SigmaInf"}},
                  false, "Tensiones en el Hormigón Tiempo " + texto_t + " días");
  }
  Close();
  muestra_ficha_resultados(TituloObra);
}

// ---- Active-steel stress history
// ---------------------------------------------------------------

std::string extrae_tensiones_cable(const std::string& archivo, int familia, int seccion) {
  // Filters while reading instead of loading the lines first, and shows each line in the shared
  // status as it goes.
  const std::string tabla = "Cable" + t(familia) + "-Sec" + t(seccion) + ".ACT";
  TArchivoTexto e;
  abre_lectura_vasmo(e, archivo);
  cabecera("TENSIONES ACERO ACTIVO", e, "RUD.LOG");
  e.salta_lineas(5);
  TArchivoTexto f;
  crea_archivo_zir(f, tabla);
  f.escribe_linea("[Tiempo, Tensión días,MPa]");
  while (!e.fin_archivo()) {
    const std::string linea = e.lee_linea();
    int n = 0;
    TCampos c;
    separa_campos(linea, ' ', n, c);
    estado_compartido("Leyendo: " + linea);
    // Lines too short to hold the stress in field 5 are passed over before any field is converted.
    if (n < 5) continue;
    int s = 0, fam = 0;
    double tiempo = 0.0, sigma = 0.0;
    // The conversions run before the filter, so a malformed field ends the request even on a line
    // of another family or section.
    lee_entero(c[2], s, "Error Leyendo Número de sección en archivo .ACT: " + c[2]);
    lee_entero(c[3], fam, "Error Leyendo Número de la Familia  en archivo .ACT: " + c[3]);
    lee_real(c[1], tiempo, "Error Leyendo el tiempo en archivo .ACT: " + c[1]);
    lee_real(c[5], sigma, "Error Leyendo la tension en archivo .ACT: " + c[5]);
    if (s == seccion && fam == familia)
      f.escribe_linea(real(tiempo, 15, 2) + real(sigma / 10.0, 15, 3));
  }
  f.cierra();
  e.cierra();
  return tabla;
}

TVasmoForm9::TVasmoForm9() {
  Name = "VasmoForm9";
  Caption = "VasmoForm9";
  SetBounds(0, 0, 260, 180);
  Visible = false;
  std::tie(Label1, Edit1) =
      crea_fila_campo(*this, "Label1", "Famila Nº", "Edit1", 130, 16, 100, 100);
  std::tie(Label2, Edit2) =
      crea_fila_campo(*this, "Label2", "Seccion Nº", "Edit2", 130, 48, 100, 100);
  Button1 = crea<ui::Button>("Button1", nullptr, 16, 88, 214, 33);
  Button1->Caption = "Dibuja Tensión en Arm Activa";
  Button1->OnClick = [this] { Button1Click(); };
}

void TVasmoForm9::Button1Click() {
  lee_datos_vmr(TituloObra);
  // The family of the prestress (as the active-steel results number them) and the section of the
  // frame (three a bar, counted along the bars).
  const int familia =
      ui::lee_campo_entero(*Edit1, ui::nombre_campo(Label1->Caption), ui::Admite::entero_desde(1));
  // The limit depends on NumBarras: a model of 4 bars with three sections each admits 1 to 12.
  const int seccion = lee_numero_modelo(*Edit2, Edit2->Text, ui::nombre_campo(Label2->Caption),
                                        kSeccionesPorBarra * NumBarras, "barras");
  const std::string tabla =
      extrae_tensiones_cable(CarpetaVmr + NombreVmr + ".ACT", familia, seccion);
  nombre_en_ficha(tabla);
  // The table is listed from where it was written.
  muestra_tabla_compartida(tabla);
  if (ui::Chart* g = prepara_grafico_compartido(1, "Tensión s_act [MPa]", "tiempo [días]"))
    llena_grafico(*g, tabla, "[Tiempo, Tensión días,MPa]", 0,
                  {{1, 2, ui::clRed, "Tensión [MPa]"}}, false,
                  "TENSIONES CABLE " + t(familia) + " SECCION: " + t(seccion));
  muestra_pantalla_compartida(tabla, TituloObra);
}

// ---- Concrete stress history of one part, second form
// -------------------------------------------

void escribe_tension_parte(TArchivoTexto& f, const LineaParteSig& l) {
  // Time goes out in thousands of days: 3650 becomes 3.65000, and a stress of -85 becomes -8.500.
  f.escribe_linea(real(l.tiempo / 1000.0, 10, 5) + real(l.tension.primera / 10.0, 15, 3) +
                  real(l.tension.segunda / 10.0, 15, 3));
}

TVasmoResTensHormF1::TVasmoResTensHormF1() {
  Name = "VasmoResTensHormF1";
  Caption = "VMR - Tensiones en el Hormigón";
  SetBounds(0, 0, 260, 220);
  Visible = false;
  LabeledEdit1 = crea<ui::LabeledEdit>("LabeledEdit1", nullptr, 16, 24, 100, 21);
  LabeledEdit1->EditLabel.Caption = "Barra";
  LabeledEdit2 = crea<ui::LabeledEdit>("LabeledEdit2", nullptr, 16, 68, 100, 21);
  LabeledEdit2->EditLabel.Caption = "Sección";
  LabeledEdit3 = crea<ui::LabeledEdit>("LabeledEdit3", nullptr, 16, 112, 100, 21);
  LabeledEdit3->EditLabel.Caption = "Parte";
  Button1 = crea<ui::Button>("Button1", nullptr, 16, 148, 214, 33);
  Button1->Caption = "Genera Resultados";
  Button1->OnClick = [this] { Button1Click(); };
}

void TVasmoResTensHormF1::Button1Click() {
  lee_datos_vmr(BaseModeloNL);
  if (PantallaRUd != nullptr) muestra_paneles_acoplados();
  const int b =
      lee_numero_modelo(*LabeledEdit1, LabeledEdit1->Text,
                        ui::nombre_campo(LabeledEdit1->EditLabel.Caption), NumBarras, "barras");
  const int s =
      ui::lee_campo_entero(*LabeledEdit2, ui::nombre_campo(LabeledEdit2->EditLabel.Caption),
                           ui::Admite::entero_entre(1, kSeccionesPorBarra));
  const int p =
      ui::lee_campo_entero(*LabeledEdit3, ui::nombre_campo(LabeledEdit3->EditLabel.Caption),
                           ui::Admite::entero_entre(1, kMaxPartesHormigon));
  // The file numbers sections along the whole frame, so bar 4, section 2 is looked up as 2 + 3 * 3
  // = 11.
  const int sg = s + kSeccionesPorBarra * (b - 1);
  const std::vector<LineaParteSig> partes =
      lee_partes_sig(lineas_resultados(BaseModeloNL + ".SIG", "TENSIONES EN EL HORMIGON", true, 5));
  const std::string tabla = BaseModeloNL + "-B" + t(b) + "-S" + t(s) + "-P" + t(p) + ".SIG";
  TArchivoTexto f;
  crea_archivo_vasmo(f, tabla);
  if (!f.abierto()) return;  // reported by the creation
  f.escribe_linea("Barra nº: " + t(b));
  f.escribe_linea("Sección nº: " + t(s));
  f.escribe_linea("Parte nº: " + t(p));
  f.escribe_linea("[Tiempo|SigmaSup|SigmaInf días*E-3, MPa]");
  // This lone dot ends the head of the table and is the key given to llena_grafico below, so it
  // must stay directly above the data.
  f.escribe_linea(".");
  // Rows keep the order of the result file; nothing sorts them by time.
  for (const LineaParteSig& l : partes)
    if (l.barra == b && l.seccion == sg && l.parte == p) escribe_tension_parte(f, l);
  f.cierra();

  Close();
  if (ui::Chart* g = prepara_grafico_compartido(6, "Tensión [MPa]", "tiempo [miles de días]"))
    llena_grafico(
        *g, tabla, ".", 0,
        {{1, 2, ui::clGray, "Tensión Fibra Sup."}, {1, 3, ui::clBlue, "Tensión Fibra Inf."}}, true,
        "Tensiones en Barra " + t(b) + " Sección " + t(s) + " Parte " + t(p) + " [MPa]");
  muestra_pantalla_compartida(tabla, BaseModeloNL);
}

// ---- Items of the results menu window that open these windows ----------------------------------

void TFichaResultadosVasmo::ensionesenuntiempo1Click() {
  // Does nothing while the window has not been created.
  if (VasmoForm7 != nullptr) VasmoForm7->Show();
}

void TFichaResultadosVasmo::Curvaturas1Click() {
  if (VasmoForm6 != nullptr) VasmoForm6->Show();
}

}  // namespace vasmo_ventanas
