#pragma once
// The window of a form: a top-level main window whose central widget is the form's client area
// (controls at absolute positions), with the form's main menu as its menu bar (in as many rows
// as its commands need, BarraMenusQt).
//
// The form's bounds are the outer bounds of the window, as the original's; the client area is
// taken as the window less a fixed frame (kMarcoAncho, kMarcoAlto) and one row of the menu bar.
// A menu bar whose commands need more rows at the window's width makes the window as much
// taller, so that the client area keeps its size.

#include <QMainWindow>
#include <QPointer>
#include <string>

#include "desktop/menus_qt.hpp"
#include "desktop/vinculo.hpp"
#include "ui/form.hpp"

namespace escritorio {

constexpr int kMarcoAncho = 16;  // left and right borders
constexpr int kMarcoAlto = 39;   // caption and borders

class VinculoForm;

// Where a window of outer size `tamano` stands centred over `sobre`, kept whole inside `zona` (the
// screen's available area) as far as it fits.
QPoint centrada(const QRect& sobre, QSize tamano, const QRect& zona);
// Moves a window about to show (a dialog) centred over the window of `padre`, or over the screen
// when it has none on screen.
void centra_sobre(QWidget& ventana, const QWidget* padre);

class VentanaQt : public QMainWindow {
 public:
  explicit VentanaQt(VinculoForm* v) : vinculo(v) {}
  VinculoForm* vinculo;  // nullptr once the link is gone
  bool propio = false;   // the desktop itself is changing the window

 protected:
  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  bool event(QEvent* e) override;
};

class VinculoForm : public Vinculo {
 public:
  VinculoForm(ui::Form& f, Escritorio& e);
  ~VinculoForm() override;
  ui::Form& form;

  void crea() override;
  QWidget* cliente() override;
  QRect area_alineacion() override;
  void aplica_geometria() override;
  // Shows, hides and changes the state of the window as the form says (after the walk, so that
  // the window shows complete).
  void aplica_ventana();
  VentanaQt* ventana() const { return ventana_; }

  // What the user did to the window.
  void cierre_pedido();
  void cambio_tamano();
  void cambio_posicion();
  void cambio_estado();
  void cambio_activacion();
  void pintada();

 protected:
  void aplica_propio() override;
  void aplica_visible(bool) override {}
  void aplica_color(const QColor& c) override;

 private:
  QPointer<VentanaQt> ventana_;
  QPointer<QWidget> central_;
  QPointer<BarraMenusQt> barra_menus_;
  MenuQt menu_;
  std::string titulo_;
  bool titulo_aplicado_ = false;
  bool mostrada_ = false;
  bool colocada_ = false;  // placed at its first showing
  QRect centro_;           // what the window is centred over at its first showing
  bool activa_ = false;
  ui::EstadoVentana estado_ = ui::EstadoVentana::wsNormal;
  ui::BordeVentana borde_ = ui::BordeVentana::bsSizeable;
  ui::EstiloVentana estilo_ = ui::EstiloVentana::fsNormal;
  bool marco_aplicado_ = false;
  QRect limites_;  // the form's bounds last applied or read
  bool limites_aplicados_ = false;
  bool pintura_pedida_ = false;
  // The menu bar's first row, which the form's height counts, and the height of its other rows,
  // which the window takes besides, so that the client area keeps the form's size.
  int altura_menu() const;
  int alto_filas_de_mas() const;
  int filas_de_mas_ = 0;  // the height of the other rows when the bounds were applied
  void aplica_marco();
};

}  // namespace escritorio
