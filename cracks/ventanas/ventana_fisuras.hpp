#pragma once
// The window of the crack-width database "DBF - Base de Datos de Fisuración - Selección de Datos".
// Page "Selección Datos": the preselection of tests by criteria into the left-hand list, the tests
// to analyse moved into the right-hand list, and the limits every table applies. The main menu
// MenuBDF draws the correlation, class, model and distribution charts over the tests of the
// right-hand list; the page "Ajusta Modelo" fits the proposed spacing model.
//
// One class, its members defined in several files: ventana_fisuras.cpp (construction, the
// preselection, the lists, the about box), graficos_correlacion.cpp (correlation and class
// charts), graficos_modelos.cpp (model, cover, parameter and distribution charts),
// ajuste_fisuras.cpp (the fit, the batch fit, the copies, the test page and the empty handlers).

#include <string>

#include "cracks/tablas_crack.hpp"
#include "ui/controles.hpp"
#include "ui/form.hpp"
#include "ui/grafico.hpp"
#include "ui/lienzo.hpp"
#include "ui/menu.hpp"

namespace cracks {

class TDBFDataSelect : public ui::Form {
 public:
  TDBFDataSelect();

  // ---------------------------------------------------------------------------------------------
  // Main menu.
  ui::MainMenu* MenuBDF;
  // "sm vs. c "
  ui::MenuItem* smvsc2;
  ui::MenuItem* Eswsvsc1;       // "Esw/s Min vs c"
  ui::MenuItem* smvsc1;         // "sm vs c"
  ui::MenuItem* Eswsvsc21;      // "Esw/s vs c^2"
  ui::MenuItem* Eswsindivvsc1;  // "Esw/s indiv vs c"
  // "sm vs fi/rhoeff"
  ui::MenuItem* smvsfirhoeff2;
  ui::MenuItem* Sege1;                     // "Segmentado por Recub"
  ui::MenuItem* T1;                        // "Esw/s vs fi/rhoeff"
  ui::MenuItem* smvsfirhoeff1;             // "sm vs fi/rhoeff"
  ui::MenuItem* smvsfi57rho371;            // "sm vs fi^5/7/rho^3/7"
  ui::MenuItem* smvsfi1;                   // "sm vs (fi/rho)^0.5"
  ui::MenuItem* c051;                      // "fi^(3/2)/rho/c^0.5"
  ui::MenuItem* ModeloEckfeldl1;           // "Modelo Eckfeldt"
  ui::MenuItem* smvs2c1;                   // "sm vs 2c+0.25*k1*k2*ds/rho,eff"
  ui::MenuItem* odosenunocmasfirho1;       // "Todos en uno cmasfi-rho"
  ui::MenuItem* Dibujasmvsacr1;            // "sm vs. acr"
  ui::MenuItem* smvsfacr1;                 // "sm vs f(acr)"
  ui::MenuItem* smvsSepBarras1;            // "sm vs. SepBarras"
  ui::MenuItem* EswsTSvsSepBarras1;        // "Esw/s/TS vs SepBarras"
  ui::MenuItem* smvsSepBarras2;            // "sm vs SepBarras"
  ui::MenuItem* smvsds1;                   // "sm vs. ds"
  ui::MenuItem* odosenuno2;                // "Todos en uno"
  ui::MenuItem* smvsrhoeff1;               // "sm vs rho,eff"
  ui::MenuItem* odossmrhoeff1;             // "Todos sm -rho,eff"
  ui::MenuItem* smvsAs1;                   // "sm vs As"
  ui::MenuItem* odossmvsAs1;               // "Todos sm vs As"
  ui::MenuItem* wmvssigmas1;               // "wm vs.sigmas"
  ui::MenuItem* Segmentadoporc1;           // "Segmentado por c"
  ui::MenuItem* Segmentadopordsrhoeff1;    // "Segmentado por ds/rhoeff"
  ui::MenuItem* odosenuno1;                // "Todos en uno"
  ui::MenuItem* Eswsvssm1;                 // "Esw/s vs sm"
  ui::MenuItem* Eswsvssm2;                 // "Esw/s vs sm"
  ui::MenuItem* SepAproxMinvsSepMedMin1;   // "SepAproxMin vs SepMedMin"
  ui::MenuItem* SepAproxvsSepAProxMin1;    // "SepAprox vs. SepAProxMin"
  ui::MenuItem* wvswmax1;                  // "w vs wmax"
  ui::MenuItem* Eswsvsfcm1;                // "Esw/s vs fcm"
  ui::MenuItem* Eswsvsh1;                  // "Esw/s vs h-x"
  ui::MenuItem* Eswsvsfacr10ds1;           // "Esw/s vs f(acr)+10ds"
  ui::MenuItem* AceffMC78vsAceffBigaj1;    // "Aceff MC78 vs Ac,eff Bigaj"
  ui::MenuItem* AceffEC2vsAceff1;          // "Ac,eff EC2 vs Ac,eff Bigaj"
  ui::MenuItem* EswSigmaSvsAceff1;         // "Esw/SigmaS vs. Ac,eff"
  ui::MenuItem* EsWSigmaSvsAceff2;         // "EsW/SigmaS vs. Ac,eff"
  ui::MenuItem* EsWSigmaSTSvsAceff1;       // "EsW/SigmaS/TS vs. Ac,eff"
  ui::MenuItem* dsbAsk1;                   // "ds/rho,eff/c"
  ui::MenuItem* eS1;                       // "Esw/SigmaS/TS vs  SigmaS"
  ui::MenuItem* smSigmaSEsTSvsw1;          // "sm *SigmaS/Es*TS vs w"
  ui::MenuItem* smSigmaSEsTSw1;            // "sm*SigmaS/Es*TS-w"
  ui::MenuItem* vswm1;                     // "vs. wm"
  ui::MenuItem* vsds1;                     // "vs. ds"
  ui::MenuItem* vsc1;                      // "vs. c"
  ui::MenuItem* vsdsrhoeff1;               // "vs. ds/rho,eff"
  ui::MenuItem* vssm1;                     // "vs. sm"
  ui::MenuItem* vsfcm1;                    // "vs. fcm"
  ui::MenuItem* vssigmaS1;                 // "vs. sigmaS"
  ui::MenuItem* smSigmaSEsTSww1;           // "(sm*SigmaS/Es*TS-w)/w"
  ui::MenuItem* ExpTSwSigmaSEsSmeadured1;  // "Exp. TS=w/SigmaS*Es/Smeasured"
  ui::MenuItem* ExpTSvssigmasrsigmas1;     // "Exp TS vs sigmasr/sigmas"
  ui::MenuItem* ExpTSvssigmasrsigmas21;    // "Exp TS vs (sigmasr/sigmas)^2"
  // "Estadística"
  ui::MenuItem* Estadistica1;
  ui::MenuItem* wm1;            // "wm"
  ui::MenuItem* EswmSigmaSTS1;  // "Es*wm/SigmaS/TS"
  ui::MenuItem* c1;             // "c"
  ui::MenuItem* firhoeff1;      // "fi/rho,eff"
  // "Modelos"
  ui::MenuItem* Modelos1;
  ui::MenuItem* Modelossm1;  // "Modelos sm"
  ui::MenuItem* MC901;
  ui::MenuItem* EN19921;
  ui::MenuItem* BS81101;
  ui::MenuItem* MC781;
  ui::MenuItem* FroschACI1;
  ui::MenuItem* MeanSpacing1;
  ui::MenuItem* N1aPropuesta1;
  ui::MenuItem* Windisch0920081;
  ui::MenuItem* N2daPropuesta1;
  ui::MenuItem* ModelossmMedida1;  // "Modelos sm Medida"
  ui::MenuItem* Modeloswm1;        // "Modelos wm"
  ui::MenuItem* MC902;
  ui::MenuItem* EN19922;
  ui::MenuItem* BS81001;
  ui::MenuItem* EHE981;
  ui::MenuItem* Frosch1;
  ui::MenuItem* MeanValueSpacing1;
  ui::MenuItem* N1aPropuesta2;
  ui::MenuItem* Windisch0920082;
  ui::MenuItem* N2daPropuesta2;
  ui::MenuItem* wmvsc1;  // "wm vs c"
  ui::MenuItem* MC904;
  ui::MenuItem* EC22;
  ui::MenuItem* Windisch1;
  ui::MenuItem* AdjWindisch1;
  ui::MenuItem* Difwmvsc1;  // "Dif wm vs c"
  ui::MenuItem* MC903;
  ui::MenuItem* EN19923;
  ui::MenuItem* Windisch2;

