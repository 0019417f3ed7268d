#pragma once
// Program start: the application's title and the creation, in one fixed order, of every window and
// data module of the suite. Each one lives, hidden, from here until the program ends, owned by the
// application, and the rest of the suite reaches it through its global instance variable. The
// first window created, the handbook's main window, is the application's main form.
//
// The creation list is a table: one row per creation, with the class, the instance variable, the
// kind (window or data module) and the factory that builds it. A class that is not built yet has
// no factory; a hidden placeholder of the same name stands in for it, so that the order, the
// double creations and the variables hold as they will once the class exists.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "ui/aplicacion.hpp"
#include "ui/form.hpp"

namespace app {

inline constexpr std::string_view TITULO_APLICACION = "GOLT beta V.1.0.0.5";
inline constexpr int NUMERO_FILAS_CREACION = 107;

enum class TipoFila { Ventana, ModuloDatos };

struct FilaCreacion {
  int posicion;               // 1 to 107
  std::string_view clase;     // the class, as "TGOLTF1"
  std::string_view variable;  // its global instance variable, as "GOLTF1"
  TipoFila tipo;
  // Creates the instance through the application (which owns it from then on), stores it in the
  // class's typed global and returns it. nullptr: the class is not built yet.
  ui::Form* (*fabrica)();
  // Clears the class's typed global (nullptr with the factory).
  void (*olvida)();

  bool construida() const { return fabrica != nullptr; }
};

using ListaCreacion = std::array<FilaCreacion, NUMERO_FILAS_CREACION>;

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
constexpr FilaCreacion fila_construida(int posicion, std::string_view clase,
                                       std::string_view nombre, TipoFila tipo) {
  return {posicion, clase, nombre, tipo, &crea_en_variable<T, variable>,
          &olvida_variable<T, variable>};
}

// The row of a class not built yet.
constexpr FilaCreacion fila_pendiente(int posicion, std::string_view clase,
                                      std::string_view nombre, TipoFila tipo) {
  return {posicion, clase, nombre, tipo, nullptr, nullptr};
}

// The creation list, in creation order.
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
// Every instance created at start-up, in row order (107 after start-up, the first instances of
// the classes created twice included).
const std::vector<ui::Form*>& instancias_creadas();
// Forgets the variables and the record of created instances, and puts the handbook's state
// (language texts, code switches, project, model objects, first-activation flag) back as at
// program start. The instances themselves belong to the application: tests call
// Application().destruye_todo() and then this to start clean.
void reinicia_arranque();

}  // namespace app
