#pragma once
// The programs of the suite that the command line opens. `golt` alone shows the handbook's main
// window; `golt <name>` makes the same start-up and then shows that program's window in place of
// the handbook's. The table below is the list of names: one row per program whose window can be
// opened this way, naming the window by its global instance variable of the creation list
// (inicio.hpp). A row whose window's class is not built yet is "not built": the command line
// refuses it as it refuses an unknown name.
//
// Names are lower case with hyphens and compared exactly.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/form.hpp"
#include "ventanas_comunes/registro_programas.hpp"

namespace app {

// A name: the command-line name, the window's instance variable and its caption. Each program
// library registers its own (ventanas_comunes/registro_programas.hpp).
using registro::ProgramaSuite;

// The table, in the order the list of names shows it: the registered libraries in the order the
// build lists them, each library's names in its own order.
std::span<const ProgramaSuite> programas();

// True when the window of the program is built: its variable names a built row of the creation
// list.
bool programa_construido(const ProgramaSuite& p);

// What the command line asks for.
struct PeticionPrograma {
  const ProgramaSuite* programa = nullptr;  // nullptr: the handbook
  std::string error;                        // not empty: refused; the text to print
  // Not empty: the file named after the program could not be read; its window opens without it
  // and ventana_programa shows this text.
  std::string aviso;
};

// Reads the arguments that follow the executable's name (the toolkit's own options already
// removed): none gives the handbook; one name of a built program gives that program (the
// programs that work on a file also take its name after their own); anything else is refused
// with a text that says why and lists the names. `tabla` is the table to use.
//
// A file given is checked at once: when it is missing, is a folder or cannot be opened for
// reading, no program global takes its name and the program's own message names it as the user
// wrote it (in the host's form, after a space): the editor and the time-dependent analysis, whose
// windows open files themselves, open empty and show it (`aviso`); the other programs are refused
// with it ("golt: " and the message, no list of names).
PeticionPrograma interpreta_argumentos(const std::vector<std::string>& argumentos,
                                       std::span<const ProgramaSuite> tabla = programas());

// The list of names of the built programs of `tabla`, one a line: the name and the caption.
std::string lista_programas(std::span<const ProgramaSuite> tabla = programas());

// After the start-up (arranca_programa): the window the program shows first, the handbook's main
// window for nullptr; nullptr when the window was not created. The `aviso` of the last request,
// if any, is shown here, once.
ui::Form* ventana_programa(const ProgramaSuite* p);

}  // namespace app
