#pragma once
// The crack-width database on disk: the configuration "DBF.CFG" beside the executable, which names
// the database folder and the number of tests; the test files "Ensayo-No.<n>.DBF" of that folder
// and their reader; the items of the test lists of the selection window.

#include <string>
#include <string_view>

#include "cracks/ensayo_crack.hpp"
#include "ui/cadenas.hpp"

namespace cracks {

// The database folder, ending with a backslash (file names are appended to it directly); the first
// line of "DBF.CFG". Read by every reader and table writer of the database.
extern std::string CarpetaBaseDatos;
// The highest test number the lists can carry: items keep four digits and sort in number order.
constexpr int kMaximoEnsayos = 9999;
// The highest count of the bar arrangement of a test (bars, layers, bars in a row).
constexpr int kMaximoBarrasEnsayo = 1000;

// Back to the values at start, the configuration chosen in the dialog forgotten (tests).
void reinicia_lectura_ensayos();

// Reads CarpetaPrograma + "\DBF.CFG": line 1 into CarpetaBaseDatos, line 2 the number of tests.
// Without that file an open-file dialog ("*.CFG") asks for the database's own configuration: the
// folder of the file picked becomes CarpetaBaseDatos and its second line the number of tests (0
// when it gives no number). The choice holds until reinicia_lectura_ensayos (the dialog asks once
// a session); nothing is written in the program folder. A cancelled dialog changes nothing:
// `NumeroEnsayos` keeps what the caller gave it.
void lee_configuracion_bdf(int& NumeroEnsayos);

// The test file of a number inside a folder ending with a backslash: "Ensayo-No.<n>.DBF".
std::string archivo_ensayo(const std::string& carpeta, int numero);

// Reads the test `ensayo.NumeroEnsayo` from `carpeta` (ending with a backslash) into the record,
// overwriting what a former reading left. The blocks may stand in any order. A file that cannot be
// opened, a missing required block, a count of the bar arrangement outside 0 ..
// kMaximoBarrasEnsayo or a step field that is not a number ends the request (Detencion) after a
// message naming the file.
void lee_ensayo_fisuracion(TEnsayoCrack& ensayo, const std::string& carpeta);

// The item of a test in the lists: its number in four digits (more when it has more), " - ",
// Autores, " - ", Referencia, " ", Denominacion.
std::string item_ensayo(const TEnsayoCrack& ensayo);
// The test number of an item: the text before its first " - " (the whole item when it has none).
// An item that does not begin with a number ends the request after a message.
int numero_ensayo_item(std::string_view item);

// Reads the configuration, then every test 1 .. NumeroEnsayos from CarpetaBaseDatos, and adds the
// item of each test to `lista` and to `combo` (the items of the selection window's list box and
// combo box). A number of tests beyond 0 .. kMaximoEnsayos is refused with a message and nothing is
// added.
void llena_lista_ensayos(ui::Cadenas& lista, ui::Cadenas& combo);

}  // namespace cracks
