// Dialogs on screen: message boxes, input boxes, file dialogs and forms shown modally open centred
// over the window they belong to, whatever the form's designed position, and speak Spanish, as
// the window layer's own defaults do.

#include <QAbstractButton>
#include <QDialog>
#include <QHeaderView>
#include <QTableView>
#include <QTimer>
#include <functional>

#include "desktop/servicios_qt.hpp"
#include "desktop/tests/ayuda_escritorio.hpp"
#include "ui/controles.hpp"

namespace {

class FormVentana : public ui::Form {
 public:
  FormVentana() {
    Caption = "Ventana";
    SetBounds(760, 420, 600, 400);
    Valores = crea<ui::ValueListEditor>("Valores", nullptr, 8, 8, 320, 120);
    Valores->Strings.Add("fck=30");
  }
  ui::ValueListEditor* Valores;
};

// A dialog designed at the screen's corner, as many of the suite's are.
class FormDialogo : public ui::Form {
 public:
  FormDialogo() {
    Caption = "Dialogo";
    SetBounds(0, 0, 300, 200);
    BorderStyle = ui::BordeVentana::bsDialog;
  }
};

class Dialogos : public prueba::Escritorio {};

TEST_F(Dialogos, SeAbrenCentradosSobreSuVentanaYEnCastellano) {
  FormVentana* ventana = nullptr;
  ui::Application().CreateForm(ventana);
  FormDialogo* dialogo = nullptr;
  ui::Application().CreateForm(dialogo);
  ventana->Show();
  esc().pasa();
  espera(20);
  QWidget* w = escritorio::widget_de(*ventana);
  ASSERT_NE(w, nullptr);
  const QPoint centro = w->frameGeometry().center();

  // The layer's value lists are titled in Spanish unless the window gives its own titles.
  auto* tabla = qobject_cast<QTableView*>(escritorio::widget_de(*ventana->Valores));
  ASSERT_NE(tabla, nullptr);
  EXPECT_EQ(tabla->model()->headerData(0, Qt::Horizontal).toString(), "Clave");
  EXPECT_EQ(tabla->model()->headerData(1, Qt::Horizontal).toString(), "Valor");

  escritorio::ServiciosQt servicios;
  struct Caso {
    const char* nombre;
    std::function<void()> abre;
  };
  const Caso casos[] = {
      {"mensaje", [&] { servicios.mensaje("Cálculo terminado"); }},
      {"pregunta",
       [&] {
         servicios.dialogo_mensaje("¿Guardar?", ui::TipoMensaje::mtConfirmation,
                                   ui::mbYes | ui::mbNo | ui::mbCancel);
       }},
      {"entrada", [&] { servicios.entrada("Nudo", "Número del nudo", "12"); }},
      {"abrir", [&] { servicios.dialogo_abrir(ui::OpcionesArchivo{}); }},
      {"guardar", [&] { servicios.dialogo_guardar(ui::OpcionesArchivo{}); }},
      {"formulario modal", [&] { dialogo->ShowModal(); }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    QPoint visto(-1000, -1000);
    QStringList botones;
    QTimer::singleShot(100, [&] {
      QWidget* d = QApplication::activeModalWidget();
      if (d == nullptr) return;
      visto = d->frameGeometry().center();
      for (QAbstractButton* b : d->findChildren<QAbstractButton*>())
        if (b->isVisible()) botones << b->text().remove('&');
      if (auto* q = qobject_cast<QDialog*>(d))
        q->reject();
      else
        d->close();
    });
    c.abre();
    EXPECT_LE((visto - centro).manhattanLength(), 8)
        << "centro " << visto.x() << "," << visto.y() << " en lugar de " << centro.x() << ","
        << centro.y();
    for (const char* ingles : {"OK", "Cancel", "Open", "Save", "Yes", "Close", "Look in:"})
      EXPECT_FALSE(botones.contains(QString::fromLatin1(ingles))) << ingles;
  }
}

}  // namespace
