#include "app/programas.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "app/inicio.hpp"
#include "app/registros.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/texto.hpp"

namespace app {

namespace {

// The names of every registered library, in their order.
std::vector<ProgramaSuite> reune_programas() {
  std::vector<ProgramaSuite> r;
  for (const registro::RegistroBiblioteca* b : bibliotecas_registradas())
    r.insert(r.end(), b->programas.begin(), b->programas.end());
  return r;
}

using registro::ArchivoDePrograma;

// The refusal of a file given on the command line, shown by the window's program once it is up.
std::string AvisoPendiente;

const ArchivoDePrograma* archivo_de(std::string_view nombre) {
  for (const registro::RegistroBiblioteca* b : bibliotecas_registradas())
    for (const ArchivoDePrograma& a : b->archivos)
      if (a.nombre == nombre) return &a;
  return nullptr;
}

constexpr std::size_t kAnchoNombre = 22;  // the column of the captions in the list of names

std::string uso(std::span<const ProgramaSuite> tabla) {
  return "Uso: golt [programa]\nSin programa se abre el prontuario. Programas:\n" +
         lista_programas(tabla);
}

}  // namespace

std::span<const ProgramaSuite> programas() {
  static const std::vector<ProgramaSuite> tabla = reune_programas();
  return tabla;
}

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
  AvisoPendiente.clear();
  if (argumentos.empty()) return r;
  const std::string& nombre = argumentos.front();
  // A program that opens a file takes its name after the program's.
  const ArchivoDePrograma* destino = argumentos.size() == 2 ? archivo_de(nombre) : nullptr;
  if (argumentos.size() > 1 && destino == nullptr) {
    r.error = "golt: sobran argumentos; se admite un solo nombre de programa.\n" + uso(tabla);
    return r;
  }
  for (const ProgramaSuite& p : tabla) {
    if (p.nombre != nombre) continue;
    if (!programa_construido(p)) {
      r.error = "golt: el programa \"" + nombre + "\" no está construido.\n" + uso(tabla);
      return r;
    }
    if (destino != nullptr) {
      const std::string& archivo = argumentos[1];
      if (const int codigo = codigo_lectura_archivo(archivo); codigo != 0) {
        const std::string texto = destino->mensaje(codigo, archivo);
        if (!destino->abre_vacia) {
          r.error = "golt: " + texto + "\n";
          return r;
        }
        r.aviso = texto;
        AvisoPendiente = texto;
      } else {
        destino->fija(archivo);
      }
    }
    r.programa = &p;
    return r;
  }
  r.error = "golt: programa desconocido \"" + nombre + "\".\n" + uso(tabla);
  return r;
}

ui::Form* ventana_programa(const ProgramaSuite* p) {
  if (p == nullptr) return ui::Application().MainForm();
  ui::Form* ventana = instancia(p->variable);
  if (!AvisoPendiente.empty()) {
    const std::string aviso = std::move(AvisoPendiente);
    AvisoPendiente.clear();
    muestra_mensaje(aviso);
  }
  return ventana;
}

}  // namespace app
