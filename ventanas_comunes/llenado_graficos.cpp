// Chart series filled from results tables and grids.

#include "ventanas_comunes/llenado_graficos.hpp"

#include <cmath>
#include <string>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lectura_numeros.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "ventanas_comunes/pantalla_rud.hpp"

namespace {

// The extremes start crossed, so the first value read becomes both the minimum and the maximum;
// this holds for values between -1000000 and 1000000. When nothing is read they stay crossed.
constexpr double kMinimoInicial = 1000000.0;
constexpr double kMaximoInicial = -1000000.0;

// A results table open past its header and the lines to skip.
class Tabla {
 public:
  Tabla(const std::string& archivo, const std::string& cabecera, const std::string& archivo_log,
        int salta) {
    abre_lectura(f_, archivo);
    cabecera_log(cabecera, f_, archivo_log);
    for (int i = 0; i < salta; ++i) f_.lee_linea();
  }
  bool fin() { return f_.fin_archivo(); }
  std::string lee_linea() { return f_.lee_linea(); }
  void cierra() { f_.cierra(); }

 private:
  TArchivoTexto f_;
};

// The blank-separated fields of a data line (fresh for every line: no field of an earlier line
// is ever read again).
TCampos campos_de(const std::string& linea) {
  int n = 0;
  TCampos campos;
  separa_campos(linea, " ", n, campos);
  return campos;
}

// The flag belongs to the caller: the reading loops that stop on bad data test it before taking
// the next line, so a read that leaves it false ends the table.
double lee_campo(const TCampos& campos, int numero, bool& ok) {
  double valor = 0;
  lee_real_flag(campos[numero], valor, ok);
  return valor;
}

// Series by number from 1.
ui::Serie& serie(ui::Chart& grafico, long long numero) {
  // The fillers count series from 1 and the chart from 0, so number 22 is Series(21). A number
  // outside the chart is reported here, before any access.
  if (numero < 1 || numero > grafico.SeriesCount())
    lanza_fuera_de_rango(numero, 1, grafico.SeriesCount());
  return *grafico.Series(static_cast<int>(numero - 1));
}

void fija_ejes(ui::Chart& grafico, bool logaritmico) {
  grafico.TopAxis.Logarithmic = logaritmico;
  grafico.BottomAxis.Logarithmic = logaritmico;
}

void fija_primera_linea_titulo(ui::Chart& grafico, const std::string& texto) {
  if (grafico.Title.Text.Count() == 0)
    grafico.Title.Text.Add(texto);
  else
    grafico.Title.Text[0] = texto;
}

// The chart panel of the results window is shown (and its dock laid out, when asked).
void muestra_ventana_graficos(bool coloca_dock) {
  if (PantallaRUd == nullptr) return;
  PantallaRUd->VentanaDeGraficos->Visible = true;
  if (!coloca_dock) return;
  if (auto* dock = dynamic_cast<ui::Panel*>(PantallaRUd->VentanaDeGraficos->Parent()))
    muestra_panel_acoplado(*dock);
}

// The first control of the results window takes the size the fillers give their pictures.
void ajusta_primer_componente(bool autoajuste) {
  if (PantallaRUd == nullptr || PantallaRUd->controles_propios().empty()) return;
  ui::Control& primero = *PantallaRUd->controles_propios().front();
  primero.Height = 500;
  primero.Width = 805;
  if (autoajuste) {
    if (auto* panel = dynamic_cast<ui::Panel*>(&primero)) panel->AutoSize = true;
    primero.Refresh();
  }
}

// Fixed notation with `decimales` decimals while the integer part fits in `precision` digits;
// scientific with that precision beyond, as the platform's fixed format does.
std::string fijo_con_precision(double x, int precision, int decimales) {
  // With precision 8, 12345678 is written in fixed notation and 123456789 in scientific. The
  // finite test sends infinities and NaN straight to the fixed format.
  if (std::isfinite(x) && std::fabs(x) >= std::pow(10.0, precision))
    return formatea_exponente(x, precision, decimales);
  return formatea_fijo(x, decimales);
}

// The reading loop shared by the fit-line fillers: points of pairs 1 to n into series a to
// a + n - 1, widening the x range; then the fit line in series 22.
struct OpcionesRecta {
  bool para_en_eod = false;
  bool filtra = false;
  double sin_dato_x = 0, sin_dato_y = 0;
};

void llena_recta(int a, const std::string& archivo, ui::Chart& grafico, const std::string& cabecera,
                 const std::string& titulo, bool logaritmico, int salta, int n,
                 const TNumerosCampo& campos_x, const TNumerosCampo& campos_y,
                 const TColoresSerie& colores, const std::string& archivo_log, double y0, double m,
                 const OpcionesRecta& opciones) {
  muestra_ventana_graficos(true);
  // All the series are switched off first, so only a to a + n - 1 and the fit line end up on. None
  // is cleared: new points are added to those the series already hold, and a caller that wants a
  // fresh chart has to empty them beforehand.
  for (int i = 0; i < grafico.SeriesCount(); ++i) grafico.Series(i)->Active = false;
  for (int j = 1; j <= n; ++j) serie(grafico, a + j - 1).Active = true;
  fija_ejes(grafico, logaritmico);
  fija_primera_linea_titulo(grafico, titulo);

  double minimo = kMinimoInicial;
  double maximo = kMaximoInicial;
  Tabla tabla(archivo, cabecera, archivo_log, salta);
  bool ok = true;
  while (!tabla.fin() && ok) {
    const std::string linea = tabla.lee_linea();
    // The mark is looked for before the line is split, so its text is not read as numbers.
    if (opciones.para_en_eod && contiene(linea, "EOD")) break;
    const TCampos campos = campos_de(linea);
    for (int j = 1; j <= n; ++j) {
      // Field number 0 marks a pair that is not in use; its series stays active but gets no new
      // points.
      if (campos_x[j] == 0) continue;
      const double x = lee_campo(campos, campos_x[j], ok);
      const double y = lee_campo(campos, campos_y[j], ok);
      if (!ok) continue;
      // A pair is left out when either coordinate equals its own no-data value exactly. This comes
      // before the range is widened, so such a value cannot stretch the fit line.
      if (opciones.filtra && (x == opciones.sin_dato_x || y == opciones.sin_dato_y)) continue;
      if (x < minimo) minimo = x;
      if (x > maximo) maximo = x;
      serie(grafico, a + j - 1).AddXY(x, y, "", colores[j]);
    }
  }

  // The fit line comes after the reading because its ends are the smallest and largest x plotted.
  // With y0 = 1, m = 2 and x from 0 to 5 it joins (0, 1) and (5, 11). The chart must have at least
  // 22 series, and the data series should stay below that number.
  ui::Serie& recta = serie(grafico, 22);
  recta.Active = true;
  recta.Title = titulo_recta_ajuste(y0, m);
  recta.AddXY(minimo, y0 + m * minimo, "", recta.SeriesColor);
  recta.AddXY(maximo, y0 + m * maximo, "", recta.SeriesColor);
  tabla.cierra();
}

}  // namespace

