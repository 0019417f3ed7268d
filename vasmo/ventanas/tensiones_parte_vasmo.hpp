#pragma once
// The concrete stress history of one part of a bar section: two windows that differ only in their
// caption and in whether they set the chart's title. The table goes to the results menu window.
//
// The numbers typed in their fields (nodes, bars, sections, parts and families from 1 and within
// the model read last, times >= 0) are read by campos_vasmo.hpp before any table is written: a
// field typed wrong is refused naming its caption, and no table is written.

#include <string>
#include <vector>

#include "ui/controles.hpp"
#include "ui/form.hpp"

namespace vasmo_ventanas {

// The concrete stresses of one part of a section: the values on its first line and on the line
// after it, as written in <job>.SIG.
struct TensionParte {
  double primera = 0.0;
  double segunda = 0.0;
};

// One line of a stress result file split at blanks.
using CamposLinea = std::vector<std::string>;
// The blank-separated fields of a line.
CamposLinea separa_campos_blancos(const std::string& linea);

// The part stresses of a section from line `inicio` on: part 1 takes the last field of the start
// line and of the line after it; each following line of 4 to 6 fields starts the next part (its
// last field and that of the line after it), up to 10 parts. Any other field count ends them.
std::vector<TensionParte> lee_tensiones_partes_seccion(const std::vector<CamposLinea>& lineas,
                                                       std::size_t inicio);

// The window of both twins: bar, section and part fields and the "Genera Resultados" button.
class TFormaTensionesParte : public ui::Form {
 public:
  ui::Label* Label1;    // "Barra [<=n_barras]"
  ui::Label* Label2;    // "Seccion [1..3]"
  ui::Label* Label3;    // "Parte No"
  ui::Edit* Edit1;      // bar
  ui::Edit* Edit2;      // section
  ui::Edit* Edit3;      // part ("1" at first)
  ui::Button* Button1;  // "Genera Resultados"

  // Writes THbarra<b>Sec<s>.SIG from <job>.SIG, lists it and draws the part in the results menu
  // window, then closes the window.
  void Button1Click();

 protected:
  // titulo_grafico: the chart title set on each drawing; empty leaves the title as it is.
  TFormaTensionesParte(const std::string& nombre, const std::string& titulo_grafico);

 private:
  std::string titulo_grafico_;
};

class TForm5 : public TFormaTensionesParte {
 public:
  TForm5();
};

class TVasmoForm5 : public TFormaTensionesParte {
 public:
  TVasmoForm5();
};

extern TForm5* Form5;
extern TVasmoForm5* VasmoForm5;

}  // namespace vasmo_ventanas
