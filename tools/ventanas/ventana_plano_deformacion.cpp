/*
 * Runs the small dialog that gathers the deformation planes of one bar section into a file. Its
 * single button first makes sure a model is open, then reads the model so that NumNudos is known,
 * then reads the bar number against that limit, and hands bar and section to genera_y_cuenta,
 * which writes the file and reports it. The model comes from the shared BaseModeloNL and
 * CarpetaModeloNL, which must be set beforehand.
 */
#include "tools/ventanas/ventana_plano_deformacion.hpp"

#include "common/avisos.hpp"
#include "common/envolventes_nl.hpp"
#include "common/texto.hpp"
#include "frame/nolineal/lectura_xmat.hpp"
#include "frame/nolineal/trabajo_nl.hpp"
#include "frame/nolineal/ventanas_resultados_nl.hpp"
#include "tools/evolucion_plano_deformacion.hpp"
#include "ui/campos_numericos.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"

namespace tools {

TPlanoDefF* PlanoDefF = nullptr;

namespace {

// Writes the section's file and, the window closing next, says what it wrote; a file that could
// not be written was told by its own message.
void genera_y_cuenta(int barra, int seccion) {
  // Created before the writing so that a message shown meanwhile is found in aviso.ultimo; the
  // phase count returned is used for the text alone, not to detect a failure.
  UltimoAviso aviso;
  const int fases = genera_evolucion_plano_deformacion(BaseModeloNL, barra, seccion);
  if (!aviso.ultimo.empty()) return;
  muestra_mensaje(texto_archivos_escritos(
      "Plano de deformación de la barra " + entero_a_texto(barra) + ", sección " +
          entero_a_texto(seccion) + " en " + cuenta_fases_nl(fases),
      {nombre_evolucion_plano_deformacion(BaseModeloNL, barra, seccion)}));
}

}  // namespace

TPlanoDefF::TPlanoDefF() {
  Name = "PlanoDefF";
  Caption = kTituloPlanoDeformacion;
  SetBounds(0, 0, 290, 250);
  LabeledEdit1 = crea<ui::LabeledEdit>("LabeledEdit1", nullptr, 16, 32, 100, 21);
  LabeledEdit1->EditLabel.Caption = "Barra Nº";
  RadioGroup1 = crea<ui::RadioGroup>("RadioGroup1", nullptr, 136, 8, 130, 105);
  RadioGroup1->Caption = "Sección de la Barra:";
  for (const char* item : {"Sección 1", "Sección 2", "Sección 3"}) RadioGroup1->Items.Add(item);
  RadioGroup1->ItemIndex = 0;
  Button1 = crea<ui::Button>("Button1", nullptr, 16, 128, 250, 33);
  Button1->Caption = "Genera Archivo con PlDef.";
  Button1->OnClick = [this] { Button1Click(); };
}

void TPlanoDefF::Button1Click() {
  if (!hay_modelo_nl()) {
    Close();
    return;
  }
  try {
    // The subfolder names are appended without a separator, so CarpetaModeloNL has to end in one
    // already.
    lee_estructura_xmat(BaseModeloNL, CarpetaModeloNL + "secciones\\",
                        CarpetaModeloNL + "materiales\\", true, 1);
  } catch (...) {
    Close();
    throw;
  }
  // A refused number leaves the window open, the number marked, to be put right.
  const int numero =
      ui::lee_campo_entero(*LabeledEdit1, ui::nombre_campo(LabeledEdit1->EditLabel.Caption),
                           ui::Admite::entero_entre(1, NumNudos));
  try {
    // ItemIndex counts from 0 and the sections from 1: the third item, index 2, asks for section
    // 3.
    genera_y_cuenta(numero, RadioGroup1->ItemIndex + 1);
  } catch (...) {
    Close();
    throw;
  }
  Close();
}

}  // namespace tools
