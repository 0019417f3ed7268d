#include "tools/ventanas/ventana_acortamiento_pilares.hpp"

#include <string>

#include "common/avisos.hpp"
#include "common/lectura_numeros.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "tools/acortamiento_pilares.hpp"

namespace tools {

TTorreAcortPilares1* TorreAcortPilares1 = nullptr;

TTorreAcortPilares1::TTorreAcortPilares1() {
  Name = "TorreAcortPilares1";
  Caption = kTituloAcortamientoPilares;
  WindowState = ui::EstadoVentana::wsMaximized;
  SetBounds(0, 0, 800, 560);
  OnActivate = [this] { FormActivate(); };

  MainMenu1 = crea_componente<ui::MainMenu>("MainMenu1");
  Menu = MainMenu1;
  GeneraTiempos1 = MainMenu1->Items.Add("GeneraTiempos1", "GeneraTiempos");
  GeneraTiempos1->OnClick = [this] { GeneraTiempos1Click(); };
  Calculo1 = MainMenu1->Items.Add("Calculo1", "Calculo");
  Calculo1->OnClick = [this] { Calculo1Click(); };

  PageControl1 = crea<ui::PageControl>("PageControl1", nullptr, 0, 0, 792, 510);
  TabSheet1 = crea<ui::TabSheet>("TabSheet1", PageControl1, 0, 0, 784, 482);
  TabSheet1->Caption = "Datos";
  TabSheet1->SetPageControl(PageControl1);

  ValueListEditor1 = crea<ui::ValueListEditor>("ValueListEditor1", TabSheet1, 8, 8, 240, 250);
  ValueListEditor1->TitleCaptions = ui::Cadenas{"Dato", "Valor"};
  ValueListEditor1->ColWidths = {150, 77};
  for (const char* fila : {"nº Total de Plantas = 10", "Planta nº = 5", "Delta t [días] = 14",
                           "t,Forj-t,Pilar = 5", "b pilar [m] = 0.40", "h pilar [m] = 0.50",
                           "H pilar [m] = 3.00", "As [cm2] =  49.1", "fck [MPa] = 40"}) {
    ValueListEditor1->Strings.Add(fila);
  }

  StringGrid1 = crea<ui::StringGrid>("StringGrid1", TabSheet1, 264, 8, 330, 460);
  StringGrid1->SetColCount(3);
  StringGrid1->SetRowCount(2);
  StringGrid1->FixedCols = 0;
  StringGrid1->SetColWidth(0, 100);
  StringGrid1->SetColWidth(1, 100);
}

void TTorreAcortPilares1::FormActivate() {
  StringGrid1->SetCell(0, 0, "Planta [días]");
  StringGrid1->SetCell(1, 0, "Tiempo [días]");
}

void TTorreAcortPilares1::GeneraTiempos1Click() {
  int plantas = 0;
  double delta_t = 0.0, t0 = 0.0;
  bool ok1 = false, ok2 = false, ok3 = false;
  lee_entero_flag(ValueListEditor1->Cells(1, 1), plantas, ok1);
  lee_real_flag(ValueListEditor1->Cells(1, 3), delta_t, ok2);
  lee_real_flag(ValueListEditor1->Cells(1, 4), t0, ok3);
  // A negative count would empty the grid, headings and all.
  if (!ok1 || !ok2 || !ok3 || plantas < 0) {
    muestra_mensaje(kErrorPlantasTiempos);
    return;
  }
  const std::vector<double> tiempos = tiempos_hormigonado_plantas(plantas, delta_t, t0);
  StringGrid1->SetRowCount(plantas + 1);
  for (int i = 1; i <= plantas; ++i) {
    StringGrid1->SetCell(0, i, entero_a_texto(i));
    StringGrid1->SetCell(1, i, formatea_fijo(tiempos[static_cast<std::size_t>(i - 1)], 2));
  }
  StringGrid1->Repaint();
}

void TTorreAcortPilares1::Calculo1Click() {
  TPilarAltura pilar;
  const bool ok =
      lee_datos_pilar_altura(pilar, ValueListEditor1->Cells(1, 1), ValueListEditor1->Cells(1, 2),
                             ValueListEditor1->Cells(1, 3), ValueListEditor1->Cells(1, 4));
  if (!ok) muestra_mensaje(kErrorDatosPilar);
}

}  // namespace tools