  // Pop-up menu of the chart.
  ui::PopupMenu* PopupMenu1;
  ui::MenuItem* ConfigurarImpresora1;   // "Configurar Impresora"
  ui::MenuItem* Imprimir1;              // "Imprimir"
  ui::MenuItem* CopiaPortaPapelesDBF1;  // "Copia a Portapapeles"
  ui::MenuItem* GrabarMetaFile1;        // "GrabarMetaFile"
  // Pop-up menu of ValueListEditor5.
  ui::PopupMenu* PopupMenu2;
  ui::MenuItem* CopiaralPortapapeles1;  // "Copiar al Portapapeles"

  // ---------------------------------------------------------------------------------------------
  ui::PageControl* PageControl1;
  ui::TabSheet *TabSheet1, *TabSheet2, *TabSheet3, *TabSheet4, *TabSheet5;

  // Page 1 "Selección Datos".
  ui::ListBox* ListBox1;                  // tests found by the preselection
  ui::ListBox* ListBox2;                  // tests to analyse
  ui::SpeedButton* SpeedButton1;          // to the right
  ui::SpeedButton* SpeedButton2;          // back
  ui::Button* Button1;                    // "Preselecciona Ensayos"
  ui::Button* Button2;                    // "Selecciona Todo"
  ui::CheckListBox* CheckListBox1;        // the 19 criteria
  ui::ValueListEditor* ValueListEditor1;  // the 10 limits

