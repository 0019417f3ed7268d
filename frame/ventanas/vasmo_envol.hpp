#pragma once
// The envelope window of the non-linear frame analysis: one force component is chosen and the
// envelope files of every envelope of the job's model are written; the label under the button
// then names them (or says why the generation stopped and which file it left incomplete). It is
// created with the other windows at start-up.

#include "ui/control.hpp"
#include "ui/controles.hpp"
#include "ui/form.hpp"

namespace frame_ventanas {

// A plain filled shape (the window's coloured square).
class FormaColor : public ui::Control {
 public:
  ui::Tipo tipo() const override { return ui::Tipo::Shape; }
};

class TVasmoEnvol : public ui::Form {
 public:
  TVasmoEnvol();

  FormaColor* Shape1;
  ui::RadioGroup* RadioGroup1;  // "- Material -": N, Vz, My f.ref, My cdg
  ui::Button* Button1;          // "Genera Envolvente"
  ui::Label* Label1;            // what the last generation wrote

  void Button1Click();
};

extern TVasmoEnvol* VasmoEnvol;

}  // namespace frame_ventanas