std::string titulo_recta_ajuste(double y0, double m) {
  return "Corr - y0=" + fijo_con_precision(y0, 16, 2) + " m=" + formatea_exponente(m, 3, 2);
}

void llena_grafico_rejilla(ui::Chart& grafico, ui::DBGrid& rejilla, const std::string& titulo,
                           const std::string& eje_inferior, const std::string& eje_izquierdo,
                           bool logaritmico, int indice_x, const ConjuntoColumnas& columnas,
                           const TColoresSerie& colores, const ConjuntoColumnas& mostradas) {
  fija_ejes(grafico, logaritmico);
  fija_primera_linea_titulo(grafico, titulo);

  ui::DataSet* datos = rejilla.conjunto();
  int j = 0;  // position of the plotted column among the plotted ones
  // Series are given out by position among the plotted columns: columns 2 and 5 go to series 1 and
  // 2, with colours 1 and 2. The chart needs at least as many series as plotted columns.
  for (int c = 0; c < rejilla.Columns.Count(); ++c) {
    if (!en_conjunto_columnas(c, columnas)) continue;
    ui::Serie& s = serie(grafico, j + 1);
    const ui::TColor color = colores[j + 1];
    s.Clear();
    s.Active = true;
    s.SeriesColor = color;
    s.Title = rejilla.Columns[c].titulo();
    if (datos != nullptr && datos->Active()) {
      // Each plotted column makes its own pass over the records, so the cursor has to go back to
      // the start; the last pass leaves it past the end.
      datos->First();
      while (!datos->Eof()) {
        bool ok = true;
        double x = 0, y = 0;
        lee_real_flag(datos->Fields[indice_x].AsString(), x, ok);
        // A text that does not read is replaced, x by 1 and y by 0, so the record still gives a
        // point.
        if (!ok) x = 1;
        lee_real_flag(datos->Fields[c].AsString(), y, ok);
        if (!ok) y = 0;
        s.AddXY(x, y, "", color);
        datos->Next();
      }
    }
    // `mostradas` holds positions among the plotted columns, counted from 0, not grid columns:
    // with columns 2 and 5 plotted, {1} leaves only column 5 visible. The hidden series keep their
    // points.
    if (!en_conjunto_columnas(j, mostradas)) s.Active = false;
    ++j;
  }

  grafico.LeftAxis.Visible = true;
  grafico.LeftAxis.Title.Caption = eje_izquierdo;
  grafico.BottomAxis.Visible = true;
  grafico.BottomAxis.Title.Caption = eje_inferior;
  grafico.Legend.Visible = true;
  grafico.Foot.Visible = false;
}

