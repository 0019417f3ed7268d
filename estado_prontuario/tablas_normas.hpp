#pragma once
// Readers of the code tables of the program folder: national parameters ("\Normas\NDPs.txt")
// and steel grades ("\PropMat\SteelGrades.txt"). Each call opens the file anew, searches its
// block from the first line and closes it; the code switches of estado_golt.hpp choose among
// the blocks (CodigoCTE, CodigoEAE, CodigoEspanol).
//
// File layout. A block begins at the line equal to its header ("[1993-1-1:2005 6.1]") and,
// where it is read to its end, ends at the first line that contains "EOCab" anywhere. Lines are
//   value lines  "label = 1.05 more text": the first blank-separated word after the first "=",
//                read as a real with the point as decimal separator;
//   list lines   "label = word more text": that word, kept as text;
//   row lines    "f1|f2|f3...": fields split at "|" (separa_campos: leading blanks trimmed,
//                "x" for a missing field).
// A missing file is reported by its opener and then read as a file without the block.
//
// Every reader takes the program folder (without trailing "\") first. Tables are filled by column
// position (the durability tables by column name); their columns are texts. Messages are
// interface texts by number (texto_idioma). The class strain limits of the same file are read by
// lee_limites_deformacion (section/limites_clase.hpp).

#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "ui/controles.hpp"
#include "ui/dataset.hpp"

