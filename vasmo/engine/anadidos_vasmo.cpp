// Result files appended to through one opening per pass over the sections.

#include "vasmo/engine/anadidos_vasmo.hpp"

#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "common/errores.hpp"

namespace {

struct Anadido {
  std::string nombre;
  std::unique_ptr<TArchivoTexto> archivo;  // stable address while the list grows
};

bool PasadaActiva = false;
// In the order of their first append: few files, found by a short search.
std::vector<Anadido> Anadidos;

Anadido* busca(const std::string& nombre) {
  for (Anadido& a : Anadidos)
    if (a.nombre == nombre) return &a;
  return nullptr;
}

// Closes every file of the pass; the first failure is thrown after all are closed.
void cierra_todos() {
  std::vector<Anadido> abiertos = std::move(Anadidos);
  Anadidos.clear();
  std::exception_ptr fallo;
  for (Anadido& a : abiertos) {
    try {
      a.archivo->cierra();
    } catch (...) {
      if (!fallo) fallo = std::current_exception();
    }
  }
  if (fallo) std::rethrow_exception(fallo);
}

}  // namespace

PasadaAnadidosVasmo::PasadaAnadidosVasmo() : propia_(!PasadaActiva) { PasadaActiva = true; }

PasadaAnadidosVasmo::~PasadaAnadidosVasmo() {
  if (!propia_) return;
  PasadaActiva = false;
  try {
    cierra_todos();
  } catch (const ErrorES& e) {
    fija_error_es(e.codigo());  // a destructor cannot throw: the failure stays pending
  } catch (...) {
  }
}

void PasadaAnadidosVasmo::termina() {
  if (!propia_) return;
  PasadaActiva = false;
  propia_ = false;
  cierra_todos();
}

bool pasada_anadidos_activa() { return PasadaActiva; }

int anadidos_abiertos_vasmo() { return static_cast<int>(Anadidos.size()); }

void cierra_anadido_vasmo(const std::string& nombre) {
  for (auto it = Anadidos.begin(); it != Anadidos.end(); ++it) {
    if (it->nombre != nombre) continue;
    std::unique_ptr<TArchivoTexto> f = std::move(it->archivo);
    Anadidos.erase(it);
    f->cierra();
    return;
  }
}

AnadidoVasmo::AnadidoVasmo(const std::string& nombre, const AbreAnadidoVasmo& abre) {
  if (!PasadaActiva) {
    abre(propio_, nombre);
    f_ = &propio_;
    return;
  }
  if (Anadido* a = busca(nombre); a != nullptr && a->archivo->abierto()) {
    f_ = a->archivo.get();
    return;
  }
  // Not open yet in this pass (or its opening failed before): open it the caller's way. A failed
  // opening is not kept, so the next append tries again and reports again.
  auto f = std::make_unique<TArchivoTexto>();
  abre(*f, nombre);
  if (!f->abierto()) {
    f_ = &propio_;
    return;
  }
  if (Anadido* a = busca(nombre)) {
    a->archivo = std::move(f);
    f_ = a->archivo.get();
  } else {
    Anadidos.push_back({nombre, std::move(f)});
    f_ = Anadidos.back().archivo.get();
  }
}

void AnadidoVasmo::cierra() {
  if (f_ == &propio_) propio_.cierra();
}
