#pragma once
// Catalogues of hot-rolled steel profiles: the table files of the program folder, the profile
// table they fill, the layout of the two grids that show it, and the web and band limits with
// which a catalogue row becomes a section and its shear-area variant.
//
// Table file (text, read with TArchivoTexto): any lines, then a line that begins with the block
// header ("[IPE]", "[HE-HL]" ...), then one line per profile until a line that contains "EOCab"
// anywhere, or the end of the file. In a profile line characters 1 to N - 1 (counted as
// characters, not bytes) hold the designation, trimmed; a longer designation is cut there and its
// remaining characters become part of the first value. From character N on come blank-separated
// values (any character up to the blank separates); a value the line lacks reads "x":
//   I, H and U tables: 29 values for fields 1 to 29. Field 11 is text (trimmed); fields 12 and 13
//     take the number, or 0 when the value is not one; the others the number, or -1000.
//   L and Li tables: 37 values for fields 1 to 37. Fields 30 and 34 are text; 31 to 33 and 35 to
//     37 take the number or 0; 1 to 29 the number or -1000 (field 11, a text field, its text).
// Values beyond those counts are ignored; a line is never read past its end.
//
// Profile table: 38 fields, numbered from 0 (see CAMPOS_PERFILES). Catalogue dimensions in mm,
// areas in cm², second moments in cm⁴ ... as the field names say. Grid columns are numbered from 0
// in the same order.
//
// Failures: a table file that cannot be opened is reported by the opener ("Error <n> en la apertura
// del fichero <f>") and ends the request; a missing block header ends it after "No se encontró
// <header> en <f>" (the search is traced to "RUd.LOG" of the current folder with
// GOLT_DEPURACION=1); in both cases the table keeps its rows. A dimensions picture that cannot be
// loaded raises the picture error (ErrorImagen) after the rows were emptied.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "ventanas_comunes/ayudas_controles.hpp"
#include "ui/dataset.hpp"
#include "ui/dbgrid.hpp"
#include "ui/lienzo.hpp"

