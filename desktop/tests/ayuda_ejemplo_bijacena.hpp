#pragma once
// The twin-girder example job (data/ejemplos/bijacena) run through the commands of its main
// window as a user runs them, for the examples test and for the pictures of its results: the
// windows of steps are modal, so what the user does in one runs while it is on screen (a queued
// event of the message loop), and the window is closed after it. A command that is not offered,
// a view without its listing or its chart, ends the run with the reason.

#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/inicio.hpp"
#include "bridges/composite/ventanas/dialogos_seccion_zevu.hpp"
#include "bridges/twin_girder/ventanas/elegir_seccion_bj.hpp"
#include "bridges/twin_girder/ventanas/lista_pasos_bj.hpp"
#include "bridges/twin_girder/ventanas/preproceso_bijacena.hpp"
#include "bridges/twin_girder/ventanas/resultados_bj.hpp"
#include "bridges/twin_girder/ventanas/ventana_bijacena.hpp"
#include "bridges/twin_girder/ventanas/ventana_els_bj.hpp"
#include "bridges/twin_girder/ventanas/ventana_elu_bj.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "desktop/escritorio.hpp"
#include "desktop/tests/ayuda_escritorio.hpp"
#include "ui/aplicacion.hpp"
#include "ui/lienzo.hpp"

namespace prueba {

namespace bj = bridges::twin_girder;

// `accion` inside the modal window `f` once it is on screen as a modal window (the message loop
// may turn before the window is shown: the action waits for it, looking every 10 ms, as long as a
// loaded machine takes, 300 s at most), then the window closed.
inline constexpr int kIntentosModalBj = 30000;
inline void en_modal_bj(ui::Form* f, std::function<void()> accion,
                        int intentos = kIntentosModalBj) {
  if (f == nullptr) throw std::runtime_error("falta una ventana de la bijácena");
  QTimer::singleShot(intentos == kIntentosModalBj ? 0 : 10, [f, accion, intentos] {
    const QWidget* w = escritorio::widget_de(*f);
    if ((w == nullptr || !w->isVisible() || !w->isModal()) && intentos > 0) {
      en_modal_bj(f, accion, intentos - 1);
      return;
    }
    // As a user's event: through the dispatch, then the desktop brought in step with the model,
    // which ends the modal loop of the window closed.
    ui::despacha([&] {
      accion();
      f->Close();
    });
    escritorio::escritorio_actual()->pasa();
  });
}

// The boxes checked, each of them offered, and "Ejecutar".
inline void ejecuta_pasos_bj(bj::TFichaPasosBJ& f, const std::vector<ui::CheckBox*>& casillas) {
  for (ui::CheckBox* c : casillas) {
    if (!c->Enabled) throw std::runtime_error(f.Caption + ": no se ofrece " + c->Caption);
    c->marca(true);
  }
  f.Button1->Click();
}

// From the job just opened: "Preproceso" (sections, 3D model, load cases, envelopes), "RTF a TXT"
// (`tras_conversion` then runs), "Preproceso" again with "Efectos Diferidos", "ELU" and "ELS"
// with "Ejecutar Todo", "VIv3".
inline void calcula_ejemplo_bijacena(bj::TFichaGeneralDIdOD& v,
                                     const std::function<void()>& tras_conversion) {
  bj::TFichaPreproceso* pre = bj::FichaPreproceso;
  en_modal_bj(pre, [pre] {
    ejecuta_pasos_bj(*pre, {pre->CheckBox2, pre->CheckBox3, pre->CheckBox4, pre->CheckBox6});
  });
  v.Ejecutar1->Click();
  v.ConvertirRTFaTXT1->Click();
  tras_conversion();
  en_modal_bj(pre, [pre] { ejecuta_pasos_bj(*pre, {pre->CheckBox5}); });
  v.Ejecutar1->Click();
  // The ULS checks as the user runs them: the menu's click opens the window, "Ejecutar" is a
  // click of its own; the progress of the ultimate-curvature search closes when the run ends,
  // the window of steps still on screen.
  bool progreso_abierto = false;
  en_modal_bj(bj::FichaELU, [&progreso_abierto] {
    ui::despacha([] { ejecuta_pasos_bj(*bj::FichaELU, {bj::FichaELU->CheckBox1}); });
    progreso_abierto = bridges::composite::QVpZEVUForm6 != nullptr &&
                       bridges::composite::QVpZEVUForm6->Visible;
  });
  escritorio::escritorio_actual()->accion([&v] { v.ELU1->Click(); });
  if (progreso_abierto)
    throw std::runtime_error("ELU: \"Curvatura de agotamiento\" sigue abierta tras el cálculo");
  en_modal_bj(bj::FichaELS, [] { ejecuta_pasos_bj(*bj::FichaELS, {bj::FichaELS->CheckBox1}); });
  v.ELS1->Click();
  v.RUd31->Click();
}

// The lines of the chart drawn on the results window's image since it was last cleared.
inline int lineas_resultados_bj(const bj::TFichaResultados& r) {
  int n = 0;
  for (const ui::Trazo& t : r.Image1->Canvas()->dibujo().trazos)
    if (t.orden == ui::Orden::LineTo || t.orden == ui::Orden::Polyline) ++n;
  return n;
}

// The views of the results window that draw a chart: ULS bending (steel and composite), shear,
// the interaction coefficients, cambers, local plastification (steel and concrete) and cracking.
inline std::vector<ui::MenuItem*> vistas_con_grafico_bj(bj::TFichaResultados& r) {
  return {r.SeccinMetlica1,
          r.SeccinMixta1,
          r.Cortante1,
          r.EnvolventeMomentos1,
          r.EnvolventeCortantes1,
          r.Contraflechas1,
          r.CombFrecuenteTiempocero1,
          r.CombPocoProbableTiempoinfinito2,
          r.CombCuasipermanenteTiempoinfinito1,
          r.ensionesArmaduraPasiva1,
          r.AberturadeFisura1};
}

// One view: offered, its listing in the memo and its chart on the image.
inline void muestra_vista_bj(bj::TFichaResultados& r, ui::MenuItem& vista) {
  if (!vista.Enabled) throw std::runtime_error("Resultados: no se ofrece " + vista.Caption);
  vista.Click();
  if (r.Memo1->Lines.Count() < 10 || lineas_resultados_bj(r) < 10)
    throw std::runtime_error("Resultados: sin listado o sin gráfico en " + vista.Caption);
}

// "Secciones" > "Diagrama de interacción" at the critical section `indice` of the chooser's list
// (3: "Centro de vano 2" of a three-span deck): the section's diagram drawn.
inline void diagrama_interaccion_bj(bj::TFichaResultados& r, int indice) {
  en_modal_bj(bj::ElegirSec, [indice] {
    bj::ElegirSec->ComboBox1->elige(indice);
    bj::ElegirSec->Continuar->Click();
  });
  r.Diagramadeinteraccin1->Click();
  if (lineas_resultados_bj(r) < 10)
    throw std::runtime_error("Resultados: sin diagrama de interacción");
}

// The desktop tests of the twin-girder window: after each, the start-up is undone, the current
// folder leaves the test's folder (now gone) and the job's globals are emptied; the program folder
// stays.
class EscritorioBijacena : public Escritorio {
 protected:
  void TearDown() override {
    Escritorio::TearDown();
    app::reinicia_arranque();
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    reinicia_carpeta_actual();
    const std::string programa = CarpetaPrograma;
    reinicia_lstcondp();
    CarpetaPrograma = programa;
  }
};

}  // namespace prueba
