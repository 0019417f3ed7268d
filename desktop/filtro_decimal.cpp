/*
 * An application-wide event filter swaps a matching keypad key event for a comma event sent to the
 * same object, and one file-level pointer holds the filter and tells whether it is installed.
 */
#include "desktop/filtro_decimal.hpp"

#include <QApplication>
#include <QKeyEvent>
#include <memory>

#include "common/lectura_numeros.hpp"

namespace escritorio {

namespace {

class FiltroDecimal : public QObject {
 public:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() != QEvent::KeyPress && evento->type() != QEvent::KeyRelease) return false;
    auto* e = static_cast<QKeyEvent*>(evento);
    if (!es_tecla_decimal_a_cambiar(*e)) return false;
    // The same key event with the comma key, delivered in place of the original.
    QKeyEvent coma(e->type(), Qt::Key_Comma, e->modifiers() & ~Qt::KeypadModifier,
                   QStringLiteral(","), e->isAutoRepeat(), static_cast<quint16>(e->count()));
    // Delivery is synchronous, so the event can live on the stack. It passes through this filter
    // again, but without the keypad modifier and with Key_Comma it no longer matches, which
    // prevents endless recursion.
    QCoreApplication::sendEvent(objeto, &coma);
    return true;
  }
};

std::unique_ptr<FiltroDecimal> filtro;

}  // namespace

bool es_tecla_decimal_a_cambiar(const QKeyEvent& e) {
  // With U',' in force, the keypad's period matches but the main keyboard's does not.
  return (e.modifiers() & Qt::KeypadModifier) != 0 && e.key() == Qt::Key_Period &&
         SeparadorDecimal != 0 && SeparadorDecimal != U'.';
}

void instala_filtro_decimal() {
  if (filtro || QCoreApplication::instance() == nullptr) return;
  filtro = std::make_unique<FiltroDecimal>();
  QCoreApplication::instance()->installEventFilter(filtro.get());
}

void desinstala_filtro_decimal() {
  if (!filtro) return;
  // The static pointer can outlive the application object.
  if (QCoreApplication::instance() != nullptr)
    QCoreApplication::instance()->removeEventFilter(filtro.get());
  filtro.reset();
}

bool filtro_decimal_instalado() { return filtro != nullptr; }

}  // namespace escritorio
