// A window that runs a long step (ui/ejecucion_ventana.hpp): its close box and its "Detener" ask
// whether to stop the step; answered yes the step stops at its next report of progress, the
// request ends without a message of its own and the window stays open and usable; answered no
// the step runs to its end and the window stays open. Without a step the close box closes as
// before and "Detener" stands disabled.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/tests/ayuda_detencion.hpp"
#include "ui/aplicacion.hpp"
#include "ui/controles.hpp"
#include "ui/ejecucion_ventana.hpp"
#include "ui/form.hpp"
#include "ui/servicios.hpp"
#include "ui/tests/ayuda_ui.hpp"

namespace {

using namespace ui;

// A window whose "Ejecutar" runs a step of ten stations, each reported in the status bar.
class TFormPasoLargo : public Form {
 public:
  TFormPasoLargo() {
    Caption = "Paso largo";
    SetBounds(0, 0, 300, 200);
    Button1 = crea<Button>("Button1", nullptr, 8, 8, 75, 25);
    Button1->Caption = "Ejecutar";
    Detener = crea<Button>("Detener", nullptr, 90, 8, 75, 25);
    Detener->Caption = "Detener";
    Detener->Enabled = false;
    StatusBar1 = crea<StatusBar>("StatusBar1", nullptr, 0, 150, 300, 19);
    Button1->OnClick = [this] {
      EjecucionEnVentana paso(*this, "Cálculo", Detener);
      estaciones = 0;
      for (int i = 1; i <= 10; ++i) {
        StatusBar1->muestra_estado("Estación " + std::to_string(i));
        ++estaciones;
      }
    };
    Detener->OnClick = [this] { pregunta_detencion(*this); };
  }
  Button* Button1;
  Button* Detener;
  StatusBar* StatusBar1;
  int estaciones = 0;
};

class EjecucionVentana : public PruebaUi {};

TEST_F(EjecucionVentana, ElCierreODetenerDuranteElPasoPreguntaYDetieneEnLaSiguienteEstacion) {
  struct Caso {
    const char* que;
    bool con_cierre;   // the close box, else "Detener"
    int respuesta;     // the answer to the question
    int estaciones;    // stations the step went through
  };
  const Caso casos[] = {
      {"cierre, sí", true, mrYes, 3},
      {"cierre, no", true, mrNo, 10},
      {"detener, sí", false, mrYes, 3},
      {"detener, no", false, mrNo, 10},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    Application().destruye_todo();
    registro.limpia();
    auto* f = new TFormPasoLargo;
    Application().adopta(std::unique_ptr<Form>(f));
    f->Show();
    registro.respuestas.push_back(c.respuesta);
    bool habilitado_durante = false;
    // The user acts while the step reports its fourth station.
    AccionDuranteEjecucion usuario(4, [&] {
      habilitado_durante = f->Detener->Enabled;
      if (c.con_cierre)
        f->Close();
      else
        f->Detener->Click();
    });
    f->Button1->Click();
    EXPECT_TRUE(habilitado_durante);
    EXPECT_EQ(f->estaciones, c.estaciones);
    // The stop ends the request as a halt does: no message of its own.
    EXPECT_EQ(registro.avisos(), std::vector<std::string>{});
    const std::vector<Pedido> preguntas = registro.de_clase(ClasePedido::CajaMensaje);
    ASSERT_EQ(preguntas.size(), 1u);
    EXPECT_EQ(preguntas[0].titulo, kTituloDetencion);
    EXPECT_EQ(preguntas[0].texto, texto_pregunta_detencion("Cálculo"));
    EXPECT_EQ(preguntas[0].botones, mbYesNo);
    EXPECT_EQ(preguntas[0].por_defecto, mrNo);
    // The window stays open and usable; the program goes on.
    EXPECT_TRUE(f->Visible);
    EXPECT_FALSE(Application().terminada());
    EXPECT_FALSE(f->Detener->Enabled);
    EXPECT_FALSE(ejecucion_detenible_en_curso());
    EXPECT_FALSE(detencion_pedida());
  }
  // A second run afterwards goes to its end.
  auto* f = static_cast<TFormPasoLargo*>(Application().MainForm());
  f->Button1->Click();
  EXPECT_EQ(f->estaciones, 10);
  EXPECT_EQ(f->StatusBar1->SimpleText, "Estación 10");
}

// Asked twice during one step (a second click before the step reaches its next station), the
// question is asked once.
TEST_F(EjecucionVentana, UnaSegundaPeticionEnElMismoPasoNoPreguntaOtraVez) {
  TFormPasoLargo f;
  f.Show();
  registro.respuestas = {mrYes, mrYes};
  AccionDuranteEjecucion usuario(2, [&] {
    f.Detener->Click();
    f.Close();
  });
  f.Button1->Click();
  EXPECT_EQ(f.estaciones, 1);
  EXPECT_EQ(registro.de_clase(ClasePedido::CajaMensaje).size(), 1u);
  EXPECT_TRUE(f.Visible);
}

// Without a step the close box closes as it always did, and nothing asks.
TEST_F(EjecucionVentana, SinPasoElCierreCierraYDetenerNoPregunta) {
  TFormPasoLargo f;
  TFormPasoLargo otra;
  f.Show();
  otra.Show();
  EXPECT_FALSE(ejecuta_paso(otra));
  EXPECT_FALSE(pregunta_detencion(otra));
  otra.Close();
  EXPECT_FALSE(otra.Visible);
  // Another window's step does not make this window's close box ask.
  AccionDuranteEjecucion usuario(1, [&] {
    EXPECT_TRUE(ejecuta_paso(f));
    EXPECT_FALSE(ejecuta_paso(otra));
    otra.Show();
    otra.Close();
  });
  f.Button1->Click();
  EXPECT_FALSE(otra.Visible);
  EXPECT_EQ(f.estaciones, 10);
  EXPECT_TRUE(registro.de_clase(ClasePedido::CajaMensaje).empty());
}

}  // namespace

namespace {

// A progress window shown during a request (ui::Aplicacion::oculta_al_terminar) closes when that
// request ends, whether it finished or stopped; a request nested in it does not close it. Shown
// by a request nested in another (the click of a modal window's button, while the request that
// opened the window waits for it), it closes when the nested request ends.
TEST_F(EjecucionVentana, LaVentanaDeProgresoSeCierraAlTerminarLaPeticion) {
  TFormPasoLargo principal;
  Form progreso;
  principal.Show();
  for (bool se_detiene : {false, true}) {
    SCOPED_TRACE(se_detiene ? "detenida" : "terminada");
    bool visible_tras_anidada = false;
    despacha([&] {
      progreso.Show();
      Application().oculta_al_terminar(&progreso);
      despacha([] {});
      visible_tras_anidada = progreso.Visible;
      if (se_detiene) detiene_programa();
    });
    EXPECT_TRUE(visible_tras_anidada);
    EXPECT_FALSE(progreso.Visible);
    EXPECT_TRUE(principal.Active());

    bool visible_en_la_exterior = true;
    despacha([&] {
      despacha([&] {
        progreso.Show();
        Application().oculta_al_terminar(&progreso);
        if (se_detiene) detiene_programa();
      });
      visible_en_la_exterior = progreso.Visible;
    });
    EXPECT_FALSE(visible_en_la_exterior);
    EXPECT_FALSE(progreso.Visible);
  }
}

}  // namespace
