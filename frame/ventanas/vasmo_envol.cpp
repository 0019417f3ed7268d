/*
 * Generates the envelope file of one chosen internal force from the results of the non-linear run
 * and tells the outcome in the window's label. The button's handler first needs an open model and
 * a chosen force, then calls the generator. The record of files that call fills gives the label
 * its text, whether the generation ends, stops or throws.
 */
#include "frame/ventanas/vasmo_envol.hpp"

#include <string>

#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/ruta.hpp"
#include "frame/nolineal/envolventes_xmat.hpp"
#include "frame/nolineal/trabajo_nl.hpp"
#include "frame/nolineal/ventanas_resultados_nl.hpp"

namespace frame_ventanas {

TVasmoEnvol* VasmoEnvol = nullptr;

namespace {

// The line of a generation that stopped: why, the file it left incomplete and those it wrote.
std::string texto_detenida(const std::string& que, const std::string& motivo,
                           const EnvolventesEscritas& escritas) {
  std::string t = que + " detenida (" + motivo + ")";
  if (!escritas.incompleta.empty())
    t += ": " + ruta_pantalla(escritas.incompleta) + " queda incompleto";
  if (!escritas.completas.empty()) t += "; " + texto_archivos_escritos("antes", escritas.completas);
  return t;
}

}  // namespace

TVasmoEnvol::TVasmoEnvol() {
  Name = "VasmoEnvol";
  Caption = "VasmoEnvol";
  SetBounds(0, 0, 300, 300);
  Visible = false;

  Shape1 = crea<FormaColor>("Shape1", nullptr, 16, 16, 40, 40);
  Shape1->Color = ui::clBlue;
  RadioGroup1 = crea<ui::RadioGroup>("RadioGroup1", nullptr, 72, 8, 210, 120);
  RadioGroup1->Caption = "- Material -";
  // The order of the items is the numbering passed to the generator: Cortante Vz, at index 1, is
  // requested as 2. Reordering them would generate a different force from the one chosen.
  for (const char* item : {"Axil N", "Cortante Vz", "Momento f.ref My", "Momento cdg My,cdg"})
    RadioGroup1->Items.Add(item);
  Button1 = crea<ui::Button>("Button1", nullptr, 72, 144, 210, 33);
  Button1->Caption = "Genera Envolvente";
  Button1->OnClick = [this] { Button1Click(); };
  Label1 = crea<ui::Label>("Label1", nullptr, 16, 188, 266, 72);
  Label1->AutoSize = false;
  Label1->WordWrap = true;
}

void TVasmoEnvol::Button1Click() {
  Label1->Caption.clear();
  if (!hay_modelo_nl()) return;
  const int k = RadioGroup1->ItemIndex + 1;
  // With nothing chosen ItemIndex is -1, so k is 0 and is refused here.
  if (k < 1 || k > 4) {
    Label1->Caption = "Elija el esfuerzo en \"- Material -\": ningún archivo escrito";
    return;
  }
  const std::string que = "Envolvente de " + titulo_envolvente_xmat(k);
  // Both objects live outside the try so that the catch can still read the files left and the last
  // notice.
  EnvolventesEscritas escritas;
  UltimoAviso aviso;
  try {
    if (genera_envolventes_xmat(k, &escritas))
      Label1->Caption = texto_archivos_escritos(que, escritas.completas);
    else
      Label1->Caption = texto_detenida(que, aviso.ultimo, escritas);
  } catch (const ErrorPeticion& e) {
    // Told by the dispatcher as well; the window keeps what the generation left.
    Label1->Caption = texto_detenida(que, aviso.ultimo.empty() ? e.what() : aviso.ultimo, escritas);
    throw;
  }
}

}  // namespace frame_ventanas