namespace app {

// Opens `archivo` (a failure reported by the opener) and leaves `f` on the line after the first
// line equal to `cabecera`; false, with the file closed, when the file or the block is missing.
bool abre_bloque(const std::string& archivo, const std::string& cabecera, TArchivoTexto& f);
// The first blank-separated word after the first "=" of a line ("x" when there is none).
std::string palabra_tras_igual(const std::string& linea);
// The rest of a block, line by line, up to (not including) the first line containing "EOCab" or
// the end of the file.
std::vector<std::string> lineas_hasta_fin_bloque(TArchivoTexto& f);
// The fields of a text split at `separador` (separa_campos), field 1 first; the list holds at
// least `minimo` entries (at most 10 more than the fields), the missing ones reading "x".
std::vector<std::string> campos_texto(const std::string& texto, char separador, int minimo = 0);
// Opens the table when it is closed, then empties it.
void vacia_tabla(ui::DataSet& tabla);

// The files, as the readers open them.
std::string archivo_parametros_nacionales(const std::string& carpeta);  // "\Normas\NDPs.txt"
std::string archivo_tipos_acero(const std::string& carpeta);  // "\PropMat\SteelGrades.txt"

// The partial factors GammaM0 ... GammaC of the chosen code (estado_golt.hpp), each with its own
// default when its line cannot be read or its block is missing. GammaS comes from the section
// "1992-1-1:2004 2.3.2.4 Table 2.1N", key "GammaS P&T" (1.15 when missing or unreadable);
// GammaC is 1.5.
void lee_coeficientes_parciales(const std::string& carpeta);
// The steel standards of "[NORMAS]" into `combo` (emptied first; its text is left as the caller
// set it). A missing block leaves the single item "EN 10025-2". Under the CTE the file is not
// read: the only item, and the text, is "CT-SE-A Tabla 4.1".
void lee_normas_acero(const std::string& carpeta, ui::ComboBox& combo);
// The grades of `norma` into `tabla` (columns 0 to 4): the block "[<norma>]", two lines skipped,
// then rows of five fields; a missing block shows message 35 and leaves the table as it was.
// Under the CTE: the block "[CT-SE-A Tabla 4.1]", rows "grade = v1|v2|v3|v4" (lines beginning
// with ";" and empty lines skipped); a missing block leaves the table empty, without a message.
void lee_tipos_acero(const std::string& carpeta, const std::string& norma, ui::DataSet& tabla);
// Ductility requirements fu/fy, elongation, eu/ey ("[1993-1-1:2005 3.2.2]") appended to `lista`,
// the end line as "x"; a missing block sets the list to "1.10", "15%", "15".
void lee_requisitos_ductilidad(const std::string& carpeta, std::vector<std::string>& lista);
// Ratio of the design to the characteristic ultimate strain of reinforcement
// ("[1992-1-1:2004 3.2.7(2).b) Note1]") appended to `lista`, the end line as "x"; a missing
// block sets the list to "0.90".
void lee_relacion_deformacion_ultima(const std::string& carpeta, std::vector<std::string>& lista);
// The list lines of the block `bloque` (the header as written in the file) appended to `lista`,
// the end line as "x"; `encontrado` false, and the list unchanged, when the block is missing.
void lee_lista_bloque(const std::string& carpeta, const std::string& bloque,
                      std::vector<std::string>& lista, bool& encontrado);
// The list lines of `bloque` before its end line into `lista` (emptied first), with the decimal
// separator adapted; a missing block shows message 46, a blank and the block's name.
void lee_lista_bloque_aviso(const std::string& carpeta, const std::string& bloque,
                            std::vector<std::string>& lista);
// Reinforcing steels. Spanish codes: "[EHE-08 Tabla 32.2.a y 32.3]", rows of eight fields into
// `tabla_ehe` (emptied first; message 48 when the block is missing). Otherwise
// "[EN 1993-1-1:2005 TABLE C.1]", rows of four fields into `tabla_ec` (emptied first), column 1
// being field 2 followed by `sufijo`; message 47 when the block is missing.
void lee_propiedades_armaduras(const std::string& carpeta, const std::string& sufijo,
                               ui::DataSet& tabla_ec, ui::DataSet& tabla_ehe);

// Bolt factors alpha_v and k2 from the settings section "1993-1-8:2005 Table 3.4" (CTE:
// "CTE-DB-SE-A 8.5.2"), keys "AlphaV" and "K2". Each is 0.6 and 0.9 unless its key holds a
// positive number written with the point.
void lee_coeficientes_tornillos(const std::string& carpeta, double& alfa_v, double& k2);
// Concrete coefficients alpha_cc and alpha_ct: the two value lines after "[1992-1-1:2004 3.1.6]"
// (Spanish codes: "[EHE-08 39.4]"), an unreadable one giving 1.0. Without the block the caller's
// values stay.
void lee_coeficientes_hormigon(const std::string& carpeta, double& alfa_cc, double& alfa_ct);

// The durability tables. Their blocks are sought with a logged search (a line "Buscando cabecera
// <header>..." appended to "RUd.LOG" in the current folder); a missing block, or file, shows
// "No se encontró <header> en <file>" and ends the request. Message-number fields are interface
// texts by number: a field that is no integer or no text ends the request (conversion or range
// error), leaving the records already posted. A block that runs into the end of the file ends
// there.
//
// Exposure classes of `bloque` ("[EHE-08 Tabla 8.2.2]", "[EHE-08 Tabla 8.2.3.a]") into `tabla`
// (its filter switched off, emptied): rows "class text|subclass text|designation|process text"
// (numbers, designation as written) up to the line holding "EOCab", into "Clase", "SubClase",
// "Designacion", "Tipo de proceso".
void lee_clases_exposicion(const std::string& carpeta, const std::string& bloque,
                           ui::DataSet& tabla);
// The three coating tables (DataModule1's DurabClientDataSet2, 3 and 4):
//  - "[ISO 12.944-2]": exactly the six lines after the header, "class|text|steel mass loss|steel
//    thickness loss|zinc mass loss|zinc thickness loss|interior text|exterior text", into
//    `clases` (losses with the decimal separator adapted);
//  - "[ESTRUCTURAS DE ACERO EN APARCAMIENTOS SUBTERRANEOS]": three class groups, each a line with
//    the class name, a line with the number n of alternatives, then per alternative a line
//    "layers m|total thickness|relative cost|service life" (into `alternativas`, the last
//    three adapted) and m lines "description text|composition text|nominal thickness|coats|
//    solids|min. recoating time|max. recoating time" (into `capas`, as written).
void lee_sistemas_pintura(const std::string& carpeta, ui::DataSet& clases, ui::DataSet& capas,
                          ui::DataSet& alternativas);

}  // namespace app
