#include <gtest/gtest.h>

#include <stdexcept>

#include "common/archivo_texto.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "ui/aplicacion.hpp"
#include "ui/controles.hpp"
#include "ui/form.hpp"
#include "ui/servicios.hpp"
#include "ui/tests/ayuda_ui.hpp"

namespace {

using namespace ui;

// A small window as the suite writes them: controls built in the constructor, handlers that read
// fields, call an engine and show the result or a message.
class TFormPrueba : public Form {
 public:
  TFormPrueba() {
    Caption = "Prueba";
    SetBounds(0, 0, 400, 300);
    Edit1 = crea<Edit>("Edit1", nullptr, 8, 8, 80, 21);
    Label1 = crea<Label>("Label1", nullptr, 8, 40, 80, 13);
    Panel1 = crea<Panel>("Panel1", nullptr, 100, 8, 200, 100);
    Edit2 = crea<Edit>("Edit2", Panel1, 8, 8, 80, 21);
    Button1 = crea<Button>("Button1", nullptr, 8, 200, 75, 25);
    Button1->Caption = "Calcular";
    Button2 = crea<Button>("Button2", nullptr, 100, 200, 75, 25);
    Button2->Caption = "Aceptar";
    Button2->ModalResult = mrOk;
    Button1->OnClick = [this] { Button1Click(); };
    OnCreate = [this] { ++creaciones; };
    OnShow = [this] { ++muestras; };
    OnActivate = [this] { ++activaciones; };
    OnDestroy = [this] { ++*destrucciones; };
  }

  // Doubles the value of Edit1; a value that is not a number halts after its message.
  void Button1Click() {
    double v = 0;
    if (!intenta_real_sistema(Edit1->Text, v)) {
      muestra_mensaje("Valor no válido: " + Edit1->Text);
      detiene_programa();
    }
    Label1->Caption = formatea_fijo(2 * v, 2);
    if (servicios().pregunta_ok_cancelar("Resultado", "¿Guardar?", mrCancel) == mrOk)
      Edit2->Text = Label1->Caption;
  }

