#include "ui/aplicacion.hpp"

#include <algorithm>
#include <exception>
#include <new>
#include <stdexcept>

#include "common/avisos.hpp"
#include "common/errores.hpp"

namespace ui {

namespace {

// Without a screen: nothing is drawn, loops end at once, modal forms take what the test queued.
class BackendSinPantalla : public Backend {
 public:
  void sincroniza() override {}
  void ejecuta() override {}
  void procesa_mensajes() override {}
  void olvida(Form&) override {}

  int ejecuta_modal(Form& form) override {
    Aplicacion& app = Application();
    bool cancelada = false;
    for (;;) {
      if (app.terminada()) return mrCancel;
      if (form.ModalResult != mrNone) {
        const int r = form.ModalResult;
        bool cierra = false;
        if (!despacha([&] { cierra = form.cierre_modal(); })) form.ModalResult = mrNone;
        if (cierra) return r;
      }
      if (!app.acciones_modales.empty()) {
        auto accion = std::move(app.acciones_modales.front());
        app.acciones_modales.erase(app.acciones_modales.begin());
        despacha([&] {
          if (accion) accion(form);
        });
        continue;
      }
      if (!app.resultados_modales.empty()) {
        form.ModalResult = app.resultados_modales.front();
        app.resultados_modales.erase(app.resultados_modales.begin());
        continue;
      }
      // Nothing queued: the user closes the window. When the form refuses, it closes anyway,
      // as nobody is left to answer.
      if (cancelada) return mrCancel;
      cancelada = true;
      form.ModalResult = mrCancel;
    }
  }
};

int profundidad_despacho = 0;

void quita(std::vector<Form*>& v, const Form* f) { v.erase(std::remove(v.begin(), v.end(), f), v.end()); }

}  // namespace

Aplicacion::Aplicacion() : sin_pantalla_(std::make_unique<BackendSinPantalla>()) {}

Aplicacion::~Aplicacion() { destruye_todo(); }

Aplicacion& Application() {
  // Never destroyed: forms living in other static objects may outlive any order of destruction.
  static Aplicacion* aplicacion = new Aplicacion;
  return *aplicacion;
}

void Aplicacion::adopta(std::unique_ptr<Form> form) {
  if (!form) return;
  Form* p = form.get();
  propias_.push_back(std::move(form));
  if (principal_ == nullptr) principal_ = p;
  p->inicia();
}

void Aplicacion::libera(Form* form) {
  auto pos = std::find_if(propias_.begin(), propias_.end(),
                          [&](const std::unique_ptr<Form>& p) { return p.get() == form; });
  if (pos == propias_.end()) return;
  form->termina();
  // The form may have been removed from the list by its own OnDestroy; look again.
  pos = std::find_if(propias_.begin(), propias_.end(),
                     [&](const std::unique_ptr<Form>& p) { return p.get() == form; });
  if (pos == propias_.end()) return;
  std::unique_ptr<Form> f = std::move(*pos);
  propias_.erase(pos);
  f.reset();
}

void Aplicacion::libera_despues(Form* form) {
  if (std::find(por_liberar_.begin(), por_liberar_.end(), form) == por_liberar_.end())
    por_liberar_.push_back(form);
}

void Aplicacion::libera_pendientes() {
  while (!por_liberar_.empty()) {
    Form* f = por_liberar_.front();
    por_liberar_.erase(por_liberar_.begin());
    libera(f);
  }
}

void Aplicacion::oculta_al_terminar(Form* form) {
  // Shown again by a deeper request, it stays with the request that showed it first.
  for (const auto& [f, profundidad] : por_ocultar_)
    if (f == form) return;
  por_ocultar_.emplace_back(form, profundidad_despacho);
}

void Aplicacion::oculta_pendientes(int profundidad) {
  for (;;) {
    const auto pos = std::find_if(por_ocultar_.begin(), por_ocultar_.end(), [&](const auto& p) {
      return profundidad == 0 || p.second > profundidad;
    });
    if (pos == por_ocultar_.end()) return;
    Form* f = pos->first;
    por_ocultar_.erase(pos);
    f->Hide();
  }
}

void Aplicacion::Run(Form* ventana) {
  terminada_ = false;
  inicial_ = ventana != nullptr ? ventana : principal_;
  if (inicial_ != nullptr) inicial_->Show();
  backend().ejecuta();
}

void Aplicacion::ProcessMessages() {
  backend().procesa_mensajes();
  if (profundidad_despacho == 0) libera_pendientes();
}

void Aplicacion::Terminate() { terminada_ = true; }

void Aplicacion::instala_backend(Backend* b) { backend_ = b; }

Backend& Aplicacion::backend() { return backend_ != nullptr ? *backend_ : *sin_pantalla_; }

void Aplicacion::destruye_todo() {
  for (auto it = propias_.rbegin(); it != propias_.rend(); ++it) (*it)->termina();
  while (!propias_.empty()) {
    std::unique_ptr<Form> f = std::move(propias_.back());
    propias_.pop_back();
    f.reset();
  }
  por_liberar_.clear();
  por_ocultar_.clear();
  historial_activas_.clear();
  principal_ = nullptr;
  inicial_ = nullptr;
  activa_ = nullptr;
  foco_ = nullptr;
  terminada_ = false;
  dialogos_servicio_ = 0;
  acciones_modales.clear();
  resultados_modales.clear();
}

void Aplicacion::alta(Form* form) { formularios_.push_back(form); }

void Aplicacion::baja(Form* form) {
  quita(formularios_, form);
  quita(historial_activas_, form);
  quita(por_liberar_, form);
  por_ocultar_.erase(std::remove_if(por_ocultar_.begin(), por_ocultar_.end(),
                                    [form](const auto& p) { return p.first == form; }),
                     por_ocultar_.end());
  if (principal_ == form) principal_ = nullptr;
  if (inicial_ == form) inicial_ = nullptr;
  if (activa_ == form) activa_ = nullptr;
}

void Aplicacion::fija_activa(Form* form) {
  activa_ = form;
  if (form == nullptr) return;
  quita(historial_activas_, form);
  historial_activas_.push_back(form);
}

bool Aplicacion::activa_desde_pantalla(Form& form) {
  if (activa_ == &form || !form.Visible || dialogo_servicio_abierto()) return false;
  if (!form.EnModal())
    for (const Form* f : formularios_)
      if (f->EnModal() && f->Visible) return false;
  form.activa();
  return activa_ == &form;
}

DialogoServicioAbierto::DialogoServicioAbierto() { Application().abre_dialogo_servicio(); }
DialogoServicioAbierto::~DialogoServicioAbierto() { Application().cierra_dialogo_servicio(); }

Form* Aplicacion::ultima_activa_visible(const Form* excepto) const {
  for (auto it = historial_activas_.rbegin(); it != historial_activas_.rend(); ++it)
    if (*it != excepto && (*it)->Visible) return *it;
  return nullptr;
}

bool despacha(const std::function<void()>& manejador) {
  if (!manejador) return true;
  struct Nivel {
    Nivel() { ++profundidad_despacho; }
    ~Nivel() {
      try {
        Application().oculta_pendientes(--profundidad_despacho);
      } catch (...) {
        // A form's OnHide failed: the window is hidden all the same.
      }
      if (profundidad_despacho == 0) {
        try {
          Application().libera_pendientes();
        } catch (...) {
          // A form's OnDestroy failed while being released: the form is gone all the same.
        }
      }
    }
  } nivel;
  // Shows the message of an exception that ended the request; a failure to show it ends there.
  auto avisa = [](auto&& mostrar) {
    try {
      mostrar();
    } catch (...) {
    }
  };
  try {
    manejador();
    return true;
  } catch (const Detencion&) {
    // Its message was shown before it was thrown.
  } catch (const ErrorES& e) {
    avisa([&] { muestra_error_ok(e.what()); });
  } catch (const ErrorPeticion& e) {
    // Range, conversion, calculation errors and any other end of a request.
    avisa([&] { muestra_mensaje(e.what()); });
  } catch (const std::bad_alloc&) {
    // The stack is unwound by now, so what the request held is free again for the message.
    avisa([] { muestra_mensaje(MensajeMemoriaInsuficiente); });
  } catch (const std::length_error&) {
    avisa([] { muestra_mensaje(MensajeMemoriaInsuficiente); });
  } catch (const std::exception& e) {
    avisa([&] { muestra_mensaje(e.what()); });
  } catch (...) {
    avisa([] { muestra_mensaje("Error desconocido"); });
  }
  return false;
}

}  // namespace ui
