// Closing the main window with edits not applied: which pages hold edits their model does not
// (the frame page's spans and heights, supports and loads; the welded-joint page's seams; the
// section being built on "Crear Sec. Gen." and not saved), the question, and each page's own
// update run before the window closes.
//
// A page's edits are "not applied" when what it shows differs from what its model last took: the
// spans and heights from those the frame was built with (GeometriaSinAplicar), a table's records
// from those the page last applied, filled from the model, opened or saved (a copy of its records
// kept at each of those steps), the section being built from the one last saved or opened there.
// Nothing else is compared: the section combos, the result pages and the steel choices take
// effect as they are chosen.

#include <memory>
#include <string>
#include <vector>

#include "estado_prontuario/estado_golt.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "joints/ventanas/marco_soldadas.hpp"
#include "section/registros.hpp"
#include "section/seccion.hpp"
#include "ui/dataset.hpp"
#include "ui/servicios.hpp"

namespace app {

// ------------------------------------------------------------------------------------------------
// The frame page's tables

void TGOLTF1::RecuerdaApoyosAplicados() { ApoyosAplicados = ClientDataSetApoyos1->Data(); }

void TGOLTF1::RecuerdaCargasAplicadas() { CargasAplicadas = ClientDataSetLoads1->Data(); }

bool TGOLTF1::ApoyosSinAplicar() const {
  return ui::registros_cambiados(*ClientDataSetApoyos1, ApoyosAplicados);
}

bool TGOLTF1::CargasSinAplicar() const {
  return ui::registros_cambiados(*ClientDataSetLoads1, CargasAplicadas);
}

// ------------------------------------------------------------------------------------------------
// The section being built on "Crear Sec. Gen."

void TGOLTF1::RecuerdaSeccionGenerica() {
  SeccionGenericaGrabada = nullptr;
  if (SeccionGenerica != nullptr)
    SeccionGenericaGrabada = std::make_shared<const seccion>(SeccionGenerica->datos);
}

bool TGOLTF1::SeccionGenericaSinGrabar() const {
  if (SeccionGenerica == nullptr || SeccionGenerica->datos.num_partes < 1) return false;
  return SeccionGenericaGrabada == nullptr || !(SeccionGenerica->datos == *SeccionGenericaGrabada);
}

// ------------------------------------------------------------------------------------------------
// The question

std::vector<TGOLTF1::EdicionSinAplicar> TGOLTF1::EdicionesSinAplicar() {
  const auto analisis = [this](const ui::TabSheet& hoja) {
    return TabSheet6->Caption + ", " + hoja.Caption;
  };
  std::vector<EdicionSinAplicar> todas = {
      {analisis(*TabSheet7), [this] { return ApoyosSinAplicar(); },
       [this] { ActualizaGeom1Click(); }},
      {analisis(*Parametros1), [this] { return GeometriaSinAplicar(); },
       [this] { ActualizaGeom0Click(); }},
      {analisis(*TabSheet8), [this] { return CargasSinAplicar(); },
       [this] { ToolButton28Click(); }},
  };
  // The welded-joint frame exists once either of its commands was used.
  if (joints::TFrameUnionesSoldFr* m = joints::FrameUnionesSoldadas) {
    const auto soldadas = [this](const ui::TabSheet& hoja) {
      return UnionesS->Caption + ", " + hoja.Caption;
    };
    todas.push_back({soldadas(*m->FRGeometria1), [m] { return m->CordonesFrontalesSinAplicar(); },
                     [m] { m->ToolButton3Click(); }});
    todas.push_back({soldadas(*m->LTGeometria1), [m] { return m->CordonesLateralesSinAplicar(); },
                     [m] { m->ToolButton8Click(); }});
  }
  todas.push_back({TabSheet14->Caption, [this] { return SeccionGenericaSinGrabar(); },
                   [this] { GrabaSec1Click(); }});
  std::vector<EdicionSinAplicar> pendientes;
  for (EdicionSinAplicar& e : todas)
    if (e.pendiente()) pendientes.push_back(std::move(e));
  return pendientes;
}

void TGOLTF1::FormCloseQuery(bool& puede) {
  const std::vector<EdicionSinAplicar> pendientes = EdicionesSinAplicar();
  if (pendientes.empty()) return;
  std::string texto = "Hay cambios sin aplicar en:";
  for (const EdicionSinAplicar& e : pendientes) texto += "\n- " + e.pagina;
  texto += "\n¿Aplicarlos antes de cerrar?";
  switch (ui::servicios().pregunta_si_no_cancelar(Caption, texto)) {
    case ui::mrYes:
      break;
    case ui::mrNo:
      return;  // closed without them
    default:
      puede = false;
      return;
  }
  for (const EdicionSinAplicar& e : pendientes) {
    // An update run before may have applied this page's edits too.
    if (!e.pendiente()) continue;
    // A field refused ends the request here, after its message: the window stays open.
    e.aplica();
    // An update that kept the edits (a load row it refused) has said why.
    if (e.pendiente()) {
      puede = false;
      return;
    }
  }
}

}  // namespace app