  Edit* Edit1;
  Label* Label1;
  Panel* Panel1;
  Edit* Edit2;
  Button* Button1;
  Button* Button2;
  int creaciones = 0, muestras = 0, activaciones = 0;
  int sin_destruir = 0;
  int* destrucciones = &sin_destruir;
};

class Formulario : public PruebaUi {};

TEST_F(Formulario, UnManejadorLeeElCampoYResponde) {
  TFormPrueba f;
  f.Edit1->Text = "1.25";
  registro.respuestas.push_back(mrOk);
  EXPECT_TRUE(despacha([&] { f.Button1->Click(); }));
  EXPECT_EQ(f.Label1->Caption, "2.50");
  EXPECT_EQ(f.Edit2->Text, "2.50");
  EXPECT_EQ(registro.ultimo().titulo, "Resultado");
  EXPECT_EQ(registro.ultimo().por_defecto, mrCancel);

  // No answer queued: the question is cancelled and the second edit keeps its text.
  f.Edit1->Text = "4";
  f.Button1->Click();
  EXPECT_EQ(f.Label1->Caption, "8.00");
  EXPECT_EQ(f.Edit2->Text, "2.50");

  // A value that is not a number: its message, then the halt ends the request.
  f.Edit1->Text = "x1";
  registro.limpia();
  EXPECT_FALSE(despacha([&] { f.Button1Click(); }));
  EXPECT_EQ(registro.avisos(), std::vector<std::string>{"Valor no válido: x1"});
  EXPECT_EQ(f.Label1->Caption, "8.00");
}

TEST_F(Formulario, DespachaTerminaLaPeticionConElMensajeDeCadaError) {
  struct Caso {
    const char* nombre;
    std::function<void()> lanza;
    ClasePedido clase;
    std::string texto;
  };
  const Caso casos[] = {
      {"E/S", [] { throw ErrorES(2, "\\datos\\a.sec"); }, ClasePedido::ErrorOk,
       "Error de E/S 2 (no existe el fichero) en el fichero " + ruta_pantalla("\\datos\\a.sec")},
      {"rango", [] { throw ErrorRango("Índice fuera de límites"); }, ClasePedido::Mensaje,
       "Índice fuera de límites"},
      {"conversión", [] { convierte_real_sistema("1,5x"); }, ClasePedido::Mensaje,
       "'1,5x' no es un valor real válido"},
      {"cálculo", [] { throw ErrorCalculo("División por cero"); }, ClasePedido::Mensaje,
       "División por cero"},
      {"estándar", [] { throw std::runtime_error("fallo"); }, ClasePedido::Mensaje, "fallo"},
      {"otro", [] { throw 7; }, ClasePedido::Mensaje, "Error desconocido"},
  };
  for (const auto& c : casos) {
    registro.limpia();
    bool despues = false;
    EXPECT_FALSE(despacha([&] {
      c.lanza();
      despues = true;
    })) << c.nombre;
    EXPECT_FALSE(despues) << c.nombre;
    ASSERT_EQ(registro.pedidos.size(), 1u) << c.nombre;
    EXPECT_EQ(registro.pedidos[0].clase, c.clase) << c.nombre;
    EXPECT_EQ(registro.pedidos[0].texto, c.texto) << c.nombre;
  }

  // The halt adds nothing: its message was shown before it was thrown.
  registro.limpia();
  EXPECT_FALSE(despacha([] {
    muestra_error_ok("Error Abriendo archivo a.sec");
    detiene_programa();
  }));
  EXPECT_EQ(registro.avisos(), std::vector<std::string>{"Error Abriendo archivo a.sec"});

  // A handler that ends well, and an empty one.
  EXPECT_TRUE(despacha([] {}));
  EXPECT_TRUE(despacha(nullptr));
}

TEST_F(Formulario, DespachaNoDejaEscaparNadaNiSiquieraDeUnServicioQueFalla) {
  class Roto : public ServiciosRegistrados {
   public:
    void mensaje(const std::string&) override { throw std::runtime_error("sin pantalla"); }
  } roto;
  instala_servicios(&roto);
  EXPECT_FALSE(despacha([] { throw ErrorRango("x"); }));
  instala_servicios(&registro);
}

TEST_F(Formulario, ShowModalTomaElResultadoEnColaOLaAccionDelUsuario) {
  TFormPrueba principal;
  principal.Show();
  EXPECT_TRUE(principal.Active());
  EXPECT_EQ(principal.activaciones, 1);

  TFormPrueba dialogo;
  Application().resultados_modales.push_back(mrOk);
  EXPECT_EQ(dialogo.ShowModal(), mrOk);
  EXPECT_EQ(dialogo.ModalResult, mrOk);
  EXPECT_FALSE(dialogo.Visible);
  EXPECT_FALSE(dialogo.EnModal());
  EXPECT_EQ(dialogo.muestras, 1);
  // The window that was active before is active again (its OnActivate runs once more).
  EXPECT_EQ(Application().ActiveForm(), &principal);
  EXPECT_EQ(principal.activaciones, 2);

  // The user types a value and presses the button that closes with mrOk.
  Application().acciones_modales.push_back([](Form& f) {
    auto& d = static_cast<TFormPrueba&>(f);
    EXPECT_TRUE(d.EnModal());
    EXPECT_TRUE(d.Visible);
    d.Edit1->Text = "3";
    d.Button2->Click();
  });
  EXPECT_EQ(dialogo.ShowModal(), mrOk);
  EXPECT_EQ(dialogo.Edit1->Text, "3");

  // Nothing queued: closed with mrCancel.
  EXPECT_EQ(dialogo.ShowModal(), mrCancel);
  EXPECT_EQ(dialogo.muestras, 3);
}

TEST_F(Formulario, ElCierreModalRespetaOnCloseQueryYOnClose) {
  TFormPrueba dialogo;
  int preguntas = 0;
  dialogo.OnCloseQuery = [&](bool& puede) { puede = ++preguntas > 1; };
  // The first OK is refused (the form stays open); the user then presses Cancel.
  Application().resultados_modales = {mrOk, mrCancel};
  EXPECT_EQ(dialogo.ShowModal(), mrCancel);
  EXPECT_EQ(preguntas, 2);

  // OnClose with caNone keeps it open; a form that always refuses still ends when nobody is
  // left to answer.
  dialogo.OnCloseQuery = nullptr;
  int cierres = 0;
  dialogo.OnClose = [&](AccionCierre& a) {
    if (++cierres == 1) a = AccionCierre::caNone;
  };
  Application().resultados_modales = {mrYes, mrNo};
  EXPECT_EQ(dialogo.ShowModal(), mrNo);
  EXPECT_EQ(cierres, 2);

  dialogo.OnClose = [](AccionCierre& a) { a = AccionCierre::caNone; };
  Application().resultados_modales = {mrOk};
  EXPECT_EQ(dialogo.ShowModal(), mrCancel);

  // Close inside the modal loop closes it with mrCancel.
  dialogo.OnClose = nullptr;
  Application().acciones_modales.push_back([](Form& f) { f.Close(); });
  Application().resultados_modales = {mrOk};  // not reached
  EXPECT_EQ(dialogo.ShowModal(), mrCancel);
  EXPECT_EQ(Application().resultados_modales.size(), 1u);
}

TEST_F(Formulario, CloseConsultaYAplicaLaAccionDeCierre) {
  TFormPrueba f;
  f.Show();
  bool puede = false;
  f.OnCloseQuery = [&](bool& p) { p = puede; };
  f.Close();
  EXPECT_TRUE(f.Visible);  // refused

  puede = true;
  AccionCierre accion = AccionCierre::caNone;
  f.OnClose = [&](AccionCierre& a) { a = accion; };
  f.Close();
  EXPECT_TRUE(f.Visible);

  accion = AccionCierre::caMinimize;
  f.Close();
  EXPECT_TRUE(f.Visible);
  EXPECT_EQ(f.WindowState, EstadoVentana::wsMinimized);

  accion = AccionCierre::caHide;
  f.Close();
  EXPECT_FALSE(f.Visible);
  EXPECT_FALSE(f.Active());
  EXPECT_FALSE(Application().terminada());
}

TEST_F(Formulario, LaAplicacionCreaLiberaYTerminaSusFormularios) {
  int destrucciones = 0;
  TFormPrueba* principal = nullptr;
  TFormPrueba* otra = nullptr;
  Application().CreateForm(principal);
  principal->destrucciones = &destrucciones;
  Application().CreateForm(otra);
  otra->destrucciones = &destrucciones;
  EXPECT_EQ(Application().MainForm(), principal);
  EXPECT_EQ(principal->creaciones, 1);
  principal->inicia();
  EXPECT_EQ(principal->creaciones, 1);  // OnCreate runs once

  Application().Run();  // shows the main form; the headless loop returns at once
  EXPECT_TRUE(principal->Visible);

  // caFree: the form is released when the request that closed it ends.
  otra->OnClose = [](AccionCierre& a) { a = AccionCierre::caFree; };
  otra->Show();
  const std::size_t antes = Application().formularios().size();
  despacha([&] {
    otra->Close();
    EXPECT_EQ(Application().formularios().size(), antes);  // still there inside the request
  });
  EXPECT_EQ(Application().formularios().size(), antes - 1);
  EXPECT_EQ(destrucciones, 1);
  EXPECT_EQ(Application().ActiveForm(), principal);

  // Closing the main form ends the application's loop.
  principal->Close();
  EXPECT_TRUE(Application().terminada());
  Application().destruye_todo();
  EXPECT_EQ(destrucciones, 2);
  EXPECT_EQ(Application().MainForm(), nullptr);
  EXPECT_FALSE(Application().terminada());
}

TEST_F(Formulario, ElBucleConOtraVentanaLaMuestraYCerrarlaLoTermina) {
  TFormPrueba* principal = nullptr;
  TFormPrueba* programa = nullptr;
  Application().CreateForm(principal);
  Application().CreateForm(programa);
  Application().Run(programa);
  EXPECT_EQ(Application().VentanaInicial(), programa);
  EXPECT_TRUE(programa->Visible);
  EXPECT_FALSE(principal->Visible);
  EXPECT_EQ(Application().ActiveForm(), programa);
  EXPECT_EQ(Application().MainForm(), principal);  // still the main form
  programa->Close();
  EXPECT_TRUE(Application().terminada());
}

TEST_F(Formulario, BuscaControlesSinDistinguirMayusculas) {
  TFormPrueba f;
  EXPECT_EQ(f.FindControl("edit1"), f.Edit1);
  EXPECT_EQ(f.FindControl("EDIT2"), f.Edit2);
  EXPECT_EQ(f.FindControl("Edit3"), nullptr);
  EXPECT_EQ(f.FindControl(""), nullptr);
  EXPECT_EQ(f.FindComponent("Edit1"), nullptr);  // controls are not components
  EXPECT_EQ(f.Edit2->Owner(), &f);
  EXPECT_EQ(f.Edit2->Parent(), f.Panel1);
  EXPECT_EQ(f.Edit1->Parent(), &f);
}

TEST_F(Formulario, PadresVisibilidadYDestruccion) {
  TFormPrueba f;
  EXPECT_FALSE(f.Edit2->Showing());  // the form is created hidden
  f.Show();
  EXPECT_TRUE(f.Edit2->Showing());
  f.Panel1->Hide();
  EXPECT_FALSE(f.Edit2->Showing());
  f.Panel1->Show();

  // Moving a control between parents; a cycle is refused.
  f.Edit1->SetParent(f.Panel1);
  EXPECT_EQ(f.Panel1->ControlCount(), 2);
  f.Panel1->SetParent(f.Edit2);
  EXPECT_EQ(f.Panel1->Parent(), &f);

  // Destroying the panel destroys what it holds; the rest stays.
  const int antes = static_cast<int>(f.controles_propios().size());
  f.destruye(f.Panel1);
  EXPECT_EQ(static_cast<int>(f.controles_propios().size()), antes - 3);
  EXPECT_EQ(f.FindControl("Edit1"), nullptr);
  EXPECT_EQ(f.FindControl("Edit2"), nullptr);
  EXPECT_NE(f.FindControl("Button1"), nullptr);
  for (Control* c : f.Controls()) EXPECT_NE(c->Name, "Panel1");

  // A control owned by another container is left alone.
  TFormPrueba otra;
  f.destruye(otra.Edit1);
  EXPECT_EQ(otra.FindControl("Edit1"), otra.Edit1);
}

TEST_F(Formulario, ElFocoPasaPorOnExitYOnEnter) {
  TFormPrueba f;
  std::vector<std::string> eventos;
  f.Edit1->OnEnter = [&] { eventos.push_back("entra1"); };
  f.Edit1->OnExit = [&] { eventos.push_back("sale1"); };
  f.Edit2->OnEnter = [&] { eventos.push_back("entra2"); };
  f.Edit1->SetFocus();
  EXPECT_TRUE(f.Edit1->Focused());
  f.Edit2->SetFocus();
  EXPECT_TRUE(f.Edit2->Focused());
  EXPECT_FALSE(f.Edit1->Focused());
  EXPECT_EQ(eventos, (std::vector<std::string>{"entra1", "sale1", "entra2"}));

  // Hidden or disabled controls (or inside a hidden parent) do not take the focus.
  f.Edit1->Enabled = false;
  f.Edit1->SetFocus();
  f.Panel1->Visible = false;
  f.Edit2->SetFocus();
  EXPECT_TRUE(f.Edit2->Focused());
  f.Edit1->Enabled = true;
  f.Edit1->SetFocus();
  EXPECT_TRUE(f.Edit1->Focused());

  // A destroyed control takes its focus with it.
  f.destruye(f.Edit1);
  EXPECT_EQ(Application().ActiveControl(), nullptr);
}

}  // namespace
