#pragma once
// The records of the underpass program: the plan axes and vertical alignments of the upper and the
// lower road, the border tables of the upper road's platform, the three point tables of the box
// lines and the box data; the program-wide sets that hold them from the reading step to the
// setting-out step of one menu run; the file helpers and the program's own listing helpers.
//
// Conventions:
//   - Lengths in metres; angles in grads (400 to a circle); azimuths clockwise from +Y, so that the
//     direction of azimuth az is (sin az, cos az) in (X, Y). Superelevations and percentages are
//     kept as read (percent) unless a field says otherwise.
//   - Every table is 1-based with the bounds below; an index out of them ends the request
//     (ErrorRango). The readers refuse larger counts before that, with a memo line naming the block
//     and the limit.
//   - The records here are the underpass's own: they live in namespace paso_inferior and are not
//     geometry/'s eje_planta / eje_alzado.
//   - All sets are program-wide and keep their contents from one run to the next: a run overwrites
//     what it reads or computes, and the setting-out step uses what the reading step left.

#include <cstdint>
#include <string>

#include "common/archivo_texto.hpp"
#include "common/tabla.hpp"

namespace paso_inferior {

inline constexpr int kMaxEjesPi = 30;            // plan axes or vertical alignments per set
inline constexpr int kMaxElementosPi = 1291;     // elements per plan axis
inline constexpr int kMaxLineasPi = 20;          // lateral lines per plan axis
inline constexpr int kMaxFilasBordePi = 230;     // rows per border table
inline constexpr int kMaxVerticesPi = 100;       // vertices per vertical alignment
inline constexpr int kMaxPeraltesPi = 200;       // superelevation pairs per side
inline constexpr int kMaxEntradasPuntosPi = 30;  // entries of a point table
inline constexpr int kMaxPuntosPi = 28;          // crossing points (entries 2..NumPuntos+1)
// The largest chainage a border row may give, in absolute value, metres: a road of 1,000 km.
inline constexpr double kMaxPkPi = 1e6;
// The longest stretch of an upper axis its borders may cover, metres: the road over an underpass
// is set out over a few km at most; the ".A02" listing steps along it.
inline constexpr double kMaxTramoBordesPi = 1e4;
// The interval of the ".A02" listing, metres.
inline constexpr double kIntervaloListadoPi = 5.0;

// ---- One element of a plan axis ----
struct elemento_planta {
  double pk_inicio = 0.0, pk_fin = 0.0;  // computed from the axis's origin Pk
  double x1 = 0.0, y1 = 0.0;             // start point
  double x2 = 0.0, y2 = 0.0;             // end point
  double radio = 0.0;                    // 0 straight; > 0 a curve turning clockwise
  // Clothoid parameter A entering the element; for a straight whose two points coincide, the
  // azimuth of that point (grads) instead.
  double a_entrada = 0.0;
  double a_salida = 0.0;  // clothoid parameter A leaving the element
};

// ---- One lateral line of a plan axis ----
struct linea_lateral_pi {
  double desplazamiento = 0.0;  // offset from the axis, positive to the right
  double origen_peralte = 0.0;  // lateral position from which the cross fall is measured
  std::string lado;             // " i" left-hand superelevation, " d" right-hand (up to 3 chars)
};

// ---- One plan axis ----
struct eje_planta {
  std::string nombre;  // up to 80 characters
  std::int32_t num_elementos = 0;
  double pk_origen = 0.0;
  TablaFija<elemento_planta, 1, kMaxElementosPi> elementos;
  std::int32_t num_alzado = 0;  // 1-based number of the vertical alignment in the same level's set
  std::int32_t num_lineas = 0;
  TablaFija<linea_lateral_pi, 1, kMaxLineasPi> lineas;
};

// ---- One row of a border table ----
struct fila_borde_pi {
  std::int32_t eje = 0;  // number of the upper plan axis
  double pk_desde = 0.0, pk_hasta = 0.0;
  double desplazamiento = 0.0;
  double origen_peralte = 0.0;
};

// ---- One border table (right or left border of the upper platform) ----
struct tabla_bordes {
  std::int32_t num_filas = 0;
  TablaFija<fila_borde_pi, 1, kMaxFilasBordePi> filas;
};

// ---- One vertex of a vertical alignment ----
struct vertice_alzado_pi {
  double pk = 0.0;
  double cota = 0.0;
  double kv = 0.0;  // parabola parameter; 0 on the first and the last vertex
  // Computed from the vertices:
  double pendiente_entrada = 0.0;
  double pendiente_salida = 0.0;
  double longitud_acuerdo = 0.0;
};

// ---- One superelevation pair ----
struct par_peralte_pi {
  double pk = 0.0;
  double valor = 0.0;  // percent
};

// ---- One vertical alignment (the underpass's variant) ----
struct eje_alzado {
  std::string nombre;
  std::int32_t num_vertices = 0;
  TablaFija<vertice_alzado_pi, 1, kMaxVerticesPi> vertices;
  std::int32_t num_peralte_izq = 0;
  TablaFija<par_peralte_pi, 1, kMaxPeraltesPi> peralte_izq;
  std::int32_t num_peralte_der = 0;
  TablaFija<par_peralte_pi, 1, kMaxPeraltesPi> peralte_der;
};

// ---- One entry of a point table ----
struct punto_cruce {
  double x = 0.0, y = 0.0;
  double pk_sup = 0.0;
  double cota_sup = 0.0;  // Z1
  double az_sup = 0.0;
  double pk_inf = 0.0;
  double cota_inf = 0.0;  // Z3
  double az_inf = 0.0;
  double cota_z2 = 0.0;
  double cota_z4 = 0.0;
};

// ---- The box data (the first line of the data file and the **GEOMETRIA_CAJON block) ----
struct datos_cajon {
  std::string titulo;  // first line of the data file, up to 80 characters
  // *CAJON
  std::int32_t tipo_cajon = 0;
  std::int32_t valor_cajon_2 = 0;
  // *TERRAPLEN
  double talud_terraplen = 0.0;  // horizontal per vertical; 0 read as 0.00001
  double talud_aletas = 0.0;
  // *CALZADA_INFERIOR, *CALZADA_SUPERIOR, *GALIBO
  double calzada_inferior = 0.0;
  double calzada_superior = 0.0;
  double galibo = 0.0;
  // *CAJON_LONGITUDINAL (slopes stored as fractions: percent / 100)
  double cota_z2_ref = 0.0, pendiente_z2 = 0.0;
  double cota_z4_ref = 0.0, pendiente_z4 = 0.0;
  double resguardo_inicio = 0.0, resguardo_fin = 0.0, descuento_resguardo = 0.0;
  // *PLANTA: 1 straightens the box ends
  std::int32_t planta = 0;
  // *CAJON_TRANSVERSAL (fractions: percent / 100)
  double transversal_z2_der = 0.0, transversal_z2_izq = 0.0;
  double transversal_z4_der = 0.0, transversal_z4_izq = 0.0;
  // *DIMENSIONES_CAJON (tipo_cajon 1: 7, 8, espesor, 10 11, 12 13; else 16, 8, espesor, 10 11,
  // 14 15)
  double dimension_7 = 0.0, dimension_8 = 0.0, espesor_superior = 0.0;
  double dimension_10 = 0.0, dimension_11 = 0.0;
  double dimension_12 = 0.0, dimension_13 = 0.0;
  double dimension_14 = 0.0, dimension_15 = 0.0, dimension_16 = 0.0;
  // *ALETAS: wing walls 1..4
  TablaFija<double, 1, 4> longitud_aleta;
  TablaFija<double, 1, 4> angulo_aleta;  // degrees
  TablaFija<double, 1, 4> cota_aleta;
  double aleta_30 = 0.0, aleta_29 = 0.0;
};

using TEjesPlantaPi = TablaFija<eje_planta, 1, kMaxEjesPi>;
using TEjesAlzadoPi = TablaFija<eje_alzado, 1, kMaxEjesPi>;
// Entry 1 the box start, 2..NumPuntos+1 the crossings, NumPuntos+2 the box end.
using TPuntosPi = TablaFija<punto_cruce, 1, kMaxEntradasPuntosPi>;

// ---- The program-wide sets ----
extern TEjesPlantaPi EjesPlantaSup;
extern std::int32_t NumEjesPlantaSup;
extern TEjesPlantaPi EjesPlantaInf;  // the first lower axis carries the box
extern std::int32_t NumEjesPlantaInf;
extern TEjesAlzadoPi EjesAlzadoSup;
extern std::int32_t NumEjesAlzadoSup;
extern TEjesAlzadoPi EjesAlzadoInf;
extern std::int32_t NumEjesAlzadoInf;
extern tabla_bordes BordeDerecho;
extern tabla_bordes BordeIzquierdo;
extern TPuntosPi PuntosCentral;    // box centre line
extern TPuntosPi PuntosDerecho;    // right face line
extern TPuntosPi PuntosIzquierdo;  // left face line
extern std::int32_t NumPuntos;
extern datos_cajon DatosCajon;

}  // namespace paso_inferior

