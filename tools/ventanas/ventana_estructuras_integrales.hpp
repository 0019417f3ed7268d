#pragma once
// The integral-structure support window: the support data and its reinforcement layers, the
// stepwise analysis over a series of imposed top displacements, the analysis of one section under
// a moment and the dimensioning of the reinforcement ratio for a target steel stress. The
// arithmetic is the engine's (tools/estructuras_integrales.hpp).
//
// Every run reads its typed numbers first and clears the results it is about to compute; a value
// that is not a number within its range ends the run naming its row (or its layer's cell).

#include <string>
#include <utility>
#include <vector>

#include "ui/controles.hpp"
#include "ui/form.hpp"
#include "ui/menu.hpp"

namespace tools {

struct DatosSoporteIntegral;
struct ResultadoEtapa;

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
  // The support's data and (with `con_armadura`) its layers, each read whole and within its range
  // (a refusal names the row or the cell): sections odd from 3, Nk a compression (negative) or 0,
  // the displacement "DeltaMax" or "DeltaMin-DeltaMax", every layer within the depth h and the last
  // one the deepest.
  DatosSoporteIntegral lee_soporte(bool con_armadura);
  void pon_fila(int fila, const std::vector<std::string>& textos);
  // The results grid back to one empty row and the columns of the stepwise analysis.
  void limpia_resultados();
  // A step whose values are not all finite ends the run with a message naming it.
  void comprueba_etapa(const ResultadoEtapa& r);
  // The titles, the results cleared, the default layers and the support's data read; the result
  // grid sized for its steps.
  DatosSoporteIntegral prepara_calculo(const char* area_defecto);
};

extern TEstrIntF* EstrIntF;

}  // namespace tools
