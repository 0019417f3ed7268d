/*
 * Builds a window with a data list and a time table, and answers its two menu commands. The
 * constructor creates the controls and ties the handlers to them; the headings wait for
 * activation. Both commands read the list afresh by row number, so no parsed data is kept between
 * them. One turns the storey count and two intervals into table rows, while the other only checks
 * the column's data.
 */
#include "tools/ventanas/ventana_acortamiento_pilares.hpp"

#include <string>

#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "tools/acortamiento_pilares.hpp"
#include "ui/campos_numericos.hpp"

namespace tools {

// Null until assigned elsewhere: the constructor does not set it.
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
  // The order is a contract: the readers below ask for rows by position, counted from 1, so a row
  // inserted among the first four would shift what they read.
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

TPilarAltura TTorreAcortPilares1::lee_pilar() {
  ui::ValueListEditor& v = *ValueListEditor1;
  TPilarAltura pilar;
  pilar.numero_plantas = ui::lee_fila_lista_entera(v, 1, ui::Admite::entero_entre(1, kMaxPlantasTorre));
  pilar.numero_pilar = ui::lee_fila_lista_entera(v, 2, ui::Admite::entero_desde(1));
  // Row 2 alone has no upper limit, so it is checked against row 1, which must be read first. With
  // 10 storeys, column 10 passes and 11 is refused.
  if (pilar.numero_pilar > pilar.numero_plantas) {
    const std::string campo = ui::nombre_fila_lista(v, 2);
    ui::rechaza_campo(v, campo,
                      ui::mensaje_rechazo(campo, v.Cells(1, 2),
                                          "admite un número entero de 1 a \"" +
                                              ui::nombre_fila_lista(v, 1) + "\" = " +
                                              entero_a_texto(pilar.numero_plantas)));
  }
  pilar.intervalo_forjados = ui::lee_fila_lista(v, 3, ui::Admite::positivo(kMaxIntervaloTorre));
  pilar.intervalo_pilar_forjado =
      ui::lee_fila_lista(v, 4, ui::Admite::no_negativo(kMaxIntervaloTorre));
  return pilar;
}

void TTorreAcortPilares1::GeneraTiempos1Click() {
  // The times of other data go first: a table refused below shows none.
  StringGrid1->SetRowCount(1);
  ui::ValueListEditor& v = *ValueListEditor1;
  const int plantas = ui::lee_fila_lista_entera(v, 1, ui::Admite::entero_entre(1, kMaxPlantasTorre));
  const double delta_t = ui::lee_fila_lista(v, 3, ui::Admite::positivo(kMaxIntervaloTorre));
  const double t0 = ui::lee_fila_lista(v, 4, ui::Admite::no_negativo(kMaxIntervaloTorre));
  const std::vector<double> tiempos = tiempos_hormigonado_plantas(plantas, delta_t, t0);
  // One row more than the storeys, for the headings in row 0. With 10 storeys the grid has 11
  // rows, and row 10 takes tiempos[9].
  StringGrid1->SetRowCount(plantas + 1);
  for (int i = 1; i <= plantas; ++i) {
    StringGrid1->SetCell(0, i, entero_a_texto(i));
    StringGrid1->SetCell(1, i, formatea_fijo(tiempos[static_cast<std::size_t>(i - 1)], 2));
  }
  StringGrid1->Repaint();
}

// The column read is discarded, so a valid list gives no visible result and the time table stays
// as it was.
void TTorreAcortPilares1::Calculo1Click() { lee_pilar(); }

}  // namespace tools
