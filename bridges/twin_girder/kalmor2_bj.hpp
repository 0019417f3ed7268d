#pragma once
// Result tables in the older table layout of the external frame program, built from the envelope
// texts of its newer version, and two small helpers of the post-processing steps.
//
// Table: CarpetaKalmor + "/ZIR.$SG/" + NombreObra + <set> + ".$KM/!" + <table> + ".00<c>", c the
// force component 1..6 (N, Vy, Vz, Mx, My, Mz). Forces in t and t·m (the frame program's kN and
// kN·m divided by 10), distances in m from the start of the element's bar. Head: always 12 lines
// (kLineasCabezaKm2BJ):
//   the listing header (module 11, margin 5, edition "2.81", date "12.11.2009", no title: 4 lines),
//   "", "ENVOLVENTE para < <label> > (y valores concomitantes)",
//   "(1. línea: MIN., 2. línea: MAX., 3. línea: Envolvente decisiva)", "",
//   "Barra  Distancia        N        Vy        Vz        Mx        My        Mz",
//   "          [m]       [t]       [t]       [t]      [tm]      [tm]      [tm] ", 73 "-", "".
// Then 7 lines per deck element e = 1 .. spans x divisions, so element e starts at line 7e + 6:
//   1: "  " e(3) " " x_start(7:3) " " and the start MIN row, each value 9:3 followed by " ";
//   2: 14 blanks and the start MAX row, each 9:3 + " ";
//   3: ".             Min: " dec(2) "                        Max: " dec(2);
//   4-6: the same for the end section; 7: ".".
// The MIN/MAX row of a section holds the six forces of the combination in which the table's
// component is least/greatest there; dec is the decisive combination (0 when none).
//
// Envelope text read: CarpetaKalmor + "/" + NombreObra + ".K4P/OUT/" + <prefix> + <envelope> +
// ".txt", prefix "Nx_", "Vy_", "Vz_", "Tx_", "My_", "Mz_" by component (torsion Tx becomes Mx).
// Element e of girder g is the girder bar b of that label (etiquetas_barras_bj.hpp: 100000 + 1000 g
// + e on a deck of up to 999 elements); its block starts at the first line holding " b ". A block
// is a run of sections of three lines: the MIN row (the last seven fields are the distance and Nx,
// Vy, Vz, Tx, My, Mz), the MAX row (the last six fields are the forces) and one more line. The
// decisive field is field 2 of the block's first line and field 1 of the other rows: the integer
// after its first "/", 0 without "/". The first two sections are always read; a further group
// belongs to the block while its first line has 7 fields or more. The last section read is the
// end section.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "common/tabla.hpp"

class SalidaEstado;
class TArchivoTexto;

// Head lines of a table; the readers skip them.
inline constexpr int kLineasCabezaKm2BJ = 12;

// Path of the table of component 1..6 in the set ("tab", "svf", "pl").
std::string ruta_tabla_km2_bj(const std::string& conjunto, const std::string& tabla,
                              int componente);
// Path of the envelope text of component 1..6.
std::string ruta_envolvente_km4_bj(int componente, const std::string& envolvente);

// Six forces in the frame program's order and units: Nx, Vy, Vz, Tx, My, Mz (kN, kN·m).
using FilaEnvolventeKm4BJ = std::array<double, 6>;

// The start and end sections of one deck element, enveloped over the girders.
struct EnvolventeElementoKm4BJ {
  double distancia_inicio = 0.0;  // m
  double distancia_fin = 0.0;     // m
  FilaEnvolventeKm4BJ min_inicio{}, max_inicio{}, min_fin{}, max_fin{};
  int dec_min_inicio = 0, dec_max_inicio = 0, dec_min_fin = 0, dec_max_fin = 0;
};

// Writes the table "!<tabla>.00<componente>" of the set from the envelope text of the
// component, for vanos x divisiones elements. Makes the result root and the set folder when
// missing and shows "Traduciendo a Kalmor 2 el archivo <text>" in `barra_accion` (null: the
// principal status sink). A table that cannot be created, or a text that cannot be opened, is
// reported by the file helpers and the I/O error then ends the step; the other failures are those
// of lee_envolvente_km4_vigas.
void traduce_envolvente_km2(int componente, const std::string& conjunto, const std::string& tabla,
                            const std::string& envolvente, int vanos, int divisiones,
                            SalidaEstado* barra_accion = nullptr);