  // Page 2 "Gráficos".
  ui::Chart* ChartDBF1;
  ui::Serie *Series1, *Series2, *Series3, *Series4, *Series5, *Series6, *Series7, *Series8,
      *Series9;  // lines
  ui::Serie *Series10, *Series11, *Series12, *Series13, *Series14, *Series15, *Series16, *Series17,
      *Series18, *Series19, *Series20, *Series21;  // points
  ui::Serie* Series22;                             // line

  // Page 3 "Valores Numéricos".
  ui::Label* Label1;  // "Archivo:"
  ui::RichEdit* RichEdit1;

  // Page 4 "Datos de un Ensayo".
  ui::ComboBox* ComboBox1;
  ui::RichEdit* RichEdit2;

  // Page 5 "Ajusta Modelo".
  ui::Panel* Panel1;  // "Ajuste Propuesto"
  ui::ValueListEditor* ValueListEditor2;
  ui::ValueListEditor* ValueListEditor5;  // "Errores wm"
  ui::Panel* Panel2;                      // "Pdte Corregida"
  ui::ValueListEditor* ValueListEditor3;
  ui::Panel* Panel3;  // "Ajuste Min. Cuad. Bruto"
  ui::ValueListEditor* ValueListEditor4;
  ui::CheckBox* CheckBox1;  // "Separación Medida"
  ui::ToolBar* ToolBar1;
  ui::ToolButton* ToolButton1;      // "sm"
  ui::ToolButton* ToolButton2;      // "ERR" (hidden)
  ui::ToolButton* ToolButton3;      // "BAT"
  ui::CheckListBox* CheckListBox2;  // the five terms of the model
  ui::LabeledEdit* LabeledEdit1;    // batch groups
  ui::CheckBox* CheckBox2;          // "Modelo2 Strain Gradient"
  ui::CheckBox* CheckBox3;          // "Modelo3 Strain Gradient on c only"
  ui::CheckBox* CheckBox4;          // "Modelo Diferente F/T"
  ui::RadioGroup* RadioGroup1;      // "Modelo a Ajustar"

  // ---------------------------------------------------------------------------------------------
  // What the table writers read from the window: the fit grid, the model boxes, the stress limits
  // and the items of the right-hand list, with the page and chart actions. The typed numbers are
  // read as every window reads one (ui/campos_numericos.hpp): the five coefficients (any number)
  // and the two steel stress limits (>= 0, the lower not above the upper), each refused naming its
  // row, so that no table is written from a value other than the one the grid shows.
  EntradasTablas entradas_tablas();

  // Page "Selección Datos" (ventana_fisuras.cpp).
  void Button1Click();  // "Preselecciona Ensayos"
  void Button2Click();  // "Selecciona Todo"
  void SpeedButton1Click();
  void SpeedButton2Click();

