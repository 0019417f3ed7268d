#pragma once
// The setting-out calculator "DEz0UTL - Cálculo de Datos de Trazado": the user chooses the upper or
// lower family of road axes, an axis, a chainage and an offset; "Actualizar" shows the point's
// plan coordinates, azimuth, elevations, grade and cross-falls (calcula_punto_replanteo), and
// "Mandar a archivo" appends them as one line to a result file of the project folder. Every
// press reads the project data file (ArchivoDatos) afresh. Shown with an empty axis list and a
// data file, the window lists the axes of the chosen family (the upper one at start).
//
// Both presses read their data as every window reads a typed number (ui/campos_numericos): the
// axis a whole number among those listed ("Nº del EJE"), the chainage between the "PK Min" and
// "PK Max" that Label1 shows for it, the offset "d (Dcha.>0)" positive to the right of the axis;
// a field refused names its caption and computes nothing. "Mandar a archivo" computes the point
// of the chainage and offset it reads, shows it and appends it, so the line always holds the point
// of its own chainage; a press refused, or a point the data file cannot give, leaves the file as it
// was and clears the results shown. Choosing another family or axis clears them too.

#include <string>

#include "ui/controles.hpp"
#include "ui/form.hpp"

namespace bridges::beam {

class TQVp0RepUTLF : public ui::Form {
 public:
  TQVp0RepUTLF();

  ui::RadioGroup* RadioGroup1;  // "Elegir Eje Sup o Eje Inf": "EJE SUPERIOR", "EJE INFERIOR"
  ui::Label* StaticText1;       // "Nº del EJE"
  ui::ComboBox* ComboBox1;      // the axis numbers of the family, sorted as text
  ui::Label* Label1;            // the chainage range of the axis
  ui::ValueListEditor* ValueListEditor1;  // "Variable" / "Valor", ten rows
  ui::BitBtn* BitBtn1;                    // "Actualizar"
  ui::Button* Button1;                    // "Mandar a archivo"
  ui::Label* Label2;                      // "Archivo de Resultados"
  ui::Edit* Edit1;                        // the result file name, "Replanteo.DAT" at start

  void RadioGroup1Click();
  void ComboBox1Change();
  void BitBtn1Click();
  void Button1Click();
};

extern TQVp0RepUTLF* QVp0RepUTLF;

}  // namespace bridges::beam
