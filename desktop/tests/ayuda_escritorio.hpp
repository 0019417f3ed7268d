#pragma once
// Helpers of the desktop's tests: a clean application with the desktop installed and the
// recording services (no dialog may stop a test), a temporary folder, and checks of what a window
// shows (a picture that is not blank, captions that fit their controls).
// A test runs in its temporary folder: it is the process's working folder and the suite's current
// folder, so that what a program writes "here" stays there; the program folder (the executable's,
// where CTest starts the tests) must be left as it was found, and a file a test adds, removes or
// changes there fails it.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QFontMetrics>
#include <QAction>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QTextLayout>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "common/avisos.hpp"
#include "common/ruta.hpp"
#include "desktop/conversion_qt.hpp"
#include "desktop/escritorio.hpp"
#include "ui/aplicacion.hpp"
#include "ui/controles.hpp"
#include "ui/servicios.hpp"

namespace prueba {

// The files of the program folder (its subfolders' too) with a hash of their contents, by their
// path relative to it: its data, as the build copies them (a build that copies them again while a
// test runs writes the same contents). The build's own files are left out: CMake's, the
// executables and the library, which a build running beside the tests may rewrite.
inline std::map<std::string, std::size_t> estado_carpeta_programa(
    const std::filesystem::path& raiz) {
  namespace fs = std::filesystem;
  std::map<std::string, std::size_t> r;
  std::error_code e;
  for (auto i = fs::recursive_directory_iterator(raiz, e);
       !e && i != fs::recursive_directory_iterator(); i.increment(e)) {
    const std::string nombre = fs::relative(i->path(), raiz).generic_string();
    if (!i->is_regular_file(e) || nombre.rfind("CMakeFiles/", 0) == 0 ||
        i->path().extension() == ".cmake" || i->path().extension() == ".a" ||
        (i->status(e).permissions() & fs::perms::owner_exec) != fs::perms::none)
      continue;
    std::ifstream f(i->path(), std::ios::binary);
    r[nombre] = std::hash<std::string>{}(
        std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()));
  }
  return r;
}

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
    carpeta_del_programa = QCoreApplication::applicationDirPath().toStdString();
    en_la_del_programa = estado_carpeta_programa(carpeta_del_programa);
    trabajo_previa = std::filesystem::current_path();
    std::filesystem::current_path(carpeta);
    reinicia_carpeta_actual();
  }
  void TearDown() override {
    ui::Application().destruye_todo();
    espera(0);
    std::filesystem::current_path(trabajo_previa);
    reinicia_carpeta_actual();
    const auto ahora = estado_carpeta_programa(carpeta_del_programa);
    for (const auto& [nombre, estado] : ahora) {
      const auto antes = en_la_del_programa.find(nombre);
      if (antes == en_la_del_programa.end())
        ADD_FAILURE() << "la prueba escribe en la carpeta del programa: " << nombre;
      else if (antes->second != estado)
        ADD_FAILURE() << "la prueba cambia un archivo de la carpeta del programa: " << nombre;
    }
    for (const auto& [nombre, estado] : en_la_del_programa)
      if (ahora.count(nombre) == 0)
        ADD_FAILURE() << "la prueba borra un archivo de la carpeta del programa: " << nombre;
    // PRUEBA_CONSERVA_CARPETA=1 keeps the test's folder (its pictures and files) to look at.
    if (const char* c = std::getenv("PRUEBA_CONSERVA_CARPETA"); c != nullptr && *c != '\0') return;
    std::error_code e;
    std::filesystem::remove_all(carpeta, e);
  }
  // Lets Qt run its pending events for a while.
  static void espera(int ms) {
    QEventLoop bucle;
    QTimer::singleShot(ms, &bucle, &QEventLoop::quit);
    bucle.exec();
  }
  // Closes `ventana` answering Cancelar to what its close box asks; gives the questions asked.
  static std::vector<ui::Pedido> cierra_cancelando(QWidget& ventana) {
    ui::servicios_registrados().limpia();
    ui::servicios_registrados().respuestas.push_back(ui::mrCancel);
    ventana.close();
    espera(20);
    return ui::servicios_registrados().de_clase(ui::ClasePedido::CajaMensaje);
  }
  escritorio::Escritorio& esc() { return *escritorio::escritorio_actual(); }
  std::filesystem::path carpeta;

 private:
  std::filesystem::path carpeta_del_programa;             // the executable's folder
  std::filesystem::path trabajo_previa;                   // the working folder before the test
  std::map<std::string, std::size_t> en_la_del_programa;  // its files when the test began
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

