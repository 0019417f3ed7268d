#pragma once
// Summing of frame-program result tables: up to five tables of the same name and layout, each in
// its own folder (the main file and files 2 to 5), combined value by value into one table of the
// same layout written under that name into a destination folder; and the set-up file that keeps
// the folders, the list of names and the operators of one table family.
//
// Folders are texts in the system's form ending with their "\": a path is the folder text
// followed directly by the table name.
//
// Table kinds, by the second character of the name (upper case only): "G" has 12 heading lines
// and 6 value columns, "Q" 13 heading lines and 5 value columns. A name of fewer than two
// characters, or with any other second character, is of no known kind: its inputs are opened and
// its destination is created and left empty.
//
// Body lines are told apart on the main file's line split at blanks: a first field beginning with
// "." is a remark, copied unchanged; exactly columns + 2 fields is a data line with two
// identifiers (fields 1 and 2) and the values in fields 3 … columns + 2; any other count is a data
// line of values in fields 1 … columns. Files 2 to 5 are read line for line beside the main file
// and their values are taken at the main line's positions.
//
// Output of a data line: the identifiers, field 1 right-aligned in 5 characters, for "Q" one
// blank, field 2 right-aligned in 8 (without identifiers 13 blanks, 14 for "Q"); then each
// combined value in fixed notation, "G" in 10 characters with 1 decimal at a magnitude of 10000
// or more and 3 below, "Q" in 11 characters with 3 decimals (wider only when the number needs it).
// Fields of the main line beyond the values are not carried over.
//
// Operators of files 2 to 5: "Nada" (0, the file is neither opened nor read), "Y" (1, added),
// "O" (2, larger magnitude, signed like the running sum). See combina_valores_km.
//
// Failures: an input that cannot be opened or a destination that cannot be created shows the
// opener's error dialog and the run ends at its first read or write (ErrorES); a field that is not
// a number (a short line, a line past the end of a shorter input) shows an empty message and ends
// the run. Names already done keep their tables.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bridges::composite {

enum class OperadorSuma { Nada = 0, Y = 1, O = 2 };
// The operator of a radio-group item: 1 "Y", 2 "O", any other "Nada".
OperadorSuma operador_suma(int item);

// Folders: 0 main file, 1 … 4 files 2 … 5, 5 destination.
using CarpetasSuma = std::array<std::string, 6>;
// Operators of files 2 … 5.
using OperadoresSuma = std::array<OperadorSuma, 4>;

struct ClaseTablaKm {
  char letra;           // 'G' or 'Q'
  int lineas_cabecera;  // 12 or 13
  int columnas;         // 6 or 5
};
// The kind of a table by its name; none for a name of no known kind.
std::optional<ClaseTablaKm> clase_tabla_km(std::string_view nombre);

// Combines the value a of the main file with b, c, d, e of files 2 … 5 (otros[0] … otros[3]).
// The sum S starts at a and the pending group G is taken from the last file to the first: "Y"
// closes the group into S (S += G, or S += e at file 5) and starts a new one with the file
// before; "O" makes the group signo(S) × the larger magnitude of the file before and the group;
// "Nada" starts a new group with the file before, dropping the group. The result is S + G − a.
double combina_valores_km(double a, const std::array<double, 4>& otros, const OperadoresSuma& ops);

// One combined value written for a table of kind `letra` ('G' or 'Q').
std::string formatea_valor_km(char letra, double valor);

// The first input folder that is also the destination of some name (the same file on disk, or the
// same path), "" when there is none. The main file always counts; files 2 … 5 only when used.
std::string carpeta_entrada_en_destino(const CarpetasSuma& carpetas, const OperadoresSuma& ops,
                                       const std::vector<std::string>& nombres);

// Sums the tables of one name.
void suma_tabla_km(const CarpetasSuma& carpetas, const OperadoresSuma& ops,
                   const std::string& nombre);

// Sums the tables of every name in order. A destination folder that holds an input of the run
// would be emptied before that input is read: then nothing is done, the message
// MensajeDestinoEsEntrada + the folder is shown and the answer is false.
bool suma_tablas_km(const CarpetasSuma& carpetas, const OperadoresSuma& ops,
                    const std::vector<std::string>& nombres);
extern const char* const MensajeDestinoEsEntrada;

// The set-up file of a family, BaseObra + ".sum" + family caption. Lines: the six folders; the
// index k of the last name; the k + 1 names; the four operators as integers (radio items).
struct AjusteSumaKm {
  CarpetasSuma carpetas;
  std::vector<std::string> nombres;
  std::array<int, 4> operadores{};
};
// Family captions of the window, in item order.
extern const std::array<const char*, 5> FamiliasSumaKm;
std::string archivo_ajuste_suma_km(const std::string& base_obra, const std::string& familia);
// Reads a set-up file; false (and `ajuste` untouched) when it does not exist or cannot be read,
// and, after a message naming the file and the value, when it ends before the names its index
// counts or an operator is not 0, 1 or 2 ("<what> fuera de rango (<value>) en el archivo de
// ajuste <file>"). A malformed number ends the request with the text file's I/O error.
bool lee_ajuste_suma_km(const std::string& ruta, AjusteSumaKm& ajuste);
// Writes the set-up file whole; a file that cannot be created ends the request after its message.
void escribe_ajuste_suma_km(const std::string& ruta, const AjusteSumaKm& ajuste);

}  // namespace bridges::composite
