#pragma once
// The integral-structure support window: the support data and its reinforcement layers, the
// stepwise analysis over a series of imposed top displacements, the analysis of one section under
// a moment and the dimensioning of the reinforcement ratio for a target steel stress. The
// arithmetic is the engine's (tools/estructuras_integrales.hpp).

#include <string>
#include <utility>
#include <vector>

#include "ui/controles.hpp"
#include "ui/form.hpp"
#include "ui/menu.hpp"

namespace tools {

struct DatosSoporteIntegral;

class TEstrIntF : public ui::Form {
 public:
  TEstrIntF();

  ui::MainMenu* MainMenu1;
  ui::MenuItem* Dimensiona1;  // "Dimensiona"
  ui::PopupMenu* PopupMenu1;
  ui::MenuItem* CopiarDatos1;  // "Copiar Datos Selección"
  ui::MenuItem* Imprimir1;     // "Imprimir" (no action)

  ui::PageControl* PageControl1;
  ui::TabSheet *TabSheet1, *TabSheet2;
  // The support page.
  ui::ValueListEditor* ValueListEditor1;  // support data
  ui::StringGrid* StringGrid1;            // reinforcement layers
  ui::BitBtn* BitBtn1;                    // "Añadir Capa de Armadura"
  ui::BitBtn* BitBtn2;                    // "Eliminar Capa de Armadura"
  ui::BitBtn* BitBtn3;                    // "Cálculo"
  ui::ValueListEditor* ValueListEditor4;  // dimensioning target
  ui::Button* Button1;                    // the chart window
  ui::StringGrid* StringGrid2;            // results per step
  // The page "Cálculo Seccional".
  ui::ValueListEditor* ValueListEditor2;
  ui::ValueListEditor* ValueListEditor3;
  ui::BitBtn* EjecutaCalculoSec1;

  void BitBtn3Click();
  void EjecutaCalculoSec1Click();
  void Dimensiona1Click();
  void BitBtn1Click();
  void BitBtn2Click();
  void CopiarDatos1Click();
  void Button1Click();

 private:
  void pon_titulos();
  void pon_capas_defecto(const std::string& area);
  std::vector<std::string> valores_soporte() const;
  std::vector<std::pair<std::string, std::string>> capas() const;
  void pon_fila(int fila, const std::vector<std::string>& textos);
  // The titles and default layers, the support's data read (a message and false when they do
  // not read) and the result grid sized for its steps.
  bool prepara_calculo(const char* area_defecto, DatosSoporteIntegral& x);
};

extern TEstrIntF* EstrIntF;

}  // namespace tools
