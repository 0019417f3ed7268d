#pragma once
// The plate-part table of the ULS checks: one record per part of the active section
// (SeccionPrincipal), classed as web plate, circular tube, flange or other part, with its plate
// dimensions, material, factor eta and shear reduction factor chi_w.
//
// Fields: "Parte" (integer, part number from 1) and the texts of 20 characters "Tipo" (interface
// text 98 web plate, 245 circular tube, 99 flange, "-" any other part), "hw [mm]", "tw [mm]",
// "bf [mm]", "hf [mm]" (lengths with 1 decimal), "Material" (name of the part's law), "eta_"
// (2 decimals), "ksi,W" (3 decimals) and "Av [mm2]" (written by the shear check). A field that
// does not apply to the part's type holds "-"; a value that cannot be computed is "-" as well.
//
// Reads SeccionPrincipal, its laws, the interface texts, CarpetaPrograma + "\Normas\NDPs.txt"
// (eta; 1.2 without the file), CodigoCTE and CodigoEAE. The update writes each part's kind
// character back into SeccionPrincipal: 'A' web plate, 'T' circular tube, 'N' anything else.
// The panel length a is in m (0: no transverse stiffeners, an infinitely long panel).

namespace ui {
class DataSet;
class DBGrid;
}

namespace app {

// Angle (rad) beyond which a plate counts as a web when the table is rebuilt.
inline constexpr double kAnguloAlmaTablaChapas = 0.7853981633974483;

// Defines the fields of the table on an empty, closed dataset and opens it.
void define_campos_tabla_chapas(ui::DataSet& tabla);

// The grids that show the table: the first `n` columns in the order of their language titles
// ("Parte", "Tipo", "hw [mm]", "tw [mm]", "bf [mm]", "hf [mm]", "ksi,W", "Material", "eta_",
// "Av [mm2]"), which is not the table's field order.
void columnas_rejilla_chapas(ui::DBGrid& rejilla, int n);
// The choices of the column "Tipo" (texts 98 and 99, and "-") and the title "η" of column 8.
void opciones_rejilla_chapas(ui::DBGrid& rejilla);

// Empties the table and writes one record per part. With `reconstruir` on, first asks the section
// for its web parts (plates steeper than `angulo`) and flange parts, and turns it off; with it
// off, the lists of the last rebuild are used.
void llena_tabla_chapas(ui::DataSet& tabla, unsigned char& reconstruir, double angulo, double a);

// Applies the "Tipo" the user chose for each record to the section's parts and recomputes the
// record; with `reconstruir` on, refills the table instead (angle kAnguloAlmaTablaChapas) and
// turns it off. Leaves exactly one record per part.
void actualiza_tabla_chapas(ui::DataSet& tabla, unsigned char& reconstruir, double a);

}  // namespace app
