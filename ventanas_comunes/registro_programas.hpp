#pragma once
// What each program library tells the suite's start about itself, in one table it owns
// (registro_<library>.cpp in its folder): the windows and data modules it adds to the creation
// list; the `golt` names that open them, with their captions; the programs that take a file after
// their name; what runs before the windows are created (a drawing program joins the drawing
// suite's menu) and what puts the library's state back as at program start.
//
// The start (app/) gathers every registered library: the build lists the libraries that register
// (suite_carpeta(... REGISTRA)) and writes the call of each one's registro_<library>(), so adding
// a program is its library's table, its CMake target (added before app) and its README row.
//
// A row names no place of its own. The suite's windows are created in one fixed order (the
// handbook's main window first, as the application's main form; a creation handler uses only
// windows created before its own), kept once in the start's order table by their variables
// (app/orden_creacion.cpp), and each row takes its place there; a row the table does not name is
// created after every one it names, in the order the libraries register (the build's order, then
// each table's own).

#include <span>
#include <string>
#include <string_view>
#include <typeinfo>

#include "ui/aplicacion.hpp"
#include "ui/form.hpp"

namespace registro {

enum class TipoFila { Ventana, ModuloDatos };

// One row of the creation list.
struct FilaCreacion {
  std::string_view clase;     // the class, as "TGOLTF1"
  std::string_view variable;  // its global instance variable, as "GOLTF1"
  TipoFila tipo;
  // Creates the instance through the application (which owns it from then on), stores it in the
  // class's typed global and returns it. nullptr: the class is not built yet.
  ui::Form* (*fabrica)();
  // Clears the class's typed global (nullptr with the factory).
  void (*olvida)();
  // The type of the instance the factory creates, to recognise it among the application's
  // (nullptr with the factory).
  const std::type_info* tipo_instancia;

  bool construida() const { return fabrica != nullptr; }
};

// The factory of a built class T with its typed global `variable`. As the platform did, a creation
// handler that fails ends with its message and the start goes on with the instance created; a
// constructor that fails leaves the variable empty (the result is then nullptr).
template <class T, T*& variable>
ui::Form* crea_en_variable() {
  variable = nullptr;
  ui::despacha([] { ui::Application().CreateForm(variable); });
  return variable;
}

template <class T, T*& variable>
void olvida_variable() {
  variable = nullptr;
}

// The row of a built class.
template <class T, T*& variable>
constexpr FilaCreacion fila_construida(std::string_view clase, std::string_view nombre,
                                       TipoFila tipo) {
  return {clase,
          nombre,
          tipo,
          &crea_en_variable<T, variable>,
          &olvida_variable<T, variable>,
          &typeid(T)};
}

// The row of a class not built yet.
constexpr FilaCreacion fila_pendiente(std::string_view clase, std::string_view nombre,
                                      TipoFila tipo) {
  return {clase, nombre, tipo, nullptr, nullptr, nullptr};
}

// A `golt` name.
struct ProgramaSuite {
  std::string_view nombre;       // the command-line name, as "analisis-seccional"
  std::string_view variable;     // the window's instance variable, as "AnalisisSecF"
  std::string_view descripcion;  // the window's caption, for the list of names
};

// A program that opens a file named after it on the command line, and what it does with its
// name. The file is checked when it is given: one that is missing or cannot be read gets the
// program's own message, naming it as the user wrote it, and the program's window never takes its
// name. A program whose window also opens files itself opens empty after the message; the others
// are refused, as an unknown name is.
struct ArchivoDePrograma {
  std::string_view nombre;
  void (*fija)(const std::string& archivo);
  // The program's message for a file it cannot open: the error number (2 missing, 3 folder
  // missing, 5 access denied ...) and the name as the user gave it.
  std::string (*mensaje)(int codigo, const std::string& archivo);
  bool abre_vacia;  // true: the window opens without the file; false: the start is refused
};

// What one library registers. Every part may be empty.
struct RegistroBiblioteca {
  std::span<const FilaCreacion> filas = {};
  std::span<const ProgramaSuite> programas = {};  // in the order the list of names shows them
  std::span<const ArchivoDePrograma> archivos = {};
  void (*instala)() = nullptr;   // at start-up, before the creation list
  void (*reinicia)() = nullptr;  // back as at program start (tests that start again)
};

}  // namespace registro