void calcula_rango_columna(const std::string& archivo, const std::string& cabecera, int campo,
                           double& maximo, double& minimo, const std::string& archivo_log) {
  minimo = kMinimoInicial;
  maximo = kMaximoInicial;
  // No lines are skipped, so the range starts right after the header, whatever a caller skips when
  // it later reads the points.
  Tabla tabla(archivo, cabecera, archivo_log, 0);
  bool ok = true;
  while (!tabla.fin() && ok) {
    const double v = lee_campo(campos_de(tabla.lee_linea()), campo, ok);
    // Leaving before the comparisons keeps the value of a failed read out of the range.
    if (!ok) break;
    if (v > maximo) maximo = v;
    if (v < minimo) minimo = v;
  }
  tabla.cierra();
}

void llena_series_archivo(const std::string& archivo, ui::Chart& grafico,
                          const std::string& cabecera, const std::string& titulo, bool logaritmico,
                          int salta, int n, const TNumerosCampo& campos_x,
                          const TNumerosCampo& campos_y, const TColoresSerie& colores,
                          const std::string& archivo_log, bool limpia) {
  for (int i = 0; i < grafico.SeriesCount(); ++i) grafico.Series(i)->Active = i < n;
  // Without `limpia` the new points join the earlier ones and SeriesColor stays as it was,
  // although each new point still carries its own colour.
  if (limpia) {
    for (int j = 1; j <= n; ++j) {
      ui::Serie& s = serie(grafico, j);
      s.Clear();
      s.SeriesColor = colores[j];
    }
  }
  fija_ejes(grafico, logaritmico);
  if (!titulo.empty()) fija_primera_linea_titulo(grafico, titulo);

  Tabla tabla(archivo, cabecera, archivo_log, salta);
  bool ok = true;
  while (!tabla.fin() && ok) {
    const std::string linea = tabla.lee_linea();
    // A blank line closes the table, so what follows it is not read.
    if (linea.empty()) break;
    const TCampos campos = campos_de(linea);
    for (int j = 1; j <= n; ++j) {
      if (campos_x[j] == 0) continue;
      const double x = lee_campo(campos, campos_x[j], ok);
      // A Y field may carry a note after "|": only what comes before counts.
      const std::string& campo_y = campos[campos_y[j]];
      double y = 0;
      // With "12.5|nota" only "12.5" is read; without a bar, find gives npos and substr takes the
      // whole field.
      lee_real_flag(campo_y.substr(0, campo_y.find('|')), y, ok);
      if (ok) serie(grafico, j).AddXY(x, y, "", colores[j]);
    }
  }
  tabla.cierra();
}

