#pragma once
// The measurement items of the walls program and the work file it writes for Quarn, the external
// measurement and budget program.
//
// Measurement items: the project's item file (BaseObra + ".uni") holds one block per measurement
// keyword (palabras_medicion, entries 1..kNumPalabrasMedicion; several keywords repeat) whose next
// line carries the chapter and the item number; the block "**ARCHIVO_DESCASCI" names the item
// description file exported from Quarn (in CarpetaListado), whose item lines read
//   "**DES|" chapter "|" item "|" skipped field "|" first text "|" second text "|" ...
// followed by a line with a count c, c skipped lines, a line with the number k of description
// lines and the k lines (each stored without its first and last character).
// Fields of unidad_medicion as filled here: `codigo` the keyword's file code (codigos_medicion),
// `texto_final` the item's first text, `titulo` its second text (the summary, also the title of
// the quantity listings), `lineas` 1..num_lineas the description lines, `capitulo`, `numero`,
// `encontrado` (the item has a number other than 0).
//
// Work file (nombre_obra_quarn): CarpetaProyecto + "OBRAASCI." + wall number + NombreObra, the
// whole job name, so that two jobs of one folder (the same two first letters among them) never
// share one; "|"-separated records "**OBR", "**COBR", "**PAR", "**LIN" and "**FIN", one per line.
// Numbers are written without leading blanks; lengths, areas and weights with 2 decimals.
// Unit codes of an item: 1 m, 2 m2, 3 m3, 4 kg.

#include <string>

#include "common/archivo_texto.hpp"
#include "common/registros_puente.hpp"
#include "common/tabla.hpp"

namespace walls {

// The 44 measurement items of a project, by keyword number.
using UnidadesMedicion = TablaFija<unidad_medicion, 1, kNumPalabrasMedicion>;

// The short file code of each keyword ("" for the two that have none).
extern const TablaFija<std::string, 1, kNumPalabrasMedicion> codigos_medicion;
// For a repeated keyword, the earlier entry whose item it takes; 0 for the others.
int origen_palabra_medicion(int n);

// The fixed texts of the walls program in the work file.
inline const std::string kTituloObraQuarn = "Obra de muros";  // title of the work item
inline const std::string kEmpresaQuarn = "Programa MUROS";    // the line of the firm

// One quantity file of a wall declared as a measurement item: the whole file name, the unit code
// and the keyword number (1..kNumPalabrasMedicion).
struct partida {
  std::string archivo;
  int unidad = 0;
  int palabra = 0;
};

constexpr int kMaxGruposPartidas = 10;
constexpr int kMaxPartidasGrupo = kNumPalabrasMedicion;
using GrupoPartidas = TablaFija<partida, 1, kMaxPartidasGrupo>;
using TablaGruposPartidas = TablaFija<GrupoPartidas, 1, kMaxGruposPartidas>;
using CuentasGruposPartidas = TablaFija<int, 1, kMaxGruposPartidas>;
using NombresGruposPartidas = TablaFija<std::string, 1, kMaxGruposPartidas>;

// The name of the description file: the line after "**ARCHIVO_DESCASCI" of BaseObra + ".UNI"
// (a missing file or block halts).
std::string lee_archivo_descasci();

// Fills the 44 items from BaseObra + ".uni" and the description file found in
// `carpeta_listado`. `archivo_datos` names the project in the read error of a keyword's block
// (comprueba_lectura_zir(keyword, archivo_datos + ".UNI")). A missing block halts; an item
// missing from the description file is shown and keeps empty texts.
void lee_unidades_medicion(const std::string& archivo_datos, const std::string& carpeta_listado,
                           UnidadesMedicion& unidades);

// Reads item `numero` of chapter `capitulo` from carpeta + archivo: its two texts and its
// description lines (at most kMaxLineasMedicion kept, each cut to 80 characters). Not found: the
// message "No se encontro cabecera **DES|c|n|  en archivo <archivo>" and empty results.
void lee_descripcion_partida(const std::string& carpeta, int capitulo, int numero,
                             const std::string& archivo, std::string& texto1, std::string& texto2,
                             unidad_medicion& item);

// The two reals of "**EXCAVACION" in BaseObra + ".uni" (the line after the chapter and item):
// the over-width of the excavation and its side slope (horizontal per vertical). Either one
// negative is refused naming the file, the block and the line (walls/bloque_datos_muros.hpp), and
// the run stops.
void lee_excavacion_uni(double& sobreancho, double& talud);

void define_archivo_medicion(partida& p, const std::string& archivo, int unidad, int palabra);

// Writes the work file of wall `n`: the work, its chapter, the work item `titulo`, and for each
// group g = 1..num_grupos its item `nombres[g]` followed by the items of its entries
// grupos[g][1..cuentas[g]] by unit code (another code gives no item). `prefijo`: the wall
// number and "-". A malformed number in a listing halts with the context
// "Formato Quarn en archivo " + ArchivoDatos + the item's file code, and the listing's name.
// `BaseObra` is not used: the file is named from CarpetaProyecto and NombreObra.
std::string nombre_obra_quarn(int n);
void escribe_obra_quarn(const std::string& BaseObra, const std::string& DescripcionObra,
                        const std::string& titulo, const UnidadesMedicion& unidades,
                        const std::string& prefijo, const TablaGruposPartidas& grupos,
                        const CuentasGruposPartidas& cuentas, const NombresGruposPartidas& nombres,
                        int num_grupos, int n);

// One item of unit m, m2 or m3 from the measurement lines of wall `prefijo` in the quantity
// listing `archivo` (after its "." line); nothing is written when it has none. `lin`: the text
// of the item's first "**LIN" record ("MURO").
void escribe_partida_m(TArchivoTexto& f, const std::string& archivo, const std::string& lin,
                       const UnidadesMedicion& unidades, int palabra, const std::string& prefijo);
void escribe_partida_m2(TArchivoTexto& f, const std::string& archivo, const std::string& lin,
                        const UnidadesMedicion& unidades, int palabra, const std::string& prefijo);
void escribe_partida_m3(TArchivoTexto& f, const std::string& archivo, const std::string& lin,
                        const UnidadesMedicion& unidades, int palabra, const std::string& prefijo);
// One item of unit kg from the bars ("AEH500" lines) of the reinforcement file `archivo`; the
// head is always written.
void escribe_partida_kg(TArchivoTexto& f, const std::string& archivo, const std::string& lin,
                        const UnidadesMedicion& unidades, int palabra);

}  // namespace walls
