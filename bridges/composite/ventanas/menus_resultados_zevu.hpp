#pragma once
// The menus of the composite results window (TQVpZEVU2Res, resultados_zevu.hpp): graphs along
// the deck of the post-process result files on the results image, and the section-analysis
// listings in its two text boxes. The handlers themselves are members of the window, defined in
// menus_resultados_zevu.cpp; the routines they share are declared here.
//
// Abscissa: the stations of the deck in metres (estaciones_tablero_zevu, graficos_tablero_zevu.hpp),
// the frame that of every graph along the deck (ejes_tablero.hpp). Stresses in kg/cm2, their unit
// on screen "(kg/cm²)". Files read, all in CarpetaProyecto (material "AE" structural steel or "HM"
// concrete; combination "PP", "FR" or "CP"; envelope "MY" or "VZ"; model "F" cracked or "N"
// uncracked; time "0" or "I" infinite):
//   material + combination + envelope + model + time + ".RES"   the summed stresses
//   NombreObra + "PC.RES"                                        the stresses of every phase
// and BaseObra + ".MC", ".MCV", ".MNB", ".MNF", shown as text.
//
// Titles. A graph returns the top of its value axis (Top) and its step; its title lines are
// written at x = −0.45·N, alignment 1: the first at Top + step/2, the second at Top − step/2, a
// third at Top − 1.5·step.
//
// Missing files. A missing summed stress file is said with the window's own wordings (see the
// constants below), its name as the user reads it (ruta_pantalla) followed by the step that writes
// it (": lo escribe Posproceso > ELS > Plastificaciones locales"), and the graph of the item either
// is not drawn (the cracking items) or is drawn with that file's series at 0 (the plastification
// items). A missing "PC.RES" is said the same way ("No se encuentra el archivo " + name + step)
// and "Tensiones PC" draws nothing.

#include <string>

#include "bridges/composite/comprobaciones/filas_resultados.hpp"
#include "ui/lienzo.hpp"

namespace bridges::composite {

inline constexpr const char* kDatosNoCalculadosZevu =
    "Datos no fueron calculados. Para calcularlos: F8 y F1";
inline constexpr const char* kEstosDatosNoCalculadosZevu = "Estos Datos no fueron calculados.";
inline constexpr const char* kNoSeEncuentraArchivoZevu = "No se encuentra el archivo ";
inline constexpr const char* kIntroProximaFaseZevu = "Intro para próxima fase";

// Limit and labels of a local-plastification graph of a material and a combination:
//   "AE" "PP" 0.9·FyAcero, "AE" "FR" 0.75·FyAcero: "s_co_sup", "s_co_inf", "ACERO"
//   "HM" "PP" 0.625·FckHormigon, "HM" "FR" 0.5·FckHormigon: "s_sup", "s_inf", "HORMIGON"
struct datos_plastificacion {
  double limite = 0.0;
  std::string etiqueta_superior;
  std::string etiqueta_inferior;
  std::string material;  // "ACERO" or "HORMIGON"
};
datos_plastificacion prepara_plastificacion(const std::string& material,
                                            const std::string& combinacion);

// One local-plastification graph of a model and a time: the My and the Vz file read into four
// bands (dibuja_grafico_cuatro_bandas), limits ±limite, then the three title lines
// "PLASTIFICACIONES LOCALES, TENSIONES EN " + material name + ".COMBINACION " + combination,
// "MODELO:Fisurado" or "MODELO:No fisurado", "TIEMPO CERO" or "TIEMPO INFINITO". Every graph gives
// its unit as "(kg/cm²)" (the first design: "(Kg/cmý)" for the cracked graphs, the "²" of the old
// DOS code page read in the Windows one, and "(Kg/cm2)" for the uncracked ones).
void dibuja_plastificacion_fisurado_t0(const std::string& combinacion, const std::string& material,
                                       const datos_plastificacion& datos);
void dibuja_plastificacion_fisurado_tinf(const std::string& combinacion,
                                         const std::string& material,
                                         const datos_plastificacion& datos);
void dibuja_plastificacion_no_fisurado_t0(const std::string& combinacion,
                                          const std::string& material,
                                          const datos_plastificacion& datos);
void dibuja_plastificacion_no_fisurado_tinf(const std::string& combinacion,
                                            const std::string& material,
                                            const datos_plastificacion& datos);

// The top slab's cracking of a model ("F" or "N", either case) over the current image: the PP
// graph from the uncracked files "HMPPMYN0.RES" and "HMPPMYNI.RES" whatever the model, then the
// QP graph of the model's "HMCPMY" files drawn over it.
void dibuja_fisuracion_losa(const std::string& letra);

// The scale of a phase drawing: the top of its value axis, its step and its model ranges.
struct escala_tensiones_fase {
  double tope = 0.0;
  double paso = 0.0;
  double rango_x = 0.0;
  double rango_y = 0.0;
};
// The stresses of one construction phase along the deck on the results image: the upper fibre
// (start s1, end s2 of every point, green) and the lower fibre (s3, s4, red dotted) over a white
// frame and a sky-blue grid (drawn on a black image: "Tensiones PC" paints it first), the value
// axis titled "Tensión " + the unit, the abscissa scale in metres with the supports, the legends
// stem + "sup", stem + "inf" and the unit, and with `con_limites` the limits ±fy in magenta (the
// axis then reaches them). Labels have no decimals unless fy is exactly 1 (2 with the limits, 4
// without).
escala_tensiones_fase dibuja_tensiones_fase(const TTablaGraficoPuntos& superior,
                                            const TTablaGraficoPuntos& inferior, double fy,
                                            const std::string& raiz, const std::string& unidad,
                                            const std::string& nombre_fase, bool con_limites);

}  // namespace bridges::composite
