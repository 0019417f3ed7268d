// Activation of forms as the screen reports it: OnActivate runs when the application's active
// form changes from another of its forms to this one, and not when a dialog of the services closes
// over the form, nor when the application gets the focus back from another program. Two forms and
// a services dialog; the second form opens a dialog in its OnActivate, as the section-analysis
// window does.

#include <gtest/gtest.h>

#include "ui/aplicacion.hpp"
#include "ui/form.hpp"
#include "ui/servicios.hpp"
#include "ui/tests/ayuda_ui.hpp"

namespace {

using namespace ui;

class Contada : public Form {
 public:
  explicit Contada(bool abre_dialogo) {
    OnActivate = [this, abre_dialogo] {
      ++activaciones;
      if (abre_dialogo) servicios().dialogo_abrir(OpcionesArchivo{});
    };
    OnDeactivate = [this] { ++desactivaciones; };
  }
  int activaciones = 0, desactivaciones = 0;
};

class Activacion : public PruebaUi {
 protected:
  std::size_t dialogos() const { return registro.de_clase(ClasePedido::Abrir).size(); }
};

TEST_F(Activacion, OnActivateCorreAlCambiarDeFormularioYNoAlVolverDeUnDialogoOTraOtroPrograma) {
  Contada principal(false), seccion(true);
  Aplicacion& app = Application();
  principal.Show();
  seccion.Show();
  EXPECT_EQ(app.ActiveForm(), &seccion);
  EXPECT_EQ(seccion.activaciones, 1);
  EXPECT_EQ(principal.desactivaciones, 1);
  EXPECT_EQ(dialogos(), 1u);

  // While a dialog of the services is open, nothing the screen reports changes the active form.
  {
    DialogoServicioAbierto dialogo;
    EXPECT_TRUE(app.dialogo_servicio_abierto());
    EXPECT_FALSE(app.activa_desde_pantalla(principal));
    EXPECT_FALSE(app.activa_desde_pantalla(seccion));
  }
  EXPECT_FALSE(app.dialogo_servicio_abierto());
  // The dialog closed: the form under it has the focus back; so it has after another program.
  EXPECT_FALSE(app.activa_desde_pantalla(seccion));
  EXPECT_EQ(app.ActiveForm(), &seccion);
  EXPECT_EQ(seccion.activaciones, 1);
  EXPECT_EQ(principal.activaciones, 1);
  EXPECT_EQ(dialogos(), 1u);

  // The user goes to the other window and back: each change of form activates.
  EXPECT_TRUE(app.activa_desde_pantalla(principal));
  EXPECT_EQ(principal.activaciones, 2);
  EXPECT_EQ(seccion.desactivaciones, 1);
  EXPECT_TRUE(app.activa_desde_pantalla(seccion));
  EXPECT_EQ(seccion.activaciones, 2);
  EXPECT_EQ(dialogos(), 2u);

  // A modal form of the application: the windows behind it take no activation; when it closes
  // the form under it is active again, a change from another form.
  Contada modal(false);
  bool detras = true, propia = false;
  app.acciones_modales.push_back([&](Form& f) {
    detras = app.activa_desde_pantalla(principal);
    propia = app.activa_desde_pantalla(f);  // it is the active form already
    f.ModalResult = mrOk;
  });
  EXPECT_EQ(modal.ShowModal(), mrOk);
  EXPECT_FALSE(detras);
  EXPECT_FALSE(propia);
  EXPECT_EQ(modal.activaciones, 1);
  EXPECT_EQ(app.ActiveForm(), &seccion);
  EXPECT_EQ(seccion.activaciones, 3);
  EXPECT_EQ(principal.activaciones, 2);

  // A hidden form is never activated from the screen.
  principal.Hide();
  EXPECT_FALSE(app.activa_desde_pantalla(principal));
  EXPECT_EQ(principal.activaciones, 2);
}

}  // namespace
