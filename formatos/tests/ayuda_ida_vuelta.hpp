#pragma once
// The machinery of the read → write → read table of the suite's file formats
// (prueba_ida_vuelta.cpp): what a row is, the fields a reader filled, how two readings compare and
// how rows join the table.
//
// A row names one file kind and its pair of routines:
//  - `lee` reads a file with the suite's reader, leaves what it read where the suite keeps it (a
//    record of the row, the program's tables) and returns every field that reading filled, each
//    under a name that says where it stands ("Edit2", "nudo 3 x", "parte 2 cota");
//  - `escribe` writes, with the suite's writer, what the last `lee` left.
// The table reads the row's start file (a real file of data/, or one the row writes first with
// the suite's own writer, `produce`), writes it, reads what was written and compares every field;
// then writes again from that second reading and compares the two written files byte for byte.
// A field may change on the first trip only where the format's fixed decimals cannot hold its
// value: the row states that tolerance (field-name prefix, largest difference, why); the second
// trip is always exact.
//
// A row whose start file it writes itself (`produce`) also compares the first reading with the
// fields of the model it wrote (`esperado`). A kind whose only writer takes another program's
// model (not the reader's record) has no `escribe`: its row is that first comparison alone.
//
// Numbers compare by magnitude of the difference (tolerance 0: equal); texts compare exactly. A
// field one reading has and the other has not is a difference too (a lost line, a lost block).
//
// Rows join the table from any file of formatos/tests/ through a RegistroFilasIdaVuelta object at
// namespace scope: a new format is one new file, nothing else to change.
//
// Files live in the test's scratch folder, in three subfolders: "0" the start file, "1" the first
// write, "2" the second write; each holds the row's file under the same name, with the row's
// companion files (sections, materials) copied beside it. Paths handed to the routines are in the
// system's form.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace ida_vuelta {

// One field filled by a reader.
struct Campo {
  std::string nombre;
  std::optional<double> numero;  // a number field
  std::string texto;             // a text field (when numero is empty)
};
using Campos = std::vector<Campo>;

inline void anade(Campos& c, std::string nombre, double valor) {
  c.push_back(Campo{std::move(nombre), valor, {}});
}
inline void anade_texto(Campos& c, std::string nombre, std::string valor) {
  c.push_back(Campo{std::move(nombre), std::nullopt, std::move(valor)});
}

// The difference a format's fixed decimals allow on the first trip in the number fields whose
// names begin with `prefijo`.
struct Tolerancia {
  std::string prefijo;
  double maxima = 0.0;
  std::string motivo;
};

struct Fila {
  std::string nombre{};  // the test's name: letters, digits and "_"
  std::string clase{};  // the file kind, as a user knows it
  std::string archivo{};  // the file's name in each scratch subfolder
  // The real start file, relative to the repository ("data/formato.had"); empty when `produce`
  // writes the start file.
  std::string origen{};
  // Files or folders copied, from the repository, beside the file in every subfolder (relative to
  // the folder of `origen`, or to the repository when there is no `origen`).
  std::vector<std::string> acompanantes{};
  std::function<void(const std::string& archivo)> produce{};
  std::function<Campos(const std::string& archivo)> lee{};
  std::function<void(const std::string& archivo)> escribe{};
  std::function<Campos()> esperado{};
  std::vector<Tolerancia> tolerancias{};
  // The state of the suite back to its start before each reading (program tables, settings).
  std::function<void()> reinicia{};
};

// GoogleTest names the rows by their `nombre` and prints them by their kind.
inline void PrintTo(const Fila& f, std::ostream* os) { *os << f.clase; }

// The rows of the table, in the order they joined.
inline std::vector<Fila>& filas_registradas() {
  static std::vector<Fila> filas;
  return filas;
}

struct RegistroFilasIdaVuelta {
  explicit RegistroFilasIdaVuelta(std::vector<Fila> filas) {
    for (Fila& f : filas) filas_registradas().push_back(std::move(f));
  }
};

// The files of the repository's data folder whose extension is `extension` (letter case aside,
// with its point: ".MAT"), relative to the repository ("data/Materiales/HA-30.MAT"), in name
// order: the real start files of the rows of a kind.
std::vector<std::string> archivos_de_datos(const std::string& extension);
// A row name made of a path: its letters and digits, every other character "_".
std::string nombre_fila_de_ruta(const std::string& ruta);
// The folder (without its last "\") and the name of a file in the system's form.
std::string carpeta_de_archivo(const std::string& archivo);
std::string nombre_de_archivo(const std::string& archivo);
// A path or a name without its extension (from its last "."): "1\viga.EST" is "1\viga".
std::string sin_extension(const std::string& archivo);

// The differences between two readings, one line each ("" when none): a field whose number or
// text differs beyond the tolerance of the first trip (`tolerancias`, none on the second), and
// the fields one reading has and the other lacks. At most `maximo` lines, then a count of the
// rest.
std::string diferencias(const Campos& antes, const Campos& despues,
                        const std::vector<Tolerancia>& tolerancias, int maximo = 25);

}  // namespace ida_vuelta
