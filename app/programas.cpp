#include "app/programas.hpp"

#include <algorithm>
#include <array>

#include "app/inicio.hpp"
#include "common/texto.hpp"

namespace app {

namespace {

// One row per program; a program whose main window is built adds its row here.
constexpr std::array<ProgramaSuite, 1> TABLA{{
    {"analisis-seccional", "AnalisisSecF", "Análisis Seccional"},
}};

constexpr std::size_t kAnchoNombre = 22;  // the column of the captions in the list of names

std::string uso(std::span<const ProgramaSuite> tabla) {
  return "Uso: golt [programa]\nSin programa se abre el prontuario. Programas:\n" +
         lista_programas(tabla);
}

}  // namespace

std::span<const ProgramaSuite> programas() { return TABLA; }

bool programa_construido(const ProgramaSuite& p) {
  // The last row of the variable is the instance it refers to.
  const ListaCreacion& lista = lista_creacion();
  for (auto it = lista.rbegin(); it != lista.rend(); ++it)
    if (iguales_sin_mayusculas(it->variable, p.variable)) return it->construida();
  return false;
}

std::string lista_programas(std::span<const ProgramaSuite> tabla) {
  std::string r;
  for (const ProgramaSuite& p : tabla) {
    if (!programa_construido(p)) continue;
    std::string nombre(p.nombre);
    nombre.resize(std::max(kAnchoNombre, nombre.size() + 2), ' ');
    r += "  " + nombre + std::string(p.descripcion) + "\n";
  }
  return r;
}

PeticionPrograma interpreta_argumentos(const std::vector<std::string>& argumentos,
                                       std::span<const ProgramaSuite> tabla) {
  PeticionPrograma r;
  if (argumentos.empty()) return r;
  if (argumentos.size() > 1) {
    r.error = "golt: sobran argumentos; se admite un solo nombre de programa.\n" + uso(tabla);
    return r;
  }
  const std::string& nombre = argumentos.front();
  for (const ProgramaSuite& p : tabla) {
    if (p.nombre != nombre) continue;
    if (!programa_construido(p)) {
      r.error = "golt: el programa \"" + nombre + "\" no está construido.\n" + uso(tabla);
      return r;
    }
    r.programa = &p;
    return r;
  }
  r.error = "golt: programa desconocido \"" + nombre + "\".\n" + uso(tabla);
  return r;
}

ui::Form* ventana_programa(const ProgramaSuite* p) {
  if (p == nullptr) return ui::Application().MainForm();
  return instancia(p->variable);
}

}  // namespace app