// Saves the picture of the control's widget as `foto`; true when it shows something (at least
// four colours), false when the control has no widget, the picture cannot be saved or is blank.
inline bool foto_con_dibujo(const ui::Control& ventana, const std::filesystem::path& foto) {
  QWidget* w = escritorio::widget_de(ventana);
  if (w == nullptr) return false;
  if (!w->grab().toImage().save(QString::fromStdString(foto.string()))) return false;
  return tiene_dibujo(QImage(QString::fromStdString(foto.string())), 4);
}

// The size of a text wrapped in the width `ancho` in the font: its widest line and the height of
// its lines. Lines break between words; with `parte_palabras` a word wider than `ancho` breaks
// where it meets the edge.
inline QSize lineas_ajustadas(const QFont& fuente, const QString& texto, int ancho,
                              bool parte_palabras) {
  QTextLayout disposicion(texto, fuente);
  QTextOption o;
  o.setWrapMode(parte_palabras ? QTextOption::WrapAtWordBoundaryOrAnywhere
                               : QTextOption::WordWrap);
  disposicion.setTextOption(o);
  qreal alto = 0, mayor = 0;
  disposicion.beginLayout();
  for (QTextLine l = disposicion.createLine(); l.isValid(); l = disposicion.createLine()) {
    l.setLineWidth(ancho);
    alto += l.height();
    mayor = std::max(mayor, l.naturalTextWidth());
  }
  disposicion.endLayout();
  return QSize(static_cast<int>(std::ceil(mayor)), static_cast<int>(std::ceil(alto)));
}

