#pragma once
// Program start: the application's title and the creation, in one fixed order, of every window and
// data module of the suite. Each one lives, hidden, from here until the program ends, owned by the
// application, and the rest of the suite reaches it through its global instance variable. The
// first window created, the handbook's main window, is the application's main form.
//
// The creation list is a table: one row per creation, with the class, the instance variable, the
// kind (window or data module) and the factory that builds it. A class that is not built yet has
// no factory; a hidden placeholder of the same name stands in for it, so that the order, the
// double creations and the variables hold as they will once the class exists. The rows are the
// registered libraries' (ventanas_comunes/registro_programas.hpp); their order is the start's
// order table (orden_creacion.cpp), and the rows it does not name come after, as registered.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/aplicacion.hpp"
#include "ui/form.hpp"
#include "ventanas_comunes/registro_programas.hpp"

namespace app {

inline constexpr std::string_view TITULO_APLICACION = "GOLT beta V.1.0.0.5";

// The rows are the program libraries' own; the start keeps the rows of the classes no library
// builds yet.
using registro::FilaCreacion;
using registro::fila_construida;
using registro::fila_pendiente;
using registro::crea_en_variable;
using registro::olvida_variable;
using registro::TipoFila;

using ListaCreacion = std::vector<FilaCreacion>;

// The creation list of the rows `bibliotecas` register, placed by `orden`: each name of `orden`
// in turn takes the first row not yet placed whose variable it is (a class created twice is named
// twice, and its rows are taken in their registered order); the rows no name takes follow in the
// order they are registered. A name that no row answers is a fault of the tables: std::logic_error
// naming its place and variable.
ListaCreacion ordena_filas(std::span<const registro::RegistroBiblioteca* const> bibliotecas,
                           std::span<const std::string_view> orden);

// The creation list, in creation order: the rows of every registered library and the start's
// own, placed by the start's order table (the first call ends with std::logic_error on a fault of
// the tables, as ordena_filas).
const ListaCreacion& lista_creacion();
// How many rows of the list have their class built.
int filas_construidas();

// Stand-ins for the classes that are not built yet: hidden, empty, named after the instance
// variable, and carrying the name of the class they stand for.
class VentanaPendiente : public ui::Form {
 public:
  std::string Clase;
};
class ModuloDatosPendiente : public ui::ModuloDatos {
 public:
  std::string Clase;
};

// Gives the application its title and creates every row of the list in order (the creation
// handlers of the built classes run as each one is created). The caller then runs the message
// loop, Application().Run().
void arranca_programa();

// The instance held by a global instance variable, named without regard to case; nullptr before
// start-up or for a name that is no variable of the list. A class created twice answers with its
// second instance.
ui::Form* instancia(std::string_view variable);
// Every instance created at start-up, in row order (one a row of the creation list: the first
// instances of the classes created twice included).
const std::vector<ui::Form*>& instancias_creadas();
// Forgets the variables and the record of created instances, and puts the handbook's state
// (language texts, code switches, project, model objects, first-activation flag) back as at
// program start. The instances themselves belong to the application: tests call
// Application().destruye_todo() and then this to start clean.
void reinicia_arranque();

}  // namespace app