// ---- File helpers ----
// folder + "\" + job + "." + extension (an empty extension leaves the trailing dot).
std::string ruta_archivo_pi(const std::string& carpeta, const std::string& obra,
                            const std::string& extension);
// True when folder\job.extension can be opened for reading (opened and closed again at once).
bool existe_archivo_pi(const std::string& carpeta, const std::string& obra,
                       const std::string& extension);
// Binds the name and creates the file, replacing it. A file that cannot be created ends the run
// (ErrorES: the file and its cause), so that the program never goes on to say it wrote it.
bool crea_archivo_texto_pi(TArchivoTexto& f, const std::string& nombre);

// ---- Listing helpers ----
// The left margin of a listing line: escribe_blancos of common/listados.hpp (n blanks).
// 79 - n underscores and the end of the line: after n blanks the rule ends in column 79.
void escribe_subrayado_pi(TArchivoTexto& f, int n);
// The rule that closes a block of a page head: five blanks and 74 underscores.
void escribe_raya_pi(TArchivoTexto& f);
// A fixed-form number of the listings: `decimales` decimals right-aligned in `ancho`, halves to
// even.
std::string fijo_pi(double x, int decimales, int ancho);
// The program's page header: the company line, the program line with its (empty) version, an
// empty line and the title, each but the empty one after six blanks.
void escribe_cabecera_listado_pi(TArchivoTexto& f, const std::string& titulo);
// The title that the listings' shared header (escribe_cabecera_listado, common/listados.hpp)
// names: the project's, the first line of its data file (DatosCajon.titulo, read when the
// reading run starts).
const std::string& titulo_listados_pi();
