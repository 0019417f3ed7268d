/*
 * Reads bar, section and time values from form fields within their admitted ranges, and fills the
 * results window and charts. The window functions work on the global PantallaRUd and do nothing
 * while it is null. PantallaDeVasmo records the window when a job's results or the calculation log
 * are shown, and olvida_pantalla_compartida clears the window only while that record still
 * matches.
 */
#include "vasmo/ventanas/campos_vasmo.hpp"

#include <string>
#include <vector>

#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "ui/campos_numericos.hpp"
#include "ventanas_comunes/llenado_graficos.hpp"
#include "ventanas_comunes/series_grafico.hpp"
#include "ventanas_comunes/pantalla_rud.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"

namespace vasmo_ventanas {

int lee_numero_modelo(ui::Control& control, const std::string& texto, std::string_view nombre,
                      int maximo, std::string_view ninguno) {
  // Tested first because with maximo 0 the range would be 1..0, which no number can meet; the
  // message then tells the user what the model lacks.
  if (maximo < 1) {
    ui::marca_campo(control);
    throw ui::CampoRechazado(std::string(nombre),
                             "El modelo no tiene " + std::string(ninguno) + ".");
  }
  return ui::lee_texto_campo_entero(texto, nombre, ui::Admite::entero_entre(1, maximo), &control);
}

void lee_barra_seccion(ui::Edit& barra, const ui::Label& etiqueta_barra, ui::Edit& seccion,
                       const ui::Label& etiqueta_seccion, int& b, int& s) {
  // The bar is stored before the section is read, so an exception raised for the section leaves b
  // changed and s untouched.
  b = lee_numero_modelo(barra, barra.Text, ui::nombre_campo(etiqueta_barra.Caption), NumBarras,
                        "barras");
  s = ui::lee_campo_entero(seccion, ui::nombre_campo(etiqueta_seccion.Caption),
                           ui::Admite::entero_entre(1, kSeccionesPorBarra));
}

double lee_tiempo(ui::Control& control, const std::string& texto, std::string_view nombre) {
  return ui::lee_texto_campo(texto, nombre, ui::Admite::no_negativo(), &control);
}

// Callers must test the result, since it is null when no chart could be obtained for n.
ui::Chart* prepara_grafico_compartido(int n, const std::string& eje_izquierdo,
                                      const std::string& eje_inferior) {
  ui::Chart* g = prepara_grafico_pantalla_rud(n);
  if (g == nullptr) return nullptr;
  g->LeftAxis.Visible = true;
  g->BottomAxis.Visible = true;
  g->LeftAxis.Title.Caption = eje_izquierdo;
  g->BottomAxis.Title.Caption = eje_inferior;
  return g;
}

// Leaves PantallaDeVasmo as it was, so a table shown this way is not by itself enough for
// olvida_pantalla_compartida to clear it.
void muestra_tabla_compartida(const std::string& tabla) {
  if (PantallaRUd == nullptr) return;
  carga_tabla_pantalla_rud(tabla);
  PantallaRUd->Caption = ruta_pantalla(tabla);
  muestra_paneles_acoplados();
}

void estado_compartido(const std::string& texto) {
  if (PantallaRUd != nullptr) PantallaRUd->BarraEstado->muestra_estado(texto);
}

namespace {
// The shared results window whose contents this program put there last (nullptr: none).
const TPantallaRUd* PantallaDeVasmo = nullptr;
}  // namespace

std::string titulo_trabajo(const std::string& texto, const std::string& trabajo) {
  return texto + " - Trabajo " + ruta_pantalla(trabajo);
}

void muestra_pantalla_compartida(const std::string& tabla, const std::string& trabajo) {
  if (PantallaRUd == nullptr) return;
  PantallaRUd->Caption = titulo_trabajo(ruta_pantalla(tabla), trabajo);
  PantallaDeVasmo = PantallaRUd;
  muestra_pantalla_compartida();
}

void muestra_pantalla_compartida() {
  if (PantallaRUd != nullptr) PantallaRUd->Show();
}

bool pantalla_con_resultados_vasmo() {
  // Without the null test, two null pointers would compare equal and report results with no window
  // present.
  return PantallaRUd != nullptr && PantallaRUd == PantallaDeVasmo;
}

void olvida_pantalla_compartida() {
  // Contents not recorded as this program's are left alone. Past this test PantallaRUd is not
  // null, so it is used below unchecked.
  if (!pantalla_con_resultados_vasmo()) return;
  PantallaRUd->RichEditResultados->borra();
  ui::Chart& g = *PantallaRUd->Grafico;
  limpia_grafico_series(g);
  oculta_series_grafico(g);
  titula_grafico(g, "");
  PantallaRUd->Caption.clear();
  PantallaRUd->Hide();
  // Dropping the record makes a second call return at once, until results or a log are shown
  // again.
  PantallaDeVasmo = nullptr;
}

void muestra_registro_compartido(ui::Form& calculo) {
  if (PantallaRUd == nullptr) return;
  PantallaRUd->Caption = titulo_trabajo("Cálculo", TituloObra);
  PantallaDeVasmo = PantallaRUd;
  PantallaRUd->VentanaDeResultados->Visible = true;
  muestra_panel_acoplado(*PantallaRUd->DockInf);
  PantallaRUd->Show();
  // "Detener" stays at hand while the calculation runs.
  calculo.BringToFront();
}

void titula_grafico(ui::Chart& g, const std::string& titulo) {
  if (g.Title.Text.Count() == 0)
    g.Title.Text.Add(titulo);
  else
    g.Title.Text[0] = titulo;
}

// The chart must already hold a series for each element of the list. Field tables count from 1 but
// the list and the chart's series from 0: j = 1 takes series[0], fills x[1], y[1] and colores[1],
// and sets up g.Series(0).
void llena_grafico(ui::Chart& g, const std::string& tabla, const std::string& cab, int salta,
                   const std::vector<SerieTabla>& series, bool logaritmico,
                   const std::string& titulo) {
  TNumerosCampo x, y;
  TColoresSerie colores;
  const int n = static_cast<int>(series.size());
  for (int j = 1; j <= n; ++j) {
    const SerieTabla& s = series[static_cast<std::size_t>(j - 1)];
    x[j] = s.x;
    y[j] = s.y;
    colores[j] = s.color;
    ui::Serie& serie = *g.Series(j - 1);
    // An empty title keeps the name the chart series already has.
    if (!s.titulo.empty()) serie.Title = s.titulo;
    serie.ShowInLegend = true;
  }
  llena_series_archivo(tabla, g, cab, titulo, logaritmico, salta, n, x, y, colores,
                       CarpetaVmr + "ZIR.LOG", true);
}

}  // namespace vasmo_ventanas
