#include "desktop/escritorio.hpp"

#include <QApplication>
#include <QEventLoop>
#include <QMenu>
#include <QTimer>
#include <algorithm>

#include "desktop/dibujo_qt.hpp"
#include "desktop/grafico_qt.hpp"
#include "desktop/menus_qt.hpp"
#include "desktop/servicios_qt.hpp"
#include "desktop/ventana_qt.hpp"
#include "desktop/vinculo.hpp"
#include "ui/componentes.hpp"
#include "ui/grafico.hpp"
#include "ui/lienzo.hpp"
#include "ui/menu.hpp"
#include "ui/servicios.hpp"

namespace escritorio {

struct Escritorio::Ventana {
  ui::Form* form = nullptr;
  VinculoForm* raiz = nullptr;
  std::unordered_map<const ui::Control*, std::unique_ptr<Vinculo>> vinculos;
};

namespace {
Escritorio* instalado = nullptr;
// How long the active form's window may take to get the focus after the desktop showed windows
// or a dialog closed.
constexpr int kEsperaActivacionMs = 1000;
}

Escritorio::Escritorio() = default;

Escritorio::~Escritorio() {
  for (auto& m : modales_)
    if (m.bucle != nullptr) m.bucle->quit();
  ventanas_.clear();
  temporizadores_.clear();
}

// ------------------------------------------------------------------------------------------------
// Requests and passes

void Escritorio::accion(const std::function<void()>& f) {
  ++acciones_;
  ui::despacha(f);
  --acciones_;
  pasa();
}

void Escritorio::sin_pasada(const std::function<void()>& f) {
  struct Nivel {
    int& n;
    explicit Nivel(int& c) : n(c) { ++n; }
    ~Nivel() { --n; }
  } nivel(acciones_);
  f();
}

const std::string* Escritorio::caption_diseno(const ui::Form& f) const {
  auto it = captions_diseno_.find(&f);
  return it == captions_diseno_.end() ? nullptr : &it->second;
}

void Escritorio::sincroniza() {
  // Inside a request the pass waits for its end (the request may be halfway through a change).
  if (acciones_ > 0) {
    pasa_luego();
    return;
  }
  pasa();
}

void Escritorio::pasa_luego() {
  if (pasada_pedida_) return;
  pasada_pedida_ = true;
  QTimer::singleShot(0, QCoreApplication::instance(), [this] {
    if (instalado != this) return;
    pasada_pedida_ = false;
    pasa();
  });
}

void Escritorio::pasa() {
  if (en_pasada_) {
    repetir_ = true;
    return;
  }
  en_pasada_ = true;
  int vueltas = 0;
  do {
    repetir_ = false;
    ++pasada_;
    sincroniza_temporizadores();
    // A copy: the list does not change during a pass (no handler runs), but be safe.
    const std::vector<ui::Form*> forms = ui::Application().formularios();
    // The captions forms had when first seen (their designs').
    for (ui::Form* f : forms) captions_diseno_.try_emplace(f, f->Caption);
    for (ui::Form* f : forms) pasa_form(*f);
  } while (repetir_ && ++vueltas < 3);
  en_pasada_ = false;
  if (ventanas_movidas_) {
    ventanas_movidas_ = false;
    if (!ui::Application().dialogo_servicio_abierto()) espera_activacion(ventana_activa());
  }
  atiende_redimensiones();
  comprueba_bucles();
}

Escritorio::Ventana* Escritorio::busca_ventana(const ui::Form& f) const {
  for (const auto& v : ventanas_)
    if (v->form == &f) return v.get();
  return nullptr;
}

void Escritorio::pasa_form(ui::Form& f) {
  if (olvidando_.count(&f) != 0) return;
  Ventana* v = busca_ventana(f);
  if (v == nullptr) {
    if (!f.Visible) return;  // windows are made when their form is first shown
    auto nueva = std::make_unique<Ventana>();
    nueva->form = &f;
    auto raiz = std::make_unique<VinculoForm>(f, *this);
    raiz->crea();
    nueva->raiz = raiz.get();
    f.enlace = raiz.get();
    nueva->vinculos.emplace(&f, std::move(raiz));
    v = nueva.get();
    ventanas_.push_back(std::move(nueva));
  }
  VinculoForm& r = *v->raiz;
  if (!f.Visible) {
    // A hidden form is brought in step when it shows again.
    r.aplica_ventana();
    return;
  }
  r.pasada = pasada_;
  r.aplica();
  r.aplica_geometria();
  recorre(f, r, *v);
  // Links of controls that are no longer in the form (destroyed or moved away).
  for (auto it = v->vinculos.begin(); it != v->vinculos.end();) {
    if (it->second->pasada != pasada_)
      it = v->vinculos.erase(it);
    else
      ++it;
  }
  r.aplica_ventana();
}

Vinculo* Escritorio::vinculo_para(Ventana& v, ui::Control& c) {
  auto it = v.vinculos.find(&c);
  if (it != v.vinculos.end()) {
    // The same address with another link: a new control where a destroyed one was.
    if (c.enlace == it->second.get()) return it->second.get();
    v.vinculos.erase(it);
  }
  auto nuevo = crea_vinculo(c, *this);
  Vinculo* p = nuevo.get();
  c.enlace = p;
  v.vinculos.emplace(&c, std::move(nuevo));
  return p;
}

void Escritorio::recorre(ui::Control& padre, Vinculo& vp, Ventana& v) {
  if (!vp.coloca_hijos()) {
    ancla(padre, vp);
    alinea(padre, vp);
  }
  for (ui::Control* c : padre.Controls()) {
    Vinculo* l = vinculo_para(v, *c);
    l->pasada = pasada_;
    if (l->padre != &vp) {
      vp.acoge(*l);
      l->padre = &vp;
      l->tras_acoger();
    }
    l->aplica();
    l->aplica_geometria();
    recorre(*c, *l, v);
  }
  vp.tras_hijos();
}

// The platform's alignment: within the client rectangle, top-aligned controls from the top (in
// the order of their tops), then bottom, left and right ones, and the client-aligned ones take
// what remains. The bounds are written into the controls, as the platform did.
void Escritorio::alinea(ui::Control& padre, Vinculo& vp) {
  bool alguno = false;
  for (const ui::Control* c : padre.Controls())
    if (c->Align != ui::Alineacion::alNone && c->Visible) alguno = true;
  if (!alguno) return;
  const QRect area = vp.area_alineacion();
  int izq = area.left(), arr = area.top(), der = area.left() + area.width(),
      aba = area.top() + area.height();
  using A = ui::Alineacion;
  for (A a : {A::alTop, A::alBottom, A::alLeft, A::alRight, A::alClient}) {
    std::vector<ui::Control*> cs;
    for (ui::Control* c : padre.Controls())
      if (c->Align == a && c->Visible) cs.push_back(c);
    std::stable_sort(cs.begin(), cs.end(), [a](const ui::Control* x, const ui::Control* y) {
      switch (a) {
        case A::alTop:
          return x->Top < y->Top;
        case A::alBottom:
          return x->Top + x->Height > y->Top + y->Height;
        case A::alLeft:
          return x->Left < y->Left;
        case A::alRight:
          return x->Left + x->Width > y->Left + y->Width;
        default:
          return false;
      }
    });
    for (ui::Control* c : cs) {
      int l = izq, t = arr, w = std::max(0, der - izq), h = std::max(0, aba - arr);
      switch (a) {
        case A::alTop:
          h = c->Height;
          arr += h;
          break;
        case A::alBottom:
          h = c->Height;
          t = aba - h;
          aba -= h;
          break;
        case A::alLeft:
          w = c->Width;
          izq += w;
          break;
        case A::alRight:
          w = c->Width;
          l = der - w;
          der -= w;
          break;
        default:
          break;
      }
      c->Left = l;
      c->Top = t;
      c->Width = w;
      c->Height = h;
    }
  }
}

// The platform's anchors: when the area where the children are placed changes size, each child
// that is not aligned keeps its distances to the sides it is anchored to, moving with a right or
// bottom side alone and stretching between two opposite ones. The first area a container has is
// the one its children were placed in. The bounds are written into the controls.
void Escritorio::ancla(ui::Control& padre, Vinculo& vp) {
  const QSize area = vp.area_alineacion().size();
  if (!vp.area_anclas.isValid()) {
    vp.area_anclas = area;
    return;
  }
  const int dw = area.width() - vp.area_anclas.width();
  const int dh = area.height() - vp.area_anclas.height();
  vp.area_anclas = area;
  if (dw == 0 && dh == 0) return;
  for (ui::Control* c : padre.Controls()) {
    if (c->Align != ui::Alineacion::alNone) continue;
    const ui::Anclas a = c->Anchors;
    if (a & ui::akRight) {
      if (a & ui::akLeft)
        c->Width = std::max(0, c->Width + dw);
      else
        c->Left += dw;
    } else if (!(a & ui::akLeft)) {
      c->Left += dw / 2;  // anchored to neither side: it keeps its place in the middle
    }
    if (a & ui::akBottom) {
      if (a & ui::akTop)
        c->Height = std::max(0, c->Height + dh);
      else
        c->Top += dh;
    } else if (!(a & ui::akTop)) {
      c->Top += dh / 2;
    }
  }
}

void Escritorio::pide_redimension(ui::Control& c) {
  if (std::find(redimensiones_.begin(), redimensiones_.end(), &c) == redimensiones_.end())
    redimensiones_.push_back(&c);
}

void Escritorio::atiende_redimensiones() {
  if (atendiendo_) return;
  atendiendo_ = true;
  // Handlers may resize again: a few rounds at most.
  for (int ronda = 0; ronda < 8 && !redimensiones_.empty(); ++ronda) {
    std::vector<ui::Control*> lista;
    lista.swap(redimensiones_);
    for (ui::Control* c : lista) {
      // Only controls still shown (a previous handler may have destroyed this one).
      bool vivo = false;
      for (const auto& v : ventanas_)
        if (v->vinculos.count(c) != 0) vivo = true;
      if (!vivo) continue;
      ++acciones_;
      ui::despacha([c] {
        if (c->OnResize) c->OnResize();
      });
      --acciones_;
      pasa();
    }
  }
  redimensiones_.clear();
  atendiendo_ = false;
}

// ------------------------------------------------------------------------------------------------
// Loops

void Escritorio::comprueba_bucles() {
  ui::Aplicacion& app = ui::Application();
  if (!modales_.empty()) {
    Modal& m = modales_.back();
    if (m.bucle != nullptr && m.bucle->isRunning() &&
        (m.olvidada || app.terminada() || m.form->ModalResult != ui::mrNone || !m.form->Visible))
      m.bucle->quit();
  }
  if (en_bucle_ && (app.terminada() || app.VentanaInicial() == nullptr)) QCoreApplication::quit();
}

int Escritorio::ejecuta_modal(ui::Form& form) {
  ui::Aplicacion& app = ui::Application();
  QEventLoop bucle;
  modales_.push_back(Modal{&form, &bucle});
  const std::size_t nivel = modales_.size();
  int resultado = ui::mrCancel;
  pasa();
  if (auto* v = static_cast<VentanaQt*>(ventana_de(form)); v != nullptr && !v->isModal()) {
    // A window already on screen becomes modal: Qt takes the change only while it is hidden.
    v->propio = true;
    v->hide();
    v->setWindowModality(Qt::ApplicationModal);
    v->show();
    v->propio = false;
  }
  for (;;) {
    Modal& m = modales_[nivel - 1];
    if (m.olvidada || app.terminada()) break;
    if (form.ModalResult != ui::mrNone) {
      const int r = form.ModalResult;
      bool cierra = false;
      ++acciones_;
      if (!ui::despacha([&] { cierra = form.cierre_modal(); })) form.ModalResult = ui::mrNone;
      --acciones_;
      if (cierra) {
        resultado = r;
        break;
      }
      pasa();
      continue;
    }
    if (!form.Visible) break;  // hidden by a handler: nobody could close it any more
    bucle.exec();
  }
  const bool olvidada = modales_[nivel - 1].olvidada;
  modales_.erase(modales_.begin() + static_cast<std::ptrdiff_t>(nivel - 1), modales_.end());
  if (!olvidada) {
    if (QWidget* w = ventana_de(form)) {
      auto* v = static_cast<VentanaQt*>(w);
      v->propio = true;
      v->hide();
      v->setWindowModality(Qt::NonModal);
      v->propio = false;
    }
  }
  return resultado;
}

void Escritorio::ejecuta() {
  ui::Aplicacion& app = ui::Application();
  pasa();
  if (app.terminada() || app.VentanaInicial() == nullptr) return;
  QApplication::setQuitOnLastWindowClosed(false);
  en_bucle_ = true;
  QApplication::exec();
  en_bucle_ = false;
}

void Escritorio::procesa_mensajes() {
  pasa();
  QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

void Escritorio::olvida(ui::Form& form) {
  captions_diseno_.erase(&form);
  // Called from the form's destructor, while its components still exist.
  std::vector<ui::Timer*> suyos;
  recoge_temporizadores(form, suyos);
  for (ui::Timer* t : suyos) temporizadores_.erase(t);
  for (auto& m : modales_)
    if (m.form == &form) {
      m.olvidada = true;
      if (m.bucle != nullptr) m.bucle->quit();
    }
  auto it = std::find_if(ventanas_.begin(), ventanas_.end(),
                         [&](const std::unique_ptr<Ventana>& v) { return v->form == &form; });
  if (it == ventanas_.end()) return;
  std::unique_ptr<Ventana> v = std::move(*it);
  ventanas_.erase(it);
  // Nothing the widgets do while they go (focus moving away, hiding) reaches the form.
  olvidando_.insert(&form);
  for (auto& [c, l] : v->vinculos) l->desconecta();
  v->vinculos.clear();
  olvidando_.erase(&form);
  redimensiones_.erase(std::remove_if(redimensiones_.begin(), redimensiones_.end(),
                                      [&](ui::Control* c) { return form_de(c) == &form; }),
                       redimensiones_.end());
}

// ------------------------------------------------------------------------------------------------
// Timers

void Escritorio::recoge_temporizadores(const ui::Contenedor& c, std::vector<ui::Timer*>& r) const {
  for (const auto& comp : c.componentes_propios())
    if (auto* t = dynamic_cast<ui::Timer*>(comp.get())) r.push_back(t);
  // Frames are the containers inside forms that own components of their own.
  for (const auto& ctl : c.controles_propios())
    if (ctl->tipo() == ui::Tipo::Frame)
      recoge_temporizadores(static_cast<const ui::Frame&>(*ctl), r);
}

void Escritorio::sincroniza_temporizadores() {
  std::vector<ui::Timer*> vivos;
  for (ui::Form* f : ui::Application().formularios()) recoge_temporizadores(*f, vivos);
  for (auto it = temporizadores_.begin(); it != temporizadores_.end();) {
    if (std::find(vivos.begin(), vivos.end(), it->first) == vivos.end())
      it = temporizadores_.erase(it);
    else
      ++it;
  }
  for (ui::Timer* t : vivos) {
    auto& q = temporizadores_[t];
    if (!q) {
      q = std::make_unique<QTimer>();
      QObject::connect(q.get(), &QTimer::timeout, q.get(),
                       [this, t] { accion([t] { t->dispara(); }); });
    }
    const bool activo = t->Enabled && t->Interval > 0;
    if (q->interval() != t->Interval && t->Interval > 0) q->setInterval(t->Interval);
    if (activo && !q->isActive()) q->start();
    if (!activo && q->isActive()) q->stop();
  }
}

// ------------------------------------------------------------------------------------------------

Vinculo* Escritorio::vinculo_de(const ui::Control& c) const {
  auto* v = static_cast<Vinculo*>(c.enlace);
  if (v == nullptr || vivos_.count(v) == 0 || v->control != &c) return nullptr;
  return v;
}

QWidget* Escritorio::widget_de(const ui::Control& c) const {
  Vinculo* v = vinculo_de(c);
  return v != nullptr ? v->widget.data() : nullptr;
}

QWidget* Escritorio::ventana_de(const ui::Form& f) const {
  const Ventana* v = busca_ventana(f);
  return v != nullptr && v->raiz != nullptr ? v->raiz->ventana() : nullptr;
}

QWidget* Escritorio::ventana_activa() const {
  const ui::Form* f = ui::Application().ActiveForm();
  if (f == nullptr || !f->Visible) return nullptr;
  QWidget* w = ventana_de(*f);
  return w != nullptr && w->isVisible() ? w : nullptr;
}

void Escritorio::abre_dialogo() { ui::Application().abre_dialogo_servicio(); }

void Escritorio::cierra_dialogo() {
  ui::Aplicacion& app = ui::Application();
  app.cierra_dialogo_servicio();
  if (!app.dialogo_servicio_abierto()) espera_activacion(ventana_activa());
}

void Escritorio::espera_activacion(QWidget* w) {
  esperada_ = w;
  if (w == nullptr) return;
  if (!w->isActiveWindow()) {
    w->raise();
    w->activateWindow();
  }
  const unsigned n = ++esperas_;
  QTimer::singleShot(kEsperaActivacionMs, w, [this, n] {
    if (instalado == this && esperas_ == n) esperada_ = nullptr;
  });
}

bool Escritorio::admite_activacion(QWidget* ventana) {
  if (ui::Application().dialogo_servicio_abierto()) return false;
  if (esperada_) {
    if (esperada_ != ventana) {
      // Another window got the focus on the way: it goes to the active form's window.
      esperada_->raise();
      esperada_->activateWindow();
      return false;
    }
    esperada_ = nullptr;
  }
  return true;
}

void Escritorio::abre_menu_emergente(ui::PopupMenu& menu, ui::Control& sobre, const QPoint& donde) {
  accion([&] { menu.Popup(&sobre); });
  auto* q = new QMenu;
  {
    MenuQt m(*this);
    m.sincroniza(q, menu.Items, menu.Images);
    q->exec(donde);
    m.vacia();
  }
  q->deleteLater();
}

// ------------------------------------------------------------------------------------------------

namespace {
std::unique_ptr<Escritorio> escritorio_propio;
std::unique_ptr<ServiciosQt> servicios_propios;
std::unique_ptr<ServicioImagenesQt> imagenes_propias;
std::unique_ptr<ExportadorGraficosQt> graficos_propios;
}  // namespace

Escritorio* escritorio_actual() { return instalado; }

void instala_escritorio() {
  if (instalado != nullptr) return;
  escritorio_propio = std::make_unique<Escritorio>();
  servicios_propios = std::make_unique<ServiciosQt>();
  imagenes_propias = std::make_unique<ServicioImagenesQt>();
  graficos_propios = std::make_unique<ExportadorGraficosQt>();
  instalado = escritorio_propio.get();
  ui::Application().instala_backend(instalado);
  ui::instala_servicios(servicios_propios.get());
  ui::instala_servicio_imagenes(imagenes_propias.get());
  ui::instala_exportador_graficos(graficos_propios.get());
}

void desinstala_escritorio() {
  if (instalado == nullptr) return;
  ui::Application().instala_backend(nullptr);
  ui::instala_servicios(nullptr);
  ui::instala_servicio_imagenes(nullptr);
  ui::instala_exportador_graficos(nullptr);
  instalado = nullptr;
  escritorio_propio.reset();
  servicios_propios.reset();
  imagenes_propias.reset();
  graficos_propios.reset();
}

QWidget* widget_de(const ui::Control& c) {
  return instalado != nullptr ? instalado->widget_de(c) : nullptr;
}

}  // namespace escritorio
