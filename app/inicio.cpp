#include "app/inicio.hpp"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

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

// Closing the main form, or the window the program started with, ends the suite and destroys
// every window with what it holds. Before that, each other window on screen that asks before it
// closes (a text with edits not saved) is asked, in creation order; the first that refuses keeps
// the suite running. `ventana` keeps its own question, asked first.
void pregunta_a_las_demas_al_terminar(ui::Form& ventana) {
  std::function<void(bool&)> propia = std::move(ventana.OnCloseQuery);
  ventana.OnCloseQuery = [&ventana, propia = std::move(propia)](bool& puede) {
    if (propia) propia(puede);
    ui::Aplicacion& app = ui::Application();
    if (!puede || (app.MainForm() != &ventana && app.VentanaInicial() != &ventana)) return;
    // Another window that ends the suite, asked among the others, asks only its own question.
    static bool preguntando = false;
    if (preguntando) return;
    preguntando = true;
    struct Fin {
      ~Fin() { preguntando = false; }
    } fin;
    const std::vector<ui::Form*> formularios = app.formularios();
    for (ui::Form* f : formularios) {
      if (f == &ventana || !f->Visible || !f->OnCloseQuery) continue;
      f->OnCloseQuery(puede);
      if (!puede) return;
    }
  };
}

}  // namespace

ListaCreacion ordena_filas(std::span<const registro::RegistroBiblioteca* const> bibliotecas,
                           std::span<const std::string_view> orden) {
  ListaCreacion registradas;
  for (const registro::RegistroBiblioteca* b : bibliotecas)
    registradas.insert(registradas.end(), b->filas.begin(), b->filas.end());
  std::vector<bool> colocada(registradas.size(), false);
  ListaCreacion filas;
  filas.reserve(registradas.size());
  for (std::size_t i = 0; i < orden.size(); ++i) {
    std::size_t k = 0;
    while (k < registradas.size() && (colocada[k] || registradas[k].variable != orden[i])) ++k;
    if (k == registradas.size())
      throw std::logic_error("Lista de creación: nadie registra la fila " + std::to_string(i + 1) +
                             " (" + std::string(orden[i]) + ")");
    colocada[k] = true;
    filas.push_back(registradas[k]);
  }
  for (std::size_t k = 0; k < registradas.size(); ++k)
    if (!colocada[k]) filas.push_back(registradas[k]);
  return filas;
}

const ListaCreacion& lista_creacion() {
  static const ListaCreacion lista = ordena_filas(bibliotecas_registradas(), orden_creacion());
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
  // The windows whose closing ends the suite: the main form and every program's first window.
  std::vector<ui::Form*> finales;
  if (aplicacion.MainForm() != nullptr) finales.push_back(aplicacion.MainForm());
  for (const registro::RegistroBiblioteca* b : bibliotecas_registradas())
    for (const registro::ProgramaSuite& p : b->programas)
      if (ui::Form* f = instancia(p.variable))
        if (std::ranges::find(finales, f) == finales.end()) finales.push_back(f);
  for (ui::Form* f : finales) pregunta_a_las_demas_al_terminar(*f);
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