void llena_series_desde_serie(int a, const std::string& archivo, ui::Chart& grafico,
                              const std::string& cabecera, const std::string& titulo,
                              bool logaritmico, int salta, int n, const TNumerosCampo& campos_x,
                              const TNumerosCampo& campos_y, const TColoresSerie& colores,
                              const std::string& archivo_log, bool limpia) {
  muestra_ventana_graficos(false);
  // Clearing covers the whole chart, not just the series about to be filled. Without it the others
  // stay as they are, so several tables can share a chart: a = 1, n = 2 with `limpia`, then a = 3,
  // n = 1 without it.
  if (limpia) {
    for (int i = 0; i < grafico.SeriesCount(); ++i) {
      grafico.Series(i)->Active = false;
      grafico.Series(i)->Clear();
    }
  }
  for (int j = 1; j <= n; ++j) {
    ui::Serie& s = serie(grafico, a + j - 1);
    s.Active = true;
    s.SeriesColor = colores[j];
    if (limpia) s.Clear();
  }
  fija_ejes(grafico, logaritmico);
  fija_primera_linea_titulo(grafico, titulo);

  Tabla tabla(archivo, cabecera, archivo_log, salta);
  bool ok = true;
  while (!tabla.fin() && ok) {
    const TCampos campos = campos_de(tabla.lee_linea());
    for (int j = 1; j <= n; ++j) {
      if (campos_x[j] == 0) continue;
      const double x = lee_campo(campos, campos_x[j], ok);
      const double y = lee_campo(campos, campos_y[j], ok);
      if (ok) serie(grafico, a + j - 1).AddXY(x, y, "", colores[j]);
    }
  }
  tabla.cierra();
}

void llena_series_recta_ajuste(int a, const std::string& archivo, ui::Chart& grafico,
                               const std::string& cabecera, const std::string& titulo,
                               bool logaritmico, int salta, int n, const TNumerosCampo& campos_x,
                               const TNumerosCampo& campos_y, const TColoresSerie& colores,
                               const std::string& archivo_log, double y0, double m) {
  OpcionesRecta opciones;
  opciones.para_en_eod = true;
  llena_recta(a, archivo, grafico, cabecera, titulo, logaritmico, salta, n, campos_x, campos_y,
              colores, archivo_log, y0, m, opciones);
  ajusta_primer_componente(true);
}

void llena_series_recta_filtrada(int a, const std::string& archivo, ui::Chart& grafico,
                                 const std::string& cabecera, const std::string& titulo,
                                 bool logaritmico, int salta, int n, const TNumerosCampo& campos_x,
                                 const TNumerosCampo& campos_y, const TColoresSerie& colores,
                                 const std::string& archivo_log, double y0, double m,
                                 double sin_dato_x, double sin_dato_y) {
  // Unlike llena_series_recta_ajuste, this variant does not stop at an "EOD" mark and leaves the
  // size of the results window's first control as it was.
  OpcionesRecta opciones;
  opciones.filtra = true;
  opciones.sin_dato_x = sin_dato_x;
  opciones.sin_dato_y = sin_dato_y;
  llena_recta(a, archivo, grafico, cabecera, titulo, logaritmico, salta, n, campos_x, campos_y,
              colores, archivo_log, y0, m, opciones);
}