// One section of a bar in an envelope text: its MIN row and the MAX row after it.
struct SeccionEnvolventeKm4BJ {
  double distancia = 0.0;  // m
  FilaEnvolventeKm4BJ min{}, max{};
  int dec_min = 0, dec_max = 0;
};
// The section whose MIN row is line i of `lineas` (lines past the end read as empty): the forces
// from the last six fields of each row, the distance from the field before them, the decisive
// combination from the integer after "/" of field `campo_dec` of the MIN row and of field 1 of the
// MAX row (0 without "/"). A field that is not a number halts with "Error al leer valor de
// <quantity>" + `sufijo` (quantities as below).
SeccionEnvolventeKm4BJ lee_seccion_envolvente_km4_bj(const std::vector<std::string>& lineas,
                                                     std::size_t i, int campo_dec,
                                                     const std::string& sufijo);
// The distance of a MIN row alone (its seventh field from the end), with the same message.
double lee_distancia_envolvente_km4_bj(const std::string& linea, const std::string& sufijo);
// Number of blank-separated fields of line i (0 past the end); a MIN row has 7 or more.
int campos_linea_km4_bj(const std::vector<std::string>& lineas, std::size_t i);
// The job's girders (lee_tablero_vigas of ArchivoDatos), at most 20.
int num_vigas_envolvente_bj();

// The 12 head lines of a table of the older format for the force label `etiqueta` ("N ", "Vy",
// "Vz", "Mx", "My", "Mz" or "Vz "), into the table just created.
void escribe_cabecera_tabla_km2_bj(TArchivoTexto& f, const std::string& etiqueta);
// The three lines of one section of a record: `inicio` (what precedes the forces on the MIN
// line: bar and distance), the minima, the maxima (both / 10, t and m·t) and the decisive
// combinations.
void escribe_seccion_tabla_km2_bj(TArchivoTexto& f, const std::string& inicio,
                                  const FilaEnvolventeKm4BJ& min, const FilaEnvolventeKm4BJ& max,
                                  int dec_min, int dec_max);

// Element e of the text `archivo` of a deck of `elementos` elements a girder, enveloped over the
// job's girders (lee_tablero_vigas of ArchivoDatos): per column the least value of the MIN rows and
// the greatest of the MAX rows; distances and decisive numbers of the last girder. Halts with "No
// se encuentra la barra <b> en <archivo>" when a girder's bar is not in the text, and with "Error
// al leer valor de <quantity> en archivo <archivo> en barra <b>" for a field that is not a number
// (quantity "Distancia", "axil Nx", "cortante Vy", "cortante Vz", "torsor Tx", "momento My",
// "momento Mz" or "Envolvente decisiva").
void lee_envolvente_km4_vigas(const std::string& archivo, int elementos, int elemento,
                              EnvolventeElementoKm4BJ& resultado);

// While one is alive, lee_envolvente_km4_vigas reads each text and the number of girders once
// and finds bars through an index of the text: the same values and messages as reading the text
// anew for every girder. One scope at a time counts; traduce_envolvente_km2 opens its own.
class AmbitoEnvolventesKm4BJ {
 public:
  AmbitoEnvolventesKm4BJ();
  ~AmbitoEnvolventesKm4BJ();
  AmbitoEnvolventesKm4BJ(const AmbitoEnvolventesKm4BJ&) = delete;
  AmbitoEnvolventesKm4BJ& operator=(const AmbitoEnvolventesKm4BJ&) = delete;

  struct Textos;

 private:
  Textos* textos_;
  Textos* anterior_;
};

// 0 for 0, 1 for a positive x, -1 otherwise.
int obten_signo_bj(double x);

// One line of the interaction listing BaseObra + ".ITR" into a slot of `registro`: eight slots
// of six values. Slot 0 fills slot 1 from field 4; slots 1 and 5 start at field 3 (slot 5 at
// field 4 when `division` is 1 or 11); the others at field 1. Six fields from there go to the
// values 1, 2, 4, 3, 5, 6 of the slot. A field that is not a number (or is missing) halts with
// "Error al leer de archivo " + BaseObra + ".ITR".
using RegistroInteraccionBJ = TablaFija<TablaFija<double, 1, 6>, 1, 8>;
void lee_linea_itr(const std::string& linea, int ranura, int division,
                   RegistroInteraccionBJ& registro);
