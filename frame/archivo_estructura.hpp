#pragma once
// The structure file (".eDAT") of the linear frame analysis and the model generated from a chain
// of straight segments.
//
// A bar line is a line whose first blank-separated field begins with "B" or "b"; every other line
// (the keyword blocks the main window writes after the bars) is skipped. Fields, from 1:
//   1 "B"; 2-4 start X, Y, Z; 5-7 end X, Y, Z [m]; 8 name, optionally "|G<group>" parts;
//   9-14 start-end conditions (ux, uy, uz, rx, ry, rz); 15-20 end-end conditions;
//   21 ns, the number of section names; 22 .. 21+ns the names; 22+ns E and 23+ns G [kN/m2], both
//   optional.
// A condition is a support stiffness (a number), "B" (blocked: 1e99), "A" (free support with a
// hinge), "A|k" (free support, connection spring k) or anything else (free, rigid connection).
//
// The writer (EscribeEstructura) puts each bar on one line that the reader turns back into the same
// bar: the six coordinates right-aligned in 10 characters (a longer text takes more), each as it
// reads back as the same value: with 3 decimals when they do (a coordinate on the millimetre grid,
// as every file written so far), otherwise with the fewest digits (15 to 17) that do, so that a
// save never joins or parts bar ends (ToleranciaNudo) and a written file reads and writes again to
// the same bytes; the name, the twelve conditions (EscribeCondicionExtremo: the support as
// EscribeCondicionApoyo writes it, or, where the support is below ApoyoDespreciable and the
// connection is not rigid (not 1e99), "A" for a hinge of 1e-4 and "A|k" for any other connection
// k), NumSecciones and the names of that many sections as each bar holds them, then E and G.
// Three stations of one section name it once ("1 <name>") when the reader gives such a line back
// with the bar's moduli: the bar's E is the modulus of its section's first law and G = E / 2.6,
// or the section has no law read (a missing file), whose bar keeps the moduli of its line. A bar
// read from a file (TBarra::ModulosDeArchivo) has both moduli written as it holds them, 0
// included, so that the analysis refuses such a bar again; a bar made in memory has E written
// unless it is 0 (no modulus given: the reader's defaults then stand), G likewise after it. E, G
// and a connection spring are written with the fewest digits (15 to 17) that read back as the same
// value. A support spring and a connection that is not rigid in one degree of freedom cannot both
// be written: the support is, unless it is below ApoyoDespreciable.
//
// A section the bars cannot take (PropiedadesDeSeccion: an area, inertia or reference modulus
// that is not a positive finite number, a torsion constant that cannot be worked out) ends the
// reading with MensajeSeccionRechazada, naming the structure file, the bar and the section's file.
// A reading that ends so, or by any other error, leaves the model as it was (its assembled band
// matrix aside); a file that cannot be opened leaves an empty model under its name.
//
// The groups of the name fields make TEstructura::ListaGrupos: the distinct group names in order
// of first appearance (letter case aside), joined with "|". A bar whose group is "0" (no group
// part, a last part that is not a group, or "G0") belongs to no named group and is not listed, so
// a model without groups has an empty list.
//
// Sections: each distinct section file (names compared as their paths resolve, so letter case
// aside) is read once per reading, and its station properties computed once. Every bar still holds
// its own section objects, copies of the one read, which share its tables (the tables copy on
// write). The name each bar wrote is kept in its objects, and a file missing at a station is
// listed in the missing-section message at every station and bar that names it.
//
// The methods of TEstructura that read, write and generate the file (LeeEstructura,
// EscribeEstructura, GeneraModelo, LiberaModelo, CalculaLimites, ExtremoBarraApoyado, AnadeNudo,
// AnadeIncidencia) and BuscaNudoCoincidente are declared in frame/estructura.hpp and implemented in
// archivo_estructura.cpp.

#include <string>

#include "frame/estructura.hpp"

// Modulus [kN/m2] of a bar line that gives none.
inline constexpr double ModuloElasticidadDefecto = 2e8;
// Section stations of a bar: start, middle and end.
inline constexpr int MaxSeccionesBarra = 3;

// Error dialog after reading a structure whose bars name section files that do not exist;
// followed by the missing names, each ended by "|".
inline constexpr const char* MensajeSeccionesInexistentes =
    "Error -1 en Lectura de Estructura: Hay Secciones que no existen.\rSe suponen propiedades "
    "Unitarias. Las Secciones no encontradas son:\r";

// Message for a bar line that is not read: it names more than three sections (`num_secciones`
// given) or has too many fields to be a bar line (`num_secciones` < 0), the "|" parts of its name
// or of a condition counted as fields.
std::string MensajeBarraRechazada(int linea, int num_secciones);

// A support stiffness as the writer puts it, followed by a blank: "F" for 0, "B" from RigidezFija
// on in absolute value (fixed either way; read back as RigidezInfinita), otherwise the number as
// it reads back: with three decimals when they give the same value, else the fewest digits (15 to
// 17) that do.
std::string EscribeCondicionApoyo(double rigidez);

// Support stiffness [kN/m, kNm/rad] below which a support gives its field of the line to a
// connection that is not rigid (a line holds one condition per degree of freedom and end).
inline constexpr double ApoyoDespreciable = 0.001;

// One condition of a bar end as the writer puts it: EscribeCondicionApoyo(`rigidez_apoyo`) unless
// the support is below ApoyoDespreciable in absolute value and the connection `rigidez_union` is
// not RigidezInfinita; then "A " for RigidezArticulacion and "A|<k> " for any other connection k.
std::string EscribeCondicionExtremo(double rigidez_apoyo, double rigidez_union);

// Group of a bar from its name field: "0" unless the field has "|" parts, where each part from the
// second on sets it (a part "G<g>" or "g<g>" to <g>, any other part back to "0").
std::string GrupoDeNombre(const std::string& nombre);

// What a bar station takes from a section, whatever the bar: the modulus of the section's
// reference law (that of part 1) and the area, the two inertias and the St Venant torsion
// constant homogenised to it [m2, m4].
struct PropiedadesSeccion {
  double modulo_referencia = 0.0;
  double area = 0.0, inercia_y = 0.0, inercia_z = 0.0, constante_torsion = 0.0;
};
// The properties of a section read from `archivo` (system form; "" for the object's own
// ArchivoSeccion), refused where the bars could not take them: a section whose area
// (comprueba_area_seccion, the check of every window that uses a section), either inertia or
// the modulus of its reference law (by which the bars scale them) is not a positive finite number
// throws ErrorCalculo naming the section's file, the property and its value; the torsion constant
// is a positive number or its own ErrorCalculo.
PropiedadesSeccion PropiedadesDeSeccion(const TSeccion& seccion, const std::string& archivo);

// The message that ends the reading of the structure file `archivo` (system form) at the bar
// named `barra` on line `linea`, whose section the bars cannot take; `motivo` is the section's
// own message (which names the section's file).
std::string MensajeSeccionRechazada(const std::string& archivo, int linea,
                                    const std::string& barra, const std::string& motivo);

// Properties of station `estacion` (1 start, 2 middle, 3 end) of the bar from a section: area and
// inertias homogenised to the section's reference law and scaled to the bar's E (the torsion
// constant is the section's St Venant constant). A section not found gives 1.0 for all four.
void AsignaPropiedadesSeccion(TBarra& barra, int estacion, const PropiedadesSeccion& propiedades,
                              bool encontrada);