// The texts of a form's controls that do not fit their controls on screen, measured with the
// metrics of the font each widget shows them in: captions of labels, buttons, check boxes and group
// boxes, the keys and titles of value-list editors (each row of which must show without
// scrolling, as tall as the text) and the column titles of data grids; and captions that their
// parent's area cuts. One line per text cut: the control's name, the text, the width it has and
// the width it needs.
inline std::vector<std::string> textos_recortados(const ui::Control& raiz) {
  // Room a widget takes around its caption: a button's bevel, a check box's indicator, a group
  // box's frame, a cell's margins.
  constexpr int kMargenBoton = 8, kMargenCelda = 6, kMargenMarco = 16;
  std::vector<std::string> r;
  auto anota = [&r](const ui::Control& c, const QString& texto, int tiene, int necesita) {
    r.push_back(c.Name + ": \"" + escritorio::ss(texto) + "\" (ancho " + std::to_string(tiene) +
                ", necesita " + std::to_string(necesita) + ")");
  };
  for (const ui::Control* c : raiz.Controls()) {
    for (const std::string& t : textos_recortados(*c)) r.push_back(t);
    QWidget* w = escritorio::widget_de(*c);
    if (w == nullptr) continue;
    const QFontMetrics m(w->font());
    const QString caption = escritorio::sin_mnemonico(c->Caption);
    int ancho = m.horizontalAdvance(caption);
    auto mide = [&](int necesita, int tiene) {
      if (necesita > tiene) anota(*c, caption, tiene, necesita);
    };
    switch (c->tipo()) {
      case ui::Tipo::Label:
        if (static_cast<const ui::Label*>(c)->WordWrap) {
          // A label that wraps its caption must be tall enough for the lines it takes, and no
          // line may be wider than it: a word wider than the label runs out of it, unless the
          // label breaks such words ("parte_palabras").
          const QSize lineas = lineas_ajustadas(w->font(), caption, w->width(),
                                                w->property("parte_palabras").toBool());
          if (lineas.height() > w->height())
            anota(*c, caption + " (líneas)", w->height(), lineas.height());
          else if (lineas.width() > w->width())
            anota(*c, caption + " (palabra más ancha que la etiqueta)", w->width(), lineas.width());
        } else {
          mide(ancho, w->width());
        }
        break;
      case ui::Tipo::Button:
      case ui::Tipo::BitBtn:
      case ui::Tipo::SpeedButton:
        if (auto* b = qobject_cast<QAbstractButton*>(w); b != nullptr && !b->icon().isNull())
          ancho += b->iconSize().width() + 4;
        mide(ancho + kMargenBoton, w->width());
        break;
      case ui::Tipo::CheckBox:
      case ui::Tipo::RadioButton:
        mide(ancho + w->style()->pixelMetric(QStyle::PM_IndicatorWidth) + 4, w->width());
        break;
      case ui::Tipo::GroupBox:
      case ui::Tipo::RadioGroup:
        mide(ancho + kMargenMarco, w->width());
        break;
      case ui::Tipo::ValueListEditor:
      case ui::Tipo::DBGrid: {
        auto* t = qobject_cast<QTableView*>(w);
        if (t == nullptr || t->model() == nullptr) break;
        auto* modelo = t->model();
        const bool valores = c->tipo() == ui::Tipo::ValueListEditor;
        const int columnas = valores ? std::min(2, modelo->columnCount()) : modelo->columnCount();
        const QFontMetrics mt(t->horizontalHeader()->font());
        for (int col = 0; col < columnas; ++col) {
          if (t->isColumnHidden(col)) continue;
          const QString titulo = modelo->headerData(col, Qt::Horizontal).toString();
          const int necesita = mt.horizontalAdvance(titulo) + kMargenCelda;
          if (necesita > t->columnWidth(col)) anota(*c, titulo, t->columnWidth(col), necesita);
        }
        if (!valores) break;
        for (int fila = 0; fila < modelo->rowCount(); ++fila) {
          const QString clave = modelo->index(fila, 0).data().toString();
          const int necesita = m.horizontalAdvance(clave.trimmed()) + kMargenCelda;
          if (necesita > t->columnWidth(0)) anota(*c, clave, t->columnWidth(0), necesita);
          // A row below the editor's bottom must be reachable by its scroll bar.
          if (t->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff &&
              t->rowViewportPosition(fila) + t->rowHeight(fila) > t->viewport()->height())
            anota(*c, clave + " (fila oculta)", t->viewport()->height(),
                  t->rowViewportPosition(fila) + t->rowHeight(fila));
          if (m.height() > t->rowHeight(fila))
            anota(*c, clave + " (fila baja)", t->rowHeight(fila), m.height());
        }
        break;
      }
      default:
        break;
    }
    // A caption that its parent's area cuts on the right or at the bottom, where the parent is
    // on screen (a scroll box shows what it holds by scrolling).
    switch (c->tipo()) {
      case ui::Tipo::Label:
      case ui::Tipo::Button:
      case ui::Tipo::CheckBox:
      case ui::Tipo::RadioButton: {
        const QWidget* padre = w->parentWidget();
        if (caption.trimmed().isEmpty() || padre == nullptr || !padre->isVisible() ||
            !w->isVisible())
          break;
        if (c->Parent() != nullptr && c->Parent()->tipo() == ui::Tipo::ScrollBox) break;
        const QRect g = w->geometry();
        const QRect area = padre->contentsRect();
        if (g.right() > area.right() + 1) {
          anota(*c, caption + " (cortado a la derecha)", area.right() + 1 - g.left(), g.width());
          break;
        } else if (g.bottom() > area.bottom() + 1) {
          anota(*c, caption + " (cortado abajo)", area.bottom() + 1 - g.top(), g.height());
          break;
        }
        // A label whose text runs under a control drawn over it (a later sibling) is cut where
        // it meets it.
        const auto* etiqueta = qobject_cast<const QLabel*>(w);
        if (c->tipo() != ui::Tipo::Label || etiqueta == nullptr) break;
        QRect texto;
        if (etiqueta->wordWrap()) {
          const QSize t = lineas_ajustadas(w->font(), caption, g.width(),
                                           w->property("parte_palabras").toBool());
          texto = QRect(g.topLeft(), t.boundedTo(g.size()));
        } else {
          texto = w->style()->itemTextRect(m, g, static_cast<int>(etiqueta->alignment()), true,
                                           caption);
          // Down to the baseline: a control that only touches the descenders leaves it legible.
          texto.setBottom(texto.top() + m.ascent() - 1);
        }
        const QObjectList& orden = padre->children();  // bottom to top
        for (const ui::Control* otro : raiz.Controls()) {
          const QWidget* h = escritorio::widget_de(*otro);
          if (otro == c || h == nullptr || h->parentWidget() != padre || !h->isVisible() ||
              orden.indexOf(h) < orden.indexOf(w) || !h->geometry().intersects(texto))
            continue;
          anota(*c, caption + " (tapado por " + escritorio::qs(otro->Name) + ")",
                std::max(0, h->geometry().left() - g.left()), g.width());
          break;
        }
        break;
      }
      default:
        break;
    }
  }
  return r;
}

