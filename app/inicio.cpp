#include "app/inicio.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "app/registros.hpp"
#include "common/texto.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "ui/aplicacion.hpp"
#include "ventanas_comunes/pantalla_rud.hpp"

namespace app {

namespace {

std::vector<ui::Form*> creadas;

template <class T>
ui::Form* crea_sustituto(const FilaCreacion& fila) {
  T* p = nullptr;
  ui::Application().CreateForm(p);
  p->Name = std::string(fila.variable);
  p->Clase = std::string(fila.clase);
  return p;
}

// Every registered row by its place; each place from the first to the last has one row.
ListaCreacion reune_filas() {
  ListaCreacion filas;
  for (const registro::RegistroBiblioteca* b : bibliotecas_registradas())
    filas.insert(filas.end(), b->filas.begin(), b->filas.end());
  std::ranges::stable_sort(filas, {}, &FilaCreacion::posicion);
  for (std::size_t i = 0; i < filas.size(); ++i) {
    const int esperada = static_cast<int>(i) + 1;
    if (filas[i].posicion < esperada)
      throw std::logic_error("Lista de creación: la fila " + std::to_string(filas[i].posicion) +
                             " está registrada dos veces");
    if (filas[i].posicion > esperada)
      throw std::logic_error("Lista de creación: nadie registra la fila " +
                             std::to_string(esperada));
  }
  return filas;
}

}  // namespace

const ListaCreacion& lista_creacion() {
  static const ListaCreacion lista = reune_filas();
  return lista;
}

int filas_construidas() {
  return static_cast<int>(std::count_if(lista_creacion().begin(), lista_creacion().end(),
                                         [](const FilaCreacion& f) { return f.construida(); }));
}

void arranca_programa() {
  ui::Aplicacion& aplicacion = ui::Application();
  aplicacion.Title = std::string(TITULO_APLICACION);
  // The libraries' own start-up steps (the drawing programs join the drawing suite's menu).
  for (const registro::RegistroBiblioteca* b : bibliotecas_registradas())
    if (b->instala != nullptr) b->instala();
  creadas.clear();
  creadas.reserve(lista_creacion().size());
  for (const FilaCreacion& fila : lista_creacion()) {
    ui::Form* f = nullptr;
    if (fila.construida())
      f = fila.fabrica();
    else if (fila.tipo == TipoFila::ModuloDatos)
      f = crea_sustituto<ModuloDatosPendiente>(fila);
    else
      f = crea_sustituto<VentanaPendiente>(fila);
    creadas.push_back(f);
  }
  // The shared results window of the calculation programs stands outside the list: one instance
  // for the whole program, created with the others.
  aplicacion.CreateForm(PantallaRUd);
}

ui::Form* instancia(std::string_view variable) {
  // The last row that names the variable is the one it refers to.
  for (std::size_t i = creadas.size(); i-- > 0;)
    if (iguales_sin_mayusculas(lista_creacion()[i].variable, variable)) return creadas[i];
  return nullptr;
}

const std::vector<ui::Form*>& instancias_creadas() { return creadas; }

void reinicia_arranque() {
  for (const FilaCreacion& f : lista_creacion())
    if (f.olvida != nullptr) f.olvida();
  creadas.clear();
  PantallaRUd = nullptr;
  reinicia_ajustes_dxf();
  for (const registro::RegistroBiblioteca* b : bibliotecas_registradas())
    if (b->reinicia != nullptr) b->reinicia();
}

}  // namespace app
