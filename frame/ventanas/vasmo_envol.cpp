#include "frame/ventanas/vasmo_envol.hpp"

#include "frame/nolineal/envolventes_xmat.hpp"
#include "frame/nolineal/trabajo_nl.hpp"

namespace frame_ventanas {

TVasmoEnvol* VasmoEnvol = nullptr;

TVasmoEnvol::TVasmoEnvol() {
  Name = "VasmoEnvol";
  Caption = "VasmoEnvol";
  SetBounds(0, 0, 300, 240);
  Visible = false;

  Shape1 = crea<FormaColor>("Shape1", nullptr, 16, 16, 40, 40);
  Shape1->Color = ui::clBlue;
  RadioGroup1 = crea<ui::RadioGroup>("RadioGroup1", nullptr, 72, 8, 210, 120);
  RadioGroup1->Caption = "- Material -";
  for (const char* item : {"Axil N", "Cortante Vz", "Momento f.ref My", "Momento cdg My,cdg"})
    RadioGroup1->Items.Add(item);
  Button1 = crea<ui::Button>("Button1", nullptr, 72, 144, 210, 33);
  Button1->Caption = "Genera Envolvente";
  Button1->OnClick = [this] { Button1Click(); };
}

void TVasmoEnvol::Button1Click() {
  if (!hay_modelo_nl()) return;
  genera_envolventes_xmat(RadioGroup1->ItemIndex + 1);
}

}  // namespace frame_ventanas