// The widgets on show directly inside `padre` that lie over one another: one line per pair, with
// their names (object names, or their texts for labels) and places.
inline std::vector<std::string> widgets_solapados(const QWidget& padre) {
  std::vector<std::string> r;
  std::vector<const QWidget*> hijos;
  for (const QWidget* w : padre.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (w->isVisible() && !w->isWindow()) hijos.push_back(w);
  auto nombre = [](const QWidget* w) {
    QString n = w->objectName();
    if (const auto* l = qobject_cast<const QLabel*>(w); l != nullptr && n.isEmpty())
      n = "\"" + l->text() + "\"";
    const QRect g = w->geometry();
    return escritorio::ss(n) + " (" + std::to_string(g.x()) + "," + std::to_string(g.y()) + " " +
           std::to_string(g.width()) + "x" + std::to_string(g.height()) + ")";
  };
  for (std::size_t i = 0; i < hijos.size(); ++i)
    for (std::size_t j = i + 1; j < hijos.size(); ++j)
      if (hijos[i]->geometry().intersects(hijos[j]->geometry()))
        r.push_back(nombre(hijos[i]) + " sobre " + nombre(hijos[j]));
  return r;
}

// The labels on show inside a status bar, from left to right: its panels, or its simple text.
inline std::vector<QLabel*> etiquetas_visibles(const QStatusBar& barra) {
  std::vector<QLabel*> r;
  for (QLabel* l : barra.findChildren<QLabel*>())
    if (l->isVisible()) r.push_back(l);
  const auto izquierda = [&barra](const QLabel* l) { return l->mapTo(&barra, QPoint(0, 0)).x(); };
  std::sort(r.begin(), r.end(), [&](QLabel* a, QLabel* b) { return izquierda(a) < izquierda(b); });
  return r;
}

// The action of a menu bar or menu that shows `texto` (nullptr, with a failure, when none does).
inline QAction* accion_de_menu(const QWidget* menu, const std::string& texto) {
  for (QAction* a : menu->actions())
    if (escritorio::ss(a->text()) == texto) return a;
  ADD_FAILURE() << "el menú no tiene \"" << texto << "\"";
  return nullptr;
}

// A left click, pressed and released, on the action `a` of an open menu.
inline void clic_en_menu(QMenu* menu, QAction* a) {
  const QPointF p = menu->actionGeometry(a).center();
  for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent e(t, p, menu->mapToGlobal(p), Qt::LeftButton,
                  t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(menu, &e);
  }
}

// The commands of a form's menu bar that the bar cannot show at the window's size, which Qt puts
// behind its "››" button: one line per command, with the bar's width.
inline std::vector<std::string> menus_ocultos(const ui::Control& ventana) {
  std::vector<std::string> r;
  QWidget* w = escritorio::widget_de(ventana);
  if (w == nullptr) return r;
  for (QMenuBar* barra : w->window()->findChildren<QMenuBar*>()) {
    if (!barra->isVisible()) continue;
    // Without the button every command is on the bar; with it, those that reach its left edge
    // are behind it.
    const auto* mas = barra->findChild<QToolButton*>("qt_menubar_ext_button");
    if (mas == nullptr || !mas->isVisible()) continue;
    for (QAction* a : barra->actions()) {
      if (!a->isVisible() || a->isSeparator()) continue;
      const QRect g = barra->actionGeometry(a);
      if (g.isValid() && g.right() < mas->geometry().left()) continue;
      r.push_back("\"" + escritorio::ss(escritorio::sin_mnemonico(escritorio::ss(a->text()))) +
                  "\" tras el botón \"››\" de la barra de menús (ancho " +
                  std::to_string(barra->width()) + ")");
    }
  }
  return r;
}

}  // namespace prueba
