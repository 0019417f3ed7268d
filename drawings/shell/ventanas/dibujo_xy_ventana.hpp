#pragma once
// The XY plot window: a text listing shown, and two of its columns drawn as a curve either in a
// CAD drawing (drawings/shell/dibujo_xy.hpp) or in the window's own chart.

#include <string>

#include "ui/componentes.hpp"
#include "ui/controles.hpp"
#include "ui/form.hpp"
#include "ui/grafico.hpp"
#include "ui/menu.hpp"

class TQVpDibujaXYF : public ui::Form {
 public:
  TQVpDibujaXYF();

  ui::Label* Label1;        // "Archivo: ", then "Obra: " + the chosen listing
  ui::RichEdit* RichEdit1;  // the listing
  ui::Edit* Edit1;          // the header to look for ("PONER AQUÍ CABECERA": no header)
  // The columns, after the last "=": whole numbers from 1 to 80, read as every typed number
  // (ui/campos_numericos.hpp) before a plot reads anything; a refusal names "ColumnaX" or
  // "ColumnaY".
  ui::Edit* Edit2;          // "ColumnaX=1": the X column after the last "="
  ui::Edit* Edit3;          // "ColumnaY=2": the Y column after the last "="
  ui::Button* Button1;      // "DIBUJAR GRÁFICO EN AUTOCAD": enabled once a listing is loaded
  ui::Button* Button2;      // the chart plot
  ui::Chart* Chart1;        // three fast line series: green, red, blue
  ui::OpenDialog* OpenDialog1;

  ui::MainMenu* MainMenu1;
  ui::MenuItem* AbreArchivo1;  // "Abre Archivo"

  void AbreArchivo1Click();
  void Button1Click();
  // The chart of the two columns; the curve and the axes take the titles the listing's header
  // line gives those columns (titulo_columna_xy).
  void Button2Click();

  // The header the plots look for: Edit1's text, empty when it is the default one.
  std::string cabecera_xy() const;
};

// The window's one instance (created with the suite's windows; nullptr until then).
extern TQVpDibujaXYF* QVpDibujaXYF;
