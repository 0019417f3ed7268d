#include "vasmo/ventanas/campos_vasmo.hpp"

#include <string>
#include <vector>

#include "common/avisos.hpp"
#include "common/lectura_numeros.hpp"
#include "common/ruta.hpp"
#include "ventanas_comunes/llenado_graficos.hpp"
#include "ventanas_comunes/pantalla_rud.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"

namespace vasmo_ventanas {

bool lee_barra_seccion(const std::string& texto_barra, const std::string& texto_seccion, int& b,
                       int& s) {
  bool ok = false;
  lee_entero_flag(texto_barra, b, ok);
  if (!ok) return false;
  if (b > NumBarras) {
    muestra_mensaje("El número de barras debe ser menor o igual que  el número de barras (" +
                    std::to_string(NumBarras) + ")");
    return false;
  }
  lee_entero_aviso(texto_seccion, s, "Número de seccion no válido NumSec [1..3]", ok);
  return ok && s >= 1 && s <= 3;
}

bool lee_tiempo(const std::string& texto, double& tiempo) {
  bool ok = false;
  lee_real_flag(texto, tiempo, ok);
  if (!ok) muestra_mensaje("Valor de tiempo no válido");
  return ok;
}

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

void muestra_tabla_compartida(const std::string& tabla) {
  if (PantallaRUd == nullptr) return;
  carga_tabla_pantalla_rud(tabla);
  PantallaRUd->Caption = ruta_pantalla(tabla);
  muestra_paneles_acoplados();
}

void estado_compartido(const std::string& texto) {
  if (PantallaRUd != nullptr) PantallaRUd->BarraEstado->muestra_estado(texto);
}

void titula_grafico(ui::Chart& g, const std::string& titulo) {
  if (g.Title.Text.Count() == 0)
    g.Title.Text.Add(titulo);
  else
    g.Title.Text[0] = titulo;
}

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
    if (!s.titulo.empty()) serie.Title = s.titulo;
    serie.ShowInLegend = true;
  }
  llena_series_archivo(tabla, g, cab, titulo, logaritmico, salta, n, x, y, colores,
                       CarpetaVmr + "ZIR.LOG", true);
}

}  // namespace vasmo_ventanas