void llena_series_segmentadas(int a, int campo_clase, const std::string& nombre_clase,
                              const std::string& archivo, ui::Chart& grafico,
                              const std::string& cabecera, const std::string& titulo,
                              bool logaritmico, int salta, int n, const TNumerosCampo& campos_x,
                              const TNumerosCampo& campos_y, const TColoresSerie& colores,
                              const std::string& archivo_log) {
  // Without classes there is nothing to split the points into.
  if (n < 1) lanza_fuera_de_rango(n, 1, grafico.SeriesCount() - a - 1);
  muestra_ventana_graficos(true);
  double maximo = 0, minimo = 0;
  // A first reading of the file finds the extremes, since the class limits must be known before
  // the first point is placed; the second reading, below, places the points.
  calcula_rango_columna(archivo, cabecera, campo_clase, maximo, minimo, archivo_log);
  const double ancho = (maximo - minimo) / n;

  // Titles are emptied too, because a class gets its title only along with a point; a class
  // without points then shows none from an earlier chart.
  for (int i = 0; i < grafico.SeriesCount(); ++i) {
    ui::Serie& s = *grafico.Series(i);
    s.Clear();
    s.Title.clear();
    s.Active = false;
  }
  // Two series more than there are classes are switched on, so the chart needs at least a + n + 1.
  // The first of the two takes the points that lie at the maximum itself.
  for (long long i = a; i <= static_cast<long long>(a) + n + 1; ++i)
    serie(grafico, i).Active = true;
  fija_ejes(grafico, logaritmico);
  fija_primera_linea_titulo(grafico, titulo);

  Tabla tabla(archivo, cabecera, archivo_log, salta);
  bool ok = true;
  while (!tabla.fin() && ok) {
    const TCampos campos = campos_de(tabla.lee_linea());
    // Only the first pair of field numbers and the first colour are used; the classes differ by
    // series and title.
    const double x = lee_campo(campos, campos_x[1], ok);
    const double y = lee_campo(campos, campos_y[1], ok);
    const double v = lee_campo(campos, campo_clase, ok);
    if (!ok) continue;
    // Equal extremes leave the classes without a width: every point goes to class 1.
    const long long clase = maximo == minimo ? 1 : trunca((v - minimo) / (maximo - minimo) * n) + 1;
    // With extremes 0 and 100 and n = 4, v = 60 gives trunca(2.4) + 1 = 3: series a + 2, titled
    // with the limits 50 and 75. The maximum, v = 100, gives class 5: series a + 4, with the
    // limits 100 and 125.
    ui::Serie& s = serie(grafico, a + clase - 1);
    const double inferior = minimo + static_cast<double>(clase - 1) * ancho;
    const double superior = minimo + static_cast<double>(clase) * ancho;
    s.Title = fijo_con_precision(inferior, 8, 0) + "<" + nombre_clase + "<" +
              fijo_con_precision(superior, 8, 0);
    s.AddXY(x, y, "", colores[1]);
  }
  tabla.cierra();
}

void dibuja_estructura_grafico(const std::string& archivo, ui::Chart& grafico,
                               const std::string& cabecera, bool logaritmico, int salta,
                               int desplazamiento, ui::TColor color,
                               const std::string& archivo_log) {
  fija_ejes(grafico, logaritmico);
  fija_primera_linea_titulo(grafico, cabecera);

  Tabla tabla(archivo, cabecera, archivo_log, salta);
  // Line k after the skipped ones fills series k, so the chart needs a series for each of them.
  // Only the end of the file stops the loop; a field that does not read does not.
  for (long long k = 1; !tabla.fin(); ++k) {
    const TCampos campos = campos_de(tabla.lee_linea());
    ui::Serie& s = serie(grafico, k);
    s.Clear();
    bool ok = true;  // a field that does not read is -1000 and the bar is still drawn
    // With a `desplazamiento` of 2 the two ends of the bar are read from fields 3 to 6, in the
    // order x1, y1, x2, y2.
    const double x1 = lee_campo(campos, desplazamiento + 1, ok);
    const double y1 = lee_campo(campos, desplazamiento + 2, ok);
    const double x2 = lee_campo(campos, desplazamiento + 3, ok);
    const double y2 = lee_campo(campos, desplazamiento + 4, ok);
    s.AddXY(x1, y1, "", color);
    s.AddXY(x2, y2, "", color);
  }
  tabla.cierra();
  ajusta_primer_componente(false);
}
