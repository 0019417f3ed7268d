#pragma once
// The correlation and class charts of the selection window's main menu, as one table: each
// entry names its handler, the analysis table it draws from, the two columns with their axis
// captions, the sort field of the listing, how the rows are read and what the chart says.

#include <span>
#include <string_view>

namespace cracks {

struct MiembroCorrelacion {
  std::string_view manejador;  // the menu handler, e.g. "Dibujasmvsacr1Click"
  int tabla;                   // 1 "Analisis1.DB", 2 "Analisis2.DB"
  int columna_x;
  std::string_view titulo_x;  // bottom axis caption
  int columna_y;
  std::string_view titulo_y;  // left axis caption
  int campo_orden;            // sort field of the listing, largest first
  // Filtered reading: rows with a no-data value (-1000) in x or y are left out of the line and
  // the plot; plain reading uses every row up to the end mark.
  bool filtrada;
  std::string_view titulo_serie;
  std::string_view titulo;  // title lead (the whole title of a class chart)
  // Text between the lead and R, e.g. " | Correlation Factor = "; empty for a class chart.
  std::string_view final_titulo;
  int columna_clase;  // 0 for a correlation chart
  std::string_view nombre_clase;
  int mensaje;  // 1 to 5: what an empty selection shows; 0: no test (table 2)
};

// Every member: the 37 correlation charts, then the 3 class charts.
std::span<const MiembroCorrelacion> miembros_correlacion();
// The member of a handler (std::out_of_range for a name that has none).
const MiembroCorrelacion& miembro_correlacion(std::string_view manejador);
// Message 1 to 5 of an empty selection.
std::string_view mensaje_sin_ensayos(int numero);

// The file name of analysis table 1 or 2.
std::string_view nombre_tabla_analisis(int tabla);

}  // namespace cracks