  // Correlation and class charts (graficos_correlacion.cpp).
  void Dibujasmvsacr1Click();
  void smvsfacr1Click();
  void T1Click();
  void odosenuno1Click();
  void odosenuno2Click();
  void odosenunocmasfirho1Click();
  void odossmrhoeff1Click();
  void odossmvsAs1Click();
  void wvswmax1Click();
  void Eswsvsc1Click();
  void smvsc1Click();
  void smvsfirhoeff1Click();
  void Eswsvsfcm1Click();
  void Eswsvsh1Click();
  void Eswsvsfacr10ds1Click();
  void AceffEC2vsAceff1Click();
  void smvsfi57rho371Click();
  void smvsfi1Click();
  void c051Click();
  void Eswsvsc21Click();
  void ModeloEckfeldl1Click();
  void AceffMC78vsAceffBigaj1Click();
  void Eswsvssm2Click();
  void ExpTSvssigmasrsigmas1Click();
  void ExpTSvssigmasrsigmas21Click();
  void SepAproxMinvsSepMedMin1Click();
  void SepAproxvsSepAProxMin1Click();
  void Eswsindivvsc1Click();
  void EswsTSvsSepBarras1Click();
  void smvsSepBarras2Click();
  void vsc1Click();
  void vsds1Click();
  void vsdsrhoeff1Click();
  void vsfcm1Click();
  void vssigmaS1Click();
  void vssm1Click();
  void vswm1Click();
  void Sege1Click();
  void Segmentadoporc1Click();
  void Segmentadopordsrhoeff1Click();
  // Shared chart routines. ajusta_fuentes_grafico sets the sizes of the title, the axis titles,
  // the legend and the foot, and returns those it replaced.
  void ajusta_fuentes_grafico(ui::Chart* grafico, int titulo, int ejes, int leyenda, int pie,
                              int& titulo_previo, int& ejes_previo, int& leyenda_previa,
                              int& pie_previo);
  void dibuja_correlacion_tabla(ui::Chart* grafico, const std::string& tabla,
                                const std::string& cabecera, int columna_x, int columna_y, int n,
                                const std::string& titulo_x, const std::string& titulo_y,
                                const std::string& titulo_serie, const std::string& titulo);
  void dibuja_correlacion_tabla_pesos(ui::Chart* grafico, const std::string& tabla,
                                      const std::string& cabecera, int columna_x, int columna_y,
                                      int columna_pesos, int n, const std::string& titulo_x,
                                      const std::string& titulo_y, const std::string& titulo_serie,
                                      const std::string& titulo);

  // Model, cover, parameter and distribution charts (graficos_modelos.cpp).
  void EN19921Click();
  void MC901Click();
  void BS81101Click();
  void MC781Click();
  void FroschACI1Click();
  void MeanSpacing1Click();
  void N1aPropuesta1Click();
  void Windisch0920081Click();
  void N2daPropuesta1Click();
  void EN19922Click();
  void MC902Click();
  void BS81001Click();
  void EHE981Click();
  void Frosch1Click();
  void MeanValueSpacing1Click();
  void N1aPropuesta2Click();
  void Windisch0920082Click();
  void N2daPropuesta2Click();
  void EC22Click();
  void MC904Click();
  void Windisch1Click();
  void AdjWindisch1Click();
  void EN19923Click();
  void MC903Click();
  void Windisch2Click();
  void EsWSigmaSvsAceff2Click();
  void EsWSigmaSTSvsAceff1Click();
  void dsbAsk1Click();
  void eS1Click();
  void wm1Click();
  void EswmSigmaSTS1Click();
  void c1Click();
  void firhoeff1Click();

  // Fit, batch fit, copies, the test page and the empty handlers (ajuste_fisuras.cpp).
  void ToolButton1Click();
  void ToolButton2Click();
  void ToolButton3Click();
  void SeleccionaEnsayo(int numero);
  void CopiaralPortapapeles1Click();
  void CopiaPortaPapelesDBF1Click();
  void ComboBox1Change();
  void FormActivate();
  void EswSigmaSvsAceff1Click();
  void ExpTSwSigmaSEsSmeadured1Click();
};

// Whether item `indice` of a check-list box is checked.
bool criterio_marcado(const ui::CheckListBox& lista, int indice);
// Sorts the items of a list box by their text (for the test items: by test number); the
// highlights are cleared.
void ordena_lista(ui::ListBox& lista);

// Leaves active only the series of the chart that hold points, so that a chart shows (and names
// in its legend) what its command put in it; an empty chart shows no legend.
void muestra_solo_series_con_datos(ui::Chart& grafico);

// The about box; nothing opens it.
class TAboutF : public ui::Form {
 public:
  TAboutF();
  ui::Image* Image1;       // logo
  ui::Label* StaticText1;  // link text
  void StaticText1Click();
};

extern TDBFDataSelect* DBFDataSelect;
extern TAboutF* AboutF;

}  // namespace cracks
