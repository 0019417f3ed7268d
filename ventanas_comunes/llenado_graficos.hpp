#pragma once
// Filling chart series in one call from a results table (a text file whose header line is
// followed by lines of blank-separated numbers) or from a database grid. Series numbers count from
// 1 in the order of the chart's series; field numbers from 1 to 80. The routines never create or
// delete series: a call that addresses a series the chart does not hold ends with ErrorRango.

#include <string>

#include "common/tabla.hpp"
#include "ventanas_comunes/ayudas_controles.hpp"
#include "ventanas_comunes/series_grafico.hpp"
#include "ui/color.hpp"
#include "ui/dbgrid.hpp"
#include "ui/grafico.hpp"

// The pair lists: X field numbers, Y field numbers and colours of pairs 1 to 30. An X field number
// of 0 leaves its pair out.
using TNumerosCampo = TablaFija<int, 1, 30>;
using TColoresSerie = TablaFija<ui::TColor, 1, 30>;

// Plots the grid columns in `columnas` (at most 30) against the dataset field `indice_x`: the j-th
// plotted column fills series j + 1 in colour j + 1 and stays active when j is in `mostradas`.
void llena_grafico_rejilla(ui::Chart& grafico, ui::DBGrid& rejilla, const std::string& titulo,
                           const std::string& eje_inferior, const std::string& eje_izquierdo,
                           bool logaritmico, int indice_x, const ConjuntoColumnas& columnas,
                           const TColoresSerie& colores, const ConjuntoColumnas& mostradas);

// Largest and smallest value of field k over the table's lines (1,000,000 and -1,000,000 when
// none reads); reading stops after the first line whose field k does not read.
void calcula_rango_columna(const std::string& archivo, const std::string& cabecera, int campo,
                           double& maximo, double& minimo, const std::string& archivo_log);

// Series 1 to n from the table; an empty line ends the data. A Y field "12.5|3" reads 12.5.
void llena_series_archivo(const std::string& archivo, ui::Chart& grafico,
                          const std::string& cabecera, const std::string& titulo, bool logaritmico,
                          int salta, int n, const TNumerosCampo& campos_x,
                          const TNumerosCampo& campos_y, const TColoresSerie& colores,
                          const std::string& archivo_log, bool limpia);
// Series a to a + n - 1 from the table.
void llena_series_desde_serie(int a, const std::string& archivo, ui::Chart& grafico,
                              const std::string& cabecera, const std::string& titulo,
                              bool logaritmico, int salta, int n, const TNumerosCampo& campos_x,
                              const TNumerosCampo& campos_y, const TColoresSerie& colores,
                              const std::string& archivo_log, bool limpia);
// As llena_series_desde_serie up to a line containing "EOD", then the line y = y0 + m x over the
// x range of the points in series 22, titled "Corr - y0=<y0> m=<m>".
void llena_series_recta_ajuste(int a, const std::string& archivo, ui::Chart& grafico,
                               const std::string& cabecera, const std::string& titulo,
                               bool logaritmico, int salta, int n, const TNumerosCampo& campos_x,
                               const TNumerosCampo& campos_y, const TColoresSerie& colores,
                               const std::string& archivo_log, double y0, double m);
// The same to the end of the table, leaving out points whose x or y is the no-data value.
void llena_series_recta_filtrada(int a, const std::string& archivo, ui::Chart& grafico,
                                 const std::string& cabecera, const std::string& titulo,
                                 bool logaritmico, int salta, int n, const TNumerosCampo& campos_x,
                                 const TNumerosCampo& campos_y, const TColoresSerie& colores,
                                 const std::string& archivo_log, double y0, double m,
                                 double sin_dato_x, double sin_dato_y);
// Pair 1 split into n classes of equal width of field k: class c goes to series a + c - 1, titled
// "<lower><<name><<upper>"; the largest value falls in class n + 1. When every value of field k
// is the same, every point is in class 1.
void llena_series_segmentadas(int a, int campo_clase, const std::string& nombre_clase,
                              const std::string& archivo, ui::Chart& grafico,
                              const std::string& cabecera, const std::string& titulo,
                              bool logaritmico, int salta, int n, const TNumerosCampo& campos_x,
                              const TNumerosCampo& campos_y, const TColoresSerie& colores,
                              const std::string& archivo_log);
// One bar per data line, from fields f + 1 to f + 4 (x1 y1 x2 y2), line k in series k.
void dibuja_estructura_grafico(const std::string& archivo, ui::Chart& grafico,
                               const std::string& cabecera, bool logaritmico, int salta,
                               int desplazamiento, ui::TColor color,
                               const std::string& archivo_log);

// The title of the fit line: "Corr - y0=" + y0 with 2 decimals + " m=" + m as "1.25E-02".
std::string titulo_recta_ajuste(double y0, double m);
