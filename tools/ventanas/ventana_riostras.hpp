#pragma once
// The cross-beam window: the data of one cross-beam on one or two supports, "Calcular", and the
// design forces and reinforcement written back (tools/riostras.hpp does the arithmetic).

#include "ui/controles.hpp"
#include "ui/form.hpp"

namespace tools {

class TQVpRiostrasForm1 : public ui::Form {
 public:
  TQVpRiostrasForm1();

  // Data.
  ui::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9;
  ui::Label *Label16, *Label17;
  ui::Edit* Edit1;                // unlabelled: a copy of the "Nd [kN]" text after a run
  ui::Edit* Edit2;                // name
  ui::RadioButton* RadioButton1;  // one support
  ui::RadioButton* RadioButton2;  // two supports
  ui::ComboBox* ComboBox1;        // pier type
  ui::Edit *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit17, *Edit18;
  // Results.
  ui::Label *Label10, *Label11, *Label12, *Label13, *Label14, *Label15, *Label21;
  ui::Edit *Edit9, *Edit10, *Edit11, *Edit12, *Edit13, *Edit14, *Edit16;
  ui::Label *Label18, *Label19, *Label20;  // "Cuantía mínima" beside As,sup, As,inf, As,t
  ui::Button* Button1;                     // "Calcular"

  void Button1Click();
};

extern TQVpRiostrasForm1* QVpRiostrasForm1;

}  // namespace tools
