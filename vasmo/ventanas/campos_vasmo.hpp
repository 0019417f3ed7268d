#pragma once
// What the small history windows of the time-dependent results share: a labelled field row, the
// reading of their bar, section and time fields, and the displays of the shared results window
// (its table, status bar and chart) and of the results menu window.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/color.hpp"
#include "ui/controles.hpp"
#include "ui/form.hpp"
#include "ui/grafico.hpp"

namespace vasmo_ventanas {

// One row of a small history window: the label `nombre_etiqueta` with its caption at (16, y) and
// the field `nombre_campo` (an edit or a combo box) at (x, y - 4).
template <class Campo = ui::Edit>
std::pair<ui::Label*, Campo*> crea_fila_campo(ui::Form& f, const char* nombre_etiqueta,
                                              const std::string& titulo, const char* nombre_campo,
                                              int x, int y, int ancho_etiqueta = 120,
                                              int ancho_campo = 80) {
  ui::Label* etiqueta = f.crea<ui::Label>(nombre_etiqueta, nullptr, 16, y, ancho_etiqueta, 13);
  etiqueta->Caption = titulo;
  return {etiqueta, f.crea<Campo>(nombre_campo, nullptr, x, y - 4, ancho_campo, 21)};
}
// The numbers typed into the history windows, read as every window reads a typed number
// (ui/campos_numericos.hpp): the whole text, within its range, or refused naming the field by its
// caption (the control is marked and the request ends, before any table is written).
//
// A whole number from 1 to `maximo` (a node, bar, section, family or part of the model read last)
// typed in `control`, whose caption is `nombre`. A model with none of them (maximo < 1) refuses
// every number: "El modelo no tiene <ninguno>.", naming what it lacks ("barras").
int lee_numero_modelo(ui::Control& control, const std::string& texto, std::string_view nombre,
                      int maximo, std::string_view ninguno);
// The bar (1..NumBarras) and the section of the bar (1 start, 2 middle, 3 end) of a window's two
// fields, each named by the caption of its label.
void lee_barra_seccion(ui::Edit& barra, const ui::Label& etiqueta_barra, ui::Edit& seccion,
                       const ui::Label& etiqueta_seccion, int& b, int& s);
// A time in days (>= 0) typed in `control` (an edit or the text of a combo box).
double lee_tiempo(ui::Control& control, const std::string& texto, std::string_view nombre);
// The shared results window: its text box loads the table, its caption is the
// table's name (as the user reads it) and its dock panels are shown. Nothing when
// the window does not exist.
void muestra_tabla_compartida(const std::string& tabla);
// A progress text in the shared results window's status bar.
void estado_compartido(const std::string& texto);
// The caption of a results window: what it shows, then the job whose results they are
// ("<texto> - Trabajo <job base in the host's form>").
std::string titulo_trabajo(const std::string& texto, const std::string& trabajo);
// The shared results window shown and brought to the front, with what a window has just put in
// it: a history window's table and chart of the job `trabajo` once its button has done its work,
// the caption naming both (titulo_trabajo). The window is created hidden and nothing else shows
// it. Nothing when the window does not exist.
void muestra_pantalla_compartida(const std::string& tabla, const std::string& trabajo);
// The same window shown and brought to the front as it is (the log of a run in it).
void muestra_pantalla_compartida();
// True while the shared results window shows what a window of this program put in it (a job's
// results or the log of its run), not another program's.
bool pantalla_con_resultados_vasmo();
// The shared results window forgets what it shows of a job (its text, chart and caption) and
// closes, when it shows this program's results (pantalla_con_resultados_vasmo).
void olvida_pantalla_compartida();
// The shared results window shown with its log (the text panel at its bottom) while a
// calculation of the job in force writes its progress there, its caption naming that job; the
// window that runs the calculation is left in front.
// Nothing when the window does not exist.
void muestra_registro_compartido(ui::Form& calculo);
// The shared chart emptied, at least n series, every series hidden, blank and
// white, the left and bottom axes shown with their titles; nullptr when the
// shared window does not exist.
ui::Chart* prepara_grafico_compartido(int n, const std::string& eje_izquierdo,
                                      const std::string& eje_inferior);
// The chart's title (its first line, where the table fillers put theirs).
void titula_grafico(ui::Chart& g, const std::string& titulo);
// One series of a table: x and y fields, colour, and its title ("" keeps the
// series' title).
struct SerieTabla {
  int x;
  int y;
  ui::TColor color;
  std::string titulo;
};
// Fills series 1.. of the chart from the table (head line, lines skipped after
// it), every other series emptied and hidden; each filled series shows in the
// legend under its title. The job's ZIR.LOG takes the reading failures.
void llena_grafico(ui::Chart& g, const std::string& tabla, const std::string& cab, int salta,
                   const std::vector<SerieTabla>& series, bool logaritmico,
                   const std::string& titulo);

}  // namespace vasmo_ventanas
