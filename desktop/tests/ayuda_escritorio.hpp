#pragma once
// Helpers of the desktop's tests: a clean application with the desktop installed and the
// recording services (no dialog may stop a test), a temporary folder, and checks of what a window
// shows (a picture that is not blank, captions that fit their controls).

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <filesystem>
#include <string>
#include <vector>

#include "common/avisos.hpp"
#include "desktop/conversion_qt.hpp"
#include "desktop/escritorio.hpp"
#include "ui/aplicacion.hpp"
#include "ui/servicios.hpp"

namespace prueba {

class Escritorio : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::Application().destruye_todo();
    ui::instala_servicios(nullptr);  // the recording ones
    ui::servicios_registrados().limpia();
    carpeta = std::filesystem::temp_directory_path() /
              ("escritorio_" + std::to_string(QCoreApplication::applicationPid()) + "_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(carpeta);
    std::filesystem::create_directories(carpeta);
  }
  void TearDown() override {
    ui::Application().destruye_todo();
    espera(0);
    std::error_code e;
    std::filesystem::remove_all(carpeta, e);
  }
  // Lets Qt run its pending events for a while.
  static void espera(int ms) {
    QEventLoop bucle;
    QTimer::singleShot(ms, &bucle, &QEventLoop::quit);
    bucle.exec();
  }
  escritorio::Escritorio& esc() { return *escritorio::escritorio_actual(); }
  std::filesystem::path carpeta;
};

// True when the picture has at least `minimo` different colours (it is not one flat fill).
inline bool tiene_dibujo(const QImage& img, int minimo = 2) {
  if (img.isNull()) return false;
  QList<QRgb> vistos;
  for (int y = 0; y < img.height(); y += std::max(1, img.height() / 97))
    for (int x = 0; x < img.width(); x += std::max(1, img.width() / 89)) {
      const QRgb c = img.pixel(x, y);
      if (!vistos.contains(c)) vistos << c;
      if (vistos.size() >= minimo) return true;
    }
  return false;
}

// The texts of a form's controls that do not fit their controls on screen, measured with the
// metrics of the font each widget shows them in: captions of labels, buttons, check boxes and
// group boxes, and the keys and titles of value-list editors (each row of which must show without
// scrolling, as tall as the text). One line per text cut: the control's name and the text.
inline std::vector<std::string> textos_recortados(const ui::Control& raiz) {
  // Room a widget takes around its caption: a button's bevel, a check box's indicator, a group
  // box's frame, a cell's margins.
  constexpr int kMargenBoton = 8, kMargenCelda = 6, kMargenMarco = 16;
  std::vector<std::string> r;
  auto anota = [&r](const ui::Control& c, const QString& texto) {
    r.push_back(c.Name + ": \"" + escritorio::ss(texto) + "\"");
  };
  for (const ui::Control* c : raiz.Controls()) {
    for (const std::string& t : textos_recortados(*c)) r.push_back(t);
    QWidget* w = escritorio::widget_de(*c);
    if (w == nullptr) continue;
    const QFontMetrics m(w->font());
    const QString caption = escritorio::sin_mnemonico(c->Caption);
    int ancho = m.horizontalAdvance(caption);
    switch (c->tipo()) {
      case ui::Tipo::Label:
        if (ancho > w->width()) anota(*c, caption);
        break;
      case ui::Tipo::Button:
      case ui::Tipo::BitBtn:
      case ui::Tipo::SpeedButton:
        if (auto* b = qobject_cast<QAbstractButton*>(w); b != nullptr && !b->icon().isNull())
          ancho += b->iconSize().width() + 4;
        if (ancho + kMargenBoton > w->width()) anota(*c, caption);
        break;
      case ui::Tipo::CheckBox:
      case ui::Tipo::RadioButton:
        if (ancho + w->style()->pixelMetric(QStyle::PM_IndicatorWidth) + 4 > w->width())
          anota(*c, caption);
        break;
      case ui::Tipo::GroupBox:
        if (ancho + kMargenMarco > w->width()) anota(*c, caption);
        break;
      case ui::Tipo::ValueListEditor: {
        auto* t = qobject_cast<QTableView*>(w);
        if (t == nullptr) break;
        auto* modelo = t->model();
        for (int col = 0; col < 2 && col < modelo->columnCount(); ++col) {
          const QString titulo = modelo->headerData(col, Qt::Horizontal).toString();
          if (m.horizontalAdvance(titulo) + kMargenCelda > t->columnWidth(col)) anota(*c, titulo);
        }
        for (int fila = 0; fila < modelo->rowCount(); ++fila) {
          const QString clave = modelo->index(fila, 0).data().toString();
          if (m.horizontalAdvance(clave.trimmed()) + kMargenCelda > t->columnWidth(0))
            anota(*c, clave);
          if (t->rowViewportPosition(fila) + t->rowHeight(fila) > t->viewport()->height())
            anota(*c, clave + " (fila oculta)");
          if (m.height() > t->rowHeight(fila)) anota(*c, clave + " (fila baja)");
        }
        break;
      }
      default:
        break;
    }
  }
  return r;
}

}  // namespace prueba