namespace app {

// Field names of the profile table, in order (0 to 37).
inline constexpr std::string_view CAMPOS_PERFILES[] = {
    "DenominacionPerfil", "Peso_kg_m", "h_mm",     "b_mm",       "tw_mm",     "tf_mm",
    "r_mm",               "r2_mm",     "A_cm2",    "hi_mm",      "d_mm",      "fi_metrica_mm",
    "pmin_mm",            "pmax_mm",   "AL_m2_m",  "AG_m2_t",    "Iy_cm4",    "Wel_y_cm3",
    "Wpl_y_cm3",          "iy_cm",     "Avz_cm2",  "Iz_cm4",     "Wel_z_cm3", "Wpl_z_cm3",
    "iz_cm",              "Ss_mm",     "It_cm4",   "IW_cm6_1000", "ys_mm",    "ym_mm",
    "fi_z",               "ezmin_mm",  "ezmax_mm", "Aznet_cm2",  "fi_y",      "eymin_mm",
    "eymax_mm",           "Aynet_cm2"};
inline constexpr int NUMERO_CAMPOS_PERFILES = 38;

// Value of a number field that could not be read.
inline constexpr double VALOR_PERFIL_ILEGIBLE = -1000.0;

// A column set from closed ranges {first, last}.
ConjuntoColumnas columnas_en_rangos(std::initializer_list<std::pair<int, int>> rangos);

// Defines the 38 fields (texts: 0 of 25 characters, 11 of 12, 30 and 34 of 20; the others reals)
// and opens the table.
void define_campos_perfiles(ui::DataSet& perfiles);

// How the rows of a table are read.
enum class FormatoTablaPerfiles {
  IHU,      // I, H and U profiles: 29 values
  Angular,  // equal and unequal angles: 37 values
};

// What the picture of a series decides: the title block of both grids, the columns each grid
// hides, the titles that replace those of columns 12 and 13 of the dimensions grid (empty: none)
// and the row format. `carga` is false for a picture whose name begins with a letter other than
// H, I, U or L: nothing is loaded.
struct DisposicionSerie {
  bool carga = false;
  std::string bloque_titulos;
  ConjuntoColumnas ocultas_dimensiones;
  ConjuntoColumnas ocultas_propiedades;
  std::string titulo_12, titulo_13;
  FormatoTablaPerfiles formato = FormatoTablaPerfiles::IHU;
};

// The layout chosen by the picture's file name without folder and extension: its first letter
// chooses the family, its last letter the variant (N: tapered flanges; I: unequal angles), either
// case.
DisposicionSerie disposicion_serie(const std::string& dibujo);

// Reads the rows of a series: opens `tabla`, finds `cabecera`, empties `perfiles`, loads the
// dimensions picture `dibujo` into `dimensiones`, then appends one record per profile line.
// `ancho_designacion` is N (the designation takes characters 1 to N - 1).
void lee_tabla_perfiles(const std::string& tabla, const std::string& cabecera,
                        ui::DataSet& perfiles, const std::string& dibujo, ui::Image& dimensiones,
                        int ancho_designacion, FormatoTablaPerfiles formato);

// Loads a series: titles and hides the columns of the dimensions grid and the properties grid by
// the picture's name (titles from the block of the language file `archivo_idioma`), then reads
// the rows. A picture of no known family changes nothing.
void carga_serie_perfiles(const std::string& tabla, const std::string& cabecera,
                          ui::DataSet& perfiles, const std::string& dibujo,
                          ui::Image& dimensiones, int ancho_designacion,
                          ui::DBGrid& rejilla_dimensiones, ui::DBGrid& rejilla_propiedades,
                          const std::string& archivo_idioma);

// --- From a catalogue row to a section ---
// Profile types of the section builder: 0 I/H with parallel flanges, 1 I with tapered flanges
// (IPN), 2 U with parallel flanges, 3 U with tapered flanges (UPN), 4 angle.
inline constexpr int PERFIL_I_PARALELO = 0, PERFIL_IPN = 1, PERFIL_U_PARALELO = 2,
                     PERFIL_UPN = 3, PERFIL_ANGULAR = 4;

// The series of a designation (its first blank-separated word), a series beginning with "UC"
// taken as "HUC".
std::string serie_designacion(const std::string& designacion);
// The type of a series: beginning with L or l, 4; with U, 3 when its last letter is "N", else 2;
// any other, 1 when its last letter is "N", else 0.
int tipo_perfil_serie(const std::string& serie);

// The dimensions (mm) and type of the current row of the profile table: designation (field 0),
// h, b, tw (fields 2 to 4); I, H and U rows: tf, r, r2 (5 to 7) and d (10); angle rows, whose
// field 5 holds r1 and field 6 r2: tf is the leg thickness t (field 4, there being no flange
// thickness in an angle row), r field 5, r2 field 6, and d 0 (an angle has no straight web depth).
struct DimensionesPerfil {
  std::string designacion, serie;
  int tipo = PERFIL_I_PARALELO;
  double h = 0.0, b = 0.0, tw = 0.0, tf = 0.0, r = 0.0, r2 = 0.0, d = 0.0;
};
DimensionesPerfil dimensiones_perfil(const ui::DataSet& perfiles);

// Horizontal limits (y) of the web strip of the shear-area variant and vertical limits (z) of the
// band it is clipped to, in m, from the dimensions in m (h, tw, tf, r, d; z upwards, y across,
// both from the profile's reference point as the section builder places it):
//   type 0: web ±(r + tw/2), band ±(h/2 - tf - r);
//   type 1: web ±(r (1 - cos(pi/2 - atan 0.14)) + tw/2) (flange slope 14 %), band ±d/2;
//   type 2: web from -1 to r + tw, band ±d/2;
//   type 3: web from -1 to tw + r (1 - cos(pi/2 - atan s)), s 0.05 for h > 0.300 m, else 0.08,
//     band ±d/2;
//   type 4: web from -1 to r + tw, band from -(tw + r) to 1.
struct FranjasPerfil {
  double alma_inferior = 0.0, alma_superior = 0.0;
  double banda_inferior = 0.0, banda_superior = 0.0;
};
FranjasPerfil franjas_perfil(int tipo, double h, double tw, double tf, double r, double d);

}  // namespace app
